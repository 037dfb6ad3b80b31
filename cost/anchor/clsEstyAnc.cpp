/*
 * Prices an anchor estimate step by step. The conditions are stored first; Esty then copies one
 * step at a time into usrCurAnc, derives its type, standard, lengths and price rows, runs the work
 * items of that standard and sums their amounts and days. The helpers pass their results on
 * through members rather than return values, so their order matters. The quantity list goes
 * through much the same preparation but collects quantities instead of amounts. base_ holds the
 * common conditions, the price data and the chosen standard (EstyKind).
 */
#include "cost/anchor/clsEstyAnc.h"

#include <algorithm>

#include "cost/anchor/CostLines.h"
#include "cost/anchor/basMath.h"
#include "cost/anchor/basSorvant.h"
#include "cost/files/PriceFile.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;

namespace {

// Raised where a number has to fit a byte: a value of 256 ends the calculation instead of wrapping
// to 0.
[[noreturn]] void Overflow() { throw vb::VbError(6, "clsEstyAnc", "オーバーフローしました。"); }

}  // namespace

// The index counts worked steps, not condition steps: if step 2 is not worked, the amount of step
// 3 is read with 2. Element 0 exists but is refused.
int32_t clsEstyAnc::StepKingaku(int step) const {
  if (step < 1 || step >= static_cast<int>(lngStepKingaku.size()))
    throw vb::VbError(9, "clsEstyAnc", "インデックスが有効範囲にありません。");
  return lngStepKingaku[static_cast<size_t>(step)];
}

float clsEstyAnc::StepDay(int step) const {
  if (step < 1 || step >= static_cast<int>(sglStepDay.size()))
    throw vb::VbError(9, "clsEstyAnc", "インデックスが有効範囲にありません。");
  return sglStepDay[static_cast<size_t>(step)];
}

// The step records go first, so a bad step count throws before the base has taken the choice or
// the common conditions.
void clsEstyAnc::SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc,
                         uint8_t WithItem) {
  SetCondAnc(anc, comm.intStepNumAnc);
  base_.SetCondChoice(choice);
  base_.SetCondComm(comm);
  base_.WithItem(WithItem);
}

namespace {
// The step records 1 .. StepNum cleaned; false when there are none.
bool CleanSteps(std::vector<typCOND_ANC>& anc, int16_t StepNum) {
  if (StepNum <= 0) return false;
  if (StepNum > 255) Overflow();
  // Record 0 is unused, so three steps need a vector of four.
  if (anc.size() < static_cast<size_t>(StepNum) + 1)
    throw vb::VbError(9, "clsEstyAnc", "インデックスが有効範囲にありません。");
  for (int i = 1; i <= StepNum; ++i) costline::CleanCondAnc(anc[static_cast<size_t>(i)]);
  return true;
}
}  // namespace

// Cleans the caller's records in place and keeps a copy of them. A step count of 0 or less changes
// nothing, so steps set earlier stay in force.
void clsEstyAnc::SetCondAnc(std::vector<typCOND_ANC>& anc, int16_t StepNum) {
  if (!CleanSteps(anc, StepNum)) return;
  intStepNum = StepNum;
  usrAnc.assign(anc.begin(), anc.begin() + StepNum + 1);
  usrAnc[0] = typCOND_ANC{};
}

void clsEstyAnc::CleanCond(typCOND_COMM& comm, std::vector<typCOND_ANC>& anc) {
  // The result is ignored on purpose: with no steps the common conditions still have to be
  // cleaned.
  CleanSteps(anc, comm.intStepNumAnc);
  clsEstyBase::CleanComm(comm);
}

// ---------------------------------------------------------------- driver

// The reports' subtitle: the name the unit-price kind gives its lines (not
// the one the price editor lists) where the estimate found the kind with
// prices for its grade; a kind the file only names (no prices) gives none.
void clsEstyAnc::SetReportSubtitle() {
  const int16_t k = base_.AncIndex;
  const bool priced = k > 0 && k < static_cast<int16_t>(base_.Price().Kind.size()) && base_.AncStddIndex > 0;
  basSorvant::ReportSubtitle() = priced ? base_.Price().Kind[static_cast<size_t>(k)].strLineName : std::string();
}

// Returns 0 on all paths, also when there are no steps or the base calculation reports a failure,
// so the return value does not tell these cases apart.
uint8_t clsEstyAnc::Esty() {
  if (intStepNum <= 0) {
    lngTotalKingaku = 0;
    return 0;
  }
  // Cleared before the base runs, so that its early return leaves no step amounts of a former
  // estimate behind.
  lngStepKingaku.assign(static_cast<size_t>(intStepNum) + 1, 0);
  sglStepDay.assign(static_cast<size_t>(intStepNum) + 1, 0);
  ClearStepTotals();
  if (base_.Esty() != 0) return 0;
  base_.SetAmountColStep(0);
  workedSteps_ = 0;
  summaryKind_ = 0;
  sglTotalAncL = 0;
  reportSubTitle_.reset();
  base_.ClearGaps();
  base_.SetGapSubject([this](bool item) { return GapSubject(item); });
  // The subtitle is this estimate's method, or nothing: never the name an
  // earlier estimate left.
  basSorvant::ReportSubtitle().clear();
  int16_t prevNo = 0, prevStdd1 = 0, prevStdd2 = 0;
  for (int i = 1; i <= intStepNum; ++i) {
    ClearLineAmounts();
    base_.curstep(static_cast<uint8_t>(i));
    // SetEstyKind leaves the kind alone for a type it does not list; without this reset such a
    // step would be priced by the standard of the step before.
    base_.EstyKind = 0;
    // A working copy, because CalcFreeL writes the derived free length into it; usrAnc keeps the
    // input for the next run.
    usrCurAnc = usrAnc[static_cast<size_t>(i)];
    CalcAncNum();
    if (usrCurAnc.usrComm.bytIsWork != 1 || usrCurAnc.intNo == -1) continue;
    ++workedSteps_;
    // The order is needed: SetEstyKind reads the type, SetDigMethod the kind, and SetItemTitles
    // both the kind and the drilling method. CalcAncL builds on the drilled length and CalcTendonL
    // on the anchor length.
    SetAncType();
    SetEstyKind();
    summaryKind_ = base_.EstyKind;
    SetDigMethod();
    SetItemTitles();
    CalcDigL();
    sglDigLAll2 = sglDigLAll;
    CalcAncL();
    CalcTendonL();
    SetFaiKind();
    // Consecutive worked steps with the same number and grades reuse the price rows. A change of
    // grade alone repeats just the grade lookup, since the machine list depends on the standard
    // and that follows from the number.
    if (usrCurAnc.intNo != prevNo) {
      base_.PriceInfoIndexMt(usrCurAnc.intNo);
      base_.PriceInfoIndexStdd(usrCurAnc.intNo, usrCurAnc.intStdd1, usrCurAnc.intStdd2);
      SetKikaiList();
      ++priceLookups_;
      SetReportSubtitle();
    } else if (usrCurAnc.intStdd1 != prevStdd1 || usrCurAnc.intStdd2 != prevStdd2) {
      base_.PriceInfoIndexStdd(usrCurAnc.intNo, usrCurAnc.intStdd1, usrCurAnc.intStdd2);
      ++priceLookups_;
      SetReportSubtitle();
    }
    if (bytFaiKind != 0) base_.PriceInfoIndexFai(bytFaiKind);
    stepId_ = -1;  // the step's classes and rows are set from here on
    // Taken before the work items run, so that gaps noted by this step can be told from those of
    // earlier steps.
    const size_t gaps = base_.GapCount();
    EstyBugakari();
    lngStepKingaku[static_cast<size_t>(workedSteps_)] = SumLineAmounts();
    if (lngStepKingaku[static_cast<size_t>(workedSteps_)] == kNL) base_.NoteUnpricedStep(gaps);
    sglStepDay[static_cast<size_t>(workedSteps_)] = SumLineDays();
    prevNo = usrCurAnc.intNo;
    prevStdd1 = usrCurAnc.intStdd1;
    prevStdd2 = usrCurAnc.intStdd2;
  }
  AddSummaryLines();
  lngTotalKingaku = SumStepAmounts();
  sglTotalDay = SumStepDays();
  return 0;
}

// Kind 0, a type without a standard, also ends in the default branch and adds no items.
void clsEstyAnc::EstyBugakari() {
  // Standards 2 and 4 have no work items.
  switch (base_.EstyKind) {
    case 1: CalcKind1Items(); break;
    case 3: CalcKind3Items(); break;
    case 5: CalcKind5Items(); break;
    case 6: CalcKind6Items(); break;
    default: break;
  }
}

// ---------------------------------------------------------------- step preparation

void clsEstyAnc::CalcAncNum() { sglAncCount = basMath::RoundOff(usrCurAnc.usrComm.sglAncNum, 0.01f); }

// Turns the anchor number into the type code that SetEstyKind tests. Listed numbers are remapped,
// so 55 becomes 19 and 85 shares type 11 with number 11; others keep their value, and a negative
// one becomes 0. The type is a byte, hence the limit of 255.
void clsEstyAnc::SetAncType() {
  const int16_t no = usrCurAnc.intNo;
  if (no > 255) Overflow();
  switch (no) {
    case 55: bytAncType = 19; break;
    case 56: bytAncType = 20; break;
    case 59: bytAncType = 21; break;
    case 61: bytAncType = 22; break;
    case 62: bytAncType = 23; break;
    case 63: bytAncType = 24; break;
    case 64: bytAncType = 25; break;
    case 70: bytAncType = 26; break;
    case 71: bytAncType = 27; break;
    case 77: bytAncType = 28; break;
    case 78: bytAncType = 29; break;
    case 84: bytAncType = 30; break;
    case 85: bytAncType = 11; break;
    case 86: bytAncType = 12; break;
    case 87: bytAncType = 31; break;
    case 88: bytAncType = 32; break;
    case 89: bytAncType = 33; break;
    default: bytAncType = static_cast<uint8_t>(no < 0 ? 0 : no);
  }
}

// For the first group of types the standard depends on the method chosen in the base; for the
// others the type alone decides. Number 70, for example, has type 26 and so kind 5, and number 77
// has type 28 and so kind 6.
void clsEstyAnc::SetEstyKind() {
  const int t = bytAncType;
  if ((t >= 1 && t <= 16 && t != 5) || (t >= 19 && t <= 25) || t == 30 || t == 32) {
    const uint8_t m = base_.MethodANC();
    if (m == 0) base_.EstyKind = 1;
    else if (m == 1) base_.EstyKind = 2;
  } else if (t == 17) {
    base_.EstyKind = 3;
  } else if (t == 18) {
    base_.EstyKind = 4;
  } else if (t == 5 || t == 26 || t == 27 || t == 33) {
    base_.EstyKind = 5;
  } else if (t == 28 || t == 29) {
    base_.EstyKind = 6;
  }
}

// One positive length among the tested elements settles the method. A length of 4 in element 7
// forces the double pipe under kind 3, while under kind 1 it leaves the decision to DigTypeANC.
void clsEstyAnc::SetDigMethod() {
  // Rock, and under the NM standard boulders too, are always drilled with a double pipe.
  const int first = base_.EstyKind == 3 ? 7 : 8;
  for (int k = first; k <= 12; ++k)
    if (usrCurAnc.usrDigL.sglLength[static_cast<size_t>(k)] > 0) {
      bytDigMethod = 1;
      return;
    }
  bytDigMethod = base_.DigTypeANC();
}

// sglDigL leaves out elements 0 and 1; sglDigLAll includes them and is the length the anchor
// length is built on.
void clsEstyAnc::CalcDigL() {
  const auto& l = usrCurAnc.usrDigL.sglLength;
  sglDigL = basMath::SumRange(l.data(), l.size(), 2, 10);
  sglDigLAll = basMath::SumRange(l.data(), l.size(), 0, 10);
}

// The first sum, frame thickness plus drilled length, serves to derive a missing free length; the
// final length is free plus fixed. With thickness 0.5, drilled 12.5 and fixed 4, an unset free
// length becomes 9 and the anchor 13. A given free length of 8 is kept and the anchor is 12. An
// unset part makes the length unset.
void clsEstyAnc::CalcAncL() {
  if (usrCurAnc.sglFrameThick == kNS || sglDigLAll == kNS) {
    sglAncL = kNS;
    sglFreeTyo = usrCurAnc.sglFreeL;
    return;
  }
  sglAncL = usrCurAnc.sglFrameThick + sglDigLAll;
  CalcFreeL();
  sglAncL = usrCurAnc.sglFreeL == kNS || usrCurAnc.sglFixL == kNS ? kNS : usrCurAnc.sglFreeL + usrCurAnc.sglFixL;
}

// Needs the preliminary sglAncL from CalcAncL. The derived value goes back into usrCurAnc, where
// later steps of the calculation find it like an entered one.
void clsEstyAnc::CalcFreeL() {
  if (usrCurAnc.sglFreeL == kNS)
    usrCurAnc.sglFreeL = sglAncL != kNS && usrCurAnc.sglFixL != kNS ? sglAncL - usrCurAnc.sglFixL : kNS;
  sglFreeTyo = usrCurAnc.sglFreeL;
}

void clsEstyAnc::CalcTendonL() {
  sglTendonL = usrCurAnc.sglRestL == kNS || sglAncL == kNS ? kNS : usrCurAnc.sglRestL + sglAncL;
}

// Picks the first row whose upper limit is not below the diameter: 102 gives kind 1, 103 gives
// kind 2, and anything above 175 gives kind 6. A diameter below 1 gives kind 0, for which Esty
// skips the diameter price lookup.
void clsEstyAnc::SetFaiKind() {
  const int d = usrCurAnc.intDigFAI;
  struct Row {
    int upTo;
    int16_t mm;
  };
  // The limits must stay in ascending order, and the kind is the row's position plus one, so an
  // inserted row renumbers those after it.
  static const Row rows[] = {{102, 90}, {125, 115}, {140, 135}, {155, 146}, {175, 165}};
  if (d < 1) {
    bytFaiKind = 0;
    intFaiMm = -1;
    return;
  }
  for (int k = 0; k < 5; ++k)
    if (d <= rows[k].upTo) {
      bytFaiKind = static_cast<uint8_t>(k + 1);
      intFaiMm = rows[k].mm;
      return;
    }
  bytFaiKind = 6;
  intFaiMm = 999;
}

// Resolves the machines of the current standard into four parallel arrays, in which one subscript,
// counted from 1, describes one machine. It reads EstyKind, so it has to run after SetEstyKind.
void clsEstyAnc::SetKikaiList() {
  struct Entry {
    int16_t code, stdd, col;
  };
  static const std::vector<Entry> lists[7] = {
      {},
      {{31, 1, 2}, {45, 3, 10}},
      {{31, 1, 2}, {32, 3, 2}, {42, 1, 2}, {34, 1, 2}, {36, 2, 2}, {35, 5, 3}, {38, 1, 2}, {39, 1, 2},
       {35, 1, 3}, {41, 1, 2}, {32, 1, 2}, {35, 4, 3}, {37, 0, 2}, {43, 1, 2}, {35, 2, 3}},
      {{31, 1, 2}, {32, 3, 2}, {42, 1, 2}, {34, 1, 2}, {36, 2, 2}, {35, 5, 3}, {35, 1, 3}, {41, 1, 2},
       {32, 1, 2}, {35, 4, 3}, {37, 0, 2}, {44, 1, 2}, {35, 2, 3}},
      {{31, 1, 2}, {32, 3, 2}, {42, 1, 2}, {34, 1, 2}, {36, 2, 2}, {35, 5, 3}, {41, 1, 2}, {32, 1, 2},
       {35, 4, 3}, {37, 0, 2}, {35, 2, 3}, {0, 0, 0}},
      {{31, 1, 2}, {73, 1, 2}, {74, 1, 2}, {45, 3, 10}},
      {{31, 1, 2}, {41, 1, 2}, {32, 1, 2}, {34, 1, 2}, {80, 1, 2}, {81, 1, 2}, {82, 1, 2}, {83, 1, 2},
       {36, 1, 2}, {45, 3, 10}},
  };
  const uint8_t kind = base_.EstyKind;
  const std::vector<Entry>& l = kind <= 6 ? lists[kind] : lists[0];
  const size_t n = l.size() + 1;
  intKikaiKindIdx.assign(n, 0);
  intKikaiStddIdx.assign(n, 0);
  intKikaiCol.assign(n, 0);
  intKikaiPriceIdx.assign(n, 0);
  for (size_t i = 1; i < n; ++i) {
    const Entry& e = l[i - 1];
    intKikaiKindIdx[i] = static_cast<int16_t>(base_.KindRow(e.code));
    // An entry with grade 0, such as code 37, gets a kind row alone; its grade and price rows stay
    // 0.
    if (e.stdd > 0) {
      intKikaiStddIdx[i] = static_cast<int16_t>(base_.GradeRow(e.code, e.stdd, 0));
      intKikaiPriceIdx[i] = static_cast<int16_t>(base_.PriceRow(e.code, e.stdd, 0));
    }
    intKikaiCol[i] = e.col;
  }
  machinesChanged_ = true;
}

// ---------------------------------------------------------------- work-item tables

void clsEstyAnc::SetTitles(std::initializer_list<const char*> names, std::initializer_list<const char*> units) {
  // The steps of an estimate mostly share their standard: the titles are
  // written again only when they differ.
  auto same = [](const std::vector<std::string>& have, std::initializer_list<const char*> want) {
    if (have.size() != want.size() + 1 || !have[0].empty()) return false;
    size_t i = 1;
    for (const char* w : want)
      if (have[i++] != w) return false;
    return true;
  };
  if (base_.WithItem() == 0) {
    // Without lines the titles and units are never read, only counted.
    if (strItemName.size() == names.size() + 1 && strItemTani.size() == units.size() + 1) return;
    strItemName.assign(names.size() + 1, std::string());
    strItemTani.assign(units.size() + 1, std::string());
    return;
  }
  // Blank titles left by a run without lines have the right count but differ in text, so they are
  // rewritten here once lines are wanted.
  if (same(strItemName, names) && same(strItemTani, units)) return;
  strItemName.assign(1, "");
  strItemTani.assign(1, "");
  for (const char* n : names) strItemName.emplace_back(n);
  for (const char* u : units) strItemTani.emplace_back(u);
}

// The double pipe and the other method use different sets of elements. withPart7 matters for the
// latter alone, as the double-pipe set already contains 7.
void clsEstyAnc::SetSonmoFlags(bool withPart7) {
  bytUseSonmo.fill(0);
  if (bytDigMethod != 0) {
    for (int p : {0, 1, 2, 4, 6, 7, 8, 9}) bytUseSonmo[static_cast<size_t>(p)] = 1;
  } else {
    for (int p : {0, 3, 4, 5}) bytUseSonmo[static_cast<size_t>(p)] = 1;
    if (withPart7) bytUseSonmo[7] = 1;
  }
}

// Sets up the work-item tables of the current standard, in which one subscript, counted from 1,
// describes one item. Optional items such as the scaffold keep their place with an empty title, so
// the numbers of the following items do not move.
void clsEstyAnc::SetItemTitles() {
  const typBUGA_DATA& b = base_.Buga();
  const uint8_t kind = base_.EstyKind;
  if (kind < 1 || kind > 6) return;
  auto roumu = [&](std::initializer_list<int> values) {
    int i = 0;
    for (int v : values) {
      // A -1 leaves the flag as it was, and so does a list shorter than the array for the elements
      // beyond it; kind 5 uses both.
      if (v >= 0) bytUseRoumu[static_cast<size_t>(i)] = static_cast<uint8_t>(v);
      ++i;
    }
  };
  auto tables = [&](std::initializer_list<uint8_t> geo, std::initializer_list<uint8_t> mk,
                    std::initializer_list<int16_t> gene, std::initializer_list<int16_t> per) {
    // Element 0 unused; the storage of the last step is reused.
    auto set = [](auto& v, auto list) {
      v.resize(list.size() + 1);
      v[0] = 0;
      std::copy(list.begin(), list.end(), v.begin() + 1);
    };
    set(bytItemGeoAll, geo);
    // Kinds 2 and 4 pass no such lists and keep the former contents, which is harmless while
    // EstyBugakari runs no items for them.
    if (mk.size() > 0) {
      set(bytItemMakeIns, mk);
      set(intItemGeneType, gene);
    }
    set(intItemPer, per);
  };
  const char* total = "      合　計";
  switch (kind) {
    case 1: {
      // The names, units and table lists of a kind run in parallel, nine entries each here; a new
      // item needs an entry at the same place in all of them.
      const typBUGA_ANC1& a = b.Anc1;
      roumu({1, 1, 1, 0, 0, 0, 0, 0, 0});
      SetSonmoFlags(true);
      SetTitles({"削孔工", "アンカー加工・組立、挿入工", "注入打設工", "緊張・定着・頭部処理工",
                 IsIsetu ? "ボーリングマシン移設" : "", IsAshiba ? "足場工" : "", "材料費", "諸雑費", total},
                {"m", "本", "m^3", "本", "回", "空m^3", "本", "式", ""});
      tables({1, 0, 1, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0, 0}, {4, 6, 8, 9, 9, 9, 3, 1, 2},
             {a.Dig.Per.intQty, a.Proc.Per.intQty, a.Pour.Per.intQty, a.Fix.Per.intQty, a.MachineMove.Per.intQty, 1,
              1, 1, 1});
      break;
    }
    case 2: {
      const typBUGA_ANC2& a = b.Anc2;
      roumu({1, 1, 1, 0, 0, 0, 0, 0, 0});
      SetSonmoFlags(false);
      SetTitles({"削孔工", "移設工", "テンドン組立・加工工", "テンドン挿入工", "注入打設工", "緊張定着工",
                 "アンカーヘッド部処理工", "背面処理工", "材料費", "諸雑費", total},
                {"m", "回", "本", "本", "m^3", "箇所", "箇所", "箇所", "本", "式", ""});
      tables({1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, {}, {},
             {a.Dig.Per.intQty, a.Move.Per.intQty, 1, 1, a.Pour.Per.intQty, a.Fix.Per.intQty, a.Head.Per.intQty,
              a.Extra.Per.intQty, 1, 1, 1});
      break;
    }
    case 3: {
      const typBUGA_ANC3& a = b.Anc3;
      roumu({1, 1, 1, 0, 0, 0, 0, 0, 0});
      SetSonmoFlags(true);
      SetTitles({"削孔工", "移設工", "テンドン工場組立・加工工", "テンドン現場組立・加工工", "テンドン挿入工",
                 "注入打設工", "緊張定着工", "頭部処理工", "諸雑費", total},
                {"m", "回", "本", "本", "本", "m^3", "箇所", "箇所", "式", ""});
      tables({1, 0, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, {5, 9, 3, 3, 7, 8, 9, 9, 1, 2},
             {a.Dig.Per.intQty, a.Move.Per.intQty, 1, 1, 1, a.Pour.Per.intQty, a.Fix.Per.intQty, a.Head.Per.intQty, 1,
              1});
      break;
    }
    case 4: {
      const typBUGA_ANC4& a = b.Anc4;
      roumu({1, 0, 1, 0, 0, 0, 1, 0, 0});
      SetSonmoFlags(false);
      SetTitles({"削孔工", "移設工", "テンドン加工・組立、挿入工", "注入打設工", "緊張定着工", "頭部処理工", "諸雑費",
                 total},
                {"m", "回", "本", "m^3", "箇所", "箇所", "式", ""});
      tables({1, 0, 0, 1, 0, 0, 0, 0}, {}, {},
             {a.Dig.Per.intQty, a.Move.Per.intQty, a.Ins.Per.intQty, a.Pour.Per.intQty, a.Fix.Per.intQty,
              a.Head.Per.intQty, 1, 1});
      break;
    }
    case 5: {
      const typBUGA_ANC5& a = b.Anc5;
      const int16_t no = usrCurAnc.intNo;
      const bool ssl = no == 70 || no == 71;
      roumu({1, 1, 1, -1, 0});
      SetSonmoFlags(true);
      SetTitles({"削孔", ssl ? "ビット交換" : "", ssl ? "拡孔工" : "", "挿入工", no == 70 ? "拡径工" : "",
                 "注入打設工", "緊張・定着・頭部処理", IsIsetu ? "ボーリングマシン移設" : "", IsAshiba ? "足場工" : "",
                 "アンカー鋼材", "諸雑費", total},
                {"m", "本", "m", "本", "本", "m^3", "本", "回", "空m^3", "本", "式", ""});
      tables({1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
             {4, 10, 4, 6, 9, 8, 9, 9, 9, 3, 1, 2},
             {a.Dig.Per.intQty, 1, a.Kakukou.Per.intQty, a.Sounyuu.Per.intQty, a.Kakukei.Per.intQty,
              a.Pour.Per.intQty, a.Fix.Per.intQty, a.MachineMove.Per.intQty, 1, 1, 1, 1});
      // Maps an item to its slot; a 0 leaves the slot unchanged, as for items 2, 3 and 5 of number
      // 5, whose titles are empty. For number 70 the order differs from the titles: item 5 takes
      // slot 13 and item 4 slot 14.
      auto slots = [&](std::initializer_list<int> s) {
        int i = 1;
        for (int v : s) {
          if (v > 0) bytItemSlot[static_cast<size_t>(i)] = static_cast<uint8_t>(v);
          ++i;
        }
      };
      if (no == 5 || no == 89) slots({1, 0, 0, 11, 0, 12, 13, 14, 15, 16, 17, 18});
      else if (no == 70) slots({1, 11, 12, 14, 13, 15, 16, 17, 18, 19, 20, 21});
      else if (no == 71) slots({1, 11, 12, 13, 0, 14, 15, 16, 17, 18, 19, 20});
      break;
    }
    case 6: {
      const typBUGA_ANC6& a = b.Anc6;
      roumu({1, 1, 1, 0, 0, 0, 0, 0, 0});
      SetSonmoFlags(true);
      SetTitles({"削孔工", "注入打設工", "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工", "繰り返し注入工", "鋼材組立加工・挿入工",
                 "緊張・定着・頭部処理工", IsIsetu ? "ボーリングマシン移設" : "", IsAshiba ? "足場工" : "", "材料費",
                 "諸雑費", total},
                {"m", "m^3", "本", "m^3", "本", "本", "回", "空m^3", "本", "式", ""});
      tables({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}, {4, 8, 6, 6, 6, 9, 9, 9, 3, 1, 2},
             {a.Dig.Per.intQty, a.Pour.Per.intQty, a.InjPipe.Per.intQty, a.RepeatPour.Per.intQty, a.Proc.Per.intQty,
              a.Fix.Per.intQty, a.MachineMove.Per.intQty, 1, 1, 1, 1});
      break;
    }
  }
}

// ---------------------------------------------------------------- quantity list

void clsEstyAnc::MakeListAncSuuryou(std::vector<typCOND_ANC>& anc, clsSuuryouList& list) {
  // Adds one group per step, without the test for worked steps that Esty makes. The records come
  // from the caller but the step count from the stored conditions, so these must be set first; the
  // shorter of the two ends the loop.
  if (base_.Esty() != 0) return;
  IsMakeList = -1;
  for (int s = 1; s <= intStepNum && s < static_cast<int>(anc.size()); ++s) {
    base_.curstep(static_cast<uint8_t>(s));
    stepId_ = -1;
    usrCurAnc = anc[static_cast<size_t>(s)];
    CalcAncNum();
    SetAncType();
    SetEstyKind();
    SetItemTitles();
    SetDigMethod();
    // The anchor length needs the drilled length, so it is summed here too.
    CalcDigL();
    CalcAncL();
    CalcTendonL();
    SetFaiKind();
    base_.PriceInfoIndexMt(usrCurAnc.intNo);
    base_.PriceInfoIndexStdd(usrCurAnc.intNo, usrCurAnc.intStdd1, usrCurAnc.intStdd2);
    auto group = std::make_shared<clsSuuryouCollect>();
    FillSuuryouCollect(*group);
    list.Add(group);
  }
  // The list has one diameter and one drilling method, so those of the last step stand for the
  // whole.
  list.Fai = intFaiMm;
  list.SakukouType = bytDigMethod;
}

// 0 means that the number has no enlarged part. For number 70 any grade other than 1 gets the
// greater length.
float clsEstyAnc::GetEnlargeLength() const {
  switch (usrCurAnc.intNo) {
    case 71: return 1.0f;
    case 70: return usrCurAnc.intStdd1 == 1 ? 1.2f : 1.3f;
    default: return 0;
  }
}

float clsEstyAnc::GetEnlargeDia() const {
  switch (usrCurAnc.intNo) {
    case 71: return usrCurAnc.intStdd1 == 1 ? 300.0f : 400.0f;
    case 70: return usrCurAnc.intStdd1 == 1 ? 146.0f : 170.0f;
    default: return 0;
  }
}

// Prepares a single step without Esty. The type is taken as given and SetEstyKind, SetDigMethod
// and SetItemTitles are not run, so the standard, drilling method and item tables stay as they
// were. Price rows are looked up just when the base has data.
void clsEstyAnc::SetCurrentForTest(const typCOND_ANC& a, uint8_t ancType, bool makeList) {
  stepId_ = -1;
  usrCurAnc = a;
  bytAncType = ancType;
  IsMakeList = makeList ? -1 : 0;
  CalcAncNum();
  CalcDigL();
  CalcAncL();
  CalcTendonL();
  SetFaiKind();
  if (base_.HasData()) {
    base_.PriceInfoIndexMt(a.intNo);
    base_.PriceInfoIndexStdd(a.intNo, a.intStdd1, a.intStdd2);
  }
}
