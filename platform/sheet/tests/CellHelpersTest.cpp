// The cell helpers on a sheet: typed texts read back as numbers, the unset
// values as empty cells and back, the block helpers, the active cell's walk.
#include <gtest/gtest.h>

#include <string>

#include "platform/sheet/CellHelpers.h"
#include "platform/sheet/Sheet.h"

namespace {

sheet::Sheet Grid(int32_t cols, int32_t rows) {
  sheet::Sheet g;
  g.SetMaxCols(cols);
  g.SetMaxRows(rows);
  return g;
}

TEST(CellHelpers, TypedTextsReadBackAsNumbers) {
  const struct {
    const char* typed;
    double number;  // GetText with default -1
    int integer;    // GetTextInt (-32768 for an empty cell)
  } rows[] = {
      {"", -1, -32768},
      {"12.5", 12.5, 12},
      {"  -3.25", -3.25, -3},
      {"+7", 7, 7},
      {"1,234", 1234, 1234},
      {"1,234.5", 1234.5, 1234},
      {"-12,345,678.125", -12345678.125, -12345678},
      {"１２．５", 12.5, 12},      // full-width digits and point
      {"１，２３４", 1234, 1234},  // full-width separator
      {"ー３。５", -3.5, -3},       // the minus and point keys of an input method
      {"−２", -2, -2},             // the minus sign
      {"2.5e3", 2500, 2},
      {"2.5e", 2.5, 2},  // an exponent without digits is not read
      {"12abc", 12, 12},
      {"abc", 0, 0},  // not a number but not empty: 0
      {"-", 0, 0},
      {",5", 0, 5},  // a separator before any digit ends the number; the integer drops every comma
      {".5", 0.5, 0},
      {"99999999999", 99999999999.0, 2147483647},
  };
  sheet::Sheet g = Grid(2, 1);
  for (const auto& r : rows) {
    g.SetText(1, 1, r.typed);
    EXPECT_DOUBLE_EQ(gridcell::GetText(g, 1, 1, -1), r.number) << r.typed;
    EXPECT_EQ(gridcell::GetTextInt(g, 1, 1), r.integer) << r.typed;
  }
  g.SetText(1, 1, "");
  EXPECT_EQ(gridcell::GetTextInt(g, 1, 1, 5), 5);
  EXPECT_EQ(gridcell::GetText(g, 1, 1, gridcell::kUnsetDouble), gridcell::kUnsetDouble);
}

TEST(CellHelpers, UnsetValuesAreEmptyCellsAndReadBackUnset) {
  sheet::Sheet g = Grid(3, 2);
  gridcell::SetText(g, 1, 1, 2.5, 3);
  EXPECT_EQ(g.GetText(1, 1), "2.500");
  gridcell::SetText(g, 1, 1, -9e32, 3);
  EXPECT_EQ(g.GetText(1, 1), "");
  EXPECT_EQ(gridcell::GetText(g, 1, 1, gridcell::kUnsetDouble), gridcell::kUnsetDouble);
  gridcell::SetText(g, 1, 1, -9.0000001e32, 0);  // not the mark itself: written
  EXPECT_NE(g.GetText(1, 1), "");
  gridcell::SetText(g, 2, 1, 1234.56789, 4);
  EXPECT_EQ(g.GetText(2, 1), "1234.5679");  // a point, no separators
  gridcell::SetText(g, 2, 2, -32768);
  EXPECT_EQ(g.GetText(2, 2), "");
  EXPECT_EQ(gridcell::GetTextInt(g, 2, 2), gridcell::kUnsetInt);
  gridcell::SetText(g, 2, 2, 0, 0);  // the caller's blank
  EXPECT_EQ(g.GetText(2, 2), "");
  gridcell::SetText(g, 2, 2, 42);
  EXPECT_EQ(g.GetText(2, 2), "42");
  // SetTextAndColor writes every integer, the mark included.
  gridcell::SetTextAndColor(g, 3, 1, 0xFF, -32768);
  EXPECT_EQ(g.GetText(3, 1), "-32768");
  EXPECT_EQ(gridcell::GetForeColor(g, 3, 1), 0xFF);
  // The hyphen form: a centred plain cell with the black full-width hyphen.
  gridcell::SetTypeNum(g, 3, 2, 2, 0, 100);
  gridcell::SetHyphen(g, 3, 2);
  g.SetCol(3), g.SetRow(2);
  EXPECT_EQ(g.CellType(), sheet::CellTypeEdit);
  EXPECT_EQ(g.TypeHAlign(), sheet::TypeHAlignCenter);
  EXPECT_EQ(g.TypeVAlign(), sheet::TypeVAlignCenter);
  EXPECT_EQ(g.GetText(3, 2), "－");
  EXPECT_EQ(gridcell::GetForeColor(g, 3, 2), 0);
}

TEST(CellHelpers, NumberCellsBlocksAndRanges) {
  sheet::Sheet g = Grid(4, 4);
  gridcell::SetTypeNum(g, 2, 3, 3, -10, 10);
  g.SetCol(2), g.SetRow(3);
  EXPECT_EQ(g.CellType(), sheet::CellTypeNumber);
  EXPECT_EQ(g.TypeHAlign(), sheet::TypeHAlignRight);
  EXPECT_EQ(g.TypeFloatDecimalPlaces(), 3);
  EXPECT_EQ(g.TypeFloatMin(), -10);
  EXPECT_EQ(g.TypeFloatMax(), 10);
  // Block colours and locks reach every cell of the block and no other.
  gridcell::SetBackColorBlock(g, 1, 2, 2, 2, 0xD2FFFF);
  gridcell::SetLock(g, 1, 2, 2, 2, 1);
  for (int32_t c = 1; c <= 3; ++c) {
    EXPECT_EQ(gridcell::GetBackColor(g, c, 2) == 0xD2FFFF, c <= 2) << c;
    EXPECT_EQ(gridcell::GetLock(g, c, 2), c <= 2 ? 1 : 0) << c;
    EXPECT_NE(gridcell::GetBackColor(g, c, 1), 0xD2FFFF) << c;
  }
  EXPECT_FALSE(g.BlockMode());
  gridcell::SetLock(g, 1, 2, 0);
  EXPECT_EQ(gridcell::GetLock(g, 1, 2), 0);
  // The selection from (5, 7) to (2, 3) comes back normalised.
  sheet::Sheet big = Grid(8, 8);
  big.SetSelection(5, 7, 2, 3);
  int32_t c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  gridcell::GetRange(big, c1, r1, c2, r2);
  EXPECT_EQ(c1, 2);
  EXPECT_EQ(r1, 3);
  EXPECT_EQ(c2, 5);
  EXPECT_EQ(r2, 7);
}

TEST(CellHelpers, ActiveCellWrapsAndTheLastValidRow) {
  sheet::Sheet g = Grid(3, 2);
  const struct {
    int32_t col, row;
    bool right;
    int32_t toCol, toRow;
  } moves[] = {
      {1, 1, true, 2, 1}, {3, 1, true, 1, 2}, {3, 2, true, 1, 1},
      {1, 1, false, 1, 2}, {1, 2, false, 2, 1}, {3, 2, false, 1, 1},
  };
  for (const auto& m : moves) {
    g.SetActiveCell(m.col, m.row);
    gridcell::MoveActiveCell(g, m.right);
    EXPECT_EQ(g.ActiveCol(), m.toCol) << m.col << "," << m.row << (m.right ? " right" : " down");
    EXPECT_EQ(g.ActiveRow(), m.toRow) << m.col << "," << m.row << (m.right ? " right" : " down");
  }
  sheet::Sheet s = Grid(5, 6);
  for (int32_t r = 1; r <= 4; ++r) s.SetText(5, r, "1");
  EXPECT_EQ(gridcell::SearchValidRow(s, 3), 1) << "values only in column 5";
  s.SetText(2, 3, "x");  // not a number, but a value
  EXPECT_EQ(gridcell::SearchValidRow(s, 3), 3);
  s.SetText(1, 5, "0");
  EXPECT_EQ(gridcell::SearchValidRow(s, 3), 5);
}

}  // namespace
