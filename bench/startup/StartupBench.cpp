// Start-up to the main window, offscreen, on a private copy of the delivered
// program folder: the whole of shellwin::StartUp (splash, restore of missing
// files, the anchor component's databases and settings files, the project
// defaults, the main window shown and its settings read), and the anchor
// component's load alone (method master, settings files, catalogue rows).
// The QApplication is made once; process start and dynamic linking are not
// part of the figures.
#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>
#include <cstdlib>

#include "MainEXE/shell/window/AppMain.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "anchor/calc/engine/CalcCatalogue.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/designdata/catalogue/basDB_TENDON.h"
#include "anchor/designdata/catalogue/basDB_TMST.h"
#include "platform/profile/profile.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

struct Env {
  Env() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app = std::make_unique<QApplication>(argc, argv);
  }
  int argc = 1;
  char name[16] = "startup_bench";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
  testsupport::TestProgramFolder home;
};

Env& TheEnv() {
  static Env env;
  return env;
}

void BM_StartUpToMainWindow(benchmark::State& state) {
  TheEnv();
  for (auto _ : state) {
    shellwin::StartResult r = shellwin::StartUp({});
    if (!r.window) state.SkipWithError("start-up failed");
    benchmark::DoNotOptimize(r.window.get());
    state.PauseTiming();
    r.window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToMainWindow)->Unit(benchmark::kMillisecond);

void BM_AnchorComponentLoad(benchmark::State& state) {
  Env& env = TheEnv();
  const std::string app = env.home.Path().string() + "/";
  for (auto _ : state) {
    clsAnchor anchor;
    anchor.MainEXEPath(app);
    anchor.DataPath(app + "KorvelData/");
    anchor.DatabaseFolder("AncDB00\\");
    if (!anchor.DataInit_LoadAnchorMDB()) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_AnchorComponentLoad)->Unit(benchmark::kMillisecond);

// The catalogue rows read whole, one statement per table (the start-up's
// way), against the same rows read as before: the module's exclusive table,
// a range search and one row read per step.
void UseProgramFolder() {
  Env& env = TheEnv();
  catalogue::Location() = {env.home.Path().string() + "/KorvelData\\", "AncDB00\\"};
}

void BM_CatalogueWholeTables(benchmark::State& state) {
  UseProgramFolder();
  for (auto _ : state) {
    auto cat = basCal::MemoryCatalogue::LoadFromDatabases();
    if (!cat) state.SkipWithError("read failed");
  }
}
BENCHMARK(BM_CatalogueWholeTables)->Unit(benchmark::kMillisecond);

void BM_CatalogueRowByRow(benchmark::State& state) {
  UseProgramFolder();
  for (auto _ : state) {
    std::vector<basDB_TMST::typTMSTREC> methods;
    std::vector<basDB_TENDON::typTENDONREC> tendons;
    basDB_TMST::OpenTmstDB();
    basDB_TMST::SearchTmst(0, 0, 999, 999);
    for (basDB_TMST::typTMSTREC r; basDB_TMST::ReadNextTmst(r) == 0;) methods.push_back(r);
    basDB_TMST::CloseTmstDB();
    basDB_TENDON::OpenTendonDB();
    basDB_TENDON::SearchTendon({0, 0, 0, 0}, {9999, 9999, 9999, 9999}, 0);
    for (basDB_TENDON::typTENDONREC r; basDB_TENDON::ReadNextTendon(r) == 0;) tendons.push_back(r);
    basDB_TENDON::CloseTendonDB();
    if (tendons.empty()) state.SkipWithError("read failed");
  }
}
BENCHMARK(BM_CatalogueRowByRow)->Unit(benchmark::kMillisecond);

// Every key of a settings file read through one snapshot, against one read
// of the file per key.
void IniKeys(benchmark::State& state, bool snapshot) {
  Env& env = TheEnv();
  const std::string path = env.home.Path().string() + "/KorvelData/M_2.ini";
  std::vector<std::pair<std::string, std::string>> keys;
  for (const auto& sec : profile::GetPrivateProfileSectionNames(path))
    for (const auto& k : profile::GetPrivateProfileKeys(sec, path)) keys.emplace_back(sec, k);
  for (auto _ : state) {
    if (snapshot) {
      const profile::ProfileSnapshot f(path);
      for (const auto& [s, k] : keys) benchmark::DoNotOptimize(f.GetString(s, k, "", 256));
    } else {
      for (const auto& [s, k] : keys)
        benchmark::DoNotOptimize(profile::GetPrivateProfileString(s, k, "", 256, path));
    }
  }
  state.counters["keys"] = static_cast<double>(keys.size());
}
void BM_IniOneSnapshot(benchmark::State& state) { IniKeys(state, true); }
void BM_IniReadPerKey(benchmark::State& state) { IniKeys(state, false); }
BENCHMARK(BM_IniOneSnapshot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IniReadPerKey)->Unit(benchmark::kMicrosecond);

}  // namespace
