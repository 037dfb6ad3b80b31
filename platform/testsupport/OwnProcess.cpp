/*
 * Reruns the current gtest case by name in a child of the same executable, marked by an
 * environment variable; the parent waits, turns a bad exit into a failure and skips the body.
 */
#include "platform/testsupport/OwnProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/testsupport/TestProgramFolder.h"

namespace testsupport {

namespace {

constexpr const char* kAloneVariable = "KORVEL18_CASE_ALONE";

// One word for the shell: a quote closes the string, is escaped and opens it again, so a'b becomes
// 'a'\''b'.
std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

bool InAProcessOfItsOwn() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running case there is no name to filter by, so the caller just goes on.
  if (!info) return true;
  const std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // The child stops here; without this match it would start a child in turn.
  if (const char* alone = std::getenv(kAloneVariable); alone && name == alone) return true;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);  // fixed-path-ok
  if (ec) {
    ADD_FAILURE() << "cannot find this program to run " << name << " again";
    return false;
  }
  TempDir out;
  const std::string log = (out.Path() / "output.txt").string();
  const std::string cmd = std::string(kAloneVariable) + "=" + Quoted(name) + " " + Quoted(self.string()) +
                          " --gtest_filter=" + Quoted(name) + " >" + Quoted(log) + " 2>&1";
  const int status = std::system(cmd.c_str());
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    ADD_FAILURE() << name << " failed in a process of its own:\n" << ReadAll(log);
  return false;
}

}  // namespace testsupport
