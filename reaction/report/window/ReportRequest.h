// Running one report of the component on the printer twin (print dialog or
// preview window) or the Word twin (with the wait window and its cancel):
// the steel-wale reports and the reaction-body reports share these runs and
// differ only in the body they write.
#pragma once

#include <cstdint>
#include <functional>

#include "reaction/report/out/ReportOut.h"

class QWidget;
namespace forms {
class WaitWindow;
}

namespace hanreport {

// The printer settings of the component now: form folder, unit system,
// page numbers, the fonts of the script-l symbol.
PrinterSettings CurrentPrinterSettings();

// The pages of body, then the print dialog (index 0, even) or the preview
// window (1, odd). An engine failure while the pages are laid out ends the
// request quietly; a failure of the output itself (the printer, or a PDF
// that cannot be written) is reported in a message box.
void RunPrinter(QWidget* host, int16_t index, const std::function<void(PrinterOut&)>& body);

// Where the Word document goes and whether it is opened afterwards
// (tests write it to a file of their own and open nothing).
struct WordTarget {
  const char* path = nullptr;
  bool open = true;
  // Called with the wait window once it is shown (tests press its cancel).
  std::function<void(forms::WaitWindow&)> onWait;
};
void SetWordTarget(WordTarget t);

// How a Word run ended.
enum class WordEnd : uint8_t { Written, Cancelled, Failed, NotStarted };
// The document of body, with the wait window over host; its cancel stops
// the document (nothing written). Missing templates are reported.
WordEnd RunWord(QWidget* host, const std::function<void(WordOut&)>& body);

}  // namespace hanreport
