#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <regex>

#include "common/dbxml/XMLModule.h"
#include "common/dbxml/basDB.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

namespace fs = std::filesystem;

// Captures what basDB would show in a message box.
class SinkCapture {
 public:
  std::vector<std::string> Messages() const {
    std::vector<std::string> v;
    for (const auto& b : rec_.Boxes()) v.push_back(b.prompt);
    return v;
  }

 private:
  msgbox::Recorder rec_;
};

// "/tmp/x/y" in the system's backslash form.
std::string Backslashed(const fs::path& p) {
  std::string s = p.string();
  for (char& c : s)
    if (c == '/') c = '\\';
  return s;
}

std::string MakeDb(const fs::path& file) {
  db::Connection c;
  db::OpenOptions o;
  o.create = true;
  c.Open(file.string(), o);
  c.Execute("CREATE TABLE T (id INTEGER PRIMARY KEY, name TEXT)");
  c.Execute("INSERT INTO T VALUES (?, ?)", {1, "一"});
  c.Execute("INSERT INTO T VALUES (?, ?)", {2, "二"});
  return file.string();
}

TEST(basDB, ConnectionsOpenReuseAndRelease) {
  testsupport::TempDir dir;
  std::string path = MakeDb(dir.Path() / "dbTMST.mdb");
  SinkCapture sink;

  basDB::ConnectionPtr cnn;
  ASSERT_TRUE(basDB::OpenConnection(cnn, Backslashed(path)));
  db::Connection* first = cnn.get();
  EXPECT_TRUE(basDB::OpenConnection(cnn, "ignored: already open"));
  EXPECT_EQ(cnn.get(), first);  // kept, not reconnected

  basDB::RecordsetPtr rs;
  basDB::OpenRecordset(cnn, rs, "SELECT name FROM T WHERE id >= ? ORDER BY id", {1});
  std::vector<std::string> names;
  for (; !rs->Eof(); rs->MoveNext()) names.push_back(rs->Fields("name").AsString());
  EXPECT_EQ(names, (std::vector<std::string>{"一", "二"}));
  // Action statements go through the same call and leave no open recordset.
  basDB::OpenRecordset(cnn, rs, "DELETE FROM T WHERE id = ?", {2});
  EXPECT_FALSE(rs->IsOpen());
  // Statement errors are the caller's.
  EXPECT_THROW(basDB::OpenRecordset(cnn, rs, "SELECT * FROM NOSUCH"), vb::VbError);

  basDB::CloseRecordset(rs);
  EXPECT_EQ(rs, nullptr);
  basDB::CloseRecordset(rs);  // empty: nothing to do
  basDB::CloseConnection(cnn);
  EXPECT_EQ(cnn, nullptr);
  basDB::CloseConnection(cnn);
  EXPECT_TRUE(sink.Messages().empty());

  // Closed but still held: OpenConnection connects again.
  cnn = std::make_unique<db::Connection>();
  EXPECT_TRUE(basDB::OpenConnection(cnn, path));
  EXPECT_TRUE(cnn->IsOpen());
}

TEST(basDB, FailedConnectionShowsMessageOnceAndReleases) {
  testsupport::TempDir dir;
  SinkCapture sink;
  basDB::ConnectionPtr cnn = std::make_unique<db::Connection>();
  std::string missing = (dir.Path() / "nothere.mdb").string();
  EXPECT_FALSE(basDB::OpenConnection(cnn, missing));
  EXPECT_EQ(cnn, nullptr);
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_EQ(sink.Messages()[0].rfind("『データベースに接続できませんでした。』ファイル '", 0), 0u) << sink.Messages()[0];
  EXPECT_NE(sink.Messages()[0].find("nothere.mdb"), std::string::npos);
  EXPECT_FALSE(fs::exists(missing));

  basDB::RecordsetPtr rs;
  EXPECT_THROW(basDB::OpenRecordset(cnn, rs, "SELECT 1"), vb::VbError);
}

class Restore : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(home_.Path() / "HanData");
    path_ = (home_.Path() / "HanData" / "dbHanryoku.mdb").string();
    fs::remove(path_);
    db::OpenOptions o;
    o.create = true;
    conn_.Open(path_, o);
    for (const char* t : {"UniversalDanmenTBL", "BackupUniversalDanmenTBL"})
      conn_.Execute(std::string("CREATE TABLE ") + t + " (code INTEGER PRIMARY KEY, name TEXT NOT NULL)");
    for (const char* t : {"UniversalFrameTBL", "BackupUniversalFrameTBL"})
      conn_.Execute(std::string("CREATE TABLE ") + t + " (code INTEGER PRIMARY KEY, span REAL NOT NULL)");
    conn_.Execute("INSERT INTO UniversalDanmenTBL VALUES (1, '利用者の断面')");
    conn_.Execute("INSERT INTO BackupUniversalDanmenTBL VALUES (1, 'H-300'), (2, 'H-350')");
    conn_.Execute("INSERT INTO UniversalFrameTBL VALUES (1, 9.5)");
    conn_.Execute("INSERT INTO BackupUniversalFrameTBL VALUES (1, 2.0), (2, 2.5), (3, 3.0)");
  }

  std::vector<std::string> Rows(const std::string& table) {
    db::Recordset r;
    r.Open(conn_, "SELECT * FROM " + table + " ORDER BY code");
    std::vector<std::string> v;
    for (; !r.Eof(); r.MoveNext()) v.push_back(r.Fields(0).AsString() + ":" + r.Fields(1).AsString());
    return v;
  }

  testsupport::TestProgramFolder home_;
  std::string path_;
  db::Connection conn_;
};

TEST_F(Restore, CopiesBackupsOverLiveTables) {
  basDB::RestoreUniversalTables();
  EXPECT_EQ(Rows("UniversalDanmenTBL"), (std::vector<std::string>{"1:H-300", "2:H-350"}));
  EXPECT_EQ(Rows("UniversalFrameTBL"), (std::vector<std::string>{"1:2", "2:2.5", "3:3"}));
}

TEST_F(Restore, FailingInsertLeavesBothTablesAsTheyWere) {
  // A backup row the live table refuses: the last INSERT fails.
  conn_.Execute("DROP TABLE BackupUniversalFrameTBL");
  conn_.Execute("CREATE TABLE BackupUniversalFrameTBL (code INTEGER, span REAL)");
  conn_.Execute("INSERT INTO BackupUniversalFrameTBL VALUES (1, NULL)");
  EXPECT_THROW(basDB::RestoreUniversalTables(), vb::VbError);
  EXPECT_EQ(Rows("UniversalDanmenTBL"), (std::vector<std::string>{"1:利用者の断面"}));
  EXPECT_EQ(Rows("UniversalFrameTBL"), (std::vector<std::string>{"1:9.5"}));
  // The connection was let go: the file can be opened for exclusive use.
  conn_.Close();
  db::Connection ex;
  db::OpenOptions o;
  o.exclusive = true;
  o.busyTimeoutMs = 0;
  EXPECT_NO_THROW(ex.Open(path_, o));
}

TEST_F(Restore, MissingDatabaseShowsTheMessageAndStops) {
  conn_.Close();
  fs::remove(path_);
  SinkCapture sink;
  EXPECT_NO_THROW(basDB::RestoreUniversalTables());
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_EQ(sink.Messages()[0].rfind("『データベースに接続できませんでした。』", 0), 0u);
}

// A value that reaches a statement only as a bound parameter: quotes and a
// second statement in it are text to compare with, never SQL.
TEST(basDB, ValuesFromOutsideAreBoundNotSpliced) {
  testsupport::TempDir dir;
  std::string path = MakeDb(dir.Path() / "dbNAME.mdb");
  basDB::ConnectionPtr cnn;
  ASSERT_TRUE(basDB::OpenConnection(cnn, path));
  basDB::RecordsetPtr rs;
  for (const char* name : {"一' OR '1'='1", "x'; DROP TABLE T; --", "二\"", "%"}) {
    basDB::OpenRecordset(cnn, rs, "SELECT id FROM T WHERE name = ?", {name});
    EXPECT_TRUE(rs->Eof()) << name;
  }
  basDB::OpenRecordset(cnn, rs, "SELECT COUNT(*) FROM T", {});
  EXPECT_EQ(rs->Fields(0).AsString(), "2");
  basDB::CloseRecordset(rs);
  basDB::CloseConnection(cnn);
}

// Damaged copies of a reaction-body database (bytes flipped, cut, pages
// lost): opening it shows the one connection message and gives nothing, or
// it opens and every read and the restore of the universal tables either
// work or raise the program's error to the caller; none crashes, hangs or
// leaves a connection behind. A restore that went through leaves the live
// tables equal to their backups.
TEST(basDB, DamagedDatabasesAreRefusedOrReadWithoutHarm) {
  testsupport::TestProgramFolder home;
  fs::create_directories(home.Path() / "HanData");
  const fs::path file = home.Path() / "HanData" / "dbHanryoku.mdb";
  fs::remove(file);
  {
    db::Connection c;
    db::OpenOptions o;
    o.create = true;
    c.Open(file.string(), o);
    for (const char* t : {"UniversalDanmenTBL", "BackupUniversalDanmenTBL"})
      c.Execute(std::string("CREATE TABLE ") + t + " (code INTEGER PRIMARY KEY, name TEXT NOT NULL)");
    for (const char* t : {"UniversalFrameTBL", "BackupUniversalFrameTBL"})
      c.Execute(std::string("CREATE TABLE ") + t + " (code INTEGER PRIMARY KEY, span REAL NOT NULL)");
    c.Execute("CREATE INDEX ix_name ON BackupUniversalDanmenTBL (name)");
    for (int i = 1; i <= 120; ++i) {
      c.Execute("INSERT INTO BackupUniversalDanmenTBL VALUES (?, ?)", {i, "H-" + std::to_string(100 + i) + "×断面"});
      c.Execute("INSERT INTO BackupUniversalFrameTBL VALUES (?, ?)", {i, 1.5 + i * 0.25});
    }
    c.Execute("INSERT INTO UniversalDanmenTBL VALUES (1, '利用者の断面')");
    c.Execute("INSERT INTO UniversalFrameTBL VALUES (1, 9.5)");
  }
  const std::vector<std::string> seeds = {testsupport::ReadAll(file)};
  // The rows in their stored order; a key the damage took out of the
  // table's definition reads as null in the backup and is numbered afresh
  // in the live table.
  auto rows = [](db::Connection& c, const std::string& table) {
    db::Recordset r;
    r.Open(c, "SELECT * FROM " + table + " ORDER BY rowid");
    std::vector<std::pair<std::optional<std::string>, std::string>> out;
    for (; !r.Eof(); r.MoveNext())
      out.emplace_back(r.Fields(0).IsNull() ? std::nullopt : std::optional(r.Fields(0).AsString()),
                       r.Fields(1).AsString());
    return out;
  };
  auto same = [&](db::Connection& c, const std::string& live, const std::string& backup) {
    const auto l = rows(c, live), b = rows(c, backup);
    if (l.size() != b.size()) return false;
    for (size_t i = 0; i < l.size(); ++i)
      if (l[i].second != b[i].second || (b[i].first && l[i].first != b[i].first)) return false;
    return true;
  };
  constexpr int kCases = 3000;
  int read = 0;
  const auto failures = testsupport::FuzzReader(seeds, kCases, 10, 115301, [&](const std::string& bytes, std::string& note) {
    testsupport::WriteAll(file, bytes);
    msgbox::Recorder boxes;
    basDB::ConnectionPtr cnn;
    if (!basDB::OpenConnection(cnn, file.string())) {
      if (cnn) return note = "a failed connection kept", 1;
      if (boxes.Boxes().size() != 1) return note = "not one message", 2;
      return 0;
    }
    try {
      basDB::RecordsetPtr rs;
      basDB::OpenRecordset(cnn, rs, "SELECT code, name FROM BackupUniversalDanmenTBL WHERE name >= ? ORDER BY name",
                           {"H-"});
      for (; !rs->Eof(); rs->MoveNext()) (void)rs->Fields("name").AsString();
      basDB::CloseRecordset(rs);
    } catch (const vb::VbError&) {
    }
    basDB::CloseConnection(cnn);
    if (cnn) return note = "a connection kept", 3;
    try {
      basDB::RestoreUniversalTables();
    } catch (const vb::VbError&) {
      return 0;
    }
    if (!boxes.Boxes().empty()) return 0;  // it could not connect and said so
    // The restore went through: the live tables are the backups.
    try {
      db::Connection c;
      c.Open(file.string());
      if (!same(c, "UniversalDanmenTBL", "BackupUniversalDanmenTBL") ||
          !same(c, "UniversalFrameTBL", "BackupUniversalFrameTBL"))
        return note = "restored tables differ from their backups", 4;
    } catch (const vb::VbError&) {
      return 0;  // damage the restore did not read (a page of another table)
    }
    note = "read";
    return 0;
  }, /*text=*/false, &read);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  std::cout << "fuzz reaction-body database: " << kCases << " cases, " << read << " restored, " << failures.size()
            << " failed\n";
}

TEST(XMLModule, BuildsElementsAndTextElements) {
  xml::Document doc;
  doc.AppendProcessingInstruction("xml", R"(version="1.0" encoding = "shift_jis")");
  xml::Node docNode = doc.Root();
  xml::Node root, app;
  XMLModule::AddElement(doc, docNode, root, "PLIMO_APP_COMMON_DATASTRUCTURE");
  XMLModule::AddTextElement(doc, root, "FILE_VERSION", "1.00");
  XMLModule::AddElement(doc, root, app, "APPLICATION");
  XMLModule::AddTextElement(doc, app, "APP_NAME", "地形");
  EXPECT_EQ(doc.Xml(),
            R"(<?xml version="1.0" encoding = "shift_jis"?><PLIMO_APP_COMMON_DATASTRUCTURE>)"
            R"(<FILE_VERSION>1.00</FILE_VERSION><APPLICATION><APP_NAME>地形</APP_NAME></APPLICATION>)"
            R"(</PLIMO_APP_COMMON_DATASTRUCTURE>)");
}

// A text from outside (a stratum or survey-line name read from another
// program's file) written with AddTextElement, in a document declared as
// the exchange files are: whatever its characters (markup, entities,
// control characters, "]]>", characters the code page lacks, bytes that
// are no UTF-8), writing and reading the file back neither fails nor
// changes the document's structure nor writes what a strict reader refuses,
// and a text of characters the code page holds (not blanks alone) comes
// back as it was written.
TEST(XMLModule, TextsFromOutsideKeepTheDocumentWhole) {
  std::mt19937 rng(testsupport::FuzzSeed(115302));
  // The first ones are characters the code page holds and a text keeps.
  const std::vector<std::string> pieces = {"<", ">", "&", "&amp;", "&#1;", "]]>", "\"", "'", "<!--", "-->",
                                           "<?xml?>", "\t", "地層", "①", "ｱﾝｶｰ", "a", " ",
                                           "\r\n", "\xe2\x82\xac", "\x01", "\x1f", "\x7f", "\xff", "\xc3",
                                           "\xed\xa0\x80"};
  constexpr size_t kKept = 17;
  const std::regex kControlReference(R"(&#(0*([0-9]|[12][0-9]|3[01])|x0*1?[0-9a-fA-F]);)");
  const int cases = testsupport::FuzzCases(2000);
  int unchanged = 0;
  for (int i = 0; i < cases; ++i) {
    std::string text;
    bool keeps = true;
    for (int k = static_cast<int>(rng() % 8); k >= 0; --k) {
      const size_t at = rng() % pieces.size();
      keeps = keeps && at < kKept;
      text += pieces[at];
    }
    xml::Document doc;
    doc.AppendProcessingInstruction("xml", R"(version="1.0" encoding = "shift_jis")");
    xml::Node docNode = doc.Root();
    xml::Node root;
    XMLModule::AddElement(doc, docNode, root, "PLIMO_APP_COMMON_DATASTRUCTURE");
    XMLModule::AddTextElement(doc, root, "NAME", text);
    XMLModule::AddTextElement(doc, root, "AFTER", "1.00");
    std::string bytes;
    try {
      bytes = doc.SaveBytes();
    } catch (const vb::VbError&) {
      continue;  // refused with the program's error: nothing written
    }
    // No reference to a control character: XML 1.0 has none, and a strict
    // reader refuses the file for one.
    EXPECT_FALSE(std::regex_search(bytes, kControlReference)) << "case " << i << ": " << bytes;
    xml::Document back;
    try {
      back.LoadBytes(bytes);
    } catch (const vb::VbError& e) {
      ADD_FAILURE() << "case " << i << ": written but not read back: " << e.Description();
      continue;
    }
    const xml::Node name = back.SelectSingleNode("/PLIMO_APP_COMMON_DATASTRUCTURE/NAME");
    const xml::Node after = back.SelectSingleNode("/PLIMO_APP_COMMON_DATASTRUCTURE/AFTER");
    ASSERT_TRUE(name) << "case " << i;
    ASSERT_TRUE(after) << "case " << i;
    EXPECT_EQ(after.Text(), "1.00") << "case " << i;
    EXPECT_EQ(back.DocumentElement().Children().size(), 2u) << "case " << i;
    if (name.Text() == text) ++unchanged;
    // A text of blanks alone is no text to a reader that drops blank
    // text nodes, as the exchange files' readers do.
    else if (keeps && text.find_first_not_of(" \t") != std::string::npos) ADD_FAILURE() << "case " << i << ": \"" << text << "\" came back as \"" << name.Text() << "\"";
  }
  std::cout << "xml texts: " << cases << " cases, " << unchanged << " unchanged\n";
  EXPECT_GT(unchanged, 0);
}

TEST(XMLModule, SplitPath) {
  struct Case {
    const char* path;
    const char* folder;
    const char* file;
  } cases[] = {
      {"  D:\\out\\terrain.xml ", "D:\\out", "terrain.xml"},
      {"terrain.xml", "", ""},
      {"", "", ""},
      {"   ", "", ""},
      {"\\root.xml", "", "root.xml"},
      {"D:\\out\\", "D:\\out", ""},
      {"/home/user/out/terrain.xml", "/home/user/out", "terrain.xml"},  // fixed-path-ok: never opened
  };
  for (const auto& c : cases) {
    std::string folder = "x", file = "y";
    XMLModule::SplitPath(c.path, folder, file);
    EXPECT_EQ(folder, c.folder) << c.path;
    EXPECT_EQ(file, c.file) << c.path;
  }
}

TEST(XMLModule, MakeFolderOfPathCreatesOneLevel) {
  testsupport::TempDir dir;
  fs::create_directory(dir.Path() / "out");
  XMLModule::MakeFolderOfPath(Backslashed(dir.Path() / "out" / "new" / "terrain.xml"));
  EXPECT_TRUE(fs::is_directory(dir.Path() / "out" / "new"));
  XMLModule::MakeFolderOfPath(Backslashed(dir.Path() / "out" / "new" / "terrain.xml"));  // exists: fine

  try {
    XMLModule::MakeFolderOfPath(Backslashed(dir.Path() / "none" / "deeper" / "terrain.xml"));
    ADD_FAILURE() << "missing parent accepted";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::errPathNotFound);
  }
  EXPECT_FALSE(fs::exists(dir.Path() / "none"));

  testsupport::WriteAll(dir.Path() / "afile", "x");
  try {
    XMLModule::MakeFolderOfPath(Backslashed(dir.Path() / "afile" / "terrain.xml"));
    ADD_FAILURE() << "a file taken for a folder";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::errPathFileAccess);
  }
  EXPECT_NO_THROW(XMLModule::MakeFolderOfPath("terrain.xml"));  // no folder part: nothing to do
}

}  // namespace
