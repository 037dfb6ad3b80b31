// "反力体計算 - ZIVOV": the design anchor force, the first tensioning load as
// a percentage of it, the drilling class and the ZIVOV members, offered only
// in combinations the overhang and bar-count rules allow.
#pragma once

#include <array>

#include "platform/forms/Modal.h"
#include "reaction/model/HanRecords.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace forms {
class CommandButton;
class NumberBox;
class TextBox;
}  // namespace forms

class frmCalcZIVOV : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmCalcZIVOV(QWidget* owner = nullptr);

  const typHanInf& WorkRecord() const { return work_; }

  forms::NumberBox* imnSekkeiAnchor = nullptr;
  QGroupBox* fraHosei = nullptr;
  forms::NumberBox* ImnHoseiAnchor = nullptr;
  QGroupBox* frameHosei = nullptr;
  forms::NumberBox* imNTt = nullptr;
  forms::NumberBox* imnG1_6 = nullptr;
  std::array<QRadioButton*, 2> optG2_11{};
  QComboBox *ComboRC_B = nullptr, *ComboRC_t = nullptr, *ComboBP_B = nullptr, *ComboBP_t = nullptr,
            *ComboBPHonsuu = nullptr;
  forms::TextBox* imTextRCName = nullptr;
  forms::TextBox* imTextBPName = nullptr;
  QLabel* LblRC = nullptr;
  QLabel* LblBP = nullptr;
  std::array<forms::CommandButton*, 4> cmdButton{};

  void cmdButton_Click(int index);

 private:
  void RefreshRC();
  void RefreshBP();
  void RefillBasePlates();
  void RefillBarCounts();
  static bool SelectText(QComboBox* c, const std::string& text);
  void TdChanged();
  void PercentChanged();
  typHanInf work_{};
  bool loading_ = false;
};
