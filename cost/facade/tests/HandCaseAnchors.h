// The small hand-checked anchor case shared by the cost window tests: two
// steps of the first tendon of material 1, worked by hand in the estimate
// tests (749,833 yen and 5.1 calendar days a step once the drilling lengths
// are 4 m of sandy soil and 6 m of gravelly soil).
#pragma once

#include <vector>

#include "cost/anchor/basMath.h"
#include "cost/anchor/CostRecords.h"
#include "cost/output/CondChoice.h"

namespace handcase {

inline void Fill(typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc) {
  clsFrmSet().DataInit(choice);
  choice.bytDigTypeANC = 0;
  choice.bytAssembleType = 0;
  choice.IsIsetu = 0;
  choice.IsAshiba = 0;
  comm.bytSI = 1;
  comm.intStepNumAnc = 2;
  anc.assign(3, typCOND_ANC{});
  for (int i = 1; i <= 2; ++i) {
    typCOND_ANC& a = anc[static_cast<size_t>(i)];
    a.intNo = 1;
    a.intStdd1 = 1;
    a.intStdd2 = 1;
    a.intStrandNum = 4;
    a.intDigFAI = 135;
    a.sglFrameThick = 0.3f;
    a.sglFixL = 4;
    a.sglRestL = 1;
    a.usrDigL.sglLength.fill(basMath::kNS);
    a.usrComm.bytIsWork = 1;
    a.usrComm.sglAncNum = 5;
    a.usrComm.sglHorzSpace = 2;
    a.usrComm.sglTd = {30, 300};
    a.usrComm.intSekouDan = 2;
  }
}

}  // namespace handcase
