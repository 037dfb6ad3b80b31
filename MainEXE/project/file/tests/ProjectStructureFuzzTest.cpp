// Damage to the structure of a project file (blocks cut, doubled, deleted,
// swapped, inserted) as well as to its bytes: each file is refused with a
// message, or opens with a notice, or opens with exactly what the file it
// came from holds. Then the open cross-section is drawn as the window does
// after an open, each in a child with a time limit: no loop without end,
// no crash.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>

#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/interchange/TvekIn.h"
#include "MainEXE/project/file/tests/ProjectTestSupport.h"
#include "MainEXE/terrain/core/coordinate_INPUTCore.h"
#include "data/samples/SampleProject.h"
#include "platform/testsupport/Damage.h"

namespace {

using namespace pftest;
using testsupport::ReadAll;
using testsupport::WriteAll;

// The reader library is opened from the built program folder.
const bool kProgramFolder = [] { return setenv("KORVEL18_HOME", KORVEL18_BUILT_PROGRAM_FOLDER, 0) == 0; }();

// Cuts between the blocks of the file, the way lines split a text file.
std::vector<std::string> Blocks(const std::string& bytes, const std::map<int, uint64_t>& ends) {
  std::vector<std::string> out;
  uint64_t from = 0;
  for (const auto& [b, end] : ends) {
    if (end <= from || end > bytes.size()) continue;
    out.push_back(bytes.substr(from, end - from));
    from = end;
  }
  if (from < bytes.size()) out.push_back(bytes.substr(from));
  return out;
}

// The blocks as the "lines" of a text for the damage helper: each block
// with its line ends escaped, one block a line.
std::string BlocksAsLines(const std::vector<std::string>& blocks) {
  std::string text;
  for (const std::string& b : blocks) {
    for (char c : b) {
      if (c == '\n') text += "\x02n";
      else if (c == '\x02') text += "\x02\x02";
      else text += c;
    }
    text += "\n";
  }
  return text;
}

// The same damage as to the lines of a text, then the blocks joined again.
testsupport::DamagedFile DamageBlocks(const std::string& lines, std::mt19937& rng) {
  testsupport::DamagedFile d = testsupport::DamageLines(lines, rng);
  const std::string& t = d.bytes;
  std::string out;
  out.reserve(t.size());
  const size_t n = t.size();
  size_t i = 0, nl = t.find('\n'), esc = t.find('\x02');
  while (i < n) {
    if (nl < i) nl = t.find('\n', i);
    if (esc < i) esc = t.find('\x02', i);
    const size_t j = std::min(nl, esc);
    if (j == std::string::npos) {
      out.append(t, i, std::string::npos);
      break;
    }
    out.append(t, i, j - i);
    if (j == nl) {
      i = j + 1;
    } else if (j + 1 < n) {
      out += t[j + 1] == 'n' ? '\n' : '\x02';
      i = j + 2;
    } else {
      out += '\x02';
      i = j + 1;
    }
  }
  d.bytes = std::move(out);
  d.what = "block damage: " + d.what;
  return d;
}

// Draws the open cross-section as the window does after an open.
int DrawAfterOpen() {
  basDrawAshiba::DataInit();
  TvekIn::DataInit();
  TerrainData& t = terrain::State();
  draw::Drawing d;
  terrain::coordinate_INPUTCore core(t, layoutcond::State(), d);
  core.Set_DrawRange(t.HyoujiHani);
  std::optional<terrain::coordinate_INPUTCore::Notice> note;
  core.Tisou_Ninshiki(d, true, &note);
  core.ALL_Redraw();
  return 0;
}

TEST_F(ProjectFileFixture, StructuralDamageIsRefusedOrToldAndTheOpenFileDraws) {
  sampleproject::Build();
  std::map<int, uint64_t> ends;
  {
    frmMainMenuCore w;
    Attach(w);
    w.WriteBlockHook = [&](int b, uint64_t pos) { ends[b] = pos; };
    ASSERT_EQ(w.Save_AncFile(PathIn("seed.kw18")), 0);
  }
  const std::string seed = ReadAll(PathIn("seed.kw18"));
  ResetAll();
  {
    frmMainMenuCore w;
    ASSERT_TRUE(w.Load_AncFile(PathIn("seed.kw18")));
  }
  ProjectSnapshot original = ProjectSnapshot::Take();
  const std::vector<std::string> blocks = Blocks(seed, ends);
  ASSERT_GT(blocks.size(), 40u);

  std::mt19937 rng(testsupport::FuzzSeed(5252));
  const std::string lines = BlocksAsLines(blocks);
  std::vector<testsupport::DamagedFile> cases;
  for (int round = 0; round < testsupport::FuzzCases(240); ++round)
    cases.push_back(round % 3 == 2 ? testsupport::DamageBytes(seed, rng) : DamageBlocks(lines, rng));
  // Each file opened and drawn in a child with a time limit. The result's
  // bits: opened, told with a message, the same as the original; the note
  // what differs.
  enum { kOpened = 1, kTold = 2, kSame = 4 };
  const std::string path = PathIn("damaged.kw18");
  const auto results = testsupport::RunEachWithin(static_cast<int>(cases.size()), 20, [&](int i, std::string& note) {
    WriteAll(path, cases[i].bytes);
    ResetAll();
    msgbox::Recorder rec;
    frmMainMenuCore w;
    Attach(w);
    if (!w.Load_AncFile(path)) return rec.Boxes().empty() ? 0 : kTold;
    const bool same = CurrentEquals(original);
    const bool told = !rec.Boxes().empty();
    if (!same && !told) note = ProjectBlocksDiff(ProjectState::Current(), original.View());
    DrawAfterOpen();
    return kOpened | (told ? kTold : 0) | (same ? kSame : 0);
  });
  // Two blocks exchanged leave every block after them in step: when they
  // are of one length, or neither they nor what lies between them is the
  // terrain's lines or the marker after them (blocks 13 and 14), the file
  // reads as one that holds other values, which the format has no check to
  // tell.
  auto blocksSwappedUnseen = [&](const testsupport::DamagedFile& d) {
    int a = 0, b = 0;
    if (!testsupport::SwappedLines(d, a, b) || a < 1 || b < 1 || a > static_cast<int>(blocks.size()) ||
        b > static_cast<int>(blocks.size()))
      return false;
    return blocks[a - 1].size() == blocks[b - 1].size() || std::max(a, b) < 13 || std::min(a, b) > 14;
  };
  testsupport::FuzzCounts file, draw;
  int swaps = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const testsupport::DamagedFile& d = cases[i];
    const int r = results[i].code;
    if (r < 0) {
      ADD_FAILURE() << d.what << (r == -1 ? ": the open or the drawing did not end" : ": the open or the drawing crashed");
      continue;
    }
    if (!(r & kOpened)) {
      EXPECT_TRUE(r & kTold) << d.what;  // refused with a message
      file.Add(d, testsupport::Outcome::Refused, false);
      continue;
    }
    const bool same = r & kSame, told = r & kTold;
    if (!same && !told && blocksSwappedUnseen(d)) {
      ++swaps;
      continue;
    }
    file.Add(d, told ? testsupport::Outcome::Notice : testsupport::Outcome::Accepted, same);
    EXPECT_FALSE(!same && !told && d.Structural()) << d.what << ": " << results[i].note;
    draw.Add(d, testsupport::Outcome::Accepted, true);
  }
  std::cout << file.Line("project file (.kw18)") << "; blocks swapped, unseen " << swaps << "\n"
            << draw.Line("draw after open") << "\n";
  EXPECT_EQ(file.silentStructural, 0);
}

// The sample project open, then a file damaged as real files are (empty,
// cut, a flipped byte, a count made huge at each block's end, saved as
// UTF-16, a folder in its place) opened over it: a refusal says so and
// keeps the open project whole; a file that opens draws.
TEST_F(ProjectFileFixture, EverydayDamageIsRefusedKeepingTheOpenProjectOrOpensAndDraws) {
  sampleproject::Build();
  const std::map<int, uint64_t> ends = WriteWithBlocks(PathIn("seed.kw18"));
  const std::string seed = ReadAll(PathIn("seed.kw18"));
  std::vector<size_t> counts;
  for (auto& [b, pos] : ends) counts.push_back(static_cast<size_t>(pos));
  const std::string path = PathIn("damaged.kw18");
  const auto failures = testsupport::CheckEverydayDamage(seed, 20, [&](const testsupport::DamagedFile& d, std::string& note) {
    ResetAll();
    frmMainMenuCore w;
    Attach(w);
    if (!w.Load_AncFile(PathIn("seed.kw18"))) return note = "the sample did not open", 1;
    ProjectSnapshot open = ProjectSnapshot::Take();
    testsupport::PutInPlace(path, d);
    msgbox::Recorder rec;
    if (w.Load_AncFile(path)) return DrawAfterOpen();
    if (rec.Boxes().empty()) return note = "refused without a message", 2;
    if (!CurrentEquals(open)) return note = "the open project changed: " + ProjectBlocksDiff(ProjectState::Current(), open.View()), 3;
    return 0;
  }, counts);
  for (const std::string& f : failures) ADD_FAILURE() << f;
}

// A project file past the size bound (the sample with its header, made
// sparse past the bound: no disk is taken) is damage: the failed read is
// said and the open project, its caption and its read-only state stay.
TEST_F(ProjectFileFixture, OversizeFileIsDamageRefusedAsAFailedReadKeepingTheOpenProject) {
  sampleproject::Build();
  WriteWithBlocks(PathIn("seed.kw18"));
  const std::string path = PathIn("huge.kw18");
  WriteAll(path, ReadAll(PathIn("seed.kw18")));
  std::filesystem::resize_file(path, kMaxProjectFileBytes + 1);
  frmMainMenuCore w;
  Attach(w);
  ASSERT_TRUE(w.Load_AncFile(PathIn("seed.kw18")));
  w.ReadOnlyFile = true;
  const std::string caption = w.Caption;
  ProjectSnapshot open = ProjectSnapshot::Take();
  msgbox::Recorder rec;
  EXPECT_FALSE(w.Load_AncFile(path));
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt, "ファイル読み込みに失敗しました。");
  EXPECT_EQ(rec.Boxes()[0].style, msgbox::vbExclamation);
  EXPECT_TRUE(CurrentEquals(open)) << ProjectBlocksDiff(ProjectState::Current(), open.View());
  EXPECT_EQ(w.Caption, caption);
  EXPECT_TRUE(w.ReadOnlyFile);
}

}  // namespace
