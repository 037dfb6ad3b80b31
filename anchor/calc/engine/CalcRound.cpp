#include "anchor/calc/engine/CalcRound.h"

#include <cmath>
#include <string>

#include "platform/vb/vb.h"

namespace calcnum {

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

void LongOverflow() { throw vb::VbError(vb::errOverflow, "basCal", "オーバーフローしました。"); }

int32_t WholeUp(double x) {
  double y = FmtRound(x + 0.4, 0);
  if (x > y) y += 1;
  return ToLong(y);
}

int32_t WholeUp(float x) {
  double d = x;
  const double n = std::nearbyint(d);
  if (d != n && std::fabs(d - n) <= 5e-7 * std::fabs(d) && FmtRound(x, 6) == n) d = n;
  return WholeUp(d);
}


double RoundEven(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(x * scale) / scale;
}

double SinDeg(double a) { return std::sin(kPi / 180 * a); }
double CosDeg(double a) { return std::cos(kPi / 180 * a); }
double TanDeg(double a) { return std::tan(kPi / 180 * a); }
double AtnDeg(double x) { return std::atan(x) * (180 / kPi); }

}  // namespace calcnum
