// Kinds 17 and 19: the FFU pressure plate and the super metal frame, set by a
// crew priced by the day from a daily output. The super metal frame adds the
// product as a work item of its own.
#include "cost/anchor/basMath.h"
#include "cost/anchor/basSorvant.h"
#include "cost/frame/KindValues.h"
#include "cost/frame/clsEstyFrame.h"

using basMath::kNL;
using basMath::kNS;
using framekind::At;
using framekind::kQ;


uint8_t clsEstyFrame::GetCountClass(float /*count*/) { return 1; }

// ---------------------------------------------------------------- kind 17

void clsEstyFrame::EstyFFU() {
  const typBUGA_FR6& b = base_.Buga().Frame17;
  AddFFUSetItem();
  AddUserItem(2);
  bytLineNo = 3;
  lngLineKingaku[3] = MiscLong(CalcItemMiscAmount(b.Zappi));
  AddMiscAndBackfill(b.Zappi, 3, 4, 5, 6);
}

uint8_t clsEstyFrame::GetFFUSizeClass() const {
  const float v = usrCurFrame.usrMainSize.sglVert;
  switch (usrCurFrame.intStdd1) {
    case 1:
      // Tested first, because the comparisons below would otherwise sort the not-set marker as if
      // it were a size.
      if (v == kNS) return 0;
      // The f suffix matters: a float holding 1.6 is slightly above the double 1.6 and would fall
      // into the next class.
      if (v <= 1.6f) return 1;
      if (v <= 1.9f) return 2;
      if (v <= 2.4f) return 3;
      return 0;
    case 2: return 4;
    default: return 0;
  }
}

float clsEstyFrame::AddFFULabour(int16_t lineFlag) {
  const typBUGA_ITEM& F = base_.Buga().Frame17.Item;
  const float d = DayPerUnit(At(F.sglBuga, GetFFUSizeClass()));
  if (lineFlag == 0) return d;
  const uint8_t zappi = IsInMiscBase(F.Zappi.bytBase, 1);
  const int32_t w = AddLabourLines(F.Hensei, "", kNS);
  // w is the crew's cost for one day, so 0.25 days at 80,000 gives 20,000 a body.
  lngSubKingaku[1] = Kingaku(d, w);
  base_.AddAmt(2, zappi, "労務費", "", "日", d, w, kNL, "", kNS, kNS, -1, 0);
  return d;
}

void clsEstyFrame::AddFFUMachine() {
  const typBUGA_ITEM& F = base_.Buga().Frame17.Item;
  // Flag 0 fetches the days only; any other value would add the labour lines a second time.
  const float d = AddFFULabour(0);
  const uint8_t zappi = IsInMiscBase(F.Zappi.bytBase, 2);
  const int32_t m = AddMachineLines(0, {1}, {1.0f}, "", kNS);
  lngSubKingaku[2] = Kingaku(d, m);
  base_.AddAmt(2, zappi, "機械運転・損料", "", "日", d, m, kNL, "", kNS, kNS, -1, 0);
}

void clsEstyFrame::AddFFUMaterial() {
  const typBUGA_ITEM& F = base_.Buga().Frame17.Item;
  const uint8_t zappi = IsInMiscBase(F.Zappi.bytBase, 3);
  const float qm = basMath::RoundOff(static_cast<float>(F.Per.intQty), kQ);
  const int32_t s = AddPartLines(0, {1}, F.Per.strUnit);
  lngSubKingaku[3] = Kingaku(qm, s);
  base_.AddAmt(2, zappi, "材料費", "", F.Per.strUnit, qm, s, kNL, "", kNS, kNS, -1, 0);
}

int32_t clsEstyFrame::CalcFFUSetPrice() {
  const typBUGA_ITEM& F = base_.Buga().Frame17.Item;
  AddFFULabour(-1);
  AddFFUMachine();
  AddFFUMaterial();
  AddMiscItem(2, F.Zappi, F.Per.strUnit, static_cast<float>(F.Per.intQty), "", 0);
  // Miscellaneous comes last, once the labour, machine and material amounts are in their slots.
  lngSubKingaku[4] = MiscLong(CalcClassMiscAmount(F.Zappi));
  return basMath::CalcTanka(static_cast<float>(intItemFlag[1]), SumClassAmounts());
}

void clsEstyFrame::AddFFUSetItem() {
  bytLineNo = 1;
  ClearClassAmounts();
  const float N = sglAncHonsu;
  sglCurSuryo = N;
  const int32_t P = CalcFFUSetPrice();
  const float d = AddFFULabour(0);
  const typPRICE_DATA& p = base_.Price();
  const int row = base_.AncStddIndex;
  // Rows count from 1, so index 0, a negative index or one beyond the count gives an empty text.
  // The range is checked before the cast, which would turn a negative index into a huge one.
  const std::string kikaku = row >= 1 && row <= p.intStddCount ? p.Stdd[static_cast<size_t>(row)].strStddText : "";
  bytLineNo = 1;
  AddWorkItemLine(kikaku, N, P, kNL, basSorvant::GetPlateShapeName(usrCurFrame.intNo, usrCurFrame.intStdd1), d, -1);
  lngLineKingaku[1] = Kingaku(N, P);
  sglLineDay[1] = CalcItemDays(N, d);
}

// ---------------------------------------------------------------- kind 19

void clsEstyFrame::EstySuperMetal() {
  const typBUGA_FR8& b = base_.Buga().Frame19;
  AddSuperMetalSetItem();
  AddProductItem2();
  AddUserItem(3);
  bytLineNo = 4;
  lngLineKingaku[4] = MiscLong(CalcItemMiscAmount(b.Zappi));
  AddMiscAndBackfill(b.Zappi, 4, 5, 6, 7);
}

float clsEstyFrame::SuperMetalDayPerUnit(float o) const {
  const float f = base_.Buga().Frame19.sglVal[GetCountClass(sglAncHonsu)];
  // f is a relative change of the daily output: 4 bodies a day with f = 0.25 gives 5, hence 0.2
  // days a body.
  const float y = o != kNS && f != kNS ? (1 + f) * o : kNS;
  // A zero or negative output gives not set rather than a division by zero or negative days.
  return y > 0 ? 1 / y : kNS;
}

// Days per body of the labour (machine false) or of the machine: type 3
// chooses its daily output by the plate size for the labour and by the
// second grade for the machine.
float clsEstyFrame::SuperMetalDays(bool machine) const {
  const auto& items = base_.Buga().Frame19.Item;
  const typCOND_FRAME& f = usrCurFrame;
  const std::vector<float>& o = items[f.intStdd1 == 4 ? 1 : 0].sglBuga;
  float out;
  switch (f.intStdd1) {
    case 1: out = At(o, 0); break;
    case 2: out = At(o, 1); break;
    case 3: {
      // Labour and machine can land on different outputs for the same frame, so their days must be
      // worked out separately.
      const bool small = machine ? f.intStdd2 <= 14 : f.usrMainSize.sglVert <= 1.52f;
      out = At(o, small ? 2 : 3);
      break;
    }
    case 4: out = At(o, 0); break;
    // An unknown type takes zero days, which is not the same as not set.
    default: return 0;
  }
  return basMath::RoundOff(SuperMetalDayPerUnit(out), kQ);
}

float clsEstyFrame::AddSuperMetalLabour(int16_t lineFlag) {
  const auto& items = base_.Buga().Frame19.Item;
  const float d = SuperMetalDays(false);
  if (lineFlag == 0) return d;
  const uint8_t zappi = IsInMiscBase(items[0].Zappi.bytBase, 1);
  // Type 4 has its own crew in item 1, while the miscellaneous settings come from item 0 for every
  // type.
  const int32_t w = AddLabourLines(items[usrCurFrame.intStdd1 == 4 ? 1 : 0].Hensei, "", kNS);
  lngSubKingaku[1] = Kingaku(d, w);
  base_.AddAmt(2, zappi, "労務費", "", "日", d, w, kNL, "", kNS, kNS, -1, 0);
  return d;
}

void clsEstyFrame::AddSuperMetalMachine() {
  const typBUGA_ITEM& S0 = base_.Buga().Frame19.Item[0];
  const float d = SuperMetalDays(true);
  const uint8_t zappi = IsInMiscBase(S0.Zappi.bytBase, 2);
  const int32_t m = AddMachineLines(0, {1}, {1.0f}, "", kNS);
  lngSubKingaku[2] = Kingaku(d, m);
  base_.AddAmt(2, zappi, "機械運転・損料", "", "日", d, m, kNL, "", kNS, kNS, -1, 0);
}

int32_t clsEstyFrame::CalcSuperMetalSetPrice() {
  const typBUGA_ITEM& S0 = base_.Buga().Frame19.Item[0];
  AddSuperMetalLabour(-1);
  AddSuperMetalMachine();
  // No material class is added before this, since the product is not part of the set price.
  AddMiscItem(2, S0.Zappi, S0.Per.strUnit, static_cast<float>(S0.Per.intQty), "", 0);
  lngSubKingaku[4] = MiscLong(CalcClassMiscAmount(S0.Zappi));
  return basMath::CalcTanka(static_cast<float>(intItemFlag[1]), SumClassAmounts());
}

void clsEstyFrame::AddSuperMetalSetItem() {
  bytLineNo = 1;
  ClearClassAmounts();
  const float N = sglAncHonsu;
  sglCurSuryo = N;
  const int32_t P = CalcSuperMetalSetPrice();
  // The days shown on the item line are those of the labour, not of the machine.
  const float d = AddSuperMetalLabour(0);
  bytLineNo = 1;
  AddWorkItemLine("", N, P, kNL, "", d, -1);
  lngLineKingaku[1] = Kingaku(N, P);
  sglLineDay[1] = CalcItemDays(N, d);
}
