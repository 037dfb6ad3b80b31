// The result lines of the hand-checked anchor case of the estimate tests
// (two steps of 749,833 yen; 1,499,666 over both) with its drilling lengths
// of 4 m sandy and 6 m gravelly soil, estimated without a window.
#pragma once

#include <memory>
#include <vector>

#include "cost/facade/clsFrmOut.h"
#include "cost/facade/tests/HandCaseAnchors.h"

namespace costlines {

inline std::shared_ptr<clsAmountCol> HandChecked() {
  typCOND_CHOICE choice{};
  typCOND_COMM comm{};
  std::vector<typCOND_ANC> anc;
  std::vector<typCOND_FRAME> frame;
  handcase::Fill(choice, comm, anc);
  for (int i = 1; i <= 2; ++i) {
    anc[static_cast<size_t>(i)].usrDigL.sglLength[3] = 4;
    anc[static_cast<size_t>(i)].usrDigL.sglLength[5] = 6;
  }
  clsFrmOut out;
  return out.Soukatsu_lstAmCol(choice, comm, anc, frame);
}

}  // namespace costlines
