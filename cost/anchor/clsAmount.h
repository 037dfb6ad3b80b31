// One line of a cost breakdown and the ordered collection of the lines of
// one calculation, with the searches and totals the outputs read back.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cost/TesselApi.h"

class TESSEL_API clsAmount {
 public:
  int16_t intNo = -1;
  int16_t intStepCode = -1;
  int16_t intGeneralCode = -1;
  int16_t intItemCode = -1;
  int16_t intClassCode = -1;
  int16_t intKouhiCode = -1;
  int16_t intItemNum = -1;
  int16_t intGeoCode = 0;
  uint8_t bytZappi = 0;
  int16_t intEstyId = -1;
  std::string strName;
  std::string strKikaku;
  std::string strTani;
  float sglSuryo = -9.0e10f;
  int32_t lngTanka = -9999999;
  int32_t lngKingaku = -9999999;
  std::string strBikou;
  float sglDay = -9.0e10f;
  float sglConstruct = -9.0e10f;
  float sglCalendar = -9.0e10f;
  float sglExchangeRate = -9.0e10f;

  std::shared_ptr<clsAmount> Copy() const { return std::make_shared<clsAmount>(*this); }
  // Amount from quantity and unit price, construction and calendar days
  // from the days per unit quantity.
  void KeisanKingaku();
  // 3 detail line, 2 cost-class line, 1 work-item or summary line.
  uint8_t ItemKind() const;
};

using AmountPtr = std::shared_ptr<clsAmount>;

class TESSEL_API clsAmountCol {
 public:
  // idx 0..Count inserts before that 1-based position; anything else appends.
  AmountPtr Add(AmountPtr line, int32_t idx = -1);
  // 1-based.
  AmountPtr Item(int32_t index) const;
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  void Remove(int32_t index);
  const std::vector<AmountPtr>& Lines() const { return items_; }
  AmountPtr LastItem() const { return items_.empty() ? nullptr : items_.back(); }

  // Sums over the group of the given line (the last line when amount is
  // empty; the argument then receives it).
  int32_t SubTotal(uint8_t zp, AmountPtr& amount) const;
  float SubConstructDayTotal(uint8_t zp, AmountPtr& amount) const;
  float SubConstructCalenderTotal(uint8_t zp, AmountPtr& amount) const;
  int32_t StepTotal() const;
  float StepConstructDayTotal() const;
  float StepConstructCalenderTotal() const;

  AmountPtr SearchItem(int s, int g, int i, int c) const;
  AmountPtr SearchItemDown(int s, int g, int i, int c) const;
  int16_t GeneCount(int dan) const;
  AmountPtr SearchItemGeneKind(int s, int k, int no) const;
  int16_t GeneKindCount(int dan, int k) const;
  AmountPtr SearchGeneGeoItem(int s, int k, int geo) const;
  AmountPtr SearchGeneMakeInsItem(int s, int k, int index) const;
  int16_t StepNum() const;

  void RedimStartIndex(int indexmax);
  void AddStartIndex(int curstep, int gene, int index);
  // Kept for the interface; the start table is two-dimensional, so this
  // only records index as the start of the step's first work item.
  void SetStartIndex(int curstep, int index);

 private:
  int32_t Start(int s, int g) const;
  int32_t NextStart(int s, int g) const;
  template <class Get>
  float SubDays(uint8_t zp, AmountPtr& amount, Get get) const;
  template <class Get>
  float StepDays(Get get) const;
  std::vector<AmountPtr> Group(const clsAmount& a) const;

  std::vector<AmountPtr> items_;
  std::vector<std::array<int32_t, 51>> start_;  // (1 To steps, 1 To 50)
};
