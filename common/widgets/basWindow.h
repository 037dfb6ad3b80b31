// Brings a window to the foreground (after an output, for the window that
// should take the user's attention).
#pragma once

class QWidget;

namespace basWindow {

void BringWindowToFront(QWidget* hWnd);

}  // namespace basWindow
