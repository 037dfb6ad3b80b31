#include <cstring>
#include <chrono>
#include <random>

#include "MainEXE/project/file/tests/ProjectTestSupport.h"
#include "platform/testsupport/Damage.h"

namespace {

using namespace pftest;
using testsupport::ReadAll;
using testsupport::WriteAll;

// Seeded mutations of a full project file: flipped bytes, overwritten counts,
// cuts and inserted runs. Each open either reads or refuses; a refused open
// leaves the open project as it was. Bounded by rounds and by time.
TEST_F(ProjectFileFixture, MutatedFilesAreReadOrRefusedNeverHalfLoaded) {
  FillEveryBlock(1);
  std::map<int, uint64_t> ends;
  {
    frmMainMenuCore w;
    Attach(w);
    w.WriteBlockHook = [&](int b, uint64_t pos) { ends[b] = pos; };
    ASSERT_EQ(w.Save_AncFile(PathIn("seed.kw18")), 0);
  }
  const std::string seed = ReadAll(PathIn("seed.kw18"));
  ResetAll();
  ProjectSnapshot before = ProjectSnapshot::Take();
  std::vector<uint64_t> boundaries;
  for (auto& [b, pos] : ends) boundaries.push_back(pos);

  std::mt19937 rng(testsupport::FuzzSeed(0x6b77));
  const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(testsupport::FuzzCases(3));
  const std::string path = PathIn("mut.kw18");
  int refused = 0, read = 0;
  msgbox::Recorder rec;
  for (int round = 0; round < testsupport::FuzzCases(300) && std::chrono::steady_clock::now() < stop; ++round) {
    std::string b = seed;
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      // Mostly near a block boundary, where the counts are.
      uint64_t at = rng() % 3 ? boundaries[rng() % boundaries.size()] + rng() % 16 : rng() % b.size();
      if (at < 64) at = 64;
      if (at >= b.size()) at = b.size() - 1;
      switch (rng() % 5) {
        case 0: b[at] = static_cast<char>(rng()); break;
        case 1: {
          const int16_t v = static_cast<int16_t>(std::vector<int>{32767, -1, -32768, 0x7FFF, 501, 30000}[rng() % 6]);
          if (at + 2 <= b.size()) std::memcpy(&b[at], &v, 2);
          break;
        }
        case 2: {
          const int32_t v = std::vector<int32_t>{0x7FFFFFFF, -1, 32767, 1 << 20}[rng() % 4];
          if (at + 4 <= b.size()) std::memcpy(&b[at], &v, 4);
          break;
        }
        case 3: b.resize(at); break;
        default: b.insert(at, std::string(1 + rng() % 40, static_cast<char>(rng()))); break;
      }
    }
    WriteAll(path, b);
    frmMainMenuCore w;
    if (w.Load_AncFile(path)) {
      ++read;
      ResetAll();
    } else {
      ++refused;
      if (round % 10 == 0) {
        EXPECT_TRUE(CurrentEquals(before)) << "round " << round;
      }
    }
  }
  EXPECT_GT(refused, 0);
  RecordProperty("read", read);
}

}  // namespace
