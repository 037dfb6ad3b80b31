// Misc costs of the reaction-body work, the closing of a work item with its
// total, and the sums of a step and of the estimate.
#include "cost/anchor/CostLines.h"
#include "cost/anchor/basMath.h"
#include "cost/frame/clsEstyFrame.h"

using basMath::kNL;
using basMath::kNS;

// ---------------------------------------------------------------- misc lines and items

void clsEstyFrame::AddMiscLine(uint8_t a, const typBUGA_ZAPPI& S, uint8_t n, const std::string& m) {
  // With WithItem() at zero no line is written at all, so a caller must not expect the line
  // numbers to advance. Otherwise the base is the sub-total the calculator base holds at this
  // moment, so the lines it covers have to be written first.
  if (base_.WithItem() == 0) return;
  costline::AddMiscLineOnBase(base_, a, S, base_.GetSubTotal(1, nullptr), n, -1, kNS, m, 8);
}

void clsEstyFrame::AddMiscLineOnBase(uint8_t a, const typBUGA_ZAPPI& S, int32_t base, uint8_t n,
                                     const std::string& m) {
  if (base_.WithItem() == 0) return;
  costline::AddMiscLineOnBase(base_, a, S, base, n, -1, kNS, m, 8);
}

// Writes the misc line as number n and its closing line as n + 1, so a caller's n of 4 uses 4 and
// 5. The unit price is read back only after the closing line; without item lines the result is 0,
// not kNL.
int32_t clsEstyFrame::AddMiscClosed(uint8_t a, const typBUGA_ZAPPI& S, const int32_t* base, const std::string& u,
                                    float q, const std::string& k, uint8_t n, bool sub) {
  if (base_.WithItem() == 0) return 0;
  // The pointer, not the value, chooses the base: null takes the running sub-total, while a base
  // that is itself kNL is still passed on as given.
  if (base)
    AddMiscLineOnBase(a, S, *base, n, "諸雑費");
  else
    AddMiscLine(a, S, n, "諸雑費");
  if (sub)
    AddSubtotalLine(a, u, q, k, static_cast<uint8_t>(n + 1));
  else
    AddTotalLine(a, u, q, k, static_cast<uint8_t>(n + 1));
  return base_.KoujiTanka();
}

int32_t clsEstyFrame::AddMiscItem(uint8_t a, const typBUGA_ZAPPI& S, const std::string& u, float q,
                                  const std::string& k, uint8_t n) {
  return AddMiscClosed(a, S, nullptr, u, q, k, n, false);
}

int32_t clsEstyFrame::AddMiscItemSub(uint8_t a, const typBUGA_ZAPPI& S, const std::string& u, float q,
                                     const std::string& k, uint8_t n) {
  return AddMiscClosed(a, S, nullptr, u, q, k, n, true);
}

int32_t clsEstyFrame::AddMiscItemOnBase(uint8_t a, const typBUGA_ZAPPI& S, int32_t base, const std::string& u,
                                        float q, const std::string& k, uint8_t n) {
  return AddMiscClosed(a, S, &base, u, q, k, n, false);
}

int32_t clsEstyFrame::AddMiscItemOnBaseSub(uint8_t a, const typBUGA_ZAPPI& S, int32_t base, const std::string& u,
                                           float q, const std::string& k, uint8_t n) {
  return AddMiscClosed(a, S, &base, u, q, k, n, true);
}

// ---------------------------------------------------------------- misc amounts

double clsEstyFrame::CalcClassMiscAmount(const typBUGA_ZAPPI& S) const {
  // bytBase picks the amount the rate applies to: 0 gives not set, 8 and above give a base of 0,
  // and 1 to 7 let MiscBase choose among class totals 1 to 3 and the sum of the classes. A rate of
  // 5 on 1234 gives 61.7, which stays unrounded until MiscLong.
  const auto& s = lngSubKingaku;
  int32_t b;
  if (S.bytBase == 0)
    b = kNL;
  else if (S.bytBase >= 8)
    b = 0;
  else
    b = costline::MiscBase(S.bytBase, s[1], s[2], s[3], SumClassAmounts());
  if (!costline::RateSet(S.sglRate) || b == kNL) return kNL;
  return static_cast<double>(S.sglRate) * b / 100;
}

// The base is the work items of the misc line's base: every item but the
// patent fees, which the line leaves out as well (they are written outside it).
double clsEstyFrame::CalcItemMiscAmount(const typBUGA_ZAPPI& S) const {
  // Works on a copy: zeroing the type 2 items here must not take them out of lngLineKingaku, which
  // SumItemAmounts still adds up for the step.
  std::array<int32_t, 51> items = lngLineKingaku;
  for (size_t k = 1; k < intItemType.size() && k < items.size(); ++k)
    if (intItemType[k] == 2) items[k] = 0;
  const int32_t b = Sum50(items);
  if (!costline::RateSet(S.sglRate) || b == kNL) return kNL;
  return static_cast<double>(S.sglRate) * b / 100;
}

// Halves go to the even neighbour, so 62.5 becomes 62 and 63.5 becomes 64.
int32_t clsEstyFrame::MiscLong(double v) {
  if (v == kNL) return kNL;
  return basMath::ToLongEven(v);
}

// ---------------------------------------------------------------- step and estimate sums

float clsEstyFrame::SumItemDays() const { return SumDays50(sglLineDay); }

void clsEstyFrame::ClearStepTotals() {
  lngTotalKingaku = kNL;
  sglTotalDay = kNS;
  for (size_t i = 1; i < lngStepKingaku.size(); ++i) {
    lngStepKingaku[i] = kNL;
    sglStepDay[i] = kNS;
  }
}

// One step that is not set makes the whole sum not set, so a partial total is never shown as
// complete. The sum runs in 64 bits because two steps of 1,500,000,000 already exceed an int32_t;
// the limit is tested before the narrowing cast.
int32_t clsEstyFrame::SumStepAmounts() const {
  int64_t sum = 0;
  for (size_t i = 1; i < lngStepKingaku.size(); ++i) {
    if (lngStepKingaku[i] == kNL) return kNL;
    sum += lngStepKingaku[i];
  }
  return sum > basMath::kMaxAmount ? kNL : static_cast<int32_t>(sum);
}

float clsEstyFrame::SumStepDays() const {
  float sum = 0;
  for (size_t i = 1; i < sglStepDay.size(); ++i) {
    if (sglStepDay[i] == kNS) return kNS;
    sum += sglStepDay[i];
  }
  return sum;
}

// Esty starts the quantities at 0, so slots that no worked step filled add nothing here.
float clsEstyFrame::SumFrameQuantity() const {
  float sum = 0;
  for (size_t i = 1; i < sglStepSuryo.size(); ++i) {
    if (sglStepSuryo[i] == kNS) return kNS;
    sum += sglStepSuryo[i];
  }
  return sum;
}
