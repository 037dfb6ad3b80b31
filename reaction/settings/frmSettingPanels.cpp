// The panels of the settings window behind the type choice: loads, moments
// and shears, allowable stresses, ground bearing and
// the Td correction, ZIVOV and the backfill mortar.
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <cmath>

#include "common/spread/CommonControl.h"
#include "common/widgets/ClearOnDeleteKey.h"
#include "common/widgets/basPicGray.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanPictures.h"
#include "reaction/design/HanDesign.h"
#include "reaction/facade/VandraState.h"
#include "reaction/limitstate/window/DlgKeisuu.h"
#include "reaction/settings/SettingDialogs.h"
#include "reaction/settings/core/SettingRules.h"
#include "reaction/settings/frmSetting.h"
#include "reaction/tables/basKikaku.h"
#include "reaction/tables/windows/frmKyoyo.h"

using vandra::g;

namespace {

QRadioButton* SettingPanelsRadio(QWidget* p, const QString& t, const QString& n) {
  auto* r = new QRadioButton(t, p);
  r->setObjectName(n);
  return r;
}

QCheckBox* SettingPanelsCheck(QWidget* p, const QString& t, const QString& n) {
  auto* c = new QCheckBox(t, p);
  c->setObjectName(n);
  return c;
}

forms::PictureBox* SettingPanelsPicture(QWidget* p, const QString& n, hanpic::Kind k, QSize s, int variant = 0) {
  auto* pic = new forms::PictureBox(p, n);
  pic->SetPicture(hanpic::Draw(k, s, variant));
  pic->setFixedSize(s);
  return pic;
}

forms::CommandButton* SettingPanelsButton(QWidget* p, const QString& t, const QString& n) {
  return new forms::CommandButton(t, p, n);
}

// A reference window of another subsystem: shown, but not to be pressed.
constexpr int32_t kLightGreen = 0xE1FFE1;

}  // namespace

// ---- loads --------------------------------------------------------------

namespace {

// The four formulas of the uniformly distributed load, by Type_w, as the
// calculation applies them.
constexpr const char* kLoadFormulaCaption[4] = {
    "縦梁・横梁で均等に算出(交点部を考慮しない)", "縦梁・横梁で均等に算出(交点部を考慮する)",
    "縦梁・横梁で各々算出(一方向で荷重負担)", "縦梁・横梁で各々算出(二方向で荷重負担)"};
constexpr const char* kLoadFormula[4] = {"w ＝ Td / (lh ＋ lw)", "w ＝ Td / ((lh ＋ lw) － b)",
                                         "w1 ＝ Td / lh ,  w2 ＝ Td / lw",
                                         "w1 ＝ (Td / 2) / lh ,  w2 ＝ (Td / 2) / lw"};

}  // namespace

// The frame "等分布荷重の算出式" of one load tab: options 0 and 2 on top, 1 and
// 3 below, each with its formula under it.
void frmSetting::BuildLoadFormulas(QGroupBox* frame, int set) {
  auto* wl = new QGridLayout(frame);
  auto* grp = new QButtonGroup(this);
  auto& opts = set == 0 ? optSayouKajuu1 : optSayouKajuu2;
  for (int k = 0; k < 4; ++k) {
    opts[k] = SettingPanelsRadio(frame, QString::fromUtf8(kLoadFormulaCaption[k]),
                    QString(set == 0 ? "optSayouKajuu1(%1)" : "optSayouKajuu2(%1)").arg(k));
    grp->addButton(opts[k]);
    QLabel* f = hanform::Label(frame, QString::fromUtf8(kLoadFormula[k]),
                               QString("lblSayouKajuu%1(%2)").arg(set + 1).arg(k));
    f->setIndent(24);
    loadFormulaLabels_[static_cast<size_t>(set)][static_cast<size_t>(k)] = f;
    const int row = k % 2 == 0 ? 0 : 2, col = k < 2 ? 0 : 1;
    wl->addWidget(opts[k], row, col);
    wl->addWidget(f, row + 1, col);
  }
  PmFlatBtnToubunpu[static_cast<size_t>(set)] =
      new forms::FlatButton(frame, QString("PmFlatBtnToubunpu(%1)").arg(set));
  wl->addWidget(PmFlatBtnToubunpu[static_cast<size_t>(set)], 0, 2, Qt::AlignRight | Qt::AlignTop);
  wl->setColumnStretch(1, 1);
}

void frmSetting::BuildLoadTabs(QWidget* p3, QWidget* p4, QWidget* p5) {
  // Frame types, anchors as supports.
  {
    auto* lay = new QVBoxLayout(p3);
    auto* f = new QGroupBox(QStringLiteral("作用荷重(地山が軟らかい場合)"), p3);
    lay->addWidget(f);
    auto* fl = new QVBoxLayout(f);
    auto* share = new QGroupBox(QStringLiteral("アンカー１本あたりの荷重分担"), f);
    fl->addWidget(share);
    auto* sl = new QGridLayout(share);
    // Option 0 spreads the whole beam length, overhangs included, over the
    // anchors on it; option 1 takes the span.
    const char* cap[2] = {"縦梁長さ", "横梁長さ"};
    const char* o[2][2] = {{"縦梁の全長で均等配分", "スパンで均等配分"}, {"横梁の全長で均等配分", "スパンで均等配分"}};
    const char* fo[2][2] = {{"lh ＝ (ln・l ＋ la ＋ lb) / (ln ＋ 1)", "lh ＝ l"},
                            {"lw ＝ (ln・l ＋ la ＋ lb) / (ln ＋ 1)", "lw ＝ l"}};
    for (int i = 0; i < 2; ++i) {
      fraTypeL1[i] = new QGroupBox(QString::fromUtf8(cap[i]), share);
      fraTypeL1[i]->setObjectName(QString("fraTypeL1(%1)").arg(i));
      auto* bl = new QVBoxLayout(fraTypeL1[i]);
      auto* grp = new QButtonGroup(this);
      auto& opts = i == 0 ? optTypeLh : optTypeLw;
      for (int k = 0; k < 2; ++k) {
        opts[k] = SettingPanelsRadio(fraTypeL1[i], QString::fromUtf8(o[i][k]), QString(i == 0 ? "optTypeLh(%1)" : "optTypeLw(%1)").arg(k));
        grp->addButton(opts[k]);
        bl->addWidget(opts[k]);
        QLabel* l = hanform::Label(fraTypeL1[i], QString::fromUtf8(fo[i][k]),
                                   QString(i == 0 ? "lblTypeLh(%1)" : "lblTypeLw(%1)").arg(k));
        l->setIndent(24);
        bl->addWidget(l);
        connect(opts[k], &QRadioButton::clicked, this, [this, i, k] {
          (i == 0 ? work_.Type_lh : work_.Type_lw) = static_cast<int16_t>(k);
          ShowBuntanPicture();
        });
      }
      sl->addWidget(fraTypeL1[i], i, 0);
    }
    sl->addWidget(hanform::Label(share, QStringLiteral("ln：スパン数　l：スパン長　la、lb：張出し長")), 2, 0);
    PicBuntan[0] = SettingPanelsPicture(share, "PicBuntan(0)", hanpic::kLoadShare, QSize(220, 150));
    sl->addWidget(PicBuntan[0], 0, 1, 3, 1);
    auto* w = new QGroupBox(QStringLiteral("等分布荷重の算出式"), f);
    fl->addWidget(w);
    BuildLoadFormulas(w, 0);
  }
  // Plate types, anchors as supports.
  {
    auto* lay = new QVBoxLayout(p4);
    auto* f = new QGroupBox(QStringLiteral("作用荷重(地山が軟らかい場合)"), p4);
    lay->addWidget(f);
    auto* fl = new QVBoxLayout(f);
    auto* share = new QGroupBox(QStringLiteral("アンカー１本あたりの荷重分担"), f);
    fl->addWidget(share);
    auto* sl = new QGridLayout(share);
    LblTatehari = hanform::Label(share, QStringLiteral("縦梁長さ　：　lh ＝ 反力体の縦長"), "LblTatehari");
    LblYokohari = hanform::Label(share, QStringLiteral("横梁長さ　：　lw ＝ 反力体の横長"), "LblYokohari");
    sl->addWidget(LblTatehari, 0, 0);
    sl->addWidget(LblYokohari, 1, 0);
    PicBuntan[1] = SettingPanelsPicture(share, "PicBuntan(1)", hanpic::kPlateSupports, QSize(220, 150));
    sl->addWidget(PicBuntan[1], 0, 1, 2, 1);
    auto* w = new QGroupBox(QStringLiteral("等分布荷重の算出式"), f);
    fl->addWidget(w);
    BuildLoadFormulas(w, 1);
  }
  for (int set = 0; set < 2; ++set) {
    auto& opts = set == 0 ? optSayouKajuu1 : optSayouKajuu2;
    for (int k = 0; k < 4; ++k)
      connect(opts[k], &QRadioButton::clicked, this, [this, k] {
        work_.Type_w = static_cast<int16_t>(k);
        optSayouKajuu1[k]->setChecked(true);
        optSayouKajuu2[k]->setChecked(true);
      });
    connect(PmFlatBtnToubunpu[set], &QToolButton::clicked, this, [this] { DlgToubunpu::ShowForm(this); });
  }
  // Beam on an elastic foundation.
  {
    auto* lay = new QVBoxLayout(p5);
    auto* f = new QGroupBox(QStringLiteral("作用荷重(地山が硬い場合)"), p5);
    lay->addWidget(f);
    auto* fl = new QVBoxLayout(f);
    auto* b = new QGroupBox(QStringLiteral("作用荷重の分担方法"), f);
    fl->addWidget(b);
    auto* bl = new QVBoxLayout(b);
    auto* row = new QHBoxLayout;
    const char* oc[3] = {" 二方向の梁(分担率を使用する)", " 一方向の梁", " 二方向の梁(均等に分担する)"};
    auto* grp = new QButtonGroup(this);
    for (int k = 0; k < 3; ++k) {
      optKajuuBuntan[k] = SettingPanelsRadio(b, QString::fromUtf8(oc[k]), QString("optKajuuBuntan(%1)").arg(k));
      grp->addButton(optKajuuBuntan[k]);
      row->addWidget(optKajuuBuntan[k]);
      connect(optKajuuBuntan[k], &QRadioButton::clicked, this, [this, k] { work_.KajuuBuntan = static_cast<int16_t>(k); });
    }
    bl->addLayout(row);
    bl->addWidget(hanform::Label(b, QStringLiteral("※ 分担率はアンカー力を縦横２方向の各梁に分担させることで、梁長により計算されます。")));
    bl->addWidget(hanform::Label(b, QStringLiteral("※ 各々のアーム長(la、lb)のうち、アンカーによって応力が発生すると考えられる梁の弾性長さが\n"
                                                   "　 １／βより長いものは、１／βに置き換えて分担率を求めます。")));
    auto* k = new QGroupBox(QStringLiteral("地盤反力係数・梁の弾性係数（集中荷重時のみ）"), f);
    fl->addWidget(k);
    auto* kl = new QGridLayout(k);
    imnK = hanform::NumberBox(k, "imnK", "###0.0", 0.1, 9999.9);
    imnE = hanform::NumberBox(k, "imnE", "#0.0", 0.1, 99.9);
    imnK->SetDisplayFormat("###0.0");
    imnE->SetDisplayFormat("#0.0");
    kl->addWidget(hanform::Label(k, QStringLiteral("地盤反力係数　 K ＝")), 0, 0);
    kl->addWidget(imnK, 0, 1);
    // Laid out in gravitational units, as the record holds K (kgf/cm³,
    // no multiplier) and E (10⁵ kgf/cm²); the SI texts are the Tags that
    // the unit relabelling puts in.
    QLabel* kUnit = hanform::Label(k, QStringLiteral("(kgf/cm³)"), "lblKUnit");
    kUnit->setProperty("Tag", QStringLiteral("x 10⁴ ( kN/m³ )"));
    kl->addWidget(kUnit, 0, 2);
    cmdJiban = SettingPanelsButton(k, QStringLiteral("地盤反力係数算出"), "cmdJiban");
    kl->addWidget(cmdJiban, 0, 3);
    kl->addWidget(hanform::Label(k, QStringLiteral("梁の弾性係数　 E ＝")), 1, 0);
    kl->addWidget(imnE, 1, 1);
    QLabel* eUnit = hanform::Label(k, QStringLiteral("× 10⁵ (kgf/cm²)"), "lblEUnit");
    eUnit->setProperty("Tag", QStringLiteral("× 10⁷ ( kN/m² )"));
    kl->addWidget(eUnit, 1, 2);
    CmdHariRef = SettingPanelsButton(k, QStringLiteral("参考値"), "CmdHariRef");
    connect(CmdHariRef, &QPushButton::clicked, this, [this] { CmdHariRef_Click(); });
    kl->addWidget(CmdHariRef, 1, 3);
    lay->addStretch();
    for (forms::NumberBox* box : {imnK, imnE})
      connect(box, &forms::NumberBox::KeyDown, this,
              [box](forms::KeyArgs& a) { CommonEvent::ClearOnDeleteKey(box, static_cast<int16_t>(a.KeyCode)); });
    connect(imnK, &forms::NumberBox::Change, this, [this] {
      if (!loading_) ElasticBox_Change(imnK, work_.Jiban, true);
    });
    connect(imnE, &forms::NumberBox::Change, this, [this] {
      if (!loading_) ElasticBox_Change(imnE, work_.HariDan, false);
    });
    connect(cmdJiban, &QPushButton::clicked, this, [this] {
      double av = work_.J_Av, bv = work_.J_Bv, eo = work_.J_Eo, al = work_.J_Alfa, kvo = work_.J_Kvo, kk = 0;
      if (frmN6::ShowForm(av, bv, eo, al, kvo, kk, this) != -1) return;
      work_.J_Av = static_cast<float>(av);
      work_.J_Bv = static_cast<float>(bv);
      work_.J_Eo = static_cast<float>(eo);
      work_.J_Alfa = static_cast<float>(al);
      work_.J_Kvo = static_cast<float>(kvo);
      work_.Jiban = static_cast<float>(kk);
      if (kk != 0) {
        const std::array<float, 5> kept = {work_.J_Av, work_.J_Bv, work_.J_Eo, work_.J_Alfa, work_.J_Kvo};
        imnK->SetValue(kk);
        work_.J_Av = kept[0];
        work_.J_Bv = kept[1];
        work_.J_Eo = kept[2];
        work_.J_Alfa = kept[3];
        work_.J_Kvo = kept[4];
      }
    });
  }
}

void frmSetting::CmdHariRef_Click() {
  int16_t mode = 1;
  float fck = 0, ec = 0;
  if (DlgWakuKeisuu::ShowForm(mode, fck, ec, this) != -1 || ec == 0) return;
  // Ec in kN/mm² is E in 10⁷ kN/m², to one decimal.
  ShowElastic(imnE, work_.HariDan, vb::CSng(vb::Format(ec / 10, "0.0")), false);
}

void frmSetting::ShowElastic(forms::NumberBox* box, float& field, float v, bool clearCalculator) {
  // Put in from code, a K or E outside the box's range is not held to the
  // range but refused: the field is not entered and the leave check asks.
  if (!box->HoldsSingle(v)) {
    field = 0;
    box->SetText(QString());
    return;
  }
  const bool was = loading_;
  loading_ = true;
  box->SetValue(v);
  loading_ = was;
  ElasticBox_Change(box, field, clearCalculator);
}

void frmSetting::ElasticBox_Change(forms::NumberBox* box, float& field, bool clearCalculator) {
  if (!box->Value()) {
    field = 0;
    return;
  }
  const float v = static_cast<float>(*box->Value());
  // At the Single's precision: 99.9 typed would otherwise empty the box at
  // its own maximum.
  if (box->HoldsSingle(v)) {
    field = v;
    if (clearCalculator) work_.J_Av = work_.J_Bv = work_.J_Eo = work_.J_Alfa = work_.J_Kvo = 0;
  } else {
    field = 0;
    box->SetText(QString());
  }
}

void frmSetting::SetCalcBeams(int index) {
  work_.Buntan = static_cast<int16_t>(index);
  EnableBeamLengthOptions(index);
  // One beam direction carries the whole anchor force: only formula 2
  // gives it a load.
  if (index != 0) {
    work_.Type_w = 2;
    optSayouKajuu1[2]->setChecked(true);
    optSayouKajuu2[2]->setChecked(true);
  }
  EnableLoadFormulas(index == 0);
}

void frmSetting::EnableBeamLengthOptions(int index) {
  // Only the beams that are calculated have a length to choose.
  for (int i = 0; i < 2; ++i) {
    const bool on = i == 0 ? index != 2 : index != 1;
    fraTypeL1[i]->setEnabled(on);
    (i == 0 ? LblTatehari : LblYokohari)->setEnabled(on);
  }
}

void frmSetting::EnableLoadFormulas(bool on) {
  // Formula 2 (each beam on its own) stays; the others need both beams.
  for (int k : {0, 1, 3}) {
    optSayouKajuu1[k]->setEnabled(on);
    optSayouKajuu2[k]->setEnabled(on);
    for (auto& set : loadFormulaLabels_) set[static_cast<size_t>(k)]->setEnabled(on);
  }
}

// ---- moments and shears --------------------------------------------------

void frmSetting::BuildMomentTab(QWidget* page) {
  auto* lay = new QVBoxLayout(page);
  fraK = new QGroupBox(QStringLiteral("最大曲げモーメント・最大せん断力の算出式"), page);
  fraK->setObjectName("fraK");
  lay->addWidget(fraK);
  auto* kl = new QGridLayout(fraK);
  const char* src[3] = {"全国特定法面保護協会 (H15 計算例)", "フリーフレーム協会 (計算例)", "土木学会構造力学公式集"};
  auto* grp = new QButtonGroup(this);
  for (int k = 0; k < 3; ++k) {
    optKM[k] = SettingPanelsRadio(fraK, QString::fromUtf8(src[k]), QString("optKM(%1)").arg(k));
    grp->addButton(optKM[k]);
    kl->addWidget(optKM[k], k, 0);
    connect(optKM[k], &QRadioButton::clicked, this, [this, k] {
      MarkCoefficientRows(k + 1, work_.Type_Mmax + 1);
      work_.Type_Mmax = static_cast<int16_t>(k);
      work_.Type_Smax = static_cast<int16_t>(k);
    });
  }
  SprdMmax = new forms::Grid(fraK);
  SprdMmax->setObjectName("SprdMmax");
  SprdMmax->SetMaxCols(4);
  SprdMmax->SetMaxRows(6);
  const char* head[4] = {"係数", "2スパン", "3スパン", "4スパン以上"};
  for (int c = 1; c <= 4; ++c) SprdMmax->SetText(c, 0, head[c - 1]);
  const char* val[6][3] = {{"-1/8", "-1/10", "-1/9"}, {"5/8", "3/5", "3/5"},    {"-1/10", "-1/10", "-1/10"},
                           {"3/5", "3/5", "3/5"},     {"-1/8", "-1/10", "-3/28"}, {"5/8", "3/5", "17/28"}};
  for (int r = 1; r <= 6; ++r) {
    // Each source's name heads its two rows.
    if (r % 2 == 1) {
      SprdMmax->SetText(0, r, src[(r - 1) / 2]);
      SprdMmax->AddCellSpan(0, r, 1, 2);
    }
    SprdMmax->SetText(1, r, r % 2 == 1 ? "Km" : "Ks");
    for (int c = 2; c <= 4; ++c) SprdMmax->SetText(c, r, val[r - 1][c - 2]);
  }
  SprdMmax->SetColWidth(0, 30);
  for (int c = 1; c <= 4; ++c) SprdMmax->FitColToText(c);
  SprdMmax->SetCol(-1);
  SprdMmax->SetRow(-1);
  SprdMmax->SetLock(true);
  SprdMmax->SetVisibleRows(6);
  kl->addWidget(SprdMmax, 0, 1, 4, 1);
  kl->addWidget(hanform::Label(fraK, QStringLiteral("Mmax ＝ Km ・w・l²　　Smax ＝ Ks ・w・l")), 4, 1);

  auto* pos = new QGroupBox(QStringLiteral("照査位置"), page);
  lay->addWidget(pos);
  auto* pl = new QHBoxLayout(pos);
  // One frame per check: the specified distance x, x = b/2 and x = b/2 + h/2.
  auto side = [&](const QString& cap, const char* first, std::array<QRadioButton*, 3>& opts, forms::NumberBox*& box,
                  const char* name, const char* optName, int16_t* type, float* value) {
    auto* f = new QGroupBox(cap, pos);
    auto* fl = new QGridLayout(f);
    auto* bg = new QButtonGroup(this);
    const QString t[3] = {QString::fromUtf8(first), QStringLiteral("ｘ ＝ b/2"), QStringLiteral("ｘ ＝ b/2 ＋ h/2")};
    box = hanform::NumberBox(f, name, "###0", 0, 9999);
    for (int k = 0; k < 3; ++k) {
      opts[k] = SettingPanelsRadio(f, t[k], QString(optName).arg(k));
      bg->addButton(opts[k]);
      fl->addWidget(opts[k], k, 0);
      forms::NumberBox* b = box;
      connect(opts[k], &QRadioButton::clicked, this, [type, b, k] {
        *type = static_cast<int16_t>(k);
        hanform::SetControlEnabled(b, k == 0);
      });
    }
    fl->addWidget(box, 0, 1);
    fl->addWidget(hanform::Label(f, QStringLiteral("(mm)")), 0, 2);
    forms::NumberBox* b = box;
    connect(box, &forms::NumberBox::Change, this, [this, b, value] {
      if (!loading_) *value = static_cast<float>(b->ValueOr(0));
    });
    pl->addWidget(f);
    return f;
  };
  side(QStringLiteral("せん断力"), "指定　ｘ ＝", optSmax, imnSmax, "imnSmax", "optSmax(%1)", &work_.Type_SmaxSyousa,
       &work_.SmaxSyousa);
  // The moment's check position is a frame of its own, shown for the
  // plate types and the cross block.
  fraMmax[1] = side(QStringLiteral("曲げモーメント"), "指定 ｘ ＝", optMmax, imnMmax, "imnMmax", "optMmax(%1)",
                    &work_.Type_MmaxSyousa, &work_.MmaxSyousa);
  fraMmax[1]->setObjectName("fraMmax(1)");
  pl->addWidget(SettingPanelsPicture(pos, "PicSyousaIchi", hanpic::kCheckPosition, QSize(120, 90)));
  fraMmax[0] = new QGroupBox(QStringLiteral("曲げモーメント"), page);
  fraMmax[0]->setObjectName("fraMmax(0)");
  auto* hl = new QGridLayout(fraMmax[0]);
  chkMHosei = SettingPanelsCheck(fraMmax[0], QStringLiteral("最大曲げモーメントを補正する"), "chkMHosei");
  chkMHoseiLimit = SettingPanelsCheck(fraMmax[0], QStringLiteral("補正値はＭｍａｘの１０％以内"), "chkMHoseiLimit");
  PmFlatBtnMmax = new forms::FlatButton(fraMmax[0], "PmFlatBtnMmax");
  hl->addWidget(chkMHosei, 0, 0);
  hl->addWidget(PmFlatBtnMmax, 0, 1);
  hl->addWidget(chkMHoseiLimit, 1, 0);
  ImgSendanichi = SettingPanelsPicture(fraMmax[0], "ImgSendanichi", hanpic::kCheckPosition, QSize(160, 90), 1);
  hl->addWidget(ImgSendanichi, 0, 2, 2, 1);
  lay->addWidget(fraMmax[0]);
  lay->addStretch();
  connect(chkMHosei, &QCheckBox::clicked, this, [this](bool on) {
    work_.MmaxHosei = on ? 1 : 0;
    chkMHoseiLimit->setEnabled(on);
  });
  connect(chkMHoseiLimit, &QCheckBox::clicked, this, [this](bool on) { work_.MmaxHoseiLimit = on ? 1 : 0; });
  connect(PmFlatBtnMmax, &QToolButton::clicked, this, [this] { frmAboutMmax::ShowForm(this); });
}

void frmSetting::MarkCoefficientRows(int newSource, int oldSource) {
  const int32_t face = static_cast<int32_t>(0x8000000Fu);
  if (oldSource == 0) {
    SprdMmax->SetCol(-1);
    SprdMmax->SetRow(-1);
    SprdMmax->SetBackColor(face);
  }
  auto paint = [this](int src, int32_t color) {
    for (int r = 2 * src - 1; r <= 2 * src; ++r)
      for (int c = 2; c <= 4; ++c) {
        SprdMmax->SetCol(c);
        SprdMmax->SetRow(r);
        SprdMmax->SetBackColor(color);
      }
  };
  if (oldSource >= 1 && oldSource <= 3) paint(oldSource, face);
  if (newSource >= 1 && newSource <= 3) paint(newSource, kLightGreen);
}

// ---- allowable stresses --------------------------------------------------

namespace {

// The six allowable values in the order the record keeps them; decimals
// are those of the gravitational layout (the SI relabelling adds one).
struct KyoyouColumn {
  const char* name;
  const char* symbol;
  int decimals;
  double min, max;
};
constexpr KyoyouColumn kKyoyou[6] = {
    {"設計基準\n強度", "σck", 1, 0.1, 99.9},          {"許容圧縮\n応力度", "σca", 0, 1, 999},
    {"許容せん\n断応力度", "τca", 2, 0.01, 99.99},    {"許容押し抜きせん断\n応力度", "τpa", 2, 0.01, 99.99},
    {"許容付着\n応力度", "τoa", 1, 0.1, 99.9},        {"許容引張\n応力度", "σsa", 0, 1, 9999},
};

// A formula drawn as a caption, a numerator over a fraction line and its
// denominator.
QWidget* Fraction(QWidget* parent, const QString& lead, const QString& num, const QString& den) {
  auto* w = new QWidget(parent);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  if (!lead.isEmpty()) h->addWidget(hanform::Label(w, lead));
  auto* v = new QVBoxLayout;
  v->setSpacing(0);
  auto* n = hanform::Label(w, num);
  auto* d = hanform::Label(w, den);
  n->setAlignment(Qt::AlignCenter);
  d->setAlignment(Qt::AlignCenter);
  auto* line = new QFrame(w);
  line->setFrameShape(QFrame::HLine);
  v->addWidget(n);
  v->addWidget(line);
  v->addWidget(d);
  h->addLayout(v);
  h->addStretch();
  return w;
}

}  // namespace

void frmSetting::BuildAllowableTab(QWidget* page) {
  auto* lay = new QVBoxLayout(page);
  auto* f = new QGroupBox(QStringLiteral("許容応力度"), page);
  lay->addWidget(f);
  auto* fl = new QVBoxLayout(f);
  auto* top = new QGridLayout;
  fl->addLayout(top);
  spdKyoyou = new forms::Grid(f);
  spdKyoyou->setObjectName("spdKyoyou");
  spdKyoyou->SetMaxCols(6);
  spdKyoyou->SetMaxRows(1);
  spdKyoyou->SetColHeaderRows(3);
  spdKyoyou->SetRowHeadersShow(false);
  spdKyoyou->SetText(1, sheet::kSpreadHeader, "コンクリート/モルタル");
  spdKyoyou->AddCellSpan(1, sheet::kSpreadHeader, 5, 1);
  spdKyoyou->SetText(6, sheet::kSpreadHeader, "鉄筋");
  for (int c = 1; c <= 6; ++c) {
    const KyoyouColumn& k = kKyoyou[c - 1];
    spdKyoyou->SetText(c, sheet::kSpreadHeader + 1, k.name);
    spdKyoyou->SetText(c, 0, k.symbol);
    spdKyoyou->SetColWidth(c, c == 4 ? 17 : 9);
    spdKyoyou->SetCol(c);
    spdKyoyou->SetRow(1);
    spdKyoyou->SetCellType(sheet::CellTypeFloat);
    spdKyoyou->SetTypeFloatDecimalPlaces(static_cast<int16_t>(k.decimals));
    spdKyoyou->SetTypeFloatMin(k.min);
    spdKyoyou->SetTypeFloatMax(k.max);
  }
  spdKyoyou->SetRowHeight(sheet::kSpreadHeader + 1, 24);
  spdKyoyou->SetVisibleRows(1);
  spdKyoyou->SetScrollBars(sheet::ScrollBarsNone);
  spdKyoyou->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  top->addWidget(hanform::Label(f, QStringLiteral("(kgf/cm²)"), "lblKyoyouUnit"), 0, 0, Qt::AlignRight);
  top->addWidget(spdKyoyou, 1, 0);
  cmdKyoyoCon = SettingPanelsButton(f, QStringLiteral("参考値"), "cmdKyoyoCon");
  connect(cmdKyoyoCon, &QPushButton::clicked, this, [this] {
    // A chosen row is pasted into row 1; the grid's change handling carries it.
    frmKyoyoCon::PasteTarget = spdKyoyou;
    frmKyoyoCon::ShowForm(0, work_.Type_Han, this);
  });
  top->addWidget(cmdKyoyoCon, 1, 1, Qt::AlignBottom);
  top->setColumnStretch(2, 1);
  connect(spdKyoyou, &forms::Grid::Change, this, [this](int, int) {
    if (loading_) return;
    // The whole row at once; the bearing check takes σck.
    for (int c = 1; c <= 6; ++c) work_.Kyoyou[1][c] = static_cast<float>(hanform::CellNumber(*spdKyoyou, c, 1));
    work_.Shiatsu[1][1] = work_.Kyoyou[1][1];
  });
  connect(spdKyoyou, &forms::Grid::EditMode, this, [this](int col, int row, int, bool) {
    hanform::SetReplaceOnTyping(*spdKyoyou, col, row);
  });
  // How τc is formed and which Sc the concrete carries.
  auto* row = new QHBoxLayout;
  fl->addLayout(row);
  auto* ft = new QGroupBox(QStringLiteral("せん断応力度 τc の照査方法"), f);
  ft->setObjectName("FrameTauc");
  row->addWidget(ft);
  auto* tl = new QGridLayout(ft);
  FrameSc = new QGroupBox(QStringLiteral("コンクリートの負担するせん断力 Sc の算出式"), f);
  FrameSc->setObjectName("FrameSc");
  row->addWidget(FrameSc);
  auto* sl = new QGridLayout(FrameSc);
  auto* ga = new QButtonGroup(this);
  auto* gb = new QButtonGroup(this);
  optSendanOuryoku[1] = SettingPanelsRadio(ft, QStringLiteral("最大せん断応力度"), "optSendanOuryoku(1)");
  optSendanOuryoku[0] = SettingPanelsRadio(ft, QStringLiteral("平均せん断応力度"), "optSendanOuryoku(0)");
  tl->addWidget(optSendanOuryoku[1], 0, 0);
  tl->addWidget(Fraction(ft, QStringLiteral("τc ＝"), QStringLiteral("Smax"), QStringLiteral("b・j・d")), 0, 1);
  tl->addWidget(optSendanOuryoku[0], 1, 0);
  tl->addWidget(Fraction(ft, QStringLiteral("τc ＝"), QStringLiteral("Smax"), QStringLiteral("b・d")), 1, 1);
  optSendan[0] = SettingPanelsRadio(FrameSc, QStringLiteral("Sc ＝"), "optSendan(0)");
  optSendan[1] = SettingPanelsRadio(FrameSc, QStringLiteral("Sc ＝"), "optSendan(1)");
  sl->addWidget(optSendan[0], 0, 0);
  sl->addWidget(Fraction(FrameSc, {}, QStringLiteral("τa・b・d・j"), QStringLiteral("2")), 0, 1);
  sl->addWidget(optSendan[1], 1, 0);
  sl->addWidget(Fraction(FrameSc, {}, QStringLiteral("τa・b・d"), QStringLiteral("2")), 1, 1);
  for (int k = 0; k < 2; ++k) {
    ga->addButton(optSendanOuryoku[k]);
    gb->addButton(optSendan[k]);
    connect(optSendanOuryoku[k], &QRadioButton::clicked, this, [this, k] { work_.Type_SendanOuryoku = static_cast<int16_t>(k); });
    connect(optSendan[k], &QRadioButton::clicked, this, [this, k] { work_.Type_Sendan = static_cast<int16_t>(k); });
  }
  // Which combination the references use.
  auto* notes = new QGridLayout;
  fl->addLayout(notes);
  notes->addWidget(hanform::Label(f, QStringLiteral("※「のり枠工の設計・施工指針」　（社)全国特定法面保護協会　　　　　では、以下の式を選択します。\n"
                                                    "「フリーフレーム工法　設計・施工の手引き」　フリーフレーム協会")),
                   0, 0, 1, 2);
  notes->addWidget(Fraction(f, QStringLiteral("τc ＝"), QStringLiteral("Smax"), QStringLiteral("b・j・d")), 1, 0);
  FrmSc[0] = Fraction(f, QStringLiteral("Sc ＝"), QStringLiteral("τa・b・d・j"), QStringLiteral("2"));
  FrmSc[0]->setObjectName("FrmSc1");
  notes->addWidget(FrmSc[0], 1, 1);
  notes->addWidget(hanform::Label(f, QStringLiteral("※「設計要領第一集　土工保全編・土工建設編」 NEXCO　では、以下の式を選択します。")), 2, 0,
                   1, 2);
  notes->addWidget(Fraction(f, QStringLiteral("τc ＝"), QStringLiteral("Smax"), QStringLiteral("b・d")), 3, 0);
  FrmSc[1] = Fraction(f, QStringLiteral("Sc ＝"), QStringLiteral("τa・b・d"), QStringLiteral("2"));
  FrmSc[1]->setObjectName("FrmSc2");
  notes->addWidget(FrmSc[1], 3, 1);
  notes->setColumnStretch(2, 1);
  lay->addStretch();
}

// ---- ground bearing and the Td correction --------------------------------

void frmSetting::BuildBearingTab(QWidget* page) {
  auto* lay = new QVBoxLayout(page);
  auto* s = new QGroupBox(QStringLiteral("地盤の許容支持力"), page);
  lay->addWidget(s);
  auto* sl = new QGridLayout(s);
  ChkSiji = SettingPanelsCheck(s, QStringLiteral("地盤の許容支持力の検討する"), "ChkSiji");
  sl->addWidget(ChkSiji, 0, 0, 1, 4);
  lblSiji[0] = hanform::Label(s, QStringLiteral("地盤の許容支持力　qa ＝"), "lblSiji(0)");
  imnSiji = hanform::NumberBox(s, "imnSiji", "####0", 0, 99999);
  lblSiji[1] = hanform::Label(s, QStringLiteral("(kN/m"), "lblSiji(1)");
  lblSiji[2] = hanform::Label(s, QStringLiteral("²)"), "lblSiji(2)");
  auto* unit = new QHBoxLayout;
  unit->setSpacing(0);
  unit->addWidget(lblSiji[1]);
  unit->addWidget(lblSiji[2]);
  cmdKyoyoJi = SettingPanelsButton(s, QStringLiteral("参考値"), "cmdKyoyoJi");
  connect(cmdKyoyoJi, &QPushButton::clicked, this, [this] {
    double qa = 0;
    // The box's own change handling stores qa.
    if (frmKyoyoJi::ShowForm(0, qa, this) == -1) imnSiji->SetValue(qa);
  });
  sl->addWidget(lblSiji[0], 1, 0);
  sl->addWidget(imnSiji, 1, 1);
  sl->addLayout(unit, 1, 2);
  sl->addWidget(cmdKyoyoJi, 1, 3);
  sl->setColumnStretch(4, 1);
  connect(ChkSiji, &QCheckBox::clicked, this, [this](bool on) {
    work_.IsSiji = vb::ToBool16(on);
    EnableBearingInputs(on);
  });
  connect(imnSiji, &forms::NumberBox::Change, this, [this] {
    if (!loading_) work_.Siji = static_cast<float>(std::max(0.0, imnSiji->ValueOr(0)));
  });
  connect(imnSiji, &forms::NumberBox::KeyDown, this,
          [this](forms::KeyArgs& a) { CommonEvent::ClearOnDeleteKey(imnSiji, static_cast<int16_t>(a.KeyCode)); });

  auto* h = new QGroupBox(QStringLiteral("設計アンカー力の補正"), page);
  lay->addWidget(h);
  auto* hl = new QGridLayout(h);
  chkHosei = SettingPanelsCheck(h, QStringLiteral("反力体に作用する設計アンカー力（Td）を低減する"), "chkHosei");
  hl->addWidget(chkHosei, 0, 0, 1, 4);
  hl->addWidget(hanform::Label(h, QStringLiteral("反力体の直交方向に対する斜交角度"), "lblHosei(0)"), 1, 0, 1, 3);
  const char* cap[2] = {"横断方向　ζ", "水平方向　ψ"};
  for (int k = 0; k < 2; ++k) {
    imnHosei[k] = hanform::NumberBox(h, QString("imnHosei(%1)").arg(k), "#0.0", 0, 45);
    hl->addWidget(hanform::Label(h, QString::fromUtf8(cap[k]), QString("lblHosei(%1)").arg(1 + 2 * k)), 2 + k, 0);
    hl->addWidget(imnHosei[k], 2 + k, 1);
    hl->addWidget(hanform::Label(h, QStringLiteral("(°)"), QString("lblHosei(%1)").arg(2 + 2 * k)), 2 + k, 2);
    // An emptied box types no angle: the stored one stays.
    connect(imnHosei[k], &forms::NumberBox::Change, this, [this, k] {
      const std::optional<double> v = imnHosei[k]->Value();
      if (!loading_ && v) (k == 0 ? work_.Hosei_H : work_.Hosei_V) = static_cast<float>(*v);
    });
  }
  PicYoko = SettingPanelsPicture(h, "PicYoko", hanpic::kSkewH, QSize(150, 110));
  PicSuihei = SettingPanelsPicture(h, "PicSuihei", hanpic::kSkewV, QSize(150, 110));
  hl->addWidget(PicYoko, 1, 3, 3, 1);
  hl->addWidget(PicSuihei, 1, 4, 3, 1);
  hl->addWidget(hanform::Label(h, QStringLiteral("※ 反力体の軸力を別途考慮する必要があります")), 4, 0, 1, 5);
  connect(chkHosei, &QCheckBox::clicked, this, [this](bool on) {
    work_.Hosei = on ? 1 : 0;
    EnableTdReductionInputs(on);
  });
  lay->addStretch();
}

void frmSetting::EnableBearingInputs(bool on) {
  hanform::SetControlEnabled(imnSiji, on);
  hanform::SetControlEnabled(cmdKyoyoJi, on);
  for (QLabel* l : lblSiji) l->setEnabled(on);
}

void frmSetting::EnableTdReductionInputs(bool on) {
  for (forms::NumberBox* b : imnHosei) hanform::SetControlEnabled(b, on);
  // The angle pictures grey with their boxes.
  for (forms::PictureBox* p : {PicYoko, PicSuihei}) {
    bool normal = on;
    basPicGray::SetPictureGray(*p, *veil_, normal);
  }
  for (QLabel* l : chkHosei->parentWidget()->findChildren<QLabel*>(QRegularExpression("^lblHosei")))
    l->setEnabled(on);
}

// ---- ZIVOV ---------------------------------------------------------------

namespace {

// The steel table holds N/mm² only, while the ZIVOV check compares the
// plate's stresses in the project's units: a gravitational project keeps
// kgf/cm², taken as the delivered tables' gravity halves are (N/mm² × 10).
float SteelTableStressInProjectUnits(double si) { return static_cast<float>(g.UnitFlag == 1 ? si : si * 10); }

}  // namespace

void frmSetting::BuildZivovTab(QWidget* page) {
  auto* lay = new QVBoxLayout(page);
  auto* z = new QGroupBox(QStringLiteral("ZIVOV設定"), page);
  lay->addWidget(z);
  auto* zl = new QVBoxLayout(z);
  // Effective depth of the RC plate: option 0 takes the bar diameter off.
  auto* d = new QGroupBox(QStringLiteral("有効高の設定"), z);
  zl->addWidget(d);
  auto* dl = new QGridLayout(d);
  const char* dc[2] = {"有効高(d) ＝ RC受圧板厚さ(h)－芯かぶり(c)－鉄筋径(D16) ", "有効高(d) ＝ RC受圧板厚さ(h)－芯かぶり(c) "};
  auto* grp = new QButtonGroup(this);
  for (int k = 0; k < 2; ++k) {
    OptGraspd[k] = SettingPanelsRadio(d, QString::fromUtf8(dc[k]), QString("OptGraspd(%1)").arg(k));
    grp->addButton(OptGraspd[k]);
    dl->addWidget(OptGraspd[k], k, 0, 1, 3);
    connect(OptGraspd[k], &QRadioButton::clicked, this, [this, k] {
      work2_.Zivov_dType = static_cast<int16_t>(k);
      ShowZivovDepthPicture(k);
    });
  }
  dl->addWidget(hanform::Label(d, QStringLiteral("芯かぶり")), 2, 0);
  imNGraspc = hanform::NumberBox(d, "imNGraspc", "##0", 0, 200);
  dl->addWidget(imNGraspc, 2, 1);
  dl->addWidget(hanform::Label(d, QStringLiteral("(mm)")), 2, 2);
  PicZIVOV = SettingPanelsPicture(d, "PicZIVOV", hanpic::kZivovD1, QSize(170, 110));
  dl->addWidget(PicZIVOV, 0, 3, 3, 1);
  dl->setColumnStretch(2, 1);
  connect(imNGraspc, &forms::NumberBox::Change, this, [this] {
    if (!loading_) work2_.Zivov_c = imNGraspc->Text().isEmpty() || !imNGraspc->Value() ? vb::kNotEnteredDbl : *imNGraspc->Value();
  });
  // Allowable stresses of the steel.
  auto* s = new QGroupBox(QStringLiteral("鋼材の応力度"), z);
  zl->addWidget(s);
  auto* sl = new QGridLayout(s);
  spdZivov = new forms::Grid(s);
  spdZivov->setObjectName("spdZivov");
  spdZivov->SetMaxCols(1);
  spdZivov->SetMaxRows(2);
  spdZivov->SetRowHeaderCols(3);
  spdZivov->SetColHeadersShow(false);
  spdZivov->SetText(sheet::kSpreadHeader, 1, "鋼材");
  spdZivov->AddCellSpan(sheet::kSpreadHeader, 1, 1, 2);
  spdZivov->SetText(sheet::kSpreadHeader + 1, 1, "許容曲げ応力度");
  spdZivov->SetText(sheet::kSpreadHeader + 1, 2, "許容せん断応力度");
  spdZivov->SetText(0, 1, "σsa1");
  spdZivov->SetText(0, 2, "τsa1");
  spdZivov->SetColWidth(sheet::kSpreadHeader, 6);
  spdZivov->SetColWidth(sheet::kSpreadHeader + 1, 16);
  spdZivov->SetColWidth(0, 6);
  spdZivov->SetColWidth(1, 10);
  for (int r = 1; r <= 2; ++r) {
    spdZivov->SetCol(1);
    spdZivov->SetRow(r);
    spdZivov->SetCellType(sheet::CellTypeFloat);
    spdZivov->SetTypeFloatDecimalPlaces(1);
    spdZivov->SetTypeFloatMin(0.1);
    spdZivov->SetTypeFloatMax(999.9);
  }
  spdZivov->SetVisibleRows(2);
  spdZivov->SetScrollBars(sheet::ScrollBarsNone);
  spdZivov->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  sl->addWidget(hanform::Label(s, QStringLiteral("(kgf/cm²)"), "lblZivovUnit"), 0, 0, Qt::AlignRight);
  sl->addWidget(spdZivov, 1, 0);
  auto* cmdG1_8 = SettingPanelsButton(s, QStringLiteral("参考値"), "cmdG1_8");
  sl->addWidget(cmdG1_8, 1, 1, Qt::AlignBottom);
  sl->setColumnStretch(2, 1);
  // The SS400 stresses of the chosen column; the grid shows the record
  // again whatever the window returned.
  connect(cmdG1_8, &QPushButton::clicked, this, [this] {
    float sigma = 0, tau = 0;
    if (frmKyoyoKo::ShowForm(0, sigma, tau, this) == -1) {
      work_.G_Ouryokudo[1][1] = SteelTableStressInProjectUnits(sigma);
      work_.G_Ouryokudo[2][1] = SteelTableStressInProjectUnits(tau);
    }
    const bool was = loading_;
    loading_ = true;
    spdZivov->SetFloat(1, 1, work_.G_Ouryokudo[1][1]);
    spdZivov->SetFloat(1, 2, work_.G_Ouryokudo[2][1]);
    loading_ = was;
  });
  connect(spdZivov, &forms::Grid::Change, this, [this](int, int) {
    if (loading_) return;
    work_.G_Ouryokudo[1][1] = static_cast<float>(hanform::CellNumber(*spdZivov, 1, 1));
    work_.G_Ouryokudo[2][1] = static_cast<float>(hanform::CellNumber(*spdZivov, 1, 2));
  });
  connect(spdZivov, &forms::Grid::EditMode, this, [this](int col, int row, int, bool) {
    hanform::SetReplaceOnTyping(*spdZivov, col, row);
  });
  // The steel bearing plate: the first tensioning load and the ground's
  // ultimate bearing capacity.
  auto* j = new QGroupBox(QStringLiteral("鋼製支圧板の検討"), z);
  zl->addWidget(j);
  auto* jl = new QGridLayout(j);
  jl->addWidget(hanform::Label(j, QStringLiteral("１次緊張定着荷重 Tt")), 0, 0);
  jl->addWidget(hanform::Label(j, QStringLiteral("設計アンカー力の")), 0, 1);
  txtG1_5 = hanform::NumberBox(j, "txtG1_5", "##0", 1, 100);
  jl->addWidget(txtG1_5, 0, 2);
  jl->addWidget(hanform::Label(j, QStringLiteral("％ とする")), 0, 3);
  jl->addWidget(hanform::Label(j, QStringLiteral("地盤の限界支持力")), 1, 0);
  imnG1_8 = hanform::NumberBox(j, "imnG1_8", "###0", 0, 9999);
  jl->addWidget(imnG1_8, 1, 2);
  jl->addWidget(hanform::Label(j, QStringLiteral("(tf/m²)"), "lblZivovJibanUnit"), 1, 3);
  jl->setColumnStretch(4, 1);
  connect(txtG1_5, &forms::NumberBox::Change, this, [this] {
    if (!loading_) TtPercentChanged();
  });
  connect(imnG1_8, &forms::NumberBox::Change, this, [this] {
    if (loading_) return;
    if (imnG1_8->Value() && *imnG1_8->Value() != 0) {
      work_.G_Jiban = static_cast<float>(*imnG1_8->Value());
    } else {
      // 0 is no capacity: the box shows nothing and the leave check asks.
      work_.G_Jiban = 0;
      if (!imnG1_8->Text().isEmpty()) imnG1_8->SetText(QString());
    }
  });
  for (forms::NumberBox* box : {imNGraspc, imnG1_8})
    connect(box, &forms::NumberBox::KeyDown, this,
            [box](forms::KeyArgs& a) { CommonEvent::ClearOnDeleteKey(box, static_cast<int16_t>(a.KeyCode)); });
  lay->addStretch();
}

void frmSetting::TtPercentChanged() {
  work_.G_TL_X = static_cast<int16_t>(std::lround(txtG1_5->ValueOr(0)));
  if (work_.SekkeiAnchor != 0 && work_.G_TL_X != 0) work_.G_TL = work_.SekkeiAnchor * work_.G_TL_X / 100.0f;
}

void frmSetting::ShowZivovDepthPicture(int index) {
  PicZIVOV->SetPicture(hanpic::Draw(index == 1 ? hanpic::kZivovD2 : hanpic::kZivovD1, PicZIVOV->size()));
  PicZIVOV->setProperty("image", index == 1 ? 2 : 1);
}

void frmSetting::LoadZivovSteelStress() {
  // The short-term column (the sheet's column 2, v[3]) of rows 1 and 2 of
  // the SS400 table: σsa and τsa.
  const auto& t = basKikaku::Tables().KozaiSS400Table;
  if (t.size() >= 3) {
    if (work_.G_Ouryokudo[1][1] == 0) work_.G_Ouryokudo[1][1] = SteelTableStressInProjectUnits(t[1].v[3]);
    if (work_.G_Ouryokudo[2][1] == 0) work_.G_Ouryokudo[2][1] = SteelTableStressInProjectUnits(t[2].v[3]);
  }
  spdZivov->SetFloat(1, 1, work_.G_Ouryokudo[1][1]);
  spdZivov->SetFloat(1, 2, work_.G_Ouryokudo[2][1]);
}

// ---- backfill mortar -----------------------------------------------------

namespace {

// The registered average mortar thicknesses (cm); the list index is what the
// record keeps and what the cost and the automatic calculation read.
constexpr const char* kRegMortarH[8] = {"5", "10", "20", "30", "40", "50", "60", "70"};

// Cells of the price grid: columns 3 to 7 are the five price classes.
constexpr int kSizeRow = 2, kPriceRow = 4, kDayRow = 5, kFirstClassCol = 3;

void StaticCell(forms::Grid& g, int col, int row, const char* text) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetCellType(sheet::CellTypeStaticText);
  g.SetTypeHAlign(sheet::TypeHAlignCenter);
  g.SetTypeVAlign(sheet::TypeVAlignCenter);
  g.SetTypeTextWordWrap(true);
  g.SetLock(true);
  g.SetText(col, row, text);
}

// An emptied box is not entered; the leave checks name it.
int16_t WholeOrNotEntered(const forms::NumberBox* b) {
  return b->Value() ? static_cast<int16_t>(std::lround(*b->Value())) : static_cast<int16_t>(vb::kNotEnteredInt);
}

void SettingPanelsNumberCell(forms::Grid& g, int col, int row, int16_t type, int decimals, double max) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetCellType(type);
  g.SetTypeFloatDecimalPlaces(static_cast<int16_t>(decimals));
  g.SetTypeFloatMin(0);
  g.SetTypeFloatMax(max);
  if (type == sheet::CellTypeCurrency) g.SetTypeCurrencyShowSep(true);
}

}  // namespace

void frmSetting::BuildBackfillTab(QWidget* page) {
  auto* lay = new QVBoxLayout(page);
  Frame1 = new QGroupBox(QStringLiteral("裏込め工"), page);
  Frame1->setObjectName("Frame1");
  lay->addWidget(Frame1);
  auto* fl = new QVBoxLayout(Frame1);
  // The switch with its note, help button and the two pictures of the work.
  auto* top = new QGridLayout;
  fl->addLayout(top);
  ChkZabuton = SettingPanelsCheck(Frame1, QStringLiteral("裏込め工を使用する"), "ChkZabuton");
  top->addWidget(ChkZabuton, 0, 0);
  PmFlatBtnZabuton = new forms::FlatButton(Frame1, "PmFlatBtnZabuton");
  top->addWidget(PmFlatBtnZabuton, 0, 1);
  LblZabuton = hanform::Label(Frame1, QStringLiteral("※ざぶとんわくを使用します"), "LblZabuton");
  top->addWidget(LblZabuton, 1, 0, 1, 2);
  const char* picCap[2] = {"裏込め工材料（吹付途中）", "裏込め工完成形（吹付後）"};
  for (int k = 0; k < 2; ++k) {
    PicUragome[k] = SettingPanelsPicture(Frame1, QString("PicUragome(%1)").arg(k), k == 0 ? hanpic::kBackfill1 : hanpic::kBackfill2,
                            QSize(170, 110));
    PicLabelUragome[k] = hanform::Label(Frame1, QString::fromUtf8(picCap[k]), QString("PicLabelUragome(%1)").arg(k));
    PicLabelUragome[k]->setAlignment(Qt::AlignCenter);
    top->addWidget(PicUragome[k], 0, 2 + k, 2, 1, Qt::AlignCenter);
    top->addWidget(PicLabelUragome[k], 2, 2 + k);
  }
  top->setColumnStretch(1, 1);
  // The share of the body that gets backfill.
  FrameZabutonRitu = new QGroupBox(QStringLiteral("裏込め工の施工率"), Frame1);
  FrameZabutonRitu->setObjectName("FrameZabutonRitu");
  fl->addWidget(FrameZabutonRitu);
  auto* rl = new QHBoxLayout(FrameZabutonRitu);
  LblUragome[2] = hanform::Label(FrameZabutonRitu, QStringLiteral("反力体全体の"), "LblUragome(2)");
  imNRitu = hanform::NumberBox(FrameZabutonRitu, "imNRitu", "##0", 0, 100);
  LblUragome[3] = hanform::Label(FrameZabutonRitu, QStringLiteral("(%)"), "LblUragome(3)");
  rl->addWidget(LblUragome[2]);
  rl->addWidget(imNRitu);
  rl->addWidget(LblUragome[3]);
  rl->addStretch();
  // Prices: registered or the user's own grid; the universal board instead
  // picks or types the average thickness only.
  FrameZabutonGaisan = new QGroupBox(QStringLiteral("概算工事費設定  "), Frame1);
  FrameZabutonGaisan->setObjectName("FrameZabutonGaisan");
  fl->addWidget(FrameZabutonGaisan);
  auto* gl = new QVBoxLayout(FrameZabutonGaisan);
  FrameUragomeN = new QGroupBox(FrameZabutonGaisan);
  FrameUragomeN->setObjectName("FrameUragomeN");
  FrameUragomeN->setFlat(true);
  gl->addWidget(FrameUragomeN);
  auto* nl = new QGridLayout(FrameUragomeN);
  auto* grp = new QButtonGroup(this);
  OptZabutonTanka[0] = SettingPanelsRadio(FrameUragomeN, QStringLiteral("登録単価を使用する"), "OptZabutonTanka(0)");
  OptZabutonTanka[1] = SettingPanelsRadio(FrameUragomeN, QStringLiteral("単価を指定する"), "OptZabutonTanka(1)");
  LblUragome[0] = hanform::Label(FrameUragomeN, QStringLiteral("モルタルの平均厚さ"), "LblUragome(0)");
  LblUragome[1] = hanform::Label(FrameUragomeN, QStringLiteral("(cm)"), "LblUragome(1)");
  auto thicknessCombo = [this](QWidget* parent, int i) {
    CmbMortarHIndex[i] = new QComboBox(parent);
    CmbMortarHIndex[i]->setObjectName(QString("CmbMortarHIndex(%1)").arg(i));
    for (const char* s : kRegMortarH) CmbMortarHIndex[i]->addItem(QString::fromUtf8(s));
    connect(CmbMortarHIndex[i], qOverload<int>(&QComboBox::activated), this,
            [this](int k) { uragome_->RegMortarHIndex = static_cast<int16_t>(k); });
  };
  thicknessCombo(FrameUragomeN, 0);
  CmdTanka = SettingPanelsButton(FrameUragomeN, QStringLiteral("単価参照"), "CmdTanka");
  CmdSekouryou = SettingPanelsButton(FrameUragomeN, QStringLiteral("施工量参照"), "CmdSekouryou");
  nl->addWidget(OptZabutonTanka[0], 0, 0);
  nl->addWidget(LblUragome[0], 0, 1);
  nl->addWidget(CmbMortarHIndex[0], 0, 2);
  nl->addWidget(LblUragome[1], 0, 3);
  nl->addWidget(CmdTanka, 0, 5);
  nl->addWidget(CmdSekouryou, 0, 6);
  nl->setColumnStretch(4, 1);
  nl->addWidget(OptZabutonTanka[1], 1, 0, 1, 4);
  SprdSet = new forms::Grid(FrameUragomeN);
  SprdSet->setObjectName("SprdSet");
  SprdSet->SetMaxCols(7);
  SprdSet->SetMaxRows(5);
  SprdSet->SetColHeadersShow(false);
  SprdSet->SetRowHeadersShow(false);
  SprdSet->SetScrollBars(sheet::ScrollBarsNone);
  SprdSet->SetColWidth(1, 9);
  SprdSet->SetColWidth(2, 12);
  for (int c = kFirstClassCol; c <= 7; ++c) SprdSet->SetColWidth(c, 9);
  StaticCell(*SprdSet, 1, 1, "モルタルの\n平均厚さ\n(cm)");
  SprdSet->AddCellSpan(1, 1, 1, 3);
  StaticCell(*SprdSet, 2, 1, "");
  SprdSet->AddCellSpan(2, 1, 1, 3);
  StaticCell(*SprdSet, kFirstClassCol, 1, "受圧板寸法 L");
  SprdSet->AddCellSpan(kFirstClassCol, 1, 5, 1);
  SettingPanelsNumberCell(*SprdSet, 1, kPriceRow, sheet::CellTypeFloat, 0, 99);
  SprdSet->AddCellSpan(1, kPriceRow, 1, 2);
  StaticCell(*SprdSet, 2, kPriceRow, "単価(円/基)");
  StaticCell(*SprdSet, 2, kDayRow, "施工量(基/日)");
  for (int c = kFirstClassCol; c <= 7; ++c) {
    SettingPanelsNumberCell(*SprdSet, c, kSizeRow, sheet::CellTypeFloat, 0, 999);
    StaticCell(*SprdSet, c, 3, "cm以下");
    SettingPanelsNumberCell(*SprdSet, c, kPriceRow, sheet::CellTypeCurrency, 0, 9999999);
    SettingPanelsNumberCell(*SprdSet, c, kDayRow, sheet::CellTypeFloat, 1, 999.9);
  }
  SprdSet->SetVisibleRows(5);
  SprdSet->SetVisibleCols(7);
  SprdSet->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  nl->addWidget(SprdSet, 2, 0, 1, 7, Qt::AlignLeft);
  LblUragome[4] = hanform::Label(FrameUragomeN, QStringLiteral("※受圧板寸法が縦、横で異なる場合は、大きい方を採用"),
                                 "LblUragome(4)");
  LblUragome[5] = hanform::Label(
      FrameUragomeN, QStringLiteral("※現場打コンクリート枠、吹付枠、連続板の受圧板寸法 L は、スパン長ｌになります"),
      "LblUragome(5)");
  nl->addWidget(LblUragome[4], 3, 0, 1, 7);
  nl->addWidget(LblUragome[5], 4, 0, 1, 7);
  for (int k = 0; k < 2; ++k) {
    grp->addButton(OptZabutonTanka[k]);
    connect(OptZabutonTanka[k], &QRadioButton::clicked, this, [this, k] {
      uragome_->TankaType = static_cast<int16_t>(k);
      SetUragomeEnabled(vb::FromBool16(uragome_->IsUragome));
    });
  }
  // The universal board, at the same place.
  FrameUniversal = new QGroupBox(FrameZabutonGaisan);
  FrameUniversal->setObjectName("FrameUniversal");
  FrameUniversal->setFlat(true);
  gl->addWidget(FrameUniversal);
  auto* ul = new QGridLayout(FrameUniversal);
  auto* ug = new QButtonGroup(this);
  OptZabutonTankaUni[0] = SettingPanelsRadio(FrameUniversal, QStringLiteral("一般値から選択"), "OptZabutonTankaUni(0)");
  OptZabutonTankaUni[1] = SettingPanelsRadio(FrameUniversal, QStringLiteral("平均厚さを指定"), "OptZabutonTankaUni(1)");
  thicknessCombo(FrameUniversal, 1);
  LblUragome[6] = hanform::Label(FrameUniversal, QStringLiteral("モルタルの平均厚さ"), "LblUragome(6)");
  LblUragome[7] = hanform::Label(FrameUniversal, QStringLiteral("(cm)"), "LblUragome(7)");
  imNUniH = hanform::NumberBox(FrameUniversal, "imNUniH", "##0", 0, 999);
  LblUragome[8] = hanform::Label(FrameUniversal, QStringLiteral("(cm)"), "LblUragome(8)");
  ul->addWidget(OptZabutonTankaUni[0], 0, 0);
  ul->addWidget(LblUragome[6], 0, 1);
  ul->addWidget(CmbMortarHIndex[1], 0, 2);
  ul->addWidget(LblUragome[7], 0, 3);
  ul->addWidget(OptZabutonTankaUni[1], 1, 0);
  ul->addWidget(imNUniH, 1, 2);
  ul->addWidget(LblUragome[8], 1, 3);
  ul->setColumnStretch(4, 1);
  for (int k = 0; k < 2; ++k) {
    ug->addButton(OptZabutonTankaUni[k]);
    connect(OptZabutonTankaUni[k], &QRadioButton::clicked, this, [this, k] {
      uragome_->TankaType = static_cast<int16_t>(k);
      SetUragomeEnabled(vb::FromBool16(uragome_->IsUragome));
    });
  }
  // The thickness the automatic calculation adds to the body's thickness.
  FrameZabutonAdd = new QGroupBox(QStringLiteral("アンカー長（反力体厚さ）の設定"), Frame1);
  FrameZabutonAdd->setObjectName("FrameZabutonAdd");
  fl->addWidget(FrameZabutonAdd);
  auto* al = new QGridLayout(FrameZabutonAdd);
  ChkAddPlate =
      SettingPanelsCheck(FrameZabutonAdd, QStringLiteral("自動計算のアンカー長算出(反力体厚さ)に裏込め厚さを加える"), "ChkAddPlate");
  al->addWidget(ChkAddPlate, 0, 0, 1, 5);
  auto* ag = new QButtonGroup(this);
  OptAddType[0] = SettingPanelsRadio(FrameZabutonAdd, QStringLiteral("モルタルの平均厚さ"), "OptAddType(0)");
  OptAddType[1] = SettingPanelsRadio(FrameZabutonAdd, QStringLiteral("固定値"), "OptAddType(1)");
  imNMortarH = hanform::NumberBox(FrameZabutonAdd, "imNMortarH", "##0", 0, 999);
  LblZabutonAddTani = hanform::Label(FrameZabutonAdd, QStringLiteral("(mm)"), "LblZabutonAddTani");
  al->addWidget(OptAddType[0], 1, 0);
  al->addWidget(OptAddType[1], 1, 1);
  al->addWidget(imNMortarH, 1, 2);
  al->addWidget(LblZabutonAddTani, 1, 3);
  al->setColumnStretch(4, 1);
  for (int k = 0; k < 2; ++k) {
    ag->addButton(OptAddType[k]);
    connect(OptAddType[k], &QRadioButton::clicked, this, [this, k] {
      uragome_->MortarHType = static_cast<int16_t>(k);
      SetAddPlateEnabled(vb::FromBool16(uragome_->IsAddPlate));
    });
  }
  lay->addStretch();

  connect(ChkZabuton, &QCheckBox::clicked, this, [this](bool on) {
    uragome_->IsUragome = vb::ToBool16(on);
    SetUragomeEnabled(on);
  });
  connect(ChkAddPlate, &QCheckBox::clicked, this, [this](bool on) {
    uragome_->IsAddPlate = vb::ToBool16(on);
    SetAddPlateEnabled(on);
  });
  connect(imNRitu, &forms::NumberBox::Change, this, [this] {
    if (!loading_) uragome_->Ritu = WholeOrNotEntered(imNRitu);
  });
  connect(imNMortarH, &forms::NumberBox::Change, this, [this] {
    if (!loading_) uragome_->MortarH = WholeOrNotEntered(imNMortarH);
  });
  connect(imNUniH, &forms::NumberBox::Change, this, [this] {
    if (!loading_) uragome_->SetMortarH = WholeOrNotEntered(imNUniH);
  });
  for (forms::NumberBox* box : {imNRitu, imNMortarH, imNUniH})
    connect(box, &forms::NumberBox::KeyDown, this,
            [box](forms::KeyArgs& a) { CommonEvent::ClearOnDeleteKey(box, static_cast<int16_t>(a.KeyCode)); });
  // The lists follow the grid when a cell is left and, so that a value typed
  // last is not lost, whenever a cell's content changes.
  connect(SprdSet, &forms::Grid::LeaveCell, this, [this](int, int, int, int, bool&) {
    if (!loading_) SprdSet_LeaveCell();
  });
  connect(SprdSet, &forms::Grid::Change, this, [this](int, int) {
    if (!loading_) SprdSet_LeaveCell();
  });
  connect(SprdSet, &forms::Grid::KeyDown, this, [this](forms::KeyArgs& a) {
    if (CommonControl::SpreadDeleteKey(*SprdSet, static_cast<int16_t>(a.KeyCode)) && !loading_) SprdSet_LeaveCell();
  });

  if (!g.CostObject) {
    CommonControl::SetNotAvailable(CmdTanka);
    CommonControl::SetNotAvailable(CmdSekouryou);
    CommonControl::SetNotAvailable(PmFlatBtnZabuton);
  }
  // The views show the registered data of the chosen body's cushion type;
  // they change nothing of the settings.
  connect(CmdTanka, &QPushButton::clicked, this, [this] {
    if (!g.CostObject) return;
    int16_t type = hansetting::GetZabutonType(work_, work2_);
    g.CostObject->TankaUragome_Show_fromHan(type);
  });
  connect(CmdSekouryou, &QPushButton::clicked, this, [this] {
    if (!g.CostObject) return;
    int16_t type = hansetting::GetZabutonType(work_, work2_);
    g.CostObject->SekouryouUragome_Show_fromHan(type);
  });
  connect(PmFlatBtnZabuton, &QToolButton::clicked, this, [] {
    if (g.CostObject) g.CostObject->UragomeTankaNote_Show_fromHan();
  });
}

void frmSetting::SprdSet_LeaveCell() {
  // Three new lists from the grid (the old ones may be shared with the
  // caller's object): an empty cell stays not entered.
  auto sizes = std::make_shared<VbCollection>();
  auto prices = std::make_shared<VbCollection>();
  auto days = std::make_shared<VbCollection>();
  auto cell = [this](int c, int r) -> std::optional<double> {
    if (SprdSet->GetText(c, r).empty()) return std::nullopt;
    return hanform::CellNumber(*SprdSet, c, r);
  };
  for (int c = kFirstClassCol; c < kFirstClassCol + CDataUragome::kRows; ++c) {
    const auto s = cell(c, kSizeRow), p = cell(c, kPriceRow), d = cell(c, kDayRow);
    sizes->Add(VbVariant::Long(s ? static_cast<int32_t>(std::lround(*s)) : kNotEnteredLngHan));
    prices->Add(VbVariant::Long(p ? static_cast<int32_t>(std::lround(*p)) : kNotEnteredLngHan));
    days->Add(VbVariant::Single(d ? static_cast<float>(*d) : vb::kNotEnteredSng));
  }
  const auto h = cell(1, kPriceRow);
  uragome_->SetMortarH = h ? static_cast<int16_t>(std::lround(*h)) : static_cast<int16_t>(vb::kNotEnteredInt);
  uragome_->SetSizeList = sizes;
  uragome_->SetPriceList = prices;
  uragome_->SetDayList = days;
}

void frmSetting::SetUragomeData() {
  const bool was = loading_;
  loading_ = true;
  CDataUragome& u = *uragome_;
  ChkZabuton->setChecked(vb::FromBool16(u.IsUragome));
  const int tanka = u.TankaType == 1 ? 1 : 0;
  OptZabutonTanka[tanka]->setChecked(true);
  OptZabutonTankaUni[tanka]->setChecked(true);
  if (u.Ritu == vb::kNotEnteredInt) imNRitu->SetNull();
  else mSubHanryoku::SetNumberBox(imNRitu, u.Ritu);
  // The boxes' change handling stores what they show (a rate above 100
  // comes back as 100).
  u.Ritu = WholeOrNotEntered(imNRitu);
  ChkAddPlate->setChecked(vb::FromBool16(u.IsAddPlate));
  OptAddType[u.MortarHType == 1 ? 1 : 0]->setChecked(true);
  if (u.MortarH == vb::kNotEnteredInt) imNMortarH->SetNull();
  else mSubHanryoku::SetNumberBox(imNMortarH, u.MortarH);
  u.MortarH = WholeOrNotEntered(imNMortarH);
  const int reg = u.RegMortarHIndex >= 0 && u.RegMortarHIndex < 8 ? u.RegMortarHIndex : -1;
  for (QComboBox* c : CmbMortarHIndex) c->setCurrentIndex(reg);
  if (u.SetMortarH == vb::kNotEnteredInt) imNUniH->SetNull();
  else mSubHanryoku::SetNumberBox(imNUniH, u.SetMortarH);
  u.SetMortarH = WholeOrNotEntered(imNUniH);
  auto put = [this](int c, int r, const std::shared_ptr<VbCollection>& list, int k, bool single) {
    const VbVariant* v = list && list->Count() >= k ? &list->Item(k) : nullptr;
    const double x = v ? v->ToDouble() : 0;
    const bool blank = !v || (single ? x < -1e37 : x == kNotEnteredLngHan);
    if (blank) SprdSet->SetText(c, r, "");
    else SprdSet->SetFloat(c, r, x);
  };
  for (int k = 1; k <= CDataUragome::kRows; ++k) {
    const int c = kFirstClassCol + k - 1;
    put(c, kSizeRow, u.SetSizeList, k, false);
    put(c, kPriceRow, u.SetPriceList, k, false);
    put(c, kDayRow, u.SetDayList, k, true);
  }
  if (u.SetMortarH == vb::kNotEnteredInt) SprdSet->SetText(1, kPriceRow, "");
  else SprdSet->SetFloat(1, kPriceRow, u.SetMortarH);
  SetUragomeEnabled(vb::FromBool16(u.IsUragome));
  loading_ = was;
}

void frmSetting::SetUragomeEnabled(bool on) {
  const bool universal = work_.Type_Han == hantype::Universal;
  const bool registered = OptZabutonTanka[0]->isChecked();
  const bool general = OptZabutonTankaUni[0]->isChecked();
  FrameZabutonGaisan->setEnabled(on);
  for (QRadioButton* o : OptZabutonTanka) o->setEnabled(on);
  FrameUragomeN->setVisible(!universal);
  FrameUniversal->setVisible(universal);
  for (QWidget* w : {static_cast<QWidget*>(PicUragome[0]), static_cast<QWidget*>(PicUragome[1]),
                     static_cast<QWidget*>(PicLabelUragome[0]), static_cast<QWidget*>(PicLabelUragome[1]),
                     static_cast<QWidget*>(PmFlatBtnZabuton), static_cast<QWidget*>(LblZabuton)})
    w->setVisible(!universal);
  for (QLabel* l : LblUragome) l->setEnabled(on);
  CommonControl::SetEnabledColor(on, imNRitu);
  for (QRadioButton* o : OptZabutonTankaUni) o->setEnabled(on);
  CommonControl::SetSpreadEnabled(on && !registered, *SprdSet);
  for (int i : {0, 1}) LblUragome[i]->setEnabled(on && registered);
  CommonControl::SetEnabledColor(on && registered, CmbMortarHIndex[0]);
  for (int i : {6, 7}) LblUragome[i]->setEnabled(on && general);
  CommonControl::SetEnabledColor(on && general, CmbMortarHIndex[1]);
  CommonControl::SetEnabledColor(on && !general, imNUniH);
  LblUragome[8]->setEnabled(on && !general);
  if (g.CostObject) {
    CmdTanka->setEnabled(on);
    CmdSekouryou->setEnabled(on);
    PmFlatBtnZabuton->setEnabled(on);
  }
  FrameZabutonRitu->setEnabled(on);
  FrameZabutonAdd->setEnabled(on);
  ChkAddPlate->setEnabled(on);
  SetAddPlateEnabled(on && vb::FromBool16(uragome_->IsAddPlate));
}

void frmSetting::SetAddPlateEnabled(bool on) {
  for (QRadioButton* o : OptAddType) o->setEnabled(on);
  const bool fixed = vb::FromBool16(uragome_->IsUragome) && vb::FromBool16(uragome_->IsAddPlate) &&
                     OptAddType[1]->isChecked();
  LblZabutonAddTani->setEnabled(fixed);
  CommonControl::SetEnabledColor(fixed, imNMortarH);
}
