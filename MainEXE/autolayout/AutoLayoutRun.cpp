#include "MainEXE/autolayout/AutoLayoutRun.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "MainEXE/autolayout/BitMemo.h"
#include "MainEXE/autolayout/HanSelection.h"
#include "MainEXE/autolayout/LayoutGeometry.h"
#include "MainEXE/autolayout/LoopValues.h"
#include "MainEXE/layout/core/PatternCount.h"
#include "common/geometry/CommonEvent.h"
#include "common/geometry/MathModule.h"
#include "platform/vb/vb.h"

namespace autolayout {

namespace {
// The mark text of codes 1..6; empty for any other code.
std::string_view ErrMark(int16_t code) {
  using namespace std::string_view_literals;
  switch (code) {
    case 1: return "Td範囲外"sv;
    case 2: return "計算不能"sv;
    case 3: return "配置不可2"sv;
    case 4: return "配置不可1"sv;
    case 5: return "ﾃﾝﾄﾞﾝなし"sv;
    case 6: return "La範囲外"sv;
    default: return {};
  }
}

// ErrMark as a string, for the cases that copy it (InPlaceCopy).
const std::string& ErrMarkText(int16_t code) {
  static const auto kMarks = [] {
    std::array<std::string, 8> m;
    for (int16_t i = 0; i < 8; ++i) m[static_cast<size_t>(i)] = std::string(ErrMark(i));
    return m;
  }();
  return kMarks[code >= 1 && code <= 6 ? static_cast<size_t>(code) : 0];
}
}  // namespace

std::string GetErrString(int16_t code, const std::string& text) {
  const std::string_view mark = ErrMark(code);
  return mark.empty() ? text : std::string(mark);
}

float GetJiyutyoRoundUnit(double mode, double value) {
  if (mode == 0) return 0.5f;
  if (mode == 1) return 1.0f;
  return static_cast<float>(value);
}

double RoundUpToUnit(double x, double unit) {
  if (unit == 0) return x;
  // Lengths are millimetre values; binary noise below that must not lift a
  // length on the grid to the next unit.
  x = RoundDecimals(x, 6);
  const double k = std::floor(x / unit) * unit;
  if (CommonEvent::CompareReal(k, "=", x)) return k;
  return k + unit;
}

double WholeMillimetres(double metres) {
  // CLng rounds with ties to even (round, and at an exact half twice the
  // rounded half), which is nearbyint in the default rounding mode the
  // program never leaves; its int32_t turns -0.0 into 0 as the cast here
  // does. Outside its range (and for NaN) CLng itself raises.
  const double mm = metres * 1000;
  const double r = std::nearbyint(mm);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return vb::CLng(mm) / 1000.0;
  return static_cast<int32_t>(r) / 1000.0;
}

bool CrossesBoundaryLine(std::span<const typZahyou> boundary, const typZahyou& p, const typZahyou& q,
                         double freeLen, double la) {
  if (boundary.size() < 2) return false;
  const typZahyou F = MathModule::GetPointAlongLine({p.X, p.Y, q.X, q.Y}, freeLen + la);
  for (size_t i = 0; i + 1 < boundary.size(); ++i) {
    typZahyou X{};
    if (MathModule::SegmentsCross({boundary[i].X, boundary[i].Y, boundary[i + 1].X, boundary[i + 1].Y},
                                  {p.X, p.Y, F.X, F.Y}, X))
      return true;
  }
  return false;
}

std::array<double, 2> RowSection(const HanChoice& choice, bool fit, size_t P) {
  const int16_t t = choice.hanType;
  if (t < 1 || (t > 2 && t != 5)) {
    const double w = choice.hani ? (*choice.hani)[0].BodyWidth : 0;
    return {choice.bodyHeight / 1000, w / 1000};
  }
  if (fit && P < choice.rowSection.size()) return {choice.rowSection[P][0] / 1000, choice.rowSection[P][1] / 1000};
  return {0, 0};
}

double RowAllowance(double K0, const RunInput& in, int resultIndex) {
  double K = K0 + in.uragomeAddH;
  if (in.lc->IsOtherThickness != 0 && resultIndex >= 0 && static_cast<size_t>(resultIndex) < in.thickness.size())
    K += in.thickness[static_cast<size_t>(resultIndex)] / 1000;
  return K;
}

CaseRow AnchoredRow(const AnchorRow& ar, double phi, double La, double K, float unit, float minFree) {
  return AnchoredRow(ar, {std::cos(phi), std::sin(phi)}, La, K, unit, minFree);
}

CaseRow AnchoredRow(const AnchorRow& ar, const typZahyou& d, double La, double K, float unit, float minFree) {
  CaseRow row;
  bool raised = false;
  const double free = FreeLength(ar.freeLen, K, unit, minFree, raised);
  MakeAnchoredRow(row, ar, d, La, K, free, raised);
  return row;
}

double FreeLength(double placedFree, double K, float unit, float minFree, bool& raised) {
  // Without a rounding unit the allowance is not added either: the length
  // stays as placed, and only the lower limit applies.
  double free = unit != 0 ? RoundUpToUnit(K + placedFree, unit) : placedFree;
  raised = static_cast<float>(free) < minFree;
  if (raised) free = minFree;
  return free;
}

namespace {
typZahyou OuterOf(const typZahyou& head, const typZahyou& d, double K) { return {head.X - K * d.X, head.Y - K * d.Y}; }
typZahyou TipOf(const typZahyou& head, const typZahyou& d, double La, double K, double free) {
  const double toTip = La + free - K;
  return {head.X + toTip * d.X, head.Y + toTip * d.Y};
}
}  // namespace

void MakeAnchoredRow(CaseRow& row, const AnchorRow& ar, const typZahyou& d, double La, double K, double free,
                     bool raised) {
  row.head = ar.head;
  row.slipAngle = ar.slipAngle;
  row.faceAngle = ar.faceAngle;
  row.rangeNo = ar.rangeNo;
  row.allowance = K;
  row.raised = raised;
  row.freeLen = free;
  row.totalLen = La + free;
  row.outer = OuterOf(ar.head, d, K);
  row.tip = TipOf(ar.head, d, La, K, free);
}

namespace {
PlacementInput CombinationInput(const RunInput& in, double a, int m, double alpha, double b) {
  const LayoutConditions& lc = *in.lc;
  PlacementInput pin;
  pin.ground = in.ground;
  pin.slip = in.slipDrawn;
  pin.anchorage = in.anchorageDrawn;
  pin.slopeFlag = GetSlopeFlag(in.slipLine);
  pin.anchorageDirFlag = GetLineDirFlag(in.anchorageLine);
  pin.ranges = &lc.NoriHani;
  pin.angleLimitOn = lc.IsToritukekakuLimit != 0;
  pin.angleLimit = lc.ToritukekakuLimit;
  pin.marginDir = lc.YoyuutyouHoukou;
  pin.margin = lc.Yoyuutyou;
  pin.a = a;
  pin.m = m;
  pin.alpha = alpha;
  pin.b = b;
  return pin;
}
}  // namespace

Placement PlaceCombination(const RunInput& in, double a, int m, double alpha, double b,
                           const std::vector<typZahyou>* shifted) {
  PlacementInput pin = CombinationInput(in, a, m, alpha, b);
  pin.anchorageShifted = shifted;
  return PlaceAnchorRows(pin);
}

void PlaceCombination(const RunInput& in, double a, int m, double alpha, double b, Placement& out,
                      PlacementScratch& scratch, const std::vector<typZahyou>* shifted, const FaceGeometry* faces) {
  PlacementInput pin = CombinationInput(in, a, m, alpha, b);
  pin.anchorageShifted = shifted;
  pin.faces = faces;
  PlaceAnchorRows(pin, out, scratch);
}

namespace {
SlipAngleInput CombinationAngleInput(const RunInput& in, const Placement& pl, int16_t slopeFlag) {
  SlipAngleInput sin;
  sin.mode = in.lc->ThetaType;
  sin.fixed = in.lc->ThetaKotei;
  sin.crossings = pl.slipCross;
  sin.firstAngle = pl.rows.empty() ? 0 : pl.rows[0].slipAngle;
  sin.angleSum = pl.slipAngleSum;
  sin.slopeFlag = slopeFlag;
  return sin;
}
}  // namespace

double CombinationTheta(const RunInput& in, const Placement& pl, std::string& name) {
  return GetSuberiKoubai(CombinationAngleInput(in, pl, GetSlopeFlag(in.slipLine)), name);
}

bool TopToBottomOrder(std::span<const double> heights, RowOrder& from) {
  // The exchange pass the tables have always used: rows of equal height
  // are exchanged too. It runs on the heights and places only.
  const size_t n = heights.size();
  if (n > static_cast<size_t>(kMaxAnchors)) return false;
  std::array<double, kMaxAnchors> y;
  for (size_t i = 0; i < n; ++i) {
    y[i] = heights[i];
    from[i] = static_cast<uint8_t>(i);
  }
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (!(y[i] > y[j])) {
        std::swap(y[i], y[j]);
        std::swap(from[i], from[j]);
      }
  return true;
}

void OrderTopToBottom(std::vector<CaseRow>& rs) {
  const size_t n = rs.size();
  if (n > static_cast<size_t>(kMaxAnchors)) {
    for (size_t i = 0; i < n; ++i)
      for (size_t j = i + 1; j < n; ++j)
        if (!(rs[i].head.Y > rs[j].head.Y)) std::swap(rs[i], rs[j]);
    return;
  }
  std::array<double, kMaxAnchors> y;
  for (size_t i = 0; i < n; ++i) y[i] = rs[i].head.Y;
  RowOrder from;
  TopToBottomOrder({y.data(), n}, from);
  // The rows are then moved once each, following each cycle of the
  // permutation once.
  std::array<bool, kMaxAnchors> done{};
  for (size_t i = 0; i < n; ++i) {
    if (done[i] || from[i] == i) continue;
    const CaseRow first = rs[i];
    size_t k = i;
    while (from[k] != i) {
      rs[k] = rs[from[k]];
      done[k] = true;
      k = from[k];
    }
    rs[k] = first;
    done[k] = true;
  }
}

namespace {
// A run of a layout meets about a thousand anchors; a memo far beyond that
// is dropped rather than grown without end.
constexpr size_t kMostKept = size_t{1} << 16;
}  // namespace

SoilMeter::SoilMeter(const SoilAt& at, const SoilCrossings& crossings, const SoilCells& cells, SoilPairs pairs,
                     const std::shared_ptr<Kept>& kept)
    : at_(at), crossings_(crossings), cells_(cells), pairs_(pairs) {
  const bool stamped = kept && !kept->busy && cells_.cells && cells_.stamp && *cells_.stamp == cells_.stampAt &&
                       cells_.classes && cells_.classCount > 0;
  if (!stamped) {
    kept_ = std::make_shared<Kept>();
    return;
  }
  kept_ = kept;
  kept_->busy = true;
  const std::span<const int16_t> classes(cells_.classes, static_cast<size_t>(cells_.classCount));
  if (kept_->held && kept_->stamp == cells_.stampAt && std::ranges::equal(kept_->classes, classes) &&
      kept_->anchors.Size() < kMostKept)
    return;
  kept_->anchors.Clear();
  kept_->pieces.Clear();
  kept_->order.clear();
  kept_->stamp = cells_.stampAt;
  kept_->classes.assign(classes.begin(), classes.end());
  kept_->held = true;
}

SoilMeter::~SoilMeter() { kept_->busy = false; }

void SoilMeter::Forget() { kept_->held = false; }

void SoilMeter::Reserve(size_t anchors) {
  kept_->anchors.Reserve(anchors);
  kept_->pieces.Reserve(anchors);
}

// Found again elsewhere in the memo, or measured; the place kept for the
// next meter that asks in this order.
const SoilMeter::Lengths& SoilMeter::Found(const typZahyou& head, const typZahyou& tip, const AnchorKey& key,
                                           size_t n) {
  BitMemo<4, Lengths>& anchors = kept_->anchors;
  std::vector<uint32_t>& order = kept_->order;
  const size_t i = anchors.IndexOf(key, [&](Lengths& soil) { Measure(head, tip, soil); });
  // As far as the memo itself may grow.
  if (n < order.size()) order[n] = static_cast<uint32_t>(i);
  else if (n == order.size() && n < kMostKept) order.push_back(static_cast<uint32_t>(i));
  return anchors.Value(i);
}

// Into soil, all zero. Anchors of one head and direction cross the strata
// at about the same points, so the middles of their pieces before the last
// come again: the class follows from the middle alone, and the length from
// the two ends, so a kept piece's length serves a piece of the same ends
// to the bit. The last piece ends at the tip, which a piece of another
// anchor does not share: it is measured, never kept.
void SoilMeter::Measure(const typZahyou& head, const typZahyou& tip, Lengths& soil) {
  std::span<const double> xy;
  if (pairs_) {
    // As the crossings function hands the reader's answer on.
    const double* at = nullptr;
    const int32_t got = pairs_(head.X, head.Y, tip.X, tip.Y, &at);
    if (got > 0 && at) xy = {at, 2 * static_cast<size_t>(got)};
  } else {
    xy = crossings_(head, tip);
  }
  const size_t n = xy.size() / 2;
  if (n < 2) return;
  const auto same = [](const typZahyou& u, const typZahyou& v) {
    return Bits(u.X) == Bits(v.X) && Bits(u.Y) == Bits(v.Y);
  };
  int prev = 0;
  typZahyou p{xy[0], xy[1]};
  for (size_t b = 0; b + 2 < n; ++b) {
    const typZahyou q{xy[2 * b + 2], xy[2 * b + 3]};
    const typZahyou mid{(p.X + q.X) / 2, (p.Y + q.Y) / 2};
    const Piece& piece = kept_->pieces.FindOrMake({Bits(mid.X), Bits(mid.Y)}, [&](Piece& k) {
      k.soil = ClassAt(mid);
      k.p = p;
      k.q = q;
      if (k.soil > 0) k.mm = PieceMillimetres(p, q);
    });
    prev = piece.soil;
    if (piece.soil > 0)
      soil[static_cast<size_t>(piece.soil)] +=
          same(piece.p, p) && same(piece.q, q) ? piece.mm : PieceMillimetres(p, q);
    p = q;
  }
  const typZahyou q{xy[2 * n - 2], xy[2 * n - 1]};
  int s = ClassAt({(p.X + q.X) / 2, (p.Y + q.Y) / 2});
  if (n > 2 && s == 1) s = prev;
  if (s > 0) soil[static_cast<size_t>(s)] += PieceMillimetres(p, q);
}

// Where the rounding decides on the binary value it gives k / 1000 for a
// whole k, to the nearest double; a thousand times that lies within 5e-7
// of k (k below 2^31), so it rounds back to k and WholeMillimetres gives
// k / 1000 again, the same double. The rest goes the full way.
double SoilMeter::PieceMillimetres(const typZahyou& p, const typZahyou& q) {
  const double dx = q.X - p.X, dy = q.Y - p.Y;
  double r = 0;
  if (vb::formatround::Quick(std::sqrt(dx * dx + dy * dy), 3, 1e-13, r) && r < 2147483.0) return r;
  return WholeMillimetres(GetTwoPointLength(p, q));
}

int SoilMeter::ClassAt(const typZahyou& mid) const {
  int poly = 0;
  if (!cells_.Answer(mid.X, mid.Y, poly)) poly = at_(mid.X, mid.Y);
  const int s = poly < 0 ? 1 : poly;
  return s < 0 || s > 10 ? 0 : s;
}

const CaseMargins::Array& CaseMargins::All() const {
  static const Array kNone{};
  return m_ ? *m_ : kNone;
}

namespace {

// The same margins to the bit.
bool SameMargins(const CaseMargins::Array& x, const CaseMargins::Array& y) {
  const auto same = [](double u, double v) { return std::bit_cast<uint64_t>(u) == std::bit_cast<uint64_t>(v); };
  return std::equal(x.begin(), x.end(), y.begin(), [&](const RangeMargin& a, const RangeMargin& b) {
    return same(a.TopMargin, b.TopMargin) && same(a.BottomMargin, b.BottomMargin) && same(a.FaceLength, b.FaceLength);
  });
}

// The same list to the bit, so the cases show the same faces.
bool SameNoriList(const std::vector<NoriItem>& x, const std::vector<NoriItem>& y) {
  const auto same = [](double u, double v) { return std::bit_cast<uint64_t>(u) == std::bit_cast<uint64_t>(v); };
  const auto samePoint = [&](const typZahyou& p, const typZahyou& q) { return same(p.X, q.X) && same(p.Y, q.Y); };
  return std::equal(x.begin(), x.end(), y.begin(), y.end(), [&](const NoriItem& a, const NoriItem& b) {
    return a.range == b.range && same(a.Tate, b.Tate) && a.haitiSet == b.haitiSet && a.haitiType == b.haitiType &&
           same(a.AncHanare, b.AncHanare) && samePoint(a.TopPoint, b.TopPoint) &&
           samePoint(a.BottomPoint, b.BottomPoint) && a.lineType == b.lineType && a.AncNum == b.AncNum &&
           same(a.JyogaiTop, b.JyogaiTop) && same(a.JyogaiBottom, b.JyogaiBottom);
  });
}

bool Finite(double v) { return std::isfinite(v); }

// Every number of a record (its fields as VisitFields lists them) finite.
template <class R>
bool AllFinite(const R& r) {
  bool ok = true;
  const auto one = [&](const auto& self, const auto& f) -> void {
    using T = std::remove_cvref_t<decltype(f)>;
    if constexpr (std::is_floating_point_v<T>) {
      ok = ok && Finite(static_cast<double>(f));
    } else if constexpr (requires { VisitFields([](const auto&) {}, f); }) {
      VisitFields([&](const auto& g) { self(self, g); }, f);
    }
  };
  VisitFields([&](const auto& f) { one(one, f); }, r);
  return ok;
}

// Why the run cannot be computed from its numbers, as a damaged but
// readable project may hold them; empty when it can. Only what the run
// reads is asked: the spacings, rows and inclinations it loops over, the
// vertical spacing of each spacing, the fixed slip angle, the rounding
// unit, the allowances, the slope ranges in use and (with a reaction-body
// choice) its conditions.
std::string NumbersFault(const RunInput& in, std::span<const double> as, std::span<const double> ms, bool han) {
  const LayoutConditions& lc = *in.lc;
  if (lc.ThetaType == 0 && lc.ThetaKotei == vb::kNotEnteredDbl) return "すべり面勾配が入力されていません。";
  bool ok = lc.ThetaType != 0 || (lc.ThetaKotei >= -90 && lc.ThetaKotei <= 90);
  for (double a : as) {
    const double b = GetTateKankaku(lc, a);
    ok = ok && a > 0 && Finite(b) && b > 0;
  }
  for (double m : ms) ok = ok && std::nearbyint(m) >= 1;
  const float unit = GetJiyutyoRoundUnit(lc.JiyuutyouMarumeType, lc.JiyuutyouMarume);
  ok = ok && Finite(unit) && unit >= 0;
  ok = ok && Finite(in.uragomeAddH) && in.uragomeAddH >= 0;
  if (lc.IsOtherThickness != 0)
    for (double t : in.thickness) ok = ok && Finite(t) && t >= 0;
  ok = ok && Finite(lc.Yoyuutyou) && Finite(lc.ToritukekakuLimit) && Finite(lc.Suiheikaku);
  for (const typNoriHani& r : lc.NoriHani) {
    if (r.Point[0] == 0 && r.Point[1] == 0) continue;
    for (double v : r.Pich) ok = ok && Finite(v);
    for (double v : r.Jyogai) ok = ok && Finite(v);
    ok = ok && Finite(r.AncEndRitu) && Finite(r.AncEndLength);
  }
  if (han)
    ok = ok && AllFinite(lc.AutoCalcHanN) && AllFinite(lc.AutoCalcHanH) && AllFinite(lc.AutoCalcHanHU) &&
         AllFinite(lc.AutoCalcHanJ) && AllFinite(lc.AutoCalcHanR) && AllFinite(lc.AutoCalcHan2);
  return ok ? std::string() : std::string(kNumbersMessage);
}

class LayoutRunner {
 public:
  LayoutRunner(const RunInput& in, IAnchorDesigner& anchor, IHanSelector* han, const ProgressFn& progress)
      : in_(in), lc_(*in.lc), anchor_(anchor), han_(han), progress_(progress), soils_(in.soilAt, in.soilCrossings, in.soilCells, in.soilPairs, in.soilKept),
        placed_(in.placementKept && !in.placementKept->busy ? in.placementKept : std::make_shared<PlacementKept>()),
        placementScratch_(placed_->scratch), free_(placed_->free) {
    placed_->busy = true;
    // The numbers of the casts only grow: a kept scratch that has made
    // very many starts afresh rather than its free lengths' table growing.
    if (placementScratch_.castsMade > (uint64_t{1} << 16)) {
      placementScratch_ = PlacementScratch{};
      free_.clear();
    }
  }
  ~LayoutRunner() { placed_->busy = false; }
  LayoutRunner(const LayoutRunner&) = delete;
  LayoutRunner& operator=(const LayoutRunner&) = delete;

  RunResult Go() {
    const auto& A = lc_.AutoCalcRangeA;
    const auto& M = lc_.AutoCalcRangeM;
    const auto& L = lc_.AutoCalcRangeAlpha;
    res_.patterns = Anchor_DrawModule::GetPatternCount(A[0], A[1], A[2], M[0], M[1], M[2], L[0], L[1], L[2],
                                                       in_.anc.intTendonNum);
    if (res_.patterns <= 0) {
      res_.error = "計算パターンがありません。レイアウト条件を確認してください。";
      return std::move(res_);
    }
    if (res_.patterns > 500) {
      res_.error = "パターン数が500件を超えてしまいました。もう少し範囲を限定してください。";
      return std::move(res_);
    }
    const auto as = LoopValues(A[0], A[1], A[2], false);
    const auto ms = LoopValues(M[0], M[1], M[2], true);
    const auto als = LoopValues(L[0], L[1], L[2], false);
    if (std::string why = NumbersFault(in_, as, ms, han_ != nullptr); !why.empty()) {
      res_.error = std::move(why);
      return std::move(res_);
    }
    // A number that passed but still overflows on the way (a size far
    // beyond any product, a request the component cannot round) refuses
    // the run as one it cannot compute.
    try {
      return Run(as, ms, als);
    } catch (const vb::VbError&) {
      anchor_.End();
      // What the run kept for the next may be half made.
      placementScratch_ = PlacementScratch{};
      free_.clear();
      placed_->thetas = DrawnAverages{};
      soils_.Forget();
      RunResult refused;
      refused.patterns = res_.patterns;
      refused.error = kNumbersMessage;
      return refused;
    }
  }

 private:
  RunResult Run(const std::vector<double>& as, const std::vector<double>& ms, const std::vector<double>& als) {
    capacity_ = static_cast<size_t>(std::min<int64_t>(res_.patterns + 1, kMaxCases));
    res_.cases.reserve(capacity_);
    // Cases mostly hold a few rows, and many share their anchors.
    soils_.Reserve(2 * capacity_);
    // The casts too, so their table is not grown and filled again on the
    // way (the memo finds the same casts whatever its room).
    placementScratch_.casts.Reserve(2 * capacity_);
    if (free_.size() < 256) free_.resize(256);
    limits_ = anchor_.Limits();
    // The free-length rounding is the run's (its conditions stay as they are).
    unit_ = GetJiyutyoRoundUnit(lc_.JiyuutyouMarumeType, lc_.JiyuutyouMarume);
    slopeFlag_ = GetSlopeFlag(in_.slipLine);
    // The name hangs on the mode alone, which the run does not change: as
    // GetSuberiKoubai gives it, left empty for an unknown mode.
    if (const char* s = SuberiKoubaiName(lc_.ThetaType)) thetaName_ = s;
    anc_ = in_.anc;
    // The anchorage ground the anchors are cast to is the same for every
    // combination (it depends on the run's lines and margin only).
    shiftedAnchorage_ = ShiftedAnchorage(CombinationInput(in_, 0, 0, 0, 0));
    // So are the faces of the ranges.
    faces_ = PrepareFaces(CombinationInput(in_, 0, 0, 0, 0));
    // And everything of a combination's placement input but its spacing,
    // rows and inclination.
    pin_ = CombinationInput(in_, 0, 0, 0, 0);
    pin_.anchorageShifted = &shiftedAnchorage_;
    pin_.faces = faces_.get();
    // The run's lines stay as they are until it ends.
    pin_.linesStamp = NewLinesStamp();
    // Nothing of a case is made of the row number points.
    pin_.withLabels = false;

    for (double a : as) {
      b_ = GetTateKankaku(lc_, a);
      anc_.tatekankaku = b_;
      anc_.bytExtType = 0;
      anc_.sngGHInterval = static_cast<float>(a);
      for (double mv : ms) {
        const int m = static_cast<int>(std::nearbyint(mv));
        anc_.intGPlateNum = static_cast<int16_t>(m);
        for (double alpha : als) {
          const size_t before = res_.cases.size();
          Combination(a, m, alpha);
          ++res_.combinations;
          const LayoutCase* last = res_.cases.empty() ? nullptr : &res_.cases.back();
          Progress p{res_.patterns, static_cast<int64_t>(res_.cases.size()), a, alpha, m,
                     last && last->hasResult && last->combination + 1 == res_.combinations ? last : nullptr,
                     std::span<const LayoutCase>(res_.cases).subspan(before)};
          if (progress_ && !progress_(p)) {
            res_.cancelled = true;
            anchor_.End();
            return std::move(res_);
          }
        }
      }
    }
    anchor_.End();
    return std::move(res_);
  }

  void Combination(double a, int m, double alpha) {
    anc_.sngGIncLow = static_cast<float>(alpha);
    anc_.sngGIncUpp = static_cast<float>(alpha);
    anc_.sngGIncInt = 1.0f;

    // As PlaceCombination with the run's kept lines and faces.
    pin_.a = a;
    pin_.m = m;
    pin_.alpha = alpha;
    pin_.b = b_;
    PlaceAnchorRows(pin_, placement_, placementScratch_);
    const Placement& pl = placement_;
    int16_t combCode = pl.error;
    const double theta = Theta(pl);
    const std::string& thetaName = thetaName_;
    anc_.sngGrade = static_cast<float>(theta);

    int16_t err = 0;
    // Between its designs the run changes only the layout fields of anc_.
    const std::span<const TypKekka> rows =
        anchor_.Design(anc_, in_.selectAncNumType, in_.selectType, err,
                       res_.combinations == 0 ? CaseChange::Any : CaseChange::LayoutFields);
    if (err != 0) combCode = err;
    const std::span<const typ_Anc> joy = anchor_.QuantityRecords();
    // Combinations of one spacing and row count mostly list the same faces
    // and margins: their cases share them.
    // The placement writes its list only from heads other than those it
    // holds it of (headsFill), so a list found or made alike for the fill
    // it still has is alike without comparing it again.
    if (pl.headsFill == 0 || pl.headsFill != noriFill_) {
      const bool sameMargins = margins_ && SameMargins(*margins_, pl.margins);
      if (!nori_ || !SameNoriList(*nori_, pl.noriList)) {
        // Mostly both are new: made in one block the cases share.
        const auto made = std::make_shared<const FacesShown>(pl.noriList, pl.margins);
        nori_ = std::shared_ptr<const std::vector<NoriItem>>(made, &made->nori);
        if (!sameMargins) margins_ = std::shared_ptr<const CaseMargins::Array>(made, &made->margins);
      } else if (!sameMargins) {
        margins_ = std::make_shared<const CaseMargins::Array>(pl.margins);
      }
      noriFill_ = pl.headsFill;
    }
    const std::shared_ptr<const std::vector<NoriItem>>& nori = nori_;

    auto base = [&](LayoutCase& c) {
      c.combination = res_.combinations;
      c.a = a;
      c.m = m;
      c.alpha = alpha;
      c.b = b_;
      c.theta = theta;
      c.thetaName = thetaName;
      c.noriList = nori;
      c.rangeRowCount.fill(-1);
    };

    for (size_t q = 0; q < rows.size() && res_.cases.size() < capacity_; ++q) {
      // Built in place (the cases are reserved for the whole run) with the
      // values the case keeps: its result row, the combination's, the
      // placement's row counts and margins and its quantity record; the
      // other fields take their initializers, as in a blank case.
      static const typ_Anc kNoQuantity{};
      const bool hasQuantity = q < joy.size();
      // The row's code as far as its own fields decide it; the tendon text
      // is made once, as the case shows it.
      bool ok = true;
      const int16_t code = RowCode(rows[q], combCode, ok);
      LayoutCase& c = res_.cases.emplace_back(ShownRow{rows[q], code, ok}, Blank{}, Blank{}, pl.rangeRowCount,
                                              Blank{}, res_.combinations, static_cast<int>(q), true, a, alpha, m,
                                              b_, theta, CaseText{thetaName}, hasQuantity ? joy[q] : kNoQuantity,
                                              hasQuantity, nori, Blank{}, SharedMargins{margins_});
      ResultRow(c, pl, code, ok);
    }
    if (rows.empty()) {
      // A combination the component could not design still shows its
      // patterns, each with the reason; never as a case without a fault.
      int16_t code = err != 0 ? err : combCode != 0 ? combCode : 2;
      for (int j = 0; j < anc_.intTendonNum && res_.cases.size() < capacity_; ++j) {
        LayoutCase& c = res_.cases.emplace_back();
        base(c);
        c.resultIndex = j;
        c.kekka.Dansuu = anc_.intGPlateNum;
        c.kekka.Anckeikaku = anc_.sngGIncUpp;
        c.kekka.Kankaku = anc_.sngGHInterval;
        c.kekka.theta = anc_.sngGrade;
        if (const std::string_view mark = ErrMark(code); !mark.empty()) c.kekka.Tendon = mark;
        c.kekka.ErrNo = code;
      }
    }
  }

  // SuberiKoubai of the combination, the drawing average as the last run's
  // combination of the same turn worked it out where that holds.
  double Theta(const Placement& pl) {
    const SlipAngleInput sin = CombinationAngleInput(in_, pl, slopeFlag_);
    if (sin.mode != 1 || sin.crossings.size() <= 1) return SuberiKoubai(sin);
    return placed_->thetas.At(static_cast<size_t>(res_.combinations), sin.crossings, sin.slopeFlag);
  }

  // The code of a design row from its own fields and the combination's
  // code; ok false when its lengths fail (its tendon then shows no name).
  int16_t RowCode(const TypKekka& k, int16_t combCode, bool& ok) const {
    int16_t code = combCode;
    const float La = k.Kettei_La;
    auto fail = [&](int16_t v) {
      AssignCode(code, v);
      ok = false;
    };
    if (La == 0) fail(5);
    if (k.intKekkaType == 6) {
      if (k.Tei_la > limits_.pusrKUSABI.sngUpp) fail(6);
    } else if (k.intKekkaType == 7) {
      if (k.QSAL2Hantei != 0) fail(6);
    } else if (k.intKekkaType == 1) {
      if (k.SEEE_lsaHantei != 0) fail(6);
      if (La > limits_.pusrM2.sngUpp) fail(6);
    } else if (La > limits_.pusrM2.sngUpp) {
      fail(6);
    }
    return code;
  }

  // A design row as its case holds it, made in the case's own element: its
  // tendon text the mark of a code that has one (nothing after RowCode
  // changes such a code: the later codes replace only 0 or 7), else its
  // name while the lengths hold, else empty.
  struct ShownRow {
    const TypKekka& row;
    int16_t code;
    bool ok;
    operator CaseKekka() const {  // NOLINT(google-explicit-constructor)
      const std::string& mark = ErrMarkText(code);
      return !mark.empty() ? CaseKekka(row, mark) : ok ? CaseKekka(row) : CaseKekka(row, std::string_view());
    }
  };

  // A member of a case made blank in the case's own element (a blank
  // handed in would be made, then moved in).
  struct Blank {
    template <class T>
    operator T() const {  // NOLINT(google-explicit-constructor)
      return T{};
    }
  };
  // A text of the case made in its element, a short one by InPlaceCopy.
  struct CaseText {
    const std::string& s;
    operator std::string() const {  // NOLINT(google-explicit-constructor)
      if (s.size() <= kInPlace) return InPlaceCopy(s);
      return s;
    }
  };
  // The case's margins, made in its element from the shared ones.
  struct SharedMargins {
    const std::shared_ptr<const CaseMargins::Array>& m;
    operator CaseMargins() const { return CaseMargins(m); }  // NOLINT(google-explicit-constructor)
  };

  // The rest of the case: code and ok as RowCode gave them for its row.
  void ResultRow(LayoutCase& c, const Placement& pl, int16_t code, bool ok) {
    TypKekka& k = c.kekka;
    k.tatekankaku = static_cast<float>(b_);
    k.theta = anc_.sngGrade;
    const float La = k.Kettei_La;
    if (ok) {
      c.len.TaityouLen = static_cast<float>(static_cast<float>(k.Dansuu) * La);
    } else {
      c.len.TaityouLen = 0;
      k.Tei_lsa = 0;
    }
    // The placement's cosine and sine of its direction, as std::cos and
    // std::sin of ancDirRad give them.
    const typZahyou dir = pl.ancDir;
    const float unit = unit_;
    bool fit = false;
    HanChoice choice;
    if (!pl.rows.empty()) {
      if (han_) {
        HanRequest rq;
        rq.kekka = &k;
        rq.placement = &pl;
        rq.joy = c.hasQuantity ? &c.quantity : nullptr;
        rq.a = c.a;
        rq.b = b_;
        rq.resultIndex = c.resultIndex;
        choice = han_->Select(rq);
        c.hani = choice.hani;
        if (code == 0 || code == 7) {
          if (choice.result >= 1 && choice.result <= 3) code = static_cast<int16_t>(7 + choice.result);
          fit = choice.result == 0;
        } else {
          fit = false;
        }
      }
      // Nothing reads the product's name of the choice after this (without
      // a choice it is empty, as the case's).
      if (han_) c.han.GradeText = std::move(choice.productName);
      c.han.IsFit = fit;
    }
    // The rows are made in the order OrderTopToBottom would leave them in
    // (one order for the cases of a combination); nothing made for one row
    // reads another, and the boundary check only ever sets one code.
    const RowOrder* order = OrderOf(pl);
    // The sizes and, but for a frame section per row, the allowance are
    // the case's, the same for every row.
    const int16_t t = choice.hanType;
    const bool perRow = fit && !(t < 1 || (t > 2 && t != 5));
    // Without a choice the section is the blank choice's, height 0 / 1000.
    const double caseK = perRow                  ? 0
                         : han_ && !pl.rows.empty() ? RowAllowance(RowSection(choice, fit, 0)[0], in_, c.resultIndex)
                                                    : RowAllowance(kNoSectionHeight, in_, c.resultIndex);
    if (!pl.rows.empty()) {
      if (t < 1 || (t > 2 && t != 5)) {
        c.han.Size1 = choice.size1;
        c.han.Size2 = choice.size2;
        c.han.Size3 = choice.size3;
        c.han.Size4 = choice.size4;
      } else {
        c.han.Size1 = static_cast<float>(b_);
        c.han.Size2 = static_cast<float>(c.a);
        if (fit) {
          bool uniform = true;
          for (size_t j = 1; j < choice.rowSection.size() && j < pl.rows.size(); ++j)
            if (choice.rowSection[j] != choice.rowSection[0]) uniform = false;
          c.han.Size3 = uniform && !choice.rowSection.empty() ? static_cast<float>(choice.rowSection[0][0]) : 0;
          c.han.Size4 = uniform && !choice.rowSection.empty() ? static_cast<float>(choice.rowSection[0][1]) : 0;
        } else {
          c.han.Size3 = 0;
        }
      }
    }
    // With one allowance for all its rows, a row is made of its placed row,
    // the combination's direction and order, La and K alone (the unit, the
    // limit and the strata are the run's): a case of the combination with
    // the same La and K to the bit as one before it takes that case's rows,
    // and what the boundary check found of them.
    const KeptRows* same = perRow || !order ? nullptr : KeptRowsOf(La, caseK);
    // The free lengths of the rows top to bottom, added in that order.
    double freeSum = 0;
    if (same) {
      const CaseRows& kept = res_.cases[same->caseIndex].rows;
      c.rows.TakeRoom(kept.size());
      c.rows = kept;
      freeSum = same->freeSum;
      if (same->crossed && (code == 0 || code == 7)) code = 11;
    } else {
      // Crossing sets code 11 only where the code is 0 or 7, which nothing
      // else in this loop changes: every row is checked (the check is all
      // reading), so the rows are kept with the answer whatever the code.
      bool crossed = false;
      c.rows.TakeRoom(pl.rows.size());
      for (size_t i = 0; i < pl.rows.size(); ++i) {
        const size_t P = order ? (*order)[i] : i;
        const AnchorRow& ar = pl.rows[P];
        const double K = perRow ? RowAllowance(RowSection(choice, fit, P)[0], in_, c.resultIndex) : caseK;
        bool raised = false;
        const double free = FreeOf(ar, K, unit, raised);
        // MakeAnchoredRow's fields by its steps, with the lengths (blank
        // without strata), made in the case's own element field by field
        // rather than blank first and written over.
        static const SoilMeter::Lengths kNoSoil{};
        const typZahyou tip = TipOf(ar.head, dir, La, K, free);
        CaseRow& row = c.rows.emplace_back(ar.head, OuterOf(ar.head, dir, K), tip, free, La + free, ar.slipAngle, K,
                                           raised, ar.faceAngle, ar.rangeNo, static_cast<int16_t>(P),
                                           soils_.Measures() ? soils_.Of(ar.head, tip) : kNoSoil);
        row.soil[11] = K;
        freeSum += free;
        if (in_.boundaryCheck && !crossed && CrossesBoundaryLine(in_.boundary, row.outer, row.tip, row.freeLen, La))
          crossed = true;
      }
      if (crossed && (code == 0 || code == 7)) code = 11;
      if (!perRow && order) KeepRows(La, caseK, static_cast<size_t>(&c - res_.cases.data()), crossed, freeSum);
    }
    // The tendon text was made with the case (ShownRow): a code with a mark
    // came from RowCode, and other codes leave the text as it is
    // (GetErrString hands it back).
    k.ErrNo = code;

    if (!order) {
      // Made in placement order: the sum is taken again in the order sorted.
      OrderTopToBottom(c.rows);
      freeSum = 0;
      for (const CaseRow& r : c.rows) freeSum += r.freeLen;
    }
    auto& rs = c.rows;

    // The scaffold area of the case, from the heads top to bottom.
    if (in_.ashiba.isAshiba) {
      basDrawAshiba::AshibaInput a = in_.ashiba;
      a.ground = in_.ground;
      a.ranges = &lc_.NoriHani;
      a.slopeFlag = slopeFlag_ == 1;
      std::vector<typZahyou> heads;
      for (const CaseRow& r : rs) heads.push_back(r.head);
      k.AshibaArea = basDrawAshiba::DrawAshiba(nullptr, a, heads, 0, false);
    }
    c.len.JiyuutyouLen = freeSum;
    c.len.AncLen = c.len.JiyuutyouLen + c.len.TaityouLen;
    c.len.AncLen10m = LengthPer10m(static_cast<float>(c.a), c.len.AncLen);
  }

  // FreeLength of a placed row: rows of one cast (the runs place with one
  // scratch, whose numbers are never given twice) have the same placed free
  // length to the bit, so a length kept for the cast, the allowance, the
  // unit and the limit (to the bit) is the one FreeLength would give again.
  // The cases of a combination and the combinations that meet a head at
  // the same inclination share it.
  double FreeOf(const AnchorRow& ar, double K, float unit, bool& raised) {
    const float low = limits_.pusrM3.sngLow;
    if (ar.cast == 0) return FreeLength(ar.freeLen, K, unit, low, raised);
    if (ar.cast >= free_.size()) free_.resize(std::max<size_t>(2 * free_.size(), ar.cast + 1));
    PlacementKept::Free& f = free_[ar.cast];
    if (!f.kept || std::bit_cast<uint64_t>(f.K) != std::bit_cast<uint64_t>(K) ||
        std::bit_cast<uint32_t>(f.unit) != std::bit_cast<uint32_t>(unit) ||
        std::bit_cast<uint32_t>(f.low) != std::bit_cast<uint32_t>(low)) {
      f.kept = true;
      f.K = K;
      f.unit = unit;
      f.low = low;
      f.free = FreeLength(ar.freeLen, K, unit, low, f.raised);
    }
    raised = f.raised;
    return f.free;
  }

  struct KeptRows {
    uint32_t La = 0;   // the bits of the anchorage length
    uint64_t K = 0;    // and of the allowance
    size_t caseIndex = 0;
    bool crossed = false;
    double freeSum = 0;  // the free lengths of its rows, added top to bottom
  };
  // The rows kept for La and K in this combination, or null.
  const KeptRows* KeptRowsOf(float La, double K) {
    if (keptFor_ != res_.combinations) {
      keptFor_ = res_.combinations;
      keptN_ = 0;
    }
    for (size_t i = 0; i < keptN_; ++i)
      if (kept_[i].La == std::bit_cast<uint32_t>(La) && kept_[i].K == Bits(K)) return &kept_[i];
    return nullptr;
  }
  void KeepRows(float La, double K, size_t caseIndex, bool crossed, double freeSum) {
    if (keptN_ < kept_.size()) kept_[keptN_++] = {std::bit_cast<uint32_t>(La), Bits(K), caseIndex, crossed, freeSum};
  }

  // The top-to-bottom order of the combination's rows, worked out for its
  // first case; null when there are too many for it.
  const RowOrder* OrderOf(const Placement& pl) {
    if (orderFor_ != res_.combinations) {
      orderFor_ = res_.combinations;
      // The order follows from the heights alone: rows at the heights of
      // the last order worked out (to the bit) keep it.
      const size_t n = std::min(pl.rows.size(), orderY_.size());
      bool same = orderKept_ && n == orderN_;
      for (size_t i = 0; i < n && same; ++i) same = Bits(orderY_[i]) == Bits(pl.rows[i].head.Y);
      if (!same || pl.rows.size() > orderY_.size()) {
        for (size_t i = 0; i < n; ++i) orderY_[i] = pl.rows[i].head.Y;
        orderN_ = n;
        orderOk_ = pl.rows.size() <= orderY_.size() && TopToBottomOrder({orderY_.data(), n}, order_);
        orderKept_ = orderOk_;
      }
    }
    return orderOk_ ? &order_ : nullptr;
  }

  const RunInput& in_;
  const LayoutConditions& lc_;
  IAnchorDesigner& anchor_;
  IHanSelector* han_;
  const ProgressFn& progress_;
  RunResult res_;
  size_t capacity_ = 0;
  AncLimit limits_{};
  float unit_ = 0;  // the free lengths' rounding unit
  // RowSection's height of a blank choice, as it divides it.
  static constexpr double kNoSectionHeight = 0.0 / 1000;
  int16_t slopeFlag_ = 0;
  std::string thetaName_;
  typANCINF anc_{};
  double b_ = 0;
  std::vector<typZahyou> shiftedAnchorage_;
  std::shared_ptr<const FaceGeometry> faces_;
  std::shared_ptr<const std::vector<NoriItem>> nori_;  // the last combination's face list
  std::shared_ptr<const CaseMargins::Array> margins_;  // and its margins
  struct FacesShown {
    std::vector<NoriItem> nori;
    CaseMargins::Array margins;
  };
  uint64_t noriFill_ = 0;  // the placement's heads fill nori_ and margins_ were last found alike for
  Placement placement_;  // the combination's, its buffers kept for the next
  std::array<KeptRows, 8> kept_{};  // the rows of combination keptFor_'s cases
  size_t keptN_ = 0;
  int64_t keptFor_ = -1;
  RowOrder order_{};     // its rows top to bottom, for combination orderFor_
  int64_t orderFor_ = -1;
  bool orderOk_ = false;
  std::array<double, kMaxAnchors> orderY_{};  // the heights order_ was worked out for
  size_t orderN_ = 0;
  bool orderKept_ = false;
  PlacementInput pin_;  // the combinations' placement input, but for spacing, rows and inclination
  SoilMeter soils_;
  std::shared_ptr<PlacementKept> placed_;  // this run's alone, or the prepared input's
  PlacementScratch& placementScratch_;
  std::vector<PlacementKept::Free>& free_;  // by the number of the cast
};

}  // namespace

RunResult ExecAutoCalc(const RunInput& in, IAnchorDesigner& anchor, IHanSelector* han, const ProgressFn& progress) {
  if (!in.lc) {
    RunResult r;
    r.error = "レイアウト条件がありません。";
    return r;
  }
  return LayoutRunner(in, anchor, han, progress).Go();
}

}  // namespace autolayout
