/*
 * Supplies the parts that the result screens share: locked grids, output buttons, the cost
 * hand-off and three small modal dialogs. A screen makes its grid first, then opens single columns
 * for ticking and writes cells into it. Output buttons start greyed, and a later call enables them
 * by the reaction-body type in the shared state g. The dialog classes are private to this code and
 * are reached through the Show functions, which run them and turn the way they closed into a
 * result.
 */
#include "reaction/results/ResultCommon.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtGui/QPainter>
#include <QtWidgets/QVBoxLayout>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/facade/VandraState.h"
#include "reaction/report/PrnRtn.h"
#include "reaction/report/window/ReportRequest.h"
#include "reaction/tables/basKikaku.h"

using vandra::g;

namespace hanresults {

// Size and header rows are set before the lock, and the common style comes last. The grid belongs
// to parent as its Qt child, so callers do not delete it.
forms::Grid* MakeGrid(QWidget* parent, const QString& name, int32_t cols, int32_t rows, int32_t headerRows) {
  auto* grid = new forms::Grid(parent);
  grid->setObjectName(name);
  grid->SetMaxCols(cols);
  grid->SetMaxRows(rows);
  grid->SetColHeaderRows(headerRows);
  // Column -1 with row -1 addresses the whole sheet, so the lock covers every cell. A screen that
  // needs input has to unlock its cells afterwards, as CheckColumn does.
  grid->SetCol(-1);
  grid->SetRow(-1);
  grid->SetLock(true);
  grid->SetVisibleRows(rows);
  // Every column shown: the size asked for counts only those not hidden.
  grid->SetVisibleCols(cols);
  // As wide as its columns, not the window.
  grid->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  CommonControl::SetSpreadStyle(*grid);
  return grid;
}

void PutCell(forms::Grid& grid, int32_t col, int32_t row, const ResCell& cell) {
  // Numbers come with the column's decimals already (the core formats them).
  grid.SetText(col, row, cell.text);
  // The colour goes to the cell that SetCol and SetRow point at, and the grid keeps pointing there
  // after the call. Code that follows must set its own position first.
  grid.SetCol(col);
  grid.SetRow(row);
  grid.SetForeColor(cell.color);
}

// Has to run after MakeGrid, whose lock on the whole sheet would otherwise stop the boxes from
// being ticked.
void CheckColumn(forms::Grid& grid, int32_t col) {
  grid.SetCol(col);
  grid.SetRow(-1);
  grid.SetCellType(sheet::CellTypeCheckBox);
  grid.SetTypeCheckCenter(true);
  grid.SetLock(false);
}

// The list buttons go into the row before the report buttons. Without a list name none are made,
// and the three pointers in list stay null.
OutputButtons AddOutputButtons(QWidget* parent, QHBoxLayout* row, const QString& reportName,
                               const QString& reportCaption, const QString& listName, const QString& listCaption) {
  OutputButtons b;
  auto add = [&](std::array<forms::CommandButton*, 3>& set, const QString& name, const QString& caption) {
    // Word, preview, print from left to right, as the screens place them.
    const QString captions[3] = {caption, QStringLiteral("プレビュー"), QStringLiteral("Word")};
    // The loop runs downwards so that Word stands on the left while the array index keeps its
    // meaning. For a name such as "cmdPrint" the buttons are made as cmdPrint(2), cmdPrint(1) and
    // cmdPrint(0).
    for (int i : {2, 1, 0}) {
      set[static_cast<size_t>(i)] = new forms::CommandButton(captions[i], parent, QString("%1(%2)").arg(name).arg(i));
      CommonControl::SetNotAvailable(set[static_cast<size_t>(i)]);
      row->addWidget(set[static_cast<size_t>(i)]);
    }
  };
  if (!listName.isEmpty()) add(b.list, listName, listCaption);
  add(b.report, reportName, reportCaption);
  return b;
}

// Reads the type at the moment of the call, so a screen has to call it again when the type
// changes.
void EnableOutputButtons(const OutputButtons& b, bool on) {
  for (size_t i = 0; i < 3; ++i) {
    // Printing and preview (0 and 1) depend on the same printed report, while Word (2) has its own
    // check, so one type can have Word enabled and the other two not, or the reverse.
    const bool exists = i == 2 ? hanreport::HasWordReport(g.HanInf.Type_Han) : PrnRtn::HasReport(g.HanInf.Type_Han);
    hanreport::EnableReportButton(b.report[i], exists, on);
    hanreport::EnableReportButton(b.list[i], exists, true);
  }
}

// The cost object is looked at only here, while the button is made; one given later does not
// enable a button that already exists.
forms::CommandButton* AddGaisanButton(QWidget* parent, const QString& name) {
  auto* b = new forms::CommandButton(QStringLiteral("概算工事費"), parent, name);
  if (!g.CostObject) CommonControl::SetNotAvailable(b);
  return b;
}

// The record is stored before it is handed on, so it stays in the results even when ShowGaisan
// returns false. g.Uragome is dereferenced and must be set by then.
bool HandOverCost(const hancalc::GaisanHandOff& record) {
  g.Results.HanGaisan = record;
  return hancalc::ShowGaisan(g.CostObject, g.Results.HanGaisan, *g.Uragome, g.Han2Inf.Zivov_c);
}

// ------------------------------------------------------------- frmRes7

namespace {

// Edits bar size and count in a small grid: column 1 is the tension side, column 2 the compression
// side, row 1 the size and row 2 the count. The caller's values go in through the constructor and
// come out only through Read.
class frmRes7 : public forms::FormDialog {
 public:
  frmRes7(int16_t i1, int32_t n1, int16_t i2, int32_t n2, QWidget* owner) : forms::FormDialog(owner) {
    setObjectName("frmRes7");
    setWindowTitle(QStringLiteral("鉄筋の変更"));
    auto* lay = new QVBoxLayout(this);
    auto* fra = new QGroupBox(QStringLiteral("鉄筋径・本数の変更"), this);
    lay->addWidget(fra);
    auto* fl = new QVBoxLayout(fra);
    spd1 = MakeGrid(fra, "spd1", 2, 2, 1);
    spd1->SetText(1, 0, "引張側");
    spd1->SetText(2, 0, "圧縮側");
    spd1->SetText(0, 1, "呼び径");
    spd1->SetText(0, 2, "鉄筋本数");
    spd1->SetColWidth(0, 10);
    spd1->SetColWidth(-1, 10);
    // Column -1 with row 1 addresses the whole row, so both sides get the list at once. The column
    // stays at -1 for the count row below.
    spd1->SetCol(-1);
    spd1->SetRow(1);
    spd1->SetCellType(sheet::CellTypeComboBox);
    spd1->SetTypeComboBoxList(basKikaku::GetTekkinNameList(basKikaku::Tables()));
    spd1->SetLock(false);
    spd1->SetRow(2);
    spd1->SetCellType(sheet::CellTypeInteger);
    // A count of 0 lets the design find the count (the note says so).
    spd1->SetTypeIntegerMin(0);
    spd1->SetTypeIntegerMax(99);
    spd1->SetLock(false);
    const int16_t idx[2] = {i1, i2};
    for (int c = 1; c <= 2; ++c) {
      spd1->SetCol(c);
      spd1->SetRow(1);
      // Table positions count from 1 and list items from 0: position 3 selects item 2, and Read
      // adds the 1 back.
      spd1->SetTypeComboBoxCurSel(static_cast<int16_t>(idx[c - 1] - 1));
    }
    spd1->SetInteger(1, 2, n1);
    spd1->SetInteger(2, 2, n2);
    // Whoever opens it, a singly reinforced beam has no compression bars to change.
    spd1->SetColHiddenAt(2, g.HanInf.Type_Haikin == 0);
    CommonControl::SetSpreadStyle(*spd1);
    fl->addWidget(spd1);
    fl->addWidget(new QLabel(QStringLiteral("本数に０を設定すると本数を自動で算出します"), fra));
    auto* br = new QHBoxLayout;
    cmdButton[0] = new forms::CommandButton(QStringLiteral("OK"), this, "cmdButton(0)");
    cmdButton[1] = new forms::CommandButton(QStringLiteral("キャンセル"), this, "cmdButton(1)");
    br->addStretch();
    br->addWidget(cmdButton[0]);
    br->addWidget(cmdButton[1]);
    lay->addLayout(br);
    connect(cmdButton[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdButton[1], &QPushButton::clicked, this, &QDialog::reject);
    SetFixedDialogStyle();
  }
  // Reads both columns, also when the compression side is hidden. Though const, it moves the
  // grid's current cell.
  void Read(int16_t& i1, int32_t& n1, int16_t& i2, int32_t& n2) const {
    auto sel = [&](int c) {
      spd1->SetCol(c);
      spd1->SetRow(1);
      return static_cast<int16_t>(spd1->TypeComboBoxCurSel() + 1);
    };
    auto num = [&](int c) {
      int32_t v = 0;
      // When the grid gives no integer the count becomes 0, which the note in the window explains
      // as letting the count be calculated.
      return spd1->GetInteger(c, 2, &v) ? v : 0;
    };
    i1 = sel(1);
    n1 = num(1);
    i2 = sel(2);
    n2 = num(2);
  }
  forms::Grid* spd1 = nullptr;
  std::array<forms::CommandButton*, 2> cmdButton{};
};

// A yes or no question: はい accepts and いいえ rejects, and nothing else is kept.
class DlgCautionAutoCalc : public forms::FormDialog {
 public:
  explicit DlgCautionAutoCalc(QWidget* owner) : forms::FormDialog(owner) {
    setObjectName("DlgCautionAutoCalc");
    setWindowTitle(QStringLiteral("自動計算時の注意事項"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("自動計算からの印刷では、以下の検討は行っておりません！"), this));
    auto* box = new QGroupBox(this);
    auto* bl = new QVBoxLayout(box);
    for (const char* t : {"・ 支圧応力度", "・ 押し抜きせん断応力度　（平板ブロック、連続板、ユニバーサルボードの場合）",
                          "・ アンカープレート"})
      bl->addWidget(new QLabel(QString::fromUtf8(t), box));
    lay->addWidget(box);
    for (const char* t : {"検討する場合は[いいえ]を選択し、", "前画面の [反力体設定へ（詳細計算）] より行って下さい。",
                          "このまま出力を行いますか？"})
      lay->addWidget(new QLabel(QString::fromUtf8(t), this));
    auto* br = new QHBoxLayout;
    auto* ok = new forms::CommandButton(QStringLiteral("はい"), this, "OKButton");
    auto* no = new forms::CommandButton(QStringLiteral("いいえ"), this, "CmdCancel");
    br->addStretch();
    br->addWidget(ok);
    br->addWidget(no);
    lay->addLayout(br);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    SetFixedDialogStyle();
  }
};

// A borderless pale note with an orange outline.
class frmHosokuDlg : public forms::FormDialog {
 public:
  explicit frmHosokuDlg(QWidget* owner) : forms::FormDialog(owner) {
    setObjectName("frmHosokuDlg");
    // Without a frame there is no title bar to close the window by, so it carries its own button.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // A twip is 1/1440 inch. At 96 dots per inch that makes 15 twips to a pixel, and 2895 by 1605
    // twips become 193 by 107 pixels.
    setFixedSize(forms::TwipsToPixels(2895), forms::TwipsToPixels(1605));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 232));
    setPalette(pal);
    setAutoFillBackground(true);
    auto* text = new QLabel(QStringLiteral("ここでは、受圧板選定書が出力されますが、その内容は標準的な一例でありますので、"
                                           "特別な場合はWord出力で編集してください。"),
                            this);
    text->setWordWrap(true);
    text->setGeometry(forms::TwipsToPixels(180), forms::TwipsToPixels(270), forms::TwipsToPixels(2595),
                      forms::TwipsToPixels(795));
    auto* ok = new forms::CommandButton(QStringLiteral("閉じる"), this, "OKButton");
    ok->setGeometry(forms::TwipsToPixels(1470), forms::TwipsToPixels(1140), forms::TwipsToPixels(1215),
                    forms::TwipsToPixels(345));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  }

 protected:
  // The base class paints first so that the outline lies on top of it.
  void paintEvent(QPaintEvent* e) override {
    forms::FormDialog::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(QColor(255, 128, 0), 2));
    // The pen is 2 pixels wide and centred on the line. Moving the rectangle in by 1 on each side
    // keeps the full width inside the window; on the edge itself half of it would be cut off.
    p.drawRect(rect().adjusted(1, 1, -1, -1));
  }
};

}  // namespace

// The arguments are both start values and results, and a cancelled dialog leaves all four
// unchanged.
bool ShowRebarChange(int16_t& index1, int32_t& num1, int16_t& index2, int32_t& num2, QWidget* owner) {
  frmRes7 f(index1, num1, index2, num2, owner);
  forms::CenterOnOwner(&f, owner);
  if (forms::ExecModal(&f) != QDialog::Accepted) return false;
  f.Read(index1, num1, index2, num2);
  return true;
}

bool ShowCautionAutoCalc(QWidget* owner) {
  DlgCautionAutoCalc f(owner);
  forms::CenterOnOwner(&f, owner);
  return forms::ExecModal(&f) == QDialog::Accepted;
}

// Takes top before left, while move wants x first, hence the crossed order. Fractions of a twip
// are dropped.
void ShowHosokuNote(double top, double left, QWidget* owner) {
  frmHosokuDlg f(owner);
  f.move(forms::TwipsToPixels(static_cast<int>(left)), forms::TwipsToPixels(static_cast<int>(top)));
  forms::ExecModal(&f);
}

}  // namespace hanresults
