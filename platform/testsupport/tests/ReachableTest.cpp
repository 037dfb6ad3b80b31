/*
 * Lays out small Qt windows by hand and checks word for word what UnreachableControls and
 * UnreachableControlsOnEveryPage say about controls a mouse cannot get at. A test places its
 * children at fixed positions, shows the window through Window::Show and compares the whole list
 * of lines, so wording and order both count. Siblings stack in the order they are made, which is
 * why a covering label is made after the control it covers.
 */
#include "platform/testsupport/Reachable.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

using testsupport::UnreachableControls;
using testsupport::UnreachableControlsOnEveryPage;

struct Window {
  // Children made with plain new hang under this widget and go with it, so a test deletes nothing
  // itself.
  QWidget w{nullptr, Qt::Window};
  Window() { w.resize(400, 300); }
  void Show() {
    w.show();
    // Lets the pending show and layout events run, so that the check sees the geometry the user
    // would.
    QCoreApplication::processEvents();
  }
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + '\n';
  return all;
}

// The fault as it was found: an empty heading laid over two option buttons.
TEST(UnreachableControls, AnEmptyLabelOverOptionButtonsTakesTheirClicks) {
  // The same window is built twice, and only the label's mouse attribute differs, so a changed
  // result can come from nothing else.
  for (const bool passesClicks : {false, true}) {
    Window win;
    auto* frame = new QGroupBox(QStringLiteral("足場"), &win.w);
    frame->setGeometry(10, 10, 340, 80);
    auto* a = new QRadioButton(QStringLiteral("空m³"), frame);
    a->setObjectName("OptUnit(0)");
    a->setGeometry(20, 20, 120, 20);
    auto* b = new QRadioButton(QStringLiteral("掛m²"), frame);
    b->setObjectName("OptUnit(1)");
    b->setGeometry(180, 20, 120, 20);
    auto* heading = new QLabel(frame);  // laid after them: above them
    heading->setObjectName("LblHeading");
    // In the frame this spans x 10 to 330 and y 16 to 44. Both buttons' centres, (80,30) and
    // (240,30), and the indicators at their left ends fall inside it.
    heading->setGeometry(10, 16, 320, 28);
    if (passesClicks) heading->setAttribute(Qt::WA_TransparentForMouseEvents);
    win.Show();
    const auto lines = UnreachableControls(&win.w);
    if (passesClicks) {
      EXPECT_TRUE(lines.empty()) << Lines(lines);
    } else {
      // A button covered at both spots gives two lines, the centre before the indicator.
      EXPECT_EQ(lines, (std::vector<std::string>{
                           "QRadioButton OptUnit(0) \"空m³\": under its centre lies QLabel LblHeading \"\"",
                           "QRadioButton OptUnit(0) \"空m³\": under its indicator lies QLabel LblHeading \"\"",
                           "QRadioButton OptUnit(1) \"掛m²\": under its centre lies QLabel LblHeading \"\"",
                           "QRadioButton OptUnit(1) \"掛m²\": under its indicator lies QLabel LblHeading \"\""}));
    }
  }
}

// A label over only the box of a check box leaves its middle clickable but
// not the box a user aims at; hidden and disabled controls are no concern.
TEST(UnreachableControls, TheIndicatorIsAimedAtAsWellAsTheMiddle) {
  Window win;
  auto* check = new QCheckBox(QStringLiteral("自動で足場を計上する"), &win.w);
  check->setObjectName("ChkAuto");
  check->setGeometry(10, 10, 300, 20);
  auto* over = new QLabel(QStringLiteral("※"), &win.w);
  over->setObjectName("LblNote");
  // Covers x 8 to 32 only. The check box's centre at (160,20) stays free, so just the indicator
  // line is expected.
  over->setGeometry(8, 8, 24, 24);
  auto* hidden = new QPushButton(QStringLiteral("隠"), &win.w);
  hidden->setGeometry(10, 100, 80, 24);
  hidden->hide();
  auto* off = new QPushButton(QStringLiteral("無効"), &win.w);
  off->setGeometry(10, 140, 80, 24);
  off->setEnabled(false);
  (new QLabel(&win.w))->setGeometry(0, 90, 200, 80);  // over both
  // The unnamed label spans y 90 to 170 and lies over both button centres, (50,112) and (50,152).
  // Their absence from the list therefore shows that hidden and disabled controls are passed over,
  // not that they were uncovered.
  win.Show();
  EXPECT_EQ(UnreachableControls(&win.w),
            (std::vector<std::string>{
                "QCheckBox ChkAuto \"自動で足場を計上する\": under its indicator lies QLabel LblNote \"※\""}));
}

TEST(UnreachableControls, ControlsCutOffByTheirWindowOrFrameAreNamed) {
  Window win;
  auto* wide = new QLineEdit(&win.w);
  wide->setObjectName("TxtWide");
  wide->setGeometry(300, 10, 140, 22);  // the window is 400 wide
  auto* frame = new QGroupBox(QStringLiteral("条件"), &win.w);
  frame->setGeometry(10, 100, 200, 60);
  auto* low = new QPushButton(QStringLiteral("設定"), frame);
  low->setObjectName("CmdLow");
  low->setGeometry(10, 50, 80, 24);  // its lower part below the frame
  auto* gone = new QPushButton(QStringLiteral("閉じる"), &win.w);
  gone->setObjectName("CmdGone");
  gone->setGeometry(10, 320, 80, 24);  // wholly below the window
  win.Show();
  // The figures are the control's place in its direct parent, then the parent's size: CmdLow ends
  // at 50 + 24 = 74 in a frame 60 high. The ending "(none of it shows)" appears only for the
  // button wholly outside.
  EXPECT_EQ(UnreachableControls(&win.w),
            (std::vector<std::string>{"QLineEdit TxtWide is cut off by its window: 300,10 140x22 in 400x300",
                                      "QPushButton CmdLow \"設定\" is cut off by QGroupBox \"条件\": 10,50 80x24 in 200x60",
                                      "QPushButton CmdGone \"閉じる\" is cut off by its window: 10,320 80x24 in "
                                      "400x300 (none of it shows)"}));
}

// A control below a scroll area's fold is reached by scrolling, not lost.
TEST(UnreachableControls, ControlsOfAScrolledContentAreScrolledTo) {
  Window win;
  auto* lay = new QVBoxLayout(&win.w);
  auto* area = new QScrollArea(&win.w);
  lay->addWidget(area);
  auto* content = new QWidget;
  content->resize(350, 1200);
  auto* far = new QPushButton(QStringLiteral("閉じる"), content);
  far->setObjectName("CmdFar");
  far->setGeometry(10, 1100, 80, 24);
  auto* covered = new QPushButton(QStringLiteral("計算"), content);
  covered->setObjectName("CmdCovered");
  covered->setGeometry(10, 900, 80, 24);
  (new QLabel(content))->setGeometry(0, 890, 200, 40);
  // The scroll area takes over the content widget, which had no parent until here.
  area->setWidget(content);
  win.Show();
  // Both buttons start far below the 300 high window. CmdFar is not listed, but CmdCovered is: its
  // centre (50,912) lies under the label at y 890 to 930, so scrolling to it would not help.
  EXPECT_EQ(UnreachableControls(&win.w),
            (std::vector<std::string>{"QPushButton CmdCovered \"計算\": under its centre lies QLabel \"\""}));
}

TEST(UnreachableControls, EveryPageOfATabWidgetIsLookedAtAndTheFirstShownAgain) {
  Window win;
  auto* lay = new QVBoxLayout(&win.w);
  auto* tabs = new QTabWidget(&win.w);
  lay->addWidget(tabs);
  auto* first = new QWidget;
  (new QPushButton(QStringLiteral("OK"), first))->setGeometry(10, 10, 80, 24);
  auto* second = new QWidget;
  auto* under = new QPushButton(QStringLiteral("追加"), second);
  under->setObjectName("CmdAdd");
  under->setGeometry(10, 10, 80, 24);
  (new QLabel(second))->setGeometry(0, 0, 120, 40);
  tabs->addTab(first, QStringLiteral("基本"));
  tabs->addTab(second, QStringLiteral("詳細"));
  win.Show();
  // The plain check sees only the page in front, and there nothing is covered.
  EXPECT_TRUE(UnreachableControls(&win.w).empty());
  // Pages count from 0, so "page 1" is the second tab.
  EXPECT_EQ(UnreachableControlsOnEveryPage(&win.w),
            (std::vector<std::string>{"page 1: QPushButton CmdAdd \"追加\": under its centre lies QLabel \"\""}));
  // The walk over the pages must leave the user's tab as it was.
  EXPECT_EQ(tabs->currentIndex(), 0);
}

}  // namespace
