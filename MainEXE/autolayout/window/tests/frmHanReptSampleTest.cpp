// 反力体範囲別計算 on a case of the sample project's automatic run: the case
// recalculated on the cross-section, costed by the cost component, and its
// ranges shown with the reaction bodies the run chose.
#include "MainEXE/autolayout/window/tests/RunnerFixture.h"

#include <cstdlib>
#include <filesystem>

#include "MainEXE/autolayout/HanRept.h"
#include "MainEXE/autolayout/window/frmHanRept.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/forms/Render.h"
#include "platform/vb/vb.h"

namespace {
struct HanReptSample : Runner {};
}  // namespace

TEST_F(HanReptSample, RangesOfASampleCase) {
  const std::string savedPath = clsFrmOut::MainEXEPath(), savedDb = clsFrmOut::AncDBDataPath();
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
  clsFrmOut::SetAncDBDataPath("KorvelData/AncDB00/");
  projectfile::Records().CondChoice.IsetuEntyou = 50;  // the relocation length the anchor price needs
  const char* env = std::getenv("KORVEL_RENDER_DIR");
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
      if (env) {
        std::filesystem::create_directories(env);
        forms::InstallJapaneseFonts();
        forms::RenderToPng(f, QString::fromUtf8(env) + "/hanrept_sample.png");
      }
      ft::Click(f, "CmdClose");
    });
    ft::Click(k, "CmdHanryokutai");
  });
  EXPECT_TRUE(seen);
  clsFrmOut::SetMainEXEPath(savedPath);
  clsFrmOut::SetAncDBDataPath(savedDb);
  autolayout::ResultsInit();
}
