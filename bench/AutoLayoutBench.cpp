// A 500-pattern automatic layout of the sample slope (a 2.0..3.0 by 0.25,
// m 2..6, alpha 15..42 by 3, two tendons) through the anchor component, as
// the automatic-calculation window runs it, beside an arithmetic-only bound
// of the same run: the same rows placed by plain ray/segment crossings on
// arrays, Td by the resistance-adding formula and the anchor body length by
// the bond formula, with no records, lists, rounding through text or result
// tables. BM_AutoLayout500WithReactionBodies adds the reaction-body choice
// of every case (cast-in-place frames through the reaction-body component);
// BM_AutoLayout500WithReactionBodiesAndCost adds the cost pass of the results
// window (the anchor work of every case through the cost component, the
// cost data files read once per pass), and BM_CostPass500 times that pass
// alone over the cases of one run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "MainEXE/autolayout/AnchorDesigner.h"
#include "MainEXE/autolayout/CaseCost.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "cost/facade/clsFrmOut.h"
#include "MainEXE/autolayout/HanSelection.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "reaction/facade/clsHanryoku.h"
#include "MainEXE/autolayout/RunInputs.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/terrain/TerrainData.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "data/samples/SampleProject.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

struct Setup {
  testsupport::TestProgramFolder folder;
  autolayout::PreparedRun prep;
  bool ok = false;
  Setup() {
    std::error_code ec;
    std::filesystem::copy_file(std::filesystem::path(KORVEL_BENCH_BIN_DIR) / "libBrenik11.so",
                               folder.Path() / "libBrenik11.so", std::filesystem::copy_options::skip_existing, ec);
    sampleproject::Build();
    LayoutConditions& lc = layoutcond::State();
    lc.AutoCalcRangeA = {2.0, 3.0, 0.25};
    lc.AutoCalcRangeM = {2, 6, 1};
    lc.AutoCalcRangeAlpha = {15, 42, 3};
    clsAnchor anchor;
    anchor.DataPath(folder.Path().string() + "/KorvelData/");
    anchor.MainEXEPath(folder.Path().string() + "/");
    anchor.DatabaseFolder("AncDB00\\");
    ok = anchor.DataInit_LoadAnchorMDB() &&
         autolayout::Prepare(prep, terrain::State(), lc, mdlMain::Project(), false, -10).empty();
    han.DataPath(folder.Path().string() + "/HanData\\");
    typHanInf h{};
    typHan2Inf h2{};
    han.DataInit(h, h2);
    han.SIunit(mdlMain::Project().SIUnitFlag == 1);
    han.HanData(projectfile::Records().HanInf);
    lc.AutoCalcHanN.D1 = 90;
    // The cost files of the program folder and a relocation length, as an
    // engineer enters it in the cost settings.
    clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
    clsFrmOut::SetAncDBDataPath("KorvelData/AncDB00/");
    projectfile::Records().CondChoice.IsetuEntyou = 50;
  }
  clsHanryoku han;
};

Setup& S() {
  static Setup* s = new Setup();
  return *s;
}

void BM_AutoLayout500(benchmark::State& state) {
  Setup& s = S();
  if (!s.ok) return state.SkipWithError("the sample could not be prepared");
  size_t cases = 0;
  for (auto _ : state) {
    autolayout::ClsAnchorDesigner d;
    const autolayout::RunResult r = autolayout::ExecAutoCalc(s.prep.in, d, nullptr, nullptr);
    cases = r.cases.size();
    benchmark::DoNotOptimize(r.cases.data());
  }
  if (cases != 500) state.SkipWithError("not 500 cases");
  state.counters["cases"] = static_cast<double>(cases);
}
BENCHMARK(BM_AutoLayout500)->Unit(benchmark::kMillisecond);

// One run with the reaction-body choice of every case.
autolayout::RunResult RunWithBodies(Setup& s, ProjectState& st, autolayout::ClsHanryokuComponent& comp) {
  autolayout::ClsAnchorDesigner d;
  autolayout::HanSelection sel({&st.lc, &st.r.HanInf, &st.r.Han2Inf, st.p.SeinouKeisuu, st.p.GenbaFrameList, &comp});
  return autolayout::ExecAutoCalc(s.prep.in, d, &sel, nullptr);
}

void BM_AutoLayout500WithReactionBodies(benchmark::State& state) {
  Setup& s = S();
  if (!s.ok) return state.SkipWithError("the sample could not be prepared");
  ProjectState st = ProjectState::Current();
  autolayout::ClsHanryokuComponent comp(s.han);
  size_t cases = 0, fit = 0;
  for (auto _ : state) {
    const autolayout::RunResult r = RunWithBodies(s, st, comp);
    cases = r.cases.size();
    fit = 0;
    for (const auto& c : r.cases) fit += c.han.IsFit;
    benchmark::DoNotOptimize(r.cases.data());
  }
  if (cases != 500) state.SkipWithError("not 500 cases");
  state.counters["cases"] = static_cast<double>(cases);
  state.counters["fit"] = static_cast<double>(fit);
}
BENCHMARK(BM_AutoLayout500WithReactionBodies)->Unit(benchmark::kMillisecond);

autolayout::CaseCostSetup CostSetup(ProjectState& st) {
  return {&st.r.CondChoice, &st.lc, static_cast<int16_t>(st.r.HanInf.Type_Han + 1)};
}

// The cost pass as the results window runs it on its first opening.
size_t CostAll(autolayout::RunResult& run, ProjectState& st) {
  autolayout::LayoutResults res;
  res.run = std::move(run);
  res.AutoCostPending = 1;
  autolayout::CaseCostPass pass(CostSetup(st));
  autolayout::CostPass(res, st.r.CondChoice.IsIjikanri != 0,
                       [&](int, const autolayout::LayoutCase& c) { return pass.Estimate(c); });
  size_t priced = 0;
  for (const auto& c : res.run.cases) priced += c.len.AncKingaku > 0;
  run = std::move(res.run);
  return priced;
}

void BM_AutoLayout500WithReactionBodiesAndCost(benchmark::State& state) {
  Setup& s = S();
  if (!s.ok) return state.SkipWithError("the sample could not be prepared");
  ProjectState st = ProjectState::Current();
  autolayout::ClsHanryokuComponent comp(s.han);
  size_t cases = 0, priced = 0;
  for (auto _ : state) {
    autolayout::RunResult r = RunWithBodies(s, st, comp);
    cases = r.cases.size();
    priced = CostAll(r, st);
    benchmark::DoNotOptimize(r.cases.data());
  }
  if (cases != 500) state.SkipWithError("not 500 cases");
  state.counters["cases"] = static_cast<double>(cases);
  state.counters["priced"] = static_cast<double>(priced);
}
BENCHMARK(BM_AutoLayout500WithReactionBodiesAndCost)->Unit(benchmark::kMillisecond);

void BM_CostPass500(benchmark::State& state) {
  Setup& s = S();
  if (!s.ok) return state.SkipWithError("the sample could not be prepared");
  ProjectState st = ProjectState::Current();
  autolayout::ClsHanryokuComponent comp(s.han);
  const autolayout::RunResult once = RunWithBodies(s, st, comp);
  size_t priced = 0;
  for (auto _ : state) {
    autolayout::RunResult r = once;
    priced = CostAll(r, st);
    benchmark::DoNotOptimize(r.cases.data());
  }
  state.counters["cases"] = static_cast<double>(once.cases.size());
  state.counters["priced"] = static_cast<double>(priced);
}
BENCHMARK(BM_CostPass500)->Unit(benchmark::kMillisecond);

// The same loops on plain arrays.
struct Seg {
  double x1, y1, x2, y2;
};

bool Cross(double hx, double hy, double dx, double dy, const Seg& s, double& t) {
  const double ex = s.x2 - s.x1, ey = s.y2 - s.y1;
  const double den = dx * ey - dy * ex;
  if (den == 0) return false;
  const double qx = s.x1 - hx, qy = s.y1 - hy;
  t = (qx * ey - qy * ex) / den;
  const double u = (qx * dy - qy * dx) / den;
  return t >= 0 && u >= 0 && u <= 1;
}

void BM_ArithmeticBound500(benchmark::State& state) {
  Setup& s = S();
  if (!s.ok) return state.SkipWithError("the sample could not be prepared");
  std::vector<Seg> face, slip, anch;
  const auto& g = s.prep.ground;  // range 0: points 4..7, range 1: points 2..3
  for (int k = 3; k < 6; ++k) face.push_back({g[k].X, g[k].Y, g[k + 1].X, g[k + 1].Y});
  face.push_back({g[1].X, g[1].Y, g[2].X, g[2].Y});
  for (size_t k = 0; k + 1 < s.prep.slipDrawn.size(); ++k)
    slip.push_back({s.prep.slipDrawn[k].X, s.prep.slipDrawn[k].Y, s.prep.slipDrawn[k + 1].X, s.prep.slipDrawn[k + 1].Y});
  for (size_t k = 0; k + 1 < s.prep.anchorageDrawn.size(); ++k)
    anch.push_back({s.prep.anchorageDrawn[k].X, s.prep.anchorageDrawn[k].Y - 0.5, s.prep.anchorageDrawn[k + 1].X,
                    s.prep.anchorageDrawn[k + 1].Y - 0.5});
  const double perim[2] = {0.0399, 0.0478}, D = 0.135, tau = 500, fs = 2.5, tanphi = 0.5, pr = 300;
  double sum = 0;
  for (auto _ : state) {
    for (int ia = 0; ia < 5; ++ia) {
      const double a = 2.0 + 0.25 * ia, b = a;
      for (int m = 2; m <= 6; ++m) {
        for (int il = 0; il < 10; ++il) {
          const double alpha = (15 + 3 * il) * 3.14159265358979 / 180;
          const double dx = std::cos(alpha), dy = -std::sin(alpha);
          double theta = 0, free = 0;
          for (int r = 0; r < m; ++r) {
            // Rows up the face from its lower end at the vertical spacing.
            double pos = 1.5 + r * b, hx = 0, hy = 0;
            for (const Seg& f : face) {
              const double len = std::hypot(f.x2 - f.x1, f.y2 - f.y1);
              if (pos <= len) {
                hx = f.x1 + (f.x2 - f.x1) * pos / len;
                hy = f.y1 + (f.y2 - f.y1) * pos / len;
                break;
              }
              pos -= len;
            }
            double t = 0;
            for (const Seg& q : slip)
              if (Cross(hx, hy, dx, dy, q, t)) {
                theta += std::atan2(q.y2 - q.y1, q.x2 - q.x1);
                break;
              }
            double best = 1e30;
            for (const Seg& q : anch)
              if (Cross(hx, hy, dx, dy, q, t) && t < best) best = t;
            free += std::ceil(best * 2) / 2;
          }
          theta /= m;
          const double td = pr * a / m / (std::cos(alpha + theta) + std::sin(alpha + theta) * tanphi);
          for (int ten = 0; ten < 2; ++ten) {
            const double la = std::max(td * fs / (3.14159265358979 * D * tau), td / (perim[ten] * 1000 * 0.8));
            sum += free + m * std::ceil(la * 2) / 2;
          }
        }
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["cases"] = 500;
}
BENCHMARK(BM_ArithmeticBound500)->Unit(benchmark::kMillisecond);

}  // namespace
