// "土質の設定" without its widgets: which of the five drilling soil classes of
// the ministry's tabulation form each soil kind of the cross-section counts
// under, and the drilling lengths of the calculated anchors per soil kind.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cost/anchor/CostRecords.h"

namespace suuryou {

class DlgSuuryouDoshitsuCore {
 public:
  // Soil kinds 2..10 in row order, and the five classes in code order.
  static const std::array<const char*, 9> kSoilNames;
  static const std::array<const char*, 5> kClassNames;

  // table: the project's drilling-class table, entries 1..10; anc: anchor
  // records 1..count (element 0 unused). The count is cut to the records
  // there are.
  DlgSuuryouDoshitsuCore(const std::array<int16_t, 11>& table, const std::vector<typCOND_ANC>& anc, int16_t count);

  // The list position (0..4) shown for each soil row. An entry outside the
  // five classes shows the class of its soil kind in defaults.
  std::array<int, 9> Selected{};
  // The lower grid: one row per anchor, a text per soil kind (empty for 0).
  std::vector<std::array<std::string, 9>> Lengths;

  // Shows the classes of a table (the project's or the defaults).
  void ShowTable(const std::array<int16_t, 11>& table, const std::array<int16_t, 11>& defaults);
  // "数量計算へ": every row's class into the table; entry 1 stays.
  void StoreInto(std::array<int16_t, 11>& table) const;
};

}  // namespace suuryou
