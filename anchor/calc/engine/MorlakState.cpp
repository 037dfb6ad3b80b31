#include "anchor/calc/engine/MorlakState.h"

#include <cstddef>
#include <cstring>

#include "anchor/calc/engine/RecordCopy.h"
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

void AssignCase(typANCINF& to, const typANCINF& from) {
  // A field added to the record must be added here as well.
  static_assert(sizeof(typANCINF) == 5208 && sizeof(typTENINF) == 88);
  if (&to == &from) return;
  KeepText(to.strDistName, from.strDistName);
  KeepText(to.strLineName, from.strLineName);
  KeepText(to.strNote, from.strNote);
  to.bytExtType = from.bytExtType;
  to.bytAssType = from.bytAssType;
  to.sngGRest = from.sngGRest;
  to.sngGrade = from.sngGrade;
  to.sngGHInterval = from.sngGHInterval;
  to.intGPlateNum = from.intGPlateNum;
  to.sngGIncLow = from.sngGIncLow;
  to.sngGIncUpp = from.sngGIncUpp;
  to.sngGIncInt = from.sngGIncInt;
  to.intGSakukouType = from.intGSakukouType;
  to.intGSakukou = from.intGSakukou;
  to.IsFixTd = from.IsFixTd;
  to.sngFixTd = from.sngFixTd;
  to.IsTdLimit = from.IsTdLimit;
  to.sngTdLimit = from.sngTdLimit;
  to.IsTate = from.IsTate;
  to.tatekankaku = from.tatekankaku;
  to.usrHor = from.usrHor;
  to.sngHInterval = from.sngHInterval;
  to.sngIncLow = from.sngIncLow;
  to.sngIncUpp = from.sngIncUpp;
  to.sngIncInt = from.sngIncInt;
  to.intHSakukouType = from.intHSakukouType;
  to.intHSakukou = from.intHSakukou;
  to.bytCalType = from.bytCalType;
  to.sngPSafetyFac = from.sngPSafetyFac;
  to.bytEffPul = from.bytEffPul;
  to.bytEffClamp = from.bytEffClamp;
  to.bytAngType = from.bytAngType;
  to.sngAngFri = from.sngAngFri;
  // 33 entries a design.
  for (size_t i = 0; i < from.usrTENDON.size(); ++i) AssignTendon(to.usrTENDON[i], from.usrTENDON[i]);
  to.intTendonNum = from.intTendonNum;
  to.bytTensType = from.bytTensType;
  to.usrCond = from.usrCond;
  to.bytBindType = from.bytBindType;
  to.bytNType = from.bytNType;
  to.sngSigmaca = from.sngSigmaca;
  to.usrTENDONDetail = from.usrTENDONDetail;
  to.intPrType = from.intPrType;
  to.sngAncNum = from.sngAncNum;
  to.intASakukouType = from.intASakukouType;
  to.intASakukou = from.intASakukou;
  to.IsSuiheiKaku = from.IsSuiheiKaku;
  to.SuiheiKakudo = from.SuiheiKakudo;
  to.intAnteiCalctype = from.intAnteiCalctype;
  to.intPrCalcType = from.intPrCalcType;
  to.dblFo = from.dblFo;
  to.dblPrMinus = from.dblPrMinus;
  to.dblnalpha = from.dblnalpha;
}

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
