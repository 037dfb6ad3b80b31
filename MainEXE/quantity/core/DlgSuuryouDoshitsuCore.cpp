/*
 * Keeps the drilling class chosen for each soil kind and the anchors' drilling lengths as text.
 * The constructor fills both, ShowTable can reload the classes from another table, and StoreInto
 * writes them back. Soil kinds 2 to 10 of the records stand at 0 to 8 here, and classes 1 to 5 at
 * 0 to 4.
 */
#include "MainEXE/quantity/core/DlgSuuryouDoshitsuCore.h"

#include <algorithm>

#include "platform/vb/vb.h"

namespace suuryou {

const std::array<const char*, 9> DlgSuuryouDoshitsuCore::kSoilNames = {
    "粘性土", "砂質土", "崩積土", "礫質土", "砂礫", "玉石", "軟岩", "中硬岩", "硬岩"};
const std::array<const char*, 5> DlgSuuryouDoshitsuCore::kClassNames = {
    "粘性土・砂質土", "レキ質土", "玉石混り土", "軟岩", "硬岩"};

namespace {
// The classes of a new project, should the caller's defaults be damaged too.
constexpr std::array<int16_t, 11> kFallback = {0, 0, 1, 1, 2, 2, 2, 3, 4, 5, 5};
}  // namespace

DlgSuuryouDoshitsuCore::DlgSuuryouDoshitsuCore(const std::array<int16_t, 11>& table,
                                               const std::vector<typCOND_ANC>& anc, int16_t count) {
  ShowTable(table, kFallback);
  // Element 0 is unused, so five records with a count of 9 give 4 rows. The inner max keeps the
  // upper bound at 0 for an empty vector.
  const int n = std::clamp<int>(count, 0, std::max<int>(static_cast<int>(anc.size()) - 1, 0));
  Lengths.resize(static_cast<size_t>(n));
  for (int a = 1; a <= n; ++a)
    for (int k = 2; k <= 10; ++k) {
      const float v = anc[static_cast<size_t>(a)].usrDigL.sglLength[static_cast<size_t>(k)];
      if (v != 0) Lengths[static_cast<size_t>(a - 1)][static_cast<size_t>(k - 2)] = vb::Format(v, "0.000");
    }
}

void DlgSuuryouDoshitsuCore::ShowTable(const std::array<int16_t, 11>& table, const std::array<int16_t, 11>& defaults) {
  for (int k = 2; k <= 10; ++k) {
    int16_t c = table[static_cast<size_t>(k)];
    if (c < 1 || c > 5) c = defaults[static_cast<size_t>(k)];
    // The last resort keeps Selected within 0 to 4: kind 8 then gets class 4, shown at position 3.
    if (c < 1 || c > 5) c = kFallback[static_cast<size_t>(k)];
    Selected[static_cast<size_t>(k - 2)] = c - 1;
  }
}

void DlgSuuryouDoshitsuCore::StoreInto(std::array<int16_t, 11>& table) const {
  for (int k = 2; k <= 10; ++k) table[static_cast<size_t>(k)] = static_cast<int16_t>(Selected[static_cast<size_t>(k - 2)] + 1);
}

}  // namespace suuryou
