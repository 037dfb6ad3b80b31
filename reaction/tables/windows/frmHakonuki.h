// The anchor box-out diameters: edited ("アンカー箱抜径の設定") or one
// chosen for a D1 box ("アンカー箱抜径の参考").
#pragma once

#include <cstdint>

#include "platform/forms/Modal.h"

class QComboBox;
class QWidget;

namespace forms {
class CommandButton;
class Grid;
class NumberBox;
class PictureBox;
}  // namespace forms

class frmHakonuki : public forms::FormDialog {
  Q_OBJECT
 public:
  // -1 only when a diameter was chosen; D1 then holds it (otherwise D1
  // keeps its value).
  static int16_t ShowForm(float& D1, bool IsChange, QWidget* owner = nullptr);

  frmHakonuki(bool isChange, QWidget* owner);
  bool Load();
  void CmbType_Click(int index);
  void OKButton_Click();

  QComboBox* CmbType = nullptr;
  forms::Grid* SpdTable = nullptr;
  QWidget* FrameText = nullptr;
  forms::NumberBox* imTD1 = nullptr;
  forms::CommandButton* OKButton = nullptr;
  forms::CommandButton* CancelButton = nullptr;

 private:
  void ShowD1(int32_t row);
  bool isChange_;
  int16_t result_ = 0;
  float d1_ = 0;
};
