// The result screen of the ZIVOV reaction body: the check of the chosen RC
// plate, bearing plate and bars in three small grids.
#pragma once

#include <array>
#include <memory>

#include "platform/forms/Modal.h"
#include "reaction/results/ResultCommon.h"
#include "reaction/results/core/frmGRRes3Core.h"

class QCheckBox;
class QLabel;

namespace forms {
class NumberBox;
}

class frmGRRes3 : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmGRRes3(QWidget* owner = nullptr);
  ~frmGRRes3() override;
  static void ShowForm(QWidget* owner = nullptr);

  hanresults::frmGRRes3Core& Core() { return *core_; }

  forms::NumberBox* imnTd = nullptr;
  QLabel* lbl1jiKintyou = nullptr;
  std::array<QLabel*, 4> LblRC{};      // side, thickness, name, effective depth
  std::array<QLabel*, 3> LblShiatu{};  // side, thickness, name
  QLabel* LblTekkin = nullptr;
  forms::Grid* SpdOuryoku = nullptr;
  forms::Grid* SpdRC = nullptr;
  forms::Grid* SpdShiatu = nullptr;
  QCheckBox* CheckHanReport = nullptr;
  forms::FlatButton* PmFlatBtn = nullptr;
  std::array<forms::CommandButton*, 3> cmdGRRES1_14{};
  forms::CommandButton* cmdGRRES1_15 = nullptr;  // 概算工事費
  forms::CommandButton* cmdGRRES1_16 = nullptr;  // 閉じる

  void cmdGRRES1_15_Click();
  // The report of the check: printed (0), previewed (1), in Word (2); the
  // record is as before afterwards.
  void cmdGRRES1_14_Click(int16_t index);

 protected:
  // Not while its Word document is written.
  bool QueryClose() override;

 private:
  void ShowResults();

  std::unique_ptr<hanresults::frmGRRes3Core> core_;
};
