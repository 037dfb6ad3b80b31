// The cost component as the main program sees it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cost/facade/clsFrmOut.h"
#include "cost/files/BugaFile.h"
#include "cost/files/PriceFile.h"
#include "cost/output/CondChoice.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

TEST(clsFrmSetTest, ValidFilesAreThoseWithTheCurrentHeader) {
  testsupport::TestProgramFolder folder;
  const std::string saved = clsFrmOut::MainEXEPath();
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
  const fs::path sorvant = folder.Path() / "Sorvant";
  std::ofstream(sorvant / "Old.t180", std::ios::binary) << "\"SorvantPRICEINFOFILE 2024_04\"\r\n";
  fs::copy_file(sorvant / "Tanka.t180", sorvant / "Tanka.txt");
  struct Case {
    const char* file;
    bool valid;
  } cases[] = {{"Tanka.t180", true},  {"Bugakari.b180", true}, {"Old.t180", false},
               {"Tanka.txt", false},  {"None.t180", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(clsFrmSet::IsCurrentCostFile((sorvant / c.file).string()), c.valid);
  }
  // A price file named as the labour-rate file is not a labour-rate file.
  fs::copy_file(sorvant / "Tanka.t180", sorvant / "Swapped.b180");
  EXPECT_FALSE(clsFrmSet::IsCurrentCostFile((sorvant / "Swapped.b180").string()));

  clsFrmSet set;
  typCOND_CHOICE c{};
  c.strFileNameT = "Tanka.t180";
  c.strFileNameB = "Bugakari.b180";
  set.SetCondChoice(c);
  EXPECT_EQ(set.MTFileListExist(), 1);
  EXPECT_EQ(set.BugaFileListExist(), 1);
  c.strFileNameT = "Old.t180";
  c.strFileNameB = "../Sorvant/Bugakari.b180";  // not a plain name
  set.SetCondChoice(c);
  EXPECT_EQ(set.MTFileListExist(), 0);
  EXPECT_EQ(set.BugaFileListExist(), 0);
  clsFrmOut::SetMainEXEPath(saved);
}

// The header check that lists a cost file as usable, on the delivered files
// damaged as real files are: a file the reader loads is never listed as
// unusable, and one listed as usable starts with the header.
TEST(clsFrmSetTest, DamagedCostFilesAreListedAsUsableOnlyWithTheirHeader) {
  testsupport::TestProgramFolder folder;
  const fs::path sorvant = folder.Path() / "Sorvant";
  for (const char* name : {"Tanka.t180", "Bugakari.b180"}) {
    const bool price = std::string(name) == "Tanka.t180";
    const std::string header = std::string("\"") + (price ? basF_PRICE::kPriceHeader : basF_BUGA::kBugaHeader) + "\"";
    const fs::path path = sorvant / (std::string("Damaged") + (price ? ".t180" : ".b180"));
    const auto failures = testsupport::CheckEverydayDamage(
        testsupport::ReadAll(sorvant / name), 20, [&](const testsupport::DamagedFile& d, std::string& note) {
          testsupport::PutInPlace(path, d);
          const bool usable = clsFrmSet::IsCurrentCostFile(path.string());
          costfile::History h;
          int16_t result;
          if (price) {
            typPRICE_DATA r;
            result = basF_PRICE::ReadPriceFile(path.string(), name, r, h).result;
          } else {
            typBUGA_DATA r;
            result = basF_BUGA::ReadBugaFile(path.string(), name, r, h).result;
          }
          if (result == 0 && !usable) return note = "loads but is listed as unusable", 1;
          if (usable && d.bytes.compare(0, header.size(), header) != 0) return note = "listed without its header", 2;
          return 0;
        });
    for (const std::string& f : failures) ADD_FAILURE() << name << ": " << f;
  }
}

// Files that are no plain file where a cost file is named: the check says
// no at once (a pipe is not opened to wait for a writer, a folder is not read).
TEST(clsFrmSetTest, APipeOrFolderInTheCostFilesPlaceIsNoCostFile) {
  testsupport::TempDir dir;
  const fs::path pipe = dir.Path() / "Pipe.t180", folder = dir.Path() / "Folder.b180";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directories(folder);
  for (const fs::path& p : {pipe, folder})
    EXPECT_EQ(testsupport::RunWithin(5, [&] { return clsFrmSet::IsCurrentCostFile(p.string()) ? 1 : 0; }), 0) << p;
}

}  // namespace
