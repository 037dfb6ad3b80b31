// 反力体範囲別計算 on a case of the sample project's automatic run: the case
// recalculated on the cross-section, costed by the cost component, and its
// ranges shown with the reaction bodies the run chose.
#include "MainEXE/autolayout/window/tests/RunnerFixture.h"

#include <cstdlib>
#include <filesystem>

#include "MainEXE/autolayout/HanRept.h"
#include "MainEXE/autolayout/window/frmHanRept.h"
#include "MainEXE/terrain/HanKeep.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/vb/vb.h"

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace hanreptsampletest {
struct HanReptSample : Runner {};
}  // namespace hanreptsampletest

using hanreptsampletest::HanReptSample;

TEST_F(HanReptSample, RangesOfASampleCase) {
  const std::string savedPath = clsFrmOut::MainEXEPath(), savedDb = clsFrmOut::AncDBDataPath();
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
  clsFrmOut::SetAncDBDataPath("KorvelData/AncDB00/");
  projectfile::Records().CondChoice.IsetuEntyou = 50;  // the relocation length the anchor price needs
  bool seen = false;
  RunFlowStep2([&](frmKekka* k) {
    // The first case whose anchors and reaction bodies are priced.
    const auto& cases = autolayout::Results().run.cases;
    int row = 0;
    for (int r = 1; r <= k->SpreadBaseList->MaxRows() && row == 0; ++r) {
      const auto& c = cases[static_cast<size_t>(k->CaseOfRow(r))];
      if (c.kekka.ErrNo == 0 && c.hani && c.len.AncKingaku > 0 && c.len.HanKingaku > 0) row = r;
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
      // So do the reaction bodies of the ranges, priced as the list priced them.
      EXPECT_EQ(f->SprdList->DisplayText(15, 11), vb::Format(c.len.HanKingaku, "#,##0"));
      EXPECT_TRUE(testsupport::RenderPicture(f, "hanrept_sample.png"));
      ft::Click(f, "CmdClose");
    });
    ft::Click(k, "CmdHanryokutai");
  });
  EXPECT_TRUE(seen);
  clsFrmOut::SetMainEXEPath(savedPath);
  clsFrmOut::SetAncDBDataPath(savedDb);
  autolayout::ResultsInit();
}

namespace {

// The first sample case with a reaction body chosen for its ranges, ticked
// in the results; then its range window, on which act runs.
void OpenRangesOfAFrameCase(frmKekka* k, std::function<void(frmHanRept*, int caseNo)> act) {
  const auto& cases = autolayout::Results().run.cases;
  int row = 0;
  for (int r = 1; r <= k->SpreadBaseList->MaxRows() && row == 0; ++r) {
    const auto& c = cases[static_cast<size_t>(k->CaseOfRow(r))];
    if (c.kekka.ErrNo == 0 && c.hani) row = r;
  }
  ASSERT_GT(row, 0);
  for (int r = 1; r <= k->SpreadBaseList->MaxRows(); ++r) k->SpreadBaseList->SetText(1, r, r == row ? "1" : "0");
  const int caseNo = k->CaseOfRow(row);
  ft::OnNextModal([act, caseNo](QWidget* hw) {
    auto* f = qobject_cast<frmHanRept*>(hw);
    ASSERT_NE(f, nullptr);
    act(f, caseNo);
    if (f->isVisible()) ft::Click(f, "CmdClose");
  });
  ft::Click(k, "CmdHanryokutai");
}

}  // namespace

// From the range window of a sample case on to the reaction-body settings:
// the range's body becomes the project's record, the results and the
// automatic-calculation window close, the main window's settings button 1
// runs, and the record stays on closing.
TEST_F(HanReptSample, DetailedDesignGoesOnToTheSettingsWithTheRangeKept) {
  int opened = -1;
  typHanInf atSettings{};
  w->hooks.OpenSettings = [&](int i) {
    opened = i;
    atSettings = projectfile::Records().HanInf;
  };
  autolayout::typHanHaniKekka range{};
  bool asked = false;
  RunFlowStep2([&](frmKekka* k) {
    OpenRangesOfAFrameCase(k, [&](frmHanRept* f, int caseNo) {
      EXPECT_TRUE(f->Command4->isEnabled());
      const int r = f->ChosenRange();
      ASSERT_GE(r, 0);
      range = autolayout::CurrentHanRept().hani[static_cast<size_t>(r)];
      (void)caseNo;
      ft::ScriptMsgBox({forms::vbYes});
      ft::Click(f, "Command4");
      asked = !ft::ShownMsgBoxes().empty();
      EXPECT_FALSE(f->isVisible());
    });
    EXPECT_FALSE(k->isVisible());
  });
  EXPECT_TRUE(asked);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(w->isVisible());
  const typHanInf& h = projectfile::Records().HanInf;
  EXPECT_FLOAT_EQ(h.WakuKeijou[1][1], range.RowSpanCount);
  EXPECT_FLOAT_EQ(h.DanmenKeijou[1][1], range.BodyWidth);
  EXPECT_FLOAT_EQ(h.DanmenKeijou[2][1], range.BodyHeight);
  EXPECT_TRUE(atSettings == h);
  // Kept on closing: the flag is spent and the kept copy is this record.
  EXPECT_EQ(autocalckeep::State().KeepHan_flag, 0);
  EXPECT_TRUE(autocalckeep::State().kept == h);
}

// Without the detailed design, closing the window after a run puts back
// the record it was opened with, whatever the range window's report
// output wrote into it.
TEST_F(HanReptSample, ClosingAfterARunRestoresTheRecordOfTheOpening) {
  const typHanInf opening = projectfile::Records().HanInf;
  bool handed = false;
  frmHanRept::HanReportStep = [&](int, const typHanInf&, const typHan2Inf&, const std::string&) { handed = true; };
  RunFlowStep2([&](frmKekka* k) {
    OpenRangesOfAFrameCase(k, [&](frmHanRept* f, int) { ft::Click(f, "CmdHanReportOut"); });
  });
  frmHanRept::HanReportStep = nullptr;
  ASSERT_TRUE(handed);
  // The report output wrote the range's design force over the record.
  EXPECT_FALSE(projectfile::Records().HanInf == opening);
  ft::Click(w.get(), "CmdClose");
  EXPECT_TRUE(projectfile::Records().HanInf == opening);
  EXPECT_TRUE(autocalckeep::State().kept == opening);
}
