/*
 * Runs two modal windows for a waling bracket: frmBR1 collects the conditions, and frmBR2 shows
 * the resulting stresses and starts the reports or the next window. frmBR1 edits work_, a private
 * copy of g.HanInf, while the figures derived from it go straight into g.Wale.Br as the user
 * types. Its calculation button checks the entries, writes work_ back to g.HanInf and opens
 * frmBR2, which reads its input from the globals through a frmBR2Core. Arithmetic and checks
 * belong to the Core classes; the code here moves values between them and the widgets. Upper and
 * lower brackets are indexed 1 and 2 in the HanInf arrays but 0 and 1 in the result arrays, so
 * most loops carry both numbers.
 */
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/grid/Grid.h"
#include "platform/profile/profile.h"
#include "platform/system/system.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/design/HanDesign.h"
#include "reaction/facade/VandraState.h"
#include "reaction/wale/WalePictures.h"
#include "reaction/wale/WaleReports.h"
#include "reaction/wale/WaleWindows.h"

using hanform::Label;
using vandra::g;

namespace {

using walepic::kErrTitle;
using walepic::kNE;
using walepic::Radio;

// Selects the cell first, because the type, range, decimals and lock setters carry no position and
// act on the grid's current column and row. The current cell is left at (col, row) afterwards.
void BracketWindowsNumberCell(forms::Grid& gr, int col, int row, double min, double max, int decimals, bool locked) {
  gr.SetCol(col);
  gr.SetRow(row);
  gr.SetCellType(sheet::CellTypeFloat);
  gr.SetTypeFloatMin(min);
  gr.SetTypeFloatMax(max);
  gr.SetTypeFloatDecimalPlaces(static_cast<int16_t>(decimals));
  gr.SetLock(locked);
}

// An absent value becomes an empty text, so a cell that was never filled in stays distinguishable
// from one holding 0.
void BracketWindowsPutCell(forms::Grid& gr, int col, int row, std::optional<double> v) {
  if (v) gr.SetFloat(col, row, *v);
  else gr.SetText(col, row, "");
}

}  // namespace

// ================================================================ frmBR1

frmBR1::frmBR1(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmBR1");
  auto* lay = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* fraKind = new QGroupBox(QStringLiteral("ブラケット鋼材"), this);
  auto* lk = new QHBoxLayout(fraKind);
  OptBraket[0] = Radio(fraKind, QStringLiteral("山形鋼（等辺・不等辺）"), "OptBraket(0)");
  OptBraket[1] = Radio(fraKind, QStringLiteral("鋼板"), "OptBraket(1)");
  lk->addWidget(OptBraket[0]);
  lk->addWidget(OptBraket[1]);
  left->addWidget(fraKind);
  auto* fraDB1 = new QGroupBox(QStringLiteral("腹起こし自重の作用位置(DB1)"), this);
  auto* ld = new QHBoxLayout(fraDB1);
  OptDB1[0] = Radio(fraDB1, "H + w", "OptDB1(0)");
  OptDB1[1] = Radio(fraDB1, "H / 2 + w", "OptDB1(1)");
  ld->addWidget(OptDB1[0]);
  ld->addWidget(OptDB1[1]);
  left->addWidget(fraDB1);

  // Row 0 and column 0 carry the headings. Column 1 shows the symbol, column 2 the upper bracket
  // and column 3 the lower one, so bracket index k = column - 1 throughout this class.
  SprdJyouken = new forms::Grid(this);
  SprdJyouken->setObjectName("SprdJyouken");
  SprdJyouken->SetMaxCols(3);
  SprdJyouken->SetMaxRows(9);
  SprdJyouken->SetText(1, 0, "記号");
  SprdJyouken->SetText(2, 0, "上部");
  SprdJyouken->SetText(3, 0, "下部");
  SprdJyouken->SetColWidth(0, 34);
  SprdJyouken->SetColWidth(1, 8);
  SprdJyouken->SetColWidth(2, 8);
  SprdJyouken->SetColWidth(3, 8);
  const char* items[] = {"アンカー荷重の負担率", "充填材の厚さ", "上弦材の長さ", "腹起こし自重の作用位置",
                         "アンカー荷重の作用位置", "縦材の長さ", "斜材の角度",
                         "腹起こし自重を負担するﾌﾞﾗｹｯﾄ枚数 (アンカー1本分)",
                         "ｱﾝｶｰ荷重を負担するﾌﾞﾗｹｯﾄ枚数 (アンカー1本分)"};
  // Must stay in step with items and with the row numbers used in Form_Load, SetMemberRows and
  // SprdJyouken_Change: entry r - 1 describes grid row r, so "NB1(枚)", the eighth entry, belongs
  // to row 8.
  const char* syms[] = {"(%)", "w(mm)", "AB(mm)", "DB1(mm)", "DB2(mm)", "BC(mm)", "θ(°)", "NB1(枚)", "NB2(枚)"};
  for (int r = 1; r <= 9; ++r) {
    SprdJyouken->SetText(0, r, items[r - 1]);
    SprdJyouken->SetCol(1);
    SprdJyouken->SetRow(r);
    SprdJyouken->SetCellType(sheet::CellTypeStaticText);
    SprdJyouken->SetText(syms[r - 1]);
  }
  // Rows 4 and 5 are locked because DB1 and DB2 are worked out from the other entries. Row 7 is
  // left out here: it holds a plate thickness or a computed angle depending on the steel chosen,
  // and SetMemberRows gives it its type.
  for (int c = 2; c <= 3; ++c) {
    BracketWindowsNumberCell(*SprdJyouken, c, 1, 0, 100, 0, false);
    BracketWindowsNumberCell(*SprdJyouken, c, 2, 0, 9999, 0, false);
    BracketWindowsNumberCell(*SprdJyouken, c, 3, 0, 9999, 0, false);
    BracketWindowsNumberCell(*SprdJyouken, c, 4, 0, 99999, 1, true);
    BracketWindowsNumberCell(*SprdJyouken, c, 5, 0, 99999, 1, true);
    BracketWindowsNumberCell(*SprdJyouken, c, 6, 0, 9999, 0, false);
    BracketWindowsNumberCell(*SprdJyouken, c, 8, 0, 9, 0, false);
    BracketWindowsNumberCell(*SprdJyouken, c, 9, 0, 9, 0, false);
  }
  SprdJyouken->SetVisibleRows(9);
  // The style goes on before the column is fitted, so that the width is measured with the look the
  // grid finally has.
  CommonControl::SetSpreadStyle(*SprdJyouken);
  // "腹起こし自重を負担するﾌﾞﾗｹｯﾄ枚数 (アンカー1本分)" on one line
  SprdJyouken->FitColToText(0);
  left->addWidget(SprdJyouken);
  auto* gbtn = new QHBoxLayout;
  PmFlatBtnFutanritu = new forms::FlatButton(this, "PmFlatBtnFutanritu");
  PmFlatBtnMaisuu = new forms::FlatButton(this, "PmFlatBtnMaisuu");
  Cmdt = new forms::FlatButton(this, "Cmdt");
  gbtn->addWidget(Label(this, QStringLiteral("負担率")));
  gbtn->addWidget(PmFlatBtnFutanritu);
  gbtn->addWidget(Label(this, QStringLiteral("枚数")));
  gbtn->addWidget(PmFlatBtnMaisuu);
  // The plate-thickness note is for plate brackets only: its caption goes with it.
  LblPlateAtu = Label(this, QStringLiteral("板厚"), "LblPlateAtu");
  gbtn->addWidget(LblPlateAtu);
  gbtn->addWidget(Cmdt);
  gbtn->addStretch();
  left->addLayout(gbtn);
  top->addLayout(left);

  auto* right = new QVBoxLayout;
  PicBraket = new forms::PictureBox(this, "PicBraket");
  PicBraket->setFixedSize(260, 200);
  // The caption is a child of the picture box placed with move(), not by a layout. Nothing resizes
  // it when its text changes, which is why Form_Load calls adjustSize() after setting the text.
  lblBR1_14 = Label(PicBraket, {}, "lblBR1_14");
  lblBR1_14->move(4, 2);
  right->addWidget(PicBraket);
  PmFlatBtnKaiken = new forms::FlatButton(this, "PmFlatBtnKaiken", QStringLiteral("会検情報"));
  // The support site's page is a setting of the data folder, Kaiken= under
  // [WebPage] of Temira.ini; only a plain web address is opened.
  const std::string kaiken =
      profile::GetPrivateProfileString("WebPage", "Kaiken", "", 256, sys::NativePath(g.DataPath + "Temira.ini"));
  if (sys::IsWebAddress(kaiken)) PmFlatBtnKaiken->SetHelpPage(Q(kaiken));
  else CommonControl::SetNotAvailable(PmFlatBtnKaiken);
  right->addWidget(PmFlatBtnKaiken);
  right->addStretch();
  top->addLayout(right);
  lay->addLayout(top);

  auto* Frame4 = new QGroupBox(QStringLiteral("溶接部の設定（下部ブラケット）"), this);
  Frame4->setObjectName("Frame4");
  auto* gw = new QGridLayout(Frame4);
  ChkSameBC = new QCheckBox(QStringLiteral("溶接長は縦材の長さ BC（下部）と同じにする"), Frame4);
  ChkSameBC->setObjectName("ChkSameBC");
  gw->addWidget(ChkSameBC, 0, 0, 1, 5);
  // The limits given here bound what can be typed, and an emptied box is null rather than 0. The
  // Change handlers therefore test IsNull() before they read Value().
  imNBR_Yousetu = hanform::NumberBox(Frame4, "imNBR_Yousetu", "###0", 1, 9999);
  imNKuiAtu = hanform::NumberBox(Frame4, "imNKuiAtu", "##0.0", 0.1, 999.9);
  imNBR_D = hanform::NumberBox(Frame4, "imNBR_D", "#0", 2, 99);
  imNBR_TauKeisuu = hanform::NumberBox(Frame4, "imNBR_TauKeisuu", "0.0", 0.0, 9.9);
  imNBR_TauKeisuu->SetDisplayFormat("0.0");
  LblYousetu[0] = Label(Frame4, QStringLiteral("溶接長　L' ＝"), "LblYousetu(0)");
  LblYousetu[1] = Label(Frame4, "(mm)", "LblYousetu(1)");
  LblKuiatu[0] = Label(Frame4, QStringLiteral("鋼管杭の厚さ"), "LblKuiatu(0)");
  LblKuiatu[1] = Label(Frame4, "(mm)", "LblKuiatu(1)");
  LblKyakutyouSankou = Label(Frame4, {}, "LblKyakutyouSankou");
  CmdKaisetu = new forms::FlatButton(Frame4, "CmdKaisetu");
  lblBR1_3 = Label(Frame4, {}, "lblBR1_3");
  lblBR1_4 = Label(Frame4, {}, "lblBR1_4");
  CmdTaua = new forms::FlatButton(Frame4, "CmdTaua");
  lblTanHantei = Label(Frame4, {}, "lblTanHantei");
  lblNodoatu = Label(Frame4, {}, "lblNodoatu");
  gw->addWidget(LblYousetu[0], 1, 0);
  gw->addWidget(imNBR_Yousetu, 1, 1);
  gw->addWidget(LblYousetu[1], 1, 2, 1, 3);
  gw->addWidget(LblKuiatu[0], 2, 0);
  gw->addWidget(imNKuiAtu, 2, 1);
  gw->addWidget(LblKuiatu[1], 2, 2);
  gw->addWidget(Label(Frame4, QStringLiteral("脚長　D ＝")), 3, 0);
  gw->addWidget(imNBR_D, 3, 1);
  gw->addWidget(Label(Frame4, "(mm)"), 3, 2);
  gw->addWidget(LblKyakutyouSankou, 3, 3);
  gw->addWidget(CmdKaisetu, 3, 4);
  gw->addWidget(Label(Frame4, QStringLiteral("見込み許容せん断応力度　τa ＝")), 4, 0);
  gw->addWidget(lblBR1_3, 4, 1);
  gw->addWidget(Label(Frame4, "x"), 4, 2);
  gw->addWidget(imNBR_TauKeisuu, 4, 3);
  gw->addWidget(lblBR1_4, 4, 4);
  gw->addWidget(Label(Frame4, "(N/mm²)", "lblBR1tani"), 4, 5);
  gw->addWidget(CmdTaua, 4, 6);
  gw->addWidget(lblTanHantei, 5, 0, 1, 6);
  auto* fraCheck = new QGroupBox(QStringLiteral("照査方法"), Frame4);
  auto* lc = new QHBoxLayout(fraCheck);
  OptSyousa[0] = Radio(fraCheck, QStringLiteral("合成応力"), "OptSyousa(0)");
  OptSyousa[1] = Radio(fraCheck, QStringLiteral("せん断力のみ"), "OptSyousa(1)");
  CmdBracketSyousa = new forms::FlatButton(fraCheck, "CmdBracketSyousa");
  lc->addWidget(OptSyousa[0]);
  lc->addWidget(OptSyousa[1]);
  lc->addWidget(CmdBracketSyousa);
  gw->addWidget(fraCheck, 6, 0, 1, 3);
  auto* fraWeld = new QGroupBox(QStringLiteral("溶接箇所"), Frame4);
  auto* lw = new QGridLayout(fraWeld);
  optBR1_1[0] = Radio(fraWeld, QStringLiteral("片側溶接"), "optBR1_1(0)");
  optBR1_1[1] = Radio(fraWeld, QStringLiteral("両側溶接"), "optBR1_1(1)");
  PicYousetu = new forms::PictureBox(fraWeld, "PicYousetu");
  PicYousetu->setFixedSize(90, 60);
  lw->addWidget(optBR1_1[0], 0, 0);
  lw->addWidget(optBR1_1[1], 1, 0);
  lw->addWidget(PicYousetu, 0, 1, 2, 1);
  lw->addWidget(lblNodoatu, 2, 0, 1, 2);
  gw->addWidget(fraWeld, 6, 3, 1, 4);
  lay->addWidget(Frame4);

  // Used for a concentrated load only; Form_Load shows or hides the whole group according to
  // KH_Sayou.
  FrameSyutyu = new QGroupBox(QStringLiteral("腹起こし（集中荷重)"), this);
  FrameSyutyu->setObjectName("FrameSyutyu");
  auto* ls = new QHBoxLayout(FrameSyutyu);
  imNYoyuu = hanform::NumberBox(FrameSyutyu, "imNYoyuu", "0.00", 0, 9.99);
  imNYoyuu->SetDisplayFormat("0.00");
  imTZentyou = Label(FrameSyutyu, {}, "imTZentyou");
  imTZentyou->setMinimumWidth(50);
  imTZentyou->setFrameShape(QFrame::Panel);
  for (QWidget* w : std::initializer_list<QWidget*>{Label(FrameSyutyu, QStringLiteral("腹起こし余裕長(片側)  l' ＝")), imNYoyuu,
                                                    Label(FrameSyutyu, "(m) "),
                                                    Label(FrameSyutyu, QStringLiteral("[ 腹起こし全長  l＋2・l' ＝")),
                                                    imTZentyou, Label(FrameSyutyu, "(m)  ]")})
    ls->addWidget(w);
  lay->addWidget(FrameSyutyu);

  auto* bl = new QHBoxLayout;
  bl->addStretch();
  cmdBR1_15 = new forms::CommandButton(QStringLiteral("計算"), this, "cmdBR1_15");
  CmdOK = new forms::CommandButton("OK", this, "CmdOK");
  CmdCancel = new forms::CommandButton(QStringLiteral("キャンセル"), this, "CmdCancel");
  bl->addWidget(cmdBR1_15);
  bl->addWidget(CmdOK);
  bl->addWidget(CmdCancel);
  lay->addLayout(bl);

  // Events.
  for (int i = 0; i < 2; ++i) {
    // Form_Load also runs this handler through click(), so it has to set up everything that
    // depends on the steel. BR_KouzaiType is stored first because the four calls at the end read
    // it from work_. The pile thickness and the plate note are used for plates (i = 1) and
    // switched off for angles.
    connect(OptBraket[i], &QRadioButton::clicked, this, [this, i] {
      work_.BR_KouzaiType = static_cast<int16_t>(i);
      Cmdt->setVisible(i != 0);
      LblPlateAtu->setVisible(i != 0);
      CommonControl::SetEnabledColor(i != 0, imNKuiAtu);
      LblKuiatu[0]->setEnabled(i != 0);
      LblKuiatu[1]->setEnabled(i != 0);
      RefreshRange();
      ShowFigures();
      SetMemberRows();
      RecalcWeld();
    });
    // The choice moves the point where the waling's weight acts, so DB1 and DB2 are rewritten for
    // both brackets. StoreEccentricities comes before RecalcWeld because the latter is handed
    // g.Wale.Br, where the eccentricities are kept.
    connect(OptDB1[i], &QRadioButton::clicked, this, [this, i] {
      work_.BR_DB1Type = static_cast<int16_t>(i);
      ShowFigures();
      for (int c = 2; c <= 3; ++c) {
        SprdJyouken->SetFloat(c, 4, frmBR1Core::GetDB1(work_, g.Wale.KHResult.H, c - 1));
        SprdJyouken->SetFloat(c, 5, frmBR1Core::GetDB2(work_, g.Wale.KHResult.H, c - 1));
      }
      StoreEccentricities();
      RecalcWeld();
    });
    connect(optBR1_1[i], &QRadioButton::clicked, this, [this, i] {
      work_.BR_typYousetsu = static_cast<int16_t>(i);
      ShowFigures();
      RecalcWeld();
    });
    connect(OptSyousa[i], &QRadioButton::clicked, this, [this, i] {
      work_.BR_SyousaType = static_cast<int16_t>(i);
      RecalcWeld();
    });
  }
  // Ticking the box copies the lower bracket's BC into the weld length and locks the field.
  // Unticking keeps the last length as the starting value for free entry.
  connect(ChkSameBC, &QCheckBox::clicked, this, [this](bool on) {
    if (opening_) return;
    work_.BR_IsSameBC = vb::ToBool16(on);
    if (on) work_.BR_InputYousetsu = work_.BR_BC[2];
    SetWeldLengthLock(on);
    ShowWeldLength();
    RecalcWeld();
  });
  // An emptied weld length is recorded as kNE, that is, not entered. The other number boxes below
  // behave differently: when emptied, they leave the previous value in work_ untouched.
  connect(imNBR_Yousetu, &forms::NumberBox::Change, this, [this] {
    work_.BR_InputYousetsu = imNBR_Yousetu->IsNull() ? kNE : static_cast<float>(*imNBR_Yousetu->Value());
    RecalcWeld();
  });
  connect(imNKuiAtu, &forms::NumberBox::Change, this, [this] {
    if (!imNKuiAtu->IsNull()) work_.BR_KuiAtu = static_cast<float>(*imNKuiAtu->Value());
    RefreshRange();
  });
  // The throat thickness follows from the leg length. A negative result means there is no throat
  // to show, so the label is blanked, yet the value still goes to g.Wale.Br for the weld
  // calculation.
  connect(imNBR_D, &forms::NumberBox::Change, this, [this] {
    if (!imNBR_D->IsNull()) work_.BR_Kyokutyou = static_cast<float>(*imNBR_D->Value());
    const float a = hancalc::CalcWeldThroat(work_.BR_Kyokutyou);
    lblNodoatu->setText(a >= 0 ? Q("( のど厚  α ＝ " + vb::CStr(a) + " (mm) )") : QString());
    g.Wale.Br.NodoAtu = a;
    RecalcWeld();
  });
  // The allowable weld stress is parsed back from the text just displayed instead of being
  // computed a second time. The calculation thus works with the same rounded figure that the user
  // sees.
  connect(imNBR_TauKeisuu, &forms::NumberBox::Change, this, [this] {
    if (!imNBR_TauKeisuu->IsNull()) work_.BR_TdKeiSuu = static_cast<float>(*imNBR_TauKeisuu->Value());
    const std::string t = frmBR1Core::TauAWeldText(work_, g.Wale.Br.TauA);
    lblBR1_4->setText(Q("＝ " + t));
    g.Wale.Br.load.TauA = static_cast<float>(vb::CDbl(t));
    RecalcWeld();
  });
  connect(imNYoyuu, &forms::NumberBox::Change, this, [this] {
    if (!imNYoyuu->IsNull()) work_.KH_YoyuuNaga = static_cast<float>(*imNYoyuu->Value());
    imTZentyou->setText(Q(frmBR1Core::WaleTotalLength(work_)));
    RecalcWeld();
  });
  connect(SprdJyouken, &forms::Grid::Change, this, [this](int c, int r) { SprdJyouken_Change(c, r); });
  connect(PmFlatBtnFutanritu, &forms::FlatButton::Click, this, [this] { walenotes::ShowHosokuFutanritu(this); });
  connect(PmFlatBtnMaisuu, &forms::FlatButton::Click, this, [this] { walenotes::ShowHosokuHTML(0, this); });
  connect(Cmdt, &forms::FlatButton::Click, this, [this] { walenotes::ShowHosokuPlateAtu(this); });
  connect(CmdTaua, &forms::FlatButton::Click, this, [this] { walenotes::ShowTauRitu(this); });
  connect(CmdBracketSyousa, &forms::FlatButton::Click, this, [this] { walenotes::ShowBracketSyousa(this); });
  // The two explanation lines are made at the moment of the click, so they reflect the current
  // entries. RefreshRange hides this button while there is no recommended range to explain.
  connect(CmdKaisetu, &forms::FlatButton::Click, this, [this] {
    const auto lines = frmBR1Core::LegLengthLines(work_);
    walenotes::ShowHosokuKyakutyou(LblKyakutyouSankou->text(), Q(lines[0]), Q(lines[1]), this);
  });
  connect(cmdBR1_15, &QPushButton::clicked, this, [this] { cmdBR1_15_Click(); });
  // The edits reach g.HanInf here and in cmdBR1_15_Click. The entry checks belong to the
  // calculation button, so OK stores the conditions as they stand, including fields not yet filled
  // in.
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    g.HanInf = work_;
    accept();
  });
  connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  SetFixedDialogStyle();
}

// Fills the widgets from g.HanInf. With opening_ set, the handlers fired along the way skip the
// weld calculation, which would otherwise run on half-loaded fields; it runs once at the end
// instead. Values equal to kNE or kNotEnteredInt are not written, so their fields stay empty.
void frmBR1::Form_Load() {
  opening_ = true;
  work_ = g.HanInf;
  const walecalc::WaleResult& r = g.Wale.KHResult;
  lblBR1_14->setText(Q(frmBR1Core::WaleMemberText(work_, r)));
  lblBR1_14->adjustSize();
  // click() is used rather than setChecked() because it emits clicked, and those handlers set
  // visibility, pictures and the type of row 7. The steel comes first, so the grid has its final
  // shape before values are put into it.
  OptBraket[work_.BR_KouzaiType != 0 ? 1 : 0]->click();
  OptDB1[work_.BR_DB1Type != 0 ? 1 : 0]->click();
  optBR1_1[work_.BR_typYousetsu != 0 ? 1 : 0]->click();
  // k is the index into the HanInf arrays and c the grid column: k = 1 fills column 2 (upper), k =
  // 2 fills column 3 (lower).
  for (int k = 1; k <= 2; ++k) {
    const int c = k + 1;
    SprdJyouken->SetFloat(c, 1, work_.BR_Futanritu[static_cast<size_t>(k)]);
    if (work_.BR_W[static_cast<size_t>(k)] != kNE) SprdJyouken->SetFloat(c, 2, work_.BR_W[static_cast<size_t>(k)]);
    // DB1 and DB2 are shown together with AB; while AB has not been entered, this step leaves the
    // two derived cells alone.
    if (work_.BR_AB[static_cast<size_t>(k)] != kNE) {
      SprdJyouken->SetFloat(c, 3, work_.BR_AB[static_cast<size_t>(k)]);
      SprdJyouken->SetFloat(c, 4, frmBR1Core::GetDB1(work_, r.H, k));
      SprdJyouken->SetFloat(c, 5, frmBR1Core::GetDB2(work_, r.H, k));
    }
    if (work_.BR_BC[static_cast<size_t>(k)] != kNE) SprdJyouken->SetFloat(c, 6, work_.BR_BC[static_cast<size_t>(k)]);
  }
  if (work_.BR_NB1 != vb::kNotEnteredInt) SprdJyouken->SetFloat(2, 8, work_.BR_NB1);
  if (work_.BR_NB2 != vb::kNotEnteredInt) SprdJyouken->SetFloat(2, 9, work_.BR_NB2);
  if (work_.BR_KuiAtu != kNE) mSubHanryoku::SetNumberBox(imNKuiAtu, work_.BR_KuiAtu);
  if (work_.BR_Kyokutyou != 0 && work_.BR_Kyokutyou != kNE) mSubHanryoku::SetNumberBox(imNBR_D, work_.BR_Kyokutyou);
  // The base allowable stress must be in g.Wale.Br before the factor is put into its box further
  // down, because that box's Change handler builds its text from TauA.
  g.Wale.Br.TauA = frmBR1Core::GetTauA(work_, basKikaku::Tables(), g.UnitFlag);
  lblBR1_3->setText(Q(vb::CStr(g.Wale.Br.TauA)));
  if (work_.BR_TdKeiSuu != kNE) mSubHanryoku::SetNumberBox(imNBR_TauKeisuu, work_.BR_TdKeiSuu);
  RefreshRange();
  OptSyousa[work_.BR_SyousaType != 0 ? 1 : 0]->click();
  // setChecked() does not emit clicked, so the handler of ChkSameBC does not run and the lock and
  // the length have to be set by hand in the next two lines.
  ChkSameBC->setChecked(vb::FromBool16(work_.BR_IsSameBC));
  SetWeldLengthLock(vb::FromBool16(work_.BR_IsSameBC));
  ShowWeldLength();
  QString caption = QStringLiteral("ブラケットの計算条件");
  if (work_.KH_Sayou != 0) {
    caption += QStringLiteral(" （集中荷重）");
    FrameSyutyu->show();
    if (work_.KH_YoyuuNaga != kNE) mSubHanryoku::SetNumberBox(imNYoyuu, work_.KH_YoyuuNaga);
    imTZentyou->setText(Q(frmBR1Core::WaleTotalLength(work_)));
  } else {
    caption += QStringLiteral(" （等分布荷重）");
    FrameSyutyu->hide();
  }
  setWindowTitle(caption);
  // The eccentricities are stored while recalculation is still blocked. After that the flag is
  // cleared and RecalcWeld does its first real run, with every field loaded.
  StoreEccentricities();
  opening_ = false;
  RecalcWeld();
}

// Turns rows 3, 6 and 7 from angle wording to plate wording or back. Row 7 also changes its
// nature: for a plate it is an editable thickness from 1 to 99, for an angle a locked cell showing
// the diagonal's angle, computed by Theta. The thickness stays in work_.BR_PLt, so it reappears
// when the user switches back to plate.
void frmBR1::SetMemberRows() {
  const bool plate = work_.BR_KouzaiType != 0;
  SprdJyouken->SetText(0, 3, plate ? "鋼板の幅" : "上弦材の長さ");
  SprdJyouken->SetText(0, 6, plate ? "鋼板の高さ" : "縦材の長さ");
  SprdJyouken->SetText(0, 7, plate ? "鋼板の厚さ" : "斜材の角度");
  SprdJyouken->SetText(1, 7, plate ? "t(mm)" : "θ(°)");
  for (int c = 2; c <= 3; ++c) {
    const size_t k = static_cast<size_t>(c - 1);
    if (plate) {
      BracketWindowsNumberCell(*SprdJyouken, c, 7, 1, 99, 0, false);
      BracketWindowsPutCell(*SprdJyouken, c, 7, forms::Entered(work_.BR_PLt[k]));
    } else {
      BracketWindowsNumberCell(*SprdJyouken, c, 7, 0.1, 89.9, 1, true);
      SprdJyouken->SetText(c, 7, vb::Format(frmBR1Core::Theta(work_, c - 1), "#0.0"));
    }
  }
}

// A locked field looks and behaves like a label: no frame, another background and no keyboard
// focus, so Tab passes over it. The colour constant does not fit a signed 32-bit literal, hence
// the cast.
void frmBR1::SetWeldLengthLock(bool locked) {
  imNBR_Yousetu->SetReadOnly(locked);
  imNBR_Yousetu->setFrame(!locked);
  imNBR_Yousetu->SetBackColor(locked ? static_cast<int32_t>(0x8000000Fu) : 0xFFFFFF);
  imNBR_Yousetu->setFocusPolicy(locked ? Qt::NoFocus : Qt::StrongFocus);
}

// kNE is a marker, not a length, and must not reach the box as a number; it is shown as an empty
// field.
void frmBR1::ShowWeldLength() {
  if (work_.BR_InputYousetsu == kNE) imNBR_Yousetu->SetNull();
  else imNBR_Yousetu->SetValue(work_.BR_InputYousetsu);
}

// Call this after a change to the steel, the pile thickness or the plate thickness. An empty text
// means no range applies, and then the explanation button disappears with it.
void frmBR1::RefreshRange() {
  const auto r = frmBR1Core::LegLengthRange(work_);
  LblKyakutyouSankou->setText(Q(r.text));
  CmdKaisetu->setVisible(!r.text.empty());
}

void frmBR1::ShowFigures() {
  // The picture number is a sum of independent flags: 4 for KH_Kouzai, 2 for a plate, 1 for the
  // second DB1 choice. A plate with "H / 2 + w" and KH_Kouzai = 0 gives 0 + 2 + 1 = 3. KH_Kouzai
  // can be read from g.HanInf because this window does not edit it.
  const int v = (g.HanInf.KH_Kouzai != 0 ? 4 : 0) + (work_.BR_KouzaiType != 0 ? 2 : 0) + (work_.BR_DB1Type == 1 ? 1 : 0);
  PicBraket->SetPicture(walepic::Draw(walepic::kBracket, {256, 196}, v));
  // Same scheme with two flags: 2 for a plate and 1 for welding on both sides, so an angle welded
  // on both sides gives 1.
  PicYousetu->SetPicture(
      walepic::Draw(walepic::kWeld, {86, 56}, (work_.BR_KouzaiType != 0 ? 2 : 0) + (work_.BR_typYousetsu != 0 ? 1 : 0)));
}

void frmBR1::StoreEccentricities() { frmBR1Core::StoreEccentricities(work_, g.Wale.KHResult.H, g.Wale.Br); }

// Shared end point of the handlers that affect the weld. It refreshes the two labels that depend
// on the result, the caption beside the weld length and the verdict, and does nothing while
// Form_Load is running.
void frmBR1::RecalcWeld() {
  if (opening_) return;
  const auto w = frmBR1Core::RecalcWeld(work_, g.Wale.KHResult, g.UnitFlag, g.Wale.Br);
  LblYousetu[1]->setText(Q(w.lengthCaption));
  lblTanHantei->setText(Q(w.verdict));
}

// Transfers one edited cell to work_ and then updates what depends on it. Columns 0 and 1 are
// headings and symbols and are ignored. The value and the emptiness are read separately because
// some rows must tell a blank from a zero.
void frmBR1::SprdJyouken_Change(int col, int row) {
  if (col < 2) return;
  const size_t k = static_cast<size_t>(col - 1);
  const double v = hanform::CellNumber(*SprdJyouken, col, row);
  const bool empty = SprdJyouken->GetText(col, row).empty();
  const float H = g.Wale.KHResult.H;
  switch (row) {
    case 1: work_.BR_Futanritu[k] = static_cast<int16_t>(v); break;
    // The filler thickness w is part of both distances, so DB1 and DB2 of this bracket are
    // rewritten at once.
    case 2:
      work_.BR_W[k] = static_cast<float>(v);
      SprdJyouken->SetFloat(col, 4, frmBR1Core::GetDB1(work_, H, col - 1));
      SprdJyouken->SetFloat(col, 5, frmBR1Core::GetDB2(work_, H, col - 1));
      break;
    case 3: work_.BR_AB[k] = static_cast<float>(v); break;
    case 6:
      work_.BR_BC[k] = static_cast<float>(v);
      // Only the lower bracket (column 3, index 2) drives the weld length, and only while the
      // "same as BC" box is ticked. A BC of 0 is passed on as not entered, so the weld field goes
      // blank instead of showing 0.
      if (vb::FromBool16(work_.BR_IsSameBC) && col == 3) {
        work_.BR_InputYousetsu = work_.BR_BC[2] == 0 ? kNE : work_.BR_BC[2];
        ShowWeldLength();
      }
      break;
    case 7:
      // With an angle this row displays the computed angle. Without the test, that angle could be
      // stored as a plate thickness.
      if (work_.BR_KouzaiType != 0) {
        work_.BR_PLt[k] = static_cast<float>(v);
        RefreshRange();
      }
      break;
    // A cleared cell is stored as kNotEnteredInt, which keeps "no number given" apart from a typed
    // 0.
    case 8: work_.BR_NB1 = empty ? vb::kNotEnteredInt : static_cast<int16_t>(v); break;
    case 9: work_.BR_NB2 = empty ? vb::kNotEnteredInt : static_cast<int16_t>(v); break;
    // Rows 4 and 5 hold derived values and end up here. Returning early also skips the
    // recalculation, since nothing in work_ has changed.
    default: return;
  }
  // The diagonal's angle depends on AB and BC, so it is refreshed after either changes. For a
  // plate, row 7 is the user's own thickness and must not be overwritten.
  if ((row == 3 || row == 6) && work_.BR_KouzaiType == 0 && !empty)
    SprdJyouken->SetText(col, 7, vb::Format(frmBR1Core::Theta(work_, col - 1), "#0.0"));
  StoreEccentricities();
  RecalcWeld();
}

// Checks the entries, then the geometry, and goes on to the results only if both allow it. A code
// of 0 means nothing to report; the first problem found is shown and ends the attempt.
void frmBR1::cmdBR1_15_Click() {
  if (const int code = frmBR1Core::CheckBracketInput(work_)) {
    mSubHanryoku::MsgBox(Q(frmBR1Core::InputMessage(work_, code)), forms::vbExclamation, kErrTitle, this);
    return;
  }
  const int geo = frmBR1Core::CheckBracketGeometry(work_, g.Wale.KHResult);
  // Code 4 is a warning the user may accept with OK. Any other non-zero geometry code stops the
  // calculation.
  if (geo == 4) {
    if (mSubHanryoku::MsgBox(Q(frmBR1Core::GeometryMessage(work_, g.Wale.KHResult, 4)),
                             forms::vbOKCancel | forms::vbExclamation, kErrTitle, this) != forms::vbOK)
      return;
  } else if (geo != 0) {
    mSubHanryoku::MsgBox(Q(frmBR1Core::GeometryMessage(work_, g.Wale.KHResult, geo)), forms::vbExclamation, kErrTitle,
                         this);
    return;
  }
  // The order matters: the preparation gets the checked entries first, then they are copied to
  // g.HanInf, because frmBR2 reads its input there and not from this window. Consequently a later
  // Cancel keeps what was calculated. After the results close, work_ is reloaded so both copies
  // agree again.
  frmBR1Core::PrepareCalculation(work_, basKikaku::Tables(), g.Wale.Br);
  g.HanInf = work_;
  frmBR2::ShowForm(this);
  work_ = g.HanInf;
}

// The window lives on the stack for the length of the modal call, and its fields are loaded before
// it appears.
void frmBR1::ShowForm(QWidget* owner) {
  frmBR1 w(owner);
  w.Form_Load();
  forms::ExecModal(&w);
}

// ================================================================ frmBR2

frmBR2::frmBR2(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmBR2");
  setWindowTitle(QStringLiteral("ブラケットの計算結果"));
  core_ = std::make_unique<frmBR2Core>(g.Wale, g.HanInf, basKikaku::Tables(), g.UnitFlag);
  auto* lay = new QVBoxLayout(this);
  auto* frame = new QWidget(this);
  frame->setObjectName("FrameButton");
  auto* fl = new QVBoxLayout(frame);
  TabBR2 = new forms::TabStrip(frame, "TabBR2");
  TabBR2->AddTab(QStringLiteral("等辺山形鋼"));
  TabBR2->AddTab(QStringLiteral("不等辺山形鋼"));
  fl->addWidget(TabBR2);
  FrameYamagata = new QWidget(frame);
  FrameYamagata->setObjectName("FrameYamagata");
  auto* yl = new QVBoxLayout(FrameYamagata);
  grdBRRes1 = new forms::Grid(FrameYamagata);
  grdBRRes1->setObjectName("grdBRRes1");
  grdBRRes1->SetMaxCols(15);
  grdBRRes1->SetColHeaderRows(3);
  grdBRRes1->SetRowHeadersShow(false);
  // One entry per column, giving its text in the three heading rows from top to bottom. The lowest
  // heading row is addressed as row 0, the upper two through kSpreadHeader and kSpreadHeader + 1.
  struct H {
    int col;
    const char *r1, *r2, *r3;
  } heads[] = {{1, "標準断面寸法\n(mm)", "", "H"}, {2, "", "", "B"}, {3, "", "", "t"},
               {4, "断面積\n(mm2)", "", "A"}, {5, "単位重量\n(kg/m)", "", "W"}, {6, "断面二次半径\n(mm)", "", "ix"},
               {7, "", "", "iy"}, {8, "対象", "", ""}, {9, "上部ブラケット(N/mm2)", "上弦材", "σ"},
               {10, "", "斜材", "σ"}, {11, "", "", "σsa"}, {12, "対象", "", ""},
               {13, "下部ブラケット(N/mm2)", "上弦材", "σ"}, {14, "", "斜材", "σ"}, {15, "", "", "σsa"}};
  for (const H& h : heads) {
    grdBRRes1->SetText(h.col, sheet::kSpreadHeader, h.r1);
    grdBRRes1->SetText(h.col, sheet::kSpreadHeader + 1, h.r2);
    grdBRRes1->SetText(h.col, 0, h.r3);
    grdBRRes1->SetColWidth(h.col, h.col >= 9 && h.col != 12 ? 8 : 6.5);
  }
  // The arguments are column, row, number of columns, number of rows. A merged block shows the
  // text of its top left cell, which is why the other cells it covers are blank in heads: (1, top,
  // 3, 2) joins columns 1 to 3 over two rows.
  grdBRRes1->AddCellSpan(1, sheet::kSpreadHeader, 3, 2);
  grdBRRes1->AddCellSpan(4, sheet::kSpreadHeader, 1, 2);
  grdBRRes1->AddCellSpan(5, sheet::kSpreadHeader, 1, 2);
  grdBRRes1->AddCellSpan(6, sheet::kSpreadHeader, 2, 2);
  grdBRRes1->AddCellSpan(8, sheet::kSpreadHeader, 1, 3);
  grdBRRes1->AddCellSpan(9, sheet::kSpreadHeader, 3, 1);
  grdBRRes1->AddCellSpan(10, sheet::kSpreadHeader + 1, 2, 1);
  grdBRRes1->AddCellSpan(12, sheet::kSpreadHeader, 1, 3);
  grdBRRes1->AddCellSpan(13, sheet::kSpreadHeader, 3, 1);
  grdBRRes1->AddCellSpan(14, sheet::kSpreadHeader + 1, 2, 1);
  grdBRRes1->SetRowHeight(sheet::kSpreadHeader, 3.0);
  grdBRRes1->SetVisibleRows(8);
  grdBRRes1->setMinimumWidth(820);
  CommonControl::SetSpreadStyle(*grdBRRes1);
  // The three heading rows as high as their texts at the program's font;
  // a name over its unit keeps to its own line ("単位重量" broke after
  // its third character).
  for (int c : {1, 4, 5, 6, 9, 13}) grdBRRes1->FitSpanToText(c, sheet::kSpreadHeader);
  for (int r : {sheet::kSpreadHeader, sheet::kSpreadHeader + 1, 0}) grdBRRes1->FitRowToText(r);
  yl->addWidget(grdBRRes1);
  // The allowable stresses stand under the columns they belong to: the
  // chords' under 9 and 13, the diagonals' "－" under 10, 11, 14 and 15;
  // in a plain row they read as the values of the wrong members.
  auto* allow = new QHBoxLayout;
  allow->setSpacing(0);
  allow->setContentsMargins(grdBRRes1->frameWidth(), 0, 0, 0);
  lblBR2_0 = Label(FrameYamagata, {}, "lblBR2(0)");
  // Width of columns 1 to 8, which the caption must fill so that the first box starts under column
  // 9. The pixel widths are taken after styling and fitting, and changing a column later would put
  // this line out of alignment with the grid.
  int lead = 0;
  for (int c = 1; c <= 8; ++c) lead += grdBRRes1->ColPixels(c);
  lblBR2_0->setFixedWidth(lead);
  allow->addWidget(lblBR2_0);
  // Maps a label index to the grid column it stands under. Labels 0 and 1 are the chords' and get
  // their value in ShowForm; labels 2 to 5 belong to the diagonals and keep the dash.
  const int underCol[6] = {9, 13, 10, 11, 14, 15};
  for (int i = 0; i < 6; ++i) {
    lblBR2_18[i] = Label(FrameYamagata, i >= 2 ? QStringLiteral("－") : QString(), QString("lblBR2_18(%1)").arg(i));
    lblBR2_18[i]->setFrameShape(QFrame::Box);
    lblBR2_18[i]->setFixedWidth(grdBRRes1->ColPixels(underCol[i]));
  }
  // The labels are numbered by member but have to be laid out from left to right, so this walks
  // the columns and looks up the matching label: 9 takes label 0, 10 and 11 take 2 and 3, 13 takes
  // 1, 14 and 15 take 4 and 5. Column 12 holds check boxes and becomes a gap of its own width.
  for (int c = 9; c <= 15; ++c) {
    if (c == 12) {
      allow->addSpacing(grdBRRes1->ColPixels(12));
      continue;
    }
    for (int i = 0; i < 6; ++i)
      if (underCol[i] == c) allow->addWidget(lblBR2_18[i]);
  }
  allow->addStretch();
  yl->addLayout(allow);
  LblD = Label(FrameYamagata, {}, "LblD");
  yl->addWidget(LblD);
  fl->addWidget(FrameYamagata);
  chkBROut = new QCheckBox(QStringLiteral("OUT 表示する"), frame);
  chkBROut->setObjectName("chkBROut");
  chkBROut->setChecked(true);
  fl->addWidget(chkBROut);

  FramePlate = new QGroupBox(QStringLiteral("計算結果 （鋼板）"), frame);
  FramePlate->setObjectName("FramePlate");
  auto* pl = new QHBoxLayout(FramePlate);
  SpdBRPlate = new forms::Grid(FramePlate);
  SpdBRPlate->setObjectName("SpdBRPlate");
  SpdBRPlate->SetMaxCols(7);
  SpdBRPlate->SetMaxRows(2);
  SpdBRPlate->SetColHeaderRows(2);
  const char* p1[] = {"標準断面寸法(mm)", "", "", "曲げ応力度(N/mm2)", "", "せん断応力度(N/mm2)", ""};
  const char* p2[] = {"AB", "BC", "t", "σ", "σsa", "τ", "τsa"};
  for (int c = 1; c <= 7; ++c) {
    SpdBRPlate->SetText(c, sheet::kSpreadHeader, p1[c - 1]);
    SpdBRPlate->SetText(c, 0, p2[c - 1]);
    SpdBRPlate->SetColWidth(c, 7);
  }
  SpdBRPlate->AddCellSpan(1, sheet::kSpreadHeader, 3, 1);
  SpdBRPlate->AddCellSpan(4, sheet::kSpreadHeader, 2, 1);
  SpdBRPlate->AddCellSpan(6, sheet::kSpreadHeader, 2, 1);
  SpdBRPlate->SetText(0, 1, "上部ブラケット");
  SpdBRPlate->SetText(0, 2, "下部ブラケット");
  SpdBRPlate->SetColWidth(0, 14);
  SpdBRPlate->SetVisibleRows(2);
  CommonControl::SetSpreadStyle(*SpdBRPlate);
  for (int c : {1, 4, 6}) SpdBRPlate->FitSpanToText(c, sheet::kSpreadHeader);
  SpdBRPlate->FitColToText(0);
  pl->addWidget(SpdBRPlate);
  auto* PicPlate = new forms::PictureBox(FramePlate, "PicPlate");
  PicPlate->setFixedSize(160, 120);
  // The same picture numbering as in frmBR1::ShowFigures, with the plate flag fixed and the DB1
  // flag left out.
  PicPlate->SetPicture(walepic::Draw(walepic::kBracket, {156, 116}, 2 + (g.HanInf.KH_Kouzai != 0 ? 4 : 0)));
  pl->addWidget(PicPlate);
  fl->addWidget(FramePlate);

  auto* bl = new QHBoxLayout;
  cmdCalcDaiza = new forms::CommandButton(QStringLiteral("台座の計算"), frame, "cmdCalcDaiza");
  bl->addWidget(cmdCalcDaiza);
  bl->addStretch();
  const char* caps[] = {"報告書印刷", "プレビュー", "Word出力"};
  for (int i = 0; i < 3; ++i) {
    cmdPrintout[i] = new forms::CommandButton(QString::fromUtf8(caps[i]), frame, QString("cmdPrintout(%1)").arg(i));
    bl->addWidget(cmdPrintout[i]);
  }
  cmdClose = new forms::CommandButton(QStringLiteral("閉じる"), frame, "cmdClose");
  bl->addWidget(cmdClose);
  fl->addLayout(bl);
  lay->addWidget(frame);

  // The tab strip counts from 1 while core_->Fill expects 0 for equal-leg and 1 for unequal-leg
  // angles. Changing the tab or the check box rebuilds the grid and drops the ticks shown in it.
  connect(TabBR2, &forms::TabStrip::Click, this, [this] { FillSectionGrid(TabBR2->SelectedIndex() - 1); });
  connect(chkBROut, &QCheckBox::clicked, this, [this] { FillSectionGrid(TabBR2->SelectedIndex() - 1); });
  // Columns 8 and 12 are the selection boxes of the upper and lower bracket; clicks in other
  // columns are ignored.
  connect(grdBRRes1, &forms::Grid::ButtonClicked, this, [this](int c, int r, int down) {
    if (c == 8 || c == 12) Tick(c, r, down != 0);
  });
  connect(cmdCalcDaiza, &QPushButton::clicked, this, [this] { cmdCalcDaiza_Click(); });
  for (int16_t i = 0; i < 3; ++i)
    connect(cmdPrintout[i], &QPushButton::clicked, this, [this, i] { cmdPrintout_Click(i); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { accept(); });
  SetFixedDialogStyle();
}

// Decides between the plate and the angle view and runs the calculation before showing anything.
// If the numbers do not work out, the message is attached to owner, as this window is not on
// screen yet, and the function returns without opening it.
void frmBR2::ShowForm(QWidget* owner) {
  frmBR2 w(owner);
  if (w.core_->PlateView()) {
    w.TabBR2->hide();
    w.FrameYamagata->hide();
    w.chkBROut->hide();
    if (!w.core_->CheckPlates()) {
      mSubHanryoku::MsgBox(QString::fromUtf8(hancalc::kNumbersMessage), forms::vbExclamation, kErrTitle, owner);
      return;
    }
    w.FillPlateGrid();
  } else {
    // A trial run on the first tab whose only use here is its success or failure. FillSectionGrid
    // calls Fill again with the real state of the check box before it reads the rows.
    if (!w.core_->Fill(0, false)) {
      mSubHanryoku::MsgBox(QString::fromUtf8(hancalc::kNumbersMessage), forms::vbExclamation, kErrTitle, owner);
      return;
    }
    w.FramePlate->hide();
    w.lblBR2_0->setText(Q(w.core_->AllowableCaption()));
    const std::string sa = vb::CStr(g.Wale.Br.SigmaSa);
    w.lblBR2_18[0]->setText(Q(sa));
    w.lblBR2_18[1]->setText(Q(sa));
    w.FillSectionGrid(0);
    w.LblD->setText(Q("脚長 D = " + vb::CStr(g.HanInf.BR_Kyokutyou) + " (mm)"));
  }
  forms::ExecModal(&w);
}

// Rebuilds the section table for one tab. Repainting is suspended for the whole rebuild and has to
// be switched on again at the end. After a failed Fill the message appears and the grid is still
// brought in line with whatever Rows() holds.
void frmBR2::FillSectionGrid(int tab) {
  grdBRRes1->SetReDraw(false);
  if (!core_->Fill(tab, chkBROut->isChecked()))
    mSubHanryoku::MsgBox(QString::fromUtf8(hancalc::kNumbersMessage), forms::vbExclamation, kErrTitle, this);
  const auto& rows = core_->Rows();
  grdBRRes1->SetMaxRows(static_cast<int32_t>(rows.size()));
  const bool bothSides = g.HanInf.BR_typYousetsu == 1;
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
    const walecalc::BracketRow& row = rows[static_cast<size_t>(r - 1)];
    // Writes one read-only, right-aligned number into the current row. Without a pattern the value
    // is shown with its natural digits; with one it is formatted, as for "0.0".
    auto num = [&](int c, double v, int32_t color = 0, const char* pattern = nullptr) {
      grdBRRes1->SetCol(c);
      grdBRRes1->SetRow(r);
      grdBRRes1->SetCellType(sheet::CellTypeStaticText);
      grdBRRes1->SetTypeHAlign(sheet::TypeHAlignRight);
      grdBRRes1->SetText(pattern ? vb::Format(v, pattern) : vb::CStr(v));
      grdBRRes1->SetForeColor(color);
    };
    num(1, row.sec.H);
    num(2, row.sec.B);
    // With welding on both sides, a section thinner than the leg length is coloured. For a leg of
    // 7, a thickness of 6 is marked and one of 7 is not.
    num(3, row.sec.t, bothSides && row.sec.t < g.HanInf.BR_Kyokutyou ? 0x0080FF : 0);
    // SI (the only system of this window) gives the area and the radii one decimal.
    num(4, row.sec.A, 0, "0.0");
    num(5, row.sec.W);
    num(6, row.sec.ix, 0, "0.0");
    num(7, row.sec.iy, 0, "0.0");
    for (int c : {8, 12}) {
      grdBRRes1->SetCol(c);
      grdBRRes1->SetRow(r);
      grdBRRes1->SetCellType(sheet::CellTypeCheckBox);
      grdBRRes1->SetTypeCheckCenter(true);
      grdBRRes1->SetValue("0");
    }
    for (int k = 0; k < 2; ++k) {
      const size_t i = static_cast<size_t>(k);
      // Each bracket owns three neighbouring columns: chord stress, diagonal stress and the
      // diagonal's allowable stress, starting at 9 for the upper and 13 for the lower bracket. A
      // stress that fails its check is coloured; the allowable value never is.
      const int base = k == 0 ? 9 : 13;
      num(base, row.SigmaChord[i], row.chordOK[i] ? 0 : 0x0000FF, "0.0");
      num(base + 1, row.SigmaDiag[i], row.diagOK[i] ? 0 : 0x0000FF, "0.0");
      num(base + 2, row.SigmaCa[i], 0, "0.0");
    }
  }
  // The new rows start unticked, so the follow-up buttons go off until Tick finds a section chosen
  // for both brackets. The plate view does not pass through here, and its buttons stay enabled.
  cmdCalcDaiza->setEnabled(false);
  for (auto* b : cmdPrintout) b->setEnabled(false);
  grdBRRes1->SetReDraw(true);
}

void frmBR2::FillPlateGrid() {
  const walecalc::BracketState& b = g.Wale.Br;
  for (int r = 1; r <= 2; ++r) {
    const size_t k = static_cast<size_t>(r - 1);
    // The dimensions come from arrays indexed 1 and 2, the stresses from arrays indexed 0 and 1,
    // hence k + 1 beside k. The order must match the headings in p2.
    const double vals[] = {g.HanInf.BR_AB[k + 1], g.HanInf.BR_BC[k + 1], g.HanInf.BR_PLt[k + 1], b.PlateSigma[k],
                           b.SigmaSa, b.PlateTau[k], b.TauSa};
    for (int c = 1; c <= 7; ++c) {
      SpdBRPlate->SetCol(c);
      SpdBRPlate->SetRow(r);
      SpdBRPlate->SetCellType(sheet::CellTypeStaticText);
      SpdBRPlate->SetTypeHAlign(sheet::TypeHAlignRight);
      // Dimensions appear as entered, stresses from column 4 onward with one decimal. Colour goes
      // to the computed stress in column 4 or 6 when its check fails, not to the limit beside it.
      SpdBRPlate->SetText(c >= 4 ? vb::Format(vals[c - 1], "0.0") : vb::CStr(vals[c - 1]));
      int32_t color = 0;
      if (c == 4 && !walecalc::PlateBendingOK(b, r - 1)) color = 0x0000FF;
      if (c == 6 && !walecalc::PlateShearOK(b, r - 1)) color = 0x0000FF;
      SpdBRPlate->SetForeColor(color);
    }
  }
}

// Keeps at most one section ticked per bracket, k = 0 for column 8 and k = 1 for column 12. core_
// records the choice and reports the row chosen before, if there was one. With row 3 ticked and
// row 5 now clicked, it returns 3 and the box in row 3 is cleared. The two brackets are
// independent of each other.
void frmBR2::Tick(int col, int row, bool on) {
  const int k = col == 8 ? 0 : 1;
  const int before = core_->Tick(k, row, on);
  if (before > 0) {
    grdBRRes1->SetCol(col);
    grdBRRes1->SetRow(before);
    grdBRRes1->SetValue("0");
  }
  // Unticking turns the buttons off at once; ticking turns them on only if the other bracket has
  // its section too.
  cmdCalcDaiza->setEnabled(on && core_->BothChosen());
  for (auto* b : cmdPrintout) b->setEnabled(on && core_->BothChosen());
}

// i is the button's position: 0 print, 1 preview, 2 Word. The mode and the report kind are left in
// g.Wale and must be set before the request is made. Declining the thickness question or leaving
// frmBR4 without confirming ends here with no report requested.
void frmBR2::cmdPrintout_Click(int16_t i) {
  g.Wale.HaraOutputMode = i;
  if (!core_->ThicknessEnough() &&
      mSubHanryoku::MsgBox(QString::fromUtf8(frmBR2Core::kThicknessQuestion), forms::vbYesNo | forms::vbInformation, {},
                           this) != forms::vbYes)
    return;
  int16_t option = 0;
  if (!walereports::frmBR4::ShowForm(i, option, this)) return;
  // Translates the choice made in frmBR4, counted from 0, into the report kind, counted from 1:
  // option 0 becomes 1 and any other becomes 2.
  g.Wale.HaraReportKind = option == 0 ? 1 : 2;
  walereports::Request(this, i, 1);
}

// Asks the same thickness question as printing does; any answer other than Yes keeps the user in
// this window.
void frmBR2::cmdCalcDaiza_Click() {
  if (!core_->ThicknessEnough() &&
      mSubHanryoku::MsgBox(QString::fromUtf8(frmBR2Core::kThicknessQuestion), forms::vbYesNo | forms::vbInformation, {},
                           this) != forms::vbYes)
    return;
  frmBR3::ShowForm(this);
}
