// The automatic layout run from flow step 2 of the automatic-calculation
// window on the sample project: the layout conditions committed, the run
// with its wait window, the cases published; cancel from the wait window.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <cstdlib>
#include <filesystem>

#include "MainEXE/autolayout/CaseDrawing.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/layout/window/Auto_Cal.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/frmMainMenuCore.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "data/samples/SampleProject.h"
#include "platform/draw/DrawView.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Render.h"
#include "platform/forms/Testing.h"
#include "platform/forms/Window.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace ft = forms::testing;

namespace {

struct Runner : ::testing::Test {
  testsupport::TestProgramFolder folder;
  ft::ScriptSession script;
  std::unique_ptr<coordinate_INPUT> w;
  void SetUp() override {
    mdlMain::DataInit();
    projectfile::DataInit();
    shellsettings::DataInit();
    shellsettings::ReadColorIni();
    ResetProjectToNew();
    sampleproject::Build();
    autolayout::ResultsInit();
    // The sample leaves the frame's box-out diameter to the engineer.
    layoutcond::State().AutoCalcHanN.D1 = 90;
    clsAnchor anchor;
    anchor.DataPath(folder.Path().string() + "/KorvelData/");
    anchor.MainEXEPath(folder.Path().string() + "/");
    anchor.DatabaseFolder("AncDB00\\");
    ASSERT_TRUE(anchor.DataInit_LoadAnchorMDB());
    w = std::make_unique<coordinate_INPUT>();
    w->resize(1100, 720);
    w->show();
    w->Form_Load();
  }
  // Flow step 2 with the conditions dialog confirmed as it opens.
  void RunFlowStep2() {
    ft::OnNextModal([](QWidget* d) { ft::Click(d, "CmdCalc"); });
    w->PmFBFlow_Click(2);
  }
};

QPushButton* WaitCancel() {
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->objectName() == "WaitWindow" && t->isVisible()) return t->findChild<QPushButton*>("cmdCancel");
  return nullptr;
}

// Presses 中断 the first time the run lets events through with its wait
// window up.
struct CancelPresser {
  QTimer timer;
  bool pressed = false;
  CancelPresser() {
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (QPushButton* b = WaitCancel()) {
        timer.stop();
        pressed = true;
        b->click();
      }
    });
    timer.start();
  }
};

}  // namespace

TEST_F(Runner, FlowStepTwoRunsTheSampleAndPublishesItsCases) {
  RunFlowStep2();
  const auto& r = autolayout::Results();
  // a 2.0..3.0 by 0.5, m 2..4, alpha 20..40 by 5, two tendons.
  EXPECT_EQ(r.run.patterns, 90);
  EXPECT_EQ(r.AutoKekkaDispCount, 90);
  EXPECT_EQ(r.AutoCalcCancel, 0);
  EXPECT_EQ(r.AutoCostPending, 1);
  EXPECT_EQ(mdlMain::Project().AutoKekkaCount, 90);
  int valid = 0;
  for (const auto& c : r.run.cases) valid += c.kekka.ErrNo == 0;
  EXPECT_GT(valid, 0);
  // The window's controls are usable again.
  EXPECT_TRUE(w->PmFBFlow[0]->isEnabled());
  EXPECT_TRUE(w->CmdClose->isEnabled());
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(Runner, CancelInTheWaitWindowKeepsTheCasesDoneSoFar) {
  // The user presses 中断 as soon as the run lets events through, and
  // answers the question with Yes.
  ft::ScriptMsgBox({forms::vbYes});
  CancelPresser press;
  RunFlowStep2();
  EXPECT_TRUE(press.pressed);
  const auto& r = autolayout::Results();
  EXPECT_EQ(r.AutoCalcCancel, -1);
  // The first combination was stored completely: its two tendons.
  EXPECT_EQ(r.AutoKekkaDispCount, 2);
  EXPECT_TRUE(w->PmFBFlow[0]->isEnabled());
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(Runner, NoAnswersNoToTheCancelQuestionAndTheRunGoesOn) {
  ft::ScriptMsgBox({forms::vbNo});
  CancelPresser press;
  RunFlowStep2();
  EXPECT_TRUE(press.pressed);
  EXPECT_EQ(autolayout::Results().AutoCalcCancel, 0);
  EXPECT_EQ(autolayout::Results().AutoKekkaDispCount, 90);
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(Runner, ACaseDrawnOnTheCrossSection) {
  RunFlowStep2();
  const auto& cases = autolayout::Results().run.cases;
  const autolayout::LayoutCase* pick = nullptr;
  for (const auto& c : cases)
    if (c.kekka.ErrNo == 0 && c.m == 4) {
      pick = &c;
      break;
    }
  ASSERT_NE(pick, nullptr);
  w->ALL_Redraw();
  draw::Drawing& d = w->vsDraw1->Surface();
  const size_t before = d.Items().size();
  autolayout::DrawCaseAnchors(d, *pick, basDrawAshiba::Transform().DrawScale);
  // Per row: the free length, four sides of the body and its number.
  EXPECT_EQ(d.Items().size() - before, 6 * pick->rows.size());
  w->vsDraw1->update();
  const char* env = std::getenv("KORVEL_RENDER_DIR");
  const std::filesystem::path dir = env ? std::filesystem::path(env) : folder.Path();
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(forms::RenderToPng(w.get(), QString::fromStdString((dir / "autolayout_case.png").string())));
}
