// The Word request of the reaction-body and steel-wale result windows: the
// document is begun, the wait window shown (its cancel stops the output),
// the report written through PrnRtnDoc, and the document finished, opened,
// or, after a cancel, left unwritten; missing templates and a folder that
// cannot be written are reported.
#pragma once

#include <QtWidgets/QWidget>
#include <cstdint>
#include <functional>

namespace forms {
class WaitWindow;
}
namespace PrnRtnDoc {
class Doc;
}

namespace hanreport {

// Where the Word document goes and whether it is opened afterwards
// (tests write it to a file of their own and open nothing).
struct WordTarget {
  const char* path = nullptr;
  bool open = true;
  // Called with the wait window once it is shown (tests press its cancel).
  std::function<void(forms::WaitWindow&)> onWait;
};

// The Word state flag of the request: true when the output was stopped by
// the user (the calling window comes back to the front).
bool OutputWord(QWidget* host, const WordTarget& target, const std::function<void(PrnRtnDoc::Doc&)>& report);

// The reaction-body report of the current records (report kind 1
// calculation report, 2 list), to the target set with SetWordTarget; the
// caller's window takes no input meanwhile. autoCalc: the shown result
// comes from the automatic calculation (no bearing chapter).
void RequestWord(QWidget* host, int16_t kind, bool autoCalc = false);
void SetWordTarget(WordTarget t);

}  // namespace hanreport
