// The anchor report (row 1) of the delivered sample project, designed once
// on a private copy of the program folder: what the report programs of this
// folder lay out and write.
#pragma once

#include <string>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/report/engine/ReportFacade.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/file/frmMainMenuCore.h"
#include "platform/report/Report.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace benchreport {

// The report of in as the output dialog runs it: the pages counted, then
// laid out.
inline report::PageList LaidOut(const basReport::ReportInput& in) {
  basReport::ReportState st;
  report::ReportEngine e;
  st.intTotalPages = basReport::CountPages(in, st, e, 1);
  st.intReportMode = 1;
  int16_t none = 0;
  basReport::PrintReport(in, st, e, none);
  return e.TakePages();
}

struct SampleReport {
  testsupport::TestProgramFolder pf;
  clsAnchor anchor;
  basReport::ReportInput in;
  std::string error;  // empty when the sample designed

  SampleReport() {
    morlak::DataInit();
    basCal::DataInit();
    frmMainMenuCore w;
    const std::string sample = (testsupport::SourceDir() / "data/samples/slope-anchor-sample.kw18").string();
    if (!w.Load_AncFile(sample)) {
      error = sample + ": cannot read";
      return;
    }
    const std::string app = pf.Path().string() + "/";
    anchor.DataPath(app + "KorvelData\\");
    anchor.MainEXEPath(app);
    anchor.DatabaseFolder("AncDB00\\");
    if (!anchor.DataInit_LoadAnchorMDB()) {
      error = "the catalogue cannot be read";
      return;
    }
    anchor.Set_pintUnit(1);
    typANCINF a = ProjectState::Current().p.MainAncInf;
    int16_t numType = 0, selType = 1;
    anchor.ExecCalcA(a, numType, selType);
    morlak::g.PosCheckNo = 1;
    if (basCal::g.usrCalRow.empty()) error = "the sample did not design";
    in = basReport::ComponentInput();
    in.formPath = pf.Path().string() + "/KorvelData/form\\";
    in.printPageNo = true;
  }
  ~SampleReport() {
    if (error.empty()) anchor.ExecCalcAEnd();
  }

  report::PageList Pages() const { return LaidOut(in); }
  report::PageList ListPages() const {
    basReport::ReportState st;
    report::ReportEngine e;
    st.intReportMode = 1;
    basReport::PrintList(in, st, e, 0);
    return e.TakePages();
  }
};

}  // namespace benchreport
