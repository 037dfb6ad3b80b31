// The cells of the rate panels of the cast-in-place bodies, the spray frame,
// the universal board, the PC frame, the PUC plate, the fit frame and the
// three hidden panels: which member each cell shows and takes back, worked
// from the panels' mapping tables on a record whose every member is told
// apart, and what passes through untouched.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "cost/settings/bugah/BugaHCells.h"
#include "platform/vb/vb.h"

namespace {

constexpr float kNS = vb::kCostNotEnteredSng;

// The grids as a map of texts and drop-down selections.
class FakeIO final : public bugah::CellIO {
 public:
  using Key = std::tuple<std::string, int32_t, int32_t>;
  std::map<Key, std::string> text;
  std::map<Key, int16_t> sel;
  std::string Text(const std::string& g, int32_t c, int32_t r) override { return text[{g, c, r}]; }
  void SetText(const std::string& g, int32_t c, int32_t r, const std::string& t) override { text[{g, c, r}] = t; }
  int16_t Selected(const std::string& g, int32_t c, int32_t r) override {
    auto it = sel.find({g, c, r});
    return it == sel.end() ? -1 : it->second;
  }
  void Select(const std::string& g, int32_t c, int32_t r, int16_t i) override { sel[{g, c, r}] = i; }
  std::string At(const char* g, int c, int r) { return text.at({g, c, r}); }
};

typBUGA_VALS Vals(std::vector<float> v) {
  typBUGA_VALS x;
  x.intCnt = static_cast<int16_t>(v.size()) - 1;
  x.sglVal = std::move(v);
  return x;
}

// A rate table whose values are base + element number (crew) and base + 50 + element (second list).
typBUGA_ITEM Item(float base, int crew, int second, uint8_t choice, float rate) {
  typBUGA_ITEM it;
  std::vector<float> h, b;
  for (int i = 0; i < crew; ++i) h.push_back(base + static_cast<float>(i));
  for (int i = 0; i < second; ++i) b.push_back(base + 50 + static_cast<float>(i));
  it.Hensei = Vals(h);
  it.intBugaCnt = static_cast<int16_t>(second - 1);
  it.sglBuga = b;
  it.Zappi = {choice, rate};
  it.Per = {7, "基"};
  return it;
}

typBUGA_DATA Fixture() {
  typBUGA_DATA w;
  const float bodies[4] = {100, 200, 300, 400};
  typBUGA_FR1* fr1[4] = {&w.Frame07, &w.Frame09, &w.Frame10, &w.Frame11};
  for (int n = 0; n < 4; ++n) {
    const float b = bodies[n];
    fr1[n]->Hensei = Vals({b + 0.01f, b + 0.02f});  // element 1 is shown nowhere
    fr1[n]->Buga = Vals({b + 1, b + 2, b + 3, b + 4});
    fr1[n]->Zappi = {static_cast<uint8_t>(n + 2), b + 5};
    fr1[n]->sglVal = {b + 6, b + 7, b + 8};
  }
  w.Frame08.Zappi = {3, 12};
  w.Frame08.sglVal = {150, 200, 300, 400, 500, 600};
  w.Frame32.sglA = {1, 2, 3, 4, 5, 6};
  w.Frame32.sglB = {11, 12, 13, 14, 15, 16};
  w.Frame32.sglC = {21, 22, 23, 24, 25, 26, 27};
  w.Frame32.sglD = 31;
  w.Frame32.sglE = 32;
  w.Frame32.sglF = {41, 42, 43, 44, 45, 46};
  w.Frame12.Item = Item(10, 6, 4, 7, 5);
  w.Frame12.sglVal = {-0.1f, 0, 0.1f};
  w.Frame12.Zappi2 = {2, 3};
  w.Frame12.Zappi3 = {4, 1};
  w.Frame13.Item = Item(20, 6, 10, 0, 6);
  w.Frame13.sglVal = {-0.2f, 0.5f, 0.2f};
  w.Frame13.Zappi2 = {0, 4};
  w.Frame13.Zappi3 = {0, 2};
  w.Frame14.Item = Item(1, 3, 1, 1, 5);
  w.Frame14.sglVal = {-0.1f, 0, 0.1f};
  w.Frame14.Item2 = Item(30, 3, 1, 5, 6);
  w.Frame14.Zappi = {6, 7};
  w.Frame14.Extra = Vals({1.02f, 9});
  w.Frame14.sglVal2 = 20;
  for (typBUGA_FR5* f : {&w.Frame15, &w.Frame16}) {
    const float b = f == &w.Frame15 ? 0 : 500;
    f->Item1 = Item(b + 1, 6, 7, 1, b + 0.5f);
    f->Item2 = Item(b + 60, 4, 2, 2, b + 0.6f);
    f->Item3 = Item(b + 70, 5, 3, 3, b + 0.7f);
    f->Zappi = {4, b + 0.8f};
    f->Extra = Vals({b + 0.11f, b + 0.12f, b + 0.13f});
  }
  w.Frame17.Item = Item(80, 4, 6, 7, 9);
  w.Frame17.Zappi = {5, 8};
  return w;
}

TEST(BugaHCells, CastSprayAndUniversalBoardShowTheirMembers) {
  const typBUGA_DATA w = Fixture();
  FakeIO io;
  bugah::ShowCells(bugah::CastCells(), w, io);
  bugah::ShowCells(bugah::SprayCells(), w, io);
  bugah::ShowCells(bugah::UniversalCells(), w, io);
  // Column 1 is block 9, column 2 block 11 (block 10 is the spray frame's).
  EXPECT_EQ(io.At("sprGenbaCorr", 1, 1), "100.01");  // reinforcement: list 1, element 0
  EXPECT_EQ(io.At("sprGenbaCorr", 2, 1), "200.01");
  EXPECT_EQ(io.At("sprGenbaCorr", 2, 2), "201");     // concrete factor: list 2, element 0
  EXPECT_EQ(io.At("sprGenbaCorr", 3, 4), "303");     // formwork factor: list 2, element 2
  EXPECT_EQ(io.At("sprGenbaCorr", 4, 5), "405");     // misc rate: the pair's value
  EXPECT_EQ(io.At("sprGenbaDay", 1, 1), "106");      // concrete work per day: value 1
  EXPECT_EQ(io.At("sprGenbaDay", 4, 3), "408");      // reinforcement per day: value 3
  EXPECT_EQ(io.At("sprGenbaWakuDay", 1, 1), "150");
  EXPECT_EQ(io.At("sprGenbaWakuDay", 1, 6), "600");
  EXPECT_EQ(io.At("SprdHontai", 2, 1), "1");         // anchors per board, type A
  EXPECT_EQ(io.At("SprdHontai", 3, 6), "16");        // body misc rate, type F
  EXPECT_EQ(io.At("SprdUragomeZp", 2, 7), "27");     // "50超過": values C element 6
  EXPECT_EQ(io.At("SprdCommon", 3, 1), "31");
  EXPECT_EQ(io.At("SprdCommon", 3, 2), "32");
  EXPECT_EQ(io.At("SprdSekouKumitate", 3, 6), "46");
  // The four arrays of panel 23 are visited 6, 6, 7 and 6 rows deep.
  EXPECT_EQ(io.text.count({"SprdUragomeZp", 2, 8}), 0u);
  EXPECT_EQ(io.text.count({"SprdHontai", 2, 7}), 0u);
}

TEST(BugaHCells, ReadBackEmptyCellsAndMembersNoCellShows) {
  typBUGA_DATA w = Fixture();
  w.Frame09.sglVal[1] = kNS;  // not entered: an empty cell
  const typBUGA_DATA before = w;
  FakeIO io;
  const bugah::Cells cells = bugah::CastCells();
  bugah::ShowCells(cells, w, io);
  EXPECT_EQ(io.At("sprGenbaDay", 2, 2), "");
  io.SetText("sprGenbaDay", 1, 2, "41.5");
  io.SetText("sprGenbaCorr", 3, 5, "");  // cleared
  bugah::ReadCells(cells, w, io);
  EXPECT_EQ(w.Frame07.sglVal[1], 41.5f);
  EXPECT_EQ(w.Frame10.Zappi.sglRate, kNS);
  EXPECT_EQ(w.Frame09.sglVal[1], kNS);  // untouched empty stays not entered
  for (const typBUGA_FR1* f : {&w.Frame07, &w.Frame09, &w.Frame10, &w.Frame11}) {
    const typBUGA_FR1& o = f == &w.Frame07 ? before.Frame07 : f == &w.Frame09 ? before.Frame09
                          : f == &w.Frame10 ? before.Frame10 : before.Frame11;
    EXPECT_EQ(f->Zappi.bytBase, o.Zappi.bytBase);  // the base choice is not edited here
    EXPECT_EQ(f->Hensei.sglVal[1], o.Hensei.sglVal[1]);
    EXPECT_EQ(f->Buga.sglVal[3], o.Buga.sglVal[3]);
  }
}

TEST(BugaHCells, PlateFramesMapCrewInstallationsCorrectionAndBases) {
  const typBUGA_DATA w = Fixture();
  FakeIO io;
  bugah::ShowCells(bugah::PcCells(), w, io);
  bugah::ShowCells(bugah::PucCells(), w, io);
  bugah::ShowCells(bugah::FitCells(), w, io);
  // PC frame: crew columns 1..3 are list 1 elements 0, 2, 5; installations column k is element k.
  EXPECT_EQ(io.At("sprHenseiPC", 1, 1), "10");
  EXPECT_EQ(io.At("sprHenseiPC", 2, 1), "12");
  EXPECT_EQ(io.At("sprHenseiPC", 3, 1), "15");
  EXPECT_EQ(io.At("sprSetPc", 1, 1), "61");
  EXPECT_EQ(io.At("sprSetPc", 3, 1), "63");
  EXPECT_EQ(io.At("sprSetCorrPC", 1, 1), "-0.1");  // values in column 1 of the PC grid
  EXPECT_EQ(io.sel.at({"sprZappiPC", 1, 1}), 6);   // choice 7 "全合計"
  EXPECT_EQ(io.At("sprZappiPC", 2, 1), "5");
  EXPECT_EQ(io.At("sprZappiPC", 2, 2), "3");       // pair 1: the patent royalty
  EXPECT_EQ(io.At("sprZappiPC", 2, 3), "1");       // pair 2
  // PUC plate: row 9 is element 9; the values of its correction grid stand in column 2.
  EXPECT_EQ(io.At("sprSetPUC", 1, 1), "71");
  EXPECT_EQ(io.At("sprSetPUC", 1, 9), "79");
  EXPECT_EQ(io.At("sprSetCorrPUC", 2, 2), "0.5");
  EXPECT_EQ(io.sel.at({"sprZappiPUC", 1, 1}), -1);  // choice 0: nothing selected
  // Fit frame: crew elements 0, 1, 2; concrete placing by rows.
  EXPECT_EQ(io.At("sprHenseiFF", 2, 1), "2");
  EXPECT_EQ(io.At("sprConFF", 1, 3), "32");
  EXPECT_EQ(io.At("sprConFF", 1, 4), "80");    // pump hours: table 2, list 2, element 0
  EXPECT_EQ(io.At("sprConFF", 1, 5), "1.02");  // concrete factor: the block's list
  EXPECT_EQ(io.sel.at({"sprZappiFF", 1, 2}), 4);  // table 2's choice 5
  EXPECT_EQ(io.At("sprZappiFF", 2, 3), "7");
}

TEST(BugaHCells, PlateReadBackKeepsWhatNoCellShows) {
  typBUGA_DATA w = Fixture();
  const typBUGA_DATA before = w;
  FakeIO io;
  bugah::Cells cells = bugah::PcCells();
  for (const auto& c : bugah::PucCells()) cells.push_back(c);
  for (const auto& c : bugah::FitCells()) cells.push_back(c);
  bugah::ShowCells(cells, w, io);
  io.Select("sprZappiPC", 1, 1, 4);   // "労務費+材料費"
  io.Select("sprZappiFF", 1, 2, -1);  // nothing
  io.SetText("sprHenseiPUC", 3, 1, "4");
  bugah::ReadCells(cells, w, io);
  EXPECT_EQ(w.Frame12.Item.Zappi.bytBase, 5);
  EXPECT_EQ(w.Frame14.Item2.Zappi.bytBase, 0);
  EXPECT_EQ(w.Frame13.Item.Hensei.sglVal[5], 4.0f);  // ブロック工
  EXPECT_EQ(w.Frame13.Item.Zappi.bytBase, 0);        // 0 shown as nothing, saved as 0
  // Crew elements 1, 3, 4 and installations element 0 pass through.
  for (int e : {1, 3, 4}) EXPECT_EQ(w.Frame12.Item.Hensei.sglVal[static_cast<size_t>(e)], before.Frame12.Item.Hensei.sglVal[static_cast<size_t>(e)]);
  EXPECT_EQ(w.Frame12.Item.sglBuga[0], before.Frame12.Item.sglBuga[0]);
  EXPECT_EQ(w.Frame13.Item.sglBuga[0], before.Frame13.Item.sglBuga[0]);
  EXPECT_EQ(w.Frame12.Zappi2.bytBase, 2);
  EXPECT_EQ(w.Frame14.Zappi.bytBase, 6);
  EXPECT_EQ(w.Frame12.Item.Per.strUnit, "基");
  EXPECT_EQ(w.Frame14.Extra.sglVal[1], 9.0f);
  EXPECT_EQ(w.Frame14.sglVal2, 20.0f);  // the number box is the window's
}

TEST(BugaHCells, HiddenPanelsPassTheirBlocksThrough) {
  typBUGA_DATA w = Fixture();
  FakeIO io;
  bugah::Cells cells = bugah::CrossBeamCells(false);
  for (const auto& c : bugah::CrossBeamCells(true)) cells.push_back(c);
  for (const auto& c : bugah::FfuCells()) cells.push_back(c);
  bugah::ShowCells(cells, w, io);
  // Crew columns: elements 0, 3, 1, 4; the mortar rows 1-4 elements 0, 3, 1, 2.
  EXPECT_EQ(io.At("sprHenseiCB", 2, 1), "4");
  EXPECT_EQ(io.At("sprHenseiCB", 4, 1), "5");
  EXPECT_EQ(io.At("sprSetCB", 5, 1), "56");
  EXPECT_EQ(io.At("sprMorKKE", 1, 2), "573");
  EXPECT_EQ(io.At("sprMorKKE", 1, 4), "572");
  EXPECT_EQ(io.At("sprMorKKE", 1, 6), "621");
  // Row 7 of the mortar grid and row 5 of the concrete grid: list elements 1 and 0.
  EXPECT_EQ(io.At("sprMorKKE", 1, 7), "500.12");
  EXPECT_EQ(io.At("sprConKKE", 1, 5), "500.11");
  EXPECT_EQ(io.sel.at({"sprZappiCB", 1, 3}), 2);
  EXPECT_EQ(io.At("sprZappiCB", 2, 4), "0.8");
  EXPECT_EQ(io.At("sprSetFFU", 3, 4), "134");
  EXPECT_EQ(io.sel.at({"sprZappiFFU", 1, 1}), 6);
  EXPECT_EQ(io.At("sprZappiFFU", 2, 2), "8");

  const typBUGA_DATA before = w;
  bugah::ReadCells(cells, w, io);
  auto same = [](const typBUGA_ITEM& a, const typBUGA_ITEM& b) {
    return a.Hensei.sglVal == b.Hensei.sglVal && a.sglBuga == b.sglBuga && a.Zappi.bytBase == b.Zappi.bytBase &&
           a.Zappi.sglRate == b.Zappi.sglRate && a.Per.intQty == b.Per.intQty && a.Per.strUnit == b.Per.strUnit;
  };
  for (auto [x, y] : {std::pair{&w.Frame15, &before.Frame15}, std::pair{&w.Frame16, &before.Frame16}}) {
    EXPECT_TRUE(same(x->Item1, y->Item1));
    EXPECT_TRUE(same(x->Item2, y->Item2));
    EXPECT_TRUE(same(x->Item3, y->Item3));
    EXPECT_EQ(x->Zappi.bytBase, 4);
    EXPECT_EQ(x->Extra.sglVal, y->Extra.sglVal);
  }
  EXPECT_TRUE(same(w.Frame17.Item, before.Frame17.Item));
  EXPECT_EQ(w.Frame17.Zappi.bytBase, 5);
}

TEST(BugaHCells, AShortListShowsEmptyAndGrowsOnlyForAValue) {
  typBUGA_DATA w = Fixture();
  w.Frame12.Item.intBugaCnt = 1;
  w.Frame12.Item.sglBuga = {60, 61};  // elements 2 and 3 missing
  FakeIO io;
  const bugah::Cells cells = bugah::PcCells();
  bugah::ShowCells(cells, w, io);
  EXPECT_EQ(io.At("sprSetPc", 2, 1), "");
  bugah::ReadCells(cells, w, io);
  EXPECT_EQ(w.Frame12.Item.sglBuga.size(), 2u);  // nothing entered: the list stays
  EXPECT_EQ(w.Frame12.Item.intBugaCnt, 1);
  io.SetText("sprSetPc", 3, 1, "7");
  bugah::ReadCells(cells, w, io);
  ASSERT_EQ(w.Frame12.Item.sglBuga.size(), 4u);
  EXPECT_EQ(w.Frame12.Item.intBugaCnt, 3);
  EXPECT_EQ(w.Frame12.Item.sglBuga[2], kNS);
  EXPECT_EQ(w.Frame12.Item.sglBuga[3], 7.0f);
}

TEST(BugaHCells, BasesAndTheTextBoxes) {
  EXPECT_EQ(bugah::ZappiBaseList(),
            "労務費\t機械運転費\t材料費\t労務費+機械運転費\t労務費+材料費\t機械運転費+材料費\t全合計");
  EXPECT_EQ(bugah::BaseItem(0), -1);
  EXPECT_EQ(bugah::BaseItem(1), 0);
  EXPECT_EQ(bugah::BaseItem(7), 6);
  EXPECT_EQ(bugah::BaseItem(8), -1);
  EXPECT_EQ(bugah::BaseChoice(-1), 0);
  EXPECT_EQ(bugah::BaseChoice(4), 5);
  // The fit frame's daily installations show as a whole number, halves away from zero.
  const std::pair<float, const char*> shown[] = {{2.5f, "3"}, {2.4f, "2"}, {12.0f, "12"}, {kNS, ""}, {0.0f, "0"}};
  for (const auto& [v, t] : shown) EXPECT_EQ(bugah::WholeBoxText(v), t) << v;
  EXPECT_EQ(bugah::BoxValue(" 6 "), 6.0f);
  EXPECT_EQ(bugah::BoxValue(""), kNS);
}

}  // namespace
