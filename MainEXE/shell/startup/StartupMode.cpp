#include "MainEXE/shell/startup/StartupMode.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "MainEXE/shell/handover/AncMRes.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace fs = std::filesystem;

namespace mdlMain {

namespace {
StartupState g_state;

// The text read as a Long the way the run time converts it; a text that is
// no number, or one beyond the Long range, gives no client number.
int32_t ParseClientNumber(std::string_view t) {
  try {
    return vb::CLng(vb::CDbl(t));
  } catch (const vb::VbError&) {
    return 0;
  }
}

bool RemoveIfPresent(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) return true;
  if (fs::is_directory(fs::symlink_status(path, ec))) return false;
  fs::remove(path, ec);
  return !fs::exists(fs::symlink_status(path, ec));
}
std::string TVEKInputXmlPath(const std::string& appPath) {
  return sys::NativePath(appPath + "\\tmpTVEKInput.xml");
}
}  // namespace

StartupState& Startup() { return g_state; }
void StartupDataInit() { g_state = StartupState{}; }

RunModeDecision DecideRunMode(std::string_view commandLine) {
  RunModeDecision d;
  size_t hash = commandLine.rfind('#');
  std::string_view sw = hash == std::string_view::npos ? commandLine : commandLine.substr(0, hash);
  if (sw == "/DDE") {
    d.RunMode = kRunDde;
    if (hash != std::string_view::npos && hash + 1 < commandLine.size())
      d.DdeClientNumber = ParseClientNumber(commandLine.substr(hash + 1));
  } else if (sw == "/ZEMRA5") {
    d.RunMode = kRunZemra5;
  }
  return d;
}

std::string CommandLineFromArgs(const std::vector<std::string>& args) {
  std::string line;
  for (size_t i = 1; i < args.size(); ++i) {
    if (i > 1) line += ' ';
    line += args[i];
  }
  return line;
}

std::string CommandLineFilePath(std::string_view commandLine) {
  if (commandLine.empty()) return {};
  if (commandLine.back() == '"') {
    // A lone quote has nothing between its ends.
    if (commandLine.size() < 2) return {};
    return std::string(commandLine.substr(1, commandLine.size() - 2));
  }
  return std::string(commandLine);
}

bool OpenCommandLineFile(std::string_view commandLine, StartupState& state,
                         const std::function<bool(const std::string& path)>& load,
                         const std::function<void()>& handHanData) {
  if (commandLine.empty()) return false;
  std::string path = CommandLineFilePath(commandLine);
  bool ok = !path.empty() && load && load(path);
  if (ok) state.CurrentFilePath = path;
  if (handHanData) handHanData();
  return ok;
}

void SetFontFlags(StartupState& s, const std::vector<std::string>& printerFonts) {
  for (const auto& name : printerFonts) {
    if (name == "MT Extra") s.HasMTExtraFont = 1;
    if (name == "Times New Roman") s.HasTimesNewRomanFont = 1;
  }
}

InstanceMark::InstanceMark() {
  std::error_code ec;
  std::string folder = sys::ConfigFolder();
  fs::create_directories(folder, ec);
  std::string path = folder + "/Korvel18.instance";
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) return;  // no mark possible: behave as the only instance
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    otherRunning_ = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
  }
}

InstanceMark::~InstanceMark() {
  if (fd_ >= 0) ::close(fd_);
}

bool WaitIfAnotherInstance(const InstanceMark& mark, const std::function<void(int ms)>& sleeper) {
  if (!mark.OtherWasRunning()) return false;
  if (sleeper)
    sleeper(kSecondInstanceWaitMs);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(kSecondInstanceWaitMs));
  return true;
}

bool DeleteTVEKInputXml(const std::string& appPath) {
  return RemoveIfPresent(TVEKInputXmlPath(appPath));
}

std::optional<std::string> ClearAncMResBeforeCalc() {
  std::string path;
  try {
    path = AncMResPath();
  } catch (const vb::VbError& e) {
    return "前回の計算の受け渡しファイルを削除できません。\n計算を中止します。\n\n" + e.Description();
  }
  if (RemoveIfPresent(path)) return std::nullopt;
  return "前回の計算の受け渡しファイルを削除できません。\n計算を中止します。\n\nファイル名：" + path;
}

}  // namespace mdlMain
