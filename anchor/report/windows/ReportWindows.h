// The windows of the anchor calculation report: the report output dialog
// (cdlgLength), the preview window (cdlgPreview), and the entry points of
// the result dialog and of the facade that open them.
#pragma once

#include <QtWidgets/QDialog>
#include <cstdint>
#include <functional>
#include <vector>

#include "anchor/calc/AncRecords.h"
#include "anchor/report/engine/cdlgLengthCore.h"
#include "platform/report/Report.h"
#include "platform/report/ReportView.h"

namespace forms {
class FlatButton;
class WaitWindow;
}
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class clsAnchor;

namespace reportwin {

// The fitted zoom of the preview (how: 0 page width, 1 height, 2 whole page)
// for a visible area in twips, held to 25..150.
int32_t FitZoom(int how, double areaWidthTw, double areaHeightTw);
// Maximum and steps of a preview scroll bar: picture minus area extent.
struct ScrollSteps {
  int32_t maximum = 0, large = 1, small = 1;
};
ScrollSteps ScrollBarSteps(double pictureTw, double areaTw, bool vertical);

// "印刷プレビュー" of the anchor report (kind 1) or the result list (kind 0):
// the one preview window, each page a fresh preview run at the zoom shown; a
// click on the page toggles 100 %. It opens with the whole page fitted,
// unless the opener asks for a zoom of its own (openZoom, per cent), which
// then holds when the window is shown and resized, as a fixed choice would.
class cdlgPreview : public report::PreviewWindow {
  Q_OBJECT
 public:
  explicit cdlgPreview(QWidget* parent = nullptr, int32_t openZoom = 0);
  QPushButton*& cmdPre = cmdPrev;
  QPushButton*& cmdPrt = CmdPrint;
  QPushButton*& cmdClose = CmdClose;
  QScrollArea* picArea;
  QWidget* picDraw;
  int16_t intPreviewPage = 1, intPreviewPages = 1;
  int32_t lngChosenZoom = 100;
  int16_t intScaleIndex = 6;
  void DrawPage();
  void ApplyZoom();
  void ChooseScale(int index);
  void PrintAll();
  const report::ReportEngine& Engine() const { return engine_; }
  int FitZoom(int how) const override;

 protected:
  void PageShown() override;
  void Refit() override;

 private:
  void ToggleFullSize();
  report::ReportEngine engine_;
  report::Page shown_;
  report::PageList shownList_;  // the page shown, for a reader of the viewer's pages
  bool loaded_ = false;
  friend class AnchorPages;
};

// "報告書出力".
class cdlgLength : public QDialog {
  Q_OBJECT
 public:
  explicit cdlgLength(QWidget* parent = nullptr);
  // Loads the dialog for the chosen row; shows it modally.
  void ShowForm(int16_t printFlag, int16_t openFrmType);
  void Load(int16_t printFlag, int16_t openFrmType);
  basReport::LengthDialogCore& Core() { return core_; }
  std::array<QCheckBox*, 2> chkOut{};
  std::array<QLabel*, 5> lblValue{};
  QLabel* lblUnitTd;
  QLabel* lblTate;
  // Caption, value and unit of the stage, spacing and vertical-spacing lines.
  std::array<std::array<QLabel*, 3>, 3> lineLabels_{};
  QLabel* LblLa;
  QLineEdit* imTxtLa;
  QLabel* lblUnitLa;
  QLabel* lblLab;
  QTableWidget* vaSpread1;
  QCheckBox* CheckAncReport;
  QCheckBox* CheckCalcReport;
  forms::FlatButton* PmFlatBtn;  // the note on the selection document
  QPushButton* OKButton;
  QPushButton* CancelButton;
  void OutputPrinter();
  // The Word form: asks where, writes with the wait window, opens it; 1
  // when the user cancelled, -1 when no place was chosen (the dialog stays).
  int16_t OutputWord();
  bool OutputBusy() const { return busy_; }
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void ToWidgets();
  void FromWidgets();
  // The La box with its caption, unit and the per-body length under it.
  void EnableLaBox(bool on);
  basReport::ReportInput in_;
  basReport::LengthDialogCore core_;
  report::ReportEngine engine_;
  bool filling_ = false;
  bool busy_ = false;  // the Word output runs: the dialog does not close
};

// The result dialog's buttons (the row already checked where needed).
void PrintResultList(QWidget* owner);
void PreviewResultList(QWidget* owner);
void PrintRowReport(QWidget* owner);    // 報告書印刷
void PreviewRowReport(QWidget* owner);  // report preview
void WordRowReport(QWidget* owner);     // the report to Word (the output dialog's Word kind)
// The result list to Word: asked where, written with the wait window, opened;
// 1 when the user cancelled it.
int16_t WordResultList(QWidget* owner);
// Tests: called with the wait window between the forms of a Word output.
void SetWordWaitHook(std::function<void(forms::WaitWindow&)> hook);

// The main program's report of one result row: the case, the displayed row
// (from 1), the free length per stage (up to the first 0), OutFlg 0 print,
// 1 preview, 2 Word.
void DataSet_hanRept(clsAnchor& anchor, const typANCINF& AncData, int16_t intIdx,
                     const std::vector<double>& Jiyuutyou, int16_t OutFlg, QWidget* owner = nullptr);

// The report of the 3-D slope-stability program on the rows just designed:
// the calculation report alone, of the first row; PrintType 0 in the
// preview, any other into a Word document (asked where, written with the
// wait window over owner, opened).
void VEK3DReportOut(int16_t PrintType, QWidget* owner = nullptr);

// Printing through the window toolkit, the report buttons of the result
// dialog, and the windows closed by the component's fatal exit.
void Install();

}  // namespace reportwin
