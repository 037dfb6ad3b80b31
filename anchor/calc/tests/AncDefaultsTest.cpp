#include <gtest/gtest.h>

#include "anchor/calc/AncDefaults.h"

using namespace ancrules;

namespace {

TEST(AncDefaultsTest, NewCaseHasNoTendonsAndNothingEntered) {
  typANCINF a;
  a.strDistName = "前の地区";
  a.intTendonNum = 5;
  a.usrTENDON[3].intCode = 7;
  a.usrTENDONDetail[2].sngqu = 3;
  a.SuiheiKakudo = 12;
  DataInit_DefaultData(a);
  EXPECT_EQ(a.strDistName, "");
  EXPECT_EQ(a.intTendonNum, 0);
  for (const auto& t : a.usrTENDON) {
    EXPECT_EQ(t.intCode, 0);
    EXPECT_EQ(t.intMeCode, 0);
    EXPECT_EQ(t.intStaNo, 0);
    EXPECT_EQ(t.strAncName, "");
    EXPECT_EQ(t.sngStrsAdh[0], 0);
    EXPECT_EQ(t.sngStrsAdh[1], 0);
    EXPECT_EQ(t.TeityakuType, -1);
    EXPECT_EQ(t.LiftoffIndex, -1);
    EXPECT_EQ(t.FixingIndex, -1);
  }
  EXPECT_EQ(a.usrTENDONDetail[2].sngqu, 0);
  for (float v : {a.sngGrade, a.sngGIncLow, a.sngGIncUpp, a.sngGIncInt, a.sngIncLow, a.sngIncUpp,
                  a.sngIncInt})
    EXPECT_EQ(v, -1e38f);
  EXPECT_EQ(a.usrCond[0].sngRndUnit, 0.5f);
  EXPECT_EQ(a.usrCond[1].sngRndUnit, 0.5f);
  EXPECT_EQ(a.bytCalType, 1);
  EXPECT_EQ(a.bytEffPul, 1);
  EXPECT_EQ(a.bytEffClamp, 1);
  EXPECT_EQ(a.bytTensType, 1);
  EXPECT_EQ(a.bytAngType, 1);
  EXPECT_EQ(a.bytExtType, 0);
  EXPECT_EQ(a.bytAssType, 0);
  EXPECT_EQ(a.SuiheiKakudo, 0.0);  // not the not-entered value
  EXPECT_EQ(a.IsSuiheiKaku, 0);
  EXPECT_EQ(a.sngPSafetyFac, 0);
  EXPECT_EQ(a.intGPlateNum, 0);
  EXPECT_EQ(a.tatekankaku, 0.0);
  EXPECT_EQ(a.dblFo, 0.0);
}

TEST(AncDefaultsTest, ClearTendonInfoLeavesEntriesBeforeFirst) {
  std::array<typTENINF, kTendonMax> t{};
  for (auto& e : t) e.intCode = 9;
  basAnchor::ClearTendonInfo(t, 3);
  EXPECT_EQ(t[0].intCode, 9);
  EXPECT_EQ(t[2].intCode, 9);
  EXPECT_EQ(t[3].intCode, 0);
  EXPECT_EQ(t[3].LiftoffIndex, -1);
  EXPECT_EQ(t[32].FixingIndex, -1);
}

TEST(AncRulesTest, PrInForceFollowsTheFormulaKind) {
  typANCINF a;
  DataInit_DefaultData(a);
  a.sngGRest = {3.5f, 35.5f};
  a.dblPrMinus = 80.5;
  EXPECT_EQ(GetPr(a, 1), 35.5f);
  EXPECT_EQ(GetPr(a, 0), 3.5f);
  a.dblPrMinus = 1;  // not in force with intPrCalcType 0
  EXPECT_EQ(GetPr(a, 1), 35.5f);
  a.intPrCalcType = 1;
  EXPECT_EQ(GetPr(a, 1), 1.0f);
  a.sngGRest[1] = 99;  // not in force now
  EXPECT_EQ(GetPr(a, 1), 1.0f);
  SetPr(a, 12.5f, 1);
  EXPECT_EQ(a.dblPrMinus, 12.5);
  EXPECT_EQ(a.sngGRest[1], 99.0f);
  a.intPrCalcType = 0;
  SetPr(a, 7.5f, 1);
  EXPECT_EQ(a.sngGRest[1], 7.5f);
  EXPECT_EQ(a.sngGRest[0], 3.5f);
}

TEST(AncRulesTest, PrIsRoundedToOneDecimalHalvesAwayFromZero) {
  typANCINF a;
  const std::pair<float, float> single[] = {{2.25f, 2.3f}, {-2.25f, -2.3f}, {12.34f, 12.3f}, {0.04f, 0.0f}};
  for (auto [in, out] : single) {
    a.sngGRest[1] = in;
    EXPECT_EQ(GetPr(a, 1), out) << in;
  }
  a.intPrCalcType = 1;
  const std::pair<double, float> dbl[] = {{80.45, 80.5f}, {80.449, 80.4f}, {-0.05, -0.1f}};
  for (auto [in, out] : dbl) {
    a.dblPrMinus = in;
    EXPECT_EQ(GetPr(a, 1), out) << in;
  }
}

struct Count {
  int n = 0;
  template <class... T>
  void operator()(T&...) { ++n; }
};

// Every field of the numbered tables is in the field list, once.
TEST(AncRecordsTest, FieldListsHoldEveryTopLevelField) {
  auto count = [](auto& rec) {
    Count c;
    VisitFields(c, rec);
    return c.n;
  };
  typANCINF a;
  TypKekka k;
  typ_Anc q;
  TypDetailItemInf d;
  typTENINF t;
  AnchorDataForDDE dde;
  EXPECT_EQ(count(a), 52);
  EXPECT_EQ(count(k), 50);
  EXPECT_EQ(count(q), 38);
  EXPECT_EQ(count(d), 16);
  EXPECT_EQ(count(t), 9);
  EXPECT_EQ(count(dde), 13);
}

TEST(AncRulesTest, WedgeRestraintRange) {
  const typM2l r = KusabiRestraintRange();
  EXPECT_EQ(r.sngLow, 1.0f);
  EXPECT_EQ(r.sngUpp, 3.0f);
  EXPECT_EQ(r.intReCal, 0);
  EXPECT_EQ(r.strRef[0], "");
  EXPECT_EQ(r.strRef[1], "");
}

TEST(AncRulesTest, PrTextsAndMethodNames) {
  typANCINF a;
  EXPECT_TRUE(IsPrTypePlus(a));
  EXPECT_EQ(GetStringPr(a), "");
  EXPECT_EQ(GetStringPr(a, true), "(抵抗加算)");
  a.intPrCalcType = 1;
  EXPECT_FALSE(IsPrTypePlus(a));
  EXPECT_EQ(GetStringPr(a), "(滑動減算)");
  const std::pair<int16_t, const char*> names[] = {
      {0, "フェレニウス / 修正フェレニウス式"}, {1, "ビショップ式"}, {2, "ヤンブ式"}, {3, ""}, {-1, ""}};
  for (auto [code, text] : names) {
    a.intAnteiCalctype = code;
    EXPECT_EQ(GetStringAnteiCalc(a), text) << code;
  }
}

// Worked out from the rules by hand: method, t, c, p, k -> PFs, fo.
TEST(AncRulesTest, WhenPFsAndFoApply) {
  struct Case {
    int16_t method, t;
    uint8_t c, p, k;
    bool pfs, fo;
  } cases[] = {
      // Fellenius, resistance addition: off for c = 1 whatever the effects.
      {0, 0, 1, 0, 0, false, false}, {0, 0, 1, 1, 1, false, false},
      {0, 0, 0, 1, 1, true, false},  {0, 0, 0, 0, 1, false, false},
      {0, 0, 0, 1, 0, true, false},
      // Fellenius, sliding subtraction: off only for holding effect alone.
      {0, 1, 1, 1, 0, false, false}, {0, 1, 1, 1, 1, true, false},
      // Bishop: fo never applies.
      {1, 0, 0, 1, 0, true, false},  {1, 0, 1, 1, 0, false, false},
      {1, 0, 1, 0, 1, true, false},  {1, 1, 0, 1, 1, true, false},
      // Janbu: fo follows the Fellenius rule.
      {2, 1, 0, 1, 0, false, false}, {2, 1, 0, 1, 1, true, true},
      {2, 0, 1, 1, 1, true, false},  {2, 0, 0, 1, 1, true, true},
      // Unknown method: neither.
      {5, 0, 0, 1, 1, false, false},
  };
  for (const auto& c : cases) {
    typANCINF a;
    a.intAnteiCalctype = c.method;
    a.intPrCalcType = c.t;
    a.bytCalType = c.c;
    a.bytEffPul = c.p;
    a.bytEffClamp = c.k;
    EXPECT_EQ(isEnabledPFs(a), c.pfs) << c.method << c.t << int(c.c) << int(c.p) << int(c.k);
    EXPECT_EQ(isEnabledFo(a), c.fo) << c.method << c.t << int(c.c) << int(c.p) << int(c.k);
  }
}

TEST(AncRulesTest, DrillingPairAndInclinationRangeByCaseKind) {
  typANCINF a;
  a.intGSakukouType = 1, a.intGSakukou = 90;
  a.intHSakukouType = 0, a.intHSakukou = 115;
  a.intASakukouType = 1, a.intASakukou = 135;
  a.sngGIncLow = 10, a.sngGIncUpp = 30, a.sngGIncInt = 5;
  a.sngIncLow = 20, a.sngIncUpp = 40, a.sngIncInt = 10;
  EXPECT_EQ(DrillingInForce(a, false).diameter, 90);
  EXPECT_EQ(DrillingInForce(a, true).diameter, 135);
  EXPECT_EQ(InclinationRange(a).low, 10);
  a.bytExtType = 1;
  EXPECT_EQ(DrillingInForce(a, false).type, 0);
  EXPECT_EQ(DrillingInForce(a, false).diameter, 115);
  EXPECT_EQ(DrillingInForce(a, true).diameter, 135);
  auto r = InclinationRange(a);
  EXPECT_EQ(r.low, 20);
  EXPECT_EQ(r.upp, 40);
  EXPECT_EQ(r.step, 10);
  EXPECT_FALSE(r.firstOnly);
  a.IsFixTd = -1;
  EXPECT_TRUE(InclinationRange(a).firstOnly);
}

}  // namespace
