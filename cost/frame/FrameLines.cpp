// The line writers the reaction-body kinds build their work items from:
// work-item, user and product lines, labour, machine and catalogue-part
// class lines, the poured material, total lines and days.
#include <cmath>

#include "cost/anchor/CostLines.h"
#include "cost/anchor/basMath.h"
#include "cost/anchor/basSorvant.h"
#include "cost/files/PriceFile.h"
#include "cost/frame/clsEstyFrame.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;

namespace {
constexpr float kFrameLinesQ = 0.001f;
const char* const kFrameLinesSubtotalName = "      小　計";

// Raises the subscript error of VB, number 9. It throws, so the code after a failed check is not
// reached.
void SubscriptError() { throw vb::VbError(9, "clsEstyFrame", "インデックスが有効範囲にありません。"); }

// Display name of a table-1 row, or of a table-2 row; empty for no row.
std::string KindName(const typPRICE_DATA& d, int row) {
  // Rows count from 1, and 0 stands for no row.
  return row >= 1 && row <= d.intKindCount ? d.Kind[static_cast<size_t>(row)].strLineName : "";
}
std::string GradeText(const typPRICE_DATA& d, int row) {
  return row >= 1 && row <= d.intStddCount ? d.Stdd[static_cast<size_t>(row)].strStddText : "";
}

}  // namespace

// Adds slots 1 to 50; slot 0 is not used. One amount that is not set makes the whole sum not set,
// so a partly priced breakdown never passes for a full one. The sum is kept in 64 bits, and one
// above kMaxAmount is returned as not set instead of being cut to 32 bits.
int32_t clsEstyFrame::Sum50(const std::array<int32_t, 51>& a) {
  int64_t sum = 0;
  for (size_t i = 1; i <= 50; ++i) {
    if (a[i] == kNL) return kNL;
    sum += a[i];
  }
  return sum > basMath::kMaxAmount ? kNL : static_cast<int32_t>(sum);
}

// Same rule for days: one day value that is not set leaves the sum not set.
float clsEstyFrame::SumDays50(const std::array<float, 51>& a) {
  float sum = 0;
  for (size_t i = 1; i <= 50; ++i) {
    if (a[i] == kNS) return kNS;
    sum += a[i];
  }
  return sum;
}

// Closes a level 3 breakdown and returns its price for one unit: lines of 50000 for 10 m3 give
// 5000. Without a unit the lines count as one day and their sum is returned undivided. A quantity
// of 0 is not divided by either.
int32_t clsEstyFrame::CloseClassLines(const std::string& u, float q) {
  // A unit quantity is an Integer of the labour-rate file, -1 when not set.
  if (!u.empty() && q != kNS && q != -1)
    AddTotalLine(3, u, q, "", 0);
  else
    AddTotalLine(3, "日", 1, "", 0);
  const int32_t sum = SumLineAmounts();
  if (q > 0 && !u.empty()) return sum == kNL ? kNL : basMath::CalcTanka(q, sum);
  return sum;
}

// n is the price column, counted from 1. A product without a price row and a row with an empty
// column are noted as different gaps, the second with its column number.
int32_t clsEstyFrame::ProductPrice(int n) {
  if (!base_.AncPriceIndex) {
    base_.NoteGap(clsEstyBase::Gap::Price, "単価", false);
    return kNL;
  }
  const int32_t price = costline::PriceAt(base_.Price(), base_.AncPriceIndex, n);
  if (price == kNL) base_.NoteGap(clsEstyBase::Gap::Price, "単価(" + std::to_string(n) + ")");
  return price;
}

// Names the product for a gap message, falling back to codes where the price file has no text,
// such as 製品コード27 規格(1-2). With item set, the name of the current work item is added if it has
// one.
std::string clsEstyFrame::GapSubject(bool item) const {
  const typPRICE_DATA& d = base_.Price();
  const int kind = base_.AncIndex;
  std::string s = kind >= 1 && kind <= d.intKindCount ? d.Kind[static_cast<size_t>(kind)].strKindName : "";
  if (s.empty()) s = "製品コード" + std::to_string(bytMtCode);
  const std::string grade = GradeText(d, base_.AncStddIndex);
  s += " " + (grade.empty() ? "規格(" + std::to_string(usrCurFrame.intStdd1) + "-" +
                                  std::to_string(usrCurFrame.intStdd2) + ")"
                            : grade);
  if (item && bytLineNo < strItemName.size() && !strItemName[bytLineNo].empty())
    s += "の「" + strItemName[bytLineNo] + "」";
  return s;
}

// ---------------------------------------------------------------- work-item lines

void clsEstyFrame::AddWorkItemLine(const std::string& kikaku, float suryo, int32_t tanka, int32_t kingaku,
                                   const std::string& bikou, float day, int16_t geo) {
  // A line number outside the lists gives an empty name or unit instead of a read past the end.
  const size_t k = bytLineNo;
  const std::string name = k < strItemName.size() ? strItemName[k] : "";
  const std::string unit = k < strItemTani.size() ? strItemTani[k] : "";
  base_.AddAmt(1, 1, name, kikaku, unit, suryo, tanka, kingaku, bikou, day, kNS, geo, bytLineNo);
}

// Writes the line and stores its amount and days in the slot of bytLineNo, which the caller must
// have set. Later totals read these slots, so the line and the slots must be filled together.
void clsEstyFrame::PutWorkItem(const std::string& kikaku, float Q, int32_t P, const std::string& note, float day) {
  AddWorkItemLine(kikaku, Q, P, kNL, note, day, -1);
  lngLineKingaku[bytLineNo] = Kingaku(Q, P);
  sglLineDay[bytLineNo] = CalcItemDays(Q, day);
}

void clsEstyFrame::AddUserItem(uint8_t k) {
  bytLineNo = k;
  const typCOND_FRAME& f = usrCurFrame;
  const float day = get_DayIn();
  const float construct = CalcConstructDays(f.sglSuryoIn, day);
  base_.AddAmt(1, 1, f.strNameIn, f.strKikakuIn, f.strTaniIn, f.sglSuryoIn, f.lngTankaIn, f.lngKingakuIn,
               f.strBikouIn, day, construct, -1, k);
  // The line is written even without a name, but then amount and days are not stored and slot k
  // stays as it was.
  if (f.strNameIn.empty()) return;
  lngLineKingaku[k] = Kingaku(f.sglSuryoIn, f.lngTankaIn);
  sglLineDay[k] = CalcItemDays(f.sglSuryoIn, day);
  lngKingakuIn = lngLineKingaku[k];
}

void clsEstyFrame::AddProductItem(uint8_t zappi, float suryo, uint8_t k) {
  bytLineNo = k;
  ClearClassAmounts();
  const typPRICE_DATA& d = base_.Price();
  const std::string name = KindName(d, base_.AncIndex);
  const std::string kikaku = GradeText(d, base_.AncStddIndex);
  const int32_t price = ProductPrice(1);
  std::string note = basSorvant::GetPlateShapeName(usrCurFrame.intNo, usrCurFrame.intStdd1);
  if (base_.EstyKind == 22) {
    const int len = static_cast<int>(vb::LenB(note));
    // A short note is filled with blanks to 17 bytes so that the added text starts in one column:
    // 10 bytes get 7 blanks.
    const int blanks = len < 16 ? 17 - len : len;
    note += std::string(static_cast<size_t>(blanks), ' ') + "(球座ｾｯﾄ価格)";
  }
  base_.AddAmt(1, zappi, name, kikaku, "基", suryo, price, kNL, note, -1, kNS, -1, k);
  lngLineKingaku[k] = Kingaku(suryo, price);
}

void clsEstyFrame::AddProductItem2() { AddProductItem(1, sglAncHonsu, 2); }
void clsEstyFrame::AddProductItem3() { AddProductItem(1, sglAncHonsu, 3); }

// ---------------------------------------------------------------- class lines

int32_t clsEstyFrame::AddLabourLines(const typBUGA_VALS& L, const std::string& u, float q) {
  // The slots must be cleared first, because the closing step adds up all 50 and would count lines
  // of the class before.
  ClearLineAmounts();
  // The flags run from 1 to 10 with index 0 unused, so a longer crew list cannot be matched to
  // them.
  if (L.intCnt > 10) SubscriptError();
  std::array<uint8_t, 11> use{};
  for (size_t i = 0; i < use.size(); ++i) use[i] = intRoumuFlag[i] == 1 ? 1 : 0;
  costline::AddCrewLines(base_, L, use, lngRoumuKingaku);
  return CloseClassLines(u, q);
}

int32_t clsEstyFrame::AddLabourLinesDiv(const typBUGA_VALS& L, float d, const std::string& u, float q) {
  ClearLineAmounts();
  if (L.intCnt > 10) SubscriptError();
  // A divisor of 0 counts as 1. The quantities are divided in a copy, as the labour-rate record
  // must stay unchanged: 3 workers with a divisor of 2 become 1.5. Quantities not set are left so,
  // since dividing the marker would turn it into a number. This variant reads its own flags,
  // intRoumuFlag2.
  const float div = d == 0 ? 1 : d;
  typBUGA_VALS per = L;
  for (float& v : per.sglVal)
    if (v != kNS) v = v / div;
  std::array<uint8_t, 11> use{};
  for (size_t i = 0; i < use.size(); ++i) use[i] = intRoumuFlag2[i] == 1 ? 1 : 0;
  costline::AddCrewLines(base_, per, use, lngRoumuKingaku);
  return CloseClassLines(u, q);
}

int32_t clsEstyFrame::AddMachineLines(uint8_t last, const std::vector<int16_t>& R, const std::vector<float>& Q,
                                      const std::string& u, float q) {
  ClearLineAmounts();
  // last is an inclusive index. Line i goes to slot i + 1, so 49 is the highest that still fits
  // into slot 50.
  if (last >= 50 || R.size() <= last || Q.size() <= last) SubscriptError();
  const typPRICE_DATA& d = base_.Price();
  for (size_t i = 0; i <= last; ++i) {
    const int m = R[i];
    if (m < 1 || m >= static_cast<int>(intMcKindIdx.size())) SubscriptError();
    const size_t mi = static_cast<size_t>(m);
    const std::string name = KindName(d, intMcKindIdx[mi]);
    const std::string kikaku = GradeText(d, intMcSpecIdx[mi]);
    const std::string unit = GetSonmoUnit(intMcPriceCol[mi]);
    const int32_t price = intMcPriceIdx[mi] ? costline::PriceAt(d, intMcPriceIdx[mi], intMcPriceCol[mi]) : kNL;
    // Text for the messages: the name with its grade if there is one, or the machine number when
    // the name is empty. A price and a quantity not set are noted as separate gaps, and the line
    // is still written.
    const std::string shown = name.empty() ? "機械" + std::to_string(m) : kikaku.empty() ? name : name + " " + kikaku;
    if (price == kNL) base_.NoteGap(clsEstyBase::Gap::Price, "「" + shown + "」の単価");
    if (Q[i] == kNS) base_.NoteGap(clsEstyBase::Gap::Rate, "「" + shown + "」の数量");
    base_.AddAmt(3, 0, name, kikaku, unit, Q[i], price, kNL, "", kNS, kNS, -1, 0);
    lngRoumuKingaku[i + 1] = Kingaku(Q[i], price, shown);
  }
  return CloseClassLines(u, q);
}

int32_t clsEstyFrame::AddPartLines(uint8_t last, const std::vector<uint8_t>& P, const std::string& u) {
  ClearLineAmounts();
  // The limit is one lower than for machines, because lines after the fifth are stored one slot
  // further on.
  if (last >= 49 || P.size() <= last) SubscriptError();
  const typPRICE_DATA& d = base_.Price();
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  for (size_t i = 0; i <= last; ++i) {
    // The fifth line is the base plate, which has no part number in the list. Later lines
    // therefore take the number one place back, while the quantity below still goes by P[i], as
    // the quantity positions do count the base plate.
    const uint8_t part = i <= 4 ? P[i] : P[i - 1];
    std::string unit;
    const int row = base_.PartsRow(bytMtCode, part);
    std::string name = row ? costline::PartName(d, row, bytMtCode, &unit) : "";
    const float qty = basMath::RoundOff(GetPartQty(static_cast<uint8_t>(P[i] - 1)), kFrameLinesQ);
    std::string kikaku;
    int32_t price;
    if (i == 4) {
      name = "ベースプレート";
      if (m.sglHorz != kNS) {
        kikaku = "BP" + vb::CStr(m.sglHorz * 100) + vb::CStr(m.sglBP_t * 1000);
        // The price column follows from the width in steps of 0.1 m: 0.5 gives 5 + 5 = 10.
        // Rounding to a whole number removes the float error of the division.
        price = ProductPrice(basMath::ToLongEven(static_cast<double>(m.sglHorz / 0.1f + 5)));
      } else {
        price = kNL;
      }
    } else {
      price = ProductPrice(part);
    }
    base_.AddAmt(3, 0, name, kikaku, unit, qty, price, kNL, "", kNS, kNS, -1, 0);
    lngRoumuKingaku[i <= 4 ? i + 1 : i + 2] = Kingaku(qty, price, name);
  }
  AddTotalLine(3, u, 1, "", 0);
  return SumLineAmounts();
}

void clsEstyFrame::AddPourMaterialLine(const typBUGA_ITEM& rec, float f) {
  const uint8_t n = GetPourPriceNo();
  const typPRICE_DATA& d = base_.Price();
  const int row = base_.PartsRow(30, n);
  const std::string material = row ? costline::PartName(d, row, 30, nullptr) : "";
  const uint8_t zappi = IsInMiscBase(rec.Zappi.bytBase, 3);
  const float basis = static_cast<float>(rec.Per.intQty);
  // A factor of 0 means no factor, not a quantity of 0: a basis of 10 stays 10, and with 1.2
  // becomes 12.
  const float qty = basMath::RoundOff(f == 0 ? basis : basMath::MultiplySgl(basis, f), kFrameLinesQ);
  const int32_t price = base_.PourPriceIndex ? costline::PriceAt(d, base_.PourPriceIndex, n) : kNL;
  if (price == kNL) base_.NoteGap(clsEstyBase::Gap::Price, "「" + (material.empty() ? "注入材" : material) + "」の単価");
  lngSubKingaku[3] = Kingaku(qty, price, "材料費");
  base_.AddAmt(2, zappi, "材料費", "", rec.Per.strUnit, qty, price, kNL, material, kNS, kNS, -1, 0);
}

// ---------------------------------------------------------------- totals and days

void clsEstyFrame::AddTotalLine(uint8_t a, const std::string& u, float q, const std::string& k, uint8_t n) {
  costline::AddTotalLine(base_, a, u, q, k, n, "");
}

void clsEstyFrame::AddSubtotalLine(uint8_t a, const std::string& u, float q, const std::string& k, uint8_t n) {
  if (base_.WithItem() == 0) return;
  // Level 0 takes the totals of the whole step, other levels those of the sub-items. Amount and
  // both kinds of days must come from the same source.
  const bool sub = a != 0;
  const int32_t amount = sub ? base_.GetSubTotal(0, nullptr) : base_.GetStepTotal();
  const float construct = sub ? base_.GetSubConstructTotal(0, nullptr) : base_.GetStepConstructTotal();
  const float calendar = sub ? base_.GetSubConstructCalenderTotal(0, nullptr) : base_.GetStepConstructCalenderTotal();
  base_.AddAmtGene(a, 0, kFrameLinesSubtotalName, k, u, q, kNL, amount, "", kNS, construct, calendar, -1, n);
}

int32_t clsEstyFrame::AddItemTotal(uint8_t a, const std::string& u, float q, const std::string& k) {
  if (base_.WithItem() == 0) return 0;
  AddTotalLine(a, u, q, k, 0);
  if (a != 0) return base_.KoujiTanka();
  // At level 0 the result is the amount of the total line just written, so nothing may be added
  // between the two calls.
  const AmountPtr last = base_.GetAmtCol()->LastItem();
  return last ? last->lngKingaku : kNL;
}

int32_t clsEstyFrame::AddItemTotalKouhi(uint8_t a, const std::string& u, float q, const std::string& k, uint8_t n) {
  if (base_.WithItem() == 0) return 0;
  AddTotalLine(a, u, q, k, n);
  return base_.KoujiTanka();
}

float clsEstyFrame::CalcItemDays(float q, float d) const {
  if (q == kNS || d == kNS) return kNS;
  // Rounded to 0.1 day before the exchange rate is applied and again after it: 3 times 0.12 is
  // 0.36, so 0.4, and a rate of 1.5 gives 0.6, where rounding once would give 0.5.
  const float c = basMath::RoundOff(q * d, 0.1f);
  const float rate = base_.ExchangeRate();
  if (rate == kNS) return kNS;
  return basMath::RoundOff(c * rate, 0.1f);
}

float clsEstyFrame::CalcConstructDays(float q, float d) {
  if (q == kNS || d == kNS) return kNS;
  // Working days without the exchange rate, kept to 0.001.
  return basMath::RoundOff(q * d, kFrameLinesQ);
}

std::string clsEstyFrame::GetSonmoUnit(int16_t c) {
  if (c == 1) return "供用日";
  // After column 1 the price columns come in groups of four, by the day and by the hour in turn,
  // up to 17. Other columns have no unit.
  if ((c >= 2 && c <= 5) || (c >= 10 && c <= 13)) return "日";
  if ((c >= 6 && c <= 9) || (c >= 14 && c <= 17)) return "h";
  return "";
}

// cls is the class slot: 1 labour, 2 machines, 3 material. Callers pass the result to AddAmt as
// the misc flag of the class line.
uint8_t clsEstyFrame::IsInMiscBase(uint8_t type, uint8_t cls) { return costline::Covers(type, cls); }

uint8_t clsEstyFrame::GetPourPriceNo() const {
  const int row = base_.AncInfoCommIndex;
  const typPRICE_DATA& d = base_.Price();
  // Without an info row the first material is taken. The stored value is cut to 8 bits, so it must
  // lie within 0 to 255.
  if (row < 1 || row > d.intZaiInfoCount) return 1;
  return static_cast<uint8_t>(vb::CLng(d.ZaiInfo[static_cast<size_t>(row)].sglValue[1]));
}

float clsEstyFrame::GetPartQty(uint8_t p) const {
  // p counts from 0, one below the number in the part list. Kind 18 works out positions 0 and 1
  // from the body size and has one piece each for 2 to 9; beyond that the quantity is not set.
  switch (base_.EstyKind) {
    case 12: case 13: return p <= 2 ? 1 : kNS;
    case 14: return p <= 1 ? 1 : kNS;
    case 17: return p == 0 ? 1 : kNS;
    case 18: return p <= 1 ? GetPartQtyZivov(p) : p <= 9 ? 1 : kNS;
    case 27: return 1;
    default: return kNS;
  }
}
