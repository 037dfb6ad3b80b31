// Open and save of a full project: all 23 terrain lines of 500 points, every
// stratum and slope range filled, long boundary, thickness and anchor-length
// lists. The save includes writing the file beside and syncing it to disk.
// Each has its bound in the same run: the bare I/O of the same bytes (read
// the file whole; write them beside, sync and rename as the save does).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "MainEXE/project/file/frmMainMenuCore.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/profile/replacefile.h"
#include "platform/vb/vb.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

void FixedVersion(typVersionInfo& v) {
  v.strSystemVersion = versiontexts::SavedBy(18, 2);
  v.strOS = versiontexts::OS("Linux");
}

void FullProject() {
  ResetProjectToNew();
  ProjectState s = ProjectState::Current();
  for (int l = 0; l < kSavedLines; ++l) {
    s.t.TikeiZahyouCount[l] = kSavedPoints;
    for (int k = 0; k < kSavedPoints; ++k) s.t.TikeiZahyou[l][k] = {k * 0.125 + l, l * 2.5 - k * 0.01};
  }
  for (int i = 0; i < kStrata; ++i) s.t.TisouName[i] = "地層名称" + std::to_string(i);
  for (auto& n : s.lc.NoriHani) n.Memo = "のり面範囲のメモ";
  for (int k = 0; k < 500; ++k) {
    auto p = s.t.FutuukaList->AddNew();
    p->Xvalue = k * 0.5;
    p->Yvalue = k * 0.25;
  }
  for (int k = 0; k < 200; ++k) {
    auto th = s.p.ThicknessList->AddNew();
    th->AncGroup = 1;
    th->AncMethod = static_cast<int16_t>(k);
    th->AncType = 2;
    th->Thickness = 30;
  }
  for (int k = 0; k < 100; ++k) s.p.SuuryouJyouken->AnctyouList->AddNew();
  for (int k = 0; k < 20; ++k) s.p.GenbaFrameList->AddNew();
}

struct Env {
  Env() {
    msgbox::SetHandler([](const std::string&, int style, const std::string&) {
      return msgbox::DefaultAnswer(style);
    });
    FullProject();
    // The sample in a folder of its own that nothing else here writes into.
    std::filesystem::create_directory(dir.Path() / "open");
    path = (dir.Path() / "open" / "full.kw18").string();
    frmMainMenuCore w;
    w.FillVersionInfo = FixedVersion;
    w.Save_AncFile(path);
    // KORVEL_PROJECT_SAMPLE_DIR: keep the sample and the sample opened and
    // saved again, to compare the bytes across changes of the reader.
    if (const char* keep = std::getenv("KORVEL_PROJECT_SAMPLE_DIR")) {
      const std::filesystem::path out(keep);
      std::filesystem::copy_file(path, out / "full.kw18", std::filesystem::copy_options::overwrite_existing);
      ResetProjectToNew();
      if (!w.Load_AncFile(path)) std::abort();
      w.Save_AncFile((out / "reopened.kw18").string());
      FullProject();
    }
  }
  testsupport::TestProgramFolder home;
  testsupport::TempDir dir;
  std::string path;
};

Env& TheEnv() {
  static Env env;
  return env;
}

void BM_SaveFullProject(benchmark::State& state) {
  Env& env = TheEnv();
  FullProject();
  frmMainMenuCore w;
  w.FillVersionInfo = FixedVersion;
  const std::string out = (env.dir.Path() / "save.kw18").string();
  for (auto _ : state) {
    if (w.Save_AncFile(out) != 0) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(out)));
}
BENCHMARK(BM_SaveFullProject)->Unit(benchmark::kMillisecond);

// Opened as a project usually is, from a folder not written in the last
// seconds: the open's tidy of the folder remembers a folder only once it has
// settled after a change, so the first open waits for that.
void WaitUntilSettled(const std::string& path) {
  const auto written = std::filesystem::last_write_time(std::filesystem::path(path).parent_path());
  std::this_thread::sleep_until(std::chrono::system_clock::now() +
                                (written - std::filesystem::file_time_type::clock::now()) + std::chrono::seconds(4));
}

void BM_OpenFullProject(benchmark::State& state) {
  Env& env = TheEnv();
  static const bool settled = (WaitUntilSettled(env.path), true);
  (void)settled;
  frmMainMenuCore w;
  for (auto _ : state) {
    if (!w.Load_AncFile(env.path)) state.SkipWithError("open failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(env.path)));
}
BENCHMARK(BM_OpenFullProject)->Unit(benchmark::kMillisecond);

// The bound of the open: the file's bytes into memory.
void BM_ReadSameBytes(benchmark::State& state) {
  Env& env = TheEnv();
  for (auto _ : state) {
    vb::BinFile f(env.path, vb::BinFile::Mode::Read);
    benchmark::DoNotOptimize(f.BytesLeft());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(env.path)));
}
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMillisecond);

// The bound of the save: the same bytes written beside, synced and renamed.
void BM_WriteSameBytes(benchmark::State& state) {
  Env& env = TheEnv();
  const std::string bytes = testsupport::ReadAll(env.path);
  const std::string out = (env.dir.Path() / "bare.kw18").string();
  for (auto _ : state) {
    profile::PendingReplace pending;
    if (profile::BeginReplace(out, pending)) state.SkipWithError("begin failed");
    {
      vb::BinFile f(pending.temp, vb::BinFile::Mode::Write);
      f.PutBytes(bytes.data(), bytes.size());
      f.Close();
    }
    if (profile::CommitReplace(pending)) state.SkipWithError("commit failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
