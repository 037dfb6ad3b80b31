// The anchor calculation report of the sample slope case (row 1 of 16):
// the first preview page as the preview window shows it (one preview run
// and the picture at 80 %), the whole report counted, laid out and written
// as PDF, and a result list of 500 rows (12 pages) to PDF. The design runs
// once before timing; the forms are read on the first run and kept.
// The delivered sample project (data/samples): its report run with the
// output dialog's choices against the rendering of the same pages alone,
// both timed in one run, with their ratio. The report's PDF against the
// same texts drawn straight into a PDF, in instructions: report_pdf_pair
// (bench/report/pdf-pair).
#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>
#include <chrono>
#include <filesystem>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/SlopeCase.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/report/engine/ReportFacade.h"
#include "anchor/report/engine/cdlgLengthCore.h"
#include "bench/report/SampleReport.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/file/frmMainMenuCore.h"
#include "platform/report/ReportView.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

// Designs the case on the catalogue of the program folder in SI units and
// chooses row 1: false when the catalogue cannot be read or nothing designs.
bool DesignOn(const testsupport::TestProgramFolder& pf, clsAnchor& anchor, typANCINF a) {
  const std::string app = pf.Path().string() + "/";
  anchor.DataPath(app + "KorvelData\\");
  anchor.MainEXEPath(app);
  anchor.DatabaseFolder("AncDB00\\");
  if (!anchor.DataInit_LoadAnchorMDB()) return false;
  anchor.Set_pintUnit(1);
  int16_t numType = 0, selType = 1;
  anchor.ExecCalcA(a, numType, selType);
  morlak::g.PosCheckNo = 1;
  return !basCal::g.usrCalRow.empty();
}

struct Setup {
  testsupport::TestProgramFolder pf;
  clsAnchor anchor;
  Setup() {
    morlak::DataInit();
    basCal::DataInit();
    DesignOn(pf, anchor, enginetest::SlopeCase());
  }
  basReport::ReportInput Input() const {
    basReport::ReportInput in = basReport::ComponentInput();
    in.formPath = pf.Path().string() + "/KorvelData/form\\";
    return in;
  }
};

Setup& S() {
  static int argc = 1;
  static char arg0[] = "bench";
  static char* argv[] = {arg0, nullptr};
  static QApplication app(argc, argv);
  static Setup s;
  return s;
}

void BM_FirstPreviewPage(benchmark::State& state) {
  const auto in = S().Input();
  basReport::ReportState st;
  st.intZoom = 80;
  for (auto _ : state) {
    report::ReportEngine e;
    e.FormScale = 80;
    st.intReportMode = 0;
    int16_t page = 1;
    basReport::PrintReport(in, st, e, page);
    QImage img = report::PageImage(e.Pages(), 0, 100);
    benchmark::DoNotOptimize(img.bits());
  }
}
BENCHMARK(BM_FirstPreviewPage)->Unit(benchmark::kMillisecond);

void BM_WholeReportPdf(benchmark::State& state) {
  const auto in = S().Input();
  const std::string pdf = (S().pf.Path() / "report.pdf").string();
  size_t pages = 0;
  for (auto _ : state) {
    const report::PageList laid = benchreport::LaidOut(in);
    report::WritePdf(laid, pdf);
    pages = laid.pages.size();
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_WholeReportPdf)->Unit(benchmark::kMillisecond);

void BM_ResultList500RowsPdf(benchmark::State& state) {
  basCal::CalcLists lists = basCal::g;
  lists.usrCalRow.clear();
  for (int i = 0; i < 500; ++i) lists.usrCalRow.push_back(basCal::g.usrCalRow[static_cast<size_t>(i % 16)]);
  auto in = S().Input();
  in.lists = &lists;
  in.resultIndex = nullptr;  // displayed order = calculation order
  const std::string pdf = (S().pf.Path() / "list.pdf").string();
  size_t pages = 0;
  for (auto _ : state) {
    basReport::ReportState st;
    report::ReportEngine e;
    st.intReportMode = 1;
    basReport::PrintList(in, st, e, 0);
    report::WritePdf(e.Pages(), pdf);
    pages = e.Pages().pages.size();
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_ResultList500RowsPdf)->Unit(benchmark::kMillisecond);

// The sample project designed once, row 1 chosen.
struct SampleSetup {
  testsupport::TestProgramFolder pf;
  clsAnchor anchor;
  bool ok = false;
  SampleSetup() {
    morlak::DataInit();
    basCal::DataInit();
    frmMainMenuCore w;
    if (!w.Load_AncFile((testsupport::SourceDir() / "data/samples/slope-anchor-sample.kw18").string())) return;
    ok = DesignOn(pf, anchor, ProjectState::Current().p.MainAncInf);
    morlak::g.SelectType = 2;
  }
};

void BM_SampleReportRunAgainstRendering(benchmark::State& state) {
  S();  // the application
  static SampleSetup sample;
  if (!sample.ok) {
    state.SkipWithError("the sample project did not design");
    return;
  }
  basReport::ReportInput in = basReport::ComponentInput();
  in.formPath = sample.pf.Path().string() + "/KorvelData/form\\";
  using clock = std::chrono::steady_clock;
  double runSec = 0, renderSec = 0;
  size_t pages = 0;
  for (auto _ : state) {
    // the run: the dialog's choices, the page count, the laid-out pages
    const auto t0 = clock::now();
    basReport::ReportState st;
    basReport::ConfirmDocuments(in, st, true, true);
    report::ReportEngine e;
    st.intTotalPages = basReport::CountPages(in, st, e, 1);
    st.intReportMode = 1;
    int16_t none = 0;
    basReport::PrintReport(in, st, e, none);
    const auto t1 = clock::now();
    // the rendering alone: every page to a picture at 96 dpi
    for (size_t i = 0; i < e.Pages().pages.size(); ++i) {
      QImage img = report::PageImage(e.Pages(), static_cast<int>(i), 100);
      benchmark::DoNotOptimize(img.bits());
    }
    const auto t2 = clock::now();
    runSec += std::chrono::duration<double>(t1 - t0).count();
    renderSec += std::chrono::duration<double>(t2 - t1).count();
    pages = e.Pages().pages.size();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["run_ms"] = 1000 * runSec / n;
  state.counters["render_ms"] = 1000 * renderSec / n;
  state.counters["run_per_render"] = renderSec > 0 ? runSec / renderSec : 0;
}
BENCHMARK(BM_SampleReportRunAgainstRendering)->Unit(benchmark::kMillisecond);

}  // namespace
