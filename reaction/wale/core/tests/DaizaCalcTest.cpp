// The steel pedestal, its bearing plate and the dimension calculator against
// values worked out by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "reaction/wale/core/DaizaCalc.h"

namespace {
namespace daiza_calc_test {

namespace {

using namespace walecalc;

constexpr float kNE = -1e38f;
const DaizaLoads kSI{200, 140, 80, 1};

typHanInf Pedestal() {
  typHanInf h{};
  h.KD_t1 = 9;
  h.KD_a = 300;
  h.KD_b = 500;
  h.KD_h1 = h.KD_h2 = h.KD_h3 = 300;
  h.KH_Td = 300;
  return h;
}

TEST(DaizaHeight, LeastHeightsOfTheOracle) {
  // f = 300 * 500 / 800 = 187.5; M = 187.5 * 200 * 1000 = 37,500,000; RA = 200 * 500 / 800 * 1000
  // = 125,000, RB = 75,000; h1 = 125000 / (80 * 18) = 86.81 -> 86.8, h2 = 75000 / 1440 = 52.08 ->
  // 52.1; 3M / (140 * 9) = 89285.714 -> 89285.71, sqrt = 298.807 -> 298.8.
  DaizaResults r;
  const auto c = CalcDaizaHeight(Pedestal(), kSI, r);
  ASSERT_TRUE(c);
  EXPECT_EQ(r.M, 37500000);
  EXPECT_FLOAT_EQ(r.RA, 125000);
  EXPECT_FLOAT_EQ(r.RB, 75000);
  EXPECT_FLOAT_EQ(r.h1Min, 86.8f);
  EXPECT_FLOAT_EQ(r.h2Min, 52.1f);
  EXPECT_FLOAT_EQ(r.h3Min, 298.8f);
  EXPECT_EQ(c->h1, "(mm) (h1≧86.8)");
  EXPECT_EQ(c->h2, "(mm) (h2≧52.1)");
  EXPECT_EQ(c->h3, "(mm) (h3≧298.8)");

  // b = 0 (the action point at L) stops the computation: the results stay.
  typHanInf h = Pedestal();
  h.KD_b = 0;
  EXPECT_FALSE(CalcDaizaHeight(h, kSI, r));
  EXPECT_FLOAT_EQ(r.h1Min, 86.8f);
}

TEST(DaizaHeight, MomentBeyondThirtyTwoBitsIsKept) {
  // The largest spans the boxes allow: a = b = 99999 -> f = 99999 / 2 = 49999.5; with P = 10000
  // kN M = 49999.5 * 10000 * 1000 = 499,995,000,000, beyond a 32-bit value.
  typHanInf h = Pedestal();
  h.KD_a = h.KD_b = 99999;
  DaizaResults r;
  ASSERT_TRUE(CalcDaizaHeight(h, DaizaLoads{10000, 140, 80, 1}, r));
  EXPECT_EQ(r.M, int64_t{499995000000});
  EXPECT_GT(r.M, std::numeric_limits<int32_t>::max());
  // h3 = sqrt(3 * 4.99995e11 / 1260) = sqrt(1190464285.71) = 34503.1
  EXPECT_NEAR(r.h3Min, 34503.1f, 0.05f);
}

TEST(DaizaPlate, JapanAnchorAssociationModelOracle) {
  // Dr 50, G 100, D 40, Td 300: X = 25.0; s1 = 100, ShearLen1 = 200, ShearLen2 = pi * 50 =
  // 157.08 -> 157, Ls = 157; t2 shear = 300000 / (80 * 157) = 23.89 -> 23.9; uMin2 = 50 + 50 =
  // 100, uMin = 100; bNet = 60; PlateM = 300 * 1000 / 2 * 25 = 3,750,000; t2 bend =
  // sqrt(6 * 3.75e6 / (140 * 60)) = sqrt(2678.57) = 51.755 -> 51.8; t2Min = 51.8.
  typHanInf h = Pedestal();
  h.KD_CalcType = 0;
  h.KD_Dr = 50;
  h.KD_G = 100;
  h.KD_D = 40;
  DaizaResults r;
  PlateWindowValues w;
  const auto v = CalcShiatuPlate(h, kSI, r, w);
  ASSERT_TRUE(v);
  EXPECT_FLOAT_EQ(r.X, 25.0f);
  EXPECT_FLOAT_EQ(r.uMin1, 100);
  EXPECT_FLOAT_EQ(r.ShearLen1, 200);
  EXPECT_FLOAT_EQ(r.ShearLen2, 157);
  EXPECT_FLOAT_EQ(r.t2Shear, 23.9f);
  EXPECT_FLOAT_EQ(r.HalfG, 50);
  EXPECT_FLOAT_EQ(r.uMin2, 100);
  EXPECT_FLOAT_EQ(r.bNet, 60);
  EXPECT_DOUBLE_EQ(r.PlateM, 3750000);
  EXPECT_FLOAT_EQ(r.t2Bend, 51.8f);
  EXPECT_FLOAT_EQ(w.t2Min, 51.8f);
  EXPECT_FLOAT_EQ(w.uMin, 100);
  EXPECT_EQ(v->xText, "25.0");
  EXPECT_EQ(v->uCaption, "(mm) (u ≧100.0)");
  EXPECT_EQ(v->t2Caption, "(mm) (t2≧51.8)");
  EXPECT_FALSE(v->messageShown);
  EXPECT_EQ(v->boxesEnabled, std::optional<bool>(true));

  // Dr >= G: X <= 0, no plate forces; the message shows and the boxes are disabled, and the
  // input check asks nothing of the plate.
  h.KD_Dr = 120;
  const auto none = CalcShiatuPlate(h, kSI, r, w);
  EXPECT_TRUE(none->messageShown);
  EXPECT_EQ(none->boxesEnabled, std::optional<bool>(false));
  EXPECT_EQ(none->uCaption, "(mm) (u ≧***)");
  EXPECT_EQ(none->t2Caption, "(mm) (t2≧***)");
  EXPECT_DOUBLE_EQ(r.PlateM, 0);
  h.KD_u = h.KD_t2 = 0;
  EXPECT_EQ(CheckDaizaInput(h, w), 0);

  // D >= Dr + G/2 leaves no plate width in bending: no t2 requirement, and the check says so.
  h.KD_Dr = 50;
  h.KD_D = 100;
  h.KD_u = 150;
  h.KD_t2 = 20;
  const auto noWidth = CalcShiatuPlate(h, kSI, r, w);
  EXPECT_EQ(noWidth->t2Caption, "(mm) (t2≧***)");
  EXPECT_EQ(CheckDaizaInput(h, w), 2);

  // A missing input shows stars and computes nothing.
  h.KD_G = 0;
  const auto missing = CalcShiatuPlate(h, kSI, r, w);
  EXPECT_EQ(missing->xText, "***");
  EXPECT_FALSE(missing->boxesEnabled.has_value());
}

TEST(DaizaPlate, ConcentratedAndDistributedModels) {
  // Model 2, Td 100, G 100: PM = 250 * 100 * 100 = 2,500,000, PS = 500 * 100 = 50,000;
  // u 150, t2 20: PZ = 150 * 400 / 6 = 10000, PA = 3000, sigma = 250.0, tau = 16.67 -> 16.7;
  // tB = sqrt(6 * 2.5e6 / (140 * 150)) = sqrt(714.29) = 26.73 -> 26.8, tS = 50000 / 12000 =
  // 4.17 -> 4.2: t2Min = 26.8.
  typHanInf h = Pedestal();
  h.KH_Td = 100;
  h.KD_CalcType = 2;
  h.KD_G = 100;
  h.KD_u = 150;
  h.KD_t2 = 20;
  DaizaResults r;
  PlateWindowValues w;
  auto v = CalcShiatuPlate(h, kSI, r, w);
  EXPECT_FLOAT_EQ(r.PM, 2500000);
  EXPECT_FLOAT_EQ(r.PS, 50000);
  EXPECT_FLOAT_EQ(r.PZ, 10000);
  EXPECT_FLOAT_EQ(r.PA, 3000);
  EXPECT_FLOAT_EQ(r.PSigma, 250.0f);
  EXPECT_FLOAT_EQ(r.PTau, 16.7f);
  EXPECT_FLOAT_EQ(r.t2Min, 26.8f);
  EXPECT_EQ(v->uCaption, "(mm)");
  EXPECT_EQ(v->t2Caption, "(mm) (t2≧26.8)");
  EXPECT_EQ(CheckDaizaInput(h, w), 0);

  // Model 1, upper plate 80 under G 100: q = 100000 / 80 = 1250.0, loaded length 80,
  // PM = 1250 * 80 / 4 * (100 - 40) = 1,500,000, PS = 1250 * 40 = 50,000.
  h.KD_CalcType = 1;
  h.KD_uDash = 80;
  v = CalcShiatuPlate(h, kSI, r, w);
  EXPECT_FLOAT_EQ(r.q, 1250);
  EXPECT_FLOAT_EQ(r.qLen, 80);
  EXPECT_FLOAT_EQ(r.PM, 1500000);
  EXPECT_FLOAT_EQ(r.PS, 50000);
  // An upper plate wider than G loads the whole flange: qLen = G.
  h.KD_uDash = 120;
  CalcShiatuPlate(h, kSI, r, w);
  EXPECT_FLOAT_EQ(r.qLen, 100);
  // ... and wider than the lower plate is wrong input.
  h.KD_u = 110;
  EXPECT_EQ(CheckDaizaInput(h, w), 3);

  // Td 500 on an upper plate 150 under G 160, lower plate 200 x 40: q = 500000 / 150 = 3333.33
  // -> 3333.3; PM = 3333.3 * 150 / 4 * (160 - 75) = 10,624,893.75 -> 10,624,894; PS = 3333.3 *
  // 75 = 249,997.5 -> 249,998 (the half away from zero); PZ = 200 * 1600 / 6 = 53,333, PA =
  // 8000; sigma = 199.22 -> 199.2, tau = 249998 / 8000 = 31.2497 -> 31.2;
  // tB = sqrt(6 * 10624894 / 28000) = 47.72 -> 47.8, tS = 249998 / 16000 = 15.62 -> 15.7.
  h.KH_Td = 500;
  h.KD_G = 160;
  h.KD_uDash = 150;
  h.KD_u = 200;
  h.KD_t2 = 40;
  v = CalcShiatuPlate(h, kSI, r, w);
  EXPECT_FLOAT_EQ(r.q, 3333.3f);
  EXPECT_FLOAT_EQ(r.qLen, 150);
  EXPECT_FLOAT_EQ(r.PM, 10624894);
  EXPECT_FLOAT_EQ(r.PS, 249998);
  EXPECT_FLOAT_EQ(r.PZ, 53333);
  EXPECT_FLOAT_EQ(r.PA, 8000);
  EXPECT_FLOAT_EQ(r.PSigma, 199.2f);
  EXPECT_FLOAT_EQ(r.PTau, 31.2f);
  EXPECT_FLOAT_EQ(r.t2Min, 47.8f);
  EXPECT_EQ(v->t2Caption, "(mm) (t2≧47.8)");

  // A plate so thin that u t2^2 / 6 rounds to 0: no stress, no division.
  h.KD_CalcType = 2;
  h.KD_u = 1;
  h.KD_t2 = 1;
  r = DaizaResults{};
  v = CalcShiatuPlate(h, kSI, r, w);
  EXPECT_FLOAT_EQ(r.PZ, 0);
  EXPECT_FALSE(r.PStressFormed);
  EXPECT_FLOAT_EQ(r.PSigma, 0);
}

TEST(DaizaGravitational, HeightsAndPlatesInCentimetresAndTons) {
  // a 30, b 50, t1 0.9 cm, P 20.4 tf, 1400 / 800 kgf/cm2: f = 18.75, M = 18.75 * 20.4 * 1000 =
  // 382,500 kgf cm; RA = 20.4 * 50 / 80 * 1000 = 12,750, RB = 7,650; h1 = 12750 / (800 * 1.8) =
  // 8.854 -> 8.9, h2 = 7650 / 1440 = 5.31 -> 5.3; 3M / (1400 * 0.9) = 910.714 -> 910.71,
  // sqrt = 30.178 -> 30.2. The captions show two decimals and the unit after the bracket.
  const DaizaLoads grav{20.4, 1400, 800, 0};
  typHanInf h{};
  h.KD_t1 = 0.9f;
  h.KD_a = 30;
  h.KD_b = 50;
  DaizaResults r;
  const auto c = CalcDaizaHeight(h, grav, r);
  ASSERT_TRUE(c);
  EXPECT_EQ(r.M, 382500);
  EXPECT_FLOAT_EQ(r.RA, 12750);
  EXPECT_FLOAT_EQ(r.RB, 7650);
  EXPECT_FLOAT_EQ(r.h1Min, 8.9f);
  EXPECT_FLOAT_EQ(r.h2Min, 5.3f);
  EXPECT_FLOAT_EQ(r.h3Min, 30.2f);
  EXPECT_EQ(c->h1, "(h1≧8.90)(cm)");
  EXPECT_EQ(c->h2, "(h2≧5.30)(cm)");
  EXPECT_EQ(c->h3, "(h3≧30.20)(cm)");

  // Model 0 with Dr 5, G 10, D 4 cm, Td 30.6 tf: X = 2.5, s1 = 10, straight 20, circular
  // pi * 5 = 15.71 -> 16; t2 shear = 30600 / (800 * 16) = 2.3906 -> up to two decimals 2.40;
  // u = the larger of 10 and 5 + 5 = 10; bNet = 6; M = 30.6 * 1000 / 2 * 2.5 = 38,250;
  // t2 bend = sqrt(6 * 38250 / (1400 * 6)) = sqrt(27.32) = 5.227 -> 5.23 = t2Min. The plate
  // captions keep one decimal.
  h.KH_Td = 30.6f;
  h.KD_CalcType = 0;
  h.KD_Dr = 5;
  h.KD_G = 10;
  h.KD_D = 4;
  PlateWindowValues w;
  auto v = CalcShiatuPlate(h, grav, r, w);
  ASSERT_TRUE(v);
  EXPECT_FLOAT_EQ(r.X, 2.5f);
  EXPECT_FLOAT_EQ(r.ShearLen2, 16);
  EXPECT_FLOAT_EQ(r.t2Shear, 2.40f);
  EXPECT_FLOAT_EQ(w.uMin, 10);
  EXPECT_FLOAT_EQ(r.bNet, 6);
  EXPECT_DOUBLE_EQ(r.PlateM, 38250);
  EXPECT_FLOAT_EQ(r.t2Bend, 5.23f);
  EXPECT_FLOAT_EQ(w.t2Min, 5.23f);
  EXPECT_EQ(v->xText, "2.5");
  EXPECT_EQ(v->uCaption, "(mm) (u ≧10.0)");
  EXPECT_EQ(v->t2Caption, "(mm) (t2≧5.2)");

  // Model 1, u' 12 over G 10, u 15, t2 3: q = 30600 / 12 = 2550.0 kgf/cm, loaded length G = 10;
  // PM = 2550 * 10 / 4 * (10 - 5) = 31,875, PS = 12,750; PZ = 15 * 9 / 6 = 22.5 -> 23, PA = 45;
  // sigma = 31875 / 23 = 1385.87 -> 1385.9, tau = 283.33 -> 283.3; tB = sqrt(6 * 31875 / 21000)
  // = 3.018 -> 3.1, tS = 12750 / 12000 = 1.0625 -> 1.1 (one decimal in both systems): 3.1.
  h.KD_CalcType = 1;
  h.KD_uDash = 12;
  h.KD_u = 15;
  h.KD_t2 = 3;
  v = CalcShiatuPlate(h, grav, r, w);
  EXPECT_FLOAT_EQ(r.q, 2550);
  EXPECT_FLOAT_EQ(r.qLen, 10);
  EXPECT_FLOAT_EQ(r.PM, 31875);
  EXPECT_FLOAT_EQ(r.PS, 12750);
  EXPECT_FLOAT_EQ(r.PZ, 23);
  EXPECT_FLOAT_EQ(r.PA, 45);
  EXPECT_FLOAT_EQ(r.PSigma, 1385.9f);
  EXPECT_FLOAT_EQ(r.PTau, 283.3f);
  EXPECT_FLOAT_EQ(r.t2Min, 3.1f);
  EXPECT_EQ(v->t2Caption, "(mm) (t2≧3.1)");
}

TEST(DaizaCheck, InputCodesAndUnmetConditions) {
  typHanInf h = Pedestal();
  h.KD_CalcType = 2;
  h.KD_G = 100;
  h.KD_u = 150;
  h.KD_t2 = 0;
  PlateWindowValues w;
  EXPECT_EQ(CheckDaizaInput(h, w), 1);
  EXPECT_EQ(DaizaInputMessage(1), "未入力の項目があります。入力して下さい。");
  h.KD_t2 = 20;
  h.KD_h2 = 0;
  EXPECT_EQ(CheckDaizaInput(h, w), 1);
  h.KD_h2 = 300;
  EXPECT_EQ(CheckDaizaInput(h, w), 0);

  DaizaResults r;
  r.h1Min = 300;  // equal: met
  r.h2Min = 300.1f;
  r.h3Min = 100;
  r.t2Min = 20;  // equal: met
  EXPECT_EQ(CollectUnmetConditions(h, r), "・h2 ： B点の部材高\r");
  r.t2Min = 20.1f;
  const std::string lines = CollectUnmetConditions(h, r);
  EXPECT_EQ(lines, "・h2 ： B点の部材高\r・t2 ： プレート厚さ\r");
  EXPECT_EQ(UnmetConditionsQuestion(lines),
            "以下の条件が満足していません。\r\r-----------------------\r・h2 ： B点の部材高\r・t2 ： "
            "プレート厚さ\r-----------------------\r\r計算を続けますか？");
}

TEST(DaizaSize, DimensionsFromTheGeometry) {
  // G1 = G2 = 100, E1 = E2 = 50, D = 30, n = m = 200, 30 degrees:
  // h1 = 50 + 100 tan 30 = 107.735; S = 500: h2 = (25000 - 1299.04 + 6500) / (600 - 25.98) =
  // 52.613; h3 = (86.603 + 300) / (0.288675 + 1.732051) = 191.318; a = (-28.868 + 371.132 *
  // 0.866025) / 2.020726 = 144.77.
  auto z = CalcDaizaSize(100, 100, 50, 50, 30, 200, 200, 30, 0);
  ASSERT_TRUE(z);
  EXPECT_FLOAT_EQ(z->h1, 108);
  EXPECT_FLOAT_EQ(z->h2, 53);
  EXPECT_FLOAT_EQ(z->h3, 191);
  EXPECT_FLOAT_EQ(z->a, 145);
  z = CalcDaizaSize(100, 100, 50, 50, 30, 200, 200, 30, 1);
  EXPECT_FLOAT_EQ(z->h1, 107.7f);
  EXPECT_FLOAT_EQ(z->h2, 52.6f);
  EXPECT_FLOAT_EQ(z->h3, 191.3f);
  EXPECT_FLOAT_EQ(z->a, 145);
  // 0 degrees: h1 = h3 = E1, a = n.
  z = CalcDaizaSize(100, 100, 50, 50, 30, 200, 200, 0, 1);
  EXPECT_FLOAT_EQ(z->h1, 50);
  EXPECT_FLOAT_EQ(z->h3, 50);
  EXPECT_FLOAT_EQ(z->a, 200);
  // An input of 0 or not entered: nothing.
  EXPECT_FALSE(CalcDaizaSize(100, 0, 50, 50, 30, 200, 200, 30, 0));
  EXPECT_FALSE(CalcDaizaSize(100, 100, kNE, 50, 30, 200, 200, 30, 0));
  // An action point beyond a 16-bit whole number is refused.
  EXPECT_FALSE(CalcDaizaSize(100, 100, 50, 50, 30, 40000, 200, 0, 0));
}

}  // namespace

}  // namespace daiza_calc_test
}  // namespace
