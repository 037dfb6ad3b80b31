// "アンカー工法選択": the standards to examine ticked from the whole method
// list of the settings window, without a search.
#pragma once

#include <cstdint>
#include <memory>

#include "anchor/selection/SelectionData.h"
#include "platform/forms/Modal.h"

class QPushButton;
class UserCtrlAncSelect;

class frmAllAnchorList : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit frmAllAnchorList(QWidget* owner = nullptr);

  // Ticks list in place; on "決定" returns true and the list control's
  // selection-number type in selectType, else false and selectType as it was.
  static bool ShowForm(const std::shared_ptr<CSelectAncList>& list, int16_t& selectType, QWidget* owner = nullptr);

  UserCtrlAncSelect* UserCtrlAncSelect_ = nullptr;  // objectName "UserCtrlAncSelect"
  QPushButton* CmdOK = nullptr;
  QPushButton* CmdCancel = nullptr;

 private:
  void Form_Load();
  void CheckOKEnabled();
  void CmdOK_Click();

  std::shared_ptr<CSelectAncList> list_;
  int16_t selectType_ = 0;
  bool confirmed_ = false;
};
