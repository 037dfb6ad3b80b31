// cdlgM1 to cdlgM4: the design limits.
#include <algorithm>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/input/AnchorInputRules.h"
#include "anchor/input/tables/TableDialogs.h"
#include "anchor/input/tables/TableWidgets.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/grid/Grid.h"
#include "platform/sheet/Color.h"

using namespace tablewidgets;

namespace {

const char* kDialogNames[] = {"cdlgM1", "cdlgM2", "cdlgM3", "cdlgM4"};
const QString kNoStandard = QStringLiteral("この機能に関する明確な基準(出典)はございません。Korvelの独自機能です。");

QLabel* Text(QWidget* p, const QString& text, int x, int y, const QString& name = {}) {
  auto* l = new QLabel(text, p);
  if (!name.isEmpty()) l->setObjectName(name);
  l->move(x, y);
  l->adjustSize();
  return l;
}

// A fraction: "Po ＝" then numerator over a line over denominator.
void Fraction(QWidget* p, int x, int y, const QString& num, const QString& den) {
  Text(p, QStringLiteral("Po ＝"), x, y + 10);
  QLabel* n = Text(p, num, x + 44, y);
  QLabel* d = Text(p, den, x + 44, y + 22);
  auto* line = new QFrame(p);
  line->setFrameShape(QFrame::HLine);
  line->setGeometry(x + 44, y + 18, std::max(n->width(), d->width()), 2);
}

// A caption line whose runs of blanks hold boxes ("α ＝ … ～ … （°）",
// "上限値： … (m)"): the pieces of text between the runs stand one after the
// other with the boxes between them, so that no box hides a piece, however
// wide the font makes the blanks.
QStringList CaptionPieces(const QString& text) {
  static const QRegularExpression blanks(QStringLiteral("[ \u3000]{2,}"));
  return text.split(blanks);
}
// The first box stands at firstBoxAt at the least, so that the boxes of two
// lines line up.
void CaptionWithBoxes(QWidget* p, const QString& text, int x, int y, const std::vector<forms::TextBox*>& boxes,
                      int firstBoxAt = 0) {
  const QStringList pieces = CaptionPieces(text);
  int at = x;
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    QLabel* l = Text(p, pieces[i], at, y + 3);
    at = l->x() + l->fontMetrics().horizontalAdvance(pieces[i]) + 4;
    if (i == 0) at = std::max(at, firstBoxAt);
    if (i < static_cast<qsizetype>(boxes.size())) {
      boxes[static_cast<size_t>(i)]->move(at, y);
      at += boxes[static_cast<size_t>(i)]->width() + 4;
    }
  }
}

QSize SizeOf(int16_t index) {
  switch (index) {
    case 0: return {560, 200};
    case 1: return {600, 420};
    case 2: return {600, 330};
    default: return {600, 420};
  }
}

}  // namespace

LimitDialog::LimitDialog(int16_t index, QWidget* owner)
    : TableDialog(owner, kDialogNames[index & 3], QString(), SizeOf(index).width(), SizeOf(index).height()),
      core(index) {
  setWindowTitle(QString::fromStdString(core.Title()));
  auto makeBox = [this](const char* name, int x, int y) {
    forms::TextBox* b = Box(this, name, 70);
    b->move(x, y);
    b->SetArrowKeysMoveFocus(true);
    return b;
  };
  int refY = height() - 90;
  if (index == 0) {
    const char* rows[] = {"のり面アンカー工の場合　α　＝　　　　　　 ～　　   　　　（°）",
                          "土留めアンカー工の場合　α　＝　　　　　　 ～　　   　　　（°）"};
    int firstBox = 0;
    for (const char* r : rows)
      firstBox = std::max(firstBox, 20 + fontMetrics().horizontalAdvance(CaptionPieces(QString::fromUtf8(r))[0]) + 4);
    for (int e = 0; e < 2; ++e) {
      imTxtMin[e] = makeBox(Indexed("imTxtMin", e).c_str(), 0, 0);
      imTxtMax[e] = makeBox(Indexed("imTxtMax", e).c_str(), 0, 0);
      CaptionWithBoxes(this, QString::fromUtf8(rows[e]), 20, 20 + e * 36, {imTxtMin[e], imTxtMax[e]}, firstBox);
    }
    Text(this, QStringLiteral("アンカー傾角(α)は、水平面より －5°～ ＋5°の範囲内は避ける。"), 20, 100);
    refY = 124;
  } else if (index == 1) {
    Text(this, QStringLiteral("必要アンカー力(Po)の算出式"), 20, 14);
    Text(this, QStringLiteral("※下式はフェレニウス式(修正含む)の場合"), 40, 36);
    Fraction(this, 40, 62, QStringLiteral("Pr"), QStringLiteral("cos(α＋θ)＋sin(α＋θ)・tanφ"));
    Fraction(this, 40, 112, QStringLiteral("Pr"), QStringLiteral("(PFs)・cos(α＋θ)＋sin(α＋θ)・tanφ"));
    Text(this, QStringLiteral("α＋θ：アンカーとすべり面のなす角度"), 40, 166);
    Text(this, QStringLiteral("PFs   ：計画安全率"), 40, 186);
    Text(this, QStringLiteral("Pr    ：必要抑止力"), 40, 206);
    Text(this, QStringLiteral("上記において Po＜Pr となった場合、"), 20, 240);
    Text(this, QStringLiteral("Po＝Pr と"), 40, 264);
    options[0] = new QRadioButton(QStringLiteral("しない"), this);
    options[1] = new QRadioButton(QStringLiteral("する"), this);
    for (int i = 0; i < 2; ++i) {
      options[i]->setObjectName(QString::fromStdString(Indexed("optReplace", i)));
      options[i]->setGeometry(130 + i * 90, 262, 80, 22);
    }
    Text(this, kNoStandard, 20, 300);
  } else if (index == 2) {
    Text(this, QStringLiteral("アンカー体長(La)は、3m以上、10m以下を標準とする。"), 20, 14);
    imTxtMax[0] = makeBox("imTxtMax", 0, 0);
    imTxtMin[0] = makeBox("imTxtMin", 0, 0);
    CaptionWithBoxes(this, QStringLiteral("上限値：          (m)"), 40, 41, {imTxtMax[0]});
    CaptionWithBoxes(this, QStringLiteral("下限値：          (m)"), 40, 71, {imTxtMin[0]});
    Text(this, QStringLiteral("計算値が lsa≧la となった場合、lsa＜la になるまで"), 20, 112);
    Text(this, QStringLiteral("テンドン規格を"), 40, 136);
    options[0] = new QRadioButton(QStringLiteral("上げない"), this);
    options[1] = new QRadioButton(QStringLiteral("上げる"), this);
    for (int i = 0; i < 2; ++i) {
      options[i]->setObjectName(QString::fromStdString(Indexed("optReCal", i)));
      options[i]->setGeometry(150 + i * 100, 134, 90, 22);
    }
    Text(this, QStringLiteral("lsa：グラウトとテンドンの付着から求まるテンドン拘束長"), 40, 166);
    Text(this, QStringLiteral("la ：グラウトと定着地盤の摩擦から求まるアンカー体長"), 40, 186);
    Text(this, kNoStandard, 20, 212);
    refY = 240;
  } else {
    imTxtMin[0] = makeBox("imTxtMin", 0, 0);
    imTxtMax[0] = makeBox("imTxtMax", 0, 0);
    CaptionWithBoxes(this, QStringLiteral("下限値 ：                   (m)"), 40, 17, {imTxtMin[0]});
    CaptionWithBoxes(this, QStringLiteral("上限値 ：                   (m)"), 40, 47, {imTxtMax[0]});
    QLabel* guide = Text(this,
                         QStringLiteral("アンカー自由長は原則として4m以上とし、土被り厚さ、構造物の構造形式、"
                                        "全体の安定性などを考慮して決定する。"),
                         20, 86);
    guide->setWordWrap(true);
    guide->setFixedWidth(width() - 40);
    guide->adjustSize();
    QLabel* note = Text(this,
                        QStringLiteral("アンカーが長くなると、\n"
                                       "・削孔の曲がりが生じやすい\n"
                                       "・孔壁が劣化しやすい\n"
                                       "・周面摩擦抵抗が低下しやすい\n"
                                       "・グラウトの注入や防食の確実性が低下する\n"
                                       "・緊張時の摩擦損失が大きくなる\n"
                                       "このため、30mを超えるアンカーについては十分な検討が必要である。"),
                        20, 140);
    note->adjustSize();
    refY = 290;
  }
  if (index != 1) {
    for (int i = 0; i < 2; ++i)
      lblBunken[i] = Text(this, QString::fromStdString(core.Reference(i)), i == 0 ? 20 : 100, refY + i * 20,
                          QString::fromStdString(Indexed("lblBunken", i)));
  }
  for (int e = 0; e < core.Pairs(); ++e)
    for (bool upper : {false, true}) {
      forms::TextBox* b = upper ? imTxtMax[e] : imTxtMin[e];
      b->SetText(QString::fromStdString(core.BoxText(e, upper)));
      connect(b, &forms::InputBoxBase::Validate, this, [this, b, e, upper](bool& cancel) {
        std::string shown;
        const bool ok = core.LeaveBox(e, upper, b->Text().toStdString(), &shown);
        b->SetText(QString::fromStdString(shown));
        if (!ok) cancel = true;
      });
    }
  if (options[0]) {
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
      group->addButton(options[i], i);
      options[i]->setChecked(core.Option() == i);
      connect(options[i], &QRadioButton::toggled, this, [this, i](bool on) {
        if (on) core.SetOption(static_cast<int16_t>(i));
      });
    }
    group->setExclusive(core.Option() >= 0);
    connect(options[0], &QRadioButton::clicked, group, [group] { group->setExclusive(true); });
    connect(options[1], &QRadioButton::clicked, group, [group] { group->setExclusive(true); });
  }
}

bool LimitDialog::OnOK() {
  std::array<std::array<std::string, 2>, 2> boxes;
  for (int e = 0; e < core.Pairs(); ++e) {
    boxes[static_cast<size_t>(e)][0] = imTxtMin[e]->Text().toStdString();
    boxes[static_cast<size_t>(e)][1] = imTxtMax[e]->Text().toStdString();
  }
  return core.Ok(boxes);
}

// ---------------------------------------------------------------- frmSSLSigmaca

frmSSLSigmaca::frmSSLSigmaca(int16_t mode, int16_t method, QWidget* owner)
    : TableDialog(owner, "frmSSLSigmaca", QStringLiteral("グラウトの許容圧縮応力度"), 620, 250), core(mode, method) {
  cboKouhou = new QComboBox(this);
  cboKouhou->setObjectName(QStringLiteral("cboKouhou"));
  cboKouhou->setGeometry(16, 10, 220, 24);
  cboKouhou->addItem(QStringLiteral("QSA型永久アンカー"));
  cboKouhou->addItem(QStringLiteral("SSL永久アンカー"));
  lblUnit3 = Text(this, QStringLiteral("(N/mm2)"), 520, 16, QStringLiteral("lblUnit3"));
  spr3 = MakeGrid(this, "spr3", 16, 42, 6, 3);
  spr3->SetColHeadersShow(false);
  spr3->SetColWidth(1, 24);
  for (int c = 2; c <= 6; ++c) spr3->SetColWidth(c, 8);
  for (int i = 0; i < 2; ++i)
    LblSankou[i] = Text(this, QString(), i == 0 ? 16 : 100, 140 + i * 20,
                        QString::fromStdString(Indexed("LblSankou", i)));
  const bool edit = core.Mode() == tablecore::kEdit;
  cboKouhou->setCurrentIndex(edit ? 0 : core.Method());
  core.SetMethod(static_cast<int16_t>(cboKouhou->currentIndex()));
  Fill();
  spr3->SetActiveCell(4, 3);
  OKButton->setText(edit ? QStringLiteral("OK") : QStringLiteral("代入"));
  connect(cboKouhou, &QComboBox::currentIndexChanged, this, [this](int i) {
    core.SetMethod(static_cast<int16_t>(i));
    Fill();
  });
  connect(spr3, &forms::Grid::Change, this, [this](int c, int r) {
    if (!filling_) core.ChangeCell(c, r, spr3->GetText(c, r));
  });
}

void frmSSLSigmaca::Fill() {
  filling_ = true;
  const char* captions[] = {"グラウトの設計基準強度", "許容付着応力度", "グラウトの許容圧縮応力度"};
  for (int r = 1; r <= 3; ++r) StaticCell(*spr3, 1, r, captions[r - 1]);
  for (int c = 2; c <= 6; ++c) {
    StaticCell(*spr3, c, 1, core.Label(c));
    for (int r : {2, 3}) {
      FloatCell(*spr3, c, r, 2, 0.1, 9.99);
      const float v = core.Value(c, r);
      if (v == 0) spr3->SetText(c, r, "");
      else spr3->SetFloat(c, r, v);
      spr3->SetCol(c);
      spr3->SetRow(r);
      spr3->SetLock(r == 2 || core.Mode() != tablecore::kEdit);
    }
  }
  filling_ = false;
  FitGrid(*spr3);
  for (int i = 0; i < 2; ++i) {
    LblSankou[i]->setText(QString::fromStdString(core.Reference(i)));
    LblSankou[i]->adjustSize();
  }
}

bool frmSSLSigmaca::OnOK() {
  if (core.Mode() == tablecore::kEdit) return core.OkEdit();
  const int c = spr3->ActiveCol(), r = spr3->ActiveRow();
  pickFlag = core.OkAssign(c, r, spr3->GetText(c, r), &sigmaca) ? -1 : 0;
  return true;
}

void frmSSLSigmaca::ShowForm(float& sigmacaOut, int16_t method, int16_t& pickFlagOut, QWidget* owner) {
  pickFlagOut = 0;
  frmSSLSigmaca dlg(morlak::g.pintDlgMode == tablecore::kAssign ? tablecore::kAssign : tablecore::kEdit, method, owner);
  dlg.ShowModal();
  pickFlagOut = dlg.pickFlag;
  if (dlg.pickFlag == -1) sigmacaOut = dlg.sigmaca;
}

// ---------------------------------------------------------------- DlgRSITauTa

DlgRSITauTa::DlgRSITauTa(int16_t openFlag, QWidget* owner)
    : TableDialog(owner, "DlgRSITauTa", QStringLiteral("インジェクションパイプとグラウトの許容付着力"), 560, 250) {
  SpdTauTa = MakeGrid(this, "SpdTauTa", 16, 14, 1, 2);
  SpdTauTa->SetRowHeadersShow(true);
  SpdTauTa->SetColWidth(0, 30);
  SpdTauTa->SetColWidth(1, 14);
  SpdTauTa->SetRowHeight(0, 30);
  SpdTauTa->SetText(1, sheet::kSpreadHeader, "設計基準強度\n24以上");
  SpdTauTa->SetText(sheet::kSpreadHeader, 1, "亜鉛メッキ塗装鋼管（永久）");
  SpdTauTa->SetText(sheet::kSpreadHeader, 2, "亜鉛メッキ塗装鋼管（仮設）");
  for (int r = 1; r <= 2; ++r) {
    FloatCell(*SpdTauTa, 1, r, 2, 0.01, 9.99);
    SpdTauTa->SetFloat(1, r, core.Table(r));
  }
  FitGrid(*SpdTauTa);
  if (openFlag != -1) LockAll(*SpdTauTa);
  Text(this, QStringLiteral("参考文献：RSIグラウンドアンカー工法設計・施工マニュアル　P37"), 16, 110);
  Text(this, QStringLiteral("令和3年2月　"), 100, 130);
  Text(this, QStringLiteral("τta  ＝"), 16, 168);
  imTxtValue = Box(this, "imTxtValue", 80);
  imTxtValue->move(80, 164);
  Text(this, QStringLiteral("(N/mm2)"), 168, 168);
  OKButton->setText(openFlag == -1 ? QStringLiteral("OK") : QStringLiteral("代入"));
  connect(SpdTauTa, &forms::Grid::Click, this, [this](int c, int r) {
    if (c != 1 || r < 1) return;
    imTxtValue->SetText(QString::fromStdString(core.Enter(SpdTauTa->GetText(c, r))));
  });
  connect(imTxtValue, &forms::InputBoxBase::Validate, this, [this](bool& cancel) {
    const std::string before = imTxtValue->Text().toStdString();
    const std::string shown = core.Enter(before);
    imTxtValue->SetText(QString::fromStdString(shown));
    if (shown.empty() && !before.empty() && !ancin::IsBlank(before)) cancel = true;
  });
}

bool DlgRSITauTa::OnOK() {
  core.Ok(imTxtValue->Text().toStdString(), &tauTa, &pickFlag);
  return true;
}

void DlgRSITauTa::ShowForm(int16_t openFlag, float& tauTaOut, int16_t& pickFlagOut, QWidget* owner) {
  tauTaOut = 0;
  pickFlagOut = 0;
  DlgRSITauTa dlg(openFlag, owner);
  dlg.ShowModal();
  pickFlagOut = dlg.pickFlag;
  if (dlg.pickFlag == -1) tauTaOut = dlg.tauTa;
}
