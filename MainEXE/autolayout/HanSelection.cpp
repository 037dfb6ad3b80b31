/*
 * Works out the reaction body for one case of anchor spacings, margins and anchor force, and
 * leaves one result record per installation range. Select starts the run, AutoCalcHanryoku makes
 * fresh records and picks a path by the component's body type, and the path takes its lengths from
 * the settings, holds them against margins and spacings and has the component do the design. The
 * paths share the current request, the records and the han structure, which they change before
 * each design, so cases must run one after the other. A path reports failure by returning false
 * with a code, and records may be partly filled by then.
 */
#include "MainEXE/autolayout/HanSelection.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "MainEXE/autolayout/LayoutGeometry.h"
#include "common/geometry/CommonEvent.h"
#include "MainEXE/layout/core/Auto_CalCore.h"
#include "platform/vb/vb.h"

namespace autolayout {

// ------------------------------------------------------------- helpers

float CalcRemainLength1(float a, float b, float pitch, int16_t n, double total) {
  // The sum of overhangs and spans is formed in single precision and only then taken from the
  // double total. The variants below differ in which terms are Single, so merging them can change
  // the last digits. With a = b = 1, pitch 2, n = 3 and total 9 the rest is 1 and the result 10.
  return static_cast<float>((total - ((a + b) + static_cast<float>(n) * pitch)) * 10);
}
float CalcRemainLength2(double total, double pitch, int16_t n, double offset) {
  return static_cast<float>((total - (n * pitch + offset)) * 10);
}
float CalcRemainLength3(double total, double pitch, int16_t n, float offset1, float offset2) {
  return static_cast<float>((total - (n * pitch + offset1 + offset2)) * 10);
}
float CalcRemainLength4(double total, double pitch, int16_t n, float offset) {
  return static_cast<float>((total - (n * pitch + offset)) * 10);
}

double GetUragomeMortarH(const CDataUragome& u) {
  // A TankaType other than 0 takes the entered value; otherwise the index picks from the table,
  // and an index outside 0 to 7 gives 0 instead of reading past it.
  if (u.TankaType != 0) return u.SetMortarH;
  static constexpr int kReg[8] = {5, 10, 20, 30, 40, 50, 60, 70};
  return u.RegMortarHIndex >= 0 && u.RegMortarHIndex <= 7 ? kReg[u.RegMortarHIndex] : 0;
}

double GetUragomeAddH(const CDataUragome& u) {
  // Both switches must be on for any added height. The two sources have different scales: an
  // entered MortarH of 250 gives 0.25, while table index 4 gives 40 and so 0.4.
  if (u.IsAddPlate == 0 || u.IsUragome == 0) return 0;
  if (u.MortarHType != 0) return u.MortarH / 1000.0;
  return GetUragomeMortarH(u) / 100;
}

namespace {

// Type 0 is a fixed length, any other type a share of the spacing: Ritu 0.5 at a span of 2 gives
// 1.
double Len(const typAutoCalcLen& L, double span) { return L.Type == 0 ? L.Kotei : L.Ritu * span; }

// Rounded half to even to 0.01 m unless 0.
double R2Even(double v) { return v == 0 ? 0 : vb::CLng(v * 100) / 100.0; }
// The length cut to an even number of centimetres.
double EvenCm(double v) { return vb::CLng(v * 100) % 2 != 0 ? v - 0.01 : v; }
// Values that do not fit an int16_t, infinities and NaN become 0, so the conversion is not asked
// for a number it cannot hold. The limit is tested before rounding, so 32767.2 gives 0 as well.
int16_t SafeCInt(double v) {
  if (!std::isfinite(v) || v > 32767 || v < -32768) return 0;
  return vb::CInt(v);
}

}  // namespace

// ------------------------------------------------------------- dispatch

int HanSelection::CountUsedRanges() const {
  // A negative row count marks a range as unused. A count of 0 still counts as used, and
  // FrameFamily reports such a range as a failure.
  int n = 0;
  for (int r = 0; r < kRanges; ++r)
    if (req_->placement->rangeRowCount[r] >= 0) ++n;
  return n;
}

double HanSelection::MinMargin() const {
  // The start value is returned unchanged when no range is in use, so it then works as no limit at
  // all.
  double m = 999999;
  for (int r = 0; r < kRanges; ++r) {
    if (req_->placement->rangeRowCount[r] < 0) continue;
    m = std::min({m, req_->placement->margins[r].TopMargin, req_->placement->margins[r].BottomMargin});
  }
  return m;
}

// The margins of the first range in use: the block sizes of a case are held
// against them alone.
const RangeMargin& HanSelection::FirstMargins() const {
  for (int r = 0; r < kRanges; ++r)
    if (req_->placement->rangeRowCount[static_cast<size_t>(r)] >= 0) return req_->placement->margins[static_cast<size_t>(r)];
  // With no range in use the first entry stands in, so the reference always points at a real
  // element.
  return req_->placement->margins[0];
}

void HanSelection::InitHaniKekka() {
  // Reads hanType_, the request and the new record set, so all three must be set before the call.
  const int n = CountUsedRanges();
  const double a = req_->a, b = req_->b;
  int16_t span = 0;
  if (hanType_ == 1 || hanType_ == 2)
    span = SafeCInt(s_.lc->AutoCalcHanN.SpanNum);
  else if (hanType_ == 5)
    span = s_.lc->AutoCalcHanR.YokoSpanNum;
  else
    span = a != 0 ? SafeCInt(10 / a) : 0;
  // Every record gets the common fields, so a record beyond the used ones
  // and the records of unused ranges agree with the used ones.
  for (typHanHaniKekka& k : *hani_) {
    k.RangeCount = static_cast<int16_t>(n);
    k.Spacing = {b, a};
    k.HanSpanCount = span;
    // Without joint data the plate and nut fields keep the values of a fresh record. The designs
    // later read PlateLeg back from the records, so this has to happen before any path runs.
    if (req_->joy) {
      k.PlateLeg = req_->joy->intTdPltLeg;
      k.PlateThick = req_->joy->Sgl_PlateThick;
      k.PlateH = req_->joy->sngTdPltH;
      k.NutH = req_->joy->sgl_Nut;
    }
  }
}

int16_t HanSelection::AutoCalcHanryoku(const HanRequest& req) {
  // Only the address is kept, so the request must outlive the calculation and everything that
  // reads req_ afterwards.
  req_ = &req;
  last_.reset();
  // A new set for each case, because the HanChoice of an earlier case still shares the old one and
  // must not change under it.
  hani_ = std::make_shared<HaniKekkaSet>();
  // One height and width pair per placed row. Only FrameFamily fills them; on the other paths they
  // stay zero.
  ancHanSize_.assign(req.placement->rows.size(), {0, 0});
  hanType_ = s_.component->HanType();
  InitHaniKekka();
  const double Td = req.kekka->AncRyoku;
  int16_t code = 0;
  bool ok;
  switch (hanType_) {
    case 1:
    case 2: ok = AutoCalcAN(Td, code); break;
    case 3:
    case 25: ok = AutoCalcAH(Td, code); break;
    case 4: ok = AutoCalcAJ(Td, code); break;
    case 5: ok = AutoCalcAR(Td, code); break;
    // Every type without a case of its own goes to the product path, which separates type 6 from
    // the rest itself.
    default: ok = AutoCalcAG2(Td, req.kekka->sakukoukei, code); break;
  }
  // The code is dropped on success, so a code set along the way reaches the caller only together
  // with a failure.
  return ok ? 0 : code;
}

HanChoice HanSelection::Select(const HanRequest& req) {
  HanChoice c;
  // The choice is filled on failure too, from whatever the records hold by then, so the caller
  // must look at result before using the sizes.
  c.result = AutoCalcHanryoku(req);
  c.hanType = hanType_;
  // The summary sizes are those of the first record; the other ranges are reached through c.hani.
  const typHanHaniKekka& k0 = (*hani_)[0];
  c.productName = k0.ProductName;
  c.size1 = static_cast<float>(k0.Length1);
  c.size2 = static_cast<float>(k0.Length2);
  c.size3 = k0.BodyHeight;
  c.size4 = k0.BodyWidth;
  c.bodyHeight = k0.BodyHeight;
  // The case keeps the records; the next choice starts from fresh ones.
  c.rowSection = std::move(ancHanSize_);
  // last_ and the choice share one record set, so a change through either shows in both until the
  // next case starts.
  last_ = hani_;
  c.hani = hani_;
  return c;
}

// The component only reads the frame table and the factors it is handed,
// so one copy of them serves every case of the run.
void HanSelection::FillContener(DataContener& c, int16_t item, bool seinou) {
  // Items count from 1. An item outside the table, or an empty place in it, leaves the container's
  // frame table as it was.
  if (s_.frames && item >= 1 && item <= s_.frames->Count() && s_.frames->item(item)) {
    // The copy is known by its item number alone, so the source table must not change while the
    // copy is in use. Another item gets a new object, and containers filled earlier keep the old
    // one.
    if (!frameCopy_ || frameCopyItem_ != item) {
      frameCopy_ = std::make_shared<CDataGenbaFrame>();
      frameCopy_->Copy(*s_.frames->item(item));
      frameCopyItem_ = item;
    }
    c.GenbaFrameTBL = frameCopy_;
  }
  if (seinou && s_.seinou) {
    if (!seinouCopy_) {
      seinouCopy_ = std::make_shared<CDataSeinouKeisuu>();
      seinouCopy_->Copy(*s_.seinou);
    }
    c.SeinouKeisuu = seinouCopy_;
  }
}

double HanSelection::KeptR2::operator()(double v) {
  // A small cache with one entry per slot, keyed by the exact bits of the value. Two values that
  // fall on the same slot push each other out, which costs a new rounding but never gives a wrong
  // result, since the bits are compared before the entry is used.
  const uint64_t bits = std::bit_cast<uint64_t>(v);
  Entry& e = entries[(bits ^ (bits >> 29) ^ (bits >> 47)) % entries.size()];
  if (!e.set || e.bits != bits) e = {bits, true, Round2(v)};
  return e.value;
}

// The component only reads the container of a frame design, so one serves
// every case of the run that asks for the same frame table and factors.
DataContener& HanSelection::FrameContener(int16_t item, bool seinou) {
  // Only the last container is kept. A call with another item or factor flag destroys it, so a
  // returned reference must not be held across such a call.
  if (!frameCont_ || frameContItem_ != item || frameContSeinou_ != seinou) {
    frameCont_ = std::make_unique<DataContener>();
    FillContener(*frameCont_, item, seinou);
    frameContItem_ = item;
    frameContSeinou_ = seinou;
  }
  return *frameCont_;
}

void HanSelection::StoreBlock(typHanHaniKekka& k, const auto& q, float D1) {
  // These ranges and D1 are kept even when the design fails; the section fields are written only
  // for a design that holds.
  k.DanmenCommon = q.DanmenCommon;
  k.TekkinRange = q.TekkinRange;
  k.StirrupRange = q.StirrupRange;
  k.AncNukikei = D1;
  if (q.HanOK != 0) StoreSection(k, q);
}

// One block size shared by every used range.
void HanSelection::StoreOneSize(typHanHaniKekka& k, int16_t rows, double t, double u, const auto& q, float D1) {
  // Anchors in a column have one span fewer than rows: 5 rows give 4 spans.
  k.RowSpanCount = static_cast<int16_t>(rows - 1);
  // Only the record gets rounded sizes; the design has already run with the unrounded ones.
  k.Length1 = R2Even(t);
  k.Length2 = R2Even(u);
  StoreBlock(k, q, D1);
}

// The chosen section, its bars and the corrected force.
void HanSelection::StoreSection(typHanHaniKekka& k, const auto& q) {
  // The section comes from the design result, except the two DanmenKeijou values, which are read
  // from the shared han and so must be stored before another case changes it.
  k.BodyWidth = static_cast<float>(q.b);
  k.BodyHeight = q.h;
  k.DanmenKeijou1 = SafeCInt(s_.han->DanmenKeijou[3][1]);
  k.DanmenKeijou2 = SafeCInt(s_.han->DanmenKeijou[3][2]);
  k.CalcHaitiLenType = q.Type_CalcHaitiLen;
  k.HaitiLenKeijyou = q.HaitiLenKeijyou;
  k.Bars = q.Bars;
  k.BarCnt = q.BarCnt;
  k.Stirrup = q.Stirrup;
  k.StirrupSpc = q.StirrupSpc;
  k.BarKei = q.BarKei;
  k.BarAs = q.BarAs;
  k.StirrupKei = q.StirrupKei;
  k.StirrupAs = q.StirrupAs;
  k.CorrectedTd = q.AnchorPowHosei;
}

// ------------------------------------------------------------- frames

bool HanSelection::Overhangs(const typAutoCalcLen& up, const typAutoCalcLen& down, const typAutoCalcLen& left,
                             const typAutoCalcLen& right, int16_t cut, double minH, int r,
                             std::array<double, 4>& used, int16_t& code) {
  const double a = req_->a, b = req_->b;
  double above = Len(up, b), below = Len(down, b);
  const double l = Len(left, a), rt = Len(right, a);
  const RangeMargin& M = req_->placement->margins[static_cast<size_t>(r)];
  bool ok = true;
  // A length within the margin stays. A longer one fails the range when cutting is off, otherwise
  // it is cut to the margin and fails only if that is below the minimum. With 1.2 against a margin
  // of 0.9 and a minimum of 0.5 it becomes 0.9 and passes; a margin of 0.4 fails. The comparison
  // in Single lets a margin equal to the minimum pass despite tiny differences.
  auto fit = [&](double& v, double margin) {
    if (v <= margin) return;
    if (cut == 0) {
      ok = false;
      return;
    }
    v = margin;
    if (static_cast<float>(margin) < static_cast<float>(minH)) ok = false;
  };
  // Both lengths are fitted even if the first one fails, so the record below shows the outcome for
  // each.
  fit(below, M.BottomMargin);
  fit(above, M.TopMargin);
  if (!ok) code = 1;
  typHanHaniKekka& k = (*hani_)[static_cast<size_t>(r)];
  // For frames and plates Length1 and Length2 hold the overhangs above and below, not the sides of
  // a block.
  k.Length2 = overhangR2_(below);
  k.Length1 = overhangR2_(above);
  k.LeftOverhang = overhangR2_(l);
  k.RightOverhang = overhangR2_(rt);
  // The design gets the unrounded lengths, in the order above, below, left, right; only the record
  // is rounded.
  used = {above, below, l, rt};
  // A beam on an elastic foundation spans half the spacing to each side of
  // its anchor: b / 2 both ways along the slope, a / 2 both ways across it,
  // as the range's report rebuilds it. The record keeps the two half
  // spacings in its side overhangs, across first, along second.
  if (s_.han->Kouzou != 0) {
    // Replaces the lengths for the design only. Whether the range passes was already decided by
    // the fit above, and Length1 and Length2 keep the fitted overhangs.
    used = {b / 2, b / 2, a / 2, a / 2};
    k.LeftOverhang = a / 2;
    k.RightOverhang = b / 2;
  }
  return ok;
}

// Frames and continuous plates: per used range the overhangs against its
// margins, then one design of that range while the case still holds.
template <class Cond, class Req, class Exec>
bool HanSelection::FrameFamily(double Td, int16_t& code, const Cond& c, int16_t spans, Req& q, bool plate,
                               Exec exec) {
  typHanInf& han = *s_.han;
  const double a = req_->a, b = req_->b;
  (*hani_)[0].RangeCount = static_cast<int16_t>(CountUsedRanges());
  bool result = true;
  // Index of the range's first row in ancHanSize_, which holds the rows of the used ranges one
  // after the other.
  size_t row = 0;
  for (int r = 0; r < kRanges; ++r) {
    const int16_t rows = req_->placement->rangeRowCount[static_cast<size_t>(r)];
    if (rows < 0) continue;
    typHanHaniKekka& k = (*hani_)[static_cast<size_t>(r)];
    std::array<double, 4> o{};
    if (!Overhangs(c.HaridashiUe, c.HaridashiShita, c.HaridashiHidari, c.HaridashiMigi, c.HaridashiCut,
                   c.MinHaridashi, r, o, code))
      result = false;
    // After a failure the later ranges still get their overhangs recorded but no design, and one
    // that breaks its margin can still set the code to 1.
    if (result) {
      k.RowSpanCount = static_cast<int16_t>(rows - 1);
      if (plate) {
        k.DesignTd = static_cast<float>(Td);
        // A plate starts each range with an empty request. A frame goes on with the same one,
        // which AutoCalcAN keeps in frameReq_ from case to case, so a field not set below carries
        // over.
        q = Req{};
      }
      // Index 1 is along the slope with spacing b, index 2 across it with spacing a; la takes the
      // overhangs above and left, lb those below and right.
      q.l[1] = static_cast<float>(b);
      q.l[2] = static_cast<float>(a);
      q.ln[1] = static_cast<int16_t>(rows - 1);
      q.ln[2] = spans;
      q.la[1] = static_cast<float>(o[0]);
      q.la[2] = static_cast<float>(o[2]);
      q.lb[1] = static_cast<float>(o[1]);
      q.lb[2] = static_cast<float>(o[3]);
      q.AnchorPow = static_cast<float>(Td);
      // Decided at compile time: only a request type that has KasouHari gets these fields, so one
      // template serves both families.
      if constexpr (requires { q.KasouHari; }) {
        q.h = 0;
        q.u = SafeCInt(k.PlateLeg);
        q.KasouHari = c.KasouhariType;
        q.intKasouHariType = c.KasouhariLimit;
      }
      // A used range without rows would have -1 spans, so it fails with code 2 and the design is
      // not called.
      if (rows == 0) {
        q.HanOK = 0;
        result = false;
        code = 2;
      } else {
        q.sngAncNukikei = c.D1;
        q.bolShiatuONOFF = han.bolShiatuCalcONOFF;
        han.Type_Menseki = 0;
        han.Shiatsu[1][2] = k.PlateLeg;
        han.Shiatsu[1][3] = c.D1;
        // The table covers types 0 to 4; any other type keeps the value han already has.
        if (han.Type_Han >= 0 && han.Type_Han < 5) han.Type_CalcHaitiLen = s_.lc->HaitiLenType[han.Type_Han];
        // Frame items count from 1 while Type_Han counts from 0, hence the added 1. Only frames
        // get the performance factors.
        q = exec(han, q, FrameContener(static_cast<int16_t>(han.Type_Han + 1), !plate));
      }
      s_.component->HanData(han);
      k.DanmenCommon = q.DanmenCommon;
      k.TekkinRange = q.TekkinRange;
      k.StirrupRange = q.StirrupRange;
      k.AncNukikei = q.sngAncNukikei;
      if (rows != 0 && q.HanOK != 0) {
        StoreSection(k, q);
        // Continuous plates give their width as a Single.
        const double w = plate ? SafeCInt(q.b) : static_cast<double>(q.b);
        // Each row of the range gets the same section; the second bound keeps the writes inside
        // the array if the counts add up to more rows than were placed.
        for (int16_t j = 0; j < rows && row + static_cast<size_t>(j) < ancHanSize_.size(); ++j)
          ancHanSize_[row + static_cast<size_t>(j)] = {static_cast<double>(q.h), w};
        k.UncoveredArea = CalcRemainLength1(q.la[1], q.lb[1], q.l[1], static_cast<int16_t>(rows - 1),
                                            req_->placement->margins[static_cast<size_t>(r)].FaceLength);
      } else if (rows != 0) {
        result = false;
        code = 2;
      }
    }
    // Advances for a failed range too, otherwise the sections of the next range would land on the
    // wrong rows.
    row += static_cast<size_t>(rows);
  }
  return result;
}

bool HanSelection::AutoCalcAN(double Td, int16_t& code) {
  const typAutoCalcHanN& c = s_.lc->AutoCalcHanN;
  return FrameFamily(Td, code, c, SafeCInt(c.SpanNum), frameReq_, false,
                     [this](typHanInf& h, typHanAutoN& q, DataContener& k) {
                       return s_.component->ExecCalcAN(h, *s_.han2, q, k);
                     });
}

bool HanSelection::AutoCalcAR(double Td, int16_t& code) {
  const typAutoCalcHanR& c = s_.lc->AutoCalcHanR;
  typHanAutoR q{};
  return FrameFamily(Td, code, c, c.YokoSpanNum, q, true, [this](typHanInf& h, typHanAutoR& r, DataContener& k) {
    return s_.component->ExecCalcAR(h, *s_.han2, r, k);
  });
}

// ------------------------------------------------------------- blocks

bool HanSelection::AutoCalcAH(double Td, int16_t& code) {
  typHanInf& han = *s_.han;
  const bool universal = han.Type_Han == hantype::Universal;
  // A copy, since the universal type has its own settings while the rest of the method is the same
  // for both.
  const typAutoCalcHanH c = universal ? s_.lc->AutoCalcHanHU : s_.lc->AutoCalcHanH;
  const double a = req_->a, b = req_->b;
  (*hani_)[0].RangeCount = static_cast<int16_t>(CountUsedRanges());
  const Placement& pl = *req_->placement;

  std::unique_ptr<DataContener> cont;
  // Run before every design, as it resets the han and request fields the design starts from. The
  // container is built on first use and then serves all sizes tried in this call.
  auto prepare = [&](auto& q, float plateLeg) {
    han.Type_Menseki = 0;
    han.Shiatsu[1][1] = han.Kyoyou[1][1];
    han.Shiatsu[1][2] = plateLeg;
    han.Shiatsu[1][3] = c.D1;
    if (!universal && han.Type_Han >= 0 && han.Type_Han < 5)
      han.Type_CalcHaitiLen = s_.lc->HaitiLenType[han.Type_Han];
    if (!cont) {
      cont = std::make_unique<DataContener>();
      FillContener(*cont, msubAnchor::GetGenbaFrameIndex(han.Type_Han), false);
    }
    q.AnchorPow = static_cast<float>(Td);
    q.bolShiatuONOFF = han.bolShiatuCalcONOFF;
    q.sngAncNukikei = c.D1;
  };

  if (c.HaichiType == 0 || c.HaichiType == 1) {
    bool result = true;
    double t, u;
    if (c.HaichiType == 0) {
      t = Len(c.TateLen, b);
      u = Len(c.YokoLen, a);
    } else {
      // Here the settings give the gap between blocks, so the block is the spacing less the gap: b
      // = 2 and a gap of 0.5 give 1.5.
      t = b - Len(c.TateAki, b);
      u = a - Len(c.YokoAki, a);
      if (!(t > 0 && u > 0)) {
        code = 2;
        return false;
      }
    }
    // One size for the whole case, held against the first range's margins.
    const RangeMargin& M0 = FirstMargins();
    // The block sits centred on its anchor, so half its height must fit each margin. A later check
    // overwrites the code: with t = 3, b = 2 and margins of 1 the result is 3, not 1.
    if (t / 2 > M0.BottomMargin) result = false, code = 1;
    if (t / 2 > M0.TopMargin) result = false, code = 1;
    if (u > a) result = false, code = 3;
    if (t > b) result = false, code = 3;
    typHanAutoH q{};
    q.la = {0, static_cast<float>(t / 2), static_cast<float>(u / 2)};
    q.lb = q.la;
    q.h = 0;
    q.u = SafeCInt((*hani_)[0].PlateLeg);
    q.KasouHari = c.KasouhariType;
    q.intKasouHariType = c.KasouhariLimit;
    prepare(q, (*hani_)[0].PlateLeg);
    q = s_.component->ExecCalcAH(han, *s_.han2, q, *cont);
    // An unfit size ends here with the code of the last failed check, and no sizes are written to
    // the records.
    if (!result) return false;
    for (int r = 0; r < kRanges; ++r) {
      const int16_t rows = pl.rangeRowCount[static_cast<size_t>(r)];
      if (rows < 0) continue;
      typHanHaniKekka& k = (*hani_)[static_cast<size_t>(r)];
      StoreOneSize(k, rows, t, u, q, c.D1);
      k.DesignTd = static_cast<float>(Td);
      if (q.HanOK == 0) {
        result = false;
        code = 2;
      } else {
        // With a face of 10, spacing 2, 4 rows and a block of 1.5 the blocks reach over 3 * 2 +
        // 1.5 = 7.5, which leaves 2.5 and gives 25.
        k.UncoveredArea = CalcRemainLength2(pl.margins[static_cast<size_t>(r)].FaceLength, b,
                                            static_cast<int16_t>(rows - 1), t);
      }
    }
    return result;
  }

  // Smallest square the ground carries, grown per range within the first
  // range's margins.
  bool result = true;
  const double lim = std::min(FirstMargins().TopMargin, FirstMargins().BottomMargin);
  for (int r = 0; r < kRanges; ++r) {
    const int16_t rows = pl.rangeRowCount[static_cast<size_t>(r)];
    if (rows < 0) continue;
    typHanHaniKekka& k = (*hani_)[static_cast<size_t>(r)];
    const RangeMargin& M = pl.margins[static_cast<size_t>(r)];
    result = true;
    bool vFixed = false, hFixed = false;
    double t = 0.5, u = 0.5;
    // Even the starting block of 0.5 is too high when the margin is below 0.25, and the whole case
    // ends at once.
    if (t / 2 > lim) {
      code = 1;
      return false;
    }
    typHanAutoH q{};
    bool found = false;
    for (int guard = 0; guard < 10000; ++guard) {
      // The height stops at twice the margin cut to two decimals: a limit of 0.777 gives 0.77 and
      // so 1.54. Once fixed it grows no more, while the width may go on, so the block need not
      // stay square.
      if (!vFixed && t / 2 >= lim) {
        t = vb::FormatRound(2 * CommonEvent::RoundDown(static_cast<float>(lim), 2), 2);
        vFixed = true;
      }
      if (!hFixed && a <= u) {
        u = EvenCm(a);
        hFixed = true;
      }
      // Comes after the margin limit so that the spacing has the last word: a height that reaches
      // b is set back to b in even centimetres, for instance 1.25 to 1.24.
      if (CommonEvent::CompareReal(b, "<=", t)) {
        vFixed = true;
        t = EvenCm(b);
      }
      if (CommonEvent::CompareReal(a, "<=", u)) {
        hFixed = true;
        u = EvenCm(a);
      }
      const bool both = vFixed && hFixed;
      k.RowSpanCount = static_cast<int16_t>(rows - 1);
      if (!both && CommonEvent::CompareReal(lim, "<", t / 2) && CommonEvent::CompareReal(a, "<", u)) {
        code = 3;
        break;
      }
      q.la = {0, static_cast<float>(t / 2), static_cast<float>(u / 2)};
      q.lb = q.la;
      k.Length1 = R2Even(t);
      k.Length2 = R2Even(u);
      q.u = SafeCInt(k.PlateLeg);
      q.KasouHari = c.KasouhariType;
      q.intKasouHariType = c.KasouhariLimit;
      k.DesignTd = static_cast<float>(Td);
      prepare(q, k.PlateLeg);
      q = s_.component->ExecCalcAH(han, *s_.han2, q, *cont);
      if (q.HanOK != 0) {
        found = true;
        break;
      }
      // With both sides at their limit the next round would try the same block again, so the
      // search ends with code 3.
      if (both) {
        code = 3;
        break;
      }
      // Rounding after each step keeps the sizes at clean values such as 0.6 and 0.7 instead of
      // adding up binary errors.
      if (!vFixed) t = vb::FormatRound(t + 0.1, 2);
      if (!hFixed) u = vb::FormatRound(u + 0.1, 2);
    }
    // Also reached after a failed search, when the record shows the last size tried but gets no
    // section.
    StoreBlock(k, q, c.D1);
    k.UncoveredArea = CalcRemainLength2(M.FaceLength, b, static_cast<int16_t>(rows - 1), t);
    if (!found) {
      result = false;
      code = 3;
    }
  }
  return result;
}

bool HanSelection::AutoCalcAJ(double Td, int16_t& code) {
  typHanInf& han = *s_.han;
  const typAutoCalcHanJ& c = s_.lc->AutoCalcHanJ;
  const double a = req_->a, b = req_->b;
  const Placement& pl = *req_->placement;
  (*hani_)[0].RangeCount = static_cast<int16_t>(CountUsedRanges());
  double t = 0, u = 0;
  if (c.HaichiType == 0) {
    t = Len(c.TateLen, b);
    u = Len(c.YokoLen, a);
  } else if (c.HaichiType == 1) {
    t = b - Len(c.TateAki, b);
    u = a - Len(c.YokoAki, a);
  }
  bool result = true;
  // Any other HaichiType leaves both sides at 0 and ends here with code 2. All checks run before
  // the design, and the last failed one sets the code, so a block too large for both spacing and
  // margin reports 1, unlike in AutoCalcAH.
  if (!(t > 0 && u > 0)) result = false, code = 2;
  if (b < t) result = false, code = 3;
  if (a < u) result = false, code = 3;
  const RangeMargin& M0 = FirstMargins();
  if (t / 2 > M0.BottomMargin) result = false, code = 1;
  if (t / 2 > M0.TopMargin) result = false, code = 1;
  if (!result) return false;

  typHanAutoJ q{};
  q.b = 0;
  q.la = {0, static_cast<float>(t / 2), static_cast<float>(u / 2)};
  q.lb = q.la;
  han.Type_Menseki = 0;
  han.Shiatsu[1][1] = han.Kyoyou[1][1];
  han.Shiatsu[1][2] = (*hani_)[0].PlateLeg;
  han.Shiatsu[1][3] = c.D1;
  if (han.Type_Han >= 0 && han.Type_Han < 5) han.Type_CalcHaitiLen = s_.lc->HaitiLenType[han.Type_Han];
  DataContener cont;
  FillContener(cont, static_cast<int16_t>(han.Type_Han + 1), false);
  q.AnchorPow = static_cast<float>(Td);
  q.bolShiatuONOFF = han.bolShiatuCalcONOFF;
  q.sngAncNukikei = c.D1;
  q = s_.component->ExecCalcAJ(han, *s_.han2, q, cont);
  // One design serves all ranges; they differ only in row count and face length.
  for (int r = 0; r < kRanges; ++r) {
    const int16_t rows = pl.rangeRowCount[static_cast<size_t>(r)];
    if (rows < 0) continue;
    typHanHaniKekka& k = (*hani_)[static_cast<size_t>(r)];
    StoreOneSize(k, rows, t, u, q, c.D1);
    if (q.HanOK == 0) {
      result = false;
      code = 2;
    }
    k.UncoveredArea = CalcRemainLength3(pl.margins[static_cast<size_t>(r)].FaceLength, b,
                                        static_cast<int16_t>(rows - 1), static_cast<float>(t / 2),
                                        static_cast<float>(t / 2));
  }
  return result;
}

// ------------------------------------------------------------- ZIVOV, products

bool HanSelection::AutoCalcAG2(double Td, double drill, int16_t& code) {
  typHanInf& han = *s_.han;
  const typAutoCalcHan2& c = s_.lc->AutoCalcHan2;
  const Placement& pl = *req_->placement;
  (*hani_)[0].RangeCount = static_cast<int16_t>(CountUsedRanges());
  const float b = static_cast<float>(req_->b);
  const double a = req_->a;
  // Products are held against the tightest margin of all used ranges, not those of the first range
  // as the blocks are.
  const double minMargin = MinMargin();
  float vlen = b, hlen = static_cast<float>(a);
  if (c.HaichiType == 2) {
    const float cv = static_cast<float>(Len(c.TateAki, b));
    const float ch = static_cast<float>(Len(c.YokoAki, a));
    vlen = b - cv;
    hlen = static_cast<float>(a) - ch;
  }
  // A centred body may be at most twice the smallest margin high: a margin of 0.8 cuts a length of
  // 2 to 1.6.
  const float vmax = vlen / 2 > static_cast<float>(minMargin) ? static_cast<float>(2 * minMargin) : vlen;

  auto eachRange = [&](auto&& f) {
    for (int r = 0; r < kRanges; ++r) {
      const int16_t rows = pl.rangeRowCount[static_cast<size_t>(r)];
      if (rows < 0) continue;
      typHanHaniKekka& k = (*hani_)[static_cast<size_t>(r)];
      k.RowSpanCount = static_cast<int16_t>(rows - 1);
      k.DanmenKeijou1 = SafeCInt(han.DanmenKeijou[3][1]);
      k.DanmenKeijou2 = SafeCInt(han.DanmenKeijou[3][2]);
      f(k, rows, pl.margins[static_cast<size_t>(r)].FaceLength);
    }
  };

  if (hanType_ != 6) {
    typHanAuto2 q{};
    q.Haridashi = static_cast<float>(2 * minMargin);
    q.ancSpan = {0, vlen, hlen};
    q.l = {0, vmax, hlen};
    q.Condition = c.HaichiType;
    q.Koteichi = {0, -1, -1};
    q.value = {0, 0, 0};
    q.AnchorPow = static_cast<float>(Td);
    q.IsMinSize = c.IsMinSize;
    q.minSize = c.MinSize;
    q.IsNoneHaichi = c.IsNoneHaichi;
    q.IsSemiSquare45do = c.IsSemiSquare45do;
    q.IsSortPriorityTa = c.IsPriorityTa;
    q = s_.component->ExecCalcA2(han, *s_.han2, q);
    if (q.HanOK == 0) {
      // The component's own error number is passed on here, unlike the codes set in the other
      // paths.
      code = q.ErrIndex;
      return false;
    }
    eachRange([&](typHanHaniKekka& k, int16_t rows, double face) {
      k.Length1 = q.HanSize[1];
      k.Length2 = q.HanSize[2];
      k.ProductName = q.HanYobina;
      k.BodyHeight = q.HanHeight * 1000;
      typHanPrdInfo& p = k.ProductInfo;
      p.PrdType = hanType_;
      p.PrdIndex = q.HanIndex;
      p.PrdYobina = q.HanYobina;
      p.PrdTate = q.HanTate;
      p.PrdYoko = q.HanYoko;
      p.PrdTan = q.HanTan;
      p.PrdArea = q.HanArea;
      p.PrdCon = q.HanCon;
      p.PrdConType = q.ConType;
      if (hanType_ == 7) p.PrdSubType = han.Type_PC[1];
      if (hanType_ == 8) p.PrdSubType = han.Type_PUC[2];
      p.PrdFrameW = q.FrameW;
      p.PrdTa = q.Ta;
      if (hanType_ == 17) {
        const int iu = han.intKoalaUnpanCheck, ik = han.intKoalaKoubaiCheck;
        k.KoalaUnpan = iu >= 1 && iu <= 3 ? han.sngKoalaUnpan[static_cast<size_t>(iu)] : 0;
        k.KoalaKoubai = ik >= 1 && ik <= 3 ? han.sngKoalaKoubai[static_cast<size_t>(ik)] : 0;
        k.KoalaDoshitu = han.intKoalaDoshitu;
        // The length along the slope is rounded to three decimals before the factor 10: 4 rows at
        // 2 with a size of 1.2 give 7.2 and so 72.
        k.KoalaArea = static_cast<float>(vb::FormatRound((rows - 1) * b + q.HanSize[1], 3) * 10);
      }
      k.CorrectedTd = q.AnchorPowHosei;
      k.UncoveredArea = CalcRemainLength4(face, b, static_cast<int16_t>(rows - 1), q.HanSize[1]);
    });
    return true;
  }

  // ZIVOV: square plates from 1.0 m to 3.0 m in 0.1 m steps.
  bool result = true;
  const float v = std::min(CommonEvent::RoundDown(vmax, 1), 3.0f);
  const float h = std::min(CommonEvent::RoundDown(hlen, 1), 3.0f);
  const float side = std::min(CommonEvent::RoundDown(std::min(v, h), 1), 3.0f);
  // No plate size is left below 1.0. The trials below may still run, but the result stays a
  // failure with code 1.
  if (v < 1.0f || h < 1.0f) result = false;
  typHanAutoG q{};
  q.Haridashi = static_cast<float>(2 * minMargin);
  const float s = std::min(v, h);
  q.l = {0, s, s};
  q.Condition = c.HaichiType;
  q.Koteichi = {0, -1, -1};
  q.AnchorPow = static_cast<float>(Td);
  han.G_Type_Saku = drill < 100 ? 0 : 1;
  // The sizes come from a Single counter stepped by 0.1: its drift decides
  // whether the last size is reached, and the component gets the drifted size.
  std::vector<float> sizes;
  const float step = 0.1f;
  // The order decides which plate wins, as the first that holds is taken: type 0 goes down from
  // the largest side, type 1 up from 1.0, and any other type tries a single size.
  if (c.HaichiType == 0)
    for (float sz = side; sz >= 1.0f; sz = sz - step) sizes.push_back(sz);
  else if (c.HaichiType == 1)
    for (float sz = 1.0f; sz <= side; sz = sz + step) sizes.push_back(sz);
  else
    sizes.push_back(q.l[1]);
  typHanAutoG last = q;
  for (float sz : sizes) {
    // Each size starts from the untouched request, so nothing the component wrote for the previous
    // size carries over.
    typHanAutoG t = q;
    t.value = {0, sz, sz};
    last = s_.component->ExecCalcAG(han, *s_.han2, t);
    if (last.HanOK != 0) break;
  }
  if (result && last.HanOK != 0) {
    eachRange([&](typHanHaniKekka& k, int16_t rows, double face) {
      k.Length1 = vb::FormatRound(static_cast<double>(last.BasePlateHaba), 3);
      k.Length2 = vb::FormatRound(static_cast<double>(last.BasePlateAtusa), 3);
      k.BodyWidth = last.HanHaba;
      k.BodyHeight = last.HanTakasa * 1000;
      k.Bars = last.Bars;
      k.BarCnt = last.BarCnt;
      k.Stirrup = last.Stirrup;
      k.StirrupSpc = last.StirrupSpc;
      typHanPrdInfo& p = k.ProductInfo;
      p.PrdType = hanType_;
      p.PrdIndex = last.HanIndex;
      p.PrdYobina = last.HanYobina;
      p.RC = last.RC;
      p.RC_B = last.RC_B;
      p.RC_t = last.RC_t;
      p.BP = last.BP;
      p.BP_B = last.BP_B;
      p.BP_t = last.BP_t;
      p.KS = last.KS;
      p.KS_b = last.KS_b;
      p.KS_t = last.KS_t;
      p.PrdD = last.d;
      p.PrdBarKei = last.BarKei;
      k.CorrectedTd = last.AnchorPowHosei;
      k.UncoveredArea = CalcRemainLength4(face, b, static_cast<int16_t>(rows - 1), last.HanHaba);
    });
    return true;
  }
  // Code 2 means sizes were allowed but none held; code 1 means the room was too small for the
  // smallest plate.
  code = result ? 2 : 1;
  return false;
}

}  // namespace autolayout
