// Placement of the anchor rows of one layout combination on the slope faces:
// the designated ranges in order, as many rows per face as fit at the
// vertical spacing, the rest carried over to the next range; each row's
// anchor cast at the inclination to the slip surface and the anchorage
// ground (plus the insertion margin).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "MainEXE/autolayout/BitMemo.h"
#include "MainEXE/interchange/TvekIn.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "common/geometry/GeoTypes.h"

namespace autolayout {

inline constexpr int kRanges = 11;  // 0..10; the walk reads 0..9

using DrawPoint = TvekIn::typSlideDrawPoint;

// What the faces of the designated ranges give every placement on the same
// ground and ranges alike: end points, lengths, angles and directions, the
// polyline faces with their bottom exclusion cut away (PrepareFaces).
struct FaceGeometry;

struct PlacementInput {
  std::span<const typZahyou> ground;       // ground line: entry k-1 is point k
  std::span<const DrawPoint> slip;         // drawn slip surface
  std::span<const DrawPoint> anchorage;    // drawn anchorage ground
  int16_t slopeFlag = 0;                   // 1: anchors point toward -x
  int16_t anchorageDirFlag = 0;            // 1: the anchorage line is entered toward -x
  const std::array<typNoriHani, kNoriHaniSlots>* ranges = nullptr;
  bool angleLimitOn = false;
  double angleLimit = 0;                   // degrees
  int16_t marginDir = 0;                   // 0 perpendicular to the anchorage line, 1 along the anchor
  double margin = 0;                       // insertion margin, m
  double a = 0;                            // horizontal spacing, m
  int m = 0;                               // rows
  double alpha = 0;                        // inclination below the horizontal, degrees
  double b = 0;                            // vertical spacing along the face, m
  // ShiftedAnchorage of these inputs when the caller keeps it for many
  // placements; null: worked out for every anchor.
  const std::vector<typZahyou>* anchorageShifted = nullptr;
  // PrepareFaces of these inputs when the caller keeps it (the walk then
  // reads the ranges as the faces were made of them); null: worked out for
  // every placement.
  const FaceGeometry* faces = nullptr;
  // Nonzero: names the slip surface, the anchorage ground, the orientation
  // flags and the margin with its direction, which every input of this
  // stamp has the same (NewLinesStamp); the casts kept in a scratch for
  // the stamp are then taken without comparing the lines. 0: compared.
  uint64_t linesStamp = 0;
  // False: Placement::labels is left empty (the layout run reads no row
  // number points; they are for the drawings).
  bool withLabels = true;
};

// The row-number points by decreasing Y, equal ones kept in their order.
void LabelsByDecreasingY(std::vector<typZahyou>& labels);

// A stamp no other call hands out.
uint64_t NewLinesStamp();

struct AnchorRow {
  typZahyou head{};
  double faceAngle = 0;  // degrees, one decimal, of the face the head sits on
  int16_t rangeNo = 0;
  double freeLen = 0;    // head to anchorage point, m (three decimals)
  double slipAngle = 0;  // degrees
  // The cast the row was made of, numbered from 1 by the scratch that made
  // it (PlacementScratch::castsMade): rows of one number are of one cast.
  uint64_t cast = 0;
};

struct RangeMargin {
  double TopMargin = 0;
  double BottomMargin = 0;
  double FaceLength = 0;
};

// One item of the slope-face list handed back with every case.
struct NoriItem {
  int16_t range = 0;
  double Tate = 0;
  bool haitiSet = false;  // false for a start mode outside 0..4
  int16_t haitiType = 0;
  double AncHanare = 0;
  typZahyou TopPoint{};
  typZahyou BottomPoint{};
  int16_t lineType = 0;
  int16_t AncNum = -1;
  double JyogaiTop = 0;
  double JyogaiBottom = 0;
};

struct Placement {
  std::vector<AnchorRow> rows;        // anchored rows, placement order
  std::vector<typZahyou> labels;      // row-number points, by decreasing Y (PlacementInput::withLabels)
  std::vector<typZahyou> slipCross;   // every slip-surface crossing, in order
  double slipAngleSum = 0;
  double ancDirRad = 0;               // direction of the last anchor cast
  // Its cosine and sine, std::cos and std::sin of ancDirRad to the bit.
  typZahyou ancDir{1, 0};
  std::array<int16_t, kRanges> rangeRowCount{};
  std::array<RangeMargin, kRanges> margins{};
  std::array<std::vector<typZahyou>, kRanges> rangeAncPoints{};
  std::array<double, kRanges> faceAngle{};
  std::array<double, kRanges> mountAngle{};
  std::vector<NoriItem> noriList;
  int16_t error = 0;                  // 0, 3, 4 or 7
  int rowsLeft = 0;
  bool tableFull = false;             // more than kMaxAnchors anchors or crossings
  // The walk of the heads that rangeRowCount, margins, rangeAncPoints,
  // faceAngle and noriList were taken from (0: none). A placement into this
  // Placement from those same heads leaves them as they are, so a caller
  // that changes them places into another Placement.
  uint64_t headsFill = 0;
  Placement() { rangeRowCount.fill(-1); }
};

Placement PlaceAnchorRows(const PlacementInput& in);

// The segments of a polyline, in order, against one ray R, answered as
// MathModule::SegmentsCross answers them. That test begins with the product
// of the sides of the segment's two ends against R's line, and a positive
// product means no crossing; here each
// vertex's side (the same cross product, the same operations on the same
// values) is worked out once for both segments that share it, and such a
// segment is passed over without the full test.
class RayAgainstPolyline {
 public:
  explicit RayAgainstPolyline(const typLine& R) : R_(R), ex_(R.X2 - R.X1), ey_(R.Y2 - R.Y1) {}
  // Segment j, from point j (p) to point j + 1 (q).
  bool Cross(size_t j, double px, double py, double qx, double qy, typZahyou& X);

 private:
  typLine R_;
  double ex_, ey_;  // R's direction, as the side's cross product takes it
  size_t next_ = static_cast<size_t>(-1);  // the vertex whose side is kept
  double nextSide_ = 0;
};

// What the placement takes of one anchor cast from its head at the
// combination's inclination.
struct AnchorCast {
  enum Outcome : uint8_t { kNoSlip, kNoAnchorage, kCast };
  Outcome outcome = kNoSlip;
  typZahyou slipCross{};  // when it reaches the slip surface
  double slipAngle = 0;
  double freeLen = 0;     // when it reaches the anchorage ground too
  typZahyou label{};
  uint64_t id = 0;        // its number in the scratch that made it
};

// The heads of one placement before any anchor is cast (PlacedHeads in
// RowPlacement.cpp).
struct PlacedHeads;

// What a placement works with besides its result, kept by a caller that
// places many combinations so their buffers are not allocated again.
// Combinations share heads and inclinations, so the casts are kept too, by
// the bits of head and inclination, for the lines, orientation and margin
// they were cast to: a placement on others starts them afresh. The heads of
// the last placement are kept for the faces (PlacementInput::faces),
// vertical spacing and rows they were placed for: the inclinations of one
// spacing and row count place the same heads.
struct PlacementScratch {
  std::vector<typZahyou> hits;
  BitMemo<3, AnchorCast> casts;
  std::vector<DrawPoint> castSlip, castAnchorage;
  int16_t castSlopeFlag = 0, castAnchorageDirFlag = 0, castMarginDir = 0;
  double castMargin = 0;
  uint64_t castStamp = 0;  // the lines stamp the kept casts were compared for
  uint64_t castsMade = 0;  // casts numbered so far, never started again
  // Where the casts were kept, in the order the last run asked for them
  // (its turns counted from the run's first placement): a run that places
  // the heads of the run before in the same order finds each where it was
  // found then (checked against its key).
  std::vector<uint32_t> castOrder;
  size_t castTurn = 0;
  // The slip angle of each straight segment of the slip surface the kept
  // casts were cast to, by segment, once a cast has crossed it.
  struct SegmentAngle {
    bool kept = false;
    double deg = 0;
  };
  std::vector<SegmentAngle> slipAngles;
  std::shared_ptr<PlacedHeads> heads;
  // The directions of the last inclinations cast, by inclination and
  // orientation; the oldest makes room.
  struct Direction {
    bool used = false;
    double alpha = 0;
    int16_t slopeFlag = 0;
    double rad = 0, cos = 0, sin = 0;
  };
  std::array<Direction, 16> dirs{};
  size_t nextDir = 0;  // the one to make room next
  size_t lastDir = 0;  // the one met last
};
// As PlaceAnchorRows, into out: its earlier contents are replaced and its
// buffers reused.
void PlaceAnchorRows(const PlacementInput& in, Placement& out, PlacementScratch& scratch);

// The anchorage ground the anchors are cast to: its drawn points, offset
// below itself by the margin when the margin is measured perpendicular to
// it. It depends on the anchorage, the margin, its direction and the line's
// orientation only, not on spacing, rows or inclination.
std::vector<typZahyou> ShiftedAnchorage(const PlacementInput& in);

// The face geometry of the inputs' ground and ranges; it does not depend on
// spacing, rows or inclination.
std::shared_ptr<const FaceGeometry> PrepareFaces(const PlacementInput& in);

// The vertical spacing: factor x a for type 0, the fixed value otherwise.
double GetTateKankaku(const LayoutConditions& lc, double a);

}  // namespace autolayout
