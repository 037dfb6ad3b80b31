// The cost component as the main program sees it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cost/facade/clsFrmOut.h"
#include "cost/output/CondChoice.h"
#include "platform/testsupport/TestProgramFolder.h"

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

}  // namespace
