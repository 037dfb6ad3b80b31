// Work items of the ministry's labour-rate standard (block Anc1): drilling by
// soil class, tendon assembly and insertion, grouting by soil class,
// tensioning, boring-machine relocation, scaffolding, anchor material and the
// misc cost that closes the step.
//
// Line slots of a step: 1-11 drilling of soil class s (s + 1), 12-15
// assembly of drilling-length class l (l + 12), 16-26 grouting (s + 16), 27
// tensioning, 28 relocation, 29 scaffolding, 30 material, 31 misc cost.
#include <cmath>
#include <limits>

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

// Items run in the order of their line slots, and the misc cost comes last, after the other items
// have recorded their amounts. Each item method sets bytCurItem, writes its breakdown and
// work-item line, and stores its amount in a fixed slot.
void clsEstyAnc::CalcKind1Items() {
  const typBUGA_ANC1& a = A1();
  int found = 0;
  // Each call returns 1 for a soil class with a drilled length and 0 otherwise, so found stays 0
  // when none of the eleven classes is drilled.
  for (uint8_t s = 0; s <= 10; ++s) found += AddSakkouAmt1(s);
  if (found == 0) {
    // No drilling at all: the step cannot be priced.
    AddWorkItemLine("", kNS, kNL, "", kNS, -1, "", -1);
    lngLineKingaku[1] = kNL;
  }
  // Assembly has to come before the grouting check. For length class 3 it writes slot 15, and
  // running it later would overwrite the kNL mark set there for a step without grouting.
  AddKakouAmt1();
  found = 0;
  for (uint8_t s = 0; s <= 10; ++s) found += AddChuunyuuAmt1(s);
  if (found == 0) {
    // No grouting: the step is marked through slot 15 (an assembly slot;
    // any unset slot leaves the step not set).
    AddWorkItemLine("", kNS, kNL, "", kNS, -1, "", -1);
    lngLineKingaku[15] = kNL;
  }
  AddKinchouAmt1();
  // Item 5 with machine entry 2, stored in slot 28. The final false puts the interval text in the
  // note instead of the grade.
  if (IsIsetu) AddMoveItem(a.MachineMove, 5, 2, 28, false);
  // The last false drops the item altogether when the scaffold area is 0.
  if (IsAshiba) AddAshibaItem(a.Ashiba, 6, 2, 29, false, false);
  AddZairyouAmt1();
  // The misc cost has no item method of its own, so the current item number is set here.
  bytCurItem = 8;
  lngLineKingaku[31] = CalcItemMiscAmount(a.Zappi);
  // The unit text of the misc line sits at index 9, one past its item number 8. A shorter unit
  // table gives an empty unit.
  AddMiscItem(1, a.Zappi, strItemTani.size() > 9 ? strItemTani[9] : "", 1.0f, "", 8);
}

// Misc-cost and total lines of a breakdown, the misc amount in class slot 4,
// and the unit price per the item's basis quantity.
int32_t clsEstyAnc::CloseBreakdown1(const typBUGA_ZAPPI& rule, const std::string& kikaku) {
  // The basis quantity and unit come from bytCurItem, so the caller must have set it, called
  // ClearCate and filled the labour, machine and material class slots it uses before closing.
  const int16_t per = intItemPer[bytCurItem];
  AddMiscItem(2, rule, strItemTani[bytCurItem], per, kikaku, 0);
  // The misc amount has to be in slot 4 before SumCate runs, or the unit price would leave it out.
  lngCateKingaku[4] = CalcClassMiscAmount(rule);
  return basMath::CalcTanka(per, SumCate());
}

// ---------------------------------------------------------------- classes

uint8_t clsEstyAnc::GetTdClass() const { return costline::TdClass(Td(), base_.SI() != 0); }

// Site assembly uses the tension class as it is, and a nonzero assembly type shifts it by 5.
// Tension class 2 thus reads row 2 of the rate table for site assembly and row 7 for factory
// assembly.
uint8_t clsEstyAnc::GetKakouClass() const {
  return static_cast<uint8_t>((base_.EstyAssembleType() != 0 ? 5 : 0) + GetTdClass());
}

// Classes 5 to 9 are those of factory assembly.
std::string clsEstyAnc::GetTdClassName(uint8_t k) const {
  // Class 7 is named as class 2, and classes below 5 pass unchanged, so results of both
  // GetKakouClass and GetTdClass can be given here.
  return costline::TdClassName(static_cast<uint8_t>(k >= 5 ? k - 5 : k), base_.SI() != 0);
}

// The upper limits belong to the lower class: 10 m is named by class 1 and 20 m by class 2. Class
// 0 has no name.
std::string clsEstyAnc::GetDigLenClassName(uint8_t k) {
  switch (k) {
    case 1: return "削孔長≦10m";
    case 2: return "10m＜削孔長≦20m";
    case 3: return "20m＜削孔長";
    default: return "";
  }
}

// ---------------------------------------------------------------- drilling (item 1)

uint8_t clsEstyAnc::AddSakkouAmt1(uint8_t s) {
  // Set before the length test, so that bytCurItem is already 1 when CalcKind1Items writes its
  // empty line for a step without drilling.
  bytCurItem = 1;
  const float len = usrCurAnc.usrDigL.sglLength[s];
  if (!(len > 0)) return 0;
  ClearCate();
  const std::string_view itemName = basSorvant::GetDigFaiName(bytFaiKind);
  const float qty = RoundOff(basMath::MultiplyPositive(len, sglAncCount), kQ);
  const int32_t price = CalcSakkouTanka1(s);
  // Mode 0 writes no lines. The days are worked out separately from the price because a kept price
  // skips the whole breakdown.
  const float days = AddSakkouRoumu1(s, 0);
  AddWorkItemLine(itemName, qty, price, "ロータリーパーカッション式", days, s, "", -1);
  lngLineKingaku[s + 1] = Kingaku(qty, price);
  sglLineDay[s + 1] = CalcItemDays(qty, days);
  return 1;
}

// A kept price returns at once and writes no breakdown. Otherwise labour, machine and wear fill
// class slots 1 to 3, CloseBreakdown1 adds the misc amount, and the result is kept under the same
// key.
int32_t clsEstyAnc::CalcSakkouTanka1(uint8_t s) {
  costmemo::PriceKey key;
  if (const auto kept = KeptPrice(key, Breakdown::Dig1, s, &A1().Dig)) return *kept;
  AddSakkouRoumu1(s, -1);
  AddSakkouKikai1(s);
  AddSakkouSonmo1(s);
  const std::string itemName = std::string(basSorvant::GetDigFaiName(bytFaiKind)) + "," + basSorvant::GetGeoName(s) +
                           (bytDigMethod != 0 ? ",二重管削孔" : ",単管削孔");
  return KeepPrice(key, CloseBreakdown1(A1().Dig.Zappi, itemName));
}

// Days per Dig.Per metres for the step's drill diameter, pipe kind and soil class.
float clsEstyAnc::SakkouDays1(uint8_t s) const {
  // The second index is the pipe kind: 0 for single pipe and 1 for any nonzero bytDigMethod. A
  // diameter kind beyond the table gives kNS rather than reading past its end.
  const auto& buga = A1().Dig.Buga;
  if (bytFaiKind >= buga.size()) return kNS;
  return RoundOff(At(buga[bytFaiKind][bytDigMethod ? 1 : 0].sglVal, s), kQ);
}

float clsEstyAnc::AddSakkouRoumu1(uint8_t s, int mode) {
  const typBUGA_DIG1& d = A1().Dig;
  const float days = SakkouDays1(s);
  // The rate covers Per metres, so 0.5 days per 10 m is returned as 0.05 days per metre.
  if (mode == 0) return PerUnit(days, d.Per.intQty);
  // Without a crew for this diameter kind the price is kNL, and the labour line is still written.
  const int32_t price = bytFaiKind < d.Hensei.size() ? AddLabourLines(d.Hensei[bytFaiKind], "", kNS) : kNL;
  lngCateKingaku[1] = Kingaku(days, price, "労務費");
  if (mode == -1)
    base_.AddAmt(2, IsInMiscBase(d.Zappi.bytBase, 1), "労務費", "", "日", days, price, kNL, "", kNS, kNS, -1, 0);
  return 0;
}

void clsEstyAnc::AddSakkouKikai1(uint8_t s) {
  const typBUGA_DIG1& d = A1().Dig;
  const float days = SakkouDays1(s);
  const int16_t machine[] = {1};
  const float use[] = {1.0f};
  // The first argument is the last index of the entry list, not its length, so 0 stands for one
  // machine entry.
  const int32_t price = AddMachineLinesPerDay(0, machine, use);
  lngCateKingaku[2] = Kingaku(days, price, "機械運転・損料");
  base_.AddAmt(2, IsInMiscBase(d.Zappi.bytBase, 2), "機械運転・損料", "", "日", days, price, kNL, "", kNS, kNS, -1,
               0);
}

void clsEstyAnc::AddSakkouSonmo1(uint8_t s) {
  const typBUGA_DIG1& d = A1().Dig;
  // Days and wear both refer to the whole basis quantity of Per metres, which CloseBreakdown1
  // later divides out through the item's basis.
  const float qty = RoundOff(d.Per.intQty, kQ);
  const int32_t price = d.Sonmo.Sets.empty() ? kNL : AddWearMaterialLines(s, d.Sonmo.Sets[0], 1.0f);
  lngCateKingaku[3] = Kingaku(qty, price, "材料費");
  base_.AddAmt(2, IsInMiscBase(d.Zappi.bytBase, 3), "損耗材料費", "", d.Per.strUnit, qty, price, kNL, "", kNS, kNS,
               -1, 0);
}

// ---------------------------------------------------------------- assembly and insertion (item 2)

void clsEstyAnc::AddKakouAmt1() {
  bytCurItem = 2;
  ClearCate();
  const float qty = sglAncCount;
  const std::string itemName = GetTdClassName(GetKakouClass());
  const int32_t price = CalcKakouTanka1();
  const uint8_t l = GetDigLenClass(sglDigL);
  const float days = AddKakouRoumu1(0);
  AddWorkItemLine(itemName, qty, price, GetDigLenClassName(l), days, -1, "", l);
  // A step has a single drilling length, so this method sets just one assembly slot; class 2, for
  // example, goes to slot 14.
  lngLineKingaku[l + 12] = Kingaku(qty, price);
  sglLineDay[l + 12] = CalcItemDays(qty, days);
}

int32_t clsEstyAnc::CalcKakouTanka1() {
  costmemo::PriceKey key;
  if (const auto kept = KeptPrice(key, Breakdown::Proc1, 0, &A1().Proc)) return *kept;
  AddKakouRoumu1(-1);
  return KeepPrice(key, CloseBreakdown1(A1().Proc.Zappi, ""));
}

// The rate is a base for the assembly class and anchor type plus a correction for the
// drilling-length class. A base of 0.5 and a correction of 0.1 give 0.6 days.
float clsEstyAnc::GetKakouBuga1(float length) const {
  const typBUGA_PROC1& p = A1().Proc;
  const uint8_t row = GetKakouClass();
  const float base = p.intColCnt < bytAncType || row >= p.sglBuga.size() ? kNS : At(p.sglBuga[row], bytAncType);
  const float corr = At(p.sglCorr, GetDigLenClass(length));
  // kNS is an ordinary number to the addition below, so an unset part must be caught first or the
  // sum would pass for a real rate.
  if (base == kNS || corr == kNS) return kNS;
  return base + corr;
}

float clsEstyAnc::AddKakouRoumu1(int mode) {
  const typBUGA_PROC1& p = A1().Proc;
  const float days = RoundOff(GetKakouBuga1(sglDigL), kQ);
  if (mode == 0) return PerUnit(days, p.Per.intQty);
  // Both the size of the crew table and its own count intCnt must reach the anchor type; otherwise
  // the labour has no price.
  const int32_t price = bytAncType < p.Hensei.size() && p.intCnt >= bytAncType
                            ? AddLabourLines(p.Hensei[bytAncType], "", kNS)
                            : kNL;
  lngCateKingaku[1] = Kingaku(days, price, "労務費");
  if (mode == -1)
    base_.AddAmt(2, IsInMiscBase(p.Zappi.bytBase, 1), "労務費", "", "日", days, price, kNL,
                 base_.EstyAssembleType() == 1 ? "工場組立加工" : "現場組立加工", kNS, kNS, -1, 0);
  return 0;
}

// ---------------------------------------------------------------- grouting (item 3)

uint8_t clsEstyAnc::AddChuunyuuAmt1(uint8_t s) { return AddPourItem(s, A1().Pour, 3); }

// ---------------------------------------------------------------- tensioning (item 4)

void clsEstyAnc::AddKinchouAmt1() {
  bytCurItem = 4;
  ClearCate();
  // Tensioning uses the plain tension class, without the shift by 5, so its name and rate are the
  // same for site and factory assembly.
  const std::string itemName = GetTdClassName(GetTdClass());
  const float qty = sglAncCount;
  const int32_t price = CalcKinchouTanka1();
  const float days = AddKinchouRoumu1(0);
  AddWorkItemLine(itemName, qty, price, "", days, -1, "", -1);
  lngLineKingaku[27] = Kingaku(qty, price);
  sglLineDay[27] = CalcItemDays(qty, days);
}

int32_t clsEstyAnc::CalcKinchouTanka1() {
  costmemo::PriceKey key;
  if (const auto kept = KeptPrice(key, Breakdown::Fix1, 0, &A1().Fix)) return *kept;
  AddKinchouRoumu1(-1);
  return KeepPrice(key, CloseBreakdown1(A1().Fix.Zappi, ""));
}

// The mode works as in the other labour methods. Days depend on tension class and anchor type,
// while the crew depends on the anchor type alone.
float clsEstyAnc::AddKinchouRoumu1(int mode) {
  const typBUGA_TABLE& f = A1().Fix;
  const uint8_t k = GetTdClass();
  const float days = RoundOff(k < f.sglBuga.size() ? At(f.sglBuga[k], bytAncType) : kNS, kQ);
  if (mode == 0) return PerUnit(days, f.Per.intQty);
  const int32_t price = bytAncType < f.Hensei.size() ? AddLabourLines(f.Hensei[bytAncType], "", kNS) : kNL;
  lngCateKingaku[1] = Kingaku(days, price, "労務費");
  if (mode == -1)
    base_.AddAmt(2, IsInMiscBase(f.Zappi.bytBase, 1), "労務費", "", "日", days, price, kNL, "", kNS, kNS, -1, 0);
  return 0;
}

// ---------------------------------------------------------------- material (item 7)

void clsEstyAnc::AddZairyouAmt1() { AddMaterialItem(7, 30, &clsEstyAnc::AddPartLines); }
