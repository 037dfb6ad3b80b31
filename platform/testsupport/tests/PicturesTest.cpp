// Where tests keep what they write for people: a folder of the test's own,
// under KORVEL18_PNG_DIR when it is set, else in the run's temp folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
using testsupport::PictureFolder;
using testsupport::PicturePath;

namespace {

// KORVEL18_PNG_DIR set or cleared for one test.
class PngDir {
 public:
  // The old value is copied before setenv, which may overwrite or move the text getenv points to.
  // A null value clears the variable.
  explicit PngDir(const char* value) {
    if (const char* old = std::getenv("KORVEL18_PNG_DIR")) old_ = old;
    if (value) setenv("KORVEL18_PNG_DIR", value, 1);
    else unsetenv("KORVEL18_PNG_DIR");
  }
  ~PngDir() {
    if (old_) setenv("KORVEL18_PNG_DIR", old_->c_str(), 1);
    else unsetenv("KORVEL18_PNG_DIR");
  }

 private:
  // Empty when the variable was not set, which the destructor restores by unsetting it; a variable
  // set to "" is kept apart from that.
  std::optional<std::string> old_;
};

// Compares the paths as text, links unresolved. The added slash keeps "/tmp/ab" from counting as
// under "/tmp/a"; the folder itself does not count either.
bool Under(const fs::path& p, const fs::path& folder) {
  const std::string f = folder.string() + "/";
  return p.string().compare(0, f.size(), f) == 0;
}

TEST(Pictures, WithoutTheVariableTheyStayInAScratchFolderOfTheRun) {
  PngDir env(nullptr);
  EXPECT_FALSE(testsupport::KeepingPictures());
  const fs::path p = PicturePath("a.png");
  EXPECT_EQ(p.filename(), "a.png");
  EXPECT_EQ(p.parent_path().filename(), "Pictures.WithoutTheVariableTheyStayInAScratchFolderOfTheRun");
  EXPECT_TRUE(fs::is_directory(p.parent_path()));
  EXPECT_TRUE(Under(p, fs::temp_directory_path())) << p;
  // Nothing is copied for keeping.
  testsupport::TempDir work;
  testsupport::WriteAll(work.Path() / "x.pdf", "pdf");
  testsupport::KeepCopy(work.Path() / "x.pdf", "x.pdf");
  EXPECT_FALSE(fs::exists(p.parent_path() / "x.pdf"));
}

TEST(Pictures, WithTheVariableEachTestKeepsThemInAFolderNamedAfterIt) {
  testsupport::TempDir root;
  // Declared after root, so it is destroyed first and the variable no longer names the folder when
  // root goes.
  PngDir env(root.Str().c_str());
  EXPECT_TRUE(testsupport::KeepingPictures());
  const fs::path folder = root.Path() / "Pictures.WithTheVariableEachTestKeepsThemInAFolderNamedAfterIt";
  EXPECT_EQ(PicturePath("a.png"), folder / "a.png");
  EXPECT_EQ(PictureFolder(), folder);
  EXPECT_TRUE(fs::is_directory(folder));
  testsupport::WriteAll(root.Path() / "written.docx", "document");
  testsupport::KeepCopy(root.Path() / "written.docx", "kept.docx");
  EXPECT_EQ(testsupport::ReadAll(folder / "kept.docx"), "document");
}

TEST(Pictures, AKeptFolderThatCannotBeMadeFallsBackToTheScratchFolder) {
  testsupport::TempDir root;
  testsupport::WriteAll(root.Path() / "a-file", "x");
  // The variable names a regular file, beneath which no folder can be made, even by root.
  PngDir env((root.Path() / "a-file").c_str());
  const fs::path p = PicturePath("a.png");
  EXPECT_TRUE(fs::is_directory(p.parent_path()));
  EXPECT_FALSE(Under(p, root.Path())) << p;
  EXPECT_TRUE(Under(p, fs::temp_directory_path())) << p;
}

class PicturesOfParameters : public testing::TestWithParam<int> {};

// googletest names this case "Cases/PicturesOfParameters" and "NameTheirFolderWithoutSlashes/0";
// left as they are, the slashes would nest folders.
TEST_P(PicturesOfParameters, NameTheirFolderWithoutSlashes) {
  PngDir env(nullptr);
  EXPECT_EQ(PictureFolder().filename(),
            "Cases_PicturesOfParameters.NameTheirFolderWithoutSlashes_" + std::to_string(GetParam()));
}

// The name ends in the parameter's index, not its value. The test compares it with GetParam(), so
// the values must run 0, 1 and so on.
INSTANTIATE_TEST_SUITE_P(Cases, PicturesOfParameters, testing::Values(0, 1));

}  // namespace
