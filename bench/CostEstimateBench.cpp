// The anchor-work estimate under the ministry's labour-rate standard through
// the calculation entry: one estimate with its breakdown lines, and 500 in a
// row as the automatic layout's cost pass runs them (totals only, one entry
// object). The entry loads the cost data at its first run, before timing;
// the data files are then moved away, so a run that touched a file would
// fail. The lower bound is the least any estimate of the case must do: copy
// the step records and price the drilled metres of each soil class.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "cost/anchor/basMath.h"
#include "cost/anchor/clsEstyCalc.h"
#include "cost/files/CostFolder.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

namespace fs = std::filesystem;

struct Setup {
  testsupport::TestProgramFolder pf;
  typCOND_CHOICE choice{};
  typCOND_COMM comm{};
  std::vector<typCOND_ANC> anc;
  std::vector<typCOND_FRAME> frame;
  clsEstyCalc calc;
  bool ready = false;

  // Three steps of one product, five anchors each, drilled in two soil classes.
  Setup() {
    costfile::ProgramFolders().MainEXEPath = pf.Path().string() + "/";
    costfile::ProgramFolders().AncDBDataPath = "KorvelData/AncDB00/";
    clsFrmSet().DataInit(choice);
    comm.bytSI = 1;
    comm.intStepNumAnc = 3;
    anc.assign(4, typCOND_ANC{});
    for (int i = 1; i <= 3; ++i) {
      typCOND_ANC& a = anc[static_cast<size_t>(i)];
      a.intNo = 1;
      a.intStdd1 = 1;
      a.intStdd2 = 1;
      a.intStrandNum = 4;
      a.intDigFAI = 135;
      a.sglFrameThick = 0.3f;
      a.sglFixL = 4;
      a.sglRestL = 1;
      a.usrDigL.sglLength.fill(basMath::kNS);
      a.usrDigL.sglLength[3] = 4.0f + i;
      a.usrDigL.sglLength[5] = 6;
      a.usrComm.bytIsWork = 1;
      a.usrComm.sglAncNum = 5;
      a.usrComm.sglHorzSpace = 2;
      a.usrComm.sglTd = {30, 300};
      a.usrComm.intSekouDan = 3;
      a.AshibaArea = 6;
    }
    choice.IsetuEntyou = 10;
    ready = calc.Keisan(choice, comm, anc, frame, 1).lngSumAnc > 0;
    fs::rename(pf.Path() / "Sorvant", pf.Path() / "Sorvant.away");
  }
};

Setup& Once() {
  static Setup s;
  return s;
}

void BM_AnchorEstimateWithLines(benchmark::State& state) {
  Setup& s = Once();
  if (!s.ready) state.SkipWithError("the delivered cost data did not load");
  for (auto _ : state) {
    typESTY_RESULT r = s.calc.Keisan(s.choice, s.comm, s.anc, s.frame, 1);
    if (r.lngSumAnc <= 0) state.SkipWithError("estimate not computed");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_AnchorEstimateWithLines)->Unit(benchmark::kMicrosecond);

void BM_AnchorEstimate500Totals(benchmark::State& state) {
  Setup& s = Once();
  if (!s.ready) state.SkipWithError("the delivered cost data did not load");
  for (auto _ : state) {
    int64_t sum = 0;
    for (int k = 0; k < 500; ++k) {
      s.anc[1].usrComm.sglAncNum = static_cast<float>(3 + k % 5);  // the layout varies the anchors
      sum += s.calc.Keisan(s.choice, s.comm, s.anc, s.frame, 0).lngSumAnc;
    }
    if (sum <= 0) state.SkipWithError("estimate not computed");
    benchmark::DoNotOptimize(sum);
  }
  s.anc[1].usrComm.sglAncNum = 5;
}
BENCHMARK(BM_AnchorEstimate500Totals)->Unit(benchmark::kMillisecond);

// Lower bound of one estimate: the step records copied (as the calculator
// takes them) and each soil class's metres times a per-metre price.
void BM_LowerBoundCopyAndPriceMetres(benchmark::State& state) {
  Setup& s = Once();
  const float perMetre[13] = {0, 0, 4200, 4626, 5100, 6312, 7000, 8000, 9000, 9500, 10000, 0, 0};
  for (auto _ : state) {
    std::vector<typCOND_ANC> copy = s.anc;
    int64_t sum = 0;
    for (size_t i = 1; i < copy.size(); ++i)
      for (int k = 0; k <= 10; ++k) {
        const float l = copy[i].usrDigL.sglLength[static_cast<size_t>(k)];
        if (l > 0) sum += basMath::CalcKingaku(l * copy[i].usrComm.sglAncNum, static_cast<int32_t>(perMetre[k]));
      }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_LowerBoundCopyAndPriceMetres)->Unit(benchmark::kMicrosecond);

}  // namespace
