// The reaction-body results of a case by slope range: the costs of each
// range from the case's estimates, the window's rows and totals, the sheet
// record, and the printed page and Word sheet made from it. Amounts are
// worked by hand in the comments.
#include <gtest/gtest.h>

#include <set>

#include <filesystem>
#include <set>

#include "MainEXE/autolayout/HanRept.h"
#include "MainEXE/autolayout/HanReptReport.h"
#include "platform/report/Report.h"
#include "platform/selvo/Selvo.h"
#include "platform/system/system.h"
#include "platform/testsupport/LackingFields.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/WordFills.h"
#include "platform/word/Word.h"

using namespace autolayout;

namespace {

constexpr int32_t NC = kCostNotComputed;

// Ranges: 0 with 2 rows, 1 not used, 2 with 3 rows, 3 used without rows.
std::array<int16_t, kRanges> Rows() {
  std::array<int16_t, kRanges> r;
  r.fill(-1);
  r[0] = 2;
  r[2] = 3;
  r[3] = 0;
  return r;
}

// Anchor rows 1..5 cost 1000, 1100, 1200, 1300, 1400 (total 6000); the two
// reaction-body entries (ranges 0 and 2) 50000 and 70000; maintenance per
// row 10, 10 (range 0) and 20, 20, 20 (range 2), total 80.
std::array<typESTY_RESULT, 3> Estimates() {
  std::array<typESTY_RESULT, 3> e;
  e[0].lngSumAnc = 6000;
  e[0].lngSumAncStep = {0, 1000, 1100, 1200, 1300, 1400};
  e[1].lngSumFrame = 120000;
  e[1].lngSumFrameStep = {0, 50000, 70000};
  e[2].lngSumIjikanri = 80;
  e[2].lngSumIjikanriStep = {0, 10, 10, 20, 20, 20};
  return e;
}

HanReptCase Case(const std::array<typESTY_RESULT, 3>& est, bool ijikanri) {
  HanReptCase c;
  c.rowCount = Rows();
  c.IjikanriTotal = SetRangeCosts(c.hani, c.rowCount, est, ijikanri);
  return c;
}

}  // namespace

TEST(HanReptCost, AdditionSumAndText) {
  struct {
    int32_t a, b, sum;
  } adds[] = {{2, 3, 5}, {NC, 5, NC}, {5, NC, NC}, {0, 0, 0}, {2147483647, 1, NC}};
  for (const auto& t : adds) EXPECT_EQ(AddCost(t.a, t.b), t.sum) << t.a << "+" << t.b;

  const std::vector<int32_t> list{1, 2, 3};
  const std::vector<int32_t> holed{1, NC, 4};
  struct {
    const std::vector<int32_t>* l;
    int first, last;
    int32_t sum;
  } sums[] = {{&list, 0, 2, 6}, {&list, 1, 1, 2}, {&list, 0, 3, NC}, {&list, -1, 1, NC},
              {&holed, 0, 0, 1}, {&holed, 0, 2, NC}, {&holed, 2, 2, 4}};
  for (const auto& t : sums) EXPECT_EQ(SumCost(*t.l, t.first, t.last), t.sum) << t.first << ".." << t.last;

  EXPECT_EQ(CostText(NC), "");
  EXPECT_EQ(CostText(0), "0");
  EXPECT_EQ(CostText(1234567), "1234567");
  EXPECT_EQ(CostText(-5), "-5");
}

TEST(HanReptCost, EachRangeGetsItsOwnRowsEntryAndMaintenance) {
  const HanReptCase c = Case(Estimates(), true);
  // The running row over all ranges: range 0 rows 1-2, range 2 rows 3-5.
  EXPECT_EQ(c.hani[0].RowValues, (std::vector<int32_t>{1000, 1100}));
  EXPECT_EQ(c.hani[2].RowValues, (std::vector<int32_t>{1200, 1300, 1400}));
  // A range not used and a range without rows: one element 0.
  EXPECT_EQ(c.hani[1].RowValues, (std::vector<int32_t>{0}));
  EXPECT_EQ(c.hani[3].RowValues, (std::vector<int32_t>{0}));
  // The reaction-body entries count only the ranges with rows.
  EXPECT_EQ(c.hani[0].ReportLong[1], 50000);
  EXPECT_EQ(c.hani[2].ReportLong[1], 70000);
  // Maintenance of a range's own rows: 10 + 10 = 20 and 3 x 20 = 60 (not
  // 3 x the second row's 10, which the range's position would pick).
  EXPECT_EQ(c.hani[0].ReportLong[2], 20);
  EXPECT_EQ(c.hani[2].ReportLong[2], 60);
  EXPECT_EQ(c.IjikanriTotal, 80);
}

TEST(HanReptCost, WhatTheEstimateDidNotPriceIsNotZeroYen) {
  // Reaction bodies and maintenance not priced, anchors priced.
  auto est = Estimates();
  est[1].lngSumFrame = NC;
  est[2].lngSumIjikanri = NC;
  HanReptCase c = Case(est, true);
  EXPECT_EQ(c.hani[0].ReportLong[1], NC);
  EXPECT_EQ(c.hani[2].ReportLong[2], NC);
  EXPECT_EQ(c.IjikanriTotal, NC);

  // Anchors not priced: the steps (possibly of an earlier case) are not read.
  est = Estimates();
  est[0].lngSumAnc = NC;
  c = Case(est, false);
  EXPECT_EQ(c.hani[2].RowValues, (std::vector<int32_t>{NC, NC, NC}));
  // Without maintenance it stays as it was and the total is 0.
  EXPECT_EQ(c.hani[0].ReportLong[2], 0);
  EXPECT_EQ(c.IjikanriTotal, 0);

  // Fewer steps than rows: the rows beyond them are not computed.
  est = Estimates();
  est[0].lngSumAncStep.resize(4);
  c = Case(est, false);
  EXPECT_EQ(c.hani[2].RowValues, (std::vector<int32_t>{1200, NC, NC}));
}

// The detailed anchor design writes the anchor rows and the maintenance of
// each range as the range results do, and leaves the reaction-body cost and
// the window's own columns as they were.
TEST(HanReptCost, DetailedDesignWritesAnchorsAndMaintenanceOnly) {
  for (const bool ijikanri : {true, false}) {
    SCOPED_TRACE(ijikanri);
    HaniKekkaSet hani{};
    for (typHanHaniKekka& e : hani) e.ReportLong = {11, 22, 33, 44};
    SetRangeAnchorCosts(hani, Rows(), Estimates(), ijikanri);
    EXPECT_EQ(hani[0].RowValues, (std::vector<int32_t>{1000, 1100}));
    EXPECT_EQ(hani[1].RowValues, (std::vector<int32_t>{0}));
    EXPECT_EQ(hani[2].RowValues, (std::vector<int32_t>{1200, 1300, 1400}));
    EXPECT_EQ(hani[3].RowValues, (std::vector<int32_t>{0}));
    // Maintenance of the range's own rows: 10 + 10 and 20 + 20 + 20; kept
    // as it was without maintenance, and in the ranges without rows.
    EXPECT_EQ(hani[0].ReportLong, (std::array<int32_t, 4>{11, 22, ijikanri ? 20 : 33, 44}));
    EXPECT_EQ(hani[2].ReportLong, (std::array<int32_t, 4>{11, 22, ijikanri ? 60 : 33, 44}));
    EXPECT_EQ(hani[1].ReportLong, (std::array<int32_t, 4>{11, 22, 33, 44}));
    EXPECT_EQ(hani[3].ReportLong, (std::array<int32_t, 4>{11, 22, 33, 44}));
  }
}

TEST(HanReptGrid, RowsPerRangeWithTotals) {
  HanReptCase c = Case(Estimates(), true);
  HanReptGrid g = FillHanReptGrid(c, {1, true});
  ASSERT_EQ(g.filled, 2);
  // Row 1 range 1 (2 rows, 1 span): 1000 + 1100 = 2100; 2100 + 50000 + 20 = 52120.
  // Row 2 range 3 (3 rows, 2 spans): 3900; 3900 + 70000 + 60 = 73960.
  struct {
    int row;
    const char *range, *spans, *an, *han, *iji, *sum;
  } rows[] = {{1, "1", "1", "2100", "50000", "20", "52120"}, {2, "3", "2", "3900", "70000", "60", "73960"}};
  for (const auto& r : rows) {
    const auto& t = g.cells[static_cast<size_t>(r.row)];
    EXPECT_EQ(t[2], r.range);
    EXPECT_EQ(t[3], r.spans);
    EXPECT_EQ(t[14], r.an);
    EXPECT_EQ(t[15], r.han);
    EXPECT_EQ(t[16], r.iji);
    EXPECT_EQ(t[17], r.sum);
  }
  EXPECT_EQ(g.rangeOfRow[1], 0);
  EXPECT_EQ(g.rangeOfRow[2], 2);
  EXPECT_EQ(g.rangeOfRow[3], -1);
  for (int r = 3; r <= kHanReptRows; ++r) EXPECT_EQ(g.cells[static_cast<size_t>(r)][3], "") << r;
  // Totals: 6000, 120000, the case's maintenance total 80; 126080.
  const auto& t = g.cells[kHanReptTotalRow];
  EXPECT_EQ(t[1], "合 計   ");
  EXPECT_EQ(t[14], "6000");
  EXPECT_EQ(t[15], "120000");
  EXPECT_EQ(t[16], "80");
  EXPECT_EQ(t[17], "126080");
  // The shown range keeps its anchor cost and total.
  EXPECT_EQ(c.hani[2].ReportLong[0], 3900);
  EXPECT_EQ(c.hani[2].ReportLong[3], 73960);

  // The totals row shows the case's maintenance total, not the rows' sum.
  c = Case(Estimates(), true);
  c.IjikanriTotal = 100;
  g = FillHanReptGrid(c, {1, true});
  EXPECT_EQ(g.cells[kHanReptTotalRow][16], "100");
  EXPECT_EQ(g.cells[kHanReptTotalRow][17], "126100");
}

TEST(HanReptGrid, NotComputedAndWithoutMaintenance) {
  // Range 3's reaction body not computed: its cost and total are empty,
  // and so are the sums that include it; the anchor column is not.
  auto est = Estimates();
  est[1].lngSumFrameStep[2] = NC;
  HanReptCase c = Case(est, false);
  HanReptGrid g = FillHanReptGrid(c, {1, false});
  EXPECT_EQ(g.cells[1][17], "52100");  // 2100 + 50000
  EXPECT_EQ(g.cells[2][14], "3900");
  EXPECT_EQ(g.cells[2][15], "");
  EXPECT_EQ(g.cells[2][17], "");
  EXPECT_EQ(g.cells[kHanReptTotalRow][14], "6000");
  EXPECT_EQ(g.cells[kHanReptTotalRow][15], "");
  EXPECT_EQ(g.cells[kHanReptTotalRow][17], "");
  // Without maintenance the column holds "-" in every filled row and in the totals.
  for (int r : {1, 2, kHanReptTotalRow}) EXPECT_EQ(g.cells[static_cast<size_t>(r)][16], "-") << r;
}

TEST(HanReptGrid, VariantsAndTheirTexts) {
  struct {
    int16_t hanType, variant;
  } kinds[] = {{1, 1}, {2, 1}, {5, 1}, {3, 2}, {4, 2}, {25, 2}, {6, 4}, {7, 3}, {24, 3}, {0, 3}};
  for (const auto& k : kinds) EXPECT_EQ(HanReptVariant(k.hanType), k.variant) << k.hanType;

  HanReptCase c = Case(Estimates(), false);
  typHanHaniKekka& e = c.hani[0];
  e.Length1 = 0.5;
  e.Length2 = 1.125;
  e.BodyWidth = 300;
  e.BodyHeight = 250;
  e.Bars = "D13";
  e.BarCnt = 4;
  e.StirrupSpc = 0;
  c.norimen[0] = 33.7;
  c.toritukekaku[0] = 36.3;
  HanReptGrid g = FillHanReptGrid(c, {1, false});
  const auto& f = g.cells[1];
  EXPECT_EQ(f[4], "0.50");
  EXPECT_EQ(f[5], "1.13");  // "#0.00": half away from zero
  EXPECT_EQ(f[6], "300");
  EXPECT_EQ(f[7], "250");
  EXPECT_EQ(f[8], "D13");
  EXPECT_EQ(f[9], "4");
  EXPECT_EQ(f[10], "-");  // no stirrup
  EXPECT_EQ(f[11], "-");  // spacing 0
  EXPECT_EQ(f[12], "33.7");
  EXPECT_EQ(f[13], "36.3");

  // ZIVOV: the plate side in m, its thickness from mm, the base plate in mm.
  e.BodyWidth = 0.6f;
  e.BodyHeight = 150;
  e.Length1 = 0.16;
  e.Length2 = 0.019;
  g = FillHanReptGrid(c, {6, false});
  EXPECT_EQ(g.variant, 4);
  EXPECT_EQ(g.cells[1][4], "0.600");
  EXPECT_EQ(g.cells[1][5], "0.150");
  EXPECT_EQ(g.cells[1][6], "160");
  EXPECT_EQ(g.cells[1][7], "19");

  // Secondary product: a length of 0 stays empty; the standard name.
  e.Length1 = 0;
  e.Length2 = 1.2;
  e.ProductName = "KP-1200";
  g = FillHanReptGrid(c, {8, false});
  EXPECT_EQ(g.cells[1][4], "");
  EXPECT_EQ(g.cells[1][5], "1.20");
  EXPECT_EQ(g.cells[1][6], "KP-1200");
}

TEST(HanReptCase, AnglesOfEachRangeFromItsFirstRow) {
  LayoutCase lc;
  lc.alpha = 20;
  lc.rangeRowCount.fill(-1);
  lc.rangeRowCount[0] = 1;
  lc.rangeRowCount[1] = 2;
  CaseRow a, b1, b2;
  a.rangeNo = 0;
  a.faceAngle = 33.7;
  b1.rangeNo = 1;
  b1.faceAngle = 45;
  b2.rangeNo = 1;
  b2.faceAngle = 50;
  lc.rows = {a, b1, b2};
  lc.kekka.Kankaku = 2.5f;
  lc.kekka.AncRyoku = 300;
  const HanReptCase c = MakeHanReptCase(lc, 4, Estimates(), false);
  EXPECT_EQ(c.caseNo, 4);
  EXPECT_FLOAT_EQ(c.Kankaku, 2.5f);
  EXPECT_DOUBLE_EQ(c.norimen[0], 33.7);
  EXPECT_NEAR(c.toritukekaku[0], 36.3, 1e-9);  // 90 - (20 + 33.7)
  EXPECT_DOUBLE_EQ(c.norimen[1], 45);
  EXPECT_NEAR(c.toritukekaku[1], 25, 1e-9);    // 90 - (20 + 45)
  // Without reaction bodies chosen the ranges still get their anchor rows.
  EXPECT_EQ(c.hani[1].RowValues, (std::vector<int32_t>{1100, 1200}));
}

TEST(HanReptCase, FrameDrawingDataOfTheCase) {
  TypKekka k;
  k.strKouzaiSyubetu = "PC鋼より線";
  k.Tendon = "E5-4";
  k.Anckeikaku = 30;
  k.sakukoukei = 135;
  k.sngTd = 412.5f;
  typANCINF anc;
  selvo::SelvoData d;
  SetSelvoDataFromCase(d, k, anc);
  EXPECT_EQ(d.Text("KouzaiSyubetu").value_or("?"), "PC鋼より線");
  EXPECT_EQ(d.Text("Tendon").value_or("?"), "E5-4");
  EXPECT_EQ(d.Text("Anckeikaku").value_or("?"), "30");
  EXPECT_EQ(d.Text("Sakukoukei").value_or("?"), "135");
  EXPECT_EQ(d.Text("Td").value_or("?"), "412.5");
  // A fixed drilling diameter of the project stands in for the case's.
  anc.intASakukouType = 1;
  anc.intASakukou = 115;
  SetSelvoDataFromCase(d, k, anc);
  EXPECT_EQ(d.Text("Sakukoukei").value_or("?"), "115");
}

namespace {

// Rows 1 to 3 filled, 4 empty, 5 holding a stale text.
typHanRangeSheet Sheet() {
  typHanRangeSheet s;
  s.Title = "(現場打コンクリート枠)";
  s.Kankaku = "2.50";
  s.TateKankaku = "2.00";
  s.AncRyoku = "300.0";
  s.AncKeikaku = "30.0";
  s.IsToritukekaku = -1;
  s.ToritukekakuLimit = "30.0";
  for (int n = 1; n <= 3; ++n) {
    typHanRangeRow& r = s.Rows[static_cast<size_t>(n)];
    r.Hani = std::to_string(n == 3 ? 4 : n);  // range 3 takes no part
    r.TateSpan = std::to_string(n);
    r.Haridashi = {"0.50", "0.60"};
    r.Nagasa = {"1.00", "1.20"};
    r.KikakuName = "KP-" + std::to_string(n);
    r.cost = {"1,000", "2,000", "30", "3,030"};
  }
  s.Rows[5].TateSpan = "9";
  s.Total = {"3,000", "6,000", "90", "9,090"};
  return s;
}

const std::string* Field(const report::PageList& pl, const std::string& name) {
  for (const report::Page& p : pl.pages)
    for (const report::PlacedForm& f : p.forms)
      if (const std::string* t = f.FieldText(name)) return t;
  return nullptr;
}

}  // namespace

TEST(HanReptSheet, FromTheShownCellsByVariant) {
  HanReptHeader h;
  h.title = "(ブロック)";
  h.values = {"2.50", "2.00", "300.0", "30.0"};
  h.limitOn = true;
  h.limit = 30;
  auto cell = [](int col, int row) { return std::to_string(col) + ":" + std::to_string(row); };
  typHanRangeSheet s = MakeHanRangeSheet(h, 2, cell);
  EXPECT_EQ(s.IsToritukekaku, -1);
  EXPECT_EQ(s.IsSemiSquer, 0);
  EXPECT_EQ(s.ToritukekakuLimit, "30.0");
  EXPECT_EQ(s.Rows[4].TateSpan, "3:4");
  EXPECT_EQ(s.Rows[4].Nagasa[1], "5:4");  // variants 2 and 3: lengths
  EXPECT_EQ(s.Rows[4].Haridashi[0], "");
  EXPECT_EQ(s.Rows[4].HariHaba, "6:4");
  EXPECT_EQ(s.Rows[4].cost.Goukei, "17:4");
  EXPECT_EQ(s.Total.IjiKingaku, "16:11");
  s = MakeHanRangeSheet(h, 3, cell);
  EXPECT_EQ(s.Rows[2].KikakuName, "6:2");
  s = MakeHanRangeSheet(h, 4, cell);
  EXPECT_EQ(s.Rows[2].Haridashi[1], "5:2");  // variants 1 and 4: overhangs
}

TEST(HanReptReport, PageOfTheFilledRowsAndTheTotals) {
  testsupport::TestProgramFolder folder;
  const std::string app = sys::GetAppPath();
  report::ReportEngine e;
  ASSERT_EQ(MathModule::PrintHanRange(e, 1, Sheet(), false, app), 1);
  const report::PageList& pl = e.Pages();
  ASSERT_EQ(pl.pages.size(), 1u);
  EXPECT_GT(pl.paperWidth, pl.paperHeight);  // landscape
  ASSERT_EQ(pl.pages[0].forms.size(), 1u);
  EXPECT_NE(pl.pages[0].forms[0].formName.find("設置範囲1_1.jfm"), std::string::npos);
  ASSERT_NE(Field(pl, "上張出長3"), nullptr);
  EXPECT_EQ(*Field(pl, "上張出長3"), "0.50");
  EXPECT_EQ(*Field(pl, "概算工費合計2"), "3,030");
  EXPECT_EQ(*Field(pl, "範囲3"), "4");
  EXPECT_EQ(Field(pl, "縦スパン数5"), nullptr);  // after the first empty row
  EXPECT_EQ(Field(pl, "縦長1"), nullptr);        // not of variant 1
  EXPECT_EQ(Field(pl, "維持概算工費1"), nullptr);  // no maintenance column
  EXPECT_EQ(Field(pl, "維持概算工費11"), nullptr);
  EXPECT_EQ(*Field(pl, "概算工費合計11"), "9,090");
  EXPECT_EQ(*Field(pl, "取付制限値"), "アンカー取付角の制限値 ＝　± 30.0  (°)");
  EXPECT_EQ(Field(pl, "SemiSquerComment"), nullptr);

  // With maintenance, variant 3: its own fields and the 45 degree note.
  typHanRangeSheet s = Sheet();
  s.IsSemiSquer = -1;
  report::ReportEngine e3;
  MathModule::PrintHanRange(e3, 3, s, true, app);
  EXPECT_EQ(*Field(e3.Pages(), "規格名2"), "KP-2");
  EXPECT_EQ(*Field(e3.Pages(), "横幅1"), "1.20");
  EXPECT_EQ(*Field(e3.Pages(), "維持概算工費11"), "90");
  EXPECT_EQ(*Field(e3.Pages(), "SemiSquerComment"), "※反力体は45°傾ける");
  EXPECT_EQ(Field(e3.Pages(), "梁幅1"), nullptr);

  // Any other variant: the printer set up, no page.
  report::ReportEngine e0;
  EXPECT_EQ(MathModule::PrintHanRange(e0, 5, Sheet(), true, app), 1);
  EXPECT_TRUE(e0.Pages().pages.empty());
}

// A value set into a field its form lacks is dropped without a word: every
// variant with and without maintenance, the limit and the tilted body, a
// sheet of every row filled, sets every value on its form.
TEST(HanReptReport, EveryValueSetStandsOnItsForm) {
  testsupport::TestProgramFolder folder;
  const std::string app = sys::GetAppPath();
  testsupport::LackingFieldsEngine e;
  auto cell = [](int col, int row) { return std::to_string(col) + "." + std::to_string(row); };
  for (int16_t variant = 1; variant <= 4; ++variant)
    for (int k = 0; k < 8; ++k) {
      HanReptHeader h;
      h.title = "(ブロック)";
      h.values = {"2.50", "2.00", "300.0", "30.0"};
      h.semiSquer = k % 2 == 1;
      h.limitOn = (k / 2) % 2 == 1;
      h.limit = 30;
      typHanRangeSheet s = MakeHanRangeSheet(h, variant, cell);
      if (h.semiSquer) s.IsSemiSquer = -1;
      MathModule::PrintHanRange(e, variant, s, k / 4 == 1, app);
    }
  EXPECT_EQ(e.forms.size(), 8u);  // four variants, with and without maintenance
  EXPECT_EQ(e.lacking, std::set<std::string>{});
}

// The design force stands beside the unit it is shown in: kN/本 in an SI
// project, tf/本 in a gravitational one, on the page and in Word alike.
TEST(HanReptReport, DesignForceInTheProjectsUnit) {
  testsupport::TestProgramFolder folder;
  const std::string app = sys::GetAppPath();
  auto cell = [](int, int) { return std::string(); };
  for (const char* unit : {"kN/本", "tf/本"}) {
    SCOPED_TRACE(unit);
    HanReptHeader h;
    h.values = {"2.50", "2.00", "30.6", "30.0"};
    h.forceUnit = unit;
    typHanRangeSheet s = MakeHanRangeSheet(h, 1, cell);
    EXPECT_EQ(s.AncRyokuTani, unit);
    for (int16_t variant = 1; variant <= 4; ++variant)
      for (bool ijikanri : {false, true}) {
        report::ReportEngine e;
        MathModule::PrintHanRange(e, variant, s, ijikanri, app);
        const std::string* text = Field(e.Pages(), "設計アンカー力単位");
        ASSERT_NE(text, nullptr) << variant << ijikanri;
        EXPECT_EQ(*text, std::string("(") + unit + ")");
        word::KorvelWord t;
        t.BeginOutput();
        basWordOut::HanRangeSheet(t, variant, s, ijikanri, app);
        EXPECT_NE(t.PlainText().find(std::string("設計アンカー力 30.6 (") + unit + ")"), std::string::npos)
            << variant << ijikanri;
        t.AbortOutput(1);
      }
  }
}

// The column heads of every delivered page stay inside their own cells: a
// head of two lines ("主鉄筋" over "呼び径") set on one line at 7 pt ran
// into the next head and read as one run. A full-width character is taken
// one em wide, an ASCII or half-width katakana one half.
TEST(HanReptReport, ColumnHeadsFitTheirCells) {
  testsupport::TestProgramFolder folder;
  const std::string auto_ = sys::GetAppPath() + "\\KorvelAuto\\";
  auto ems = [](const std::string& s) {
    double w = 0;
    for (size_t i = 0; i < s.size();) {
      const auto c = static_cast<unsigned char>(s[i]);
      const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      const bool halfKana = len == 3 && c == 0xEF && (static_cast<unsigned char>(s[i + 1]) == 0xBD ||
                                                      static_cast<unsigned char>(s[i + 1]) == 0xBE);
      w += len == 1 || halfKana ? 0.5 : 1.0;
      i += len;
    }
    return w;
  };
  for (int variant = 1; variant <= 4; ++variant)
    for (const char* tail : {"", "_1"}) {
      const std::string name = "設置範囲" + std::to_string(variant) + tail + ".jfm";
      SCOPED_TRACE(name);
      const auto form = report::LoadForm(sys::NativePath(auto_ + name));
      ASSERT_TRUE(form);
      int heads = 0;
      for (const report::FormItem& it : form->pages.at(0).items) {
        if (it.kind != report::ItemKind::Text || it.y < 4600 || it.y >= 5800) continue;
        ++heads;
        const double width = ems(it.text) * it.size * 35.28;  // 1 pt = 35.28 hundredths of a mm
        EXPECT_LE(width, it.w) << it.text;
      }
      EXPECT_GE(heads, 12);
    }
}

// A value filled into a tag its sheet lacks is dropped without a word: in
// every group, with and without maintenance, every row filled, the turned
// body's note and the angle limit, every tag filled stands on its sheet.
TEST(HanReptWord, EveryValueFilledStandsOnItsSheet) {
  testsupport::TestProgramFolder folder;
  const std::string app = sys::GetAppPath();
  HanReptHeader h;
  h.values = {"2.50", "2.00", "30.6", "30.0"};
  h.forceUnit = "kN/本";
  word::KorvelWord w;
  testsupport::WordFills fills(w);
  for (int16_t variant = 1; variant <= 4; ++variant)
    for (bool ijikanri : {false, true}) {
      typHanRangeSheet s = MakeHanRangeSheet(h, variant, [](int r, int c) { return std::to_string(r * 100 + c); });
      for (int n = 1; n <= autolayout::kHanReptRows; ++n)
        if (s.Rows[static_cast<size_t>(n)].TateSpan.empty()) s.Rows[static_cast<size_t>(n)].TateSpan = "2";
      s.IsSemiSquer = vb::vbTrue;
      s.IsToritukekaku = vb::vbTrue;
      s.ToritukekakuLimit = "10";
      w.BeginOutput();
      basWordOut::HanRangeSheet(w, variant, s, ijikanri, app);
      EXPECT_EQ(w.LastErrorText(), "") << variant;
      w.AbortOutput(1);
    }
  EXPECT_EQ(fills.Lacking(), std::set<std::string>{});
}

TEST(HanReptWord, SheetOfTheGroupAndTheStop) {
  testsupport::TestProgramFolder folder;
  const std::string app = sys::GetAppPath();
  testsupport::TempDir out;
  word::KorvelWord w;
  w.OutputPath = (out.Path() / "range.docx").string();
  typHanRangeSheet s = Sheet();
  s.IsSemiSquer = -1;
  EXPECT_EQ(basWordOut::WordOutHanRange(w, 3, s, true, app), basWordOut::WordRun::Written);
  EXPECT_TRUE(std::filesystem::exists(w.OutputPath));

  // The text of the same sheet, read before the document is written.
  word::KorvelWord t;
  t.BeginOutput();
  basWordOut::HanRangeSheet(t, 3, s, false, app);
  const std::string text = t.PlainText();
  EXPECT_NE(text.find("KP-3"), std::string::npos);
  EXPECT_NE(text.find("※反力体は45°傾ける"), std::string::npos);
  EXPECT_NE(text.find("アンカー取付角の制限値 =　± 30.0  (°)"), std::string::npos);
  EXPECT_EQ(text.find("KP-5"), std::string::npos);
  t.AbortOutput(1);

  // Group 1 never writes the 45 degree note.
  word::KorvelWord t1;
  t1.BeginOutput();
  basWordOut::HanRangeSheet(t1, 1, s, true, app);
  EXPECT_EQ(t1.PlainText().find("※反力体は45°傾ける"), std::string::npos);
  EXPECT_NE(t1.PlainText().find("3,030"), std::string::npos);
  t1.AbortOutput(1);

  // A template that is not there: no document is left half filled.
  std::filesystem::remove(folder.Path() / "KorvelAuto" / "設置範囲2.docx");
  word::KorvelWord m;
  m.OutputPath = (out.Path() / "missing.docx").string();
  EXPECT_EQ(basWordOut::WordOutHanRange(m, 2, s, true, app), basWordOut::WordRun::NotWritten);
  EXPECT_FALSE(std::filesystem::exists(m.OutputPath));
}

// ------------------------------------------------------------ the hand-off

#include "MainEXE/autolayout/HanReptHandoff.h"

namespace {

HanReptCase HandoffCase() {
  HanReptCase c;
  c.AncRyoku = 320;
  c.sakukoukei = 135;
  c.joy.TDCODENUM = 1;
  c.joy.TDMECODENUM = 8;
  c.joy.TDSTCODE = 3;
  c.joy.TDSTNUMCODE = 7;
  c.joy.intTdPltLeg = 240;
  typHanHaniKekka& e = c.hani[2];
  e.RowSpanCount = 2;
  e.HanSpanCount = 4;
  e.Spacing = {2.0, 2.5};
  e.Length1 = 0.5;
  e.Length2 = 0.75;
  e.LeftOverhang = 1.25;
  e.RightOverhang = 1.0;
  e.BodyWidth = 300;
  e.BodyHeight = 250;
  e.DanmenKeijou1 = 3;
  e.DanmenKeijou2 = 5;
  e.HaitiLenKeijyou = {0, 60, -1e38f};
  e.DanmenCommon = std::make_shared<CDataDanmenCommon>();
  e.Bars = "D16";
  e.ProductName = "KP-2";
  return c;
}

}  // namespace

TEST(HanReptHandoff, FrameRangeIntoTheRecords) {
  const HanReptCase c = HandoffCase();
  LayoutConditions lc;
  lc.AutoCalcHanN.D1 = 90;
  auto seinou = std::make_shared<CDataSeinouKeisuu>();
  auto uragome = std::make_shared<CDataUragome>();
  typHanInf han{};
  han.Type_Han = 0;
  typHan2Inf han2{};
  DataContener cont;
  SetHanDataFromRange(han, han2, c, 2, cont, 1, {&lc, seinou, uragome});
  EXPECT_FLOAT_EQ(han.SekkeiAnchor, 320);
  EXPECT_FLOAT_EQ(han.WakuKeijou[1][1], 2);
  EXPECT_FLOAT_EQ(han.WakuKeijou[1][2], 4);
  EXPECT_FLOAT_EQ(han.WakuKeijou[2][1], 2.0f);
  EXPECT_FLOAT_EQ(han.WakuKeijou[2][2], 2.5f);
  // Kouzou 0: above / left, below / right.
  EXPECT_FLOAT_EQ(han.WakuKeijou[3][1], 0.5f);
  EXPECT_FLOAT_EQ(han.WakuKeijou[3][2], 1.25f);
  EXPECT_FLOAT_EQ(han.WakuKeijou[4][1], 0.75f);
  EXPECT_FLOAT_EQ(han.WakuKeijou[4][2], 1.0f);
  EXPECT_FLOAT_EQ(han.DanmenKeijou[1][2], 300);
  EXPECT_FLOAT_EQ(han.DanmenKeijou[2][1], 250);
  EXPECT_FLOAT_EQ(han.DanmenKeijou[3][2], 5);
  // The report output gives the plate leg; steel 1 with method 8: plate 2.
  EXPECT_FLOAT_EQ(han.Shiatsu[1][2], 240);
  EXPECT_FLOAT_EQ(han.PHaba, 240);
  EXPECT_FLOAT_EQ(han.Shiatsu[1][3], 90);
  EXPECT_EQ(han.PPlate, 2);
  EXPECT_EQ(han2.AutoCalcAncIndex.IndexYobina, 7);
  EXPECT_EQ(han2.AutoCalcAncIndex.IndexPlate, -1);
  EXPECT_EQ(han2.SelectAncIndex, han2.AutoCalcAncIndex);
  EXPECT_EQ(cont.DanmenCommon, c.hani[2].DanmenCommon);  // the range's own object
  EXPECT_EQ(cont.Uragome, uragome);
  EXPECT_FLOAT_EQ(han.HaitiLenKeijyou[1][1], 60);
  EXPECT_FLOAT_EQ(han.HaitiLenKeijyou[2][2], 0);  // not entered
  EXPECT_EQ(SelectedTextOfRange(c.hani[2], 1), "D16");

  // The detailed design: no plate leg; Kouzou set: the side overhangs.
  han.Kouzou = 1;
  SetHanDataFromRange(han, han2, c, 2, cont, 0, {&lc, seinou, uragome});
  EXPECT_FLOAT_EQ(han.Shiatsu[1][2], 0);
  EXPECT_FLOAT_EQ(han.WakuKeijou[3][1], 1.0f);
  EXPECT_FLOAT_EQ(han.WakuKeijou[4][2], 1.25f);

  // A beam width of 0: the container keeps its own section objects.
  HanReptCase z = c;
  z.hani[2].BodyWidth = 0;
  DataContener fresh;
  const auto before = fresh.DanmenCommon;
  SetHanDataFromRange(han, han2, z, 2, fresh, 1, {&lc, seinou, uragome});
  EXPECT_EQ(fresh.DanmenCommon, before);
}

TEST(HanReptHandoff, ZivovTextsAndPlates) {
  HanReptCase c = HandoffCase();
  typHanHaniKekka& e = c.hani[2];
  e.BodyWidth = 0.6f;  // RC plate side, m
  e.BodyHeight = 150;  // RC plate thickness, mm
  e.Length1 = 0.16;    // base plate side, m
  e.Length2 = 0.019;   // base plate thickness, m
  e.BarCnt = 4;
  LayoutConditions lc;
  typHanInf han{};
  han.Type_Han = 5;
  typHan2Inf han2{};
  DataContener cont;
  SetHanDataFromRange(han, han2, c, 2, cont, 1, {&lc, nullptr, nullptr});
  EXPECT_EQ(han.G_RC_B, "600");
  EXPECT_EQ(han.G_RC_t, "150");
  EXPECT_EQ(han.G_BP_B, "160");
  EXPECT_EQ(han.G_BP_t, "19");
  EXPECT_EQ(han.G_TekkinNum, "4");
  EXPECT_EQ(han.G_Type_Saku, 1);  // 135 mm drilling
  EXPECT_EQ(SelectedTextOfRange(e, 6), "");
  // A base plate side of 0: the five texts empty, the drilling kind still set.
  e.Length1 = 0;
  c.sakukoukei = 90;
  SetHanDataFromRange(han, han2, c, 2, cont, 1, {&lc, nullptr, nullptr});
  EXPECT_EQ(han.G_RC_B, "");
  EXPECT_EQ(han.G_TekkinNum, "");
  EXPECT_EQ(han.G_Type_Saku, 0);
  EXPECT_EQ(SelectedTextOfRange(e, 12), "KP-2");

  struct {
    int16_t steel, method, plate;
  } plates[] = {{2, 1, 1}, {1, 6, 2}, {1, 18, 2}, {1, 7, 3}, {1, 20, 3}, {1, 1, 0}, {2, 6, 0}};
  for (const auto& p : plates) {
    c.joy.TDCODENUM = p.steel;
    c.joy.TDMECODENUM = p.method;
    SetHanDataFromRange(han, han2, c, 2, cont, 1, {&lc, nullptr, nullptr});
    EXPECT_EQ(han.PPlate, p.plate) << p.steel << "/" << p.method;
  }
}

TEST(HanReptHandoff, SlopeGradientOfARange) {
  // Rising 10 m over 20 m: 1 : 2.00; the direction from the last point to
  // the first is 153.43 degrees, so its tangent is -0.5 unless turned.
  const typZahyou first{0, 10}, last{20, 0};
  EXPECT_EQ(SlopeGradientText(first, last, true), "2.00");
  EXPECT_EQ(SlopeGradientText(first, last, false), "-2.00");
  // 1 : 0.5 (63.43 degrees).
  EXPECT_EQ(SlopeGradientText({0, 10}, {5, 0}, true), "0.50");
}
