// The report's link to the component: its state (the module variables of
// the report, kept for the process) and its input made from the component
// state of the last calculation.
#pragma once

#include "anchor/report/engine/basReport.h"
#include "platform/word/Word.h"

namespace basReport {

ReportState& State();
// The case, the lists and tables of the last run, the unit, the chosen row
// and order, the page-number and font switches, the form folder.
ReportInput ComponentInput();
// The one Word-output object of the report: the wait window's cancel stops
// the document being written through it.
word::KorvelWord& WordOutput();

}  // namespace basReport
