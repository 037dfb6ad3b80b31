// The print driver's side of the component state: the print-value load over
// the current records and results (the reports, and the frame-drawing
// hand-off of the result screens, call it before they read the values).
#pragma once

#include "reaction/report/PrnData.h"
#include "reaction/report/TypeReport.h"
#include "reaction/report/out/ReportOut.h"
#include "reaction/wale/report/basPrnHara.h"

namespace PrnRtn {

// The sources of the load as the component holds them now.
prndata::PrintSources CurrentSources();
// Fills vandra::g.Prn from CurrentSources().
void LoadPrintData();

// True for the reaction-body types whose report exists (the slope frames and
// the type reports of typereport::Find).
bool HasReport(int16_t typeHan);
// Whether the selection document is asked for: the product screen's flag
// for the precast products, the beam-1 entry's for the other types.
bool SelectionSheet();
// The input of the type reports over the component's state now.
typereport::Input TypeInput();
// Sets the run settings of a report request (form folder, unit system,
// report kind) in vandra::g.PrnState.
void SetRun(int16_t which);
// The input of the steel-wale reports for the report-or-list choice which
// (1 calculation report, 2 list), over the component's records, steel-wale
// results and request state.
basPrnHara::HaraInput WaleInput(int16_t which);
// While a steel-wale window's request is on (HaraPrintFlag not 0) the
// steel-wale report of the request's kind, for the report mode of
// g.PrnState; otherwise loads the print values and writes the report of the
// current type (a type without a report writes nothing).
void PrintByType(hanreport::ReportOut& o);

}  // namespace PrnRtn
