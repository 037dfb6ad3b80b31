// The catalogue name editors without their windows (the user's own members,
// plate and nut names, drilling-type names) and the method-specific tendon
// values: what lands in the catalogues, what the master in memory shows,
// and that a change that fails halfway leaves everything as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/designdata/editors/CatalogueNameCore.h"
#include "anchor/designdata/editors/TendonDataCore.h"
#include "anchor/designdata/editors/TendonSubCore.h"
#include "platform/db/db.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
using basDB_TENDON::typTENDONREC;
using basDB_TMST::typTMSTREC;

namespace {

struct CatalogueNameTest : ::testing::Test {
  testsupport::TestProgramFolder folder;
  std::vector<std::string> shown;
  msgbox::Handler before;
  int16_t userMenu = -1;

  void SetUp() override {
    before = msgbox::SetHandler([this](const std::string& text, int, const std::string& title) {
      shown.push_back(title + "|" + text);
      return msgbox::vbOK;
    });
    morlak::DataInit();
    catalogue::Location() = {folder.Path().string() + "/KorvelData\\", "AncDB00\\"};
    ASSERT_TRUE(basAnchor::LoadTmstMaster());
    for (int16_t i = 0; i < basAnchor::g.intMethodGroupNum; ++i)
      if (basAnchor::g.usrAncMaster[static_cast<size_t>(basAnchor::g.intMethodGroup[static_cast<size_t>(i)])]
              .usrTmst.MT_CODE == 9)
        userMenu = i;
    ASSERT_GE(userMenu, 0);
    ASSERT_TRUE(tendonspec::SetCategory(userMenu));
  }
  void TearDown() override { msgbox::SetHandler(before); }

  static fs::path Db(const char* name) { return fs::path(catalogue::DbFilePath(name)); }
  // The TMST rows of category 9 as the file holds them.
  static std::vector<typTMSTREC> UserRows() {
    std::vector<typTMSTREC> all, out;
    EXPECT_TRUE(basDB_TMST::ReadAllTmst(all));
    for (const typTMSTREC& r : all)
      if (r.MT_CODE == 9) out.push_back(r);
    return out;
  }
  static int TendonRows(int16_t me) {
    std::vector<typTENDONREC> all;
    EXPECT_TRUE(basDB_TENDON::ReadAllTendons(all));
    int n = 0;
    for (const typTENDONREC& r : all) n += r.Key.intTdCode == 9 && r.Key.intTdMeCode == me ? 1 : 0;
    return n;
  }
  static bool HasNameRow(int16_t me) {
    EXPECT_NE(basDB_NAME::OpenNameDB(), 0);
    const basDB_NAME::typNAMEKEY key{9, me};
    const bool found = basDB_NAME::SearchName(key, key) == 1;
    basDB_NAME::CloseNameDB();
    return found;
  }
  // A new member with the given steel types, three tendons on each named
  // one and a NAME row; its master position.
  int16_t Register(const std::string& name, const std::array<std::string, 7>& steel) {
    const tendonspec::UserMemberList l = tendonspec::UserMembers();
    EXPECT_TRUE(tendonspec::SaveUserMember(-1, name, steel, {l.positions.begin() + 1, l.positions.end()}));
    const tendonspec::UserMemberList after = tendonspec::UserMembers();
    const int16_t pos = after.positions.back();
    const int16_t me = basAnchor::g.usrAncMaster[static_cast<size_t>(pos)].usrTmst.MT_MECODE;
    EXPECT_NE(basDB_TENDON::OpenTendonDB(), 0);
    for (int16_t s = 0; s < 7; ++s) {
      if (steel[static_cast<size_t>(s)].empty()) continue;
      for (int16_t k = 0; k < 3; ++k) {
        typTENDONREC r;
        r.Key = {9, me, s, k};
        r.strTdFlg = "1";
        r.strTdName = "T" + std::to_string(s) + std::to_string(k);
        EXPECT_EQ(basDB_TENDON::WriteTendon(r), 0);
      }
    }
    basDB_TENDON::CloseTendonDB();
    EXPECT_NE(basDB_NAME::OpenNameDB(), 0);
    basDB_NAME::typNAMEREC n;
    n.Key = {9, me};
    n.strNmPlate[0] = "P1";
    EXPECT_EQ(basDB_NAME::WriteName(n), 0);
    basDB_NAME::CloseNameDB();
    return pos;
  }
};

TEST_F(CatalogueNameTest, ANewMemberIsListedStoredAndNamesItsFirstSteelType) {
  const size_t before = UserRows().size();
  const int16_t members = tendonspec::CategoryRow().MT_STANUM;
  struct Case {
    std::string name, expectedSteel;
  };
  // Steel type 1 gets the first 12 bytes in code page 932: "ＡＢＣＤＥＦＧ"
  // takes 14, the half-width katakana one byte each, and in "AＢＣＤＥＦＧ"
  // the cut falls inside Ｇ, whose half is dropped.
  for (const Case& c : {Case{"ABC", "ABC"}, Case{"ＡＢＣＤＥＦＧ", "ＡＢＣＤＥＦ"}, Case{"AＢＣＤＥＦＧ", "AＢＣＤＥＦ"},
                        Case{"ｱｲｳｴｵｶｷｸｹｺｻｼｽ", "ｱｲｳｴｵｶｷｸｹｺｻｼ"}}) {
    SCOPED_TRACE(c.name);
    const int16_t pos = Register(c.name, {});
    const typTMSTREC& m = basAnchor::g.usrAncMaster[static_cast<size_t>(pos)].usrTmst;
    EXPECT_EQ(m.MT_MENAME, c.name);
    EXPECT_EQ(m.MT_STA[0].MT_STANAME, c.expectedSteel);
    EXPECT_EQ(m.MT_STA[0].MT_STATITL, c.expectedSteel);
    EXPECT_EQ(m.MT_MEDISPNO, m.MT_MECODE);
    EXPECT_EQ(tendonspec::CategoryRow().MT_STANUM, m.MT_MECODE);
    // The tendon data dialog lists it too.
    const std::vector<std::string> members = tendonspec::MemberList(false);
    EXPECT_EQ(members.back(), c.name);
  }
  const std::vector<typTMSTREC> rows = UserRows();
  ASSERT_EQ(rows.size(), before + 4);
  EXPECT_EQ(rows.front().MT_STANUM, members + 4);  // the header
  EXPECT_EQ(rows.back().MT_STA[0].MT_STANAME, "ｱｲｳｴｵｶｷｸｹｺｻｼ");
  // A fresh load of the master shows the same members.
  const std::vector<std::string> now = tendonspec::MemberList(false);
  ASSERT_TRUE(basAnchor::LoadTmstMaster());
  ASSERT_TRUE(tendonspec::SetCategory(userMenu));
  EXPECT_EQ(tendonspec::MemberList(false), now);
  EXPECT_TRUE(shown.empty());
}

// A header row whose member count is below zero is a damaged master: the
// list says so, and registering refuses instead of giving the new member a
// code of 0 or less (code 0 would be written over the header row).
TEST_F(CatalogueNameTest, ADamagedMemberCountIsRefused) {
  const std::vector<typTMSTREC> before = UserRows();
  basDB_TMST::typTMSTREC& header = const_cast<basDB_TMST::typTMSTREC&>(tendonspec::CategoryRow());
  for (int16_t n : {-1, -2}) {
    shown.clear();
    header.MT_STANUM = n;
    const tendonspec::UserMemberList l = tendonspec::UserMembers();
    EXPECT_TRUE(l.broken) << n;
    EXPECT_EQ(l.items, std::vector<std::string>{"(新規登録)"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("|テンドンマスタファイルが破壊されている"), std::string::npos) << shown[0];
    const size_t entries = basAnchor::g.usrAncMaster.size();
    EXPECT_FALSE(tendonspec::SaveUserMember(-1, "NEW", {}, {})) << n;
    EXPECT_EQ(shown.size(), 2u);  // said again by the save
    EXPECT_EQ(basAnchor::g.usrAncMaster.size(), entries);
    EXPECT_EQ(UserRows(), before) << n;
  }
}

// A count past the category's rows lists its own members only, not the free
// entries behind them as members without a name.
TEST_F(CatalogueNameTest, AMemberCountPastTheCategoryListsOnlyItsOwnMembers) {
  const tendonspec::UserMemberList own = tendonspec::UserMembers();
  basDB_TMST::typTMSTREC& header = const_cast<basDB_TMST::typTMSTREC&>(tendonspec::CategoryRow());
  header.MT_STANUM = static_cast<int16_t>(header.MT_STANUM + 3);
  const tendonspec::UserMemberList l = tendonspec::UserMembers();
  EXPECT_EQ(l.items, own.items);
  EXPECT_EQ(l.positions, own.positions);
  EXPECT_TRUE(shown.empty());
}

TEST_F(CatalogueNameTest, RenamingChecksDuplicatesAndSteelTypesInUse) {
  Register("ABC", {"S1", "S2"});
  const int16_t pos = Register("DEF", {"S1", "S2", "S3"});
  const int16_t me = basAnchor::g.usrAncMaster[static_cast<size_t>(pos)].usrTmst.MT_MECODE;
  const tendonspec::UserMemberList l = tendonspec::UserMembers();
  const std::vector<int16_t> listed(l.positions.begin() + 1, l.positions.end());
  const std::vector<typTMSTREC> fileBefore = UserRows();
  const typTMSTREC memBefore = basAnchor::g.usrAncMaster[static_cast<size_t>(pos)].usrTmst;

  // Another member's name.
  EXPECT_FALSE(tendonspec::SaveUserMember(pos, "ABC  ", {"S1", "S2", "S3"}, listed));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "入力エラー|同一の鋼材が既に登録されています。\r再度確認してください。");
  // Steel type 2 used by the current case cannot lose its name.
  typANCINF& a = morlak::g.usrAnc;
  a.intTendonNum = 1;
  a.usrTENDON[0] = {};
  a.usrTENDON[0].intCode = 9;
  a.usrTENDON[0].intMeCode = me;
  a.usrTENDON[0].intStaNo = 1;
  EXPECT_FALSE(tendonspec::SaveUserMember(pos, "DEF", {"S1", "", "S3"}, listed));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], "更新エラー|規格(S2)は使用中なので削除できません。\r再度確認してください。");
  EXPECT_FALSE(tendonspec::DeleteUserMember(pos));
  EXPECT_EQ(shown.back(), "更新エラー|当鋼材は使用中なので削除できません。\r再度確認してください。");
  EXPECT_EQ(UserRows(), fileBefore);
  EXPECT_EQ(basAnchor::g.usrAncMaster[static_cast<size_t>(pos)].usrTmst, memBefore);
  EXPECT_EQ(TendonRows(me), 9);

  // Steel type 3 is free: its name goes and so do its three tendons.
  EXPECT_TRUE(tendonspec::SaveUserMember(pos, "DEF2", {"S1", "S2", ""}, listed));
  EXPECT_EQ(TendonRows(me), 6);
  const typTMSTREC& m = basAnchor::g.usrAncMaster[static_cast<size_t>(pos)].usrTmst;
  EXPECT_EQ(m.MT_MENAME, "DEF2");
  EXPECT_EQ(m.MT_STA[2].MT_STANAME, "");
  const typTMSTREC file = UserRows().back();
  EXPECT_EQ(file.MT_MENAME, "DEF2");
  for (size_t k = 0; k < 7; ++k) EXPECT_EQ(file.MT_STA[k].MT_STANAME, m.MT_STA[k].MT_STANAME) << k;
}

// Deleting a member marks its row deleted and removes its tendons and NAME
// row together: when the NAME row cannot be removed, none of it happens.
TEST_F(CatalogueNameTest, DeletingAMemberIsOneChange) {
  const int16_t pos = Register("ABC", {"S1", "S2"});
  const int16_t me = basAnchor::g.usrAncMaster[static_cast<size_t>(pos)].usrTmst.MT_MECODE;
  ASSERT_EQ(TendonRows(me), 6);
  {
    db::Connection cn;
    cn.Open(Db("dbNAME.mdb").string());
    cn.Execute("CREATE TRIGGER keep BEFORE DELETE ON NAME BEGIN SELECT RAISE(ABORT, 'kept'); END");
  }
  EXPECT_FALSE(tendonspec::DeleteUserMember(pos));
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(TendonRows(me), 6);
  EXPECT_TRUE(HasNameRow(me));
  EXPECT_EQ(UserRows().back().MT_DLTFLG, "0");
  EXPECT_EQ(basAnchor::g.usrAncMaster[static_cast<size_t>(pos)].usrTmst.MT_DLTFLG, "0");
  {
    db::Connection cn;
    cn.Open(Db("dbNAME.mdb").string());
    cn.Execute("DROP TRIGGER keep");
  }
  EXPECT_TRUE(tendonspec::DeleteUserMember(pos));
  EXPECT_EQ(TendonRows(me), 0);
  EXPECT_FALSE(HasNameRow(me));
  EXPECT_EQ(UserRows().back().MT_DLTFLG, "1");
  // Gone from both member lists.
  for (const std::string& s : tendonspec::UserMembers().items) EXPECT_NE(s, "ABC");
  for (const std::string& s : tendonspec::MemberList(false)) EXPECT_NE(s, "ABC");
}

// A tendon row the copy cannot take (the table short of a column) stops the
// delete with the database box, and nothing of the change happens.
TEST_F(CatalogueNameTest, ATendonRowThatCannotBeReadStopsTheDeleteWithTheDatabaseBox) {
  const int16_t pos = Register("ABC", {"S1", "S2"});
  const int16_t me = basAnchor::g.usrAncMaster[static_cast<size_t>(pos)].usrTmst.MT_MECODE;
  auto tendons = [](const char* sql) {
    db::Connection cn;
    cn.Open(Db("dbTENDON.mdb").string());
    cn.Execute(sql);
  };
  tendons("ALTER TABLE TENDON DROP COLUMN TD_OPCS");
  shown.clear();
  EXPECT_FALSE(tendonspec::DeleteUserMember(pos));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("ＤＢエラー|ＤＢに異常が発生しました。", 0), 0u) << shown[0];
  tendons("ALTER TABLE TENDON ADD COLUMN TD_OPCS INTEGER");
  EXPECT_EQ(TendonRows(me), 6);
  EXPECT_TRUE(HasNameRow(me));
  EXPECT_EQ(UserRows().back().MT_DLTFLG, "0");
  EXPECT_EQ(basAnchor::g.usrAncMaster[static_cast<size_t>(pos)].usrTmst.MT_DLTFLG, "0");
}

// Plate and nut names and drilling-type names: written, kept in memory, and
// when the file refuses the write, memory keeps what the file holds.
TEST_F(CatalogueNameTest, NamesOfTheMemberEdited) {
  ASSERT_TRUE(tendonspec::SetCategory(0));
  tendonspec::MemberList(false);
  tendonspec::SelectMember(0);
  ASSERT_GE(tendonspec::ReadNames(), 0);
  std::array<std::string, 10> names = tendonspec::CurrentNames(0);
  names[0] = "角形 ";
  names[3] = "";
  ASSERT_TRUE(tendonspec::SaveNames(0, names));
  EXPECT_EQ(tendonspec::CurrentNames(0)[0], "角形");
  EXPECT_EQ(tendonspec::CurrentNames(0)[3], "");
  const basDB_NAME::typNAMEREC saved = tendonspec::S().usrCurNameRow;
  ASSERT_GE(tendonspec::ReadNames(), 0);  // as the file holds it
  EXPECT_EQ(tendonspec::S().usrCurNameRow, saved);
  EXPECT_EQ(tendonspec::NameDialogCaption(1), "ナット名称変更");
  EXPECT_EQ(tendonspec::NameDialogHeader(0), "プレート名称");

  tendonspec::DrillTypeNames d = tendonspec::CurrentDrillTypeNames();
  d[1] = {"ロータリー", "パーカッション", "", ""};
  ASSERT_TRUE(tendonspec::SaveDrillTypeNames(d));
  EXPECT_EQ(tendonspec::MemberRow().MT_TYPNAME[1][1], "パーカッション");
  const basDB_TMST::typTMSTREC row = tendonspec::MemberRow();
  ASSERT_TRUE(basAnchor::LoadTmstMaster());
  EXPECT_EQ(tendonspec::MemberRow().MT_TYPNAME, row.MT_TYPNAME);

  // A write that fails: memory keeps the file's names.
  {
    db::Connection cn;
    cn.Open(Db("dbNAME.mdb").string());
    cn.Execute("CREATE TRIGGER keep BEFORE UPDATE ON NAME BEGIN SELECT RAISE(ABORT, 'kept'); END");
    cn.Execute("CREATE TRIGGER keep2 BEFORE INSERT ON NAME BEGIN SELECT RAISE(ABORT, 'kept'); END");
  }
  names[0] = "丸形";
  EXPECT_FALSE(tendonspec::SaveNames(0, names));
  EXPECT_EQ(tendonspec::CurrentNames(0)[0], "角形");
  EXPECT_FALSE(shown.empty());
}

// The method values of the working list: edited in a copy, back on OK only,
// for the named entries; millimetres in the grid for metres in the table.
TEST(TendonSubData, EditsTheCopyAndPutsItBackOnOk) {
  auto& list = tendonspec::S().usrTendonList;
  list = {};
  list[0].strTdName = "P300";
  list[0].sngTdSslShiatutai = 1.5f;
  list[0].sngTdSslD2 = 7.5f;  // not shown: travels unchanged
  list[1].strTdName = "P400";
  list[1].sngTdRsiDt = 0;
  list[1].sngTdRsiMansyon = 0;
  EXPECT_EQ(tendonspec::SubDataCore::NamedRows(), 2);

  tendonspec::SubDataCore p(tendonspec::SubDataCore::kSslP);
  EXPECT_EQ(p.CellText(3, 1), "1500");
  p.Change(3, 1, "2000");
  p.Change(2, 2, "12.34");
  EXPECT_FLOAT_EQ(list[0].sngTdSslShiatutai, 1.5f);  // not before OK
  {
    tendonspec::SubDataCore cancelled(tendonspec::SubDataCore::kSslP);
    cancelled.Change(3, 1, "9000");
  }  // dropped without OK: the list keeps its values
  EXPECT_FLOAT_EQ(list[0].sngTdSslShiatutai, 1.5f);
  p.Ok();
  EXPECT_FLOAT_EQ(list[0].sngTdSslShiatutai, 2.0f);
  EXPECT_FLOAT_EQ(list[0].sngTdSslD2, 7.5f);
  EXPECT_FLOAT_EQ(list[1].sngTdSslF, 12.34f);

  // QSA: column 3 still edits the L3 field; a cleared cell stores 0.
  tendonspec::SubDataCore q(tendonspec::SubDataCore::kQsa);
  q.Change(3, 1, "850");
  q.Change(4, 1, "12.5");
  q.Change(2, 2, "");
  q.Ok();
  EXPECT_EQ(list[0].intTdSslL3, 850);
  EXPECT_FLOAT_EQ(list[0].sngTdSslDs, 12.5f);
  EXPECT_EQ(list[1].intTdSslL2, 0);

  // RSI: a dt of 0 shows an empty cell, the manchette length shows 0.
  tendonspec::SubDataCore r(tendonspec::SubDataCore::kRsi);
  EXPECT_EQ(r.CellText(2, 2), "");
  EXPECT_EQ(r.CellText(3, 2), "0");
  r.Change(2, 2, "25.4");
  r.Ok();
  EXPECT_FLOAT_EQ(list[1].sngTdRsiDt, 25.4f);

  // Wedge: the grid's texts on OK, an empty one 0; an unnamed entry keeps its value.
  list[2].sngTdSentanLen = 77;
  tendonspec::TipLengthOk({"1200", "", "500"});
  EXPECT_FLOAT_EQ(list[0].sngTdSentanLen, 1200.f);
  EXPECT_FLOAT_EQ(list[1].sngTdSentanLen, 0.f);
  EXPECT_FLOAT_EQ(list[2].sngTdSentanLen, 77.f);
  EXPECT_EQ(tendonspec::TipLengthText(1), "1200");
  list = {};
}

}  // namespace
