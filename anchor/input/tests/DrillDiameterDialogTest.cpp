// The drilling-diameter dialog driven headless over the delivered catalogue.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWidget>

#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/designdata/catalogue/basDB_TENDON.h"
#include "anchor/designdata/catalogue/basDB_TMST.h"
#include "anchor/input/DrillDiameterDialog.h"
#include "anchor/input/tests/DialogTestSupport.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace ft = forms::testing;
using dialogtest::C;
using dialogtest::Edit;

namespace {

struct DrillDiameterDialogTest : ::testing::Test {
  testsupport::TestProgramFolder folder;
  void SetUp() override {
    dialogtest::StartWindows();
    catalogue::Location() = {folder.Path().string() + "/KorvelData\\", "AncDB00\\"};
    ASSERT_TRUE(basAnchor::LoadTmstMaster());
  }
  void TearDown() override {
    ft::ResetMsgBox();
    ft::ResetModal();
  }
  static void ClickCell(forms::Grid* g, int col, int row) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(col, row).center());
  }
};

// The grid of a member and steel type; one standard drilling type at a
// time; 0 empties a diameter and an out-of-range one is refused; leaving the
// steel type saves both the standard type and the diameters.
TEST_F(DrillDiameterDialogTest, DiametersAndTheStandardTypeAreShownEditedAndSaved) {
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("削孔径－PC鋼より線"));
    auto* g = C<forms::Grid>(w, "vaSpread1");
    EXPECT_EQ(g->MaxRows(), 8);  // the standard-type row and 7 tendons
    EXPECT_EQ(g->GetText(4, 0), "標準");
    EXPECT_EQ(g->GetText(5, 0), "(未登録)");
    EXPECT_EQ(g->GetText(0, 2), "1");
    EXPECT_EQ(g->GetText(2, 2), "E5-1");
    EXPECT_EQ(g->GetText(3, 2), "38.6");
    EXPECT_EQ(g->GetText(4, 2), "90");
    EXPECT_EQ(g->GetText(5, 7), "135");
    EXPECT_EQ(g->GetText(4, 1), "1");
    ClickCell(g, 6, 1);
    EXPECT_EQ(g->GetText(6, 1), "1");
    EXPECT_EQ(g->GetText(4, 1), "0");
    Edit(g, 5, 3, "0");
    EXPECT_EQ(g->GetText(5, 3), "");
    Edit(g, 4, 2, "1000");
    EXPECT_EQ(g->GetText(4, 2), "90");
    C<QRadioButton>(w, "optType(1)")->click();
    EXPECT_EQ(g->GetText(2, 2), "E6-1");
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSSaku(0);
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("入力エラー"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QStringLiteral("削孔径に範囲外の数値が入力されました。\n入力範囲：1 ～ 999"));
  std::vector<basDB_TENDON::typTENDONREC> all;
  ASSERT_TRUE(basDB_TENDON::ReadAllTendons(all));
  int seen = 0;
  for (const auto& r : all)
    if (r.Key.intTdCode == 1 && r.Key.intTdMeCode == 10 && r.Key.intTdStCode == 0 && r.Key.intTdNum <= 1) {
      ++seen;
      EXPECT_EQ(r.intTdSaku, (r.Key.intTdNum == 0 ? std::array<int16_t, 5>{90, 115, 0, 0, 0}
                                                  : std::array<int16_t, 5>{90, 0, 0, 0, 0}));
    }
  EXPECT_EQ(seen, 2);
  std::vector<basDB_TMST::typTMSTREC> rows;
  ASSERT_TRUE(basDB_TMST::ReadAllTmst(rows));
  for (const auto& m : rows)
    if (m.MT_CODE == 1 && m.MT_MECODE == 10) {
      EXPECT_EQ(m.MT_STA[0].MT_SAKUF, "2");
      EXPECT_EQ(m.MT_STA[1].MT_SAKUF, "0");
    }
}

// Typed key by key, 1000 reaches the range check (it once lost its last
// digit while typed and stood as 100 without a word); 999 is taken.
TEST_F(DrillDiameterDialogTest, AFourDigitDiameterTypedIsRefusedWithTheRangeMessage) {
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    auto* g = C<forms::Grid>(w, "vaSpread1");
    g->setFocus();
    for (const auto& [typed, shown] : {std::pair{"1000", "90"}, std::pair{"999", "999"}}) {
      g->SetActiveCell(4, 2);
      QTest::keyClicks(g, typed);
      QTest::keyClick(g, Qt::Key_Return);
      EXPECT_EQ(g->GetText(4, 2), shown) << typed;
    }
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSSaku(0);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QStringLiteral("削孔径に範囲外の数値が入力されました。\n入力範囲：1 ～ 999"));
}

// No standard drilling type ticked: OK and the steel-type switch are
// refused with the message and the last ticked box comes back.
TEST_F(DrillDiameterDialogTest, WithoutAStandardTypeNothingIsSaved) {
  ft::ScriptMsgBox({forms::vbOK, forms::vbOK, forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    auto* g = C<forms::Grid>(w, "vaSpread1");
    ClickCell(g, 5, 1);  // type 2 ticked, type 1 unticked
    ClickCell(g, 5, 1);  // and unticked again: none
    EXPECT_EQ(g->GetText(5, 1), "0");
    ft::Click(w, "OKButton");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(g->GetText(5, 1), "1");  // the last ticked box again
    ClickCell(g, 5, 1);
    C<QRadioButton>(w, "optType(1)")->click();
    EXPECT_TRUE(C<QRadioButton>(w, "optType(0)")->isChecked());
    EXPECT_EQ(g->GetText(2, 2), "E5-1");
    // Unticking the stored type before any box was ticked: the stored one
    // comes back.
    C<QRadioButton>(w, "optType(1)")->click();  // saves type 2 for steel 0
    ASSERT_EQ(g->GetText(4, 1), "1");
    ClickCell(g, 4, 1);
    EXPECT_EQ(g->GetText(4, 1), "0");
    ft::Click(w, "OKButton");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(g->GetText(4, 1), "1");
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSSaku(0);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 3u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("選択エラー"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text,
            QStringLiteral("削孔種が選択されていません。\n削孔種をひとつ選択してください。"));
}

// A category without members: "(未登録)" alone, and nothing but Cancel to
// press; the drilling-type names have no member to be set for.
TEST_F(DrillDiameterDialogTest, ACategoryWithoutMembersLeavesOnlyCancel) {
  auto& header = basAnchor::g.usrAncMaster[static_cast<size_t>(basAnchor::g.intMethodGroup[0])].usrTmst;
  header.MT_STANUM = 0;
  bool opened = false;
  ft::OnNextModal([&](QWidget* w) {
    opened = true;
    auto* members = C<QComboBox>(w, "cboTendon");
    ASSERT_EQ(members->count(), 1);
    EXPECT_EQ(members->itemText(0), QStringLiteral("(未登録)"));
    for (const char* name : {"vaSpread1", "Frame1", "cmdEntry", "OKButton"})
      EXPECT_FALSE(C<QWidget>(w, name)->isEnabled()) << name;
    EXPECT_TRUE(C<QWidget>(w, "CancelButton")->isEnabled());
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSSaku(0);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
}

TEST_F(DrillDiameterDialogTest, Rendering) {
  ft::OnNextModal([](QWidget* w) {
    dialogtest::Png(w, "cdlgS2_drill_diameters.png");
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSSaku(0);
}

TEST_F(DrillDiameterDialogTest, EveryKindShowsItsTextsWhole) {
  for (int16_t k = 0; k < 6; ++k) {
    std::string found = "not opened";
    ft::OnNextModal([&](QWidget* w) {
      found = ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString();
      EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("cdlgS2-%1.png").arg(k)));
      ft::Click(w, "CancelButton");
    });
    ancwindows::mnuSSaku(k);
    ft::ResetModal();
    EXPECT_EQ(found, "") << "kind " << k;
  }
}

}  // namespace
