// The anchor settings window driven headless through its named controls.
#include <gtest/gtest.h>

#include <set>

#include <filesystem>

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/designdata/basAncIni.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/input/TendonDetailDialogs.h"
#include "anchor/input/frmAnchor.h"
#include "anchor/input/frmHosokuPFsDlg.h"
#include "anchor/input/frmHosokuSakukou.h"
#include "anchor/selection/windows/UserCtrlAncSelect.h"
#include "common/spread/CommonControl.h"
#include "platform/testsupport/Reachable.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/grid/Grid.h"
#include "platform/db/db.h"

namespace ft = forms::testing;

namespace {

struct AnchorWindowTest : ::testing::Test {
  testsupport::TestProgramFolder folder;

  void SetUp() override {
    forms::InstallJapaneseFonts();
    forms::RouteCoreMessageBoxes();
    ft::ResetModal();
    ft::ResetMsgBox();
    morlak::DataInit();
    basAncIni::DataInit();
    const std::string app = folder.Path().string() + "/";
    catalogue::Location() = {app + "KorvelData\\", "AncDB00\\"};
    basAncIni::g.DataPath = app + "KorvelData\\";
    basAncIni::g.MainEXEPath = app;
    ancrules::DataInit_DefaultData(morlak::g.usrAnc);
    morlak::g.pintUnit = 1;
    morlak::g.SelectType = 1;
    frmAnchor::SetResultRunner({});
  }
  void TearDown() override {
    frmAnchor::SetResultRunner({});
    frmAnchor::SetNextSteps(false, false);
    ft::ResetMsgBox();
    ft::ResetModal();
  }

  // A retaining-wall case: 120 kN per anchor, inclinations 20 to 30, one
  // tendon of method (1, 1) with the given anchorage type.
  static void UseRetainingWallCase(int16_t teityakuType) {
    typANCINF& a = morlak::g.usrAnc;
    a.bytExtType = 1;
    a.usrHor[0].bytHorUnit = 1;
    a.usrHor[1].sngHori = 120;
    a.sngIncLow = 20;
    a.sngIncUpp = 30;
    a.sngIncInt = 5;
    a.intTendonNum = 1;
    a.usrTENDON[0] = {1, 1, 0, {8, 0.8f}, "", "", teityakuType, 0, 0};
    a.usrCond[1].sngResFri = 0.5f;
    a.usrCond[0].sngDSafetyFac = 2.5f;
    a.usrCond[0].sngRndUnit = 0.5f;
  }

  // Opens the window, runs `act` on it and returns ShowForm's result.
  int16_t Run(const std::function<void(frmAnchor*)>& act) {
    frmAnchor w;
    ft::OnNextModal([&](QWidget* shown) { act(static_cast<frmAnchor*>(shown)); });
    int32_t top = -100;
    int16_t r = w.ShowForm(0, top, 9000, 12000);
    EXPECT_EQ(top, 0);
    return r;
  }

  static forms::TextBox* Box(QWidget* w, const char* name) {
    return ft::ChildAs<forms::TextBox>(w, QString::fromUtf8(name));
  }
  template <class T>
  static T* C(QWidget* w, const char* name) {
    return ft::ChildAs<T>(w, QString::fromUtf8(name));
  }
  static void PressDelete(QWidget* box) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(box, &e);
  }

  // Standard A 12.7 and 15.2 mm, SSL-P 12.7 mm (search ids 20 and 11), ticked
  // in the all-methods window of the free choice; ticks already there stay.
  static void ChooseStandards(frmAnchor* w) {
    ft::OnNextModal([](QWidget* d) {
      auto* list = ft::ChildAs<UserCtrlAncSelect>(d, QStringLiteral("UserCtrlAncSelect"));
      auto* grid = ft::ChildAs<forms::Grid>(d, QStringLiteral("SprdAncSelect"));
      const auto& rows = list->Core().Rows();
      for (auto [id, k] : {std::pair{11, 1}, {20, 1}, {20, 2}})
        for (size_t r = 0; r < rows.size(); ++r)
          if (list->AncSlectList()->Item(rows[r].ancIndex)->AncNo == id && rows[r].kataIndex == k &&
              !rows[r].checked)
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->CellRect(3, static_cast<int>(r + 1)).center());
      ft::Click(d, QStringLiteral("CmdOK"));
    });
    ft::Click(w, QStringLiteral("CmdAncSelect"));
  }
};

TEST_F(AnchorWindowTest, SlopeModeEntriesMessagesAndCancel) {
  typANCINF before = morlak::g.usrAnc;
  ft::ScriptMsgBox({0, 0});
  int16_t r = Run([&](frmAnchor* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("アンカー設定"));
    auto* tabs = C<forms::TabControl>(w, "SSTabAnchor");
    EXPECT_FALSE(tabs->TabVisible(0));
    EXPECT_TRUE(tabs->TabVisible(2));
    EXPECT_FALSE(w->cmdCal->isVisible());
    EXPECT_TRUE(w->cmdJiCal->isVisible());
    tabs->SetTab(2);
    // fo: not a number empties the box and stores 0.
    morlak::g.usrAnc.intAnteiCalctype = 2;
    C<QRadioButton>(w, "OptAnteiType(2)")->click();
    EXPECT_EQ(C<QLabel>(w, "lblPFsMinus(1)")->text(), QStringLiteral("ΣT － Po・cosβ／cosθ"));
    Box(w, "imTextFo")->UserEnter(QStringLiteral("abc"));
    EXPECT_EQ(morlak::g.usrAnc.dblFo, 0.0);
    EXPECT_TRUE(Box(w, "imTextFo")->Text().isEmpty());
    // φ 30° is stored as tanφ and shown in the other box.
    C<QCheckBox>(w, "chkEff(1)")->setChecked(true);
    C<QRadioButton>(w, "opt032(1)")->click();
    Box(w, "imTxt032(1)")->UserEnter(QStringLiteral("30"));
    EXPECT_FLOAT_EQ(morlak::g.usrAnc.sngAngFri, 0.57735f);
    EXPECT_EQ(Box(w, "imTxt032(0)")->Text(), QStringLiteral("0.57735"));
    // Clearing the restraint effect while clamping is on is allowed; clearing
    // both turns the other on.
    C<QCheckBox>(w, "chkEff(1)")->setChecked(false);
    EXPECT_TRUE(C<QCheckBox>(w, "chkEff(0)")->isChecked());
    EXPECT_FALSE(Box(w, "imTxt032(0)")->isEnabled());
    // Rounding unit 10: range message, previous value shown again.
    tabs->SetTab(3);
    Box(w, "imTxt054")->UserEnter(QStringLiteral("10"));
    EXPECT_EQ(morlak::g.usrAnc.usrCond[0].sngRndUnit, before.usrCond[0].sngRndUnit);
    // Sliding subtraction covers the formula options and greys Pr.
    tabs->SetTab(2);
    C<QRadioButton>(w, "OptPr(1)")->click();
    EXPECT_TRUE(C<QFrame>(w, "FrameCalTypeMinus")->isVisible());
    EXPECT_FALSE(Box(w, "imTextPr")->isEnabled());
    EXPECT_EQ(morlak::g.usrAnc.bytCalType, before.bytCalType);
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  EXPECT_EQ(r, 0);
  EXPECT_EQ(morlak::g.frmAnchorClose_Flag, 0);
  const auto& boxes = ft::ShownMsgBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].title, QStringLiteral("入力エラー"));
  EXPECT_EQ(boxes[0].text, QStringLiteral("foに数値以外の文字が入力されました。\n数値を入力してください。"));
  EXPECT_EQ(boxes[1].text, QStringLiteral("丸め単位に範囲外の数値が入力されました。\n入力範囲：0.1 ～ 5.0"));
}

// Every control the settings show takes the mouse where it stands, on each
// page, for a slope and a retaining wall; under sliding subtraction the
// overlay's options stand for the formula options it covers, which take no
// input by mouse or keyboard, and come back with the plain Pr.
TEST_F(AnchorWindowTest, EveryControlTakesTheMouseAndTheCoveredFormulaNoInput) {
  auto lines = [](QWidget* w) {
    std::string all;
    for (const std::string& l : testsupport::UnreachableControlsOnEveryPage(w)) all += "\n" + l;
    return all;
  };
  for (const bool wall : {false, true}) {
    SCOPED_TRACE(wall ? "retaining wall" : "slope");
    if (wall) UseRetainingWallCase(0);
    const uint8_t calType = morlak::g.usrAnc.bytCalType;
    Run([&](frmAnchor* w) {
      EXPECT_EQ(lines(w), "");
      if (!wall) {
        C<forms::TabControl>(w, "SSTabAnchor")->SetTab(2);
        C<QRadioButton>(w, "OptPr(1)")->click();
        ASSERT_TRUE(C<QFrame>(w, "FrameCalTypeMinus")->isVisible());
        EXPECT_EQ(lines(w), "");
        for (const char* name : {"opt031(0)", "opt031(1)"}) {
          auto* o = C<QRadioButton>(w, name);
          EXPECT_FALSE(o->isEnabled()) << name;
          for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Space}) {
            QTest::keyClick(o, key);
            EXPECT_EQ(morlak::g.usrAnc.bytCalType, calType) << name << " " << key;
          }
        }
        C<QRadioButton>(w, "OptPr(0)")->click();
        EXPECT_TRUE(C<QRadioButton>(w, "opt031(0)")->isEnabled());
        EXPECT_TRUE(C<QRadioButton>(w, "opt031(1)")->isEnabled());
        EXPECT_EQ(lines(w), "");
      }
      ft::Click(w, QStringLiteral("CmdCancel"));
    });
  }
}

TEST_F(AnchorWindowTest, GoToCalculationChecksTheCase) {
  morlak::g.usrAnc.sngGRest[1] = 0;
  ft::ScriptMsgBox({0});
  int16_t r = Run([&](frmAnchor* w) {
    ft::Click(w, QStringLiteral("cmdJiCal"));  // refused: first failing value only
    EXPECT_TRUE(w->isVisible());
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  EXPECT_EQ(r, 0);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("入力条件エラー"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].icon, forms::vbExclamation);
  EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.startsWith(QStringLiteral("Pr (抵抗加算)に範囲外の数値")));
}

TEST_F(AnchorWindowTest, DeleteKeyStoresNotEntered) {
  morlak::g.usrAnc.bytExtType = 1;
  morlak::g.usrAnc.sngIncLow = 20;
  morlak::g.usrAnc.IsSuiheiKaku = -1;
  morlak::g.usrAnc.SuiheiKakudo = 5;
  ft::ScriptMsgBox({0});
  Run([&](frmAnchor* w) {
    EXPECT_EQ(Box(w, "imTxt025(0)")->Text(), QStringLiteral("20.0"));
    PressDelete(Box(w, "imTxt025(0)"));
    EXPECT_TRUE(Box(w, "imTxt025(0)")->Text().isEmpty());
    EXPECT_EQ(morlak::g.usrAnc.sngIncLow, -1e38f);
    PressDelete(Box(w, "imTSuiheikakudo"));
    EXPECT_EQ(morlak::g.usrAnc.SuiheiKakudo, -1e308);
    // 90.05 is refused and the box keeps the focus.
    EXPECT_FALSE(Box(w, "imTxt025(1)")->UserEnter(QStringLiteral("90.05")));
    EXPECT_TRUE(Box(w, "imTxt025(1)")->Text().isEmpty());
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
}

TEST_F(AnchorWindowTest, TendonListEditing) {
  ft::ScriptMsgBox({forms::vbNo, forms::vbYes});
  int16_t r = Run([&](frmAnchor* w) {
    auto* grid = C<forms::Grid>(w, "sprTen2");
    EXPECT_EQ(grid->MaxRows(), 0);
    w->SSTabAnchor->SetTab(3);
    ChooseStandards(w);
    ASSERT_EQ(grid->MaxRows(), 3);
    // Rows in master order whatever order they were chosen in.
    EXPECT_EQ(grid->GetText(1, 1), "PC鋼より線アンカー（標準型A）");
    EXPECT_EQ(grid->GetText(2, 2), "15.2mm");
    EXPECT_EQ(grid->GetText(1, 3), "SSL永久アンカー（P型）");
    EXPECT_EQ(grid->GetText(5, 1), "－");
    EXPECT_EQ(grid->GetText(5, 3), "未設定");
    grid->SetCol(5);
    grid->SetRow(3);
    EXPECT_EQ(grid->BackColor(), 13816575);
    EXPECT_EQ(morlak::g.usrAnc.intTendonNum, 3);
    // τb typed into the grid goes to the tendon and the master.
    grid->SetText(3, 2, "0.8");
    EXPECT_FLOAT_EQ(morlak::g.usrAnc.usrTENDON[1].sngStrsAdh[1], 0.8f);
    // Delete in the τb cell empties it and stores 0.
    grid->SetActiveCell(3, 1);
    grid->SetText(3, 1, "0.7");
    forms::KeyArgs del{forms::vbKeyDelete, 0};
    grid->KeyDown(del);
    EXPECT_EQ(grid->GetText(3, 1), "");
    EXPECT_EQ(morlak::g.usrAnc.usrTENDON[0].sngStrsAdh[1], 0.0f);
    // The SSL-P details: OK with ν 0.3 gives k0 0.429 and the status "済".
    ft::OnNextModal([](QWidget* d) {
      Box(d, "imTqu")->UserEnter(QStringLiteral("1"));
      Box(d, "imTPoason")->UserEnter(QStringLiteral("0.3"));
      Box(d, "imTFai")->UserEnter(QStringLiteral("30"));
      ft::Click(d, QStringLiteral("OKButton"));
    });
    grid->ButtonClicked(6, 3, 1);
    EXPECT_EQ(grid->GetText(5, 3), "済");
    const TypDetailItemInf& d = morlak::g.usrAnc.usrTENDONDetail[2];
    EXPECT_FLOAT_EQ(d.sngk0, 0.429f);
    EXPECT_FLOAT_EQ(d.sngHakaiAnzenritu, 2.5f);   // P type, no pull-out test
    EXPECT_FLOAT_EQ(d.sngHeisokuAnzenritu, 3.0f);  // completely clayey
    // Choosing the same standards again keeps τb and the details.
    ChooseStandards(w);
    EXPECT_FLOAT_EQ(morlak::g.usrAnc.usrTENDON[1].sngStrsAdh[1], 0.8f);
    EXPECT_FLOAT_EQ(morlak::g.usrAnc.usrTENDONDetail[2].sngqu, 1.0f);
    // Another selection way: No keeps the rows, Yes empties them.
    C<QRadioButton>(w, "OptSelectAncType(2)")->click();
    EXPECT_EQ(grid->MaxRows(), 3);
    EXPECT_TRUE(C<QRadioButton>(w, "OptSelectAncType(1)")->isChecked());
    EXPECT_EQ(morlak::g.SelectType, 1);
    C<QRadioButton>(w, "OptSelectAncType(2)")->click();
    EXPECT_EQ(grid->MaxRows(), 0);
    EXPECT_EQ(morlak::g.usrAnc.intTendonNum, 0);
    EXPECT_EQ(morlak::g.SelectAncNumType, 0);
    ft::Click(w, QStringLiteral("CmdOK"));
  });
  EXPECT_EQ(r, -1);
  EXPECT_EQ(morlak::g.frmAnchorClose_Flag, 1);
  EXPECT_EQ(morlak::g.SelectType, 2);
}

// In gravity units the τb cells of standards chosen while the window is open
// take kgf/cm2 as those of the case it opened with: one decimal, 0.1 to 99.9.
TEST_F(AnchorWindowTest, GravityTauBOfANewSelectionIsInKilogramForce) {
  morlak::g.pintUnit = 0;
  Run([&](frmAnchor* w) {
    auto* grid = C<forms::Grid>(w, "sprTen2");
    w->SSTabAnchor->SetTab(3);
    ChooseStandards(w);
    ASSERT_EQ(grid->MaxRows(), 3);
    grid->SetCol(3);
    grid->SetRow(1);
    EXPECT_EQ(grid->TypeFloatDecimalPlaces(), 1);
    EXPECT_DOUBLE_EQ(grid->TypeFloatMin(), 0.1);
    EXPECT_DOUBLE_EQ(grid->TypeFloatMax(), 99.9);
    grid->SetActiveCell(3, 1);
    ft::TypeIntoGrid(grid, QStringLiteral("12.5"));
    QTest::keyClick(grid->IsEditing() ? static_cast<QWidget*>(ft::GridEditor(grid)) : grid, Qt::Key_Return);
    EXPECT_EQ(grid->GetText(3, 1), "12.5");
    EXPECT_FLOAT_EQ(morlak::g.usrAnc.usrTENDON[0].sngStrsAdh[0], 12.5f);
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
}

TEST_F(AnchorWindowTest, TauBCellEditedByKeyboard) {
  ft::ScriptMsgBox({forms::vbOK, forms::vbOK});
  Run([&](frmAnchor* w) {
    auto* grid = C<forms::Grid>(w, "sprTen2");
    w->SSTabAnchor->SetTab(3);
    ChooseStandards(w);
    ASSERT_EQ(grid->MaxRows(), 3);
    grid->SetText(3, 1, "0.80");
    // A double click opens the cell editor; the keys that select and copy
    // its text are the editor's own.
    const QPoint tau = grid->CellRect(3, 1).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, tau);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, tau);
    ASSERT_TRUE(grid->IsEditing());
    auto* editor = ft::GridEditor(grid);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid->EditorSelectedText(), QStringLiteral("0.80"));
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(grid->EditorSelectedText(), QStringLiteral("0.80"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(grid->IsEditing());
    // Typing into the selected cell replaces its value.
    ft::TypeIntoGrid(grid, QStringLiteral("1.5"));
    QTest::keyClick(grid->IsEditing() ? static_cast<QWidget*>(editor) : grid, Qt::Key_Return);
    EXPECT_EQ(grid->GetText(3, 1), "1.50");
    EXPECT_FLOAT_EQ(morlak::g.usrAnc.usrTENDON[0].sngStrsAdh[1], 1.5f);
    // A value the cell refuses is said so, as the window's boxes say it.
    ft::TypeIntoGrid(grid, QStringLiteral("0"));
    QTest::keyClick(grid->IsEditing() ? static_cast<QWidget*>(editor) : grid, Qt::Key_Return);
    EXPECT_EQ(grid->GetText(3, 1), "1.50");
    EXPECT_FLOAT_EQ(morlak::g.usrAnc.usrTENDON[0].sngStrsAdh[1], 1.5f);
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("入力エラー"));
    EXPECT_EQ(ft::ShownMsgBoxes()[0].text,
              QStringLiteral("許容付着応力度に範囲外の数値が入力されました。\n入力範囲：0.01 ～ 9.999"));
    // The same keys in an editor opened by typing.
    ft::TypeIntoGrid(grid, QStringLiteral("2"));
    ASSERT_TRUE(grid->IsEditing());
    for (auto [key, mods] : {std::pair{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
                             {Qt::Key_End, Qt::NoModifier}, {Qt::Key_Home, Qt::ShiftModifier}})
      QTest::keyClick(editor, key, mods);
    EXPECT_EQ(grid->EditorSelectedText(), QStringLiteral("2"));
    ft::TypeIntoGrid(grid, QStringLiteral("3"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->GetText(3, 1), "3.00");
    // The "..." cell opens the bond stress tables; what they assign becomes
    // the row's τb.
    ft::OnNextModal([](QWidget* d) {
      EXPECT_EQ(d->objectName(), QStringLiteral("cdlgS30"));
      EXPECT_TRUE(C<forms::TextBox>(d, "imTxtValue")->UserEnter(QStringLiteral("1.25")));
      ft::Click(d, QStringLiteral("OKButton"));
    });
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(4, 1).center());
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    EXPECT_EQ(grid->GetText(3, 1), "1.25");
    EXPECT_FLOAT_EQ(morlak::g.usrAnc.usrTENDON[0].sngStrsAdh[1], 1.25f);
    EXPECT_EQ(ft::ShownMsgBoxes().size(), 1u);
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
}

// "参考値" hands the value picked in the table to the case and its box; the
// help buttons open their explanations.
TEST_F(AnchorWindowTest, ReferenceValueAndHelpButtons) {
  Run([&](frmAnchor* w) {
    w->SSTabAnchor->SetTab(3);
    ft::OnNextModal([](QWidget* d) {
      EXPECT_EQ(d->objectName(), QStringLiteral("cdlgS33"));
      auto* g = C<forms::Grid>(d, "sprValue");
      g->SetActiveCell(4, 1);
      emit g->Click(4, 1);
      ft::Click(d, QStringLiteral("OKButton"));
    });
    ft::Click(C<QAbstractButton>(w, "cmdEx(2)"));
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    EXPECT_FLOAT_EQ(morlak::g.usrAnc.usrCond[0].sngDSafetyFac, 1.5f);
    EXPECT_EQ(C<forms::TextBox>(w, "imTxt053")->Text().trimmed(), QStringLiteral("1.5"));
    for (auto [button, popup] : {std::pair{"PmFlatBtn3", "frmHosokuKouka"}, {"PmFlatBtn4", "frmHosokuPFs"},
                                 {"PmFBPr", "frmHosokuDlg"}}) {
      QString seen;
      ft::OnNextModal([&seen](QWidget* d) {
        seen = d->objectName();
        ft::Click(d, QStringLiteral("OKButton"));
      });
      emit C<forms::FlatButton>(w, button)->Click();
      EXPECT_EQ(seen, QString::fromUtf8(popup)) << button;
    }
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
}

TEST_F(AnchorWindowTest, ButtonsOfStepsNotBuiltAreDisabledAndSaySo) {
  const QString tip = QString::fromUtf8(CommonControl::kNotAvailable);
  Run([&](frmAnchor* w) {
    // Disabled by themselves, not only with the frame of a tab not shown.
    auto enabled = [](QWidget* b) { return !b->testAttribute(Qt::WA_ForceDisabled); };
    for (const char* name : {"cmdHanCal", "cmdAutoCal"}) {
      auto* b = C<QWidget>(w, name);
      EXPECT_FALSE(enabled(b)) << name;
      EXPECT_EQ(b->toolTip(), tip) << name;
    }
    // Every enabled button leads somewhere.
    for (auto* b : w->findChildren<QAbstractButton*>()) {
      if (enabled(b)) { EXPECT_NE(b->toolTip(), tip) << b->objectName().toStdString(); }
    }
    EXPECT_TRUE(enabled(w->cmdJiCal));
    EXPECT_TRUE(enabled(C<QWidget>(w, "PmFlatBtn2")));
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  // With the steps there, their buttons act.
  frmAnchor::SetNextSteps(true, true);
  Run([&](frmAnchor* w) {
    for (const char* name : {"cmdHanCal", "cmdAutoCal", "CmdAncSelect"})
      EXPECT_FALSE(C<QWidget>(w, name)->testAttribute(Qt::WA_ForceDisabled)) << name;
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  frmAnchor::SetNextSteps(false, false);
}

TEST_F(AnchorWindowTest, TheWindowHasAFixedBorder) {
  Run([&](frmAnchor* w) {
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
}

TEST_F(AnchorWindowTest, CaseTendonsComeBackOnLoading) {
  // Two tendons of the case in master order; one of a deleted method is dropped.
  typANCINF& a = morlak::g.usrAnc;
  a.intTendonNum = 3;
  a.usrTENDON[0] = {1, 1, 1, {8, 0.8f}, "", "", 2, 0, 0};
  a.usrTENDON[1] = {1, 11, 0, {}, "", "", 0, 0, 0};  // OPC is deleted in the catalogue
  a.usrTENDON[2] = {1, 17, 0, {0, 0.5f}, "", "", 0, 0, 0};
  a.usrTENDONDetail[2].RSI_TauR = 1.5f;
  a.usrTENDONDetail[2].RSI_TauTa = 1.0f;
  Run([&](frmAnchor* w) {
    auto* grid = C<forms::Grid>(w, "sprTen2");
    ASSERT_EQ(grid->MaxRows(), 2);
    EXPECT_EQ(a.intTendonNum, 2);
    EXPECT_EQ(grid->GetText(2, 1), "15.2mm");
    EXPECT_EQ(grid->GetText(3, 1), "0.80");
    EXPECT_EQ(grid->GetText(5, 2), "済");
    EXPECT_EQ(C<QLabel>(w, "lbl052(0)")->text(), QStringLiteral("(N/mm2)"));
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
}

TEST_F(AnchorWindowTest, GravityUnitsShowOneDecimal) {
  typANCINF& a = morlak::g.usrAnc;
  morlak::g.pintUnit = 0;
  a.intTendonNum = 1;
  a.usrTENDON[0] = {1, 1, 0, {8, 0.8f}, "", "", 2, 0, 0};
  a.usrCond[0].sngResFri = 5;
  // Pr in force is the one of the project's units (tf/m); the SI slot is
  // not what the calculation takes.
  a.sngGRest[0] = 12.34f;
  a.sngGRest[1] = 121.0f;
  a.dblFo = 1.5;
  Run([&](frmAnchor* w) {
    auto* grid = C<forms::Grid>(w, "sprTen2");
    EXPECT_EQ(grid->GetText(3, 1), "8.0");
    grid->SetCol(3);
    grid->SetRow(1);
    EXPECT_EQ(grid->TypeFloatDecimalPlaces(), 1);
    EXPECT_DOUBLE_EQ(grid->TypeFloatMax(), 99.9);
    EXPECT_EQ(C<QLabel>(w, "lbl052(0)")->text(), QStringLiteral("(kgf/cm2)"));
    EXPECT_EQ(Box(w, "imTxt051")->Text(), QStringLiteral(" 5.0 "));
    EXPECT_EQ(Box(w, "imTextPr")->Text(), QStringLiteral("  12.3"));
    EXPECT_EQ(C<QLabel>(w, "LabelPr(1)")->text(), QStringLiteral("(tf/m)"));
    EXPECT_EQ(C<QLabel>(w, "LabelPrMinus(1)")->text(), QStringLiteral("(tf/m)"));
    EXPECT_EQ(Box(w, "imTextFo")->Text(), QStringLiteral("1.5000"));
    EXPECT_EQ(Box(w, "imTxt054")->Text(), QStringLiteral(" 0.5 "));
    EXPECT_TRUE(Box(w, "imTextPr")->UserEnter(QStringLiteral("20.5")));
    EXPECT_FLOAT_EQ(a.sngGRest[0], 20.5f);
    EXPECT_FLOAT_EQ(a.sngGRest[1], 121.0f);
    // A rock's skin friction in kgf/cm2 is taken as typed.
    EXPECT_TRUE(Box(w, "imTxt051")->UserEnter(QStringLiteral("12.5")));
    EXPECT_FLOAT_EQ(a.usrCond[0].sngResFri, 12.5f);
    EXPECT_EQ(Box(w, "imTxt051")->Text(), QStringLiteral("12.5 "));
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
}

// A retaining-wall case in gravitational units: the required horizontal
// force shown and typed is the tf one the calculation takes.
TEST_F(AnchorWindowTest, GravityUnitsEditTheHorizontalForceInForce) {
  UseRetainingWallCase(1);
  typANCINF& a = morlak::g.usrAnc;
  morlak::g.pintUnit = 0;
  a.usrHor[0].sngHori = 12.2f;
  a.usrHor[1].sngHori = 120.0f;
  a.usrHor[0].bytHorUnit = 0;
  Run([&](frmAnchor* w) {
    EXPECT_EQ(Box(w, "imNumDodome(0)")->Text(), QStringLiteral("12.2"));
    EXPECT_EQ(C<QLabel>(w, "lblDodome(0)")->text(), QStringLiteral("(tf/m)"));
    C<QRadioButton>(w, "optDodome(1)")->click();
    EXPECT_EQ(C<QLabel>(w, "lblDodome(0)")->text(), QStringLiteral("(tf/本)"));
    EXPECT_TRUE(Box(w, "imNumDodome(0)")->UserEnter(QStringLiteral("15")));
    EXPECT_FLOAT_EQ(a.usrHor[0].sngHori, 15.0f);
    EXPECT_FLOAT_EQ(a.usrHor[1].sngHori, 120.0f);
    ft::CloseBox(w);
  });
}

TEST_F(AnchorWindowTest, BuildingStandardRefusesOk) {
  typANCINF& a = morlak::g.usrAnc;
  a.bytAssType = 1;
  a.intTendonNum = 1;
  a.usrTENDON[0] = {1, 15, 0, {}, "", "", 0, 0, 0};
  ft::ScriptMsgBox({0});
  int16_t r = Run([&](frmAnchor* w) {
    EXPECT_FALSE(C<QGroupBox>(w, "fra041(0)")->isVisibleTo(w));
    EXPECT_TRUE(C<QGroupBox>(w, "fra041(1)")->isVisibleTo(w));
    ft::Click(w, QStringLiteral("CmdOK"));
    EXPECT_TRUE(w->isVisible());
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  EXPECT_EQ(r, 0);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.startsWith(QStringLiteral("以下のアンカー工法は、建築基準に対応していないため、")));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].icon, forms::vbInformation);
}

TEST_F(AnchorWindowTest, RetainingWallMode) {
  UseRetainingWallCase(2);
  morlak::g.IsIjikanri = false;
  int runs = 0;
  frmAnchor::SetResultRunner([&](QWidget*) {
    ++runs;
    morlak::g.Closed1 = 2;  // closed without a next step: back to the window
  });
  int16_t r = Run([&](frmAnchor* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("土留めアンカー工計算条件"));
    EXPECT_TRUE(w->SSTabAnchor->TabVisible(0));
    EXPECT_FALSE(w->SSTabAnchor->TabVisible(2));
    EXPECT_EQ(w->SSTabAnchor->Tab(), 0);
    EXPECT_FALSE(C<QRadioButton>(w, "OptSelectAncType(0)")->isEnabled());
    EXPECT_EQ(C<QLabel>(w, "lblDodome(0)")->text(), QStringLiteral("(kN/本)"));
    EXPECT_FALSE(Box(w, "imNumDodome(1)")->isEnabled());
    EXPECT_FALSE(C<QLabel>(w, "LblComment")->isVisibleTo(w));
    C<QRadioButton>(w, "optDodome(0)")->click();
    EXPECT_TRUE(Box(w, "imNumDodome(1)")->isEnabled());
    // Typing a letter into the spacing empties the box at once.
    Box(w, "imNumDodome(1)")->setFocus();
    Box(w, "imNumDodome(1)")->UserEnter(QStringLiteral("x"));
    EXPECT_EQ(morlak::g.usrAnc.sngHInterval, 0.0f);
    EXPECT_TRUE(Box(w, "imNumDodome(1)")->Text().isEmpty());
    Box(w, "imNumDodome(1)")->UserEnter(QStringLiteral("2.5"));
    EXPECT_EQ(Box(w, "imNumDodome(1)")->Text(), QStringLiteral("2.50"));
    // The fixed diameter keeps the typed value when the option changes.
    C<QRadioButton>(w, "OptSakukou(1)")->click();
    Box(w, "imTSakukou")->UserEnter(QStringLiteral("135"));
    C<QRadioButton>(w, "OptSakukou(0)")->click();
    EXPECT_EQ(morlak::g.usrAnc.intHSakukou, 135);
    EXPECT_FALSE(Box(w, "imTSakukou")->isEnabled());
    ft::Click(w, QStringLiteral("cmdCal"));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(morlak::g.frmAnchorClose_Flag, 3);
    // Closing by the frame now keeps what the calculation reported: the
    // edits go back to the main program with code 3.
    ft::CloseBox(w);
  });
  EXPECT_EQ(r, -1);
  EXPECT_EQ(morlak::g.frmAnchorClose_Flag, 3);
  EXPECT_EQ(morlak::g.usrAnc.intHSakukou, 135);
}

// A start angle and a horizontal angle of 0 degrees are entries like any
// other: they show as numbers, and passing through their boxes keeps them.
TEST_F(AnchorWindowTest, ZeroAnglesShowAndSurviveTheirBoxes) {
  UseRetainingWallCase(1);
  morlak::g.usrAnc.sngIncLow = 0;
  morlak::g.usrAnc.IsSuiheiKaku = -1;
  morlak::g.usrAnc.SuiheiKakudo = 0;
  Run([&](frmAnchor* w) {
    EXPECT_EQ(Box(w, "imTxt025(0)")->Text(), QStringLiteral(" 0.0"));
    EXPECT_EQ(Box(w, "imTSuiheikakudo")->Text(), QStringLiteral(" 0.0"));
    for (const char* name : {"imTxt025(0)", "imTSuiheikakudo"}) {
      Box(w, name)->setFocus();
      EXPECT_TRUE(Box(w, name)->LeaveFocus()) << name;
    }
    EXPECT_EQ(morlak::g.usrAnc.sngIncLow, 0.0f);
    EXPECT_EQ(morlak::g.usrAnc.SuiheiKakudo, 0.0);
    ft::CloseBox(w);
  });
}

TEST_F(AnchorWindowTest, ClosingByTheFrameBeforeAnyCalculationCancels) {
  UseRetainingWallCase(1);
  int16_t r = Run([&](frmAnchor* w) {
    C<QRadioButton>(w, "OptSakukou(1)")->click();
    ft::CloseBox(w);
  });
  EXPECT_EQ(r, 0);
  EXPECT_EQ(morlak::g.frmAnchorClose_Flag, 0);
}

TEST_F(AnchorWindowTest, RetainingWallCalculationThatGoesOn) {
  UseRetainingWallCase(1);
  frmAnchor::SetResultRunner([&](QWidget*) { morlak::g.Closed1 = 0; });
  int16_t r = Run([&](frmAnchor* w) { ft::Click(w, QStringLiteral("cmdCal")); });
  EXPECT_EQ(r, -1);
  EXPECT_EQ(morlak::g.frmAnchorClose_Flag, 3);
  EXPECT_EQ(morlak::g.usrAnc.usrTENDON[0].LiftoffIndex, 1);  // anchorage type 1
}

TEST_F(AnchorWindowTest, ActivationRerunsTheCalculationAfterAStepOfTheMainProgram) {
  UseRetainingWallCase(1);
  morlak::g.Closed1 = 3;
  int runs = 0;
  uint8_t seen = 0;
  frmAnchor::SetResultRunner([&](QWidget*) {
    ++runs;
    seen = morlak::g.Closed1;
  });
  Run([&](frmAnchor* w) {
    forms::DoEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, 2);
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  EXPECT_EQ(morlak::g.Closed1, 2);
}

TEST_F(AnchorWindowTest, DrillingDiameterDialogServesBothCallers) {
  int32_t d = 0;
  ft::OnNextModal([](QWidget* w) {
    C<forms::Grid>(w, "SprdFai")->SetActiveCell(1, 3);
    ft::Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(frmHosokuSakukou::ShowForm(d), -1);
  EXPECT_EQ(d, 135);
  int16_t ok = -1;
  ft::OnNextModal([](QWidget* w) { ft::Click(w, QStringLiteral("CancelButton")); });
  frmHosokuSakukou::ShowForm(d, ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(d, 135);
}

TEST_F(AnchorWindowTest, DetailDialogs) {
  // σca: empty box refused at OK.
  float s = 0;
  ft::ScriptMsgBox({0});
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("詳細設定-（QSA型アンカー）"));
    ft::Click(w, QStringLiteral("OKButton"));
    Box(w, "imTxtSigmaca")->UserEnter(QStringLiteral("2.4"));
    ft::Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(DlgSetSSLCE::ShowForm(s, 0), -1);
  EXPECT_FLOAT_EQ(s, 2.4f);
  EXPECT_EQ(ft::ShownMsgBoxes().back().text, QStringLiteral("値が入力されていません。"));
  // The SSL-CE type names itself with a plain hyphen, as the QSA type does.
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("詳細設定-（SSL-CE型アンカー）"));
    ft::Click(w, QStringLiteral("CancelButton"));
  });
  EXPECT_EQ(DlgSetSSLCE::ShowForm(s, 1), 0);
  EXPECT_FLOAT_EQ(s, 2.4f);
  // OPC and SEEE: two choices, the second one taken at OK.
  for (auto show : {&DlgSetOPC::ShowForm, &DlgSetSEEE::ShowForm}) {
    uint8_t v = 0;
    ft::OnNextModal([](QWidget* w) {
      EXPECT_EQ(ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "") << w->objectName().toStdString();
      const auto options = w->findChildren<QRadioButton*>();
      ASSERT_EQ(options.size(), 2);
      EXPECT_TRUE(options[0]->isChecked());
      options[1]->click();
      ft::Click(w, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(show(v, nullptr), -1);
    EXPECT_EQ(v, 1);
  }
  // RSI labels.
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(C<QLabel>(w, "LblTau")->text(), QStringLiteral("＝ 0.30 × 1.5"));
    EXPECT_EQ(C<QLabel>(w, "LblTauRitu")->text(), QStringLiteral("＝ 0.45  (N/mm2) "));
    ft::Click(w, QStringLiteral("CancelButton"));
  });
  float r = 1.5f, ta = 1.0f;
  EXPECT_EQ(DlgSetRSI::ShowForm(0.30f, r, ta), 0);
  // A gravitational friction (3.1 kgf/cm2 x 1.5) is named in its unit.
  morlak::g.pintUnit = 0;
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(C<QLabel>(w, "LblTauRitu")->text(), QStringLiteral("＝ 4.65  (kgf/cm2) "));
    ft::Click(w, QStringLiteral("CancelButton"));
  });
  DlgSetRSI::ShowForm(3.1f, r, ta);
  morlak::g.pintUnit = 1;
  // Wedge anchor: estimate with an empty k closes; test value refuses.
  uint8_t kt = 0;
  float k = -1e38f;
  ft::OnNextModal([](QWidget* w) { ft::Click(w, QStringLiteral("OKButton")); });
  EXPECT_EQ(DlgSetKUSABI::ShowForm(kt, k), -1);
  EXPECT_EQ(k, -1e38f);
  ft::ScriptMsgBox({0});
  ft::OnNextModal([](QWidget* w) {
    C<QRadioButton>(w, "OptkType(1)")->click();
    ft::Click(w, QStringLiteral("OKButton"));
    ft::Click(w, QStringLiteral("CancelButton"));
  });
  EXPECT_EQ(DlgSetKUSABI::ShowForm(kt, k), 0);
  EXPECT_EQ(ft::ShownMsgBoxes().back().text, QStringLiteral("地盤反力係数が入力されていません。"));
  // The wedge formula works in N/mm2 in either unit system. SI tau 0.50:
  // qu = 5.0, k = 253.95 ln 5 + 508.38 = 917.10, k r = 343.9, tau_w = 343.9 / 2 / 100 = 1.72.
  // A gravitational 5.1 kgf/cm2 is 0.50 N/mm2 and gives the same; read as
  // N/mm2 it would give qu 51.0 and tau_w 2.83.
  for (const auto& [unit, tau] : {std::pair{int16_t{1}, 0.50f}, std::pair{int16_t{0}, 5.1f}}) {
    morlak::g.pintUnit = unit;
    morlak::g.usrAnc.usrCond[static_cast<size_t>(unit)].sngResFri = tau;
    kt = 0;
    k = -1e38f;
    ft::OnNextModal([unit](QWidget* w) {
      EXPECT_EQ(C<QLabel>(w, "lblTau")->text(), QStringLiteral("0.50")) << unit;
      EXPECT_EQ(C<QLabel>(w, "lbltauw")->text(), QStringLiteral("1.72")) << unit;
      ft::Click(w, QStringLiteral("CancelButton"));
    });
    DlgSetKUSABI::ShowForm(kt, k);
  }
  morlak::g.pintUnit = 1;
  // SSL-M without a test: both factors 1.5.
  SslPmValues v;
  v.sngqu = 1;
  v.sngPoason = 0.3f;
  v.sngFai = 30;
  ft::OnNextModal([](QWidget* w) { ft::Click(w, QStringLiteral("OKButton")); });
  EXPECT_EQ(DlgSetSSLPM::ShowForm(0, v), -1);
  EXPECT_FLOAT_EQ(v.sngfs, 1.5f);
  EXPECT_FLOAT_EQ(v.sngmk, 1.5f);
}

// An entry with more decimals than its box shows is kept as the box shows
// it: the calculation must not take a value the user never sees. RSI:
// 0.30 x 1.5 = 0.45 (the typed 1.45 would give 0.435); the wedge's test
// value 123.456 is k 123.46.
TEST_F(AnchorWindowTest, DetailDialogsKeepAnEntryAsItsBoxShowsIt) {
  float s = 0;
  ft::OnNextModal([](QWidget* w) {
    Box(w, "imTxtSigmaca")->UserEnter(QStringLiteral("2.46"));
    EXPECT_EQ(Box(w, "imTxtSigmaca")->Text(), QStringLiteral("2.5"));
    ft::Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(DlgSetSSLCE::ShowForm(s, 1), -1);
  EXPECT_FLOAT_EQ(s, 2.5f);

  float r = 0, ta = 0;
  ft::OnNextModal([](QWidget* w) {
    Box(w, "imTauR")->UserEnter(QStringLiteral("1.45"));
    Box(w, "imTauta")->UserEnter(QStringLiteral("1.234"));
    EXPECT_EQ(Box(w, "imTauR")->Text(), QStringLiteral("1.5"));
    EXPECT_EQ(Box(w, "imTauta")->Text(), QStringLiteral("1.23"));
    EXPECT_EQ(C<QLabel>(w, "LblTau")->text(), QStringLiteral("＝ 0.30 × 1.5"));
    EXPECT_EQ(C<QLabel>(w, "LblTauRitu")->text(), QStringLiteral("＝ 0.45  (N/mm2) "));
    ft::Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(DlgSetRSI::ShowForm(0.30f, r, ta), -1);
  EXPECT_FLOAT_EQ(r, 1.5f);
  EXPECT_FLOAT_EQ(ta, 1.23f);

  // SSL-M: ν 0.333 is 0.33 in the box, so k0 = 0.33 / 0.67 = 0.493 (not
  // 0.333 / 0.667 = 0.499).
  SslPmValues v;
  ft::OnNextModal([](QWidget* w) {
    Box(w, "imTqu")->UserEnter(QStringLiteral("1.2346"));
    Box(w, "imTPoason")->UserEnter(QStringLiteral("0.333"));
    Box(w, "imTFai")->UserEnter(QStringLiteral("30.126"));
    ft::Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(DlgSetSSLPM::ShowForm(0, v), -1);
  EXPECT_FLOAT_EQ(v.sngqu, 1.235f);
  EXPECT_FLOAT_EQ(v.sngPoason, 0.33f);
  EXPECT_FLOAT_EQ(v.sngFai, 30.13f);
  EXPECT_FLOAT_EQ(ancin::K0FromPoisson(v.sngPoason), 0.493f);

  uint8_t kt = 1;
  float k = -1e38f;
  morlak::g.usrAnc.usrCond[1].sngResFri = 0.50f;
  ft::OnNextModal([](QWidget* w) {
    Box(w, "imTk")->UserEnter(QStringLiteral("123.456"));
    EXPECT_EQ(Box(w, "imTk")->Text(), QStringLiteral("123.46"));
    ft::Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(DlgSetKUSABI::ShowForm(kt, k), -1);
  EXPECT_FLOAT_EQ(k, 123.46f);
}

// Every text of the detail dialogs is shown whole, none under a box: the
// cohesion's unit of the SSL-P dialog once stood under its box.
TEST_F(AnchorWindowTest, DetailDialogsShowTheirTextsWhole) {
  auto look = [](QWidget* w) {
    EXPECT_EQ(ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "") << w->objectName().toStdString();
    ft::Click(w, QStringLiteral("CancelButton"));
  };
  float s = 2.4f;
  for (int16_t kind : {0, 1}) {
    ft::OnNextModal(look);
    DlgSetSSLCE::ShowForm(s, kind);
  }
  float r = 1.5f, ta = 1.0f;
  ft::OnNextModal(look);
  DlgSetRSI::ShowForm(0.30f, r, ta);
  uint8_t kt = 1;
  float k = 120;
  ft::OnNextModal(look);
  DlgSetKUSABI::ShowForm(kt, k);
  for (int16_t type : {0, 1}) {
    SslPmValues v;
    v.sngqu = 5;
    v.sngPoason = 0.3f;
    v.sngFai = 35;
    v.IntGenbaHikinuki = 1;
    v.sngTt = 600;
    ft::OnNextModal(look);
    DlgSetSSLPM::ShowForm(type, v);
  }
}

TEST_F(AnchorWindowTest, SearchListsThatCannotBeRewrittenAreKeptAndReported) {
  {
    // A search database without its backup tables cannot be reset.
    std::filesystem::remove(folder.Path() / "KorvelData" / "AncDB00" / "dbAncKensaku.mdb");
    db::Connection c;
    db::OpenOptions create;
    create.create = true;
    c.Open((folder.Path() / "KorvelData" / "AncDB00" / "dbAncKensaku.mdb").string(), create);
    c.Execute("CREATE TABLE KouhouListTBL (KouhouID INTEGER, KouhouName TEXT)");
    c.Execute("INSERT INTO KouhouListTBL VALUES (1, 'kept')");
  }
  ft::ScriptMsgBox({0, 0});
  Run([&](frmAnchor* w) { ft::Click(w, QStringLiteral("CmdCancel")); });
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
  EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.startsWith(QStringLiteral("工法検索データベースのユーザー登録工法を更新できませんでした。")));
  // The free choice cannot list its methods from such a table either.
  EXPECT_TRUE(ft::ShownMsgBoxes()[1].text.startsWith(QStringLiteral("工法検索データベースからアンカー工法を読み込めませんでした。")));
  db::Connection c;
  c.Open((folder.Path() / "KorvelData" / "AncDB00" / "dbAncKensaku.mdb").string());
  db::Recordset rs;
  rs.Open(c, "SELECT KouhouName FROM KouhouListTBL");
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs.Fields(0).AsString(), "kept");
}

TEST_F(AnchorWindowTest, FreeAndDecidedChoicesListTheirMethods) {
  {
    // A method the user registered in the method master: class 0.
    db::Connection t;
    t.Open((folder.Path() / "KorvelData" / "AncDB00" / "dbTMST.mdb").string());
    // A whole row like a catalogue method's, with one standard.
    t.Execute("CREATE TEMP TABLE u AS SELECT * FROM TMST WHERE MT_CODE = 1 AND MT_MECODE = 1");
    t.Execute("UPDATE u SET MT_CODE = 9, MT_MECODE = 1, MT_MENAME = '自社工法', MT_STANUM = 1, MT_STANAME1 = 'U-1', "
              "MT_STANAME2 = '', MT_STANAME3 = '', MT_STANAME4 = '', MT_STANAME5 = '', MT_STANAME6 = '', "
              "MT_STANAME7 = ''");
    t.Execute("INSERT INTO TMST SELECT * FROM u");
  }
  ft::ScriptMsgBox({forms::vbYes});
  Run([&](frmAnchor* w) {
    w->SSTabAnchor->SetTab(3);
    auto* ten = C<forms::Grid>(w, "sprTen2");
    // The free choice: every listed method, the user's last (search id 1 + 31).
    ASSERT_EQ(w->SelectAncList().Count(), 24);
    const CSelectAnc& user = *w->SelectAncList().Item(24);
    EXPECT_EQ(user.AncNo, 32);
    EXPECT_EQ(user.AncName, "自社工法");
    EXPECT_FALSE(user.IsEikyuu);
    ft::OnNextModal([](QWidget* d) {
      auto* g = ft::ChildAs<forms::Grid>(d, QStringLiteral("SprdAncSelect"));
      ASSERT_EQ(g->MaxRows(), 40);
      EXPECT_EQ(g->GetText(1, 40), "ユーザ登録");
      EXPECT_EQ(g->GetText(5, 40), "-");  // no explanation of a user method
      EXPECT_EQ(ft::ChildAs<QLabel>(d, QStringLiteral("LblComment"))->text(), QStringLiteral("☆ 複数選択可能"));
      g->SetTopRow(30);  // scrolled to the last row
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(3, 40).center());
      g->SetTopRow(1);
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(3, 1).center());
      ft::Click(d, QStringLiteral("CmdOK"));
    });
    ft::Click(w, QStringLiteral("CmdAncSelect"));
    ASSERT_EQ(ten->MaxRows(), 2);
    EXPECT_EQ(ten->GetText(1, 1), "EHDアンカーHP");
    EXPECT_EQ(ten->GetText(1, 2), "自社工法");
    EXPECT_EQ(ten->GetText(2, 2), "U-1");
    EXPECT_EQ(morlak::g.usrAnc.usrTENDON[1].intCode, 9);
    EXPECT_EQ(morlak::g.usrAnc.usrTENDON[1].intMeCode, 1);

    // The decided method: rows present, so the change asks and clears; one
    // standard only, of the class-1 methods.
    C<QRadioButton>(w, "OptSelectAncType(2)")->click();
    EXPECT_EQ(ten->MaxRows(), 0);
    EXPECT_EQ(morlak::g.SelectAncNumType, 0);
    EXPECT_EQ(w->SelectAncList().Count(), 23);
    ft::OnNextModal([](QWidget* d) {
      auto* g = ft::ChildAs<forms::Grid>(d, QStringLiteral("SprdAncSelect"));
      EXPECT_EQ(g->MaxRows(), 39);
      EXPECT_EQ(ft::ChildAs<QLabel>(d, QStringLiteral("LblComment"))->text(), QStringLiteral("☆ 1規格のみ選択"));
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(3, 1).center());
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(3, 2).center());
      ft::Click(d, QStringLiteral("CmdOK"));
    });
    ft::Click(w, QStringLiteral("CmdAncSelect"));
    ASSERT_EQ(ten->MaxRows(), 1);
    EXPECT_EQ(ten->GetText(2, 1), "15.2mm");
    EXPECT_EQ(morlak::g.SelectAncNumType, 0);
    // Opened again, the chosen standard is ticked; cancelling changes nothing.
    ft::OnNextModal([](QWidget* d) {
      EXPECT_EQ(ft::ChildAs<forms::Grid>(d, QStringLiteral("SprdAncSelect"))->GetText(3, 2), "1");
      ft::Click(d, QStringLiteral("CmdCancel"));
    });
    ft::Click(w, QStringLiteral("CmdAncSelect"));
    EXPECT_EQ(ten->MaxRows(), 1);
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  EXPECT_EQ(ft::ShownMsgBoxes().size(), 1u);
}

// SEEE-21.8 stands in the selection list twice, under search methods 15 and
// 23; ticked under either, it becomes the one row of its steel type, and
// unticked wherever it shows ticked it goes (standard A's 12.7 mm stays, as
// the selection takes no empty choice).
TEST_F(AnchorWindowTest, AStandardListedUnderTwoSearchMethodsIsTakenFromEither) {
  for (int16_t id : {15, 23}) {
    SCOPED_TRACE(id);
    morlak::DataInit();
    ancrules::DataInit_DefaultData(morlak::g.usrAnc);
    morlak::g.pintUnit = 1;
    morlak::g.SelectType = 1;
    Run([&](frmAnchor* w) {
      w->SSTabAnchor->SetTab(3);
      // Clicks the first standard's tick of the given search methods, of
      // those only where it is ticked when `ticked` is set.
      auto click = [w](std::initializer_list<int16_t> ids, bool ticked) {
        ft::OnNextModal([ids, ticked](QWidget* d) {
          auto* list = ft::ChildAs<UserCtrlAncSelect>(d, QStringLiteral("UserCtrlAncSelect"));
          auto* grid = ft::ChildAs<forms::Grid>(d, QStringLiteral("SprdAncSelect"));
          const auto& rows = list->Core().Rows();
          for (int16_t n : ids)
            for (size_t r = 0; r < rows.size(); ++r)
              if (list->AncSlectList()->Item(rows[r].ancIndex)->AncNo == n && rows[r].kataIndex == 1 &&
                  (!ticked || rows[r].checked)) {
                grid->SetTopRow(static_cast<int>(r + 1));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                  grid->CellRect(3, static_cast<int>(r + 1)).center());
              }
          ft::Click(d, QStringLiteral("CmdOK"));
        });
        ft::Click(w, QStringLiteral("CmdAncSelect"));
      };
      auto* ten = C<forms::Grid>(w, "sprTen2");
      click({20, id}, false);
      ASSERT_EQ(ten->MaxRows(), 2);
      EXPECT_EQ(ten->GetText(2, 2), "SEEE-21.8");
      EXPECT_EQ(morlak::g.usrAnc.intTendonNum, 2);
      EXPECT_EQ(morlak::g.usrAnc.usrTENDON[1].intCode, 2);
      EXPECT_EQ(morlak::g.usrAnc.usrTENDON[1].intStaNo, 2);
      click({15, 23}, true);
      ASSERT_EQ(ten->MaxRows(), 1);
      EXPECT_EQ(ten->GetText(2, 1), "12.7mm");
      EXPECT_EQ(morlak::g.usrAnc.intTendonNum, 1);
      ft::Click(w, QStringLiteral("CmdCancel"));
    });
  }
}

TEST_F(AnchorWindowTest, RenderBothModes) {
  Run([&](frmAnchor* w) {
    w->SSTabAnchor->SetTab(3);
    ChooseStandards(w);
    for (int t : {1, 2, 3}) {
      w->SSTabAnchor->SetTab(t);
      EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("ancwin_slope_tab%1.png").arg(t)));
    }
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  ft::OnNextModal([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("計画安全率（PFs）、修正係数（fo）について"));
    EXPECT_TRUE(testsupport::RenderPicture(d, QStringLiteral("ancwin_pfs_help.png")));
    ft::Click(d, QStringLiteral("OKButton"));
  });
  frmHosokuPFsDlg::ShowForm(nullptr);
  morlak::g.usrAnc.bytExtType = 1;
  morlak::g.usrAnc.usrHor[1].sngHori = 120;
  Run([&](frmAnchor* w) {
    EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("ancwin_wall_tab0.png")));
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
}


// Every delivered method in the tendon list at once, one standard of each:
// each name reads whole in its column at the program's font.
TEST_F(AnchorWindowTest, EveryDeliveredMethodReadsWholeInTheTendonList) {
  Run([&](frmAnchor* w) {
    w->SSTabAnchor->SetTab(3);
    C<QRadioButton>(w, "OptSelectAncType(1)")->click();
    int methods = 0;
    std::set<std::string> names, listed;
    ft::OnNextModal([&](QWidget* d) {
      auto* g = ft::ChildAs<forms::Grid>(d, QStringLiteral("SprdAncSelect"));
      for (int r = 1; r <= g->MaxRows(); ++r) {
        if (g->GetText(2, r).empty()) continue;  // the method's first standard only
        ++methods;
        names.insert(g->GetText(2, r));
        g->SetTopRow(r);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(3, r).center());
      }
      ft::Click(d, QStringLiteral("CmdOK"));
    });
    ft::Click(w, QStringLiteral("CmdAncSelect"));
    auto* ten = C<forms::Grid>(w, "sprTen2");
    EXPECT_EQ(methods, 23);
    // Two search methods share the standard SEEE-21.8: one row for both.
    EXPECT_EQ(ten->MaxRows(), methods - 1);
    for (int r = 1; r <= ten->MaxRows(); ++r) listed.insert(ten->GetText(1, r));
    EXPECT_EQ(listed, names);
    EXPECT_EQ(ft::CutTexts(ten->parentWidget()).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("frmAnchor-every-method.png")));
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
}

}  // namespace
