// Kind 18: the ZIVOV reaction body, nine works on one body (the cage and mesh
// materials, the guide pipes, the surface preparation, the bearing plate, the
// anti-corrosion work in the transfer tube, the rebar cage, the mesh formwork
// and the sprayed RC plate), each a work item with its own breakdown.
#include "cost/anchor/CostLines.h"
#include "cost/anchor/basMath.h"
#include "cost/files/PriceFile.h"
#include "cost/frame/KindValues.h"
#include "cost/frame/clsEstyFrame.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;
using framekind::At;
using framekind::kQ;

namespace {

// An Integer unit quantity of -1 is not set.
float UnitQty(int16_t q) { return q == -1 ? kNS : static_cast<float>(q); }

}  // namespace

// ---------------------------------------------------------------- the step

void clsEstyFrame::EstyZIVOV() {
  const typBUGA_FR7& z = base_.Buga().Frame18;
  AddZivovCageMaterial();
  AddZivovMeshMaterial();
  AddGuidePipeItem();
  AddShitajiItem();
  AddBearingPlateItem();
  AddAntiCorrosionItem();
  AddCageWorkItem();
  AddMeshFormworkItem();
  AddShotcreteItem();
  AddUserItem(10);
  // The misc cost comes after items 1 to 10, since CalcItemMiscAmount gets just the misc settings
  // and has to work from the line amounts those items stored. Slot 11 is the misc item, 12 the
  // sub-total, 13 the backfill and 14 the total.
  bytLineNo = 11;
  lngLineKingaku[11] = MiscLong(CalcItemMiscAmount(z.Zappi));
  AddMiscAndBackfill(z.Zappi, 11, 12, 13, 14);
}

// Position 0: steel of one rebar cage in kg (five bar groups of D13 and D16);
// position 1: mesh area of one body in m2.
float clsEstyFrame::GetPartQtyZivov(uint8_t p) const {
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  const float V = m.sglVert, H = m.sglHeight;
  // Four side faces of sglVert by sglHeight: 2 m by 0.5 m gives 4 m2. If either size is not set
  // the area is not set.
  if (p == 1) return V != kNS && H != kNS ? 4 * V * H : kNS;
  if (p != 0) return kNS;
  const double c = usrCurFrame.ZIVOV_c;
  // A cover not entered (negative or NaN) would give a cage of any length.
  if (V == kNS || H == kNS || m.intZIVOVTekkin <= 0 || !(c >= 0)) return kNS;
  const double n = static_cast<double>(static_cast<float>(m.intZIVOVTekkin));
  // The sizes are held in metres and the bar lengths are worked out in millimetres, the unit of
  // the cover c.
  const double v = 1000.0 * static_cast<double>(V), h = 1000.0 * static_cast<double>(H);
  // L is the straight part of a bar, E its bent end and T the whole length. Four groups have an
  // end on both sides; the fourth has one, so E counts once there. With 2 m by 0.5 m, a cover of
  // 50 and n = 6, T is 2100, 2642, 2700, 2016 and 627.5 mm.
  const double L[5] = {v - 2 * c, v - 2 * c, v - 2 * c, v - 2 * c + 16, h - 2 * c + (16 + 13) / 2.0 + 13};
  const double E[5] = {100, h - 2 * c - (16 + 13), h - 2 * c, 100, 100};
  const double T[5] = {2 * E[0] + L[0], 2 * E[1] + L[1], 2 * E[2] + L[2], L[3] + E[3], 2 * E[4] + L[4]};
  // The count of the fifth group goes by steps: 4 below six bars, otherwise 8 for a body under 2 m
  // and 12 from 2 m up.
  const double N5 = n < 6 ? 4 : V < 2 ? 8 : 12;
  const double N[5] = {2 * n, n, n, 8, N5};
  const double mass[5] = {0.995, 1.56, 1.56, 0.995, 0.995};
  double w = 0;
  // Millimetres to metres, times kg per metre, times the count. The example above has counts of
  // 12, 6, 6, 8 and 12 and comes to 98.615 kg.
  for (int k = 0; k < 5; ++k) w += T[k] / 1000 * mass[k] * N[k];
  return static_cast<float>(vb::FormatRound(w, 3));
}

// ---------------------------------------------------------------- materials

int32_t clsEstyFrame::CalcZivovMaterialPrice(uint8_t p) {
  // Prices one material, p = 0 for the cage and 1 for the mesh. The caller must have cleared the
  // class amounts and set bytLineNo: this method fills just slot 3 and, for the mesh, slot 4, then
  // sums the classes.
  const typPRICE_DATA& d = base_.Price();
  const int r = base_.PartsRow(27, 1);
  std::string unit;
  // The two materials stand in neighbouring parts rows, so p is added to the first one. Row 0
  // means not found and leaves name and unit empty.
  const std::string name = r ? costline::PartName(d, r + p, 27, &unit) : "";
  const float qm = basMath::RoundOff(GetPartQty(p), kQ);
  const int32_t pm = ProductPrice(p + 1);
  base_.AddAmt(2, p == 0 ? 0 : 1, name, "", unit, qm, pm, kNL, "", kNS, kNS, -1, 0);
  lngSubKingaku[3] = Kingaku(qm, pm);
  if (p == 1) {
    const typBUGA_ZAPPI& PM = base_.Buga().Frame18.Zappi0;
    // Just the mesh can carry a misc line, and just with these three base types. Otherwise slot 4
    // keeps what ClearClassAmounts left in it.
    if (PM.bytBase == 3 || PM.bytBase == 5 || PM.bytBase == 6) {
      AddMiscLine(2, PM, 3, strItemName[11]);
      lngSubKingaku[4] = MiscLong(CalcClassMiscAmount(PM));
    }
  }
  AddTotalLine(2, strItemTani[bytLineNo], intItemFlag[bytLineNo], "", 0);
  return SumClassAmounts();
}

void clsEstyFrame::AddZivovMaterialItem(uint8_t item, uint8_t p) {
  bytLineNo = item;
  ClearClassAmounts();
  const float N = sglAncHonsu;
  const int32_t P = CalcZivovMaterialPrice(p);
  // Set again after the pricing, so that the item line does not depend on what the breakdown left
  // in bytLineNo. The material items take no working time: the line gets -1 as its days and
  // sglLineDay is not written.
  bytLineNo = item;
  AddWorkItemLine("", N, P, kNL, "", -1, -1);
  lngLineKingaku[item] = Kingaku(N, P);
}

void clsEstyFrame::AddZivovCageMaterial() { AddZivovMaterialItem(1, 0); }
void clsEstyFrame::AddZivovMeshMaterial() { AddZivovMaterialItem(2, 1); }

// ---------------------------------------------------------------- shared breakdown pieces

void clsEstyFrame::AddZivovLabourSub(const typBUGA_ITEM& R, float qs) {
  // Class slots are shared by the items of this kind: 1 labour, 2 machines, 3 material, 4 misc.
  // AddLabourLines gives the price of one unit, which is multiplied by qs again, so the slot holds
  // the labour for the record's whole quantity.
  const uint8_t zappi = IsInMiscBase(R.Zappi.bytBase, 1);
  const int32_t pl = AddLabourLines(R.Hensei, R.Per.strUnit, qs);
  lngSubKingaku[1] = Kingaku(qs, pl);
  base_.AddAmt(2, zappi, "労務費", "", R.Per.strUnit, qs, pl, kNL, "", kNS, kNS, -1, 0);
}

// Ends a breakdown: the misc line, its amount in slot 4, then the class sum turned into a unit
// price by the item's quantity in intItemFlag. Slots 1 to 3 must be filled before, and bytLineNo
// must still be the item's number.
int32_t clsEstyFrame::CloseZivovItem(const typBUGA_ITEM& R, const std::string& u, float q, const std::string& k) {
  AddMiscItem(2, R.Zappi, u, q, k, 0);
  lngSubKingaku[4] = MiscLong(CalcClassMiscAmount(R.Zappi));
  return basMath::CalcTanka(static_cast<float>(intItemFlag[bytLineNo]), SumClassAmounts());
}

int32_t clsEstyFrame::CloseZivovRecord(const typBUGA_ITEM& R, const std::string& k) {
  return CloseZivovItem(R, R.Per.strUnit, UnitQty(R.Per.intQty), k);
}

// The labour-rate records by their position in the block: 1 guide pipes,
// 2 bearing plate, 3 rebar cage, 4 mesh formwork, 5 spraying, 6 anti-corrosion,
// 7 surface preparation.
const typBUGA_ITEM& clsEstyFrame::ZivovRecord(int i) const {
  // i counts from 1 and is not checked, so it must stay within 1 to 7. The reference returned is
  // to the labour-rate record, not to the local array.
  const typBUGA_FR7& z = base_.Buga().Frame18;
  const typBUGA_ITEM* r[] = {&z.Item1, &z.Item2, &z.Item3, &z.Item4, &z.Item5, &z.Item6, &z.Item7};
  return *r[i - 1];
}

// Frame for items 3 to 9. The price method runs between clearing the class amounts and writing the
// item, so the breakdown lines are issued before the item line they belong to. With frameQty the
// number of bodies is put into sglCurSuryo before pricing; otherwise that field is left alone.
void clsEstyFrame::PutZivovItem(uint8_t item, const std::string& kikaku, float Q, int32_t (clsEstyFrame::*price)(),
                                float day, bool frameQty) {
  bytLineNo = item;
  ClearClassAmounts();
  if (frameQty) sglCurSuryo = sglAncHonsu;
  const int32_t P = (this->*price)();
  bytLineNo = item;
  PutWorkItem(kikaku, Q, P, "", day);
}

float clsEstyFrame::ZivovOutput(int i) const {
  // The outputs follow the item order, item number less 3: index 0 is the guide pipes (item 3) and
  // 6 the spraying (item 9). The records of ZivovRecord have a different order, so the two indexes
  // must not be mixed.
  const auto& D = base_.Buga().Frame18.sglVal;
  return DayPerUnit(D[static_cast<size_t>(i)]);
}

// ---------------------------------------------------------------- labour-only items

void clsEstyFrame::AddGuidePipeLabour() { AddZivovLabourSub(ZivovRecord(1), UnitQty(ZivovRecord(1).Per.intQty)); }
void clsEstyFrame::AddShitajiLabour() { AddZivovLabourSub(ZivovRecord(7), UnitQty(ZivovRecord(7).Per.intQty)); }
void clsEstyFrame::AddAntiCorrosionLabour() { AddZivovLabourSub(ZivovRecord(6), UnitQty(ZivovRecord(6).Per.intQty)); }
void clsEstyFrame::AddMeshFormworkLabour() {
  AddZivovLabourSub(ZivovRecord(4), basMath::RoundOff(UnitQty(ZivovRecord(4).Per.intQty), kQ));
}

// Labour is the one class of this item and of the three that follow. Machine and material slots
// keep the cleared value, which is why PutZivovItem has to clear them first.
int32_t clsEstyFrame::CalcGuidePipePrice() {
  AddGuidePipeLabour();
  return CloseZivovRecord(ZivovRecord(1), "");
}
int32_t clsEstyFrame::CalcShitajiPrice() {
  AddShitajiLabour();
  return CloseZivovRecord(ZivovRecord(7), "");
}
int32_t clsEstyFrame::CalcAntiCorrosionPrice() {
  AddAntiCorrosionLabour();
  return CloseZivovRecord(ZivovRecord(6), "");
}
int32_t clsEstyFrame::CalcMeshFormworkPrice() {
  AddMeshFormworkLabour();
  return CloseZivovRecord(ZivovRecord(4), "");
}

void clsEstyFrame::AddGuidePipeItem() {
  PutZivovItem(3, "", sglAncHonsu, &clsEstyFrame::CalcGuidePipePrice, ZivovOutput(0), true);
}
void clsEstyFrame::AddShitajiItem() {
  PutZivovItem(4, "", sglAncHonsu, &clsEstyFrame::CalcShitajiPrice, ZivovOutput(1), true);
}
void clsEstyFrame::AddAntiCorrosionItem() {
  PutZivovItem(6, "", sglAncHonsu, &clsEstyFrame::CalcAntiCorrosionPrice, ZivovOutput(3), true);
}
void clsEstyFrame::AddMeshFormworkItem() {
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  const auto& K = base_.Buga().Frame18.Extra.sglVal;
  // The area of one body is rounded before it is multiplied by the number of bodies, and the
  // product is rounded again. Rounding once at the end could give another quantity.
  const float a8 = basMath::RoundOff(basMath::MultiplySgl(basMath::MultiplySgl4(m.sglVert, m.sglHeight), At(K, 3)), kQ);
  const float Q8 = basMath::RoundOff(basMath::MultiplySgl(a8, sglAncHonsu), kQ);
  PutZivovItem(8, "", Q8, &clsEstyFrame::CalcMeshFormworkPrice, ZivovOutput(5), false);
}

// ---------------------------------------------------------------- bearing plate

void clsEstyFrame::AddBearingPlateLabour() {
  const typBUGA_ITEM& R = base_.Buga().Frame18.Item2;
  AddZivovLabourSub(R, basMath::RoundOff(UnitQty(R.Per.intQty), kQ));
}

void clsEstyFrame::AddBearingPlateMachine() {
  const typBUGA_ITEM& R = base_.Buga().Frame18.Item2;
  // Same rounding as in the labour and material lines, so the three classes are priced for the
  // same quantity.
  const float qs = basMath::RoundOff(UnitQty(R.Per.intQty), kQ);
  const uint8_t zappi = IsInMiscBase(R.Zappi.bytBase, 2);
  // The first argument is the last index, not a count: 0 means one machine, here number 1 of the
  // machine table.
  const int32_t pm = AddMachineLines(0, {1}, {At(R.sglBuga, 0)}, R.Per.strUnit, qs);
  lngSubKingaku[2] = Kingaku(qs, pm);
  base_.AddAmt(2, zappi, "機械運転費・損料", "", R.Per.strUnit, qs, pm, kNL, "", kNS, kNS, -1, 0);
}

void clsEstyFrame::AddBearingPlateMaterial() {
  const typBUGA_ITEM& R = base_.Buga().Frame18.Item2;
  const float qs = basMath::RoundOff(UnitQty(R.Per.intQty), kQ);
  const uint8_t zappi = IsInMiscBase(R.Zappi.bytBase, 3);
  // Seven lines: parts 3 to 6, the base plate in fifth place, then parts 7 and 8. The closing 9 is
  // no part number here; it serves to find the quantity of the last line.
  const int32_t s = AddPartLines(6, {3, 4, 5, 6, 7, 8, 9}, R.Per.strUnit);
  lngSubKingaku[3] = Kingaku(qs, s);
  base_.AddAmt(2, zappi, "材料費", "", R.Per.strUnit, qs, s, kNL, "", kNS, kNS, -1, 0);
}

int32_t clsEstyFrame::CalcBearingPlatePrice() {
  const typBUGA_ITEM& R = base_.Buga().Frame18.Item2;
  AddBearingPlateLabour();
  AddBearingPlateMachine();
  AddBearingPlateMaterial();
  return CloseZivovRecord(R, "");
}

void clsEstyFrame::AddBearingPlateItem() {
  // The text runs width in cm and thickness in mm together: 0.5 and 0.025 give BP5025.
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  // Both sizes are needed for the text: a not-set thickness would print as a number.
  const std::string k =
      m.sglHorz != kNS && m.sglBP_t >= 0 ? "BP" + vb::CStr(m.sglHorz * 100) + vb::CStr(m.sglBP_t * 1000) : "";
  PutZivovItem(5, k, sglAncHonsu, &clsEstyFrame::CalcBearingPlatePrice, ZivovOutput(2), false);
}

// ---------------------------------------------------------------- rebar cage

float clsEstyFrame::ZivovCageKg() const {
  // Labour and machines both take their weight from here, so their quantities agree.
  return basMath::RoundOff(basMath::MultiplySgl(GetPartQty(0), At(base_.Buga().Frame18.Extra.sglVal, 2)), kQ);
}

void clsEstyFrame::AddCageWorkLabour() {
  const typBUGA_ITEM& R = base_.Buga().Frame18.Item3;
  const float qk = ZivovCageKg();
  const uint8_t zappi = IsInMiscBase(R.Zappi.bytBase, 1);
  // The crew is entered for 1000 kg and the price comes back for one: 120000 becomes 120 a kg,
  // which is then multiplied by the weight of one cage.
  const int32_t pk = AddLabourLines(R.Hensei, "kg", 1000);
  lngSubKingaku[1] = Kingaku(qk, pk);
  base_.AddAmt(2, zappi, "労務費", "", "kg", qk, pk, kNL, "", kNS, kNS, -1, 0);
}

void clsEstyFrame::AddCageWorkMachine() {
  const typBUGA_ITEM& R = base_.Buga().Frame18.Item3;
  const float qk = ZivovCageKg();
  const uint8_t zappi = IsInMiscBase(R.Zappi.bytBase, 2);
  const int32_t pk = AddMachineLines(0, {1}, {At(R.sglBuga, 0)}, "kg", 1000);
  lngSubKingaku[2] = Kingaku(qk, pk);
  base_.AddAmt(2, zappi, "機械運転費・損料", "", "kg", qk, pk, kNL, "", kNS, kNS, -1, 0);
}

int32_t clsEstyFrame::CalcCageWorkPrice() {
  AddCageWorkLabour();
  AddCageWorkMachine();
  // The class amounts are already those of one cage, so the misc line takes the item's own unit
  // and a quantity of 1 instead of the record's.
  return CloseZivovItem(base_.Buga().Frame18.Item3, strItemTani[7], 1, "");
}

void clsEstyFrame::AddCageWorkItem() {
  // Days a cage: its tonnes over the tonnes a day; an output of 0 or not set gives none.
  const float W = GetPartQty(0);
  const float D4 = base_.Buga().Frame18.sglVal[4];
  // The output is in tonnes and W in kg, hence the 1000. A cage of 98.615 kg at 0.5 t a day takes
  // about 0.197 days. D4 is tested before the division.
  const float day = W != kNS && D4 != kNS && D4 > 0 ? basMath::RoundOff(W * (1 / (D4 * 1000)), kQ) : kNS;
  PutZivovItem(7, "", sglAncHonsu, &clsEstyFrame::CalcCageWorkPrice, day, false);
}

// ---------------------------------------------------------------- sprayed RC plate

std::string clsEstyFrame::ZivovPlateText() const {
  // Sizes of 2 m and 0.5 m give RC-2050: the side in tenths of a metre, then the thickness in cm.
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  // Both sizes are needed for the text: a not-set thickness would print as a number.
  return m.sglVert != kNS && m.sglHeight != kNS ? "RC-" + vb::CStr(m.sglVert * 10) + vb::CStr(m.sglHeight * 100)
                                                : "";
}

void clsEstyFrame::AddShotcreteLabour() {
  const typBUGA_ITEM& R = base_.Buga().Frame18.Item5;
  AddZivovLabourSub(R, basMath::RoundOff(UnitQty(R.Per.intQty), kQ));
}

void clsEstyFrame::AddShotcreteMachine() {
  const typBUGA_ITEM& R = base_.Buga().Frame18.Item5;
  const float qs = basMath::RoundOff(UnitQty(R.Per.intQty), kQ);
  const uint8_t zappi = IsInMiscBase(R.Zappi.bytBase, 2);
  std::vector<float> mq;
  // Quantity i belongs to machine i + 2 of the table, so both lists must keep the same order and
  // length.
  for (int i = 0; i <= 5; ++i) mq.push_back(At(R.sglBuga, i));
  const int32_t pm = AddMachineLines(5, {2, 3, 4, 5, 6, 7}, mq, R.Per.strUnit, qs);
  lngSubKingaku[2] = Kingaku(qs, pm);
  base_.AddAmt(2, zappi, "機械運転費・損料", "", R.Per.strUnit, qs, pm, kNL, "", kNS, kNS, -1, 0);
}

void clsEstyFrame::AddShotcreteMaterial() {
  const typBUGA_ITEM& R = base_.Buga().Frame18.Item5;
  const float qs = basMath::RoundOff(UnitQty(R.Per.intQty), kQ);
  // One number picks both the name row of the material and its price column. Where a row is not
  // found the name stays empty or the price not set; the name goes into the remark, not the name
  // column.
  const uint8_t k = GetPourPriceNo();
  const typPRICE_DATA& d = base_.Price();
  const int row = base_.PartsRow(30, k);
  const std::string material = row ? costline::PartName(d, row, 30, nullptr) : "";
  const int32_t pp = base_.PourPriceIndex ? costline::PriceAt(d, base_.PourPriceIndex, k) : kNL;
  const uint8_t zappi = IsInMiscBase(R.Zappi.bytBase, 3);
  lngSubKingaku[3] = Kingaku(qs, pp);
  base_.AddAmt(2, zappi, "材料費", "", R.Per.strUnit, qs, pp, kNL, material, kNS, kNS, -1, 0);
}

int32_t clsEstyFrame::CalcShotcretePrice() {
  const typBUGA_ITEM& R = base_.Buga().Frame18.Item5;
  AddShotcreteLabour();
  AddShotcreteMachine();
  AddShotcreteMaterial();
  return CloseZivovRecord(R, ZivovPlateText());
}

void clsEstyFrame::AddShotcreteItem() {
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  const auto& K = base_.Buga().Frame18.Extra.sglVal;
  const float f = At(K, GetPourPriceNo() == 1 ? 0 : 1);
  // Volume of one plate, a square of side sglVert with thickness sglHeight, which is why sglVert
  // stands there twice: 2 m and 0.5 m give 2 m3 before the factor. The factor depends on the
  // poured material chosen above.
  const float a9 = basMath::RoundOff(basMath::MultiplySgl(basMath::MultiplySgl3(m.sglVert, m.sglVert, m.sglHeight), f), kQ);
  const float Q9 = basMath::RoundOff(basMath::MultiplySgl(a9, sglAncHonsu), kQ);
  PutZivovItem(9, ZivovPlateText(), Q9, &clsEstyFrame::CalcShotcretePrice, ZivovOutput(6), false);
}
