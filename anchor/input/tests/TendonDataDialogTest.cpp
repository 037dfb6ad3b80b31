// The tendon data dialog driven headless over the delivered
// catalogue: what it shows of a member, the name check on leaving a member,
// the save on leaving a steel type, the per-strand load check and the reply
// of the chooser.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/designdata/basAncIni.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/designdata/catalogue/basDB_TENDON.h"
#include "anchor/input/TendonDataDialog.h"
#include "anchor/input/tables/DrawCanvas.h"
#include "anchor/input/tests/DialogTestSupport.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Testing.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace ft = forms::testing;
using dialogtest::C;
using dialogtest::Edit;
using dialogtest::Png;

namespace {

struct TendonDataDialogTest : dialogtest::CatalogueWindowsTest {
  // The names of the catalogue's tendons of a member and steel type, by number.
  static std::vector<std::string> Names(int16_t me, int16_t steel) {
    std::vector<basDB_TENDON::typTENDONREC> all;
    EXPECT_TRUE(basDB_TENDON::ReadAllTendons(all));
    std::vector<std::string> out;
    for (const auto& r : all)
      if (r.Key.intTdCode == 1 && r.Key.intTdMeCode == me && r.Key.intTdStCode == steel) {
        EXPECT_EQ(r.Key.intTdNum, static_cast<int16_t>(out.size()));
        out.push_back(r.strTdName);
      }
    return out;
  }
};

// The strand category in SI units: the members in list order (deleted rows
// left out, a shared list position taken by the later row), the first
// member's tendons, loads and plates; the KTB member's button and columns.
TEST_F(TendonDataDialogTest, ShowsTheMembersAndTendonsOfTheCategory) {
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("テンドン規格－PC鋼より線"));
    auto* members = C<QComboBox>(w, "cboTendon");
    ASSERT_EQ(members->count(), 16);
    EXPECT_EQ(members->itemText(0), QStringLiteral("EHDアンカーHP"));
    EXPECT_EQ(members->itemText(4), QStringLiteral("PC鋼より線アンカー（標準型F）"));
    EXPECT_EQ(members->itemText(11), QStringLiteral("PC鋼より線アンカー（標準型G）"));
    auto* g = C<forms::Grid>(w, "vaSpread1");
    EXPECT_EQ(g->MaxRows(), 7);
    EXPECT_EQ(g->GetText(4, 0), "引張荷重\rTus (N)");
    EXPECT_EQ(g->GetText(2, 2), "E5-2");
    EXPECT_EQ(g->GetText(3, 2), "77.2");
    EXPECT_EQ(g->GetText(4, 2), "366000");
    EXPECT_EQ(g->GetText(5, 2), "312000");
    EXPECT_EQ(g->GetText(6, 2), "1000");
    EXPECT_EQ(g->GetText(7, 1), "200");  // plate kind 0 (支圧板A)
    EXPECT_EQ(g->GetText(10, 1), "118");
    EXPECT_TRUE(g->ColHidden(11));
    EXPECT_EQ(C<QComboBox>(w, "cboPlate")->currentText(), QStringLiteral("支圧板A"));
    EXPECT_EQ(C<forms::TextBox>(w, "imTxtTenLD")->Text(), QStringLiteral("183000"));
    EXPECT_EQ(C<QRadioButton>(w, "optType(1)")->text(), QStringLiteral("15.2mm"));
    EXPECT_FALSE(C<QPushButton>(w, "cmdSub")->isVisibleTo(w));
    EXPECT_FALSE(C<QPushButton>(w, "cmdEntry")->isVisibleTo(w));
    // The second nut kind: column 10 follows it.
    auto* nuts = C<QComboBox>(w, "cboNut");
    nuts->setCurrentIndex(1);
    emit nuts->activated(1);
    EXPECT_EQ(g->GetText(10, 1), "60");
    // The KTB member: its button, a hidden perimeter and the bodies column.
    members->setCurrentIndex(3);
    emit members->activated(3);
    EXPECT_EQ(C<QPushButton>(w, "cmdSub")->text(), QStringLiteral("KTB設定..."));
    EXPECT_TRUE(C<QPushButton>(w, "cmdSub")->isVisibleTo(w));
    EXPECT_EQ(g->MaxRows(), 3);
    EXPECT_TRUE(g->ColHidden(3));
    EXPECT_FALSE(g->ColHidden(11));
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSKikaku(0);
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
}

// An erased name blocks leaving the member and OK; leaving the steel type
// saves, the later tendons moving up one number.
TEST_F(TendonDataDialogTest, AnErasedNameBlocksTheMemberSwitchAndIsDroppedOnTheSteelSwitch) {
  ft::ScriptMsgBox({forms::vbOK, forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    auto* members = C<QComboBox>(w, "cboTendon");
    auto* g = C<forms::Grid>(w, "vaSpread1");
    Edit(g, 2, 2, QString());
    EXPECT_TRUE(g->GetText(4, 2).empty());  // the whole row is cleared
    members->setCurrentIndex(2);
    emit members->activated(2);
    EXPECT_EQ(members->currentIndex(), 0);
    ft::Click(w, "OKButton");
    EXPECT_TRUE(w->isVisible());
    C<QRadioButton>(w, "optType(1)")->click();
    EXPECT_EQ(g->GetText(2, 1), "E6-1");
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSKikaku(0);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QStringLiteral("呼び名を入力してください。"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].icon, forms::vbInformation);
  EXPECT_EQ(Names(10, 0), (std::vector<std::string>{"E5-1", "E5-3", "E5-4", "E5-5", "E5-6", "E5-7"}));
}

// A per-strand load of 0 is refused with the SI bounds and the old value
// comes back; an accepted value goes with the next save into the master.
// A fibre tendon category leaves the yield column empty: the Delete key,
// which takes every cell of the grid back into the tendons, clears the
// plate size it was pressed on but keeps the yield loads the catalogue holds.
TEST_F(TendonDataDialogTest, DeleteKeyKeepsTheYieldLoadsTheGridDoesNotShow) {
  int16_t category = -1;
  for (int16_t i = 0; i < basAnchor::g.intMethodGroupNum; ++i)
    if (basAnchor::g.usrAncMaster[static_cast<size_t>(basAnchor::g.intMethodGroup[static_cast<size_t>(i)])]
            .usrTmst.MT_CODE == 4)
      category = i;
  ASSERT_GE(category, 0);
  ft::OnNextModal([](QWidget* w) {
    auto* g = C<forms::Grid>(w, "vaSpread1");
    ASSERT_GE(g->MaxRows(), 2);
    EXPECT_EQ(g->GetText(2, 1), "CF12.5-1");
    EXPECT_EQ(g->GetText(5, 1), "");  // not shown for this category
    EXPECT_EQ(g->GetText(7, 1), "200");
    // Nor does the per-strand strip speak of strands here.
    auto* strip = C<DrawCanvas>(w, "picPC");
    strip->grab();  // paints it
    EXPECT_TRUE(strip->Printed().empty());
    g->SetActiveCell(7, 1);
    g->SetSelection(7, 1, 7, 1);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(g, &del);
    EXPECT_EQ(g->GetText(7, 1), "");
    ft::Click(w, "OKButton");
  });
  ancwindows::mnuSKikaku(category);
  std::vector<basDB_TENDON::typTENDONREC> all;
  ASSERT_TRUE(basDB_TENDON::ReadAllTendons(all));
  int checked = 0;
  for (const auto& r : all) {
    if (r.Key.intTdCode != 4 || r.Key.intTdMeCode != 1 || r.Key.intTdStCode != 0) continue;
    if (r.Key.intTdNum == 0) {
      EXPECT_EQ(r.lngTdSurLd[0], 16300);
      EXPECT_EQ(r.lngTdSurLd[1], 160000);
      EXPECT_EQ(r.usrTdPlate[0].intTdPltLeg, 0);  // the cell Delete was pressed on
      ++checked;
    }
    if (r.Key.intTdNum == 1) {
      EXPECT_EQ(r.lngTdSurLd[1], 320000);
      EXPECT_EQ(r.usrTdPlate[0].intTdPltLeg, 200);
      ++checked;
    }
  }
  EXPECT_EQ(checked, 2);
}

TEST_F(TendonDataDialogTest, PerStrandLoadsAreCheckedAndSaved) {
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    auto* box = C<forms::TextBox>(w, "imTxtTenLD");
    EXPECT_FALSE(box->UserEnter(QStringLiteral("0")));
    EXPECT_EQ(box->Text(), QStringLiteral("183000"));
    EXPECT_TRUE(box->UserEnter(QStringLiteral("184000")));
    ft::Click(w, "OKButton");
  });
  ancwindows::mnuSKikaku(0);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("入力エラー"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QStringLiteral("引張荷重に範囲外の数値が入力されました。\n入力範囲：1 ～ 9999999"));
  ASSERT_TRUE(basAnchor::LoadTmstMaster());  // from the file again
  bool found = false;
  for (const auto& m : basAnchor::g.usrAncMaster)
    if (m.usrTmst.MT_CODE == 1 && m.usrTmst.MT_MECODE == 10) {
      found = true;
      EXPECT_EQ(m.usrTmst.MT_STA[0].MT_TENLD[1], 184000);
      EXPECT_EQ(m.usrTmst.MT_STA[0].MT_TENLD[0], 18700);
    }
  EXPECT_TRUE(found);
}

// A perimeter the cell cannot take, typed key by key, is refused with the
// dialog's own message (the item and its bounds 1.00 to 999.99), not the
// grid's bare one, and the stored perimeter comes back; letters do not reach
// the number cell; a perimeter at the lower bound is taken.
TEST_F(TendonDataDialogTest, APerimeterOutsideItsBoundsIsRefusedNamingTheItem) {
  ft::ScriptMsgBox({forms::vbOK, forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    auto* g = C<forms::Grid>(w, "vaSpread1");
    g->setFocus();
    for (const auto& [typed, shown] : {std::pair{"0.5", "38.6"}, std::pair{"1000", "38.6"},
                                       std::pair{"abc", "38.6"}, std::pair{"1", "1.0"}}) {
      g->SetActiveCell(3, 1);
      QTest::keyClicks(g, typed);
      QTest::keyClick(g, Qt::Key_Return);
      EXPECT_EQ(g->GetText(3, 1), shown) << typed;
    }
    EXPECT_EQ(tendonspec::S().usrTendonList[0].sngTdSyutyou, 1.0f);
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSKikaku(0);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(ft::ShownMsgBoxes()[static_cast<size_t>(i)].title, QStringLiteral("入力エラー"));
    EXPECT_EQ(ft::ShownMsgBoxes()[static_cast<size_t>(i)].text,
              QStringLiteral("見かけの周長に範囲外の数値が入力されました。\n入力範囲：1.00 ～ 999.99"));
  }
}

// The chooser: read only, no target column; OK answers with the active row,
// loads in kN cut to one decimal; Cancel answers "CANCELED".
TEST_F(TendonDataDialogTest, SelectionModeRepliesWithTheActiveRow) {
  morlak::g.DDEswitch = true;
  ft::OnNextModal([](QWidget* w) {
    auto* g = C<forms::Grid>(w, "vaSpread1");
    EXPECT_TRUE(g->ColHidden(1));
    EXPECT_FALSE(g->IsEditable(2, 2));
    EXPECT_FALSE(C<QComboBox>(w, "cboPlate")->isEnabled());
    g->SetActiveCell(2, 2);
    ft::Click(w, "OKButton");
  });
  ancwindows::mnuSKikaku(0);
  EXPECT_EQ(morlak::g.DDEreturnText, "EHDアンカーHP,12.7mm,E5-2,77.2,90,366,312,");
  ft::OnNextModal([](QWidget* w) { ft::Click(w, "CancelButton"); });
  ancwindows::mnuSKikaku(0);
  EXPECT_EQ(morlak::g.DDEreturnText, "CANCELED");
}

// The chooser hides the per-strand strip when it opens; a later member
// switch shows it again by the member's rules, its boxes still greyed.
TEST_F(TendonDataDialogTest, SelectionModeShowsTheStrandStripAgainAfterAMemberSwitch) {
  morlak::g.DDEswitch = true;
  ft::OnNextModal([](QWidget* w) {
    auto* strip = C<QWidget>(w, "picPC");
    EXPECT_FALSE(strip->isVisibleTo(w));
    auto* members = C<QComboBox>(w, "cboTendon");
    ASSERT_GT(members->count(), 1);
    members->setCurrentIndex(1);
    emit members->activated(1);
    EXPECT_TRUE(strip->isVisibleTo(w));
    EXPECT_FALSE(C<QWidget>(w, "imTxtTenLD")->isEnabled());
    EXPECT_FALSE(C<QWidget>(w, "imTxtSurLD")->isEnabled());
    EXPECT_FALSE(C<QComboBox>(w, "cboPlate")->isEnabled());
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSKikaku(0);
  EXPECT_EQ(morlak::g.DDEreturnText, "CANCELED");
}

// The SEEE lengths: the manchette alone for the first steel types, both
// anchor-body types for the others; what OK of the lengths dialog leaves in
// the list is saved with the tendons.
TEST_F(TendonDataDialogTest, SeeeLengthsAreEditedAndSavedWithTheTendons) {
  ft::OnNextModal([](QWidget* w) {
    auto* sub = C<QPushButton>(w, "cmdSub");
    EXPECT_EQ(sub->text(), QStringLiteral("マンション長設定"));
    ft::OnNextModal([](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), QStringLiteral("詳細情報-マンション長"));
      EXPECT_FALSE(C<QWidget>(d, "tabsSoil")->isVisibleTo(d));
      auto* g = C<forms::Grid>(d, "vaSpread1");
      EXPECT_TRUE(g->ColHidden(3));
      EXPECT_EQ(g->MaxRows(), 4);  // the named entries
      EXPECT_EQ(g->GetText(1, 1), "F17.8-1");
      Edit(g, 2, 1, "350");
      ft::Click(d, "OKButton");
    });
    ft::Click(sub);
    C<QRadioButton>(w, "optType(2)")->click();  // saves the first steel type
    EXPECT_EQ(sub->text(), QStringLiteral("アンカー体設定"));
    ft::OnNextModal([](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), QStringLiteral("詳細情報-アンカー体"));
      auto* g = C<forms::Grid>(d, "vaSpread1");
      EXPECT_EQ(g->GetText(5, 1), "900");  // 300 + 400 + 200
      auto* tabs = C<forms::TabStrip>(d, "tabsSoil");
      tabs->SetSelectedIndex(2);
      EXPECT_EQ(g->GetText(5, 1), "1050");  // 300 + 500 + 250
      Edit(g, 3, 1, "");
      EXPECT_EQ(g->GetText(5, 1), "550");
      Png(d, "cdlgS1_SEEE_lengths.png");
      ft::Click(d, "OKButton");
    });
    ft::Click(sub);
    ft::Click(w, "OKButton");
  });
  ancwindows::mnuSKikaku(1);
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
  std::vector<basDB_TENDON::typTENDONREC> all;
  ASSERT_TRUE(basDB_TENDON::ReadAllTendons(all));
  int seen = 0;
  for (const auto& r : all) {
    if (r.Key.intTdCode != 2 || r.Key.intTdNum != 0) continue;
    if (r.Key.intTdStCode == 0) {
      ++seen;
      EXPECT_EQ(r.usrTdLen[0], (basDB_TENDON::typTENDONLEN{350, 400, 200}));
      EXPECT_EQ(r.usrTdLen[1], (basDB_TENDON::typTENDONLEN{300, 500, 250}));
    } else if (r.Key.intTdStCode == 2) {
      ++seen;
      EXPECT_EQ(r.usrTdLen[0], (basDB_TENDON::typTENDONLEN{300, 400, 200}));
      EXPECT_EQ(r.usrTdLen[1], (basDB_TENDON::typTENDONLEN{300, 0, 250}));
    }
  }
  EXPECT_EQ(seen, 2);
}

// The SEEE lengths at their limits on the second anchor-body type (row 1
// holds 300, 500, 250): a up to 999, b up to 9999, c up to 99 mm; one more
// is kept out and the sum shows what the cells hold (999 + 9999 + 99 =
// 11097); the first type is left as it was.
TEST_F(TendonDataDialogTest, SeeeLengthsStopAtTheirLimits) {
  struct Typed {
    int col;
    const char* text;
    const char* shown;
    const char* sum;
  };
  const Typed typed[] = {
      {2, "999", "999", "1749"},   {2, "1000", "999", "1749"}, {3, "9999", "9999", "11248"},
      {3, "10000", "9999", "11248"}, {4, "99", "99", "11097"},  {4, "100", "99", "11097"},
      {2, "0", "0", "10098"},
  };
  basDB_TENDON::typTENDONLEN first{};
  ft::ScriptMsgBox({forms::vbOK, forms::vbOK, forms::vbOK});
  ft::OnNextModal([&](QWidget* w) {
    C<QRadioButton>(w, "optType(2)")->click();
    first = tendonspec::S().usrTendonList[0].usrTdLen[0];
    ft::OnNextModal([&](QWidget* d) {
      C<forms::TabStrip>(d, "tabsSoil")->SetSelectedIndex(2);
      auto* g = C<forms::Grid>(d, "vaSpread1");
      for (const Typed& t : typed) {
        Edit(g, t.col, 1, QString::fromUtf8(t.text));
        EXPECT_EQ(g->GetText(t.col, 1), t.shown) << t.col << " " << t.text;
        EXPECT_EQ(g->GetText(5, 1), t.sum) << t.col << " " << t.text;
      }
      ft::Click(d, "OKButton");
    });
    ft::Click(C<QPushButton>(w, "cmdSub"));
    EXPECT_EQ(tendonspec::S().usrTendonList[0].usrTdLen[1], (basDB_TENDON::typTENDONLEN{0, 9999, 99}));
    EXPECT_EQ(tendonspec::S().usrTendonList[0].usrTdLen[0], first);
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSKikaku(1);
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
  EXPECT_EQ(ft::ShownMsgBoxes().size(), 3u);
}

// The KTB member's button opens the spacing of its load-bearing bodies,
// which writes the method's file on OK.
TEST_F(TendonDataDialogTest, KtbSpacingIsWrittenToItsFile) {
  ft::OnNextModal([](QWidget* w) {
    auto* members = C<QComboBox>(w, "cboTendon");
    members->setCurrentIndex(3);
    emit members->activated(3);
    ft::OnNextModal([](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), QStringLiteral("KTB永久アンカー設定"));
      auto* min = C<forms::TextBox>(d, "imTxtMin");
      EXPECT_EQ(min->Text(), QStringLiteral(" 1.0"));
      EXPECT_TRUE(min->UserEnter(QStringLiteral("1.46")));
      EXPECT_EQ(min->Text(), QStringLiteral(" 1.5"));
      ft::Click(d, "OKButton");
    });
    ft::Click(C<QPushButton>(w, "cmdSub"));
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSKikaku(0);
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
  ASSERT_TRUE(dialogtest::LoadStore(folder.Path().string() + "/"));
  EXPECT_FLOAT_EQ(basAncIni::g.usrKTB.sngMin, 1.5f);
  EXPECT_FLOAT_EQ(basAncIni::g.usrKTB.sngMax, 2.0f);
}

// SuperMC's own spacing file, over two more openings of its dialog: the
// values written come back when it opens again, Cancel keeps the file and
// the live pair, a minimum above the maximum keeps the dialog open.
TEST_F(TendonDataDialogTest, SuperMcSpacingIsReopenedAndCancelKeepsIt) {
  const std::filesystem::path data = folder.Path() / "KorvelData";
  const std::string ktb = testsupport::ReadAll(data / "KTB.ini");
  // What the dialog does with its boxes, then the button it presses.
  auto open = [](std::function<void(QWidget*)> act) {
    ft::OnNextModal([act](QWidget* w) {
      auto* members = C<QComboBox>(w, "cboTendon");
      for (int i = 0; i < members->count() && tendonspec::MemberRow().MT_MECODE != 9; ++i) {
        members->setCurrentIndex(i);
        emit members->activated(i);
      }
      ASSERT_EQ(C<QPushButton>(w, "cmdSub")->text(), QStringLiteral("SuperMC設定..."));
      ft::OnNextModal([act](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("SuperMCアンカー設定"));
        act(d);
      });
      ft::Click(C<QPushButton>(w, "cmdSub"));
      ft::Click(w, "CancelButton");
    });
    ancwindows::mnuSKikaku(0);
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
  };
  open([](QWidget* d) {
    auto* min = C<forms::TextBox>(d, "imTxtMin");
    auto* max = C<forms::TextBox>(d, "imTxtMax");
    EXPECT_EQ(min->Text(), QStringLiteral(" 1.5"));
    EXPECT_EQ(max->Text(), QStringLiteral(" 3.0"));
    EXPECT_TRUE(min->UserEnter(QStringLiteral("0.1")));  // the lower limit itself
    EXPECT_EQ(min->Text(), QStringLiteral(" 0.1"));
    EXPECT_TRUE(min->UserEnter(QStringLiteral("2.26")));
    EXPECT_TRUE(max->UserEnter(QStringLiteral("10")));
    Png(d, "cdlgS1_TaikataiLen.png");
    ft::Click(d, "OKButton");
    EXPECT_FALSE(d->isVisible());
  });
  std::string file = testsupport::ReadAll(data / "SUPERMC.ini");
  EXPECT_NE(file.find("=2.3\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("=10\r\n"), std::string::npos) << file;
  open([](QWidget* d) {
    auto* min = C<forms::TextBox>(d, "imTxtMin");
    EXPECT_EQ(min->Text(), QStringLiteral(" 2.3"));
    EXPECT_EQ(C<forms::TextBox>(d, "imTxtMax")->Text(), QStringLiteral("10.0"));
    EXPECT_TRUE(min->UserEnter(QStringLiteral("4")));
    ft::Click(d, "CancelButton");
  });
  EXPECT_EQ(testsupport::ReadAll(data / "SUPERMC.ini"), file);
  EXPECT_FLOAT_EQ(basAncIni::g.usrSUPERMC.sngMin, 2.3f);
  ft::ScriptMsgBox({forms::vbOK});
  open([](QWidget* d) {
    EXPECT_EQ(C<forms::TextBox>(d, "imTxtMin")->Text(), QStringLiteral(" 2.3"));
    EXPECT_TRUE(C<forms::TextBox>(d, "imTxtMax")->UserEnter(QStringLiteral("1.0")));
    ft::Click(d, "OKButton");
    EXPECT_TRUE(d->isVisible());
    ft::Click(d, "CancelButton");
  });
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text,
            QStringLiteral("耐荷体間隔の指定に誤りがあります。\n最小間隔≦最大間隔の値を指定してください。"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("入力エラー"));
  EXPECT_EQ(testsupport::ReadAll(data / "SUPERMC.ini"), file);
  EXPECT_FLOAT_EQ(basAncIni::g.usrSUPERMC.sngMax, 10.0f);
  EXPECT_EQ(testsupport::ReadAll(data / "KTB.ini"), ktb);
}

// The note on plate and nut sizes has the program's help button (it was a
// plain black push button) and it opens the note's pop-up.
TEST_F(TendonDataDialogTest, PlateNoteHelpButtonOpensItsPopup) {
  QString seen;
  ft::OnNextModal([&seen](QWidget* w) {
    ft::OnNextModal([&seen](QWidget* d) {
      seen = d->objectName();
      ft::Click(d, "OKButton");
    });
    emit C<forms::FlatButton>(w, "PmFlatBtn")->Click();
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSKikaku(0);
  EXPECT_EQ(seen, QStringLiteral("DlgPlateNutComment"));
}

TEST_F(TendonDataDialogTest, Rendering) {
  ft::OnNextModal([](QWidget* w) {
    Png(w, "cdlgS1_tendon_spec.png");
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSKikaku(0);
}

// The editor of each of the six tendon kinds of the menu shows its members,
// standards and headings whole at the program's font.
TEST_F(TendonDataDialogTest, EveryKindShowsItsTextsWhole) {
  for (int16_t k = 0; k < 6; ++k) {
    std::string found = "not opened";
    ft::OnNextModal([&](QWidget* w) {
      found = ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString();
      EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("cdlgS1-%1.png").arg(k)));
      ft::Click(w, "CancelButton");
    });
    ancwindows::mnuSKikaku(k);
    ft::ResetModal();
    EXPECT_EQ(found, "") << "kind " << k;
  }
}

}  // namespace
