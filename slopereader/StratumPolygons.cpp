#include "slopereader/StratumPolygons.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <unordered_map>

namespace brenik {
namespace {

constexpr double kSnap = 1e-7;  // vertices closer than this are one

double Cross(Pt a, Pt b, Pt c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// std::hypot(dx, dy) < d. hypot is never below the larger difference (that
// is a double at or under the exact length, and the rounding of the length
// stays on or above it), so only short steps need the length itself.
bool Closer(double dx, double dy, double d) {
  if (!(std::abs(dx) < d && std::abs(dy) < d)) return false;
  if (dx == 0 && dy == 0) return 0 < d;  // hypot(+-0, +-0) is +0
  return std::hypot(dx, dy) < d;
}

struct Seg {
  Pt a, b;
  bool boundary = false;  // an edge of the region itself
};

// The segment whose crossings are sought, with what every edge test needs.
struct Query {
  Pt a, b;
  double dx, dy, len2, len, tolU;
  double loU, hiU;  // -tolU and 1 + tolU, the bounds of the parameter
  explicit Query(const Seg& s)
      : a(s.a), b(s.b), dx(s.b.x - s.a.x), dy(s.b.y - s.a.y), len2(dx * dx + dy * dy), len(std::sqrt(len2)),
        tolU(kSnap / len), loU(-tolU), hiU(1 + tolU) {}
};

// A value below the greatest of the ascending values [first, at), put
// where the insertion sort of them would move it: past the greater ones,
// before the first not greater. Where a value equal to it is there, it is
// not put; a -0.0 among those is noted in negativeZero. The new end.
[[gnu::noinline]] double* InsertBelow(double* first, double* at, double v, bool& negativeZero, size_t& equal) {
  double* j = at - 1;
  while (j != first && v < j[-1]) --j;
  if (j != first && v == j[-1]) {
    negativeZero = negativeZero || std::signbit(v);
    ++equal;
    return at;
  }
  for (double* k = at; k != j; --k) *k = k[-1];
  *j = v;
  return at + 1;
}

// The values of a kept line's query, kept in ascending order as they come
// into room the caller has made, from the start's 0.0 at first[0]. Each
// goes past the greater ones before it, as the insertion sort of all the
// values would move it, so they stand in the order that sort gives (none
// is below 0.0: each is clamped to [0, 1] or is -0.0; the crossings mostly
// come in order along the segment, so most go on the end). A value equal
// to one already there is only counted: after the sort it would stand
// next to that one, and the points skip a value equal to the one before
// it. A -0.0 is noted, as above 16 values the full query's sort may put
// it before the 0.0.
struct SortedPut {
  double* const first;
  double* at;  // past the last value kept
  size_t equal = 0;
  bool negativeZero = false;
  void push_back(double v) {
    if (v < at[-1]) {
      at = InsertBelow(first, at, v, negativeZero, equal);
    } else if (v == at[-1]) {
      negativeZero = negativeZero || std::signbit(v);
      ++equal;
    } else {
      *at++ = v;
    }
  }
  // Every value given, with the start's.
  size_t Count() const { return static_cast<size_t>(at - first) + equal; }
};

PreparedPolygon::Edge MakeEdge(Pt a, Pt b) {
  PreparedPolygon::Edge e;
  e.a = a;
  e.b = b;
  e.ex = b.x - a.x;
  e.ey = b.y - a.y;
  e.len = std::hypot(e.ex, e.ey);
  e.tolV = kSnap / e.len;
  e.onTol = 1e-9 * std::max(e.len, 1.0);
  e.lo = {std::min(a.x, b.x) - 1e-9, std::min(a.y, b.y) - 1e-9};
  e.hi = {std::max(a.x, b.x) + 1e-9, std::max(a.y, b.y) + 1e-9};
  return e;
}

// Parameter along s of its crossing with t (both ends included), if any;
// collinear overlaps give the end points of the overlap. s has a length.
// out: a std::vector<double> or a SortedPut.
template <class Out>
[[gnu::always_inline]] inline void Crossings(const Query& s, const PreparedPolygon::Edge& t, Out& out) {
  const double dx = s.dx, dy = s.dy;
  const double ex = t.ex, ey = t.ey;
  const double den = dx * ey - dy * ex;
  const double len2 = s.len2;
  const double scale = s.len * t.len;
  if (std::abs(den) <= 1e-12 * scale) {
    // parallel: only collinear overlaps matter
    if (std::abs(Cross(s.a, s.b, t.a)) > kSnap * s.len) return;
    for (Pt p : {t.a, t.b}) {
      const double u = ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2;
      if (u > 0 && u < 1) out.push_back(u);
    }
    return;
  }
  const double u = ((t.a.x - s.a.x) * ey - (t.a.y - s.a.y) * ex) / den;
  const double v = ((t.a.x - s.a.x) * dy - (t.a.y - s.a.y) * dx) / den;
  if (u < -s.tolU || u > 1 + s.tolU || v < -t.tolV || v > 1 + t.tolV) return;
  out.push_back(std::clamp(u, 0.0, 1.0));
}

// As Crossings(s, edge) for a segment from the line's start, with the
// parts kept in t: the same operations on the same values.
template <class Out>
[[gnu::always_inline]] inline void Crossings(const Query& s, const LineEdges::Near& t,
                                             std::span<const PreparedPolygon> polys, Out& out) {
  const double den = s.dx * t.ey - s.dy * t.ex;
  const double scale = s.len * t.len;
  if (std::abs(den) <= 1e-12 * scale) {
    Crossings(s, polys[t.ref.poly].Edges()[t.ref.edge], out);
    return;
  }
  const double u = t.numU / den;
  if (u < s.loU || u > s.hiU) return;
  const double v = (t.ax * s.dy - t.ay * s.dx) / den;
  if (v < t.loV || v > t.hiV) return;
  out.push_back(std::clamp(u, 0.0, 1.0));
}

void Crossings(const Seg& s, const Seg& t, std::vector<double>& out) {
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  if (dx * dx + dy * dy == 0) return;
  Crossings(Query(s), MakeEdge(t.a, t.b), out);
}

bool InsideEvenOdd(const Polyline& poly, Pt p) {
  bool in = false;
  const size_t n = poly.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Pt a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y)) {
      const double x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
      if (p.x < x) in = !in;
    }
  }
  return in;
}

double Area(const Polyline& p) {
  double a = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += (p[j].x * p[i].y - p[i].x * p[j].y);
  return a / 2;
}

struct Graph {
  std::vector<Pt> v;
  std::unordered_map<uint64_t, std::vector<int>> grid;  // snapped cells
  std::vector<std::vector<int>> adj;

  // Cells are kept as doubles (exact whole numbers), so no coordinate can
  // overflow an integer conversion.
  static uint64_t Key(double cx, double cy) {
    return std::bit_cast<uint64_t>(cx + 0.0) * 0x9E3779B97F4A7C15ull ^ std::bit_cast<uint64_t>(cy + 0.0);  // -0 is 0
  }

  // Stepped by whole offsets: a cell number near 2^53 does not change when
  // one is added to it, and a loop over the number itself would never end.
  int Vertex(Pt p) {
    const double cx = std::floor(p.x / kSnap), cy = std::floor(p.y / kSnap);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        auto it = grid.find(Key(cx + dx, cy + dy));
        if (it == grid.end()) continue;
        for (int k : it->second)
          if (std::abs(v[k].x - p.x) <= kSnap && std::abs(v[k].y - p.y) <= kSnap) return k;
      }
    v.push_back(p);
    adj.emplace_back();
    const int k = static_cast<int>(v.size() - 1);
    grid[Key(cx, cy)].push_back(k);
    return k;
  }

  void Edge(int a, int b) {
    if (a == b) return;
    if (std::find(adj[a].begin(), adj[a].end(), b) != adj[a].end()) return;
    adj[a].push_back(b);
    adj[b].push_back(a);
  }

  void Remove(int a, int b) {
    std::erase(adj[a], b);
    std::erase(adj[b], a);
  }
};

}  // namespace

bool Usable(const Polyline& p) {
  return std::all_of(p.begin(), p.end(), [](Pt q) { return Usable(q.x) && Usable(q.y); });
}

std::vector<Polyline> BuildStrata(const Polyline& terrain, const std::vector<Polyline>& strata, double bottom,
                                  StrataError* error) {
  auto fail = [&](StrataError e) {
    if (error) *error = e;
    return std::vector<Polyline>{};
  };
  if (error) *error = StrataError::None;
  if (terrain.size() < 2) return fail(StrataError::TooFewPoints);
  if (!Usable(terrain) || !Usable(bottom) || !std::all_of(strata.begin(), strata.end(), [](const Polyline& s) {
        return Usable(s);
      }))
    return fail(StrataError::BadCoordinate);
  // The region below the terrain.
  Polyline region = terrain;
  region.push_back({terrain.back().x, bottom});
  region.push_back({terrain.front().x, bottom});

  std::vector<Seg> segs;
  for (size_t i = 0; i < region.size(); ++i) segs.push_back({region[i], region[(i + 1) % region.size()], true});
  for (const Polyline& s : strata)
    for (size_t i = 0; i + 1 < s.size(); ++i) segs.push_back({s[i], s[i + 1], false});
  std::erase_if(segs, [](const Seg& s) { return s.a.x == s.b.x && s.a.y == s.b.y; });

  // Bucket the segments by x so each is cut only against its neighbours.
  double minX = 1e300, maxX = -1e300;
  for (const Seg& s : segs) {
    minX = std::min({minX, s.a.x, s.b.x});
    maxX = std::max({maxX, s.a.x, s.b.x});
  }
  const int buckets = std::clamp(static_cast<int>(segs.size() / 8), 1, 4096);
  const double width = std::max(maxX - minX, 1e-9) / buckets;
  auto bucketOf = [&](double x) {
    const double b = (x - minX) / width;
    if (!(b > 0)) return 0;  // NaN too: its cast to int is undefined
    return static_cast<int>(std::min(b, static_cast<double>(buckets - 1)));
  };
  std::vector<std::vector<int>> bucket(buckets);
  for (size_t i = 0; i < segs.size(); ++i) {
    const int b0 = bucketOf(std::min(segs[i].a.x, segs[i].b.x) - kSnap);
    const int b1 = bucketOf(std::max(segs[i].a.x, segs[i].b.x) + kSnap);
    for (int b = b0; b <= b1; ++b) bucket[b].push_back(static_cast<int>(i));
  }

  Graph g;
  std::vector<double> ts;
  std::vector<int> seen(segs.size(), -1);
  std::vector<std::pair<int, int>> edges;
  std::vector<bool> edgeBoundary;
  // Each crossing is found from both of its segments.
  size_t found = 0;
  for (size_t i = 0; i < segs.size(); ++i) {
    const Seg& s = segs[i];
    ts.assign({0.0, 1.0});
    const int b0 = bucketOf(std::min(s.a.x, s.b.x) - kSnap), b1 = bucketOf(std::max(s.a.x, s.b.x) + kSnap);
    for (int b = b0; b <= b1; ++b)
      for (int j : bucket[b]) {
        if (j == static_cast<int>(i) || seen[j] == static_cast<int>(i)) continue;
        seen[j] = static_cast<int>(i);
        Crossings(s, segs[j], ts);
      }
    found += ts.size() - 2;
    if (found > 2 * kMaxCrossings) return fail(StrataError::TooManyCrossings);
    std::sort(ts.begin(), ts.end());
    int prev = -1;
    for (double t : ts) {
      const int k = g.Vertex({s.a.x + t * (s.b.x - s.a.x), s.a.y + t * (s.b.y - s.a.y)});
      if (prev >= 0 && prev != k) {
        edges.emplace_back(prev, k);
        edgeBoundary.push_back(s.boundary);
      }
      prev = k;
    }
  }
  for (size_t e = 0; e < edges.size(); ++e) {
    auto [a, b] = edges[e];
    if (!edgeBoundary[e]) {
      const Pt m{(g.v[a].x + g.v[b].x) / 2, (g.v[a].y + g.v[b].y) / 2};
      if (!InsideEvenOdd(region, m)) continue;
    }
    g.Edge(a, b);
  }
  // Dangling ends bound no face.
  std::vector<int> stack;
  for (size_t k = 0; k < g.v.size(); ++k)
    if (g.adj[k].size() == 1) stack.push_back(static_cast<int>(k));
  while (!stack.empty()) {
    const int k = stack.back();
    stack.pop_back();
    if (g.adj[k].size() != 1) continue;
    const int o = g.adj[k][0];
    g.Remove(k, o);
    if (g.adj[o].size() == 1) stack.push_back(o);
  }
  // Faces: outgoing edges sorted counter-clockwise; the face on the left of
  // u->v goes on with the edge just clockwise of v->u.
  const size_t nv = g.v.size();
  for (size_t k = 0; k < nv; ++k) {
    const Pt o = g.v[k];
    std::sort(g.adj[k].begin(), g.adj[k].end(), [&](int a, int b) {
      return std::atan2(g.v[a].y - o.y, g.v[a].x - o.x) < std::atan2(g.v[b].y - o.y, g.v[b].x - o.x);
    });
  }
  std::map<std::pair<int, int>, bool> used;
  std::vector<Polyline> faces;
  for (size_t u0 = 0; u0 < nv; ++u0)
    for (int v0 : g.adj[u0]) {
      if (used[{static_cast<int>(u0), v0}]) continue;
      Polyline face;
      int u = static_cast<int>(u0), v = v0;
      size_t guard = 0;
      while (!used[{u, v}] && guard++ < 4 * nv + 8) {
        used[{u, v}] = true;
        face.push_back(g.v[u]);
        const auto& l = g.adj[v];
        const auto it = std::find(l.begin(), l.end(), u);
        const size_t idx = static_cast<size_t>(it - l.begin());
        const int w = l[(idx + l.size() - 1) % l.size()];
        u = v;
        v = w;
      }
      if (face.size() >= 3 && Area(face) > 1e-9) faces.push_back(std::move(face));
    }
  std::vector<std::pair<Pt, Polyline>> keyed;
  for (Polyline& f : faces) {
    Pt in;
    if (!InnerPoint(f, &in) || !InsideEvenOdd(region, in)) continue;
    keyed.emplace_back(in, std::move(f));
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.first.y != b.first.y) return a.first.y > b.first.y;
    return a.first.x < b.first.x;
  });
  std::vector<Polyline> out;
  for (auto& k : keyed) out.push_back(std::move(k.second));
  if (out.empty() && error) *error = StrataError::NoFace;
  return out;
}

PreparedPolygon::PreparedPolygon(Polyline pts) : pts_(std::move(pts)) {
  if (pts_.empty()) return;
  edges_.reserve(pts_.size());
  for (size_t i = 0, j = pts_.size() - 1; i < pts_.size(); j = i++) edges_.push_back(MakeEdge(pts_[j], pts_[i]));
  runs_.reserve((edges_.size() + kRunEdges - 1) / kRunEdges);
  for (size_t k = 0; k < edges_.size(); k += kRunEdges) {
    const Edge& f = edges_[k];
    Run r{k, std::min(k + kRunEdges, edges_.size()), f.lo, f.hi, f.len, std::min(f.a.y, f.b.y), std::max(f.a.y, f.b.y)};
    for (size_t i = k + 1; i < r.end; ++i) {
      const Edge& e = edges_[i];
      r.lo = {std::min(r.lo.x, e.lo.x), std::min(r.lo.y, e.lo.y)};
      r.hi = {std::max(r.hi.x, e.hi.x), std::max(r.hi.y, e.hi.y)};
      r.maxLen = std::max(r.maxLen, e.len);
      r.yLo = std::min({r.yLo, e.a.y, e.b.y});
      r.yHi = std::max({r.yHi, e.a.y, e.b.y});
    }
    runs_.push_back(r);
  }
  Pt lo = pts_[0], hi = pts_[0];
  for (Pt p : pts_) {
    usable_ = usable_ && brenik::Usable(p.x) && brenik::Usable(p.y);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // The box of the edges' tolerance boxes, so no edge holds a point outside
  // it. Across x it is widened further by far more than the rounding of the
  // even-odd crossing abscissa: to its left every straddling edge counts,
  // an even number around a closed polygon, to its right none; above and
  // below it no edge straddles.
  const double m = 1e-12 * (std::abs(lo.x) + std::abs(hi.x));
  lo_ = {lo.x - 1e-9 - m, lo.y - 1e-9};
  hi_ = {hi.x + 1e-9 + m, hi.y + 1e-9};
  if (!usable_ || pts_.size() < 3) return;  // Contains answers no without the bands
  const double h = hi_.y - lo_.y;
  bandScale_ = h > 0 ? kBands / h : 0;
  std::array<uint32_t, kBands + 1> count{};
  for (const Edge& e : edges_)
    for (int k = BandOf(e.lo.y), last = BandOf(e.hi.y); k <= last; ++k) ++count[static_cast<size_t>(k) + 1];
  bandStart_.assign(kBands + 1, 0);
  for (int k = 0; k < kBands; ++k) bandStart_[static_cast<size_t>(k) + 1] = bandStart_[static_cast<size_t>(k)] + count[static_cast<size_t>(k) + 1];
  bandEdges_.resize(bandStart_.back());
  std::vector<uint32_t> at(bandStart_.begin(), bandStart_.end() - 1);
  for (size_t i = 0; i < edges_.size(); ++i)
    for (int k = BandOf(edges_[i].lo.y), last = BandOf(edges_[i].hi.y); k <= last; ++k)
      bandEdges_[at[static_cast<size_t>(k)]++] = static_cast<uint32_t>(i);
}

bool PreparedPolygon::Contains(Pt p) const {
  if (pts_.size() < 3 || !usable_ || !brenik::Usable(p.x) || !brenik::Usable(p.y)) return false;
  if (p.x < lo_.x || p.x > hi_.x || p.y < lo_.y || p.y > hi_.y) return false;
  // Only an edge whose tolerance box spans p.y can hold p or straddle it
  // (e.lo.y <= both ends' heights <= e.hi.y), and such an edge is listed in
  // every band from BandOf(e.lo.y) to BandOf(e.hi.y), so in p's. One pass
  // gives both answers: an edge holding p answers yes whatever the parity,
  // and otherwise the parity over every edge (in any order) is the answer.
  const std::span<const uint32_t> band = Band(BandOf(p.y));
  bool in = false;
  for (const uint32_t k : band) {
    const Edge& e = edges_[k];
    if (p.x >= e.lo.x && p.x <= e.hi.x && p.y >= e.lo.y && p.y <= e.hi.y && std::abs(Cross(e.a, e.b, p)) <= e.onTol)
      return true;
    // Even-odd as InsideEvenOdd (edge k joins point k to the one before it).
    const Pt a = e.b, b = e.a;
    if ((a.y > p.y) != (b.y > p.y)) {
      const double x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
      if (p.x < x) in = !in;
    }
  }
  return in;
}

bool PolyRgn(const Polyline& poly, Pt p) { return PreparedPolygon(poly).Contains(p); }

bool InnerPoint(const Polyline& poly, Pt* out) {
  if (poly.size() < 3 || !Usable(poly)) return false;  // a NaN would break the sort below
  double y0 = poly[0].y, y1 = poly[0].y;
  for (Pt p : poly) y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  double bestW = -1;
  Pt best{};
  // Cuts over the middle of the height, so a label keeps clear of the
  // polygon's top and bottom edges.
  constexpr int kLines = 13;
  std::vector<double> xs;
  for (int k = 0; k < kLines; ++k) {
    const double y = y0 + (y1 - y0) * (0.2 + 0.6 * k / (kLines - 1));
    xs.clear();
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
      const Pt a = poly[i], b = poly[j];
      if ((a.y > y) != (b.y > y)) xs.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      if (xs[i + 1] - xs[i] > bestW) {
        bestW = xs[i + 1] - xs[i];
        best = {(xs[i] + xs[i + 1]) / 2, y};
      }
  }
  if (bestW < 0) return false;
  *out = best;
  return true;
}

namespace {

// What every crossing query checks first; ts then holds the segment's ends.
// A NaN parameter would break the sort at the end; huge values lose the
// tolerances.
template <class Out>
bool BeginCrossing(std::span<const PreparedPolygon> polys, Pt a, Pt b, Out& out, std::vector<double>& ts) {
  out.clear();
  if (!Usable(a.x) || !Usable(a.y) || !Usable(b.x) || !Usable(b.y) ||
      !std::all_of(polys.begin(), polys.end(), [](const PreparedPolygon& p) { return p.Usable(); }))
    return false;
  ts.clear();
  ts.push_back(0.0);
  ts.push_back(1.0);
  return true;
}

// The edge tests of one query segment. A crossing the edge test accepts
// lies, even for nearly parallel lines (it takes them down to a sine of
// 1e-12, where the rounding of the parameters reaches about 1e-3 of the
// lengths involved), within 2e-7 + 3.2e-3 x (both lengths) of both
// segments: an edge whose box is farther from the segment's than this with
// a threefold margin adds no crossing.
struct SegmentTest {
  Query q;
  Pt lo, hi;
  double reach;
  SegmentTest(Pt a, Pt b)
      : q(Seg{a, b, false}),
        lo{std::min(a.x, b.x), std::min(a.y, b.y)},
        hi{std::max(a.x, b.x), std::max(a.y, b.y)},
        reach(1e-6 + 0.01 * q.len) {}
  bool Far(Pt elo, Pt ehi, double len) const {
    const double gap = reach + 0.01 * len;
    return elo.x - hi.x > gap || lo.x - ehi.x > gap || elo.y - hi.y > gap || lo.y - ehi.y > gap;
  }
  void Edge(const PreparedPolygon::Edge& e, std::vector<double>& ts) const {
    if (!Far(e.lo, e.hi, e.len)) Crossings(q, e, ts);
  }
};

// libstdc++'s std::sort of up to 16 values is an insertion sort that moves
// a value only past greater ones, as this one does, so the order is the
// same even of 0.0 and -0.0.
void SortFew(std::span<double> ts) {
  if (ts.size() > 16) {
    std::sort(ts.begin(), ts.end());
    return;
  }
  for (size_t k = 1; k < ts.size(); ++k) {
    const double v = ts[k];
    size_t j = k;
    for (; j > 0 && v < ts[j - 1]; --j) ts[j] = ts[j - 1];
    ts[j] = v;
  }
}

// Where a query's points go: clear() before the first value; room(n)
// once the values are known (each makes at most one point), then put(i, p)
// writes point i, the next one or the last again, and get(i) reads it.
struct PairsOut {
  std::vector<double>& pairs;  // only grows: its size is not the count
  double* at = nullptr;
  void clear() {}
  void room(size_t points) {
    if (pairs.size() < 2 * points) pairs.resize(2 * points);
    at = pairs.data();
  }
  void put(size_t i, Pt p) {
    at[2 * i] = p.x;
    at[2 * i + 1] = p.y;
  }
  Pt get(size_t i) const { return {at[2 * i], at[2 * i + 1]}; }
};

struct PointsOut {
  std::vector<Pt>& v;
  void clear() { v.clear(); }
  void room(size_t) {}
  void put(size_t i, Pt p) {
    if (i == v.size())
      v.push_back(p);
    else
      v[i] = p;
  }
  Pt get(size_t i) const { return v[i]; }
};

// A value equal to the one before it (shared edges give many) makes a
// point equal to the one before, which the tolerance drops either way.
// Sorted: ts ascends with no value equal to the one before it, so neither
// the sort nor that check has anything to do. The count of points.
template <bool Sorted = false, class Out>
size_t EndCrossing(Pt a, Pt b, Out& out, std::span<double> ts) {
  if constexpr (!Sorted) SortFew(ts);
  out.room(ts.size());
  [[maybe_unused]] double prev = std::nan("");
  size_t n = 0;
  for (const double t : ts) {
    if constexpr (!Sorted) {
      if (t == prev) continue;
      prev = t;
    }
    const Pt q{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    if (n > 0) {
      const Pt last = out.get(n - 1);
      if (Closer(q.x - last.x, q.y - last.y, 0.00001)) continue;
    }
    out.put(n++, q);
  }
  // hypot > 0 exactly when either difference is not zero.
  if (n >= 2) {
    const Pt last = out.get(n - 1);
    if (last.x != b.x || last.y != b.y) out.put(n - 1, b);
  }
  return n;
}

// The count of points, -1 where the query refuses the segment.
template <class Out>
long FullCross(std::span<const PreparedPolygon> polys, Pt a, Pt b, Out& out, std::vector<double>& ts) {
  if (!BeginCrossing(polys, a, b, out, ts)) return -1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  if (dx * dx + dy * dy != 0) {
    const SegmentTest st(a, b);
    // A run's box holds its edges' boxes and its gap is the widest of
    // theirs; rounding is monotonic, so a run this test skips holds no edge
    // the edge test would take.
    for (const PreparedPolygon& p : polys) {
      const std::span<const PreparedPolygon::Edge> edges = p.Edges();
      for (const PreparedPolygon::Run& r : p.Runs()) {
        if (st.Far(r.lo, r.hi, r.maxLen)) continue;
        for (size_t k = r.begin; k < r.end; ++k) st.Edge(edges[k], ts);
      }
    }
  }
  return static_cast<long>(EndCrossing(a, b, out, ts));
}

}  // namespace

bool CrossPoints(std::span<const PreparedPolygon> polys, Pt a, Pt b, std::vector<Pt>& out, std::vector<double>& ts) {
  PointsOut o{out};
  return FullCross(polys, a, b, o, ts) >= 0;
}

// Why an edge left out adds no crossing to a segment the ray serves. Let
// R bound the distance of every polygon point from the start a, and m the
// margin 1e-4 + 2e-3 R. Serves keeps the segment's line within 0.2 m of
// this one over the distance R, and on the ray's side of a, so projections
// of polygon points onto the two differ by under 0.29 m.
// Sideways: both ends P, Q of a left-out edge lie on one side of the
// segment's line, each at least d = 0.75 m from it. The edge test then
// takes nothing:
//  - parallel branch: it needs P within 1e-7 of the line (the cross
//    product's rounding is below 1e-15 R of the segment's length);
//  - otherwise the edge parameter is v = dP / (dP - dQ) of the signed
//    distances, outside [0, 1] by at least d / |dP - dQ| >= d / |PQ|. This
//    branch has |den| > 1e-12 x both lengths, so the computed den is within
//    a relative 7e-4 of the exact one and the numerator within 1e-12; the
//    computed v moves by at most 7e-4 |dP| / |dP - dQ| <= 7e-4 R / |dP - dQ|,
//    less than d - 1e-7 (d >= 7.5e-5 + 1.5e-3 R), so it stays beyond the
//    tolerance 1e-7 / |PQ|.
// Along: the same rounding moves the segment parameter u by at most
// 7e-4 |u| + 3.7e-4 R / L (L the segment's length), and an accepted v puts
// the lines' exact meeting point within 2e-7 + 1e-3 |PQ| + 4e-4 R of the
// edge. So an edge whose ends both project beyond 1.01 L + m + 0.01 |PQ|
// (Reach) gives a computed u L above L + 6e-4 R + 6e-5, past the tolerance
// 1 + 1e-7 / L; one whose ends both project before -(m + 0.01 |PQ|) gives
// u L below -6e-5, short of -1e-7 / L; and the parallel branch takes an end
// only at 0 < u < 1.
// Every edge not left out meets the same edge test as in the full query
// (whose box test passes over only edges that add nothing), so ts holds the
// same values; only their order differs, which the sort undoes (see the
// query below).
// R may be any bound of those distances: with the box of the points, the
// farthest corner's (each difference is rounded monotonically, so the
// corner's sum is at least every point's).
LineEdges::LineEdges(std::span<const PreparedPolygon> polys, Pt a, Pt b, const Box& box,
                     std::vector<Candidate>& kept)
    : a_(a) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  ux_ = dx / len;
  uy_ = dy / len;
  double r = 0;
  if (box.known) {
    r = std::max(std::abs(box.lo.x - a.x), std::abs(box.hi.x - a.x)) +
        std::max(std::abs(box.lo.y - a.y), std::abs(box.hi.y - a.y));
  } else {
    for (const PreparedPolygon& p : polys)
      for (const Pt q : p.Points()) r = std::max(r, std::abs(q.x - a.x) + std::abs(q.y - a.y));
  }
  reach_ = r;
  margin_ = 1e-4 + 2e-3 * r;
  size_t edgeCount = 0;
  for (const PreparedPolygon& p : polys) edgeCount += p.Edges().size();
  // Room for every edge, written in place (the scratch only grows).
  if (kept.size() < edgeCount) kept.resize(edgeCount);
  size_t n = 0;
  // How far to the side of the ray a point lies; edge k runs from the
  // point before k to point k, so each point's value serves two edges.
  const auto side = [&](Pt q) { return ux_ * (q.y - a.y) - uy_ * (q.x - a.x); };
  // Each step of side rounds monotonically in each coordinate, so over a
  // run's box (which holds its edges' ends) its least and greatest values
  // are at two corners: a run wholly to one side beyond the margin has
  // every edge apart, as the edge test below would find them one by one.
  const bool upX = ux_ >= 0, upY = uy_ >= 0;
  for (size_t i = 0; i < polys.size(); ++i) {
    const std::span<const PreparedPolygon::Edge> edges = polys[i].Edges();
    for (const PreparedPolygon::Run& run : polys[i].Runs()) {
      const double least = side({upY ? run.hi.x : run.lo.x, upX ? run.lo.y : run.hi.y});
      const double most = side({upY ? run.lo.x : run.hi.x, upX ? run.hi.y : run.lo.y});
      if (least > margin_ || most < -margin_) continue;
      double sa = side(edges[run.begin].a);
      for (size_t k = run.begin; k < run.end; ++k) {
        const PreparedPolygon::Edge& e = edges[k];
        const double sb = side(e.b);
        const bool apart = (sa > margin_ && sb > margin_) || (sa < -margin_ && sb < -margin_);
        sa = sb;  // edge k's end is edge k + 1's start
        if (apart) continue;
        const double pa = ux_ * (e.a.x - a.x) + uy_ * (e.a.y - a.y);
        const double pb = ux_ * (e.b.x - a.x) + uy_ * (e.b.y - a.y);
        if (std::max(pa, pb) + 0.01 * e.len < -margin_) continue;
        kept[n++] = {std::min(pa, pb) - 0.01 * e.len, {static_cast<uint32_t>(i), static_cast<uint32_t>(k)}};
      }
    }
  }
  // A line keeps a few dozen edges in strata such as the samples': they
  // are sorted in place (each moved only past greater ones, so the order is
  // the stable sort's), without the buffer the general sort takes.
  if (n <= 64) {
    for (size_t k = 1; k < n; ++k) {
      const Candidate v = kept[k];
      size_t j = k;
      for (; j > 0 && v.begin < kept[j - 1].begin; --j) kept[j] = kept[j - 1];
      kept[j] = v;
    }
  } else {
    std::stable_sort(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(n),
                     [](const Candidate& x, const Candidate& y) { return x.begin < y.begin; });
  }
  near_.reset(new Near[n]);
  nearCount_ = n;
  Near* to = near_.get();
  for (size_t i = 0; i < n; ++i) {
    const Candidate& k = kept[i];
    const PreparedPolygon::Edge& e = polys[k.ref.poly].Edges()[k.ref.edge];
    const double ax = e.a.x - a.x, ay = e.a.y - a.y;
    to[i] = {e.ex, e.ey, e.len, -e.tolV, 1 + e.tolV, ax, ay, ax * e.ey - ay * e.ex, k.begin, k.ref};
  }
}

namespace {

uint64_t StartKey(Pt a) {
  return std::bit_cast<uint64_t>(a.x) * 0x9E3779B97F4A7C15ull ^ std::bit_cast<uint64_t>(a.y);
}

// The start's bits and the direction in one of 4096 sectors (dy / (|dx| +
// |dy|) grows with the angle on either side of the vertical): segments of
// one start and direction mostly meet in one slot. A line near a sector's
// edge may be made twice; either serves.
uint64_t LineKey(Pt a, double dx, double dy) {
  const double f = dy / (std::abs(dx) + std::abs(dy));  // -1 .. 1
  const uint64_t sector = static_cast<uint64_t>((f + 1) * 1023.5) + (dx < 0 ? 2048 : 0);
  uint64_t h = StartKey(a) * 0x9E3779B97F4A7C15ull + sector;
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  return h;
}

}  // namespace

void LineEdgeCache::Place(size_t i) {
  const size_t mask = slots_.size() - 1;
  size_t at = keys_[i] & mask;
  while (slots_[at] != 0) at = (at + 1) & mask;
  slots_[at] = static_cast<uint32_t>(i + 1);
}

const LineEdges* LineEdgeCache::For(std::span<const PreparedPolygon> polys, Pt a, Pt b) {
  if (!Usable(a.x) || !Usable(a.y) || !Usable(b.x) || !Usable(b.y) || (a.x == b.x && a.y == b.y)) return nullptr;
  return Line(polys, a, b);
}

// The look-up of Line, inline in the crossing query: a call there would
// have the query keep its values in memory across it.
struct LineLookup {
  [[gnu::always_inline]] static const LineEdges* Line(LineEdgeCache& c, std::span<const PreparedPolygon> polys, Pt a,
                                                      Pt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const uint64_t key = LineKey(a, dx, dy);
    if (!c.slots_.empty()) {
      const size_t mask = c.slots_.size() - 1;
      for (size_t at = key & mask; c.slots_[at] != 0; at = (at + 1) & mask) {
        const size_t i = c.slots_[at] - 1;
        if (c.keys_[i] == key && c.lines_[i].Serves(a, b)) return &c.lines_[i];
      }
    }
    return c.Add(polys, a, b, key);
  }
};

const LineEdges* LineEdgeCache::Line(std::span<const PreparedPolygon> polys, Pt a, Pt b) {
  return LineLookup::Line(*this, polys, a, b);
}

const LineEdges* LineEdgeCache::Add(std::span<const PreparedPolygon> polys, Pt a, Pt b, uint64_t key) {
  if (lines_.size() >= kMaxLines) Clear();
  if (box_.data != polys.data() || box_.size != polys.size()) {
    box_ = {polys.data(), polys.size(), {}};
    bool usable = true;
    for (const PreparedPolygon& p : polys) {
      usable = usable && p.Usable();
      for (const Pt q : p.Points()) {
        if (!box_.box.known) box_.box = {true, q, q};
        box_.box.lo = {std::min(box_.box.lo.x, q.x), std::min(box_.box.lo.y, q.y)};
        box_.box.hi = {std::max(box_.box.hi.x, q.x), std::max(box_.box.hi.y, q.y)};
      }
    }
    box_.box.known = box_.box.known && usable;
  }
  // Lines are many on a layout's faces: their table grows seldom.
  if (lines_.empty()) lines_.reserve(256);
  lines_.emplace_back(polys, a, b, box_.box, scratch_);
  keys_.push_back(key);
  if (2 * lines_.size() > slots_.size()) {
    slots_.assign(std::max<size_t>(64, 2 * slots_.size()), 0);
    for (size_t i = 0; i < lines_.size(); ++i) Place(i);
  } else {
    Place(lines_.size() - 1);
  }
  return &lines_.back();
}

// Looked at once per set of polygons.
bool LineEdgeCache::CheckPolygons(std::span<const PreparedPolygon> polys) {
  checked_.data = polys.data();
  checked_.size = polys.size();
  checked_.usable = std::all_of(polys.begin(), polys.end(), [](const PreparedPolygon& p) { return p.Usable(); });
  return checked_.usable;
}

// The edges are taken in the ray's order, not the full query's, and the
// segment's end parameter 1.0 goes in last, so ts holds the same values in
// another order. Sorted, equal values are alike to the bit but for 0.0 and
// -0.0, and only the first value of zero makes a point (later ones lie
// within the tolerance of it). Up to 16 values the sort is stable and the
// 0.0 put first stays first, as in the full query; above 16 it is not, so
// a -0.0 among them sends the query the full way.
namespace {

template <class Out>
long KeptCross(std::span<const PreparedPolygon> polys, LineEdgeCache& cache, Pt a, Pt b, Out& out,
               std::vector<double>& ts) {
  out.clear();
  if (!Usable(a.x) || !Usable(a.y) || !Usable(b.x) || !Usable(b.y) || !cache.PolygonsUsable(polys)) return -1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  if (dx * dx + dy * dy != 0) {
    // a and b are usable and apart: the checks of For are made.
    const LineEdges* line = LineLookup::Line(cache, polys, a, b);
    if (!line) return FullCross(polys, a, b, out, ts);
    // The box test of the full query only leaves out edges that add
    // nothing; the few edges of a ray go to the edge test directly, each
    // adding at most two values.
    const Query q(Seg{a, b, false});
    const std::span<const LineEdges::Near> near = line->Edges();
    const double reach = line->Reach(q.len);
    std::array<double, 2 * 31 + 2> room;
    double* const first = 2 * near.size() + 2 <= room.size() ? room.data() : (ts.resize(2 * near.size() + 2), ts.data());
    first[0] = 0.0;
    SortedPut put{first, first + 1};
    for (size_t i = 0; i < near.size() && near[i].begin <= reach; ++i) Crossings(q, near[i], polys, put);
    put.push_back(1.0);
    if (put.negativeZero && put.Count() > 16) return FullCross(polys, a, b, out, ts);
    return static_cast<long>(EndCrossing<true>(a, b, out, std::span<double>(first, put.at)));
  }
  ts.assign({0.0, 1.0});
  return static_cast<long>(EndCrossing(a, b, out, ts));
}

}  // namespace

bool CrossPoints(std::span<const PreparedPolygon> polys, LineEdgeCache& cache, Pt a, Pt b, std::vector<Pt>& out,
                 std::vector<double>& ts) {
  PointsOut o{out};
  return KeptCross(polys, cache, a, b, o, ts) >= 0;
}

// The same points as the query above, the values made by the same steps;
// only where they are written differs.
long CrossPointPairs(std::span<const PreparedPolygon> polys, LineEdgeCache& cache, Pt a, Pt b,
                     std::vector<double>& pairs, std::vector<double>& ts) {
  PairsOut o{pairs};
  return KeptCross(polys, cache, a, b, o, ts);
}

int FindPolygon(std::span<const PreparedPolygon> polys, Pt p) {
  for (size_t i = polys.size(); i-- > 0;)
    if (polys[i].MayHold(p) && polys[i].Contains(p)) return static_cast<int>(i);
  return -1;
}

// Why a cell that no edge comes near answers alike for all its points. Let
// C be the points a lookup puts in the cell (its rectangle, widened by the
// lookup's rounding, below 1e-7), and every edge farther than g = 1e-4
// from C (the marking keeps 2e-4 clear, less its own rounding). Then for
// each polygon and p in C:
//  - no edge holds p: an edge holds only points within 4e-5 of it (its
//    box widened by 1e-9 and a cross product within 1e-9 max(len, 1));
//  - an edge straddling p.y has its point at that height outside C's
//    column by more than g, always on the same side (else the edge would
//    cross the column within C's rows), and the computed abscissa is
//    within 2e-8 of it: edges to the left never count, those to the right
//    count whenever they straddle. Their parity is the exclusive or of
//    (v.y > p.y) over the vertices v that end exactly one right edge; the
//    other edge of such a vertex is a left one or lies wholly above or
//    below C, and either way v.y is outside C's rows (a vertex within
//    them would lie on a left and a right part at once), so the parity
//    does not change over C;
//  - outside the polygon's box the answer is no, and a point of C there
//    has parity zero (every straddling edge on one side), so that is the
//    parity over all of C.
// So every polygon answers alike over C, and so does the last that holds.
void PolygonGrid::Make(std::span<const PreparedPolygon> polys) {
  made_ = {polys.data(), polys.size(), true};
  cells_.clear();
  ++stamp_;
  if (polys.empty() || polys.size() > 65535 - kFound) return;
  Pt lo{1e300, 1e300}, hi{-1e300, -1e300};
  for (const PreparedPolygon& poly : polys) {
    if (!poly.Usable()) return;
    for (const Pt q : poly.Points()) {
      lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
      hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
  }
  if (lo.x > hi.x) return;
  const double m = 2e-4;
  lo = {lo.x - 2 * m, lo.y - 2 * m};
  hi = {hi.x + 2 * m, hi.y + 2 * m};
  const double w = hi.x - lo.x, h = hi.y - lo.y;
  const double side = std::sqrt(w * h / static_cast<double>(kMaxCells));
  nx_ = std::clamp<size_t>(static_cast<size_t>(w / side) + 1, 1, 4096);
  ny_ = std::clamp<size_t>(kMaxCells / nx_, 1, 4096);
  x0_ = lo.x;
  y0_ = lo.y;
  sx_ = static_cast<double>(nx_) / w;
  sy_ = static_cast<double>(ny_) / h;
  nxD_ = static_cast<double>(nx_);
  nyD_ = static_cast<double>(ny_);
  cells_.resize(nx_ * ny_);  // kUnknown, cleared above
  auto index = [](double f, size_t n) {
    if (!(f > 0)) return size_t{0};
    return f >= static_cast<double>(n - 1) ? n - 1 : static_cast<size_t>(static_cast<int32_t>(f));
  };
  const double cw = w / static_cast<double>(nx_);
  // Every cell within m of segment a-b, column by column (the rounding
  // here is far below m).
  auto mark = [&](Pt a, Pt b) {
    const size_t c0 = index((std::min(a.x, b.x) - m - x0_) * sx_, nx_);
    const size_t c1 = index((std::max(a.x, b.x) + m - x0_) * sx_, nx_);
    const double inv = a.x != b.x ? 1 / (b.x - a.x) : 0;
    for (size_t c = c0; c <= c1; ++c) {
      double ylo = std::min(a.y, b.y), yhi = std::max(a.y, b.y);
      if (inv != 0 && c0 != c1) {
        const double xl = x0_ + static_cast<double>(c) * cw - m, xr = xl + cw + 2 * m;
        const double tl = std::clamp((xl - a.x) * inv, 0.0, 1.0), tr = std::clamp((xr - a.x) * inv, 0.0, 1.0);
        const double yl = a.y + tl * (b.y - a.y), yr = a.y + tr * (b.y - a.y);
        ylo = std::min(yl, yr);
        yhi = std::max(yl, yr);
      }
      const size_t r0 = index((ylo - m - y0_) * sy_, ny_), r1 = index((yhi + m - y0_) * sy_, ny_);
      for (size_t r = r0; r <= r1; ++r) cells_[r * nx_ + c] = kNear;
    }
  };
  for (const PreparedPolygon& poly : polys) {
    const Polyline& pts = poly.Points();
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) mark(pts[j], pts[i]);
  }
}

int PolygonGrid::FindAll(std::span<const PreparedPolygon> polys, Pt p) {
  if (!made_.done || made_.data != polys.data() || made_.size != polys.size()) Make(polys);
  if (cells_.empty()) return FindPolygon(polys, p);
  const double fx = (p.x - x0_) * sx_, fy = (p.y - y0_) * sy_;
  if (!(fx >= 0 && fx < nxD_ && fy >= 0 && fy < nyD_)) return FindPolygon(polys, p);
  uint16_t& cell = cells_[CellAt(fx, fy)];
  if (cell == kNear) return FindPolygon(polys, p);
  if (cell == kUnknown) cell = static_cast<uint16_t>(FindPolygon(polys, p) + kFound);
  return static_cast<int>(cell) - kFound;
}

bool PolygonGrid::Cells(std::span<const PreparedPolygon> polys, View& v) {
  if (!made_.done || made_.data != polys.data() || made_.size != polys.size()) Make(polys);
  if (cells_.empty()) return false;
  v = {cells_.data(), x0_, y0_, sx_, sy_, nxD_, nyD_, nx_, &stamp_, stamp_};
  return true;
}

size_t PolygonGrid::NearCells() const { return static_cast<size_t>(std::count(cells_.begin(), cells_.end(), kNear)); }

std::vector<Pt> CrossPoints(const std::vector<Polyline>& polys, Pt a, Pt b) {
  std::vector<PreparedPolygon> prepared;
  prepared.reserve(polys.size());
  for (const Polyline& p : polys) prepared.emplace_back(p);
  std::vector<Pt> out;
  std::vector<double> ts;
  CrossPoints(prepared, a, b, out, ts);
  return out;
}

}  // namespace brenik
