// "計画安全率（PFs）、修正係数（fo）について": which definitions of Pr and of
// the anchor components need PFs and fo. Fixed text only.
#pragma once

#include "platform/forms/Modal.h"

class QPushButton;

class frmHosokuPFsDlg : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit frmHosokuPFsDlg(QWidget* owner = nullptr);
  // Shows the pop-up modally, centred on the window that opens it.
  static void ShowForm(QWidget* owner);
  QPushButton* OKButton = nullptr;
};
