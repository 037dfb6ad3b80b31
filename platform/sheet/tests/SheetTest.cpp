#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "platform/sheet/Color.h"
#include "platform/sheet/Sheet.h"
#include "platform/sheet/SheetFile.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Damage.h"

namespace {

using sheet::Sheet;

struct ChangeLog {
  std::vector<std::pair<int, int>> calls;
  void Attach(Sheet& s) {
    s.onChange = [this](int32_t c, int32_t r) { calls.emplace_back(c, r); };
  }
};

TEST(SheetColor, SystemColoursResolveThroughTheFixedTable) {
  EXPECT_EQ(sheet::OleToRgb(sheet::RGB(49, 106, 197)), 0xC56A31u);
  EXPECT_EQ(sheet::OleToRgb(static_cast<int32_t>(0x8000000Fu)), 0xC8D0D4u);  // button face 212,208,200
  EXPECT_EQ(sheet::OleToRgb(static_cast<int32_t>(0x80000010u)), 0x808080u);
  EXPECT_EQ(sheet::OleToRgb(static_cast<int32_t>(0x80000005u)), 0xFFFFFFu);
  EXPECT_EQ(sheet::OleToRgb(static_cast<int32_t>(0x80000008u)), 0x000000u);
  EXPECT_EQ(sheet::OleToRgb(static_cast<int32_t>(0x80000019u)), 0xFFFFFFFFu);  // no such index
  EXPECT_EQ(sheet::OleToRgb(0x01000000), 0xFFFFFFFFu);
}

TEST(SheetContent, ProgrammaticWritesRaiseChangeOnlyWhenTheContentChanges) {
  Sheet s;
  s.SetMaxCols(3);
  s.SetMaxRows(3);
  ChangeLog log;
  log.Attach(s);
  s.SetCol(2);
  s.SetRow(3);
  s.SetText("abc");
  s.SetText("abc");          // same content: no event
  s.SetText(1, 1, "x");      // text writer
  s.SetText(0, 1, "header");  // header cells raise nothing
  s.SetText(1, 0, "header");
  EXPECT_EQ(log.calls, (std::vector<std::pair<int, int>>{{2, 3}, {1, 1}}));
  EXPECT_EQ(s.GetText(2, 3), "abc");
  EXPECT_EQ(s.Col(), 2);  // the text writer does not move the current cell
}

TEST(SheetContent, AChangeHandlerWritingItsOwnCellDoesNotRecurse) {
  Sheet s;
  s.SetMaxCols(2);
  s.SetMaxRows(2);
  int calls = 0;
  s.onChange = [&](int32_t c, int32_t r) {
    ++calls;
    s.SetText(c, r, s.GetText(c, r) + "!");
    if (c == 1) s.SetText(2, r, "other");  // another cell still reports
  };
  s.SetText(1, 1, "a");
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(s.GetText(1, 1), "a!");
  EXPECT_EQ(s.GetText(2, 1), "other!");
}

TEST(SheetContent, NumberCellsRoundToTheirDecimalsAndShowSeparators) {
  Sheet s;
  s.SetMaxCols(4);
  s.SetMaxRows(2);
  s.SetCol(1);
  s.SetRow(1);
  s.SetCellType(sheet::CellTypeFloat);
  s.SetTypeFloatDecimalPlaces(2);
  s.SetCol(2);
  s.SetCellType(sheet::CellTypeCurrency);
  s.SetTypeCurrencyDecimalPlaces(0);
  s.SetTypeCurrencyShowSep(true);
  s.SetCol(3);
  s.SetCellType(sheet::CellTypeInteger);
  s.SetCol(4);
  s.SetCellType(sheet::CellTypeFloat);
  s.SetTypeFloatDecimalPlaces(1);
  s.SetTypeFloatSeparator(true);

  struct Case {
    int col;
    const char* in;
    const char* value;
    const char* text;
  } cases[] = {
      {1, "2.675", "2.68", "2.68"},  // half away from zero on the decimal form
      {1, " 1,234.5 ", "1234.50", "1234.50"},
      {1, "-0.001", "0.00", "0.00"},
      {1, "１２．５", "12.50", "12.50"},  // full-width digits from an input method
      {2, "1234567.5", "1234568", "1,234,568"},
      {3, "-2.5", "-3", "-3"},
      {4, "9876543.25", "9876543.3", "9,876,543.3"},
      {1, "", "", ""},
  };
  for (const auto& c : cases) {
    s.SetText(c.col, 1, c.in);
    s.SetCol(c.col);
    s.SetRow(1);
    EXPECT_EQ(s.Value(), c.value) << c.in;
    EXPECT_EQ(s.GetText(c.col, 1), c.text) << c.in;
  }
  // text that is no number leaves the number cell empty
  s.SetText(1, 1, "abc");
  EXPECT_EQ(s.GetText(1, 1), "");
  double v = 0;
  EXPECT_FALSE(s.GetFloat(1, 1, &v));
  s.SetFloat(1, 1, 2.5);
  ASSERT_TRUE(s.GetFloat(1, 1, &v));
  EXPECT_DOUBLE_EQ(v, 2.5);
  // a user's entry that is no number is refused and keeps the old content
  EXPECT_FALSE(s.CommitUserText(1, 1, "x1"));
  EXPECT_EQ(s.GetText(1, 1), "2.50");
}

TEST(SheetContent, ThousandsCommasOnlyInGroupsOfThree) {
  Sheet s;
  s.SetMaxCols(1);
  s.SetMaxRows(1);
  s.SetCol(1);
  s.SetRow(1);
  s.SetCellType(sheet::CellTypeFloat);
  s.SetTypeFloatDecimalPlaces(3);
  s.SetTypeFloatMin(-99999999);
  s.SetTypeFloatMax(99999999);
  const struct {
    const char* typed;
    const char* kept;  // what the cell shows afterwards; "" when refused
  } cases[] = {
      {"1,234", "1234.000"},
      {"-12,345,678.5", "-12345678.500"},
      {"１，２３４．５", "1234.500"},
      {"10,0", ""},  // a comma typed for the point between X and Y
      {"1,2345", ""},
      {"1234,567", ""},
      {"1,23.5", ""},
      {"1,234,56", ""},
  };
  for (const auto& c : cases) {
    s.SetText(1, 1, "");
    const bool accepted = s.CommitUserText(1, 1, c.typed);
    EXPECT_EQ(accepted, *c.kept != '\0') << c.typed;
    EXPECT_EQ(s.GetText(1, 1), c.kept) << c.typed;
    double v = 0;
    EXPECT_EQ(sheet::ParseNumber(c.typed, &v), *c.kept != '\0') << c.typed;
  }
}

TEST(SheetContent, DropDownListReadsBackAsItsIndexAndCheckBoxesAsOneOrZero) {
  Sheet s;
  s.SetMaxCols(2);
  s.SetMaxRows(2);
  s.SetCol(1);
  s.SetRow(1);
  s.SetCellType(sheet::CellTypeComboBox);
  s.SetTypeComboBoxList("労務費\t機械運転費\t材料費");
  EXPECT_EQ(s.TypeComboBoxCount(), 3);
  EXPECT_EQ(s.TypeComboBoxCurSel(), -1);
  s.SetTypeComboBoxCurSel(1);
  EXPECT_EQ(s.TypeComboBoxCurSel(), 1);
  EXPECT_EQ(s.Text(), "機械運転費");
  s.SetText("材料費");
  EXPECT_EQ(s.TypeComboBoxCurSel(), 2);
  s.SetText("ない項目");
  EXPECT_EQ(s.TypeComboBoxCurSel(), -1);
  s.SetTypeComboBoxCurSel(7);  // out of the list: no selection
  EXPECT_EQ(s.TypeComboBoxCurSel(), -1);

  s.SetCol(2);
  s.SetCellType(sheet::CellTypeCheckBox);
  EXPECT_EQ(s.Value(), "0");
  s.SetValue("1");
  EXPECT_EQ(s.Value(), "1");
  s.SetText("-1");  // a Boolean True from code
  EXPECT_EQ(s.Value(), "1");
  s.SetText("0");
  EXPECT_EQ(s.GetText(2, 1), "0");
}

TEST(SheetAddressing, HeaderRowsColumnsBlocksAndTheWholeSheet) {
  Sheet s;
  s.SetMaxCols(4);
  s.SetMaxRows(3);
  s.SetColHeaderRows(3);
  s.SetText(1, sheet::kSpreadHeader, "first");
  s.SetText(1, sheet::kSpreadHeader + 1, "second");
  s.SetText(1, 0, "last");
  EXPECT_EQ(s.GetText(1, sheet::kSpreadHeader + 2), "last");  // row 0 is the last header row
  EXPECT_EQ(s.GetText(1, sheet::kSpreadHeader), "first");
  EXPECT_EQ(s.CellAt(1, sheet::kSpreadHeader + 3), nullptr);
  EXPECT_EQ(s.HeaderText(2, 0), "B");  // default letters on the last header row
  EXPECT_EQ(s.HeaderText(0, 2), "2");  // default numbers in the row-header column
  s.AddCellSpan(1, sheet::kSpreadHeader, 2, 1);
  int32_t ac = 0, ar = 0, nc = 0, nr = 0;
  ASSERT_TRUE(s.GetCellSpan(2, sheet::kSpreadHeader, &ac, &ar, &nc, &nr));
  EXPECT_EQ(ac, 1);
  EXPECT_EQ(ar, sheet::kSpreadHeader);
  EXPECT_EQ(nc, 2);

  // block mode sets a block; -1/-1 every data cell, not the headers
  s.SetCol(2);
  s.SetRow(1);
  s.SetCol2(3);
  s.SetRow2(2);
  s.SetBlockMode(true);
  s.SetLock(true);
  s.SetBlockMode(false);
  EXPECT_TRUE(s.CellAt(2, 1)->style.lock);
  EXPECT_TRUE(s.CellAt(3, 2)->style.lock);
  EXPECT_FALSE(s.CellAt(4, 2)->style.lock);
  EXPECT_FALSE(s.CellAt(1, 1)->style.lock);
  s.SetCol(-1);
  s.SetRow(-1);
  s.SetBackColor(0x00FF00);
  EXPECT_EQ(s.CellAt(4, 3)->style.backColor, 0x00FF00);
  EXPECT_EQ(s.CellAt(1, 0)->style.backColor, -1);
  s.SetMaxRows(5);  // new rows start with the whole-sheet setting
  EXPECT_EQ(s.CellAt(1, 5)->style.backColor, 0x00FF00);
}

TEST(SheetAddressing, LockedStaticAndFormulaCellsAreNotEditable) {
  Sheet s;
  s.SetMaxCols(4);
  s.SetMaxRows(1);
  s.SetRow(1);
  s.SetCol(1);
  s.SetLock(true);
  s.SetCol(2);
  s.SetCellType(sheet::CellTypeStaticText);
  s.SetCol(3);
  s.SetFormula("D#*2");
  EXPECT_FALSE(s.IsEditable(1, 1));
  EXPECT_FALSE(s.IsEditable(2, 1));
  EXPECT_FALSE(s.IsEditable(3, 1));
  EXPECT_TRUE(s.IsEditable(4, 1));
  s.SetProtect(false);  // a lock counts only under sheet protection
  EXPECT_TRUE(s.IsEditable(1, 1));
  const std::pair<int16_t, bool> modes[] = {{sheet::OperationModeNormal, true},  {sheet::OperationModeReadOnly, false},
                                            {sheet::OperationModeRow, true},     {sheet::OperationModeSingle, false},
                                            {sheet::OperationModeMulti, false},  {sheet::OperationModeExtended, false}};
  for (const auto& [mode, editable] : modes) {
    s.SetOperationMode(mode);
    EXPECT_EQ(s.IsEditable(4, 1), editable) << mode;
  }
}

TEST(SheetFormula, RowFormulasFollowTheirCells) {
  Sheet s;
  s.SetMaxCols(8);
  s.SetMaxRows(2);
  s.SetCol(4);
  s.SetRow(-1);
  s.SetCellType(sheet::CellTypeFloat);
  s.SetTypeFloatDecimalPlaces(1);
  s.SetFormula("F#+G#");
  s.SetCol(8);
  s.SetFormula("F#/G#");
  s.SetText(6, 1, "1.25");
  s.SetText(7, 1, "2");
  EXPECT_EQ(s.GetText(4, 1), "3.3");  // 3.25 shown to one decimal
  EXPECT_EQ(s.GetText(4, 2), "0.0");
  EXPECT_EQ(s.GetText(8, 2), "");  // division by zero gives no value
  s.SetText(7, 1, "");
  EXPECT_EQ(s.GetText(4, 1), "1.3");
}

TEST(SheetSort, SortsWholeRowsBySeveralKeys) {
  Sheet s;
  s.SetMaxCols(3);
  s.SetMaxRows(6);
  const char* rows[][3] = {{"b", "10", "r1"}, {"a", "9", "r2"}, {"b", "2", "r3"},
                           {"a", "", "r4"},  {"a", "10", "r5"}, {"b", "2", "r6"}};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 3; ++c) s.SetText(c + 1, r + 1, rows[r][c]);
  s.SetCol(2);
  s.SetRow(3);
  s.SetCellType(sheet::CellTypeFloat);  // numbers compare as numbers
  s.SetSortKey(1, 1);
  s.SetSortKeyOrder(1, sheet::SortKeyOrderAscending);
  s.SetSortKey(2, 2);
  s.SetSortKeyOrder(2, sheet::SortKeyOrderDescending);
  s.SetCol(1);
  s.SetRow(1);
  s.SetCol2(3);
  s.SetRow2(6);
  s.SetAction(sheet::ActionSort);
  std::vector<std::string> order;
  for (int r = 1; r <= 6; ++r) order.push_back(s.GetText(3, r));
  // "a" rows by column 2 descending with the empty one last; "b" rows keep
  // their order among equals; the typed cell r3 travels with its row
  EXPECT_EQ(order, (std::vector<std::string>{"r5", "r2", "r4", "r1", "r3", "r6"}));
  EXPECT_EQ(s.CellAt(2, 5)->style.type, sheet::CellTypeFloat);
  EXPECT_EQ(s.GetText(2, 5), "2.00");
}

TEST(SheetClear, ActionTwelveClearsTextOfACellOrTheWholeSheet) {
  Sheet s;
  s.SetMaxCols(2);
  s.SetMaxRows(2);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 2; ++c) s.SetText(c, r, "x");
  s.SetText(1, 0, "head");
  s.SetCol(1);
  s.SetRow(1);
  s.SetLock(true);
  s.SetAction(sheet::ActionClearText);
  EXPECT_EQ(s.GetText(1, 1), "");
  EXPECT_TRUE(s.CellAt(1, 1)->style.lock);  // settings stay
  EXPECT_EQ(s.GetText(2, 1), "x");
  s.SetCol(-1);
  s.SetRow(-1);
  s.SetAction(sheet::ActionClearText);
  EXPECT_EQ(s.GetText(2, 2), "");
  EXPECT_EQ(s.GetText(1, 0), "head");
  s.ClearBlock(1, 1, 1, 1);
  EXPECT_FALSE(s.CellAt(1, 1)->style.lock);
}

TEST(SheetClipboard, CopyAndPasteABlockSkipLockedCells) {
  Sheet s;
  s.SetMaxCols(3);
  s.SetMaxRows(3);
  s.SetText(1, 1, "a");
  s.SetText(2, 1, "b");
  s.SetText(1, 2, "c");
  s.SetText(2, 2, "d");
  EXPECT_EQ(s.ClipText(1, 1, 2, 2), "a\tb\r\nc\td");
  s.SetCol(3);
  s.SetRow(3);
  s.SetLock(true);
  s.PasteText(2, 2, "x\ty\r\nz\tw\r\n");
  EXPECT_EQ(s.GetText(2, 2), "x");
  EXPECT_EQ(s.GetText(3, 2), "y");
  EXPECT_EQ(s.GetText(2, 3), "z");
  EXPECT_EQ(s.GetText(3, 3), "");  // locked
}

// A pasted number outside its cell's range is refused as a typed one is,
// and the cell keeps what it held; one inside it lands, rounded to the
// cell's places before the range is asked.
TEST(SheetClipboard, PastedNumbersOutsideTheCellsRangeAreRefused) {
  Sheet s;
  s.SetMaxCols(3);
  s.SetMaxRows(2);
  s.SetCol(1), s.SetRow(-1), s.SetCellType(sheet::CellTypeFloat), s.SetTypeFloatDecimalPlaces(3);
  s.SetTypeFloatMin(-100), s.SetTypeFloatMax(100);
  s.SetCol(2), s.SetRow(-1), s.SetCellType(sheet::CellTypeInteger), s.SetTypeIntegerMin(0), s.SetTypeIntegerMax(50);
  s.SetText(1, 1, "1.5");
  s.SetText(2, 1, "7");
  s.PasteText(1, 1, "1e300\t51\tx\r\n100.0004\t50.4\r\n");
  EXPECT_EQ(s.GetText(1, 1), "1.500");
  EXPECT_EQ(s.GetText(2, 1), "7");
  EXPECT_EQ(s.GetText(3, 1), "x");
  EXPECT_EQ(s.GetText(1, 2), "100.000");
  EXPECT_EQ(s.GetText(2, 2), "50");
  s.PasteText(1, 1, "-100.0005\t-1\r\n");
  EXPECT_EQ(s.GetText(1, 1), "1.500");
  EXPECT_EQ(s.GetText(2, 1), "7");
  EXPECT_FALSE(s.CommitUserText(1, 1, "101"));
  EXPECT_TRUE(s.CommitUserText(1, 1, "-100"));
  EXPECT_EQ(s.GetText(1, 1), "-100.000");
}

TEST(SheetRows, SizesAreBounded) {
  Sheet s;
  s.SetMaxCols(500);
  s.SetMaxRows(100000);
  EXPECT_LE(static_cast<int64_t>(s.MaxCols() + 1) * (s.MaxRows() + 1), sheet::kMaxSheetCells);
  EXPECT_GT(s.MaxRows(), 500);
  s.SetMaxCols(-5);
  EXPECT_EQ(s.MaxCols(), 0);
  EXPECT_EQ(s.CellAt(1, 1), nullptr);
  EXPECT_EQ(s.GetText(1, 1), "");
}

// One row or column of a sheet: a header by its index from the top or left
// (the last one is addressed as 0), or a data row or column by its number.
struct Line {
  bool header;
  int32_t n;
  // its address in a sheet with that many headers and data lines, 0 where it has none
  std::optional<int32_t> At(int32_t headers, int32_t data) const {
    if (header) return n >= headers ? std::nullopt : std::optional(n == headers - 1 ? 0 : sheet::kSpreadHeader + n);
    return n > data ? std::nullopt : std::optional(n);
  }
};
std::vector<Line> Lines(int32_t headers, int32_t data) {
  std::vector<Line> out;
  for (int32_t h = 0; h < headers; ++h) out.push_back({true, h});
  for (int32_t n = 1; n <= data; ++n) out.push_back({false, n});
  return out;
}

struct Size {
  int32_t cols, rows, hcols, hrows;
};
// f(column, row, col address, row address) for every cell of a sheet of that size
template <class F>
void ForEachCell(const Size& z, F f) {
  for (Line row : Lines(z.hrows, z.rows))
    for (Line col : Lines(z.hcols, z.cols)) {
      const int32_t c = *col.At(z.hcols, z.cols), r = *row.At(z.hrows, z.rows);
      SCOPED_TRACE(testing::Message() << "cell " << c << "," << r);
      f(col, row, c, r);
    }
}
void ExpectSize(const Sheet& s, const Size& z) {
  EXPECT_EQ(s.MaxCols(), z.cols);
  EXPECT_EQ(s.MaxRows(), z.rows);
  EXPECT_EQ(s.RowHeaderCols(), z.hcols);
  EXPECT_EQ(s.ColHeaderRows(), z.hrows);
  EXPECT_EQ(s.CellAt(z.cols + 1, 1), nullptr);
  EXPECT_EQ(s.CellAt(1, z.rows + 1), nullptr);
}

TEST(SheetRows, ResizingKeepsEveryCellAtItsAddressAndStylesNewCellsByTheirColumn) {
  // sizes to grow and cut in each of the four directions, and all at once
  const Size cases[] = {{6, 5, 2, 2}, {2, 5, 2, 2}, {4, 2, 2, 2}, {4, 3, 3, 1}, {4, 3, 1, 3},
                        {1, 1, 1, 1}, {7, 8, 3, 3}, {0, 4, 2, 2}, {4, 0, 2, 2}};
  for (const Size& to : cases) {
    SCOPED_TRACE(testing::Message() << to.cols << "x" << to.rows << " headers " << to.hcols << "/" << to.hrows);
    Sheet s;
    s.SetMaxCols(4);
    s.SetMaxRows(3);
    s.SetRowHeaderCols(2);
    s.SetColHeaderRows(2);
    // column 2 bold for its later rows too, one data cell and one header cell styled on their own
    s.SetCol(2);
    s.SetRow(-1);
    s.SetFontBold(true);
    s.SetCol(3);
    s.SetRow(2);
    s.SetLock(true);
    s.SetCol(1);
    s.SetRow(sheet::kSpreadHeader);
    s.SetCellType(sheet::CellTypeStaticText);
    ForEachCell({4, 3, 2, 2}, [&](Line, Line, int32_t c, int32_t r) {
      s.SetText(c, r, std::to_string(c) + "/" + std::to_string(r));
    });
    const Sheet before = s;
    s.SetRowHeaderCols(to.hcols);
    s.SetColHeaderRows(to.hrows);
    s.SetMaxCols(to.cols);
    s.SetMaxRows(to.rows);
    ExpectSize(s, to);
    ForEachCell(to, [&](Line col, Line row, int32_t c, int32_t r) {
      const sheet::Cell* now = s.CellAt(c, r);
      ASSERT_NE(now, nullptr);
      const std::optional<int32_t> wasC = col.At(2, 4), wasR = row.At(2, 3);
      if (wasC && wasR) {
        const sheet::Cell* was = before.CellAt(*wasC, *wasR);
        EXPECT_EQ(now->value, was->value);
        EXPECT_TRUE(now->style == was->style);
      } else {
        sheet::CellStyle column;
        column.fontBold = !col.header && col.n == 2;
        EXPECT_EQ(now->value, "");
        EXPECT_TRUE(now->style == column);
      }
    });
  }
}

TEST(SheetRows, InsertAndDeleteKeepTheRowCount) {
  Sheet s;
  s.SetMaxCols(2);
  s.SetMaxRows(4);
  s.SetCol(2);
  s.SetRow(-1);
  s.SetCellType(sheet::CellTypeInteger);
  for (int r = 1; r <= 4; ++r) s.SetText(1, r, std::to_string(r));
  s.SetRowHiddenAt(2, true);
  s.InsertRows(2, 1);
  EXPECT_EQ(s.MaxRows(), 4);
  EXPECT_EQ(s.GetText(1, 2), "");
  EXPECT_EQ(s.GetText(1, 3), "2");
  EXPECT_TRUE(s.RowHidden(3));  // the hidden row moved with its cells
  EXPECT_EQ(s.GetText(1, 4), "3");  // the last row fell off
  EXPECT_EQ(s.CellAt(2, 2)->style.type, sheet::CellTypeInteger);  // the new row has its column's type
  s.DeleteRows(1, 2);
  EXPECT_EQ(s.GetText(1, 1), "2");
  EXPECT_EQ(s.GetText(1, 2), "3");
  EXPECT_EQ(s.GetText(1, 3), "");
  EXPECT_EQ(s.CellAt(2, 4)->style.type, sheet::CellTypeInteger);
}

// ------------------------------------------------------------ file format

Sheet SampleSheet() {
  Sheet s;
  s.SetMaxCols(5);
  s.SetMaxRows(4);
  s.SetColHeaderRows(2);
  s.SetText(1, sheet::kSpreadHeader, "左端座標");
  s.AddCellSpan(1, sheet::kSpreadHeader, 2, 1);
  s.SetText(1, 0, "X座標\n(m)");
  s.SetText(0, 1, "1段");
  s.SetColWidth(2, 12.5);
  s.SetRowHeight(0, 24);
  s.SetRowHiddenAt(3, true);
  s.SetColHiddenAt(5, true);
  s.SetCol(1);
  s.SetRow(-1);
  s.SetCellType(sheet::CellTypeFloat);
  s.SetTypeFloatDecimalPlaces(3);
  s.SetTypeFloatMin(-10);
  s.SetTypeFloatMax(99.999);
  s.SetCol(2);
  s.SetRow(1);
  s.SetCellType(sheet::CellTypeComboBox);
  s.SetTypeComboBoxList("クロス\tスクエア");
  s.SetTypeComboBoxCurSel(1);
  s.SetCol(3);
  s.SetCellType(sheet::CellTypeCheckBox);
  s.SetValue("1");
  s.SetLock(true);
  s.SetCol(4);
  s.SetCellType(sheet::CellTypeButton);
  s.SetTypeButtonText("計算");
  s.SetBackColor(sheet::RGB(192, 192, 192));
  s.SetText(1, 1, "1.2345");
  s.SetText(5, 2, "tab\there\\back\r\nline");
  s.SetCol(5);
  s.SetRow(4);
  s.SetCellType(sheet::CellTypeStaticText);
  s.SetTypeTextWordWrap(true);
  s.SetTypeHAlign(sheet::TypeHAlignCenter);
  s.SetFontSize(11);
  s.SetFontBold(true);
  s.SetFormula("A#*2");
  s.SetText(1, 4, "2");
  s.MutableLook().lockBackColor = 0xDDFFFF;
  s.SetSortKey(1, 2);
  s.SetSortKeyOrder(1, sheet::SortKeyOrderDescending);
  s.SetCellBorder(2, 1, 3, 2, sheet::kBorderOutline, sheet::RGB(0, 0, 255), 1);
  return s;
}

TEST(SheetFile, RoundTripKeepsValuesTypesLocksSpansAndHeaders) {
  const Sheet a = SampleSheet();
  const std::string text = sheet::SheetWriter::Write(a);
  const Sheet b = sheet::SheetReader::Read(text);
  EXPECT_EQ(sheet::SheetWriter::Write(b), text);
  EXPECT_EQ(b.MaxCols(), 5);
  EXPECT_EQ(b.MaxRows(), 4);
  EXPECT_EQ(b.ColHeaderRows(), 2);
  EXPECT_EQ(b.GetText(1, sheet::kSpreadHeader), "左端座標");
  EXPECT_EQ(b.GetText(1, 0), "X座標\n(m)");
  EXPECT_EQ(b.GetText(0, 1), "1段");
  ASSERT_EQ(b.Spans().size(), 1u);
  EXPECT_EQ(b.Spans()[0].cols, 2);
  EXPECT_DOUBLE_EQ(b.ColWidth(2), 12.5);
  EXPECT_DOUBLE_EQ(b.RowHeight(0), 24);
  EXPECT_TRUE(b.RowHidden(3));
  EXPECT_TRUE(b.ColHidden(5));
  EXPECT_EQ(b.GetText(1, 1), "1.235");
  EXPECT_EQ(b.CellAt(1, 3)->style.type, sheet::CellTypeFloat);
  EXPECT_EQ(b.CellAt(1, 3)->style.max, 99.999);
  EXPECT_EQ(b.GetText(2, 1), "スクエア");
  EXPECT_EQ(b.GetText(3, 1), "1");
  EXPECT_TRUE(b.CellAt(3, 1)->style.lock);
  EXPECT_EQ(b.CellAt(4, 1)->style.buttonText, "計算");
  EXPECT_EQ(b.CellAt(4, 1)->style.backColor, sheet::RGB(192, 192, 192));
  EXPECT_EQ(b.GetText(5, 2), "tab\there\\back\r\nline");
  EXPECT_EQ(b.GetText(5, 4), "4");
  EXPECT_TRUE(b.CellAt(5, 4)->style.wordWrap);
  EXPECT_EQ(b.CellAt(5, 4)->style.fontSize, 11);
  EXPECT_TRUE(b.CellAt(5, 4)->style.fontBold);
  EXPECT_EQ(b.GetLook().lockBackColor, 0xDDFFFF);
  EXPECT_EQ(b.SortKey(1), 2);
  EXPECT_EQ(b.SortKeyOrder(1), sheet::SortKeyOrderDescending);
  EXPECT_EQ(b.CellAt(2, 1)->style.border, sheet::kBorderLeft | sheet::kBorderTop);
  EXPECT_EQ(b.CellAt(3, 2)->style.border, sheet::kBorderRight | sheet::kBorderBottom);
  EXPECT_EQ(b.CellAt(3, 2)->style.borderColor, sheet::RGB(0, 0, 255));
}

// A read sheet holds what was written whatever its size against a new
// sheet's 10 by 10: every cell, width, height and hidden line, and writes
// back the same text.
TEST(SheetFile, ReadSheetsOfAnySizeHoldEveryCellAsWritten) {
  const Size cases[] = {{3, 4, 1, 1}, {12, 15, 1, 1}, {10, 10, 1, 1}, {0, 0, 1, 1}, {4, 12, 3, 2}, {11, 2, 2, 3}};
  for (const Size& z : cases) {
    SCOPED_TRACE(testing::Message() << z.cols << "x" << z.rows << " headers " << z.hcols << "/" << z.hrows);
    Sheet a;
    a.SetMaxCols(z.cols);
    a.SetMaxRows(z.rows);
    a.SetRowHeaderCols(z.hcols);
    a.SetColHeaderRows(z.hrows);
    a.SetColWidth(-1, 11.25);
    a.SetRowHeight(-1, 17);
    a.SetCol(std::min(2, z.cols));
    a.SetRow(-1);
    a.SetCellType(sheet::CellTypeFloat);
    a.SetColWidth(std::min(2, z.cols), 6.5);
    a.SetRowHiddenAt(z.rows, true);
    ForEachCell(z, [&](Line, Line, int32_t c, int32_t r) {
      if ((c + r) % 3 == 0) a.SetText(c, r, std::to_string(c * 7 + r));
    });
    const std::string text = sheet::SheetWriter::Write(a);
    const Sheet b = sheet::SheetReader::Read(text);
    EXPECT_EQ(sheet::SheetWriter::Write(b), text);
    ExpectSize(b, z);
    ForEachCell(z, [&](Line, Line, int32_t c, int32_t r) {
      ASSERT_NE(b.CellAt(c, r), nullptr);
      EXPECT_EQ(b.CellAt(c, r)->value, a.CellAt(c, r)->value);
      EXPECT_TRUE(b.CellAt(c, r)->style == a.CellAt(c, r)->style);
      EXPECT_EQ(b.ColWidth(c), a.ColWidth(c));
      EXPECT_EQ(b.RowHeight(r), a.RowHeight(r));
      EXPECT_EQ(b.ColHidden(c), a.ColHidden(c));
      EXPECT_EQ(b.RowHidden(r), a.RowHidden(r));
    });
  }
}

TEST(SheetFile, SaveAndLoadThroughAFile) {
  const testsupport::TempDir tmp;
  const std::filesystem::path dir = tmp.Path();
  const std::string path = (dir / "NijiTest.dat").string();
  const Sheet a = SampleSheet();
  ASSERT_TRUE(a.SaveToFile(path)) << a.LastError();
  Sheet b;
  int changes = 0;
  b.onChange = [&](int32_t, int32_t) { ++changes; };
  ASSERT_TRUE(b.LoadFromFile(path)) << b.LastError();
  EXPECT_EQ(changes, 0);  // loading raises no Change
  EXPECT_EQ(b.GetText(2, 1), "スクエア");
  EXPECT_TRUE(b.onChange != nullptr);  // the handler stays
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // no temporary left

  // a damaged file leaves the sheet as it was and says why
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "KorvelSheet\t1\nsheet\tcols=2\trows=2\ncell\t9\t1\tv=x\nend\n";
  }
  EXPECT_FALSE(b.LoadFromFile(path));
  EXPECT_NE(b.LastError().find("3 行目"), std::string::npos) << b.LastError();
  EXPECT_EQ(b.MaxCols(), 5);
  EXPECT_FALSE(b.LoadFromFile((dir / "missing.dat").string()));
  EXPECT_NE(b.LastError().find("開けません"), std::string::npos) << b.LastError();
  // A file past the bound is not taken in, whatever it holds.
  std::filesystem::resize_file(path, sheet::kMaxSheetFileBytes + 1);
  EXPECT_FALSE(b.LoadFromFile(path));
  EXPECT_NE(b.LastError().find("大きすぎます"), std::string::npos) << b.LastError();
  EXPECT_EQ(b.MaxCols(), 5);
}

TEST(SheetFile, DamagedInputIsRefusedWithTheLineNumber) {
  struct Case {
    const char* text;
    int line;
  } cases[] = {
      {"", 0},
      {"Other\t1\nend\n", 1},
      {"KorvelSheet\t2\nend\n", 1},
      {"KorvelSheet\t1\ncell\t1\t1\tv=a\nend\n", 2},                     // cell before sheet
      {"KorvelSheet\t1\nsheet\tcols=2\trows=2\n", 2},                     // truncated: no end
      {"KorvelSheet\t1\nsheet\tcols=2\trows=99999999\nend\n", 2},          // too many rows
      {"KorvelSheet\t1\nsheet\tcols=1000\trows=1000\nend\n", 2},           // too many cells
      {"KorvelSheet\t1\nsheet\tcols=2\trows=2\ncell\t1\t1\tq=1\nend\n", 3},  // unknown key
      {"KorvelSheet\t1\nsheet\tcols=2\trows=2\ncell\t1\t1\tv=a\\x\nend\n", 3},
      {"KorvelSheet\t1\nsheet\tcols=2\trows=2\nspan\t1\t1\t5\t1\nend\n", 3},
      {"KorvelSheet\t1\nsheet\tcols=2\trows=2\ncell\t1\t-999\tv=a\nend\n", 3},  // second header row absent
      {"KorvelSheet\t1\nsheet\tcols=2\trows=2\ncell\t1\t1\tdec=99\nend\n", 3},
      {"KorvelSheet\t1\nsheet\tcols=2\trows=2\nend\ncell\t1\t1\n", 4},
      {"KorvelSheet\t1\nsheet\tcols=2\trows=2\ncell\t1\t1\tv=\xff\nend\n", 0},  // not UTF-8
      // empty fields first, between, last
      {"KorvelSheet\t1\t\nsheet\tcols=2\trows=2\nend\n", 1},
      {"KorvelSheet\t1\n\tsheet\tcols=2\trows=2\nend\n", 2},
      {"KorvelSheet\t1\nsheet\tcols=2\trows=2\ncell\t1\t1\t\tv=a\nend\n", 3},
      {"KorvelSheet\t1\nsheet\tcols=2\trows=2\ncell\t1\t1\tv=a\t\nend\n", 3},
      {"KorvelSheet\t1\nsheet\tcols=2\trows=2\ncell\t1\t1\tv=a\ncell\t\t1\tv=b\nend\n", 4},
      {"KorvelSheet\t1\nsheet\tcols=2\trows=2\nend\t\n", 3},
      // the line count of the end line: a cell line lost, one added, no count
      {"KorvelSheet\t1\nsheet\tcols=2\trows=2\nend\tlines=3\n", 3},
      {"KorvelSheet\t1\nsheet\tcols=2\trows=2\ncell\t1\t1\tv=a\ncell\t1\t2\tv=b\nend\tlines=3\n", 5},
      {"KorvelSheet\t1\nsheet\tcols=2\trows=2\nend\tlines=x\n", 3},
  };
  // The counted end line the writer gives is read, a blank cell being no line.
  Sheet blank;
  blank.SetMaxCols(2);
  blank.SetMaxRows(2);
  blank.SetText(2, 2, "b");
  const std::string written = sheet::SheetWriter::Write(blank);
  EXPECT_NE(written.find("\nend\tlines="), std::string::npos);
  EXPECT_EQ(sheet::SheetReader::Read(written).CellAt(2, 2)->value, "b");
  EXPECT_EQ(sheet::SheetReader::Read(written).CellAt(1, 1)->value, "");
  for (const auto& c : cases) {
    try {
      sheet::SheetReader::Read(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const sheet::SheetFormatError& e) {
      EXPECT_EQ(e.Line(), c.line) << c.text << " -> " << e.what();
    }
  }
}

// Default and column styles style the cells whether they come before the
// cells' lines, as the writer puts them, or after some of them.
TEST(SheetFile, DefaultAndColumnStylesStyleTheCellsWhereverTheyCome) {
  const std::string head = "KorvelSheet\t1\nsheet\tcols=2\trows=2\n";
  struct Case {
    const char* lines;
    int16_t want[2][2];  // type of cells (1,1) (2,1) / (1,2) (2,2)
    int16_t header;      // type of header cell (1,0)
    int16_t added[2];    // type of a new row's cells
  } cases[] = {
      {"", {{1, 1}, {1, 1}}, 1, {1, 1}},
      {"default\tt=5\ncoldef\t2\tt=2\n", {{5, 2}, {5, 2}}, 5, {5, 2}},
      {"default\tt=5\ncoldef\t2\tt=2\ncell\t1\t2\tt=3\tv=7\n", {{5, 2}, {3, 2}}, 5, {5, 2}},
      {"cell\t1\t2\tt=3\tv=7\ncoldef\t1\tt=2\n", {{2, 1}, {2, 1}}, 2, {2, 1}},
      {"coldef\t1\tt=2\ncell\t2\t1\tv=x\ndefault\tt=10\ncoldef\t2\tt=3\n", {{10, 3}, {10, 3}}, 10, {10, 3}},
      {"span\t1\t1\t2\t1\ncoldef\t2\tt=3\n", {{1, 3}, {1, 3}}, 1, {1, 3}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lines);
    Sheet s = sheet::SheetReader::Read(head + k.lines + "end\n");
    for (int32_t r = 1; r <= 2; ++r)
      for (int32_t c = 1; c <= 2; ++c) EXPECT_EQ(s.CellAt(c, r)->style.type, k.want[r - 1][c - 1]) << c << "," << r;
    EXPECT_EQ(s.CellAt(1, 0)->style.type, k.header);
    // the values stay with their cells
    EXPECT_EQ(s.CellAt(1, 2)->value, std::string(k.lines).find("v=7") != std::string::npos ? "7" : "");
    s.SetMaxRows(3);
    for (int32_t c = 1; c <= 2; ++c) EXPECT_EQ(s.CellAt(c, 3)->style.type, k.added[c - 1]) << c;
  }
}

// The text check takes plain bytes eight at a time: a bad byte or a cut
// character is found wherever it falls against those eight.
TEST(SheetFile, BytesThatAreNotUtf8AreFoundAtAnyPlace) {
  const std::string head = "KorvelSheet\t1\nsheet\tcols=1\trows=1\ncell\t1\t1\tv=";
  const std::string bad[] = {"\xff", "\x80", "\xc0\xaf", "\xe3\x81", "\xf5\x80\x80\x80", "\xe3(\x81"};
  for (size_t before = 0; before < 18; ++before) {
    const std::string pad(before, 'a');
    SCOPED_TRACE(testing::Message() << before << " bytes before");
    // good characters of one to four bytes read back as they are
    const std::string good = pad + "\xc3\xa9\xe6\x97\xa5\xf0\x9f\x98\x80" + pad;
    EXPECT_EQ(sheet::SheetReader::Read(head + good + "\nend\n").CellAt(1, 1)->value, good);
    for (const std::string& b : bad) {
      SCOPED_TRACE(testing::Message() << "bytes " << testing::PrintToString(b));
      for (const std::string& text : {head + pad + b + "bbbbbbbbbb\nend\n", head + pad + b}) {
        try {
          sheet::SheetReader::Read(text);
          ADD_FAILURE() << "accepted";
        } catch (const sheet::SheetFormatError& e) {
          EXPECT_EQ(e.Line(), 0) << e.what();
        }
      }
    }
  }
}

// Whole numbers read as the standard reader reads them, short or long.
TEST(SheetFile, WholeNumbersReadAsWrittenOrAreRefused) {
  struct Case {
    const char* text;
    int want;             // the type read; -1 refused
    const char* refusal;  // part of the message
  } cases[] = {
      {"2", 2, ""},        {"02", 2, ""},   {"-0", 0, ""},  {"0000000002", 2, ""}, {"000000000000000000020", 20, ""},
      {"+2", -1, "整数"},  {"2 ", -1, "整数"}, {" 2", -1, "整数"}, {"", -1, "整数"}, {"-", -1, "整数"},
      {"2x", -1, "整数"},  {"1e1", -1, "整数"}, {"-1", -1, "範囲外"}, {"21", -1, "範囲外"}, {"-999999999", -1, "範囲外"},
      {"9999999999", -1, "範囲外"}, {"99999999999999999999", -1, "整数"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    const std::string text = std::string("KorvelSheet\t1\nsheet\tcols=1\trows=1\ncell\t1\t1\tt=") + k.text + "\nend\n";
    try {
      const Sheet s = sheet::SheetReader::Read(text);
      EXPECT_EQ(s.CellAt(1, 1)->style.type, k.want);
    } catch (const sheet::SheetFormatError& e) {
      EXPECT_EQ(k.want, -1);
      EXPECT_EQ(e.Line(), 3);
      EXPECT_NE(std::string(e.what()).find(k.refusal), std::string::npos) << e.what();
    }
  }
}

TEST(SheetFile, ReaderSurvivesRandomDamage) {
  const std::string valid = sheet::SheetWriter::Write(SampleSheet());
  std::mt19937 rng(testsupport::FuzzSeed(20261216));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(testsupport::FuzzCases(2));
  const char alphabet[] = "\t\n\\=-0123456789celsparnt\x80\xE3";
  int runs = 0, accepted = 0;
  while (std::chrono::steady_clock::now() < deadline && runs < testsupport::FuzzCases(20000)) {
    std::string t = valid;
    const int edits = 1 + static_cast<int>(rng() % 6);
    for (int e = 0; e < edits && !t.empty(); ++e) {
      const size_t pos = rng() % t.size();
      switch (rng() % 4) {
        case 0: t[pos] = alphabet[rng() % (sizeof alphabet - 1)]; break;
        case 1: t.erase(pos, 1 + rng() % 20); break;
        case 2: t.insert(pos, 1, alphabet[rng() % (sizeof alphabet - 1)]); break;
        case 3: t.insert(pos, t.substr(rng() % t.size(), rng() % 40)); break;
      }
    }
    ++runs;
    try {
      Sheet s = sheet::SheetReader::Read(t);
      ++accepted;
      // what was accepted writes out again and reads back the same
      const std::string again = sheet::SheetWriter::Write(s);
      EXPECT_EQ(sheet::SheetWriter::Write(sheet::SheetReader::Read(again)), again);
    } catch (const sheet::SheetFormatError&) {
    }
  }
  EXPECT_GT(runs, 100);
}

// ------------------------------------------------------------ shared styles

// The cells' styles as a grid where every cell holds a full style of its
// own, as the sheet kept them before cells shared their styles: each edit
// below is made on the sheet and on this grid, and the two must agree.
using StyleGrid = std::map<std::pair<int32_t, int32_t>, sheet::CellStyle>;
StyleGrid StylesOf(const Sheet& s) {
  StyleGrid g;
  for (int32_t r = 0; r <= s.MaxRows(); ++r)
    for (int32_t c = 0; c <= s.MaxCols(); ++c) g.emplace(std::pair(c, r), s.CellAt(c, r)->style);
  return g;
}
// Equal as the file writes them: numbers to the bit, a missing list apart from an empty one.
bool Exactly(const sheet::CellStyle& a, const sheet::CellStyle& b) {
  auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
  return a == b && bits(a.fontSize) == bits(b.fontSize) && bits(a.min) == bits(b.min) &&
         bits(a.max) == bits(b.max) && !a.list == !b.list;
}
void ExpectStyles(const Sheet& s, const StyleGrid& want) {
  for (const auto& [at, style] : want) {
    SCOPED_TRACE(testing::Message() << "cell " << at.first << "," << at.second);
    EXPECT_TRUE(Exactly(s.CellAt(at.first, at.second)->style, style));
  }
}
void Block(Sheet& s, int32_t c, int32_t r, int32_t c2, int32_t r2) {
  s.SetBlockMode(true);
  s.SetCol(c), s.SetRow(r), s.SetCol2(c2), s.SetRow2(r2);
}

TEST(SheetStyles, AStyleSetOnSomeCellsChangesThoseCellsAlone) {
  Sheet s;
  s.SetMaxCols(4);
  s.SetMaxRows(5);
  for (int32_t r = 1; r <= 5; ++r) s.SetText(1, r, std::to_string(r));
  StyleGrid want = StylesOf(s);
  sheet::CellStyle column2;  // what column 2's new rows start with
  auto each = [&](int32_t c1, int32_t r1, int32_t c2, int32_t r2, auto f) {
    for (int32_t r = r1; r <= r2; ++r)
      for (int32_t c = c1; c <= c2; ++c) f(want[{c, r}], c, r);
  };
  struct Step {
    const char* what;
    std::function<void()> edit, expect;
  };
  const Step steps[] = {
      {"a column's type, for its later rows too",
       [&] { s.SetBlockMode(false), s.SetCol(2), s.SetRow(-1), s.SetCellType(sheet::CellTypeFloat); },
       [&] {
         column2.type = sheet::CellTypeFloat;
         each(2, 1, 2, 5, [](sheet::CellStyle& st, int, int) { st.type = sheet::CellTypeFloat; });
       }},
      {"one cell's decimals", [&] { s.SetCol(2), s.SetRow(3), s.SetTypeFloatDecimalPlaces(4); },
       [&] { want[{2, 3}].decimals = 4; }},
      {"a block's lock", [&] { Block(s, 1, 2, 3, 4), s.SetLock(true), s.SetBlockMode(false); },
       [&] { each(1, 2, 3, 4, [](sheet::CellStyle& st, int, int) { st.lock = true; }); }},
      // cells of three styles take one change and keep what set them apart
      {"a new type over cells styled three ways",
       [&] { Block(s, 2, 1, 2, 5), s.SetCellType(sheet::CellTypeInteger), s.SetBlockMode(false); },
       [&] { each(2, 1, 2, 5, [](sheet::CellStyle& st, int, int) { st.type = sheet::CellTypeInteger; }); }},
      {"a block's outline, a side or two a cell",
       [&] { s.SetCellBorder(1, 1, 3, 3, sheet::kBorderOutline, sheet::RGB(0, 0, 255), 2); },
       [&] {
         each(1, 1, 3, 3, [](sheet::CellStyle& st, int c, int r) {
           st.border = static_cast<int16_t>((c == 1 ? sheet::kBorderLeft : 0) | (c == 3 ? sheet::kBorderRight : 0) |
                                            (r == 1 ? sheet::kBorderTop : 0) | (r == 3 ? sheet::kBorderBottom : 0));
           st.borderColor = sheet::RGB(0, 0, 255), st.borderStyle = 2;  // inner cells too
         });
       }},
      {"one cell back as its neighbours", [&] { s.SetCol(2), s.SetRow(3), s.SetTypeFloatDecimalPlaces(2); },
       [&] { want[{2, 3}].decimals = 2; }},
      {"then one of those alone", [&] { s.SetCol(2), s.SetRow(2), s.SetFontBold(true); },
       [&] { want[{2, 2}].fontBold = true; }},
      {"a header cell", [&] { s.SetCol(1), s.SetRow(0), s.SetCellType(sheet::CellTypeStaticText); },
       [&] { want[{1, 0}].type = sheet::CellTypeStaticText; }},
      {"a cleared cell", [&] { s.ClearBlock(3, 3, 3, 3); }, [&] { want[{3, 3}] = sheet::CellStyle{}; }},
      {"a cleared cell of the typed column", [&] { s.ClearBlock(2, 4, 2, 4); }, [&] { want[{2, 4}] = column2; }},
      {"an inserted row", [&] { s.InsertRows(2, 1); },
       [&] {
         for (int32_t c = 0; c <= 4; ++c) {
           for (int32_t r = 5; r >= 3; --r) want[{c, r}] = want[{c, r - 1}];
           want[{c, 2}] = c == 2 ? column2 : sheet::CellStyle{};
         }
       }},
      {"deleted rows", [&] { s.DeleteRows(1, 2); },
       [&] {
         for (int32_t c = 0; c <= 4; ++c) {
           for (int32_t r = 1; r <= 3; ++r) want[{c, r}] = want[{c, r + 2}];
           for (int32_t r = 4; r <= 5; ++r) want[{c, r}] = c == 2 ? column2 : sheet::CellStyle{};
         }
       }},
      // column 1 holds 2, 3, 4 and two empty rows: the empty ones stay last
      {"rows sorted", [&] { s.SortRows(1, 1, 4, 5, {{1, sheet::SortKeyOrderDescending}}); },
       [&] {
         for (int32_t c = 1; c <= 4; ++c) std::swap(want[{c, 1}], want[{c, 3}]);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.edit();
    step.expect();
    ExpectStyles(s, want);
  }
  EXPECT_EQ(s.GetText(1, 1), "4");

  // a copy and a sheet given its content share styles, but not their changes
  Sheet copy = s;
  Sheet given;
  given.AssignContent(s);
  copy.SetCol(2), copy.SetRow(1), copy.SetFontSize(20);
  given.SetCol(2), given.SetRow(1), given.SetTypeFloatMax(5);
  ExpectStyles(s, want);
  StyleGrid copied = want, assigned = want;
  copied[{2, 1}].fontSize = 20;
  assigned[{2, 1}].max = 5;
  ExpectStyles(copy, copied);
  ExpectStyles(given, assigned);

  // read back from its file, every cell has the style it was written with
  const std::string text = sheet::SheetWriter::Write(s);
  Sheet read = sheet::SheetReader::Read(text);
  ExpectStyles(read, want);
  EXPECT_EQ(sheet::SheetWriter::Write(read), text);
  read.SetCol(4), read.SetRow(1), read.SetForeColor(sheet::RGB(255, 0, 0));
  want[{4, 1}].foreColor = sheet::RGB(255, 0, 0);
  ExpectStyles(read, want);
}

// Styles no cell has any more are dropped once there are many: those in
// use stay as they were, early or late, whatever was dropped around them.
TEST(SheetStyles, StylesLeftBehindAreDroppedAndThoseInUseKept) {
  Sheet s;
  s.SetMaxCols(2);
  s.SetMaxRows(2);
  s.SetCol(2), s.SetRow(2), s.SetTypeMaxEditLen(7);
  StyleGrid want = StylesOf(s);
  for (int i = 0; i < 10000; ++i) {
    s.SetCol(1 + i % 2), s.SetRow(1), s.SetTypeFloatMax(i);
    want[{1 + i % 2, 1}].max = i;
  }
  s.SetRowHeaderCols(2);  // a resize after the drops, with the kept styles
  ExpectStyles(s, [&] {
    StyleGrid moved;
    for (const auto& [at, st] : want) moved[at] = st;
    moved[{sheet::kSpreadHeader, 1}] = moved[{sheet::kSpreadHeader, 2}] = moved[{sheet::kSpreadHeader, 0}] = {};
    return moved;
  }());
  EXPECT_EQ(s.CellAt(2, 2)->style.maxEditLen, 7);
  EXPECT_EQ(s.CellAt(1, 1)->style.max, 9998);
  EXPECT_EQ(s.CellAt(2, 1)->style.max, 9999);
}

// Styles the grid's comparison takes as equal but the file tells apart are
// not shared, so that each cell writes as it did.
TEST(SheetStyles, StylesTheFileTellsApartStayApart) {
  struct Case {
    const char* what;
    std::function<void(Sheet&)> first, second;
    const char *line1, *line2;  // the cells' lines, "" for none
  } cases[] = {
      {"a minimum of -0 and one of 0", [](Sheet& s) { s.SetTypeFloatMin(-0.0); },
       [](Sheet& s) { s.SetTypeFloatMin(0.0); },
       "cell\t1\t1\tmin=-0\n", "cell\t1\t2\tmin=0\n"},
      {"an empty list and none", [](Sheet& s) { s.SetTypeComboBoxList(""); }, [](Sheet&) {}, "cell\t1\t1\tlist=\n", ""},
      {"none and an empty list", [](Sheet&) {}, [](Sheet& s) { s.SetTypeComboBoxList(""); }, "", "cell\t1\t2\tlist=\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Sheet s;
    s.SetMaxCols(1);
    s.SetMaxRows(2);
    s.SetCol(1), s.SetRow(1);
    k.first(s);
    s.SetRow(2);
    k.second(s);
    const std::string text = sheet::SheetWriter::Write(s);
    const size_t end = text.rfind("end\t");
    const size_t cells = std::min(text.find("cell\t"), end);
    EXPECT_EQ(text.substr(cells, end - cells), std::string(k.line1) + k.line2);
    const Sheet read = sheet::SheetReader::Read(text);
    EXPECT_EQ(sheet::SheetWriter::Write(read), text);
    for (int32_t r = 1; r <= 2; ++r) EXPECT_TRUE(Exactly(read.CellAt(1, r)->style, s.CellAt(1, r)->style)) << r;
  }
}

}  // namespace
