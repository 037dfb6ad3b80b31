#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <memory>

#include "common/spread/CommonControl.h"
#include "common/spread/CommonEventSpread.h"
#include "common/spread/basSpreadOption.h"
#include "platform/forms/grid/Grid.h"

namespace {

using forms::Grid;

constexpr int32_t kButtonFace = static_cast<int32_t>(0x8000000Fu);

// 4 x 3 grid: column 1 locked, column 2 static text, column 3 a formula,
// column 4 plain; every cell filled.
std::unique_ptr<Grid> FilledGrid() {
  auto g = std::make_unique<Grid>();
  g->SetMaxCols(4);
  g->SetMaxRows(3);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c) g->SetText(c, r, "v");
  g->SetRow(-1);
  g->SetCol(1);
  g->SetLock(true);
  g->SetCol(2);
  g->SetCellType(sheet::CellTypeStaticText);
  g->SetCol(3);
  g->SetFormula("1+1");
  return g;
}

TEST(SpreadDeleteKey, OnlyTheDeleteKeyActs) {
  auto g = FilledGrid();
  g->SetActiveCell(4, 1);
  EXPECT_FALSE(CommonControl::SpreadDeleteKey(*g, 8));
  EXPECT_EQ(g->GetText(4, 1), "v");
}

TEST(SpreadDeleteKey, SingleCellSkipsLockedStaticAndFormulaCells) {
  auto g = FilledGrid();
  int changes = 0;
  QObject::connect(g.get(), &Grid::Change, [&](int, int) { ++changes; });
  struct Case {
    int col;
    const char* after;
  } cases[] = {{1, "v"}, {2, "v"}, {3, "2"}, {4, ""}};
  for (const auto& c : cases) {
    g->SetActiveCell(c.col, 2);
    EXPECT_TRUE(CommonControl::SpreadDeleteKey(*g, 46));
    EXPECT_EQ(g->GetText(c.col, 2), c.after) << c.col;
  }
  EXPECT_EQ(changes, 1);  // the emptied cell reports its change as typing does
}

TEST(SpreadDeleteKey, BlockClearsOnlyFreeCellsAndRestoresRedraw) {
  auto g = FilledGrid();
  g->SetSelection(1, 1, 4, 2);
  EXPECT_TRUE(CommonControl::SpreadDeleteKey(*g, 46));
  for (int r = 1; r <= 2; ++r) {
    EXPECT_EQ(g->GetText(1, r), "v");
    EXPECT_EQ(g->GetText(2, r), "v");
    EXPECT_EQ(g->GetText(3, r), "2");
    EXPECT_EQ(g->GetText(4, r), "");
  }
  EXPECT_EQ(g->GetText(4, 3), "v");  // outside the block
  EXPECT_TRUE(g->ReDraw());
}

TEST(ControlLooks, EnabledAndReadOnlyColours) {
  QLineEdit box;
  struct Case {
    bool readOnlyLook;
    bool flag;
    int32_t colour;
    bool enabled;
  } cases[] = {
      {false, true, 0xFFFFFF, true},
      {false, false, kButtonFace, false},
      {true, true, 0xC0FFFF, true},
      {true, false, kButtonFace, false},
  };
  for (const auto& c : cases) {
    box.setReadOnly(false);
    if (c.readOnlyLook)
      CommonControl::SetReadOnlyColor(c.flag, &box);
    else
      CommonControl::SetEnabledColor(c.flag, &box);
    EXPECT_EQ(CommonControl::ControlBackColor(&box), c.colour);
    EXPECT_EQ(box.isEnabled(), c.enabled);
    EXPECT_EQ(box.isReadOnly(), c.readOnlyLook);  // the enabled look leaves read-only alone
  }
  CommonControl::SetEnabledColor(false, &box);
  EXPECT_EQ(box.palette().color(QPalette::Base), QColor(212, 208, 200));  // button face
  // a control without a read-only setting takes the colour only
  QWidget plain;
  CommonControl::SetReadOnlyColor(true, &plain);
  EXPECT_EQ(CommonControl::ControlBackColor(&plain), 0xC0FFFF);
}

TEST(ControlLooks, ComboDropHeightInItems) {
  QComboBox combo;
  for (int i = 0; i < 5; ++i) combo.addItem(QString::number(i));
  CommonControl::SetComboDropHeight(&combo, -1);
  EXPECT_EQ(combo.maxVisibleItems(), 5);
  CommonControl::SetComboDropHeight(&combo, 3);
  EXPECT_EQ(combo.maxVisibleItems(), 3);
}

TEST(GridLooks, SpreadStyleAndEnabledLook) {
  QWidget form;
  auto* a = new Grid(&form);
  auto* b = new Grid(&form);
  CommonControl::SetFormSpreadStyle(&form);
  for (Grid* g : {a, b}) {
    EXPECT_EQ(g->GetLook().shadowColor, 0xF7FEE0);
    EXPECT_EQ(g->GetLook().selBackColor, 0xC56A31);  // RGB(49, 106, 197)
    EXPECT_EQ(g->GetLook().selForeColor, 0xFFFFFF);
    EXPECT_EQ(g->GetLook().shadowDark, 0x808080);
    EXPECT_EQ(g->GetLook().fontName, "ＭＳ ゴシック");
  }
  CommonControl::SetSpreadEnabled(false, *a);
  EXPECT_FALSE(a->isEnabled());
  EXPECT_EQ(a->ShownBackColor(2, 2), kButtonFace);
  EXPECT_EQ(a->ShownForeColor(2, 2), static_cast<int32_t>(0x80000010u));
  EXPECT_EQ(a->GetLook().shadowText, static_cast<int32_t>(0x80000010u));
  CommonControl::SetSpreadEnabled(true, *a);
  EXPECT_TRUE(a->isEnabled());
  EXPECT_EQ(a->ShownBackColor(2, 2), 0xFFFFFF);
  a->SetCol(2);
  a->SetRow(2);
  a->SetLock(true);
  EXPECT_EQ(a->ShownBackColor(2, 2), 0xDDFFFF);  // locked cells show the lock colour
  EXPECT_EQ(a->GetLook().shadowColor, 0xF7FEE0);
}

TEST(GridText, ReadersWritersAndHeaderRows) {
  Grid g;
  g.SetMaxCols(3);
  g.SetMaxRows(3);
  g.SetColHeaderRows(2);
  CommonControl::SetSpreadText(g, "左端座標", 1, -1000);
  CommonControl::SetSpreadText(g, 2.5, 2, 2);
  EXPECT_EQ(g.Col(), 1);  // the writer does not select
  EXPECT_EQ(CommonControl::GetSpreadText(g, 1, -1000), "左端座標");
  EXPECT_EQ(CommonControl::GetSpreadText(g, 2, 2), "2.5");
  EXPECT_EQ(g.Col(), 2);  // the reader selects
  EXPECT_EQ(basSpreadOption::GetCellText(2, 2, g), "2.5");
  CommonEvent::SetCellText(g, "x", 3, 3);
  EXPECT_EQ(CommonEvent::GetCellText(g, 3, 3), "x");
  EXPECT_EQ(g.Row(), 3);
}

TEST(GridText, EditReplaceFollowsTheNumberInTheCell) {
  Grid g;
  g.SetMaxCols(2);
  g.SetMaxRows(4);
  g.SetCol(1);
  g.SetRow(-1);
  g.SetCellType(sheet::CellTypeFloat);
  g.SetText(1, 1, "0");
  g.SetText(1, 2, "2.5");
  struct Case {
    int col, row;
    bool replace;
  } cases[] = {{1, 1, false}, {1, 2, true}, {1, 3, false}, {2, 1, true}};
  for (const auto& c : cases) {
    g.SetEditModeReplace(!c.replace);
    basSpreadOption::SetEditReplace(g, c.col, c.row);
    EXPECT_EQ(g.EditModeReplace(), c.replace) << c.col << "," << c.row;
  }
}

TEST(GridText, ClearingHelpers) {
  auto g = FilledGrid();
  g->SetActiveCell(1, 1);  // locked
  CommonEvent::ClearActiveCellText(*g, 4, 3);
  EXPECT_EQ(g->GetText(1, 1), "v");
  g->SetActiveCell(4, 1);
  CommonEvent::ClearActiveCellText(*g, 0, 0);
  EXPECT_EQ(g->GetText(4, 1), "");
  CommonEvent::ClearBlockText(*g, 1, 2, 2, 3);  // the clear action ignores locks
  EXPECT_EQ(g->GetText(1, 2), "");
  EXPECT_EQ(g->GetText(2, 3), "");
  EXPECT_EQ(g->GetText(4, 2), "v");
  EXPECT_FALSE(g->BlockMode());
  CommonEvent::ClearSpreadText(*g, 4, 2);
  EXPECT_EQ(g->GetText(4, 2), "");
  EXPECT_EQ(g->GetText(4, 3), "v");
  CommonEvent::ClearSpreadText(*g, -1, -1);
  EXPECT_EQ(g->GetText(4, 3), "");
  CommonEvent::SetActiveCell(*g, 2, 3);
  EXPECT_EQ(g->ActiveCol(), 2);
  EXPECT_EQ(g->ActiveRow(), 3);
}

}  // namespace
