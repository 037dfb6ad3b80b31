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
#include <vector>

namespace sys {

// The program folder with a trailing "/": $KORVEL18_HOME when set, else the
// folder of the executable.
std::string GetAppPath();

// Turns a path of the system ("C:\a\b", "KorvelData\\AncDB00\\dbTMST.mdb",
// "dir/" + "\\HanData\\x.dat") into a native path: backslashes become "/",
// doubled separators collapse. When the exact name does not exist, each
// component is looked up in its folder without regard to letter case.
std::string NativePath(std::string_view winStylePath);

// Replaces path with bytes: written beside under a unique temporary name,
// synced, renamed over. On failure the old file stays byte for byte as it
// was, the temporary is removed and vb::VbError is raised.
void WriteFileAtomic(const std::string& path, std::string_view bytes);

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
  const std::string& Path() const noexcept { return path_; }
  const std::string& TempPath() const noexcept { return tmp_; }

 private:
  [[noreturn]] void Fail(int err);
  std::string path_;
  std::string tmp_;
  int fd_ = -1;
};

// Hands an argument vector (argv[0] is the program) to a process starter;
// true when it was handed over. Tests install their own.
using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
// Installs a launcher; an empty one restores the default (fork/exec).
void SetLauncher(Launcher launcher);

// Opens an existing file or an http/https address with the desktop's viewer
// (xdg-open). Anything else is refused. True when handed over.
bool ShellOpen(std::string_view target);

// "Linux 6.1.0-18-amd64 (x86_64)" from uname.
std::string OsVersionText();
// "物理メモリ 16,318,464 KB (空き 9,876,543 KB)" from /proc/meminfo.
std::string MemoryText();

// The registry stand-in: one INI file per application under
// $KORVEL18_CONFIG_HOME, else $XDG_CONFIG_HOME/Korvel18, else ~/.config/Korvel18.
std::string ConfigFolder();
std::string SettingsFile(std::string_view appName);
std::string GetSetting(std::string_view appName, std::string_view section, std::string_view key,
                       std::string_view defaultValue = {});
// Raises vb::VbError when the value cannot be stored.
void SaveSetting(std::string_view appName, std::string_view section, std::string_view key,
                 std::string_view value);
// Deletes a key, or the whole section when key is missing.
void DeleteSetting(std::string_view appName, std::string_view section,
                   std::optional<std::string_view> key = std::nullopt);

}  // namespace sys
