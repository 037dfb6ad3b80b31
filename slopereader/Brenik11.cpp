// The exports of the reader library over one process-wide model: the shapes
// of the current case, the stratum polygons built from them, and the slip
// shape handed over for drawing.
#include "slopereader/Brenik11.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "slopereader/SlideShape.h"
#include "slopereader/StratumPolygons.h"

static_assert(sizeof(typTisoProperty) == 148);
static_assert(sizeof(typBrenikArc) == 40);

namespace {

struct Shape {
  brenik::Polyline pts;
  std::vector<int32_t> style;  // slip surfaces only
};


struct ReaderModel {
  bool session = false;
  bool hasCase = false;
  std::array<std::vector<Shape>, 5> shapes;  // kinds 0..4
  bool refused = false;  // a shape of this case was refused for its coordinates
  bool hasPolygons = false;
  std::vector<brenik::PreparedPolygon> polygons;
  std::vector<std::optional<typTisoProperty>> props;  // one per polygon
  std::vector<brenik::Pt> crossScratch;  // the crossing query's buffers
  std::vector<double> tScratch;
  std::unique_ptr<std::vector<brenik::DrawPoint>> slide;
};

ReaderModel& Model() {
  static ReaderModel m;
  return m;
}

void ResetModel() {
  ReaderModel& m = Model();
  m.hasCase = false;
  m.refused = false;
  for (auto& s : m.shapes) s.clear();
  m.hasPolygons = false;
  m.polygons.clear();
  m.props.clear();
  m.slide.reset();
}

void AddPolygon(ReaderModel& m, brenik::Polyline pts) {
  m.polygons.emplace_back(std::move(pts));
  m.props.emplace_back();
}

bool IsKind(BrenikLong kind) { return (kind >= 0 && kind <= 4) || kind == 6; }

bool HasPolygonArray() {
  const ReaderModel& m = Model();
  return m.hasCase && !m.shapes[0].empty() && m.hasPolygons;
}

}  // namespace

extern "C" {

void Brenik_Init(void) {
  ResetModel();
  Model().session = true;
}

void Brenik_Exit(void) {
  ResetModel();
  Model().session = false;
}

BrenikLong Brenik_Test(char* buffer, BrenikLong capacity) {
  static const char kText[] = "Brenik.dll Test";
  if (!buffer || capacity <= 0) return 0;
  const size_t n = std::min<size_t>(sizeof kText, static_cast<size_t>(capacity));
  std::memcpy(buffer, kText, n);
  buffer[n - 1] = '\0';
  return 1;
}

BrenikLong Brenik_GetShapeCount(BrenikLong kind) {
  const ReaderModel& m = Model();
  if (!IsKind(kind) || !m.hasCase) return -1;
  if (kind == 6) return HasPolygonArray() ? static_cast<BrenikLong>(m.polygons.size()) : -1;
  return static_cast<BrenikLong>(m.shapes[kind].size());
}

BrenikLong Brenik_GetCoordinats(BrenikLong kind, BrenikLong index, double* x, double* y, BrenikLong* style,
                                BrenikLong capacity) {
  const ReaderModel& m = Model();
  if (!IsKind(kind) || !m.hasCase || index < 0) return -1;
  const brenik::Polyline* pts = nullptr;
  const std::vector<int32_t>* st = nullptr;
  if (kind == 6) {
    if (!HasPolygonArray() || static_cast<size_t>(index) >= m.polygons.size()) return -1;
    pts = &m.polygons[index].Points();
  } else {
    if (static_cast<size_t>(index) >= m.shapes[kind].size()) return -1;
    pts = &m.shapes[kind][index].pts;
    if (kind == 3) st = &m.shapes[kind][index].style;
  }
  const size_t n = pts->size();
  const size_t w = capacity > 0 ? std::min(n, static_cast<size_t>(capacity)) : 0;
  for (size_t i = 0; i < w; ++i) {
    if (x) x[i] = (*pts)[i].x;
    if (y) y[i] = (*pts)[i].y;
    if (st && style) style[i] = i < st->size() ? (*st)[i] : 0;
  }
  return static_cast<BrenikLong>(n);
}

BrenikLong Brenik_AddShape(BrenikLong kind, BrenikLong n, const double* x, const double* y) {
  ReaderModel& m = Model();
  if (!m.session || kind < 0 || kind == 3 || kind == 5 || kind > 6 || n < 0 || (n > 0 && (!x || !y))) return -1;
  brenik::Polyline pts(static_cast<size_t>(n));
  for (BrenikLong i = 0; i < n; ++i) pts[i] = {x[i], y[i]};
  if (!brenik::Usable(pts)) {
    // Left out, the shape would change the polygons unseen: the whole case fails.
    m.refused = true;
    return -1;
  }
  BrenikLong result = 0;
  if (kind == 6) {
    if (m.shapes[0].empty()) m.shapes[0].push_back({});
    m.hasPolygons = true;
    AddPolygon(m, std::move(pts));
    result = static_cast<BrenikLong>(m.polygons.size() - 1);
  } else {
    m.shapes[kind].push_back({std::move(pts), {}});
    result = static_cast<BrenikLong>(m.shapes[kind].size() - 1);
  }
  m.hasCase = true;
  return result;
}

BrenikLong Brenik_SetSlideShape(BrenikLong n, const double* x, const double* y, const BrenikLong* style) {
  ReaderModel& m = Model();
  m.slide.reset();
  if (n < 0 || (n > 0 && (!x || !y))) return 0;
  const size_t k = static_cast<size_t>(n);
  for (size_t i = 0; i < k; ++i)
    if (!brenik::Usable(x[i]) || !brenik::Usable(y[i])) return 0;
  std::vector<int32_t> st(k, 0);
  if (style) std::copy(style, style + k, st.begin());
  m.slide = std::make_unique<std::vector<brenik::DrawPoint>>(brenik::ExpandSlide({x, k}, {y, k}, st));
  return 1;
}

BrenikLong Brenik_GetSlidePointsCount(void) {
  const ReaderModel& m = Model();
  return m.slide ? static_cast<BrenikLong>(m.slide->size()) : -1;
}

BrenikLong Brenik_GetSlidePoint(BrenikLong i, double* x, double* y, BrenikLong* isArc, typBrenikArc* arc) {
  const ReaderModel& m = Model();
  if (!m.slide || i < 0 || static_cast<size_t>(i) >= m.slide->size()) return 0;
  const brenik::DrawPoint& p = (*m.slide)[i];
  if (x) *x = p.x;
  if (y) *y = p.y;
  if (isArc) *isArc = p.isArc ? 1 : 0;
  if (p.isArc && arc) *arc = {p.arc.cx, p.arc.cy, p.arc.r, p.arc.start, p.arc.end};
  return 1;
}

BrenikLong Brenik_CreatePolygon(double bottom, BrenikLong showMessage) {
  ReaderModel& m = Model();
  if (m.refused) {
    m.polygons.clear();
    m.props.clear();
    m.hasPolygons = false;
    return -2;
  }
  if (!m.hasCase || m.shapes[0].empty()) return -1;
  std::vector<brenik::Polyline> lines;
  for (const Shape& s : m.shapes[1]) lines.push_back(s.pts);
  brenik::StrataError error = brenik::StrataError::None;
  auto built = brenik::BuildStrata(m.shapes[0][0].pts, lines, bottom, &error);
  m.polygons.clear();
  m.props.clear();
  if (built.empty()) {
    m.hasPolygons = false;
    // the library shows no window of its own here
    return error == brenik::StrataError::BadCoordinate ? -2 : -1;
  }
  for (auto& b : built) AddPolygon(m, std::move(b));
  m.hasPolygons = true;
  return static_cast<BrenikLong>(m.polygons.size());
}

BrenikLong Brenik_GetPolyInner(BrenikLong index, double* x, double* y) {
  const ReaderModel& m = Model();
  if (!HasPolygonArray() || index < 0 || static_cast<size_t>(index) >= m.polygons.size()) return 0;
  brenik::Pt p;
  if (!brenik::InnerPoint(m.polygons[index].Points(), &p)) return 0;
  if (x) *x = p.x;
  if (y) *y = p.y;
  return 1;
}

BrenikLong Brenik_FindPolygon(double x, double y) {
  const ReaderModel& m = Model();
  if (!HasPolygonArray()) return -1;
  for (size_t i = m.polygons.size(); i-- > 0;)
    if (m.polygons[i].Contains({x, y})) return static_cast<BrenikLong>(i);
  return -1;
}

BrenikLong Brenik_GetCrossPointsByPolygon(double x1, double y1, double x2, double y2, double* xs, double* ys,
                                          BrenikLong capacity) {
  if (!HasPolygonArray()) return -1;
  ReaderModel& m = Model();
  auto& pts = m.crossScratch;
  if (!brenik::CrossPoints(m.polygons, {x1, y1}, {x2, y2}, pts, m.tScratch)) return -1;
  const size_t w = capacity > 0 ? std::min(pts.size(), static_cast<size_t>(capacity)) : 0;
  for (size_t i = 0; i < w; ++i) {
    if (xs) xs[i] = pts[i].x;
    if (ys) ys[i] = pts[i].y;
  }
  return static_cast<BrenikLong>(pts.size());
}

BrenikLong Brenik_GetTisoProperty(typTisoProperty* prop, BrenikLong index) {
  const ReaderModel& m = Model();
  if (!HasPolygonArray() || index < 0 || static_cast<size_t>(index) >= m.polygons.size()) return -1;
  const auto& p = m.props[static_cast<size_t>(index)];
  if (!p || !prop) return -1;
  *prop = *p;
  return 0;
}

}  // extern "C"
