#include "cost/files/CostFolder.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <system_error>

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

std::string NameBeforeLastDot(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::vector<std::string> SorvantFileNames() {
  namespace fs = std::filesystem;
  std::string folder = ProgramFolders().MainEXEPath;
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(sys::NativePath(folder + "Sorvant"), ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool SameFileName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<std::string> FindSorvantFile(const std::string& name) {
  for (const std::string& n : SorvantFileNames())
    if (SameFileName(n, name)) return n;
  return std::nullopt;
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
