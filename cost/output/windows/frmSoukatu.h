// "総括表": the summary table of one cost estimate, one row per work item,
// per construction step or over all steps; leads on to the breakdown of a
// work item and to the copy of the table.
#pragma once

#include <array>
#include <cstdint>

#include "cost/output/core/frmSoukatuCore.h"
#include "cost/output/windows/CostOutputs.h"
#include "platform/forms/Modal.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
namespace forms {
class FlatButton;
class Grid;
}  // namespace forms

class frmSoukatu : public forms::FormDialog {
  Q_OBJECT
 public:
  frmSoukatu(const frmSoukatuCore::Props& props, QWidget* owner = nullptr);
  static void ShowForm(const frmSoukatuCore::Props& props, QWidget* owner = nullptr);

  int CurrentStep() const { return step_; }
  bool Busy() const { return busy_; }
  // What the outputs of the window are asked for (tests read it).
  costout::Request OutputRequest(bool days) const;

  QLabel* lbl = nullptr;
  QLabel* lblBugaRef = nullptr;
  std::array<QLabel*, 2> Label2{};
  QPushButton* cmdDecri = nullptr;
  QLineEdit* imtCurDan = nullptr;
  QPushButton* cmdIncri = nullptr;
  QLabel* lblTotalDan = nullptr;
  QCheckBox* chkZendan = nullptr;
  forms::FlatButton* PmFlatBtnIjikanri = nullptr;
  QLabel* lblAtari1 = nullptr;
  forms::Grid* sprSou1 = nullptr;
  QLabel* lblExchangeRate = nullptr;
  QLabel* LblNMMessage = nullptr;
  QPushButton* CmdCopy = nullptr;
  QPushButton* cmdUtiwakeForm = nullptr;
  QCheckBox* ChkPrintType = nullptr;
  QPushButton* CmdCostWord = nullptr;
  QPushButton* CmdCostPreview = nullptr;
  QPushButton* CmdCostDirectOut = nullptr;
  std::array<QPushButton*, 3> cmdConstructDay{};
  QPushButton* CmdClose = nullptr;
  QFrame* FrameButton = nullptr;

 protected:
  bool QueryClose() override { return !busy_; }

 private:
  void Load();
  // 0 Word, 1 preview, 2 direct print; days: the construction-days tables.
  void CostOutput(int how, bool days);
  void SetColumnLayout();
  void ShowSummary();
  void SetPrintTypeCaption();
  void ApplyStepBox();
  void Step(int delta);
  void ZendanClicked();
  void BreakdownRule(int row);
  void OpenBreakdownWindow();
  void CopyToClipboard();

  frmSoukatuCore::Props p_;
  int step_ = 1;
  int steps_ = 0;
  int row_ = 1;
  std::string atari_;
  bool busy_ = false;
};
