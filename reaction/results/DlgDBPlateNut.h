// "プレートおよびナット規格参照": a bearing plate and head nut looked up in
// the anchor catalogues and handed to the window that opened it.
#pragma once

#include <array>
#include <memory>

#include "platform/forms/Modal.h"
#include "reaction/results/core/DlgDBPlateNutCore.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace forms {
class CommandButton;
class Grid;
}  // namespace forms

class DlgDBPlateNut : public forms::FormDialog {
  Q_OBJECT
 public:
  // opentype 1 takes the plate width, 2 thickness, hole and nut, 3 all four.
  // selectData is written back after OK, with u, t, c, d2 (mm) and settype
  // (0 全て代入, 1 プレートのみ代入); true after OK.
  static bool ShowForm(int16_t opentype, const typSelectAncIndex& autoData, typSelectAncIndex& selectData,
                       double& u, double& t, double& c, double& d2, int16_t& settype, QWidget* owner = nullptr);

  DlgDBPlateNut(int16_t opentype, const typSelectAncIndex& autoData, const typSelectAncIndex& selectData,
                QWidget* owner);
  ~DlgDBPlateNut() override;

  hanresults::DlgDBPlateNutCore& Core() { return *core_; }

  QComboBox* CmbKouzai = nullptr;
  QComboBox* CmbKouhouName = nullptr;
  QComboBox* CmbKikaku = nullptr;
  QComboBox* CmbPlateType = nullptr;
  QComboBox* CmbNutType = nullptr;
  QLabel* LblNut = nullptr;
  QGroupBox* frmSetType = nullptr;
  std::array<QRadioButton*, 2> OptSettype{};
  forms::Grid* SprdKikaku = nullptr;
  forms::CommandButton* CmdBack = nullptr;
  forms::CommandButton* OKButton = nullptr;
  forms::CommandButton* CancelButton = nullptr;

  void OKButton_Click();
  void CmdBack_Click();

  bool result = false;
  std::array<int32_t, 4> values{};

 private:
  void Show();

  int16_t opentype_;
  std::unique_ptr<hanresults::DlgDBPlateNutCore> core_;
  bool refreshing_ = false;
};
