/*
 * Runs the steel-wale input dialog and the result window that opens from it. frmCalc5 edits
 * private copies of the global HanInf and Han2Inf: ShowForm takes the copies, Form_Load fills the
 * controls from them, the control events write back into them, and Store returns them to the
 * globals. The result window works on the globals through its core object, so the input must be
 * stored before it opens. There the core computes the rows, the grid shows them, and the ticked
 * row decides which follow-up buttons are enabled.
 */
#include "reaction/wale/WaleWindows.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "common/spread/CommonControl.h"
#include "common/widgets/ClickPicture.h"
#include "common/widgets/basPicGray.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/design/HanDesign.h"
#include "reaction/facade/VandraState.h"
#include "reaction/wale/WalePictures.h"
#include "reaction/wale/WaleReports.h"

using hanform::Label;
using vandra::g;

namespace {

using walepic::kErrTitle;
using walepic::kNE;
using walepic::Radio;

forms::CommandButton* WaleWindowsButton(QWidget* p, const QString& text, const QString& name) {
  return new forms::CommandButton(text, p, name);
}

QString WaleUnit(const char* label, const char* tail = "") { return hanform::UnitCaption(label, tail); }

// The box's value into a Single field, the not-entered marker when empty.
void WaleWindowsStore(forms::NumberBox* b, float& field) {
  field = b->IsNull() ? kNE : static_cast<float>(*b->Value());
}
// Inverse of WaleWindowsStore. The exact float comparison works because the marker is assigned as
// a constant and never computed.
void WaleWindowsPut(forms::NumberBox* b, float v) {
  if (v == kNE) b->SetNull();
  else b->SetValue(v);
}

}  // namespace

// ================================================================ frmCalc5

frmCalc5::frmCalc5(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmCalc5");
  setWindowTitle(QStringLiteral("鋼製腹起こし計算設定"));
  auto* lay = new QVBoxLayout(this);

  auto* fraLoad = new QGroupBox(QStringLiteral("作用荷重の選択　　　　　"), this);
  auto* gl = new QGridLayout(fraLoad);
  picSrc = new forms::PictureBox(fraLoad, "picSrc");
  // This box is never shown; it only holds the veil that GreyLoadPictures passes to SetPictureGray
  // together with each load picture.
  picSrc->hide();
  {
    // The veil has the same 200 by 90 size as the two load pictures' boxes below.
    QPixmap veil(200, 90);
    veil.fill(QColor(212, 208, 200));
    picSrc->SetPicture(veil);
  }
  const char* caps[] = {"等分布荷重", "集中荷重"};
  const char* notes[] = {"矢板、擁壁等に腹起こしとして設置する場合", "杭の腹起こしとして設置する場合"};
  for (int i = 0; i < 2; ++i) {
    optKH4[i] = Radio(fraLoad, QString::fromUtf8(caps[i]), QString("optKH4(%1)").arg(i));
    auto* pic = new ClickPicture(fraLoad, QString("PicSayou(%1)").arg(i));
    pic->clicked = [this, i] { PicSayou_Click(i); };
    PicSayou[i] = pic;
    PicSayou[i]->setFixedSize(200, 90);
    PicSayou[i]->SetPicture(walepic::Draw(i == 0 ? walepic::kLoadDistributed : walepic::kLoadConcentrated, {196, 86}));
    gl->addWidget(optKH4[i], 0, i);
    gl->addWidget(PicSayou[i], 1, i);
    gl->addWidget(Label(fraLoad, QString::fromUtf8(notes[i])), 2, i);
    // The model goes into work_ first because ApplyLoadModel reads KH_Sayou. Qt emits clicked for
    // a user's click or a call to click(), but not for setChecked(), so code that uses
    // setChecked() must do these steps itself.
    connect(optKH4[i], &QRadioButton::clicked, this, [this, i] {
      work_.KH_Sayou = static_cast<int16_t>(i);
      ApplyLoadModel();
      GreyLoadPictures(i);
    });
  }
  PmFBKajyuu = new forms::FlatButton(fraLoad, "PmFBKajyuu");
  gl->addWidget(PmFBKajyuu, 0, 2);
  connect(PmFBKajyuu, &forms::FlatButton::Click, this, [this] { walenotes::ShowHosokuKajyuu(this); });
  lay->addWidget(fraLoad);

  auto* mid = new QHBoxLayout;
  auto* fraCond = new QGroupBox(QStringLiteral("設計条件"), this);
  auto* gc = new QGridLayout(fraCond);
  imnTd = hanform::NumberBox(fraCond, "imnTd", "###0.0", 0.1, 9999.9);
  gc->addWidget(Label(fraCond, QStringLiteral("設計アンカー力　  　Td  ＝")), 0, 0);
  gc->addWidget(imnTd, 0, 1);
  gc->addWidget(Label(fraCond, WaleUnit("（tf／本）")), 0, 2);
  auto* fraSteel = new QGroupBox(QStringLiteral("腹起こし鋼材"), fraCond);
  auto* gs = new QGridLayout(fraSteel);
  CmbKouzaiType = new QComboBox(fraSteel);
  CmbKouzaiType->setObjectName("CmbKouzaiType");
  CmbKouzaiType->addItems({"SS400", "SS490"});
  gs->addWidget(Label(fraSteel, QStringLiteral("鋼材種別")), 0, 0);
  gs->addWidget(CmbKouzaiType, 0, 1);
  gs->addWidget(Label(fraSteel, QStringLiteral("(腹起こし工計算のみ)")), 0, 2);
  gc->addWidget(fraSteel, 1, 0, 1, 3);
  auto* fraAllow = new QGroupBox(QStringLiteral("許容応力度"), fraCond);
  auto* ga = new QHBoxLayout(fraAllow);
  optKH3[0] = Radio(fraAllow, QStringLiteral("長期"), "optKH3(0)");
  optKH3[1] = Radio(fraAllow, QStringLiteral("短期"), "optKH3(1)");
  ga->addWidget(optKH3[0]);
  ga->addWidget(optKH3[1]);
  gc->addWidget(fraAllow, 2, 0, 1, 3);
  auto* fraUse = new QGroupBox(QStringLiteral("使用鋼材の選択"), fraCond);
  auto* gu = new QGridLayout(fraUse);
  optKH1[0] = Radio(fraUse, QStringLiteral("Ｈ形鋼"), "optKH1(0)");
  optKH1[1] = Radio(fraUse, QStringLiteral("溝形鋼"), "optKH1(1)");
  imnKH2_5 = hanform::NumberBox(fraUse, "imnKH2_5", "0.0", 0, 4.9);
  imnKH2_5->SetDisplayFormat("0.0");
  LblFusyoku[0] = Label(fraUse, QStringLiteral("腐食しろ"), "LblFusyoku(0)");
  LblFusyoku[1] = Label(fraUse, "(mm)", "LblFusyoku(1)");
  gu->addWidget(optKH1[0], 0, 0);
  gu->addWidget(optKH1[1], 0, 1);
  gu->addWidget(LblFusyoku[0], 1, 0);
  gu->addWidget(imnKH2_5, 1, 1);
  gu->addWidget(LblFusyoku[1], 1, 2);
  gc->addWidget(fraUse, 3, 0, 1, 3);
  mid->addWidget(fraCond);

  auto* fraGeo = new QGroupBox(QStringLiteral("形状寸法"), this);
  auto* gg = new QGridLayout(fraGeo);
  imnKH_ln = hanform::NumberBox(fraGeo, "imnKH_ln", "#0", 1, 99);
  imnKH_L = hanform::NumberBox(fraGeo, "imnKH_L", "0.00", 0.01, 9.99);
  imnKH_ll = hanform::NumberBox(fraGeo, "imnKH_ll", "#0.00", 0, 10);
  imnKH_lr = hanform::NumberBox(fraGeo, "imnKH_lr", "#0.00", 0, 10);
  imnKH_alpha = hanform::NumberBox(fraGeo, "imnKH_alpha", "#0.0", 0, 90);
  imnKH_lB = hanform::NumberBox(fraGeo, "imnKH_lB", "#0.00", 0, 10);
  for (auto* b : {imnKH_ll, imnKH_lr, imnKH_alpha, imnKH_lB}) b->SetDisplayFormat(b->Format());
  LblSpan = Label(fraGeo, QStringLiteral("スパン数"), "LblSpan");
  Label1[0] = Label(fraGeo, QStringLiteral("スパン長"), "Label1(0)");
  Label1[1] = Label(fraGeo, QStringLiteral("アンカー傾角"), "Label1(1)");
  Label1[2] = Label(fraGeo, QStringLiteral("左張出し長"), "Label1(2)");
  Label1[3] = Label(fraGeo, QStringLiteral("右張出し長"), "Label1(3)");
  int r = 0;
  // Adds one caption, box and unit line and moves r on. Because r is captured by reference, the
  // six calls below leave it at 6, the grid row where the n and m group is then placed.
  auto row = [&](QLabel* cap, forms::NumberBox* box, const char* unit) {
    gg->addWidget(cap, r, 0);
    gg->addWidget(box, r, 1);
    gg->addWidget(Label(fraGeo, QString::fromUtf8(unit)), r, 2);
    ++r;
  };
  row(LblSpan, imnKH_ln, "");
  row(Label1[0], imnKH_L, "(m)");
  row(Label1[2], imnKH_ll, "(m)");
  row(Label1[3], imnKH_lr, "(m)");
  row(Label1[1], imnKH_alpha, "(°)");
  row(Label(fraGeo, QStringLiteral("ブラケット間隔")), imnKH_lB, "(m)");
  auto* fraNm = new QGroupBox(QStringLiteral("作用点の偏心距離 n、m の設定"), fraGeo);
  auto* gn = new QGridLayout(fraNm);
  OptnmCalcType[0] = Radio(fraNm, QStringLiteral("自動算出"), "OptnmCalcType(0)");
  OptnmCalcType[1] = Radio(fraNm, QStringLiteral("直接入力"), "OptnmCalcType(1)");
  imnKH_d3 = hanform::NumberBox(fraNm, "imnKH_d3", "###0", 1, 9999);
  imnKH4_14 = hanform::NumberBox(fraNm, "imnKH4_14", "###0", 1, 9999);
  imnKH4_15 = hanform::NumberBox(fraNm, "imnKH4_15", "###0", 1, 9999);
  lblKH_nm[0] = Label(fraNm, "d3 ＝", "lblKH_nm(0)");
  lblKH_nm[1] = Label(fraNm, "n ＝", "lblKH_nm(1)");
  lblKH_nm[2] = Label(fraNm, "m ＝", "lblKH_nm(2)");
  gn->addWidget(OptnmCalcType[0], 0, 0);
  gn->addWidget(lblKH_nm[0], 0, 1);
  gn->addWidget(imnKH_d3, 0, 2);
  gn->addWidget(Label(fraNm, "(mm)"), 0, 3);
  gn->addWidget(OptnmCalcType[1], 1, 0);
  gn->addWidget(lblKH_nm[1], 1, 1);
  gn->addWidget(imnKH4_14, 1, 2);
  gn->addWidget(Label(fraNm, "(mm)"), 1, 3);
  gn->addWidget(lblKH_nm[2], 2, 1);
  gn->addWidget(imnKH4_15, 2, 2);
  gn->addWidget(Label(fraNm, "(mm)"), 2, 3);
  PicHara = new forms::PictureBox(fraNm, "PicHara");
  PicHara->setFixedSize(150, 120);
  gn->addWidget(PicHara, 0, 4, 3, 1);
  gg->addWidget(fraNm, r, 0, 1, 3);
  mid->addWidget(fraGeo);
  lay->addLayout(mid);

  auto* bl = new QHBoxLayout;
  bl->addStretch();
  const char* bcaps[] = {"計算", "OK", "キャンセル"};
  for (int i = 0; i < 3; ++i) {
    cmdButton[i] = WaleWindowsButton(this, QString::fromUtf8(bcaps[i]), QString("cmdButton(%1)").arg(i));
    bl->addWidget(cmdButton[i]);
    connect(cmdButton[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
  }
  lay->addLayout(bl);

  // Events.
  connect(optKH3[0], &QRadioButton::clicked, this, [this] { work_.KH_Kyoyou = 0; });
  connect(optKH3[1], &QRadioButton::clicked, this, [this] { work_.KH_Kyoyou = 1; });
  // Unlike clicked, currentIndexChanged also fires when code changes the index, so Form_Load can
  // trigger this write too.
  connect(CmbKouzaiType, &QComboBox::currentIndexChanged, this,
          [this](int i) { work_.KH_KouzaiType = static_cast<int16_t>(i); });
  for (int i = 0; i < 2; ++i) {
    // The corrosion allowance can be edited for the H section only. Choosing the channel disables
    // the box and its labels but leaves KH_Sabishiro in work_ as it was.
    connect(optKH1[i], &QRadioButton::clicked, this, [this, i] {
      work_.KH_Kouzai = static_cast<int16_t>(i);
      CommonControl::SetEnabledColor(i == 0, imnKH2_5);
      LblFusyoku[0]->setEnabled(i == 0);
      LblFusyoku[1]->setEnabled(i == 0);
      ShowSteelPicture(i);
    });
    // The two modes use separate inputs: type 0 opens d3 for the automatic calculation, type 1
    // opens n and m for direct entry. The handler only switches what can be edited; the values of
    // the closed boxes stay in work_.
    connect(OptnmCalcType[i], &QRadioButton::clicked, this, [this, i] {
      work_.KH_nmCalcType = static_cast<int16_t>(i);
      CommonControl::SetEnabledColor(i == 1, imnKH4_14);
      CommonControl::SetEnabledColor(i == 1, imnKH4_15);
      CommonControl::SetEnabledColor(i == 0, imnKH_d3);
      lblKH_nm[0]->setEnabled(i == 0);
      lblKH_nm[1]->setEnabled(i == 1);
      lblKH_nm[2]->setEnabled(i == 1);
    });
  }
  // Ties a box to one Single field of work_ through a pointer to member. The connected lambda
  // copies b and field, so it stays valid after bind itself has gone out of scope. Each change is
  // stored at once, which is why Store needs to read no controls.
  auto bind = [this](forms::NumberBox* b, float frmCalc5::*unused, float typHanInf::*field) {
    (void)unused;
    connect(b, &forms::NumberBox::Change, this, [this, b, field] { ::WaleWindowsStore(b, work_.*field); });
  };
  bind(imnTd, nullptr, &typHanInf::KH_Td);
  bind(imnKH_alpha, nullptr, &typHanInf::KH_alfa);
  bind(imnKH2_5, nullptr, &typHanInf::KH_Sabishiro);
  bind(imnKH_d3, nullptr, &typHanInf::KH_d3);
  bind(imnKH4_14, nullptr, &typHanInf::KH_n);
  bind(imnKH4_15, nullptr, &typHanInf::KH_m);
  connect(imnKH_ln, &forms::NumberBox::Change, this, [this] {
    // The span count is a 16-bit integer, so an empty box stores the integer marker and not the
    // Single one used by the other fields.
    work_.KH_ln = imnKH_ln->IsNull() ? vb::kNotEnteredInt : static_cast<int16_t>(*imnKH_ln->Value());
  });
  connect(imnKH_L, &forms::NumberBox::Change, this, [this] {
    ::WaleWindowsStore(imnKH_L, work_.KH_l);
    // Under the point load the right spacing and bracket spacing are derived, so a new span length
    // must refresh them. During loading the refresh is held back, since Form_Load calls
    // ApplyLoadModel itself once the span boxes are filled.
    if (!loading_) ApplyLoadModel();
  });
  connect(imnKH_ll, &forms::NumberBox::Change, this, [this] {
    ::WaleWindowsStore(imnKH_ll, work_.KH_ll);
    if (!loading_) ApplyLoadModel();
  });
  connect(imnKH_lr, &forms::NumberBox::Change, this, [this] {
    // Only under the uniform load does this box hold the user's own entry. Under the point load it
    // shows a derived value, which must not replace KH_lr. ApplyLoadModel also relies on this test
    // to fill the box without a write; the bracket spacing below works the same way.
    if (work_.KH_Sayou == 0) ::WaleWindowsStore(imnKH_lr, work_.KH_lr);
  });
  connect(imnKH_lB, &forms::NumberBox::Change, this, [this] {
    if (work_.KH_Sayou == 0) ::WaleWindowsStore(imnKH_lB, work_.KH_LB);
  });
  for (auto* b : {imnTd, imnKH_ln, imnKH_L, imnKH_ll, imnKH_alpha, imnKH4_14, imnKH4_15, imnKH2_5, imnKH_lr,
                  imnKH_lB})
    b->SetClearOnDelete(true);
  // A typed value outside a box's range is refused with the range, as in
  // the other input windows, never silently moved to the nearest bound.
  const std::pair<forms::NumberBox*, const char*> items[] = {
      {imnTd, "設計アンカー力"}, {imnKH2_5, "腐食しろ"},     {imnKH_ln, "スパン数"},
      {imnKH_L, "スパン長"},     {imnKH_alpha, "アンカー傾角"}, {imnKH_lB, "ブラケット間隔"},
      {imnKH_d3, "d3"},          {imnKH4_14, "n"},              {imnKH4_15, "m"}};
  // The boxes for the left and right lengths are absent from the list because their captions
  // change with the load model; ApplyLoadModel gives them their messages.
  for (const auto& [box, item] : items) box->SetRangeMessage(QString::fromUtf8(item));
  SetFixedDialogStyle();
}

void frmCalc5::Form_Load() {
  // Marks the filling of the boxes so that their Change handlers do not run ApplyLoadModel for
  // each value. ShowForm must have copied the globals into work_ before this method runs.
  loading_ = true;
  g.GoOtherFormFlag = false;
  g.GoAutoCalcFlag = false;
  // Type_Han is used as an array index, so a value outside the table is skipped and the title
  // keeps its earlier text.
  if (work_.Type_Han >= 0 && work_.Type_Han < hantype::kCount)
    work_.Han_Title = g.HanTypeNames[static_cast<size_t>(work_.Type_Han)];
  const int sayou = work_.KH_Sayou == 1 ? 1 : 0;
  // setChecked() does not emit clicked, so the pictures are greyed explicitly here and the load
  // model is applied further down, after the span values are in.
  optKH4[sayou]->setChecked(true);
  GreyLoadPictures(sayou);
  optKH3[work_.KH_Kyoyou == 1 ? 1 : 0]->setChecked(true);
  CmbKouzaiType->setCurrentIndex(work_.KH_KouzaiType == 1 ? 1 : 0);
  const int kouzai = work_.KH_Kouzai == 1 ? 1 : 0;
  // click() is used on purpose in place of setChecked(): it runs the handler, which sets the state
  // of the corrosion box and draws the section picture.
  optKH1[kouzai]->click();
  mSubHanryoku::SetNumberBox(imnTd, forms::Entered(work_.KH_Td));
  mSubHanryoku::SetNumberBox(imnKH2_5, forms::Entered(work_.KH_Sabishiro));
  // A value that was not entered gives an empty optional, and the box is then left untouched.
  if (auto v = forms::Entered(work_.KH_ln)) imnKH_ln->SetValue(*v);
  if (auto v = forms::Entered(work_.KH_l)) imnKH_L->SetValue(*v);
  if (auto v = forms::Entered(work_.KH_ll)) imnKH_ll->SetValue(*v);
  mSubHanryoku::SetNumberBox(imnKH_alpha, forms::Entered(work_.KH_alfa));
  // This call also fills the right length and bracket spacing boxes, which Form_Load sets nowhere
  // else.
  ApplyLoadModel();
  // As with the steel choice, click() runs the handler, so the d3, n and m boxes open or close to
  // match the stored type.
  OptnmCalcType[work_.KH_nmCalcType == 1 ? 1 : 0]->click();
  mSubHanryoku::SetNumberBox(imnKH_d3, forms::Entered(work_.KH_d3));
  mSubHanryoku::SetNumberBox(imnKH4_14, forms::Entered(work_.KH_n));
  mSubHanryoku::SetNumberBox(imnKH4_15, forms::Entered(work_.KH_m));
  loading_ = false;
}

void frmCalc5::ApplyLoadModel() {
  const bool conc = work_.KH_Sayou == 1;
  // The user's own entries are taken before the core call, so the uniform-load branch shows them
  // as they stood before it.
  const float lr = work_.KH_lr, lb = work_.KH_LB;
  frmCalc5Core::ApplyLoadModel(work_, work2_);
  // Filling the boxes must not write the derived spans into the own fields.
  const int16_t sayou = work_.KH_Sayou;
  // Holding KH_Sayou at 1 shuts the Change handlers of both boxes, which store only at 0. If KH_lr
  // is 0.5 and the derived KH_S_lr is 2, the box shows 2 while its handler leaves KH_lr at 0.5.
  // The real model was saved above and must be put back after the filling, or later typing would
  // not be stored.
  work_.KH_Sayou = 1;
  if (conc) {
    // The derived value can be missing too, for example while the spans it depends on are not
    // entered; the box is then emptied so that no earlier number stays visible.
    if (work2_.KH_S_lr == kNE) imnKH_lr->SetNull();
    else mSubHanryoku::SetNumberBox(imnKH_lr, work2_.KH_S_lr);
    if (work2_.KH_S_LB == kNE) imnKH_lB->SetNull();
    else mSubHanryoku::SetNumberBox(imnKH_lB, work2_.KH_S_LB);
  } else {
    WaleWindowsPut(imnKH_lr, lr);
    WaleWindowsPut(imnKH_lB, lb);
  }
  work_.KH_Sayou = sayou;
  for (auto* b : {imnKH_lr, imnKH_lB}) {
    // Under the point load both boxes are for display only: read-only, without a frame, out of the
    // tab order and in another background colour. The uniform load restores all four properties,
    // so each switch must set every one of them.
    b->SetReadOnly(conc);
    b->setFrame(!conc);
    b->setFocusPolicy(conc ? Qt::NoFocus : Qt::StrongFocus);
    b->SetBackColor(conc ? static_cast<int32_t>(0x8000000Fu) : static_cast<int32_t>(0x80000005u));
  }
  // The captions are set before the range messages, which take their item names from these labels.
  Label1[2]->setText(conc ? QStringLiteral("左間隔長") : QStringLiteral("左張出し長"));
  Label1[3]->setText(conc ? QStringLiteral("右間隔長") : QStringLiteral("右張出し長"));
  imnKH_ll->SetRangeMessage(Label1[2]->text());
  imnKH_lr->SetRangeMessage(Label1[3]->text());
  // The number of spans is an input of the uniform-load model only.
  CommonControl::SetEnabledColor(!conc, imnKH_ln);
  LblSpan->setEnabled(!conc);
}

void frmCalc5::PicSayou_Click(int i) {
  // A click on the picture of the current model changes nothing, so it ends here.
  if (i == work_.KH_Sayou) return;
  GreyLoadPictures(i);
  // Clicking the radio button runs its handler, so picture and button share one path for storing
  // and applying the model.
  optKH4[i]->click();
}

void frmCalc5::GreyLoadPictures(int model) {
  for (int i = 0; i < 2; ++i) {
    // Both pictures are redone on each call: the chosen one is passed true and the other false, so
    // no picture keeps the state of an earlier choice.
    bool normal = model == i;
    basPicGray::SetPictureGray(*PicSayou[i], *picSrc, normal);
  }
}

// The index doubles as the drawing's variant, 0 for the H section and 1 for the channel.
void frmCalc5::ShowSteelPicture(int i) { PicHara->SetPicture(walepic::Draw(walepic::kWalePair, {146, 116}, i)); }

void frmCalc5::Store() {
  // Set by 計算 as well as OK. After a calculation the globals are already written, so ShowForm
  // returns true even if the dialog is then cancelled.
  result_ = true;
  g.HanInf = work_;
  g.Han2Inf = work2_;
}

void frmCalc5::cmdButton_Click(int i) {
  switch (i) {
    case 0: {
      frmCalc5Core::Check c = frmCalc5Core::CheckWaleInput(work_);
      // Message and error are separate: a message without the error flag is shown and the
      // calculation goes on, while an error keeps the dialog open with nothing stored.
      if (!c.message.empty())
        mSubHanryoku::MsgBox(Q(c.message), forms::vbExclamation | forms::vbOKOnly, kErrTitle, this);
      if (c.error) return;
      // The result window is built on the globals, so the edited copies must be there before it
      // opens.
      Store();
      frmKHRes1::ShowForm(this);
      // Takes back whatever the windows opened from here left in the globals; otherwise a later OK
      // would overwrite it with the older copies.
      work_ = g.HanInf;
      work2_ = g.Han2Inf;
      break;
    }
    case 1:
      // OK does not call CheckWaleInput, so the stored input may still hold not-entered markers.
      Store();
      accept();
      break;
    default: reject(); break;
  }
}

bool frmCalc5::ShowForm(QWidget* owner) {
  frmCalc5 w(owner);
  // The copies must be in place before Form_Load, which reads only work_ for the input values.
  // They keep edits away from the globals until Store.
  w.work_ = g.HanInf;
  w.work2_ = g.Han2Inf;
  w.result_ = false;
  w.Form_Load();
  forms::ExecModal(&w);
  return w.result_;
}

// ================================================================ frmKHRes1

frmKHRes1::frmKHRes1(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmKHRes1");
  setWindowTitle(QStringLiteral("鋼製腹起こし計算結果"));
  // The core is bound to the global records when the window is constructed, so the caller has to
  // store its input first.
  core_ = std::make_unique<frmKHRes1Core>(g.Wale, g.HanInf, g.Han2Inf, basKikaku::Tables(), g.UnitFlag);
  auto* lay = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* fix = new QGroupBox(this);
  auto* gf = new QGridLayout(fix);
  lblKHtype = Label(fix, {}, "lblKHtype");
  lblKH7_21_2 = Label(fix, {}, "lblKH7_21_2");
  lblKH7_21_9 = Label(fix, {}, "lblKH7_21_9");
  lblKH7_21_10 = Label(fix, {}, "lblKH7_21_10");
  gf->addWidget(lblKHtype, 0, 0, 1, 3);
  gf->addWidget(Label(fix, "Td  ＝"), 1, 0);
  gf->addWidget(lblKH7_21_2, 1, 1);
  gf->addWidget(Label(fix, WaleUnit("（tf／本）")), 1, 2);
  gf->addWidget(Label(fix, QStringLiteral("許容曲げ応力度　σsa  ＝")), 2, 0);
  gf->addWidget(lblKH7_21_9, 2, 1);
  gf->addWidget(Label(fix, WaleUnit("（kgf／cm", "²)")), 2, 2);
  gf->addWidget(Label(fix, QStringLiteral("許容せん断応力度　τsa  ＝")), 3, 0);
  gf->addWidget(lblKH7_21_10, 3, 1);
  gf->addWidget(Label(fix, WaleUnit("（kgf／cm", "²)")), 3, 2);
  top->addWidget(fix);
  auto* forces = new QGroupBox(this);
  auto* gd = new QGridLayout(forces);
  auto* fraJoubu = Label(forces, QStringLiteral("上部腹起こし"), "fraJoubu");
  auto* lower = Label(forces, QStringLiteral("下部腹起こし"), "lblUDtitle(1)");
  for (int i = 0; i < 6; ++i) {
    // The names run from lblKH7_21_3 to lblKH7_21_8. The array order is upper Mx and Sx, then
    // lower Mx, Sx, My and Sy, and ShowDesignForces writes the texts by the same index.
    forceLabels[i] = Label(forces, {}, QString("lblKH7_21_%1").arg(i + 3));
    forceLabels[i]->setFrameShape(QFrame::Panel);
    forceLabels[i]->setFrameShadow(QFrame::Sunken);
    forceLabels[i]->setMinimumWidth(70);
    forceLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  gd->addWidget(fraJoubu, 0, 0);
  gd->addWidget(Label(forces, "Mxmax ="), 0, 1);
  gd->addWidget(forceLabels[0], 0, 2);
  gd->addWidget(Label(forces, WaleUnit("（tf・m）")), 0, 3);
  gd->addWidget(Label(forces, "Sxmax ="), 0, 4);
  gd->addWidget(forceLabels[1], 0, 5);
  gd->addWidget(Label(forces, WaleUnit("（tf）")), 0, 6);
  gd->addWidget(lower, 1, 0);
  gd->addWidget(Label(forces, "Mxmax ="), 1, 1);
  gd->addWidget(forceLabels[2], 1, 2);
  gd->addWidget(Label(forces, WaleUnit("（tf・m）")), 1, 3);
  gd->addWidget(Label(forces, "Sxmax ="), 1, 4);
  gd->addWidget(forceLabels[3], 1, 5);
  gd->addWidget(Label(forces, WaleUnit("（tf）")), 1, 6);
  gd->addWidget(Label(forces, "Mymax ="), 2, 1);
  gd->addWidget(forceLabels[4], 2, 2);
  gd->addWidget(Label(forces, WaleUnit("（tf・m）")), 2, 3);
  gd->addWidget(Label(forces, "Symax ="), 2, 4);
  gd->addWidget(forceLabels[5], 2, 5);
  gd->addWidget(Label(forces, WaleUnit("（tf）")), 2, 6);
  top->addWidget(forces);
  PicModel = new forms::PictureBox(this, "PicModel");
  PicModel->setFixedSize(130, 110);
  top->addWidget(PicModel);
  lay->addLayout(top);

  grdKHRes1 = new forms::Grid(this);
  grdKHRes1->setObjectName("grdKHRes1");
  grdKHRes1->SetMaxCols(18);
  grdKHRes1->SetColHeaderRows(2);
  grdKHRes1->SetRowHeadersShow(false);
  const char* up[] = {"対象", "呼称", "", "標準断面寸法(mm)", "", "", "", "作用点の偏心距離 (mm)", "", "", "", "",
                      "応力度上部(N/mm2)", "", "応力度下部(N/mm2)", "", "", "w"};
  const char* lo[] = {"", "高さ", "辺", "H", "B", "t1", "t2", "d1", "d2", "L", "n", "m", "σ", "τ", "σ", "τx", "τy", ""};
  for (int c = 1; c <= 18; ++c) {
    // Grid columns count from 1 and the caption arrays from 0. Row -1000 is the upper header line
    // and row 0 the lower one.
    grdKHRes1->SetText(c, -1000, up[c - 1]);
    grdKHRes1->SetText(c, 0, lo[c - 1]);
    grdKHRes1->SetColWidth(c, c == 1 ? 4 : 6);
  }
  // The arguments are column, row, columns and rows. The first and last columns span both header
  // lines; the span from 4 covers H, B, t1 and t2, and the one from 8 covers d1 to m.
  grdKHRes1->AddCellSpan(1, -1000, 1, 2);
  grdKHRes1->AddCellSpan(2, -1000, 2, 1);
  grdKHRes1->AddCellSpan(4, -1000, 4, 1);
  grdKHRes1->AddCellSpan(8, -1000, 5, 1);
  grdKHRes1->AddCellSpan(13, -1000, 2, 1);
  grdKHRes1->AddCellSpan(15, -1000, 3, 1);
  grdKHRes1->AddCellSpan(18, -1000, 1, 2);
  grdKHRes1->SetVisibleRows(10);
  grdKHRes1->setMinimumWidth(900);
  CommonControl::SetSpreadStyle(*grdKHRes1);
  // "応力度上部(N/mm2)" over two columns whole at the program's font
  for (int c : {2, 4, 8, 13, 15}) grdKHRes1->FitSpanToText(c, -1000);
  lay->addWidget(grdKHRes1);
  connect(grdKHRes1, &forms::Grid::ButtonClicked, this, [this](int col, int row, int down) {
    // Only the check boxes of column 1 select a row.
    if (col == 1) Tick(row, down != 0);
  });

  auto* bottom = new QWidget(this);
  bottom->setObjectName("FrameButton");
  auto* bl = new QHBoxLayout(bottom);
  chkKHOut = new QCheckBox(QStringLiteral("OUT表示する"), bottom);
  chkKHOut->setObjectName("chkKHOut");
  chkKHOut->setChecked(true);
  bl->addWidget(chkKHOut);
  cmdKHRES1_24 = WaleWindowsButton(bottom, QStringLiteral("ブラケットの計算"), "cmdKHRES1_24");
  bl->addWidget(cmdKHRES1_24);
  bl->addStretch();
  const char* listCaps[] = {"一覧表印刷", "一覧表プレビュー", "一覧表Word"};
  const char* repCaps[] = {"報告書印刷", "報告書プレビュー", "報告書Word"};
  for (int i = 0; i < 3; ++i) {
    cmdKHRES1_25[i] = WaleWindowsButton(bottom, QString::fromUtf8(listCaps[i]), QString("cmdKHRES1_25(%1)").arg(i));
    cmdKHRES1_26[i] = WaleWindowsButton(bottom, QString::fromUtf8(repCaps[i]), QString("cmdKHRES1_26(%1)").arg(i));
  }
  for (auto* b : cmdKHRES1_25) bl->addWidget(b);
  for (auto* b : cmdKHRES1_26) bl->addWidget(b);
  cmdKHRES1_27 = WaleWindowsButton(bottom, QStringLiteral("閉じる"), "cmdKHRES1_27");
  bl->addWidget(cmdKHRES1_27);
  lay->addWidget(bottom);
  for (int16_t i = 0; i < 3; ++i) {
    // The button index is the output way, and the second argument separates the list (2) from the
    // calculation report (1).
    connect(cmdKHRES1_25[i], &QPushButton::clicked, this, [this, i] { Report(i, 2); });
    connect(cmdKHRES1_26[i], &QPushButton::clicked, this, [this, i] { Report(i, 1); });
  }
  // The refill rebuilds the check boxes, so toggling this option clears the ticked row.
  connect(chkKHOut, &QCheckBox::clicked, this, [this] { FillWaleGrid(); });
  connect(cmdKHRES1_24, &QPushButton::clicked, this, [this] { frmBR1::ShowForm(this); });
  connect(cmdKHRES1_27, &QPushButton::clicked, this, [this] { accept(); });
  SetFixedDialogStyle();
}

bool frmKHRes1::ShowForm(QWidget* owner) {
  frmKHRes1 w(owner);
  // Init comes before Fill, and a failure in either shows a message and returns before the window
  // opens. The messages therefore belong to the owner and not to this window.
  if (!w.core_->Init()) {
    mSubHanryoku::MsgBox(QString::fromUtf8(frmKHRes1Core::kNoGravitationalUnits), forms::vbExclamation, kErrTitle,
                         owner);
    return false;
  }
  // This first fill tests whether the numbers can be calculated. FillWaleGrid below fills again
  // with the state of the OUT check box, which starts checked.
  if (!w.core_->Fill(false)) {
    mSubHanryoku::MsgBox(QString::fromUtf8(hancalc::kNumbersMessage), forms::vbExclamation, kErrTitle, owner);
    return false;
  }
  g.Wale.HaraReportKind = 0;
  const auto fixed = w.core_->FixedTexts();
  w.lblKHtype->setText(Q(w.core_->TypeText()));
  w.lblKH7_21_2->setText(Q(fixed[0]));
  w.lblKH7_21_9->setText(Q(fixed[1]));
  w.lblKH7_21_10->setText(Q(fixed[2]));
  w.FillWaleGrid();
  w.PicModel->SetPicture(walepic::Draw(walepic::kWalePair, {126, 106}, g.HanInf.KH_Kouzai == 0 ? 0 : 1));
  forms::ExecModal(&w);
  return true;
}

void frmKHRes1::FillWaleGrid() {
  // Drawing is off while the cells are written and must be turned on again at the end.
  grdKHRes1->SetReDraw(false);
  if (!core_->Fill(chkKHOut->isChecked()))
    mSubHanryoku::MsgBox(QString::fromUtf8(hancalc::kNumbersMessage), forms::vbExclamation, kErrTitle, this);
  // The rows are read after Fill, which renews them; grid row r shows element r - 1.
  const auto& rows = g.Wale.KHResultRows;
  grdKHRes1->SetMaxRows(static_cast<int32_t>(rows.size()));
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
    const walecalc::WaleRow& row = rows[static_cast<size_t>(r - 1)];
    // The grid works on a current cell: SetCol and SetRow choose it, and the type, value and
    // colour calls that follow apply to it.
    grdKHRes1->SetCol(1);
    grdKHRes1->SetRow(r);
    grdKHRes1->SetCellType(sheet::CellTypeCheckBox);
    grdKHRes1->SetTypeCheckCenter(true);
    grdKHRes1->SetValue("0");
    const auto texts = core_->RowTexts(row);
    const bool out[] = {row.out.SigmaUpper, row.out.TauUpper, row.out.SigmaLower, row.out.TauxLower,
                        row.out.TauyLower};
    for (int c = 2; c <= 18; ++c) {
      grdKHRes1->SetCol(c);
      grdKHRes1->SetRow(r);
      grdKHRes1->SetCellType(sheet::CellTypeStaticText);
      grdKHRes1->SetTypeHAlign(sheet::TypeHAlignRight);
      // Column 1 is the check box, so the texts start at column 2: column 2 takes text 0 and
      // column 18 takes text 16.
      grdKHRes1->SetText(texts[static_cast<size_t>(c - 2)]);
      // Columns 13 to 17 are the five stresses and map to out[0] to out[4]; column 14, for
      // example, tests TauUpper. The range test comes first so that other columns never index the
      // array.
      grdKHRes1->SetForeColor(c >= 13 && c <= 17 && out[c - 13] ? 0x0000FF : 0x000000);
    }
  }
  // A heavy anchor on a light section gives stresses of five digits and
  // more: the columns grow to them, or the cell would cut off leading digits.
  for (int c = 2; c <= 18; ++c) grdKHRes1->FitColToText(c);
  grdKHRes1->SetReDraw(true);
  // A new list has no ticked row, so the bracket calculation and the calculation report wait for a
  // tick. The list outputs need no selected row and stay enabled.
  cmdKHRES1_24->setEnabled(false);
  for (auto* b : cmdKHRES1_26) b->setEnabled(false);
  ShowDesignForces();
}

void frmKHRes1::Tick(int row, bool on) {
  const int before = core_->Tick(row, on);
  // Keeps at most one row ticked. The core returns the row that gives way: if ticking row 5
  // returns 2, the box of row 2 is cleared. Rows count from 1, so 0 or less means there is nothing
  // to clear.
  if (before > 0) {
    grdKHRes1->SetCol(1);
    grdKHRes1->SetRow(before);
    grdKHRes1->SetValue("0");
  }
  // Selected() is asked after the core has taken the tick, so removing the last tick disables the
  // buttons again.
  cmdKHRES1_24->setEnabled(core_->Selected());
  for (auto* b : cmdKHRES1_26) b->setEnabled(core_->Selected());
  ShowDesignForces();
}

void frmKHRes1::Report(int16_t index, int16_t which) {
  // The kind is shared global state that Request expects its caller to set, so it is set for each
  // request and not only when the window opens.
  g.Wale.HaraReportKind = 0;
  walereports::Request(this, index, which);
}

// Runs after each refill and each tick, so the six forces follow the core's current selection.
void frmKHRes1::ShowDesignForces() {
  const auto t = core_->DesignForceTexts();
  for (int i = 0; i < 6; ++i) forceLabels[i]->setText(Q(t[static_cast<size_t>(i)]));
}
