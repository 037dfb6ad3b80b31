/*
 * Builds and runs four modal dialogs: a contact table, a viewer for reference drawings, a page of
 * moment-correction formulas and a subgrade coefficient calculator. In the first three, ShowForm
 * makes the dialog on the stack and parents the widgets to it, so they go when the call returns
 * and nothing is handed back. The calculator keeps its numbers in v_, which its ShowForm fills
 * from the caller's references and copies back after the modal run. In between, an input box
 * losing focus updates v_ and calls Recalculate, and cmdOk_Click decides whether the dialog may
 * close with a result.
 */
#include "reaction/settings/SettingDialogs.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <cmath>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/conditions/HanPictures.h"
#include "reaction/facade/VandraState.h"
#include "reaction/settings/core/ProductTexts.h"
#include "reaction/settings/core/SettingRules.h"

// Shows the contacts that hansetting::ContactEntries gives for the type. Column 0 holds the row
// titles and the entries start at column 1. With no entry, or more than two, the value column
// stays blank and the dialog still opens.
void frmSettingContact::ShowForm(int16_t type, QWidget* owner) {
  forms::FormDialog d(owner);
  d.setObjectName("frmSettingContact");
  d.setWindowTitle(QStringLiteral("連絡先"));
  auto* lay = new QVBoxLayout(&d);
  auto* grid = new forms::Grid(&d);
  grid->setObjectName("SprdContact");
  grid->SetMaxCols(1);
  grid->SetMaxRows(7);
  grid->SetColWidth(0, 10);
  grid->SetColWidth(1, 60);
  CommonControl::SetSpreadStyle(*grid);
  const char* rows[7] = {"製品名", "連絡先", "住所", "TEL", "FAX", "URL", "E-mail"};
  for (int r = 1; r <= 7; ++r) grid->SetText(0, r, rows[r - 1]);
  const auto entries = hansetting::ContactEntries(type);
  auto column = [grid](int32_t col, const hansetting::ContactEntry& e) {
    // Grid rows count from 1 because row 0 is the header, while the entry's fields count from 0,
    // so row 4 (TEL) shows e[3].
    for (int r = 1; r <= 7; ++r) grid->SetText(col, r, e[static_cast<size_t>(r - 1)]);
  };
  if (entries.size() == 1) column(1, entries[0]);
  if (entries.size() == 2) {
    // Two suppliers share the width of the one column, the product name
    // standing once over both.
    const double w = grid->ColWidth(1);
    // The old width is read before it is overwritten. A width of 60 becomes 30 for the first
    // column and 60 - 30 - 0.2 = 29.8 for the second, so the pair stays just inside the space of
    // the single column.
    grid->SetMaxCols(2);
    grid->SetColWidth(1, std::floor(w / 2));
    grid->SetColWidth(2, w - grid->ColWidth(1) - 0.2);
    column(1, entries[0]);
    column(2, entries[1]);
    // The span starts at column 1, row 1 and is two columns wide and one row high, so the first
    // entry's product name is the one that shows.
    grid->AddCellSpan(1, 1, 2, 1);
  }
  grid->SetCol(-1);
  grid->SetRow(-1);
  grid->SetLock(true);
  grid->SetVisibleRows(7);
  lay->addWidget(grid);
  auto* b = new forms::CommandButton(QStringLiteral("閉じる"), &d, "CloseButton");
  QObject::connect(b, &QPushButton::clicked, &d, &QDialog::accept);
  lay->addWidget(b, 0, Qt::AlignRight);
  d.SetFixedDialogStyle();
  forms::ExecModal(&d);
}

// The three references and their drawings, in the order of the list.
const std::array<DlgToubunpu::Reference, 3>& DlgToubunpu::References() {
  // The index in this array is also the combo index and the drawing number given to hanpic::Draw.
  // Reordering or adding entries therefore also touches the 0 to 2 check and the starting index 1
  // in ShowForm.
  static const std::array<Reference, 3> refs{{
      {"NEXCO", "参考文献：設計要領第一集　土工保全編・土工建設編 令和6年7月　P2-121"},
      {"(一社)全国特定法面保護協会", "参考文献：のり枠工の設計・施工指針 (改訂版第3版)  平成25年10月  P42、付2"},
      {"フリーフレーム協会",
       "参考文献：全訂新版　フリーフレーム工法性能照査型による限界状態設計例　2020年7月　P68～70"},
  }};
  return refs;
}

void DlgToubunpu::ShowForm(QWidget* owner) {
  forms::FormDialog d(owner);
  d.setObjectName("DlgToubunpu");
  d.setWindowTitle(QStringLiteral("等分布荷重について"));
  auto* lay = new QVBoxLayout(&d);
  auto* cmb = new QComboBox(&d);
  cmb->setObjectName("CmbBunken");
  cmb->setEditable(false);
  for (const Reference& r : References()) cmb->addItem(QString::fromUtf8(r.name));
  lay->addWidget(cmb, 0, Qt::AlignLeft);
  auto* pic = new forms::PictureBox(&d, "PicArea");
  // The size is fixed before the first drawing because show passes pic->size() to hanpic::Draw.
  pic->setFixedSize(560, 330);
  pic->setStyleSheet("background: white;");
  lay->addWidget(pic);
  auto* ref = hanform::Label(&d, QString(), "LblBunken(0)");
  ref->setAlignment(Qt::AlignCenter);
  lay->addWidget(ref);
  auto show = [pic, ref](int i) {
    // The bounds match the three references; the cast to size_t below would turn a negative index
    // into a huge one.
    if (i < 0 || i > 2) return;
    pic->SetPicture(hanpic::Draw(hanpic::kToubunpu, pic->size(), i));
    ref->setText(QString::fromUtf8(References()[static_cast<size_t>(i)].line));
  };
  // QComboBox emits activated only when the user picks an item, not on setCurrentIndex, so the
  // first picture and text need the direct call to show further down.
  QObject::connect(cmb, qOverload<int>(&QComboBox::activated), &d, show);
  // Always opens on the guideline of the slope-protection association.
  cmb->setCurrentIndex(1);
  show(1);
  auto* b = new forms::CommandButton(QStringLiteral("閉じる"), &d, "CancelButton");
  QObject::connect(b, &QPushButton::clicked, &d, &QDialog::reject);
  lay->addWidget(b, 0, Qt::AlignRight);
  d.SetFixedDialogStyle();
  forms::ExecModal(&d);
}

void frmAboutMmax::ShowForm(QWidget* owner) {
  forms::FormDialog d(owner);
  d.setObjectName("frmAboutMmax");
  const QString title = QStringLiteral("最大曲げモーメント力の補正について");
  d.setWindowTitle(title);
  auto* lay = new QVBoxLayout(&d);
  auto* f = new QGroupBox(title, &d);
  lay->addWidget(f);
  auto* fl = new QVBoxLayout(f);
  // Text lines and formulas in reading order; the formulas indented.
  const struct {
    const char* text;
    // Affects the indent only; the formulas are plain text and nothing is calculated here. As an
    // example of what they say, P = 80, b = 0.4 and Mmax = 20 give ⊿M’ = 4 and ⊿M'' = 2, so ⊿M = 2
    // and M'max = 18.
    bool formula;
  } lines[] = {
      {"集中荷重 P が作用する弾性床上の梁に発生する最大曲げモーメントは、荷重位置(x=0) で発生し、", false},
      {"Mmax ＝ P / (4・β)　　(β：地盤の特性値)", true},
      {"で示される。", false},
      {"曲げモーメントの分布は、荷重点を少し離れると著しく減少するので枠高を考えに入れた分布荷重とし、", false},
      {"曲げモーメントの補正を行うことがある。", false},
      {"分布荷重　　q ＝ P / b　　(b：枠幅)", true},
      {"補正曲げモーメント　　⊿M’ ＝ q・(b/2)・(b/4) ＝ P・b / 8", true},
      {"⊿M'' =  Mmax ・ 0.1 　 (「補正値はMmaxの10%以内」にチェックされている場合に考慮)", true},
      {"⊿M　 =  min(⊿M’, ⊿M'')", true},
      {"補正後の最大曲げモーメント", false},
      {"M'max = Mmax － ⊿M", true},
  };
  for (const auto& l : lines) {
    QLabel* t = hanform::Label(f, QString::fromUtf8(l.text));
    if (l.formula) t->setIndent(32);
    fl->addWidget(t);
  }
  lay->addWidget(hanform::Label(
      &d, QStringLiteral("参考文献：設計要領第一集 土工保全編・土工建設編　令和6年7月　東・中・西日本高速道路（株）p.2-124～2-125")));
  lay->addWidget(hanform::Label(&d, QStringLiteral("(旧)のり枠工の設計・施工指針 平成15年3月版 （社）全国特定法面保護協会　P85～86")));
  auto* b = new forms::CommandButton(QStringLiteral("閉じる"), &d, "cmdClose");
  QObject::connect(b, &QPushButton::clicked, &d, &QDialog::accept);
  lay->addWidget(b, 0, Qt::AlignRight);
  d.SetFixedDialogStyle();
  forms::ExecModal(&d);
}

// ---- the subgrade calculator ---------------------------------------------

frmN6::frmN6(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmN6");
  setWindowTitle(QStringLiteral("地盤反力係数の算出"));
  auto* lay = new QVBoxLayout(this);
  auto* in = new QGridLayout;
  // In the three input boxes the display format and the upper limit go together, such as four
  // integer and four decimal digits with 9999.9999, so change them as a pair.
  imnAv = hanform::NumberBox(this, "imnAv", "###0.0000", 0, 9999.9999);
  imnEo = hanform::NumberBox(this, "imnEo", "#####0", 0, 999999);
  imnAlfa = hanform::NumberBox(this, "imnAlfa", "#0", 0, 99);
  in->addWidget(hanform::Label(this, QStringLiteral("鉛直方面の載荷面積   Av ＝")), 0, 0);
  in->addWidget(imnAv, 0, 1);
  in->addWidget(hanform::Label(this, QStringLiteral("(m²)")), 0, 2);
  in->addWidget(hanform::Label(this, QStringLiteral("地盤の変形係数       Eo ＝")), 1, 0);
  in->addWidget(imnEo, 1, 1);
  in->addWidget(hanform::Label(this, QStringLiteral("(kN/m²)")), 1, 2);
  in->addWidget(hanform::Label(this, QStringLiteral("係数       　        α ＝")), 2, 0);
  in->addWidget(imnAlfa, 2, 1);
  lay->addLayout(in);
  auto* f = new QGroupBox(QStringLiteral("地盤反力係数"), this);
  auto* fl = new QGridLayout(f);
  imnBv = hanform::NumberBox(f, "imnBv", "0.00", 0, 1e12);
  imnKvo = hanform::NumberBox(f, "imnKvo", "0.00", 0, 1e12);
  imnK = hanform::NumberBox(f, "imnK", "0.0", 0, 1e12);
  // These three show results only. They are filled by Recalculate and cannot be typed into.
  for (forms::NumberBox* b : {imnBv, imnKvo, imnK}) {
    b->setReadOnly(true);
    CommonControl::SetEnabledColor(false, b);
  }
  // By the formulas on the labels, Av = 9 gives Bv = 3. With Eo = 28000 and α = 1, Kvo is about
  // 9.33 (×10⁴), and the factor (3/0.3)^(-3/4), about 0.178, brings K to about 1.66 (×10⁴).
  fl->addWidget(hanform::Label(f, QStringLiteral("Bv ＝ √Av ＝")), 0, 0);
  fl->addWidget(imnBv, 0, 1);
  fl->addWidget(hanform::Label(f, QStringLiteral("(m)")), 0, 2);
  fl->addWidget(hanform::Label(f, QStringLiteral("Kvo ＝ (1/0.3)・α・Eo ＝")), 1, 0);
  fl->addWidget(imnKvo, 1, 1);
  fl->addWidget(hanform::Label(f, QStringLiteral("×10⁴ (kN/m³)")), 1, 2);
  fl->addWidget(hanform::Label(f, QStringLiteral("地盤反力係数  K ＝ Kvo・(Bv/0.3)^(-3/4) ＝")), 2, 0);
  fl->addWidget(imnK, 2, 1);
  fl->addWidget(hanform::Label(f, QStringLiteral("×10⁴ (kN/m³)")), 2, 2);
  auto* ref = new forms::Grid(f);
  ref->setObjectName("SprdKeisuu");
  ref->SetMaxCols(3);
  ref->SetMaxRows(4);
  // The α title spans columns 2 and 3 in the upper header row, and row 0 below it names the two
  // load cases. The method title spans both header rows instead.
  ref->SetColHeaderRows(2);
  ref->SetRowHeadersShow(false);
  ref->SetText(1, sheet::kSpreadHeader, "変形係数 Eo の推定方法");
  ref->AddCellSpan(1, sheet::kSpreadHeader, 1, 2);
  ref->SetText(2, sheet::kSpreadHeader, "地盤反力係数の推定に用いる係数α");
  ref->AddCellSpan(2, sheet::kSpreadHeader, 2, 1);
  ref->SetText(2, 0, "常時");
  ref->SetText(3, 0, "地震時");
  const char* m[4] = {"直径0.3mの剛体円板による平板載荷試験の繰返し曲線から求めた変形係数の1/2",
                      "孔内水平載荷試験で測定した変形係数", "供試体の一軸圧縮試験又は三軸圧縮試験から求めた変形係数",
                      "標準貫入試験のN値によりEo=2800Nで推定した変形係数"};
  // Each pair is α for the normal and the seismic case, the latter being double. The table is for
  // reading only: α is typed by hand, for example 1 for an Eo estimated as 2800 × 10 = 28000 from
  // an N value of 10.
  const char* a[4][2] = {{"1", "2"}, {"4", "8"}, {"4", "8"}, {"1", "2"}};
  for (int r = 1; r <= 4; ++r) {
    ref->SetText(1, r, m[r - 1]);
    ref->SetText(2, r, a[r - 1][0]);
    ref->SetText(3, r, a[r - 1][1]);
  }
  // Wide enough for the longest method and the header over both values.
  ref->SetColWidth(1, 66);
  ref->SetColWidth(2, 17);
  ref->SetColWidth(3, 17);
  ref->SetCol(-1);
  ref->SetRow(-1);
  ref->SetLock(true);
  ref->SetVisibleRows(4);
  ref->SetScrollBars(sheet::ScrollBarsNone);
  fl->addWidget(ref, 3, 0, 1, 3);
  fl->addWidget(hanform::Label(f, QStringLiteral("参考文献：道路橋示方書・同解説 Ⅳ下部構造編 P187,223")), 4, 0, 1, 3);
  fl->addWidget(hanform::Label(f, QStringLiteral("平成29年11月 (日本道路協会)")), 5, 0, 1, 3);
  lay->addWidget(f);
  auto* bl = new QHBoxLayout;
  auto* ok = new forms::CommandButton(QStringLiteral("代入"), this, "cmdOk");
  auto* cancel = new forms::CommandButton(QStringLiteral("キャンセル"), this, "cmdCancel");
  bl->addStretch();
  bl->addWidget(ok);
  bl->addWidget(cancel);
  lay->addLayout(bl);
  connect(ok, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // A value is taken when the focus leaves its box; a negative Av is not.
  for (int i : {0, 2, 3}) {
    // The loop numbers are positions in v_, which holds Av, Bv, Eo, Alfa, Kvo and K in that order;
    // 1, 4 and 5 are results and have no input box. The handler captures b and i by value because
    // it runs long after the loop has ended.
    forms::NumberBox* b = i == 0 ? imnAv : i == 2 ? imnEo : imnAlfa;
    connect(b, &forms::NumberBox::LostFocus, this, [this, b, i] {
      if (b->Value() && (i != 0 || *b->Value() >= 0)) v_[i] = *b->Value();
      Recalculate();
    });
  }
  SetFixedDialogStyle();
}

void frmN6::Recalculate() {
  // The boxes say whether a value is there, the kept values what it is: an
  // emptied box counts as 0 although its last number stays kept.
  hansetting::SubgradeInputs in;
  // A typed 0 counts as not entered, just like an empty box. If Av was 4 and its box is then
  // cleared, AvEntered is false while in.Av is still 4.
  in.AvEntered = imnAv->ValueOr(0) != 0;
  in.EoEntered = imnEo->ValueOr(0) != 0;
  in.AlfaEntered = imnAlfa->ValueOr(0) != 0;
  in.Av = v_[0];
  in.Eo = v_[2];
  in.Alfa = v_[3];
  const hansetting::SubgradeResult r = hansetting::CalcSubgrade(in);
  v_[1] = r.Bv;
  v_[4] = r.Kvo;
  v_[5] = r.K;
  auto show = [](forms::NumberBox* b, double v) {
    // A result of 0 is shown as an empty box, though v_ holds the 0.
    if (v == 0) b->SetNull();
    else b->SetValue(v);
  };
  show(imnBv, r.Bv);
  show(imnKvo, r.Kvo);
  show(imnK, r.K);
}

// Judges the K left by the last Recalculate and does not calculate again. An empty message means K
// is accepted; otherwise the message is shown and the dialog stays open for correction.
void frmN6::cmdOk_Click() {
  const std::string msg = hansetting::SubgradeRangeMessage(v_[5]);
  if (!msg.empty()) {
    mSubHanryoku::MsgBox(Q(msg), forms::vbInformation | forms::vbOKOnly, {}, this);
    return;
  }
  // ShowForm returns this value: -1 after an accepted result, and the 0 set beforehand if the
  // dialog is closed in another way.
  flag_ = -1;
  accept();
}

// K is output only, its incoming value is not read. Bv and Kvo are replaced by Recalculate before
// the dialog appears.
int16_t frmN6::ShowForm(double& Av, double& Bv, double& Eo, double& Alfa, double& Kvo, double& K, QWidget* owner) {
  frmN6 f(owner);
  f.flag_ = 0;
  f.v_[0] = Av;
  f.v_[1] = Bv;
  f.v_[2] = Eo;
  f.v_[3] = Alfa;
  f.v_[4] = Kvo;
  // A 0 from the caller leaves its box empty. The boxes must be filled before Recalculate, which
  // reads them to tell which values are present.
  if (Av != 0) f.imnAv->SetValue(Av);
  if (Eo != 0) f.imnEo->SetValue(Eo);
  if (Alfa != 0) f.imnAlfa->SetValue(Alfa);
  f.Recalculate();
  forms::ExecModal(&f);
  // The values are copied back after a cancel too, so the caller has to look at the returned flag
  // to know whether the user confirmed them.
  Av = f.v_[0];
  Bv = f.v_[1];
  Eo = f.v_[2];
  Alfa = f.v_[3];
  Kvo = f.v_[4];
  K = f.v_[5];
  return f.flag_;
}
