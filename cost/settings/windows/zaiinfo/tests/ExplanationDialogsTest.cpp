// The KTB explanation of the unit-price editor in both of its forms (the
// backfill price note has its own test beside the editor's).
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cost/settings/windows/tanka/DlgKaisetuKTB.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/forms/grid/Grid.h"

namespace {

namespace ft = forms::testing;

template <class T>
T* ChildAs(QWidget* w, const char* name) {
  return ft::ChildAs<T>(w, QString::fromUtf8(name));
}

class ExplanationDialogs : public testing::Test {
 protected:
  void SetUp() override {
    forms::InstallJapaneseFonts();
    ft::ResetModal();
    ft::ResetMsgBox();
  }
  void TearDown() override {
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    ft::ResetModal();
    ft::ResetMsgBox();
  }
};

// Which of columns 2..7 of a row hold the mark, as "101000".
std::string Marks(forms::Grid* g, int row) {
  std::string s;
  for (int c = 2; c <= 7; ++c) s += g->GetText(c, row) == "○" ? '1' : '0';
  return s;
}

TEST_F(ExplanationDialogs, KtbShowsTheTableOfItsTypeAndNothingEdits) {
  struct Case {
    int16_t type;
    const char* caption;
    const char* shown;
    const char* hidden;
    bool note;
  } cases[] = {
      {0, "KTB・荷重分散型永久アンカー　解説", "SprdKTB", "SprdKTBSC", false},
      {1, "KTB・引張型SCアンカー　解説", "SprdKTBSC", "SprdKTB", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ft::OnNextModal([&c](QWidget* w) {
      EXPECT_EQ(w->windowTitle().toStdString(), c.caption);
      auto* g = ChildAs<forms::Grid>(w, c.shown);
      EXPECT_TRUE(g->isVisible());
      EXPECT_FALSE(ChildAs<forms::Grid>(w, c.hidden)->isVisible());
      EXPECT_EQ(ChildAs<QLabel>(w, "LblKTBSC")->isVisible(), c.note);
      // Headings: each body over two columns, right-angle / angle below.
      EXPECT_EQ(g->GetText(4, 1), "PCフレーム");
      int32_t ac = 0, ar = 0, nc = 0, nr = 0;
      ASSERT_TRUE(g->GetCellSpan(5, 1, &ac, &ar, &nc, &nr));
      EXPECT_EQ(ac, 4);
      EXPECT_EQ(nc, 2);
      EXPECT_EQ(g->GetText(6, 2), "直角");
      EXPECT_EQ(g->GetText(7, 2), "角度");
      EXPECT_EQ(g->GetText(8, 1), "備考");
      // Only rows 4 and 8 differ between the two tables.
      const std::string mark = c.note ? " **" : "";
      EXPECT_EQ(g->GetText(1, 4), "アンダープレート(スーパーメタル)" + mark);
      EXPECT_EQ(g->GetText(1, 8), "押えプレート(PCフレーム)" + mark);
      EXPECT_EQ(g->GetText(1, 7), "押えプレート");
      // Rows read off the table: pressing plate 直角/角度 of the frame and 角度 of the others.
      EXPECT_EQ(Marks(g, 3), "000010");
      EXPECT_EQ(Marks(g, 6), "000001");
      EXPECT_EQ(Marks(g, 7), "110001");
      EXPECT_EQ(Marks(g, 8), "001100");
      EXPECT_EQ(Marks(g, 9), "110011");
      EXPECT_EQ(Marks(g, 10), "010001");
      EXPECT_EQ(g->GetText(8, 7), "KS、オクト、KSGシリーズ、f'ck=21N");
      EXPECT_EQ(g->GetText(8, 10), "カクドくん");
      EXPECT_EQ(g->GetText(8, 9), "");
      for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 10; ++row) EXPECT_FALSE(g->IsEditable(col, row)) << col << "," << row;
      EXPECT_EQ(ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
      EXPECT_TRUE(testsupport::RenderPicture(w, c.note ? "buzai-DlgKaisetuKTB-SC.png" : "buzai-DlgKaisetuKTB.png"));
      ft::Click(w, "OKButton");
    });
    DlgKaisetuKTB::ShowForm(nullptr, c.type);
    EXPECT_EQ(ft::ModalsShown(), 1);
    ft::ResetModal();
  }
}

}  // namespace
