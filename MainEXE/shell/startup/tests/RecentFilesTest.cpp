#include "MainEXE/shell/startup/RecentFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/testsupport/TestProgramFolder.h"
#include "platform/system/system.h"

using namespace shellsettings;

namespace {

class RecentFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("KORVEL18_CONFIG_HOME", cfg_.Str().c_str(), 1); }
  void TearDown() override { unsetenv("KORVEL18_CONFIG_HOME"); }
  std::string Entry(int n) {
    return sys::GetSetting(kRecentApp, kRecentSection, "RecentFile" + std::to_string(n));
  }
  // The visible captions from the top.
  std::vector<std::string> Shown() const {
    std::vector<std::string> v;
    for (int n = 1; n <= kRecentMax; ++n)
      if (menu_.mnuRecentFile[n].visible) v.push_back(menu_.mnuRecentFile[n].caption);
    return v;
  }
  testsupport::TempDir cfg_;
  RecentFileMenu menu_;
};

TEST_F(RecentFilesTest, EmptyListLeavesTheMenuHidden) {
  LoadRecentFileMenu(menu_);
  for (const auto& item : menu_.mnuRecentFile) EXPECT_FALSE(item.visible);
  // Other keys without RecentFile1 count as empty.
  sys::SaveSetting(kRecentApp, kRecentSection, "RecentFile2", "/p/b.kw18");
  LoadRecentFileMenu(menu_);
  for (const auto& item : menu_.mnuRecentFile) EXPECT_FALSE(item.visible);
}

TEST_F(RecentFilesTest, NewestFirstAndAKnownFileKeepsItsPlace) {
  AddRecentFile("/p/a.kw18", menu_);
  AddRecentFile("/p/b.kw18", menu_);
  AddRecentFile("/p/c.kw18", menu_);
  EXPECT_TRUE(menu_.mnuRecentFile[0].visible);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"/p/c.kw18", "/p/b.kw18", "/p/a.kw18"}));
  AddRecentFile("/p/a.kw18", menu_);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"/p/c.kw18", "/p/b.kw18", "/p/a.kw18"}));
  EXPECT_EQ(Entry(1), "/p/c.kw18");
  // Case matters: another spelling is another file.
  EXPECT_FALSE(IsInRecentFileMenu("/p/A.kw18", menu_));
  AddRecentFile("/p/A.kw18", menu_);
  EXPECT_EQ(Shown().front(), "/p/A.kw18");
}

// A path the settings file cannot hold as it is (a character CP932 lacks,
// a control character) is not listed: its entry would name "Caf?" or split
// into two lines. Japanese paths are listed as they are.
TEST_F(RecentFilesTest, PathsTheSettingsFileCannotHoldAreNotListed) {
  AddRecentFile("/p/a.kw18", menu_);
  for (const char* path : {"/p/Café/b.kw18", "/p/€.kw18", "/p/𠮷野.kw18", "/p/a\nRecentFile9=/x.kw18", "/p/\x01.kw18"}) {
    AddRecentFile(path, menu_);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"/p/a.kw18"})) << path;
  }
  EXPECT_EQ(sys::GetAllSettings(kRecentApp, kRecentSection).size(), 1u);
  AddRecentFile("/p/北谷地区/ｱﾝｶｰ①.kw18", menu_);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"/p/北谷地区/ｱﾝｶｰ①.kw18", "/p/a.kw18"}));
  EXPECT_EQ(Entry(1), "/p/北谷地区/ｱﾝｶｰ①.kw18");
}

TEST_F(RecentFilesTest, AFileOfTheListKeepsItsPlaceBeforeTheMenuIsFilled) {
  // At start-up the project named on the command line is opened before the
  // menu is filled: the list still holds that file once, where it was.
  AddRecentFile("/p/a.kw18", menu_);
  AddRecentFile("/p/b.kw18", menu_);
  RecentFileMenu atStartUp;
  AddRecentFile("/p/a.kw18", atStartUp);
  EXPECT_EQ(sys::GetAllSettings(kRecentApp, kRecentSection).size(), 2u);
  EXPECT_EQ(Entry(1), "/p/b.kw18");
  EXPECT_EQ(Entry(2), "/p/a.kw18");
  EXPECT_EQ(atStartUp.mnuRecentFile[1].caption, "/p/b.kw18");
  EXPECT_EQ(atStartUp.mnuRecentFile[2].caption, "/p/a.kw18");
  EXPECT_FALSE(atStartUp.mnuRecentFile[3].visible);
}

TEST_F(RecentFilesTest, EleventhFilePushesTheFirstOut) {
  for (int i = 1; i <= 11; ++i) AddRecentFile("/p/f" + std::to_string(i) + ".kw18", menu_);
  std::vector<std::string> expected;
  for (int i = 11; i >= 2; --i) expected.push_back("/p/f" + std::to_string(i) + ".kw18");
  EXPECT_EQ(Shown(), expected);
  EXPECT_EQ(sys::GetAllSettings(kRecentApp, kRecentSection).size(), 10u);
  EXPECT_EQ(Entry(10), "/p/f2.kw18");
  EXPECT_FALSE(IsInRecentFileMenu("/p/f1.kw18", menu_));
}

TEST_F(RecentFilesTest, ClearRemovesTheSectionAndTheNextFileStartsANewOne) {
  AddRecentFile("/p/a.kw18", menu_);
  AddRecentFile("/p/b.kw18", menu_);
  ClearRecentFileMenu(menu_);
  for (const auto& item : menu_.mnuRecentFile) {
    EXPECT_FALSE(item.visible);
    EXPECT_TRUE(item.caption.empty());
  }
  EXPECT_TRUE(sys::GetAllSettings(kRecentApp, kRecentSection).empty());
  AddRecentFile("/p/c.kw18", menu_);
  EXPECT_EQ(Entry(1), "/p/c.kw18");
  EXPECT_EQ(Entry(2), "");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"/p/c.kw18"}));
}

TEST_F(RecentFilesTest, ListGrownByHandBeyondTenFillsOnlyTheTenItems) {
  for (int n = 1; n <= 12; ++n)
    sys::SaveSetting(kRecentApp, kRecentSection, "RecentFile" + std::to_string(n),
                     "/p/" + std::to_string(n));
  LoadRecentFileMenu(menu_);
  EXPECT_EQ(Shown().size(), 10u);
  EXPECT_EQ(menu_.mnuRecentFile[10].caption, "/p/10");
}

// A project named by a relative path (from the command line) is stored by
// its absolute path, so opening it later by either name keeps one entry; an
// old list that holds both names of one file shows it once.
TEST_F(RecentFilesTest, OneFileOneEntryByItsAbsolutePath) {
  testsupport::TempDir dir;
  const std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  const std::string a = (dir.Path() / "a.kw18").lexically_normal().string();
  AddRecentFile("a.kw18", menu_);
  AddRecentFile(a, menu_);
  AddRecentFile("./sub/../a.kw18", menu_);
  EXPECT_EQ(Entry(1), a);
  EXPECT_EQ(Entry(2), "");
  EXPECT_EQ(Shown(), (std::vector<std::string>{a}));

  ClearRecentFileMenu(menu_);
  const std::string b = (dir.Path() / "b.kw18").lexically_normal().string();
  sys::SaveSetting(kRecentApp, kRecentSection, "RecentFile1", "b.kw18");
  sys::SaveSetting(kRecentApp, kRecentSection, "RecentFile2", b);
  sys::SaveSetting(kRecentApp, kRecentSection, "RecentFile3", "/p/c.kw18");
  LoadRecentFileMenu(menu_);
  EXPECT_EQ(Shown(), (std::vector<std::string>{b, "/p/c.kw18"}));
  EXPECT_FALSE(menu_.mnuRecentFile[3].visible);
  std::filesystem::current_path(cwd);
}

TEST_F(RecentFilesTest, UnwritableSettingsAreNoFailure) {
  // The settings file's place taken by a folder: nothing stored, nothing raised.
  std::filesystem::create_directories(sys::SettingsFile(kRecentApp));
  EXPECT_NO_THROW(AddRecentFile("/p/a.kw18", menu_));
  EXPECT_NO_THROW(ClearRecentFileMenu(menu_));
}

}  // namespace
