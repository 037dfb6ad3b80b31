// The result screen of the limit-state verification of slope frames.
#pragma once

#include <array>
#include <memory>

#include "platform/forms/Modal.h"
#include "reaction/results/ResultCommon.h"
#include "reaction/results/core/frmResSeinouCore.h"

// Lists the limit-state candidates in a grid, one row per bar size; the ticked row is the one
// whose bars are changed or reported. The form owns the widgets and the core, which keeps the
// selection.
class QLabel;

class frmResSeinou : public forms::FormDialog {
  Q_OBJECT
 public:
  frmResSeinou(int16_t calcType, QWidget* owner = nullptr);
  ~frmResSeinou() override;
  static void ShowForm(int16_t calcType, QWidget* owner = nullptr);

  // Valid only while the form lives, which owns the core.
  hanresults::frmResSeinouCore& Core() { return *core_; }

  // In kN even for a gravitational project: 6.12 tf x 9.80665 = 60.02 shows as 60.0.
  QLabel* LblTd = nullptr;
  QLabel* Lblb = nullptr;
  QLabel* Lblh = nullptr;
  QLabel* Lbld = nullptr;
  QLabel* LblSyukyokuMd = nullptr;
  QLabel* LblSyukyokuVd = nullptr;
  QLabel* LblShiyouMd = nullptr;
  QLabel* LblShiyouVd = nullptr;
  forms::Grid* SprdRes = nullptr;
  forms::CommandButton* CmdTekkinChange = nullptr;
  hanresults::OutputButtons outputs;
  forms::CommandButton* cmdGaisan = nullptr;
  forms::CommandButton* CmdSELVO = nullptr;
  forms::CommandButton* CloseButton = nullptr;

  void SprdRes_CheckClick(int col, int row, int buttonDown);
  // Needs a ticked row; a bar count too large for the placement width is still taken, but shown in
  // red.
  void CmdTekkinChange_Click();
  void cmdGaisan_Click();
  void CmdSELVO_Click();

 protected:
  // Not while its Word document is written.
  bool QueryClose() override;

 private:
  void SetResultGrid();
  void SetOutputEnabled(bool on);
  // Index 2 is the Word output.
  void cmdReport_Click(int16_t index);
  void cmdReportList_Click(int16_t index);

  int16_t calcType_;
  std::unique_ptr<hanresults::frmResSeinouCore> core_;
};
