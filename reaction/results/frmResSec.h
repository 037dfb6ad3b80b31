// The result screen of the precast and proprietary products: the size
// table of the product family, one size ticked for the outputs.
#pragma once

#include <memory>

#include "platform/forms/Modal.h"
#include "reaction/results/ResultCommon.h"
#include "reaction/results/core/frmResSecCore.h"

class QCheckBox;
class QGroupBox;

class frmResSec : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmResSec(QWidget* owner = nullptr);
  ~frmResSec() override;
  static void ShowForm(QWidget* owner = nullptr);

  hanresults::frmResSecCore& Core() { return *core_; }

  QGroupBox* fraNijiseihin = nullptr;  // the frame of the product on show
  forms::Grid* grid = nullptr;         // grdP1_4, SprdACR, ...
  QCheckBox* CheckHanReport = nullptr;
  forms::FlatButton* PmFlatBtn = nullptr;
  std::array<forms::CommandButton*, 3> cmdnijibutton{};
  forms::CommandButton* cmdGaisan = nullptr;
  forms::CommandButton* cmdButton = nullptr;

  void SizeGrid_CheckClick(int col, int row, int buttonDown);
  void cmdGaisan_Click();
  // The report of the ticked size: printed (0), previewed (1), in Word (2).
  void cmdnijibutton_Click(int16_t index);

  // The grid of each product (frame index = Type_Han - 6).
  static const char* GridName(int16_t typeHan);
  static const char* ProductCaption(int16_t typeHan);

 protected:
  // Not while its Word document is written.
  bool QueryClose() override;

 private:
  void BuildGrid();
  void SetOutputEnabled(bool on);

  std::unique_ptr<hanresults::frmResSecCore> core_;
};
