#include "common/geometry/MathModule.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry/CommonEvent.h"

namespace MathModule {

using CommonEvent::CompareReal;
using CommonEvent::GetAtnAngle;
using geo::kHalfPI;
using geo::kPI;
using geo::kTwoPI;
using geo::Round15;

namespace {
double Cross(double ux, double uy, double vx, double vy) { return ux * vy - vx * uy; }
}  // namespace

namespace {
// fullOnly: stop as soon as the code is not 3 (P is then left alone).
int16_t CrossPointOf(int16_t mode, const typLine& S1, const typLine& S2, typZahyou& P, bool fullOnly) {
  const double X1 = S1.X1, Y1 = S1.Y1, X2 = S1.X2, Y2 = S1.Y2;
  const double X3 = S2.X1, Y3 = S2.Y1, X4 = S2.X2, Y4 = S2.Y2;
  if ((X1 == X3 && Y1 == Y3) || (X1 == X4 && Y1 == Y4)) {
    P = {X1, Y1};
    return static_cast<int16_t>(3 * mode);
  }
  if ((X2 == X3 && Y2 == Y3) || (X2 == X4 && Y2 == Y4)) {
    P = {X2, Y2};
    return static_cast<int16_t>(3 * mode);
  }
  // A segment without length has no line to cross.
  if ((X1 == X2 && Y1 == Y2) || (X3 == X4 && Y3 == Y4)) return 0;
  if ((X1 == X2 && X3 == X4) || (Y1 == Y2 && Y3 == Y4)) return 0;

  double a = Cross(X2 - X1, Y2 - Y1, X3 - X1, Y3 - Y1) * Cross(X2 - X1, Y2 - Y1, X4 - X1, Y4 - Y1);
  double b = Cross(X4 - X3, Y4 - Y3, X1 - X3, Y1 - Y3) * Cross(X4 - X3, Y4 - Y3, X2 - X3, Y2 - Y3);
  int16_t code = 0;
  if (mode == 0) {
    if (a < 0 && b < 0) code = 3;
    else if (a > 0 && b < 0) code = 2;
    else if (a < 0 && b > 0) code = 1;
  } else if (mode == 1) {
    if (a <= 0 && b <= 0) code = 3;
    else if (a > 0 && b <= 0) code = 2;
    else if (a <= 0 && b > 0) code = 1;
  }
  if (fullOnly && code != 3) return code;

  if (CompareReal(X1, "=", X2)) {
    // S1 (nearly) vertical; an exactly vertical S2 is parallel to it.
    if (X4 == X3) return 0;
    double m2 = (Y4 - Y3) / (X4 - X3);
    P = {X1, m2 * X1 + (Y3 - m2 * X3)};
  } else if (CompareReal(X3, "=", X4)) {
    double m1 = (Y2 - Y1) / (X2 - X1);
    P = {X3, (Y1 - m1 * X1) + m1 * X3};
  } else {
    double m1 = (Y2 - Y1) / (X2 - X1);
    double m2 = (Y4 - Y3) / (X4 - X3);
    if (CompareReal(m1, "=", m2)) return 0;
    double x = ((Y3 - m2 * X3) - (Y1 - m1 * X1)) / (m1 - m2);
    P = {x, (Y1 - m1 * X1) + m1 * x};
  }
  return code;
}
}  // namespace

int16_t GetCrossPoint(int16_t mode, const typLine& S1, const typLine& S2, typZahyou& P) {
  return CrossPointOf(mode, S1, S2, P, false);
}

bool SegmentsCross(const typLine& S1, const typLine& S2, typZahyou& P) {
  typZahyou X{};
  if (CrossPointOf(1, S1, S2, X, true) != 3) return false;
  P = X;
  return true;
}

int16_t GetFootPoint(const typZahyou& P, const typLine& l, typZahyou& F) {
  auto strictly = [](double v, double a, double b) {
    return std::fmin(a, b) < v && v < std::fmax(a, b);
  };
  if (CompareReal(l.X1, "=", l.X2)) {
    F = {l.X1, P.Y};
    return strictly(P.Y, l.Y1, l.Y2) ? 1 : 0;
  }
  if (CompareReal(l.Y1, "=", l.Y2)) {
    F = {P.X, l.Y1};
    return strictly(P.X, l.X1, l.X2) ? 1 : 0;
  }
  double m = (l.Y2 - l.Y1) / (l.X2 - l.X1);
  double n = -1 / m;
  double x = ((P.Y - n * P.X) - (l.Y1 - m * l.X1)) / (m - n);
  F = {x, (l.Y1 - m * l.X1) + m * x};
  return strictly(x, l.X1, l.X2) ? 1 : 0;
}

typZahyou GetNearestPoint(const typZahyou& P, const typLine& l) {
  double dx = l.X2 - l.X1, dy = l.Y2 - l.Y1;
  double q = dx * dx + dy * dy;
  if (q == 0) return {l.X1, l.Y1};
  double t = (dx * (P.X - l.X1) + dy * (P.Y - l.Y1)) / q;
  if (t < 0) return {l.X1, l.Y1};
  if (t > 1) return {l.X2, l.Y2};
  return {l.X1 + t * dx, l.Y1 + t * dy};
}

double GetDistance(const typZahyou& A, const typZahyou& B) {
  double dx = B.X - A.X, dy = B.Y - A.Y;
  return Round15(std::sqrt(dx * dx + dy * dy));
}

double GetLineLength(const typLine& l) {
  double dx = std::fabs(l.X2 - l.X1), dy = std::fabs(l.Y2 - l.Y1);
  return std::sqrt(dx * dx + dy * dy);
}

void OffsetLine(const typLine& l, typLine& out, double d) {
  double th = GetAtnAngle(l.Y2 - l.Y1, l.X2 - l.X1) + kHalfPI;
  double ox = d * std::cos(th), oy = d * std::sin(th);
  out = {l.X1 + ox, l.Y1 + oy, l.X2 + ox, l.Y2 + oy};
}

namespace {
typLine OffsetSegment(const typZahyou& A, const typZahyou& B, double ds) {
  double th = NormalizeAngle(GetAtnAngle(B.Y - A.Y, B.X - A.X) + kHalfPI);
  double ox = ds * std::cos(th), oy = ds * std::sin(th);
  return {A.X + ox, A.Y + oy, B.X + ox, B.Y + oy};
}
}  // namespace

int16_t OffsetPolyline(std::span<const typZahyou> points, int16_t count, double d, int16_t side,
                       std::span<typZahyou> out, int16_t /*flag*/) {
  // Only what the array holds is read.
  size_t avail = points.empty() ? 0 : points.size() - 1;
  size_t cnt = count > 0 ? std::min<size_t>(static_cast<size_t>(count), avail) : 0;
  std::vector<typZahyou> pts;
  pts.reserve(cnt + 1);
  pts.push_back({});
  for (size_t i = 1; i <= cnt; ++i)
    if (i == 1 || points[i].X != points[i - 1].X || points[i].Y != points[i - 1].Y)
      pts.push_back(points[i]);
  const size_t n = pts.size() - 1;

  auto put = [&](size_t i, const typZahyou& p) {
    if (i < out.size()) out[i] = p;
  };
  // Start from (0, 0) so that a reused array cannot leave a stale corner.
  if (n >= 2)
    for (size_t i = 1; i <= n; ++i) put(i, {});
  double ds = d * (side == 1 ? 1.0 : -1.0);
  if (n == 2) {
    typLine a = OffsetSegment(pts[1], pts[2], ds);
    put(1, {a.X1, a.Y1});
    put(2, {a.X2, a.Y2});
  } else if (n >= 3) {
    for (size_t i = 1; i <= n - 2; ++i) {
      typLine A = OffsetSegment(pts[i], pts[i + 1], ds);
      typLine B = OffsetSegment(pts[i + 1], pts[i + 2], ds);
      typZahyou corner{};
      int16_t code = GetCrossPoint(1, A, B, corner);
      if (code == 0 && corner.X == 0 && corner.Y == 0) corner = {B.X2, B.Y2};
      put(i + 1, corner);
      if (i == 1) put(1, {A.X1, A.Y1});
      if (i == n - 2) put(n, {B.X2, B.Y2});
    }
  }
  return static_cast<int16_t>(n);
}

double NormalizeAngle(double a) {
  if (!std::isfinite(a)) return a;
  // Far-off angles are brought near first: adding 2pi to a huge value
  // changes nothing and would never end.
  if (std::fabs(a) > 64 * kTwoPI) a = std::fmod(a, kTwoPI);
  while (a < 0) a += kTwoPI;
  while (a >= kTwoPI) a -= kTwoPI;
  return a;
}

typZahyou GetPolarPoint(const typZahyou& O, double a, double d) {
  return {O.X + d * std::cos(a), O.Y - d * std::sin(a)};
}

typZahyou GetPointAlongLine(const typLine& l, double d) {
  return GetPolarPoint({l.X1, l.Y1}, -GetAtnAngle(l.Y2 - l.Y1, l.X2 - l.X1), d);
}

int16_t GetRectCorners(const typZahyou& P, double q, double w, double L,
                       std::array<typZahyou, 5>& corners) {
  double ux = std::cos(kHalfPI - q), uy = std::sin(kHalfPI - q);
  typZahyou E{P.X + L * std::cos(q), P.Y - L * std::sin(q)};
  double hx = ux * w / 2, hy = uy * w / 2;
  corners[1] = {P.X + hx, P.Y + hy};
  corners[2] = {P.X - hx, P.Y - hy};
  corners[3] = {E.X - hx, E.Y - hy};
  corners[4] = {E.X + hx, E.Y + hy};
  return 0;
}

bool CrossRayArc(const typZahyou& P, double q, const typSlideArc& arc, int16_t side, typZahyou& X,
                 double& alpha) {
  double a = side == 1 ? q : kPI - q;
  typZahyou E = GetPolarPoint(P, a, 10000);
  typZahyou p1, p2;
  if (CommonEvent::CrossArcLine(arc, {P.X, P.Y, E.X, E.Y}, p1, p2) != 1) return false;
  X = p1;
  double c = CommonEvent::GetAngle({arc.centerX, arc.centerY}, X);
  double beta = side == 1 ? kTwoPI - c : c - kPI;
  alpha = kHalfPI - beta;
  return true;
}

}  // namespace MathModule
