// The main window's automatic-calculation button opens the cross-section of
// the open project, and closing the window gives the main window back.
#include <gtest/gtest.h>

#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "MainEXE/shell/window/tests/SampleSession.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "platform/draw/DrawView.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"

namespace ft = forms::testing;

namespace {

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
  r.window->cmdAnchor_Click(0);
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
  r.window->cmdAnchor_Click(0);  // shown again as it was
  EXPECT_EQ(r.window->AutoCalcWindow(), w);
  EXPECT_TRUE(w->isVisible());
  w->CmdClose_Click();

  session.End();
}

}  // namespace
