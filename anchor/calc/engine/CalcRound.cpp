#include "anchor/calc/engine/CalcRound.h"

#include <cmath>
#include <string>

#include "platform/vb/vb.h"

namespace calcnum {
namespace {

constexpr double kPow10[] = {1,    10,   100,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

std::string Pattern(int decimals) {
  if (decimals <= 0) return "0";
  return "0." + std::string(static_cast<size_t>(decimals), '0');
}

bool SingleFast(float f, int decimals, double& out);

// margin: how far from a tie (in units of the last place) the decimal form
// of the value can lie from the binary one.
double Round(double v, int decimals, double relMargin, bool single) {
  if (!std::isfinite(v) || decimals < 0 || decimals > 8) {
    return single ? vb::Val(vb::Format(static_cast<float>(v), Pattern(decimals)))
                  : vb::Val(vb::Format(v, Pattern(decimals)));
  }
  const double scale = kPow10[decimals];
  const double a = std::fabs(v) * scale;
  if (a < 1e14) {
    const double fl = static_cast<double>(static_cast<int64_t>(a));  // floor: a is not negative
    const double frac = a - fl;
    if (std::fabs(frac - 0.5) > a * relMargin + 1e-9) {
      double k = frac > 0.5 ? fl + 1 : fl;
      double r = k / scale;
      return v < 0 ? -r : r;
    }
  }
  double r = 0;
  if (single && SingleFast(static_cast<float>(v), decimals, r)) return r;
  return single ? vb::Val(vb::Format(static_cast<float>(v), Pattern(decimals)))
                : vb::Val(vb::Format(v, Pattern(decimals)));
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

double FmtRound(double v, int decimals) { return Round(v, decimals, 1e-13, false); }
double FmtRound(float v, int decimals) { return Round(v, decimals, 2e-6, true); }

double RoundUpCm(double x) {
  // A whole number of millimetres (the lengths the calculation rounds are):
  // x + 0.004 lies on a tie of the second decimal whenever the millimetres
  // end in 1. Worked out in integers: up to the next whole centimetre.
  if (x >= 0 && x < 1e6) {
    const double mm = std::nearbyint(x * 1000);
    if (std::fabs(x - mm / 1000) < 1e-13) {
      const auto n = static_cast<int64_t>(mm);
      return static_cast<double>((n + 9) / 10) / 100;
    }
  }
  double y = FmtRound(x + 0.004, 2);
  if (x > y + 1e-12) y = FmtRound(y + 0.01, 2);
  return y;
}

int32_t WholeUp(double x) {
  double y = FmtRound(x + 0.4, 0);
  if (x > y) y += 1;
  return static_cast<int32_t>(y);
}

int32_t WholeHalfUp(double x) { return static_cast<int32_t>(FmtRound(x, 0)); }

double RoundEven(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(x * scale) / scale;
}

double SinDeg(double a) { return std::sin(kPi / 180 * a); }
double CosDeg(double a) { return std::cos(kPi / 180 * a); }
double TanDeg(double a) { return std::tan(kPi / 180 * a); }
double AtnDeg(double x) { return std::atan(x) * (180 / kPi); }

}  // namespace calcnum
