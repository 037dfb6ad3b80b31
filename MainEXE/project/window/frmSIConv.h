// "SI単位変換": the factor between kilogram-force and newton for the
// conversion of a project read in gravitational units. It has no cancel: it
// closes once a factor was chosen and 変換 pressed.
#pragma once

#include "MainEXE/project/convert/SIConversion.h"
#include "platform/forms/Modal.h"

class QComboBox;
namespace forms {
class CommandButton;
}

class frmSIConv : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit frmSIConv(frmSIConvCore core, QWidget* owner = nullptr);
  // Shows the dialog modally; true once it has closed (the project is then
  // converted and in SI units).
  static bool ShowForm(frmSIConvCore core, QWidget* owner = nullptr);

  QComboBox* cboCoef = nullptr;
  forms::CommandButton* OKButton = nullptr;

 protected:
  void reject() override {}  // no way out but 変換
  void closeEvent(QCloseEvent* e) override;

 private:
  frmSIConvCore core_;
};
