// How a slip surface (or the anchorage ground) runs between its points.
// Every point carries a style code that says how the line leaves it:
//
//   0 直線  straight to the next point.
//   1 円E   the circular arc through this point, the next and the one after
//           ("3点"); the line goes on from the third point.
//   2 円A   an arc from this point to the next that ends tangent to the
//           straight line from the next point to the one after ("点→接線").
//   3 円B   an arc from this point to the next that leaves tangent to the
//           straight line from the previous point to this one ("接線→点").
//   4 円C   an arc that leaves this point tangent to the line from the
//           previous point and ends tangent to the line through the next two
//           points; the tangent point on that second line is computed and
//           takes the place of the next point ("接線→接線①").
//   5 円D   an arc that ends at the next point tangent to the line through
//           the next two points and leaves the line from the previous point
//           at a computed tangent point, which takes the place of this point
//           ("接線→接線②").
//
// A code whose neighbours are missing or whose construction degenerates
// (points in line, parallel lines, a tangent point behind its line) is drawn
// straight. The expansion gives the draw points: each point that starts an
// arc piece carries the arc, which ends at the next draw point. The drawing
// and every computation on the line (the crossings of the anchors) use these
// draw points, so both follow this one definition.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brenik {

enum SlideStyle : int32_t { kStraight = 0, kArcE = 1, kArcA = 2, kArcB = 3, kArcC = 4, kArcD = 5 };

struct Arc {
  double cx = 0, cy = 0, r = 0;
  double start = 0, end = 0;  // radians, counter-clockwise from start to end
};

struct DrawPoint {
  double x = 0, y = 0;
  bool isArc = false;  // an arc piece starts here and ends at the next point
  Arc arc;
};

std::vector<DrawPoint> ExpandSlide(std::span<const double> x, std::span<const double> y,
                                   std::span<const int32_t> style);

}  // namespace brenik
