// "地盤支持力の再設定": asks again for bearing capacities with decimals read
// from an old file. No close box and no cancel: the values must be confirmed.
#pragma once

#include <cstdint>

#include "platform/forms/Modal.h"

class QGroupBox;
class QLabel;
namespace forms {
class CommandButton;
class NumberBox;
}  // namespace forms

class frmInputShiji : public forms::ModalDialog {
 public:
  frmInputShiji(float jibanShiji, float zivovShiji, int16_t hanType, QWidget* owner = nullptr);
  // Shows the dialog modally and returns the confirmed values through the
  // two references.
  static void ShowForm(float& JibanShiji, float& ZIVOVShiji, int16_t HanType, QWidget* owner = nullptr);

  forms::NumberBox* imnShiji = nullptr;
  forms::NumberBox* imnZIVOV = nullptr;
  QGroupBox* fraZIVOV = nullptr;
  QLabel* lblShiji = nullptr;
  QLabel* lblZIVOV = nullptr;
  forms::CommandButton* cmdOK = nullptr;
  float shiji = 0, zivov = 0;

 protected:
  void reject() override {}
  void closeEvent(QCloseEvent* e) override;
};
