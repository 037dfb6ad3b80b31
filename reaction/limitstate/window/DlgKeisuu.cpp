/*
 * Builds five small fixed-size dialogs around guideline values: two pickers that hand a table row
 * back and three windows that only show text or a table. Each constructor places its controls from
 * top to bottom with a running y and fixes the size last, sharing the helpers for labels, small
 * index figures and source lines. In a picker, OKButton_Click copies the active row into the
 * chosen members and sets result to -1; ShowForm then reads these members after the modal run,
 * while the dialog still exists.
 */
#include "reaction/limitstate/window/DlgKeisuu.h"

#include <algorithm>

#include <QtGui/QFontMetrics>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "common/spread/CommonControl.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "reaction/limitstate/DlgAnzenKeisuuCore.h"

namespace {

constexpr int32_t DlgKeisuuH1 = sheet::kSpreadHeader;
constexpr int32_t DlgKeisuuH2 = sheet::kSpreadHeader + 1;
// The vertical distance from the sentence frame to the first source label
// of the strength picker (720 twips).
constexpr int kFrameToSourcePx = DlgWakuKeisuuCore::kMode1ShiftTwips / 15;

// Coordinates are relative to p, so a label on the sentence frame is placed from the frame's
// corner and not the dialog's.
QLabel* DlgKeisuuLabel(QWidget* p, const QString& name, const QString& text, int x, int y, int w, int h = 18) {
  auto* l = new QLabel(text, p);
  l->setObjectName(name);
  l->setGeometry(x, y, w, h);
  return l;
}

// Makes a label at 70 % of its default font, so 10 points become 7. It has to be created after the
// label it overlaps, since a later sibling lies on top.
QLabel* Small(QWidget* p, const QString& text, int x, int y) {
  auto* l = new QLabel(text, p);
  QFont f = l->font();
  f.setPointSizeF(f.pointSizeF() * 0.7);
  l->setFont(f);
  l->setGeometry(x, y, 24, 12);
  return l;
}

// A small index over (raised) or under the gap that follows prefix in the
// label's text.
QLabel* IndexAt(QLabel* label, const QString& prefix, const QString& text, bool raised) {
  // The prefix is measured in the label's own font and must match the start of its text exactly.
  // For a label at x 250, y 6 and a prefix 60 wide, a raised index lands at 310, 1 and a low one
  // at 310, 13.
  const int x = label->x() + QFontMetrics(label->font()).horizontalAdvance(prefix);
  return Small(label->parentWidget(), text, x, raised ? label->y() - 5 : label->y() + 7);
}

QPushButton* DlgKeisuuButton(QWidget* p, const char* name, const QString& text, int x, int y) {
  auto* b = new QPushButton(text, p);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(x, y, 96, 28);
  return b;
}

// The two source labels, the second with the page.
void Sources(QWidget* p, QLabel*& l0, QLabel*& l1, const char* page, int y) {
  l0 = DlgKeisuuLabel(p, QStringLiteral("Label1(0)"), QStringLiteral("出典：のり枠工の設計・施工指針（改訂版第3版)"), 12, y, 380);
  l1 = DlgKeisuuLabel(p, QStringLiteral("Label1(1)"),
             QStringLiteral("（一社）全国特定法面保護協会　平成25年10月 P") + QString::fromLatin1(page), 12, y + 20, 380);
}

QFrame* SentenceFrame(QWidget* p, int y) {
  auto* f = new QFrame(p);
  f->setObjectName(QStringLiteral("Frame1"));
  f->setFrameShape(QFrame::NoFrame);
  f->setGeometry(12, y, 420, 30);
  // Nothing in it takes input; its sentence stays legible.
  f->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The mouse setting covers the frame's children as well, but the focus policy does not, so the
  // text boxes in it set their own.
  f->setFocusPolicy(Qt::NoFocus);
  return f;
}

void Fix(forms::ModalDialog* d, int w, int h) {
  d->setFixedSize(w, h);
  d->SetFixedDialogStyle();
}

}  // namespace

// ------------------------------------------------------------ bar strengths

DlgTekkinKeisuu::DlgTekkinKeisuu(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(QStringLiteral("DlgTekkinKeisuu"));
  setWindowTitle(QStringLiteral("鉄筋の強度"));
  SprdValue = new forms::Grid(this);
  SprdValue->setObjectName(QStringLiteral("SprdValue"));
  forms::Grid& g = *SprdValue;
  g.SetMaxCols(2);
  g.SetMaxRows(2);
  g.SetRowHeadersShow(false);
  g.SetScrollBars(sheet::ScrollBarsNone);
  g.SetColWidth(1, 14);
  g.SetColWidth(2, 30);
  g.SetRowHeight(0, 18);
  g.SetText(1, 0, "鉄筋の材質");
  g.SetText(2, 0, "引張降伏強度の特性値 (N/mm2)");
  const auto& rows = DlgTekkinKeisuuCore::Rows();
  for (int r = 1; r <= 2; ++r) {
    g.SetText(1, r, rows[static_cast<size_t>(r - 1)].name);
    g.SetCol(2);
    g.SetRow(r);
    // The float type matters beyond display: OKButton_Click reads this cell back with GetFloat.
    g.SetCellType(sheet::CellTypeFloat);
    g.SetTypeFloatDecimalPlaces(0);
    g.SetText(2, r, vb::CStr(rows[static_cast<size_t>(r - 1)].fyk));
  }
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 2; ++c) {
      g.SetCol(c);
      g.SetRow(r);
      g.SetLock(true);
    }
  g.SetOperationMode(sheet::OperationModeSingle);
  CommonControl::SetSpreadStyle(g);
  // Measured after the texts, widths and style are set, as everything below is placed from this
  // size.
  const QSize gs = g.sizeHint();
  g.setGeometry(12, 12, gs.width(), gs.height());
  int y = 12 + gs.height() + 12;
  Frame1 = SentenceFrame(this, y);
  DlgKeisuuLabel(Frame1, QStringLiteral("Label2"), QStringLiteral("鉄筋の弾性係数（ヤング係数）は、"), 0, 6, 200);
  imTEs = new forms::TextBox(Frame1, QStringLiteral("imTEs"));
  imTEs->setGeometry(202, 3, 44, 22);
  imTEs->SetText(QStringLiteral("200"));
  imTEs->SetReadOnly(true);
  imTEs->setFocusPolicy(Qt::NoFocus);
  // The text leaves a wide blank after the unit for the raised 2. The prefix repeats the text up
  // to that blank, so both have to change together.
  IndexAt(DlgKeisuuLabel(Frame1, QStringLiteral("Label3"), QStringLiteral("（ｋN/mm 　)としてよい。"), 250, 6, 160),
          QStringLiteral("（ｋN/mm "), QStringLiteral("2"), true);
  y += 40;
  Sources(this, Label1_0, Label1_1, "59", y);
  y += 50;
  // With a grid 300 wide, 代入 spans 112 to 208 and キャンセル 216 to 312, where the grid ends.
  OKButton = DlgKeisuuButton(this, "OKButton", QStringLiteral("代入"), 12 + gs.width() - 200, y);
  CancelButton = DlgKeisuuButton(this, "CancelButton", QStringLiteral("キャンセル"), 12 + gs.width() - 96, y);
  // At least 440 wide, because the sentence frame ends at 12 + 420 = 432 however narrow the grid
  // is.
  Fix(this, std::max(gs.width() + 24, 440), y + 40);
  // ActiveRow is what OKButton_Click reads, so 代入 without a selection takes this row.
  g.SetActiveCell(1, DlgTekkinKeisuuCore::kInitialRow);
  g.SetTopRow(1);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void DlgTekkinKeisuu::OKButton_Click() {
  result = -1;
  const int32_t row = SprdValue->ActiveRow();
  chosenName = SprdValue->GetText(1, row);
  double v = 0;
  SprdValue->GetFloat(2, row, &v);
  chosenFyk = static_cast<float>(v);
  // The modulus comes from the read-only text box, so its text 200 is the value handed out as well
  // as the one shown.
  chosenEs = static_cast<float>(vb::Val(imTEs->Text().toStdString()));
  accept();
}

// The references are written whichever way the dialog closed; the return value, -1 after 代入, tells
// the caller that a row was chosen.
int16_t DlgTekkinKeisuu::ShowForm(std::string& name, float& fyk, float& Es, QWidget* owner) {
  DlgTekkinKeisuu dlg(owner);
  forms::CenterOnOwner(&dlg, owner);
  dlg.ShowModal();
  name = dlg.chosenName;
  fyk = dlg.chosenFyk;
  Es = dlg.chosenEs;
  return dlg.result;
}

// ------------------------------------------------- mortar and concrete

DlgWakuKeisuu::DlgWakuKeisuu(int16_t mode, QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(QStringLiteral("DlgWakuKeisuu"));
  setWindowTitle(QStringLiteral("モルタル・コンクリートの強度"));
  SprdValue = new forms::Grid(this);
  SprdValue->setObjectName(QStringLiteral("SprdValue"));
  forms::Grid& g = *SprdValue;
  g.SetMaxCols(2);
  g.SetMaxRows(4);
  g.SetRowHeadersShow(false);
  g.SetScrollBars(sheet::ScrollBarsNone);
  g.SetColWidth(1, 20);
  g.SetColWidth(2, 20);
  g.SetRowHeight(0, 26);
  const auto& rows = DlgWakuKeisuuCore::Rows();
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 2; ++c) {
      g.SetCol(c);
      g.SetRow(r);
      g.SetCellType(sheet::CellTypeFloat);
      // Strengths show no decimals and moduli one, so a modulus of 22 appears as 22.0.
      g.SetTypeFloatDecimalPlaces(static_cast<int16_t>(c == 1 ? 0 : 1));
      g.SetLock(true);
      const auto& row = rows[static_cast<size_t>(r - 1)];
      g.SetText(c, r, vb::CStr(c == 1 ? row.fck : row.Ec));
    }
  g.SetOperationMode(sheet::OperationModeSingle);
  CommonControl::SetSpreadStyle(g);
  g.SetText(1, 0, "設計基準強度 f'ck\n(N/mm2)");
  g.SetText(2, 0, "ヤング係数 Ec\n(kN/mm2)");
  const QSize gs = g.sizeHint();
  g.setGeometry(12, 12, gs.width(), gs.height());
  int y = 12 + gs.height() + 12;
  Frame1 = SentenceFrame(this, y);
  DlgKeisuuLabel(Frame1, QStringLiteral("Label2"), QStringLiteral("吹付けモルタルの設計基準強度 f'ckは、"), 0, 6, 220);
  imText1 = new forms::TextBox(Frame1, QStringLiteral("imText1"));
  imText1->setGeometry(222, 3, 36, 22);
  imText1->SetText(QStringLiteral("18"));
  imText1->SetReadOnly(true);
  imText1->setFocusPolicy(Qt::NoFocus);
  IndexAt(DlgKeisuuLabel(Frame1, QStringLiteral("Label3"), QStringLiteral("（N/mm 　) を標準とする。"), 262, 6, 156),
          QStringLiteral("（N/mm "), QStringLiteral("2"), true);
  // 720 twips at 15 to the pixel make 48, so a frame at y 200 puts the first source line at 248.
  y += kFrameToSourcePx;
  Sources(this, Label1_0, Label1_1, "57", y);
  y += 50;
  OKButton = DlgKeisuuButton(this, "OKButton", QStringLiteral("代入"), 12 + gs.width() - 200, y);
  CancelButton = DlgKeisuuButton(this, "CancelButton", QStringLiteral("キャンセル"), 12 + gs.width() - 96, y);
  int height = y + 40;
  if (mode == 1) {
    // Without the sentence its room closes up.
    Frame1->hide();
    // d is 48 again: the source line moves to where the frame stood, and the buttons and the
    // height follow by the same amount. No layout does this, so a control added below the frame
    // must join the list. The frame's labels and text box are its children and vanish with it.
    const int d = Label1_0->y() - Frame1->y();
    // The casts give the list one element type, which the loop needs to deduce it.
    for (QWidget* w : {static_cast<QWidget*>(Label1_0), static_cast<QWidget*>(Label1_1),
                       static_cast<QWidget*>(OKButton), static_cast<QWidget*>(CancelButton)})
      w->move(w->x(), w->y() - d);
    height -= d;
  }
  Fix(this, std::max(gs.width() + 24, 440), height);
  g.SetActiveCell(1, DlgWakuKeisuuCore::kInitialRow);
  g.SetTopRow(1);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void DlgWakuKeisuu::OKButton_Click() {
  result = -1;
  const int32_t row = SprdValue->ActiveRow();
  double fck = 0, ec = 0;
  // Strength and modulus come from the same row, so they stay a matching pair.
  SprdValue->GetFloat(1, row, &fck);
  SprdValue->GetFloat(2, row, &ec);
  chosenFck = static_cast<float>(fck);
  chosenEc = static_cast<float>(ec);
  accept();
}

int16_t DlgWakuKeisuu::ShowForm(int16_t& mode, float& fck, float& Ec, QWidget* owner) {
  DlgWakuKeisuu dlg(mode, owner);
  forms::CenterOnOwner(&dlg, owner);
  dlg.ShowModal();
  fck = dlg.chosenFck;
  Ec = dlg.chosenEc;
  return dlg.result;
}

// ------------------------------------------------------------ the notes

DlgHibiwareHaba::DlgHibiwareHaba(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(QStringLiteral("DlgHibiwareHaba"));
  setWindowTitle(QStringLiteral("許容ひび割れ幅"));
  DlgKeisuuLabel(this, QStringLiteral("Label2"), QStringLiteral("(mm)"), 12, 10, 60);
  SprdValue = new forms::Grid(this);
  SprdValue->setObjectName(QStringLiteral("SprdValue"));
  forms::Grid& g = *SprdValue;
  g.SetMaxCols(3);
  g.SetMaxRows(1);
  g.SetColHeaderRows(2);
  g.SetScrollBars(sheet::ScrollBarsNone);
  g.SetColWidth(0, 12);
  for (int c = 1; c <= 3; ++c) g.SetColWidth(c, 8);
  g.SetRowHeight(DlgKeisuuH2, 26);
  g.SetRowHeight(1, 26);
  // The first span stretches the caption over columns 1 to 3; the second joins the corner cell
  // over both header rows.
  g.AddCellSpan(1, DlgKeisuuH1, 3, 1);
  g.AddCellSpan(0, DlgKeisuuH1, 1, 2);
  g.SetText(1, DlgKeisuuH1, "鋼材の腐食に対する環境条件");
  g.SetText(1, DlgKeisuuH2, "一般の環境");
  g.SetText(2, DlgKeisuuH2, "腐食性環境");
  g.SetText(3, DlgKeisuuH2, "特に厳しい 腐食性環境");
  // Factors of the cover ｃ in the order of the headers above; for a cover of 60 mm they give 0.30,
  // 0.24 and 0.21 mm.
  const char* cells[] = {"0.005ｃ", "0.004ｃ", "0.0035ｃ"};
  for (int c = 1; c <= 3; ++c) {
    g.SetCol(c);
    g.SetRow(1);
    g.SetLock(true);
    g.SetTypeHAlign(sheet::TypeHAlignCenter);
    g.SetText(c, 1, cells[c - 1]);
  }
  CommonControl::SetSpreadStyle(g);
  g.SetText(0, 1, "異形鉄筋\n普通丸鋼");
  // As wide as the third column's longest word, so that its header wraps at
  // its blank.
  g.FitColToWords(3);
  // Replaces the width 8 set above, giving all three columns the fitted width; it must precede
  // sizeHint.
  for (int c = 1; c <= 2; ++c) g.SetColWidth(c, g.ColWidth(3));
  const QSize gs = g.sizeHint();
  g.setGeometry(12, 30, gs.width(), gs.height());
  int y = 30 + gs.height() + 10;
  auto* note = DlgKeisuuLabel(this, QStringLiteral("Label3"),
                     QStringLiteral("  のり枠工の許容ひび割れ wa は、「一般の環境」で用いられることが多いので、標準的には"
                                    "　0.005ｃ　とする。ただし、適用できるかぶり ｃ は 100mm 以下を標準とする。"),
                     12, y, 420, 54);
  note->setWordWrap(true);
  y += 60;
  QLabel *l0 = nullptr, *l1 = nullptr;
  Sources(this, l0, l1, "48", y);
  y += 50;
  // 444 leaves 12 on each side of the 420 wide note. The button, 96 wide, then starts at 336 and
  // ends 12 short of the edge.
  const int w = std::max(gs.width() + 24, 444);
  OKButton = DlgKeisuuButton(this, "OKButton", QStringLiteral("閉じる"), w - 108, y);
  Fix(this, w, y + 40);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

DlgMageHibi::DlgMageHibi(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(QStringLiteral("DlgMageHibi"));
  setWindowTitle(QStringLiteral("曲げひび割れの照査に関する係数"));
  // Each text is split by hand into two lines, one label for each, and the wide blanks in some
  // second lines leave room for small indexes.
  struct Entry {
    const char* symbol;
    const char* index;
    const char* line1;
    const char* line2;
  } entries[] = {
      {"k", "1", "鋼材の表面形状がひび割れ幅に及ぼす影響を表す係数で、一般に、異形鉄", "筋の場合に1.0としてよい。"},
      {"k", "2", "モルタルの品質がひび割れ幅に及ぼす影響を表す係数で、のり枠工を従来",
       "の単純ばりや連続ばりでモデル化して設計を行う場合には、ｋ　を0.9としてよい。"},
      {"ε'", "csd", "モルタルの収縮およびクリープ等によるひび割れ幅の増加を考慮するための",
       "数値、150×10　　を用いてよい。"},
  };
  int y = 12;
  int i = 0;
  // Keeps the second line of each entry for the indexes added after the loop; it needs a place for
  // every row of entries.
  QLabel* second[3] = {};
  for (const Entry& e : entries) {
    QLabel* sym = DlgKeisuuLabel(this, QStringLiteral("lblSymbol(%1)").arg(i), QString::fromUtf8(e.symbol), 12, y, 20);
    IndexAt(sym, QString::fromUtf8(e.symbol), QString::fromUtf8(e.index), false);
    DlgKeisuuLabel(this, QStringLiteral("lblText(%1)").arg(2 * i), QString::fromUtf8(e.line1), 56, y, 480);
    second[i] = DlgKeisuuLabel(this, QStringLiteral("lblText(%1)").arg(2 * i + 1), QString::fromUtf8(e.line2), 56, y + 20, 480);
    ++i;
    y += 50;
  }
  // The small indexes inside the second lines: ｋ₂ and 10⁻⁶.
  IndexAt(second[1], QStringLiteral("の単純ばりや連続ばりでモデル化して設計を行う場合には、ｋ"), QStringLiteral("2"), false);
  IndexAt(second[2], QStringLiteral("数値、150×10"), QStringLiteral("-6"), true);
  QLabel *l0 = nullptr, *l1 = nullptr;
  Sources(this, l0, l1, "49", y);
  y += 50;
  OKButton = DlgKeisuuButton(this, "OKButton", QStringLiteral("閉じる"), 520 - 108, y);
  Fix(this, 520, y + 40);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

DlgSendanHibi::DlgSendanHibi(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(QStringLiteral("DlgSendanHibi"));
  setWindowTitle(QStringLiteral("せん断ひび割れ"));
  const char* lines[] = {"せん断ひび割れは、その発生および進展のメカニズムが曲げひび割れと異なるので、",
                         "別に検討する必要があるが、せん断ひび割れについての研究は少ない。",
                         "そこで、設計荷重作用時のせん断補強筋（異形鉄筋）の応力度が、120 (N/mm  )より",
                         "小さいことを確認すればよいこととした。"};
  int y = 12;
  QLabel* third = nullptr;
  // y steps with i, from 12 to 100 after four lines, and the source lines then start at 110.
  for (int i = 0; i < 4; ++i, y += 22) {
    QLabel* l = DlgKeisuuLabel(this, QStringLiteral("Label2(%1)").arg(i), QString::fromUtf8(lines[i]), 12, y, 520);
    // The third line alone holds the blank for the raised 2, so its label is kept for IndexAt to
    // measure from.
    if (i == 2) third = l;
  }
  IndexAt(third, QStringLiteral("そこで、設計荷重作用時のせん断補強筋（異形鉄筋）の応力度が、120 (N/mm"), QStringLiteral("2"), true);
  y += 10;
  QLabel *l0 = nullptr, *l1 = nullptr;
  Sources(this, l0, l1, "50", y);
  y += 50;
  OKButton = DlgKeisuuButton(this, "OKButton", QStringLiteral("閉じる"), 540 - 108, y);
  Fix(this, 540, y + 40);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}
