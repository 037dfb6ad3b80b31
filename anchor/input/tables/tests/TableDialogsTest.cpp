// The design-value dialogs driven headless through their named controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>

#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/SlopeCase.h"
#include "anchor/calc/windows/AnchorWindows.h"
#include "anchor/designdata/basAncIni.h"
#include "anchor/input/HelpPopups.h"
#include "anchor/input/tests/DialogTestSupport.h"
#include "anchor/input/tables/TableDialogs.h"
#include "anchor/input/tables/TableMenus.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Testing.h"
#include "platform/forms/grid/Grid.h"
#include "platform/system/system.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
namespace ft = forms::testing;

namespace {

// Opens the program's modal dialogs without a user and checks what they show, refuse and store. A
// test first queues a hook with ft::OnNextModal and then calls the opener; the hook runs while the
// dialog is up, finds controls by object name and closes it with OK or Cancel. The results are
// then read from the globals basAncIni::g and morlak::g, from the ini files in the test's own
// program folder, or from output arguments. Because those globals outlive a test, the fixture
// reloads them from the folder before each one and clears message boxes and modal hooks
// afterwards.
struct TableDialogsTest : ::testing::Test {
  testsupport::TestProgramFolder folder;

  void SetUp() override {
    dialogtest::StartWindows();
    Load();
    // The calculation tables are built from the loaded store, so this has to follow Load(); the
    // other way round they would carry the values of the test before.
    morlak::g.tables = morlak::TablesFromAncIni();
  }
  void TearDown() override {
    // Scripted answers, recorded messages and queued hooks live outside the fixture, so leftovers
    // would reach the next test's dialogs.
    ft::ResetMsgBox();
    ft::ResetModal();
  }
  // ASSERT_TRUE returns from Load() alone, not from its caller. Called from SetUp, a failure still
  // keeps the test body from running; called inside a test, the failure is recorded and the test
  // goes on.
  static void Load() { ASSERT_TRUE(dialogtest::LoadStore(sys::GetAppPath())); }
  template <class T>
  static T* C(QWidget* w, const char* name) {
    return dialogtest::C<T>(w, name);
  }
  // Cells are addressed column first, then row, here as in Click and GetText.
  static void Edit(forms::Grid* g, int col, int row, const QString& text) { dialogtest::Edit(g, col, row, text); }
  // Stands for a mouse click without needing screen positions: the cell is made active first, then
  // the grid's signal is emitted by hand, so a handler that looks at the active cell finds the
  // same one as in its arguments.
  static void Click(forms::Grid* g, int col, int row) {
    g->SetActiveCell(col, row);
    emit g->Click(col, row);
  }
  static void Png(QWidget* w, const char* name) { dialogtest::Png(w, name); }
};

// Every menu dialog: opened on the delivered values, edited through its
// controls and confirmed; the reopened dialog and a fresh load of the store
// show the new values.
TEST_F(TableDialogsTest, MenuDialogsRoundTrip) {
  // One menu entry with its two visits. open is called twice per case, so whatever firstVisit
  // confirms must be found again by secondVisit in a newly opened dialog.
  struct Case {
    const char* what;
    std::function<void()> open;
    std::function<void(QWidget*)> firstVisit;   // checks the delivered values, edits, OK
    std::function<void(QWidget*)> secondVisit;  // checks the new values, Cancel
  };
  const std::vector<Case> cases = {
      {"safety factors", [] { ancwindows::mnuSKyo(2); },
       [](QWidget* w) {
         auto* g = C<forms::Grid>(w, "sprValue");
         // Column 4 holds the lower limits and column 6 the upper ones. Rows 1 to 3 of column 4 go
         // to usrSK3.sngVal[0] to [2], so the 2.8 typed below at row 2 is expected in sngVal[1].
         EXPECT_EQ(g->GetText(4, 2), "2.5");
         EXPECT_EQ(g->GetText(6, 3), "2.0");
         // The value box belongs to assigning a value to a case; a table opened from the menu is
         // edited in its cells and keeps the box hidden.
         EXPECT_FALSE(C<forms::TextBox>(w, "imTxtValue")->isVisible());
         Png(w, "cdlgS33_safety_factors.png");
         Edit(g, 4, 2, "2.8");
         ft::Click(w, "OKButton");
       },
       [](QWidget* w) {
         EXPECT_EQ(C<forms::Grid>(w, "sprValue")->GetText(4, 2), "2.8");
         ft::Click(w, "CancelButton");
       }},
      {"allowable tensile force", [] { ancwindows::mnuSKyo(3); },
       [](QWidget* w) {
         auto* g = C<forms::Grid>(w, "sprValue");
         EXPECT_EQ(g->GetText(3, 3), "0.65");
         Edit(g, 5, 5, "0.85");
         // The second entry swaps the grid for single text boxes, whose values belong to
         // usrKijun[1]; the grid's belong to usrKijun[0].
         C<QComboBox>(w, "cboAss")->setCurrentIndex(1);
         EXPECT_FALSE(g->isVisible());
         auto* box = C<forms::TextBox>(w, "imTxtTys(1)");
         EXPECT_EQ(box->Text(), QStringLiteral("0.80"));
         EXPECT_TRUE(box->UserEnter(QStringLiteral("0.78")));
         // Going back to the first entry before OK shows that OK also stores the page that is not
         // in view: 0.78 must arrive although its box is hidden by then.
         C<QComboBox>(w, "cboAss")->setCurrentIndex(0);
         ft::Click(w, "OKButton");
       },
       [](QWidget* w) {
         EXPECT_EQ(C<forms::Grid>(w, "sprValue")->GetText(5, 5), "0.85");
         // Read without touching the combo box, so the boxes of the hidden page have to be filled
         // when the dialog opens.
         EXPECT_EQ(C<forms::TextBox>(w, "imTxtTys(1)")->Text(), QStringLiteral("0.78"));
         ft::Click(w, "CancelButton");
       }},
      {"skin friction", [] { ancwindows::mnuSKyo(1); },
       [](QWidget* w) {
         auto* g = C<forms::Grid>(w, "sprValue");
         EXPECT_EQ(g->GetText(4, 2), "1.50");
         EXPECT_EQ(g->GetText(4, 16), "1.0c");
         EXPECT_EQ(g->GetText(3, 8), "30");
         Png(w, "cdlgS31_skin_friction.png");
         Edit(g, 6, 11, "0.15");
         ft::Click(w, "OKButton");
       },
       [](QWidget* w) {
         EXPECT_EQ(C<forms::Grid>(w, "sprValue")->GetText(6, 11), "0.15");
         ft::Click(w, "CancelButton");
       }},
      {"bond stresses", [] { ancwindows::mnuSKyo(0); },
       [](QWidget* w) {
         auto* combo = C<QComboBox>(w, "cboAss");
         EXPECT_EQ(combo->count(), 9);
         EXPECT_TRUE(C<QWidget>(w, "picArea0")->isVisible());
         // The combo index is not the number of the area: the ninth entry, index 8, shows
         // picArea10.
         combo->setCurrentIndex(8);
         EXPECT_TRUE(C<QWidget>(w, "picArea10")->isVisible());
         EXPECT_FALSE(C<QWidget>(w, "picArea0")->isVisible());
         auto* ehd = C<forms::Grid>(w, "SprdEHDHP");
         EXPECT_EQ(ehd->GetText(2, 2), "1.20");
         Edit(ehd, 3, 2, "1.5");
         // Another sheet is chosen before OK, so the 1.5 typed into the sheet left behind must
         // survive the switch and still be saved.
         combo->setCurrentIndex(3);
         Png(w, "cdlgS30_bond_stress_QSA.png");
         ft::Click(w, "OKButton");
       },
       [](QWidget* w) {
         EXPECT_EQ(C<forms::Grid>(w, "SprdEHDHP")->GetText(3, 2), "1.50");
         ft::Click(w, "CancelButton");
       }},
      {"grout compressive stress", [] { ancwindows::mnuSKyo(4); },
       [](QWidget* w) {
         EXPECT_EQ(C<QComboBox>(w, "cboKouhou")->currentIndex(), 0);  // always QSA first from the menu
         auto* g = C<forms::Grid>(w, "spr3");
         // Columns 3 and 4 of this grid map to slots 1 and 2 of sngSigmaca, that is column minus
         // 2; the 5.6 typed at column 4 ends in usrSK09.sngSigmaca[2].
         EXPECT_EQ(g->GetText(4, 3), "5.40");
         EXPECT_EQ(g->GetText(2, 3), "");  // not given: empty
         Edit(g, 4, 3, "5.6");
         ft::Click(w, "OKButton");
       },
       [](QWidget* w) {
         EXPECT_EQ(C<forms::Grid>(w, "spr3")->GetText(4, 3), "5.60");
         ft::Click(w, "CancelButton");
       }},
      {"inclination limits", [] { ancwindows::mnuSMax(0); },
       [](QWidget* w) {
         EXPECT_EQ(w->windowTitle(), QStringLiteral("アンカー傾角の制限"));
         // One-digit numbers are padded with a blank to the width of two digits: " 5.0" here, but
         // "50.0" on the second visit.
         EXPECT_EQ(C<forms::TextBox>(w, "imTxtMin(0)")->Text(), QStringLiteral(" 5.0"));
         // This upper limit appears in two shapes later: as slot 3 of the flat usrM0.sngVal and as
         // usrVal[1].sngUpp in the limits handed to the calculation.
         EXPECT_TRUE(C<forms::TextBox>(w, "imTxtMax(1)")->UserEnter(QStringLiteral("50")));
         ft::Click(w, "OKButton");
       },
       [](QWidget* w) {
         EXPECT_EQ(C<forms::TextBox>(w, "imTxtMax(1)")->Text(), QStringLiteral("50.0"));
         ft::Click(w, "CancelButton");
       }},
      {"Po < Pr", [] { ancwindows::mnuSMax(1); },
       [](QWidget* w) {
         EXPECT_TRUE(C<QRadioButton>(w, "optReplace(1)")->isChecked());
         // The number in the button's name is the stored value: choosing optReplace(0) gives usrM1
         // = 0, and intRe = 0 in the limits.
         C<QRadioButton>(w, "optReplace(0)")->click();
         ft::Click(w, "OKButton");
       },
       [](QWidget* w) {
         EXPECT_TRUE(C<QRadioButton>(w, "optReplace(0)")->isChecked());
         ft::Click(w, "CancelButton");
       }},
      {"anchor body length", [] { ancwindows::mnuSMax(2); },
       [](QWidget* w) {
         EXPECT_EQ(C<forms::TextBox>(w, "imTxtMax")->Text(), QStringLiteral("10.0"));
         EXPECT_TRUE(C<forms::TextBox>(w, "imTxtMax")->UserEnter(QStringLiteral("12")));
         ft::Click(w, "OKButton");
       },
       [](QWidget* w) {
         EXPECT_EQ(C<forms::TextBox>(w, "imTxtMax")->Text(), QStringLiteral("12.0"));
         ft::Click(w, "CancelButton");
       }},
      {"free length", [] { ancwindows::mnuSMax(3); },
       [](QWidget* w) {
         EXPECT_EQ(w->windowTitle(), QStringLiteral("アンカー自由長の制限"));
         EXPECT_TRUE(C<forms::TextBox>(w, "imTxtMin")->UserEnter(QStringLiteral("4.5")));
         ft::Click(w, "OKButton");
       },
       [](QWidget* w) {
         EXPECT_EQ(C<forms::TextBox>(w, "imTxtMin")->Text(), QStringLiteral(" 4.5"));
         ft::Click(w, "CancelButton");
       }},
  };
  // The cases share one store and are not reset in between, so the checks after the loop see the
  // edits of all of them together.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The hook must be queued before the dialog is opened, since the opener returns after the
    // dialog has closed.
    ft::OnNextModal([&](QWidget* w) { c.firstVisit(w); });
    c.open();
    ft::OnNextModal([&](QWidget* w) { c.secondVisit(w); });
    c.open();
    // The checks sit inside the hooks, so a dialog that did not open would pass unnoticed. No hook
    // left over proves that both visits took place.
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
  }
  // An empty list means that none of the entries above was refused and no save reported an error.
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  // What the store holds after a fresh load, and what the calculation reads.
  Load();
  const auto& g = basAncIni::g;
  EXPECT_FLOAT_EQ(g.usrSK3.sngVal[1], 2.8f);
  EXPECT_FLOAT_EQ(g.usrSK5.usrKijun[0].sngKeisu[1][2], 0.85f);
  EXPECT_FLOAT_EQ(g.usrSK5.usrKijun[1].sngKeisu[1][2], 0.78f);
  EXPECT_FLOAT_EQ(g.usrSK1.sngTau[1][9][1], 0.15f);
  EXPECT_FLOAT_EQ(g.usrSK10.sngTaub[1], 1.5f);
  EXPECT_FLOAT_EQ(g.usrSK09.sngSigmaca[2], 5.6f);
  EXPECT_FLOAT_EQ(g.usrM0.sngVal[3], 50.f);
  EXPECT_EQ(g.usrM1, 0);
  EXPECT_FLOAT_EQ(g.usrM2.sngUpp, 12.f);
  EXPECT_FLOAT_EQ(g.usrM3.sngLow, 4.5f);
  // This clsAnchor is given no paths or other setup, yet it must return the confirmed limits.
  const AncLimit l = clsAnchor().AncLimitGet();
  EXPECT_FLOAT_EQ(l.pusrM0.usrVal[1].sngUpp, 50.f);
  EXPECT_EQ(l.pusrM1.intRe, 0);
  EXPECT_FLOAT_EQ(l.pusrM2.sngUpp, 12.f);
  EXPECT_FLOAT_EQ(l.pusrM3.sngLow, 4.5f);
  // SetUp filled these tables with the delivered values and the test does not assign them itself,
  // so 0.85 shows they were renewed after the edit. The indices are those of
  // usrKijun[0].sngKeisu[1][2].
  EXPECT_FLOAT_EQ(morlak::g.tables.sngKeisu[0][1][2], 0.85f);
}

// In gravity units the bond stress sheets show the kgf/cm2 slots, and a
// value of that unit above 9.999 (the JGS permanent strand at 300: 13.50)
// can be typed over and is stored in that slot.
TEST_F(TableDialogsTest, GravityBondStressesAreEditedInKilogramForce) {
  // The unit is a global read when the dialog fills its sheets, so it is set before opening. SetUp
  // and TearDown do not touch it, hence the return to 1 right after the dialog.
  morlak::g.pintUnit = 0;
  ft::OnNextModal([](QWidget* w) {
    auto* g = C<forms::Grid>(w, "spr0");
    Edit(g, 6, 2, "14.5");
    EXPECT_EQ(g->GetText(6, 2), "14.50");
    ft::Click(w, "OKButton");
  });
  ancwindows::mnuSKyo(0);
  morlak::g.pintUnit = 1;
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  // The first index is the unit system, 0 for gravity units, so the SI value of the same strand
  // lies in a different slot.
  EXPECT_FLOAT_EQ(basAncIni::g.usrSK00.sngTaub[0][3][0], 14.5f);
}

// A limit confirmed in its dialog is what the next design applies. The
// slope case (Pr 300 kN/m, 2 rows at 2.5 m): at alpha 10,
// n = cos35 + 0.5 sin35 = 0.81915 + 0.28679 = 1.10594 and Po = 300 / n =
// 271.26, up to 271.3 (forces go up to the next 0.1). Delivered, Po is raised
// to Pr: Td = 300 x 2.5 / 2 = 375.0. With the option to keep Po:
// Td = 271.3 x 2.5 / 2 = 339.125, up to 339.2; still 4 strands of 109.8 kN
// (3 give 329.4 < 339.2).
TEST_F(TableDialogsTest, TheNextDesignUsesTheConfirmedLimit) {
  ancwindows::Install();  // the facade reaches the dialog as in the program
  clsAnchor anchor;
  const std::string app = folder.Path().string() + "/";
  // The load below takes no arguments, so the folders have to be handed over before it is called.
  anchor.MainEXEPath(app);
  anchor.DataPath(app + "KorvelData\\");
  anchor.DatabaseFolder("AncDB00\\");
  anchor.Set_pintUnit(1);
  ASSERT_TRUE(anchor.DataInit_LoadAnchorMDB());
  const typANCINF a = enginetest::SlopeCase();
  std::vector<TypKekka> k(16);
  ASSERT_EQ(anchor.Calculate(a, 0, 1), 16);
  ASSERT_TRUE(anchor.MVkekka(k));
  EXPECT_FLOAT_EQ(k[0].sngTd, 375.0f);
  ft::OnNextModal([](QWidget* w) {
    C<QRadioButton>(w, "optReplace(0)")->click();
    ft::Click(w, "OKButton");
  });
  // The same object and the same case are calculated again without reloading the database, so the
  // new limit has to be picked up by the calculation itself.
  anchor.mnuSMax(1);
  ASSERT_EQ(anchor.Calculate(a, 0, 1), 16);
  ASSERT_TRUE(anchor.MVkekka(k));
  EXPECT_FLOAT_EQ(k[0].sngTd, 339.2f);
  EXPECT_EQ(k[0].Tendon, "E5-4");
}

// The tables opened to be edited take the keys in their grid, at the first
// value cell; opened to assign a value, in the value box. OK never takes
// them first: a Return would write the file unlooked at.
TEST_F(TableDialogsTest, EditedTablesOpenWithTheFocusInTheirGrid) {
  // Qt's focusWidget() names the child that has, or would get, the focus even when the window is
  // not active, which suits a headless run. The focus may sit on a child inside the grid or box,
  // so descendants count as well; no focus at all gives false.
  auto focusIn = [](QWidget* w, const char* name) {
    QWidget* f = w->focusWidget();
    QWidget* target = C<QWidget>(w, name);
    return f && (f == target || target->isAncestorOf(f));
  };
  for (int16_t index : {1, 2}) {
    // Set by the hook, so a dialog that did not open fails the test instead of skipping its
    // checks.
    bool seen = false;
    ft::OnNextModal([&](QWidget* w) {
      seen = true;
      EXPECT_TRUE(focusIn(w, "sprValue")) << index << " " << (w->focusWidget() ? w->focusWidget()->objectName().toStdString() : "none");
      EXPECT_FALSE(focusIn(w, "OKButton")) << index;
      ft::Click(w, "CancelButton");
    });
    ancwindows::mnuSKyo(index);
    EXPECT_TRUE(seen) << index;
  }
  typANCINF a{};
  std::string text;
  for (int16_t which : {0, 2}) {
    ft::OnNextModal([&](QWidget* w) {
      EXPECT_TRUE(focusIn(w, "imTxtValue")) << which;
      ft::Click(w, "CancelButton");
    });
    // Cancel makes the call return false, which tells the caller that no value was chosen.
    EXPECT_FALSE(ancwindows::AssignReferenceValue(which, a, 1, &text, nullptr));
  }
}

// Two rules refuse at different moments. A factor outside its range is undone as soon as the cell
// is entered, while a lower limit above its upper one is noticed on OK, which leaves the dialog
// open. Cancel then drops the edits, so file and memory stay as they were.
TEST_F(TableDialogsTest, RefusedEntriesAreUndoneAndCancelKeepsEverything) {
  const std::string before = testsupport::ReadAll(folder.Path() / "KorvelData" / "SK_3.ini");
  // One answer for each expected message, scripted beforehand because the messages appear while
  // the hook is still running.
  ft::ScriptMsgBox({forms::vbOK, forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    auto* g = C<forms::Grid>(w, "sprValue");
    Edit(g, 4, 1, "0.5");  // the grid takes it, the range of the factors does not
    EXPECT_EQ(g->GetText(4, 1), "1.5");
    // 2.5 lies within the factors' own range of 1.0 to 9.9, so the cell keeps it; it is wrong only
    // against the 2.0 in column 6 of the same row.
    Edit(g, 4, 3, "2.5");  // lower above the upper 2.0
    ft::Click(w, "OKButton");
    EXPECT_TRUE(w->isVisible());  // stays open for correction
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSKyo(2);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
  EXPECT_EQ(ft::ShownMsgBoxes()[1].text,
            QStringLiteral("永久アンカー(地震時)の指定に誤りがあります。\n下限値≦上限値の値を指定してください。"));
  EXPECT_EQ(testsupport::ReadAll(folder.Path() / "KorvelData" / "SK_3.ini"), before);
  EXPECT_FLOAT_EQ(basAncIni::g.usrSK3.sngVal[2], 1.5f);
}

// Typed key by key, a factor or a rate too large for its cell once lost its
// last digit and was taken: 12 stood as a safety factor of 1.0, 15 as a
// reduction rate of 1.00. It is refused with the dialog's own item and range
// and never reaches the table.
TEST_F(TableDialogsTest, TooLargeFactorsTypedIntoTheGridAreRefusedWithTheirRange) {
  // menu is the index given to mnuSKyo, typed the keys sent to the cell, and kept the delivered
  // text that must stand there after the refusal.
  struct Case {
    int menu, col, row;
    const char* typed;
    const char* kept;
    const char* message;
  };
  const Case cases[] = {
      {2, 4, 1, "12", "1.5", "安全率に範囲外の数値が入力されました。\n入力範囲：1.0 ～ 9.9"},
      {3, 3, 3, "15", "0.65", "許容引張力に範囲外の数値が入力されました。\n入力範囲：0.01 ～ 1.00"},
  };
  for (const Case& c : cases) {
    ft::ScriptMsgBox({forms::vbOK});
    ft::OnNextModal([&](QWidget* w) {
      auto* g = C<forms::Grid>(w, "sprValue");
      // Focus and active cell come first so that the key events land in the wanted cell. Return
      // ends the entry and brings up the range check: 12 is above 9.9, 15 above 1.00.
      g->setFocus();
      g->SetActiveCell(c.col, c.row);
      QTest::keyClicks(g, QString::fromLatin1(c.typed));
      QTest::keyClick(g, Qt::Key_Return);
      EXPECT_EQ(g->GetText(c.col, c.row), c.kept) << c.typed;
      // The cell has its old value back, so OK goes through without a second message and saves;
      // the single message counted below confirms it.
      ft::Click(w, "OKButton");
    });
    ancwindows::mnuSKyo(static_cast<int16_t>(c.menu));
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u) << c.typed;
    EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QString::fromUtf8(c.message));
    // Shown messages add up, so without this the second case would count two.
    ft::ResetMsgBox();
  }
  // Memory is checked first, then the file through a fresh load, because a value could be right in
  // one and wrong in the other.
  EXPECT_FLOAT_EQ(basAncIni::g.usrSK3.sngVal[0], 1.5f);
  EXPECT_FLOAT_EQ(basAncIni::g.usrSK5.usrKijun[0].sngKeisu[0][0], 0.65f);
  Load();
  EXPECT_FLOAT_EQ(basAncIni::g.usrSK3.sngVal[0], 1.5f);
  EXPECT_FLOAT_EQ(basAncIni::g.usrSK5.usrKijun[0].sngKeisu[0][0], 0.65f);
}

// A read-only file: the dialog says so and stays open; memory and file agree.
TEST_F(TableDialogsTest, ReadOnlyFileIsReportedAndTheDialogStaysOpen) {
  const fs::path path = folder.Path() / "KorvelData" / "M_3.ini";
  const std::string original = testsupport::ReadAll(path);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The superuser may write to a file whatever its permission bits say, so the dialog has to run
  // as an ordinary user for the save to fail. Results come back as bits in the return value: 1 for
  // the dialog still open, 2 for one message naming the file, 4 for unchanged limits; together 7.
  const int rc = testsupport::RunUnprivileged([] {
    ft::ScriptMsgBox({forms::vbOK});
    int bits = 0;
    ft::OnNextModal([&](QWidget* w) {
      C<forms::TextBox>(w, "imTxtMax")->UserEnter(QStringLiteral("35"));
      ft::Click(w, "OKButton");
      if (w->isVisible()) bits |= 1;
      ft::Click(w, "CancelButton");
    });
    ancwindows::mnuSMax(3);
    const auto& shown = ft::ShownMsgBoxes();
    if (shown.size() == 1 && shown[0].text.startsWith(QStringLiteral("アクセスが拒否されました。")) &&
        shown[0].text.contains(QStringLiteral("M_3.ini")))
      bits |= 2;
    // The typed 35 must reach neither the store nor the limits the calculation reads; both stay at
    // the delivered 30.
    if (basAncIni::g.usrM3.sngUpp == 30.f && clsAnchor().AncLimitGet().pusrM3.sngUpp == 30.f) bits |= 4;
    return bits;
  });
  // Comes before the skip, which leaves the test at once and would otherwise leave the file
  // read-only.
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  if (rc < 0) GTEST_SKIP() << "cannot run as an ordinary user";
  EXPECT_EQ(rc, 7);
  EXPECT_EQ(testsupport::ReadAll(path), original);
}

// Assign mode: a click on a value cell fills the box; "代入" hands the value
// to the case and the settings box; no file changes.
TEST_F(TableDialogsTest, ReferenceValuesAreAssignedToTheCase) {
  const std::string sk1 = testsupport::ReadAll(folder.Path() / "KorvelData" / "SK_1.ini");
  typANCINF a{};
  // The case's present value is what the box shows on opening, before a cell is clicked.
  a.usrCond[0].sngDSafetyFac = 2.5f;
  std::string text;
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(C<QPushButton>(w, "OKButton")->text(), QStringLiteral("代入"));
    auto* box = C<forms::TextBox>(w, "imTxtValue");
    EXPECT_EQ(box->Text(), QStringLiteral("2.5"));
    Click(C<forms::Grid>(w, "sprValue"), 3, 2);  // " Tug /": nothing
    EXPECT_EQ(box->Text(), QStringLiteral("2.5"));
    Click(C<forms::Grid>(w, "sprValue"), 4, 1);
    EXPECT_EQ(box->Text(), QStringLiteral("1.5"));
    ft::Click(w, "OKButton");
  });
  ASSERT_TRUE(ancwindows::AssignReferenceValue(2, a, 1, &text, nullptr));
  EXPECT_FLOAT_EQ(a.usrCond[0].sngDSafetyFac, 1.5f);
  // The text for the settings box is padded on both sides so that decimal points line up: " 1.5 "
  // and the " 0.25" further down are both five characters with the point third.
  EXPECT_EQ(text, " 1.5 ");

  ft::OnNextModal([](QWidget* w) {
    Click(C<forms::Grid>(w, "sprValue"), 6, 7);  // gravel N2 upper: 0.25
    Png(w, "cdlgS31_assign.png");
    ft::Click(w, "OKButton");
  });
  ASSERT_TRUE(ancwindows::AssignReferenceValue(0, a, 1, &text, nullptr));
  // The friction value goes to usrCond[1], matching the 1 passed to the call, whereas the safety
  // factor above is kept in usrCond[0] with the same argument.
  EXPECT_FLOAT_EQ(a.usrCond[1].sngResFri, 0.25f);
  EXPECT_EQ(text, " 0.25");

  ft::OnNextModal([](QWidget* w) {
    Png(w, "cdlgS32_friction_stress.png");
    // A value may also be typed into the box instead of being taken from a cell; OK assigns what
    // the box holds.
    EXPECT_TRUE(C<forms::TextBox>(w, "imTxtValue")->UserEnter(QStringLiteral("0.3")));
    ft::Click(w, "OKButton");
  });
  ASSERT_TRUE(ancwindows::AssignReferenceValue(1, a, 1, &text, nullptr));
  EXPECT_FLOAT_EQ(a.usrCond[1].sngStrsFri, 0.3f);

  float tau = 0;
  ft::OnNextModal([](QWidget* w) {
    EXPECT_TRUE(C<QWidget>(w, "picArea7")->isVisible());  // RSI sheet for table kind 9
    Click(C<forms::Grid>(w, "spr7"), 1, 2);
    EXPECT_EQ(C<forms::TextBox>(w, "imTxtValue")->Text(), QStringLiteral("1.00"));
    ft::Click(w, "OKButton");
  });
  // tau starts at 0 and 0.8 is passed in, so a result of 1.0 can only come from the clicked cell.
  ASSERT_TRUE(ancwindows::AssignBondStress(9, 0.8f, 1, &tau, nullptr));
  EXPECT_FLOAT_EQ(tau, 1.0f);
  EXPECT_EQ(testsupport::ReadAll(folder.Path() / "KorvelData" / "SK_1.ini"), sk1);
}

// These dialogs answer through reference arguments: flag becomes -1 when a value was taken and 0
// when not, and the value is written to the caller's variable.
TEST_F(TableDialogsTest, PickDialogsReturnTheirValue) {
  morlak::g.pintDlgMode = 1;
  float sigmaca = -1;
  int16_t flag = 0;
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(C<QComboBox>(w, "cboKouhou")->currentIndex(), 1);
    EXPECT_EQ(C<QPushButton>(w, "OKButton")->text(), QStringLiteral("代入"));
    // No click is emitted here: OK takes the value from the active cell, and column 3, row 3
    // corresponds to sngSigmaca[1][1].
    C<forms::Grid>(w, "spr3")->SetActiveCell(3, 3);
    ft::Click(w, "OKButton");
  });
  frmSSLSigmaca::ShowForm(sigmaca, 1, flag);
  EXPECT_EQ(flag, -1);
  EXPECT_FLOAT_EQ(sigmaca, basAncIni::g.usrSK03.sngSigmaca[1][1]);
  ft::OnNextModal([](QWidget* w) {
    C<forms::Grid>(w, "spr3")->SetActiveCell(3, 2);  // a τb cell returns nothing
    ft::Click(w, "OKButton");
  });
  frmSSLSigmaca::ShowForm(sigmaca, 1, flag);
  // flag still held -1 from the first call, so 0 shows that the dialog writes it even when nothing
  // is returned.
  EXPECT_EQ(flag, 0);

  float tauTa = 0;
  ft::OnNextModal([](QWidget* w) {
    // Unlike the grid above, this one passes its value through the box, so the click itself has to
    // be signalled.
    Click(C<forms::Grid>(w, "SpdTauTa"), 1, 2);
    EXPECT_EQ(C<forms::TextBox>(w, "imTxtValue")->Text(), QStringLiteral("0.75"));
    ft::Click(w, "OKButton");
  });
  DlgRSITauTa::ShowForm(0, tauTa, flag);
  EXPECT_EQ(flag, -1);
  EXPECT_FLOAT_EQ(tauTa, 0.75f);
}

// The selection-kind help says per kind what it is for and which anchors
// it covers; a decided method is for permanent anchors only.
TEST_F(TableDialogsTest, SelectionKindHelpNamesWhatEachKindCovers) {
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("アンカー選定についての補足説明"));
    auto* g = C<forms::Grid>(w, "vaSpread1");
    ASSERT_EQ(g->MaxRows(), 3);
    const std::vector<std::vector<std::string>> rows = {
        {"アンカー工法を検索する【永久のみ】", "アンカー工法を検索する機能で、色々な条件で工法を絞り込みたい場合に使用します。",
         "対象は永久アンカーのみです。"},
        {"採用工法が決まっている【永久のみ】",
         "採用したいアンカー工法が既に決まっている場合に使用します。\n該当するアンカー工法のテンドン選定書が出力されます。",
         "対象は永久アンカーのみです。"},
        {"複数の工法を任意に選定する【永久・仮設】", "複数のアンカー工法を任意に選定して検討する場合に使用します。",
         "対象はすべてのアンカー工法（永久および仮設）です。"},
    };
    // Grid cells count from 1 and the expected rows from 0, hence the minus 1: column 3 of row 1
    // is compared with rows[0][2].
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(g->GetText(c, r), rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]) << r << "," << c;
    // The texts that do not fit are joined into one string and compared with an empty one, so a
    // failure prints which texts are cut off.
    EXPECT_EQ(ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("frmHosokuAncSelect.png")));
    ft::Click(w, "OKButton");
  });
  EXPECT_TRUE(HelpPopup::Show("frmHosokuAncSelect", nullptr));
}

// The inclination help is its sketch, which carries the sign note
// "水平より下向を正"; no label repeats the note beside it.
TEST_F(TableDialogsTest, InclinationHelpShowsItsSignNoteOnlyInTheSketch) {
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("アンカー傾角について"));
    QWidget* sketch = C<QWidget>(w, "PicAlpha");
    EXPECT_TRUE(sketch->isVisible());
    QStringList texts;
    // Labels that are hidden or have no text are passed over, leaving the words a user could read
    // beside the sketch.
    for (const QLabel* l : w->findChildren<QLabel*>())
      if (l->isVisible() && !l->text().isEmpty()) texts << l->text();
    EXPECT_FALSE(texts.join(QStringLiteral(" | ")).contains(QStringLiteral("水平より下向を正")))
        << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("frmHosokuDodomeAlpha.png")));
    ft::Click(w, "OKButton");
  });
  EXPECT_TRUE(HelpPopup::Show("frmHosokuDodomeAlpha", nullptr));
}

// The formulas pop-up shows the basic formula "Fs =" with the resisting force
// over the sliding force.
TEST_F(TableDialogsTest, FormulasHelpShowsTheBasicFormulaAsAFraction) {
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("計算式について"));
    // The label holds rich text; turning it into plain text removes the markup, so the words can
    // be searched and their order compared.
    QTextDocument doc;
    doc.setHtml(C<QLabel>(w, "LblFs")->text());
    const QString shown = doc.toPlainText().trimmed();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Fs ="))) << shown.toStdString();
    const qsizetype num = shown.indexOf(QStringLiteral("すべりに抵抗する力"));
    const qsizetype den = shown.indexOf(QStringLiteral("すべろうとする力"));
    // indexOf gives -1 for a missing text. Asking for num above 0 and den above num therefore
    // proves that both are there, after "Fs =" and with the resisting force first.
    EXPECT_GT(num, 0);
    EXPECT_GT(den, num);
    EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("frmHosokuPFs.png")));
    ft::Click(w, "OKButton");
  });
  EXPECT_TRUE(HelpPopup::Show("frmHosokuPFs", nullptr));
}

TEST_F(TableDialogsTest, HelpPopupsOpenAndClose) {
  for (const char* name : {"frmHosokuAncSelect", "frmHosokuKouka", "frmHosokuPFs", "frmHosokuDodomeAlpha",
                           "frmHosokuAncSelect1", "frmHosokuAncSelect2", "frmHosokuAncSelect3", "frmHosokuAncSelect5",
                           "frmHosokuComment", "DlgPlateNutComment", "DlgRSIComment", "DlgRSIComment2", "frmHosokuDlg"}) {
    SCOPED_TRACE(name);
    ft::OnNextModal([](QWidget* w) {
      EXPECT_EQ(C<QPushButton>(w, "OKButton")->text(), QStringLiteral("閉じる"));
      EXPECT_EQ(ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
      ft::Click(w, "OKButton");
    });
    EXPECT_TRUE(HelpPopup::Show(name, nullptr));
  }
  // An unknown name opens nothing and returns false, which is why no hook is queued for it.
  EXPECT_FALSE(HelpPopup::Show("nothing", nullptr));
}

}  // namespace
