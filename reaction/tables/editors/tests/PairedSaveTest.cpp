// The two allowable-stress tables of the steel members are saved together.
// A save killed at any point leaves both old or, once the folder is tidied
// as the next start does, both new; never one of each, and no temporary.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/profile/replacefile.h"
#include "platform/sheet/SheetFile.h"
#include "platform/system/system.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/tables/basKikaku.h"
#include "reaction/tables/editors/CatalogueEditing.h"

namespace fs = std::filesystem;

namespace {

// A stress table whose four values tell the save they came from.
sheet::Sheet Table(int generation) {
  sheet::Sheet s;
  s.SetMaxCols(2);
  s.SetMaxRows(2);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 2; ++c) s.SetText(c, r, std::to_string(generation * 10 + r * 2 + c));
  return s;
}

int GenerationOf(const std::string& path) {
  const sheet::Sheet s = sheet::ReadSheetFile(path);
  const sheet::Cell* c = s.CellAt(1, 1);
  return c ? (std::stoi(c->value) - 3) / 10 : -1;
}

bool SavePair(const std::string& dp, int generation) {
  const sheet::Sheet a = Table(generation), b = Table(generation);
  basKikaku::KikakuTables t;
  return haneditors::SaveCatalogues(dp, {{"KozaiSS400.dat", &a, {}}, {"KozaiSS490.dat", &b, {}}}, t).empty();
}

TEST(PairedSave, AKilledSaveLeavesTheOldPairOrTheNewPair) {
  testsupport::TempDir dir;
  const std::string dp = dir.Str() + "/";
  ASSERT_TRUE(SavePair(dp, 1));
  std::mt19937 rng(52);
  int newer = 0;
  for (int trial = 0; trial < 100; ++trial) {
    const int before = GenerationOf(dp + "KozaiSS400.dat");
    const pid_t child = fork();
    if (child == 0) {
      // Saves on and on until it is killed, somewhere.
      for (int g = before + 1;; ++g) SavePair(dp, g);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(rng)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    profile::RecoverFolder(dir.Str());  // what the next start does
    const int a = GenerationOf(dp + "KozaiSS400.dat"), b = GenerationOf(dp + "KozaiSS490.dat");
    ASSERT_EQ(a, b) << "trial " << trial;
    ASSERT_GE(a, before);
    newer += a > before;
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.Path()))
      if (e.path().filename() != "KozaiSS400.dat" && e.path().filename() != "KozaiSS490.dat")
        left.push_back(e.path().filename().string());
    ASSERT_TRUE(left.empty()) << "trial " << trial << ": " << left.front();
  }
  EXPECT_GT(newer, 0);  // the kills did land after saves as well
}

// The next save of the folder tidies it too, and spares a running save.
TEST(PairedSave, TheNextSaveFinishesACommittedPairAndSparesARunningOne) {
  testsupport::TempDir dir;
  const std::string dp = dir.Str() + "/";
  ASSERT_TRUE(SavePair(dp, 1));
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  const std::string d = std::to_string(dead);
  // A dead writer that had passed its commit point: journal and both temporaries.
  const std::string t400 = dp + "KozaiSS400.dat.~tmp" + d + "-aaaaaa", t490 = dp + "KozaiSS490.dat.~tmp" + d + "-bbbbbb";
  testsupport::WriteAll(t400, sheet::SheetWriter::Write(Table(7)));
  testsupport::WriteAll(t490, sheet::SheetWriter::Write(Table(7)));
  testsupport::WriteAll(dp + ".~kvjournal" + d + "-cccccc", "KorvelJournal 1\n" + dp + "KozaiSS400.dat\t" + t400 +
                                                                 "\n" + dp + "KozaiSS490.dat\t" + t490 + "\nend\n");
  // A running writer's temporary (the parent of this test stands for it).
  const std::string running = dp + "Jiban.dat.~tmp" + std::to_string(getppid()) + "-dddddd";
  testsupport::WriteAll(running, "being written");
  // Another file of the folder saved: the pair is finished first.
  sys::WriteFileAtomic(dp + "Hakonuki.dat", "x");
  EXPECT_EQ(GenerationOf(dp + "KozaiSS400.dat"), 7);
  EXPECT_EQ(GenerationOf(dp + "KozaiSS490.dat"), 7);
  EXPECT_FALSE(fs::exists(t400));
  EXPECT_FALSE(fs::exists(dp + ".~kvjournal" + d + "-cccccc"));
  EXPECT_TRUE(fs::exists(running));
  // A journal cut short is no commitment: the old pair stays.
  testsupport::WriteAll(t400, sheet::SheetWriter::Write(Table(9)));
  testsupport::WriteAll(dp + ".~kvjournal" + d + "-eeeeee", "KorvelJournal 1\n" + dp + "KozaiSS400.dat\t" + t400);
  profile::RecoverFolder(dir.Str());
  EXPECT_EQ(GenerationOf(dp + "KozaiSS400.dat"), 7);
  EXPECT_FALSE(fs::exists(t400));
}

}  // namespace

namespace {

// The editors open damaged catalogue files too: never a crash, a refusal
// names the file; what opens is the file as it stands (a lost cell shows
// blank in the editor, and its save checks every row again).
TEST(EditorOpenFuzz, DamagedCataloguesOpenAsTheyStandOrAreRefusedByName) {
  testsupport::TestProgramFolder prog;
  const std::string dp = (prog.Path() / "HanData").string() + "/";
  std::vector<std::string> names;
  for (const basKikaku::CatalogueFile& f : basKikaku::CatalogueFiles()) names.push_back(f.name);
  names.push_back("NijiFFU.dat");
  names.push_back("Hakonuki.dat");
  std::mt19937 rng(testsupport::FuzzSeed(77));
  testsupport::FuzzCounts counts;
  for (const std::string& name : names) {
    const std::string good = testsupport::ReadAll(dp + name);
    ASSERT_FALSE(good.empty()) << name;
    for (int round = 0; round < testsupport::FuzzCases(25); ++round) {
      const testsupport::DamagedFile d = testsupport::Damage(good, rng);
      testsupport::WriteAll(dp + name, d.bytes);
      const haneditors::OpenedSheet o = haneditors::OpenCatalogue(dp, name, haneditors::LoaderOf(name));
      if (!o.ok) {
        EXPECT_NE(o.message.find(name), std::string::npos) << d.what << ": " << o.message;
        counts.Add(d, testsupport::Outcome::Refused, false);
        continue;
      }
      const bool same = sheet::SheetWriter::Write(o.sheet) == sheet::SheetWriter::Write(sheet::SheetReader::Read(good));
      counts.Add(d, testsupport::Outcome::Accepted, same);
    }
    testsupport::WriteAll(dp + name, good);
  }
  std::cout << counts.Line("editors' open (HanData/*.dat)") << "\n";
}

}  // namespace
