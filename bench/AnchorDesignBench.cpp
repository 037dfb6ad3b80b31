// One whole anchor design (every inclination angle with every steel type of
// one method) and 500 designs in a row, as the automatic layout runs them.
// The catalogue rows and design tables are read once before timing; nothing
// inside the loop touches a file or a database.
#include <benchmark/benchmark.h>

#include <memory>

#include "anchor/calc/engine/CalcCatalogue.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/SlopeCase.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

using enginetest::SlopeCase;

struct Setup {
  testsupport::TestProgramFolder pf;  // a private copy of the delivered program folder
  Setup() {
    morlak::DataInit();
    basCal::DataInit();
    catalogue::Location() = {pf.Path().string() + "/KorvelData\\", "AncDB00\\"};
    clsAnchor::UseCatalogue(basCal::MemoryCatalogue::LoadFromDatabases());
    enginetest::HandTables();
    morlak::g.pintUnit = 1;
  }
};

Setup& Once() {
  static Setup s;
  return s;
}

void BM_OneDesign(benchmark::State& state) {
  Once();
  clsAnchor anchor;
  int16_t numType = 0, selType = 1;
  for (auto _ : state) {
    typANCINF a = SlopeCase(300);
    anchor.ExecCalcA(a, numType, selType);
    if (anchor.ResultCount() != 16) state.SkipWithError("unexpected row count");
    benchmark::DoNotOptimize(morlak::g.usrKekka.data());
  }
  anchor.ExecCalcAEnd();
}
BENCHMARK(BM_OneDesign)->Unit(benchmark::kMicrosecond);

void BM_FiveHundredDesigns(benchmark::State& state) {
  Once();
  clsAnchor anchor;
  int16_t numType = 0, selType = 1;
  std::vector<TypKekka> k(16);
  for (auto _ : state) {
    for (int i = 0; i < 500; ++i) {
      typANCINF a = SlopeCase(200.0f + 0.4f * static_cast<float>(i));  // the layout's cases
      anchor.ExecCalcA(a, numType, selType);
      anchor.MVkekka(k);
      anchor.ExecCalcAEnd();
    }
    benchmark::DoNotOptimize(k.data());
  }
}
BENCHMARK(BM_FiveHundredDesigns)->Unit(benchmark::kMillisecond);

}  // namespace
