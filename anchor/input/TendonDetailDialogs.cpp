#include "anchor/input/TendonDetailDialogs.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/input/AnchorInputRules.h"
#include "anchor/input/HelpPopups.h"
#include "anchor/input/tables/TableDialogs.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace {

QString F(double v, const char* f) { return Q(vb::Format(v, f)); }
QString Idx(const char* n, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(n)).arg(i); }

QLabel* Lab(QWidget* p, const QString& name, const QString& text, int x, int y, int w) {
  auto* l = new QLabel(text, p);
  if (!name.isEmpty()) l->setObjectName(name);
  l->setGeometry(x, y, w, 18);
  return l;
}
QRadioButton* Opt(QWidget* p, const QString& name, const QString& text, int x, int y, int w) {
  auto* o = new QRadioButton(text, p);
  o->setObjectName(name);
  o->setGeometry(x, y, w, 20);
  return o;
}
QGroupBox* Grp(QWidget* p, const char* name, const QString& t, int x, int y, int w, int h) {
  auto* g = new QGroupBox(t, p);
  g->setObjectName(QLatin1String(name));
  g->setGeometry(x, y, w, h);
  return g;
}
void Info(const QString& text, QWidget* owner) { forms::MsgBox(text, forms::vbInformation, {}, owner); }

}  // namespace

// ---------------------------------------------------------------- base

forms::TextBox* DetailDialogBase::MakeBox(QWidget* parent, const char* name, int x, int y, int w) {
  auto* b = new forms::TextBox(parent, QLatin1String(name));
  b->setGeometry(x, y, w, 22);
  b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return b;
}

bool DetailDialogBase::CheckBoxEntry(forms::TextBox* box, const char* item, float low, float high,
                                     const char* format, int decimals, float* value, bool* blank, bool& cancel) {
  const std::string text = box->Text().toStdString();
  if (ancin::CheckInputValue(item, text, low, high, true, format) != 0) {
    box->SetText(QString());
    cancel = true;
    return false;
  }
  *blank = ancin::IsBlank(text);
  if (!*blank) {
    // The value is the number as the box now shows it, so that what the
    // calculation takes is what the user sees.
    const std::string shown = ancin::FormatDecimalAlign(vb::Val(text), format, 1, decimals);
    box->SetText(Q(shown));
    *value = vb::CSng(vb::Trim(shown));
  }
  return true;
}

// ---------------------------------------------------------------- SSL-CE / QSA

DlgSetSSLCE::DlgSetSSLCE(float sigmaca, int16_t kouhoutype, QWidget* owner)
    : DetailDialogBase(owner, "DlgSetSSLCE",
                       kouhoutype == 0 ? QStringLiteral("詳細設定-（QSA型アンカー）")
                                       : QStringLiteral("詳細設定-（SSL-CE型アンカー）"),
                       460, 130),
      mSigmaca(sigmaca) {
  Label6 = Lab(this, QStringLiteral("Label6"), QStringLiteral("グラウトの許容圧縮応力度 σca　="), 16, 24, 230);
  imTxtSigmaca = MakeBox(this, "imTxtSigmaca", 250, 22, 70);
  lbl052 = Lab(this, QStringLiteral("lbl052"), QStringLiteral("(N/mm2)"), 326, 24, 60);
  cmdEx = new forms::CommandButton(QStringLiteral("参考値..."), this, QStringLiteral("cmdEx"));
  cmdEx->setGeometry(380, 20, 70, 26);
  if (sigmaca != 0) imTxtSigmaca->SetText(F(sigmaca, "0.0"));
  connect(imTxtSigmaca, &forms::InputBoxBase::Validate, this, [this](bool& cancel) {
    float v = mSigmaca;
    bool blank = false;
    if (CheckBoxEntry(imTxtSigmaca, "許容圧縮応力度", 0.1f, 999.9f, "0.0", 1, &v, &blank, cancel) && !blank)
      mSigmaca = v;
  });
  connect(cmdEx, &QPushButton::clicked, this, [this, kouhoutype] {
    float picked = 0;
    int16_t flag = 0;
    frmSSLSigmaca::ShowForm(picked, kouhoutype == 0 ? 0 : 1, flag, this);
    if (flag != -1) return;
    mSigmaca = picked;
    imTxtSigmaca->SetText(picked != 0 ? F(picked, "0.0") : QString());
  });
}

bool DlgSetSSLCE::OnOK() {
  if (ancin::IsBlank(imTxtSigmaca->Text().toStdString())) {
    Info(QStringLiteral("値が入力されていません。"), this);
    return false;
  }
  return true;
}

int16_t DlgSetSSLCE::ShowForm(float& Sigmaca, int16_t kouhoutype, QWidget* owner) {
  DlgSetSSLCE dlg(Sigmaca, kouhoutype, owner);
  dlg.ShowModal();
  Sigmaca = dlg.mSigmaca;
  return dlg.Accepted() ? -1 : 0;
}

// ---------------------------------------------------------------- OPC / SEEE

DlgSetChoice::DlgSetChoice(const char* name, const QString& caption, const char* frameName,
                           const QString& frameTitle, const char* optName, const QString& opt0,
                           const QString& opt1, uint8_t value, QWidget* owner)
    : DetailDialogBase(owner, name, caption, 400, 150), mValue(value) {
  frame = Grp(this, frameName, frameTitle, 12, 10, 376, 84);
  options[0] = Opt(frame, Idx(optName, 0), opt0, 14, 24, 340);
  options[1] = Opt(frame, Idx(optName, 1), opt1, 14, 50, 340);
  options[value == 1 ? 1 : 0]->setChecked(true);
}

bool DlgSetChoice::OnOK() {
  mValue = options[0]->isChecked() ? 0 : 1;
  return true;
}

int16_t DlgSetOPC::ShowForm(uint8_t& IntNType, QWidget* owner) {
  DlgSetChoice dlg("DlgSetOPC", QStringLiteral("詳細設定-（OPCアンカー）"), "fraOPC",
                   QStringLiteral("耐荷体の長さ（OPCアンカー）"), "OpOPC", QStringLiteral("N値35～50"),
                   QStringLiteral("N値50以上"), IntNType, owner);
  dlg.ShowModal();
  IntNType = dlg.mValue;
  return dlg.Result() ? -1 : 0;
}

int16_t DlgSetSEEE::ShowForm(uint8_t& IntKousokuType, QWidget* owner) {
  DlgSetChoice dlg("DlgSetSEEE", QStringLiteral("詳細設定-（SEEEアンカーF-TA型、F-UA型）"), "fra051",
                   QStringLiteral("定着体の設定（F-TA型、F-UA型）"), "opt051",
                   QStringLiteral("標準タイプ　（地盤拘束力が大きい場合）"),
                   QStringLiteral("長尺タイプ　（地盤拘束力が小さい場合）"), IntKousokuType, owner);
  dlg.ShowModal();
  IntKousokuType = dlg.mValue;
  return dlg.Result() ? -1 : 0;
}

// ---------------------------------------------------------------- RSI

DlgSetRSI::DlgSetRSI(float tau, float tauR, float tauTa, QWidget* owner)
    : DetailDialogBase(owner, "DlgSetRSI", QStringLiteral("RSIグラウンドアンカーの周面摩擦抵抗"), 540, 330),
      mTau(tau), mTauR(tauR), mTauTa(tauTa) {
  Frame1 = Grp(this, "Frame1", QStringLiteral("周面摩擦抵抗値 τの設定"), 12, 8, 516, 120);
  Lab(Frame1, QStringLiteral("Label2"), QStringLiteral("RSIグラウンドアンカーの周面摩擦抵抗 τ"), 14, 22, 280);
  LblTau = Lab(Frame1, QStringLiteral("LblTau"), QStringLiteral("＝　・・・・・"), 300, 22, 200);
  Lab(Frame1, QStringLiteral("Label3"), QStringLiteral("  τ ＝ アンカー体周面摩擦抵抗 × 増加率"), 14, 46, 300);
  Lab(Frame1, {}, QStringLiteral("増加率　 ＝"), 14, 78, 90);
  imTauR = MakeBox(Frame1, "imTauR", 106, 76, 60);
  LblTauRitu = Lab(Frame1, QStringLiteral("LblTauRitu"), QStringLiteral("＝　・・・・・"), 180, 78, 200);
  PmFlatBtn1 = new forms::FlatButton(Frame1, QStringLiteral("PmFlatBtn1"));
  PmFlatBtn1->setGeometry(440, 76, 40, 20);
  Frame2 = Grp(this, "Frame2", QStringLiteral("インジェクションパイプとグラウトの許容付着力 τta"), 12, 134, 516, 64);
  Lab(Frame2, {}, QStringLiteral("τta      ＝"), 14, 28, 90);
  imTauta = MakeBox(Frame2, "imTauta", 106, 26, 60);
  Lab(Frame2, {}, QStringLiteral("(N/mm2)"), 172, 28, 60);
  CmdTauta = new forms::CommandButton(QStringLiteral("参考値"), Frame2, QStringLiteral("CmdTauta"));
  CmdTauta->setGeometry(240, 24, 70, 26);
  Lab(this, QStringLiteral("Label1"), QStringLiteral("仮設のRSIアンカーを積算する場合には、手動で材料単価等を設定する必要があります。"), 12, 208, 520);
  Lab(this, {}, QStringLiteral("設定方法はこちら　⇒"), 12, 232, 160);
  PmFlatBtnComment = new forms::FlatButton(this, QStringLiteral("PmFlatBtnComment"));
  PmFlatBtnComment->setGeometry(176, 232, 40, 20);
  if (tauR != 0) imTauR->SetText(F(tauR, "0.0"));
  if (tauTa != 0) imTauta->SetText(F(tauTa, "0.00"));
  UpdateLabels();
  connect(imTauR, &forms::InputBoxBase::Validate, this, [this](bool& cancel) {
    float v = 0;
    bool blank = false;
    if (CheckBoxEntry(imTauR, "増加率", 1.0f, 2.0f, "0.0", 1, &v, &blank, cancel)) mTauR = blank ? 0 : v;
    UpdateLabels();
  });
  connect(imTauta, &forms::InputBoxBase::Validate, this, [this](bool& cancel) {
    CheckTauTa();
    (void)cancel;  // only the rate holds the focus
  });
  connect(PmFlatBtn1, &forms::FlatButton::Click, this, [this] { HelpPopup::Show("DlgRSIComment2", this); });
  connect(PmFlatBtnComment, &forms::FlatButton::Click, this, [this] { HelpPopup::Show("DlgRSIComment", this); });
  connect(CmdTauta, &QPushButton::clicked, this, [this] {
    float picked = 0;
    int16_t flag = 0;
    DlgRSITauTa::ShowForm(0, picked, flag, this);
    if (flag != -1) return;
    // A picked value goes through the box's own check, which stores it; a
    // picked 0 leaves the box, and so the value, as they were.
    if (picked != 0) imTauta->SetText(F(picked, "0.00"));
    CheckTauTa();
    UpdateLabels();
  });
}

void DlgSetRSI::CheckTauTa() {
  float v = 0;
  bool blank = false;
  bool noMove = false;
  if (CheckBoxEntry(imTauta, "インジェクションパイプとグラウトの許容付着力", 0.01f, 9.99f, "0.00", 2, &v, &blank,
                    noMove))
    mTauTa = blank ? 0 : v;
}

void DlgSetRSI::UpdateLabels() {
  QString t = mTau != 0 ? QStringLiteral("＝ ") + F(mTau, "0.00") + QStringLiteral(" × ")
                        : QStringLiteral("＝   ***   × ");
  t += mTauR != 0 ? F(mTauR, "0.0") : QStringLiteral(" ***");
  LblTau->setText(t);
  if (mTau == 0 || mTauR == 0)
    LblTauRitu->setText(QStringLiteral("＝"));
  else
    // the friction of the project's unit system, as the settings window holds it
    LblTauRitu->setText(QStringLiteral("＝ ") + F(basCal::CalcRSITau(mTau, mTauR), "0.00") +
                        Q("  (" + ancin::UnitDisplayOf(morlak::g.pintUnit).unit + ") "));
}

bool DlgSetRSI::OnOK() {
  if (ancin::IsBlank(imTauR->Text().toStdString())) {
    Info(QStringLiteral("増加率が入力されていません。"), this);
    return false;
  }
  if (ancin::IsBlank(imTauta->Text().toStdString())) {
    Info(QStringLiteral("インジェクションパイプとグラウトの許容付着力が入力されていません。"), this);
    return false;
  }
  return true;
}

int16_t DlgSetRSI::ShowForm(float tau, float& TauR, float& tauTa, QWidget* owner) {
  DlgSetRSI dlg(tau, TauR, tauTa, owner);
  dlg.ShowModal();
  TauR = dlg.mTauR;
  tauTa = dlg.mTauTa;
  return dlg.Accepted() ? -1 : 0;
}

// ---------------------------------------------------------------- wedge anchor

DlgSetKUSABI::DlgSetKUSABI(uint8_t kType, float k, float tau, QWidget* owner)
    : DetailDialogBase(owner, "DlgSetKUSABI", QStringLiteral("詳細設定-（くさび型アンカー）"), 560, 400),
      mKType(kType), mK(k), mTau(tau) {
  auto* frak = Grp(this, "frakusabi", QStringLiteral("地盤反力係数 (k)"), 12, 8, 536, 90);
  OptkType[0] = Opt(frak, Idx("OptkType", 0), QStringLiteral("推定式から算出 "), 14, 22, 150);
  OptkType[1] = Opt(frak, Idx("OptkType", 1), QStringLiteral("試験値を用いる"), 14, 54, 150);
  lblk[2] = Lab(frak, Idx("lblk", 2), QStringLiteral("k  ＝   253.95・Ln(qu)＋508.38"), 180, 24, 300);
  lblk[0] = Lab(frak, Idx("lblk", 0), QStringLiteral("k  ＝"), 180, 56, 40);
  imTk = MakeBox(frak, "imTk", 224, 54, 80);
  lblk[1] = Lab(frak, Idx("lblk", 1), QStringLiteral("(N/cm3)"), 310, 56, 60);
  auto* fr2 = Grp(this, "Frame2", QStringLiteral("摩擦強度 (τw)"), 12, 104, 536, 130);
  const char* rows[] = {"アンカー体周面摩擦抵抗", "くさび拘束具における摩擦強度（換算値）",
                        "拘束具によってもたらされる最大有効地盤変位量", "修正係数"};
  const char* syms[] = {"τ　 ＝", "τw ＝", "r  ＝", "a  ＝"};
  const char* units[] = {"(N/mm2)", "(N/mm2)", "(cm)", ""};
  QLabel** vals[] = {&lblTau, &lbltauw, &lblr, &Lbla};
  const char* valNames[] = {"lblTau", "lbltauw", "lblr", "Lbla"};
  for (int i = 0; i < 4; ++i) {
    Lab(fr2, {}, QString::fromUtf8(rows[i]), 14, 24 + 26 * i, 320);
    Lab(fr2, {}, QString::fromUtf8(syms[i]), 340, 24 + 26 * i, 50);
    *vals[i] = Lab(fr2, QLatin1String(valNames[i]), QStringLiteral("x.xx"), 394, 24 + 26 * i, 60);
    (*vals[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lab(fr2, {}, QString::fromUtf8(units[i]), 460, 24 + 26 * i, 60);
  }
  auto* fr1 = Grp(this, "Frame1", QStringLiteral("アンカー体拘束具長 (la)"), 12, 240, 536, 100);
  Lab(fr1, {}, QStringLiteral("制限値"), 14, 24, 60);
  LblLimit[0] = Lab(fr1, Idx("LblLimit", 0), QStringLiteral("x.x"), 80, 24, 30);
  Lab(fr1, {}, QStringLiteral("(m)   ≦ la ≦"), 114, 24, 100);
  LblLimit[1] = Lab(fr1, Idx("LblLimit", 1), QStringLiteral("x.x"), 216, 24, 30);
  Lab(fr1, {}, QStringLiteral("(m)"), 250, 24, 30);
  Lab(fr1, {}, QStringLiteral("丸め単位 "), 14, 48, 60);
  LblMarume = Lab(fr1, QStringLiteral("LblMarume"), QStringLiteral("x.x"), 80, 48, 30);
  Lab(fr1, {}, QStringLiteral("(m)　　アンカー体長の丸め単位は使用しません。"), 114, 48, 400);
  Lab(fr1, {}, QStringLiteral("※くさび型アンカーでは、アンカー体拘束具長 la を丸めます。"), 14, 72, 500);

  for (int i = 0; i < 2; ++i)
    connect(OptkType[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      mKType = static_cast<uint8_t>(i);
      CommonControl::SetEnabledColor(i == 1, imTk);
      lblk[0]->setEnabled(i == 1);
      lblk[1]->setEnabled(i == 1);
      lblk[2]->setEnabled(i == 0);
      ShowTauW();
    });
  OptkType[kType == 1 ? 1 : 0]->setChecked(true);
  if (k != -1e38f) imTk->SetText(F(k, "0.00"));
  Lbla->setText(F(2.0, "0.0"));
  lblr->setText(F(0.375, "0.000"));
  lblTau->setText(tau > 0 ? F(tau, "0.00") : QString());
  LblLimit[0]->setText(F(1.0, "0.0"));
  LblLimit[1]->setText(F(3.0, "0.0"));
  LblMarume->setText(F(0.2, "0.0"));
  ShowTauW();
  connect(imTk, &forms::InputBoxBase::Validate, this, [this](bool& cancel) {
    const std::string text = imTk->Text().toStdString();
    if (ancin::CheckInputValue("地盤反力係数", text, 0.01f, 9999.99f, true, "0.00") != 0) {
      imTk->SetText(QString());
      mK = -1e38f;
      (void)cancel;
    } else if (ancin::IsBlank(text)) {
      mK = -1e38f;
    } else {
      imTk->SetText(F(vb::Val(text), "0.00"));
      mK = vb::CSng(vb::Trim(imTk->Text().toStdString()));
    }
    ShowTauW();
  });
}

void DlgSetKUSABI::ShowTauW() {
  if (mTau > 0 && (mKType != 1 || mK != -1e38f))
    lbltauw->setText(F(basCal::CalcKusabiTauW(mKType, mK, mTau), "0.00"));
  else
    lbltauw->setText(QString());
}

bool DlgSetKUSABI::OnOK() {
  mKType = OptkType[0]->isChecked() ? 0 : 1;
  const std::string text = imTk->Text().toStdString();
  mK = ancin::IsBlank(text) ? -1e38f : vb::CSng(text);
  if (mKType == 1 && mK == -1e38f) {
    Info(QStringLiteral("地盤反力係数が入力されていません。"), this);
    return false;
  }
  return true;
}

int16_t DlgSetKUSABI::ShowForm(uint8_t& kType, float& k, QWidget* owner) {
  const int u = morlak::g.pintUnit == 0 ? 0 : 1;
  // The wedge formula and its captions are in N/mm2; a gravitational
  // friction (kgf/cm2) is taken over as the calculation takes it.
  const float tau = basCal::StressInNewtonPerMm2(static_cast<int16_t>(u), morlak::g.usrAnc.usrCond[u].sngResFri);
  DlgSetKUSABI dlg(kType, k, tau, owner);
  dlg.ShowModal();
  kType = dlg.mKType;
  k = dlg.mK;
  return dlg.Accepted() ? -1 : 0;
}

// ---------------------------------------------------------------- SSL-M/P

void SslPmSafetyFactors(int16_t ancType, SslPmValues& v) {
  if (v.IntGenbaHikinuki == 1)
    v.sngfs = v.IntKyokugen == 0 ? 2.5f : 1.5f;
  else
    v.sngfs = ancType != 0 ? 2.5f : 1.5f;
  if (ancType == 0)
    v.sngmk = 1.5f;
  else
    v.sngmk = v.intDoshitu == 0 ? 3.0f : 1.5f;
}

DlgSetSSLPM::DlgSetSSLPM(int16_t ancType, const SslPmValues& v, QWidget* owner)
    : DetailDialogBase(owner, "DlgSetSSLPM", QStringLiteral("詳細設定"), 560, 420), mV(v), mAncType(ancType) {
  auto* f3 = Grp(this, "Frame3", QStringLiteral("芯抜き閉塞長の検討"), 12, 8, 536, 200);
  auto* f16 = Grp(f3, "Frame16", QStringLiteral("設計条件"), 10, 20, 516, 170);
  Lab(f16, {}, QStringLiteral("定着地盤の一軸圧縮強度"), 14, 24, 180);
  Lab(f16, {}, QStringLiteral("qu   ="), 200, 24, 50);
  imTqu = MakeBox(f16, "imTqu", 254, 22, 70);
  Lab(f16, {}, QStringLiteral("(MPa)"), 330, 24, 50);
  Lab(f16, {}, QStringLiteral("定着地盤のポアソン比"), 14, 50, 180);
  Lab(f16, {}, QStringLiteral("ν ="), 200, 50, 50);
  imTPoason = MakeBox(f16, "imTPoason", 254, 48, 70);
  Lab(f16, {}, QStringLiteral("内部摩擦角"), 14, 76, 180);
  Lab(f16, {}, QStringLiteral("φ ="), 200, 76, 50);
  imTFai = MakeBox(f16, "imTFai", 254, 74, 70);
  Lab(f16, QStringLiteral("Label13"), QStringLiteral("(°)"), 330, 76, 40);
  LblPNentyaku[1] = Lab(f16, Idx("LblPNentyaku", 1), QStringLiteral("定着地盤の粘着力"), 14, 102, 180);
  // The box stands in the blank of its caption, between "=" and the unit;
  // the caption is placed by its font so that neither side is hidden.
  const QString cText = QStringLiteral("c  =　 　　　　　　 （kPa）");
  LblPNentyaku[0] = Lab(f16, Idx("LblPNentyaku", 0), cText, 200, 102, 200);
  imTC = MakeBox(f16, "imTC", 254, 100, 70);
  {
    const QFontMetrics fm(LblPNentyaku[0]->font());
    const int head = fm.horizontalAdvance(cText.left(cText.indexOf(QChar(0x3000))));
    const int unitAt = fm.horizontalAdvance(cText.left(cText.indexOf(QChar(0xFF08))));
    const int x = 254 - head - (unitAt - head - 70) / 2;
    LblPNentyaku[0]->setGeometry(x, 102, fm.horizontalAdvance(cText) + 8, 18);
  }
  FrameDoshituType = Grp(f16, "FrameDoshituType", QStringLiteral("定着地盤の土質"), 14, 124, 490, 42);
  FrameDoshituType->setToolTip(QStringLiteral("定着地盤の土質の選択を行って下さい"));
  OpDoshitu[0] = Opt(FrameDoshituType, Idx("OpDoshitu", 0), QStringLiteral("完全に粘土状"), 14, 18, 150);
  OpDoshitu[1] = Opt(FrameDoshituType, Idx("OpDoshitu", 1), QStringLiteral("風化岩で岩芯が残っている"), 180, 18, 250);
  auto* f2 = Grp(this, "Frame2", QStringLiteral("破壊荷重の検討"), 12, 214, 536, 150);
  ChkGenba = new QCheckBox(QStringLiteral("現場引抜き試験を実施している"), f2);
  ChkGenba->setObjectName(QStringLiteral("ChkGenba"));
  ChkGenba->setGeometry(14, 22, 300, 20);
  Framef = Grp(f2, "Framef", QStringLiteral("アンカー極限引抜き力"), 30, 46, 490, 66);
  Optf[0] = Opt(Framef, Idx("Optf", 0), QStringLiteral("得ている  (安全率 = 2.5）"), 14, 18, 240);
  Optf[1] = Opt(Framef, Idx("Optf", 1), QStringLiteral("得ていない (安全率 = 1.5）"), 14, 40, 240);
  LblTt[0] = Lab(f2, Idx("LblTt", 0), QStringLiteral("最大試験荷重　Tt　="), 40, 120, 150);
  imTTt = MakeBox(f2, "imTTt", 194, 118, 80);
  LblTt[1] = Lab(f2, Idx("LblTt", 1), QStringLiteral("(kN)"), 280, 120, 40);

  for (int i = 0; i < 2; ++i) {
    connect(Optf[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) mV.IntKyokugen = static_cast<int16_t>(i); });
    connect(OpDoshitu[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      mV.intDoshitu = static_cast<int16_t>(i);
      if (mAncType == 1) {
        CommonControl::SetEnabledColor(i == 0, imTC);
        LblPNentyaku[0]->setEnabled(i == 0);
        LblPNentyaku[1]->setEnabled(i == 0);
      }
    });
  }
  connect(ChkGenba, &QCheckBox::toggled, this, [this](bool on) {
    mV.IntGenbaHikinuki = on ? 1 : 0;
    SetTestLoadEnabled(on);
  });
  struct BoxDef {
    forms::TextBox* box;
    const char* item;
    float low, high;
    const char* fmt;
    int dec;
    float* field;
  };
  const BoxDef defs[] = {{imTqu, "定着地盤の一軸圧縮強度", 0.125f, 999.999f, "0.000", 3, &mV.sngqu},
                         {imTPoason, "定着地盤のポアソン比", 0.01f, 0.99f, "0.00", 2, &mV.sngPoason},
                         {imTFai, "内部摩擦角", 0.01f, 99.99f, "0.00", 2, &mV.sngFai},
                         {imTC, "定着地盤の粘着力", 0, 99.9f, "0.0", 1, &mV.sngC},
                         {imTTt, "最大試験荷重", 0.01f, 999.99f, "0.00", 2, &mV.sngTt}};
  for (const BoxDef& d : defs)
    connect(d.box, &forms::InputBoxBase::Validate, this, [this, d](bool& cancel) {
      float v = 0;
      bool blank = false;
      if (CheckBoxEntry(d.box, d.item, d.low, d.high, d.fmt, d.dec, &v, &blank, cancel) && !blank) *d.field = v;
    });

  // Loading.
  SetTestLoadEnabled(false);
  if (ancType != 0) {
    FrameDoshituType->setEnabled(true);
    for (auto* w : {static_cast<QWidget*>(OpDoshitu[0]), static_cast<QWidget*>(OpDoshitu[1]),
                    static_cast<QWidget*>(LblPNentyaku[0]), static_cast<QWidget*>(LblPNentyaku[1])})
      w->setEnabled(true);
    CommonControl::SetEnabledColor(true, imTC);
  } else {
    FrameDoshituType->hide();
    imTC->hide();
    LblPNentyaku[0]->hide();
    LblPNentyaku[1]->hide();
    OpDoshitu[0]->setEnabled(false);
    OpDoshitu[1]->setEnabled(false);
  }
  ChkGenba->setChecked(v.IntGenbaHikinuki == 1);
  if (v.IntGenbaHikinuki == 1) {
    Optf[v.IntKyokugen == 1 ? 1 : 0]->setChecked(true);
    if (v.sngTt != 0) imTTt->SetText(F(v.sngTt, "0.00"));
  } else {
    Optf[0]->setChecked(true);
  }
  OpDoshitu[v.intDoshitu == 1 ? 1 : 0]->setChecked(true);
  if (v.sngqu != 0) imTqu->SetText(F(v.sngqu, "0.000"));
  if (v.sngPoason != 0) imTPoason->SetText(F(v.sngPoason, "0.00"));
  if (v.sngFai != 0) imTFai->SetText(F(v.sngFai, "0.00"));
  imTC->SetText(F(v.sngC, "0.0"));
}

void DlgSetSSLPM::SetTestLoadEnabled(bool on) {
  for (QWidget* w : {static_cast<QWidget*>(Framef), static_cast<QWidget*>(Optf[0]), static_cast<QWidget*>(Optf[1]),
                     static_cast<QWidget*>(LblTt[0]), static_cast<QWidget*>(LblTt[1])})
    w->setEnabled(on);
  CommonControl::SetEnabledColor(on, imTTt);
}

bool DlgSetSSLPM::OnOK() {
  struct Req {
    forms::TextBox* box;
    const char* item;
    bool when;
  };
  const Req reqs[] = {{imTTt, "最大試験荷重", ChkGenba->isChecked()},
                      {imTqu, "定着地盤の一軸圧縮強度", true},
                      {imTPoason, "定着地盤のポアソン比", true},
                      {imTFai, "内部摩擦角", true},
                      {imTC, "定着地盤の粘着力", true}};
  for (const Req& r : reqs) {
    if (r.when && ancin::IsBlank(r.box->Text().toStdString())) {
      Info(QString::fromUtf8(r.item) + QStringLiteral("が入力されていません。"), this);
      return false;
    }
  }
  SslPmSafetyFactors(mAncType, mV);
  return true;
}

int16_t DlgSetSSLPM::ShowForm(int16_t AncType, SslPmValues& v, QWidget* owner) {
  DlgSetSSLPM dlg(AncType, v, owner);
  dlg.ShowModal();
  float fs = dlg.mV.sngfs;
  v = dlg.mV;
  v.sngfs = fs;
  return dlg.Accepted() ? -1 : 0;
}
