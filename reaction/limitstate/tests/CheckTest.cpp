// One beam verified end to end (the fixture's beam, bar size D13 only) and
// the candidates that fail on one check alone. Every expected value is
// worked by hand from the formulas of the check in the comments; R(x) is x
// rounded half away from zero to the decimals of its format, ⌈x⌉₂ the ratio
// rounded up to two decimals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "reaction/limitstate/tests/SeinouFixture.h"

namespace {

using lstest::Beam;

TEST(LimitStateCheck, OneBeamEndToEnd) {
  Beam t;
  t.Run();
  // Section of the beam that carries the forces (beam 1).
  EXPECT_EQ(t.res.WakuInfo->b, 300.0f);
  EXPECT_EQ(t.res.WakuInfo->h, 300.0f);
  EXPECT_EQ(t.res.WakuInfo->d, 240.0f);
  // Design forces: M 9.00, V 48.00 (one section, both beams: the larger).
  // M'd = 9.00 x γf 1.2 = 10.80, V'd = 48 x 1.2 = 57.60; serviceability γf
  // 1.0: 9.00 and 48.00; γa 1.0 throughout.
  EXPECT_FLOAT_EQ(t.res.Mdash_Moment, 10.80f);
  EXPECT_FLOAT_EQ(t.res.Vdash_Sendan, 57.60f);
  EXPECT_FLOAT_EQ(t.res.Mdash_MageHibi, 9.00f);
  EXPECT_FLOAT_EQ(t.res.Vdash_SendanHibi, 48.00f);
  EXPECT_FLOAT_EQ(t.res.Md_Moment, 10.80f);
  EXPECT_FLOAT_EQ(t.res.Vd_Sendan, 57.60f);
  EXPECT_FLOAT_EQ(t.res.Md_MageHibi, 9.00f);
  EXPECT_FLOAT_EQ(t.res.Vd_SendanHibi, 48.00f);

  ASSERT_EQ(t.res.ResSeinouList->Count(), 1);
  CResSeinouItem& it = t.Item(1);
  const CResTekkinInf& bar = *it.ResTekkinInf;
  // Bars: w = (220 − 100) x 0.5 − 12.7 = 47.3; nMax = Int((47.3 / 37.7 + 1) x 2)
  // = Int(4.509) = 4. Two bars fail on the crack width (next test), so the
  // search ends at 4 bars.
  EXPECT_EQ(bar.Yobikei(), "D13");
  EXPECT_EQ(bar.YobikeiIndex, 2);
  EXPECT_EQ(bar.nMax, 4);
  EXPECT_EQ(bar.n, 4);
  EXPECT_EQ(bar.Zaishitu, "SD345");
  EXPECT_FLOAT_EQ(bar.HaitiLen, 220.0f);
  EXPECT_FLOAT_EQ(bar.TekkinAs(), 506.8f);  // 4 x 126.7
  // c = R(300 − (12.7 / 2 + 240)) = R(53.65) = 54.
  EXPECT_FLOAT_EQ(bar.c, 54.0f);
  // cs = R((220 − 12.7) / 3) = R(69.1) = 69; a = 69 − 12.7 = 56.3.
  EXPECT_FLOAT_EQ(bar.cs, 69.0f);
  EXPECT_NEAR(bar.a, 56.3f, 1e-4);

  const CResStirrupInf& st = *it.ResStirrupInf;
  // Stirrups: 2 legs of D10, Aw = R(100 x 2 x 0.7133) = 142.7.
  EXPECT_EQ(st.Yobikei, "D10");
  EXPECT_FLOAT_EQ(st.Phaiw, 9.53f);
  EXPECT_EQ(st.nw, 2);
  EXPECT_FLOAT_EQ(st.StirrupAs, 142.7f);
  EXPECT_EQ(st.Zaishitu, "SD345");

  const CResMoment& mo = *it.ResMoment;
  // α = R(0.88 − 0.004 x 18) = R(0.808) = 0.81, limited to 0.68.
  EXPECT_FLOAT_EQ(mo.AlphaCalc, 0.81f);
  EXPECT_FLOAT_EQ(mo.Alpha, 0.68f);
  // ε'cu = R((155 − 18) / 30000) = R(0.0045667) = 0.0046, limited to 0.0035.
  EXPECT_FLOAT_EQ(mo.EcuCalc, 0.0046f);
  EXPECT_FLOAT_EQ(mo.Ecu, 0.0035f);
  EXPECT_EQ(mo.fydCalc, vb::kNotEnteredSng);
  EXPECT_EQ(mo.fcdCalc, vb::kNotEnteredSng);
  // fyd = 345 / 1.0 = 345; f'cd = R(18 / 1.3) = R(13.846) = 13.85.
  EXPECT_FLOAT_EQ(mo.fyd, 345.0f);
  EXPECT_FLOAT_EQ(mo.fcd, 13.85f);
  // p = R(506.8 / (300 x 240)) = R(0.0070389) = 0.00704.
  EXPECT_FLOAT_EQ(mo.p, 0.00704f);
  // pb = R(0.0035 / (345 / 200000 + 0.0035) x 0.68 x 13.85 / 345)
  //    = R(0.0035 / 0.005225 x 0.68 x 0.040145) = R(0.018286) = 0.01829;
  // 0.75 pb = R(0.0137175) = 0.01372; p 0.00704 ≦ 0.01372.
  EXPECT_FLOAT_EQ(mo.pb, 0.01829f);
  EXPECT_FLOAT_EQ(mo.pb75, 0.01372f);
  EXPECT_EQ(mo.Syousa_p_Fugou, "≦");
  EXPECT_EQ(mo.Syousa_p_Hantei, 1);
  // β = R(0.52 + 80 x 0.0035) = 0.8; k1 = 1 − 0.054 = 0.946, limited to 0.85;
  // k2 = R(0.8 / 2) = 0.4.
  EXPECT_FLOAT_EQ(mo.beta, 0.8f);
  EXPECT_FLOAT_EQ(mo.k1Calc, 0.946f);
  EXPECT_FLOAT_EQ(mo.k1, 0.85f);
  EXPECT_FLOAT_EQ(mo.k2, 0.4f);
  // Mu = 0.3 x 0.24² x 0.00704 x 345000 x (1 − 0.4 / (0.8 x 0.85) x 0.00704 x 345 / 13.85)
  //    = 41.9697 x (1 − 0.588235 x 0.175365) = 41.9697 x 0.896844 = 37.640 -> 37.64;
  // Mud = R(37.64 / 1.15) = R(32.7304) = 32.73; ratio ⌈1.2 x 10.80 / 32.73⌉₂ = ⌈0.39597⌉₂ = 0.40.
  EXPECT_FLOAT_EQ(mo.Mu, 37.64f);
  EXPECT_FLOAT_EQ(mo.Mud, 32.73f);
  EXPECT_FLOAT_EQ(mo.Syousa_Mud, 0.40f);
  EXPECT_EQ(mo.Syousa_Mud_Fugou, "≦");
  EXPECT_EQ(mo.Syousa_Mud_Hantei, 1);

  const CResSendan& se = *it.ResSendan;
  // fvcd = R(0.2 x 13.85^(1/3)) = R(0.2 x 2.4017) = 0.48 (limit 0.72);
  // βd = R((1000 / 240)^(1/4)) = R(1.4287) = 1.43; βp = R((0.704)^(1/3)) = R(0.8896) = 0.89.
  EXPECT_FLOAT_EQ(se.fvcdCalc, 0.48f);
  EXPECT_FLOAT_EQ(se.fvcd, 0.48f);
  EXPECT_FLOAT_EQ(se.BetadCalc, 1.43f);
  EXPECT_FLOAT_EQ(se.Betad, 1.43f);
  EXPECT_FLOAT_EQ(se.BetapCalc, 0.89f);
  EXPECT_FLOAT_EQ(se.Betap, 0.89f);
  // Vcd = 1.43 x 0.89 x 0.48 x 300 x 240 / 1.3 = 33834.24 N -> 33.83 kN.
  EXPECT_FLOAT_EQ(se.Vcd, 33.83f);
  // fwyd = 345; z = R(240 / 1.15) = R(208.696) = 208.7.
  EXPECT_FLOAT_EQ(se.fwyd, 345.0f);
  EXPECT_FLOAT_EQ(se.Z, 208.7f);
  // Spacing: s1 = ⌊142.7 x 345 x 208.7 / (1000 x (1.2 x 57.6 − 33.83) x 1.1)⌋
  //   = ⌊10274614 / 38819⌋ = ⌊264.68⌋ = 264 -> 250 in steps of 25 (100..300);
  // s2 = ⌊120 x 142.7 x 208.7 / (1000 x (48 − 47.65) x 1.0)⌋ = ⌊10210⌋ -> 300;
  // s = 250.
  EXPECT_FLOAT_EQ(st.s, 250.0f);
  // Vsd = R(1e-3 x 142.7 x 345 / 250 x 208.7 / 1.1) = R(37.361) = 37.36;
  // Vyd = 33.83 + 37.36 = 71.19.
  EXPECT_FLOAT_EQ(se.Vsd, 37.36f);
  EXPECT_FLOAT_EQ(se.Vyd, 71.19f);
  // fwcd = R(1.25 x √13.85) = R(4.652) = 4.65; Vwcd = R(4.65 x 72000 / 1.3 / 1000) = 257.54.
  EXPECT_FLOAT_EQ(se.fwcdCalc, 4.65f);
  EXPECT_FLOAT_EQ(se.fwcd, 4.65f);
  EXPECT_FLOAT_EQ(se.Vwcd, 257.54f);
  EXPECT_EQ(se.SyousaVwcdFugou, "≦");
  EXPECT_EQ(se.SyousaVwcdHantei, 1);
  // ⌈57.6 / 71.19 x 1.2⌉₂ = ⌈0.97092⌉₂ = 0.98.
  EXPECT_FLOAT_EQ(se.SyousaVd, 0.98f);
  EXPECT_EQ(se.SyousaVdHantei, 1);

  const CResMageHibi& mh = *it.ResMageHibi;
  // n = R(200 / 22) = 9.09; n p = 0.0639936;
  // k = R(√(0.0639936² + 2 x 0.0639936) − 0.0639936) = R(0.29891) = 0.299; j = R(1 − 0.0997) = 0.900.
  EXPECT_FLOAT_EQ(mh.nDash, 9.09f);
  EXPECT_FLOAT_EQ(mh.K, 0.299f);
  EXPECT_FLOAT_EQ(mh.j, 0.9f);
  // σse = R(9.00e6 / (506.8 x 0.9 x 240)) = R(82.217) = 82.22.
  EXPECT_FLOAT_EQ(mh.Sigmase, 82.22f);
  // w = (150e-6 + 82.22 / 200000) x 1.1 x 1.0 x 0.9 x (4 x 54 + 0.7 x (69 − 12.7))
  //   = 0.0005611 x 0.99 x 255.41 = 0.14188 -> 0.142; wa = 0.005 x 54 = 0.270.
  EXPECT_FLOAT_EQ(mh.w, 0.142f);
  EXPECT_FLOAT_EQ(mh.waKeisuu, 0.005f);
  EXPECT_FLOAT_EQ(mh.wa, 0.27f);
  EXPECT_EQ(mh.waBikou, "を用いて、「一般の環境」として求める。");
  // ⌈1.0 x 0.142 / 0.27⌉₂ = ⌈0.52593⌉₂ = 0.53.
  EXPECT_FLOAT_EQ(mh.Syousaw, 0.53f);
  EXPECT_EQ(mh.SyousaFugou, "≦");
  EXPECT_EQ(mh.SyousaHantei, 1);

  const CResSendanHibi& sh = *it.ResSendanHibi;
  // f'cd = 18 / 1.0 = 18.00; fvcd = R(0.2 x 2.6207) = 0.52;
  // Vcd = 1.43 x 0.89 x 0.52 x 72000 / 1.0 = 47649.89 N -> 47.65 kN; 0.7 Vcd = R(33.355) = 33.36;
  // 48.00 ≧ 33.36: the stirrup stress is checked.
  EXPECT_FLOAT_EQ(sh.fcd, 18.0f);
  EXPECT_FLOAT_EQ(sh.fvcdCalc, 0.52f);
  EXPECT_FLOAT_EQ(sh.fvcd, 0.52f);
  EXPECT_FLOAT_EQ(sh.Vcd, 47.65f);
  EXPECT_FLOAT_EQ(sh.Vcd7, 33.36f);
  EXPECT_EQ(sh.Vcd7Hantei, 1);
  EXPECT_EQ(sh.Vcd7Fugou, "≧");
  // σwpd = R(1000 x (48 − 47.65) x 250 / (142.7 x 208.7)) = R(2.9383) = 2.94;
  // ⌈1.0 x 2.94 / 120⌉₂ = ⌈0.0245⌉₂ = 0.03.
  EXPECT_FLOAT_EQ(sh.Sigmawpd, 2.94f);
  EXPECT_FLOAT_EQ(sh.SyousaSigmawpd, 0.03f);
  EXPECT_EQ(sh.SyousaSigmawpdHantei, 1);

  const CResTugite& tg = *it.ResTugite;
  // fbod = R(0.28 x 18^(2/3) / 1.3) = R(0.28 x 6.8683 / 1.3) = R(1.4793) = 1.479 (limit 3.2);
  // half spacing R(56.3 / 2) = 28; c = min(54, 28) = 28;
  // kc = R(28 / 12.7 + 15 x 142.7 / (250 x 12.7)) = R(2.2047 + 0.6742) = 2.879 -> α 0.6;
  // ld = ⌈0.6 x 345 x 12.7 / (4 x 1.479)⌉ = ⌈444.37⌉ = 445.
  EXPECT_FLOAT_EQ(tg.fbodCalc, 1.479f);
  EXPECT_FLOAT_EQ(tg.fbod, 1.479f);
  EXPECT_FLOAT_EQ(tg.c, 28.0f);
  EXPECT_FLOAT_EQ(tg.kc, 2.879f);
  EXPECT_FLOAT_EQ(tg.Alpha, 0.6f);
  EXPECT_FLOAT_EQ(tg.ld, 445.0f);

  // Fit: (30 + 9.53) x 2 + 220 = 299.06 ≦ 300; 6.35 + 240 + 9.53 + 30 = 285.88 ≦ 300.
  EXPECT_TRUE(it.IsSougouHantei);
  EXPECT_TRUE(t.autoResult.HanOK);
  // An interactive run leaves the automatic result's other fields alone.
  EXPECT_TRUE(t.autoResult.Bars.empty());
}

// Two D13 bars: every check passes but the crack width.
TEST(LimitStateCheck, CandidateFailingOnlyOnCrackWidth) {
  Beam t;
  t.Run();
  t.Item(1).ResTekkinInf->n = 2;
  t.Run(1);  // re-check with the stored count
  const CResSeinouItem& it = t.Item(1);
  EXPECT_EQ(it.ResTekkinInf->n, 2);
  // As = 253.4; p = R(253.4 / 72000) = 0.00352 ≦ 0.01372.
  EXPECT_FLOAT_EQ(it.ResMoment->p, 0.00352f);
  EXPECT_EQ(it.ResMoment->Syousa_p_Hantei, 1);
  // Mu = 0.01728 x 0.00352 x 345000 x (1 − 0.588235 x 0.00352 x 345 / 13.85) = 20.985 x 0.948422 = 19.90;
  // Mud = R(19.90 / 1.15) = 17.30; ⌈12.96 / 17.30⌉₂ = ⌈0.7491⌉₂ = 0.75.
  EXPECT_FLOAT_EQ(it.ResMoment->Mud, 17.3f);
  EXPECT_FLOAT_EQ(it.ResMoment->Syousa_Mud, 0.75f);
  EXPECT_EQ(it.ResMoment->Syousa_Mud_Hantei, 1);
  // βp = R(0.352^(1/3)) = 0.71; Vcd = 1.43 x 0.71 x 0.48 x 72000 / 1.3 = 26991.36 N -> 26.99;
  // s1 = ⌊142.7 x 345 x 208.7 / (1000 x (69.12 − 26.99) x 1.1)⌋ = ⌊221.7⌋ = 221 -> 200;
  // s2: serviceability Vcd = 1.43 x 0.71 x 0.52 x 72000 = 38.01 kN, ⌊120 x 142.7 x 208.7 / (1000 x 9.99)⌋ = 357 -> 300;
  // Vsd = R(142.7 x 345 / 200 x 189.727 / 1000) = 46.70; Vyd = 73.69; ⌈57.6 / 73.69 x 1.2⌉₂ = ⌈0.938⌉₂ = 0.94.
  EXPECT_FLOAT_EQ(it.ResStirrupInf->s, 200.0f);
  EXPECT_FLOAT_EQ(it.ResSendan->Vyd, 73.69f);
  EXPECT_FLOAT_EQ(it.ResSendan->SyousaVd, 0.94f);
  EXPECT_EQ(it.ResSendan->SyousaVdHantei, 1);
  EXPECT_EQ(it.ResSendan->SyousaVwcdHantei, 1);
  // cs = R(207.3 / 1) = 207; k = R(√(0.032²+0.064) − 0.032) = 0.223, j = 0.926;
  // σse = R(9e6 / (253.4 x 0.926 x 240)) = 159.81;
  // w = (150e-6 + 159.81 / 200000) x 0.99 x (216 + 0.7 x 194.3) = 0.00094905 x 0.99 x 352.01 = 0.331;
  // ⌈0.331 / 0.27⌉₂ = ⌈1.2259⌉₂ = 1.23 ＞ 1.
  EXPECT_FLOAT_EQ(it.ResTekkinInf->cs, 207.0f);
  EXPECT_FLOAT_EQ(it.ResMageHibi->Sigmase, 159.81f);
  EXPECT_FLOAT_EQ(it.ResMageHibi->w, 0.331f);
  EXPECT_FLOAT_EQ(it.ResMageHibi->Syousaw, 1.23f);
  EXPECT_EQ(it.ResMageHibi->SyousaFugou, "＞");
  EXPECT_EQ(it.ResMageHibi->SyousaHantei, 0);
  // σwpd = R(1000 x 9.99 x 200 / (142.7 x 208.7)) = R(67.09); ⌈67.09 / 120⌉₂ = 0.56.
  EXPECT_FLOAT_EQ(it.ResSendanHibi->Sigmawpd, 67.09f);
  EXPECT_EQ(it.ResSendanHibi->SyousaSigmawpdHantei, 1);
  // It fits, so the crack width alone decides.
  EXPECT_FLOAT_EQ(it.ResStirrupInf->s, 200.0f);
  EXPECT_FALSE(it.IsSougouHantei);
  EXPECT_FALSE(t.autoResult.HanOK);
}

// Four D13 bars with a minimum cover of 40: every check passes, but the bars
// and stirrups do not fit across the width: (40 + 9.53) x 2 + 220 = 319.06 > 300.
TEST(LimitStateCheck, CandidateFailingOnlyOnFit) {
  Beam t;
  t.common.MinKaburi = 40;
  t.Run();
  const CResSeinouItem& it = t.Item(1);
  // 2 bars fail on the crack width as above; 4 bars pass every check ...
  EXPECT_EQ(it.ResTekkinInf->n, 4);
  EXPECT_EQ(it.ResMoment->Syousa_p_Hantei, 1);
  EXPECT_EQ(it.ResMoment->Syousa_Mud_Hantei, 1);
  EXPECT_EQ(it.ResSendan->SyousaVwcdHantei, 1);
  EXPECT_EQ(it.ResSendan->SyousaVdHantei, 1);
  EXPECT_EQ(it.ResMageHibi->SyousaHantei, 1);
  EXPECT_EQ(it.ResSendanHibi->SyousaSigmawpdHantei, 1);
  EXPECT_FLOAT_EQ(it.ResTugite->ld, 445.0f);  // the lap joint is still worked out
  // ... and still fail: the spacing is cleared.
  EXPECT_FLOAT_EQ(it.ResStirrupInf->s, 0.0f);
  EXPECT_FALSE(it.IsSougouHantei);
  EXPECT_FALSE(t.autoResult.HanOK);

  // Over the height: 6.35 + 240 + 9.53 + 30 = 285.88 does not fit h 285.
  Beam low;
  low.h.DanmenKeijou[2][1] = 285;
  low.h.DanmenKeijou[3][1] = 240;
  low.Run();
  EXPECT_FALSE(low.Item(1).IsSougouHantei);
  EXPECT_FLOAT_EQ(low.Item(1).ResStirrupInf->s, 0.0f);
}

// Four D19 bars put in by the user: p = R(1146.0 / 72000) = R(0.015917) = 0.01592
// exceeds 0.75 pb = 0.01372, so the bars would not yield first. Everything
// else is worked out and the bars fit ((30 + 9.53) x 2 + 220 = 299.06 ≦ 300,
// 9.55 + 240 + 9.53 + 30 = 289.08 ≦ 300), yet the candidate fails.
//  Mu = 0.01728 x 0.01592 x 345000 x (1 − 0.588235 x 0.01592 x 345 / 13.85)
//     = 94.909 x 0.766728 = 72.77; Mud = R(72.77 / 1.15 = 63.278) = 63.28.
TEST(LimitStateCheck, ReinforcementRatioAboveItsLimitFails) {
  Beam t;
  t.Run();
  CResTekkinInf& bar = *t.Item(1).ResTekkinInf;
  bar.YobikeiIndex = 4;
  bar.n = 4;
  t.Run(1);
  const CResSeinouItem& it = t.Item(1);
  EXPECT_FLOAT_EQ(it.ResTekkinInf->TekkinAs(), 1146.0f);
  // c = R(300 − (19.1 / 2 + 240)) = R(50.45) = 50, from the item's own bar.
  EXPECT_FLOAT_EQ(it.ResTekkinInf->c, 50.0f);
  EXPECT_FLOAT_EQ(it.ResMoment->p, 0.01592f);
  EXPECT_EQ(it.ResMoment->Syousa_p_Fugou, "＞");
  EXPECT_EQ(it.ResMoment->Syousa_p_Hantei, 0);
  EXPECT_FLOAT_EQ(it.ResMoment->Mu, 72.77f);
  EXPECT_FLOAT_EQ(it.ResMoment->Mud, 63.28f);
  EXPECT_EQ(it.ResMoment->Syousa_Mud_Hantei, 1);
  EXPECT_FALSE(it.IsSougouHantei);
}

// The stirrup spacing limits, with the fixture's four D13 bars (Vcd 33.83,
// serviceability Vcd 47.65, Aw 142.7, fwyd 345, z 208.7).
TEST(LimitStateCheck, StirrupSpacingLimits) {
  // V = 130: Vd = R(130 x 1.2) = 156.00;
  //  s1 = ⌊142.7 x 345 x 208.7 / (1000 x (1.2 x 156 − 33.83) x 1.1)⌋ = ⌊60.90⌋ = 60,
  //       to the unit 25: 50, raised to MinLen 100;
  //  s2 = ⌊120 x 142.7 x 208.7 / (1000 x (130 − 47.65))⌋ = ⌊43.40⌋ = 43 -> 25 -> 100; s = 100.
  //  Vsd = R(142.7 x 345 / 100 x 208.7 / 1.1 / 1000 = 93.406) = 93.41, Vyd = 127.24,
  //  ⌈156 / 127.24 x 1.2 = 1.4712⌉₂ = 1.48: the shear capacity fails.
  Beam heavy;
  heavy.max.GoverningSmax = 130;
  heavy.Run();
  const CResSeinouItem& h = heavy.Item(1);
  EXPECT_EQ(h.ResTekkinInf->n, 4);
  EXPECT_FLOAT_EQ(h.ResStirrupInf->s, 100.0f);
  EXPECT_FLOAT_EQ(h.ResSendan->Vsd, 93.41f);
  EXPECT_FLOAT_EQ(h.ResSendan->SyousaVd, 1.48f);
  EXPECT_EQ(h.ResSendan->SyousaVdHantei, 0);
  EXPECT_FALSE(h.IsSougouHantei);

  // V = 20: the concrete alone carries both shears, so both spacings come out
  // negative and become MaxLen 300; Vsd = R(31.135) = 31.14, Vyd = 64.97,
  // ⌈24 / 64.97 x 1.2 = 0.4433⌉₂ = 0.45. Under permanent load the stirrups are
  // in compression: σwpd = R(1000 x (20 − 47.65) x 300 / (142.7 x 208.7)) = −278.53,
  // ⌈−278.53 / 120 = −2.3211⌉₂ = −2.32, which passes.
  Beam light;
  light.max.GoverningSmax = 20;
  light.Run();
  const CResSeinouItem& l = light.Item(1);
  EXPECT_EQ(l.ResTekkinInf->n, 4);
  EXPECT_FLOAT_EQ(l.ResStirrupInf->s, 300.0f);
  EXPECT_FLOAT_EQ(l.ResSendan->Vyd, 64.97f);
  EXPECT_FLOAT_EQ(l.ResSendan->SyousaVd, 0.45f);
  EXPECT_FLOAT_EQ(l.ResSendanHibi->Sigmawpd, -278.53f);
  EXPECT_FLOAT_EQ(l.ResSendanHibi->SyousaSigmawpd, -2.32f);
  EXPECT_EQ(l.ResSendanHibi->SyousaSigmawpdFugou, "≦");
  EXPECT_EQ(l.ResSendanHibi->SyousaSigmawpdHantei, 1);
  EXPECT_TRUE(l.IsSougouHantei);

  // V = 28.19: Vd = R(R(28.19 x 1.2 = 33.828) x 1.0) = 33.83, equal to Vcd, so
  // the ultimate spacing is not worked out: it stays 0 and becomes MaxLen 300,
  // even with a γi(1) of 3.0 that would make the formula give
  // ⌊10274614 / (1000 x (3 x 33.83 − 33.83) x 1.1) = 138.05⌋ = 138 -> 125;
  // s2 = ⌊3573766.8 / (1000 x (28.19 − 47.65)) = −183.65⌋ -> 300; s = 300;
  // Vsd = 31.14, Vyd = 64.97, ⌈33.83 / 64.97 x 3 = 1.5621⌉₂ = 1.57.
  for (const bool automatic : {false, true}) {
    Beam at;
    at.autoCalc = automatic;
    at.max.GoverningSmax = 28.19f;
    at.k.GammaKeisuu->SetGammai(1, 3.0f);
    at.Run();
    const CResSeinouItem& a = at.Item(1);
    EXPECT_FLOAT_EQ(at.res.Vd_Sendan, 33.83f);
    EXPECT_EQ(a.ResTekkinInf->n, 4) << automatic;
    EXPECT_FLOAT_EQ(a.ResSendan->Vcd, 33.83f);
    EXPECT_FLOAT_EQ(a.ResStirrupInf->s, 300.0f) << automatic;
    EXPECT_FLOAT_EQ(a.ResSendan->Vyd, 64.97f);
    EXPECT_FLOAT_EQ(a.ResSendan->SyousaVd, 1.57f);
    EXPECT_FALSE(a.IsSougouHantei);
  }

  // Two bars (a user's count): the lap cover is the bar cover when it is the
  // smaller: a = 207 − 12.7 = 194.3, half R(97.15) = 97 > c 54, so c = 54;
  // kc = R(54 / 12.7 + 15 x 142.7 / (200 x 12.7) = 5.0947) = 5.095 -> α 0.6,
  // ld = ⌈0.6 x 345 x 12.7 / (4 x 1.479) = 444.37⌉ = 445.
  Beam two;
  two.Run();
  two.Item(1).ResTekkinInf->n = 2;
  two.Run(1);
  const CResTugite& tg = *two.Item(1).ResTugite;
  EXPECT_FLOAT_EQ(tg.c, 54.0f);
  EXPECT_FLOAT_EQ(tg.kc, 5.095f);
  EXPECT_FLOAT_EQ(tg.Alpha, 0.6f);
  EXPECT_FLOAT_EQ(tg.ld, 445.0f);
}

// Without stirrups a candidate passes when the serviceability shear stays
// below 0.7 Vcd. V = 20: Vd = 24.00, Vd' = 20.00 < 0.7 x 47.65 = 33.36 ("＜", 0);
// Vyd = Vcd = 33.83, ⌈24 / 33.83 x 1.2 = 0.8513⌉₂ = 0.86. Four D13 bars (two
// fail on the crack width as before); kc = R(28 / 12.7) = 2.205 -> α 0.7,
// ld = ⌈0.7 x 345 x 12.7 / (4 x 1.479) = 518.43⌉ = 519. The automatic run
// hands the size on with no stirrup.
TEST(LimitStateCheck, WithoutStirrupsAShearBelowSevenTenthsOfVcdPasses) {
  for (bool automatic : {false, true}) {
    Beam t;
    t.stirrup.IsSelect = vb::vbFalse;
    t.max.GoverningSmax = 20;
    t.autoCalc = automatic;
    t.autoResult.Stirrup = "old";
    t.autoResult.StirrupSpc = 9;
    t.Run();
    const CResSeinouItem& it = t.Item(1);
    EXPECT_EQ(it.ResTekkinInf->n, 4) << automatic;
    EXPECT_EQ(it.ResSendanHibi->Vcd7Hantei, 0) << automatic;
    EXPECT_EQ(it.ResSendanHibi->Vcd7Fugou, "＜") << automatic;
    EXPECT_FLOAT_EQ(it.ResSendan->Vyd, 33.83f) << automatic;
    EXPECT_FLOAT_EQ(it.ResSendan->SyousaVd, 0.86f) << automatic;
    EXPECT_FLOAT_EQ(it.ResTugite->ld, 519.0f) << automatic;
    EXPECT_TRUE(it.IsSougouHantei) << automatic;
    EXPECT_TRUE(t.autoResult.HanOK) << automatic;
    if (automatic) {
      EXPECT_EQ(t.autoResult.Bars, "D13");
      EXPECT_EQ(t.autoResult.BarCnt, 4);
      EXPECT_FLOAT_EQ(t.autoResult.BarKei, 12.7f);
      EXPECT_FLOAT_EQ(t.autoResult.BarAs, 506.8f);
      EXPECT_EQ(t.autoResult.Stirrup, "");
      EXPECT_EQ(t.autoResult.StirrupSpc, 0);
      EXPECT_EQ(t.autoResult.StirrupKei, 0.0f);
      EXPECT_EQ(t.autoResult.StirrupAs, 0.0f);
    } else {
      EXPECT_EQ(t.autoResult.Stirrup, "old");
    }
  }
}

TEST(LimitStateCheck, CoefficientLimits) {
  // f'ck 60: α = R(0.88 − 0.24) = 0.64, ε'cu = R(95 / 30000) = 0.0032, k1 = 0.82, all under
  // their limits; fbod = R(0.28 x 60^(2/3) / 1.3) = R(3.3010) = 3.301, limited to 3.2.
  Beam t;
  t.k.fck = 60;
  t.Run();
  const CResSeinouItem& it = t.Item(1);
  EXPECT_FLOAT_EQ(it.ResMoment->AlphaCalc, 0.64f);
  EXPECT_FLOAT_EQ(it.ResMoment->Alpha, 0.64f);
  EXPECT_FLOAT_EQ(it.ResMoment->EcuCalc, 0.0032f);
  EXPECT_FLOAT_EQ(it.ResMoment->Ecu, 0.0032f);
  EXPECT_FLOAT_EQ(it.ResMoment->k1, 0.82f);
  EXPECT_FLOAT_EQ(it.ResTugite->fbod, 3.2f);
  EXPECT_FLOAT_EQ(it.ResTugite->fbodCalc, 3.301f);

  // f'ck 140: ε'cu = R(15 / 30000) = 0.0005, raised to 0.0025.
  Beam hi;
  hi.k.fck = 140;
  hi.Run();
  EXPECT_FLOAT_EQ(hi.Item(1).ResMoment->EcuCalc, 0.0005f);
  EXPECT_FLOAT_EQ(hi.Item(1).ResMoment->Ecu, 0.0025f);

  // d = 150: βd = R((1000 / 150)^(1/4)) = R(1.6069) = 1.61, limited to 1.5.
  Beam shallow;
  for (int j = 1; j <= 2; ++j) shallow.h.DanmenKeijou[3][j] = 150;
  shallow.Run();
  EXPECT_FLOAT_EQ(shallow.Item(1).ResSendan->BetadCalc, 1.61f);
  EXPECT_FLOAT_EQ(shallow.Item(1).ResSendan->Betad, 1.5f);
}

// A high-strength mortar (f'ck 100, Ec 33) takes every strength past its
// upper limit at once, in the fixture's beam with D13 bars:
//   α = R(0.88 − 0.4) = 0.48 and k1 = 1 − 0.3 = 0.7, both under their limits;
//   ε'cu = R(55 / 30000 = 0.0018333) = 0.0018, raised to 0.0025; β = R(0.52 + 0.2) = 0.72,
//   k2 = R(0.36) = 0.4; f'cd = R(100 / 1.3 = 76.923) = 76.92;
//   pb = R(0.0025 / 0.004225 x 0.48 x 76.92 / 345 = 0.0633249) = 0.06332, 0.75 pb = 0.04749;
//   fvcd = R(0.2 x 76.92^(1/3) = 0.2 x 4.25299) = 0.85, limited to 0.72;
//   serviceability f'cd 100.00, fvcd = R(0.2 x 4.64159) = 0.93, limited to 0.72;
//   fwcd = R(1.25 x √76.92 = 1.25 x 8.77040 = 10.963) = 10.96, limited to 9.8:
//   Vwcd = R(9.8 x 72000 / 1.3 / 1000 = 542.769) = 542.77;
//   fbod = R(0.28 x 100^(2/3) / 1.3 = 0.28 x 21.5443 / 1.3 = 4.64032) = 4.640, limited to 3.2.
// Two bars fail on the crack width (n' = R(6.0606) = 6.06, k 0.186, j 0.938,
// σse 157.77, w 0.327: ⌈1.2111⌉₂ = 1.22). Four bars (As 506.8, p 0.00704):
//   Mu = 41.9697 x (1 − 0.4 / 0.504 x 0.00704 x 345 / 76.92 = 0.974940) = R(40.918) = 40.92,
//   Mud = R(35.583) = 35.58, ⌈1.2 x 10.80 / 35.58 = 0.36425⌉₂ = 0.37;
//   βd 1.43, βp 0.89: Vcd = R(1.43 x 0.89 x 0.72 x 72000 / 1.3 = 50751.36 N) = 50.75 kN;
//   serviceability Vcd = R(65976.77 N) = 65.98, 0.7 Vcd = R(46.186) = 46.19 ≦ 48.00 ("≧", 1);
//   s1 = ⌊142.7 x 345 x 208.7 / (1000 x (69.12 − 50.75) x 1.1) = 508.47⌋ = 508 -> 500 -> 300,
//   s2 = ⌊120 x 142.7 x 208.7 / (1000 x (48 − 65.98))⌋ = −199 -> 300; s = 300;
//   Vsd = R(164.105 x 189.727 / 1000 = 31.135) = 31.14, Vyd = 81.89, ⌈57.6 / 81.89 x 1.2 = 0.84406⌉₂ = 0.85;
//   k = R(√(0.0426624² + 0.0853248) − 0.0426624 = 0.25254) = 0.253, j = R(0.91567) = 0.916,
//   σse = R(9e6 / (506.8 x 0.916 x 240) = 80.779) = 80.78,
//   w = R((150e-6 + 80.78 / 200000) x 0.99 x (216 + 0.7 x 56.3) = 0.140057) = 0.140, ⌈0.14 / 0.27⌉₂ = 0.52;
//   σwpd = R(1000 x (48 − 65.98) x 300 / (142.7 x 208.7) = −181.119) = −181.12, ⌈−1.50933⌉₂ = −1.50;
//   lap: c = min(54, R(28.15) = 28) = 28, kc = R(2.20472 + 2140.5 / 3810 = 2.766535) = 2.767 -> α 0.6,
//   ld = ⌈0.6 x 345 x 12.7 / (4 x 3.2) = 205.383⌉ = 206 (the bond strength as computed would give 142).
TEST(LimitStateCheck, HighStrengthMortarTakesEveryUpperLimit) {
  for (const bool automatic : {false, true}) {
    Beam t;
    t.k.fck = 100;
    t.k.Ec = 33;
    t.autoCalc = automatic;
    t.Run();
    ASSERT_EQ(t.res.ResSeinouList->Count(), 1);
    const CResSeinouItem& it = t.Item(1);
    SCOPED_TRACE(automatic ? "automatic" : "interactive");
    EXPECT_EQ(it.ResTekkinInf->n, 4);
    const CResMoment& mo = *it.ResMoment;
    const CResSendan& se = *it.ResSendan;
    const CResMageHibi& mh = *it.ResMageHibi;
    const CResSendanHibi& sh = *it.ResSendanHibi;
    const CResTugite& tg = *it.ResTugite;
    const struct {
      const char* what;
      float got, want;
    } values[] = {
        {"AlphaCalc", mo.AlphaCalc, 0.48f}, {"Alpha", mo.Alpha, 0.48f}, {"EcuCalc", mo.EcuCalc, 0.0018f},
        {"Ecu", mo.Ecu, 0.0025f}, {"fcd", mo.fcd, 76.92f}, {"pb", mo.pb, 0.06332f}, {"pb75", mo.pb75, 0.04749f},
        {"beta", mo.beta, 0.72f}, {"k1Calc", mo.k1Calc, 0.7f}, {"k1", mo.k1, 0.7f}, {"k2", mo.k2, 0.4f},
        {"Mu", mo.Mu, 40.92f}, {"Mud", mo.Mud, 35.58f}, {"Syousa_Mud", mo.Syousa_Mud, 0.37f},
        {"fvcdCalc", se.fvcdCalc, 0.85f}, {"fvcd", se.fvcd, 0.72f}, {"Vcd", se.Vcd, 50.75f},
        {"s", it.ResStirrupInf->s, 300}, {"Vsd", se.Vsd, 31.14f}, {"Vyd", se.Vyd, 81.89f},
        {"fwcdCalc", se.fwcdCalc, 10.96f}, {"fwcd", se.fwcd, 9.8f}, {"Vwcd", se.Vwcd, 542.77f},
        {"SyousaVd", se.SyousaVd, 0.85f}, {"nDash", mh.nDash, 6.06f}, {"K", mh.K, 0.253f}, {"j", mh.j, 0.916f},
        {"Sigmase", mh.Sigmase, 80.78f}, {"w", mh.w, 0.140f}, {"Syousaw", mh.Syousaw, 0.52f},
        {"fcd (serviceability)", sh.fcd, 100}, {"fvcdCalc (serviceability)", sh.fvcdCalc, 0.93f},
        {"fvcd (serviceability)", sh.fvcd, 0.72f}, {"Vcd (serviceability)", sh.Vcd, 65.98f}, {"Vcd7", sh.Vcd7, 46.19f},
        {"Sigmawpd", sh.Sigmawpd, -181.12f}, {"SyousaSigmawpd", sh.SyousaSigmawpd, -1.50f},
        {"fbodCalc", tg.fbodCalc, 4.640f}, {"fbod", tg.fbod, 3.2f}, {"lap c", tg.c, 28}, {"kc", tg.kc, 2.767f},
        {"lap Alpha", tg.Alpha, 0.6f}, {"ld", tg.ld, 206},
    };
    for (const auto& v : values) EXPECT_NEAR(v.got, v.want, 1e-5f * std::max(1.0f, std::fabs(v.want))) << v.what;
    EXPECT_EQ(sh.Vcd7Hantei, 1);
    EXPECT_EQ(sh.Vcd7Fugou, "≧");
    EXPECT_EQ(se.SyousaVwcdFugou, "≦");
    EXPECT_TRUE(it.IsSougouHantei);
    EXPECT_TRUE(t.autoResult.HanOK);
  }
}

TEST(LimitStateCheck, WithoutStirrups) {
  Beam t;
  t.stirrup.IsSelect = vb::vbFalse;
  t.Run();
  const CResSeinouItem& it = t.Item(1);
  // No stirrups: Vsd 0, Vyd = Vcd, the diagonal compression verdict 1 with no sign.
  EXPECT_FLOAT_EQ(it.ResSendan->Vsd, 0.0f);
  EXPECT_FLOAT_EQ(it.ResSendan->Vyd, it.ResSendan->Vcd);
  EXPECT_EQ(it.ResSendan->SyousaVwcdHantei, 1);
  EXPECT_TRUE(it.ResSendan->SyousaVwcdFugou.empty());
  EXPECT_EQ(it.ResStirrupInf->s, vb::kNotEnteredSng);
  EXPECT_EQ(it.ResSendanHibi->Sigmawpd, vb::kNotEnteredSng);
  // 4 bars: ⌈57.6 / 33.83 x 1.2⌉₂ = ⌈2.0432⌉₂ = 2.05 fails, and 48 ≧ 0.7 Vcd fails too.
  EXPECT_FLOAT_EQ(it.ResSendan->SyousaVd, 2.05f);
  EXPECT_EQ(it.ResSendanHibi->Vcd7Hantei, 1);
  // Without stirrups kc = c / φ = R(28 / 12.7) = 2.205 -> α 0.7.
  EXPECT_FLOAT_EQ(it.ResTugite->kc, 2.205f);
  EXPECT_FLOAT_EQ(it.ResTugite->Alpha, 0.7f);
  EXPECT_FALSE(it.IsSougouHantei);
}

TEST(LimitStateCheck, ChecksThatEndEarly) {
  // One bar (a user's change): nothing is computed.
  Beam one;
  one.Run();
  one.Item(1).InitData();
  one.Item(1).ResTekkinInf->YobikeiIndex = 2;
  one.Item(1).ResTekkinInf->n = 1;
  one.Run(1);
  EXPECT_FALSE(one.Item(1).IsSougouHantei);
  EXPECT_EQ(one.Item(1).ResMoment->Mud, vb::kNotEnteredSng);

  // An environment outside 0 to 3 gives wa 0: the check ends after the crack width values.
  Beam env;
  env.k.TypeWa = 4;
  env.Run();
  EXPECT_FLOAT_EQ(env.Item(1).ResMageHibi->wa, 0.0f);
  EXPECT_EQ(env.Item(1).ResMageHibi->SyousaHantei, vb::kNotEnteredInt);
  EXPECT_EQ(env.Item(1).ResSendanHibi->Vcd, vb::kNotEnteredSng);
  EXPECT_FALSE(env.Item(1).IsSougouHantei);

  // Factors not entered: no value, no crash, no pass.
  Beam bare;
  bare.k.GammaKeisuu->InitData();
  bare.Run();
  EXPECT_FALSE(bare.Item(1).IsSougouHantei);
  EXPECT_FALSE(bare.autoResult.HanOK);

  // Spacing limits of 0 leave no spacing to verify.
  Beam zero;
  zero.stirrup.MinLen = 0;
  zero.stirrup.MaxLen = 0;
  zero.Run();
  EXPECT_FALSE(zero.Item(1).IsSougouHantei);
}

// Verdicts at their limits, in the interactive and in the automatic search
// (which decides a candidate before checking it in full), the fixture's
// D13 x 4 (Mud 32.73, Vcd 33.83, 0.7 Vcd of the serviceability 33.36).
TEST(LimitStateCheck, VerdictsAtTheirLimits) {
  // Bending with γf 1.0, γa 1.0 and γi 1.0 (M'd = Md = M) and a serviceability
  // γf of 0.3 (Md = R(0.3 M) = 9.82, crack width ⌈0.151 / 0.27⌉₂ = 0.56):
  // M = 32.73 gives 32.73 / 32.73 = 1.00 "≦"; 32.74 gives ⌈1.0003⌉₂ = 1.01 "＞".
  // Without stirrups, with γf 1.0 and γi 1.0 for the shear (Vd = V): V = 33.36
  // equals 0.7 Vcd, so the shear crack would have to be checked ("≧", 1) and
  // the beam fails; V = 33.35 stays below it ("＜", 0) and passes, its shear
  // ⌈33.35 / 33.83⌉₂ = ⌈0.9858⌉₂ = 0.99.
  const struct {
    const char* what;
    bool stirrups;
    float M, V;
    float gf1, gi1, gf2;
    float ratio;        // Syousa_Mud, or SyousaVd without stirrups
    const char* sign;   // its sign, or that of the 0.7 Vcd test
    int16_t vcd7;       // Vcd7Hantei without stirrups
    bool pass;
  } cases[] = {
      {"bending at 1.00", true, 32.73f, 48, 1.0f, 1.0f, 0.3f, 1.00f, "≦", 0, true},
      {"bending just above", true, 32.74f, 48, 1.0f, 1.0f, 0.3f, 1.01f, "＞", 0, false},
      {"shear force at 0.7 Vcd", false, 9, 33.36f, 1.0f, 1.0f, 1.0f, 1.0f, "≧", 1, false},
      {"shear force just below", false, 9, 33.35f, 1.0f, 1.0f, 1.0f, 0.99f, "＜", 0, true},
  };
  for (const auto& c : cases) {
    for (const bool automatic : {false, true}) {
      Beam t;
      t.autoCalc = automatic;
      t.stirrup.IsSelect = c.stirrups ? vb::vbTrue : vb::vbFalse;
      t.max.GoverningMmax = c.M;
      t.max.GoverningSmax = c.V;
      t.k.GammaKeisuu->SetGammaf(1, c.gf1);
      t.k.GammaKeisuu->SetGammai(1, c.gi1);
      t.k.GammaKeisuu->SetGammaf(2, c.gf2);
      t.Run();
      ASSERT_EQ(t.res.ResSeinouList->Count(), 1);
      const CResSeinouItem& it = t.Item(1);
      SCOPED_TRACE(std::string(c.what) + (automatic ? ", automatic" : ""));
      EXPECT_EQ(it.ResTekkinInf->n, 4);
      if (c.stirrups) {
        EXPECT_FLOAT_EQ(it.ResMoment->Syousa_Mud, c.ratio);
        EXPECT_EQ(it.ResMoment->Syousa_Mud_Fugou, c.sign);
        EXPECT_FLOAT_EQ(it.ResMageHibi->Syousaw, 0.56f);
      } else {
        EXPECT_FLOAT_EQ(it.ResSendanHibi->Vcd7, 33.36f);
        EXPECT_EQ(it.ResSendanHibi->Vcd7Hantei, c.vcd7);
        EXPECT_EQ(it.ResSendanHibi->Vcd7Fugou, c.sign);
        if (c.pass) { EXPECT_FLOAT_EQ(it.ResSendan->SyousaVd, c.ratio); }
      }
      EXPECT_EQ(it.IsSougouHantei, c.pass);
      EXPECT_EQ(t.autoResult.HanOK, c.pass);
    }
  }

  // The bar ratio at 0.75 pb: four D19 bars (As 1146.0, put in by the user) in
  // a beam 348 wide give p = R(1146 / 83520) = R(0.0137213) = 0.01372, equal to
  // 0.75 pb: "≦"; 347 wide R(1146 / 83280) = 0.01376: "＞".
  for (const auto& [b, sign, hantei] : {std::tuple{348.0f, "≦", 1}, std::tuple{347.0f, "＞", 0}}) {
    Beam t;
    t.h.DanmenKeijou[1][1] = b;
    t.Run();
    t.Item(1).ResTekkinInf->YobikeiIndex = 4;
    t.Item(1).ResTekkinInf->n = 4;
    t.Run(1);
    const CResMoment& mo = *t.Item(1).ResMoment;
    EXPECT_FLOAT_EQ(mo.pb75, 0.01372f);
    EXPECT_FLOAT_EQ(mo.p, b == 348.0f ? 0.01372f : 0.01376f);
    EXPECT_EQ(mo.Syousa_p_Fugou, sign) << b;
    EXPECT_EQ(mo.Syousa_p_Hantei, hantei) << b;
  }
}

// The crack width, the stirrup stress and the web's diagonal compression at
// their limits, in both searches, with the fixture's D13 x 4 (w 0.142, s 250,
// σwpd 2.94, Vyd 71.19, fwcd 4.65):
//   the user's k4 0.00263 gives wa = R(0.00263 x 54 = 0.14202) = 0.142 and
//   0.142 / 0.142 = 1.00 "≦"; k4 0.00262 gives R(0.14148) = 0.141 and
//   ⌈1.00709⌉₂ = 1.01 "＞";
//   σa 2.94 keeps s2 = ⌊2.94 x 142.7 x 208.7 / (1000 x (48 − 47.65))⌋ = ⌊250.16⌋
//   = 250, so s = 250 and ⌈2.94 / 2.94⌉₂ = 1.00 "≦"; σa 2.939 gives ⌊250.08⌋ = 250
//   and ⌈1.00034⌉₂ = 1.01 "＞"; σa 2.93 gives ⌊249.31⌋ = 249, to the unit 225:
//   s = 225, σwpd = R(1000 x 0.35 x 225 / 29781.49 = 2.6443) = 2.64,
//   ⌈2.64 / 2.93 = 0.9010⌉₂ = 0.91, and the stirrups carry more:
//   Vsd = R(142.7 x 345 / 225 x 189.727 / 1000 = 41.514) = 41.51, Vyd = 75.34,
//   ⌈57.6 / 75.34 x 1.2 = 0.9174⌉₂ = 0.92;
//   γb4 4.703 gives Vwcd = R(334.8 / 4.703 = 71.1886) = 71.19 = Vyd "≦";
//   γb4 4.704 gives R(71.1735) = 71.17 < 71.19 "＞".
TEST(LimitStateCheck, ServiceabilityAndWebVerdictsAtTheirLimits) {
  const struct {
    const char* what;
    float k4, sigmaa, gb4;  // k4 0: the ordinary environment
    float ratio;            // the ratio (Vwcd for the web) the case is about
    const char* sign;
    float s, Vyd;
    bool pass;
  } cases[] = {
      {"crack width at 1.00", 0.00263f, 120, 1.3f, 1.00f, "≦", 250, 71.19f, true},
      {"crack width just above", 0.00262f, 120, 1.3f, 1.01f, "＞", 250, 71.19f, false},
      {"stirrup stress at 1.00", 0, 2.94f, 1.3f, 1.00f, "≦", 250, 71.19f, true},
      {"stirrup stress just above", 0, 2.939f, 1.3f, 1.01f, "＞", 250, 71.19f, false},
      {"a smaller σa narrows the spacing", 0, 2.93f, 1.3f, 0.91f, "≦", 225, 75.34f, true},
      {"web at Vyd", 0, 120, 4.703f, 71.19f, "≦", 250, 71.19f, true},
      {"web just below Vyd", 0, 120, 4.704f, 71.17f, "＞", 250, 71.19f, false},
  };
  for (const auto& c : cases) {
    for (const bool automatic : {false, true}) {
      Beam t;
      t.autoCalc = automatic;
      if (c.k4 > 0) {
        t.k.TypeWa = 3;
        t.k.k4 = c.k4;
      }
      t.k.Sigmaa = c.sigmaa;
      t.k.GammaKeisuu->SetGammab(4, c.gb4);
      t.Run();
      ASSERT_EQ(t.res.ResSeinouList->Count(), 1);
      const CResSeinouItem& it = t.Item(1);
      SCOPED_TRACE(std::string(c.what) + (automatic ? ", automatic" : ""));
      EXPECT_EQ(it.ResTekkinInf->n, 4);
      EXPECT_FLOAT_EQ(it.ResStirrupInf->s, c.s);
      EXPECT_FLOAT_EQ(it.ResSendan->Vyd, c.Vyd);
      if (c.k4 > 0) {
        EXPECT_FLOAT_EQ(it.ResMageHibi->w, 0.142f);
        EXPECT_FLOAT_EQ(it.ResMageHibi->Syousaw, c.ratio);
        EXPECT_EQ(it.ResMageHibi->SyousaFugou, c.sign);
        EXPECT_EQ(it.ResMageHibi->waBikou, "とする。");
      } else if (c.gb4 != 1.3f) {
        EXPECT_FLOAT_EQ(it.ResSendan->Vwcd, c.ratio);
        EXPECT_EQ(it.ResSendan->SyousaVwcdFugou, c.sign);
        EXPECT_EQ(it.ResSendan->SyousaVwcdHantei, c.pass ? 1 : 0);
      } else {
        EXPECT_FLOAT_EQ(it.ResSendanHibi->SyousaSigmawpd, c.ratio);
        EXPECT_EQ(it.ResSendanHibi->SyousaSigmawpdFugou, c.sign);
        EXPECT_FLOAT_EQ(it.ResSendan->SyousaVd, c.s == 225 ? 0.92f : 0.98f);
      }
      EXPECT_EQ(it.IsSougouHantei, c.pass);
      EXPECT_EQ(t.autoResult.HanOK, c.pass);
      if (automatic && c.pass) { EXPECT_EQ(t.autoResult.StirrupSpc, static_cast<int16_t>(c.s)); }
    }
  }
}

// No step of the check reads γs of the serviceability limit state (the
// stirrups' and bars' design strengths take the ultimate γs), and the input
// check of the frame does not ask for it: left empty or 0, the beam is
// verified as with 1.0 (the fixture's D13 x 4, OK), in both searches.
TEST(LimitStateCheck, ServiceabilityGammaSIsNotAnInputOfTheCheck) {
  for (const bool automatic : {false, true}) {
    for (const float gs2 : {vb::kNotEnteredSng, 0.0f}) {
      Beam t;
      t.autoCalc = automatic;
      t.k.GammaKeisuu->SetGammaS(2, gs2);
      t.Run();
      ASSERT_EQ(t.res.ResSeinouList->Count(), 1);
      const CResSeinouItem& it = t.Item(1);
      EXPECT_TRUE(it.IsSougouHantei) << automatic << " " << gs2;
      EXPECT_EQ(it.ResTekkinInf->n, 4);
      EXPECT_FLOAT_EQ(it.ResMoment->Mud, 32.73f);
      EXPECT_FLOAT_EQ(it.ResSendan->SyousaVd, 0.98f);
      EXPECT_FLOAT_EQ(it.ResMageHibi->Syousaw, 0.53f);
      EXPECT_TRUE(t.autoResult.HanOK);
    }
  }
}

// The lap factor α at the edges of its kc classes. Two bars of a row given
// the diameter φ put in by the user, no stirrups: the half clear spacing
// (220 − φ) / 2 is far above the cover, so the lap cover is the bar cover
// c = R(h − (φ / 2 + 240)) and kc = R(c / φ); ld = ⌈α x 345 x φ / (4 x 1.479)⌉.
TEST(LimitStateCheck, LapCoverAndFactorAtTheirEdges) {
  const struct {
    float phi, h;
    float c, kc, alpha, ld;
  } cases[] = {
      // c = R(20.00) = 20, kc = 20 / 20 = 1.000: α 1.0, ld = ⌈1166.33⌉
      {20.0f, 270, 20, 1.000f, 1.0f, 1167},
      // c = R(20.01) = 20, kc = R(1.001001) = 1.001: α 0.9, ld = ⌈1048.65⌉
      {19.98f, 270, 20, 1.001f, 0.9f, 1049},
      // c = 50, kc = 2.500: α 0.7, ld = ⌈816.43⌉
      {20.0f, 300, 50, 2.500f, 0.7f, 817},
      // c = R(50.005) = 50, kc = R(2.501251) = 2.501: α 0.6, ld = ⌈699.45⌉
      {19.99f, 300, 50, 2.501f, 0.6f, 700},
  };
  for (const auto& c : cases) {
    Beam t;
    t.stirrup.IsSelect = vb::vbFalse;
    t.tables.KoIkeiTable[2].Phai = c.phi;
    t.tables.KoIkeiTable[2].As = 3.142;
    for (int j = 1; j <= 2; ++j) t.h.DanmenKeijou[2][j] = c.h;
    t.Run();
    t.Item(1).ResTekkinInf->n = 2;
    t.Run(1);
    const CResTugite& tg = *t.Item(1).ResTugite;
    SCOPED_TRACE(c.phi);
    EXPECT_EQ(t.Item(1).ResTekkinInf->n, 2);
    EXPECT_FLOAT_EQ(t.Item(1).ResTekkinInf->c, c.c);
    EXPECT_FLOAT_EQ(tg.c, c.c);
    EXPECT_FLOAT_EQ(tg.kc, c.kc);
    EXPECT_FLOAT_EQ(tg.Alpha, c.alpha);
    EXPECT_FLOAT_EQ(tg.ld, c.ld);
  }

  // A half clear spacing on a half rounds away from zero, as the format "0"
  // does: φ 20 placed over L 85 beside no box-out gives nMax = Int((22.5 / 45
  // + 1) x 2) = 3, so two bars; cs = 65, a = 45, half R(22.5) = 23 (not 22),
  // below the cover 50: c = 23, kc = R(1.15) = 1.150 -> α 0.9,
  // ld = ⌈0.9 x 345 x 20 / 5.916 = 1049.70⌉ = 1050.
  Beam half;
  half.stirrup.IsSelect = vb::vbFalse;
  half.tables.KoIkeiTable[2].Phai = 20;
  half.tables.KoIkeiTable[2].As = 3.142;
  half.D1 = 0;
  half.h.HaitiLenKeijyou[1][1] = 85;
  half.Run();
  const CResTekkinInf& bar = *half.Item(1).ResTekkinInf;
  EXPECT_EQ(bar.nMax, 3);
  EXPECT_EQ(bar.n, 2);
  EXPECT_FLOAT_EQ(bar.cs, 65);
  EXPECT_FLOAT_EQ(bar.a, 45);
  EXPECT_FLOAT_EQ(bar.c, 50);
  const CResTugite& tg = *half.Item(1).ResTugite;
  EXPECT_FLOAT_EQ(tg.c, 23);
  EXPECT_FLOAT_EQ(tg.kc, 1.150f);
  EXPECT_FLOAT_EQ(tg.Alpha, 0.9f);
  EXPECT_FLOAT_EQ(tg.ld, 1050);
}

TEST(LimitStateCheck, SmallFunctions) {
  using namespace basCalcSeinou;
  EXPECT_FLOAT_EQ(GetK4(0), 0.005f);
  EXPECT_FLOAT_EQ(GetK4(1), 0.004f);
  EXPECT_FLOAT_EQ(GetK4(2), 0.0035f);
  EXPECT_EQ(GetK4(3), 0.0f);
  EXPECT_EQ(GetK4(-1), 0.0f);
  EXPECT_EQ(GetWaBikou(3), "とする。");
  EXPECT_EQ(GetWaBikou(4), "");
  EXPECT_DOUBLE_EQ(RoundDownToUnit(237, 25), 225);
  EXPECT_DOUBLE_EQ(RoundDownToUnit(20, 25), 20);
  EXPECT_DOUBLE_EQ(RoundDownToUnit(250, 25), 250);

  // Environments: c 54 -> wa = 0.005 x 54 = 0.270; severe 0.0035 x 54 = 0.189;
  // user k4 0.0045 x 54 = 0.243 with the note "とする。".
  Beam t;
  t.k.TypeWa = 2;
  t.Run();
  EXPECT_FLOAT_EQ(t.Item(1).ResMageHibi->wa, 0.189f);
  Beam u;
  u.k.TypeWa = 3;
  u.k.k4 = 0.0045f;
  u.Run();
  EXPECT_FLOAT_EQ(u.Item(1).ResMageHibi->wa, 0.243f);
  EXPECT_EQ(u.Item(1).ResMageHibi->waBikou, "とする。");
}


// A cast-in-place frame beam of a gravitational project, b 400, h 400,
// d 330, its placement width worked out (400 − 2 x 70 + 15.9 = 275.9),
// D16 bars beside a box-out of 120 mm with 30 mm clear spacing; f'ck 24
// (Ec 25), stirrups of SD295 (2 legs of D13, 100 to 250 mm in steps of 50),
// corrosive environment, σa 100; γa(1) 1.05 and γi(1) 1.1, the guideline's
// factors otherwise. M 3.2 tf.m and V 9.1 tf. Worked by hand:
//   M = R(3.2 x 9.80665) = R(31.381) = 31.38, V = R(89.2405) = 89.24;
//   M'd = R(37.656) = 37.66, V'd = R(107.088) = 107.09; Md = R(37.66 x 1.05) = 39.54,
//   Vd = R(112.4445) = 112.44; serviceability 31.38 and 89.24.
//   w = (275.9 − 120) / 2 − 15.9 = 62.05, nMax = Int((62.05 / 45.9 + 1) x 2) = Int(4.70) = 4;
//   c = R(400 − 7.95 − 330) = 62; Aw = 100 x 2 x 1.267 = 253.4.
//   f'cd = R(24 / 1.3) = 18.46; α 0.78 -> 0.68; ε'cu R(131 / 30000) = 0.0044 -> 0.0035;
//   pb = 0.0035 / 0.005225 x 0.68 x 18.46 / 345 = R(0.024373) = 0.02437, 0.75 pb = R(0.018278) = 0.01828;
//   k1 = 1 − 0.072 = 0.928 -> 0.85; fvcd = R(0.2 x 18.46^(1/3)) = R(0.5286) = 0.53;
//   βd = R(3.0303^(1/4)) = R(1.3194) = 1.32; z = R(286.957) = 287.0; n' = 8.00;
//   fwcd = R(1.25 x 4.2965) = 5.37, Vwcd = R(5.37 x 132000 / 1.3 / 1000) = 545.26;
//   serviceability f'cd 24.00, fvcd = R(0.2 x 2.8845) = 0.58; fbod = R(0.28 x 8.3203 / 1.3) = 1.792.
// Two bars (As 397.2, p = R(0.0030091) = 0.00301): Mu = R(45.2349 x (1 − 0.588235 x 0.056254)) = 43.74,
//   Mud = R(38.035) = 38.03, ⌈1.1 x 39.54 / 38.03⌉₂ = ⌈1.1437⌉₂ = 1.15 fails; cs = 260,
//   k = R(0.19669) = 0.197, j = 0.934, σse = R(31.38e6 / 122426.6) = 256.32,
//   w = R(0.0014316 x 0.99 x (248 + 0.7 x 244.1)) = R(0.59366) = 0.594, ⌈0.594 / 0.248⌉₂ = 2.40 fails.
// Four bars, below.
void CastInPlaceBeam(Beam& t) {
  t.unitFlag = 0;
  t.h.Type_Han = 0;
  t.h.Type_CalcHaitiLen = 1;
  for (int j = 1; j <= 2; ++j) {
    t.h.DanmenKeijou[1][j] = 400;
    t.h.DanmenKeijou[2][j] = 400;
    t.h.DanmenKeijou[3][j] = 330;
    t.h.HaitiLenKeijyou[2][j] = 70;
  }
  t.max.GoverningMmax = 3.2f;
  t.max.GoverningSmax = 9.1f;
  t.D1 = 120;
  t.common.SuiheiAki = 30;
  t.common.StirrupMarume = 50;
  t.range.IndexMin = 3;
  t.range.IndexMax = 3;
  t.stirrup.IndexTekkin = 2;
  t.stirrup.MaxLen = 250;
  t.k.fck = 24;
  t.k.Ec = 25;
  t.k.Stirrup = "SD295";
  t.k.fwyk = 295;
  t.k.TypeWa = 1;
  t.k.Sigmaa = 100;
  t.k.GammaKeisuu->SetGammaa(1, 1.05f);
  t.k.GammaKeisuu->SetGammai(1, 1.1f);
}

TEST(LimitStateCheck, CastInPlaceBeamOfAGravitationalProject) {
  Beam t;
  CastInPlaceBeam(t);
  t.Run();
  EXPECT_FLOAT_EQ(t.res.Mdash_Moment, 37.66f);
  EXPECT_FLOAT_EQ(t.res.Vdash_Sendan, 107.09f);
  EXPECT_FLOAT_EQ(t.res.Md_Moment, 39.54f);
  EXPECT_FLOAT_EQ(t.res.Vd_Sendan, 112.44f);
  EXPECT_FLOAT_EQ(t.res.Md_MageHibi, 31.38f);
  EXPECT_FLOAT_EQ(t.res.Vd_SendanHibi, 89.24f);

  ASSERT_EQ(t.res.ResSeinouList->Count(), 1);
  const CResSeinouItem& it = t.Item(1);
  const CResTekkinInf& bar = *it.ResTekkinInf;
  const CResStirrupInf& st = *it.ResStirrupInf;
  const CResMoment& mo = *it.ResMoment;
  const CResSendan& se = *it.ResSendan;
  const CResMageHibi& mh = *it.ResMageHibi;
  const CResSendanHibi& sh = *it.ResSendanHibi;
  const CResTugite& tg = *it.ResTugite;
  EXPECT_EQ(bar.Yobikei(), "D16");
  EXPECT_EQ(bar.nMax, 4);
  EXPECT_EQ(bar.n, 4);
  EXPECT_EQ(st.Zaishitu, "SD295");
  EXPECT_EQ(st.Yobikei, "D13");
  // Four bars: As = 794.4, p = R(0.0060182) = 0.00602; βp = R(0.602^(1/3)) = R(0.8443) = 0.84;
  // s1 = ⌊253.4 x 295 x 287 / (1000 x (1.1 x 112.44 − 59.67) x 1.1)⌋ = ⌊21453851 / 70415.4⌋
  //   = ⌊304.68⌋ = 304 -> 300 in steps of 50 -> the largest 250;
  // s2 = ⌊100 x 253.4 x 287 / (1000 x (89.24 − 84.89))⌋ = 1671 -> 250.
  const struct {
    const char* what;
    float got, want;
  } values[] = {
      {"HaitiLen", bar.HaitiLen, 275.9f}, {"As", bar.TekkinAs(), 794.4f}, {"c", bar.c, 62},
      {"cs = R(260 / 3) = R(86.67)", bar.cs, 87}, {"a = 87 − 15.9", bar.a, 71.1f}, {"Aw", st.StirrupAs, 253.4f},
      {"s", st.s, 250}, {"AlphaCalc", mo.AlphaCalc, 0.78f}, {"Alpha", mo.Alpha, 0.68f},
      {"EcuCalc", mo.EcuCalc, 0.0044f}, {"Ecu", mo.Ecu, 0.0035f}, {"fyd", mo.fyd, 345}, {"fcd", mo.fcd, 18.46f},
      {"p", mo.p, 0.00602f}, {"pb", mo.pb, 0.02437f}, {"pb75", mo.pb75, 0.01828f}, {"beta", mo.beta, 0.8f},
      {"k1Calc", mo.k1Calc, 0.928f}, {"k1", mo.k1, 0.85f}, {"k2", mo.k2, 0.4f},
      // Mu = 0.4 x 0.1089 x 0.00602 x 345000 x (1 − 0.588235 x 2.0769 / 18.46) = 90.4697 x 0.933819 = 84.48
      {"Mu", mo.Mu, 84.48f}, {"Mud = R(73.461)", mo.Mud, 73.46f},
      {"⌈43.494 / 73.46⌉₂ = ⌈0.5921⌉₂", mo.Syousa_Mud, 0.60f}, {"fvcdCalc", se.fvcdCalc, 0.53f},
      {"fvcd", se.fvcd, 0.53f}, {"BetadCalc", se.BetadCalc, 1.32f}, {"Betad", se.Betad, 1.32f},
      {"BetapCalc", se.BetapCalc, 0.84f}, {"Betap", se.Betap, 0.84f},
      {"Vcd = 1.32 x 0.84 x 0.53 x 132000 / 1.3 = 59670.46 N", se.Vcd, 59.67f}, {"fwyd", se.fwyd, 295},
      {"Z", se.Z, 287.0f}, {"Vsd = R(253.4 x 295 / 250 x 287 / 1.1 / 1000) = R(78.014)", se.Vsd, 78.01f},
      {"Vyd", se.Vyd, 137.68f}, {"fwcdCalc", se.fwcdCalc, 5.37f}, {"Vwcd", se.Vwcd, 545.26f},
      {"⌈112.44 / 137.68 x 1.1⌉₂ = ⌈0.89836⌉₂", se.SyousaVd, 0.90f}, {"nDash", mh.nDash, 8.0f},
      {"K = R(√(0.04816² + 0.09632) − 0.04816) = R(0.26591)", mh.K, 0.266f}, {"j", mh.j, 0.911f},
      {"σse = R(31.38e6 / (794.4 x 0.911 x 330)) = R(131.395)", mh.Sigmase, 131.40f},
      {"w = R(0.000807 x 0.99 x (248 + 0.7 x 71.1)) = R(0.23790)", mh.w, 0.238f}, {"waKeisuu", mh.waKeisuu, 0.004f},
      {"wa = 0.004 x 62", mh.wa, 0.248f}, {"⌈0.238 / 0.248⌉₂ = ⌈0.9597⌉₂", mh.Syousaw, 0.96f},
      {"fcd (serviceability)", sh.fcd, 24.0f}, {"fvcd (serviceability)", sh.fvcd, 0.58f},
      {"Vcd = 1.1088 x 0.58 x 132000 = 84889.73 N", sh.Vcd, 84.89f}, {"Vcd7 = R(59.423)", sh.Vcd7, 59.42f},
      {"σwpd = R(1000 x 4.35 x 250 / (253.4 x 287)) = R(14.9535)", sh.Sigmawpd, 14.95f},
      {"⌈14.95 / 100⌉₂", sh.SyousaSigmawpd, 0.15f}, {"fbodCalc", tg.fbodCalc, 1.792f}, {"fbod", tg.fbod, 1.792f},
      {"c = min(62, R(35.55) = 36)", tg.c, 36}, {"kc = R(36 / 15.9 + 15 x 253.4 / (250 x 15.9)) = R(3.22038)", tg.kc, 3.22f},
      {"Alpha (lap)", tg.Alpha, 0.6f}, {"ld = ⌈0.6 x 345 x 15.9 / (4 x 1.792)⌉ = ⌈459.17⌉", tg.ld, 460},
  };
  for (const auto& v : values) EXPECT_NEAR(v.got, v.want, 1e-5f * std::max(1.0f, std::fabs(v.want))) << v.what;
  EXPECT_EQ(mh.waBikou, "を用いて、「腐食性環境」として求める。");
  EXPECT_EQ(sh.Vcd7Hantei, 1);  // 89.24 ≧ 59.42
  EXPECT_EQ(se.SyousaVwcdFugou, "≦");
  // Fit: (30 + 12.7) x 2 + 275.9 = 361.3 ≦ 400; 7.95 + 330 + 12.7 + 30 = 380.65 ≦ 400.
  EXPECT_TRUE(it.IsSougouHantei);

  // The automatic design finds the same candidate with the same values.
  Beam a;
  CastInPlaceBeam(a);
  a.autoCalc = true;
  a.Run();
  ASSERT_EQ(a.res.ResSeinouList->Count(), 1);
  EXPECT_TRUE(a.autoResult.HanOK);
  EXPECT_EQ(a.autoResult.BarCnt, 4);
  EXPECT_EQ(a.autoResult.StirrupSpc, 250);
  CResSeinouItem copy;  // a copy keeps the derived bar values to compare
  copy.Copy(a.Item(1));
  EXPECT_FALSE(copy.CheckModify(it));
}

// The smallest bar of the table in a narrow sprayed beam of a gravitational
// project, loaded so that bending and shear are both at their capacity and
// the ultimate stirrup spacing lands on its largest value: b 240, h 250,
// d 194, L 150 entered, D10 bars beside a box-out of 60 mm (25 mm clear),
// D10 stirrups (2 legs, 100 to 300 mm in steps of 25), k2 0.8, the
// guideline's factors. M 1.0707 tf.m, V 3.3314 tf. Worked by hand:
//   M = R(1.0707 x 9.80665 = 10.49998) = 10.50, V = R(32.66987) = 32.67;
//   Md = R(12.600) = 12.60, Vd = R(39.204) = 39.20; serviceability 10.50, 32.67.
//   w = (150 − 60) / 2 − 9.53 = 35.47, nMax = Int((35.47 / 34.53 + 1) x 2) = Int(4.054) = 4;
//   c = R(250 − (4.765 + 194)) = R(51.235) = 51; Aw = R(142.66) = 142.7.
// Two bars fail on bending (Mud 7.92 gives ⌈1.909⌉₂ = 1.91); four bars:
//   As = 285.3, p = R(285.3 / 46560 = 0.0061276) = 0.00613 (≦ 0.75 pb 0.01372);
//   Mu = 0.24 x 0.194² x 0.00613 x 345000 x (1 − 0.4 / 0.68 x 0.00613 x 345 / 13.85)
//      = 19.1027 x 0.910178 = R(17.387) = 17.39, Mud = R(15.1217) = 15.12;
//   1.2 x 12.60 / 15.12 = 1.0000 exactly: "≦".
//   βd = R(5.1546^(1/4) = 1.5068) = 1.51 -> 1.5, βp = R(0.613^(1/3) = 0.8495) = 0.85;
//   Vcd = 1.5 x 0.85 x 0.48 x 46560 / 1.3 = 21919.0 N = 21.92; z = R(168.696) = 168.7;
//   s1 = ⌊142.7 x 345 x 168.7 / (1000 x (1.2 x 39.20 − 21.92) x 1.1)⌋ = ⌊8305354 / 27632⌋
//      = ⌊300.57⌋ = 300, to the unit 25 still 300 = MaxLen; s2 = ⌊1604.9⌋ -> 300;
//   Vsd = R(142.7 x 345 / 300 x 168.7 / 1.1 / 1000 = 25.1678) = 25.17, Vyd = 47.09;
//   ⌈39.20 / 47.09 x 1.2 = 0.99894⌉₂ = 1.00: "≦".
//   fwcd = R(1.25 x 3.72156) = 4.65, Vwcd = R(4.65 x 46560 / 1.3 / 1000 = 166.542) = 166.54.
//   cs = R(140.47 / 3) = 47; n' = R(9.0909) = 9.09, n'p = 0.0557217,
//   K = R(√(0.0031049 + 0.1114434) − 0.0557217 = 0.282728) = 0.283, j = R(0.905667) = 0.906,
//   σse = R(10.5e6 / (285.3 x 0.906 x 194) = 209.393) = 209.39,
//   w = R((150e-6 + 209.39 / 200000) x 1.1 x 1.0 x 0.8 x (204 + 0.7 x 37.47) = 0.242504) = 0.243,
//   wa = 0.005 x 51 = 0.255, ⌈0.95294⌉₂ = 0.96.
//   Serviceability Vcd = 1.275 x 0.52 x 46560 = 30869.3 N = 30.87, 0.7 Vcd = R(21.609) = 21.61 ≦ 32.67;
//   σwpd = R(1000 x 1.80 x 300 / (142.7 x 168.7) = 22.4313) = 22.43, ⌈22.43 / 120⌉₂ = 0.19.
//   Lap: a = 37.47, half R(18.735) = 19 < c 51; kc = R(19 / 9.53 + 15 x 142.7 / (300 x 9.53) = 2.74239)
//   = 2.742 -> α 0.6; fbod 1.479; ld = ⌈0.6 x 345 x 9.53 / 5.916 = 333.45⌉ = 334.
//   Fit: (30 + 9.53) x 2 + 150 = 229.06 ≦ 240; 4.765 + 194 + 9.53 + 30 = 238.295 ≦ 250.
void SmallestBarAtCapacity(Beam& t) {
  t.unitFlag = 0;
  for (int j = 1; j <= 2; ++j) {
    t.h.DanmenKeijou[1][j] = 240;
    t.h.DanmenKeijou[2][j] = 250;
    t.h.DanmenKeijou[3][j] = 194;
    t.h.HaitiLenKeijyou[1][j] = 150;
  }
  t.max.GoverningMmax = 1.0707f;
  t.max.GoverningSmax = 3.3314f;
  t.D1 = 60;
  t.range.IndexMin = 1;
  t.range.IndexMax = 1;
  t.stirrup.IndexTekkin = 1;
  t.k.k2 = 0.8f;
}

TEST(LimitStateCheck, SmallestBarAtItsCapacityInAGravitationalProject) {
  Beam t;
  SmallestBarAtCapacity(t);
  t.Run();
  EXPECT_FLOAT_EQ(t.res.Md_Moment, 12.60f);
  EXPECT_FLOAT_EQ(t.res.Vd_Sendan, 39.20f);
  EXPECT_FLOAT_EQ(t.res.Md_MageHibi, 10.50f);
  EXPECT_FLOAT_EQ(t.res.Vd_SendanHibi, 32.67f);
  ASSERT_EQ(t.res.ResSeinouList->Count(), 1);
  const CResSeinouItem& it = t.Item(1);
  const CResTekkinInf& bar = *it.ResTekkinInf;
  const CResMoment& mo = *it.ResMoment;
  const CResSendan& se = *it.ResSendan;
  const CResMageHibi& mh = *it.ResMageHibi;
  const CResSendanHibi& sh = *it.ResSendanHibi;
  const CResTugite& tg = *it.ResTugite;
  EXPECT_EQ(bar.Yobikei(), "D10");
  EXPECT_EQ(bar.nMax, 4);
  EXPECT_EQ(bar.n, 4);
  const struct {
    const char* what;
    float got, want;
  } values[] = {
      {"c", bar.c, 51}, {"As", bar.TekkinAs(), 285.3f}, {"cs", bar.cs, 47}, {"Aw", it.ResStirrupInf->StirrupAs, 142.7f},
      {"s", it.ResStirrupInf->s, 300}, {"p", mo.p, 0.00613f}, {"pb75", mo.pb75, 0.01372f}, {"Mu", mo.Mu, 17.39f},
      {"Mud", mo.Mud, 15.12f}, {"Syousa_Mud", mo.Syousa_Mud, 1.00f}, {"BetadCalc", se.BetadCalc, 1.51f},
      {"Betad", se.Betad, 1.5f}, {"Betap", se.Betap, 0.85f}, {"Vcd", se.Vcd, 21.92f}, {"Z", se.Z, 168.7f},
      {"Vsd", se.Vsd, 25.17f}, {"Vyd", se.Vyd, 47.09f}, {"fwcd", se.fwcd, 4.65f}, {"Vwcd", se.Vwcd, 166.54f},
      {"SyousaVd", se.SyousaVd, 1.00f}, {"nDash", mh.nDash, 9.09f}, {"K", mh.K, 0.283f}, {"j", mh.j, 0.906f},
      {"Sigmase", mh.Sigmase, 209.39f}, {"w", mh.w, 0.243f}, {"wa", mh.wa, 0.255f}, {"Syousaw", mh.Syousaw, 0.96f},
      {"Vcd (serviceability)", sh.Vcd, 30.87f}, {"Vcd7", sh.Vcd7, 21.61f}, {"Sigmawpd", sh.Sigmawpd, 22.43f},
      {"SyousaSigmawpd", sh.SyousaSigmawpd, 0.19f}, {"lap c", tg.c, 19}, {"kc", tg.kc, 2.742f},
      {"lap Alpha", tg.Alpha, 0.6f}, {"ld", tg.ld, 334},
  };
  for (const auto& v : values) EXPECT_NEAR(v.got, v.want, 1e-5f * std::max(1.0f, std::fabs(v.want))) << v.what;
  EXPECT_EQ(mo.Syousa_Mud_Fugou, "≦");
  EXPECT_EQ(se.SyousaVdFugou, "≦");
  EXPECT_EQ(se.SyousaVwcdFugou, "≦");
  EXPECT_EQ(sh.Vcd7Hantei, 1);
  EXPECT_TRUE(it.IsSougouHantei);

  // One hundredth more moment (M 1.0716 tf.m: R(10.5088) = 10.51, Md = R(12.612) = 12.61)
  // takes bending to ⌈1.2 x 12.61 / 15.12 = 1.0008⌉₂ = 1.01, and the only size fails
  // with its largest count; 0.01 kN more shear than the spacing allows
  // (V 3.3355 tf: R(32.7101) = 32.71, Vd = R(39.252) = 39.25) takes s1 to
  // ⌊7550.3 / 25.18 = 299.85⌋ = 299, to the unit 275:
  // Vsd = R(179.024 x 153.364 / 1000 = 27.4556) = 27.46, Vyd = 49.38, ⌈0.9538⌉₂ = 0.96.
  for (const bool automatic : {false, true}) {
    Beam m;
    SmallestBarAtCapacity(m);
    m.autoCalc = automatic;
    m.max.GoverningMmax = 1.0716f;
    m.Run();
    EXPECT_FLOAT_EQ(m.res.Md_Moment, 12.61f);
    EXPECT_EQ(m.Item(1).ResTekkinInf->n, 4);
    EXPECT_FLOAT_EQ(m.Item(1).ResMoment->Syousa_Mud, 1.01f) << automatic;
    EXPECT_EQ(m.Item(1).ResMoment->Syousa_Mud_Fugou, "＞");
    EXPECT_FALSE(m.Item(1).IsSougouHantei);
    EXPECT_FALSE(m.autoResult.HanOK);

    Beam v;
    SmallestBarAtCapacity(v);
    v.autoCalc = automatic;
    v.max.GoverningSmax = 3.3355f;
    v.Run();
    EXPECT_FLOAT_EQ(v.res.Vd_Sendan, 39.25f);
    EXPECT_FLOAT_EQ(v.Item(1).ResStirrupInf->s, 275.0f) << automatic;
    EXPECT_FLOAT_EQ(v.Item(1).ResSendan->Vsd, 27.46f);
    EXPECT_FLOAT_EQ(v.Item(1).ResSendan->SyousaVd, 0.96f);
    EXPECT_TRUE(v.Item(1).IsSougouHantei);
    EXPECT_EQ(v.autoResult.HanOK, true);
    if (automatic) {
      EXPECT_EQ(v.autoResult.Bars, "D10");
      EXPECT_EQ(v.autoResult.BarCnt, 4);
      EXPECT_EQ(v.autoResult.StirrupSpc, 275);
    }
  }
}

}  // namespace
