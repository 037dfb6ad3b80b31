// Bounded fuzzing of the profile reader under the sanitizers: damaged copies
// of delivered ini files (Sorvant.ini, SeinouAnzen.ini, an anchor table's
// ini), each case in a child with a time limit. A look-up answers as the
// snapshot of the same bytes answers, every key its section lists reads, and
// a key written into the damaged file reads back while every other key keeps
// its value.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <random>

#include "platform/profile/profile.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

using Values = std::map<std::pair<std::string, std::string>, std::string>;

// Whether a look-up by this name can find the bytes it was listed from: a
// name whose damaged bytes make no character lists with U+FFFD, and one of
// the NEC-selected IBM extensions (lead bytes ED, EE) lists as the character
// whose own code is the IBM one (lead FA to FC), as the system's conversion
// gives it. The program looks up only names it knows.
bool NameComesBack(const std::string& name) {
  if (name.find("\xEF\xBF\xBD") != std::string::npos) return false;
  const std::string cp = vb::ToCP932(name);
  for (size_t i = 0; i < cp.size(); ++i) {
    const auto c = static_cast<unsigned char>(cp[i]);
    if (c >= 0xFA && c <= 0xFC) return false;
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ++i;
  }
  return true;
}

// Every key of every section as the plain look-ups give it.
Values ReadEvery(const std::string& path) {
  Values v;
  for (const std::string& s : profile::GetPrivateProfileSectionNames(path))
    for (const std::string& k : profile::GetPrivateProfileKeys(s, path))
      if (NameComesBack(s) && NameComesBack(k))
        v.emplace(std::pair(s, k), profile::GetPrivateProfileString(s, k, "<none>", 4096, path));
  return v;
}

// The damaged file at path: every listed key reads, the snapshot agrees, a
// key written reads back and every other key keeps its value.
int CheckDamagedIni(const std::string& path, std::string& note) {
  const Values before = ReadEvery(path);
  const profile::ProfileSnapshot snap(path);
  if (!snap.Loaded()) return note = "the snapshot did not load", 1;
  for (const auto& [at, value] : before) {
    if (value == "<none>") return note = "listed key " + at.first + "/" + at.second + " does not read", 2;
    if (snap.GetString(at.first, at.second, "<none>", 4096) != value)
      return note = "the snapshot reads " + at.first + "/" + at.second + " apart", 3;
  }
  if (!profile::WritePrivateProfileString("WebPage", "Zq9", "written", path)) return note = "the write failed", 4;
  if (profile::GetPrivateProfileString("WebPage", "Zq9", "<none>", 64, path) != "written")
    return note = "the written key does not read back", 5;
  Values after = ReadEvery(path);
  after.erase(std::pair<std::string, std::string>("WebPage", "Zq9"));
  for (const auto& [at, value] : before) {
    const auto it = after.find(at);
    if (it == after.end() || it->second != value)
      return note = "the write changed " + at.first + "/" + at.second, 6;
  }
  if (!before.empty()) note = "read";
  return 0;
}

TEST(ProfileFuzz, DamagedIniFilesAnswerAsTheirSnapshotAndKeepOtherKeysOnAWrite) {
  testsupport::TestProgramFolder prog;
  std::vector<std::string> seeds;
  for (const char* rel : {"Sorvant/Sorvant.ini", "HanData/Default/SeinouAnzen.ini", "KorvelData/Default/M_2.ini"}) {
    seeds.push_back(testsupport::ReadAll(prog.Path() / rel));
    ASSERT_FALSE(seeds.back().empty()) << rel;
  }
  const std::string path = (prog.Path() / "damaged.ini").string();
  constexpr int kCases = 600;
  int read = 0;
  const auto failures = testsupport::FuzzReader(seeds, kCases, 5, 74105, [&](const std::string& bytes, std::string& note) {
    testsupport::WriteAll(path, bytes);
    return CheckDamagedIni(path, note);
  }, true, &read);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  EXPECT_GT(read, kCases / 2);
  std::cout << "fuzz profile (ini) files: " << kCases << " cases, " << read << " with keys, " << failures.size()
            << " failed\n";
}

// The same files damaged as real files are (empty, cut, a flipped byte, a
// huge number, saved as UTF-8 or UTF-16): read as above; with a folder in
// the file's place nothing reads and a write fails, leaving the folder.
TEST(ProfileFuzz, EverydayDamageAnswersAsTheSnapshotAndAFolderTakesNoWrite) {
  testsupport::TestProgramFolder prog;
  const std::string path = (prog.Path() / "damaged.ini").string();
  for (const char* rel : {"Sorvant/Sorvant.ini", "HanData/Default/SeinouAnzen.ini", "KorvelData/Default/M_2.ini"}) {
    const std::string seed = testsupport::ReadAll(prog.Path() / rel);
    ASSERT_FALSE(seed.empty()) << rel;
    const auto failures = testsupport::CheckEverydayDamage(seed, 10, [&](const testsupport::DamagedFile& d, std::string& note) {
      testsupport::PutInPlace(path, d);
      if (d.kind != testsupport::DamageKind::Folder) return CheckDamagedIni(path, note);
      if (!ReadEvery(path).empty()) return note = "a folder lists keys", 7;
      if (profile::GetPrivateProfileString("WebPage", "Zq9", "<none>", 64, path) != "<none>") return note = "a folder reads", 8;
      if (profile::WritePrivateProfileString("WebPage", "Zq9", "written", path)) return note = "a write into a folder succeeded", 9;
      if (!std::filesystem::is_directory(path)) return note = "the write replaced the folder", 10;
      return 0;
    });
    for (const std::string& f : failures) ADD_FAILURE() << rel << ": " << f;
  }
}

}  // namespace
