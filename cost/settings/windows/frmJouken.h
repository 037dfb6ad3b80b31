// "概算工事費設定": the conditions of the approximate cost estimate and the
// anchor methods of the project. Works on copies; OK hands them back only
// when every check passes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cost/output/CondChoice.h"
#include "platform/forms/Modal.h"

class QCheckBox;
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

class frmJouken : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmJouken(QWidget* owner = nullptr);

  // 1 after OK (the arguments then carry the edits), else 0.
  static uint8_t ShowForm(typCOND_CHOICE& choice, std::vector<typCOND_ANCLIST>& slope,
                          std::vector<typCOND_ANCLIST>& wall, int32_t ownerLeft, int32_t& ownerTop,
                          int32_t ownerHeight, int32_t ownerWidth, QWidget* owner = nullptr);

  std::array<QRadioButton*, 2> optDigType{};
  std::array<QRadioButton*, 2> optAssemble{};
  std::array<QRadioButton*, 2> optTeityaku{};
  std::array<QRadioButton*, 2> optDaiza{};
  std::array<QComboBox*, 2> cboChoice{};   // 0 price files, 1 labour-rate files
  std::array<QLabel*, 2> lblWarning{};
  QCheckBox* chkIsetu = nullptr;
  forms::NumberBox* imNIsetuEntyou = nullptr;
  QCheckBox* chkAshiba = nullptr;
  forms::NumberBox* imNAshibaHaba = nullptr;
  forms::NumberBox* imNAshibaHikou = nullptr;
  QCheckBox* chkDayConstruct = nullptr;
  QPushButton* cmdDay = nullptr;
  QCheckBox* chkIjikanri = nullptr;
  QPushButton* cmdIjikanri = nullptr;
  forms::FlatButton* PmFlatBtnIjikanri = nullptr;
  std::array<QPushButton*, 2> optList{};
  forms::Grid* SprdAncList = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  std::array<QPushButton*, 5> cmdKaisetu{};  // drilling, assembly, anchorage, relocation, scaffolding
  QGroupBox* fraFile = nullptr;
  QGroupBox* fraIsetu = nullptr;
  QGroupBox* fraDay = nullptr;
  QGroupBox* fraIjikanri = nullptr;

 private:
  void Load();
  void ShowList(int16_t which);
  void DeriveShown();
  void ApplyIsetu();
  void ApplyAshiba();
  void OkClicked();
  std::vector<typCOND_ANCLIST>& Shown() { return shown_ == 0 ? slope_ : wall_; }

  typCOND_CHOICE c_{};
  std::vector<typCOND_ANCLIST> slope_, wall_;
  uint8_t dig_ = 0, assemble_ = 0, teityaku_ = 0;
  int16_t rateType_ = 0, workDay_ = 0, calendarDay_ = 0;
  float rate_ = 0;
  typCOND_CHOICE maint_{};
  int16_t shown_ = 0;
  uint8_t result_ = 0;
  bool dde_ = false;
  QList<QLabel*> isetuLabels_, ashibaLabels_;
};
