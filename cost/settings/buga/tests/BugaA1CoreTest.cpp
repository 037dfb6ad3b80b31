// The ministry-standard editor's grids without a window: which member each
// cell shows (worked from the maps of rows, columns and tool parts), the
// read back into the block, and a block with fewer entries than the grids.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cost/anchor/tests/CostCase.h"
#include "cost/settings/buga/BugaEditorCore.h"
#include "cost/settings/buga/frmBugaA1Core.h"
#include "platform/sheet/Sheet.h"

namespace {
namespace buga_a1_core_test {

namespace {

namespace core = frmBugaA1Core;
using bugaedit::kNotEntered;

typBUGA_VALS List(int count, float base, float step) {
  typBUGA_VALS l;
  l.intCnt = static_cast<int16_t>(count);
  for (int i = 0; i <= count; ++i) l.sglVal.push_back(base + step * static_cast<float>(i));
  return l;
}

// A block whose every value tells where it sits.
typBUGA_ANC1 Block() {
  typBUGA_ANC1 b;
  b.Dig.intCnt = 6;
  for (int d = 0; d <= 6; ++d) {
    b.Dig.Hensei.push_back(List(2, static_cast<float>(d), 0.1f));           // crew k of diameter d: d + k/10
    b.Dig.Buga.push_back({List(10, static_cast<float>(d), 0.01f),           // single: d + s/100
                          List(10, static_cast<float>(d) + 0.5f, 0.01f)});  // double: d + 0.5 + s/100
  }
  b.Dig.Sonmo.intCnt = 0;
  typBUGA_VALS2 set;
  set.intCnt = 9;
  for (int p = 0; p <= 9; ++p)
    set.Vals.push_back({List(10, 0.1f * static_cast<float>(p), 0.001f),            // single: p/10 + s/1000
                        List(10, 0.1f * static_cast<float>(p) + 0.05f, 0.001f)});  // double: + 0.05
  b.Dig.Sonmo.Sets.push_back(set);
  b.Proc.intCnt = 33;
  for (int i = 0; i <= 33; ++i) b.Proc.Hensei.push_back(List(2, 0.5f, 0.1f));
  b.Proc.Hensei[1] = List(2, 3, 0.1f);  // shown: 3.0 3.1 3.2
  b.Proc.Hensei[2] = List(2, 7, 0);     // differs from list 1
  b.Proc.intRowCnt = 9;
  b.Proc.intColCnt = 33;
  for (int l = 0; l <= 9; ++l) {
    b.Proc.sglBuga.emplace_back();
    for (int m = 0; m <= 33; ++m) b.Proc.sglBuga[l].push_back(static_cast<float>(l) + static_cast<float>(m) / 100);
  }
  b.Proc.intCorrCnt = 3;
  b.Proc.sglCorr = {9, 0.1f, 0.2f, 0.3f};
  b.Pour.Hensei = List(2, 1, 1);
  b.Pour.sglBuga = 2.5f;
  b.Pour.Extra = List(10, 1, 0.1f);  // soil s: 1 + s/10
  b.Fix.intCnt = 33;
  for (int i = 0; i <= 33; ++i) b.Fix.Hensei.push_back(List(2, 2, 0));
  b.Fix.intRowCnt = 4;
  b.Fix.intColCnt = 33;
  for (int l = 0; l <= 4; ++l) {
    b.Fix.sglBuga.emplace_back();
    for (int m = 0; m <= 33; ++m) b.Fix.sglBuga[l].push_back(static_cast<float>(l) + static_cast<float>(m) / 10);
  }
  b.MachineMove.Hensei = List(2, 4, 0.1f);
  b.MachineMove.sglBuga = 3.5f;
  b.Ashiba.Buga = List(4, 10, 1);  // crew k: 10 + k
  b.Ashiba.sglBuga2 = 0.5f;
  return b;
}

struct Sheets {
  std::unique_ptr<sheet::Sheet> s[11];
  core::Grids g;
  Sheets() {
    for (auto& p : s) p = std::make_unique<sheet::Sheet>();
    g = {s[0].get(), s[1].get(), {s[2].get(), s[3].get()}, s[4].get(), s[5].get(), s[6].get(), s[7].get(),
         s[8].get(), s[9].get(), s[10].get()};
    core::SetupGrids(g);
    core::SetRunTimeHeaders(g);
    core::HideRows(g);
  }
};

TEST(BugaA1Grids, EachCellShowsTheMemberItsMapsGive) {
  Sheets s;
  const core::Grids& g = s.g;
  core::ShowGrids(Block(), g);
  struct Case {
    sheet::Sheet* grid;
    int col, row;
    const char* text;
    const char* what;
  } cases[] = {
      {g.sprHenseiAnc, 3, 4, "4.2", "diameter 4, crew 2"},
      {g.sprHenseiAnc, 1, 7, "3.0", "processing crew list 1, crew 0"},
      {g.sprHenseiAnc, 2, 8, "2.0", "grouting crew 1"},
      {g.sprHenseiAnc, 3, 9, "2.0", "tensioning crew list 1"},
      {g.sprHenseiAnc, 2, 10, "4.1", "relocation crew 1"},
      {g.sprDig, 1, 1, "1.02", "diameter 1, single, clay (code 2)"},
      {g.sprDig, 9, 6, "6.10", "diameter 6, single, hard rock (code 10)"},
      {g.sprDig, 3, 9, "3.54", "diameter 3, double, code 4"},
      {g.sprPipe[0], 2, 2, "0.302", "single row 2 = part 3, code 2"},
      {g.sprPipe[0], 7, 4, "0.707", "single row 4 = part 7, code 7"},
      {g.sprPipe[0], 3, 5, "0.503", "single row 5 = part 5"},
      {g.sprPipe[1], 10, 1, "0.060", "double row 1 = part 0, code 10"},
      {g.sprPipe[1], 2, 2, "0.652", "double row 2 = part 6"},
      {g.sprPipe[1], 4, 8, "0.954", "double row 8 = part 9, code 4"},
      {g.sprProc, 2, 2, "1.08", "row 2 = method 8, column 2 = load class 1"},
      {g.sprProc, 4, 1, "3.01", "column 4 = load class 3"},
      {g.sprProc, 5, 1, "4.01", "column 5 = site, 2000kN and over = load class 4, as the estimate reads it"},
      {g.sprProc, 6, 11, "6.19", "column 6 = factory, below 400kN = load class 6, row 11 = method 19"},
      {g.sprProc, 9, 27, "9.32", "column 9 = load class 9, row 27 = method 32"},
      {g.sprProc, 1, 1, "仮設-残置式[KJS･KTB･SHS]", "method name"},
      {g.sprProcCorr, 2, 1, "0.20", "correction 2"},
      {g.sprPour, 1, 1, "2.5", "daily output"},
      {g.sprPourExt, 1, 1, "1.2", "row 1 = code 2"},
      {g.sprPourExt, 1, 9, "2.0", "row 9 = code 10"},
      {g.sprFix, 4, 26, "7.0", "load class 4, row 26 = method 30"},
      {g.sprFix, 1, 15, "3.0", "row 15 = method 20"},
      {g.sprMachineMove, 1, 1, "3.5", "moves per day"},
      {g.sprAshiba, 1, 1, "10.0", "crew 0"},
      {g.sprAshiba, 1, 2, "14.0", "row 2 = crew 4 (とび工)"},
      {g.sprAshiba, 1, 3, "12.0", "row 3 = crew 2"},
      {g.sprAshiba, 1, 4, "0.5", "crane days"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.grid->GetText(c.col, c.row), c.text) << c.what;
  // The SEEE types: the processing grid's name column writes a blank before
  // "型", the tensioning grid's row headers none.
  const struct {
    int row;
    const char *proc, *fix;
  } seee[] = {{2, "SEEE F 型", "SEEE F型"},       {3, "SEEE F-U 型", "SEEE F-U型"}, {4, "SEEE F-TB 型", "SEEE F-TB型"},
              {16, "SEEE F-TA 型", "SEEE F-TA型"}, {17, "SEEE F-UA 型", "SEEE F-UA型"}};
  for (const auto& m : seee) {
    EXPECT_EQ(g.sprProc->GetText(1, m.row), m.proc) << m.row;
    EXPECT_EQ(g.sprFix->GetText(0, m.row), m.fix) << m.row;
  }
  EXPECT_EQ(g.sprProc->GetText(2, 0), "400kN\n(40tf)\n未満");
  for (int r : {4, 5, 6, 7, 9, 12, 13, 18, 20, 21, 24, 25, 27}) {
    EXPECT_TRUE(g.sprProc->RowHidden(r)) << r;
    EXPECT_TRUE(g.sprFix->RowHidden(r)) << r;
  }
  EXPECT_FALSE(g.sprProc->RowHidden(8));
  EXPECT_EQ(g.sprProc->GetText(3, 4), "2.10") << "hidden rows are filled too: row 4 = method 10";
}

TEST(BugaA1Grids, ReadBackWritesEveryMemberAndLeavesTheRestAlone) {
  Sheets s;
  const core::Grids& g = s.g;
  const typBUGA_ANC1 original = Block();
  core::ShowGrids(original, g);
  typBUGA_ANC1 b = original;
  core::ReadGrids(g, b);
  // Unchanged cells read back the same values.
  EXPECT_FLOAT_EQ(b.Dig.Buga[3][1].sglVal[4], original.Dig.Buga[3][1].sglVal[4]);
  EXPECT_FLOAT_EQ(b.Proc.sglBuga[9][32], original.Proc.sglBuga[9][32]);

  g.sprHenseiAnc->SetText(1, 7, "1.5");  // processing crew 0
  g.sprHenseiAnc->SetText(2, 9, "0.5");  // tensioning crew 1
  g.sprDig->SetText(9, 1, "");           // a grey rock cell emptied
  g.sprProc->SetText(4, 5, "4.44");      // hidden row 5 = method 13, load class 3
  g.sprPipe[1]->SetText(5, 3, "0.999");  // double row 3 = part 1, code 5
  g.sprAshiba->SetText(1, 2, "8.5");     // crew 4
  g.sprPourExt->SetText(1, 3, "3.3");    // code 4
  core::ReadGrids(g, b);
  for (int i = 1; i <= 33; ++i) {
    EXPECT_FLOAT_EQ(b.Proc.Hensei[static_cast<size_t>(i)].sglVal[0], 1.5f) << "processing list " << i;
    EXPECT_FLOAT_EQ(b.Fix.Hensei[static_cast<size_t>(i)].sglVal[1], 0.5f) << "tensioning list " << i;
  }
  // List 2 took the shown crew of list 1.
  EXPECT_FLOAT_EQ(b.Proc.Hensei[2].sglVal[1], 3.1f);
  EXPECT_FLOAT_EQ(b.Proc.Hensei[0].sglVal[0], 0.5f) << "list 0 is not written";
  EXPECT_EQ(b.Dig.Buga[1][0].sglVal[10], kNotEntered);
  EXPECT_FLOAT_EQ(b.Proc.sglBuga[3][13], 4.44f);
  EXPECT_FLOAT_EQ(b.Dig.Sonmo.Sets[0].Vals[1][1].sglVal[5], 0.999f);
  EXPECT_FLOAT_EQ(b.Ashiba.Buga.sglVal[4], 8.5f);
  EXPECT_FLOAT_EQ(b.Pour.Extra.sglVal[4], 3.3f);
  // Never shown: load class 5 of processing (no load class), scaffold crews
  // 1 and 3, the first correction, parts and methods without a row.
  for (int m = 0; m <= 33; ++m) EXPECT_FLOAT_EQ(b.Proc.sglBuga[5][static_cast<size_t>(m)], 5 + m / 100.0f);
  EXPECT_FLOAT_EQ(b.Ashiba.Buga.sglVal[1], 11);
  EXPECT_FLOAT_EQ(b.Ashiba.Buga.sglVal[3], 13);
  EXPECT_FLOAT_EQ(b.Proc.sglCorr[0], 9);
  EXPECT_FLOAT_EQ(b.Proc.sglBuga[1][17], 1.17f);                   // method 17 has no row
  EXPECT_FLOAT_EQ(b.Dig.Sonmo.Sets[0].Vals[3][1].sglVal[5], 0.355f);  // part 3 has no double-pipe row
  EXPECT_FLOAT_EQ(b.Dig.Hensei[0].sglVal[0], 0);                     // diameter 0 is not shown
}

// The drilling grid shows two decimals while a file may hold three (the
// delivered rates do: 0.302 days per 10 m). Saving after an edit elsewhere
// must not cut the rates the user left as shown; a typed rate is taken.
TEST(BugaA1Grids, DrillingRatesLeftAsShownKeepTheirDigits) {
  Sheets s;
  const core::Grids& g = s.g;
  typBUGA_ANC1 original = Block();
  original.Dig.Buga[1][1].sglVal[3] = 0.302f;  // row 7 (φ90, double), sand
  original.Dig.Buga[3][0].sglVal[5] = 0.418f;  // row 3 (φ135, single), gravel
  original.Dig.Buga[3][0].sglVal[4] = 0.305f;  // a half on the display step
  original.Dig.Buga[3][0].sglVal[6] = 0.305f;
  core::ShowGrids(original, g);
  EXPECT_EQ(g.sprDig->GetText(2, 7), "0.30");
  g.sprHenseiAnc->SetText(3, 1, "2");  // the edit: φ90 drilling crew, labourers
  g.sprDig->SetText(4, 3, "0.45");     // gravel of φ135 typed anew
  g.sprDig->SetText(2, 9, "3.54");     // 3.53 typed over by the next step up
  g.sprDig->SetText(5, 3, "0.30");     // 0.305 (shown 0.31) typed over within half a step
  typBUGA_ANC1 b = original;
  core::ReadGrids(g, b);
  EXPECT_FLOAT_EQ(b.Dig.Hensei[1].sglVal[2], 2);
  EXPECT_FLOAT_EQ(b.Dig.Buga[1][1].sglVal[3], 0.302f);
  EXPECT_FLOAT_EQ(b.Dig.Buga[3][0].sglVal[4], 0.305f);
  EXPECT_FLOAT_EQ(b.Dig.Buga[3][0].sglVal[5], 0.45f);
  EXPECT_FLOAT_EQ(b.Dig.Buga[3][0].sglVal[3], original.Dig.Buga[3][0].sglVal[3]);
  EXPECT_FLOAT_EQ(b.Dig.Buga[3][1].sglVal[3], 3.54f);
  EXPECT_FLOAT_EQ(b.Dig.Buga[3][0].sglVal[6], 0.30f);
}

TEST(BugaA1Grids, ABlockSmallerThanTheGridsStaysInItsBounds) {
  Sheets s;
  const core::Grids& g = s.g;
  typBUGA_ANC1 b = Block();
  b.Dig.intCnt = 3;  // diameters 4-6 absent
  b.Dig.Hensei.resize(4);
  b.Dig.Buga.resize(4);
  b.Dig.Sonmo.Sets.clear();
  b.Proc.intRowCnt = 2;
  b.Proc.sglBuga.resize(3);
  b.MachineMove.Hensei = List(1, 4, 0);  // crews 0-1 only
  core::ShowGrids(b, g);
  EXPECT_EQ(g.sprHenseiAnc->GetText(1, 5), "");
  EXPECT_EQ(g.sprDig->GetText(1, 6), "");
  EXPECT_EQ(g.sprPipe[0]->GetText(2, 1), "");
  EXPECT_EQ(g.sprProc->GetText(5, 1), "");  // load class 3 absent
  EXPECT_EQ(g.sprHenseiAnc->GetText(3, 10), "");
  g.sprHenseiAnc->SetText(1, 5, "1");
  g.sprProc->SetText(5, 1, "2");
  g.sprPipe[0]->SetText(2, 1, "0.5");
  g.sprHenseiAnc->SetText(3, 10, "2.5");  // crew 2 of a list holding 0-1
  core::ReadGrids(g, b);
  EXPECT_EQ(b.Dig.Hensei.size(), 4u);
  EXPECT_EQ(b.Proc.sglBuga.size(), 3u);
  EXPECT_TRUE(b.Dig.Sonmo.Sets.empty());
  ASSERT_EQ(b.MachineMove.Hensei.intCnt, 2);  // a typed value is kept: the list grows
  EXPECT_FLOAT_EQ(b.MachineMove.Hensei.sglVal[2], 2.5f);
}

TEST(BugaA1Grids, ClearingKeepsUnitsAndMethodNames) {
  Sheets s;
  const core::Grids& g = s.g;
  core::ShowGrids(Block(), g);
  core::ClearGrids(g);
  EXPECT_EQ(g.sprDig->GetText(1, 1), "");
  EXPECT_EQ(g.sprPipe[0]->GetText(2, 1), "");
  EXPECT_EQ(g.sprPipe[0]->GetText(1, 3), "本");
  EXPECT_EQ(g.sprProc->GetText(2, 1), "");
  EXPECT_EQ(g.sprProc->GetText(1, 14), "スーパーフロテックアンカー");
  EXPECT_EQ(g.sprAshiba->GetText(1, 4), "");
}


// The wear lines of a drilling breakdown on the delivered files are named
// by the unit-price file's parts and carry the labour-rate file's rates: a
// user reads them against this editor. Each line names a tool of the loss
// grid of its pipe kind, with that row's unit and the rate the row shows
// (sand, soil code 3); the delivered parts once named the shank rod's wear
// a bit and the swivel's a sleeve.
TEST(BugaA1Grids, DeliveredWearLinesAreTheToolsTheLossGridsShow) {
  Sheets s;
  const core::Grids& g = s.g;
  core::ShowGrids(costcase::Data().buga.Anc1, g);
  for (uint8_t pipe : {0, 1}) {
    SCOPED_TRACE(pipe == 0 ? "single pipe" : "double pipe");
    costcase::Case c(1);
    c.choice.bytDigTypeANC = pipe;
    c.anc[1].usrDigL.sglLength[5] = basMath::kNS;  // sand alone
    costcase::Outcome r;
    costcase::Estimate(r, c);
    size_t first = 0, wear = 0;
    for (size_t i = 0; i < r.lines.size(); ++i) {
      if (first == 0 && r.lines[i]->strName == "機械運転・損料") first = i + 1;
      if (r.lines[i]->strName == "損耗材料費") {
        wear = i;
        break;
      }
    }
    ASSERT_GT(first, 0u);
    ASSERT_GT(wear, first + 1);
    const sheet::Sheet& grid = *g.sprPipe[pipe];
    const int rows = pipe == 0 ? 5 : 8;
    // The lines between the machine class and the wear class: one per tool
    // the pipe uses, then their total.
    ASSERT_EQ(wear - 1 - first, static_cast<size_t>(rows));
    for (size_t i = first; i + 1 < wear; ++i) {
      const clsAmount& l = *r.lines[i];
      int row = 0;
      for (int k = 1; k <= rows; ++k)
        if (grid.GetText(0, k) == l.strName) row = k;
      ASSERT_GT(row, 0) << l.strName << " is no tool of the loss grid";
      EXPECT_EQ(l.strTani, grid.GetText(1, row)) << l.strName;
      EXPECT_FLOAT_EQ(l.sglSuryo, std::stof(grid.GetText(3, row))) << l.strName;
    }
  }
}

}  // namespace

}  // namespace buga_a1_core_test
}  // namespace
