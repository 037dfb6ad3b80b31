// "反力体設置範囲別詳細": the reaction bodies of one layout case by slope
// range, with the approximate costs of each range and their totals; prints,
// previews and writes the range list to Word, and hands a ticked range to
// the reaction-body component. The rows come from the HanRept core; this
// window only shows them.
#pragma once

#include <QtCore/QString>
#include <array>
#include <functional>
#include <string>

#include "MainEXE/autolayout/HanRept.h"
#include "platform/forms/Modal.h"
#include "reaction/model/HanRecords.h"

class QGroupBox;
class QLabel;
namespace forms {
class CommandButton;
class Grid;
class NumberBox;
class WaitWindow;
}  // namespace forms
namespace word {
class KorvelWord;
}

class frmHanRept : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmHanRept(QWidget* owner = nullptr);
  ~frmHanRept() override;

  // Shows the range window of case caseIndex modally over the case data
  // the results window has just filled (autolayout::CurrentHanRept());
  // 0 once the window has closed, -1 when it closed for the detailed
  // design of a range (the results are to close as well).
  static int16_t ShowForm(int16_t caseIndex, QWidget* owner = nullptr);
  // The reaction-body settings can follow the results: without it
  // "反力体設定へ（詳細計算)" stays greyed.
  static bool HanDesignStep;

  // Called with the wait window while the Word output runs (tests press
  // its cancel here).
  static std::function<void(forms::WaitWindow&)> OnWordWait;
  // Stands in for the reaction-body component's result screen of a range
  // (tests): the range (0..10) and the records handed over. None: the
  // component recomputes the range and shows its own screen.
  static std::function<void(int range, const typHanInf& han, const typHan2Inf& han2, const std::string& selected)>
      HanReportStep;

  void Form_Load();
  void SetGridFrame(int16_t variant);
  void SetGridNiji();
  void SetGridZivov();
  void SetColumn(int col, double width, const QString& heading, int16_t cellType, bool isCost);
  void SetColHidden(int col, bool hidden);
  // The angle and cost columns; the headings of columns 1..lastTall take both rows.
  void SetCostColumns(double width, int lastTall);
  void SetReportData();
  void SetReady(bool ready);
  void EnableButtons(bool enabled);
  bool GetCheckedRow();
  // The range of the ticked row after the checks; -1 (after the message)
  // when the choice is refused.
  int ChosenRange();
  // The slope gradient of range (0..10) for the frame drawing.
  void SetSlopeGradient(int range);

  void CmdPrint_Click(int index);
  void CmdWordOut_Click();
  void CmdHanReportOut_Click();
  void Command4_Click();
  void CmdClose_Click();
  void SprdList_ButtonClicked(int col, int row, int state);

  int16_t Variant() const { return variant_; }
  int CheckedRow() const { return checkedRow_; }
  bool IsBusy() const { return busy_; }
  const autolayout::HanReptGrid& GridTexts() const { return grid_; }

  QGroupBox* FrameButton = nullptr;
  QGroupBox* Frame1 = nullptr;
  forms::NumberBox* imNumber1 = nullptr;
  forms::NumberBox* imNumber2 = nullptr;
  forms::NumberBox* imNumber3 = nullptr;
  QLabel* LblTdUnit = nullptr;
  forms::NumberBox* imNumber4 = nullptr;
  forms::NumberBox* imNToritukekaku = nullptr;
  std::array<QLabel*, 2> LblToritukekaku{};
  QLabel* LblSemiSquer45do = nullptr;
  forms::Grid* SprdList = nullptr;
  forms::CommandButton* Command4 = nullptr;
  forms::CommandButton* CmdWordOut = nullptr;
  std::array<forms::CommandButton*, 2> CmdPrint{};
  forms::CommandButton* CmdHanReportOut = nullptr;
  forms::CommandButton* CmdClose = nullptr;

 protected:
  bool QueryClose() override;

 private:
  void Build();
  void ShowRows();
  autolayout::HanReptOptions Options() const;

  int16_t caseIndex_ = -1;
  bool toDesign_ = false;  // closed for the detailed design
  int16_t variant_ = 1;
  int checkedRow_ = 0;
  bool busy_ = false;
  bool ijikanri_ = false;
  autolayout::HanReptGrid grid_;
  word::KorvelWord* word_ = nullptr;  // during the Word output only
};
