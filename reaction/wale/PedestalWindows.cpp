/*
 * Runs two modal dialogs for a steel pedestal and its bearing plate: the main one edits the stored
 * design conditions, the second works out pedestal dimensions from a few measurements. Edits in
 * the main dialog go box by box into the core's work record, and the core then returns captions
 * and enable states that are painted back on the form. The global records change on OK, on Cancel,
 * which puts the backup back, and on a report request, which needs the current values there. The
 * second dialog calculates on a copy of its caller's values and reports through its return value
 * whether the result was accepted. Handlers are connected in the constructors and the stored
 * values are filled in afterwards, so filling a box runs the same path as typing into it.
 */
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Pictures.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/facade/VandraState.h"
#include "reaction/results/DlgDBPlateNut.h"
#include "reaction/wale/WalePictures.h"
#include "reaction/wale/WaleReports.h"
#include "reaction/wale/WaleWindows.h"

using hanform::Label;
using vandra::g;

namespace {

// Marks a float field that has no entry. The code tests for it with plain inequality, so a field
// has to hold exactly this value to count as empty.
constexpr float kPedestalWindowsNE = vb::kNotEnteredSng;

// A tag (whole digits, decimals) gives the box its SI pattern, range and
// display when the window is relabelled for SI.
forms::NumberBox* PedestalWindowsBox(QWidget* p, const char* name, const char* fmt, double max,
                                     const char* tag = nullptr) {
  // Each box starts with a lower limit of 0, so a box that has to show negative numbers must lower
  // its minimum afterwards, as the result boxes of frmCalcDaiza do.
  auto* b = hanform::NumberBox(p, name, fmt, 0, max);
  b->SetDisplayFormat(fmt);
  // For example, "41" stands for four whole digits and one decimal and goes with "###0.0", while
  // "50" goes with "####0". Keep the tag and the format in step when changing either.
  if (tag) b->SetTag(QString::fromLatin1(tag));
  return b;
}

}  // namespace

// ================================================================ frmBR3

frmBR3::frmBR3(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmBR3");
  setWindowTitle(QStringLiteral("鋼製台座・支圧板の計算条件"));
  // The core has to exist before the Bind calls further down, because they keep references to
  // fields inside its work record.
  core_ = std::make_unique<frmBR3Core>(g.Wale, g.HanInf, g.Han2Inf, g.UnitFlag);
  auto* lay = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  FrameButton = new QWidget(this);
  FrameButton->setObjectName("FrameButton");
  auto* fl = new QVBoxLayout(FrameButton);
  auto* fraPed = new QGroupBox(QStringLiteral("台座の検討条件"), FrameButton);
  auto* gp = new QGridLayout(fraPed);
  imnBR3_23 = PedestalWindowsBox(fraPed, "imnBR3_23", "####0", 99999, "50");
  imnBR3_24 = PedestalWindowsBox(fraPed, "imnBR3_24", "####0", 99999, "50");
  imnBR3_25 = PedestalWindowsBox(fraPed, "imnBR3_25", "####0", 99999, "50");
  imnBR3_26 = PedestalWindowsBox(fraPed, "imnBR3_26", "####0", 99999);
  imnBR3_27 = PedestalWindowsBox(fraPed, "imnBR3_27", "###0.0", 9999.9, "41");
  imnBR3_28 = PedestalWindowsBox(fraPed, "imnBR3_28", "###0.0", 9999.9, "41");
  imnBR3_29 = PedestalWindowsBox(fraPed, "imnBR3_29", "###0.0", 9999.9, "41");
  // b and L are results, not entries: b is filled from the core when a changes, and L is set once
  // in ShowForm.
  for (auto* b : {imnBR3_25, imnBR3_26}) b->SetReadOnly(true);
  lblBR3_27 = Label(fraPed, "(h1≧      )(mm)", "lblBR3_27");
  lblBR3_28 = Label(fraPed, "(h2≧      )(mm)", "lblBR3_28");
  lblBR3_29 = Label(fraPed, "(h3≧      )(mm)", "lblBR3_29");
  Cmdt = new forms::FlatButton(fraPed, "Cmdt");
  CmdCalc = new forms::CommandButton(QStringLiteral("寸法自動算出"), fraPed, "CmdCalc");
  int r = 0;
  auto row = [&](const QString& cap, forms::NumberBox* b, QWidget* tail) {
    gp->addWidget(Label(fraPed, cap), r, 0);
    gp->addWidget(b, r, 1);
    gp->addWidget(tail ? tail : Label(fraPed, "(mm)"), r, 2);
    ++r;
  };
  row(QStringLiteral("台座部材の厚さ　t1"), imnBR3_23, nullptr);
  gp->addWidget(Cmdt, 0, 3);
  row(QStringLiteral("作用点　a"), imnBR3_24, nullptr);
  gp->addWidget(CmdCalc, 1, 3);
  row("b", imnBR3_25, nullptr);
  row("L", imnBR3_26, nullptr);
  row(QStringLiteral("A点の部材高　h1"), imnBR3_27, lblBR3_27);
  row(QStringLiteral("B点の部材高　h2"), imnBR3_28, lblBR3_28);
  row(QStringLiteral("荷重作用点の部材高　h3"), imnBR3_29, lblBR3_29);
  fl->addWidget(fraPed);

  auto* fraPlate = new QGroupBox(QStringLiteral("支圧板の検討条件"), FrameButton);
  auto* pl = new QVBoxLayout(fraPlate);
  auto* fraModel = new QGroupBox(QStringLiteral("プレート検討式の選択"), fraPlate);
  auto* ml = new QHBoxLayout(fraModel);
  const char* caps[] = {"日本アンカー協会", "等分布荷重モデル", "集中荷重モデル"};
  for (int i = 0; i < 3; ++i) {
    OptPCalcType[i] = new QRadioButton(QString::fromUtf8(caps[i]), fraModel);
    OptPCalcType[i]->setObjectName(QString("OptPCalcType(%1)").arg(i));
  }
  // The array index is the value stored in KD_CalcType, while the screen order is 0, 2, 1. To
  // rearrange the buttons change this list, not the indexes, or stored conditions would select
  // another model.
  for (int i : {0, 2, 1}) ml->addWidget(OptPCalcType[i]);
  CmdPlate = new forms::FlatButton(fraModel, "CmdPlate");
  ml->addWidget(CmdPlate);
  pl->addWidget(fraModel);
  auto* gG = new QHBoxLayout;
  imnBR3_32 = PedestalWindowsBox(fraPlate, "imnBR3_32", "##0", 999, "30");
  gG->addWidget(Label(fraPlate, QStringLiteral("台座のフランジの幅　G")));
  gG->addWidget(imnBR3_32);
  gG->addWidget(Label(fraPlate, "(mm)"));
  pl->addLayout(gG);
  FrameKajyuModel = new QGroupBox(fraPlate);
  FrameKajyuModel->setObjectName("FrameKajyuModel");
  auto* gk = new QGridLayout(FrameKajyuModel);
  imnBR3_31 = PedestalWindowsBox(FrameKajyuModel, "imnBR3_31", "##0", 999, "30");
  imnBR3_33 = PedestalWindowsBox(FrameKajyuModel, "imnBR3_33", "##0", 999, "30");
  CmdRefer = new forms::CommandButton(QStringLiteral("参考値"), FrameKajyuModel, "CmdRefer");
  lblx = Label(FrameKajyuModel, {}, "lblx");
  lblMessage = Label(FrameKajyuModel, QStringLiteral("X≦0より、せん断力・曲げモーメントは発生しない。"), "lblMessage");
  lblMessage->setStyleSheet("color: red");
  gk->addWidget(Label(FrameKajyuModel, QStringLiteral("アンカーヘッド(ナット)の径　Dr")), 0, 0);
  gk->addWidget(imnBR3_31, 0, 1);
  gk->addWidget(Label(FrameKajyuModel, "(mm)"), 0, 2);
  gk->addWidget(CmdRefer, 0, 3);
  gk->addWidget(Label(FrameKajyuModel, QStringLiteral("プレートの孔径　D")), 1, 0);
  gk->addWidget(imnBR3_33, 1, 1);
  gk->addWidget(Label(FrameKajyuModel, "(mm)"), 1, 2);
  gk->addWidget(Label(FrameKajyuModel, QStringLiteral("X　＝ (G - Dr) / 2 ＝ ")), 2, 0);
  gk->addWidget(lblx, 2, 1);
  gk->addWidget(Label(FrameKajyuModel, "(mm)"), 2, 2);
  gk->addWidget(lblMessage, 3, 0, 1, 4);
  pl->addWidget(FrameKajyuModel);
  FrameToubunpu = new QGroupBox(fraPlate);
  FrameToubunpu->setObjectName("FrameToubunpu");
  auto* gt = new QHBoxLayout(FrameToubunpu);
  imNuDash = PedestalWindowsBox(FrameToubunpu, "imNuDash", "##0", 999, "30");
  gt->addWidget(Label(FrameToubunpu, QStringLiteral("上部プレート辺長　u'")));
  gt->addWidget(imNuDash);
  gt->addWidget(Label(FrameToubunpu, "(mm)"));
  pl->addWidget(FrameToubunpu);
  auto* fraSize = new QGroupBox(QStringLiteral("支圧板寸法"), fraPlate);
  auto* gz = new QGridLayout(fraSize);
  imnBR3_34 = PedestalWindowsBox(fraSize, "imnBR3_34", "###0", 9999, "40");
  imnBR3_35 = PedestalWindowsBox(fraSize, "imnBR3_35", "###0", 9999, "40");
  lblSide = Label(fraSize, QStringLiteral("プレート辺長"), "lblSide");
  lblThick = Label(fraSize, QStringLiteral("プレート厚さ"), "lblThick");
  lblBR3_34 = Label(fraSize, "(u ≧      )(mm)", "lblBR3_34");
  lblBR3_35 = Label(fraSize, "(t2≧      )(mm)", "lblBR3_35");
  gz->addWidget(lblSide, 0, 0);
  gz->addWidget(imnBR3_34, 0, 1);
  gz->addWidget(lblBR3_34, 0, 2);
  gz->addWidget(lblThick, 1, 0);
  gz->addWidget(imnBR3_35, 1, 1);
  gz->addWidget(lblBR3_35, 1, 2);
  pl->addWidget(fraSize);
  fl->addWidget(fraPlate);
  top->addWidget(FrameButton);
  auto* pics = new QVBoxLayout;
  PicModel = new forms::PictureBox(this, "PicModel");
  PicModel->setFixedSize(220, 200);
  PicPlate = new forms::PictureBox(this, "PicPlate");
  PicPlate->setFixedSize(220, 120);
  pics->addWidget(PicModel);
  pics->addWidget(PicPlate);
  pics->addStretch();
  top->addLayout(pics);
  lay->addLayout(top);
  auto* bl = new QHBoxLayout;
  const char* rcaps[] = {"報告書印刷", "プレビュー", "Word出力"};
  // The index is passed on as the output mode: 0 prints, 1 previews and 2 writes to Word. The
  // buttons are laid out in reverse, and each handler captures its own i by value because the loop
  // variable is gone when the click comes.
  for (int i : {2, 1, 0}) {
    cmdBR3_36[i] = new forms::CommandButton(QString::fromUtf8(rcaps[i]), this, QString("cmdBR3_36(%1)").arg(i));
    connect(cmdBR3_36[i], &QPushButton::clicked, this, [this, i] { cmdBR3_36_Click(static_cast<int16_t>(i)); });
    bl->addWidget(cmdBR3_36[i]);
  }
  bl->addStretch();
  cmdBR3_37 = new forms::CommandButton("OK", this, "cmdBR3_37");
  CmdCancel = new forms::CommandButton(QStringLiteral("キャンセル"), this, "CmdCancel");
  bl->addWidget(cmdBR3_37);
  bl->addWidget(CmdCancel);
  lay->addLayout(bl);

  frmBR3Core& c = *core_;
  // The connections come after all widgets have been created, since the handlers write to other
  // boxes and labels than the one that changed.
  Bind(imnBR3_23, c.work.KD_t1, &frmBR3::Height);
  connect(imnBR3_24, &forms::NumberBox::Change, this, [this] {
    frmBR3Core& c = *core_;
    if (!imnBR3_24->IsNull()) c.work.KD_a = static_cast<float>(*imnBR3_24->Value());
    // b is blanked before a is tested, so a value worked out for an earlier a does not stay on
    // screen when the new one is zero or negative.
    imnBR3_25->SetNull();
    if (!(c.work.KD_a > 0)) return;
    // b is shown only when the core accepts the new action point; otherwise its box stays blank,
    // though the height captions are still refreshed.
    if (c.ActionPointChanged()) imnBR3_25->SetValue(c.work.KD_b);
    Height();
  });
  // The upper limit of a is L, which is known only at run time, so it is tested here and not
  // through the box's maximum. With L = 500, an entry of 500 passes, while 501 brings up the
  // message, resets the field to not entered and cancels the validation.
  connect(imnBR3_24, &forms::NumberBox::Validate, this, [this](bool& cancel) {
    frmBR3Core& c = *core_;
    if (!imnBR3_24->IsNull() && c.work.KD_a > c.L()) {
      mSubHanryoku::MsgBox(QStringLiteral("入力範囲を超えました。Lの範囲で入力して下さい。"), forms::vbExclamation,
                           QStringLiteral("入力エラー"), this);
      c.work.KD_a = kPedestalWindowsNE;
      cancel = true;
    }
  });
  // The three heights are only stored. The minimum values captioned beside them are refreshed when
  // t1 or a changes, so no follow-up method is given here.
  Bind(imnBR3_27, c.work.KD_h1, nullptr);
  Bind(imnBR3_28, c.work.KD_h2, nullptr);
  Bind(imnBR3_29, c.work.KD_h3, nullptr);
  Bind(imnBR3_31, c.work.KD_Dr, &frmBR3::Plate);
  Bind(imnBR3_32, c.work.KD_G, &frmBR3::Plate);
  Bind(imnBR3_33, c.work.KD_D, &frmBR3::Plate);
  Bind(imnBR3_34, c.work.KD_u, &frmBR3::Plate);
  Bind(imnBR3_35, c.work.KD_t2, &frmBR3::Plate);
  Bind(imNuDash, c.work.KD_uDash, &frmBR3::Plate);
  for (int i = 0; i < 3; ++i)
    connect(OptPCalcType[i], &QRadioButton::clicked, this, [this, i] {
      // The model is stored first because both ShowModelPicture and Plate read KD_CalcType from
      // the work record.
      core_->work.KD_CalcType = static_cast<int16_t>(i);
      // The drawing is 216 by 116 for a picture box fixed at 220 by 120, four less in each
      // direction. The other pictures keep the same margin, so change the two sizes together.
      PicPlate->SetPicture(walepic::Draw(walepic::kPlateModel, {216, 116}, i));
      ShowModelPicture();
      ArrangePlateInputs(i);
      Plate();
    });
  connect(CmdPlate, &forms::FlatButton::Click, this, [this] { walenotes::ShowDaizaPlate(this); });
  connect(Cmdt, &forms::FlatButton::Click, this, [this] { walenotes::ShowHosokuPlateAtu(this); });
  connect(CmdCalc, &QPushButton::clicked, this, [this] { CmdCalc_Click(); });
  // The plate and nut of a tendon of the anchor catalogues, for the
  // retaining-wall anchor.
  connect(CmdRefer, &QPushButton::clicked, this, [this] {
    typHan2Inf& w2 = core_->work2;
    double u = 0, t = 0, c = 0, d2 = 0;
    int16_t settype = 0;
    // When the catalogue dialog returns false, the four plate values are left as they were.
    if (!DlgDBPlateNut::ShowForm(3, w2.DodomeDefaultAncIndex, w2.DodomeSelectAncIndex, u, t, c, d2, settype, this))
      return;
    // The catalogue values go to the boxes in this order: d2 to Dr, c to D, u to the plate side
    // and t to its thickness. The fields are not assigned here; they receive the values through
    // the Change handlers made by Bind.
    for (auto [box, v] : {std::pair{imnBR3_31, d2}, {imnBR3_33, c}, {imnBR3_34, u}, {imnBR3_35, t}})
      mSubHanryoku::SetNumberBox(box, static_cast<float>(v));
  });
  connect(cmdBR3_37, &QPushButton::clicked, this, [this] {
    // OK publishes both records, since the catalogue button works on the anchor selection kept in
    // work2 as well as on the plate sizes.
    g.HanInf = core_->work;
    g.Han2Inf = core_->work2;
    accept();
  });
  connect(CmdCancel, &QPushButton::clicked, this, [this] {
    // Leaving g.HanInf alone would not be enough to cancel, because a report request may already
    // have copied the work record into it. g.Han2Inf is written only by OK, so it needs no
    // restoring.
    g.HanInf = core_->backup;
    reject();
  });
  // This runs at the end, when the boxes and their tags are in place to be converted.
  if (g.UnitFlag == 1) mSubHanryoku::SetFormUnits(this);
  SetFixedDialogStyle();
}

// Connects a box to one float field and, if given, to a method that runs after the field has been
// stored. The field is captured by reference and must live as long as the connection, which holds
// for members of core_->work. Emptying the box leaves the last number in the field, unlike in
// frmCalcDaiza, where an empty box stores the not-entered mark. The follow-up method runs in both
// cases.
void frmBR3::Bind(forms::NumberBox* box, float& field, void (frmBR3::*then)()) {
  connect(box, &forms::NumberBox::Change, this, [this, box, &field, then] {
    if (!box->IsNull()) field = static_cast<float>(*box->Value());
    if (then) (this->*then)();
  });
}

void frmBR3::cmdBR3_36_Click(int16_t index) {
  // The report reads the current values, also when it is then cancelled.
  g.HanInf = core_->work;
  // The gate has two levels: an error text stops the report outright, while a question text lets
  // the user continue with OK. The error is tested first, so the question is not asked for input
  // that is refused anyway.
  const frmBR3Core::Gate gate = core_->ReportGate();
  if (!gate.error.empty()) {
    mSubHanryoku::MsgBox(Q(gate.error), forms::vbExclamation, QStringLiteral("入力条件エラー"), this);
    return;
  }
  if (!gate.question.empty() && mSubHanryoku::MsgBox(Q(gate.question), forms::vbOKCancel | forms::vbExclamation,
                                                     QStringLiteral("入力条件エラー"), this) != forms::vbOK)
    return;
  // The output mode is set before the option dialog opens and keeps its new value even when that
  // dialog is cancelled. The report kind below changes only after it has been confirmed.
  g.Wale.HaraOutputMode = index;
  int16_t option = 0;
  if (!walereports::frmBR5::ShowForm(index, option, this)) return;
  // Option 0 gives report kind 3, and any other option gives 4.
  g.Wale.HaraReportKind = option == 0 ? 3 : 4;
  walereports::Request(this, index, 1);
}

// Refreshes the minimum-height captions for h1 to h3. When the core returns no result, the
// captions keep their previous text.
void frmBR3::Height() {
  if (auto c = core_->Height()) {
    lblBR3_27->setText(Q(c->h1));
    lblBR3_28->setText(Q(c->h2));
    lblBR3_29->setText(Q(c->h3));
  }
}

// Recalculates the plate and repaints what depends on it: the minimum side and thickness, X with
// its warning, and the state of the two size inputs. It runs after any bound plate value or the
// model changes. Without a result from the core it leaves the form as it is.
void frmBR3::Plate() {
  const auto v = core_->Plate();
  if (!v) return;
  lblBR3_34->setText(Q(v->uCaption));
  lblBR3_35->setText(Q(v->t2Caption));
  // X and its message belong to the panel that is visible only for model 0. By the formula on the
  // form, G = 200 and Dr = 140 give X = 30; the warning text is about X of zero or less.
  if (core_->work.KD_CalcType == 0) {
    lblx->setText(Q(v->xText));
    lblMessage->setVisible(v->messageShown);
  }
  // This tests whether the core gave an enable state at all, not whether the state is true. With
  // none given, the boxes and their captions keep their present state; with false they are
  // disabled.
  if (v->boxesEnabled) {
    for (auto* b : {imnBR3_34, imnBR3_35}) CommonControl::SetEnabledColor(*v->boxesEnabled, b);
    lblSide->setEnabled(*v->boxesEnabled);
    lblThick->setEnabled(*v->boxesEnabled);
  }
}

// Picks one of four pedestal pictures. A non-zero KH_Kouzai counts 1 and calculation model 1 adds
// 2, so both together give picture 3, and models 0 and 2 share the same pictures.
void frmBR3::ShowModelPicture() {
  const int kouzai = g.HanInf.KH_Kouzai != 0 ? 1 : 0;
  PicModel->SetPicture(walepic::Draw(walepic::kPedestal, {216, 196}, kouzai + (core_->work.KD_CalcType == 1 ? 2 : 0)));
}

// Shows the inputs that the chosen model needs: model 0 has the Dr, D and X panel, model 1 has the
// upper plate side, and model 2 has neither. Model 1 has two plates, so the common size captions
// then say that they mean the lower one. An index outside 0 to 2 changes nothing.
void frmBR3::ArrangePlateInputs(int model) {
  if (model < 0 || model > 2) return;
  FrameKajyuModel->setVisible(model == 0);
  FrameToubunpu->setVisible(model == 1);
  lblSide->setText(model == 1 ? QStringLiteral("下部プレート辺長") : QStringLiteral("プレート辺長"));
  lblThick->setText(model == 1 ? QStringLiteral("下部プレート厚さ") : QStringLiteral("プレート厚さ"));
}

// Hands the stored measurements to the size calculator and takes back its results if they were
// accepted. On refusal the local copy is dropped and the work record stays untouched.
void frmBR3::CmdCalc_Click() {
  frmBR3Core& c = *core_;
  frmCalcDaiza::Values v;
  v.kouzai = c.work.KH_Kouzai;
  v.G1 = c.work.KDcalc_G1;
  v.G2 = c.work.KDcalc_G2;
  v.E1 = c.work.KDcalc_E1;
  v.E2 = c.work.KDcalc_E2;
  v.D = c.work.KDcalc_D;
  // n and m come from the core and are input only: the calculator shows them as labels, and they
  // are not copied back below.
  std::tie(v.n, v.m) = c.CalculatorNM();
  v.alfa = c.work.KH_alfa;
  v.marume = c.work.KDcalc_MarumeType;
  if (!frmCalcDaiza::ShowForm(v, this)) return;
  c.work.KDcalc_G1 = v.G1;
  c.work.KDcalc_G2 = v.G2;
  c.work.KDcalc_E1 = v.E1;
  c.work.KDcalc_E2 = v.E2;
  c.work.KDcalc_D = v.D;
  // All results are stored before a box is touched, so a handler set off by the first box already
  // finds the new heights in the work record.
  c.work.KD_a = v.a;
  c.work.KD_h1 = v.h1;
  c.work.KD_h2 = v.h2;
  c.work.KD_h3 = v.h3;
  c.work.KDcalc_MarumeType = v.marume;
  // Filling the a box also brings b and the minimum-height captions up to date through its Change
  // handler.
  mSubHanryoku::SetNumberBox(imnBR3_24, v.a);
  mSubHanryoku::SetNumberBox(imnBR3_27, v.h1);
  mSubHanryoku::SetNumberBox(imnBR3_28, v.h2);
  mSubHanryoku::SetNumberBox(imnBR3_29, v.h3);
}

void frmBR3::ShowForm(QWidget* owner) {
  frmBR3 w(owner);
  frmBR3Core& c = *w.core_;
  // A snapshot is needed because filling the boxes below runs handlers that write to the work
  // record while the remaining values are still being read.
  const typHanInf h = c.work;
  // For this group zero is shown as a value and only the not-entered mark leaves a box blank. The
  // group after it leaves its boxes blank for zero too.
  for (auto [box, v] : {std::pair{w.imnBR3_23, h.KD_t1}, {w.imnBR3_24, h.KD_a}, {w.imnBR3_27, h.KD_h1},
                        {w.imnBR3_28, h.KD_h2}, {w.imnBR3_29, h.KD_h3}, {w.imnBR3_32, h.KD_G}})
    if (v != kPedestalWindowsNE) mSubHanryoku::SetNumberBox(box, v);
  for (auto [box, v] : {std::pair{w.imnBR3_31, h.KD_Dr}, {w.imnBR3_33, h.KD_D}, {w.imnBR3_34, h.KD_u},
                        {w.imnBR3_35, h.KD_t2}})
    if (v != 0 && v != kPedestalWindowsNE) mSubHanryoku::SetNumberBox(box, v);
  w.ShowModelPicture();
  w.imnBR3_26->SetValue(c.L());
  // A stored model outside 0 to 2 falls back to 0, which also keeps the array index below in
  // range.
  const int model = h.KD_CalcType >= 0 && h.KD_CalcType <= 2 ? h.KD_CalcType : 0;
  // click() is used because it emits the clicked signal, which setChecked() would not. The handler
  // then stores the model, draws the pictures and runs Plate, so an out-of-range stored model is
  // replaced in the work record at this point.
  w.OptPCalcType[model]->click();
  // The upper plate side is filled after the click, so the Plate run that it starts already works
  // with the selected model.
  if (h.KD_uDash != kPedestalWindowsNE) mSubHanryoku::SetNumberBox(w.imNuDash, h.KD_uDash);
  w.ArrangePlateInputs(model);
  forms::ExecModal(&w);
}

// ================================================================ frmCalcDaiza

frmCalcDaiza::frmCalcDaiza(Values& v, QWidget* owner) : forms::FormDialog(owner), v_(v) {
  // v_ refers to the caller's Values, so that structure must outlive the dialog. Inputs and
  // results are written straight into it as they change, whether or not the user confirms later.
  setObjectName("frmCalcDaiza");
  setWindowTitle(QStringLiteral("台座寸法　自動算出"));
  auto* lay = new QVBoxLayout(this);
  auto* fraCond = new QGroupBox(QStringLiteral("算出条件"), this);
  auto* gc = new QGridLayout(fraCond);
  auto* pic = new forms::PictureBox(fraCond, "PicModel");
  pic->setFixedSize(200, 180);
  pic->SetPicture(walepic::Draw(walepic::kPedestalSizes, {196, 176}, v.kouzai != 0 ? 1 : 0));
  gc->addWidget(pic, 0, 0, 6, 1);
  imN_G1 = PedestalWindowsBox(fraCond, "imN_G1", "###0.0", 9999.9);
  imN_G2 = PedestalWindowsBox(fraCond, "imN_G2", "###0.0", 9999.9);
  imN_E1 = PedestalWindowsBox(fraCond, "imN_E1", "###0.0", 9999.9);
  imN_E2 = PedestalWindowsBox(fraCond, "imN_E2", "###0.0", 9999.9);
  imN_D = PedestalWindowsBox(fraCond, "imN_D", "###0.0", 9999.9);
  int r = 0;
  for (auto [cap, b] : {std::pair{"G1 ＝", imN_G1}, {"G2 ＝", imN_G2}, {"E1 ＝", imN_E1}, {"E2 ＝", imN_E2},
                        {"D  ＝", imN_D}}) {
    gc->addWidget(Label(fraCond, QString::fromUtf8(cap)), r, 1);
    gc->addWidget(b, r, 2);
    gc->addWidget(Label(fraCond, "(mm)"), r, 3);
    ++r;
  }
  auto* fraWale = new QGroupBox(QStringLiteral("腹起こし条件"), fraCond);
  auto* gw = new QGridLayout(fraWale);
  Lbln = Label(fraWale, {}, "Lbln");
  Lblm = Label(fraWale, {}, "Lblm");
  LblL = Label(fraWale, {}, "LblL");
  LblAlpha = Label(fraWale, {}, "LblAlpha");
  gw->addWidget(Label(fraWale, "ｎ  ＝"), 0, 0);
  gw->addWidget(Lbln, 0, 1);
  gw->addWidget(Label(fraWale, "(mm)"), 0, 2);
  gw->addWidget(Label(fraWale, "m  ＝"), 1, 0);
  gw->addWidget(Lblm, 1, 1);
  gw->addWidget(Label(fraWale, "(mm)"), 1, 2);
  gw->addWidget(Label(fraWale, "L  ＝"), 2, 0);
  gw->addWidget(LblL, 2, 1);
  gw->addWidget(Label(fraWale, "(mm)"), 2, 2);
  gw->addWidget(Label(fraWale, "α  ＝"), 3, 0);
  gw->addWidget(LblAlpha, 3, 1);
  gw->addWidget(Label(fraWale, "(°)"), 3, 2);
  // After the loop r is 5, so this group lies below the five measurement rows and spans their
  // three columns, while the picture on the left spans all six rows.
  gc->addWidget(fraWale, r, 1, 1, 3);
  lay->addWidget(fraCond);
  auto* fraRes = new QGroupBox(QStringLiteral("計算結果"), this);
  auto* gr = new QGridLayout(fraRes);
  auto* fraM = new QGroupBox(QStringLiteral("丸め処理"), fraRes);
  auto* ml = new QVBoxLayout(fraM);
  // By the captions, choice 0 rounds at the first decimal and choice 1 at the second: 123.46
  // becomes 123 or 123.5.
  OptMarume[0] = new QRadioButton(QStringLiteral("小数第1位四捨五入"), fraM);
  OptMarume[1] = new QRadioButton(QStringLiteral("小数第2位四捨五入"), fraM);
  for (int i = 0; i < 2; ++i) {
    OptMarume[i]->setObjectName(QString("OptMarume(%1)").arg(i));
    ml->addWidget(OptMarume[i]);
  }
  gr->addWidget(fraM, 0, 0, 4, 1);
  imN_h1 = PedestalWindowsBox(fraRes, "imN_h1", "###0.0", 9999.9);
  imN_h2 = PedestalWindowsBox(fraRes, "imN_h2", "###0.0", 9999.9);
  imN_h3 = PedestalWindowsBox(fraRes, "imN_h3", "###0.0", 9999.9);
  imN_a = PedestalWindowsBox(fraRes, "imN_a", "###0.0", 99999);
  // a is a whole number whatever the rounding.
  imN_a->SetDisplayFormat("####0");
  r = 0;
  for (auto [cap, b] : {std::pair{"h1 ＝", imN_h1}, {"h2 ＝", imN_h2}, {"h3 ＝", imN_h3}, {"a  ＝", imN_a}}) {
    b->SetReadOnly(true);
    // The results can come out negative, and the user should see that, so the minimum of 0 set by
    // PedestalWindowsBox is lowered here.
    b->SetMinValue(-99999);
    gr->addWidget(Label(fraRes, QString::fromUtf8(cap)), r, 1);
    gr->addWidget(b, r, 2);
    gr->addWidget(Label(fraRes, "(mm)"), r, 3);
    ++r;
  }
  lay->addWidget(fraRes);
  auto* bl = new QHBoxLayout;
  bl->addStretch();
  OKButton = new forms::CommandButton(QStringLiteral("代入"), this, "OKButton");
  CancelButton = new forms::CommandButton(QStringLiteral("キャンセル"), this, "CancelButton");
  bl->addWidget(OKButton);
  bl->addWidget(CancelButton);
  lay->addLayout(bl);

  auto bind = [this](forms::NumberBox* b, float& field) {
    connect(b, &forms::NumberBox::Change, this, [this, b, &field] {
      // An emptied box stores the not-entered mark, so the calculation sees that a measurement is
      // missing instead of going on with the last number.
      field = b->IsNull() ? kPedestalWindowsNE : static_cast<float>(*b->Value());
      CalcDaizaSize();
    });
  };
  bind(imN_G1, v_.G1);
  bind(imN_G2, v_.G2);
  bind(imN_E1, v_.E1);
  bind(imN_E2, v_.E2);
  bind(imN_D, v_.D);
  for (int i = 0; i < 2; ++i)
    connect(OptMarume[i], &QRadioButton::clicked, this, [this, i] {
      v_.marume = static_cast<int16_t>(i);
      CalcDaizaSize();
    });
  connect(OKButton, &QPushButton::clicked, this, [this] {
    // Each result must be greater than zero, so zero is refused as well as a negative value. The
    // dialog then stays open for the measurements to be corrected.
    if (v_.a > 0 && v_.h1 > 0 && v_.h2 > 0 && v_.h3 > 0) {
      answer_ = true;
      accept();
    } else {
      mSubHanryoku::MsgBox(QStringLiteral("マイナスの値は代入できません。入力し直してください。"), forms::vbInformation,
                           {}, this);
    }
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  SetFixedDialogStyle();
}

// Recalculates after every change of a measurement or of the rounding and returns whether there
// was a result. Without one, the result boxes are blanked and OK is disabled; v_ still holds the
// earlier results then, and the disabled button keeps them from being accepted.
bool frmCalcDaiza::CalcDaizaSize() {
  const auto z = walecalc::CalcDaizaSize(v_.G1, v_.G2, v_.E1, v_.E2, v_.D, v_.n, v_.m, v_.alfa, v_.marume);
  if (!z) {
    for (auto* b : {imN_h1, imN_h2, imN_h3, imN_a}) b->SetNull();
    OKButton->setEnabled(false);
    return false;
  }
  // The heights are shown as they were rounded: whole millimetres or 0.1 mm.
  for (auto* b : {imN_h1, imN_h2, imN_h3}) b->SetDisplayFormat(v_.marume == 1 ? "###0.0" : "###0");
  v_.a = z->a;
  v_.h1 = z->h1;
  v_.h2 = z->h2;
  v_.h3 = z->h3;
  imN_h1->SetValue(z->h1);
  imN_h2->SetValue(z->h2);
  imN_h3->SetValue(z->h3);
  imN_a->SetValue(z->a);
  OKButton->setEnabled(true);
  return true;
}

// Works on a copy that is declared before the dialog and so outlives its reference to it. The copy
// is written back to v even after Cancel, so a caller must look at the return value before using
// the results.
bool frmCalcDaiza::ShowForm(Values& v, QWidget* owner) {
  Values work = v;
  frmCalcDaiza w(work, owner);
  // setChecked() does not emit clicked, so nothing is calculated here and marume stays as given.
  // Values other than 1 select the first choice, in line with the display format test in
  // CalcDaizaSize.
  w.OptMarume[work.marume == 1 ? 1 : 0]->setChecked(true);
  w.Lbln->setText(Q(vb::CStr(work.n)));
  w.Lblm->setText(Q(vb::CStr(work.m)));
  // L is the sum of the two parts, for example n = 300 and m = 200 give 500.
  w.LblL->setText(Q(vb::CStr(work.n + work.m)));
  w.LblAlpha->setText(Q(vb::Format(work.alfa, "0.0")));
  // The measurements are read from a second copy, since each SetValue below can change work
  // through the Change handler.
  const Values given = work;
  for (auto [b, x] : {std::pair{w.imN_G1, given.G1}, {w.imN_G2, given.G2}, {w.imN_E1, given.E1},
                      {w.imN_E2, given.E2}, {w.imN_D, given.D}})
    if (x != kPedestalWindowsNE) b->SetValue(x);
  // This call is needed when no measurement is filled in: no Change handler has run then, and OK
  // has to be disabled before the dialog opens.
  w.CalcDaizaSize();
  forms::ExecModal(&w);
  v = work;
  return w.answer_;
}
