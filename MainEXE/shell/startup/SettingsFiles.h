// The executable's own settings files beside it: page numbers
// (\PrintSet.ini), soil-class colours (\KorvelColor.ini) and window sizes
// (\AncSystem.ini). Errors are ignored throughout: a file, key or value that
// cannot be read or written leaves the variable as it was.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace shellsettings {

inline constexpr int kDoshitsuCount = 11;  // soil-class codes 0 to 10

struct SettingsState {
  bool PrintPageNo = false;
  // red + 256 x green + 65536 x blue of soil-class code i.
  std::array<int32_t, kDoshitsuCount> DoshitsuColor{};
  // Automatic-calculation window: 0 normal, 1 minimised, 2 maximised; twips.
  int32_t FormWindowState = 0;
  int32_t FormHeight = 0;
  int32_t FormWidth = 0;
  int32_t FormKekkaHeight = 0;  // results window, twips
};
SettingsState& Settings();
void DataInit();

// The colours written when \KorvelColor.ini is missing.
extern const std::array<int32_t, kDoshitsuCount> kDefaultDoshitsuColor;
// Window sizes used when \AncSystem.ini is missing.
inline constexpr int32_t kDefaultWindowState = 2;
inline constexpr int32_t kDefaultFormHeight = 8895;
inline constexpr int32_t kDefaultFormWidth = 12630;

// Native paths in the program folder.
std::string PrintSetIniPath();
std::string ColorIniPath();
std::string SystemIniPath();

void ReadPrintSetIni();
void WritePrintSetIni();
void ReadColorIni();
void WriteColorIni();
void ReadSystemIni();
void WriteSystemIni();

// Where the page-number flag goes: the anchor component, then the
// reaction-body component. The shell installs them once the components exist.
struct PageNoReceivers {
  std::function<void(bool)> anchor;
  std::function<void(bool)> reaction;
};
void SetPageNoReceivers(PageNoReceivers r);
void SetPrintPageNo(bool& flag);

}  // namespace shellsettings
