// The branches of the bar design and the weld check that the earlier cases
// leave out, each worked by hand in
// its comments (RHU half up, RU up, ⌈ ⌉ up to a whole number).
#include <gtest/gtest.h>

#include "reaction/design/tests/DesignFixture.h"

using namespace designtest;

namespace {

// The fixture's design state with the forces and allowables of one beam.
DesignState ForcesOf(float M, float S) {
  DesignState st = State();
  st.AncNukikei = 90;
  st.Design.GoverningMmax = M;
  st.Design.GoverningSmax = S;
  st.Design.AllowSigmaCa = 8;
  st.Design.AllowTauA = 0.39f;
  st.Design.AllowTauOa = 1.6f;
  st.Design.AllowSigmaSa = 180;
  return st;
}

}  // namespace

TEST(BarDesignBranches, PlacementAndCounts) {
  const basKikaku::KikakuTables t = Tables();
  // Placement width: b − 2 x centre cover + φ = 300 − 120 + 13 = 193; entered
  // directly it is the entered width; for plates the beam width.
  typHanInf h = BaseRecord(hantype::Genba);
  h.DanmenKeijou[1][1] = 300;
  h.HaitiLenKeijyou[1][1] = 250;
  h.HaitiLenKeijyou[2][1] = 60;
  h.Type_CalcHaitiLen = 1;
  EXPECT_FLOAT_EQ(PlacementWidth(h, 1, 13), 193);
  h.Type_CalcHaitiLen = 0;
  EXPECT_FLOAT_EQ(PlacementWidth(h, 1, 13), 250);
  h.Type_Han = hantype::Renzoku;
  EXPECT_FLOAT_EQ(PlacementWidth(h, 1, 13), 300);

  // W = 100 beside a box-out of 90: ((100 − 90) / 2 − 12.7) / 37.7 = −0.204,
  // nMax = Int(2 x 0.796) = 1: no count, all five flags, verdict False; the
  // development length is still given: ⌈180 x 12.7 / (4 x 1.6) = 357.19⌉ = 358.
  typHanInf f = BaseRecord(hantype::Genba);
  f.HaitiLenKeijyou[1][1] = 100;
  DesignState st = ForcesOf(20, 30);
  typTekkinKekka& r = st.TekkinKekka[1][2];
  r.YobikeiIndex = 2;
  EXPECT_FALSE(DesignSingleTekkin(f, 0, 2, 400, 340, 400, st, t));
  EXPECT_EQ(r.nMax, 1);
  EXPECT_EQ(r.n, 0);
  for (bool out : r.IsOut) EXPECT_TRUE(out);
  EXPECT_FALSE(st.AutoDesignResult.HanOK);
  EXPECT_FLOAT_EQ(r.Phai, 12.7f);
  EXPECT_FLOAT_EQ(r.TeityakuLen, 358);
}

// A count of 3 D13 chosen by the user (W 280, b 400, d 340, h 400, M 20, S 30)
// is checked as it stands, with no search:
//  As = 3 x 126.7 = 380.1; As/b = RHU(0.95025, 4) = 0.9503; p = RHU(0.002795, 4) = 0.0028;
//  k = RHU(sqrt(0.042^2 + 0.084) − 0.042 = 0.2509, 3) = 0.251, j = RHU(0.91633, 3) = 0.916,
//  k/2p = RHU(44.821, 2) = 44.82;
//  σs = RU(2e7 / (380.1 x 0.916 x 340) = 168.95, 1) = 169.0 <= 180;
//  σc = RU(169.0 / 44.82 = 3.7706, 2) = 3.78 <= 8;
//  τ = RU(30000 / (400 x 340) / 0.916 = 0.24082, 3) = 0.241 <= 0.39: no stirrups;
//  τo = RU(30000 / (3 x 40 x 340 x 0.916) = 0.80272, 3) = 0.803 <= 1.6.
TEST(BarDesignBranches, UsersCountIsCheckedAsItStands) {
  const basKikaku::KikakuTables t = Tables();
  typHanInf h = BaseRecord(hantype::Genba);
  h.HaitiLenKeijyou[1][1] = 280;
  DesignState st = ForcesOf(20, 30);
  typTekkinKekka& r = st.TekkinKekka[1][2];
  r.YobikeiIndex = 2;
  r.n = 3;
  EXPECT_TRUE(DesignSingleTekkin(h, 0, 2, 400, 340, 400, st, t));
  EXPECT_EQ(r.n, 3);
  EXPECT_FLOAT_EQ(r.TekkinAs, 380.1f);
  EXPECT_FLOAT_EQ(r.Ratio2, 0.0028f);
  EXPECT_FLOAT_EQ(r.k, 0.251f);
  EXPECT_FLOAT_EQ(r.j, 0.916f);
  EXPECT_FLOAT_EQ(r.SigmaRatio, 44.82f);
  EXPECT_FLOAT_EQ(r.SigmaS, 169.0f);
  EXPECT_FLOAT_EQ(r.SigmaC, 3.78f);
  EXPECT_FLOAT_EQ(r.Tau, 0.241f);
  EXPECT_FLOAT_EQ(r.TauO, 0.803f);
  EXPECT_EQ(r.StirrupIndex, 0);
  EXPECT_TRUE(st.AutoDesignResult.HanOK);
  EXPECT_EQ(st.AutoDesignResult.Bars, "D13");
  EXPECT_EQ(st.AutoDesignResult.BarCnt, 3);
  EXPECT_TRUE(st.AutoDesignResult.Stirrup.empty());
}

TEST(BarDesignBranches, SizesOfTheRangeAndTheUniversalBoard) {
  basKikaku::KikakuTables t = Tables();
  t.KoIkeiTable[5] = {true, "D22", 0, 22.2, 3.871, 7.0};
  t.KoIkeiTable[4].IsUse = false;
  // Range 3 to 5 with size 4 not in use: sizes 3 and 5 are designed, the
  // others keep their cleared records.
  typHanInf h = BaseRecord(hantype::Genba);
  h.HaitiLenKeijyou[1][1] = 280;
  DesignState st = ForcesOf(20, 30);
  st.Design.BeamB = {400, 400};
  st.Design.BeamD = {340, 340};
  st.Design.BeamH = {400, 400};
  st.CurTekkinRange->IndexMin = 3;
  st.CurTekkinRange->IndexMax = 5;
  DesignBeam(h, 0, st, t);
  EXPECT_EQ(st.TekkinKekka[1][2].YobikeiIndex, 0);
  EXPECT_EQ(st.TekkinKekka[1][3].YobikeiIndex, 3);
  EXPECT_EQ(st.TekkinKekka[1][4].YobikeiIndex, 0);
  EXPECT_EQ(st.TekkinKekka[1][5].YobikeiIndex, 5);

  // The universal board is designed singly whatever Type_Haikin says: the
  // record gets its count limit, W = b = 400:
  // nMax = Int(2 (((400 − 90) / 2 − 12.7) / 37.7 + 1)) = Int(9.549) = 9, and no compression bars.
  typHanInf u = BaseRecord(hantype::Universal);
  u.Type_Haikin = 1;
  u.DanmenKeijou[1][1] = 400;
  DesignState su = ForcesOf(20, 30);
  su.Design.BeamB = {400, 400};
  su.Design.BeamD = {340, 340};
  su.Design.BeamH = {400, 400};
  su.CurTekkinRange->IndexMin = su.CurTekkinRange->IndexMax = 2;
  DesignBeam(u, 0, su, t);
  EXPECT_EQ(su.TekkinKekka[1][2].nMax, 9);
  EXPECT_EQ(su.TekkinKekka[1][2].nC, 0);
  EXPECT_GE(su.TekkinKekka[1][2].n, 2);
}

TEST(BarDesignBranches, CompressionBarsPairedWithAUsersCount) {
  const basKikaku::KikakuTables t = Tables();
  typHanInf h = BaseRecord(hantype::Genba);
  h.HaitiLenKeijyou[1][1] = 280;
  h.TekkinHi = 0.5f;
  DesignState st = ForcesOf(20, 30);
  // Equal sizes, ratio 0.5: 6 tension bars pair with the smallest even count
  // not below 3, that is 4; 2 compression bars given alone need the smallest
  // even count not below 2 x 126.7 / (0.5 x 126.7) = 4 tension bars.
  typTekkinKekka& r = st.TekkinKekka[1][2];
  r.YobikeiIndex = r.YobikeiIndexC = 2;
  r.n = 6;
  DesignDoubleTekkin(h, 0, 2, 400, 340, 60, 400, st, t);
  EXPECT_EQ(r.n, 6);
  EXPECT_EQ(r.nC, 4);
  r.n = 0;
  r.nC = 2;
  DesignDoubleTekkin(h, 0, 2, 400, 340, 60, 400, st, t);
  EXPECT_EQ(r.n, 4);
  EXPECT_EQ(r.nC, 2);
}

TEST(WeldBranches, CombinedStressLengthAndUnits) {
  BracketState b;
  // Gravitational units give no self-weight, hence no self-weight load.
  CalcBracketLoad(b, 1, 1, 50, 3, 2, 2, 100, 0.5f, 0);
  EXPECT_EQ(b.W[1], 0.0f);
  EXPECT_EQ(b.PD[1], 0.0f);
  EXPECT_FLOAT_EQ(b.PA[1], 50);
  // PD 0.7, PA 50, arms 100, τa 80, leg 6 (throat 4), one side, L = 200:
  //  Z = 4/6 x 40000 = 26666.7 -> 26667, A = 800, M = RHU(70 + 5000) = 5070, S = 50.7;
  //  σ = RU(5070000 / 26667 = 190.12, 2) = 190.13, τ = RU(63.375, 2) = 63.38,
  //  σc = RU(sqrt(190.13^2 + 63.38^2) = 200.416, 2) = 200.42;
  //  L' = RU(sqrt(S^2 + sqrt(S^4 + (12 M t a)^2)) / (t sqrt2 a), 1) with t = 0.08:
  //     sqrt(2570.49 + sqrt(6607418.8 + 19468.8^2)) / 0.45255 = 329.3003 -> 329.4.
  b.PD[1] = 0.7f;
  b.eD[1] = b.eA[1] = 100;
  b.TauA = 80;
  CalcWeldSection(b, 0, 200, 6, 0);
  EXPECT_FLOAT_EQ(b.Z, 26667);
  EXPECT_FLOAT_EQ(b.M, 5070);
  EXPECT_FLOAT_EQ(b.Sigma, 190.13f);
  EXPECT_FLOAT_EQ(b.Tau, 63.38f);
  EXPECT_FLOAT_EQ(b.SigmaC, 200.42f);
  EXPECT_FLOAT_EQ(b.LDash, 329.4f);
  // Both sides double Z and A and halve the shear-only length:
  // L' = RU(50700 / (80 x 4 x 2) = 79.22, 1) = 79.3.
  CalcWeldSection(b, 1, 200, 6, 1);
  EXPECT_FLOAT_EQ(b.Z, 53333);
  EXPECT_FLOAT_EQ(b.A, 1600);
  EXPECT_FLOAT_EQ(b.LDash, 79.3f);
  // A leg of 1 has no throat: Z = A = 0, the stresses and L' keep their values.
  const float sigma = b.Sigma, tau = b.Tau;
  CalcWeldSection(b, 0, 200, 1, 1);
  EXPECT_EQ(b.Z, 0.0f);
  EXPECT_EQ(b.A, 0.0f);
  EXPECT_FLOAT_EQ(b.Sigma, sigma);
  EXPECT_FLOAT_EQ(b.Tau, tau);
  EXPECT_FLOAT_EQ(b.LDash, 79.3f);
}
