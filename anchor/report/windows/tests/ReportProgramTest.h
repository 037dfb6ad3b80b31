// The fixture of the report window tests: a copy of the delivered program
// folder, its catalogue loaded in SI units, Japanese fonts and the dialogs
// answered by the test.
#pragma once

#include <gtest/gtest.h>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/report/engine/ReportFacade.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace reportwintest {

class ReportProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::InstallJapaneseFonts();
    forms::RouteCoreMessageBoxes();
    forms::testing::ResetModal();
    forms::testing::ResetMsgBox();
    morlak::DataInit();
    basCal::DataInit();
    report::ClearFormCache();
    const std::string app = folder.Path().string() + "/";
    anchor.DataPath(app + "KorvelData\\");
    anchor.MainEXEPath(app);
    anchor.DatabaseFolder("AncDB00\\");
    ASSERT_TRUE(anchor.DataInit_LoadAnchorMDB());
    anchor.Set_pintUnit(1);
    basReport::State() = basReport::ReportState{};
    morlak::g.PosSortKey = 0;
    morlak::g.PosCheckNo = 1;
  }
  void TearDown() override {
    anchor.ExecCalcAEnd();
    forms::testing::ResetMsgBox();
    forms::testing::ResetModal();
  }

  testsupport::TestProgramFolder folder;
  clsAnchor anchor;
};

}  // namespace reportwintest
