#include "anchor/calc/engine/CalcRound.h"

#include <cmath>
#include <string>

#include "platform/vb/vb.h"

namespace calcnum {
namespace {

constexpr double kPow10[] = {1, 10, 100, 1000, 1e4, 1e5, 1e6, 1e7, 1e8};

std::string Pattern(int decimals) {
  if (decimals <= 0) return "0";
  return "0." + std::string(static_cast<size_t>(decimals), '0');
}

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
    const double fl = std::floor(a);
    const double frac = a - fl;
    if (std::fabs(frac - 0.5) > a * relMargin + 1e-9) {
      double k = frac > 0.5 ? fl + 1 : fl;
      double r = k / scale;
      return v < 0 ? -r : r;
    }
  }
  return single ? vb::Val(vb::Format(static_cast<float>(v), Pattern(decimals)))
                : vb::Val(vb::Format(v, Pattern(decimals)));
}

}  // namespace

double FmtRound(double v, int decimals) { return Round(v, decimals, 1e-13, false); }
double FmtRound(float v, int decimals) { return Round(v, decimals, 2e-6, true); }

double RoundUpCm(double x) {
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
