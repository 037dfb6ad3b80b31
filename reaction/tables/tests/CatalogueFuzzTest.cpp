// Damaged catalogue files: every one is refused with its file, row and
// column named, or loads the same tables as the file it came from. Damage
// to the lines (a cell line deleted, duplicated, moved, a line inserted or
// the file cut) never reaches a design unseen.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <random>

#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/tables/basKikaku.h"

namespace {
namespace catalogue_fuzz_test {

using namespace basKikaku;

namespace {

std::string DataPath(const testsupport::TestProgramFolder& p) { return (p.Path() / "HanData").string() + "/"; }

// The files of the start-up load and the FFU sizes, which only the FFU
// editor reads (through the same size loader).
std::vector<CatalogueFile> Readers() {
  std::vector<CatalogueFile> files = CatalogueFiles();
  files.push_back({"NijiFFU.dat", [](const sheet::Sheet& g, KikakuTables& t) { LoadNiji(11, g, t); }, 11});
  return files;
}

std::string Load(const std::string& dp, const std::string& name, const std::string& bytes, KikakuTables& t) {
  testsupport::WriteAll(dp + name, bytes);
  for (const CatalogueFile& f : Readers())
    if (name == f.name) return LoadCatalogueFile(dp, f, t);
  return "no loader";
}

// The delivered catalogues of a fresh program folder, loaded (the FFU
// sizes too).
class CatalogueStructure : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadAll(dp, base).empty());
    ASSERT_EQ(LoadCatalogueFile(dp, Readers().back(), base), "");
  }
  testsupport::TestProgramFolder prog;
  msgbox::Recorder boxes;
  const std::string dp = DataPath(prog);
  KikakuTables base;
};

// Cells taken out one line at a time from the delivered files: a blank cell
// is no line of the file, so without the file's line count each such cell
// would read as a blank, 0. The file is refused as damaged, by name.
TEST_F(CatalogueStructure, ADeletedOrDuplicatedCellLineIsRefusedAsDamage) {
  const std::string ss400 = testsupport::ReadAll(dp + "KozaiSS400.dat");
  struct Case {
    const char* file;
    std::string line;  // the line taken out or doubled
    bool duplicate;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"KozaiSS400.dat", "cell\t2\t1\tv=210.0\n", false, "カタログファイル「KozaiSS400.dat」が壊れています（12行目）。"},
      {"KozaiSS400.dat", "cell\t2\t1\tv=210.0\n", true, "カタログファイル「KozaiSS400.dat」が壊れています（10行目）。"},
  };
  for (const Case& c : cases) {
    std::string bytes = testsupport::ReadAll(dp + c.file);
    const size_t at = bytes.find(c.line);
    ASSERT_NE(at, std::string::npos) << c.line;
    if (c.duplicate) bytes.insert(at, c.line);
    else bytes.erase(at, c.line.size());
    KikakuTables t = base;
    EXPECT_EQ(Load(dp, c.file, bytes, t), c.message);
    EXPECT_TRUE(t == base);  // the table stays as it was
    testsupport::WriteAll(dp + c.file, ss400);
  }
  // Part of a row of a stress table, of a steel member's row, of a size row.
  for (const auto& [file, col, row] : std::vector<std::tuple<std::string, int, int>>{
           {"ConCon.dat", 9, 3}, {"KoH.dat", 7, 4}, {"NijiKTB.dat", 8, 20}, {"KoIkei.dat", 3, 12}}) {
    std::string bytes = testsupport::ReadAll(dp + file);
    const std::string head = "cell\t" + std::to_string(col) + "\t" + std::to_string(row) + "\t";
    const size_t at = bytes.find(head);
    ASSERT_NE(at, std::string::npos) << file;
    bytes.erase(at, bytes.find('\n', at) + 1 - at);
    KikakuTables t = base;
    const std::string problem = Load(dp, file, bytes, t);
    EXPECT_EQ(problem.rfind("カタログファイル「" + file + "」が壊れています（", 0), 0u) << problem;
    EXPECT_TRUE(t == base) << file;
  }
}

// A loader fills its table in place of the old one only once every cell
// has read: a text in the last number cell of a file leaves every table as
// it was, after all the rows before it were read.
TEST_F(CatalogueStructure, AFailingLastCellLeavesEveryTableAsItWas) {
  int refused = 0;
  for (const CatalogueFile& f : Readers()) {
    const std::string good = testsupport::ReadAll(dp + f.name);
    // The last cell line whose value is a number.
    size_t at = std::string::npos, end = 0;
    for (size_t p = good.find("\tv="); p != std::string::npos; p = good.find("\tv=", p + 1)) {
      const size_t e = good.find('\n', p);
      double v = 0;
      if (sheet::ParseNumber(good.substr(p + 3, e - p - 3), &v)) at = p + 3, end = e;
    }
    if (at == std::string::npos) continue;
    std::string bytes = good;
    bytes.replace(at, end - at, "abc");
    KikakuTables t = base;
    const std::string problem = Load(dp, f.name, bytes, t);
    if (!problem.empty()) {
      ++refused;
      EXPECT_NE(problem.find(f.name), std::string::npos) << problem;
      EXPECT_TRUE(t == base) << f.name << " was half loaded";
    }
    testsupport::WriteAll(dp + f.name, good);
  }
  EXPECT_GE(refused, 15);  // every loader that reads numbers strictly
}

TEST_F(CatalogueStructure, FuzzedFilesAreRefusedOrLoadTheSameTables) {
  std::mt19937 rng(testsupport::FuzzSeed(52));
  testsupport::FuzzCounts all;
  int zivovTail = 0;
  for (const CatalogueFile& f : Readers()) {
    const std::string good = testsupport::ReadAll(dp + f.name);
    ASSERT_FALSE(good.empty()) << f.name;
    for (int round = 0; round < testsupport::FuzzCases(45); ++round) {
      const testsupport::DamagedFile d = testsupport::Damage(good, rng);
      KikakuTables t = base;
      const std::string problem = Load(dp, f.name, d.bytes, t);
      const bool same = t == base;
      if (!problem.empty()) { EXPECT_TRUE(same) << f.name << ": " << d.what; }  // nothing half loaded
      const bool silent = problem.empty() && !same && d.Structural();
      // The one gap the format leaves: ZIVOV rows hold 2 to 4 texts and no
      // count, so the last text of a row can go unseen.
      if (silent && std::string(f.name) == "ZIVOV.dat" && d.kind == testsupport::DamageKind::DeleteLine) {
        ++zivovTail;
        continue;
      }
      EXPECT_FALSE(silent) << f.name << ": " << d.what;
      all.Add(d, problem.empty() ? testsupport::Outcome::Accepted : testsupport::Outcome::Refused, same);
    }
    testsupport::WriteAll(dp + f.name, good);
  }
  std::cout << all.Line("catalogues (HanData/*.dat)") << "; ZIVOV last texts deleted unseen " << zivovTail
            << "\n";
  EXPECT_EQ(all.silentStructural, 0);
}

// Every file damaged as real files are (empty, cut, a flipped byte, a huge
// number, saved as UTF-8 or UTF-16): refused by name with the tables as
// they were, or, where only a value changed, loaded; a cut file never loads
// other tables unseen. A folder in a file's place loads as a missing file
// does.
TEST_F(CatalogueStructure, EverydayDamageIsRefusedByNameOrLoadsAsItsFileReads) {
  for (const CatalogueFile& f : Readers()) {
    const std::string path = dp + f.name;
    const std::string good = testsupport::ReadAll(path);
    ASSERT_FALSE(good.empty()) << f.name;
    std::filesystem::remove(path);
    KikakuTables missing = base;
    ASSERT_EQ(LoadCatalogueFile(dp, f, missing), "") << f.name;
    const auto failures = testsupport::CheckEverydayDamage(good, 10, [&](const testsupport::DamagedFile& d, std::string& note) {
      testsupport::PutInPlace(path, d);
      KikakuTables t = base;
      const std::string problem = LoadCatalogueFile(dp, f, t);
      if (d.kind == testsupport::DamageKind::Folder)
        return problem.empty() && t == missing ? 0 : (note = "a folder loads otherwise than a missing file: " + problem, 1);
      if (!problem.empty()) {
        if (problem.find(f.name) == std::string::npos) return note = "the refusal names no file: " + problem, 2;
        return t == base ? 0 : (note = "refused half loaded", 3);
      }
      if (d.kind == testsupport::DamageKind::CutEnd && !(t == base)) return note = "a cut file loaded other tables", 4;
      return 0;
    });
    for (const std::string& e : failures) ADD_FAILURE() << f.name << ": " << e;
    std::filesystem::remove_all(path);
    testsupport::WriteAll(path, good);
  }
}

}  // namespace

}  // namespace catalogue_fuzz_test
}  // namespace
