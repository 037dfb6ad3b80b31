// Runs the automatic layout from the automatic-calculation window: the wait
// window with progress and its cancel question, the run over the project's
// inputs, and the cases published for the results window.
#pragma once

#include <functional>

#include "MainEXE/autolayout/CaseRecalc.h"

class QWidget;
namespace draw {
class Drawing;
}

namespace autolayoutwin {

enum class RunOutcome { Finished, Cancelled, Failed };

// boundaryCheck: the window's boundary-line check box. A reason the run
// cannot start is shown in a message box (Failed). showCase, when given,
// gets the last stored case of each combination with result rows while the
// run goes (the window's length tables); the case is valid for the call.
using ShowCaseFn = std::function<void(const autolayout::LayoutCase& c)>;
RunOutcome RunAutoLayout(QWidget* owner, bool boundaryCheck, double bottom, const ShowCaseFn& showCase = {});
// Called after each combination has been shown, before events run; tests
// watch the run through it.
inline std::function<void(const autolayout::Progress& p)> RunProgressHook;

// Recalculates case k of the last run over the project's inputs and draws it
// on d (over what d already shows) and, while a CAD sheet is composed, into
// cad and the sheet's lists. A project whose inputs can no longer be
// prepared gets the stored rows of the case drawn. False for no such case.
bool RecalcCase(int k, draw::Drawing& d, double scale, bool drawAshiba, cadent::ICadSurface* cad = nullptr,
                autolayout::RecalcResult* result = nullptr);

}  // namespace autolayoutwin
