// The Qt-free rules of the save-as dialog "ファイル保存" of the cost-data
// editors: the extension of the file kind, the name a click on a listed file
// gives, the files listed and what OK does with the typed name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace frmFileNameCore {

// ".b180" for kind 0 (labour rates), ".t180" for any other kind (prices).
std::string Extension(uint8_t kind);

// The files of the folder (a native path) that end in the extension, letter
// case ignored, sorted by name.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension);

struct OkAnswer {
  enum Kind { kAskName, kRefused, kAskOverwrite, kAccept } kind = kAskName;
  std::string message;   // the box to show (kAskName, kRefused, kAskOverwrite)
  std::string fileName;  // the name to save under (kAskOverwrite once confirmed, kAccept)
};
// OK with the typed name: asks for a name when there is none, refuses one
// that is not a plain file name, asks before overwriting a listed file
// (letter case ignored: the existing file is the one written), else accepts.
OkAnswer Ok(const std::string& typedName, const std::string& extension, const std::vector<std::string>& files);

}  // namespace frmFileNameCore
