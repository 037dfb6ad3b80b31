// The printed pages of the quantity sheets: five-column blocks of 31 lines
// (summary, calculation sheets, aggregate table) and list blocks by 14 anchor
// types, 30 lines in the Excel book and 31 on a printed page. The printout
// and the Excel book both lay out these blocks; the Excel book is written here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainEXE/quantity/sheets/SuuryouSheets.h"

namespace suuryousheet {

inline constexpr int kLinesPerBlock = 31;
inline constexpr int kListLinesPerBlock = 30;
inline constexpr int kTypesPerListPage = 14;

struct SheetBlock {
  std::string title;
  std::string rightText;
  std::vector<std::shared_ptr<clsSuuryouItem>> lines;  // at most 31
};

// The blocks of one group: ceil(lines / 31), none for an empty group.
std::vector<SheetBlock> GroupBlocks(const clsSuuryouCollect& g, const std::string& title,
                                    const std::string& rightText);

struct BookSheet {
  std::string name;
  bool visible = true;
  std::vector<SheetBlock> blocks;
};
// "総括表", "計算書" (every calculation sheet, each starting a block) and
// "集計表(参考)", visible by their print flags.
std::vector<BookSheet> SuuryouBook(const QuantitySheets& s);

// One page of the list: types first..first+count-1 (1-based), lines
// firstLine.. of group 1, the total and notes columns on the last group.
struct ListBlock {
  int firstType = 1;
  int typeCount = 0;
  bool lastGroup = false;
  int firstLine = 1;
  int lineCount = 0;
};
std::vector<ListBlock> ListBlocks(const QuantitySheets& s, int linesPerBlock = kListLinesPerBlock);
// The printed list takes one line more a page than the Excel list's blocks.
inline constexpr int kPrintListLinesPerPage = 31;

// A note as printed on the calculation sheets, the aggregate and the list:
// all before its last "K=" becomes "ロス率    ", so the loss rate lines up.
std::string LossRateText(const std::string& note);
// Printed texts longer than these (CP932 bytes) take their column's small
// print: the item, grade and note columns.
inline constexpr size_t kWideKoumoku = 20, kWideKikaku = 62, kWideBikou = 10;
// Caption of an anchor-type column: "No.i", the length, the count.
std::string ListHeader(const clsSuuryouCollect& g, int i, int16_t headerType);
std::string ListTitleRight(int16_t headerType);

// The quantity text as a cell: a number with as many decimals as the text
// has, or the text itself ("－", empty).
struct QuantityCell {
  bool numeric = false;
  double value = 0;
  int decimals = 0;
  std::string text;
};
QuantityCell ParseQuantity(const std::string& text);

// Writes the book (visible sheets only; at least one must be) or the list
// as .xlsx, atomically. Failures raise vb::VbError naming the file.
void WriteSuuryouBook(const std::string& path, const QuantitySheets& s);
void WriteIchiranBook(const std::string& path, const QuantitySheets& s, int16_t headerType);

}  // namespace suuryousheet
