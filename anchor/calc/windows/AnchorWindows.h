// The windows behind clsAnchor's window members (DataSetting, ExecCalc): the
// settings window and the calculation with its result dialog. The library
// installs them when it is loaded; Install does it again where the library
// is linked statically (tests).
#pragma once

class QWidget;

namespace ancwindows {

void Install();

// Runs the result dialog over the working case (loads, shows unless there
// is no result).
void RunResultDialog(QWidget* owner);

}  // namespace ancwindows
