/*
 * Keeps worked breakdown prices in a hash map, with a vector of direct pointers in front for quick
 * lookup. Validate comes first and empties everything when the load generation or the choices
 * changed. StepId and MachineTablesId then turn long contexts into small ids for the price keys
 * that Find and Store take. Those ids start again after Clear, so one obtained earlier must not be
 * used afterwards.
 */
#include "cost/anchor/UnitPriceMemo.h"

namespace costmemo {

bool SameChoice(const typCOND_CHOICE& a, const typCOND_CHOICE& b) {
  bool same = true;
  VisitFields([&](const auto& x, const auto& y) { same = same && x == y; }, a, b);
  return same;
}

bool UnitPriceMemo::Validate(uint64_t generation, const typCOND_CHOICE& choice) {
  // A matching memo that holds no prices yet also returns false, but its ids are kept.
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
  // The slots point into prices_, so both must be emptied together.
  slots_.clear();
  steps_.clear();
  machines_.clear();
}

namespace {
// The slot of a key: its step (field 0), breakdown (2) and argument (3).
constexpr size_t kNoSlot = static_cast<size_t>(-1);
size_t SlotOf(const PriceKey& k) {
  const int32_t step = k.v[0], b = k.v[2], arg = k.v[3];
  // The limits keep the slots of different triples apart and bound the vector's size. Step 2,
  // breakdown 3, argument 5 give (2 * 8 + 3) * 32 + 5 = 613.
  if (step < 0 || step > 100000 || b < 0 || b >= 8 || arg < 0 || arg >= 32) return kNoSlot;
  return (static_cast<size_t>(step) * 8 + static_cast<size_t>(b)) * 32 + static_cast<size_t>(arg);
}
}  // namespace

const PriceEntry* UnitPriceMemo::Find(const PriceKey& k) const {
  const size_t s = SlotOf(k);
  // Keys that differ in other fields can share a slot, hence the full comparison and the map as
  // fallback.
  if (s < slots_.size() && slots_[s] && slots_[s]->first == k) return &slots_[s]->second;
  const auto it = prices_.find(k);
  return it == prices_.end() ? nullptr : &it->second;
}

void UnitPriceMemo::Store(const PriceKey& k, const PriceEntry& e) {
  const auto it = prices_.insert_or_assign(k, e).first;
  const size_t s = SlotOf(k);
  if (s == kNoSlot) return;
  if (s >= slots_.size()) slots_.resize(s + 1, nullptr);
  // The first key keeps the slot; storing it again overwrites the element in place, so the pointer
  // sees the new entry.
  if (!slots_[s]) slots_[s] = &*it;
}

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
