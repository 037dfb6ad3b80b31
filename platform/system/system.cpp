#include "platform/system/system.h"

#include "platform/profile/profile.h"
#include "platform/vb/vb.h"

namespace sys {

std::string GetAppPath() { return "./"; }
std::string NativePath(std::string_view p) { return std::string(p); }
void WriteFileAtomic(const std::string&, std::string_view) {}
AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {}
AtomicFileWriter::~AtomicFileWriter() = default;
void AtomicFileWriter::Write(std::string_view) {}
void AtomicFileWriter::Commit() {}
void AtomicFileWriter::Abort() noexcept {}
void AtomicFileWriter::Fail(int) { throw vb::VbError(vb::errDeviceIO, "AtomicFileWriter", ""); }
void SetLauncher(Launcher) {}
bool ShellOpen(std::string_view) { return false; }
std::string OsVersionText() { return {}; }
std::string MemoryText() { return {}; }
std::string ConfigFolder() { return {}; }
std::string SettingsFile(std::string_view) { return {}; }
std::string GetSetting(std::string_view, std::string_view, std::string_view,
                       std::string_view defaultValue) {
  return std::string(defaultValue);
}
void SaveSetting(std::string_view, std::string_view, std::string_view, std::string_view) {}
void DeleteSetting(std::string_view, std::string_view, std::optional<std::string_view>) {}

}  // namespace sys
