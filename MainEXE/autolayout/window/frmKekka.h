// "自動計算結果": the layout cases of the last automatic run side by side in
// three grids (base list, cost per 10 m, totals), the designated case ticked,
// sorted by the project's keys, copied to the clipboard. The rows come from
// frmKekkaCore; this window only shows them.
#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MainEXE/autolayout/CaseCost.h"
#include "MainEXE/autolayout/frmKekkaCore.h"
#include "anchor/calc/AncRecords.h"
#include "cost/anchor/CostRecords.h"
#include "platform/forms/Modal.h"

class QAbstractButton;
class QLabel;
class QRadioButton;
class QGroupBox;
namespace autolayout {
struct LayoutResults;
}
namespace forms {
class Grid;
class CommandButton;
class FlatButton;
}  // namespace forms

class frmKekka : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmKekka(QWidget* owner = nullptr);

  // Shows the window modally; isCalc non-zero after a fresh calculation.
  static void ShowForm(int16_t isCalc, QWidget* owner = nullptr);

  // What the window reaches outside the layout engine. IndexSet shows case
  // k in the cross-section window; SortDialog asks for new sort keys (true
  // after OK); CaseCost, when set, stands in for the cost estimate of case k
  // (none: that case's cost cells stay empty).
  static std::function<void(int k)> IndexSet;
  static std::function<bool(QWidget* owner)> SortDialog;
  static std::function<std::optional<autolayout::CaseCost>(int k)> CaseCost;
  // The anchor report of the case shown last: its slope-anchor record, its
  // position among the results of its combination (from 1), the free
  // length of each row top to bottom, and the output (0 print, 1 preview,
  // 2 Word). None installed: the report buttons stay greyed.
  static std::function<void(const typANCINF& anc, int position, const std::vector<double>& freeLens, int output,
                            QWidget* owner)>
      AnchorReport;
  // The detailed anchor design of a case (or the reaction-body design of
  // one of its ranges) leaves the results for good: the window that opened
  // them learns it from LeaveRequest after they close.
  // Without AnchorDesignStep the command stays greyed.
  enum class Leave { None, AnchorDesign, Quantity, HanDesign };
  static Leave LeaveRequest;
  static bool AnchorDesignStep;
  // The designated row (1-based), kept between openings.
  static int intSelectRow;
  // The size the window is laid out for, in pixels: its least height.
  static constexpr int kDesignedWidth = 1180, kDesignedHeight = 620;
  // Set for the load after a run: the load designates the first row in sort
  // order whose anchors were designed.
  static bool FreshRun;

  // The cost summary of the ticked case for one kind (0 anchor work, 1
  // reaction bodies, 2 maintenance): the hook shows the cost component's
  // summary window over the case's own conditions. None installed: the
  // three buttons stay greyed.
  static std::function<void(autolayout::CaseConditions& cond, QWidget* owner)> CostSummary;
  // The cost conditions of the open project for the cases of the last run.
  static autolayout::CaseCostSetup CostSetup();
  void CmdGaisan_Click(int index);

  void Form_Load();
  void SetHeaderLabels();
  void InitSpread();
  void SortKekka();
  void SelectKekkaRow(int row);
  void SetRowColor(int oldRow, int newRow);
  void ClearRowColor();
  int GetCheckedRow() const;
  void SetBusy(int state);

  // The commands on the ticked case.
  void ShowSelectError();
  // The case of the ticked row; -1 (after the selection error) when none.
  int ChosenCase();
  void CmdAnchorReport_Click(int index);
  void CmdSettingAnchor_Click();
  // The detailed design's costs of case k by slope range (the anchor rows
  // and the maintenance) written into the case's range results.
  static void SetDetailRangeCosts(int k);
  void PmFlatBtn_Click(int index);

  // 反力体範囲別計算: the costs of the ticked case by slope range, then its
  // range window. CaseEstimate, when set, stands in for the case's three
  // estimates (0 anchors, 1 reaction bodies, 2 maintenance), here and in
  // the detailed design.
  static std::function<std::array<typESTY_RESULT, 3>(int k)> CaseEstimate;
  static std::array<typESTY_RESULT, 3> EstimateOfCase(int k);
  void CmdHanryokutai_Click();
  void SetSelvoDataFromCase(int caseNo);
  void BuildHanRept();
  // The quantity take-off of the ticked case, the size table of the
  // secondary product, the selection-conditions report and the hand-back
  // file of the designated case. QuantityStep: the quantity window can
  // follow (else the command stays greyed); after OK in the soil dialog
  // the results close with Leave::Quantity.
  static bool QuantityStep;
  void CmdAncSuuryouList_Click();
  void SetSuuryouJyoukenFromCase(int recordNo);
  void CmdNijiList_Click();
  void CmdAncJyouken_Click(int index);
  void UpdateKekkaXml(int row, bool remove);
  // The hand-back records of the published run, record k + 1 for case k.
  static void SetHandBackList();
  void BuildCaseOutputs();
  void BuildJyoukenCommands();

  void CmdSort_Click();
  void CmdCopy_Click();
  void CmdExcelSelf_Click();
  void CmdClose_Click();
  // 比較表: the cases as listed become the design proposals of the comparison.
  void ConnectHikaku();
  void CmdHikakuTable_Click();
  // チェックリスト: the check list workbook of the ticked case.
  void ConnectCheckList();
  void CmdCheckTable_Click();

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

  // The cost list by layout: printed without preview, previewed in
  // landscape, written to Word; each copies the displayed rows first.
  void CopyListToIchiranText();
  // False, after saying so, when the list to print has no case.
  bool IchiranHasRows();
  void CmdIchiranPrinter_Click();
  void CmdIchiranPreview_Click();
  void CmdIchiranWord_Click();
  int16_t IchiranKind() const;  // OptIchiranType: 0 amounts, 1 with days
  forms::CommandButton* CmdIchiranPreview = nullptr;
  forms::CommandButton* CmdIchiranWord = nullptr;
  std::vector<std::array<std::string, autolayout::kBaseCols + 1>> IchiranText;

  // "解説" above the grids: the anchor, reaction-body and other marks.
  std::array<forms::FlatButton*, 3> PmFlatBtn{};
  // "維持管理について" of the cost frame: the maker's page on maintenance.
  forms::FlatButton* PmFlatBtnIjikanri = nullptr;

  // The rows in display order (row r = rows_[r - 1]).
  const std::vector<autolayout::KekkaRow>& Rows() const { return rows_; }
  int CaseOfRow(int row) const;
  // The anchor method of the case in row, as the kind column's tooltip names it.
  std::string MethodOfRow(int row) const;
  // Those of every row, in display order.
  std::vector<std::string> RowMethods() const;

 protected:
  bool QueryClose() override;
  // The width stays the one the window first showed with; maximising
  // gives it the screen's height at the top of the screen instead.
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void Build();
  void RestoreFromMaximised();
  // The explanation buttons and the commands whose next steps exist.
  void BuildCommands();
  void BuildGaisanCommands();
  void ConnectExport();
  void ConnectIchiran();
  void ShowRows();
  void CostCases(autolayout::LayoutResults& res, const autolayout::KekkaOptions& o);
  void PutCell(forms::Grid& g, int col, int row, const autolayout::KekkaCell& c);
  void Check_Clicked(int row, bool on);
  autolayout::KekkaOptions Options() const;

  std::vector<autolayout::KekkaRow> rows_;
  bool IsBusy = false;
  std::array<bool, 2> leaveEnabled_{};  // CmdSettingAnchor, CmdAncSuuryouList before the busy state
  std::vector<std::pair<QPointer<QAbstractButton>, bool>> frameEnabled_;  // the list frame's buttons, likewise
  int intKekkaLastCol = 11;
  int lngMinWidth = 0;  // the width of the first show, 0 before it
};
