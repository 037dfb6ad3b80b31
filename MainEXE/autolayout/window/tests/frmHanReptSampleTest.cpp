// 反力体範囲別計算 on a case of the sample project's automatic run: the case
// recalculated on the cross-section, costed by the cost component, and its
// ranges shown with the reaction bodies the run chose.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "MainEXE/autolayout/HanRept.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/window/frmHanRept.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "cost/facade/clsFrmOut.h"
#include "data/samples/SampleProject.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Testing.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "MainEXE/autolayout/window/tests/SampleComponents.h"
#include "platform/vb/vb.h"
#include "reaction/facade/clsHanryoku.h"

namespace ft = forms::testing;

TEST(HanReptSample, RangesOfASampleCase) {
  testsupport::TestProgramFolder folder;
  ft::ScriptSession script;
  mdlMain::DataInit();
  projectfile::DataInit();
  shellsettings::DataInit();
  shellsettings::ReadColorIni();
  layoutcond::DataInit();
  ResetProjectToNew();
  sampleproject::Build();
  autolayout::ResultsInit();
  layoutcond::State().AutoCalcHanN.D1 = 90;
  ASSERT_TRUE(LoadSampleComponents(folder.Path()));
  const std::string savedPath = clsFrmOut::MainEXEPath(), savedDb = clsFrmOut::AncDBDataPath();
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
  clsFrmOut::SetAncDBDataPath("KorvelData/AncDB00/");
  projectfile::Records().CondChoice.IsetuEntyou = 50;  // the relocation length the anchor price needs
  frmKekka::intSelectRow = 0;
  coordinate_INPUT w;
  w.resize(1100, 720);
  w.show();
  w.Form_Load();

  const char* env = std::getenv("KORVEL_RENDER_DIR");
  bool seen = false;
  ft::OnNextModal([](QWidget* d) { ft::Click(d, "CmdCalc"); });
  ft::OnNextModal([&](QWidget* d) {
    auto* k = qobject_cast<frmKekka*>(d);
    ASSERT_NE(k, nullptr);
    // The first case with a reaction body and an anchor price.
    const auto& cases = autolayout::Results().run.cases;
    int row = 0;
    for (int r = 1; r <= k->SpreadBaseList->MaxRows() && row == 0; ++r) {
      const auto& c = cases[static_cast<size_t>(k->CaseOfRow(r))];
      if (c.kekka.ErrNo == 0 && c.hani && c.len.AncKingaku > 0) row = r;
    }
    ASSERT_GT(row, 0);
    for (int r = 1; r <= k->SpreadBaseList->MaxRows(); ++r) k->SpreadBaseList->SetText(1, r, r == row ? "1" : "0");
    const int caseNo = k->CaseOfRow(row);
    ft::OnNextModal([&, caseNo](QWidget* hw) {
      auto* f = qobject_cast<frmHanRept*>(hw);
      ASSERT_NE(f, nullptr);
      seen = true;
      const auto& c = autolayout::Results().run.cases[static_cast<size_t>(caseNo)];
      // A row per range with rows; its span count is the rows less one.
      int n = 0;
      for (int r = 0; r < autolayout::kRanges; ++r) {
        const int rows = c.rangeRowCount[static_cast<size_t>(r)];
        if (rows <= 0) continue;
        ++n;
        EXPECT_EQ(f->SprdList->DisplayText(3, n), std::to_string(rows - 1)) << r;
      }
      EXPECT_GT(n, 0);
      EXPECT_EQ(f->SprdList->DisplayText(3, n + 1), "");
      // The anchor rows of all ranges add up to the case's anchor estimate
      // of the results list.
      EXPECT_EQ(f->SprdList->DisplayText(14, 11), vb::Format(c.len.AncKingaku, "#,##0"));
      if (env) {
        std::filesystem::create_directories(env);
        forms::InstallJapaneseFonts();
        forms::RenderToPng(f, QString::fromUtf8(env) + "/hanrept_sample.png");
      }
      ft::Click(f, "CmdClose");
    });
    ft::Click(k, "CmdHanryokutai");
    ft::Click(k, "CmdClose");
  });
  w.PmFBFlow_Click(2);
  EXPECT_TRUE(seen);
  clsFrmOut::SetMainEXEPath(savedPath);
  clsFrmOut::SetAncDBDataPath(savedDb);
  autolayout::ResultsInit();
}
