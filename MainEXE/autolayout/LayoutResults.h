// The layout cases of the last automatic run, kept for the process until the
// next run or until the automatic-calculation window clears its results.
#pragma once

#include <cstdint>

#include "MainEXE/autolayout/AutoLayoutRun.h"

namespace autolayout {

// The case shown last, as its recalculation left it: the reports of the
// results window read its rows.
struct ShownCase {
  int k = -1;                    // none yet
  std::vector<CaseRow> rows;     // anchored rows, top to bottom
  typANCINF anc{};               // the slope-anchor record of its combination
  int resultIndex = 0;           // its row within its combination
};

struct LayoutResults {
  RunResult run;                 // the cases in run order (index k = case k)
  int16_t AutoKekkaDispCount = 0;
  int16_t AutoKekkaDispLast = -1;
  int16_t AutoCalcCancel = 0;    // -1 when the last run was cancelled
  uint8_t AutoCostPending = 0;   // 1 until the results window has costed the cases
  ShownCase shown;
};

LayoutResults& Results();
// Publishes a finished (or cancelled) run.
void Publish(RunResult run);
// Back to no results (program start, a cleared window).
void ResultsInit();

}  // namespace autolayout
