// The contact grid of the note on registered backfill prices: the product
// and its supplier's contact data. The supplier's data are not built in;
// they come from section [Contact] of "Sorvant.ini" (keys Name, Address, Tel,
// Fax, Url, Mail), which is delivered empty. A row without text is not shown.
#pragma once

#include <array>
#include <string>

namespace uragome {

struct ContactRow {
  const char* heading;  // the row heading of the grid
  const char* key;      // the key under [Contact]; null for the product row
  std::string text;
};

inline constexpr int kRows = 7;
inline constexpr int kRowUrl = 6;  // 1-based, as the grid counts

// The rows in grid order, read afresh from the settings.
std::array<ContactRow, kRows> ContactRows();

}  // namespace uragome
