// "アンカー長(削孔長)の設定": the drilling lengths of every construction step
// by soil class before an anchor estimate; in list mode (from the automatic
// calculation) a read-only "アンカー長(削孔長)の一覧".
#pragma once

#include <array>
#include <cstdint>

#include "platform/forms/Modal.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace forms {
class FlatButton;
class Grid;
class NumberBox;
}  // namespace forms

class frmDigL : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmDigL(QWidget* owner = nullptr);

  // On frmDigLCore::Data(): -1 after OK (target in ancUnit: 1 one anchor,
  // 2 all steps), 0 after cancel.
  static int16_t ShowForm(int16_t& ancUnit, QWidget* owner = nullptr);

  forms::Grid* sprShogen = nullptr;
  QGroupBox* FrameAncUnit = nullptr;
  std::array<QRadioButton*, 2> optStepObj{};
  forms::FlatButton* PmFlatBtnSakukou = nullptr;
  QPushButton* CmdDoshituSelect = nullptr;
  forms::Grid* sprDigDepth = nullptr;
  QLabel* lblAutoOwabi = nullptr;
  QGroupBox* FrameAshiba = nullptr;
  std::array<QRadioButton*, 2> OptAshibaUnit{};
  QLabel* LblAutoAshiba = nullptr;
  std::array<forms::NumberBox*, 2> imNAshiba{};
  QLabel* LblAshibaSuryouTitle = nullptr;
  QLabel* LblAshibaSuryou = nullptr;
  forms::FlatButton* PmFlatBtnAshiba = nullptr;
  QGroupBox* FrameSSLP300 = nullptr;
  QComboBox* CmbSSLDoshitu = nullptr;
  QGroupBox* FrameRSI = nullptr;
  QComboBox* CmbRSI = nullptr;
  forms::FlatButton* PmFlatBtnComment = nullptr;
  forms::NumberBox* imNRSIRepeatPourNum = nullptr;
  QPushButton* CmdOK = nullptr;
  QPushButton* CmdCancel = nullptr;

 private:
  void Load();
  void LockStepRows(int first, bool lock);
  void RecalcRow(int row);
  void SetAshibaInputUnit(bool perStep);
  void CalcAshibaSuryou(int box);
  void ApplyDoshituDisp();
  void OkClicked();

  bool listMode_ = false;
  bool opening_ = false;
  int16_t result_ = 0;
  int16_t target_ = 0;
  std::array<int16_t, 13> disp_{};
};
