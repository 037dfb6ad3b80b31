// The Qt-free logic of the SEEE anchor-body dialog: a working copy of the
// manchette, anchorage-body and bearing-part lengths of both anchor-body
// types for the entries of the working tendon list, edited one type at a
// time and put back into the list on OK.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "anchor/designdata/editors/TendonDataCore.h"

namespace tendonspec {

class SeeeCore {
 public:
  SeeeCore();  // copies both types of every entry
  int16_t Type() const { return type_; }
  void SetType(int16_t type) { type_ = type == 2 ? 2 : 1; }
  // Steel types 1 and 2 show the manchette length alone.
  static bool ManchetteOnly() { return S().intCurSteel == 0 || S().intCurSteel == 1; }
  // Whether entry row - 1 has a name.
  static bool Named(int32_t row);
  // The text of column 2 (a), 3 (b), 4 (c) or 5 (the sum) of a row for the
  // current type; empty for 0.
  std::string CellText(int32_t col, int32_t row) const;
  // A changed cell of column 2 to 4 (blank gives 0); the sum text for
  // column 5 ("0" when it is 0). Other columns store nothing ("" back).
  std::string Change(int32_t col, int32_t row, const std::string& text);
  // Both types of every named entry into the working tendon list.
  void Ok() const;
  const basDB_TENDON::typTENDONLEN& Lengths(int16_t type, int32_t row) const;

 private:
  std::array<std::array<basDB_TENDON::typTENDONLEN, kListRows>, 2> work_{};
  int16_t type_ = 1;
};

}  // namespace tendonspec
