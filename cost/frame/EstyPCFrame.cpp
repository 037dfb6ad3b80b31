// Kinds 12, 13 and 14: the PC frame, the PUC pressure plate and the fit
// frame, bought as products and set by a crew; the PC frame and the PUC
// plate carry a patent fee, the fit frame is filled with concrete on site.
#include "cost/anchor/CostLines.h"
#include "cost/anchor/basMath.h"
#include "cost/anchor/basSorvant.h"
#include "cost/frame/clsEstyFrame.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;

namespace {
// Rounding step for the days and quantities of the sub-lines in these three kinds.
constexpr float kEstyPCFrameQ = 0.001f;
// The index is signed because the position comes from a shape or grade number; a negative one,
// like one past the end, reads as not set.
float EstyPCFrameAt(const std::vector<float>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : kNS;
}
}  // namespace

void clsEstyFrame::EstyPCFrame() {
  const typBUGA_FR3& b = base_.Buga().Frame12;
  AddPCSetItem();
  AddProductItem(1, sglAncHonsu, 2);
  AddPCPatentItem(b.Zappi2);
  AddUserItem(4);
  bytLineNo = 5;
  lngLineKingaku[5] = MiscLong(CalcItemMiscAmount(b.Zappi3));
  AddMiscAndBackfill(b.Zappi3, 5, 6, 7, 8);
}

// Differs from the PC frame in the fee: only the rate of Zappi2 is passed on, and the fee is
// worked out from the plate price instead of through the misc calculation.
void clsEstyFrame::EstyPUC() {
  const typBUGA_FR3& b = base_.Buga().Frame13;
  AddPUCSetItem();
  AddProductItem2();
  AddPUCPatentItem(b.Zappi2.sglRate);
  AddUserItem(4);
  bytLineNo = 5;
  lngLineKingaku[5] = MiscLong(CalcItemMiscAmount(b.Zappi3));
  AddMiscAndBackfill(b.Zappi3, 5, 6, 7, 8);
}

void clsEstyFrame::EstyFitFrame() {
  const typBUGA_FR4& b = base_.Buga().Frame14;
  AddFitSetItem();
  AddFitPourItem();
  AddProductItem3();
  AddUserItem(4);
  bytLineNo = 5;
  lngLineKingaku[5] = MiscLong(CalcItemMiscAmount(b.Zappi));
  AddMiscAndBackfill(b.Zappi, 5, 6, 7, 8);
}

// ---------------------------------------------------------------- setting work

int16_t clsEstyFrame::GetSetCountIndex() const {
  switch (base_.EstyKind) {
    case 12: return basSorvant::GetPlateShapeClass(usrCurFrame.intNo, usrCurFrame.intStdd1);
    // A grade of -1 is read as the first position of the output list; other grades are used as
    // they are, and CalcSetDay gets not set for one outside the list.
    case 13: return usrCurFrame.intStdd1 == -1 ? 0 : usrCurFrame.intStdd1;
    default: return 0;
  }
}

// 1 / (plates a day x (1 + correction of the 20-to-30 class)).
float clsEstyFrame::CalcSetDay(const typBUGA_ITEM& rec, const std::array<float, 3>& corr) const {
  const float c = EstyPCFrameAt(rec.sglBuga, GetSetCountIndex());
  const float k = corr[1];
  if (c == kNS || k == kNS) return kNS;
  // An output of 10 plates a day with a correction of -0.2 gives 8, so 0.125 days a plate. An
  // output of zero or a correction of -1 leaves nothing to divide by, and the days are then not
  // set.
  const float x = c * (1 + k);
  return x > 0 ? 1 / x : kNS;
}

float clsEstyFrame::AddSetLabourSub(const typBUGA_ITEM& rec, const std::array<float, 3>& corr, int16_t m) {
  const uint8_t zappi = IsInMiscBase(rec.Zappi.bytBase, 1);
  const float d = basMath::RoundOff(CalcSetDay(rec, corr), kEstyPCFrameQ);
  // With m = 0 the caller gets the rounded days and nothing is written. AddSetItem relies on this
  // to read the days after the price has already produced the labour lines.
  if (m == 0) return d;
  const int32_t p = AddLabourLines(rec.Hensei, "", kNS);
  lngSubKingaku[1] = Kingaku(d, p);
  base_.AddAmt(2, zappi, "労務費", "", "日", d, p, kNL, "", kNS, kNS, -1, 0);
  return d;
}

void clsEstyFrame::AddSetMachineSub(const typBUGA_ITEM& rec, const std::array<float, 3>& corr) {
  const uint8_t zappi = IsInMiscBase(rec.Zappi.bytBase, 2);
  // Machines run as long as the crew works, so the days come from the same CalcSetDay with the
  // same record and correction. Changing one of the two calls alone would split crew and machine
  // time.
  const float d = basMath::RoundOff(CalcSetDay(rec, corr), kEstyPCFrameQ);
  const int32_t p = AddMachineLines(0, {1}, {1.0f}, "", kNS);
  lngSubKingaku[2] = Kingaku(d, p);
  base_.AddAmt(2, zappi, "機械運転・損料", "", "日", d, p, kNL, "", kNS, kNS, -1, 0);
}

void clsEstyFrame::AddSetMaterialSub(const typBUGA_ITEM& rec) {
  const uint8_t zappi = IsInMiscBase(rec.Zappi.bytBase, 3);
  // The quantity is the one the record is priced for, in the record's own unit, not the number of
  // anchors.
  const float q = basMath::RoundOff(static_cast<float>(rec.Per.intQty), kEstyPCFrameQ);
  const int32_t p = AddPartLines(0, {2}, rec.Per.strUnit);
  lngSubKingaku[3] = Kingaku(q, p);
  base_.AddAmt(2, zappi, "材料費", "", rec.Per.strUnit, q, p, kNL, "", kNS, kNS, -1, 0);
}

// Sub-amounts 1 to 3 must be in place before the misc amount, which is worked out on them, and the
// sum comes last. Without material sub-amount 3 is left as AddSetItem's clearing made it. The
// basis is looked up by bytLineNo, which the caller sets.
int32_t clsEstyFrame::CalcSetTanka(const typBUGA_ITEM& rec, const std::array<float, 3>& corr, bool material) {
  AddSetLabourSub(rec, corr, -1);
  AddSetMachineSub(rec, corr);
  if (material) AddSetMaterialSub(rec);
  AddMiscItem(2, rec.Zappi, rec.Per.strUnit, static_cast<float>(rec.Per.intQty), "", 0);
  lngSubKingaku[4] = MiscLong(CalcClassMiscAmount(rec.Zappi));
  return basMath::CalcTanka(static_cast<float>(intItemFlag[bytLineNo]), SumClassAmounts());
}

void clsEstyFrame::AddSetItem(const typBUGA_ITEM& rec, const std::array<float, 3>& corr, bool material) {
  bytLineNo = 1;
  // The sub-amounts are shared by the work items, so they are cleared before pricing; otherwise
  // amounts of an earlier item could enter this unit price.
  ClearClassAmounts();
  const float Q = sglAncHonsu;
  sglCurSuryo = Q;
  const int32_t P = CalcSetTanka(rec, corr, material);
  const float d = AddSetLabourSub(rec, corr, 0);
  PutWorkItem("", Q, P, "", d);
}

// ---------------------------------------------------------------- patent fees

void clsEstyFrame::AddPCPatentItem(const typBUGA_ZAPPI& fee) {
  bytLineNo = 3;
  // The fee is calculated like a misc cost from its own rate record, so it has to follow the
  // setting and product lines.
  lngLineKingaku[3] = MiscLong(CalcItemMiscAmount(fee));
  AddMiscLine(1, fee, 3, strItemName[3]);
}

// The fee is a percentage of the plate price for all anchors: 10 plates at 150000 with a rate of 3
// give 45000. The line is written even when the fee cannot be worked out, with its amount not set.
void clsEstyFrame::AddPUCPatentItem(float r) {
  bytLineNo = 3;
  const bool row = base_.AncPriceIndex != 0;
  const bool rate = costline::RateSet(r);
  int32_t A = kNL;
  const int32_t price = ProductPrice(1);
  // Multiplying in double keeps large totals exact where int32_t could overflow or float lose
  // digits before the final rounding.
  if (row && price != kNL && rate && sglAncHonsu != kNS)
    A = basMath::ToLongEven(static_cast<double>(sglAncHonsu) * price * r / 100);
  const std::string note = rate && row ? "受圧板価格の" + vb::CStr(r) + "%" : "";
  // Quantity 1 with no unit price: the amount is passed in directly, as the fee is a lump sum.
  base_.AddAmt(1, 0, strItemName[3], "", "式", 1, kNL, A, note, -1, kNS, -1, 3);
  lngLineKingaku[3] = Kingaku(1, A);
}

// ---------------------------------------------------------------- concrete of the fit frame

void clsEstyFrame::AddFitPourItem() {
  bytLineNo = 2;
  ClearClassAmounts();
  const typPRICE_DATA& d = base_.Price();
  const int row = base_.AncInfoStddIndex;
  // Rows count from 1, so row 0 means that the product has no entry. Checking both ends keeps a
  // stale row from reading outside the list.
  const float v = row >= 1 && row <= d.intZaiInfoCount ? d.ZaiInfo[static_cast<size_t>(row)].sglValue[1] : kNS;
  // Concrete per plate times the number of plates: 0.25 for 12 plates gives 3.
  const float Q = v != kNS && sglAncHonsu != kNS ? basMath::RoundOff(v * sglAncHonsu, kEstyPCFrameQ) : kNS;
  const int32_t P = CalcFitPourTanka();
  const float day = DayPerUnit(base_.Buga().Frame14.sglVal2);
  PutWorkItem("", Q, P, "", day);
}

int32_t clsEstyFrame::CalcFitPourTanka() {
  const typBUGA_FR4& b = base_.Buga().Frame14;
  const typBUGA_ITEM& rec = b.Item2;
  const std::string& t = rec.Per.strUnit;
  const float q = basMath::RoundOff(static_cast<float>(rec.Per.intQty), kEstyPCFrameQ);
  const int32_t labour = AddLabourLines(rec.Hensei, t, q);
  lngSubKingaku[1] = Kingaku(q, labour);
  base_.AddAmt(2, IsInMiscBase(rec.Zappi.bytBase, 1), "労務費", "", t, q, labour, kNL, "", kNS, kNS, -1, 0);
  // The second machine entry is used here, with its share taken from the record's list; the
  // setting work uses entry 1 with a share of 1.
  const int32_t machine = AddMachineLines(0, {2}, {basMath::RoundOff(EstyPCFrameAt(rec.sglBuga, 0), kEstyPCFrameQ)}, t, q);
  lngSubKingaku[2] = Kingaku(q, machine);
  base_.AddAmt(2, IsInMiscBase(rec.Zappi.bytBase, 2), "機械運転・損料", "", t, q, machine, kNL, "", kNS, kNS, -1,
               0);
  // The material line stands before the misc lines because the misc amount is worked out on the
  // classes already filled.
  AddPourMaterialLine(rec, EstyPCFrameAt(b.Extra.sglVal, 0));
  AddMiscItem(2, rec.Zappi, t, static_cast<float>(rec.Per.intQty), "", 0);
  lngSubKingaku[4] = MiscLong(CalcClassMiscAmount(rec.Zappi));
  return basMath::CalcTanka(static_cast<float>(intItemFlag[bytLineNo]), SumClassAmounts());
}
