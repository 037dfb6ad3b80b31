// The unit-price editor's rules without its window: the category lists of
// the display modes, where a category's rows lie, each grid layout shown
// from and read back into the working copy, the save that writes back only
// what the editor edits, and the workbook of the prices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/files/PriceFile.h"
#include "cost/frame/tests/FrameCase.h"
#include "cost/settings/tanka/frmTankaCore.h"
#include "platform/sheet/Sheet.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Pictures.h"

namespace {

namespace fs = std::filesystem;
namespace core = frmTankaCore;
constexpr int32_t kNL = kPriceNotEntered;

// ---------------------------------------------------------------- fixture
// A price store with a few categories of each layout; row numbers of the
// tables are given in the comments, since the look-ups are checked by them.
typPRICE_STDD Grade(int16_t c, int16_t k1, int16_t k2, const char* name, const char* text = nullptr) {
  return {c, k1, k2, name, text ? text : name};
}
typPRICE_PARTS Part(int16_t c, int16_t no, const char* head, const char* unit) { return {c, no, head, head, unit}; }
typPRICE_TANKA Price(int16_t c, int16_t k1, int16_t k2, std::initializer_list<int32_t> prices) {
  typPRICE_TANKA t;
  basF_PRICE::InitTankaRow(t);
  t.intMtCode = c, t.intStddCode1 = k1, t.intStddCode2 = k2;
  int p = 1;
  for (int32_t v : prices) t.lngPrice[static_cast<size_t>(p++)] = v;
  return t;
}

typPRICE_DATA Fixture() {
  typPRICE_DATA d;
  d.Kind.resize(1);
  for (int16_t c = 1; c <= 93; ++c) d.Kind.push_back({c, "分類" + std::to_string(c), "行" + std::to_string(c)});
  d.Stdd = {{},
            Grade(1, 1, 1, "E5-1"),     // 1
            Grade(1, 1, 2, "E5-2"),     // 2
            Grade(11, 1, 1, "予備"),    // 3: searched in table 2 only
            Grade(19, 1, 0, "現場打"),  // 4: 19 is searched as (19, 0, 0): no grade rows
            Grade(20, 1, 0, "150×150"),  // 5
            Grade(20, 2, 0, "200×200"),  // 6
            Grade(22, 1, 1, "PUC-1"),   // 7
            Grade(22, 1, 2, "PUC-2"),   // 8
            Grade(27, 1, 0, "Z-1"),     // 9
            Grade(27, 2, 0, "Z-2"),     // 10
            Grade(31, 1, 0, "ボーリングマシン", "55kW"),  // 11
            Grade(87, 1, 1, "150"),     // 12 cross
            Grade(87, 1, 2, "200"),     // 13 cross
            Grade(87, 2, 1, "180"),     // 14 semi-square
            Grade(87, 3, 1, "250"),     // 15 square
            Grade(93, 1, 0, "標準")};    // 16
  d.Parts = {{},
             Part(1, 1, "アンカー本体", "本"),  // 1
             Part(1, 2, "頭部", "組"),          // 2
             Part(19, 1, "コンクリート", "m3"),  // 3
             Part(20, 1, "吹付枠", "m"),         // 4
             Part(22, 1, "受圧板", "基"),        // 5
             Part(22, 2, "運搬", "回"),          // 6
             Part(27, 1, "削孔", "m"),           // 7
             Part(27, 2, "BP40", "枚"), Part(27, 3, "BP50", "枚"), Part(27, 4, "BP60", "枚"),
             Part(27, 5, "BP70", "枚"), Part(27, 6, "BP80", "枚"),  // 8 to 12
             Part(87, 1, "3cm以下", "基"),       // 13
             Part(87, 2, "5cm以下", "基")};      // 14
  d.Tanka = {{},
             Price(1, 1, 1, {1000, 2000}),   // 1
             Price(1, 1, 2, {1100, kNL}),    // 2
             Price(19, 1, 0, {15000}),       // 3
             Price(20, 1, 0, {5000}),        // 4
             Price(20, 2, 0, {6000}),        // 5
             Price(22, 1, 1, {30000, 500}),  // 6
             Price(22, 1, 2, {31000, 510}),  // 7
             Price(27, 1, 0, {100, 401, 402, 403, 404, 405}),  // 8
             Price(27, 2, 0, {200, 411, 412, 413, 414, 415}),  // 9
             Price(31, 1, 0, {0, 12000}),    // 10
             Price(32, 1, 0, {0, 3000}),     // 11: no grade rows of 32
             Price(32, 2, 0, {0, 3200}),     // 12
             Price(32, 3, 0, {0, 3500}),     // 13
             Price(87, 1, 1, {1000, 1500}),  // 14
             Price(87, 1, 2, {1100, 1600}),  // 15
             Price(87, 2, 1, {2000, 2500}),  // 16
             Price(87, 3, 1, {3000, 3500}),  // 17
             Price(93, 1, 0, {101, 102, 103, 104, 105, 106, 107, 108})};  // 18
  d.intKindCount = 93;
  d.intStddCount = static_cast<int32_t>(d.Stdd.size()) - 1;
  d.intPartsCount = static_cast<int32_t>(d.Parts.size()) - 1;
  d.intTankaCount = static_cast<int32_t>(d.Tanka.size()) - 1;
  return d;
}

// An editor on the fixture as a load leaves it, with the list of a mode.
core::Editor Loaded(int16_t mode, const typPRICE_DATA& d = Fixture()) {
  basF_PRICE::S().PriceData = d;
  core::Editor e;
  e.PriceRows = d.Tanka;
  e.GradeRows = d.Stdd;
  e.PartRows = d.Parts;
  e.HasWorkData = true;
  e.DispType = mode;
  e.SetKindList();
  return e;
}

int16_t PosOf(const core::Editor& e, int code) {
  for (size_t i = 0; i < e.KindCodes.size(); ++i)
    if (e.KindCodes[i] == code) return static_cast<int16_t>(i);
  ADD_FAILURE() << "code " << code << " not listed";
  return -1;
}

struct Sheets {
  sheet::Sheet tanka, machine, zabuton, bp, univ0, univ1, ref;
  core::Grids g{&tanka, &machine, &zabuton, &bp, &univ0, &univ1, &ref};
  Sheets() { core::PrepareGrids(g); }
};

// ---------------------------------------------------------------- lists

TEST(TankaLists, EachModeListsItsCodesInOrderWithTheNamesOfTable1) {
  const std::vector<int16_t> anchors = {1, 2, 64, 4, 55, 7, 56, 8, 9, 85, 86, 59, 63, 84, 77, 78, 5, 70, 71, 89, 17};
  const std::vector<int16_t> bodies = {19, 20, 58, 22, 23, 57, 66, 67, 68, 69, 75, 76, 90, 91, 92, 27, 93, 87};
  const std::vector<int16_t> other = {28, 30, 29, 72, 79, 31};
  EXPECT_EQ(core::KindCodesFor(1), anchors);
  EXPECT_EQ(core::KindCodesFor(2), bodies);
  EXPECT_EQ(core::KindCodesFor(3), other);
  EXPECT_EQ(core::KindCodesFor(4), std::vector<int16_t>{87});
  EXPECT_TRUE(core::KindCodesFor(0).empty());
  EXPECT_TRUE(core::KindCodesFor(5).empty());
  // The texts are the first names of the codes' rows of table 1.
  core::Editor e = Loaded(3);
  EXPECT_EQ(e.KindNames, (std::vector<std::string>{"分類28", "分類30", "分類29", "分類72", "分類79", "分類31"}));
}

TEST(TankaLists, FootnotesRowsAndTheKtbButtonByCode) {
  struct Case {
    int code;
    int rows;
    bool ktb;
    std::array<const char*, 4> lines;
  } cases[] = {
      {19, 20, false, {"", "", "", ""}},
      {1, 20, false, {"", "", "※1 工場組立加工の場合に計上", "※2 角度調整台座を使用する場合に計上"}},
      {2, 19, false, {"", "", "※1 くさび定着の場合に計上　　　　　　　　　　※3 工場組立加工の場合に計上",
                      "※2 くさびナット定着の場合に計上　　　　　　　※4 角度調整台座を使用する場合に計上"}},
      {55, 18, true, {"", "※1 くさび定着の場合に計上　　　　　　　　　　※  反力体に応じて計上",
                      "※2 くさびナット定着の場合に計上", "※3 工場組立加工の場合に計上"}},
      {64, 18, false, {"※1 くさび定着の場合に計上　　　　　　　　　　　　　※5 工場組立加工の場合に計上",
                       "※2 くさびナット定着の場合に計上　　　　　　　　　　※6 角度調整台座を使用する場合に計上",
                       "※3 E5-8,E6-8以上の場合は2本使用(数量を2倍する)", "※4 E5-8,E6-8以上の場合は計上しない"}},
      {7, 19, false, {"", "※1 くさび定着の場合に計上                    ※4 工場組立加工の場合に計上",
                      "※2 くさびナット定着の場合に計上              ※5 角度調整台座を使用する場合に計上",
                      "※3 SFL-1,SFL-2,SFL-4,SFL-5の時は計上しない   ※6 角度調整台座を使用する場合に計上しない"}},
      {86, 20, false, {"", "※1 いずれかを選択して計上", "※2 角度調整台座を使用する場合に計上",
                       "※3 角度調整台座を使用する場合に計上しない"}},
      {29, 20, false, {"", "", "※1 単管削孔の場合計上", "※2 二重管削孔の場合計上"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const core::Footnotes f = core::FootnotesOf(c.code);
    EXPECT_EQ(f.visibleRows, c.rows);
    EXPECT_EQ(f.ktbButton, c.ktb);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(f.lines[i], c.lines[i]) << "line " << i + 1;
  }
}

TEST(TankaLists, LookupsFindTheFirstRowByTheCodesKeyAndCountToTheNextCode) {
  const core::Lookups l = core::BuildLookups(Fixture());
  struct Case {
    int code;
    int32_t price, grade, gradeCount, part, partCount;
  } cases[] = {
      {1, 1, 1, 2, 1, 2},    // two levels: (1, 1, 1)
      // Table 2 only; its price start is never searched. Its rows run to the
      // next code with a start (20): row 4 of code 19, which has none, counts too.
      {11, 0, 3, 2, 0, 0},
      {19, 3, 0, 0, 3, 1},   // table 2 searched as (19, 0, 0): no grade rows
      {20, 4, 5, 2, 4, 1},   // one level: (20, 1, 0)
      {22, 6, 7, 2, 5, 2},
      {27, 8, 9, 2, 7, 6},
      {31, 10, 11, 1, 0, 0},
      {32, 11, 0, 0, 0, 0},  // price rows without grade rows
      {87, 14, 12, 4, 13, 2},
      {93, 18, 16, 1, 0, 0},  // the last code counts to one past the last row
      {28, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const auto i = static_cast<size_t>(c.code);
    EXPECT_EQ(l.PriceStart[i], c.price);
    EXPECT_EQ(l.GradeStart[i], c.grade);
    EXPECT_EQ(l.GradeCount[i], c.gradeCount);
    EXPECT_EQ(l.PartStart[i], c.part);
    EXPECT_EQ(l.PartCount[i], c.partCount);
  }
  EXPECT_EQ(core::NextGradeStart(l, 88, 16), 16);  // 93 is the next code with rows
  EXPECT_EQ(core::NextPartStart(l, 88, 14), 15);  // none: one past the last row
}

TEST(TankaLists, TablesOutOfCodeOrderGiveNoNegativeCountsAndNoRowOutsideTheTables) {
  typPRICE_DATA d = Fixture();
  std::swap(d.Stdd[1], d.Stdd[16]);  // code 93 first, code 1 last
  d.Tanka.resize(3);                 // fewer price rows than grades
  d.intTankaCount = 2;
  core::Editor e = Loaded(2, d);
  for (int c = 1; c <= 93; ++c) EXPECT_GE(e.L.GradeCount[static_cast<size_t>(c)], 0) << c;
  Sheets s;
  for (int16_t pos = 0; pos < static_cast<int16_t>(e.KindCodes.size()); ++pos) {
    e.ShowCategory(s.g, pos);
    e.ReadCategory(s.g);
  }
  EXPECT_EQ(e.PriceRows.size(), 3u);
}

TEST(TankaLists, AnyTablesShowAndReadBackWithinTheirRows) {
  // Random tables (codes, keys and lengths a damaged or hand-made file may
  // hold): every category of every mode is shown and read back, which must
  // stay inside the tables (the sanitizer build checks it).
  std::mt19937 rng(1807);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 60; ++round) {
    typPRICE_DATA d;
    d.Kind.resize(static_cast<size_t>(pick(1, 95)));
    d.Stdd.resize(static_cast<size_t>(pick(1, 40)));
    d.Parts.resize(static_cast<size_t>(pick(1, 40)));
    d.Tanka.resize(static_cast<size_t>(pick(1, 40)));
    for (auto& r : d.Stdd) r = Grade(static_cast<int16_t>(pick(0, 94)), static_cast<int16_t>(pick(0, 3)), static_cast<int16_t>(pick(0, 2)), "s");
    for (auto& r : d.Parts) r = Part(static_cast<int16_t>(pick(0, 94)), static_cast<int16_t>(pick(0, 3)), "p", "u");
    for (auto& r : d.Tanka) r = Price(static_cast<int16_t>(pick(0, 94)), static_cast<int16_t>(pick(0, 3)), static_cast<int16_t>(pick(0, 2)), {pick(0, 9)});
    d.intKindCount = static_cast<int32_t>(d.Kind.size()) - 1;
    d.intStddCount = static_cast<int32_t>(d.Stdd.size()) - 1;
    d.intPartsCount = static_cast<int32_t>(d.Parts.size()) - 1;
    d.intTankaCount = static_cast<int32_t>(d.Tanka.size()) - 1;
    for (int16_t mode = 1; mode <= 4; ++mode) {
      core::Editor e = Loaded(mode, d);
      Sheets s;
      for (int16_t pos = 0; pos < static_cast<int16_t>(e.KindCodes.size()); ++pos) {
        e.ShowCategory(s.g, pos);
        e.ReadCategory(s.g);
      }
      for (int type = 0; type < 3; ++type) {
        e.ShowZabutonType(s.zabuton, type);
        e.ReadZabutonType(s.zabuton, type);
      }
      e.ShowMachine(s.machine);
      e.ReadMachine(s.machine);
      ASSERT_EQ(e.PriceRows.size(), d.Tanka.size());
    }
  }
}

// ---------------------------------------------------------------- grids

TEST(TankaGrids, GeneralLayoutARowPerPartAColumnPerGrade) {
  core::Editor e = Loaded(1);
  Sheets s;
  e.ShowCategory(s.g, PosOf(e, 1));
  sheet::Sheet& t = s.tanka;
  EXPECT_EQ(t.MaxRows(), 2);  // two parts
  EXPECT_EQ(t.MaxCols(), 4);  // two grades from column 3
  EXPECT_EQ(t.GetText(3, 0), "E5-1");
  EXPECT_EQ(t.GetText(4, 0), "E5-2");
  EXPECT_EQ(t.GetText(1, 1), "アンカー本体");
  EXPECT_EQ(t.GetText(2, 2), "組");
  EXPECT_EQ(t.GetText(3, 1), "1,000");  // price 1 of grade 0, with the separator
  EXPECT_EQ(t.GetText(3, 2), "2,000");
  EXPECT_EQ(t.GetText(4, 1), "1,100");
  EXPECT_EQ(t.GetText(4, 2), "");        // not set: empty
  EXPECT_FALSE(t.IsEditable(1, 1));      // names and units are static text
  EXPECT_TRUE(t.IsEditable(3, 1));
  t.SetText(4, 2, "2222");
  t.SetText(3, 1, "");
  e.ReadCategory(s.g);
  EXPECT_EQ(e.PriceRows[2].lngPrice[2], 2222);
  EXPECT_EQ(e.PriceRows[1].lngPrice[1], kNL);  // an emptied cell stores the not-set price
  EXPECT_EQ(e.PriceRows[1].lngPrice[2], 2000);
}

TEST(TankaGrids, ACategoryWithoutGradeRowsShowsOnePriceColumn) {
  core::Editor e = Loaded(2);
  Sheets s;
  e.ShowCategory(s.g, PosOf(e, 19));
  EXPECT_EQ(s.tanka.MaxCols(), 3);
  EXPECT_EQ(s.tanka.GetText(3, 0), "単価");
  EXPECT_EQ(s.tanka.GetText(1, 1), "コンクリート");
  EXPECT_EQ(s.tanka.GetText(3, 1), "15,000");
  s.tanka.SetText(3, 1, "16000");
  e.ReadCategory(s.g);
  EXPECT_EQ(e.PriceRows[3].lngPrice[1], 16000);  // its single price row
}

TEST(TankaGrids, LayoutsAAndBARowPerGrade) {
  core::Editor e = Loaded(2);
  Sheets s;
  sheet::Sheet& t = s.tanka;
  e.ShowCategory(s.g, PosOf(e, 20));  // A
  EXPECT_EQ(t.MaxRows(), 2);
  EXPECT_EQ(t.MaxCols(), 3);
  EXPECT_EQ(t.GetText(1, 2), "200×200");
  EXPECT_EQ(t.GetText(2, 1), "m");
  EXPECT_EQ(t.GetText(3, 0), "単価");
  EXPECT_EQ(t.GetText(3, 2), "6,000");
  t.SetText(3, 2, "6500");
  e.ReadCategory(s.g);
  EXPECT_EQ(e.PriceRows[5].lngPrice[1], 6500);

  e.ShowCategory(s.g, PosOf(e, 22));  // B: a column per part
  EXPECT_EQ(t.MaxCols(), 4);
  EXPECT_EQ(t.GetText(3, 0), "単価");
  EXPECT_EQ(t.GetText(4, 0), "運搬(回)");
  EXPECT_EQ(t.GetText(2, 1), "基");
  EXPECT_EQ(t.GetText(4, 2), "510");
  EXPECT_EQ(t.GetText(3, 2), "31,000");
  t.SetText(4, 1, "");
  e.ReadCategory(s.g);
  EXPECT_EQ(e.PriceRows[6].lngPrice[2], kNL);
  EXPECT_EQ(e.PriceRows[7].lngPrice[1], 31000);
  // Nothing of the category shown before stays: column 4 row 2 was 510.
  e.ShowCategory(s.g, PosOf(e, 20));
  EXPECT_EQ(t.MaxCols(), 3);
}

TEST(TankaGrids, ZivovBasePlatesGoToTheirGridAndBackIntoEveryGrade) {
  core::Editor e = Loaded(2);
  Sheets s;
  e.ShowCategory(s.g, PosOf(e, 27));
  EXPECT_EQ(s.tanka.MaxRows(), 1);  // six parts, the last five are base plates
  EXPECT_EQ(s.tanka.GetText(3, 1), "100");
  EXPECT_EQ(s.tanka.GetText(4, 1), "200");
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.bp.GetText(1, i), std::to_string(400 + i)) << i;  // of grade 0
  s.bp.SetText(1, 3, "999");
  e.ReadCategory(s.g);
  // Parts 2 to 6 of both grades now hold the grid's five values.
  const int32_t want[] = {401, 402, 999, 404, 405};
  for (int row : {8, 9})
    for (int i = 0; i < 5; ++i) EXPECT_EQ(e.PriceRows[static_cast<size_t>(row)].lngPrice[static_cast<size_t>(i + 2)], want[i]);
  EXPECT_EQ(e.PriceRows[9].lngPrice[1], 200);
}

TEST(TankaGrids, BackfillTypesShowTheirSizesAndKeepTypedSizesAndPrices) {
  core::Editor e = Loaded(2);
  Sheets s;
  sheet::Sheet& z = s.zabuton;
  EXPECT_EQ(z.GetText(1, 1), "モルタルの\n平均厚さ\n(cm)");
  e.ShowCategory(s.g, PosOf(e, 87));  // the cross type first
  EXPECT_EQ(z.GetText(2, 2), "150");
  EXPECT_EQ(z.GetText(3, 2), "200");
  EXPECT_EQ(z.GetText(1, 4), "3cm以下");
  EXPECT_EQ(z.GetText(2, 5), "1,500");  // size 150, class 2
  EXPECT_EQ(z.GetText(3, 4), "1,100");
  z.SetText(3, 2, "210");
  z.SetText(3, 5, "1700");
  // To the square type: the cross values are stored first.
  e.ReadZabutonType(z, e.ZabutonType);
  e.ShowZabutonType(z, 2);
  e.ZabutonType = 2;
  EXPECT_EQ(z.GetText(2, 2), "250");
  EXPECT_EQ(z.GetText(2, 4), "3,000");
  EXPECT_EQ(z.GetText(3, 2), "");  // no second square size: emptied
  EXPECT_EQ(z.GetText(3, 4), "");
  EXPECT_EQ(e.GradeRows[13].strStddName, "210");
  EXPECT_EQ(e.GradeRows[13].strStddText, "210");
  EXPECT_EQ(e.PriceRows[15].lngPrice[2], 1700);
  z.SetText(2, 4, "3100");
  e.ReadCategory(s.g);  // reads the type shown
  EXPECT_EQ(e.PriceRows[17].lngPrice[1], 3100);
  EXPECT_EQ(e.PriceRows[14].lngPrice[1], 1000);
}

// A type with more sizes, and more thickness classes, than the grid has
// columns and rows: the grid fills to its last cell (column 6, row 11) and
// what it cannot show keeps its loaded name and prices through a read back.
TEST(TankaGrids, BackfillBeyondTheGridFillsItAndKeepsTheRest) {
  typPRICE_DATA d;
  d.Kind.resize(1);
  for (int16_t c = 1; c <= 93; ++c) d.Kind.push_back({c, "分類" + std::to_string(c), "行" + std::to_string(c)});
  const char* sizes[] = {"150", "200", "250", "300", "400", "500"};
  d.Stdd = {{}};
  d.Tanka = {{}};
  for (int16_t s = 0; s < 6; ++s) {  // six cross sizes, then one semi-square
    d.Stdd.push_back(Grade(87, 1, static_cast<int16_t>(s + 1), sizes[s]));
    typPRICE_TANKA t = Price(87, 1, static_cast<int16_t>(s + 1), {});
    for (int p = 1; p <= 9; ++p) t.lngPrice[static_cast<size_t>(p)] = 1000 * p + s;  // class p, size s
    d.Tanka.push_back(t);
  }
  d.Stdd.push_back(Grade(87, 2, 1, "180"));
  d.Tanka.push_back(Price(87, 2, 1, {7}));
  d.Parts = {{}};
  for (int16_t p = 1; p <= 9; ++p) d.Parts.push_back(Part(87, p, (std::to_string(p) + "cm以下").c_str(), "基"));
  d.intKindCount = 93;
  d.intStddCount = static_cast<int32_t>(d.Stdd.size()) - 1;
  d.intPartsCount = static_cast<int32_t>(d.Parts.size()) - 1;
  d.intTankaCount = static_cast<int32_t>(d.Tanka.size()) - 1;
  core::Editor e = Loaded(4, d);
  Sheets s;
  sheet::Sheet& z = s.zabuton;
  e.ShowCategory(s.g, 0);
  EXPECT_EQ(z.GetText(2, 2), "150");
  EXPECT_EQ(z.GetText(6, 2), "400");     // the fifth size in the last column
  EXPECT_EQ(z.GetText(2, 4), "1,000");   // class 1, size 150
  EXPECT_EQ(z.GetText(6, 11), "8,004");  // class 8, size 400
  EXPECT_EQ(z.GetText(1, 11), "8cm以下");
  z.SetText(6, 2, "410");
  z.SetText(6, 11, "9999");
  e.ReadZabutonType(z, 0);
  EXPECT_EQ(e.GradeRows[5].strStddName, "410");
  EXPECT_EQ(e.GradeRows[5].strStddText, "410");
  EXPECT_EQ(e.PriceRows[5].lngPrice[8], 9999);
  EXPECT_EQ(e.PriceRows[5].lngPrice[9], 9004);  // class 9 has no row
  EXPECT_EQ(e.GradeRows[6].strStddName, "500");  // size 6 has no column
  for (int p = 1; p <= 9; ++p) EXPECT_EQ(e.PriceRows[6].lngPrice[static_cast<size_t>(p)], 1000 * p + 5) << p;
  EXPECT_EQ(e.PriceRows[7].lngPrice[1], 7);  // the other type untouched
}

// The estimate compares a body's size with each plate size as a number and
// skips an empty one; the editor takes exactly those.
TEST(TankaGrids, APlateSizeIsEmptyOrANumber) {
  const struct {
    const char* text;
    bool ok;
  } cases[] = {{"", true},       {"  ", true},     {"200", true},   {" 250 ", true}, {"150.5", true},
               {"２００", true}, {"abc", false},   {"20O", false},  {"200cm", false}, {"-", false}};
  for (const auto& c : cases) EXPECT_EQ(core::PlateSizeAccepted(c.text), c.ok) << c.text;
}

TEST(TankaGrids, UniversalBoardAndMachineRows) {
  core::Editor e = Loaded(2);
  Sheets s;
  e.ShowCategory(s.g, PosOf(e, 93));
  EXPECT_EQ(s.univ1.GetText(3, 0), "標準");
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(s.univ1.GetText(3, r), std::to_string(100 + r));  // types A to F
  EXPECT_EQ(s.univ0.GetText(3, 1), "107");
  EXPECT_EQ(s.univ0.GetText(3, 2), "108");
  EXPECT_EQ(s.univ1.GetText(1, 6), "Fタイプ");
  s.univ0.SetText(3, 2, "");
  s.univ1.SetText(3, 1, "111");
  e.ReadCategory(s.g);
  EXPECT_EQ(e.PriceRows[18].lngPrice[8], kNL);
  EXPECT_EQ(e.PriceRows[18].lngPrice[1], 111);

  // Machine rows: row 1 is price 2 of code 31's first row with its texts;
  // rows 2 and 3 are prices 2 of code 32's rows 0 and 2, which has no
  // grade rows: empty texts, prices still shown and stored.
  EXPECT_EQ(s.machine.GetText(1, 2), "グラウトポンプ損料");  // the fixed label before a load
  e.ShowMachine(s.machine);
  EXPECT_EQ(s.machine.GetText(1, 1), "ボーリングマシン");
  EXPECT_EQ(s.machine.GetText(2, 1), "55kW");
  EXPECT_EQ(s.machine.GetText(4, 1), "12,000");
  EXPECT_EQ(s.machine.GetText(1, 2), "");
  EXPECT_EQ(s.machine.GetText(4, 2), "3,000");
  EXPECT_EQ(s.machine.GetText(4, 3), "3,500");
  EXPECT_EQ(s.machine.GetText(3, 23), "h");
  EXPECT_EQ(s.machine.GetText(4, 5), "");  // code 35 has no price row
  s.machine.SetText(4, 3, "3600");
  s.machine.SetText(4, 5, "777");  // nowhere to store: ignored
  const auto before = e.PriceRows;
  e.ReadMachine(s.machine);
  EXPECT_EQ(e.PriceRows[13].lngPrice[2], 3600);
  EXPECT_EQ(e.PriceRows[12].lngPrice, before[12].lngPrice);
}

TEST(TankaGrids, ClearGridsEmptiesThePricesAndKeepsTheMachineLabels) {
  core::Editor e = Loaded(1);
  Sheets s;
  e.ShowCategory(s.g, PosOf(e, 1));
  e.ShowMachine(s.machine);
  core::Editor::ClearGrids(s.g);
  EXPECT_EQ(s.tanka.GetText(3, 1), "");
  EXPECT_EQ(s.tanka.GetText(1, 1), "");
  EXPECT_EQ(s.machine.GetText(4, 1), "");
  EXPECT_EQ(s.machine.GetText(3, 1), "日");
}

// ---------------------------------------------------------------- files

class TankaFiles : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  costfile::Folders saved = costfile::ProgramFolders();
  void SetUp() override { costfile::ProgramFolders() = {folder.Path().string() + "/", "KorvelData/AncDB00/"}; }
  void TearDown() override { costfile::ProgramFolders() = saved; }
  fs::path Sorvant(const std::string& name) const { return folder.Path() / "Sorvant" / name; }
  // The editor over the program folder's Tanka.t180, listing the mode's categories.
  static core::Editor Delivered(int16_t mode) {
    core::Editor e;
    e.CurrentFileName = "Tanka.t180";
    EXPECT_EQ(e.LoadWorkData(), 0);
    e.DispType = mode;
    e.SetKindList();
    return e;
  }
  static typPRICE_DATA Parse(const std::string& bytes, costfile::History* hist = nullptr) {
    typPRICE_DATA d;
    costfile::History h;
    EXPECT_EQ(basF_PRICE::ParsePriceFile(bytes, "x", d, h).result, basF_PRICE::kLoaded);
    if (hist) *hist = h;
    return d;
  }
};

TEST_F(TankaFiles, TheDeliveredFileListsEveryModeWithItsNames) {
  core::Editor e;
  e.CurrentFileName = "Tanka.t180";
  ASSERT_EQ(e.LoadWorkData(), 0);
  EXPECT_EQ(e.FileState, 1);
  e.DispType = 2;
  e.SetKindList();
  ASSERT_EQ(e.KindNames.size(), 18u);
  // From table 1 of the delivered file.
  EXPECT_EQ(e.KindNames.front(), "現場打ち反力体");
  EXPECT_EQ(e.KindNames[1], "吹付枠");
  EXPECT_EQ(e.KindNames[15], "ZIVOV");
  EXPECT_EQ(e.KindNames[16], "ユニバーサルボード");
  EXPECT_EQ(e.KindNames.back(), "受圧板裏込め");
  e.DispType = 1;
  e.SetKindList();
  EXPECT_EQ(e.KindNames[3], "KTB・荷重分散型永久アンカー");
}

// Each of the 34 machine rows names a machine of the delivered file and
// shows a price to edit: row 3 is the third row of code 32, the 45 kVA
// generator of the machine lists, and stood empty while code 32 held two.
TEST_F(TankaFiles, EveryMachineRowOfTheDeliveredFileShowsAMachineAndItsPrice) {
  const core::Editor e = Delivered(3);
  Sheets s;
  e.ShowMachine(s.machine);
  for (int r = 1; r <= 34; ++r) {
    EXPECT_NE(s.machine.GetText(1, r), "") << "row " << r;
    EXPECT_NE(s.machine.GetText(4, r), "") << "row " << r;
  }
  EXPECT_EQ(s.machine.GetText(2, 3), "ディーゼル 45kVA");
  EXPECT_EQ(s.machine.GetText(4, 3), "12,000");
}

TEST_F(TankaFiles, SaveWritesTheEditAndLeavesTheOtherTablesAsTheyWere) {
  const std::string original = testsupport::ReadAll(Sorvant("Tanka.t180"));
  const typPRICE_DATA before = Parse(original);
  core::Editor e = Delivered(2);
  Sheets s;
  const int16_t pos = PosOf(e, 20);
  e.ShowCategory(s.g, pos);
  e.ShowMachine(s.machine);  // as the window shows every loaded file
  // The sprayed frame's second grade, from the delivered table 4.
  const int row = basF_PRICE::FindPriceIndex(before, 20, 2, 0);
  ASSERT_GT(row, 0);
  s.tanka.SetText(3, 2, "123456");
  e.ReadValues(s.g);
  ASSERT_EQ(e.SaveWorkData(), 0);

  costfile::History h;
  const typPRICE_DATA after = Parse(testsupport::ReadAll(Sorvant("Tanka.t180")), &h);
  EXPECT_EQ(after.Tanka[static_cast<size_t>(row)].lngPrice[1], 123456);
  EXPECT_EQ(h[0], costfile::TodayText() + " 単価画面から保存");
  // Every other price as it was.
  ASSERT_EQ(after.Tanka.size(), before.Tanka.size());
  for (size_t i = 1; i < before.Tanka.size(); ++i) {
    if (static_cast<int>(i) == row) continue;
    EXPECT_EQ(after.Tanka[i].lngPrice, before.Tanka[i].lngPrice) << i;
  }
  // Tables 1, 3, 5 and 6 written back unchanged: the files differ in
  // history, grade names and prices only.
  typPRICE_DATA merged = after;
  merged.Stdd = before.Stdd;
  merged.Tanka = before.Tanka;
  costfile::History h0;
  Parse(original, &h0);
  EXPECT_EQ(basF_PRICE::PriceFileBytes(merged, h0), basF_PRICE::PriceFileBytes(before, h0));
}

// Prices typed into the editor's grid reach the reaction-body estimate
// once saved. The sprayed frame 300 x 300 of one cell (spans 2.0 along and
// 2.5 across, child beams 0.2 x 0.2 every 0.5 m): frame 4.2 m at (20, 3, 0),
// child beams 13.3 m at (20, 2, 0), misc 2 % of all. The delivered 12,400
// and 8,500 give 52,080 + 113,050 + 3,303 = 168,433. Typed 15,000 and 9,000:
// 4.2 x 15,000 = 63,000; 13.3 x 9,000 = 119,700; 2 % of 182,700 = 3,654;
// step 186,354 yen.
TEST_F(TankaFiles, TypedPricesReachTheEstimateOnceSaved) {
  core::Editor e = Delivered(2);
  Sheets s;
  e.ShowCategory(s.g, PosOf(e, 20));
  ASSERT_EQ(s.tanka.GetText(1, 3), "300×300");
  ASSERT_EQ(s.tanka.GetText(1, 2), "200×200");
  s.tanka.SetText(3, 3, "15000");
  s.tanka.SetText(3, 2, "9000");
  e.ReadValues(s.g);
  ASSERT_EQ(e.SaveWorkData(), 0);

  ASSERT_EQ(basF_PRICE::LoadPriceFile("Tanka.t180"), basF_PRICE::kLoaded);
  ASSERT_EQ(basF_BUGA::LoadBugaFile("Bugakari.b180"), basF_BUGA::kLoaded);
  typCOND_FRAME f = framecase::Step(2, 4);
  f.intStdd1 = 3;
  f.intStdd2 = 0;
  f.usrMainSize.sglSpanL1 = 2.0f;
  f.usrMainSize.sglSpanL2 = 2.5f;
  f.usrMainSize.intSpanNum = 1;
  f.usrMainSize.sglWidth = f.usrMainSize.sglHeight = 0.3f;
  f.usrChildSize.sglWidth = f.usrChildSize.sglHeight = 0.2f;
  f.sglChildSetWidth = 0.5f;
  framecase::FrameRun r;
  framecase::Estimate(r, basF_PRICE::S().PriceData, basF_BUGA::S().BugaData, {typCOND_FRAME{}, f});
  const struct {
    int no;
    int32_t price, amount;
  } want[] = {{1, 15000, 63000}, {2, 9000, 119700}, {4, kNL, 3654}};
  for (const auto& w : want) {
    SCOPED_TRACE(w.no);
    const AmountPtr a = framecase::Item(r, 1, w.no);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->lngTanka, w.price);
    EXPECT_EQ(a->lngKingaku, w.amount);
  }
  EXPECT_EQ(r.e.StepKingaku(1), 186354);
  EXPECT_EQ(r.e.DataError(), "");
}

TEST_F(TankaFiles, LoadResultsOfMissingInvalidAndDamagedFiles) {
  const std::string good = testsupport::ReadAll(Sorvant("Tanka.t180"));
  testsupport::WriteAll(Sorvant("Old.t180"), "SorvantPRICEINFOFILE 2019_01\r\n" + good.substr(good.find('\n') + 1));
  testsupport::WriteAll(Sorvant("Cut.t180"), good.substr(0, good.size() / 2));
  core::Editor e;
  e.CurrentFileName = "Tanka.t180";
  ASSERT_EQ(e.LoadWorkData(), 0);
  ASSERT_TRUE(e.HasWorkData);

  e.CurrentFileName = "Old.t180";  // another header: loaded as invalid, nothing kept
  EXPECT_EQ(e.LoadWorkData(), 0);
  EXPECT_EQ(e.FileState, -1);
  EXPECT_FALSE(e.HasWorkData);
  EXPECT_TRUE(e.PriceRows.empty());

  for (const char* name : {"Missing.t180", "Cut.t180"}) {
    SCOPED_TRACE(name);
    e.CurrentFileName = "Tanka.t180";
    ASSERT_EQ(e.LoadWorkData(), 0);
    e.CurrentFileName = name;
    EXPECT_EQ(e.LoadWorkData(), 1);
    EXPECT_EQ(e.FileState, 1);
    EXPECT_FALSE(e.HasWorkData);  // what is held is not of this name
  }
  EXPECT_NE(e.LoadError().find("Cut.t180"), std::string::npos);  // a damaged body is said

  // Without the anchor databases the product names cannot be refreshed:
  // said, and nothing taken.
  costfile::ProgramFolders().AncDBDataPath = "NoSuchFolder/";
  e.CurrentFileName = "Tanka.t180";
  EXPECT_EQ(e.LoadWorkData(), 1);
  EXPECT_FALSE(e.HasWorkData);
  EXPECT_FALSE(e.LoadError().empty());
}

// ---------------------------------------------------------------- workbook

// What a Python script prints about a workbook, line by line; none when it failed.
std::vector<std::string> PrintedLines(const std::string& py, const testsupport::TempDir& dir, const std::string& script,
                                      const std::string& book) {
  const std::string out = dir.Str() + "/out.txt";
  std::vector<std::string> lines;
  if (std::system((py + " '" + script + "' '" + book + "' > '" + out + "'").c_str()) != 0) return lines;
  std::ifstream in(out);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(TankaBook, BlocksOfEveryListedCategoryAsText) {
  const std::string py = testsupport::OpenpyxlPython();
  if (py.empty()) GTEST_SKIP() << "openpyxl not installed";
  testsupport::TempDir dir;
  core::Editor e = Loaded(2);
  e.KindCodes = {20, 22, 19};  // A, B, general without grades
  const std::string book = dir.Str() + "/単価.xlsx";
  core::WriteTankaBook(book, e);
  testsupport::KeepCopy(book, "tanka.xlsx");
  const std::string script = dir.Str() + "/read.py";
  std::ofstream(script) << R"PY(import sys, openpyxl
b = openpyxl.load_workbook(sys.argv[1])
ws = b.active
print(b.sheetnames[0], ws.page_setup.paperSize, ws.page_setup.orientation)
for r in range(1, 16):
    print(r, "|".join("" if c.value is None else "%s:%s" % (c.value, type(c.value).__name__) for c in (ws.cell(r, k) for k in range(1, 5))))
print(ws["B6"].number_format, ws["B6"].font.name)
)PY";
  const std::vector<std::string> lines = PrintedLines(py, dir, script, book);
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0], "単価 8 landscape");
  // Rows 1 to 3: the fixed cells. R starts below them at 3.
  // Code 20 (A): R = 5, then R + 1 per grade: rows 6 and 7.
  // Code 22 (B): R = 9, then R + 1 per grade: rows 10 and 11, a
  //   column per part from B.
  // Code 19 (no grades): R = 13; names on row 12 (none), the single
  //   price row on row 13.
  const char* want[] = {
      "1 単価:str|||",
      "2 |||",
      "3 No:str|指定:str|段数:str|",
      "4 |||",
      "5 |||",
      "6 150×150:str|5000:str||",
      "7 200×200:str|6000:str||",
      "8 |||",
      "9 |||",
      "10 PUC-1:str|30000:str|500:str|",
      "11 PUC-2:str|31000:str|510:str|",
      "12 |||",
      "13 |15000:str||",
      "14 |||",
      "15 |||",
  };
  for (size_t i = 0; i < 15; ++i) EXPECT_EQ(lines[i + 1], want[i]);
  EXPECT_EQ(lines[16], "@ ＭＳ 明朝");
}

// The blocks of categories laid out across: the grade names on the
// row above the block, a row of prices per grade, and the next block
// two rows below the last of them.
TEST(TankaBook, AcrossBlocksAdvanceByTheirLastGrade) {
  const std::string py = testsupport::OpenpyxlPython();
  if (py.empty()) GTEST_SKIP() << "openpyxl not installed";
  testsupport::TempDir dir;
  core::Editor e = Loaded(2);
  e.KindCodes = {1, 27, 20};  // general (2 grades, 2 parts), ZIVOV (2 grades, 6 parts), A
  const std::string book = dir.Str() + "/across.xlsx";
  core::WriteTankaBook(book, e);
  const std::string script = dir.Str() + "/read.py";
  std::ofstream(script) << R"PY(import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
for r in range(4, 15):
    print(r, "|".join("" if c.value is None else str(c.value) for c in (ws.cell(r, k) for k in range(1, 8))))
)PY";
  const std::vector<std::string> lines = PrintedLines(py, dir, script, book);
  // Code 1: R = 3 + 2 = 5; names on row 4 from column B, prices of
  //   grade s on row 5 + s; then R = 5 + 1 = 6.
  // Code 27: R = 8; names on row 7, prices on rows 8 and 9; R = 9.
  // Code 20 (A): R = 11, then one row per grade: 12 and 13.
  const std::vector<std::string> want = {
      "4 |E5-1|E5-2||||",
      "5 |1000|2000||||",
      "6 |1100|||||",
      "7 |Z-1|Z-2||||",
      "8 |100|401|402|403|404|405",
      "9 |200|411|412|413|414|415",
      "10 ||||||",
      "11 ||||||",
      "12 150×150|5000|||||",
      "13 200×200|6000|||||",
      "14 ||||||",
  };
  EXPECT_EQ(lines, want);
}

}  // namespace
