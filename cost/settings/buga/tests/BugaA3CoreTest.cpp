// The NM-anchor editor's core: which member each value cell shows (from the
// editor's mapping table), the tool-loss grids' drilling-length classes, the
// number boxes' texts, and that showing and reading back leaves the block
// as it was.
#include "cost/settings/buga/BugaA3Core.h"

#include <functional>

#include "cost/settings/BugaEdit.h"
#include "cost/settings/buga/tests/AncEditorFixture.h"

namespace {
namespace buga_a3_core_test {

namespace {

using namespace BugaA3Core;
using ancfixture::Bytes;
using ancfixture::FakeControls;

class BugaA3CoreTest : public ancfixture::Delivered {
 protected:
  void SetUp() override {
    Delivered::SetUp();
    ed.usrBugaA3 = Data().Anc3;
    ancfixture::Stamp(ed.usrBugaA3);
    for (int g = 0; g < kGridCount; ++g) LayOut(g, c.Grid(g));
    ed.ResetDigL(c);
  }
  Editor ed;
  FakeControls c{kGridCount};
};

struct CellCase {
  int grid;
  int32_t col, row;
  std::function<float(const typBUGA_ANC3&)> member;
};

TEST_F(BugaA3CoreTest, EachCellShowsTheMemberOfTheMappingTable) {
  ed.DigLIndex = {0, 3};  // single pipe shows class 1 (20m以下), double pipe class 4 (40m超え)
  const std::vector<CellCase> cases = {
      {sprHenseiAnc, 2, 1, [](auto& b) { return b.Dig.Hensei[1].sglVal[0]; }},
      {sprHenseiAnc, 4, 6, [](auto& b) { return b.Dig.Hensei[6].sglVal[2]; }},
      {sprHenseiAnc, 2, 7, [](auto& b) { return b.Move.Hensei[1].sglVal[0]; }},
      {sprHenseiAnc, 3, 12, [](auto& b) { return b.Move.Hensei[6].sglVal[1]; }},
      {sprHenseiAnc, 4, 13, [](auto& b) { return b.Proc.Hensei[0].sglVal[2]; }},
      {sprHenseiAnc, 2, 14, [](auto& b) { return b.Ins.Hensei.sglVal[0]; }},
      {sprHenseiAnc, 3, 15, [](auto& b) { return b.Pour.Hensei.sglVal[1]; }},
      {sprHenseiAnc, 4, 16, [](auto& b) { return b.Fix.Hensei.sglVal[2]; }},
      {sprHenseiAnc, 2, 17, [](auto& b) { return b.Head.Hensei.sglVal[0]; }},
      {sprDig, 1, 1, [](auto& b) { return b.Dig.Buga[1].sglVal[2]; }},   // φ90, 粘性土
      {sprDig, 6, 9, [](auto& b) { return b.Dig.Buga[6].sglVal[10]; }},  // φ999, 硬岩
      {sprDig, 7, 4, [](auto& b) { return b.Dig.DigLen.sglVal[5]; }},   // 削孔地質係数, 礫質土
      {sprTearGeo, 1, 1, [](auto& b) { return b.Dig.Sonmo2[0].sglVal[2]; }},
      {sprTearGeo, 1, 9, [](auto& b) { return b.Dig.Sonmo2[0].sglVal[10]; }},  // no number cell, still shown
      {sprTearGeo, 2, 9, [](auto& b) { return b.Dig.Sonmo2[1].sglVal[10]; }},
      {sprDigCorr, 1, 1, [](auto& b) { return b.Dig.sglCoef[0]; }},
      {sprDigCorr, 1, 2, [](auto& b) { return b.Dig.sglCoef[1]; }},
      {sprDigCorr, 1, 3, [](auto& b) { return b.Dig.sglCoef2; }},
      {sprDigCorr, 1, 4, [](auto& b) { return b.Dig.sglCoef3; }},
      {sprDigLength, 1, 1, [](auto& b) { return b.Dig.sglCorr[1]; }},
      {sprDigLength, 1, 4, [](auto& b) { return b.Dig.sglCorr[4]; }},
      // single-pipe rows 1-5 are parts 0, 3, 4, 7, 5; column = soil code
      {sprPipe0, 2, 1, [](auto& b) { return b.Dig.Sonmo.Sets[1].Vals[0][0].sglVal[2]; }},
      {sprPipe0, 3, 2, [](auto& b) { return b.Dig.Sonmo.Sets[1].Vals[3][0].sglVal[3]; }},
      {sprPipe0, 6, 5, [](auto& b) { return b.Dig.Sonmo.Sets[1].Vals[5][0].sglVal[6]; }},
      // double-pipe rows 1-8 are parts 0, 6, 1, 4, 2, 7, 8, 5
      {sprPipe1, 2, 2, [](auto& b) { return b.Dig.Sonmo.Sets[4].Vals[6][1].sglVal[2]; }},
      {sprPipe1, 7, 7, [](auto& b) { return b.Dig.Sonmo.Sets[4].Vals[8][1].sglVal[7]; }},
      {sprPipe1, 10, 8, [](auto& b) { return b.Dig.Sonmo.Sets[4].Vals[5][1].sglVal[10]; }},
      {sprProc, 3, 1, [](auto& b) { return b.Proc.sglBuga[3][0]; }},
      {sprIns, 1, 1, [](auto& b) { return b.Ins.sglBuga[1][1][0]; }},
      {sprIns, 3, 2, [](auto& b) { return b.Ins.sglBuga[2][3][0]; }},
      {sprPourExt, 1, 1, [](auto& b) { return b.Pour.Extra.sglVal[2]; }},
      {sprPourExt, 1, 9, [](auto& b) { return b.Pour.Extra.sglVal[10]; }},
      {sprFix, 3, 1, [](auto& b) { return b.Fix.sglBuga[3]; }},
      {sprHead, 2, 1, [](auto& b) { return b.Head.sglBuga[2]; }},
  };
  for (const CellCase& k : cases) {
    SCOPED_TRACE(testing::Message() << "grid " << k.grid << " col " << k.col << " row " << k.row);
    EXPECT_EQ(ed.CellText(k.grid, k.col, k.row), bugaanc::SglText(k.member(ed.usrBugaA3)));
  }
}

TEST_F(BugaA3CoreTest, BoxesShowTheirMembers) {
  const typBUGA_ANC3& b = ed.usrBugaA3;
  EXPECT_EQ(ed.BoxField(imtDigZ), &b.Dig.Zappi.sglRate);
  EXPECT_EQ(ed.BoxField(imtMove), &b.Move.sglBuga);
  EXPECT_EQ(ed.BoxField(imtProcZ), &b.Proc.Zappi.sglRate);
  EXPECT_EQ(ed.BoxField(imtInsZ), &b.Ins.Zappi.sglRate);
  EXPECT_EQ(ed.BoxField(imtPour), &b.Pour.sglBuga);
  EXPECT_EQ(ed.BoxField(imtHeadZ), &b.Head.Zappi.sglRate);
  EXPECT_EQ(ed.BoxField(imtAncZ), &b.Zappi.sglRate);
  EXPECT_EQ(ed.BaseField(imtFixZ), &b.Fix.Zappi.bytBase);
  EXPECT_EQ(ed.BaseField(imtAncZ), nullptr);  // the block's own base has no choice
}

TEST_F(BugaA3CoreTest, ShowingAndReadingBackLeavesTheBlockAsItWas) {
  const std::string before = Bytes(ed.usrBugaA3);
  ed.ShowData(c);
  ed.ReadData(c);
  EXPECT_EQ(Bytes(ed.usrBugaA3), before);
}

// The delivered head-treatment days are 0.05 and 0.06 while their cells show
// one decimal: an untouched cell keeps the stored value, a typed one is taken.
TEST_F(BugaA3CoreTest, StoredDecimalsSurviveASaveWithoutEdits) {
  ed.usrBugaA3 = Data().Anc3;
  const std::string before = Bytes(ed.usrBugaA3);
  ed.ShowData(c);
  EXPECT_EQ(c.Grid(sprHead).GetText(1, 1), "0.1");
  ed.ReadData(c);
  EXPECT_EQ(ed.usrBugaA3.Head.sglBuga[1], 0.05f);
  EXPECT_EQ(Bytes(ed.usrBugaA3), before);
  c.Grid(sprHead).SetText(2, 1, "0.2");
  ed.ReadData(c);
  EXPECT_EQ(ed.usrBugaA3.Head.sglBuga[2], 0.2f);
  EXPECT_EQ(ed.usrBugaA3.Head.sglBuga[1], 0.05f);
}

TEST_F(BugaA3CoreTest, AnEditedCellReachesItsMemberOnly) {
  ed.ShowData(c);
  typBUGA_ANC3 want = ed.usrBugaA3;
  c.Grid(sprIns).SetText(2, 2, "0.5");     // 30m以上, 700kN以下
  c.Grid(sprHenseiAnc).SetText(3, 9, "");  // 移設工 φ135 特殊作業員, emptied
  want.Ins.sglBuga[2][2][0] = 0.5f;
  want.Move.Hensei[3].sglVal[1] = bugaanc::kNotEntered;
  ed.ReadData(c);
  EXPECT_EQ(Bytes(ed.usrBugaA3), Bytes(want));
}

TEST_F(BugaA3CoreTest, ToolLossEntriesStayWithTheirDrillingLengthClass) {
  ed.usrBugaA3 = Data().Anc3;
  ed.ShowData(c);
  EXPECT_EQ(ed.DigLIndex[0], 0);
  EXPECT_EQ(ed.DigLIndex[1], 0);
  const typBUGA_ANC3 file = ed.usrBugaA3;
  // 30m以下 in the double pipe, enter a rate, 40m以下, back to 30m以下.
  c.SetChoiceIndex(cboDigL1, 1);
  ed.DigL_Click(c, 1, 1);
  c.Grid(sprPipe1).SetText(3, 1, "0.777");  // シャンクロッド, 砂質土
  c.SetChoiceIndex(cboDigL1, 2);
  ed.DigL_Click(c, 1, 1);
  EXPECT_EQ(c.Grid(sprPipe1).GetText(3, 1),
            bugaanc::ShownText(c.Grid(sprPipe1), 3, 1, file.Dig.Sonmo.Sets[3].Vals[0][1].sglVal[3]));
  c.SetChoiceIndex(cboDigL1, 1);
  ed.DigL_Click(c, 1, 1);
  EXPECT_EQ(c.Grid(sprPipe1).GetText(3, 1), "0.777");
  ed.ReadData(c);
  typBUGA_ANC3 want = file;
  want.Dig.Sonmo.Sets[2].Vals[0][1].sglVal[3] = 0.777f;
  EXPECT_EQ(Bytes(ed.usrBugaA3), Bytes(want));
  // The invalid-file state and the choices set by the editor itself are not acted on.
  c.SetChoiceIndex(cboDigL1, 3);
  ed.DigL_Click(c, 1, -1);
  EXPECT_EQ(ed.DigLIndex[1], 1);
}

TEST_F(BugaA3CoreTest, NumberBoxTexts) {
  struct Case {
    int box;
    float value;
    const char* shown;
  };
  const Case cases[] = {
      {imtMove, 0.25f, "0.25"},    {imtMove, 0.1234f, "0.123"}, {imtMove, 0.5f, "0.5"},
      {imtMove, 12.0f, ""},        // too wide for one integer place
      {imtPour, 1.2f, "1.200"},    {imtPour, 0.5f, "0.500"},    {imtPour, bugaanc::kNotEntered, ""},
      {imtDigZ, 12.6f, "13"},      {imtDigZ, 2.4f, "2"},        {imtAncZ, bugaanc::kNotEntered, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value);
    *ed.BoxField(k.box) = k.value;
    EXPECT_EQ(ed.BoxText(k.box), k.shown);
  }
}

TEST_F(BugaA3CoreTest, BoxesReadBackWithoutStoringANonNumber) {
  ed.ShowData(c);
  *ed.BoxField(imtMove) = 12.0f;  // cannot be shown: the empty box keeps it
  c.SetBoxText(imtMove, "");
  *ed.BoxField(imtPour) = 0.5f;
  c.SetBoxText(imtPour, "x");       // not a number: kept
  c.SetBoxText(imtDigZ, "13 ");     // a rate of 12.6 shown as 13 is saved as 13
  c.SetChoiceIndex(cboMoveZ, -1);   // no cost base chosen
  c.SetChoiceIndex(cboProcZ, 6);    // 全合計
  ed.usrBugaA3.Zappi.bytBase = 9;   // no choice shows it; written back as read
  ed.ReadData(c);
  EXPECT_EQ(ed.usrBugaA3.Move.sglBuga, 12.0f);
  EXPECT_EQ(ed.usrBugaA3.Pour.sglBuga, 0.5f);
  EXPECT_EQ(ed.usrBugaA3.Dig.Zappi.sglRate, 13.0f);
  EXPECT_EQ(ed.usrBugaA3.Move.Zappi.bytBase, 0);
  EXPECT_EQ(ed.usrBugaA3.Proc.Zappi.bytBase, 7);
  EXPECT_EQ(ed.usrBugaA3.Zappi.bytBase, 9);
}

TEST_F(BugaA3CoreTest, ClearDataKeepsTheLabelColumns) {
  ed.ShowData(c);
  Editor::ClearData(c);
  EXPECT_EQ(c.Grid(sprHenseiAnc).GetText(1, 1), "φ90");
  EXPECT_EQ(c.Grid(sprHenseiAnc).GetText(2, 1), "");
  EXPECT_EQ(c.Grid(sprPipe1).GetText(1, 4), "本");
  EXPECT_EQ(c.Grid(sprPipe1).GetText(2, 4), "");
  EXPECT_EQ(c.Grid(sprDig).GetText(7, 9), "");
  EXPECT_EQ(c.ChoiceIndex(cboDigL0), -1);
  EXPECT_EQ(c.ChoiceIndex(cboHeadZ), -1);
  EXPECT_EQ(c.BoxText(imtPour), "");
}

TEST(BugaA3Layout, HeadersAndNumberCells) {
  sheet::Sheet s;
  LayOut(sprIns, s);
  EXPECT_EQ(s.GetText(1, sheet::kSpreadHeader), "設計荷重");
  EXPECT_EQ(s.GetText(3, 0), "700kN\n(70tf)\n超え");
  EXPECT_EQ(s.GetText(0, 2), "           30m以上");
  const sheet::Cell* cell = s.CellAt(2, 2);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->style.type, sheet::CellTypeFloat);
  EXPECT_EQ(cell->style.decimals, 3);
  EXPECT_DOUBLE_EQ(cell->style.min, 0.001);
  EXPECT_DOUBLE_EQ(cell->style.max, 1.0);

  sheet::Sheet pour;
  LayOut(sprPourExt, pour);
  EXPECT_EQ(pour.GetText(0, 3), "崩質土");  // the other soil grids say 崩積土
  sheet::Sheet dig;
  LayOut(sprDig, dig);
  EXPECT_EQ(dig.GetText(0, 3), "崩積土");
  sheet::Sheet head;
  LayOut(sprHead, head);
  EXPECT_EQ(head.GetText(1, 0), "700kN\n(70tf)\n以下");
  EXPECT_EQ(head.MaxCols(), 2);
  sheet::Sheet tear;
  LayOut(sprTearGeo, tear);
  EXPECT_NE(tear.CellAt(1, 6)->style.type, sheet::CellTypeFloat);  // 玉石 of the single pipe
  EXPECT_EQ(tear.CellAt(2, 6)->style.type, sheet::CellTypeFloat);
}

}  // namespace

}  // namespace buga_a3_core_test
}  // namespace
