// "自動計算結果": the layout cases of the last automatic run side by side in
// three grids (base list, cost per 10 m, totals), the designated case ticked,
// sorted by the project's keys, copied to the clipboard. The rows come from
// frmKekkaCore; this window only shows them.
#pragma once

#include <QtWidgets/QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "MainEXE/autolayout/frmKekkaCore.h"
#include "platform/forms/Modal.h"

class QLabel;
class QRadioButton;
class QGroupBox;
namespace forms {
class Grid;
class CommandButton;
}  // namespace forms

class frmKekka : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmKekka(QWidget* owner = nullptr);

  // Shows the window modally; isCalc non-zero after a fresh calculation.
  static void ShowForm(int16_t isCalc, QWidget* owner = nullptr);

  // What the window reaches outside the layout engine. IndexSet shows case
  // k in the cross-section window; SortDialog asks for new sort keys (true
  // after OK); CaseCost gives the cost estimate of case k (none: the cost
  // columns stay empty).
  static std::function<void(int k)> IndexSet;
  static std::function<bool(QWidget* owner)> SortDialog;
  static std::function<std::optional<autolayout::CaseCost>(int k)> CaseCost;
  // The designated row (1-based), kept between openings.
  static int intSelectRow;

  void Form_Load();
  void SetHeaderLabels();
  void InitSpread();
  void SortKekka();
  void SelectKekkaRow(int row);
  void SetRowColor(int oldRow, int newRow);
  void ClearRowColor();
  int GetCheckedRow() const;
  void SetBusy(int state);

  void CmdSort_Click();
  void CmdCopy_Click();
  void CmdClose_Click();

  forms::Grid* SpreadBaseList = nullptr;
  forms::Grid* SpreadKekka = nullptr;
  forms::Grid* SpreadTotal = nullptr;
  QLabel* LblPr = nullptr;
  QLabel* LblSuiheikaku = nullptr;
  QGroupBox* FrameTdLimit = nullptr;
  QLabel* LblTdLimit = nullptr;
  QLabel* LblFrameName = nullptr;
  QLabel* LblGenbaComment = nullptr;
  std::array<QLabel*, 2> LblBikou{};
  forms::CommandButton* CmdSort = nullptr;
  forms::CommandButton* CmdCopy = nullptr;
  forms::CommandButton* CmdExcelSelf = nullptr;
  forms::CommandButton* CmdNijiList = nullptr;
  std::array<QRadioButton*, 2> OptIchiranType{};
  forms::CommandButton* CmdIchiranPrinter = nullptr;
  std::array<forms::CommandButton*, 3> CmdAncJyouken{};
  std::array<forms::CommandButton*, 3> CmdAnchorReport{};
  forms::CommandButton* CmdHanryokutai = nullptr;
  std::array<forms::CommandButton*, 3> CmdGaisan{};
  forms::CommandButton* CmdSettingAnchor = nullptr;
  forms::CommandButton* CmdAncSuuryouList = nullptr;
  forms::CommandButton* CmdHikakuTable = nullptr;
  forms::CommandButton* CmdCheckTable = nullptr;
  forms::CommandButton* CmdClose = nullptr;

  // The rows in display order (row r = rows_[r - 1]).
  const std::vector<autolayout::KekkaRow>& Rows() const { return rows_; }
  int CaseOfRow(int row) const;

 protected:
  bool QueryClose() override;

 private:
  void Build();
  void ShowRows();
  void PutCell(forms::Grid& g, int col, int row, const autolayout::KekkaCell& c);
  void Check_Clicked(int row, bool on);
  autolayout::KekkaOptions Options() const;

  std::vector<autolayout::KekkaRow> rows_;
  bool IsBusy = false;
  int intKekkaLastCol = 11;
};
