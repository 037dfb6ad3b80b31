// Bounded fuzzing of the tendon catalogue and the method master under the
// sanitizers: damaged copies of the delivered dbTENDON.mdb and dbTMST.mdb
// (bytes flipped or cut, rows dropped or doubled, a column dropped, values
// cleared or of the wrong kind or size). The whole-table read the calculation
// loads from either stops with one database error box or reads without a box,
// and what it reads is what the module's own row set reads, row for row. The
// name catalogue dbNAME.mdb is damaged the same way under its own operations.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <random>

#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/designdata/catalogue/basDB_NAME.h"
#include "anchor/designdata/catalogue/basDB_TENDON.h"
#include "anchor/designdata/catalogue/basDB_TMST.h"
#include "platform/db/db.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;

namespace {

struct Table {
  const char* file;
  const char* name;
  std::vector<const char*> columns;  // a few it reads, numbers and texts
};

const Table kTendon{"dbTENDON.mdb", "TENDON", {"TD_NUM", "TD_NAME", "TD_TENLDSI", "TD_REMAIN", "TD_FLG", "TD_SYUTYOU"}};
const Table kTmst{"dbTMST.mdb", "TMST", {"MT_MECODE", "MT_MENAME", "MT_STANUM", "MT_DLTFLG", "MT_VEK"}};
const Table kName{"dbNAME.mdb", "NAME", {"NM_CODE", "NM_MECODE", "NM_PLATE1", "NM_NAT3", "NM_PLATE10"}};

// Damage through the database itself: the kinds of fault a file edited by
// another program may hold.
void DamageRows(const std::string& path, const Table& t, std::mt19937& rng, std::string& what) {
  static const std::vector<std::string> kValues = {"NULL", "'x'", "''", "40000", "-40000", "3000000000", "1e39",
                                                   "-1e300", "2.5", "X'00FF'", "' 12 '", "'1e5'"};
  db::Connection c;
  c.Open(path);
  const std::string pick = "rowid = (SELECT rowid FROM " + std::string(t.name) + " ORDER BY random() LIMIT 1)";
  const std::string col = t.columns[rng() % t.columns.size()];
  switch (rng() % 5) {
    case 0:
      c.Execute("DELETE FROM " + std::string(t.name) + " WHERE " + pick);
      what = "delete a row";
      break;
    case 1:
      c.Execute("INSERT INTO " + std::string(t.name) + " SELECT * FROM " + t.name + " ORDER BY random() LIMIT 1");
      what = "double a row";
      break;
    case 2:
      c.Execute("DROP TABLE " + std::string(t.name));
      what = "drop the table";
      break;
    case 3:  // a catalogue of an older edition, short of a column
      c.Execute("ALTER TABLE " + std::string(t.name) + " DROP COLUMN " + col);
      what = "drop column " + col;
      break;
    default: {
      const std::string& v = kValues[rng() % kValues.size()];
      c.Execute("UPDATE " + std::string(t.name) + " SET " + col + " = " + v + " WHERE " + pick);
      what = col + " = " + v;
      break;
    }
  }
}

// Each case starts from the delivered file at path; one in three is damaged
// in its bytes, the others through the database.
testsupport::DamageFn DamageOf(const std::string& path, const Table& t) {
  return [path, &t](const std::string& bytes, std::mt19937& rng) {
    if (rng() % 3 == 0) return testsupport::DamageBytes(bytes, rng);
    testsupport::WriteAll(path, bytes);
    std::string what;
    try {
      DamageRows(path, t, rng, what);
    } catch (const vb::VbError& e) {
      what += " (" + e.Description() + ")";
    }
    std::error_code ec;
    fs::remove(path + "-journal", ec);
    return testsupport::DamagedFile{testsupport::DamageKind::FlipByte, testsupport::ReadAll(path), what};
  };
}

template <class Rec>
struct Reader {
  bool (*whole)(std::vector<Rec>&);
  // The module's own row set over every key; false when it raised.
  bool (*cursor)(std::vector<Rec>&);
};

bool TendonCursor(std::vector<basDB_TENDON::typTENDONREC>& rows) {
  using namespace basDB_TENDON;
  rows.clear();
  if (OpenTendonDB() != -1) return false;
  bool ok = true;
  try {
    const int16_t n = SearchTendon({0, 0, 0, 0}, {9999, 9999, 9999, 9999}, 0);
    for (int16_t i = 0; i < n; ++i) {
      typTENDONREC r;
      if (ReadNextTendon(r) != 0) break;
      rows.push_back(r);
    }
  } catch (const vb::VbError&) {
    ok = false;
  }
  CloseTendonDB();
  return ok;
}

bool TmstCursor(std::vector<basDB_TMST::typTMSTREC>& rows) {
  using namespace basDB_TMST;
  rows.clear();
  if (OpenTmstDB() != -1) return false;
  bool ok = true;
  try {
    const int16_t n = SearchTmst(0, 0, 999, 999);
    for (int16_t i = 0; i < n; ++i) {
      typTMSTREC r;
      if (ReadNextTmst(r) != 0) break;
      rows.push_back(r);
    }
  } catch (const vb::VbError&) {
    ok = false;
  }
  CloseTmstDB();
  return ok;
}

template <class Rec>
void Fuzz(const Table& t, const Reader<Rec>& reader, uint32_t seed, int cases) {
  testsupport::TestProgramFolder folder;
  catalogue::Location() = {folder.Path().string() + "/KorvelData\\", "AncDB00\\"};
  const std::string path = (folder.Path() / "KorvelData" / "AncDB00" / t.file).string();
  const std::string good = testsupport::ReadAll(path);
  ASSERT_FALSE(good.empty());
  std::vector<Rec> base;
  {
    msgbox::Recorder boxes;
    ASSERT_TRUE(reader.whole(base));
  }
  const testsupport::DamageFn damage = DamageOf(path, t);
  int read = 0, refused = 0;
  // The file at path, made of bytes (none for a folder in its place).
  auto check = [&](const std::string* bytes, std::string& note) {
    msgbox::Recorder boxes;
    std::vector<Rec> whole;
    const bool ok = reader.whole(whole);
    const size_t shown = boxes.Boxes().size();
    if (ok != (shown == 0)) return note = ok ? "read with a box" : "refused without a box", 1;
    if (shown > 1) return note = std::to_string(shown) + " boxes", 2;
    if (!ok) return note = "refused", 0;
    if (!bytes) return note = "a folder read", 5;
    if (testsupport::ReadAll(path) != *bytes) return note = "the read changed the file", 3;
    std::vector<Rec> own;
    if (reader.cursor(own) && own != whole) return note = "the whole-table read and the row set disagree", 4;
    note = "read";
    return 0;
  };
  const auto failures = testsupport::FuzzReaderWith({good}, cases, 10, seed, damage, [&](const std::string& bytes, std::string& note) {
    testsupport::WriteAll(path, bytes);
    return check(&bytes, note);
  }, &read);
  for (const std::string& f : failures) ADD_FAILURE() << t.file << ": " << f;
  // Damaged as real files are (empty, cut, a flipped byte, a huge number at
  // the page counts of the header, a folder in its place): one box or read.
  const auto everyday = testsupport::CheckEverydayDamage(good, 10, [&](const testsupport::DamagedFile& d, std::string& note) {
    testsupport::PutInPlace(path, d);
    std::error_code ec;
    fs::remove(path + "-journal", ec);
    return check(d.kind == testsupport::DamageKind::Folder ? nullptr : &d.bytes, note);
  }, {28, 32, 36, 40, 44, 48, 56});
  for (const std::string& f : everyday) ADD_FAILURE() << t.file << ": " << f;
  fs::remove_all(path);
  refused = cases - read - static_cast<int>(failures.size());
  EXPECT_GT(read, cases / 10) << "too few damaged files were read";
  std::cout << "fuzz " << t.file << ": " << cases << " cases, " << read << " read, " << refused << " refused, "
            << failures.size() << " failed\n";
  testsupport::WriteAll(path, good);
}

TEST(CatalogueFuzz, DamagedTendonAndMethodFilesAreRefusedWithOneBoxOrReadAsTheRowSetReadsThem) {
  Fuzz(kTendon, Reader<basDB_TENDON::typTENDONREC>{basDB_TENDON::ReadAllTendons, TendonCursor}, 74101, 70);
  Fuzz(kTmst, Reader<basDB_TMST::typTMSTREC>{basDB_TMST::ReadAllTmst, TmstCursor}, 74102, 70);
}

// The name catalogue has no whole-table read: its users step its row set
// and look single names up. On a damaged copy every operation gives one of
// its results, a failure comes with database boxes only and an error the
// row copy raises is the library's own, never anything else.
TEST(CatalogueFuzz, DamagedNameFilesGiveTheirResultsOrDatabaseBoxes) {
  testsupport::TestProgramFolder folder;
  catalogue::Location() = {folder.Path().string() + "/KorvelData\\", "AncDB00\\"};
  const std::string path = (folder.Path() / "KorvelData" / "AncDB00" / kName.file).string();
  const std::string good = testsupport::ReadAll(path);
  ASSERT_FALSE(good.empty());
  const testsupport::DamageFn damage = DamageOf(path, kName);
  int read = 0;
  const int cases = testsupport::FuzzCases(70);
  const auto failures = testsupport::FuzzReaderWith({good}, cases, 10, testsupport::FuzzSeed(74103), damage,
                                                    [&](const std::string& bytes, std::string& note) {
    using namespace basDB_NAME;
    testsupport::WriteAll(path, bytes);
    msgbox::Recorder boxes;
    int rows = 0;
    if (OpenNameDB() == -1) {
      const int16_t n = SearchName({0, 0}, {999, 999});
      if (n < -1) return note = "search gave " + std::to_string(n), 1;
      for (int16_t i = 0; i < n; ++i) {
        typNAMEREC r;
        int16_t rc = 0;
        try {
          rc = ReadNextName(r);
        } catch (const vb::VbError&) {
          break;  // the row copy's own error, for its caller to report
        }
        if (rc == 2) break;
        if (rc != 0) return note = "read gave " + std::to_string(rc), 2;
        if (r.Key.intNmCode < 0 || r.Key.intNmCode > 999 || r.Key.intNmMeCode < 0 || r.Key.intNmMeCode > 999)
          return note = "a row outside the range", 3;
        ++rows;
        std::string name = "unchanged";
        const int16_t found = GetPlateName(r.Key.intNmCode, r.Key.intNmMeCode, 9, name);
        if (found != -1 && found != 0) return note = "look-up gave " + std::to_string(found), 4;
        // The look-up replaced the row set: search again for the rows after.
        if (SearchName({0, 0}, {999, 999}) < 0) break;
        for (int16_t k = 0; k <= i; ++k) {
          try {
            if (ReadNextName(r) != 0) break;
          } catch (const vb::VbError&) {
            break;
          }
        }
      }
      CloseNameDB();
    }
    for (const auto& b : boxes.Boxes())
      if (b.title != "ＤＢエラー") return note = "a box titled " + b.title, 5;
    note = rows > 0 && boxes.Boxes().empty() ? "read" : "refused";
    return 0;
  }, &read);
  for (const std::string& f : failures) ADD_FAILURE() << kName.file << ": " << f;
  EXPECT_GT(read, cases / 10) << "too few damaged files were read";
  std::cout << "fuzz " << kName.file << ": " << cases << " cases, " << read << " read, " << failures.size()
            << " failed\n";
  testsupport::WriteAll(path, good);
}

// One bit of the delivered file (a byte the key index or a key cell holds)
// makes the index name rows whose keys lie elsewhere: a range search over it
// hands out only rows of its range; the others are refused as damage.
TEST(CatalogueFuzz, ANameRowOutsideItsSearchIsRefusedAsDamage) {
  using namespace basDB_NAME;
  testsupport::TestProgramFolder folder;
  catalogue::Location() = {folder.Path().string() + "/KorvelData\\", "AncDB00\\"};
  const std::string path = (folder.Path() / "KorvelData" / "AncDB00" / kName.file).string();
  const std::string good = testsupport::ReadAll(path);
  for (const size_t byte : {size_t{6609}, size_t{7007}}) {
    ASSERT_LT(byte, good.size());
    std::string bytes = good;
    bytes[byte] = static_cast<char>(bytes[byte] ^ 0x80);
    testsupport::WriteAll(path, bytes);
    msgbox::Recorder boxes;
    ASSERT_EQ(OpenNameDB(), -1) << byte;
    const int16_t n = SearchName({0, 0}, {999, 999});
    for (int16_t i = 0; i < n; ++i) {
      typNAMEREC r;
      try {
        if (ReadNextName(r) != 0) break;
      } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number(), db::kSqliteErrorBase + 11) << byte;
        break;
      }
      EXPECT_TRUE(r.Key.intNmCode >= 0 && r.Key.intNmCode <= 999 && r.Key.intNmMeCode >= 0 &&
                  r.Key.intNmMeCode <= 999)
          << byte << ": row " << i << " " << r.Key.intNmCode << "/" << r.Key.intNmMeCode;
    }
    CloseNameDB();
  }
  testsupport::WriteAll(path, good);
}

}  // namespace
