// The automatic layout of the delivered sample project through the anchor
// component and the slope-stability reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "MainEXE/autolayout/tests/SampleAnchor.h"
#include "MainEXE/autolayout/AnchorDesigner.h"
#include "MainEXE/autolayout/CaseCost.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "cost/facade/clsFrmOut.h"
#include "MainEXE/autolayout/HanSelection.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "reaction/facade/clsHanryoku.h"
#include "MainEXE/autolayout/RunInputs.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/terrain/TerrainData.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "data/samples/SampleProject.h"
#include "platform/testsupport/TestProgramFolder.h"

using namespace autolayout;

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace samplerun {

struct SampleRun : ::testing::Test {
  testsupport::TestProgramFolder folder;
  void SetUp() override {
    ASSERT_TRUE(autolayouttest::LoadSample(folder, KORVEL_TEST_BIN_DIR));
  }
};

}  // namespace samplerun

using samplerun::SampleRun;

TEST_F(SampleRun, RunsEveryPatternAndPlacesTheRowsOnTheFace) {
  PreparedRun p;
  const std::string why = Prepare(p, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10);
  ASSERT_EQ(why, "");
  ClsAnchorDesigner designer;
  int calls = 0;
  const RunResult r = ExecAutoCalc(p.in, designer, nullptr, [&](const Progress&) {
    ++calls;
    return true;
  });
  ASSERT_EQ(r.error, "");
  // a 2.0, 2.5, 3.0; m 2, 3, 4; alpha 20 .. 40 by 5; two tendons.
  EXPECT_EQ(r.patterns, 90);
  EXPECT_EQ(calls, 45);
  ASSERT_EQ(r.cases.size(), 90u);
  EXPECT_FALSE(r.cancelled);
  int valid = 0;
  for (const LayoutCase& c : r.cases) {
    if (c.kekka.ErrNo == 0) ++valid;
    // Every anchored row's soil lengths add up to its anchor (within the
    // millimetre each piece is rounded to).
    for (const CaseRow& row : c.rows) {
      double sum = 0;
      for (int s = 0; s <= 10; ++s) sum += row.soil[static_cast<size_t>(s)];
      EXPECT_NEAR(sum, row.totalLen, 0.01);
    }
  }
  EXPECT_GT(valid, 0);

  // Case 14: a = 2.0, m = 3, alpha = 30, first tendon. The upper range runs
  // along the ground points 4..7, (22, 10) (30, 20) (32, 20) (40, 30):
  // 12.806 + 2 + 12.806 = 27.612 m. b = 1 x a = 2; start 1.5 m from the
  // top; end 0.5 x b = 1: (27.612 - 2.5) / 2 = 12.56 -> 13 rows fit.
  // rest = 27.612 - 2 x 2 = 23.612, bottom margin 23.612 - 1.5 = 22.112;
  // rows at 22.112, 24.112, 26.112 m from (22, 10), i.e. 7.306, 9.306,
  // 11.306 m up the last segment from (32, 20) along (0.6247, 0.7809).
  const LayoutCase& c = r.cases[14];
  EXPECT_DOUBLE_EQ(c.a, 2.0);
  EXPECT_EQ(c.m, 3);
  EXPECT_DOUBLE_EQ(c.alpha, 30);
  EXPECT_EQ(c.resultIndex, 0);
  EXPECT_EQ(c.kekka.ErrNo, 0);
  ASSERT_EQ(c.rows.size(), 3u);
  const typZahyou heads[] = {{39.0628, 28.8285}, {37.8134, 27.2668}, {36.5640, 25.7050}};
  // Anchorage ground (40, 13)-(60, 18) offset 0.5 m below itself:
  // y = 12.4846 + 0.25 (x - 40); the anchor y = Yh - tan 30 (x - Xh) meets
  // it 23.138, 21.394, 19.650 m from the head; rounded up to 0.5 m.
  const double free[] = {23.5, 21.5, 20.0};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(c.rows[k].head.X, heads[k].X, 1e-4);
    EXPECT_NEAR(c.rows[k].head.Y, heads[k].Y, 1e-4);
    EXPECT_DOUBLE_EQ(c.rows[k].freeLen, free[k]);
    // The slip segment (37, 23)-(41, 30): atan(7 / 4) = 60.255 deg.
    EXPECT_NEAR(c.rows[k].slipAngle, 60.255, 1e-3);
    EXPECT_DOUBLE_EQ(c.rows[k].totalLen, free[k] + c.kekka.Kettei_La);
  }
  EXPECT_EQ(c.rangeRowCount[0], 3);
  EXPECT_EQ(c.rangeRowCount[1], -1);
  // All crossings on that segment: theta 60.26. Resistance-adding design:
  // Td = Pr a / m / (cos(alpha + theta) + sin(alpha + theta) tan phi)
  //    = 300 x 2 / 3 / (cos 90.26 + 0.5 sin 90.26) = 403.67, shown 403.7.
  EXPECT_NEAR(c.kekka.theta, 60.26, 1e-4);
  EXPECT_NEAR(c.kekka.AncRyoku, 403.67, 0.1);
  EXPECT_DOUBLE_EQ(c.len.TaityouLen, 3 * c.kekka.Kettei_La);
  EXPECT_DOUBLE_EQ(c.len.JiyuutyouLen, 65);
  EXPECT_NEAR(c.len.AncLen10m, 10 / 2.0 * (65 + 3 * c.kekka.Kettei_La), 1e-9);

  // Case 84: a = 3.0, m = 4, alpha = 30. b = 3, end 1.5: 9 rows fit; rest
  // 27.612 - 9 = 18.612, bottom 17.112: rows 2.306, 5.306, 8.306, 11.306 m
  // up the last segment. The lowest crosses the slip segment (32, 16)-
  // (37, 23) at atan(7 / 5) = 54.462 deg; the drawing average of the
  // crossings gives 58.42, and Td = 300 x 3 / 4 / (cos 88.42 + 0.5 sin 88.42)
  // = 426.64 (shown 426.7).
  const LayoutCase& e = r.cases[84];
  EXPECT_DOUBLE_EQ(e.a, 3.0);
  EXPECT_EQ(e.m, 4);
  EXPECT_DOUBLE_EQ(e.alpha, 30);
  ASSERT_EQ(e.rows.size(), 4u);
  EXPECT_NEAR(e.rows[3].head.X, 32 + 2.306 * 8 / std::sqrt(164.0), 1e-4);
  EXPECT_NEAR(e.rows[3].head.Y, 20 + 2.306 * 10 / std::sqrt(164.0), 1e-4);
  EXPECT_NEAR(e.rows[3].slipAngle, 54.462, 1e-3);
  EXPECT_NEAR(e.kekka.theta, 58.42, 1e-4);
  EXPECT_NEAR(e.kekka.AncRyoku, 426.64, 0.1);
}

namespace {

// The layout of the sample with its own reaction-body records (sprayed
// frames, Type_Han 1) and the component's delivered tables.
struct BodyRun {
  clsHanryoku han;
  ProjectState st = ProjectState::Current();
  RunResult r;
};

void RunWithBodies(const testsupport::TestProgramFolder& folder, BodyRun& b) {
  b.han.DataPath(folder.Path().string() + "/HanData\\");
  typHanInf tmp{};
  typHan2Inf tmp2{};
  b.han.DataInit(tmp, tmp2);
  b.han.SIunit(mdlMain::Project().SIUnitFlag == 1);
  ASSERT_EQ(b.st.r.HanInf.Type_Han, 1);
  b.han.HanData(b.st.r.HanInf);
  ClsHanryokuComponent comp(b.han);
  HanSelection sel({&b.st.lc, &b.st.r.HanInf, &b.st.r.Han2Inf, b.st.p.SeinouKeisuu, b.st.p.GenbaFrameList, &comp});
  PreparedRun p;
  ASSERT_EQ(Prepare(p, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10), "");
  ClsAnchorDesigner designer;
  b.r = ExecAutoCalc(p.in, designer, &sel, nullptr);
  ASSERT_EQ(b.r.cases.size(), 90u);
}

}  // namespace

TEST_F(SampleRun, ReactionBodiesAreChosenPerCase) {
  BodyRun b;
  RunWithBodies(folder, b);
  ASSERT_FALSE(HasFatalFailure());
  const RunResult& r = b.r;
  ProjectState& st = b.st;
  EXPECT_FLOAT_EQ(st.lc.AutoCalcHanN.D1, 90);  // the box-out diameter under the plate

  // Case 14 (a = 2.0, m = 3, alpha = 30): three rows on the upper range,
  // b = 2. Overhangs linked to the spans at 0.5: above and below 0.5 x 2 =
  // 1.0 m, left and right 0.5 x 2 = 1.0 m; the top row sits 1.5 m below the
  // range's top, so 1.0 fits. The face is 12.806 + 2 + 12.806 = 27.612 m.
  const LayoutCase& c = r.cases[14];
  ASSERT_TRUE(c.hani);
  const typHanHaniKekka& k = (*c.hani)[0];
  EXPECT_NEAR(c.margins[0].TopMargin, 1.5, 1e-6);
  EXPECT_NEAR(c.margins[0].FaceLength, 27.612, 1e-3);
  EXPECT_EQ(k.RowSpanCount, 2);
  EXPECT_DOUBLE_EQ(k.Length1, 1.0);
  EXPECT_DOUBLE_EQ(k.Length2, 1.0);
  EXPECT_DOUBLE_EQ(k.LeftOverhang, 1.0);
  EXPECT_DOUBLE_EQ(k.RightOverhang, 1.0);
  EXPECT_EQ(k.RangeCount, 1);
  EXPECT_EQ(k.HanSpanCount, 4);
  EXPECT_FLOAT_EQ(k.PlateLeg, 250);  // the case's own quantity record
  EXPECT_DOUBLE_EQ(k.Spacing[0], 2.0);
  // The component decides: a section with its uncovered area
  // (27.612 - (1.0 + 1.0 + 2 x 2)) x 10 = 216.12 m², or "許容規格なし".
  for (const LayoutCase& e : r.cases) {
    if (e.kekka.ErrNo != 0 && e.kekka.ErrNo < 7) continue;
    EXPECT_TRUE((e.han.IsFit && e.kekka.ErrNo == 0) || (!e.han.IsFit && e.kekka.ErrNo == 9)) << e.kekka.ErrNo;
  }
  if (c.han.IsFit) {
    EXPECT_NEAR(k.UncoveredArea, 216.12, 0.01);
    EXPECT_FLOAT_EQ(c.han.Size3, k.BodyHeight);
    bool listed = false;
    const auto frame = st.p.GenbaFrameList->item(2);
    for (int16_t i = 1; i <= frame->DanmenList->Count(); ++i) {
      const auto sec = frame->DanmenList->item(i);
      if (sec->b == k.BodyWidth && sec->h == k.BodyHeight) listed = true;
    }
    EXPECT_TRUE(listed);
    for (const CaseRow& row : c.rows) EXPECT_DOUBLE_EQ(row.allowance, k.BodyHeight / 1000.0);
  } else {
    EXPECT_EQ(c.kekka.ErrNo, 9);
  }
  // Every case with a fit keeps records for each range it uses.
  for (const LayoutCase& e : r.cases) {
    if (!e.han.IsFit) continue;
    ASSERT_TRUE(e.hani);
    for (int g = 0; g < kRanges; ++g) {
      if (e.rangeRowCount[static_cast<size_t>(g)] > 0) {
        EXPECT_GT((*e.hani)[static_cast<size_t>(g)].BodyHeight, 0) << g;
      }
    }
  }
}

TEST_F(SampleRun, SprayedFrameCaseGetsItsSection) {
  // Case a = 2.0 m, m = 4, alpha = 30, first tendon: four rows on the upper
  // range, b = a = 2.0 m, Td = 300 x 2 / 4 / (cos(alpha + theta) + 0.5
  // sin(alpha + theta)) = 302.8 kN. Frame beams: vertical 3 spans of 2.0 m,
  // horizontal 4 spans of 2.0 m, overhangs 1.0 m each way.
  //   lh = (3 x 2 + 1 + 1) / 4 = 2.0, lw = (4 x 2 + 2) / 5 = 2.0;
  //   w = Td / (lh + lw - b) per section width b.
  //   M = max(0.1 w 2², 3/28 w 2², w 1² / 2) = w / 2; V = 17/28 w 2 (x = 0).
  // Limit state, sprayed mortar f'ck 18 (fcd 13.85), SD345 (fyd 345), the
  // guideline's factors (gamma_f 1.2, gamma_i 1.2, gamma_b 1.15 / 1.3 / 1.1
  // / 1.3 / 1.0), D1 = 90, cover 40, clear spacing 25, D10 stirrups x 2 at
  // 100..300 (rounded to 10):
  //   300 x 300 (d 240, L 200): w 81.84, M 40.92, Md 49.10. Two bars of
  //     D16 to D25 or four of D10, D13 fit the width; D22 and D25 not the
  //     height (11.1 + 240 + 9.53 + 40 > 300). The strongest, D13 x 4 and
  //     D19 x 2, give Mud 32.73 and 36.45: 1.2 x 49.10 / Mud = 1.81, 1.62.
  //   350 x 350 (d 290, L 250): w = 302.8 / 3.65 = 82.96, M 41.48, V 100.74,
  //     Md 49.78, Vd 120.89. D10 to D16 fail (D16 x 4: crack width 0.287 >
  //     wa = 0.005 x 52 = 0.26, ratio 1.11). D19 x 4, As 1146.0, p =
  //     1146 / (350 x 290) = 0.01129 <= 0.75 pb = 0.01372;
  //     Mu = 0.35 x 0.29² x 0.01129 x 345000 x (1 - 0.4 / (0.8 x 0.85) x
  //     0.01129 x 345 / 13.85) = 95.68, Mud 83.20, 1.2 x 49.78 / 83.20 = 0.72;
  //     crack width: n' = 200 / 22 = 9.09, k = 0.362, j = 0.879, sigma_se =
  //     49.78e6 / (1146 x 0.879 x 290) = 141.99, c = 350 - 9.55 - 290 = 50,
  //     cs = (250 - 19.1) / 3 = 77, w = (150e-6 + 141.99 / 200000) x 1.1 x
  //     0.9 x (4 x 50 + 0.7 x (77 - 19.1)) = 0.205 <= 0.25 (ratio 0.82);
  //     Vcd = 1.36 x 1.04 x 0.48 x 350 x 290 / 1.3 = 53.01 kN; stirrups
  //     2 D10 (142.7 mm²) at 120 carry Vsd = 142.7 x 345 / 120 x 252.2 / 1.1
  //     = 94.06, Vyd 147.07, 1.2 x
  //     120.89 / 147.07 = 0.99; diagonal compression 147.07 <= 363.06.
  //   So the body is the 350 x 350 section with D19 x 4, stirrups D10 at 120.
  BodyRun b;
  RunWithBodies(folder, b);
  ASSERT_FALSE(HasFatalFailure());
  const LayoutCase* c = nullptr;
  for (const LayoutCase& e : b.r.cases)
    if (e.a == 2.0 && e.m == 4 && e.alpha == 30 && e.resultIndex == 0) c = &e;
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->rows.size(), 4u);
  EXPECT_NEAR(c->kekka.AncRyoku, 302.8, 0.05);
  EXPECT_EQ(c->kekka.ErrNo, 0);
  EXPECT_TRUE(c->han.IsFit);
  ASSERT_TRUE(c->hani);
  const typHanHaniKekka& k = (*c->hani)[0];
  EXPECT_FLOAT_EQ(k.BodyWidth, 350);
  EXPECT_FLOAT_EQ(k.BodyHeight, 350);
  EXPECT_EQ(k.Bars, "D19");
  EXPECT_EQ(k.BarCnt, 4);
  EXPECT_EQ(k.Stirrup, "D10");
  EXPECT_EQ(k.StirrupSpc, 120);
  // The results window's section columns: height and width of every row.
  EXPECT_FLOAT_EQ(c->han.Size3, 350);
  EXPECT_FLOAT_EQ(c->han.Size4, 350);
  for (const CaseRow& row : c->rows) EXPECT_DOUBLE_EQ(row.allowance, 0.35);
}

// The cost pass over the sample's cases with the delivered cost files and
// a relocation length entered in the cost settings: an anchor amount for
// every case with anchors (the delivered unit prices hold every tendon of
// the catalogue), none for an anchor error, and each case costed from its
// own records whatever was costed before it.
TEST_F(SampleRun, CostPassPricesEachCaseFromItsOwnRecords) {
  const std::string savedPath = clsFrmOut::MainEXEPath(), savedDb = clsFrmOut::AncDBDataPath();
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
  clsFrmOut::SetAncDBDataPath("KorvelData/AncDB00/");
  BodyRun b;
  RunWithBodies(folder, b);
  ASSERT_FALSE(HasFatalFailure());
  // The sample's own cost settings carry the relocation length.
  EXPECT_EQ(b.st.r.CondChoice.IsetuEntyou, 50);
  const CaseCostSetup setup{&b.st.r.CondChoice, &b.st.lc, static_cast<int16_t>(b.st.r.HanInf.Type_Han + 1),
                            &b.st.r.HanInf,      &b.st.r.Han2Inf, nullptr};
  LayoutResults res;
  res.run = b.r;
  res.AutoCostPending = 1;
  CaseCostPass pass(setup);
  CostPass(res, false, [&](int, const LayoutCase& c) { return pass.Estimate(c); });
  EXPECT_EQ(res.AutoCostPending, 0);
  EXPECT_EQ(pass.LoadError(), "");
  const LayoutCase* priced = nullptr;
  int designed = 0, withAmount = 0, withTotal = 0;
  for (const LayoutCase& c : res.run.cases) {
    if (c.len.AncKingaku > 0) ++withAmount;
    if (c.len.AncKingaku > 0 && c.len.HanKingaku > 0) ++withTotal;
    EXPECT_EQ(c.len.CostIncomplete, 0);
    const bool ancErr = c.kekka.ErrNo != 0 && c.kekka.ErrNo < 7;
    SCOPED_TRACE(testing::Message() << c.a << "/" << c.m << "/" << c.alpha << " tendon " << c.resultIndex);
    if (ancErr || !c.hasQuantity) {
      EXPECT_EQ(c.len.AncKingaku, -1);
    } else {
      ++designed;
      EXPECT_GT(c.len.AncKingaku, 0);
      EXPECT_GT(c.len.AncNissuu, 0);
      if (!priced) priced = &c;
    }
    // Every case whose sprayed frames were chosen hands each range its
    // body and is priced from the delivered sprayed-frame rows; a case
    // without bodies stays not set.
    if (c.kekka.ErrNo == 0 && c.hani) {
      CaseConditions k;
      ASSERT_TRUE(SetCaseConditions(c, setup, 1, k));
      EXPECT_TRUE(k.framesComplete);
      EXPECT_EQ(k.frame[1].intNo, 2);
      EXPECT_GT(k.frame[1].usrMainSize.sglWidth, 0);
      EXPECT_GT(c.len.HanKingaku, 0);
      EXPECT_GT(c.len.HanSuuryou, 0);
    } else {
      EXPECT_EQ(c.len.HanKingaku, -1);
    }
  }
  ASSERT_NE(priced, nullptr);
  EXPECT_EQ(withAmount, designed);
  // The sample offers sprayed frames up to 600 x 600: every designed case
  // gets its body, so its total.
  EXPECT_EQ(withTotal, designed);
  std::cout << "sample: " << withAmount << " of " << res.run.cases.size() << " layout cases with an anchor amount, "
            << withTotal << " with a total (" << designed << " designed)\n";
  // Its neighbour in the combination (the other tendon) has its own amount;
  // a fresh estimate of the priced case right after it, and after the last
  // case of the run, still gives each case its own amount.
  const LayoutCase& other = res.run.cases[static_cast<size_t>(priced - res.run.cases.data()) + 1];
  ASSERT_EQ(other.combination, priced->combination);
  ASSERT_GT(other.len.AncKingaku, 0);
  ASSERT_NE(other.len.AncKingaku, priced->len.AncKingaku);
  CaseCostPass again(setup);
  EXPECT_EQ(again.Estimate(other).lngSumAnc, other.len.AncKingaku);
  EXPECT_EQ(again.Estimate(*priced).lngSumAnc, priced->len.AncKingaku);
  again.Estimate(res.run.cases.back());
  EXPECT_EQ(again.Estimate(*priced).lngSumAnc, priced->len.AncKingaku);
  EXPECT_EQ(again.Estimate(other).lngSumAnc, other.len.AncKingaku);
  clsFrmOut::SetMainEXEPath(savedPath);
  clsFrmOut::SetAncDBDataPath(savedDb);
}

namespace {

// The component's designer, each design's rows checked against the copy
// MVkekka makes of them.
class CheckedDesigner : public IAnchorDesigner {
 public:
  ClsAnchorDesigner inner;
  int designs = 0, rows = 0;
  AncLimit Limits() override { return inner.Limits(); }
  std::span<const TypKekka> Design(typANCINF& anc, int16_t numType, int16_t type, int16_t& err,
                                   CaseChange change) override {
    const std::span<const TypKekka> got = inner.Design(anc, numType, type, err, change);
    clsAnchor c;
    std::vector<TypKekka> copy(static_cast<size_t>(std::max<int16_t>(c.ResultCount(), 0)));
    if (!copy.empty()) { EXPECT_TRUE(c.MVkekka(copy)); }
    EXPECT_EQ(got.size(), copy.size());
    for (size_t i = 0; i < got.size() && i < copy.size(); ++i) EXPECT_TRUE(got[i] == copy[i]) << designs << " " << i;
    ++designs;
    rows += static_cast<int>(got.size());
    return got;
  }
  // The quantity rows against those Joy copies into a fresh array.
  std::span<const typ_Anc> QuantityRecords() override {
    const std::span<const typ_Anc> got = inner.QuantityRecords();
    clsAnchor c;
    const size_t n = static_cast<size_t>(std::max<int16_t>(c.ResultCount(), 0));
    std::vector<typ_Anc> fresh(n + 2);
    if (n > 0 && c.Joy(fresh)) {
      EXPECT_EQ(got.size(), n);
      for (size_t i = 0; i < got.size(); ++i) {
        bool same = true;
        VisitFields([&](const auto& a, const auto& b) { same = same && a == b; }, got[i], fresh[i + 1]);
        EXPECT_TRUE(same) << designs << " " << i;
      }
      quantities += static_cast<int>(got.size());
    }
    return got;
  }
  int quantities = 0;
  void End() override { inner.End(); }
};

}  // namespace

namespace {

// The component's designer keeping the component's case, the case handed
// back and the rows after each design; whole hands every case as changed
// in anything, so the component copies it whole.
class CaseKeepingDesigner : public IAnchorDesigner {
 public:
  explicit CaseKeepingDesigner(bool whole) : whole_(whole) {}
  std::vector<typANCINF> held, back;
  std::vector<std::vector<TypKekka>> rows;
  std::vector<CaseChange> told;
  AncLimit Limits() override { return inner_.Limits(); }
  std::span<const TypKekka> Design(typANCINF& anc, int16_t numType, int16_t type, int16_t& err,
                                   CaseChange change) override {
    told.push_back(change);
    const std::span<const TypKekka> got = inner_.Design(anc, numType, type, err, whole_ ? CaseChange::Any : change);
    held.push_back(morlak::g.usrAnc);
    back.push_back(anc);
    rows.emplace_back(got.begin(), got.end());
    return got;
  }
  std::span<const typ_Anc> QuantityRecords() override { return inner_.QuantityRecords(); }
  void End() override { inner_.End(); }

 private:
  bool whole_;
  ClsAnchorDesigner inner_;
};

}  // namespace

// The run tells its designer that only the layout fields changed after its
// first design, and the component copies only those: over the 500-case
// ranges, twice in a row (the second run starting over the first one's
// last case), the component's case, the case handed back and the rows after
// every design are those of the whole copy, field by field.
TEST_F(SampleRun, ACaseCopiedByItsLayoutFieldsIsTheWholeCopyAfterEveryDesign) {
  LayoutConditions& lc = layoutcond::State();
  lc.AutoCalcRangeA = {2.0, 3.0, 0.25};
  lc.AutoCalcRangeM = {2, 6, 1};
  lc.AutoCalcRangeAlpha = {15, 42, 3};
  PreparedRun p;
  ASSERT_EQ(Prepare(p, terrain::State(), lc, mdlMain::Project(), false, -10), "");
  CaseKeepingDesigner whole(true), partial(false);
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(ExecAutoCalc(p.in, whole, nullptr, nullptr).cases.size(), 500u);
    ASSERT_EQ(ExecAutoCalc(p.in, partial, nullptr, nullptr).cases.size(), 500u);
  }
  ASSERT_EQ(partial.held.size(), whole.held.size());
  ASSERT_EQ(partial.told.size(), 500u);
  for (size_t i = 0; i < partial.told.size(); ++i)
    EXPECT_EQ(partial.told[i], i % 250 == 0 ? CaseChange::Any : CaseChange::LayoutFields) << i;
  for (size_t i = 0; i < partial.held.size(); ++i) {
    EXPECT_TRUE(partial.held[i] == whole.held[i]) << i;
    EXPECT_TRUE(partial.back[i] == whole.back[i]) << i;
    EXPECT_TRUE(partial.held[i] == partial.back[i]) << i;
    ASSERT_EQ(partial.rows[i].size(), whole.rows[i].size()) << i;
    for (size_t q = 0; q < partial.rows[i].size(); ++q) EXPECT_TRUE(partial.rows[i][q] == whole.rows[i][q]) << i;
  }
}

TEST_F(SampleRun, EveryCaseHoldsTheRowsTheComponentCopiesOut) {
  PreparedRun p;
  ASSERT_EQ(Prepare(p, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10), "");
  CheckedDesigner designer;
  const RunResult r = ExecAutoCalc(p.in, designer, nullptr, nullptr);
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(designer.designs, 45);
  EXPECT_EQ(designer.rows, 90);
  EXPECT_EQ(designer.quantities, 90);
  EXPECT_EQ(r.cases.size(), 90u);
}

// A case whose anchor body lengths overflow the component's Long (the
// layout's drilling diameter fixed at 1 mm, tau 0.01 N/mm2, Fs 9.9, Pr
// 9999.9 kN/m, one tendon of method (1, 6), whose routine works out the
// lengths before the tensile check): the run goes on, every pattern is a
// case without result marked "計算不能" (code 2), none a case without fault.
TEST_F(SampleRun, ACaseTheComponentCannotDesignIsMarkedNotCalculable) {
  PreparedRun p;
  ASSERT_EQ(Prepare(p, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10), "");
  typANCINF& a = p.in.anc;
  a.intASakukouType = 1;
  a.intASakukou = 1;
  a.usrCond[1].sngResFri = 0.01f;
  a.usrCond[0].sngDSafetyFac = 9.9f;
  a.sngGRest[1] = 9999.9f;
  a.intTendonNum = 1;
  a.usrTENDON[0].intCode = 1;
  a.usrTENDON[0].intMeCode = 6;
  a.usrTENDON[0].intStaNo = 0;
  ClsAnchorDesigner designer;
  const RunResult r = ExecAutoCalc(p.in, designer, nullptr, nullptr);
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.cases.size(), 45u);
  for (const LayoutCase& c : r.cases) {
    EXPECT_EQ(c.kekka.ErrNo, 2);
    EXPECT_EQ(c.kekka.Tendon, "計算不能");
  }
  EXPECT_EQ(clsAnchor().ResErrorNumber(), 2);
}

namespace {

// Anchors cast from every point of the sample's ground at many inclinations
// and lengths, to either side.
template <class F>
void ForSampleAnchors(const PreparedRun& p, F&& f) {
  for (const typZahyou& head : p.ground)
    for (double alpha = 5; alpha <= 60; alpha += 5.5)
      for (double len = 0.5; len <= 40; len *= 1.7)
        for (double side : {-1.0, 1.0}) {
          const double a = alpha * 3.141592653589793 / 180;
          f(head, typZahyou{head.X + side * len * std::cos(a), head.Y - len * std::sin(a)});
        }
}

}  // namespace

// The run takes the crossings from the reader's own storage: for anchors
// cast from the sample's ground at many inclinations and lengths they are
// the points the reader's array query gives, to the bit.
TEST_F(SampleRun, CrossingsReachTheRunAsTheReadersPoints) {
  PreparedRun p;
  ASSERT_EQ(Prepare(p, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10), "");
  ASSERT_TRUE(p.soilLengths);
  const tvekin::BrenikApi* api = tvekin::Brenik();
  ASSERT_NE(api, nullptr);
  int pieces = 0;
  ForSampleAnchors(p, [&](const typZahyou& head, const typZahyou& tip) {
    const std::span<const double> got = p.in.soilCrossings(head, tip);
    double xs[256], ys[256];
    const BrenikLong n = api->GetCrossPointsByPolygon(head.X, head.Y, tip.X, tip.Y, xs, ys, 256);
    ASSERT_GE(n, 2);
    ASSERT_EQ(got.size(), 2 * static_cast<size_t>(n)) << head.X << " " << head.Y << " " << tip.X << " " << tip.Y;
    for (BrenikLong i = 0; i < n; ++i) {
      ASSERT_EQ(std::bit_cast<uint64_t>(got[2 * static_cast<size_t>(i)]), std::bit_cast<uint64_t>(xs[i]));
      ASSERT_EQ(std::bit_cast<uint64_t>(got[2 * static_cast<size_t>(i) + 1]), std::bit_cast<uint64_t>(ys[i]));
    }
    pieces += static_cast<int>(n) - 1;
  });
  // Most anchors cross a stratum line.
  EXPECT_GT(pieces, 2 * static_cast<int>(p.ground.size()) * 11 * 7);
}

namespace {

// Points over the sample's strata and around them, off the lattice of the
// reader's cells.
std::vector<typZahyou> StrataPoints(const PreparedRun& p) {
  double x0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const typZahyou& g : p.ground) {
    x0 = std::min(x0, g.X);
    x1 = std::max(x1, g.X);
    y1 = std::max(y1, g.Y);
  }
  std::vector<typZahyou> pts;
  for (int i = 0; i <= 240; ++i)
    for (int j = 0; j <= 160; ++j)
      pts.push_back({x0 - 5 + (x1 - x0 + 10) * (i + 0.37 * (j % 3)) / 240, -45 + (y1 + 50) * (j + 0.29 * (i % 5)) / 160});
  return pts;
}

}  // namespace

// The run answers a point of a cell that kept its answer from the reader's
// cells itself: the class the reader's look-up gives, for every point it
// answers (and the look-up fills the cells the first pass meets unknown).
TEST_F(SampleRun, TheCellsAnswerAsTheReadersLookUp) {
  PreparedRun p;
  ASSERT_EQ(Prepare(p, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10), "");
  ASSERT_TRUE(p.soilLengths);
  const SoilCells& cells = p.in.soilCells;
  ASSERT_NE(cells.cells, nullptr);
  const tvekin::BrenikApi* api = tvekin::Brenik();
  ASSERT_NE(api, nullptr);
  const std::vector<typZahyou> pts = StrataPoints(p);
  size_t answered = 0, notIndex = 0;
  for (int pass = 0; pass < 2; ++pass) {
    answered = 0;
    for (const typZahyou& q : pts) {
      int via = -7;
      const bool took = cells.Answer(q.X, q.Y, via);
      const int direct = p.in.soilAt(q.X, q.Y);
      if (!took) continue;
      ++answered;
      ASSERT_EQ(via, direct) << q.X << " " << q.Y;
      if (api->FindPolygon(q.X, q.Y) != via) ++notIndex;
    }
  }
  // Many points lie inside a polygon away from its edges (the rest go to
  // the look-up), and the classes are not the polygons' numbers.
  EXPECT_GT(answered, pts.size() / 4);
  EXPECT_GT(notIndex, 0u);
}

// Cells handed over before the polygons are made again answer nothing,
// even where the new cells hold answers.
TEST_F(SampleRun, CellsOfPolygonsMadeAgainAnswerNothing) {
  auto old = std::make_unique<PreparedRun>();
  ASSERT_EQ(Prepare(*old, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10), "");
  const SoilCells before = old->in.soilCells;
  ASSERT_NE(before.cells, nullptr);
  const std::vector<typZahyou> pts = StrataPoints(*old);
  size_t answered = 0;
  for (const typZahyou& q : pts) {
    int via = 0;
    old->in.soilAt(q.X, q.Y);
    if (before.Answer(q.X, q.Y, via)) ++answered;
  }
  ASSERT_GT(answered, 0u);
  old.reset();
  PreparedRun p;
  ASSERT_EQ(Prepare(p, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -30), "");
  for (const typZahyou& q : pts) p.in.soilAt(q.X, q.Y);
  size_t now = 0, stale = 0;
  for (const typZahyou& q : pts) {
    int via = 0;
    if (p.in.soilCells.Answer(q.X, q.Y, via)) ++now;
    if (before.Answer(q.X, q.Y, via)) ++stale;
  }
  EXPECT_GT(now, 0u);
  EXPECT_EQ(stale, 0u);
}

// The soil lengths of anchors from the sample's ground at many inclinations
// and lengths, measured through the reader's cells and its own crossing
// query, are those measured through the run's two functions, to the bit.
TEST_F(SampleRun, SoilLengthsThroughTheReadersOwnRoutesAreThoseThroughItsFunctions) {
  PreparedRun p;
  ASSERT_EQ(Prepare(p, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10), "");
  ASSERT_TRUE(p.soilLengths);
  ASSERT_NE(p.in.soilCells.cells, nullptr);
  ASSERT_NE(p.in.soilPairs, nullptr);
  SoilMeter functions(p.in.soilAt, p.in.soilCrossings);
  SoilMeter routes(p.in.soilAt, p.in.soilCrossings, p.in.soilCells, p.in.soilPairs);
  int mixed = 0;
  ForSampleAnchors(p, [&](const typZahyou& head, const typZahyou& tip) {
    const SoilMeter::Lengths want = functions.Of(head, tip);
    const SoilMeter::Lengths got = routes.Of(head, tip);
    for (size_t k = 0; k < want.size(); ++k)
      ASSERT_EQ(std::bit_cast<uint64_t>(got[k]), std::bit_cast<uint64_t>(want[k]))
          << head.X << " " << head.Y << " " << tip.X << " " << tip.Y << " class " << k;
    if (std::count_if(want.begin(), want.end(), [](double v) { return v > 0; }) >= 2) ++mixed;
  });
  // Many anchors run through more than one class.
  EXPECT_GT(mixed, 100);
}

namespace {
// The soil lengths of every row of every case, in order.
std::vector<uint64_t> SoilBits(const RunResult& r) {
  std::vector<uint64_t> out;
  for (const LayoutCase& c : r.cases)
    for (const CaseRow& row : c.rows)
      for (double v : row.soil) out.push_back(std::bit_cast<uint64_t>(v));
  return out;
}
}  // namespace

// Runs of one prepared input take the soil lengths an earlier run measured
// while the strata and their classes stay; with the classes changed, the
// next run measures as a run prepared with them does.
TEST_F(SampleRun, ARunOfThePreparedInputAgainMeasuresWithTheClassesOfNow) {
  PreparedRun p;
  ASSERT_EQ(Prepare(p, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10), "");
  ASSERT_TRUE(p.soilLengths);
  ASSERT_NE(p.in.soilKept, nullptr);
  ClsAnchorDesigner designer;
  const std::vector<uint64_t> first = SoilBits(ExecAutoCalc(p.in, designer, nullptr, nullptr));
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(SoilBits(ExecAutoCalc(p.in, designer, nullptr, nullptr)), first);
  // Every stratum of one class.
  for (auto& c : terrain::State().TisouDoshituNo) c = 3;
  const std::vector<uint64_t> changed = SoilBits(ExecAutoCalc(p.in, designer, nullptr, nullptr));
  EXPECT_NE(changed, first);
  PreparedRun fresh;
  ASSERT_EQ(Prepare(fresh, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10), "");
  EXPECT_EQ(SoilBits(ExecAutoCalc(fresh.in, designer, nullptr, nullptr)), changed);
}

namespace {
// Every row of every case to the bit: head, tip and free length.
std::vector<uint64_t> RowBits(const RunResult& r) {
  std::vector<uint64_t> out;
  for (const LayoutCase& c : r.cases)
    for (const CaseRow& row : c.rows)
      for (double v : {row.head.X, row.head.Y, row.tip.X, row.tip.Y, row.freeLen, row.slipAngle})
        out.push_back(std::bit_cast<uint64_t>(v));
  return out;
}
}  // namespace

// Runs of one prepared input take the casts an earlier run made for the
// lines and margin they were cast to; with another margin the next run
// places as a run prepared with it does.
TEST_F(SampleRun, ARunOfThePreparedInputAgainCastsForTheMarginOfNow) {
  PreparedRun p;
  ASSERT_EQ(Prepare(p, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10), "");
  ASSERT_NE(p.in.placementKept, nullptr);
  ClsAnchorDesigner designer;
  const std::vector<uint64_t> first = RowBits(ExecAutoCalc(p.in, designer, nullptr, nullptr));
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(RowBits(ExecAutoCalc(p.in, designer, nullptr, nullptr)), first);
  layoutcond::State().Yoyuutyou += 1.5;
  const std::vector<uint64_t> changed = RowBits(ExecAutoCalc(p.in, designer, nullptr, nullptr));
  EXPECT_NE(changed, first);
  PreparedRun fresh;
  ASSERT_EQ(Prepare(fresh, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10), "");
  EXPECT_EQ(RowBits(ExecAutoCalc(fresh.in, designer, nullptr, nullptr)), changed);
}

// A run prepared again takes what runs prepared before measured and cast
// where the strata lines and the lines cast to are the same; with a
// stratum line moved, it measures as a run that keeps nothing.
TEST_F(SampleRun, ARunPreparedAgainMeasuresTheStrataOfNow) {
  ClsAnchorDesigner designer;
  const auto run = [&](bool keep) {
    PreparedRun p;
    EXPECT_EQ(Prepare(p, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10), "");
    EXPECT_TRUE(p.soilLengths);
    if (!keep) {
      p.in.soilKept = nullptr;
      p.in.placementKept = nullptr;
    }
    const RunResult r = ExecAutoCalc(p.in, designer, nullptr, nullptr);
    std::vector<uint64_t> bits = SoilBits(r);
    const std::vector<uint64_t> rows = RowBits(r);
    bits.insert(bits.end(), rows.begin(), rows.end());
    return bits;
  };
  const std::vector<uint64_t> first = run(true);
  EXPECT_EQ(run(true), first);
  EXPECT_EQ(run(false), first);
  TerrainData& t = terrain::State();
  int moved = 0;
  for (int line = kFirstStratumLine; line <= 22; ++line)
    if (t.TikeiZahyouCount[static_cast<size_t>(line)] >= 2) {
      for (auto& q : t.TikeiZahyou[static_cast<size_t>(line)]) q.Y -= 0.7;
      ++moved;
    }
  ASSERT_GT(moved, 0);
  const std::vector<uint64_t> now = run(true);
  EXPECT_NE(now, first);
  EXPECT_EQ(now, run(false));
}

// A ground line drawn from right to left (as a CAD import may bring it) with
// its slope ranges on the same points: every case comes out as from the
// line drawn from left to right.
TEST_F(SampleRun, AGroundLineEnteredRightToLeftGivesTheSameLayout) {
  ClsAnchorDesigner designer;
  const auto run = [&]() {
    PreparedRun p;
    EXPECT_EQ(Prepare(p, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10), "");
    const RunResult r = ExecAutoCalc(p.in, designer, nullptr, nullptr);
    EXPECT_EQ(r.error, "");
    std::vector<std::vector<double>> out;
    for (const LayoutCase& c : r.cases) {
      std::vector<double> v{static_cast<double>(c.kekka.ErrNo), static_cast<double>(c.rows.size())};
      for (const CaseRow& row : c.rows) {
        v.push_back(row.totalLen);
        v.insert(v.end(), row.soil.begin(), row.soil.end());
      }
      out.push_back(std::move(v));
    }
    return out;
  };
  const auto forward = run();
  ASSERT_EQ(forward.size(), 90u);
  TerrainData& t = terrain::State();
  const int n = t.TikeiZahyouCount[0];
  ASSERT_GE(n, 2);
  std::reverse(t.TikeiZahyou[0].begin(), t.TikeiZahyou[0].begin() + n);
  for (auto* ranges : {&layoutcond::State().NoriHani, &layoutcond::State().NoriHaniWork})
    for (typNoriHani& h : *ranges)
      for (int16_t& pt : h.Point)
        if (pt > 0) pt = static_cast<int16_t>(n + 1 - pt);
  const auto backward = run();
  ASSERT_EQ(backward.size(), forward.size());
  for (size_t i = 0; i < forward.size(); ++i) EXPECT_EQ(backward[i], forward[i]) << "case " << i + 1;
}

// Case 28 of the sample: a = 2.0, m = 4, alpha = 40, first tendon, worked
// by hand from the sample's lines. The upper range (ground points 4..7,
// 27.612 m) with b = 2, start 1.5 m from the top and end 1 m: 13 rows fit,
// 4 laid, bottom margin 27.612 - 6 - 1.5 = 20.112, so the rows stand 5.306,
// 7.306, 9.306 and 11.306 m up the segment (32, 20)-(40, 30). Along
// d = (cos 40, -sin 40) the lowest anchor first crosses the slip segment
// (32, 16)-(37, 23) at (36.879, 22.831), the highest crosses (37, 23)-
// (41, 30) at (39.920, 28.109): the drawing average atan(5.279 / 3.041)
// = 60.06. The highest anchor from its head (39.0628, 28.8285) meets the
// boundary of strata 1 and 2, (42, 22)-(60, 25), after 9.498 m and that of
// strata 2 and 3, (30, 3)-(60, 14), after 24.365 m: 9.498 m of colluvium
// (class 4), 14.867 m of soft rock (class 8), the rest to its tip of
// medium-hard rock (class 9), also past the strata's end at x = 60.
// Anchorage ground (40, 13)-(60, 18) 0.5 m lower: 19.871 m, rounded up to
// 20.0 m of free length.
TEST_F(SampleRun, SoilLengthsOfOneAnchorThroughTheStrataWorkedByHand) {
  PreparedRun p;
  ASSERT_EQ(Prepare(p, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10), "");
  ClsAnchorDesigner designer;
  const RunResult r = ExecAutoCalc(p.in, designer, nullptr, nullptr);
  ASSERT_EQ(r.error, "");
  ASSERT_GT(r.cases.size(), 28u);
  const LayoutCase& c = r.cases[28];
  EXPECT_DOUBLE_EQ(c.a, 2.0);
  EXPECT_EQ(c.m, 4);
  EXPECT_DOUBLE_EQ(c.alpha, 40);
  EXPECT_EQ(c.kekka.ErrNo, 0);
  EXPECT_NEAR(c.kekka.theta, 60.06, 1e-4);
  ASSERT_EQ(c.rows.size(), 4u);
  const CaseRow& top = c.rows[0];
  EXPECT_NEAR(top.head.X, 39.0628, 1e-4);
  EXPECT_NEAR(top.head.Y, 28.8285, 1e-4);
  EXPECT_DOUBLE_EQ(top.freeLen, 20.0);
  const double total = c.kekka.Kettei_La + 20.0;
  // The tip lies past the strata's end, so the last piece is the tip's.
  ASSERT_GT(top.tip.X, 60);
  EXPECT_NEAR(top.soil[4], 9.498, 1e-9);
  EXPECT_NEAR(top.soil[8], 14.867, 1e-9);
  EXPECT_NEAR(top.soil[9], total - 24.365, 0.0015);
  for (int s : {0, 1, 2, 3, 5, 6, 7, 10}) EXPECT_EQ(top.soil[static_cast<size_t>(s)], 0) << s;
}
