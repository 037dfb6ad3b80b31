#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Wait.h"
#include "platform/system/LateLibrary.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

using testsupport::ReadAll;
using testsupport::TempDir;
using testsupport::WriteAll;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the life of the object.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) had_ = true, old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

int Files(const fs::path& dir) {
  int n = 0;
  for (auto& e : fs::directory_iterator(dir)) (void)e, ++n;
  return n;
}

TEST(AppPath, FromEnvironmentOrExecutable) {
  {
    EnvVar e("KORVEL18_HOME", "/opt/korvel");  // fixed-path-ok: never opened
    EXPECT_EQ(sys::GetAppPath(), "/opt/korvel/");  // fixed-path-ok: never opened
  }
  {
    EnvVar e("KORVEL18_HOME", "/opt/korvel/");  // fixed-path-ok: never opened
    EXPECT_EQ(sys::GetAppPath(), "/opt/korvel/");  // fixed-path-ok: never opened
  }
  EnvVar e("KORVEL18_HOME", nullptr);
  std::string exe = fs::read_symlink("/proc/self/exe").parent_path().string() + "/";
  EXPECT_EQ(sys::GetAppPath(), exe);
}

TEST(NativePath, SeparatorsAndLetterCase) {
  TempDir dir;
  fs::create_directories(dir.Path() / "KorvelData" / "AncDB00");
  WriteAll(dir.Path() / "KorvelData" / "AncDB00" / "dbTMST.mdb", "x");
  std::string base = dir.Str() + "/";
  std::string exact = base + "KorvelData/AncDB00/dbTMST.mdb";

  EXPECT_EQ(sys::NativePath(base + "KorvelData\\AncDB00\\dbTMST.mdb"), exact);
  EXPECT_EQ(sys::NativePath(base + "\\KorvelData\\\\AncDB00\\dbTMST.mdb"), exact);
  EXPECT_EQ(sys::NativePath(base + "korveldata\\ANCDB00\\DBtmst.MDB"), exact);
  // A file not yet there lands in the folder as it exists on disk.
  EXPECT_EQ(sys::NativePath(base + "KORVELDATA\\New\\a.mdb"), base + "KorvelData/New/a.mdb");
  EXPECT_EQ(sys::NativePath("a\\\\b\\c"), "a/b/c");
  EXPECT_EQ(sys::NativePath(""), "");
}

// Whatever the path names, the read ends and holds at most the bound: a
// sparse file is refused by its size, a device without size and a pipe are
// read in steps, and a FIFO nobody writes to does not wait.
TEST(ReadFileBounded, ReadsUpToTheBoundWhateverThePathNames) {
  TempDir dir;
  const std::string small = dir.Str() + "/small.bin", full = dir.Str() + "/full.bin", sparse = dir.Str() + "/sparse.bin";
  WriteAll(small, std::string("a\0b", 3));
  WriteAll(full, std::string(4096, 'x'));
  WriteAll(sparse, "");
  fs::resize_file(sparse, 4097);
  const std::string fifo = dir.Str() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    sys::FileRead result;
    std::string text;
  } rows[] = {
      {small, sys::FileRead::kRead, std::string("a\0b", 3)},
      {full, sys::FileRead::kRead, std::string(4096, 'x')},  // the bound itself is taken
      {sparse, sys::FileRead::kTooLarge, ""},
      {"/dev/zero", sys::FileRead::kTooLarge, ""},
      {fifo, sys::FileRead::kRead, ""},
      {dir.Str() + "/missing.bin", sys::FileRead::kCannotOpen, ""},
      {dir.Str(), sys::FileRead::kRead, ""},  // a folder opens but reads nothing
      // a read that fails (the process's memory at address 0 answers EIO)
      {"/proc/self/mem", sys::FileRead::kCannotOpen, ""},
  };
  for (const auto& r : rows) {
    std::string text = "left over";
    EXPECT_EQ(sys::ReadFileBounded(r.path, 4096, text), r.result) << r.path;
    EXPECT_EQ(text, r.text) << r.path;
  }

  // A pipe with data: no size, read in steps of less than what it holds.
  const int w = ::open(fifo.c_str(), O_RDWR);
  ASSERT_GE(w, 0);
  std::string sent(2000, '\0');
  for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>('a' + i % 26);
  ASSERT_EQ(::write(w, sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
  std::string text;
  EXPECT_EQ(sys::ReadFileBounded(fifo, 4096, text), sys::FileRead::kRead);
  EXPECT_EQ(text, sent);
  ASSERT_EQ(::write(w, sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
  EXPECT_EQ(sys::ReadFileBounded(fifo, 1500, text), sys::FileRead::kTooLarge);
  EXPECT_EQ(text, "");
  ::close(w);
}

TEST(AtomicWrite, ReplacesAndKeepsOldFileOnFailure) {
  TempDir dir;
  std::string p = dir.Str() + "/data.bin";
  sys::WriteFileAtomic(p, std::string("a\0b", 3));
  EXPECT_EQ(ReadAll(p), std::string("a\0b", 3));
  chmod(p.c_str(), 0640);
  sys::WriteFileAtomic(p, "new");
  EXPECT_EQ(ReadAll(p), "new");
  struct stat st;
  stat(p.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // permissions survive the replacement

  {
    // Nothing replaces the target until Commit.
    sys::AtomicFileWriter w(p);
    w.Write("partial");
    EXPECT_EQ(Files(dir.Path()), 2);
  }
  EXPECT_EQ(ReadAll(p), "new");
  EXPECT_EQ(Files(dir.Path()), 1);

  // Many small writes and one large one arrive in order.
  std::string expect;
  {
    sys::AtomicFileWriter w(p);
    for (int i = 0; i < 20000; ++i) {
      std::string piece = std::to_string(i) + ",";
      w.Write(piece);
      expect += piece;
    }
    std::string large(200000, 'z');
    w.Write(large);
    expect += large;
    w.Write("end");
    expect += "end";
    w.Commit();
    EXPECT_THROW(w.Write("x"), vb::VbError);
  }
  EXPECT_EQ(ReadAll(p), expect);
  sys::WriteFileAtomic(p, "new");

  try {
    sys::WriteFileAtomic(dir.Str() + "/missing/x.bin", "x");
    FAIL() << "no error";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::errPathNotFound);
    EXPECT_NE(e.Description().find("保存先のフォルダが見つかりません。"), std::string::npos);
  }

  chmod(p.c_str(), 0666);
  chmod(dir.Str().c_str(), 0555);
  int code = testsupport::RunUnprivileged([&] {
    try {
      sys::WriteFileAtomic(p, "changed");
    } catch (const vb::VbError& e) {
      return static_cast<int>(e.Number());
    }
    return 0;
  });
  chmod(dir.Str().c_str(), 0755);
  if (code == -1) GTEST_SKIP() << "cannot drop privileges";
  EXPECT_EQ(code, vb::errPermissionDenied);
  EXPECT_EQ(ReadAll(p), "new");
  EXPECT_EQ(Files(dir.Path()), 1);
}

class ShellOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sys::SetLauncher([this](const std::vector<std::string>& argv) {
      calls.push_back(argv);
      return true;
    });
  }
  void TearDown() override { sys::SetLauncher({}); }
  std::vector<std::vector<std::string>> calls;
};

TEST_F(ShellOpenTest, OnlyExistingFilesAndWebAddresses) {
  TempDir dir;
  fs::create_directories(dir.Path() / "Manual");
  WriteAll(dir.Path() / "Manual" / "ManualSousa.pdf", "%PDF");
  std::string pdf = dir.Str() + "/Manual/ManualSousa.pdf";

  EXPECT_TRUE(sys::ShellOpen(dir.Str() + "\\manual\\ManualSousa.pdf"));
  EXPECT_TRUE(sys::ShellOpen("https://example.com/support?id=1"));
  EXPECT_TRUE(sys::ShellOpen("HTTP://example.com/"));
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", pdf}));
  EXPECT_EQ(calls[1], (std::vector<std::string>{"xdg-open", "https://example.com/support?id=1"}));

  // A relative file becomes absolute, so it can never read as an option.
  std::string cwd = fs::current_path().string();
  fs::current_path(dir.Path());
  WriteAll(dir.Path() / "-n.txt", "x");
  EXPECT_TRUE(sys::ShellOpen("-n.txt"));
  fs::current_path(cwd);
  EXPECT_EQ(calls.back()[1], dir.Str() + "/-n.txt");

  calls.clear();
  const char* refused[] = {"",
                           "http://",
                           "https://example.com/a b",
                           "https://example.com/\n",
                           "ftp://example.com/x",
                           "file:///etc/hostname",
                           "javascript:alert(1)",
                           "/no/such/file.pdf"};
  for (const char* t : refused) EXPECT_FALSE(sys::ShellOpen(t)) << t;
  EXPECT_FALSE(sys::ShellOpen(dir.Str() + "/Manual"));  // a folder
  EXPECT_TRUE(calls.empty());
}

TEST(ShellOpenDefault, ExecsTheOpenerWithArgumentVector) {
  TempDir dir;
  // A stand-in opener that records its argument.
  std::string marker = dir.Str() + "/opened";
  WriteAll(dir.Path() / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + marker + ".tmp'\n/bin/mv '" +
                                        marker + ".tmp' '" + marker + "'\n");
  chmod((dir.Str() + "/xdg-open").c_str(), 0755);
  std::string doc = dir.Str() + "/a 'b' $(x).txt";
  WriteAll(doc, "x");
  {
    EnvVar path("PATH", dir.Str().c_str());
    ASSERT_TRUE(sys::ShellOpen(doc));
  }
  testsupport::WaitInFolder(dir.Path(), [&] { return fs::exists(marker); }, std::chrono::seconds(5));
  EXPECT_EQ(ReadAll(marker), doc);  // passed through untouched, no shell expansion

  TempDir empty;
  EnvVar path("PATH", empty.Str().c_str());
  EXPECT_FALSE(sys::ShellOpen(doc));  // no opener installed
}

// What the opener answers decides: no application registered for the type
// (xdg-open exits 3, gio 2) is a refusal, then GLib's opener is tried; an
// opener still showing the document after the short wait has taken it.
TEST(ShellOpenDefault, TheOpenersVerdictCounts) {
  TempDir dir;
  std::string doc = dir.Str() + "/manual.pdf";
  WriteAll(doc, "%PDF");
  auto opener = [&](const char* name, const std::string& body) {
    WriteAll(dir.Path() / name, "#!/bin/sh\n" + body + "\n");
    chmod((dir.Str() + "/" + name).c_str(), 0755);
  };
  EnvVar path("PATH", dir.Str().c_str());
  opener("xdg-open", "exit 3");
  EXPECT_FALSE(sys::ShellOpen(doc));  // nothing registered, no gio

  const std::string marker = dir.Str() + "/gio-args";
  opener("gio", "printf '%s %s' \"$1\" \"$2\" > '" + marker + "'\nexit 2");
  EXPECT_FALSE(sys::ShellOpen(doc));  // gio finds nothing either
  EXPECT_EQ(ReadAll(marker), "open " + doc);
  opener("gio", "exit 0");
  EXPECT_TRUE(sys::ShellOpen(doc));

  // An opener still running when the wait is over has taken it, whatever it
  // answers later; a short wait shows that without waiting the default 2 s.
  fs::remove(dir.Path() / "gio");
  opener("xdg-open", "/bin/sleep 1\nexit 3");  // a viewer that xdg-open waits for
  sys::SetOpenerWait(100);
  EXPECT_TRUE(sys::ShellOpen(doc));
  sys::SetOpenerWait(2000);
}

TEST(OsTexts, VersionAndMemory) {
  EXPECT_EQ(sys::OsVersionText().rfind("Linux ", 0), 0u);
  sys::MemoryStatus m{37, 17179869184ull, 8589934592ull + 1048575};
  EXPECT_EQ(sys::MemoryLoadText(m), "メモリ使用率：37% ");
  EXPECT_EQ(sys::MemoryTotalText(m), "メモリ容量：17179869184バイト(約16384MB) ");
  EXPECT_EQ(sys::MemoryFreeText(m), "メモリ空き容量：8590983167バイト(約8192MB) ");
  sys::MemoryStatus now = sys::GetMemoryStatus();
  EXPECT_GT(now.totalPhys, 0u);
  EXPECT_LE(now.availPhys, now.totalPhys);
  EXPECT_LE(now.memoryLoad, 100u);
}

// The memory status read off the kernel's text: kB to bytes, the load as
// the whole percent in use, MemFree where the kernel has no MemAvailable,
// and zeros for a text that does not hold a sensible status.
TEST(OsTexts, MemoryStatusFromTheKernelsText) {
  std::string past200;
  for (int i = 0; i < 200; ++i) past200 += "Filler: 1 kB\n";
  past200 += "MemTotal: 1000 kB\nMemFree: 10 kB\n";
  struct Case {
    const char* name;
    std::string text;
    uint32_t load;
    uint64_t total, avail;
  } cases[] = {
      {"usual", "MemTotal:       16384000 kB\nMemFree:         1000000 kB\nMemAvailable:    4096000 kB\n"
                "Buffers:          200000 kB\n", 75, 16777216000ull, 4194304000ull},
      {"no MemAvailable", "MemTotal: 1000 kB\nMemFree: 250 kB\n", 75, 1024000, 256000},
      {"tabs, CRLF, no last newline", "MemTotal:\t2000 kB\r\nMemAvailable:\t1990 kB", 0, 2048000, 2037760},
      {"empty", "", 0, 0, 0},
      {"no total", "MemFree: 250 kB\n", 0, 0, 0},
      {"more free than total", "MemTotal: 100 kB\nMemAvailable: 101 kB\n", 0, 0, 0},
      {"total past 64 bits", "MemTotal: 99999999999999999999999 kB\nMemFree: 1 kB\n", 0, 0, 0},
      {"not a number", "MemTotal: lots kB\nMemFree: 1 kB\n", 0, 0, 0},
      {"past 200 lines", past200, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const sys::MemoryStatus m = sys::MemoryStatusFromMemInfo(c.text);
    EXPECT_EQ(m.memoryLoad, c.load) << c.name;
    EXPECT_EQ(m.totalPhys, c.total) << c.name;
    EXPECT_EQ(m.availPhys, c.avail) << c.name;
  }
}

TEST(Settings, StoredInConfigFolder) {
  TempDir dir;
  std::string cfg = dir.Str() + "/cfg/sub";
  EnvVar e("KORVEL18_CONFIG_HOME", cfg.c_str());
  const char* app = "KORVEL Version18";
  const char* sec = "Recent Files";
  EXPECT_EQ(sys::SettingsFile(app), cfg + "/KORVEL_Version18.ini");
  EXPECT_EQ(sys::SettingsFile("../x/y"), cfg + "/_.._x_y.ini");
  EXPECT_EQ(sys::GetSetting(app, sec, "RecentFile1", "none"), "none");

  // The recent-file shift: existing keys are rewritten in place, so the
  // section keeps listing RecentFile1, RecentFile2, ...
  auto shift = [&](const std::string& path) {
    for (int n = 9; n >= 1; --n) {
      std::string v = sys::GetSetting(app, sec, "RecentFile" + std::to_string(n));
      if (!v.empty()) sys::SaveSetting(app, sec, "RecentFile" + std::to_string(n + 1), v);
    }
    sys::SaveSetting(app, sec, "RecentFile1", path);
  };
  shift("/p/a.kw18");
  shift("/p/ b \"q\" .kw18 ");
  shift("/p/c.kw18");
  auto all = sys::GetAllSettings(app, sec);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], (std::pair<std::string, std::string>{"RecentFile1", "/p/c.kw18"}));
  EXPECT_EQ(all[1], (std::pair<std::string, std::string>{"RecentFile2", "/p/ b \"q\" .kw18 "}));
  EXPECT_EQ(all[2], (std::pair<std::string, std::string>{"RecentFile3", "/p/a.kw18"}));
  EXPECT_EQ(sys::GetSetting(app, sec, "recentfile2"), "/p/ b \"q\" .kw18 ");

  sys::DeleteSetting(app, sec, "RecentFile3");
  EXPECT_EQ(sys::GetSetting(app, sec, "RecentFile3", "gone"), "gone");
  sys::DeleteSetting(app, sec);
  EXPECT_TRUE(sys::GetAllSettings(app, sec).empty());
  sys::DeleteSetting("Other", sec);  // nothing there: no error

  EXPECT_THROW(sys::SaveSetting(app, sec, "k", "two\nlines"), vb::VbError);
}

TEST(Settings, DefaultConfigFolder) {
  EnvVar a("KORVEL18_CONFIG_HOME", nullptr);
  {
    EnvVar x("XDG_CONFIG_HOME", "/xdg");
    EXPECT_EQ(sys::ConfigFolder(), "/xdg/Korvel18");
  }
  EnvVar x("XDG_CONFIG_HOME", nullptr);
  EnvVar h("HOME", "/home/u");  // fixed-path-ok: never opened
  EXPECT_EQ(sys::ConfigFolder(), "/home/u/.config/Korvel18");  // fixed-path-ok: never opened
}

}  // namespace

TEST(UserTempFolder, OwnPrivateFolderOnly) {
  testsupport::TempDir dir;
  const std::string mine = dir.Str() + "/mine";
  {
    EnvVar e("KORVEL18_USER_TEMP", mine.c_str());
    EXPECT_EQ(sys::UserTempFolder(), mine + "/");
    struct stat st{};
    ASSERT_EQ(stat(mine.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(sys::UserTempFolder(), mine + "/");  // an existing one is reused
  }
  // Others could plant or replace files there: refused.
  const std::string open = dir.Str() + "/open";
  ASSERT_EQ(mkdir(open.c_str(), 0777), 0);
  chmod(open.c_str(), 0777);
  {
    EnvVar e("KORVEL18_USER_TEMP", open.c_str());
    EXPECT_THROW(sys::UserTempFolder(), vb::VbError);
  }
  // A link in its place could point anywhere: refused.
  const std::string link = dir.Str() + "/link";
  ASSERT_EQ(symlink(mine.c_str(), link.c_str()), 0);
  {
    EnvVar e("KORVEL18_USER_TEMP", link.c_str());
    EXPECT_THROW(sys::UserTempFolder(), vb::VbError);
  }
  {
    EnvVar e("KORVEL18_USER_TEMP", nullptr);
    EnvVar x("XDG_RUNTIME_DIR", dir.Str().c_str());
    EXPECT_EQ(sys::UserTempFolder(), dir.Str() + "/Korvel18/");
  }
}

TEST(LateLibrary, LooksAFunctionUpOnFirstUseAndNamesWhatIsMissing) {
  auto len = sys::LateFunction<size_t (*)(const char*)>("libc.so.6", "strlen");
  EXPECT_EQ(len("abc"), 3u);
  try {
    sys::LateSymbol("libkorvel-no-such-library.so.1", "f");
    ADD_FAILURE() << "a missing library was not refused";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("libkorvel-no-such-library.so.1"), std::string::npos) << e.what();
  }
  try {
    sys::LateSymbol("libc.so.6", "korvel_no_such_function");
    ADD_FAILURE() << "a missing function was not refused";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("korvel_no_such_function"), std::string::npos) << e.what();
  }
}
