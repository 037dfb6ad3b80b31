#include "common/widgets/basWindow.h"

#include "platform/forms/Window.h"

namespace basWindow {

void BringWindowToFront(QWidget* hWnd) { forms::BringToFront(hWnd); }

}  // namespace basWindow
