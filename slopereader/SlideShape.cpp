#include "slopereader/SlideShape.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace brenik {
namespace {

struct V {
  double x = 0, y = 0;
};
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator*(double s, V a) { return {s * a.x, s * a.y}; }
double Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
double Cross(V a, V b) { return a.x * b.y - a.y * b.x; }
double Len(V a) { return std::hypot(a.x, a.y); }
std::optional<V> Unit(V a) {
  const double l = Len(a);
  if (l < 1e-12) return std::nullopt;
  return V{a.x / l, a.y / l};
}
V Left(V t) { return {-t.y, t.x}; }

constexpr double kEps = 1e-9;

double Angle(V c, V p) {
  double a = std::atan2(p.y - c.y, p.x - c.x);
  if (a < 0) a += 2 * std::numbers::pi;
  return a;
}

// The arc of centre c from a to b, run counter-clockwise when ccw.
Arc MakeArc(V c, V a, V b, bool ccw) {
  Arc r;
  r.cx = c.x;
  r.cy = c.y;
  r.r = Len(a - c);
  r.start = Angle(c, ccw ? a : b);
  r.end = Angle(c, ccw ? b : a);
  return r;
}

// Arc from a to b leaving a in direction t.
std::optional<Arc> ArcFromStartTangent(V a, V t, V b) {
  const V n = Left(t);
  const double den = 2 * Dot(n, a - b);
  if (std::abs(den) < kEps) return std::nullopt;
  const double s = -Dot(a - b, a - b) / den;
  const V c = a + s * n;
  return MakeArc(c, a, b, s > 0);
}

// Arc from a to b arriving at b in direction t.
std::optional<Arc> ArcFromEndTangent(V a, V b, V t) {
  const V n = Left(t);
  const double den = 2 * Dot(n, b - a);
  if (std::abs(den) < kEps) return std::nullopt;
  const double s = -Dot(b - a, b - a) / den;
  const V c = b + s * n;
  return MakeArc(c, a, b, s > 0);
}

std::optional<Arc> ArcThree(V a, V m, V b) {
  const double d = 2 * (a.x * (m.y - b.y) + m.x * (b.y - a.y) + b.x * (a.y - m.y));
  if (std::abs(d) < kEps) return std::nullopt;
  const double a2 = Dot(a, a), m2 = Dot(m, m), b2 = Dot(b, b);
  const V c{(a2 * (m.y - b.y) + m2 * (b.y - a.y) + b2 * (a.y - m.y)) / d,
            (a2 * (b.x - m.x) + m2 * (a.x - b.x) + b2 * (m.x - a.x)) / d};
  return MakeArc(c, a, b, Cross(m - a, b - m) > 0);
}

// Circle leaving a in direction t1, tangent to the line through q in
// direction t2; the arc ends at the tangent point, which must lie ahead of q
// or at it (not behind the start of the second line).
std::optional<std::pair<Arc, V>> ArcTangentToLine(V a, V t1, V q, V t2) {
  const double turn = Cross(t1, t2);
  const double den = 1 - Dot(t1, t2);
  if (std::abs(turn) < kEps || den < kEps) return std::nullopt;
  const double s = Cross(t2, a - q) / den;
  if (s * turn <= 0) return std::nullopt;
  const V c = a + s * Left(t1);
  const V tp = c - s * Left(t2);
  return std::make_pair(MakeArc(c, a, tp, s > 0), tp);
}

}  // namespace

std::vector<DrawPoint> ExpandSlide(std::span<const double> xs, std::span<const double> ys,
                                   std::span<const int32_t> style) {
  const size_t n = std::min(xs.size(), ys.size());
  auto P = [&](size_t i) { return V{xs[i], ys[i]}; };
  auto code = [&](size_t i) { return i < style.size() ? style[i] : kStraight; };
  std::vector<DrawPoint> out;
  out.reserve(n);
  auto push = [&](V p, std::optional<Arc> arc) {
    DrawPoint d{p.x, p.y, arc.has_value(), arc.value_or(Arc{})};
    out.push_back(d);
  };
  size_t i = 0;
  while (i < n) {
    const V p = P(i);
    const bool hasNext = i + 1 < n, hasNext2 = i + 2 < n, hasPrev = i >= 1;
    switch (code(i)) {
      case kArcE:
        if (hasNext2) {
          if (auto a = ArcThree(p, P(i + 1), P(i + 2))) {
            push(p, a);
            i += 2;
            continue;
          }
        }
        break;
      case kArcA:
        if (hasNext2) {
          if (auto t = Unit(P(i + 2) - P(i + 1))) {
            if (auto a = ArcFromEndTangent(p, P(i + 1), *t)) {
              push(p, a);
              ++i;
              continue;
            }
          }
        }
        break;
      case kArcB:
        if (hasPrev && hasNext) {
          if (auto t = Unit(p - P(i - 1))) {
            if (auto a = ArcFromStartTangent(p, *t, P(i + 1))) {
              push(p, a);
              ++i;
              continue;
            }
          }
        }
        break;
      case kArcC:
        if (hasPrev && hasNext2) {
          auto t1 = Unit(p - P(i - 1)), t2 = Unit(P(i + 2) - P(i + 1));
          if (t1 && t2) {
            if (auto r = ArcTangentToLine(p, *t1, P(i + 1), *t2)) {
              push(p, r->first);
              push(r->second, std::nullopt);
              i += 2;
              continue;
            }
          }
        }
        break;
      case kArcD:
        if (hasPrev && hasNext2) {
          // Mirror of 円C: run backwards from the next point.
          auto t2 = Unit(P(i + 1) - P(i + 2)), t1 = Unit(P(i - 1) - p);
          if (t1 && t2) {
            if (auto r = ArcTangentToLine(P(i + 1), *t2, p, *t1)) {
              push(r->second, r->first);
              ++i;
              continue;
            }
          }
        }
        break;
      default:
        break;
    }
    push(p, std::nullopt);
    ++i;
  }
  return out;
}

}  // namespace brenik
