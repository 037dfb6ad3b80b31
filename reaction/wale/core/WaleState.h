// What the steel-wale windows and reports share for the life of the
// component: the wale results with the chosen section, the bracket values
// and the pedestal results. The component keeps one (vandra::g.Wale).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "reaction/wale/core/BracketCalc.h"
#include "reaction/wale/core/DaizaCalc.h"
#include "reaction/wale/core/WaleCalc.h"

namespace walecalc {

struct WaleModuleState {
  // wale
  float SigmaSa = 0, TauSa = 0;
  WaleForces Forces;                // the design forces of the last section checked
  WaleResult KHResult;              // the chosen section (or the last one checked)
  std::vector<WaleRow> KHResultRows;  // exactly the rows the results grid lists
  int16_t KHSelRow = 0;             // 1-based; 0 none
  // brackets
  BracketState Br;
  std::array<int16_t, 2> BrSelected{}, BrSelRow{};
  // pedestal
  DaizaResults KD;
  // report request
  int16_t HaraReportKind = 0;  // 0 wale, 1 wale + bracket, 2 bracket, 3 wale + bracket + pedestal, 4 pedestal
  int16_t HaraPrintFlag = 0;
  int16_t HaraOutputMode = 0;
};

}  // namespace walecalc
