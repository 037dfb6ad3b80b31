// Bounded fuzzing of the readers of the settings files beside the program
// and of the recent-file list, each case in a child with a time limit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>

#include "MainEXE/shell/startup/RecentFiles.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "platform/system/system.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace fs = std::filesystem;
using namespace shellsettings;

namespace {

const char* const kFiles[] = {"PrintSet.ini", "KorvelColor.ini", "AncSystem.ini"};

// Every value the three readers fill, to compare two readings.
struct Values {
  bool pageNo;
  std::array<int32_t, kDoshitsuCount> colours;
  int32_t state, height, width, kekka;
  bool operator==(const Values&) const = default;
};
Values Now() {
  const SettingsState& s = Settings();
  return {s.PrintPageNo, s.DoshitsuColor, s.FormWindowState, s.FormHeight, s.FormWidth, s.FormKekkaHeight};
}
// Values no file gives, so a value a reader left alone shows.
void Sentinels(int32_t v, bool pageNo) {
  SettingsState& s = Settings();
  s.PrintPageNo = pageNo;
  s.DoshitsuColor.fill(v);
  s.FormWindowState = s.FormHeight = s.FormWidth = s.FormKekkaHeight = v;
}
void ReadAll() {
  ReadPrintSetIni();
  ReadColorIni();
  ReadSystemIni();
}

// A damaged settings file, written into all three names: each reader finds
// its own keys or another file's. Reading never rewrites a file that is
// there, and what was read, written back into the damaged file at the next
// confirmation or unload, reads back the same.
TEST(SettingsFuzz, DamagedSettingsFilesAreReadWithoutRewritingAndWhatWasReadWritesBack) {
  testsupport::TestProgramFolder prog;
  DataInit();
  const std::vector<std::string> seeds = {
      "[PrintSet]\r\nPageNo=False\r\n",
      "[ANC_Color]\r\nColor0=16777215\r\nColor1=13158600\r\nColor2=9894650\r\nColor3=10547420\r\n"
      "Color4=15132330\r\nColor5=12648384\r\nColor6=15782570\r\nColor7=13806280\r\nColor8=13814010\r\n"
      "Color9=13828095\r\nColor10=9223890\r\n",
      "[FormSize]\r\nWindowState=0\r\nHeight=7000\r\nWidth=11000\r\n[FormSizeKekka]\r\nHeight=6500\r\n"};
  auto damage = [](const std::string& t, std::mt19937& rng) {
    static const std::vector<std::string> kValues = {"1e39", "-2147483649", "2147483647.5", "&HFFFFFF", "nan",
                                                     "inf", "True", "", "１２３", "\xff\xfe", "-0", "1,5"};
    if (rng() % 3 == 0) return testsupport::Damage(t, rng);
    return testsupport::ReplaceValue(
        t, rng, kValues, [](const std::string& s, size_t i) { return i > 0 && s[i - 1] == '='; }, "\r\n");
  };
  constexpr int kCases = 900;
  int read = 0;
  // The three files made of bytes (none for a folder in their place).
  auto check = [&](const std::string* bytes, std::string& note) {
    Sentinels(-7, true);
    ReadAll();
    for (const char* f : kFiles)
      if (!bytes ? !fs::is_directory(prog.Path() / f) : testsupport::ReadAll(prog.Path() / f) != *bytes)
        return note = std::string(f) + " rewritten", 1;
    const Values first = Now();
    WritePrintSetIni();
    WriteColorIni();
    WriteSystemIni();
    Sentinels(-9, !first.pageNo);
    ReadAll();
    // A folder takes no write: what is read again is what a missing file gives.
    if (!bytes) {
      Sentinels(-7, true);
      ReadAll();
    }
    if (!(Now() == first)) return note = "written back, read otherwise", 2;
    if (!bytes && !fs::is_directory(prog.Path() / kFiles[0])) return note = "a folder replaced", 3;
    note = "read";
    return 0;
  };
  const auto failures = testsupport::FuzzReaderWith(seeds, kCases, 5, 81103, damage, [&](const std::string& bytes, std::string& note) {
    for (const char* f : kFiles) testsupport::WriteAll(prog.Path() / f, bytes);
    return check(&bytes, note);
  }, &read);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  // Damaged as real files are (empty, cut, a flipped byte, a huge number,
  // saved as UTF-16, a folder in their place): as above.
  for (const std::string& seed : seeds) {
    const auto everyday = testsupport::CheckEverydayDamage(seed, 10, [&](const testsupport::DamagedFile& d, std::string& note) {
      for (const char* f : kFiles) testsupport::PutInPlace(prog.Path() / f, d);
      return check(d.kind == testsupport::DamageKind::Folder ? nullptr : &d.bytes, note);
    });
    for (const std::string& f : everyday) ADD_FAILURE() << f;
  }
  for (const char* f : kFiles) fs::remove_all(prog.Path() / f);
  std::cout << "fuzz settings files: " << testsupport::FuzzCases(kCases) << " cases, " << read << " read, "
            << failures.size() << " failed\n";
  DataInit();
}

// A damaged recent-file list: the menu shows at most ten distinct paths
// from the top with its separator, and a file opened next becomes
// "RecentFile1" and is shown while the section holds no more than ten.
TEST(SettingsFuzz, DamagedRecentFileListsFillAWellFormedMenuAndTakeTheNextFile) {
  testsupport::TempDir cfg;
  setenv("KORVEL18_CONFIG_HOME", cfg.Str().c_str(), 1);
  const std::string file = sys::SettingsFile(kRecentApp);
  std::string list = "[Recent Files]\r\n";
  for (int n = 1; n <= 10; ++n) list += "RecentFile" + std::to_string(n) + "=\"/p/案件" + std::to_string(n) + ".kw18\"\r\n";
  const std::vector<std::string> seeds = {vb::ToCP932(list),
                                          vb::ToCP932("[Other]\r\nKey=1\r\n" + list + "[Last]\r\nA=b\r\n")};
  auto wellFormed = [](const RecentFileMenu& m, std::string& note) {
    int shown = 0;
    std::set<std::string> seen;
    for (int n = 1; n <= kRecentMax; ++n) {
      const auto& it = m.mnuRecentFile[static_cast<size_t>(n)];
      if (!it.visible) continue;
      if (n != shown + 1) return note = "a gap in the menu", false;
      if (it.caption.empty()) return note = "an empty item shown", false;
      if (!seen.insert(it.caption).second) return note = "a file shown twice", false;
      ++shown;
    }
    if (m.mnuRecentFile[0].visible != (shown > 0)) return note = "separator without items", false;
    return true;
  };
  // A value no file can be named by (a line of 1 MB, the File menu as wide)
  // takes no item: the files after it move up.
  {
    testsupport::WriteAll(file, vb::ToCP932("[Recent Files]\r\nRecentFile1=\"/p/" + std::string(1 << 20, 'a') +
                                            ".kw18\"\r\nRecentFile2=\"/p/案件.kw18\"\r\nRecentFile3=\"/p/" +
                                            std::string(4090, 'b') + "\"\r\n"));
    RecentFileMenu menu;
    LoadRecentFileMenu(menu);
    std::string note;
    EXPECT_TRUE(wellFormed(menu, note)) << note;
    EXPECT_EQ(menu.mnuRecentFile[1].caption, "/p/案件.kw18");
    EXPECT_EQ(menu.mnuRecentFile[2].caption, "/p/" + std::string(4090, 'b'));  // a long name is still a name
    EXPECT_FALSE(menu.mnuRecentFile[3].visible);
  }
  constexpr int kCases = 600;
  int read = 0;
  auto check = [&](std::string& note) {
    RecentFileMenu menu;
    LoadRecentFileMenu(menu);
    if (!wellFormed(menu, note)) return 1;
    const std::string next = "/p/next.kw18";
    AddRecentFile(next, menu);
    if (!wellFormed(menu, note)) return 2;
    if (sys::GetSetting(kRecentApp, kRecentSection, "RecentFile1") != next) return note = "not the newest", 3;
    if (sys::GetAllSettings(kRecentApp, kRecentSection).size() <= static_cast<size_t>(kRecentMax) &&
        !IsInRecentFileMenu(next, menu))
      return note = "the next file not shown", 4;
    note = "read";
    return 0;
  };
  const auto failures = testsupport::FuzzReader(seeds, kCases, 5, 81104, [&](const std::string& bytes, std::string& note) {
    testsupport::WriteAll(file, bytes);
    return check(note);
  }, true, &read);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  // Damaged as real files are (empty, cut, a flipped byte, a huge number,
  // saved as UTF-8 or UTF-16): as above. A folder in the list's place: the
  // menu shows what the settings hold (nothing), well formed, and the
  // folder stays.
  const auto everyday = testsupport::CheckEverydayDamage(seeds[0], 10, [&](const testsupport::DamagedFile& d, std::string& note) {
    testsupport::PutInPlace(file, d);
    if (d.kind != testsupport::DamageKind::Folder) return check(note);
    RecentFileMenu menu;
    LoadRecentFileMenu(menu);
    AddRecentFile("/p/next.kw18", menu);
    if (!wellFormed(menu, note)) return 5;
    if (menu.mnuRecentFile[0].visible) return note = "a folder lists files", 6;
    if (!std::filesystem::is_directory(file)) return note = "the folder was replaced", 7;
    return 0;
  });
  for (const std::string& f : everyday) ADD_FAILURE() << f;
  unsetenv("KORVEL18_CONFIG_HOME");
  std::cout << "fuzz recent-file list: " << testsupport::FuzzCases(kCases) << " cases, " << read << " read, "
            << failures.size() << " failed\n";
}

}  // namespace
