// Whole designs of one angle and one selected tendon (a single result row)
// through the driver, the result table and the result records, each worked
// by hand from the formulas in SI and in gravitational units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anchor/calc/engine/cdlgResultCore.h"
#include "anchor/calc/engine/tests/EngineFixture.h"

using namespace basCal;
using enginetest::EngineTest;
using enginetest::Method;
using enginetest::Tendon;

namespace {

// Loads of a catalogue row in both columns: N (SI) and kgf (gravity).
typTENDONREC WithLoads(typTENDONREC t, int32_t tusN, int32_t tysN, int32_t tusKgf, int32_t tysKgf) {
  t.lngTdTenLd = {tusKgf, tusN};
  t.lngTdSurLd = {tysKgf, tysN};
  return t;
}

struct Cells {
  const char* td;
  const char* name;
  const char* lsa;
  const char* la;
  const char* laDec;
};

}  // namespace

class HandDesignTest : public EngineTest {
 protected:
  // A slope case of one angle alpha on a slip surface theta, Fellenius,
  // resistance addition, both effects, one selected tendon of (code, me).
  void SlopeOfOneAngle(float theta, float alpha, float tanPhi, float spacing, int16_t rows, int16_t code,
                       int16_t me) {
    auto& a = morlak::g.usrAnc;
    a.bytExtType = 0;
    a.intPrType = 0;
    a.intAnteiCalctype = 0;
    a.intPrCalcType = 0;
    a.bytEffPul = 1;
    a.bytEffClamp = 1;
    a.bytCalType = 1;
    a.sngGrade = theta;
    a.sngAngFri = tanPhi;
    a.sngPSafetyFac = 1.2f;
    a.sngGHInterval = spacing;
    a.intGPlateNum = rows;
    a.sngGIncLow = alpha;
    a.sngGIncUpp = alpha;
    a.sngGIncInt = 5;
    a.intTendonNum = 1;
    a.usrTENDON[0].intCode = code;
    a.usrTENDON[0].intMeCode = me;
    a.usrTENDON[0].intStaNo = 0;
  }
  void Gravity() { morlak::g.pintUnit = 0; }
  // The one catalogue size of method (1, me), far stronger than any Td here.
  static typTENDONREC StrongSize(int16_t me, const std::string& name, float U, int16_t saku) {
    return WithLoads(Tendon(1, me, 0, 0, name, U, 0, 0, saku), 1000000, 1000000, 100000, 100000);
  }

  // One row designed: its texts.
  void ExpectCells(const Cells& w) {
    ASSERT_EQ(core.subCalc(), 1);
    ASSERT_EQ(core.rows.size(), 2u);
    const auto& c = core.rows[1].cell;
    EXPECT_EQ(c[3].text, w.td);
    EXPECT_EQ(c[5].text, w.name);
    EXPECT_EQ(c[6].text, w.lsa);
    EXPECT_EQ(c[7].text, w.la);
    EXPECT_EQ(c[8].text, w.laDec);
  }
  // One row designed: its cells, all black, and its result record.
  void ExpectOneRow(const Cells& w) {
    ExpectCells(w);
    if (HasFatalFailure()) return;
    const auto& c = core.rows[1].cell;
    EXPECT_EQ(c[5].color, kBlack);
    EXPECT_FALSE(c[5].bold);
    for (int k : {6, 7, 8}) EXPECT_EQ(c[static_cast<size_t>(k)].color, kBlack) << k;
    ASSERT_EQ(morlak::g.usrKekka.size(), 1u);
    const TypKekka& r = morlak::g.usrKekka[0];
    EXPECT_EQ(r.Tendon, w.name);
    EXPECT_FLOAT_EQ(r.Kettei_La, std::stof(w.laDec));
  }
  const typCALREC& Row() const { return g.usrCalRow.at(0); }

  cdlgResultCore core;
};

// AIJ, Fellenius with PFs on the pulling term (bytCalType 0): theta 20,
// alpha 25, beta 45, tan(phi) 0.4, PFs 1.2: n = 1.2 cos 45 + 0.4 sin 45 =
// 1.131371. Spacing 2.0 m, one row. Coefficients at lock-off 0.70 Tus, 0.80
// Tys. U 60 mm, D 135 mm. The design force equals 0.80 Tys of the second
// size, which is taken; the first falls short by a hundredth of a kN (tf).
class StandardAijDesign : public HandDesignTest {
 protected:
  void SetUp() override {
    HandDesignTest::SetUp();
    SlopeOfOneAngle(20, 25, 0.4f, 2.0f, 1, 1, 1);
    auto& a = morlak::g.usrAnc;
    a.bytCalType = 0;
    a.bytAssType = 1;
    a.bytTensType = 2;  // AIJ takes the lock-off coefficients whatever the class
    a.usrTENDON[0].sngStrsAdh = {12.0f, 1.2f};
    a.usrCond[0].sngStrsFri = 3.0f;
    a.usrCond[1].sngStrsFri = 0.3f;
    a.usrCond[1].sngRndUnit = 0.5f;  // the unit of the standard (AIJ)
    a.usrCond[0].sngRndUnit = 0;
  }
  void Catalogue(int32_t tys1N, int32_t tys2N, int32_t tys1Kgf, int32_t tys2Kgf) {
    UseCatalogue({Method(1, 0, "PC"), Method(1, 1, "A")},
                 {WithLoads(Tendon(1, 1, 0, 0, "A-1", 60, 0, 0, 135), 700000, tys1N, 70000, tys1Kgf),
                  WithLoads(Tendon(1, 1, 0, 1, "A-2", 60, 0, 0, 135), 700000, tys2N, 70000, tys2Kgf),
                  WithLoads(Tendon(1, 1, 0, 2, "A-3", 60, 0, 0, 135), 900000, 900000, 90000, 90000)});
  }
};

TEST_F(StandardAijDesign, SiBondAndBodyBeyondThreeMetresAtTheAllowableForce) {
  // Pr 250: Po = 220.971 -> 221.0; Td = 221.0 x 2.0 / 1 = 442.0 kN.
  // 0.80 x 552.4 = 441.92 < 442.0; A-2: 0.80 x 552.5 = 442.0 = Td (0.70 x 700 = 490).
  // lsa: 442000 / (60 x 1.2) = 6138.9 mm > 3 m: 2 x 6138.9 - 3000 = 9277.8 -> 9278 -> 9.28 m.
  // la: 442000 / (135 pi 0.3) = 3473.9 mm >= 3 m: 5 x 442000 / (3 pi 135 x 0.3) - 2000
  //     = 3789.8 -> 3790 -> 3.79 m. La 9.28 -> 9.5 (unit 0.5), equal to the upper limit: black.
  Catalogue(552400, 552500, 0, 0);
  morlak::g.usrAnc.sngGRest = {0, 250};
  morlak::g.tables.limit.pusrM2.sngUpp = 9.5f;
  ExpectOneRow({"442.0", "A-2", "9.28", "3.79", "9.5"});
  EXPECT_FLOAT_EQ(Row().usrForce.sngPo, 221.0f);
  EXPECT_DOUBLE_EQ(Row().usrForce.dblBeta, 45.0);
  EXPECT_EQ(Row().usrLsa.intKind, 2);
  EXPECT_EQ(Row().usrLsa.lngLen, 9278);
  EXPECT_EQ(Row().usrLa.intKind, 3);
  EXPECT_EQ(Row().usrLa.lngLen, 3790);
  const TypKekka& k = morlak::g.usrKekka[0];
  EXPECT_FLOAT_EQ(k.AncRyoku, 442.0f);
  EXPECT_DOUBLE_EQ(k.KeisuTus, 0.70);
  EXPECT_DOUBLE_EQ(k.KeisuTys, 0.80);
  EXPECT_DOUBLE_EQ(k.Tys, 552.5);
  EXPECT_DOUBLE_EQ(k.Tus, 700.0);
  EXPECT_FLOAT_EQ(k.Tei_lsa, 9.28f);
  EXPECT_FLOAT_EQ(k.Tei_la, 3.79f);
  // A tenth of a millimetre of limit less and La is over it.
  morlak::g.tables.limit.pusrM2.sngUpp = 9.49f;
  ASSERT_EQ(core.subCalc(), 1);
  EXPECT_EQ(core.rows[1].cell[8].color, kRed);
  EXPECT_EQ(core.rows[1].cell[6].color, kBlack);  // lsa 9.28 is still within it
}

TEST_F(StandardAijDesign, GravityBondAndBodyBeyondThreeMetresAtTheAllowableForce) {
  // Pr 25.5 tf/m: Po = 22.539 -> 22.6; Td = 45.2 tf.
  // 0.80 x 56.49 = 45.192 < 45.2; A-2: 0.80 x 56.5 = 45.2 = Td.
  // lsa (cm): 45200 / (6.0 x 12.0) = 627.8 > 3 m: 2 x 627.8 - 300 = 955.6 -> 956 (up) -> 9.56 m.
  // la (cm): 45200 / (13.5 pi 3.0) = 355.2 >= 3 m: 5 x 45200 / (3 pi 13.5 x 3.0) - 200
  //     = 392.08 -> 393 (up) -> 3.93 m. La 9.56 -> 10.0, equal to the upper limit 10.0.
  Gravity();
  Catalogue(0, 0, 56490, 56500);
  morlak::g.usrAnc.sngGRest = {25.5f, 0};
  ExpectOneRow({"45.20", "A-2", "9.56", "3.93", "10.0"});
  EXPECT_FLOAT_EQ(Row().usrForce.sngPo, 22.6f);
  EXPECT_EQ(Row().usrLsa.lngLen, 956);
  EXPECT_EQ(Row().usrLa.lngLen, 393);
  EXPECT_EQ(Row().usrLa.intKind, 3);
  EXPECT_DOUBLE_EQ(morlak::g.usrKekka[0].Tys, 56.5);
}

// KTB, JGS permanent (0.60 Tus, 0.75 Tys): theta 25, alpha 20, beta 45,
// tan(phi) 0.5: n = cos 45 + 0.5 sin 45 = 1.060660; spacing 2.5 m, two rows;
// D 115 mm, Fs 2.5; unit spacing 1.0 to 2.0 m. K-2 (2 units) is strong
// enough, but its spacing is too long: K-3 (3 units) is taken.
class LoadDistributedDesign : public HandDesignTest {
 protected:
  void SetUp() override {
    HandDesignTest::SetUp();
    SlopeOfOneAngle(25, 20, 0.5f, 2.5f, 2, 1, 6);
    morlak::g.tables.ktbMin = 1.0f;
    morlak::g.tables.ktbMax = 2.0f;
    auto units = [](int16_t num, int16_t n, int32_t loadN, int32_t loadKgf) {
      auto t = WithLoads(Tendon(1, 6, 0, num, "K-" + std::to_string(n), 50, 0, 0, 115), loadN, loadN,
                         loadKgf, loadKgf);
      t.intTdN = n;
      return t;
    };
    UseCatalogue({Method(1, 0, "PC"), Method(1, 6, "KTB")},
                 {units(0, 2, 400000, 41000), units(1, 3, 600000, 61000), units(2, 4, 800000, 81000)});
  }
};

TEST_F(LoadDistributedDesign, SiSpacingTooLongTakesMoreUnits) {
  // Pr 200: Po = 188.562 -> 188.6; Td = 188.6 x 2.5 / 2 = 235.75 -> 235.8 kN;
  // K-2: Ta = min(0.60 x 400, 0.75 x 400) = 240 >= 235.8.
  // la = 235800 x 2.5 / (115 pi 0.3) = 5438.9 -> 5439 mm -> 5.44 m; La 5.5.
  // 5.5 / 2 = 2.75 > 2.0; K-3: 5.5 / 3 = 1.833 -> 1.84 m.
  morlak::g.usrAnc.usrCond[1].sngResFri = 0.3f;
  morlak::g.usrAnc.sngGRest = {0, 200};
  ExpectOneRow({"235.8", "K-3", "1.84", "5.44", "5.5"});
  EXPECT_EQ(Row().intSpacingAdj, 2);
  EXPECT_EQ(g.usrCalTen.at(static_cast<size_t>(Row().intSavedTenIdx)).strTdName, "K-2");
  EXPECT_FLOAT_EQ(Row().usrSavedLsa.sngLen, 2.75f);
  const TypKekka& k = morlak::g.usrKekka[0];
  EXPECT_EQ(k.intKekkaType, 0);
  EXPECT_EQ(k.intTaikataiNum, 3);
}

TEST_F(LoadDistributedDesign, GravitySpacingEqualToTheMaximumIsTaken) {
  // Pr 20.4 tf/m: Po = 19.233 -> 19.3; Td = 24.125 -> 24.2 tf;
  // K-2: Ta = 0.60 x 41.0 = 24.6 >= 24.2.
  // la (cm) = 24200 x 2.5 / (11.5 pi 3.0) = 558.2 -> 559 (up) -> 5.59 m; La 6.0.
  // 6.0 / 2 = 3.0 > 2.0; K-3: 6.0 / 3 = 2.00, equal to the maximum: taken.
  Gravity();
  morlak::g.usrAnc.usrCond[0].sngResFri = 3.0f;
  morlak::g.usrAnc.sngGRest = {20.4f, 0};
  ExpectOneRow({"24.20", "K-3", "2.00", "5.59", "6.0"});
  EXPECT_EQ(Row().intSpacingAdj, 2);
  EXPECT_EQ(Row().usrLa.lngLen, 559);
}

// Wedge anchor, JGS: theta 20, alpha 30, beta 50, tan(phi) 0.5: n = cos 50 +
// 0.5 sin 50 = 1.025810; spacing 2.0 m, two rows; D 90 mm, Fs 2.5.
class WedgeDesign : public HandDesignTest {
 protected:
  void SetUp() override {
    HandDesignTest::SetUp();
    SlopeOfOneAngle(20, 30, 0.5f, 2.0f, 2, 1, 19);
    UseCatalogue({Method(1, 0, "PC"), Method(1, 19, "KSB")},
                 {StrongSize(19, "W-1", 50, 90)});
  }
  void ExpectLengths(float q, float k, float kr, float tauW, float la1mm, float la1, float la2mm, float la2) {
    const auto& r = Row();
    EXPECT_FLOAT_EQ(r.sngKsbQ, q);
    EXPECT_FLOAT_EQ(r.sngKsbK, k);
    EXPECT_FLOAT_EQ(r.sngKsbKr, kr);
    EXPECT_FLOAT_EQ(r.sngKsbTauW, tauW);
    EXPECT_FLOAT_EQ(r.sngKsbLa1mm, la1mm);
    EXPECT_FLOAT_EQ(r.sngKsbLa1, la1);
    EXPECT_FLOAT_EQ(r.sngKsbLa2mm, la2mm);
    EXPECT_FLOAT_EQ(r.sngKsbLa2, la2);
    // la 1.6x -> 1.8 (steps of 0.2); tip 3.0 - 1.8 = 1.2; total 3.0.
    EXPECT_FLOAT_EQ(r.sngKsbLaRnd, 1.8f);
    EXPECT_NEAR(r.sngKsbTip, 1.2f, 1e-6);
    EXPECT_NEAR(r.sngKsbLaTotal, 3.0f, 1e-6);
    EXPECT_NEAR(morlak::g.usrKekka[0].snghr, 1.2f, 1e-6);
    EXPECT_EQ(morlak::g.usrKekka[0].intKekkaType, 6);
  }
};

TEST_F(WedgeDesign, SiRestraintLengthAndTip) {
  // Pr 300: Po = 292.452 -> 292.5 = Td. tau 0.40: q 4.0, k = 253.95 ln 4 + 508.38
  // = 860.43, k r = 322.66 -> 322.7, tau_w = 1.6135 -> 1.61.
  // by tau_w: 292500 x 2.5 / (90 pi 1.61) = 1606.4 -> 1606 mm -> 1.61 m;
  // by q: 292500 x 3 / (90 pi 4.0) = 775.9 -> 776 mm -> 0.78 m.
  morlak::g.usrAnc.usrCond[1].sngResFri = 0.40f;
  morlak::g.usrAnc.sngGRest = {0, 300};
  ExpectOneRow({"292.5", "W-1", "－", "1.8", "3.0"});
  ExpectLengths(4.0f, 860.43f, 322.7f, 1.61f, 1606, 1.61f, 776, 0.78f);
}

TEST_F(WedgeDesign, GravityFrictionAndForceTakenInSi) {
  // Pr 30.6 tf/m: Po = 29.830 -> 29.9 tf = Td = 293.219 kN.
  // tau 4.0 kgf/cm2 = 0.392266 N/mm2: q 3.9, k = 253.95 ln 3.9 + 508.38 = 854.00,
  // k r = 320.25 -> 320.3, tau_w = 1.6015 -> 1.60.
  // by tau_w: 293219 x 2.5 / (90 pi 1.60) = 1620.4 -> 1620 mm -> 1.62 m;
  // by q: 293219 x 3 / (90 pi 3.9) = 797.7 -> 798 mm -> 0.80 m.
  Gravity();
  morlak::g.usrAnc.usrCond[0].sngResFri = 4.0f;
  morlak::g.usrAnc.sngGRest = {30.6f, 0};
  ExpectOneRow({"29.90", "W-1", "－", "1.8", "3.0"});
  ExpectLengths(3.9f, 854.0f, 320.3f, 1.60f, 1620, 1.62f, 798, 0.80f);
}

// RSI, JGS: beta 50 as the wedge design; spacing 2.0 m, two rows; U 60 mm,
// injection pipe 30 mm, D 135 mm, Fs 2.5, increase rate 1.5, tau_ta 1.0.
class RsiDesign : public HandDesignTest {
 protected:
  void SetUp() override {
    HandDesignTest::SetUp();
    SlopeOfOneAngle(20, 30, 0.5f, 2.0f, 2, 1, 17);
    auto t = StrongSize(17, "R-1", 60, 135);
    t.sngTdRsiDt = 30;
    UseCatalogue({Method(1, 0, "PC"), Method(1, 17, "RSI")}, {t});
    auto& a = morlak::g.usrAnc;
    a.usrTENDON[0].sngStrsAdh = {16.0f, 1.6f};
    a.usrTENDONDetail[0].RSI_TauR = 1.5f;
    a.usrTENDONDetail[0].RSI_TauTa = 1.0f;
  }
};

TEST_F(RsiDesign, SiLongestOfTheBondsDecidesLa) {
  // Pr 410: Po = 399.684 -> 399.7 = Td.
  // lsa 399700 / (60 x 1.6) = 4163.5 -> 4164 -> 4.17 m;
  // lp 399700 / (30 pi 1.0) = 4240.9 -> 4241 -> 4.25 m;
  // la 399700 x 2.5 / (135 pi 0.5 x 1.5) = 3141.4 -> 3141 -> 3.15 m; La 4.25 -> 4.5.
  morlak::g.usrAnc.usrCond[1].sngResFri = 0.5f;
  morlak::g.usrAnc.sngGRest = {0, 410};
  ExpectOneRow({"399.7", "R-1", "4.17", "3.15", "4.5"});
  EXPECT_EQ(Row().usrLsa.lngLen, 4164);
  EXPECT_EQ(Row().lngRsiLp, 4241);
  EXPECT_EQ(Row().usrLa.lngLen, 3141);
  const TypKekka& k = morlak::g.usrKekka[0];
  EXPECT_FLOAT_EQ(k.Tei_lsaDash, 4.25f);
  EXPECT_FLOAT_EQ(k.RSItau, 0.75f);
  EXPECT_FLOAT_EQ(k.RSIZouka, 1.5f);
  EXPECT_EQ(k.intKekkaType, 5);
}

TEST_F(RsiDesign, GravityBondsInSiAndBodyInCentimetres) {
  // Pr 41.8 tf/m: Po = 40.748 -> 40.8 tf = Td = 400.111 kN; tau_ba 16.0 kgf/cm2 = 1.569064 N/mm2.
  // lsa 400111 / (60 x 1.569064) = 4250.0 -> 4.25 m; lp 400111 / (30 pi 1.0) = 4245.3
  // -> 4245 -> 4.25 m; la (cm) 40800 x 2.5 / (13.5 pi 5.0 x 1.5) = 320.67 -> 321 (up)
  // -> 3.21 m; tau x rate 7.50; La 4.25 -> 4.5.
  Gravity();
  morlak::g.usrAnc.usrCond[0].sngResFri = 5.0f;
  morlak::g.usrAnc.sngGRest = {41.8f, 0};
  ExpectOneRow({"40.80", "R-1", "4.25", "3.21", "4.5"});
  EXPECT_EQ(Row().usrLsa.lngLen, 4250);
  EXPECT_EQ(Row().lngRsiLp, 4245);
  EXPECT_EQ(Row().usrLa.lngLen, 321);
  EXPECT_FLOAT_EQ(Row().sngTauFs, 7.5f);
}

// SSL-CE, JGS: beta 50 as the wedge design (Td 292.5 kN, 29.9 tf); D 135 mm,
// Fs 2.5, tendon 40 mm in the grout, L2 1000 mm, L3 300 mm, sigma_ca 1.0.
class CompressionDesign : public HandDesignTest {
 protected:
  void SetUp() override {
    HandDesignTest::SetUp();
    SlopeOfOneAngle(20, 30, 0.5f, 2.0f, 2, 1, 7);
    auto t = StrongSize(7, "C-1", 50, 135);
    t.sngTdSslDs = 40;
    t.intTdSslL2 = 1000;
    t.intTdSslL3 = 300;
    UseCatalogue({Method(1, 0, "PC"), Method(1, 7, "CE")}, {t});
    morlak::g.usrAnc.usrTENDONDetail[0].sngSigmaca = 1.0f;
  }
  void ExpectUnit(int32_t la, float L) {
    const auto& r = Row();
    EXPECT_EQ(r.usrLa.lngLen, la);
    // Ac = (135^2 - 40^2) pi / 4 = 13057.2 -> 13057 mm2.
    EXPECT_FLOAT_EQ(r.sngSslAc, 13057.0f);
    EXPECT_FLOAT_EQ(r.sngSslL, L);
    // L beyond L2 1000: one 500 mm step, unit 1500, total 1800, lsa 1.80 m.
    EXPECT_EQ(r.bytSslExtNum, 1);
    EXPECT_EQ(r.lngSslExt, 500);
    EXPECT_FLOAT_EQ(r.sngSslUnit, 1500.0f);
    EXPECT_FLOAT_EQ(r.sngSslTotal, 1800.0f);
    EXPECT_EQ(morlak::g.usrKekka[0].intKekkaType, 8);
  }
};

TEST_F(CompressionDesign, SiGroutShareAndOneExtension) {
  // la = 292.5 x 2.5 / (135 pi 0.5) = 3.44836 -> 3.448 m -> 3.45; L = (292500 - 13057)
  // / 212.0575 - 300 = 1017.8 -> 1018; La from 3.45 -> 3.5.
  morlak::g.usrAnc.usrCond[1].sngResFri = 0.5f;
  morlak::g.usrAnc.sngGRest = {0, 300};
  ExpectOneRow({"292.5", "C-1", "1.80", "3.45", "3.5"});
  ExpectUnit(3448, 1018.0f);
}

TEST_F(CompressionDesign, GravityForceAndFrictionTakenInSi) {
  // Td 29.9 tf = 293.219 kN, tau 5.0 kgf/cm2 = 0.490332 N/mm2: D pi tau = 207.957;
  // la = 293.219 x 2.5 / 207.957 = 3.52499 -> 3.525 m -> 3.53; L = (293219 - 13057)
  // / 207.957 - 300 = 1047.2 -> 1047; La from 3.53 -> 4.0.
  Gravity();
  morlak::g.usrAnc.usrCond[0].sngResFri = 5.0f;
  morlak::g.usrAnc.sngGRest = {30.6f, 0};
  ExpectOneRow({"29.90", "C-1", "1.80", "3.53", "4.0"});
  ExpectUnit(3525, 1047.0f);
}

// SSL-M, steel type 0, JGS: beta 50 as the wedge design; Fb 2.0, qu 3.0 MPa,
// nu 0.3 (m = 0.3 / 0.7 -> 0.429), phi 30, Fh 3.0, TD_SSL_F 20000, bearing
// body 0.5 m. L = sqrt(3 x 2.0 x Td / (tan^2 30 x 3.0 x pi x 1000 x 0.429)).
class ClosureDesign : public HandDesignTest {
 protected:
  void SetUp() override {
    HandDesignTest::SetUp();
    SlopeOfOneAngle(20, 30, 0.5f, 2.0f, 2, 1, 15);
    auto t = StrongSize(15, "M-1", 50, 135);
    t.sngTdSslF = 20000;
    t.sngTdSslShiatutai = 0.5f;
    UseCatalogue({Method(1, 0, "PC"), Method(1, 15, "SSL-M")}, {t});
    auto& d = morlak::g.usrAnc.usrTENDONDetail[0];
    d.sngHeisokuAnzenritu = 2.0f;
    d.sngqu = 3.0f;
    d.sngPoason = 0.3f;
    d.sngFai = 30;
    d.sngHakaiAnzenritu = 3.0f;
  }
  void ExpectClosure(float L) {
    const auto& r = Row();
    EXPECT_FLOAT_EQ(r.usrLa.sngLa, L);
    EXPECT_FLOAT_EQ(r.sngSslClose, 1.5f);  // L <= 1.5
    EXPECT_FLOAT_EQ(r.usrLsa.sngLen, -1.0f);
    const TypKekka& k = morlak::g.usrKekka[0];
    EXPECT_FLOAT_EQ(k.snghr, 1.5f);
    EXPECT_EQ(k.intKekkaType, 3);
    EXPECT_FLOAT_EQ(k.Tei_lsa, 0);
    EXPECT_FLOAT_EQ(k.Tei_la, 0);
  }
};

TEST_F(ClosureDesign, SiFieldTestPullOutEqualToTd) {
  // L = sqrt(1755 / 1347.75) = 1.1411 -> 1.14: step 1.5; La 1.5 + 0.5 = 2.0.
  // Field test Tt 877.5 kN: Pa = 877.5 / 3.0 = 292.5 = Td, not below it: taken.
  auto& a = morlak::g.usrAnc;
  a.sngGRest = {0, 300};
  a.usrTENDONDetail[0].IntGenbaHikinuki = 1;
  a.usrTENDONDetail[0].sngMaxKajyuu = 877.5f;
  ExpectOneRow({"292.5", "M-1", "－", "－", "2.0"});
  ExpectClosure(1.14f);
  EXPECT_FLOAT_EQ(Row().sngSslPa, 292.5f);
  a.usrTENDONDetail[0].sngMaxKajyuu = 877.4f;  // Pa 292.47 < Td: no size fits
  ASSERT_EQ(core.subCalc(), 1);
  EXPECT_EQ(Row().intStatus, -1);
  EXPECT_EQ(core.rows[1].cell[5].text, "該当規格なし");
}

TEST_F(ClosureDesign, GravityForceTakenInKiloNewton) {
  // Td 29.9 tf = 293.219 kN: L = sqrt(6 x 293.219 / 1347.75) = 1.1425 -> 1.14.
  // Pu = (0.065825 ln 2 + 0.451012) x 3.0 x 1000 = 1489.915; Pa = 496.64 >= 293.2.
  Gravity();
  morlak::g.usrAnc.sngGRest = {30.6f, 0};
  ExpectOneRow({"29.90", "M-1", "－", "－", "2.0"});
  ExpectClosure(1.14f);
  EXPECT_FLOAT_EQ(Row().sngSslPuEst, 1489.915f);
  EXPECT_NEAR(Row().sngSslPa, 496.638f, 1e-3);
}

// Retaining wall, JGS temporary (0.65 Tus, 0.80 Tys), the required horizontal
// force per anchor, alpha 25, horizontal angle 10: Td = H / cos 25 / cos 10.
// U 40 mm, D 135 mm, Fs 2.5. S-1 falls short of 0.65 Tus by a hundredth; S-2
// carries Td at exactly 0.65 Tus (0.80 Tys is well above it).
class WallStandardDesign : public HandDesignTest {
 protected:
  void SetUp() override {
    HandDesignTest::SetUp();
    SlopeOfOneAngle(0, 0, 0, 0, 0, 1, 1);
    auto& a = morlak::g.usrAnc;
    a.bytExtType = 1;
    a.bytTensType = 0;
    a.sngIncLow = 25;
    a.sngIncUpp = 25;
    a.sngIncInt = 5;
    a.usrHor[0].bytHorUnit = 1;
    a.IsSuiheiKaku = 1;
    a.SuiheiKakudo = 10;
    a.usrTENDON[0].sngStrsAdh = {10.0f, 1.0f};
  }
  void Catalogue(int32_t tus1N, int32_t tus2N, int32_t tus1Kgf, int32_t tus2Kgf) {
    UseCatalogue({Method(1, 0, "PC"), Method(1, 1, "A")},
                 {WithLoads(Tendon(1, 1, 0, 0, "S-1", 40, 0, 0, 135), tus1N, 340000, tus1Kgf, 34000),
                  WithLoads(Tendon(1, 1, 0, 1, "S-2", 40, 0, 0, 135), tus2N, 340000, tus2Kgf, 34000)});
  }
  void ExpectRecords() {
    const TypKekka& k = morlak::g.usrKekka[0];
    EXPECT_DOUBLE_EQ(k.KeisuTus, 0.65);
    EXPECT_DOUBLE_EQ(k.KeisuTys, 0.80);
    EXPECT_EQ(k.strKasetuEikyu, "ランクB");
    EXPECT_EQ(k.intKekkaType, 2);
    ASSERT_GE(morlak::g.usrJoy.size(), 2u);
    EXPECT_EQ(morlak::g.usrJoy[1].Int_StepNumAnc, 1);  // a wall has one row
    EXPECT_EQ(morlak::g.usrJoy[1].Byt_PullType, 0);
    EXPECT_EQ(morlak::g.usrJoy[1].Int_Stdd2, 2);
  }
};

TEST_F(WallStandardDesign, SiForcePerAnchorAtTheAllowableTensileForce) {
  // H 232.0 kN: 232.0 / 0.906308 / 0.984808 = 259.933 -> 260.0 kN.
  // S-1: 0.65 x 399.9 = 259.935 < 260.0; S-2: 0.65 x 400.0 = 260.0 = Td.
  // lsa 260000 / (40 x 1.0) = 6500 mm -> 6.50 m; la 650000 / (135 pi 0.5)
  // = 3065.2 -> 3065 -> 3.07 m; La 6.50 -> 6.5.
  Catalogue(399900, 400000, 0, 0);
  morlak::g.usrAnc.usrHor[1].sngHori = 232.0f;
  ExpectOneRow({"260.0", "S-2", "6.50", "3.07", "6.5"});
  EXPECT_FLOAT_EQ(Row().usrForce.sngPo, 232.0f);
  EXPECT_DOUBLE_EQ(Row().usrForce.dblBeta, 0);
  EXPECT_EQ(Row().usrLa.lngLen, 3065);
  EXPECT_EQ(core.rows[1].cell[2].text, "25.0");
  ExpectRecords();
  EXPECT_FLOAT_EQ(morlak::g.usrJoy[1].Sgl_Td[1], 260.0f);
}

TEST_F(WallStandardDesign, GravityForcePerAnchorAtTheAllowableTensileForce) {
  // H 23.2 tf: 25.993 -> 26.0 tf. S-1: 0.65 x 39.99 = 25.99 < 26.0;
  // S-2: 0.65 x 40.0 = 26.0 = Td. lsa (cm) 26000 / (4.0 x 10.0) = 650 ->
  // 6.50 m; la (cm) 65000 / (13.5 pi 5.0) = 306.52 -> 307 (up) -> 3.07 m.
  Gravity();
  Catalogue(0, 0, 39990, 40000);
  morlak::g.usrAnc.usrCond[0].sngResFri = 5.0f;
  morlak::g.usrAnc.usrHor[0].sngHori = 23.2f;
  ExpectOneRow({"26.00", "S-2", "6.50", "3.07", "6.5"});
  EXPECT_EQ(Row().usrLsa.lngLen, 650);
  EXPECT_EQ(Row().usrLa.lngLen, 307);
  ExpectRecords();
  EXPECT_FLOAT_EQ(morlak::g.usrJoy[1].Sgl_Td[0], 26.0f);
}

// SUPERMC, Fellenius by sliding subtraction, both effects: theta 15, alpha
// 35, beta 50, tan(phi) 0.6, PFs 1.2: n = cos 50 + 0.6 sin 50 / 1.2 =
// 1.025810. Spacing 2.0 m, a single row; D 115 mm, Fs 2.5; four units, the
// units 1.5 to 3.0 m apart. The short spacing lengthens La to 4 x 1.5.
class SuperMcDesign : public HandDesignTest {
 protected:
  void SetUp() override {
    HandDesignTest::SetUp();
    SlopeOfOneAngle(15, 35, 0.6f, 2.0f, 1, 1, 9);
    auto& a = morlak::g.usrAnc;
    a.intPrCalcType = 1;
    morlak::g.tables.smcMin = 1.5f;
    morlak::g.tables.smcMax = 3.0f;
    auto t = StrongSize(9, "SMC-4", 50, 115);
    t.intTdN = 4;
    UseCatalogue({Method(1, 0, "PC"), Method(1, 9, "SUPERMC")}, {t});
  }
  void ExpectSpacing(float laBefore) {
    EXPECT_EQ(Row().intSpacingAdj, 1);
    EXPECT_FLOAT_EQ(Row().usrSavedLa.sngLaDec, laBefore);
    EXPECT_FLOAT_EQ(Row().usrSavedLsa.sngLen, 0.88f);  // 3.5 / 4 = 0.875 up
    EXPECT_FLOAT_EQ(Row().usrLa.sngLaDec, 6.0f);
    const TypKekka& k = morlak::g.usrKekka[0];
    EXPECT_EQ(k.intKekkaType, 0);
    EXPECT_EQ(k.intTaikataiNum, 4);
    EXPECT_FLOAT_EQ(k.Tei_lsa, 1.50f);
  }
};

TEST_F(SuperMcDesign, SiShortSpacingLengthensLaToTheMinimum) {
  // Pr 150.0: Po = 146.226 -> 146.3; Td = 146.3 x 2.0 / 1 = 292.6 kN.
  // la = 292600 x 2.5 / (115 pi 0.6) = 3374.5 -> 3375 -> 3.38 m; La 3.5;
  // 3.5 / 4 -> 0.88 < 1.5: La 4 x 1.5 = 6.0, spacing 1.50 (the minimum).
  auto& a = morlak::g.usrAnc;
  a.dblPrMinus = 150.0;
  a.usrCond[1].sngResFri = 0.6f;
  ExpectOneRow({"292.6", "SMC-4", "1.50", "3.38", "6.0"});
  EXPECT_FLOAT_EQ(Row().usrForce.sngPo, 146.3f);
  EXPECT_EQ(Row().usrLa.lngLen, 3375);
  ExpectSpacing(3.5f);
}

TEST_F(SuperMcDesign, GravityShortSpacingLengthensLaToTheMinimum) {
  // Pr 15.0 tf/m: Po = 14.623 -> 14.7; Td = 29.4 tf.
  // la (cm) = 29400 x 2.5 / (11.5 pi 6.0) = 339.07 -> 340 (up) -> 3.40 m; La 3.5.
  Gravity();
  auto& a = morlak::g.usrAnc;
  a.dblPrMinus = 15.0;
  a.usrCond[0].sngResFri = 6.0f;
  ExpectOneRow({"29.40", "SMC-4", "1.50", "3.40", "6.0"});
  EXPECT_FLOAT_EQ(Row().usrForce.sngPo, 14.7f);
  EXPECT_EQ(Row().usrLa.lngLen, 340);
  ExpectSpacing(3.5f);
}

// SSL-P on sand, Bishop, resistance addition, both effects: theta 20, alpha
// 30, tan(phi) 0.5, PFs 1.2: m_alpha = cos 20 (1 + tan 20 x 0.5 / 1.2) =
// 1.0822; n = cos 50 + 0.5 sin 30 / 1.0822 = 0.873799. Spacing 2.0 m, two
// rows. Fb 2.0, qu 1.0 MPa, k0 0.5, phi 30: L = sqrt(6 Td / 523.599) (Td kN).
// F 20000, Fh 1.4: Pu = (0.065825 ln 2 + 0.451012) x 1000 = 496.638, Pa
// 354.74. P-1 is too weak for Td; P-2 carries it.
class SandClosureDesign : public HandDesignTest {
 protected:
  void SetUp() override {
    HandDesignTest::SetUp();
    SlopeOfOneAngle(20, 30, 0.5f, 2.0f, 2, 1, 16);
    auto& a = morlak::g.usrAnc;
    a.intAnteiCalctype = 1;
    a.sngPSafetyFac = 1.2f;
    auto size = [](int16_t num, const std::string& name, int32_t tusN, int32_t tysN) {
      auto t = WithLoads(Tendon(1, 16, 0, num, name, 50, 0, 0, 135), tusN, tysN, tusN / 10, tysN / 10);
      t.sngTdSslF = 20000;
      t.sngTdSslShiatutai = 0.5f;
      return t;
    };
    UseCatalogue({Method(1, 0, "PC"), Method(1, 16, "SSL-P")},
                 {size(0, "P-1", 400000, 400000), size(1, "P-2", 600000, 500000)});
    auto& d = a.usrTENDONDetail[0];
    d.intDoshitu = 1;
    d.sngHeisokuAnzenritu = 2.0f;
    d.sngqu = 1.0f;
    d.sngk0 = 0.5f;
    d.sngFai = 30;
    d.sngHakaiAnzenritu = 1.4f;
  }
  void ExpectClosure() {
    const auto& r = Row();
    EXPECT_FLOAT_EQ(r.usrLa.sngLa, 2.00f);
    EXPECT_FLOAT_EQ(r.sngSslClose, 2.0f);  // L equal to the longest step
    EXPECT_FLOAT_EQ(r.sngSslPuEst, 496.638f);
    EXPECT_NEAR(r.sngSslPa, 354.742f, 1e-3);
    EXPECT_NEAR(morlak::g.usrAnc.dblnalpha, 1.0822, 1e-12);
    const TypKekka& k = morlak::g.usrKekka[0];
    EXPECT_EQ(k.intKekkaType, 4);
    EXPECT_FLOAT_EQ(k.snghr, 2.0f);
    EXPECT_FLOAT_EQ(k.sngShiatutai, 0.5f);
    EXPECT_FLOAT_EQ(k.SSLDoshitu, 1.0f);
    EXPECT_FLOAT_EQ(k.Tei_lsa, 0);
    EXPECT_FLOAT_EQ(morlak::g.usrJoy[1].sngHeisoku, 2.0f);
  }
};

TEST_F(SandClosureDesign, SiClosureAtItsLongestStepAndLaBelowTheMinimum) {
  // Pr 305.8: Po = 349.966 -> 350.0 = Td. L = sqrt(2100 / 523.599) = 2.0027
  // -> 2.00: step 2.0; La = 2.0 + 0.5 = 2.5 (the minimum length does not
  // apply to closures). Pa 354.74 >= 350.0. P-1: 0.60 x 400 = 240 < Td.
  morlak::g.usrAnc.sngGRest = {0, 305.8f};
  ExpectOneRow({"350.0", "P-2", "－", "－", "2.5"});
  ExpectClosure();
}

TEST_F(SandClosureDesign, GravityClosureAtItsLongestStep) {
  // Pr 31.2 tf/m: Po = 35.706 -> 35.7 tf = Td = 350.097 kN:
  // L = sqrt(6 x 350.097 / 523.599) = 2.0030 -> 2.00: step 2.0; La 2.5.
  // P-1: 0.60 x 40.0 = 24.0 < 35.7 tf.
  Gravity();
  morlak::g.usrAnc.sngGRest = {31.2f, 0};
  ExpectOneRow({"35.70", "P-2", "－", "－", "2.5"});
  ExpectClosure();
}

// RSI, JGS permanent in an earthquake (0.75 Tus, 0.90 Tys), Fellenius,
// tightening only: theta 10, alpha 40, tan(phi) 0.8: n = 0.8 sin 50 =
// 0.612836. Spacing 1.5 m, a single row; U 40 mm, pipe 30 mm, D 135 mm, Fs
// 2.5, rate 1.5, tau_ta 1.0. Every length is shorter than the minimum 3.0 m.
class ShortRsiDesign : public HandDesignTest {
 protected:
  void SetUp() override {
    HandDesignTest::SetUp();
    SlopeOfOneAngle(10, 40, 0.8f, 1.5f, 1, 1, 17);
    auto& a = morlak::g.usrAnc;
    a.bytEffPul = 0;
    a.bytTensType = 2;
    auto t = StrongSize(17, "R-1", 40, 135);
    t.sngTdRsiDt = 30;
    UseCatalogue({Method(1, 0, "PC"), Method(1, 17, "RSI")}, {t});
    a.usrTENDON[0].sngStrsAdh = {16.0f, 1.6f};
    a.usrTENDONDetail[0].RSI_TauR = 1.5f;
    a.usrTENDONDetail[0].RSI_TauTa = 1.0f;
  }
  void ExpectMinimum(int32_t lsa, int32_t lp, float sngLp, int32_t la) {
    EXPECT_EQ(Row().usrLsa.lngLen, lsa);
    EXPECT_EQ(Row().lngRsiLp, lp);
    EXPECT_FLOAT_EQ(Row().sngRsiLp, sngLp);
    EXPECT_EQ(Row().usrLa.lngLen, la);
    EXPECT_FLOAT_EQ(Row().usrLa.sngLaRnd, 2.5f);  // from lsa 2.30
    const TypKekka& k = morlak::g.usrKekka[0];
    EXPECT_FLOAT_EQ(k.Tei_lsaDash, sngLp);
    EXPECT_DOUBLE_EQ(k.KeisuTus, 0.75);
    EXPECT_DOUBLE_EQ(k.KeisuTys, 0.90);
    EXPECT_EQ(k.strKasetuEikyu, "ランクA(地震時)");
    EXPECT_EQ(morlak::g.usrJoy[1].Byt_PullType, 1);
  }
};

TEST_F(ShortRsiDesign, SiLaIsTheMinimumLength) {
  // Pr 60.0: Po = 97.906 -> 97.9; Td = 97.9 x 1.5 / 1 = 146.85 -> 146.9 kN.
  // lsa 146900 / 64 = 2295.3 -> 2295 -> 2.30 m; lp 146900 / (30 pi) = 1558.7
  // -> 1559 -> 1.56 m; la 146900 x 2.5 / (135 pi 0.75) = 1154.6 -> 1155 ->
  // 1.16 m; La 2.30 -> 2.5 -> the minimum 3.0.
  morlak::g.usrAnc.sngGRest = {0, 60.0f};
  ExpectOneRow({"146.9", "R-1", "2.30", "1.16", "3.0"});
  ExpectMinimum(2295, 1559, 1.56f, 1155);
  EXPECT_FLOAT_EQ(Row().sngTauFs, 0.75f);
}

TEST_F(ShortRsiDesign, GravityLaIsTheMinimumLength) {
  // Pr 6.0 tf/m: Po = 9.7906 -> 9.8; Td = 14.7 tf = 144.158 kN; tau_ba 16.0
  // kgf/cm2 = 1.569064 N/mm2: lsa 144158 / (40 x 1.569064) = 2296.9 -> 2297
  // -> 2.30 m; lp 144158 / (30 pi) = 1529.6 -> 1530 -> 1.53 m; la (cm)
  // 14700 x 2.5 / (13.5 pi 5.0 x 1.5) = 115.53 -> 116 (up) -> 1.16 m; La 3.0.
  Gravity();
  morlak::g.usrAnc.usrCond[0].sngResFri = 5.0f;
  morlak::g.usrAnc.sngGRest = {6.0f, 0};
  ExpectOneRow({"14.70", "R-1", "2.30", "1.16", "3.0"});
  ExpectMinimum(2297, 1530, 1.53f, 116);
  EXPECT_FLOAT_EQ(Row().sngTauFs, 7.5f);
}

// A force per anchor count (Td = Po / 2 anchors), Fellenius, resistance
// addition, both effects, theta 20, alpha 30: n = 1.025810; the drilling
// diameter fixed at 115 mm for the slope (the catalogue's 135 is not used);
// JGS permanent (0.60 Tus, 0.75 Tys); U 40 mm, Fs 2.5.
class PerAnchorCountDesign : public HandDesignTest {
 protected:
  void SetUp() override {
    HandDesignTest::SetUp();
    SlopeOfOneAngle(20, 30, 0.5f, 2.0f, 2, 1, 11);
    auto& a = morlak::g.usrAnc;
    a.intPrType = 1;
    a.sngAncNum = 2;
    a.intGSakukouType = 1;
    a.intGSakukou = 115;
    a.usrTENDON[0].sngStrsAdh = {10.0f, 1.0f};
  }
  // Td for both unit systems: SI Pr 200 -> Po 194.968 -> 195.0, Td 97.5 kN;
  // gravity Pr 20.4 -> Po 19.887 -> 19.9, Td 9.95 -> 10.0 tf.
  void Force(bool gravity) {
    auto& a = morlak::g.usrAnc;
    if (gravity) {
      Gravity();
      a.usrCond[0].sngResFri = 5.0f;
      a.sngGRest = {20.4f, 0};
    } else {
      a.sngGRest = {0, 200.0f};
    }
  }
  void ExpectFixedDiameter() {
    EXPECT_EQ(morlak::g.usrKekka[0].sakukoukei, 115);
    EXPECT_EQ(morlak::g.usrJoy[1].Int_DigFAI, 115);
  }
};

// OPC (maker 11): lsa is at least the load-bearing body of the N-value class.
class OpcDesign : public PerAnchorCountDesign {
 protected:
  void SetUp() override {
    PerAnchorCountDesign::SetUp();
    auto t = StrongSize(11, "OPC-1", 40, 135);
    t.intTdOpc = {4100, 3350};
    UseCatalogue({Method(1, 0, "PC"), Method(1, 11, "OPC")}, {t});
  }
};

TEST_F(OpcDesign, SiBearingBodyOfNFiftyAndMoreDecidesLa) {
  // bytNType 1: TD_OPCS 3350 -> 3.35 m. lsa 97500 / (40 x 1.0) = 2437.5 ->
  // 2438 -> 2.44 m, raised to 3.35; la 97500 x 2.5 / (115 pi 0.5) = 1349.3
  // -> 1349 -> 1.35 m; La 3.35 -> 3.5.
  Force(false);
  morlak::g.usrAnc.bytNType = 1;
  ExpectOneRow({"97.5", "OPC-1", "3.35", "1.35", "3.5"});
  EXPECT_FLOAT_EQ(Row().usrForce.sngPo, 195.0f);
  EXPECT_EQ(Row().usrLsa.lngLen, 2438);
  EXPECT_FLOAT_EQ(Row().sngLsaMin, 3.35f);
  EXPECT_EQ(Row().usrLa.lngLen, 1349);
  ExpectFixedDiameter();
  EXPECT_EQ(morlak::g.usrJoy[1].lng_OPCLen, 3350);
}

TEST_F(OpcDesign, GravityBearingBodyOfNThirtyFiveToFiftyDecidesLa) {
  // bytNType 0: TD_OPCL 4100 -> 4.10 m. lsa (cm) 10000 / (4.0 x 10.0) = 250
  // -> 2.50 m, raised to 4.10; la (cm) 25000 / (11.5 pi 5.0) = 138.40 -> 139
  // (up) -> 1.39 m; La 4.10 -> 4.5.
  Force(true);
  ExpectOneRow({"10.00", "OPC-1", "4.10", "1.39", "4.5"});
  EXPECT_FLOAT_EQ(Row().usrForce.sngPo, 19.9f);
  EXPECT_EQ(Row().usrLsa.lngLen, 250);
  EXPECT_EQ(Row().usrLa.lngLen, 139);
  ExpectFixedDiameter();
  EXPECT_EQ(morlak::g.usrJoy[1].lng_OPCLen, 4100);
}

// SEEE (method 2, maker 1) of steel type 2, the long fittings (bytBindType
// 1): sleeve 150, fixing 100, ring 45 mm; parts (150 + 100 + 45) / 1000 =
// 0.295 m; lsa = bond + 150 + 45 mm rounded up to 0.01 m. An lsa above the
// parts is marked red in the table, as the check is written.
class SeeeDesign : public PerAnchorCountDesign {
 protected:
  void SetUp() override {
    PerAnchorCountDesign::SetUp();
    auto& a = morlak::g.usrAnc;
    a.usrTENDON[0].intCode = 2;
    a.usrTENDON[0].intMeCode = 1;
    a.usrTENDON[0].intStaNo = 2;
    a.bytBindType = 1;
    auto t = WithLoads(Tendon(2, 1, 2, 0, "F-UA1", 40, 0, 0, 135), 1000000, 1000000, 100000, 100000);
    t.usrTdLen[0] = {100, 60, 20};
    t.usrTdLen[1] = {150, 100, 45};
    UseCatalogue({Method(2, 0, "SEEE-G"), Method(2, 1, "SEEE", 4)}, {t});
  }
  void ExpectFittings(float lsaMin) {
    EXPECT_FLOAT_EQ(Row().sngSeeeParts, 0.295f);
    EXPECT_FLOAT_EQ(Row().sngLsaMin, lsaMin);
    EXPECT_EQ(Row().intCalType, 2);
    EXPECT_EQ(core.rows[1].cell[6].color, kRed);
    EXPECT_EQ(core.rows[1].cell[8].color, kBlack);
    const TypKekka& k = morlak::g.usrKekka[0];
    EXPECT_EQ(k.intKekkaType, 1);
    EXPECT_EQ(k.SEEE_lsaHantei, 1);
    const typ_Anc& q = morlak::g.usrJoy[1];
    EXPECT_FLOAT_EQ(q.Sgl_MansL, 150);
    EXPECT_FLOAT_EQ(q.Sgl_TeiL, 100);
    EXPECT_FLOAT_EQ(q.sgl_RingL, 45);
    EXPECT_EQ(q.Int_Stdd1, 3);
    ExpectFixedDiameter();
  }
};

TEST_F(SeeeDesign, SiLongFittingsAddToTheBond) {
  // bond 2.44 m (as OPC): 2440 + 150 + 45 = 2635 mm -> 2.64 m; la 1.35 m;
  // La 2.64 -> 3.0.
  Force(false);
  ASSERT_NO_FATAL_FAILURE(ExpectCells({"97.5", "F-UA1", "2.64", "1.35", "3.0"}));
  EXPECT_FLOAT_EQ(Row().usrSeeeLsa.sngLen, 2.44f);
  ExpectFittings(2.64f);
}

TEST_F(SeeeDesign, GravityLongFittingsAddToTheBond) {
  // bond 2.50 m: 2500 + 150 + 45 = 2695 mm -> 2.70 m; la 1.39 m; La 3.0.
  Force(true);
  ASSERT_NO_FATAL_FAILURE(ExpectCells({"10.00", "F-UA1", "2.70", "1.39", "3.0"}));
  EXPECT_FLOAT_EQ(Row().usrSeeeLsa.sngLen, 2.50f);
  ExpectFittings(2.70f);
}

// QSA, Janbu by sliding subtraction with the tightening effect alone:
// theta 15, alpha 30, tan(phi) 0.7, PFs 1.2, fo 1.1: n_alpha = cos^2 15 (1 +
// tan 15 x 0.7 / 1.2) = 1.0788; n = sin 30 x 0.7 / 1.0788 x 1.1 / 1.2 =
// 0.297398. Spacing 2.0 m, two rows; D 135 mm, tendon 40 mm, L3 400 mm,
// sigma_ca 5.0: Ac = (135^2 - 40^2) pi / 4 = 13057. The length the friction
// must supply exceeds L3, which the table marks red beside lsa = L3.
class QsaDesign : public HandDesignTest {
 protected:
  void SetUp() override {
    HandDesignTest::SetUp();
    SlopeOfOneAngle(15, 30, 0.7f, 2.0f, 2, 1, 20);
    auto& a = morlak::g.usrAnc;
    a.intAnteiCalctype = 2;
    a.intPrCalcType = 1;
    a.bytEffPul = 0;
    a.dblFo = 1.1;
    auto t = StrongSize(20, "Q-1", 50, 135);
    t.sngTdSslDs = 40;
    t.intTdSslL3 = 400;
    UseCatalogue({Method(1, 0, "PC"), Method(1, 20, "QSA")}, {t});
    a.usrTENDONDetail[0].sngSigmaca = 5.0f;
  }
  void ExpectQsa(int32_t la, float L) {
    const auto& r = Row();
    EXPECT_EQ(r.usrLa.lngLen, la);
    EXPECT_FLOAT_EQ(r.sngSslAc, 13057.0f);
    EXPECT_FLOAT_EQ(r.sngSslL, L);
    EXPECT_EQ(r.usrLsa.lngLen, 400);
    EXPECT_FLOAT_EQ(r.sngSslUnit, 400.0f);
    EXPECT_NEAR(morlak::g.usrAnc.dblnalpha, 1.0788, 1e-12);
    const auto& c = core.rows[1].cell;
    EXPECT_EQ(c[6].color, kRed);  // L > L3
    EXPECT_EQ(c[7].color, kBlack);
    EXPECT_EQ(c[8].color, kBlack);
    const TypKekka& k = morlak::g.usrKekka[0];
    EXPECT_EQ(k.intKekkaType, 7);
    EXPECT_EQ(k.QSAL2Hantei, 1);
    EXPECT_FLOAT_EQ(k.sngL2, 0.40f);
    EXPECT_FLOAT_EQ(k.SSLSigmaca, 5.0f);
    EXPECT_EQ(k.strKouka, "締め付け効果");
  }
};

TEST_F(QsaDesign, SiFrictionLengthBeyondTheFurtherLength) {
  // Pr 50.0: Po = 168.125 -> 168.2 = Td. D pi tau = 169.646 (tau 0.4):
  // la = 168.2 x 2.5 / 169.646 = 2.47869 -> 2.479 m, shown 2.48; L =
  // (168200 - 5.0 x 13057) / 169.646 = 606.6 -> 607 > 400; lsa 0.40;
  // La from 2.48, below the minimum: 3.0.
  auto& a = morlak::g.usrAnc;
  a.dblPrMinus = 50.0;
  a.usrCond[1].sngResFri = 0.4f;
  ASSERT_NO_FATAL_FAILURE(ExpectCells({"168.2", "Q-1", "0.40", "2.48", "3.0"}));
  EXPECT_FLOAT_EQ(Row().usrForce.sngPo, 168.2f);
  ExpectQsa(2479, 607.0f);
}

TEST_F(QsaDesign, GravityFrictionLengthBeyondTheFurtherLength) {
  // Pr 5.0 tf/m: Po = 16.812 -> 16.9 tf = Td = 165.732 kN; tau 4.0 kgf/cm2 =
  // 0.392266 N/mm2, D pi tau = 166.366: la = 2.49048 -> 2.490 m, shown 2.49;
  // L = (165732 - 65285) / 166.366 = 603.8 -> 604; La 3.0.
  Gravity();
  auto& a = morlak::g.usrAnc;
  a.dblPrMinus = 5.0;
  a.usrCond[0].sngResFri = 4.0f;
  ASSERT_NO_FATAL_FAILURE(ExpectCells({"16.90", "Q-1", "0.40", "2.49", "3.0"}));
  ExpectQsa(2490, 604.0f);
}

// Wedge anchor with the test value k = 1000 N/cm3: k r = 375.0, tau_w =
// 375.0 / 2 / 100 = 1.875 -> 1.88 (half up), whatever tau. Fellenius,
// theta 20, alpha 30, tan(phi) 0.5 (n = 1.025810), spacing 2.0 m, two rows;
// D 90 mm, Fs 2.5: la = 2500 Td / (90 pi 1.88) = 4.70316 Td (mm, Td in
// kN); by q it is shorter. A restraint of exactly 3.0 m after rounding is
// within the limit; the next step 3.2 m is red in columns 7 and 8.
TEST_F(HandDesignTest, WedgeAnchorWithTheTestValueAtTheRestraintLimit) {
  struct Case {
    int16_t unit;
    float pr;
    const char* td;
    float la1mm;
    const char* laRnd;
    const char* laDec;
    int32_t color;
  };
  const Case cases[] = {
      // Po = 653.5 / 1.025810 = 637.06 -> 637.1; 2996.4 -> 2996 -> 3.00 -> 3.0;
      // tip 3.0 - 3.0 = 0 -> 1.0; total 4.0.
      {1, 653.5f, "637.1", 2996, "3.0", "4.0", kBlack},
      // Po = 638.03 -> 638.1; 3001.1 -> 3001 -> 3.01 -> 3.2; tip 1.0; total 4.2.
      {1, 654.5f, "638.1", 3001, "3.2", "4.2", kRed},
      // Po = 64.827 -> 64.9 tf = 636.452 kN; 2993.3 -> 2993 -> 3.00 -> 3.0.
      {0, 66.5f, "64.90", 2993, "3.0", "4.0", kBlack},
      // Po = 65.119 -> 65.2 tf = 639.394 kN; 3007.2 -> 3007 -> 3.01 -> 3.2.
      {0, 66.8f, "65.20", 3007, "3.2", "4.2", kRed},
  };
  for (const Case& w : cases) {
    SetUp();
    SlopeOfOneAngle(20, 30, 0.5f, 2.0f, 2, 1, 19);
    UseCatalogue({Method(1, 0, "PC"), Method(1, 19, "KSB")},
                 {WithLoads(Tendon(1, 19, 0, 0, "W-9", 50, 0, 0, 90), 2000000, 2000000, 200000, 200000)});
    auto& a = morlak::g.usrAnc;
    a.usrTENDONDetail[0].KUSABI_k_type = 1;
    a.usrTENDONDetail[0].KUSABI_k = 1000;
    a.usrCond[0].sngResFri = 5.0f;
    a.usrCond[1].sngResFri = 0.5f;
    morlak::g.pintUnit = w.unit;
    a.sngGRest = {w.unit == 0 ? w.pr : 0, w.unit == 1 ? w.pr : 0};
    ASSERT_EQ(core.subCalc(), 1) << w.td;
    const auto& c = core.rows[1].cell;
    EXPECT_EQ(c[3].text, w.td);
    EXPECT_EQ(c[6].text, "－") << w.td;
    EXPECT_EQ(c[7].text, w.laRnd) << w.td;
    EXPECT_EQ(c[8].text, w.laDec) << w.td;
    EXPECT_EQ(c[7].color, w.color) << w.td;
    EXPECT_EQ(c[8].color, w.color) << w.td;
    EXPECT_FLOAT_EQ(Row().sngKsbK, 1000.0f);
    EXPECT_FLOAT_EQ(Row().sngKsbTauW, 1.88f);
    EXPECT_FLOAT_EQ(Row().sngKsbLa1mm, w.la1mm) << w.td;
    EXPECT_FLOAT_EQ(morlak::g.usrKekka[0].snghr, 1.0f);
    TearDown();
  }
}
