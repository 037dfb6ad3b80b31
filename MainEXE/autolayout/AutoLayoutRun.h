// The automatic layout run: every combination of horizontal spacing, rows
// and inclination of the layout conditions, the rows placed on the slope
// faces, the anchors of every selected tendon designed in one call, and one
// layout case per result row with its error code, lengths and rows. Plain
// C++: the anchor design and the reaction-body choice come in through small
// interfaces, progress and cancel through a callback.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "MainEXE/autolayout/BitMemo.h"
#include "MainEXE/autolayout/LayoutGeometry.h"
#include "MainEXE/autolayout/LayoutResultsRow.h"
#include "MainEXE/autolayout/RowPlacement.h"
#include "MainEXE/drawing/DrawAshiba.h"
#include "anchor/calc/AncRecords.h"

namespace autolayout {

inline constexpr int kMaxCases = 501;  // case indices 0..500
inline constexpr int kSoilColumns = 12;  // soil classes 0..10 and the allowance
// The refusal of a run whose numbers cannot be computed.
inline constexpr const char* kNumbersMessage = "計算できない数値が入力されています。入力値を確認してください。";

// What changed in the case handed to a design since the case handed to the
// same designer's design before it: anything, or (within one run, after its
// first design) only the extension type, grade, spacing, rows, inclination,
// vertical spacing and the Bishop or Janbu factor, which lets the designer
// copy only those into the component's case where that is still the last.
enum class CaseChange : uint8_t { Any, LayoutFields };

// The anchor component as the run uses it.
class IAnchorDesigner {
 public:
  virtual ~IAnchorDesigner() = default;
  virtual AncLimit Limits() = 0;
  // Designs one combination without a window. The result rows come back
  // as the designer holds them, valid until its next design; err receives
  // the component's error number (0, or 1/2 for its failures).
  virtual std::span<const TypKekka> Design(typANCINF& anc, int16_t selectAncNumType, int16_t selectType,
                                           int16_t& err, CaseChange change) = 0;
  // The quantity records of the last design, one per result row (row Q at
  // index Q), valid as the rows; empty when the component keeps none.
  virtual std::span<const typ_Anc> QuantityRecords() = 0;
  // Closes the component's hidden calculation state after the run.
  virtual void End() {}
};

// The reaction-body outcome of each slope range of a case (HanSelection.h).
struct typHanHaniKekka;
using HaniKekkaSet = std::array<typHanHaniKekka, kRanges>;

// What the choice of one case is given.
struct HanRequest {
  const TypKekka* kekka = nullptr;
  const Placement* placement = nullptr;
  const typ_Anc* joy = nullptr;  // the quantity record of the result row, when the component keeps one
  double a = 0;                  // horizontal spacing, m
  double b = 0;                  // vertical spacing, m
  int resultIndex = 0;           // the row within its combination
};

// The reaction-body choice of one case; absent when no reaction-body
// component is wired (the cases then have no reaction body).
struct HanChoice {
  int16_t result = 0;         // 0 found; 1, 2, 3 failures (codes 8, 9, 10)
  int16_t hanType = 0;        // Type_Han + 1
  std::string productName;
  float size1 = 0, size2 = 0, size3 = 0, size4 = 0;
  // Section under each anchored row (mm), placement order; empty for the
  // one-product types.
  std::vector<std::array<double, 2>> rowSection;  // height, width
  double bodyHeight = 0;      // mm, one-product types
  std::shared_ptr<const HaniKekkaSet> hani;  // per slope range
};
class IHanSelector {
 public:
  virtual ~IHanSelector() = default;
  virtual HanChoice Select(const HanRequest& req) = 0;
};

struct KekkaLen {
  double JiyuutyouLen = 0;
  double TaityouLen = 0;
  double AncLen = 0;
  double AncLen10m = 0;
  int32_t AncKingaku = 0;
  float HanSuuryou = 0;
  int32_t HanKingaku = 0;
  int32_t IjiKingaku = 0;
  float AncNissuu = 0;
  float HanNissuu = 0;
  float GoukeiNissuu = 0;
  // The shares whose estimate is incomplete (a row of the cost data files
  // was missing): 1 anchors, 2 reaction bodies, 4 maintenance.
  uint8_t CostIncomplete = 0;
};

struct AutoHanKekka {
  float Size1 = 0, Size2 = 0, Size3 = 0, Size4 = 0;
  std::string GradeText;
  bool IsFit = false;
};

// One anchored row of a case, top to bottom.
struct CaseRow {
  typZahyou head{};       // anchor head on the face
  typZahyou outer{};      // outer end (head set off by the allowance)
  typZahyou tip{};
  double freeLen = 0;     // rounded and raised
  double totalLen = 0;
  double slipAngle = 0;
  double allowance = 0;   // reaction-body allowance K, m
  bool raised = false;    // raised to the lower free-length limit
  double faceAngle = 0;
  int16_t rangeNo = 0;
  int16_t placeNo = 0;    // position in placement order
  std::array<double, kSoilColumns> soil{};  // length per soil class; [11] the allowance
};

// A case's rows, read as a plain vector. A run makes hundreds of cases,
// each with its rows in storage of its own: when a case goes, that storage
// is given back (emptied) to a store that the next run's cases take from.
struct CaseRows : std::vector<CaseRow> {
  using std::vector<CaseRow>::vector;
  using std::vector<CaseRow>::operator=;
  CaseRows() = default;
  CaseRows(const std::vector<CaseRow>& v) : std::vector<CaseRow>(v) {}  // NOLINT(google-explicit-constructor)
  CaseRows(std::vector<CaseRow>&& v) noexcept : std::vector<CaseRow>(std::move(v)) {}  // NOLINT
  CaseRows(const CaseRows&) = default;
  CaseRows(CaseRows&&) noexcept = default;
  CaseRows& operator=(const CaseRows&) = default;
  CaseRows& operator=(CaseRows&&) noexcept = default;
  ~CaseRows();
  // Cleared, with room for at least n rows: kept storage where there is
  // some and this holds none.
  void TakeRoom(size_t n);
  // Drops the kept storage, so the next cases start from none (tests).
  static void DropKept();
};

// The margins of a case's slope ranges, read as the array of them. The
// cases placed from the same heads share one, which no case changes.
class CaseMargins {
 public:
  using Array = std::array<RangeMargin, kRanges>;
  CaseMargins() = default;
  explicit CaseMargins(std::shared_ptr<const Array> m) : m_(std::move(m)) {}
  const RangeMargin& operator[](size_t i) const { return All()[i]; }
  Array::const_iterator begin() const { return All().begin(); }
  Array::const_iterator end() const { return All().end(); }
  static constexpr size_t size() { return kRanges; }
  // The whole array (all zero for a case made without a placement).
  const Array& All() const;

 private:
  std::shared_ptr<const Array> m_;
};

struct LayoutCase {
  CaseKekka kekka;
  KekkaLen len;
  AutoHanKekka han;
  std::array<int16_t, kRanges> rangeRowCount{};
  CaseRows rows;               // top to bottom
  int combination = 0;         // run order of its combination
  int resultIndex = 0;         // its row within the combination's design
  bool hasResult = false;      // false for a combination without result rows
  double a = 0, alpha = 0;
  int m = 0;
  double b = 0;
  double theta = 0;
  std::string thetaName;
  typ_Anc quantity{};          // its own quantity record
  bool hasQuantity = false;
  std::shared_ptr<const std::vector<NoriItem>> noriList;
  std::shared_ptr<const HaniKekkaSet> hani;  // reaction bodies per slope range; null without a choice
  CaseMargins margins;
};

// The soil look-up of the strata polygons: the class of the polygon holding
// a point, -1 outside every polygon. Absent: lengths are not measured.
using SoilAt = std::function<int(double x, double y)>;
// The cells of the reader's point look-up as it keeps them: a point in a
// cell that holds its answer is answered here, by the steps the reader's
// own look-up takes to it and with the classes SoilAt maps its polygons to,
// while the reader's cells are those handed over (stamp at stampAt); every
// other point goes to SoilAt. Without cells every point goes there.
struct SoilCells {
  const uint16_t* cells = nullptr;  // a value v >= kFound answers polygon v - kFound
  static constexpr uint16_t kFound = 3;
  double x0 = 0, y0 = 0, sx = 0, sy = 0, nxD = 0, nyD = 0;
  size_t nx = 0;
  const uint64_t* stamp = nullptr;
  uint64_t stampAt = 0;
  const int16_t* classes = nullptr;  // the class of polygon i below classCount, read when asked
  int classCount = 0;
  // SoilAt's answer for (x, y) into at where the cells hold it.
  bool Answer(double x, double y, int& at) const {
    if (!cells || *stamp != stampAt) return false;
    const double fx = (x - x0) * sx, fy = (y - y0) * sy;
    if (!(fx >= 0 && fx < nxD && fy >= 0 && fy < nyD)) return false;
    const uint16_t cell =
        cells[static_cast<uint32_t>(static_cast<int32_t>(fy)) * nx + static_cast<uint32_t>(static_cast<int32_t>(fx))];
    if (cell < kFound) return false;
    const int i = static_cast<int>(cell) - kFound;
    at = i < classCount ? static_cast<int>(classes[i]) : 0;
    return true;
  }
};
// The head-to-tip segment with its crossings of the strata polygons, as x,
// y pairs in storage the callee keeps until its next call.
using SoilCrossings = std::function<std::span<const double>(const typZahyou& p, const typZahyou& q)>;
// The reader's own query behind SoilCrossings, when the run may call it
// without the function between: the count of points, their x, y pairs at
// *xy (the reader's storage, until its next query).
using SoilPairs = int32_t (*)(double x1, double y1, double x2, double y2, const double** xy);

// The length of an anchor in each soil class, from head to tip: each piece
// between two of the segment's strata crossings counts, in whole
// millimetres, for the class of the polygon at its middle (1 outside every
// polygon, 0 for a polygon past class 10); a last piece outside every
// polygon counts for the class of the piece before it. [11] stays zero.
// Anchors and pieces measured once are kept for the rest of the run: the
// strata do not change while it lasts.
class SoilMeter {
 public:
  using Lengths = std::array<double, kSoilColumns>;
  // What the runs of one prepared input measured, for its next run: it
  // holds while the reader's cells keep the stamp they were handed with
  // (the reader makes its polygons again only where it clears them) and
  // the polygons' classes are the ones it was measured with.
  struct Kept;
  SoilMeter(const SoilAt& at, const SoilCrossings& crossings, const SoilCells& cells = {},
            SoilPairs pairs = nullptr, const std::shared_ptr<Kept>& kept = nullptr);
  ~SoilMeter();
  SoilMeter(const SoilMeter&) = delete;
  SoilMeter& operator=(const SoilMeter&) = delete;
  // False when the run has no strata (lengths are then not measured).
  bool Measures() const { return at_ && crossings_; }
  // Room for about this many anchors without growing.
  void Reserve(size_t anchors);
  // What it kept may be half made (a run refused on the way): the next
  // meter of the same memos starts afresh.
  void Forget();
  const Lengths& Of(const typZahyou& head, const typZahyou& tip);
  // The whole millimetres of the rounded length from p to q, as
  // WholeMillimetres(GetTwoPointLength(p, q)) gives them (and raises).
  static double PieceMillimetres(const typZahyou& p, const typZahyou& q);

 private:
  // The class at a piece's middle, with the ends and length (when the
  // class counts) of the piece it was first found for.
  struct Piece {
    int soil = 0;
    typZahyou p{}, q{};
    double mm = 0;
  };
  using AnchorKey = BitMemo<4, Lengths>::Key;
  // Of past the anchor kept where the last meter found its n-th one.
  const Lengths& Found(const typZahyou& head, const typZahyou& tip, const AnchorKey& key, size_t n);
  void Measure(const typZahyou& head, const typZahyou& tip, Lengths& soil);
  int ClassAt(const typZahyou& mid) const;

  const SoilAt& at_;
  const SoilCrossings& crossings_;
  SoilCells cells_;
  SoilPairs pairs_;
  std::shared_ptr<Kept> kept_;  // this run's alone, or the prepared input's
  size_t asked_ = 0;            // anchors asked for so far
};

struct SoilMeter::Kept {
  BitMemo<4, Lengths> anchors;  // by the bits of head and tip
  BitMemo<2, Piece> pieces;     // by the bits of the middle
  bool held = false;            // measured under stamp and classes
  bool busy = false;            // a meter measures into it (a run within a run takes its own)
  uint64_t stamp = 0;
  std::vector<int16_t> classes;
  // Where the anchors were kept, in the order the last meter asked for
  // them: a run that asks for the anchors of the run before in the same
  // order finds each where the last one did (checked against its key).
  std::vector<uint32_t> order;
};

// Rows of many cases share their heads (the faces hold few places) and, at
// the same length, their tips: an anchor measured before is taken as kept.
inline const SoilMeter::Lengths& SoilMeter::Of(const typZahyou& head, const typZahyou& tip) {
  const AnchorKey key{Bits(head.X), Bits(head.Y), Bits(tip.X), Bits(tip.Y)};
  const size_t n = asked_++;
  if (n < kept_->order.size()) {
    if (const Lengths* kept = kept_->anchors.At(kept_->order[n], key)) return *kept;
  }
  return Found(head, tip, key, n);
}

// The casts the runs of one prepared input made, for its next run: the
// scratch compares the lines, orientation and margin they were cast to
// itself, and the free lengths of a cast are kept with what they were
// worked out for.
struct PlacementKept {
  PlacementScratch scratch;
  struct Free {
    bool kept = false;
    double K = 0;
    float unit = 0, low = 0;
    double free = 0;
    bool raised = false;
  };
  std::vector<Free> free;  // by the number of the cast
  DrawnAverages thetas;  // the slip angles of the last run's combinations
  bool busy = false;       // a run places with it (a run within a run takes its own)
};

struct RunInput {
  const LayoutConditions* lc = nullptr;
  std::span<const typZahyou> ground;
  std::span<const typZahyou> slipLine;       // slip-surface coordinate line (orientation)
  std::span<const typZahyou> anchorageLine;  // anchorage-ground coordinate line (orientation)
  std::span<const DrawPoint> slipDrawn;
  std::span<const DrawPoint> anchorageDrawn;
  typANCINF anc{};
  int16_t selectAncNumType = 0;
  int16_t selectType = 0;
  int16_t unitIndex = 0;                     // 0 or 1
  double uragomeAddH = 0;                    // back-fill allowance, m
  std::vector<double> thickness;             // extra thickness per tendon (mm), when the flag is on
  bool boundaryCheck = false;
  std::vector<typZahyou> boundary;           // boundary polyline
  SoilAt soilAt;
  SoilCells soilCells;  // soilAt's answers the run may take without a call
  SoilCrossings soilCrossings;
  SoilPairs soilPairs = nullptr;  // what soilCrossings asks, to be asked directly
  // The soil lengths its runs measured, kept from one run to the next
  // (with the reader's cells only: their stamp says the strata stayed).
  std::shared_ptr<SoilMeter::Kept> soilKept;
  // The casts its runs made (null: each run casts afresh).
  std::shared_ptr<PlacementKept> placementKept;
  // The scaffolding of the cost choices (isAshiba, width, height); the run
  // fills the ground, the ranges and the orientation.
  basDrawAshiba::AshibaInput ashiba;
};

struct Progress {
  int64_t total = 0;      // pattern count
  int64_t done = 0;       // cases stored
  double a = 0, alpha = 0;
  int m = 0;
  // The last case of the combination with result rows, which the length
  // tables show once the combination is done; null when it had none (the
  // tables keep what they showed). Valid for the call only.
  const LayoutCase* shown = nullptr;
  // Every case the combination stored, in order (with or without result
  // rows); valid for the call only.
  std::span<const LayoutCase> stored;
};
// Called once per combination after its cases are stored; false cancels.
using ProgressFn = std::function<bool(const Progress&)>;

struct RunResult {
  std::vector<LayoutCase> cases;
  int64_t patterns = 0;
  bool cancelled = false;
  int combinations = 0;
  std::string error;      // why the run could not start; empty when it ran
};

RunResult ExecAutoCalc(const RunInput& in, IAnchorDesigner& anchor, IHanSelector* han, const ProgressFn& progress);

// The rows of one combination placed on the slope faces, and its slip-surface
// angle by the conditions' mode (name receives the mode's name).
// shifted: ShiftedAnchorage of the run's inputs, when the caller keeps it.
Placement PlaceCombination(const RunInput& in, double a, int m, double alpha, double b,
                           const std::vector<typZahyou>* shifted = nullptr);
// The same into out, reusing its buffers and scratch's; faces: PrepareFaces
// of the run's inputs, when the caller keeps it.
void PlaceCombination(const RunInput& in, double a, int m, double alpha, double b, Placement& out,
                      PlacementScratch& scratch, const std::vector<typZahyou>* shifted, const FaceGeometry* faces);
double CombinationTheta(const RunInput& in, const Placement& pl, std::string& name);
// Rows ordered from the highest head down.
void OrderTopToBottom(std::vector<CaseRow>& rows);
// The order OrderTopToBottom leaves rows of heads at these heights in:
// from[i] is the row that ends at place i. False for more than kMaxAnchors.
using RowOrder = std::array<uint8_t, kMaxAnchors>;
bool TopToBottomOrder(std::span<const double> heights, RowOrder& from);

// The reaction-body section (height, width, m) under placed row P of a case:
// the frame section chosen for the row when the choice fit, the product's
// size for the one-product types.
std::array<double, 2> RowSection(const HanChoice& choice, bool fit, size_t P);
// The allowance K in front of the face: the section height, the back-fill
// and the plate thickness of the case's own tendon.
double RowAllowance(double K0, const RunInput& in, int resultIndex);
// One anchored row: the free length K longer, rounded up to the unit and
// raised to the lower limit; the outer end K before the head and the tip.
CaseRow AnchoredRow(const AnchorRow& ar, double phi, double La, double K, float unit, float minFree);
// The same with the anchors' direction (cos phi, sin phi) worked out by the caller.
CaseRow AnchoredRow(const AnchorRow& ar, const typZahyou& dir, double La, double K, float unit, float minFree);
// The free length of a placed row: K longer, rounded up to the unit (as
// placed, without K, when there is no unit) and raised (raised set) to the
// lower limit.
double FreeLength(double placedFree, double K, float unit, float minFree, bool& raised);
// The anchored row of that free length into row.
void MakeAnchoredRow(CaseRow& row, const AnchorRow& ar, const typZahyou& dir, double La, double K, double free,
                     bool raised);

// Error code rules: a new code replaces only 0 or 7.
inline void AssignCode(int16_t& code, int16_t c) {
  if (code == 0 || code == 7) code = c;
}
// The mark text of codes 1..6; the text unchanged for any other code.
std::string GetErrString(int16_t code, const std::string& text);
// Rounding unit of free lengths: 0.5, 1.0 or the entered value (a Single).
float GetJiyutyoRoundUnit(double mode, double value);
// The anchor length per 10 m of slope of a case: 10 / a taken as the
// Single the record holds the spacing in (a quotient of Singles is one),
// then times the length; 0 for no spacing.
inline double LengthPer10m(float spacing, double length) {
  return spacing != 0 ? static_cast<double>(10 / spacing) * length : 0;
}
// x rounded up to the next multiple of unit (unchanged on the grid).
double RoundUpToUnit(double x, double unit);
// vb::CLng(metres x 1000) / 1000: a length to whole millimetres, halves to
// even; out of CLng's range it raises as CLng does.
double WholeMillimetres(double metres);
// The anchor p..(free + anchorage along p->q) meets the boundary polyline.
bool CrossesBoundaryLine(std::span<const typZahyou> boundary, const typZahyou& p, const typZahyou& q,
                         double freeLen, double la);

}  // namespace autolayout
