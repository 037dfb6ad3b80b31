#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <functional>
#include <random>

#include "platform/testsupport/MissingLibrary.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/db/db.h"
#include "platform/testsupport/Damage.h"

namespace {

using db::Connection;
using db::DaoRecordset;
using db::Params;
using db::Value;

int32_t ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::VbError& e) {
    return e.Number();
  }
  return 0;
}

// A catalogue-like table with a two-column key whose rows were inserted out
// of key order, one row full of Nulls and Japanese text.
class DbFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (dir_.Path() / "dbTEST.mdb").string();
    db::OpenOptions o;
    o.create = true;
    conn_.Open(path_, o);
    conn_.Execute(
        "CREATE TABLE TENDON (TD_CODE INTEGER NOT NULL, TD_NUM INTEGER NOT NULL, "
        "TD_NAME TEXT, TD_LOAD REAL, TD_FLG INTEGER, PRIMARY KEY (TD_CODE, TD_NUM))");
    conn_.Execute("CREATE TABLE BACKUP (TD_CODE INTEGER, TD_NUM INTEGER, TD_NAME TEXT, TD_LOAD REAL, TD_FLG INTEGER)");
    const char* ins = "INSERT INTO TENDON VALUES (?, ?, ?, ?, ?)";
    conn_.Execute(ins, {2, 1, "乙一", 20.5, true});
    conn_.Execute(ins, {1, 2, "甲二", 12.0, false});
    conn_.Execute(ins, {1, 1, "甲一", 11.0, false});
    conn_.Execute(ins, {3, 0, nullptr, nullptr, nullptr});
    conn_.Execute(ins, {1, 3, "甲三", 13.0, true});
  }

  static std::string Key(const DaoRecordset& rs) {
    return rs.Fields("TD_CODE").AsString() + "-" + rs.Fields("TD_NUM").AsString();
  }

  int64_t Count(const std::string& table = "TENDON") {
    db::Recordset r;
    r.Open(conn_, "SELECT COUNT(*) AS n FROM " + table);
    return r.Fields("n").AsLong();
  }

  testsupport::TempDir dir_;
  std::string path_;
  Connection conn_;
};

TEST_F(DbFixture, SeekFindsRowAndMovesOnInKeyOrder) {
  DaoRecordset rs = DaoRecordset::OpenTable(conn_, "tendon");  // Jet matches names in any case
  rs.Index("PrimaryKey");
  EXPECT_EQ(rs.RecordCount(), 5);
  rs.Seek("=", 1, 2);
  ASSERT_FALSE(rs.NoMatch());
  EXPECT_EQ(rs.Fields("TD_NAME").AsString(), "甲二");
  std::vector<std::string> seen;
  for (; !rs.Eof(); rs.MoveNext()) seen.push_back(Key(rs));
  EXPECT_EQ(seen, (std::vector<std::string>{"1-2", "1-3", "2-1", "3-0"}));
  EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), db::errNoCurrentRecord);

  // The row of Nulls reads as Null and as "" where the system takes text.
  rs.Seek("=", 3, 0);
  ASSERT_FALSE(rs.NoMatch());
  EXPECT_TRUE(rs.IsNull("TD_NAME"));
  EXPECT_TRUE(rs.IsNull("TD_LOAD"));
  EXPECT_EQ(rs.Fields("TD_NAME").AsString(), "");

  rs.Seek("=", 1, 9);
  EXPECT_TRUE(rs.NoMatch());
  EXPECT_TRUE(rs.Eof());

  struct Case {
    const char* op;
    Params keys;
    const char* expect;
  } cases[] = {
      {"=", {2}, "2-1"},      // leading key column only
      {">=", {1, 4}, "2-1"},  {">", {1, 3}, "2-1"}, {">=", {1, 3}, "1-3"},
      {"<", {2, 1}, "1-3"},   {"<=", {2, 1}, "2-1"}, {"<", {1, 1}, nullptr},
  };
  for (const auto& c : cases) {
    rs.Seek(c.op, c.keys);
    if (!c.expect) {
      EXPECT_TRUE(rs.NoMatch()) << c.op;
      continue;
    }
    ASSERT_FALSE(rs.NoMatch()) << c.op;
    EXPECT_EQ(Key(rs), c.expect) << c.op;
  }
  EXPECT_EQ(ErrorOf([&] { rs.Seek("LIKE", 1); }), vb::errInvalidCall);
}

TEST_F(DbFixture, SeekNeedsIndexAndTableType) {
  DaoRecordset rs = DaoRecordset::OpenTable(conn_, "TENDON");
  EXPECT_EQ(ErrorOf([&] { rs.Seek("=", 1, 1); }), db::errNoCurrentIndex);
  EXPECT_EQ(ErrorOf([&] { rs.Index("NoSuchIndex"); }), db::errNotAnIndex);
  // Another index of the table orders by its columns (Nulls first, as Jet
  // does), in the directions it declares.
  conn_.Execute("CREATE INDEX ByLoad ON TENDON (TD_LOAD)");
  conn_.Execute("CREATE INDEX ByFlagLoad ON TENDON (TD_FLG, TD_LOAD DESC)");
  rs.Index("byload");
  std::vector<std::string> seen;
  for (; !rs.Eof(); rs.MoveNext()) seen.push_back(Key(rs));
  EXPECT_EQ(seen, (std::vector<std::string>{"3-0", "1-1", "1-2", "1-3", "2-1"}));
  rs.Seek(">=", 13.0);
  EXPECT_EQ(Key(rs), "1-3");
  rs.Index("ByFlagLoad");
  seen.clear();
  for (; !rs.Eof(); rs.MoveNext()) seen.push_back(Key(rs));
  EXPECT_EQ(seen, (std::vector<std::string>{"3-0", "2-1", "1-3", "1-2", "1-1"}));  // -1 sorts before 0
  rs.Seek("=", 0);
  EXPECT_EQ(Key(rs), "1-2");
  EXPECT_EQ(ErrorOf([&] { rs.Seek(">=", 0, 11.5); }), vb::errInvalidCall);
  DaoRecordset dy = DaoRecordset::OpenDynaset(conn_, "SELECT * FROM TENDON");
  EXPECT_EQ(ErrorOf([&] { dy.Seek("=", 1, 1); }), db::errNotSupported);
  // A table named from outside is looked up, never pasted into SQL.
  EXPECT_EQ(ErrorOf([&] { DaoRecordset::OpenTable(conn_, "TENDON; DROP TABLE BACKUP"); }), db::errTableNotFound);
  EXPECT_EQ(conn_.LastErrorNumber(), db::errTableNotFound);
  EXPECT_NE(conn_.FindTable("BACKUP"), "");
}

TEST_F(DbFixture, MovesBookmarksAndEnds) {
  DaoRecordset rs = DaoRecordset::OpenTable(conn_, "TENDON");
  rs.Index("PrimaryKey");
  EXPECT_EQ(Key(rs), "1-1");  // Index puts the cursor on the first row
  rs.MoveLast();
  EXPECT_EQ(Key(rs), "3-0");
  db::Bookmark last = rs.GetBookmark();
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
  EXPECT_FALSE(rs.Bof());
  rs.SetBookmark(last);  // back on the row it was on, as a reader that ran past the end does
  EXPECT_EQ(Key(rs), "3-0");
  rs.MoveFirst();
  rs.MovePrevious();
  EXPECT_TRUE(rs.Bof());
  EXPECT_EQ(ErrorOf([&] { rs.Fields("TD_NAME"); }), db::errNoCurrentRecord);
  EXPECT_EQ(ErrorOf([&] { rs.MovePrevious(); }), db::errNoCurrentRecord);
  rs.MoveNext();
  EXPECT_EQ(Key(rs), "1-1");

  DaoRecordset other = DaoRecordset::OpenTable(conn_, "TENDON");
  EXPECT_EQ(ErrorOf([&] { other.SetBookmark(last); }), db::errBadBookmark);

  DaoRecordset empty = DaoRecordset::OpenDynaset(conn_, "SELECT * FROM TENDON WHERE TD_CODE = ?", {99});
  EXPECT_TRUE(empty.Eof());
  EXPECT_TRUE(empty.Bof());
  EXPECT_EQ(empty.RecordCount(), 0);
  EXPECT_EQ(ErrorOf([&] { empty.MoveFirst(); }), db::errNoCurrentRecord);
}

TEST_F(DbFixture, AddEditAndCancelOnTableType) {
  DaoRecordset rs = DaoRecordset::OpenTable(conn_, "TENDON");
  rs.Index("PrimaryKey");
  rs.Seek("=", 2, 1);
  rs.AddNew();
  rs.SetField("TD_CODE", 1);
  rs.SetField("TD_NUM", 0);
  rs.SetField("TD_NAME", "新規 'A'");
  rs.Update();
  EXPECT_EQ(rs.RecordCount(), 6);
  EXPECT_EQ(Key(rs), "2-1");  // the cursor stays where it was
  rs.SetBookmark(rs.LastModified());
  EXPECT_EQ(Key(rs), "1-0");
  EXPECT_TRUE(rs.IsNull("TD_LOAD"));  // columns not written stay Null
  rs.MoveNext();
  EXPECT_EQ(Key(rs), "1-1");  // the new row joined in key order

  rs.Seek("=", 1, 2);
  rs.Edit();
  rs.SetField("td_name", "改");
  rs.SetField("TD_LOAD", 99.25);
  EXPECT_EQ(rs.Fields("TD_NAME").AsString(), "改");  // the buffer reads back before Update
  rs.Update();
  db::Recordset check;
  check.Open(conn_, "SELECT TD_NAME, TD_LOAD FROM TENDON WHERE TD_CODE = ? AND TD_NUM = ?", {1, 2});
  EXPECT_EQ(check.Fields(0).AsString(), "改");
  EXPECT_DOUBLE_EQ(check.Fields(1).AsDouble(), 99.25);

  rs.Edit();
  rs.SetField("TD_NAME", "取消");
  rs.CancelUpdate();
  EXPECT_EQ(rs.Fields("TD_NAME").AsString(), "改");
  EXPECT_EQ(ErrorOf([&] { rs.Update(); }), db::errUpdateWithoutEdit);
  EXPECT_EQ(ErrorOf([&] { rs.SetField("TD_NAME", "x"); }), db::errUpdateWithoutEdit);
  rs.Edit();
  EXPECT_EQ(ErrorOf([&] { rs.SetField("NO_SUCH", 1); }), db::errItemNotFound);
  rs.CancelUpdate();

  // Right after Index the cursor is on the first row; a new first row does not move it.
  rs.Index("PrimaryKey");
  rs.AddNew();
  rs.SetField("TD_CODE", 0);
  rs.SetField("TD_NUM", 0);
  rs.Update();
  EXPECT_EQ(Key(rs), "1-0");
  rs.MovePrevious();
  EXPECT_EQ(Key(rs), "0-0");
  rs.Delete();

  // A duplicate key fails the Update with SQLite's constraint error; the row set stays.
  rs.AddNew();
  rs.SetField("TD_CODE", 1);
  rs.SetField("TD_NUM", 1);
  int32_t n = ErrorOf([&] { rs.Update(); });
  EXPECT_EQ(n, db::kSqliteErrorBase + 19);
  EXPECT_EQ(conn_.LastErrorNumber(), n);
  EXPECT_EQ(conn_.LastErrorText().rfind("データベース エラー: ", 0), 0u) << conn_.LastErrorText();
  EXPECT_EQ(conn_.LastErrorText(), "データベース エラー: 値がテーブルの制約に違反しています。 "
                                    "(UNIQUE constraint failed: TENDON.TD_CODE, TENDON.TD_NUM)");
  EXPECT_EQ(rs.RecordCount(), 6);
}

TEST_F(DbFixture, DeleteLeavesCursorBeforeTheFollowingRow) {
  DaoRecordset rs = DaoRecordset::OpenTable(conn_, "TENDON");
  rs.Index("PrimaryKey");
  rs.Seek("=", 1, 2);
  rs.Delete();
  EXPECT_EQ(rs.RecordCount(), 4);
  EXPECT_EQ(ErrorOf([&] { rs.Fields("TD_NAME"); }), db::errRecordDeleted);
  EXPECT_EQ(ErrorOf([&] { rs.Delete(); }), db::errRecordDeleted);
  rs.MoveNext();
  EXPECT_EQ(Key(rs), "1-3");

  rs.Seek("=", 2, 1);
  rs.Delete();
  rs.MovePrevious();
  EXPECT_EQ(Key(rs), "1-3");

  // Deleting the last row in key order: the next move ends the set.
  rs.Seek("=", 3, 0);
  rs.Delete();
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
  EXPECT_EQ(Count(), 2);

  // How a whole range is removed: count, then read and delete row by row.
  conn_.Execute("INSERT INTO TENDON (TD_CODE, TD_NUM) VALUES (5, 1), (5, 2), (5, 3), (6, 0)");
  DaoRecordset range = DaoRecordset::OpenDynaset(
      conn_, "SELECT * FROM TENDON WHERE TD_CODE BETWEEN ? AND ? ORDER BY TD_CODE, TD_NUM", {5, 5});
  range.MoveLast();
  ASSERT_EQ(range.RecordCount(), 3);
  range.MoveFirst();
  std::vector<std::string> read;
  while (!range.Eof()) {
    read.push_back(Key(range));
    range.Delete();
    range.MoveNext();
  }
  EXPECT_EQ(read, (std::vector<std::string>{"5-1", "5-2", "5-3"}));
  EXPECT_EQ(Count(), 3);  // 1-1, 1-3, 6-0 remain
}

TEST_F(DbFixture, DynasetAddsAtEndAndRefusesWritesWhenNotOneTable) {
  DaoRecordset dy = DaoRecordset::OpenDynaset(
      conn_, "SELECT TD_NAME AS nm, TD_CODE, TD_NUM FROM TENDON WHERE TD_FLG = ? ORDER BY TD_CODE DESC", {true});
  EXPECT_TRUE(dy.IsUpdatable());
  EXPECT_EQ(dy.FieldNames(), (std::vector<std::string>{"nm", "TD_CODE", "TD_NUM"}));
  EXPECT_EQ(dy.Fields("NM").AsString(), "乙一");
  dy.Edit();
  dy.SetField("nm", "乙改");
  dy.Update();
  EXPECT_EQ(dy.Fields("nm").AsString(), "乙改");
  dy.AddNew();
  dy.SetField("TD_CODE", 9);
  dy.SetField("TD_NUM", 0);
  dy.Update();
  ASSERT_EQ(dy.RecordCount(), 3);
  dy.MoveLast();
  EXPECT_EQ(dy.Fields("TD_CODE").AsLong(), 9);
  EXPECT_TRUE(dy.IsNull("nm"));

  DaoRecordset agg = DaoRecordset::OpenDynaset(conn_, "SELECT TD_CODE, COUNT(*) AS n FROM TENDON GROUP BY TD_CODE");
  EXPECT_FALSE(agg.IsUpdatable());
  EXPECT_EQ(agg.RecordCount(), 4);
  EXPECT_EQ(agg.Fields("n").AsLong(), 3);
  EXPECT_EQ(ErrorOf([&] { agg.Edit(); }), db::errReadOnly);
  EXPECT_EQ(ErrorOf([&] { agg.Delete(); }), db::errReadOnly);

  DaoRecordset join = DaoRecordset::OpenDynaset(conn_, "SELECT a.TD_NAME FROM TENDON a, TENDON b WHERE a.TD_CODE = b.TD_CODE");
  EXPECT_FALSE(join.IsUpdatable());
}

TEST_F(DbFixture, ValuesAreBoundNeverPastedIntoSql) {
  const std::string hostile = "x'); DROP TABLE TENDON; --";
  EXPECT_EQ(conn_.Execute("INSERT INTO TENDON (TD_CODE, TD_NUM, TD_NAME) VALUES (?, ?, ?)", {7, 1, hostile}), 1);
  EXPECT_EQ(conn_.Execute("INSERT INTO TENDON (TD_CODE, TD_NUM, TD_NAME) VALUES (?, ?, ?)", {7, 2, "O'Brien \"鋼\""}), 1);
  db::Recordset r;
  r.Open(conn_, "SELECT TD_NAME FROM TENDON WHERE TD_NAME = ?", {hostile});
  ASSERT_FALSE(r.Eof());
  EXPECT_EQ(r.Fields("TD_NAME").AsString(), hostile);
  r.Open(conn_, "SELECT TD_NAME FROM TENDON WHERE TD_CODE = ? AND TD_NUM = ?", {7, 2});
  EXPECT_EQ(r.Fields(0).AsString(), "O'Brien \"鋼\"");
  EXPECT_EQ(Count(), 7);

  // One statement per call, and exactly as many values as "?".
  EXPECT_EQ(ErrorOf([&] { conn_.Execute("DELETE FROM BACKUP; DROP TABLE TENDON"); }), db::errMultipleStatements);
  EXPECT_EQ(ErrorOf([&] { conn_.Execute("DELETE FROM TENDON WHERE TD_CODE = ?"); }), db::errParameterCount);
  EXPECT_EQ(ErrorOf([&] { conn_.Execute("DELETE FROM TENDON WHERE TD_CODE = ?", {1, 2}); }), db::errParameterCount);
  EXPECT_EQ(conn_.Execute("DELETE FROM BACKUP;  -- trailing comment\n"), 0);
  EXPECT_EQ(Count(), 7);
}

TEST_F(DbFixture, CopiesBetweenTablesAndCountsRows) {
  EXPECT_EQ(conn_.Execute("INSERT INTO BACKUP SELECT * FROM TENDON"), 5);
  EXPECT_EQ(Count("BACKUP"), 5);
  EXPECT_EQ(conn_.Execute("UPDATE BACKUP SET TD_FLG = ? WHERE TD_CODE = ?", {0, 1}), 3);
  EXPECT_EQ(conn_.Execute("SELECT * FROM BACKUP"), 0);
}

TEST_F(DbFixture, TransactionsRollBackAndNest) {
  {
    db::Transaction t(conn_);
    conn_.Execute("DELETE FROM TENDON");
    EXPECT_EQ(Count(), 0);
  }  // not committed
  EXPECT_EQ(Count(), 5);
  EXPECT_EQ(conn_.TransactionLevel(), 0);

  conn_.BeginTrans();
  conn_.Execute("DELETE FROM TENDON WHERE TD_CODE = ?", {1});
  EXPECT_EQ(conn_.BeginTrans(), 2);
  conn_.Execute("DELETE FROM TENDON");
  conn_.Rollback();  // the inner level only
  EXPECT_EQ(Count(), 2);
  conn_.CommitTrans();
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(ErrorOf([&] { conn_.CommitTrans(); }), db::errNotInTransaction);
  EXPECT_EQ(ErrorOf([&] { conn_.Rollback(); }), db::errNotInTransaction);

  // Committed work survives closing and reopening.
  conn_.Close();
  conn_.Open(path_);
  EXPECT_EQ(Count(), 2);
}

TEST_F(DbFixture, ErrorsCarryNumberAndText) {
  int32_t n = ErrorOf([&] { conn_.Execute("SELEC * FROM TENDON"); });
  EXPECT_EQ(n, db::kSqliteErrorBase + 1);  // SQLITE_ERROR
  EXPECT_EQ(conn_.LastErrorNumber(), n);
  EXPECT_NE(conn_.LastErrorText().find("syntax error"), std::string::npos);
  conn_.ClearError();
  EXPECT_EQ(conn_.LastErrorNumber(), 0);
  EXPECT_EQ(ErrorOf([&] { conn_.Execute("SELECT * FROM NOSUCH"); }), db::kSqliteErrorBase + 1);
  EXPECT_NE(conn_.LastErrorText().find("NOSUCH"), std::string::npos);
}

TEST_F(DbFixture, ClosingTheConnectionEndsDaoRecordsetsButNotFetchedRows) {
  DaoRecordset rs = DaoRecordset::OpenTable(conn_, "TENDON");
  db::Recordset ado;
  ado.Open(conn_, "SELECT TD_NAME FROM TENDON WHERE TD_CODE = ? ORDER BY TD_NUM", {1});
  conn_.Close();
  EXPECT_FALSE(rs.IsOpen());
  EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), db::errObjectClosed);
  conn_.Open(path_);  // a new session does not revive the old recordset
  EXPECT_EQ(ErrorOf([&] { rs.Fields(0); }), db::errObjectClosed);
  std::vector<std::string> names;
  for (; !ado.Eof(); ado.MoveNext()) names.push_back(ado.Fields("td_name").AsString());
  EXPECT_EQ(names, (std::vector<std::string>{"甲一", "甲二", "甲三"}));
}

TEST_F(DbFixture, AdoRecordsetReadsForwardAndRunsActionStatements) {
  db::Recordset r;
  r.Open(conn_, "SELECT TD_CODE, TD_NAME, TD_FLG FROM TENDON WHERE TD_CODE >= ? ORDER BY TD_CODE DESC, TD_NUM", {2});
  ASSERT_TRUE(r.IsOpen());
  EXPECT_EQ(r.FieldCount(), 3);
  EXPECT_EQ(r.FieldName(1), "TD_NAME");
  EXPECT_EQ(r.Fields("td_code").AsLong(), 3);
  EXPECT_TRUE(r.Fields("TD_FLG").IsNull());
  r.MoveNext();
  EXPECT_EQ(r.Fields("TD_NAME").AsString(), "乙一");
  EXPECT_EQ(r.Fields("TD_FLG").AsLong(), -1);  // True is stored as -1
  EXPECT_TRUE(r.Fields("TD_FLG").AsBool());
  EXPECT_EQ(ErrorOf([&] { r.Fields("NOPE"); }), db::errItemNotFound);
  r.MoveNext();
  EXPECT_TRUE(r.Eof());
  EXPECT_EQ(ErrorOf([&] { r.Fields(0); }), db::errNoCurrentRecord);
  EXPECT_EQ(ErrorOf([&] { r.MoveNext(); }), db::errNoCurrentRecord);

  r.Open(conn_, "DELETE FROM TENDON WHERE TD_CODE = ?", {3});
  EXPECT_FALSE(r.IsOpen());
  EXPECT_EQ(Count(), 4);
}

// The row reader gives the same rows and values as the recordset that holds
// them all, one row at a time from the statement.
TEST_F(DbFixture, RowReaderStepsTheRowsTheRecordsetHolds) {
  const std::string sql = "SELECT * FROM TENDON WHERE TD_CODE >= ? ORDER BY TD_CODE, TD_NUM";
  db::Recordset held;
  held.Open(conn_, sql, {1});
  db::RowReader rows(conn_, sql, {1});
  EXPECT_EQ(rows.FieldNames(), held.FieldNames());
  EXPECT_EQ(ErrorOf([&] { rows.Field(0); }), db::errNoCurrentRecord);  // before the first row
  int n = 0;
  for (; rows.Next(); held.MoveNext(), ++n) {
    ASSERT_FALSE(held.Eof());
    for (int i = 0; i < rows.FieldCount(); ++i) EXPECT_EQ(rows.Field(i), held.Fields(i)) << n << " " << i;
  }
  EXPECT_TRUE(held.Eof());
  EXPECT_EQ(n, 5);
  EXPECT_EQ(ErrorOf([&] { rows.Field(0); }), db::errNoCurrentRecord);  // after the last
  EXPECT_EQ(ErrorOf([&] { rows.Field(5); }), db::errItemNotFound);
  EXPECT_NE(ErrorOf([&] { db::RowReader bad(conn_, "SELECT * FROM NOSUCH"); }), 0);
}

// A field as stored is the Value the row reader makes of it, for every kind
// a column can hold, alone or a row's fields in one call, on a connection
// shared between threads and on one for one thread; a blob tells its kind
// only.
TEST_F(DbFixture, RowReaderFieldsAsStoredAreItsValues) {
  conn_.Execute("CREATE TABLE KINDS (ID INTEGER PRIMARY KEY, V)");
  const Params values = {Value(), 0, -1, 9223372036854775807LL, -9223372036854775807LL - 1, 0.0, -0.0, 2.5,
                         -1e300, 5e-324, "", "12", "乙一", std::string("a\0b", 3), Value::FromBlob({1, 0, 2})};
  for (size_t i = 0; i < values.size(); ++i)
    conn_.Execute("INSERT INTO KINDS VALUES (?, ?)", {static_cast<int64_t>(i), values[i]});
  Connection oneThread;
  db::OpenOptions o;
  o.oneThread = true;
  oneThread.Open(path_, o);
  auto same = [](const db::RowReader::Stored& s, const Value& v) {
    if (s.kind != v.kind()) return false;
    switch (s.kind) {
      case Value::Kind::Integer: return s.integer == v.AsLong();
      case Value::Kind::Double: return std::bit_cast<uint64_t>(s.real) == std::bit_cast<uint64_t>(v.AsDouble());
      case Value::Kind::Text: return std::string(s.text) == v.AsString();
      default: return true;
    }
  };
  for (Connection* c : {&conn_, &oneThread}) {
    db::RowReader rows(*c, "SELECT V, ID FROM KINDS ORDER BY ID");
    EXPECT_EQ(ErrorOf([&] { rows.FieldStored(0); }), db::errNoCurrentRecord);
    size_t n = 0;
    const int both[] = {1, -1, 0};
    db::RowReader::Stored row[3];
    for (; rows.Next(); ++n) {
      const Value v = rows.Field(0);
      EXPECT_EQ(v, values[n]) << n;
      EXPECT_TRUE(same(rows.FieldStored(0), v)) << n;
      rows.FieldsStored(both, row);
      EXPECT_EQ(row[0].integer, static_cast<int64_t>(n));
      EXPECT_EQ(row[1].kind, Value::Kind::Null);
      EXPECT_TRUE(same(row[2], v)) << n;
    }
    EXPECT_EQ(n, values.size());
    // The rows a recordset holds, read the same way, are the values too.
    db::Recordset held;
    held.Open(*c, "SELECT V FROM KINDS ORDER BY ID");
    for (n = 0; !held.Eof(); held.MoveNext(), ++n) EXPECT_EQ(held.Fields(0), values.at(n)) << n;
    EXPECT_EQ(n, values.size());
    EXPECT_EQ(ErrorOf([&] { rows.FieldStored(0); }), db::errNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rows.FieldsStored(both, row); }), db::errNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rows.FieldStored(2); }), db::errItemNotFound);
    EXPECT_EQ(ErrorOf([&] { rows.FieldStored(-1); }), db::errItemNotFound);
    // Checked as each field alone is, in order: past the end no current row.
    const int beyond[] = {0, 2};
    EXPECT_EQ(ErrorOf([&] { rows.FieldsStored(beyond, row); }), db::errNoCurrentRecord);
    db::RowReader again(*c, "SELECT V, ID FROM KINDS ORDER BY ID");
    ASSERT_TRUE(again.Next());
    EXPECT_EQ(ErrorOf([&] { again.FieldsStored(beyond, row); }), db::errItemNotFound);
  }
}

TEST(DbOpen, MissingDamagedExclusiveAndReadOnlyFiles) {
  testsupport::TempDir dir;
  Connection c;
  std::string missing = (dir.Path() / "none.mdb").string();
  EXPECT_EQ(ErrorOf([&] { c.Open(missing); }), db::errFileNotFound);
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(c.LastErrorNumber(), db::errFileNotFound);
  EXPECT_NE(c.LastErrorText().find("none.mdb"), std::string::npos);
  EXPECT_FALSE(c.IsOpen());

  std::string junk = (dir.Path() / "junk.mdb").string();
  testsupport::WriteAll(junk, std::string(4096, 'x'));
  EXPECT_EQ(ErrorOf([&] { c.Open(junk); }), db::kSqliteErrorBase + 26);  // SQLITE_NOTADB
  EXPECT_FALSE(c.IsOpen());

  std::string good = (dir.Path() / "good.mdb").string();
  db::OpenOptions mk;
  mk.create = true;
  c.Open(good, mk);
  c.Execute("CREATE TABLE T (a INTEGER)");
  c.Close();

  db::OpenOptions ex;
  ex.exclusive = true;
  ex.busyTimeoutMs = 0;
  Connection first, second;
  first.Open(good, ex);
  EXPECT_EQ(ErrorOf([&] { second.Open(good, ex); }), db::kSqliteErrorBase + 5);  // SQLITE_BUSY
  EXPECT_EQ(ErrorOf([&] { second.Open(good); }), db::kSqliteErrorBase + 5);
  first.Execute("INSERT INTO T VALUES (?)", {1});
  first.Close();
  // The session's write-ahead log is folded back: one plain file remains.
  EXPECT_FALSE(std::filesystem::exists(good + "-wal"));
  {
    Connection plain;
    plain.Open(good);
    db::Recordset jm;
    jm.Open(plain, "PRAGMA journal_mode");
    EXPECT_EQ(jm.Fields(0).AsString(), "delete");
  }
  second.Open(good, ex);
  second.Close();

  db::OpenOptions ro;
  ro.readOnly = true;
  Connection r;
  r.Open(good, ro);
  EXPECT_EQ(ErrorOf([&] { r.Execute("INSERT INTO T VALUES (?)", {2}); }), db::kSqliteErrorBase + 8);  // SQLITE_READONLY
  DaoRecordset t = DaoRecordset::OpenTable(r, "T");
  EXPECT_EQ(t.Fields("a").AsLong(), 1);
  EXPECT_EQ(ErrorOf([&] { t.Edit(); }), db::errReadOnly);
}

// A database marked read-only is never written, also when the program runs
// as root (whom the file system lets write it): it opens for reading, as it
// does for everyone else, and a write is refused as read-only.
TEST(DbOpen, AFileMarkedReadOnlyIsNeverWrittenWhoeverRuns) {
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "marked.mdb").string();
  {
    Connection c;
    db::OpenOptions mk;
    mk.create = true;
    c.Open(path, mk);
    c.Execute("CREATE TABLE T (a INTEGER)");
    c.Execute("INSERT INTO T VALUES (1)");
  }
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  const std::string before = testsupport::ReadAll(path);
  for (bool exclusive : {false, true}) {
    SCOPED_TRACE(exclusive ? "exclusive" : "shared");
    Connection c;
    db::OpenOptions o;
    o.exclusive = exclusive;
    c.Open(path, o);
    EXPECT_TRUE(c.IsReadOnly());
    EXPECT_EQ(ErrorOf([&] { c.Execute("INSERT INTO T VALUES (2)"); }), db::kSqliteErrorBase + 8);  // SQLITE_READONLY
    DaoRecordset t = DaoRecordset::OpenTable(c, "T");
    EXPECT_EQ(t.Fields("a").AsLong(), 1);
    c.Close();
    EXPECT_EQ(testsupport::ReadAll(path), before);
    for (const char* side : {"-journal", "-wal", "-shm"}) EXPECT_FALSE(std::filesystem::exists(path + side)) << side;
  }
}

// SQLite is loaded by the first open: a library that cannot be loaded fails
// that open with a Japanese text naming it, and the next open tries again.
TEST(DbOpen, ALibraryThatCannotBeLoadedFailsTheOpenAndTheNextOpenTriesAgain) {
  testsupport::MissingLibrary missing(db::testing::LoadSqliteFrom, "libkorvel-no-such-sqlite.so.0", false);
  if (missing.LoadedBefore()) GTEST_SKIP() << "SQLite was loaded before: the case needs a process of its own";
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "new.mdb").string();
  db::OpenOptions mk;
  mk.create = true;
  Connection c;
  EXPECT_EQ(ErrorOf([&] { c.Open(path, mk); }), db::errLibraryLoad);
  EXPECT_FALSE(c.IsOpen());
  EXPECT_EQ(c.LastErrorNumber(), db::errLibraryLoad);
  EXPECT_EQ(c.LastErrorText().rfind("データベースを開けません。ライブラリ libkorvel-no-such-sqlite.so.0 を読み込めません", 0), 0u)
      << c.LastErrorText();
  EXPECT_FALSE(std::filesystem::exists(path));

  missing.Restore();
  c.Open(path, mk);
  c.Execute("CREATE TABLE T (a INTEGER)");
  c.Execute("INSERT INTO T VALUES (?)", {7});
  db::Recordset r;
  r.Open(c, "SELECT a FROM T");
  EXPECT_EQ(r.Fields("a").AsLong(), 7);
}

TEST(DbOpen, DamagedFilesRaiseErrors) {
  testsupport::TempDir dir;
  std::string path = (dir.Path() / "d.mdb").string();
  {
    Connection c;
    db::OpenOptions mk;
    mk.create = true;
    c.Open(path, mk);
    c.Execute("CREATE TABLE T (a INTEGER PRIMARY KEY, b TEXT)");
    db::Transaction t(c);
    for (int i = 0; i < 400; ++i) c.Execute("INSERT INTO T VALUES (?, ?)", {i, std::string(50, 'x')});
    t.Commit();
  }
  const std::string good = testsupport::ReadAll(path);
  ASSERT_GT(good.size(), 8192u);
  std::mt19937 rng(testsupport::FuzzSeed(7));
  for (int round = 0; round < testsupport::FuzzCases(60); ++round) {
    std::string bad = good;
    size_t at = 100 + rng() % (bad.size() - 200);
    for (int k = 0; k < 64; ++k) bad[at + k % 100] = static_cast<char>(rng());
    if (round % 5 == 0) bad.resize(rng() % bad.size());
    testsupport::WriteAll(path, bad);
    try {
      Connection c;
      c.Open(path);
      DaoRecordset rs = DaoRecordset::OpenTable(c, "T");
      for (; !rs.Eof(); rs.MoveNext()) (void)rs.Fields("b").AsString();
    } catch (const vb::VbError&) {
    }
  }
}

TEST(DbValue, Conversions) {
  EXPECT_EQ(Value().AsString(), "");
  EXPECT_EQ(ErrorOf([] { Value().AsLong(); }), db::errInvalidUseOfNull);
  EXPECT_EQ(ErrorOf([] { Value().AsDouble(); }), db::errInvalidUseOfNull);
  EXPECT_EQ(Value(true).AsLong(), -1);
  EXPECT_EQ(Value(false).AsLong(), 0);
  EXPECT_EQ(Value(2.5).AsLong(), 2);  // half to even, as CLng
  EXPECT_EQ(Value(3.5).AsLong(), 4);
  EXPECT_EQ(Value(-2.5).AsInt32(), -2);
  EXPECT_EQ(Value("12.5").AsDouble(), 12.5);
  EXPECT_EQ(Value(" 40 ").AsInt16(), 40);
  EXPECT_EQ(ErrorOf([] { Value(40000).AsInt16(); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { Value(int64_t{1} << 40).AsInt32(); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { Value("鋼").AsDouble(); }), vb::errTypeMismatch);
  EXPECT_EQ(Value(0.1).AsString(), "0.1");
  EXPECT_EQ(Value(1.5f).AsFloat(), 1.5f);
  EXPECT_EQ(Value(int16_t{-7}).AsString(), "-7");
  EXPECT_TRUE(Value("True").AsBool());
  EXPECT_FALSE(Value("0").AsBool());
  EXPECT_EQ(db::QuoteIdentifier("a\"b"), "\"a\"\"b\"");
}

}  // namespace
