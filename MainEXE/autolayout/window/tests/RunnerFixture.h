// The fixture of the results-window tests: the sample project with the
// delivered anchor and reaction-body tables, the automatic-calculation
// window shown, and flow step 2 run with the conditions confirmed.
#pragma once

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
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/layout/window/Auto_Cal.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/frmMainMenuCore.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/vb/vb.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/MsgBox.h"
#include "reaction/facade/clsHanryoku.h"
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include "data/samples/SampleProject.h"
#include "platform/draw/DrawView.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Render.h"
#include "platform/forms/Testing.h"
#include "platform/forms/Window.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace ft = forms::testing;

inline namespace runnerfixture {

struct Runner : ::testing::Test {
  testsupport::TestProgramFolder folder;
  ft::ScriptSession script;
  std::unique_ptr<coordinate_INPUT> w;
  bool gravitational = false;  // the sample in gravitational units
  void SetUp() override {
    mdlMain::DataInit();
    projectfile::DataInit();
    shellsettings::DataInit();
    shellsettings::ReadColorIni();
    ResetProjectToNew();
    layoutcond::DataInit();  // the sample sets what it holds of them
    if (gravitational) sampleproject::BuildGravitational();
    else sampleproject::Build();
    autolayout::ResultsInit();
    // The sample leaves the frame's box-out diameter to the engineer.
    layoutcond::State().AutoCalcHanN.D1 = 90;
    clsAnchor anchor;
    anchor.DataPath(folder.Path().string() + "/KorvelData/");
    anchor.MainEXEPath(folder.Path().string() + "/");
    anchor.DatabaseFolder("AncDB00\\");
    ASSERT_TRUE(anchor.DataInit_LoadAnchorMDB());
    // The reaction-body component's tables; the project keeps its records.
    clsHanryoku han;
    han.DataPath(folder.Path().string() + "/HanData\\");
    typHanInf h{};
    typHan2Inf h2{};
    han.DataInit(h, h2);
    han.SIunit(mdlMain::Project().SIUnitFlag == 1);
    anchor.Set_pintUnit(mdlMain::Project().SIUnitFlag);
    han.HanData(projectfile::Records().HanInf);
    frmKekka::intSelectRow = 0;
    // The results window without the steps a program's start hands it.
    frmKekka::SortDialog = nullptr;
    frmKekka::AnchorReport = nullptr;
    frmKekka::CostSummary = nullptr;
    w = std::make_unique<coordinate_INPUT>();
    w->resize(1100, 720);
    w->show();
    w->Form_Load();
  }
  // Flow step 2 with the conditions dialog confirmed as it opens; results
  // acts on the results window that follows a finished run.
  void RunFlowStep2(std::function<void(frmKekka*)> results = {}) {
    ft::OnNextModal([](QWidget* d) { ft::Click(d, "CmdCalc"); });
    if (results)
      ft::OnNextModal([results](QWidget* d) {
        auto* k = qobject_cast<frmKekka*>(d);
        ASSERT_NE(k, nullptr);
        results(k);
        if (k->isVisible()) ft::Click(k, "CmdClose");
      });
    w->PmFBFlow_Click(2);
  }
  static void Close(frmKekka*) {}
};

inline QPushButton* WaitCancel() {
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->objectName() == "WaitWindow" && t->isVisible()) return t->findChild<QPushButton*>("cmdCancel");
  return nullptr;
}

// The automatic-calculation window's "中断" while a run shows it.
inline QPushButton* QuitCalc() {
  for (QWidget* t : QApplication::topLevelWidgets())
    if (auto* b = t->findChild<QPushButton*>("QuitCalcButton"); b && b->isVisible()) return b;
  return nullptr;
}

// Presses the cancel button that find gives (the wait window's by default)
// the first time events run with it up.
struct CancelPresser {
  QTimer timer;
  bool pressed = false;
  explicit CancelPresser(QPushButton* (*find)() = WaitCancel) {
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [this, find] {
      if (QPushButton* b = find()) {
        timer.stop();
        pressed = true;
        b->click();
      }
    });
    timer.start();
  }
};

}  // namespace runnerfixture
