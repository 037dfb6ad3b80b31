/*
 * Keeps the state behind the labour-rate editor's window: the method list, the file being edited
 * and a working copy of its reaction-body blocks. StartEditing or StartReadOnly sets the mode and
 * file name, then Open loads the file and picks the method codes for that mode. Loading runs from
 * file to shared image to Work, and saving runs back the same way. For a file change,
 * PlanFileChange turns the user's answer into steps, and ChangeFile does the switch.
 */
#include "cost/settings/bugah/frmBugaHCore.h"

#include <array>

#include "cost/files/BugaFile.h"
#include "cost/settings/BugaEdit.h"
#include "platform/msgbox/MsgBox.h"

namespace bugah {

namespace {

struct Method {
  const char* name;
  int16_t panel;
};
// The position in this table is the method code, so inserting or reordering rows would change the
// meaning of every later code. Code 5 has an empty name and no panel.
constexpr std::array<Method, 21> kMethods = {{
    {"現場打ち反力体(吹付枠除く)", 0},
    {"吹付枠", 18},
    {"PCフレーム", 1},
    {"PUC受圧板", 2},
    {"フィットフレーム", 3},
    {"", kNoPanel},
    {"スーパーメタルフレーム", 7},
    {"ZIVOV(1)", 8},
    {"ZIVOV(2)", 9},
    {"ACRフレーム", 11},
    {"GET受圧板", 12},
    {"コアラ受圧板", 13},
    {"RCクロアブロック", 14},
    {"KIT受圧板", 15},
    {"D&S円形受圧板", 16},
    {"アンカーパネル", 17},
    {"AS鋼製受圧板", 20},
    {"ASRC受圧板", 21},
    {"ESCON受圧板", 22},
    {"ユニバーサルボード", 23},
    {"裏込め工", 19},
}};

}  // namespace

std::string MethodName(int16_t code) {
  if (code < 0 || code >= static_cast<int16_t>(kMethods.size())) return {};
  return kMethods[static_cast<size_t>(code)].name;
}

int16_t MethodPanel(int16_t code) {
  if (code < 0 || code >= static_cast<int16_t>(kMethods.size())) return kNoPanel;
  return kMethods[static_cast<size_t>(code)].panel;
}

// The order here is the order of the list, so an index is not a code: in kind 0, index 5 gives
// code 6 and index 15 gives code 7. Codes 5 and 9 are not offered.
std::vector<int16_t> MethodCodesOf(int16_t kind) {
  if (kind == 0) return {0, 1, 2, 3, 4, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 7, 8, 19, 20};
  if (kind == 1) return {kMethodBackfill};
  return {};
}

// Used in both directions, image to Work on load and Work to image on save. A block without a line
// here would neither reach the editor nor be saved from it.
void CopyFrameBlocks(typBUGA_DATA& dst, const typBUGA_DATA& src) {
  using namespace basF_BUGA;
  CopyRateMatrix(dst.FrameCommon, src.FrameCommon);
  CopyRateListVal3(dst.Frame07, src.Frame07);
  CopyPairVal6(dst.Frame08, src.Frame08);
  CopyRateListVal3(dst.Frame09, src.Frame09);
  CopyRateListVal3(dst.Frame10, src.Frame10);
  CopyRateListVal3(dst.Frame11, src.Frame11);
  CopyRateTableVal3(dst.Frame12, src.Frame12);
  CopyRateTableVal3(dst.Frame13, src.Frame13);
  CopyRateTableList(dst.Frame14, src.Frame14);
  CopyRateTable3(dst.Frame15, src.Frame15);
  CopyRateTable3(dst.Frame16, src.Frame16);
  CopyRateTablePair(dst.Frame17, src.Frame17);
  CopyRateTableSet(dst.Frame18, src.Frame18);
  CopyRateTable2Val3(dst.Frame19, src.Frame19);
  CopyRateTableVal4(dst.Frame20, src.Frame20);
  CopyRateTableVal4(dst.Frame21, src.Frame21);
  CopyRateTableVal4(dst.Frame22, src.Frame22);
  CopyRateTable4(dst.Frame23, src.Frame23);
  CopyRateTableVal3Pair(dst.Frame24, src.Frame24);
  CopyRateTableVal3Pair(dst.Frame25, src.Frame25);
  CopyRateTableVal3Pair(dst.Frame26, src.Frame26);
  CopyRateTable2(dst.Frame27, src.Frame27);
  CopyRateTableVal3Pair(dst.Frame29, src.Frame29);
  CopyRateTableVal3Pair(dst.Frame30, src.Frame30);
  CopyRateTableVal3Pair(dst.Frame31, src.Frame31);
  CopyValueBlock(dst.Frame32, src.Frame32);
}

}  // namespace bugah

void frmBugaHCore::StartEditing(const std::string& fileName) {
  ViewMode = kEditing;
  CurrentFileName = fileName;
}

void frmBugaHCore::StartReadOnly(const std::string& fileName, int16_t index) {
  ViewResult = 0;
  ViewMode = kReadOnly;
  CurrentFileName = fileName;
  ZabutonIndex = index;
}

void frmBugaHCore::SetMethodCodes(int16_t kind) {
  if (kind == 0 || kind == 1) MethodCodes = bugah::MethodCodesOf(kind);
}

// The -1 for an index outside the list can go straight into MethodPanel, which answers kNoPanel
// for it.
int16_t frmBugaHCore::MethodAt(int index) const {
  if (index < 0 || index >= static_cast<int>(MethodCodes.size())) return -1;
  return MethodCodes[static_cast<size_t>(index)];
}

// Both messages are cleared first so that none survives from an earlier file. Only kLoaded sets
// holdsFile_; after a damaged or unreadable file FileState is still kFileEdited, and holdsFile_
// alone makes CanSave() false.
frmBugaHCore::Load frmBugaHCore::LoadWorkData() {
  loadError_.clear();
  loadNotice_.clear();
  const int16_t r = basF_BUGA::LoadBugaFile(CurrentFileName);
  switch (r) {
    case basF_BUGA::kLoaded:
      bugah::CopyFrameBlocks(Work, basF_BUGA::S().BugaData);
      loadNotice_ = basF_BUGA::S().strBugaLoadNotice;
      FileState = kFileEdited;
      holdsFile_ = true;
      return Load::kLoaded;
    case basF_BUGA::kOtherEdition:
      // The working copy is left as it was; the grids are cleared instead.
      FileState = kFileInvalid;
      holdsFile_ = false;
      return Load::kInvalid;
    case basF_BUGA::kDamaged:
      // The image kept the last good file: saving it under this name would
      // overwrite the damaged file with another file's rates.
      FileState = kFileEdited;
      holdsFile_ = false;
      loadError_ = basF_BUGA::S().strBugaLoadError;
      return Load::kDamaged;
    default:
      FileState = kFileEdited;
      holdsFile_ = false;
      return Load::kCannotOpen;
  }
}

// Only the reaction-body blocks are replaced; the rest of the written file is whatever the image
// holds. CanSave() is not tested here, so that is left to the caller.
uint8_t frmBugaHCore::SaveWorkData() {
  bugah::CopyFrameBlocks(basF_BUGA::S().BugaData, Work);
  return basF_BUGA::SaveBugaFile(CurrentFileName, bugah::kSaveComment);
}

frmBugaHCore::Load frmBugaHCore::Open() {
  FileState = kFileEdited;
  ZabutonType = 0;
  ComboReady = false;
  const Load l = LoadWorkData();
  // The method list is filled even when the file cannot be read, so that a
  // valid file chosen afterwards can be edited at once.
  SetMethodCodes(ViewMode == kReadOnly ? 1 : 0);
  return l;
}

// Cancel returns act and putBack both true, so putBack has to be looked at before the change is
// made. The answer counts only when AsksToSave() holds; otherwise, as with vbNo, act alone is set.
frmBugaHCore::FileChange frmBugaHCore::PlanFileChange(int answer) const {
  FileChange c;
  if (!ComboReady) return c;
  c.act = true;
  if (!AsksToSave()) return c;
  if (answer == msgbox::vbCancel) {
    c.putBack = true;
  } else if (answer == msgbox::vbYes) {
    c.saveFirst = true;
  }
  return c;
}

// A save asked for by saveFirst must come before this call, since the name and the working copy
// are both replaced here.
frmBugaHCore::Load frmBugaHCore::ChangeFile(const std::string& name) {
  CurrentFileName = name;
  return LoadWorkData();
}
