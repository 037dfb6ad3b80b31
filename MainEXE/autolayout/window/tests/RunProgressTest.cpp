// What the windows show while long work goes: the cross-section window's
// length tables follow the automatic run combination by combination while
// its progress bar and "中断" show in place of the pointer's coordinates,
// and the results window's cost pass runs behind the wait window with
// cancel.
#include "MainEXE/autolayout/window/tests/RunnerFixture.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

#include "MainEXE/autolayout/AncLenTable.h"
#include "MainEXE/autolayout/window/AutoLayoutRunner.h"
#include "platform/forms/InputBoxes.h"
#include "platform/testsupport/RenderCheck.h"

namespace {

// The texts of the two length tables as the user reads them.
struct Tables {
  std::vector<std::array<std::string, 4>> list;  // No., free, anchor, slip angle
  std::vector<int32_t> freeColour;
  std::array<std::array<std::string, 3>, 2> totals{};
  bool operator==(const Tables&) const = default;
};

Tables Read(const coordinate_INPUT& w) {
  Tables t;
  for (int r = 1; r <= w.SpdKekkaList->MaxRows(); ++r) {
    t.list.push_back({w.SpdKekkaList->GetText(0, r), w.SpdKekkaList->GetText(1, r), w.SpdKekkaList->GetText(2, r),
                      w.SpdKekkaList->GetText(3, r)});
    const sheet::Cell* c = w.SpdKekkaList->CellAt(1, r);
    t.freeColour.push_back(c ? c->style.foreColor : -1);
  }
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c)
      t.totals[static_cast<size_t>(r)][static_cast<size_t>(c)] = w.vaSpread2->GetText(c + 1, r + 1);
  return t;
}

// One progress call of the run: the tables right after the window filled
// them, and the case it was handed.
struct Seen {
  autolayout::Progress p;
  bool shown = false;
  autolayout::LayoutCase c;
  Tables tables;
};

struct Watch {
  std::vector<Seen> seen;
  std::function<void(const autolayout::Progress&)> also;
  explicit Watch(coordinate_INPUT& w) {
    autolayoutwin::RunProgressHook = [this, &w](const autolayout::Progress& p) {
      Seen s;
      s.p = p;
      s.shown = p.shown != nullptr;
      if (p.shown) s.c = *p.shown;
      s.tables = Read(w);
      seen.push_back(std::move(s));
      if (also) also(p);
    };
  }
  ~Watch() { autolayoutwin::RunProgressHook = nullptr; }
};

}  // namespace

TEST_F(Runner, LengthTablesFollowTheRunCombinationByCombination) {
  Watch watch(*w);
  // The result panel with the tables is up while the run goes.
  watch.also = [&](const autolayout::Progress&) { EXPECT_TRUE(w->SpdKekkaList->isVisible()); };
  RunFlowStep2(Close);
  // a 2.0..3.0 by 0.5, m 2..4, alpha 20..40 by 5: 45 combinations of two
  // tendons each, every one designed.
  ASSERT_EQ(watch.seen.size(), 45u);
  for (size_t i = 0; i < watch.seen.size(); ++i) {
    const Seen& s = watch.seen[i];
    SCOPED_TRACE(testing::Message() << "combination " << i);
    ASSERT_TRUE(s.shown);
    // The last case of the combination: its second tendon.
    EXPECT_EQ(s.p.done, 2 * static_cast<int64_t>(i + 1));
    EXPECT_EQ(s.c.resultIndex, 1);
    EXPECT_EQ(s.c.m, s.p.m);
    EXPECT_DOUBLE_EQ(s.c.a, s.p.a);
    EXPECT_DOUBLE_EQ(s.c.alpha, s.p.alpha);
    // Its rows from the top down, numbered as on the drawing.
    ASSERT_EQ(s.tables.list.size(), s.c.rows.size());
    for (size_t r = 0; r < s.c.rows.size(); ++r) {
      EXPECT_EQ(s.tables.list[r][0], std::to_string(r + 1));
      EXPECT_EQ(s.tables.list[r][1], vb::CStr(s.c.rows[r].freeLen));
      if (r > 0) {
        EXPECT_GT(s.c.rows[r - 1].head.Y, s.c.rows[r].head.Y);
      }
    }
    EXPECT_EQ(s.tables.totals[1][2], s.c.thetaName);
  }

  // The 13th combination, a = 2.0 m, m = 4, alpha = 30°, worked from the
  // free lengths of its second tendon's case (E6-2, La 5.5 m), top down:
  //   free 24.5, 22.5, 21.0, 19.0; anchor 24.5 + 5.5 = 30.0, 28.0, 26.5, 24.5;
  //   sums 24.5 + 22.5 + 21 + 19 = 87.0 and 30 + 28 + 26.5 + 24.5 = 109.0;
  //   10 / 2.0 = 5 anchors a row per 10 m: 5 x 87 = 435.00, 109 x 5 = 545.00;
  //   theta 60.26 by the drawing average.
  const Seen& hand = watch.seen[12];
  EXPECT_DOUBLE_EQ(hand.p.a, 2.0);
  EXPECT_EQ(hand.p.m, 4);
  EXPECT_DOUBLE_EQ(hand.p.alpha, 30);
  EXPECT_EQ(hand.c.kekka.Tendon, "E6-2");
  const std::vector<std::array<std::string, 4>> rows = {
      {"1", "24.5", "30", "60.26"}, {"2", "22.5", "28", "60.26"}, {"3", "21", "26.5", "60.26"}, {"4", "19", "24.5", "60.26"}};
  EXPECT_EQ(hand.tables.list, rows);
  EXPECT_EQ(hand.tables.freeColour, std::vector<int32_t>(4, autolayout::kLenBlack));
  const std::array<std::array<std::string, 3>, 2> totals = {{{"87", "109", "60.26"}, {"435.00", "545.00", "作図平均"}}};
  EXPECT_EQ(hand.tables.totals, totals);
  // A combination whose rows do not all fit lists the rows it placed:
  // a = 2.0 m, m = 2, alpha = 25° placed one.
  EXPECT_EQ(watch.seen[1].tables.list.size(), 1u);
  EXPECT_EQ(watch.seen[1].tables.totals[0][0], "24.5");

  // After the run the results window showed its designated case; closing it
  // showed that case again: the tables list the case the window shows.
  const auto& cases = autolayout::Results().run.cases;
  ASSERT_GE(w->CaseIndex, 0);
  const autolayout::ShownCase& shown = autolayout::Results().shown;
  ASSERT_EQ(shown.k, w->CaseIndex);
  const Tables after = Read(*w);
  ASSERT_EQ(after.list.size(), shown.rows.size());
  for (size_t r = 0; r < shown.rows.size(); ++r) EXPECT_EQ(after.list[r][1], vb::CStr(shown.rows[r].freeLen)) << r;
  EXPECT_EQ(after.totals[1][2], cases[static_cast<size_t>(w->CaseIndex)].thetaName);
}

TEST_F(Runner, CancelMidRunLeavesTheLastCombinationInTheTables) {
  ft::ScriptMsgBox({forms::vbYes});
  Watch watch(*w);
  bool rendered = false;
  watch.also = [&](const autolayout::Progress& p) {
    // After the fifth combination (a = 2.0 m, m = 2, alpha = 40°): look at
    // the window, then press 中断 and answer Yes.
    if (p.done != 10) return;
    rendered = testsupport::RenderPicture(w.get(), "autolayout_run_tables.png");
    // The progress in the window itself, the pointer's coordinates away.
    EXPECT_TRUE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->ProgressBar1->maximum(), 90);
    EXPECT_EQ(w->ProgressBar1->value(), 10);
    EXPECT_EQ(w->imNCounter[1]->ValueOr(0), 10);
    EXPECT_EQ(w->imNCounter[0]->ValueOr(0), 90);
    EXPECT_FALSE(w->Label_ShowXY->isVisible());
    EXPECT_TRUE(w->Busy());
    // No flow step can start another run meanwhile.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w->PmFBFlow[static_cast<size_t>(i)]->isEnabled()) << i;
    if (QPushButton* b = QuitCalc()) b->click();
  };
  RunFlowStep2();
  EXPECT_TRUE(rendered);
  const auto& r = autolayout::Results();
  EXPECT_EQ(r.AutoCalcCancel, -1);
  ASSERT_EQ(watch.seen.size(), 5u);
  EXPECT_EQ(r.AutoKekkaDispCount, 10);
  // The window stays, showing what the run showed last: the second tendon
  // of a = 2.0 m, m = 2, alpha = 40°.
  const Seen& last = watch.seen.back();
  EXPECT_EQ(last.p.m, 2);
  EXPECT_DOUBLE_EQ(last.p.alpha, 40);
  EXPECT_EQ(Read(*w), last.tables);
  EXPECT_EQ(last.tables.list.size(), 2u);
  // ... and draws that case: per row its free length, the four sides of the
  // anchorage body and its number over the cross-section.
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "autolayout_run_cancelled.png"));
  const size_t withCase = w->vsDraw1->Surface().Items().size();
  w->ALL_Redraw();
  EXPECT_EQ(withCase - w->vsDraw1->Surface().Items().size(), 6 * last.c.rows.size());
  // Nothing is left disabled.
  for (QWidget* c : std::initializer_list<QWidget*>{w->PmFBFlow[0], w->PmFBFlow[1], w->PmFBFlow[2], w->CmdClose,
                                                    w->CmdReplace[0], w->CmdReplace[1], w->Frame3, w->Frame9})
    EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(Runner, DecliningToStopLeavesTheCancelButtonUsable) {
  // No to the first question, Yes to the second: the run stops after the
  // combination in which the button was pressed again.
  ft::ScriptMsgBox({forms::vbNo, forms::vbYes});
  Watch watch(*w);
  bool enabledAfterNo = false;
  watch.also = [&](const autolayout::Progress& p) {
    QPushButton* b = QuitCalc();
    ASSERT_NE(b, nullptr);
    if (p.done == 2) b->click();
    if (p.done == 4) {
      enabledAfterNo = b->isEnabled();
      b->click();
    }
  };
  RunFlowStep2();
  EXPECT_TRUE(enabledAfterNo);
  EXPECT_EQ(autolayout::Results().AutoCalcCancel, -1);
  EXPECT_EQ(autolayout::Results().AutoKekkaDispCount, 4);
  EXPECT_EQ(script.Unused(), "");
}

// The first opening of the results window costs every case behind the wait
// window. A cancel after the 7th case keeps the seven costed; the others are
// pending, shown without amounts (never 0), and costed at the next opening.
TEST_F(Runner, CostPassRunsBehindTheWaitWindowAndCancelKeepsTheCasesDone) {
  std::vector<int> asked;
  bool waitShown = false;
  bool cancelAt7 = true;
  frmKekka::CaseCost = [&](int k) -> std::optional<autolayout::CaseCost> {
    asked.push_back(k);
    QPushButton* b = WaitCancel();
    waitShown = waitShown || b != nullptr;
    if (k == 3 && b && cancelAt7) {
      EXPECT_TRUE(testsupport::RenderPicture(b->window(), "results_cost_wait.png"));
    }
    if (k == 6 && b && cancelAt7) b->click();
    autolayout::CaseCost g;
    g.lngSumAnc = 1000 * (k + 1) + 999;  // k + 1 thousand yen, cut down
    g.sglSumAncDay = 1.5f;
    g.lngSumFrame = 0;
    g.sglSuryoFrame = 0;
    g.sglSumFrameDay = 0;
    return g;
  };
  struct Reset {
    ~Reset() { frmKekka::CaseCost = nullptr; }
  } reset;
  bool seen = false;
  RunFlowStep2([&](frmKekka* k) {
    seen = true;
    const auto& res = autolayout::Results();
    EXPECT_TRUE(waitShown);
    EXPECT_FALSE(WaitCancel());  // closed again
    EXPECT_EQ(asked.size(), 7u);
    EXPECT_EQ(res.AutoCostPending, 1);
    int priced = 0, blank = 0;
    for (int r = 1; r <= static_cast<int>(k->Rows().size()); ++r) {
      const int c = k->CaseOfRow(r);
      const auto& cs = res.run.cases[static_cast<size_t>(c)];
      const std::string amount = k->SpreadBaseList->GetText(15, r);
      // Only designed cases with an anchor length carry an anchor amount.
      if (cs.len.AncLen10m <= 0) continue;
      if (c < 7) {
        EXPECT_EQ(cs.len.AncKingaku, 1000 * (c + 1) + 999) << c;
        EXPECT_EQ(amount, std::to_string(c + 1)) << c;  // thousands of yen
        ++priced;
      } else {
        EXPECT_EQ(cs.len.AncKingaku, -1) << c;
        EXPECT_EQ(amount, "") << c;
        ++blank;
      }
    }
    EXPECT_GT(priced, 0);
    EXPECT_GT(blank, 0);
    // No control of the window is left disabled.
    for (QWidget* c : k->findChildren<QWidget*>())
      if (qobject_cast<QAbstractButton*>(c) || qobject_cast<forms::Grid*>(c)) {
        EXPECT_TRUE(c->isEnabled() || !c->toolTip().isEmpty()) << c->objectName().toStdString();
      }
    EXPECT_TRUE(k->CmdClose->isEnabled());
    EXPECT_TRUE(k->SpreadBaseList->isEnabled());
    EXPECT_TRUE(testsupport::RenderPicture(k, "results_after_cost_cancel.png"));
  });
  EXPECT_TRUE(seen);

  // The next opening costs the whole run and clears the flag.
  asked.clear();
  cancelAt7 = false;
  ft::OnNextModal([&](QWidget* d) {
    auto* k = qobject_cast<frmKekka*>(d);
    ASSERT_NE(k, nullptr);
    for (int r = 1; r <= static_cast<int>(k->Rows().size()); ++r) {
      const auto& cs = autolayout::Results().run.cases[static_cast<size_t>(k->CaseOfRow(r))];
      if (cs.len.AncLen10m > 0) {
        EXPECT_EQ(k->SpreadBaseList->GetText(15, r), std::to_string(k->CaseOfRow(r) + 1));
      }
    }
    ft::Click(k, "CmdClose");
  });
  w->PmFBFlow_Click(3);
  EXPECT_EQ(asked.size(), 90u);
  EXPECT_EQ(autolayout::Results().AutoCostPending, 0);
  EXPECT_TRUE(w->PmFBFlow[3]->isEnabled());
  EXPECT_EQ(script.Unused(), "");
}
