// The cell maps of the rate panels 7 to 17 and 19 to 22 on plain sheets:
// which cell shows which member (worked from the panels' tables), what a
// show and read-back without edits leaves of the blocks, short lists, and
// the three bands of the zabuton backfill grid.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cost/files/BugaFile.h"
#include "cost/settings/bugah/BugaHPanels2Core.h"
#include "platform/sheet/Sheet.h"

namespace {

using namespace bugahcells;
constexpr float NS = kNotSet;

// Every value of the reaction-body blocks set to its own whole number, every
// list 30 elements long, the choices running through 0 to 7.
struct Filler {
  static constexpr bool kReading = true;
  float next = 1;
  int choice = 0;
  void Push(const char*, int = -1, int = -1, int = -1) {}
  void Pop() {}
  void Count(const char*, int16_t& c, int64_t, int16_t max = 4096) { c = std::min<int16_t>(29, max); }
  void Val(const char*, int16_t& x, int = -1, int = -1, int = -1) { x = 3; }
  void Val(const char*, uint8_t& x, int = -1, int = -1, int = -1) { x = static_cast<uint8_t>(choice++ % 8); }
  void Val(const char*, float& x, int = -1, int = -1, int = -1) { x = next++; }
  void Val(const char*, std::string& x, int = -1, int = -1, int = -1) { x = "note"; }
};

typBUGA_DATA Filled() {
  typBUGA_DATA d;
  Filler f;
  Visit(f, d.Frame07), Visit(f, d.Frame08), Visit(f, d.Frame09), Visit(f, d.Frame10), Visit(f, d.Frame11);
  Visit(f, d.Frame12), Visit(f, d.Frame13), Visit(f, d.Frame14), Visit(f, d.Frame15), Visit(f, d.Frame16);
  Visit(f, d.Frame17), Visit(f, d.Frame18), Visit(f, d.Frame19), Visit(f, d.Frame20), Visit(f, d.Frame21);
  Visit(f, d.Frame22), Visit(f, d.Frame23), Visit(f, d.Frame24), Visit(f, d.Frame25), Visit(f, d.Frame26);
  Visit(f, d.Frame27), Visit(f, d.Frame29), Visit(f, d.Frame30), Visit(f, d.Frame31), Visit(f, d.Frame32);
  // The ACR cells stand for runs of list 2 that a save makes equal.
  std::vector<float>& acr = d.Frame21.Item.sglBuga;
  const std::pair<int, int> runs[] = {{1, 4}, {5, 8}, {9, 13}, {14, 17}, {18, 21}, {22, 26}};
  const int shown[] = {1, 5, 9, 14, 19, 23};
  for (int k = 0; k < 6; ++k)
    for (int e = runs[k].first; e <= runs[k].second; ++e) acr[static_cast<size_t>(e)] = acr[static_cast<size_t>(shown[k])];
  return d;
}

std::string Bytes(const typBUGA_DATA& d) { return basF_BUGA::BugaFileBytes(d, {}); }

// The grids of one panel, designed as the window designs them.
struct Sheets {
  std::map<std::string, sheet::Sheet> s;
  explicit Sheets(const PanelDef& p) {
    for (const std::string& n : p.grids) s[n];
    p.design(G());
    p.headers(G());
  }
  Grids G() {
    return [this](std::string_view n) -> sheet::Sheet& { return s.at(std::string(n)); };
  }
  sheet::Sheet& operator[](const char* n) { return s.at(n); }
};

const int kPanels[] = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22};

TEST(BugaHPanelCells, ShowAndReadWithoutEditsGiveBackEveryBlock) {
  // With every member a different number, a cell that shows one member and
  // stores into another changes the file; so does a member a panel should
  // not touch.
  const typBUGA_DATA original = Filled();
  for (int n : kPanels) {
    SCOPED_TRACE(n);
    const PanelDef* p = FindPanel(n);
    ASSERT_NE(p, nullptr);
    Sheets g(*p);
    typBUGA_DATA d = original;
    ShowPanel(*p, d, g.G());
    ReadPanel(*p, d, g.G());
    EXPECT_EQ(Bytes(d), Bytes(original));
  }
  EXPECT_EQ(FindPanel(19), nullptr);
  EXPECT_EQ(FindPanel(0), nullptr);
}

TEST(BugaHPanelCells, EmptyBlocksShowEmptyAndStayEmpty) {
  // A record whose lists hold nothing (a hand-made or damaged file): every
  // cell shows empty and nothing is written back or grown.
  const typBUGA_DATA empty;
  for (int n : kPanels) {
    SCOPED_TRACE(n);
    const PanelDef& p = *FindPanel(n);
    Sheets g(p);
    typBUGA_DATA d = empty;
    ShowPanel(p, d, g.G());
    ReadPanel(p, d, g.G());
    EXPECT_EQ(Bytes(d), Bytes(empty));
  }
  sheet::Sheet z;
  zabuton::Design(z);
  typBUGA_MATRIX m;
  zabuton::ShowAll(z, m, 0);
  zabuton::ShowType(z, m, 2);
  zabuton::ReadType(z, m, 2);
  zabuton::LockUnused(z, m);
  EXPECT_TRUE(m.Sets[2].sglA.empty());
  EXPECT_EQ(z.GetText(2, 2), "");
}

TEST(BugaHPanelCells, SuperMetalFrameCellsAndMembers) {
  typBUGA_DATA d = Filled();
  typBUGA_FR8& b = d.Frame19;
  b.Item[0].Hensei.sglVal = {1, 9, 3, 9, 9, 6, 9, 9, 9};
  b.Item[0].Hensei.intCnt = 8;
  b.Item[1].Hensei.sglVal = {2, 9, 7, 9, 9, 4, 9, 9, 9};
  b.Item[1].Hensei.intCnt = 8;
  b.Item[0].sglBuga = {3.6f, 5.4f, 8, 12.4f, 77};
  b.Item[0].intBugaCnt = 4;
  b.Item[1].sglBuga = {9, 66};
  b.Item[1].intBugaCnt = 1;
  b.sglVal = {-0.2f, NS, 0.1f};
  b.Item[0].Zappi = {7, 5};
  b.Item[1].Zappi = {2, 44};
  b.Zappi = {3, 1};
  const PanelDef& p = *FindPanel(7);
  Sheets g(p);
  ShowPanel(p, d, g.G());
  // crew: columns 世話役, ブロック工, 普通作業員 are trades 0, 5, 2
  struct Want {
    const char* grid;
    int col, row;
    const char* text;
  };
  const Want want[] = {
      {"sprSetKTB", 1, 1, "1"},       {"sprSetKTB", 2, 1, "6"},       {"sprSetKTB", 3, 1, "3"},
      {"sprSetKTB", 1, 2, "2"},       {"sprSetKTB", 2, 2, "4"},       {"sprSetKTB", 3, 2, "7"},
      {"SprdKTBSuetuke", 1, 1, "4"},  {"SprdKTBSuetuke", 2, 1, "5"},  {"SprdKTBSuetuke", 3, 1, "8"},
      {"SprdKTBSuetuke", 4, 1, "12"}, {"SprdKTBSuetuke", 5, 1, "9"},  {"sprSetCorrKTB", 2, 1, "-0.2"},
      {"sprSetCorrKTB", 2, 2, ""},    {"sprSetCorrKTB", 2, 3, "0.1"}, {"sprZappiKTB", 2, 1, "5"},
      {"sprZappiKTB", 2, 2, "1"},     {"sprZappiKTB", 1, 2, "全合計の"}, {"sprSetKTB", 0, 0, "形状"},
      {"sprZappiKTB", 0, 0, "工種"},  {"sprZappiKTB", 1, 0, "諸雑費"},
  };
  for (const Want& w : want) EXPECT_EQ(g[w.grid].GetText(w.col, w.row), w.text) << w.grid << w.col << w.row;
  EXPECT_EQ(g["sprZappiKTB"].DisplayText(1, 1), "全合計");
  // only the factor of "20 枚以上 30 枚未満" takes an entry
  EXPECT_FALSE(g["sprSetCorrKTB"].IsEditable(2, 1));
  EXPECT_TRUE(g["sprSetCorrKTB"].IsEditable(2, 2));
  EXPECT_FALSE(g["sprSetCorrKTB"].IsEditable(2, 3));

  // Edits: "ブロック工" of "オクト" is table 2 trade 5; an emptied cell is not set.
  g["sprSetKTB"].SetText(2, 2, "8");
  g["SprdKTBSuetuke"].SetText(5, 1, "");
  g["sprSetCorrKTB"].SetText(2, 2, "0.3");
  g["sprZappiKTB"].SetCol(1);
  g["sprZappiKTB"].SetRow(1);
  g["sprZappiKTB"].SetTypeComboBoxCurSel(-1);
  ReadPanel(p, d, g.G());
  EXPECT_EQ(b.Item[1].Hensei.sglVal, (std::vector<float>{2, 9, 7, 9, 9, 8, 9, 9, 9}));
  EXPECT_EQ(b.Item[0].sglBuga, (std::vector<float>{4, 5, 8, 12, 77}));  // whole numbers as shown
  EXPECT_EQ(b.Item[1].sglBuga, (std::vector<float>{NS, 66}));
  EXPECT_EQ(b.sglVal[1], 0.3f);
  EXPECT_EQ(b.Item[0].Zappi.bytBase, 0);
  EXPECT_EQ(b.Item[1].Zappi.bytBase, 2);  // table 2's pair is not shown
  EXPECT_EQ(b.Item[1].Zappi.sglRate, 44);
  EXPECT_EQ(b.Zappi.bytBase, 3);  // only the value of the block's pair is shown
}

TEST(BugaHPanelCells, KoalaInstallationRowsAndLockedCrewCells) {
  typBUGA_DATA d = Filled();
  typBUGA_FR10& b = d.Frame23;
  b.Item[0].sglBuga = {0.5f, 0.08f, 0.12f, 0.9f};
  b.Item[0].intBugaCnt = 3;
  b.Item[1].sglBuga = {0.6f, 0.15f};
  b.Item[1].intBugaCnt = 1;
  b.sglVal = {80, 120};
  const PanelDef& p = *FindPanel(13);
  Sheets g(p);
  ShowPanel(p, d, g.G());
  // rows クロス[一体型], セミスクエア, クロス[組立型]: t1 el 1, t1 el 2, t2 el 1
  EXPECT_EQ(g["SprdKALSuetuke"].GetText(1, 1), "0.08");
  EXPECT_EQ(g["SprdKALSuetuke"].GetText(1, 2), "0.12");
  EXPECT_EQ(g["SprdKALSuetuke"].GetText(1, 3), "0.15");
  EXPECT_EQ(g["SprdKALDayConstruct"].GetText(1, 2), "120.0");  // one decimal
  EXPECT_EQ(g["SprdKALSuetuke"].GetText(sheet::kSpreadHeader, 0), "形状");
  EXPECT_EQ(g["SprdKALSuetuke"].GetText(-999, 0), "単位");
  for (auto [c, r] : {std::pair{4, 1}, {2, 2}, {3, 2}}) EXPECT_FALSE(g["SprdKALHito"].IsEditable(c, r));
  EXPECT_FALSE(g["SprdKALDoshitu"].IsEditable(2, 1));
  // rows 1 to 4 of the costs are tables 1, 2, 3, 4
  b.Item2[1].Zappi = {7, 6};
  ShowPanel(p, d, g.G());
  EXPECT_EQ(g["SprdKALZappi"].DisplayText(1, 4), "全合計");
  EXPECT_EQ(g["SprdKALZappi"].GetText(2, 4), "6");
  g["SprdKALSuetuke"].SetText(1, 3, "0.2");
  ReadPanel(p, d, g.G());
  EXPECT_EQ(b.Item[1].sglBuga, (std::vector<float>{0.6f, 0.2f}));
  EXPECT_EQ(b.Item[0].sglBuga[0], 0.5f);  // element 0 is never shown
}

TEST(BugaHPanelCells, ZivovCostRowsFollowTheWorkItems) {
  typBUGA_DATA d = Filled();
  typBUGA_FR7& b = d.Frame18;
  typBUGA_ITEM* tables[] = {&b.Item1, &b.Item2, &b.Item3, &b.Item4, &b.Item5, &b.Item6, &b.Item7};
  for (int t = 1; t <= 7; ++t) tables[t - 1]->Zappi = {static_cast<uint8_t>(t), 10.0f * t};
  b.Zappi = {4, 2};
  b.sglVal[6] = 8;
  const PanelDef& p = *FindPanel(9);
  Sheets g(p);
  ShowPanel(p, d, g.G());
  // rows: guide pipe 1, base 7, bearing plate 2, protection 6, cage 3, formwork 4, spraying 5
  const int table[] = {1, 7, 2, 6, 3, 4, 5};
  sheet::Sheet& z = g["sprZappiZIVOV"];
  for (int r = 1; r <= 7; ++r) {
    z.SetCol(1);
    z.SetRow(r);
    EXPECT_EQ(z.TypeComboBoxCurSel(), table[r - 1] - 1) << r;
    EXPECT_EQ(z.GetText(2, r), std::to_string(10 * table[r - 1])) << r;
  }
  EXPECT_EQ(z.GetText(2, 8), "2");
  EXPECT_EQ(z.GetText(1, 8), "全合計の");
  z.SetText(2, 2, "3");  // 下地処理工
  z.SetText(2, 4, "4");  // 伝達筒内防触工
  z.SetText(2, 8, "9");
  ReadPanel(p, d, g.G());
  EXPECT_EQ(b.Item7.Zappi.sglRate, 3);
  EXPECT_EQ(b.Item6.Zappi.sglRate, 4);
  EXPECT_EQ(b.Item2.Zappi.sglRate, 20);
  EXPECT_EQ(b.Zappi.sglRate, 9);
  EXPECT_EQ(b.Zappi.bytBase, 4);
  EXPECT_EQ(g["sprDayZIVOV"].GetText(1, 7), "8.0");  // RC plate spraying is value 7
}

TEST(BugaHPanelCells, ZivovCrewRowsTakeTheirTrades) {
  typBUGA_DATA d = Filled();
  typBUGA_FR7& b = d.Frame18;
  for (int e = 0; e <= 8; ++e) b.Item3.Hensei.sglVal[static_cast<size_t>(e)] = 0.5f + e;  // trade e shows e + 0.5
  b.Extra.sglVal[2] = 0;
  const PanelDef& p = *FindPanel(8);
  Sheets g(p);
  ShowPanel(p, d, g.G());
  // cage rows 世話役, 鉄筋工, 法面工, 特殊運転工, 普通作業員 are trades 0, 8, 3, 6, 2
  const char* want[] = {"0.5", "8.5", "3.5", "6.5", "2.5"};
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(g["sprZIVOVBasket"].GetText(1, r), want[r - 1]) << r;
  EXPECT_EQ(g["sprZIVOVBasket"].GetText(1, 7), "0.00");  // the cage factor may be 0
  EXPECT_EQ(g["sprZIVOVBasket"].GetText(sheet::kSpreadHeader, 2), "鉄筋工");
  EXPECT_EQ(g["sprZIVOVBasket"].GetText(sheet::kSpreadHeader, 0), "名称");
  g["sprZIVOVBasket"].SetText(1, 2, "1.2");
  ReadPanel(p, d, g.G());
  EXPECT_EQ(b.Item3.Hensei.sglVal[8], 1.2f);
  EXPECT_EQ(b.Item3.Hensei.sglVal[7], 7.5f);  // not shown by the grid
}

TEST(BugaHPanelCells, AcrCellsWriteRunsOfTheirList) {
  typBUGA_DATA d = Filled();
  std::vector<float>& l2 = d.Frame21.Item.sglBuga;
  for (size_t e = 0; e < l2.size(); ++e) l2[e] = static_cast<float>(e);
  const PanelDef& p = *FindPanel(11);
  Sheets g(p);
  ShowPanel(p, d, g.G());
  const char* shown[2][3] = {{"1", "5", "9"}, {"14", "19", "23"}};
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(g["SprdACRSuetuke"].GetText(c, r), shown[r - 1][c - 1]);
  ReadPanel(p, d, g.G());
  // runs 1-4, 5-8, 9-13, 14-17, 18-21, 22-26 take their cell; 0 and 27 on stay
  const float want[] = {0, 1, 1, 1, 1, 5, 5, 5, 5, 9, 9, 9, 9, 9, 14, 14, 14, 14, 19, 19, 19, 19, 23, 23, 23, 23, 23, 27};
  for (size_t e = 0; e < std::size(want); ++e) EXPECT_EQ(l2[e], want[e]) << e;
}

TEST(BugaHPanelCells, PlateClassesAndReversedLists) {
  struct Case {
    int panel;
    typBUGA_FR11 typBUGA_DATA::*block;
    const char* grid;
    const char* shown[3];  // list 2 elements 0, 1, 2 hold 10, 20, 30
  };
  const Case cases[] = {
      {14, &typBUGA_DATA::Frame24, "SprdRCCSuetuke", {"10", "20", nullptr}},
      {15, &typBUGA_DATA::Frame25, "SprdKITSuetuke", {"30", "20", "10"}},  // heaviest first in the list
      {16, &typBUGA_DATA::Frame26, "SprdDSCSuetuke", {"10", "20", "30"}},
      {20, &typBUGA_DATA::Frame29, "SprdASSuetuke", {"30", "20", "10"}},
      {21, &typBUGA_DATA::Frame30, "SprdASRCSuetuke", {"10", "20", nullptr}},
      {22, &typBUGA_DATA::Frame31, "SprdESCONSuetuke", {"10", "20", "30"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.panel);
    typBUGA_DATA d = Filled();
    typBUGA_FR11& b = d.*k.block;
    b.Item.sglBuga[0] = 10, b.Item.sglBuga[1] = 20, b.Item.sglBuga[2] = 30.4f;
    const PanelDef& p = *FindPanel(k.panel);
    EXPECT_EQ(p.block, k.panel < 20 ? k.panel + 12 : k.panel + 10);
    Sheets g(p);
    ShowPanel(p, d, g.G());
    for (int c = 1; c <= 3; ++c)
      if (k.shown[c - 1]) {
        EXPECT_EQ(g[k.grid].GetText(c, 1), k.shown[c - 1]) << c;
      }
    g[k.grid].SetText(1, 1, "7");
    ReadPanel(p, d, g.G());
    const bool reversed = k.panel == 15 || k.panel == 20;
    EXPECT_EQ(b.Item.sglBuga[reversed ? 2 : 0], 7);
    EXPECT_EQ(b.Item.sglBuga[1], 20);
    if (!reversed && g[k.grid].MaxCols() == 3) {
      EXPECT_EQ(b.Item.sglBuga[2], 30);  // 30.4 shown and saved whole
    }
    if (g[k.grid].MaxCols() == 2) {
      EXPECT_EQ(b.Item.sglBuga[2], 30.4f);  // no third class: untouched
    }
  }
}

TEST(BugaHPanelCells, NotSetValuesShowEmptyAndStayNotSet) {
  typBUGA_DATA d = Filled();
  typBUGA_FR12& b = d.Frame27;
  b.Item[0].Hensei.sglVal[3] = NS;
  b.Item[1].sglBuga[0] = NS;
  b.Zappi.sglRate = NS;
  const PanelDef& p = *FindPanel(17);
  Sheets g(p);
  ShowPanel(p, d, g.G());
  EXPECT_EQ(g["SprdAPLSheetHito"].GetText(2, 1), "");
  EXPECT_EQ(g["sprConAPL"].GetText(1, 1), "");
  EXPECT_EQ(g["SprdZappiAPL"].GetText(2, 3), "");
  const float keptChoice = b.Zappi.bytBase;
  g["SprdAPLSheetHito"].SetText(1, 1, "0.125");
  ReadPanel(p, d, g.G());
  EXPECT_EQ(b.Item[0].Hensei.sglVal[3], NS);
  EXPECT_EQ(b.Item[1].sglBuga[0], NS);
  EXPECT_EQ(b.Zappi.sglRate, NS);
  EXPECT_EQ(b.Zappi.bytBase, keptChoice);
  EXPECT_EQ(b.Item[0].Hensei.sglVal[0], 0.125f);  // three decimals kept
}

TEST(BugaHPanelCells, ShortListsShowEmptyAndGrowOnlyForAnEntry) {
  typBUGA_DATA d = Filled();
  typBUGA_ITEM& it = d.Frame24.Item;  // RC cross block
  it.Hensei.intCnt = 1;
  it.Hensei.sglVal = {2, 3};
  it.intBugaCnt = 0;
  it.sglBuga = {6};
  const PanelDef& p = *FindPanel(14);
  Sheets g(p);
  ShowPanel(p, d, g.G());
  EXPECT_EQ(g["SprdRCCHito"].GetText(1, 1), "2.0");
  EXPECT_EQ(g["SprdRCCHito"].GetText(2, 1), "");  // trade 5 is beyond the list
  EXPECT_EQ(g["SprdRCCSuetuke"].GetText(2, 1), "");
  ReadPanel(p, d, g.G());
  EXPECT_EQ(it.Hensei.intCnt, 1);  // nothing entered: the lists stay as loaded
  EXPECT_EQ(it.intBugaCnt, 0);
  g["SprdRCCHito"].SetText(2, 1, "1.5");
  ReadPanel(p, d, g.G());
  EXPECT_EQ(it.Hensei.intCnt, 5);
  EXPECT_EQ(it.Hensei.sglVal, (std::vector<float>{2, 3, NS, NS, NS, 1.5f}));
}

TEST(BugaHPanelCells, InvalidFileClearsTheZivovGridsButNotTheirFixedTexts) {
  typBUGA_DATA d = Filled();
  for (int n : {8, 9}) {
    const PanelDef& p = *FindPanel(n);
    Sheets g(p);
    ShowPanel(p, d, g.G());
    ClearGrids(n, g.G());
    if (n == 8) {
      EXPECT_EQ(g["sprZIVOVPipe"].GetText(1, 1), "");
      EXPECT_EQ(g["sprZIVOVWaku"].GetText(1, 4), "");
      EXPECT_EQ(g["sprZIVOVWaku"].GetText(sheet::kSpreadHeader, 4), "型枠補正係数");
    } else {
      sheet::Sheet& z = g["sprZappiZIVOV"];
      z.SetCol(1);
      z.SetRow(6);
      EXPECT_EQ(z.TypeComboBoxCurSel(), -1);
      EXPECT_EQ(z.GetText(2, 3), "");
      EXPECT_EQ(z.GetText(1, 8), "全合計の");
      EXPECT_EQ(g["sprGRASPRC"].GetText(1, 13), "");
      EXPECT_NE(g["sprDayZIVOV"].GetText(1, 1), "");  // the daily outputs keep theirs
    }
  }
  // Other panels keep what they show.
  const PanelDef& p = *FindPanel(7);
  Sheets g(p);
  ShowPanel(p, d, g.G());
  ClearGrids(7, g.G());
  EXPECT_NE(g["sprSetKTB"].GetText(1, 1), "");
}

TEST(BugaHPanelCells, UntouchedCellsKeepLoadedDecimalsTypedOnesStoreTheirNumber) {
  typBUGA_DATA d = Filled();
  d.Frame20.Item.sglBuga[3] = 9.8f;  // ductile row 3: a whole-number cell
  d.Frame20.Item.sglBuga[4] = 9.8f;
  d.Frame21.Item.sglBuga[9] = 7.4f;  // ACR "A300" of the cross shape, run 9 to 13
  const PanelDef& dcr = *FindPanel(10);
  Sheets g(dcr);
  ShowPanel(dcr, d, g.G());
  EXPECT_EQ(g["SprdDCRSuetuke"].GetText(1, 3), "10");  // the cell rounds what it shows
  g["SprdDCRSuetuke"].SetText(1, 4, "10");               // the same text, typed
  g["SprdDCRSuetuke"].SetText(1, 5, "12");
  ReadPanel(dcr, d, g.G());
  EXPECT_EQ(d.Frame20.Item.sglBuga[3], 9.8f);
  EXPECT_EQ(d.Frame20.Item.sglBuga[4], 9.8f);  // unchanged text: nothing typed differs
  EXPECT_EQ(d.Frame20.Item.sglBuga[5], 12);
  const PanelDef& acr = *FindPanel(11);
  Sheets a(acr);
  ShowPanel(acr, d, a.G());
  ReadPanel(acr, d, a.G());
  for (int e = 9; e <= 13; ++e) EXPECT_EQ(d.Frame21.Item.sglBuga[static_cast<size_t>(e)], 7.4f) << e;
  a["SprdACRSuetuke"].SetText(3, 1, "8");
  ReadPanel(acr, d, a.G());
  for (int e = 9; e <= 13; ++e) EXPECT_EQ(d.Frame21.Item.sglBuga[static_cast<size_t>(e)], 8) << e;
}

TEST(BugaHPanelCells, WholeNumberAndNumberTexts) {
  EXPECT_EQ(WholeText(3.6f), "4");
  EXPECT_EQ(WholeText(5.4f), "5");
  EXPECT_EQ(WholeText(NS), "");
  EXPECT_EQ(WholeText(150), "150");  // wider than the box's two digits: still shown
  EXPECT_EQ(NumberText(0.25f), "0.25");
  EXPECT_EQ(CellNumber(""), NS);
  EXPECT_EQ(CellNumber("12.5"), 12.5f);
  EXPECT_EQ(bugah::ZappiBaseList(), "労務費\t機械運転費\t材料費\t労務費+機械運転費\t労務費+材料費\t機械運転費+材料費\t全合計");
}

// ---------------------------------------------------------------- zabuton

// Sizes 0..4; thicknesses 0..highThickness (5 cm apart from 5 cm).
typBUGA_MATRIX Matrix(int highThickness = 3) {
  typBUGA_MATRIX m;
  m.intCnt1 = 4;
  m.intCnt2 = static_cast<int16_t>(highThickness);
  const auto thicknesses = static_cast<size_t>(highThickness + 1);
  for (size_t i = 0; i < thicknesses; ++i) m.sglVal.push_back(5.0f * static_cast<float>(i + 1));
  for (int t = 0; t < 3; ++t) {
    typBUGA_MATRIXSET& s = m.Sets[static_cast<size_t>(t)];
    s.sglA = {150.0f + t, 200, 250, 300, 400};
    s.sglB.assign(5, std::vector<float>(thicknesses));
    // output (thickness i, size j) of type t is 100 t + 10 j + i, held by size first
    for (int j = 0; j < 5; ++j)
      for (size_t i = 0; i < thicknesses; ++i)
        s.sglB[static_cast<size_t>(j)][i] = 100.0f * t + 10.0f * j + static_cast<float>(i);
  }
  return m;
}

sheet::Sheet ZabutonGrid() {
  sheet::Sheet g;
  zabuton::Design(g);
  zabuton::SetHeaders(g);
  return g;
}

TEST(BugaHPanelZabuton, BandsRowsAndSizes) {
  const typBUGA_MATRIX m = Matrix();
  sheet::Sheet g = ZabutonGrid();
  zabuton::ShowAll(g, m, 0);
  zabuton::ShowType(g, m, 0);
  EXPECT_EQ(g.GetText(1, 1), "モルタルの平均厚さ\n(cm)");
  EXPECT_EQ(g.GetText(2, 1), "受圧板寸法 L");
  EXPECT_EQ(g.GetText(6, 3), "cm以下");
  EXPECT_EQ(g.GetText(2, 2), "150");
  EXPECT_EQ(g.GetText(1, 4), "5.0");
  // row 4 + 8t + i, column j + 2: type 3 (t 2), thickness 1, size 3 -> 231
  EXPECT_EQ(g.GetText(5, zabuton::BandRow(2, 1)), "231.0");
  EXPECT_EQ(g.GetText(3, zabuton::BandRow(1, 3)), "113.0");
  for (int r = 4; r <= 11; ++r) EXPECT_FALSE(g.RowHidden(r)) << r;
  for (int r = 12; r <= 27; ++r) EXPECT_TRUE(g.RowHidden(r)) << r;
  EXPECT_EQ(g.ActiveCol(), 2);
  EXPECT_EQ(g.ActiveRow(), 4);
  zabuton::ShowType(g, m, 1);
  EXPECT_EQ(g.GetText(2, 2), "151");
  for (int r : {4, 11, 20, 27}) EXPECT_TRUE(g.RowHidden(r)) << r;
  for (int r : {12, 19}) EXPECT_FALSE(g.RowHidden(r)) << r;
  EXPECT_EQ(g.ActiveRow(), 12);
}

TEST(BugaHPanelZabuton, SwitchingKeepsEditsOfTheLeftType) {
  typBUGA_MATRIX m = Matrix();
  sheet::Sheet g = ZabutonGrid();
  zabuton::ShowAll(g, m, 0);
  zabuton::ShowType(g, m, 0);
  g.SetText(3, zabuton::BandRow(0, 2), "55.5");  // type 1, thickness 2, size 1
  g.SetText(4, 2, "222");                        // type 1, size 2
  g.SetText(1, zabuton::BandRow(0, 0), "6");     // the shared thickness 0
  zabuton::ReadType(g, m, 0);
  zabuton::ShowType(g, m, 2);
  EXPECT_EQ(g.GetText(4, 2), "250");                    // type 3's sizes
  EXPECT_EQ(g.GetText(1, zabuton::BandRow(2, 0)), "6.0");  // thickness kept in step
  zabuton::ReadType(g, m, 2);
  zabuton::ShowType(g, m, 0);
  EXPECT_EQ(g.GetText(3, zabuton::BandRow(0, 2)), "55.5");
  EXPECT_EQ(m.Sets[0].sglB[1][2], 55.5f);
  EXPECT_EQ(m.Sets[0].sglA[2], 222);
  EXPECT_EQ(m.sglVal[0], 6);
  EXPECT_EQ(m.Sets[2].sglB[1][2], 212);  // type 3 as loaded
  // an emptied output is not set
  g.SetText(2, zabuton::BandRow(0, 3), "");
  zabuton::ReadType(g, m, 0);
  EXPECT_EQ(m.Sets[0].sglB[0][3], NS);
  // an output with more decimals than its cell stays as loaded until typed over
  m.Sets[1].sglB[2][1] = 12.34f;
  zabuton::ShowAll(g, m, 1);
  zabuton::ShowType(g, m, 1);
  EXPECT_EQ(g.GetText(4, zabuton::BandRow(1, 1)), "12.3");
  zabuton::ReadType(g, m, 1);
  EXPECT_EQ(m.Sets[1].sglB[2][1], 12.34f);
  g.SetText(4, zabuton::BandRow(1, 1), "12.5");
  zabuton::ReadType(g, m, 1);
  EXPECT_EQ(m.Sets[1].sglB[2][1], 12.5f);
}

// Five sizes and eight thicknesses fill the grid to its last cell, band by
// band, without one band running into the next.
TEST(BugaHPanelZabuton, TheLargestCountsFillEveryBandToItsLastCell) {
  typBUGA_MATRIX m = Matrix(7);
  sheet::Sheet g = ZabutonGrid();
  zabuton::LockUnused(g, m);
  zabuton::ShowAll(g, m, 2);
  zabuton::ShowType(g, m, 2);
  // 100 t + 10 j + i: the last cell of each band is thickness 7, size 4.
  const struct {
    int col, row;
    const char* text;
  } cells[] = {
      {6, 11, "47.0"},  {2, 12, "100.0"},  // band 1 ends at row 11, band 2 starts at row 12
      {6, 19, "147.0"}, {2, 20, "200.0"},  // band 2 ends at row 19
      {6, 27, "247.0"}, {1, 27, "40.0"},   // thickness 7 is 40 cm
      {6, 2, "400"},                       // size 4 of type 3
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(testing::Message() << c.col << "," << c.row);
    EXPECT_EQ(g.GetText(c.col, c.row), c.text);
    EXPECT_TRUE(g.IsEditable(c.col, c.row));
  }
  for (int r = 20; r <= 27; ++r) EXPECT_FALSE(g.RowHidden(r)) << r;
  g.SetText(6, 27, "88.8");
  g.SetText(6, 2, "450");
  zabuton::ReadType(g, m, 2);
  EXPECT_EQ(m.Sets[2].sglB[4][7], 88.8f);
  EXPECT_EQ(m.Sets[2].sglA[4], 450);
  EXPECT_EQ(m.Sets[1].sglB[4][7], 147);  // the band not shown keeps its value
}

TEST(BugaHPanelZabuton, CountsBeyondTheGridStayAsLoaded) {
  typBUGA_MATRIX m = Matrix();
  m.intCnt1 = 6;  // seven sizes: two more than the grid holds
  m.intCnt2 = 9;
  m.sglVal.resize(10, 25);
  for (typBUGA_MATRIXSET& s : m.Sets) {
    s.sglA.resize(7, 500);
    s.sglB.resize(7, std::vector<float>(10, 9));
    for (auto& row : s.sglB) row.resize(10, 9);
  }
  const typBUGA_MATRIX before = m;
  sheet::Sheet g = ZabutonGrid();
  zabuton::ShowAll(g, m, 0);
  zabuton::ShowType(g, m, 0);
  // band 2 starts at row 12 with type 2's first thickness, not with band 1's overflow
  EXPECT_EQ(g.GetText(2, zabuton::BandRow(1, 0)), "100.0");
  zabuton::ReadType(g, m, 0);
  EXPECT_EQ(m.Sets[0].sglA, before.Sets[0].sglA);
  EXPECT_EQ(m.Sets[0].sglB, before.Sets[0].sglB);
  EXPECT_EQ(m.sglVal, before.sglVal);
}

TEST(BugaHPanelZabuton, CellsOutsideTheCountsTakeNoEntry) {
  typBUGA_MATRIX m = Matrix();
  m.intCnt1 = 2;  // sizes 0..2: columns 2 to 4
  sheet::Sheet g = ZabutonGrid();
  zabuton::LockUnused(g, m);
  EXPECT_TRUE(g.IsEditable(4, 2));
  EXPECT_FALSE(g.IsEditable(5, 2));
  EXPECT_TRUE(g.IsEditable(1, zabuton::BandRow(0, 3)));
  EXPECT_FALSE(g.IsEditable(1, zabuton::BandRow(0, 4)));  // thickness 4 beyond count 3
  EXPECT_FALSE(g.IsEditable(6, zabuton::BandRow(1, 0)));
  EXPECT_TRUE(g.IsEditable(4, zabuton::BandRow(2, 3)));
}

}  // namespace
