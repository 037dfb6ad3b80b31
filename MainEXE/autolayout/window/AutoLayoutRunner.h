// Runs the automatic layout from the automatic-calculation window: the wait
// window with progress and its cancel question, the run over the project's
// inputs, and the cases published for the results window.
#pragma once

class QWidget;

namespace autolayoutwin {

enum class RunOutcome { Finished, Cancelled, Failed };

// boundaryCheck: the window's boundary-line check box. A reason the run
// cannot start is shown in a message box (Failed).
RunOutcome RunAutoLayout(QWidget* owner, bool boundaryCheck, double bottom);

}  // namespace autolayoutwin
