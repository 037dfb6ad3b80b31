// Every kind of file writer of the platform under the failures a user's
// machine gives it: a full disk, a folder in place of the file, a file marked
// read-only, a dangling link, a long Japanese name.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/cad/CadDrawing.h"
#include "platform/cad/DxfAdapter.h"
#include "platform/excel/Excel.h"
#include "platform/profile/profile.h"
#include "platform/report/Report.h"
#include "platform/report/ReportView.h"
#include "platform/system/system.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"
#include "platform/word/Word.h"

namespace fs = std::filesystem;

namespace {

struct Writer {
  const char* name;
  const char* ext;
  // Writes a file of some tens of kilobytes; false or a throw on failure.
  std::function<bool(const std::string&)> write;
};

bool Atomic(const std::string& p) {
  sys::WriteFileAtomic(p, std::string(200000, 'x'));
  return true;
}
bool Ini(const std::string& p) {
  std::vector<profile::ProfileWrite> w;
  for (int i = 0; i < 3000; ++i) w.push_back({"設定", "key" + std::to_string(i), std::string("値値値値値値")});
  return profile::WritePrivateProfileStrings(w, p);
}
bool Book(const std::string& p) {
  excel::Workbook b(p);
  excel::Sheet& s = b.AddSheet("計算結果");
  for (int r = 0; r < 3000; ++r)
    for (int c = 0; c < 8; ++c) s.Write(r, c, "セル" + std::to_string(r * 8 + c));
  b.Close();
  return true;
}
bool Doc(const std::string& p) {
  std::vector<word::TemplateBlock> blocks;
  for (int i = 0; i < 3000; ++i) {
    word::TemplateBlock b;
    b.paragraph.text = "段落 " + std::to_string(i) + " の文章 " + std::to_string(i * 7919 % 10007);
    blocks.push_back(b);
  }
  word::WriteTemplate(blocks, p);
  return true;
}
bool Pdf(const std::string& p) {
  report::PageList list;
  for (int i = 0; i < 40; ++i) {
    report::Page pg;
    for (int k = 0; k < 60; ++k)
      pg.texts.push_back({1000, 500.0 + k * 400, 20000, 900.0 + k * 400, "ＭＳ 明朝", 9, false, 0,
                          "頁 " + std::to_string(i) + " 行 " + std::to_string(k) + " 設計アンカー力"});
    list.pages.push_back(pg);
  }
  report::WritePdf(list, p);
  return true;
}
bool Dxf(const std::string& p) {
  cad::Drawing d;
  for (int i = 0; i < 3000; ++i) {
    cad::Shape t;
    t.kind = cad::ShapeKind::Text;
    t.points = {{double(i), double(i)}};
    t.text = "文字" + std::to_string(i);
    t.height = 2.5;
    t.width = 1;
    d.shapes.push_back(t);
  }
  cad::WriteDxf(d, p);
  return true;
}

const Writer kWriters[] = {{"atomic", ".dat", Atomic}, {"ini", ".ini", Ini},  {"excel", ".xlsx", Book},
                           {"word", ".docx", Doc},     {"pdf", ".pdf", Pdf},  {"dxf", ".dxf", Dxf}};

// What a whole file of the writer looks like: the old bytes, else what a
// reader of its kind takes whole.
bool Whole(const Writer& w, const std::string& p) {
  const std::string b = testsupport::ReadAll(p);
  if (b == "old bytes") return true;
  const std::string ext = w.ext;
  if (ext == ".xlsx" || ext == ".docx") return word::PackageIsWhole(p);
  if (ext == ".pdf") return b.rfind("%%EOF") != std::string::npos && b.size() - b.rfind("%%EOF") < 8;
  if (ext == ".dxf") return b.find("EOF") != std::string::npos && b.size() - b.rfind("EOF") < 8;
  if (ext == ".ini") return b.find("key2999=") != std::string::npos;
  return b == std::string(200000, 'x');
}

bool Claims(const Writer& w, const std::string& p) {
  try {
    return w.write(p);
  } catch (const std::exception&) {
    return false;
  }
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> n;
  for (const auto& e : fs::directory_iterator(dir)) n.push_back(e.path().filename().string());
  std::sort(n.begin(), n.end());
  return n;
}

}  // namespace

// A full disk (the file size limit: every write past it fails as on a full
// disk) fails the write, keeps the old file and leaves no temporary.
TEST(Writers, AFullDiskKeepsTheOldFileAndClaimsNothing) {
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.name);
    testsupport::TempDir dir;
    const std::string p = (dir.Path() / (std::string("old") + w.ext)).string();
    testsupport::WriteAll(p, "old bytes");
    const int rc = testsupport::RunWithin(60, [&] {
      signal(SIGXFSZ, SIG_IGN);
      rlimit r{16384, 16384};
      setrlimit(RLIMIT_FSIZE, &r);
      return Claims(w, p) ? 1 : 0;
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(testsupport::ReadAll(p) == "old bytes") << testsupport::ReadAll(p).size();
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"old" + std::string(w.ext)});
  }
}

// A folder or a file marked read-only (root too) in place of the target is
// refused and stays; a dangling link becomes the new file; a name near the
// longest the system takes is written. Nothing else is left in the folder.
TEST(Writers, TargetsInTheWayAndLongNames) {
  std::string longName;
  for (int i = 0; i < 80; ++i) longName += "設";
  longName += " 計";
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.name);
    testsupport::TempDir dir;
    const fs::path folder = dir.Path() / (std::string("folder") + w.ext);
    fs::create_directory(folder);
    EXPECT_FALSE(Claims(w, folder.string()));
    EXPECT_TRUE(fs::is_directory(folder) && fs::is_empty(folder));
    const std::string ro = (dir.Path() / (std::string("ro") + w.ext)).string();
    testsupport::WriteAll(ro, "old bytes");
    fs::permissions(ro, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(Claims(w, ro));
    EXPECT_EQ(testsupport::ReadAll(ro), "old bytes");
    const fs::path link = dir.Path() / (std::string("link") + w.ext);
    fs::create_symlink(dir.Path() / "gone" / "x", link);
    EXPECT_TRUE(Claims(w, link.string()));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(link)) && Whole(w, link.string()));
    // A link to a file elsewhere keeps pointing at it, and it takes the new content.
    const fs::path elsewhere = dir.Path() / "elsewhere";
    fs::create_directory(elsewhere);
    testsupport::WriteAll((elsewhere / (std::string("real") + w.ext)).string(), "old bytes");
    const fs::path held = dir.Path() / (std::string("held") + w.ext);
    fs::create_symlink(elsewhere / (std::string("real") + w.ext), held);
    EXPECT_TRUE(Claims(w, held.string()));
    EXPECT_TRUE(fs::is_symlink(held));
    EXPECT_TRUE(testsupport::ReadAll(held.string()) != "old bytes" && Whole(w, held.string()));
    EXPECT_EQ(Names(elsewhere), std::vector<std::string>{std::string("real") + w.ext});
    const std::string lp = (dir.Path() / (longName + w.ext)).string();
    EXPECT_TRUE(Claims(w, lp));
    EXPECT_TRUE(fs::exists(lp) && Whole(w, lp));
    std::vector<std::string> want{fs::path(folder).filename().string(), fs::path(link).filename().string(),
                                  fs::path(ro).filename().string(), longName + w.ext, "elsewhere",
                                  held.filename().string()};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(Names(dir.Path()), want);
  }
}

// Killed at any point, a writer leaves the old file or the new one whole;
// the next save replaces it and takes away what the killed one left.
TEST(Writers, AWriterKilledAtAnyPointLeavesTheOldFileOrTheNewOneAndTheNextSaveTidies) {
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.name);
    testsupport::TempDir dir;
    const std::string p = (dir.Path() / (std::string("保存 先") + w.ext)).string();
    for (int i = 0; i < 12; ++i) {
      testsupport::WriteAll(p, "old bytes");
      const pid_t child = fork();
      if (child == 0) {
        Claims(w, p);
        _exit(0);
      }
      usleep(static_cast<useconds_t>(i * i * 400));
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      EXPECT_TRUE(Whole(w, p)) << "killed after " << i * i * 400 << " us";
    }
    ASSERT_TRUE(Claims(w, p));
    EXPECT_TRUE(Whole(w, p));
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{fs::path(p).filename().string()});
  }
}
