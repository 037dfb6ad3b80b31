#include "cost/settings/FileLists.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/files/PriceFile.h"
#include "platform/system/system.h"

namespace basF_PBFILE2 {

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

typFILE_LIST& BugaFileList() {
  static typFILE_LIST l{1, 0, {}};
  return l;
}

typFILE_LIST& PriceFileList() {
  static typFILE_LIST l{0, 0, {}};
  return l;
}

void MakeFileList(typFILE_LIST& list) {
  PriceFileList().bytKind = 0;
  BugaFileList().bytKind = 1;
  list.strFile.clear();
  list.intCount = 0;
  namespace fs = std::filesystem;
  const std::string folder = costfile::ProgramFolders().MainEXEPath + "Sorvant";
  std::error_code ec;
  std::vector<std::string> names;
  for (fs::directory_iterator it(sys::NativePath(folder), ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) {
    if (list.strFile.size() >= 256) break;
    const bool ok = list.bytKind != 0 ? basF_BUGA::IsBugaFileCurrent(n) == basF_BUGA::kLoaded
                                      : basF_PRICE::IsPriceFileCurrent(n) == basF_PRICE::kLoaded;
    if (ok) list.strFile.push_back(n);
  }
  list.intCount = static_cast<int16_t>(list.strFile.size());
}

int16_t FindFileIndex(typFILE_LIST& list, const std::string& name, uint8_t refresh) {
  if (refresh == 1) MakeFileList(list);
  if (list.intCount <= 0) return -1;
  const std::string want = Lower(name);
  for (size_t i = 0; i < list.strFile.size(); ++i)
    if (Lower(list.strFile[i]) == want) return static_cast<int16_t>(i);
  return -1;
}

}  // namespace basF_PBFILE2
