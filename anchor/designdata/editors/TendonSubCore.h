// The Qt-free logic of the method-specific tendon data dialogs (SSL-CE and
// QSA lengths, SSL-M/P bearing area and length, RSI injection pipe, wedge
// tip fixing length): a working copy of the method's values of the working
// tendon list, edited cell by cell and put back into the list on OK. They
// write no catalogue: the tendon data dialog saves the list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "anchor/designdata/editors/TendonDataCore.h"

namespace tendonspec {

class SubDataCore {
 public:
  enum Kind : int16_t { kSslCe, kQsa, kSslM, kSslP, kRsi };
  explicit SubDataCore(Kind kind);  // copies the values of every entry
  Kind kind() const { return kind_; }
  // Whether entry row - 1 has a name; the number of named rows.
  static bool Named(int32_t row);
  static int32_t NamedRows();
  // The text of a data column (2 to 4) of a row.
  std::string CellText(int32_t col, int32_t row) const;
  // A changed cell (blank gives 0).
  void Change(int32_t col, int32_t row, const std::string& text);
  // The values of every named entry back into the working list.
  void Ok() const;
  const basDB_TENDON::typTENDONREC& Entry(int32_t row) const { return work_[static_cast<size_t>(row - 1) % kListRows]; }

 private:
  Kind kind_;
  std::array<basDB_TENDON::typTENDONREC, kListRows> work_{};
};

// The wedge anchor's tip fixing length: the text of a row, and OK with the
// texts of rows 1..n of the grid (empty gives 0).
std::string TipLengthText(int32_t row);
void TipLengthOk(const std::vector<std::string>& texts);

}  // namespace tendonspec
