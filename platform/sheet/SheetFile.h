// The whole-sheet save format: layout, header texts, spans, cell settings
// and values, as the catalogue files and the table editors keep them.
//
// A UTF-8 text file, one record a line (LF; CRLF is read too):
//
//   KorvelSheet<TAB>1                       first line: name and version
//   sheet<TAB>cols=9<TAB>rows=54<TAB>...     sizes and sheet settings (before any cell)
//   default<TAB>t=2<TAB>dec=1 ...            style of every cell not otherwise set
//   coldef<TAB>3<TAB>t=5 ...                 style a column's new rows start with
//   colw<TAB>3<TAB>12.5   colhide<TAB>3      column width, hidden column
//   rowh<TAB>0<TAB>24     rowhide<TAB>7      row height, hidden row
//   span<TAB>col<TAB>row<TAB>cols<TAB>rows   joined cells, by the top-left cell
//   cell<TAB>col<TAB>row<TAB>key=value ...   one cell: its settings and value v=
//   sortkey<TAB>i<TAB>col<TAB>order
//   end<TAB>lines=N                          last line: the file is complete, after
//                                            N lines (files without lines= are read too)
//
// Columns and rows are the grid's own numbers (0 and -1000.. for headers).
// Cell keys: t type, ha/va alignment, lock, bc/fc colours, bold, fs font
// size, dec, sep,
// min, max, len, ml, ww, btn, cc, ct, list (items joined by TAB), ced, f
// formula, bd/bdc/bds border mask, colour and style, v value. A cell line lists the keys that differ from its
// column's style. In values a backslash escapes: \\ \t \n \r.
//
// The reader checks every field and stops at the first fault with the line
// number; sizes are bounded (see Sheet.h), so a damaged file can neither
// crash the reader nor make it allocate without limit.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/sheet/Sheet.h"

namespace sheet {

inline constexpr int kSheetFileVersion = 1;
inline constexpr size_t kMaxSheetFileBytes = 16u << 20;
inline constexpr size_t kMaxListItems = 1000;        // items of one drop-down list
inline constexpr size_t kMaxListItemsPerFile = 100000;
inline constexpr size_t kMaxSheetLineBytes = 1u << 20;

class SheetFormatError : public std::runtime_error {
 public:
  SheetFormatError(int line, const std::string& message);
  int Line() const noexcept { return line_; }

 private:
  int line_;
};

class SheetWriter {
 public:
  static std::string Write(const Sheet& s);
};

class SheetReader {
 public:
  // Throws SheetFormatError.
  static Sheet Read(std::string_view text);
};

// Whole-file helpers. Paths may be the system's backslash paths. The write
// goes to a temporary file beside the target, then replaces it, so a failed
// save keeps the old file; the read is bounded to kMaxSheetFileBytes. Both
// throw std::runtime_error (SheetFormatError for bad content) with a
// Japanese text.
void WriteSheetFile(const std::string& path, const Sheet& s);
Sheet ReadSheetFile(const std::string& path);

std::string EscapeField(std::string_view s);
// False on a stray backslash.
bool UnescapeField(std::string_view s, std::string* out);

}  // namespace sheet
