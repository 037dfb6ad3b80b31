// "自動計算": the automatic-calculation window. The cross-section is typed
// into the coordinate grids or entered with the mouse on the view, the
// strata are recognised, and the flow chart leads on to the slope ranges.
// Its logic is coordinate_INPUTCore and the line editing of TerrainEdit;
// this window holds the controls and shows the notices.
#pragma once

#include <QtWidgets/QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainEXE/drawing/CadCompose.h"
#include "MainEXE/layout/window/Norimen_Select.h"
#include "MainEXE/terrain/core/coordinate_INPUTCore.h"
#include "common/widgets/PmColorDialog.h"
#include "platform/cad/CadDrawing.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QToolButton;
class QVBoxLayout;
struct TypKekka;
namespace autolayout {
struct CaseRow;
struct LayoutCase;
struct AncLenTable;
}
namespace draw {
class DrawView;
}
namespace forms {
class CommandButton;
class FlatButton;
class Grid;
class NumberBox;
class TabControl;
}  // namespace forms
class QMenu;
class QLineEdit;

class coordinate_INPUT : public QWidget, public NorimenHost {
  Q_OBJECT
 public:
  explicit coordinate_INPUT(QWidget* owner = nullptr);
  ~coordinate_INPUT() override;

  // What the main window lends the window.
  struct Hooks {
    std::function<void()> SaveAs;                 // the main window's "名前を付けて保存(&A)"
    std::function<void(int)> OpenSettings;        // settings button 0, 1, 2 of the main window
    std::function<void()> Closed;                 // the window was hidden: enable the main window
    std::function<QString()> ProjectPath;
    std::function<void()> RunLayout;             // the automatic layout over the committed conditions
    std::function<void()> OpenQuantity;          // the quantity window on the project's conditions
    // The district, survey line and remarks a terrain XML file brought, for
    // the main window's three boxes.
    std::function<void(const std::array<std::string, 3>&)> SetGenba;
  };
  Hooks hooks;

  void Form_Load();
  // Flow step 3; the results window; case k drawn.
  void FlowResults();
  void ShowResults(int16_t isCalc, bool evenEmpty = false);
  void Index_Set(int k);
  int CaseIndex = -1;
  // The scaffold box's face for its state (1 checked, 0 not).
  void Set_AshibaPicture(int value);
  // "データ互換": the data-exchange menu and the action chosen there.
  void PmFBPlimoFile_Click();
  // Its TovraVEK item: a case of a slope-stability data file replaces the
  // lines and strata (coordinate_INPUTTvek.cpp).
  void ImportTvekFile();
  // Its actions (coordinate_INPUTExchange.cpp): the common terrain XML read
  // (code 0) and saved (code 1), the CAD import (code 4).
  void ReadTikeiXml();
  void SaveTikeiXml();
  void ImportCadFile();
  // Every input of the window deleted and the results cleared, without the
  // question of "全削除".
  void DeleteAllData();
  // What the CAD sheet reads of this window and the project.
  DlgExportCAD::Sources CadSources();
  // The hidden CAD control: the target of the CAD sheet.
  cad::CadControl ZE5;
  void ALL_Redraw() override;
  void Form_EnabledCtrl(bool flag) override;
  float Norimen_Line(int r, bool isSelect) override;
  void DRAW_Picture_Aria(float x, float y, bool typedPair) override;
  int16_t Tisou_Ninshiki(bool noMessage);
  int16_t Check_Tisou(bool checkSoils);
  void SetCaption();
  void ClearKekkaList();
  // The result panel: the case whose values are on it, the current case
  // shown again (false without results), the step buttons, the ranges.
  int GET_index();
  bool ReDrawKekka();
  void Command20_Click(int index);
  void ShowAutoCalcRange();
  int KekkaIndex = 0;
  // The outputs of the shown case and of the coordinates.
  void CmdPrint_Click(int index);
  void CmdPrintWord_Click();
  void CmdZahyou_Click();
  void CmdZahyouWord_Click();
  void PictureWfmFile_Click();
  // Writes the figure of the reports (kind 0 the bitmap, other the
  // metafile stand-in) at 100 %, the view's zoom kept; its path.
  std::string SaveTikeizuFile(int kind);

  // ---- handlers (public for tests)
  void PmFBFlow_Click(int index);
  bool HasNorimen() const;
  void SSTab1_Click(int previous);
  void Zahyou_SpreadSet();
  void cmdSounyuu_Click(bool ask);
  void Zahyou_DeleteRows(bool ask);
  void cmdSakujyoLast_Click();
  void CmdZahyouCopy_Click();
  void CmdAllDelete_Click();
  void CmdTanenko_Click();
  void CmbSuberiToTeityaku_Click();
  void CmdScaleRange_Click();
  void CmdChangeColor_Click();
  void CmdZoom_Click();
  void Command29_Click();
  // The picture of the program folder's KorvelAuto/<file> on the button, or
  // the caption when the file is not there. The shown file is the button's
  // "picture" property (empty with the caption).
  static void Set_ButtonPicture(QAbstractButton* button, const QString& file, const QString& caption);
  void CmdDataSave_Click();
  void CmdClose_Click();
  // Copies the cross-section picture to the clipboard.
  void CmdTikeiCopy_Click();
  void vsDraw1_MouseDown(int button, int shift, double x, double y);
  void vsDraw1_MouseMove(int button, int shift, double x, double y);
  void vsDraw1_MouseUp(int button, int shift, double x, double y);

  terrain::coordinate_INPUTCore& Core() { return *core_; }
  Norimen_Select* SlopeRangeDialog() const { return nori_; }
  bool Busy() const { return Busy_flag; }
  // The run's progress bar and its "中断" in place of the pointer's
  // coordinates; the window is held while they show.
  void SetProgressBarVisible(bool visible);
  // "中断": asks, and on Yes the run stops after its current combination.
  void QuitCalcButton_Click();
  bool CalcCancel_flag = false;

  // ---- controls (objectName = member name; arrays as "name(i)")
  std::array<QToolButton*, 4> PmFBFlow{};
  forms::CommandButton* CmdDataSave = nullptr;
  std::array<forms::CommandButton*, 3> CommandSettings{};  // Command23, Command24, Command25
  QToolButton* PmFBTisouNinshiki = nullptr;
  QToolButton* PmFBPlimoFile = nullptr;
  QGroupBox* Frame9 = nullptr;
  QGroupBox* Frame3 = nullptr;
  forms::TabControl* SSTab1 = nullptr;
  std::array<forms::Grid*, 4> vaSpread3{};
  forms::Grid* sprdFutuuka = nullptr;
  forms::Grid* SpdTisou = nullptr;
  std::array<forms::CommandButton*, 5> cmdSounyuu{}, cmdSakujyo{}, cmdSakujyoLast{}, CmdZahyouCopy{};
  QComboBox* CmbTisouNo = nullptr;
  forms::CommandButton* CmbSuberiToTeityaku = nullptr;
  forms::CommandButton* CmdTanenko = nullptr;
  QCheckBox* ChkFutuuka = nullptr;
  forms::CommandButton* CmdChangeColor = nullptr;
  QCheckBox* Check2 = nullptr;
  QCheckBox* ChkNumber = nullptr;
  QCheckBox* ChkDrawAshiba = nullptr;  // "足場の描画を行う"
  forms::CommandButton* CmdAllDelete = nullptr;
  std::array<forms::CommandButton*, 2> CmdReplace{};
  draw::DrawView* vsDraw1 = nullptr;
  QLabel* LblShiftZahyou2 = nullptr;
  QLabel* Label_ShowXY = nullptr;
  forms::CommandButton* CmdTikeiCopy = nullptr;
  forms::CommandButton* CmdZoom = nullptr;
  forms::CommandButton* Command29 = nullptr;
  forms::CommandButton* CmdScaleRange = nullptr;
  forms::CommandButton* CmdClose = nullptr;
  forms::CommandButton* QuitCalcButton = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  // Length tables of the shown layout case: per anchor, and the totals.
  forms::Grid* SpdKekkaList = nullptr;
  forms::Grid* vaSpread2 = nullptr;
  // Values of the shown case, the ranges of the conditions and the counter.
  forms::NumberBox *imNumber5 = nullptr, *imNumber6 = nullptr, *imNumber7 = nullptr, *imNumber8 = nullptr,
                   *imNumber9 = nullptr, *imNumber11 = nullptr;
  QLabel *Label9 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
  QLineEdit* imTAuto = nullptr;
  std::array<std::array<forms::NumberBox*, 2>, 4> imNumberRange{};  // imNumber1 .. imNumber4, (0) from, (1) to
  std::array<forms::NumberBox*, 2> imNCounter{};
  QGroupBox *Frame5 = nullptr, *Frame4 = nullptr, *Frame6 = nullptr, *Frame10 = nullptr;
  forms::CommandButton* CmdRedraw = nullptr;
  std::array<forms::CommandButton*, 4> Command20{};
  forms::CommandButton* CmdPrintWord = nullptr;
  std::array<forms::CommandButton*, 2> CmdPrint{};
  forms::CommandButton* PmFErrNo = nullptr;
  // Page 0's coordinate tables: preview and Word.
  forms::CommandButton* CmdZahyou = nullptr;
  forms::CommandButton* CmdZahyouWord = nullptr;
  QMenu* ViewPopup = nullptr;
  // The coordinate grids' right-button menu: copy, paste, insert, delete.
  QMenu* CoordSpreadPopup = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  // In the normal state the window keeps at least its designed size.
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Build();
  void FlowCalc();
  QWidget* BuildGridPage(int index, const QString& name, int cols);
  void ConnectGrid(forms::Grid* g, int index);
  void BuildCoordPopup();
  void ShowZahyouPanel(bool visible);
  void CloseWindow();
  // The window state and size the window was last closed at.
  void ApplyKeptSize();
  forms::Grid* CurrentGrid();
  void Zahyou_MarkRow(int line, int col, int row);
  void Zahyou_SetActiveRow();
  void Tisou_SpreadRows(int n);
  void Tisou_SpreadSet();
  // A click at a world point already taken (clicked and truncated, or
  // picked with Shift), or a typed pair of the slope-range dialog.
  void PictureClick(double wx, double wy, bool typed);
  void Mouse_ZahyouInput(double wx, double wy, int line);
  // Back to 100 % and redrawn; an armed zoom stays armed.
  void Zoom_Reset();
  void ShowNotice(const std::optional<terrain::coordinate_INPUTCore::Notice>& n);
  void SpdTisou_Change(int col, int row);
  void Set_FutuukaEnabled();
  // The two length tables of the result panel (coordinate_INPUTLenTables.cpp).
  void BuildLenTables(QVBoxLayout* panel);
  // The case values, ranges, counter, step buttons and report buttons
  // around the length tables (coordinate_INPUTCasePanel.cpp).
  void BuildCasePanel(QVBoxLayout* panel);
  void ShowCaseValues(int k, int ancCount);
  // count 0 leaves the counter (a case of a run still going).
  void ShowCaseValues(const TypKekka& kk, int ancCount, int k, int count);
  void ClearCasePanel();
  void ReShowKekka();
  // Outputs (coordinate_INPUTOutputs.cpp): the view's pop-up menu, the lock
  // while a document is written.
  void BuildViewPopup();
  void SetOutputBusy(int done);
  bool HasShownCase();
  void ShowAncLenTable(int k, const std::vector<autolayout::CaseRow>& rows, double theta, const std::string& mode);
  // The tables while a run goes: its last stored case, maxFree the anchor
  // component's largest free length.
  void ShowRunCase(const autolayout::LayoutCase& c, float maxFree);
  void FillLenTables(const autolayout::AncLenTable& t);

  std::unique_ptr<draw::Drawing> dummy_;
  std::unique_ptr<terrain::coordinate_INPUTCore> core_;
  Norimen_Select* nori_ = nullptr;
  PmColorDialog colorDialog_;
  bool Busy_flag = false;
  bool Loading_flag = false;
  // Placed over its owner once, when it is first loaded.
  bool placedOnce_ = false;
  bool ZoomArmed = false;
  bool MouseDownFlag = false, ClickFlag = true;
  double MouseDownX = 0, MouseDownY = 0;
  bool filling_ = false;
};
