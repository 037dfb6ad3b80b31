#include "MainEXE/shell/startup/DefaultFiles.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/profile/replacefile.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/system/system.h"

namespace fs = std::filesystem;
using testsupport::ReadAll;
using testsupport::WriteAll;

namespace {

const char* const kDbs[] = {"dbTMST.mdb", "dbTENDON.mdb", "dbNAME.mdb", "dbAncKensaku.mdb"};

// A fresh program folder whose master copies hold known bytes.
class RestoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* db : kDbs) Master("KorvelData/Default", db);
    Master("Sorvant/Default", "Bugakari.b180");
    Master("Sorvant/Default", "Tanka.t180");
    Master("HanData/Default", "PC.dat");
    Master("HanData/Default", "FFU.dat");
    Master("HanData/Default", "KAL.dat");
    app_ = sys::GetAppPath();
  }
  void Master(const std::string& dir, const std::string& name) {
    fs::create_directories(Root() / dir);
    WriteAll(Root() / dir / name, "master " + name);
  }
  fs::path Root() const { return prog_.Path(); }
  std::string Content(const std::string& rel) const { return ReadAll(Root() / rel); }

  testsupport::TestProgramFolder prog_;
  std::string app_;
};

TEST_F(RestoreTest, MissingDbTmstBringsBackAllFourDatabases) {
  fs::remove_all(Root() / "KorvelData/AncDB00");
  auto r = mdlMain::RestoreDefaultFiles(app_);
  EXPECT_TRUE(r.Ok()) << r.Message();
  for (const char* db : kDbs)
    EXPECT_EQ(Content(std::string("KorvelData/AncDB00/") + db), std::string("master ") + db);

  // dbTMST.mdb missing, the others edited: all four come back.
  for (const char* db : kDbs) WriteAll(Root() / "KorvelData/AncDB00" / db, "edited");
  fs::remove(Root() / "KorvelData/AncDB00/dbTMST.mdb");
  r = mdlMain::RestoreDefaultFiles(app_);
  EXPECT_TRUE(r.Ok()) << r.Message();
  for (const char* db : kDbs)
    EXPECT_EQ(Content(std::string("KorvelData/AncDB00/") + db), std::string("master ") + db);
}

TEST_F(RestoreTest, PresentDbTmstLeavesEveryDatabaseAlone) {
  fs::create_directories(Root() / "KorvelData/AncDB00");
  WriteAll(Root() / "KorvelData/AncDB00/dbTMST.mdb", "user tmst");
  WriteAll(Root() / "KorvelData/AncDB00/dbNAME.mdb", "user name");
  fs::remove(Root() / "KorvelData/AncDB00/dbTENDON.mdb");
  auto r = mdlMain::RestoreDefaultFiles(app_);
  EXPECT_TRUE(r.Ok()) << r.Message();
  EXPECT_EQ(Content("KorvelData/AncDB00/dbTMST.mdb"), "user tmst");
  EXPECT_EQ(Content("KorvelData/AncDB00/dbNAME.mdb"), "user name");
  EXPECT_FALSE(fs::exists(Root() / "KorvelData/AncDB00/dbTENDON.mdb"));
}

TEST_F(RestoreTest, CostFilesComeBackOneByOne) {
  WriteAll(Root() / "Sorvant/Bugakari.b180", "user rates");
  fs::remove(Root() / "Sorvant/Tanka.t180");
  auto r = mdlMain::RestoreDefaultFiles(app_);
  EXPECT_TRUE(r.Ok()) << r.Message();
  EXPECT_EQ(Content("Sorvant/Bugakari.b180"), "user rates");
  EXPECT_EQ(Content("Sorvant/Tanka.t180"), "master Tanka.t180");
}

TEST_F(RestoreTest, DeletedCatalogueComesBackEditedOneIsKept) {
  fs::create_directories(Root() / "HanData");
  WriteAll(Root() / "HanData/PC.dat", "user edit");
  fs::remove(Root() / "HanData/FFU.dat");
  // The same name in another letter case counts as present.
  fs::remove(Root() / "HanData/KAL.dat");
  WriteAll(Root() / "HanData/kal.DAT", "user kal");
  auto r = mdlMain::RestoreDefaultFiles(app_);
  EXPECT_TRUE(r.Ok()) << r.Message();
  EXPECT_EQ(Content("HanData/PC.dat"), "user edit");
  EXPECT_EQ(Content("HanData/FFU.dat"), "master FFU.dat");
  EXPECT_EQ(Content("HanData/kal.DAT"), "user kal");
  EXPECT_FALSE(fs::exists(Root() / "HanData/KAL.dat"));
  // Of two masters whose names differ in case only, the first in name order
  // comes back and the second finds it there.
  fs::remove(Root() / "HanData/FFU.dat");
  Master("HanData/Default", "ffu.DAT");
  r = mdlMain::RestoreDefaultFiles(app_);
  EXPECT_EQ(Content("HanData/FFU.dat"), "master FFU.dat");
  EXPECT_FALSE(fs::exists(Root() / "HanData/ffu.DAT"));
  fs::remove(Root() / "HanData/Default/ffu.DAT");
  // A second run finds nothing to do.
  r = mdlMain::RestoreDefaultFiles(app_);
  EXPECT_TRUE(r.copied.empty());
  // No temporary is left beside the copies.
  for (const auto& e : fs::directory_iterator(Root() / "HanData"))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// A master past its size bound (sparse: no disk is taken) and a catalogue
// folder of more files than it may hold are damage: each is named, nothing
// of it is copied, and the other steps still restore.
TEST_F(RestoreTest, DamagedOversizeMastersAndCrowdedFoldersAreNamedAndNotCopied) {
  fs::remove(Root() / "Sorvant/Tanka.t180");
  fs::remove(Root() / "Sorvant/Bugakari.b180");
  fs::resize_file(Root() / "Sorvant/Default/Tanka.t180", mdlMain::kMaxMasterBytes + 1);
  fs::remove(Root() / "HanData/FFU.dat");
  // The masters and as many more as make the most the folder may hold, each
  // there already but one.
  fs::create_directories(Root() / "HanData");
  const auto masters = std::distance(fs::directory_iterator(Root() / "HanData/Default"), fs::directory_iterator());
  for (size_t i = static_cast<size_t>(masters) + 1; i <= mdlMain::kMaxMasterFiles; ++i) {
    const std::string name = "N" + std::to_string(i) + ".dat";
    WriteAll(Root() / "HanData/Default" / name, "");
    WriteAll(Root() / "HanData" / name, "");
  }
  auto r = mdlMain::RestoreDefaultFiles(app_);
  EXPECT_EQ(Content("HanData/FFU.dat"), "master FFU.dat");
  ASSERT_EQ(r.problems.size(), 1u) << r.Message();
  EXPECT_EQ(r.problems[0], "読み込めません：" + (Root() / "Sorvant/Default/Tanka.t180").string());
  EXPECT_FALSE(fs::exists(Root() / "Sorvant/Tanka.t180"));
  EXPECT_EQ(Content("Sorvant/Bugakari.b180"), "master Bugakari.b180");

  fs::remove(Root() / "HanData/FFU.dat");
  fs::remove(Root() / "HanData/N10000.dat");
  WriteAll(Root() / "HanData/Default/over.dat", "");
  r = mdlMain::RestoreDefaultFiles(app_);
  const std::string folder = "フォルダーを読めません：" + (Root() / "HanData/Default").string();
  EXPECT_EQ(std::count_if(r.problems.begin(), r.problems.end(),
                          [&](const std::string& p) { return p.rfind(folder, 0) == 0; }),
            1)
      << r.Message();
  EXPECT_FALSE(fs::exists(Root() / "HanData/FFU.dat"));
  EXPECT_FALSE(fs::exists(Root() / "HanData/N10000.dat"));
  EXPECT_FALSE(fs::exists(Root() / "HanData/over.dat"));
  for (const auto& e : fs::directory_iterator(Root() / "Sorvant"))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(RestoreTest, MissingMastersAreNamedAndNothingHalfIsCopied) {
  fs::remove_all(Root() / "KorvelData/AncDB00");
  fs::remove(Root() / "KorvelData/Default/dbAncKensaku.mdb");
  fs::remove(Root() / "Sorvant/Tanka.t180");
  fs::remove(Root() / "Sorvant/Default/Tanka.t180");
  fs::remove_all(Root() / "HanData/Default");
  auto r = mdlMain::RestoreDefaultFiles(app_);
  ASSERT_FALSE(r.Ok());
  std::string m = r.Message();
  EXPECT_NE(m.find("dbAncKensaku.mdb"), std::string::npos) << m;
  EXPECT_NE(m.find("Tanka.t180"), std::string::npos) << m;
  EXPECT_NE(m.find("HanData/Default"), std::string::npos) << m;
  EXPECT_NE(m.find("プログラムを終了します。"), std::string::npos) << m;
  // The folder is made, but no database is copied without all four masters.
  EXPECT_TRUE(fs::is_directory(Root() / "KorvelData/AncDB00"));
  EXPECT_FALSE(fs::exists(Root() / "KorvelData/AncDB00/dbTMST.mdb"));
}

TEST_F(RestoreTest, DatabaseSetCutShortIsRestoredAgainNextTime) {
  fs::remove_all(Root() / "KorvelData/AncDB00");
  fs::create_directories(Root() / "KorvelData/AncDB00/dbNAME.mdb");  // refuses the copy
  auto r = mdlMain::RestoreDefaultFiles(app_);
  ASSERT_FALSE(r.Ok());
  EXPECT_NE(r.Message().find("dbNAME.mdb"), std::string::npos) << r.Message();
  EXPECT_FALSE(fs::exists(Root() / "KorvelData/AncDB00/dbTMST.mdb"));
  fs::remove_all(Root() / "KorvelData/AncDB00/dbNAME.mdb");
  r = mdlMain::RestoreDefaultFiles(app_);
  EXPECT_TRUE(r.Ok()) << r.Message();
  for (const char* db : kDbs)
    EXPECT_EQ(Content(std::string("KorvelData/AncDB00/") + db), std::string("master ") + db);
}

TEST_F(RestoreTest, RefusedCopyIsReportedAndLeavesNoFile) {
  // A folder standing where the file should go refuses the copy.
  fs::remove(Root() / "Sorvant/Tanka.t180");
  fs::create_directory(Root() / "Sorvant/Tanka.t180");
  auto r = mdlMain::RestoreDefaultFiles(app_);
  ASSERT_FALSE(r.Ok());
  EXPECT_NE(r.Message().find("コピーできません"), std::string::npos) << r.Message();
  EXPECT_NE(r.Message().find("Tanka.t180"), std::string::npos) << r.Message();
  EXPECT_TRUE(fs::is_directory(Root() / "Sorvant/Tanka.t180"));
  for (const auto& e : fs::directory_iterator(Root() / "Sorvant")) {
    std::string n = e.path().filename().string();
    // The delivered folders (the masters, the cost report's forms), the two
    // files and the settings file.
    EXPECT_TRUE(n == "Default" || n == "Form" || n == "Bugakari.b180" || n == "Tanka.t180" || n == "Sorvant.ini")
        << n;
  }
}

}  // namespace

namespace {

// Saves killed in the last run: the next start finishes a committed pair and
// removes what dead writers left, wherever the program writes its data.
TEST_F(RestoreTest, TheStartFinishesCommittedSetsAndRemovesLeftovers) {
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  const std::string d = std::to_string(dead);
  const fs::path han = Root() / "HanData";
  fs::create_directories(han);
  WriteAll(han / "KozaiSS400.dat", "old 400");
  WriteAll(han / "KozaiSS490.dat", "old 490");
  const fs::path t400 = han / ("KozaiSS400.dat.~tmp" + d + "-aaaaaa"), t490 = han / ("KozaiSS490.dat.~tmp" + d + "-bbbbbb");
  WriteAll(t400, "new 400");
  WriteAll(t490, "new 490");
  WriteAll(han / (".~kvjournal" + d + "-cccccc"),
           "KorvelJournal 1\n" + (han / "KozaiSS400.dat").string() + "\t" + t400.string() + "\n" +
               (han / "KozaiSS490.dat").string() + "\t" + t490.string() + "\nend\n");
  const std::vector<fs::path> leftovers = {Root() / "Sorvant" / ("Tanka.t180.~tmp" + d + "-dddddd"),
                                           Root() / "KorvelData/AncDB00" / ("dbNAME.mdb.~tmp" + d + "-import"),
                                           Root() / ("Korvelwin.ini.~tmp" + d + "-eeeeee")};
  for (const fs::path& p : leftovers) {
    fs::create_directories(p.parent_path());
    WriteAll(p, "half");
  }
  const fs::path running = Root() / "Sorvant" / ("Tanka.t180.~tmp" + std::to_string(getppid()) + "-ffffff");
  WriteAll(running, "another instance is saving");
  mdlMain::RestoreDefaultFiles(app_);
  EXPECT_EQ(Content("HanData/KozaiSS400.dat"), "new 400");
  EXPECT_EQ(Content("HanData/KozaiSS490.dat"), "new 490");
  for (const auto& e : fs::directory_iterator(han))
    EXPECT_FALSE(profile::IsWriterLeftover(e.path().filename().string())) << e.path();
  for (const fs::path& p : leftovers) EXPECT_FALSE(fs::exists(p)) << p;
  EXPECT_TRUE(fs::exists(running));
}

// The tidying reaches the program folder's folders and theirs, not deeper,
// and no folder reached through a link.
TEST_F(RestoreTest, TheTidyGoesTwoFoldersDownAndNotThroughLinks) {
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  const std::string d = std::to_string(dead);
  testsupport::TempDir outside;
  const fs::path removed = Root() / "Extra/Inner" / ("a.dat.~tmp" + d + "-aaaaaa");
  const fs::path tooDeep = Root() / "Extra/Inner/Deeper" / ("b.dat.~tmp" + d + "-bbbbbb");
  const fs::path linkedAway = outside.Path() / ("c.dat.~tmp" + d + "-cccccc");
  const fs::path linkedDeeper = outside.Path() / "Sub" / ("e.dat.~tmp" + d + "-eeeeee");
  for (const fs::path& p : {removed, tooDeep, linkedAway, linkedDeeper}) {
    fs::create_directories(p.parent_path());
    WriteAll(p, "half");
  }
  fs::create_directory_symlink(outside.Path(), Root() / "Linked");
  fs::create_directory_symlink(outside.Path(), Root() / "Extra/LinkedToo");
  mdlMain::RestoreDefaultFiles(app_);
  EXPECT_FALSE(fs::exists(removed));
  EXPECT_TRUE(fs::exists(tooDeep));
  EXPECT_TRUE(fs::exists(linkedAway));
  EXPECT_TRUE(fs::exists(linkedDeeper));
}

}  // namespace
