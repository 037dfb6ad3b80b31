// Typing into the grids of the cost windows with real key events: a key on a
// selected cell showing a zero is the new entry (8 on 0.000 gives 8.000, as
// the estimate then uses it); F2 opens the text as it stands.
#include <QtTest/QTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <functional>

#include "cost/anchor/clsEstyCalc.h"
#include "cost/facade/TesselWindows.h"
#include "cost/facade/clsFrmOut.h"
#include "cost/facade/tests/HandCaseAnchors.h"
#include "cost/files/CostFolder.h"
#include "cost/settings/windows/buga/frmBugaA1.h"
#include "cost/settings/windows/tanka/frmTanka.h"
#include "cost/settings/windows/zaiinfo/frmZaiInfo.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

namespace ft = forms::testing;

bool IsNumberCell(forms::Grid& g, int c, int r) {
  const sheet::Cell* cell = g.CellAt(c, r);
  return cell && g.IsEditable(c, r) && !g.ColHidden(c) && !g.RowHidden(r) &&
         (cell->style.type == sheet::CellTypeFloat || cell->style.type == sheet::CellTypeInteger ||
          cell->style.type == sheet::CellTypeCurrency || cell->style.type == sheet::CellTypeNumber);
}

// On the first editable number cell of the grid: set 0 (or empty), click it, type 8 and
// Enter; the cell reads 8. Then F2 opens its text whole, caret at the end
// unless the window selects it, and Escape keeps it.
void TypeEightOnAZero(QWidget* w, const char* gridName) {
  SCOPED_TRACE(gridName);
  auto* g = ft::ChildAs<forms::Grid>(w, QString::fromUtf8(gridName));
  int col = 0, row = 0;
  for (int r = 1; r <= g->MaxRows() && !col; ++r)
    for (int c = 1; c <= g->MaxCols() && !col; ++c)
      if (IsNumberCell(*g, c, r) && g->CellAt(c, r)->style.max >= 8) col = c, row = r;
  ASSERT_GT(col, 0) << "no editable number cell";
  // a zero where the cell takes one, else the empty cell of a value not entered
  g->SetText(col, row, g->CellAt(col, row)->style.min <= 0 ? "0" : "");
  ASSERT_TRUE(g->MoveActiveCell(col, row));
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(col, row).center());
  ASSERT_EQ(g->ActiveCol(), col);
  QTest::keyClick(g, Qt::Key_8);
  ASSERT_TRUE(g->IsEditing());
  EXPECT_EQ(g->EditorText(), QStringLiteral("8"));
  QTest::keyClick(ft::GridEditor(g), Qt::Key_Return);
  double v = -1;
  EXPECT_TRUE(g->GetFloat(col, row, &v)) << g->GetText(col, row);
  EXPECT_EQ(v, 8) << g->GetText(col, row);
  ASSERT_TRUE(g->MoveActiveCell(col, row));
  QTest::keyClick(g, Qt::Key_F2);
  ASSERT_TRUE(g->IsEditing());
  QLineEdit* e = ft::GridEditor(g);
  EXPECT_EQ(e->text().toStdString(), g->GetText(col, row));
  EXPECT_TRUE(e->selectedText() == e->text() || e->cursorPosition() == e->text().size());
  QTest::keyClick(e, Qt::Key_Escape);
  EXPECT_EQ(v, 8);
}

class CostGridTyping : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  costfile::Folders saved = costfile::ProgramFolders();
  void SetUp() override {
    forms::InstallJapaneseFonts();
    forms::RouteCoreMessageBoxes();
    tesselwin::InstallDefaultWindows();
    tesselwin::Dde().on = false;
    ft::ResetMsgBox();
    ft::ResetModal();
    costfile::ProgramFolders() = {folder.Path().string() + "/", "KorvelData/AncDB00/"};
    DataKeeperForTesselDll().SetDefault_frmDigLData();
    DataKeeperForTesselDll().OnerFormtype(0);
  }
  void TearDown() override {
    ft::ResetMsgBox();
    ft::ResetModal();
    costfile::ProgramFolders() = saved;
  }
};

TEST_F(CostGridTyping, AKeyOnAZeroIsTheNewEntryInEveryCostGrid) {
  struct Case {
    const char* what;
    const char* grid;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"drilling lengths", "sprDigDepth",
       [] {
         typCOND_CHOICE choice{};
         typCOND_COMM comm{};
         std::vector<typCOND_ANC> anc;
         std::vector<typCOND_FRAME> frame;
         handcase::Fill(choice, comm, anc);
         clsFrmOut out;
         out.SetChoice(choice);
         out.Soukatsu_Show(choice, comm, anc, frame);
       }},
      {"unit prices", "sprTanka", [] { frmTanka::ShowForm("Tanka.t180", 2); }},
      {"materials", "sprComm(0)", [] { frmZaiInfo::ShowForm("Tanka.t180"); }},
      {"labour rates", "sprHenseiAnc", [] { frmBugaA1::ShowForm("Bugakari.b180"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool seen = false;
    ft::OnNextModal([&](QWidget* w) {
      seen = true;
      TypeEightOnAZero(w, c.grid);
      qobject_cast<QDialog*>(w)->reject();
    });
    c.open();
    EXPECT_TRUE(seen);
    ft::ResetModal();
  }
}

}  // namespace
