/*
 * Collects the names of the cost data files that are valid for one kind and looks names up among
 * them. MakeFileList fills a list by its kind, and FindFileIndex searches it, rebuilding it first
 * on request. The two lists live as long as the program and are shared by their users, so an index
 * holds only until the next rebuild.
 */
#include "cost/settings/FileLists.h"

#include "cost/files/BugaFile.h"
#include "cost/files/Conversions.h"
#include "cost/files/CostFolder.h"
#include "cost/files/PriceFile.h"

namespace basF_PBFILE2 {

typFILE_LIST& BugaFileList() {
  static typFILE_LIST l{1, 0, {}};
  return l;
}

typFILE_LIST& PriceFileList() {
  static typFILE_LIST l{0, 0, {}};
  return l;
}

void MakeFileList(typFILE_LIST& list) {
  // Both kinds are set again before list.bytKind is read, because the list passed in may be one of
  // these two and its kind decides which check is used.
  PriceFileList().bytKind = 0;
  BugaFileList().bytKind = 1;
  list.strFile.clear();
  list.intCount = 0;
  for (const std::string& n : costfile::SorvantFileNames()) {
    // The limit counts accepted names, not files looked at.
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
  for (size_t i = 0; i < list.strFile.size(); ++i)
    if (costfile::SameFileName(list.strFile[i], name)) return static_cast<int16_t>(i);
  return -1;
}

std::string ConvertBeforeEditing(std::string& name) {
  const costconvert::Outcome o = costconvert::ConvertPriceFileV13(name);
  // A missing file or one of another edition is the load's to report.
  if (o.result == costconvert::kDamaged || o.result == costconvert::kCannotSave) return o.message;
  return {};
}

}  // namespace basF_PBFILE2
