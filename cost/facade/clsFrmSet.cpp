#include "cost/facade/clsFrmOut.h"
#include "cost/output/CondChoice.h"

#include <cctype>
#include <fstream>

#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/files/PriceFile.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

uint8_t clsFrmSet::MTFileListExist() const {
  return basF_PRICE::IsPriceFileCurrent(choice_.strFileNameT) == basF_PRICE::kLoaded ? 1 : 0;
}

uint8_t clsFrmSet::BugaFileListExist() const {
  return basF_BUGA::IsBugaFileCurrent(choice_.strFileNameB) == basF_BUGA::kLoaded ? 1 : 0;
}

bool clsFrmSet::IsCurrentCostFile(const std::string& path) {
  std::string lower = path;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const char* header = nullptr;
  if (lower.size() > 5 && lower.compare(lower.size() - 5, 5, ".t180") == 0) header = basF_PRICE::kPriceHeader;
  if (lower.size() > 5 && lower.compare(lower.size() - 5, 5, ".b180") == 0) header = basF_BUGA::kBugaHeader;
  if (!header) return false;
  std::ifstream f(sys::NativePath(path), std::ios::binary);
  if (!f) return false;
  std::string first;
  std::getline(f, first);
  costfile::TextReader r(first);
  return r.FirstLine() == header;
}

void clsFrmOut::SetMainEXEPath(const std::string& folder) { costfile::ProgramFolders().MainEXEPath = folder; }
std::string clsFrmOut::MainEXEPath() { return costfile::ProgramFolders().MainEXEPath; }
void clsFrmOut::SetAncDBDataPath(const std::string& rel) { costfile::ProgramFolders().AncDBDataPath = rel; }
std::string clsFrmOut::AncDBDataPath() { return costfile::ProgramFolders().AncDBDataPath; }
