// 反力体範囲別計算 from the results window over a small published run: the
// refusal of a case without a design, the range window's cells and totals
// from the case's estimates (worked by hand), costs not computed shown
// empty, the choice of a range, the sheet record, the preview and the Word
// output.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <cstdlib>
#include <filesystem>

#include "MainEXE/autolayout/HanRept.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/window/frmHanRept.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Testing.h"
#include "platform/forms/Modal.h"
#include "platform/forms/Render.h"
#include "platform/forms/WaitWindow.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace ft = forms::testing;
using namespace autolayout;

namespace {

constexpr int32_t NC = kCostNotComputed;

// Case 0: a = 2.5 m, 5 rows at 30 degrees over ranges 1 (2 rows) and 3
// (3 rows), a frame of 300 x 300 in both; case 1 the same without a design.
LayoutCase FrameCase(float force) {
  LayoutCase c;
  c.kekka.Kankaku = 2.5f;
  c.kekka.tatekankaku = 2.0f;
  c.kekka.AncRyoku = force;
  c.kekka.Anckeikaku = 30;
  c.kekka.Tendon = "E5-4";
  c.alpha = 30;
  c.hasResult = true;
  c.rangeRowCount.fill(-1);
  c.rangeRowCount[0] = 2;
  c.rangeRowCount[2] = 3;
  auto hani = std::make_shared<HaniKekkaSet>();
  for (int r : {0, 2}) {
    typHanHaniKekka& e = (*hani)[static_cast<size_t>(r)];
    e.Length1 = 0.5;
    e.Length2 = 0.75;
    e.BodyWidth = 300;
    e.BodyHeight = 300;
    e.Bars = "D13";
    e.BarCnt = 4;
    e.Stirrup = "D10";
    e.StirrupSpc = 150;
  }
  c.hani = hani;
  for (int i = 0; i < 5; ++i) {
    CaseRow row;
    row.rangeNo = static_cast<int16_t>(i < 2 ? 0 : 2);
    row.faceAngle = i < 2 ? 33.7 : 45.0;
    c.rows.push_back(row);
  }
  return c;
}

// Anchor rows 1..5: 250000, 251000, 252000, 253000, 254000 (1,260,000);
// frames 1,500,000 and 2,100,000; maintenance 12,000 a row (60,000).
std::array<typESTY_RESULT, 3> Estimates() {
  std::array<typESTY_RESULT, 3> e;
  e[0].lngSumAnc = 1260000;
  e[0].lngSumAncStep = {0, 250000, 251000, 252000, 253000, 254000};
  e[1].lngSumFrame = 3600000;
  e[1].lngSumFrameStep = {0, 1500000, 2100000};
  e[2].lngSumIjikanri = 60000;
  e[2].lngSumIjikanriStep = {0, 12000, 12000, 12000, 12000, 12000};
  return e;
}

struct HanRept : ::testing::Test {
  testsupport::TestProgramFolder folder;
  ft::ScriptSession script;
  std::array<typESTY_RESULT, 3> est = Estimates();
  void SetUp() override {
    mdlMain::DataInit();
    projectfile::DataInit();
    layoutcond::DataInit();
    ResetProjectToNew();
    ProjectFileRecords& r = projectfile::Records();
    r.HanInf.Type_Han = 0;  // cast-in-place frame
    r.HanInf.Han_Title = "現場打コンクリート枠";
    r.CondChoice.IsIjikanri = -1;
    RunResult run;
    run.cases = {FrameCase(300), FrameCase(0)};
    Publish(std::move(run));
    frmKekka::intSelectRow = 1;
    frmKekka::CaseCost = [](int) { return std::optional<CaseCost>{}; };
    frmKekka::CaseEstimate = [this](int) { return est; };
    frmHanRept::WordOpenAfterEnd = false;
  }
  void TearDown() override {
    frmKekka::CaseCost = nullptr;
    frmKekka::CaseEstimate = nullptr;
    frmHanRept::WordOutputPath.clear();
    frmHanRept::OnWordWait = nullptr;
    ResultsInit();
  }
  // The results window with case k ticked; then 反力体範囲別計算 and act
  // on the range window that opens (when given).
  void Open(int k, std::function<void(frmHanRept*)> act) {
    ft::OnNextModal([k, act](QWidget* d) {
      auto* w = qobject_cast<frmKekka*>(d);
      ASSERT_NE(w, nullptr);
      forms::Grid* base = w->SpreadBaseList;
      for (int r = 1; r <= base->MaxRows(); ++r) base->SetText(1, r, w->CaseOfRow(r) == k ? "1" : "0");
      if (act)
        ft::OnNextModal([act](QWidget* h) {
          auto* hw = qobject_cast<frmHanRept*>(h);
          ASSERT_NE(hw, nullptr);
          act(hw);
          if (hw->isVisible()) ft::Click(hw, "CmdClose");
        });
      ft::Click(w, "CmdHanryokutai");
      ft::Click(w, "CmdClose");
    });
    frmKekka::ShowForm(0);
  }
};

}  // namespace

TEST_F(HanRept, CaseWithoutDesignIsRefused) {
  ft::ScriptMsgBox({forms::vbOK});
  Open(1, nullptr);
  ASSERT_FALSE(ft::ShownMsgBoxes().empty());
  EXPECT_EQ(ft::ShownMsgBoxes().back().text, "計算不能なデータのため、[反力体範囲別計算]には進めません｡ ");
  EXPECT_EQ(ft::ShownMsgBoxes().back().icon, forms::vbInformation);
  EXPECT_EQ(CurrentHanRept().caseNo, -1);  // nothing was costed
}

TEST_F(HanRept, RangeRowsAndTotalsOfTheCase) {
  const char* env = std::getenv("KORVEL_RENDER_DIR");
  bool seen = false;
  Open(0, [&](frmHanRept* w) {
    seen = true;
    forms::Grid& g = *w->SprdList;
    EXPECT_EQ(w->windowTitle(), "反力体設置範囲別詳細　(現場打コンクリート枠)");
    EXPECT_EQ(w->Variant(), 1);
    // Range 1: 2 rows, 1 span; 250,000 + 251,000 = 501,000; maintenance
    // 2 x 12,000; 501,000 + 1,500,000 + 24,000 = 2,025,000.
    // Range 3: 3 rows, 2 spans; 759,000; 36,000; 2,895,000.
    struct {
      int row;
      const char *range, *spans, *an, *han, *iji, *sum;
    } rows[] = {{1, "1", "1", "501,000", "1,500,000", "24,000", "2,025,000"},
                {2, "3", "2", "759,000", "2,100,000", "36,000", "2,895,000"}};
    for (const auto& r : rows) {
      EXPECT_EQ(g.DisplayText(2, r.row), r.range);
      EXPECT_EQ(g.DisplayText(3, r.row), r.spans);
      EXPECT_EQ(g.DisplayText(4, r.row), "0.50");
      EXPECT_EQ(g.DisplayText(5, r.row), "0.75");
      EXPECT_EQ(g.DisplayText(14, r.row), r.an);
      EXPECT_EQ(g.DisplayText(15, r.row), r.han);
      EXPECT_EQ(g.DisplayText(16, r.row), r.iji);
      EXPECT_EQ(g.DisplayText(17, r.row), r.sum);
    }
    EXPECT_EQ(g.DisplayText(12, 2), "45.0");
    EXPECT_EQ(g.DisplayText(13, 2), "15.0");  // 90 - (30 + 45)
    EXPECT_EQ(g.DisplayText(3, 3), "");
    // Totals: 1,260,000 + 3,600,000 + 60,000 = 4,920,000.
    EXPECT_EQ(g.DisplayText(1, 11), "合 計   ");
    EXPECT_EQ(g.DisplayText(14, 11), "1,260,000");
    EXPECT_EQ(g.DisplayText(15, 11), "3,600,000");
    EXPECT_EQ(g.DisplayText(16, 11), "60,000");
    EXPECT_EQ(g.DisplayText(17, 11), "4,920,000");
    EXPECT_EQ(w->imNumber1->Text(), "2.50");
    EXPECT_FALSE(w->Frame1->isEnabled());
    EXPECT_TRUE(w->LblToritukekaku[0]->isHidden());
    EXPECT_TRUE(w->LblSemiSquer45do->isHidden());
    EXPECT_EQ(g.GetText(1, 1), "1");
    // No way on to the detailed design yet: greyed with the tooltip.
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_EQ(w->Command4->toolTip(), "この機能はまだ利用できません。");
    if (env) {
      std::filesystem::create_directories(env);
      forms::InstallJapaneseFonts();
      forms::RenderToPng(w, QString::fromUtf8(env) + "/hanrept_frame.png");
    }
  });
  EXPECT_TRUE(seen);
  EXPECT_EQ(CurrentHanRept().caseNo, 0);
}

TEST_F(HanRept, CostsNotComputedAreEmptyAndMaintenanceLeftOut) {
  projectfile::Records().CondChoice.IsIjikanri = 0;
  est[1].lngSumFrame = NC;  // reaction bodies not priced
  Open(0, [&](frmHanRept* w) {
    forms::Grid& g = *w->SprdList;
    EXPECT_EQ(g.DisplayText(14, 1), "501,000");
    EXPECT_EQ(g.DisplayText(15, 1), "");
    EXPECT_EQ(g.DisplayText(17, 1), "");
    EXPECT_EQ(g.DisplayText(14, 11), "1,260,000");
    EXPECT_EQ(g.DisplayText(15, 11), "");
    EXPECT_EQ(g.DisplayText(17, 11), "");
    // Without maintenance column 16 is hidden and holds "-".
    EXPECT_TRUE(g.ColHidden(16));
    for (int r : {1, 2, 11}) EXPECT_EQ(g.DisplayText(16, r), "-") << r;
    EXPECT_DOUBLE_EQ(g.ColWidth(14) / g.ColWidth(4), 10.5 / 7.5);  // wider without the maintenance column
  });
}

TEST_F(HanRept, ChoosingARange) {
  Open(0, [&](frmHanRept* w) {
    forms::Grid& g = *w->SprdList;
    // Ticking row 2 clears row 1.
    g.SetText(1, 2, "1");
    w->SprdList_ButtonClicked(1, 2, 1);
    EXPECT_EQ(g.GetText(1, 1), "0");
    EXPECT_EQ(w->CheckedRow(), 2);
    EXPECT_EQ(w->ChosenRange(), 1);
    // A row below the case's ranges.
    g.SetText(1, 5, "1");
    w->SprdList_ButtonClicked(1, 5, 1);
    ft::ScriptMsgBox({forms::vbOK});
    EXPECT_EQ(w->ChosenRange(), -1);
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, "選択したチェックは範囲外です。指定し直してください。");
    EXPECT_EQ(ft::ShownMsgBoxes().back().title, "選択エラー");
    // The only ticked row unticked.
    g.SetText(1, 2, "1");
    w->SprdList_ButtonClicked(1, 2, 1);
    g.SetText(1, 2, "0");
    ft::ScriptMsgBox({forms::vbOK});
    EXPECT_EQ(w->ChosenRange(), -1);
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, "選択対象がチェックされていません。1つ選択してください。");
  });
}

TEST_F(HanRept, SheetPreviewAndWord) {
  layoutcond::State().IsToritukekakuLimit = -1;
  layoutcond::State().ToritukekakuLimit = 30;
  testsupport::TempDir out;
  frmHanRept::WordOutputPath = (out.Path() / "range.docx").string();
  Open(0, [&](frmHanRept* w) {
    EXPECT_FALSE(w->LblToritukekaku[0]->isHidden());
    EXPECT_EQ(w->imNToritukekaku->Text(), "30.0");
    bool previewed = false;
    ft::OnNextModal([&](QWidget* p) {
      previewed = p->objectName() == "frmPreview";
      p->close();
    });
    ft::Click(w, "CmdPrint(0)");
    EXPECT_TRUE(previewed);
    const typHanRangeSheet& s = HanRangeSheetData();
    EXPECT_EQ(s.Title, "(現場打コンクリート枠)");
    EXPECT_EQ(s.Kankaku, "2.50");
    EXPECT_EQ(s.IsToritukekaku, -1);
    EXPECT_EQ(s.Rows[2].TateSpan, "2");
    EXPECT_EQ(s.Rows[2].cost.Goukei, "2,895,000");
    EXPECT_EQ(s.Rows[3].TateSpan, "");
    EXPECT_EQ(s.Total.Goukei, "4,920,000");
    // The work file of the preview is not left behind.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "KorvelAuto" / "ANC_SET.rdf"));

    ft::Click(w, "CmdWordOut");
    EXPECT_TRUE(std::filesystem::exists(frmHanRept::WordOutputPath));
    EXPECT_FALSE(w->IsBusy());
    EXPECT_TRUE(w->FrameButton->isEnabled());

    // Cancel in the wait window: no document, the window is usable again.
    std::filesystem::remove(frmHanRept::WordOutputPath);
    frmHanRept::OnWordWait = [](forms::WaitWindow& wait) { wait.PressCancel(); };
    ft::Click(w, "CmdWordOut");
    EXPECT_FALSE(std::filesystem::exists(frmHanRept::WordOutputPath));
    EXPECT_TRUE(w->FrameButton->isEnabled());
  });
}
