// The calculation run over angles and tendons, the candidate search, the
// re-selection and the result table, on a small hand-made catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "anchor/calc/engine/cdlgResultCore.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/EngineFixture.h"
#include "platform/msgbox/MsgBox.h"

using namespace basCal;
using enginetest::EngineTest;
using enginetest::Method;
using enginetest::Tendon;

namespace {

// Method (1,1) steel type 0: E-1 Ta = 0.6 x 170 = 102.0 kN, E-2 204, E-3 306
// (Tys never decides: 0.75 x 160 n); steel type 1: F-1 Ta 0.6 x 600 = 360. U 40 mm, D 90 mm.
std::vector<typTENDONREC> Rows() {
  std::vector<typTENDONREC> t;
  for (int16_t n = 0; n < 3; ++n)
    t.push_back(Tendon(1, 1, 0, n, "E-" + std::to_string(n + 1), 40.0f * (n + 1), 170000 * (n + 1),
                       160000 * (n + 1), 90));
  t.push_back(Tendon(1, 1, 1, 0, "F-1", 50, 600000, 600000, 90));
  return t;
}

}  // namespace

class DriverTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseCatalogue({Method(1, 0, "PC"), Method(1, 1, "A", 2)}, Rows());
    auto& a = morlak::g.usrAnc;
    a.bytExtType = 0;
    a.intPrType = 0;
    a.sngGHInterval = 2.0f;
    a.intGPlateNum = 2;
    a.sngGrade = 20;
    a.sngAngFri = 0.5f;
    a.bytCalType = 1;
    a.bytEffPul = 1;
    a.bytEffClamp = 1;
    a.sngGRest = {0, 100};
    // 30, 35, 40 degrees: beta 50, 55, 60; n = cos b + 0.5 sin b = 1.0258, 0.9832, 0.9330;
    // Po = Td = 97.5, 101.8 (101.71 + 0.04), 107.2 (107.18 + 0.04).
    a.sngGIncLow = 30;
    a.sngGIncUpp = 40;
    a.sngGIncInt = 5;
    a.intTendonNum = 1;
    a.usrTENDON[0].intCode = 1;
    a.usrTENDON[0].intMeCode = 1;
    a.usrTENDON[0].intStaNo = 0;
    a.usrTENDON[0].sngStrsAdh = {0, 1.0f};
  }
  cdlgResultCore core;
};

TEST_F(DriverTest, SmallestFittingTendonPerAngle) {
  ASSERT_EQ(core.subCalc(), 3);
  ASSERT_EQ(g.usrCalRow.size(), 3u);
  const float td[] = {97.5f, 101.8f, 107.2f};
  const char* name[] = {"E-1", "E-1", "E-2"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(g.usrCalRow[i].usrForce.sngTd, td[i]);
    EXPECT_EQ(TenOf(g, g.usrCalRow[i]).strTdName, name[i]);
    EXPECT_EQ(g.usrCalRow[i].intStatus, 0);
  }
  // 97.5 kN: lsa 97500 / (40 x 1.0) = 2437.5 -> 2438 mm -> 2.44 m;
  // la 97500 x 2.5 / (pi 90 x 0.5) = 1724.2 -> 1.73 m; La 2.44 -> 2.5 -> minimum 3.0.
  EXPECT_FLOAT_EQ(g.usrCalRow[0].usrLsa.sngLen, 2.44f);
  EXPECT_FLOAT_EQ(g.usrCalRow[0].usrLa.sngLa, 1.73f);
  EXPECT_FLOAT_EQ(g.usrCalRow[0].usrLa.sngLaDec, 3.0f);
  // The same tendon read for several angles is kept once.
  EXPECT_EQ(g.usrCalTen.size(), 2u);
  EXPECT_EQ(g.usrCalMst.size(), 2u);
  EXPECT_EQ(morlak::g.ResErrorNumber, 0);
  // Keys: method, maker, steel type, tendon number, row index.
  EXPECT_EQ(SortList(), (std::vector<std::string>{"001001000000:0000", "001001000000:0001",
                                                  "001001000001:0002"}));
  // The table in calculation order.
  EXPECT_EQ(core.rows[3].cell[2].text, "40.0");
  EXPECT_EQ(core.rows[3].cell[3].text, "107.2");
  EXPECT_EQ(core.rows[3].cell[5].text, "E-2");
  EXPECT_EQ(core.rows[1].cell[6].text, "2.44");
  EXPECT_EQ(core.rows[1].cell[8].text, "3.0");
  EXPECT_EQ(core.rows[1].cell[9].text, "");
}

// A run that stops part-way (here at a second tendon of a method the
// catalogue does not hold, after one row) has no result records: neither
// those of the run before it, read or still to be made, stand for its row.
TEST_F(DriverTest, AStoppedHiddenRunHasNoResultRecords) {
  const typANCINF one = morlak::g.usrAnc;
  for (const bool readBefore : {true, false}) {
    clsAnchor anchor;
    typANCINF a = one;
    ASSERT_EQ(anchor.Calculate(a, 0, 1), 3);
    std::vector<TypKekka> k(3);
    if (readBefore) {
      ASSERT_TRUE(anchor.MVkekka(k));
      EXPECT_EQ(k[2].Tendon, "E-2");
    }
    a.intTendonNum = 2;
    a.usrTENDON[1] = a.usrTENDON[0];
    a.usrTENDON[1].intMeCode = 7;
    EXPECT_EQ(anchor.Calculate(a, 0, 1), -1);
    ASSERT_EQ(anchor.ResultCount(), 1) << readBefore;
    EXPECT_TRUE(anchor.KekkaRows().empty()) << readBefore;
    EXPECT_FALSE(anchor.MVkekka(k)) << readBefore;
  }
}

// The key list is the run's: rows changed or dropped after the run and
// before the list is first read leave it as the run made it.
TEST_F(DriverTest, KeysAreThoseOfTheRunWhateverHappensToTheRowsAfterIt) {
  const std::vector<std::string> keys{"001001000000:0000", "001001000000:0001", "001001000001:0002"};
  ASSERT_EQ(core.subCalc(), 3);
  g.usrCalRow[0].intTdNum = 7;
  g.usrCalRow[2].usrTen.intStaNo = 5;
  g.usrCalRow[1].intStatus = -1;
  EXPECT_EQ(SortList(), keys);
  ASSERT_EQ(core.subCalc(), 3);
  basCal::DataInit();  // the lists of the run go
  EXPECT_EQ(SortList(), keys);
}

// A run keeps the method rows of the catalogue it read and writes its rows
// over the last run's: a new catalogue or a changed case must still give
// the new answer, never the kept one.
TEST_F(DriverTest, KeptRowsFollowAChangedCatalogueOrCase) {
  ASSERT_EQ(core.subCalc(), 3);
  EXPECT_EQ(morlak::g.usrKekka[0].strAncMethod, "A");
  EXPECT_FLOAT_EQ(g.usrCalRow[0].usrLa.sngLa, 1.73f);

  // The method renamed and drilling from column 1 (120 mm): 97500 x 2.5 /
  // (pi 120 x 0.5) = 1293.1 -> 1293 mm -> 1.30 m.
  auto m = Method(1, 1, "B", 2);
  m.MT_STA[0].MT_SAKUF = "1";
  auto t = Rows();
  for (auto& r : t) r.intTdSaku[1] = 120;
  UseCatalogue({Method(1, 0, "PC"), m}, t);
  ASSERT_EQ(core.subCalc(), 3);
  EXPECT_EQ(morlak::g.usrKekka[0].strAncMethod, "B");
  EXPECT_FLOAT_EQ(g.usrCalRow[0].usrLa.sngLa, 1.30f);

  // Bond stress 2.0: lsa 97500 / (40 x 2.0) = 1218.75 -> 1219 mm -> 1.22 m;
  // the tendon's name goes with its rows.
  auto& a = morlak::g.usrAnc;
  a.usrTENDON[0].sngStrsAdh = {0, 2.0f};
  a.usrTENDON[0].strAncName = "名称が十六バイトを超えるアンカー";
  ASSERT_EQ(core.subCalc(), 3);
  EXPECT_FLOAT_EQ(g.usrCalRow[0].usrLsa.sngLen, 1.22f);
  for (const auto& r : g.usrCalRow) EXPECT_EQ(r.usrTen.strAncName, a.usrTENDON[0].strAncName);

  // A second tendon adds its three rows; dropping it leaves none of them.
  a.intTendonNum = 2;
  a.usrTENDON[1] = a.usrTENDON[0];
  a.usrTENDON[1].intStaNo = 1;
  a.usrTENDON[1].strAncName = "F";
  ASSERT_EQ(core.subCalc(), 6);
  EXPECT_EQ(g.usrCalRow[1].usrTen.strAncName, "F");
  a.intTendonNum = 1;
  ASSERT_EQ(core.subCalc(), 3);
  ASSERT_EQ(g.usrCalRow.size(), 3u);
  for (const auto& r : g.usrCalRow) EXPECT_EQ(r.usrTen.intStaNo, 0);
}

TEST_F(DriverTest, NoFittingTendonWithinTheSteelTypeUnlessTheMethodMayMoveOn) {
  morlak::g.usrAnc.sngGRest[1] = 400;  // Td 390.0 and more: beyond E-3 (306) and F-1 (360)
  ASSERT_EQ(core.subCalc(), 3);
  for (const auto& r : g.usrCalRow) {
    EXPECT_EQ(r.intStatus, -1);
    EXPECT_EQ(r.usrLa.intErr, 1);
    EXPECT_EQ(r.usrLa.sngLaDec, 0);
  }
  EXPECT_EQ(SortList()[0], "001001009999:0000");
  EXPECT_EQ(core.rows[1].cell[5].text, "該当規格なし");
  EXPECT_EQ(core.rows[1].cell[5].color, kRed);
  EXPECT_TRUE(core.rows[1].lockLf);
  EXPECT_EQ(morlak::g.usrKekka[0].strKekkaTendon, "規格なし");
}

TEST_F(DriverTest, UnusableRowsAreNeverChosen) {
  // E-1 marked unusable: the 97.5 kN row takes E-2 although E-1 would fit.
  auto rows = Rows();
  rows[0].strTdFlg = "0";
  UseCatalogue({Method(1, 0, "PC"), Method(1, 1, "A", 2)}, rows);
  ASSERT_EQ(core.subCalc(), 3);
  EXPECT_EQ(TenOf(g, g.usrCalRow[0]).strTdName, "E-2");
}

TEST_F(DriverTest, FixedForceGivesOneAngleAndOutOfRangeForceMarksTheRows) {
  auto& a = morlak::g.usrAnc;
  a.IsFixTd = -1;
  a.sngFixTd = 150;
  ASSERT_EQ(core.subCalc(), 1);
  EXPECT_FLOAT_EQ(g.sngCalAngle[0], 30.0f);
  EXPECT_FLOAT_EQ(g.usrCalRow[0].usrForce.sngTd, 150.0f);
  a.sngFixTd = 0;  // no force: the row has Td 0, the error number 2
  ASSERT_EQ(core.subCalc(), 1);
  EXPECT_EQ(morlak::g.ResErrorNumber, 2);
  EXPECT_EQ(core.rows[1].cell[5].text, "計算不能");
  EXPECT_EQ(core.rows[1].cell[3].text, "");
  EXPECT_TRUE(core.rows[1].lockLf);
}

TEST_F(DriverTest, NoTendonAndNoAngleAndMissingMethod) {
  morlak::g.usrAnc.intTendonNum = 0;
  EXPECT_EQ(core.subCalc(), 0);
  morlak::g.usrAnc.intTendonNum = 1;
  morlak::g.usrAnc.sngGIncLow = 50;  // low above upper
  EXPECT_EQ(core.subCalc(), -1);
  morlak::g.usrAnc.sngGIncLow = 30;
  morlak::g.usrAnc.usrTENDON[0].intMeCode = 7;  // not in the catalogue
  EXPECT_EQ(core.subCalc(), -1);
}

TEST_F(DriverTest, FailedCatalogueReadIsReportedAsIncomplete) {
  morlak::g.usrAnc.intTendonNum = 2;
  morlak::g.usrAnc.usrTENDON[1] = morlak::g.usrAnc.usrTENDON[0];
  morlak::g.usrAnc.usrTENDON[1].intStaNo = 1;
  cat_->FailTendonReadsAfter(0);  // the first read fails, later ones work
  msgbox::Recorder rec;
  // Only the first tendon of the first angle is lost; its neighbour is still tried.
  ASSERT_EQ(core.subCalc(), 5);
  EXPECT_TRUE(morlak::g.CalcIncomplete);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].title, "環境エラー");
  EXPECT_NE(rec.Boxes()[0].prompt.find("計算結果は不完全です。"), std::string::npos);
}

TEST_F(DriverTest, MethodMayMoveOnToTheNextSteelType) {
  UseCatalogue({Method(1, 0, "PC"), Method(1, 1, "A", 2, "1")}, Rows());
  // Td 312.0 (311.95 + 0.04), 325.5, 343.0: beyond E-3 (306), within F-1 (360).
  morlak::g.usrAnc.sngGRest[1] = 320;
  ASSERT_EQ(core.subCalc(), 3);
  for (const auto& r : g.usrCalRow) {
    EXPECT_EQ(r.intStatus, 0);
    EXPECT_EQ(TenOf(g, r).strTdName, "F-1");
    EXPECT_EQ(r.usrTen.intStaNo, 1);  // the steel type of the tendon found
  }
  EXPECT_EQ(SortList()[0], "001001010000:0000");
}

TEST_F(DriverTest, ReselectionMovesEveryRowOneSizeAndBack) {
  ASSERT_EQ(core.subCalc(), 3);
  ASSERT_EQ(core.ReselectAll(0), 0);
  EXPECT_EQ(TenOf(g, g.usrCalRow[0]).strTdName, "E-2");
  EXPECT_EQ(g.usrCalRow[0].intChange, 1);
  EXPECT_EQ(TenOf(g, g.usrCalRow[2]).strTdName, "E-3");
  EXPECT_EQ(core.rows[1].cell[5].color, kBlue);
  // E-3 is the largest of its steel type (MT_INTFLG 0): marked, then left alone.
  ASSERT_EQ(core.ReselectAll(0), 0);
  EXPECT_EQ(g.usrCalRow[2].intStatus, 1);
  EXPECT_TRUE(core.rows[3].cell[5].bold);
  EXPECT_EQ(TenOf(g, g.usrCalRow[2]).strTdName, "E-3");
  ASSERT_EQ(core.ReselectAll(0), 0);
  EXPECT_EQ(g.usrCalRow[2].intChange, 1);
  // Down twice: back to the first fitting tendons.
  ASSERT_EQ(core.ReselectAll(1), 0);
  ASSERT_EQ(core.ReselectAll(1), 0);
  EXPECT_EQ(TenOf(g, g.usrCalRow[0]).strTdName, "E-1");
  EXPECT_EQ(g.usrCalRow[0].intChange, 0);
  EXPECT_EQ(TenOf(g, g.usrCalRow[2]).strTdName, "E-2");
  EXPECT_EQ(g.usrCalRow[2].intChange, 0);
  EXPECT_EQ(g.usrCalRow[2].intStatus, 0);
  // Down from E-1 finds nothing smaller that fits: the row stays.
  ASSERT_EQ(core.ReselectAll(1), 0);
  EXPECT_EQ(TenOf(g, g.usrCalRow[0]).strTdName, "E-1");
}

TEST_F(DriverTest, ReselectionMayMoveOnToTheNextSteelType) {
  UseCatalogue({Method(1, 0, "PC"), Method(1, 1, "A", 2, "1")}, Rows());
  ASSERT_EQ(core.subCalc(), 3);
  ASSERT_EQ(TenOf(g, g.usrCalRow[2]).strTdName, "E-2");
  // Row 2 (Td 107.2): E-2, E-3, then past the largest of steel type 0 to F-1.
  ASSERT_EQ(core.ReselectAll(0), 0);
  EXPECT_EQ(TenOf(g, g.usrCalRow[2]).strTdName, "E-3");
  ASSERT_EQ(core.ReselectAll(0), 0);
  EXPECT_EQ(TenOf(g, g.usrCalRow[2]).strTdName, "F-1");
  EXPECT_EQ(g.usrCalRow[2].usrTen.intStaNo, 1);
  EXPECT_EQ(g.usrCalRow[2].intChange, 2);
  EXPECT_EQ(g.usrCalRow[2].intStatus, 0);
  EXPECT_EQ(SortList()[2], "001001010000:0002");
  // No steel type beyond F-1: marked as the largest, and left so.
  ASSERT_EQ(core.ReselectAll(0), 0);
  EXPECT_EQ(g.usrCalRow[2].intStatus, 1);
  EXPECT_EQ(TenOf(g, g.usrCalRow[2]).strTdName, "F-1");
  EXPECT_EQ(g.usrCalRow[2].intChange, 2);
}

namespace {
// The catalogue of the run that cannot be opened again.
class UnopenableCatalogue : public MemoryCatalogue {
 public:
  using MemoryCatalogue::MemoryCatalogue;
  bool OpenTendon() override { return false; }
};
}  // namespace

// Td 312.0, 325.5, 343.0: beyond E-3 (306) and, with MT_INTFLG 0, no tendon of
// steel type 0 fits; F-1 (360) fits every angle. Rows without a tendon are
// never searched in either direction and keep the key 9999; F-1, the only
// size of its steel type, is marked the largest going up and unmarked going
// down. A catalogue that does not open changes nothing.
TEST_F(DriverTest, ReselectionLeavesRowsWithoutATendonAlone) {
  auto& a = morlak::g.usrAnc;
  a.sngGRest[1] = 320;
  a.intTendonNum = 2;
  a.usrTENDON[1] = a.usrTENDON[0];
  a.usrTENDON[1].intStaNo = 1;
  ASSERT_EQ(core.subCalc(), 6);
  const std::vector<std::string> keys = {"001001009999:0000", "001001009999:0002", "001001009999:0004",
                                         "001001010000:0001", "001001010000:0003", "001001010000:0005"};
  auto expectRows = [&](int16_t fStatus) {
    EXPECT_EQ(SortList(), keys);
    for (size_t i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      const auto& r = g.usrCalRow[i];
      EXPECT_EQ(r.intStatus, i % 2 == 0 ? -1 : fStatus);
      EXPECT_EQ(r.intChange, 0);
      if (i % 2 == 1) {
        EXPECT_EQ(TenOf(g, r).strTdName, "F-1");
      }
    }
  };
  expectRows(0);
  ASSERT_EQ(core.ReselectAll(0), 0);
  expectRows(1);
  ASSERT_EQ(core.ReselectAll(1), 0);
  expectRows(0);
  ASSERT_EQ(core.ReselectAll(0), 0);
  UnopenableCatalogue closed({Method(1, 0, "PC"), Method(1, 1, "A", 2)}, Rows());
  basCal::g.catalogue = &closed;
  EXPECT_EQ(core.ReselectAll(1), 1);
  expectRows(1);
}

TEST_F(DriverTest, ReselectionFailingPartWayKeepsEveryRowReachable) {
  ASSERT_EQ(core.subCalc(), 3);
  morlak::g.PosSortKey = 1;
  cat_->FailTendonReadsAfter(2);  // row 0 reads twice, then reads fail
  ASSERT_EQ(core.ReselectAll(0), 0);
  ASSERT_EQ(SortList().size(), 3u);
  for (int16_t r = 1; r <= 3; ++r) EXPECT_GE(GetResultIndex(1, r), 0);
  EXPECT_EQ(GetResultIndex(1, 4), -1);
  for (size_t r = 1; r <= 3; ++r) EXPECT_FALSE(core.rows[r].cell[5].text.empty());
}

TEST_F(DriverTest, KeyOrderGroupsBySteelTypeAndSize) {
  auto& a = morlak::g.usrAnc;
  a.intTendonNum = 2;
  a.usrTENDON[1] = a.usrTENDON[0];
  a.usrTENDON[1].intStaNo = 1;  // F-1 (Ta 150) for every angle
  ASSERT_EQ(core.subCalc(), 6);
  // Calculation order: (30, E-1), (30, F-1), (35, E-1), (35, F-1), (40, E-2), (40, F-1).
  core.SortDialogOk(1);
  std::vector<std::string> names;
  for (int16_t r = 1; r <= 6; ++r) names.push_back(core.rows[static_cast<size_t>(r)].cell[5].text);
  EXPECT_EQ(names, (std::vector<std::string>{"E-1", "E-1", "E-2", "F-1", "F-1", "F-1"}));
  EXPECT_EQ(GetResultIndex(1, 1), 0);
  EXPECT_EQ(GetResultIndex(1, 4), 1);
  // The records follow the displayed order.
  EXPECT_EQ(morlak::g.usrKekka[2].Tendon, "E-2");
  EXPECT_FLOAT_EQ(morlak::g.usrKekka[2].Anckeikaku, 40.0f);
  core.SortDialogOk(0);
  EXPECT_EQ(core.rows[2].cell[5].text, "F-1");
}

// In key order every calculation row is shown once, also beyond row 9999,
// whose index takes five digits after the colon: 33 tendons over the 304
// angles from 5.0 to 35.3 degrees are 10032 rows.
TEST_F(DriverTest, KeyOrderShowsEveryRowOnceBeyondTenThousandRows) {
  auto& a = morlak::g.usrAnc;
  a.sngGIncLow = 5.0f;
  a.sngGIncUpp = 35.3f;
  a.sngGIncInt = 0.1f;
  a.intTendonNum = 33;
  for (size_t t = 1; t < 33; ++t) a.usrTENDON[t] = a.usrTENDON[0];
  ASSERT_EQ(core.subCalc(), 10032);
  morlak::g.PosSortKey = 1;
  const auto& keys = SortList();
  ASSERT_EQ(keys.size(), 10032u);
  std::vector<int> shown(10032, 0);
  for (int16_t r = 1; r <= 10032; ++r) {
    const int16_t i = GetResultIndex(1, r);
    ASSERT_GE(i, 0) << r;
    const std::string& k = keys[static_cast<size_t>(r - 1)];
    ASSERT_EQ(std::to_string(i), std::to_string(std::stoi(k.substr(k.find(':') + 1)))) << k;
    ++shown[static_cast<size_t>(i)];
  }
  EXPECT_EQ(std::count(shown.begin(), shown.end(), 1), 10032);
}

// A run that stops at an angle whose force is out of range keeps the error
// number it had before that angle: the angle's tendons are not all designed.
TEST_F(DriverTest, AStoppedRunSetsNoErrorNumberForTheAngleItStoppedAt) {
  auto& a = morlak::g.usrAnc;
  a.sngGRest = {0, 0};  // Td 0 at every angle
  a.intTendonNum = 2;
  a.usrTENDON[1] = a.usrTENDON[0];
  a.usrTENDON[1].intMeCode = 7;  // not in the catalogue
  EXPECT_EQ(core.subCalc(), -1);
  EXPECT_EQ(morlak::g.ResErrorNumber, 0);
  a.intTendonNum = 1;
  EXPECT_EQ(core.subCalc(), 3);
  EXPECT_EQ(morlak::g.ResErrorNumber, 2);
}

// A length beyond what its Long holds stops the run (result -1) rather than
// giving a wrapped, negative la that La then passes over for lsa: Td 9999.9
// kN fixed, a fixed drilling diameter of 1 mm, tau 0.01 N/mm2 and Fs 9.9
// ask for 1000 x 9999.9 x 9.9 / (1 x pi x 0.01) = 3.15e9 mm > 2^31 - 1.
// A run with a window says why it shows nothing; the hidden run of the
// automatic layout says nothing and gives error number 2 ("計算不能").
// Neither leaves the records of the run before it.
TEST_F(DriverTest, ALengthBeyondTheLongRangeStopsTheRunAndIsReported) {
  auto& a = morlak::g.usrAnc;
  a.IsFixTd = -1;
  a.sngFixTd = 9999.9f;
  a.intGSakukouType = 1;
  a.intGSakukou = 1;
  a.intASakukouType = 1;
  a.intASakukou = 1;
  a.usrCond[1].sngResFri = 0.01f;
  a.usrCond[0].sngDSafetyFac = 9.9f;
  a.usrTENDON[0].intStaNo = 1;
  g.catalogue = nullptr;
  UseCatalogue({Method(1, 0, "PC"), Method(1, 1, "A", 2)},
               {Tendon(1, 1, 1, 0, "G-1", 50, 20000000, 20000000, 90)});
  const typANCINF overflowing = a;
  // 10 kN and Fs 2.5: 25000 / (pi 0.01) = 795774.7 -> 795775 mm, 795.78 m, La 796.0.
  a.sngFixTd = 10;
  a.usrCond[0].sngDSafetyFac = 2.5f;
  const typANCINF designable = a;
  {
    msgbox::Recorder rec;
    ASSERT_EQ(core.subCalc(), 1);
    EXPECT_EQ(g.usrCalRow[0].usrLa.lngLen, 795775);
    EXPECT_FLOAT_EQ(g.usrCalRow[0].usrLa.sngLa, 795.78f);
    EXPECT_FLOAT_EQ(g.usrCalRow[0].usrLa.sngLaDec, 796.0f);
    ASSERT_EQ(morlak::g.usrKekka.size(), 1u);
    a = overflowing;
    EXPECT_EQ(core.subCalc(), -1);
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].prompt,
              "計算中にエラーが発生したため、計算を中止しました。\rエラー番号：6\rエラー内容：オーバーフローしました。"
              "\r入力条件を確認してください。");
    EXPECT_EQ(rec.Boxes()[0].style, msgbox::vbExclamation);
    EXPECT_EQ(rec.Boxes()[0].title, msgbox::AppTitle());
    EXPECT_EQ(morlak::g.ResErrorNumber, 2);
    EXPECT_TRUE(morlak::g.usrKekka.empty());
  }
  // The hidden run, through the facade as the layout calls it, with the
  // layout's own drilling diameter of 1 mm (its Td comes from Pr there).
  msgbox::Recorder rec;
  clsAnchor anchor;
  typANCINF d = designable;
  int16_t numType = 0, selectType = 1;
  ASSERT_EQ(anchor.CheckAndExecCalcA(d, numType, selectType), 0);
  ASSERT_EQ(anchor.KekkaRows().size(), 1u);
  EXPECT_EQ(anchor.ResErrorNumber(), 0);
  typANCINF o = overflowing;
  o.IsFixTd = 0;
  o.sngGRest = {0, 9999.9f};
  ASSERT_EQ(anchor.CheckAndExecCalcA(o, numType, selectType), 0);
  EXPECT_EQ(anchor.ResErrorNumber(), 2);
  EXPECT_TRUE(anchor.KekkaRows().empty());
  std::vector<TypKekka> k(1);
  EXPECT_FALSE(anchor.MVkekka(k) && anchor.ResultCount() > 0);
  EXPECT_TRUE(rec.Boxes().empty());
  anchor.ExecCalcAEnd();
}

// One size up onto a catalogue row whose drilling diameter is 1 mm: its la,
// 100000 x 9.9 / (pi 1 x 0.01) = 3.15e7 mm, rounds up to 63026 units of
// 0.5 m, beyond what the count holds. The overflow ends the re-selection
// as a failed read does: the row keeps E-1 (D 90 mm: 350.14 m, La 350.5)
// and its key, and the table is filled; the user is told why nothing moved.
TEST_F(DriverTest, AnOverflowInTheReselectionEndsItAsAFailedReadDoes) {
  auto& a = morlak::g.usrAnc;
  a.IsFixTd = -1;
  a.sngFixTd = 100;
  a.usrCond[1].sngResFri = 0.01f;
  a.usrCond[0].sngDSafetyFac = 9.9f;
  auto rows = Rows();
  rows[1].intTdSaku[0] = 1;
  g.catalogue = nullptr;
  UseCatalogue({Method(1, 0, "PC"), Method(1, 1, "A", 2)}, rows);
  ASSERT_EQ(core.subCalc(), 1);
  ASSERT_EQ(TenOf(g, g.usrCalRow[0]).strTdName, "E-1");
  EXPECT_FLOAT_EQ(g.usrCalRow[0].usrLa.sngLaDec, 350.5f);
  msgbox::Recorder rec;
  EXPECT_EQ(core.ReselectAll(0), 0);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_NE(rec.Boxes()[0].prompt.find("エラー内容：オーバーフローしました。"), std::string::npos);
  EXPECT_EQ(TenOf(g, g.usrCalRow[0]).strTdName, "E-1");
  EXPECT_EQ(g.usrCalRow[0].intChange, 0);
  EXPECT_EQ(SortList(), (std::vector<std::string>{"001001000000:0000"}));
  EXPECT_EQ(core.rows[1].cell[5].text, "E-1");
}

TEST_F(DriverTest, FreeLengthInputAndTheLimitColours) {
  ASSERT_EQ(core.subCalc(), 3);
  msgbox::Recorder rec;
  EXPECT_EQ(core.FreeLengthEntered(1, "5.5"), 0);
  EXPECT_FLOAT_EQ(g.usrCalRow[0].sngLf, 5.5f);
  EXPECT_EQ(core.rows[1].cell[9].text, "5.50");
  EXPECT_EQ(core.rows[1].cell[10].text, "8.50");  // La 3.0 + 5.5
  EXPECT_EQ(core.FreeLengthEntered(1, "2.0"), 1);  // below 4.0
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt,
            "アンカー自由長に範囲外の数値が入力されました。\r入力範囲：4.0 ～ 30.0");
  EXPECT_EQ(rec.Boxes()[0].title, "入力エラー");
  EXPECT_FLOAT_EQ(g.usrCalRow[0].sngLf, 5.5f);
  EXPECT_EQ(core.rows[1].cell[9].text, "5.50");
  EXPECT_EQ(core.FreeLengthEntered(1, ""), 0);
  EXPECT_EQ(g.usrCalRow[0].sngLf, 0);
  EXPECT_EQ(core.rows[1].cell[10].text, "");
  // A typed 0 is no free length, not a value below the range.
  ASSERT_EQ(core.FreeLengthEntered(1, "6"), 0);
  EXPECT_EQ(core.FreeLengthEntered(1, "0"), 0);
  EXPECT_EQ(g.usrCalRow[0].sngLf, 0);
  EXPECT_EQ(core.rows[1].cell[9].text, "");
  EXPECT_EQ(core.rows[1].cell[10].text, "");
  EXPECT_EQ(core.FreeLengthEntered(1, "0.0"), 0);
  EXPECT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(core.FreeLengthEntered(1, "abc"), 1);
  ASSERT_EQ(rec.Boxes().size(), 2u);
  EXPECT_EQ(rec.Boxes()[1].prompt, "アンカー自由長に数値以外の文字が入力されました。\r数値を入力してください。");
  // lsa equal to the upper anchor body length stays black, longer is red.
  morlak::g.tables.limit.pusrM2.sngUpp = 2.44f;
  core.FillResultTable();
  EXPECT_EQ(core.rows[1].cell[6].color, kBlack);
  morlak::g.tables.limit.pusrM2.sngUpp = 2.43f;
  core.FillResultTable();
  EXPECT_EQ(core.rows[1].cell[6].color, kRed);
  EXPECT_EQ(core.rows[1].cell[8].color, kRed);  // La 3.0 too
}

TEST_F(DriverTest, ReportRunOfTheThreeDLinkKeepsItsOwnRules) {
  auto& a = morlak::g.usrAnc;
  a.IsFixTd = -1;  // not applied: all three angles
  a.sngFixTd = 150;
  morlak::g.ResErrorNumber = 5;
  SortList().clear();
  ASSERT_EQ(core.subCalcVEK3D(), 3);
  EXPECT_EQ(morlak::g.ResErrorNumber, 5);  // neither reset nor set
  EXPECT_TRUE(SortList().empty());
  EXPECT_EQ(g.sngCalAngle.size(), 3u);
  EXPECT_FLOAT_EQ(g.usrCalRow[2].usrForce.sngTd, 150.0f);  // the force itself stays fixed
  // A row without a fitting tendon is stored as it stands, without the marks.
  a.IsFixTd = 0;
  a.sngGRest[1] = 400;
  ASSERT_EQ(core.subCalcVEK3D(), 3);
  EXPECT_EQ(g.usrCalRow[0].intStatus, 0);
  // An angle without a valid force gets no rows.
  a.sngGRest[1] = 0;
  EXPECT_EQ(core.subCalcVEK3D(), 0);
}

TEST_F(DriverTest, TheEngineDesignsACaseFromItsInputsAlone) {
  // The same case, tables and catalogue handed in directly: the rows come
  // back in the caller's lists and the component's state is not touched.
  const typANCINF a = morlak::g.usrAnc;
  const morlak::CalcTables tables = morlak::g.tables;
  MemoryCatalogue cat({Method(1, 0, "PC"), Method(1, 1, "A", 2)}, Rows());
  morlak::g.usrAnc = typANCINF{};
  morlak::g.tables = morlak::CalcTables{};
  g.catalogue = nullptr;
  CalcLists lists;
  CalcContext c(a, tables, 1, false, lists, &cat);
  const DesignOutcome out = DesignCase(c, DesignMode::Dialog);
  EXPECT_EQ(out.result, 3);
  EXPECT_EQ(out.errorNumber, 0);
  EXPECT_FALSE(out.incomplete);
  ASSERT_EQ(lists.usrCalRow.size(), 3u);
  EXPECT_TRUE(g.usrCalRow.empty());
  EXPECT_FLOAT_EQ(lists.usrCalRow[2].usrForce.sngTd, 107.2f);
  EXPECT_EQ(TenOf(lists, lists.usrCalRow[2]).strTdName, "E-2");
  EXPECT_EQ(cat.tendonSearches, 3);  // one search per angle and selected tendon

  // Run through the result dialog's core on the same inputs: the same rows.
  morlak::g.usrAnc = a;
  morlak::g.tables = tables;
  g.catalogue = &cat;
  ASSERT_EQ(core.subCalc(), 3);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(g.usrCalRow[i].usrForce.sngTd, lists.usrCalRow[i].usrForce.sngTd);
    EXPECT_EQ(g.usrCalRow[i].intTenIdx, lists.usrCalRow[i].intTenIdx);
    EXPECT_EQ(g.usrCalRow[i].usrLa.sngLaDec, lists.usrCalRow[i].usrLa.sngLaDec);
  }
}

TEST_F(DriverTest, TheBishopFactorOfTheRunReachesTheCurrentCase) {
  auto& a = morlak::g.usrAnc;
  a.intAnteiCalctype = 1;
  a.sngPSafetyFac = 1.2f;
  // m_alpha = cos20 (1 + tan20 x 0.5 / 1.2) = 1.0822, whatever the angle.
  CalcLists lists;
  CalcContext c(a, morlak::g.tables, 1, false, lists, cat_.get());
  ASSERT_EQ(DesignCase(c, DesignMode::Dialog).result, 3);
  EXPECT_TRUE(c.nalphaSet);
  EXPECT_DOUBLE_EQ(c.nalpha, 1.0822);
  EXPECT_EQ(a.dblnalpha, 0);
  ASSERT_EQ(core.subCalc(), 3);
  EXPECT_DOUBLE_EQ(a.dblnalpha, 1.0822);
}

// Bishop with pulling alone and bytCalType 1: PFs does not apply (its box
// is disabled, the value 0) and the layout's check and design go through:
// n = cos(beta); Td = 100 / cos50 = 155.57 -> 155.6, / cos55 = 174.34 ->
// 174.4, / cos60 = 200.0; each above E-1's 102.0 and within E-2's 204.0.
TEST_F(DriverTest, BishopPullingAloneIsCheckedAndDesignedWithoutASafetyFactor) {
  auto& a = morlak::g.usrAnc;
  a.intAnteiCalctype = 1;
  a.bytEffClamp = 0;
  a.sngPSafetyFac = 0;
  a.usrCond[1].sngResFri = 0.5f;
  a.usrCond[0].sngDSafetyFac = 2.5f;
  a.usrCond[0].sngRndUnit = 0.5f;
  typANCINF c = a;
  clsAnchor anchor;
  int16_t selectNum = 0, selectType = 1;
  msgbox::Recorder rec;
  EXPECT_EQ(anchor.CheckAndExecCalcA(c, selectNum, selectType), 0);
  EXPECT_TRUE(rec.Boxes().empty());
  ASSERT_EQ(anchor.ResultCount(), 3);
  const float td[] = {155.6f, 174.4f, 200.0f};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(g.usrCalRow[i].usrForce.sngTd, td[i]) << i;
    EXPECT_EQ(TenOf(g, g.usrCalRow[i]).strTdName, "E-2") << i;
  }
  EXPECT_EQ(morlak::g.ResErrorNumber, 0);
  anchor.ExecCalcAEnd();
}

TEST_F(DriverTest, ATdEqualToTheAllowableForceTakesThatTendon) {
  // Td 313.2 with a 522 / 444 kN tendon (0.60 x 522 = 313.2, 0.75 x 444 =
  // 333.0): the design keeps that size instead of moving to the next one.
  std::vector<typTENDONREC> rows = {
      Tendon(1, 1, 0, 0, "S-1", 80, 400000, 400000, 90),   // Ta 240.0
      Tendon(1, 1, 0, 1, "S-2", 80, 522000, 444000, 90),   // Ta 313.2
      Tendon(1, 1, 0, 2, "S-3", 80, 700000, 600000, 90)};  // Ta 420.0
  UseCatalogue({Method(1, 0, "PC"), Method(1, 1, "A", 2)}, rows);
  auto& a = morlak::g.usrAnc;
  a.IsFixTd = -1;
  a.sngFixTd = 313.2f;
  ASSERT_EQ(core.subCalc(), 1);
  EXPECT_FLOAT_EQ(g.usrCalRow[0].usrForce.sngTd, 313.2f);
  EXPECT_EQ(TenOf(g, g.usrCalRow[0]).strTdName, "S-2");
  a.sngFixTd = 313.3f;  // a tenth more needs the next size
  ASSERT_EQ(core.subCalc(), 1);
  EXPECT_EQ(TenOf(g, g.usrCalRow[0]).strTdName, "S-3");
}

// Searches repeated in any order (as a design repeats them per angle) select
// and walk the same rows as each search on a catalogue of its own.
TEST(MemoryCatalogueSearch, RepeatedSearchesWalkAsFreshOnes) {
  std::vector<typTENDONREC> rows;
  for (int16_t me = 1; me <= 2; ++me)
    for (int16_t st = 0; st < 3; ++st)
      for (int16_t n = 0; n < 4; ++n)
        rows.push_back(Tendon(1, me, st, n, std::to_string(me) + "-" + std::to_string(st) + "-" + std::to_string(n),
                              40, 100000, 90000));
  struct Search {
    typTENDONKEY low, high;
    int16_t keepLast;
  };
  const Search searches[] = {
      {{1, 1, 0, 0}, {1, 1, 9999, 9999}, 0}, {{1, 1, 1, 0}, {1, 1, 9999, 9999}, 0},
      {{1, 2, 2, 0}, {1, 2, 9999, 9999}, 1}, {{1, 1, 1, 2}, {1, 1, 1, 2}, 0},
      {{1, 1, 0, 1}, {1, 1, 9999, 2}, 0},    {{1, 2, 0, 0}, {1, 2, 0, 9999}, 0},
      {{1, 1, 5, 0}, {1, 1, 9999, 9999}, 0}, {{1, 1, 1, 0}, {1, 1, 9999, 9999}, 1},
      {{1, 2, 1, 0}, {1, 2, 9999, 9999}, 0},
  };
  // The walk of a search: its count, then every row read forward and back.
  auto walk = [](MemoryCatalogue& cat, const Search& s) {
    std::string w = std::to_string(cat.SearchTendon(s.low, s.high, s.keepLast)) + ":";
    typTENDONREC r;
    for (int i = 0; i < 30 && cat.ReadNextTendon(r) == 0; ++i) w += r.strTdName + " ";
    w += "|";
    for (int i = 0; i < 30 && cat.ReadPrevTendon(r) == 0; ++i) w += r.strTdName + " ";
    return w;
  };
  MemoryCatalogue kept({}, rows);
  for (int round = 0; round < 3; ++round)
    for (size_t i = 0; i < std::size(searches); ++i) {
      const Search& s = searches[(i * 5 + static_cast<size_t>(round)) % std::size(searches)];
      MemoryCatalogue fresh({}, rows);
      ASSERT_EQ(walk(kept, s), walk(fresh, s)) << round << " " << i;
    }
  MemoryCatalogue one({}, rows);
  EXPECT_EQ(walk(one, searches[0]).substr(0, 3), "12:");  // maker 1, every steel type
}

// Steps taken in one call move the cursor as the single steps do: over
// runs and lists of rows, both ways, after steps already taken, past the
// end, and with a read failing on the way.
TEST(MemoryCatalogueSearch, StepsInOneCallAsSingleSteps) {
  std::vector<typTENDONREC> rows;
  for (int16_t st = 0; st < 3; ++st)
    for (int16_t n = 0; n < 4; ++n)
      rows.push_back(Tendon(1, 1, st, n, std::to_string(st) + "-" + std::to_string(n), 40, 100000, 90000));
  struct Search {
    typTENDONKEY low, high;
    int16_t keepLast;
  };
  const Search searches[] = {{{1, 1, 0, 0}, {1, 1, 9999, 9999}, 0},  // a run
                             {{1, 1, 1, 0}, {1, 1, 9999, 9999}, 1},  // a run, from its last row
                             {{1, 1, 0, 1}, {1, 1, 9999, 2}, 0},     // a list
                             {{1, 1, 5, 0}, {1, 1, 9999, 9999}, 0}}; // nothing
  // What a catalogue reads from where the search and the first steps left
  // it: the call's outcome, then every row read forwards to the end.
  const auto after = [&](bool whole, const Search& s, int16_t dir, int before, size_t n, int failAfter) {
    MemoryCatalogue cat({}, rows);
    cat.SearchTendon(s.low, s.high, s.keepLast);
    const typTENDONREC* r = nullptr;
    for (int i = 0; i < before; ++i) cat.StepTendon(dir, r);
    if (failAfter >= 0) cat.FailTendonReadsAfter(failAfter);
    size_t stepped = 99;
    const int16_t rc = whole ? cat.StepTendons(dir, n, stepped) : cat.ICalcCatalogue::StepTendons(dir, n, stepped);
    std::string w = std::to_string(rc) + " " + std::to_string(stepped) + ":";
    typTENDONREC rec;
    for (int i = 0; i < 30 && cat.ReadNextTendon(rec) == 0; ++i) w += rec.strTdName + " ";
    return w;
  };
  size_t cases = 0;
  for (const Search& s : searches)
    for (int16_t dir : {int16_t{0}, int16_t{1}})
      for (int before = 0; before <= 2; ++before)
        for (size_t n = 0; n <= 13; ++n)
          for (int failAfter : {-1, 0, 2}) {
            ASSERT_EQ(after(true, s, dir, before, n, failAfter), after(false, s, dir, before, n, failAfter))
                << cases << " dir " << dir << " before " << before << " steps " << n << " fail " << failAfter;
            ++cases;
          }
  // The whole run in one call: every row stepped, the end reached; a few
  // steps from a fresh search leave the cursor on the last row they read.
  EXPECT_EQ(after(true, searches[0], 0, 0, 13, -1), "2 12:");
  EXPECT_EQ(after(true, searches[0], 0, 0, 3, -1), "0 3:0-3 1-0 1-1 1-2 1-3 2-0 2-1 2-2 2-3 ");
  EXPECT_EQ(after(true, searches[0], 0, 1, 3, -1), "0 3:1-0 1-1 1-2 1-3 2-0 2-1 2-2 2-3 ");
}

// Rows handed over in any order are searched and walked in key order, rows
// of equal keys in the order they came; rows already in key order are
// walked as they came.
TEST(MemoryCatalogueSearch, RowsInAnyOrderAreWalkedInKeyOrder) {
  // Key order, with two rows of one key ("b1" before "b2").
  const std::vector<typTENDONREC> ordered = {
      Tendon(1, 1, 0, 0, "a", 40, 1, 1), Tendon(1, 1, 0, 1, "b1", 40, 1, 1), Tendon(1, 1, 0, 1, "b2", 40, 1, 1),
      Tendon(1, 1, 1, 0, "c", 40, 1, 1), Tendon(1, 2, 0, 0, "d", 40, 1, 1),  Tendon(2, 0, 0, 0, "e", 40, 1, 1)};
  const std::vector<typTMSTREC> methodsOrdered = {Method(1, 0, "m10"), Method(1, 1, "m11a"), Method(1, 1, "m11b"),
                                                  Method(2, 0, "m20")};
  auto walk = [](MemoryCatalogue& cat) {
    std::string w = std::to_string(cat.SearchTendon({0, 0, 0, 0}, {9999, 9999, 9999, 9999}, 0)) + ":";
    typTENDONREC r;
    while (cat.ReadNextTendon(r) == 0) w += r.strTdName + " ";
    w += "| " + std::to_string(cat.SearchTmst(0, 0, 999, 999)) + ":";
    typTMSTREC m;
    while (cat.ReadNextTmst(m) == 0) w += m.MT_MENAME + " ";
    return w;
  };
  MemoryCatalogue reference(methodsOrdered, ordered);
  const std::string want = walk(reference);
  EXPECT_EQ(want, "6:a b1 b2 c d e | 4:m10 m11a m11b m20 ");
  // Each order by its indices: reversed but for the equal keys, ordered by
  // the leading keys only, one pair swapped at the end, and rotated.
  const std::vector<std::vector<size_t>> orders = {
      {5, 4, 3, 1, 2, 0}, {0, 3, 1, 2, 4, 5}, {0, 1, 2, 3, 5, 4}, {3, 4, 5, 0, 1, 2}, {1, 0, 2, 3, 4, 5}};
  const std::vector<std::vector<size_t>> methodOrders = {{3, 1, 2, 0}, {0, 3, 1, 2}, {1, 2, 0, 3}, {0, 1, 3, 2}};
  for (size_t i = 0; i < orders.size(); ++i) {
    std::vector<typTENDONREC> rows;
    for (size_t k : orders[i]) rows.push_back(ordered[k]);
    std::vector<typTMSTREC> methods;
    for (size_t k : methodOrders[i % methodOrders.size()]) methods.push_back(methodsOrdered[k]);
    MemoryCatalogue cat(methods, rows);
    EXPECT_EQ(walk(cat), want) << i;
  }
}
