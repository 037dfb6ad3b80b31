#include "cost/settings/buga/BugaEditorCore.h"

#include "cost/anchor/basMath.h"
#include "cost/files/BugaFile.h"
#include "cost/settings/BugaEdit.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/sheet/Sheet.h"
#include "platform/vb/vb.h"

namespace bugaedit {

std::string SglText(float v) { return basMath::SglToText(v); }

float TextSgl(const std::string& text, float previous) {
  if (vb::Trim(text).empty()) return kNotEntered;
  if (!vb::IsNumeric(text)) return previous;
  const double v = vb::CDbl(text);
  // Beyond the Single range is no value a cell or box can hold.
  if (v > 3.4e38 || v < -3.4e38) return previous;
  return static_cast<float>(v);
}

std::string RateBoxText(float rate) {
  if (rate == kNotEntered) return {};
  return SglText(TextSgl(basF_BUGA::AlignNumText(vb::CStr(rate), "0", 2, 0)));
}

int CostBaseIndex(uint8_t base) { return base >= 1 && base <= 7 ? base - 1 : -1; }
uint8_t CostBaseOf(int listIndex) {
  return listIndex >= 0 && listIndex < 7 ? static_cast<uint8_t>(listIndex + 1) : 0;
}

void PutCell(sheet::Sheet& g, int32_t col, int32_t row, float v) { g.SetText(col, row, SglText(v)); }
float GetCell(const sheet::Sheet& g, int32_t col, int32_t row) { return TextSgl(g.GetText(col, row)); }

int EditorCore::QuestionIcon() const { return msgbox::vbInformation; }

int16_t EditorCore::LoadData() {
  const int16_t r = basF_BUGA::LoadBugaFile(strFileName);
  if (r == basF_BUGA::kOtherEdition) {
    FileState = -1;
    blockRead_ = false;
    return 0;
  }
  if (r != basF_BUGA::kLoaded) {
    // A damaged file is not read at all (the loaded data stays as it was):
    // say why, then treat it as a file that could not be opened.
    if (r == basF_BUGA::kDamaged && !basF_BUGA::S().strBugaLoadError.empty())
      msgbox::Show(basF_BUGA::S().strBugaLoadError, msgbox::vbExclamation);
    FileState = 1;
    blockRead_ = false;
    return 1;
  }
  CopyFromLoaded();
  FileState = 1;
  blockRead_ = true;
  // Read, but with rows of unlike lengths: the user is told where to look.
  if (!basF_BUGA::S().strBugaLoadNotice.empty())
    msgbox::Show(basF_BUGA::S().strBugaLoadNotice, msgbox::vbInformation);
  return 0;
}

uint8_t EditorCore::SaveData() {
  if (!blockRead_) return 1;  // nothing read: nothing to write
  CopyToLoaded();
  return basF_BUGA::SaveBugaFile(strFileName, Comment());
}

void EditorCore::ShowData() {
  if (FileState != -1) {
    SetHistory(basF_BUGA::GetBugaHistory());
    SetSaveEnabled(true);
    ShowValues();
    return;
  }
  ClearData();
  SetSaveEnabled(false);
  msgbox::Show(strFileName + " 無効なファイル", msgbox::vbExclamation);
  SetHistory(kInvalidFile);
}

void EditorCore::NotOpened() {
  FileState = 1;
  SetSaveEnabled(false);
}

void EditorCore::Opening() {
  FileState = 1;
  IsClosing = 0;
  IsCboReady = 0;
  FillFileChoice();
  if (LoadData() == 1) {
    IsCboReady = 1;
    NotOpened();
  } else {
    IsCboReady = 1;
    ShowData();
  }
  ShowTab(0);
}

void EditorCore::FileChosen(const std::string& chosen) {
  if (IsCboReady != 1) return;
  // Only a file that was read can be saved: after a failed read (or an
  // invalid file) the new file is read without a question.
  if (FileState == 1 && blockRead_) {
    const int answer = msgbox::Show(kSaveQuestion, msgbox::vbYesNoCancel | QuestionIcon());
    if (answer == msgbox::vbCancel) {
      IsCboReady = 0;
      SelectFileChoice(strFileName);
      IsCboReady = 1;
      return;
    }
    if (answer == msgbox::vbYes) {
      ReadData();
      if (SaveData() != 0) {
        // Not written (the reason was shown): the file and its edits stay
        // rather than being dropped for the chosen one.
        IsCboReady = 0;
        SelectFileChoice(strFileName);
        IsCboReady = 1;
        return;
      }
    }
  }
  strFileName = chosen;
  if (LoadData() == 1) NotOpened();
  else ShowData();
  IsCboReady = 1;
}

void EditorCore::Overwrite() {
  IsClosing = 1;
  ReadData();
  if (SaveData() == 0) {
    CloseWindow();
    return;
  }
  IsClosing = 0;  // stays open: its boxes are checked again
}

void EditorCore::SaveAs() {
  std::optional<std::string> name = AskSaveAsName();
  if (!name) return;
  const std::string held = strFileName;
  strFileName = *name;
  ReadData();
  if (SaveData() != 0) {
    strFileName = held;  // not written: the window stays with its edits
    return;
  }
  IsClosing = 1;
  CloseWindow();
}

void EditorCore::CancelClose() {
  IsClosing = 1;
  CloseWindow();
}

}  // namespace bugaedit
