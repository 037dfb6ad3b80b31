// The result screen of the allowable-stress design (frames by that method,
// flat and cross blocks, continuous plates, the universal board).
#pragma once

#include <QtWidgets/QDialog>
#include <array>
#include <memory>

#include "platform/forms/Modal.h"
#include "reaction/results/ResultCommon.h"
#include "reaction/results/core/frmRes1Core.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QTabBar;

namespace forms {
class NumberBox;
}

class frmRes1 : public forms::FormDialog {
  Q_OBJECT
 public:
  // calcType 1 from a condition window, 0 for an automatically designed case.
  frmRes1(int16_t calcType, QWidget* owner = nullptr);
  ~frmRes1() override;
  static void ShowForm(int16_t calcType, QWidget* owner = nullptr);

  hanresults::frmRes1Core& Core() { return *core_; }
  int16_t CalcType() const { return calcType_; }

  QLabel* LblTd = nullptr;
  QLabel* LblMmax = nullptr;
  QLabel* LblSmax = nullptr;
  std::array<QLabel*, 3> lblUnit{};  // lblRES1_2_T, lblRES1_3_T, lblRES1_4_T
  std::array<forms::NumberBox*, 4> imnRES1{};  // imnRES1_5 .. imnRES1_8
  QGroupBox* fraHuku = nullptr;
  forms::NumberBox* imnTekkinhi = nullptr;
  QCheckBox* chkRES1_8 = nullptr;
  forms::CommandButton* cmdRES1_13 = nullptr;
  QTabBar* tabRES1_9 = nullptr;
  std::array<QGroupBox*, 4> fraRes1_9{};
  std::array<forms::Grid*, 4> grdRes1{};
  std::array<std::array<QLabel*, 5>, 4> lblAllow{};  // as, ssa, ssc, tca, toa
  hanresults::OutputButtons outputs;
  QCheckBox* CheckHanReport = nullptr;
  forms::FlatButton* PmFlatBtn = nullptr;
  forms::CommandButton* cmdGaisan = nullptr;
  forms::CommandButton* CmdSELVO = nullptr;
  forms::CommandButton* cmdRES1_19 = nullptr;

  void ShowResults();
  void grdRes1_CheckClick(int grid, int col, int row, int buttonDown);
  void cmdRES1_13_Click();
  void imnTekkinhi_Change();
  void tabRES1_9_Click();
  void cmdGaisan_Click();
  void CmdSELVO_Click();

 protected:
  // Not while its Word document is written.
  bool QueryClose() override;

 private:
  void Redraw();
  void BuildGrid(int i);
  void FillGrid(int i);
  void SetOutputEnabled(bool on);
  void cmdReport_Click(int16_t index);
  void cmdReportList_Click(int16_t index);
  void ShowSection(int beam);
  int SelectedTab() const;

  int16_t calcType_;
  std::unique_ptr<hanresults::frmRes1Core> core_;
  bool filling_ = false;
};
