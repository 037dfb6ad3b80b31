/*
 * Moves labour-rate values between a block's Singles and the text of cells, boxes and choices, and
 * lays out the grids that hold them. Showing turns a Single into text, and reading back writes
 * through a pointer to the same Single. A null pointer stands for a cell without a value. Blank
 * text and kNotEntered are the two forms of an empty entry, so the conversions map one to the
 * other. The layout helpers fix the row and column numbers that the field lookups rely on.
 */
#include "cost/settings/buga/BugaAncCells.h"

#include "cost/settings/BugaEdit.h"
#include "platform/vb/vb.h"
#include "platform/sheet/Sheet.h"

namespace bugaanc {

const char* const kDiameters[6] = {"φ90", "φ115", "φ135", "φ146", "φ165", "φ999"};

// shownText has to come from the value before it is overwritten. Blank text over a non-empty
// shownText means the user emptied the box, so the value becomes not entered.
void ReadBox(float& v, std::string_view text, const std::string& shownText) {
  if (vb::Trim(text).empty() && shownText.empty()) return;
  ReadSgl(v, text);
}

// intCnt is the highest valid index, not a number of elements: with intCnt 4, indexes 0 to 4 pass.
// The vector size is tested too, because the count alone does not prove the element exists.
float* Elem(typBUGA_VALS& list, int i) {
  if (i < 0 || i > list.intCnt || static_cast<size_t>(i) >= list.sglVal.size()) return nullptr;
  return &list.sglVal[static_cast<size_t>(i)];
}

float* Elem(std::vector<float>& values, int i) { return Item(values, i); }

// The returned pointer goes into the vector, so use it before the list grows again.
float* ElemToStore(typBUGA_VALS& list, int i, std::string_view text) {
  if (float* v = Elem(list, i)) return v;
  // The upper limit also keeps i within the int16_t count set below.
  if (i < 0 || i > 4095 || vb::Trim(text).empty()) return nullptr;
  if (list.intCnt < 0) list.intCnt = 0;
  // Elements beyond the count are cut off first, so that leftovers don't reappear as values. With
  // intCnt 2, six stored elements and i = 4, the list shrinks to 3, then grows to 5 with elements
  // 3 and 4 not entered.
  list.sglVal.resize(static_cast<size_t>(list.intCnt) + 1, kNotEntered);
  list.sglVal.resize(static_cast<size_t>(i) + 1, kNotEntered);
  list.intCnt = static_cast<int16_t>(i);
  return &list.sglVal[static_cast<size_t>(i)];
}

std::string AlignedText(float v, const char* format, int16_t intWidth, int16_t decWidth, bool roundTrip) {
  if (v == kNotEntered) return {};
  const std::string aligned = basF_BUGA::AlignNumText(vb::CStr(v), format, intWidth, decWidth);
  if (!roundTrip || vb::Trim(aligned).empty()) return aligned;
  // Starting from not entered makes an aligned text that is no number come out empty.
  float back = kNotEntered;
  ReadSgl(back, aligned);
  return SglText(back);
}

void ReadBase(uint8_t& base, int index) {
  if (index >= 0 && index < kCostBaseCount) {
    base = static_cast<uint8_t>(index + 1);
    return;
  }
  // A base above 7 also shows as no choice, so index -1 doesn't prove that the user cleared it: 9
  // stays 9, while 3 becomes 0.
  if (base <= kCostBaseCount) base = 0;
}

// firstCol gives each grid's first column to empty, which spares label columns to its left;
// clearing starts at row 1, below the headers.
void ClearGrids(Controls& c, int grids, int32_t (*firstCol)(int grid), int choices, int boxes) {
  for (int g = 0; g < grids; ++g) basF_BUGA::ClearSpreadText(c.Grid(g), firstCol(g), 1);
  for (int ch = 0; ch < choices; ++ch) c.SetChoiceIndex(ch, -1);
  for (int box = 0; box < boxes; ++box) c.SetBoxText(box, std::string());
}

// Gives the text to compare an untouched cell with. A stored 0.1234 in a three-decimal cell shows
// 0.123; comparing with the unrounded text would make it look edited and lose the last digit.
std::string ShownText(const sheet::Sheet& s, int32_t col, int32_t row, float v) {
  const std::string text = SglText(v);
  const sheet::Cell* cell = s.CellAt(col, row);
  if (!cell || text.empty()) return text;
  const int16_t type = cell->style.type;
  if (type != sheet::CellTypeFloat && type != sheet::CellTypeInteger && type != sheet::CellTypeCurrency &&
      type != sheet::CellTypeNumber)
    return text;
  // As showing stores it and the grid then gives it back.
  std::string stored;
  double d = 0;
  if (!s.NormaliseEntry(col, row, text, &stored) || !sheet::ParseNumber(stored, &d)) return text;
  return sheet::FormatNumber(d, type, cell->style.decimals, cell->style.separator, false);
}

void SetSize(sheet::Sheet& s, int32_t cols, int32_t rows, int32_t headerRows, int32_t headerCols) {
  s.SetColHeaderRows(headerRows);
  s.SetRowHeaderCols(headerCols);
  s.SetMaxCols(cols);
  s.SetMaxRows(rows);
  s.SetScrollBars(sheet::ScrollBarsNone);  // every grid shows all its cells
}

// Block mode applies the type and limits to the whole range at once. The caller's mode is
// restored, but the current column and row stay on this block.
void SetNumberCells(sheet::Sheet& s, const Cells& c, int16_t decimals, double min, double max) {
  const bool block = s.BlockMode();
  s.SetBlockMode(true);
  s.SetCol(c.col1), s.SetRow(c.row1), s.SetCol2(c.col2), s.SetRow2(c.row2);
  s.SetCellType(sheet::CellTypeFloat);
  s.SetTypeFloatDecimalPlaces(decimals);
  s.SetTypeFloatMin(min);
  s.SetTypeFloatMax(max);
  s.SetBlockMode(block);
}

void SetRowTexts(sheet::Sheet& s, int32_t row, int32_t col, std::initializer_list<const char*> texts) {
  for (const char* t : texts) s.SetText(col++, row, t);
}

void SetColTexts(sheet::Sheet& s, int32_t col, int32_t row, std::initializer_list<const char*> texts) {
  for (const char* t : texts) s.SetText(col, row++, t);
}

void SetSpanText(sheet::Sheet& s, int32_t col, int32_t row, int32_t cols, int32_t rows, const char* text) {
  s.SetText(col, row, text);
  if (cols > 1 || rows > 1) s.AddCellSpan(col, row, cols, rows);
}

void SetLabelCells(sheet::Sheet& s, const Cells& c) {
  const bool block = s.BlockMode();
  s.SetBlockMode(true);
  s.SetCol(c.col1), s.SetRow(c.row1), s.SetCol2(c.col2), s.SetRow2(c.row2);
  s.SetCellType(sheet::CellTypeStaticText);
  s.SetLock(true);
  s.SetBackColor(0xF0F0F0);
  s.SetBlockMode(block);
}

void HideRows(sheet::Sheet& s, std::initializer_list<int32_t> rows) {
  for (int32_t r : rows) s.SetRowHiddenAt(r, true);
}

void HideCols(sheet::Sheet& s, std::initializer_list<int32_t> cols) {
  for (int32_t c : cols) s.SetColHiddenAt(c, true);
}

// Names and units are paired by index, so an entry added to one array needs its partner in the
// other.
const char* const kLossTools0[5] = {"シャンクロッド", "打込アダプタ", "ドリルパイプ(1.5m標準)", "リングビット",
                                    "ウォータースイベル"};
const char* const kLossUnits0[5] = {"個", "個", "本", "個", "個"};
const char* const kLossTools1[8] = {"シャンクロッド",           "クリーニングアダプタ", "エキステンションロッド",
                                    "ドリルパイプ(1.5m標準)", "インナーロッド(1.5m標準)", "リングビット",
                                    "インナービット",         "ウォータースイベル"};
const char* const kLossUnits1[8] = {"個", "個", "個", "本", "本", "個", "個", "個"};

// names and units must each hold at least rows entries, as no length is checked. Column 1 holds
// the units, so soilCols 5 gives 6 columns, with kSoils[0] to kSoils[4] in columns 2 to 6.
void LayOutLossGrid(sheet::Sheet& s, int32_t soilCols, int32_t rows, const char* const names[],
                    const char* const units[]) {
  const int32_t cols = soilCols + 1;
  SetSize(s, cols, rows);
  s.SetText(0, 0, "名称");
  s.SetText(1, 0, "単位");
  for (int32_t c = 2; c <= cols; ++c) s.SetText(c, 0, kSoils[c - 2]);
  SetLabelCells(s, {1, 1, 1, rows});
  for (int32_t r = 1; r <= rows; ++r) {
    s.SetText(0, r, names[r - 1]);
    s.SetText(1, r, units[r - 1]);
  }
  // The general width comes first so that the two specific ones override it.
  s.SetColWidth(-1, 5.5);
  s.SetColWidth(0, 23);
  s.SetColWidth(1, 4);
  SetNumberCells(s, {2, 1, cols, rows}, 3, 0, 1);
}

void LayOutOneValue(sheet::Sheet& s, const char* corner, const char* head, const char* row, int16_t decimals,
                    double min, double max) {
  SetSize(s, 1, 1);
  s.SetText(0, 0, corner);
  s.SetText(1, 0, head);
  s.SetText(0, 1, row);
  s.SetColWidth(0, 22);
  s.SetColWidth(1, 14);
  SetNumberCells(s, {1, 1, 1, 1}, decimals, min, max);
}

// The row order here must match the mapping in AshibaField.
void LayOutAshiba(sheet::Sheet& s) {
  SetSize(s, 1, 4, 1, 2);
  s.SetText(sheet::kSpreadHeader, 0, "名称");
  s.SetText(0, 0, "単位");
  s.SetText(1, 0, "数量");
  SetColTexts(s, sheet::kSpreadHeader, 1, {"世話役", "とび工", "普通作業員", "ラフテレーンクレーン運転"});
  SetColTexts(s, 0, 1, {"人", "人", "人", "日"});
  s.SetColWidth(sheet::kSpreadHeader, 24);
  s.SetColWidth(0, 4);
  s.SetColWidth(1, 8);
  SetNumberCells(s, {1, 1, 1, 4}, 1, 0.1, 99.9);
}

// Row 4 is a separate member and needs no list element. Typing into row 2 of a list that ends at
// index 2 grows it to index 4, leaving element 3 not entered.
float* AshibaField(typBUGA_ASHIBA& a, int32_t row, std::string_view text) {
  if (row == 4) return &a.sglBuga2;
  if (row < 1 || row > 4) return nullptr;
  return ElemToStore(a.Buga, row == 1 ? 0 : row == 2 ? 4 : 2, text);
}

}  // namespace bugaanc
