// Points, segments and arcs of the slope cross-section (metres, Y up, angles
// in radians counter-clockwise from +X), and the angle constants every
// geometry formula uses.
#pragma once

struct typZahyou {
  double X = 0;
  double Y = 0;
};
static_assert(sizeof(typZahyou) == 16);

struct typLine {
  double X1 = 0;
  double Y1 = 0;
  double X2 = 0;
  double Y2 = 0;
};
static_assert(sizeof(typLine) == 32);

// Arc from startAngle counter-clockwise to endAngle; a start above the end
// passes through angle 0.
struct typSlideArc {
  double centerX = 0;
  double centerY = 0;
  double radius = 0;
  double startAngle = 0;
  double endAngle = 0;
};
static_assert(sizeof(typSlideArc) == 40);

namespace geo {
// Pi to fifteen digits, as the system has always used it (a little below the
// double nearest to pi); half and double of it are exact.
inline constexpr double kPI = 3.14159265358979;
inline constexpr double kHalfPI = kPI / 2;
inline constexpr double kTwoPI = kPI * 2;

// The value written with 15 significant digits and read back.
double Round15(double v);

// The closed range a window's box gives a number; readers of outside data
// take nothing beyond it.
struct Range {
  double lo, hi;
  bool Holds(double v) const { return v >= lo && v <= hi; }
};
}  // namespace geo
