#include "cost/anchor/UnitPriceMemo.h"

namespace costmemo {

bool SameChoice(const typCOND_CHOICE& a, const typCOND_CHOICE& b) {
  bool same = true;
  VisitFields([&](const auto& x, const auto& y) { same = same && x == y; }, a, b);
  return same;
}

bool UnitPriceMemo::Validate(uint64_t generation, const typCOND_CHOICE& choice) {
  if (valid_ && generation == generation_ && SameChoice(choice, choice_)) return !prices_.empty();
  Clear();
  valid_ = true;
  generation_ = generation;
  choice_ = choice;
  return false;
}

void UnitPriceMemo::Clear() {
  valid_ = false;
  prices_.clear();
  steps_.clear();
  machines_.clear();
}

const PriceEntry* UnitPriceMemo::Find(const PriceKey& k) const {
  const auto it = prices_.find(k);
  return it == prices_.end() ? nullptr : &it->second;
}

void UnitPriceMemo::Store(const PriceKey& k, const PriceEntry& e) { prices_[k] = e; }

int32_t UnitPriceMemo::StepId(const StepKey& k) {
  return steps_.try_emplace(k, static_cast<int32_t>(steps_.size())).first->second;
}

int32_t UnitPriceMemo::MachineTablesId(const std::vector<int16_t>& kind, const std::vector<int16_t>& stdd,
                                       const std::vector<int16_t>& col, const std::vector<int16_t>& price) {
  for (size_t i = 0; i < machines_.size(); ++i) {
    const auto& m = machines_[i];
    if (m[0] == kind && m[1] == stdd && m[2] == col && m[3] == price) return static_cast<int32_t>(i);
  }
  machines_.push_back({kind, stdd, col, price});
  return static_cast<int32_t>(machines_.size() - 1);
}

}  // namespace costmemo
