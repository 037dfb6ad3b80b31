/*
 * Sets the process's working folder from GoogleTest's start-of-test event.
 */
#include "platform/testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace testsupport {

namespace {

class FolderOfCase : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& info) override {
    if (!info.file()) return;
    const std::filesystem::path file(info.file());
    // A relative path would be resolved against the folder an earlier case left, so it is ignored.
    if (!file.is_absolute()) return;
    std::error_code ec;
    std::filesystem::current_path(file.parent_path(), ec);
  }
};

}  // namespace

void RunCasesInTheirFolders() {
  // The listener list owns the object and deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new FolderOfCase);
}

}  // namespace testsupport
