// The print driver's side of the component state: the print-value load over
// the current records and results (the reports, and the frame-drawing
// hand-off of the result screens, call it before they read the values).
#pragma once

#include "reaction/report/PrnData.h"
#include "reaction/report/out/ReportOut.h"

namespace PrnRtn {

// The sources of the load as the component holds them now.
prndata::PrintSources CurrentSources();
// Fills vandra::g.Prn from CurrentSources().
void LoadPrintData();

// True for the reaction-body types whose report exists (the slope frames).
bool HasReport(int16_t typeHan);
// Sets the run settings of a report request (form folder, unit system,
// report kind) in vandra::g.PrnState.
void SetRun(int16_t which);
// Loads the print values and writes the report of the current type; a type
// without a report writes nothing.
void PrintByType(hanreport::ReportOut& o);

}  // namespace PrnRtn
