// The design-value and reference tables open at their top-left corner with
// the labels of their rows and columns in sight, and every text of them whole
// at the program's font.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QtWidgets/QComboBox>

#include "anchor/input/tables/TableDialogs.h"
#include "anchor/input/tables/TableDialogCore.h"
#include "anchor/input/tests/DialogTestSupport.h"
#include "platform/forms/grid/Grid.h"
#include "platform/system/system.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace ft = forms::testing;

namespace {

struct ReferenceTables : ::testing::Test {
  testsupport::TestProgramFolder folder;
  void SetUp() override {
    dialogtest::StartWindows();
    ASSERT_TRUE(dialogtest::LoadStore(sys::GetAppPath()));
    morlak::g.tables = morlak::TablesFromAncIni();
  }
  void TearDown() override {
    ft::ResetMsgBox();
    ft::ResetModal();
  }
};

// Every grid shown is at row 1, column 1, with its first row and column
// (the labels of the table, in cells or headers) inside the view.
void ExpectOpenAtTopLeft(QWidget* w) {
  for (auto* g : w->findChildren<forms::Grid*>()) {
    if (!g->isVisibleTo(w)) continue;
    SCOPED_TRACE(g->objectName().toStdString());
    EXPECT_EQ(g->TopRow(), 1);
    EXPECT_EQ(g->LeftCol(), 1);
    const QRect view = g->viewport()->rect();
    const int32_t firstRow = g->ColHeadersShow() ? 0 : 1, firstCol = g->RowHeadersShow() ? 0 : 1;
    for (int32_t c = firstCol; c <= g->MaxCols(); ++c)
      if (g->ColPixels(c) > 0) EXPECT_TRUE(view.contains(g->CellRect(c, firstRow))) << c << "," << firstRow;
    for (int32_t r = firstRow; r <= g->MaxRows(); ++r)
      if (g->RowPixels(r) > 0) EXPECT_TRUE(view.contains(g->CellRect(firstCol, r))) << firstCol << "," << r;
  }
}

TEST_F(ReferenceTables, OpenAtTheirTopLeftWithEveryLabelWhole) {
  using Make = std::function<std::unique_ptr<QWidget>()>;
  struct Case {
    const char* what;
    Make make;
    const char* sheets;  // the list that turns the pages, if any
  };
  const int16_t edit = tablecore::kEdit, assign = tablecore::kAssign;
  const Case cases[] = {
      {"cdlgS30", [edit] { return std::make_unique<cdlgS30>(edit, 1, -1, 0.f); }, "cboAss"},
      {"cdlgS30-assign", [assign] { return std::make_unique<cdlgS30>(assign, 1, 1, 1.2f); }, nullptr},
      {"cdlgS31", [edit] { return std::make_unique<cdlgS31>(edit, 1, nullptr); }, nullptr},
      {"cdlgS31-assign", [assign] { return std::make_unique<cdlgS31>(assign, 1, nullptr); }, nullptr},
      {"cdlgS32", [] { return std::make_unique<cdlgS32>(1, nullptr); }, nullptr},
      {"cdlgS33", [edit] { return std::make_unique<cdlgS33>(edit, nullptr); }, nullptr},
      {"cdlgS35", [] { return std::make_unique<cdlgS35>(); }, "cboAss"},
      {"frmSSLSigmaca", [] { return std::make_unique<frmSSLSigmaca>(0, 0); }, "cboKouhou"},
      {"DlgRSITauTa", [] { return std::make_unique<DlgRSITauTa>(0); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<QWidget> w = c.make();
    w->show();
    auto* list = c.sheets ? ft::ChildAs<QComboBox>(w.get(), QString::fromUtf8(c.sheets)) : nullptr;
    const int pages = list ? list->count() : 1;
    for (int p = 0; p < pages; ++p) {
      SCOPED_TRACE(p);
      if (list) list->setCurrentIndex(p);
      ExpectOpenAtTopLeft(w.get());
      EXPECT_EQ(ft::CutTexts(w.get()).join(QStringLiteral(" | ")).toStdString(), "");
      EXPECT_TRUE(testsupport::RenderPicture(w.get(), QString("%1-%2.png").arg(QString::fromUtf8(c.what)).arg(p)));
    }
    w->close();
  }
}

}  // namespace
