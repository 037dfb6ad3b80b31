/*
 * Turns a compound shape into plain pieces by switching on its kind, and follows the arcs of a
 * polyline in short chords. PiecesOf takes the points in a fixed order for each kind and gives an
 * empty list when there are too few of them. For a linear dimension it asks DimensionText for the
 * measured length and sets that as the text. Nothing is kept between calls, so a caller can build
 * the pieces afresh at every paint.
 */
#include "platform/cad/CadPieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vb/vb.h"

namespace cad {

namespace {

constexpr double kPi = std::numbers::pi;

Piece LineP(Point a, Point b) {
  Piece p;
  p.kind = Piece::Line;
  p.a = a, p.b = b;
  return p;
}

}  // namespace

// The measured points q1 and q2 are projected on the direction of the dimension line p1-p2, so
// what counts is the distance along that line: q1 (0,0) and q2 (4,3) over a horizontal line give
// 4.00, not 5.00. A dimension line without length has no direction to divide by, and its zero
// length is written instead.
std::string DimensionText(const Shape& s) {
  if (s.points.size() < 4) return {};
  const Point p1 = s.points[0], p2 = s.points[1], q1 = s.points[2], q2 = s.points[3];
  const double len = std::hypot(p2.x - p1.x, p2.y - p1.y);
  double m = len;
  if (len > 0) m = std::fabs(((q2.x - q1.x) * (p2.x - p1.x) + (q2.y - q1.y) * (p2.y - p1.y)) / len);
  return vb::Format(m, "0.00");
}

std::vector<Piece> PiecesOf(const Shape& s, double th) {
  std::vector<Piece> out;
  switch (s.kind) {
    case ShapeKind::Leader: {
      for (size_t i = 0; i + 1 < s.points.size(); ++i) out.push_back(LineP(s.points[i], s.points[i + 1]));
      // The text stands on the last stroke, from its left end.
      if (!s.text.empty() && s.points.size() >= 2) {
        const Point e = s.points.back(), b = s.points[s.points.size() - 2];
        Piece t;
        t.kind = Piece::Text;
        t.text = s.text;
        t.height = s.height * th;
        t.a = {std::min(b.x, e.x), e.y + s.height * th * 0.3};
        t.align = 24;  // on its base line, above the stroke
        out.push_back(t);
      }
      break;
    }
    case ShapeKind::DimLine: {
      if (s.points.size() < 4) break;
      const Point p1 = s.points[0], p2 = s.points[1], q1 = s.points[2], q2 = s.points[3];
      out.push_back(LineP(q1, p1));
      out.push_back(LineP(q2, p2));
      out.push_back(LineP(p1, p2));
      const double len = std::hypot(p2.x - p1.x, p2.y - p1.y);
      if (len <= 0) break;
      const double ux = (p2.x - p1.x) / len, uy = (p2.y - p1.y) / len;
      // An arrow takes at most a third of the line, so the two heads cannot meet on a short one: a
      // line of 0.3 m with text 0.25 m high gives min(0.2, 0.1) = 0.1 m.
      const double ah = std::min(s.height * th * 0.8, len / 3), aw = ah / 3;
      Piece a;
      a.kind = Piece::Solid;
      a.a = p1, a.b = {p1.x + ux * ah - uy * aw, p1.y + uy * ah + ux * aw}, a.c = {p1.x + ux * ah + uy * aw, p1.y + uy * ah - ux * aw};
      out.push_back(a);
      a.a = p2, a.b = {p2.x - ux * ah - uy * aw, p2.y - uy * ah + ux * aw}, a.c = {p2.x - ux * ah + uy * aw, p2.y - uy * ah - ux * aw};
      out.push_back(a);
      // Readable from below: the text never stands upside down.
      double ang = std::atan2(uy, ux);
      if (ang > kPi / 2 + 1e-9) ang -= kPi;
      if (ang < -kPi / 2 - 1e-9) ang += kPi;
      const double gap = s.height * th * 0.3;
      Piece t;
      t.kind = Piece::Text;
      t.text = DimensionText(s);
      t.height = s.height * th;
      t.angle = ang;
      t.align = 30;  // centred on its base line, the gap above the line
      t.a = {(p1.x + p2.x) / 2 - std::sin(ang) * gap, (p1.y + p2.y) / 2 + std::cos(ang) * gap};
      out.push_back(t);
      break;
    }
    case ShapeKind::AngleDim: {
      if (s.points.size() < 5) break;
      const Point v = s.points[0], tl = s.points[1], tr = s.points[2], bl = s.points[3], br = s.points[4];
      out.push_back(LineP(v, bl));
      out.push_back(LineP(v, br));
      const double r = std::hypot(tl.x - v.x, tl.y - v.y);
      if (r <= 0) break;
      double a1 = std::atan2(tl.y - v.y, tl.x - v.x), a2 = std::atan2(tr.y - v.y, tr.x - v.x);
      // remainder brings the difference into -180 to 180 degrees, so the smaller of the two angles
      // is drawn: from 170 to -170 degrees the difference is -340, which becomes 20, and the arc
      // runs from 170 to 190. A negative sweep starts at the other side instead, as an arc piece
      // runs counter-clockwise.
      double sweep = std::remainder(a2 - a1, 2 * kPi);
      if (sweep < 0) {
        a1 = a2;
        sweep = -sweep;
      }
      Piece a;
      a.kind = Piece::Arc;
      a.cx = v.x, a.cy = v.y, a.r = r, a.a1 = a1, a.a2 = a1 + sweep;
      out.push_back(a);
      break;
    }
    default:
      break;
  }
  return out;
}

std::vector<Point> PolylineOutline(const Shape& s, int steps) {
  std::vector<Point> out;
  const auto& p = s.points;
  for (size_t i = 0; i < p.size(); ++i) {
    out.push_back(p[i]);
    const bool arc = i + 2 < p.size() && std::find(s.ints.begin(), s.ints.end(), static_cast<int32_t>(i)) != s.ints.end();
    if (!arc) continue;
    const Point a = p[i], m = p[i + 1], b = p[i + 2];
    // Four times the signed area of the triangle of start, middle and end. It divides the centre
    // of the circle through them, so points on one line must leave before that.
    const double d = 2 * (a.x * (m.y - b.y) + m.x * (b.y - a.y) + b.x * (a.y - m.y));
    if (std::fabs(d) < 1e-12) continue;  // on one line: the vertices as they are
    const double a2 = a.x * a.x + a.y * a.y, m2 = m.x * m.x + m.y * m.y, b2 = b.x * b.x + b.y * b.y;
    const double cx = (a2 * (m.y - b.y) + m2 * (b.y - a.y) + b2 * (a.y - m.y)) / d;
    const double cy = (a2 * (b.x - m.x) + m2 * (a.x - b.x) + b2 * (m.x - a.x)) / d;
    const double r = std::hypot(a.x - cx, a.y - cy);
    const double t0 = std::atan2(a.y - cy, a.x - cx), t2 = std::atan2(b.y - cy, b.x - cx);
    // The angles of start and end fit two arcs, one each way round; the side on which the middle
    // point lies tells which one is meant, and the sweep is then brought to that sign.
    const bool ccw = (m.x - a.x) * (b.y - m.y) - (m.y - a.y) * (b.x - m.x) > 0;
    double sweep = t2 - t0;
    if (ccw) while (sweep <= 0) sweep += 2 * std::numbers::pi;
    else while (sweep >= 0) sweep -= 2 * std::numbers::pi;
    for (int k = 1; k < steps; ++k) {
      const double t = t0 + sweep * k / steps;
      out.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    out.push_back(b);
    i += 2;
  }
  return out;
}

}  // namespace cad
