// The cost conditions of a layout case, built from the case's own records,
// and the cost pass of the results window.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "MainEXE/autolayout/CaseCost.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/tests/CaseFixtures.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/testsupport/TestProgramFolder.h"

using namespace autolayout;
using autolayout::testcases::FrameCase;
using autolayout::testcases::PricedMaintenance;
using autolayout::testcases::PricedRows;
using autolayout::testcases::ThreeRows;


TEST(CaseConditions, FromTheCaseRowsRangesAndRecord) {
  typCOND_CHOICE ch{};
  ch.TeityakuMethod = 1;
  LayoutConditions lc{};
  lc.SSLDoshituCode = {0, 5, 6, 7};
  const LayoutCase c = ThreeRows();
  CaseConditions k;
  ASSERT_TRUE(SetCaseConditions(c, {&ch, &lc, 2}, 1, k));

  EXPECT_EQ(k.comm.intStepNo, 1);
  EXPECT_EQ(k.comm.bytSI, 1);
  EXPECT_EQ(k.comm.Td, 300);
  EXPECT_EQ(k.comm.AnchorHead, 2);  // anchorage type 3 is costed as 2
  EXPECT_EQ(k.comm.bytUnit, 1);     // per 10 m of slope
  EXPECT_EQ(k.comm.bytBroadKind, 1);
  EXPECT_EQ(k.comm.intStepNumAnc, 3);

  // Ranges 1 and 2 hold anchors (range 0 is skipped, not counted): at a =
  // 2.5 m, 10 / 2.5 = 4 anchors per row and 10 m: 8 and 4.
  ASSERT_EQ(k.comm.intStepNumFrame, 2);
  ASSERT_EQ(k.frame.size(), 3u);
  EXPECT_FLOAT_EQ(k.frame[1].usrComm.sglAncNum, 8);
  EXPECT_EQ(k.frame[1].usrComm.intSekouDan, 2);
  EXPECT_FLOAT_EQ(k.frame[2].usrComm.sglAncNum, 4);
  EXPECT_EQ(k.frame[2].usrComm.intSekouDan, 1);
  EXPECT_EQ(k.frame[2].usrComm.bytIsWork, 1);

  ASSERT_EQ(k.anc.size(), 4u);
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    const typCOND_ANC& e = k.anc[static_cast<size_t>(s)];
    EXPECT_EQ(e.usrComm.bytIsWork, 1);
    EXPECT_FLOAT_EQ(e.usrComm.sglAncNum, 4);
    EXPECT_EQ(e.usrComm.intSekouDan, 3);
    EXPECT_FLOAT_EQ(e.usrComm.sglTd[1], 300);
    EXPECT_FLOAT_EQ(e.sglFixL, 5.0f);  // the decided anchor-body length of the case, not the record's
    EXPECT_FLOAT_EQ(e.usrDigL.sglLength[2], 1.062f);
    EXPECT_FLOAT_EQ(e.usrDigL.sglLength[3], 1.188f);
    EXPECT_FLOAT_EQ(e.usrDigL.sglLength[8], 2.0f + static_cast<float>(s - 1));
    EXPECT_FLOAT_EQ(e.usrDigL.sglLength[1], 0);
    EXPECT_FLOAT_EQ(e.sglFrameThick, 0.35f);
    EXPECT_DOUBLE_EQ(e.AshibaArea, 3.333);  // 10 / 3 to the third place
    EXPECT_EQ(e.intAncTaiGeo, 7);           // maker 16 with steel code 1: the third ground code
    EXPECT_EQ(e.intFrameNo, 2);             // sprayed frame
    EXPECT_EQ(e.intNo, 71);
  }
  EXPECT_FLOAT_EQ(k.anc[1].sglFreeL, 6.5f);
  EXPECT_FLOAT_EQ(k.anc[3].sglFreeL, 7.5f);
}

TEST(CaseConditions, StepsBeyondTheRangesAndCasesWithoutARecord) {
  typCOND_CHOICE ch{};
  LayoutCase c = ThreeRows();
  c.rangeRowCount[2] = -1;  // only two rows claimed by a range
  c.quantity.TDMECODENUM = 15;
  LayoutConditions lc{};
  lc.SSLDoshituCode = {0, 5, 6, 7};
  CaseConditions k;
  ASSERT_TRUE(SetCaseConditions(c, {&ch, &lc, 6}, 1, k));
  EXPECT_EQ(k.comm.intStepNumFrame, 1);
  EXPECT_EQ(k.anc[1].intFrameNo, 12);  // ZIVOV
  EXPECT_EQ(k.anc[2].intFrameNo, 12);
  EXPECT_EQ(k.anc[3].intFrameNo, 0);
  EXPECT_EQ(k.anc[1].intAncTaiGeo, 5);

  // A combination the anchor component could not design has no record:
  // nothing to cost, and nothing left of the previous case.
  LayoutCase none;
  EXPECT_FALSE(SetCaseConditions(none, {&ch, &lc, 6}, 1, k));
  EXPECT_EQ(k.comm.intStepNumAnc, 0);
  EXPECT_EQ(k.anc.size(), 1u);
  EXPECT_EQ(k.frame.size(), 1u);
}

// Each case is costed from its own record: a pass over two cases whose
// records differ hands each its own anchor force, rows and length, whatever
// order they are costed in (the shared record list once handed the first
// cases the anchor of the case shown last).
TEST(CaseConditions, EachCaseItsOwnRecord) {
  typCOND_CHOICE ch{};
  LayoutCase first = ThreeRows();
  LayoutCase second = ThreeRows();
  second.quantity.Sgl_Td = {20, 200};
  second.quantity.Int_StepNumAnc = 2;
  second.kekka.Kettei_La = 3.5f;
  second.rows.pop_back();
  second.rangeRowCount[2] = -1;
  CaseCostPass pass({&ch, nullptr, 2});
  for (const LayoutCase* c : {&second, &first, &second}) {
    pass.Estimate(*c);
    const CaseConditions& k = pass.Conditions();
    EXPECT_EQ(k.comm.Td, c->quantity.Sgl_Td[1]);
    EXPECT_EQ(k.comm.intStepNumAnc, c->quantity.Int_StepNumAnc);
    EXPECT_EQ(k.anc.size(), c->rows.size() + 1);
    EXPECT_FLOAT_EQ(k.anc[1].sglFixL, c->kekka.Kettei_La);
  }
}

// The pass stores each case's results once per run; a scripted estimate
// shows which case it was asked for.
TEST(CostPass, OncePerRunIntoEachCase) {
  LayoutResults res;
  res.run.cases.resize(3);
  res.run.cases[1].kekka.ErrNo = 3;  // anchor error: no anchor amount
  res.AutoCostPending = 1;
  int calls = 0;
  auto estimate = [&](int k, const LayoutCase&) {
    ++calls;
    CaseCost g;
    g.lngSumAnc = 1000 * (k + 1);
    g.sglSumAncDay = 1.5f;
    g.lngSumFrame = 500;
    g.sglSumFrameDay = 2.0f;
    g.sglSuryoFrame = 12;
    return g;
  };
  CostPass(res, false, estimate);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(res.AutoCostPending, 0);
  EXPECT_EQ(res.run.cases[0].len.AncKingaku, 1000);
  EXPECT_EQ(res.run.cases[2].len.AncKingaku, 3000);
  EXPECT_EQ(res.run.cases[1].len.AncKingaku, -1);
  EXPECT_FLOAT_EQ(res.run.cases[2].len.GoukeiNissuu, 3.5f);
  EXPECT_EQ(res.run.cases[2].len.IjiKingaku, -1);  // maintenance not estimated
  // Reopening the window without a new run does not estimate again.
  CostPass(res, false, estimate);
  EXPECT_EQ(calls, 3);
}

// Cancel from the progress call of the cost pass: no case is estimated
// after it, the cases done keep their cost, the rest stay as they were and
// the pass runs again on the next opening. The progress is asked after every
// case, so a cancel waits for one case's estimate at most.
TEST(CostPass, CancelStopsAtOnceAndTheNextOpeningCostsAgain) {
  LayoutResults res;
  res.run.cases.resize(40);
  res.AutoCostPending = 1;
  int estimated = 0, asked = 0, afterCancel = 0;
  bool cancelled = false;
  auto estimate = [&](int, const LayoutCase&) {
    ++estimated;
    if (cancelled) ++afterCancel;
    CaseCost g;
    g.lngSumAnc = 2000;
    return g;
  };
  auto progress = [&](int done, int total) {
    ++asked;
    EXPECT_EQ(done, asked);
    EXPECT_EQ(total, 40);
    if (done == 12) cancelled = true;
    return !cancelled;
  };
  EXPECT_FALSE(CostPass(res, false, estimate, progress));
  EXPECT_EQ(afterCancel, 0);
  EXPECT_EQ(estimated, 12);
  EXPECT_EQ(res.AutoCostPending, 1);
  EXPECT_EQ(res.run.cases[11].len.AncKingaku, 2000);
  EXPECT_EQ(res.run.cases[12].len.AncKingaku, 0);  // untouched

  cancelled = false;
  estimated = asked = 0;
  EXPECT_TRUE(CostPass(res, false, estimate, [&](int, int) { return ++asked > 0; }));
  EXPECT_EQ(estimated, 40);
  EXPECT_EQ(asked, 40);  // once per case
  EXPECT_EQ(res.AutoCostPending, 0);
  EXPECT_EQ(res.run.cases[39].len.AncKingaku, 2000);
}

// Named, as a fixture outside an unnamed namespace holds one.
namespace casecosttest {

struct HanProject {
  typCOND_CHOICE ch{};
  LayoutConditions lc{};
  typHanInf han{};
  typHan2Inf han2{};
  CDataUragome uragome;
  CaseCostSetup Setup(int16_t hanType) { return {&ch, &lc, hanType, &han, &han2, &uragome}; }
};

}  // namespace casecosttest

using casecosttest::HanProject;

// The reaction-body entry of each range carries that range's own body:
// spans, overhangs, the beam in metres, the spans per 10 m, the small beams,
// the slope-protection line and the backfill of the project.
TEST(CaseConditions, FrameEntriesFromTheRangeResults) {
  HanProject p;
  p.lc.AutoCalcHanN.Kobari = 1;
  p.lc.AutoCalcHanN.KobariKankaku = 1.5;
  p.lc.AutoCalcHanN.KobariDanmen = 1;
  p.lc.AutoCalcHanN.KobariSize = 200;
  p.lc.AutoCalcHogo.Hogo = 1;
  p.lc.AutoCalcHogo.HogoName = "のり枠";
  p.lc.AutoCalcHogo.HogoTanka = 3000;
  p.lc.AutoCalcHogo.HogoDay = 40;
  p.uragome.IsUragome = -1;
  p.uragome.Ritu = 60;
  p.uragome.SetMortarH = 10;
  p.uragome.SetSizeList->SetItem(2, VbVariant::Long(250));
  p.han2.Zivov_c = 0.25;
  const LayoutCase c = FrameCase();
  CaseConditions k;
  ASSERT_TRUE(SetCaseConditions(c, p.Setup(1), 1, k));
  EXPECT_TRUE(k.framesComplete);
  ASSERT_EQ(k.comm.intStepNumFrame, 2);

  const typCOND_FRAME& f1 = k.frame[1];
  EXPECT_EQ(f1.intNo, 1);
  EXPECT_EQ(f1.intStdd1, 1);
  EXPECT_EQ(f1.intStdd2, 0);
  EXPECT_FLOAT_EQ(f1.sglRowNum, 2);
  EXPECT_FLOAT_EQ(f1.sglColNum, 5);  // four spans per 10 m: five beams
  EXPECT_EQ(f1.usrMainSize.intSpanNum, 1);
  EXPECT_FLOAT_EQ(f1.usrMainSize.sglSpanL1, 2.0f);
  EXPECT_FLOAT_EQ(f1.usrMainSize.sglSpanL2, 2.5f);
  EXPECT_FLOAT_EQ(f1.usrMainSize.sglTopHari1, 0.5f);
  EXPECT_FLOAT_EQ(f1.usrMainSize.sglBtmHari1, 0.5f);
  EXPECT_FLOAT_EQ(f1.usrMainSize.sglTopHari2, 0.25f);
  EXPECT_FLOAT_EQ(f1.usrMainSize.sglBtmHari2, 0.75f);
  EXPECT_FLOAT_EQ(f1.usrMainSize.sglWidth, 0.3f);
  EXPECT_FLOAT_EQ(f1.usrMainSize.sglHeight, 0.3f);
  EXPECT_FLOAT_EQ(f1.usrChildSize.sglWidth, 0.2f);  // "梁幅 ＝ 梁高 ＝" 200 mm
  EXPECT_FLOAT_EQ(f1.usrChildSize.sglHeight, 0.2f);
  EXPECT_FLOAT_EQ(f1.sglChildSetWidth, 1.5f);
  // Slope protection: 35.004 m2 to two places 35.00; 35.00 x 3,000 = 105,000.
  EXPECT_EQ(f1.strNameIn, "のり枠");
  EXPECT_EQ(f1.strTaniIn, "m^2");
  EXPECT_FLOAT_EQ(f1.sglSuryoIn, 35.0f);
  EXPECT_EQ(f1.lngTankaIn, 3000);
  EXPECT_EQ(f1.lngKingakuIn, 105000);
  EXPECT_FLOAT_EQ(f1.sglDayIn, 40);
  EXPECT_EQ(f1.IsUragome, -1);
  EXPECT_EQ(f1.UragomeRitu, 60);
  EXPECT_EQ(f1.MortarH, 10);
  EXPECT_EQ(f1.UragomeSize[2], 250);
  EXPECT_EQ(f1.UragomeSize[1], INT32_MIN);  // not entered
  EXPECT_DOUBLE_EQ(f1.ZIVOV_c, 0.25);

  const typCOND_FRAME& f2 = k.frame[2];
  EXPECT_FLOAT_EQ(f2.sglRowNum, 1);
  EXPECT_EQ(f2.usrMainSize.intSpanNum, 0);
  EXPECT_FLOAT_EQ(f2.usrMainSize.sglTopHari1, 0.6f);
  EXPECT_FLOAT_EQ(f2.usrMainSize.sglBtmHari1, 0.4f);
  EXPECT_FLOAT_EQ(f2.usrMainSize.sglWidth, 0.4f);
  // 12.345 m2 to two places (halves away from zero) 12.35; x 3,000 = 37,050.
  EXPECT_FLOAT_EQ(f2.sglSuryoIn, 12.35f);
  EXPECT_EQ(f2.lngKingakuIn, 37050);

  // Small beams of the main beam's section; no slope protection.
  p.lc.AutoCalcHanN.KobariDanmen = 0;
  p.lc.AutoCalcHogo.Hogo = 0;
  ASSERT_TRUE(SetCaseConditions(c, p.Setup(1), 1, k));
  EXPECT_FLOAT_EQ(k.frame[2].usrChildSize.sglWidth, 0.4f);
  EXPECT_FLOAT_EQ(k.frame[2].usrChildSize.sglHeight, 0.4f);
  EXPECT_TRUE(k.frame[1].strNameIn.empty());
  EXPECT_EQ(k.frame[1].sglSuryoIn, -9.0E10f);
  EXPECT_EQ(k.frame[1].sglDayIn, -9.0E10f);
  EXPECT_EQ(k.frame[1].lngTankaIn, -9999999);
  EXPECT_EQ(k.frame[1].lngKingakuIn, -9999999);
  // A slope-protection amount beyond nine digits is marked, not wrapped:
  // 10,000 yen x 100,000 m2.
  p.lc.AutoCalcHogo.Hogo = 1;
  p.lc.AutoCalcHogo.HogoTanka = 10000;
  LayoutCase big = FrameCase();
  auto hani = std::make_shared<HaniKekkaSet>(*big.hani);
  (*hani)[1].UncoveredArea = 100000;
  big.hani = hani;
  ASSERT_TRUE(SetCaseConditions(big, p.Setup(1), 1, k));
  EXPECT_EQ(k.frame[1].lngKingakuIn, -9999999);
  EXPECT_EQ(k.frame[2].lngKingakuIn, 123500);  // 12.35 x 10,000
}

// Blocks, ZIVOV and products put their sizes where their estimate reads
// them.
TEST(CaseConditions, BlockZivovAndProductSizes) {
  HanProject p;
  LayoutCase c = FrameCase();
  auto hani = std::make_shared<HaniKekkaSet>(*c.hani);
  typHanHaniKekka& r1 = (*hani)[1];
  r1.Length1 = 1.2;  // block: vertical side; ZIVOV: base-plate width
  r1.Length2 = 1.0;  // block: horizontal side; ZIVOV: base-plate thickness
  r1.BodyWidth = 1.5f;
  r1.BodyHeight = 250;
  r1.BarCnt = 6;
  r1.ProductInfo.PrdIndex = 7;
  r1.ProductInfo.PrdTate = 1.4f;
  r1.ProductInfo.PrdYoko = 1.6f;
  r1.ProductInfo.PrdTan = 0.12f;
  r1.ProductInfo.PrdFrameW = 0.35f;
  r1.ProductInfo.PrdSubType = 1;
  r1.ProductInfo.PrdArea = 2.24f;
  c.hani = hani;
  CaseConditions k;

  ASSERT_TRUE(SetCaseConditions(c, p.Setup(3), 1, k));  // flat block
  EXPECT_EQ(k.frame[1].intNo, 4);
  EXPECT_FLOAT_EQ(k.frame[1].usrMainSize.sglVert, 1.2f);
  EXPECT_FLOAT_EQ(k.frame[1].usrMainSize.sglHorz, 1.0f);
  EXPECT_FLOAT_EQ(k.frame[1].usrMainSize.sglHeight, 0.25f);
  ASSERT_TRUE(SetCaseConditions(c, p.Setup(25), 1, k));  // universal board: sides as the blocks
  EXPECT_EQ(k.frame[1].intNo, 25);
  EXPECT_FLOAT_EQ(k.frame[1].usrMainSize.sglVert, 1.2f);

  ASSERT_TRUE(SetCaseConditions(c, p.Setup(6), 1, k));  // ZIVOV
  EXPECT_EQ(k.frame[1].intNo, 12);
  EXPECT_FLOAT_EQ(k.frame[1].usrMainSize.sglVert, 1.5f);  // the plate side as stored
  EXPECT_FLOAT_EQ(k.frame[1].usrMainSize.sglHorz, 1.2f);
  EXPECT_FLOAT_EQ(k.frame[1].usrMainSize.sglBP_t, 1.0f);
  EXPECT_EQ(k.frame[1].usrMainSize.intZIVOVTekkin, 6);

  p.han.Type_PUC[0] = 0;
  ASSERT_TRUE(SetCaseConditions(c, p.Setup(8), 1, k));  // PUC plate
  const typCOND_FRAME& f = k.frame[1];
  EXPECT_EQ(f.intNo, 7);
  EXPECT_FLOAT_EQ(f.usrMainSize.sglVert, 1.4f);  // the product pitches
  EXPECT_FLOAT_EQ(f.usrMainSize.sglHorz, 1.6f);
  EXPECT_FLOAT_EQ(f.usrMainSize.sglTanbuAtu, 0.12f);
  EXPECT_FLOAT_EQ(f.sngPlateW, 0.35f);
  EXPECT_EQ(f.intJointEsty, 1);
  EXPECT_FLOAT_EQ(f.sngSheetMenseki, 2.24f);
  EXPECT_EQ(f.intStdd1, 1);  // series 0, size 7: band 1-8
  EXPECT_EQ(f.intStdd2, 7);
  EXPECT_EQ(k.frame[2].intStdd1, -1);  // range 2 has no product size: no grade
}

TEST(CaseConditions, GradesOfTheReactionBodyEntries) {
  typHanInf h{};
  typHan2Inf h2{};
  struct Row {
    const char* what;
    int16_t frameNo, n;
    float w, hh;
    std::function<void()> set;
    int16_t s1, s2;
  };
  const std::vector<Row> rows = {
      {"cast-in-place", 1, 0, 0, 0, [] {}, 1, 0},
      {"sprayed 200x200 inclusive", 2, 0, 200, 200, [] {}, 2, 0},
      {"sprayed 201x200", 2, 0, 201, 200, [] {}, 3, 0},
      {"sprayed 150x150", 2, 0, 150, 150, [] {}, 1, 0},
      {"sprayed beyond 600x600", 2, 0, 700, 600, [] {}, 0, 0},
      {"sprayed without a side", 2, 0, 0, 300, [] {}, 0, 0},
      {"PC series 2, size 13", 6, 13, 0, 0, [&] { h.Type_PC[0] = 2; }, 9, 1},
      {"PC series 3", 6, 1, 0, 0, [&] { h.Type_PC[0] = 3; }, -1, -1},
      {"PUC series 1, size 7", 7, 7, 0, 0, [&] { h.Type_PUC[0] = 1; }, 5, 2},
      {"PUC series 2, size 16", 7, 16, 0, 0, [&] { h.Type_PUC[0] = 2; }, -1, -1},
      {"fit 1, size 6", 8, 6, 0, 0, [&] { h.Type_FIT = 1; }, 4, 1},
      {"closed beam size 18", 9, 18, 0, 0, [] {}, 4, 1},
      {"KKE size 6", 10, 6, 0, 0, [] {}, -1, -1},
      {"FFU", 11, 4, 0, 0, [&] { h.Type_FFU = 2; }, 2, 4},
      {"super metal 3", 13, 5, 0, 0, [&] { h.Type_KTB = 3; }, 4, 5},
      {"GET variant 3", 16, 5, 0, 0, [&] { h.Type_GET = 3; }, -1, 5},
      {"Koala 2", 17, 3, 0, 0, [&] { h.Type_KAL[0] = 2; }, 3, 3},
      {"ASRC of the second record", 23, 2, 0, 0, [&] { h2.Type_ASRC = 1; }, 2, 2},
      {"anchor panel", 21, 4, 0, 0, [] {}, 1, 4},
      {"unknown", 26, 1, 0, 0, [] {}, -1, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    r.set();
    const auto [s1, s2] = FrameGrades(r.frameNo, r.n, r.w, r.hh, h, h2, 90);
    EXPECT_EQ(s1, r.s1);
    EXPECT_EQ(s2, r.s2);
  }
  // ZIVOV by the drilling diameter: above 100 mm class 2.
  EXPECT_EQ(FrameGrades(12, 0, 0, 0, h, h2, 100).first, 1);
  EXPECT_EQ(FrameGrades(12, 0, 0, 0, h, h2, 101).first, 2);
}

// The delivered cost files of a private program folder for one test.
struct DeliveredCostFiles {
  testsupport::TestProgramFolder folder;
  std::string savedPath = clsFrmOut::MainEXEPath(), savedDb = clsFrmOut::AncDBDataPath();
  DeliveredCostFiles() {
    clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
    clsFrmOut::SetAncDBDataPath("KorvelData/AncDB00/");
  }
  ~DeliveredCostFiles() {
    clsFrmOut::SetMainEXEPath(savedPath);
    clsFrmOut::SetAncDBDataPath(savedDb);
  }
  static void Name(typCOND_CHOICE& ch) {
    ch.strFileNameT = "Tanka.t180";
    ch.strFileNameB = "Bugakari.b180";
    ch.WorkDay = 20;
    ch.CalendarDay = 30;
  }
};

// Cases priced from the delivered files on the project's records.
struct DeliveredRates : ::testing::Test {
  DeliveredCostFiles files;
  HanProject p;
  void SetUp() override { DeliveredCostFiles::Name(p.ch); }
  // The reaction-body amount of each range, their sum and the quantity.
  static void ExpectRanges(const CaseCostPass& pass, const CaseCost& g, std::vector<int32_t> steps, int32_t total,
                           float quantity) {
    EXPECT_EQ(pass.LoadError(), "");
    const typESTY_RESULT& r = pass.Results()[1];
    ASSERT_EQ(r.lngSumFrameStep.size(), steps.size() + 1);
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(r.lngSumFrameStep[i + 1], steps[i]) << "range entry " << i + 1;
    EXPECT_EQ(g.lngSumFrame, total);
    EXPECT_FLOAT_EQ(g.sglSuryoFrame, quantity);
  }
};

// The reaction-body cost of each range of a frame case, from the delivered
// cast-in-place rates: reinforcement 0.10 t a m3, correction factors 1.0, misc
// 2 % of all; grade (19, 1, 0) concrete work 13,500 yen/m3, formwork 7,800
// yen/m2, reinforcement 125,000 yen/t. On the 10 m basis the frame length is
// (above + below + b x spans) x 10 / a + (10 - 10 / a x width) x (spans + 1).
//
// Range 1, 300 x 300, 0.5 + 0.5, one span: 3.0 x 4 + (10 - 1.2) x 2 = 29.6 m.
//   Formwork (29.6 - 2 x 4 x 0.3) x 2 x 0.3 + 29.6 x 0.3 = 16.32 + 8.88 = 25.2 m2,
//   25.2 / 29.6 = 0.851 m2 a metre. A metre: 0.09 m3 x 13,500 = 1,215;
//   0.851 x 7,800 = 6,637.8 -> 6,638; 0.09 x 0.1 = 0.009 t x 125,000 = 1,125;
//   8,978 yen. 29.6 x 8,978 = 265,748.8 -> 265,749; misc 2 % = 5,314.98 ->
//   5,315; range 271,064 yen.
// Range 2, 400 x 400, 0.6 + 0.4, no span: 1.0 x 4 + (10 - 1.6) x 1 = 12.4 m.
//   Formwork (12.4 - 1 x 4 x 0.4) x 2 x 0.4 + 12.4 x 0.4 = 8.64 + 4.96 = 13.6 m2,
//   13.6 / 12.4 = 1.097 a metre. A metre: 0.16 x 13,500 = 2,160; 1.097 x 7,800
//   = 8,556.6 -> 8,557; 0.16 x 0.1 = 0.016 t x 125,000 = 2,000; 12,717 yen.
//   12.4 x 12,717 = 157,690.8 -> 157,691; misc 3,153.82 -> 3,154; range
//   160,845 yen.
// Case: 431,909 yen, 42.0 m of frame; 431 thousand yen in the list.
TEST_F(DeliveredRates, FrameCaseCostedPerRange) {
  CaseCostPass pass(p.Setup(1));
  LayoutCase c = FrameCase();
  CaseCost g = pass.Estimate(c);
  ExpectRanges(pass, g, {271064, 160845}, 431909, 42.0f);
  EXPECT_GT(g.sglSumFrameDay, 0);

  // The list: 431 in the reaction-body column; with an anchor amount of
  // 1,234,567 yen (1,234) the total is 1,665 and the total days the sum.
  // The reaction bodies are complete; the case carries no drill diameter,
  // so its own anchor estimate is not (the amount here is given by hand).
  EXPECT_EQ(pass.Problems()[1], "");
  EXPECT_FALSE(g.frameIncomplete);
  g.lngSumAnc = 1234567;
  g.sglSumAncDay = 10.5f;
  g.ancIncomplete = false;
  frmKekkaCore::ApplyCost(c, g, false);
  EXPECT_EQ(c.len.HanKingaku, 431909);
  c.len.AncLen10m = 40;
  KekkaOptions o;
  const KekkaRow row = frmKekkaCore::FillRow(c, 0, o);
  EXPECT_EQ(row[15].text, "1,234");
  EXPECT_EQ(row[17].text, "431");
  EXPECT_EQ(row[18].text, "1,665");
  EXPECT_EQ(row[16].text, "42.00");
  EXPECT_FLOAT_EQ(c.len.GoukeiNissuu, 10.5f + g.sglSumFrameDay);
}

// A case whose reaction bodies were not chosen, or costed without the
// project's reaction-body records, has entries with rows and spacing only:
// its reaction-body share is not set, never 0 yen.
TEST_F(DeliveredRates, PartlyFilledReactionBodyEntriesAreNotPriced) {
  LayoutCase noBodies = FrameCase();
  noBodies.hani.reset();
  CaseCostPass pass(p.Setup(1));
  EXPECT_EQ(pass.Estimate(noBodies).lngSumFrame, -9999999);  // the estimate's "not set"
  EXPECT_FALSE(pass.Conditions().framesComplete);
  CaseCostSetup without = p.Setup(1);
  without.han = nullptr;
  CaseCostPass bare(without);
  const CaseCost bareCost = bare.Estimate(FrameCase());
  EXPECT_EQ(bareCost.lngSumFrame, -9999999);
  LayoutCase listed = FrameCase();
  frmKekkaCore::ApplyCost(listed, bareCost, false);
  EXPECT_EQ(listed.len.HanKingaku, -1);  // shown empty, not 0
  // The same case with its bodies is priced by the same pass afterwards.
  EXPECT_EQ(pass.Estimate(FrameCase()).lngSumFrame, 431909);
}

// A flat-block case: one block design copied into both ranges, counted per
// 10 m by the rows of each range, from the delivered rates of the flat
// block (0.10 t of reinforcement a m3, factors 1.0, misc 2 % of all) and the
// cast-in-place grade (19, 1, 0): concrete work 13,500 a m3, formwork 7,800
// a m2, reinforcement 125,000 yen a t.
// Block 1.2 x 1.0 m, 250 mm thick: volume 0.3 m3, formwork (1.2 + 1.0) x 2 x
// 0.25 + 1.2 x 1.0 = 2.3 m2. One block: 0.3 x 13,500 = 4,050; 2.3 x 7,800 =
// 17,940; 0.3 x 0.1 = 0.03 t x 125,000 = 3,750; 25,740 yen.
// Range 1, 2 rows at a = 2.5 m: 8 blocks, 205,920; misc 4,118.4 -> 4,118;
// 210,038 yen. Range 2, 1 row: 4 blocks, 102,960; misc 2,059.2 -> 2,059;
// 105,019 yen. Case 315,057 yen, 12 blocks.
TEST_F(DeliveredRates, FlatBlockCaseCostedPerRange) {
  LayoutCase c = FrameCase();
  auto hani = std::make_shared<HaniKekkaSet>(*c.hani);
  for (int r : {1, 2}) {
    typHanHaniKekka& k = (*hani)[static_cast<size_t>(r)];
    k.Length1 = 1.2;
    k.Length2 = 1.0;
    k.BodyWidth = 1200;
    k.BodyHeight = 250;
  }
  c.hani = hani;
  CaseCostPass pass(p.Setup(3));
  const CaseCost g = pass.Estimate(c);
  EXPECT_EQ(pass.Conditions().frame[1].intNo, 4);
  ExpectRanges(pass, g, {210038, 105019}, 315057, 12.0f);
}

// The same frames sprayed: priced by the metre of the grade of the beam
// (width x height up to 150², 200², 300², ...), the delivered rows (20,
// class, 0) 12,400 yen for class 3 and 16,800 for class 4, misc 2 % of all.
// Range 1, 300 x 300 = 300² is class 3 (inclusive): 29.6 m x 12,400 =
// 367,040; misc 7,340.8 -> 7,341; 374,381 yen. Range 2, 400 x 400 class 4:
// 12.4 m x 16,800 = 208,320; misc 4,166.4 -> 4,166; 212,486 yen.
TEST_F(DeliveredRates, SprayedFrameCaseCostedByTheGradeOfEachRange) {
  CaseCostPass pass(p.Setup(2));
  const CaseCost g = pass.Estimate(FrameCase());
  EXPECT_EQ(pass.Conditions().frame[1].intStdd1, 3);
  EXPECT_EQ(pass.Conditions().frame[2].intStdd1, 4);
  ExpectRanges(pass, g, {374381, 212486}, 586867, 42.0f);
}

// A layout case whose rows are the hand-worked small step of the anchor
// work and of the maintenance (PricedRows, PricedMaintenance): each row is
// priced on its own, 749,833 and 13,571 yen.
TEST_F(DeliveredRates, AnchorRowsAndMaintenanceOfALayoutCase) {
  PricedMaintenance(p.ch);
  CaseCostPass pass(p.Setup(1));
  const CaseCost g = pass.Estimate(PricedRows());
  EXPECT_EQ(pass.Problems()[0], "");
  EXPECT_EQ(pass.Problems()[2], "");
  EXPECT_EQ(pass.Results()[0].lngSumAncStep, (std::vector<int32_t>{0, 749833, 749833}));
  EXPECT_EQ(pass.Results()[2].lngSumIjikanriStep, (std::vector<int32_t>{0, 13571, 13571}));
  EXPECT_EQ(g.lngSumAnc, 2 * 749833);
  EXPECT_EQ(g.lngSumIjikanri, 2 * 13571);
}
