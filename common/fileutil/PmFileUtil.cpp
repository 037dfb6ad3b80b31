#include "common/fileutil/PmFileUtil.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <atomic>

#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace {

std::atomic<bool>& Created() {
  static std::atomic<bool> created{false};
  return created;
}

bool IsSep(char c) { return c == '\\' || c == '/'; }

// Whether an entry of kind st named name is one the attributes ask for.
bool Wanted(const std::string& name, const struct stat& st, int16_t attributes) {
  if (name == "." || name == "..") return false;
  if (name.front() == '.' && !(attributes & vbHidden)) return false;
  if (S_ISDIR(st.st_mode)) return (attributes & vbDirectory) != 0;
  return S_ISREG(st.st_mode);
}

// The instance exists from start-up on, so every later construction fails.
[[maybe_unused]] PmFileUtil& gInstance = PmFileUtil::Instance();

}  // namespace

PmFileUtil::PmFileUtil() {
  if (Created().exchange(true))
    throw vb::VbError(kErrInstance, "PmFileUtil", "インスタンスを生成することは出来ません。");
}

PmFileUtil& PmFileUtil::Instance() {
  static PmFileUtil instance;
  return instance;
}

std::string PmFileUtil::DirEx(std::string_view PathName, int16_t Attributes) {
  if (PathName.find_first_not_of(' ') == std::string_view::npos) return {};
  try {
    std::string p = sys::NativePath(PathName);
    size_t slash = p.find_last_of('/');
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : p.substr(0, slash));
    std::string pattern = slash == std::string::npos ? p : p.substr(slash + 1);
    if (pattern.empty() || pattern == "*.*") pattern = "*";
    if (pattern.find_first_of("*?") == std::string::npos) {
      struct stat st;
      if (stat(p.c_str(), &st) != 0 || !Wanted(pattern, st, Attributes)) return {};
      return pattern;
    }
    DIR* d = opendir(dir.c_str());
    if (!d) return {};
    std::string best;
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) != 0) continue;
      if (!best.empty() && name >= best) continue;
      struct stat st;
      if (stat((dir + "/" + name).c_str(), &st) == 0 && Wanted(name, st, Attributes)) best = name;
    }
    closedir(d);
    return best;
  } catch (...) {
    return {};
  }
}

std::string PmFileUtil::AddLastEnMark(std::string_view fileName) {
  std::string s(fileName);
  if (s.empty() || !IsSep(s.back())) s += '\\';
  return s;
}

std::string PmFileUtil::ExtractLastEnMark(std::string_view fileName) {
  if (!fileName.empty() && IsSep(fileName.back())) fileName.remove_suffix(1);
  return std::string(fileName);
}

std::string PmFileUtil::GetFileName(std::string_view fullPath) {
  if (fullPath.find('.') == std::string_view::npos) return {};
  size_t sep = fullPath.find_last_of("\\/");
  if (sep == std::string_view::npos) sep = fullPath.find_last_of(':');
  if (sep == std::string_view::npos) return std::string(fullPath);
  return std::string(fullPath.substr(sep + 1));
}

std::string PmFileUtil::GetDir(std::string_view fullPath) {
  size_t nameLen = GetFileName(fullPath).size();
  if (nameLen >= fullPath.size()) return std::string(fullPath);
  return std::string(fullPath.substr(0, fullPath.size() - nameLen));
}

std::string PmFileUtil::GetFileExt(std::string_view fileName) {
  size_t dot = fileName.find_last_of('.');
  if (dot == std::string_view::npos) return {};
  return std::string(fileName.substr(dot + 1));
}

std::string PmFileUtil::ExtractExt(std::string_view fileName) {
  if (GetFileExt(fileName).empty()) return std::string(fileName);
  return std::string(fileName.substr(0, fileName.find_last_of('.')));
}

namespace CommonConst {

bool OpenDocument(int32_t hWnd, std::string_view target) {
  return OpenDocumentEx(hWnd, target, 1);
}

bool OpenDocumentEx(int32_t, std::string_view target, int32_t) { return sys::ShellOpen(target); }

}  // namespace CommonConst
