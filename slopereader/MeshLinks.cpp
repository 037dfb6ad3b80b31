#include "slopereader/MeshLinks.h"

namespace brenik {
namespace {
bool Same(Pt a, Pt b) { return a.x == b.x && a.y == b.y; }
}  // namespace

std::vector<Pt> WalkNodes(const std::vector<Polyline>& polys) {
  std::vector<Pt> nodes;
  for (const Polyline& poly : polys)
    for (auto it = poly.rbegin(); it != poly.rend(); ++it) {
      bool known = false;
      for (const Pt& n : nodes) known = known || Same(n, *it);
      if (known) continue;
      nodes.push_back(*it);
      if (nodes.size() == kMaxNodes) return nodes;
    }
  return nodes;
}

std::vector<int32_t> LinkOf(const Polyline& pts, const std::vector<Pt>& nodes) {
  std::vector<int32_t> link(pts.size(), -1);
  for (size_t k = 0; k < pts.size(); ++k)
    for (size_t i = 0; i < nodes.size(); ++i)
      if (Same(nodes[i], pts[k])) {
        link[k] = static_cast<int32_t>(i);
        break;
      }
  return link;
}

double SignedArea(const Polyline& p) {
  double a = 0;
  for (size_t i = 0, j = p.size() ? p.size() - 1 : 0; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
  return a / 2;
}

}  // namespace brenik
