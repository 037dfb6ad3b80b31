/*
 * Runs a modal window that lists the stored proposals in a grid, lets the user tick some of them
 * and writes the ticked ones to an Excel comparison book. Form_Load fills the grid from the
 * proposal list and the project records, and must run before the window is shown. On output, the
 * ticks are first turned into the proposal table and SelectCount; WriteBook then hands these to
 * the book writer, which calls back for costs, drawings and the cancel state. The title lives in
 * the project data and the web page choice in a static member, so both outlast the window, while
 * the ticks do not.
 */
#include "MainEXE/autolayout/window/frmHikakuReport.h"

#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "common/fileutil/MhtPage.h"
#include "common/widgets/OfficeOutput.h"
#include "MainEXE/autolayout/frmHikakuReportCore.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/WaitWindow.h"
#include "platform/excel/Excel.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/Window.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

using autolayout::frmHikakuReportCore;

std::function<autolayout::ProposalDrawing(int16_t, const std::string&)> frmHikakuReport::DrawCaseHook;
std::function<autolayout::ProposalEstimate(int16_t)> frmHikakuReport::CaseCostHook;
int16_t frmHikakuReport::WebPageSetting = 1;  // until the settings file is read

namespace {

constexpr int32_t kTicked = 0xE1FFE1;  // RGB(225, 255, 225)
constexpr int32_t kWhite = 0xFFFFFF;
// Red sits in the low byte, so 255 is pure red; the ticked colour has equal first and last bytes
// and reads the same in either order.
constexpr int32_t kRedText = 255;

QString HelpPage(const char* name) {
  return Q(sys::NativePath(sys::GetAppPath() + "\\Help\\hikaku\\" + name));
}

}  // namespace

frmHikakuReport::frmHikakuReport(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmHikakuReport");
  setWindowTitle(Q("比較表作成"));
  Build();
}

// Creates the widgets with this window as parent, so Qt deletes them with it, and connects the
// signals last. No project data is read here; that is left to Form_Load.
void frmHikakuReport::Build() {
  auto* top = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  auto* lblTitle = new QLabel(Q("タイトル"), this);
  imTTitle = new forms::TextBox(this, "imTTitle");
  imTTitle->SetMaxLength(80);
  head->addWidget(lblTitle);
  head->addWidget(imTTitle, 1);
  top->addLayout(head);
  LblHanryokutai = new QLabel(this);
  LblHanryokutai->setObjectName("LblHanryokutai");
  top->addWidget(LblHanryokutai);
  SpreadBaseList = new forms::Grid(this);
  SpreadBaseList->setObjectName("SpreadBaseList");
  top->addWidget(SpreadBaseList, 3);
  for (const char* note : {"※ 選択は複数チェックできます。", "※ チェックの上から順に1案、2案　・・・　と出力します。",
                           "※ 選択状態は保存されません。"})
    top->addWidget(new QLabel(Q(note), this));
  ChkInternet = new QCheckBox(Q("Webページへの参照を有効にする"), this);
  ChkInternet->setObjectName("ChkInternet");
  top->addWidget(ChkInternet);
  WebBrowser1 = new QTextBrowser(this);
  WebBrowser1->setObjectName("WebBrowser1");
  // A click on a link in the page must not make the browser load another document by itself.
  WebBrowser1->setOpenLinks(false);
  top->addWidget(WebBrowser1, 2);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  CmdExcel = new forms::CommandButton(Q("Excel出力"), this, "CmdExcel");
  CmdExcel->setObjectName("CmdExcel");
  CmdClose = new forms::CommandButton(Q("閉じる"), this, "CmdClose");
  CmdClose->setObjectName("CmdClose");
  bottom->addWidget(CmdExcel);
  bottom->addWidget(CmdClose);
  top->addLayout(bottom);

  // Edits go into the project data as they are typed, so closing the window needs no save step.
  // textChanged also fires when Form_Load sets the text.
  connect(imTTitle, &QLineEdit::textChanged, this,
          [](const QString& t) { mdlMain::Project().HikakuhyouTitle = t.toStdString(); });
  // clicked is not emitted by setChecked, which is why Form_Load calls ShowHelpPage itself after
  // restoring the box.
  connect(ChkInternet, &QCheckBox::clicked, this, [this] { ShowHelpPage(); });
  connect(CmdExcel, &QPushButton::clicked, this, [this] { CmdExcel_Click(); });
  connect(CmdClose, &QPushButton::clicked, this, [this] { close(); });
  connect(SpreadBaseList, &forms::Grid::ButtonClicked, this,
          [this](int col, int row, int) { SpreadBaseList_ButtonClicked(col, row); });
  resize(1000, 640);
}

// The window lives on the stack for one showing, so a new call starts with a freshly filled grid
// and no ticks.
void frmHikakuReport::ShowForm(QWidget* owner) {
  frmHikakuReport w(owner);
  w.Form_Load();
  forms::ExecModal(&w);
}

// Fills two heading rows. Columns 1 to 9 have their heading in the upper row, spanning both; from
// column 10 on, the column heading goes in the lower row and the upper one holds the group name.
// The rows and columns must already exist, so Form_Load sizes the grid first.
void frmHikakuReport::SetHeader() {
  const int16_t hanType = static_cast<int16_t>(projectfile::Records().HanInf.Type_Han + 1);
  SpreadBaseList->SetText(1, sheet::kSpreadHeader, "No.");
  SpreadBaseList->SetText(2, sheet::kSpreadHeader, "選択");
  for (int c = 3; c <= autolayout::kHikakuCols; ++c)
    SpreadBaseList->SetText(c, sheet::kSpreadHeader + (c >= 10 ? 1 : 0), frmHikakuReportCore::Header(c, hanType, mdlMain::LabelUnit()));
  // The groups over the money and day columns.
  const char* groups[][2] = {{"10", "アンカー工"}, {"12", "反力体工"}, {"14", "維持管理"}, {"15", "合計"}};
  // The column numbers are kept as text to share an array with the names. Column 14 is a group of
  // its own and needs no span, while 10, 12 and 15 each cover two columns.
  for (auto& g : groups) SpreadBaseList->SetText(std::atoi(g[0]), sheet::kSpreadHeader, g[1]);
  SpreadBaseList->AddCellSpan(10, sheet::kSpreadHeader, 2, 1);
  SpreadBaseList->AddCellSpan(12, sheet::kSpreadHeader, 2, 1);
  SpreadBaseList->AddCellSpan(15, sheet::kSpreadHeader, 2, 1);
  for (int c = 3; c <= 9; ++c) SpreadBaseList->AddCellSpan(c, sheet::kSpreadHeader, 1, 2);
  for (int c = 1; c <= 2; ++c) SpreadBaseList->AddCellSpan(c, sheet::kSpreadHeader, 1, 2);
}

void frmHikakuReport::Form_Load() {
  ChkInternet->setChecked(WebPageSetting == 1);
  ShowHelpPage();
  forms::Grid& g = *SpreadBaseList;
  // Redrawing stays off until all cells are filled and locked; it has to be switched on again at
  // the end or the grid would not show its contents.
  g.SetReDraw(false);
  CommonControl::SetSpreadStyle(g);
  const CDataProposalList& list = basProposal::ProposalList();
  const int n = list.count();
  g.SetMaxCols(autolayout::kHikakuCols);
  g.SetMaxRows(n);
  g.SetColHeaderRows(2);
  g.SetColHeaderDisplay(sheet::DispBlank);
  g.SetRowHeight(sheet::kSpreadHeader + 1, 3 * g.RowHeight(0));
  SetHeader();
  const typCOND_CHOICE& cc = projectfile::Records().CondChoice;
  // Columns that do not apply to the project's settings are hidden, not removed, so the fixed
  // column numbers used throughout stay valid.
  for (int c = 1; c <= autolayout::kHikakuCols; ++c)
    g.SetColHiddenAt(c, frmHikakuReportCore::Hidden(c, cc.IsDayConstruct != 0, cc.IsIjikanri != 0));
  // Indexed by column number, with entry 0 as filler. A new column needs a width here too, or the
  // loop below reads past the array.
  const double widths[] = {0, 4, 4, 4.5, 5.5, 5.5, 7, 10, 9, 11, 8, 6.5, 8, 6.5, 8, 8, 6.5};
  for (int c = 1; c <= autolayout::kHikakuCols; ++c) g.SetColWidth(c, widths[c]);
  // Grid rows and list items both count from 1, so row r shows item r. With an empty list the grid
  // has no rows, and the Excel button then reports that nothing is ticked.
  for (int r = 1; r <= n; ++r) {
    const autolayout::HikakuRow row = frmHikakuReportCore::Row(*list.item(r));
    for (int c = 1; c <= autolayout::kHikakuCols; ++c) {
      g.SetCol(c);
      g.SetRow(r);
      if (c == 2) {
        g.SetCellType(sheet::CellTypeCheckBox);
        g.SetTypeCheckCenter(true);
        // Each opening starts unticked, as the note under the grid tells the user.
        g.SetValue("0");
        continue;
      }
      const autolayout::HikakuCell& x = row[static_cast<size_t>(c)];
      g.SetCellType(sheet::CellTypeStaticText);
      g.SetTypeHAlign(c == 7 || c == 8 || c == 9 ? sheet::TypeHAlignLeft : sheet::TypeHAlignRight);
      g.SetForeColor(x.red ? kRedText : 0);
      g.SetText(x.text);
    }
  }
  LblHanryokutai->setText(Q("反力体種別（" + projectfile::Records().HanInf.Han_Title + "）"));
  // Only the check boxes can be changed.
  g.SetProtect(true);
  for (int c = 3; c <= autolayout::kHikakuCols; ++c)
    for (int r = 1; r <= n; ++r) {
      g.SetCol(c);
      g.SetRow(r);
      g.SetLock(true);
    }
  g.SetReDraw(true);
  imTTitle->SetText(Q(mdlMain::Project().HikakuhyouTitle));
}

// A cell that does not exist counts as unticked; otherwise the value is read as a number and only
// 1 is a tick.
bool frmHikakuReport::Ticked(int row) const {
  const sheet::Cell* c = SpreadBaseList->CellAt(2, row);
  return c && vb::Val(c->value) == 1;
}

bool frmHikakuReport::IsAnyChecked() const {
  for (int r = 1; r <= SpreadBaseList->MaxRows(); ++r)
    if (Ticked(r)) return true;
  return false;
}

// Starts at column 3, so the number and check box columns keep their own background.
void frmHikakuReport::SetRowColor(int row, bool ticked) {
  for (int c = 3; c <= SpreadBaseList->MaxCols(); ++c) {
    SpreadBaseList->SetCol(c);
    SpreadBaseList->SetRow(row);
    SpreadBaseList->SetBackColor(ticked ? kTicked : kWhite);
  }
}

// Runs after the box has changed, so the count already includes the row just clicked. With the
// limit of 12 named in the message, a 13th tick gives a count of 13 and is taken back. The row has
// not been coloured by then, so resetting the value is enough. Unticking passes through the same
// path and turns the row white.
void frmHikakuReport::SpreadBaseList_ButtonClicked(int col, int row) {
  if (col != 2 || row < 1) return;
  int count = 0;
  for (int r = 1; r <= SpreadBaseList->MaxRows(); ++r)
    if (Ticked(r)) ++count;
  SpreadBaseList->SetActiveCell(col, row);
  if (frmHikakuReportCore::TickAllowed(count)) {
    SetRowColor(row, Ticked(row));
    return;
  }
  SpreadBaseList->SetCol(2);
  SpreadBaseList->SetRow(row);
  SpreadBaseList->SetValue("0");
  forms::MsgBox(Q("一度に選択できる個数は、12個までです。"), forms::vbInformation, {}, this);
}

// Builds two parallel lists with one entry per grid row, row r at position r - 1: whether it is
// ticked, and the proposal index found from the number shown in column 1. SelectCount is set here
// and read by WriteBook, so this has to run before it.
void frmHikakuReport::SetProposalTable() {
  std::vector<bool> ticked;
  std::vector<int16_t> shown;
  for (int r = 1; r <= SpreadBaseList->MaxRows(); ++r) {
    ticked.push_back(Ticked(r));
    shown.push_back(frmHikakuReportCore::IndexOfShown(SpreadBaseList->GetText(1, r)));
  }
  SelectCount = frmHikakuReportCore::SetProposalTable(ticked, shown, basProposal::ProposalList(),
                                                      imTTitle->Text().toStdString());
}

void frmHikakuReport::ShowHelpPage() {
  // The maker's page is out of reach here: its navigation fails and the
  // local error page stands in, as it does without a network.
  const bool web = ChkInternet->isChecked();
  // Kept in the static member, so the next opening of the window starts with the same choice.
  WebPageSetting = web ? 1 : 0;
  QString path = HelpPage(web ? "indexErr.htm" : "indexOff.htm");
  // If the page for the switched-off state is missing, the error page is tried instead; if that
  // cannot be read either, a plain message is shown.
  if (!web && !QFile::exists(path)) path = HelpPage("indexErr.htm");
  if (const std::optional<std::string> page = mht::ReadHelpPage(path.toStdString()))
    WebBrowser1->setHtml(QString::fromUtf8(page->data(), static_cast<qsizetype>(page->size())));
  else
    WebBrowser1->setPlainText(Q("ページを表示できませんでした。"));
}

void frmHikakuReport::CmdExcel_Click() {
  if (!IsAnyChecked()) {
    forms::MsgBox(Q("比較項目にチェックが付いていません。"), forms::vbInformation, {}, this);
    return;
  }
  // Taken from the grid before the wait window opens, so the output works on the ticks as they
  // were at the click.
  SetProposalTable();
  const std::optional<std::string> chosen = officeout::AskWhereToSave(this, officeout::Kind::Excel, Q("比較表"));
  if (!chosen) return;  // cancelled: nothing written, nothing said
  const QString path = QString::fromStdString(*chosen);

  forms::WaitWindow wait;
  wait.Show(this, Q("比較表を出力しています。しばらくお待ちください。"));
  std::string error;
  bool done = false;
  {
    forms::WaitCursor busy;
    // Pump is called again and again during the output, and a click handled there must not start a
    // second output or close this window while WriteBook is using it.
    setEnabled(false);
    try {
      // The result of Pump is the answer to "cancelled?", so true from it stops the output.
      done = WriteBook(path.toStdString(), [&wait] { return wait.Pump(); });
    } catch (const vb::VbError& e) {
      // Errors are only noted here, so that the window is enabled, the cursor restored and the
      // wait window closed before the message box appears.
      error = e.Description();
    } catch (const std::exception& e) {
      error = e.what();
    }
    setEnabled(true);
  }
  wait.Close();
  if (!error.empty()) {
    forms::MsgBox(Q("Excelファイルへの出力ができませんでした。\r\n\r\n" + error), forms::vbInformation, {}, this);
    return;
  }
  if (!done) return;  // cancelled: the book keeps the proposals written so far
  officeout::OpenWritten(this, officeout::Kind::Excel, path.toStdString());
}

// Gathers the template, the project values and the callbacks, then leaves the writing to
// WriteProposalBook. Exceptions pass through to CmdExcel_Click, which reports them. The return
// value is false when the output was cancelled.
bool frmHikakuReport::WriteBook(const std::string& path, const std::function<bool()>& cancelled) {
  const std::string tmpl = sys::NativePath(sys::GetAppPath() + "\\KorvelAuto\\Default\\" + autolayout::kProposalTemplate);
  autolayout::ProposalBookInput in;
  in.templateText = excel::Template::ReadFile(tmpl);
  const ProjectFileRecords& rec = projectfile::Records();
  const typANCINF& anc = mdlMain::Project().MainAncInf;
  clsAnchor anchor;
  in.prLabel = anchor.IsPrTypePlus(anc) ? "必要抑止力" : "Pr " + anchor.GetStringPr(anc, false);
  in.prValue = vb::Format(anchor.GetPr(anc), "0.0");
  // A unit flag of 1 becomes unit 2 for the book; any other flag value becomes 1.
  in.unit = mdlMain::Project().SIUnitFlag == 1 ? 2 : 1;
  const std::string picture = frmHikakuReportCore::GetHanImageName(rec.HanInf, rec.Han2Inf);
  // With no picture name for the reaction body, hanImage keeps its default.
  if (!picture.empty()) in.hanImage = sys::NativePath(sys::GetAppPath() + "\\HanData\\BMP\\" + picture);
  in.dayConstruct = rec.CondChoice.IsDayConstruct != 0;
  in.ijikanri = rec.CondChoice.IsIjikanri != 0;
  // Each drawing in a file of its own: the book takes the pictures in when
  // it is written, after the last case has been drawn.
  std::vector<std::string> drawings;
  // Deletes the drawings on every way out, including cancel and exceptions. It refers to the list
  // itself, so files added later are covered, and it must be declared after the list to be
  // destroyed before it. The error_code form of remove keeps a failed deletion from throwing out
  // of the destructor.
  struct Remove {
    std::vector<std::string>& files;
    ~Remove() {
      std::error_code ec;
      for (const std::string& f : files) std::filesystem::remove(f, ec);
    }
  } remove{drawings};
  autolayout::ProposalBookHooks h;
  h.estimate = [this](int16_t k) { return CalcCaseCost(k); };
  h.draw = [this, &drawings](int16_t k) {
    // The name is listed before the drawing starts, so a half-written file is removed as well.
    // Numbers follow the list size: the first case gives kentou1.png, the second kentou2.png.
    drawings.push_back(sys::UserTempFolder() + "kentou" + std::to_string(drawings.size() + 1) + ".png");
    return DrawCaseToFile(k, drawings.back());
  };
  h.cancelled = cancelled;
  return autolayout::WriteProposalBook(path, in, SelectCount, h);
}
