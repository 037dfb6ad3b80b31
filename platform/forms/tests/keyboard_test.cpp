// A user without a mouse: where Tab and Shift+Tab take the focus, and that
// the focus can be seen where it lands.
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "platform/forms/Buttons.h"
#include "platform/forms/Table.h"
#include "platform/forms/Tabs.h"

namespace {
void Tab(bool backward = false) {
  QWidget* from = QApplication::focusWidget();
  ASSERT_NE(from, nullptr);
  QKeyEvent press(QEvent::KeyPress, backward ? Qt::Key_Backtab : Qt::Key_Tab,
                  backward ? Qt::ShiftModifier : Qt::NoModifier);
  QApplication::sendEvent(from, &press);
}

QPushButton* Button(QWidget* parent, const char* name) {
  auto* b = new QPushButton(QString::fromLatin1(name), parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

// Shows the window as the active one, the focus on `first`.
void ShowWithFocus(QWidget& w, QWidget* first) {
  w.show();
  QApplication::setActiveWindow(&w);
  first->setFocus();
  QApplication::processEvents();
}

std::string Focused() {
  QWidget* w = QApplication::focusWidget();
  return w ? w->objectName().toStdString() : "(none)";
}

// before, three options in a frame (by position or in a button group), after.
struct OptionWindow {
  QWidget w;
  QPushButton* before = Button(&w, "before");
  QGroupBox* frame = new QGroupBox(&w);
  QRadioButton* opt[3];
  QPushButton* after = nullptr;
  QButtonGroup group;
  explicit OptionWindow(bool grouped) {
    for (int i = 0; i < 3; ++i) {
      opt[i] = new QRadioButton(QStringLiteral("opt%1").arg(i), frame);
      opt[i]->setObjectName(QStringLiteral("opt%1").arg(i));
      opt[i]->move(0, 24 * i);
      if (grouped) group.addButton(opt[i], i);
    }
    after = Button(&w, "after");
    // The window is filled after it was built, as a conditions window is.
    w.show();
    QApplication::setActiveWindow(&w);
  }
};
}  // namespace

TEST(KeyboardFocus, TabIntoAnOptionGroupLandsOnTheChosenOption) {
  for (const bool grouped : {false, true}) {
    SCOPED_TRACE(grouped ? "button group" : "options side by side");
    for (const int chosen : {0, 1, 2}) {
      SCOPED_TRACE(chosen);
      OptionWindow o(grouped);
      o.opt[chosen]->setChecked(true);
      o.before->setFocus();
      QApplication::processEvents();
      Tab();
      EXPECT_EQ(Focused(), o.opt[chosen]->objectName().toStdString());
      Tab();
      EXPECT_EQ(Focused(), "after");
      Tab(true);
      EXPECT_EQ(Focused(), o.opt[chosen]->objectName().toStdString());
      Tab(true);
      EXPECT_EQ(Focused(), "before");
      Tab(true);  // round the window, into the group from its end
      Tab(true);
      EXPECT_EQ(Focused(), o.opt[chosen]->objectName().toStdString());
      Tab();
      EXPECT_EQ(Focused(), "after");
      // Nothing was chosen by the walk.
      for (int i = 0; i < 3; ++i) EXPECT_EQ(o.opt[i]->isChecked(), i == chosen);
    }
  }
}

TEST(KeyboardFocus, AnOptionGroupWithoutAUsableChoiceKeepsTheToolkitsStop) {
  // Nothing chosen, or the chosen option greyed: the first option takes the
  // focus, as nowhere else in the group could.
  for (const bool greyed : {false, true}) {
    SCOPED_TRACE(greyed ? "chosen option greyed" : "nothing chosen");
    OptionWindow o(false);
    if (greyed) {
      o.opt[2]->setChecked(true);
      o.opt[2]->setEnabled(false);
    }
    o.before->setFocus();
    QApplication::processEvents();
    Tab();
    EXPECT_EQ(Focused(), "opt0");
  }
}

TEST(KeyboardFocus, ButtonsDrawnByAStyleSheetShowTheFocusTheKeyboardMoved) {
  // The flat help button and a button of a window's own style sheet (the
  // flow chart of the cross-section window).
  QWidget w;
  auto* before = Button(&w, "before");
  auto* flat = new forms::FlatButton(&w, QStringLiteral("flat"));
  auto* styled = new forms::ToolButton(&w);
  styled->setObjectName(QStringLiteral("styled"));
  styled->setText(QStringLiteral("座標入力"));
  styled->setStyleSheet(QStringLiteral("QToolButton{background:rgb(164,205,242);border:3px solid rgb(0,0,128);}"));
  auto* after = Button(&w, "after");
  flat->setGeometry(0, 30, 60, 24);
  styled->setGeometry(0, 60, 170, 34);
  after->move(0, 100);
  w.resize(200, 140);
  ShowWithFocus(w, before);
  for (QToolButton* b : {static_cast<QToolButton*>(flat), static_cast<QToolButton*>(styled)}) {
    SCOPED_TRACE(b->objectName().toStdString());
    const QImage idle = b->grab().toImage();
    Tab();
    ASSERT_EQ(Focused(), b->objectName().toStdString());
    const QImage focused = b->grab().toImage();
    EXPECT_NE(focused, idle);
    // The frame goes with the focus.
    Tab();
    EXPECT_EQ(b->grab().toImage(), idle);
    Tab(true);
  }
}

TEST(KeyboardFocus, TabWalksATableCellByCellAndLeavesItAtItsEnds) {
  // The free lengths of the report dialog: three rows, the middle column
  // typed into.
  QWidget w;
  auto* before = Button(&w, "before");
  auto* t = new forms::Table(3, 3, &w);
  t->setObjectName(QStringLiteral("table"));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) t->setItem(r, c, new QTableWidgetItem(QString::number(r * 10 + c)));
  auto* after = Button(&w, "after");
  t->setGeometry(0, 30, 300, 120);
  after->move(0, 160);
  w.resize(320, 200);
  ShowWithFocus(w, before);
  Tab();
  ASSERT_EQ(Focused(), "table");
  // Come in without a current cell, Tab marks the first.
  t->setCurrentCell(-1, -1);
  ASSERT_FALSE(t->currentIndex().isValid());
  Tab();
  EXPECT_EQ(Focused(), "table");
  EXPECT_EQ(t->currentRow(), 0);
  EXPECT_EQ(t->currentColumn(), 0);
  int steps = 0;
  while (Focused() == "table" && steps < 20) {
    Tab();
    ++steps;
  }
  EXPECT_EQ(steps, 9);  // eight steps over the cells, the ninth leaves
  EXPECT_EQ(Focused(), "after");
  Tab(true);
  ASSERT_EQ(Focused(), "table");
  t->setCurrentCell(0, 0);
  Tab(true);
  EXPECT_EQ(Focused(), "before");

  // A value typed into the last cell is kept when Tab leaves from its editor.
  after->setFocus();
  Tab(true);
  t->setCurrentCell(2, 2);
  t->editItem(t->item(2, 2));
  QApplication::processEvents();
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor, t);
  QKeyEvent select(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
  QApplication::sendEvent(editor, &select);
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
  QApplication::sendEvent(editor, &typed);
  Tab();
  QApplication::processEvents();
  EXPECT_EQ(t->item(2, 2)->text(), QStringLiteral("9"));
  EXPECT_EQ(Focused(), "after");
}

TEST(KeyboardFocus, ArrowKeysAndCtrlTabPassOverHiddenTabs) {
  // The reaction-body settings hide the tabs their reaction body does not
  // use; the keys must not land on one of them (a page without a tab).
  for (const bool strip : {false, true}) {
    SCOPED_TRACE(strip ? "tab strip" : "tab control");
    QWidget w;
    forms::TabControl* control = nullptr;
    QTabBar* bar = nullptr;
    if (strip) {
      auto* s = new forms::TabStrip(&w);
      for (const char* c : {"a", "b", "c", "d"}) s->AddTab(QString::fromLatin1(c));
      s->SetTabVisible(2, false);  // from 1
      bar = s;
    } else {
      control = new forms::TabControl(&w);
      for (const char* c : {"a", "b", "c", "d"}) control->AddTab(QString::fromLatin1(c));
      control->SetTabVisible(1, false);
      bar = control->tabBar();
    }
    w.show();
    QApplication::setActiveWindow(&w);
    bar->setFocus();
    QApplication::processEvents();
    auto press = [](QWidget* to, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
      QKeyEvent e(QEvent::KeyPress, key, mods);
      QApplication::sendEvent(to, &e);
    };
    ASSERT_EQ(bar->currentIndex(), 0);
    press(bar, Qt::Key_Right);
    EXPECT_EQ(bar->currentIndex(), 2);
    press(bar, Qt::Key_Left);
    EXPECT_EQ(bar->currentIndex(), 0);
    if (control) {
      // Ctrl+Tab from a control of the page, forward and back.
      auto* inside = new QPushButton(QStringLiteral("x"), control->Page(0));
      inside->show();
      control->SetTab(0);
      inside->setFocus();
      press(inside, Qt::Key_Tab, Qt::ControlModifier);
      EXPECT_EQ(control->Tab(), 2);
      press(control, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
      EXPECT_EQ(control->Tab(), 0);
    }
  }
}

// Enter on a focused tool button (a flow step, a help button) presses that
// button, as on a command button, and not the dialog's default OK.
TEST(KeyboardFocus, EnterPressesTheFocusedToolButtonNotTheDefault) {
  QDialog d;
  auto* flat = new forms::FlatButton(&d, QStringLiteral("flat"));
  auto* styled = new forms::ToolButton(&d);
  styled->setObjectName(QStringLiteral("styled"));
  styled->setText(QStringLiteral("のり面指定"));
  auto* ok = Button(&d, "ok");
  ok->setDefault(true);
  flat->setGeometry(0, 0, 60, 24);
  styled->setGeometry(0, 30, 170, 34);
  ok->move(0, 70);
  int okClicks = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
  ShowWithFocus(d, flat);
  for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
    for (QToolButton* b : {static_cast<QToolButton*>(flat), static_cast<QToolButton*>(styled)}) {
      SCOPED_TRACE(b->objectName().toStdString());
      int clicks = 0;
      auto c = QObject::connect(b, &QToolButton::clicked, [&] { ++clicks; });
      b->setFocus();
      QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      QApplication::sendEvent(b, &press);
      EXPECT_EQ(clicks, 1);
      QObject::disconnect(c);
    }
  }
  EXPECT_EQ(okClicks, 0);
  EXPECT_TRUE(d.isVisible());
  // A greyed one does nothing.
  styled->setEnabled(false);
  int greyed = 0;
  QObject::connect(styled, &QToolButton::clicked, [&] { ++greyed; });
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(styled, &press);
  EXPECT_EQ(greyed, 0);
}
