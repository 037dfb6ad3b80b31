// The mesh exports: nodes and links of the current case's stratum polygons,
// of the blank areas, the water level and the terrain, in arrays or one
// value per call from caches kept until the next reset.
#include <algorithm>

#include "slopereader/Brenik11.h"
#include "slopereader/MeshLinks.h"
#include "slopereader/ReaderModel.h"

namespace {

using namespace brenik::reader;

std::vector<brenik::Polyline> Rings() {
  std::vector<brenik::Polyline> rings;
  if (auto* polys = Polygons())
    for (const auto& p : *polys) rings.push_back(p.pts);
  return rings;
}

bool Ready() { return Model().session && Cur(); }

// Writes the link of pts (within capacity; a point without node leaves its
// element) and returns the point count.
BrenikLong WriteLink(const brenik::Polyline& pts, BrenikLong* nodeIdx, BrenikLong capacity) {
  const auto link = brenik::LinkOf(pts, brenik::WalkNodes(Rings()));
  const size_t w = nodeIdx && capacity > 0 ? std::min(link.size(), static_cast<size_t>(capacity)) : 0;
  for (size_t k = 0; k < w; ++k)
    if (link[k] >= 0) nodeIdx[k] = link[k];
  return static_cast<BrenikLong>(pts.size());
}

brenik::Polyline Reversed(const brenik::Polyline& p) { return brenik::Polyline(p.rbegin(), p.rend()); }

const brenik::Polyline* PolygonAt(BrenikLong index) {
  auto* polys = Polygons();
  if (!Ready() || !polys || index < 0 || static_cast<size_t>(index) >= polys->size()) return nullptr;
  return &(*polys)[static_cast<size_t>(index)].pts;
}

const brenik::Polyline* BlankAt(BrenikLong index) {
  const auto& b = Model().doc.blanks;
  if (!Model().session || index < 0 || static_cast<size_t>(index) >= b.size()) return nullptr;
  return &b[static_cast<size_t>(index)].pts;
}

brenik::Polyline BlankOrdered(const brenik::Polyline& p) { return brenik::SignedArea(p) > 0 ? Reversed(p) : p; }

// A link cell from a cache row (rows past the cache answer without it).
BrenikLong Cell(std::array<std::vector<int32_t>, kLinkRows>& rows, BrenikLong row, BrenikLong col,
                const brenik::Polyline& ordered) {
  std::vector<int32_t> fresh;
  std::vector<int32_t>* link = static_cast<size_t>(row) < kLinkRows ? &rows[static_cast<size_t>(row)] : &fresh;
  if (link->empty()) *link = brenik::LinkOf(ordered, brenik::WalkNodes(Rings()));
  if (col < 0 || static_cast<size_t>(col) >= link->size()) return -1;
  return (*link)[static_cast<size_t>(col)];
}

}  // namespace

extern "C" {

BrenikLong Brenik_GetPolygonNodes(double* xs, double* ys, BrenikLong capacity) {
  if (!Ready()) return -1;
  const auto nodes = brenik::WalkNodes(Rings());
  const size_t w = capacity > 0 ? std::min(nodes.size(), static_cast<size_t>(capacity)) : 0;
  for (size_t i = 0; i < w; ++i) {
    if (xs) xs[i] = nodes[i].x;
    if (ys) ys[i] = nodes[i].y;
  }
  return static_cast<BrenikLong>(nodes.size());
}

BrenikLong Brenik_GetPolygonLink(BrenikLong index, BrenikLong* nodeIdx, BrenikLong capacity) {
  const brenik::Polyline* p = PolygonAt(index);
  return p ? WriteLink(Reversed(*p), nodeIdx, capacity) : -1;
}

BrenikLong Brenik_GetPolygonLink_Blank(BrenikLong index, BrenikLong* nodeIdx, BrenikLong capacity) {
  const brenik::Polyline* p = BlankAt(index);
  return p ? WriteLink(BlankOrdered(*p), nodeIdx, capacity) : -1;
}

BrenikLong Brenik_GetPolygonLink_Waterline(BrenikLong* nodeIdx, BrenikLong capacity) {
  const brenik::Shape* w = Ready() ? ActiveShape(2, 0) : nullptr;
  return w ? WriteLink(w->pts, nodeIdx, capacity) : -1;
}

BrenikLong Brenik_GetTikeiLink(BrenikLong* nodeIdx, BrenikLong capacity) {
  brenik::Shape* t = Ready() ? ActiveTerrain() : nullptr;
  if (!t) return -1;
  if (brenik::WalkNodes(Rings()).empty()) Brenik_CreatePolygon(Model().modelBottom, 0);
  if (brenik::WalkNodes(Rings()).empty()) return 0;
  return WriteLink(t->pts, nodeIdx, capacity);
}

BrenikLong Brenik_GetNodeCount(void) {
  return Ready() ? static_cast<BrenikLong>(brenik::WalkNodes(Rings()).size()) : -1;
}

BrenikLong Brenik_GetNode(BrenikLong index, double* x, double* y) {
  ReaderModel& m = Model();
  // An empty cache is no answer kept: it is filled again at the next call.
  if (!m.nodes || m.nodes->empty()) {
    if (!Ready()) return 0;
    m.nodes = brenik::WalkNodes(Rings());
  }
  if (index < 0 || static_cast<size_t>(index) >= m.nodes->size()) return 0;
  if (x) *x = (*m.nodes)[static_cast<size_t>(index)].x;
  if (y) *y = (*m.nodes)[static_cast<size_t>(index)].y;
  return 1;
}

BrenikLong Brenik_GetPolygonCount(void) {
  auto* polys = Ready() ? Polygons() : nullptr;
  return polys ? static_cast<BrenikLong>(polys->size()) : 0;
}

BrenikLong Brenik_GetLinkCount_Poly(BrenikLong row) {
  const brenik::Polyline* p = PolygonAt(row);
  return p ? static_cast<BrenikLong>(p->size()) : 0;
}

BrenikLong Brenik_GetLink_Poly(BrenikLong row, BrenikLong col) {
  const brenik::Polyline* p = PolygonAt(row);
  return p ? Cell(Model().polyLinks, row, col, Reversed(*p)) : -1;
}

BrenikLong Brenik_GetBlankCount(void) {
  return Ready() ? static_cast<BrenikLong>(Model().doc.blanks.size()) : 0;
}

BrenikLong Brenik_GetLinkCount_Blank(BrenikLong row) {
  const brenik::Polyline* p = Ready() ? BlankAt(row) : nullptr;
  return p ? static_cast<BrenikLong>(p->size()) : 0;
}

BrenikLong Brenik_GetLink_Blank(BrenikLong row, BrenikLong col) {
  const brenik::Polyline* p = Ready() ? BlankAt(row) : nullptr;
  return p ? Cell(Model().blankLinks, row, col, BlankOrdered(*p)) : -1;
}

BrenikLong Brenik_GetLinkCount_Waterline(void) {
  const brenik::Shape* w = Ready() ? ActiveShape(2, 0) : nullptr;
  return w ? static_cast<BrenikLong>(w->pts.size()) : 0;
}

BrenikLong Brenik_GetLink_Waterline(BrenikLong i, double* x, double* y) {
  const brenik::Shape* w = Ready() ? ActiveShape(2, 0) : nullptr;
  if (!w || i < 0 || static_cast<size_t>(i) >= w->pts.size()) return -1;
  if (x) *x = w->pts[static_cast<size_t>(i)].x;
  if (y) *y = w->pts[static_cast<size_t>(i)].y;
  return i;
}

double Brenik_GetModelBottom(void) { return Model().modelBottom; }

}  // extern "C"
