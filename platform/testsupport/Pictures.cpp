#include "platform/testsupport/Pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;

namespace testsupport {

namespace {

const char* PngRoot() {
  const char* d = std::getenv("KORVEL18_PNG_DIR");
  return d && *d ? d : nullptr;
}

// Parameterised tests carry '/' in their names; a folder name must not.
std::string FolderOfTest() {
  const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = t ? std::string(t->test_suite_name()) + "." + t->name() : "outside-tests";
  for (char& c : name)
    if (c == '/' || c == '\\' || c == ' ') c = '_';
  return name;
}

}  // namespace

bool KeepingPictures() { return PngRoot() != nullptr; }

fs::path PicturePath(const std::string& name) {
  fs::path dir;
  if (const char* root = PngRoot()) {
    dir = fs::path(root) / FolderOfTest();
  } else {
    static std::unique_ptr<TempDir> scratch;
    if (!scratch) scratch = std::make_unique<TempDir>();
    dir = scratch->Path() / FolderOfTest();
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  return dir / name;
}

void KeepCopy(const fs::path& file, const std::string& name) {
  if (!KeepingPictures()) return;
  std::error_code ec;
  fs::copy_file(file, PicturePath(name), fs::copy_options::overwrite_existing, ec);
  EXPECT_FALSE(ec) << "cannot keep " << file << ": " << ec.message();
}

}  // namespace testsupport
