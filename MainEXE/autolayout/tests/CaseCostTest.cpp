// The cost conditions of a layout case, built from the case's own records,
// and the cost pass of the results window.
#include <gtest/gtest.h>

#include "MainEXE/autolayout/CaseCost.h"
#include "MainEXE/autolayout/LayoutResults.h"

using namespace autolayout;

namespace {

// Three rows, the top two in slope range 1 and the bottom one in range 2;
// range 0 is not used.
LayoutCase ThreeRows() {
  LayoutCase c;
  c.hasResult = true;
  c.hasQuantity = true;
  typ_Anc& a = c.quantity;
  a.Byt_SI = 1;
  a.Sgl_Td = {30, 300};
  a.Int_StepNumAnc = 3;
  a.Sgl_HorzSpace = 2.5f;
  a.Sgl_FixL = 4.5f;
  a.TDCODENUM = 1;
  a.TDMECODENUM = 16;
  a.TDSTCODE = 1;
  a.Int_Stdd1 = 2;
  a.Int_Stdd2 = 3;
  a.TeityakuType = 3;
  c.kekka.Kankaku = 2.5f;
  c.kekka.Kettei_La = 5.0f;
  c.kekka.AshibaArea = 10.0;
  c.rangeRowCount.fill(-1);
  c.rangeRowCount[1] = 2;
  c.rangeRowCount[2] = 1;
  const double free[3] = {6.5, 7.0, 7.5};
  for (int i = 0; i < 3; ++i) {
    CaseRow r;
    r.freeLen = free[i];
    r.soil[2] = 1.0625;  // 1062.5 mm: the even millimetre 1062
    r.soil[3] = 1.1875;  // 1187.5 mm: 1188
    r.soil[8] = 2.0 + i;
    r.soil[11] = 0.35;   // reaction-body allowance
    c.rows.push_back(r);
  }
  return c;
}

}  // namespace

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
