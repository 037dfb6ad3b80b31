// The steel-wale check against values worked out by hand from the beam
// formulas and the section geometry.
#include <gtest/gtest.h>

#include "reaction/wale/core/WaleCalc.h"

namespace {
namespace wale_calc_test {

namespace {

using namespace walecalc;

// A distributed-load record: one span l = 3.0 m, overhangs 0.5 m, Td 100 kN
// at 0 degrees, n = m entered.
typHanInf OneSpan() {
  typHanInf h{};
  h.KH_Sayou = 0;
  h.KH_ln = 1;
  h.KH_l = 3.0f;
  h.KH_ll = h.KH_lr = 0.5f;
  h.KH_LB = 1.0f;
  h.KH_Td = 100;
  h.KH_alfa = 0;
  h.KH_nmCalcType = 1;
  h.KH_n = h.KH_m = 300;
  return h;
}

basKikaku::KikakuTables Steel() {
  basKikaku::KikakuTables t;
  t.KozaiSS400Table[1].v = {0, 0, 140, 210};
  t.KozaiSS400Table[2].v = {0, 0, 80, 120};
  t.KozaiSS490Table[1].v = {0, 0, 185, 277.5};
  t.KozaiSS490Table[2].v = {0, 0, 105, 157.5};
  return t;
}

void AddH(basKikaku::KikakuTables& t, bool use, std::array<double, 13> v) {
  ++t.KoHCount;
  t.KoHTable[static_cast<size_t>(t.KoHCount)].IsUse = use;
  t.KoHTable[static_cast<size_t>(t.KoHCount)].v = v;
}

TEST(WaleLoads, OneSpanDistributedOracle) {
  // Th = 100; each member takes n/(n+m) = 1/2: w = 50 * (1 + 1) / (3 + 0.5 + 0.5) = 25 kN/m.
  // Span: 25 ((3.5^2 - 0.5^2)(2.5^2 - 0.5^2)) / (8 * 9) = 25 * 12 * 6 / 72 = 25.00;
  // overhang: 25 * 0.5^2 / 2 = 3.125 -> 3.13. Shears: 25 * 0.5 = 12.50, 25 * 3 / 2 = 37.50.
  const typHanInf h = OneSpan();
  WaleResult r;
  WaleForces f;
  CalcWaleLoads(h, typHan2Inf{}, 300, 300, 1, r, f);
  EXPECT_FLOAT_EQ(r.TdComp[0], 100);
  EXPECT_FLOAT_EQ(r.TdComp[1], 0);
  EXPECT_FLOAT_EQ(r.wUpper, 25);
  EXPECT_FLOAT_EQ(r.wLower, 25);
  EXPECT_FLOAT_EQ(r.MUpper[0], 25.00f);
  EXPECT_FLOAT_EQ(r.MUpper[1], 3.13f);
  EXPECT_FLOAT_EQ(r.SUpper[0], 12.50f);
  EXPECT_FLOAT_EQ(r.SUpper[1], 37.50f);
  EXPECT_FLOAT_EQ(f.Mmax[0], 25.00f);
  EXPECT_FLOAT_EQ(f.Smax[0], 37.50f);
  EXPECT_FLOAT_EQ(f.Mmax[1], 25.00f);
  // No vertical component at 0 degrees.
  EXPECT_FLOAT_EQ(f.Mmax[2], 0);
  EXPECT_FLOAT_EQ(f.Smax[2], 0);
}

TEST(WaleLoads, SharesFollowTheEccentricities) {
  // n = 100, m = 300: the upper member takes m / (n + m) = 3/4 of Th: 3/4 * 100 * 2 / 4 = 37.5,
  // the lower 1/4: 12.5 kN/m. At 30 degrees: Th = 86.60 (100 cos 30 = 86.6025), Tv = 50.00;
  // the vertical component over the bracket spacing 2.0 m: M = 2 / 4 * 50 = 25.00, S = 25.00.
  typHanInf h = OneSpan();
  h.KH_alfa = 30;
  h.KH_LB = 2.0f;
  WaleResult r;
  WaleForces f;
  CalcWaleLoads(h, typHan2Inf{}, 300, 100, 1, r, f);
  EXPECT_FLOAT_EQ(r.TdComp[0], 86.60f);
  EXPECT_FLOAT_EQ(r.TdComp[1], 50.00f);
  // 0.75 * 86.60 * 2 / 4 = 32.475 -> 32.48; 0.25 * ... = 10.825 -> 10.83
  EXPECT_FLOAT_EQ(r.wUpper, 32.48f);
  EXPECT_FLOAT_EQ(r.wLower, 10.83f);
  EXPECT_FLOAT_EQ(f.Mmax[2], 25.00f);
  EXPECT_FLOAT_EQ(f.Smax[2], 25.00f);
  EXPECT_FLOAT_EQ(r.Mymax, 25.00f);
}

TEST(WaleLoads, BeamFormulasBySpanCount) {
  // w = 10 kN/m, l = 3 m: 2 spans w l^2 / 8 = 11.25 and 5 w l / 8 = 18.75; 3 spans w l^2 / 10 = 9
  // and 3 w l / 5 = 18; 4 or more w l^2 / 9 = 10 and 17 w l / 28 = 18.2143.
  // One span, overhangs 1.0 and 0.4: span moment 10 (4^2 - 0.16)(2^2 - 0.16) / 72 = 8.448,
  // shear 10 (9 + 1 - 0.16) / 6 = 16.4; the overhang (the larger, 1.0): 5 and 10.
  struct Case {
    int spans;
    float ll, lr, M0, M1, S0, S1;
  } cases[] = {
      {2, 0.5f, 0.5f, 11.25f, 1.25f, 5.0f, 18.75f},  {2, 1.0f, 0.4f, 11.25f, 5.0f, 10.0f, 18.75f},
      {3, 0.5f, 0.5f, 9.0f, 1.25f, 5.0f, 18.0f},     {4, 0.5f, 0.5f, 10.0f, 1.25f, 5.0f, 18.2142857f},
      {7, 0.5f, 0.5f, 10.0f, 1.25f, 5.0f, 18.2142857f}, {1, 1.0f, 0.4f, 8.448f, 5.0f, 10.0f, 16.4f},
      {1, 0.4f, 1.0f, 8.448f, 5.0f, 10.0f, 16.4f},   {1, 0.5f, 0.5f, 10.0f, 1.25f, 5.0f, 15.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.spans << " spans, " << c.ll << "/" << c.lr);
    EXPECT_NEAR(CalcWaleMoment(0, c.spans, 10, 3, c.ll, c.lr), c.M0, 1e-4);
    EXPECT_NEAR(CalcWaleMoment(1, c.spans, 10, 3, c.ll, c.lr), c.M1, 1e-4);
    EXPECT_NEAR(CalcWaleShear(0, c.spans, 10, 3, c.ll, c.lr), c.S0, 1e-4);
    EXPECT_NEAR(CalcWaleShear(1, c.spans, 10, 3, c.ll, c.lr), c.S1, 1e-4);
  }
}

TEST(WaleLoads, ConcentratedModel) {
  // Simple beam l = 3, load at a = 1 from one pile, b = 2 from the other; Td 100 at 30 degrees,
  // n = m: P on each member = 86.60 / 2 = 43.30. M = 2 * 1 / 3 * 43.30 = 28.867 -> 28.87;
  // shears 2/3 * 43.30 = 28.87 and 1/3 * 43.30 = 14.43. Vertical: M = 2/3 * 50 = 33.33,
  // shears 33.33 and 16.67.
  typHanInf h = OneSpan();
  h.KH_Sayou = 1;
  h.KH_l = 3;
  h.KH_ll = 1;
  h.KH_alfa = 30;
  typHan2Inf h2{};
  h2.KH_S_lr = 2;
  WaleResult r;
  WaleForces f;
  CalcWaleLoads(h, h2, 300, 300, 1, r, f);
  EXPECT_FLOAT_EQ(r.PUpper, 43.30f);
  EXPECT_FLOAT_EQ(f.Mmax[0], 28.87f);
  EXPECT_FLOAT_EQ(r.SUpper[0], 28.87f);
  EXPECT_FLOAT_EQ(r.SUpper[1], 14.43f);
  EXPECT_FLOAT_EQ(f.Smax[0], 28.87f);
  EXPECT_FLOAT_EQ(f.Mmax[2], 33.33f);
  EXPECT_FLOAT_EQ(r.SVert[0], 33.33f);
  EXPECT_FLOAT_EQ(r.SVert[1], 16.67f);
  EXPECT_FLOAT_EQ(f.Smax[2], 33.33f);

  // The load at or beyond the span (b = 0): no moment, the whole load at one pile.
  h.KH_ll = 4;
  h2.KH_S_lr = 0;
  CalcWaleLoads(h, h2, 300, 300, 1, r, f);
  EXPECT_FLOAT_EQ(f.Mmax[0], 0);
  EXPECT_FLOAT_EQ(r.SUpper[0], 0);
  // a / l = 4 / 3 of P: 57.733 -> 57.73 (the formula is applied as it stands)
  EXPECT_FLOAT_EQ(r.SUpper[1], 57.73f);
}

TEST(WaleEccentricity, ComputedNandM) {
  // d3 = 300, H = B = 300, 0 degrees: d2 = 0, d1 = (300 - 0) / 2 = 150, L = 300 + 300 = 600,
  // n = 150 + 150 = 300, m = 300.
  WaleResult r;
  CalcEccentricity(false, 300, 300, 10, 300, 0, r);
  EXPECT_FLOAT_EQ(r.d2, 0);
  EXPECT_FLOAT_EQ(r.d1, 150);
  EXPECT_FLOAT_EQ(r.L, 600);
  EXPECT_FLOAT_EQ(r.n, 300);
  EXPECT_FLOAT_EQ(r.m, 300);
  // 10 degrees: d2 = 300 tan 10 = 52.898 -> 53, d1 = (300 - 53) / 2 = 123.5, n = 150 + 123.5 =
  // 273.5 -> 274 (half away from zero), m = 600 - 274 = 326.
  CalcEccentricity(false, 300, 300, 10, 300, 10, r);
  EXPECT_FLOAT_EQ(r.d2, 53);
  EXPECT_FLOAT_EQ(r.d1, 123.5f);
  EXPECT_FLOAT_EQ(r.n, 274);
  EXPECT_FLOAT_EQ(r.m, 326);
  // A channel 200 x 80 x 7.5: L = 300 + 7.5 = 307.5 -> 308, n = 3.75 + 150 = 153.75 -> 154, m = 154.
  CalcEccentricity(true, 200, 80, 7.5f, 300, 0, r);
  EXPECT_FLOAT_EQ(r.L, 308);
  EXPECT_FLOAT_EQ(r.n, 154);
  EXPECT_FLOAT_EQ(r.m, 154);
}

TEST(WaleSection, StressesOfAnUncorrodedHBeamAndTheEqualIsOut) {
  // H 300 x 300 x 10 x 15, Zx 1350 cm3, Zy 450 cm3 with the one-span loads (M 25, S 37.5):
  // sigma = 25e6 / 1.35e6 = 18.52 -> up to 18.6; Aw = (300 - 30) * 10 = 2700, tau =
  // 37500 / 2700 = 13.889 -> 13.89; Af = 2 * 15 * 300 = 9000; lower: the same, tau_y = 0.
  const typHanInf h = OneSpan();
  const WaleSection s{300, 300, 300, 300, 10, 15, 1350, 450, 93.0f, 13};
  WaleRow row;
  Allowables a{140, 80, true};
  ASSERT_TRUE(CheckWaleSection(h, typHan2Inf{}, s, a, 1, row));
  EXPECT_FLOAT_EQ(row.rec.Zx, 1350000);
  EXPECT_FLOAT_EQ(row.rec.Aw, 2700);
  EXPECT_FLOAT_EQ(row.rec.Af, 9000);
  EXPECT_FLOAT_EQ(row.rec.SigmaUpper, 18.6f);
  EXPECT_FLOAT_EQ(row.rec.TauUpper, 13.89f);
  EXPECT_FLOAT_EQ(row.rec.SigmaLower, 18.6f);
  EXPECT_FLOAT_EQ(row.rec.TauxLower, 13.89f);
  EXPECT_FLOAT_EQ(row.rec.TauyLower, 0);
  EXPECT_FALSE(row.out.Any());
  // A stress equal to its allowable value is OUT; just below it is not.
  a = {18.6f, 13.9f, true};
  ASSERT_TRUE(CheckWaleSection(h, typHan2Inf{}, s, a, 1, row));
  EXPECT_TRUE(row.out.SigmaUpper);
  EXPECT_TRUE(row.out.SigmaLower);
  EXPECT_FALSE(row.out.TauUpper);
  a = {18.7f, 13.89f, true};
  ASSERT_TRUE(CheckWaleSection(h, typHan2Inf{}, s, a, 1, row));
  EXPECT_FALSE(row.out.SigmaUpper);
  EXPECT_TRUE(row.out.TauUpper);
  EXPECT_TRUE(row.out.TauxLower);
}

TEST(WaleSection, CorrosionAllowanceReducesAnHBeamOnly) {
  // 1 mm on each face of H 300 x 300 x 10 x 15, r 13: B' = H' = 298, t1' = 8, t2' = 13,
  // hw' = 298 - 2 * 13 = 272, r' = 14, fillet 0.2146 * 14^2 = 42.0616, e = 290,
  // A' = 298 * 298 - 290 * 272 = 9924.
  // Ix' = 298^4/12 - 290 * 272^3/12 + 4 (0.0075 * 14^4 + 42.0616 (136 - 3.1276)^2) = 173829263,
  // Zx = 173829263 / 149 = 1166639; Iy' = 57359088, Zy = 57359088 / 149 = 384960.
  // Aw = (298 - 26) * 8 = 2176, Af = 2 * 13 * 298 = 7748.
  typHanInf h = OneSpan();
  h.KH_Sabishiro = 1.0f;
  const WaleSection s{300, 300, 300, 300, 10, 15, 1350, 450, 93.0f, 13};
  WaleRow row;
  ASSERT_TRUE(CheckWaleSection(h, typHan2Inf{}, s, Allowables{140, 80, true}, 1, row));
  EXPECT_FLOAT_EQ(row.rec.Bc, 298);
  EXPECT_FLOAT_EQ(row.rec.Hc, 298);
  EXPECT_FLOAT_EQ(row.rec.t1c, 8);
  EXPECT_FLOAT_EQ(row.rec.t2c, 13);
  EXPECT_FLOAT_EQ(row.rec.hwc, 272);
  EXPECT_FLOAT_EQ(row.rec.rc, 14);
  EXPECT_FLOAT_EQ(row.rec.FilletArea, 42.0616f);
  EXPECT_FLOAT_EQ(row.rec.Bout, 290);
  EXPECT_FLOAT_EQ(row.rec.Ac, 9924);
  EXPECT_FLOAT_EQ(row.rec.Zx, 1166639);
  EXPECT_FLOAT_EQ(row.rec.Zy, 384960);
  EXPECT_FLOAT_EQ(row.rec.Aw, 2176);
  EXPECT_FLOAT_EQ(row.rec.Af, 7748);
  // sigma = 25e6 / 1166639 = 21.429 -> 21.5; tau = 37500 / 2176 = 17.2335 -> 17.24
  EXPECT_FLOAT_EQ(row.rec.SigmaUpper, 21.5f);
  EXPECT_FLOAT_EQ(row.rec.TauUpper, 17.24f);
  // The record keeps the table's dimensions.
  EXPECT_FLOAT_EQ(row.rec.H, 300);

  // A channel with the same allowance is checked with its table values: 200 x 80 x 7.5 x 11,
  // Zx 195 cm3: Aw = (200 - 22) * 7.5 = 1335, sigma = 25e6 / 195000 = 128.205 -> 128.3.
  h.KH_Kouzai = 1;
  const WaleSection c{0, 0, 200, 80, 7.5f, 11, 195, 29.1f, 24.6f, 0};
  WaleRow crow;
  ASSERT_TRUE(CheckWaleSection(h, typHan2Inf{}, c, Allowables{140, 80, true}, 1, crow));
  EXPECT_FLOAT_EQ(crow.rec.Zx, 195000);
  EXPECT_FLOAT_EQ(crow.rec.Aw, 1335);
  EXPECT_FLOAT_EQ(crow.rec.SigmaUpper, 128.3f);
  EXPECT_FLOAT_EQ(crow.rec.Bc, 0);
}

// The design moments (upper x, lower x, lower y), shears and the five
// stresses of a checked section.
void ExpectDesignForces(const WaleResult& r, const float (&M)[3], const float (&S)[3]) {
  EXPECT_FLOAT_EQ(r.Mxmax[0], M[0]);
  EXPECT_FLOAT_EQ(r.Mxmax[1], M[1]);
  EXPECT_FLOAT_EQ(r.Mymax, M[2]);
  EXPECT_FLOAT_EQ(r.Sxmax[0], S[0]);
  EXPECT_FLOAT_EQ(r.Sxmax[1], S[1]);
  EXPECT_FLOAT_EQ(r.Symax, S[2]);
}
void ExpectStresses(const WaleResult& r, const float (&sig)[5]) {
  EXPECT_FLOAT_EQ(r.SigmaUpper, sig[0]);
  EXPECT_FLOAT_EQ(r.TauUpper, sig[1]);
  EXPECT_FLOAT_EQ(r.SigmaLower, sig[2]);
  EXPECT_FLOAT_EQ(r.TauxLower, sig[3]);
  EXPECT_FLOAT_EQ(r.TauyLower, sig[4]);
}

// The whole check of one section worked by hand in both unit systems: the
// gravitational record carries tf, tf/m, tf.m and kgf/cm2, rounds the loads to
// three decimals, keeps cm3 moduli and cm2 areas and the shears to one decimal.
TEST(WaleSection, WholeCheckInBothUnitSystems) {
  struct Case {
    const char* name;
    int16_t unit;
    int ln;
    float Td, alfa, l, ll, lr, LB, c;
    WaleSection s;
    // n, m; Th, Tv; wUpper, wLower; Mmax 0..2; Smax 0..2; Zx, Zy; Aw, Af; five stresses
    float n, m, Th, Tv, wU, wL, M[3], S[3], zx, zy, Aw, Af, sig[5];
  } cases[] = {
      // 3 spans of 2.5 m, overhangs 0.8 / 0.6, 20 degrees, d3 250, H 350 x 350 x 12 x 19 r 20
      // corroded by 1 mm. d2 = 350 tan 20 = 127.39 -> 127, d1 = 61.5, n = 175 + 61.5 = 236.5 -> 237,
      // m = 600 - 237 = 363. Section: 348 x 348 x 10 x 17, hw 314, r' 21, fillet 94.6386, e 338,
      // Ix' = 358,953,184 mm4, Iy' = 119,476,100 mm4, Zx = Ix' / 174, Zy = Iy' / 174;
      // Aw = 314 * 10 = 3140, Af = 2 * 17 * 348 = 11832.
      // SI: Th = 250 cos 20 = 234.923 -> 234.92, Tv = 85.505 -> 85.51; per metre 234.92 * 4 / 8.9 =
      // 105.582; w = 363/600 and 237/600 of it = 63.88, 41.70; M = w 2.5^2 / 10 = 39.93 (overhang
      // 63.88 * 0.8^2 / 2 = 20.44), 26.06; S = 3 w 2.5 / 5 = 95.82, 62.55; vertical M = 1.5 / 4 * 85.51
      // = 32.07, S = 42.76 (42.755). sigma = 39.93e6 / 2062949 = 19.36 -> 19.4; tau = 95820 / 3140 =
      // 30.516 -> 30.52; lower 26.06e6 / 2062949 + 32.07e6 / 686644 = 59.34 -> 59.4; 62550 / 3140 =
      // 19.92 -> 19.93; 42760 / 11832 = 3.614 -> 3.62.
      {"SI 3 spans corroded", 1, 3, 250, 20, 2.5f, 0.8f, 0.6f, 1.5f, 1.0f,
       {350, 350, 350, 350, 12, 19, 2280, 776, 137, 20},
       237, 363, 234.92f, 85.51f, 63.88f, 41.70f, {39.93f, 26.06f, 32.07f}, {95.82f, 62.55f, 42.76f},
       2062949, 686644, 3140, 11832, {19.4f, 30.52f, 59.4f, 19.93f, 3.62f}},
      // The same in tf: Th = 25.5 cos 20 = 23.962, Tv = 8.722; per metre 10.7694; w = 6.516, 4.254;
      // M = 4.07 (4.0725), 2.66; S = 9.77, 6.38; vertical 1.5 / 4 * 8.722 = 3.27, 4.36.
      // Ix' = 35895.32 cm4, Zx = 35895.32 * 10 / 174 = 2062.95 cm3, Zy = 119476.1... -> 686.64;
      // Aw 31.40 cm2, Af 118.32 cm2. sigma = 4.07e5 / 2062.95 = 197.29 -> 197.3; tau = 9770 / 31.4 =
      // 311.15 -> 311.2; lower 2.66e5 / 2062.95 + 3.27e5 / 686.64 = 605.17 -> 605.2; 6380 / 31.4 =
      // 203.18 -> 203.2; 4360 / 118.32 = 36.85 -> 36.9.
      {"gravitational 3 spans corroded", 0, 3, 25.5f, 20, 2.5f, 0.8f, 0.6f, 1.5f, 1.0f,
       {350, 350, 350, 350, 12, 19, 2280, 776, 137, 20},
       237, 363, 23.962f, 8.722f, 6.516f, 4.254f, {4.07f, 2.66f, 3.27f}, {9.77f, 6.38f, 4.36f},
       2062.95f, 686.64f, 31.40f, 118.32f, {197.3f, 311.2f, 605.2f, 203.2f, 36.9f}},
      // One span of 3.0 m with overhangs 1.0 / 0.4, 10 degrees, d3 300, H 300 x 300 x 10 x 15 of the
      // table (Zx 1360, Zy 450 cm3): n 274, m 326 (see the eccentricity test). Th = 18.35 cos 10 =
      // 18.071, Tv = 3.186; per metre 18.071 * 2 / 4.4 = 8.214; w = 4.463, 3.751; span moment
      // 4.463 (4^2 - 0.16)(2^2 - 0.16) / 72 = 3.770 -> 3.77 (overhang 2.23), lower 3.17; span shear
      // 4.463 (9 + 1 - 0.16) / 6 = 7.319 -> 7.32, lower 6.15; vertical 2 / 4 * 3.186 = 1.593 -> 1.59,
      // S 1.593 -> 1.59. Aw = 270 * 10 / 100 = 27 cm2, Af = 90 cm2. sigma = 3.77e5 / 1360 = 277.21 ->
      // 277.3; tau = 7320 / 27 = 271.11 -> 271.2; lower 3.17e5 / 1360 + 1.59e5 / 450 = 586.42 ->
      // 586.5; 6150 / 27 = 227.78 -> 227.8; 1590 / 90 = 17.67 -> 17.7.
      {"gravitational 1 span unequal overhangs", 0, 1, 18.35f, 10, 3.0f, 1.0f, 0.4f, 2.0f, 0,
       {300, 300, 300, 300, 10, 15, 1360, 450, 94, 18},
       274, 326, 18.071f, 3.186f, 4.463f, 3.751f, {3.77f, 3.17f, 1.59f}, {7.32f, 6.15f, 1.59f},
       1360, 450, 27, 90, {277.3f, 271.2f, 586.5f, 227.8f, 17.7f}},
      // Two spans of 3.0 m, overhangs 0.5 / 0.8, 20 degrees, d3 300, the table's largest H-beam
      // 400 x 400 x 13 x 21 r 22 corroded by 1 mm. d2 = 400 tan 20 = 145.59 -> 146, d1 = 77.0,
      // n = 200 + 77 = 277, m = 700 - 277 = 423. Section 398 x 398 x 11 x 19, hw 360, r' 23,
      // fillet 113.5234, e 387: Ix' = 600,222,657 mm4, Iy' = 199,741,557 mm4, Zx = Ix' / 199,
      // Zy = Iy' / 199; Aw = 360 * 11 = 3960, Af = 2 * 19 * 398 = 15124.
      // SI, Td 500: Th = 469.846 -> 469.85, Tv = 171.010; per metre 469.85 * 3 / 7.3 = 193.089;
      // w = 423/700 and 277/700 of it = 116.68, 76.41. Two spans: M = w 9 / 8 = 131.265 -> 131.27
      // (overhang 116.68 * 0.8^2 / 2 = 37.34), 85.96; S = 5 w 3 / 8 = 218.775 -> 218.78, 143.27;
      // vertical 1.5 / 4 * 171.01 = 64.129 -> 64.13, S 85.505 -> 85.51. sigma = 131.27e6 / 3016194 =
      // 43.52 -> 43.6; tau = 218780 / 3960 = 55.247 -> 55.25; lower 85.96e6 / 3016194 + 64.13e6 /
      // 1003726 = 92.39 -> 92.4; 143270 / 3960 = 36.179 -> 36.18; 85510 / 15124 = 5.654 -> 5.66.
      {"SI 2 spans largest section corroded", 1, 2, 500, 20, 3.0f, 0.5f, 0.8f, 1.5f, 1.0f,
       {400, 400, 400, 400, 13, 21, 3330, 1120, 172, 22},
       277, 423, 469.85f, 171.01f, 116.68f, 76.41f, {131.27f, 85.96f, 64.13f}, {218.78f, 143.27f, 85.51f},
       3016194, 1003726, 3960, 15124, {43.6f, 55.25f, 92.4f, 36.18f, 5.66f}},
      // The same in tf, Td 50: Th 46.985, Tv 17.101; w = 11.668, 7.641; M = 13.1265 -> 13.13,
      // 8.596 -> 8.60; S = 21.8775 -> 21.88, 14.33; vertical 6.4129 -> 6.41, 8.5505 -> 8.55.
      // Ix' = 60022.27 cm4, Zx = 600222.7 / 199 = 3016.19, Zy = 199741.6 / 199 = 1003.73; Aw 39.60,
      // Af 151.24 cm2. sigma = 13.13e5 / 3016.19 = 435.32 -> 435.4; tau = 21880 / 39.6 = 552.53 ->
      // 552.6; lower 8.60e5 / 3016.19 + 6.41e5 / 1003.73 = 923.75 -> 923.8; 14330 / 39.6 = 361.87 ->
      // 361.9; 8550 / 151.24 = 56.53 -> 56.6.
      {"gravitational 2 spans largest section corroded", 0, 2, 50, 20, 3.0f, 0.5f, 0.8f, 1.5f, 1.0f,
       {400, 400, 400, 400, 13, 21, 3330, 1120, 172, 22},
       277, 423, 46.985f, 17.101f, 11.668f, 7.641f, {13.13f, 8.60f, 6.41f}, {21.88f, 14.33f, 8.55f},
       3016.19f, 1003.73f, 39.60f, 151.24f, {435.4f, 552.6f, 923.8f, 361.9f, 56.6f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    typHanInf h{};
    h.KH_Sayou = 0;
    h.KH_ln = static_cast<int16_t>(c.ln);
    h.KH_l = c.l;
    h.KH_ll = c.ll;
    h.KH_lr = c.lr;
    h.KH_LB = c.LB;
    h.KH_Td = c.Td;
    h.KH_alfa = c.alfa;
    h.KH_nmCalcType = 0;
    h.KH_d3 = c.ln == 3 ? 250 : 300;
    h.KH_Sabishiro = c.c;
    WaleRow row;
    ASSERT_TRUE(CheckWaleSection(h, typHan2Inf{}, c.s, Allowables{1000, 1000, true}, c.unit, row));
    const WaleResult& r = row.rec;
    EXPECT_FLOAT_EQ(r.n, c.n);
    EXPECT_FLOAT_EQ(r.m, c.m);
    EXPECT_FLOAT_EQ(r.TdComp[0], c.Th);
    EXPECT_FLOAT_EQ(r.TdComp[1], c.Tv);
    EXPECT_FLOAT_EQ(r.wUpper, c.wU);
    EXPECT_FLOAT_EQ(r.wLower, c.wL);
    ExpectDesignForces(r, c.M, c.S);
    EXPECT_FLOAT_EQ(r.Zx, c.zx);
    EXPECT_FLOAT_EQ(r.Zy, c.zy);
    // The areas land in the field of the unit system only.
    EXPECT_FLOAT_EQ(c.unit == 1 ? r.Aw : r.AwCm, c.Aw);
    EXPECT_FLOAT_EQ(c.unit == 1 ? r.Af : r.AfCm, c.Af);
    EXPECT_FLOAT_EQ(c.unit == 1 ? r.AwCm : r.Aw, 0);
    ExpectStresses(r, c.sig);
  }
}

// A channel on piles under a skewed anchor, n and m computed, in both unit
// systems. Channel 300 x 90 x 9 x 13 (Zx 429, Zy 45.7 cm3), d3 = 250, 5 deg:
// d2 = 300 tan 5 = 26.25 -> 26, d1 = 112.0, L = 259, n = 4.5 + 112 = 116.5
// -> 117, m = 142. Piles l = 2.5 m, load at 0.4 m: ab / l = 0.336, b / l =
// 0.84, a / l = 0.16. The allowance of 1 mm leaves a channel as it is:
// Aw = 274 x 9 = 2466 mm2, Af = 2340 mm2.
// SI, Td 100 kN: Th 99.62, Tv 8.72; P = 99.62 x 142 / 259 = 54.618 -> 54.62
// and 99.62 x 117 / 259 = 45.002 -> 45.00; M 18.35, 15.12, 2.93; S 45.88
// (8.74), 37.80 (7.20), 7.32 (1.40); stresses 18.35e6 / 429000 = 42.77 ->
// 42.8, 45880 / 2466 = 18.61, 15.12e6 / 429000 + 2.93e6 / 45700 = 99.36 ->
// 99.4, 15.33, 7320 / 2340 = 3.13.
// Gravitational, Td 10 tf: Th = 9.962, Tv = 0.872 (three decimals); P =
// 1414.604 / 259 = 5.4618 -> 5.462 and 1165.554 / 259 = 4.5002 -> 4.500;
// M = 1.835 -> 1.84, 1.51, 0.293 -> 0.29; S = 4.588 -> 4.59 (0.87), 3.78
// (0.72), 0.732 -> 0.73 (0.14); Aw 24.66, Af 23.40 cm2; stresses 1.84e5 / 429
// = 428.90 -> 429.0 (up), 4590 / 24.66 = 186.13 -> 186.2, 1.51e5 / 429 +
// 0.29e5 / 45.7 = 986.55 -> 986.6, 3780 / 24.66 = 153.29 -> 153.3, 730 /
// 23.40 = 31.20 -> 31.2. An allowable bending stress of exactly 986.6 fails
// the lower member.
TEST(WaleSection, ChannelOnPilesUnderASkewedAnchorInBothUnitSystems) {
  struct Case {
    int16_t unit;
    float Td;
    Allowables a;
    float Th, Tv, PU, PL, M[3], S[3], S2[3], Aw, Af, sig[5];
    bool lowerOut;
  } cases[] = {
      {1, 100, {140, 80, true}, 99.62f, 8.72f, 54.62f, 45.00f, {18.35f, 15.12f, 2.93f}, {45.88f, 37.80f, 7.32f},
       {8.74f, 7.20f, 1.40f}, 2466, 2340, {42.8f, 18.61f, 99.4f, 15.33f, 3.13f}, false},
      {0, 10, {986.6f, 800, true}, 9.962f, 0.872f, 5.462f, 4.500f, {1.84f, 1.51f, 0.29f}, {4.59f, 3.78f, 0.73f},
       {0.87f, 0.72f, 0.14f}, 24.66f, 23.40f, {429.0f, 186.2f, 986.6f, 153.3f, 31.2f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    typHanInf h{};
    h.KH_Kouzai = 1;
    h.KH_Sayou = 1;
    h.KH_Td = c.Td;
    h.KH_alfa = 5;
    h.KH_l = 2.5f;
    h.KH_ll = 0.4f;
    h.KH_nmCalcType = 0;
    h.KH_d3 = 250;
    h.KH_Sabishiro = 1;
    typHan2Inf h2{};
    h2.KH_S_lr = h.KH_l - h.KH_ll;
    const WaleSection s{0, 0, 300, 90, 9, 13, 429, 45.7f, 38.1f, 0};
    WaleRow row;
    ASSERT_TRUE(CheckWaleSection(h, h2, s, c.a, c.unit, row));
    const WaleResult& r = row.rec;
    EXPECT_EQ(r.d2, 26);
    EXPECT_FLOAT_EQ(r.d1, 112);
    EXPECT_EQ(r.L, 259);
    EXPECT_EQ(r.n, 117);
    EXPECT_EQ(r.m, 142);
    EXPECT_FLOAT_EQ(r.TdComp[0], c.Th);
    EXPECT_FLOAT_EQ(r.TdComp[1], c.Tv);
    EXPECT_FLOAT_EQ(r.PUpper, c.PU);
    EXPECT_FLOAT_EQ(r.PLower, c.PL);
    ExpectDesignForces(r, c.M, c.S);
    EXPECT_FLOAT_EQ(r.SUpper[1], c.S2[0]);
    EXPECT_FLOAT_EQ(r.SLower[1], c.S2[1]);
    EXPECT_FLOAT_EQ(r.SVert[1], c.S2[2]);
    EXPECT_FLOAT_EQ(r.Zx, c.unit == 1 ? 429000 : 429);
    EXPECT_FLOAT_EQ(r.Zy, c.unit == 1 ? 45700 : 45.7f);
    EXPECT_FLOAT_EQ(c.unit == 1 ? r.Aw : r.AwCm, c.Aw);
    EXPECT_FLOAT_EQ(c.unit == 1 ? r.Af : r.AfCm, c.Af);
    EXPECT_EQ(r.Hc, 0);  // no reduced section for a channel
    ExpectStresses(r, c.sig);
    EXPECT_EQ(row.out.SigmaLower, c.lowerOut);
    EXPECT_FALSE(row.out.SigmaUpper || row.out.TauUpper || row.out.TauxLower || row.out.TauyLower);
  }
}

TEST(WaleAllowables, GradeAndTermFromTheRecordSIOnly) {
  const basKikaku::KikakuTables t = Steel();
  typHanInf h{};
  Allowables a = WaleAllowables(h, t, 1);
  EXPECT_TRUE(a.set);
  EXPECT_FLOAT_EQ(a.SigmaSa, 140);
  EXPECT_FLOAT_EQ(a.TauSa, 80);
  h.KH_KouzaiType = 1;
  h.KH_Kyoyou = 1;
  a = WaleAllowables(h, t, 1);
  EXPECT_FLOAT_EQ(a.SigmaSa, 277.5f);
  EXPECT_FLOAT_EQ(a.TauSa, 157.5f);
  // The tables hold no gravitational values: nothing to check against.
  EXPECT_FALSE(WaleAllowables(h, t, 0).set);
}

TEST(WaleListing, ListsExactlyTheShownRowsInTableOrder) {
  basKikaku::KikakuTables t = Steel();
  // 200 x 100 (Zx 181): sigma = 25e6 / 181000 = 138.12 -> 138.2 < 140 passes; tau = 37500 / ((200 - 16) * 5.5)
  // = 37.06 passes. 250 x 125 unmarked. 150 x 75 (Zx 88.8): 281.6 OUT. 300 x 300 passes.
  AddH(t, true, {200, 100, 200, 100, 5.5, 8, 8, 26.67, 20.9, 1810, 134, 181, 26.7});
  AddH(t, false, {250, 125, 250, 125, 6, 9, 8, 36.97, 29.0, 3960, 294, 317, 47.0});
  AddH(t, true, {150, 75, 150, 75, 5, 7, 8, 17.85, 14.0, 666, 49.5, 88.8, 13.2});
  AddH(t, true, {300, 300, 300, 300, 10, 15, 13, 118.4, 93.0, 20200, 6750, 1350, 450});
  const typHanInf h = OneSpan();
  const Allowables a = WaleAllowables(h, t, 1);

  WaleListing all = ListWaleSections(h, typHan2Inf{}, t, a, 1, true);
  ASSERT_EQ(all.rows.size(), 3u);
  EXPECT_FLOAT_EQ(all.rows[0].rec.H, 200);
  EXPECT_FLOAT_EQ(all.rows[0].rec.SigmaUpper, 138.2f);  // 138.121 rounded up
  EXPECT_FALSE(all.rows[0].out.Any());
  EXPECT_FLOAT_EQ(all.rows[1].rec.H, 150);
  EXPECT_TRUE(all.rows[1].out.SigmaUpper);
  EXPECT_FLOAT_EQ(all.rows[2].rec.H, 300);
  EXPECT_FLOAT_EQ(all.rows[2].NominalH, 300);

  // Without the OUT rows the failing section is neither listed nor counted.
  WaleListing ok = ListWaleSections(h, typHan2Inf{}, t, a, 1, false);
  ASSERT_EQ(ok.rows.size(), 2u);
  EXPECT_FLOAT_EQ(ok.rows[0].rec.H, 200);
  EXPECT_FLOAT_EQ(ok.rows[1].rec.H, 300);
  // The last section checked leaves its loads behind.
  EXPECT_FLOAT_EQ(ok.last.H, 300);
  EXPECT_FLOAT_EQ(ok.lastForces.Mmax[0], 25);
}

TEST(WaleListing, ASectionWithoutModulusIsNeverListed) {
  basKikaku::KikakuTables t = Steel();
  AddH(t, true, {300, 300, 300, 300, 10, 15, 13, 118.4, 93.0, 20200, 6750, 0, 450});
  AddH(t, true, {300, 300, 300, 300, 10, 15, 13, 118.4, 93.0, 20200, 6750, 1350, 450});
  const typHanInf h = OneSpan();
  const WaleListing l = ListWaleSections(h, typHan2Inf{}, t, WaleAllowables(h, t, 1), 1, true);
  ASSERT_EQ(l.rows.size(), 1u);
  EXPECT_FLOAT_EQ(l.rows[0].rec.Zx, 1350000);
}

}  // namespace

}  // namespace wale_calc_test
}  // namespace
