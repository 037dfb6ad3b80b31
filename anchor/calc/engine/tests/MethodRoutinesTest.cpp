// The routines of the proprietary method families against hand-worked
// numbers (SI; pi = 3.1415926535897).
#include <gtest/gtest.h>

#include <cmath>

#include "anchor/calc/engine/tests/EngineFixture.h"

using namespace basCal;
using enginetest::EngineTest;
using enginetest::Method;
using enginetest::Tendon;

namespace {
constexpr int32_t kStrong = 5000000;  // 5000 kN: never the deciding check
}

class LoadDistributedTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto t4 = Tendon(1, 6, 0, 0, "KTB-4", 50, kStrong, kStrong);
    t4.intTdN = 4;
    auto t5 = Tendon(1, 6, 0, 1, "KTB-5", 50, kStrong, kStrong);
    t5.intTdN = 5;
    UseCatalogue({Method(1, 0, "PC"), Method(1, 6, "KTB")}, {t4, t5});
    StartRow(row_, 2);
  }
  // A KTB row on the first of the catalogue's `rows` tendons.
  void StartRow(typCALREC& r, int16_t rows) {
    r = typCALREC{};
    r.usrTen.intCode = 1;
    r.usrTen.intMeCode = 6;
    SetCalType(r);
    ASSERT_EQ(FindMaster(C(), r), 0);
    ASSERT_EQ(Catalogue().SearchTendon({1, 6, 0, 0}, {1, 6, 9999, 9999}, 0), rows);
    ASSERT_EQ(ReadTendonCandidate(C(), 0, r), 0);
    // la = 100000 x 2.5 / (pi 135 x 0.5) = 1178.9 mm -> 1.18 m; La is set by the minimum.
    r.usrForce.sngTd = 100;
  }
  typCALREC row_;
  SpacingPair pair_{1.0f, 2.0f};
};

TEST_F(LoadDistributedTest, SpacingWithinTheLimitsChangesNothing) {
  morlak::g.tables.limit.pusrM2.sngLow = 6.0f;  // La 6.00, 4 units -> 1.50
  EXPECT_EQ(CalcLoadDistributed(C(), row_, pair_), 0);
  EXPECT_FLOAT_EQ(row_.usrLa.sngLa, 1.18f);
  EXPECT_FLOAT_EQ(row_.usrLa.sngLaDec, 6.0f);
  EXPECT_FLOAT_EQ(row_.usrLsa.sngLen, 1.5f);
  EXPECT_EQ(row_.intSpacingAdj, 0);
  morlak::g.tables.limit.pusrM2.sngLow = 8.0f;  // 2.00: the maximum itself is within
  EXPECT_EQ(CalcLoadDistributed(C(), row_, pair_), 0);
  EXPECT_EQ(row_.intSpacingAdj, 0);
}

TEST_F(LoadDistributedTest, ShortSpacingLengthensTheAnchorBody) {
  morlak::g.tables.limit.pusrM2.sngLow = 3.0f;  // 3.00 / 4 = 0.75 < 1.0
  EXPECT_EQ(CalcLoadDistributed(C(), row_, pair_), 0);
  EXPECT_EQ(row_.intSpacingAdj, 1);
  EXPECT_FLOAT_EQ(row_.usrLa.sngLaDec, 4.0f);  // 4 x 1.0
  EXPECT_FLOAT_EQ(row_.usrLsa.sngLen, 1.0f);
  EXPECT_FLOAT_EQ(row_.usrSavedLa.sngLaDec, 3.0f);
  EXPECT_FLOAT_EQ(row_.usrSavedLsa.sngLen, 0.75f);
}

TEST_F(LoadDistributedTest, LongSpacingTakesMoreUnits) {
  morlak::g.tables.limit.pusrM2.sngLow = 9.0f;  // 9.00 / 4 = 2.25 > 2.0
  const int16_t first = row_.intTenIdx;
  EXPECT_EQ(CalcLoadDistributed(C(), row_, pair_), 0);
  EXPECT_EQ(row_.intSpacingAdj, 2);
  EXPECT_EQ(row_.intSavedTenIdx, first);
  EXPECT_EQ(TenOf(g, row_).strTdName, "KTB-5");
  EXPECT_FLOAT_EQ(row_.usrLsa.sngLen, 1.8f);  // 9.00 / 5
  // Nothing larger (and MT_INTFLG 0): the candidate fails.
  morlak::g.tables.limit.pusrM2.sngLow = 11.0f;  // 11 / 5 = 2.20
  row_.intTdNum = 0;
  EXPECT_EQ(CalcLoadDistributed(C(), row_, pair_), 1);
}

// A method that may move on to the next steel type (MT_INTFLG 1) goes on
// from the candidate it moved to: after the first row of the next steel type
// the next larger one is that type's next row (the search from the row's own
// steel type would find the first steel type's rows, or that same row, again
// and again). La 9.00 m and maximum 2.0: 9.00 / 2 = 4.50 for every 2-unit
// tendon, 9.00 / 5 = 1.80 for the 5-unit one, the last row of steel type 1.
TEST_F(LoadDistributedTest, SpacingGoesOnIntoTheNextSteelType) {
  auto unitsOf = [](int16_t st, int16_t num, int16_t n) {
    auto t = Tendon(1, 6, st, num, "K" + std::to_string(st) + "-" + std::to_string(num), 50, kStrong, kStrong);
    t.intTdN = n;
    return t;
  };
  morlak::g.tables.limit.pusrM2.sngLow = 9.0f;
  for (const int16_t last : {int16_t{5}, int16_t{2}}) {
    SCOPED_TRACE(last);
    UseCatalogue({Method(1, 0, "PC"), Method(1, 6, "KTB", 2, "1")},
                 {unitsOf(0, 0, 2), unitsOf(0, 1, 2), unitsOf(1, 0, 2), unitsOf(1, 1, last)});
    basCal::g.usrCalMst.clear();
    basCal::g.usrCalTen.clear();
    typCALREC r;
    StartRow(r, 4);
    const int16_t first = r.intTenIdx;
    if (last == 5) {
      EXPECT_EQ(CalcLoadDistributed(C(), r, {1.0f, 2.0f}), 0);
      EXPECT_EQ(TenOf(g, r).strTdName, "K1-1");
      EXPECT_FLOAT_EQ(r.usrLsa.sngLen, 1.8f);
      EXPECT_EQ(r.intSpacingAdj, 2);
      EXPECT_EQ(r.intSavedTenIdx, first);
      EXPECT_EQ(r.usrTen.intStaNo, 0);  // the row keeps its steel type
    } else {
      // No tendon with enough units: the candidate fails once every row is tried.
      EXPECT_EQ(CalcLoadDistributed(C(), r, {1.0f, 2.0f}), 1);
      EXPECT_EQ(TenOf(g, r).strTdName, "K1-1");
    }
  }
}

// The spacing is La / n rounded up to 0.01 m on its decimal value: 5.5 / 5 and
// 4.4 / 4 are 1.10 (not 1.11), so a maximum of 1.1 holds them; 3.5 / 3 =
// 1.1667 goes up to 1.17. In gravitational units la is worked in cm: Td 10 tf,
// tau 5.0 kgf/cm2, D 13.5 cm: 25000 / (13.5 pi 5.0) = 117.89 -> 118 cm, 1.18 m,
// as the SI row's 100 kN on 0.5 N/mm2; the minimum length sets La in both.
TEST_F(LoadDistributedTest, SpacingIsTheDecimalQuotientInBothUnitSystems) {
  struct Case {
    float low;
    int16_t units;
    float spacing;
    int16_t adj;
  } cases[] = {{5.5f, 5, 1.10f, 0}, {4.4f, 4, 1.10f, 0}, {3.5f, 3, 1.17f, 2}, {2.2f, 2, 1.10f, 0}};
  for (int16_t unit : {int16_t{1}, int16_t{0}}) {
    morlak::g.pintUnit = unit;
    if (unit == 0) {
      morlak::g.usrAnc.usrCond[0].sngResFri = 5.0f;
      row_.usrForce.sngTd = 10;
    }
    for (const Case& w : cases) {
      SCOPED_TRACE(std::to_string(unit) + ": La " + std::to_string(w.low));
      morlak::g.tables.limit.pusrM2.sngLow = w.low;
      g.usrCalTen[static_cast<size_t>(row_.intTenIdx)].intTdN = w.units;
      typCALREC r = row_;
      // 1.17 > 1.1: the 5-unit tendon is taken, 3.5 / 5 = 0.70.
      EXPECT_EQ(CalcLoadDistributed(C(), r, {1.0f, 1.1f}), 0);
      EXPECT_FLOAT_EQ(r.usrLa.sngLa, 1.18f);
      EXPECT_EQ(r.intSpacingAdj, w.adj);
      if (w.adj == 0) EXPECT_FLOAT_EQ(r.usrLsa.sngLen, w.spacing);
      else {
        EXPECT_FLOAT_EQ(r.usrSavedLsa.sngLen, w.spacing);
        EXPECT_FLOAT_EQ(r.usrLsa.sngLen, 0.70f);
      }
    }
  }
}

// KTB (maker 6) and SUPERMC (maker 9) each check their own pair: La 4.0 m over
// 4 units is 1.00 m, within KTB's 1.0-2.0 but below SUPERMC's 1.5, which
// lengthens La to 4 x 1.5 = 6.0 m.
TEST_F(EngineTest, EachLoadDistributedMethodTakesItsOwnSpacingPair) {
  auto& tb = morlak::g.tables;
  tb.ktbMin = 1.0f;
  tb.ktbMax = 2.0f;
  tb.smcMin = 1.5f;
  tb.smcMax = 3.0f;
  tb.limit.pusrM2.sngLow = 4.0f;
  struct Case {
    int16_t maker;
    int16_t calType, adj;
    float laDec, spacing;
  } cases[] = {{6, 3, 0, 4.0f, 1.0f}, {9, 8, 1, 6.0f, 1.5f}};
  for (const Case& w : cases) {
    SCOPED_TRACE(w.maker);
    auto t = Tendon(1, w.maker, 0, 0, "LD", 50, kStrong, kStrong);
    t.intTdN = 4;
    auto r = RowFor(Method(1, w.maker, "LD"), t, 100);
    EXPECT_EQ(r.intCalType, w.calType);
    EXPECT_EQ(CalcByMethod(C(), r), 0);
    EXPECT_EQ(r.intSpacingAdj, w.adj);
    EXPECT_FLOAT_EQ(r.usrLa.sngLaDec, w.laDec);
    EXPECT_FLOAT_EQ(r.usrLsa.sngLen, w.spacing);
  }
}

namespace {
// An SSL-CE tendon: drilling 135 mm, ds 12.7 mm, L2 1000 mm, L3 300 mm.
typTENDONREC SslCeTendon() {
  auto t = Tendon(1, 7, 0, 0, "SSL", 50, kStrong, kStrong, 135);
  t.sngTdSslDs = 12.7f;
  t.intTdSslL2 = 1000;
  t.intTdSslL3 = 300;
  return t;
}
struct SslCeLengths {
  int32_t laMm;
  float la, ac, L;
  int extNum;
  int32_t extMm;
  float unit, total, lsa, laDec;
};
void ExpectSslCe(const typCALREC& r, const SslCeLengths& w) {
  EXPECT_EQ(r.usrLa.lngLen, w.laMm);
  EXPECT_FLOAT_EQ(r.usrLa.sngLa, w.la);
  EXPECT_FLOAT_EQ(r.sngSslAc, w.ac);
  EXPECT_FLOAT_EQ(r.sngSslL, w.L);
  EXPECT_EQ(r.bytSslExtNum, w.extNum);
  EXPECT_EQ(r.lngSslExt, w.extMm);
  EXPECT_FLOAT_EQ(r.sngSslUnit, w.unit);
  EXPECT_FLOAT_EQ(r.sngSslTotal, w.total);
  EXPECT_FLOAT_EQ(r.usrLsa.sngLen, w.lsa);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaDec, w.laDec);
}
}  // namespace

TEST_F(EngineTest, CompressionSslCeExtendsTheUnitIn500mmSteps) {
  auto r = RowFor(Method(1, 7, "CE"), SslCeTendon(), 300);
  EXPECT_EQ(r.intCalType, 4);
  // la = 300 x 2.5 / (135 pi 0.5) = 3.537 m; Ac = (135^2 - 12.7^2) pi / 4 = 14187 mm2;
  // L = 300000 / 212.0575 - 300 = 1114.71 -> 1115 > 1000: one step, unit 1500, total 1800;
  // La 3.537 rounded up to 0.5 is 4.0.
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  ExpectSslCe(r, {3537, 3.54f, 14187.0f, 1115.0f, 1, 500, 1500.0f, 1800.0f, 1.8f, 4.0f});
  // L2 500: 1000 < 1115 <= 1500, two steps.
  g.usrCalTen[0].intTdSslL2 = 500;
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_EQ(r.bytSslExtNum, 2);
  EXPECT_EQ(r.lngSslExt, 1000);
  EXPECT_FLOAT_EQ(r.sngSslUnit, 1500.0f);
  // The grout share: (300000 - 5.4 x 14187) / 212.0575 - 300 = 753 <= 1000: no extension.
  g.usrCalTen[0].intTdSslL2 = 1000;
  r.usrDetail.sngSigmaca = 5.4f;
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_FLOAT_EQ(r.sngSslL, 753.0f);
  EXPECT_EQ(r.bytSslExtNum, 0);
  EXPECT_FLOAT_EQ(r.usrLsa.sngLen, 1.3f);
  // The unit must cover L itself, not L as shown in whole millimetres:
  // 275740 / 212.0575 - 300 = 1000.31, shown 1000, still one step beyond 1000.
  r.usrDetail.sngSigmaca = 0;
  r.usrForce.sngTd = 275.74f;
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_FLOAT_EQ(r.sngSslL, 1000.0f);
  EXPECT_EQ(r.bytSslExtNum, 1);
  EXPECT_FLOAT_EQ(r.sngSslUnit, 1500.0f);
  EXPECT_FLOAT_EQ(r.usrLsa.sngLen, 1.8f);
  // 1000.31 needs no second step: 1500 covers it.
  g.usrCalTen[0].intTdSslL2 = 500;
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_EQ(r.bytSslExtNum, 2);
  EXPECT_FLOAT_EQ(r.sngSslUnit, 1500.0f);
}

TEST_F(EngineTest, CompressionMinimumIsAppliedBeforeTheRounding) {
  auto t = Tendon(1, 7, 0, 0, "SSL", 50, kStrong, kStrong, 135);
  t.intTdSslL2 = 1000;
  t.intTdSslL3 = 300;
  auto r = RowFor(Method(1, 7, "CE"), t, 150);  // la 1.768, lsa 1.30
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaDec, 3.0f);
  g.usrCalTen[0].intTdSslL3 = 2200;  // lsa 3.20 -> 3.5
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_FLOAT_EQ(r.usrLsa.sngLen, 3.2f);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaDec, 3.5f);
  // The tensile check is the only rejection.
  r.usrForce.sngTd = 3100;  // 0.60 x 5000 = 3000
  EXPECT_EQ(CalcByMethod(C(), r), 1);
}

TEST_F(EngineTest, QsaTakesTheFurtherLengthAsTendonLength) {
  auto t = Tendon(1, 20, 0, 0, "QSA", 50, kStrong, kStrong, 135);
  t.intTdSslL3 = 400;
  auto r = RowFor(Method(1, 20, "QSA"), t, 300);
  EXPECT_EQ(r.intCalType, 23);
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_FLOAT_EQ(r.sngSslL, 1415.0f);  // 300000 / 212.0575, no L3 subtracted
  EXPECT_EQ(r.usrLsa.lngLen, 400);
  EXPECT_FLOAT_EQ(r.usrLsa.sngLen, 0.4f);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaDec, 4.0f);
}

// The length La starts from is the larger of la as shown (rounded up to
// 0.01 m) and the unit length, as for the other methods: the report's
// sentence "La = ... となるが" names it right below la.
TEST_F(EngineTest, CompressionTypesStartLaFromLaAsShown) {
  // la = 300 x 2.5 / (135 pi 0.5) = 3.5368 m, shown 3.54; SSL-CE unit 1.80 m, QSA 0.40 m.
  auto ce = RowFor(Method(1, 7, "CE"), SslCeTendon(), 300);
  EXPECT_EQ(CalcByMethod(C(), ce), 0);
  EXPECT_FLOAT_EQ(ce.usrLa.sngLa, 3.54f);
  EXPECT_FLOAT_EQ(ce.usrLa.sngLaMax, 3.54f);
  // the unit governs: la 150 x 2.5 / 212.0575 = 1.768 (1.77) < 1000 + 2200 mm
  g.usrCalTen[0].intTdSslL3 = 2200;
  ce.usrForce.sngTd = 150;
  EXPECT_EQ(CalcByMethod(C(), ce), 0);
  EXPECT_FLOAT_EQ(ce.usrLa.sngLaMax, 3.2f);
  auto tq = Tendon(1, 20, 0, 0, "QSA", 50, kStrong, kStrong, 135);
  tq.intTdSslL3 = 400;
  auto q = RowFor(Method(1, 20, "QSA"), tq, 300);
  EXPECT_EQ(CalcByMethod(C(), q), 0);
  EXPECT_FLOAT_EQ(q.usrLa.sngLaMax, 3.54f);
}

namespace {
// A gravitational case gives Td in tf and tau in kgf/cm2; the compression
// formulas take kN and N/mm2 (x 9.80665, x 9.80665 / 100), sigma_ca stays N/mm2.
TEST_F(EngineTest, CompressionTypesTakeGravitationalInputsInSi) {
  morlak::g.pintUnit = 0;
  morlak::g.usrAnc.usrCond[0].sngResFri = 5.1f;  // 0.500139 N/mm2
  // Td 30 tf = 294.1995 kN; D pi tau = 135 pi 0.500139 = 212.1209:
  // la = 294.1995 x 2.5 / 212.1209 = 3.4674 -> 3.467 m (3467 mm, 3.47);
  // L = 294199.5 / 212.1209 - 300 = 1086.97 -> 1087 > 1000: unit 1500, total 1800;
  // La 3.467 rounded up to 0.5 is 3.5. (Taken as 30 kN on 5.1 N/mm2: la 0.035,
  // L -286, no extension, La the minimum 3.0.)
  auto r = RowFor(Method(1, 7, "CE"), SslCeTendon(), 30);
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  ExpectSslCe(r, {3467, 3.47f, 14187.0f, 1087.0f, 1, 500, 1500.0f, 1800.0f, 1.8f, 3.5f});
  // sigma_ca 5.4 N/mm2 on Ac 14187 mm2: (294199.5 - 76609.8) / 212.1209 - 300 = 725.8 -> 726.
  r.usrDetail.sngSigmaca = 5.4f;
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_FLOAT_EQ(r.sngSslL, 726.0f);
  EXPECT_EQ(r.bytSslExtNum, 0);
  EXPECT_FLOAT_EQ(r.usrLsa.sngLen, 1.3f);
  // QSA: L = 294199.5 / 212.1209 = 1386.97 -> 1387; lsa L3 0.40; La 3.5 from la.
  auto tq = Tendon(1, 20, 0, 0, "QSA", 50, kStrong, kStrong, 135);
  tq.sngTdSslDs = 12.7f;
  tq.intTdSslL3 = 400;
  auto q = RowFor(Method(1, 20, "QSA"), tq, 30);
  EXPECT_EQ(CalcByMethod(C(), q), 0);
  EXPECT_FLOAT_EQ(q.sngSslL, 1387.0f);
  EXPECT_FLOAT_EQ(q.usrLsa.sngLen, 0.4f);
  EXPECT_FLOAT_EQ(q.usrLa.sngLaDec, 3.5f);
}

// Fb 2, qu 1.0 MPa, nu 0.25 (m = 0.333), phi 30; a field test of Tt 600 kN with
// Fh 2.5: Pa = 600 / 2.5 = 240 kN.
void SslMGround(TypDetailItemInf& d) {
  d.sngHeisokuAnzenritu = 2.0f;
  d.sngqu = 1.0f;
  d.sngPoason = 0.25f;
  d.sngFai = 30;
  d.IntGenbaHikinuki = 1;
  d.sngMaxKajyuu = 600;
  d.sngHakaiAnzenritu = 2.5f;
}
// Sand, Fb 1, qu 1.0 MPa, k0 0.5, phi 30, no field test, Fh 2.5.
void SslPSandGround(TypDetailItemInf& d) {
  d.sngHeisokuAnzenritu = 1.0f;
  d.sngqu = 1.0f;
  d.sngk0 = 0.5f;
  d.sngFai = 30;
  d.sngHakaiAnzenritu = 2.5f;
  d.intDoshitu = 1;
}
}  // namespace

TEST_F(EngineTest, ClosureSslMChoosesTheStepOfItsSteelType) {
  auto t0 = Tendon(1, 15, 0, 0, "M0", 50, kStrong, kStrong);
  t0.sngTdSslShiatutai = 0.5f;
  auto r = RowFor(Method(1, 15, "SSL-M"), t0, 200);
  auto& d = r.usrDetail;
  SslMGround(d);
  // L = sqrt(3 x 2 x 200 / (tan^2 30 x 1.0 x pi x 1000 x 0.333)) = 1.855 -> 1.86
  EXPECT_FLOAT_EQ(CalcClosureLenM(2.0f, 200, 1.0f, 0.25f, 30), 1.86f);
  EXPECT_EQ(CalcByMethod(C(), r), 1);  // steel type 0 stops at 1.5
  r.usrTen.intStaNo = 1;
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_FLOAT_EQ(r.sngSslClose, 2.0f);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaDec, 2.5f);  // 2.0 + 0.5
  EXPECT_FLOAT_EQ(r.usrLsa.sngLen, -1.0f);
  EXPECT_FLOAT_EQ(r.sngSslPa, 240.0f);
  // Fb 1: L = 1.44 -> step 1.5; Pa 240 carries Td 240, not 240.1.
  d.sngHeisokuAnzenritu = 1.0f;
  r.usrTen.intStaNo = 0;
  r.usrForce.sngTd = 240;
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_FLOAT_EQ(r.sngSslClose, 1.5f);
  r.usrForce.sngTd = 240.1f;
  EXPECT_EQ(CalcByMethod(C(), r), 1);
}

TEST_F(EngineTest, ClosureSslPAndTheEstimatedPullOut) {
  auto t = Tendon(1, 16, 0, 0, "P", 50, kStrong, kStrong);
  t.sngTdSslF = 100;
  auto r = RowFor(Method(1, 16, "SSL-P"), t, 50);
  auto& d = r.usrDetail;
  SslPSandGround(d);
  // Pu = (0.065825 ln(100 / 10000) + 0.451012) x 1.0 x 1000 = 147.877; Pa = 59.15.
  // Sand, Td 50: L = sqrt(150 / (tan^2 30 x pi x 1000 x 0.5)) = 0.54 -> step 1.5.
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_FLOAT_EQ(r.sngSslPuEst, 147.877f);
  EXPECT_NEAR(r.sngSslPa, 59.1508f, 1e-4);
  EXPECT_FLOAT_EQ(r.sngSslClose, 1.5f);
  EXPECT_FLOAT_EQ(CalcClosureLenPSand(1, 100, 1, 0, 0.5f, 30), 0.76f);
  d.intDoshitu = 2;  // no soil rule: L 0, the smallest step
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_FLOAT_EQ(r.usrLa.sngLa, 0);
  EXPECT_FLOAT_EQ(r.sngSslClose, 1.5f);
  r.usrForce.sngTd = 60;  // above Pa
  EXPECT_EQ(CalcByMethod(C(), r), 1);
}

// Clay (soil 0): L = sqrt(3 Fb Td cos phi / (pi tan phi (3c + 1000 qu k0 tan phi cos phi))).
// qu 1.0 MPa, k0 0.5, phi 30, c 50 kPa: tan 30 cos 30 = 0.5, so the bracket is
// 150 + 250 = 400 and the denominator pi x 0.57735 x 400 = 725.520. A field test
// of 1000 kN with Fh 2.5 gives Pa 400 kN; the bearing body is 0.5 m.
TEST_F(EngineTest, ClosureSslPClayInBothUnitSystems) {
  struct Case {
    int16_t unit;
    float fb, td;  // td in kN (SI) or tf
    float L;
    int16_t result;
    float step, laDec;
  } cases[] = {
      {1, 2, 200, 1.20f, 0, 1.5f, 2.0f},  // 1200 x 0.86603 / 725.520 = 1.4324, root 1.197
      {1, 3, 300, 1.80f, 0, 2.0f, 2.5f},  // 2338.27 / 725.520 = 3.2229, root 1.795
      {1, 3, 400, 2.07f, 1, 0, 0},        // 3.8961, root 2.073: no step that long
      // 35 tf = 343.233 kN: 2675.23 / 725.520 = 3.6873, root 1.920 (35 taken as kN: 0.61)
      {0, 3, 35, 1.92f, 0, 2.0f, 2.5f},
  };
  for (const Case& w : cases) {
    SCOPED_TRACE(std::to_string(w.unit) + ": Td " + std::to_string(w.td));
    basCal::DataInit();
    morlak::g.pintUnit = w.unit;
    auto t = Tendon(1, 16, 0, 0, "P", 50, kStrong, kStrong);
    t.sngTdSslShiatutai = 0.5f;
    auto r = RowFor(Method(1, 16, "SSL-P"), t, w.td);
    auto& d = r.usrDetail;
    d.intDoshitu = 0;
    d.sngHeisokuAnzenritu = w.fb;
    d.sngqu = 1.0f;
    d.sngk0 = 0.5f;
    d.sngFai = 30;
    d.sngC = 50;
    d.IntGenbaHikinuki = 1;
    d.sngMaxKajyuu = 1000;
    d.sngHakaiAnzenritu = 2.5f;
    EXPECT_EQ(CalcByMethod(C(), r), w.result);
    EXPECT_FLOAT_EQ(r.usrLa.sngLa, w.L);
    if (w.result != 0) continue;
    EXPECT_FLOAT_EQ(r.sngSslPa, 400.0f);
    EXPECT_FLOAT_EQ(r.sngSslClose, w.step);
    EXPECT_FLOAT_EQ(r.usrLa.sngLaDec, w.laDec);
    EXPECT_FLOAT_EQ(r.usrLsa.sngLen, -1.0f);
  }
}

// In gravitational units Td is in tf while qu (MPa) and Tt (kN) are not: the
// closure length and the pull-out check take Td x 9.80665 kN, tan^2 30 = 1/3.
TEST_F(EngineTest, ClosureSslTakesAGravitationalTdInKiloNewton) {
  morlak::g.pintUnit = 0;
  auto tm = Tendon(1, 15, 1, 0, "M1", 50, kStrong, kStrong);
  tm.sngTdSslShiatutai = 0.5f;
  auto m = RowFor(Method(1, 15, "SSL-M"), tm, 20);
  auto& d = m.usrDetail;
  SslMGround(d);
  // Td 20 tf = 196.133 kN: L = sqrt(3 x 2 x 196.133 / (1/3 x 1.0 x pi x 1000 x 0.333))
  // = sqrt(1176.80 / 348.72) = 1.837 -> 1.84, step 2.0 (Td taken as 20 would give 0.59).
  EXPECT_EQ(CalcByMethod(C(), m), 0);
  EXPECT_FLOAT_EQ(m.usrLa.sngLa, 1.84f);
  EXPECT_FLOAT_EQ(m.sngSslClose, 2.0f);
  EXPECT_FLOAT_EQ(m.usrLa.sngLaDec, 2.5f);
  // Fb 1: Td 24 tf = 235.36 kN, L = sqrt(706.08 / 348.72) = 1.42 -> 1.5, within Pa 240;
  // Td 25 tf = 245.17 kN, L = 1.45, exceeds Pa 240 kN and is refused.
  d.sngHeisokuAnzenritu = 1.0f;
  m.usrForce.sngTd = 24;
  EXPECT_EQ(CalcByMethod(C(), m), 0);
  EXPECT_FLOAT_EQ(m.usrLa.sngLa, 1.42f);
  EXPECT_FLOAT_EQ(m.sngSslClose, 1.5f);
  m.usrForce.sngTd = 25;
  EXPECT_EQ(CalcByMethod(C(), m), 1);
  EXPECT_FLOAT_EQ(m.usrLa.sngLa, 1.45f);

  // SSL-P sand, Td 10 tf = 98.0665 kN: L = sqrt(3 x 1 x 98.0665 / (1/3 x 1.0 x pi x 1000
  // x 0.5)) = sqrt(294.20 / 523.60) = 0.750 -> 0.75; Pu = 147.877 kN, Pa = 59.15 kN < Td.
  auto p = RowFor(Method(1, 16, "SSL-P"), Tendon(1, 16, 0, 0, "P", 50, kStrong, kStrong), 10);
  g.usrCalTen[static_cast<size_t>(p.intTenIdx)].sngTdSslF = 100;
  SslPSandGround(p.usrDetail);
  EXPECT_EQ(CalcByMethod(C(), p), 1);
  EXPECT_FLOAT_EQ(p.usrLa.sngLa, 0.75f);
  // Td 6 tf = 58.84 kN is carried by Pa 59.15 kN.
  p.usrForce.sngTd = 6;
  EXPECT_EQ(CalcByMethod(C(), p), 0);
  EXPECT_FLOAT_EQ(p.sngSslClose, 1.5f);
}

namespace {
struct WedgeLengths {
  float q, k, tauW, la1mm, la1, la2mm, la2;
};
void ExpectWedge(const typCALREC& r, const WedgeLengths& w) {
  EXPECT_FLOAT_EQ(r.sngKsbQ, w.q);
  EXPECT_FLOAT_EQ(r.sngKsbK, w.k);
  EXPECT_FLOAT_EQ(r.sngKsbTauW, w.tauW);
  EXPECT_FLOAT_EQ(r.sngKsbLa1mm, w.la1mm);
  EXPECT_FLOAT_EQ(r.sngKsbLa1, w.la1);
  EXPECT_FLOAT_EQ(r.sngKsbLa2mm, w.la2mm);
  EXPECT_FLOAT_EQ(r.sngKsbLa2, w.la2);
}
// Increase rate 1 and a pipe bond of 1.0 N/mm2.
void UnitRsiPipe(typCALREC& r) {
  r.usrDetail.RSI_TauR = 1.0f;
  r.usrDetail.RSI_TauTa = 1.0f;
}
struct RsiLengths {
  int32_t lsaMm;
  float lsa;
  int32_t lpMm;
  float lp, laMax, laDec;
};
void ExpectRsi(const typCALREC& r, const RsiLengths& w) {
  EXPECT_EQ(r.usrLsa.lngLen, w.lsaMm);
  EXPECT_FLOAT_EQ(r.usrLsa.sngLen, w.lsa);
  EXPECT_EQ(r.lngRsiLp, w.lpMm);
  EXPECT_FLOAT_EQ(r.sngRsiLp, w.lp);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaMax, w.laMax);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaDec, w.laDec);
}
}  // namespace

TEST_F(EngineTest, WedgeAnchorFrictionAndLengths) {
  // q = 4.0; k = 253.95 ln 4 + 508.38 = 860.43; k r = 322.7; tau_w = 322.7 / 2 / 100 = 1.61.
  EXPECT_FLOAT_EQ(CalcKusabiTauW(0, 0, 0.40f), 1.61f);
  EXPECT_FLOAT_EQ(CalcKusabiTauW(1, 500, 0.40f), 0.94f);  // 187.5 / 200 = 0.9375
  EXPECT_EQ(CalcKusabiTauW(0, 0, 0), 0);
  morlak::g.usrAnc.usrCond[1].sngResFri = 0.40f;
  auto r = RowFor(Method(1, 19, "W"), Tendon(1, 19, 0, 0, "W", 50, kStrong, kStrong, 90), 100);
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_FLOAT_EQ(r.sngKsbKr, 322.7f);
  // 100000 x 2.5 / (90 pi 1.61) = 549.2 -> 549 mm -> 0.55 m;
  // 100000 x 3 / (90 pi 4.0) = 265.3 -> 265 mm -> 0.27 m.
  ExpectWedge(r, {4.0f, 860.43f, 1.61f, 549, 0.55f, 265, 0.27f});
  EXPECT_FLOAT_EQ(r.sngKsbLaRnd, 1.0f);
  EXPECT_FLOAT_EQ(r.sngKsbTip, 2.0f);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaDec, 3.0f);
  // Td 191.2: 1050.05 -> 1.05 -> 1.2, tip 1.8, total 3.0.
  r.usrForce.sngTd = 191.2f;
  CalcByMethod(C(), r);
  EXPECT_FLOAT_EQ(r.sngKsbLa, 1.05f);
  EXPECT_FLOAT_EQ(r.sngKsbLaRnd, 1.2f);
  EXPECT_NEAR(r.sngKsbTip, 1.8f, 1e-6);
  EXPECT_NEAR(r.sngKsbLaTotal, 3.0f, 1e-6);
  // Td 438.8: 2409.84 -> 2410 -> 2.41 -> 2.6, tip 1.0 (0.4 raised), total 3.6.
  r.usrForce.sngTd = 438.8f;
  CalcByMethod(C(), r);
  EXPECT_FLOAT_EQ(r.sngKsbLaRnd, 2.6f);
  EXPECT_FLOAT_EQ(r.sngKsbTip, 1.0f);
  EXPECT_FLOAT_EQ(r.sngKsbLaTotal, 3.6f);
  // No friction: taken, with the error mark.
  morlak::g.usrAnc.usrCond[1].sngResFri = 0;
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_EQ(r.usrLsa.intErr, 1);
}

// A fixed drilling diameter replaces the catalogue's, but a steel type whose
// method names no drilling column is refused all the same (the error mark,
// no lengths), as the anchor body length of the other methods is.
// k and k r are worked from the decimal numbers, the estimate's and a test
// value alike, and tau_w from that k r in the row as in the detailed
// settings. Td 100 kN (10.2 tf = 100.028 kN), Fs 2.5, D 90 mm:
// - tau 1.82: q 18.2, k = 253.95 ln 18.2 + 508.38 = 1245.196 -> 1245.20,
//   k r = 466.95 -> 467.0, tau_w = 2.335 -> 2.34, la = 250000 / (90 pi 2.34)
//   = 377.86 -> 378 mm;
// - tau 2.59: q 25.9, k = 1334.795002 -> 1334.80, k r = 500.55 -> 500.6,
//   tau_w = 2.503 -> 2.50, la = 353.68 -> 354 mm;
// - a test k of 1245.2: as the first, whatever tau (0.40 here);
// - 18.56 kgf/cm2 = 1.82011 N/mm2: q 18.2 as the first; la = 250069.6 /
//   (90 pi 2.34) = 377.97 -> 378 mm.
TEST_F(EngineTest, WedgeAnchorWorksKFromItsDecimalNumber) {
  struct Case {
    int16_t unit;
    float tau, td;
    uint8_t kType;
    float testK;
    float q, k, kr, tauW, la1mm;
  } cases[] = {
      {1, 1.82f, 100, 0, 0, 18.2f, 1245.2f, 467.0f, 2.34f, 378},
      {1, 2.59f, 100, 0, 0, 25.9f, 1334.8f, 500.6f, 2.50f, 354},
      {1, 0.40f, 100, 1, 1245.2f, 4.0f, 1245.2f, 467.0f, 2.34f, 378},
      {0, 18.56f, 10.2f, 0, 0, 18.2f, 1245.2f, 467.0f, 2.34f, 378},
  };
  for (const Case& w : cases) {
    SCOPED_TRACE(std::to_string(w.unit) + ": tau " + std::to_string(w.tau));
    basCal::DataInit();
    morlak::g.pintUnit = w.unit;
    morlak::g.usrAnc.usrCond[static_cast<size_t>(w.unit)].sngResFri = w.tau;
    auto r = RowFor(Method(1, 19, "W"), Tendon(1, 19, 0, 0, "W", 50, kStrong, kStrong, 90), w.td);
    r.usrDetail.KUSABI_k_type = w.kType;
    r.usrDetail.KUSABI_k = w.testK;
    EXPECT_EQ(CalcByMethod(C(), r), 0);
    EXPECT_FLOAT_EQ(r.sngKsbQ, w.q);
    EXPECT_FLOAT_EQ(r.sngKsbK, w.k);
    EXPECT_FLOAT_EQ(r.sngKsbKr, w.kr);
    EXPECT_FLOAT_EQ(r.sngKsbTauW, w.tauW);
    EXPECT_FLOAT_EQ(r.sngKsbLa1mm, w.la1mm);
    EXPECT_FLOAT_EQ(CalcKusabiTauW(w.kType, w.testK, StressInNewtonPerMm2(w.unit, w.tau)), w.tauW);
  }
}

TEST_F(EngineTest, WedgeAnchorFixedDiameterAndMissingDrillColumn) {
  morlak::g.usrAnc.usrCond[1].sngResFri = 0.40f;  // q 4.0, tau_w 1.61 as above
  morlak::g.usrAnc.intGSakukouType = 1;
  morlak::g.usrAnc.intGSakukou = 135;
  auto r = RowFor(Method(1, 19, "W"), Tendon(1, 19, 0, 0, "W", 50, kStrong, kStrong, 90), 100);
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  // 100000 x 2.5 / (135 pi 1.61) = 366.13 -> 366 mm -> 0.37 m;
  // 100000 x 3 / (135 pi 4.0) = 176.84 -> 177 mm -> 0.18 m; 0.37 <= 1: 1.0 + tip 2.0.
  ExpectWedge(r, {4.0f, 860.43f, 1.61f, 366, 0.37f, 177, 0.18f});
  EXPECT_FLOAT_EQ(r.usrLa.sngLaDec, 3.0f);
  EXPECT_EQ(r.usrLsa.intErr, 0);
  auto none = RowFor(Method(1, 19, "W"), Tendon(1, 19, 0, 1, "W2", 50, kStrong, kStrong, 90), 100);
  g.usrCalMst[static_cast<size_t>(none.intMstIdx)].MT_STA[0].MT_SAKUF = "-1";
  EXPECT_EQ(CalcByMethod(C(), none), 1);
  EXPECT_EQ(none.usrLsa.intErr, 1);
  EXPECT_EQ(none.usrLa.sngLaDec, 0);
}

// A gravitational case gives Td in tf and tau in kgf/cm2; the wedge and RSI
// formulas take kN (x 9.80665) and N/mm2 (x 9.80665 / 100).
TEST_F(EngineTest, WedgeAndRsiTakeGravitationalInputsInSi) {
  morlak::g.pintUnit = 0;
  {
    // tau 5.1 kgf/cm2 = 0.50014 N/mm2: q = 5.0; k = 253.95 ln 5 + 508.38 = 917.10;
    // k r = 343.9; tau_w = 343.9 / 2 / 100 = 1.72. Td 10 tf = 98.0665 kN:
    // 98066.5 x 2.5 / (90 pi 1.72) = 504.1 -> 504 mm; 98066.5 x 3 / (90 pi 5.0) = 208.1 -> 208 mm
    // -> 0.21 m.
    morlak::g.usrAnc.usrCond[0].sngResFri = 5.1f;
    auto r = RowFor(Method(1, 19, "W"), Tendon(1, 19, 0, 0, "W", 50, kStrong, kStrong, 90), 10);
    EXPECT_EQ(CalcByMethod(C(), r), 0);
    ExpectWedge(r, {5.0f, 917.1f, 1.72f, 504, 0.51f, 208, 0.21f});
  }
  {
    // Td 40 tf = 392.266 kN, tau_ba 16.3 kgf/cm2 = 1.59848 N/mm2, U 60 mm:
    // 392266 / (60 x 1.59848) = 4090.0 -> 4090 mm -> 4.09 m; dt 30 mm, tau_ta 1.0 N/mm2:
    // 392266 / (30 pi 1.0) = 4162.1 -> 4162 mm -> 4.17 m, longer than la; La 4.17 -> 4.5.
    morlak::g.usrAnc.usrCond[0].sngResFri = 10.2f;
    auto t = Tendon(1, 17, 0, 0, "RSI", 60, kStrong, kStrong, 135);
    t.sngTdRsiDt = 30;
    auto r = RowFor(Method(1, 17, "RSI"), t, 40);
    r.usrTen.sngStrsAdh = {16.3f, 0};
    UnitRsiPipe(r);
    EXPECT_EQ(CalcByMethod(C(), r), 0);
    ExpectRsi(r, {4090, 4.09f, 4162, 4.17f, 4.17f, 4.5f});
  }
}

// A zero denominator rejects the candidate instead of dividing by it: a
// closure length no step can meet (Poisson's ratio 0 gives m = 0, an angle of
// 0 a zero tangent), and an RSI tendon without perimeter, bond stress or
// pipe diameter, or with a zero bond of the injection pipe.
TEST_F(EngineTest, ZeroDenominatorsRejectTheCandidate) {
  EXPECT_FLOAT_EQ(CalcClosureLenM(2.0f, 200, 1.0f, 0.0f, 30), 999.99f);
  EXPECT_FLOAT_EQ(CalcClosureLenM(2.0f, 200, 1.0f, 0.25f, 0), 999.99f);
  EXPECT_FLOAT_EQ(CalcClosureLenPSand(2.0f, 200, 1.0f, 0, 0.0f, 30), 999.99f);
  auto t = Tendon(1, 17, 0, 0, "RSI", 60, kStrong, kStrong, 135);
  t.sngTdRsiDt = 30;
  const auto base = RowFor(Method(1, 17, "RSI"), t, 400);
  morlak::g.usrAnc.usrCond[1].sngResFri = 1.0f;
  struct Row {
    const char* what;
    float U, tba, dt, tta;
    int16_t result;
  } rows[] = {{"all set", 60, 1.6f, 30, 1, 0},      {"perimeter 0", 0, 1.6f, 30, 1, 1},
              {"bond stress 0", 60, 0, 30, 1, 1}, {"pipe 0", 60, 1.6f, 0, 1, 1},
              {"pipe bond 0", 60, 1.6f, 30, 0, 1}};
  for (const Row& w : rows) {
    SCOPED_TRACE(w.what);
    auto r = base;
    g.usrCalTen[static_cast<size_t>(r.intTenIdx)].sngTdSyutyou = w.U;
    g.usrCalTen[static_cast<size_t>(r.intTenIdx)].sngTdRsiDt = w.dt;
    r.usrTen.sngStrsAdh = {0, w.tba};
    r.usrDetail.RSI_TauR = 1.0f;
    r.usrDetail.RSI_TauTa = w.tta;
    EXPECT_EQ(CalcByMethod(C(), r), w.result);
    EXPECT_TRUE(std::isfinite(r.usrLsa.sngLen));
  }
}

TEST_F(EngineTest, RsiBondLengthsAndIncreasedFriction) {
  EXPECT_FLOAT_EQ(CalcRSITau(0.5f, 1.25f), 0.63f);
  auto t = Tendon(1, 17, 0, 0, "RSI", 60, kStrong, kStrong, 135);
  t.sngTdRsiDt = 30;
  auto r = RowFor(Method(1, 17, "RSI"), t, 400);
  r.usrTen.sngStrsAdh = {0, 1.6f};
  UnitRsiPipe(r);
  morlak::g.usrAnc.usrCond[1].sngResFri = 1.0f;
  // lsa 400000 / (60 x 1.6) = 4166.7 -> 4167 -> 4.17; lp 400000 / (30 pi 1.0) = 4244.1 -> 4244 -> 4.25;
  // la 400000 x 2.5 / (135 pi 1.0) = 2357.9 -> 2.36; La from 4.25 -> 4.5.
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  ExpectRsi(r, {4167, 4.17f, 4244, 4.25f, 4.25f, 4.5f});
  EXPECT_FLOAT_EQ(r.usrLa.sngLa, 2.36f);
  {
    // The bond length rounds the Single raw on its 7 digits: 300.02497 kN on
    // U 50 mm at 1.0 N/mm2 gives the Single 6000.49951171875, read 6000.500 -> 6001.
    auto r2 = r;
    g.usrCalTen[static_cast<size_t>(r.intTenIdx)].sngTdSyutyou = 50;
    r2.usrTen.sngStrsAdh = {0, 1.0f};
    r2.usrForce.sngTd = 300.02497f;
    CalcByMethod(C(), r2);
    EXPECT_EQ(r2.usrLsa.lngLen, 6001);
    g.usrCalTen[static_cast<size_t>(r.intTenIdx)].sngTdSyutyou = 60;
  }
  r.usrDetail.RSI_TauR = 1.5f;  // 1571.9 -> 1.58
  CalcByMethod(C(), r);
  EXPECT_FLOAT_EQ(r.usrLa.sngLa, 1.58f);
  EXPECT_FLOAT_EQ(r.sngTauFs, 1.5f);
  r.usrDetail.RSI_TauR = 0;
  EXPECT_EQ(CalcByMethod(C(), r), 0);
  EXPECT_EQ(r.usrLa.intErr, 1);
  EXPECT_FLOAT_EQ(r.usrLa.sngLaDec, 4.5f);
  g.usrCalTen[0].sngTdSyutyou = 0;  // no perimeter: rejected
  EXPECT_EQ(CalcByMethod(C(), r), 1);
  EXPECT_EQ(r.usrLsa.intErr, 1);
}

// The candidate search refuses a tendon by the method's first tensile check
// without calling the method's routine: for every method and steel type, a
// tendon that fails the check named must be refused by the routine itself,
// with the row's results as they were; a Tys-only failure passes a Tus-only
// check.
TEST_F(EngineTest, TheFirstTensileCheckIsTheRoutinesOwn) {
  morlak::g.usrAnc.usrTENDONDetail[0] = {};
  struct Fail {
    int32_t tus, tys;
    bool tysOnly;
  };
  const Fail fails[] = {{1000, kStrong, false}, {kStrong, 1000, true}};
  const std::pair<int16_t, int16_t> methods[] = {{1, 1}, {1, 2},  {1, 4},  {1, 6},  {1, 7},  {1, 9},
                                                 {1, 10}, {1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 15},
                                                 {1, 16}, {1, 17}, {1, 18}, {1, 19}, {1, 20}, {2, 1},
                                                 {3, 4},  {4, 1},  {5, 1}};
  int checked = 0;
  for (const auto& [code, me] : methods) {
    for (int16_t st = 0; st < 4; ++st) {
      for (const Fail& f : fails) {
        basCal::DataInit();
        auto m = Method(code, me, "M", 4);
        auto t = Tendon(code, me, st, 0, "T", 50, f.tus, f.tys);
        t.usrTdLen = {basDB_TENDON::typTENDONLEN{100, 200, 300}, basDB_TENDON::typTENDONLEN{100, 200, 300}};
        t.intTdOpc = {1000, 1000};
        UseCatalogue({Method(code, 0, "B"), m}, {t});
        typCALREC row = RowFor(m, t, 100);
        row.usrTen.sngStrsAdh = {8, 0.8f};
        const int16_t check = FirstTensileCheck(row);
        SCOPED_TRACE(std::to_string(code) + "," + std::to_string(me) + " st " + std::to_string(st));
        if (check == 0 || (check == 2 && f.tysOnly)) continue;
        ++checked;
        const typCALREC before = row;
        EXPECT_EQ(CalcByMethod(C(), row), 1);
        EXPECT_EQ(row.usrLsa.sngLen, before.usrLsa.sngLen);
        EXPECT_EQ(row.usrLsa.intErr, before.usrLsa.intErr);
        EXPECT_EQ(row.usrLa.sngLa, before.usrLa.sngLa);
        EXPECT_EQ(row.usrLa.sngLaDec, before.usrLa.sngLaDec);
        EXPECT_EQ(row.usrLa.intErr, before.usrLa.intErr);
        EXPECT_EQ(row.intTenIdx, before.intTenIdx);
        EXPECT_EQ(row.sngTauFs, before.sngTauFs);
      }
    }
  }
  EXPECT_GT(checked, 100);
  // The Tus-only methods do pass a tendon that fails Tys alone.
  typCALREC row;
  row.usrTen = {4, 1, 0, {8, 0.8f}, "", "", 0, 0, 0};
  SetCalType(row);
  EXPECT_EQ(FirstTensileCheck(row), 2);
  row.usrTen.intCode = 1;
  row.usrTen.intMeCode = 6;
  EXPECT_EQ(FirstTensileCheck(row), 0);
}
