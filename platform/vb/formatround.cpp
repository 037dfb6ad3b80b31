// Format(v, "0.0…0") read back, worked out on the binary value where that
// decides and through the text only near a tie of the decimal form.
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/vb/vb.h"

namespace vb {
namespace {

constexpr double kPow10[] = {1,    10,   100,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// The table above by a name the nested namespace's shorter one cannot hide.
constexpr double Ten(int k) { return kPow10[k]; }

std::string Pattern(int decimals) {
  std::string p = decimals <= 0 ? "0" : "0.";
  if (decimals > 0) p.append(static_cast<size_t>(decimals), '0');
  return p;
}

bool SingleFast(float f, int decimals, double& out);

// margin: how far from a tie (in units of the last place) the decimal form
// of the value can lie from the binary one.
double Round(double v, int decimals, double relMargin, bool single) {
  if (!std::isfinite(v) || decimals < 0 || decimals > 8) {
    return single ? Val(Format(static_cast<float>(v), Pattern(decimals))) : Val(Format(v, Pattern(decimals)));
  }
  double r = 0;
  if (formatround::Quick(v, decimals, relMargin, r)) return r;
  if (single && SingleFast(static_cast<float>(v), decimals, r)) return r;
  return single ? Val(Format(static_cast<float>(v), Pattern(decimals))) : Val(Format(v, Pattern(decimals)));
}

double Scaled(double a, int k) { return k >= 0 ? a * kPow10[k] : a / kPow10[-k]; }

// A Single's decimal form has 7 significant digits, m x 10^-k with m of 7
// digits. a x 10^k is exact to about 1e-9, so m is the 7-digit rounding of
// the value unless a x 10^k lies within reach of a tie (then false: the
// text decides). m is then rounded at the requested decimals, half away
// from zero, in integers.
bool SingleFast(float f, int decimals, double& out) {
  const double v = f;
  if (v == 0) {
    out = 0;
    return true;
  }
  const double a = std::fabs(v);
  if (!(a >= 1e-30 && a < 1e15) || decimals < 0 || decimals > 8) return false;
  // floor(log10 a) from the binary exponent: exact or one too small.
  const int e10 = (std::ilogb(a) * 78913) >> 18;
  int k = 6 - e10;
  if (k < -14 || k > 21) return false;
  double x = Scaled(a, k);
  // The estimate of the leading power may be one off.
  if (x >= 9999999.5 && k > -15) x = Scaled(a, --k);
  else if (x < 999999.5 && k < 22) x = Scaled(a, ++k);
  const double fl = static_cast<double>(static_cast<int64_t>(x));  // floor: x is positive
  const double frac = x - fl;
  if (std::fabs(frac - 0.5) < 1e-6) return false;
  const int64_t m = static_cast<int64_t>(frac > 0.5 ? fl + 1 : fl);
  const int drop = k - decimals;  // digits of m below the last kept decimal
  double r = 0;
  if (drop <= 0) {
    r = k >= 0 ? static_cast<double>(m) / kPow10[k] : static_cast<double>(m) * kPow10[-k];
  } else if (drop <= 18) {
    int64_t p = 1;
    for (int i = 0; i < drop; ++i) p *= 10;
    int64_t q = m / p;
    if ((m % p) * 2 >= p) ++q;
    r = static_cast<double>(q) / kPow10[decimals];
  }
  out = v < 0 ? -r : r;
  return true;
}

}  // namespace

double formatround::Slow(double v, int decimals) { return Round(v, decimals, 1e-13, false); }

bool formatround::ScaledDigits(double v, int sig, bool halfEven, int64_t& m, int& k) {
  const double a = std::fabs(v);
  if (!(a > 0 && a < 1e300) || sig < 1 || sig > 15) return false;
  const double lo = Ten(sig - 1), hi = Ten(sig);
  // floor(log10 a) from the binary exponent: exact or one too small.
  k = sig - 1 - ((std::ilogb(a) * 78913) >> 18);
  double p = 0, err = 0;
  for (int tries = 0;; ++tries) {
    if (k < 0 || k > 22 || tries > 2) return false;
    p = a * Ten(k);
    err = std::fma(a, Ten(k), -p);  // a x 10^k = p + err exactly
    if (p < lo || (p == lo && err < 0)) ++k;
    else if (p > hi || (p == hi && err >= 0)) --k;
    else break;
  }
  const double fl = std::floor(p);
  // frac - 0.5 is exact (p < 2^50 keeps at least three bits below the
  // point), and the rounded sum keeps the sign of the exact one.
  const double d = ((p - fl) - 0.5) + err;
  m = static_cast<int64_t>(fl);
  if (d > 0 || (d == 0 && (!halfEven || (m & 1) != 0))) ++m;
  return true;
}
double formatround::SlowSingle(float v, int decimals) { return Round(v, decimals, 2e-6, true); }

}  // namespace vb
