// The RSI-anchor editor's core: which member each value cell shows (from the
// editor's mapping table), the texts of its unchecked boxes, and the round
// trip of the whole block.
#include "cost/settings/buga/BugaARSICore.h"

#include <functional>

#include "cost/settings/buga/tests/AncEditorFixture.h"

namespace {
namespace buga_arsi_core_test {

namespace {

using namespace BugaARSICore;
using ancfixture::Bytes;
using ancfixture::FakeControls;

// Gives the tests an editor holding the delivered RSI block and fake controls whose grids are
// already laid out. Stamp runs after the block is assigned, since the assignment would otherwise
// overwrite what it did; a test that needs the delivered values assigns Data().Anc6 again itself.
class BugaARSICoreTest : public ancfixture::Delivered {
 protected:
  void SetUp() override {
    Delivered::SetUp();
    ed.usrBugaARSI = Data().Anc6;
    ancfixture::Stamp(ed.usrBugaARSI);
    for (int g = 0; g < kGridCount; ++g) LayOut(g, c.Grid(g));
  }
  Editor ed;
  FakeControls c{kGridCount};
};

struct CellCase {
  // Grid number, then column and row counted from 1; member picks the expected value out of the
  // block passed to it.
  int grid;
  int32_t col, row;
  std::function<float(const typBUGA_ANC6&)> member;
};

TEST_F(BugaARSICoreTest, EachCellShowsTheMemberOfTheMappingTable) {
  // The indexes shift from grid to grid. In sprHenseiAnc column c is sglVal[c - 1], while in
  // sprDig it is sglVal[c + 1], and sprDig row 6 = 4 + 2 is Buga[2][1]. For sprRepeatPour, row 10
  // = 8*1 + 4*0 + 1 + 1, so its column 3 is sglBuga[1][0][1][2].
  const std::vector<CellCase> cases = {
      {sprHenseiAnc, 1, 1, [](auto& b) { return b.Dig.Hensei[1].sglVal[0]; }},
      {sprHenseiAnc, 3, 4, [](auto& b) { return b.Dig.Hensei[4].sglVal[2]; }},
      {sprHenseiAnc, 2, 5, [](auto& b) { return b.Proc.Hensei[28].sglVal[1]; }},  // crew of RSI-F-U only
      {sprHenseiAnc, 1, 6, [](auto& b) { return b.Pour.Hensei.sglVal[0]; }},
      {sprHenseiAnc, 3, 7, [](auto& b) { return b.Fix.Hensei[28].sglVal[2]; }},
      {sprHenseiAnc, 1, 8, [](auto& b) { return b.InjPipe.Hensei.sglVal[0]; }},
      {sprHenseiAnc, 2, 9, [](auto& b) { return b.RepeatPour.Hensei.sglVal[1]; }},
      {sprHenseiAnc, 3, 10, [](auto& b) { return b.MachineMove.Hensei.sglVal[2]; }},
      {sprDig, 1, 1, [](auto& b) { return b.Dig.Buga[1][0].sglVal[2]; }},
      {sprDig, 9, 4, [](auto& b) { return b.Dig.Buga[4][0].sglVal[10]; }},  // grey rock cell, still kept
      {sprDig, 5, 6, [](auto& b) { return b.Dig.Buga[2][1].sglVal[6]; }},
      {sprPipe0, 2, 5, [](auto& b) { return b.Dig.Sonmo.Sets[0].Vals[5][0].sglVal[2]; }},   // water swivel: kind 5
      {sprPipe1, 10, 8, [](auto& b) { return b.Dig.Sonmo.Sets[0].Vals[9][1].sglVal[10]; }},  // water swivel: kind 9
      {sprPipe1, 4, 3, [](auto& b) { return b.Dig.Sonmo.Sets[0].Vals[1][1].sglVal[4]; }},
      {sprProc, 2, 1, [](auto& b) { return b.Proc.sglBuga[1][28]; }},
      {sprProc, 5, 2, [](auto& b) { return b.Proc.sglBuga[4][29]; }},  // RSI-KS
      {sprProcCorr, 3, 1, [](auto& b) { return b.Proc.sglCorr[3]; }},
      {sprPour, 1, 1, [](auto& b) { return b.Pour.sglBuga; }},
      {sprPourExt, 1, 1, [](auto& b) { return b.Pour.Extra.sglVal[2]; }},
      {sprPourExt, 1, 9, [](auto& b) { return b.Pour.Extra.sglVal[10]; }},
      {sprFix, 1, 1, [](auto& b) { return b.Fix.sglBuga[1][28]; }},
      {sprFix, 4, 2, [](auto& b) { return b.Fix.sglBuga[4][29]; }},
      {sprInjectionPipeBuga, 2, 1, [](auto& b) { return b.InjPipe.sglBuga[1]; }},
      {sprInjectionPipeCorr, 1, 1, [](auto& b) { return b.InjPipe.sglCorr[1]; }},
      {sprInjectionPipeCorr, 3, 1, [](auto& b) { return b.InjPipe.sglCorr[3]; }},
      // row 8k + 4b + f + 1
      {sprRepeatPour, 1, 1, [](auto& b) { return b.RepeatPour.sglBuga[0][0][0][0]; }},
      {sprRepeatPour, 2, 7, [](auto& b) { return b.RepeatPour.sglBuga[0][1][2][1]; }},
      {sprRepeatPour, 3, 10, [](auto& b) { return b.RepeatPour.sglBuga[1][0][1][2]; }},
      {sprRepeatPour, 4, 16, [](auto& b) { return b.RepeatPour.sglBuga[1][1][3][3]; }},
      {sprMachineMove, 1, 1, [](auto& b) { return b.MachineMove.sglBuga; }},
      {sprAshiba, 1, 1, [](auto& b) { return b.Ashiba.Buga.sglVal[0]; }},
  };
  for (const CellCase& k : cases) {
    // The lambda cannot be printed, so the trace names the failing cell.
    SCOPED_TRACE(testing::Message() << "grid " << k.grid << " col " << k.col << " row " << k.row);
    EXPECT_EQ(ed.CellText(k.grid, k.col, k.row), bugaanc::SglText(k.member(ed.usrBugaARSI)));
  }
}

TEST_F(BugaARSICoreTest, ShowingAndReadingBackLeavesTheBlockAsItWas) {
  // Taken before ShowData, so a change made by either showing or reading back turns up in the
  // comparison.
  const std::string before = Bytes(ed.usrBugaARSI);
  ed.ShowData(c);
  ed.ReadData(c);
  EXPECT_EQ(Bytes(ed.usrBugaARSI), before);
}

// The delivered block as it is, with values no cell could take: the first
// drilling-length addition 0 (nothing added up to 10 m) and the repeated
// injection's misc rate -1 under no cost base (the item has no misc line).
TEST_F(BugaARSICoreTest, TheDeliveredBlockPassesAnUneditedSave) {
  ed.usrBugaARSI = Data().Anc6;
  // Both values are asserted first because the test proves its point only while the delivered data
  // still holds them.
  ASSERT_EQ(ed.usrBugaARSI.Proc.sglCorr.at(1), 0.0f);
  ASSERT_EQ(ed.usrBugaARSI.RepeatPour.Zappi.sglRate, -1.0f);
  const std::string before = Bytes(ed.usrBugaARSI);
  ed.ShowData(c);
  ed.ReadData(c);
  EXPECT_EQ(Bytes(ed.usrBugaARSI), before);
}

TEST_F(BugaARSICoreTest, BoxesOnLeavingAndAtSave) {
  struct Case {
    int box;
    const char* typed;
    const char* left;
  };
  // The whole-percent boxes round and pad to three characters, 2.6 becoming " 3 ", and text that
  // is no number leaves them empty. The factor box keeps one decimal and goes empty at 12, while
  // imtRepeatPourZ leaves 2.6 as typed.
  const Case cases[] = {
      {imtDigZ, "2.6", " 3 "},  {imtAncZ, "12", "12 "},          {imtFixZ, "abc", ""},
      {imtRepeatPourHosei, "1.25", "1.3"}, {imtRepeatPourHosei, "12", ""}, {imtRepeatPourZ, "2.6", "2.6"},
      {imTMachineMoveZ, "7", "7"},
  };
  for (const Case& k : cases) EXPECT_EQ(LeaveText(k.box, k.typed), k.left) << k.typed;

  // Showing comes first because it fills the boxes and would overwrite texts set earlier.
  ed.ShowData(c);
  c.SetBoxText(imtDigZ, "");  // an empty drilling rate is saved as not entered
  c.SetBoxText(imtProcZ, LeaveText(imtProcZ, "12.6"));
  // The member is changed after showing, so its box text has to be put in by hand. An empty box
  // then means two things to ReadData: for imtDigZ the value is erased, here the 12 that could not
  // be shown stays.
  ed.usrBugaARSI.RepeatPour.sglCorr = 12.0f;  // a factor the box cannot show
  c.SetBoxText(imtRepeatPourHosei, ed.BoxText(imtRepeatPourHosei));
  EXPECT_EQ(c.BoxText(imtRepeatPourHosei), "");
  ed.ReadData(c);
  EXPECT_EQ(ed.usrBugaARSI.Dig.Zappi.sglRate, bugaanc::kNotEntered);
  EXPECT_EQ(ed.usrBugaARSI.Proc.Zappi.sglRate, 13.0f);
  EXPECT_EQ(ed.usrBugaARSI.RepeatPour.sglCorr, 12.0f);  // kept, not erased
}

TEST(BugaARSILayout, HeadersOfTheRepeatedInjection) {
  sheet::Sheet s;
  LayOut(sprRepeatPour, s);
  EXPECT_EQ(s.RowHeaderCols(), 3);
  // By the row formula, row 9 = 8*1 + 4*0 + 0 + 1 opens the second outer group, row 13 = 8*1 + 4*1
  // + 0 + 1 the second middle group inside it, and row 16 is the last inner line.
  EXPECT_EQ(s.GetText(sheet::kSpreadHeader, 9), "1.6～2.0\n(砂質土、粘性土)");
  EXPECT_EQ(s.GetText(sheet::kSpreadHeader + 1, 13), "5m超え10m以下");
  EXPECT_EQ(s.GetText(0, 16), "30m超え");
  EXPECT_EQ(s.GetText(4, 0), "φ146");
  sheet::Sheet corr;
  LayOut(sprInjectionPipeCorr, corr);
  EXPECT_EQ(corr.GetText(3, 0), "20m 超え ");
  sheet::Sheet dig;
  LayOut(sprDig, dig);
  // The grey is shading alone: the cell still takes input.
  EXPECT_EQ(dig.CellAt(7, 1)->style.backColor, 0xE4E4E4);
  EXPECT_TRUE(dig.IsEditable(7, 1));
}

}  // namespace

}  // namespace buga_arsi_core_test
}  // namespace
