#include "anchor/calc/engine/MorlakState.h"

#include "anchor/designdata/basAncIni.h"

namespace morlak {

ComponentState g;

namespace {
// A confirmed edit of a design table reaches the calculation at once, not
// only after the next load of the settings files.
const bool kTablesFollowStore = [] {
  basAncIni::SetTablesChangedHook([] { g.tables = TablesFromAncIni(); });
  return true;
}();
}  // namespace

void DataInit() { g = ComponentState{}; }

CalcTables TablesFromAncIni() {
  const auto& s = basAncIni::g;
  CalcTables t;
  for (size_t k = 0; k < 2; ++k) t.sngKeisu[k] = s.usrSK5.usrKijun[k].sngKeisu;
  t.ktbMin = s.usrKTB.sngMin;
  t.ktbMax = s.usrKTB.sngMax;
  t.smcMin = s.usrSUPERMC.sngMin;
  t.smcMax = s.usrSUPERMC.sngMax;
  auto& m0 = t.limit.pusrM0;
  m0.usrVal[0] = {s.usrM0.sngVal[0], s.usrM0.sngVal[1]};
  m0.usrVal[1] = {s.usrM0.sngVal[2], s.usrM0.sngVal[3]};
  m0.strRef = {s.usrM0.strBunken, s.usrM0.strHan};
  t.limit.pusrM1.intRe = s.usrM1;
  t.limit.pusrM2 = s.usrM2;
  t.limit.pusrM3 = s.usrM3;
  t.limit.pusrKUSABI = typM2l{1.0f, 3.0f, 0, {}};
  return t;
}

}  // namespace morlak
