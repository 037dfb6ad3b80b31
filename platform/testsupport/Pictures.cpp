#include "platform/testsupport/Pictures.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <iostream>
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

fs::path PictureFolder() {
  std::error_code ec;
  if (const char* root = PngRoot()) {
    const fs::path dir = fs::path(root) / FolderOfTest();
    fs::create_directories(dir, ec);
    if (!ec && ::access(dir.c_str(), W_OK) == 0) return dir;
    // A test that gave up root's rights cannot write into root's folder;
    // its pictures are still rendered and checked, only not kept.
    static bool told = false;
    if (!told) std::cerr << "KORVEL18_PNG_DIR: cannot write into " << dir << "; this test's pictures are not kept\n";
    told = true;
  }
  static std::unique_ptr<TempDir> scratch;
  if (!scratch) scratch = std::make_unique<TempDir>();
  const fs::path dir = scratch->Path() / FolderOfTest();
  fs::create_directories(dir, ec);
  return dir;
}

fs::path PicturePath(const std::string& name) { return PictureFolder() / name; }

void KeepCopy(const fs::path& file, const std::string& name) {
  if (!KeepingPictures()) return;
  std::error_code ec;
  fs::copy_file(file, PicturePath(name), fs::copy_options::overwrite_existing, ec);
  EXPECT_FALSE(ec) << "cannot keep " << file << ": " << ec.message();
}

}  // namespace testsupport
