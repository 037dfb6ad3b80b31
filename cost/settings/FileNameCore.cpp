/*
 * Finds the files a save-as dialog lists and decides what its OK does with the typed name. Ok
 * works only on the list it is given and touches no file, so its overwrite question is as current
 * as that list.
 */
#include "cost/settings/FileNameCore.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "cost/files/CostFolder.h"
#include "platform/vb/vb.h"

namespace frmFileNameCore {

std::string Extension(uint8_t kind) { return kind == 0 ? ".b180" : ".t180"; }

std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code forms do not throw: a folder that is missing or cannot be read gives an empty
  // list.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string n = it->path().filename().string();
    // Strictly longer, so a file named just ".b180" is not listed.
    if (n.size() > extension.size() &&
        costfile::SameFileName(n.substr(n.size() - extension.size()), extension))
      names.push_back(n);
  }
  std::sort(names.begin(), names.end());
  return names;
}

OkAnswer Ok(const std::string& typedName, const std::string& extension, const std::vector<std::string>& files) {
  OkAnswer a;
  if (vb::Trim(typedName).empty()) {
    a.kind = OkAnswer::kAskName;
    a.message = "ファイル名を入力してください";
    return a;
  }
  const std::string name = typedName + extension;
  // The name is joined to the data folder: no folder parts may take it elsewhere.
  if (!costfile::IsPlainFileName(name)) {
    a.kind = OkAnswer::kRefused;
    a.message = "ファイル名に使えない文字が含まれています。別の名前を入力してください。";
    return a;
  }
  for (const std::string& f : files) {
    if (costfile::SameFileName(f, name)) {
      a.kind = OkAnswer::kAskOverwrite;
      a.message = name + "に上書きしますか？";
      // The listed spelling is returned, not the typed one: "abc" with "ABC.T180" in the list asks
      // to overwrite and then saves under "ABC.T180".
      a.fileName = f;
      return a;
    }
  }
  a.kind = OkAnswer::kAccept;
  a.fileName = name;
  return a;
}

}  // namespace frmFileNameCore
