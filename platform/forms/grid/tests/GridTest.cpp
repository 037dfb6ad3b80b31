#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/grid/GridGallery.h"
#include "platform/testsupport/Pictures.h"

namespace {

using forms::Grid;

// Records every event of a grid as a line of text, in order.
struct EventLog {
  std::vector<std::string> lines;
  void Attach(Grid& g) {
    QObject::connect(&g, &Grid::Change, [this](int c, int r) { Add("Change", {c, r}); });
    QObject::connect(&g, &Grid::ButtonClicked, [this](int c, int r, int s) { Add("ButtonClicked", {c, r, s}); });
    QObject::connect(&g, &Grid::LeaveCell,
                     [this](int c, int r, int nc, int nr, bool&) { Add("LeaveCell", {c, r, nc, nr}); });
    QObject::connect(&g, &Grid::EditMode,
                     [this](int c, int r, int m, bool changed) { Add("EditMode", {c, r, m, changed ? 1 : 0}); });
    QObject::connect(&g, &Grid::KeyDown, [this](forms::KeyArgs& a) { Add("KeyDown", {a.KeyCode}); });
    QObject::connect(&g, &Grid::Click, [this](int c, int r) { Add("Click", {c, r}); });
    QObject::connect(&g, &Grid::CellChanged, [this](int c, int r) { Add("CellChanged", {c, r}); });
    QObject::connect(&g, &Grid::ComboSelChange, [this](int c, int r) { Add("ComboSelChange", {c, r}); });
  }
  void Add(const char* name, std::initializer_list<int> args) {
    std::string s = name;
    for (int a : args) s += " " + std::to_string(a);
    lines.push_back(s);
  }
};

std::unique_ptr<Grid> MakeGrid(int cols = 4, int rows = 30) {
  auto g = std::make_unique<Grid>();
  g->setObjectName(QStringLiteral("vaSpread1"));
  g->SetMaxCols(cols);
  g->SetMaxRows(rows);
  g->resize(520, 300);
  g->show();
  return g;
}

QPoint Center(Grid& g, int col, int row) { return g.CellRect(col, row).center(); }

TEST(GridEvents, TypingRaisesEditModeThenChangeThenLeaveCell) {
  auto g = MakeGrid();
  g->SetCol(1);
  g->SetRow(-1);
  g->SetCellType(sheet::CellTypeFloat);
  g->SetTypeFloatDecimalPlaces(2);
  EventLog log;
  log.Attach(*g);
  QTest::keyClicks(g.get(), "12.5");
  EXPECT_TRUE(g->IsEditing());
  QTest::keyClick(g.get(), Qt::Key_Down);
  EXPECT_FALSE(g->IsEditing());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"KeyDown 49", "EditMode 1 1 1 0", "KeyDown 50", "KeyDown 190",
                                                 "KeyDown 53", "KeyDown 40", "EditMode 1 1 0 1", "Change 1 1",
                                                 "LeaveCell 1 1 1 2", "CellChanged 1 2"}));
  EXPECT_EQ(g->GetText(1, 1), "12.50");
  EXPECT_EQ(g->ActiveRow(), 2);

  // an edit that changes nothing reports no change
  log.lines.clear();
  g->SetActiveCell(1, 1);
  QTest::keyClick(g.get(), Qt::Key_F2);
  QTest::keyClick(g.get(), Qt::Key_Return);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"KeyDown 113", "EditMode 1 1 1 0", "KeyDown 13", "EditMode 1 1 0 0"}));
  // Escape throws the typed text away
  QTest::keyClicks(g.get(), "7");
  QTest::keyClick(g.get(), Qt::Key_Escape);
  EXPECT_EQ(g->GetText(1, 1), "12.50");
}

TEST(GridEvents, TypingStartsANewEntryAndEditModeReplaceDecidesHowF2Opens) {
  auto g = MakeGrid();
  g->SetCol(1);
  g->SetRow(1);
  g->SetCellType(sheet::CellTypeInteger);
  g->SetText("3");
  bool replace = false;
  QObject::connect(g.get(), &Grid::EditMode, [&](int, int, int mode, bool) {
    if (mode == 1) g->SetEditModeReplace(replace);
  });
  // a typed key is the whole new entry, whatever the handler decides
  for (bool r : {false, true}) {
    replace = r;
    g->SetText(1, 1, "3");
    QTest::keyClicks(g.get(), "4");
    QTest::keyClick(g.get(), Qt::Key_Return);
    EXPECT_EQ(g->GetText(1, 1), "4") << r;
  }
  // F2 opens the content: caret at its end, or all of it selected
  replace = false;
  QTest::keyClick(g.get(), Qt::Key_F2);
  QTest::keyClicks(g.get(), "5");
  QTest::keyClick(g.get(), Qt::Key_Return);
  EXPECT_EQ(g->GetText(1, 1), "45");
  replace = true;
  QTest::keyClick(g.get(), Qt::Key_F2);
  EXPECT_EQ(g->EditorSelectedText(), QStringLiteral("45"));
  QTest::keyClicks(g.get(), "6");
  QTest::keyClick(g.get(), Qt::Key_Return);
  EXPECT_EQ(g->GetText(1, 1), "6");
  // a letter cannot start an edit of a number cell
  QTest::keyClicks(g.get(), "a");
  EXPECT_FALSE(g->IsEditing());
  // nor can the user type into a locked cell
  g->SetLock(true);
  QTest::keyClicks(g.get(), "7");
  EXPECT_FALSE(g->IsEditing());
  EXPECT_EQ(g->GetText(1, 1), "6");
}

TEST(GridEvents, AKeyTypedOnAShownZeroReplacesIt) {
  auto g = MakeGrid();
  g->SetCol(2);
  g->SetRow(-1);
  g->SetCellType(sheet::CellTypeFloat);
  g->SetTypeFloatDecimalPlaces(3);
  g->SetText(2, 1, "0");
  ASSERT_EQ(g->GetText(2, 1), "0.000");
  // the windows open a zero for editing in place; a typed key still replaces it
  g->SetEditModeReplace(false);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Center(*g, 2, 1));
  QTest::keyClick(g.get(), Qt::Key_8);
  EXPECT_EQ(g->EditorText(), QStringLiteral("8"));
  QTest::keyClick(g.get(), Qt::Key_Return);
  EXPECT_EQ(g->GetText(2, 1), "8.000");
}

// One right click reports the press (1) and then the release (2) on its
// cell; the windows' context menus open on one of them, so a single click
// is enough.
TEST(GridEvents, ARightClickReportsItsPressThenItsRelease) {
  auto g = MakeGrid();
  std::vector<std::array<int, 3>> seen;
  QObject::connect(g.get(), &Grid::RightClick,
                   [&](int type, int col, int row, int, int) { seen.push_back({type, col, row}); });
  QTest::mouseClick(g->viewport(), Qt::RightButton, {}, Center(*g, 3, 2));
  const std::vector<std::array<int, 3>> want{{1, 3, 2}, {2, 3, 2}};
  EXPECT_EQ(seen, want);
  seen.clear();
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Center(*g, 2, 1));
  EXPECT_TRUE(seen.empty());
}

TEST(GridEditor, KeysTheEditorLeavesNeverComeBackToIt) {
  auto g = MakeGrid();
  g->SetCol(2);
  g->SetRow(1);
  g->SetCellType(sheet::CellTypeFloat);
  g->SetText("0.80");
  g->SetActiveCell(2, 1);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, Center(*g, 2, 1));
  ASSERT_TRUE(g->IsEditing());
  auto* editor = g->findChild<QLineEdit*>(QStringLiteral("gridEditor"));
  ASSERT_NE(editor, nullptr);
  // Keys sent as the window system sends them, to the editor: the modifier
  // keys, and keys the editor does not take, go up to the grid, which must
  // not send them down again. Each key is reported once.
  int keyDowns = 0;
  QObject::connect(g.get(), &Grid::KeyDown, [&](forms::KeyArgs&) { ++keyDowns; });
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_Home, Qt::ShiftModifier},
      {Qt::Key_F5, Qt::NoModifier},     {Qt::Key_B, Qt::ControlModifier}};
  for (const auto& [key, mods] : keys) QTest::keyClick(editor, key, mods);
  EXPECT_TRUE(g->IsEditing());
  EXPECT_EQ(keyDowns, 9);  // three of the keys come with Control, one with Shift
  // Sent to the grid while it edits, a key reaches the editor.
  QTest::keyClick(g.get(), Qt::Key_End);
  QTest::keyClick(g.get(), Qt::Key_Backspace);
  QTest::keyClick(g.get(), Qt::Key_5);
  EXPECT_EQ(g->EditorText(), QStringLiteral("0.85"));
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_FALSE(g->IsEditing());
  EXPECT_EQ(g->GetText(2, 1), "0.80");
}

TEST(GridEditor, AnEntryTheCellRefusesIsReportedNeverDroppedInSilence) {
  auto g = MakeGrid();
  g->SetCol(1);
  g->SetRow(1);
  g->SetCellType(sheet::CellTypeFloat);
  g->SetTypeFloatDecimalPlaces(2);
  g->SetTypeFloatMin(0.01);
  g->SetTypeFloatMax(9.999);
  g->SetText("0.80");
  g->SetActiveCell(1, 1);
  EventLog log;
  log.Attach(*g);
  // Without a handler the grid says what was wrong.
  forms::testing::ScriptMsgBox({forms::vbOK, forms::vbOK});
  QTest::keyClick(g.get(), Qt::Key_F2);
  g->findChild<QLineEdit*>(QStringLiteral("gridEditor"))->setText(QStringLiteral("0"));
  EXPECT_FALSE(g->CommitEdit());
  EXPECT_EQ(g->GetText(1, 1), "0.80");
  ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].title, QStringLiteral("入力エラー"));
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text,
            QString::fromUtf8("範囲外の数値が入力されました。\n入力範囲：0.01 ～ 9.999"));
  QTest::keyClick(g.get(), Qt::Key_F2);
  g->findChild<QLineEdit*>(QStringLiteral("gridEditor"))->setText(QStringLiteral("0.801.5"));
  QTest::keyClick(g.get(), Qt::Key_Return);
  EXPECT_EQ(g->GetText(1, 1), "0.80");
  ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 2u);
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[1].text,
            QString::fromUtf8("数値以外の文字が入力されました。\n数値を入力してください。"));
  // A handler that tells the user itself keeps the grid's message away.
  QString refused;
  QObject::connect(g.get(), &Grid::EntryRefused, [&](int, int, const QString& text, bool& handled) {
    refused = text;
    handled = true;
  });
  QTest::keyClick(g.get(), Qt::Key_F2);
  g->findChild<QLineEdit*>(QStringLiteral("gridEditor"))->setText(QStringLiteral("12"));
  QTest::keyClick(g.get(), Qt::Key_Return);
  EXPECT_EQ(refused, QStringLiteral("12"));
  EXPECT_EQ(forms::testing::ShownMsgBoxes().size(), 2u);
  EXPECT_EQ(g->GetText(1, 1), "0.80");
  // Within the range the entry is taken.
  QTest::keyClick(g.get(), Qt::Key_F2);
  g->findChild<QLineEdit*>(QStringLiteral("gridEditor"))->setText(QStringLiteral("1.5"));
  QTest::keyClick(g.get(), Qt::Key_Return);
  EXPECT_EQ(g->GetText(1, 1), "1.50");
  forms::testing::ResetMsgBox();
}

// Typed key by key, a number one digit longer than the bound allows once lost
// that digit while it was typed (12 into a 9.999 cell stood as 1.00, 1000 into
// a 999 cell as 100); it now reaches the range check and its message.
TEST(GridEditor, ANumberTypedTooLargeForItsCellGetsTheRangeMessage) {
  struct Case {
    int16_t type;
    double min, max;
    const char* typed;
    const char* kept;  // what the cell holds afterwards
    int messages;
  };
  const Case cases[] = {
      {sheet::CellTypeFloat, 0.01, 9.999, "12", "0.80", 1},
      {sheet::CellTypeFloat, 0.01, 9.999, "9.99", "9.99", 0},
      {sheet::CellTypeInteger, 1, 999, "1000", "8", 1},
      {sheet::CellTypeInteger, 1, 999, "999", "999", 0},
      {sheet::CellTypeFloat, 0.1, 9.9, "10", "0.8", 1},
  };
  for (const Case& c : cases) {
    auto g = MakeGrid();
    g->SetCol(1);
    g->SetRow(1);
    g->SetCellType(c.type);
    if (c.type == sheet::CellTypeFloat) {
      g->SetTypeFloatDecimalPlaces(c.max == 9.9 ? 1 : 2);
      g->SetTypeFloatMin(c.min);
      g->SetTypeFloatMax(c.max);
      g->SetText(c.max == 9.9 ? "0.8" : "0.80");
    } else {
      g->SetTypeIntegerMin(static_cast<int32_t>(c.min));
      g->SetTypeIntegerMax(static_cast<int32_t>(c.max));
      g->SetText("8");
    }
    g->SetActiveCell(1, 1);
    forms::testing::ScriptMsgBox({forms::vbOK});
    QTest::keyClicks(g.get(), QString::fromLatin1(c.typed));
    QTest::keyClick(g.get(), Qt::Key_Return);
    EXPECT_EQ(g->GetText(1, 1), c.kept) << c.typed;
    ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), static_cast<size_t>(c.messages)) << c.typed;
    if (c.messages) {
      EXPECT_TRUE(forms::testing::ShownMsgBoxes()[0].text.startsWith(QStringLiteral("範囲外の数値が入力されました。")))
          << c.typed;
    }
    forms::testing::ResetMsgBox();
  }
}

// A refused entry ended by Enter or by a click on another cell: the cell
// gets its old value back and the next click moves the active cell at once,
// as it does without a refusal.
TEST(GridEditor, AfterARefusedEntryTheNextClickMovesTheActiveCell) {
  struct Case {
    const char* how;
    bool byClick;                 // the edit ends with a click on (2, 3), else with Enter
    int afterEndCol, afterEndRow;  // where the active cell is once the message is answered
  };
  const Case cases[] = {{"Enter", false, 1, 1}, {"click", true, 2, 3}};
  for (const Case& c : cases) {
    auto g = MakeGrid();
    for (int col = 1; col <= 3; ++col) {
      g->SetCol(col);
      g->SetRow(-1);
      g->SetCellType(sheet::CellTypeFloat);
      g->SetTypeFloatDecimalPlaces(2);
      g->SetTypeFloatMin(0.01);
      g->SetTypeFloatMax(9.99);
    }
    g->SetText(1, 1, "1.30");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Center(*g, 1, 1));
    ASSERT_EQ(g->ActiveCol(), 1) << c.how;
    forms::testing::ScriptMsgBox({forms::vbOK});
    QTest::keyClicks(g.get(), "12");
    ASSERT_TRUE(g->IsEditing()) << c.how;
    if (c.byClick) QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Center(*g, 2, 3));
    else QTest::keyClick(g.get(), Qt::Key_Return);
    EXPECT_FALSE(g->IsEditing()) << c.how;
    EXPECT_EQ(g->GetText(1, 1), "1.30") << c.how;
    ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u) << c.how;
    EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text,
              QString::fromUtf8("範囲外の数値が入力されました。\n入力範囲：0.01 ～ 9.99"))
        << c.how;
    EXPECT_EQ(g->ActiveCol(), c.afterEndCol) << c.how;
    EXPECT_EQ(g->ActiveRow(), c.afterEndRow) << c.how;
    forms::testing::ResetMsgBox();
    // one click, no second one needed
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Center(*g, 3, 5));
    EXPECT_EQ(g->ActiveCol(), 3) << c.how;
    EXPECT_EQ(g->ActiveRow(), 5) << c.how;
    EXPECT_EQ(g->SelBlockCol(), 3) << c.how;
    EXPECT_EQ(g->SelBlockRow(), 5) << c.how;
    // and the cell it lands on takes an entry as any other
    QTest::keyClicks(g.get(), "2.5");
    QTest::keyClick(g.get(), Qt::Key_Return);
    EXPECT_EQ(g->GetText(3, 5), "2.50") << c.how;
    EXPECT_TRUE(forms::testing::ShownMsgBoxes().empty()) << c.how;
  }
}

// A point typed into a whole-number cell was dropped as a key the cell
// cannot take, so 1.5 stood as 15; the entry now reaches the commit, which
// takes a whole number written with a point and refuses a fraction.
TEST(GridEditor, AFractionTypedIntoAWholeNumberCellIsRefusedNotReadWithoutItsPoint) {
  struct Case {
    bool floatCell;  // a float cell without decimals is a whole-number cell too
    const char* typed;
    const char* kept;
    const char* message;  // first line, or nullptr
  };
  const Case cases[] = {
      {false, "1.5", "8", "小数は入力できません。"},
      {false, "15", "15", nullptr},
      {false, "15.", "15", nullptr},
      {false, "1.0", "1", nullptr},
      {false, "０.５", "8", "小数は入力できません。"},
      {false, "100.5", "8", "小数は入力できません。"},
      {false, "100", "8", "範囲外の数値が入力されました。"},
      {true, "2.25", "8", "小数は入力できません。"},
      {true, "25", "25", nullptr},
  };
  for (const Case& c : cases) {
    auto g = MakeGrid();
    g->SetCol(1);
    g->SetRow(1);
    if (c.floatCell) {
      g->SetCellType(sheet::CellTypeFloat);
      g->SetTypeFloatDecimalPlaces(0);
      g->SetTypeFloatMin(1);
      g->SetTypeFloatMax(99);
    } else {
      g->SetCellType(sheet::CellTypeInteger);
      g->SetTypeIntegerMin(1);
      g->SetTypeIntegerMax(99);
    }
    g->SetText("8");
    g->SetActiveCell(1, 1);
    forms::testing::ScriptMsgBox({forms::vbOK});
    for (QChar ch : QString::fromUtf8(c.typed)) {  // full-width ones as the keyboard sends them
      QKeyEvent press(QEvent::KeyPress, ch.unicode() < 0x80 ? int{QChar(ch).toUpper().unicode()} : int{Qt::Key_unknown},
                      Qt::NoModifier, QString(ch));
      QApplication::sendEvent(g.get(), &press);
    }
    QTest::keyClick(g.get(), Qt::Key_Return);
    EXPECT_EQ(g->GetText(1, 1), c.kept) << c.typed;
    const auto& shown = forms::testing::ShownMsgBoxes();
    ASSERT_EQ(shown.size(), c.message ? 1u : 0u) << c.typed;
    if (c.message) {
      EXPECT_TRUE(shown[0].text.startsWith(QString::fromUtf8(c.message))) << c.typed << " " << shown[0].text.toStdString();
      EXPECT_EQ(shown[0].title, QStringLiteral("入力エラー"));
    }
    forms::testing::ResetMsgBox();
  }
  // A window that reports refused entries itself checks their range (one
  // such finds 2.5 inside its range and would say nothing): the grid tells
  // of the fraction.
  auto g = MakeGrid();
  g->SetCol(1);
  g->SetRow(1);
  g->SetCellType(sheet::CellTypeInteger);
  g->SetTypeIntegerMin(1);
  g->SetTypeIntegerMax(999);
  g->SetText("8");
  g->SetActiveCell(1, 1);
  QString refused;
  QObject::connect(g.get(), &Grid::EntryRefused, [&](int, int, const QString& text, bool& handled) {
    refused = text;
    handled = true;
  });
  forms::testing::ScriptMsgBox({forms::vbOK});
  QTest::keyClicks(g.get(), "2.5");
  QTest::keyClick(g.get(), Qt::Key_Return);
  EXPECT_EQ(g->GetText(1, 1), "8");
  EXPECT_TRUE(refused.isEmpty());
  ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text,
            QString::fromUtf8("小数は入力できません。\n整数を入力してください。"));
  forms::testing::ResetMsgBox();
  // out of range it is still the window's to tell
  QTest::keyClicks(g.get(), "3000");
  QTest::keyClick(g.get(), Qt::Key_Return);
  EXPECT_EQ(refused, QStringLiteral("3000"));
  EXPECT_TRUE(forms::testing::ShownMsgBoxes().empty());
}

TEST(GridEvents, SettingFromCodeRaisesChangeButNoClick) {
  auto g = MakeGrid();
  g->SetCol(2);
  g->SetRow(1);
  g->SetCellType(sheet::CellTypeCheckBox);
  EventLog log;
  log.Attach(*g);
  g->SetValue("1");
  g->SetText(3, 2, "abc");
  g->SetText(3, 2, "abc");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Change 2 1", "Change 3 2"}));
}

TEST(GridEvents, CheckBoxClickTogglesThenClickThenButtonClicked) {
  auto g = MakeGrid();
  g->SetCol(1);
  g->SetRow(-1);
  g->SetCellType(sheet::CellTypeCheckBox);
  g->SetActiveCell(2, 2);
  EventLog log;
  log.Attach(*g);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Center(*g, 1, 3));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"LeaveCell 2 2 1 3", "CellChanged 1 3", "Click 1 3",
                                                 "ButtonClicked 1 3 1", "Change 1 3"}));
  EXPECT_EQ(g->GetText(1, 3), "1");

  // a click handler that ticks the box again (a ticked row cannot be
  // unticked): the button event then reports the box as ticked, and the
  // value did not change
  auto retick = QObject::connect(g.get(), &Grid::Click, [&](int c, int r) { g->SetText(c, r, "1"); });
  log.lines.clear();
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Center(*g, 1, 3));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Click 1 3", "Change 1 3", "ButtonClicked 1 3 1"}));
  EXPECT_EQ(g->GetText(1, 3), "1");

  // Space ticks without a click; a locked box does not move
  QObject::disconnect(retick);
  log.lines.clear();
  g->SetActiveCell(1, 4);
  QTest::keyClick(g.get(), Qt::Key_Space);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"KeyDown 32", "ButtonClicked 1 4 1", "Change 1 4"}));
  g->SetCol(1);
  g->SetRow(5);
  g->SetLock(true);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Center(*g, 1, 5));
  EXPECT_EQ(g->GetText(1, 5), "0");
}

TEST(GridEvents, LeaveCellWithCancelKeepsTheActiveCell) {
  auto g = MakeGrid();
  g->SetActiveCell(1, 2);
  QObject::connect(g.get(), &Grid::LeaveCell, [](int, int, int, int newRow, bool& cancel) {
    if (newRow == 3) cancel = true;
  });
  int moved = 0;
  QObject::connect(g.get(), &Grid::CellChanged, [&](int, int) { ++moved; });
  QTest::keyClick(g.get(), Qt::Key_Down);
  EXPECT_EQ(g->ActiveRow(), 2);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Center(*g, 2, 3));
  EXPECT_EQ(g->ActiveCol(), 1);
  EXPECT_EQ(g->ActiveRow(), 2);
  EXPECT_EQ(moved, 0);
  // a typed value is still stored when the move is refused
  QTest::keyClicks(g.get(), "x");
  QTest::keyClick(g.get(), Qt::Key_Down);
  EXPECT_EQ(g->GetText(1, 2), "x");
  EXPECT_EQ(g->ActiveRow(), 2);
  QTest::keyClick(g.get(), Qt::Key_Up);
  EXPECT_EQ(g->ActiveRow(), 1);
  EXPECT_EQ(moved, 1);
}

TEST(GridEvents, KeyDownHandlerCanSwallowAKey) {
  auto g = MakeGrid();
  g->SetActiveCell(1, 1);
  QObject::connect(g.get(), &Grid::KeyDown, [](forms::KeyArgs& a) {
    if (a.KeyCode == forms::vbKeyDown) a.KeyCode = 0;
  });
  QTest::keyClick(g.get(), Qt::Key_Down);
  EXPECT_EQ(g->ActiveRow(), 1);
  QTest::keyClick(g.get(), Qt::Key_Right);
  EXPECT_EQ(g->ActiveCol(), 2);
}

TEST(GridEvents, DropDownChoiceReadsBackAsItsIndex) {
  auto g = MakeGrid();
  g->SetCol(2);
  g->SetRow(1);
  g->SetCellType(sheet::CellTypeComboBox);
  g->SetTypeComboBoxList("労務費\t機械運転費\t材料費");
  EventLog log;
  log.Attach(*g);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Center(*g, 2, 1));
  auto* combo = g->findChild<QComboBox*>(QStringLiteral("gridComboEditor"));
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(combo->isVisible());
  EXPECT_EQ(combo->count(), 3);
  emit combo->activated(2);
  EXPECT_FALSE(combo->isVisible());
  g->SetCol(2);
  g->SetRow(1);
  EXPECT_EQ(g->TypeComboBoxCurSel(), 2);
  EXPECT_EQ(g->Text(), "材料費");
  EXPECT_EQ(log.lines.back(), "Change 2 1");
  EXPECT_EQ(log.lines[log.lines.size() - 2], "ComboSelChange 2 1");
}

TEST(GridScroll, ThreeGridsScrollInStep) {
  auto a = MakeGrid(3, 200), b = MakeGrid(3, 200), c = MakeGrid(3, 200);
  Grid* grids[] = {a.get(), b.get(), c.get()};
  for (Grid* g : grids)
    QObject::connect(g, &Grid::TopLeftChange, [&grids](int, int, int, int newTop) {
      for (Grid* other : grids) other->SetTopRow(newTop);
    });
  b->verticalScrollBar()->setValue(40);  // the user scrolls the middle grid
  EXPECT_EQ(a->TopRow(), 40);
  EXPECT_EQ(c->TopRow(), 40);
  a->SetTopRow(7);
  EXPECT_EQ(b->TopRow(), 7);
  EXPECT_EQ(c->verticalScrollBar()->value(), 7);
  // moving the active cell below the view scrolls it into view
  a->SetActiveCell(1, 150);
  EXPECT_GT(a->TopRow(), 100);
  EXPECT_EQ(b->TopRow(), a->TopRow());
}

TEST(GridLayout, HeaderRowsHiddenRowsAndSpansTakeTheirPlace) {
  auto g = MakeGrid(4, 10);
  g->SetColHeaderRows(2);
  g->AddCellSpan(1, sheet::kSpreadHeader, 2, 1);
  const QRect joined = g->CellRect(1, sheet::kSpreadHeader);
  EXPECT_EQ(joined.width(), g->ColPixels(1) + g->ColPixels(2));
  EXPECT_EQ(g->CellRect(1, 1).top(), g->RowPixels(sheet::kSpreadHeader) + g->RowPixels(0));
  g->SetRowHiddenAt(2, true);
  EXPECT_TRUE(g->CellRect(1, 2).isEmpty());
  EXPECT_EQ(g->CellRect(1, 3).top(), g->CellRect(1, 1).bottom() + 1);
  g->SetActiveCell(1, 1);
  QTest::keyClick(g.get(), Qt::Key_Down);  // the hidden row is skipped
  EXPECT_EQ(g->ActiveRow(), 3);
  // a click in a joined data cell addresses its top-left cell
  g->AddCellSpan(2, 4, 2, 2);
  int32_t col = 0, row = 0;
  ASSERT_TRUE(g->CellAtPoint(g->CellRect(2, 4).bottomRight() - QPoint(2, 2), &col, &row));
  EXPECT_EQ(col, 2);
  EXPECT_EQ(row, 4);
}

TEST(GridFile, LoadFromFileKeepsHandlersAndRaisesNoChange) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::unique_ptr<Grid> gallery(forms::BuildGridGallery());
  const std::string path = dir.filePath("NijiGallery.dat").toStdString();
  ASSERT_TRUE(gallery->SaveToFile(path)) << gallery->LastError();
  auto g = MakeGrid();
  int changes = 0;
  QObject::connect(g.get(), &Grid::Change, [&](int, int) { ++changes; });
  ASSERT_TRUE(g->LoadFromFile(path)) << g->LastError();
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(g->MaxCols(), 9);
  EXPECT_EQ(g->GetText(5, 1), "1,234,567");
  EXPECT_EQ(g->GetText(1, sheet::kSpreadHeader), "グリッドの表示例（全セル型）");
  g->SetText(1, 1, "changed");
  EXPECT_EQ(changes, 1);
}

TEST(GridGallery, RendersToAPng) {
  std::unique_ptr<Grid> g(forms::BuildGridGallery());
  g->show();
  QApplication::processEvents();
  const QImage img = g->grab().toImage();
  ASSERT_FALSE(img.isNull());
  const QString path = QString::fromStdString(testsupport::PicturePath("grid-gallery.png").string());
  ASSERT_TRUE(img.save(path));
  EXPECT_GT(QFileInfo(path).size(), 1000);
  // headers, selection-free cells, swatches: the picture is not one colour
  std::set<QRgb> colours;
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3) colours.insert(img.pixel(x, y));
  EXPECT_GT(colours.size(), 8u);
}

}  // namespace

namespace {

TEST(GridScroll, AGridMadeActiveBeforeItIsShownOpensAtItsTopLeft) {
  // A table filled while its page is hidden, its active cell set to the
  // first value cell: shown at its full size it must open at row 1, col 1.
  QWidget page;
  page.resize(600, 400);
  auto* g = new Grid(&page);
  g->SetMaxCols(6);
  g->SetMaxRows(5);
  g->SetScrollBars(sheet::ScrollBarsNone);
  g->SetVisibleCols(6);
  g->SetVisibleRows(5);
  g->resize(g->sizeHint());
  g->SetActiveCell(3, 2);
  EXPECT_EQ(g->TopRow(), 1);
  EXPECT_EQ(g->LeftCol(), 1);
  page.show();
  EXPECT_EQ(g->TopRow(), 1);
  EXPECT_EQ(g->LeftCol(), 1);
  EXPECT_EQ(g->ActiveCol(), 3);
  // Shown, a grid too small for its rows still brings the active cell into view.
  g->SetMaxRows(40);
  g->SetActiveCell(1, 40);
  EXPECT_GT(g->TopRow(), 30);
  // Made active while hidden, the cell is brought into view when shown.
  page.hide();
  g->SetTopRow(1);
  g->SetActiveCell(1, 35);
  page.show();
  EXPECT_GT(g->TopRow(), 25);
  EXPECT_LE(g->TopRow(), 35);
}

TEST(GridText, WhatFitsIsMeasuredAtTheGridsFont) {
  forms::InstallJapaneseFonts();
  auto g = MakeGrid(3, 3);
  g->SetText(1, 1, "12.7mm");
  g->SetText(2, 1, "PC鋼より線アンカー（標準型A）");
  g->SetText(1, 0, "常時\n(kN/m2)");
  g->SetText(0, 1, "粘性土地盤(非常に堅いもの)");
  g->SetColWidth(1, 10);
  g->SetColWidth(2, 10);
  struct Case {
    int col, row;
    bool fits;
  } cases[] = {{1, 1, true}, {2, 1, false}, {1, 0, false}, {0, 1, false}, {3, 2, true}};
  for (const auto& c : cases) EXPECT_EQ(g->TextFits(c.col, c.row), c.fits) << c.col << "," << c.row;
  // A header of two lines fits once its row is high enough for them.
  g->SetRowHeight(0, 26);
  EXPECT_TRUE(g->TextFits(1, 0));
  // Widened to the longest text, a column shows every text whole; it is
  // never narrowed.
  g->FitColToText(2);
  g->FitColToText(0);
  EXPECT_TRUE(g->TextFits(2, 1));
  EXPECT_TRUE(g->TextFits(0, 1));
  const double before = g->ColWidth(1);
  g->FitColToText(1);
  EXPECT_EQ(g->ColWidth(1), before);
  // A text scrolled out of view is measured all the same.
  g->SetText(3, 3, "PC鋼より線アンカー（標準型A）");
  g->SetColWidth(3, 4);
  g->SetTopRow(3);
  g->SetTopRow(1);
  EXPECT_FALSE(g->TextFits(3, 3));
  EXPECT_EQ(forms::testing::CutTexts(g.get()), QStringList{QString::fromUtf8("vaSpread1(3,3): PC鋼より線アンカー（標準型A）")});
  // A cut text shows whole as the cell's tooltip.
  g->SetColWidth(2, 10);
  EXPECT_EQ(forms::testing::CellTip(g.get(), 2, 1), QString::fromUtf8("PC鋼より線アンカー（標準型A）"));
}

TEST(GridText, CutTextsNamesTheLabelsAndCaptionsNotShownWhole) {
  forms::InstallJapaneseFonts();
  QWidget w;
  auto* whole = new QLabel(QStringLiteral("200.0(kN/m)"), &w);
  whole->setObjectName(QStringLiteral("lblWhole"));
  whole->adjustSize();
  auto* cut = new QLabel(QStringLiteral("200.0(kN/m)"), &w);
  cut->setObjectName(QStringLiteral("lblCut"));
  cut->setGeometry(0, 30, 30, 20);
  auto* box = new QCheckBox(QStringLiteral("ＪＩＳ規格のみ表示"), &w);
  box->setObjectName(QStringLiteral("chkCut"));
  box->setGeometry(0, 60, 40, 20);
  auto* hidden = new QLabel(QStringLiteral("見えないラベルの長い文字"), &w);
  hidden->setGeometry(0, 90, 10, 20);
  hidden->hide();
  // A drop-down list whose field would cut a choice not shown yet.
  auto* list = new QComboBox(&w);
  list->setObjectName(QStringLiteral("CmbKouhou"));
  list->addItems({QStringLiteral("KP"), QString::fromUtf8("PC鋼より線アンカー（標準型A）")});
  list->setGeometry(0, 120, 120, 22);
  w.show();
  EXPECT_EQ(forms::testing::CutTexts(&w),
            (QStringList{QStringLiteral("lblCut: 200.0(kN/m)"), QString::fromUtf8("chkCut: ＪＩＳ規格のみ表示"),
                         QString::fromUtf8("CmbKouhou: PC鋼より線アンカー（標準型A）")}));
}

}  // namespace

namespace {

TEST(GridText, OverlappingTextsNamesSiblingTextsDrawnOverEachOther) {
  forms::InstallJapaneseFonts();
  QWidget w;
  w.resize(400, 200);
  auto label = [&](const char* name, const char* text, QRect at, Qt::Alignment align = Qt::AlignLeft) {
    auto* l = new QLabel(QString::fromUtf8(text), &w);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(at);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
  };
  // A value set right in a box reaching under its unit: "2.5(0m)".
  label("lblValue", "2.50", QRect(0, 0, 60, 20), Qt::AlignRight);
  label("lblUnit", "(m)", QRect(50, 0, 40, 20));
  // Side by side, boxes overlapping but not their texts.
  label("lblLeft", "Pr", QRect(0, 40, 80, 20));
  label("lblRight", "(kN/m)", QRect(60, 40, 60, 20), Qt::AlignRight);
  // Stacked closely, one line each: touching, not overlapping.
  label("lblUpper", "上段", QRect(0, 70, 80, 16));
  label("lblLower", "下段", QRect(0, 86, 80, 16));
  // A caption under an edit box.
  label("lblUnder", "アンカー長", QRect(200, 0, 100, 20));
  auto* edit = new QLineEdit(&w);
  edit->setObjectName(QStringLiteral("txtOver"));
  edit->setGeometry(240, 0, 80, 20);
  // A value in the blank its caption leaves: apart; over its unit: drawn over.
  QFontMetrics fm(w.font());
  const QString caption = QString::fromUtf8("間隔 a ＝　　　　(m)");
  label("lblCaption", "間隔 a ＝　　　　(m)", QRect(0, 120, 200, 20));
  const int blank = fm.horizontalAdvance(caption.left(caption.indexOf(QChar(0xFF1D)) + 1));
  label("lblInBlank", "2.50", QRect(blank, 120, fm.horizontalAdvance(QString::fromUtf8("　　　")), 20), Qt::AlignRight);
  label("lblCaption2", "間隔 a ＝　(m)", QRect(0, 150, 200, 20));
  label("lblOverUnit", "2.50", QRect(blank, 150, fm.horizontalAdvance(QString::fromUtf8("　　")), 20), Qt::AlignRight);
  // A hidden label overlaps nothing.
  label("lblHidden", "見えない", QRect(0, 0, 60, 20))->hide();
  // A tree label over the check box of its branch, the boxes overlapping,
  // the texts apart; a check box whose caption runs under the label beside it.
  w.resize(400, 260);
  label("lblTree", "摩擦型", QRect(0, 200, 60, 16));
  auto box = [&](const char* name, const char* text, QRect at) {
    auto* b = new QCheckBox(QString::fromUtf8(text), &w);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(at);
  };
  box("chkBranch", "引張力", QRect(32, 212, 131, 18));
  box("chkLong", "圧縮力(荷重分散型)", QRect(200, 200, 150, 18));
  label("lblBeside", "備考", QRect(250, 200, 60, 18));
  w.show();
  EXPECT_EQ(forms::testing::OverlappingTexts(&w),
            (QStringList{QStringLiteral("lblValue \"2.50\" / lblUnit \"(m)\""),
                         QString::fromUtf8("lblUnder \"アンカー長\" / txtOver \"\""),
                         QString::fromUtf8("lblCaption2 \"間隔 a ＝　(m)\" / lblOverUnit \"2.50\""),
                         QString::fromUtf8("chkLong \"圧縮力(荷重分散型)\" / lblBeside \"備考\"")}));
}

}  // namespace

namespace {

TEST(GridScroll, AGridSqueezedBelowTheRowsItIsMadeToShowIsTold) {
  // A grid made to show its four rows at once, squeezed by its window to
  // one and a half: the rows under the scroll bar are out of view.
  QWidget w;
  w.resize(400, 300);
  auto* g = new Grid(&w);
  g->setObjectName(QStringLiteral("vaSpread1"));
  g->SetMaxCols(2);
  g->SetMaxRows(4);
  g->SetVisibleRows(4);
  g->resize(g->sizeHint().width(), 40);
  w.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(forms::testing::GridsAwayFromTopLeft(&w),
            (QStringList{QStringLiteral("vaSpread1(0,2): out of view"), QStringLiteral("vaSpread1(0,3): out of view"),
                         QStringLiteral("vaSpread1(0,4): out of view")}));
  g->resize(g->sizeHint());
  QCoreApplication::processEvents();
  EXPECT_EQ(forms::testing::GridsAwayFromTopLeft(&w), QStringList{});
}

TEST(GridScroll, TheRowsAGridIsMadeToShowAreItsShownRows) {
  // A table showing only its last eighteen rows (the sizes of one kind),
  // made to show twenty rows: as tall as its eighteen rows, not as the
  // hidden ones above them.
  Grid all, part;
  for (Grid* g : {&all, &part}) {
    g->SetMaxCols(3);
    g->SetMaxRows(54);
    g->SetVisibleRows(20);
    g->SetScrollBars(sheet::ScrollBarsNone);
  }
  for (int32_t r = 1; r <= 36; ++r) part.SetRowHiddenAt(r, true);
  part.SetColHiddenAt(1, true);
  part.SetVisibleCols(2);
  all.SetVisibleCols(2);
  all.SetVisibleRows(18);
  EXPECT_EQ(part.sizeHint(), all.sizeHint());
}

// A wheel notch as the mouse gives it, over the grid's cells.
void Wheel(Grid& g, int notches) {
  const QPoint at = g.viewport()->rect().center();
  QWheelEvent e(at, g.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(g.viewport(), &e);
}

// The first data row drawn at the top of the view.
int32_t RowAtTop(Grid& g) {
  int32_t col = 0, row = 0;
  return g.CellAtPoint(QPoint(g.CellRect(1, 0).center().x(), g.CellRect(1, 0).bottom() + 3), &col, &row) ? row : 0;
}

// A table showing one block of its rows (the others hidden), the view set to
// the block's first row: the scroll bar counts the block's rows only.
TEST(GridScroll, TheScrollBarOfABlockOfShownRowsGoesOverThatBlock) {
  const struct {
    const char* what;
    int32_t first, last, rows, visibleRows, top;
    int range;  // of the bar: shown rows less those in view
  } cases[] = {
      {"a last block that fits", 17, 23, 23, 7, 17, 0},
      {"a middle block that fits", 9, 16, 23, 8, 9, 0},
      {"a last block taller than the view", 16, 30, 30, 10, 16, 5},
      {"the same, the view left on hidden row 1", 16, 30, 30, 10, 1, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget w;
    w.resize(500, 500);
    auto* g = new Grid(&w);
    g->SetMaxCols(3);
    g->SetMaxRows(c.rows);
    for (int32_t r = 1; r <= c.rows; ++r) g->SetRowHiddenAt(r, r < c.first || r > c.last);
    g->SetTopRow(c.top);
    g->SetVisibleRows(c.visibleRows);
    g->resize(g->sizeHint());
    w.show();
    QCoreApplication::processEvents();
    QScrollBar* bar = g->verticalScrollBar();
    EXPECT_EQ(bar->maximum() - bar->minimum(), c.range);
    EXPECT_EQ(bar->isVisible(), c.range > 0);
    EXPECT_EQ(RowAtTop(*g), c.first);
    // each wheel notch three rows down, never past the block's last row in view
    Wheel(*g, -1);
    EXPECT_EQ(RowAtTop(*g), c.first + std::min(3, c.range));
    Wheel(*g, -5);
    EXPECT_EQ(RowAtTop(*g), c.first + c.range);
    EXPECT_FALSE(g->CellRect(1, c.last).isEmpty());
    EXPECT_LE(g->CellRect(1, c.last).bottom(), g->viewport()->height());
    Wheel(*g, 9);
    EXPECT_EQ(RowAtTop(*g), c.first);
    if (c.range == 0) continue;
    // a click on the bar's lower arrow: one shown row on
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 4));
    EXPECT_EQ(RowAtTop(*g), c.first + 1);
    EXPECT_EQ(g->TopRow(), c.first + 1);
  }
  // Columns alike: the second unit system's seven columns, which fit, get no bar.
  QWidget w;
  auto* g = new Grid(&w);
  g->SetMaxCols(14);
  g->SetMaxRows(3);
  for (int32_t c = 1; c <= 7; ++c) g->SetColHiddenAt(c, true);
  g->SetLeftCol(8);
  g->SetVisibleCols(7);
  g->resize(g->sizeHint());
  w.show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
  EXPECT_EQ(g->horizontalScrollBar()->maximum(), g->horizontalScrollBar()->minimum());
  // made narrower than its columns, its bar goes over them: one step is one shown column
  g->resize(g->width() - 3 * g->ColPixels(8), g->height());
  QCoreApplication::processEvents();
  QScrollBar* bar = g->horizontalScrollBar();
  EXPECT_EQ(bar->maximum() - bar->minimum(), 3);
  bar->setValue(bar->minimum() + 1);
  EXPECT_EQ(g->LeftCol(), 9);
}

// A grid between two boxes, "before" and "after", shown and focused.
struct GridBetweenBoxes {
  QWidget w;
  Grid* g;
  GridBetweenBoxes(int32_t cols, int32_t rows) {
    auto* before = new QLineEdit(&w);
    before->setObjectName(QStringLiteral("before"));
    g = new Grid(&w);
    g->setObjectName(QStringLiteral("grid"));
    g->SetMaxCols(cols);
    g->SetMaxRows(rows);
    g->setGeometry(0, 30, 300, 120);
    auto* after = new QLineEdit(&w);
    after->setObjectName(QStringLiteral("after"));
    after->move(0, 160);
    w.resize(320, 200);
    w.show();
    QApplication::setActiveWindow(&w);
    g->setFocus();
    QApplication::processEvents();
  }
  static std::string Focused() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName().toStdString() : std::string();
  }
};

}  // namespace

// Tab walks the cells whether or not a cell is being typed into (a static
// shape column of the slip-surface grid is never typed into), and leaves
// the grid only at its ends.
TEST(GridKeys, TabWalksTheCellsWithoutAnEditAndLeavesOnlyAtTheEnds) {
  GridBetweenBoxes set(3, 2);
  Grid* g = set.g;
  g->SetCol(3), g->SetRow(-1);
  g->SetCellType(sheet::CellTypeStaticText);
  g->SetActiveCell(1, 1);
  auto focused = GridBetweenBoxes::Focused;
  const struct {
    bool back;
    int col, row;
    const char* focus;
  } steps[] = {
      {false, 2, 1, "grid"}, {false, 3, 1, "grid"}, {false, 1, 2, "grid"}, {true, 3, 1, "grid"},
      {false, 1, 2, "grid"}, {false, 2, 2, "grid"}, {false, 3, 2, "grid"}, {false, 3, 2, "after"},
  };
  for (const auto& s : steps) {
    QTest::keyClick(QApplication::focusWidget(), s.back ? Qt::Key_Backtab : Qt::Key_Tab,
                    s.back ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_EQ(g->ActiveCol(), s.col) << s.col << "," << s.row;
    EXPECT_EQ(g->ActiveRow(), s.row) << s.col << "," << s.row;
    EXPECT_EQ(focused(), s.focus) << s.col << "," << s.row;
  }
  // at the first cell Shift+Tab leaves backwards
  g->setFocus();
  g->SetActiveCell(1, 1);
  QTest::keyClick(g, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), "before");
}

// A grid without rows (a list not filled yet) or without columns holds no
// cell: Tab and Shift+Tab pass it by instead of keeping the focus in it.
TEST(GridKeys, TabPassesAGridWithoutCells) {
  const struct {
    int32_t cols, rows;
  } shapes[] = {{6, 0}, {0, 3}};
  for (const auto& shape : shapes) {
    GridBetweenBoxes set(shape.cols, shape.rows);
    QTest::keyClick(set.g, Qt::Key_Tab);
    EXPECT_EQ(GridBetweenBoxes::Focused(), "after") << shape.cols << "x" << shape.rows;
    set.g->setFocus();
    QTest::keyClick(set.g, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(GridBetweenBoxes::Focused(), "before") << shape.cols << "x" << shape.rows;
  }
}

// Ctrl+Tab from a grid on a page, with or without a cell being typed into,
// turns the page of the tab control round it, as it does from a box.
TEST(GridKeys, CtrlTabInAGridTurnsThePageOfItsTabControl) {
  for (const bool typing : {false, true}) {
    forms::TabControl tabs(nullptr, QStringLiteral("tabs"));
    QWidget* page = tabs.AddTab(QStringLiteral("a"));
    tabs.AddTab(QStringLiteral("b"));
    auto* g = new Grid(page);
    g->SetMaxCols(2);
    g->SetMaxRows(2);
    g->setGeometry(0, 0, 200, 100);
    tabs.resize(320, 200);
    tabs.show();
    QApplication::setActiveWindow(&tabs);
    g->setFocus();
    QApplication::processEvents();
    g->SetActiveCell(1, 1);
    if (typing) QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(tabs.currentIndex(), 1) << (typing ? "typing" : "not typing");
    EXPECT_EQ(g->ActiveCol(), 1);
  }
}

// Outside a tab control Ctrl+Tab (Shift: backwards) leaves a long grid at
// once from any cell, a typed cell kept, where Tab would walk every cell.
TEST(GridKeys, CtrlTabLeavesAGridOutsideATabControlAtOnce) {
  GridBetweenBoxes set(2, 30);
  Grid* g = set.g;
  g->SetActiveCell(1, 3);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(GridBetweenBoxes::Focused(), "after");
  EXPECT_EQ(g->GetText(1, 3), "7");
  EXPECT_EQ(g->ActiveRow(), 3);
  g->setFocus();
  QTest::keyClick(g, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(GridBetweenBoxes::Focused(), "before");
}
