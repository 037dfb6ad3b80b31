/*
 * Builds a modal dialog that lists the sizes of one precast product and sends the single ticked
 * size to the report or the cost estimate. The constructor fills the core from the records in g,
 * copies its cells into the grid, and last replays the automatic choice through the click handler.
 * The core holds the selection and the check cells only mirror it, so a tick goes through the core
 * before the buttons are switched. The output handlers read the selection back from the core, and
 * the report handler stores its values in g before it starts the report.
 */
#include "reaction/results/frmResSec.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/facade/VandraState.h"
#include "reaction/report/PrnRtn.h"
#include "reaction/report/window/ReportRequest.h"
#include "reaction/results/core/HanGaisanFill.h"
#include "reaction/tables/basKikaku.h"
#include "platform/forms/Utf8.h"

using vandra::g;

namespace {

int T(int twips) { return forms::TwipsToPixels(twips); }


// Both strings are narrow literals, so the Japanese captions must go through a UTF-8 conversion
// before Qt shows them.
struct Product {
  const char* grid;
  const char* caption;
};
// The position is the key: entry i belongs to Type_Han i + 6, so entries must not be reordered. A
// further product needs a longer array and a wider range in Of.
constexpr Product kProducts[18] = {
    {"grdP1_4", "PCフレーム"},        {"grdPU1_4", "PUC受圧板"},          {"grdFIT1_4", "フィットフレーム"},
    {"grdKR1_4", "クロースビーム"},   {"grdKK1_4", "KKE受圧板"},          {"grdFFU1_4", "FFU受圧板"},
    {"grdKTB1_4", "スーパーメタルフレーム"}, {"SprdDCR", "ダクタイルフレーム"}, {"SprdACR", "ACRフレーム"},
    {"SprdGET", "GET受圧板"},         {"SprdKAL", "コアラ受圧板"},        {"SprdRCC", "RCクロアブロック"},
    {"SprdKIT", "KIT受圧板"},         {"SprdDSC", "D＆S円形受圧板"},      {"SprdAPL", "アンカーパネル"},
    {"SprdAS", "AS鋼製受圧板"},       {"SprdASRC", "ASRC受圧板"},         {"SprdESCON", "ESCON受圧板"}};

// Type 6 gives entry 0 and type 23 gives entry 17, the last one. Outside that range the result is
// null, which GridName and ProductCaption turn into their fallback texts.
const Product* Of(int16_t typeHan) {
  return typeHan >= 6 && typeHan <= 23 ? &kProducts[typeHan - 6] : nullptr;
}

}  // namespace

const char* frmResSec::GridName(int16_t typeHan) { return Of(typeHan) ? Of(typeHan)->grid : "grdNiji"; }
const char* frmResSec::ProductCaption(int16_t typeHan) { return Of(typeHan) ? Of(typeHan)->caption : ""; }

frmResSec::frmResSec(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmResSec");
  setWindowTitle(QStringLiteral("二次製品　計算結果"));
  const typHanInf& h = g.HanInf;
  core_ = std::make_unique<hanresults::frmResSecCore>(h, g.Han2Inf, basKikaku::Tables(), g.SelectTekkin, g.UnitFlag);
  setFixedSize(T(6900), T(8400));

  fraNijiseihin = new QGroupBox(this);
  // The number in the name is the index into kProducts as well: type 12 gives fraNijiseihin(6).
  fraNijiseihin->setObjectName(QString("fraNijiseihin(%1)").arg(h.Type_Han - 6));
  fraNijiseihin->setGeometry(T(240), T(180), T(6400), T(7200));
  auto* fl = new QVBoxLayout(fraNijiseihin);
  // Filling comes before BuildGrid, which takes its layout, row count and cell texts from the
  // core.
  core_->Fill();
  BuildGrid();
  fl->addWidget(grid);
  // A group box title takes a single ampersand as a shortcut mark, so one in the design's title
  // has to be escaped to stay visible.
  fraNijiseihin->setTitle(Q(mSubHanryoku::EscapeAmpersand(h.Han_Title) + core_->ProductText()));

  CheckHanReport = new QCheckBox(QStringLiteral("受圧板選定書"), this);
  CheckHanReport->setObjectName("CheckHanReport");
  // up to the help button beside it, so that its caption reads whole
  CheckHanReport->setGeometry(T(240), T(7560), T(1680 - 240), T(255));
  PmFlatBtn = new forms::FlatButton(this, "PmFlatBtn");
  PmFlatBtn->setGeometry(T(1680), T(7530), T(585), T(315));
  // The preview and Word buttons are pictures: their captions would not fit.
  cmdnijibutton[0] = new forms::CommandButton(QStringLiteral("報告書印刷"), this, QStringLiteral("cmdnijibutton(0)"));
  cmdnijibutton[1] = forms::PictureButton(forms::PreviewPicture(), QStringLiteral("プレビュー"),
                                          QStringLiteral("cmdnijibutton(1)"), this);
  cmdnijibutton[2] = forms::PictureButton(forms::WordPicture(), QStringLiteral("Word出力"),
                                          QStringLiteral("cmdnijibutton(2)"), this);
  // The array order is print, preview, Word, but the lefts run the other way, so Word stands
  // leftmost. In twips they end at 640, 1060 and 2265, just short of the next button at 660, 1080
  // and 2370.
  const int lefts[3] = {1080, 660, 240}, widths[3] = {1185, 400, 400};
  for (int i = 0; i < 3; ++i)
    cmdnijibutton[static_cast<size_t>(i)]->setGeometry(T(lefts[i]), T(7920), T(widths[i]), T(375));
  cmdGaisan = hanresults::AddGaisanButton(this, "cmdGaisan");
  cmdGaisan->setGeometry(T(2370), T(7920), T(1635), T(375));
  cmdButton = new forms::CommandButton(QStringLiteral("閉じる"), this, "cmdButton");
  cmdButton->setGeometry(T(5520), T(7920), T(1155), T(375));

  connect(grid, &forms::Grid::ButtonClicked, this, [this](int c, int r, int d) { SizeGrid_CheckClick(c, r, d); });
  connect(cmdGaisan, &QPushButton::clicked, this, [this] { cmdGaisan_Click(); });
  for (int16_t i = 0; i < 3; ++i)
    connect(cmdnijibutton[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdnijibutton_Click(i); });
  connect(PmFlatBtn, &forms::FlatButton::clicked, this, [this] {
    // The note's position is worked out in twips, so the pixel positions of the window and of the
    // button are converted before the fixed offsets are added.
    const int top = forms::PixelsToTwips(y()) + 680 + forms::PixelsToTwips(PmFlatBtn->y());
    const int left = forms::PixelsToTwips(x()) - 2250 + forms::PixelsToTwips(PmFlatBtn->x());
    hanresults::ShowHosokuNote(top, left, this);
  });
  connect(cmdButton, &QPushButton::clicked, this, &QDialog::accept);

  // The outputs start disabled and stay so if the core has no automatic choice, since the loop
  // below then never runs.
  SetOutputEnabled(false);
  // The automatic choice is ticked and taken as a click takes it, so the
  // outputs stand ready with the size they will use.
  for (const auto& [col, row] : core_->Preselected()) SizeGrid_CheckClick(col, row, 1);
  SetFixedDialogStyle();
}

frmResSec::~frmResSec() = default;

// The dialog lives on the stack for the length of the modal run; what remains afterwards is what
// its handlers stored in g.
void frmResSec::ShowForm(QWidget* owner) {
  frmResSec f(owner);
  forms::CenterOnOwner(&f, owner);
  forms::ExecModal(&f);
}

// There are two layouts. The matrix has a label column and then a check and value pair for each
// size column, while the plain list has four columns, one row to a size. In the matrix, size
// column k uses grid columns 2k and 2k + 1, so k = 3 gives 6 and 7.
void frmResSec::BuildGrid() {
  const hanresults::frmResSecCore& c = *core_;
  const bool matrix = c.Matrix();
  const int32_t cols = c.Columns(), rows = c.GridRows();
  grid = hanresults::MakeGrid(fraNijiseihin, GridName(g.HanInf.Type_Han), cols, rows, matrix ? 2 : 1);
  forms::Grid* s = grid;
  // H2 is a real header row only in the matrix layout, as the list is made with one header row.
  const int32_t H1 = sheet::kSpreadHeader, H2 = H1 + 1;
  s->SetRowHeadersShow(false);
  s->SetVisibleRows(25);
  const auto& h1 = c.Header1();
  const auto& h2 = c.Header2();
  if (matrix) {
    s->SetText(1, H1, h1[1]);
    s->AddCellSpan(1, H1, 1, 2);
    s->SetText(2, H1, h1[2]);
    s->AddCellSpan(2, H1, cols - 1, 1);
    for (int k = 1; k <= c.SizeColumns(); ++k) {
      s->SetText(2 * k, H2, h2[static_cast<size_t>(2 * k)]);
      s->AddCellSpan(2 * k, H2, 2, 1);
      s->SetColWidth(2 * k, 3);
      s->SetColWidth(2 * k + 1, 10);
    }
    s->SetColWidth(1, 12);
  } else {
    for (int k = 1; k <= 4; ++k) s->SetText(k, H1, h1[static_cast<size_t>(k)]);
    s->SetRowHeight(H1, 26);
    const double w[] = {3, 16, 12, 12};
    for (int k = 1; k <= 4; ++k) s->SetColWidth(k, w[k - 1]);
  }
  for (int col = 1; col <= cols; ++col) {
    if (c.IsCheckColumn(col)) {
      hanresults::CheckColumn(*s, col);
      continue;
    }
    s->SetCol(col);
    // Row -1 addresses the whole column, so type and alignment are set once and not cell by cell.
    s->SetRow(-1);
    s->SetCellType(sheet::CellTypeStaticText);
    s->SetTypeHAlign(matrix && col == 1 ? sheet::TypeHAlignRight
                     : col == 2 && !matrix ? sheet::TypeHAlignLeft
                                          : sheet::TypeHAlignRight);
  }
  switch (c.VerticalScroll()) {
    case hanresults::frmResSecCore::Scroll::Always: s->SetScrollBars(sheet::ScrollBarsVertical); break;
    case hanresults::frmResSecCore::Scroll::WhenLong:
      // The limit matches the 25 visible rows set above: 25 rows fit without a bar, 26 need one.
      s->SetScrollBars(rows > 25 ? sheet::ScrollBarsVertical : sheet::ScrollBarsNone);
      break;
    case hanresults::frmResSecCore::Scroll::Unchanged:
      s->SetScrollBars(rows > 25 ? sheet::ScrollBarsVertical : sheet::ScrollBarsNone);
      break;
  }
  s->SetReDraw(false);
  for (int32_t r = 1; r <= rows; ++r)
    for (int col = 1; col <= cols; ++col) {
      const hanresults::ResCell& cell = c.Row(r)[static_cast<size_t>(col)];
      if (c.IsCheckColumn(col)) {
        // An empty text is not written, so that check cell stays as CheckColumn left it.
        if (!cell.text.empty()) s->SetText(col, r, cell.text);
      } else {
        hanresults::PutCell(*s, col, r, cell);
      }
    }
  s->SetReDraw(true);
}

void frmResSec::SetOutputEnabled(bool on) {
  // The report of the ticked size and its selection document.
  const int16_t type = g.HanInf.Type_Han;
  // Index 2 is the Word button, which depends on a Word report for the type; the other two depend
  // on the ordinary report.
  for (size_t i = 0; i < cmdnijibutton.size(); ++i)
    hanreport::EnableReportButton(cmdnijibutton[i], i == 2 ? hanreport::HasWordReport(type) : PrnRtn::HasReport(type),
                                  on);
  hanreport::EnableReportButton(CheckHanReport, PrnRtn::HasReport(type), on);
  PmFlatBtn->setVisible(on);
  // Without a cost object the button is not touched here and keeps the state it was created with.
  if (g.CostObject)
    cmdGaisan->setEnabled(on);
}

// The core takes the click first and may name one other cell to clear, so that a single size stays
// ticked. Column 0 means there is none, as grid columns count from 1. An untick that leaves no
// selection disables the outputs again.
void frmResSec::SizeGrid_CheckClick(int col, int row, int buttonDown) {
  std::pair<int, int32_t> untick{0, 0};
  core_->CheckClick(col, row, buttonDown == 1, &untick);
  if (untick.first != 0 && grid->GetText(untick.first, untick.second) != "0") {
    grid->SetCol(untick.first);
    grid->SetRow(untick.second);
    grid->SetText(untick.first, untick.second, "0");
  }
  SetOutputEnabled(core_->Selected());
}

void frmResSec::cmdGaisan_Click() {
  if (!core_->Selected()) return;
  hanresults::HandOverCost(hanresults::NijiGaisan(g.HanInf, g.Han2Inf, basKikaku::Tables(), *core_, g.UnitFlag,
                                                  core_->SelectedCol(), core_->SelectedRow()));
}

void frmResSec::cmdnijibutton_Click(int16_t index) {
  if (!core_->Selected()) return;
  hanresults::NijiReportValues& v = g.Results.Niji;
  // This assignment replaces the whole record, so PlateSelect has to be set after it, and
  // everything must be in g before PrintReport runs.
  v = core_->ReportValues(core_->SelectedCol(), core_->SelectedRow());
  v.PlateSelect = CheckHanReport->isChecked();
  // The bearing pressure of the chosen size; the record keeps it.
  g.HanInf.q = hanresults::frmResSecCore::Bearing(g.HanInf.HoseiAnchor, v.A, g.UnitFlag);
  hanreport::PrintReport(this, index, 1);
}

bool frmResSec::QueryClose() { return !hanreport::WordRunning(); }
