// Window helpers.
#pragma once

class QWidget;

namespace forms {

// Restores a minimised window, raises it and gives it the input focus.
void BringToFront(QWidget* window);

}  // namespace forms
