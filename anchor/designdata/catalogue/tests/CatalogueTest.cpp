// The three catalogue modules on copies of the delivered databases.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/designdata/catalogue/basDB_NAME.h"
#include "anchor/designdata/catalogue/basDB_TENDON.h"
#include "anchor/designdata/catalogue/basDB_TMST.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
using namespace basDB_TENDON;

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace cataloguetest {

struct CatalogueTest : ::testing::Test {
  testsupport::TestProgramFolder folder;
  msgbox::Recorder boxes;

  void SetUp() override {
    catalogue::Location() = {folder.Path().string() + "/KorvelData\\", "AncDB00\\"};
  }
  std::string Db(const char* name) {
    return (folder.Path() / "KorvelData" / "AncDB00" / name).string();
  }
  // Replaces the rows of a table with the fixture's.
  void Exec(const char* file, const std::string& sql, const db::Params& p = {}) {
    db::Connection c;
    c.Open(Db(file));
    c.Execute(sql, p);
  }
};

}  // namespace cataloguetest

using cataloguetest::CatalogueTest;

namespace {

typTENDONKEY K(int16_t c, int16_t m, int16_t s, int16_t n) { return {c, m, s, n}; }

struct TendonTest : CatalogueTest {
  void SetUp() override {
    CatalogueTest::SetUp();
    Exec("dbTENDON.mdb", "DELETE FROM TENDON");
    db::Connection c;
    c.Open(Db("dbTENDON.mdb"));
    db::Transaction t(c);
    for (int st = 0; st <= 2; ++st)
      for (int n = 0; n <= 9; ++n)
        c.Execute("INSERT INTO TENDON (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_FLG, TD_NAME, "
                  "TD_TENLDSI) VALUES (1, 7, ?, ?, '1', ?, ?)",
                  {st, n, "T" + std::to_string(st) + "-" + std::to_string(n), 1000 * n});
    c.Execute("INSERT INTO TENDON (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM) VALUES (1, 8, 0, 0)");
    t.Commit();
    ASSERT_EQ(OpenTendonDB(), -1);
  }
  void TearDown() override { CloseTendonDB(); }
  std::string Next() {
    typTENDONREC r;
    return ReadNextTendon(r) == 0 ? r.strTdName : "<2>";
  }
  std::string Prev() {
    typTENDONREC r;
    return ReadPrevTendon(r) == 0 ? r.strTdName : "<2>";
  }
};

TEST_F(TendonTest, ExactLookUpLeavesWholeTableCurrent) {
  EXPECT_EQ(SearchTendon(K(1, 7, 2, 9), K(1, 7, 2, 9), 0), 1);
  EXPECT_EQ(Next(), "T2-9");
  EXPECT_EQ(Next(), "");  // (1, 8, 0, 0) follows in key order: a Null name
  EXPECT_EQ(Next(), "<2>");
  EXPECT_EQ(Next(), "<2>");
  EXPECT_EQ(SearchTendon(K(1, 7, 3, 0), K(1, 7, 3, 0), 0), 0);
}

TEST_F(TendonTest, RangeSearchBoundsEachColumnAndKeepsOrder) {
  EXPECT_EQ(SearchTendon(K(1, 7, 5, 0), K(1, 7, 6, 9999), 0), 0);
  EXPECT_EQ(Next(), "<2>");

  EXPECT_EQ(SearchTendon(K(1, 7, 0, 0), K(1, 7, 0, 2), 0), 3);
  EXPECT_EQ(Next(), "T0-0");
  EXPECT_EQ(Next(), "T0-1");
  EXPECT_EQ(Next(), "T0-2");
  EXPECT_EQ(Next(), "<2>");
  EXPECT_EQ(Next(), "<2>");

  EXPECT_EQ(SearchTendon(K(1, 7, 0, 0), K(1, 7, 0, 2), 1), 3);
  EXPECT_EQ(Prev(), "T0-2");
  EXPECT_EQ(Prev(), "T0-1");
  EXPECT_EQ(Prev(), "T0-0");
  EXPECT_EQ(Prev(), "<2>");
  EXPECT_EQ(SearchTendon(K(1, 7, 0, 0), K(1, 7, 0, 2), 1), 3);
  EXPECT_EQ(Next(), "T0-2");
  EXPECT_EQ(Next(), "<2>");

  // Not the run of rows between the two keys: numbers 5 to 8 of each steel type.
  EXPECT_EQ(SearchTendon(K(1, 7, 0, 5), K(1, 7, 2, 8), 0), 12);
  std::vector<std::string> got;
  for (int i = 0; i < 12; ++i) got.push_back(Next());
  EXPECT_EQ(got.front(), "T0-5");
  EXPECT_EQ(got[4], "T1-5");
  EXPECT_EQ(got.back(), "T2-8");
  // A negative bound is a plain number.
  EXPECT_EQ(SearchTendon(K(-1, 7, 0, 0), K(1, 7, 0, 0), 0), 1);
}

// Forward and backward reads share the cursor: a backward read returns the
// row before the one last returned, and a read that runs out leaves the
// cursor where it was.
TEST_F(TendonTest, ReadsInBothDirectionsShareTheCursor) {
  EXPECT_EQ(SearchTendon(K(1, 7, 0, 0), K(1, 7, 0, 4), 0), 5);
  std::vector<std::string> got;
  for (int step : {1, 1, 1, -1, -1, -1, 1, 1}) got.push_back(step > 0 ? Next() : Prev());
  EXPECT_EQ(got, (std::vector<std::string>{"T0-0", "T0-1", "T0-2", "T0-1", "T0-0", "<2>", "T0-1", "T0-2"}));
}

TEST_F(TendonTest, WriteAddsOrReplacesAndDeleteMovesOn) {
  typTENDONREC r;
  r.Key = K(1, 7, 0, 3);
  r.strTdFlg = "0";
  r.strTdName = "差替え";
  r.lngTdTenLd = {18700, 183000};
  r.usrTdPlate[9].sngTdNut = 148.5f;
  r.intTdSaku[4] = 165;
  r.sngTdSentanLen = 0.5f;
  EXPECT_EQ(WriteTendon(r), 0);
  r.Key = K(1, 9, 0, 0);
  EXPECT_EQ(WriteTendon(r), 0);
  for (auto key : {K(1, 7, 0, 3), K(1, 9, 0, 0)}) {
    EXPECT_EQ(SearchTendon(key, key, 0), 1);
    typTENDONREC back;
    ASSERT_EQ(ReadNextTendon(back), 0);
    r.Key = key;
    EXPECT_EQ(back, r);
  }
  EXPECT_EQ(DeleteTendon(K(1, 7, 3, 0)), 0);  // no such row

  // Remove a range: read, delete the row read, read the next.
  EXPECT_EQ(SearchTendon(K(1, 7, 1, 0), K(1, 7, 1, 3), 0), 4);
  std::vector<std::string> read;
  for (int i = 0; i < 4; ++i) {
    typTENDONREC x;
    ASSERT_EQ(ReadNextTendon(x), 0);
    read.push_back(x.strTdName);
    EXPECT_EQ(DeleteTendon(x.Key), 0);
  }
  EXPECT_EQ(read, (std::vector<std::string>{"T1-0", "T1-1", "T1-2", "T1-3"}));
  EXPECT_EQ(Next(), "T1-4");
  EXPECT_EQ(SearchTendon(K(1, 7, 1, 0), K(1, 7, 1, 9999), 0), 6);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TendonTest, NullColumnsReadAsTheirDefaults) {
  EXPECT_EQ(SearchTendon(K(1, 8, 0, 0), K(1, 8, 0, 0), 0), 1);
  typTENDONREC r;
  r.sngTdSyutyou = 9;
  ASSERT_EQ(ReadNextTendon(r), 0);
  EXPECT_EQ(r.strTdFlg, "0");
  EXPECT_EQ(r.strTdName, "");
  EXPECT_EQ(r.sngTdSyutyou, 0);
  EXPECT_EQ(r.Key, K(1, 8, 0, 0));
}

TEST_F(TendonTest, ValueOutOfRangeFailsTheRead) {
  CloseTendonDB();
  Exec("dbTENDON.mdb", "UPDATE TENDON SET TD_REMAIN = 40000 WHERE TD_MECODE = 8");
  ASSERT_EQ(OpenTendonDB(), -1);
  EXPECT_EQ(SearchTendon(K(1, 8, 0, 0), K(1, 8, 0, 0), 0), 1);
  typTENDONREC r;
  EXPECT_THROW(ReadNextTendon(r), vb::VbError);
}

TEST_F(CatalogueTest, OpenFailuresAreReported) {
  ASSERT_EQ(OpenTendonDB(), -1);
  // Exclusive: a second connection cannot have the file meanwhile.
  db::Connection other;
  db::OpenOptions opt;
  opt.exclusive = true;
  opt.busyTimeoutMs = 0;
  bool failed = false;
  try {
    other.Open(Db("dbTENDON.mdb"), opt);
    other.Execute("SELECT 1 FROM TENDON");
  } catch (const vb::VbError&) {
    failed = true;
  }
  EXPECT_TRUE(failed);
  EXPECT_EQ(CloseTendonDB(), -1);

  fs::remove(Db("dbNAME.mdb"));
  EXPECT_EQ(basDB_NAME::OpenNameDB(), 0);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].title, "ＤＢエラー");
  EXPECT_NE(boxes.Boxes()[0].prompt.find("ファイル名：" + Db("dbNAME.mdb")), std::string::npos);
  EXPECT_EQ(boxes.Boxes()[0].prompt.rfind("ＤＢに異常が発生しました。\r\rファイル名：", 0), 0u);
  EXPECT_EQ(boxes.Boxes()[0].style, msgbox::vbCritical);
}

// A catalogue file without its table used to be refused without a word.
TEST_F(CatalogueTest, AFileWithoutItsTableIsRefusedWithTheTableNamed) {
  Exec("dbNAME.mdb", "DROP TABLE NAME");
  EXPECT_EQ(basDB_NAME::OpenNameDB(), 0);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].prompt, "ＤＢに異常が発生しました。\r\rファイル名：" + Db("dbNAME.mdb") +
                                         "\rエラー番号：3078\rエラー内容：入力テーブルまたはクエリ 'NAME' が見つかりません。");
  Exec("dbTENDON.mdb", "DROP TABLE TENDON");
  std::vector<typTENDONREC> all;
  EXPECT_FALSE(ReadAllTendons(all));
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_NE(boxes.Boxes()[1].prompt.find("'TENDON' が見つかりません。"), std::string::npos);
}

struct NameTest : CatalogueTest {
  void SetUp() override {
    CatalogueTest::SetUp();
    Exec("dbNAME.mdb", "DELETE FROM NAME");
    Exec("dbNAME.mdb",
         "INSERT INTO NAME (NM_CODE, NM_MECODE, NM_PLATE1, NM_PLATE10, NM_NAT5) "
         "VALUES (1, 7, 'P1', 'P10', 'N5')");
    Exec("dbNAME.mdb", "INSERT INTO NAME (NM_CODE, NM_MECODE) VALUES (1, 8)");
    ASSERT_EQ(basDB_NAME::OpenNameDB(), -1);
  }
  void TearDown() override { basDB_NAME::CloseNameDB(); }
};

TEST_F(NameTest, LookUpsNameColumnsByNumber) {
  using namespace basDB_NAME;
  std::string s = "unchanged";
  EXPECT_EQ(GetPlateName(1, 7, 0, s), -1);
  EXPECT_EQ(s, "P1");
  EXPECT_EQ(GetPlateName(1, 7, 9, s), -1);
  EXPECT_EQ(s, "P10");
  EXPECT_EQ(GetNutName(1, 7, 4, s), -1);
  EXPECT_EQ(s, "N5");
  s = "unchanged";
  EXPECT_EQ(GetPlateName(1, 9, 0, s), 0);
  EXPECT_EQ(s, "unchanged");
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(GetPlateName(1, 7, 10, s), -1);  // no such column
  EXPECT_EQ(GetNutName(1, 8, 0, s), -1);     // Null name
  EXPECT_EQ(s, "unchanged");
  EXPECT_EQ(boxes.Boxes().size(), 2u);
}

TEST_F(NameTest, SearchReadWriteDelete) {
  using namespace basDB_NAME;
  EXPECT_EQ(SearchName({1, 7}, {1, 7}), 1);
  typNAMEREC r;
  ASSERT_EQ(ReadNextName(r), 0);
  EXPECT_EQ(r.strNmPlate[0], "P1");
  EXPECT_EQ(r.strNmPlate[1], "");  // Null
  ASSERT_EQ(ReadNextName(r), 0);
  EXPECT_EQ(r.Key, (typNAMEKEY{1, 8}));
  EXPECT_EQ(ReadNextName(r), 2);
  EXPECT_EQ(SearchName({1, 0}, {1, 99}), 2);
  EXPECT_EQ(SearchName({1, 9}, {1, 9}), 0);

  ClearNameRec(r);
  EXPECT_EQ(r, typNAMEREC{});
  r.Key = {1, 9};
  r.strNmNat[9] = "ﾅｯﾄ";
  EXPECT_EQ(WriteName(r), 0);
  r.strNmNat[9] = "ナット";
  EXPECT_EQ(WriteName(r), 0);
  EXPECT_EQ(SearchName({1, 9}, {1, 9}), 1);
  typNAMEREC back;
  ASSERT_EQ(ReadNextName(back), 0);
  EXPECT_EQ(back, r);
  EXPECT_EQ(DeleteName({1, 9}), 0);
  EXPECT_EQ(DeleteName({1, 9}), 0);
  EXPECT_EQ(SearchName({1, 9}, {1, 9}), 0);
}

struct TmstTest : CatalogueTest {
  void TearDown() override { basDB_TMST::CloseTmstDB(); }
};

TEST_F(TmstTest, NullsWritesAndMissingDisplayColumn) {
  using namespace basDB_TMST;
  Exec("dbTMST.mdb", "INSERT INTO TMST (MT_CODE, MT_MECODE, MT_MEDISPNO) VALUES (9, 5, 3)");
  ASSERT_EQ(OpenTmstDB(), -1);
  EXPECT_EQ(SearchTmst(9, 5, 9, 5), 1);
  typTMSTREC r;
  ASSERT_EQ(ReadNextTmst(r), 0);
  EXPECT_EQ(r.MT_STA[6].MT_TEITYAKUGU, -1);
  EXPECT_EQ(r.MT_STA[0].MT_SAKUF, "0");
  EXPECT_EQ(r.MT_STA[0].MT_TENLD[1], 0);
  EXPECT_EQ(r.MT_MEDISPNO, 3);

  // A new row keeps the columns the writer leaves out as Null.
  r.MT_MECODE = 6;
  r.MT_MENAME = "利用者工法";
  r.MT_STA[0].MT_TEITYAKUGU = 4;
  r.MT_VEK = 1;
  EXPECT_EQ(WriteTmst(r), 0);
  EXPECT_EQ(SearchTmst(9, 6, 9, 6), 1);
  typTMSTREC back;
  ASSERT_EQ(ReadNextTmst(back), 0);
  EXPECT_EQ(back.MT_MENAME, "利用者工法");
  EXPECT_EQ(back.MT_STA[0].MT_TEITYAKUGU, -1);
  EXPECT_EQ(back.MT_VEK, 0);
  int16_t kind = 77;
  EXPECT_EQ(GetKakoukou(9, 6, 0, kind), -1);  // Null: a reported database error
  EXPECT_EQ(kind, 77);
  EXPECT_EQ(boxes.Boxes().size(), 1u);
  CloseTmstDB();

  Exec("dbTMST.mdb", "ALTER TABLE TMST DROP COLUMN MT_MEDISPNO");
  ASSERT_EQ(OpenTmstDB(), -1);
  EXPECT_EQ(SearchTmst(1, 0, 1, 99), 21);
  for (int i = 0; i < 21; ++i) {
    ASSERT_EQ(ReadNextTmst(r), 0);
    EXPECT_EQ(r.MT_MEDISPNO, r.MT_MECODE);
  }
  EXPECT_EQ(ReadNextTmst(r), 2);
  EXPECT_EQ(ReadNextTmst(r), 2);
}

TEST_F(TmstTest, LookUpsReplaceTheCurrentRows) {
  using namespace basDB_TMST;
  ASSERT_EQ(OpenTmstDB(), -1);
  int16_t plate = -5, k0 = -5, k3 = -5;
  std::string me, st;
  EXPECT_EQ(GetPlateNo(1, 18, 1, plate, me, st), -1);
  EXPECT_EQ(me, "KPアンカー");
  EXPECT_EQ(st, "KP6");
  EXPECT_EQ(GetKakoukou(1, 7, 0, k0), -1);
  EXPECT_EQ(GetKakoukou(1, 7, 3, k3), -1);
  EXPECT_EQ(k0, k3);
  EXPECT_EQ(GetNutNo(7, 7, 0, plate, me, st), 0);

  EXPECT_EQ(SearchTmst(2, 0, 2, 99), 2);
  EXPECT_EQ(GetTeityakugu(1, 18, 0, k0), -1);
  typTMSTREC r;
  ASSERT_EQ(ReadNextTmst(r), 0);  // reads from the look-up's row
  EXPECT_EQ(r.MT_MECODE, 18);
  EXPECT_TRUE(boxes.Boxes().empty());
}

// The delivered catalogue: method rows at the positions the method search
// addresses, and tendon loads equal to the public figures of JIS G 3536.
TEST_F(CatalogueTest, DeliveredCatalogueMatchesPublicTables) {
  using namespace basDB_TMST;
  ASSERT_EQ(OpenTmstDB(), -1);
  int16_t n = SearchTmst(0, 0, 999, 999);
  ASSERT_GE(n, 33);
  std::vector<std::pair<int, int>> keys;
  typTMSTREC r;
  while (ReadNextTmst(r) == 0) keys.emplace_back(r.MT_CODE, r.MT_MECODE);
  CloseTmstDB();
  EXPECT_EQ(keys[0], std::make_pair(1, 0));
  EXPECT_EQ(keys[18], std::make_pair(1, 18));
  EXPECT_EQ(keys[22], std::make_pair(2, 1));
  EXPECT_EQ(keys[27], std::make_pair(3, 4));
  EXPECT_EQ(keys[29], std::make_pair(4, 1));
  EXPECT_EQ(keys[31], std::make_pair(5, 1));
  EXPECT_EQ(keys[32], std::make_pair(9, 0));

  // 7-wire strands SWPR7BL: 12.7 mm 183 kN / 156 kN, 15.2 mm 261 kN / 222 kN
  // (tensile / 0.2 % proof load); a bundle of n strands carries n times that.
  struct {
    int16_t st, num;
    int32_t tus, tys;
  } expect[] = {{0, 0, 183000, 156000}, {0, 3, 4 * 183000, 4 * 156000},
                {1, 0, 261000, 222000}, {1, 6, 7 * 261000, 7 * 222000}};
  ASSERT_EQ(OpenTendonDB(), -1);
  for (const auto& e : expect) {
    auto key = K(1, 18, e.st, e.num);
    ASSERT_EQ(SearchTendon(key, key, 0), 1);
    typTENDONREC t;
    ASSERT_EQ(ReadNextTendon(t), 0);
    EXPECT_EQ(t.lngTdTenLd[1], e.tus) << t.strTdName;
    EXPECT_EQ(t.lngTdSurLd[1], e.tys) << t.strTdName;
  }
  CloseTendonDB();
}

// Every load of the delivered catalogue follows from the strand's: a steel
// type carries its strand's JIS G 3536 loads (a KTB type those of a strand
// pair), a tendon of n strands n times them, and each gravitational load is
// the strand's in kgf (N / 9.80665, to 100 kgf) times the same count.
TEST_F(CatalogueTest, DeliveredLoadsAreTheStrandsTimesTheirCount) {
  struct Strand {
    int32_t tus, tys;  // N
  };
  // JIS G 3536: SWPR7BL 12.7 mm (98.71 mm2), 15.2 mm (138.7 mm2); SWPR19L
  // 17.8 mm (208.4 mm2), 19.3 mm (243.7 mm2), 21.8 mm (312.9 mm2), 28.6 mm
  // (532.4 mm2): tensile and 0.2 % proof loads.
  const std::map<double, Strand> jis = {{12.7, {183000, 156000}}, {15.2, {261000, 222000}},
                                        {17.8, {387000, 330000}}, {19.3, {451000, 387000}},
                                        {21.8, {573000, 495000}}, {28.6, {949000, 807000}}};
  const auto kgf = [](int32_t n) { return static_cast<int32_t>(std::lround(n / 9.80665 / 100) * 100); };
  std::vector<basDB_TMST::typTMSTREC> methods;
  ASSERT_TRUE(basDB_TMST::ReadAllTmst(methods));
  std::vector<typTENDONREC> tendons;
  ASSERT_TRUE(ReadAllTendons(tendons));
  ASSERT_FALSE(tendons.empty());
  std::map<std::pair<int, int>, const basDB_TMST::typTMSTREC*> byKey;
  for (const auto& m : methods) byKey[{m.MT_CODE, m.MT_MECODE}] = &m;
  int carbon = 0;
  for (const typTENDONREC& t : tendons) {
    const std::string& name = t.strTdName;
    const int n = std::stoi(name.substr(name.rfind('-') + 1));
    ASSERT_GT(n, 0) << name;
    const auto* m = byKey.at({t.Key.intTdCode, t.Key.intTdMeCode});
    const auto& sta = m->MT_STA.at(static_cast<size_t>(t.Key.intTdStCode));
    const int per = (t.Key.intTdCode == 1 && t.Key.intTdMeCode == 6) ? 2 : 1;  // KTB: a pair
    ASSERT_EQ(n % per, 0) << name;
    Strand strand{sta.MT_TENLD[1] / per, sta.MT_SURLD[1] / per};
    if (t.Key.intTdCode == 4) {
      ++carbon;  // carbon fibre: no JIS load, the steel type's own
    } else {
      const auto it = jis.find(std::round(static_cast<double>(t.sngTdDiameter) * 10) / 10);
      ASSERT_NE(it, jis.end()) << name;
      EXPECT_EQ(strand.tus, it->second.tus) << name;
      EXPECT_EQ(strand.tys, it->second.tys) << name;
      strand = it->second;
    }
    EXPECT_EQ(sta.MT_TENLD[1], per * strand.tus) << name;
    EXPECT_EQ(sta.MT_SURLD[1], per * strand.tys) << name;
    EXPECT_EQ(sta.MT_TENLD[0], per * kgf(strand.tus)) << name;
    EXPECT_EQ(sta.MT_SURLD[0], per * kgf(strand.tys)) << name;
    EXPECT_EQ(t.lngTdTenLd[1], n * strand.tus) << name;
    EXPECT_EQ(t.lngTdSurLd[1], n * strand.tys) << name;
    EXPECT_EQ(t.lngTdTenLd[0], n * kgf(strand.tus)) << name;
    EXPECT_EQ(t.lngTdSurLd[0], n * kgf(strand.tys)) << name;
  }
  EXPECT_GT(carbon, 0);
  // By hand: 12.7 mm, 183 000 N / 9.80665 = 18 661 kgf, to 100: 18 700.
  EXPECT_EQ(kgf(183000), 18700);
}

}  // namespace

TEST_F(CatalogueTest, WholeTableReadsGiveTheRowsOfTheModulesAndLeaveTheFilesAlone) {
  const auto tendonFile = Db("dbTENDON.mdb"), tmstFile = Db("dbTMST.mdb");
  const std::string tendonBytes = testsupport::ReadAll(tendonFile);
  const std::string tmstBytes = testsupport::ReadAll(tmstFile);
  // Read-only: also a file nobody may write to reads.
  fs::permissions(tendonFile, fs::perms::owner_read | fs::perms::group_read);
  std::vector<typTENDONREC> all;
  ASSERT_TRUE(ReadAllTendons(all));
  std::vector<basDB_TMST::typTMSTREC> methods;
  ASSERT_TRUE(basDB_TMST::ReadAllTmst(methods));
  fs::permissions(tendonFile, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(testsupport::ReadAll(tendonFile), tendonBytes);
  EXPECT_EQ(testsupport::ReadAll(tmstFile), tmstBytes);
  EXPECT_FALSE(fs::exists(tendonFile + "-wal"));
  EXPECT_TRUE(boxes.Boxes().empty());

  // The same rows, in the same order, as the modules' own search and reads.
  ASSERT_EQ(OpenTendonDB(), -1);
  ASSERT_EQ(SearchTendon(K(0, 0, 0, 0), K(9999, 9999, 9999, 9999), 0), static_cast<int16_t>(all.size()));
  for (const auto& want : all) {
    typTENDONREC r;
    ASSERT_EQ(ReadNextTendon(r), 0);
    EXPECT_EQ(r, want);
  }
  CloseTendonDB();
  ASSERT_EQ(basDB_TMST::OpenTmstDB(), -1);
  ASSERT_EQ(basDB_TMST::SearchTmst(0, 0, 999, 999), static_cast<int16_t>(methods.size()));
  for (const auto& want : methods) {
    basDB_TMST::typTMSTREC r;
    ASSERT_EQ(basDB_TMST::ReadNextTmst(r), 0);
    EXPECT_EQ(r, want);
  }
  basDB_TMST::CloseTmstDB();
}

TEST_F(CatalogueTest, WholeTableReadOfAMissingOrDamagedFileIsReported) {
  fs::remove(Db("dbTENDON.mdb"));
  std::vector<typTENDONREC> all;
  EXPECT_FALSE(ReadAllTendons(all));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].title, "ＤＢエラー");
  Exec("dbTMST.mdb", "UPDATE TMST SET MT_STANUM = 40000 WHERE MT_CODE = 1 AND MT_MECODE = 1");
  std::vector<basDB_TMST::typTMSTREC> methods;
  EXPECT_FALSE(basDB_TMST::ReadAllTmst(methods));
  EXPECT_EQ(boxes.Boxes().size(), 2u);
}

// A file whose key index no longer agrees with its rows (one key of the
// index changed on the disk): the read in key order took that key from the
// index, so a row came back under a key the table does not hold, without a
// word. The file is refused as damaged.
TEST_F(CatalogueTest, AWholeTableReadOfAFileWhoseKeyIndexDisagreesWithItsRowsIsRefused) {
  const auto file = (folder.Path() / "stale.mdb").string();
  {
    db::Connection c;
    db::OpenOptions o;
    o.create = true;
    c.Open(file, o);
    c.Execute("CREATE TABLE T (A INTEGER NOT NULL, B INTEGER NOT NULL, V TEXT, PRIMARY KEY (A, B))");
    c.Execute("INSERT INTO T (A, B, V) VALUES (1, 41, 'a'), (1, 42, 'b'), (1, 43, 'c')");
  }
  // The index entry of (1, 43) with its row 3: a header of four bytes, the
  // kinds (the constant 1, one-byte numbers), the values.
  std::string bytes = testsupport::ReadAll(file);
  const std::string entry("\x04\x09\x01\x01\x2B\x03", 6);
  const size_t at = bytes.find(entry);
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(bytes.find(entry, at + 1), std::string::npos);
  bytes[at + 4] = 0x2F;  // 47
  testsupport::WriteAll(file, bytes);
  std::vector<std::pair<int32_t, std::string>> rows;
  const bool read = catalogue::ReadWholeTableQuietly(file, "T", {"A", "B"}, [&](catalogue::BulkRow& row) {
    rows.emplace_back(catalogue::LongOr(row, catalogue::Col{"B"}, -1), catalogue::StrOr(row, catalogue::Col{"V"}, ""));
  });
  EXPECT_FALSE(read) << (rows.size() == 3 ? "row c read under B = " + std::to_string(rows[2].first) : "");
  // Shown as the database error of a damaged file.
  fs::copy_file(file, Db("dbTENDON.mdb"), fs::copy_options::overwrite_existing);
  std::vector<typTENDONREC> all;
  EXPECT_FALSE(ReadAllTendons(all));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_NE(boxes.Boxes()[0].prompt.find("データベース ファイルが壊れています。"), std::string::npos) << boxes.Boxes()[0].prompt;
}

// A whole-table read takes numbers and texts as they are stored where the
// value's conversion gives them unchanged: every kind a column may hold,
// read by every column reader, gives what the module's own row set gives
// through the value, the refusals with their numbers and texts.
TEST_F(CatalogueTest, WholeTableReadersGiveWhatTheValueGivesForEveryStoredKind) {
  const auto file = (folder.Path() / "kinds.mdb").string();
  {
    db::Connection c;
    db::OpenOptions o;
    o.create = true;
    c.Open(file, o);
    // No declared type: each value keeps the kind it was written with.
    c.Execute("CREATE TABLE KINDS (ID INTEGER PRIMARY KEY, vAl)");
    const db::Params values = {
        db::Value(), 0, 7, -1, 32767, 32768, -32768, -32769, 2147483647, 2147483648LL, -2147483648LL,
        -2147483649LL, 9007199254740993LL, 9223372036854775807LL, 0.0, -0.0, 2.5, -2.5, 3.5, 1.1, 32767.5,
        -32768.5, 2147483647.5, 1e39, -1e300, 1e-50, "12", " 7 ", "2.5", "1e5", "", "abc", "テキスト",
        db::Value::FromBlob({0x31, 0x32})};
    for (size_t i = 0; i < values.size(); ++i)
      c.Execute("INSERT INTO KINDS (ID, vAl) VALUES (?, ?)", {static_cast<int64_t>(i), values[i]});
  }
  // What each reader gives, or the error it raises.
  auto outcome = [](auto read) -> std::string {
    try {
      return "= " + read();
    } catch (const vb::VbError& e) {
      return "! " + std::to_string(e.Number()) + " " + e.Description();
    }
  };
  auto all = [&](auto& src, const catalogue::Col& col) {
    std::vector<std::string> got;
    got.push_back(outcome([&] { return std::to_string(catalogue::IntOr(src, col, int16_t{-5})); }));
    got.push_back(outcome([&] { return std::to_string(catalogue::LongOr(src, col, int32_t{-6})); }));
    got.push_back(outcome([&] {
      const float f = catalogue::SngOr(src, col, -7.0f);
      return vb::CStr(f) + (std::signbit(f) ? " -" : " +");
    }));
    got.push_back(outcome([&] { return catalogue::StrOr(src, col, "null"); }));
    return got;
  };
  std::vector<std::vector<std::string>> whole;
  ASSERT_TRUE(catalogue::ReadWholeTableQuietly(file, "kinds", {"ID"}, [&](catalogue::BulkRow& row) {
    // The column asked for in another case than the table spells it.
    whole.push_back(all(row, catalogue::Col{"VAL"}));
    row.Field(catalogue::Col{"id"});
  }));
  db::Connection c;
  c.Open(file);
  auto rs = db::DaoRecordset::OpenDynaset(c, "SELECT * FROM KINDS ORDER BY ID");
  std::vector<std::vector<std::string>> direct;
  for (; !rs.Eof(); rs.MoveNext()) direct.push_back(all(rs, catalogue::Col{"VAL"}));
  ASSERT_EQ(whole.size(), 34u);
  for (size_t i = 0; i < whole.size(); ++i) EXPECT_EQ(whole[i], direct[i]) << "row " << i;
  // The table has both: an out-of-range integer is refused and a Null is
  // its reader's own value.
  EXPECT_EQ(whole[0], (std::vector<std::string>{"= -5", "= -6", "= -7 -", "= null"}));
  EXPECT_EQ(whole[5][0].rfind("! " + std::to_string(vb::errOverflow) + " ", 0), 0u);
}
