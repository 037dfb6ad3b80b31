// The print driver's side of the component state: the print-value load over
// the current records and results (the reports, and the frame-drawing
// hand-off of the result screens, call it before they read the values).
#pragma once

#include "reaction/report/PrnData.h"

namespace PrnRtn {

// The sources of the load as the component holds them now.
prndata::PrintSources CurrentSources();
// Fills vandra::g.Prn from CurrentSources().
void LoadPrintData();

}  // namespace PrnRtn
