/*
 * Passes the requests of the cost-settings object to whatever window library is installed, and
 * keeps the state the facades share. A window call fetches the pointer from Windows() first and
 * does nothing, or returns 0, while it is null, so Install has to come before any window can
 * appear. The pointer and the DDE state are single instances for the whole component, so a change
 * through one object is seen by the others. Edits reach the held conditions only after OK.
 */
#include "cost/facade/clsFrmOut.h"
#include "cost/output/CondChoice.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/files/PriceFile.h"
#include "cost/facade/TesselWindows.h"
#include "cost/settings/FileLists.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

uint8_t clsFrmSet::MTFileListExist() const {
  return basF_PBFILE2::FindFileIndex(basF_PBFILE2::PriceFileList(), choice_.strFileNameT, 1) != -1 ? 1 : 0;
}

uint8_t clsFrmSet::BugaFileListExist() const {
  return basF_PBFILE2::FindFileIndex(basF_PBFILE2::BugaFileList(), choice_.strFileNameB, 1) != -1 ? 1 : 0;
}

int16_t clsFrmSet::Jouken_Show(int32_t ownerLeft, int32_t& ownerTop, int32_t ownerHeight, int32_t ownerWidth) {
  tesselwin::IWindows* w = tesselwin::Windows();
  if (!w) return 0;
  // The window edits copies, so a cancel leaves the held choice and both lists as they were.
  // ownerTop is not copied: what the window writes to it reaches the caller even on cancel.
  typCOND_CHOICE c = choice_;
  std::vector<typCOND_ANCLIST> slope = ancList_, wall = dodomeList_;
  if (w->Jouken(c, slope, wall, ownerLeft, ownerTop, ownerHeight, ownerWidth) != 1) return 0;
  choice_ = std::move(c);
  ancList_ = std::move(slope);
  dodomeList_ = std::move(wall);
  return 1;
}

void clsFrmSet::DlgRSIRepeatPour_Show() const {
  if (tesselwin::IWindows* w = tesselwin::Windows()) w->DlgRSIRepeatPour();
}

void clsFrmSet::ConvertEstyFileDlg_Show() const {
  if (tesselwin::IWindows* w = tesselwin::Windows()) w->ConvertFileName();
}

namespace {
// The editor's false, meaning the library has none of that kind, is dropped: the user then sees
// nothing.
void Buga(int16_t kind, const std::string& name) {
  if (tesselwin::IWindows* w = tesselwin::Windows()) w->BugaEditor(kind, name);
}
}  // namespace

void clsFrmSet::Buzai_Show() const {
  if (tesselwin::IWindows* w = tesselwin::Windows()) w->BuzaiEditor(choice_.strFileNameT);
}
void clsFrmSet::Tanka_Show(int16_t dispindex) const {
  if (tesselwin::IWindows* w = tesselwin::Windows()) w->TankaEditor(choice_.strFileNameT, dispindex);
}
void clsFrmSet::BugaA1_Show() const { Buga(0, choice_.strFileNameB); }
void clsFrmSet::BugaA3_Show() const { Buga(2, choice_.strFileNameB); }
void clsFrmSet::BugaH_Syow() const { Buga(4, choice_.strFileNameB); }
void clsFrmSet::BugaA5_Show() const { Buga(5, choice_.strFileNameB); }
void clsFrmSet::BugaRSI_Show() const { Buga(6, choice_.strFileNameB); }
void clsFrmSet::BugaIjikanri_Show() const { Buga(7, choice_.strFileNameB); }

void clsFrmSet::SetDDEesty(bool on) const { tesselwin::Dde().on = on; }

// Trims spaces at both ends, but not tabs or line breaks. For two spaces, "12" and one space, b is
// 2 and e is 3, so two characters are kept. Text of spaces alone gives an empty reply.
void clsFrmSet::SetDDEreturnText(const std::string& text) const {
  const size_t b = text.find_first_not_of(' ');
  const size_t e = text.find_last_not_of(' ');
  tesselwin::Dde().reply = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
}

std::string clsFrmSet::GetDDEreturnText() const { return tesselwin::Dde().reply; }

bool clsFrmSet::IsCurrentCostFile(const std::string& path) {
  // Lower case serves the extension test only; the file is opened under the path as given, since
  // letter case can matter there.
  std::string lower = path;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const char* header = nullptr;
  // The length test comes first because size() - 5 would wrap on a shorter path and compare would
  // throw.
  if (lower.size() > 5 && lower.compare(lower.size() - 5, 5, ".t180") == 0) header = basF_PRICE::kPriceHeader;
  if (lower.size() > 5 && lower.compare(lower.size() - 5, 5, ".b180") == 0) header = basF_BUGA::kBugaHeader;
  if (!header) return false;
  // Only a plain file: opening a pipe would wait for a writer.
  std::error_code ec;
  // With ec, a missing file gives false rather than an exception.
  if (!std::filesystem::is_regular_file(sys::NativePath(path), ec)) return false;
  std::ifstream f(sys::NativePath(path), std::ios::binary);
  if (!f) return false;
  return costfile::FirstLineOf(f) == header;
}

namespace tesselwin {

namespace {
// Holds the pointer without owning it: Install replaces it and deletes nothing, so the windows
// must outlive their use.
IWindows*& Slot() {
  static IWindows* w = nullptr;
  return w;
}
}  // namespace

void Install(IWindows* windows) { Slot() = windows; }
IWindows* Windows() { return Slot(); }
DdeState& Dde() {
  static DdeState d;
  return d;
}

}  // namespace tesselwin

void clsFrmOut::SetMainEXEPath(const std::string& folder) { costfile::ProgramFolders().MainEXEPath = folder; }
std::string clsFrmOut::MainEXEPath() { return costfile::ProgramFolders().MainEXEPath; }
void clsFrmOut::SetAncDBDataPath(const std::string& rel) { costfile::ProgramFolders().AncDBDataPath = rel; }
std::string clsFrmOut::AncDBDataPath() { return costfile::ProgramFolders().AncDBDataPath; }
