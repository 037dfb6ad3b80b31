#include <gtest/gtest.h>

#include "common/fileutil/PmFileUtil.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

using testsupport::TempDir;
using testsupport::WriteAll;
namespace fs = std::filesystem;

namespace {

TEST(PmFileUtil, OneInstanceOnly) {
  PmFileUtil& a = PmFileUtil::Instance();
  EXPECT_EQ(&a, &PmFileUtil::Instance());
  try {
    PmFileUtil second;
    FAIL() << "a second instance was created";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), static_cast<int32_t>(0x800403E8u));
    EXPECT_EQ(e.Number(), vb::kObjectError + 1000);
    EXPECT_EQ(e.Source(), "PmFileUtil");
    EXPECT_EQ(e.Description(), "インスタンスを生成することは出来ません。");
  }
}

TEST(PmFileUtil, PathParts) {
  struct {
    const char* path;
    const char* name;
    const char* dir;
    const char* ext;
    const char* noExt;
  } cases[] = {
      {"D:\\data\\plan.dat", "plan.dat", "D:\\data\\", "dat", "D:\\data\\plan"},
      {"D:\\data\\plan", "", "D:\\data\\plan", "", "D:\\data\\plan"},
      {"D:plan.dat", "plan.dat", "D:", "dat", "D:plan"},
      {"plan.dat", "plan.dat", "plan.dat", "dat", "plan"},
      {"D:\\dir.old\\plan", "plan", "D:\\dir.old\\", "old\\plan", "D:\\dir"},
      {"a.b.c", "a.b.c", "a.b.c", "c", "a.b"},
      {"name.", "name.", "name.", "", "name."},
      {"", "", "", "", ""},
      {"\\\\server\\share\\計算書.kw18", "計算書.kw18", "\\\\server\\share\\", "kw18",
       "\\\\server\\share\\計算書"},
      // Native paths answer alike.
      {"/home/u/plan.kw18", "plan.kw18", "/home/u/", "kw18", "/home/u/plan"},  // fixed-path-ok: never opened
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PmFileUtil::GetFileName(c.path), c.name) << c.path;
    EXPECT_EQ(PmFileUtil::GetDir(c.path), c.dir) << c.path;
    EXPECT_EQ(PmFileUtil::GetFileExt(c.path), c.ext) << c.path;
    EXPECT_EQ(PmFileUtil::ExtractExt(c.path), c.noExt) << c.path;
  }
}

TEST(PmFileUtil, TrailingSeparator) {
  EXPECT_EQ(PmFileUtil::AddLastEnMark("D:\\data"), "D:\\data\\");
  EXPECT_EQ(PmFileUtil::AddLastEnMark("D:\\data\\"), "D:\\data\\");
  EXPECT_EQ(PmFileUtil::AddLastEnMark(""), "\\");
  EXPECT_EQ(PmFileUtil::AddLastEnMark("/opt/korvel/"), "/opt/korvel/");  // fixed-path-ok: never opened
  EXPECT_EQ(PmFileUtil::ExtractLastEnMark("D:\\data\\"), "D:\\data");
  EXPECT_EQ(PmFileUtil::ExtractLastEnMark("D:\\data"), "D:\\data");
  EXPECT_EQ(PmFileUtil::ExtractLastEnMark(""), "");
}

TEST(PmFileUtil, DirectorySearch) {
  TempDir dir;
  fs::create_directories(dir.Path() / "HanData" / "Sub");
  WriteAll(dir.Path() / "HanData" / "b.dat", "x");
  WriteAll(dir.Path() / "HanData" / "A.DAT", "x");
  WriteAll(dir.Path() / "HanData" / ".hidden.dat", "x");
  WriteAll(dir.Path() / "PrintSet.ini", "x");
  std::string base = dir.Str();

  EXPECT_EQ(PmFileUtil::DirEx(base + "\\PrintSet.ini"), "PrintSet.ini");
  EXPECT_EQ(PmFileUtil::DirEx(base + "\\printset.INI", vbNormal), "PrintSet.ini");
  EXPECT_EQ(PmFileUtil::DirEx(base + "\\Missing.ini"), "");
  EXPECT_EQ(PmFileUtil::DirEx(base + "\\handata\\*.dat"), "A.DAT");
  EXPECT_EQ(PmFileUtil::DirEx(base + "\\HanData\\b*"), "b.dat");
  EXPECT_EQ(PmFileUtil::DirEx(base + "\\HanData\\.hidden.dat"), "");
  EXPECT_EQ(PmFileUtil::DirEx(base + "\\HanData\\.hidden.dat", vbHidden), ".hidden.dat");
  // Folders only when asked for.
  EXPECT_EQ(PmFileUtil::DirEx(base + "\\HanData\\Sub"), "");
  EXPECT_EQ(PmFileUtil::DirEx(base + "\\HanData\\Sub", vbDirectory), "Sub");
  EXPECT_EQ(PmFileUtil::DirEx(base + "\\HanData\\S*", vbDirectory), "Sub");
  // Blank or broken paths give an empty text.
  EXPECT_EQ(PmFileUtil::DirEx("   "), "");
  EXPECT_EQ(PmFileUtil::DirEx(""), "");
  EXPECT_EQ(PmFileUtil::DirEx("Z:\\no\\such\\*.*"), "");
  EXPECT_EQ(PmFileUtil::DirEx(base + "\\PrintSet.ini\\x"), "");
}

TEST(CommonConst, OpensThroughTheShellLayer) {
  TempDir dir;
  WriteAll(dir.Path() / "Readme.txt", "x");
  std::vector<std::string> opened;
  sys::SetLauncher([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.at(1));
    return true;
  });
  EXPECT_TRUE(CommonConst::OpenDocument(0, dir.Str() + "\\Readme.txt"));
  EXPECT_TRUE(CommonConst::OpenDocumentEx(0, "https://example.com/support", 5));
  EXPECT_FALSE(CommonConst::OpenDocument(0, dir.Str() + "\\Manual\\ManualSousa.pdf"));
  sys::SetLauncher({});
  EXPECT_EQ(opened, (std::vector<std::string>{dir.Str() + "/Readme.txt",
                                              "https://example.com/support"}));
}

}  // namespace
