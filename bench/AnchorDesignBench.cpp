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
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "common/testsupport/TestProgramFolder.h"

namespace {

typANCINF SlopeCase(float pr) {
  typANCINF a;
  a.bytTensType = 1;
  a.sngGRest = {0, pr};
  a.sngGrade = 25;
  a.sngAngFri = 0.5f;
  a.bytCalType = 1;
  a.bytEffPul = 1;
  a.bytEffClamp = 1;
  a.sngPSafetyFac = 1.2f;
  a.sngGHInterval = 2.5f;
  a.intGPlateNum = 2;
  a.sngGIncLow = 10;
  a.sngGIncUpp = 45;
  a.sngGIncInt = 5;
  a.intTendonNum = 2;
  for (int16_t s = 0; s < 2; ++s) {
    auto& t = a.usrTENDON[static_cast<size_t>(s)];
    t.intCode = 1;
    t.intMeCode = 1;
    t.intStaNo = s;
    t.sngStrsAdh = {8.0f, 0.8f};
  }
  a.usrCond[1].sngResFri = 0.5f;
  a.usrCond[0].sngDSafetyFac = 2.5f;
  a.usrCond[0].sngRndUnit = 0.5f;
  a.usrCond[1].sngRndUnit = 0.5f;
  return a;
}

struct Setup {
  testsupport::TestProgramFolder pf;  // a private copy of the delivered program folder
  Setup() {
    morlak::DataInit();
    basCal::DataInit();
    catalogue::Location() = {pf.Path().string() + "/KorvelData\\", "AncDB00\\"};
    clsAnchor::UseCatalogue(basCal::MemoryCatalogue::LoadFromDatabases());
    auto& t = morlak::g.tables;
    t.sngKeisu[0][0] = {0.65f, 0.60f, 0.75f};
    t.sngKeisu[0][1] = {0.80f, 0.75f, 0.90f};
    t.limit.pusrM2 = {3.0f, 10.0f, 0, {}};
    t.limit.pusrM3 = {4.0f, 30.0f, 0, {}};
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
