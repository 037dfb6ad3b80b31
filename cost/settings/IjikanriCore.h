// The Qt-free rules of the maintenance settings dialog "維持管理コストの設定":
// the cells of its grid (two columns, lift-off test and re-tensioning; six
// rows), which cells are locked, reading the cells back, the defaults and
// the checks of OK. The cost-conditions window uses the same checks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "cost/output/CondChoice.h"

namespace DlgIjikanriCore {

enum Row : int {
  kRowMode = 1,    // 設定方法: 0 割合, 1 本数
  kRowRitu = 2,    // 実施率 (%)
  kRowHonsu = 3,   // 施工延長当りの実施本数 (本)
  kRowEntyou = 4,  // 施工延長 (m), column 1 only
  kRowCount = 5,   // 実施回数 (回)
  kRowHead = 6,    // くさびナットの歩掛: 0 クサビ, 1 ナット
};
inline constexpr int kColLiftoff = 1;
inline constexpr int kColFix = 2;

// The ranges the cells accept.
inline constexpr double kRituMax = 100.0;
inline constexpr int kHonsuMax = 9999;
inline constexpr int kEntyouMax = 99999;
inline constexpr int kCountMax = 99;

// The text of a number cell (rows 2 to 5): the field's value, or empty for
// its not-entered value. Row 4 of column 2 has no field.
std::string CellText(const typCOND_CHOICE& c, int row, int col);

// Rows 2 and 3 follow the column's mode (割合 needs the rate, 本数 the
// number); the construction length is only needed in the 本数 mode.
bool IsLocked(const typCOND_CHOICE& c, int row, int col);

// Rows 2 to 5 read back from their texts: an empty text is the field's
// not-entered value. A text that is not a number of the cell's range keeps
// the field and gives the message of the first such cell; the others are read.
std::string ReadCells(typCOND_CHOICE& c, const std::function<std::string(int row, int col)>& text);

// Fields 8 to 24 (the maintenance settings) copied from `from`.
void CopyMaintenance(typCOND_CHOICE& to, const typCOND_CHOICE& from);
// The maintenance settings set to the defaults of a new project.
void SetDefaults(typCOND_CHOICE& c);

// The first failing check of the maintenance settings, or empty.
std::string ValidateInput(const typCOND_CHOICE& c);

}  // namespace DlgIjikanriCore
