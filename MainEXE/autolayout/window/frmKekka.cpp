#include "MainEXE/autolayout/window/frmKekka.h"

#include <algorithm>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "MainEXE/autolayout/CaseCost.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "common/spread/CommonControl.h"
#include "cost/settings/JoukenCore.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"
#include "reaction/report/out/ReportOut.h"

using autolayout::frmKekkaCore;
using autolayout::KekkaCell;

std::function<void(int)> frmKekka::IndexSet;
std::function<bool(QWidget*)> frmKekka::SortDialog;
std::function<std::optional<autolayout::CaseCost>(int)> frmKekka::CaseCost;
int frmKekka::intSelectRow = 0;
bool frmKekka::FreshRun = false;

namespace {

constexpr int32_t kHighlight = 0xE1FFE1;  // RGB(225, 255, 225)
constexpr int32_t kWhite = 0xFFFFFF;

forms::CommandButton* Button(const char* caption, const QString& name, QWidget* parent) {
  auto* b = new forms::CommandButton(Q(caption), parent, name);
  b->setObjectName(name);
  return b;
}

forms::Grid* MakeGrid(const char* name, QWidget* parent) {
  auto* g = new forms::Grid(parent);
  g->setObjectName(name);
  return g;
}

}  // namespace

frmKekka::frmKekka(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmKekka");
  setWindowTitle(Q("自動計算結果"));
  setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint) & ~Qt::WindowMinimizeButtonHint);
  Build();
}

void frmKekka::Build() {
  auto* top = new QVBoxLayout(this);
  auto* heads = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  LblPr = new QLabel(this);
  LblPr->setObjectName("LblPr");
  LblSuiheikaku = new QLabel(this);
  LblSuiheikaku->setObjectName("LblSuiheikaku");
  FrameTdLimit = new QGroupBox(this);
  FrameTdLimit->setObjectName("FrameTdLimit");
  LblTdLimit = new QLabel(FrameTdLimit);
  LblTdLimit->setObjectName("LblTdLimit");
  (new QHBoxLayout(FrameTdLimit))->addWidget(LblTdLimit);
  left->addWidget(LblPr);
  left->addWidget(LblSuiheikaku);
  left->addWidget(FrameTdLimit);
  heads->addLayout(left);
  LblFrameName = new QLabel(this);
  LblFrameName->setObjectName("LblFrameName");
  heads->addWidget(LblFrameName, 1);
  CmdNijiList = Button("規格一覧", "CmdNijiList", this);
  CmdExcelSelf = Button("Excel", "CmdExcelSelf", this);
  CmdExcelSelf->setToolTip(Q("Excelに出力"));
  CmdCopy = Button("コピー", "CmdCopy", this);
  CmdCopy->setToolTip(Q("クリップボードにコピー"));
  CmdSort = Button("並べ替え", "CmdSort", this);
  for (QWidget* b : std::initializer_list<QWidget*>{CmdNijiList, CmdExcelSelf, CmdCopy, CmdSort}) heads->addWidget(b);
  top->addLayout(heads);

  auto* grids = new QHBoxLayout;
  grids->setSpacing(0);
  SpreadBaseList = MakeGrid("SpreadBaseList", this);
  SpreadKekka = MakeGrid("SpreadKekka", this);
  SpreadTotal = MakeGrid("SpreadTotal", this);
  // The outer lists show all their columns; the middle one scrolls its own.
  grids->addWidget(SpreadBaseList, 0);
  grids->addWidget(SpreadKekka, 1);
  grids->addWidget(SpreadTotal, 0);
  top->addLayout(grids, 1);

  auto* below = new QHBoxLayout;
  auto* ichiran = new QGroupBox(Q("一覧表"), this);
  ichiran->setObjectName("ShapeIchiran");
  auto* il = new QHBoxLayout(ichiran);
  OptIchiranType[0] = new QRadioButton(Q("金額"), ichiran);
  OptIchiranType[1] = new QRadioButton(Q("金額＋施工日数"), ichiran);
  OptIchiranType[0]->setObjectName("OptIchiranType(0)");
  OptIchiranType[1]->setObjectName("OptIchiranType(1)");
  CmdIchiranPrinter = Button("工事費一覧表印刷", "CmdIchiranPrinter", ichiran);
  il->addWidget(OptIchiranType[0]);
  il->addWidget(OptIchiranType[1]);
  il->addWidget(CmdIchiranPrinter);
  below->addWidget(ichiran);
  auto* buttons = new QGroupBox(this);
  buttons->setObjectName("FrameButtons");
  // Two rows (selection conditions above, the anchor report below), so that
  // the row under the grids fits a screen 1,280 pixels wide.
  auto* bl = new QGridLayout(buttons);
  const char* jyouken[3] = {"Word", "プレビュー", "アンカー選定条件印刷"};
  const char* report[3] = {"アンカー報告書印刷", "プレビュー", "Word"};
  // Made in the order they stand, left to right and row by row, which Tab follows.
  int col = 0;
  for (int i : {2, 1, 0}) {
    CmdAncJyouken[static_cast<size_t>(i)] = Button(jyouken[i], QString("CmdAncJyouken(%1)").arg(i), buttons);
    bl->addWidget(CmdAncJyouken[static_cast<size_t>(i)], 0, col++);
  }
  col = 0;
  for (int i : {0, 1, 2}) {
    CmdAnchorReport[static_cast<size_t>(i)] = Button(report[i], QString("CmdAnchorReport(%1)").arg(i), buttons);
    bl->addWidget(CmdAnchorReport[static_cast<size_t>(i)], 1, col++);
  }
  CmdHanryokutai = Button("反力体範囲別計算", "CmdHanryokutai", buttons);
  bl->addWidget(CmdHanryokutai, 1, col);
  below->addWidget(buttons);
  auto* esty = new QGroupBox(this);
  esty->setObjectName("FrameEsty");
  auto* el = new QVBoxLayout(esty);
  auto* lblEsty = new QLabel(Q("　概算工事費（延長１０．０m当り） 総括表 "), esty);
  lblEsty->setObjectName("LblTitleEsty");
  el->addWidget(lblEsty);
  auto* gl = new QHBoxLayout;
  const char* gaisan[3] = {"アンカー工", "反力体工", "維持管理工"};
  for (int i = 0; i < 3; ++i) {
    CmdGaisan[static_cast<size_t>(i)] = Button(gaisan[i], QString("CmdGaisan(%1)").arg(i), esty);
    gl->addWidget(CmdGaisan[static_cast<size_t>(i)]);
  }
  el->addLayout(gl);
  // The maker's page on maintenance management is a setting of the cost
  // data; without one the button stays greyed.
  PmFlatBtnIjikanri = new forms::FlatButton(esty, "PmFlatBtnIjikanri", Q("維持管理について"));
  if (const std::string page = frmJoukenCore::WebPage(frmJoukenCore::kPageIjikanri); page.empty())
    CommonControl::SetNotAvailable(PmFlatBtnIjikanri);
  else
    PmFlatBtnIjikanri->SetHelpPage(Q(page));
  el->addWidget(PmFlatBtnIjikanri, 0, Qt::AlignRight);
  below->addWidget(esty);
  top->addLayout(below);

  LblGenbaComment = new QLabel(Q("反力体規格の”－”となる場合は、設置範囲ごとに断面形状が異なるためです"), this);
  LblGenbaComment->setObjectName("LblGenbaComment");
  top->addWidget(LblGenbaComment);
  LblBikou[0] = new QLabel(Q("※ここでの金額は、概算数量と参考価格による概算工事費です。"), this);
  LblBikou[1] = new QLabel(Q("必要な場合は、メーカー等に確認することをお勧めします。"), this);
  for (int i = 0; i < 2; ++i) {
    LblBikou[static_cast<size_t>(i)]->setObjectName(QString("LblBikou(%1)").arg(i));
    LblBikou[static_cast<size_t>(i)]->setStyleSheet("color: red");
    top->addWidget(LblBikou[static_cast<size_t>(i)]);
  }

  auto* bottom = new QHBoxLayout;
  CmdSettingAnchor = Button("アンカー設定へ（詳細計算）", "CmdSettingAnchor", this);
  CmdAncSuuryouList = Button("数量計算（アンカー工）", "CmdAncSuuryouList", this);
  CmdHikakuTable = Button("比較表", "CmdHikakuTable", this);
  CmdCheckTable = Button("チェックリスト", "CmdCheckTable", this);
  CmdClose = Button("閉じる", "CmdClose", this);
  for (QWidget* b : std::initializer_list<QWidget*>{CmdSettingAnchor, CmdAncSuuryouList, CmdHikakuTable, CmdCheckTable})
    bottom->addWidget(b);
  bottom->addStretch(1);
  bottom->addWidget(CmdClose);
  top->addLayout(bottom);

  // Greyed until the commands behind them are installed (BuildCommands).
  for (QWidget* b : std::initializer_list<QWidget*>{CmdNijiList, CmdIchiranPrinter, CmdHanryokutai,
                                                   CmdSettingAnchor, CmdAncSuuryouList, CmdHikakuTable})
    CommonControl::SetNotAvailable(b);
  CommonControl::SetNotAvailable(CmdCheckTable);
  for (auto* b : CmdAncJyouken) CommonControl::SetNotAvailable(b);
  for (auto* b : CmdAnchorReport) CommonControl::SetNotAvailable(b);
  for (auto* b : CmdGaisan) CommonControl::SetNotAvailable(b);
  BuildCommands();
  BuildGaisanCommands();
  BuildHanRept();
  BuildCaseOutputs();
  ConnectIchiran();

  connect(CmdSort, &QPushButton::clicked, this, [this] { CmdSort_Click(); });
  connect(CmdCopy, &QPushButton::clicked, this, [this] { CmdCopy_Click(); });
  ConnectExport();
  ConnectHikaku();
  ConnectCheckList();
  connect(CmdClose, &QPushButton::clicked, this, [this] { CmdClose_Click(); });
  connect(SpreadBaseList, &forms::Grid::ButtonClicked, this, [this](int col, int row, int down) {
    if (col == 1 && row >= 1) Check_Clicked(row, down != 0);
  });
  // The three grids scroll together.
  for (forms::Grid* g : {SpreadBaseList, SpreadKekka, SpreadTotal})
    connect(g, &forms::Grid::TopLeftChange, this, [this, g](int, int, int, int newTop) {
      for (forms::Grid* o : {SpreadBaseList, SpreadKekka, SpreadTotal})
        if (o != g && o->TopRow() != newTop) o->SetTopRow(newTop);
    });
  resize(kDesignedWidth, kDesignedHeight);
  // The height the user leaves the window at is the next opening's.
  connect(this, &QDialog::finished, this,
          [this] { shellsettings::Settings().FormKekkaHeight = forms::PixelsToTwips(height()); });
}

autolayout::KekkaOptions frmKekka::Options() const {
  const ProjectFileRecords& r = projectfile::Records();
  return {r.HanInf.Type_Han, r.CondChoice.IsIjikanri != 0, r.CondChoice.IsDayConstruct != 0,
          mdlMain::LabelUnit()};
}

void frmKekka::ShowForm(int16_t isCalc, QWidget* owner) {
  const auto& res = autolayout::Results();
  if (isCalc != 0) intSelectRow = 1;
  FreshRun = isCalc != 0;
  if (res.AutoKekkaDispCount <= 0) intSelectRow = 0;
  frmKekka w(owner);
  w.Form_Load();
  forms::ExecModal(&w);
}

void frmKekka::Form_Load() {
  // The height of the last closing, never below the designed height nor
  // taller than the screen.
  setMinimumHeight(kDesignedHeight);
  int h = std::max(forms::TwipsToPixels(shellsettings::Settings().FormKekkaHeight), kDesignedHeight);
  if (const QScreen* s = screen()) h = std::max(kDesignedHeight, std::min(h, s->availableGeometry().height() - 40));
  resize(width(), h);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (forms::Grid* g : {SpreadBaseList, SpreadKekka, SpreadTotal}) {
    g->SetReDraw(false);
    CommonControl::SetSpreadStyle(*g);
    CommonControl::ResetGridOption(*g);
  }
  SetHeaderLabels();
  InitSpread();

  autolayout::LayoutResults& res = autolayout::Results();
  auto& cases = res.run.cases;
  const autolayout::KekkaOptions o = Options();
  CostCases(res, o);
  rows_.clear();
  for (size_t k = 0; k < cases.size(); ++k) rows_.push_back(frmKekkaCore::FillRow(cases[k], static_cast<int>(k), o));
  ShowRows();
  if (!rows_.empty()) {
    SortKekka();
    if (FreshRun && intSelectRow != 0) intSelectRow = frmKekkaCore::FirstDesignedRow(rows_, cases);
    if (intSelectRow > static_cast<int>(rows_.size())) intSelectRow = 0;
    if (intSelectRow != 0) {
      SelectKekkaRow(intSelectRow);
      if (IndexSet) IndexSet(CaseOfRow(intSelectRow));
    }
  }
  FreshRun = false;
  SetRowColor(intSelectRow, intSelectRow);
  if (!SortDialog) CommonControl::SetNotAvailable(CmdSort);
  // Only the check boxes can be changed.
  SpreadBaseList->SetProtect(true);
  for (int c = 2; c <= autolayout::kBaseCols; ++c)
    for (int r = 1; r <= static_cast<int>(rows_.size()); ++r) {
      SpreadBaseList->SetCol(c);
      SpreadBaseList->SetRow(r);
      SpreadBaseList->SetLock(true);
    }
  for (forms::Grid* g : {SpreadKekka, SpreadTotal}) {
    g->SetProtect(true);
    g->SetCol(-1);
    g->SetRow(-1);
    g->SetLock(true);
  }
  for (forms::Grid* g : {SpreadBaseList, SpreadKekka, SpreadTotal}) {
    g->SetLeftCol(1);
    g->SetReDraw(true);
  }
  const int16_t t = o.typeHan;
  LblGenbaComment->setVisible(t == 0 || t == 1 || t == 4);
  CmdNijiList->setVisible(frmKekkaCore::IsNiji(t));
  QApplication::restoreOverrideCursor();
}

void frmKekka::SetHeaderLabels() {
  const ProjectData& p = mdlMain::Project();
  const typANCINF& a = p.MainAncInf;
  clsAnchor anchor;
  // Pr and the Td limit are in the project's unit system.
  const int16_t unit = mdlMain::LabelUnit();
  LblPr->setText(Q("必要抑止力" + anchor.GetStringPr(a, true) + " = " + vb::Format(anchor.GetPr(a), "0.0") + " " +
                   hanreport::UnitLabel("（tf／m）", unit)));
  LblSuiheikaku->setText(a.IsSuiheiKaku != 0 ? Q("アンカー水平角 = " + vb::Format(a.SuiheiKakudo, "0.0") + " (°)")
                                             : Q("アンカー水平角 = 　－  (°)"));
  LblFrameName->setText(Q("反力体種別 ( " + projectfile::Records().HanInf.Han_Title + " )"));
  FrameTdLimit->setVisible(a.IsTdLimit != 0);
  LblTdLimit->setText(Q("Td制限 " + vb::Format(a.sngTdLimit, "0.0") + " " + hanreport::UnitLabel("（tf／本）", unit)));
  for (auto* b : CmdAncJyouken) b->setVisible(p.SelectType == 0);
  const autolayout::KekkaOptions o = Options();
  // The maintenance summary only where the cost choices estimate it.
  if (CostSummary) CmdGaisan[2]->setEnabled(o.ijikanri);
  OptIchiranType[0]->setChecked(true);
  OptIchiranType[1]->setVisible(o.dayConstruct);
  OptIchiranType[1]->setEnabled(o.dayConstruct);
}

void frmKekka::InitSpread() {
  const autolayout::KekkaOptions o = Options();
  const int n = static_cast<int>(autolayout::Results().run.cases.size());
  struct G {
    forms::Grid* g;
    int cols;
  } grids[3] = {{SpreadBaseList, autolayout::kBaseCols}, {SpreadKekka, autolayout::kKekkaCols},
                {SpreadTotal, autolayout::kTotalCols}};
  for (const G& x : grids) {
    x.g->SetMaxCols(x.cols);
    x.g->SetMaxRows(n);
    x.g->SetColHeaderRows(3);
    x.g->SetColHeaderDisplay(sheet::DispBlank);
    // Two lines in the first two header rows.
    const double h = x.g->RowHeight(0);
    x.g->SetRowHeight(sheet::kSpreadHeader, 2 * h);
    x.g->SetRowHeight(sheet::kSpreadHeader + 1, 2 * h);
  }
  SpreadKekka->SetRowHeadersShow(false);
  SpreadTotal->SetRowHeadersShow(false);
  SpreadBaseList->SetText(0, sheet::kSpreadHeader, "No.");
  // Four header lines in three header rows: the middle two share a row.
  auto header = [](forms::Grid* g, int col, const std::array<std::string, 4>& l) {
    std::string mid = l[1];
    if (!l[2].empty()) mid += (mid.empty() ? "" : "\n") + l[2];
    g->SetText(col, sheet::kSpreadHeader, l[0]);
    g->SetText(col, sheet::kSpreadHeader + 1, mid);
    g->SetText(col, sheet::kSpreadHeader + 2, l[3]);
  };
  for (int c = 1; c <= autolayout::kBaseCols; ++c) {
    SpreadBaseList->SetColHiddenAt(c, frmKekkaCore::BaseHidden(c));
    header(SpreadBaseList, c,
           {frmKekkaCore::BaseHeader(c, 0, o.typeHan, o.unit), frmKekkaCore::BaseHeader(c, 1, o.typeHan, o.unit),
            frmKekkaCore::BaseHeader(c, 2, o.typeHan, o.unit), frmKekkaCore::BaseHeader(c, 3, o.typeHan, o.unit)});
  }
  for (int c = 1; c <= autolayout::kKekkaCols; ++c) {
    SpreadKekka->SetColHiddenAt(c, frmKekkaCore::KekkaHidden(c, o));
    SpreadKekka->SetColWidth(c, 7.8);
    header(SpreadKekka, c,
           {frmKekkaCore::KekkaHeader(c, 0, o.typeHan), frmKekkaCore::KekkaHeader(c, 1, o.typeHan),
            frmKekkaCore::KekkaHeader(c, 2, o.typeHan), frmKekkaCore::KekkaHeader(c, 3, o.typeHan)});
  }
  SpreadKekka->AddCellSpan(1, sheet::kSpreadHeader, 3, 1);
  SpreadKekka->AddCellSpan(4, sheet::kSpreadHeader, 3, 1);
  SpreadKekka->AddCellSpan(7, sheet::kSpreadHeader, 7, 1);
  for (int c = 1; c <= autolayout::kTotalCols; ++c) {
    SpreadTotal->SetColHiddenAt(c, frmKekkaCore::TotalHidden(c, o));
    SpreadTotal->SetColWidth(c, 7.5);
    header(SpreadTotal, c,
           {frmKekkaCore::TotalHeader(c, 0), frmKekkaCore::TotalHeader(c, 1), frmKekkaCore::TotalHeader(c, 2),
            frmKekkaCore::TotalHeader(c, 3)});
  }
  const double widths[8] = {3.2, 4.5, 4.5, 6.5, 7.0, 9.2, 8.8, 10.0};
  const int cols[8] = {1, 2, 3, 4, 5, 6, 7, 31};
  for (int i = 0; i < 8; ++i) SpreadBaseList->SetColWidth(cols[i], widths[i]);
  for (int r = 1; r <= n; ++r) {
    SpreadBaseList->SetCol(1);
    SpreadBaseList->SetRow(r);
    SpreadBaseList->SetCellType(sheet::CellTypeCheckBox);
    SpreadBaseList->SetTypeCheckCenter(true);
    SpreadBaseList->SetValue("0");
  }
  intKekkaLastCol = frmKekkaCore::KekkaLastCol(o);
  // Every heading whole at the program's font; the kind column names only
  // the steel type, its tooltip the whole kind of the case.
  for (forms::Grid* g : {SpreadBaseList, SpreadKekka, SpreadTotal}) {
    for (int c = 1; c <= g->MaxCols(); ++c)
      if (!g->ColHidden(c)) g->FitColToText(c);
    for (int r : {sheet::kSpreadHeader, sheet::kSpreadHeader + 1, 0}) g->FitRowToText(r);
  }
  SpreadBaseList->CellToolTip = [this](int32_t c, int32_t r) {
    return c == 6 ? QString::fromStdString(MethodOfRow(r)) : QString();
  };
}

std::vector<std::string> frmKekka::RowMethods() const {
  std::vector<std::string> out;
  for (int r = 1; r <= static_cast<int>(rows_.size()); ++r) out.push_back(MethodOfRow(r));
  return out;
}

std::string frmKekka::MethodOfRow(int row) const {
  const auto& cases = autolayout::Results().run.cases;
  const int k = CaseOfRow(row);
  if (row < 1 || row > static_cast<int>(rows_.size()) || k >= static_cast<int>(cases.size())) return {};
  return cases[static_cast<size_t>(k)].kekka.strAncSyubetu;
}

void frmKekka::PutCell(forms::Grid& g, int col, int row, const KekkaCell& c) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetCellType(sheet::CellTypeStaticText);
  const int16_t align = c.align >= 0 ? c.align : static_cast<int16_t>(c.number ? sheet::TypeHAlignRight : sheet::TypeHAlignLeft);
  g.SetTypeHAlign(align);
  g.SetForeColor(c.foreColor);
  g.SetText(c.text);
}

void frmKekka::ShowRows() {
  for (int r = 1; r <= static_cast<int>(rows_.size()); ++r) {
    const autolayout::KekkaRow& row = rows_[static_cast<size_t>(r - 1)];
    for (int c = 2; c <= autolayout::kBaseCols; ++c) PutCell(*SpreadBaseList, c, r, row[static_cast<size_t>(c)]);
    const auto k = frmKekkaCore::MirrorKekka(row);
    for (int c = 1; c <= autolayout::kKekkaCols; ++c) PutCell(*SpreadKekka, c, r, k[static_cast<size_t>(c)]);
    const auto t = frmKekkaCore::MirrorTotal(row);
    for (int c = 1; c <= autolayout::kTotalCols; ++c) PutCell(*SpreadTotal, c, r, t[static_cast<size_t>(c)]);
  }
  // The marks of the reaction-body column ("許容規格なし") whole.
  SpreadBaseList->FitColToText(31, false);
}

int frmKekka::CaseOfRow(int row) const {
  if (row < 1 || row > static_cast<int>(rows_.size())) return 0;
  const int k = static_cast<int>(rows_[static_cast<size_t>(row - 1)][19].value);
  return k < 0 ? 0 : k;
}

void frmKekka::SortKekka() {
  const ProjectFileRecords& rec = projectfile::Records();
  std::array<autolayout::SortKey, 3> keys{};
  for (int i = 0; i < 3; ++i) {
    const typSortKey& k = rec.SortKeys[static_cast<size_t>(i + 1)];
    keys[static_cast<size_t>(i)] = {k.KeyIndex == 0 ? int16_t{99} : k.KeyIndex, k.Order};
  }
  // The tick travels with its case.
  const int checkedCase = GetCheckedRow() > 0 ? CaseOfRow(GetCheckedRow()) : -1;
  const std::vector<int> order = frmKekkaCore::SortOrder(rows_, keys);
  std::vector<autolayout::KekkaRow> sorted;
  for (int i : order) sorted.push_back(rows_[static_cast<size_t>(i)]);
  rows_ = std::move(sorted);
  for (forms::Grid* g : {SpreadBaseList, SpreadKekka, SpreadTotal}) g->SetReDraw(false);
  ShowRows();
  int newRow = 0;
  for (int r = 1; r <= static_cast<int>(rows_.size()); ++r) {
    const bool on = checkedCase >= 0 && CaseOfRow(r) == checkedCase;
    SpreadBaseList->SetCol(1);
    SpreadBaseList->SetRow(r);
    SpreadBaseList->SetValue(on ? "1" : "0");
    if (on) newRow = r;
  }
  if (newRow > 0) {
    intSelectRow = newRow;
    SpreadBaseList->SetActiveCell(1, newRow);
    SpreadTotal->SetActiveCell(1, newRow);
    SpreadKekka->SetActiveCell(intKekkaLastCol, newRow);
  }
  for (forms::Grid* g : {SpreadBaseList, SpreadKekka, SpreadTotal}) g->SetReDraw(true);
}

void frmKekka::SelectKekkaRow(int row) {
  SpreadBaseList->SetCol(1);
  SpreadBaseList->SetRow(row);
  SpreadBaseList->SetValue("1");
  SpreadBaseList->SetActiveCell(1, row);
  SpreadTotal->SetActiveCell(1, row);
  SpreadKekka->SetActiveCell(intKekkaLastCol, row);
}

int frmKekka::GetCheckedRow() const {
  for (int r = 1; r <= SpreadBaseList->MaxRows(); ++r) {
    const sheet::Cell* c = SpreadBaseList->CellAt(1, r);
    if (c && c->value == "1") return r;
  }
  return 0;
}

void frmKekka::ClearRowColor() { SetRowColor(0, -1); }

void frmKekka::SetRowColor(int oldRow, int newRow) {
  auto paint = [](forms::Grid* g, int fromCol, int row, int32_t color) {
    for (int c = fromCol; c <= g->MaxCols(); ++c) {
      g->SetCol(c);
      g->SetRow(row);
      g->SetBackColor(color);
    }
  };
  auto all = [&](int32_t color) {
    for (forms::Grid* g : {SpreadBaseList, SpreadKekka, SpreadTotal})
      for (int r = 1; r <= g->MaxRows(); ++r) paint(g, 1, r, color);
  };
  for (forms::Grid* g : {SpreadBaseList, SpreadKekka, SpreadTotal}) g->SetReDraw(false);
  if (newRow == -1) {
    all(kWhite);
  } else {
    if (oldRow == 0 || oldRow == -1) {
      all(kWhite);
      oldRow = newRow;
    }
    if (oldRow >= 1 && oldRow <= SpreadBaseList->MaxRows()) {
      paint(SpreadBaseList, 2, oldRow, kWhite);
      paint(SpreadKekka, 1, oldRow, kWhite);
      paint(SpreadTotal, 1, oldRow, kWhite);
    }
    if (newRow >= 1 && newRow <= SpreadBaseList->MaxRows()) {
      paint(SpreadBaseList, 2, newRow, kHighlight);
      paint(SpreadKekka, 1, newRow, kHighlight);
      paint(SpreadTotal, 1, newRow, kHighlight);
    }
  }
  for (forms::Grid* g : {SpreadBaseList, SpreadKekka, SpreadTotal}) g->SetReDraw(true);
}

void frmKekka::Check_Clicked(int row, bool on) {
  if (!on) {
    // The designated case cannot be unticked by clicking it: one case is
    // always the one the commands take.
    if (row == intSelectRow) {
      SpreadBaseList->SetCol(1);
      SpreadBaseList->SetRow(row);
      SpreadBaseList->SetValue("1");
      SetRowColor(0, row);
    }
    return;
  }
  const int old = intSelectRow;
  intSelectRow = row;
  for (int r = 1; r <= SpreadBaseList->MaxRows(); ++r) {
    if (r == row) continue;
    SpreadBaseList->SetCol(1);
    SpreadBaseList->SetRow(r);
    SpreadBaseList->SetValue("0");
  }
  SetRowColor(old, row);
  if (IndexSet) IndexSet(CaseOfRow(row));
  UpdateKekkaXml(row, false);
}

void frmKekka::SetBusy(int state) {
  const bool busy = state == 0;
  // The two commands that leave the results come back as they were: one
  // whose next step is missing stays greyed.
  if (busy && !IsBusy) {
    leaveEnabled_ = {CmdSettingAnchor->isEnabled(), CmdAncSuuryouList->isEnabled()};
    // The buttons of the frame that holds the lists go with it; the bottom
    // row (比較表 and チェックリスト stay as they are) is handled apart.
    frameEnabled_.clear();
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
      if (b == CmdSettingAnchor || b == CmdAncSuuryouList || b == CmdClose || b == CmdHikakuTable ||
          b == CmdCheckTable)
        continue;
      frameEnabled_.emplace_back(b, b->isEnabled());
    }
  }
  const bool wasBusy = IsBusy;
  IsBusy = busy;
  for (QWidget* w : std::initializer_list<QWidget*>{SpreadBaseList, SpreadKekka, SpreadTotal, CmdClose})
    w->setEnabled(!IsBusy);
  if (busy || wasBusy) {
    CmdSettingAnchor->setEnabled(!busy && leaveEnabled_[0]);
    CmdAncSuuryouList->setEnabled(!busy && leaveEnabled_[1]);
    for (const auto& [b, was] : frameEnabled_)
      if (b) b->setEnabled(!busy && was);
  }
  if (IsBusy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void frmKekka::CmdSort_Click() {
  if (SpreadBaseList->MaxRows() == 0) return;
  if (!SortDialog || !SortDialog(this)) return;
  SortKekka();
  ClearRowColor();
  if (GetCheckedRow() > 0) SetRowColor(intSelectRow, intSelectRow);
}

void frmKekka::CmdCopy_Click() {
  if (rows_.empty()) return;
  const int checked = GetCheckedRow();
  const std::string text = frmKekkaCore::CopyText(rows_, checked - 1, Options());
  QGuiApplication::clipboard()->clear();
  QGuiApplication::clipboard()->setText(Q(text));
  forms::MsgBox(Q("クリップボードにコピーしました。"), forms::vbInformation, {}, this);
}

void frmKekka::CmdClose_Click() {
  if (intSelectRow > 0 && IndexSet) IndexSet(CaseOfRow(intSelectRow));
  close();
}

bool frmKekka::QueryClose() { return !IsBusy; }

void frmKekka::showEvent(QShowEvent* e) {
  forms::FormDialog::showEvent(e);
  if (lngMinWidth != 0) return;
  // Fitted to the screen by now; the height alone is the user's to change.
  lngMinWidth = width();
  setFixedWidth(lngMinWidth);
}

void frmKekka::changeEvent(QEvent* e) {
  forms::FormDialog::changeEvent(e);
  // Restored once the state change has run its course.
  if (e->type() == QEvent::WindowStateChange && isMaximized())
    QTimer::singleShot(0, this, [this] { RestoreFromMaximised(); });
}

void frmKekka::RestoreFromMaximised() {
  if (!isMaximized()) return;
  const QScreen* s = screen();
  if (!s) return;
  const QRect area = s->availableGeometry();
  const int frame = frameGeometry().height() - height();
  setWindowState(windowState() & ~Qt::WindowMaximized);
  const int w = lngMinWidth != 0 ? lngMinWidth : width();
  resize(w, std::max(kDesignedHeight, area.height() - frame));
  move(frameGeometry().x(), area.top());
}
