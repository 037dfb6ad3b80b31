// The tendon data editor without its window: renumbering on save,
// the one transaction, the cell rules and the chooser's reply.
#include <gtest/gtest.h>

#include <filesystem>

#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/designdata/editors/DrillCore.h"
#include "anchor/designdata/editors/SeeeCore.h"
#include "anchor/designdata/editors/TendonDataCore.h"
#include "platform/db/db.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
using basDB_TENDON::typTENDONREC;

namespace {

constexpr int16_t kSteel = 6;  // a steel type without delivered tendons

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace tendondatatest {

struct TendonDataTest : ::testing::Test {
  testsupport::TestProgramFolder folder;
  std::vector<std::string> shown;
  msgbox::Handler before;

  void SetUp() override {
    before = msgbox::SetHandler([this](const std::string& text, int, const std::string&) {
      shown.push_back(text);
      return msgbox::vbOK;
    });
    catalogue::Location() = {folder.Path().string() + "/KorvelData\\", "AncDB00\\"};
    ASSERT_TRUE(basAnchor::LoadTmstMaster());
    ASSERT_TRUE(tendonspec::SetCategory(0));  // PC strands
    const std::vector<std::string> members = tendonspec::MemberList(false);
    ASSERT_GT(tendonspec::S().intMemberNum, 0);
    tendonspec::SelectMember(0);
    tendonspec::SelectSteel(kSteel);
  }
  void TearDown() override { msgbox::SetHandler(before); }

  // The catalogue's rows of the member and steel type, by number.
  static std::vector<std::pair<int16_t, std::string>> Rows() {
    std::vector<typTENDONREC> all;
    EXPECT_TRUE(basDB_TENDON::ReadAllTendons(all));
    std::vector<std::pair<int16_t, std::string>> out;
    const int16_t code = tendonspec::CategoryCode(), me = tendonspec::MemberRow().MT_MECODE;
    for (const typTENDONREC& r : all)
      if (r.Key.intTdCode == code && r.Key.intTdMeCode == me && r.Key.intTdStCode == kSteel)
        out.push_back({r.Key.intTdNum, r.strTdName});
    return out;
  }
  // n catalogue rows T0 .. Tn-1, read into the working list.
  static void Seed(int n) {
    ASSERT_NE(basDB_TENDON::OpenTendonDB(), 0);
    const int16_t code = tendonspec::CategoryCode(), me = tendonspec::MemberRow().MT_MECODE;
    for (int16_t k = 0; k < 30; ++k) basDB_TENDON::DeleteTendon({code, me, kSteel, k});
    for (int16_t k = 0; k < n; ++k) {
      typTENDONREC r;
      r.Key = {code, me, kSteel, k};
      r.strTdFlg = "1";
      r.strTdName = "T" + std::to_string(k);
      r.lngTdTenLd = {1000 + k, 10000 + k};
      ASSERT_EQ(basDB_TENDON::WriteTendon(r), 0);
    }
    basDB_TENDON::CloseTendonDB();
    ASSERT_EQ(tendonspec::ReadTendons(), n);
  }
  using RowList = std::vector<std::pair<int16_t, std::string>>;
};

}  // namespace tendondatatest

using tendondatatest::TendonDataTest;

namespace {

TEST_F(TendonDataTest, SavingNumbersTheNamedRowsAfreshAndDeletesTheRest) {
  struct Case {
    const char* what;
    int seeded;
    std::vector<std::pair<int, std::string>> names;  // grid row, name typed ("" erases)
    RowList expected;
  };
  const std::vector<Case> cases = {
      {"names of entries 1 and 3 cleared", 5, {{2, ""}, {4, ""}}, {{0, "T0"}, {1, "T2"}, {2, "T4"}}},
      {"every name cleared", 5, {{1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}}, {}},
      {"names typed into rows 3 and 5 after two rows", 2, {{3, "N3"}, {5, "N5"}},
       {{0, "T0"}, {1, "T1"}, {2, "N3"}, {3, "N5"}}},
      {"a name of blanks only", 3, {{2, "   "}}, {{0, "T0"}, {1, "T2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Seed(c.seeded);
    for (const auto& [row, name] : c.names) tendonspec::SetCell(2, row, name, 1);
    ASSERT_TRUE(tendonspec::SaveAll());
    EXPECT_EQ(Rows(), c.expected);
    EXPECT_EQ(tendonspec::S().intTendonListNum, 0);
  }
  // A new name is a candidate; its other values travel with it.
  Seed(2);
  tendonspec::SetCell(2, 4, "N4", 1);
  tendonspec::SetCell(4, 4, "123456", 1);
  EXPECT_EQ(tendonspec::S().usrTendonList[3].strTdFlg, "1");
  ASSERT_TRUE(tendonspec::SaveAll());
  ASSERT_EQ(tendonspec::ReadTendons(), 3);
  EXPECT_EQ(tendonspec::S().usrTendonList[2].strTdName, "N4");
  EXPECT_EQ(tendonspec::S().usrTendonList[2].lngTdTenLd[1], 123456);
  // A save right after a save writes the master row again and no tendon.
  ASSERT_TRUE(tendonspec::SaveAll());
  ASSERT_TRUE(tendonspec::SaveAll());
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_TRUE(shown.empty());
}

// The master row cannot be written: no tendon row changes, the master in
// memory keeps its values and the working list its entries.
TEST_F(TendonDataTest, AFailedSaveChangesNeitherCatalogueNorMemory) {
  Seed(5);
  tendonspec::SetCell(2, 2, "", 1);
  tendonspec::S().intPlateNo = 3;
  const basDB_TMST::typTMSTREC before = tendonspec::MemberRow();
  const fs::path tmst = folder.Path() / "KorvelData" / "AncDB00" / "dbTMST.mdb";
  fs::rename(tmst, tmst.string() + ".away");
  fs::create_directory(tmst);
  EXPECT_FALSE(tendonspec::SaveAll());
  EXPECT_FALSE(shown.empty());
  fs::remove(tmst);
  fs::rename(tmst.string() + ".away", tmst);
  EXPECT_EQ(Rows(), (RowList{{0, "T0"}, {1, "T1"}, {2, "T2"}, {3, "T3"}, {4, "T4"}}));
  EXPECT_EQ(tendonspec::MemberRow(), before);
  EXPECT_EQ(tendonspec::S().intTendonListNum, 5);
  EXPECT_TRUE(tendonspec::S().usrTendonList[1].strTdName.empty());
  // Once the catalogue is back the same save goes through.
  ASSERT_TRUE(tendonspec::SaveAll());
  EXPECT_EQ(Rows(), (RowList{{0, "T0"}, {1, "T2"}, {2, "T3"}, {3, "T4"}}));
  EXPECT_EQ(tendonspec::MemberRow().MT_STA[kSteel].MT_PLATENO, 3);
}

// A catalogue written by an older program, its table short of a column the
// row copy reads: the editor's read fails with one database box (the dialog
// is then not shown) instead of an error running out of the window.
TEST_F(TendonDataTest, ARowTheCopyCannotTakeFailsTheReadWithOneBox) {
  struct Case {
    const char* file;
    const char* drop;
    int16_t (*read)();
  };
  const Case cases[] = {{"dbNAME.mdb", "ALTER TABLE NAME DROP COLUMN NM_NAT10", tendonspec::ReadNames},
                        {"dbTENDON.mdb", "ALTER TABLE TENDON DROP COLUMN TD_OPCS", tendonspec::ReadTendons}};
  tendonspec::SelectSteel(0);  // delivered tendons
  for (const Case& c : cases) {
    const fs::path path = folder.Path() / "KorvelData" / "AncDB00" / c.file;
    ASSERT_GE(c.read(), 0) << c.file;  // the delivered file reads
    {
      db::Connection conn;
      conn.Open(path.string());
      conn.Execute(c.drop);
    }
    shown.clear();
    int16_t rc = 0;
    EXPECT_NO_THROW(rc = c.read()) << c.file;
    EXPECT_EQ(rc, -1) << c.file;
    ASSERT_EQ(shown.size(), 1u) << c.file;
    EXPECT_NE(shown[0].find("ＤＢに異常が発生しました。"), std::string::npos) << shown[0];
    // The catalogue was closed again: the next open gets the file.
    EXPECT_EQ(basDB_NAME::OpenNameDB(), -1);
    basDB_NAME::CloseNameDB();
    EXPECT_EQ(basDB_TENDON::OpenTendonDB(), -1);
    basDB_TENDON::CloseTendonDB();
  }
}

// A damaged header row whose member count is below zero lists no member,
// as a count of zero does, in both modes of the list.
// A header whose count runs past its own rows lists only its own members:
// the rows of the next category are neither listed nor put in a slot.
TEST_F(TendonDataTest, AMemberCountPastTheCategoryListsOnlyItsOwnMembers) {
  basDB_TMST::typTMSTREC& header = const_cast<basDB_TMST::typTMSTREC&>(tendonspec::CategoryRow());
  for (bool dde : {false, true}) {
    const int16_t n = header.MT_STANUM;
    const std::vector<std::string> own = tendonspec::MemberList(dde);
    const std::vector<int16_t> rows = tendonspec::S().intMemberRow;
    header.MT_STANUM = static_cast<int16_t>(n + 5);
    EXPECT_EQ(tendonspec::MemberList(dde), own) << dde;
    EXPECT_EQ(tendonspec::S().intMemberRow, rows) << dde;
    header.MT_STANUM = n;
  }
}

TEST_F(TendonDataTest, ANegativeMemberCountListsNoMember) {
  basDB_TMST::typTMSTREC& header = const_cast<basDB_TMST::typTMSTREC&>(tendonspec::CategoryRow());
  for (int16_t n : {-1, -2, -32768}) {
    header.MT_STANUM = n;
    for (bool dde : {false, true}) {
      std::vector<std::string> items;
      EXPECT_NO_THROW(items = tendonspec::MemberList(dde)) << n;
      EXPECT_EQ(items, std::vector<std::string>{"(未登録)"}) << n;
      EXPECT_EQ(tendonspec::S().intMemberNum, 0) << n;
    }
  }
}

TEST_F(TendonDataTest, CellRules) {
  Seed(2);
  // Erasing a name clears the whole entry.
  tendonspec::SetCell(6, 1, "150", 1);
  tendonspec::SetCell(2, 1, "", 1);
  EXPECT_EQ(tendonspec::S().usrTendonList[0].intTdRemain, 0);
  EXPECT_EQ(tendonspec::S().usrTendonList[0].strTdFlg, "0");
  // Checking the mark of a row without a name unchecks it.
  tendonspec::SetCell(1, 1, "1", 1);
  EXPECT_EQ(tendonspec::S().usrTendonList[0].strTdFlg, "0");
  // The perimeter is checked: 1 to 999.99.
  EXPECT_FALSE(tendonspec::SetCell(3, 2, "0.5", 1));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "見かけの周長に範囲外の数値が入力されました。\r入力範囲：1.00 ～ 999.99");
  EXPECT_TRUE(tendonspec::SetCell(3, 2, "12.5", 1));
  EXPECT_FLOAT_EQ(tendonspec::S().usrTendonList[1].sngTdSyutyou, 12.5f);
  // Loads go to the unit shown; plates to the plate kind chosen.
  tendonspec::S().intPlateNo = 2;
  tendonspec::SetCell(5, 2, "98000", 1);
  tendonspec::SetCell(7, 2, "150", 1);
  EXPECT_EQ(tendonspec::S().usrTendonList[1].lngTdSurLd[1], 98000);
  EXPECT_EQ(tendonspec::S().usrTendonList[1].usrTdPlate[2].intTdPltLeg, 150);
  EXPECT_TRUE(tendonspec::AllNamed(0));
  EXPECT_FALSE(tendonspec::AllNamed(2));
}

TEST(TendonChooser, ReplyOfTheChosenRow) {
  std::array<typTENDONREC, tendonspec::kListRows> list{};
  list[0].intTdSaku[2] = 135;
  tendonspec::ReplyInput in;
  in.member = " ABC ";
  in.steelCaption = "種別1";
  in.activeRow = 1;
  in.name = "T-1";
  in.perimeterHidden = true;
  in.tensile = "123456";  // N: 123.4 kN, cut
  in.yield = "104000";
  in.sakuType = 2;
  EXPECT_EQ(tendonspec::ReplyText(in, list), "ABC,種別1,T-1,-9e32,135,123.4,104,");
  in.sakuType = 0;
  in.yield = "";
  EXPECT_EQ(tendonspec::ReplyText(in, list), "ABC,種別1,T-1,-9e32,-9e32,123.4,-9e32,");
  in.activeRow = 0;
  EXPECT_EQ(tendonspec::ReplyText(in, list), "CANCELED");
}

}  // namespace

// Drilling diameters: the standard type and the diameters of the listed
// tendons land together, up to the first tendon without a name; a failed
// write changes neither catalogue nor memory.
TEST_F(TendonDataTest, DrillDiametersAndTheStandardTypeAreSavedTogether) {
  Seed(3);
  ASSERT_NE(basDB_TENDON::OpenTendonDB(), 0);
  typTENDONREC unnamed;
  unnamed.Key = {tendonspec::CategoryCode(), tendonspec::MemberRow().MT_MECODE, kSteel, 1};
  ASSERT_EQ(basDB_TENDON::WriteTendon(unnamed), 0);  // entry 1 loses its name
  basDB_TENDON::CloseTendonDB();
  ASSERT_EQ(tendonspec::ReadTendons(), 3);
  std::array<std::array<int16_t, 5>, tendonspec::kListRows> d{};
  d[0] = {90, 0, 135, 0, 0};
  d[1] = {91, 91, 91, 91, 91};
  d[2] = {92, 92, 92, 92, 92};
  auto saku = [](int16_t num) {
    std::vector<typTENDONREC> all;
    EXPECT_TRUE(basDB_TENDON::ReadAllTendons(all));
    for (const typTENDONREC& r : all)
      if (r.Key.intTdCode == tendonspec::CategoryCode() && r.Key.intTdMeCode == tendonspec::MemberRow().MT_MECODE &&
          r.Key.intTdStCode == kSteel && r.Key.intTdNum == num)
        return r.intTdSaku;
    return std::array<int16_t, 5>{-1, -1, -1, -1, -1};
  };
  // The master row cannot be written: nothing changes.
  const fs::path tmst = folder.Path() / "KorvelData" / "AncDB00" / "dbTMST.mdb";
  fs::rename(tmst, tmst.string() + ".away");
  fs::create_directory(tmst);
  EXPECT_FALSE(tendonspec::SaveDrill(3, d));
  fs::remove(tmst);
  fs::rename(tmst.string() + ".away", tmst);
  EXPECT_EQ(saku(0), (std::array<int16_t, 5>{}));
  EXPECT_EQ(tendonspec::StoredDrillType(), 1);
  // Written: entry 0 only, the steel type's standard type 3 ("2").
  ASSERT_TRUE(tendonspec::SaveDrill(3, d));
  EXPECT_EQ(saku(0), (std::array<int16_t, 5>{90, 0, 135, 0, 0}));
  EXPECT_EQ(saku(1), (std::array<int16_t, 5>{}));
  EXPECT_EQ(saku(2), (std::array<int16_t, 5>{}));
  EXPECT_EQ(tendonspec::MemberRow().MT_STA[kSteel].MT_SAKUF, "2");
  EXPECT_EQ(tendonspec::StoredDrillType(), 3);
  ASSERT_TRUE(basAnchor::LoadTmstMaster());
  tendonspec::SelectMember(0);
  tendonspec::SelectSteel(kSteel);
  EXPECT_EQ(tendonspec::StoredDrillType(), 3);
}

TEST_F(TendonDataTest, DrillTypeHeadersAndTheOneStandardType) {
  auto& names = tendonspec::MemberRow().MT_TYPNAME;
  names = {};
  names[0] = {"ロータリー", "パーカッション", "", ""};
  names[1] = {"", "二重管", "", ""};
  EXPECT_EQ(tendonspec::DrillTypeHeader(1), "ロータリー\nパーカッション");
  EXPECT_EQ(tendonspec::DrillTypeHeader(2), "\n二重管");
  EXPECT_EQ(tendonspec::DrillTypeHeader(3), "(未登録)");
  struct Case {
    std::array<bool, 5> ticked;
    int16_t result;
    const char* message;
  };
  const Case cases[] = {
      {{false, true, false, false, false}, 2, nullptr},
      {{false, false, false, false, false}, -1, "削孔種が選択されていません。\r削孔種をひとつ選択してください。"},
      {{true, false, true, false, false}, -2, "削孔種が複数選択されています。\r削孔種はひとつだけ選択してください。"},
  };
  for (const Case& c : cases) {
    shown.clear();
    EXPECT_EQ(tendonspec::CheckDrillTypes(c.ticked), c.result);
    if (c.message) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0], c.message);
    } else {
      EXPECT_TRUE(shown.empty());
    }
  }
}

namespace {

// The SEEE lengths: sums per type, a cleared cell stores 0, both types go
// back to the named entries only, and only on OK.
TEST(SeeeLengths, SumsEditsAndWriteBack) {
  tendonspec::S() = {};
  auto& list = tendonspec::S().usrTendonList;
  list[0].strTdName = "S-1";
  list[0].usrTdLen[0] = {500, 3000, 45};
  list[1].strTdName = "S-2";
  list[1].usrTdLen[0] = {400, 2500, 40};
  list[1].usrTdLen[1] = {600, 5000, 50};
  list[2].usrTdLen[0] = {1, 2, 3};  // no name: never written back
  tendonspec::SeeeCore core;
  EXPECT_EQ(core.CellText(5, 1), "3545");
  EXPECT_EQ(core.Change(3, 1, ""), "545");
  EXPECT_EQ(core.CellText(3, 1), "");
  EXPECT_EQ(core.Lengths(1, 1).intTdFix, 0);
  core.SetType(2);
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(core.CellText(c, 1), "") << c;  // type 2 all 0
  EXPECT_EQ(core.CellText(5, 2), "5650");
  EXPECT_EQ(core.Change(2, 1, "700"), "700");
  EXPECT_EQ(core.Change(4, 3, "9"), "9");
  EXPECT_EQ(list[0].usrTdLen[0].intTdFix, 3000);  // nothing written before OK
  core.Ok();
  EXPECT_EQ(list[0].usrTdLen[0], (basDB_TENDON::typTENDONLEN{500, 0, 45}));
  EXPECT_EQ(list[0].usrTdLen[1], (basDB_TENDON::typTENDONLEN{700, 0, 0}));
  EXPECT_EQ(list[1].usrTdLen[1], (basDB_TENDON::typTENDONLEN{600, 5000, 50}));
  EXPECT_EQ(list[2].usrTdLen[0], (basDB_TENDON::typTENDONLEN{1, 2, 3}));
  EXPECT_EQ(list[2].usrTdLen[1], (basDB_TENDON::typTENDONLEN{}));
  // Steel types 1 and 2 show the manchette alone.
  for (int16_t steel : {0, 1, 2, 3}) {
    tendonspec::S().intCurSteel = steel;
    EXPECT_EQ(tendonspec::SeeeCore::ManchetteOnly(), steel <= 1) << steel;
  }
}

}  // namespace
