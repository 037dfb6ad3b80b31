// The print dialog on a printer the caller then prints with, as chosen: a
// printer of the system or a PDF file, the page range and the copies. A test
// scripts the choice (or a cancel) as it scripts the file dialogs.
#pragma once

#include <QtCore/QString>
#include <optional>
#include <vector>

class QWidget;

namespace print {
class Printer;
}

namespace forms {

// Shows the dialog for pages minPage..maxPage with fromPage..toPage proposed;
// true when the user printed, the printer then holding the choice.
bool ShowPrintDialog(QWidget* owner, print::Printer& printer, int minPage, int maxPage, int fromPage, int toPage);

// The file the dialog proposes for printing to a file: the document's name
// (else "print") as a PDF in the folder the file dialogs start in (the open
// project's, else the user's documents), never the program's folder.
QString PrintFileProposal(const QString& docName);

namespace testing {

// What a scripted print dialog chooses: a PDF file when pdfFile is set, else
// the named printer (empty: the one proposed); fromPage 0 for all pages.
struct PrintChoice {
  QString pdfFile;
  QString printer{};
  int fromPage = 0, toPage = 0;
  int copies = 1;
};
struct ShownPrintDialog {
  int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
  std::optional<PrintChoice> answer;
  QString fileProposal;  // the file offered for printing to a file
};
// Answers for the next print dialogs: a choice, or nullopt for cancel.
void ScriptPrintDialog(std::vector<std::optional<PrintChoice>> answers);
void ResetPrintDialog();
const std::vector<ShownPrintDialog>& ShownPrintDialogs();
size_t PendingPrintDialogAnswers();

}  // namespace testing
}  // namespace forms
