// "反力体計算": the calculation window of the precast products (types 6 to
// 23). A product needs no section input: the window takes the design anchor
// force Td, shows Td' and hands the record to the product's result window.
#pragma once

#include <array>

#include "platform/forms/Modal.h"
#include "reaction/model/HanRecords.h"

class QGroupBox;
class QLabel;

namespace forms {
class CommandButton;
class NumberBox;
}  // namespace forms

class frmCalc6 : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmCalc6(QWidget* owner = nullptr);

  const typHanInf& WorkRecord() const { return work_; }

  QGroupBox* fraG1_1 = nullptr;
  QGroupBox* fraHosei = nullptr;
  forms::NumberBox* imnSekkeiAnchor = nullptr;
  forms::NumberBox* ImnHoseiAnchor = nullptr;
  forms::NumberBox* imnG1_6 = nullptr;  // "Tt ＝", hidden here
  std::array<forms::CommandButton*, 4> cmdButton{};

  void cmdButton_Click(int index);

 private:
  void UpdateTdDash();
  typHanInf work_{};
  bool loading_ = false;
};
