// Running one report of the component on the printer twin (print dialog or
// preview window) or the Word twin (the file asked first, the wait window
// and its cancel, the outcome judged, the written document opened):
// the steel-wale reports and the reaction-body reports share these runs and
// differ only in the body they write.
#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "reaction/report/out/ReportOut.h"
#include "reaction/results/core/ResultState.h"

namespace hanresults {
class frmRes1Core;
}
struct typHanInf;

class QWidget;
namespace forms {
class WaitWindow;
}

namespace hanreport {

// The printer settings of the component now: form folder, unit system,
// page numbers, the fonts of the script-l symbol (probed once after DataInit).
PrinterSettings CurrentPrinterSettings();

// The pages of body, then the print dialog (index 0, even) or the preview
// window (1, odd). An engine failure while the pages are laid out ends the
// request quietly; a failure of the output itself (the printer, or a PDF
// that cannot be written) is reported in a message box.
void RunPrinter(QWidget* host, int16_t index, const std::function<void(PrinterOut&)>& body);

// What tests hook into the Word output.
struct WordTarget {
  // Called with the wait window once it is shown (tests press its cancel).
  std::function<void(forms::WaitWindow&)> onWait;
};
void SetWordTarget(WordTarget t);

// How a Word run ended.
enum class WordEnd : uint8_t { Written, Cancelled, Failed, NotStarted };
// The document of body written to path (asked of the user before), with the
// wait window over host; its cancel stops the document. The output is judged
// by PrnRtnDoc::Write: a template that could not be read, or a failure of the
// report, abandons it with the program's message; a document that cannot be
// written is reported. Nothing is written unless it ends Written; a written
// document is opened.
WordEnd RunWord(QWidget* host, const std::string& path, const std::function<void(WordOut&)>& body);

// True while a Word document is being written (the result screens refuse
// to close then: the output lets the window's events run between templates).
bool WordRunning();

// A window's Word request: the file asked with the save dialog (name
// proposed) before the window is disabled, then RunWord while the window
// takes no input; after a cancel the window comes back to the front. A
// cancelled save dialog writes nothing and ends NotStarted.
WordEnd RequestWordFile(QWidget* host, const QString& name, const std::function<void(WordOut&)>& body);

// The proposed file name of the reaction-body Word document of that type
// and report kind (which 1 calculation report, 2 list): the report's title.
QString WordDocumentName(int16_t typeHan, int16_t which);

// True for the reaction-body types whose Word report exists.
bool HasWordReport(int16_t typeHan);

// A report button: greyed with the program's tooltip when its report does
// not exist yet, else enabled as on says.
void EnableReportButton(QWidget* button, bool exists, bool on);

// A report request of the reaction-body result screens: the report of the
// current type (which 1 calculation report, 2 list) printed (index 0),
// previewed (1) or written to Word (2, RequestWordFile). A report of an
// automatic case reads g.PrnState.AutoCalc, set by the screen.
void PrintReport(QWidget* host, int16_t index, int16_t which);
void RequestWord(QWidget* host, int16_t which);

// The list staging of the allowable-stress screen: the filled rows of each
// beam's grid of the reinforcement kind in use, packed from row 1, into the
// list table of that beam's report data, the rows after them emptied; the
// plate-selection flags cleared.
void StageAllowableList(const hanresults::frmRes1Core& core, const typHanInf& h,
                        std::array<hanresults::typPrnHari, 2>& data);

}  // namespace hanreport
