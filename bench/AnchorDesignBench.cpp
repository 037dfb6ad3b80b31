// One whole anchor design of the sample slope case (8 inclinations x the two
// steel types of one method) through the facade, as the automatic layout
// runs it, beside an arithmetic-only kernel of the same case: the same
// formulas on plain arrays of the catalogue values, with no lists, records,
// rounding through text or result tables. The ratio of the two is what the
// engine costs above its arithmetic. Then 500 designs in a row, as one
// layout run. The catalogue rows and design tables are read once before
// timing; nothing inside the loops touches a file or a database.
//
// Counters: allocs = heap allocations per design (operator new calls).
// KORVEL_DESIGN_DUMP=file writes every field of the result and quantity
// records of the last one design, to compare before and after a change.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "anchor/calc/engine/CalcCatalogue.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/MorlakAccess.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/SlopeCase.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "bench/RecordDump.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

// JGS coefficients, anchor body 3.0 to 10.0 m, free length 4.0 to 30.0 m.
void HandTables() {
  auto& t = morlak::g.tables;
  t.sngKeisu[0][0] = {0.65f, 0.60f, 0.75f};
  t.sngKeisu[0][1] = {0.80f, 0.75f, 0.90f};
  t.sngKeisu[1][0] = {0, 0.80f, 0.70f};
  t.sngKeisu[1][1] = {0, 0.90f, 0.80f};
  t.limit.pusrM2 = {3.0f, 10.0f, 0, {}};
  t.limit.pusrM3 = {4.0f, 30.0f, 0, {}};
}

std::atomic<long long> gAllocs{0};
}

// Inlined into this unit's callers, GCC 12 pairs the free inside with the
// caller's operator new and warns of a mismatch: it does not see that the
// replaced new is malloc's. Quietened here only; out of line, the kernel
// measured beside the design would change.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  gAllocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using enginetest::SlopeCase;

// The catalogue values the kernel reads, per steel type in catalogue order.
struct KernelTendon {
  double tus = 0, tys = 0;  // kN
  double U = 0;             // perimeter, mm
  double D = 0;             // drilling diameter, mm
  bool usable = false;
};

struct Setup {
  testsupport::TestProgramFolder pf;  // a private copy of the delivered program folder
  std::array<std::vector<KernelTendon>, 2> steel;
  Setup() {
    morlak::DataInit();
    basCal::DataInit();
    catalogue::Location() = {pf.Path().string() + "/KorvelData\\", "AncDB00\\"};
    auto cat = basCal::MemoryCatalogue::LoadFromDatabases();
    for (int16_t s = 0; s < 2; ++s) {
      int16_t n = cat->SearchTendon({1, 1, s, 0}, {1, 1, s, 9999}, 0);
      for (int16_t i = 0; i < n; ++i) {
        basCal::typTENDONREC r;
        if (cat->ReadNextTendon(r) != 0) break;
        steel[static_cast<size_t>(s)].push_back({r.lngTdTenLd[1] / 1000.0, r.lngTdSurLd[1] / 1000.0,
                                                 r.sngTdSyutyou, static_cast<double>(r.intTdSaku[0]),
                                                 r.strTdFlg == "1"});
      }
    }
    morlak::UseCatalogue(std::move(cat));
    HandTables();
    morlak::g.pintUnit = 1;
  }
};

Setup& Once() {
  static Setup s;
  return s;
}

double Round(double x, double scale) { return std::floor(x * scale + 0.5) / scale; }
double UpToCm(double x) {
  double y = Round(x + 0.004, 100);
  return x > y + 1e-12 ? Round(y + 0.01, 100) : y;
}

struct KernelRow {
  double td = 0, lsa = 0, la = 0, La = 0;
  int tendon = -1;
};

// The slope case's design in plain arithmetic: Fellenius with both effects,
// JGS permanent coefficients, SI units. Not inlined, so a profile can
// count it on its own.
[[gnu::noinline]] void Kernel(const Setup& s, float pr, std::array<KernelRow, 16>& out) {
  const typANCINF a = SlopeCase(pr);
  const auto& lim = morlak::g.tables.limit;
  const double kPi = 3.1415926535897;
  const double c0 = 0.60, c1 = 0.75;
  size_t row = 0;
  for (float alpha = a.sngGIncLow; alpha <= a.sngGIncUpp; alpha += a.sngGIncInt) {
    const double beta = alpha + a.sngGrade;
    const float n = static_cast<float>(std::cos(kPi / 180 * beta)) +
                    a.sngAngFri * static_cast<float>(std::sin(kPi / 180 * beta));
    const double p = Round(a.sngGRest[1], 10);
    float po = static_cast<float>(Round(static_cast<float>(p / n) + 0.04, 10));
    if (po < p && lim.pusrM1.intRe == 1) po = static_cast<float>(p);
    const float td = static_cast<float>(Round(po * a.sngGHInterval / a.intGPlateNum + 0.04, 10));
    for (size_t st = 0; st < 2; ++st) {
      KernelRow& r = out[row++];
      r = KernelRow{};
      r.td = td;
      const double tau = a.usrTENDON[st].sngStrsAdh[1];
      const auto& list = s.steel[st];
      for (size_t i = 0; i < list.size(); ++i) {
        const KernelTendon& t = list[i];
        if (!t.usable || td > c0 * t.tus || td > c1 * t.tys) continue;
        r.lsa = UpToCm(Round(1000.0 * td / (t.U * tau), 1) / 1000);
        r.la = UpToCm(Round(1000.0 * td * a.usrCond[0].sngDSafetyFac /
                                (t.D * kPi * a.usrCond[1].sngResFri), 1) / 1000);
        if (lim.pusrM2.intReCal == 1 && r.lsa >= r.la) continue;
        const double unit = a.usrCond[0].sngRndUnit;
        double L = std::ceil(std::max(r.lsa, r.la) / unit - 1e-9) * unit;
        r.La = std::max(L, static_cast<double>(lim.pusrM2.sngLow));
        r.tendon = static_cast<int>(i);
        break;
      }
    }
  }
}

void Allocs(benchmark::State& state, long long before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocs.load() - before),
                                                benchmark::Counter::kAvgIterations);
}

void BM_OneDesign(benchmark::State& state) {
  Once();
  clsAnchor anchor;
  int16_t numType = 0, selType = 1;
  // The case is handed in as it is: the run writes back only its Bishop or
  // Janbu factor, which no design reads.
  typANCINF a = SlopeCase(300);
  const long long before = gAllocs.load();
  for (auto _ : state) {
    anchor.ExecCalcA(a, numType, selType);
    if (anchor.ResultCount() != 16) state.SkipWithError("unexpected row count");
    benchmark::DoNotOptimize(morlak::g.usrKekka.data());
  }
  Allocs(state, before);
  if (const char* path = std::getenv("KORVEL_DESIGN_DUMP")) {
    std::FILE* f = std::fopen(path, "w");
    if (!f) return state.SkipWithError("the dump could not be written");
    layoutdump::Out o(f);
    for (const auto& k : morlak::g.usrKekka) layoutdump::Kekka(o, k);
    for (const auto& q : morlak::g.usrJoy) layoutdump::Anc(o, q);
    if (std::fclose(f) != 0) state.SkipWithError("the dump could not be written");
  }
  anchor.ExecCalcAEnd();
}
BENCHMARK(BM_OneDesign)->Unit(benchmark::kMicrosecond);

void BM_OneDesignKernel(benchmark::State& state) {
  const Setup& s = Once();
  std::array<KernelRow, 16> rows{};
  const long long before = gAllocs.load();
  for (auto _ : state) {
    Kernel(s, 300, rows);
    benchmark::DoNotOptimize(rows.data());
  }
  Allocs(state, before);
  // The kernel is the same design: the same force, lengths and decided length per row.
  clsAnchor anchor;
  int16_t numType = 0, selType = 1;
  typANCINF a = SlopeCase(300);
  anchor.ExecCalcA(a, numType, selType);
  std::vector<TypKekka> k(16);
  if (anchor.ResultCount() != 16 || !anchor.MVkekka(k)) return state.SkipWithError("no design");
  for (size_t i = 0; i < 16; ++i) {
    const auto& r = rows[i];
    if (r.tendon < 0 || static_cast<float>(r.td) != k[i].sngTd ||
        static_cast<float>(r.lsa) != k[i].Tei_lsa || static_cast<float>(r.la) != k[i].Tei_la ||
        static_cast<float>(r.La) != k[i].Kettei_La)
      return state.SkipWithError("the kernel differs from the design");
  }
  anchor.ExecCalcAEnd();
}
BENCHMARK(BM_OneDesignKernel)->Unit(benchmark::kMicrosecond);

// The engine's entry alone (what the automatic layout calls per pattern):
// the design loop into the caller's lists, without the facade's check and
// the result records.
void BM_OneDesignEngineEntry(benchmark::State& state) {
  Once();
  const typANCINF a = SlopeCase(300);
  basCal::CalcLists lists;
  const long long before = gAllocs.load();
  for (auto _ : state) {
    basCal::CalcContext c(a, morlak::g.tables, 1, true, lists, basCal::g.catalogue);
    if (basCal::DesignCase(c, basCal::DesignMode::Dialog).result != 16)
      state.SkipWithError("unexpected row count");
    benchmark::DoNotOptimize(lists.usrCalRow.data());
  }
  Allocs(state, before);
}
BENCHMARK(BM_OneDesignEngineEntry)->Unit(benchmark::kMicrosecond);

// The candidate search of every row of the case (the inner loop of a
// design), rows prepared as the design prepares them: its heap allocations
// are counted apart from everything else.
void BM_CandidateLoop(benchmark::State& state) {
  Once();
  const typANCINF a = SlopeCase(300);
  basCal::CalcLists lists;
  basCal::CalcContext c(a, morlak::g.tables, 1, true, lists, basCal::g.catalogue);
  basCal::DesignCase(c, basCal::DesignMode::Dialog);  // the lists of the case's run
  std::vector<basCal::typCALREC> start;
  for (const auto& r : lists.usrCalRow) {
    basCal::typCALREC row = r;
    row.usrTen = a.usrTENDON[static_cast<size_t>(r.usrTen.intStaNo == 0 ? 0 : 1)];
    start.push_back(row);
  }
  auto& cat = c.Catalogue();
  long long inLoop = 0;
  for (auto _ : state) {
    for (const auto& s : start) {
      basCal::typCALREC row = s;
      const int16_t code = row.usrTen.intCode, m = row.usrTen.intMeCode;
      cat.SearchTendon({code, m, row.usrTen.intStaNo, 0}, {code, m, 9999, 9999}, 0);
      const long long b = gAllocs.load();
      if (basCal::SelectCandidate(c, 0, row) != 0) state.SkipWithError("no candidate");
      inLoop += gAllocs.load() - b;
      benchmark::DoNotOptimize(row.usrLa.sngLaDec);
    }
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(inLoop),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CandidateLoop)->Unit(benchmark::kMicrosecond);

void BM_FiveHundredDesigns(benchmark::State& state) {
  Once();
  clsAnchor anchor;
  int16_t numType = 0, selType = 1;
  std::vector<TypKekka> k(16);
  const long long before = gAllocs.load();
  for (auto _ : state) {
    for (int i = 0; i < 500; ++i) {
      typANCINF a = SlopeCase(200.0f + 0.4f * static_cast<float>(i));  // the layout's cases
      anchor.ExecCalcA(a, numType, selType);
      anchor.MVkekka(k);
      anchor.ExecCalcAEnd();
    }
    benchmark::DoNotOptimize(k.data());
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocs.load() - before) / 500,
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FiveHundredDesigns)->Unit(benchmark::kMillisecond);

void BM_FiveHundredKernels(benchmark::State& state) {
  const Setup& s = Once();
  std::array<KernelRow, 16> rows{};
  for (auto _ : state) {
    for (int i = 0; i < 500; ++i) {
      Kernel(s, 200.0f + 0.4f * static_cast<float>(i), rows);
      benchmark::DoNotOptimize(rows.data());
    }
  }
}
BENCHMARK(BM_FiveHundredKernels)->Unit(benchmark::kMillisecond);

}  // namespace
