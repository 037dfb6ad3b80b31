// The main window's automatic-calculation button opens the cross-section of
// the open project, and closing the window gives the main window back.
#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <functional>

#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/shell/core/DesignChain.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "MainEXE/shell/window/tests/SampleSession.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "platform/draw/DrawView.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"

namespace ft = forms::testing;

namespace {

// The sample project with the automatic-calculation window opened from the
// main window's button; null when either is missing.
coordinate_INPUT* OpenedAutoCalc(testsupport::SampleSession& session) {
  session.Start();
  if (!session.r.window) return nullptr;
  session.r.window->cmdAnchor_Click(0);
  return session.r.window->AutoCalcWindow();
}

TEST(AutoCalcWindow, MainWindowButtonOpensTheProjectsCrossSection) {
  testsupport::SampleSession session;
  session.Start();
  shellwin::StartResult& r = session.r;
  ASSERT_NE(r.window, nullptr);

  auto* button = r.window->findChild<QPushButton*>("cmdAnchor(0)");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  // Relocation ticked without its construction length: the button sends the
  // user to the cost settings first.
  const double length = projectfile::Records().CondChoice.IsetuEntyou;
  projectfile::Records().CondChoice.IsetuEntyou = vb::kNotEnteredDbl;
  ft::ResetMsgBox();
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* jouken) { ft::CloseBox(jouken); });
  r.window->cmdAnchor_Click(0);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.startsWith(QString::fromUtf8("移設工の施工延長が未入力です。")));
  EXPECT_EQ(r.window->AutoCalcWindow(), nullptr);
  ft::ResetMsgBox();
  ft::ResetModal();
  projectfile::Records().CondChoice.IsetuEntyou = length;
  // Every case designs its reaction body: a ground-bearing check without a
  // qa is told, and nothing opens.
  typHanInf& han = projectfile::Records().HanInf;
  const auto check = han.IsSiji;
  const auto qa = han.Siji;
  han.IsSiji = vb::vbTrue;
  han.Siji = 0;
  ft::ScriptMsgBox({forms::vbOK});
  r.window->cmdAnchor_Click(0);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QString::fromUtf8("入力条件エラー"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text,
            QString::fromUtf8("地盤の許容支持力が入力されていません。\n"
                              "[反力体設定]より、地盤の許容支持力の入力を行って下さい。"));
  EXPECT_EQ(r.window->AutoCalcWindow(), nullptr);
  ft::ResetMsgBox();
  han.IsSiji = check;
  han.Siji = qa;
  layoutcond::State().IsShiatuCalc = vb::vbTrue;
  r.window->cmdAnchor_Click(0);
  EXPECT_EQ(han.bolShiatuCalcONOFF, vb::vbTrue);  // the bearing switch of the layout conditions
  coordinate_INPUT* w = r.window->AutoCalcWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  // The main window takes no input while the window stands in for it; the
  // window itself, made as its child, stays usable.
  EXPECT_FALSE(r.window->centralWidget()->isEnabled());
  EXPECT_FALSE(r.window->menuBar()->isEnabled());
  EXPECT_TRUE(w->isEnabled());
  for (const char* name : {"CmdClose", "SSTab1", "vaSpread3(0)", "PmFBFlow(0)", "CmdDataSave"})
    EXPECT_TRUE(ft::Child(w, name)->isEnabled()) << name;
  // The main window's close box is refused meanwhile, without a question.
  EXPECT_FALSE(r.window->close());
  EXPECT_TRUE(r.window->isVisible());
  auto* ground = w->findChild<forms::Grid*>("vaSpread3(0)");
  EXPECT_EQ(ground->GetText(1, 8), "60.000");
  EXPECT_EQ(ground->GetText(2, 8), "30.000");
  EXPECT_EQ(layoutcond::State().NoriHaniWork[0].Point, (std::array<int16_t, 2>{7, 4}));
  EXPECT_EQ(layoutcond::State().NoriHaniWork[1].Point, (std::array<int16_t, 2>{3, 2}));
  EXPECT_FALSE(w->vsDraw1->Surface().Items().empty());

  w->CmdClose_Click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(r.window->centralWidget()->isEnabled());
  EXPECT_TRUE(r.window->menuBar()->isEnabled());
  EXPECT_EQ(mdlMain::Project().AutoCalcWindowKept, -1);
  mdlMain::Project().AutoKekkaCount = 3;  // stands for the cases of a run
  r.window->cmdAnchor_Click(0);  // shown again as it was
  EXPECT_EQ(r.window->AutoCalcWindow(), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(mdlMain::Project().AutoKekkaCount, 3);
  w->CmdClose_Click();
  // Left the anchor settings through a go-to button: the kept window is
  // built again, the close code is used up, and the record designs for a
  // landslide force; the cases of the run stay until the next run.
  clsAnchor().SetfrmAnchorClose(4);
  r.window->cmdAnchor_Click(0);
  EXPECT_EQ(mdlMain::Project().AutoKekkaCount, 3);
  EXPECT_EQ(clsAnchor().frmAnchorClose_Flag(), 0);
  EXPECT_EQ(mdlMain::Project().MainAncInf.bytExtType, 0);
  w->CmdClose_Click();
  mdlMain::Project().AutoKekkaCount = 2;
  r.window->cmdAnchor_Click(0);
  EXPECT_EQ(mdlMain::Project().AutoKekkaCount, 2);  // the close code does not stay behind
  w->CmdClose_Click();
  // The quantity step from the results changes the project: the window is
  // built again and the run's cases are still listed in it.
  autolayout::Results().AutoKekkaDispCount = 2;
  mdlMain::Project().ProjectModified = vb::vbTrue;
  r.window->cmdAnchor_Click(0);
  EXPECT_EQ(mdlMain::Project().AutoKekkaCount, 2);
  EXPECT_EQ(autolayout::Results().AutoKekkaDispCount, 2);
  w->CmdClose_Click();
  // Another project starts without them.
  mdlMain::Project().AutoCalcWindowKept = vb::vbFalse;
  r.window->cmdAnchor_Click(0);
  EXPECT_EQ(mdlMain::Project().AutoKekkaCount, 0);
  EXPECT_EQ(autolayout::Results().AutoKekkaDispCount, 0);
  w = r.window->AutoCalcWindow();
  w->CmdClose_Click();

  // The return buttons hide the window and open the settings they name.
  struct Back {
    const char* button;
    const char* window;
  };
  for (const Back& b : {Back{"Command24", "反力体設定"}, Back{"Command25", "概算工事費設定"}}) {
    r.window->cmdAnchor_Click(0);
    ASSERT_TRUE(w->isVisible());
    auto* back = w->findChild<QPushButton*>(b.button);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isEnabled()) << b.button;
    QString opened;
    ft::OnNextModal([&](QWidget* settings) {
      opened = settings->windowTitle();
      EXPECT_FALSE(w->isVisible());
      ft::CloseBox(settings);
    });
    back->click();
    EXPECT_TRUE(opened.startsWith(QString::fromUtf8(b.window))) << b.button << " opened " << opened.toStdString();
    EXPECT_TRUE(r.window->centralWidget()->isEnabled());
    ft::ResetModal();
  }

  // "コピー" puts the cross-section on the clipboard.
  r.window->cmdAnchor_Click(0);
  QGuiApplication::clipboard()->clear();
  ft::ResetMsgBox();
  ft::ScriptMsgBox({forms::vbOK});
  auto* copy = w->findChild<QPushButton*>("CmdTikeiCopy");
  EXPECT_TRUE(copy->isEnabled());
  copy->click();
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_FALSE(copied.isNull());
  EXPECT_GE(copied.width(), 400);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QString::fromUtf8("地形をクリップボードにコピーしました。"));
  w->CmdClose_Click();
  ft::ResetMsgBox();

  session.End();
}

// Shown again, the kept window of normal size is centred over the main
// window, which is first brought down to the screen's top when it stands
// above it; a maximised one keeps its place and state.
TEST(AutoCalcWindow, AKeptWindowIsPlacedOnlyWhenOfNormalSize) {
  testsupport::SampleSession session;
  coordinate_INPUT* w = OpenedAutoCalc(session);
  ASSERT_NE(w, nullptr);
  shellwin::StartResult& r = session.r;
  w->CmdClose_Click();
  ASSERT_EQ(mdlMain::Project().AutoCalcWindowKept, -1);
  w->setWindowState(Qt::WindowNoState);
  r.window->move(400, -40);  // the window, wider, still falls on the screen
  r.window->cmdAnchor_Click(0);
  ASSERT_EQ(r.window->AutoCalcWindow(), w);
  const QRect main = r.window->frameGeometry();
  EXPECT_EQ(main.top(), 0);
  const designchain::KeptWindowPlace at = designchain::PlaceKeptWindow(
      main.left(), main.top(), main.width(), main.height(), w->frameGeometry().width(), w->frameGeometry().height());
  EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(at.left, at.top));
  w->showMaximized();
  ASSERT_TRUE(w->isMaximized());
  const QRect maximised = w->frameGeometry();
  w->CmdClose_Click();
  r.window->move(300, 200);
  r.window->cmdAnchor_Click(0);
  EXPECT_TRUE(w->isMaximized());
  EXPECT_EQ(w->frameGeometry(), maximised);
  w->CmdClose_Click();
  session.End();
}

// The cross-section edited in the automatic-calculation window and the
// window closed: the project counts as changed, so quitting offers to save
// instead of dropping the edit, and a save clears the mark.
TEST(AutoCalcWindow, ClosingHandsTheFocusToTheMainWindowWhileItStillStands) {
  // Under a window manager the focus of a window taken away goes to the
  // window system, not to its owner: the main window must ask for it while
  // the closing window still has it, or the keyboard reaches no window.
  testsupport::SampleSession session;
  session.Start();
  shellwin::StartResult& r = session.r;
  ASSERT_NE(r.window, nullptr);
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "title bar's close box" : "閉じる");
    r.window->cmdAnchor_Click(0);
    coordinate_INPUT* w = r.window->AutoCalcWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    const std::function<void()> owners = w->hooks.Closed;
    ASSERT_TRUE(owners);
    int asked = 0;
    bool standing = false;
    w->hooks.Closed = [&] {
      ++asked;
      standing = w->isVisible();
      owners();
    };
    if (closeBox) w->close();
    else w->CmdClose_Click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(standing);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(r.window->centralWidget()->isEnabled());
    w->hooks.Closed = owners;
  }
}

TEST(AutoCalcWindow, ACrossSectionEditedThereIsNotDroppedOnQuitting) {
  testsupport::SampleSession session;
  coordinate_INPUT* w = OpenedAutoCalc(session);
  ASSERT_NE(w, nullptr);
  shellwin::StartResult& r = session.r;
  auto* ground = w->findChild<forms::Grid*>("vaSpread3(0)");
  ASSERT_TRUE(ground->CommitUserText(2, 8, "31.000"));
  w->CmdClose_Click();
  EXPECT_EQ(mdlMain::Project().ProjectModified, 0);  // the window's mark stands for it

  ft::ResetMsgBox();
  ft::ScriptMsgBox({forms::vbCancel});
  EXPECT_FALSE(r.window->close());
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text,
            QString::fromUtf8("プロジェクトが変更されています。終了する前に保存しますか？"));

  // Saved: nothing is pending any more, and the next opening reloads the window.
  r.window->File().mnuFileX_Click(4);
  EXPECT_EQ(mdlMain::Project().AutoCalcWindowKept, 0);
  ft::ResetMsgBox();
  session.End();
  EXPECT_EQ(ft::ShownMsgBoxes().back().text, QString::fromUtf8("終了します。よろしいですか？"));
}

// Looking at the cross-section again after a save, or saving from the
// window and closing it, leaves nothing a save would write differently:
// quitting asks only whether to quit. An edit after the save is still
// offered for saving.
TEST(AutoCalcWindow, OnlyAChangeSinceTheLastWriteIsOfferedForSavingOnQuitting) {
  testsupport::SampleSession session;
  coordinate_INPUT* w = OpenedAutoCalc(session);
  ASSERT_NE(w, nullptr);
  shellwin::StartResult& r = session.r;
  const QString quitOnly = QString::fromUtf8("終了します。よろしいですか？");
  const QString saveFirst = QString::fromUtf8("プロジェクトが変更されています。終了する前に保存しますか？");
  // Answered so that the program stays: No to quitting, Cancel to saving.
  auto quitQuestion = [&](int stay) {
    ft::ResetMsgBox();
    ft::ScriptMsgBox({stay});
    const bool closed = r.window->close();
    const QString asked = ft::ShownMsgBoxes().empty() ? QString() : ft::ShownMsgBoxes()[0].text;
    return (closed ? QString("closed: ") : QString()) + asked;
  };
  auto reopened = [&] {
    r.window->cmdAnchor_Click(0);
    return r.window->AutoCalcWindow();
  };

  // The window's closing brings the sample's anchor record to the layout
  // conditions: that is a change, written here; a second look is not.
  w->CmdClose_Click();
  r.window->File().mnuFileX_Click(4);
  w = reopened();
  ASSERT_NE(w, nullptr);
  w->CmdClose_Click();
  ASSERT_EQ(mdlMain::Project().AutoCalcWindowKept, vb::vbTrue);
  ASSERT_EQ(quitQuestion(forms::vbNo), quitOnly);

  // Edited, saved while the window is open, then closed.
  w = reopened();
  ASSERT_NE(w, nullptr);
  auto* ground = w->findChild<forms::Grid*>("vaSpread3(0)");
  ASSERT_TRUE(ground->CommitUserText(2, 8, "31.000"));
  r.window->File().mnuFileX_Click(4);
  w->CmdClose_Click();
  ASSERT_EQ(quitQuestion(forms::vbNo), quitOnly);

  // Edited after that save.
  w = reopened();
  ASSERT_NE(w, nullptr);
  ground = w->findChild<forms::Grid*>("vaSpread3(0)");
  ASSERT_TRUE(ground->CommitUserText(2, 8, "32.000"));
  w->CmdClose_Click();
  ASSERT_EQ(quitQuestion(forms::vbCancel), saveFirst);

  ft::ResetMsgBox();
  ft::ScriptMsgBox({forms::vbNo, forms::vbYes});
  r.window->close();
  unsetenv("KORVEL18_CONFIG_HOME");
}

}  // namespace
