// Work items of the RSI ground-anchor labour-rate standard (block Anc6):
// drilling and grouting by soil class, injection pipes, repeated injection,
// tendon assembly and insertion, tensioning, relocation and scaffolding
// when chosen, the materials and the misc cost of the step.
//
// Line slots: 1-11 drilling (s + 1), 12-15 assembly by drilling-length
// class, 16-26 grouting (s + 16), 27 tensioning, 28 materials, 29-32
// injection pipes by drilling-length class, 33 relocation, 34-38 repeated
// injection by free-length class, 39 misc cost, 40 scaffolding.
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

namespace {
// A value formatted with "0.000" and read back.
float Thousandths(double v) { return static_cast<float>(vb::Val(vb::Format(v, "0.000"))); }
}  // namespace

const typBUGA_ANC6& clsEstyAnc::A6() const { return base_.Buga().Anc6; }

// Runs the work items in the order their lines are written. Drilling and grouting go through soil
// classes 0 to 10, and each call returns 1 only if it added its item, so found counts the classes
// in use. Each item fills its own slots in lngLineKingaku and sglLineDay.
void clsEstyAnc::CalcKind6Items() {
  const typBUGA_ANC6& a = A6();
  int found = 0;
  for (uint8_t s = 0; s <= 10; ++s) found += AddSakkouAmt6(s);
  // With no drilled length in any soil class, one empty line stands in for the item and its first
  // slot becomes not set, so a sum over the slots comes out not set instead of leaving drilling
  // out. bytCurItem has to be set first because AddWorkItemLine takes the title from it.
  if (found == 0) {
    bytCurItem = 1;
    AddWorkItemLine("", kNS, kNL, "", kNS, -1, "", -1);
    lngLineKingaku[1] = kNL;
    sglLineDay[1] = kNS;
  }
  found = 0;
  for (uint8_t s = 0; s <= 10; ++s) found += AddChuunyuuAmt6(s);
  if (found == 0) {
    bytCurItem = 2;
    AddWorkItemLine("", kNS, kNL, "", kNS, -1, "", -1);
    lngLineKingaku[16] = kNL;
    sglLineDay[16] = kNS;
  }
  AddInjPipeAmt();
  AddRepeatPourAmt();
  AddKakouAmt6();
  AddKinchouAmt6();
  if (IsIsetu) AddMoveItem(a.MachineMove, 7, 10, 33, false);
  if (IsAshiba) AddAshibaItem(a.Ashiba, 8, 10, 40, false, true);
  AddMaterialItem(9, 28, &clsEstyAnc::AddPartLinesRSI);
  bytCurItem = 10;
  // The misc amount is a rate on the sum of the line amounts, so it comes after the other items
  // have filled their slots. Slot 39 must still be 0 when the sum is taken, or misc cost would be
  // charged on itself.
  lngLineKingaku[39] = CalcItemMiscAmount(a.Zappi);
  AddMiscItem(1, a.Zappi, strItemTani.size() > 11 ? strItemTani[11] : "", 1.0f, "", 10);
}

// ---------------------------------------------------------------- drilling and grouting (items 1, 2)

uint8_t clsEstyAnc::AddSakkouAmt6(uint8_t s) {
  // Set ahead of the early return and of any line, since the lines added below take title and unit
  // by this number.
  bytCurItem = 1;
  const float len = usrCurAnc.usrDigL.sglLength[s];
  // Written as a negated comparison so that a NaN length is skipped along with zero and negative
  // ones.
  if (!(len > 0)) return 0;
  ClearCate();
  const typBUGA_DIG1& d = A6().Dig;
  const float qty = RoundOff(basMath::MultiplyPositive(len, sglAncCount), kQ);
  // Drill diameters from 165 mm on have no rates under this standard.
  const bool rated = bytFaiKind < 5;
  // The rate is picked by drill diameter, then by drilling method (0 single tube, otherwise 1
  // double tube), then by soil class. The size test must precede the indexing.
  const float days =
      rated && bytFaiKind < d.Buga.size() ? RoundOff(At(d.Buga[bytFaiKind][bytDigMethod ? 1 : 0].sglVal, s), kQ) : kNS;
  int32_t price = kNL;
  if (rated) {
    const uint8_t z = d.Zappi.bytBase;
    AddLabourSub(days, bytFaiKind < d.Hensei.size() ? &d.Hensei[bytFaiKind] : nullptr, IsInMiscBase(z, 1),
                 d.Per.intQty, -1);
    AddMachineSub(days, {1}, "機械運転・損料", IsInMiscBase(z, 2));
    const float per = RoundOff(d.Per.intQty, kQ);
    // AddWearMaterialLines gives yen per metre: it sums the lines for 10 m and divides by 10, so
    // 12000 becomes 1200. That is why the class amount multiplies it by per. The call also writes
    // the detail lines, which therefore precede the class line.
    const int32_t wear = d.Sonmo.Sets.empty() ? kNL : AddWearMaterialLines(s, d.Sonmo.Sets[0], 1.0f);
    lngCateKingaku[3] = Kingaku(per, wear, "材料費");
    base_.AddAmt(2, IsInMiscBase(z, 3), "損耗材料費", "", d.Per.strUnit, per, wear, kNL, "", kNS, kNS, -1, 0);
    price = CloseBreakdown1(d.Zappi, std::string(basSorvant::GetDigFaiName(bytFaiKind)) + "," + basSorvant::GetGeoName(s) +
                                         (bytDigMethod ? ",二重管削孔" : ",単管削孔"));
  }
  // For an unrated diameter the line is still written with its quantity, but price and days stay
  // not set. The return value is 1 all the same, so the caller adds no empty line.
  const float perUnit = rated ? PerUnit(days, d.Per.intQty) : kNS;
  AddWorkItemLine(basSorvant::GetDigFaiName(bytFaiKind), qty, price, "ロータリーパーカッション式", perUnit, s, "", -1);
  lngLineKingaku[s + 1] = Kingaku(qty, price);
  // CalcItemDays rounds twice to 0.1: 120 m at 0.05 days is 6.0 working days, and an exchange rate
  // of 1.5 makes that 9.0.
  sglLineDay[s + 1] = CalcItemDays(qty, perUnit);
  return 1;
}

uint8_t clsEstyAnc::AddChuunyuuAmt6(uint8_t s) { return AddPourItem(s, A6().Pour, 2); }

// ---------------------------------------------------------------- injection pipes (item 3)

std::string clsEstyAnc::GetInjPipeName(float dt) {
  // Upper bounds are inclusive: 60 gives IP50, while anything just above it gives IP65.
  if (dt <= 50) return "IP40";
  if (dt <= 60) return "IP50";
  if (dt <= 70) return "IP65";
  return "IP75";
}

void clsEstyAnc::AddInjPipeAmt() {
  bytCurItem = 3;
  ClearCate();
  const typBUGA_INJPIPE& ip = A6().InjPipe;
  const float dt = usrCurAnc.sglInjectionKei;
  const std::string kikaku = GetInjPipeName(dt) + (InjectionType == 0 ? "(A)" : "(B)");
  const float qty = sglAncCount;
  const uint8_t c = GetDigLenClass(sglDigL);
  // The rate changes at 60, the same border as between IP50 and IP65, so the two smaller pipes
  // share one rate and the two larger ones the other. Drilling length enters only through the
  // correction.
  const float rate = ip.sglBuga[dt > 60 ? 1 : 0], corr = ip.sglCorr[c];
  // The not-set mark is itself a number, so it is tested before multiplying; otherwise the product
  // would pass for a real rate.
  const float days = rate == kNS || corr == kNS ? kNS : RoundOff(rate * corr, kQ);
  AddLabourSub(days, &ip.Hensei, IsInMiscBase(ip.Zappi.bytBase, 1), ip.Per.intQty, -1);
  // Labour only: the misc amount takes class 2.
  const int16_t per = intItemPer[3];
  AddMiscItem(2, ip.Zappi, strItemTani[3], per, "", 0);
  // Must run once, after labour and while class slot 2 is still 0, because the misc base reads
  // that slot too. SumCate below then covers labour plus misc.
  lngCateKingaku[2] = CalcClassMiscAmount(ip.Zappi);
  const int32_t price = basMath::CalcTanka(per, SumCate());
  const float perUnit = PerUnit(days, ip.Per.intQty);
  AddWorkItemLine(kikaku, qty, price, GetDigLenClassName(c), perUnit, -1, "", c);
  // Class c runs from 0 (no positive length) to 3, which keeps the index within slots 29 to 32.
  lngLineKingaku[29 + c] = Kingaku(qty, price);
  sglLineDay[29 + c] = CalcItemDays(qty, perUnit);
}

// ---------------------------------------------------------------- repeated injection (item 4)

uint8_t clsEstyAnc::GetFreeLenClass(float l) {
  // Class 0 means no usable length. Bounds are inclusive above: 10 m is class 1, 10.5 m is class
  // 2.
  if (!(l > 0)) return 0;
  if (l <= 10) return 1;
  if (l <= 20) return 2;
  if (l <= 30) return 3;
  return 4;
}

std::string clsEstyAnc::GetFreeLenClassName(uint8_t f) {
  switch (f) {
    case 1: return "自由長≦10m";
    case 2: return "10m＜自由長≦20m";
    case 3: return "20m＜自由長≦30m";
    case 4: return "30m＜自由長";
    default: return "";
  }
}

// Exactly 1.5 still belongs to class 0.
uint8_t clsEstyAnc::GetTauRClass() const { return usrCurAnc.sglRSITauR > 1.5f ? 1 : 0; }

// Litres of grout per injection step by the tau-R class and drill diameter.
float clsEstyAnc::GetRepeatPourVolume() const {
  if (bytFaiKind == 0) return kNS;
  // Four values per tau-R class: diameters 1 to 4 read 7 to 10 in class 0 and 11 to 14 in class 1.
  // Diameter 2 in class 1 gives 6 + 4 + 2 = 12.
  return CommVal(6 + 4 * GetTauRClass() + bytFaiKind);
}

float clsEstyAnc::CalcRepeatPourDays() const {
  const typBUGA_REPEAT& r = A6().RepeatPour;
  const float Lx = usrCurAnc.sglFixL;
  // Rates end at a fixed length of 10 m; beyond that the days are not set.
  if (Lx == kNS || Lx > 10) return kNS;
  const int a = Lx > 5 ? 1 : 0;
  const uint8_t c = GetFreeLenClass(usrCurAnc.sglFreeL);
  // Both indexes below are reduced by 1, so a 0 here would wrap around to a huge unsigned index.
  if (c == 0 || bytFaiKind == 0 || bytFaiKind >= 5) return kNS;
  // For example, fixed length 7 m, free length 15 m and diameter 2 read [tau-R class][1][1][1].
  const float rate = r.sglBuga[GetTauRClass()][static_cast<size_t>(a)][c - 1u][bytFaiKind - 1u];
  if (rate == kNS || r.sglCorr == kNS) return kNS;
  return Thousandths(static_cast<double>(rate) * r.sglCorr);
}

// Consumables of repeated injection (parts of code 79) per m3 of grout.
int32_t clsEstyAnc::AddRepeatPourSonmoLines() {
  const int first = base_.PartsRow(79, 1);
  ClearDetail();
  float q[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  const int from = bytAncType == 28 ? 2 : bytAncType == 29 ? 3 : 0;
  if (from != 0) {
    for (int i = 0; i < 4; ++i) q[i] = CommVal(from + i);
    q[4] = q[5] = q[6] = 1.0f;
  }
  const int row = base_.AncPriceIndex != 0 ? base_.PriceRow(79, 0, 0) : 0;
  for (int i = 0; i <= 6; ++i) {
    // A quantity of -1 marks a consumable that does not apply: it gets no line, and its detail
    // slot keeps the 0 from ClearDetail, leaving the sum unaffected.
    if (q[i] == -1) continue;
    std::string u;
    const std::string name = first ? PartsName(first + i, 79, &u) : "";
    const int32_t price =
        row >= 1 && row <= P().intTankaCount ? P().Tanka[static_cast<size_t>(row)].lngPrice[static_cast<size_t>(i + 1)]
                                             : kNL;
    const std::string shown = name.empty() ? "消耗品" + std::to_string(i + 1) : name;
    if (price == kNL) base_.NoteGap(clsEstyBase::Gap::Price, "「" + shown + "」の単価");
    base_.AddAmt(3, 0, name, "", u, q[i], price, kNL, "", kNS, kNS, -1, 0);
    lngDetailKingaku[static_cast<size_t>(i + 1)] = Kingaku(q[i], price, shown);
  }
  AddTotalLine(3, "m^3", 1.0f, "", 0);
  return SumDetail();
}

void clsEstyAnc::AddRepeatPourAmt() {
  bytCurItem = 4;
  ClearCate();
  const typBUGA_REPEAT& r = A6().RepeatPour;
  const double e = InjectionType == 0 ? 1.0 : 0.5;
  const float Lx = usrCurAnc.sglFixL, V = GetRepeatPourVolume();
  // Fixed length over the step length e gives the injection steps, and 0.001 turns litres into m3.
  // With 6 m, e = 0.5, 50 litres, 2 repeats and 10 anchors: 12 x 0.05 x 2 x 10 = 12.000 m3.
  const float qty = Lx == kNS || V == kNS ? kNS : Thousandths(Lx / e * 0.001 * V * RepeatPourNum * sglAncCount);
  int32_t price = kNL;
  float perUnit = kNS;
  if (bytFaiKind < 5) {
    const float days = RoundOff(CalcRepeatPourDays(), kQ);
    AddLabourSub(days, &r.Hensei, 0, r.Per.intQty, -1);
    const std::vector<int16_t> m = {2, 5, 3, 6, 9, 7, 8, 4};
    const std::vector<float> use(m.size(), 1.0f);
    // The first argument is the last index, not the count, hence size - 1. The order of m is the
    // order of the printed lines. The sum is for one day and is multiplied by days below.
    const int32_t mach = AddMachineLinesPerDay(static_cast<uint8_t>(m.size() - 1), m.data(), use.data());
    lngCateKingaku[2] = Kingaku(days, mach, "機械運転・損料");
    base_.AddAmt(2, 0, "機械運転・損料", "", "日", days, mach, kNL, "", kNS, kNS, -1, 0);
    AddPourMaterial(r.Per, 0, 3);
    const float per = RoundOff(r.Per.intQty, kQ);
    // This clears and refills the detail slots, so the machine sum must already have been taken
    // into mach.
    const int32_t wear = AddRepeatPourSonmoLines();
    lngCateKingaku[4] = Kingaku(per, wear, "損耗費");
    base_.AddAmt(2, 0, "損耗材料費", "", r.Per.strUnit, per, wear, kNL, "", kNS, kNS, -1, 0);
    // No misc cost on repeated injection.
    AddItemTotal(2, strItemTani[4], intItemPer[4], "");
    price = basMath::CalcTanka(intItemPer[4], SumCate());
    perUnit = PerUnit(days, r.Per.intQty);
  }
  const uint8_t f = GetFreeLenClass(usrCurAnc.sglFreeL);
  AddWorkItemLine("注入回数：" + std::to_string(RepeatPourNum), qty, price, GetFreeLenClassName(f), perUnit, -1, "",
                  f);
  // f runs from 0 to 4, one slot for each free-length class; 0 stands for a length that is not
  // positive.
  lngLineKingaku[34 + f] = Kingaku(qty, price);
  sglLineDay[34 + f] = CalcItemDays(qty, perUnit);
}

// ---------------------------------------------------------------- assembly and tensioning (items 5, 6)

void clsEstyAnc::AddKakouAmt6() {
  bytCurItem = 5;
  ClearCate();
  const typBUGA_PROC1& p = A6().Proc;
  const uint8_t t = GetTdClass(), d = GetDigLenClass(sglDigL);
  const float base = p.intColCnt < bytAncType || t >= p.sglBuga.size() ? kNS : At(p.sglBuga[t], bytAncType);
  const float corr = At(p.sglCorr, d);
  // The length correction is added to the base days here, whereas for injection pipes it is a
  // factor.
  const float days = base == kNS || corr == kNS ? kNS : RoundOff(base + corr, kQ);
  // A type without a crew passes a null pointer on to AddLabourSub, so the list is never indexed
  // past its end.
  const typBUGA_VALS* crew = bytAncType < p.Hensei.size() && p.intCnt >= bytAncType ? &p.Hensei[bytAncType] : nullptr;
  AddLabourSub(days, crew, IsInMiscBase(p.Zappi.bytBase, 1), p.Per.intQty, -1);
  const int32_t price = CloseBreakdown1(p.Zappi, "");
  const float perUnit = PerUnit(days, p.Per.intQty);
  const float qty = sglAncCount;
  AddWorkItemLine(GetTdClassName(t), qty, price, GetDigLenClassName(d), perUnit, -1, "", d);
  lngLineKingaku[12 + d] = Kingaku(qty, price);
  sglLineDay[12 + d] = CalcItemDays(qty, perUnit);
}

void clsEstyAnc::AddKinchouAmt6() {
  bytCurItem = 6;
  ClearCate();
  const typBUGA_TABLE& f = A6().Fix;
  const uint8_t t = GetTdClass();
  // Tensioning days depend on the Td class and the anchor type only. With no length class
  // involved, the item needs the single slot 27.
  const float days = RoundOff(t < f.sglBuga.size() ? At(f.sglBuga[t], bytAncType) : kNS, kQ);
  const typBUGA_VALS* crew = bytAncType < f.Hensei.size() ? &f.Hensei[bytAncType] : nullptr;
  AddLabourSub(days, crew, IsInMiscBase(f.Zappi.bytBase, 1), f.Per.intQty, -1);
  const int32_t price = CloseBreakdown1(f.Zappi, "");
  const float perUnit = PerUnit(days, f.Per.intQty);
  const float qty = sglAncCount;
  AddWorkItemLine(GetTdClassName(t), qty, price, "", perUnit, -1, "", -1);
  lngLineKingaku[27] = Kingaku(qty, price);
  sglLineDay[27] = CalcItemDays(qty, perUnit);
}
