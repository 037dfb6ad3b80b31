#include "anchor/report/engine/ReportFacade.h"

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/cdlgResultCore.h"

namespace basReport {

ReportState& State() {
  static ReportState s;
  return s;
}

word::KorvelWord& WordOutput() {
  static word::KorvelWord w;
  return w;
}

ReportInput ComponentInput() {
  const auto& g = morlak::g;
  ReportInput in;
  in.anc = &g.usrAnc;
  in.lists = &basCal::g;
  in.tables = &g.tables;
  in.unit = g.pintUnit == 0 ? 0 : 1;
  in.selRow = g.PosCheckNo;
  in.sortMode = g.PosSortKey;
  in.printPageNo = g.PrintPageNo;
  in.mtExtraFont = g.intMtExtra;
  in.timesFont = g.intTimes;
  in.formPath = g.DataPath + "form\\";
  in.dataPath = g.DataPath;
  in.ini = &basAncIni::g;
  in.catalogue = basCal::g.catalogue;
  in.mainRequest = g.pblnAutoCalc;
  in.selectAncType = g.SelectType;
  in.resultIndex = [](int16_t sortMode, int16_t displayed) { return basCal::GetResultIndex(sortMode, displayed); };
  return in;
}

}  // namespace basReport
