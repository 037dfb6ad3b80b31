// The results window's Excel export of the list (CmdExcelSelf) on the cases
// of the sample's automatic run, offscreen, with the window shown: the whole
// click (file dialog answered by a script, the written workbook handed to a
// stand-in opener) against writing the same workbook alone (the list laid
// out and written, as the click does it), both in one run with their ratio.
// The run and the window are made once, and each side run once, outside
// the figures.
//
// In instructions: ClickOnce and BookAlone are the two sides, each run once
// by BM_ListExportClickAgainstBook at its least time (N the clock below),
//   valgrind --tool=callgrind --callgrind-out-file=cg.out
//     build/bench/result_list_excel_bench
//     --benchmark_filter=BM_ListExportClickAgainstBook/clock:N --benchmark_min_time=0.01
//   callgrind_annotate --inclusive=yes cg.out | grep -E 'ClickOnce|BookAlone'
// On the steady clock callgrind's slowness makes the list last long enough
// for the window to be pumped and painted, as on a much slower machine.
#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "MainEXE/autolayout/tests/SampleAnchor.h"
#include "MainEXE/autolayout/AnchorDesigner.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/ResultExport.h"
#include "MainEXE/autolayout/RunInputs.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/terrain/TerrainData.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "cost/facade/clsFrmOut.h"
#include "data/samples/SampleProject.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/WaitWindow.h"
#include "platform/system/Desktop.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

struct Setup {
  int argc = 1;
  char name[32] = "result_list_excel_bench";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
  testsupport::TestProgramFolder folder;
  std::unique_ptr<frmKekka> window;
  std::string book, alone;
  std::string error;
  Setup() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app = std::make_unique<QApplication>(argc, argv);
    autolayout::PreparedRun prep;
    if (!autolayouttest::LoadSample(folder, KORVEL_BENCH_BIN_DIR) ||
        !autolayout::Prepare(prep, terrain::State(), layoutcond::State(), mdlMain::Project(), false, -10).empty()) {
      error = "the sample could not be prepared";
      return;
    }
    // The cost files of the program folder: the list carries amounts.
    clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
    clsFrmOut::SetAncDBDataPath("KorvelData/AncDB00/");
    projectfile::Records().CondChoice.IsetuEntyou = 50;
    autolayout::ClsAnchorDesigner designer;
    autolayout::Publish(autolayout::ExecAutoCalc(prep.in, designer, nullptr, nullptr));
    window = std::make_unique<frmKekka>();
    window->resize(frmKekka::kDesignedWidth, frmKekka::kDesignedHeight);
    window->Form_Load();
    window->show();
    QApplication::processEvents();
    if (window->Rows().empty()) error = "the run gave no cases";
    book = (folder.Path() / "一覧.xlsx").string();
    alone = (folder.Path() / "alone.xlsx").string();
    sys::SetDocumentOpener([](const std::string&) { return true; });
  }
};

void Click(Setup& s);
bool Book(Setup& s);

// Made once, and each side run once: the figures are those of a click
// after the first (fonts and the workbook's formats already loaded).
Setup& S() {
  static Setup* s = [] {
    auto* made = new Setup();
    if (made->error.empty()) {
      Click(*made);
      Book(*made);
    }
    return made;
  }();
  return *s;
}

// The click as the user makes it, the save dialog answered.
void Click(Setup& s) {
  forms::testing::ScriptFileDialog({QString::fromStdString(s.book)});
  s.window->CmdExcelSelf_Click();
}

// The same workbook: the options the click gathers, the list laid out and
// written.
bool Book(Setup& s) {
  const ProjectFileRecords& rec = projectfile::Records();
  autolayout::IchiranOptions o;
  o.selectRow = frmKekka::intSelectRow;
  o.hanType = static_cast<int16_t>(rec.HanInf.Type_Han + 1);
  o.dayConstruct = rec.CondChoice.IsDayConstruct != 0;
  o.ijikanri = rec.CondChoice.IsIjikanri != 0;
  o.methods = s.window->RowMethods();
  return autolayout::ExportIchiranBook(s.alone, s.window->Rows(), o);
}

// The two sides as counted, apart from the runs that warm them up.
[[gnu::noinline]] void ClickOnce(Setup& s) { Click(s); }
[[gnu::noinline]] bool BookAlone(Setup& s) { return Book(s); }

void BM_ListExportClick(benchmark::State& state) {
  Setup& s = S();
  if (!s.error.empty()) return state.SkipWithError(s.error.c_str());
  for (auto _ : state) ClickOnce(s);
  if (!std::filesystem::exists(s.book)) state.SkipWithError("the click wrote no workbook");
  state.counters["rows"] = static_cast<double>(s.window->Rows().size());
}
BENCHMARK(BM_ListExportClick)->Unit(benchmark::kMillisecond);

void BM_ListBookAlone(benchmark::State& state) {
  Setup& s = S();
  if (!s.error.empty()) return state.SkipWithError(s.error.c_str());
  for (auto _ : state)
    if (!BookAlone(s)) state.SkipWithError("the workbook was not written");
}
BENCHMARK(BM_ListBookAlone)->Unit(benchmark::kMillisecond);

// Both sides in each iteration, and the click's cost per workbook, on the
// wait window's clock given by the argument: 0 the steady clock; 1 a clock
// that stands still (the list is written before the window's first pump is
// due, as on this machine, also under callgrind); 2 a millisecond at every
// reading (the window paints after 50 rows and events run every 50 rows,
// as for a list that takes a fifth of a second).
void BM_ListExportClickAgainstBook(benchmark::State& state) {
  Setup& s = S();
  if (!s.error.empty()) return state.SkipWithError(s.error.c_str());
  int64_t now = 0;
  if (state.range(0) == 1) forms::WaitWindow::SetClock([] { return int64_t{0}; });
  if (state.range(0) == 2) forms::WaitWindow::SetClock([&now] { return ++now; });
  using clock = std::chrono::steady_clock;
  double clickSec = 0, bookSec = 0;
  for (auto _ : state) {
    const auto t0 = clock::now();
    ClickOnce(s);
    const auto t1 = clock::now();
    BookAlone(s);
    const auto t2 = clock::now();
    clickSec += std::chrono::duration<double>(t1 - t0).count();
    bookSec += std::chrono::duration<double>(t2 - t1).count();
  }
  forms::WaitWindow::SetClock({});
  const double n = static_cast<double>(state.iterations());
  state.counters["click_ms"] = 1000 * clickSec / n;
  state.counters["book_ms"] = 1000 * bookSec / n;
  state.counters["click_per_book"] = bookSec > 0 ? clickSec / bookSec : 0;
}
BENCHMARK(BM_ListExportClickAgainstBook)->ArgName("clock")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
