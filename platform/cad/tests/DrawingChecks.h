// What the readers' fuzz tests ask of a drawing a reader accepted: every
// number finite and within what a file can state, and a drawing read back
// after a rewrite that agrees with it.
#pragma once

#include <cmath>
#include <string>

#include "platform/cad/CadDrawing.h"

namespace cadtest {

// Empty when every number of the drawing is finite and at most limit in
// size; else what is not.
inline std::string NonFinite(const cad::Drawing& d, double limit = cad::kMaxFileValue) {
  auto bad = [&](double v) { return !(std::fabs(v) <= limit); };
  if (bad(d.unitFactor) || bad(d.paper.halfW) || bad(d.paper.halfH) || bad(d.paper.cx) || bad(d.paper.cy))
    return "the paper or the unit";
  for (size_t i = 0; i < d.shapes.size(); ++i) {
    const cad::Shape& s = d.shapes[i];
    const std::string at = "shape " + std::to_string(i);
    for (double v : {s.cx, s.cy, s.r, s.a1, s.a2, s.height, s.width, s.angle})
      if (bad(v)) return at + ": a value " + std::to_string(v);
    for (const cad::Point& p : s.points)
      if (bad(p.x) || bad(p.y)) return at + ": a point";
    for (double r : s.reals)
      if (bad(r)) return at + ": a real";
  }
  return {};
}

// Empty when b holds the shapes of a, kind by kind and point by point,
// numbers equal within a relative tol; else the first difference.
inline std::string Disagreement(const cad::Drawing& a, const cad::Drawing& b, double tol = 1e-9) {
  auto near = [&](double x, double y) { return std::fabs(x - y) <= tol * std::max({1.0, std::fabs(x), std::fabs(y)}); };
  if (a.shapes.size() != b.shapes.size())
    return std::to_string(a.shapes.size()) + " shapes, then " + std::to_string(b.shapes.size());
  for (size_t i = 0; i < a.shapes.size(); ++i) {
    const cad::Shape &s = a.shapes[i], &t = b.shapes[i];
    const std::string at = "shape " + std::to_string(i);
    if (s.kind != t.kind || s.points.size() != t.points.size() || s.text != t.text || s.align != t.align ||
        s.ints != t.ints)
      return at + ": kind, points, text, alignment or arcs";
    for (size_t k = 0; k < s.points.size(); ++k)
      if (!near(s.points[k].x, t.points[k].x) || !near(s.points[k].y, t.points[k].y)) return at + ": point " + std::to_string(k);
    if (!near(s.cx, t.cx) || !near(s.cy, t.cy) || !near(s.r, t.r) || !near(s.a1, t.a1) || !near(s.a2, t.a2) ||
        !near(s.height, t.height) || !near(s.width, t.width) || !near(s.angle, t.angle))
      return at + ": arc or text values";
  }
  return {};
}

}  // namespace cadtest
