// The main window's price items open the unit-price editor on the project's
// price file, with the item's list of categories.
#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>

#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

namespace ft = forms::testing;

// Triggers the three price items in turn and cancels the editor each time. The number of
// categories tells the items apart, since all three open the same dialog.
TEST(TankaMenu, ThePriceItemsOpenTheEditorWithTheirCategories) {
  testsupport::TempDir config;
  setenv("KORVEL18_CONFIG_HOME", config.Str().c_str(), 1);
  testsupport::TestProgramFolder folder;
  // Both paths are static and outlive the test, so they are kept here and put back at the end.
  const std::string saved = clsFrmOut::MainEXEPath();
  const std::string savedDb = clsFrmOut::AncDBDataPath();
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
  clsFrmOut::SetAncDBDataPath("KorvelData/AncDB00/");
  forms::RouteCoreMessageBoxes();
  ft::ResetMsgBox();
  ft::ResetModal();
  mdlMain::DataInit();
  projectfile::DataInit();
  shellsettings::DataInit();
  ResetProjectToNew();
  // Set after the project was reset, so that the reset cannot replace the name. The file itself
  // lies in the Sorvant folder.
  projectfile::Records().CondChoice.strFileNameT = "Tanka.t180";
  const std::string original = testsupport::ReadAll(folder.Path() / "Sorvant" / "Tanka.t180");
  {
    // The inner block destroys the main window before the file is compared and the paths are put
    // back.
    shellwin::frmMainMenu w;
    w.EndProgram = [] {};
    const std::pair<const char*, int> items[] = {{"mnuTankaItem(0)", 21}, {"mnuTankaItem(1)", 18}, {"mnuTankaItem(2)", 6}};
    for (const auto& [item, count] : items) {
      SCOPED_TRACE(item);
      QAction* a = w.Action(item);
      ASSERT_NE(a, nullptr);
      ASSERT_TRUE(a->isEnabled());
      // No list can have -1 entries, so this value remains only if the editor did not open.
      int shown = -1;
      ft::OnNextModal([&shown](QWidget* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("frmTanka"));
        shown = ft::ChildAs<QComboBox>(d, QStringLiteral("cboKind"))->count();
        ft::ChildAs<QPushButton>(d, QStringLiteral("CmdCancel"))->click();
      });
      a->trigger();
      EXPECT_EQ(shown, count);
    }
  }
  // A hook still waiting would mean that an item opened no dialog.
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  // Opening and cancelling three times must leave the price file unchanged to the byte.
  EXPECT_EQ(testsupport::ReadAll(folder.Path() / "Sorvant" / "Tanka.t180"), original);
  clsFrmOut::SetMainEXEPath(saved);
  clsFrmOut::SetAncDBDataPath(savedDb);
  unsetenv("KORVEL18_CONFIG_HOME");
}

}  // namespace
