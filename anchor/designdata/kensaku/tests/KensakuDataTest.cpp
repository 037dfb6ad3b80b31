// The delivered method-selection database: its layout as the selection code
// reads it, and its methods checked against the delivered method master.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/designdata/catalogue/basDB_TMST.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/db/db.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Search id -> method-master position, as the anchor settings window builds it.
const std::map<int, int> kIdTable = {
    {1, 10},  {2, 8},   {3, 6},   {4, 11},  {5, 13},  {6, 17},  {7, 17},  {8, 2},
    {9, 7},   {10, 15}, {11, 16}, {12, 9},  {13, 14}, {14, 5},  {15, 22}, {16, 22},
    {17, 27}, {18, 29}, {19, 31}, {20, 1},  {21, 22}, {22, 22}, {23, 22}, {24, 25},
    {25, 24}, {26, 26}, {28, 18}, {29, 19}, {30, 20}};
// Methods that stand for one steel type of their master row.
const std::map<int, int> kSplit = {{6, 0}, {7, 1}, {15, 2}, {16, 3}, {21, 0}, {22, 1}, {23, 2}};

// Members are destroyed in reverse order, so cn goes before the folder that holds its database
// file. Keep folder declared first.
struct KensakuDataTest : ::testing::Test {
  testsupport::TestProgramFolder folder;
  msgbox::Recorder boxes;
  db::Connection cn;

  void SetUp() override {
    catalogue::Location() = {folder.Path().string() + "/KorvelData\\", "AncDB00\\"};
    cn.Open((folder.Path() / "KorvelData" / "AncDB00" / "dbAncKensaku.mdb").string());
  }
  // Turns each field into text so that whole tables compare as nested vectors. A null becomes
  // "<null>" and so stays distinct from an empty string. Row order counts in such a comparison, so
  // callers that compare several rows sort in their SQL.
  Rows Select(const std::string& sql) {
    db::Recordset rs;
    rs.Open(cn, sql);
    Rows out;
    for (; !rs.Eof(); rs.MoveNext()) {
      std::vector<std::string> row;
      for (int i = 0; i < rs.FieldCount(); ++i)
        row.push_back(rs.Fields(i).IsNull() ? "<null>" : rs.Fields(i).AsString());
      out.push_back(row);
    }
    return out;
  }
  std::vector<std::string> Columns(const std::string& table) {
    db::Recordset rs;
    rs.Open(cn, "SELECT * FROM " + table);
    return rs.FieldNames();
  }
};

TEST_F(KensakuDataTest, TablesColumnsBackupsAndVersion) {
  const std::map<std::string, std::vector<std::string>> layout = {
      {"KouhouListTBL", {"KouhouID", "KouhouName", "JyoukenID", "DelFlag", "DispNo"}},
      {"KikakuTypeTBL", {"KouhouID", "KikakuID", "KikakuName", "KouhouTypeID"}},
      {"CheckMarkTBL", {"KouhouID", "TypeItemID"}}};
  for (const auto& [table, cols] : layout) {
    SCOPED_TRACE(table);
    EXPECT_EQ(cn.FindTable(table), table);
    EXPECT_EQ(Columns(table), cols);
    EXPECT_EQ(Columns("Backup" + table), cols);
    // Sorts by the first two columns by position, which works for all three tables whatever their
    // column names. For CheckMarkTBL that is the whole row.
    const std::string order = " ORDER BY 1, 2";
    Rows work = Select("SELECT * FROM " + table + order);
    EXPECT_FALSE(work.empty());
    EXPECT_EQ(Select("SELECT * FROM Backup" + table + order), work);
  }
  EXPECT_EQ(Columns("FileVersionTBL"), (std::vector<std::string>{"ID", "FileVersion"}));

  // The version rule: the first row's text with two decimals.
  Rows v = Select("SELECT * FROM FileVersionTBL");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0][0], "1");
  char buf[32];
  // The text is parsed as a number and then printed, so a stored "11.020" would pass as well as
  // "11.02".
  std::snprintf(buf, sizeof buf, "%.2f", std::stod(v[0][1]));
  EXPECT_STREQ(buf, "11.02");

  // The restore the settings window runs on every load copies by position.
  cn.Execute("DELETE FROM KouhouListTBL");
  // The table is emptied first, since the copy only appends and old rows would otherwise remain
  // beside the restored ones.
  cn.Execute("INSERT INTO KouhouListTBL SELECT * FROM BackupKouhouListTBL");
  cn.Execute("DELETE FROM KikakuTypeTBL");
  cn.Execute("INSERT INTO KikakuTypeTBL SELECT * FROM BackupKikakuTypeTBL");
  EXPECT_EQ(Select("SELECT * FROM KouhouListTBL ORDER BY 1"),
            Select("SELECT * FROM BackupKouhouListTBL ORDER BY 1"));
}

TEST_F(KensakuDataTest, MethodsFollowTheMethodMaster) {
  using namespace basDB_TMST;
  ASSERT_EQ(OpenTmstDB(), -1);
  // The highest position in kIdTable is 31, so 33 master rows keep the master.at lookups below in
  // range.
  ASSERT_GE(SearchTmst(0, 0, 999, 999), 33);
  std::vector<typTMSTREC> master;
  typTMSTREC r;
  while (ReadNextTmst(r) == 0) master.push_back(r);
  CloseTmstDB();

  // A repeated id fails at the insert and an unknown one at the kIdTable check, so the size
  // comparison after the loop is left to catch missing ids.
  std::set<int> seen;
  for (const auto& m : Select("SELECT KouhouID, KouhouName, JyoukenID, DelFlag, DispNo "
                              "FROM KouhouListTBL")) {
    const int id = std::stoi(m[0]);
    SCOPED_TRACE(id);
    ASSERT_TRUE(kIdTable.count(id));
    EXPECT_TRUE(seen.insert(id).second);
    // Positions count from 0 in reading order: id 1 takes the eleventh row. Ids may share a row,
    // as 6 and 7 share position 17.
    const typTMSTREC& row = master.at(kIdTable.at(id));
    EXPECT_EQ(m[1], row.MT_MENAME);
    EXPECT_EQ(m[2], "1");
    // Any master flag other than "1", an empty one included, is expected as "0".
    EXPECT_EQ(m[3], row.MT_DLTFLG == "1" ? "1" : "0");
    // Order of the catalogue upgrade: id 1 first, KP second, then by id.
    EXPECT_EQ(std::stoi(m[4]), id == 1 ? 1 : id == 28 ? 2 : id + 1);

    // Unnamed steel slots are skipped, so KikakuID counts the named types and is not the slot
    // number. With slots 0 and 2 named, the ids are 0 and 1.
    std::vector<std::string> names;
    for (const auto& s : row.MT_STA)
      if (!s.MT_STANAME.empty()) names.push_back(s.MT_STANAME);
    // The index applies to the list already without gaps. Id 7 keeps only the second name of its
    // row, and that name is then expected under KikakuID 0.
    if (kSplit.count(id)) names = {names.at(kSplit.at(id))};
    std::vector<std::string> got;
    for (const auto& s : Select("SELECT KikakuID, KikakuName, KouhouTypeID FROM KikakuTypeTBL "
                                "WHERE KouhouID = " + m[0] + " ORDER BY KikakuID")) {
      // got.size() is the number of rows taken so far, so the ids must run 0, 1, 2 without a gap;
      // this relies on the ORDER BY.
      EXPECT_EQ(s[0], std::to_string(got.size()));
      EXPECT_EQ(s[2], std::to_string(row.MT_CODE));  // material type of the category
      got.push_back(s[1]);
    }
    EXPECT_EQ(got, names);
    // Counts the marks outside 1 to 14; a method without any marks passes too.
    EXPECT_FALSE(Select("SELECT * FROM CheckMarkTBL WHERE KouhouID = " + m[0] +
                        " AND (TypeItemID < 1 OR TypeItemID > 14)").size());
  }
  EXPECT_EQ(seen.size(), kIdTable.size());
  EXPECT_TRUE(Select("SELECT * FROM KikakuTypeTBL WHERE KouhouID NOT IN "
                     "(SELECT KouhouID FROM KouhouListTBL)").empty());
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(KensakuDataTest, KpRowsAsTheCatalogueUpgradeWritesThem) {
  EXPECT_EQ(Select("SELECT * FROM KouhouListTBL WHERE KouhouID = 28"),
            (Rows{{"28", "KPアンカー", "1", "0", "2"}}));
  EXPECT_EQ(Select("SELECT * FROM KikakuTypeTBL WHERE KouhouID = 28 ORDER BY KikakuID"),
            (Rows{{"28", "0", "KP5", "1"}, {"28", "1", "KP6", "1"}}));
  // TypeItemID sorts as a number here: as text, "10" would come before "2".
  EXPECT_EQ(Select("SELECT * FROM CheckMarkTBL WHERE KouhouID = 28 ORDER BY TypeItemID"),
            (Rows{{"28", "2"}, {"28", "4"}, {"28", "8"}, {"28", "10"}}));
}

}  // namespace
