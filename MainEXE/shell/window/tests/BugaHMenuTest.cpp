// The main window's labour-rate menu opens the reaction-body editor on the
// labour-rate file of the project's cost settings.
#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <gtest/gtest.h>

#include <cstdlib>

#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

namespace ft = forms::testing;

TEST(BugaHMenu, TheReactionBodyItemOpensTheEditorOnTheProjectsFile) {
  testsupport::TempDir config;
  setenv("KORVEL18_CONFIG_HOME", config.Str().c_str(), 1);
  testsupport::TestProgramFolder folder;
  forms::RouteCoreMessageBoxes();
  ft::ResetMsgBox();
  ft::ResetModal();
  mdlMain::DataInit();
  projectfile::DataInit();
  shellsettings::DataInit();
  ResetProjectToNew();
  const std::string before = clsFrmOut::MainEXEPath();
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
  {
    shellwin::frmMainMenu w;
    w.EndProgram = [] {};
    w.show();
    w.Form_Load();
    QAction* item = w.Action("mnuHan");
    ASSERT_TRUE(item->isEnabled());
    std::string shown;
    ft::OnNextModal([&shown](QWidget* editor) {
      EXPECT_EQ(editor->objectName().toStdString(), "frmBugaH");
      shown = ft::ChildAs<QComboBox>(editor, QStringLiteral("cboData"))->currentText().toStdString();
      ft::CloseBox(editor);
    });
    item->trigger();
    EXPECT_EQ(ft::ModalsShown(), 1);
    EXPECT_EQ(shown, projectfile::Records().CondChoice.strFileNameB);
    EXPECT_TRUE(ft::ShownMsgBoxes().empty());
    w.EndProgram = {};
  }
  clsFrmOut::SetMainEXEPath(before);
  ft::ResetMsgBox();
  unsetenv("KORVEL18_CONFIG_HOME");
}

}  // namespace
