// The main window's automatic-calculation button opens the cross-section of
// the open project, and closing the window gives the main window back.
#include <gtest/gtest.h>

#include <QtWidgets/QPushButton>
#include <filesystem>

#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/startup/StartupMode.h"
#include "MainEXE/shell/window/AppMain.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "platform/draw/DrawView.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace fs = std::filesystem;
namespace ft = forms::testing;

namespace {

TEST(AutoCalcWindow, MainWindowButtonOpensTheProjectsCrossSection) {
  testsupport::TempDir config;
  setenv("KORVEL18_CONFIG_HOME", config.Str().c_str(), 1);
  testsupport::TestProgramFolder folder;
  const fs::path project = folder.Path() / "sample.kw18";
  fs::copy_file(testsupport::SourceDir() / "data/samples/slope-anchor-sample.kw18", project);
  forms::RouteCoreMessageBoxes();
  ft::ResetMsgBox();
  ft::ResetModal();
  mdlMain::DataInit();
  mdlMain::StartupDataInit();
  projectfile::DataInit();
  shellwin::StartResult r = shellwin::StartUp({project.string()});
  ASSERT_NE(r.window, nullptr);
  r.window->EndProgram = {};

  auto* button = r.window->findChild<QPushButton*>("cmdAnchor(0)");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  // Relocation ticked without its construction length: the button sends the
  // user to the cost settings first.
  projectfile::Records().CondChoice.IsetuEntyou = vb::kNotEnteredDbl;
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* jouken) { ft::CloseBox(jouken); });
  r.window->cmdAnchor_Click(0);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.startsWith(QString::fromUtf8("移設工の施工延長が未入力です。")));
  EXPECT_EQ(r.window->AutoCalcWindow(), nullptr);
  ft::ResetMsgBox();
  projectfile::Records().CondChoice.IsetuEntyou = 30;
  r.window->cmdAnchor_Click(0);
  coordinate_INPUT* w = r.window->AutoCalcWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(r.window->isEnabled());
  EXPECT_TRUE(w->windowTitle().endsWith(QString::fromUtf8(" - [sample.kw18]")));
  auto* ground = w->findChild<forms::Grid*>("vaSpread3(0)");
  EXPECT_EQ(ground->GetText(1, 8), "60.000");
  EXPECT_EQ(ground->GetText(2, 8), "30.000");
  EXPECT_EQ(layoutcond::State().NoriHaniWork[0].Point, (std::array<int16_t, 2>{7, 4}));
  EXPECT_EQ(layoutcond::State().NoriHaniWork[1].Point, (std::array<int16_t, 2>{3, 2}));
  EXPECT_FALSE(w->vsDraw1->Surface().Items().empty());

  w->CmdClose_Click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(r.window->isEnabled());
  EXPECT_EQ(mdlMain::Project().AutoCalcWindowKept, -1);
  r.window->cmdAnchor_Click(0);  // shown again as it was
  EXPECT_EQ(r.window->AutoCalcWindow(), w);
  EXPECT_TRUE(w->isVisible());
  w->CmdClose_Click();

  ft::ScriptMsgBox({forms::vbYes});
  r.window->close();
  unsetenv("KORVEL18_CONFIG_HOME");
}

}  // namespace
