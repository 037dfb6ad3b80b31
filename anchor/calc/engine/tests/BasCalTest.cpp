// The calculation steps against numbers worked by hand from the formulas
// (pi = 3.1415926535897 throughout).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <string_view>

#include "anchor/calc/engine/CalcRound.h"
#include "anchor/calc/engine/tests/EngineFixture.h"
#include "platform/vb/vb.h"

using namespace basCal;
using enginetest::EngineTest;
using enginetest::Method;
using enginetest::Tendon;

namespace {

std::vector<float> Angles(float lo, float up, float st) {
  int16_t n = MakeAngleList(g, lo, up, st);
  EXPECT_EQ(n, static_cast<int16_t>(g.sngCalAngle.size()));
  return g.sngCalAngle;
}

}  // namespace

TEST_F(EngineTest, AngleListRunsInStepsAndClosesWithTheUpperAngle) {
  struct Case {
    float lo, up, st;
    std::vector<float> want;
  } cases[] = {
      {30, 45, 5, {30, 35, 40, 45}},
      {30, 44, 5, {30, 35, 40, 44}},
      {30, 31, 0.3f, {30.0f, 30.3f, 30.6f, 30.9f, 31.0f}},
      {30, 45, 0, {30, 45}},
      {30, 30, 0, {30}},
      {30, 30, 1, {30}},
      {30.26f, 31, 1, {30.3f, 31}},   // +0.04 lifts 30.26 to 30.3
      {30.22f, 31, 1, {30.3f, 31}},   // 30.26 -> 30.3
      {30.20f, 31, 1, {30.2f, 31}},   // 30.24 -> 30.2
      {30.21f, 31, 1, {30.3f, 31}},   // 30.25 -> 30.3 (its Single is 30.2099991)
      {30, 44.21f, 5, {30, 35, 40, 44.3f}},  // the upper angle likewise
      {10, 45, 5, {10, 15, 20, 25, 30, 35, 40, 45}},
  };
  for (const auto& c : cases) {
    auto got = Angles(c.lo, c.up, c.st);
    ASSERT_EQ(got.size(), c.want.size()) << c.lo << "-" << c.up << "/" << c.st;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], c.want[i]);
  }
  // Wrong ranges give no angle and leave the list as it was.
  EXPECT_EQ(MakeAngleList(g, 45, 30, 5), 0);
  EXPECT_EQ(MakeAngleList(g, 30, 45, -1), 0);
  EXPECT_EQ(g.sngCalAngle.size(), 8u);
  // A step too small to move the angle at one decimal closes with the upper angle.
  EXPECT_EQ(Angles(30, 31, 0.01f), (std::vector<float>{30, 31}));
  // The same range asked for again, into a list changed since, and into
  // other lists, gives the same angles.
  g.sngCalAngle = {1, 2, 3};
  EXPECT_EQ(Angles(30, 31, 0.01f), (std::vector<float>{30, 31}));
  CalcLists other;
  other.sngCalAngle = {7};
  EXPECT_EQ(MakeAngleList(other, 30, 31, 0.01f), 2);
  EXPECT_EQ(other.sngCalAngle, (std::vector<float>{30, 31}));
  EXPECT_EQ(Angles(30, 44, 5), (std::vector<float>{30, 35, 40, 44}));
  // One-angle ranges (a layout's) in turn and back, more of them than are
  // kept, each into a list that holds others: each list is its angle alone.
  for (const int dir : {1, -1})
    for (int k = 0; k < 40; ++k) {
      const float a = 15.0f + static_cast<float>(dir > 0 ? k % 20 : 19 - k % 20);
      g.sngCalAngle = {1, 2, 3};
      EXPECT_EQ(Angles(a, a, 1), (std::vector<float>{a})) << a;
    }
}

// A row's index names a row of its list only from 0 to the last; below or
// beyond (and, for a tendon, beyond the rows the design owns) it names the
// empty row, whatever the list holds.
TEST(ListRows, IndicesOutsideTheListNameTheEmptyRow) {
  CalcLists l;
  l.usrCalMst.resize(3);
  l.usrCalTen.resize(3);
  for (size_t i = 0; i < 3; ++i) {
    l.usrCalMst[i].MT_MENAME = "M" + std::to_string(i);
    l.usrCalTen[i].strTdName = "T" + std::to_string(i);
  }
  struct Case {
    int16_t index;
    size_t live;
    const char* method;  // nullptr: the empty row
    const char* tendon;
  };
  constexpr size_t kAll = CalcLists::kAllRows;
  const Case cases[] = {
      {0, kAll, "M0", "T0"},    {2, kAll, "M2", "T2"},   {3, kAll, nullptr, nullptr},
      {-1, kAll, nullptr, nullptr}, {-32768, kAll, nullptr, nullptr}, {32767, kAll, nullptr, nullptr},
      {1, 2, "M1", "T1"},       {2, 2, "M2", nullptr},   {-1, 2, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    l.tenLive = c.live;
    typCALREC row{};
    row.intMstIdx = row.intTenIdx = c.index;
    EXPECT_EQ(RowAt(l.usrCalMst, c.index) != nullptr, c.method != nullptr) << c.index;
    if (c.method) EXPECT_EQ(MstOf(l, row).MT_MENAME, c.method) << c.index;
    else EXPECT_EQ(&MstOf(l, row), &NoMethodRow()) << c.index;
    if (c.tendon) EXPECT_EQ(TenOf(l, row).strTdName, c.tendon) << c.index << " of " << c.live;
    else EXPECT_EQ(&TenOf(l, row), &NoTendonRow()) << c.index << " of " << c.live;
  }
}

TEST_F(EngineTest, CalculationTypeOfEveryMethodPair) {
  struct P {
    int16_t code, me, st, type;
  } table[] = {{2, 1, 2, 2},  {2, 1, 3, 2},  {2, 1, 0, 1},  {2, 1, 1, 1},  {1, 6, 0, 3},
               {1, 7, 0, 4},  {4, 1, 0, 5},  {5, 1, 0, 6},  {1, 8, 0, 7},  {1, 9, 0, 8},
               {1, 10, 0, 10}, {1, 11, 0, 11}, {1, 12, 0, 12}, {1, 13, 0, 13}, {1, 14, 0, 14},
               {1, 2, 0, 15}, {1, 5, 0, 16}, {1, 15, 0, 17}, {1, 16, 0, 18}, {3, 4, 0, 19},
               {1, 17, 0, 20}, {1, 18, 0, 21}, {1, 19, 0, 22}, {1, 20, 0, 23}, {1, 1, 0, 0},
               {1, 3, 0, 0},  {3, 1, 0, 0},  {9, 1, 0, 0}};
  for (const auto& p : table) {
    typCALREC r;
    r.usrTen.intCode = p.code;
    r.usrTen.intMeCode = p.me;
    r.usrTen.intStaNo = p.st;
    SetCalType(r);
    EXPECT_EQ(r.intCalType, p.type) << p.code << "," << p.me;
  }
  EXPECT_FALSE(IsLsaMethod(22));
  EXPECT_TRUE(IsLsaMethod(3));
  EXPECT_FALSE(IsLsaMethodNoTaikatai(8));
  EXPECT_FALSE(IsLaMethod(18));
  EXPECT_TRUE(IsLaMethod(22));
  EXPECT_FALSE(IsTaubMethod(22));
  EXPECT_FALSE(IsDsMethod(23));
  EXPECT_TRUE(IsDsMethod(0));
}

// ---------------------------------------------------------- design force

class DesignForceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& a = morlak::g.usrAnc;
    a.bytExtType = 0;
    a.intPrType = 0;
    a.sngGHInterval = 2.0f;
    a.intGPlateNum = 2;
    a.sngGrade = 20;
    a.sngAngFri = 0.5f;
    a.bytCalType = 1;
    a.bytEffPul = 1;
    a.bytEffClamp = 1;
    a.intAnteiCalctype = 0;
    a.intPrCalcType = 0;
    a.sngGRest = {10.0f, 100.0f};
    a.sngPSafetyFac = 1.2f;
  }
  int16_t Force(float alpha, typCALFORCE& f) {
    g.sngCalAngle = {alpha};
    typCALREC r;
    r.intAngleIdx = 0;
    return CalcDesignForce(C(), r, f);
  }
};

TEST_F(DesignForceTest, FelleniusResistanceAdditionInBothUnitSystems) {
  typCALFORCE f;
  // SI: beta 50; n = cos50 + 0.5 sin50 = 0.6427876 + 0.3830222 = 1.0258098;
  // Po = 100 / 1.0258098 = 97.484 -> +0.04 -> 97.5; Td = 97.5 x 2 / 2 = 97.5.
  EXPECT_EQ(Force(30, f), 0);
  EXPECT_DOUBLE_EQ(f.dblBeta, 50.0);
  EXPECT_NEAR(CalcNAlpha(C(), 50, 30), 1.0258098, 1e-6);
  EXPECT_FLOAT_EQ(f.sngPo0, 97.5f);
  EXPECT_FLOAT_EQ(f.sngPo, 97.5f);
  EXPECT_FLOAT_EQ(f.sngTd, 97.5f);
  // Gravity units read Pr of their own slot: 10.0 / 1.0258098 = 9.748 -> 9.8.
  morlak::g.pintUnit = 0;
  EXPECT_EQ(Force(30, f), 0);
  EXPECT_FLOAT_EQ(f.sngTd, 9.8f);
  EXPECT_EQ(FormatPrValue(0), "10.0");
}

TEST_F(DesignForceTest, RoundingAddsFourHundredthsBeforeOneDecimal) {
  auto& a = morlak::g.usrAnc;
  a.IsFixTd = -1;
  typCALFORCE f;
  struct {
    float fixed, want;
    int16_t rc;
  } cases[] = {{97.41f, 97.5f, 0},  {97.40f, 97.4f, 0},       {105.21f, 105.3f, 0},  // Single 105.2099991
               {9999.90f, 9999.9f, 0}, {9999.91f, 10000.0f, 1}, {0, 0, 1}};
  for (auto c : cases) {
    a.sngFixTd = c.fixed;
    EXPECT_EQ(Force(30, f), c.rc) << c.fixed;
    EXPECT_FLOAT_EQ(f.sngTd, c.want) << c.fixed;
    EXPECT_EQ(f.dblBeta, 0);
  }
  // The automatic layout computes Td from Pr even with a fixed force.
  morlak::g.pblnAutoCalc = true;
  EXPECT_EQ(Force(30, f), 0);
  EXPECT_FLOAT_EQ(f.sngTd, 97.5f);
  // ... and reports a Td above its limit.
  a.IsTdLimit = -1;
  a.sngTdLimit = 90;
  EXPECT_EQ(Force(30, f), 2);
  EXPECT_FLOAT_EQ(f.sngTd, 97.5f);
}

// Po and Td round up from one hundredth of their decimal value, also where
// their Single lies just below it.
// - Pr 338.8, theta 25, alpha 45: n = cos 70 + 0.5 sin 70 = 0.3420201 +
//   0.4698463 = 0.8118665; Po = 338.8 / 0.8118665 = 417.3100 -> 417.35 ->
//   417.4 (its Single 417.3099976); Td = 417.4 x 2.5 / 2 = 521.75 -> 521.8.
// - A wall, 50.1 kN/m at 2.1 m, alpha 0: Td = 105.21 -> 105.25 -> 105.3.
TEST_F(DesignForceTest, PoAndTdRoundUpFromOneHundredthOfTheirDecimalValue) {
  auto& a = morlak::g.usrAnc;
  a.sngGRest = {0, 338.8f};
  a.sngGrade = 25;
  a.sngGHInterval = 2.5f;
  typCALFORCE f;
  EXPECT_EQ(Force(45, f), 0);
  EXPECT_FLOAT_EQ(f.sngPo0, 417.4f);
  EXPECT_FLOAT_EQ(f.sngTd, 521.8f);
  a.bytExtType = 1;
  a.usrHor[0].bytHorUnit = 0;
  a.usrHor[1].sngHori = 50.1f;
  a.sngHInterval = 2.1f;
  EXPECT_EQ(Force(0, f), 0);
  EXPECT_FLOAT_EQ(f.sngTd, 105.3f);
}

TEST_F(DesignForceTest, PoBelowPrIsReplacedOnlyWhenTheLimitSaysSo) {
  auto& a = morlak::g.usrAnc;
  // Tightening only: n = tan(phi) sin(beta) = 1.2 x sin 90 = 1.2;
  // Po = 100 / 1.2 = 83.33 -> 83.4.
  a.bytEffPul = 0;
  a.sngAngFri = 1.2f;
  typCALFORCE f;
  morlak::g.tables.limit.pusrM1.intRe = 0;
  Force(70, f);
  EXPECT_FLOAT_EQ(f.sngPo0, 83.4f);
  EXPECT_FLOAT_EQ(f.sngPo, 83.4f);
  EXPECT_FLOAT_EQ(f.sngTd, 83.4f);
  morlak::g.tables.limit.pusrM1.intRe = 1;
  Force(70, f);
  EXPECT_FLOAT_EQ(f.sngPo0, 83.4f);
  EXPECT_FLOAT_EQ(f.sngPo, 100.0f);
  EXPECT_FLOAT_EQ(f.sngTd, 100.0f);
}

// Both effects counted make n = cos(beta) + tan(phi) sin(beta) above 1 over
// these angles, so Po falls below Pr; replaced by Pr, Td = Pr a / m at every
// angle. Pr 250 kN/m, a 2.5 m, m 3, theta 20, tan(phi) 0.5:
// alpha 20: n = cos40 + 0.5 sin40 = 1.0874382, Po = 229.898 -> 229.9;
// alpha 25: n = cos45 + 0.5 sin45 = 1.0606602, Po = 235.702 -> 235.7;
// replaced: Td = 250 x 2.5 / 3 = 208.333 -> 208.4 at both;
// kept: Td = 229.9 x 2.5 / 3 = 191.583 -> 191.6 and 235.7 x 2.5 / 3 = 196.417 -> 196.5.
TEST_F(DesignForceTest, BothEffectsGiveTheSameTdAtEveryAngleOnlyWhenPoIsReplacedByPr) {
  auto& a = morlak::g.usrAnc;
  a.sngGRest = {0, 250.0f};
  a.sngGHInterval = 2.5f;
  a.intGPlateNum = 3;
  struct Case {
    int16_t replace;
    float alpha, po0, po, td;
  } cases[] = {
      {1, 20, 229.9f, 250.0f, 208.4f},
      {1, 25, 235.7f, 250.0f, 208.4f},
      {0, 20, 229.9f, 229.9f, 191.6f},
      {0, 25, 235.7f, 235.7f, 196.5f},
  };
  for (const auto& c : cases) {
    morlak::g.tables.limit.pusrM1.intRe = c.replace;
    typCALFORCE f;
    EXPECT_EQ(Force(c.alpha, f), 0);
    EXPECT_FLOAT_EQ(f.sngPo0, c.po0) << c.replace << " " << c.alpha;
    EXPECT_FLOAT_EQ(f.sngPo, c.po) << c.replace << " " << c.alpha;
    EXPECT_FLOAT_EQ(f.sngTd, c.td) << c.replace << " " << c.alpha;
  }
}

TEST_F(DesignForceTest, PullingOnlyMultipliesBySafetyFactorForTheCalcTypeZero) {
  auto& a = morlak::g.usrAnc;
  a.bytEffClamp = 0;
  typCALFORCE f;
  // bytCalType 0: n = PFs cos50 = 1.2 x 0.6427876; Po = 129.64 -> 129.7.
  a.bytCalType = 0;
  Force(30, f);
  EXPECT_FLOAT_EQ(f.sngPo, 129.7f);
  // bytCalType 1: n = cos50; Po = 155.57 -> 155.6.
  a.bytCalType = 1;
  Force(30, f);
  EXPECT_FLOAT_EQ(f.sngPo, 155.6f);
}

TEST_F(DesignForceTest, BishopNeedsAPlannedSafetyFactor) {
  auto& a = morlak::g.usrAnc;
  a.intAnteiCalctype = 1;
  typCALFORCE f;
  // m_alpha = cos20 (1 + tan20 x 0.5 / 1.2) = 1.0822;
  // n = cos50 + 0.5 sin30 / 1.0822 = 0.8737985; Po = 114.44 -> 114.5.
  EXPECT_EQ(Force(30, f), 0);
  // The factor is a result of the design: the case itself is left as it was.
  ASSERT_TRUE(ctx_->nalphaSet);
  EXPECT_DOUBLE_EQ(ctx_->nalpha, 1.0822);
  EXPECT_EQ(a.dblnalpha, 0);
  EXPECT_FLOAT_EQ(f.sngTd, 114.5f);
  // PFs 0 would divide by zero: no force for the angle.
  a.sngPSafetyFac = 0;
  EXPECT_EQ(Force(30, f), 1);
  EXPECT_FLOAT_EQ(f.sngTd, 0);
  a.intAnteiCalctype = 2;
  EXPECT_EQ(Force(30, f), 1);
  EXPECT_EQ(CalcMAlphaJanbu(morlak::g.usrAnc), 0);
}

// The Janbu terms are Singles taken left to right as the formulas read:
// (PFs / fo) x cos(beta), then / cos(theta); tan(phi) sin(alpha) / n_alpha,
// then x fo, then / PFs. These two cases put Po within 1e-5 of a hundredth
// where the rounding turns (Po + 0.04 to one decimal), so the last bit of
// n decides; worked step by step in Singles:
//  theta 7, alpha 20, tan(phi) 0.31, PFs 1.00, fo 1.20, addition, type 0:
//   n_alpha = cos^2 7 (1 + tan7 x 0.31) = 1.0226; n = 0.8517645 (Single
//   0.85176450), Po = 300 / n = 352.21002 -> 352.25002 -> 352.3 (taking
//   cos(beta) / cos(theta) first gives 0.85176456 and 352.2).
//  theta 6, alpha 45, tan(phi) 0.45, PFs 1.25, fo 1.20, subtraction:
//   n_alpha = 1.0265; n = 0.93037099, Po = 250 / n = 268.71002 -> 268.8
//   (fo / PFs first: 0.93037105 and 268.7).
TEST_F(DesignForceTest, JanbuTermsAreSinglesInTheOrderTheFormulasRead) {
  auto& a = morlak::g.usrAnc;
  struct {
    const char* what;
    float theta, alpha, tanPhi, pfs;
    double fo, pr;
    int16_t prKind;
    float po;
  } cases[] = {{"addition, type 0", 7, 20, 0.31f, 1.00f, 1.20, 300, 0, 352.3f},
               {"subtraction", 6, 45, 0.45f, 1.25f, 1.20, 250, 1, 268.8f}};
  for (const auto& c : cases) {
    a.intAnteiCalctype = 2;
    a.bytCalType = 0;
    a.sngGrade = c.theta;
    a.sngAngFri = c.tanPhi;
    a.sngPSafetyFac = c.pfs;
    a.dblFo = c.fo;
    a.intPrCalcType = c.prKind;
    a.sngGRest = {0, static_cast<float>(c.pr)};
    a.dblPrMinus = c.pr;
    a.sngGHInterval = 1;
    a.intGPlateNum = 1;
    typCALFORCE f;
    EXPECT_EQ(Force(c.alpha, f), 0) << c.what;
    EXPECT_FLOAT_EQ(f.sngPo0, c.po) << c.what;
  }
}

// Pulling alone where PFs does not apply (its box disabled, the value 0):
// n = cos(beta), under Janbu cos(beta) / cos(theta); the factor needs PFs
// and stays 0. theta 20, alpha 30: cos50 = 0.6427876, cos20 = 0.9396926.
TEST_F(DesignForceTest, PullingAloneUnderBishopAndJanbuReadsNoSafetyFactor) {
  auto& a = morlak::g.usrAnc;
  a.sngPSafetyFac = 0;
  a.bytEffClamp = 0;
  a.dblPrMinus = 100;
  struct {
    const char* what;
    int16_t method, prKind;
    uint8_t calType;
    int16_t rc;
    float po;
  } cases[] = {
      // 100 / 0.6427876 = 155.572 -> 155.6
      {"Bishop addition, type 1", 1, 0, 1, 0, 155.6f},
      {"Bishop subtraction", 1, 1, 1, 0, 155.6f},
      // 100 / 0.6840403 = 146.190 -> 146.2
      {"Janbu addition, type 1", 2, 0, 1, 0, 146.2f},
      {"Janbu subtraction", 2, 1, 0, 0, 146.2f},
      // type 0 under addition multiplies by PFs: nothing to divide by
      {"Bishop addition, type 0", 1, 0, 0, 1, 0.0f},
  };
  for (const auto& c : cases) {
    a.intAnteiCalctype = c.method;
    a.intPrCalcType = c.prKind;
    a.bytCalType = c.calType;
    typCALFORCE f;
    EXPECT_EQ(Force(30, f), c.rc) << c.what;
    EXPECT_FLOAT_EQ(f.sngPo0, c.po) << c.what;
    EXPECT_FLOAT_EQ(f.sngTd, c.po) << c.what;  // a 2.0, m 2
    EXPECT_EQ(ctx_->nalpha, 0) << c.what;
  }
}

// theta 20, alpha 30, beta 50, tan(phi) 0.5, PFs 1.2, fo 1.1, Pr 100 (by
// addition or subtraction); m_alpha = cos20 (1 + tan20 x 0.5 / 1.2) = 1.0822,
// n_alpha = cos^2 20 (1 + tan20 x 0.5 / 1.2) = 1.0169. Po = 100 / n + 0.04 to
// one decimal.
TEST_F(DesignForceTest, EffectFactorOfEveryMethodAndKindOfPr) {
  auto& a = morlak::g.usrAnc;
  a.dblPrMinus = 100;
  a.dblFo = 1.1;
  struct {
    const char* what;
    int16_t method, prKind;
    uint8_t pul, clamp, calType;
    float po;
  } cases[] = {
      // cos50 + 0.5 sin50 / 1.2 = 0.9619728 -> 103.953
      {"Fellenius subtraction, both", 0, 1, 1, 1, 1, 104.0f},
      // 0.5 sin50 / 1.2 = 0.3191852 -> 313.298
      {"Fellenius subtraction, tightening", 0, 1, 0, 1, 1, 313.3f},
      // cos50 = 0.6427876 -> 155.572
      {"Fellenius subtraction, pulling", 0, 1, 1, 0, 0, 155.6f},
      // cos50 + 0.5 sin30 / 1.0822 / 1.2 = 0.8352967 -> 119.718
      {"Bishop subtraction, both", 1, 1, 1, 1, 1, 119.8f},
      // sin30 x 0.5 / 1.0822 = 0.2310109 -> 432.880
      {"Bishop addition, tightening", 1, 0, 0, 1, 1, 432.9f},
      // (1.2 / 1.1) cos50 / cos20 + 0.5 sin30 / 1.0169 = 0.7462258 + 0.2458452 -> 100.799
      {"Janbu addition, both, type 0", 2, 0, 1, 1, 0, 100.8f},
      // cos50 / cos20 + 0.5 sin30 / 1.0169 = 0.9298855 -> 107.540
      {"Janbu addition, both, type 1", 2, 0, 1, 1, 1, 107.6f},
      // (1.2 / 1.1) cos50 / cos20 = 0.7462258 -> 134.008
      {"Janbu addition, pulling, type 0", 2, 0, 1, 0, 0, 134.0f},
      // cos50 / cos20 + 0.2458452 x 1.1 / 1.2 = 0.9093984 -> 109.963
      {"Janbu subtraction, both", 2, 1, 1, 1, 1, 110.0f},
      // 0.2458452 x 1.1 / 1.2 = 0.2253581 -> 443.738
      {"Janbu subtraction, tightening", 2, 1, 0, 1, 1, 443.8f},
  };
  for (const auto& c : cases) {
    a.intAnteiCalctype = c.method;
    a.intPrCalcType = c.prKind;
    a.bytEffPul = c.pul;
    a.bytEffClamp = c.clamp;
    a.bytCalType = c.calType;
    typCALFORCE f;
    EXPECT_EQ(Force(30, f), 0) << c.what;
    EXPECT_FLOAT_EQ(f.sngPo0, c.po) << c.what;
    EXPECT_FLOAT_EQ(f.sngTd, c.po) << c.what;  // a 2.0, m 2
  }
}

// Fellenius addition, both effects, type 1: Po 97.5 as above.
TEST_F(DesignForceTest, ForcePerAnchorAndTheHorizontalAngle) {
  auto& a = morlak::g.usrAnc;
  typCALFORCE f;
  // Td = Po / number of anchors: 97.5 / 4 = 24.375 -> 24.4.
  a.intPrType = 1;
  a.sngAncNum = 4;
  EXPECT_EQ(Force(30, f), 0);
  EXPECT_FLOAT_EQ(f.sngTd, 24.4f);
  // Td = Po a / m / cos(alpha_H): 97.5 / cos20 = 103.757 -> 103.8.
  a.intPrType = 0;
  a.IsSuiheiKaku = -1;
  a.SuiheiKakudo = 20;
  EXPECT_EQ(Force(30, f), 0);
  EXPECT_FLOAT_EQ(f.sngPo, 97.5f);
  EXPECT_FLOAT_EQ(f.sngTd, 103.8f);
  // A wall case too: 2 x 100 / cos30 / cos20 = 245.76 -> 245.8.
  a.bytExtType = 1;
  a.usrHor[1].sngHori = 100;
  a.usrHor[0].bytHorUnit = 0;
  a.sngHInterval = 2.0f;
  EXPECT_EQ(Force(30, f), 0);
  EXPECT_FLOAT_EQ(f.sngTd, 245.8f);
}

TEST_F(DesignForceTest, RetainingWallDividesByCosAlpha) {
  auto& a = morlak::g.usrAnc;
  a.bytExtType = 1;
  a.usrHor[1].sngHori = 100;
  a.usrHor[0].bytHorUnit = 0;
  a.sngHInterval = 2.0f;
  typCALFORCE f;
  // 2 x 100 / cos30 = 230.94 -> 231.0
  EXPECT_EQ(Force(30, f), 0);
  EXPECT_FLOAT_EQ(f.sngTd, 231.0f);
  EXPECT_FLOAT_EQ(f.sngPo, 100.0f);
  // per anchor: 100 / cos30 = 115.47 -> 115.5
  a.usrHor[0].bytHorUnit = 1;
  Force(30, f);
  EXPECT_FLOAT_EQ(f.sngTd, 115.5f);
  EXPECT_EQ(Force(95, f), 1);
  EXPECT_FLOAT_EQ(f.sngTd, 0);
  EXPECT_EQ(Force(90, f), 1);
}

// Designs on one set of lists keep the force per metre of an angle by what
// it is worked out from. Each step changes one of those sources, so a force
// kept without that part would be the step before's: every force is the
// one a context on lists of its own works out, with the Bishop or Janbu
// factor it leaves, and those worked by hand are as worked (Pr 100, a 2.0,
// m 2, so Td = Po):
//  alpha 30, theta 20: n = cos50 + 0.5 sin50 = 1.0258098, Po 97.484 -> 97.5;
//  alpha 35: n = cos55 + 0.5 sin55 = 0.9831524, Po 101.714 -> 101.8;
//  theta 25: n = cos60 + 0.5 sin60 = 0.9330127, Po 107.180 -> 107.2;
//  tan(phi) 0.6: n = 0.5 + 0.6 x 0.8660254 = 1.0196152, Po 98.076 -> 98.1;
//  replaced by Pr: Po0 98.1, Po 100;
//  type 0: n = 1.2 x 0.5 + 0.5196152 = 1.1196152, Po0 89.316 -> 89.4;
//  PFs 1.5: n = 0.75 + 0.5196152 = 1.2696152, Po0 78.764 -> 78.8;
//  pulling alone: n = PFs cos60 = 0.75, Po 133.333 -> 133.4;
//  neither effect: n as both, Po0 78.8;  tightening alone: n = 0.5196152,
//  Po 192.450 -> 192.5;  Pr less 100: n = 0.5196152 / 1.5, Po 288.675 -> 288.7.
TEST_F(DesignForceTest, AKeptForceIsTheOneItsOwnSourcesGive) {
  auto& st = morlak::g;
  st.pintUnit = 1;
  st.tables.limit.pusrM1.intRe = 0;
  using Change = void (*)(morlak::ComponentState&);
  struct Step {
    const char* what;
    Change change;
    float alpha;
    float po0, po;  // 0: not worked by hand
  } steps[] = {
      {"first", [](morlak::ComponentState&) {}, 30, 97.5f, 97.5f},
      {"the angle", [](morlak::ComponentState&) {}, 35, 101.8f, 101.8f},
      {"the slope", [](morlak::ComponentState& s) { s.usrAnc.sngGrade = 25; }, 35, 107.2f, 107.2f},
      {"tan(phi)", [](morlak::ComponentState& s) { s.usrAnc.sngAngFri = 0.6f; }, 35, 98.1f, 98.1f},
      {"the limit", [](morlak::ComponentState& s) { s.tables.limit.pusrM1.intRe = 1; }, 35, 98.1f, 100.0f},
      {"the calculation type", [](morlak::ComponentState& s) { s.usrAnc.bytCalType = 0; }, 35, 89.4f, 100.0f},
      {"PFs", [](morlak::ComponentState& s) { s.usrAnc.sngPSafetyFac = 1.5f; }, 35, 78.8f, 100.0f},
      {"the tightening effect", [](morlak::ComponentState& s) { s.usrAnc.bytEffClamp = 0; }, 35, 133.4f, 133.4f},
      {"the pulling effect", [](morlak::ComponentState& s) { s.usrAnc.bytEffPul = 0; }, 35, 78.8f, 100.0f},
      {"tightening alone", [](morlak::ComponentState& s) { s.usrAnc.bytEffClamp = 1; }, 35, 192.5f, 192.5f},
      {"the kind of Pr", [](morlak::ComponentState& s) {
         s.usrAnc.intPrCalcType = 1;
         s.usrAnc.dblPrMinus = 100;
       }, 35, 288.7f, 288.7f},
      {"the Bishop method", [](morlak::ComponentState& s) { s.usrAnc.intAnteiCalctype = 1; }, 35, 0, 0},
      {"the same again", [](morlak::ComponentState&) {}, 35, 0, 0},
      {"the Janbu method", [](morlak::ComponentState& s) {
         s.usrAnc.intAnteiCalctype = 2;
         s.usrAnc.dblFo = 1.0;
       }, 35, 0, 0},
      {"fo", [](morlak::ComponentState& s) { s.usrAnc.dblFo = 1.2; }, 35, 0, 0},
      {"Pr", [](morlak::ComponentState& s) { s.usrAnc.dblPrMinus = 120; }, 35, 0, 0},
      {"Fellenius again", [](morlak::ComponentState& s) { s.usrAnc.intAnteiCalctype = 0; }, 35, 0, 0},
  };
  typCALFORCE last;
  double lastFactor = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(st);
    typCALFORCE f;
    const int16_t rc = Force(step.alpha, f);
    CalcLists own;
    own.sngCalAngle = {step.alpha};
    CalcContext fresh(st.usrAnc, st.tables, st.pintUnit, st.pblnAutoCalc, own, nullptr);
    typCALFORCE want;
    EXPECT_EQ(rc, CalcDesignForceAt(fresh, 0, want));
    EXPECT_EQ(f, want);
    EXPECT_EQ(ctx_->nalphaSet, fresh.nalphaSet);
    EXPECT_EQ(ctx_->nalpha, fresh.nalpha);
    if (step.po0 > 0) {
      EXPECT_EQ(rc, 0);
      EXPECT_FLOAT_EQ(f.sngPo0, step.po0);
      EXPECT_FLOAT_EQ(f.sngPo, step.po);
      EXPECT_FLOAT_EQ(f.sngTd, step.po);
    }
    // Each change moves the force or the factor: a force kept past it
    // would be found out above.
    if (std::string_view(step.what) != "the same again" && std::string_view(step.what) != "first") {
      EXPECT_TRUE(!(f == last) || (fresh.nalphaSet && fresh.nalpha != lastFactor));
    }
    last = f;
    lastFactor = fresh.nalphaSet ? fresh.nalpha : 0;
  }
  // Many angles of a few slopes, more than the table has slots.
  for (int i = 0; i < 400; ++i) {
    st.usrAnc.sngGrade = static_cast<float>(20 + i % 3);
    const float alpha = static_cast<float>(i) * 0.2f;
    typCALFORCE f;
    const int16_t rc = Force(alpha, f);
    CalcLists own;
    own.sngCalAngle = {alpha};
    CalcContext fresh(st.usrAnc, st.tables, st.pintUnit, st.pblnAutoCalc, own, nullptr);
    typCALFORCE want;
    EXPECT_EQ(rc, CalcDesignForceAt(fresh, 0, want)) << i;
    EXPECT_EQ(f, want) << i;
  }
}

// ---------------------------------------------------- tensile, lsa, la, La

TEST_F(EngineTest, TensileCoefficientsByStandardAndClass) {
  auto& a = morlak::g.usrAnc;
  a.bytAssType = 0;
  a.bytTensType = 0;
  EXPECT_FLOAT_EQ(static_cast<float>(GetTensileCoef(morlak::g.tables, a, 0)), 0.65f);
  a.bytTensType = 2;
  EXPECT_FLOAT_EQ(static_cast<float>(GetTensileCoef(morlak::g.tables, a, 1)), 0.90f);
  a.bytTensType = 3;
  EXPECT_EQ(GetTensileCoef(morlak::g.tables, a, 0), 0);
  a.bytAssType = 1;  // lock-off whatever the class
  a.bytTensType = 0;
  EXPECT_FLOAT_EQ(static_cast<float>(GetTensileCoef(morlak::g.tables, a, 0)), 0.70f);
  a.bytTensType = 2;
  EXPECT_FLOAT_EQ(static_cast<float>(GetTensileCoef(morlak::g.tables, a, 1)), 0.80f);
}

// Contexts made one after another, over the standards and classes in turn
// (each coefficient of each following another), hold each case's own
// coefficients at their sixth decimal: 0.65 as a Single lies just below.
TEST_F(EngineTest, EachContextHoldsItsCasesCoefficients) {
  auto& a = morlak::g.usrAnc;
  const std::pair<uint8_t, uint8_t> order[] = {{0, 1}, {0, 1}, {0, 0}, {1, 0}, {0, 2},
                                               {0, 1}, {1, 0}, {0, 0}, {0, 2}, {0, 3}};
  const double tus[] = {0.6, 0.6, 0.65, 0.7, 0.75, 0.6, 0.7, 0.65, 0.75, 0};
  const double tys[] = {0.75, 0.75, 0.8, 0.8, 0.9, 0.75, 0.8, 0.8, 0.9, 0};
  for (size_t i = 0; i < std::size(order); ++i) {
    a.bytAssType = order[i].first;
    a.bytTensType = order[i].second;
    EXPECT_EQ(C().coefTus, tus[i]) << i;
    EXPECT_EQ(C().coefTys, tys[i]) << i;
  }
}

// Pr in force at one decimal and the skin friction at two, as their
// decimal texts read (a Single by its seven digits: 123.45 is held as
// 123.4499969, whose text rounds up), each for the case and unit of its own
// context.
TEST_F(EngineTest, EachContextHoldsItsCasesPrAndSkinFriction) {
  auto& a = morlak::g.usrAnc;
  struct Case {
    int16_t unit, prType;
    float rest;
    double minus;
    float resFri;
    double pr;
    float resFriRounded;
  };
  const Case cases[] = {
      {1, 0, 123.45f, 0, 0.125f, 123.5, 0.13f},
      {0, 0, 12.34f, 0, 1.005f, 12.3, 1.01f},
      {1, 1, 99.0f, 10.25, 0.5f, 10.3, 0.5f},
      {1, 0, 300.0f, 0, 0.3f, 300.0, 0.3f},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& k = cases[i];
    morlak::g.pintUnit = k.unit;
    a.intPrCalcType = k.prType;
    a.sngGRest[static_cast<size_t>(k.unit)] = k.rest;
    a.dblPrMinus = k.minus;
    a.usrCond[static_cast<size_t>(k.unit)].sngResFri = k.resFri;
    EXPECT_EQ(C().prRounded, k.pr) << i;
    EXPECT_EQ(C().resFriRounded, k.resFriRounded) << i;
  }
}

TEST_F(EngineTest, AContextTakesTheValuesOfTheLastOnlyFromTheSameSources) {
  // One set of lists through contexts whose case or tables change one
  // source at a time: each context's values are the hand roundings, and
  // those of a context on lists of its own.
  auto& st = morlak::g;
  auto& a = st.usrAnc;
  st.pintUnit = 1;
  a.bytAssType = 0;
  a.bytTensType = 0;
  a.intPrCalcType = 0;
  a.sngGRest = {55.55f, 123.45f};
  a.dblPrMinus = 10.25;
  a.usrCond[0].sngResFri = 1.005f;
  a.usrCond[1].sngResFri = 0.125f;
  struct Step {
    const char* what;
    void (*change)(morlak::ComponentState&);
    double tus, tys, pr;
    float resFri;
  } steps[] = {
      {"first", [](morlak::ComponentState&) {}, 0.65, 0.80, 123.5, 0.13f},
      {"the tension type", [](morlak::ComponentState& s) { s.usrAnc.bytTensType = 1; }, 0.60, 0.75, 123.5, 0.13f},
      {"the assessment type", [](morlak::ComponentState& s) { s.usrAnc.bytAssType = 1; }, 0.70, 0.80, 123.5, 0.13f},
      {"the tables", [](morlak::ComponentState& s) { s.tables.sngKeisu[1][0][2] = 0.55f; }, 0.55, 0.80, 123.5, 0.13f},
      {"the tables' yield coefficient", [](morlak::ComponentState& s) { s.tables.sngKeisu[1][1][2] = 0.80f; }, 0.55,
       0.80, 123.5, 0.13f},
      {"the tables' yield coefficient", [](morlak::ComponentState& s) { s.tables.sngKeisu[1][1][2] = 0.85f; }, 0.55,
       0.85, 123.5, 0.13f},
      {"Pr less, of the same bits as the rest", [](morlak::ComponentState& s) {
         // A double whose bits are the Single's: only the kind tells them apart.
         s.usrAnc.intPrCalcType = 1;
         s.usrAnc.dblPrMinus = std::bit_cast<double>(uint64_t{std::bit_cast<uint32_t>(s.usrAnc.sngGRest[1])});
       }, 0.55, 0.85, 0.0, 0.13f},
      {"Pr less", [](morlak::ComponentState& s) { s.usrAnc.dblPrMinus = 10.25; }, 0.55, 0.85, 10.3, 0.13f},
      {"the rest again", [](morlak::ComponentState& s) { s.usrAnc.intPrCalcType = 0; }, 0.55, 0.85, 123.5, 0.13f},
      {"the rest of the unit", [](morlak::ComponentState& s) { s.usrAnc.sngGRest[1] = 12.34f; }, 0.55, 0.85, 12.3,
       0.13f},
      {"the other unit", [](morlak::ComponentState& s) { s.pintUnit = 0; }, 0.55, 0.85, 55.6, 1.01f},
      {"the skin friction", [](morlak::ComponentState& s) { s.usrAnc.usrCond[0].sngResFri = 0.3f; }, 0.55, 0.85, 55.6,
       0.3f},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(st);
    const basCal::CalcContext& c = C();
    basCal::CalcLists own;
    const basCal::CalcContext fresh(a, st.tables, st.pintUnit, st.pblnAutoCalc, own, nullptr);
    EXPECT_EQ(c.coefTus, step.tus);
    EXPECT_EQ(c.coefTys, step.tys);
    EXPECT_EQ(c.prRounded, step.pr);
    EXPECT_EQ(c.resFriRounded, step.resFri);
    EXPECT_EQ(c.coefTus, fresh.coefTus);
    EXPECT_EQ(c.coefTys, fresh.coefTys);
    EXPECT_EQ(c.prRounded, fresh.prRounded);
    EXPECT_EQ(c.resFriRounded, fresh.resFriRounded);
  }
}

TEST_F(EngineTest, TensileCheckPassesAtTheAllowableForce) {
  auto& a = morlak::g.usrAnc;
  a.bytTensType = 0;  // 0.65 Tus, 0.80 Tys
  auto m = Method(1, 1, "A");
  // Tus 1000 kN -> 650 kN; Tys 900 kN -> 720 kN; Ta = 650.
  auto r = RowFor(m, Tendon(1, 1, 0, 0, "T", 50, 1000000, 900000), 650.0f);
  EXPECT_EQ(CheckTensile(C(), r), 0);
  r.usrForce.sngTd = 650.1f;
  EXPECT_EQ(CheckTensile(C(), r), 1);
  EXPECT_EQ(CheckTensileTus(C(), r), 1);
  // Tys decides when it is the smaller: Tys 800 -> 640.
  auto r2 = RowFor(m, Tendon(1, 1, 0, 1, "T2", 50, 1000000, 800000), 645.0f);
  EXPECT_EQ(CheckTensile(C(), r2), 1);
  EXPECT_EQ(CheckTensileTus(C(), r2), 0);
}

TEST_F(EngineTest, TensileCheckComparesInThePrecisionOfItsValues) {
  // Permanent JGS: 0.60 Tus, 0.75 Tys. The Single Td 313.2 lies at
  // 313.2000122, the product 0.60 x 522 = 313.2 a little below in double:
  // equal as the Singles the values are, so the tendon carries it.
  auto m = Method(1, 1, "A");
  struct Case {
    float td;
    int32_t tusN, tysN;
    int16_t all, tus;
  } cases[] = {
      {313.2f, 522000, 444000, 0, 0},   // 0.60 x 522 = 313.2, 0.75 x 444 = 333.0
      {313.3f, 522000, 444000, 1, 1},   // a tenth above
      {439.2f, 732000, 624000, 0, 0},   // 0.60 x 732 = 439.2, 0.75 x 624 = 468.0
      {439.3f, 732000, 624000, 1, 1},
      {333.0f, 600000, 444000, 0, 0},   // Tys decides: 0.75 x 444 = 333.0
      {333.1f, 600000, 444000, 1, 0},
      {109.8f, 183000, 156000, 0, 0},   // 0.60 x 183 = 109.8
  };
  int16_t num = 0;
  for (const auto& c : cases) {
    auto r = RowFor(m, Tendon(1, 1, 0, num++, "T", 50, c.tusN, c.tysN), c.td);
    EXPECT_EQ(CheckTensile(C(), r), c.all) << c.td << " " << c.tusN;
    EXPECT_EQ(CheckTensileTus(C(), r), c.tus) << c.td << " " << c.tusN;
  }
}

TEST_F(EngineTest, TendonBondLengthSiAijAndGravity) {
  auto m = Method(1, 1, "A");
  auto r = RowFor(m, Tendon(1, 1, 0, 0, "T", 50, 1, 1), 300);
  r.usrTen.sngStrsAdh = {10.0f, 1.0f};
  // lsa = Td / (U tau) = 300000 N / (50 mm x 1.0 N/mm2) = 6000 mm
  auto l = CalcTendonBondLength(C(), r);
  EXPECT_EQ(l.lngLen, 6000);
  EXPECT_FLOAT_EQ(l.sngLen, 6.00f);
  EXPECT_EQ(l.intKind, 1);
  // AIJ beyond 3 m at half the stress: 2 x 6000 - 3000 = 9000 mm.
  morlak::g.usrAnc.bytAssType = 1;
  l = CalcTendonBondLength(C(), r);
  EXPECT_EQ(l.lngLen, 9000);
  EXPECT_FLOAT_EQ(l.sngLen, 9.00f);
  EXPECT_EQ(l.intKind, 2);
  r.usrForce.sngTd = 150;  // exactly 3 m keeps the simple formula
  l = CalcTendonBondLength(C(), r);
  EXPECT_EQ(l.lngLen, 3000);
  EXPECT_EQ(l.intKind, 1);
  morlak::g.usrAnc.bytAssType = 0;
  // 300.02 -> 6000.4 mm -> 6000; 300.025 (a Single: 6000.500 at 7 digits) -> 6001 -> 6.01 m.
  r.usrForce.sngTd = 300.02f;
  EXPECT_EQ(CalcTendonBondLength(C(), r).lngLen, 6000);
  r.usrForce.sngTd = 300.025f;
  l = CalcTendonBondLength(C(), r);
  EXPECT_EQ(l.lngLen, 6001);
  EXPECT_FLOAT_EQ(l.sngLen, 6.01f);
  // 300.02497 is the Single 300.0249634; x 1000 = 300024.96875, / 50 gives the
  // Single 6000.49951171875, which reads 6000.500 at its 7 digits -> 6001
  // (its Double form 6000.49951171875 would give 6000).
  r.usrForce.sngTd = 300.02497f;
  EXPECT_EQ(CalcTendonBondLength(C(), r).lngLen, 6001);
  // Gravity: U 50 mm -> 5.0 cm; 30.005 tf x 1000 / (5.0 x 10) = 600.1 cm -> 601 cm -> 6.01 m.
  morlak::g.pintUnit = 0;
  r.usrForce.sngTd = 30.005f;
  l = CalcTendonBondLength(C(), r);
  EXPECT_EQ(l.lngLen, 601);
  EXPECT_FLOAT_EQ(l.sngLen, 6.01f);
  // No bond stress: length 0 with the error mark.
  r.usrTen.sngStrsAdh = {0, 0};
  l = CalcTendonBondLength(C(), r);
  EXPECT_EQ(l.intErr, 1);
  EXPECT_EQ(l.sngLen, 0);
}

// Gravity units round lsa up to whole centimetres from its value: a bond of
// a whole number of centimetres is that number, also where the Single
// quotient lies just above it.
// - 91.2 tf x 1000 / (24.0 cm x 7.6 kgf/cm2) = 91200 / 182.4 = 500 cm -> 5.00 m
//   (the Single quotient is 500.0000305);
// - 72.8 x 1000 / (26.0 x 11.2) = 72800 / 291.2 = 250 cm -> 2.50 m;
// - 91.3 x 1000 / 182.4 = 500.55 cm -> 501 cm -> 5.01 m.
TEST_F(EngineTest, GravityBondLengthOfWholeCentimetresIsThatLength) {
  morlak::g.pintUnit = 0;
  struct {
    float td, U, tau;
    int32_t cm;
    float m;
  } cases[] = {{91.2f, 240, 7.6f, 500, 5.00f}, {72.8f, 260, 11.2f, 250, 2.50f}, {91.3f, 240, 7.6f, 501, 5.01f}};
  int16_t num = 0;
  for (const auto& c : cases) {
    auto r = RowFor(Method(1, 1, "A"), Tendon(1, 1, 0, num++, "T", c.U, 1, 1), c.td);
    r.usrTen.sngStrsAdh = {c.tau, 0};
    const typCALLSA l = CalcTendonBondLength(C(), r);
    EXPECT_EQ(l.lngLen, c.cm) << c.td;
    EXPECT_FLOAT_EQ(l.sngLen, c.m) << c.td;
  }
}

// The method's drilling column text as a number rounded to a whole column
// (half to even): one digit, a decimal, blanks, nothing, out of the five.
TEST_F(EngineTest, DrillingColumnTextsNameTheirColumn) {
  auto m = Method(1, 1, "A");
  auto t = Tendon(1, 1, 0, 0, "T", 50, 1, 1, 101);
  t.intTdSaku = {101, 102, 103, 104, 105};
  auto r = RowFor(m, t, 300);
  struct {
    const char* text;
    int16_t shown;  // the drilling diameter the records show
    double mm;      // the one the body length uses; 0 when it cannot
  } cases[] = {{"0", 101, 101}, {"3", 104, 104}, {"4", 105, 105}, {"5", 0, 0},   {"9", 0, 0},
               {"", 101, 101},  {"2.5", 103, 103}, {"3.5", 105, 105}, {" 1", 102, 102},
               {"-1", 0, 0},    {"x", 101, 101}};
  for (const auto& c : cases) {
    g.usrCalMst[0].MT_STA[0].MT_SAKUF = c.text;
    EXPECT_EQ(DrillDiameterShown(g, morlak::g.usrAnc, false, r), c.shown) << "'" << c.text << "'";
    double mm = -1;
    const bool ok = DrillDiameter(C(), r, mm);
    EXPECT_EQ(ok, c.mm != 0) << "'" << c.text << "'";
    EXPECT_EQ(mm, c.mm) << "'" << c.text << "'";
  }
}

TEST_F(EngineTest, AnchorBodyLengthFollowsTheSkinFrictionFormula) {
  auto m = Method(1, 1, "A");
  auto r = RowFor(m, Tendon(1, 1, 0, 0, "T", 50, 1, 1, 135), 300);
  // la = Td Fs / (pi D tau) = 300000 x 2.5 / (pi x 135 x 0.5) = 3536.78 mm
  typCALLA la;
  CalcAnchorBodyLength(C(), r, 1, la);
  EXPECT_EQ(la.intErr, 0);
  EXPECT_EQ(la.intKind, 1);
  EXPECT_EQ(la.lngLen, 3537);
  EXPECT_FLOAT_EQ(la.sngLa, 3.54f);
  EXPECT_FLOAT_EQ(r.sngTauFs, 0.50f);
  // Gravity: 30 tf, D 13.5 cm, tau 5 kgf/cm2: 353.68 cm, rounded up to 354 -> 3.54 m.
  morlak::g.pintUnit = 0;
  morlak::g.usrAnc.usrCond[0].sngResFri = 5;
  r.usrForce.sngTd = 30;
  CalcAnchorBodyLength(C(), r, 1, la);
  EXPECT_EQ(la.lngLen, 354);
  EXPECT_FLOAT_EQ(la.sngLa, 3.54f);
  // AIJ: 300 kN, tau_a 0.5: 1414.71 -> 1415 mm -> 1.42 m.
  morlak::g.pintUnit = 1;
  r.usrForce.sngTd = 300;
  morlak::g.usrAnc.bytAssType = 1;
  morlak::g.usrAnc.usrCond[1].sngStrsFri = 0.5f;
  CalcAnchorBodyLength(C(), r, 1, la);
  EXPECT_EQ(la.intKind, 2);
  EXPECT_EQ(la.lngLen, 1415);
  EXPECT_FLOAT_EQ(la.sngLa, 1.42f);
  // 700 kN: 3300.99 mm is 3 m or more: 5 x 700000 / (3 pi 135 x 0.5) - 2000 = 3501.65 -> 3502 -> 3.51 m.
  r.usrForce.sngTd = 700;
  CalcAnchorBodyLength(C(), r, 1, la);
  EXPECT_EQ(la.intKind, 3);
  EXPECT_EQ(la.lngLen, 3502);
  EXPECT_FLOAT_EQ(la.sngLa, 3.51f);
  // A method without drilling column cannot give la.
  g.usrCalMst[0].MT_STA[0].MT_SAKUF = "-1";
  CalcAnchorBodyLength(C(), r, 1, la);
  EXPECT_EQ(la.intErr, 1);
  EXPECT_EQ(la.sngLa, 0);
}

// la is kept in a Long: a length beyond its range raises the overflow error
// (which stops the run) instead of wrapping. Fixed diameter 1 mm, tau 0.01
// N/mm2, Td 9999.9 kN: 9999900 Fs / (pi 0.01) is 2.1327e9 mm with Fs 6.7,
// within the range, and 3.1512e9 mm with Fs 9.9, beyond it; in gravity
// units 0.1 cm and 0.1 kgf/cm2 give 3.1512e9 cm.
TEST_F(EngineTest, AnchorBodyLengthBeyondTheLongRangeOverflows) {
  auto& a = morlak::g.usrAnc;
  a.intGSakukouType = 1;
  a.intGSakukou = 1;
  a.usrCond[1].sngResFri = 0.01f;
  a.usrCond[0].sngResFri = 0.1f;
  auto r = RowFor(Method(1, 1, "A"), Tendon(1, 1, 0, 0, "T", 50, 1, 1), 9999.9f);
  typCALLA la;
  a.usrCond[0].sngDSafetyFac = 6.7f;
  CalcAnchorBodyLength(C(), r, 1, la);
  EXPECT_GT(la.lngLen, 2132654000);
  EXPECT_LT(la.lngLen, 2132656000);
  a.usrCond[0].sngDSafetyFac = 9.9f;
  for (const int16_t unit : {int16_t{1}, int16_t{0}}) {
    morlak::g.pintUnit = unit;
    try {
      CalcAnchorBodyLength(C(), r, 1, la);
      ADD_FAILURE() << "no overflow in unit " << unit;
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), vb::errOverflow);
    }
  }
}

TEST_F(EngineTest, RoundUpToAMultipleAtCurrencyPrecision) {
  struct {
    float x, u, want;
  } cases[] = {{3.54f, 0.5f, 4.0f}, {3.54f, 1.0f, 4.0f}, {4.00f, 0.5f, 4.0f},
               {4.00001f, 1.0f, 4.0f}, {4.00001f, 0.5f, 4.0f}, {4.0001f, 0.5f, 4.5f},
               {1.05f, 0.2f, 1.2f}, {2.41f, 0.2f, 2.6f}, {3.54f, 0, 3.54f}};
  for (auto c : cases) EXPECT_FLOAT_EQ(RoundUpTo(c.x, c.u), c.want) << c.x << " / " << c.u;
  morlak::g.usrAnc.usrCond[0].sngRndUnit = 0;
  EXPECT_FLOAT_EQ(RoundLength(morlak::g.usrAnc, 3.54f), 3.54f);
}

// Results are kept by both the length and the unit: one length rounded to
// several units in turn, twice over, gives each unit's own multiple (worked
// out by hand: the next multiple at or above the length). Lengths apart
// sharing a place are the next test's many lengths.
TEST_F(EngineTest, RoundUpToGivesEachUnitsMultipleOfOneLength) {
  struct {
    float x, u, want;
  } cases[] = {{2.3f, 0.5f, 2.5f}, {2.3f, 1.0f, 3.0f}, {2.3f, 0.2f, 2.4f}, {2.3f, 3.0f, 3.0f},
               {4.0f, 0.5f, 4.0f}, {4.0f, 3.0f, 6.0f}, {4.0f, 1.0f, 4.0f},
               {7.1f, 0.5f, 7.5f}, {7.1f, 1.0f, 8.0f}, {7.1f, 0.2f, 7.2f}};
  for (int round = 0; round < 2; ++round)
    for (auto c : cases) EXPECT_FLOAT_EQ(RoundUpTo(c.x, c.u), c.want) << c.x << " / " << c.u << " round " << round;
}

// The rounding up compares at currency precision without the currency
// conversions: bit for bit as through them, near every multiple, at the
// fourth decimal's ties and over random lengths.
TEST_F(EngineTest, RoundUpToComparesAsTheCurrencyConversionsDo) {
  const auto viaCurrency = [](float x, float unit) {
    int16_t b = vb::CInt(std::floor(x / unit));
    const float bu = b * unit;
    if (vb::Currency::FromDouble(x) > vb::Currency::FromDouble(bu)) ++b;
    return static_cast<float>(vb::FormatRound(static_cast<float>(b * unit), 2));
  };
  std::vector<float> xs;
  const float units[] = {0.1f, 0.2f, 0.25f, 0.5f, 1.0f, 3.0f};
  for (float u : units) {
    for (int k = 0; k <= 400; ++k) {
      const float m = k * u;
      for (float at : {m, m + 0.00005f, m - 0.00005f, m + 0.0001f, m + 0.00015f}) {
        float v = at;
        for (int i = 0; i < 4; ++i) v = std::nextafter(v, 0.0f);
        for (int i = 0; i < 9; ++i, v = std::nextafter(v, 1e9f)) xs.push_back(v);
      }
    }
  }
  std::mt19937 rng(51);
  std::uniform_real_distribution<float> len(0.0f, 120.0f);
  for (int i = 0; i < 200000; ++i) xs.push_back(len(rng));
  // Far beyond the lengths, and below zero, where the whole numbers come
  // by other steps than the library's.
  std::uniform_real_distribution<float> wide(-3200.0f, 3200.0f);  // to the last whole multiple of 0.1 CInt holds
  for (int i = 0; i < 200000; ++i) xs.push_back(wide(rng));
  size_t differ = 0;
  for (float u : units)
    for (float x : xs)
      if (std::bit_cast<uint32_t>(RoundUpTo(x, u)) != std::bit_cast<uint32_t>(viaCurrency(x, u))) ++differ;
  EXPECT_EQ(differ, 0u);
}

TEST_F(EngineTest, DecidedLengthTakesTheLongerLengthRoundedAndTheMinimum) {
  auto m = Method(1, 1, "A");
  auto r = RowFor(m, Tendon(1, 1, 0, 0, "T", 50, 1, 1, 135), 300);
  r.usrTen.sngStrsAdh = {0, 1.0f};
  // CalcStandard: lsa 6.00 > la 3.54 -> La 6.0.
  morlak::g.usrAnc.bytTensType = 1;
  auto& t = g.usrCalTen[0];
  t.lngTdTenLd = {0, 1000000};
  t.lngTdSurLd = {0, 1000000};
  EXPECT_EQ(CalcStandard(C(), r), 0);
  EXPECT_FLOAT_EQ(r.usrLsa.sngLen, 6.0f);
  EXPECT_FLOAT_EQ(r.usrLa.sngLa, 3.54f);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaMax, 6.0f);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaDec, 6.0f);
  // Mode 1 ignores lsa: 3.54 -> 4.0 (unit 0.5).
  EXPECT_EQ(CalcAnchorLength(C(), r, 1), 0);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaRnd, 4.0f);
  // The minimum length wins over a shorter rounded length: 2.5 -> 3.0.
  r.usrForce.sngTd = 200;  // la 2357.85 -> 2.36 -> 2.5
  CalcAnchorLength(C(), r, 1);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaRnd, 2.5f);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaDec, 3.0f);
  // The re-calculation rule rejects lsa equal to la, accepts lsa 0.01 shorter.
  morlak::g.tables.limit.pusrM2.intReCal = 1;
  r.usrLsa.sngLen = 2.36f;
  EXPECT_EQ(CalcAnchorLength(C(), r, 0), 1);
  r.usrLsa.sngLen = 2.35f;
  EXPECT_EQ(CalcAnchorLength(C(), r, 0), 0);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaMax, 2.36f);
}

TEST_F(EngineTest, StandardRoutineOfEveryPlainMethodGivesTheSameLengths) {
  // Every pair routed to the standard routine: Td 300, U 50, tau_ba 1.0,
  // D 135, tau 0.5 -> lsa 6.00, la 3.54, La 6.0.
  const int16_t pairs[][2] = {{1, 1}, {1, 2}, {1, 5}, {1, 8}, {1, 10}, {1, 12}, {1, 13},
                              {1, 14}, {1, 18}, {2, 1}, {3, 4}, {4, 1}, {5, 1}};
  for (auto p : pairs) {
    basCal::DataInit();
    auto r = RowFor(Method(p[0], p[1], "M"), Tendon(p[0], p[1], 0, 0, "T", 50, 1000000, 1000000),
                    300);
    r.usrTen.sngStrsAdh = {0, 1.0f};
    EXPECT_EQ(CalcByMethod(C(), r), 0) << p[0] << "," << p[1];
    EXPECT_FLOAT_EQ(r.usrLsa.sngLen, 6.0f);
    EXPECT_FLOAT_EQ(r.usrLa.sngLa, 3.54f);
    EXPECT_FLOAT_EQ(r.usrLa.sngLaDec, 6.0f);
  }
  // Types 5 and 6 check Tus only: a tendon weak in Tys still fits them.
  for (auto p : {std::pair<int16_t, int16_t>{4, 1}, {5, 1}, {1, 1}}) {
    basCal::DataInit();
    auto r = RowFor(Method(p.first, p.second, "M"),
                    Tendon(p.first, p.second, 0, 0, "T", 50, 1000000, 100000), 300);
    r.usrTen.sngStrsAdh = {0, 1.0f};
    EXPECT_EQ(CalcByMethod(C(), r), p.first == 1 ? 1 : 0);
  }
}

TEST_F(EngineTest, OpcBondIsAtLeastTheLoadBearingBody) {
  auto t = Tendon(1, 11, 0, 0, "O", 50, 1000000, 1000000);
  t.intTdOpc = {2000, 2500};
  auto r = RowFor(Method(1, 11, "OPC"), t, 100);  // lsa 100000/50 = 2000 mm -> 2.00
  r.usrTen.sngStrsAdh = {0, 1.0f};
  morlak::g.usrAnc.bytNType = 1;
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_FLOAT_EQ(r.sngLsaMin, 2.5f);
  EXPECT_FLOAT_EQ(r.usrLsa.sngLen, 2.5f);
  r.usrForce.sngTd = 300;  // 6.00 m is kept
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_FLOAT_EQ(r.usrLsa.sngLen, 6.0f);
}

TEST_F(EngineTest, SeeeFittingTypesAddTheFittingLengths) {
  auto t = Tendon(2, 1, 2, 0, "F", 100, 1000000, 1000000);
  t.usrTdLen[0] = {120, 80, 30};
  auto r = RowFor(Method(2, 1, "SEEE", 4), t, 150);  // 150000 / (100 x 1.0) = 1500 mm
  r.usrTen.sngStrsAdh = {0, 1.0f};
  EXPECT_EQ(r.intCalType, 2);
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_FLOAT_EQ(r.usrSeeeLsa.sngLen, 1.5f);
  EXPECT_FLOAT_EQ(r.sngSeeeParts, 0.23f);  // (120 + 80 + 30) / 1000
  EXPECT_FLOAT_EQ(r.usrLsa.sngLen, 1.65f);  // (1500 + 120 + 30) / 1000
  g.usrCalTen[0].usrTdLen[0].intTdFix = 0;  // a missing fitting rejects the tendon
  EXPECT_EQ(CalcByMethod(C(), r), 1);
}

TEST_F(EngineTest, StandardRoutineInGravityUnits) {
  morlak::g.pintUnit = 0;
  morlak::g.usrAnc.usrCond[0].sngResFri = 5.0f;  // kgf/cm2
  // Loads in kgf: Tus 100000 kgf = 100 tf; Ta = 0.60 x 100 = 60 tf.
  auto r = RowFor(Method(1, 1, "A"), Tendon(1, 1, 0, 0, "T", 50, 1000000, 1000000, 135), 30);
  r.usrTen.sngStrsAdh = {10.0f, 0};
  // lsa = 1000 x 30 / (5.0 cm x 10) = 600 cm -> 6.00 m;
  // la = 1000 x 30 x 2.5 / (13.5 pi x 5) = 353.68 cm -> 354 -> 3.54 m; La 6.0.
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_EQ(r.usrLsa.lngLen, 600);
  EXPECT_FLOAT_EQ(r.usrLsa.sngLen, 6.0f);
  EXPECT_EQ(r.usrLa.lngLen, 354);
  EXPECT_FLOAT_EQ(r.usrLa.sngLa, 3.54f);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaDec, 6.0f);
  r.usrForce.sngTd = 60.1f;
  EXPECT_EQ(CalcByMethod(C(), r), 1);
}
