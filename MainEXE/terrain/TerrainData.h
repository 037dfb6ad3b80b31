// Terrain data of the cross-section: coordinate lines, point shape codes,
// strata, boundary lines, the single-arc slip surface, the soil polygons of
// the last strata recognition and the display range. One set per process.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "MainEXE/project/DataClasses.h"
#include "common/geometry/GeoTypes.h"  // typZahyou: X horizontal, Y elevation (m)

// The ranges the windows give the cross-section's numbers; a reader takes
// nothing outside them.
// Imported coordinates and the ends of the display range ("表示範囲の設定").
inline constexpr geo::Range kCoordinateRange{-9999.999, 9999.999};
// The grid and scale-number intervals of the display range.
inline constexpr geo::Range kIntervalRange{0, 9999.999};

struct typHyoujiHani {
  double Xmin = 0;
  double Xmax = 100;
  double Ymin = 0;
  double Ymax = 100;
  int16_t JikuFlag = 1;
  int16_t GridFlag = 1;
  double GridX = 10;
  double GridY = 10;
  double ScaleX = 20;
  double ScaleY = 20;
};

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typHyoujiHani> && ...) {
  f(r.Xmin...);
  f(r.Xmax...);
  f(r.Ymin...);
  f(r.Ymax...);
  f(r.JikuFlag...);
  f(r.GridFlag...);
  f(r.GridX...);
  f(r.GridY...);
  f(r.ScaleX...);
  f(r.ScaleY...);
}

inline constexpr int kLineSlots = 24;      // 0..23; 23 is never used
inline constexpr int kLinePoints = 501;    // 0..500
inline constexpr int kSavedLines = 23;     // the project file keeps lines 0..22
inline constexpr int kSavedPoints = 500;   // and points 0..499 of each
inline constexpr int kStrata = 21;         // 0..20
inline constexpr int kPolygons = 51;       // 0..50
inline constexpr int kPolygonPoints = 1001;
inline constexpr int kGroundLine = 0, kSlipLine = 1, kAnchorageLine = 2, kFirstStratumLine = 3;
inline constexpr int kBoundaryLineIndex = 30;  // a line index that means the boundary lines

// One coordinate of a soil polygon's vertices 0..kPolygonPoints-1, all 0
// until the first element is reached for writing, which allocates the
// table. Few projects build polygons, and the 102 tables of 8 KB would be
// most of the terrain set's memory, cleared wherever a set is made.
class PolygonCoords {
 public:
  PolygonCoords() = default;
  PolygonCoords(const PolygonCoords& o) : v_(o.v_ ? std::make_unique<Table>(*o.v_) : nullptr) {}
  PolygonCoords(PolygonCoords&&) noexcept = default;
  PolygonCoords& operator=(const PolygonCoords& o) {
    if (!o.v_) v_.reset();
    else if (v_) *v_ = *o.v_;
    else v_ = std::make_unique<Table>(*o.v_);
    return *this;
  }
  PolygonCoords& operator=(PolygonCoords&&) noexcept = default;
  ~PolygonCoords() = default;

  double operator[](size_t k) const { return v_ ? (*v_)[k] : 0.0; }
  double& operator[](size_t k) {
    if (!v_) v_ = std::make_unique<Table>();
    return (*v_)[k];
  }
  static constexpr size_t size() { return kPolygonPoints; }
  // By value, as the tables they stand for: one never written equals one of
  // zeros.
  friend bool operator==(const PolygonCoords& a, const PolygonCoords& b) {
    for (size_t k = 0; k < size(); ++k)
      if (a[k] != b[k]) return false;
    return true;
  }

 private:
  using Table = std::array<double, kPolygonPoints>;
  std::unique_ptr<Table> v_;
};

struct TisouPolygon {
  int16_t Points = 0;
  PolygonCoords X;
  PolygonCoords Y;
  std::string Text;
  double InnerX = 0;
  double InnerY = 0;
};

// The terrain as the project file carries it.
struct TerrainSaved {
  std::array<std::array<typZahyou, kLinePoints>, kLineSlots> TikeiZahyou{};
  std::array<int16_t, kLineSlots> TikeiZahyouCount{};
  std::array<int16_t, kLinePoints> SuberiPointType{};
  std::array<int16_t, kLinePoints> TeityakuPointType{};
  std::array<int16_t, kStrata> TisouDoshituNo{};
  std::array<std::string, kStrata> TisouName{};
  std::array<int32_t, kStrata> TisouColor{};
  std::array<double, 3> TanenkoZahyou{};  // centre X, centre Y, radius
  std::shared_ptr<CDataXYList> FutuukaList = std::make_shared<CDataXYList>();
  int16_t FutuukaFlag = 0;
  typHyoujiHani HyoujiHani{};
};

// With the strata polygons, which are worked out from the lines and never
// read from the file (an open leaves them, so its undo need not copy them).
struct TerrainData : TerrainSaved {
  int16_t TisouPolygonCount = 0;
  int16_t TisouCount = 0;
  std::array<TisouPolygon, kPolygons> TisouPolygons{};
};

struct XYLineBytes;

namespace terrain {

// The one set of the process (allocated once, at the first call from any
// thread; the tables are large).
TerrainData& State();
// Back to the state at program start (tests).
void DataInit();

// The coordinate block the project file keeps: lines 0..22 with points
// 0..499 each, whatever the counts say. Point 500 of a line cannot be kept;
// the counts (saved beside it) may still say 501.
CDataZahyouList BuildSavedLines(const TerrainData& t);
// Takes the lines of a read coordinate block back into the table: lines
// 0..22 with points 0..499 at most (what the block keeps), each coordinate
// rounded to 3 decimals; points the block does not hold, and any beyond
// those, are left as they are.
void TakeSavedLines(const CDataZahyouList& z, TerrainData& t);
// The same from the lines as the file holds them.
void TakeSavedLines(const std::vector<XYLineBytes>& lines, TerrainData& t);

// Text of a soil class code; any code outside 0..10 reads as "未設定".
std::string DoshitsuName(int code);
// The code of a soil-class name (exactly as DoshitsuName writes it); 0 for
// any other text, "未設定" included.
int16_t DoshitsuCode(const std::string& name);
// The display range widened to whole grid intervals, per axis: the lower
// end down to a multiple of the interval, the upper end to the next
// multiple above the value less 0.05; a range entered the other way round
// (or empty) keeps its order, the maximum field taken as the lower end.
void RoundHyoujiHani(typHyoujiHani& h);
// The name of a point's segment shape: "直線", "円E" .. "円D"; empty for
// any other code.
std::string KeijyouName(int code);

}  // namespace terrain
