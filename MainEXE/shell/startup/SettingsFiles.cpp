#include "MainEXE/shell/startup/SettingsFiles.h"

#include <optional>
#include <string_view>
#include <vector>

#include "common/fileutil/PmFileUtil.h"
#include "platform/profile/profile.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace shellsettings {

namespace {

SettingsState g_state;
PageNoReceivers g_receivers;

constexpr size_t kBuffer = 255;

std::string Path(std::string_view name) {
  return sys::NativePath(sys::GetAppPath() + "\\" + std::string(name));
}

bool Exists(const std::string& path) { return !PmFileUtil::DirEx(path).empty(); }

std::optional<std::string> ReadText(std::string_view section, std::string_view key,
                                    const std::string& path) {
  std::string v = profile::GetPrivateProfileString(section, key, "", kBuffer, path);
  if (size_t nul = v.find('\0'); nul != std::string::npos) v.resize(nul);
  return v;
}

// Text to Long as the run time converts it; nothing when it does not convert.
std::optional<int32_t> ToLong(const std::string& t) {
  try {
    return vb::CLng(vb::CDbl(t));
  } catch (const vb::VbError&) {
    return std::nullopt;
  }
}

// Text to Boolean as the run time converts it: "True"/"False" in any case,
// or a number (nonzero is True).
std::optional<bool> ToBool(const std::string& t) {
  std::string s = vb::Trim(t);
  std::string low;
  for (char c : s) low += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (low == "true") return true;
  if (low == "false") return false;
  try {
    return vb::CDbl(s) != 0;
  } catch (const vb::VbError&) {
    return std::nullopt;
  }
}

// From one reading of the file: the files are read key by key.
void ReadLong(std::string_view section, std::string_view key, const profile::ProfileSnapshot& file,
              int32_t& var) {
  std::string t = file.GetString(section, key, "", kBuffer);
  if (size_t nul = t.find('\0'); nul != std::string::npos) t.resize(nul);
  if (auto v = ToLong(t)) var = *v;
}

void Write(std::string_view section, std::string_view key, const std::string& value,
           const std::string& path) {
  profile::WritePrivateProfileString(section, key, value, path);  // errors ignored
}

// Several keys of one file in one replacing of it (one sync), as the writes
// one by one would leave it.
void WriteKeys(std::vector<profile::ProfileWrite> writes, const std::string& path) {
  profile::WritePrivateProfileStrings(writes, path);  // errors ignored
}

std::string ColorKey(int i) { return "Color" + std::to_string(i); }

}  // namespace

const std::array<int32_t, kDoshitsuCount> kDefaultDoshitsuColor = {
    16777215, 13158600, 9894650, 10547420, 15132330, 12648384,
    15782570, 13806280, 13814010, 13828095, 9223890};

SettingsState& Settings() { return g_state; }
void DataInit() {
  g_state = SettingsState{};
  g_receivers = PageNoReceivers{};
}

std::string PrintSetIniPath() { return Path("PrintSet.ini"); }
std::string ColorIniPath() { return Path("KorvelColor.ini"); }
std::string SystemIniPath() { return Path("AncSystem.ini"); }

void ReadPrintSetIni() {
  std::string path = PrintSetIniPath();
  if (!Exists(path)) {
    g_state.PrintPageNo = true;
    WritePrintSetIni();
    return;
  }
  if (auto t = ReadText("PrintSet", "PageNo", path))
    if (auto b = ToBool(*t)) g_state.PrintPageNo = *b;
}

void WritePrintSetIni() {
  Write("PrintSet", "PageNo", g_state.PrintPageNo ? "True" : "False", PrintSetIniPath());
}

void ReadColorIni() {
  std::string path = ColorIniPath();
  if (!Exists(path)) {
    g_state.DoshitsuColor = kDefaultDoshitsuColor;
    WriteColorIni();
    return;
  }
  const profile::ProfileSnapshot file(path);
  for (int i = 0; i < kDoshitsuCount; ++i)
    ReadLong("ANC_Color", ColorKey(i), file, g_state.DoshitsuColor[i]);
}

void WriteColorIni() {
  std::vector<profile::ProfileWrite> writes;
  for (int i = 0; i < kDoshitsuCount; ++i)
    writes.push_back({"ANC_Color", ColorKey(i), std::to_string(g_state.DoshitsuColor[i])});
  WriteKeys(std::move(writes), ColorIniPath());
}

void ReadSystemIni() {
  std::string path = SystemIniPath();
  if (!Exists(path)) {
    g_state.FormWindowState = kDefaultWindowState;
    g_state.FormHeight = kDefaultFormHeight;
    g_state.FormWidth = kDefaultFormWidth;
    return;
  }
  const profile::ProfileSnapshot file(path);
  ReadLong("FormSize", "WindowState", file, g_state.FormWindowState);
  ReadLong("FormSize", "Height", file, g_state.FormHeight);
  ReadLong("FormSize", "Width", file, g_state.FormWidth);
  ReadLong("FormSizeKekka", "Height", file, g_state.FormKekkaHeight);
}

void WriteSystemIni() {
  WriteKeys({{"FormSize", "WindowState", std::to_string(g_state.FormWindowState)},
             {"FormSize", "Height", std::to_string(g_state.FormHeight)},
             {"FormSize", "Width", std::to_string(g_state.FormWidth)},
             {"FormSizeKekka", "Height", std::to_string(g_state.FormKekkaHeight)}},
            SystemIniPath());
}

void SetPageNoReceivers(PageNoReceivers r) { g_receivers = std::move(r); }

void SetPrintPageNo(bool& flag) {
  if (g_receivers.anchor) g_receivers.anchor(flag);
  if (g_receivers.reaction) g_receivers.reaction(flag);
}

}  // namespace shellsettings
