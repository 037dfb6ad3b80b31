#include "MainEXE/shell/startup/AncDataRefer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/db/access/AccessFile.h"
#include "MainEXE/shell/startup/tests/OldDatabases.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/system/system.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;

namespace {

using olddb::Rows;

// The version as the anchor component reports it: "11.01" without the
// version table.
std::string VersionOf(const std::string& path) {
  db::Connection c;
  c.Open(sys::NativePath(path));
  if (c.FindTable("FileVersionTBL").empty()) return "11.01";
  return Rows(c, "SELECT FileVersion FROM FileVersionTBL")[0][0].AsString();
}

class AncDataRefer : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = msgbox::SetHandler([this](const std::string& p, int, const std::string&) {
      shown_.push_back(p);
      return msgbox::vbOK;
    });
  }
  void TearDown() override { msgbox::SetHandler(old_); }
  fs::path Data() const { return prog_.Path() / "KorvelData"; }
  std::string App() const { return prog_.Path().string(); }
  std::string Current() const { return App() + "\\KorvelData\\AncDB00\\"; }
  void WriteOldSet() { olddb::WriteOldSet(prog_.Path()); }
  std::string Bytes(const fs::path& p) const {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  testsupport::TestProgramFolder prog_;
  msgbox::Handler old_;
  std::vector<std::string> shown_;
};

TEST_F(AncDataRefer, OldAccessDatabasesAreCopiedAndUpgradedTo1102) {
  WriteOldSet();
  ASSERT_TRUE(ancdataref::HasOldData(App()));
  ASSERT_TRUE(db::access::IsAccessFile((Data() / "dbTMST.mdb").string()));
  // Twice: the second import copies the old files again and upgrades the
  // fresh copies again.
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_EQ(ancdataref::CopyDatabases(App(), ancdataref::kOldFolder), "");
    for (const char* n : ancdataref::kDatabases) EXPECT_EQ(VersionOf((Data() / "AncDB00" / n).string()), "11.01");
    ASSERT_TRUE(ancdataref::UpgradeDatabases(Current(), VersionOf));
  }
  EXPECT_TRUE(shown_.empty());
  for (const char* n : ancdataref::kDatabases) EXPECT_EQ(VersionOf((Data() / "AncDB00" / n).string()), "11.02") << n;

  db::Connection tmst;
  tmst.Open((Data() / "AncDB00" / "dbTMST.mdb").string());
  // Display order of the makers of method 1 (3 and 14 share 14, none has 15)
  // and of the other methods; maker 0 rows keep none.
  const std::vector<std::pair<int, int>> order = {
      {1, 18}, {2, 9},  {3, 14},  {4, 16},  {5, 17},  {6, 4},  {7, 10}, {8, 3}, {9, 13},
      {10, 1}, {11, 5}, {12, 6},  {13, 7},  {14, 14}, {15, 11}, {16, 12}, {17, 8}, {18, 2}};
  for (const auto& [maker, disp] : order)
    EXPECT_EQ(Rows(tmst, "SELECT MT_MEDISPNO FROM TMST WHERE MT_CODE = 1 AND MT_MECODE = " + std::to_string(maker))[0][0],
              db::Value(disp))
        << maker;
  EXPECT_TRUE(Rows(tmst, "SELECT 1 FROM TMST WHERE MT_MEDISPNO = 15").empty());
  EXPECT_EQ(Rows(tmst, "SELECT MT_CODE, MT_MECODE, MT_MEDISPNO FROM TMST WHERE MT_CODE > 1 AND MT_MECODE > 0 "
                       "ORDER BY 1, 2"),
            (std::vector<std::vector<db::Value>>{{2, 1, 1}, {3, 1, 3}, {3, 2, 2}, {3, 3, 4}, {3, 4, 1}, {4, 1, 1}, {5, 1, 1}}));
  EXPECT_TRUE(Rows(tmst, "SELECT MT_MEDISPNO FROM TMST WHERE MT_CODE = 1 AND MT_MECODE = 0")[0][0].IsNull());
  EXPECT_EQ(Rows(tmst, "SELECT MT_STANUM FROM TMST WHERE MT_CODE = 1 AND MT_MECODE = 0")[0][0], db::Value(18));
  EXPECT_EQ(Rows(tmst, "SELECT MT_MENAME, MT_STANAME2, MT_TENLD2SI, MT_ASS FROM TMST WHERE MT_CODE = 1 AND MT_MECODE = 18"),
            (std::vector<std::vector<db::Value>>{{"KPアンカー", "KP6", 261000, "メーカー資料　H23"}}));
  // The table kept its key through the copy: a second KP row is refused.
  EXPECT_THROW(tmst.Execute("INSERT INTO TMST (MT_CODE, MT_MECODE) VALUES (1, 18)"), vb::VbError);

  db::Connection tendon;
  tendon.Open((Data() / "AncDB00" / "dbTENDON.mdb").string());
  EXPECT_EQ(Rows(tendon, "SELECT COUNT(*) FROM TENDON WHERE TD_CODE = 1 AND TD_MECODE = 18")[0][0], db::Value(14));
  EXPECT_EQ(Rows(tendon, "SELECT TD_NAME, TD_SYUTYOU, TD_TENLDSI, TD_PLTLEG1, TD_PLTTHK2, TD_NUT2, TD_SAKU1, TD_REMAIN "
                         "FROM TENDON WHERE TD_CODE = 1 AND TD_MECODE = 18 AND TD_STCODE = 1 AND TD_NUM = 4"),
            (std::vector<std::vector<db::Value>>{{"KP6-5", 170.9, 1305000, 320, 25, 148.0, 115, 1000}}));

  db::Connection name;
  name.Open((Data() / "AncDB00" / "dbNAME.mdb").string());
  EXPECT_EQ(Rows(name, "SELECT NM_PLATE2, NM_NAT2 FROM NAME WHERE NM_CODE = 1 AND NM_MECODE = 18"),
            (std::vector<std::vector<db::Value>>{{"24N/mm2", "ｱﾝｶｰﾍｯﾄﾞ(RN型)"}}));

  db::Connection kensaku;
  kensaku.Open((Data() / "AncDB00" / "dbAncKensaku.mdb").string());
  for (const char* t : {"KouhouListTBL", "BackupKouhouListTBL"}) {
    for (int k : {1, 2, 22, 25, 28}) {
      const int disp = k == 1 ? 1 : k == 25 ? 26 : k == 28 ? 2 : k + 1;
      EXPECT_EQ(Rows(kensaku, std::string("SELECT DispNo FROM ") + t + " WHERE KouhouID = " + std::to_string(k))[0][0],
                db::Value(disp))
          << t << " " << k;
    }
  }
  EXPECT_EQ(Rows(kensaku, "SELECT KikakuID, KikakuName FROM BackupKikakuTypeTBL WHERE KouhouID = 28 ORDER BY 1"),
            (std::vector<std::vector<db::Value>>{{0, "KP5"}, {1, "KP6"}}));
  EXPECT_EQ(Rows(kensaku, "SELECT group_concat(TypeItemID) FROM CheckMarkTBL WHERE KouhouID = 28")[0][0],
            db::Value("2,4,8,10"));
}

TEST_F(AncDataRefer, DatabasesThatAreAlready1102AreCopiedButNotChanged) {
  for (const char* n : ancdataref::kDatabases) fs::copy_file(Data() / "Default" / n, Data() / n);
  ASSERT_EQ(ancdataref::CopyDatabases(App(), ancdataref::kOldFolder), "");
  ASSERT_TRUE(ancdataref::UpgradeDatabases(Current(), VersionOf));
  for (const char* n : ancdataref::kDatabases) EXPECT_EQ(Bytes(Data() / "AncDB00" / n), Bytes(Data() / n)) << n;
}

TEST_F(AncDataRefer, AMissingOrUnreadableSourceChangesNothing) {
  WriteOldSet();
  std::map<std::string, std::string> before;
  for (const char* n : ancdataref::kDatabases) before[n] = Bytes(Data() / "AncDB00" / n);
  auto listing = [&] {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(Data() / "AncDB00")) names.insert(e.path().filename().string());
    return names;
  };
  const std::set<std::string> files = listing();
  struct Case {
    const char* what;
    std::function<void()> damage;
    const char* named;
  } cases[] = {
      {"missing", [&] { fs::remove(Data() / "dbNAME.mdb"); }, "dbNAME.mdb"},
      {"cut short", [&] {
         const std::string b = Bytes(Data() / "dbTENDON.mdb");
         std::ofstream(Data() / "dbTENDON.mdb", std::ios::binary | std::ios::trunc) << b.substr(0, 3 * 4096);
       }, "dbTENDON.mdb"},
      // Opens as a database without tables.
      {"empty", [&] { std::ofstream(Data() / "dbAncKensaku.mdb", std::ios::binary | std::ios::trunc); },
       "dbAncKensaku.mdb"},
      // The current set's own files in the way: the set is kept whole.
      {"current marked read-only", [&] {
         WriteOldSet();
         fs::permissions(Data() / "AncDB00" / "dbTENDON.mdb", fs::perms::owner_read | fs::perms::group_read);
       }, "AncDB00"},
      {"folder in place of a current one", [&] {
         fs::permissions(Data() / "AncDB00" / "dbTENDON.mdb", fs::perms::owner_read | fs::perms::owner_write);
         fs::rename(Data() / "AncDB00" / "dbNAME.mdb", Data() / "dbNAME.kept");
         fs::create_directory(Data() / "AncDB00" / "dbNAME.mdb");
       }, "AncDB00"},
  };
  for (const auto& c : cases) {
    c.damage();
    const std::string msg = ancdataref::CopyDatabases(App(), ancdataref::kOldFolder);
    EXPECT_NE(msg.find(c.named), std::string::npos) << c.what << ": " << msg;
    for (const char* n : ancdataref::kDatabases)
      if (!fs::is_directory(Data() / "AncDB00" / n)) {
        EXPECT_TRUE(Bytes(Data() / "AncDB00" / n) == before[n]) << c.what << n;
      }
    EXPECT_EQ(listing(), files) << c.what;  // no temporary left behind
  }
}

TEST_F(AncDataRefer, AStatementThatFailsLeavesThatDatabaseAsCopiedAndStops) {
  // An old TMST that already holds the KP anchor: its insert breaks the key.
  WriteOldSet();
  olddb::WriteOldDatabase(Data() / "Default" / "dbTMST.mdb", Data() / "dbTMST.mdb", " OR (MT_CODE = 1 AND MT_MECODE = 18)");
  ASSERT_EQ(ancdataref::CopyDatabases(App(), ancdataref::kOldFolder), "");
  EXPECT_FALSE(ancdataref::UpgradeDatabases(Current(), VersionOf));
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].rfind("取り込みに失敗しました。\r", 0), 0u) << shown_[0];
  EXPECT_NE(shown_[0].find("dbTMST.mdb"), std::string::npos);
  for (const char* n : ancdataref::kDatabases) EXPECT_EQ(VersionOf((Data() / "AncDB00" / n).string()), "11.01") << n;
}

TEST_F(AncDataRefer, TheStatementsOfEachDatabase) {
  auto texts = [](const char* db) {
    std::vector<std::string> out;
    for (const auto& s : ancdataref::UpgradeStatements(db)) out.push_back(s.sql);
    return out;
  };
  const auto tmst = texts("dbTMST.mdb");
  ASSERT_EQ(tmst.size(), 1u + 1 + 2 + 1 + 18 + 1 + 4 + 1 + 1);
  EXPECT_EQ(tmst[1], "UPDATE TMST SET MT_STANUM = 18 WHERE MT_CODE = 1 and MT_MECODE = 0 ");
  EXPECT_EQ(tmst[2], "CREATE TABLE  FileVersionTBL ( ID INTEGER , FileVersion TEXT )");
  EXPECT_EQ(tmst[4], "ALTER TABLE TMST ADD COLUMN MT_MEDISPNO INTEGER");
  EXPECT_EQ(tmst[5], "UPDATE TMST SET MT_MEDISPNO = 18 WHERE  MT_CODE = 1 And MT_MECODE = 1");
  EXPECT_EQ(tmst[23], "UPDATE TMST SET MT_MEDISPNO = 1 WHERE  MT_CODE = 2 And MT_MECODE = 1");
  EXPECT_EQ(tmst.back(), "UPDATE TMST SET MT_MEDISPNO = 1 WHERE  MT_CODE = 5 And MT_MECODE = 1");
  EXPECT_EQ(texts("dbTENDON.mdb").size(), 16u);
  EXPECT_EQ(texts("dbNAME.mdb").size(), 3u);
  const auto k = texts("dbAncKensaku.mdb");
  ASSERT_EQ(k.size(), 2u + 2 + 2 * 24 + 4 + 8 + 2);
  EXPECT_EQ(k[4], "UPDATE KouhouListTBL SET DispNo = 1 WHERE  KouhouID = 1");
  EXPECT_EQ(k[28], "UPDATE BackupKouhouListTBL SET DispNo = 1 WHERE  KouhouID = 1");
  // Every value of the inserted rows is bound, none is in the text.
  for (const char* db : {"dbTMST.mdb", "dbTENDON.mdb", "dbNAME.mdb", "dbAncKensaku.mdb"})
    for (const auto& s : ancdataref::UpgradeStatements(db))
      if (s.sql.rfind("INSERT", 0) == 0) { EXPECT_EQ(s.sql.find('\''), std::string::npos) << s.sql; }
}

}  // namespace
