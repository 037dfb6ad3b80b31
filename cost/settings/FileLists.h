// The valid-file lists of the cost data folder: the labour-rate and the
// unit-price files whose first line is the current header of their kind,
// in the order of the folder listing. They fill the file choices of the
// cost-conditions window and answer whether a chosen file is still there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace basF_PBFILE2 {

struct typFILE_LIST {
  uint8_t bytKind = 0;  // 1 labour-rate files, 0 unit-price files
  int16_t intCount = 0;
  std::vector<std::string> strFile;  // 0 .. intCount - 1
};

// The component's two lists.
typFILE_LIST& BugaFileList();
typFILE_LIST& PriceFileList();

// Rebuilt from the Sorvant folder of the program folder; at most 256 names.
// The listing is sorted by name so that the order does not depend on the
// file system.
void MakeFileList(typFILE_LIST& list);
// Index of name in the list (compared without regard to letter case), -1
// when absent or the list is empty; refresh 1 rebuilds the list first.
int16_t FindFileIndex(typFILE_LIST& list, const std::string& name, uint8_t refresh);

// What the unit-price and material editors do before every load: a file of
// the version-13 edition is converted as the folder sweep converts it, and
// `name` becomes the converted file's. Returns the reason to show when the
// file was of that edition and could not be converted, else empty.
std::string ConvertBeforeEditing(std::string& name);

}  // namespace basF_PBFILE2
