#include "platform/testsupport/TestProgramFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  fs::path base = fs::temp_directory_path();
  for (int i = 0; i < 1000; ++i) {
    fs::path p = base / ("korvel-test-" + std::to_string(getpid()) + "-" +
                         std::to_string(counter++));
    std::error_code ec;
    if (fs::create_directory(p, ec)) {
      path_ = p;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

TestProgramFolder::TestProgramFolder() {
  for (const auto& entry : fs::directory_iterator(DeliveredProgramDir())) {
    // Only the data folders and settings; executables and libraries stay behind.
    if (entry.is_directory() || entry.path().extension() == ".ini" ||
        entry.path().extension() == ".txt") {
      fs::copy(entry.path(), dir_.Path() / entry.path().filename(),
               fs::copy_options::recursive);
    }
  }
  if (const char* old = std::getenv("KORVEL18_HOME")) {
    hadHome_ = true;
    oldHome_ = old;
  }
  setenv("KORVEL18_HOME", dir_.Str().c_str(), 1);
  if (const char* old = std::getenv("KORVEL18_USER_TEMP")) {
    hadTemp_ = true;
    oldTemp_ = old;
  }
  setenv("KORVEL18_USER_TEMP", dir_.Str().c_str(), 1);
}

TestProgramFolder::~TestProgramFolder() {
  if (hadHome_)
    setenv("KORVEL18_HOME", oldHome_.c_str(), 1);
  else
    unsetenv("KORVEL18_HOME");
  if (hadTemp_)
    setenv("KORVEL18_USER_TEMP", oldTemp_.c_str(), 1);
  else
    unsetenv("KORVEL18_USER_TEMP");
}

fs::path DeliveredProgramDir() {
  const char* bin = std::getenv("KORVEL18_TEST_BIN");
  return fs::path(bin && *bin ? bin : KORVEL18_TEST_BIN_DEFAULT);
}

fs::path SourceDir() {
  const char* src = std::getenv("KORVEL18_SOURCE");
  return fs::path(src && *src ? src : KORVEL18_SOURCE_DEFAULT);
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string ReadZipEntry(const fs::path& package, const std::string& entry) {
  std::string out;
  const std::string cmd = "unzip -p '" + package.string() + "' '" + entry + "' 2>/dev/null";
  if (FILE* f = popen(cmd.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    pclose(f);
  }
  return out;
}

void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testsupport

namespace testsupport {

int RunUnprivileged(const std::function<int()>& fn) {
  if (geteuid() != 0) return fn();
  pid_t pid = fork();
  if (pid == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(255);
    _exit(fn() & 0xFF);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
  return WEXITSTATUS(status);
}

std::string OpenpyxlPython() {
  // The system's python carries python3-openpyxl; a python of the user's
  // own may not.
  for (const char* cand : {"python3", "/usr/bin/python3"})
    if (std::system((std::string(cand) + " -c 'import openpyxl' 2>/dev/null").c_str()) == 0) return cand;
  return {};
}

std::string EzdxfPython() {
  for (const char* cand : {"python3", "/usr/bin/python3"})
    if (std::system((std::string(cand) + " -c 'import ezdxf' 2>/dev/null").c_str()) == 0) return cand;
  return {};
}

}  // namespace testsupport
