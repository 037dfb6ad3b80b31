// "配置条件": the layout-conditions dialog of the automatic calculation.
// Nine tabs over the working copies of Auto_CalCore; "計算開始" runs the
// checks and commits, "キャンセル" and the close box write nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "MainEXE/layout/core/Auto_CalCore.h"
#include "platform/forms/Modal.h"

// Declares the modal dialog that edits the layout conditions in a working copy kept inside the
// dialog. The Build methods create the tab pages and their controls, the Connect methods attach
// handlers that write edits into the copy, and the Load methods fill the controls from it. On the
// shape tabs the controls sit in arrays indexed by rule, method or body kind, so builders,
// handlers and loaders must agree on one index order. The Set methods grey out what the chosen
// method or tick does not use. Building must come before connecting and loading, because both
// dereference control pointers that start as null.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
namespace forms {
class CommandButton;
class FlatButton;
class Grid;
class NumberBox;
class PictureBox;
class SectionListControl;
class TabControl;
class TextBox;
}  // namespace forms

// The control pointers do not own anything: on the shape tabs the controls are created under a Qt
// parent, and that parent deletes them.
class Auto_Cal : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit Auto_Cal(QWidget* owner = nullptr);
  ~Auto_Cal() override;

  // -1 when the conditions were committed with "計算開始", 0 otherwise. A
  // negative top becomes 0, also in the caller's variable.
  static int16_t ShowForm(int32_t& left, int32_t& top, QWidget* owner = nullptr);

  // Hands out the live working copy, not a snapshot. The handlers see a change made through it,
  // but the controls show it only once they are loaded again.
  layout::AutoCalWork& Work() { return w_; }
  const layout::AutoCalContext& Context() const { return x_; }
  int16_t CalcStart() const { return CalcStart_; }

  // ---- procedures
  void Form_Load();
  void ShowPatternCount();
  void ShowFrameWork(int i);
  bool CheckJouken();
  void CmdCalc_Click();
  // Serves one length rule: box0 holds the fixed length and box1 the span factor, and one of the
  // two is enabled while the other is not.
  void SetLenEnabled(bool fixed, forms::NumberBox* box0, forms::NumberBox* box1);
  // Enables the rules of one flat-block method, 0 for lengths and 1 for gaps; another value leaves
  // all four rules off. It does not store the method, so the caller has to.
  void SetHeibanHaichi(int method);
  // Stores the method as well as enabling its rules, and also accepts 2, the fixed beam length.
  void SetJyujiHaichi(int method);
  // Takes a button index, 0, 1 or 3, and not the stored HaichiType, which is derived from it and
  // the gap tick.
  void SetNijiHaichi(int choice);

  // ---- frame
  forms::TabControl* SSTab1 = nullptr;
  std::array<QWidget*, 9> FrameWork{};
  forms::CommandButton* CmdCalc = nullptr;
  forms::CommandButton* CmdCancel = nullptr;

  // ---- tab 0 "アンカー配置"
  QLabel* LblPr = nullptr;
  QLabel* LblPrUnit = nullptr;
  forms::NumberBox* imNPr = nullptr;
  forms::FlatButton* PmFlatBtnPr = nullptr;
  std::array<forms::NumberBox*, 3> imNumber1{}, imNumber2{}, imNumber3{};
  QLabel* LblPttern = nullptr;
  QCheckBox* chksuiheikouryo = nullptr;
  std::array<QLabel*, 3> LblSuiheikakudo{};
  forms::NumberBox* imNSuiheiKakudo = nullptr;
  forms::FlatButton* PmFlatBtnSuiheikaku = nullptr;
  QComboBox* CmbThetaType = nullptr;
  std::array<QLabel*, 2> LblKakudo{};
  forms::NumberBox* imnTheta = nullptr;
  forms::FlatButton* PmFlatBtnTheta = nullptr;
  std::array<QRadioButton*, 2> OptTateType{};
  std::array<QLabel*, 4> LblTateHaiti{};
  forms::NumberBox* imNumber4 = nullptr;
  forms::NumberBox* imNumber5 = nullptr;
  std::array<QRadioButton*, 2> OptSakukou{};
  forms::NumberBox* imNSakukou = nullptr;
  QLabel* LblSakukou = nullptr;
  forms::CommandButton* CmdFai = nullptr;
  std::array<QRadioButton*, 3> OptJiyuutyouMarume{};
  forms::NumberBox* imNJiyuuMarume = nullptr;
  QLabel* LblMarume1 = nullptr;
  std::array<QRadioButton*, 3> OptYotyouValue{};
  forms::NumberBox* imNYoyuutyou = nullptr;
  QLabel* LblMarume2 = nullptr;
  std::array<QRadioButton*, 2> OptYotyouType{};
  forms::FlatButton* PmFlatBtnYotyou = nullptr;
  QCheckBox* ChkTdLimit = nullptr;
  std::array<QLabel*, 2> LblTdLimit{};
  forms::NumberBox* imNTdLimt = nullptr;
  forms::FlatButton* PmFTdLimit = nullptr;

  // ---- tab 1 "反力体の検討規格"
  forms::CommandButton* CmdDanmen = nullptr;
  QGroupBox* FrameHaitiLen = nullptr;
  std::array<QRadioButton*, 2> OptHaitiLen{};
  forms::FlatButton* PmFlatBtnStirrup = nullptr;
  forms::SectionListControl* UCtrlDanmenTable = nullptr;
  std::array<QLabel*, 2> LblComment{};

  // ---- tab 2, frames
  std::array<std::array<QRadioButton*, 2>, 4> OptionKon{};  // OptionKon1..4
  // First index is the rule: 0 top, 1 bottom, 2 left, 3 right. Second index is 0 for the fixed
  // length and 1 for the factor.
  std::array<std::array<forms::NumberBox*, 2>, 4> imNumKon{};  // imNum1..4
  forms::NumberBox* imNSpanNum = nullptr;
  QCheckBox* ChkMinHaridashi = nullptr;
  forms::NumberBox* imNMinHaridashi = nullptr;
  // Indexed by body kind, in tab order: 0 frames, 1 flat block, 2 cross block, 3 continuous plate.
  std::array<forms::NumberBox*, 4> imNumD1{};
  std::array<forms::CommandButton*, 4> CmdD1{};

  // ---- tab 3, flat block and universal board
  std::array<QRadioButton*, 3> OptHeibanHaichi{};
  // Rules 0 and 1 are the vertical and horizontal lengths, 2 and 3 the vertical and horizontal
  // gaps.
  std::array<std::array<QRadioButton*, 2>, 4> Optionhei{};
  std::array<std::array<forms::NumberBox*, 2>, 4> imNumhei{};
  std::array<QGroupBox*, 2> FrameHeiShitei{}, FrameHeiAki{};
  // Two unit labels per frame, flattened as frame * 2 + unit, so index 3 is the factor unit of the
  // horizontal frame.
  std::array<QLabel*, 4> LblHeiShitei{}, LblHeiAki{};
  QLabel* Label27 = nullptr;
  // 0 is the flat-block picture, 1 the one of the continuous plate.
  std::array<forms::PictureBox*, 2> Picture1{};
  forms::CommandButton* CmdKasouhariHeiban = nullptr;
  forms::CommandButton* CmdKasouhariRenzoku = nullptr;
  std::array<forms::CommandButton*, 2> CmdSelectPlate{};

  // ---- tab 4, cross block
  std::array<QRadioButton*, 2> OptJyujiHaichi{};
  // Rules 0 to 3 follow the flat block; rule 4 is the beam choice inside the hidden FrameJyuHari.
  std::array<std::array<QRadioButton*, 2>, 5> OptionJyu{};
  std::array<std::array<forms::NumberBox*, 2>, 5> imNumJyu{};
  std::array<QGroupBox*, 2> FrameJyuShite{}, FrameJyuAki{};
  std::array<QLabel*, 4> LblJyuShitei{}, LblJyuAki{};
  QGroupBox* FrameJyuHari = nullptr;  // kept hidden

  // ---- tab 5, continuous plate
  forms::NumberBox* imNRenzokuYokoSpan = nullptr;
  QCheckBox* ChkHaridashiCut2 = nullptr;
  forms::NumberBox* imNMinHaridashi2 = nullptr;
  std::array<std::array<QRadioButton*, 2>, 4> OptionRen{};
  std::array<std::array<forms::NumberBox*, 2>, 4> imNumRen{};

  // ---- tab 6, ZIVOV and precast products
  std::array<QRadioButton*, 4> OptNijiHaichi{};  // 0, 1, 3 (no 2)
  // Refines button 0 only: ticked, it turns the largest size into the largest size with given
  // gaps.
  QCheckBox* ChkAkikankaku = nullptr;
  std::array<std::array<QRadioButton*, 2>, 2> OptionNiji{};
  std::array<std::array<forms::NumberBox*, 2>, 2> imNumNiji{};
  std::array<QGroupBox*, 2> FrameNijiAki{};
  std::array<QLabel*, 4> LblNijiAki{};
  QGroupBox* FrameMinOption = nullptr;
  QCheckBox* ChkMinSize = nullptr;
  forms::NumberBox* imNMinSize = nullptr;
  QLabel* LblMinSize = nullptr;
  QCheckBox* ChkNoneHaichi = nullptr;
  forms::FlatButton* PmFlatBtnNoneHaichi = nullptr;
  QCheckBox* ChkSemiSquer45do = nullptr;
  forms::PictureBox* PicSemi = nullptr;
  forms::CommandButton* CmdNijiList = nullptr;
  forms::FlatButton* PmFlatBtnPriorityTa = nullptr;
  QLabel* Label31 = nullptr;

  // ---- tab 7 "アンカー長の調整"
  QCheckBox* ChkOtherThickness = nullptr;
  forms::Grid* SprdOtherThickness = nullptr;

  // ---- tab 8 "その他の設定"
  QCheckBox* ChkToritukekaku = nullptr;
  std::array<QLabel*, 2> LblTorituke{};
  forms::NumberBox* imNToritukekaku = nullptr;
  forms::FlatButton* PmFlatBtnToritukekaku = nullptr;
  QCheckBox* ChkAutoImage = nullptr;
  QLabel* LblAutoImage = nullptr;
  forms::TextBox* imText2 = nullptr;
  forms::CommandButton* Command5 = nullptr;
  QLabel* LblAutoImageKind = nullptr;  // movie or numbered pictures
  QCheckBox* ChkNorimenHogo = nullptr;
  std::array<QLabel*, 5> LblHogo{};
  forms::TextBox* imTNorimenHogoName = nullptr;
  forms::NumberBox* imNNorimenHogoTanka = nullptr;
  forms::NumberBox* imTNorimenHogoDay = nullptr;
  QGroupBox* FrameKobariGaisan = nullptr;
  QCheckBox* ChkKobari = nullptr;
  QGroupBox* FrameKobari = nullptr;
  std::array<QLabel*, 3> LblKobari{};
  forms::NumberBox* imNumber21 = nullptr;
  forms::NumberBox* imNumber22 = nullptr;
  std::array<QRadioButton*, 2> Option7{};
  QGroupBox* FrameRSI = nullptr;
  QComboBox* CmbRSI = nullptr;
  forms::NumberBox* imNRSIRepeatPourNum = nullptr;
  forms::FlatButton* PmFlatBtnRSI = nullptr;
  QGroupBox* FrameSSL = nullptr;
  QComboBox* CmbSSLDoshitu = nullptr;

 private:
  void Build();
  QWidget* BuildHaichiTab();
  QWidget* BuildKikakuTab();
  QWidget* BuildFrameTab();
  QWidget* BuildHeibanTab();
  QWidget* BuildJyujiTab();
  QWidget* BuildRenzokuTab();
  QWidget* BuildNijiTab();
  QWidget* BuildThicknessTab();
  QWidget* BuildOtherTab();
  void ConnectHaichi();
  void ConnectShapes();
  void ConnectOther();
  void LoadShapes();
  void LoadHaichi();
  void FillThicknessGrid();
  layout::AutoCalControls ReadControls() const;
  void SyncSectionFrame();
  void SetupDanmenTable();
  void ShowKasouhariPicture(int picture, int formula);
  void SetMinSizeEnabled(bool on);
  void SetTdLimitEnabled(bool on);
  void SetKobariEnabled(int16_t kobari);
  void SetToritukekakuEnabled(bool on);
  void SetHogoEnabled(bool on);
  void SetThicknessEnabled(bool on);
  void SetAutoImageEnabled(bool on);
  void SetSuiheikakuEnabled(bool on);
  void SetThetaEnabled(int index);
  void SetSakukouEnabled(int index);
  void SetTateEnabled(int index);
  void Command5_Click();
  void CmdKasouhari_Click(bool renzoku);
  void CmdD1_Click(int i);
  void CmdDanmen_Click();
  void OpenHelp(QWidget* button);

  // The handlers of the shape tabs keep addresses of records inside this member, so it must be
  // refilled by assignment and not turned into something that is reallocated.
  layout::AutoCalWork w_;
  layout::AutoCalContext x_;
  std::vector<layout::TendonRow> tendons_;
  int16_t CalcStart_ = 0;
  // While set, the handler of ChkMinSize ignores changes of its tick.
  bool IsFormLoading = false;
  bool isHeibanUniversal_ = false;
};
