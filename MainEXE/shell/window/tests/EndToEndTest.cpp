// The slope-anchor chain as an engineer runs it: start on a fresh program
// folder with the sample project, design the anchors through the anchor
// calculation window and the result dialog, hand the chosen anchor over,
// save, open again, and find the anchor in the project.
#include <gtest/gtest.h>

#include <filesystem>

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/shell/handover/AncMRes.h"
#include "MainEXE/shell/startup/StartupMode.h"
#include "MainEXE/shell/window/AppMain.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/grid/Grid.h"

namespace fs = std::filesystem;
namespace ft = forms::testing;

namespace {

// A fresh program folder with the sample project, started with it.
class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("KORVEL18_CONFIG_HOME", config.Str().c_str(), 1);
    project = folder.Path() / "sample.kw18";
    fs::copy_file(testsupport::SourceDir() / "data/samples/slope-anchor-sample.kw18", project);
    forms::RouteCoreMessageBoxes();
    ft::ResetMsgBox();
    ft::ResetModal();
    mdlMain::DataInit();
    mdlMain::StartupDataInit();
    projectfile::DataInit();
    r = shellwin::StartUp({project.string()});
    ASSERT_NE(r.window, nullptr);
    r.window->EndProgram = {};
  }
  void TearDown() override {
    if (r.window) {
      ft::ScriptMsgBox({forms::vbYes});
      r.window->close();
    }
    ft::ResetMsgBox();
    unsetenv("KORVEL18_CONFIG_HOME");
  }
  testsupport::TempDir config;
  testsupport::TestProgramFolder folder;
  fs::path project;
  shellwin::StartResult r;
};

TEST_F(EndToEnd, SampleProjectSlopeAnchorChainSaveAndReopen) {
  ASSERT_EQ(r.window->File().CurrentFilePath, project.string());
  ASSERT_EQ(mdlMain::Project().MainAncInf.intTendonNum, 2);

  // No cost files are delivered yet: decline setting them. After the
  // hand-over the chain ends: the reaction-body calculation is not built.
  ft::ScriptMsgBox({forms::vbNo});
  int resultRows = 0;
  ft::OnNextModal([&](QWidget* calc) {
    ft::OnNextModal([&](QWidget* result) {
      auto* grid = ft::ChildAs<forms::Grid>(result, QStringLiteral("sprRes"));
      resultRows = grid->MaxRows();
      if (resultRows == 0) return ft::CloseBox(result);
      grid->SetText(1, 1, "1");  // tick the first row, as the grid's click does
      grid->ButtonClicked(1, 1, 1);
      ft::OnNextModal([](QWidget* handOver) { ft::Click(handOver, QStringLiteral("OKButton")); });
      ft::Click(result, QStringLiteral("cmdCal"));
    });
    ft::Click(calc, QStringLiteral("cmdButton(2)"));  // 計算
  });
  r.window->cmdAnchor_Click(2);
  // 8 inclinations (10 to 45 in steps of 5) for each of the two steel types.
  EXPECT_EQ(resultRows, 16);

  const typHanInf handed = projectfile::Records().HanInf;
  const typHan2Inf handed2 = projectfile::Records().Han2Inf;
  EXPECT_GT(handed.SekkeiAnchor, 0.0f);  // the chosen anchor's design force
  EXPECT_EQ(handed2.SelectAncIndex.IndexKouhou, 1);
  EXPECT_FALSE(fs::exists(mdlMain::AncMResPath()));  // read and removed
  EXPECT_EQ(ft::ShownMsgBoxes().size(), 1u);

  ASSERT_EQ(r.window->File().Save_AncFile(project.string()), 0);
  ResetProjectToNew();
  EXPECT_EQ(projectfile::Records().HanInf.SekkeiAnchor, typHanInf{}.SekkeiAnchor);
  frmMainMenuCore reader;
  ASSERT_TRUE(reader.Load_AncFile(project.string()));
  EXPECT_EQ(projectfile::Records().HanInf.SekkeiAnchor, handed.SekkeiAnchor);
  EXPECT_EQ(projectfile::Records().Han2Inf.SelectAncIndex.IndexYobina,
            handed2.SelectAncIndex.IndexYobina);
  EXPECT_EQ(projectfile::Records().Han2Inf.SelectAncIndex.IndexKouhou,
            handed2.SelectAncIndex.IndexKouhou);
}

TEST_F(EndToEnd, SampleProjectTendonCellEditedByKeyboardSavedAndReopened) {
  ASSERT_EQ(mdlMain::Project().MainAncInf.intTendonNum, 2);
  ft::OnNextModal([](QWidget* settings) {
    auto* tabs = ft::ChildAs<forms::TabControl>(settings, QStringLiteral("SSTabAnchor"));
    tabs->SetTab(3);
    auto* grid = ft::ChildAs<forms::Grid>(settings, QStringLiteral("sprTen2"));
    ASSERT_EQ(grid->MaxRows(), 2);
    // Select the τb cell of the second tendon, open it, select and copy its
    // text with the keyboard, leave it, then type a new value over it.
    const QPoint cell = grid->CellRect(3, 2).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    ASSERT_TRUE(grid->IsEditing());
    auto* editor = ft::GridEditor(grid);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Escape);
    ft::TypeIntoGrid(grid, QStringLiteral("1.25"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->GetText(3, 2), "1.25");
    ft::Click(settings, QStringLiteral("CmdOK"));
  });
  r.window->cmdCommon_Click(0);
  EXPECT_FLOAT_EQ(mdlMain::Project().MainAncInf.usrTENDON[1].sngStrsAdh[1], 1.25f);
  ASSERT_EQ(r.window->File().Save_AncFile(project.string()), 0);

  ResetProjectToNew();
  frmMainMenuCore reader;
  ASSERT_TRUE(reader.Load_AncFile(project.string()));
  EXPECT_FLOAT_EQ(mdlMain::Project().MainAncInf.usrTENDON[1].sngStrsAdh[1], 1.25f);
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
}

}  // namespace
