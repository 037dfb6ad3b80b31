// "内訳表": the lines of one work item of one construction step, on four
// tabs (all lines, labour, machine operation, materials), with the copy of
// the shown table.
#pragma once

#include <cstdint>
#include <memory>

#include "cost/anchor/clsAmount.h"
#include "cost/output/core/frmSoukatuCore.h"
#include "cost/output/windows/CostOutputs.h"
#include "platform/forms/Modal.h"

class QFrame;
class QLabel;
class QPushButton;
namespace forms {
class Grid;
class TabStrip;
}  // namespace forms

class frmUtiwake : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmUtiwake(QWidget* owner = nullptr);

  void UtiwakeAmountCol(std::shared_ptr<const clsAmountCol> col) { col_ = std::move(col); }
  void UtiwakeCurDan(int v) { step_ = v; }
  void UtiwakeTotalDan(int v) { steps_ = v; }
  void UtiwakeCurRow(int v) { item_ = v; }
  int16_t EstyKind = 0;
  bool IsDayConstruct = false;

  // Fills the window (as loading does) and shows it modally.
  void ShowModal();
  void Load();
  void SelectTab(int tab);
  bool Busy() const { return busy_; }
  costout::Request OutputRequest(bool days) const;

  QLabel* lblHyoudai = nullptr;
  QLabel* lblKingaku = nullptr;
  QLabel* lblAtari = nullptr;
  forms::TabStrip* TabStrip1 = nullptr;
  forms::Grid* sprUti1 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command11 = nullptr;
  QPushButton* Command1 = nullptr;
  std::array<QPushButton*, 3> cmdConstructDay{};
  QPushButton* Command2 = nullptr;
  QPushButton* CmdCopy = nullptr;
  QFrame* FrameButton = nullptr;

 protected:
  bool QueryClose() override { return !busy_; }

 private:
  void ShowBreakdown();
  void GrowToColumns();
  void CostOutput(int how, bool days);
  void CopyToClipboard();

  std::shared_ptr<const clsAmountCol> col_;
  int step_ = 0, steps_ = 0, item_ = 0;
  int tab_ = 0;
  bool dayColumns_ = false;
  frmUtiwakeCore::Table table_;
  bool busy_ = false;
};
