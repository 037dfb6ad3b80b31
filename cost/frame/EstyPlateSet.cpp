// Kinds 21, 22, 24, 25, 26, 29, 30 and 31: catalogue plates set one per
// anchor head. One pattern: the installation priced by the day from a
// corrected daily output, the product, the user line, misc and closing.
// The members differ in their labour-rate block, the position of the
// correction value and how the daily output is chosen.
#include "cost/anchor/basMath.h"
#include "cost/frame/KindValues.h"
#include "cost/frame/clsEstyFrame.h"

using basMath::kNL;
using basMath::kNS;
using framekind::At;
using framekind::kQ;


// The eight entry points are the same call. What differs is looked up from base_.EstyKind in the
// switches below, so the result follows that number and not the entry that was called.
void clsEstyFrame::EstyACR() { EstyPlateSet(); }
void clsEstyFrame::EstyGET() { EstyPlateSet(); }
void clsEstyFrame::EstyRCBlock() { EstyPlateSet(); }
void clsEstyFrame::EstyKIT() { EstyPlateSet(); }
void clsEstyFrame::EstyDSPlate() { EstyPlateSet(); }
void clsEstyFrame::EstyASPlate() { EstyPlateSet(); }
void clsEstyFrame::EstyASRCPlate() { EstyPlateSet(); }
void clsEstyFrame::EstyESCON() { EstyPlateSet(); }

// Kind 21 reads correction position 2 whatever the number of plates; the other kinds choose the
// position from the count.
uint8_t clsEstyFrame::GetCountClassACR(float /*count*/) { return 2; }

// Returns a reference into the shared table, so nothing is copied. Kind 31 has no case and comes
// through the default, as it does in the other lookups of this file; a new kind must be added to
// each of them or it takes the values of kind 31.
const typBUGA_ITEM& clsEstyFrame::PlateRecord() const {
  const typBUGA_DATA& B = base_.Buga();
  switch (base_.EstyKind) {
    case 21: return B.Frame21.Item;
    case 22: return B.Frame22.Item;
    case 24: return B.Frame24.Item;
    case 25: return B.Frame25.Item;
    case 26: return B.Frame26.Item;
    case 29: return B.Frame29.Item;
    case 30: return B.Frame30.Item;
    default: return B.Frame31.Item;
  }
}

const typBUGA_ZAPPI& clsEstyFrame::PlateKindMisc() const {
  const typBUGA_DATA& B = base_.Buga();
  switch (base_.EstyKind) {
    case 21: return B.Frame21.Zappi;
    case 22: return B.Frame22.Zappi;
    case 24: return B.Frame24.Zappi;
    case 25: return B.Frame25.Zappi;
    case 26: return B.Frame26.Zappi;
    case 29: return B.Frame29.Zappi;
    case 30: return B.Frame30.Zappi;
    default: return B.Frame31.Zappi;
  }
}

// The correction of the band of 20 to fewer than 30 bodies a row.
float clsEstyFrame::PlateCorrection() const {
  const typBUGA_DATA& B = base_.Buga();
  switch (base_.EstyKind) {
    case 21: return B.Frame21.sglVal[GetCountClassACR(sglAncHonsu)];
    case 22: return B.Frame22.sglVal[GetCountClass(sglAncHonsu)];
    case 24: return B.Frame24.sglVal[GetCountClass(sglAncHonsu)];
    case 25: return B.Frame25.sglVal[GetCountClass(sglAncHonsu)];
    case 26: return B.Frame26.sglVal[GetCountClass(sglAncHonsu)];
    case 29: return B.Frame29.sglVal[GetCountClass(sglAncHonsu)];
    case 30: return B.Frame30.sglVal[GetCountClass(sglAncHonsu)];
    default: return B.Frame31.sglVal[GetCountClass(sglAncHonsu)];
  }
}

// Kinds 21, 22, 24 and 30 pick the daily output by the grades; a position
// outside the list gives no output (not-set days) instead of a stray value.
uint8_t clsEstyFrame::GetPlateSizeIndex() const {
  const int16_t s1 = usrCurFrame.intStdd1, s2 = usrCurFrame.intStdd2;
  int pos = 0;
  switch (base_.EstyKind) {
    // The list of kind 21 holds both grades in one row, the second group shifted by 13: grades 2
    // and 3 give position 16, grades 1 and 3 give position 3.
    case 21: pos = s1 == 1 ? s2 : s1 == 2 ? s2 + 13 : 0; break;
    case 22: pos = s2; break;
    default: pos = s1 == 2 ? 1 : 0; break;
  }
  // The range is checked before the cast, as 300 would otherwise wrap to 44 and pick a
  // valid-looking output. The value 255 stands for outside the list.
  return pos >= 0 && pos < 255 ? static_cast<uint8_t>(pos) : 255;
}

float clsEstyFrame::GetPlateDailyOutput(const typBUGA_ITEM& rec) const {
  const std::vector<float>& L = rec.sglBuga;
  const float w = usrCurFrame.sngPlateW;
  switch (base_.EstyKind) {
    case 25: case 29:  // width rule A
      // A width of zero counts as not entered. Here a wider plate reads an earlier position: 0.25
      // gives position 2, 0.3 gives 1 and 0.5 gives 0.
      if (w == 0) return kNS;
      return w < 0.3f ? At(L, 2) : w < 0.5f ? At(L, 1) : At(L, 0);
    case 31:  // width rule B
      if (w == 0) return kNS;
      // The order is the reverse of rule A: 0.9 gives position 0, 1.0 gives 1 and 1.5 gives 2.
      return w < 1.0f ? At(L, 0) : w < 1.5f ? At(L, 1) : At(L, 2);
    case 26: {  // the diameter of the circular plate
      // The diameter must match one of the three float values exactly. Another one gives an output
      // of 0, which PlateSetDayPerUnit turns into days that are not set.
      const float h = usrCurFrame.usrMainSize.sglHorz;
      if (h == 1.35f) return At(L, 0);
      if (h == 1.75f) return At(L, 1);
      if (h == 2.25f) return At(L, 2);
      return 0;
    }
    default: return At(L, GetPlateSizeIndex());
  }
}

// Days for one plate are the inverse of the corrected output: 8 plates a day with a correction of
// 0.25 become 10, so 0.1 days. A product of zero or less gives not set, which also guards the
// division.
float clsEstyFrame::PlateSetDayPerUnit(float o) const {
  const float k = PlateCorrection();
  const float x = o != kNS && k != kNS ? (1 + k) * o : kNS;
  return x != kNS && x > 0 ? 1 / x : kNS;
}

float clsEstyFrame::AddPlateSetLabour(int16_t lineFlag) {
  const typBUGA_ITEM& rec = PlateRecord();
  const uint8_t zappi = IsInMiscBase(rec.Zappi.bytBase, 1);
  const float days = PlateSetDayPerUnit(GetPlateDailyOutput(rec));
  const float d = days == kNS ? kNS : basMath::RoundOff(days, kQ);
  // Flag 0 returns the days without writing anything. The machine sub-item and the item line both
  // read them this way, and a nonzero flag there would write the labour lines again.
  if (lineFlag == 0) return d;
  const int32_t c = AddLabourLines(rec.Hensei, "", kNS);
  lngSubKingaku[1] = Kingaku(d, c);
  base_.AddAmt(2, zappi, "労務費", "", "日", d, c, kNL, "", kNS, kNS, -1, 0);
  return d;
}

void clsEstyFrame::AddPlateSetMachine() {
  const typBUGA_ITEM& rec = PlateRecord();
  const uint8_t zappi = IsInMiscBase(rec.Zappi.bytBase, 2);
  const int32_t m = AddMachineLines(0, {1}, {1.0f}, "", kNS);
  // Taking the days from the labour method keeps crew and machine on the same rounded figure.
  const float d = AddPlateSetLabour(0);
  lngSubKingaku[2] = Kingaku(d, m);
  base_.AddAmt(2, zappi, "機械運転・損料", "", "日", d, m, kNL, "", kNS, kNS, -1, 0);
}

// Labour and machines fill sub-amounts 1 and 2 before the misc amount 4 is worked out on them;
// sub-amount 3 has no part in this price. The caller must have set bytLineNo, which selects the
// basis on the last line.
int32_t clsEstyFrame::CalcPlateSetPrice() {
  const typBUGA_ITEM& rec = PlateRecord();
  AddPlateSetLabour(-1);
  AddPlateSetMachine();
  AddMiscItem(2, rec.Zappi, rec.Per.strUnit, static_cast<float>(rec.Per.intQty), "", 0);
  lngSubKingaku[4] = MiscLong(CalcClassMiscAmount(rec.Zappi));
  return basMath::CalcTanka(static_cast<float>(intItemFlag[bytLineNo]), SumClassAmounts());
}

void clsEstyFrame::AddPlateSetItem() {
  bytLineNo = 1;
  // Clearing comes before the price because SumClassAmounts adds up whatever the sub-amounts hold.
  ClearClassAmounts();
  const float q = sglAncHonsu;
  sglCurSuryo = q;
  const int32_t p = CalcPlateSetPrice();
  const float d = AddPlateSetLabour(0);
  AddWorkItemLine("", q, p, kNL, "", d, -1);
  lngLineKingaku[1] = Kingaku(q, p);
  sglLineDay[1] = CalcItemDays(q, d);
}

void clsEstyFrame::EstyPlateSet() {
  const typBUGA_ZAPPI& misc = PlateKindMisc();
  AddPlateSetItem();
  AddProductItem2();
  AddUserItem(3);
  bytLineNo = 4;
  lngLineKingaku[4] = MiscLong(CalcItemMiscAmount(misc));
  AddMiscAndBackfill(misc, 4, 5, 6, 7);
}
