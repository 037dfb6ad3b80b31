#include "reaction/report/PrnRtn.h"

#include "reaction/facade/VandraState.h"
#include "reaction/tables/basKikaku.h"

namespace PrnRtn {

namespace {
// The ZIVOV result screen keeps its report values here once its report
// exists; until then the ZIVOV print values load as zeros.
const prndata::ZivovReportValues kNoZivov{};
}  // namespace

prndata::PrintSources CurrentSources() {
  auto& g = vandra::g;
  prndata::PrintSources s;
  s.han = &g.HanInf;
  s.han2 = &g.Han2Inf;
  s.beams = &g.Results.PrnHariData;
  s.niji = &g.Results.Niji;
  s.zivov = &kNoZivov;
  s.seinouKeisuu = g.SeinouKeisuu;
  s.resSeinou = g.ResSeinou;
  s.resSeinouItem = g.Results.ReportSeinouItem;
  s.resSeinouList = g.Results.ReportSeinouList;
  const auto& bars = basKikaku::Tables().KoIkeiTable;
  if (bars.size() > 3) s.barD16Phai = bars[3].Phai;
  // The virtual beam width the last calculation of a plate-type body kept.
  s.kasouB = g.HanInf.Shiatsu[1][4];
  s.invBeta = g.Design.ReportOneOverBeta;
  return s;
}

void LoadPrintData() { prndata::LoadPrintData(CurrentSources(), vandra::g.Prn); }

}  // namespace PrnRtn
