// The test's own program folder, made from a small delivered folder of the
// test's own: every data file there with its bytes, the read-only kinds
// linked, and no way for the test to change the delivered folder unnoticed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
using testsupport::ReadAll;
using testsupport::TestProgramFolder;
using testsupport::WriteAll;

namespace {

// A delivered folder of the test's own, KORVEL18_TEST_BIN pointing at it.
class ProgramFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("KORVEL18_TEST_BIN")) old_ = old;
    setenv("KORVEL18_TEST_BIN", bin.Str().c_str(), 1);
    for (const auto& [rel, bytes] : files) {
      fs::create_directories((bin.Path() / rel).parent_path());
      WriteAll(bin.Path() / rel, bytes);
      // Built a while before the tests run.
      fs::last_write_time(bin.Path() / rel, fs::last_write_time(bin.Path() / rel) - std::chrono::hours(1));
    }
  }
  void TearDown() override {
    if (old_) setenv("KORVEL18_TEST_BIN", old_->c_str(), 1);
    else unsetenv("KORVEL18_TEST_BIN");
  }
  std::string Delivered(const std::string& rel) const { return ReadAll(bin.Path() / rel); }

  testsupport::TempDir bin;
  const std::vector<std::pair<std::string, std::string>> files = {
      {"Korvel18", "\x7f" "ELF program"},
      {"libKorvelPlatform.so", "\x7f" "ELF library"},
      {"Settings.ini", "[A]\r\nB=1\r\n"},
      {"Readme.txt", "readme"},
      {"KorvelData/Default/dbTENDON.mdb", "SQLite format 3"},
      {"KorvelData/Anchor.ini", "[K]\r\nV=2\r\n"},
      {"KorvelData/form/共通A.docx", "PK word"},
      {"KorvelData/form/共通A.jfm", "page 1"},
      {"HanData/BMP/Report/AS.BMP", "BM picture"},
      {"Sorvant/Tanka.t180", "prices"},
      {"Manual/ManualSousa.pdf", "%PDF"},
  };

 private:
  std::optional<std::string> old_;
};

TEST_F(ProgramFolderTest, HoldsEveryDataFileAndOnlyTheReadKindsAreLinked) {
  TestProgramFolder prog;
  EXPECT_STREQ(std::getenv("KORVEL18_HOME"), prog.Path().c_str());
  for (const auto& [rel, bytes] : files) {
    const bool program = rel == "Korvel18" || rel == "libKorvelPlatform.so";
    EXPECT_EQ(fs::exists(prog.Path() / rel), !program) << rel;
    if (!program) { EXPECT_EQ(ReadAll(prog.Path() / rel), bytes) << rel; }
  }
  for (const char* rel : {"KorvelData/form/共通A.docx", "KorvelData/form/共通A.jfm", "HanData/BMP/Report/AS.BMP",
                          "Manual/ManualSousa.pdf"})
    EXPECT_TRUE(prog.Linked(rel)) << rel;
  for (const char* rel : {"Settings.ini", "Readme.txt", "KorvelData/Default/dbTENDON.mdb", "KorvelData/Anchor.ini",
                          "Sorvant/Tanka.t180"})
    EXPECT_FALSE(prog.Linked(rel)) << rel;
}

TEST_F(ProgramFolderTest, WhatTheProgramDoesToItsFilesStaysInTheTestsFolder) {
  TestProgramFolder prog;
  const fs::path p = prog.Path();
  // Settings and databases are written in place.
  {
    std::fstream db(p / "KorvelData/Default/dbTENDON.mdb", std::ios::in | std::ios::out | std::ios::binary);
    db.seekp(0);
    db << "XXXXXX";
  }
  WriteAll(p / "KorvelData/Anchor.ini", "[K]\r\nV=3\r\n");
  ::chmod((p / "Settings.ini").c_str(), 0444);
  // Saves write a new file and rename it over the old one; a file may go.
  WriteAll(p / "KorvelData/form/共通A.docx.tmp", "PK other");
  fs::rename(p / "KorvelData/form/共通A.docx.tmp", p / "KorvelData/form/共通A.docx");
  fs::remove(p / "KorvelData/form/共通A.jfm");
  fs::remove_all(p / "HanData");

  EXPECT_TRUE(prog.WrittenThrough().empty());
  EXPECT_EQ(ReadAll(p / "KorvelData/form/共通A.docx"), "PK other");
  for (const auto& [rel, bytes] : files) EXPECT_EQ(Delivered(rel), bytes) << rel;
  struct stat st {};
  ASSERT_EQ(::stat((bin.Path() / "Settings.ini").c_str(), &st), 0);
  EXPECT_NE(st.st_mode & 0200, 0u);
}

TEST_F(ProgramFolderTest, ChangesThroughALinkAreNamed) {
  const std::string rel = "KorvelData/form/共通A.jfm";
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> ways = {
      {"written anew", [](const fs::path& f) { WriteAll(f, "page 2"); }},
      {"written the same", [](const fs::path& f) { WriteAll(f, "page 1"); }},
      {"appended to", [](const fs::path& f) { std::ofstream(f, std::ios::app) << "x"; }},
      {"cut", [](const fs::path& f) { fs::resize_file(f, 2); }},
      {"made read-only", [](const fs::path& f) { ::chmod(f.c_str(), 0444); }},
      {"dated back", [](const fs::path& f) {
         fs::last_write_time(f, fs::last_write_time(f) - std::chrono::hours(1));
       }},
  };
  for (const auto& [what, change] : ways) {
    std::optional<TestProgramFolder> prog(std::in_place);
    change(prog->Path() / rel);
    EXPECT_EQ(prog->WrittenThrough(), std::vector<std::string>{rel}) << what;
    // Put the delivered file back as a new file so the folder can go.
    fs::remove(prog->Path() / rel);
    WriteAll(bin.Path() / "new", "page 1");
    fs::rename(bin.Path() / "new", bin.Path() / rel);
    fs::last_write_time(bin.Path() / rel, fs::last_write_time(bin.Path() / rel) - std::chrono::hours(1));
    EXPECT_TRUE(prog->WrittenThrough().empty()) << what;
    prog.reset();
  }
}

TEST_F(ProgramFolderTest, AFolderWrittenThroughStopsTheTestWithTheFilesName) {
  // The dying child stops inside the folder's destructor, before its folder
  // goes: it makes its folders under a scratch folder of this process, which
  // takes them along.
  const testsupport::TempDir scratch;
  std::optional<std::string> oldTmp;
  if (const char* t = std::getenv("TMPDIR")) oldTmp = t;
  setenv("TMPDIR", scratch.Str().c_str(), 1);
  EXPECT_DEATH(
      {
        TestProgramFolder prog;
        WriteAll(prog.Path() / "Manual/ManualSousa.pdf", "%PDF changed");
      },
      "changed the delivered program folder(.|\n)*Manual/ManualSousa.pdf");
  if (oldTmp) setenv("TMPDIR", oldTmp->c_str(), 1);
  else unsetenv("TMPDIR");
  EXPECT_FALSE(fs::is_empty(scratch.Path())) << "the dying child's folder lies in the scratch folder";
  EXPECT_EQ(Delivered("Manual/ManualSousa.pdf"), "%PDF changed");
}

}  // namespace

namespace {

// A scratch folder goes with everything in it, however deep, and with
// nothing its links point to.
TEST(TempDirTest, GoesWithAllItHoldsAndNothingItsLinksPointTo) {
  testsupport::TempDir outside;
  WriteAll(outside.Path() / "kept", "x");
  fs::create_directory(outside.Path() / "kept-folder");
  WriteAll(outside.Path() / "kept-folder/f", "y");
  fs::path was;
  {
    testsupport::TempDir d;
    was = d.Path();
    fs::create_directories(d.Path() / "a/b/c");
    WriteAll(d.Path() / "a/b/c/deep", "1");
    WriteAll(d.Path() / "a/file", "2");
    fs::create_directory(d.Path() / "empty");
    fs::create_symlink(outside.Path() / "kept-folder", d.Path() / "a/to-folder");
    fs::create_symlink(outside.Path() / "kept", d.Path() / "to-file");
    fs::create_hard_link(outside.Path() / "kept", d.Path() / "a/b/hard");
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(was))) << was;
  EXPECT_EQ(ReadAll(outside.Path() / "kept"), "x");
  EXPECT_EQ(ReadAll(outside.Path() / "kept-folder/f"), "y");
}

// WriteAll leaves the file with exactly the bytes given, in the same file
// (a hard link sees them), longer or shorter than before or empty.
TEST(WriteAllTest, TheFileHoldsExactlyTheBytesInPlace) {
  testsupport::TempDir d;
  const fs::path p = d.Path() / "f", link = d.Path() / "link";
  WriteAll(p, "a longer first text");
  fs::create_hard_link(p, link);
  for (const std::string& bytes :
       std::vector<std::string>{"short", "", "longer than the first text was, by far", std::string("\0z\0", 3)}) {
    WriteAll(p, bytes);
    EXPECT_EQ(ReadAll(p), bytes);
    EXPECT_EQ(ReadAll(link), bytes);
    EXPECT_EQ(fs::file_size(p), bytes.size());
  }
  WriteAll(d.Path() / "new", "made");
  EXPECT_EQ(ReadAll(d.Path() / "new"), "made");
}

}  // namespace
