#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/db/db.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/tables/HanryokuDb.h"

namespace fs = std::filesystem;
using namespace basKikaku;

namespace {

struct Db {
  testsupport::TestProgramFolder prog;
  std::string dp = (prog.Path() / "HanData").string() + "/";
  std::string file = dp + kHanryokuDbName;

  void Exec(const std::string& sql, const db::Params& p = {}) {
    db::Connection c;
    c.Open(file);
    c.Execute(sql, p);
  }
  db::Value One(const std::string& sql, const db::Params& p = {}) {
    db::Connection c;
    c.Open(file);
    db::Recordset rs;
    rs.Open(c, sql, p);
    return rs.Eof() ? db::Value() : rs.Fields(0);
  }
};

const CDataDanmen& Section(const KikakuTables& t, int16_t frame, int16_t k) {
  return *t.GenbaFrameList->item(frame)->DanmenList->item(k);
}

}  // namespace

TEST(HanryokuDb, SectionListsLoadTheSameEveryTime) {
  Db d;
  KikakuTables t;
  LoadDanmenTables(d.dp, t);
  auto first = t.GenbaFrameList->GetClone();
  LoadDanmenTables(d.dp, t);
  EXPECT_FALSE(t.GenbaFrameList->CheckModify(*first));
  ASSERT_EQ(t.GenbaFrameList->Count(), 5);
  // The sprayed frame's first section as delivered.
  const CDataDanmen& s = Section(t, 2, 1);
  EXPECT_TRUE(vb::FromBool16(s.IsSelect));
  EXPECT_EQ(s.b, 150);
  EXPECT_EQ(s.h, 150);
  EXPECT_EQ(s.d, 90);  // the bar centre 40 + 20 mm inside
  EXPECT_FLOAT_EQ(t.GenbaFrameList->item(2)->DanmenCommon->MinKaburi, 40);
  EXPECT_EQ(t.GenbaFrameList->item(2)->DanmenList->CheckValueType, 1);
}

TEST(HanryokuDb, ValuesAsTheDatabaseHoldsThem) {
  Db d;
  // Seven rows for the cross block; -1 does not select; 0 in the frame
  // table is not entered; not-entered values load unchanged.
  d.Exec("DELETE FROM GenbaDanmenTBL WHERE HanType = 4 AND ID > 7");
  d.Exec("UPDATE GenbaDanmenTBL SET IsSelect = -1, StirrupIsSelect = -1, b = ?, ShinKaburi = ?, TekkinMaxNum = ?"
         " WHERE HanType = 4 AND ID = 2",
         {INT32_MIN, vb::kNotEnteredSng, vb::kNotEnteredInt});
  d.Exec("UPDATE GenbaFrameTBL SET SuiheiAki = 0 WHERE HanType = 4");
  KikakuTables t;
  LoadDanmenTables(d.dp, t);
  const CDataDanmen& s2 = Section(t, 4, 2);
  EXPECT_FALSE(vb::FromBool16(s2.IsSelect));
  EXPECT_FALSE(vb::FromBool16(s2.StirrupRange->IsSelect));
  EXPECT_EQ(s2.b, INT32_MIN);
  EXPECT_EQ(s2.ShinKaburi, vb::kNotEnteredSng);
  EXPECT_EQ(s2.TekkinRange->MaxNum, vb::kNotEnteredInt);
  EXPECT_EQ(t.GenbaFrameList->item(4)->DanmenCommon->SuiheiAki, vb::kNotEnteredSng);
  EXPECT_FALSE(Section(t, 4, 8).CheckModify(CDataDanmen{}));  // sections 8 to 10 are new ones

  // Saving writes 1 or 0, the not-entered values as they are, and the
  // missing rows are no failure.
  SaveDanmenTables(d.dp, *t.GenbaFrameList, *t.GenbaFrameUniversalList, t);
  EXPECT_EQ(d.One("SELECT IsSelect FROM GenbaDanmenTBL WHERE HanType = 4 AND ID = 2").AsLong(), 0);
  EXPECT_EQ(d.One("SELECT COUNT(*) FROM GenbaDanmenTBL WHERE HanType = 4").AsLong(), 7);
  EXPECT_EQ(d.One("SELECT SuiheiAki FROM GenbaFrameTBL WHERE HanType = 4").AsFloat(), vb::kNotEnteredSng);
  KikakuTables back;
  LoadDanmenTables(d.dp, back);
  EXPECT_FALSE(back.GenbaFrameList->CheckModify(*t.GenbaFrameList));
}

TEST(HanryokuDb, UniversalCommonValuesAreSavedWhereTheLoadReadsThem) {
  Db d;
  KikakuTables t;
  LoadDanmenTables(d.dp, t);
  auto universal = t.GenbaFrameUniversalList->GetClone();
  universal->item(1)->DanmenCommon->MinKaburi = 55;
  universal->item(1)->DanmenList->item(3)->h = 275;
  SaveDanmenTables(d.dp, *t.GenbaFrameList, *universal, t);
  EXPECT_FLOAT_EQ(t.GenbaFrameUniversalList->item(1)->DanmenCommon->MinKaburi, 55);
  KikakuTables back;
  LoadDanmenTables(d.dp, back);
  for (int16_t i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(back.GenbaFrameUniversalList->item(i)->DanmenCommon->MinKaburi, 55);
  EXPECT_EQ(back.GenbaFrameUniversalList->item(1)->DanmenList->item(3)->h, 275);
}

TEST(HanryokuDb, FailedSectionReadOrWriteKeepsMemoryAndDatabaseTogether) {
  Db d;
  KikakuTables t;
  LoadDanmenTables(d.dp, t);
  auto before = t.GenbaFrameList->GetClone();

  // An eleventh row of one type: the read fails and the lists stay.
  d.Exec("INSERT INTO GenbaDanmenTBL SELECT HanType, 11, IsSelect, b, h, d, HaitiLen, ShinKaburi, TekkinIndexMin,"
         " TekkinIndexMax, TekkinMaxNum, StirrupIsSelect, StirrupIndex, StirrupNum, StirrupMinSpan, StirrupMaxSpan"
         " FROM GenbaDanmenTBL WHERE HanType = 3 AND ID = 1");
  EXPECT_THROW(LoadDanmenTables(d.dp, t), vb::VbError);
  EXPECT_FALSE(t.GenbaFrameList->CheckModify(*before));
  d.Exec("DELETE FROM GenbaDanmenTBL WHERE ID = 11");
  // An empty cell where a number belongs.
  d.Exec("UPDATE GenbaDanmenTBL SET h = NULL WHERE HanType = 1 AND ID = 1");
  EXPECT_THROW(LoadDanmenTables(d.dp, t), vb::VbError);
  EXPECT_FALSE(t.GenbaFrameList->CheckModify(*before));
  d.Exec("UPDATE GenbaDanmenTBL SET h = 300 WHERE HanType = 1 AND ID = 1");

  // A write that fails part-way writes nothing and changes no memory.
  auto edited = t.GenbaFrameList->GetClone();
  edited->item(1)->DanmenList->item(1)->b = 333;
  d.Exec("DROP TABLE UniversalFrameTBL");
  try {
    SaveDanmenTables(d.dp, *edited, *t.GenbaFrameUniversalList, t);
    ADD_FAILURE() << "no failure";
  } catch (const vb::VbError& e) {
    EXPECT_NE(e.Description().find("標準断面を保存できません"), std::string::npos);
  }
  EXPECT_EQ(d.One("SELECT b FROM GenbaDanmenTBL WHERE HanType = 1 AND ID = 1").AsLong(), 300);
  EXPECT_FALSE(t.GenbaFrameList->CheckModify(*before));
}

TEST(HanryokuDb, PlateTables) {
  Db d;
  d.Exec("UPDATE RCPlateTBL SET [厚さ呼び名] = NULL WHERE ID = 6");
  d.Exec("DELETE FROM BasePlateTBL");
  KikakuTables t;
  t.BasePlateTable.resize(3);
  t.BasePlateTable[2].Henchou = 9;
  msgbox::Recorder boxes;
  EXPECT_TRUE(LoadPlateTables(d.dp, t));
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(t.RCPlateTable[6].Yobina, "RC-15");
  EXPECT_EQ(t.RCPlateTable[1].Yobina, "RC-1030");
  EXPECT_FLOAT_EQ(t.RCPlateTable[1].Henchou, 1000);
  // No rows: the table keeps what it held; the others still load.
  ASSERT_EQ(t.BasePlateTable.size(), 3u);
  EXPECT_FLOAT_EQ(t.BasePlateTable[2].Henchou, 9);
  EXPECT_EQ(t.KabuShikiitaTable[2].Yobina, "KS-300");
}

TEST(HanryokuDb, LowerSolePlatesAreWrittenByPosition) {
  Db d;
  KikakuTables t;
  LoadPlateTables(d.dp, t);
  t.KabuShikiitaTable[1].Yobina = "KS-'A'";
  t.KabuShikiitaTable[2].Henchou = 320;
  SaveKabuShikiitaTable(d.dp, t);
  EXPECT_EQ(d.One("SELECT [呼び名] FROM KabuShikiitaTBL WHERE ID = 1").AsString(), "KS-'A'");
  EXPECT_FLOAT_EQ(d.One("SELECT [辺長] FROM KabuShikiitaTBL WHERE ID = 2").AsFloat(), 320);
  // When the first row in table order is not ID 1 nothing is written.
  d.Exec("DELETE FROM KabuShikiitaTBL WHERE ID = 1");
  t.KabuShikiitaTable[2].Henchou = 111;
  SaveKabuShikiitaTable(d.dp, t);
  EXPECT_FLOAT_EQ(d.One("SELECT [辺長] FROM KabuShikiitaTBL WHERE ID = 2").AsFloat(), 320);
}

TEST(HanryokuDb, MissingDatabaseShowsTheMessagesOfEachRead) {
  Db d;
  fs::remove(d.file);
  KikakuTables t;
  msgbox::Recorder boxes;
  LoadPlateTables(d.dp, t);
  ASSERT_EQ(boxes.Boxes().size(), 4u);
  EXPECT_EQ(boxes.Boxes()[0].title, "ＤＢエラー");
  EXPECT_EQ(boxes.Boxes()[0].style, msgbox::vbCritical);
  EXPECT_EQ(boxes.Boxes()[0].prompt.rfind("ＤＢに異常が発生しました。\r\rファイル名：" + d.file + "\rエラー番号：", 0), 0u);
  for (int i = 1; i < 4; ++i)
    EXPECT_NE(boxes.Boxes()[i].prompt.find("ファイル名：dbHanryoku.mdb\r"), std::string::npos);
  EXPECT_THROW(LoadDanmenTables(d.dp, t), vb::VbError);
  EXPECT_EQ(t.GenbaFrameList->Count(), 0);
}

// The loaders run at every start-up: they read the file and never write it
// (a writing open rewrote its journal mode twice, with synced writes), and a
// file left in its write-ahead log by a crash is still read.
TEST(HanryokuDb, LoadsLeaveTheFileAsItWas) {
  Db d;
  const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(d.file, past);
  const std::string before = testsupport::ReadAll(d.file);
  KikakuTables t;
  EXPECT_TRUE(LoadPlateTables(d.dp, t));
  EXPECT_TRUE(LoadBasePlateTable(d.dp, t));
  LoadDanmenTables(d.dp, t);
  EXPECT_EQ(fs::last_write_time(d.file), past);
  EXPECT_TRUE(testsupport::ReadAll(d.file) == before) << "the file was rewritten";
  for (const char* side : {"-journal", "-wal", "-shm"}) EXPECT_FALSE(fs::exists(d.file + side)) << side;
  ASSERT_GT(t.GenbaFrameList->Count(), 0);

  d.Exec("PRAGMA journal_mode=WAL");
  KikakuTables w;
  LoadDanmenTables(d.dp, w);
  EXPECT_FALSE(w.GenbaFrameList->CheckModify(*t.GenbaFrameList));
}

// The sections of all frames come from one read of each table: each frame
// must get its own rows, however many it has, and nothing of other types.
TEST(HanryokuDb, EachFrameGetsItsOwnSectionsAndCommonValues) {
  Db d;
  d.Exec("UPDATE GenbaDanmenTBL SET b = HanType * 1000 + ID");
  d.Exec("DELETE FROM GenbaDanmenTBL WHERE HanType = 2 AND ID > 3");
  d.Exec("DELETE FROM GenbaDanmenTBL WHERE HanType = 5");  // no sections at all
  // Rows of other types, in the frame table stored before the frames' own.
  d.Exec("INSERT INTO GenbaDanmenTBL (HanType, ID, b) VALUES (6, 1, 6001), (0, 1, 1)");
  d.Exec("DELETE FROM GenbaFrameTBL");
  d.Exec("INSERT INTO GenbaFrameTBL VALUES (6, 9, 1, 1, 1), (5, 0, 10, 25, 50), (4, 1, 10, 25, 40),"
         " (3, 0, 10, 25, 30), (2, 1, 10, 25, 20), (1, 1, 10, 25, 10)");
  // The universal frames all read row 24, whatever other rows there are.
  d.Exec("INSERT INTO UniversalFrameTBL VALUES (1, 1, 1, 1, 99), (2, 1, 1, 1, 99)");
  d.Exec("UPDATE UniversalFrameTBL SET MinKaburi = 44 WHERE HanType = 24");

  KikakuTables t;
  LoadDanmenTables(d.dp, t);
  const int counts[] = {10, 3, 10, 10, 0};
  for (int16_t i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    const CDataGenbaFrame& f = *t.GenbaFrameList->item(i);
    ASSERT_EQ(f.DanmenList->Count(), 10);
    for (int16_t k = 1; k <= 10; ++k) {
      if (k <= counts[i - 1])
        EXPECT_EQ(f.DanmenList->item(k)->b, i * 1000 + k);
      else
        EXPECT_FALSE(f.DanmenList->item(k)->CheckModify(CDataDanmen{})) << k;
    }
    EXPECT_FLOAT_EQ(f.DanmenCommon->MinKaburi, 10.0f * i);
    EXPECT_EQ(f.DanmenList->CheckValueType, i == 3 || i == 5 ? 0 : 1);
    EXPECT_FLOAT_EQ(t.GenbaFrameUniversalList->item(i)->DanmenCommon->MinKaburi, 44);
  }

  // One opening for plates and sections reads what the two loads read.
  KikakuTables both;
  msgbox::Recorder boxes;
  EXPECT_EQ(LoadPlateAndDanmenTables(d.dp, both), "");
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_FALSE(both.GenbaFrameList->CheckModify(*t.GenbaFrameList));
  EXPECT_FALSE(both.GenbaFrameUniversalList->CheckModify(*t.GenbaFrameUniversalList));
  KikakuTables plates;
  LoadPlateTables(d.dp, plates);
  ASSERT_EQ(both.KabuShikiitaTable.size(), plates.KabuShikiitaTable.size());
  ASSERT_EQ(both.RCPlateTable.size(), plates.RCPlateTable.size());
  for (size_t r = 1; r < both.RCPlateTable.size(); ++r) EXPECT_EQ(both.RCPlateTable[r].Yobina, plates.RCPlateTable[r].Yobina);
}

// A damaged file names the first fault in frame order (a frame's sections,
// then its common row), and the lists in memory stay.
TEST(HanryokuDb, DamagedSectionsNameTheFirstFaultInFrameOrder) {
  const struct {
    std::vector<std::string> damage;
    std::string message;
  } cases[] = {
      {{"DELETE FROM GenbaDanmenTBL WHERE HanType = 3 AND ID = 2"}, "（GenbaDanmenTBL、HanType = 3、2 行目）"},
      {{"DELETE FROM GenbaFrameTBL WHERE HanType = 2",
        "INSERT INTO GenbaDanmenTBL (HanType, ID) VALUES (3, 11)"},
       "枠の共通値の行がありません（GenbaFrameTBL、HanType = 2）"},
      {{"INSERT INTO GenbaDanmenTBL (HanType, ID) VALUES (4, 11)",
        "DELETE FROM GenbaFrameTBL WHERE HanType = 5"},
       "標準断面の行が多すぎます（GenbaDanmenTBL、HanType = 4）"},
      {{"DELETE FROM UniversalFrameTBL"}, "枠の共通値の行がありません（UniversalFrameTBL、HanType = 24）"},
      {{"UPDATE UniversalDanmenTBL SET ID = ID + 100 WHERE HanType = 5"}, "（UniversalDanmenTBL、HanType = 5、1 行目）"},
      // A column's name in other case is the same column; a missing one is named.
      {{"ALTER TABLE GenbaDanmenTBL RENAME COLUMN b TO B", "ALTER TABLE UniversalDanmenTBL DROP COLUMN StirrupMaxSpan"},
       "(StirrupMaxSpan)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Db d;
    KikakuTables t;
    LoadDanmenTables(d.dp, t);
    auto before = t.GenbaFrameList->GetClone();
    for (const std::string& sql : c.damage) d.Exec(sql);
    for (int route = 0; route < 2; ++route) {
      std::string text;
      if (route == 0) {
        try {
          LoadDanmenTables(d.dp, t);
        } catch (const vb::VbError& e) {
          text = e.Description();
        }
      } else {
        text = LoadPlateAndDanmenTables(d.dp, t);
      }
      EXPECT_EQ(text.rfind("標準断面を読み込めません（dbHanryoku.mdb）。\n", 0), 0u) << text;
      EXPECT_NE(text.find(c.message), std::string::npos) << text;
      EXPECT_FALSE(t.GenbaFrameList->CheckModify(*before));
    }
  }
}

TEST(HanryokuDb, MissingDatabaseShowsTheSameMessagesOnOneOpening) {
  Db d;
  fs::remove(d.file);
  KikakuTables apart, both;
  std::vector<msgbox::Recorder::Shown> expected;
  std::string expectedText;
  {
    msgbox::Recorder boxes;
    LoadPlateTables(d.dp, apart);
    try {
      LoadDanmenTables(d.dp, apart);
    } catch (const vb::VbError& e) {
      expectedText = e.Description();
    }
    expected = boxes.Boxes();
  }
  msgbox::Recorder boxes;
  EXPECT_EQ(LoadPlateAndDanmenTables(d.dp, both), expectedText);
  EXPECT_FALSE(expectedText.empty());
  ASSERT_EQ(boxes.Boxes().size(), expected.size());
  EXPECT_EQ(expected.size(), 5u);  // the open and three plate reads, then the sections' open
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(boxes.Boxes()[i].prompt, expected[i].prompt) << i;
  EXPECT_EQ(both.GenbaFrameList->Count(), 0);
}
