#include "cost/files/CostFolder.h"

#include <ctime>

#include "platform/system/system.h"

namespace costfile {

namespace {
std::string& TodayOverride() {
  static std::string s;
  return s;
}
}  // namespace

Folders& ProgramFolders() {
  static Folders f;
  return f;
}

bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f) return false;
  return true;
}

std::optional<std::string> SorvantPath(const std::string& mainExePath, const std::string& fileName) {
  if (!IsPlainFileName(fileName)) return std::nullopt;
  std::string folder = mainExePath;
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return sys::NativePath(folder + "Sorvant/" + fileName);
}

void PushHistory(History& h, const std::string& note) {
  if (note == h[0]) return;
  for (size_t i = h.size() - 1; i > 0; --i) h[i] = h[i - 1];
  h[0] = note;
}

std::string TodayText() {
  if (!TodayOverride().empty()) return TodayOverride();
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y/%m/%d", &tm);
  return buf;
}

void SetTodayForTest(const std::string& yyyymmdd) { TodayOverride() = yyyymmdd; }

std::string DamagedFileMessage(const std::string& fileName, int line, const std::string& what) {
  return "ファイル \"" + fileName + "\" が壊れているため読み込めません。(" + std::to_string(line) + "行目: " +
         what + ")";
}

}  // namespace costfile
