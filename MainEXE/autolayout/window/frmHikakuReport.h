// "比較表作成": the design proposals of the results window in a grid, up to
// 12 of them ticked, the title of the comparison table, and its Excel
// output behind the wait window with cancel. The rules are
// frmHikakuReportCore's; the workbook is written by WriteProposalBook.
#pragma once

#include <QtCore/QString>
#include <functional>
#include <string>

#include "MainEXE/autolayout/ProposalBook.h"
#include "platform/forms/Modal.h"

class QCheckBox;
class QLabel;
class QTextBrowser;
namespace forms {
class Grid;
class CommandButton;
class TextBox;
}  // namespace forms

class frmHikakuReport : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmHikakuReport(QWidget* owner = nullptr);
  // Loads the window over the program's proposal list and shows it modally.
  static void ShowForm(QWidget* owner = nullptr);

  // Stand-ins for the drawing and the anchor-work estimate of a case
  // (tests); none set: the case is recalculated and drawn over the
  // cross-section, and estimated from its own records.
  static std::function<autolayout::ProposalDrawing(int16_t k, const std::string& path)> DrawCaseHook;
  static std::function<autolayout::ProposalEstimate(int16_t k)> CaseCostHook;
  // 1: the maker's page explains the comparison; kept between openings
  // and, by the main window, in the autosave settings file.
  static int16_t WebPageSetting;

  void Form_Load();
  bool IsAnyChecked() const;
  void SetProposalTable();
  void CmdExcel_Click();
  void SpreadBaseList_ButtonClicked(int col, int row);
  void ShowHelpPage();
  autolayout::ProposalDrawing DrawCaseToFile(int16_t k, const std::string& path);
  autolayout::ProposalEstimate CalcCaseCost(int16_t k);
  int16_t SelectCount = 0;

  forms::Grid* SpreadBaseList = nullptr;
  forms::TextBox* imTTitle = nullptr;
  QLabel* LblHanryokutai = nullptr;
  forms::CommandButton* CmdExcel = nullptr;
  forms::CommandButton* CmdClose = nullptr;
  QCheckBox* ChkInternet = nullptr;
  QTextBrowser* WebBrowser1 = nullptr;

 private:
  void Build();
  void SetHeader();
  void SetRowColor(int row, bool ticked);
  bool Ticked(int row) const;
  // The workbook to path; false when cancelled. Raises vb::VbError.
  bool WriteBook(const std::string& path, const std::function<bool()>& cancelled);
};
