// The cross-section as nodes and links: the distinct vertices of the
// stratum polygons numbered in the order they are first met, and each shape
// as the node numbers of its points.
#pragma once

#include <cstdint>
#include <vector>

#include "slopereader/StratumPolygons.h"

namespace brenik {

inline constexpr size_t kMaxNodes = 5000;

// The polygons' vertices, each polygon walked in reverse order; two
// vertices are one node only when both coordinates are exactly equal. The
// walk stops at kMaxNodes nodes.
std::vector<Pt> WalkNodes(const std::vector<Polyline>& polys);
// The lowest node equal to each point, -1 for a point that is no node.
std::vector<int32_t> LinkOf(const Polyline& pts, const std::vector<Pt>& nodes);
// Signed area, positive counter-clockwise.
double SignedArea(const Polyline& pts);

}  // namespace brenik
