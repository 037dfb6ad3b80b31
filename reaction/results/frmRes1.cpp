/*
 * Shows the allowable stress results of the reaction body in four stacked grids, one for each
 * pairing of single or double reinforcement with beam direction. The core holds the rows, the
 * chosen row and the rules for what is enabled; the dialog passes user actions to it and then
 * redraws from its answers. Grid index i is 2 * reinforcement type + beam, and the fill, the tab
 * and the visibility code all rely on this. Filling a grid clears its ticks, so callers set the
 * chosen row's tick again afterwards. The filling_ flag keeps changes made by the code from being
 * handled as user input.
 */
#include "reaction/results/frmRes1.h"

#include <algorithm>
#include <vector>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/facade/VandraState.h"
#include "reaction/report/PrnRtn.h"
#include "reaction/report/window/ReportRequest.h"
#include "reaction/results/SelvoHandOff.h"
#include "reaction/results/core/HanGaisanFill.h"
#include "reaction/tables/basKikaku.h"
#include "platform/forms/Utf8.h"

using vandra::g;

namespace {


QLabel* Res1Label(QWidget* p, const QString& text, const QString& name = {}) {
  auto* l = new QLabel(text, p);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

// The line under a result grid: each label stands under its grid column
// (numbers to the column's right edge, as in the cells), wherever the
// columns come to lie.
class AllowLine : public QWidget {
 public:
  // The grid is a plain pointer that this class does not own; it must stay alive as long as the
  // line can be shown or resized.
  AllowLine(QWidget* parent, forms::Grid* grid) : QWidget(parent), grid_(grid) {
    setMinimumHeight(fontMetrics().height() + 6);
  }
  // The label covers columns first..last; align right or centred.
  void Add(QLabel* label, int32_t first, int32_t last, Qt::Alignment align) {
    // The label becomes a child of this line, because Place sets its geometry in the line's own
    // coordinates.
    label->setParent(this);
    label->setAlignment(align | Qt::AlignVCenter);
    items_.push_back({label, first, last});
  }
  // Computes each label's position from the grid's current cell rectangles. The grid's viewport
  // and this line are different widgets, so both are mapped to the common window and subtracted.
  // For a column that starts at x = 200 and is 50 wide, right is 249 and the label gets 249 - 200
  // - 1 = 48 pixels.
  void Place() {
    const int32_t under = sheet::kSpreadHeader + 1;  // the last header row holds every column
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    for (const Item& it : items_) {
      int left = 0, right = 0;
      if (it.first >= 1) {
        const QRect a = grid_->CellRect(it.first, under), b = grid_->CellRect(it.last, under);
        left = grid_->viewport()->mapTo(window(), a.topLeft()).x() - origin.x();
        right = grid_->viewport()->mapTo(window(), b.topRight()).x() - origin.x();
      } else {
        // The title: from the line's start to the first value's column.
        const QRect a = grid_->CellRect(-it.first, under);
        // The title ends before its column: with first = -4 and column 4 starting at x = 200,
        // right is 199 and the label is 198 wide. left stays 0.
        right = grid_->viewport()->mapTo(window(), a.topLeft()).x() - origin.x() - 1;
      }
      // One pixel short of the column's right edge, inside its grid line.
      it.label->setGeometry(left, 0, std::max(0, right - left - 1), height());
    }
  }

 protected:
  // Labels are placed again on a resize and on a show. A column width changed at another moment
  // moves no label until one of these events comes.
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    Place();
  }
  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    Place();
  }

 private:
  struct Item {
    QLabel* label;
    int32_t first, last;  // first < 1: the title, up to column -first
  };
  forms::Grid* grid_;
  std::vector<Item> items_;
};

// A read-only box for whole numbers. The range is open to negative values as well, down to -99999.
forms::NumberBox* ShowBox(QWidget* p, const QString& name) {
  auto* b = new forms::NumberBox(p, name);
  b->SetFormat("####0");
  b->SetDisplayFormat("####0");
  b->SetMinValue(-99999);
  b->SetMaxValue(99999);
  b->setReadOnly(true);
  b->setFixedWidth(70);
  return b;
}

}  // namespace

// The order matters here: the core is created first, the widgets and their connections follow, and
// the core is opened before Redraw reads it. calcType is kept for later, where 0 asks for a
// confirmation before the report and 1 is passed on when the frame is drawn.
frmRes1::frmRes1(int16_t calcType, QWidget* owner) : forms::FormDialog(owner), calcType_(calcType) {
  setObjectName("frmRes1");
  core_ = std::make_unique<hanresults::frmRes1Core>(g.HanInf, g.Design, basKikaku::Tables(), g.Results.PrnHariData,
                                                    g.SelectTekkin, g.UnitFlag);
  const typHanInf& h = g.HanInf;
  setWindowTitle(QStringLiteral("反力体計算結果（許容応力度法）- ") + Q(h.Han_Title));
  auto* lay = new QVBoxLayout(this);

  auto* fraRes1 = new QGroupBox(QStringLiteral("計算結果"), this);
  fraRes1->setObjectName("fraRes1");
  lay->addWidget(fraRes1);
  auto* fl = new QGridLayout(fraRes1);
  const char* caps[3] = {"設計アンカー力　　　 Td  ＝", "最大曲げモーメント　Mmax ＝", "最大せん断力 　 　　Smax ＝"};
  const char* names[3] = {"LblTd", "LblMmax", "LblSmax"};
  const char* units[3] = {"lblRES1_2_T", "lblRES1_3_T", "lblRES1_4_T"};
  // Pointers to the members, so that the loop can create each value label and store it in its own
  // field.
  QLabel** values[3] = {&LblTd, &LblMmax, &LblSmax};
  for (int i = 0; i < 3; ++i) {
    fl->addWidget(Res1Label(fraRes1, QString::fromUtf8(caps[i])), i, 0);
    *values[i] = Res1Label(fraRes1, {}, names[i]);
    (*values[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (*values[i])->setMinimumWidth(70);
    fl->addWidget(*values[i], i, 1);
    lblUnit[static_cast<size_t>(i)] = Res1Label(fraRes1, {}, units[i]);
    fl->addWidget(lblUnit[static_cast<size_t>(i)], i, 2);
  }
  const char* secCaps[3] = {"梁幅　　b  ＝", "梁高　　h  ＝", "有効高　d  ＝"};
  for (int i = 0; i < 3; ++i) {
    fl->addWidget(Res1Label(fraRes1, QString::fromUtf8(secCaps[i])), i, 3);
    // The object names run on from 5, so index 0 is imnRES1_5 and index 2 is imnRES1_7. Index 3 is
    // created below, inside the frame for double reinforcement.
    imnRES1[static_cast<size_t>(i)] = ShowBox(fraRes1, QString("imnRES1_%1").arg(i + 5));
    fl->addWidget(imnRES1[static_cast<size_t>(i)], i, 4);
    fl->addWidget(Res1Label(fraRes1, QStringLiteral("(mm)")), i, 5);
  }
  fraHuku = new QGroupBox(fraRes1);
  fraHuku->setObjectName("fraHuku");
  auto* hl = new QGridLayout(fraHuku);
  hl->addWidget(Res1Label(fraHuku, QStringLiteral("鉄筋比 As : As' = 1 : ")), 0, 0);
  imnTekkinhi = new forms::NumberBox(fraHuku, "imnTekkinhi");
  imnTekkinhi->SetFormat("0.00");
  imnTekkinhi->SetDisplayFormat("0.00");
  // The lower limit keeps the ratio above zero, and 0.01 is the smallest step the two-decimal
  // format can show.
  imnTekkinhi->SetMinValue(0.01);
  imnTekkinhi->SetMaxValue(1.00);
  imnTekkinhi->setFixedWidth(60);
  hl->addWidget(imnTekkinhi, 0, 1);
  hl->addWidget(Res1Label(fraHuku, QStringLiteral("鉄筋かぶり　d'  ＝")), 0, 2);
  imnRES1[3] = ShowBox(fraHuku, "imnRES1_8");
  hl->addWidget(imnRES1[3], 0, 3);
  hl->addWidget(Res1Label(fraHuku, QStringLiteral("(mm)")), 0, 4);
  fl->addWidget(fraHuku, 3, 0, 1, 6);
  chkRES1_8 = new QCheckBox(QStringLiteral("OUT 表示する"), fraRes1);
  chkRES1_8->setObjectName("chkRES1_8");
  chkRES1_8->setChecked(true);
  fl->addWidget(chkRES1_8, 4, 0);
  cmdRES1_13 = new forms::CommandButton(QStringLiteral("鉄筋の変更"), fraRes1, "cmdRES1_13");
  fl->addWidget(cmdRES1_13, 4, 4, 1, 2);
  fl->addWidget(Res1Label(fraRes1, QStringLiteral("※τcの値が緑色の場合はスターラップで補強されていることを表しています。")), 5, 0, 1, 6);
  fl->addWidget(Res1Label(fraRes1, QStringLiteral("※スターラップ間隔の()内の値は計算上の最大値を表示しています。")), 6, 0, 1, 6);

  tabRES1_9 = new QTabBar(this);
  tabRES1_9->setObjectName("tabRES1_9");
  lay->addWidget(tabRES1_9);
  auto* stackHost = new QWidget(this);
  auto* stack = new QStackedLayout(stackHost);
  // StackAll keeps the layout from choosing a page by itself. Which group is seen depends on the
  // setVisible calls in Redraw and tabRES1_9_Click.
  stack->setStackingMode(QStackedLayout::StackAll);
  // BuildGrid stores its group box in fraRes1_9, so all four calls must come before the loop that
  // adds the boxes to the stack.
  for (int i = 0; i < 4; ++i) BuildGrid(i);
  for (QGroupBox* f : fraRes1_9) stack->addWidget(f);
  lay->addWidget(stackHost);

  auto* FrameButton = new QWidget(this);
  FrameButton->setObjectName("FrameButton");
  auto* bl = new QHBoxLayout(FrameButton);
  bl->setContentsMargins(0, 0, 0, 0);
  outputs = hanresults::AddOutputButtons(FrameButton, bl, "cmdReport", QStringLiteral("報告書印刷"), "cmdReportList",
                                         QStringLiteral("一覧表印刷"));
  CheckHanReport = new QCheckBox(QStringLiteral("受圧板選定書"), FrameButton);
  CheckHanReport->setObjectName("CheckHanReport");
  // It chooses what the report prints: enabled with the report buttons.
  bl->addWidget(CheckHanReport);
  PmFlatBtn = new forms::FlatButton(FrameButton, "PmFlatBtn");
  bl->addWidget(PmFlatBtn);
  cmdGaisan = hanresults::AddGaisanButton(FrameButton, "cmdGaisan");
  bl->addWidget(cmdGaisan);
  CmdSELVO = new forms::CommandButton(QStringLiteral("SELVOで作図"), FrameButton, "CmdSELVO");
  bl->addWidget(CmdSELVO);
  bl->addStretch();
  cmdRES1_19 = new forms::CommandButton(QStringLiteral("閉じる"), FrameButton, "cmdRES1_19");
  bl->addWidget(cmdRES1_19);
  lay->addWidget(FrameButton);

  connect(chkRES1_8, &QCheckBox::clicked, this, [this] { ShowResults(); });
  connect(cmdRES1_13, &QPushButton::clicked, this, [this] { cmdRES1_13_Click(); });
  connect(imnTekkinhi, &forms::NumberBox::Change, this, [this] { imnTekkinhi_Change(); });
  // The tab bar also reports a change when tabs are added or removed by code. filling_ is set
  // during that time, so Redraw is not interrupted by a half-built tab bar.
  connect(tabRES1_9, &QTabBar::currentChanged, this, [this] {
    if (!filling_) tabRES1_9_Click();
  });
  connect(cmdGaisan, &QPushButton::clicked, this, [this] { cmdGaisan_Click(); });
  connect(CmdSELVO, &QPushButton::clicked, this, [this] { CmdSELVO_Click(); });
  connect(PmFlatBtn, &forms::FlatButton::clicked, this, [this, FrameButton] {
    // Pixel positions are converted to twips first; the 300 and the 1200 below are added as twips.
    const int top = forms::PixelsToTwips(y()) + 300 + forms::PixelsToTwips(FrameButton->y());
    const int left = forms::PixelsToTwips(x()) + 1200 + forms::PixelsToTwips(PmFlatBtn->x());
    hanresults::ShowHosokuNote(top, left, this);
  });
  connect(cmdRES1_19, &QPushButton::clicked, this, &QDialog::accept);
  // The index is typed int16_t in the list, so each lambda captures its own copy in the type the
  // handlers take.
  for (int16_t i : {int16_t{0}, int16_t{1}, int16_t{2}}) {
    connect(outputs.report[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdReport_Click(i); });
    connect(outputs.list[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdReportList_Click(i); });
  }

  CmdSELVO->setVisible(h.Type_Han == 0 || h.Type_Han == 1);
  fraHuku->setVisible(h.Type_Haikin == 1);
  core_->Open();
  // The Change signal is already connected. Without the flag, setting the stored ratio could go
  // through imnTekkinhi_Change and be taken for an entry by the user.
  filling_ = true;
  imnTekkinhi->SetValue(g.HanInf.TekkinHi);
  filling_ = false;
  Redraw();
  SetFixedDialogStyle();
}

frmRes1::~frmRes1() = default;

void frmRes1::ShowForm(int16_t calcType, QWidget* owner) {
  // A local dialog: its widgets and core are destroyed after the modal run, so what the reports
  // need has to be in g.
  frmRes1 f(calcType, owner);
  forms::CenterOnOwner(&f, owner);
  forms::ExecModal(&f);
}

// Builds grid i with its headers, number formats and the line of allowable values below. The rows
// stay empty until FillGrid.
void frmRes1::BuildGrid(int i) {
  // Grids 0 and 1 are for single reinforcement, 2 and 3 for double; within each pair the second is
  // the other beam direction.
  const bool doubly = i >= 2;
  auto* fra = new QGroupBox(this);
  fra->setObjectName(QString("fraRes1_9(%1)").arg(i));
  fraRes1_9[static_cast<size_t>(i)] = fra;
  auto* l = new QGridLayout(fra);
  const int cols = doubly ? 16 : 12;
  forms::Grid* s = hanresults::MakeGrid(fra, QString("grdRes1(%1)").arg(i), cols, 12, 2);
  grdRes1[static_cast<size_t>(i)] = s;
  const int32_t H1 = sheet::kSpreadHeader, H2 = sheet::kSpreadHeader + 1;
  // A null bottom leaves the second header cell unset, for columns whose top cell is spanned over
  // both header rows.
  auto head = [&](int c, const char* top, const char* bottom) {
    s->SetText(c, H1, top);
    if (bottom) s->SetText(c, H2, bottom);
  };
  // Areas and stresses in the unit system's units (cm², kgf/cm² in
  // gravitational units), as the grid's values are.
  const std::string area = hanform::UnitCaption("（cm", "2)").toStdString();
  const std::string areaHead = "鉄筋量\n" + area, stressHead = "応力度 " + hanform::UnitCaption("（kgf／cm", "2)").toStdString();
  head(1, "対象", nullptr);
  // The span is given as columns, then rows: 1, 2 joins the two header rows of one column, while
  // 4, 1 further down joins four columns in one row.
  s->AddCellSpan(1, H1, 1, 2);
  if (!doubly) {
    head(2, "径", nullptr);
    head(3, "本数", nullptr);
    head(4, ("鉄筋量\nAs" + area).c_str(), nullptr);
    for (int c : {2, 3, 4}) s->AddCellSpan(c, H1, 1, 2);
    head(5, stressHead.c_str(), "σs");
    head(6, "", "σc");
    head(7, "", "τc");
    head(8, "", "τo");
    s->AddCellSpan(5, H1, 4, 1);
    head(9, "スターラップ", "径");
    head(10, "", "間隔(mm)※");
    s->AddCellSpan(9, H1, 2, 1);
    head(11, "判定", "せん断");
    head(12, "判定", "全体");
    // The widths of the design, wider where a header ("鉄筋量" over
    // "As(mm2)", "間隔(mm)※") does not fit it in this system's faces.
    const double w[] = {3, 4, 5, 7.5, 7, 7, 7, 7, 4, 10.5};
    // The array counts from 0 and the columns from 1. The last two columns get no width, since
    // they are hidden below.
    for (int c = 1; c <= 10; ++c) s->SetColWidth(c, w[c - 1]);
    // Pairs of column and decimal places: {7, 3} shows τc with three decimals. Columns with bar
    // names or the stirrup spacing are left out and keep their cell type.
    const int dec[][2] = {{3, 0}, {4, 1}, {5, 1}, {6, 2}, {7, 3}, {8, 3}};
    for (const auto& d : dec) {
      s->SetCol(d[0]);
      s->SetRow(-1);
      s->SetCellType(sheet::CellTypeFloat);
      s->SetTypeFloatDecimalPlaces(static_cast<int16_t>(d[1]));
      s->SetTypeFloatMin(-99999999);
      s->SetTypeFloatMax(99999999);
      s->SetTypeHAlign(sheet::TypeHAlignRight);
    }
  } else {
    head(2, "引張側", "径");
    head(3, "", "本数");
    head(4, "", areaHead.c_str());
    s->AddCellSpan(2, H1, 3, 1);
    head(5, "圧縮側", "径");
    head(6, "", "本数");
    head(7, "", areaHead.c_str());
    s->AddCellSpan(5, H1, 3, 1);
    head(8, stressHead.c_str(), "σs");
    head(9, "", "σs'");
    head(10, "", "σc");
    head(11, "", "τc");
    head(12, "", "τo");
    s->AddCellSpan(8, H1, 5, 1);
    head(13, "スターラップ", "径");
    head(14, "", "間隔(mm)※");
    s->AddCellSpan(13, H1, 2, 1);
    head(15, "判定", "せん断");
    head(16, "判定", "全体");
    // As the singly reinforced grid: wide enough for their headers and bar
    // names, the second header row two lines high for "鉄筋量" over "(mm2)".
    const double w[] = {3, 4, 4.5, 6.5, 4, 4.5, 6.5, 6.5, 6.5, 6.5, 6.5, 6.5, 4};
    for (int c = 1; c <= 13; ++c) s->SetColWidth(c, w[c - 1]);
    s->SetColWidth(14, 10.5);
    s->SetRowHeight(H2, 26);
    // The same pairs for the wider grid, where the bar counts of both sides (columns 3 and 6) have
    // no decimals. The bar name columns 2, 5 and 13 are not numeric.
    const int dec[][2] = {{3, 0}, {4, 1}, {6, 0}, {7, 1}, {8, 1}, {9, 2}, {10, 2}, {11, 3}, {12, 3}};
    for (const auto& d : dec) {
      s->SetCol(d[0]);
      s->SetRow(-1);
      s->SetCellType(sheet::CellTypeFloat);
      s->SetTypeFloatDecimalPlaces(static_cast<int16_t>(d[1]));
      s->SetTypeFloatMin(-99999999);
      s->SetTypeFloatMax(99999999);
      s->SetTypeHAlign(sheet::TypeHAlignRight);
    }
  }
  // The last two columns hold the verdicts, 11 and 12 in the narrow grid or 15 and 16 in the wide
  // one. They exist in the grid but are not displayed.
  s->SetColHiddenAt(cols - 1, true);
  s->SetColHiddenAt(cols, true);
  s->SetRowHeadersShow(false);
  s->SetScrollBars(sheet::ScrollBarsNone);
  hanresults::CheckColumn(*s, 1);
  s->SetVisibleRows(12);
  l->addWidget(s, 0, 0, 1, cols);
  // The allowable values under their columns: singly reinforced As, σs,
  // σc, τc, τo (4 to 8); doubly σs, σs', σc, τc, τo (8 to 12) and the
  // stirrups (13, 14).
  auto& lbl = lblAllow[static_cast<size_t>(i)];
  const char* nm[5] = {"lblRes1_as", "lblRes1_ssa", "lblRes1_ssc", "lblRes1_tca", "lblRes1_toa"};
  auto* line = new AllowLine(fra, s);
  line->setObjectName(QString("allowLine(%1)").arg(i));
  const int32_t firstValue = doubly ? 8 : 4;
  // A negative first marks the title: -8 lets it run from the line's start up to column 8. The
  // last argument has no effect for a title.
  line->Add(Res1Label(fra, doubly ? QStringLiteral("許容量") : QStringLiteral("必要量/許容量")), -firstValue, 0,
            Qt::AlignLeft);
  // The column for each of the five labels, in the order of nm. The doubly reinforced grid jumps
  // from 8 to 10 because column 9, σs', gets a dash instead of a value.
  const int32_t under[5] = {4, doubly ? 8 : 5, doubly ? 10 : 6, doubly ? 11 : 7, doubly ? 12 : 8};
  for (int k = 0; k < 5; ++k) {
    lbl[static_cast<size_t>(k)] = Res1Label(fra, {}, QString("%1(%2)").arg(nm[k]).arg(i));
    // The As label is hidden rather than left out, because FillGrid writes to all five labels of
    // every grid. It is not added to the line, so Place never moves it.
    if (doubly && k == 0) {
      lbl[0]->hide();
      continue;
    }
    line->Add(lbl[static_cast<size_t>(k)], under[k], under[k], Qt::AlignRight);
  }
  if (doubly) {
    line->Add(Res1Label(fra, QStringLiteral("－")), 9, 9, Qt::AlignHCenter);
    line->Add(Res1Label(fra, QStringLiteral("－")), 13, 14, Qt::AlignHCenter);
  }
  l->addWidget(line, 1, 0, 1, cols);
  const int grid = i;
  connect(s, &forms::Grid::ButtonClicked, this,
          [this, grid](int col, int row, int down) { grdRes1_CheckClick(grid, col, row, down); });
}

// Rewrites grid i from the core: every row is cleared and shown first, then the twelve result rows
// are written and hidden where the core says so. Ticks in column 1 are lost, so a caller has to
// restore the tick of the chosen row.
void frmRes1::FillGrid(int i) {
  forms::Grid* s = grdRes1[static_cast<size_t>(i)];
  const int cols = hanresults::frmRes1Core::Columns(i);
  // Repainting is off until the fill is done, so the cleared state in between is not drawn. Each
  // way out of this function has to turn it on again.
  s->SetReDraw(false);
  s->SetMaxRows(core_->GridRows(i));
  // The row count may just have changed, so the check box column is set up again for the rows
  // there are now.
  hanresults::CheckColumn(*s, 1);
  for (int32_t r = 1; r <= s->MaxRows(); ++r) {
    s->SetText(1, r, "");
    for (int c = 2; c <= cols; ++c) s->SetText(c, r, "");
    s->SetRowHiddenAt(r, false);
  }
  for (int k = 1; k <= 12; ++k) {
    // Rows count from 1 and the cell index equals the grid column, so row.c[2] goes to column 2.
    // Column 1 is the tick and is not taken from the row.
    const hanresults::ResRow& row = core_->Row(i, k);
    s->SetRowHiddenAt(k, row.hidden);
    for (int c = 2; c <= cols; ++c) hanresults::PutCell(*s, c, k, row.c[static_cast<size_t>(c)]);
  }
  // Rows at the top may be hidden, so the core names the first one that is shown.
  s->SetActiveCell(1, core_->FirstShownRow(i));
  // Tall enough for the rows shown (hidden sizes take no height).
  s->SetVisibleRows(s->MaxRows());
  s->SetReDraw(true);
  // The remainder gives the beam: grids 0 and 2 use beam 0, grids 1 and 3 use beam 1.
  const int beam = i % 2;
  const auto a = core_->Allowables(beam);
  auto& lbl = lblAllow[static_cast<size_t>(i)];
  lbl[0]->setText(Q(a.as));
  lbl[1]->setText(Q(a.ssa));
  lbl[2]->setText(Q(a.ssc));
  lbl[3]->setText(Q(a.tca));
  lbl[4]->setText(Q(a.toa));
}

void frmRes1::ShowResults() {
  // The core works out its rows with this flag, so it has to be set before core_->ShowResults.
  // Redraw then rebuilds the tabs, which brings the first tab back to the front.
  core_->ShowOut = chkRES1_8->isChecked();
  core_->ShowResults();
  Redraw();
}

// Brings the whole screen in line with the core. Buttons are switched off at the start and set
// from the core's answers at the end, when all grids are filled.
void frmRes1::Redraw() {
  cmdRES1_13->setEnabled(false);
  SetOutputEnabled(false);
  lblUnit[0]->setText(Q(core_->UnitTd()));
  lblUnit[1]->setText(Q(core_->UnitM()));
  lblUnit[2]->setText(Q(core_->UnitS()));
  LblTd->setText(Q(core_->TdText()));
  LblMmax->setText(Q(core_->MmaxText(0)));
  LblSmax->setText(Q(core_->SmaxText(0)));
  ShowSection(0);
  filling_ = true;
  while (tabRES1_9->count() > 0) tabRES1_9->removeTab(0);
  // Mode 2 shows both beam directions, one to a tab. In the other modes the bar stays empty and
  // hidden.
  if (core_->Mode() == 2) {
    tabRES1_9->addTab(QStringLiteral("縦梁"));
    tabRES1_9->addTab(QStringLiteral("横梁"));
    tabRES1_9->setCurrentIndex(0);
  }
  tabRES1_9->setVisible(core_->Mode() == 2);
  filling_ = false;
  const int m = core_->Mode() == 1 ? 1 : 0;
  for (int i = 0; i < 4; ++i) {
    // With Type_Haikin 1 and Mode 1 the shown grid is 2 * 1 + 1 = 3. In Mode 2 m is 0, so the
    // first beam is shown to begin with.
    fraRes1_9[static_cast<size_t>(i)]->setVisible(i == 2 * g.HanInf.Type_Haikin + m);
    // All four grids are filled, not just the visible one, so a tab change only has to switch the
    // visibility.
    FillGrid(i);
    if (core_->RowChosen(i)) grdRes1[static_cast<size_t>(i)]->SetText(1, core_->ChosenRow(i), "1");
  }
  SetOutputEnabled(core_->OutputsEnabled());
  // Called directly because the tab signal was held back by filling_. It also enables the rebar
  // button that was switched off above.
  tabRES1_9_Click();
}

// beam counts from 0, unlike the tab number. The four values are width, height, effective depth
// and the cover d', in the order of imnRES1.
void frmRes1::ShowSection(int beam) {
  const auto sec = core_->Section(beam);
  for (int i = 0; i < 4; ++i) imnRES1[static_cast<size_t>(i)]->SetValue(sec[static_cast<size_t>(i)]);
}

// Tab numbers count from 1. Without the two tabs the answer is 1, also in Mode 1 where grid 1 or 3
// is on screen; the core turns the number into a grid with ShownGrid.
int frmRes1::SelectedTab() const { return tabRES1_9->count() == 2 ? tabRES1_9->currentIndex() + 1 : 1; }

void frmRes1::tabRES1_9_Click() {
  if (core_->Mode() != 2) {
    cmdRES1_13->setEnabled(core_->RebarChangeEnabled(1));
    return;
  }
  const int t = SelectedTab();
  const int haikin = g.HanInf.Type_Haikin;
  // t counts from 1, so double reinforcement on the second tab gives 2 * 1 + 2 - 1 = 3.
  for (int i = 0; i < 4; ++i) fraRes1_9[static_cast<size_t>(i)]->setVisible(i == 2 * haikin + t - 1);
  LblMmax->setText(Q(core_->MmaxText(t)));
  LblSmax->setText(Q(core_->SmaxText(t)));
  ShowSection(t - 1);
  cmdRES1_13->setEnabled(core_->RebarChangeEnabled(t));
}

void frmRes1::SetOutputEnabled(bool on) {
  // The report of the chosen row and the list, where the type's report exists.
  hanresults::EnableOutputButtons(outputs, on);
  CmdSELVO->setEnabled(on);
  // The selection document and its note button belong to the universal type alone; for other types
  // both are hidden whatever on says.
  const bool universal = g.HanInf.Type_Han == hantype::Universal;
  CheckHanReport->setVisible(universal);
  CheckHanReport->setEnabled(on && PrnRtn::HasReport(g.HanInf.Type_Han));
  PmFlatBtn->setVisible(universal);
  PmFlatBtn->setEnabled(on);
}

// Handles a tick in column 1 of a grid. The core decides whether another tick has to go and
// returns that row in untick; 0 means there is none. The buttons are updated last, since they
// depend on the new choice.
void frmRes1::grdRes1_CheckClick(int grid, int col, int row, int buttonDown) {
  if (col != 1) return;
  int untick = 0;
  core_->CheckClick(grid, row, buttonDown == 1, &untick);
  if (untick != 0) grdRes1[static_cast<size_t>(grid)]->SetText(1, untick, "0");
  cmdRES1_13->setEnabled(core_->RebarChangeEnabled(SelectedTab()));
  SetOutputEnabled(core_->OutputsEnabled());
}

void frmRes1::cmdRES1_13_Click() {
  const int tab = SelectedTab();
  // The condition is tested again here, so the core is not asked for chosen bars when no change is
  // allowed.
  if (!core_->RebarChangeEnabled(tab)) return;
  int16_t i1 = 0, i2 = 0;
  int32_t n1 = 0, n2 = 0;
  core_->ChosenBars(tab, i1, n1, i2, n2);
  // A cancelled dialog returns before the core is touched, so the old arrangement stays both in
  // the core and in the grid.
  if (!hanresults::ShowRebarChange(i1, n1, i2, n2, this)) return;
  core_->RebarChange(tab, i1, n1, i2, n2);
  const int grid = core_->ShownGrid(tab);
  FillGrid(grid);
  // FillGrid has just emptied the tick column; the row is ticked again to match the core.
  grdRes1[static_cast<size_t>(grid)]->SetText(1, core_->ChosenRow(grid), "1");
  SetOutputEnabled(core_->OutputsEnabled());
}

void frmRes1::imnTekkinhi_Change() {
  // An empty box has no value to dereference, so it is ignored and the last ratio stays in force.
  if (filling_ || !imnTekkinhi->Value()) return;
  if (!core_->RatioChange(*imnTekkinhi->Value(), SelectedTab())) return;
  // The ratio goes into the core once, and then each grid is refilled and its tick restored where
  // a row is chosen.
  for (int i = 0; i < 4; ++i) {
    FillGrid(i);
    if (core_->RowChosen(i)) grdRes1[static_cast<size_t>(i)]->SetText(1, core_->ChosenRow(i), "1");
  }
  SetOutputEnabled(core_->OutputsEnabled());
}

void frmRes1::cmdReport_Click(int16_t index) {
  const bool plate = CheckHanReport->isChecked();
  // The choice is written to every entry of PrnHariData, so both beam directions carry the same
  // setting.
  for (auto& d : g.Results.PrnHariData) d.PlateSelect = plate;
  if (calcType_ == 0) {
    if (!hanresults::ShowCautionAutoCalc(this)) return;
    // AutoCalc is set for this one print and cleared after it. Declining the caution returns
    // before the flag is set, and nothing is printed.
    g.PrnState.AutoCalc = true;
  }
  hanreport::PrintReport(this, index, 1);
  g.PrnState.AutoCalc = false;
}

void frmRes1::cmdReportList_Click(int16_t index) {
  // The list is staged first, since PrintReport gets no results from here, just the output index
  // and a 2 that marks the list rather than the report.
  hanreport::StageAllowableList(*core_, g.HanInf, g.Results.PrnHariData);
  hanreport::PrintReport(this, index, 2);
  g.PrnState.AutoCalc = false;
}

void frmRes1::cmdGaisan_Click() {
  hanresults::HandOverCost(hanresults::FrameGaisan(g.HanInf, g.UnitFlag, false, SelectedTab()));
}

void frmRes1::CmdSELVO_Click() {
  // The reinforcement is passed as a function that reads g when it is called, not now. It
  // dereferences CurStirrupRange, so that pointer must be set by then.
  hanresults::DrawFrame(this, calcType_ == 1, [] {
    // The chosen arrangement of the beam direction whose section is drawn.
    const size_t beam = g.HanInf.Buntan == 2 ? 1 : 0;
    return hanresults::AllowableReinforcement(g.HanInf, g.Results.PrnHariData[beam], *g.Design.CurStirrupRange,
                                              basKikaku::Tables());
  });
}

// Refuses to close while Word is still writing the report.
bool frmRes1::QueryClose() { return !hanreport::WordRunning(); }
