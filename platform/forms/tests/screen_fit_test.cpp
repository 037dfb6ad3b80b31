// The rule that keeps every window inside the available area of its screen
// (the window tests' screen is 1280 x 1024).
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <functional>
#include <memory>
#include <vector>

#include "platform/forms/Modal.h"
#include "platform/forms/Window.h"

namespace {

QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Shows the window as the program does and returns its outer frame.
QRect Shown(QWidget* w) {
  w->show();
  QCoreApplication::processEvents();
  return w->frameGeometry();
}

// A dialog whose layout cannot be smaller than width x height.
std::unique_ptr<forms::FormDialog> LaidOut(int width, int height, bool fixed) {
  auto d = std::make_unique<forms::FormDialog>();
  if (fixed) d->SetFixedDialogStyle();
  auto* lay = new QVBoxLayout(d.get());
  auto* block = new QLabel(QStringLiteral("内容"), d.get());
  block->setObjectName("block");
  block->setMinimumSize(width, height);
  lay->addWidget(block);
  auto* ok = new QPushButton(QStringLiteral("OK"), d.get());
  ok->setObjectName("ok");
  lay->addWidget(ok);
  return d;
}

TEST(ScreenFitRule, TheTestScreenIsTheProgramsScreen) {
  EXPECT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 1024));
}

TEST(ScreenFitRule, AWindowThatFitsKeepsItsSizeAndIsMovedInFromTheEdges) {
  struct Case {
    QPoint at;
  } cases[] = {{{1200, 100}}, {{100, 1000}}, {{-50, -40}}, {{1279, 1023}}};
  for (const Case& c : cases) {
    forms::FormDialog d;
    d.resize(400, 300);
    d.move(c.at);
    const QRect f = Shown(&d);
    EXPECT_TRUE(Area().contains(f)) << c.at.x() << "," << c.at.y();
    EXPECT_EQ(d.size(), QSize(400, 300));
    EXPECT_EQ(d.findChild<QScrollArea*>(), nullptr);
  }
}

TEST(ScreenFitRule, ALayoutThatCannotShrinkScrollsInsideTheScreen) {
  for (const bool fixed : {false, true}) {
    auto d = LaidOut(1500, 1200, fixed);
    const QRect f = Shown(d.get());
    EXPECT_TRUE(Area().contains(f)) << fixed << " " << f.width() << "x" << f.height();
    auto* area = d->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr) << fixed;
    // Everything is still reachable inside the scroll area.
    EXPECT_TRUE(area->widget()->isAncestorOf(d->findChild<QPushButton*>("ok")));
    EXPECT_GE(area->widget()->width(), 1500);
    if (fixed) { EXPECT_EQ(d->minimumSize(), d->maximumSize()); }
  }
}

TEST(ScreenFitRule, ALayoutThatCanShrinkIsSqueezedWithoutScrolling) {
  auto d = LaidOut(300, 200, false);
  d->resize(1800, 1400);
  const QRect f = Shown(d.get());
  EXPECT_TRUE(Area().contains(f));
  EXPECT_EQ(d->findChild<QScrollArea*>(), nullptr);
}

TEST(ScreenFitRule, ControlsPlacedByHandScrollWhenTheWindowIsTooLarge) {
  QWidget w(nullptr, Qt::Window);
  w.resize(1408, 700);
  auto* far = new QPushButton(QStringLiteral("閉じる"), &w);
  far->setGeometry(1300, 650, 100, 30);
  const QRect f = Shown(&w);
  EXPECT_TRUE(Area().contains(f));
  auto* area = w.findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(far->parentWidget(), area->widget());
  EXPECT_EQ(far->geometry(), QRect(1300, 650, 100, 30));
  EXPECT_TRUE(far->isVisible());
}

TEST(ScreenFitRule, TheKeyboardFocusOfAScrolledWindowStaysOnItsControls) {
  // The results window is wider than the screen: the scroll area put round
  // its content must not take the focus (where nothing shows it) at the
  // window's opening nor as a stop of Tab.
  QWidget w(nullptr, Qt::Window);
  w.resize(1408, 700);
  auto* first = new QPushButton(QStringLiteral("Excel"), &w);
  first->setObjectName("first");
  first->setGeometry(10, 10, 100, 30);
  auto* far = new QPushButton(QStringLiteral("閉じる"), &w);
  far->setObjectName("far");
  far->setGeometry(1300, 650, 100, 30);
  Shown(&w);
  QApplication::setActiveWindow(&w);
  QCoreApplication::processEvents();
  ASSERT_NE(w.findChild<QScrollArea*>(), nullptr);
  std::vector<std::string> stops;
  for (int i = 0; i < 4; ++i) {
    QWidget* f = QApplication::focusWidget();
    stops.push_back(f ? f->objectName().toStdString() : "(none)");
    // and the area brings the control it reached into view
    if (f == far) {
      QScrollArea* area = w.findChild<QScrollArea*>();
      EXPECT_TRUE(area->viewport()->rect().contains(
          QRect(far->mapTo(area->viewport(), QPoint(0, 0)), far->size())));
    }
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    if (f) QApplication::sendEvent(f, &tab);
  }
  EXPECT_EQ(stops, (std::vector<std::string>{"first", "far", "first", "far"}));
}

TEST(ScreenFitRule, ADialogIsCentredOnItsOwnerAndKeptInside) {
  QWidget owner(nullptr, Qt::Window);
  owner.resize(600, 400);
  owner.move(Area().right() + 1 - 602, Area().bottom() + 1 - 402);
  Shown(&owner);
  forms::FormDialog d(&owner);
  d.resize(300, 200);
  QRect f = Shown(&d);
  // Centred on the owner: the owner's middle is the dialog's middle.
  EXPECT_NEAR(f.center().x(), owner.frameGeometry().center().x(), 2);
  EXPECT_NEAR(f.center().y(), owner.frameGeometry().center().y(), 2);
  d.hide();
  // A larger dialog centred on it would reach past the corner.
  d.resize(900, 700);
  f = Shown(&d);
  EXPECT_TRUE(Area().contains(f)) << f.x() << "," << f.y();
  d.hide();
  // Placed by the program for its next show, it stays where it was put.
  d.resize(300, 200);
  d.move(40, 50);
  Shown(&d);
  EXPECT_EQ(d.pos(), QPoint(40, 50));
}

// A window centred on its owner before its first show is centred with the
// size it shows with, not with the size its layout has not yet given it:
// laid-out dialogs, plain windows and owners that are not the parent.
TEST(ScreenFitRule, AWindowCentredBeforeItsFirstShowIsCentredWithItsShownSize) {
  QWidget owner(nullptr, Qt::Window);
  owner.resize(800, 600);
  owner.move(200, 150);
  Shown(&owner);
  const QPoint middle = owner.frameGeometry().center();
  {
    auto d = LaidOut(500, 300, true);
    d->setParent(&owner, d->windowFlags());
    forms::CenterOnOwner(d.get(), &owner);
    const QRect f = Shown(d.get());
    EXPECT_GE(f.width(), 500);
    EXPECT_NEAR(f.center().x(), middle.x(), 2);
    EXPECT_NEAR(f.center().y(), middle.y(), 2);
  }
  {
    auto d = LaidOut(400, 250, false);  // no parent: the owner is named
    forms::CenterOnOwner(d.get(), &owner);
    const QRect f = Shown(d.get());
    EXPECT_NEAR(f.center().x(), middle.x(), 2);
    EXPECT_NEAR(f.center().y(), middle.y(), 2);
  }
  {
    QWidget w(&owner, Qt::Window);
    auto* lay = new QVBoxLayout(&w);
    auto* block = new QLabel(QStringLiteral("数量"), &w);
    block->setMinimumSize(600, 420);
    lay->addWidget(block);
    forms::CenterOnOwner(&w, &owner);
    const QRect f = Shown(&w);
    EXPECT_NEAR(f.center().x(), middle.x(), 2);
    EXPECT_NEAR(f.center().y(), middle.y(), 2);
    // Moved by the program afterwards, it stays where it was put.
    w.hide();
    w.move(30, 40);
    Shown(&w);
    EXPECT_EQ(w.pos(), QPoint(30, 40));
  }
}

// The window tests' check sees every window where it stands once shown and
// where it stood last as it hides; menus are no windows of the rule.
TEST(ScreenFitRule, EveryWindowShownIsReportedWhereItStands) {
  std::vector<forms::testing::ShownWindow> seen;
  auto before = forms::testing::OnWindowShown([&](const forms::testing::ShownWindow& w) { seen.push_back(w); });
  {
    forms::FormDialog d;
    d.setObjectName("frmWide");
    d.setWindowTitle(QStringLiteral("結果"));
    d.resize(400, 300);
    Shown(&d);
    QMenu menu;
    menu.addAction(QStringLiteral("閉じる"));
    menu.popup(QPoint(10, 10));
    QCoreApplication::processEvents();
    menu.hide();
    d.resize(1500, 300);  // grown past the screen's edge after it was placed
    d.hide();
  }
  forms::testing::OnWindowShown(before);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].name, QStringLiteral("forms::FormDialog frmWide \"結果\""));
  EXPECT_FALSE(seen[0].hiding);
  EXPECT_TRUE(seen[0].Inside());
  EXPECT_TRUE(seen[1].hiding);
  EXPECT_FALSE(seen[1].Inside());
  EXPECT_GE(seen[1].frame.width(), 1500);
}

}  // namespace

namespace {

// Disabling a window leaves the windows it owns usable: those shown
// meanwhile and those already open; its own controls go grey.
TEST(OwnedWindows, StayEnabledWhenTheirOwnerIsDisabled) {
  QWidget owner(nullptr, Qt::Window);
  auto* button = new QPushButton(QStringLiteral("計算"), &owner);
  Shown(&owner);
  forms::FormDialog open(&owner);
  auto* cancel = new QPushButton(QStringLiteral("中止"), &open);
  Shown(&open);
  owner.setEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_TRUE(open.isEnabled());
  EXPECT_TRUE(cancel->isEnabled());
  forms::FormDialog later(&owner);
  auto* ok = new QPushButton(QStringLiteral("OK"), &later);
  Shown(&later);
  EXPECT_TRUE(later.isEnabled());
  EXPECT_TRUE(ok->isEnabled());
  // A window the program disables itself stays disabled.
  open.setEnabled(false);
  owner.setEnabled(true);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_FALSE(open.isEnabled());
}

}  // namespace

namespace {

// A shown window whose hidden panel takes the place of a small one.
TEST(ScreenFitRule, AShownWindowThatGrowsIsHeldToTheRuleAgain) {
  struct Case {
    const char* what;
    int panelHeight;
    bool scrolls;
  } cases[] = {{"grows past the bottom edge, fits the screen", 700, false},
               {"grows beyond the screen", 1400, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget w;
    w.setWindowTitle(QStringLiteral("パネル"));
    auto* lay = new QVBoxLayout(&w);
    auto* small = new QLabel(QStringLiteral("座標"), &w);
    small->setMinimumSize(300, 200);
    auto* large = new QLabel(QStringLiteral("計算結果"), &w);
    large->setMinimumSize(300, c.panelHeight);
    large->hide();
    auto* close = new QPushButton(QStringLiteral("閉じる"), &w);
    close->setObjectName("close");
    for (QWidget* x : {static_cast<QWidget*>(small), static_cast<QWidget*>(large), static_cast<QWidget*>(close)})
      lay->addWidget(x);
    w.move(100, 600);
    EXPECT_TRUE(Area().contains(Shown(&w)));
    small->hide();
    large->show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const QRect f = w.frameGeometry();
    EXPECT_TRUE(Area().contains(f)) << f.x() << "," << f.y() << " " << f.width() << "x" << f.height();
    EXPECT_EQ(w.findChild<QScrollArea*>() != nullptr, c.scrolls);
  }
}

// Which windows show with a fixed dialog border (no minimise or maximise box,
// a size that cannot change): what a window manager is told at each show.
TEST(FixedDialogBorder, OnlyAFixedWindowWithoutBoxesHasIt) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<QWidget>()> make;
    bool fixedBorder;
  };
  auto sized = [](Qt::WindowFlags f) {
    auto w = std::make_unique<QDialog>();
    w->setWindowFlags(f);
    w->setFixedSize(300, 200);
    return w;
  };
  const Case cases[] = {
      {"fixed dialog style", [] { return std::unique_ptr<QWidget>(LaidOut(300, 200, true)); }, true},
      // Fitted to the screen, its content scrolls and the size stays fixed.
      {"fixed dialog larger than the screen", [] { return std::unique_ptr<QWidget>(LaidOut(1500, 1200, true)); },
       true},
      {"sizable dialog", [] { return std::unique_ptr<QWidget>(LaidOut(300, 200, false)); }, false},
      {"plain dialog of fixed size", [&] { return sized(Qt::Dialog); }, true},
      // Its size is fixed only as it shows.
      {"message box",
       [] { return std::unique_ptr<QWidget>(new QMessageBox(QMessageBox::Information, "KORVEL", "内容")); }, true},
      {"fixed with a minimise box",
       [&] {
         return sized(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                      Qt::WindowCloseButtonHint);
       },
       false},
      {"fixed with a maximise box", [&] { return sized(Qt::Dialog | Qt::WindowMaximizeButtonHint); }, false},
      {"main window of fixed size", [&] { return sized(Qt::Window); }, false},
      {"fixed frameless", [&] { return sized(Qt::Dialog | Qt::FramelessWindowHint); }, false},
      {"fixed tool window", [&] { return sized(Qt::Tool); }, false},
  };
  for (const Case& c : cases) {
    std::unique_ptr<QWidget> w = c.make();
    Shown(w.get());
    EXPECT_EQ(forms::HasFixedDialogBorder(w.get()), c.fixedBorder) << c.what;
    w->hide();
  }
  EXPECT_FALSE(forms::HasFixedDialogBorder(nullptr));
}

}  // namespace
