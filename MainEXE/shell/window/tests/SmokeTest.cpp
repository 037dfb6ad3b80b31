// The executable itself, started headless on a copy of the program folder.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;

namespace {

struct RunResult {
  int status = -1;
  std::string out;
};

// A program folder as delivered: the data of build/bin and the executable.
void CopyExecutable(const fs::path& home) {
  fs::copy_file(KORVEL18_EXE, home / "Korvel18", fs::copy_options::overwrite_existing);
}

RunResult Start(const fs::path& home, const std::string& env) {
  const std::string cmd = "cd '" + home.string() + "' && QT_QPA_PLATFORM=offscreen KORVEL18_HOME='" +
                          home.string() + "' KORVEL18_CONFIG_HOME='" + (home / "config").string() + "' " +
                          env + " timeout 60 ./Korvel18 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
  r.status = pclose(p);
  return r;
}

TEST(Korvel18Smoke, ShowsTheMainWindowAndQuitsThroughItsClosingSequence) {
  testsupport::TestProgramFolder folder;
  CopyExecutable(folder.Path());
  ASSERT_TRUE(fs::exists(folder.Path() / "Korvel18"));
  const fs::path png = folder.Path() / "main.png";
  const RunResult r = Start(folder.Path(), "KORVEL18_SMOKE_QUIT=1 KORVEL18_SMOKE_PNG='" + png.string() + "'");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("main window shown: KORVEL"), std::string::npos) << r.out;
  EXPECT_TRUE(fs::exists(png));
  // The closing sequence wrote the window and autosave settings.
  EXPECT_TRUE(fs::exists(folder.Path() / "AncSystem.ini"));
  EXPECT_TRUE(fs::exists(folder.Path() / "Korvelwin.ini"));
}

// The executable holds the components and the Qt part of the platform
// itself: their libraries are not loaded beside it (their state would be
// there twice). The libraries only the Excel and Word output and the import
// of older Access databases use, and what they bring (libcrypto), are loaded
// when they are first used.
TEST(Korvel18Smoke, StartsWithItsPartsInsideAndWithoutTheDocumentWritersLibraries) {
  testsupport::TestProgramFolder folder;
  CopyExecutable(folder.Path());
  const RunResult r = Start(folder.Path(), "KORVEL18_SMOKE_QUIT=shown LD_DEBUG=files");
  EXPECT_EQ(r.status, 0) << r.out.substr(0, 2000);
  ASSERT_NE(r.out.find("libQt6Widgets.so"), std::string::npos) << "the loader's list was not written";
  EXPECT_NE(r.out.find("file=libKorvelPlatform.so"), std::string::npos);
  for (const char* lib : {"libMorlak18.so", "libVandra18.so", "libTessel18.so", "libKorvelPlatformQt.so",
                          "libxlsxwriter.so", "libzip.so", "libcrypto.so", "libminizip.so", "libmdb.so"})
    EXPECT_EQ(r.out.find(std::string("file=") + lib), std::string::npos) << lib << " was loaded at start-up";
}

TEST(Korvel18Smoke, AMissingMasterFileEndsWithAMessageNamingIt) {
  testsupport::TestProgramFolder folder;
  CopyExecutable(folder.Path());
  fs::remove(folder.Path() / "KorvelData/AncDB00/dbTMST.mdb");
  fs::remove(folder.Path() / "KorvelData/Default/dbNAME.mdb");
  const RunResult r = Start(folder.Path(), "KORVEL18_SMOKE_QUIT=1");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.out.find("dbNAME.mdb"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("main window shown"), std::string::npos) << r.out;
}

}  // namespace
