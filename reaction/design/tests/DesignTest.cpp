// The allowable-stress design checked against hand calculations. Each case
// works its numbers from the formulas in the comments; RHU(x, n) is half-up
// rounding to n decimals, RU / RD rounding up / down.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/msgbox/MsgBox.h"
#include "reaction/design/HanDesign.h"
#include "reaction/design/tests/DesignFixture.h"

using namespace designtest;

namespace {

// The cast-in-place frame of the slope-frame cases: support model, one
// section 400 x 400 (d 340, bar centres 60 from the faces), two spans of
// 2.0 m and ends of 0.5 m both ways, plate u 200 under a 90 box-out.
typHanInf TwoSpanFrame(float td) {
  typHanInf h = BaseRecord(hantype::Genba);
  h.SekkeiAnchor = td;
  h.Kouzou = 0;
  h.Type_w = 1;
  h.Type_lh = h.Type_lw = 0;
  h.Type_Mmax = h.Type_Smax = 2;
  h.Type_SmaxSyousa = 0;
  h.SmaxSyousa = 0;
  Shape(h, 1, 2, 2.0f, 0.5f, 0.5f);
  Shape(h, 2, 2, 2.0f, 0.5f, 0.5f);
  h.DanmenKeijou[1][1] = 400;
  h.DanmenKeijou[2][1] = 400;
  h.DanmenKeijou[3][1] = 340;
  h.Type_CalcHaitiLen = 1;
  h.HaitiLenKeijyou[2][1] = 60;
  h.Shiatsu[1][2] = 200;
  h.Shiatsu[1][3] = 90;
  h.PPlate = 0;
  h.PKyoyou = 0;
  return h;
}

// A doubly reinforced frame beam with placement width W, and its state for
// a moment M (kN.m): box-out 50, σsa 180, σca 8, τa 0.39, τoa 1.6.
typHanInf DoublyRecord(float ratio, float W) {
  typHanInf h = BaseRecord(hantype::Genba);
  h.Type_Haikin = 1;
  h.TekkinHi = ratio;
  h.Type_CalcHaitiLen = 0;
  h.HaitiLenKeijyou[1][1] = W;
  return h;
}

DesignState DoublyState(float M) {
  DesignState st = State();
  st.AncNukikei = 50;
  st.Design.BeamMmax = {M, 0};
  st.Design.GoverningMmax = M;
  st.Design.AllowSigmaSa = 180;
  st.Design.AllowSigmaCa = 8;
  st.Design.AllowTauA = 0.39f;
  st.Design.AllowTauOa = 1.6f;
  return st;
}

}  // namespace

// Cast-in-place frame, support model, Td = 200 kN, one section 400 x 400,
// d = 340, two spans of 2.0 m and ends of 0.5 m in both directions.
//  Contact: P = l = 2.0, A = b (P1 + P2 - b) = 0.4 x 3.6 = 1.44 m2,
//           q = RU(200 / 1.44 = 138.9, 0) = 139 kN/m2.
//  Loads:   L = 2 x 2 + 1 = 5 m, lh = lw = RHU(5 / 3, 2) = 1.67 m,
//           w = T / (lh + lw - b) = 200 / 2.94 = 68.03 kN/m.
//  Moments: Km = 1/8 (two spans, table 2): 68.03 x 2^2 / 8 = 34.02 kN.m;
//           ends 68.03 / 2 x 0.5^2 = 8.50.
//  Shears:  Ks = 5/8, x = 0: 5/8 x 68.03 x 2 = 85.04 kN; ends 34.02.
//  Steel:   As = 10^6 x 34.02 / (340 x 180 x 7/8) = 635.3 mm2.
//  Plate (Japan Anchor Association, u 200, D1 90, σsa 140):
//           P = 100000 N, M = 90 x 100000 / 4 = 2250000 N.mm,
//           t' = RU(sqrt(6 M / (200 x 140)) = 21.96, 1) = 22.0 mm.
//  Bars:    W = 400 - 2 x 60 + 12.7 = 292.7, D = 90, a = 25:
//           nMax = Int(2 ((292.7 - 90)/2 - 12.7) / 37.7 + 2) = 6.
//           D13 x 6: As = 760.2, p = RHU(RHU(760.2/400, 4) / 340, 4) = 0.0056,
//           k = RHU(sqrt(0.084^2 + 0.168) - 0.084, 3) = 0.334, j = 0.889,
//           σs = RU(3.402e7 / (760.2 x 0.889 x 340), 1) = 148.1 <= 180,
//           σc = RU(148.1 / RHU(0.334 / 0.0112, 2), 2) = RU(148.1 / 29.82) = 4.97 <= 8,
//           τ = 85040 / (400 x 340) / 0.889 = RU(0.7034, 3) = 0.704 > 0.39: stirrups,
//           τo = 85040 / (6 x 40 x 340 x 0.889) / 2 = 0.587 <= 1.6.
//           (D13 x 2 and x 4 give σs 425.1 and 218.0.)
//  Stirrups D10 x 2: Sc = RHU(0.39 x 400 x 340 x 0.889 / 2, 0) = 23576 N,
//           S' = 85040 - 23576 = 61464, sMax = RD(2 x 71.33 x 180 x 340 x 0.889 / 61464) = 126,
//           s = 120 (rounded down to 10), Aw = 142.66 mm2.
TEST(ReactionDesign, SlopeFrameForOneAnchorForce) {
  const basKikaku::KikakuTables t = Tables();
  typHanInf h = TwoSpanFrame(200);
  typHan2Inf h2{};
  DataInitHan2Inf(h2);
  DesignState st = State();

  EXPECT_TRUE(CalcHanryoku(h, h2, st, t));
  EXPECT_FLOAT_EQ(h.Sekimen, 1.44f);
  EXPECT_FLOAT_EQ(h.q, 139);
  EXPECT_FLOAT_EQ(h.WakuKeijou[5][1], 5);
  EXPECT_FLOAT_EQ(h.lh, 1.67f);
  EXPECT_FLOAT_EQ(h.lw, 1.67f);
  EXPECT_FLOAT_EQ(h.w[1], 68.03f);
  EXPECT_FLOAT_EQ(h.mmaxc[1], 34.02f);
  EXPECT_FLOAT_EQ(h.mmaxa[1], 8.5f);
  EXPECT_FLOAT_EQ(h.Mmax[0], 34.02f);
  EXPECT_FLOAT_EQ(h.smaxc[1], 85.04f);
  EXPECT_FLOAT_EQ(h.smaxa[1], 34.02f);
  EXPECT_FLOAT_EQ(h.Smax[0], 85.04f);
  EXPECT_FLOAT_EQ(h.As1[1], 635.3f);
  EXPECT_FLOAT_EQ(h.As1[2], 0);
  EXPECT_FLOAT_EQ(h.P_Ssa, 140);
  EXPECT_FLOAT_EQ(h.P_p, 100000);
  EXPECT_FLOAT_EQ(h.P_M, 2250000);
  EXPECT_FLOAT_EQ(h.P_td, 22.0f);

  st.IsAutoDesign = true;
  AutoDesignTekkin(h, st, t);
  const typTekkinKekka& d13 = st.TekkinKekka[1][2];
  EXPECT_EQ(d13.nMax, 6);
  EXPECT_EQ(d13.n, 6);
  EXPECT_FLOAT_EQ(d13.TekkinAs, 760.2f);
  EXPECT_FLOAT_EQ(d13.Ratio2, 0.0056f);
  EXPECT_FLOAT_EQ(d13.k, 0.334f);
  EXPECT_FLOAT_EQ(d13.j, 0.889f);
  EXPECT_FLOAT_EQ(d13.SigmaS, 148.1f);
  EXPECT_FLOAT_EQ(d13.SigmaC, 4.97f);
  EXPECT_FLOAT_EQ(d13.Tau, 0.704f);
  EXPECT_FLOAT_EQ(d13.TauO, 0.587f);
  EXPECT_FLOAT_EQ(d13.Sc, 23576);
  EXPECT_FLOAT_EQ(d13.SDash, 61464);
  EXPECT_FLOAT_EQ(d13.sMax, 126);
  EXPECT_FLOAT_EQ(d13.s, 120);
  EXPECT_FLOAT_EQ(d13.StirrupAs, 142.66f);
  EXPECT_FALSE(d13.IsOut[0] || d13.IsOut[1] || d13.IsOut[3] || d13.IsOut[4]);
  EXPECT_TRUE(d13.IsOut[2]);
  const AutoDesignResultRec& r = st.AutoDesignResult;
  EXPECT_TRUE(r.HanOK);
  EXPECT_EQ(r.Bars, "D13");
  EXPECT_EQ(r.BarCnt, 6);
  EXPECT_FLOAT_EQ(r.BarKei, 12.7f);
  EXPECT_FLOAT_EQ(r.BarAs, 760.2f);
  EXPECT_EQ(r.Stirrup, "D10");
  EXPECT_EQ(r.StirrupSpc, 120);
  EXPECT_FLOAT_EQ(r.StirrupAs, 142.66f);
  // Only beam 1 is designed (one section for both beams).
  EXPECT_EQ(st.TekkinKekka[2][2].n, 0);
}

// The same frame in gravitational units: Td = 20.39 tf, σck 240, σca 80,
// τca 3.9, τpa 9, τoa 16, σsa 1800 kgf/cm2; b, d and h of the section are
// in cm (40, 34, 40), the cover, the bars and the stirrup spacing in mm.
//  Loads:   w = 20.39 / 2.94 = RHU(6.9354, 3) = 6.935 tf/m;
//           M = 6.935 x 4 / 8 = 3.468 tf.m, S = 5/8 x 6.935 x 2 = 8.669 tf.
//  Fit:     (40 + 0) x 2 + 292.7 = 372.7 <= 400 mm, 6.35 + 340 + 40 <= 400 mm.
//  D13 x 6: As = 6 x 1.267 = 7.602 cm2, p = RHU(0.1901 / 34, 4) = 0.0056,
//           k = 0.334, j = 0.889 as in SI, σs = RU(1e5 x 3.468 / (7.602 x
//           0.889 x 34) = 1509.29, 1) = 1509.3 <= 1800, σc = RU(1509.3 /
//           29.82, 1) = 50.7 <= 80, τ = RU(8669 / 1360 / 0.889, 2) = 7.18 >
//           3.9: stirrups, τo = RU(8669 / (6 x 4.0 x 34 x 0.889) / 2, 2) = 5.98.
//  Stirrups D10 x 2: Sc = RHU(3.9 x 40 x 34 x 0.889 / 2, 1) = 2357.6 kgf,
//           S' = 6311.4, sMax = RD(2 x 0.7133 x 1800 x 34 x 0.889 / 6311.4 =
//           12.298 cm = 122.98 mm) = 122, s = 120 mm; Aw' = 12.0 cm x 6311.4 /
//           (1800 x 34 x 0.889) = 1.39205 cm2, rounded up at four decimals
//           (1.3920 or 1.3921 as the single-precision j falls).
TEST(ReactionDesign, GravitationalFrameForOneAnchorForce) {
  const basKikaku::KikakuTables t = Tables();
  typHanInf h = TwoSpanFrame(20.39f);
  h.Kyoyou[1] = {0, 240, 80, 3.9f, 9.0f, 16.0f, 1800};
  typHan2Inf h2{};
  DataInitHan2Inf(h2);
  DesignState st = State();
  st.UnitFlag = 0;
  EXPECT_TRUE(CalcHanryoku(h, h2, st, t));
  EXPECT_FLOAT_EQ(h.w[1], 6.935f);
  EXPECT_FLOAT_EQ(h.Mmax[0], 3.468f);
  EXPECT_FLOAT_EQ(h.Smax[0], 8.669f);

  st.IsAutoDesign = true;
  AutoDesignTekkin(h, st, t);
  const typTekkinKekka& d13 = st.TekkinKekka[1][2];
  EXPECT_EQ(d13.nMax, 6);
  EXPECT_EQ(d13.n, 6);
  EXPECT_FLOAT_EQ(d13.TekkinAs, 7.602f);
  EXPECT_FLOAT_EQ(d13.Ratio2, 0.0056f);
  EXPECT_FLOAT_EQ(d13.j, 0.889f);
  EXPECT_FLOAT_EQ(d13.SigmaS, 1509.3f);
  EXPECT_FLOAT_EQ(d13.SigmaC, 50.7f);
  EXPECT_FLOAT_EQ(d13.Tau, 7.18f);
  EXPECT_FLOAT_EQ(d13.TauO, 5.98f);
  EXPECT_FLOAT_EQ(d13.Sc, 2357.6f);
  EXPECT_FLOAT_EQ(d13.SDash, 6311.4f);
  EXPECT_FLOAT_EQ(d13.sMax, 122);
  EXPECT_FLOAT_EQ(d13.s, 120);
  EXPECT_NEAR(d13.StirrupAsReq, 1.39205, 0.0001);
  EXPECT_FLOAT_EQ(d13.StirrupAs, 1.4266f);
  EXPECT_TRUE(st.AutoDesignResult.HanOK);
  EXPECT_EQ(st.AutoDesignResult.Bars, "D13");
  EXPECT_EQ(st.AutoDesignResult.BarCnt, 6);
  EXPECT_EQ(st.AutoDesignResult.StirrupSpc, 120);
}

// Flat block (pressure plate), support model, Td = 250 kN, 1.5 x 1.5 m
// (la = lb = 0.75 m), h = 300, d = 240, plate u = 200, box-out 90.
//  Virtual beam width: b = u + d = 440 (limit 2 x 750 = 1500 does not bite).
//  Contact: A = 1.5 x 1.5 = 2.25 m2, q = RU(111.1) = 112 <= qa 150.
//  Loads:   lh = lw = 1.5, w = 250 / (3.0 - 0.44) = 97.66 kN/m.
//  Moment at x = b/2 = 0.22 m: 97.66 / 2 x (0.75 - 0.22)^2 = 13.72 kN.m.
//  Shear at x = b/2 + h/2 = 0.37 m: 97.66 x 0.38 = 37.11 kN.
//  Steel:   As = 10^6 x 13.72 / (240 x 180 x 7/8) = 363.0 mm2.
//  Punching (square plate): up = π 240 + 800 = 1554.0 mm,
//           τp = RU(250000 / (1554.0 x 240), 3) = 0.671 N/mm2.
//  Bearing: A = 440^2 = 193600, Aa = 200^2 - π 90^2 / 4 = 33638,
//           σba1 = RD((193600 x 0.05 / 33638 + 0.25) x 24, 2) = 12.90, σba2 = 12.0,
//           σb = RU(250000 / 33638, 2) = 7.44.
//  Bars:    W = 440, nMax = Int(2 ((440 - 90)/2 - 12.7) / 37.7 + 2) = 10;
//           D13 x 4: As 506.8, p = RHU(1.1518 / 240, 4) = 0.0048, k = 0.314,
//           j = 0.895, σs = RU(1.372e7 / (506.8 x 0.895 x 240), 1) = 126.1,
//           σc = RU(126.1 / 32.71, 2) = 3.86, τ = RU(37110 / 105600, 3) = 0.352,
//           τo = RU(37110 / (4 x 40 x 240 x 0.895), 3) = 1.080.
TEST(ReactionDesign, PressurePlateForOneAnchorForce) {
  const basKikaku::KikakuTables t = Tables();
  typHanInf h = BaseRecord(hantype::Heiban);
  typHan2Inf h2{};
  DataInitHan2Inf(h2);
  h.SekkeiAnchor = 250;
  h.HoseiAnchor = 250;
  h.Siji = 150;
  h.Kouzou = 0;
  h.Type_w = 1;
  h.Type_Harihaba = 0;
  h.KasouHariLimit = 0;
  h.Type_MmaxSyousa = 1;
  h.Type_SmaxSyousa = 2;
  h.Type_SendanOuryoku = 0;
  Shape(h, 1, 0, 0, 0.75f, 0.75f);
  Shape(h, 2, 0, 0, 0.75f, 0.75f);
  h.DanmenKeijou[2][1] = 300;
  h.DanmenKeijou[3][1] = 240;
  h.Shiatsu[1][1] = 24;
  h.Shiatsu[1][2] = 200;
  h.Shiatsu[1][3] = 90;
  DesignState st = State();

  EXPECT_TRUE(CalcHanryoku(h, h2, st, t));
  EXPECT_FLOAT_EQ(h.DanmenKeijou[1][1], 440);
  EXPECT_FLOAT_EQ(h.Shiatsu[1][4], 440);
  EXPECT_FLOAT_EQ(h.q, 112);
  EXPECT_FLOAT_EQ(h.w[0], 97.66f);
  EXPECT_FLOAT_EQ(h.MmaxX[1], 0.22f);
  EXPECT_FLOAT_EQ(h.Mmax[1], 13.72f);
  EXPECT_FLOAT_EQ(h.SmaxX[1], 0.37f);
  EXPECT_FLOAT_EQ(h.Smax[1], 37.11f);
  EXPECT_FLOAT_EQ(h.As1[1], 363.0f);
  EXPECT_FLOAT_EQ(h.O_up, 1554.0f);
  EXPECT_FLOAT_EQ(h.O_Tp, 0.671f);

  CalcShiatsu(h, h2, 1);
  EXPECT_FLOAT_EQ(h.S_A, 193600);
  EXPECT_FLOAT_EQ(h.S_AA, 33638);
  EXPECT_FLOAT_EQ(h.S_Sba1, 12.90f);
  EXPECT_FLOAT_EQ(h.S_Sba2, 12.0f);
  EXPECT_FLOAT_EQ(h.S_Sba, 12.0f);
  EXPECT_FLOAT_EQ(h.S_Sb, 7.44f);

  AutoDesignTekkin(h, st, t);
  const typTekkinKekka& d13 = st.TekkinKekka[1][2];
  EXPECT_EQ(d13.nMax, 10);
  EXPECT_EQ(d13.n, 4);
  EXPECT_FLOAT_EQ(d13.SigmaS, 126.1f);
  EXPECT_FLOAT_EQ(d13.SigmaC, 3.86f);
  EXPECT_FLOAT_EQ(d13.Tau, 0.352f);
  EXPECT_FLOAT_EQ(d13.TauO, 1.08f);
  EXPECT_EQ(d13.StirrupIndex, 0);
  EXPECT_TRUE(st.AutoDesignResult.HanOK);
  EXPECT_EQ(st.AutoDesignResult.Bars, "D13");
  EXPECT_EQ(st.AutoDesignResult.BarCnt, 4);
  EXPECT_EQ(st.AutoDesignResult.Stirrup, "");
}

// Cross block, elastic model, Td = 150 kN turned by ψ = 10°:
// Td' = RHU(150 cos 10° = 147.72, 1) = 147.7 kN. Section 400 x 350, d = 290,
// arms 1.0 / 1.0 m (beam 1) and 0.5 / 0.5 m (beam 2), K = 5 x 10^4 kN/m3,
// E = 2.5 x 10^7 kN/m2, load shared by ratio.
//  I = RHU(10^3 x 0.35^3 x 0.4 / 12 = 1.429, 2) = 1.43 (10^-3 m4),
//  β = RHU((5e4 x 0.4 / (1.43e-3 x 4 x 2.5e7))^(1/4) = 0.6115, 2) = 0.61 /m.
//  1/β = RHU(1.639, 2) = 1.64 m longer than every arm: ratios 2/3 and 1/3,
//  0.667 and 0.333; p1 = 0.667 x 147.7 = 98.52, p2 = 49.18 kN.
//  Moments p / (4 β): 98.52 / 2.44 = 40.38, 49.18 / 2.44 = 20.16 kN.m.
//  Shear at x = b/2 = 0.2 m: p/2 e^(-0.122) cos 0.122 = 43.28 kN.
//  Contact: A = 0.4 (2.0 + 1.0 - 0.4) = 1.04 m2, q = RU(147.7 / 1.04) = 143.
//  Steel:   As = 10^6 x 40.38 / (290 x 180 x 7/8) = 884.1 mm2.
//  Bars (placement length 280, nMax 6 for D13, 5 for D16 and D19):
//    D13 x 6: p 0.0066, k 0.357, j 0.881, σs 208.0 > 180: fails;
//    D16 x 4: p 0.0068, k 0.361, j 0.880, σs 199.2 > 180: fails;
//    D19 x 4: As 1146.0, p = RHU(2.865 / 290, 4) = 0.0099, k 0.416, j 0.861,
//             σs = RU(4.038e7 / (1146 x 0.861 x 290), 1) = 141.2,
//             σc = RU(141.2 / 21.01, 2) = 6.73, τ = RU(43280 / 116000, 3) = 0.374,
//             τo = RU(43280 / (4 x 60 x 290 x 0.861), 3) = 0.723: passes.
TEST(ReactionDesign, BlockForOneAnchorForce) {
  const basKikaku::KikakuTables t = Tables();
  typHanInf h = BaseRecord(hantype::Jyuji);
  typHan2Inf h2{};
  DataInitHan2Inf(h2);
  h.SekkeiAnchor = 150;
  h.Hosei = 1;
  h.Hosei_H = 10;
  h.Hosei_V = 0;
  h.Kouzou = 1;
  h.KajuuBuntan = 0;
  h.Jiban = 5;
  h.HariDan = 2.5f;
  h.Type_SmaxSyousa = 1;
  h.Type_SendanOuryoku = 0;
  Shape(h, 1, 0, 0, 1.0f, 1.0f);
  Shape(h, 2, 0, 0, 0.5f, 0.5f);
  h.DanmenKeijou[1][1] = 400;
  h.DanmenKeijou[2][1] = 350;
  h.DanmenKeijou[3][1] = 290;
  h.Type_CalcHaitiLen = 0;
  h.HaitiLenKeijyou[1][1] = 280;
  h.Shiatsu[1][3] = 90;
  DesignState st = State();

  EXPECT_TRUE(CalcHanryoku(h, h2, st, t));
  EXPECT_FLOAT_EQ(h.HoseiAnchor, 147.7f);
  EXPECT_FLOAT_EQ(h.DanmenKeijou[5][1], 1.43f);
  EXPECT_FLOAT_EQ(h.DanmenKeijou[6][1], 0.61f);
  EXPECT_FLOAT_EQ(st.ReportOneOverBeta, 1.64f);
  EXPECT_FLOAT_EQ(h.BuntanRitsu[1], 0.667f);
  EXPECT_FLOAT_EQ(h.BuntanRitsu[2], 0.333f);
  EXPECT_FLOAT_EQ(h.p[1], 98.52f);
  EXPECT_FLOAT_EQ(h.p[2], 49.18f);
  EXPECT_FLOAT_EQ(h.Mmax[1], 40.38f);
  EXPECT_FLOAT_EQ(h.Mmax[2], 20.16f);
  EXPECT_FLOAT_EQ(h.Mmax[0], 40.38f);
  EXPECT_FLOAT_EQ(h.Smax[1], 43.28f);
  EXPECT_FLOAT_EQ(h.Sekimen, 1.04f);
  EXPECT_FLOAT_EQ(h.q, 143);
  EXPECT_FLOAT_EQ(h.As1[1], 884.1f);

  AutoDesignTekkin(h, st, t);
  EXPECT_FLOAT_EQ(st.TekkinKekka[1][2].SigmaS, 208.0f);
  EXPECT_TRUE(st.TekkinKekka[1][2].IsOut[0]);
  EXPECT_FLOAT_EQ(st.TekkinKekka[1][3].SigmaS, 199.2f);
  const typTekkinKekka& d19 = st.TekkinKekka[1][4];
  EXPECT_EQ(d19.n, 4);
  EXPECT_FLOAT_EQ(d19.Ratio2, 0.0099f);
  EXPECT_FLOAT_EQ(d19.k, 0.416f);
  EXPECT_FLOAT_EQ(d19.SigmaS, 141.2f);
  EXPECT_FLOAT_EQ(d19.SigmaC, 6.73f);
  EXPECT_FLOAT_EQ(d19.Tau, 0.374f);
  EXPECT_FLOAT_EQ(d19.TauO, 0.723f);
  EXPECT_EQ(st.AutoDesignResult.Bars, "D19");
  EXPECT_EQ(st.AutoDesignResult.BarCnt, 4);
  EXPECT_FLOAT_EQ(st.AutoDesignResult.BarAs, 1146.0f);
}

// A continuous slab on elastic foundation in gravitational units (tf, cm,
// kgf/cm2; K = 3.0 kgf/cm3, E = 2.5 x 10^5 kgf/cm2), Td 10 tf, arms of 1.0 m
// each way, h 250, d 180 mm, virtual width u + 2d = 200 + 360 = 560 mm:
//  I = 25^3 x 56 / 12 / 10^5 = 0.729 -> 0.73 (10^5 cm4);
//  β = (3 x 56 / (10^5 x 4 x 2.5e5 x 0.73))^(1/4) = 0.006926 -> 0.0069 /cm;
//  1/β = 1 / 0.69 = 1.449 -> 1.45 m, longer than every arm: shares 0.5 each,
//  p = 5.0 tf; M = p / (400 β) = 5 / 2.76 = 1.812 tf.m; at x = b/2 = 0.28 m
//  S = 2.5 e^(-0.1932) cos 0.1932 = 2.022451 -> 2.0225 (four decimals) -> 2.023 tf;
//  As = 10^5 x 1.812 / (18 x 1800
//  x 7/8) = 6.392 cm2.
//  D13 x 6 (7.602 cm2, U 4.0 cm): p = RHU(RHU(7.602 / 56, 4) / 18, 4) = 0.0075,
//  k = √(0.1125² + 0.225) - 0.1125 = 0.375, j = 0.875,
//  σs = RU(1.812e5 / (7.602 x 0.875 x 18), 1) = 1513.4 ≤ 1800,
//  σc = RU(1513.4 / 25.0, 1) = 60.6 ≤ 80, τ = RU(2023 / (56 x 18), 2) = 2.01 ≤ 3.9,
//  τo = RU(2023 / (6 x 4.0 x 18 x 0.875), 2) = 5.36 ≤ 16: the slab designs,
//  as its SI twin does (2 and 4 bars fail σs: 4318.1, 2221.8).
TEST(ReactionDesign, GravitationalSlabOnElasticFoundationDesigns) {
  const basKikaku::KikakuTables t = Tables();
  typHanInf h = BaseRecord(hantype::Renzoku);
  typHan2Inf h2{};
  DataInitHan2Inf(h2);
  h.Kyoyou[1] = {0, 240, 80, 3.9f, 9.0f, 16.0f, 1800};
  h.IsSiji = vb::vbFalse;
  h.SekkeiAnchor = 10;
  h.Kouzou = 1;
  h.KajuuBuntan = 0;
  h.Jiban = 3;
  h.HariDan = 2.5f;
  h.Type_SmaxSyousa = 1;
  h.Type_SendanOuryoku = 0;
  Shape(h, 1, 0, 0, 1.0f, 1.0f);
  Shape(h, 2, 0, 0, 1.0f, 1.0f);
  h.Type_Harihaba = 1;
  h.KasouHariLimit = 1;
  h.DanmenKeijou[2][1] = 250;
  h.DanmenKeijou[3][1] = 180;
  h.Shiatsu[1][2] = 200;
  h.Shiatsu[1][3] = 90;
  DesignState st = State();
  st.UnitFlag = 0;
  st.CurStirrupRange->IsSelect = vb::vbFalse;

  EXPECT_TRUE(CalcHanryoku(h, h2, st, t));
  EXPECT_FLOAT_EQ(h.DanmenKeijou[1][1], 560);
  EXPECT_FLOAT_EQ(h.DanmenKeijou[5][1], 0.73f);
  EXPECT_FLOAT_EQ(h.DanmenKeijou[6][1], 0.0069f);
  EXPECT_FLOAT_EQ(st.ReportOneOverBeta, 1.45f);
  EXPECT_FLOAT_EQ(h.BuntanRitsu[1], 0.5f);
  EXPECT_FLOAT_EQ(h.p[1], 5.0f);
  EXPECT_FLOAT_EQ(h.Mmax[1], 1.812f);
  EXPECT_FLOAT_EQ(h.Smax[1], 2.023f);
  EXPECT_FLOAT_EQ(h.As1[1], 6.392f);

  AutoDesignTekkin(h, st, t);
  EXPECT_FLOAT_EQ(st.TekkinKekka[1][2].SigmaS, 1513.4f);
  EXPECT_FLOAT_EQ(st.TekkinKekka[1][2].SigmaC, 60.6f);
  EXPECT_FLOAT_EQ(st.TekkinKekka[1][2].Tau, 2.01f);
  EXPECT_FLOAT_EQ(st.TekkinKekka[1][2].TauO, 5.36f);
  EXPECT_TRUE(st.AutoDesignResult.HanOK);
  EXPECT_EQ(st.AutoDesignResult.Bars, "D13");
  EXPECT_EQ(st.AutoDesignResult.BarCnt, 6);
  EXPECT_FLOAT_EQ(st.AutoDesignResult.BarAs, 7.602f);
}

TEST(ReactionDesign, RoundingAndCorrectedForce) {
  struct {
    double x;
    int n;
    float want;
  } cases[] = {{0.125, 2, 0.13f}, {0.0049, 2, 0.0f}, {-0.125, 2, -0.12f}, {1.2349, 2, 1.23f}, {0.675, 2, 0.68f},
               // The argument is taken as a Single: 0.103449999999 is the Single
               // 0.1034500003, four decimals 0.1035, so 0.104 (not 0.1034 -> 0.103).
               {0.103449999999, 3, 0.104f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(RoundHalfUp(c.x, c.n), c.want) << c.x;
  EXPECT_FLOAT_EQ(CalcTdDash(123.45f, 0, 0, 1), 123.5f);
  EXPECT_FLOAT_EQ(CalcTdDash(12.345f, 0, 0, 0), 12.35f);
  EXPECT_TRUE(IsHeibanUniversal(2) && IsHeibanUniversal(24));
  EXPECT_FALSE(IsHeibanUniversal(3) || IsHeibanUniversal(4));
}

TEST(ReactionDesign, MomentAndShearRules) {
  DesignState st = State();
  // One span l = 2, ends 0.5, w = 10: span moment w/(8 l^2)((l+la)^2-lb^2)((l-la)^2-lb^2) = 3.75.
  typHanInf h = BaseRecord(hantype::Genba);
  Shape(h, 1, 1, 2, 0.5f, 0.5f);
  h.w[1] = 10;
  CalcMmax(h, 1, st);
  CalcSmax(h, 1, st);
  EXPECT_FLOAT_EQ(h.mmaxc[1], 3.75f);
  EXPECT_FLOAT_EQ(h.mmaxa[1], 1.25f);
  EXPECT_FLOAT_EQ(h.smaxc[1], 10);
  EXPECT_FLOAT_EQ(h.smaxa[1], 5);
  // Coefficients by the number of spans: Km and Ks of the three tables.
  struct {
    float n;
    int16_t table;
    float km, ks;
  } spans[] = {{2, 0, 1.f / 8, 5.f / 8}, {2, 1, 1.f / 10, 3.f / 5}, {3, 2, 1.f / 10, 3.f / 5},
               {4, 2, 3.f / 28, 17.f / 28}, {2.5f, 0, 1.f / 9, 3.f / 5}};
  for (const auto& s : spans) {
    Shape(h, 1, s.n, 2, 0, 0);
    h.w[1] = 28;
    h.Type_Mmax = h.Type_Smax = s.table;
    CalcMmax(h, 1, st);
    CalcSmax(h, 1, st);
    EXPECT_FLOAT_EQ(h.mmaxc[1], RoundHalfUp(s.km * 28 * 4, 2)) << s.n << "/" << s.table;
    EXPECT_FLOAT_EQ(h.smaxc[1], RoundHalfUp(s.ks * 28 * 2, 2)) << s.n << "/" << s.table;
  }
  // Elastic model: p = 100, β = 0.5: 50; h = 400 corrects by 5 (45); h = 500
  // with the ten-per-cent limit corrects by 5 rather than 6.25.
  typHanInf e = BaseRecord(hantype::Jyuji);
  e.Kouzou = 1;
  e.p[1] = 100;
  e.DanmenKeijou[6][1] = 0.5f;
  e.DanmenKeijou[2][1] = 400;
  e.MmaxHosei = 1;
  CalcMmax(e, 1, st);
  EXPECT_FLOAT_EQ(e.MmaxHoseiMae[1], 50);
  EXPECT_FLOAT_EQ(e.Mmax[1], 45);
  e.DanmenKeijou[2][1] = 500;
  e.MmaxHoseiLimit = 1;
  CalcMmax(e, 1, st);
  EXPECT_FLOAT_EQ(e.MmaxHoseichiHari[1], 6.25f);
  EXPECT_FLOAT_EQ(e.Mmax[1], 45);
}

// The sample's sprayed frame of the layout's first case, as the reaction-body
// window shows it: Td 605.5 kN (61.74 tf), beams of 2 and 4 spans of 3.0 m
// with ends of 1.5 m, one section 600 x 600, the settings of a new project
// (support model, w over lh + lw - b, loads over the whole length, table 2,
// shear at the anchor).
//  Loads:   L1 = 2 x 3 + 3 = 9, L2 = 4 x 3 + 3 = 15, lh = 9/3 = 3.00,
//           lw = 15/5 = 3.00; w = 605.5 / (6 - 0.6) = 112.13 kN/m
//           (grav 61.74 / 5.4 = 11.433 tf/m).
//  Beam 1:  Km 1/8: 112.13 x 9 / 8 = 126.146 -> 126.15; ends 112.13 / 2 x
//           1.5^2 = 126.15 as well: Mmax 126.15 kN.m (grav 12.862 both ways).
//           Ks 5/8: 5/8 x 112.13 x 3 = 210.24; ends 112.13 x 1.5 = 168.20
//           (grav 21.437 and 17.150).
//  Beam 2:  Km 3/28: 3/28 x 112.13 x 9 = 108.13 < ends 126.15 (grav 11.025 <
//           12.862); Ks 17/28: 17/28 x 112.13 x 3 = 204.24 (grav 20.824).
//  Governing: Mmax 126.15 (12.862), Smax 210.24 (21.437).
// The same frame on elastic ground, K 5 x 10^4 kN/m3 (5 kgf/cm3), E 2.5 x
// 10^7 kN/m2 (2.5 x 10^5 kgf/cm2):
//  I = 10^3 x 0.6^4 / 12 = 10.80 (10^-3 m4; grav 60^4 / 12 / 10^5 = 10.80),
//  β = (5e4 x 0.6 / (0.0108 x 4 x 2.5e7))^(1/4) = 0.408 -> 0.41 /m
//      (grav (5 x 60 / (1e5 x 4 x 2.5e5 x 10.8))^(1/4) = 0.00408 -> 0.0041 /cm),
//  1/β = 2.44 m > every arm 1.5: shares 0.5 and 0.5, p = 302.75 kN (30.870 tf),
//  Mmax = 302.75 / (4 x 0.41) = 184.60 (grav 30.87 / (400 x 0.0041) = 18.823),
//  Smax at the anchor p/2 = 151.38 (15.435); at x = b/2 = 0.3 m:
//  151.375 e^-0.123 cos 0.123 = 132.844 -> 132.84 (grav 15.435 x 0.877583 =
//  13.54549, four decimals first: 13.5455 -> 13.546).
// The elastic model takes each beam's length as its two arms only: L = 3.
TEST(ReactionDesign, SampleSprayedFrameMomentsAndShearsByHand) {
  struct Case {
    const char* name;
    int16_t unit;
    float td;
    int16_t kouzou, shearAt;
    float w, mmax1, mmax2, smax1, smax2, endM, endS, mmax, smax;
  };
  const Case cases[] = {
      {"support SI", 1, 605.5f, 0, 0, 112.13f, 126.15f, 126.15f, 210.24f, 204.24f, 126.15f, 168.2f, 126.15f, 210.24f},
      {"support grav", 0, 61.74f, 0, 0, 11.433f, 12.862f, 12.862f, 21.437f, 20.824f, 12.862f, 17.15f, 12.862f,
       21.437f},
      {"elastic SI", 1, 605.5f, 1, 0, 0, 184.6f, 184.6f, 151.38f, 151.38f, 0, 0, 184.6f, 151.38f},
      {"elastic grav", 0, 61.74f, 1, 0, 0, 18.823f, 18.823f, 15.435f, 15.435f, 0, 0, 18.823f, 15.435f},
      {"elastic SI, shear at b/2", 1, 605.5f, 1, 1, 0, 184.6f, 184.6f, 132.84f, 132.84f, 0, 0, 184.6f, 132.84f},
      {"elastic grav, shear at b/2", 0, 61.74f, 1, 1, 0, 18.823f, 18.823f, 13.546f, 13.546f, 0, 0, 18.823f,
       13.546f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    typHanInf h = BaseRecord(hantype::Fukituke);
    h.SekkeiAnchor = c.td;
    h.Kouzou = c.kouzou;
    h.Type_SmaxSyousa = c.shearAt;
    h.SmaxSyousa = 0;
    h.Jiban = 5;
    h.HariDan = 2.5f;
    Shape(h, 1, 2, 3.0f, 1.5f, 1.5f);
    Shape(h, 2, 4, 3.0f, 1.5f, 1.5f);
    Section(h, 1, 600, 600, 540);
    Section(h, 2, 600, 600, 540);
    DesignState st = State();
    st.UnitFlag = c.unit;
    if (c.kouzou == 0) {
      CalcUniformLoad(h, c.unit);
      EXPECT_FLOAT_EQ(h.lh, 3.0f);
      EXPECT_FLOAT_EQ(h.lw, 3.0f);
      EXPECT_FLOAT_EQ(h.w[1], c.w);
      EXPECT_FLOAT_EQ(h.w[2], c.w);
    } else {
      CalcElasticBeamConst(h, c.unit);
      EXPECT_FLOAT_EQ(h.DanmenKeijou[5][1], 10.8f);
      EXPECT_FLOAT_EQ(h.DanmenKeijou[6][1], c.unit == 1 ? 0.41f : 0.0041f);
      CalcPointLoad(h, st);
      EXPECT_FLOAT_EQ(h.BuntanRitsu[1], 0.5f);
      EXPECT_FLOAT_EQ(h.p[1], c.unit == 1 ? 302.75f : 30.87f);
    }
    EXPECT_FLOAT_EQ(h.WakuKeijou[5][1], c.kouzou == 0 ? 9 : 3);
    EXPECT_FLOAT_EQ(h.WakuKeijou[5][2], c.kouzou == 0 ? 15 : 3);
    for (int beam = 1; beam <= 2; ++beam) CalcMmax(h, beam, st);
    for (int beam = 1; beam <= 2; ++beam) CalcSmax(h, beam, st);
    EXPECT_FLOAT_EQ(h.Mmax[1], c.mmax1);
    EXPECT_FLOAT_EQ(h.Mmax[2], c.mmax2);
    EXPECT_FLOAT_EQ(h.Smax[1], c.smax1);
    EXPECT_FLOAT_EQ(h.Smax[2], c.smax2);
    EXPECT_FLOAT_EQ(h.mmaxa[1], c.endM);
    EXPECT_FLOAT_EQ(h.smaxa[1], c.endS);
    EXPECT_FLOAT_EQ(h.Mmax[0], c.mmax);
    EXPECT_FLOAT_EQ(h.Smax[0], c.smax);
  }
}

TEST(ReactionDesign, AnchorPlateFormulaSets) {
  const basKikaku::KikakuTables t = Tables();
  typHanInf h = BaseRecord(hantype::Genba);
  h.SekkeiAnchor = 300;
  h.Shiatsu[1][2] = 200;
  h.Shiatsu[1][3] = 100;
  h.PNut = 80;
  h.PAna = 50;
  h.PAtsusa = 25;
  h.PHaba = 200;
  // SEEE: P = 75000, M = 75000/2 x (100 - 80) = 750000, t' = RU(sqrt(6M / (150 x 140)) = 14.64, 1).
  h.PPlate = 1;
  CalcAnchorPlate(h, 1, t);
  EXPECT_FLOAT_EQ(h.P_p, 75000);
  EXPECT_FLOAT_EQ(h.P_M, 750000);
  EXPECT_FLOAT_EQ(h.P_td, 14.7f);
  // KTB: perimeter RHU(80 π, 1) = 251.3, As = RHU(251.3 x 25) = 6283 (6282.5 up),
  // τ = RU(300000 / 6283, 1) = 47.8, M = RU(300000 / 4 x 20 / 2) = 750000,
  // Z = RD(625 x 150 / 6) = 15625, σ = RU(48.0, 1) = 48.0.
  h.PPlate = 2;
  CalcAnchorPlate(h, 1, t);
  EXPECT_FLOAT_EQ(h.P_Ss, 251.3f);
  EXPECT_FLOAT_EQ(h.PKTB_As, 6283);
  EXPECT_FLOAT_EQ(h.PKTB_Tau, 47.8f);
  EXPECT_FLOAT_EQ(h.PKTB_M, 750000);
  EXPECT_FLOAT_EQ(h.PKTB_Z, 15625);
  EXPECT_FLOAT_EQ(h.PKTB_Sigma, 48.0f);
  // Short term switches σsa; an unknown set computes only the allowables.
  h.PKyoyou = 1;
  h.PPlate = 5;
  CalcAnchorPlate(h, 1, t);
  EXPECT_FLOAT_EQ(h.P_Ssa, 210);
  EXPECT_FLOAT_EQ(h.P_Tsa, 120);
  EXPECT_FLOAT_EQ(h.PKTB_Sigma, 48.0f);
}

TEST(ReactionDesign, PunchingAndVirtualWidth) {
  DesignState st = State();
  typHanInf h = BaseRecord(hantype::Heiban);
  typHan2Inf h2{};
  h.Shiatsu[1][2] = 150;
  h.DanmenKeijou[3][1] = 200;
  h.HoseiAnchor = 300;
  h2.PlateType = 1;
  CalcPunchingShear(h, h2, 1);
  EXPECT_FLOAT_EQ(h.O_up, 1099.6f);
  EXPECT_FLOAT_EQ(h.O_Tp, 1.365f);
  h2.PlateType = 0;
  CalcPunchingShear(h, h2, 1);
  EXPECT_FLOAT_EQ(h.O_up, 1228.3f);
  EXPECT_FLOAT_EQ(h.O_Tp, 1.222f);
  // Continuous slab of the support model: limit min(1500, 2 x 300) = 600.
  typHanInf s = BaseRecord(hantype::Renzoku);
  s.Kouzou = 0;
  s.Type_Harihaba = 8;
  Shape(s, 1, 1, 1.5f, 1.0f, 1.0f);
  Shape(s, 2, 0, 0, 0.4f, 0.3f);
  s.WakuKeijou[5][1] = 3.5f;
  s.WakuKeijou[5][2] = 0.7f;
  CalcVirtualBeamWidth(s, st);
  EXPECT_FLOAT_EQ(st.KasouHarihabaMae, 3500);
  EXPECT_FLOAT_EQ(s.DanmenKeijou[1][1], 600);
  EXPECT_EQ(GetBeamWidthFormula(1), "b = u + 2･d");
}

TEST(ReactionDesign, SectionChecks) {
  const basKikaku::KikakuTables t = Tables();
  EXPECT_EQ(CountLimit(400, 100, 13, 25), 9);
  // A damaged placement width gives a count within the record's Integer, not
  // an out-of-range cast.
  EXPECT_EQ(CountLimit(1e30f, 90, 12.7f, 25), INT16_MAX);
  EXPECT_EQ(CountLimit(-1e30f, 90, 12.7f, 25), INT16_MIN);
  EXPECT_EQ(CountLimit(std::nanf(""), 90, 12.7f, 25), 0);
  EXPECT_FALSE(CheckTekkinFit(40, 10, 250, 13, 300, 300, 210, 0, 2, 25, 0));
  EXPECT_TRUE(CheckTekkinFit(40, 10, 240, 13, 300, 300, 200, 0, 2, 25, 0));
  EXPECT_FALSE(CheckTekkinFit(40, 10, 250, 16, 300, 300, 200, 0, 2, 25, 0));
  EXPECT_TRUE(CheckTekkinFit(40, 0, 250, 16, 300, 300, 200, 0, 2, 25, 0));
  EXPECT_TRUE(CheckTekkinFit(40, 0, 200, 13, 300, 500, 0, 2, 10, 25, 100));
  EXPECT_FALSE(CheckTekkinFit(40, 0, 200, 13, 300, 500, 0, 2, 12, 25, 100));
  typHanInf h = BaseRecord(hantype::Genba);
  EXPECT_FLOAT_EQ(CalcTeityakuLen(h, 13), 366);  // 180 x 13 / 6.4 = 365.625
}

// Doubly reinforced: tension counts whose compression bars cannot be had,
// or do not fit, fail.
TEST(ReactionDesign, DoublyReinforcedVerdictNeedsTheBarsToFit) {
  const basKikaku::KikakuTables t = Tables();
  DesignState st = DoublyState(10);
  typHanInf h = DoublyRecord(3, 150);  // more compression steel than the placement can take
  typTekkinKekka& r = st.TekkinKekka[1][2];
  r.YobikeiIndex = r.YobikeiIndexC = 2;
  // nMax = nMaxC = Int(2 ((150 - 50)/2 - 12.7) / 37.7 + 2) = 3; G = Int(3 / 3) = 1 < 2.
  EXPECT_FALSE(DesignDoubleTekkin(h, 0, 2, 300, 250, 50, 300, st, t));
  EXPECT_TRUE(r.IsOut[0] && r.IsOut[1]);
  // A user's count that does not fit fails although no stress was checked.
  typTekkinKekka& q = st.TekkinKekka[1][3];
  q = typTekkinKekka{};
  q.YobikeiIndex = q.YobikeiIndexC = 3;
  q.n = 2;
  EXPECT_FALSE(DesignDoubleTekkin(h, 0, 3, 300, 290, 50, 300, st, t));  // 7.95 + 290 + 40 > 300
  EXPECT_FALSE(q.IsFit);
  // A damaged ratio pairs 2 tension bars with 2 x 40000 compression bars:
  // the count stays within the record's Integer.
  h.TekkinHi = 40000;
  q = typTekkinKekka{};
  q.YobikeiIndex = q.YobikeiIndexC = 3;
  q.n = 2;
  EXPECT_FALSE(DesignDoubleTekkin(h, 0, 3, 300, 290, 50, 300, st, t));
  EXPECT_EQ(q.nC, INT16_MAX);
}

// The paired compression count rounds up to even while the tension limit
// truncates: nMax = nMaxC = 4 and a ratio of 1.1 pair 4 tension bars with
// 2 x RU(1.1 x 4 / 2) = 6 compression bars, two more than fit.
TEST(ReactionDesign, DoublyReinforcedCompressionBarsBeyondTheirLimitFail) {
  const basKikaku::KikakuTables t = Tables();
  DesignState st = DoublyState(15);
  typHanInf h = DoublyRecord(1.1f, 170);
  typTekkinKekka& r = st.TekkinKekka[1][2];
  r.YobikeiIndex = r.YobikeiIndexC = 2;
  // nMax = nMaxC = Int(2 ((170 - 50)/2 - 12.7) / 37.7 + 2) = Int(4.51) = 4;
  // X = Int(1.1 x 4) = 4, not above nMaxC, so G = 4.
  // D13 x 2 with 4: p = 0.0034, p' = 0.0068, k = 0.255, j = 0.915,
  //   σc = 15e6 / (300 x 250^2 x (0.1167 + 15 x 0.0068 x 0.055 x 0.8 / 0.255)) = 5.96,
  //   σs = 15 x 0.745 / 0.255 x 5.96 = 261 > 180: the search goes on.
  // D13 x 4 with 6: p = 0.0068, p' = 0.0101, k = 0.320, j = 0.893,
  //   σc = 15e6 / (18.75e6 x (0.1429 + 15 x 0.0101 x 0.12 x 0.8 / 0.32)) = 4.25,
  //   σs = 15 x 0.68 / 0.32 x 4.25 = 135.4 <= 180: the stresses pass.
  EXPECT_FALSE(DesignDoubleTekkin(h, 0, 2, 300, 250, 50, 300, st, t));
  EXPECT_EQ(r.n, 4);
  EXPECT_EQ(r.nC, 6);
  EXPECT_NEAR(r.SigmaS, 135.4, 0.2);
  EXPECT_NEAR(r.SigmaC, 4.25, 0.02);
  EXPECT_FALSE(r.IsOut[0] || r.IsOut[1]) << "only the count fails";
  EXPECT_FALSE(r.IsFit);
  EXPECT_EQ(r.nMaxC, 4) << "the limit the result screen marks the count against";
  // A user's 4 tension bars pair with the same 6 compression bars and fail
  // too; with the ratio 1.0 they pair with 4, which fit.
  r = typTekkinKekka{};
  r.YobikeiIndex = r.YobikeiIndexC = 2;
  r.n = 4;
  EXPECT_FALSE(DesignDoubleTekkin(h, 0, 2, 300, 250, 50, 300, st, t));
  EXPECT_EQ(r.nC, 6);
  h.TekkinHi = 1.0f;
  r = typTekkinKekka{};
  r.YobikeiIndex = r.YobikeiIndexC = 2;
  r.n = 4;
  EXPECT_TRUE(DesignDoubleTekkin(h, 0, 2, 300, 250, 50, 300, st, t));
  EXPECT_EQ(r.nC, 4);
}

TEST(ReactionDesign, InputChecksShowTheFirstFailure) {
  const CheckedFrame f;
  const typHanInf& h = f.h;
  const CDataDanmenCommon& common = f.common;
  const CDataTekkinRange& range = f.range;
  const CDataStirrupRange& stirrup = f.stirrup;
  {
    msgbox::Recorder rec;
    EXPECT_FALSE(CheckInputData(h, common, range, stirrup));
    EXPECT_TRUE(rec.Boxes().empty());
  }
  struct {
    std::function<void(typHanInf&)> change;
    const char* message;
  } cases[] = {
      {[](typHanInf& r) { r.SekkeiAnchor = 0; r.WakuKeijou[5][1] = 0; }, "設計アンカー力を入力してください"},
      {[](typHanInf& r) { r.DanmenKeijou[3][1] = 0; }, "有効高を入力してください"},
      {[](typHanInf& r) { r.HaitiLenKeijyou[1][1] = vb::kNotEnteredSng; }, "鉄筋の配置長を入力してください"},
      // The horizontal beam's placement length is tested for not entered too.
      {[](typHanInf& r) { r.HaitiLenKeijyou[1][2] = vb::kNotEnteredSng; }, "鉄筋の配置長を入力してください"},
      {[](typHanInf& r) { r.Kyoyou[1][5] = 0; }, "許容応力度τoaを入力してください"},
      {[](typHanInf& r) { r.Shiatsu[1][2] = 0; }, "プレート幅を入力してください"},
      {[](typHanInf& r) { r.PIsCalc = vb::vbTrue; r.PPlate = 1; r.Shiatsu[1][3] = 90; r.PNut = 80; r.PAna = 200; r.PAtsusa = 20; },
       "(u－c)・σsa ＞ 0 となるように入力してください。"},
  };
  for (const auto& c : cases) {
    typHanInf r = h;
    c.change(r);
    msgbox::Recorder rec;
    EXPECT_TRUE(CheckInputData(r, common, range, stirrup)) << c.message;
    ASSERT_EQ(rec.Boxes().size(), 1u) << c.message;
    EXPECT_EQ(rec.Boxes()[0].prompt, c.message);
    EXPECT_EQ(rec.Boxes()[0].title, "入力条件エラー");
  }
  // A span-length load share with span 0: Yes goes on, No stops.
  typHanInf q = h;
  q.Type_lh = 1;
  q.WakuKeijou[2][1] = 0;
  q.WakuKeijou[1][1] = 0;
  {
    msgbox::Recorder rec;
    rec.Answer(msgbox::vbYes);
    EXPECT_FALSE(CheckInputData(q, common, range, stirrup));
  }
  {
    msgbox::Recorder rec;
    rec.Answer(msgbox::vbNo);
    EXPECT_TRUE(CheckInputData(q, common, range, stirrup));
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_NE(rec.Boxes()[0].prompt.find("縦梁のスパン長が0(m)"), std::string::npos);
  }
}

TEST(ReactionDesign, BracketAndWeld) {
  EXPECT_FLOAT_EQ(CalcAngleDeg(0, 5), 0);
  EXPECT_FLOAT_EQ(CalcAngleDeg(1000, 1000), 45.0f);
  EXPECT_FLOAT_EQ(CalcAngleDeg(3, 1), 18.4f);
  EXPECT_FLOAT_EQ(CalcWeldThroat(6), 4);
  BracketState b;
  // W = RHU(50 / 1000 x 9.80665, 4) = 0.4903; PD = RHU(3 x 0.4903 / 2, 1) = 0.7; PA = 50.
  CalcBracketLoad(b, 0, 1, 50, 3, 2, 2, 100, 0.5f, 1);
  EXPECT_FLOAT_EQ(b.W[1], 0.4903f);
  EXPECT_FLOAT_EQ(b.PD[1], 0.7f);
  EXPECT_FLOAT_EQ(b.PA[1], 50);
  b.eD[1] = 100;
  b.eA[1] = 100;
  b.TauA = 80;
  // a = 4, one side, L = 200: A = 800, τ = RU(1000 x 50.7 / 800, 2) = 63.38;
  // shear-only length L' = RU(50700 / (80 x 4), 1) = 158.5 (158.4375).
  CalcWeldSection(b, 0, 200, 6, 1);
  EXPECT_FLOAT_EQ(b.A, 800);
  EXPECT_FLOAT_EQ(b.Tau, 63.38f);
  EXPECT_FLOAT_EQ(b.LDash, 158.5f);
}
