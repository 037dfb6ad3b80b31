#include "MainEXE/autolayout/LayoutResults.h"

namespace autolayout {

LayoutResults& Results() {
  static LayoutResults* r = new LayoutResults();
  return *r;
}

void Publish(RunResult run) {
  LayoutResults& r = Results();
  r.AutoCalcCancel = run.cancelled ? -1 : 0;
  r.AutoKekkaDispCount = static_cast<int16_t>(run.cases.size());
  r.AutoKekkaDispLast = static_cast<int16_t>(r.AutoKekkaDispCount - 1);
  r.AutoCostPending = run.cases.empty() ? 0 : 1;
  r.shown = ShownCase{};
  r.run = std::move(run);
}

void ResultsInit() { Results() = LayoutResults{}; }

}  // namespace autolayout
