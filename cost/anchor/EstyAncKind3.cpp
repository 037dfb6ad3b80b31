// Work items of the NM ground-anchor labour-rate standard (block Anc3):
// drilling by soil class, relocation, factory and site assembly of the
// tendon, insertion, grouting by soil class, tensioning, head treatment and
// the misc cost of the step. The standard gives no construction days: every
// work-item line carries -1 days and the step's days read "not applicable".
//
// Line slots of a step: 1-11 drilling of soil class s (s + 1), 12
// relocation, 13 factory assembly, 14 site assembly, 15 insertion, 18-28
// grouting (s + 18), 29 tensioning, 30 head treatment, 31 misc cost.
#include "cost/anchor/EstyAncCommon.h"
#include "cost/anchor/basMath.h"
#include "cost/anchor/basSorvant.h"
#include "cost/anchor/clsEstyAnc.h"
#include "cost/files/PriceFile.h"

using basMath::kNL;
using basMath::kNS;
using basMath::RoundOff;

using estyanc::At;
using estyanc::kQ;

namespace {
// Multiplies two factors but passes kNS on, so one unset factor makes a whole chain of products
// unset instead of yielding a number that looks valid.
float Times(float a, float b) { return a == kNS || b == kNS ? kNS : a * b; }
}  // namespace

const typBUGA_ANC3& clsEstyAnc::A3() const { return base_.Buga().Anc3; }

// Runs items 1 to 9 in order. Relocation and both assembly items are entered without a condition,
// and drilling and grouting once per soil class that has a length. Unlike the Anc1 drilling, the
// breakdowns here are worked out each time without a kept price.
void clsEstyAnc::CalcKind3Items() {
  const typBUGA_ANC3& a = A3();
  int found = 0;
  for (uint8_t s = 0; s <= 10; ++s) found += AddSakkouAmt3(s);
  if (found == 0) {
    bytCurItem = 1;
    AddWorkItemLine("", kNS, kNL, "", -1, -1, "", -1);
    // Slot 1 is the drilling slot of soil class 0. The kNL there marks the step as not priced when
    // no class is drilled.
    lngLineKingaku[1] = kNL;
  }
  AddIsetuAmt3();
  AddKoujouKakouAmt3();
  AddGenbaKakouAmt3();
  AddSounyuuAmt3();
  found = 0;
  for (uint8_t s = 0; s <= 10; ++s) found += AddChuunyuuAmt3(s);
  if (found == 0) {
    bytCurItem = 6;
    AddWorkItemLine("", kNS, kNL, "", -1, -1, "", -1);
    // Slot 18 is the grouting slot of soil class 0, used here as the mark for a step without
    // grouting.
    lngLineKingaku[18] = kNL;
  }
  AddKintyouAmt3();
  AddToubuAmt3();
  // CalcItemMiscAmount comes after items 1 to 8 have stored their amounts. The unit text is read
  // at index 10, one past the item number.
  bytCurItem = 9;
  lngLineKingaku[31] = CalcItemMiscAmount(a.Zappi);
  AddMiscItem(1, a.Zappi, strItemTani.size() > 10 ? strItemTani[10] : "", 1.0f, "", 9);
  // The item methods of this standard store no days, so this one slot carries the -1 for the step.
  sglLineDay[1] = -1;
}

// ---------------------------------------------------------------- classes

uint8_t clsEstyAnc::GetTdClass3() const {
  // The limits are 40 and 70 tf, scaled by 10 for kN. A force of 450 kN exceeds 400 but not 700
  // and gives class 2; exactly 400 kN still gives class 1. A force that is not positive gives
  // class 0.
  const float td = Td(), m = base_.SI() != 0 ? 10.0f : 1.0f;
  if (!(td > 0)) return 0;
  if (td <= 40 * m) return 1;
  if (td <= 70 * m) return 2;
  return 3;
}

// Joins classes 1 and 2 of GetTdClass3 into one, so only the 70 tf or 700 kN limit counts. Head
// treatment takes its rate and line name from this class.
uint8_t clsEstyAnc::GetTdClass2() const {
  const float td = Td(), m = base_.SI() != 0 ? 10.0f : 1.0f;
  if (!(td > 0)) return 0;
  return td <= 70 * m ? 1 : 2;
}

// The names must follow the limits in GetTdClass3. Class 0, a force that is not set, has an empty
// name, and every value above 2 gets the name of the top class.
std::string clsEstyAnc::GetTdClass3Name(uint8_t k) const {
  const bool kn = base_.SI() != 0;
  switch (k) {
    case 0: return "";
    case 1: return kn ? "400kN以下" : "40tf以下";
    case 2: return kn ? "700kN以下" : "70tf以下";
    default: return kn ? "700kN超え" : "70tf超え";
  }
}

// Same rule for the two classes of GetTdClass2: 0 is empty, 1 is up to the limit and any other
// value is above it.
std::string clsEstyAnc::GetTdClass2Name(uint8_t k) const {
  const bool kn = base_.SI() != 0;
  if (k == 0) return "";
  if (k == 1) return kn ? "700kN以下" : "70tf以下";
  return kn ? "700kN超え" : "70tf超え";
}

// Here the limit belongs to the upper class: exactly 30 m gives class 2. This matches the names
// below and differs from the drilling-length classes, whose limits are inclusive.
uint8_t clsEstyAnc::GetTendonLenClass3(float l) {
  if (!(l > 0)) return 0;
  return l < 30 ? 1 : 2;
}

std::string clsEstyAnc::GetTendonLenClassName3(uint8_t k) {
  if (k == 1) return "テンドン長＜30m";
  if (k == 2) return "テンドン長≧30m";
  return "";
}

// Upper limits are inclusive: 20 m gives class 1, 25 m class 2, 40 m class 3 and 40.5 m class 4.
// The class selects both the set of wear materials and the wear correction.
uint8_t clsEstyAnc::GetDigLenClass3(float l) {
  if (!(l > 0)) return 0;
  if (l <= 20) return 1;
  if (l <= 30) return 2;
  if (l <= 40) return 3;
  return 4;
}

// ---------------------------------------------------------------- shared class lines

void clsEstyAnc::AddPartClass3(uint8_t group, uint8_t zappi) {
  // The part lines are written first, since their total is the price of this class line.
  // bytCurItem must be set beforehand because the total line takes its unit and basis quantity
  // from it. The amount goes to class slot 3.
  const int32_t price = AddAncZairyouLines3(group);
  lngCateKingaku[3] = Kingaku(1.0f, price, "材料費");
  base_.AddAmt(2, zappi, "材料費", StddText(), "本", 1.0f, price, kNL, "", kNS, kNS, -1, 0);
}

std::string clsEstyAnc::StddText() const {
  // The index counts from 1. A value of 0 or one beyond the table gives an empty text.
  const int stdd = base_.AncStddIndex;
  return stdd >= 1 && stdd <= P().intStddCount ? P().Stdd[static_cast<size_t>(stdd)].strStddText : "";
}

// One detail line per part of the group of product 17 and the group's total.
int32_t clsEstyAnc::AddAncZairyouLines3(uint8_t g) {
  // With these start values an unknown group has no parts: the loop is skipped and just the total
  // line follows.
  int first = 0, last = -1;
  switch (g) {
    case 1: first = 1, last = 8; break;
    case 2: first = 9, last = 15; break;
    // Parts 19 and 20 are added only when EstyIsDaiza is set.
    case 3: first = 16, last = base_.EstyIsDaiza() ? 20 : 18; break;
    case 4: first = 21, last = 21; break;
    default: break;
  }
  // Skipped parts leave their detail slot untouched, so the amounts of an earlier group have to be
  // cleared before the sum is taken.
  ClearDetail();
  const int code = usrCurAnc.intNo;
  // i advances with n even when a part is skipped, which gives each part a fixed detail slot. In
  // group 2, part 10 goes to slot 2 whether or not part 9 is used.
  for (int n = first, i = 0; n <= last; ++n, ++i) {
    const int row = base_.PartsRow(code, static_cast<uint8_t>(n));
    std::string unit, kikaku, note;
    const std::string name = row ? PartsName(row, code, &unit) : "";
    // The quantity lookup counts parts from 0, while the parts rows and prices use n itself; part
    // 9 is asked for as 8.
    const float q = GetPartsSuryoN(17, static_cast<uint8_t>(n - 1), kikaku, note);
    if (q == -1) continue;  // the part is not used for this anchor
    const float qty = RoundOff(q, kQ);
    const int row4 = base_.AncPriceIndex;
    // A price row outside 1 to the table's count gives kNL. The part then still gets its line, and
    // a price gap is noted for it.
    const int32_t price = row4 >= 1 && row4 <= P().intTankaCount ? P().Tanka[static_cast<size_t>(row4)].lngPrice[n]
                                                                  : kNL;
    // A part without a name is shown by its number, so the gap note and the amount can still point
    // to it.
    const std::string shown = name.empty() ? "部材" + std::to_string(n) : name;
    if (price == kNL) base_.NoteGap(clsEstyBase::Gap::Price, "「" + shown + "」", false);
    base_.AddAmt(3, 0, name, kikaku, unit, qty, price, kNL, "", kNS, kNS, -1, 0);
    lngDetailKingaku[static_cast<size_t>(i + 1)] = Kingaku(qty, price, shown);
  }
  AddTotalLine(3, strItemTani[bytCurItem], intItemPer[bytCurItem], StddText(), 0);
  return SumDetail();
}

// ---------------------------------------------------------------- drilling (item 1)

uint8_t clsEstyAnc::AddSakkouAmt3(uint8_t s) {
  // The length test comes before ClearCate and the pricing, so an undrilled class leaves no lines.
  // The return value lets CalcKind3Items count the drilled classes.
  bytCurItem = 1;
  const float len = usrCurAnc.usrDigL.sglLength[s];
  if (!(len > 0)) return 0;
  ClearCate();
  const float qty = RoundOff(basMath::MultiplyPositive(len, sglAncCount), kQ);
  const int32_t price = CalcSakkouTanka3(s);
  AddWorkItemLine(basSorvant::GetDigFaiName(bytFaiKind), qty, price, "ロータリーパーカッション式", -1, s, "", -1);
  lngLineKingaku[s + 1] = Kingaku(qty, price);
  return 1;
}

// Days are the product of a soil factor, a rate by diameter and soil, a length factor, a pipe-kind
// factor and two general coefficients. Any unset table value makes the result kNS.
float clsEstyAnc::CalcSakkouDays3(uint8_t s) const {
  const typBUGA_DIG2& d = A3().Dig;
  const float L = sglDigL;
  // An unset length must stop here, because the comparison below would otherwise treat the marker
  // as a real length.
  if (L == kNS) return kNS;
  // The length factor starts at 10 m, where the formula gives 1.0 and so joins the constant
  // without a jump. At 20 m it is 0.26 + 0.87 = 1.13.
  const float f = L >= 10 ? 0.013f * L + 0.87f : 1.0f;
  const float byDia = bytFaiKind < d.Buga.size() ? At(d.Buga[bytFaiKind].sglVal, s) : kNS;
  float v = Times(At(d.DigLen.sglVal, s), byDia);
  v = Times(v, f);
  v = Times(v, d.sglCoef[bytDigMethod ? 1 : 0]);
  v = Times(v, d.sglCoef2);
  return Times(v, d.sglCoef3);
}

// Combines the soil factor of the pipe kind with the correction for the drilling-length class.
// Either one being unset leaves the coefficient unset.
float clsEstyAnc::CalcSonmoCoef3(uint8_t s) const {
  const typBUGA_DIG2& d = A3().Dig;
  return Times(At(d.Sonmo2[bytDigMethod ? 1 : 0].sglVal, s), At(d.sglCorr, GetDigLenClass3(sglDigL)));
}

// Fills class slots 1 to 3 and closes the breakdown. The caller must have set bytCurItem and
// cleared the class amounts for this soil class.
int32_t clsEstyAnc::CalcSakkouTanka3(uint8_t s) {
  const typBUGA_DIG2& d = A3().Dig;
  const float days = RoundOff(CalcSakkouDays3(s), kQ);
  // A null crew makes AddLabourSub write the line without a price. The basis quantity 0 is not
  // used there, because mode -1 does not reach the division.
  AddLabourSub(days, bytFaiKind < d.Hensei.size() ? &d.Hensei[bytFaiKind] : nullptr, IsInMiscBase(d.Zappi.bytBase, 1), 0, -1);
  AddMachineSub(days, {1, 2, 3, 4, 5, 6}, "機械運転・損料", IsInMiscBase(d.Zappi.bytBase, 2));
  // Tool wear: the rates of the drilling-length class, scaled by soil and length.
  const uint8_t k = GetDigLenClass3(sglDigL);
  const float qty = RoundOff(d.Per.intQty, kQ);
  const int32_t wear = k < d.Sonmo.Sets.size() ? AddWearMaterialLines(s, d.Sonmo.Sets[k], CalcSonmoCoef3(s)) : kNL;
  lngCateKingaku[3] = Kingaku(qty, wear, "材料費");
  base_.AddAmt(2, IsInMiscBase(d.Zappi.bytBase, 3), "損耗材料費", "", d.Per.strUnit, qty, wear, kNL, "", kNS, kNS,
               -1, 0);
  return CloseBreakdown1(d.Zappi, "");
}

// ---------------------------------------------------------------- relocation, assembly, insertion (items 2-5)

void clsEstyAnc::AddIsetuAmt3() {
  bytCurItem = 2;
  ClearCate();
  const typBUGA_MOVE2& m = A3().Move;
  // The table value is used as days directly, whereas AddMoveItem takes the reciprocal of its
  // rate. The item's quantity is the number of anchors.
  const float days = RoundOff(m.sglBuga, kQ);
  AddLabourSub(days, bytFaiKind < m.Hensei.size() ? &m.Hensei[bytFaiKind] : nullptr, IsInMiscBase(m.Zappi.bytBase, 1), 0, -1);
  AddMachineSub(days, {1}, "機械運転費・損料", IsInMiscBase(m.Zappi.bytBase, 2));
  const int32_t price = CloseBreakdown1(m.Zappi, "");
  AddWorkItemLine("", sglAncCount, price, "", -1, -1, "", -1);
  lngLineKingaku[12] = Kingaku(sglAncCount, price);
}

void clsEstyAnc::AddKoujouKakouAmt3() {
  bytCurItem = 3;
  ClearCate();
  AddPartClass3(1, 0);
  // Factory assembly consists of the parts of group 1 alone. It closes with a plain total instead
  // of CloseBreakdown1, so no misc amount enters the price.
  AddItemTotal(2, strItemTani[3], 1, "");
  const int32_t price = basMath::CalcTanka(intItemPer[3], SumCate());
  AddWorkItemLine(StddText(), sglAncCount, price, "", -1, -1, "", -1);
  lngLineKingaku[13] = Kingaku(sglAncCount, price);
}

// The rate r is per 10 m of tendon. With r = 0.5 and 40 m, the base is 0.5 * 40 / 10 = 2.0 and the
// extra part 0.5 * 0.8 * 10 / 10 = 0.4, together 2.4 days.
float clsEstyAnc::CalcGenbaKakouDays3() const {
  const typBUGA_TABLE& p = A3().Proc;
  const uint8_t f = GetTdClass3();
  const float r = f < p.sglBuga.size() ? At(p.sglBuga[f], bytAncType) : kNS;
  const float L = sglTendonL;
  if (r == kNS || L == kNS) return kNS;
  // The tendon beyond 30 m counts 1.8 times.
  if (L > 30) return RoundOff(r * L / 10 + r * 0.8f * (L - 30) / 10, kQ);
  return RoundOff(r * L / 10, kQ);
}

void clsEstyAnc::AddGenbaKakouAmt3() {
  bytCurItem = 4;
  ClearCate();
  const typBUGA_TABLE& p = A3().Proc;
  const float days = CalcGenbaKakouDays3();
  AddLabourSub(days, p.Hensei.empty() ? nullptr : &p.Hensei[0], IsInMiscBase(p.Zappi.bytBase, 1), 0, -1);
  AddMachineSub(days, {7}, "機械運転費・損料", IsInMiscBase(p.Zappi.bytBase, 2));
  // The parts of group 2 fill class slot 3 next to labour and machine, and must be added before
  // the breakdown is closed.
  AddPartClass3(2, IsInMiscBase(p.Zappi.bytBase, 3));
  const int32_t price = CloseBreakdown1(p.Zappi, "");
  AddWorkItemLine(GetTdClass3Name(GetTdClass3()), sglAncCount, price, "", -1, -1, "", -1);
  lngLineKingaku[14] = Kingaku(sglAncCount, price);
}

void clsEstyAnc::AddSounyuuAmt3() {
  bytCurItem = 5;
  ClearCate();
  const typBUGA_TABLE3& ins = A3().Ins;
  const uint8_t l = GetTendonLenClass3(sglTendonL), f = GetTdClass3();
  // The rate is found by tendon-length class and then tension class, with each level checked
  // before it is indexed. A missing row or an empty list gives kNS.
  const float r = l < ins.sglBuga.size() && f < ins.sglBuga[l].size() && !ins.sglBuga[l][f].empty()
                      ? ins.sglBuga[l][f][0]
                      : kNS;
  // The rate is per 10 m of tendon: 0.2 over 25 m gives 0.5 days. Both values are tested first so
  // that a marker is not multiplied.
  const float days = r == kNS || sglTendonL == kNS ? kNS : RoundOff(r * sglTendonL / 10, kQ);
  AddLabourSub(days, &ins.Hensei, IsInMiscBase(ins.Zappi.bytBase, 1), 0, -1);
  const int32_t price = CloseBreakdown1(ins.Zappi, "");
  AddWorkItemLine(GetTdClass3Name(f), sglAncCount, price, GetTendonLenClassName3(l), -1, -1, "", -1);
  lngLineKingaku[15] = Kingaku(sglAncCount, price);
}

// ---------------------------------------------------------------- grouting (item 6)

uint8_t clsEstyAnc::AddChuunyuuAmt3(uint8_t s) {
  bytCurItem = 6;
  const float len = usrCurAnc.usrDigL.sglLength[s];
  if (!(len > 0)) return 0;
  ClearCate();
  const typBUGA_POUR1& p = A3().Pour;
  const float qty = SoilPourVolume(len, At(p.Extra.sglVal, s));
  // The table value is taken as days, while AddPourItem reads the same field as a daily output and
  // inverts it.
  const float days = RoundOff(p.sglBuga, kQ);
  AddLabourSub(days, &p.Hensei, IsInMiscBase(p.Zappi.bytBase, 1), 0, -1);
  // Entries 3, 4 and 5 also appear in the drilling list, so a change to one of them affects both
  // items.
  AddMachineSub(days, {8, 9, 3, 4, 5, 10}, "機械運転費・損料", IsInMiscBase(p.Zappi.bytBase, 2));
  AddPourMaterial(p.Per, IsInMiscBase(p.Zappi.bytBase, 3), 3);
  const int32_t price = CloseBreakdown1(p.Zappi, "");
  AddWorkItemLine(basSorvant::GetDigFaiName(bytFaiKind), qty, price, "", -1, s, "", -1);
  // Soil classes 0 to 10 fill slots 18 to 28, the range that CalcKind3Items marks at its first
  // slot when nothing is grouted.
  lngLineKingaku[s + 18] = Kingaku(qty, price);
  return 1;
}

// The grout of the product (kind = common material value 1) per the basis
// quantity, into class slot `slot`.
void clsEstyAnc::AddPourMaterial(const typBUGA_PER& per, uint8_t zappi, uint8_t slot) {
  // The same grout number selects the name from the parts table and the price from the price
  // table.
  const uint8_t g = GetPourPriceNo();
  const int row = base_.PartsRow(30, g);
  const float qty = RoundOff(per.intQty, kQ);
  int32_t price = kNL;
  // A price index of 0 means that no price row is chosen. The range test on g keeps the price
  // lookup within entries 1 to 50; otherwise the price stays kNL.
  if (base_.PourPriceIndex != 0 && g >= 1 && g <= 50)
    price = P().Tanka[static_cast<size_t>(base_.PourPriceIndex)].lngPrice[g];
  const std::string note = row ? P().Parts[static_cast<size_t>(row)].strPartsName : "";
  // The gap note uses the grout's name, or a general word for grout when the parts table has no
  // row for it.
  if (price == kNL) base_.NoteGap(clsEstyBase::Gap::Price, "「" + (note.empty() ? "注入材" : note) + "」の単価");
  lngCateKingaku[slot] = Kingaku(qty, price, "材料費");
  base_.AddAmt(2, zappi, "材料費", "", per.strUnit, qty, price, kNL, note, kNS, kNS, -1, 0);
}

// ---------------------------------------------------------------- tensioning and head (items 7, 8)

void clsEstyAnc::AddKintyouAmt3() {
  bytCurItem = 7;
  ClearCate();
  const typBUGA_ITEM& f = A3().Fix;
  const uint8_t k = GetTdClass3();
  const float days = RoundOff(At(f.sglBuga, k), kQ);
  AddLabourSub(days, &f.Hensei, IsInMiscBase(f.Zappi.bytBase, 1), 0, -1);
  // The jack of the anchor force; without its row the line has no price.
  const int16_t f5 = static_cast<int16_t>(GetTensionClass());
  // Machine entry 11 is replaced to suit this anchor's force. This has to happen before
  // AddMachineSub below prices entries 11 to 13, or the line would use the jack of an earlier
  // anchor. A shorter table is left alone.
  if (intKikaiStddIdx.size() > 11) {
    intKikaiStddIdx[11] = static_cast<int16_t>(base_.GradeRow(37, f5, 0));
    intKikaiPriceIdx[11] = static_cast<int16_t>(base_.PriceRow(37, f5, 0));
    machinesChanged_ = true;
  }
  AddMachineSub(days, {11, 12, 13}, "機械運転・損料", IsInMiscBase(f.Zappi.bytBase, 2));
  AddPartClass3(3, IsInMiscBase(f.Zappi.bytBase, 3));
  const int32_t price = CloseBreakdown1(f.Zappi, "");
  AddWorkItemLine(GetTdClass3Name(k), sglAncCount, price, "", -1, -1, "", -1);
  lngLineKingaku[29] = Kingaku(sglAncCount, price);
}

void clsEstyAnc::AddToubuAmt3() {
  bytCurItem = 8;
  ClearCate();
  const typBUGA_ITEM& h = A3().Head;
  const uint8_t k = GetTdClass2();
  const float days = RoundOff(At(h.sglBuga, k), kQ);
  AddLabourSub(days, &h.Hensei, IsInMiscBase(h.Zappi.bytBase, 1), 0, -1);
  // Group 4 holds the single part 21. Head treatment has no machine line, so class slot 2 gets no
  // amount from this method.
  AddPartClass3(4, IsInMiscBase(h.Zappi.bytBase, 3));
  const int32_t price = CloseBreakdown1(h.Zappi, "");
  AddWorkItemLine(GetTdClass2Name(k), sglAncCount, price, "", -1, -1, "", -1);
  lngLineKingaku[30] = Kingaku(sglAncCount, price);
}
