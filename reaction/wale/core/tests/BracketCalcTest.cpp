// The bracket members against values worked out by hand: the buckling
// formula of the diagonal, the truss forces of an angle bracket, the plate
// bracket's section and the thickness rule of the two-sided weld.
#include <gtest/gtest.h>

#include "reaction/wale/core/BracketCalc.h"

namespace {
namespace bracket_calc_test {

namespace {

using namespace walecalc;

basKikaku::KikakuTables Steel() {
  basKikaku::KikakuTables t;
  t.KozaiSS400Table[1].v = {0, 0, 140, 210};
  t.KozaiSS400Table[2].v = {0, 0, 80, 120};
  return t;
}

// AB 500, BC 400 at both brackets; the wale's self-weight: 100 kg/m ->
// w = 0.980665 -> 0.9807 kN/m, over l = 2.04 m on one bracket: P1 = 2.0006 -> 2.0 kN;
// the anchor load 60 kN on two brackets: P2 = 30.0 kN; lever arms 250 and 300 mm.
typHanInf Angles() {
  typHanInf h{};
  h.BR_KouzaiType = 0;
  h.BR_AB[1] = h.BR_AB[2] = 500;
  h.BR_BC[1] = h.BR_BC[2] = 400;
  h.KH_Sayou = 0;
  h.KH_l = 2.04f;
  h.BR_NB1 = 1;
  h.BR_NB2 = 2;
  return h;
}

BracketState Inputs(float anchorLoad = 60) {
  BracketState b;
  b.SigmaSa = 140;
  b.TauSa = 80;
  b.Angle = {hancalc::CalcAngleDeg(500, 400), hancalc::CalcAngleDeg(500, 400)};
  b.AnchorLoad = {anchorLoad, anchorLoad};
  b.load.eD = {250, 250};
  b.load.eA = {300, 300};
  return b;
}

TEST(BracketBuckling, AllowableCompressionOfTheDiagonal) {
  // sigma_ca = 140 up to 18; 140 - 0.82 (lambda - 18) rounded down up to 92; 1.2e6 / (lambda^2 +
  // 6700) rounded down beyond: 18.1 -> 139.918 -> 139.9; 50 -> 113.76 -> 113.7; 92 -> 79.32 ->
  // 79.3; 92.1 -> 1.2e6 / 15182.41 = 79.04 -> 79.0; 100 -> 71.86 -> 71.8; 150 -> 41.10 -> 41.0.
  const struct {
    float lambda, ca;
  } cases[] = {{10, 140.0f}, {18, 140.0f}, {18.1f, 139.9f}, {50, 113.7f}, {92, 79.3f},
               {92.1f, 79.0f}, {100, 71.8f}, {150, 41.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(AllowableCompression(c.lambda, 140), c.ca) << c.lambda;
}

TEST(BracketAngle, TrussForcesOfTheOracle) {
  // theta = atan(400 / 500) = 38.66 -> 38.7; V = (2.0 * 250 + 30.0 * 300) / 500 = 19.0;
  // chord = 19.0 / tan 38.7 = 23.716 -> 23.7; diagonal = 19.0 / sin 38.7 = 30.388 -> 30.4;
  // length = 500 / cos 38.7 = 640.67 -> 641.
  // L 75 x 75 x 9: A = 12.69 cm2 = 1269 mm2, ix = 2.25 cm = 22.5 mm:
  // chord stress 23700 / 1269 = 18.676 -> 18.7; diagonal 30400 / 1269 = 23.956 -> 24.0;
  // lambda = 641 / 22.5 = 28.49 -> 28.5; sigma_ca = 140 - 0.82 * 10.5 = 131.39 -> 131.3.
  const typHanInf h = Angles();
  BracketState b = Inputs();
  EXPECT_FLOAT_EQ(b.Angle[0], 38.7f);
  CalcBracket(0, BracketSection{75, 75, 9, 1269, 9.96, 22.5, 22.5}, h, 100, Steel(), 1, b);
  EXPECT_FLOAT_EQ(b.load.W[0], 0.9807f);
  EXPECT_FLOAT_EQ(b.load.PD[0], 2.0f);
  EXPECT_FLOAT_EQ(b.load.PA[0], 30.0f);
  EXPECT_FLOAT_EQ(b.ForceV[0], 19.0f);
  EXPECT_FLOAT_EQ(b.ForceChord[0], 23.7f);
  EXPECT_FLOAT_EQ(b.ForceDiag[0], 30.4f);
  EXPECT_FLOAT_EQ(b.DiagLen[0], 641);
  EXPECT_FLOAT_EQ(b.SigmaChord[0], 18.7f);
  EXPECT_FLOAT_EQ(b.SigmaDiag[0], 24.0f);
  EXPECT_FLOAT_EQ(b.Lambda[0], 28.5f);
  EXPECT_FLOAT_EQ(b.SigmaCa[0], 131.3f);
  EXPECT_FLOAT_EQ(b.ChordSigmaSa, 140);
  EXPECT_TRUE(ChordOK(b, 0));
  EXPECT_TRUE(DiagonalOK(b, 0));
  // The lower bracket was not computed.
  EXPECT_FLOAT_EQ(b.ForceV[1], 0);
}

TEST(BracketAngle, ShortTermAllowablesAndTheStaleShortTermValue) {
  // ix = 12.82 mm gives lambda = 641 / 12.82 = 50.0: long term 113.7, short term 113.7 * 1.5 =
  // 170.55 -> 170.5; ix = 40 gives lambda = 16.0: 140.0 and 210.0.
  typHanInf h = Angles();
  h.KH_Kyoyou = 1;
  BracketState b = Inputs();
  CalcBracket(0, BracketSection{75, 75, 9, 1269, 9.96, 12.82, 12.82}, h, 100, Steel(), 1, b);
  EXPECT_FLOAT_EQ(b.Lambda[0], 50.0f);
  EXPECT_FLOAT_EQ(b.SigmaCaL[0], 113.7f);
  EXPECT_FLOAT_EQ(b.SigmaCaS[0], 170.5f);
  EXPECT_FLOAT_EQ(b.SigmaCa[0], 170.5f);
  CalcBracket(1, BracketSection{75, 75, 9, 1269, 9.96, 40, 40}, h, 100, Steel(), 1, b);
  EXPECT_FLOAT_EQ(b.SigmaCaL[1], 140.0f);
  EXPECT_FLOAT_EQ(b.SigmaCaS[1], 210.0f);
  // A long-term run after it keeps the old short-term value but checks with the long term.
  h.KH_Kyoyou = 0;
  CalcBracket(0, BracketSection{75, 75, 9, 1269, 9.96, 12.82, 12.82}, h, 100, Steel(), 1, b);
  EXPECT_FLOAT_EQ(b.SigmaCaS[0], 170.5f);
  EXPECT_FLOAT_EQ(b.SigmaCa[0], 113.7f);
}

TEST(BracketAngle, EqualStressFailsAndAFlatDiagonalIsNotFormed) {
  const typHanInf h = Angles();
  BracketState b = Inputs();
  b.SigmaSa = 18.7f;  // the chord stress of the oracle
  CalcBracket(0, BracketSection{75, 75, 9, 1269, 9.96, 22.5, 22.5}, h, 100, Steel(), 1, b);
  EXPECT_FALSE(ChordOK(b, 0));
  b.SigmaSa = 18.8f;
  CalcBracket(0, BracketSection{75, 75, 9, 1269, 9.96, 22.5, 22.5}, h, 100, Steel(), 1, b);
  EXPECT_TRUE(ChordOK(b, 0));

  // BC / AB below 0.0009 rounds the angle to 0.0: sin 0 would divide by zero. The bracket
  // fails instead of raising or printing infinite forces; so does 90.0 (cos 90).
  for (float angle : {0.0f, 90.0f}) {
    b.Angle[0] = angle;
    CalcBracket(0, BracketSection{75, 75, 9, 1269, 9.96, 22.5, 22.5}, h, 100, Steel(), 1, b);
    EXPECT_FALSE(b.AngleFormed[0]);
    EXPECT_FALSE(ChordOK(b, 0));
    EXPECT_FALSE(DiagonalOK(b, 0));
    EXPECT_FLOAT_EQ(b.ForceChord[0], 0);
  }
  EXPECT_FLOAT_EQ(hancalc::CalcAngleDeg(9999, 8), 0.0f);  // 0.046 degrees
}

TEST(BracketPlate, SectionAtTheWall) {
  // t = 9, BC = 300: Z = 9 * 300^2 / 6 = 135000 mm3, A = 2700 mm2; M = 2.0 * 250 + 30.0 * 300 =
  // 9500 kN mm, S = 32.0 kN; sigma = 9500e3 / 135000 = 70.37 -> 70.4, tau = 32000 / 2700 = 11.85
  // -> 11.9.
  typHanInf h = Angles();
  h.BR_KouzaiType = 1;
  h.BR_PLt[1] = h.BR_PLt[2] = 9;
  h.BR_BC[1] = h.BR_BC[2] = 300;
  h.BR_AB[1] = h.BR_AB[2] = 200;
  h.BR_InputYousetsu = 200;
  h.BR_Kyokutyou = 6;
  BracketState b = Inputs();
  b.ForceV[0] = 5;  // an earlier angle result stays as it was
  CheckPlateBrackets(h, 100, Steel(), 1, b);
  for (int k = 0; k < 2; ++k) {
    EXPECT_FLOAT_EQ(b.PlateZ[static_cast<size_t>(k)], 135000);
    EXPECT_FLOAT_EQ(b.PlateA[static_cast<size_t>(k)], 2700);
    EXPECT_FLOAT_EQ(b.PlateM[static_cast<size_t>(k)], 9500);
    EXPECT_FLOAT_EQ(b.PlateS[static_cast<size_t>(k)], 32.0f);
    EXPECT_FLOAT_EQ(b.PlateSigma[static_cast<size_t>(k)], 70.4f);
    EXPECT_FLOAT_EQ(b.PlateTau[static_cast<size_t>(k)], 11.9f);
    EXPECT_TRUE(PlateBendingOK(b, k));
    EXPECT_TRUE(PlateShearOK(b, k));
  }
  EXPECT_FLOAT_EQ(b.ForceV[0], 5);
  // Section record of a plate: H = BC, B = AB, t = plate.
  EXPECT_FLOAT_EQ(b.SecH[1], 300);
  EXPECT_FLOAT_EQ(b.SecB[1], 200);
  EXPECT_FLOAT_EQ(b.Sect[1], 9);
  // The weld of the lower bracket was checked with these loads: one side, throat 4,
  // L 200: A = 4 * 200 = 800, tau = 32000 / 800 = 40.00.
  EXPECT_FLOAT_EQ(b.load.A, 800);
  EXPECT_FLOAT_EQ(b.load.Tau, 40.0f);
  // Equal stresses fail.
  b.SigmaSa = 70.4f;
  b.TauSa = 11.9f;
  EXPECT_FALSE(PlateBendingOK(b, 0));
  EXPECT_FALSE(PlateShearOK(b, 1));
}

TEST(BracketSearch, EveryMarkedSectionForBothBracketsAndFailingOnesOnRequest) {
  // P2 = 264 / 2 = 132.0: V = (500 + 39600) / 500 = 80.2, chord = 80.2 / tan 38.7 = 100.1.
  // L 75 x 75 x 9 (1269 mm2): 100100 / 1269 = 78.9 passes; L 50 x 50 x 6 (564.4 mm2):
  // 100100 / 564.4 = 177.4 fails.
  basKikaku::KikakuTables t = Steel();
  t.KoTohenTable[1] = {true, {75, 75, 9, 12.69, 9.96, 2.17, 2.17, 2.25, 2.25, 12.1, 12.1}};
  t.KoTohenTable[2] = {false, {90, 90, 10, 17.0, 13.3, 2.57, 2.57, 2.71, 2.71, 19.5, 19.5}};
  t.KoTohenTable[3] = {true, {50, 50, 6, 5.644, 4.43, 1.44, 1.44, 1.49, 1.49, 3.55, 3.55}};
  typHanInf h = Angles();
  h.BR_InputYousetsu = 200;
  h.BR_Kyokutyou = 6;
  BracketState b = Inputs(264);
  std::vector<BracketRow> rows = ListBracketSections(0, true, h, 100, t, 1, b);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_DOUBLE_EQ(rows[0].sec.A, 1269);
  EXPECT_DOUBLE_EQ(rows[0].sec.ix, 22.5);
  EXPECT_FLOAT_EQ(rows[0].SigmaChord[0], 78.9f);
  EXPECT_TRUE(rows[0].AllOK());
  EXPECT_DOUBLE_EQ(rows[1].sec.A, 564.4);
  EXPECT_FALSE(rows[1].chordOK[0]);
  EXPECT_FALSE(rows[1].chordOK[1]);
  // The state holds the last section checked.
  EXPECT_FLOAT_EQ(b.SecA[0], 564.4f);
  EXPECT_FLOAT_EQ(b.SecA[1], 564.4f);

  rows = ListBracketSections(0, false, h, 100, t, 1, b);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_DOUBLE_EQ(rows[0].sec.H, 75);
  // The unequal-leg table of this fixture is empty.
  EXPECT_TRUE(ListBracketSections(1, true, h, 100, t, 1, b).empty());
}

TEST(BracketWeld, MemberThicknessRuleOfTheTwoSidedWeld) {
  typHanInf h = Angles();
  BracketState b;
  b.Sect[1] = 6;
  h.BR_typYousetsu = 1;
  h.BR_Kyokutyou = 7;
  EXPECT_FALSE(IsThicknessEnough(h, b));
  h.BR_Kyokutyou = 6;
  EXPECT_TRUE(IsThicknessEnough(h, b));
  h.BR_Kyokutyou = 7;
  h.BR_typYousetsu = 0;
  EXPECT_TRUE(IsThicknessEnough(h, b));
  h.BR_typYousetsu = 1;
  h.BR_KouzaiType = 1;
  EXPECT_TRUE(IsThicknessEnough(h, b));
}

}  // namespace

}  // namespace bracket_calc_test
}  // namespace
