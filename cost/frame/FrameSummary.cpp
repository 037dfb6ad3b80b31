// The summary lines after the last step of a reaction-body estimate: one
// line per work item with the sums over the steps, or (cast-in-place frames
// and continuous plates) every step listed with the item's sum. Whether a
// step has backfill or a user line is that step's own: a line that a step
// lacks is neither listed nor counted.
#include <algorithm>

#include "cost/anchor/basMath.h"
#include "cost/anchor/basSorvant.h"
#include "cost/frame/clsEstyFrame.h"

using basMath::kNL;
using basMath::kNS;

namespace {

const char* const kTotalName = "      合　計";
const char* const kFrameSummarySubtotalName = "      小　計";

int32_t AddAmount(int32_t sum, int32_t v) {
  if (sum == kNL || v == kNL) return kNL;
  const int64_t s = static_cast<int64_t>(sum) + v;
  return s > basMath::kMaxAmount ? kNL : static_cast<int32_t>(s);
}

// Construction and calendar days of the lines of one item over the steps: -1
// for lines without days, not set as soon as one is not set.
struct DaySums {
  float construct = 0, calendar = 0;
  void Add(const clsAmount& a) {
    if (construct == kNS) return;
    if (a.sglConstruct == -1) {
      construct = calendar = -1;
    } else if (a.sglConstruct == kNS || a.sglCalendar == kNS) {
      construct = calendar = kNS;
    } else if (construct != -1) {
      construct += a.sglConstruct;
      calendar += a.sglCalendar;
    }
  }
};

}  // namespace

bool clsEstyFrame::StepHasBackfill(int step) const {
  return step >= 1 && step < static_cast<int>(usrFrame.size()) && usrFrame[static_cast<size_t>(step)].IsUragome != 0;
}

void clsEstyFrame::AddSummaryLines() {
  if (base_.WithItem() == 0) return;
  const clsAmountCol& col = *base_.GetAmtCol();
  const int L = std::min<int>(basSorvant::GetGeneNum(base_.EstyKind), static_cast<int>(strItemName.size()) - 1);
  int sub = 0;  // the sub-total item: a step without backfill closes with its total there
  for (int k = 1; k <= L; ++k)
    if (intItemType[static_cast<size_t>(k)] == 3) sub = k;
  bool anyBackfill = false;
  for (int s = 1; s <= intStepNum; ++s) anyBackfill = anyBackfill || StepHasBackfill(s);

  for (int k = 1; k <= L; ++k) {
    const int16_t type = intItemType[static_cast<size_t>(k)];
    float qty = 0;
    int32_t amount = 0;
    DaySums days;
    int32_t price = kNL;
    float day = kNS;
    std::string kikaku, note, name = strItemName[static_cast<size_t>(k)];
    int found = 0;
    for (int s = 1; s <= intStepNum; ++s) {
      AmountPtr a = col.SearchGeneGeoItem(s, k, -1);
      // The total of a step without backfill carries the sub-total's number.
      if (!a && type == 4 && sub) a = col.SearchGeneGeoItem(s, sub, -1);
      if (!a) continue;
      ++found;
      qty = qty == kNS || a->sglSuryo == kNS ? kNS : qty + a->sglSuryo;
      amount = AddAmount(amount, a->lngKingaku);
      price = a->lngTanka;
      kikaku = a->strKikaku;
      note = a->strBikou;
      day = a->sglDay;
      days.Add(*a);
      if (type == 7) name = a->strName;
    }
    if (found == 0) {
      qty = kNS;
      amount = kNL;
      day = kNS;
      days.construct = days.calendar = kNS;
    }
    const uint8_t n = static_cast<uint8_t>(k);
    const std::string& unit = strItemTani[static_cast<size_t>(k)];
    if (type == 1 || type == 2 || (type == 10 && anyBackfill)) {
      base_.AddAmtGene(0, 0, name, "", unit, 1, kNL, amount, note, day, days.construct, days.calendar, -1, n);
    } else if (type == 4 || (type == 3 && anyBackfill)) {
      base_.AddAmtGene(0, 0, name, "", unit, kNS, kNL, amount, "", kNS, days.construct, days.calendar, -1, n);
    } else if (type == 3 || type == 10 || (type == 6 && !anyBackfill)) {
      // No line for the backfill part of an estimate without backfill.
    } else if (type == 7 && found == 0) {
      // No step has a user line.
    } else {
      base_.AddAmtGene(0, 0, name, kikaku, unit, qty, price, amount, note, day, days.construct, days.calendar, -1, n);
    }
  }
}

void clsEstyFrame::AddSummaryLinesByStep() {
  if (base_.WithItem() == 0) return;
  const clsAmountCol& col = *base_.GetAmtCol();
  const int L = std::min<int>(basSorvant::GetGeneNum(base_.EstyKind), static_cast<int>(strItemName.size()) - 1);
  bool anyBackfill = false;
  for (int s = 1; s <= intStepNum; ++s) anyBackfill = anyBackfill || StepHasBackfill(s);
  int32_t G = 0, M = 0;
  float T = 0, V = 0;
  float lastQty = kNS, lastDay = kNS, lastConstruct = kNS, lastCalendar = kNS;
  for (int k = 1; k <= L; ++k) {
    const std::string& itemName = strItemName[static_cast<size_t>(k)];
    const std::string& unit = strItemTani[static_cast<size_t>(k)];
    const uint8_t n = static_cast<uint8_t>(k);
    const bool misc = itemName == "諸雑費";
    const bool closing = itemName == kTotalName || itemName == kFrameSummarySubtotalName;
    int found = 0;
    int32_t itemAmount = 0;
    float itemConstruct = 0, itemCalendar = 0;
    std::string note, name = itemName;
    lastQty = lastDay = lastConstruct = lastCalendar = kNS;
    for (int s = 1; s <= intStepNum; ++s) {
      const AmountPtr a = col.SearchGeneGeoItem(s, k, -1);
      if (!a) continue;
      ++found;
      if (!closing && !misc) name = a->strName;
      itemAmount = AddAmount(itemAmount, a->lngKingaku);
      note = a->strBikou;
      lastQty = a->sglSuryo;
      lastDay = a->sglDay;
      float construct = a->sglConstruct, calendar = a->sglCalendar;
      if (construct == -1 || construct == kNS || calendar == kNS) {
        itemConstruct = itemCalendar = kNS;
        if (construct != -1) construct = calendar = kNS;
        else calendar = -1;
      } else if (itemConstruct != kNS) {
        itemConstruct += construct;
        itemCalendar += calendar;
      }
      lastConstruct = construct;
      lastCalendar = calendar;
      if (misc) {
        if (a->lngKingaku != kNL) M = AddAmount(M, a->lngKingaku);
        continue;
      }
      if (closing) continue;
      G = AddAmount(G, a->lngKingaku);
      const std::string stepNote = std::to_string(s) + "段/" + std::to_string(intStepNum) + "段";
      base_.AddAmtGene(0, 0, name, a->strKikaku, unit, a->sglSuryo, a->lngTanka, a->lngKingaku, stepNote, a->sglDay,
                       construct, calendar, -1, n);
    }
    if (misc) {
      base_.AddAmtGene(0, 0, itemName, "", unit, 1, kNL, M, note, lastDay, lastConstruct, lastCalendar, -1, n);
      continue;
    }
    if (itemName == kFrameSummarySubtotalName) {
      if (anyBackfill)
        base_.AddAmtGene(0, 0, itemName, "", "", kNS, kNL, itemAmount, "", lastDay, itemConstruct, itemCalendar, -1,
                         n);
      continue;
    }
    if (itemName == kTotalName || found == 0) continue;
    base_.AddAmtGene(0, 0, "       (計)", "", "", kNS, kNL, itemAmount, "", kNS, itemConstruct, itemCalendar, -1, n);
    if (itemConstruct == kNS || T == kNS) {
      T = V = kNS;
    } else {
      T += itemConstruct;
      V += itemCalendar;
    }
  }
  const size_t last = static_cast<size_t>(L);
  if (L < 1) return;
  base_.AddAmtGene(0, 0, strItemName[last], "", strItemTani[last], lastQty, kNL, AddAmount(G, M), "", lastDay, T, V,
                   -1, static_cast<uint8_t>(L));
}
