// A whole design of a realistic slope case on the delivered catalogue, run
// as the automatic layout runs it, with two rows checked by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/calc/engine/MorlakAccess.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/EngineFixture.h"
#include "anchor/calc/engine/tests/SlopeCase.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "platform/db/db.h"
#include "platform/testsupport/TestProgramFolder.h"

using namespace basCal;

using enginetest::SlopeCase;

class WholeDesignTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& loc = catalogue::Location();
    saved_ = loc;
    loc.DataPath = pf_.Path().string() + "/KorvelData\\";
    loc.DatabaseFolder = "AncDB00\\";
    auto cat = MemoryCatalogue::LoadFromDatabases();
    ASSERT_TRUE(cat);
    morlak::UseCatalogue(std::move(cat));
  }
  void TearDown() override {
    catalogue::Location() = saved_;
    morlak::UseCatalogue(nullptr);
    anchor_.ExecCalcAEnd();
  }
  testsupport::TestProgramFolder pf_;
  catalogue::DbLocation saved_;
  clsAnchor anchor_;
};

TEST_F(WholeDesignTest, EveryAngleAndTendonGetsItsSmallestFittingStrand) {
  typANCINF a = SlopeCase();
  int16_t numType = 0, selType = 1;
  anchor_.ExecCalcA(a, numType, selType);
  ASSERT_EQ(anchor_.ResultCount(), 16);  // 8 angles x 2 steel types
  EXPECT_EQ(anchor_.ResErrorNumber(), 0);
  EXPECT_EQ(anchor_.Closed1(), 2);
  std::vector<TypKekka> k(16);
  ASSERT_TRUE(anchor_.MVkekka(k));

  // Hand check 1: alpha 10, 12.7 mm strands.
  //   beta = 10 + 25 = 35; n = cos35 + 0.5 sin35 = 0.81915 + 0.28679 = 1.10594
  //   Po = 300 / 1.10594 = 271.262 -> +0.04 -> 271.3; Td = 271.3 x 2.5 / 2 = 339.125 -> 339.2
  //   Ta(n) = min(0.60 x 183 n, 0.75 x 156 n) = 109.8 n: n = 3 gives 329.4 < 339.2, n = 4 gives 439.2
  //   -> E5-4, U 120.6 mm, drilling 90 mm
  //   lsa = 339200 / (120.6 x 0.8) = 3515.75 -> 3516 mm -> 3.52 m
  //   la = 339200 x 2.5 / (pi x 90 x 0.5) = 5998.37 -> 5998 mm -> 6.00 m
  //   La = max(3.52, 6.00) = 6.00, a multiple of 0.5 -> 6.0
  const TypKekka& r1 = k[0];
  EXPECT_FLOAT_EQ(r1.Anckeikaku, 10.0f);
  EXPECT_FLOAT_EQ(r1.sngTd, 339.2f);
  EXPECT_EQ(r1.Tendon, "E5-4");
  EXPECT_FLOAT_EQ(r1.Tei_lsa, 3.52f);
  EXPECT_FLOAT_EQ(r1.Tei_la, 6.00f);
  EXPECT_FLOAT_EQ(r1.Kettei_La, 6.0f);
  EXPECT_DOUBLE_EQ(r1.Tus, 732.0);
  EXPECT_DOUBLE_EQ(r1.Tys, 624.0);
  EXPECT_DOUBLE_EQ(r1.KeisuTus, 0.6);
  EXPECT_DOUBLE_EQ(r1.KeisuTys, 0.75);
  EXPECT_DOUBLE_EQ(r1.sakukoukei, 90);
  EXPECT_DOUBLE_EQ(r1.mikakekei, 120.6);
  EXPECT_EQ(r1.Syubetu, "12.7mm");
  EXPECT_EQ(r1.strAncSyubetu, "PC鋼より線(PC鋼より線アンカー（標準型A）) 12.7mm");
  EXPECT_EQ(r1.strKasetuEikyu, "ランクA(常時)");
  EXPECT_EQ(r1.strKouka, "締め付け＋引き止め効果");
  EXPECT_EQ(r1.intKekkaType, 2);
  EXPECT_EQ(r1.Dansuu, 2);

  // Hand check 2: alpha 45, 15.2 mm strands (calculation row 15, the last).
  //   beta = 70; n = cos70 + 0.5 sin70 = 0.34202 + 0.46985 = 0.81187
  //   Po = 300 / 0.81187 = 369.519 -> 369.6; Td = 369.6 x 2.5 / 2 = 462.0
  //   Ta(n) = min(0.60 x 261 n, 0.75 x 222 n) = 156.6 n: n = 3 gives 469.8 -> E6-3, U 115.3 mm
  //   lsa = 462000 / (115.3 x 0.8) = 5008.67 -> 5009 mm -> 5.01 m
  //   la = 462000 x 2.5 / (pi x 90 x 0.5) = 8169.95 -> 8170 mm -> 8.17 m
  //   La = 8.17 rounded up to 0.5 -> 8.5
  const TypKekka& r2 = k[15];
  EXPECT_FLOAT_EQ(r2.Anckeikaku, 45.0f);
  EXPECT_FLOAT_EQ(r2.sngTd, 462.0f);
  EXPECT_EQ(r2.Tendon, "E6-3");
  EXPECT_FLOAT_EQ(r2.Tei_lsa, 5.01f);
  EXPECT_FLOAT_EQ(r2.Tei_la, 8.17f);
  EXPECT_FLOAT_EQ(r2.Kettei_La, 8.5f);

  // The quantity records of the same rows.
  std::vector<typ_Anc> q(17);
  ASSERT_TRUE(anchor_.Joy(q));
  EXPECT_EQ(q[1].Int_Stdd1, 1);
  EXPECT_EQ(q[1].Int_Stdd2, 4);  // TD_NUM 3 + 1
  EXPECT_EQ(q[1].Int_DigFAI, 90);
  EXPECT_FLOAT_EQ(q[1].Sgl_FixL, 6.0f);
  EXPECT_FLOAT_EQ(q[1].Sgl_Td[1], 339.2f);
  EXPECT_EQ(q[1].Byt_PullType, 1);
  EXPECT_EQ(q[1].intTdPltLeg, 250);
  EXPECT_FLOAT_EQ(q[1].Sgl_PlateThick, 19);
  EXPECT_EQ(q[1].Int_DataNum, 16);
  EXPECT_EQ(q[16].TDSTCODE, 1);

  // The design forces rise with the inclination (smaller n), and every row fits.
  for (size_t i = 2; i < 16; i += 2) EXPECT_GT(k[i].sngTd, k[i - 2].sngTd);
  for (const auto& r : k) EXPECT_NE(r.strKekkaTendon, "規格なし");
}

// The same slope kept in gravitational units: Pr 30.6 tf/m, tau 5.1 and
// tau_ba 8.0 kgf/cm2, the catalogue's kgf loads and lengths in cm.
TEST_F(WholeDesignTest, AGravitationalCaseIsDesignedInTonneForceAndCentimetres) {
  typANCINF a = SlopeCase();
  a.sngGRest[0] = 30.6f;
  a.usrCond[0].sngResFri = 5.1f;
  anchor_.Set_pintUnit(0);
  int16_t numType = 0, selType = 1;
  anchor_.ExecCalcA(a, numType, selType);
  ASSERT_EQ(anchor_.ResultCount(), 16);
  std::vector<TypKekka> k(16);
  ASSERT_TRUE(anchor_.MVkekka(k));
  // alpha 10, 12.7 mm: n = 1.10594 as above; Po = 30.6 / 1.10594 = 27.669
  //   -> 27.7; Td = 27.7 x 2.5 / 2 = 34.625 -> 34.7 tf
  //   Ta(n) = min(0.60 x 18.7 n, 0.75 x 15.9 n) = 11.22 n: n = 4 (44.88) -> E5-4
  //   lsa = 34700 / (12.06 x 8.0) = 359.66 -> 360 cm (rounded up) -> 3.60 m
  //   la = 34700 x 2.5 / (pi x 9.0 x 5.1) = 601.60 -> 602 cm -> 6.02 m; La 6.5
  const TypKekka& r1 = k[0];
  EXPECT_FLOAT_EQ(r1.sngTd, 34.7f);
  EXPECT_EQ(r1.Tendon, "E5-4");
  EXPECT_FLOAT_EQ(r1.Tei_lsa, 3.60f);
  EXPECT_FLOAT_EQ(r1.Tei_la, 6.02f);
  EXPECT_FLOAT_EQ(r1.Kettei_La, 6.5f);
  // The quantity record: Td in tf for the cost, and in kN for the quantity
  // conditions: 34.7 x 9.80665 = 340.29 -> 340.3.
  std::vector<typ_Anc> q(17);
  ASSERT_TRUE(anchor_.Joy(q));
  EXPECT_EQ(q[1].Byt_SI, 0);
  EXPECT_FLOAT_EQ(q[1].Sgl_Td[0], 34.7f);
  EXPECT_FLOAT_EQ(q[1].Sgl_Td[1], 340.3f);
  // alpha 45: beta 70, n = 0.81187, Po = 37.69 -> 37.7, Td = 47.125 -> 47.2
  // tf, 462.9 kN (47.2 x 9.80665 = 462.87).
  EXPECT_FLOAT_EQ(k[15].sngTd, 47.2f);
  EXPECT_FLOAT_EQ(q[16].Sgl_Td[1], 462.9f);
}

TEST_F(WholeDesignTest, KeyOrderListsTheSteelTypesInAscendingSizes) {
  typANCINF a = SlopeCase();
  int16_t numType = 0, selType = 1;
  anchor_.ExecCalcA(a, numType, selType);
  ASSERT_EQ(anchor_.ResultCount(), 16);
  morlak::ResultCore().SortDialogOk(1);
  std::vector<TypKekka> k(16);
  ASSERT_TRUE(anchor_.MVkekka(k));
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(k[i].Syubetu, i < 8 ? "12.7mm" : "15.2mm") << i;
  for (size_t i = 1; i < 16; ++i) {
    if (i == 8) continue;
    EXPECT_LE(k[i - 1].Tendon, k[i].Tendon) << i;  // names E5-n / E6-n sort as the sizes
  }
}

TEST_F(WholeDesignTest, StartUpLoadsMasterTablesAndCatalogueFromTheProgramFolder) {
  anchor_.DataPath(pf_.Path().string() + "/KorvelData\\");
  anchor_.MainEXEPath(pf_.Path().string() + "/");
  anchor_.DatabaseFolder("AncDB00\\");
  morlak::g.tables = morlak::CalcTables{};
  ASSERT_TRUE(anchor_.DataInit_LoadAnchorMDB());
  // The delivered tables: some JGS coefficient on Tus and the limits are there.
  EXPECT_GT(morlak::g.tables.sngKeisu[0][0][1], 0);
  EXPECT_GT(morlak::g.tables.limit.pusrM2.sngUpp, 0);
  EXPECT_GT(basAnchor::g.intAncMasterNum, 30);
  EXPECT_EQ(basAnchor::g.usrAncMaster.size(), static_cast<size_t>(basAnchor::g.intAncMasterNum) + 30);

  // A tendon request of the 3-D link resolved in the master and the catalogue.
  AnchorDataForDDE req;
  req.strKozai = "PC鋼より線アンカー（標準型A）";
  req.strSyubetu = "15.2mm";
  req.strKikakuYobina = "E6-3";
  req.AncNeedPower = 462;
  int16_t zai, syu, kik;
  anchor_.GetAnchorKozaiID(req, zai, syu, kik);
  EXPECT_EQ(zai, 1);  // master row (1,1), after the group row (1,0)
  EXPECT_EQ(syu, 1);
  EXPECT_EQ(kik, 2);  // third tendon of its steel type
  typ_Anc q;
  anchor_.GetUniqueAnchorGaisan(zai, syu, kik, req, q);
  EXPECT_EQ(q.Int_Stdd1, 2);
  EXPECT_EQ(q.Int_Stdd2, 3);
  EXPECT_EQ(q.Int_DigFAI, 90);
  EXPECT_FLOAT_EQ(q.Sgl_Td[1], 462.0f);
  req.strSyubetu.clear();  // found by walking the steel types
  anchor_.GetAnchorKozaiID(req, zai, syu, kik);
  EXPECT_EQ(syu, 1);
  EXPECT_EQ(kik, 2);
  req.strKikakuYobina.clear();
  anchor_.GetAnchorKozaiID(req, zai, syu, kik);
  EXPECT_EQ(zai, -1);
  EXPECT_EQ(syu, -1);
  EXPECT_EQ(kik, -1);

  // A run the user starts re-reads the catalogue only after it was changed.
  const int loads = morlak::CatalogueLoads();
  morlak::g.usrAnc = SlopeCase();
  ASSERT_EQ(morlak::ResultCore().subCalc(), 16);
  EXPECT_EQ(morlak::CatalogueLoads(), loads);
  const auto db = pf_.Path() / "KorvelData" / "AncDB00" / "dbTENDON.mdb";
  std::filesystem::last_write_time(db, std::filesystem::last_write_time(db) + std::chrono::seconds(2));
  ASSERT_EQ(morlak::ResultCore().subCalc(), 16);
  EXPECT_EQ(morlak::CatalogueLoads(), loads + 1);
  morlak::g.pblnAutoCalc = true;  // the automatic layout never looks at the files
  std::filesystem::last_write_time(db, std::filesystem::last_write_time(db) + std::chrono::seconds(2));
  ASSERT_EQ(morlak::ResultCore().subCalc(), 16);
  EXPECT_EQ(morlak::CatalogueLoads(), loads + 1);
  morlak::g.pblnAutoCalc = false;

  std::string plate, method, steel;
  ASSERT_TRUE(anchor_.GET_DBName(1, 1, 0, plate, method, steel));
  EXPECT_EQ(plate, "支圧板A");
  EXPECT_EQ(method, "PC鋼より線アンカー（標準型A）");
  EXPECT_EQ(steel, "12.7mm");
}

// The rows read ahead on another thread at start-up load the master and the
// catalogue a plain load gives; a database changed after they were read is
// read again at the load.
TEST_F(WholeDesignTest, RowsReadAheadAreThoseOfTheDatabasesWhenTheLoadRuns) {
  anchor_.DataPath(pf_.Path().string() + "/KorvelData\\");
  anchor_.MainEXEPath(pf_.Path().string() + "/");
  anchor_.DatabaseFolder("AncDB00\\");
  AnchorDataForDDE req;
  req.strKozai = "PC鋼より線アンカー（標準型A）";
  req.strSyubetu = "15.2mm";
  req.strKikakuYobina = "E6-3";
  req.AncNeedPower = 462;
  struct Loaded {
    int16_t masters, groups, zai, syu, kik, results;
    bool operator==(const Loaded&) const = default;
  };
  auto load = [&](bool ahead) {
    if (ahead) anchor_.ReadDatabasesAhead();
    EXPECT_TRUE(anchor_.DataInit_LoadAnchorMDB());
    Loaded l{basAnchor::g.intAncMasterNum, basAnchor::g.intMethodGroupNum, 0, 0, 0, 0};
    anchor_.GetAnchorKozaiID(req, l.zai, l.syu, l.kik);
    int16_t numType = 0, selType = 1;
    typANCINF a = SlopeCase();
    anchor_.ExecCalcA(a, numType, selType);
    l.results = anchor_.ResultCount();
    anchor_.ExecCalcAEnd();
    return l;
  };
  const Loaded plain = load(false);
  EXPECT_EQ(plain.kik, 2);
  EXPECT_EQ(plain.results, 16);
  EXPECT_EQ(load(true), plain);

  // Every tendon row goes after the rows were read ahead.
  anchor_.ReadDatabasesAhead();
  morlak::WaitForDatabasesAhead();  // the reading ends first
  {
    db::Connection conn;
    conn.Open((pf_.Path() / "KorvelData" / "AncDB00" / "dbTENDON.mdb").string());
    conn.Execute("DELETE FROM TENDON");
  }
  ASSERT_TRUE(anchor_.DataInit_LoadAnchorMDB());
  int16_t zai = 0, syu = 0, kik = 0;
  anchor_.GetAnchorKozaiID(req, zai, syu, kik);
  EXPECT_EQ(kik, -1);

  // Rows read ahead from one folder are not those of another whose files
  // have the same times and sizes.
  testsupport::TestProgramFolder other;
  const auto full = other.Path() / "KorvelData" / "AncDB00", emptied = pf_.Path() / "KorvelData" / "AncDB00";
  for (const char* f : {"dbTMST.mdb", "dbTENDON.mdb"}) {
    ASSERT_EQ(std::filesystem::file_size(full / f), std::filesystem::file_size(emptied / f)) << f;
    std::filesystem::last_write_time(full / f, std::filesystem::last_write_time(emptied / f));
  }
  anchor_.DataPath(other.Path().string() + "/KorvelData\\");
  anchor_.ReadDatabasesAhead();
  anchor_.DataPath(pf_.Path().string() + "/KorvelData\\");
  morlak::WaitForDatabasesAhead();
  ASSERT_TRUE(anchor_.DataInit_LoadAnchorMDB());
  anchor_.GetAnchorKozaiID(req, zai, syu, kik);
  EXPECT_EQ(kik, -1);
}

// The wait for the reading ahead ends with the rows read: a tendon database
// swapped after it for an emptied one of the same time and size goes unseen,
// where a reading still going would have met the emptied one.
TEST_F(WholeDesignTest, TheWaitForTheReadingAheadEndsWithTheRowsRead) {
  namespace fs = std::filesystem;
  morlak::WaitForDatabasesAhead();  // none started: returns at once
  anchor_.DataPath(pf_.Path().string() + "/KorvelData\\");
  anchor_.MainEXEPath(pf_.Path().string() + "/");
  anchor_.DatabaseFolder("AncDB00\\");
  testsupport::TempDir emptied;
  const fs::path mine = pf_.Path() / "KorvelData" / "AncDB00" / "dbTENDON.mdb";
  const fs::path bare = emptied.Path() / "dbTENDON.mdb";
  fs::copy_file(mine, bare);
  {
    db::Connection conn;
    conn.Open(bare.string());
    conn.Execute("DELETE FROM TENDON");
  }
  ASSERT_EQ(fs::file_size(bare), fs::file_size(mine));
  const auto time = fs::last_write_time(mine);

  anchor_.ReadDatabasesAhead();
  morlak::WaitForDatabasesAhead();
  fs::copy_file(bare, mine, fs::copy_options::overwrite_existing);
  fs::last_write_time(mine, time);
  ASSERT_TRUE(anchor_.DataInit_LoadAnchorMDB());
  AnchorDataForDDE req;
  req.strKozai = "PC鋼より線アンカー（標準型A）";
  req.strSyubetu = "15.2mm";
  req.strKikakuYobina = "E6-3";
  req.AncNeedPower = 462;
  int16_t zai = 0, syu = 0, kik = 0;
  anchor_.GetAnchorKozaiID(req, zai, syu, kik);
  EXPECT_EQ(kik, 2);
}

// Start-up's load without the tendon rows: the master and the settings
// load; the first tendon search takes the rows read ahead, or reads them
// itself when none were or the file changed since; a run the user starts
// before it reads nothing again while the method database is as it was.
TEST_F(WholeDesignTest, TendonRowsLeftForLaterAreThoseOfTheFileAtTheFirstSearch) {
  namespace fs = std::filesystem;
  anchor_.DataPath(pf_.Path().string() + "/KorvelData\\");
  anchor_.MainEXEPath(pf_.Path().string() + "/");
  anchor_.DatabaseFolder("AncDB00\\");
  const fs::path tendons = pf_.Path() / "KorvelData" / "AncDB00" / "dbTENDON.mdb";
  const fs::path kept = pf_.Path() / "dbTENDON.kept";
  fs::copy_file(tendons, kept);
  AnchorDataForDDE req;
  req.strKozai = "PC鋼より線アンカー（標準型A）";
  req.strSyubetu = "15.2mm";
  req.strKikakuYobina = "E6-3";
  req.AncNeedPower = 462;
  auto tendonFound = [&] {
    int16_t zai = 0, syu = 0, kik = 0;
    anchor_.GetAnchorKozaiID(req, zai, syu, kik);
    return kik;
  };
  auto emptyTendons = [&] {
    db::Connection conn;
    conn.Open(tendons.string());
    conn.Execute("DELETE FROM TENDON");
  };

  // Read by the first search itself; the user's run re-reads nothing.
  anchor_.ReadMethodsAhead();
  ASSERT_TRUE(anchor_.DataInit_LoadAnchorMDB());
  const int loads = morlak::CatalogueLoads();
  morlak::g.usrAnc = SlopeCase();
  ASSERT_EQ(morlak::ResultCore().subCalc(), 16);
  EXPECT_EQ(morlak::CatalogueLoads(), loads);
  EXPECT_EQ(tendonFound(), 2);

  // Taken from the reading ahead, which saw the rows before they went.
  anchor_.ReadMethodsAhead();
  ASSERT_TRUE(anchor_.DataInit_LoadAnchorMDB());
  anchor_.ReadTendonsAhead();
  morlak::WaitForDatabasesAhead();
  const auto time = fs::last_write_time(tendons);
  const auto size = fs::file_size(tendons);
  emptyTendons();
  ASSERT_EQ(fs::file_size(tendons), size);
  fs::last_write_time(tendons, time);
  EXPECT_EQ(tendonFound(), 2);

  // Read again when the file changed after the reading ahead.
  fs::copy_file(kept, tendons, fs::copy_options::overwrite_existing);
  anchor_.ReadMethodsAhead();
  ASSERT_TRUE(anchor_.DataInit_LoadAnchorMDB());
  anchor_.ReadTendonsAhead();
  morlak::WaitForDatabasesAhead();
  emptyTendons();
  fs::last_write_time(tendons, time + std::chrono::seconds(2));
  EXPECT_EQ(tendonFound(), -1);

  // A tendon database that does not open fails the load as a plain load
  // fails; the rows of a plain load are read at once.
  for (bool later : {true, false}) {
    std::ofstream(tendons, std::ios::binary | std::ios::trunc) << "not a database\r\n";
    if (later) anchor_.ReadMethodsAhead();
    EXPECT_FALSE(anchor_.DataInit_LoadAnchorMDB()) << later;
  }
  fs::copy_file(kept, tendons, fs::copy_options::overwrite_existing);
  ASSERT_TRUE(anchor_.DataInit_LoadAnchorMDB());
  fs::remove(tendons);
  EXPECT_EQ(tendonFound(), 2);
}

TEST_F(WholeDesignTest, RepeatedDesignsReadNoFile) {
  // The catalogue rows were read once in SetUp; without the database files
  // every later design still runs on the rows held in memory.
  std::filesystem::remove_all(pf_.Path() / "KorvelData" / "AncDB00");
  int16_t numType = 0, selType = 1;
  for (int i = 0; i < 20; ++i) {
    typANCINF a = SlopeCase(200.0f + 10.0f * static_cast<float>(i));
    anchor_.ExecCalcA(a, numType, selType);
    ASSERT_EQ(anchor_.ResultCount(), 16) << i;
    anchor_.ExecCalcAEnd();
  }
}

// Janbu with the clamping effect alone (resistance addition): n = sin α tan φ
// / nα is small, so only the steepest angle finds a tendon, alike in both
// unit systems. nα = cos²25 (1 + tan25 x 0.5 / 1.2) = 0.82139 x 1.19430
// = 0.9810; α 45: n = 0.70711 x 0.5 / 0.981 = 0.36040.
//   SI: Po = 300 / 0.36040 = 832.395 -> 832.4, Td = 832.4 x 2.5 / 2 = 1040.5 kN;
//       E6-7 carries min(0.60 x 261, 0.75 x 222) x 7 = 1096.2, E5-7 only 768.6.
//   tf: Po = 30.6 / 0.36040 = 84.905 -> 84.9, Td = 106.125 -> 106.2 tf;
//       E6-7 carries min(0.60 x 26.6, 0.75 x 22.6) x 7 = 111.72.
//   α 40: n = 0.64279 x 0.5 / 0.981 = 0.32762, Td = 1144.7 kN (above 1096.2).
TEST_F(WholeDesignTest, JanbuWithTheClampingEffectAloneDesignsOnlyWhereATendonCarriesTd) {
  for (int16_t unit : {1, 0}) {
    typANCINF a = SlopeCase();
    a.intAnteiCalctype = 2;
    a.bytEffPul = 0;
    a.dblFo = 0;  // its box is disabled for this case
    if (unit == 0) a.sngGRest[0] = 30.6f, a.usrCond[0].sngResFri = 5.1f;
    anchor_.Set_pintUnit(unit);
    EXPECT_EQ(basAnchor::ChkAncData(a), 0) << unit;
    int16_t numType = 0, selType = 1;
    anchor_.ExecCalcA(a, numType, selType);
    ASSERT_EQ(anchor_.ResultCount(), 16) << unit;
    std::vector<TypKekka> k(16);
    ASSERT_TRUE(anchor_.MVkekka(k));
    EXPECT_DOUBLE_EQ(a.dblnalpha, 0.981) << unit;
    for (size_t i = 0; i < 16; ++i) {
      const bool fits = i == 15;  // alpha 45, 15.2 mm
      EXPECT_EQ(k[i].strKekkaTendon == "規格なし", !fits) << unit << " " << i;
    }
    EXPECT_FLOAT_EQ(k[15].sngTd, unit == 1 ? 1040.5f : 106.2f);
    EXPECT_EQ(k[15].strKekkaTendon, "E6-7");
    if (unit == 1) {
      EXPECT_FLOAT_EQ(k[12].sngTd, 1144.7f);
    }
    anchor_.ExecCalcAEnd();
  }
}
