// The anchor settings window: design conditions, applicable standard,
// anchor function and the anchor methods and tendons of one design case, in
// slope mode (bytExtType 0) or retaining-wall mode (1). It edits the
// component's working case directly; every accepted input is stored at
// once and ShowForm tells the facade whether to keep the edits.
#pragma once

#include <QtWidgets/QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "anchor/calc/AncRecords.h"
#include "anchor/input/AnchorInputRules.h"
#include "anchor/input/TendonList.h"
#include "anchor/selection/CDataCheck.h"
#include "anchor/selection/SelectionData.h"
#include "platform/db/db.h"
#include "platform/forms/Modal.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace forms {
class FlatButton;
class Grid;
class TabControl;
class TextBox;
}  // namespace forms

// What the window edits besides the case: the component's selection state,
// its close codes and the retaining-wall result state. Lives as long as the
// component; the facade copies in and out of it.
struct frmAnchorState {
  CDataCheck dataCheck;
  bool hasDataCheck = false;
};
frmAnchorState& AnchorWindowState();

class frmAnchor : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit frmAnchor(QWidget* owner = nullptr);
  ~frmAnchor() override;

  // Loads the window from the component's working case, shows it centred on
  // the owner rectangle (twips) and returns -1 when it was closed with
  // success (OK, a go-to button, a retaining-wall calculation that goes on),
  // 0 otherwise.
  int16_t ShowForm(int32_t ownerLeft, int32_t& ownerTop, int32_t ownerHeight, int32_t ownerWidth);

  // Tests put a stand-in in place of the result dialog of the
  // retaining-wall calculation; without one the real dialog runs.
  using ResultRunner = std::function<void(QWidget* owner)>;
  static void SetResultRunner(ResultRunner r);
  // Whether the main program has the steps the go-to buttons lead to
  // ("反力体設定へ", "自動計算へ"); a missing one leaves its button disabled.
  static void SetNextSteps(bool reactionBodySettings, bool autoCalc);

  bool IsOK() const { return mIsOK; }
  const ancin::MethodMaster& Master() const { return master_; }
  const std::vector<ancin::TendonRowMapEntry>& TendonRowMap() const { return rowMap_; }
  // The methods the selection window of the current way offers.
  const CSelectAncList& SelectAncList() const { return *mSelectAncList; }

  // ---- controls (objectName = member name; arrays as "name(i)")
  forms::TabControl* SSTabAnchor = nullptr;
  QFrame* fra013 = nullptr;
  QFrame* fra010 = nullptr;
  QFrame* fra030 = nullptr;
  QFrame* fra050 = nullptr;
  // tab 0
  std::array<QLabel*, 7> lblDodome{};
  std::array<forms::TextBox*, 2> imNumDodome{};
  QGroupBox* Frame3 = nullptr;
  std::array<QRadioButton*, 2> optDodome{};
  QLabel* LblComment = nullptr;
  QGroupBox* Frame2 = nullptr;
  std::array<QRadioButton*, 2> OptSakukou{};
  forms::TextBox* imTSakukou = nullptr;
  QLabel* LblSakukou = nullptr;
  QPushButton* CmdFai = nullptr;
  std::array<QLabel*, 8> lbl02{};
  std::array<forms::TextBox*, 3> imTxt025{};
  forms::FlatButton* PmFlatBtn5 = nullptr;
  QCheckBox* chksuiheikouryo = nullptr;
  std::array<QLabel*, 3> LblSuiheikakudo{};
  forms::TextBox* imTSuiheikakudo = nullptr;
  // tab 1
  QGroupBox* fra012 = nullptr;
  std::array<QRadioButton*, 2> opt012{};
  std::array<QGroupBox*, 2> fra041{};
  std::array<QRadioButton*, 3> opt041{};
  std::array<QLabel*, 4> lbl041{};
  std::array<QLabel*, 4> lbl042{};
  std::array<QLabel*, 5> lbl043{};
  std::array<QLabel*, 5> lbl044{};
  // tab 2
  QGroupBox* Frame4 = nullptr;
  std::array<QRadioButton*, 3> OptAnteiType{};
  QGroupBox* Frame5 = nullptr;
  std::array<QRadioButton*, 2> OptPr{};
  std::array<QLabel*, 2> LabelPr{};
  forms::TextBox* imTextPr = nullptr;
  std::array<QLabel*, 2> LabelPrMinus{};
  forms::TextBox* imTextPrMinus = nullptr;
  forms::FlatButton* PmFBPr = nullptr;
  QGroupBox* fra031 = nullptr;
  std::array<QRadioButton*, 2> opt031{};
  std::array<QLabel*, 2> lblPFsPlus{};
  std::array<QLabel*, 2> lblPFsMinus{};
  QFrame* LinePFsPlus = nullptr;
  QFrame* FrameCalTypeMinus = nullptr;
  std::array<QRadioButton*, 2> optdm{};
  forms::FlatButton* PmFlatBtn4 = nullptr;
  QLabel* lbl031 = nullptr;
  forms::TextBox* imTxt031 = nullptr;
  forms::FlatButton* PmFlatBtn2 = nullptr;
  QLabel* LabelFo = nullptr;
  forms::TextBox* imTextFo = nullptr;
  QGroupBox* fra032 = nullptr;
  std::array<QCheckBox*, 2> chkEff{};
  forms::FlatButton* PmFlatBtn3 = nullptr;
  QFrame* fra033 = nullptr;
  std::array<QRadioButton*, 2> opt032{};
  std::array<forms::TextBox*, 2> imTxt032{};
  QLabel* Label4 = nullptr;
  std::array<QLabel*, 9> Label5{};
  // tab 3
  std::array<QRadioButton*, 3> OptSelectAncType{};
  forms::FlatButton* PmFlatBtn1 = nullptr;
  QPushButton* CmdAncSelect = nullptr;
  forms::Grid* sprTen2 = nullptr;
  std::array<QLabel*, 4> lbl051{};
  std::array<QLabel*, 4> lbl052{};
  forms::TextBox* imTxt051 = nullptr;
  forms::TextBox* imTxt052 = nullptr;
  forms::TextBox* imTxt053 = nullptr;
  forms::TextBox* imTxt054 = nullptr;
  std::array<QPushButton*, 3> cmdEx{};
  // buttons
  QPushButton* cmdJiCal = nullptr;
  QPushButton* cmdHanCal = nullptr;
  QPushButton* cmdAutoCal = nullptr;
  QPushButton* cmdCal = nullptr;
  QPushButton* CmdOK = nullptr;
  QPushButton* CmdCancel = nullptr;

 protected:
  bool QueryClose() override;
  void showEvent(QShowEvent* e) override;

 private:
  void BuildTab0(QWidget* page);
  void BuildTab1(QWidget* page);
  void BuildTab2(QWidget* page);
  void BuildTab3(QWidget* page);
  void WireBox(forms::TextBox* box);

  bool Form_Load();
  void PrepareMethodSearch();
  void LoadCaseToForm();
  void FillTendonSpread(int16_t mode);
  void SetTendonDetailCell(int32_t row);
  void SetTensileLabels();
  void SetUnitDisplay(int16_t unit);
  void ApplyExtType(uint8_t ext);
  void ApplyAssType(int k);
  void UpdatePFsState();
  void UpdateFoState();
  void ApplyPrCalcType(int k);
  void EnableUpperFormula(bool on);
  void ApplyClampEffect(int v);
  void ApplyAngType(int k);
  void ApplySuiheiKaku(bool on);
  bool ConfirmBuildingStandard();
  void CloseWithCode(uint8_t code);
  void RunRetainingWallCalc();
  void ApplySelectType(int16_t type);
  void LoadSelectList(int16_t type);
  void ApplyAnchorSelection(const CSelectAncList& list);
  void ClearAnchorSelection();

  void SSTabAnchor_Click(int previous);
  void opt012_Click(int i);
  void OptAnteiType_Click(int i);
  void OptPr_Click(int i);
  void opt031_Click(int i);
  void chkEff_Click(int i);
  void opt032_Click(int i);
  void OptSakukou_Click(int i);
  void optDodome_Click(int i);
  void OptSelectAncType_Click(int i);
  void CmdAncSelect_Click();
  void sprTen2_ButtonClicked(int col, int row);
  void cmdEx_Click(int index);
  void sprTen2_Change(int col, int row);
  void CmdFai_Click();
  void Go(uint8_t code);
  void MarkStepsNotBuilt();

  typANCINF& Anc();
  int16_t Unit() const;

  bool mIsOK = false;
  bool mIsLoading = false;
  bool filling_ = false;
  bool activated_ = false;
  CDataCheck mDataCheck;
  db::Connection mCnKensaku;
  std::shared_ptr<CSelectAncList> mSelectAncList = std::make_shared<CSelectAncList>();
  IdConvertor mIdConvertor;
  ancin::MethodMaster master_;
  std::vector<ancin::TendonRowMapEntry> rowMap_;
  int16_t intMethod41Num = 0;
  int16_t intMethod51Num = 0;
};
