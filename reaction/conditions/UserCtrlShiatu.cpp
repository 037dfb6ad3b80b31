#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Pictures.h"
#include "platform/vb/vb.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanPictures.h"
#include "reaction/conditions/UserCtrls.h"
#include "reaction/results/DlgDBPlateNut.h"
#include "reaction/design/HanDesign.h"
#include "reaction/facade/VandraState.h"
#include "reaction/tables/windows/frmHakonuki.h"

namespace {
QRadioButton* UserCtrlShiatuRadio(QWidget* p, const QString& text, const QString& name) {
  auto* r = new QRadioButton(text, p);
  r->setObjectName(name);
  return r;
}
}  // namespace

UserCtrlShiatu::UserCtrlShiatu(QWidget* parent) : QWidget(parent) {
  setObjectName("UCtrlShiatu");
  auto* lay = new QVBoxLayout(this);
  auto* cond = new QGroupBox(QStringLiteral("検討条件"), this);
  auto* g = new QGridLayout(cond);
  auto* shape = new QGroupBox(QStringLiteral("プレート形状"), cond);
  auto* sl = new QHBoxLayout(shape);
  OptPlateType[0] = UserCtrlShiatuRadio(shape, QStringLiteral("角形"), "OptPlateType(0)");
  OptPlateType[1] = UserCtrlShiatuRadio(shape, QStringLiteral("円形"), "OptPlateType(1)");
  sl->addWidget(OptPlateType[0]);
  sl->addWidget(OptPlateType[1]);
  imNu = hanform::NumberBox(cond, "imNu", "##0", 0, 999);
  imND1 = hanform::NumberBox(cond, "imND1", "##0", 0, 999);
  CmdU = new forms::CommandButton(QStringLiteral("参考値"), cond, "CmdU");
  CmdD1 = new forms::CommandButton(QStringLiteral("参考値"), cond, "CmdD1");
  imTSigmack = new forms::TextBox(cond, "imTSigmack");
  imTSigmack->SetReadOnly(true);
  imTSigmack->setMaximumWidth(90);
  lblSigmack = hanform::Label(cond, QStringLiteral("コンクリートの設計基準強度"), "lblSigmack");
  PicPlate = new forms::PictureBox(cond, "PicPlate");
  PicPlate->setFixedSize(120, 110);
  g->addWidget(shape, 0, 0, 1, 4);
  g->addWidget(PicPlate, 0, 4, 4, 1);
  g->addWidget(hanform::Label(cond, QStringLiteral("プレート幅　        　　 　 u   ＝")), 1, 0);
  g->addWidget(imNu, 1, 1);
  g->addWidget(hanform::Label(cond, QStringLiteral("(mm)")), 1, 2);
  g->addWidget(CmdU, 1, 3);
  g->addWidget(hanform::Label(cond, QStringLiteral("アンカー箱抜径　　　     　 D   ＝")), 2, 0);
  g->addWidget(imND1, 2, 1);
  g->addWidget(hanform::Label(cond, QStringLiteral("(mm)")), 2, 2);
  g->addWidget(CmdD1, 2, 3);
  g->addWidget(lblSigmack, 3, 0);
  g->addWidget(imTSigmack, 3, 1);
  // σck comes from the allowable stresses, in the unit system's stress.
  g->addWidget(hanform::Label(cond, hanform::UnitCaption("（kgf／cm", "2)")), 3, 2);
  for (int i = 0; i < 2; ++i) {
    FrameMensekiType[i] = new QGroupBox(QStringLiteral("コンクリート面の全面積の計算方法"), cond);
    FrameMensekiType[i]->setObjectName(QString("FrameMensekiType(%1)").arg(i));
    auto* fl = new QHBoxLayout(FrameMensekiType[i]);
    std::array<QRadioButton*, 2>& opts = i == 0 ? optMenseki1 : optMenseki2;
    const QString base = i == 0 ? "optMenseki1(%1)" : "optMenseki2(%1)";
    opts[0] = UserCtrlShiatuRadio(FrameMensekiType[i], i == 0 ? "A = b1²" : "A = b1・b2", base.arg(0));
    opts[1] = UserCtrlShiatuRadio(FrameMensekiType[i], i == 0 ? "A = b1² - π・D²/4" : "A = b1・b2 - π・D²/4", base.arg(1));
    fl->addWidget(opts[0]);
    fl->addWidget(opts[1]);
    g->addWidget(FrameMensekiType[i], 4, 0, 1, 5);
  }
  LblComent = hanform::Label(cond, QStringLiteral("※σck = f'ck とする"), "LblComent");
  g->addWidget(LblComent, 5, 0, 1, 5);
  lay->addWidget(cond);

  auto* res = new QGroupBox(QStringLiteral("検討結果"), this);
  auto* r = new QGridLayout(res);
  // The symbol stands beside the two overlaid formula frames, which hold the
  // formula alone.
  auto* area = new QWidget(res);
  auto* al = new QHBoxLayout(area);
  al->setContentsMargins(0, 0, 0, 0);
  al->addWidget(hanform::Label(area, QStringLiteral("Aa ＝")));
  frmPlateshiki[0] = hanform::Label(area, QStringLiteral("u² － π・D² / 4"), "frmPlateshiki(0)");
  frmPlateshiki[1] = hanform::Label(area, QStringLiteral("π・u² / 4 － π・D² / 4"), "frmPlateshiki(1)");
  al->addWidget(frmPlateshiki[0]);
  al->addWidget(frmPlateshiki[1]);
  // As wide as its text, so the value keeps its place right after the formula.
  area->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  LblAa = hanform::Label(res, {}, "LblAa");
  for (int i = 0; i < 2; ++i) {
    LblSigmaba[i] = hanform::Label(res, {}, QString("LblSigmaba(%1)").arg(i));
    LblSigmab[i] = hanform::Label(res, {}, QString("LblSigmab(%1)").arg(i));
  }
  LblHantei = hanform::Label(res, {}, "LblHantei");
  r->addWidget(hanform::Label(res, QStringLiteral("プレートの有効面積")), 0, 0);
  r->addWidget(area, 0, 1);
  r->addWidget(LblAa, 0, 2);
  r->addWidget(hanform::Label(res, QStringLiteral("(mm2)")), 0, 3);
  r->addWidget(hanform::Label(res, QStringLiteral("許容応力度　σba1 ＝ (0.25＋0.05・A/Aa)・σck ＝")), 1, 0, 1, 2);
  r->addWidget(LblSigmaba[0], 1, 2);
  r->addWidget(hanform::Label(res, QStringLiteral("σba2 ＝ 0.5・σck ＝")), 2, 0, 1, 2);
  r->addWidget(LblSigmaba[1], 2, 2);
  r->addWidget(hanform::Label(res, QStringLiteral("支圧応力度　σb ＝ Td'/Aa ＝")), 3, 0, 1, 2);
  r->addWidget(LblSigmab[0], 3, 2);
  r->addWidget(hanform::Label(res, QStringLiteral("≦   　σba ＝")), 3, 3);
  r->addWidget(LblSigmab[1], 3, 4);
  r->addWidget(LblHantei, 3, 5);
  lay->addWidget(res);
  lay->addStretch();

  // The plate width of a tendon of the anchor catalogues: a square plate.
  connect(CmdU, &QPushButton::clicked, this, [this] {
    double u = 0, t = 0, c = 0, d2 = 0;
    int16_t settype = 0;
    if (!DlgDBPlateNut::ShowForm(1, han2_.AutoCalcAncIndex, han2_.SelectAncIndex, u, t, c, d2, settype, this))
      return;
    han2_.PlateType = 0;
    OptPlateType[0]->setChecked(true);
    ShowPlateShape(0);
    if (u != 0) imNu->SetValue(u);
    ShowResults();
  });
  connect(imNu, &forms::NumberBox::Change, this, [this] {
    if (filling_) return;
    han_.Shiatsu[1][2] = static_cast<float>(imNu->ValueOr(0));
    han_.PHaba = han_.Shiatsu[1][2];
  });
  connect(imND1, &forms::NumberBox::Change, this, [this] {
    if (!filling_) han_.Shiatsu[1][3] = static_cast<float>(imND1->ValueOr(0));
  });
  connect(CmdD1, &QPushButton::clicked, this, [this] {
    float d1 = han_.Shiatsu[1][3];
    if (frmHakonuki::ShowForm(d1, false, this) != -1) return;
    imND1->SetValue(d1);
    han_.Shiatsu[1][3] = static_cast<float>(imND1->ValueOr(0));
    ShowResults();
  });
  connect(imNu, &forms::NumberBox::LostFocus, this, [this] { ShowResults(); });
  connect(imND1, &forms::NumberBox::LostFocus, this, [this] { ShowResults(); });
  for (int i = 0; i < 2; ++i) {
    connect(optMenseki1[i], &QRadioButton::clicked, this, [this, i] {
      han_.Type_Menseki = static_cast<int16_t>(i);
      optMenseki2[i]->setChecked(true);
      ShowResults();
    });
    connect(optMenseki2[i], &QRadioButton::clicked, this, [this, i] {
      han_.Type_Menseki = static_cast<int16_t>(i);
      optMenseki1[i]->setChecked(true);
      ShowResults();
    });
    connect(OptPlateType[i], &QRadioButton::clicked, this, [this, i] {
      han2_.PlateType = static_cast<int16_t>(i);
      ShowPlateShape(han2_.PlateType);
      ShowResults();
    });
  }
}

void UserCtrlShiatu::SetHanInf(const CHanInf& v) {
  han_ = v.TypeValue();
  han2_ = v.TypeValue2();
  han_.PHaba = han_.Shiatsu[1][2];
}

CHanInf UserCtrlShiatu::GetHanInf() const {
  CHanInf h;
  h.SetTypeValue(han_);
  h.SetTypeValue2(han2_);
  return h;
}

void UserCtrlShiatu::SetDataUserCtrlShiatu() {
  filling_ = true;
  FrameMensekiType[0]->setVisible(han_.Type_Danmen == 0);
  FrameMensekiType[1]->setVisible(han_.Type_Danmen != 0);
  const int m = han_.Type_Menseki != 0 ? 1 : 0;
  optMenseki1[m]->setChecked(true);
  optMenseki2[m]->setChecked(true);
  OptPlateType[han2_.PlateType != 0 ? 1 : 0]->setChecked(true);
  ShowPlateShape(han2_.PlateType);
  if (han_.Shiatsu[1][2] != 0) imNu->SetValue(han_.Shiatsu[1][2]);
  if (han_.Shiatsu[1][3] != 0) imND1->SetValue(han_.Shiatsu[1][3]);
  imTSigmack->SetText(Q(vb::Format(han_.Shiatsu[1][1], "0.0")));
  filling_ = false;
  ShowResults();
  const std::string m1 = hancalc::GetWakuzaiName(han_.Type_Han, han_.FukitukeZai);
  for (QGroupBox* f : FrameMensekiType) f->setTitle(Q(m1 + "面の全面積の計算方法"));
  lblSigmack->setText(Q(m1 + "の設計基準強度"));
  LblComent->setVisible(han_.WakuCalcType == 0);
}

void UserCtrlShiatu::ShowPlateShape(int16_t shape) {
  frmPlateshiki[0]->setVisible(shape == 0);
  frmPlateshiki[1]->setVisible(shape != 0);
  PicPlate->SetPicture(hanpic::Draw(shape == 0 ? hanpic::kPlateSquare : hanpic::kPlateRound, PicPlate->size()));
}

void UserCtrlShiatu::ShowResults() {
  hancalc::CalcShiatsu(han_, han2_, vandra::g.UnitFlag);
  LblAa->setText(han_.S_AA != 0 ? Q(vb::CStr(han_.S_AA)) : QString());
  auto two = [](float v) { return v != 0 ? Q(vb::Format(v, "0.00")) : QString(); };
  LblSigmaba[0]->setText(two(han_.S_Sba1));
  LblSigmaba[1]->setText(two(han_.S_Sba2));
  LblSigmab[0]->setText(two(han_.S_Sb));
  LblSigmab[1]->setText(two(han_.S_Sba));
  if (han_.S_Sb == 0 || han_.S_Sba == 0) hanform::SetVerdict(LblHantei, {});
  else hanform::SetVerdict(LblHantei, han_.S_Sb <= han_.S_Sba ? "OK" : "OUT");
}
