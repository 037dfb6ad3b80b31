// Stratum polygons: the regions that the terrain, the stratum lines and the
// bottom elevation enclose, with the point and crossing queries on them.
//
// The build takes the region below the terrain down to the bottom (the
// terrain closed by verticals at its two ends), cuts it with every stratum
// line, and returns the faces of that arrangement. Parts of stratum lines
// outside the region and dangling ends are ignored. Polygons are ordered
// from the top down (by the height of their label point, then from the left),
// and each runs counter-clockwise.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace brenik {

struct Pt {
  double x = 0, y = 0;
};
using Polyline = std::vector<Pt>;

// Coordinates are metres of a cross-section. Beyond this the vertex snapping
// (cells of 1e-7 m) is no longer exact in a double, so such input, like a
// non-finite value, is refused rather than built.
inline constexpr double kMaxCoordinate = 1e7;
inline bool Usable(double v) { return std::isfinite(v) && std::abs(v) <= kMaxCoordinate; }
bool Usable(const Polyline& p);

enum class StrataError {
  None,
  TooFewPoints,   // terrain of fewer than two points
  BadCoordinate,  // a value not finite or beyond kMaxCoordinate
  NoFace,
  TooManyCrossings,  // more than kMaxCrossings crossings of the lines
};

// The lines of a cross-section cross each other a few times each; lines
// that cross more often than this give more faces than the strata tables
// could hold, and their arrangement would take minutes to build.
inline constexpr size_t kMaxCrossings = 20000;

// Empty when the terrain has fewer than two points, a coordinate is unusable,
// the lines cross more than kMaxCrossings times or no face was found; error
// (when given) says which.
std::vector<Polyline> BuildStrata(const Polyline& terrain, const std::vector<Polyline>& strata, double bottom,
                                  StrataError* error = nullptr);

// Inside or on the boundary; false for an unusable point.
bool PolyRgn(const Polyline& poly, Pt p);
// A point inside the polygon suited to its label (the middle of the widest
// horizontal cut over the middle three fifths of its height); false for polygons of fewer than three points
// or with an unusable point.
bool InnerPoint(const Polyline& poly, Pt* out);
// The segment a-b with every crossing of the polygons' boundaries inserted
// in order along it; points closer than 0.00001 to their neighbour dropped.
// Empty when an end or a polygon point is unusable.
std::vector<Pt> CrossPoints(const std::vector<Polyline>& polys, Pt a, Pt b);

// A polygon with what the point and crossing queries need of each edge
// (direction, length, tolerance box) worked out once, for a model that
// answers many queries on the same polygons. The answers are those of
// PolyRgn and CrossPoints to the bit.
class PreparedPolygon {
 public:
  struct Edge {
    Pt a, b;          // previous point, point
    double ex, ey;    // b - a
    double len;       // |b - a|
    double tolV;      // crossing tolerance along the edge
    double onTol;     // how far off the edge a point still lies on it
    Pt lo, hi;        // the edge's box widened by that tolerance
  };
  // A run of consecutive edges (four: the most the sample strata gain
  // from) with the box of their tolerance boxes, the
  // longest of them and the span of their end points' heights: a query far
  // from the box, or a height outside the span, skips every edge of the run.
  struct Run {
    size_t begin, end;  // edge indexes
    Pt lo, hi;
    double maxLen;
    double yLo, yHi;
  };
  static constexpr size_t kRunEdges = 4;
  // Horizontal bands over the polygon's height, each listing the edges
  // whose tolerance box reaches into it.
  static constexpr int kBands = 32;
  explicit PreparedPolygon(Polyline pts);
  const Polyline& Points() const { return pts_; }
  std::span<const Edge> Edges() const { return edges_; }
  std::span<const Run> Runs() const { return runs_; }
  // As PolyRgn.
  bool Contains(Pt p) const;
  // False where Contains is false for certain: outside the polygon's box.
  bool MayHold(Pt p) const { return p.x >= lo_.x && p.x <= hi_.x && p.y >= lo_.y && p.y <= hi_.y; }
  bool Usable() const { return usable_; }  // every coordinate usable (brenik::Usable)
  // The band of height y; never decreases as y grows.
  int BandOf(double y) const {
    // Each step rounds monotonically, so a higher y never gets a lower band.
    const double f = (y - lo_.y) * bandScale_;
    if (!(f > 0)) return 0;
    return f >= kBands - 1 ? kBands - 1 : static_cast<int>(f);
  }
  // The edges of band k (0 .. kBands - 1), in edge order.
  std::span<const uint32_t> Band(int k) const {
    if (bandStart_.empty()) return {};
    return {bandEdges_.data() + bandStart_[static_cast<size_t>(k)],
            bandEdges_.data() + bandStart_[static_cast<size_t>(k) + 1]};
  }

 private:
  Polyline pts_;
  std::vector<Edge> edges_;
  std::vector<Run> runs_;
  Pt lo_{}, hi_{};  // outside this box the polygon holds no point
  bool usable_ = true;
  double bandScale_ = 0;                          // bands per metre of height
  std::vector<uint32_t> bandStart_, bandEdges_;  // band k: bandEdges_[bandStart_[k] .. bandStart_[k + 1])
};

// As CrossPoints over the polygons' boundaries, into out; ts is scratch.
// False (out empty) when an end or a polygon point is unusable.
bool CrossPoints(std::span<const PreparedPolygon> polys, Pt a, Pt b, std::vector<Pt>& out, std::vector<double>& ts);

// The polygon edges near one ray from a start point: every edge that a
// segment from that start along the ray may cross, ordered by how far
// along the ray the edge begins. Segments of one start and direction but
// many lengths (an anchor head cast at one inclination, to the lengths of
// its cases) are then tested against the edges up to their length only.
class LineEdges {
 public:
  struct Ref {
    uint32_t poly, edge;
  };
  // A kept edge with what its test takes from the start alone: the edge's
  // direction and length, the bounds of its parameter (-tolerance and 1 +
  // tolerance), its first point less the start and the numerator of the
  // segment parameter, each worked out as the edge test works it out.
  struct Near {
    double ex, ey, len, loV, hiV;
    double ax, ay, numU;
    double begin;  // how far along the ray the edge begins (less a margin); ascending
    Ref ref;
  };
  // An edge kept while the line is made, before its order is known.
  struct Candidate {
    double begin;
    Ref ref;
  };
  // The box of every point of the polygons, when they are all usable: the
  // line bounds their distance from its start by its farthest corner.
  struct Box {
    bool known = false;
    Pt lo, hi;
  };
  // The ray from a through b; a and b usable and apart. scratch, left as
  // it ends, keeps its room for the next line.
  LineEdges(std::span<const PreparedPolygon> polys, Pt a, Pt b, const Box& box, std::vector<Candidate>& scratch);
  Pt Start() const { return a_; }
  // Whether every edge that segment a-b may cross is listed: a is the
  // start to the bit and b lies on the ray closely enough.
  bool Serves(Pt a, Pt b) const {
    if (std::bit_cast<uint64_t>(a.x) != std::bit_cast<uint64_t>(a_.x) ||
        std::bit_cast<uint64_t>(a.y) != std::bit_cast<uint64_t>(a_.y))
      return false;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // |b - a| is at least the larger difference, so off / that bounds the
    // sine of the angle between the lines.
    const double off = std::abs(ux_ * dy - uy_ * dx);
    const double along = std::max(std::abs(dx), std::abs(dy));
    return along > 0 && ux_ * dx + uy_ * dy > 0 && off * reach_ <= 0.2 * margin_ * along;
  }
  std::span<const Near> Edges() const { return {near_.get(), nearCount_}; }
  // A segment of length len the ray serves crosses no edge that begins
  // beyond this.
  double Reach(double len) const { return 1.01 * len + margin_; }

 private:
  Pt a_;
  double ux_, uy_;  // unit direction
  double reach_;    // how far from a any polygon point lies (at most)
  double margin_;   // edges with both ends beyond this on one side are left out
  std::unique_ptr<Near[]> near_;  // written once, each edge in place
  size_t nearCount_ = 0;
};

// The lines of the queries made on one set of polygons, by start point and
// direction; cleared when the polygons change. It holds at most kMaxLines
// lines and starts afresh beyond that.
class LineEdgeCache {
 public:
  static constexpr size_t kMaxLines = 4096;
  // A line that serves segment a-b, made when none does; null when a or b
  // is unusable or they coincide.
  const LineEdges* For(std::span<const PreparedPolygon> polys, Pt a, Pt b);
  // As For where a and b are known usable and apart.
  const LineEdges* Line(std::span<const PreparedPolygon> polys, Pt a, Pt b);
  friend struct LineLookup;  // Line inline, for the crossing queries
  void Clear() {
    lines_.clear();
    keys_.clear();
    slots_.clear();
    checked_ = {};
    box_ = {};
  }
  size_t Lines() const { return lines_.size(); }
  // Whether every polygon point is usable, looked at once per set.
  bool PolygonsUsable(std::span<const PreparedPolygon> polys) {
    return checked_.data == polys.data() && checked_.size == polys.size() ? checked_.usable : CheckPolygons(polys);
  }

 private:
  bool CheckPolygons(std::span<const PreparedPolygon> polys);
  void Place(size_t i);
  // A line made for segment a-b and kept under key (out of the look-up's way).
  [[gnu::noinline]] const LineEdges* Add(std::span<const PreparedPolygon> polys, Pt a, Pt b, uint64_t key);
  struct Checked {
    const PreparedPolygon* data = nullptr;
    size_t size = 0;
    bool usable = false;
  } checked_;
  // The box of the polygons' points, for the set it was made of.
  struct Boxed {
    const PreparedPolygon* data = nullptr;
    size_t size = 0;
    LineEdges::Box box;
  } box_;
  std::vector<LineEdges::Candidate> scratch_;  // the lines' candidate edges, one after another
  std::vector<LineEdges> lines_;
  std::vector<uint64_t> keys_;    // of each line
  std::vector<uint32_t> slots_;   // open addressing: 0 empty, else index + 1 into lines_
};

// The last polygon (highest index) that holds p as Contains answers, -1
// for none.
int FindPolygon(std::span<const PreparedPolygon> polys, Pt p);

// FindPolygon through a grid over the polygons: a cell that no polygon
// edge comes near keeps the answer its first query found, which holds for
// every point of the cell. Cleared when the polygons change; made at the
// first query after.
class PolygonGrid {
 public:
  static constexpr size_t kMaxCells = 16384;
  // A cell that kept its answer answers inline, by the steps FindAll takes
  // to it; every other query goes there.
  int Find(std::span<const PreparedPolygon> polys, Pt p) {
    if (made_.done && made_.data == polys.data() && made_.size == polys.size() && !cells_.empty()) {
      const double fx = (p.x - x0_) * sx_, fy = (p.y - y0_) * sy_;
      if (fx >= 0 && fx < nxD_ && fy >= 0 && fy < nyD_) {
        const uint16_t cell = cells_[CellAt(fx, fy)];
        if (cell >= kFound) return static_cast<int>(cell) - kFound;
      }
    }
    return FindAll(polys, p);
  }
  void Clear() {
    made_ = {};
    cells_.clear();
    ++stamp_;
  }
  // Cells near an edge (asked the full way every time), for the tests.
  size_t NearCells() const;
  size_t Cells() const { return cells_.size(); }
  // The cells for a caller that answers a point of a cell that kept its
  // answer as Find does (the same steps on the same values): made for polys
  // first. The cells stay where they are, and only cells without an answer
  // change, until stamp differs from stampAt. False without cells.
  struct View {
    const uint16_t* cells = nullptr;  // a value v >= kFound answers polygon v - kFound
    double x0 = 0, y0 = 0, sx = 0, sy = 0, nxD = 0, nyD = 0;
    size_t nx = 0;
    const uint64_t* stamp = nullptr;
    uint64_t stampAt = 0;
  };
  static constexpr uint16_t kFoundCell = 3;
  bool Cells(std::span<const PreparedPolygon> polys, View& v);

 private:
  void Make(std::span<const PreparedPolygon> polys);
  int FindAll(std::span<const PreparedPolygon> polys, Pt p);
  // The cell of (fx, fy), both within the grid.
  size_t CellAt(double fx, double fy) const {
    return static_cast<uint32_t>(static_cast<int32_t>(fy)) * nx_ + static_cast<uint32_t>(static_cast<int32_t>(fx));
  }
  // A cell: kUnknown, kNear, or the answer + kFound.
  static constexpr uint16_t kUnknown = 0, kNear = 1, kFound = kFoundCell;
  struct Made {
    const PreparedPolygon* data = nullptr;
    size_t size = 0;
    bool done = false;
  } made_;
  double x0_ = 0, y0_ = 0, sx_ = 0, sy_ = 0;  // cells per metre
  size_t nx_ = 0, ny_ = 0;
  double nxD_ = 0, nyD_ = 0;
  std::vector<uint16_t> cells_;  // row-major from (x0_, y0_); empty: no grid
  uint64_t stamp_ = 0;           // changes whenever the cells are made or cleared
};

// As CrossPoints over the polygons, with the edges of a line that serves a-b
// taken from cache: the same points to the bit.
bool CrossPoints(std::span<const PreparedPolygon> polys, LineEdgeCache& cache, Pt a, Pt b, std::vector<Pt>& out,
                 std::vector<double>& ts);
// The points of that query as x, y pairs from the start of pairs, which
// grows as needed and is otherwise left as it was (its size is not the
// count): the count of points, -1 where CrossPoints answers false.
long CrossPointPairs(std::span<const PreparedPolygon> polys, LineEdgeCache& cache, Pt a, Pt b,
                     std::vector<double>& pairs, std::vector<double>& ts);

}  // namespace brenik
