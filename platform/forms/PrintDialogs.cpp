/*
 * Obtains print settings from a dialog or a test script and leaves them in the caller's printer.
 * ShowPrintDialog works out the file proposal first, then either records and applies the next
 * scripted answer through Apply or hands over to the print module's dialog. The script and the
 * record share one static state.
 */
#include "platform/forms/PrintDialogs.h"

#include <algorithm>
#include <deque>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include "platform/forms/FileDialogs.h"
#include "platform/forms/Modal.h"
#include "platform/print/Printer.h"

namespace forms {

namespace {
struct PrintDialogState {
  bool scripted = false;
  std::deque<std::optional<testing::PrintChoice>> answers;
  std::vector<testing::ShownPrintDialog> shown;
};
PrintDialogState& CurrentPrintDialogState() {
  static PrintDialogState s;
  return s;
}

void Apply(print::Printer& printer, const testing::PrintChoice& c, int minPage, int maxPage) {
  // A PDF file wins over a printer name, which is then ignored.
  if (!c.pdfFile.isEmpty()) {
    printer.setOutputFormat(print::Printer::Format::Pdf);
    printer.setOutputFileName(c.pdfFile);
  } else {
    printer.setOutputFormat(print::Printer::Format::Native);
    if (!c.printer.isEmpty()) printer.setPrinterName(c.printer);
  }
  if (c.fromPage > 0) {
    printer.setPrintRange(print::Printer::Range::PageRange);
    // For pages 1 to 10, a choice of 3 to 20 prints 3 to 10, and 3 with no last page prints page 3
    // alone.
    printer.setFromTo(std::clamp(c.fromPage, minPage, maxPage), std::clamp(c.toPage, c.fromPage, maxPage));
  } else {
    printer.setPrintRange(print::Printer::Range::AllPages);
  }
  printer.setCopyCount(std::max(1, c.copies));
}
}  // namespace

bool ShowPrintDialog(QWidget* owner, print::Printer& printer, int minPage, int maxPage, int fromPage, int toPage) {
  // std::clamp needs a lower bound no greater than the upper, so a range of 5 to 0 becomes 5 to 5.
  maxPage = std::max(minPage, maxPage);
  PrintDialogState& st = CurrentPrintDialogState();
  // Left empty when the printer already has an output file. Worked out before Apply, which may set
  // one.
  const QString proposal = printer.outputFileName().isEmpty() ? PrintFileProposal(printer.docName()) : QString();
  if (st.scripted) {
    if (st.answers.empty()) testing::FailUnscripted(QStringLiteral("print dialog shown with no scripted answer left"));
    std::optional<testing::PrintChoice> a = st.answers.front();
    st.answers.pop_front();
    // Recorded before the cancel test, so cancelled dialogs are listed too. The proposed pages are
    // kept as passed, not clamped.
    st.shown.push_back({minPage, maxPage, fromPage, toPage, a, proposal});
    // A cancel leaves the printer untouched.
    if (!a) return false;
    Apply(printer, *a, minPage, maxPage);
    return true;
  }
  if (IsHeadless()) testing::FailUnscripted(QStringLiteral("print dialog shown headless without a script"));
  return print::Module().ExecDialog(owner, printer, minPage, maxPage, std::clamp(fromPage, minPage, maxPage),
                                    std::clamp(toPage, minPage, maxPage), proposal);
}

QString PrintFileProposal(const QString& docName) {
  // Drops the folder and the last suffix: "jobs/plan.v2.xls" gives "plan.v2", and the proposal
  // ends in "plan.v2.pdf".
  QString name = QFileInfo(docName).completeBaseName();
  // Replaces characters that Windows does not allow in file names, so "a:b" becomes "a_b".
  name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
  if (name.trimmed().isEmpty()) name = QStringLiteral("print");
  return QDir(StartFolderFor({})).filePath(name + QStringLiteral(".pdf"));
}

namespace testing {

void ScriptPrintDialog(std::vector<std::optional<PrintChoice>> answers) {
  PrintDialogState& st = CurrentPrintDialogState();
  st.scripted = true;
  for (auto& a : answers) st.answers.push_back(std::move(a));
}

// Replacing the whole state also ends scripting and drops unused answers.
void ResetPrintDialog() { CurrentPrintDialogState() = PrintDialogState{}; }

const std::vector<ShownPrintDialog>& ShownPrintDialogs() { return CurrentPrintDialogState().shown; }

size_t PendingPrintDialogAnswers() { return CurrentPrintDialogState().answers.size(); }

}  // namespace testing
}  // namespace forms
