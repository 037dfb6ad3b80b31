// Unit prices of the breakdowns of an anchor-work estimate, kept while one
// calculation entry estimates many cases on the same cost data and choices
// (the cost pass of the automatic layout). A breakdown (the labour, machine,
// wear and grout lines behind the unit price of drilling one soil class,
// assembling, tensioning, grouting, relocating, scaffolding) depends only on
// the loaded price and labour-rate data, the choices and a few classes of
// the step; the lengths and counts of the step only multiply its result.
// Only an estimate that keeps no lines uses it: one with lines writes every
// breakdown line again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "cost/TesselApi.h"
#include "cost/output/CondChoice.h"

namespace costmemo {

// A key of whole numbers.
template <size_t N>
struct IntKey {
  std::array<int32_t, N> v{};
  bool operator==(const IntKey&) const = default;
};
struct IntKeyHash {
  template <size_t N>
  size_t operator()(const IntKey<N>& k) const noexcept {
    uint64_t h = 1469598103934665603ull;  // FNV-1a over the fields
    for (int32_t x : k.v) {
      h ^= static_cast<uint32_t>(x);
      h *= 1099511628211ull;
    }
    return static_cast<size_t>(h ^ (h >> 32));
  }
};

// What a breakdown reads of its step that stays the same through the step:
// the step's classes (estimate kind, anchor type, drill diameter, pipe,
// force and assembly classes, drilled-length class, unit system), the
// price-table rows found for its product, grade, drill diameter, labour and
// grout, and the RSI settings. The calculator fills every field.
using StepKey = IntKey<20>;
// One breakdown of a step: the step's id (from StepKey), the machine tables'
// id, which breakdown with its argument, the labour-rate block it prices,
// the work item, and the class flags of the labour and wear lines (their
// 21 bytes in the last six fields).
using PriceKey = IntKey<13>;
// What a breakdown leaves behind: its unit price and the class and detail
// amount slots, which the calculator restores on a hit.
struct PriceEntry {
  int32_t price = 0;
  std::array<int32_t, 51> cate{};
  std::array<int32_t, 51> detail{};
};

class TESSEL_API UnitPriceMemo {
 public:
  // Forgets everything when the cost data were loaded again since (another
  // load generation) or the choices differ from those the entries were
  // worked with; returns false when nothing was kept.
  bool Validate(uint64_t generation, const typCOND_CHOICE& choice);
  void Clear();

  const PriceEntry* Find(const PriceKey& k) const;
  void Store(const PriceKey& k, const PriceEntry& e);
  size_t Size() const { return prices_.size(); }

  // A small number standing for a step context: equal keys, equal id.
  int32_t StepId(const StepKey& k);

  // A small number standing for the content of the machine tables of a
  // step (kind, grade, column and price rows per entry): equal content,
  // equal id.
  int32_t MachineTablesId(const std::vector<int16_t>& kind, const std::vector<int16_t>& stdd,
                          const std::vector<int16_t>& col, const std::vector<int16_t>& price);

 private:
  bool valid_ = false;
  uint64_t generation_ = 0;
  typCOND_CHOICE choice_{};
  std::unordered_map<PriceKey, PriceEntry, IntKeyHash> prices_;
  // A direct slot per step, breakdown and small argument pointing into
  // prices_ (whose elements stay put), checked against the whole key.
  std::vector<const std::pair<const PriceKey, PriceEntry>*> slots_;
  std::unordered_map<StepKey, int32_t, IntKeyHash> steps_;
  std::vector<std::array<std::vector<int16_t>, 4>> machines_;
};

// True when every field of the two choices is equal.
bool SameChoice(const typCOND_CHOICE& a, const typCOND_CHOICE& b);

}  // namespace costmemo
