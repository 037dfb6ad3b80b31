// The branches of the bar design, the ZIVOV check, the precast choice and
// the weld check that the earlier cases leave out, each worked by hand in
// its comments (RHU half up, RU up, ⌈ ⌉ up to a whole number).
#include <gtest/gtest.h>

#include "reaction/design/HanAuto.h"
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

// Gravitational units, RC plate 1500 x 300, base plate 400 x 19, sole plate
// 250, 8 bars D16 (1.986 cm2, perimeter 5.0 cm), Td = 20 tf, Tt = 6 tf, the
// depth without the bar diameter (dType 1): d = (300 − 88) / 1000 = 0.212 m.
//  q = RU(20 / 2.25 = 8.89, 1) = 8.9 > qa 8: flag 0;
//  w = RHU(13.333, 3) = 13.333; M = RHU(0.3025 x 13.333 / 2 = 2.0166, 3) = 2.017;
//  S = RHU(7.3332, 3) = 7.333;
//  qt = RU(6 / 0.16, 1) = 37.5 <= 40; wt = 15; Msp = RHU(0.0421875, 3) = 0.042; Ssp = 1.125;
//  σs1 = RU(6 x 0.042 / (10 x 0.4 x 0.019^2) = 174.52, 1) = 174.6;
//  τs1 = RU(1.125 / (10 x 0.4 x 0.019) = 14.803, 1) = 14.9;
//  AsReq = RU(2017 / (1800 x 7/8 x 0.212) = 6.0407, 3) = 6.041; As = RHU(15.888, 3);
//  p = RHU(15.888 / (10^4 x 1.5 x 0.212) = 0.004996, 4) = 0.005;
//  k = RHU(sqrt(0.075^2 + 0.15) − 0.075 = 0.31949, 3): four decimals 0.3195 first, so 0.320;
//  j = RHU(0.89333, 3) = 0.893, k/2p = 32.0;
//  σs = RU(2017 / (15.888 x 0.893 x 0.212) = 670.58, 1) = 670.6; σc = RU(670.6 / 32 = 20.956, 1) = 21.0;
//  τ = RU(7.333 / (10 x 1.5 x 0.212) = 2.306, 2) = 2.31 (not divided by j);
//  τo = RU(73.33 / (5 x 8 x 0.212 x 0.893) = 9.6835, 2) = 9.69.
TEST(ZivovBranches, GravitationalUnitsAndTheAutomaticVerdict) {
  basKikaku::KikakuTables t;
  t.KoIkeiTable[3] = {true, "D16", 1.56, 15.9, 1.986, 5.0};
  typHanInf h{};
  typHan2Inf h2{};
  HanInfDataInit(h, h2);
  h.Type_Han = hantype::ZIVOV;
  h.HoseiAnchor = 20;
  h.G_TL = 6;
  h.IsSiji = vb::vbTrue;
  h.Siji = 8;
  h.Kyoyou[1] = {0, 240, 80, 3.9f, 9, 16, 1800};
  h.Type_SendanOuryoku = 0;
  h.G_Jiban = 40;
  h.G_Ouryokudo[1][1] = 1400;
  h.G_Ouryokudo[2][1] = 800;
  h2.Zivov_dType = 1;
  h2.Zivov_c = 88;
  ZivovState z;
  z.HanAutoG.AnchorPow = 20;  // the automatic path
  EXPECT_FALSE(CalcZivov(1500, 300, 400, 19, 250, 8, h, h2, z, 0, t));
  const typZivovResult& r = z.ZivovResult[1];
  EXPECT_FLOAT_EQ(r.RC_d, 0.212f);
  EXPECT_FLOAT_EQ(r.q, 8.9f);
  EXPECT_FLOAT_EQ(r.w, 13.333f);
  EXPECT_FLOAT_EQ(r.MmaxRC, 2.017f);
  EXPECT_FLOAT_EQ(r.SmaxRC, 7.333f);
  EXPECT_FLOAT_EQ(r.qt, 37.5f);
  EXPECT_FLOAT_EQ(r.Mmaxsp, 0.042f);
  EXPECT_FLOAT_EQ(r.Smaxsp, 1.125f);
  EXPECT_FLOAT_EQ(r.SigmaS1, 174.6f);
  EXPECT_FLOAT_EQ(r.TauS1, 14.9f);
  EXPECT_FLOAT_EQ(r.AsReq, 6.041f);
  EXPECT_FLOAT_EQ(r.As, 15.888f);
  EXPECT_FLOAT_EQ(r.p, 0.005f);
  EXPECT_FLOAT_EQ(r.k, 0.32f);
  EXPECT_FLOAT_EQ(r.j, 0.893f);
  EXPECT_FLOAT_EQ(r.kp, 32.0f);
  EXPECT_FLOAT_EQ(r.SigmaS, 670.6f);
  EXPECT_FLOAT_EQ(r.SigmaC, 21.0f);
  EXPECT_FLOAT_EQ(r.Tau, 2.31f);
  EXPECT_FLOAT_EQ(r.TauO, 9.69f);
  EXPECT_TRUE(z.ZivovNG[0]);
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(z.ZivovNG[static_cast<size_t>(i)]) << i;
  // The request is filled whatever the verdict.
  EXPECT_TRUE(vb::FromBool16(z.HanAutoG.HanOK));
  EXPECT_EQ(z.HanAutoG.BarCnt, 8);
  EXPECT_EQ(z.HanAutoG.Bars, "D16");
  EXPECT_FLOAT_EQ(z.HanAutoG.HanHaba, 1.5f);
  // qa 9 passes the pressure: every check passes.
  h.Siji = 9;
  EXPECT_TRUE(CalcZivov(1500, 300, 400, 19, 250, 8, h, h2, z, 0, t));
  // Without the bearing test the pressure is not judged.
  h.Siji = 1;
  h.IsSiji = vb::vbFalse;
  EXPECT_TRUE(CalcZivov(1500, 300, 400, 19, 250, 8, h, h2, z, 0, t));
  // No RC side: False at once, flags clear, results as they were.
  h.IsSiji = vb::vbTrue;
  EXPECT_FALSE(CalcZivov(0, 300, 400, 19, 250, 8, h, h2, z, 0, t));
  for (bool ng : z.ZivovNG) EXPECT_FALSE(ng);
  EXPECT_FLOAT_EQ(r.SigmaS, 670.6f);
}

namespace {

NijiSizeCells Product(double size, double ta, double area) {
  NijiSizeCells c;
  c.IsUse = "1";
  c.Yobina = "P" + std::to_string(static_cast<int>(size));
  c.col[3] = c.col[4] = size;
  c.col[6] = 20;
  c.col[7] = area;
  c.col[8] = ta;
  c.col[9] = 0.5;
  return c;
}

typHanAuto2 MinimumRequest(float spacing, float room) {
  typHanAuto2 r;
  r.Condition = 1;
  r.ancSpan = {0, spacing, spacing};
  r.l = {0, room, room};
  r.Koteichi = {0, vb::vbTrue, vb::vbTrue};
  r.value = {0, 0, 0};
  r.Haridashi = 5;
  r.AnchorPow = 150;
  return r;
}

typHanAuto2 Pick(const std::vector<NijiSizeCells>& rows, typHanAuto2 r, bool isSiji, float siji, int16_t unit) {
  std::vector<NijiCandidate> c;
  for (size_t i = 0; i < rows.size(); ++i) c.push_back({static_cast<int16_t>(i + 1), &rows[i]});
  SelectNijiSize(c, r, false, isSiji, siji, unit);
  return r;
}

}  // namespace

TEST(NijiChoiceBranches, MinimumModeOptions) {
  // Sizes 1.0 m (Ta 200) and 1.2 m (Ta 160), Td' 150.
  const std::vector<NijiSizeCells> rows = {Product(100, 200, 1.0), Product(120, 160, 1.0)};
  // By size the 1.0 m comes first and carries the force.
  EXPECT_FLOAT_EQ(Pick(rows, MinimumRequest(3, 3), false, 0, 1).HanTate, 1.0f);
  // By the allowable anchor force the 1.2 m (Ta 160) comes first.
  typHanAuto2 ta = MinimumRequest(3, 3);
  ta.IsSortPriorityTa = vb::vbTrue;
  const typHanAuto2 byTa = Pick(rows, ta, false, 0, 1);
  EXPECT_FLOAT_EQ(byTa.HanTate, 1.2f);
  EXPECT_EQ(byTa.HanIndex, 2);
  // Placement ignored: neither spacing 0.5 nor room 0.5 counts.
  typHanAuto2 none = MinimumRequest(0.5f, 0.5f);
  none.IsNoneHaichi = vb::vbTrue;
  EXPECT_TRUE(vb::FromBool16(Pick(rows, none, false, 0, 1).HanOK));
  // Td' 250 and spacing 1.1: 1.0 m passes the spacing but its Ta 200 is too
  // small; then 1.2 m, the last candidate, is wider than the spacing: code 3 stays.
  typHanAuto2 last = MinimumRequest(1.1f, 3);
  last.AnchorPow = 250;
  const typHanAuto2 l = Pick(rows, last, false, 0, 1);
  EXPECT_FALSE(vb::FromBool16(l.HanOK));
  EXPECT_EQ(l.ErrIndex, 3);
}

TEST(NijiChoiceBranches, BearingAreaAndUnits) {
  // Bearing areas of 0 are skipped with no code: after passing the spacing, code 2.
  const std::vector<NijiSizeCells> bare = {Product(100, 300, 0), Product(120, 300, 0)};
  typHanAuto2 max = MinimumRequest(3, 3);
  max.Condition = 0;
  const typHanAuto2 b = Pick(bare, max, true, 500, 1);
  EXPECT_FALSE(vb::FromBool16(b.HanOK));
  EXPECT_EQ(b.ErrIndex, 2);
  // Gravitational units: Td' 25 tf on 1.44 m2, pressure RU(17.36, 1) = 17.4 tf/m2.
  const std::vector<NijiSizeCells> one = {Product(120, 300, 1.44)};
  max.AnchorPow = 25;
  EXPECT_TRUE(vb::FromBool16(Pick(one, max, true, 17.4f, 0).HanOK));
  EXPECT_FALSE(vb::FromBool16(Pick(one, max, true, 17.3f, 0).HanOK));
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
