// The SSL/QSA-anchor editor's core: which member each value cell shows (from
// the editor's mapping table), the cells and bases that pass through
// untouched, and the round trip of the whole block.
#include "cost/settings/buga/BugaA5Core.h"

#include <functional>
#include <string>

#include "cost/anchor/tests/CostCase.h"
#include "cost/settings/buga/tests/AncEditorFixture.h"

namespace {
namespace buga_a5_core_test {

namespace {

using namespace BugaA5Core;
using ancfixture::Bytes;
using ancfixture::FakeControls;

class BugaA5CoreTest : public ancfixture::Delivered {
 protected:
  void SetUp() override {
    Delivered::SetUp();
    ed.usrBugaA5 = Data().Anc5;
    // Sizes the delivered block lacks: enlarging size 6, expansion day 5 and value 11 of the injection lists.
    auto& k = ed.usrBugaA5.Kakukou;
    k.intCnt = 6;
    k.Hensei.resize(7);
    k.Buga.resize(7, k.Buga[1]);
    ed.usrBugaA5.Kakukei.intBugaCnt = 5;
    ed.usrBugaA5.Kakukei.sglBuga.resize(6);
    for (auto& ext : ed.usrBugaA5.Pour.Extra) ext.intCnt = 11, ext.sglVal.resize(12);
    ancfixture::Stamp(ed.usrBugaA5);
    for (int g = 0; g < kGridCount; ++g) LayOut(g, c.Grid(g));
  }
  Editor ed;
  FakeControls c{kGridCount};
};

struct CellCase {
  int grid;
  int32_t col, row;
  std::function<float(const typBUGA_ANC5&)> member;
};

TEST_F(BugaA5CoreTest, EachCellShowsTheMemberOfTheMappingTable) {
  const std::vector<CellCase> cases = {
      {sprHenseiAnc, 1, 1, [](auto& b) { return b.Dig.Hensei[1][0].sglVal[0]; }},
      {sprHenseiAnc, 3, 6, [](auto& b) { return b.Dig.Hensei[6][0].sglVal[2]; }},
      {sprHenseiAnc, 2, 7, [](auto& b) { return b.Dig.Hensei[1][1].sglVal[1]; }},
      {sprHenseiAnc, 1, 13, [](auto& b) { return b.Sounyuu.Hensei.sglVal[0]; }},
      {sprHenseiAnc, 2, 14, [](auto& b) { return b.Pour.Hensei.sglVal[1]; }},
      {sprHenseiAnc, 3, 15, [](auto& b) { return b.Fix.Hensei.sglVal[2]; }},
      {sprHenseiAnc, 1, 16, [](auto& b) { return b.MachineMove.Hensei.sglVal[0]; }},
      {sprHenseiAncKakukou, 1, 4, [](auto& b) { return b.Kakukou.Hensei[4].sglVal[0]; }},  // P400
      {sprHenseiAncKakukou, 3, 6, [](auto& b) { return b.Kakukei.Hensei[2].sglVal[2]; }},  // 拡径 70M
      {sprDig, 1, 1, [](auto& b) { return b.Dig.Buga[1][0][0].sglVal[2]; }},
      {sprDig, 6, 5, [](auto& b) { return b.Dig.Buga[5][0][0].sglVal[7]; }},   // 玉石, last single-pipe soil
      {sprDig, 9, 12, [](auto& b) { return b.Dig.Buga[6][1][0].sglVal[10]; }},  // hidden φ999
      {sprPipe0, 3, 2, [](auto& b) { return b.Dig.Sonmo.Sets[0].Vals[3][0].sglVal[3]; }},
      {sprPipe0, 7, 5, [](auto& b) { return b.Dig.Sonmo.Sets[0].Vals[5][0].sglVal[7]; }},
      {sprPipe1, 2, 5, [](auto& b) { return b.Dig.Sonmo.Sets[0].Vals[2][1].sglVal[2]; }},
      {sprPipe1, 10, 8, [](auto& b) { return b.Dig.Sonmo.Sets[0].Vals[9][1].sglVal[10]; }},
      {sprWDig2, 3, 2, [](auto& b) { return b.Kakukou.Buga[2][0].Lists[0].sglVal[2]; }},   // 35M 粘性土
      {sprWDig2, 9, 11, [](auto& b) { return b.Kakukou.Buga[5][1].Lists[0].sglVal[8]; }},  // P400 軟岩
      {sprWDig2, 11, 12, [](auto& b) { return b.Kakukou.Buga[6][1].Lists[0].sglVal[10]; }},
      {sprWDigPipe, 4, 1, [](auto& b) { return b.Kakukou.Sonmo.Vals[0][0].sglVal[2]; }},
      {sprWDigPipe, 10, 6, [](auto& b) { return b.Kakukou.Sonmo.Vals[2][1].sglVal[8]; }},
      {sprProc, 1, 1, [](auto& b) { return b.Sounyuu.sglBuga[1]; }},
      {sprWKei, 1, 5, [](auto& b) { return b.Kakukei.sglBuga[5]; }},
      {sprPour, 1, 1, [](auto& b) { return b.Pour.sglBuga; }},
      {sprPourExt, 1, 1, [](auto& b) { return b.Pour.Extra[0].sglVal[11]; }},
      {sprPourExt, 1, 2, [](auto& b) { return b.Pour.Extra[1].sglVal[11]; }},
      {sprFix, 4, 1, [](auto& b) { return b.Fix.sglBuga[4]; }},  // hidden 2000kN 以上
      {sprMachineMove, 1, 1, [](auto& b) { return b.MachineMove.sglBuga; }},
      {sprAshiba, 1, 2, [](auto& b) { return b.Ashiba.Buga.sglVal[4]; }},  // とび工
      {sprAshiba, 1, 3, [](auto& b) { return b.Ashiba.Buga.sglVal[2]; }},
      {sprAshiba, 1, 4, [](auto& b) { return b.Ashiba.sglBuga2; }},
  };
  for (const CellCase& k : cases) {
    SCOPED_TRACE(testing::Message() << "grid " << k.grid << " col " << k.col << " row " << k.row);
    EXPECT_EQ(ed.CellText(k.grid, k.col, k.row), bugaanc::SglText(k.member(ed.usrBugaA5)));
  }
  // The single pipe's rock columns show no member.
  EXPECT_EQ(ed.CellField(sprDig, 7, 1), nullptr);
}

TEST_F(BugaA5CoreTest, ShowingAndReadingBackLeavesTheBlockAsItWas) {
  const std::string before = Bytes(ed.usrBugaA5);
  ed.ShowData(c);
  ed.ReadData(c);
  EXPECT_EQ(Bytes(ed.usrBugaA5), before);
}

TEST_F(BugaA5CoreTest, CellsAndBasesTheEditorDoesNotTake) {
  ed.ShowData(c);
  typBUGA_ANC5 want = ed.usrBugaA5;
  c.Grid(sprDig).SetText(8, 2, "5");  // 中硬岩 of the single pipe: no such rate, the cell is a label
  c.SetChoiceIndex(cboDigZ, 0);        // the drilling base is not read back
  c.SetChoiceIndex(cboPourZ, 2);       // the injection base is
  c.SetChoiceIndex(CboAshibaZ, -1);
  c.SetBoxText(imtWDigZ, "");          // an emptied enlarging rate is not entered
  want.Pour.Zappi.bytBase = 3;
  want.Ashiba.Zappi.bytBase = 0;
  want.Kakukou.Zappi[0].sglRate = bugaanc::kNotEntered;
  ed.ReadData(c);
  EXPECT_EQ(Bytes(ed.usrBugaA5), Bytes(want));
}


// On the delivered block the injection lists end at value 2: the grid shows
// them empty, and a rate typed there lengthens the lists instead of being lost.
class BugaA5Delivered : public ancfixture::Delivered {};

TEST_F(BugaA5Delivered, InjectionRateBeyondTheListIsKept) {
  Editor ed;
  ed.usrBugaA5 = Data().Anc5;
  FakeControls c{kGridCount};
  for (int g = 0; g < kGridCount; ++g) LayOut(g, c.Grid(g));
  const typBUGA_VALS before = ed.usrBugaA5.Pour.Extra[1];
  ed.ShowData(c);
  EXPECT_EQ(c.Grid(sprPourExt).GetText(1, 2), "");
  c.Grid(sprPourExt).SetText(1, 2, "1.3");
  ed.ReadData(c);
  const typBUGA_VALS& after = ed.usrBugaA5.Pour.Extra[1];
  ASSERT_EQ(after.intCnt, 11);
  ASSERT_EQ(after.sglVal.size(), 12u);
  EXPECT_FLOAT_EQ(after.sglVal[11], 1.3f);
  for (int i = 0; i <= before.intCnt; ++i) EXPECT_EQ(after.sglVal[i], before.sglVal[i]);
  for (int i = before.intCnt + 1; i < 11; ++i) EXPECT_EQ(after.sglVal[i], bugaanc::kNotEntered);
  // Its table grows with it, so the file saved reads without a notice: the
  // other list keeps its values and takes not-entered ones to the same end.
  const typBUGA_VALS& other = ed.usrBugaA5.Pour.Extra[0];
  const typBUGA_VALS& was = Data().Anc5.Pour.Extra[0];
  ASSERT_EQ(other.intCnt, 11);
  ASSERT_EQ(other.sglVal.size(), 12u);
  for (int i = 0; i <= was.intCnt; ++i) EXPECT_EQ(other.sglVal[i], was.sglVal[i]);
  for (int i = was.intCnt + 1; i <= 11; ++i) EXPECT_EQ(other.sglVal[i], bugaanc::kNotEntered);
  typBUGA_DATA saved = Data();
  saved.Anc5 = ed.usrBugaA5;
  EXPECT_FALSE(basF_BUGA::FindUnevenRow(saved));
}

// The hole enlarging of an SSL-M anchor (product 70) drilled with a double
// pipe on the delivered files: its first material lines carry the names and
// units the enlarging loss grid gives the M type's three materials, with the
// loss the labour-rate file holds for them in the anchorage soil (sand). The
// delivered parts once named two of them after drilling tools (拡孔ケーシング,
// ケーシングチューブ).
TEST(BugaA5DeliveredEnlarging, EnlargingMaterialLinesAreTheLossGridsMaterials) {
  costcase::Case c(1);
  c.choice.bytDigTypeANC = 1;
  typCOND_ANC& a = c.anc[1];
  a.intNo = 70;
  a.intAncTaiGeo = 3;
  costcase::Outcome r;
  costcase::Estimate(r, c);
  size_t item = 0;
  for (size_t i = 0; i < r.lines.size(); ++i)
    if (r.lines[i]->strName == "拡孔工(砂質土)") item = i;
  ASSERT_GT(item, 0u);
  size_t wear = item, machine = 0;
  while (wear > 0 && r.lines[wear]->strName != "損耗材料費") --wear;
  for (size_t i = wear; i > 0 && machine == 0; --i)
    if (r.lines[i]->strName == "ボーリングマシン運転") machine = i;
  ASSERT_GT(machine, 0u);
  sheet::Sheet grid;
  LayOut(sprWDigPipe, grid);
  const typBUGA_KAKUKOU& k = costcase::Data().buga.Anc5.Kakukou;
  // The three materials lead the lines between the machine and the wear class.
  ASSERT_GT(wear - machine, 4u);
  for (int m = 0; m < 3; ++m) {
    const clsAmount& l = *r.lines[machine + 1 + static_cast<size_t>(m)];
    EXPECT_EQ(l.strName, grid.GetText(2, m + 1));
    EXPECT_EQ(l.strTani, grid.GetText(3, m + 1));
    EXPECT_FLOAT_EQ(l.sglSuryo, k.Sonmo.Vals[static_cast<size_t>(m)][0].sglVal[3]) << l.strName;
  }
}

TEST(BugaA5Layout, HiddenRowsAndColumns) {
  sheet::Sheet dig, wdig, fix, wkei;
  LayOut(sprDig, dig);
  LayOut(sprWDig2, wdig);
  LayOut(sprFix, fix);
  LayOut(sprWKei, wkei);
  EXPECT_TRUE(dig.RowHidden(6));
  EXPECT_TRUE(dig.RowHidden(12));
  EXPECT_FALSE(dig.RowHidden(7));
  EXPECT_FALSE(dig.IsEditable(7, 1));  // 軟岩 of the single pipe
  EXPECT_TRUE(dig.IsEditable(7, 7));
  for (int r : {2, 3, 10, 11}) EXPECT_FALSE(wdig.RowHidden(r)) << r;
  for (int r : {1, 4, 5, 6, 7, 8, 9, 12}) EXPECT_TRUE(wdig.RowHidden(r)) << r;
  for (int col : {3, 4, 9}) EXPECT_FALSE(wdig.ColHidden(col)) << col;
  EXPECT_EQ(wdig.GetText(8, 0), "玉石  混り土");
  EXPECT_TRUE(fix.ColHidden(3));
  EXPECT_TRUE(fix.ColHidden(4));
  EXPECT_EQ(fix.GetText(2, 0), "1300kN\n未満");
  EXPECT_TRUE(wkei.RowHidden(3));
  EXPECT_EQ(wkei.GetText(0, 5), "P400");
}

}  // namespace

}  // namespace buga_a5_core_test
}  // namespace
