#include "reaction/settings/frmSetting.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/design/HanDesign.h"
#include "reaction/facade/VandraState.h"
#include "reaction/settings/core/SettingRules.h"

using vandra::g;

frmSetting::frmSetting(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmSetting");
  auto* lay = new QVBoxLayout(this);
  SSTab1 = new forms::TabControl(this, "SSTab1");
  lay->addWidget(SSTab1);
  const char* caps[] = {"反力体の選択", "構造ﾓﾃﾞﾙ", "構造ﾓﾃﾞﾙ", "作用荷重", "作用荷重", "作用荷重", "曲げﾓｰﾒﾝﾄ・せん断力",
                        "許容応力度", "部材強度・安全係数", "ひび割れ照査", "地盤支持力・Tdの補正", "ＧＲＡＳＰ詳細設定",
                        "裏込め工"};
  std::array<QWidget*, 13> p{};
  for (int i = 0; i < 13; ++i) p[i] = SSTab1->AddTab(QString::fromUtf8(caps[i]));
  veil_ = new forms::PictureBox(this, "picSrc");
  veil_->hide();
  // The veil is laid over a picture from its corner: it must cover it all.
  QPixmap grey(1000, 1000);
  grey.fill(QColor(192, 192, 192));
  veil_->SetPicture(grey);
  BuildTypeTab(p[0]);
  BuildModelTabs(p[1], p[2]);
  BuildLoadTabs(p[3], p[4], p[5]);
  BuildMomentTab(p[6]);
  BuildAllowableTab(p[7]);
  BuildMaterialTabs(p[8], p[9]);
  BuildBearingTab(p[10]);
  BuildZivovTab(p[11]);
  BuildBackfillTab(p[12]);
  auto* b = new QHBoxLayout;
  const char* bcaps[] = {"OK", "キャンセル", "反力体計算へ", "自動計算へ"};
  for (int i = 0; i < 4; ++i) {
    cmdButton[i] = new forms::CommandButton(QString::fromUtf8(bcaps[i]), this, QString("cmdButton(%1)").arg(i));
    connect(cmdButton[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
  }
  b->addWidget(cmdButton[2]);
  b->addWidget(cmdButton[3]);
  b->addStretch();
  b->addWidget(cmdButton[0]);
  b->addWidget(cmdButton[1]);
  lay->addLayout(b);
  SetFixedDialogStyle();
}

frmSetting::~frmSetting() = default;

int16_t frmSetting::ShowForm(int32_t ownerLeft, int32_t ownerTop, int32_t ownerHeight, int32_t ownerWidth,
                             QWidget* owner) {
  frmSetting f(owner);
  f.result_ = 0;
  f.work_ = g.HanInf;
  f.work2_ = g.Han2Inf;
  f.seinou_ = std::make_shared<CDataSeinouKeisuu>();
  f.seinou_->Copy(*g.SeinouKeisuu);
  f.uragome_ = std::make_shared<CDataUragome>();
  f.uragome_->Copy(*g.Uragome);
  f.lastGroupType_ = {vb::kNotEnteredInt, vb::kNotEnteredInt, vb::kNotEnteredInt};
  hansetting::RememberGroupType(f.lastGroupType_, f.work_.Type_Han);
  f.FormLoad();
  f.adjustSize();
  int32_t top = ownerTop;
  const forms::TwipPoint pos =
      forms::CenterOnOwnerTwips(forms::WidthTwips(&f), forms::HeightTwips(&f), ownerLeft, top, ownerHeight, ownerWidth);
  forms::MoveTwips(&f, pos.left, pos.top);
  forms::ExecModal(&f);
  if (f.result_ == -1) {
    g.HanInf = f.work_;
    g.Han2Inf = f.work2_;
    g.SeinouKeisuu->Copy(*f.seinou_);
    g.Uragome->Copy(*f.uragome_);
  }
  return f.result_;
}

void frmSetting::FormLoad() {
  loading_ = true;
  CommonControl::SetFormSpreadStyle(this);
  WriteSafetyFactorHeaders();
  g.GoOtherFormFlag = false;
  g.GoAutoCalcFlag = false;
  if (g.UnitFlag == 1) {
    mSubHanryoku::SetFormUnits(this);
  } else {
    // The layout bounds the design strength in N/mm2 (at most 99.9); in
    // kgf/cm2 it is ten times that (180 for 18), up to 999.
    spdKyoyou->SetCol(1);
    spdKyoyou->SetRow(1);
    spdKyoyou->SetTypeFloatMax(999);
    // The ZIVOV steel stresses in kgf/cm² (2100 for SS400 short term).
    for (int r = 1; r <= 2; ++r) {
      spdZivov->SetCol(1);
      spdZivov->SetRow(r);
      spdZivov->SetTypeFloatMax(9999.9);
    }
  }
  // qa is entered in the component's unit system.
  lblSiji[1]->setText(hanform::UnitCaption("（tf／m"));
  if (work_.Type_Han < 0 || work_.Type_Han > 24) work_.Type_Han = 0;
  for (int i = 0; i < 25; ++i)
    optHanSyubetu[i]->setText(Q(mSubHanryoku::EscapeAmpersand(g.HanTypeNames[static_cast<size_t>(i)].empty()
                                                                  ? HanTypeName(static_cast<int16_t>(i))
                                                                  : g.HanTypeNames[static_cast<size_t>(i)])));
  // Correction of Td.
  chkHosei->setChecked(work_.Hosei == 1);
  // A value put into a box runs the box's change handling, which stores
  // what the box holds: one beyond the range or finer than the format comes
  // back as the box shows it, so the calculation uses what the user sees.
  auto shown = [](const forms::NumberBox* b, float& field) {
    if (b->Value()) field = static_cast<float>(*b->Value());
  };
  if (work_.Hosei_H != 0) {
    mSubHanryoku::SetNumberBox(imnHosei[0], work_.Hosei_H);
    shown(imnHosei[0], work_.Hosei_H);
  }
  if (work_.Hosei_V != 0) {
    mSubHanryoku::SetNumberBox(imnHosei[1], work_.Hosei_V);
    shown(imnHosei[1], work_.Hosei_V);
  }
  EnableTdReductionInputs(work_.Hosei == 1);
  // Product models.
  auto set = [](QComboBox* c, int i) { c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1); };
  set(cmbPC, work_.Type_PC[0]);
  set(cmbPUC0, work_.Type_PUC[0]);
  set(cmbFIT, work_.Type_FIT);
  set(cmbFFU, work_.Type_FFU - 1);
  set(cmbKTB, work_.Type_KTB);
  set(cmbACR, work_.Type_ACR);
  set(cmbKoala0, work_.Type_KAL[0]);
  set(cmbRCC, work_.Type_RCC);
  set(cmbKIT, work_.Type_KIT);
  set(cmbGET, work_.Type_GET);
  set(cmbDSC, work_.Type_DSC);
  set(CmbASRC, work2_.Type_ASRC);
  set(CmbESCON, work2_.Type_ESCON);
  cmbDCR->setCurrentIndex(-1);
  // Type choice.
  OptHanType[hansetting::GetTypeGroup(work_.Type_Han)]->setChecked(true);
  optHanSyubetu[work_.Type_Han]->setChecked(true);
  optHanSyubetu_Click(work_.Type_Han);
  CmbFukituke->setCurrentIndex(work_.FukitukeZaiIndex >= 0 && work_.FukitukeZaiIndex < 2 ? work_.FukitukeZaiIndex : 0);
  if (work_.FukitukeZai.empty()) work_.FukitukeZai = CmbFukituke->currentText().toStdString();
  ShowTypeFrames(hansetting::GetTypeGroup(work_.Type_Han), work_.Type_Han);
  SetWakuzaiCaptions();
  OptSyousaType[work_.WakuCalcType == 0 ? 0 : 1]->setChecked(true);
  // Structural model: model 1 goes through its handler, which sets Buntan 0.
  if (work_.Kouzou == 1) {
    optKouzou1[1]->setChecked(true);
    optKouzou_Click(1, 1);
  } else {
    optKouzou1[0]->setChecked(true);
  }
  optKouzou2[work_.Kouzou == 1 ? 1 : 0]->setChecked(true);
  ShowModelPictures(work_.Kouzou);
  lblUniModel->hide();
  if (work_.Type_Han == hantype::Universal) {
    optKouzou2[0]->hide();
    optKouzou2[1]->hide();
    lblUniModel->show();
  }
  optKajuuBuntan1[work_.Buntan]->setChecked(true);
  optKajuuBuntan2[work_.Buntan]->setChecked(true);
  // K and E: a K shown from the record keeps the calculator's values.
  calculator_ = {work_.J_Av, work_.J_Bv, work_.J_Eo, work_.J_Alfa, work_.J_Kvo};
  if (work_.Jiban != 0) {
    ShowElastic(imnK, work_.Jiban, work_.Jiban, true);
    work_.J_Av = calculator_[0];
    work_.J_Bv = calculator_[1];
    work_.J_Eo = calculator_[2];
    work_.J_Alfa = calculator_[3];
    work_.J_Kvo = calculator_[4];
  }
  if (work_.HariDan != 0) {
    ShowElastic(imnE, work_.HariDan, work_.HariDan, false);
  }
  optTypeLh[work_.Type_lh == 1 ? 1 : 0]->setChecked(true);
  optTypeLw[work_.Type_lw == 1 ? 1 : 0]->setChecked(true);
  ShowBuntanPicture();
  if (work_.Type_w >= 0 && work_.Type_w <= 3) {
    optSayouKajuu1[work_.Type_w]->setChecked(true);
    optSayouKajuu2[work_.Type_w]->setChecked(true);
  }
  if (work_.KajuuBuntan >= 0 && work_.KajuuBuntan <= 2) optKajuuBuntan[work_.KajuuBuntan]->setChecked(true);
  SetCalcBeams(work_.Buntan);
  // Ground bearing and allowable stresses.
  ChkSiji->setChecked(vb::FromBool16(work_.IsSiji));
  if (work_.Siji != 0) {
    mSubHanryoku::SetNumberBox(imnSiji, work_.Siji);
    work_.Siji = static_cast<float>(std::max(0.0, imnSiji->ValueOr(0)));
  }
  EnableBearingInputs(vb::FromBool16(work_.IsSiji));
  for (int i = 1; i <= 6; ++i)
    if (work_.Kyoyou[1][i] != 0) spdKyoyou->SetFloat(i, 1, work_.Kyoyou[1][i]);
  optSendanOuryoku[work_.Type_SendanOuryoku == 1 ? 1 : 0]->setChecked(true);
  optSendan[work_.Type_Sendan == 1 ? 1 : 0]->setChecked(true);
  ShowLimitStateSettings();
  // Check positions and the moment correction.
  const int sx = std::clamp<int>(work_.Type_SmaxSyousa, 0, 2), mx = std::clamp<int>(work_.Type_MmaxSyousa, 0, 2);
  optSmax[sx]->setChecked(true);
  hanform::SetControlEnabled(imnSmax, sx == 0);
  mSubHanryoku::SetNumberBox(imnSmax, work_.SmaxSyousa);
  work_.SmaxSyousa = static_cast<float>(imnSmax->ValueOr(0));
  optMmax[mx]->setChecked(true);
  hanform::SetControlEnabled(imnMmax, mx == 0);
  mSubHanryoku::SetNumberBox(imnMmax, work_.MmaxSyousa);
  work_.MmaxSyousa = static_cast<float>(imnMmax->ValueOr(0));
  chkMHosei->setChecked(work_.MmaxHosei == 1);
  chkMHoseiLimit->setChecked(work_.MmaxHoseiLimit == 1);
  chkMHoseiLimit->setEnabled(chkMHosei->isChecked());
  const int km = std::clamp<int>(work_.Type_Mmax, 0, 2);
  optKM[km]->setChecked(true);
  ShowMomentFrames();
  fraK->setVisible(work_.Kouzou == 0 && work_.Type_Han != 2 && work_.Type_Han != 3 && work_.Type_Han != 24);
  MarkCoefficientRows(km + 1, 0);
  // ZIVOV.
  if (work_.G_TL_X != 0) {
    txtG1_5->SetValue(work_.G_TL_X);
    TtPercentChanged();
  }
  if (work_.G_Jiban != 0) {
    mSubHanryoku::SetNumberBox(imnG1_8, work_.G_Jiban);
    work_.G_Jiban = 0;
    shown(imnG1_8, work_.G_Jiban);
    if (work_.G_Jiban == 0) imnG1_8->SetText(QString());
  }
  OptGraspd[work2_.Zivov_dType == 1 ? 1 : 0]->setChecked(true);
  ShowZivovDepthPicture(work2_.Zivov_dType == 1 ? 1 : 0);
  if (work2_.Zivov_c != vb::kNotEnteredDbl) {
    imNGraspc->SetValue(work2_.Zivov_c);
    if (imNGraspc->Value()) work2_.Zivov_c = *imNGraspc->Value();
  }
  LoadZivovSteelStress();
  SetUragomeData();
  ApplyTabs();
  SSTab1->setCurrentIndex(0);
  loading_ = false;
}

void frmSetting::cmdButton_Click(int index) {
  if (index == 1) {
    reject();
    return;
  }
  if (work_.Kouzou == 1 && work_.Type_Han != hantype::Universal) hancalc::CalcElasticBeamConst(work_, g.UnitFlag);
  const std::string msg = hansetting::LeaveCheckMessage(work_, work2_, *uragome_);
  if (!msg.empty()) {
    mSubHanryoku::MsgBox(Q(msg), forms::vbInformation | forms::vbOKOnly, {}, this);
    return;
  }
  result_ = -1;
  hansetting::StoreOnLeave(work_, *seinou_, g.HanInf.Type_Han);
  if (index == 2) g.GoOtherFormFlag = true;
  if (index == 3) g.GoAutoCalcFlag = true;
  accept();
}

void frmSetting::ApplyTabs() {
  const hansetting::TabSet t = hansetting::VisibleTabs(work_.Type_Han, work_.WakuCalcType, work_.Kouzou);
  for (int i = 0; i < hansetting::kTabCount; ++i) SSTab1->SetTabVisible(i, t[static_cast<size_t>(i)]);
}
