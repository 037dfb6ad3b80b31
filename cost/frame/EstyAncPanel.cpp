// Kind 27: the anchor panel, one per anchor head, with the permeable sheet
// under the panels estimated in m^2 ahead of the installation when asked.
// Sheet and installation are priced per unit from their own labour-rate
// records; their days come straight from a daily output.
#include "cost/anchor/basMath.h"
#include "cost/frame/KindValues.h"
#include "cost/frame/clsEstyFrame.h"

using basMath::kNL;
using basMath::kNS;
using framekind::kQ;


void clsEstyFrame::EstyAncPanel() {
  const typBUGA_FR12& b = base_.Buga().Frame27;
  if (usrCurFrame.IsAPLSheetEsty != 0) AddPanelSheetItem();
  AddPanelSetItem();
  AddProductItem3();
  AddUserItem(4);
  bytLineNo = 5;
  lngLineKingaku[5] = MiscLong(CalcItemMiscAmount(b.Zappi));
  AddMiscAndBackfill(b.Zappi, 5, 6, 7, 8);
}

// ---------------------------------------------------------------- the sheet

void clsEstyFrame::AddPanelSheetItem() {
  bytLineNo = 1;
  ClearClassAmounts();
  // Sheet area for one anchor head: 1.5 m^2 with 40 heads gives a quantity of 60 m^2.
  const float area = usrCurFrame.sngSheetMenseki;
  // An area or a count that is not set gives no quantity (not a product of
  // the not-set value).
  const float q = sglAncHonsu == kNS || area == kNS ? kNS : area * sglAncHonsu;
  const int32_t p = CalcPanelSheetPrice();
  const float d = DayPerUnit(base_.Buga().Frame27.sglVal[0]);
  bytLineNo = 1;
  AddWorkItemLine("", q, p, kNL, "", d, -1);
  lngLineKingaku[1] = Kingaku(q, p);
  sglLineDay[1] = CalcItemDays(q, d);
}

// The sheet has no machine class, so slot 2 keeps what ClearClassAmounts left there.
int32_t clsEstyFrame::CalcPanelSheetPrice() {
  const typBUGA_ITEM& R = base_.Buga().Frame27.Item[0];
  AddPanelSheetLabour();
  AddPanelSheetMaterial(R);
  AddMiscItem(2, R.Zappi, R.Per.strUnit, static_cast<float>(R.Per.intQty), "", 0);
  lngSubKingaku[4] = MiscLong(CalcClassMiscAmount(R.Zappi));
  return basMath::CalcTanka(static_cast<float>(intItemFlag[1]), SumClassAmounts());
}

void clsEstyFrame::AddPanelSheetLabour() {
  const typBUGA_ITEM& R = base_.Buga().Frame27.Item[0];
  // The flags differ between sheet and installation, so each labour method sets its own before
  // adding labour lines.
  SetRoumuFlags({1, 0, 0, 1, 0, 0, 0, 0, 0});
  const uint8_t z = IsInMiscBase(R.Zappi.bytBase, 1);
  const int32_t c = AddLabourLines(R.Hensei, "m^2", 1);
  lngSubKingaku[1] = Kingaku(1, c);
  base_.AddAmt(2, z, "労務費", "", "m^2", 1, c, kNL, "", kNS, kNS, -1, 0);
}

void clsEstyFrame::AddPanelSheetMaterial(const typBUGA_ITEM& R) {
  const uint8_t z = IsInMiscBase(R.Zappi.bytBase, 3);
  // This quantity comes from the labour-rate record. The sheet area enters only in
  // AddPanelSheetItem.
  const float k = basMath::RoundOff(static_cast<float>(R.Per.intQty), kQ);
  const int32_t c = AddPartLines(0, {2}, R.Per.strUnit);
  lngSubKingaku[3] = Kingaku(k, c);
  base_.AddAmt(2, z, "材料費", "", R.Per.strUnit, k, c, kNL, "", kNS, kNS, -1, 0);
}

// ---------------------------------------------------------------- the installation

void clsEstyFrame::AddPanelSetItem() {
  // The line is fixed at 2 even without a sheet, so later line numbers do not shift.
  bytLineNo = 2;
  ClearClassAmounts();
  const float q = sglAncHonsu;
  sglCurSuryo = q;
  const int32_t p = CalcPanelSetPrice();
  const float d = DayPerUnit(base_.Buga().Frame27.sglVal[1]);
  bytLineNo = 2;
  AddWorkItemLine("", q, p, kNL, "", d, -1);
  lngLineKingaku[2] = Kingaku(q, p);
  sglLineDay[2] = CalcItemDays(q, d);
}

int32_t clsEstyFrame::CalcPanelSetPrice() {
  const typBUGA_ITEM& I = base_.Buga().Frame27.Item[1];
  AddPanelSetLabour();
  AddPanelSetMachine();
  AddMiscItem(2, I.Zappi, I.Per.strUnit, static_cast<float>(I.Per.intQty), "", 0);
  lngSubKingaku[4] = MiscLong(CalcClassMiscAmount(I.Zappi));
  return basMath::CalcTanka(static_cast<float>(intItemFlag[2]), SumClassAmounts());
}

void clsEstyFrame::AddPanelSetLabour() {
  const typBUGA_ITEM& I = base_.Buga().Frame27.Item[1];
  SetRoumuFlags({1, 1, 1, 0, 0, 0, 0, 0, 0});
  const uint8_t z = IsInMiscBase(I.Zappi.bytBase, 1);
  const int32_t c = AddLabourLines(I.Hensei, "基", 1);
  lngSubKingaku[1] = Kingaku(1, c);
  base_.AddAmt(2, z, "労務費", "", "基", 1, c, kNL, "", kNS, kNS, -1, 0);
}

void clsEstyFrame::AddPanelSetMachine() {
  const typBUGA_ITEM& I = base_.Buga().Frame27.Item[1];
  const uint8_t z = IsInMiscBase(I.Zappi.bytBase, 2);
  // A record without machine figures gives a not-set quantity instead of a read past the end of
  // the vector.
  const float u = I.sglBuga.empty() ? kNS : basMath::RoundOff(I.sglBuga[0], kQ);
  const int32_t m = AddMachineLines(0, {1}, {u}, "基", 1);
  lngSubKingaku[2] = Kingaku(1, m);
  base_.AddAmt(2, z, "機械運転・損料", "", "基", 1, m, kNL, "", kNS, kNS, -1, 0);
}
