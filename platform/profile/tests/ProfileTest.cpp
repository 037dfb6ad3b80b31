#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "platform/testsupport/TestProgramFolder.h"
#include "platform/profile/profile.h"
#include "platform/profile/replacefile.h"
#include "platform/testsupport/Damage.h"

using testsupport::ReadAll;
using testsupport::TempDir;
using testsupport::WriteAll;

namespace {

// A byte string literal with its NULs.
template <size_t N>
std::string Bytes(const char (&s)[N]) {
  return std::string(s, N - 1);
}

// CP932 bytes: τ 83 D1, α 83 BF, ア 83 41, ヂ 83 61 (trail byte 'a'), イ 83 43.
const std::string kFixture =
    "; settings\r\n"
    "[General]\r\n"
    "Name=abc\r\n"
    "  Count = 12 \r\n"
    "Unknown line\r\n"
    "\r\n"
    "[\x83\xD1]\r\n"
    "\x83\xD1=\x83\xBF\r\n"
    "Quoted=\"  x y \"\r\n"
    "Half=\"open\r\n"
    "\x83\x41=1\r\n"
    "Kana=\x83\x41\x83\x43\r\n"
    "Mixed=a\x83\x41" "b\r\n"
    "\r\n"
    "[Last]\n"
    "k=v\n";

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace profiletest {

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.Str() + "/test.ini";
    WriteAll(path, kFixture);
  }
  std::string Get(std::string_view s, std::string_view k, std::string_view def = "<none>",
                  size_t size = 256) {
    return profile::GetPrivateProfileString(s, k, def, size, path);
  }
  TempDir dir;
  std::string path;
};

}  // namespace profiletest

using profiletest::ProfileTest;

namespace {

TEST_F(ProfileTest, ReadsValuesAndDefaults) {
  EXPECT_EQ(Get("General", "Name"), "abc");
  EXPECT_EQ(profile::GetLastError(), profile::ERROR_SUCCESS);
  // Names without regard to ASCII case, blanks around names and values trimmed.
  EXPECT_EQ(Get("general", "NAME"), "abc");
  EXPECT_EQ(Get(" GENERAL ", " count "), "12");
  EXPECT_EQ(Get("τ", "τ"), "α");
  // ヂ differs from ア only by the case of its trail byte: not the same key.
  EXPECT_EQ(Get("τ", "ア"), "1");
  EXPECT_EQ(Get("τ", "ヂ"), "<none>");
  // One pair of quotes is removed and what they hold kept; a lone quote stays.
  EXPECT_EQ(Get("τ", "Quoted"), "  x y ");
  EXPECT_EQ(Get("τ", "Half"), "\"open");
  // LF-only lines read as well.
  EXPECT_EQ(Get("Last", "k"), "v");

  EXPECT_EQ(Get("General", "Missing", "def"), "def");
  EXPECT_EQ(profile::GetLastError(), profile::ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Get("NoSection", "Name", "def"), "def");
  EXPECT_EQ(Get("General", "Unknown line", "def"), "def");
  // The default loses its trailing blanks, as the original did.
  EXPECT_EQ(Get("General", "Missing", "d e  "), "d e");

  EXPECT_EQ(profile::GetPrivateProfileString("General", "Name", "def", 256, dir.Str() + "/no.ini"),
            "def");
  EXPECT_EQ(profile::GetLastError(), profile::ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(profile::GetPrivateProfileString("General", "Name", "def", 256,
                                             dir.Str() + "/nofolder/no.ini"),
            "def");
  EXPECT_EQ(profile::GetLastError(), profile::ERROR_PATH_NOT_FOUND);
}

TEST_F(ProfileTest, IntegerValues) {
  EXPECT_EQ(profile::GetPrivateProfileInt("General", "Count", 7, path), 12);
  EXPECT_EQ(profile::GetPrivateProfileInt("General", "Name", 7, path), 0);
  EXPECT_EQ(profile::GetPrivateProfileInt("General", "None", 7, path), 7);
  WriteAll(path, "[a]\r\nn=-42x\r\ne=\r\nbig=99999999999\r\n");
  EXPECT_EQ(profile::GetPrivateProfileInt("a", "n", 7, path), -42);
  EXPECT_EQ(profile::GetPrivateProfileInt("a", "e", 7, path), 7);
  EXPECT_EQ(profile::GetPrivateProfileInt("a", "big", 7, path), 2147483647);
}

TEST_F(ProfileTest, CutToBufferInCp932Bytes) {
  struct Case {
    const char* key;
    size_t size;
    const char* expect;
  } cases[] = {
      {"Kana", 0, ""},     {"Kana", 1, ""},       {"Kana", 2, ""},
      {"Kana", 3, "ア"},   {"Kana", 4, "ア"},     {"Kana", 5, "アイ"},
      {"Mixed", 2, "a"},   {"Mixed", 3, "a"},     {"Mixed", 4, "aア"},
      {"Mixed", 5, "aアb"}, {"Mixed", 100, "aアb"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Get("τ", c.key, "", c.size), c.expect) << c.key << " " << c.size;
  }
  EXPECT_EQ(Get("τ", "Kana", "", 4), "ア");
  EXPECT_EQ(profile::GetLastError(), profile::ERROR_MORE_DATA);
  // The default is cut the same way.
  EXPECT_EQ(Get("τ", "None", "イイ", 4), "イ");
}

TEST_F(ProfileTest, UpdateInPlaceKeepsEveryOtherLine) {
  ASSERT_TRUE(profile::WritePrivateProfileString("GENERAL", "count", "13", path));
  ASSERT_TRUE(profile::WritePrivateProfileString("τ", "τ", " β ", path));
  // Key spelling from the file; value trimmed; LF lines come back as CRLF.
  const std::string expect =
      "; settings\r\n"
      "[General]\r\n"
      "Name=abc\r\n"
      "Count=13\r\n"
      "Unknown line\r\n"
      "\r\n"
      "[\x83\xD1]\r\n"
      "\x83\xD1=\x83\xC0\r\n"
      "Quoted=\"  x y \"\r\n"
      "Half=\"open\r\n"
      "\x83\x41=1\r\n"
      "Kana=\x83\x41\x83\x43\r\n"
      "Mixed=a\x83\x41" "b\r\n"
      "\r\n"
      "[Last]\r\n"
      "k=v\r\n";
  EXPECT_EQ(ReadAll(path), expect);
  EXPECT_EQ(Get("general", "count"), "13");
}

TEST_F(ProfileTest, NewKeysAndSectionsGoAtTheEnd) {
  ASSERT_TRUE(profile::WritePrivateProfileString("general", "New", "1", path));
  ASSERT_TRUE(profile::WritePrivateProfileString("Added", "x", "y", path));
  ASSERT_TRUE(profile::WritePrivateProfileString("Last", "k2", "v2", path));
  std::string s = ReadAll(path);
  // After the section's last non-blank line, so the blank separator stays.
  EXPECT_NE(s.find("Unknown line\r\nNew=1\r\n\r\n[\x83\xD1]"), std::string::npos) << s;
  EXPECT_TRUE(s.ends_with("\r\n\r\n[Last]\r\nk=v\r\nk2=v2\r\n[Added]\r\nx=y\r\n")) << s;
  EXPECT_EQ(Get("Added", "X"), "y");
}

TEST_F(ProfileTest, DeletesKeysAndSections) {
  ASSERT_TRUE(profile::WritePrivateProfileString("General", "name", std::nullopt, path));
  EXPECT_EQ(Get("General", "Name"), "<none>");
  EXPECT_EQ(Get("General", "Count"), "12");
  ASSERT_TRUE(profile::WritePrivateProfileString("τ", std::nullopt, std::nullopt, path));
  EXPECT_EQ(ReadAll(path),
            "; settings\r\n[General]\r\n  Count = 12 \r\nUnknown line\r\n\r\n[Last]\r\nk=v\r\n");
  // Deleting what is not there changes nothing and creates no file.
  std::string missing = dir.Str() + "/none.ini";
  EXPECT_TRUE(profile::WritePrivateProfileString("a", "b", std::nullopt, missing));
  EXPECT_TRUE(profile::WritePrivateProfileString("a", std::nullopt, std::nullopt, missing));
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(ProfileTest, NewFileAndSectionLists) {
  std::string p = dir.Str() + "/new.ini";
  ASSERT_TRUE(profile::WritePrivateProfileString("S", "τ", "値", p));
  ASSERT_TRUE(profile::WritePrivateProfileString("S", "b", "\"q\"", p));
  EXPECT_EQ(ReadAll(p), "[S]\r\n\x83\xD1=\x92\x6C\r\nb=\"q\"\r\n");
  EXPECT_EQ(profile::GetPrivateProfileSection("s", p),
            (std::vector<std::string>{"τ=値", "b=q"}));
  EXPECT_EQ(profile::GetPrivateProfileKeys("S", p), (std::vector<std::string>{"τ", "b"}));
  EXPECT_EQ(profile::GetPrivateProfileSectionNames(path),
            (std::vector<std::string>{"General", "τ", "Last"}));
}

TEST_F(ProfileTest, RefusesLineBreaksAndMissingFolders) {
  EXPECT_FALSE(profile::WritePrivateProfileString("General", "Name", "a\r\n[Evil]", path));
  EXPECT_EQ(profile::GetLastError(), profile::ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(profile::WritePrivateProfileString("", "Name", "a", path));
  EXPECT_EQ(ReadAll(path), kFixture);
  EXPECT_FALSE(profile::WritePrivateProfileString("a", "b", "c", dir.Str() + "/no/x.ini"));
  EXPECT_EQ(profile::GetLastError(), profile::ERROR_PATH_NOT_FOUND);
}

TEST_F(ProfileTest, WriteIntoReadOnlyFolderFailsAndKeepsFile) {
  chmod(path.c_str(), 0666);
  chmod(dir.Str().c_str(), 0555);
  int code = testsupport::RunUnprivileged([&] {
    bool ok = profile::WritePrivateProfileString("General", "Name", "changed", path);
    return ok ? 0 : static_cast<int>(profile::GetLastError());
  });
  chmod(dir.Str().c_str(), 0755);
  if (code == -1) GTEST_SKIP() << "cannot drop privileges";
  EXPECT_EQ(code, 5);
  EXPECT_EQ(ReadAll(path), kFixture);
  // No temporary is left behind.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.Path())) (void)e, ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(ProfileTest, ReadOnlyFileIsAccessDenied) {
  chmod(path.c_str(), 0444);
  int code = testsupport::RunUnprivileged([&] {
    bool ok = profile::WritePrivateProfileString("General", "Name", "changed", path);
    return ok ? 0 : static_cast<int>(profile::GetLastError());
  });
  if (code == -1) GTEST_SKIP() << "cannot drop privileges";
  EXPECT_EQ(code, 5);
  EXPECT_EQ(ReadAll(path), kFixture);
}

// Whoever runs the program: root passes every access() test, so the mode
// bits decide. Every writer goes through the same replace.
TEST_F(ProfileTest, AFileMarkedReadOnlyIsKeptEvenForRoot) {
  chmod(path.c_str(), 0444);
  EXPECT_FALSE(profile::WritePrivateProfileString("General", "Name", "changed", path));
  EXPECT_EQ(profile::GetLastError(), profile::ERROR_ACCESS_DENIED);
  EXPECT_EQ(profile::ReplaceFile(path, "new"), EACCES);
  EXPECT_EQ(ReadAll(path), kFixture);
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.Path())) (void)e, ++files;
  EXPECT_EQ(files, 1);  // no temporary either
  chmod(path.c_str(), 0644);
  EXPECT_EQ(profile::ReplaceFile(path, "new"), 0);
}

// A library that writes by path keeps the mode of the file it is given: the
// temporary carries the target's, or a new file's, never mkostemp's 0600
// (delivered documents became unreadable to other users).
TEST_F(ProfileTest, ATemporaryForALibraryHasTheModeOfItsTarget) {
  const mode_t mask = umask(022);
  std::string temp, resolved;
  ASSERT_EQ(profile::MakeTempBeside(dir.Str() + "/new.docx", temp, resolved), 0);
  EXPECT_EQ(resolved, dir.Str() + "/new.docx");
  struct stat st {};
  ASSERT_EQ(stat(temp.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  EXPECT_TRUE(profile::IsWriterLeftover(std::filesystem::path(temp).filename().string()));
  chmod(path.c_str(), 0640);
  std::string temp2;
  ASSERT_EQ(profile::MakeTempBeside(path, temp2, resolved), 0);
  ASSERT_EQ(stat(temp2.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  umask(mask);
}

TEST_F(ProfileTest, SeveralWritesLandTogetherOrNotAtAll) {
  // Applied in order, as one by one: the new key, then its update, then a deletion.
  ASSERT_TRUE(profile::WritePrivateProfileStrings({{"Added", "x", "1"},
                                                   {"Added", "x", "2"},
                                                   {"General", "Name", std::nullopt},
                                                   {"General", "Count", "13"}},
                                                  path));
  EXPECT_EQ(Get("Added", "x"), "2");
  EXPECT_EQ(Get("General", "Name"), "<none>");
  EXPECT_EQ(Get("General", "Count"), "13");
  const std::string after = ReadAll(path);
  // One refused value refuses the whole set before anything is written.
  EXPECT_FALSE(profile::WritePrivateProfileStrings({{"General", "Count", "14"}, {"Added", "y", "a\nb"}}, path));
  EXPECT_EQ(profile::GetLastError(), profile::ERROR_INVALID_PARAMETER);
  EXPECT_EQ(ReadAll(path), after);
  // A file that cannot be replaced stays as it was.
  chmod(path.c_str(), 0444);
  int code = testsupport::RunUnprivileged([&] {
    bool ok = profile::WritePrivateProfileStrings({{"General", "Count", "15"}, {"Added", "z", "1"}}, path);
    return ok ? 0 : static_cast<int>(profile::GetLastError());
  });
  chmod(path.c_str(), 0644);
  if (code == -1) GTEST_SKIP() << "cannot drop privileges";
  EXPECT_EQ(code, 5);
  EXPECT_EQ(ReadAll(path), after);
}

TEST(ProfileErrors, ErrnoMapping) {
  struct {
    int err;
    uint32_t code;
  } cases[] = {{ENOENT, 2}, {ENOTDIR, 3}, {EMFILE, 4}, {EACCES, 5}, {EPERM, 5},
               {ENOMEM, 8}, {EROFS, 19},  {ENOSPC, 112}, {0, 0}};
  for (auto c : cases) EXPECT_EQ(profile::ErrorFromErrno(c.err), c.code) << c.err;
}

TEST_F(ProfileTest, DamagedFilesAreReadSanely) {
  // NUL ends what a line says; a header without "]" names the rest of the line.
  WriteAll(path, Bytes("[A\r\nk=v\0junk\r\n[B]\0x\r\nn\0=1\r\n"));
  EXPECT_EQ(Get("A", "k"), "v");
  EXPECT_EQ(Get("B", "n", "def"), "def");
  ASSERT_TRUE(profile::WritePrivateProfileString("A", "z", "1", path));
  // Untouched lines keep their bytes, NULs included.
  EXPECT_NE(ReadAll(path).find(Bytes("k=v\0junk\r\nz=1\r\n")), std::string::npos);

  std::string longLine = "[L]\r\nk=" + std::string(1 << 20, 'x') + "\r\n";
  WriteAll(path, longLine);
  EXPECT_EQ(Get("L", "k", "", 6), "xxxxx");

  // Oversized files are refused, not read.
  WriteAll(path, "[a]\r\nk=v\r\n" + std::string(profile::kMaxFileBytes, ';'));
  EXPECT_EQ(Get("a", "k", "def"), "def");
  EXPECT_EQ(profile::GetLastError(), profile::ERROR_FILE_TOO_LARGE);
  EXPECT_FALSE(profile::WritePrivateProfileString("a", "k", "w", path));

  // Random bytes: every call returns, nothing crashes.
  std::mt19937 rng(testsupport::FuzzSeed(12345));
  const char alphabet[] = "[]=;\r\n\0 ab\x83\xD1\"";
  for (int round = 0; round < testsupport::FuzzCases(60); ++round) {
    std::string bytes;
    size_t n = rng() % 300;
    for (size_t i = 0; i < n; ++i) bytes += alphabet[rng() % (sizeof alphabet - 1)];
    WriteAll(path, bytes);
    (void)Get("a", "b");
    (void)profile::GetPrivateProfileSectionNames(path);
    ASSERT_TRUE(profile::WritePrivateProfileString("ab", "b", "1", path));
    EXPECT_EQ(Get("ab", "b"), "1");
  }
}

}  // namespace

TEST_F(ProfileTest, ASnapshotReadsTheFileOnceAndAnswersAsTheFileDidThen) {
  const profile::ProfileSnapshot snap(path);
  ASSERT_TRUE(snap.Loaded());
  WriteAll(path, "[General]\r\nName=changed\r\n");
  EXPECT_EQ(snap.GetString("General", "Name", "<none>", 256), "abc");
  EXPECT_EQ(Get("General", "Name"), "changed");  // a plain call reads afresh
  std::filesystem::remove(path);
  EXPECT_EQ(snap.GetString(" general ", "COUNT", "<none>", 256), "12");
  EXPECT_EQ(snap.GetInt("General", "Count", 7), 12);
  EXPECT_EQ(snap.GetString("General", "Missing", "d e  ", 256), "d e");
  EXPECT_EQ(profile::GetLastError(), profile::ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(snap.GetString("τ", "Kana", "", 3), "ア");  // cut to the buffer as a call would
  EXPECT_EQ(profile::GetLastError(), profile::ERROR_MORE_DATA);

  // A file that could not be read gives its error at every look-up.
  const profile::ProfileSnapshot none(dir.Str() + "/nofolder/no.ini");
  EXPECT_FALSE(none.Loaded());
  EXPECT_EQ(none.GetString("General", "Name", "def", 256), "def");
  EXPECT_EQ(profile::GetLastError(), profile::ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(none.GetInt("General", "Count", 7), 7);
}

// Section and key names are converted to CP932 once per thread and kept:
// a name asked again, with other blanks or cases, on another thread, or
// after more names than are kept, finds its own entry.
TEST_F(ProfileTest, NamesAskedAgainFindTheirOwnEntries) {
  // 区 8B E6, 値 92 6C: "[区N]" holding "値=N" and "v=N", for 1500 sections.
  constexpr int kSections = 1500;
  std::string text;
  for (int i = 0; i < kSections; ++i)
    text += "[\x8B\xE6" + std::to_string(i) + "]\r\n\x92\x6C=" + std::to_string(i) + "\r\nv=" +
            std::to_string(i) + "\r\n";
  WriteAll(path, text);
  auto readAll = [this] {
    const profile::ProfileSnapshot snap(path);
    int wrong = 0;
    for (int round = 0; round < 2; ++round)
      for (int i = 0; i < kSections; ++i) {
        const std::string section = "区" + std::to_string(i), n = std::to_string(i);
        wrong += snap.GetString(section, "値", "", 256) != n;
        wrong += snap.GetString(round ? " " + section + " " : section, round ? "V" : "v", "", 256) != n;
      }
    wrong += snap.GetString("区1", "区1", "none", 256) != "none";
    return wrong;
  };
  EXPECT_EQ(readAll(), 0);
  int onThread = -1;
  std::thread t([&] { onThread = readAll(); });
  t.join();
  EXPECT_EQ(onThread, 0);
}

// The tidy of each open lists the folder again whenever it may hold something
// to remove: a leftover made since it was last listed, or the temporary of a
// writer that has ended since (such a name keeps the folder from being
// remembered, though nothing in it changes when its writer ends).
TEST(RecoverFolderIfChanged, RemovesWhatTheFullTidyRemovesAsTheFolderChanges) {
  namespace fs = std::filesystem;
  TempDir dir;
  const std::string d = dir.Str();
  WriteAll(d + "/a.kw18", "x");
  // A margin of -1 second: every folder counts as settled, so only its own
  // times tell. Each change waits until the file system clock has passed the
  // folder's time (a file written elsewhere gets a later time), so that the
  // change shows in the folder's time.
  auto quick = [&] { return profile::RecoverFolderIfChanged(d, -1); };
  TempDir clock;
  auto pause = [&] {
    const auto folder = fs::last_write_time(d);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < until) {
      WriteAll(clock.Path() / "tick", "x");
      if (fs::last_write_time(clock.Path() / "tick") > folder) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "the file system clock stands still";
  };
  EXPECT_TRUE(quick().empty());
  EXPECT_TRUE(quick().empty());

  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  const std::string left = "a.kw18.~tmp" + std::to_string(dead) + "-Ab12Cd";
  pause();
  WriteAll(d + "/" + left, "half");
  EXPECT_EQ(quick(), std::vector<std::string>{left});
  EXPECT_FALSE(fs::exists(d + "/" + left));
  EXPECT_TRUE(quick().empty());

  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  const pid_t live = fork();
  if (live == 0) {
    close(gate[1]);
    char c;
    (void)!read(gate[0], &c, 1);
    _exit(0);
  }
  close(gate[0]);
  const std::string running = "a.kw18.~tmp" + std::to_string(live) + "-Ab12Cd";
  pause();
  WriteAll(d + "/" + running, "half");
  EXPECT_TRUE(quick().empty());
  EXPECT_TRUE(quick().empty());
  EXPECT_TRUE(fs::exists(d + "/" + running));
  close(gate[1]);
  waitpid(live, nullptr, 0);
  EXPECT_EQ(quick(), std::vector<std::string>{running});
  EXPECT_FALSE(fs::exists(d + "/" + running));
}
