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
      EXPECT_EQ(ft::NotShownWhole(w.get()).join(QStringLiteral(" | ")).toStdString(), "");
      EXPECT_TRUE(testsupport::RenderPicture(w.get(), QString("%1-%2.png").arg(QString::fromUtf8(c.what)).arg(p)));
    }
    w->close();
  }
}

}  // namespace
