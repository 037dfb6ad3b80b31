// The plate and nut choice over small catalogues of its three tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/db/db.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/results/core/DlgDBPlateNutCore.h"

namespace {

using hanresults::DlgDBPlateNutCore;

// Steel kind 1 with method 5 (one standard; plate types in columns 2 and
// 3, nut type in column 1) and method 7 (two standards, deleted method 9
// beside it); steel kind 2 is deleted.
struct Catalogues : ::testing::Test {
  testsupport::TempDir dir;
  std::string folder;

  void Make(const char* file, const std::vector<std::string>& sql) {
    db::Connection c;
    db::OpenOptions o;
    o.create = true;
    c.Open((dir.Path() / file).string(), o);
    for (const std::string& s : sql) c.Execute(s);
  }

  void SetUp() override {
    folder = dir.Str() + "/";
    Make("dbTMST.mdb",
         {"CREATE TABLE TMST (MT_CODE INTEGER, MT_MECODE INTEGER, MT_DLTFLG TEXT, MT_MENAME TEXT, "
          "MT_MEDISPNO INTEGER, MT_STANUM INTEGER, MT_STANAME1 TEXT, MT_STANAME2 TEXT)",
          "INSERT INTO TMST VALUES (1, 0, '0', 'PC鋼より線', 0, 0, '', '')",
          "INSERT INTO TMST VALUES (2, 0, '1', '削除済み', 0, 0, '', '')",
          "INSERT INTO TMST VALUES (1, 7, '0', '工法B', 1, 2, '12.7mm', '15.2mm')",
          "INSERT INTO TMST VALUES (1, 5, '0', '工法A', 2, 1, '12.7mm', '')",
          "INSERT INTO TMST VALUES (1, 9, '1', '工法C', 3, 1, '', '')"});
    Make("dbNAME.mdb",
         {"CREATE TABLE NAME (NM_CODE INTEGER, NM_MECODE INTEGER, NM_PLATE1 TEXT, NM_PLATE2 TEXT, NM_PLATE3 TEXT, "
          "NM_NAT1 TEXT, NM_NAT2 TEXT)",
          "INSERT INTO NAME VALUES (1, 5, '', '支圧板A', '支圧板B', 'ナットA', '')",
          "INSERT INTO NAME VALUES (1, 7, '支圧板', '', '', '', '')"});
    Make("dbTENDON.mdb",
         {"CREATE TABLE TENDON (TD_CODE INTEGER, TD_MECODE INTEGER, TD_STCODE INTEGER, TD_NUM INTEGER, TD_NAME TEXT, "
          "TD_PLTLEG1 INTEGER, TD_PLTTHK1 INTEGER, TD_PLTH1 REAL, TD_NUT1 REAL, "
          "TD_PLTLEG2 INTEGER, TD_PLTTHK2 INTEGER, TD_PLTH2 REAL, TD_NUT2 REAL)",
          "INSERT INTO TENDON VALUES (1, 5, 0, 2, 'A-2', 230, 22, 87.4, 118, 250, 25, 90, 0)",
          "INSERT INTO TENDON VALUES (1, 5, 0, 1, 'A-1', 200, 19, 87.0, 118, 0, 0, 0, 0)",
          "INSERT INTO TENDON VALUES (1, 7, 0, 1, 'B5-1', 200, 19, 80, 0, 0, 0, 0, 0)",
          "INSERT INTO TENDON VALUES (1, 7, 1, 1, 'B6-1', 240, 22, 90, 0, 0, 0, 0, 0)"});
  }
};

typSelectAncIndex None() { return {-1, -1, -1, -1, -1, -1}; }

TEST_F(Catalogues, CascadeNumbersTheTypesOverTheFilledColumnsAndTakesTheRow) {
  DlgDBPlateNutCore d(None(), None());
  ASSERT_TRUE(d.Open(folder));
  ASSERT_EQ(d.Kouzai().items.size(), 1u) << "deleted steel kinds are not offered";
  d.ChooseKouzai(0);
  ASSERT_EQ(d.Kouhou().items.size(), 2u);
  EXPECT_EQ(d.Kouhou().items[0].text, "工法B") << "methods in their display order";
  EXPECT_TRUE(d.Rows().empty()) << "no table before a method";
  d.ChooseKouhou(1);  // 工法A: one standard
  EXPECT_FALSE(d.Kikaku().enabled);
  EXPECT_TRUE(d.Kikaku().items.empty());
  // Plate columns 2 and 3 become types 1 and 2.
  ASSERT_EQ(d.Plate().items.size(), 2u);
  EXPECT_EQ(d.Plate().items[0].text, "支圧板A");
  EXPECT_EQ(d.Plate().items[0].data, 1);
  ASSERT_EQ(d.Rows().size(), 2u);
  EXPECT_EQ(d.Rows()[0].name, "A-1") << "by TD_NUM";
  EXPECT_EQ(d.Rows()[0].values, (std::array<int32_t, 4>{0, 0, 0, 0})) << "no type chosen: empty cells";
  d.ChoosePlate(0);
  d.ChooseNut(0);
  // Type 1 reads the columns numbered 1; 87.4 is taken as 87.
  EXPECT_EQ(d.Rows()[1].values, (std::array<int32_t, 4>{230, 22, 87, 118}));
  d.SetSetType(1);
  d.ChoosePlate(1);
  EXPECT_EQ(d.SetType(), 0) << "a refresh selects 全て代入 again";
  EXPECT_EQ(d.Rows()[1].values, (std::array<int32_t, 4>{250, 25, 90, 118}));
  std::array<int32_t, 4> v{};
  EXPECT_FALSE(d.Take(0, v));
  ASSERT_TRUE(d.Take(2, v));
  EXPECT_EQ(v, (std::array<int32_t, 4>{250, 25, 90, 118}));
  const typSelectAncIndex s = d.Selection();
  EXPECT_EQ(s.IndexKouzai, 1);
  EXPECT_EQ(s.IndexKouhou, 5);
  EXPECT_EQ(s.IndexYobina, 2);
  EXPECT_EQ(s.IndexPlate, 2);
  EXPECT_EQ(s.IndexNut, 1);
}

TEST_F(Catalogues, TwoStandardsWaitForTheChoiceAndBackRestoresTheHandedOverRow) {
  const typSelectAncIndex handed{1, 7, 1, 1, 1, -1};
  DlgDBPlateNutCore d(handed, None());
  ASSERT_TRUE(d.Open(folder));
  d.ChooseKouzai(0);
  d.ChooseKouhou(0);  // 工法B
  EXPECT_TRUE(d.Kikaku().enabled);
  EXPECT_EQ(d.Kikaku().items.size(), 2u);
  EXPECT_TRUE(d.Rows().empty()) << "two standards and none chosen";
  d.ChooseKikaku(0);
  ASSERT_EQ(d.Rows().size(), 1u);
  EXPECT_EQ(d.Rows()[0].name, "B5-1");
  ASSERT_TRUE(d.Back());
  ASSERT_EQ(d.Rows().size(), 1u);
  EXPECT_EQ(d.Rows()[0].name, "B6-1");
  EXPECT_EQ(d.Rows()[0].values[0], 240);
  EXPECT_EQ(d.ActiveRow(), 1);
  // A steel kind chosen again empties the standards without switching the list off.
  d.ChooseKouzai(0);
  EXPECT_TRUE(d.Kikaku().items.empty());
  EXPECT_EQ(d.Kikaku().index, -1);
  EXPECT_TRUE(d.Kikaku().enabled);
  EXPECT_TRUE(d.Rows().empty());
  DlgDBPlateNutCore without(None(), handed);
  ASSERT_TRUE(without.Open(folder));
  EXPECT_EQ(without.Rows().size(), 1u) << "opens on the caller's selection";
  EXPECT_FALSE(without.Back());
}

TEST_F(Catalogues, MissingOrDamagedCataloguesGiveAnEmptyDialog) {
  testsupport::TempDir empty;
  DlgDBPlateNutCore d(None(), None());
  EXPECT_FALSE(d.Open(empty.Str() + "/"));
  EXPECT_EQ(d.Error().rfind("『データベースに接続できませんでした。』", 0), 0u);
  EXPECT_TRUE(d.Kouzai().items.empty());
  std::array<int32_t, 4> v{};
  EXPECT_FALSE(d.Take(1, v));
  // A file that is no database, and a table without its columns.
  { std::ofstream(dir.Path() / "dbNAME.mdb", std::ios::trunc) << "not a database"; }
  DlgDBPlateNutCore bad(None(), typSelectAncIndex{1, 5, -1, -1, 1, 1});
  EXPECT_FALSE(bad.Open(folder));
  std::filesystem::remove(dir.Path() / "dbNAME.mdb");
  Make("dbNAME.mdb", {"CREATE TABLE OTHER (X INTEGER)"});
  DlgDBPlateNutCore noTable(None(), typSelectAncIndex{1, 5, -1, -1, 1, 1});
  ASSERT_TRUE(noTable.Open(folder));
  EXPECT_TRUE(noTable.Plate().items.empty());
  EXPECT_FALSE(noTable.Error().empty());
}

}  // namespace
