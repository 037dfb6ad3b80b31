// Work items of the SSL/QSA labour-rate standard (block Anc5): drilling by
// soil class, for products 70 and 71 bit change and hole enlarging,
// insertion, for product 70 the expanded diameter, grouting, tensioning,
// relocation and scaffolding when chosen, the anchor steel and the misc cost.
//
// Line slots: drilling of soil class s in slot s (2-10); the other items in
// the slot the product's item table gives (bytItemSlot), relocation 28 and
// scaffolding 29.
#include <cmath>

#include "cost/anchor/EstyAncCommon.h"
#include "cost/anchor/basMath.h"
#include "cost/anchor/basSorvant.h"
#include "cost/anchor/clsEstyAnc.h"
#include "cost/files/PriceFile.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;
using basMath::RoundOff;
using estyanc::At;
using estyanc::kQ;
using estyanc::PerUnit;

const typBUGA_ANC5& clsEstyAnc::A5() const { return base_.Buga().Anc5; }

// Slot 0 in the item table means the product has no place for this item, and nothing is stored.
// The callers have written their work-item line by then, so the slot governs only the stored
// amount and days.
void clsEstyAnc::StoreItem5(uint8_t item, float qty, int32_t price, float daysPerUnit) {
  const uint8_t slot = bytItemSlot[item];
  if (slot == 0) return;
  lngLineKingaku[slot] = Kingaku(qty, price);
  sglLineDay[slot] = CalcItemDays(qty, daysPerUnit);
}

void clsEstyAnc::CalcKind5Items() {
  const typBUGA_ANC5& a = A5();
  const int16_t no = usrCurAnc.intNo;
  int found = 0;
  // Drilling is read for soil classes 2 to 10 only, and each class number is also its line slot.
  for (uint8_t g = 2; g <= 10; ++g) found += AddSakkouAmt5(g);
  if (found == 0) {
    // A step without drilling gets one empty line, and the slot of item 1 is marked with kNL and
    // kNS.
    bytCurItem = 1;
    AddWorkItemLine("", kNS, kNL, "", kNS, -1, "", -1);
    lngLineKingaku[bytItemSlot[1]] = kNL;
    sglLineDay[bytItemSlot[1]] = kNS;
  }
  // Bit change and hole enlarging apply to products 70 and 71 only. The enlarging is priced for
  // the one soil class in intAncTaiGeo, not for each class drilled.
  if (no == 70 || no == 71) {
    AddBitKoukanAmt();
    MakeKakukouAmt(usrCurAnc.intAncTaiGeo);
  }
  AddInsertionItem();
  if (no == 70) MakeKakukeiAmt();
  AddGroutItem();
  AddTensionItem();
  // Both optional items use machine entry 4 and show their text as the grade. The last true on the
  // scaffolding call lists that item with quantity 0 when the area is exactly 0.
  if (IsIsetu) AddMoveItem(a.MachineMove, 8, 4, 28, true);
  if (IsAshiba) AddAshibaItem(a.Ashiba, 9, 4, 29, true, true);
  // AddMaterialItem calls the given method for the price after it has set the current item and
  // cleared the class amounts.
  AddMaterialItem(10, bytItemSlot[10], &clsEstyAnc::AddPartLinesSSL);
  // The misc cost comes after the other items have stored their amounts. Its unit text is at index
  // 12, one past the item number.
  bytCurItem = 11;
  lngLineKingaku[bytItemSlot[11]] = CalcItemMiscAmount(a.Zappi);
  AddMiscItem(1, a.Zappi, strItemTani.size() > 12 ? strItemTani[12] : "", 1.0f, "", 11);
}

// ---------------------------------------------------------------- drilling (item 1)

float clsEstyAnc::SakkouDays5(uint8_t g) const {
  // Only the first length list and the first factor of the table are read. A rate of 0.3 with a
  // factor of 1.1 gives 0.33 days; if either is missing the days are kNS.
  const typBUGA_DIG5& d = A5().Dig;
  if (bytFaiKind >= d.Buga.size()) return kNS;
  const auto& byLength = d.Buga[bytFaiKind][bytDigMethod ? 1 : 0];
  const float v = byLength.empty() ? kNS : At(byLength[0].sglVal, g);
  const float f = d.sglZappiVal.empty() ? kNS : d.sglZappiVal[0];
  if (v == kNS || f == kNS) return kNS;
  return RoundOff(v * f, 0.01f);
}

const typBUGA_ZAPPI& clsEstyAnc::DigZappi5() const {
  // The fallback is static so that the returned reference stays valid after the call when the
  // table holds no rule.
  static const typBUGA_ZAPPI none{0, -1};
  const typBUGA_DIG5& d = A5().Dig;
  return d.Zappi.empty() ? none : d.Zappi[0];
}

uint8_t clsEstyAnc::AddSakkouAmt5(uint8_t g) {
  bytCurItem = 1;
  const float len = usrCurAnc.usrDigL.sglLength[g];
  if (!(len > 0)) return 0;
  ClearCate();
  const typBUGA_DIG5& d = A5().Dig;
  const typBUGA_ZAPPI& rule = DigZappi5();
  const float qty = RoundOff(basMath::MultiplyPositive(len, sglAncCount), kQ);
  const float days = SakkouDays5(g);
  const uint8_t pipe = bytDigMethod ? 1 : 0;
  // The crew depends on diameter kind and pipe kind. A null pointer makes AddLabourSub write the
  // labour line without a price.
  const typBUGA_VALS* crew = bytFaiKind < d.Hensei.size() ? &d.Hensei[bytFaiKind][pipe] : nullptr;
  AddLabourSub(days, crew, IsInMiscBase(rule.bytBase, 1), d.Per.intQty, -1);
  AddMachineSub(days, {1}, "ボーリングマシン運転", IsInMiscBase(rule.bytBase, 2));
  // Labour, machine and wear are all reckoned for the same Per metres. perUnit below brings the
  // days back to one metre for the work-item line.
  const float per = RoundOff(d.Per.intQty, kQ);
  const int32_t wear = d.Sonmo.Sets.empty() ? kNL : AddWearMaterialLines(g, d.Sonmo.Sets[0], 1.0f);
  lngCateKingaku[3] = Kingaku(per, wear, "材料費");
  base_.AddAmt(2, IsInMiscBase(rule.bytBase, 3), "削孔材料", "", d.Per.strUnit, per, wear, kNL, "", kNS, kNS, -1,
               0);
  const std::string fai(basSorvant::GetDigFaiName(bytFaiKind));
  const int32_t price =
      CloseBreakdown1(rule, fai + "," + basSorvant::GetGeoName(g) + (bytDigMethod ? ",二重管削孔" : ",単管削孔"));
  const float perUnit = PerUnit(days, d.Per.intQty);
  AddWorkItemLine(fai, qty, price, "ロータリーパーカッション式", perUnit, g, "", -1);
  // Drilling stores its amount directly instead of through StoreItem5, because each soil class has
  // a slot of its own while the item table gives one slot per item.
  lngLineKingaku[g] = Kingaku(qty, price);
  sglLineDay[g] = CalcItemDays(qty, perUnit);
  return 1;
}

// ---------------------------------------------------------------- bit change (item 2) and enlarging (item 3)

uint8_t clsEstyAnc::GetBitClass() const {
  const int16_t no = usrCurAnc.intNo, s = usrCurAnc.intStdd1;
  if (no == 70) return s == 1 ? 2 : 3;
  if (no == 71) return s == 1 ? 4 : s == 2 ? 5 : 0;
  return 0;
}

// Crews are numbered from 1: product 70 uses 1 and 2, product 71 uses 3 and 4. The second choice
// covers any product other than 70, so the method relies on being called for 70 and 71 only.
const typBUGA_VALS* clsEstyAnc::KakukouCrew() const {
  const int16_t no = usrCurAnc.intNo, s = usrCurAnc.intStdd1;
  const size_t k = no == 70 ? (s == 1 ? 1 : 2) : (s == 1 ? 3 : 4);
  const auto& h = A5().Kakukou.Hensei;
  return k < h.size() ? &h[k] : nullptr;
}

// Bit change and enlarging share this rule, so a change in the table affects both items.
const typBUGA_ZAPPI& clsEstyAnc::KakukouZappi() const {
  static const typBUGA_ZAPPI none{0, -1};
  const auto& z = A5().Kakukou.Zappi;
  return z.empty() ? none : z[0];
}

// One bit change per 1.5 m of drilling started, 3 minutes each plus 20, in
// days of 6.2 hours.
float clsEstyAnc::CalcBitKoukanDays(float length) {
  if (length == kNS || !(length > 0)) return kNS;
  // A length of 10 m holds 6 full steps with 1 m left, so n becomes 7 and the time 3 * 7 + 20 = 41
  // minutes of 372, about 0.11 days. At 9 m nothing is left over and n stays 6.
  int n = static_cast<int>(std::floor(length / 1.5f));
  if (length - 1.5f * n != 0) ++n;
  return RoundOff((3.0f * n + 20) / (60 * 6.2f), 0.01f);
}

// The item is left out when the total drilled length is not positive. Its days come from the
// drilling length of one anchor, so its quantity is the number of anchors.
void clsEstyAnc::AddBitKoukanAmt() {
  bytCurItem = 2;
  if (!(sglDigLAll > 0)) return;
  ClearCate();
  const typBUGA_ZAPPI& rule = KakukouZappi();
  const float qty = sglAncCount;
  const float days = RoundOff(CalcBitKoukanDays(sglDigL), kQ);
  AddLabourSub(days, KakukouCrew(), IsInMiscBase(rule.bytBase, 1), 1, -1);
  AddMachineSub(days, {1}, "ボーリングマシン運転", IsInMiscBase(rule.bytBase, 2));
  // The misc amount of this item goes into class 3, which it does not use otherwise.
  const int16_t per = intItemPer[2];
  // The closing steps of CloseBreakdown1 are written out here because that method would put the
  // misc amount in class slot 4.
  AddMiscItem(2, rule, strItemTani[2], per, basMath::ValueText("削孔長=", sglDigL, "0.000", "m"), 0);
  lngCateKingaku[3] = CalcClassMiscAmount(rule);
  const int32_t price = basMath::CalcTanka(per, SumCate());
  // The days already refer to one anchor, so they go to the line without a division by a basis
  // quantity.
  AddWorkItemLine("", qty, price, "", days, -1, "", -1);
  StoreItem5(2, qty, price, days);
}

// Prices the enlarged length of the step's anchors in metres. Bit class and method select the rate
// list, the soil class g its entry, and the crew and misc rule are those of the bit change.
void clsEstyAnc::MakeKakukouAmt(int16_t g) {
  bytCurItem = 3;
  if (!(sglDigLAll > 0)) return;
  ClearCate();
  const typBUGA_KAKUKOU& k = A5().Kakukou;
  const typBUGA_ZAPPI& rule = KakukouZappi();
  const float len = GetEnlargeLength();
  const float qty = RoundOff(basMath::MultiplyPositive(len, sglAncCount), kQ);
  // Days per Per metres of the bit class and method (0 for product 70, 1 for 71), by soil class.
  const uint8_t bc = GetBitClass(), method = usrCurAnc.intNo == 71 ? 1 : 0;
  float days = kNS;
  // Each level of the nested table is checked before it is indexed, and a missing rate leaves the
  // days at kNS.
  if (bc < k.Buga.size() && method < k.Buga[bc].size() && !k.Buga[bc][method].Lists.empty())
    days = RoundOff(At(k.Buga[bc][method].Lists[0].sglVal, g), kQ);
  AddLabourSub(days, KakukouCrew(), IsInMiscBase(rule.bytBase, 1), k.Per.intQty, -1);
  AddMachineSub(days, {1}, "ボーリングマシン運転", IsInMiscBase(rule.bytBase, 2));
  const float per = RoundOff(k.Per.intQty, kQ);
  // A negative soil class is turned into 0 before the cast, since -1 would otherwise become 255 as
  // an unsigned byte.
  const int32_t wear = AddWearLinesOf(72, k.Sonmo, method, g < 0 ? 0 : static_cast<uint8_t>(g), 1.0f, false);
  lngCateKingaku[3] = Kingaku(per, wear, "材料費");
  base_.AddAmt(2, IsInMiscBase(rule.bytBase, 3), "損耗材料費", "", k.Per.strUnit, per, wear, kNL, "", kNS, kNS, -1,
               0);
  const int32_t price = CloseBreakdown1(rule, basSorvant::GetGeoName(g));
  const float perUnit = PerUnit(days, k.Per.intQty);
  std::string kikaku = basMath::ValueText("拡孔長=", len, "0.0", "m");
  if (usrCurAnc.intNo == 71) kikaku += " (風化が進んだ軟岩)";
  AddWorkItemLine(kikaku, qty, price, "", perUnit, g, "", -1);
  StoreItem5(3, qty, price, perUnit);
}

// ---------------------------------------------------------------- expanded diameter (item 5)

void clsEstyAnc::MakeKakukeiAmt() {
  bytCurItem = 5;
  ClearCate();
  const typBUGA_KAKUKEI& k = A5().Kakukei;
  const float qty = sglAncCount;
  const float days = RoundOff(At(k.sglBuga, usrCurAnc.intStdd1), kQ);
  const uint8_t bc = GetBitClass();
  AddLabourSub(days, bc < k.Hensei.size() ? &k.Hensei[bc] : nullptr, IsInMiscBase(k.Zappi.bytBase, 1), 0, -1);
  AddMachineSub(days, {2, 3}, "拡径工運転", IsInMiscBase(k.Zappi.bytBase, 2));
  // No misc cost on this item.
  AddItemTotal(2, strItemTani[5], intItemPer[5], "");
  const int32_t price = basMath::CalcTanka(intItemPer[5], SumCate());
  const float perUnit = PerUnit(days, k.Per.intQty);
  AddWorkItemLine("", qty, price, "", perUnit, -1, "", -1);
  StoreItem5(5, qty, price, perUnit);
}

// ---------------------------------------------------------------- insertion (item 4)

void clsEstyAnc::AddInsertionItem() {
  bytCurItem = 4;
  ClearCate();
  const typBUGA_SOUNYUU& s = A5().Sounyuu;
  const float qty = sglAncCount;
  // The entry at index 1 is used for every product and anchor type.
  const float c = RoundOff(At(s.sglBuga, 1), kQ);  // days per Per anchors
  // Labour is the only class of this item. The flag 0 is passed where other items ask
  // IsInMiscBase, and the item closes without a misc amount.
  AddLabourSub(c, &s.Hensei, 0, s.Per.intQty, -1);
  AddItemTotal(2, strItemTani[4], intItemPer[4], "");
  const int32_t price = basMath::CalcTanka(intItemPer[4], SumCate());
  const float perUnit = PerUnit(c, s.Per.intQty);
  AddWorkItemLine("", qty, price, "", perUnit, -1, "", -1);
  StoreItem5(4, qty, price, perUnit);
}

// ---------------------------------------------------------------- grouting (item 6)

// Grout volume of one anchor (m3), rounded to 0.001; not set when a length
// it needs is not set.
float clsEstyAnc::GroutVolume5(std::string& note) const {
  const typBUGA_POUR5& p = A5().Pour;
  // F0 and F1 come from the first and second factor list, both at soil class 2 whatever soil is
  // drilled.
  const float F0 = p.Extra.size() > 0 ? At(p.Extra[0].sglVal, 2) : kNS;
  const float F1 = p.Extra.size() > 1 ? At(p.Extra[1].sglVal, 2) : kNS;
  // The diameter is in millimetres, so it is divided by 1000 and halved for the radius; 135 mm
  // gives about 0.0143 m2. E below is the volume of the enlarged part.
  const double A = 3.1415927 * std::pow(intFaiMm / 1000.0 / 2, 2);
  const double De = GetEnlargeDia(), Le = GetEnlargeLength();
  const double E = 3.1415927 * std::pow(De / 1000 / 2, 2) * Le;
  const float Lg = sglDigLAll, La = sglAncL, Lf = usrCurAnc.sglFreeL, h = usrCurAnc.sglHeisoku;
  // The value 1 means without, so any other value counts as with packer or with hose.
  const bool packer = CommVal(2) != 1, hose = CommVal(4) != 1;
  // Each branch tests just the lengths and factors it uses, so an unset value that a case does not
  // need does not spoil the volume.
  auto set = [](std::initializer_list<float> v) {
    for (float x : v)
      if (x == kNS) return false;
    return true;
  };
  double V = 0;
  switch (usrCurAnc.intNo) {
    case 5:
      if (!packer) {
        if (!set({Lg, F0})) return kNS;
        V = A * Lg * F0;
      } else if (hose) {
        if (!set({Lg, F0, F1})) return kNS;
        // One metre takes F1 and the rest F0. With Lg = 20, F0 = 2 and F1 = 3 the volume is A *
        // (19 * 2 + 3) = 41 A.
        V = A * (Lg - 1) * F0 + A * 1 * F1;
      } else {
        if (!set({La, Lf, F0, F1})) return kNS;
        V = A * (La - Lf) * F0 + A * 1 * F1;
      }
      break;
    case 89:
      if (packer) {
        if (!set({La, Lf, F0, F1})) return kNS;
        // With a packer, product 89 uses the formula that product 5 has for a packer without a
        // hose; the hose setting plays no part here.
        V = A * (La - Lf) * F0 + A * F1;
      } else {
        if (!set({Lg, F0})) return kNS;
        V = A * Lg * F0;
      }
      break;
    case 70:
      if (!set({h, F0, F1}) || (hose && !set({Lg, La, Lf}))) return kNS;
      // With a hose the drilled length less La - Lf is filled: 20 m with La = 8 and Lf = 2 leaves
      // 14 m. Without one, 1 m is counted. The part h takes F1 and the enlarged part F0.
      V = (hose ? A * (Lg - (La - Lf)) * F0 : A * 1 * F0) + A * h * F1 + E * F0;
      break;
    case 71:
      if (!set({h, F1}) || (hose && !set({Lg, La, Lf, F0}))) return kNS;
      // Product 71 takes one metre less than product 70, so the same lengths give 13 m, and its
      // enlarged part uses F1. Without a hose that stretch is left out, which is why F0 is
      // required only with a hose.
      V = A * h * F1 + (hose ? A * (Lg - (La - Lf) - 1) * F0 : 0) + E * F1;
      break;
    default: break;
  }
  if (usrCurAnc.intNo == 70 || usrCurAnc.intNo == 71) note = "拡孔径=φ" + vb::CStr(static_cast<float>(De));
  // Formatting to three decimals and reading the text back fixes the volume per anchor before
  // AddGroutItem multiplies it by the anchor count.
  return static_cast<float>(vb::Val(vb::Format(V, "0.000")));
}

void clsEstyAnc::AddGroutItem() {
  bytCurItem = 6;
  ClearCate();
  const typBUGA_POUR5& p = A5().Pour;
  std::string note;
  const float V = GroutVolume5(note);
  // kNS is tested before the multiplication, so an unset volume stays unset instead of becoming a
  // scaled marker.
  const float qty = V == kNS ? kNS : RoundOff(V * sglAncCount, kQ);
  // The rate is a daily output, so its reciprocal gives days: 4 becomes 0.25. A zero or negative
  // rate gives kNS and avoids the division.
  const float c = p.sglBuga == kNS || !(p.sglBuga > 0) ? kNS : RoundOff(1 / p.sglBuga, kQ);
  AddLabourSub(c, &p.Hensei, IsInMiscBase(p.Zappi.bytBase, 1), p.Per.intQty, -1);
  // Grout in the material class and the misc amount in class 4, so that the
  // misc line (on the flagged lines) and the unit price agree.
  AddPourMaterial(p.Per, IsInMiscBase(p.Zappi.bytBase, 3), 3);
  const int32_t price = CloseBreakdown1(p.Zappi, "");
  const float perUnit = PerUnit(c, p.Per.intQty);
  AddWorkItemLine(basSorvant::GetDigFaiName(bytFaiKind), qty, price, note, perUnit, -1, "", -1);
  StoreItem5(6, qty, price, perUnit);
}

// ---------------------------------------------------------------- tensioning (item 7)

void clsEstyAnc::AddTensionItem() {
  // The tension class selects both the rate and the name, which appears in the closed breakdown
  // and as the grade of the work-item line. There is one crew for every class, unlike the
  // tensioning of Anc1, which picks it by anchor type.
  bytCurItem = 7;
  ClearCate();
  const typBUGA_FIX5& f = A5().Fix;
  const uint8_t k = GetTdClass();
  const std::string kikaku = GetTdClassName(k);
  const float qty = sglAncCount;
  const float c = RoundOff(At(f.sglBuga, k), kQ);
  AddLabourSub(c, &f.Hensei, IsInMiscBase(f.Zappi.bytBase, 1), f.Per.intQty, -1);
  const int32_t price = CloseBreakdown1(f.Zappi, kikaku);
  // The rate covers Per anchors, so the days are divided by Per before StoreItem5 multiplies them
  // by the anchor count.
  const float perUnit = PerUnit(c, f.Per.intQty);
  AddWorkItemLine(kikaku, qty, price, "", perUnit, -1, "", -1);
  StoreItem5(7, qty, price, perUnit);
}
