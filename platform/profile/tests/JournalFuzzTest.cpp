// The journal a save of several files leaves when it is killed after its
// commit point is read at the next start or open (RecoverFolder). A damaged
// journal (cut, lines lost or doubled, bytes flipped, a path bent to another
// name of the folder) must never put one file's content over another file,
// nor a running writer's half-written temporary over a good file, nor remove
// a user's file; the dead writer's leftovers go.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>

#include "platform/profile/replacefile.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
using testsupport::ReadAll;
using testsupport::WriteAll;

namespace {

pid_t DeadPid() {
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  return dead;
}

// A folder as a killed save of a.kw18 and b.kw18 together leaves it: the
// user's files, the dead writer's temporaries and journal, a running
// writer's temporary, a file in a subfolder and one beside the folder.
struct KilledSave {
  KilledSave(const fs::path& root, pid_t dead, pid_t live)
      : work((root / "work").string()),
        d(std::to_string(dead)),
        tempA(work + "/a.kw18.~tmp" + d + "-aaaaaa"),
        tempB(work + "/b.kw18.~tmp" + d + "-bbbbbb"),
        running(work + "/a.kw18.~tmp" + std::to_string(live) + "-cccccc"),
        journal(work + "/.~kvjournal" + d + "-jjjjjj"),
        outside((root / "outside.kw18").string()) {}

  // What each file holds before the recovery.
  std::map<std::string, std::string> Files() const {
    return {{work + "/a.kw18", "good a"}, {work + "/b.kw18", "good b"}, {work + "/c.txt", "user's c"},
            {work + "/sub/x.kw18", "x"},  {tempA, "new a"},             {tempB, "new b"},
            {running, "half a"},          {outside, "outside"}};
  }
  void Plant(const std::string& journalBytes) const {
    fs::remove_all(work);
    fs::create_directories(work + "/sub");
    for (const auto& [path, bytes] : Files()) WriteAll(path, bytes);
    WriteAll(journal, journalBytes);
  }
  std::string Journal() const {
    return "KorvelJournal 1\n" + work + "/a.kw18\t" + tempA + "\n" + work + "/b.kw18\t" + tempB + "\nend\n";
  }
  // "" when the folder holds what a recovery may leave: each user's file
  // its old content or the new one of its own save, the running writer's
  // temporary, nothing else of the dead writer's.
  std::string Wrong() const {
    const std::map<std::string, std::vector<std::string>> allowed = {
        {work + "/a.kw18", {"good a", "new a"}}, {work + "/b.kw18", {"good b", "new b"}},
        {work + "/c.txt", {"user's c"}},         {work + "/sub/x.kw18", {"x"}},
        {running, {"half a"}},                   {outside, {"outside"}}};
    for (const auto& [path, contents] : allowed) {
      if (!fs::is_regular_file(path)) return path + " is gone";
      const std::string now = ReadAll(path);
      if (std::find(contents.begin(), contents.end(), now) == contents.end()) return path + " holds \"" + now + "\"";
    }
    for (const auto& e : fs::directory_iterator(work)) {
      const std::string n = e.path().filename().string();
      if (profile::IsWriterLeftover(n) && n.find(d + "-") != std::string::npos) return n + " is left";
    }
    return "";
  }

  std::string work, d, tempA, tempB, running, journal, outside;
};

// A journal names each temporary beside the file it replaces, written by
// the journal's own writer: an entry naming another file (a user's, another
// target's temporary, a running writer's) is passed over; the rest of the
// journal is carried out.
TEST(Journal, AnEntryMovesOnlyItsOwnWritersTemporaryOverTheFileItWasWrittenFor) {
  testsupport::TempDir dir;
  const KilledSave save(dir.Path(), DeadPid(), getpid());
  const std::string& w = save.work;
  const struct {
    std::string target, temp;
  } bent[] = {
      {w + "/a.kw18", w + "/c.txt"},    // a user's file over another
      {w + "/c.txt", save.tempA},       // a's new content over a user's file
      {w + "/a.kw18", save.running},    // a running writer's half-written file
      {w + "/a.kw18", save.tempB},      // b's new content over a
  };
  for (const auto& e : bent) {
    SCOPED_TRACE(e.target + " <- " + e.temp);
    save.Plant("KorvelJournal 1\n" + e.target + "\t" + e.temp + "\n" + w + "/b.kw18\t" + save.tempB + "\nend\n");
    profile::RecoverFolder(w);
    EXPECT_EQ(save.Wrong(), "");
    EXPECT_EQ(ReadAll(w + "/c.txt"), "user's c");
    EXPECT_EQ(ReadAll(w + "/a.kw18"), "good a");
    EXPECT_EQ(ReadAll(w + "/b.kw18"), "new b");
  }
}

// A journal's name on something that is no file (a pipe no one writes)
// neither stops the recovery nor is taken for a journal.
TEST(Journal, ANameOfAJournalOnAPipeDoesNotStopTheRecovery) {
  testsupport::TempDir dir;
  const KilledSave save(dir.Path(), DeadPid(), getpid());
  save.Plant("");
  fs::remove(save.journal);
  ASSERT_EQ(mkfifo(save.journal.c_str(), 0600), 0);
  EXPECT_EQ(testsupport::RunWithin(5, [&] {
              profile::RecoverFolder(save.work);
              return 0;
            }),
            0);
  EXPECT_EQ(ReadAll(save.work + "/a.kw18"), "good a");
}

TEST(JournalFuzz, DamagedJournalsNeverPutOneFileOverAnotherNorRemoveAUsersFile) {
  testsupport::TempDir dir;
  const KilledSave save(dir.Path(), DeadPid(), getpid());
  const std::string seed = save.Journal();
  // The whole journal carried out: both files new, nothing left.
  save.Plant(seed);
  profile::RecoverFolder(save.work);
  ASSERT_EQ(save.Wrong(), "");
  ASSERT_EQ(ReadAll(save.work + "/a.kw18"), "new a");
  ASSERT_EQ(ReadAll(save.work + "/b.kw18"), "new b");

  // Names a path of the journal may be bent to.
  const std::vector<std::string> names = {save.work + "/a.kw18",  save.work + "/b.kw18", save.work + "/c.txt",
                                          save.work + "/sub/x.kw18", save.work + "/sub",  save.work + "/../outside.kw18",
                                          save.outside,             save.tempA,           save.tempB,
                                          save.running,             save.journal,         save.work + "/",
                                          save.work + "/a.kw18.~tmp" + save.d + "-zzzzzz", "a.kw18", ""};
  auto damage = [&](const std::string& text, std::mt19937& rng) {
    if (rng() % 2 == 0) return testsupport::Damage(text, rng);
    // One path of one entry line replaced by another name.
    std::vector<std::string> lines;
    for (size_t from = 0; from < text.size();) {
      const size_t nl = text.find('\n', from);
      lines.push_back(text.substr(from, nl == std::string::npos ? std::string::npos : nl + 1 - from));
      from = nl == std::string::npos ? text.size() : nl + 1;
    }
    std::vector<size_t> entries;
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find('\t') != std::string::npos) entries.push_back(i);
    if (entries.empty()) return testsupport::Damage(text, rng);
    std::string& l = lines[entries[rng() % entries.size()]];
    const size_t tab = l.find('\t');
    const std::string& name = names[rng() % names.size()];
    const bool target = rng() % 2;
    const std::string eol = l.back() == '\n' ? "\n" : "";
    l = target ? name + l.substr(tab) : l.substr(0, tab + 1) + name + eol;
    std::string out;
    for (const std::string& x : lines) out += x;
    if (out == text) out.insert(0, "x");
    return testsupport::DamagedFile{testsupport::DamageKind::FlipByte, out,
                                    std::string(target ? "target" : "temporary") + " bent to " + name};
  };
  constexpr int kCases = 300;
  const auto failures = testsupport::FuzzReaderWith({seed}, kCases, 5, 74107, damage, [&](const std::string& bytes, std::string& note) {
    save.Plant(bytes);
    profile::RecoverFolder(save.work);
    note = save.Wrong();
    return note.empty() ? 0 : 1;
  });
  for (const std::string& f : failures) ADD_FAILURE() << f;
  std::cout << "fuzz save journals: " << kCases << " cases, " << failures.size() << " failed\n";
}

}  // namespace

// A file whose name is near the longest the system takes gets a temporary
// whose name is cut to fit; the journal of a save killed after its commit
// point still moves it over that file. A zip library's own temporary of one
// of ours is half written: never moved, and tidied once its writer is gone.
TEST(Journal, ALongNamesTemporaryIsCarriedOutAndALibrarysTemporaryTidied) {
  testsupport::TempDir dir;
  std::string name;
  for (int i = 0; i < 80; ++i) name += "設";
  name += " 計.kw18";
  const std::string target = (dir.Path() / name).string();
  const std::string told = (dir.Path() / "temp.txt").string();
  WriteAll(target, "old");
  const pid_t child = fork();
  if (child == 0) {
    profile::PendingReplace p;
    int err = profile::BeginReplace(target, p);
    if (!err) err = profile::WriteAll(p, "new");
    WriteAll(told, p.temp);
    _exit(err);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string temp = ReadAll(told);
  fs::remove(told);
  ASSERT_EQ(fs::path(temp).parent_path(), dir.Path());
  EXPECT_LE(fs::path(temp).filename().string().size() + 7, 255u);
  const std::string d = std::to_string(child);
  WriteAll(temp + ".zzzzzz", "half");
  WriteAll((dir.Path() / (".~kvjournal" + d + "-jjjjjj")).string(),
           "KorvelJournal 1\n" + target + "\t" + temp + ".zzzzzz\n" + target + "\t" + temp + "\nend\n");
  profile::RecoverFolder(dir.Str());
  EXPECT_EQ(ReadAll(target), "new");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir.Path())) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{name});
}
