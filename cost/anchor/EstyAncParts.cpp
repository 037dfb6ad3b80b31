// Material part lines of an anchor and the part quantities per anchor type:
// for part position p (part number p + 1 of the product) the quantity per
// anchor, -1 when the part is not used, -9.0E10 when it cannot be worked out.
#include <bit>
#include <cmath>

#include "cost/anchor/basMath.h"
#include <functional>

#include "cost/anchor/clsEstyAnc.h"
#include "cost/files/PriceFile.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;

namespace {
// kNS is a marker that is assigned and passed on unchanged, so an exact float comparison finds it.
// It is itself a large negative number, so each helper below tests for it before calculating;
// arithmetic on it would give a value that no longer equals the marker.
bool EstyAncPartsSet(float x) { return x != kNS; }
// Quotients need both values and a positive divisor (or, where the rule
// says "not 0", a divisor other than 0).
float Div(float x, float c) { return EstyAncPartsSet(x) && EstyAncPartsSet(c) && c > 0 ? x / c : kNS; }
// Accepts a negative divisor, where Div gives kNS: 6 by -2 is -3 here. The zero test keeps an
// infinity out of the rounding helpers.
float Div0(float x, float c) { return EstyAncPartsSet(x) && EstyAncPartsSet(c) && c != 0 ? x / c : kNS; }
// An unset factor makes the whole product unset. Without the test, 2 * kNS would be -1.8E11, which
// the callers would take for a real negative quantity.
float Mul(float a, float b) { return EstyAncPartsSet(a) && EstyAncPartsSet(b) ? a * b : kNS; }
float EstyAncPartsAdd(float a, float b) { return EstyAncPartsSet(a) && EstyAncPartsSet(b) ? a + b : kNS; }
float Sub(float a, float b) { return EstyAncPartsSet(a) && EstyAncPartsSet(b) ? a - b : kNS; }
}  // namespace

// Format(x, "0") (or "#0", the same for a number) read back. The same
// quotient recurs from part to part and from step to step (the anchorage
// length is the case's): the last one is kept.
float clsEstyAnc::Whole(float x) const {
  // The key is the bit pattern, so a NaN matches itself and 0 and -0 stay apart. The kept fields
  // change inside a const method, so one object must not run this on two threads at once.
  const uint32_t bits = std::bit_cast<uint32_t>(x);
  // wholeIn_ can hold any bit pattern, so no value of it could mean "empty"; wholeKept_ says
  // whether something has been kept.
  if (wholeKept_ && bits == wholeIn_) return wholeOut_;
  // An unset x is kept like any other input, and its result is kNS again.
  wholeOut_ = EstyAncPartsSet(x) ? static_cast<float>(vb::FormatRound(static_cast<double>(x), 0)) : kNS;
  wholeIn_ = bits;
  wholeKept_ = true;
  return wholeOut_;
}

namespace {
// The rounding helpers let kNS through untouched, so they can be nested round Div or Sub without a
// test at each call.
float Up(float x) { return EstyAncPartsSet(x) ? static_cast<float>(basMath::RoundUpDigits(x, 1)) : kNS; }
// Rounds towards minus infinity: 2.75 becomes 2. Whole would make it 3, so the two cannot be
// swapped in the part rules.
float Int(float x) { return EstyAncPartsSet(x) ? std::floor(x) : kNS; }
float Rnd(float x) { return EstyAncPartsSet(x) ? basMath::RoundOff(x, 1) : kNS; }
// Half of x as a whole number: .51 and above up, .5 down.
float Half2(float x) { return EstyAncPartsSet(x) ? basMath::RoundDown(x / 2 + 0.49f, 1) : kNS; }
}  // namespace

// Value n of the product's own row in ZaiInfo. Rows and columns count from 1, so a row index of 0
// means no row was found. A row or column out of range gives kNS, which the part rules carry on to
// their result.
float clsEstyAnc::CommVal(int n) const {
  const int row = base_.AncInfoCommIndex;
  if (row < 1 || row > P().intZaiInfoCount || n < 1 || n > 20) return kNS;
  return P().ZaiInfo[static_cast<size_t>(row)].sglValue[static_cast<size_t>(n)];
}

// Same table and same limits as CommVal, but the row belongs to the grade, not to the product as a
// whole. The part rules combine the two, for example a length divided by a CommVal and multiplied
// by a StddVal.
float clsEstyAnc::StddVal(int n) const {
  const int row = base_.AncInfoStddIndex;
  if (row < 1 || row > P().intZaiInfoCount || n < 1 || n > 20) return kNS;
  return P().ZaiInfo[static_cast<size_t>(row)].sglValue[static_cast<size_t>(n)];
}

// Only the value 0 selects the first text; any other TeityakuMethod gives the second. The part
// rules split their paired positions with the same test, so note and quantity agree.
std::string clsEstyAnc::GetTeityakuGradeText() const {
  return usrCurAnc.TeityakuMethod != 0 ? "くさびナット仕様" : "くさび仕様";
}

// Builds the plate's grade text from lengths in metres, shown in millimetres: side 0.2 and
// thickness 0.03 give "□200×30". An empty result concerns the text alone; the part rules return
// their quantity all the same.
std::string clsEstyAnc::GetPlateText() const {
  const float side = usrCurAnc.sglPlateL, thick = usrCurAnc.sglPlateThick;
  // The > 0 tests also turn away kNS and -1, as both are negative.
  if (noTexts_ || !(side > 0 && thick > 0)) return "";
  // On a pedestal the plate is not priced with the anchor, but the quantity list still shows it.
  if (base_.EstyIsDaiza() && IsMakeList != -1) return "";
  return "□" + vb::CStr(side * 1000) + "×" + vb::CStr(thick * 1000);
}

// Takes metres and works in millimetres: side 0.2 and thickness 0.03 give 200 * 200 * 30 / 1000000
// = 1.2, times 7.85 = 9.42. Here -1 is the mark for a missing input, and a result of zero or below
// comes back as kNS.
float clsEstyAnc::GetAncPlateWeight(float side, float thick) {
  if (side == -1 || thick == -1) return kNS;
  const float w = (side * 1000) * (side * 1000) * (thick * 1000) / 1000000 * 7.85f;
  return w > 0 ? w : kNS;
}

// ---------------------------------------------------------------- writers

int32_t clsEstyAnc::AddPartLines() { return AddPartLinesOf(false); }

int32_t clsEstyAnc::AddPartLinesRSI() { return AddPartLinesOf(true); }

// One material line per part of the step's product; the RSI products (types
// 28 and 29) take their own quantity rules, which give no note and are not
// rounded.
int32_t clsEstyAnc::AddPartLinesOf(bool rsi) {
  // AncStddIndex counts from 1. Outside the loaded rows the grade text stays empty, and it is
  // passed on to the total line alone.
  const int stdd = base_.AncStddIndex;
  const std::string kikaku =
      stdd >= 1 && stdd <= P().intStddCount ? P().Stdd[static_cast<size_t>(stdd)].strStddText : "";
  // The plate's grade text goes only into the lines.
  noTexts_ = base_.WithItem() == 0;
  // Clears noTexts_ on every way out, an exception included. If the flag stayed set, GetPlateText
  // would return "" to later callers such as FillSuuryouCollect. The object is declared after the
  // flag is set and lives until WritePartLines has returned.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{noTexts_};
  // The rule captures by reference, which holds because WritePartLines calls it during its own run
  // and does not keep it.
  return WritePartLines(
      base_.AncPartsNum,
      [&](int i, std::string& k, std::string& b) {
        const uint8_t pos = static_cast<uint8_t>(i);
        // Rounded to three decimals before pricing, so the quantity on the line and the one behind
        // the amount are the same: 12.3456 is used as 12.346.
        if (!rsi) return basMath::RoundOff(GetPartsSuryo(pos, k, b), 0.001f);
        // With rsi set, any type other than 28 takes the rule of 29, so AddPartLinesRSI must be
        // called for those two types alone.
        return bytAncType == 28 ? GetPartsSuryo28(pos, k) : GetPartsSuryo29(pos, k);
      },
      kikaku);
}

// The common frame of the material writers: part i (0-based) of the product
// takes its quantity, grade and note from `rule`; -1 is no line.
int32_t clsEstyAnc::WritePartLines(int count, const std::function<float(int, std::string&, std::string&)>& rule,
                                   const std::string& kikaku) {
  // Row of the product's first part name; the others follow it, part i at first + i. 0 means there
  // are no names, and the code below then falls back on an empty name or a numbered one.
  const int first = base_.PartsRow(usrCurAnc.intNo, 1);
  // Has to come before the loop: a part without a quantity is skipped and never writes its slot in
  // lngCateKingaku, and SumCate adds up the slots at the end.
  ClearCate();
  const std::string& unit = strItemTani[bytCurItem];
  const float per = intItemPer[bytCurItem];
  // Without a parts list the sum is unknown, not zero: the gap is noted, a total line is still
  // written and kNL is returned.
  if (base_.AncPartsNum == 0) {
    base_.NoteGap(clsEstyBase::Gap::Price, "部材", false);
    AddTotalLine(2, unit, per, "", 0);
    return kNL;
  }
  // The names, units, grades and notes go only into the lines.
  const bool lines = base_.WithItem() != 0;
  // The price row counts from 1. When it is missing, prices stays null, each part gets the price
  // kNL, and a single gap is noted for the whole row instead of one for each part.
  const int row = base_.AncPriceIndex;
  const typPRICE_TANKA* prices = row >= 1 && row <= P().intTankaCount ? &P().Tanka[static_cast<size_t>(row)] : nullptr;
  if (!prices) base_.NoteGap(clsEstyBase::Gap::Price, "単価", false);
  std::string name, u, k, note;
  // The cap of 50 keeps the index i + 1, used for lngPrice and lngCateKingaku, at 50 or below. The
  // strings live outside the loop, so unit, grade and note are emptied on each pass to keep one
  // part's text off the next line.
  for (int i = 0; i < count && i < 50; ++i) {
    u.clear();
    k.clear();
    note.clear();
    if (lines) name = first ? PartsName(first + i, usrCurAnc.intNo, &u) : "";
    const int32_t price = prices ? prices->lngPrice[static_cast<size_t>(i + 1)] : kNL;
    // The rule runs whether or not lines are wanted, because the amounts depend on it.
    float qty = rule(i, k, note);
    // Must come before the checks below. An unused part would otherwise be reported for a missing
    // price or as a negative quantity.
    if (qty == -1) continue;
    // Built only when a gap is reported. Without a name row, i = 2 is reported as "部材3".
    auto partName = [&] { return first ? PartsName(first + i, usrCurAnc.intNo, nullptr) : "部材" + std::to_string(i + 1); };
    if (prices && price == kNL) base_.NoteGap(clsEstyBase::Gap::Price, "「" + partName() + "」", false);
    // A negative quantity would lower the total: it is not priced.
    if (qty != kNS && qty < 0) {
      // The rules of types 28 and 29 can get here, as they do not pass through the clamp in
      // GetPartsSuryo. With Lt 5, Lx 4 and mans 1500, position 1 of type 28 gives 5 - 4 - 1.5 =
      // -0.5.
      base_.NoteGap(clsEstyBase::Gap::Negative, "「" + partName() + "」(" + vb::CStr(qty) + ")", false);
      qty = kNS;
    }
    // A part whose quantity is kNS still gets its line, so the gap stays visible in the list.
    if (lines) base_.AddAmt(2, 0, name, k, u, qty, price, kNL, note, kNS, kNS, -1, 0);
    // Stored outside the `lines` test, so the sum is the same with and without item lines. Slot i
    // + 1 is the part number.
    lngCateKingaku[static_cast<size_t>(i + 1)] = basMath::CalcKingaku(qty, price);
  }
  AddTotalLine(2, unit, per, kikaku, 0);
  return SumCate();
}

// Fills the quantity list, which carries no prices. It chooses the rule by product number, whereas
// the writers above go by bytAncType. Every position gets an item, even one with -1, so an item's
// place in the group always equals its part position.
void clsEstyAnc::FillSuuryouCollect(clsSuuryouCollect& group) {
  const int n = base_.AncPartsNum;
  const int no = usrCurAnc.intNo;
  const int first = base_.PartsRow(no, 1);
  if (n == 0) return;
  // For these four products MakeSslParts delivers all parts at once. qty, kikaku and note run in
  // parallel and share the index i; the quantities go in without rounding here.
  if (no == 5 || no == 70 || no == 71 || no == 89) {
    const SslParts p = MakeSslParts();
    for (size_t i = 0; i < p.qty.size(); ++i) {
      // Each part needs an item of its own, since the group is handed a shared pointer. PartsName
      // returns the name and writes the unit into the same item.
      auto item = std::make_shared<clsSuuryouItem>();
      item->Koumoku = first ? PartsName(first + static_cast<int>(i), no, &item->Tani) : "";
      item->Kikaku = p.kikaku[i];
      item->Suryou = p.qty[i];
      item->Bikou = p.note[i];
      group.Add(item);
    }
    return;
  }
  for (int i = 0; i < n; ++i) {
    std::string kikaku, note;
    float q;
    const uint8_t pos = static_cast<uint8_t>(i);
    // 17 and 18 have no case in GetPartsSuryo and would come back as kNS, so their rules are
    // called directly with the product number as the type. They therefore miss the clamp of
    // negative values to 0.
    if (no == 17 || no == 18) q = GetPartsSuryoN(no, pos, kikaku, note);
    else if (no == 77) q = GetPartsSuryo28(pos, kikaku);
    else if (no == 78) q = GetPartsSuryo29(pos, kikaku);
    else q = GetPartsSuryo(pos, kikaku, note);
    auto item = std::make_shared<clsSuuryouItem>();
    item->Koumoku = first ? PartsName(first + i, no, &item->Tani) : "";
    item->Kikaku = kikaku;
    // All quantities of this branch are rounded to 0.001, also those of products 77 and 78, whose
    // rules AddPartLinesOf leaves unrounded.
    item->Suryou = basMath::RoundOff(q, 0.001f);
    item->Bikou = note;
    group.Add(item);
  }
}

// ---------------------------------------------------------------- dispatch

float clsEstyAnc::GetPartsSuryo(uint8_t pos, std::string& k, std::string& b) {
  // Grade and note are outputs that a rule sets only where it has something to say, so they are
  // emptied first in case the caller reuses its strings.
  k.clear();
  b.clear();
  // Types without a case below keep this value and are reported as not computable.
  float v = kNS;
  switch (bytAncType) {
    case 1: v = GetPartsSuryo1(pos, k); break;
    case 2: v = GetPartsSuryo2(pos, k, b); break;
    case 3: v = GetPartsSuryo3(pos); break;
    case 4: v = GetPartsSuryo4(pos, k, b); break;
    case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 16:
    case 19: case 20: case 21: case 22: case 23: case 24: case 25: case 30: case 32:
      v = GetPartsSuryoN(bytAncType, pos, k, b);
      break;
    default: break;
  }
  // Both markers are negative themselves and must be left out of the clamp. A short length such as
  // 1 + 3 - 4.5 = -0.5 becomes 0 and cannot lower the total.
  if (v != -1 && v != kNS && v < 0) v = 0;
  return v;
}

// ---------------------------------------------------------------- types 1 to 4

float clsEstyAnc::GetPartsSuryo1(uint8_t p, std::string& k) {
  // Positions outside the switch give kNS, not -1, so a parts list longer than the rule shows up
  // as not computable instead of losing a part silently.
  const float Lt = sglTendonL, Lf = usrCurAnc.sglFreeL, Lx = usrCurAnc.sglFixL;
  const bool ped = base_.EstyIsDaiza(), asm1 = base_.EstyAssembleType() == 1;
  switch (p) {
    case 0: return Lt;
    case 1: case 3: case 4: return 1;
    case 2: k = GetPlateText(); return 1;
    // Fixed length over spacer pitch: 4.5 / 2 = 2.25 gives 2 spacers.
    case 5: return Whole(Div0(Lx, CommVal(2)));
    // Doubled after rounding, so it is exactly twice position 5: 4 for the example above. Rounding
    // 2 * 2.25 would give 5.
    case 6: return Mul(2, Whole(Div0(Lx, CommVal(2))));
    case 7: return Lf;
    case 8: return Mul(StddVal(1), Lf);
    case 9: return asm1 ? Lt : -1;
    case 10: case 11: return ped ? 1 : -1;
    default: return kNS;
  }
}

float clsEstyAnc::GetPartsSuryo2(uint8_t p, std::string& k, std::string& b) {
  // Positions 2 and 3 form a pair decided by the fixing method: one returns 1 with its note, the
  // other -1. Both must test the same flag, or a part would be counted twice or not at all.
  const float Lt = sglTendonL, La = sglAncL, Lf = usrCurAnc.sglFreeL, Lx = usrCurAnc.sglFixL,
              Lr = usrCurAnc.sglRestL;
  const int n = usrCurAnc.intStrandNum;
  const bool ped = base_.EstyIsDaiza(), asm1 = base_.EstyAssembleType() == 1;
  const bool wedge = usrCurAnc.TeityakuMethod == 0;
  switch (p) {
    case 0: return EstyAncPartsAdd(Lt, 0.2f);
    case 1: case 4: case 9: case 10: return 1;
    case 2: if (!wedge) return -1; b = "くさび仕様"; return 1;
    case 3: if (wedge) return -1; b = "くさびナット仕様"; return 1;
    case 5: k = GetPlateText(); return 1;
    case 6: return Mul(EstyAncPartsAdd(StddVal(4), StddVal(5)), 0.6f);
    case 7: return EstyAncPartsAdd(Lr, Lf);
    case 8: return EstyAncPartsAdd(Lx, 0.4f);
    // The product with the strand count is rounded as one figure, while position 12 rounds the
    // length alone. With Lx 4.4 and n 3 they give 13 and 4.
    case 11: return EstyAncPartsSet(Lx) ? Whole(Lx * n) : kNS;
    case 12: return Whole(Lx);
    // Number of half-metre steps, rounded, then 0.7 for each: Lf 7.3 gives 14.6, so 15, and 10.5.
    case 13: return Mul(Whole(EstyAncPartsSet(Lf) ? Lf / 0.5f : kNS), 0.7f);
    case 14: return StddVal(1);
    case 15: return StddVal(2);
    case 16: return StddVal(3);
    case 17: return asm1 ? La : -1;
    case 18: case 19: return ped ? 1 : -1;
    default: return kNS;
  }
}

float clsEstyAnc::GetPartsSuryo3(uint8_t p) {
  // The quotients of this type are not made whole. With Lx 5 and CommVal(2) 2, position 9 is 2.5 +
  // 2 = 4.5; the one rounding is the 0.001 of the callers.
  const float Lt = sglTendonL, La = sglAncL, Lf = usrCurAnc.sglFreeL, Lx = usrCurAnc.sglFixL;
  const bool asm1 = base_.EstyAssembleType() == 1;
  switch (p) {
    case 0: return Lt;
    case 1: case 2: case 3: case 4: case 5: case 7: case 8: case 12: case 13: return 1;
    case 6: return La;
    case 9: return EstyAncPartsAdd(Div0(Lx, CommVal(2)), 2);
    case 10: return Mul(Div0(Lx, CommVal(3)), 2);
    case 11: return Mul(2, Lt);
    case 14: return Mul(Div0(Lf, CommVal(4)), StddVal(1));
    case 15: return Div0(StddVal(2), CommVal(5));
    case 16: return StddVal(3);
    case 17: return Mul(StddVal(4), Lf);
    case 18: return StddVal(5);
    case 19: return EstyAncPartsAdd(Div0(Lx, CommVal(6)), 1);
    case 20: return asm1 ? Lt : -1;
    default: return kNS;
  }
}

float clsEstyAnc::GetPartsSuryo4(uint8_t p, std::string& k, std::string& b) {
  const float Lt = sglTendonL, Lf = usrCurAnc.sglFreeL, Lx = usrCurAnc.sglFixL, Lr = usrCurAnc.sglRestL;
  const int n = usrCurAnc.intStrandNum, frame = usrCurAnc.intFrameNo;
  const bool ped = base_.EstyIsDaiza(), asm1 = base_.EstyAssembleType() == 1;
  const bool wedge = usrCurAnc.TeityakuMethod == 0;
  const bool noGrade = base_.AncInfoStddIndex == 0;
  const bool f6or13 = frame == 6 || frame == 13;
  switch (p) {
    case 0:
      // -1 is the mark for a missing strand count. It is tested here because the sum below uses
      // plain arithmetic without the helpers.
      if (!EstyAncPartsSet(Lf) || !EstyAncPartsSet(Lr) || !EstyAncPartsSet(Lx) || n == -1) return kNS;
      // All strands run through the rest and free lengths, but only n / 2 + 1 of them count over
      // the fixed length. With n 4, Lr 1.5, Lf 10 and Lx 6 this is 6 + 40 + 18 = 64. The 2.0f
      // keeps the half of an odd n.
      return n * Lr + n * Lf + (n / 2.0f + 1) * Lx;
    case 1: case 2: return n == -1 ? kNS : n / 2.0f;
    case 3: case 6: if (!wedge) return -1; b = "くさび仕様"; return 1;
    case 4: case 7: if (wedge) return -1; b = "くさびナット仕様"; return 1;
    case 5: case 10: return 1;
    // The note is set even when the grade has no row and the quantity is kNS.
    case 8: b = GetTeityakuGradeText(); return noGrade ? kNS : StddVal(wedge ? 1 : 2);
    case 9: return noGrade ? kNS : StddVal(3);
    // Positions 11 to 18 depend on frame and pedestal together and must be changed as a group.
    // Frame 6 uses 16 alone. Frame 13 uses 12, 15 and 17, or 15, 17 and 18 on a pedestal. Other
    // frames use 11, 13 and 17, or 14, 15, 17 and 18 on a pedestal.
    case 11: return f6or13 || ped ? -1 : 1;
    case 12: return frame == 13 ? (ped ? -1 : 1) : -1;
    case 13: k = GetPlateText(); return f6or13 || ped ? -1 : 1;
    case 14: return !f6or13 ? (ped ? 1 : -1) : -1;
    case 15: return frame == 6 ? -1 : (frame == 13 || ped ? 1 : -1);
    case 16: return frame == 6 ? 1 : -1;
    case 17: return frame == 6 ? -1 : 1;
    case 18: return ped ? (frame == 6 ? -1 : 1) : -1;
    // For assembly type 1, intStdd2 decides how the work is counted: by length here, or as one
    // unit in the length band of positions 20 to 23 when it is 1.
    case 19: return usrCurAnc.intStdd2 != 1 && asm1 ? Lt : -1;
    case 20: case 21: case 22: case 23: {
      if (!(asm1 && usrCurAnc.intStdd2 == 1) || !EstyAncPartsSet(Lt)) return -1;
      // The bands are 10 long and include their lower end, so they cannot overlap: Lt 20 belongs
      // to position 22 (20 up to 30), not to 21.
      const float lo = 10.0f * (p - 20);
      return Lt >= lo && Lt < lo + 10 ? 1 : -1;
    }
    default: return kNS;
  }
}

// ---------------------------------------------------------------- RSI types 28 and 29

float clsEstyAnc::GetPartsSuryo28(uint8_t p, std::string& k) {
  // Emptied here as well, because this rule is called directly and not through GetPartsSuryo.
  k.clear();
  const float Lt = sglTendonL, Lf = usrCurAnc.sglFreeL, Lx = usrCurAnc.sglFixL, mans = usrCurAnc.sglRSIMansL;
  const bool ped = base_.EstyIsDaiza();
  // Positions 9 to 14 come in pairs, one member for each injection type. `off` picks the first or
  // the second, and the other returns -1.
  const int off = InjectionType == 0 ? 0 : 1;
  switch (p) {
    case 0: return Lt;
    // mans is held in millimetres, the other lengths in metres: Lt 12, Lx 5 and mans 800 give 6.2.
    case 1: return EstyAncPartsSet(Lt) && EstyAncPartsSet(Lx) && EstyAncPartsSet(mans) ? Lt - Lx - mans / 1000 : kNS;
    case 2: case 3: case 4: case 7: return 1;
    case 5: return Up(EstyAncPartsSet(Lx) ? Lx / 1.5f : kNS);
    case 6: if (ped) return -1; k = GetPlateText(); return 1;
    case 8: return StddVal(1);
    // The length is split into twos and a rest. Lx 7 gives Half2 = 3 and a rest of 7 - 6 = 1;
    // positions 11 or 12 then count 3 - 1 = 2 twos, and 13 or 14 the remaining single part.
    case 9: case 10: return p == 9 + off ? Up(Sub(Lx, Mul(2, Half2(Lx)))) : -1;
    case 11: case 12: return p == 11 + off ? Sub(Half2(Lx), 1) : -1;
    case 13: case 14: return p == 13 + off ? 1 : -1;
    // The free length is split in the same way, but position 16 keeps the full count of twos: Lf 7
    // gives 1 here and 3 there.
    case 15: return Up(Sub(Lf, Mul(2, Half2(Lf))));
    case 16: return Half2(Lf);
    case 17: case 18: return ped ? 1 : -1;
    default: return kNS;
  }
}

float clsEstyAnc::GetPartsSuryo29(uint8_t p, std::string& k) {
  k.clear();
  const float Lt = sglTendonL, Lf = usrCurAnc.sglFreeL, Lx = usrCurAnc.sglFixL;
  const bool ped = base_.EstyIsDaiza();
  // Same choice as in type 28, with the pairs two places further on, at positions 11 to 16.
  const int off = InjectionType == 0 ? 0 : 1;
  switch (p) {
    case 0: return Lt;
    case 1: case 3: case 4: case 7: case 8: case 9: return 1;
    case 2: k = GetPlateText(); return 1;
    // A spacer pitch of 0 cannot be divided by: not computable, as for type 1.
    case 5: return Int(Div0(Lx, CommVal(2)));
    // Cut off before doubling, unlike type 1: Lx 5.5 with pitch 2 is 2.75, giving 2 and then 4.
    case 6: return Mul(2, Int(Div0(Lx, CommVal(2))));
    case 10: return StddVal(1);
    case 11: case 12: return p == 11 + off ? Up(Sub(Lx, Mul(2, Half2(Lx)))) : -1;
    case 13: case 14: return p == 13 + off ? Sub(Half2(Lx), 1) : -1;
    case 15: case 16: return p == 15 + off ? 1 : -1;
    case 17: return Up(Sub(Lf, Mul(2, Half2(Lf))));
    case 18: return Half2(Lf);
    case 19: case 20: return ped ? 1 : -1;
    default: return kNS;
  }
}

// ---------------------------------------------------------------- types 6 to 32, products 17 and 18

float clsEstyAnc::GetPartsSuryoN(int t, uint8_t p, std::string& k, std::string& b) {
  // One rule table for many types: the outer switch takes the type, the inner one the part
  // position. A position without a case leaves its inner switch by break and ends at the kNS at
  // the bottom, so a forgotten position shows as not computable.
  const typCOND_ANC& a = usrCurAnc;
  const float T = sglTendonL, L = sglAncL, F = a.sglFreeL, A = a.sglFixL, R = a.sglRestL;
  const float M = a.sglMansL, TL = a.sglTeiL, RL = a.sglRingL, KS = a.KUSABI_SentanLen, KL = a.KUSABI_la;
  const int N = a.intStrandNum, S1 = a.intStdd1, S2 = a.intStdd2, FN = a.intFrameNo, TB = a.TeiLBindType,
            TM = a.TeityakuMethod, NT = a.bytNtype;
  const bool AT = base_.EstyAssembleType() == 1, DZ = base_.EstyIsDaiza();
  const std::string W = GetTeityakuGradeText();
  auto c = [&](int n) { return CommVal(n); };
  auto s = [&](int n) { return StddVal(n); };
  // Sets the grade text as a side effect and returns the quantity 1. It belongs on the branch
  // where the part is used; `DZ ? -1 : plate()` leaves the text empty for an unused part.
  auto plate = [&]() {
    k = GetPlateText();
    return 1.0f;
  };
  // Works like plate, but writes the note. The pairs on TM call it on the used side alone.
  auto noteW = [&]() {
    b = W;
    return 1.0f;
  };
  auto ped = [&](bool onPedestal) { return onPedestal ? 1.0f : -1.0f; };
  // Shared by types 8, 9 and 10. M is subtracted as it is, without the division by 1000 that type
  // 28 applies to its own length.
  const float RFM = EstyAncPartsSet(R) && EstyAncPartsSet(F) && EstyAncPartsSet(M) ? R + F - M : kNS;
  switch (t) {
    case 6:
      switch (p) {
        case 0: return T;
        case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 10: case 12: return 1;
        case 9: return Int(Div(F, c(2)));
        case 11: return Int(Div(A, c(3)));
        case 13: return Mul(2, Int(Div(A, c(3))));
        case 14: case 15: case 16: case 17: case 18: return s(p - 13);
        // Positions 14 to 18 map to the grade values 1 to 5.
        case 19: return F;
        case 20: return T;
        case 21: return AT ? T : -1;
      }
      break;
    case 7:
      switch (p) {
        case 0: return EstyAncPartsAdd(T, 0.2f);
        case 1: case 11: case 14: return static_cast<float>(N);
        case 6: case 7: case 8: case 9: case 13: return 1;
        case 2: return TM == 0 ? noteW() : -1;
        case 3: case 4: return TM != 0 ? noteW() : -1;
        case 5: return DZ ? -1 : plate();
        // Four grades do without this part; the others get the same count as position 16.
        case 10: return S1 == 1 || S1 == 2 || S1 == 4 || S1 == 5 ? -1 : Up(Div(F, c(2)));
        case 16: return Up(Div(F, c(2)));
        case 12: return Up(Div(A, c(3)));
        // Twice the rounded-up count plus one: A 5 with c(3) 2 gives 2.5, so 3, and 7.
        case 15: return EstyAncPartsAdd(Mul(2, Up(Div(A, c(3)))), 1);
        case 17: return s(1);
        case 18: return s(2);
        case 19: return EstyAncPartsAdd(T, 1);
        case 20: return AT ? L : -1;
        case 21: case 22: return ped(DZ);
      }
      break;
    case 8:
      switch (p) {
        case 0: return T;
        case 1: case 2: return 1;
        case 3: return DZ ? -1 : plate();
        case 4: return Up(EstyAncPartsSet(A) ? A / 1.5f : kNS);
        case 5: return RFM;
        case 6: case 7: return ped(DZ);
      }
      break;
    case 9:
      switch (p) {
        case 0: return T;
        case 1: return RFM;
        case 2: case 3: case 4: case 6: return 1;
        case 5: return DZ ? -1 : plate();
        case 7: return Up(EstyAncPartsSet(A) ? A / 1.5f : kNS);
        case 8: case 9: return ped(DZ);
      }
      break;
    case 10:
      switch (p) {
        case 0: return T;
        case 1: case 2: return RFM;
        case 3: case 4: case 5: case 6: case 7: case 8: return 1;
        case 9: return 2;
      }
      break;
    case 11:
      switch (p) {
        case 0: case 1: return T;
        // What is left of the total length after both M ends and the TL and RL pieces. All four
        // values must be set, as the sum is plain arithmetic.
        case 2: return EstyAncPartsSet(M) && EstyAncPartsSet(T) && EstyAncPartsSet(TL) && EstyAncPartsSet(RL) ? T - (2 * M + TL + RL) : kNS;
        case 3: case 4: case 5: case 9: case 11: return 1;
        case 6: return TB == 0 ? 1 : -1;
        case 7: return TB != 0 ? 1 : -1;
        case 8: return DZ ? -1 : plate();
        // Steps with the grade: 2 up to 5, 3 from 6 to 9, 4 from 10.
        case 10: return S1 <= 5 ? 2 : S1 > 9 ? 4 : 3;
        case 12: return s(1);
        case 13: return EstyAncPartsAdd(T, 1);
        case 14: case 15: return ped(DZ);
      }
      break;
    case 12:
      switch (p) {
        case 0: case 1: return T;
        case 2: case 3: case 4: case 8: return 1;
        case 5: return TB == 0 ? 1 : -1;
        case 6: return TB != 0 ? 1 : -1;
        case 7: return DZ ? -1 : plate();
        case 9: return S1 > 5 ? 3 : 2;
        case 10: return s(1);
        case 11: return EstyAncPartsAdd(T, 1);
        case 12: case 13: return ped(DZ);
      }
      break;
    case 13:
      switch (p) {
        case 0: return T;
        // Counts the points between the sections, not the sections: T 10 with c(2) 3 gives 4
        // sections and 3 points; T 9 gives 3 and 2.
        case 1: return Sub(Up(Div(T, c(2))), 1);
        case 2: case 3: return 1;
        case 4: return plate();
        case 5: return S1 == 4 ? 1 : -1;
        case 6: return Rnd(Div(A, c(3)));
        case 7: return F;
      }
      break;
    case 14:
    case 15:
      switch (p) {
        case 0: return T;
        case 1: return Div(T, c(2));
        case 2: case 3: case 4: return 1;
        // Types 14 and 15 differ in the order of these two parts alone, so this line and the next
        // must mirror each other.
        case 5: return t == 14 ? Div(A, c(3)) : F;
        case 6: return t == 14 ? F : Div(A, c(3));
      }
      break;
    case 16:
      switch (p) {
        case 0: case 12: return T;
        case 1: return Sub(Up(Div(T, c(2))), 1);
        case 2: case 3: case 6: case 7: case 8: case 13: case 19: return 1;
        case 5: return plate();
        case 4: return Rnd(Div(A, c(3)));
        case 9: return F;
        case 10: return s(5);
        case 11: return Mul(s(6), F);
        case 14: return s(4);
        case 15: return s(3);
        case 16: return s(1);
        case 17: return s(2);
        case 18: return Div(Mul(2, T), c(2));
      }
      break;
    case 17:
      switch (p) {
        case 0: return N == -1 || !EstyAncPartsSet(T) ? kNS : N * T;
        case 1: case 2: case 5: case 8: case 9: case 11: case 15: case 17: case 20: return 1;
        case 16: return plate();
        case 6: return 2;
        case 7: return T;
        case 3: return EstyAncPartsSet(F) && EstyAncPartsSet(R) ? F + R - 0.6f : kNS;
        case 4: {
          const float PT = a.sglPlateThick;
          return EstyAncPartsSet(F) && EstyAncPartsSet(R) && EstyAncPartsSet(PT) ? Int(Div(F + R - PT - 0.4f, c(7))) : kNS;
        }
        // Sections plus one for the end point, then cut off: A 4.3 with c(6) 1.5 gives 2.67 + 1 =
        // 3.67, so 3.
        case 10: case 12: return EstyAncPartsSet(A) ? Int(EstyAncPartsAdd(Div(A - 0.3f, c(6)), 1)) : kNS;
        case 13: case 14: {
          // Positions 13 and 14 share this volume formula and differ only in the two product
          // values x and y.
          const float g = EstyAncPartsSet(F) && EstyAncPartsSet(R) ? F + R - 0.6f : kNS;
          const float s2 = s(2), s3 = s(3), s1 = s(1);
          const float x = p == 13 ? c(4) : c(5), y = p == 13 ? c(2) : c(3);
          if (!EstyAncPartsSet(g) || !EstyAncPartsSet(s2) || !EstyAncPartsSet(s3) || !EstyAncPartsSet(s1) || !EstyAncPartsSet(x) || !EstyAncPartsSet(y)) return kNS;
          // d is the mean of two grade diameters, brought from millimetres to metres so that it
          // fits g.
          const float d = basMath::MmToM((s2 + s3) / 2, 2);
          // Circle area (0.7853982 is pi / 4) less the area s1, which 1e-4 turns from square
          // centimetres into square metres, times length and factors. With x and y 1, g 10, d 0.1
          // and s1 20 it is 10 * (0.007854 - 0.002) = 0.0585.
          return x * y * g * (0.7853982f * d * d - s1 * 1e-4f);
        }
        case 18: case 19: return ped(DZ);
      }
      break;
    case 18:
      switch (p) {
        case 0: return T;
        case 1: return EstyAncPartsSet(F) && EstyAncPartsSet(R) ? F + R - 0.56f : kNS;
        case 2: case 3: case 4: case 7: case 11: case 12: return 1;
        case 10: return plate();
        case 5: return s(1);
        case 6: return s(2);
        // Position 9 is the same part for the other length, so the note tells the two lines apart.
        // F 10 with c(2) 3 gives 3 + 1 = 4.
        case 8: b = "自由長部"; return EstyAncPartsAdd(Int(Div(F, c(2))), 1);
        case 9: b = "アンカー体長部"; return EstyAncPartsAdd(Int(Div(A, c(3))), 1);
      }
      break;
    case 19: {
      auto bodies = [&]() -> float {
        if (!EstyAncPartsSet(A)) return kNS;
        // Upper limits that belong to their step: A 5 gives 3, A 5.2 gives 4, and anything above
        // 9.5 gives 7.
        const float lims[] = {3.5f, 5, 6.5f, 8, 9.5f};
        for (int i = 0; i < 5; ++i)
          if (A <= lims[i]) return static_cast<float>(i + 2);
        return 7;
      };
      // Positions 12 to 19 follow the frame and pedestal scheme of positions 11 to 18 in type 4,
      // one place further on. A change to one scheme usually concerns the other.
      const bool f6or13 = FN == 6 || FN == 13;
      switch (p) {
        case 0: return T;
        case 1: case 6: case 11: return 1;
        case 2: return bodies();
        case 3: return Mul(2, bodies());
        case 4: case 7: return TM == 0 ? noteW() : -1;
        case 5: case 8: return TM != 0 ? noteW() : -1;
        case 9:
          // Leaves before the note is set, so a missing grade row gives neither quantity nor note
          // here.
          if (base_.AncInfoStddIndex == 0) return kNS;
          b = W;
          return TM != 0 ? s(2) : s(1);
        case 10: return s(3);
        case 12: return f6or13 || DZ ? -1 : 1;
        case 14: k = GetPlateText(); return f6or13 || DZ ? -1 : 1;
        case 13: return FN == 13 ? (DZ ? -1 : 1) : -1;
        case 15: return !f6or13 && DZ ? plate() : -1;
        case 16: return FN == 6 ? -1 : (FN == 13 || DZ ? 1 : -1);
        case 17: return FN == 6 ? 1 : -1;
        case 18: return FN == 6 ? -1 : 1;
        case 19: return DZ ? (FN == 6 ? -1 : 1) : -1;
        case 20: return AT ? T : -1;
      }
      break;
    }
    case 20:
      switch (p) {
        case 0: {
          if (!EstyAncPartsSet(T) || !EstyAncPartsSet(A)) return kNS;
          // Counts the strand groups in use; grade values 3 to 6 hold the strands of each group.
          int n = 0;
          for (int j = 3; j <= 6; ++j)
            if (s(j) > 0) ++n;
          // Without a strand group there is no length to share out.
          if (n == 0) return kNS;
          float sum = 0;
          for (int j = 1; j <= 4; ++j)
            if (EstyAncPartsSet(s(j + 2))) sum += (T - (j - 1) * A / n) * s(j + 2);
          return sum;
        }
        case 1: case 2: case 5: case 9: case 10: return 1;
        case 3: case 11: return TM == 0 ? noteW() : -1;
        case 4: case 12: return TM != 0 ? noteW() : -1;
        case 6: if (TM != 0 || DZ) return -1; b = W; return plate();
        case 7: if (TM == 0 || DZ) return -1; b = W; return plate();
        case 8: case 14: return ped(DZ);
        case 13: b = W; return TM != 0 ? s(2) : s(1);
      }
      break;
    case 21: {
      // Worked out once, so that positions 9 and 13 rest on the same rounded count.
      const float bodies = Rnd(Div(Sub(A, 0.4f), c(2)));
      switch (p) {
        case 0: return EstyAncPartsAdd(T, 0.2f);
        case 1: case 2: case 3: case 4: case 5: case 6: case 10: return 1;
        case 8: return 2;
        case 11: return T;
        case 12: return static_cast<float>(N);
        case 9: return bodies;
        case 13: return Mul(2, bodies);
        case 14: return EstyAncPartsSet(F) && EstyAncPartsSet(R) && EstyAncPartsSet(s(2)) ? Mul(Int(Div(F + R, c(3))), s(2)) : kNS;
        case 15: return s(1);
        case 16: return AT ? T : -1;
        case 7: return !DZ ? 1 : -1;
        case 17: case 18: case 19: return DZ ? 1 : -1;
      }
      break;
    }
    case 22: {
      const bool sizeOk = S1 >= 1 && S1 <= 7;
      // e and f name the one position among 1 to 4 that is used: e when NT is 1, f when it is 0.
      // Size 6 with NT 1 uses position 2, size 7 with NT 0 position 4.
      int e = 0, f = 0;
      if (S1 >= 1 && S1 <= 5) e = 1, f = 2;
      else if (S1 == 6) e = 2, f = 3;
      else if (S1 == 7) e = 2, f = 4;
      // Length taken off L before it is divided into sections; it depends on size and NT together.
      float o = 0;
      if (NT == 0 || NT == 1) {
        if (S1 >= 1 && S1 <= 5) o = NT == 1 ? 1.5f : 2.5f;
        else if (S1 == 6) o = NT == 1 ? 2.5f : 3.0f;
        else if (S1 == 7) o = NT == 1 ? 2.5f : 3.5f;
      }
      const float divisor = S1 == 1 ? c(2) : c(3);
      // Stays 0, not kNS, when an input is missing. With S1 3, NT 0, L 12.5 and c(3) 2 it is (12.5
      // - 2.5) / 2 = 5.
      float count = 0;
      if (divisor > 0 && EstyAncPartsSet(L) && EstyAncPartsSet(divisor) && (NT == 0 || NT == 1) && sizeOk)
        count = std::floor((L - o) / divisor);
      switch (p) {
        case 0: return T;
        case 5: return EstyAncPartsAdd(L, 1);
        case 10: case 12: case 13: case 17: return 1;
        case 1: case 2: case 3: case 4:
          if (!sizeOk) return kNS;
          return (NT == 1 && p == e) || (NT == 0 && p == f) ? static_cast<float>(N) : -1;
        case 6:
          if (S1 != 1) return -1;
          if (!EstyAncPartsSet(c(2)) || c(2) == 0) return kNS;
          return std::floor((L - o) / c(2));
        case 8: return S1 == 1 ? -1 : count;
        case 9: return S1 == 1 ? -1 : 2;
        case 7: case 11: case 14: case 15: return S1 == 1 ? 1 : -1;
        case 16: case 18: case 19: case 20: return S1 == 1 ? -1 : 1;
        case 21:
          switch (S1) {
            case 1: case 3: case 4: case 7: return -1;
            case 2: case 5: return 2;
            default: return 1;
          }
        case 22: return S1 == 1 ? -1 : static_cast<float>(N);
        case 23:
          if (base_.AncInfoCommIndex == 0) return kNS;
          // Builds on the count above: 5 gives 2 * 5 + 4 = 14, and size 1 would give 5 + 2 = 7.
          return S1 == 1 ? count + 2 : 2 * count + 4;
        case 24: return s(1);
      }
      break;
    }
    case 23:
      switch (p) {
        case 0: return T;
        case 1: case 5: case 8: case 9: case 11: case 12: case 13: case 14: case 15: return 1;
        case 2: return EstyAncPartsAdd(L, 1.5f);
        case 3: return S1 == 4 || S1 == 5 || S1 == 6 ? 1 : -1;
        case 4: return Whole(Div(L, c(2)));
        case 6: return Whole(Div(A, c(3)));
        case 7: return Whole(Div(F, c(4)));
        case 10: return s(2);
        case 18: return s(1);
        case 16: return static_cast<float>(N + 1);
        case 17: {
          if (base_.AncInfoCommIndex == 0) return kNS;
          const float x = c(2) > 0 && EstyAncPartsSet(L) && EstyAncPartsSet(c(2)) && EstyAncPartsSet(A) ? Whole(A / c(2)) : 0;
          const float y = EstyAncPartsSet(A) && EstyAncPartsSet(c(3)) && c(3) > 0 && EstyAncPartsSet(F) ? Whole(F / c(3)) : 0;
          // Each part of the sum is rounded by itself and counts 0 when it cannot be worked out. A
          // 6 over 2 and F 10 over 2.5 give 2 * (3 + 4) = 14.
          return 2 * (x + y);
        }
        case 19: return AT ? 1 : -1;
      }
      break;
    case 24: {
      const float bodies = Whole(EstyAncPartsAdd(Div(A, c(2)), 1));
      switch (p) {
        case 0: return T;
        case 1: return Sub(EstyAncPartsAdd(F, R), 0.17f);
        case 2: return EstyAncPartsAdd(EstyAncPartsAdd(R, L), 0.3f);
        case 3: case 4: case 5: case 6: case 9: return 1;
        case 7: return plate();
        case 8: return bodies;
        case 16: return Mul(2, bodies);
        case 10: case 14: return static_cast<float>(N);
        case 11: return S1 == 1 ? -1 : s(1);
        case 12: return s(2);
        case 13: return s(3);
        case 15: return s(4);
        case 17: return AT ? T : -1;
        case 18: return ped(DZ);
      }
      break;
    }
    case 25: {
      // Two more than the full sections: A 6 with c(2) 2 gives 5. Position 14 then takes 2 * (5 -
      // 1) = 8.
      const float bodies = EstyAncPartsAdd(Int(Div(A, c(2))), 2);
      switch (p) {
        case 0: return Mul(T, 1.01f);
        case 3: case 8: case 10: case 16: return 1;
        case 1: case 4: case 6: case 18:
          if (TM != 0) return -1;
          b = W;
          if (p == 4) k = GetPlateText();
          return 1;
        case 2: case 5: case 7: case 19:
          if (TM == 0) return -1;
          b = W;
          if (p == 5) k = GetPlateText();
          return 1;
        case 9: return Mul(L, 1.05f);
        // From 8 on the length counts double, 2.1 instead of 1.05. The next position drops out at
        // the same limit, so the two tests belong together.
        case 11: return S2 < 8 ? Mul(T, 1.05f) : Mul(T, 2.1f);
        case 12: return S2 > 7 ? -1 : 1;
        case 13: return bodies;
        case 14: return Mul(2, Sub(bodies, 1));
        case 15: return Mul(s(1), Up(Div(F, c(3))));
        case 17: return s(4);
        case 21: return s(5);
        case 20: {
          const float v = TM != 0 ? s(3) : s(2);
          if (EstyAncPartsSet(v)) b = W;
          return v;
        }
        case 22: b = W; return TM != 0 ? s(7) : s(6);
        case 23: case 24: case 25: case 26: {
          if (!AT || !EstyAncPartsSet(L)) return -1;
          // The band is chosen by L, but the quantity is T. Upper limits are included, so L 15
          // belongs to position 23 and 15.1 to 24.
          const bool in = p == 23 ? L >= 0 && L <= 15 : p == 24 ? L > 15 && L <= 25 : p == 25 ? L > 25 && L <= 35 : L > 35;
          return in ? T : -1;
        }
        case 27: case 28: return ped(DZ);
      }
      break;
    }
    case 30: {
      const float bodies = Rnd(Div(A, c(2)));
      switch (p) {
        case 0: return EstyAncPartsAdd(T, 0.05f);
        case 1: case 3: case 4: case 7: case 8: case 10: return 1;
        case 9: return plate();
        case 2: return TM != 0 ? noteW() : -1;
        case 5: return bodies;
        case 13: return Mul(2, bodies);
        case 6: return EstyAncPartsAdd(A, 1);
        case 11: return s(1);
        case 12: return EstyAncPartsAdd(T, 0.2f);
        case 14: return EstyAncPartsSet(F) && EstyAncPartsSet(R) && EstyAncPartsSet(s(2)) ? Mul(s(2), Int(Div(F + R, c(3)))) : kNS;
        case 15: return Mul(s(3), static_cast<float>(N));
        case 16: return AT ? T : -1;
        case 17: case 18: return ped(DZ);
      }
      break;
    }
    case 32: {
      // Position 0 less position 14, so positions 12 and 14 always add up to the full length KS +
      // T. With KS 0.1, T 15 and KL 1.2 it is 15.1 - 2.1 = 13.
      const float free = Sub(EstyAncPartsAdd(KS, T), EstyAncPartsAdd(KL, 0.9f));
      switch (p) {
        case 0: return EstyAncPartsAdd(KS, T);
        case 1: case 3: case 7: case 8: return 1;
        case 4: return plate();
        case 2: return KL;
        case 5: return S1 == 1 ? 1 : -1;
        case 6: return S1 == 1 ? -1 : 1;
        case 9: return TM != 0 ? -1 : noteW();
        case 10: return TM == 0 ? -1 : noteW();
        // The parts at 11 and 13 exist for the value 2 alone. An unset value fails the comparison
        // too and gives -1, not kNS.
        case 11: return c(2) == 2 ? 1.3f : -1;
        case 13: return c(2) == 2 ? Sub(free, 0.6f) : -1;
        case 12: return free;
        case 14: return EstyAncPartsAdd(KL, 0.9f);
        case 15: b = W; return TM != 0 ? s(2) : s(1);
        case 16: return ped(DZ);
      }
      break;
    }
    default: break;
  }
  return kNS;
}

// ---------------------------------------------------------------- data problems

// "PC鋼より線アンカー E5-4": the product's and the grade's names as the unit-price file
// gives them, or their codes where it has no row.
std::string clsEstyAnc::ProductGradeText() const {
  // Both indexes count from 1 and are checked against the loaded rows. An empty name is treated
  // like a missing row, which gives for example "製品コード12 規格(5-4)".
  const int kind = base_.AncIndex, stdd = base_.AncStddIndex;
  std::string product = kind >= 1 && kind <= P().intKindCount ? P().Kind[static_cast<size_t>(kind)].strKindName : "";
  if (product.empty()) product = "製品コード" + std::to_string(usrCurAnc.intNo);
  const std::string grade = stdd >= 1 && stdd <= P().intStddCount ? P().Stdd[static_cast<size_t>(stdd)].strStddText : "";
  return product + " " +
         (grade.empty() ? "規格(" + std::to_string(usrCurAnc.intStdd1) + "-" + std::to_string(usrCurAnc.intStdd2) + ")"
                        : grade);
}

std::string clsEstyAnc::DataProblems() const { return base_.DataProblems(); }

std::string clsEstyAnc::GapSubject(bool item) const {
  std::string s = ProductGradeText();
  // The item name is added on request, and only if bytCurItem has a name that is not empty, so the
  // text never ends in empty brackets.
  if (item && bytCurItem < strItemName.size() && !strItemName[bytCurItem].empty())
    s += "の「" + strItemName[bytCurItem] + "」";
  return s;
}

