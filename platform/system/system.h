// Operating-system services the system relies on (Qt-free): the program
// folder, the system's backslash paths, atomic file replacement, opening a
// document with the desktop's viewer, OS texts for the version record, and
// the registry functions of the language run time (GetSetting and friends),
// kept in an INI file in the user's config folder.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/profile/replacefile.h"

namespace sys {

// The program folder with a trailing "/": $KORVEL18_HOME when set, else the
// folder of the executable.
std::string GetAppPath();

// Turns a path of the system ("KorvelData\\AncDB00\\dbTMST.mdb",
// "/prog/" + "\\HanData\\x.dat") into a native path: backslashes become "/",
// doubled separators collapse. When the exact name does not exist, each
// component is looked up in its folder without regard to letter case.
std::string NativePath(std::string_view winStylePath);

// Replaces path with bytes: written beside under a unique temporary name,
// synced, renamed over. On failure the old file stays byte for byte as it
// was, the temporary is removed and vb::VbError is raised (source
// "AtomicFileWriter"; errDiskFull, errPermissionDenied also for a read-only
// target, errPathNotFound, errPathFileAccess, else errDeviceIO) with a
// Japanese description naming the file. Permissions of the old file are kept.
void WriteFileAtomic(const std::string& path, std::string_view bytes);

// The bytes of a file, read into `text` made at the file's size, then on in
// small steps (a file still growing, a device or a pipe, which have no size),
// never more than maxBytes + 1 of them. A FIFO without a writer reads as
// empty, it does not wait; a read that fails part way is kCannotOpen. `text`
// is left empty unless the file is read.
enum class FileRead { kRead, kCannotOpen, kTooLarge };
FileRead ReadFileBounded(const std::string& path, size_t maxBytes, std::string& text);

class AtomicFileWriter;
// Commits writers of files of one folder as one (profile::CommitReplaceGroup):
// after a kill the folder holds all old files or, once it is tidied
// (profile::RecoverFolder, run by the next save there and at start-up), all
// new ones. Raises vb::VbError as Commit does; before the commit point every
// target is left as it was.
void CommitTogether(const std::vector<AtomicFileWriter*>& writers);

// Streaming form of WriteFileAtomic. Nothing replaces the target until
// Commit(); destroying an uncommitted writer discards what was written.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::string path);  // raises vb::VbError
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void Write(std::string_view bytes);  // raises vb::VbError
  void Commit();                        // raises vb::VbError
  void Abort() noexcept;
  friend void CommitTogether(const std::vector<AtomicFileWriter*>& writers);
  const std::string& Path() const noexcept { return path_; }
  const std::string& TempPath() const noexcept { return pending_.temp; }

 private:
  [[noreturn]] void Fail(int err);
  void Flush();
  std::string path_;
  profile::PendingReplace pending_;
  std::string buf_;  // small writes are gathered before they reach the file
  bool committed_ = false;
};

// Hands an opener's argument vector (argv[0] is the program) to a process
// starter; true when the opener took the target. Tests install their own.
using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
// Installs a launcher; an empty one restores the default (fork/exec).
void SetLauncher(Launcher launcher);
// True while a launcher other than the default is installed.
bool LauncherInstalled();

// Opens an existing file or an http/https address with the desktop's default
// application, through xdg-open, else "gio open". Anything else is refused.
// True when an opener took it (it succeeded, or still runs after a short
// wait); false when the target is refused, no opener is installed or each
// reported failure, as they do when no application is registered for the
// file's type.
bool ShellOpen(std::string_view target);
// How long ShellOpen waits for an opener's verdict, in milliseconds (2000
// unless set; tests that only need a running opener shorten it).
void SetOpenerWait(int ms);
// An http or https address ShellOpen takes: something after the scheme and
// no blanks or control characters, so it reaches the browser as one argument.
bool IsWebAddress(std::string_view target);

// "Linux 6.1.0-18-amd64 (x86_64)" from uname; empty when uname fails.
std::string OsVersionText();

// Physical memory from /proc/meminfo (zeros when it cannot be read).
struct MemoryStatus {
  uint32_t memoryLoad = 0;  // percent in use
  uint64_t totalPhys = 0;   // bytes
  uint64_t availPhys = 0;   // bytes
};
MemoryStatus GetMemoryStatus();
// The status of the text of /proc/meminfo ("MemTotal:  16384 kB" lines; the
// free memory is MemAvailable, MemFree where there is none): zeros without
// a total or with more free than the total.
MemoryStatus MemoryStatusFromMemInfo(std::string_view text);
// The memory texts of the version record:
// "メモリ使用率：37% ", "メモリ容量：17179869184バイト(約16384MB) ",
// "メモリ空き容量：…バイト(約…MB) ".
std::string MemoryLoadText(const MemoryStatus& m);
std::string MemoryTotalText(const MemoryStatus& m);
std::string MemoryFreeText(const MemoryStatus& m);
// The three texts of the current status, joined.
std::string MemoryText();

// The registry stand-in: one INI file per application under
// $KORVEL18_CONFIG_HOME, else $XDG_CONFIG_HOME/Korvel18, else ~/.config/Korvel18.
std::string ConfigFolder();

// A folder of this user's own for the files the program's parts hand to one
// another (the program folder may be shared or read-only): $KORVEL18_USER_TEMP
// when set, else $XDG_RUNTIME_DIR/Korvel18, else <temp>/korvel18-<uid>.
// Created with mode 0700; a folder another user owns, or one others can write
// to, is refused with vb::VbError. Ends with "/".
std::string UserTempFolder();
std::string SettingsFile(std::string_view appName);
std::string GetSetting(std::string_view appName, std::string_view section, std::string_view key,
                       std::string_view defaultValue = {});
// Raises vb::VbError when the value cannot be stored.
void SaveSetting(std::string_view appName, std::string_view section, std::string_view key,
                 std::string_view value);
// Every key and value of a section in the order they were first stored.
std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view appName,
                                                                std::string_view section);
// Deletes a key, or the whole section when key is missing; deleting what is
// not there does nothing. Raises vb::VbError when the file cannot be written.
void DeleteSetting(std::string_view appName, std::string_view section,
                   std::optional<std::string_view> key = std::nullopt);

}  // namespace sys
