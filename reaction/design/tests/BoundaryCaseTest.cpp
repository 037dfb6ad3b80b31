// Cases on the boundaries of the design rules, worked by hand from the
// formulas in the comments (RHU half-up, RU up, RD down to n decimals).
#include <gtest/gtest.h>

#include "reaction/design/HanDesign.h"
#include "reaction/design/tests/DesignFixture.h"

using namespace designtest;

// A frame on the elastic foundation, one section 400 x 400 (d 330) for both
// beams, unequal spans (2 x 1.8 m and 1 x 2.2 m, which the elastic model
// does not use), arms 2.0 / 2.6 and 0.9 / 0.7 m, skewed anchor ψ 20°, ζ 15°,
// check position of shears b/2, corrected moments with the 10 % limit.
//  SI: Td' = RHU(200 cos20 cos15 = 181.54, 1) = 181.5 kN.
//      I = RHU(1e3 x 0.4^4 / 12 = 2.133, 2) = 2.13; β = RHU((3.3e4 x 0.4 /
//      (0.00213 x 4 x 2.5e7))^(1/4) = 0.499, 2) = 0.50; 1/β = 2.00 m.
//      Ratios: 4.6 / 6.2 = 0.742, 1.6 / 6.2 = 0.258; the arm 2.0 equals 1/β
//      and stays, 2.6 becomes 2.0: 4.0 / 5.6 = 0.714, 1.6 / 5.6 = 0.286.
//      p = RHU(0.714 x 181.5 = 129.591, 2) = 129.59, RHU(0.286 x 181.5, 2) = 51.91.
//      Beam 1: M = RHU(129.59 / 2, 2) = 64.80, correction RHU(129.59 x 400 /
//      8000, 2) = 6.48 (10 x 6.48 is not above 64.80), M = 58.32;
//      S = RHU(64.795 e^-0.1 cos 0.1 = 58.336, 2) = 58.34.
//      Beam 2 (section copied from beam 1): M = RHU(25.955, 2) = 25.96,
//      correction RHU(2.5955, 2) = 2.60, limited to RHU(2.596, 2) = 2.60,
//      M = 23.36; S = RHU(25.955 x 0.90032, 2) = 23.37.
//      Area b (L1 + L2 - b) = 0.4 x (4.6 + 1.6 - 0.4) = 2.32 m2,
//      q = RU(181.5 / 2.32 = 78.23, 0) = 79 = qa: passes.
//      As = 1e6 x 58.32 / (330 x 180 x 7/8) = RHU(1122.08, 1) = 1122.1 mm2.
//  Gravitational: Td' = RHU(18.154, 2) = 18.15 tf; b, h = 40 cm,
//      I = RHU(40^4 / 12 / 1e5, 2) = 2.13; β = RHU((3.3 x 40 / (1e5 x 4 x
//      2.5e5 x 2.13))^(1/4) = 0.00499, 4) = 0.0050; 1/(100 β) = 2.00 m;
//      p = RHU(12.9591, 3) = 12.959 and RHU(5.1909, 3) = 5.191; M1 =
//      RHU(12.959 / 2, 3) = 6.480 - 0.648 = 5.832, S1 = 5.834; M2 = 2.596 -
//      0.260 = 2.336, S2 = 2.337; q = RU(18.15 / 2.32 = 7.82, 1) = 7.9;
//      As = 1e5 x 5.832 / (33 x 1800 x 7/8) = RHU(11.2208, 3) = 11.221 cm2.
TEST(DesignBoundaries, SkewedFrameOnElasticFoundationInBothUnits) {
  const struct {
    int16_t unit;
    float td, jiban, hariDan, qa;
    float tdDash, beta, p1, p2, mae1, corr1, m1, s1, mae2, corr2, m2, s2, q, as1;
  } cases[] = {
      {1, 200, 3.3f, 2.5f, 79, 181.5f, 0.50f, 129.59f, 51.91f, 64.80f, 6.48f, 58.32f, 58.34f, 25.96f, 2.60f,
       23.36f, 23.37f, 79, 1122.1f},
      {0, 20, 3.3f, 2.5f, 7.9f, 18.15f, 0.0050f, 12.959f, 5.191f, 6.480f, 0.648f, 5.832f, 5.834f, 2.596f, 0.260f,
       2.336f, 2.337f, 7.9f, 11.221f},
  };
  const basKikaku::KikakuTables t = Tables();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    typHanInf h = BaseRecord(hantype::Genba);
    if (c.unit == 0) h.Kyoyou[1] = {0, 240, 80, 3.9f, 9.0f, 16.0f, 1800};
    h.SekkeiAnchor = c.td;
    h.Hosei = 1;
    h.Hosei_H = 20;
    h.Hosei_V = 15;
    h.Siji = c.qa;
    h.Kouzou = 1;
    h.KajuuBuntan = 0;
    h.Type_Danmen = 0;
    h.Buntan = 0;
    h.Jiban = c.jiban;
    h.HariDan = c.hariDan;
    h.MmaxHosei = 1;
    h.MmaxHoseiLimit = 1;
    h.Type_SmaxSyousa = 1;
    Shape(h, 1, 2, 1.8f, 2.0f, 2.6f);
    Shape(h, 2, 1, 2.2f, 0.9f, 0.7f);
    Section(h, 1, 400, 400, 330);
    typHan2Inf h2{};
    DataInitHan2Inf(h2);
    DesignState st = State();
    st.UnitFlag = c.unit;

    EXPECT_TRUE(CalcHanryoku(h, h2, st, t));
    EXPECT_FLOAT_EQ(h.HoseiAnchor, c.tdDash);
    EXPECT_FLOAT_EQ(h.WakuKeijou[5][1], 4.6f);
    EXPECT_FLOAT_EQ(h.WakuKeijou[5][2], 1.6f);
    EXPECT_FLOAT_EQ(h.Sekimen, 2.32f);
    EXPECT_FLOAT_EQ(h.q, c.q);
    EXPECT_FLOAT_EQ(h.DanmenKeijou[5][1], 2.13f);
    EXPECT_FLOAT_EQ(h.DanmenKeijou[6][1], c.beta);
    EXPECT_FLOAT_EQ(h.DanmenKeijou[6][2], c.beta);
    EXPECT_FLOAT_EQ(st.ReportOneOverBeta, 2.0f);
    EXPECT_FLOAT_EQ(h.BuntanRitsu[3], 0.742f);
    EXPECT_FLOAT_EQ(h.BuntanRitsu[4], 0.258f);
    EXPECT_FLOAT_EQ(h.BuntanRitsu[1], 0.714f);
    EXPECT_FLOAT_EQ(h.BuntanRitsu[2], 0.286f);
    EXPECT_FLOAT_EQ(h.p[1], c.p1);
    EXPECT_FLOAT_EQ(h.p[2], c.p2);
    EXPECT_FLOAT_EQ(h.p[0], c.p1);
    EXPECT_FLOAT_EQ(h.MmaxHoseiMae[1], c.mae1);
    EXPECT_FLOAT_EQ(h.MmaxHoseichi[1], c.corr1);
    EXPECT_FLOAT_EQ(h.Mmax[1], c.m1);
    EXPECT_FLOAT_EQ(h.MmaxHoseiMae[2], c.mae2);
    EXPECT_FLOAT_EQ(h.MmaxHoseichi[2], c.corr2);
    EXPECT_FLOAT_EQ(h.Mmax[2], c.m2);
    EXPECT_FLOAT_EQ(h.Mmax[0], c.m1);
    EXPECT_FLOAT_EQ(h.SmaxX[1], 0.2f);
    EXPECT_FLOAT_EQ(h.Smax[1], c.s1);
    EXPECT_FLOAT_EQ(h.Smax[2], c.s2);
    EXPECT_FLOAT_EQ(h.As1[1], c.as1);
    EXPECT_FLOAT_EQ(h.As1[2], 0);
  }
}

// A frame carried by its horizontal beam alone, support model, simple beam
// (one span l = 2.6 m, ends 0.3 / 0.7 m), gravitational units, Td = 15 tf,
// load over the span shared two ways, shears checked 150 mm from the anchor.
//  Area: P1 = la + lb = 1.0 (no span), P2 = l = 2.6, b = b2 = 0.3:
//        0.3 x (1.0 + 2.6 - 0.3) = 0.99 m2, q = RU(15 / 0.99 = 15.15, 1) = 15.2.
//  Load: lh = 0, lw = l = 2.6, w2 = RHU(7.5 / 2.6 = 2.8846, 3) = 2.885 tf/m.
//  Moments: 2.885 / (8 x 2.6^2) x (2.9^2 - 0.7^2)(2.3^2 - 0.7^2) = 2.885 / 54.08
//        x 7.92 x 4.80 = RHU(2.02804, 3) = 2.028; end 2.885 / 2 x 0.49 = 0.707.
//  Shears: 2.885 / 5.2 x (6.76 + 0.49 - 0.09) - 2.885 x 0.15 = RHU(3.5397, 3)
//        = 3.540; end 2.885 x (0.7 - 0.15) = RHU(1.58675, 3) = 1.587.
//  Steel: d2 = 24 cm: 1e5 x 2.028 / (24 x 1800 x 7/8) = RHU(5.36508, 3) = 5.365 cm2.
TEST(DesignBoundaries, SimpleBeamOfTheHorizontalBeamInGravitationalUnits) {
  const basKikaku::KikakuTables t = Tables();
  typHanInf h = BaseRecord(hantype::Genba);
  h.Kyoyou[1] = {0, 240, 80, 3.9f, 9.0f, 16.0f, 1800};
  h.SekkeiAnchor = 15;
  h.Siji = 15.1f;
  h.Kouzou = 0;
  h.Type_Danmen = 0;
  h.Buntan = 2;
  h.Type_w = 3;
  h.Type_lh = 0;
  h.Type_lw = 1;
  h.Type_Mmax = h.Type_Smax = 1;
  h.Type_SmaxSyousa = 0;
  h.SmaxSyousa = 150;
  Shape(h, 1, 0, 0, 0.5f, 0.5f);
  Shape(h, 2, 1, 2.6f, 0.3f, 0.7f);
  Section(h, 2, 300, 300, 240);
  typHan2Inf h2{};
  DataInitHan2Inf(h2);
  DesignState st = State();
  st.UnitFlag = 0;

  EXPECT_FALSE(CalcHanryoku(h, h2, st, t));  // 15.2 above qa 15.1, the rest still runs
  EXPECT_FLOAT_EQ(h.Sekimen, 0.99f);
  EXPECT_FLOAT_EQ(h.q, 15.2f);
  EXPECT_FLOAT_EQ(h.WakuKeijou[5][2], 3.6f);
  EXPECT_FLOAT_EQ(h.lh, 0);
  EXPECT_FLOAT_EQ(h.lw, 2.6f);
  EXPECT_FLOAT_EQ(h.w[1], 0);
  EXPECT_FLOAT_EQ(h.w[2], 2.885f);
  EXPECT_FLOAT_EQ(h.w[0], 2.885f);
  EXPECT_FLOAT_EQ(h.mmaxc[2], 2.028f);
  EXPECT_FLOAT_EQ(h.mmaxa[2], 0.707f);
  EXPECT_FLOAT_EQ(h.Mmax[0], 2.028f);
  EXPECT_FLOAT_EQ(h.SmaxX[2], 0.15f);
  EXPECT_FLOAT_EQ(h.smaxc[2], 3.540f);
  EXPECT_FLOAT_EQ(h.smaxa[2], 1.587f);
  EXPECT_FLOAT_EQ(h.Smax[0], 3.540f);
  EXPECT_FLOAT_EQ(h.DanmenKeijou[1][1], 300);  // the section of beam 2 serves beam 1
  EXPECT_FLOAT_EQ(h.As1[1], 0);
  EXPECT_FLOAT_EQ(h.As1[2], 5.365f);
}

// A singly reinforced section (SI) whose stresses meet their allowables:
// D13 x 4, b 300, d 250, h 300: As = 506.8, p = RHU(RHU(506.8 / 300, 4) / 250,
// 4) = 0.0068, k = RHU(sqrt(0.102^2 + 0.204) - 0.102, 3) = 0.361, j = 0.880.
//  σs = 1e6 M / (506.8 x 0.880 x 250) = M / 0.111496: M = 20.0692 gives
//  179.9993, up to 180.0 = σsa; M = 20.0693 gives 180.0002, up to 180.1.
//  σc = RU(180.0 / RHU(0.361 / 0.0136, 2) = 180 / 26.54, 2) = 6.79 = σca.
//  τ = 29250 / 75000 = 0.390 = τca: no stirrups; τo = 29250 / (4 x 40 x 250
//  x 0.880) = RU(0.83097, 3) = 0.831 = τoa.
TEST(DesignBoundaries, StressesEqualToTheirAllowablesPass) {
  const basKikaku::KikakuTables t = Tables();
  const struct {
    float M, S;
    bool fails;
    float sigmaS;
    bool out0, out2;
  } cases[] = {
      {20.0692f, 29.25f, false, 180.0f, false, false},
      {20.0693f, 29.25f, true, 180.1f, true, false},
      {20.0692f, 29.26f, true, 180.0f, false, true},  // τ 0.391: no stirrups allowed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.M);
    typHanInf h = BaseRecord(hantype::Genba);
    h.Type_SendanOuryoku = 0;  // mean shear stress S / (b d)
    DesignState st = State();
    st.CurStirrupRange->IsSelect = vb::vbFalse;
    st.Design.AllowSigmaSa = 180;
    st.Design.AllowSigmaCa = 6.79f;
    st.Design.AllowTauA = 0.39f;
    st.Design.AllowTauOa = 0.831f;
    typTekkinKekka r;
    r.YobikeiIndex = 2;
    r.n = 4;
    EXPECT_EQ(CheckSingleStress(r, h, c.M, c.S, 300, 250, 300, 2, 200, 0, st, t), c.fails);
    EXPECT_FLOAT_EQ(r.TekkinAs, 506.8f);
    EXPECT_FLOAT_EQ(r.Ratio2, 0.0068f);
    EXPECT_FLOAT_EQ(r.k, 0.361f);
    EXPECT_FLOAT_EQ(r.j, 0.880f);
    EXPECT_FLOAT_EQ(r.SigmaS, c.sigmaS);
    EXPECT_EQ(r.IsOut[0], c.out0);
    EXPECT_FLOAT_EQ(r.SigmaRatio, 26.54f);
    EXPECT_FLOAT_EQ(r.SigmaC, 6.79f);  // 180.1 / 26.54 = 6.786 also rounds up to 6.79
    EXPECT_FALSE(r.IsOut[1]);
    EXPECT_EQ(r.IsOut[2], c.out2);
    if (!c.out2) {
      EXPECT_FLOAT_EQ(r.Tau, 0.39f);
      EXPECT_FLOAT_EQ(r.TauO, 0.831f);
      EXPECT_FALSE(r.IsOut[3]);
      EXPECT_EQ(r.StirrupIndex, 0);
    } else {
      EXPECT_TRUE(r.IsOut[4]);
    }
  }
}

// The fewest and the most bars a flat block takes, with a bar of diameter 13
// (area 1.267 cm2, perimeter 4.0 cm), box-out D 100, clear spacing 25, SI.
//  nMax = Int(2 (((W - D)/2 - 13) / 38 + 1)).
//  W = 126: ((26/2 - 13) = 0) gives nMax 2; the bars fit with nothing to
//  spare (126 - (26 + 100) = 0). As 253.4, p = RHU(RHU(253.4/126, 4)/250, 4)
//  = 0.0080, k = 0.384, j = 0.872, M 9: σs = RU(9e6 / (253.4 x 0.872 x 250)
//  = 162.92, 1) = 163.0. W = 125 gives Int(1.97) = 1: no count at all.
//  W = 2000: (950 - 13) / 38 = 24.66, nMax = Int(51.3) = 51, the counts run
//  to 50 (26 + 38 x 48 + 100 = 1950 fits). M 240: n 48 gives p 0.0122, k
//  0.449, j 0.850, σs = RU(2.4e8 / (6081.6 x 0.850 x 250) = 185.7) > 180;
//  n 50 gives p 0.0127, k 0.455, j 0.848, σs = RU(2.4e8 / (6335 x 0.848 x
//  250) = 178.70, 1) = 178.8.
TEST(DesignBoundaries, FewestAndMostBarsOfAFlatBlock) {
  basKikaku::KikakuTables t = Tables();
  t.KoIkeiTable[2] = {true, "D13", 0, 13, 1.267, 4.0};
  const struct {
    float W, M, S;
    int16_t nMax, n;
    float as, sigmaS;
    bool pass;
  } cases[] = {
      {126, 9, 10, 2, 2, 253.4f, 163.0f, true},
      {125, 9, 10, 1, 0, 0, 0, false},
      {2000, 240, 100, 51, 50, 6335.0f, 178.8f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.W);
    typHanInf h = BaseRecord(hantype::Heiban);
    h.Buntan = 1;
    h.DanmenKeijou[1][1] = c.W;
    DesignState st = State();
    st.AncNukikei = 100;
    st.CurTekkinRange->MaxNum = vb::kNotEnteredInt;
    st.Design.BeamMmax = {c.M, 0};
    st.Design.BeamSmax = {c.S, 0};
    st.Design.AllowSigmaSa = 180;
    st.Design.AllowSigmaCa = 12;
    st.Design.AllowTauA = 0.39f;
    st.Design.AllowTauOa = 1.6f;
    st.TekkinKekka[1][2].YobikeiIndex = 2;
    EXPECT_EQ(DesignSingleTekkin(h, 0, 2, c.W, 250, 300, st, t), c.pass);
    const typTekkinKekka& r = st.TekkinKekka[1][2];
    EXPECT_EQ(r.nMax, c.nMax);
    EXPECT_EQ(r.n, c.n);
    EXPECT_FLOAT_EQ(r.TekkinAs, c.as);
    EXPECT_FLOAT_EQ(r.SigmaS, c.sigmaS);
    EXPECT_EQ(r.IsOut[0], !c.pass);
    EXPECT_EQ(st.AutoDesignResult.HanOK, c.pass);
    if (c.pass) { EXPECT_EQ(st.AutoDesignResult.BarCnt, c.n); }
  }
}

// A flat block whose punching section reaches past its edges: plate u 300,
// d 250, edges 0.25 m from the anchor each way (the section lies 275 mm out),
// Td 300 kN (30 tf), no correction. The perimeter is not cut by the edges.
//  Width: u + d = 550, limited to 2 x 250 = 500 mm.
//  SI square: π x 250 + 4 x 300 = RHU(1985.40, 1) = 1985.4, τp = RU(3e5 /
//  (1985.4 x 250) = 0.60441, 3) = 0.605; circular: π x 550 = 1727.9,
//  RU(3e5 / (1727.9 x 250) = 0.69449, 3) = 0.695.
//  Gravitational: π x 25 + 120 = 198.5, RU(3e4 / (25 x 198.5) = 6.0453, 2)
//  = 6.05; π x 55 = 172.8, RU(3e4 / (25 x 172.8) = 6.944, 2) = 6.95.
TEST(DesignBoundaries, PunchingPerimeterPastThePlateEdges) {
  const struct {
    int16_t unit, plateType;
    float td, up, tp;
  } cases[] = {
      {1, 0, 300, 1985.4f, 0.605f},
      {1, 1, 300, 1727.9f, 0.695f},
      {0, 0, 30, 198.5f, 6.05f},
      {0, 1, 30, 172.8f, 6.95f},
  };
  const basKikaku::KikakuTables t = Tables();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unit << " " << c.plateType);
    typHanInf h = BaseRecord(hantype::Heiban);
    h.SekkeiAnchor = h.HoseiAnchor = c.td;
    h.Kouzou = 0;
    h.Type_Harihaba = 0;
    h.KasouHariLimit = 0;
    Shape(h, 1, 0, 0, 0.25f, 0.25f);
    Shape(h, 2, 0, 0, 0.25f, 0.25f);
    Section(h, 1, 0, 300, 250);
    h.Shiatsu[1][2] = 300;
    h.Shiatsu[1][3] = 100;
    typHan2Inf h2{};
    DataInitHan2Inf(h2);
    h2.PlateType = c.plateType;
    DesignState st = State();
    st.UnitFlag = c.unit;
    CalcHanryoku(h, h2, st, t);
    EXPECT_FLOAT_EQ(st.KasouHarihabaMae, 550);
    EXPECT_FLOAT_EQ(h.DanmenKeijou[1][1], 500);
    EXPECT_FLOAT_EQ(h.Shiatsu[1][4], 500);
    EXPECT_FLOAT_EQ(h.O_up, c.up);
    EXPECT_FLOAT_EQ(h.O_Tp, c.tp);
  }
}
