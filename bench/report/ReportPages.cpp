// Writes every page of the anchor report (row 1) of the delivered sample
// project and of its result list as PNG pictures, and the report as PDF,
// for looking at them:
//   report_pages <output folder>
#include <QtWidgets/QApplication>
#include <filesystem>
#include <iostream>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/SlopeCase.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/report/engine/ReportFacade.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/file/frmMainMenuCore.h"
#include "platform/report/ReportView.h"
#include "platform/testsupport/TestProgramFolder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: report_pages <output folder>\n";
    return 2;
  }
  QApplication qapp(argc, argv);
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  testsupport::TestProgramFolder pf;
  morlak::DataInit();
  basCal::DataInit();
  const std::string app = pf.Path().string() + "/";
  frmMainMenuCore w;
  const std::string sample = (testsupport::SourceDir() / "data/samples/slope-anchor-sample.kw18").string();
  if (!w.Load_AncFile(sample)) {
    std::cerr << sample << ": cannot read\n";
    return 1;
  }
  clsAnchor anchor;
  anchor.DataPath(app + "KorvelData\\");
  anchor.MainEXEPath(app);
  anchor.DatabaseFolder("AncDB00\\");
  if (!anchor.DataInit_LoadAnchorMDB()) return 1;
  anchor.Set_pintUnit(1);
  typANCINF a = ProjectState::Current().p.MainAncInf;
  int16_t numType = 0, selType = 1;
  anchor.ExecCalcA(a, numType, selType);
  morlak::g.PosCheckNo = 1;
  basReport::ReportInput in = basReport::ComponentInput();
  in.formPath = pf.Path().string() + "/KorvelData/form\\";
  in.printPageNo = true;

  basReport::ReportState st;
  report::ReportEngine e;
  st.intTotalPages = basReport::CountPages(in, st, e, 1);
  st.intReportMode = 1;
  int16_t none = 0;
  basReport::PrintReport(in, st, e, none);
  const report::PageList report = e.Pages();
  for (size_t i = 0; i < report.pages.size(); ++i)
    report::SavePagePng(report, static_cast<int>(i), QString::fromStdString((out / ("report-p" + std::to_string(i + 1) + ".png")).string()), 110);
  report::WritePdf(report, (out / "report.pdf").string());

  basReport::ReportState ls;
  report::ReportEngine le;
  ls.intReportMode = 1;
  basReport::PrintList(in, ls, le, 0);
  for (size_t i = 0; i < le.Pages().pages.size(); ++i)
    report::SavePagePng(le.Pages(), static_cast<int>(i), QString::fromStdString((out / ("list-p" + std::to_string(i + 1) + ".png")).string()), 110);
  std::cout << report.pages.size() << " report pages, " << le.Pages().pages.size() << " list pages\n";
  anchor.ExecCalcAEnd();
  return 0;
}
