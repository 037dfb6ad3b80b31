// Start-up decisions of the executable that need no window: the run mode and
// the project path from the command line, the wait for a running instance,
// and the removal of hand-over files left behind by an earlier run.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mdlMain {

enum : int16_t { kRunNormal = 1, kRunDde = 2, kRunZemra5 = 3 };

// What start-up keeps for the life of the process.
struct StartupState {
  int16_t RunMode = kRunNormal;  // set once, never changed
  int32_t DdeClientNumber = 0;
  int16_t HasMTExtraFont = 0;
  int16_t HasTimesNewRomanFont = 0;
  std::string CurrentFilePath;
};
StartupState& Startup();
void StartupDataInit();

struct RunModeDecision {
  int16_t RunMode = kRunNormal;
  int32_t DdeClientNumber = 0;
};

// The switch is the text before the last "#" (the whole line when there is
// none), compared with its case. After "/DDE" the text behind the "#" is the
// client number; a text that is no number or lies beyond the Long range
// gives 0.
RunModeDecision DecideRunMode(std::string_view commandLine);

// The command line as one text, as the system passes it: the arguments after
// the program name joined by blanks.
std::string CommandLineFromArgs(const std::vector<std::string>& args);

// The project path to open in normal mode: the whole command line, without
// its enclosing double quotes when it ends in one; empty when there is
// nothing to open.
std::string CommandLineFilePath(std::string_view commandLine);

// Opens the project named on the command line (normal mode): load reads
// the file and gives true on success, when the path without quotes becomes
// CurrentFilePath of state; handHanData then runs whatever the load gave.
// An empty command line does nothing. True when the load succeeded.
bool OpenCommandLineFile(std::string_view commandLine, StartupState& state,
                         const std::function<bool(const std::string& path)>& load,
                         const std::function<void()>& handHanData);

// Printer font check of start-up.
void SetFontFlags(StartupState& s, const std::vector<std::string>& printerFonts);

// Marks a running instance for as long as the object lives (a lock on a file
// in the user's config folder; the lock goes with the process however it ends).
class InstanceMark {
 public:
  InstanceMark();
  ~InstanceMark();
  InstanceMark(const InstanceMark&) = delete;
  InstanceMark& operator=(const InstanceMark&) = delete;
  // True when another instance held the mark when this one was taken.
  bool OtherWasRunning() const noexcept { return otherRunning_; }

 private:
  int fd_ = -1;
  bool otherRunning_ = false;
};

// Another instance running: wait 3000 ms, then go on (both instances run).
// Returns true when it waited. The sleeper is replaceable for tests.
inline constexpr int kSecondInstanceWaitMs = 3000;
bool WaitIfAnotherInstance(const InstanceMark& mark,
                           const std::function<void(int ms)>& sleeper = {});

// Removes "\tmpTVEKInput.xml" of the program folder when it exists.
// True when no such file remains.
bool DeleteTVEKInputXml(const std::string& appPath);

// Removes the anchor hand-over file "~AncMRes.tmp" of the user's temporary
// folder (sys::UserTempFolder) before an anchor
// calculation starts, so that a file left by an aborted run can never be
// read as the result of the new one. Empty when no file remains; otherwise
// a Japanese message naming the file (the calculation must not start).
std::optional<std::string> ClearAncMResBeforeCalc();

}  // namespace mdlMain
