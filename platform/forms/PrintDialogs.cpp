#include "platform/forms/PrintDialogs.h"

#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <algorithm>
#include <deque>

#include "platform/forms/Modal.h"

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

void Apply(QPrinter& printer, const testing::PrintChoice& c, int minPage, int maxPage) {
  if (!c.pdfFile.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(c.pdfFile);
  } else {
    printer.setOutputFormat(QPrinter::NativeFormat);
    if (!c.printer.isEmpty()) printer.setPrinterName(c.printer);
  }
  if (c.fromPage > 0) {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(std::clamp(c.fromPage, minPage, maxPage), std::clamp(c.toPage, c.fromPage, maxPage));
  } else {
    printer.setPrintRange(QPrinter::AllPages);
  }
  printer.setCopyCount(std::max(1, c.copies));
}
}  // namespace

bool ShowPrintDialog(QWidget* owner, QPrinter& printer, int minPage, int maxPage, int fromPage, int toPage) {
  maxPage = std::max(minPage, maxPage);
  PrintDialogState& st = CurrentPrintDialogState();
  if (st.scripted) {
    if (st.answers.empty()) testing::FailUnscripted(QStringLiteral("print dialog shown with no scripted answer left"));
    std::optional<testing::PrintChoice> a = st.answers.front();
    st.answers.pop_front();
    st.shown.push_back({minPage, maxPage, fromPage, toPage, a});
    if (!a) return false;
    Apply(printer, *a, minPage, maxPage);
    return true;
  }
  if (IsHeadless()) testing::FailUnscripted(QStringLiteral("print dialog shown headless without a script"));
  QPrintDialog dlg(&printer, owner);
  dlg.setWindowTitle(QStringLiteral("印刷"));
  dlg.setMinMax(minPage, maxPage);
  printer.setFromTo(std::clamp(fromPage, minPage, maxPage), std::clamp(toPage, minPage, maxPage));
  dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
  dlg.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  return dlg.exec() == QDialog::Accepted;
}

namespace testing {

void ScriptPrintDialog(std::vector<std::optional<PrintChoice>> answers) {
  PrintDialogState& st = CurrentPrintDialogState();
  st.scripted = true;
  for (auto& a : answers) st.answers.push_back(std::move(a));
}

void ResetPrintDialog() { CurrentPrintDialogState() = PrintDialogState{}; }

const std::vector<ShownPrintDialog>& ShownPrintDialogs() { return CurrentPrintDialogState().shown; }

size_t PendingPrintDialogAnswers() { return CurrentPrintDialogState().answers.size(); }

}  // namespace testing
}  // namespace forms
