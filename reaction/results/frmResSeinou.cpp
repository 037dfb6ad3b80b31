/*
 * Builds the modal result dialog of the limit-state design: the design forces, a grid of up to
 * twelve reinforcement candidates with a criteria row below, and the output buttons. The
 * constructor lays out the widgets with the outputs off, then opens the core, fills the grid and
 * shows the core's chosen row as ticked. Ticks and bar changes go to the core first, and the
 * screen is then brought into line with it. Reports and the drawing work on copies of the
 * candidates placed in g.Results, not on the calculated list itself.
 */
#include "reaction/results/frmResSeinou.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/facade/VandraState.h"
#include "reaction/report/window/ReportRequest.h"
#include "reaction/results/SelvoHandOff.h"
#include "reaction/results/core/HanGaisanFill.h"
#include "reaction/tables/basKikaku.h"
#include "platform/forms/Utf8.h"

using vandra::g;

namespace {
// Makes an empty, right-aligned label; SetResultGrid gives it its text later and can do so
// repeatedly.
QLabel* ResSeinouValue(QWidget* p, const char* name) {
  auto* l = new QLabel(p);
  l->setObjectName(name);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(70);
  l->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
  return l;
}
}  // namespace

frmResSeinou::frmResSeinou(int16_t calcType, QWidget* owner) : forms::FormDialog(owner), calcType_(calcType) {
  setObjectName("frmResSeinou");
  setWindowTitle(QStringLiteral("反力体計算結果（限界状態設計法）- ") + Q(g.HanInf.Han_Title));
  // SeinouKeisuu and ResSeinou are dereferenced here, so both must be set in g before the dialog
  // is created.
  core_ = std::make_unique<hanresults::frmResSeinouCore>(g.HanInf, g.Design, *g.SeinouKeisuu, basKikaku::Tables(),
                                                         *g.ResSeinou, g.SelectTekkin);
  auto* lay = new QVBoxLayout(this);
  auto* fraRes = new QGroupBox(QStringLiteral("計算結果"), this);
  fraRes->setObjectName("fraRes");
  lay->addWidget(fraRes);
  auto* fl = new QGridLayout(fraRes);
  // One caption, value and unit on the form. The value field points to a member pointer, so the
  // loop below can create the label and store it in the member in one go. A null head means that
  // the line has no limit-state heading of its own.
  struct Line {
    const char* head;
    const char* caption;
    QLabel** value;
    const char* name;
    const char* unit;
  };
  const Line left[] = {{nullptr, "設計アンカー力　　　 Td  ＝", &LblTd, "LblTd", "(kN/本)"},
                       {nullptr, "梁幅　                  　b  ＝", &Lblb, "Lblb", "(mm)"},
                       {nullptr, "梁高　　                  h  ＝", &Lblh, "Lblh", "(mm)"},
                       {nullptr, "有効高　                 d  ＝", &Lbld, "Lbld", "(mm)"}};
  const Line right[] = {{"(終局限界)", "設計曲げモーメント   Md  ＝", &LblSyukyokuMd, "LblSyukyokuMd", "(kN･m)"},
                        {nullptr, "設計せん断力          Vd  ＝", &LblSyukyokuVd, "LblSyukyokuVd", "(kN)"},
                        {"(使用限界)", "設計曲げモーメント   Md  ＝", &LblShiyouMd, "LblShiyouMd", "(kN･m)"},
                        {nullptr, "設計せん断力          Vd  ＝", &LblShiyouVd, "LblShiyouVd", "(kN)"}};
  // The left lines take layout columns 0 to 2 and the right ones 3 to 6, which is why the grid
  // further down is added at row 4 across seven columns.
  for (int i = 0; i < 4; ++i) {
    fl->addWidget(new QLabel(QString::fromUtf8(left[i].caption), fraRes), i, 0);
    *left[i].value = ResSeinouValue(fraRes, left[i].name);
    fl->addWidget(*left[i].value, i, 1);
    fl->addWidget(new QLabel(QString::fromUtf8(left[i].unit), fraRes), i, 2);
    if (right[i].head) fl->addWidget(new QLabel(QString::fromUtf8(right[i].head), fraRes), i, 3);
    fl->addWidget(new QLabel(QString::fromUtf8(right[i].caption), fraRes), i, 4);
    *right[i].value = ResSeinouValue(fraRes, right[i].name);
    fl->addWidget(*right[i].value, i, 5);
    fl->addWidget(new QLabel(QString::fromUtf8(right[i].unit), fraRes), i, 6);
  }

  // Rows 1 to 12 hold candidates and row 13 the criteria, under three header rows.
  SprdRes = hanresults::MakeGrid(fraRes, "SprdRes", 13, 13, 3);
  forms::Grid* s = SprdRes;
  const int32_t H1 = sheet::kSpreadHeader, H2 = H1 + 1, H3 = H1 + 2;
  // Writes a heading at its top left cell and joins cells only if it covers more than one. The
  // size is given as columns, then rows: 3, 1 at column 4 covers columns 4 to 6 of one header row.
  auto head = [&](int c, int32_t row, const char* text, int cols, int rows) {
    s->SetText(c, row, text);
    if (cols > 1 || rows > 1) s->AddCellSpan(c, row, cols, rows);
  };
  head(1, H1, "対象", 1, 3);
  head(2, H1, "主鉄筋", 2, 1);
  head(2, H2, "径", 1, 2);
  head(3, H2, "本数\n(片側)", 1, 2);
  head(4, H1, "スターラップ", 3, 1);
  head(4, H2, "径", 1, 2);
  head(5, H2, "本数", 1, 2);
  head(6, H2, "間隔\n(mm)", 1, 2);
  head(7, H1, "終局限界状態", 4, 1);
  head(7, H2, "曲げモーメント", 2, 1);
  head(7, H3, "鉄筋比", 1, 1);
  head(8, H3, "安全性", 1, 1);
  head(9, H2, "せん断力", 2, 1);
  head(9, H3, "斜め圧縮\n破壊", 1, 1);
  head(10, H3, "安全性", 1, 1);
  head(11, H1, "使用限界状態", 2, 1);
  head(11, H2, "曲げ\nひび割れ", 1, 2);
  head(12, H2, "せん断\nひび割れ", 1, 2);
  head(13, H1, "判定", 1, 3);
  const double w[] = {3.0, 4.0, 5.37, 4.0, 4.12, 6.62, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 5.5};
  for (int c = 1; c <= 13; ++c) s->SetColWidth(c, w[c - 1]);
  s->FitRowToText(H3);  // "斜め圧縮" over "破壊"
  s->SetRowHeadersShow(false);
  s->SetScrollBars(sheet::ScrollBarsNone);
  hanresults::CheckColumn(*s, 1);
  for (int c = 2; c <= 13; ++c) {
    s->SetCol(c);
    s->SetRow(-1);
    s->SetTypeHAlign(c == 2 ? sheet::TypeHAlignCenter : sheet::TypeHAlignRight);
  }
  // The criteria row.
  s->SetCol(-1);
  s->SetRow(13);
  // The grid's colour value has blue in the high byte: F7 is 247 blue, FE is 254 green and E0 is
  // 224 red.
  s->SetBackColor(0xF7FEE0);  // RGB(224, 254, 247), the column headers' colour
  // CheckColumn above made all of column 1 check cells, so this one is turned back into locked
  // text to carry the row's caption.
  s->SetCol(1);
  s->SetCellType(sheet::CellTypeStaticText);
  s->SetLock(true);
  s->SetText(1, 13, "判定条件");
  // The caption covers columns 1 to 6, which leaves a criterion cell of its own to each column
  // from 7 on.
  s->AddCellSpan(1, 13, 6, 1);
  // These four limits are fixed. Those of columns 7 and 9 come from the core and are written by
  // SetResultGrid.
  for (int c : {8, 10, 11, 12}) s->SetText(c, 13, "≦1.00");
  s->SetText(13, 13, "-");
  s->SetVisibleRows(13);
  fl->addWidget(s, 4, 0, 1, 7);

  auto* row2 = new QHBoxLayout;
  CmdTekkinChange = new forms::CommandButton(QStringLiteral("鉄筋の変更"), fraRes, "CmdTekkinChange");
  row2->addWidget(CmdTekkinChange);
  auto* notes = new QVBoxLayout;
  notes->addWidget(new QLabel(QStringLiteral("※ 主鉄筋が最小かぶりを確保できない場合は、本数が0と表示されます。"), fraRes));
  notes->addWidget(new QLabel(QStringLiteral("※ スターラップが最小かぶりを確保できない場合は、「配置不可」と表示されます。"), fraRes));
  row2->addLayout(notes);
  row2->addStretch();
  fl->addLayout(row2, 5, 0, 1, 7);

  auto* frameButton = new QWidget(this);
  auto* bl = new QHBoxLayout(frameButton);
  bl->setContentsMargins(0, 0, 0, 0);
  outputs = hanresults::AddOutputButtons(frameButton, bl, "cmdReport", QStringLiteral("報告書印刷"), "cmdReportList",
                                         QStringLiteral("一覧表印刷"));
  cmdGaisan = hanresults::AddGaisanButton(frameButton, "cmdGaisan");
  bl->addWidget(cmdGaisan);
  CmdSELVO = new forms::CommandButton(QStringLiteral("SELVOで作図"), frameButton, "CmdSELVO");
  bl->addWidget(CmdSELVO);
  bl->addStretch();
  CloseButton = new forms::CommandButton(QStringLiteral("閉じる"), frameButton, "CloseButton");
  bl->addWidget(CloseButton);
  lay->addWidget(frameButton);

  connect(s, &forms::Grid::ButtonClicked, this, [this](int c, int r, int d) { SprdRes_CheckClick(c, r, d); });
  connect(CmdTekkinChange, &QPushButton::clicked, this, [this] { CmdTekkinChange_Click(); });
  connect(cmdGaisan, &QPushButton::clicked, this, [this] { cmdGaisan_Click(); });
  connect(CmdSELVO, &QPushButton::clicked, this, [this] { CmdSELVO_Click(); });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
  // The index is captured by value, so each button keeps its own number after the loop has ended.
  for (int16_t i : {int16_t{0}, int16_t{1}, int16_t{2}}) {
    connect(outputs.report[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdReport_Click(i); });
    connect(outputs.list[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdReportList_Click(i); });
  }

  // The order matters from here on: the core is opened before its texts are read, and the tick is
  // written separately because SetResultGrid does not fill column 1.
  SetOutputEnabled(false);
  core_->Open();
  SetResultGrid();
  // A selection of 0 means that no candidate is chosen, and then no row is ticked.
  if (core_->Selected() != 0) s->SetText(1, core_->Selected(), "1");
  SetOutputEnabled(core_->OutputsEnabled());
  SetFixedDialogStyle();
}

frmResSeinou::~frmResSeinou() = default;

void frmResSeinou::ShowForm(int16_t calcType, QWidget* owner) {
  frmResSeinou f(calcType, owner);
  forms::CenterOnOwner(&f, owner);
  forms::ExecModal(&f);
}

// Shows the core's present state; it runs on opening and again after a bar change. Columns start
// at 2, so the tick in column 1 survives a refill.
void frmResSeinou::SetResultGrid() {
  LblTd->setText(Q(core_->TdText()));
  const auto sec = core_->SectionTexts();
  Lblb->setText(Q(sec[0]));
  Lblh->setText(Q(sec[1]));
  Lbld->setText(Q(sec[2]));
  const auto f = core_->ForceTexts();
  LblSyukyokuMd->setText(Q(f[0]));
  LblSyukyokuVd->setText(Q(f[1]));
  LblShiyouMd->setText(Q(f[2]));
  LblShiyouVd->setText(Q(f[3]));
  forms::Grid* s = SprdRes;
  s->SetReDraw(false);
  // All twelve rows are blanked first, so a list that has become shorter leaves no old figures
  // behind.
  for (int r = 1; r <= 12; ++r)
    for (int c = 2; c <= 13; ++c) hanresults::PutCell(*s, c, r, hanresults::ResCell{});
  // The limit of 12 protects the criteria row. With 5 candidates rows 1 to 5 are filled and 6 to
  // 12 stay blank; with 15 only the first 12 are shown.
  for (int i = 1; i <= core_->Count() && i <= 12; ++i)
    for (int c = 2; c <= 13; ++c) hanresults::PutCell(*s, c, i, core_->Row(i)[static_cast<size_t>(c)]);
  // The core may have no text for these two criteria, in which case the cell keeps what it holds.
  if (core_->Criteria7()) s->SetText(7, 13, *core_->Criteria7());
  if (core_->Criteria9()) s->SetText(9, 13, *core_->Criteria9());
  // The bar ratio's and the diagonal compression's criteria are longer than
  // their values, "配置不可" longer than a spacing.
  for (int c : {6, 7, 9}) s->FitColToText(c, false);
  s->SetReDraw(true);
}

// The cost button is left out, because cmdGaisan_Click works from g.HanInf and not from the ticked
// row.
void frmResSeinou::SetOutputEnabled(bool on) {
  // The report of the chosen row and the list, where the type's report exists.
  hanresults::EnableOutputButtons(outputs, on);
  CmdTekkinChange->setEnabled(on);
  CmdSELVO->setEnabled(on);
}

// With a single check column the row number alone tells which tick to remove, and 0 means none.
void frmResSeinou::SprdRes_CheckClick(int col, int row, int buttonDown) {
  int untick = 0;
  core_->CheckClick(col, row, buttonDown == 1, &untick);
  if (untick != 0) SprdRes->SetText(1, untick, "0");
  SetOutputEnabled(core_->OutputsEnabled());
}

// Opens the bar dialog on the present bar index and count. If it is not confirmed, the core and
// the grid stay as they were; otherwise the core takes the new pair and the whole grid is refilled
// from it. The second index and count that the dialog expects are passed as zeros.
void frmResSeinou::CmdTekkinChange_Click() {
  if (!core_->OutputsEnabled()) return;
  int16_t index = 0, zero = 0;
  int32_t num = 0, zeroNum = 0;
  core_->SelectedBars(index, num);
  if (!hanresults::ShowRebarChange(index, num, zero, zeroNum, this)) return;
  core_->RebarChange(index, num);
  SetResultGrid();
}

// An automatically designed case (calcType 0) must pass a caution first, and declining it prints
// nothing. AutoCalc is set for this one report and cleared afterwards, so that it does not carry
// over to the next.
void frmResSeinou::cmdReport_Click(int16_t index) {
  if (calcType_ == 0) {
    if (!hanresults::ShowCautionAutoCalc(this)) return;
    g.PrnState.AutoCalc = true;
  }
  // The report copy of the ticked candidate.
  auto item = std::make_shared<CResSeinouItem>();
  const auto& list = g.ResSeinou->ResSeinouList;
  // Candidates count from 1, so a selection of 3 copies item 3. With no list, or a selection
  // outside it, the item stays as constructed.
  if (list && core_->Selected() >= 1 && core_->Selected() <= list->Count())
    item->Copy(*list->item(static_cast<int16_t>(core_->Selected())));
  // The copy must be in g.Results before PrintReport is called.
  g.Results.ReportSeinouItem = item;
  hanreport::PrintReport(this, index, 1);
  g.PrnState.AutoCalc = false;
}

// Works like the single report but copies the whole list, whichever row is ticked. The last
// argument of PrintReport is 2 here and 1 for the single report. Without a list an empty copy is
// handed over.
void frmResSeinou::cmdReportList_Click(int16_t index) {
  auto copy = std::make_shared<CResSeinouList>();
  if (g.ResSeinou->ResSeinouList) copy->Copy(*g.ResSeinou->ResSeinouList);
  g.Results.ReportSeinouList = copy;
  hanreport::PrintReport(this, index, 2);
  g.PrnState.AutoCalc = false;
}

void frmResSeinou::cmdGaisan_Click() {
  hanresults::HandOverCost(hanresults::FrameGaisan(g.HanInf, g.UnitFlag, true, 1));
}

void frmResSeinou::CmdSELVO_Click() {
  // The lambda gives DrawFrame the reinforcement of the ticked candidate, read from the copy and
  // combined with the current stirrup range.
  hanresults::DrawFrame(this, calcType_ == 1, [this] {
    // The drawing hands over the same copy of the candidate as the report.
    g.Results.ReportSeinouItem = std::make_shared<CResSeinouItem>();
    g.Results.ReportSeinouItem->Copy(*g.ResSeinou->ResSeinouList->item(static_cast<int16_t>(core_->Selected())));
    return hanresults::LimitStateReinforcement(*g.Results.ReportSeinouItem, *g.Design.CurStirrupRange);
  });
}

bool frmResSeinou::QueryClose() { return !hanreport::WordRunning(); }
