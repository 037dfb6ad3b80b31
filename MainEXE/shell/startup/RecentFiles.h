// The recent-file list of the File menu, kept in the user's settings under
// "KORVEL Version18" / "Recent Files" as "RecentFile1" (newest) to
// "RecentFile10".
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace shellsettings {

inline constexpr std::string_view kRecentApp = "KORVEL Version18";
inline constexpr std::string_view kRecentSection = "Recent Files";
inline constexpr int kRecentMax = 10;

// The menu items mnuRecentFile(0) (the separator) to mnuRecentFile(10); the
// window shows what this model holds.
struct RecentFileMenu {
  struct Item {
    std::string caption;
    bool visible = false;
  };
  std::array<Item, kRecentMax + 1> mnuRecentFile{};
};

// Fills the menu from the settings, each file once by its absolute path; a
// section without "RecentFile1" leaves the menu as it is. An entry longer
// than a path can be (damage) takes no item.
void LoadRecentFileMenu(RecentFileMenu& menu);
// Hides and empties the menu items and deletes the section.
void ClearRecentFileMenu(RecentFileMenu& menu);
// Stores path as "RecentFile1"; the others move down one, the tenth drops out.
void ShiftRecentFiles(const std::string& path);
// Adds path, made absolute, unless the list holds it already (then it keeps
// its place), and refills the menu.
void AddRecentFile(const std::string& path, RecentFileMenu& menu);
// True when one of the first items (all ten by default) shows exactly this
// text (case matters).
bool IsInRecentFileMenu(const std::string& path, const RecentFileMenu& menu, int items = kRecentMax);

}  // namespace shellsettings
