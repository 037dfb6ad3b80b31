#include "MainEXE/autolayout/window/frmHanRept.h"

#include <QtWidgets/QApplication>
#include <algorithm>
#include <span>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "common/widgets/OfficeOutput.h"
#include "MainEXE/autolayout/HanReptHandoff.h"
#include "MainEXE/autolayout/HanReptReport.h"
#include "MainEXE/autolayout/LayoutGeometry.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/terrain/HanKeep.h"
#include "MainEXE/terrain/TerrainData.h"
#include "reaction/facade/clsHanryoku.h"
#include "platform/selvo/Selvo.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/startup/HanTypeTexts.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/WaitWindow.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/Window.h"
#include "platform/report/Report.h"
#include "platform/report/ReportView.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"
#include "platform/word/Word.h"
#include "platform/forms/Utf8.h"
#include "reaction/report/out/ReportOut.h"

bool frmHanRept::HanDesignStep = false;
std::function<void(forms::WaitWindow&)> frmHanRept::OnWordWait;
std::function<void(int, const typHanInf&, const typHan2Inf&, const std::string&)> frmHanRept::HanReportStep;

namespace {


constexpr double kWidthScale = 1.25;

forms::CommandButton* Button(const QString& caption, const QString& name, QWidget* parent) {
  auto* b = new forms::CommandButton(caption, parent, name);
  b->setObjectName(name);
  return b;
}

forms::NumberBox* Number(const char* name, const char* format, QWidget* parent) {
  auto* n = new forms::NumberBox(parent, Q(name));
  n->setObjectName(Q(name));
  n->SetMinValue(-1e9);
  n->SetMaxValue(1e9);
  n->SetFormat(Q(format));
  n->setFixedWidth(70);
  n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return n;
}

}  // namespace

frmHanRept::frmHanRept(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmHanRept");
  Build();
}

frmHanRept::~frmHanRept() = default;

void frmHanRept::Build() {
  auto* outer = new QVBoxLayout(this);
  FrameButton = new QGroupBox(this);
  FrameButton->setObjectName("FrameButton");
  FrameButton->setFlat(true);
  outer->addWidget(FrameButton);
  auto* top = new QVBoxLayout(FrameButton);

  Frame1 = new QGroupBox(FrameButton);
  Frame1->setObjectName("Frame1");
  Frame1->setAutoFillBackground(true);
  {
    QPalette p = Frame1->palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xDF));  // &H00DFFFFF
    Frame1->setPalette(p);
  }
  auto* f1 = new QHBoxLayout(Frame1);
  imNumber1 = Number("imNumber1", "#0.00", Frame1);
  imNumber2 = Number("imNumber2", "#0.00", Frame1);
  imNumber3 = Number("imNumber3", "#0.0", Frame1);
  imNumber4 = Number("imNumber4", "#0.0", Frame1);
  const struct {
    const char* label;
    forms::NumberBox* box;
    const char* unit;
  } values[] = {{"アンカー水平間隔", imNumber1, "(m)"},
                {"縦間隔", imNumber2, "(m)"},
                {"設計アンカー力", imNumber3, "（kN/本）"},
                {"アンカー傾角", imNumber4, "(°)"}};
  for (const auto& v : values) {
    f1->addWidget(new QLabel(Q(v.label), Frame1));
    f1->addWidget(v.box);
    auto* unit = new QLabel(Q(v.unit), Frame1);
    if (v.box == imNumber3) LblTdUnit = unit;
    f1->addWidget(unit);
    f1->addSpacing(12);
  }
  LblToritukekaku[0] = new QLabel(Q("取付角の制限値　： ±"), Frame1);
  LblToritukekaku[0]->setObjectName("LblToritukekaku(0)");
  imNToritukekaku = Number("imNToritukekaku", "#0.0", Frame1);
  LblToritukekaku[1] = new QLabel(Q("(°)"), Frame1);
  LblToritukekaku[1]->setObjectName("LblToritukekaku(1)");
  f1->addWidget(LblToritukekaku[0]);
  f1->addWidget(imNToritukekaku);
  f1->addWidget(LblToritukekaku[1]);
  f1->addStretch(1);
  top->addWidget(Frame1);

  LblSemiSquer45do = new QLabel(Q("※反力体は45°傾ける"), FrameButton);
  LblSemiSquer45do->setObjectName("LblSemiSquer45do");
  LblSemiSquer45do->setStyleSheet("color: #0000C0;");  // &H00C00000
  top->addWidget(LblSemiSquer45do);

  SprdList = new forms::Grid(FrameButton);
  SprdList->setObjectName("SprdList");
  top->addWidget(SprdList, 1);

  auto* buttons = new QHBoxLayout;
  Command4 = Button(Q("反力体設定へ（詳細計算)"), "Command4", FrameButton);
  CmdWordOut = Button(Q("Word"), "CmdWordOut", FrameButton);
  CmdPrint[0] = Button(Q("プレビュー"), "CmdPrint(0)", FrameButton);
  CmdPrint[1] = Button(Q("範囲別一覧印刷"), "CmdPrint(1)", FrameButton);
  CmdHanReportOut = Button(Q("反力体報告書出力"), "CmdHanReportOut", FrameButton);
  CmdClose = Button(Q("閉じる"), "CmdClose", FrameButton);
  CmdWordOut->setToolTip(Q("Word出力"));
  CmdPrint[0]->setToolTip(Q("印刷プレビュー"));
  for (QWidget* b : std::initializer_list<QWidget*>{Command4, CmdWordOut, CmdPrint[0], CmdPrint[1], CmdHanReportOut})
    buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(CmdClose);
  top->addLayout(buttons);

  connect(CmdWordOut, &QPushButton::clicked, this, [this] { CmdWordOut_Click(); });
  for (int i = 0; i < 2; ++i)
    connect(CmdPrint[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { CmdPrint_Click(i); });
  connect(CmdHanReportOut, &QPushButton::clicked, this, [this] { CmdHanReportOut_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(CmdClose, &QPushButton::clicked, this, [this] { CmdClose_Click(); });
  connect(SprdList, &forms::Grid::ButtonClicked, this,
          [this](int col, int row, int state) { SprdList_ButtonClicked(col, row, state); });
  resize(1120, 470);
}

autolayout::HanReptOptions frmHanRept::Options() const {
  const ProjectFileRecords& r = projectfile::Records();
  return {static_cast<int16_t>(r.HanInf.Type_Han + 1), r.CondChoice.IsIjikanri != 0};
}

int16_t frmHanRept::ShowForm(int16_t caseIndex, QWidget* owner) {
  frmHanRept w(owner);
  w.caseIndex_ = caseIndex;
  w.Form_Load();
  forms::ExecModal(&w);
  return w.toDesign_ ? -1 : 0;
}

void frmHanRept::Form_Load() {
  const ProjectFileRecords& rec = projectfile::Records();
  const LayoutConditions& lc = layoutcond::State();
  const autolayout::HanReptOptions o = Options();
  ijikanri_ = o.ijikanri;
  CommonControl::SetSpreadStyle(*SprdList);
  SprdList->SetMaxCols(autolayout::kHanReptCols);
  SprdList->SetMaxRows(autolayout::kHanReptTotalRow);
  SprdList->SetColHeaderRows(2);
  setWindowTitle(Q("反力体設置範囲別詳細　") + Q(bas_hensu::GetHanTitle(rec.HanInf, 0)));

  autolayout::HanReptCase& c = autolayout::CurrentHanRept();
  grid_ = autolayout::FillHanReptGrid(c, o);
  variant_ = grid_.variant;
  switch (variant_) {
    case 3: SetGridNiji(); break;
    case 4: SetGridZivov(); break;
    default: SetGridFrame(variant_); break;
  }
  LblSemiSquer45do->setVisible(variant_ == 3 && lc.AutoCalcHan2.IsSemiSquare45do != 0);
  ShowRows();

  Frame1->setEnabled(false);
  imNumber1->SetValue(c.Kankaku);
  imNumber2->SetValue(c.tatekankaku);
  imNumber3->SetValue(c.AncRyoku);
  // The run's Td is in the project's unit system.
  LblTdUnit->setText(
      Q("（" + hanreport::UnitLabel("tf／本", mdlMain::LabelUnit()) + "）"));
  imNumber4->SetValue(c.Anckeikaku);
  SprdList->SetText(1, 1, "1");
  SprdList->SetActiveCell(1, 1);
  checkedRow_ = 1;
  const bool limit = lc.IsToritukekakuLimit != 0;
  for (QWidget* w : std::initializer_list<QWidget*>{LblToritukekaku[0], LblToritukekaku[1], imNToritukekaku})
    w->setVisible(limit);
  imNToritukekaku->SetValue(lc.ToritukekakuLimit);

  // The detailed design leaves the results for the reaction-body settings.
  if (!HanDesignStep) CommonControl::SetNotAvailable(Command4);
}

void frmHanRept::SetColumn(int col, double width, const QString& heading, int16_t cellType, bool isCost) {
  forms::Grid& g = *SprdList;
  if (!heading.isEmpty()) g.SetText(col, sheet::kSpreadHeader, heading.toStdString());
  g.SetCol(col);
  g.SetRow(-1);
  g.SetCol2(col);
  g.SetRow2(-1);
  if (isCost) {
    g.SetCellType(sheet::CellTypeFloat);
    g.SetTypeFloatSeparator(true);
    g.SetTypeFloatDecimalPlaces(0);
    g.SetTypeFloatMin(-2147483647.0);
    g.SetTypeFloatMax(2147483647.0);
  } else {
    g.SetCellType(cellType);
  }
  g.SetTypeVAlign(sheet::TypeVAlignCenter);
  g.SetTypeHAlign(isCost ? sheet::TypeHAlignRight : sheet::TypeHAlignCenter);
  // This grid's characters are narrower than the widths were laid out for:
  // scaled, so that an amount of millions of yen fits its cell.
  g.SetColWidth(col, width * kWidthScale);
  g.SetColHiddenAt(col, false);
}

void frmHanRept::SetColHidden(int col, bool hidden) { SprdList->SetColHiddenAt(col, hidden); }

namespace {

// The headings of the grid's design: the bars and the cost columns.
void DesignHeadings(forms::Grid& g) {
  const int up = sheet::kSpreadHeader, low = sheet::kSpreadHeader + 1;
  g.SetText(8, up, "主鉄筋");
  g.AddCellSpan(8, up, 2, 1);
  g.SetText(10, up, "ｽﾀｰﾗｯﾌﾟ");
  g.AddCellSpan(10, up, 2, 1);
  g.SetText(14, up, "概算工事費 （円）");
  g.AddCellSpan(14, up, 3, 1);
  g.SetText(17, up, "概算工事費          合計 　　 (円）");
  const char* lower[] = {"呼び径", "本数", "呼び径", "間隔(mm)", nullptr, nullptr, "アンカー ", "反力体", "維持管理", "合計"};
  for (int c = 8; c <= 17; ++c)
    if (const char* t = lower[c - 8]) g.SetText(c, low, t);
  g.SetRowHeight(low, 14);
  g.SetRowHeight(up, 30);
}

}  // namespace

void frmHanRept::SetCostColumns(double width, int lastTall) {
  SetColumn(12, 5.5, Q("のり面\n勾配\n(°)"), sheet::CellTypeStaticText, false);
  SetColumn(13, 5.5, Q("ｱﾝｶｰ\n取付角\n(°)"), sheet::CellTypeStaticText, false);
  for (int c : {14, 15, 17}) SetColumn(c, width, {}, 0, true);
  // Without maintenance its column is hidden and holds "-".
  if (ijikanri_) {
    SetColumn(16, width, {}, 0, true);
  } else {
    SetColumn(16, width, {}, sheet::CellTypeStaticText, false);
    SetColHidden(16, true);
  }
  // The headings this window sets take both heading rows.
  for (int c = 1; c <= lastTall; ++c) SprdList->AddCellSpan(c, sheet::kSpreadHeader, 1, 2);
  for (int c : {12, 13}) SprdList->AddCellSpan(c, sheet::kSpreadHeader, 1, 2);
  // the total's heading wraps onto three lines in its narrow column
  SprdList->FitRowToText(sheet::kSpreadHeader);
}

void frmHanRept::SetGridFrame(int16_t variant) {
  DesignHeadings(*SprdList);
  SetColumn(1, 2.25, Q("指定"), sheet::CellTypeCheckBox, false);
  SetColumn(2, 2.25, Q("範囲"), sheet::CellTypeStaticText, false);
  SetColumn(3, 5.38, Q("縦ｽﾊﾟﾝ数"), sheet::CellTypeStaticText, false);
  SetColumn(4, 7.5, variant == 1 ? Q("上張出し長\n(m)") : Q("縦長\n(m)"), sheet::CellTypeStaticText, false);
  SetColumn(5, 7.5, variant == 1 ? Q("下張出し長\n(m)") : Q("横長\n(m)"), sheet::CellTypeStaticText, false);
  SetColumn(6, 5, Q("梁幅\n(mm)"), sheet::CellTypeStaticText, false);
  SetColumn(7, 5, Q("梁高\n(mm)"), sheet::CellTypeStaticText, false);
  SetColumn(8, 5.63, {}, sheet::CellTypeStaticText, false);
  SetColumn(9, 3.63, {}, sheet::CellTypeStaticText, false);
  SetColumn(10, 5.63, {}, sheet::CellTypeStaticText, false);
  SetColumn(11, 7, {}, sheet::CellTypeStaticText, false);
  SetCostColumns(ijikanri_ ? 8 : 10.5, 7);
}

void frmHanRept::SetGridNiji() {
  DesignHeadings(*SprdList);
  SetColumn(1, 2.25, Q("指定"), sheet::CellTypeCheckBox, false);
  SetColumn(2, 2.25, Q("範囲"), sheet::CellTypeStaticText, false);
  SetColumn(3, 7, Q("縦ｽﾊﾟﾝ数"), sheet::CellTypeStaticText, false);
  SetColumn(4, 7, Q("縦長\n(m)"), sheet::CellTypeStaticText, false);
  SetColumn(5, 7, Q("横長\n(m)"), sheet::CellTypeStaticText, false);
  SetColumn(6, 27, Q("規格名"), sheet::CellTypeStaticText, false);
  for (int c = 7; c <= 11; ++c) SetColHidden(c, true);
  SetCostColumns(ijikanri_ ? 9 : 12, 6);
}

void frmHanRept::SetGridZivov() {
  DesignHeadings(*SprdList);
  SetColumn(1, 2.25, Q("指定"), sheet::CellTypeCheckBox, false);
  SetColumn(2, 2.25, Q("範囲"), sheet::CellTypeStaticText, false);
  SetColumn(3, 6.7, Q("縦ｽﾊﾟﾝ数"), sheet::CellTypeStaticText, false);
  SetColumn(4, 7.5, Q("RC受圧板\n辺長(m)"), sheet::CellTypeStaticText, false);
  SetColumn(5, 7.5, Q("RC受圧板\n厚さ(m)"), sheet::CellTypeStaticText, false);
  SetColumn(6, 7.5, Q("ﾍﾞｰｽﾌﾟﾚｰﾄ\n辺長(mm)"), sheet::CellTypeStaticText, false);
  SetColumn(7, 7.5, Q("ﾍﾞｰｽﾌﾟﾚｰﾄ\n厚さ(mm)"), sheet::CellTypeStaticText, false);
  SetColumn(8, 6, {}, sheet::CellTypeStaticText, false);
  SetColumn(9, 5, {}, sheet::CellTypeStaticText, false);
  SetColHidden(10, true);
  SetColHidden(11, true);
  SetCostColumns(ijikanri_ ? 9 : 12, 7);
}

void frmHanRept::ShowRows() {
  forms::Grid& g = *SprdList;
  // The totals row: a right-aligned caption where the check boxes stand.
  g.SetCol(1);
  g.SetRow(autolayout::kHanReptTotalRow);
  g.SetCol2(1);
  g.SetRow2(autolayout::kHanReptTotalRow);
  g.SetCellType(sheet::CellTypeStaticText);
  g.SetTypeVAlign(sheet::TypeVAlignCenter);
  g.SetTypeHAlign(sheet::TypeHAlignRight);
  for (int r = 1; r <= autolayout::kHanReptTotalRow; ++r)
    for (int c = 2; c <= autolayout::kHanReptCols; ++c) {
      const std::string& t = grid_.cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (!t.empty()) g.SetText(c, r, t);
    }
  g.SetText(1, autolayout::kHanReptTotalRow, grid_.cells[autolayout::kHanReptTotalRow][1]);
  // The caption has the room of the empty range columns beside it.
  g.AddCellSpan(1, autolayout::kHanReptTotalRow, 3, 1);
  for (int r = 1; r <= autolayout::kHanReptTotalRow; ++r) g.SetRowHeight(r, 14);
  // Only the check boxes can be changed.
  g.SetProtect(true);
  for (int r = 1; r <= autolayout::kHanReptTotalRow; ++r)
    for (int c = 2; c <= autolayout::kHanReptCols; ++c) {
      g.SetCol(c);
      g.SetRow(r);
      g.SetLock(true);
    }
  g.SetCol(1);
  g.SetRow(autolayout::kHanReptTotalRow);
  g.SetLock(true);
}

void frmHanRept::SprdList_ButtonClicked(int col, int row, int) {
  if (col != 1 || row < 1 || row > autolayout::kHanReptRows) return;
  if (checkedRow_ != 0 && checkedRow_ != row) SprdList->SetText(1, checkedRow_, "0");
  checkedRow_ = row;
}

bool frmHanRept::GetCheckedRow() {
  for (int r = 1; r <= autolayout::kHanReptRows; ++r)
    if (SprdList->GetText(1, r) == "1") {
      checkedRow_ = r;
      return true;
    }
  return false;
}

int frmHanRept::ChosenRange() {
  const QString title = Q("選択エラー");
  if (checkedRow_ < 1 || CommonControl::GetSpreadText(*SprdList, 3, checkedRow_).empty()) {
    forms::MsgBox(Q("選択したチェックは範囲外です。指定し直してください。"), forms::vbExclamation, title, this);
    return -1;
  }
  if (!GetCheckedRow()) {
    forms::MsgBox(Q("選択対象がチェックされていません。1つ選択してください。"), forms::vbExclamation, title, this);
    return -1;
  }
  return checkedRow_ - 1;
}

void frmHanRept::SetReportData() {
  const ProjectFileRecords& rec = projectfile::Records();
  const LayoutConditions& lc = layoutcond::State();
  autolayout::HanReptHeader h;
  h.title = bas_hensu::GetHanTitle(rec.HanInf, 0);
  h.values = {imNumber1->Text().toStdString(), imNumber2->Text().toStdString(), imNumber3->Text().toStdString(),
              imNumber4->Text().toStdString()};
  h.forceUnit = mdlMain::Project().SIUnitFlag == 1 ? "kN/本" : "tf/本";
  h.semiSquer = !LblSemiSquer45do->isHidden();
  h.limitOn = lc.IsToritukekakuLimit != 0;
  h.limit = lc.ToritukekakuLimit;
  autolayout::HanRangeSheetData() = autolayout::MakeHanRangeSheet(
      h, variant_, [this](int col, int row) { return SprdList->DisplayText(col, row); });
}

void frmHanRept::SetReady(bool ready) {
  busy_ = !ready;
  EnableButtons(ready);
  if (ready)
    QApplication::restoreOverrideCursor();
  else
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void frmHanRept::EnableButtons(bool enabled) { FrameButton->setEnabled(enabled); }

void frmHanRept::CmdPrint_Click(int index) {
  SetReportData();
  report::ReportEngine e;
  const std::string app = sys::GetAppPath();
  try {
    MathModule::PrintHanRange(e, variant_, autolayout::HanRangeSheetData(), ijikanri_, app);
  } catch (const vb::VbError& err) {
    e.AbortDoc();
    forms::MsgBox(Q(err.Description()), forms::vbExclamation, {}, this);
    return;
  }
  // The engine's work file is not kept once the pages are shown or printed.
  bas_hensu::DeleteReportSetFile(app);
  report::PageList pages = e.TakePages();
  if (pages.pages.empty()) return;
  if (index == 0) {
    report::PreviewWindow w(std::move(pages), false, this);
    w.setObjectName(QStringLiteral("frmPreview"));
    forms::ExecModal(&w);
    return;
  }
  try {
    report::PrintAllPages(pages, false);
  } catch (const vb::VbError& err) {
    forms::MsgBox(Q(err.Description()), forms::vbExclamation, {}, this);
  }
}

void frmHanRept::CmdWordOut_Click() {
  const std::optional<std::string> path = officeout::AskWhereToSave(this, officeout::Kind::Word, Q("範囲別一覧"));
  if (!path) return;  // nothing written
  SetReportData();
  SetReady(false);
  word::KorvelWord w;
  w.OutputPath = *path;
  word_ = &w;
  basWordOut::WordRun run;
  basWordOut::WordRunWhy why;
  {
    forms::WaitWindow wait;
    connect(&wait, &forms::WaitWindow::OnCancelButtonClicked, this, [this] {
      QApplication::processEvents();
      if (word_) word_->AbortOutput(2);
    });
    wait.Show(this);
    bool first = true;
    run = basWordOut::WordOutHanRange(
        w, variant_, autolayout::HanRangeSheetData(), ijikanri_, sys::GetAppPath(),
        [&] {
          if (first && OnWordWait) OnWordWait(wait);
          first = false;
          QApplication::processEvents();
        },
        &why);
    wait.Close();
  }
  word_ = nullptr;
  SetReady(true);
  // Nothing written is said, a missing template as such.
  if (run == basWordOut::WordRun::NotWritten && why.templateMissing)
    forms::MsgBox(Q("Word出力に必要なファイルがありません。\rアプリケーションの再インストールを行ってください。"),
                  forms::vbCritical, {}, this);
  else if (run == basWordOut::WordRun::NotWritten)
    forms::MsgBox(Q(why.text.empty() ? std::string("Word文書を出力できませんでした。") : why.text), forms::vbExclamation,
                  {}, this);
  // Cancelled: this window comes to the front; else the document opens.
  if (run != basWordOut::WordRun::Written) {
    raise();
    activateWindow();
  } else {
    officeout::OpenWritten(this, officeout::Kind::Word, w.WrittenPath());
  }
}

void frmHanRept::SetSlopeGradient(int range) {
  const typNoriHani& nh = layoutcond::State().NoriHani[static_cast<size_t>(range)];
  const TerrainData& t = terrain::State();
  const int n = t.TikeiZahyouCount[kGroundLine];
  const auto& ground = t.TikeiZahyou[kGroundLine];
  std::string text;
  if (nh.Point[0] >= 1 && nh.Point[1] >= 1 && nh.Point[0] <= n && nh.Point[1] <= n) {
    const int sn = std::clamp<int>(t.TikeiZahyouCount[kSlipLine], 0, kLinePoints);
    const auto& slip = t.TikeiZahyou[kSlipLine];
    const bool flag = autolayout::GetSlopeFlag(std::span<const typZahyou>(slip.data(), static_cast<size_t>(sn))) != 0;
    text = autolayout::SlopeGradientText(ground[static_cast<size_t>(nh.Point[0] - 1)],
                                         ground[static_cast<size_t>(nh.Point[1] - 1)], flag);
  }
  autolayout::SelvoDataObject()->SetText("NorimenKoubai", text);
}

void frmHanRept::CmdHanReportOut_Click() {
  const int row = ChosenRange();
  if (row < 0) return;
  const int range = grid_.rangeOfRow[static_cast<size_t>(row + 1)];
  if (range < 0) return;
  forms::WaitCursor busy;
  ProjectFileRecords& rec = projectfile::Records();
  ProjectData& p = mdlMain::Project();
  DataContener cont;
  const autolayout::HanReptCase& c = autolayout::CurrentHanRept();
  autolayout::SetHanDataFromRange(rec.HanInf, rec.Han2Inf, c, range, cont, 1,
                                  {&layoutcond::State(), p.SeinouKeisuu, p.Uragome});
  SetSlopeGradient(range);
  const std::string selected = autolayout::SelectedTextOfRange(c.hani[static_cast<size_t>(range)],
                                                               static_cast<int16_t>(rec.HanInf.Type_Han + 1));
  if (HanReportStep) {
    HanReportStep(range, rec.HanInf, rec.Han2Inf, selected);
    return;
  }
  // The component recomputes the range and shows its result screen, from
  // which its reports are printed; it hands nothing back.
  clsHanryoku h;
  h.ExecCalcFromAuto(rec.HanInf, rec.Han2Inf, selected, cont, autolayout::SelvoDataObject());
}

void frmHanRept::Command4_Click() {
  const int row = ChosenRange();
  if (row < 0) return;
  const int range = grid_.rangeOfRow[static_cast<size_t>(row + 1)];
  if (range < 0) return;
  if (forms::MsgBox(Q("今すぐ計算結果を閉じ、選択している条件で反力体の詳細計算を行いますか？\r"),
                    forms::vbYesNo | forms::vbInformation, {}, this) != forms::vbYes)
    return;
  {
    forms::WaitCursor busy;
    ProjectFileRecords& rec = projectfile::Records();
    ProjectData& p = mdlMain::Project();
    DataContener cont;
    autolayout::SetHanDataFromRange(rec.HanInf, rec.Han2Inf, autolayout::CurrentHanRept(), range, cont, 0,
                                    {&layoutcond::State(), p.SeinouKeisuu, p.Uragome});
    // The general types and the universal board take the range's sections.
    const int16_t t = rec.HanInf.Type_Han;
    if (t < 5 || t == 24) {
      auto take = [](auto& mine, const auto& theirs) {
        if (mine && theirs && mine != theirs) mine->Copy(*theirs);
      };
      take(p.DanmenCommon, cont.DanmenCommon);
      take(p.TekkinRange, cont.TekkinRange);
      take(p.StirrupRange, cont.StirrupRange);
      take(p.SeinouKeisuu, cont.SeinouKeisuu);
    }
    SetSlopeGradient(range);
    // The automatic-calculation window keeps these records on closing.
    autocalckeep::State().KeepHan_flag = -1;
  }
  toDesign_ = true;
  close();
}

void frmHanRept::CmdClose_Click() { close(); }

bool frmHanRept::QueryClose() { return !busy_; }
