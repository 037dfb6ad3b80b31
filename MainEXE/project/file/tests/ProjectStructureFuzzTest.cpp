// Damage to the structure of a project file (blocks cut, doubled, deleted,
// swapped, inserted) as well as to its bytes: each file is refused with a
// message, or opens with a notice, or opens with exactly what the file it
// came from holds. Then the open cross-section is drawn as the window does
// after an open, each in a child with a time limit: no loop without end,
// no crash.
#include <cstdlib>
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

testsupport::DamagedFile DamageBlocks(const std::vector<std::string>& blocks, std::mt19937& rng) {
  // The same damage as to the lines of a text: joined with a separator the
  // blocks are "lines" for the damage helper, then the separators go.
  std::string text;
  const char sep = '\x01';
  std::vector<std::string> escaped;
  for (const std::string& b : blocks) {
    std::string e;
    for (char c : b) {
      if (c == '\n') e += "\x02n";
      else if (c == '\x02') e += "\x02\x02";
      else e += c;
    }
    text += e + "\n";
  }
  (void)sep;
  testsupport::DamagedFile d = testsupport::DamageLines(text, rng);
  std::string out;
  for (size_t i = 0; i < d.bytes.size(); ++i) {
    const char c = d.bytes[i];
    if (c == '\n') continue;
    if (c == '\x02' && i + 1 < d.bytes.size()) {
      out += d.bytes[i + 1] == 'n' ? '\n' : '\x02';
      ++i;
      continue;
    }
    out += c;
  }
  d.bytes = out;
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

  std::mt19937 rng(5252);
  const std::string path = PathIn("damaged.kw18");
  testsupport::FuzzCounts file, draw;
  for (int round = 0; round < 240; ++round) {
    const testsupport::DamagedFile d =
        round % 3 == 2 ? testsupport::DamageBytes(seed, rng) : DamageBlocks(blocks, rng);
    WriteAll(path, d.bytes);
    ResetAll();
    msgbox::Recorder rec;
    frmMainMenuCore w;
    Attach(w);
    const bool opened = w.Load_AncFile(path);
    if (!opened) {
      EXPECT_FALSE(rec.Boxes().empty()) << d.what;  // refused with a message
      file.Add(d, testsupport::Outcome::Refused, false);
      continue;
    }
    const bool same = CurrentEquals(original);
    const bool told = !rec.Boxes().empty();
    file.Add(d, told ? testsupport::Outcome::Notice : testsupport::Outcome::Accepted, same);
    EXPECT_FALSE(!same && !told && d.Structural()) << d.what << ": " << ProjectBlocksDiff(ProjectState::Current(), original.View());
    const int r = testsupport::RunWithin(20, DrawAfterOpen);
    EXPECT_EQ(r, 0) << d.what << (r == -1 ? ": the drawing did not end" : r == -2 ? ": the drawing crashed" : "");
    draw.Add(d, r == 0 ? testsupport::Outcome::Accepted : testsupport::Outcome::Refused, true);
  }
  std::cout << file.Line("project file (.kw18)") << "\n" << draw.Line("draw after open") << "\n";
  EXPECT_EQ(file.silentStructural, 0);
}

}  // namespace
