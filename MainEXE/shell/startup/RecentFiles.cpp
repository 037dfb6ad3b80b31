#include "MainEXE/shell/startup/RecentFiles.h"

#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace shellsettings {

namespace {
std::string Key(int n) { return "RecentFile" + std::to_string(n); }

std::string Get(int n) {
  try {
    return sys::GetSetting(kRecentApp, kRecentSection, Key(n));
  } catch (const std::exception&) {
    return {};
  }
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
    if (++n > kRecentMax) break;
    menu.mnuRecentFile[0].visible = true;
    menu.mnuRecentFile[n].caption = entry.second;
    menu.mnuRecentFile[n].visible = true;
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
  // The menu may not be filled yet (a file opened from the command line at
  // start-up): what it shows is what the settings hold.
  LoadRecentFileMenu(menu);
  if (!IsInRecentFileMenu(path, menu)) ShiftRecentFiles(path);
  LoadRecentFileMenu(menu);
}

bool IsInRecentFileMenu(const std::string& path, const RecentFileMenu& menu) {
  for (int n = 1; n <= kRecentMax; ++n)
    if (menu.mnuRecentFile[n].caption == path) return true;
  return false;
}

}  // namespace shellsettings
