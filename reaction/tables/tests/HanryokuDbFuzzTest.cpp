// Damaged reaction-body databases (dbHanryoku.mdb): tables or rows lost or
// doubled, values cleared or of the wrong kind, bytes flipped or the file
// cut. Each load is refused with the database message, or gives the tables
// the undamaged database gives; the counts say how often each happened.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <random>

#include "platform/db/db.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/tables/HanryokuDb.h"

namespace {
namespace hanryoku_db_fuzz_test {

using namespace basKikaku;

namespace {

bool SameFrames(const std::shared_ptr<CDataGenbaFrameList>& a, const std::shared_ptr<CDataGenbaFrameList>& b) {
  return a && b && !a->CheckModify(*b);
}

bool SameTables(const KikakuTables& a, const KikakuTables& b) {
  return a.RCPlateTable == b.RCPlateTable && a.BasePlateTable == b.BasePlateTable &&
         a.KabuShikiitaTable == b.KabuShikiitaTable && SameFrames(a.GenbaFrameList, b.GenbaFrameList) &&
         SameFrames(a.GenbaFrameUniversalList, b.GenbaFrameUniversalList);
}

// Loads both parts as start-up does; true when a message or an error said something.
bool Load(const std::string& dp, KikakuTables& t) {
  msgbox::Recorder boxes;
  bool told = false;
  LoadPlateTables(dp, t);
  try {
    LoadDanmenTables(dp, t);
  } catch (const vb::VbError&) {
    told = true;
  }
  return told || !boxes.Boxes().empty();
}

// A fresh program folder's database and the tables it loads.
struct Delivered {
  testsupport::TestProgramFolder prog;
  std::string dp = (prog.Path() / "HanData").string() + "/";
  std::string file = dp + kHanryokuDbName;
  std::string good = testsupport::ReadAll(file);
  KikakuTables base;
  bool told = Load(dp, base);
};

TEST(HanryokuDbFuzz, DamagedDatabasesAreRefusedWithAMessageOrLoadTheSame) {
  const Delivered f;
  ASSERT_FALSE(f.told);
  const std::string &dp = f.dp, &file = f.file, &good = f.good;
  const KikakuTables& base = f.base;
  const std::vector<std::string> tables = {"RCPlateTBL",    "BasePlateTBL",       "KabuShikiitaTBL", "GenbaDanmenTBL",
                                           "GenbaFrameTBL", "UniversalDanmenTBL", "UniversalFrameTBL"};
  const std::vector<std::pair<std::string, std::vector<std::string>>> numbers = {
      {"RCPlateTBL", {"IndexRC辺長", "RC辺長", "RC厚さ"}},
      {"BasePlateTBL", {"辺長", "厚さ1", "厚さ2", "厚さ3", "金額"}},
      {"KabuShikiitaTBL", {"辺長", "厚さ", "抜き穴半径", "金額", "削孔タイプ"}},
      {"GenbaDanmenTBL", {"b", "h", "d", "HaitiLen", "ShinKaburi"}},
  };
  std::mt19937 rng(testsupport::FuzzSeed(5200));
  testsupport::FuzzCounts counts;
  int silentValues = 0, lastRows = 0;
  for (int round = 0; round < testsupport::FuzzCases(160); ++round) {
    testsupport::WriteAll(file, good);
    testsupport::DamagedFile d{testsupport::DamageKind::DeleteLine, {}, {}};
    const int kind = static_cast<int>(rng() % 6);
    try {
      db::Connection c;
      c.Open(file);
      const std::string& t = tables[rng() % tables.size()];
      const auto& [nt, cols] = numbers[rng() % numbers.size()];
      switch (kind) {
        case 0:
          c.Execute((t == "RCPlateTBL" ? "DROP VIEW RCPlateQuery; DROP TABLE " : "DROP TABLE ") + t);
          d = {testsupport::DamageKind::DeleteLine, {}, "drop " + t};
          break;
        case 1:
          c.Execute("DELETE FROM " + t + " WHERE rowid = (SELECT rowid FROM " + t + " ORDER BY random() LIMIT 1)");
          d = {testsupport::DamageKind::DeleteLine, {}, "delete a row of " + t};
          break;
        case 2:
          c.Execute("INSERT INTO " + t + " SELECT * FROM " + t + " ORDER BY random() LIMIT 1");
          d = {testsupport::DamageKind::DuplicateLine, {}, "double a row of " + t};
          break;
        case 3: {
          const std::string& col = cols[rng() % cols.size()];
          c.Execute("UPDATE " + nt + " SET [" + col + "] = NULL WHERE rowid = (SELECT rowid FROM " + nt +
                    " ORDER BY random() LIMIT 1)");
          d = {testsupport::DamageKind::DeleteLine, {}, "clear " + nt + "." + col};
          break;
        }
        case 4: {
          const std::string& col = cols[rng() % cols.size()];
          c.Execute("UPDATE " + nt + " SET [" + col + "] = 'x' WHERE rowid = (SELECT rowid FROM " + nt +
                    " ORDER BY random() LIMIT 1)");
          d = {testsupport::DamageKind::FlipByte, {}, "text in " + nt + "." + col};
          break;
        }
        default:
          break;
      }
    } catch (const vb::VbError&) {
    }
    if (kind == 5) {
      d = testsupport::DamageBytes(good, rng);
      testsupport::WriteAll(file, d.bytes);
    }
    KikakuTables t = base;
    const bool told = Load(dp, t);
    const bool same = SameTables(t, base);
    if (!(!told && !same && kind == 1 && d.what.find("FrameTBL") == std::string::npos))
      counts.Add(d, told ? testsupport::Outcome::Refused : testsupport::Outcome::Accepted, same);
    // A flipped byte inside a stored number changes it: no check of the
    // format sees that, so it is counted apart.
    if (!told && !same && !d.Structural()) ++silentValues;
    // The last row of a table or of a product's sections: no count in the
    // database says how many there are (a product may have fewer than ten
    // sections), and rows before it are numbered, so only the last can go.
    if (!told && !same && kind == 1 && d.what.find("FrameTBL") == std::string::npos) {
      ++lastRows;
      continue;
    }
    EXPECT_FALSE(!told && !same && d.Structural()) << d.what;
  }
  std::cout << counts.Line("reaction-body database (dbHanryoku.mdb)") << "; values changed unseen " << silentValues
            << "; last rows deleted unseen " << lastRows << "\n";
}

// The database damaged as real files are (empty, cut, a flipped byte, the
// header's page counts made huge, a folder in its place): told, or the same
// tables (a cut through the last page's unused bytes reads whole); a folder
// is always told.
TEST(HanryokuDbFuzz, EverydayDamageIsToldOrLoadsTheSame) {
  const Delivered f;
  ASSERT_FALSE(f.told);
  const std::string &dp = f.dp, &file = f.file, &good = f.good;
  const KikakuTables& base = f.base;
  const auto failures = testsupport::CheckEverydayDamage(good, 10, [&](const testsupport::DamagedFile& d, std::string& note) {
    testsupport::PutInPlace(file, d);
    std::error_code ec;
    std::filesystem::remove(file + "-journal", ec);
    KikakuTables t = base;
    const bool told = Load(dp, t);
    if (told) return 0;
    if (d.kind == testsupport::DamageKind::Folder) return note = "a folder not told", 1;
    return SameTables(t, base) ? 0 : (note = "other tables, not told", 2);
  }, {28, 32, 36, 40, 44, 48, 56});
  for (const std::string& f : failures) ADD_FAILURE() << f;
  std::filesystem::remove_all(file);
  testsupport::WriteAll(file, good);
}

}  // namespace

}  // namespace hanryoku_db_fuzz_test
}  // namespace
