#include "reaction/report/PrnRtn.h"

#include "reaction/facade/VandraState.h"
#include "reaction/report/PrnNori.h"
#include "reaction/report/TypeReport.h"
#include "reaction/tables/basKikaku.h"

namespace PrnRtn {

prndata::PrintSources CurrentSources() {
  auto& g = vandra::g;
  prndata::PrintSources s;
  s.han = &g.HanInf;
  s.han2 = &g.Han2Inf;
  s.beams = &g.Results.PrnHariData;
  s.niji = &g.Results.Niji;
  s.zivov = &g.Results.ZivovReport;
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

bool SelectionSheet() {
  const auto& g = vandra::g;
  const int16_t t = g.HanInf.Type_Han;
  return t >= 6 && t <= 23 ? g.Results.Niji.PlateSelect : g.Results.PrnHariData[0].PlateSelect;
}

bool HasReport(int16_t typeHan) { return typeHan == 0 || typeHan == 1 || typereport::Find(typeHan) != nullptr; }

void SetRun(int16_t which) {
  auto& st = vandra::g.PrnState;
  st.FormFolder = vandra::g.DataPath + "form\\";
  st.Unit = vandra::g.UnitFlag == 1 ? 2 : 1;
  st.Kind = which;
}

basPrnHara::HaraInput WaleInput(int16_t which) {
  const auto& g = vandra::g;
  basPrnHara::HaraInput in;
  in.han = &g.HanInf;
  in.han2 = &g.Han2Inf;
  in.wale = &g.Wale;
  in.reportKind = g.Wale.HaraReportKind;
  in.reportOrList = which;
  in.dataPath = g.DataPath;
  const auto& ss400 = basKikaku::Tables().KozaiSS400Table;
  if (ss400.size() > 1) in.ss400SigmaLong = static_cast<float>(ss400[1].v[2]);
  return in;
}

void PrintByType(hanreport::ReportOut& o) {
  auto& g = vandra::g;
  if (g.Wale.HaraPrintFlag != 0) {
    basPrnHara::PrintReport(WaleInput(g.PrnState.Kind), o);
    return;
  }
  LoadPrintData();
  if (!HasReport(g.HanInf.Type_Han)) return;
  PrnNori::NoriInput in;
  in.prn = &g.Prn;
  in.st = &g.PrnState;
  in.han = &g.HanInf;
  in.han2 = &g.Han2Inf;
  in.stirrupsPlaced = g.Design.CurStirrupRange && g.Design.CurStirrupRange->IsSelect != 0;
  in.autoCalc = g.PrnState.AutoCalc;
  in.selectTekkin = g.SelectTekkin;
  in.dataPath = g.DataPath;
  PrnNori::Report frame(in, o);
  if (g.HanInf.Type_Han == 0 || g.HanInf.Type_Han == 1) {
    frame.PrintReport();
    return;
  }
  typereport::PrinterChapters ch(frame);
  const typereport::Input t = TypeInput();
  typereport::Find(g.HanInf.Type_Han)->body(t, o, ch);
}

typereport::Input TypeInput() {
  auto& g = vandra::g;
  typereport::Input t;
  t.p = &g.Prn;
  t.st = &g.PrnState;
  t.typeHan = g.HanInf.Type_Han;
  t.plateType = g.Han2Inf.PlateType;
  t.typeKtb = g.HanInf.Type_KTB;
  t.autoCalc = g.PrnState.AutoCalc;
  t.selectTekkin = g.SelectTekkin;
  t.printPageNo = g.PrintPageNoFlag;
  t.selectionSheet = SelectionSheet();
  t.dataPath = g.DataPath;
  return t;
}

}  // namespace PrnRtn
