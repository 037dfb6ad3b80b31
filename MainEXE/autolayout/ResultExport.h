// The results list to a workbook: the cost list by layout laid out by
// CostList and written as the only worksheet of a new .xlsx file in the
// font the list is printed in. Plain C++.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "MainEXE/autolayout/CostList.h"

namespace autolayout {

inline constexpr const char* kListFont = "ＭＳ 明朝";
inline constexpr double kListFontSize = 9;

// Writes the sheet to path (temporary file beside it, then renamed); raises
// vb::VbError when the file cannot be written. False, writing nothing, when
// cancelled (asked after every row) says so.
bool WriteListBook(const std::string& path, const ListSheet& sheet, const std::function<bool()>& cancelled = {});

// The list rows as shown to path. False, writing nothing, when cancelled
// says so between rows (while the list is laid out and while it is written).
bool ExportIchiranBook(const std::string& path, const std::vector<KekkaRow>& rows, const IchiranOptions& o,
                       const std::function<bool()>& cancelled = {});

}  // namespace autolayout
