// The anchor head: the formula sets of the anchor plate in both unit systems,
// the virtual beam width and punching shear of plates, the bearing stress,
// and the input checks that the earlier cases leave out. Expected values are
// worked by hand in the comments (RHU half up, RU / RD up / down).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/design/tests/DesignFixture.h"

using namespace designtest;

namespace {

// Japan Anchor Association in gravitational units, Td = 20 tf, e = 10:
//  P = RHU(20 / 2 x 1000) = 10000; M = RHU(90 / 10 x 10000 / 4) = 22500;
//  t' = RU(sqrt(6 x 22500 / (200 / 10 x 1400)) = 2.1958, 2) = 2.20.
typHanInf JaaPlateInTf(const basKikaku::KikakuTables& t) {
  typHanInf h = BaseRecord(hantype::Genba);
  h.SekkeiAnchor = 20;
  h.Shiatsu[1][2] = 200;
  h.Shiatsu[1][3] = 90;
  h.PPlate = 0;
  CalcAnchorPlate(h, 0, t);
  return h;
}

}  // namespace

TEST(AnchorHeadBranches, PlateFormulaSets) {
  basKikaku::KikakuTables t = Tables();
  // Gravitational pair of SS400 for this case only: 1400 / 800 kgf/cm2.
  t.KozaiSS400Table[1].v = {1400, 2100, 140, 210};
  typHanInf h = JaaPlateInTf(t);
  EXPECT_FLOAT_EQ(h.P_Ssa, 1400);
  EXPECT_FLOAT_EQ(h.P_p, 10000);
  EXPECT_FLOAT_EQ(h.P_M, 22500);
  EXPECT_FLOAT_EQ(h.P_td, 2.2f);
  // Td = 0: nothing.
  h.SekkeiAnchor = 0;
  CalcAnchorPlate(h, 0, t);
  EXPECT_EQ(h.P_p, 0.0f);
  EXPECT_EQ(h.P_M, 0.0f);
  EXPECT_EQ(h.P_td, 0.0f);

  // SEEE, SI, Td = 100: P = 25000; a nut wider than the box-out (D2 120 > D1 90)
  // gives M = RHU(12500 x (90 - 120)) = -375000 and t' = 0; a hole as wide as the plate too.
  typHanInf s = BaseRecord(hantype::Genba);
  s.SekkeiAnchor = 100;
  s.Shiatsu[1][2] = 200;
  s.Shiatsu[1][3] = 90;
  s.PNut = 120;
  s.PAna = 50;
  s.PPlate = 1;
  CalcAnchorPlate(s, 1, t);
  EXPECT_FLOAT_EQ(s.P_p, 25000);
  EXPECT_FLOAT_EQ(s.P_M, -375000);
  EXPECT_EQ(s.P_td, 0.0f);
  s.PNut = 80;
  s.PAna = 200;
  CalcAnchorPlate(s, 1, t);
  EXPECT_FLOAT_EQ(s.P_M, 125000);  // 12500 x 10
  EXPECT_EQ(s.P_td, 0.0f);

  // KTB with the nut wider than the box-out: M = RU(100000 / 4 x (90 - 120) / 2) = -375000,
  // Z = RD(20^2 x (200 - 50) / 6) = 10000, σ = RU(-37.5, 1) = -37.5 (toward plus infinity).
  typHanInf k = s;
  k.PPlate = 2;
  k.PNut = 120;
  k.PAna = 50;
  k.PAtsusa = 20;
  k.PHaba = 200;
  CalcAnchorPlate(k, 1, t);
  EXPECT_FLOAT_EQ(k.PKTB_M, -375000);
  EXPECT_FLOAT_EQ(k.PKTB_Z, 10000);
  EXPECT_FLOAT_EQ(k.PKTB_Sigma, -37.5f);
  // A thickness of 0: no shear area, no section modulus, no stresses.
  k.PAtsusa = 0;
  CalcAnchorPlate(k, 1, t);
  EXPECT_EQ(k.PKTB_As, 0.0f);
  EXPECT_EQ(k.PKTB_Tau, 0.0f);
  EXPECT_EQ(k.PKTB_Z, 0.0f);
  EXPECT_EQ(k.PKTB_Sigma, 0.0f);
}

// An annular plate of the SSL set: box-out 75, cs = 100, hole 45, ν = 0.3.
namespace {
typHanInf SslPlate(float td) {
  typHanInf h = BaseRecord(hantype::Genba);
  h.SekkeiAnchor = td;
  h.Shiatsu[1][3] = 75;
  h.PSayou = 100;
  h.PAncplateAna = 45;
  h.PPoason = 0.3f;
  h.PPlate = 3;
  return h;
}
}  // namespace

TEST(AnchorHeadBranches, AnnularPlateOfTheSslSet) {
  const basKikaku::KikakuTables t = Tables();
  // Td = 100 kN, cs = 100, hole 45, ν = 0.3, box-out 75, σsa 140:
  //  p = 100000 / (100^2 - π 22.5^2) = 11.8912 -> 11.891 N/mm2;
  //  a = 37.5 to even = 38, b = 22.5 to even = 22;
  //  over r = 22 .. 38 the radial moment is largest at r = 29 (491.75) and the
  //  circumferential one at the hole, r = 22 (3503.92);
  //  h' = RU(sqrt(3503.916 x 6 x 1.5 / 140) = 15.008, 0) = 16.
  typHanInf h = SslPlate(100);
  CalcAnchorPlate(h, 1, t);
  EXPECT_FLOAT_EQ(h.P_Ps, 11.891f);
  EXPECT_NEAR(h.P_MaxMr, 491.751, 0.01);
  EXPECT_FLOAT_EQ(h.P_MaxMrR, 29);
  EXPECT_NEAR(h.P_MaxMt, 3503.916, 0.01);
  EXPECT_FLOAT_EQ(h.P_MaxMtR, 22);
  EXPECT_FLOAT_EQ(h.p_Needh, 16);
  // A box-out whose radius rounds to the hole's: no moments, no thickness.
  h.Shiatsu[1][3] = 45;
  CalcAnchorPlate(h, 1, t);
  EXPECT_EQ(h.P_MaxMr, 0.0f);
  EXPECT_EQ(h.P_MaxMtR, 0.0f);
  EXPECT_EQ(h.p_Needh, 0.0f);
  // Radii of a damaged record (a negative hole, a box-out far beyond any
  // plate) give no moments either, and the check ends.
  for (const auto& [boxOut, hole] : {std::pair{75.0f, -1e38f}, {75.0f, -5.0f}, {1e30f, 45.0f}}) {
    h.Shiatsu[1][3] = boxOut;
    h.PAncplateAna = hole;
    CalcAnchorPlate(h, 1, t);
    EXPECT_EQ(h.P_MaxMr, 0.0f) << boxOut << " " << hole;
    EXPECT_EQ(h.P_MaxMt, 0.0f) << boxOut << " " << hole;
    EXPECT_EQ(h.p_Needh, 0.0f) << boxOut << " " << hole;
  }
}

// The same plate in gravitational units, Td = 10 tf, σsa 1400 kgf/cm2:
//  p = 10000 / 8409.57 = 1.18912 -> 1.189 kgf/mm2 (a tenth of the SI load,
//  so a tenth of its moments: (Mt)max = 3503.916 x 1.189 / 11.891 = 350.36);
//  h' = RU(sqrt(350.36 x 6 x 1.5 / 1400) = 1.5008, 1) = 1.6 cm, the 16 mm of
//  the SI case. Against a 1.5 cm plate that is too thin, where a thickness
//  worked from Td / 10 (0.47, shown as 1) passed it.
TEST(AnchorHeadBranches, AnnularPlateOfTheSslSetInGravitationalUnits) {
  basKikaku::KikakuTables t = Tables();
  t.KozaiSS400Table[1].v = {1400, 2100, 140, 210};
  typHanInf h = SslPlate(10);
  h.PAtsusa = 1.5f;
  CalcAnchorPlate(h, 0, t);
  EXPECT_FLOAT_EQ(h.P_Ps, 1.189f);
  EXPECT_NEAR(h.P_MaxMt, 350.36, 0.01);
  EXPECT_FLOAT_EQ(h.P_MaxMtR, 22);
  EXPECT_NEAR(h.P_MaxMr, 49.17, 0.01);
  EXPECT_FLOAT_EQ(h.P_MaxMrR, 29);
  EXPECT_FLOAT_EQ(h.p_Needh, 1.6f);
  EXPECT_GT(h.p_Needh, h.PAtsusa);
}

// The KTB plate of a gravitational project against the delivered SS400 pair
// (800 / 1400 kgf/cm2), and the same plate in SI (80 / 140 N/mm2): D2 100,
// D1 150, w 200, c 50, t 20 mm (2.0 as the gravitational record holds it,
// in cm, like every plate thickness there). U = RHU(100π, 1) = 314.2, As = RHU(314.2 x 20)
// = 6284 mm2 = 62.84 cm2, Z = RD(20² x 150 / 6) = 10000 mm3 = 10 cm3.
//  30 tf: τ = 30000 kgf / 62.84 cm2 = 477.40 -> 477.5; M = 30000 kgf / 4 x
//  25 mm = 18750 kgf·cm, σ = 18750 / 10 = 1875.0 > 1400: OUT. Worked from
//  Td / 10 over mm2 they read 0.5 and 1.9 and every plate passed.
//  294 kN (about 30 tf): τ = 294000 / 6284 = 46.79 -> 46.8, M = 294000 / 4 x
//  25 = 1837500 N·mm, σ = 183.75 -> 183.8 > 140, the tf values over 10.2.
TEST(AnchorHeadBranches, KtbPlateStressesInTheUnitsOfTheirAllowableValues) {
  testsupport::TestProgramFolder prog;
  msgbox::Recorder boxes;
  basKikaku::KikakuTables t;
  ASSERT_TRUE(basKikaku::LoadAll((prog.Path() / "HanData").string() + "/", t).empty());
  const struct {
    int16_t unit;
    float td, t, tau, m, sigma, tsa, ssa;
  } cases[] = {{0, 30, 2.0f, 477.5f, 18750, 1875.0f, 800, 1400}, {1, 294, 20, 46.8f, 1837500, 183.8f, 80, 140}};
  for (const auto& c : cases) {
    typHanInf h = BaseRecord(hantype::Genba);
    h.SekkeiAnchor = c.td;
    h.Shiatsu[1][2] = h.PHaba = 200;
    h.Shiatsu[1][3] = 150;
    h.PNut = 100;
    h.PAna = 50;
    h.PAtsusa = c.t;
    h.PPlate = 2;
    CalcAnchorPlate(h, c.unit, t);
    EXPECT_FLOAT_EQ(h.PKTB_As, 6284) << c.unit;
    EXPECT_FLOAT_EQ(h.PKTB_Tau, c.tau) << c.unit;
    EXPECT_FLOAT_EQ(h.PKTB_M, c.m) << c.unit;
    EXPECT_FLOAT_EQ(h.PKTB_Z, 10000) << c.unit;
    EXPECT_FLOAT_EQ(h.PKTB_Sigma, c.sigma) << c.unit;
    EXPECT_FLOAT_EQ(h.P_Tsa, c.tsa) << c.unit;
    EXPECT_FLOAT_EQ(h.P_Ssa, c.ssa) << c.unit;
    EXPECT_LT(h.PKTB_Tau, h.P_Tsa) << c.unit;
    EXPECT_GT(h.PKTB_Sigma, h.P_Ssa) << c.unit << " too thin in both systems";
  }
}

// The delivered steel table as loaded, in a gravitational project: the plate
// gets the 1400 kgf/cm2 of SS400 (ten times the file's 140 N/mm2) and so a
// thickness, worked as in PlateFormulaSets: t' = RU(sqrt(6 x 22500 / (20 x
// 1400)), 2) = 2.20 cm. With the pair left at 0 it needed none (t' 0).
TEST(AnchorHeadBranches, DeliveredSteelGivesAGravitationalPlateItsThickness) {
  testsupport::TestProgramFolder prog;
  msgbox::Recorder boxes;
  basKikaku::KikakuTables t;
  ASSERT_TRUE(basKikaku::LoadAll((prog.Path() / "HanData").string() + "/", t).empty());
  const typHanInf h = JaaPlateInTf(t);
  EXPECT_FLOAT_EQ(h.P_Ssa, 1400);
  EXPECT_FLOAT_EQ(h.P_Tsa, 800);
  EXPECT_FLOAT_EQ(h.P_td, 2.2f);
}

TEST(AnchorHeadBranches, VirtualBeamWidthLimits) {
  DesignState st = State();
  // Flat block, b = u + d = 200 + 150 = 350; edges of 0.1 m limit it to 200.
  typHanInf f = BaseRecord(hantype::Heiban);
  f.Type_Harihaba = 0;
  f.Shiatsu[1][2] = 200;
  f.DanmenKeijou[3][1] = 150;
  Shape(f, 1, 0, 0, 0.1f, 0.1f);
  Shape(f, 2, 0, 0, 0.1f, 0.1f);
  CalcVirtualBeamWidth(f, st);
  EXPECT_FLOAT_EQ(st.KasouHarihabaMae, 350);
  EXPECT_FLOAT_EQ(f.DanmenKeijou[1][1], 200);
  EXPECT_FLOAT_EQ(f.Shiatsu[1][4], 200);
  // The limit switched off: 350.
  f.KasouHariLimit = 1;
  CalcVirtualBeamWidth(f, st);
  EXPECT_FLOAT_EQ(f.DanmenKeijou[1][1], 350);
  // In automatic design the switch of the request stays in force (off here),
  // whatever the record says.
  f.KasouHariLimit = 0;
  st.IsAutoDesign = true;
  CalcVirtualBeamWidth(f, st);
  EXPECT_FLOAT_EQ(f.DanmenKeijou[1][1], 350);
  st.IsAutoDesign = false;

  // Continuous slab, elastic model, b = 1000 x max(L1 3.0, L2 2.5) = 3000
  // (formula 8, no text); limit min(2 x 1500 = 3000, 1000 x min(L) = 2500) = 2500.
  typHanInf s = BaseRecord(hantype::Renzoku);
  s.Kouzou = 1;
  s.Type_Harihaba = 8;
  Shape(s, 1, 1, 0, 1.5f, 1.5f);
  Shape(s, 2, 1, 0, 1.5f, 1.5f);
  s.WakuKeijou[5][1] = 3.0f;
  s.WakuKeijou[5][2] = 2.5f;
  CalcVirtualBeamWidth(s, st);
  EXPECT_FLOAT_EQ(st.KasouHarihabaMae, 3000);
  EXPECT_FLOAT_EQ(s.DanmenKeijou[1][1], 2500);
  EXPECT_EQ(GetBeamWidthFormula(8), "");
  // The elastic constants follow the new width: b = 2.5 m, h = 0.3 m, K 5e4, E 2.5e7:
  //  I = RHU(10^3 x 0.3^3 x 2.5 / 12 = 5.625, 2) = 5.63;
  //  β = RHU((5e4 x 2.5 / (5.63e-3 x 4 x 2.5e7))^(1/4) = 0.6864, 2) = 0.69.
  s.Jiban = 5;
  s.HariDan = 2.5f;
  s.DanmenKeijou[2][1] = 300;
  CalcVirtualBeamWidth(s, st);
  EXPECT_FLOAT_EQ(s.DanmenKeijou[5][1], 5.63f);
  EXPECT_FLOAT_EQ(s.DanmenKeijou[6][1], 0.69f);
}

TEST(AnchorHeadBranches, PunchingShearInGravitationalUnitsAndOtherTypes) {
  // Circular plate u = 150 mm, d = 200 mm, Td = 30 tf:
  //  up = π (15 + 20) = 109.96 -> RHU(.., 1) = 110.0 cm; τp = RU(30000 / (20 x 110.0), 2) = 13.64.
  typHanInf h = BaseRecord(hantype::Universal);
  typHan2Inf h2{};
  h2.PlateType = 1;
  h.Shiatsu[1][2] = 150;
  h.DanmenKeijou[3][1] = 200;
  h.HoseiAnchor = 30;
  CalcPunchingShear(h, h2, 0);
  EXPECT_FLOAT_EQ(h.O_up, 110.0f);
  EXPECT_FLOAT_EQ(h.O_Tp, 13.64f);
  // Td = 0: the perimeter but no stress; a frame: neither.
  h.HoseiAnchor = 0;
  CalcPunchingShear(h, h2, 0);
  EXPECT_FLOAT_EQ(h.O_up, 110.0f);
  EXPECT_EQ(h.O_Tp, 0.0f);
  h.Type_Han = hantype::Genba;
  h.HoseiAnchor = 30;
  CalcPunchingShear(h, h2, 0);
  EXPECT_EQ(h.O_up, 0.0f);
  EXPECT_EQ(h.O_Tp, 0.0f);
}

TEST(AnchorHeadBranches, BearingStressAreas) {
  // u = 250, D = 90: square Aa = 62500 - 6361.73 = 56138.27 -> 56138;
  // circular Aa = 49087.39 - 6361.73 = 42725.66 -> 42726.
  // A = 600^2 - π 90^2 / 4 = 353638 (box-out deducted);
  // σba1 = RD((353638 x 0.05 / 42726 + 0.25) x 24 = 15.93, 2) = 15.93 > σba2 = 12.0: σba = 12.0;
  // σb = RU(500000 / 42726 = 11.70, 2) = 11.71.
  typHanInf h = BaseRecord(hantype::Genba);
  typHan2Inf h2{};
  h.Shiatsu[1][1] = 24;
  h.Shiatsu[1][2] = 250;
  h.Shiatsu[1][3] = 90;
  h.Shiatsu[1][4] = 600;
  h.Type_Danmen = 0;
  h.Type_Menseki = 1;
  h.HoseiAnchor = 500;
  h2.PlateType = 0;
  CalcShiatsu(h, h2, 1);
  EXPECT_FLOAT_EQ(h.S_AA, 56138);
  h2.PlateType = 1;
  CalcShiatsu(h, h2, 1);
  EXPECT_FLOAT_EQ(h.S_AA, 42726);
  EXPECT_FLOAT_EQ(h.S_A, 353638);
  EXPECT_FLOAT_EQ(h.S_Sba1, 15.93f);
  EXPECT_FLOAT_EQ(h.S_Sba2, 12.0f);
  EXPECT_FLOAT_EQ(h.S_Sba, 12.0f);
  EXPECT_FLOAT_EQ(h.S_Sb, 11.71f);
  // A rectangle b1 x b2 needs b2: without it no area, no allowable stress.
  h.Type_Danmen = 1;
  h.Shiatsu[1][5] = 0;
  CalcShiatsu(h, h2, 1);
  EXPECT_EQ(h.S_A, 0.0f);
  EXPECT_EQ(h.S_Sba, 0.0f);
  EXPECT_FLOAT_EQ(h.S_Sb, 11.71f);
  // A plate narrower than 100 mm: no plate area and nothing that divides by it.
  h.Shiatsu[1][2] = 99;
  CalcShiatsu(h, h2, 1);
  EXPECT_EQ(h.S_AA, 0.0f);
  EXPECT_EQ(h.S_Sb, 0.0f);
}

// In gravitational units σck is in kgf/cm² and Td' in tf, the lengths still
// in mm: u = 250, D = 100, b1 = 300, σck 180, Td' 38.3 tf:
// Aa = 62500 - 7853.98 = 54646; σba1 = RD((90000 x 0.05 / 54646 + 0.25) x 180
// = 59.822, 2) = 59.82 < σba2 = 90.0; σb = 38300 kgf / 546.46 cm² = 70.087 ->
// RU 70.09 kgf/cm² > σba: the plate is too small.
TEST(AnchorHeadBranches, GravitationalBearingStressIsInKilogramForcePerSquareCentimetre) {
  typHanInf h = BaseRecord(hantype::Genba);
  typHan2Inf h2{};
  h.Shiatsu[1][1] = 180;
  h.Shiatsu[1][2] = 250;
  h.Shiatsu[1][3] = 100;
  h.Shiatsu[1][4] = 300;
  h.Type_Danmen = 0;
  h.Type_Menseki = 0;
  h.HoseiAnchor = 38.3f;
  CalcShiatsu(h, h2, 0);
  EXPECT_FLOAT_EQ(h.S_AA, 54646);
  EXPECT_FLOAT_EQ(h.S_A, 90000);
  EXPECT_FLOAT_EQ(h.S_Sba1, 59.82f);
  EXPECT_FLOAT_EQ(h.S_Sba2, 90.0f);
  EXPECT_FLOAT_EQ(h.S_Sba, 59.82f);
  EXPECT_FLOAT_EQ(h.S_Sb, 70.09f);
  EXPECT_GT(h.S_Sb, h.S_Sba);
}

TEST(AnchorHeadBranches, InputChecksOfTheOtherBranches) {
  const CheckedFrame f;
  const typHanInf& h = f.h;
  const CDataDanmenCommon& common = f.common;
  const CDataTekkinRange& range = f.range;
  const CDataStirrupRange& stirrup = f.stirrup;
  const std::string cr = "\r";
  const std::string hint = "反力体設定の[作用荷重]より入力して下さい。";
  struct {
    std::function<void(typHanInf&, CDataDanmenCommon&, CDataTekkinRange&)> change;
    std::string message;
  } cases[] = {
      {[](typHanInf& r, auto&, auto&) { r.WakuKeijou[2][1] = 0; }, "スパン長を入力してください"},
      {[](typHanInf& r, auto&, auto&) { r.DanmenKeijou[2][1] = 0; }, "梁高を入力してください"},
      {[](typHanInf& r, auto&, auto&) { r.DanmenKeijou[1][2] = 0; }, "梁幅を入力してください"},
      {[](typHanInf& r, auto&, auto&) { r.Type_CalcHaitiLen = 1; }, "芯かぶりを入力してください"},
      {[](typHanInf& r, auto&, auto&) { r.Type_Haikin = 1; r.DanmenKeijou[4][1] = 0; }, "圧縮鉄筋かぶりを入力してください"},
      {[](typHanInf& r, auto&, auto&) { r.Kouzou = 1; r.Jiban = 0; }, "地盤反力係数が入力されていません。" + cr + hint},
      {[](typHanInf& r, auto&, auto&) { r.Kouzou = 1; r.HariDan = 0; }, "梁の弾性係数が入力されていません。" + cr + hint},
      // Only the horizontal beam is checked; its line has no full stop.
      {[](typHanInf& r, auto&, auto&) { r.Type_Danmen = 0; r.Buntan = 2; r.Kouzou = 1; r.HariDan = 0; },
       "梁の弾性係数が入力されていません" + cr + hint},
      {[](typHanInf& r, auto&, auto&) { r.Kyoyou[1][1] = 0; }, "許容応力度σckを入力してください"},
      {[](typHanInf& r, auto&, auto&) { r.Kyoyou[1][6] = 0; }, "許容応力度σsaを入力してください"},
      {[](typHanInf&, auto&, CDataTekkinRange& t) { t.IndexMin = vb::kNotEnteredInt; }, "主鉄筋の検討条件を入力してください。"},
      {[](typHanInf&, auto&, CDataTekkinRange& t) { t.IndexMin = 4; t.IndexMax = 2; }, "主鉄筋の範囲が逆転しています。"},
      {[](typHanInf&, CDataDanmenCommon& c, auto&) { c.MinKaburi = vb::kNotEnteredSng; }, "最小かぶりを入力してください。"},
      {[](typHanInf&, CDataDanmenCommon& c, auto&) { c.SuiheiAki = vb::kNotEnteredSng; }, "最小水平あきを入力してください。"},
      {[](typHanInf& r, auto&, auto&) { r.PIsCalc = vb::vbTrue; r.PPlate = 0; }, "プレート厚さを入力してください"},
      {[](typHanInf& r, auto&, auto&) { r.PIsCalc = vb::vbTrue; r.PPlate = 2; r.Shiatsu[1][3] = 0; }, "アンカー箱径を入力してください"},
      {[](typHanInf& r, auto&, auto&) { r.PIsCalc = vb::vbTrue; r.PPlate = 2; }, "プレートの幅を入力してください"},
      {[](typHanInf& r, auto&, auto&) { r.PIsCalc = vb::vbTrue; r.PPlate = 3; r.PSayou = 100; }, "アンカープレートの抜き穴径を入力してください"},
  };
  for (const auto& c : cases) {
    typHanInf r = h;
    CDataDanmenCommon cm = common;
    CDataTekkinRange tr = range;
    c.change(r, cm, tr);
    msgbox::Recorder rec;
    EXPECT_TRUE(CheckInputData(r, cm, tr, stirrup)) << c.message;
    ASSERT_EQ(rec.Boxes().size(), 1u) << c.message;
    EXPECT_EQ(rec.Boxes()[0].prompt, c.message);
  }
  // The allowable stresses are not asked for in the limit-state method, nor
  // τpa ever; a plate set outside 0 to 3 asks nothing more.
  {
    typHanInf r = h;
    r.WakuCalcType = 0;
    r.Kyoyou[1] = {0, 0, 0, 0, 0, 0, 0};
    r.PIsCalc = vb::vbTrue;
    r.PPlate = 4;
    msgbox::Recorder rec;
    EXPECT_FALSE(CheckInputData(r, common, range, stirrup));
    EXPECT_TRUE(rec.Boxes().empty());
  }
  // The universal board asks for the compression cover of the horizontal beam only.
  {
    typHanInf r = h;
    r.Type_Han = hantype::Universal;
    r.Type_Haikin = 1;
    r.DanmenKeijou[4][1] = 0;
    msgbox::Recorder rec;
    EXPECT_FALSE(CheckInputData(r, common, range, stirrup));
    r.DanmenKeijou[4][2] = 0;
    EXPECT_TRUE(CheckInputData(r, common, range, stirrup));
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].prompt, "圧縮鉄筋かぶりを入力してください");
  }
  // The horizontal span question: No stops without another message.
  {
    typHanInf r = h;
    r.Type_lw = 1;
    r.WakuKeijou[1][2] = 0;
    r.WakuKeijou[2][2] = 0;
    msgbox::Recorder rec;
    rec.Answer(msgbox::vbNo);
    EXPECT_TRUE(CheckInputData(r, common, range, stirrup));
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].prompt, "[反力体設定]-[作用荷重]のアンカー1本あたりの荷重分担で、" + cr +
                                         " 横梁長さ ： スパン長で均等配分" + cr +
                                         "が設定されていますが、横梁のスパン長が0(m)と入力されています。" + cr + cr +
                                         "このまま計算を続けますか？");
  }
}
