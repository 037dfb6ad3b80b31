/*
 * Runs one reaction-body estimate from the step records to its totals. SetCond cleans and stores
 * the records; Esty then takes each worked step, picks its product code and kind, fills the item
 * tables, refreshes the price and machine rows where needed and calls the kind's pricing routine.
 * Those stages share usrCurFrame, the kind held in base_ and the item tables, so the current
 * record must be set before the kind, and the kind before the tables and machine rows. Results are
 * stored by the count of worked steps, and the summary lines and totals follow the loop.
 */
#include "cost/frame/clsEstyFrame.h"

#include <cmath>

#include "cost/anchor/basMath.h"
#include "cost/anchor/basSorvant.h"
#include "cost/files/PriceFile.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;

namespace {

// Shared by the result getters and by SetFrames, which raises it for a record list that is too
// short.
void IndexError() { throw vb::VbError(9, "clsEstyFrame", "インデックスが有効範囲にありません。"); }

// A negative value (NaN counts as one) becomes not set; with `zero` 0 too.
// An infinity (a damaged record) is no size either.
void NotSetBelow(float& v, bool zero = false) {
  // The tests are written as negations because every comparison with NaN is false: `v < 0` would
  // let NaN through, `!(v >= 0)` catches it. A plain 0 survives unless `zero` is set.
  if ((zero ? !(v > 0) : !(v >= 0)) || std::isinf(v)) v = kNS;
}
void NotSetBelow(int16_t& v, bool zero = false) {
  // The 16-bit fields use -1 as their not-set mark, which is what Esty compares intNo with; floats
  // use kNS and 32-bit amounts kNL.
  if (zero ? v <= 0 : v < 0) v = -1;
}
void NotSetBelow(int32_t& v) {
  if (v < 0) v = kNL;
}

// A machine entry of a kind: category code, grade key and price number.
struct McEntry {
  int16_t code, key, col;
};

}  // namespace

// ---------------------------------------------------------------- results

int32_t clsEstyFrame::StepKingaku(int step) const {
  // Element 0 is refused as well as positions past the end. Until Esty has sized the list it is
  // empty, so every step number raises the error.
  if (step < 1 || step >= static_cast<int>(lngStepKingaku.size())) IndexError();
  return lngStepKingaku[static_cast<size_t>(step)];
}

float clsEstyFrame::StepDay(int step) const {
  if (step < 1 || step >= static_cast<int>(sglStepDay.size())) IndexError();
  return sglStepDay[static_cast<size_t>(step)];
}

// One size that is not set makes the area not set. For 2.0 x 0.5 x 0.4 the sides give 1.5 x 2 x
// 0.4 = 1.2 and the face 1.0, together 2.2.
float clsEstyFrame::GetJujiWakuArea(float tate, float yoko, float takasa) {
  if (tate == kNS || yoko == kNS || takasa == kNS) return kNS;
  return (tate - yoko) * 2 * takasa + tate * yoko;
}

float clsEstyFrame::DayPerUnit(float x) {
  // Zero is caught before the division. An output of 8 a day gives 0.125 days per unit, and 30 a
  // day gives 0.033.
  if (x == 0 || x == kNS) return kNS;
  return basMath::RoundOff(1 / x, 0.001f);
}

std::string clsEstyFrame::MmText(float metres) {
  return std::to_string(basMath::ToLongEven(static_cast<double>(metres) * 1000));
}

// ---------------------------------------------------------------- conditions

void clsEstyFrame::SanitizeFrame(typCOND_FRAME& f) {
  // Changes the record in place. Most fields keep 0 as a real entry; the ones cleaned with `true`
  // below treat 0 as missing too.
  NotSetBelow(f.intNo);
  NotSetBelow(f.intStdd1);
  NotSetBelow(f.intStdd2);
  NotSetBelow(f.sglRowNum);
  NotSetBelow(f.sglColNum);
  typFRAME_SIZE& m = f.usrMainSize;
  NotSetBelow(m.intSpanNum);
  for (float* v : {&m.sglSpanL1, &m.sglSpanL2, &m.sglTopHari1, &m.sglTopHari2, &m.sglBtmHari1, &m.sglBtmHari2})
    NotSetBelow(*v);
  // A width, height or pitch of 0 is no usable size, so these four become not set at 0 as well as
  // below it.
  for (float* v : {&m.sglWidth, &m.sglHeight, &m.sglVert, &m.sglHorz}) NotSetBelow(*v, true);
  NotSetBelow(m.intZIVOVTekkin, true);
  NotSetBelow(f.usrChildSize.sglWidth);
  NotSetBelow(f.usrChildSize.sglHeight);
  NotSetBelow(f.sglSuryoIn);
  NotSetBelow(f.sglDayIn);
  NotSetBelow(f.lngTankaIn);
  NotSetBelow(f.lngKingakuIn);
  NotSetBelow(f.sglChildSetWidth);
  typCOND_COMM_STEP& c = f.usrComm;
  for (float* v : {&c.sglAncNum, &c.sglHorzSpace, &c.sglTd[0], &c.sglTd[1], &c.sglVertSpace}) NotSetBelow(*v);
}

void clsEstyFrame::SetFrames(std::vector<typCOND_FRAME>& Frame, int16_t n) {
  if (n <= 0) return;
  // The list is 1-based, so n steps need n + 1 elements: three steps need four. The check comes
  // before any member is changed.
  if (Frame.size() < static_cast<size_t>(n) + 1) IndexError();
  intStepNum = n;
  usrFrame.assign(static_cast<size_t>(n) + 1, typCOND_FRAME{});
  for (int i = 1; i <= n; ++i) {
    // Cleaned before the copy, so the caller's record and the stored one hold the same values.
    SanitizeFrame(Frame[static_cast<size_t>(i)]);
    usrFrame[static_cast<size_t>(i)] = Frame[static_cast<size_t>(i)];
  }
}

void clsEstyFrame::SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_FRAME>& Frame,
                           uint8_t WithItem) {
  // The records go first: if the list is too short, the error leaves base_ with its earlier
  // conditions.
  SetFrames(Frame, comm.intStepNumFrame);
  base_.SetCondChoice(choice);
  base_.SetCondComm(comm);
  base_.WithItem(WithItem);
}

// ---------------------------------------------------------------- driver

uint8_t clsEstyFrame::Esty() {
  // An estimate without steps is worth 0, which differs from not set. It returns before
  // base_.Esty, so nothing is loaded and no line is written.
  if (intStepNum <= 0) {
    lngKingakuKobari = 0;
    lngKingakuIn = 0;
    sglFrameSuryo = 0;
    lngTotalKingaku = 0;
    return 0;
  }
  // The step counter is a byte: more steps overflow.
  if (intStepNum > 255) throw vb::VbError(6, "clsEstyFrame", "オーバーフローしました。");
  // One extra element keeps the step numbers 1-based in the three lists.
  const size_t n = static_cast<size_t>(intStepNum) + 1;
  lngStepKingaku.assign(n, 0);
  sglStepSuryo.assign(n, 0);
  sglStepDay.assign(n, 0);
  // Has to follow the sizing, since it walks the lists, and to precede base_.Esty, so that a
  // failed load leaves the totals not set.
  ClearStepTotals();
  dataError_.clear();
  if (base_.Esty() != 0) return 0;
  base_.SetAmountColStep(1);
  base_.ClearGaps();
  // The callback asks for the subject when a gap is noted, so the text names the step and item
  // being priced at that moment.
  base_.SetGapSubject([this](bool item) { return GapSubject(item); });
  int w = 0;
  int16_t lastCode = 0, lastStdd1 = 0, lastStdd2 = 0;
  for (int i = 1; i <= intStepNum; ++i) {
    // Cleared on each pass, before the step can be skipped, so the amounts and days of an earlier
    // step cannot enter this one's sums.
    ClearItemAmounts();
    base_.curstep(static_cast<uint8_t>(i));
    base_.EstyKind = 0;
    usrCurFrame = usrFrame[static_cast<size_t>(i)];
    SetAncHonsu();
    // Steps not marked as work, and steps whose product number was cleaned to -1, are passed over
    // without a result slot.
    if (usrCurFrame.usrComm.bytIsWork != 1 || usrCurFrame.intNo == -1) continue;
    // w counts worked steps only. If step 2 of 3 is skipped, the results of step 3 go to slot 2,
    // while curstep still carries the number 3.
    ++w;
    // The product code decides the price lookup below. SetKindItems sets base_.EstyKind, which
    // SetMachineIndexes and EstyByKind both branch on, so it must run before them.
    SetMtCode();
    SetKindItems();
    const typCOND_FRAME& f = usrCurFrame;
    // Lookups are repeated only when something changed since the last worked step: a new product
    // code renews the price, grade and machine rows, a new grade only the latter two. lastCode
    // starts at 0, which is no product's code, so the first product is looked up in full.
    if (bytMtCode != lastCode) {
      base_.PriceInfoIndexMt(bytMtCode);
      base_.PriceInfoIndexStdd(bytMtCode, f.intStdd1, f.intStdd2);
      ++priceLookups_;
      ++gradeLookups_;
      SetMachineIndexes();
    } else if (f.intStdd1 != lastStdd1 || f.intStdd2 != lastStdd2) {
      base_.PriceInfoIndexStdd(bytMtCode, f.intStdd1, f.intStdd2);
      ++gradeLookups_;
      // The Koala plate's machine depends on its grade: a new grade takes its own.
      SetMachineIndexes();
    }
    // The gap count before pricing marks where this step's own gaps begin; it is handed on if the
    // step ends without an amount.
    const size_t gaps = base_.GapCount();
    EstyByKind();
    // The sums are valid only after the kind's routine has filled the item amounts and days.
    lngStepKingaku[static_cast<size_t>(w)] = SumItemAmounts();
    if (lngStepKingaku[static_cast<size_t>(w)] == kNL) base_.NoteUnpricedStep(gaps);
    sglStepSuryo[static_cast<size_t>(w)] = sglCurSuryo;
    sglStepDay[static_cast<size_t>(w)] = SumItemDays();
    lastCode = bytMtCode;
    lastStdd1 = f.intStdd1;
    lastStdd2 = f.intStdd2;
  }
  const uint8_t k = base_.EstyKind;
  if (k == 7 || k == 8 || k == 11)
    AddSummaryLinesByStep();
  else
    AddSummaryLines();
  // The sums come from the step lists rather than from the summary lines, so they do not depend on
  // whether lines are written.
  sglFrameSuryo = SumFrameQuantity();
  lngTotalKingaku = SumStepAmounts();
  sglTotalDay = SumStepDays();
  return 0;
}

void clsEstyFrame::SetAncHonsu() {
  // The not-set mark is passed through untouched; only a real count is rounded, to 0.01.
  const float n = usrCurFrame.usrComm.sglAncNum;
  sglAncHonsu = n == kNS ? kNS : basMath::RoundOff(n, 0.01f);
}

void clsEstyFrame::SetMtCode() {
  // Indexed by product number 1 to 25. Numbers 1, 3, 4 and 5 share code 19, so moving between them
  // does not trigger a new product lookup in Esty.
  static const uint8_t codes[26] = {0,  19, 20, 19, 19, 19, 58, 22, 23, 24, 25, 26, 27,
                                    57, 60, 65, 66, 67, 68, 69, 75, 76, 90, 91, 92, 93};
  const int no = usrCurFrame.intNo;
  if (no >= 1 && no <= 25) bytMtCode = codes[no];
}

// ---------------------------------------------------------------- kind tables

void clsEstyFrame::SetItems(std::initializer_list<const char*> names, std::initializer_list<const char*> units,
                            std::initializer_list<int16_t> types) {
  // The tables are 1-based and sized from the names alone, so units and types must not be longer
  // than names. Items 1 to L start with flag 1, which SetKindItems then replaces where the cost
  // data gives its own basis.
  const size_t L = names.size();
  strItemName.assign(L + 1, "");
  strItemTani.assign(L + 1, "");
  intItemType.assign(L + 1, 0);
  intItemFlag.assign(L + 1, 1);
  intItemFlag[0] = 0;
  size_t i = 1;
  for (const char* s : names) strItemName[i++] = s;
  i = 1;
  for (const char* s : units) strItemTani[i++] = s;
  i = 1;
  for (int16_t t : types) intItemType[i++] = t;
  // The user line takes its title and unit from the step.
  const uint8_t k = base_.EstyKind;
  // GetUserItemNo returns 0 for kinds 29 to 32, so their user line is placed here: item 3 for 29
  // to 31 and item 5 for 32. The kind must already be set in base_, and a result of 0 means no
  // user line.
  const uint8_t u = k >= 29 && k <= 31 ? 3 : k == 32 ? 5 : GetUserItemNo(k);
  if (u >= 1 && u <= L) {
    strItemName[u] = usrCurFrame.strNameIn;
    strItemTani[u] = usrCurFrame.strTaniIn;
  }
}

void clsEstyFrame::SetRoumuFlags(std::initializer_list<int16_t> flags) {
  // Fills from index 0. Entries beyond the list keep their values: the nine-value lists used below
  // leave indexes 9 and 10 alone.
  size_t i = 0;
  for (int16_t v : flags) intRoumuFlag[i++] = v;
}

void clsEstyFrame::SetKindItems() {
  // Indexed by product number like the codes in SetMtCode. Numbers 9, 10 and 14 map to kind 0,
  // which has no item table and no pricing routine.
  static const uint8_t kinds[26] = {0,  7,  8,  9,  10, 11, 12, 13, 14, 0,  0,  17, 18,
                                    19, 0,  21, 22, 23, 24, 25, 26, 27, 29, 30, 31, 32};
  const typCOND_FRAME& f = usrCurFrame;
  const int no = f.intNo;
  const uint8_t kind = no >= 1 && no <= 25 ? kinds[no] : 0;
  base_.EstyKind = kind;
  if (kind == 0) return;
  const typBUGA_DATA& B = base_.Buga();
  const char* const T = "      合　計";
  const char* const ST = "      小　計";
  // The item types steer the later stages: 7 is the user line, 1 the misc line, 3 the sub-total, 6
  // the backfill and 4 the total. Names, units and types must stay aligned, because the position
  // is also the line number in the summary.
  switch (kind) {
    case 7:
    case 8:
      SetItems({kind == 7 ? "現場打コンクリート枠工" : "吹付枠工", "小梁工", "", "諸雑費", ST, "裏込め工", T},
               {"m", "m", "", "式", "", "基", ""}, {5, 5, 7, 1, 3, 6, 4});
      return;
    case 9:
    case 10:
    case 11:
      SetItems({kind == 9 ? "十字ブロック工" : kind == 10 ? "平板ブロック工" : "連続板工", "", "諸雑費", ST,
                "裏込め工", T},
               {kind == 11 ? "m^2" : "基", "", "式", "", "基", ""}, {5, 7, 1, 3, 6, 4});
      return;
    case 32:
      // This kind has a second misc line, type 10, after the backfill; AddSummaryLines writes it
      // only when some step has backfill.
      SetItems({"固定用アンカー打設工", "型枠・鉄筋加工組立", "枠吹付工", "ユニバーサルボード(特許料)", "", "諸雑費",
                ST, "裏込め工(枠吹付工)", "諸雑費", T},
               {"本", "基", "m^3", "基", "", "式", "", "m^3", "式", ""}, {5, 5, 5, 9, 7, 1, 3, 6, 10, 4});
      return;
    case 12:
    case 13: {
      // The type depends on a runtime value, so the cast is required: a brace list does not accept
      // a narrowing int expression that is not constant.
      SetItems({"据付工", "材料費", "特許権使用料", "", "諸雑費", ST, "裏込め工", T},
               {"基", "基", "式", "", "式", "", "基", ""},
               {static_cast<int16_t>(kind == 12 ? 0 : 8), 5, 2, 7, 1, 3, 6, 4});
      intItemFlag[1] = (kind == 12 ? B.Frame12 : B.Frame13).Item.Per.intQty;
      SetRoumuFlags({1, 0, 1, 0, 0, 1, 0, 0, 0});
      return;
    }
    case 14:
      SetItems({"据付工", "コンクリート打設工", "材料費", "", "諸雑費", ST, "裏込め工", T},
               {"基", "m^3", "基", "", "式", "", "基", ""}, {8, 8, 5, 7, 1, 3, 6, 4});
      // Two work items take their basis from the record here, the setting work and the concrete
      // work; the material line keeps the default 1.
      intItemFlag[1] = B.Frame14.Item.Per.intQty;
      intItemFlag[2] = B.Frame14.Item2.Per.intQty;
      SetRoumuFlags({1, 1, 1, 0, 0, 0, 0, 0, 0});
      return;
    case 17:
      SetItems({"FFU受圧板設置工", "", "諸雑費", ST, "裏込め工", T}, {"基", "", "式", "", "基", ""},
               {8, 7, 1, 3, 6, 4});
      intItemFlag[1] = B.Frame17.Item.Per.intQty;
      SetRoumuFlags({1, 1, 1, 0, 0, 0, 0, 0, 0});
      return;
    case 18: {
      SetItems({"ZIVOV鉄筋籠材料", "ZIVOV金網型枠材料", "ガイドパイプ設置工", "下地処理工", "鋼製支圧板設置工",
                "伝達筒内防触工", "鉄筋籠工", "金網型枠組立据付工", "RC受圧板吹付け工", "", "諸雑費", ST,
                "裏込め工", T},
               {"基", "基", "箇所", "箇所", "箇所", "箇所", "基", "m^2", "m^3", "", "式", "", "基", ""},
               {5, 5, 8, 8, 8, 8, 8, 8, 8, 7, 1, 3, 6, 4});
      const typBUGA_FR7& z = B.Frame18;
      intItemFlag[3] = z.Item1.Per.intQty;
      intItemFlag[4] = z.Item7.Per.intQty;
      intItemFlag[5] = z.Item2.Per.intQty;
      intItemFlag[6] = z.Item6.Per.intQty;
      intItemFlag[7] = z.Item3.Per.intQty;
      intItemFlag[8] = z.Item4.Per.intQty;
      intItemFlag[9] = z.Item5.Per.intQty;
      SetRoumuFlags({1, 1, 1, 1, 0, 0, 1, 1, 1});
      return;
    }
    case 23: {
      SetItems({"据付工", "基面整形工", "コアラ受圧板", "", "諸雑費", ST, "裏込め工", T},
               {"基", "m^2", "基", "", "式", "", "基", ""}, {8, 8, 5, 7, 1, 3, 6, 4});
      // A grade or soil class without flags of its own gets none, never the
      // flags of the step before.
      intRoumuFlag.fill(0);
      // Both arrays are emptied because the assignments below are conditional and would otherwise
      // leave old entries standing.
      intRoumuFlag2.fill(0);
      const typBUGA_FR10& k = B.Frame23;
      // Grades 1 and 3 share the first record and grade 2 has the second; another grade gets basis
      // 0.
      intItemFlag[1] = f.intStdd1 == 1 || f.intStdd1 == 3 ? k.Item[0].Per.intQty
                       : f.intStdd1 == 2                  ? k.Item[1].Per.intQty
                                                          : 0;
      // Soil class 0 takes the first record and every other value the second, while the flags
      // further down are set for classes 0 and 1 only.
      intItemFlag[2] = f.intKoalaDoshitu == 0 ? k.Item2[0].Per.intQty : k.Item2[1].Per.intQty;
      if (f.intStdd1 == 1 || f.intStdd1 == 3)
        SetRoumuFlags({1, 1, 1, 0, 0, 0, 0, 0, 0});
      else if (f.intStdd1 == 2)
        SetRoumuFlags({1, 0, 0, 1, 0, 0, 0, 0, 0});
      // Entry 4 carries the soil class itself, so entries 3 to 5 read 1, 0, 1 for class 0 and 1,
      // 1, 1 for class 1.
      if (f.intKoalaDoshitu == 0 || f.intKoalaDoshitu == 1) {
        intRoumuFlag2[3] = 1;
        intRoumuFlag2[4] = static_cast<int16_t>(f.intKoalaDoshitu);
        intRoumuFlag2[5] = 1;
        for (size_t i = 6; i <= 8; ++i) intRoumuFlag2[i] = 0;
      }
      return;
    }
    case 27:
      SetItems({"", "据付工", "アンカーパネル", "", "諸雑費", ST, "裏込め工", T},
               {"", "基", "基", "", "式", "", "基", ""}, {0, 8, 5, 7, 1, 3, 6, 4});
      if (f.IsAPLSheetEsty != 0) {
        strItemName[1] = "透水シート敷設工";
        strItemTani[1] = "m^2";
        intItemType[1] = 8;
        intItemFlag[1] = B.Frame27.Item[0].Per.intQty;
      } else {
        intItemFlag[1] = 0;
      }
      intItemFlag[2] = B.Frame27.Item[1].Per.intQty;
      SetRoumuFlags({1, 1, 1, 1, 0, 0, 0, 0, 0});
      return;
    default: {
      // 19, 21, 22, 24, 25, 26, 29, 30, 31: installation, the product, the closing items.
      const char* product = kind == 21 ? "ACRフレーム" : kind == 22 ? "GET受圧板" : kind == 26 ? "D&S円形受圧板" : "材料費";
      SetItems({"据付工", product, "", "諸雑費", ST, "裏込め工", T}, {"基", "基", "", "式", "", "基", ""},
               {8, 5, 7, 1, 3, 6, 4});
      // One table serves nine kinds; only the product name, this basis and the labour flags
      // differ. A kind added to this branch needs a case of its own, or it reads the record of
      // kind 31.
      int16_t basis = 0;
      switch (kind) {
        case 19: basis = B.Frame19.Item[0].Per.intQty; break;  // every type, as its misc and unit text
        case 21: basis = B.Frame21.Item.Per.intQty; break;
        case 22: basis = B.Frame22.Item.Per.intQty; break;
        case 24: basis = B.Frame24.Item.Per.intQty; break;
        case 25: basis = B.Frame25.Item.Per.intQty; break;
        case 26: basis = B.Frame26.Item.Per.intQty; break;
        case 29: basis = B.Frame29.Item.Per.intQty; break;
        case 30: basis = B.Frame30.Item.Per.intQty; break;
        default: basis = B.Frame31.Item.Per.intQty; break;
      }
      intItemFlag[1] = basis;
      if (kind == 21)
        SetRoumuFlags({1, 0, 1, 0, 1, 0, 0, 0, 0});
      else
        SetRoumuFlags({1, 0, 1, 0, 0, 1, 0, 0, 0});
      return;
    }
  }
}

void clsEstyFrame::SetMachineIndexes() {
  const uint8_t kind = base_.EstyKind;
  // These kinds have no machine entries, and the index lists are left untouched for them.
  if (kind < 12 || kind == 32) return;
  std::vector<McEntry> e;
  switch (kind) {
    case 12: case 13: e = {{45, 3, 10}}; break;
    case 14: e = {{45, 2, 10}, {46, 1, 9}}; break;
    case 17: case 19: case 21: case 22: e = {{45, 2, 10}}; break;
    case 18: e = {{45, 1, 3}, {48, 1, 3}, {49, 1, 3}, {35, 3, 3}, {53, 1, 2}, {50, 1, 3}, {51, 1, 2}}; break;
    case 23:
      // Only grades 1 and 3 have a machine; another grade gets a zero entry, so element 1 exists
      // either way.
      e = {usrCurFrame.intStdd1 == 1 || usrCurFrame.intStdd1 == 3 ? McEntry{45, 2, 10} : McEntry{0, 0, 0}};
      break;
    // The zero entry keeps a second position in the lists although only the first one names a
    // machine.
    case 24: case 26: case 30: e = {{45, 3, 10}, {0, 0, 0}}; break;
    case 25: case 27: case 29: case 31: e = {{45, 2, 10}, {0, 0, 0}}; break;
    default: return;
  }
  // One element more than the entries, so entry e[0] lands at index 1 and index 0 stays 0 in all
  // four lists.
  const size_t n = e.size() + 1;
  intMcKindIdx.assign(n, 0);
  intMcSpecIdx.assign(n, 0);
  intMcPriceCol.assign(n, 0);
  intMcPriceIdx.assign(n, 0);
  // The four lists run in parallel: index j describes the same machine in each, so they must be
  // filled together.
  for (size_t j = 1; j < n; ++j) {
    const McEntry& m = e[j - 1];
    intMcKindIdx[j] = static_cast<int16_t>(base_.KindRow(m.code));
    intMcSpecIdx[j] = static_cast<int16_t>(base_.GradeRow(m.code, m.key, 0));
    intMcPriceCol[j] = m.col;
    intMcPriceIdx[j] = static_cast<int16_t>(base_.PriceRow(m.code, m.key, 0));
  }
}

void clsEstyFrame::EstyByKind() {
  // Kind 0 reaches the default and prices nothing, leaving the item amounts as ClearItemAmounts
  // set them.
  switch (base_.EstyKind) {
    case 7: EstyGenbaWaku(); break;
    case 8: EstyFukitukeWaku(); break;
    case 9: EstyJujiBlock(); break;
    case 10: EstyHeibanBlock(); break;
    case 11: EstyRenzokuBan(); break;
    case 12: EstyPCFrame(); break;
    case 13: EstyPUC(); break;
    case 14: EstyFitFrame(); break;
    case 17: EstyFFU(); break;
    case 18: EstyZIVOV(); break;
    case 19: EstySuperMetal(); break;
    case 21: EstyACR(); break;
    case 22: EstyGET(); break;
    case 23: EstyKoala(); break;
    case 24: EstyRCBlock(); break;
    case 25: EstyKIT(); break;
    case 26: EstyDSPlate(); break;
    case 27: EstyAncPanel(); break;
    case 29: EstyASPlate(); break;
    case 30: EstyASRCPlate(); break;
    case 31: EstyESCON(); break;
    case 32: EstyUniBoard(); break;
    default: break;
  }
}

// ---------------------------------------------------------------- getters

float clsEstyFrame::get_SpanNum() const {
  return static_cast<float>(usrCurFrame.usrMainSize.intSpanNum);
}

float clsEstyFrame::get_MaxSpan() const {
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  const int no = usrCurFrame.intNo;
  // Product numbers 1, 2 and 5, which are kinds 7, 8 and 11, are measured by their two span
  // lengths; the others use the vertical and horizontal pitch. The larger of the pair is returned,
  // and one missing value makes the result not set.
  const bool spans = no == 1 || no == 2 || no == 5;
  const float a = spans ? m.sglSpanL1 : m.sglVert;
  const float b = spans ? m.sglSpanL2 : m.sglHorz;
  if (a == kNS || b == kNS) return kNS;
  return a > b ? a : b;
}

// The entered value is an output per day: 5 units a day become 0.2 days per unit.
float clsEstyFrame::get_DayIn() const { return DayPerUnit(usrCurFrame.sglDayIn); }

// Each number must be the position of the type 7 item in that kind's table in SetKindItems, such
// as 3 for kind 7 and 10 for kind 18. If the tables shift, SetItems would put the user's title on
// another line.
uint8_t clsEstyFrame::GetUserItemNo(uint8_t kind) {
  switch (kind) {
    case 7: case 8: return 3;
    case 9: case 10: case 11: return 2;
    case 12: case 13: case 14: return 4;
    case 17: return 2;
    case 18: return 10;
    case 19: case 21: case 22: return 3;
    case 23: return 4;
    case 24: case 25: case 26: return 3;
    case 27: return 4;
    default: return 0;
  }
}
