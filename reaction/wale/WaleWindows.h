// The windows of the steel-wale design, each modal over the one before:
// conditions, wale results, bracket conditions, bracket results, pedestal,
// and the pedestal dimension calculator. Thin over the window cores.
#pragma once

#include <QtCore/QPointer>
#include <array>
#include <memory>

#include "platform/forms/Modal.h"
#include "reaction/model/HanRecords.h"
#include "reaction/wale/core/BracketWindowCores.h"
#include "reaction/wale/core/WaleWindowCores.h"

// The widget types appear in this header solely as pointers, so a forward declaration is enough
// and including the header does not pull in their definitions. A source that calls a member of one
// of them has to include its real header itself.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace forms {
class CommandButton;
class FlatButton;
class Grid;
class NumberBox;
class PictureBox;
class TabStrip;
}  // namespace forms

// "鋼製腹起こし計算設定"
class frmCalc5 : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmCalc5(QWidget* owner = nullptr);
  // The window over the component's records; true once the inputs were
  // stored ("OK", or "計算" past its checks).
  static bool ShowForm(QWidget* owner = nullptr);

  // The empty braces matter: they set each pointer in the array to null, where a plain std::array
  // member would hold indeterminate pointers until the window is built.
  std::array<QRadioButton*, 2> optKH4{}, optKH3{}, optKH1{}, OptnmCalcType{};
  std::array<forms::PictureBox*, 2> PicSayou{};
  forms::PictureBox* picSrc = nullptr;
  forms::PictureBox* PicHara = nullptr;
  forms::NumberBox *imnTd = nullptr, *imnKH2_5 = nullptr, *imnKH_ln = nullptr, *imnKH_L = nullptr,
                   *imnKH_ll = nullptr, *imnKH_lr = nullptr, *imnKH_alpha = nullptr, *imnKH_lB = nullptr,
                   *imnKH_d3 = nullptr, *imnKH4_14 = nullptr, *imnKH4_15 = nullptr;
  QComboBox* CmbKouzaiType = nullptr;
  std::array<QLabel*, 2> LblFusyoku{};
  std::array<QLabel*, 3> lblKH_nm{};
  std::array<QLabel*, 4> Label1{};
  QLabel* LblSpan = nullptr;
  forms::FlatButton* PmFBKajyuu = nullptr;
  std::array<forms::CommandButton*, 3> cmdButton{};

  // Hands out a reference to the window's own record, not a copy. It follows later edits and
  // dangles once the window is destroyed, so copy the record if it must outlast the window.
  const typHanInf& WorkRecord() const { return work_; }

 private:
  void Form_Load();
  void ApplyLoadModel();
  void GreyLoadPictures(int model);
  void PicSayou_Click(int i);
  void ShowSteelPicture(int i);
  void cmdButton_Click(int i);
  void Store();
  // Both work records are held by value. An edit made here therefore leaves the record it was
  // copied from unchanged until something copies it back.
  typHanInf work_{};
  typHan2Inf work2_{};
  bool result_ = false;
  bool loading_ = false;
};

// "鋼製腹起こし計算結果"
class frmKHRes1 : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmKHRes1(QWidget* owner = nullptr);
  // Refuses units without allowable stresses with a message (false).
  static bool ShowForm(QWidget* owner);

  QLabel *lblKHtype = nullptr, *lblKH7_21_2 = nullptr, *lblKH7_21_9 = nullptr, *lblKH7_21_10 = nullptr;
  std::array<QLabel*, 6> forceLabels{};  // lblKH7_21_3 .. lblKH7_21_8
  forms::PictureBox* PicModel = nullptr;
  forms::Grid* grdKHRes1 = nullptr;
  QCheckBox* chkKHOut = nullptr;
  forms::CommandButton* cmdKHRES1_24 = nullptr;
  std::array<QPushButton*, 3> cmdKHRES1_25{}, cmdKHRES1_26{};
  forms::CommandButton* cmdKHRES1_27 = nullptr;

 private:
  void FillWaleGrid();
  void ShowDesignForces();
  void Tick(int row, bool on);
  void Report(int16_t index, int16_t which);
  // Null until a core is assigned, so any method that goes through it depends on that having
  // happened. The window is the sole owner and the core is destroyed with it.
  std::unique_ptr<frmKHRes1Core> core_;
};

// "ブラケットの計算条件"
class frmBR1 : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmBR1(QWidget* owner = nullptr);
  static void ShowForm(QWidget* owner);

  std::array<QRadioButton*, 2> OptBraket{}, OptDB1{}, optBR1_1{}, OptSyousa{};
  forms::Grid* SprdJyouken = nullptr;
  QCheckBox* ChkSameBC = nullptr;
  forms::NumberBox *imNBR_Yousetu = nullptr, *imNKuiAtu = nullptr, *imNBR_D = nullptr,
                   *imNBR_TauKeisuu = nullptr, *imNYoyuu = nullptr;
  QLabel *imTZentyou = nullptr, *lblBR1_14 = nullptr, *lblBR1_3 = nullptr, *lblBR1_4 = nullptr,
         *lblNodoatu = nullptr, *lblTanHantei = nullptr, *LblKyakutyouSankou = nullptr;
  QLabel* LblPlateAtu = nullptr;  // the caption of Cmdt
  std::array<QLabel*, 2> LblYousetu{}, LblKuiatu{};
  QGroupBox* FrameSyutyu = nullptr;
  forms::PictureBox *PicBraket = nullptr, *PicYousetu = nullptr;
  forms::FlatButton *CmdKaisetu = nullptr, *Cmdt = nullptr, *CmdTaua = nullptr, *CmdBracketSyousa = nullptr,
                    *PmFlatBtnFutanritu = nullptr, *PmFlatBtnMaisuu = nullptr;
  forms::FlatButton* PmFlatBtnKaiken = nullptr;
  forms::CommandButton *cmdBR1_15 = nullptr, *CmdOK = nullptr, *CmdCancel = nullptr;

  const typHanInf& WorkRecord() const { return work_; }

 private:
  void Form_Load();
  void SetMemberRows();
  void SetWeldLengthLock(bool locked);
  void ShowWeldLength();
  void RefreshRange();
  void ShowFigures();
  // The function of this name in frmBR1Core writes load.eD and load.eA, which CalcBracket
  // multiplies with the loads P1 and P2. Lever arms left over from an earlier filler thickness or
  // member height would give a wrong moment, so they have to follow such edits.
  void StoreEccentricities();
  // frmBR1Core::RecalcWeld gives the plain caption "(mm)" and an empty verdict while the input
  // check still fails, so half-entered values lead to no verdict.
  void RecalcWeld();
  void SprdJyouken_Change(int col, int row);
  void cmdBR1_15_Click();
  // There is no core_ member as in the result windows, because frmBR1Core has static functions
  // alone. This record is what such a function needs to be given, together with the shared bracket
  // state.
  typHanInf work_{};
  bool opening_ = false;
};

// "ブラケットの計算結果"
class frmBR2 : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmBR2(QWidget* owner = nullptr);
  static void ShowForm(QWidget* owner);

  forms::TabStrip* TabBR2 = nullptr;
  forms::Grid *grdBRRes1 = nullptr, *SpdBRPlate = nullptr;
  QCheckBox* chkBROut = nullptr;
  QLabel* LblD = nullptr;
  QLabel* lblBR2_0 = nullptr;
  std::array<QLabel*, 6> lblBR2_18{};
  QGroupBox* FramePlate = nullptr;
  QWidget* FrameYamagata = nullptr;
  forms::CommandButton* cmdCalcDaiza = nullptr;
  std::array<QPushButton*, 3> cmdPrintout{};
  forms::CommandButton* cmdClose = nullptr;

 private:
  // For the core, tab 0 means the table KoTohenTable and any other value KoHutoTable. Each Fill of
  // the core also drops the choice of both brackets, so ticks made before a refill no longer
  // count.
  void FillSectionGrid(int tab);
  void FillPlateGrid();
  // The core's Tick wants a bracket number k of 0 or 1 and a row counted from 1, not a grid
  // column. It returns the row whose earlier tick has to be cleared, or 0, which keeps one section
  // per bracket.
  void Tick(int col, int row, bool on);
  void cmdCalcDaiza_Click();
  void cmdPrintout_Click(int16_t i);
  // frmBR2Core stores references to the module state, the record and the tables, not copies. All
  // three must outlive this window.
  std::unique_ptr<frmBR2Core> core_;
};

// "鋼製台座・支圧板の計算条件"
class frmBR3 : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmBR3(QWidget* owner = nullptr);
  static void ShowForm(QWidget* owner);

  forms::NumberBox *imnBR3_23 = nullptr, *imnBR3_24 = nullptr, *imnBR3_25 = nullptr, *imnBR3_26 = nullptr,
                   *imnBR3_27 = nullptr, *imnBR3_28 = nullptr, *imnBR3_29 = nullptr, *imnBR3_31 = nullptr,
                   *imnBR3_32 = nullptr, *imnBR3_33 = nullptr, *imnBR3_34 = nullptr, *imnBR3_35 = nullptr,
                   *imNuDash = nullptr;
  QLabel *lblBR3_27 = nullptr, *lblBR3_28 = nullptr, *lblBR3_29 = nullptr, *lblBR3_34 = nullptr,
         *lblBR3_35 = nullptr, *lblx = nullptr, *lblMessage = nullptr, *lblSide = nullptr, *lblThick = nullptr;
  std::array<QRadioButton*, 3> OptPCalcType{};
  QGroupBox *FrameKajyuModel = nullptr, *FrameToubunpu = nullptr;
  QWidget* FrameButton = nullptr;
  forms::PictureBox *PicModel = nullptr, *PicPlate = nullptr;
  forms::CommandButton *CmdCalc = nullptr, *CmdRefer = nullptr, *cmdBR3_37 = nullptr, *CmdCancel = nullptr;
  forms::FlatButton *Cmdt = nullptr, *CmdPlate = nullptr;
  std::array<QPushButton*, 3> cmdBR3_36{};

  // Dereferences core_ without a test, so it may be called only once the core exists.
  const frmBR3Core& Core() const { return *core_; }

 private:
  void Height();
  void Plate();
  void ShowModelPicture();
  void ArrangePlateInputs(int model);
  // The field is taken by reference and the follow-up as a pointer to a member without arguments,
  // a shape that Height and Plate have. A field bound for later use must live as long as the box,
  // as the members of the core's work record do while the core stays in place.
  void Bind(forms::NumberBox* box, float& field, void (frmBR3::*then)());
  void CmdCalc_Click();
  void cmdBR3_36_Click(int16_t index);
  // The core copies the records but refers to the module state, so that state must outlive the
  // window while the caller's records need not.
  std::unique_ptr<frmBR3Core> core_;
};

// "台座寸法　自動算出"
class frmCalcDaiza : public forms::FormDialog {
  Q_OBJECT
 public:
  struct Values {
    int16_t kouzai = 0;
    float G1 = 0, G2 = 0, E1 = 0, E2 = 0, D = 0, n = 0, m = 0, alfa = 0, a = 0, h1 = 0, h2 = 0, h3 = 0;
    int16_t marume = 0;
  };
  // Takes the values by non-const reference, so a temporary cannot be passed. The caller's struct
  // must stay alive as long as the window.
  explicit frmCalcDaiza(Values& v, QWidget* owner = nullptr);
  // True when assigned; the inputs and results are written back either way.
  static bool ShowForm(Values& v, QWidget* owner);

  forms::NumberBox *imN_G1 = nullptr, *imN_G2 = nullptr, *imN_E1 = nullptr, *imN_E2 = nullptr, *imN_D = nullptr,
                   *imN_h1 = nullptr, *imN_h2 = nullptr, *imN_h3 = nullptr, *imN_a = nullptr;
  QLabel *Lbln = nullptr, *Lblm = nullptr, *LblL = nullptr, *LblAlpha = nullptr;
  std::array<QRadioButton*, 2> OptMarume{};
  forms::CommandButton *OKButton = nullptr, *CancelButton = nullptr;

 private:
  bool CalcDaizaSize();
  // Being a reference, this is the caller's own struct: whatever is written here is seen by the
  // caller at once, whether or not the result is assigned in the end.
  Values& v_;
  // Starts as false, so a window that closes without setting it has not agreed to anything.
  bool answer_ = false;
};

// The explanation windows: fixed texts and figures, closed by "閉じる".
namespace walenotes {
void ShowTauRitu(QWidget* owner);          // frmTauRitu
void ShowHosokuHTML(int kind, QWidget* owner);  // frmHosokuHTML
void ShowHosokuKajyuu(QWidget* owner);     // frmHosokuKajyuu
void ShowDaizaPlate(QWidget* owner);       // DlgDaizaPlate
void ShowHosokuFutanritu(QWidget* owner);  // frmHosokuFutanritu
void ShowBracketSyousa(QWidget* owner);    // DlgBracketSyousa
void ShowHosokuPlateAtu(QWidget* owner);   // frmHosokuPlateAtu
// Takes finished lines. frmBR1Core makes texts of this kind: for a pile of 9 mm and a plate of 12
// mm, LegLengthRange gives "(4.9 ≦ D ＜ 9.0)" and LegLengthLines the t1 and t2 lines. They are
// std::string there and need converting to QString.
void ShowHosokuKyakutyou(const QString& range, const QString& t1Line, const QString& t2Line,
                         QWidget* owner);  // frmHosokuKyakutyou
}  // namespace walenotes
