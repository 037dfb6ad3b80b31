// The limit-state verification of a sprayed-frame beam: one beam over every
// bar size and even count (the interactive run of the result screen), and
// 500 automatic designs in a row with varying forces (the automatic
// layout's load). The lower bound in the same run is the bare arithmetic of
// the check (the same formulas in doubles, no rounding, no result objects)
// for the candidates the automatic runs try.
#include <benchmark/benchmark.h>

#include <cmath>

#include "reaction/limitstate/tests/SeinouFixture.h"

namespace {

using lstest::Beam;

void BM_OneBeamAllCandidates(benchmark::State& state) {
  Beam t;
  t.range.IndexMin = 1;
  t.range.IndexMax = 12;
  int items = 0;
  for (auto _ : state) {
    t.res.InitData();
    t.Run();
    items = t.res.ResSeinouList->Count();
    benchmark::DoNotOptimize(items);
  }
  if (items != 12) state.SkipWithError("not every size was tried");
  state.counters["candidates"] = items;
}
BENCHMARK(BM_OneBeamAllCandidates)->Unit(benchmark::kMicrosecond);

// Forces of case i: M 6 to 15 kN.m, V 30 to 59 kN.
void CaseForces(Beam& t, int i) {
  t.max.GoverningMmax = 6.0f + 0.3f * static_cast<float>(i % 31);
  t.max.GoverningSmax = 30.0f + static_cast<float>(i % 30);
}

int g_checks = 0;  // candidates checked by the 500 automatic designs

void BM_500AutomaticDesigns(benchmark::State& state) {
  Beam t;
  t.range.IndexMin = 1;
  t.range.IndexMax = 12;
  t.autoCalc = true;
  int ok = 0;
  for (auto _ : state) {
    ok = 0;
    // The component keeps the candidates' force-free values over a run.
    basCalcSeinou::CandidateTable table;
    t.candidates = &table;
    for (int i = 0; i < 500; ++i) {
      CaseForces(t, i);
      t.res.InitData();  // a new result per request
      t.Run();
      ok += t.autoResult.HanOK;
    }
    benchmark::DoNotOptimize(ok);
  }
  // The candidates the automatic designs decide on: from the interactive
  // run of each, every count of the sizes before the chosen one and the
  // chosen one's counts up to its own (2, 4, ... n).
  int checks = 0;
  Beam all = t;
  all.autoCalc = false;
  all.candidates = nullptr;
  for (int i = 0; i < 500; ++i) {
    CaseForces(all, i);
    all.res.InitData();
    all.Run();
    for (int16_t k = 1; k <= all.res.ResSeinouList->Count(); ++k) {
      checks += all.Item(k).ResTekkinInf->n / 2;
      if (all.Item(k).IsSougouHantei) break;
    }
  }
  g_checks = checks;
  state.counters["passed"] = ok;
  state.counters["candidate_checks"] = checks;
}
BENCHMARK(BM_500AutomaticDesigns)->Unit(benchmark::kMillisecond);

// The formulas of one candidate without rounding or storage.
double Kernel(double As, double phi, double n, double M, double V) {
  const double b = 300, d = 240, fck = 18, fyd = 345, Es = 200, Ec = 22, L = 220, c = 54, Aw = 142.7;
  const double fcd = fck / 1.3, ecu = 0.0035, al = 0.68, beta = 0.8, k1 = 0.85, k2 = 0.4;
  const double p = As / (b * d);
  const double pb = ecu / (fyd / (Es * 1000) + ecu) * al * (fcd / fyd);
  const double Mu = b / 1000 * (d / 1000) * (d / 1000) * p * fyd * 1000 * (1 - k2 / (beta * k1) * (p * fyd / fcd));
  const double r1 = 1.2 * M * 1.2 / (Mu / 1.15);
  const double fvcd = 0.2 * std::cbrt(fcd), bd = std::pow(1000 / d, 0.25), bp = std::cbrt(100 * p);
  const double Vcd = bd * bp * fvcd * b * d / 1.3e3, z = d / 1.15;
  const double cs = (L - phi) / (n - 1);
  const double np = Es / Ec * p, K = std::sqrt(np * np + 2 * np) - np, j = 1 - K / 3;
  const double sse = 1e6 * M / (As * j * d);
  const double w = (150e-6 + sse / (Es * 1000)) * 0.99 * (4 * c + 0.7 * (cs - phi));
  const double Vcd2 = bd * bp * 0.2 * std::cbrt(fck) * b * d / 1e3;
  const double s1 = Aw * 345 * z / (1000 * (1.44 * V - Vcd) * 1.1), s2 = 120 * Aw * z / (1000 * (V - Vcd2));
  const double s = std::min(std::min(s1, s2), 300.0);
  const double Vyd = Vcd + 1e-3 * Aw * 345 / s * z / 1.1;
  const double r2 = 1.2 * V / Vyd * 1.2, fwcd = 1.25 * std::sqrt(fcd), Vwcd = fwcd * b * d / 1.3e3;
  const double sw = 1000 * (V - Vcd2) * s / (Aw * z);
  const double fbod = 0.28 * std::pow(fck, 2.0 / 3.0) / 1.3, kc = c / phi + 15 * Aw / (s * phi);
  const double ld = 0.6 * fyd * phi / (4 * fbod);
  return p + pb + r1 + r2 + w + Vwcd + sw + kc + ld;
}

void BM_LowerBoundArithmetic(benchmark::State& state) {
  const int checks = g_checks > 0 ? g_checks : 1000;
  double acc = 0;
  for (auto _ : state) {
    for (int i = 0; i < checks; ++i) {
      const double n = 2 + 2 * (i % 2);
      acc += Kernel(100 * n * 1.267, 12.7, n, 6.0 + 0.3 * (i % 31), 30.0 + i % 30);
    }
    benchmark::DoNotOptimize(acc);
  }
  state.counters["candidate_checks"] = checks;
}
BENCHMARK(BM_LowerBoundArithmetic)->Unit(benchmark::kMillisecond);

}  // namespace
