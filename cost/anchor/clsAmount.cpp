/*
 * Works out the amount and days of a breakdown line and keeps the lines of a calculation in an
 * ordered list, addressed by step, general, item and class code. A table of start positions, sized
 * by RedimStartIndex and then filled by AddStartIndex, narrows the searches to a stretch of that
 * list. The totals rest on these searches, adding up sibling lines or the last work-item line of a
 * step. An unset value (kNL, kNS) met on the way makes the total unset instead of counting as
 * zero.
 */
#include "cost/anchor/clsAmount.h"

#include <cmath>
#include <limits>

#include "cost/anchor/basMath.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;

namespace {
const char* const kSubTotalName = "      小　計";
}

uint8_t clsAmount::ItemKind() const {
  if (intClassCode > 0) return 3;
  if (intItemCode <= 0) return 1;
  return 2;
}

// A missing price leaves lngKingaku as it is, so an amount entered directly survives; a price
// without a quantity resets it to unset. Likewise an unset sglDay leaves both day fields
// untouched.
void clsAmount::KeisanKingaku() {
  if (sglSuryo != kNS && lngTanka != kNL)
    lngKingaku = basMath::CalcKingaku(sglSuryo, lngTanka);
  else if (sglSuryo == kNS && lngTanka != kNL)
    lngKingaku = kNL;
  // -1 marks a line that has no days: the day totals skip it, while an unset value would make them
  // unset.
  if (sglDay == -1) {
    sglConstruct = -1;
    sglCalendar = -1;
    return;
  }
  if (sglSuryo != kNS && sglDay != kNS) {
    const float step = ItemKind() == 1 ? 0.1f : 0.001f;
    sglConstruct = basMath::MultiplyRoundB(sglSuryo, sglDay, step);
    sglCalendar = sglExchangeRate == kNS ? kNS : basMath::MultiplyRoundA(sglConstruct, sglExchangeRate, step);
  } else if (sglSuryo == kNS && sglDay != kNS) {
    sglConstruct = kNS;
    sglCalendar = kNS;
  }
}

// With three lines, idx 2 makes the new line the second; 0, 4 and -1 append. The positions in
// start_ are not shifted by an insert.
AmountPtr clsAmountCol::Add(AmountPtr line, int32_t idx) {
  if (idx >= 0 && idx <= Count() && idx >= 1)
    items_.insert(items_.begin() + (idx - 1), line);
  else
    items_.push_back(line);
  return line;
}

AmountPtr clsAmountCol::Item(int32_t index) const {
  if (index < 1 || index > Count()) return nullptr;
  return items_[static_cast<size_t>(index - 1)];
}

void clsAmountCol::Remove(int32_t index) {
  if (index >= 1 && index <= Count()) items_.erase(items_.begin() + (index - 1));
}

// Drops the recorded starts. Row 0 is unused, so with a count of 0 or less AddStartIndex records
// nothing.
void clsAmountCol::RedimStartIndex(int indexmax) {
  start_.assign(static_cast<size_t>(std::max(indexmax, 0)) + 1, std::array<int32_t, 51>{});
}

void clsAmountCol::AddStartIndex(int curstep, int gene, int index) {
  if (curstep < 1 || curstep >= static_cast<int>(start_.size()) || gene < 1 || gene > 50) return;
  start_[curstep][gene] = index;
}

void clsAmountCol::SetStartIndex(int curstep, int index) { AddStartIndex(curstep, 1, index); }

int32_t clsAmountCol::Start(int s, int g) const {
  if (s < 1 || s >= static_cast<int>(start_.size()) || g < 1 || g > 50) return 0;
  return start_[s][g];
}

// Position of the first recorded start after (s, g), or Count when there is none. A g of 50 asks
// for the last recorded start of step s itself, as GeneCount needs. With step 1 starting at 1, 5
// and 9 and step 2 at 12, (1, 1) gives 5, (1, 3) gives 12 and (1, 50) gives 9.
int32_t clsAmountCol::NextStart(int s, int g) const {
  const int steps = static_cast<int>(start_.size()) - 1;
  if (s >= 1 && s <= steps) {
    if (g < 50) {
      for (int gg = g + 1; gg <= 50; ++gg)
        if (start_[s][gg] > 0) return start_[s][gg];
    } else {
      for (int gg = 50; gg >= 1; --gg)
        if (start_[s][gg] > 0) return start_[s][gg];
    }
  }
  for (int ss = std::max(s + 1, 1); ss <= steps; ++ss)
    for (int gg = 1; gg <= 50; ++gg)
      if (start_[ss][gg] > 0) return start_[ss][gg];
  return Count();
}

namespace {
bool Matches(const clsAmount& a, int s, int g, int i, int c) {
  return a.intStepCode == s && a.intGeneralCode == g && a.intItemCode == i && a.intClassCode == c;
}
}  // namespace

AmountPtr clsAmountCol::SearchItem(int s, int g, int i, int c) const {
  if (s > 0) {
    const int32_t to = NextStart(s, g) + 1;
    for (int32_t p = std::max(Start(s, g), 1); p <= to && p <= Count(); ++p)
      if (Matches(*items_[p - 1], s, g, i, c)) return items_[p - 1];
    return nullptr;
  }
  if (Count() > 0 && Matches(*items_.back(), s, g, i, c)) return items_.back();
  return nullptr;
}

AmountPtr clsAmountCol::SearchItemDown(int s, int g, int i, int c) const {
  int32_t from = 0, to = 0;
  if (s > 0) {
    from = NextStart(s, g) - 1;
    to = Start(s, g);
  } else {
    from = Count();
    // Without a step there is no start entry to go by, so the last 53 positions are searched: with
    // 100 lines, 100 down to 48.
    to = Count() - 52;
  }
  for (int32_t p = std::min(from, Count()); p >= std::max(to, 1); --p)
    if (Matches(*items_[p - 1], s, g, i, c)) return items_[p - 1];
  return nullptr;
}

// Reads the count off the numbering: the last line with item and class 0 carries the highest
// general code, provided the codes run upwards within the step.
int16_t clsAmountCol::GeneCount(int dan) const {
  int32_t from = 0, to = 0;
  if (dan > 0) {
    from = NextStart(dan, 50);
    to = Start(dan, 1);
  } else {
    from = Count();
    to = Count() - 52;
  }
  for (int32_t p = std::min(from, Count()); p >= std::max(to, 1); --p) {
    const clsAmount& a = *items_[p - 1];
    if (a.intStepCode == dan && a.intItemCode == 0 && a.intClassCode == 0) return a.intGeneralCode;
  }
  return 0;
}

// The siblings of a at its own level, from code 1 up to its own, so a should be the last of its
// group. Codes (1, 2, 3, 0) give (1, 2, 1, 0) to (1, 2, 3, 0). A code with no line leaves a null
// entry, which callers must skip.
std::vector<AmountPtr> clsAmountCol::Group(const clsAmount& a) const {
  std::vector<AmountPtr> out;
  if (a.intClassCode > 0) {
    for (int k = 1; k <= a.intClassCode; ++k)
      out.push_back(SearchItem(a.intStepCode, a.intGeneralCode, a.intItemCode, k));
  } else if (a.intItemCode > 0) {
    for (int k = 1; k <= a.intItemCode; ++k) out.push_back(SearchItem(a.intStepCode, a.intGeneralCode, k, 0));
  } else if (a.intGeneralCode > 0) {
    for (int k = 1; k <= a.intGeneralCode; ++k) out.push_back(SearchItem(a.intStepCode, k, 0, 0));
  }
  return out;
}

namespace {
// A sum of lines beyond a Long ends the calculation as an overflow; cast
// down it would show a wrapped, negative total.
int32_t LongSum(int64_t sum) {
  if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min())
    throw vb::VbError(6, "clsAmountCol", "オーバーフローしました。");
  return static_cast<int32_t>(sum);
}
}  // namespace

int32_t clsAmountCol::SubTotal(uint8_t zp, AmountPtr& amount) const {
  if (!amount) amount = LastItem();
  if (!amount) return 0;
  int64_t sum = 0;
  for (const AmountPtr& m : Group(*amount)) {
    if (!m) continue;
    // Tested before the skips and the zp filter, so even a line that would not be counted makes
    // the total unset.
    if (m->lngKingaku == kNL) return kNL;
    if (m->strName == kSubTotalName || m->lngKingaku < 0) continue;
    if (zp == 0 || (zp == 1 && m->bytZappi == 1)) sum += m->lngKingaku;
  }
  return LongSum(sum);
}

template <class Get>
float clsAmountCol::SubDays(uint8_t zp, AmountPtr& amount, Get get) const {
  if (!amount) amount = LastItem();
  if (!amount) return 0;
  float sum = 0;
  for (const AmountPtr& m : Group(*amount)) {
    if (!m) continue;
    const float d = get(*m);
    if (d == kNS) return kNS;
    if (m->strName == kSubTotalName || d <= -1) continue;
    if (zp == 0 || (zp == 1 && m->bytZappi == 1)) sum += d;
  }
  return sum;
}

float clsAmountCol::SubConstructDayTotal(uint8_t zp, AmountPtr& amount) const {
  return SubDays(zp, amount, [](const clsAmount& a) { return a.sglConstruct; });
}

float clsAmountCol::SubConstructCalenderTotal(uint8_t zp, AmountPtr& amount) const {
  return SubDays(zp, amount, [](const clsAmount& a) { return a.sglCalendar; });
}

// Takes the last work-item line of a step as its total. The number of steps comes from the last
// line of the list, so when that line has step code 0 the result is 0.
int32_t clsAmountCol::StepTotal() const {
  if (items_.empty()) return kNL;
  int64_t sum = 0;
  for (int s = 1; s <= items_.back()->intStepCode; ++s) {
    AmountPtr a = SearchItem(s, GeneCount(s), 0, 0);
    if (!a) continue;
    if (a->lngKingaku == kNL) return kNL;
    if (a->lngKingaku >= 0) sum += a->lngKingaku;
  }
  return LongSum(sum);
}

// The step days are kept in whole days: each step's days are added to a
// whole-day sum that is rounded again after every addition (halves to the
// even day), so 1.4 + 1.4 gives 1 and then 2.
template <class Get>
float clsAmountCol::StepDays(Get get) const {
  if (items_.empty()) return kNS;
  int32_t sum = 0;
  for (int s = 1; s <= items_.back()->intStepCode; ++s) {
    AmountPtr a = SearchItem(s, GeneCount(s), 0, 0);
    if (!a) continue;
    const float d = get(*a);
    if (d == kNS) return kNS;
    if (d > -1) sum = basMath::ToLongEven(static_cast<double>(sum) + static_cast<double>(d));
  }
  return static_cast<float>(sum);
}

float clsAmountCol::StepConstructDayTotal() const {
  return StepDays([](const clsAmount& a) { return a.sglConstruct; });
}

float clsAmountCol::StepConstructCalenderTotal() const {
  return StepDays([](const clsAmount& a) { return a.sglCalendar; });
}

AmountPtr clsAmountCol::SearchItemGeneKind(int s, int k, int no) const {
  int found = 0;
  const int n = GeneCount(s);
  for (int g = 1; g <= n; ++g) {
    // SearchItem compares just the last line for step 0, so earlier summary lines need the
    // downward search.
    AmountPtr a = s == 0 ? SearchItemDown(s, g, 0, 0) : SearchItem(s, g, 0, 0);
    if (!a) return nullptr;
    if (a->intKouhiCode == k && ++found == no) return a;
  }
  return nullptr;
}

// Probes ordinals 1, 6, 11 and so on until one is missing, then steps back by at most five. Eight
// matches hit at 1 and 6, miss at 11, and the way back finds 8.
int16_t clsAmountCol::GeneKindCount(int dan, int k) const {
  int no = 1;
  if (!SearchItemGeneKind(dan, k, 1)) return 0;
  while (no <= Count() && SearchItemGeneKind(dan, k, no)) no += 5;
  for (int t = no; t >= no - 5 && t >= 1; --t)
    if (SearchItemGeneKind(dan, k, t)) return static_cast<int16_t>(t);
  return 0;
}

AmountPtr clsAmountCol::SearchGeneGeoItem(int s, int k, int geo) const {
  const int n = GeneCount(s);
  for (int g = 1; g <= n; ++g) {
    AmountPtr a = SearchItem(s, g, 0, 0);
    if (!a) return nullptr;
    if (a->intKouhiCode == k && a->intGeoCode == geo) return a;
  }
  return nullptr;
}

AmountPtr clsAmountCol::SearchGeneMakeInsItem(int s, int k, int index) const {
  const int n = GeneCount(s);
  for (int g = 1; g <= n; ++g) {
    AmountPtr a = SearchItem(s, g, 0, 0);
    if (a && a->intKouhiCode == k && a->intGeoCode == index) return a;
  }
  return nullptr;
}

// The count is read from the summary line with general code 1, which must lie within the last 53
// lines to be found.
int16_t clsAmountCol::StepNum() const {
  AmountPtr a = SearchItemDown(0, 1, 0, 0);
  return a ? a->intItemNum : 0;
}
