// "必要抑止力について": the two formulas of the required restraining force.
// The caller places it (twips); it shows modally and closes with "閉じる".
#pragma once

#include "platform/forms/Modal.h"

class QPushButton;

class frmHosokuDlg : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit frmHosokuDlg(QWidget* owner = nullptr);
  // Top, then left, in twips; then shown modally.
  static void ShowForm(float top, float left, QWidget* owner = nullptr);
  QPushButton* OKButton = nullptr;
};
