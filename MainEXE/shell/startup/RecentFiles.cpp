#include "MainEXE/shell/startup/RecentFiles.h"

#include <filesystem>
#include <system_error>

#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace shellsettings {

namespace {
std::string Key(int n) { return "RecentFile" + std::to_string(n); }

// Longer than any path the system opens (PATH_MAX): a damaged entry, which
// as a menu caption would stretch the File menu off the screen.
constexpr size_t kLongestPath = 4096;

std::string Get(int n) {
  try {
    return sys::GetSetting(kRecentApp, kRecentSection, Key(n));
  } catch (const std::exception&) {
    return {};
  }
}

// One file has one entry, whatever folder it was named from: a relative
// path (a project named on the command line) is listed by its absolute form.
std::string Absolute(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(path, ec);
  return ec ? path : p.lexically_normal().string();
}

// The settings file holds CP932 lines: a character it lacks would come back
// as '?', a line end would split the entry, either naming another file.
bool Storable(const std::string& path) {
  for (const unsigned char c : path)
    if (c < 0x20 || c == 0x7F) return false;
  return vb::FromCP932(vb::ToCP932(path)) == path;
}

void Save(int n, const std::string& value) {
  try {
    sys::SaveSetting(kRecentApp, kRecentSection, Key(n), value);
  } catch (const std::exception&) {
    // The list is a convenience: a refused write leaves it as it was.
  }
}
}  // namespace

void LoadRecentFileMenu(RecentFileMenu& menu) {
  if (Get(1).empty()) return;
  std::vector<std::pair<std::string, std::string>> all;
  try {
    all = sys::GetAllSettings(kRecentApp, kRecentSection);
  } catch (const std::exception&) {
    return;
  }
  int n = 0;
  for (const auto& entry : all) {
    // Entries added to the section by hand beyond the ten items have no place.
    if (n >= kRecentMax) break;
    // A list written before paths were stored absolute may hold one file
    // twice, by a relative and by its absolute name: it is shown once.
    if (entry.second.size() >= kLongestPath) continue;
    const std::string path = Absolute(entry.second);
    if (path.empty() || IsInRecentFileMenu(path, menu, n)) continue;
    ++n;
    menu.mnuRecentFile[0].visible = true;
    menu.mnuRecentFile[n].caption = path;
    menu.mnuRecentFile[n].visible = true;
  }
  for (int k = n + 1; k <= kRecentMax; ++k) {
    menu.mnuRecentFile[k].caption.clear();
    menu.mnuRecentFile[k].visible = false;
  }
}

void ClearRecentFileMenu(RecentFileMenu& menu) {
  if (Get(1).empty()) return;
  size_t count = 0;
  try {
    count = sys::GetAllSettings(kRecentApp, kRecentSection).size();
  } catch (const std::exception&) {
  }
  for (size_t n = 1; n <= count && n <= static_cast<size_t>(kRecentMax); ++n) {
    menu.mnuRecentFile[0].visible = false;
    menu.mnuRecentFile[n].caption.clear();
    menu.mnuRecentFile[n].visible = false;
  }
  try {
    sys::DeleteSetting(kRecentApp, kRecentSection);
  } catch (const std::exception&) {
  }
}

void ShiftRecentFiles(const std::string& path) {
  for (int n = kRecentMax - 1; n >= 1; --n) {
    std::string v = Get(n);
    if (!v.empty()) Save(n + 1, v);
  }
  Save(1, path);
}

void AddRecentFile(const std::string& path, RecentFileMenu& menu) {
  const std::string absolute = Absolute(path);
  if (!Storable(absolute)) return;
  // The menu may not be filled yet (a file opened from the command line at
  // start-up): what it shows is what the settings hold.
  LoadRecentFileMenu(menu);
  if (!IsInRecentFileMenu(absolute, menu)) ShiftRecentFiles(absolute);
  LoadRecentFileMenu(menu);
}

bool IsInRecentFileMenu(const std::string& path, const RecentFileMenu& menu, int items) {
  for (int n = 1; n <= items && n <= kRecentMax; ++n)
    if (menu.mnuRecentFile[n].caption == path) return true;
  return false;
}

}  // namespace shellsettings
