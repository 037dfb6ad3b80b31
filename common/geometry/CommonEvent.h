// Tolerant comparison, directed decimal rounding and direction angles.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/geometry/GeoTypes.h"

namespace CommonEvent {

inline constexpr double kCompareTolerance = 1e-6;

// |a - b| < tolerance.
inline bool IsNearlyEqual(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }
// op is one of "=", "<", "<=", ">", ">=" (compared exactly); values within
// 1e-6 count as equal. Any other operator gives false. Always inline: the
// hot geometry calls it with a literal operator, which then folds away.
[[gnu::always_inline]] inline bool CompareReal(double lhs, std::string_view op, double rhs) {
  const bool near = IsNearlyEqual(lhs, rhs, kCompareTolerance);
  if (op == "<=") return lhs < rhs || near;
  if (op == ">=") return lhs > rhs || near;
  if (op == ">") return lhs > rhs && !near;
  if (op == "<") return lhs < rhs && !near;
  if (op == "=") return near;
  return false;
}

// Rounding towards +infinity / -infinity to N decimals (N may be negative),
// through four-decimal fixed point so binary noise in x does not push it past
// a decimal boundary. Raises vb::VbError (overflow) when the fixed-point
// product is out of range.
float RoundUp(float x, int16_t N);
float RoundDown(float x, int16_t N);

// Direction angle 0 <= a < 2pi of the vector (dx, dy); (0, 0) gives 3pi/2.
double GetAtnAngle(double dy, double dx);
// Direction from A to B, rounded to 15 digits.
double GetAngle(const typZahyou& A, const typZahyou& B);
double GetLineAngle(const typLine& line);
// Crossings of the segment with the arc (0, 1 or 2). With one crossing it is
// in P1 (and P2 holds the other candidate).
int16_t CrossArcLine(const typSlideArc& arc, const typLine& line, typZahyou& P1, typZahyou& P2);

}  // namespace CommonEvent
