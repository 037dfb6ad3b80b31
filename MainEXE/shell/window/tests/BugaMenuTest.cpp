// The labour-rate menu items of the main window open their editors on the
// project's labour-rate file.
#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <gtest/gtest.h>

#include <memory>

#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Testing.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

class BugaMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("KORVEL18_CONFIG_HOME", config.Str().c_str(), 1);
    forms::RouteCoreMessageBoxes();
    forms::testing::ResetMsgBox();
    forms::testing::ResetModal();
    mdlMain::DataInit();
    projectfile::DataInit();
    shellsettings::DataInit();
    ResetProjectToNew();
    // As the start-up does: the cost part works in the program folder.
    clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
    w = std::make_unique<shellwin::frmMainMenu>();
    w->show();
    w->Form_Load();
  }
  void TearDown() override {
    forms::testing::ResetMsgBox();
    forms::testing::ResetModal();
    unsetenv("KORVEL18_CONFIG_HOME");
  }
  testsupport::TempDir config;
  testsupport::TestProgramFolder folder;
  std::unique_ptr<shellwin::frmMainMenu> w;
};

TEST_F(BugaMenu, EachEditorItemOpensItsEditor) {
  struct Item {
    const char* item;
    const char* window;
    const char* cancel;
  };
  const Item items[] = {{"mnuAncConst", "frmBugaA1", "Command2"}, {"mnuIjikanri", "frmBugaIji", "Command2"},
                        {"mnuNm", "frmBugaA3", "Command2"},       {"mnuSSL", "frmBugaA5", "Command2"},
                        {"mnuRSI", "frmBugaARSI", "CmdCance"}};
  for (const auto& [item, window, cancel] : items) {
    QAction* a = w->Action(item);
    ASSERT_TRUE(a->isEnabled()) << item;
    std::string shown, file;
    forms::testing::OnNextModal([&](QWidget* d) {
      shown = d->objectName().toStdString();
      file = forms::testing::ChildAs<QComboBox>(d, "cboData")->currentText().toStdString();
      forms::testing::Click(d, cancel);
    });
    a->trigger();
    EXPECT_EQ(shown, window) << item;
    EXPECT_EQ(file, "Bugakari.b180") << item;
  }
  EXPECT_EQ(forms::testing::PendingModalHooks(), 0u);
}

}  // namespace
