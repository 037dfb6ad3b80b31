#include "reaction/report/window/ReportRequest.h"

#include <QtGui/QFontDatabase>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <string>

#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/WaitWindow.h"
#include "platform/report/Report.h"
#include "platform/report/ReportView.h"
#include "platform/vb/vb.h"
#include "platform/word/Word.h"
#include "reaction/facade/VandraState.h"

namespace hanreport {

namespace {

WordTarget g_target;

std::string FormFolder() { return vandra::g.DataPath + "form\\"; }
int16_t UnitSystem() { return vandra::g.UnitFlag == 1 ? 2 : 1; }

}  // namespace

PrinterSettings CurrentPrinterSettings() {
  PrinterSettings s;
  s.formFolder = FormFolder();
  s.unit = UnitSystem();
  s.printPageNo = vandra::g.PrintPageNoFlag;
  // The fonts that draw the script-l symbol, as the system has them.
  const QStringList families = QFontDatabase::families();
  s.mtExtraFont = families.contains(QStringLiteral("MT Extra"));
  s.timesFont = families.contains(QStringLiteral("Times New Roman"));
  return s;
}

void RunPrinter(QWidget* host, int16_t index, const std::function<void(PrinterOut&)>& body) {
  report::ReportEngine e;
  try {
    e.Start();
    PrinterOut o(e, CurrentPrinterSettings());
    body(o);
    e.End();
  } catch (const vb::VbError&) {
    e.AbortDoc();
    return;
  }
  report::PageList pages = e.TakePages();
  if (pages.pages.empty()) return;
  if (index % 2 == 1) {
    report::PreviewWindow w(std::move(pages), true, host);
    w.setObjectName(QStringLiteral("frmPreview"));
    forms::ExecModal(&w);
    return;
  }
  try {
    report::PrintAllPages(pages, true);
  } catch (const vb::VbError& err) {
    // A cancelled dialog is no failure; anything else the user must know,
    // or the report would seem printed.
    if (err.Number() != report::errCancelled)
      forms::MsgBox(QString::fromStdString(err.Description()), forms::vbExclamation, QString(), host);
  }
}

void SetWordTarget(WordTarget t) { g_target = std::move(t); }

WordEnd RunWord(QWidget* host, const std::function<void(WordOut&)>& body) {
  word::KorvelWord w;
  if (g_target.path) w.OutputPath = g_target.path;
  w.OpenAfterEnd = g_target.open;
  w.BeginOutput();
  const int32_t state = w.GetState();
  if (state == word::StateCannotWrite || state == word::StateBusy) return WordEnd::NotStarted;
  w.SetTemplateFolder(FormFolder());
  // The wait window's cancel stops the document; the pages let it be pressed.
  forms::WaitWindow wait;
  QObject::connect(&wait, &forms::WaitWindow::OnCancelButtonClicked, [&w] { w.AbortOutput(2); });
  wait.Show(host);
  if (g_target.onWait) g_target.onWait(wait);
  try {
    WordOut o(w, UnitSystem());
    o.BetweenPages = [] { QApplication::processEvents(); };
    body(o);
  } catch (const vb::VbError&) {
    // the rest of the document is not written; the state decides below
  }
  QApplication::processEvents();
  wait.Close();
  if (w.GetState() == word::StateStopped) return WordEnd::Cancelled;
  if (!w.LastErrorText().empty()) {
    forms::MsgBox(QStringLiteral("Word出力に必要なファイルがありません。\rアプリケーションの再インストールを行ってください。"),
                  forms::vbCritical, QString(), host);
    w.AbortOutput(1);
    return WordEnd::Failed;
  }
  if (w.GetState() != word::StateWriting) return WordEnd::Failed;
  w.SetPageSetup(20, 20, 15, 15, 10, 10, 210, 297);
  try {
    w.EndOutput();
  } catch (const vb::VbError& err) {
    forms::MsgBox(QString::fromStdString(err.Description()), forms::vbExclamation, QString(), host);
    return WordEnd::Failed;
  }
  return WordEnd::Written;
}

}  // namespace hanreport
