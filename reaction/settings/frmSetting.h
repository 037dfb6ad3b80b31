// "反力体設定": the reaction-body settings window over working copies of the
// component's records, coefficients and backfill objects; ShowForm stores
// them back only when the window is left with OK, 反力体計算へ or 自動計算へ
// after the leave checks.
#pragma once

#include <QtWidgets/QDialog>
#include <array>
#include <memory>

#include "platform/forms/Modal.h"
#include "reaction/model/DataSeinouKeisuu.h"
#include "reaction/model/DataUragome.h"
#include "reaction/conditions/HanPictures.h"
#include "reaction/model/HanRecords.h"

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
class TabControl;
class TextBox;
}  // namespace forms

class frmSetting : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmSetting(QWidget* owner = nullptr);
  ~frmSetting() override;
  // Opens the window centred on the owner rectangle (twips) and returns -1
  // when it was left with a passing OK or forward button, else 0.
  static int16_t ShowForm(int32_t ownerLeft, int32_t ownerTop, int32_t ownerHeight, int32_t ownerWidth,
                          QWidget* owner = nullptr);
  const typHanInf& WorkRecord() const { return work_; }
  const typHan2Inf& WorkRecord2() const { return work2_; }
  const CDataSeinouKeisuu& WorkCoefficients() const { return *seinou_; }
  const CDataUragome& WorkBackfill() const { return *uragome_; }
  int16_t Result() const { return result_; }

  // The controls, by name.
  forms::TabControl* SSTab1 = nullptr;
  std::array<forms::CommandButton*, 4> cmdButton{};
  // Type choice.
  std::array<QRadioButton*, 3> OptHanType{};
  std::array<QRadioButton*, 25> optHanSyubetu{};
  std::array<QGroupBox*, 2> FrameType{};
  std::array<QWidget*, 2> FrameTypeNiji{};
  QGroupBox* FrameHanType = nullptr;
  QGroupBox* FrameCalcType = nullptr;
  std::array<QRadioButton*, 2> OptSyousaType{};
  QLabel* LblFukituke = nullptr;
  QComboBox* CmbFukituke = nullptr;
  QComboBox *cmbPC = nullptr, *cmbFIT = nullptr, *cmbFFU = nullptr, *cmbKTB = nullptr, *cmbDCR = nullptr,
            *cmbACR = nullptr, *cmbRCC = nullptr, *cmbKIT = nullptr, *cmbGET = nullptr, *cmbDSC = nullptr,
            *CmbASRC = nullptr, *CmbESCON = nullptr, *cmbPUC0 = nullptr, *cmbKoala0 = nullptr;
  forms::CommandButton *CmdPC = nullptr, *CmdPUC = nullptr, *CmdKoala = nullptr, *CmdAPL = nullptr;
  // Description panels.
  QGroupBox* GenbaFrame = nullptr;
  QGroupBox* NijiFrame = nullptr;
  std::array<QLabel*, 7> LblTokutyouGENBA{};
  std::array<QLabel*, 6> LblTokutyou{};
  forms::PictureBox* PicFrame = nullptr;
  forms::Grid* SprdTypeTable = nullptr;
  forms::CommandButton* CmdKikaku = nullptr;
  forms::CommandButton* CmdContact = nullptr;
  QWidget* FrameTEMIRA = nullptr;
  QLabel* LblHpAddress = nullptr;
  // Structural model.
  std::array<QGroupBox*, 2> FrameKouzou{};
  std::array<QRadioButton*, 2> optKouzou1{}, optKouzou2{};
  std::array<forms::PictureBox*, 4> PicKouzou{};
  QLabel* lblUniModel = nullptr;
  std::array<QGroupBox*, 2> fraKouzou{};
  std::array<QRadioButton*, 3> optKajuuBuntan1{}, optKajuuBuntan2{};
  // Loads.
  std::array<QRadioButton*, 2> optTypeLh{}, optTypeLw{};
  std::array<QGroupBox*, 2> fraTypeL1{};
  std::array<forms::PictureBox*, 2> PicBuntan{};
  std::array<QRadioButton*, 4> optSayouKajuu1{}, optSayouKajuu2{};
  QLabel* LblTatehari = nullptr;
  QLabel* LblYokohari = nullptr;
  std::array<QRadioButton*, 3> optKajuuBuntan{};
  forms::NumberBox* imnK = nullptr;
  forms::NumberBox* imnE = nullptr;
  forms::CommandButton* cmdJiban = nullptr;
  forms::CommandButton* CmdHariRef = nullptr;
  std::array<forms::FlatButton*, 2> PmFlatBtnToubunpu{};
  // Moments and shears.
  QGroupBox* fraK = nullptr;
  std::array<QRadioButton*, 3> optKM{};
  forms::Grid* SprdMmax = nullptr;
  std::array<QRadioButton*, 3> optSmax{}, optMmax{};
  forms::NumberBox* imnSmax = nullptr;
  forms::NumberBox* imnMmax = nullptr;
  std::array<QGroupBox*, 2> fraMmax{};
  QCheckBox* chkMHosei = nullptr;
  QCheckBox* chkMHoseiLimit = nullptr;
  forms::FlatButton* PmFlatBtnMmax = nullptr;
  forms::PictureBox* ImgSendanichi = nullptr;
  // Allowable stresses and ground bearing.
  forms::Grid* spdKyoyou = nullptr;
  forms::CommandButton* cmdKyoyoCon = nullptr;
  std::array<QRadioButton*, 2> optSendanOuryoku{}, optSendan{};
  QGroupBox* FrameSc = nullptr;
  std::array<QWidget*, 2> FrmSc{};  // the Sc formulas under the notes
  QCheckBox* ChkSiji = nullptr;
  forms::NumberBox* imnSiji = nullptr;
  forms::CommandButton* cmdKyoyoJi = nullptr;
  std::array<QLabel*, 3> lblSiji{};
  QCheckBox* chkHosei = nullptr;
  std::array<forms::NumberBox*, 2> imnHosei{};
  forms::PictureBox* PicYoko = nullptr;
  forms::PictureBox* PicSuihei = nullptr;
  // Limit-state materials.
  QGroupBox* FrameWaku = nullptr;
  QGroupBox* FrameTekkin = nullptr;   // "主鉄筋"
  QGroupBox* FrameStirrup = nullptr;  // "スターラップ"
  QGroupBox* FrameAnzen = nullptr;    // "安全係数"
  std::array<QGroupBox*, 2> FrameShiyou{};
  forms::CommandButton* CmdWakuzai = nullptr;
  std::array<forms::CommandButton*, 2> CmdTekkin{};
  std::array<forms::FlatButton*, 3> PmFlatBtnHibi{};
  forms::NumberBox *imNfck = nullptr, *imNEc = nullptr, *imNTekkin_fyk = nullptr, *imNTekkin_Es = nullptr,
                   *imNStirrup_fwyk = nullptr, *imNk1 = nullptr, *imNk2 = nullptr, *imNEcsd = nullptr,
                   *imNk4 = nullptr, *imNSigmaa = nullptr;
  forms::TextBox* imTTekkin = nullptr;
  forms::TextBox* imTStirrup = nullptr;
  std::array<QLabel*, 3> LblWaku{};
  std::array<QRadioButton*, 4> OptWaType{};
  forms::Grid* SprdAnzenKeisuu = nullptr;
  forms::CommandButton* CmdAnzenKeisuu = nullptr;
  // ZIVOV.
  std::array<QRadioButton*, 2> OptGraspd{};
  forms::PictureBox* PicZIVOV = nullptr;
  forms::NumberBox* imNGraspc = nullptr;
  forms::Grid* spdZivov = nullptr;
  forms::NumberBox* txtG1_5 = nullptr;
  forms::NumberBox* imnG1_8 = nullptr;
  // Backfill.
  QGroupBox* Frame1 = nullptr;
  QCheckBox* ChkZabuton = nullptr;
  forms::FlatButton* PmFlatBtnZabuton = nullptr;
  QLabel* LblZabuton = nullptr;
  std::array<forms::PictureBox*, 2> PicUragome{};
  std::array<QLabel*, 2> PicLabelUragome{};
  std::array<QRadioButton*, 2> OptZabutonTanka{}, OptZabutonTankaUni{}, OptAddType{};
  std::array<QComboBox*, 2> CmbMortarHIndex{};
  forms::Grid* SprdSet = nullptr;
  forms::NumberBox *imNRitu = nullptr, *imNMortarH = nullptr, *imNUniH = nullptr;
  QCheckBox* ChkAddPlate = nullptr;
  forms::CommandButton* CmdTanka = nullptr;
  forms::CommandButton* CmdSekouryou = nullptr;
  QGroupBox *FrameZabutonGaisan = nullptr, *FrameUragomeN = nullptr, *FrameUniversal = nullptr,
            *FrameZabutonRitu = nullptr, *FrameZabutonAdd = nullptr;
  std::array<QLabel*, 9> LblUragome{};
  QLabel* LblZabutonAddTani = nullptr;

  // Handlers reached by tests as a user's clicks.
  void optHanSyubetu_Click(int index);
  void OptHanType_Click(int index);
  void OptSyousaType_Click(int index);
  void optKouzou_Click(int tab, int index);
  void PicKouzou_Click(int index);
  void cmdButton_Click(int index);
  void OptWaType_Click(int index);
  void CmdWakuzai_Click();
  void CmdHariRef_Click();
  void CmdTekkin_Click(int index);
  void CmdAnzenKeisuu_Click();
  void SprdAnzenKeisuu_Change(int col, int row);

 private:
  void BuildTypeTab(QWidget* page);
  void BuildModelTabs(QWidget* p1, QWidget* p2);
  void BuildLoadTabs(QWidget* p3, QWidget* p4, QWidget* p5);
  void BuildLoadFormulas(QGroupBox* frame, int set);
  void BuildMomentTab(QWidget* page);
  void BuildAllowableTab(QWidget* page);
  void BuildMaterialTabs(QWidget* p8, QWidget* p9);
  void BuildBearingTab(QWidget* page);
  void BuildZivovTab(QWidget* page);
  void BuildBackfillTab(QWidget* page);
  void FormLoad();

  void ShowTypeFrames(int16_t group, int16_t type);
  void ShowTypeOutline(int16_t type);
  void ShowMomentFrames();
  void ShowModelPictures(int16_t model);
  void ShowLoadTabs(int16_t model);
  void ShowBuntanPicture();
  void ShowImage(forms::PictureBox* pic, hanpic::Kind kind, int n);
  void SetTypeTable(int16_t type);
  void SetTokutyou(int16_t type);
  void SetTokutyouGenba(int16_t type);
  void SetNijiPicture(int16_t type, int16_t model);
  void SetHpAddress(int16_t type);
  void SetCalcBeams(int index);
  void EnableBeamLengthOptions(int index);
  void EnableLoadFormulas(bool on);
  void EnableTdReductionInputs(bool on);
  void EnableBearingInputs(bool on);
  void MarkCoefficientRows(int newSource, int oldSource);
  void WriteSafetyFactorHeaders();
  void SetWakuzaiCaptions();
  void SetSafetyFactorLabels();
  void ShowSafetyFactors(const CDataGammaKeisuu& k);
  void ShowLimitStateSettings();
  void SetK4Editable(int16_t env);
  void ShowK4();
  void LoadZivovSteelStress();
  void ShowZivovDepthPicture(int index);
  // Tt from the percentage of the design anchor force (txtG1_5 changed).
  void TtPercentChanged();
  void SetUragomeData();
  void SetUragomeEnabled(bool on);
  void SetAddPlateEnabled(bool on);
  void SprdSet_LeaveCell();
  void ApplyTabs();
  void ModelCombo_Click(int16_t type, int index);
  void ElasticBox_Change(forms::NumberBox* box, float& field, bool clearCalculator);
  // A K or E put into its box from code (the record, the strength table).
  void ShowElastic(forms::NumberBox* box, float& field, float v, bool clearCalculator);

  typHanInf work_{};
  typHan2Inf work2_{};
  std::shared_ptr<CDataSeinouKeisuu> seinou_ = std::make_shared<CDataSeinouKeisuu>();
  std::shared_ptr<CDataUragome> uragome_;
  int16_t result_ = 0;
  std::array<int16_t, 3> lastGroupType_{};
  std::array<float, 5> calculator_{};
  std::array<std::array<QLabel*, 4>, 2> loadFormulaLabels_{};
  std::string portal_;
  bool loading_ = false;
  bool showingFactors_ = false;
  forms::PictureBox* veil_ = nullptr;
};
