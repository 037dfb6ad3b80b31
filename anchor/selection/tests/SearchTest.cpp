// The method search over the delivered method-selection database: the
// access layer, the search by check marks, the marking of chosen standards
// and the condition table's save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "anchor/selection/SelectionCores.h"
#include "anchor/selection/SelectionRS.h"
#include "anchor/selection/basSelectAnc.h"
#include "common/dbxml/ADOFunction.h"
#include "platform/db/db.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
using G = CDataCheck::Group;

namespace {

struct SearchTest : ::testing::Test {
  testsupport::TestProgramFolder folder;
  db::Connection cn;

  fs::path Db() const { return folder.Path() / "KorvelData" / "AncDB00" / "dbAncKensaku.mdb"; }
  void SetUp() override { cn.Open(Db().string()); }

  std::vector<int16_t> Search(const CDataCheck& c) {
    CSelectAncList list;
    basSelectAnc::SearchAncList(cn, list, c);
    std::vector<int16_t> ids;
    for (int16_t i = 1; i <= list.Count(); ++i) ids.push_back(list.Item(i)->AncNo);
    return ids;
  }
  std::vector<std::pair<int, int>> Marks() {
    db::Recordset rs;
    rs.Open(cn, "SELECT KouhouID, TypeItemID FROM CheckMarkTBL ORDER BY 1, 2");
    std::vector<std::pair<int, int>> out;
    for (; !rs.Eof(); rs.MoveNext()) out.emplace_back(rs.Fields(0).AsInt32(), rs.Fields(1).AsInt32());
    return out;
  }
};

// The delivered rows (scripts/gen-anchor-kensaku.py): methods 4, 17, 19, 24,
// 25 and 26 are hidden (DelFlag 1); DispNo is 1 for id 1, 2 for id 28 and
// id + 1 otherwise. Marks: 1, 2, 5, 8, 13, 14, 20 {2,4,8,11,13}; 3
// {2,6,8,12,13}; 6, 7 {2,4,8,12,13}; 9, 30 {1,5,8,12,13}; 10 {1,4,8,12,13};
// 11 {1,6,8,12,13}; 12 {2,6,10,12,13}; 15, 16, 21, 22, 23 {1,4,9,12,13};
// 18 {3,4,8,12,14}; 28 {2,4,8,10}; 29 {2,7,8,11,13}; the hidden 17, 24-26
// {2,4,9,11,14} and 19 {3,4,9,12,14}.
TEST_F(SearchTest, CheckMarkSetsNarrowTheDeliveredMethods) {
  struct Case {
    const char* what;
    std::vector<std::pair<G, std::vector<bool>>> marks;
    std::vector<int16_t> expected;
    std::vector<G> off = {};
  };
  const std::vector<Case> cases = {
      {"nothing ticked", {}, {}},
      {"合成樹脂被覆 (1)", {{G::GZairyou, {true}}}, {9, 10, 11, 15, 16, 21, 22, 23, 30}},
      // Across groups both must hold: 1 and ナット (9); 19 has 9 but is hidden.
      {"1 and 9", {{G::GZairyou, {true}}, {G::GTeityakugu, {false, true}}}, {15, 16, 21, 22, 23}},
      {"圧縮力 (5)", {{G::GKata, {false, true}}}, {9, 30}},
      // Within a group the boxes are alternatives.
      {"5 or 6", {{G::GKata, {false, true, true}}}, {3, 9, 11, 12, 30}},
      // Hidden 19 would also have 3.
      {"連続繊維補強材 (3)", {{G::GZairyou, {false, false, true}}}, {18}},
      {"土木研究センター (14)", {{G::GSyoumeisyo, {false, true}}}, {18}},
      // DispNo order, not id order: 28 stands second.
      {"くさびナット (10)", {{G::GTeityakugu, {false, false, true}}}, {28, 12}},
      {"4 and 13",
       {{G::GKata, {true}}, {G::GSyoumeisyo, {true}}},
       {1, 2, 5, 6, 7, 8, 10, 13, 14, 15, 16, 20, 21, 22, 23}},
      // The processing group counts although the window hides it.
      {"現場加工 (11)", {{G::GKakou, {true}}}, {1, 2, 5, 8, 13, 14, 20, 29}},
      // A group switched off restricts nothing.
      {"3, with 5 switched off",
       {{G::GZairyou, {false, false, true}}, {G::GKata, {false, true}}},
       {18},
       {G::GKata}},
      {"every switch off", {{G::GZairyou, {true}}}, {}, {G::GZairyou, G::GKata, G::GTeityakugu, G::GKakou, G::GSyoumeisyo}},
      // 5 or 6 (3, 9, 11, 12, 30), each also certified by 13.
      {"5 or 6, and 13", {{G::GKata, {false, true, true}}, {G::GSyoumeisyo, {true}}}, {3, 9, 11, 12, 30}},
      // 2 and 10 are 12 and 28; 28 is not factory-made (12).
      {"2, 10 and 12",
       {{G::GZairyou, {false, true}}, {G::GTeityakugu, {false, false, true}}, {G::GKakou, {false, true}}},
       {12}},
      // Five groups: 1 or 3, 4, 8 or 9, 14; of 18 and 19 only 18 is listed.
      {"1 or 3, 4, 8 or 9, 14",
       {{G::GZairyou, {true, false, true}},
        {G::GKata, {true}},
        {G::GTeityakugu, {true, true}},
        {G::GSyoumeisyo, {false, true}}},
       {18}},
      // Every box: a method needs one property of each group; 28 has no
      // processing or certifying property. The largest result.
      {"every box",
       {{G::GZairyou, {true, true, true}},
        {G::GKata, {true, true, true, true}},
        {G::GTeityakugu, {true, true, true}},
        {G::GKakou, {true, true}},
        {G::GSyoumeisyo, {true, true}}},
       {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 21, 22, 23, 29, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDataCheck d;
    for (const auto& [g, m] : c.marks) d.SetMarks(g, m);
    for (G g : c.off) d.SetSwitch(g, false);
    EXPECT_EQ(Search(d), c.expected);
  }
}

TEST_F(SearchTest, ResultEntriesCarryNamesAndStandards) {
  CDataCheck d;
  d.SetMarks(G::GKata, {false, true});  // 9 and 30
  CSelectAncList list;
  list.AddNew();  // cleared by the search
  basSelectAnc::SearchAncList(cn, list, d);
  ASSERT_EQ(list.Count(), 2);
  const CSelectAnc& ssl = *list.Item(1);
  EXPECT_EQ(ssl.AncName, "SSL永久アンカー（CE型）");
  EXPECT_TRUE(ssl.IsEikyuu);
  ASSERT_EQ(ssl.PCTypeList->Count(), 2);
  EXPECT_EQ(ssl.PCTypeList->Item(1)->PCName, "12.7mm");
  EXPECT_EQ(ssl.PCTypeList->Item(2)->PCTypeNo, 1);
  EXPECT_EQ(ssl.PCTypeList->Item(2)->KouhouTypeNo, 1);
  EXPECT_FALSE(ssl.PCTypeList->Item(2)->IsCheck);
  EXPECT_EQ(list.AnchorTypeCNT(), 4);
  // A method without standard rows gets an empty list.
  EXPECT_EQ(basSelectAnc::GetPCTypeList(cn, 99)->Count(), 0);
}

TEST_F(SearchTest, AccessLayerStatements) {
  KouhouListRS kl;
  EXPECT_THROW(kl.CheckDataEOF(), vb::VbError);  // no statement yet
  kl.ExecuteSQLKouhouList(cn, 0);
  kl.MoveNext();
  kl.MoveNext();
  EXPECT_EQ(kl.Count(), 23);  // 29 methods, 6 hidden; counted from the first row
  EXPECT_TRUE(kl.CheckDataEOF());  // Count leaves the set at its end
  EXPECT_FALSE(kl.MoveNext());
  kl.ExecuteSQLKouhouItem(cn, 4);  // hidden
  EXPECT_TRUE(kl.CheckDataEOF());
  kl.ExecuteSQLKouhouItem(cn, 28);
  EXPECT_EQ(kl.GetKouhouListItem().KouhouName, "KPアンカー");

  // A hidden method's marks still come back from the join.
  CheckMarkRS cm;
  cm.ExecuteSQLCheckMarkNoList(cn, {14});
  std::vector<int16_t> ids;
  for (; !cm.CheckDataEOF(); cm.MoveNext()) ids.push_back(cm.GetCheckMarkNoItem().KouhouID);
  EXPECT_EQ(ids, (std::vector<int16_t>{17, 18, 19, 24, 25, 26}));
  cm.ExecuteSQLCheckMarkNoList(cn, {});
  EXPECT_TRUE(cm.CheckDataEOF());

  // User methods: names with SQL characters go in unchanged; class 0 is
  // listed for every class but 1.
  KouhouListItem m;
  m.KouhouID = 35;
  m.KouhouName = "O'Brien\"; DROP TABLE KouhouListTBL; --";
  kl.ExecuteSQL_INSERTKouhouListUserEdit(cn, m);
  KikakuTypeRS kt;
  kt.ExecuteSQL_INSERTKikakuTypeUserEdit(cn, {0, 35, 0, "規格'1"});
  kl.ExecuteSQLKouhouItem(cn, 35);
  EXPECT_EQ(kl.GetKouhouListItem().KouhouName, m.KouhouName);
  kl.ExecuteSQLKouhouList(cn, 0);
  EXPECT_EQ(kl.Count(), 24);
  kl.ExecuteSQLKouhouList(cn, 1);
  EXPECT_EQ(kl.Count(), 23);
  kt.ExecuteSQLKikakuType(cn, 35);
  KikakuTypeItem t = kt.GetKikakuTypeItem();
  EXPECT_EQ(t.KikakuName, "規格'1");
  EXPECT_EQ(t.KouhouTypeID, 9);
  // ... and a restore takes them away again.
  kl.ExecuteSQL_DefaultKouhouList(cn);
  kt.ExecuteSQL_DefaultKikakuType(cn);
  kl.ExecuteSQLKouhouList(cn, 0);
  EXPECT_EQ(kl.Count(), 23);

  EXPECT_TRUE(ADOFunction::TableExists(cn, "FileVersionTBL"));
  EXPECT_FALSE(ADOFunction::TableExists(cn, "fileversiontbl"));
  EXPECT_EQ(basSelectAnc::GetFileVersion(cn), "11.02");
  db::Connection closed;
  EXPECT_FALSE(ADOFunction::TableExists(closed, "FileVersionTBL"));
  ADOFunction::ConnectionPtr none;
  EXPECT_THROW(ADOFunction::CloseConnection(none), vb::VbError);
}

TEST_F(SearchTest, RestoreThatFailsKeepsTheTable) {
  // A backup table that no longer fits: the insert fails after the delete.
  cn.Execute("DROP TABLE BackupKikakuTypeTBL");
  cn.Execute("CREATE TABLE BackupKikakuTypeTBL (KouhouID INTEGER)");
  KikakuTypeRS kt;
  EXPECT_THROW(kt.ExecuteSQL_DefaultKikakuType(cn), vb::VbError);
  kt.ExecuteSQLKikakuType(cn, 1);
  EXPECT_EQ(kt.Count(), 2);
}

TEST(SelectionMarking, ChosenStandardsAreTickedByTheIdTable) {
  // The settings window's id table, position = search id (27 under id 31).
  const int16_t old[] = {10, 8, 6, 11, 13, 17, 17, 2, 7, 15, 16, 9, 14, 5, 22,
                         22, 27, 29, 31, 1, 22, 22, 22, 25, 24, 26, 32, 18, 19, 20};
  IdConvertor conv;
  for (int pos = 1; pos <= 30; ++pos) conv.AddId(static_cast<int16_t>(pos == 27 ? 31 : pos), old[pos - 1]);
  auto make = [](std::vector<int16_t> ids) {
    CSelectAncList list;
    for (int16_t id : ids) {
      auto a = list.AddNew();
      a->AncNo = id;
      for (int k = 0; k < 3; ++k) a->PCTypeList->AddNew()->PCTypeNo = static_cast<int16_t>(k);
    }
    return list;
  };
  auto ticks = [](const CSelectAncList& list) {
    std::vector<std::pair<int, int>> out;
    for (int16_t i = 1; i <= list.Count(); ++i)
      for (int16_t j = 1; j <= list.Item(i)->PCTypeList->Count(); ++j)
        if (list.Item(i)->PCTypeList->Item(j)->IsCheck) out.emplace_back(list.Item(i)->AncNo, j);
    return out;
  };
  struct Case {
    basSelectAnc::SelectKikaku pair;
    std::vector<std::pair<int, int>> expected;  // (AncNo, standard position)
  };
  const std::vector<Case> cases = {
      {{22, 3}, {{16, 1}}},  // split method: steel type 3 is search method 16
      {{22, 1}, {{22, 1}}},
      {{40, 2}, {{39, 3}}},  // user method 40 - 32 + 31
      {{17, 1}, {{7, 1}}},   // the second steel type of 17 is search method 7
      {{10, 1}, {{1, 2}}},   // RevToOldId(10) = 1, standard 1 is the second
      {{3, 0}, {}},          // no search method for master row 3
  };
  for (const Case& c : cases) {
    CSelectAncList list = make({1, 6, 7, 16, 22, 39});
    basSelectAnc::CheckSelectedTypes(list, conv, {c.pair});
    EXPECT_EQ(ticks(list), c.expected) << c.pair.kouhou << "," << c.pair.kikaku;
  }
  // A list the search narrowed: without method 7 the second steel type of 17
  // ticks nothing rather than the method that happens to follow 6.
  CSelectAncList narrowed = make({6, 9});
  basSelectAnc::CheckSelectedTypes(narrowed, conv, {{17, 1}});
  EXPECT_TRUE(ticks(narrowed).empty());
  // A pair with master row 0 ends the list; a standard beyond the method's
  // is passed over.
  CSelectAncList list = make({1, 2});
  basSelectAnc::CheckSelectedTypes(list, conv, {{10, 5}, {8, 0}, {0, 0}, {10, 0}});
  EXPECT_EQ(ticks(list), (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_EQ(basSelectAnc::GetKouhouTypeName(0), "");
  EXPECT_EQ(basSelectAnc::GetKouhouTypeName(10), "");
  EXPECT_EQ(basSelectAnc::GetKouhouTypeName(9), "ユーザ登録");
}

TEST(SelectionCores, MethodListRowsAndTicks) {
  auto list = std::make_shared<CSelectAncList>();
  auto add = [&](int16_t id, const char* name, bool eikyuu, std::vector<int16_t> kinds) {
    auto a = list->AddNew();
    a->AncNo = id;
    a->AncName = name;
    a->IsEikyuu = eikyuu;
    for (int16_t k : kinds) {
      auto t = a->PCTypeList->AddNew();
      t->KouhouTypeNo = k;
      t->PCName = std::string(name) + "-" + std::to_string(a->PCTypeList->Count());
    }
  };
  add(1, "A", true, {1, 1});
  add(2, "B", false, {1, 1, 2});  // same kind as the row above: no name
  add(3, "C", true, {});          // no rows
  add(4, "D", true, {3});
  UserCtrlAncSelectCore c;
  c.AncSlectList = list;
  c.SetAncList();
  const auto& rows = c.Rows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].kindName, "PC鋼線より線");
  EXPECT_EQ(rows[2].kindName, "");
  EXPECT_EQ(rows[2].ancName, "B");
  EXPECT_EQ(rows[3].ancName, "");
  EXPECT_EQ(rows[4].kindName, "複合PC鋼線より線束");
  EXPECT_FALSE(rows[3].explainButton);
  EXPECT_EQ(rows[5].ancIndex, 4);
  EXPECT_EQ(rows[5].kataIndex, 1);

  // One standard: a second tick takes the first away.
  c.AncSelectType = 0;
  c.Tick(1, true);
  c.Tick(5, true);
  EXPECT_EQ(list->CheckCNT(), 1);
  EXPECT_TRUE(list->Item(2)->PCTypeList->Item(3)->IsCheck);
  c.Tick(5, false);
  EXPECT_EQ(list->CheckCNT(), 0);
  // Several: each tick its own.
  c.AncSelectType = 1;
  c.Tick(1, true);
  c.Tick(6, true);
  c.Tick(1, false);
  EXPECT_EQ(list->CheckCNT(), 1);
  EXPECT_TRUE(list->Item(4)->PCTypeList->Item(1)->IsCheck);
  EXPECT_EQ(c.Comment(), "☆ 複数選択可能");

  EXPECT_EQ(SelectionLimitError(30), "");
  EXPECT_EQ(SelectionLimitError(31),
            "テンドンが31個選択されています。\r一度に検討できるテンドン数を30個までです。検討数を減らして下さい。");
}

TEST_F(SearchTest, ConditionTableSavesTheRowsInPlaceOfTheWholeTable) {
  // A method of class 0 with a mark of its own, and the hidden 17 with its
  // delivered ones: neither has a row, so a save drops their marks.
  cn.Execute("INSERT INTO KouhouListTBL VALUES (35, 'user', 0, 0, 35)");
  cn.Execute("INSERT INTO CheckMarkTBL VALUES (35, 4)");
  DlgAncKensakuCore t(cn);
  t.Load();
  ASSERT_EQ(t.RowCount(), 23);
  EXPECT_EQ(t.KouhouID(2), 28);  // DispNo order
  EXPECT_TRUE(t.Mark(2, 10));
  EXPECT_FALSE(t.Mark(2, 11));
  // 28 loses くさびナット (10) and gains 現場加工 (11).
  t.Toggle(2, 10);
  t.Toggle(2, 11);
  EXPECT_TRUE(t.IsChanged);
  auto before = Marks();
  t.Save();
  EXPECT_TRUE(t.IsSaved);
  auto after = Marks();
  ASSERT_NE(std::find(before.begin(), before.end(), std::pair<int, int>{17, 14}), before.end());
  auto expected = before;
  // Only the 23 listed methods of class 1 keep marks (4, 17, 19, 24-26 hidden; 35 of class 0).
  std::erase_if(expected, [](const std::pair<int, int>& m) {
    return m.first == 35 || m.first == 4 || m.first == 17 || m.first == 19 || (m.first >= 24 && m.first <= 26);
  });
  std::erase(expected, std::pair<int, int>{28, 10});
  expected.push_back({28, 11});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(after, expected);

  // The search reads the saved marks: くさびナット now finds 12 only.
  CDataCheck d;
  d.SetMarks(G::GTeityakugu, {false, false, true});
  EXPECT_EQ(Search(d), (std::vector<int16_t>{12}));

  // The delivered marks come back on reset, and a save writes them.
  DlgAncKensakuCore r(cn);
  r.Load();
  r.ResetToDelivered();
  EXPECT_TRUE(r.Mark(2, 10));
  r.Save();
  EXPECT_EQ(Search(d), (std::vector<int16_t>{28, 12}));
  // The table is then the delivered marks of the listed methods, no more.
  db::Recordset rs;
  rs.Open(cn,
          "SELECT b.KouhouID, b.TypeItemID FROM BackupCheckMarkTBL b JOIN KouhouListTBL k ON k.KouhouID = b.KouhouID "
          "WHERE k.JyoukenID = 1 AND k.DelFlag = 0 ORDER BY 1, 2");
  std::vector<std::pair<int, int>> delivered;
  for (; !rs.Eof(); rs.MoveNext()) delivered.emplace_back(rs.Fields(0).AsInt32(), rs.Fields(1).AsInt32());
  EXPECT_EQ(delivered.size(), 114u);  // 22 methods of five marks, 28 of four (see above)
  EXPECT_EQ(Marks(), delivered);
}

TEST_F(SearchTest, ConditionTableOnAReadOnlyFileKeepsTheMarks) {
  cn.Close();
  const auto before = [&] {
    cn.Open(Db().string());
    auto m = Marks();
    cn.Close();
    return m;
  }();
  for (fs::path p = Db().parent_path(); p != folder.Path().parent_path(); p = p.parent_path())
    fs::permissions(p, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(Db(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const int rc = testsupport::RunUnprivileged([&] {
    db::Connection c;
    DlgAncKensakuCore t(c);
    try {
      c.Open(Db().string());
      t.Load();
      t.Toggle(1, 1);
    } catch (const vb::VbError&) {
      return 2;  // the file cannot even be read
    }
    try {
      t.Save();
      return 1;  // saved: wrong
    } catch (const vb::VbError&) {
      return t.IsSaved ? 3 : 0;
    }
  });
  fs::permissions(Db(), fs::perms::owner_write, fs::perm_options::add);
  if (rc < 0) GTEST_SKIP() << "cannot run as an ordinary user";
  EXPECT_EQ(rc, 0);
  cn.Open(Db().string());
  EXPECT_EQ(Marks(), before);
}

}  // namespace
