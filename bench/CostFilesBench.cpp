// Reading the delivered cost data files: every new estimate entry object
// reads both again at its first calculation, so this is the part of an
// estimate's cost that the file formats set. The bytes are read from disk
// once before timing; the loop parses them from memory.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "cost/files/BugaFile.h"
#include "cost/files/PriceFile.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

struct Setup {
  testsupport::TestProgramFolder pf;
  std::string price = Read("Sorvant/Tanka.t180");
  std::string buga = Read("Sorvant/Bugakari.b180");
  std::string Read(const char* rel) {
    std::ifstream f(pf.Path() / rel, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
};

Setup& Once() {
  static Setup s;
  return s;
}

// Parses the bytes once per iteration into a fresh record.
template <class Data, class Parse>
void ParseLoop(benchmark::State& state, const std::string& bytes, const char* name, Parse parse) {
  for (auto _ : state) {
    Data d;
    costfile::History h;
    if (parse(bytes, name, d, h).result != 0) state.SkipWithError("the delivered file did not load");
    benchmark::DoNotOptimize(&d);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_ParsePriceFile(benchmark::State& state) {
  ParseLoop<typPRICE_DATA>(state, Once().price, "Tanka.t180", basF_PRICE::ParsePriceFile);
}
BENCHMARK(BM_ParsePriceFile)->Unit(benchmark::kMicrosecond);

void BM_ParseBugaFile(benchmark::State& state) {
  ParseLoop<typBUGA_DATA>(state, Once().buga, "Bugakari.b180", basF_BUGA::ParseBugaFile);
}
BENCHMARK(BM_ParseBugaFile)->Unit(benchmark::kMicrosecond);

}  // namespace
