// Input helpers, the anchor-type grid and its row operations, the merge,
// the catalogue look-ups and the set-up from an anchor result.
#include <gtest/gtest.h>

#include "MainEXE/quantity/AncGrid.h"
#include "MainEXE/quantity/AncMerge.h"
#include "MainEXE/quantity/CheckControl.h"
#include "MainEXE/cost/bas_Gaisan.h"
#include "MainEXE/quantity/TendonCatalogue.h"
#include "MainEXE/quantity/msubAnchor.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"

using namespace suuryou;

namespace {

constexpr double U = -1e308;

// A grid from rows of {name, count, thickness, five lengths, note}.
struct R {
  std::string name, count, thick;
  std::array<std::string, 5> soil;
  std::string note;
};

AncGrid Grid(const std::vector<R>& rows, const CalcInputs& in = {}) {
  AncGrid g;
  g.SetRowCount(static_cast<int>(rows.size()));
  for (int r = 1; r <= g.RowCount(); ++r) {
    const R& x = rows[static_cast<size_t>(r - 1)];
    g.SetText(kColName, r, x.name);
    g.SetText(kColCount, r, x.count);
    g.SetText(kColThick, r, x.thick);
    for (int i = 0; i < 5; ++i) g.SetText(kColSoil1 + i, r, x.soil[static_cast<size_t>(i)]);
    g.SetText(kColNote, r, x.note);
  }
  g.CalcRowValues(in);
  return g;
}

std::vector<std::string> Names(const AncGrid& g) {
  std::vector<std::string> v;
  for (int r = 1; r <= g.RowCount(); ++r) v.push_back(g.Text(kColName, r));
  return v;
}

std::vector<std::string> RowTexts(const AncGrid& g, int r) {
  std::vector<std::string> v;
  for (int c = 1; c <= 14; ++c) v.push_back(g.Text(c, r));
  return v;
}

}  // namespace

// ------------------------------------------------------------ CheckControl

TEST(CheckControlTest, TextsAndNotEnteredValues) {
  EXPECT_EQ(CheckControl::FormatUnlessUnset(U, U, "0.000"), "");
  EXPECT_EQ(CheckControl::FormatUnlessUnset(12.5, U, "0.000"), "12.500");
  EXPECT_EQ(CheckControl::FormatUnlessUnset(-1e38f, -1e38f, "0.0"), "");
  EXPECT_EQ(CheckControl::FormatUnlessUnset(int16_t{-32768}, int16_t{-32768}, "0"), "");
  EXPECT_EQ(CheckControl::FormatUnlessUnset(int16_t{12}, int16_t{-32768}, "0"), "12");

  EXPECT_EQ(CheckControl::TextToDbl(""), U);
  EXPECT_EQ(CheckControl::TextToDbl("0"), 0.0);  // an entered zero
  EXPECT_EQ(CheckControl::TextToSgl(""), -1e38f);
  EXPECT_EQ(CheckControl::TextToSgl("2.2"), 2.2f);
  EXPECT_EQ(CheckControl::TextToInt(""), -32768);
  EXPECT_EQ(CheckControl::TextToInt("2.5"), 2);  // halves to the even neighbour
  EXPECT_EQ(CheckControl::TextToInt("3.5"), 4);
}

TEST(CheckControlTest, TextThatIsNoNumberGivesAClearError) {
  // The helpers used to fail on such text with a bare type mismatch.
  for (const char* bad : {"abc", "1.2.3", "12m"}) {
    try {
      CheckControl::TextToDbl(bad);
      ADD_FAILURE() << bad;
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), vb::errTypeMismatch);
      EXPECT_EQ(e.Description(), "「" + std::string(bad) + "」は数値ではありません。数値を入力して下さい。");
    }
  }
  EXPECT_THROW(CheckControl::TextToSgl("x"), vb::VbError);
  try {
    CheckControl::TextToInt("40000");
    ADD_FAILURE();
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::errOverflow);
    EXPECT_NE(e.Description().find("40000"), std::string::npos);
  }
}

TEST(CheckControlTest, NotEnteredMessageOnlyForFlagZero) {
  msgbox::Recorder rec;
  CheckControl::MsgNotEntered(1, "プレート幅");
  CheckControl::MsgNotEntered(0, "プレート幅");
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt, "プレート幅が入力されていません。入力して下さい。");
  EXPECT_EQ(rec.Boxes()[0].style, msgbox::vbInformation);
}

// -------------------------------------------------------------- the grid

TEST(AncGridTest, DecimalFormatFollowsTheAllowance) {
  const std::pair<const char*, const char*> cases[] = {
      {"1.5", "0.0"}, {"1.25", "0.00"}, {"1.125", "0.000"}, {"2", "0.0"}, {"0.125", "0.000"}, {"0.5", "0.0"}};
  for (auto [in, want] : cases) EXPECT_EQ(GetDecimalFormat(in), want) << in;
}

TEST(AncGridTest, ComputedCellsByHand) {
  // Row 1: thickness 0.5, drilling 3.0 + 6.5 = 9.5 -> anchor 10.0; tendon
  // 10.0 + 1.25 = 11.25 (two decimals, as the allowance); free 10.0 - 4.5
  // = 5.5; grout (90/1000)^2 * pi/4 * 9.5 * (1 + 2.2) = 0.0081 * 0.785398
  // * 9.5 * 3.2 = 0.19340 -> 0.19.
  // Row 2: drilling 10.0, no thickness: anchor 10.0 (the formula counts an
  // empty thickness as 0); grout 0.0081 * 0.785398 * 10 * 3.2 = 0.2036 -> 0.20.
  // Row 3: nothing entered: every computed cell empty.
  CalcInputs in{"1.25", "4.5", "90", "2.2"};
  AncGrid g = Grid({{"A", "4", "0.5", {"3.0", "", "6.5", "", ""}, ""},
                    {"B", "6", "", {"", "10", "", "", ""}, ""},
                    {"", "", "", {}, ""}},
                   in);
  EXPECT_EQ(g.Text(kColDrill, 1), "9.5");
  EXPECT_EQ(g.Text(kColAnchor, 1), "10.0");
  EXPECT_EQ(g.Text(kColFull, 1), "11.25");
  EXPECT_EQ(g.Text(kColFree, 1), "5.5");
  EXPECT_EQ(g.Text(kColGrout, 1), "0.19");
  EXPECT_EQ(g.Text(kColGrout, 2), "0.20");
  for (int c : {kColFull, kColAnchor, kColFree, kColDrill, kColGrout}) EXPECT_EQ(g.Text(c, 3), "") << c;
  EXPECT_EQ(g.TotalCountText(), "10");
  // La larger than the anchor length: a negative free length.
  g.CalcRowValues({"1.25", "12", "90", "2.2"});
  EXPECT_EQ(g.Text(kColFree, 1), "-2.0");
  // No allowance, no diameter: full length and grout empty.
  g.CalcRowValues({"", "4.5", "", "2.2"});
  EXPECT_EQ(g.Text(kColFull, 1), "");
  EXPECT_EQ(g.Text(kColGrout, 1), "");
  EXPECT_EQ(Grid({{"", "", "", {}, ""}}).TotalCountText(), "");
}

TEST(AncGridTest, NumberCellsKeepTheirDecimals) {
  AncGrid g;
  g.SetText(kColSoil1, 1, "1.234");
  g.SetText(kColCount, 1, "3");
  g.SetText(kColThick, 1, "abc");  // not a number: the cell stays empty
  EXPECT_EQ(g.Text(kColSoil1, 1), "1.2");
  EXPECT_EQ(g.Text(kColCount, 1), "3");
  EXPECT_EQ(g.Text(kColThick, 1), "");
  g.SetText(kColAnchor, 1, "99");  // a formula cell ignores writes
  EXPECT_EQ(g.Text(kColAnchor, 1), "1.2");
}

// The row operations, each from a grid of rows A, B, C with the active row
// given, as the user sees them afterwards.
TEST(AncGridTest, RowOperations) {
  struct Case {
    const char* what;
    int active;
    std::function<void(AncGrid&)> op;
    std::vector<std::string> names;
    int activeAfter;
  };
  const CalcInputs in;
  const std::vector<Case> cases = {
      {"追加 appends an empty row and moves to it", 2, [&](AncGrid& g) { g.AddRow(in); }, {"A", "B", "C", ""}, 4},
      {"挿入 at row 1 moves every row down", 1, [&](AncGrid& g) { g.InsertRow(in); }, {"", "A", "B", "C"}, 1},
      {"挿入 in the middle", 2, [&](AncGrid& g) { g.InsertRow(in); }, {"A", "", "B", "C"}, 2},
      {"削除 the middle row", 2, [&](AncGrid& g) { g.DeleteRow(in); }, {"A", "C"}, 2},
      {"削除 the last row", 3, [&](AncGrid& g) { g.DeleteRow(in); }, {"A", "B"}, 2},
      {"↓ moves the row down", 1, [&](AncGrid& g) { g.MoveAncRow(1, in); }, {"B", "A", "C"}, 2},
      {"↑ moves the row up", 3, [&](AncGrid& g) { g.MoveAncRow(0, in); }, {"A", "C", "B"}, 2},
      {"↑ on row 1 does nothing", 1, [&](AncGrid& g) { g.MoveAncRow(0, in); }, {"A", "B", "C"}, 1},
      {"↓ on the last row does nothing", 3, [&](AncGrid& g) { g.MoveAncRow(1, in); }, {"A", "B", "C"}, 3},
      {"昇順 by full length", 1,
       [&](AncGrid& g) {
         g.CalcRowValues({"1.0", "", "", ""});
         g.Sort(0, {"1.0", "", "", ""});
       },
       {"C", "A", "B"}, 1},
      {"降順 by full length", 1,
       [&](AncGrid& g) {
         g.CalcRowValues({"1.0", "", "", ""});
         g.Sort(1, {"1.0", "", "", ""});
       },
       {"B", "A", "C"}, 1},
  };
  for (const Case& c : cases) {
    AncGrid g = Grid({{"A", "1", "0.5", {"6.0"}, "a"}, {"B", "2", "0.5", {"7.0"}, "b"}, {"C", "3", "0.5", {"5.0"}, "c"}});
    g.ActiveRow = c.active;
    g.BlockFirst = 1, g.BlockLast = 3;
    c.op(g);
    EXPECT_EQ(Names(g), c.names) << c.what;
    EXPECT_EQ(g.ActiveRow, c.activeAfter) << c.what;
  }
}

TEST(AncGridTest, RowsMoveWholeAndComeBack) {
  AncGrid g = Grid({{"A", "1", "0.5", {"1.0", "2.0", "", "", "3.5"}, "x"}, {"B", "2", "", {"", "4.0"}, ""}},
                   {"1.5", "3", "90", "2.2"});
  const auto a = RowTexts(g, 1), b = RowTexts(g, 2);
  g.ActiveRow = 1;
  g.MoveAncRow(1, {"1.5", "3", "90", "2.2"});
  EXPECT_EQ(RowTexts(g, 2), a);
  EXPECT_EQ(RowTexts(g, 1), b);
  g.MoveAncRow(0, {"1.5", "3", "90", "2.2"});
  EXPECT_EQ(RowTexts(g, 1), a);
  EXPECT_EQ(RowTexts(g, 2), b);
}

TEST(AncGridTest, LimitsOfTheRowCount) {
  msgbox::Recorder rec;
  AncGrid g;
  g.SetRowCount(100);
  g.SetText(kColName, 100, "last");
  g.BlockFirst = 2, g.BlockLast = 5;
  g.AddRow({});
  g.InsertRow({});
  EXPECT_EQ(g.RowCount(), 100);
  EXPECT_EQ(g.Text(kColName, 100), "last");
  ASSERT_EQ(rec.Boxes().size(), 2u);
  EXPECT_EQ(rec.Boxes()[0].prompt, "アンカータイプ数は、100までです。");
  EXPECT_EQ(g.BlockFirst, 0);  // the selection is cleared all the same

  AncGrid one = Grid({{"A", "1", "0.5", {"6.0"}, "n"}});
  one.DeleteRow({});
  EXPECT_EQ(one.RowCount(), 1);
  EXPECT_EQ(RowTexts(one, 1), std::vector<std::string>(14));
  EXPECT_EQ(one.AncTypeCountText(), "アンカータイプ数 ：  1");
}

TEST(AncGridTest, BulkNaming) {
  CalcInputs in{"1.25", "", "", ""};
  AncGrid g = Grid({{"old", "1", "0.5", {"12.0"}, ""}, {"keep", "", "", {}, ""}}, in);
  g.SetNames(1, " タイプ", in);  // full length 12.5 + 1.25 with two decimals
  EXPECT_EQ(Names(g), (std::vector<std::string>{"13.75m タイプ", "keep"}));
  g.SetNames(0, "", in);  // anchor length, one decimal
  EXPECT_EQ(Names(g), (std::vector<std::string>{"12.5m", "keep"}));
}

TEST(AncGridTest, RowsToRecordAndBack) {
  AncGrid g = Grid({{"A", "3", "0.5", {"1.0", "", "2.5"}, "note"}, {}});
  const CDataAncTyouList list = g.ReadAll();
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.item(1)->AncHonsuu, 3);
  EXPECT_EQ(list.item(1)->HanPlateAtusa, 0.5);
  EXPECT_EQ(list.item(1)->SakukouList(), (std::vector<double>{1.0, U, 2.5, U, U}));
  EXPECT_EQ(list.item(1)->Bikou, "note");
  // An empty grid row still makes a row, with everything not entered.
  EXPECT_EQ(list.item(2)->AncHonsuu, -32768);
  EXPECT_EQ(list.item(2)->SakukouList(), std::vector<double>(5, U));
}

// ------------------------------------------------------------- the merge

namespace {

// Runs the merge on rows first..last with the active row given; confirm
// answers the dialog.
struct MergeRun {
  AncGrid grid;
  std::vector<msgbox::Recorder::Shown> boxes;
  bool asked = false;
};

MergeRun Merge(const std::vector<R>& rows, int active, int first, int last, bool confirm = true) {
  MergeRun run{Grid(rows), {}, false};
  run.grid.ActiveRow = active;
  run.grid.BlockFirst = first, run.grid.BlockLast = last;
  msgbox::Recorder rec;
  TougouAncTyou(run.grid, {}, [&](const MergePlan&) {
    run.asked = true;
    return confirm;
  });
  run.boxes = rec.Boxes();
  return run;
}

}  // namespace

TEST(AncMergeTest, WorkedExample) {
  // A: 1 anchor, thickness 0.5, 1.0 + 1.0 + 3.5 = 6.0. B: 2 anchors, 0.5,
  // 1.1 + 1.1 + 3.3 = 6.0. N = 3: thickness (0.5 + 1.0)/3 = 0.5; class 1
  // (1.0 + 2.2)/3 = 1.0667 -> 1.1; class 2 the same; class 3 (3.5 + 6.6)/3
  // = 3.3667 -> 3.4 is the largest and takes 6.0 - (0.5 + 1.1 + 1.1) = 3.3.
  auto run = Merge({{"top", "9", "0.5", {"1.0"}, ""},
                    {"A", "1", "0.5", {"1.0", "1.0", "3.5"}, "na"},
                    {"B", "2", "0.5", {"1.1", "1.1", "3.3"}, "nb"},
                    {"end", "4", "0.5", {"2.0"}, ""}},
                   2, 2, 3);
  EXPECT_TRUE(run.asked);
  EXPECT_TRUE(run.boxes.empty());
  const AncGrid& g = run.grid;
  EXPECT_EQ(Names(g), (std::vector<std::string>{"top", "A", "end"}));
  EXPECT_EQ(RowTexts(g, 2), (std::vector<std::string>{"A", "3", "", "6.0", "", "0.5", "5.5", "1.1", "1.1", "3.3",
                                                       "", "", "", "na"}));
  EXPECT_EQ(g.Text(kColCount, 1), "9");
  EXPECT_EQ(g.Text(kColCount, 3), "4");
  EXPECT_EQ(g.BlockFirst, 0);
}

TEST(AncMergeTest, CountsWeightsAndTies) {
  // Counts 2, 3, 5 of one length: one row of 10 in the block's place.
  auto run = Merge({{"x", "2", "0.5", {"5.5"}, ""}, {"y", "3", "0.5", {"5.5"}, ""}, {"z", "5", "0.5", {"5.5"}, ""}},
                   1, 1, 3);
  EXPECT_EQ(run.grid.RowCount(), 1);
  EXPECT_EQ(run.grid.Text(kColCount, 1), "10");
  EXPECT_EQ(run.grid.TotalCount(), 10);

  // Equal largest averages: the first class (粘性土・砂質土) takes the rounding.
  // Both rows 0.0 + 1.55 + 1.55 = 3.1 (cells keep 1.6, 1.5 after rounding to
  // one decimal: row 1 1.6 + 1.5, row 2 1.5 + 1.6). Averages (1.6 + 1.5)/2 =
  // 1.55 -> 1.6 in both classes; class 1 becomes 3.1 - 1.6 = 1.5.
  run = Merge({{"p", "1", "0.0", {"1.6", "1.5"}, ""}, {"q", "1", "0.0", {"1.5", "1.6"}, ""}}, 1, 1, 2);
  EXPECT_EQ(run.grid.Text(kColSoil1, 1), "1.5");
  EXPECT_EQ(run.grid.Text(kColSoil1 + 1, 1), "1.6");

  // A class entered in one row only: 4.0 x 2 / 8 = 1.0; an unentered class stays empty.
  // Row 1 (2 anchors): 4.0 + 2.0 = 6.0; row 2 (6 anchors): 6.0 in class 2.
  // Class 1 4.0 x 2/8 = 1.0, class 2 (2.0 x 2 + 6.0 x 6)/8 = 5.0 is the
  // largest and takes 6.0 - 1.0 = 5.0.
  run = Merge({{"", "2", "0.0", {"4.0", "2.0"}, "first"}, {"named", "6", "0.0", {"", "6.0"}, "second"}}, 1, 1, 2);
  EXPECT_EQ(run.grid.Text(kColSoil1, 1), "1.0");
  EXPECT_EQ(run.grid.Text(kColSoil1 + 1, 1), "5.0");
  EXPECT_EQ(run.grid.Text(kColSoil1 + 2, 1), "");
  EXPECT_EQ(run.grid.Text(kColName, 1), "");  // the first row's name, even empty
  EXPECT_EQ(run.grid.Text(kColNote, 1), "first");

  // A row of count 0 adds nothing to the averages.
  run = Merge({{"z", "0", "0.5", {"1.0", "4.5"}, ""}, {"w", "2", "0.5", {"2.0", "3.5"}, ""}}, 2, 1, 2);
  EXPECT_EQ(run.grid.Text(kColName, 1), "z");
  EXPECT_EQ(run.grid.Text(kColSoil1, 1), "2.0");
  EXPECT_EQ(run.grid.Text(kColSoil1 + 1, 1), "3.5");
}

TEST(AncMergeTest, RefusalsLeaveTheGrid) {
  const std::string again = "\rもう一度確認して下さい。";
  struct Case {
    const char* what;
    std::vector<R> rows;
    int active, first, last;
    std::string message;  // empty: ends without a message
  };
  const std::vector<Case> cases = {
      {"one row", {{"a", "1", "0.5", {"1"}, ""}, {"b", "1", "0.5", {"1"}, ""}}, 1, 1, 1,
       "統合するアンカー長の範囲選択をして下さい。"},
      {"no anchor length on the active row", {{"a", "1", "", {}, ""}, {"b", "1", "0.5", {"1"}, ""}}, 1, 1, 2, ""},
      {"count missing", {{"a", "", "0.5", {"1"}, ""}, {"b", "1", "0.5", {"1"}, ""}}, 2, 1, 2,
       "選択している範囲に、アンカー本数が未入力のものが含まれています。" + again},
      {"thickness missing", {{"a", "1", "", {"1.5"}, ""}, {"b", "1", "0.5", {"1"}, ""}}, 2, 1, 2,
       "選択している範囲に、反力体等の厚さが未入力のものが含まれています。" + again},
      {"6.0 against 6.1", {{"a", "1", "0.5", {"5.5"}, ""}, {"b", "1", "0.5", {"5.6"}, ""}}, 1, 1, 2,
       "選択している範囲に、異なった長さのアンカー長が含まれています。" + again},
      {"rows from the top: different length before a missing count",
       {{"a", "1", "0.5", {"5.6"}, ""}, {"b", "", "0.5", {"5.5"}, ""}}, 2, 1, 2,
       "選択している範囲に、異なった長さのアンカー長が含まれています。" + again},
  };
  for (const Case& c : cases) {
    auto run = Merge(c.rows, c.active, c.first, c.last);
    const AncGrid before = Grid(c.rows);
    EXPECT_FALSE(run.asked) << c.what;
    for (int r = 1; r <= before.RowCount(); ++r) EXPECT_EQ(RowTexts(run.grid, r), RowTexts(before, r)) << c.what;
    if (c.message.empty()) {
      EXPECT_TRUE(run.boxes.empty()) << c.what;
    } else {
      ASSERT_EQ(run.boxes.size(), 1u) << c.what;
      EXPECT_EQ(run.boxes[0].prompt, c.message) << c.what;
    }
    EXPECT_EQ(run.grid.BlockFirst, 0) << c.what;
  }
}

TEST(AncMergeTest, CountsThatCannotBeMergedEndSilently) {
  // 40 rows of 999 anchors sum to 39960, beyond the 16-bit count; rows of
  // 0 anchors give no weight to average by. Either way: no question, no
  // message, the grid as it was and the selection cleared.
  const struct {
    std::vector<R> rows;
  } cases[] = {{std::vector<R>(40, R{"t", "999", "0.5", {"5.5"}, ""})},
               {{{"a", "0", "0.5", {"5.5"}, "x"}, {"b", "0", "0.5", {"5.5"}, ""}}}};
  for (const auto& c : cases) {
    const int n = static_cast<int>(c.rows.size());
    auto run = Merge(c.rows, 1, 1, n);
    EXPECT_FALSE(run.asked) << n;
    EXPECT_TRUE(run.boxes.empty()) << n;
    EXPECT_EQ(run.grid.RowCount(), n);
    EXPECT_EQ(run.grid.Text(kColCount, 1), c.rows[0].count);
    EXPECT_EQ(run.grid.BlockFirst, 0);
    EXPECT_EQ(run.grid.BlockLast, 0);
  }
}

TEST(AncMergeTest, CancelKeepsGridAndSelection) {
  const std::vector<R> rows = {{"a", "1", "0.5", {"5.5"}, ""}, {"b", "2", "0.5", {"5.5"}, ""}};
  auto run = Merge(rows, 1, 1, 2, false);
  EXPECT_TRUE(run.asked);
  EXPECT_EQ(run.grid.RowCount(), 2);
  EXPECT_EQ(run.grid.BlockFirst, 1);
  EXPECT_EQ(run.grid.BlockLast, 2);
  // The active row outside the block is the reference.
  run = Merge({{"ref", "1", "0.5", {"5.5"}, ""}, {"a", "1", "0.5", {"5.5"}, ""}, {"b", "2", "0.5", {"5.5"}, ""}}, 1,
              2, 3);
  EXPECT_EQ(Names(run.grid), (std::vector<std::string>{"ref", "a"}));
  EXPECT_EQ(run.grid.Text(kColCount, 2), "3");
}

// -------------------------------------------------- set-up from an anchor

TEST(SetSuuryouFromAncResultTest, RowsBySoilClass) {
  CDataSuuryouJyouken q;
  q.LossRitu = 9;  // reset to the default by the set-up
  typ_Anc a;
  a.TDCODENUM = 1, a.TDMECODENUM = 1, a.TDSTCODE = 0, a.Int_Stdd2 = 3;
  a.Sgl_Td = {0, 412.5f};
  // The allowance is the tendon's remainder, not the SEEE part length.
  a.Sgl_RestL = 1250, a.Sgl_MansL = 300, a.Sgl_FixL = 4.5f, a.Int_DigFAI = 115, a.KUSABI_la = 0.5f;
  std::vector<typCOND_ANC> anc(4);
  // Step 1: soil kinds 2 and 3 both counted as class 1: 2.0 + 1.5 = 3.5;
  // kind 8 (軟岩) 2.25 -> class 4, and it makes the drilling double pipe.
  anc[1].usrDigL.sglLength[2] = 2.0f, anc[1].usrDigL.sglLength[3] = 1.5f, anc[1].usrDigL.sglLength[8] = 2.25f;
  anc[1].sglFrameThick = 0.5f, anc[1].usrDigL.sglLength[1] = 0.25f;
  // Step 2: nothing drilled: no name.
  // Step 3: kind 6 (砂礫) 4.0 -> class 2.
  anc[3].usrDigL.sglLength[6] = 4.0f;
  msubAnchor::SuuryouSource src;
  src.condAnc = &anc;
  src.doshitsu = {0, 0, 1, 1, 2, 2, 2, 3, 4, 5, 5};
  src.bytDigTypeANC = 0, src.bytAssembleType = 1, src.TeityakuMethod = 1, src.IsDaiza = true;
  src.bytBindType = 1, src.RSIInjectionType = 0, src.Type_Han = 12;
  msubAnchor::SetSuuryouFromAncResult(q, a, 3, src);

  EXPECT_EQ(a.Int_StepNumAnc, 3);
  EXPECT_EQ(q.LossRitu, 2.2f);
  EXPECT_EQ(q.YobinaIndex, 2);
  EXPECT_EQ(q.Td, 412.5f);
  EXPECT_DOUBLE_EQ(q.yotyou, 1.25);
  EXPECT_EQ(q.fai, 115);
  EXPECT_EQ(q.BousyokuType, 0);
  EXPECT_EQ(q.IsDaiza, 0);
  EXPECT_EQ(q.HanryokuType, 1);
  EXPECT_EQ(q.SEEEKousoku, 1);
  EXPECT_EQ(q.Sakukoutype, 1);  // kind 8 reached
  ASSERT_EQ(q.AnctyouList->count(), 3);
  const auto& r1 = *q.AnctyouList->item(1);
  EXPECT_EQ(r1.SakukouList(), (std::vector<double>{3.5, U, U, 2.25, U}));
  EXPECT_EQ(r1.HanPlateAtusa, 0.75);  // frame 0.5 + 0.25 of entry 1
  EXPECT_EQ(r1.AncName, "6.5m タイプ");  // 3.5 + 2.25 + 0.75
  EXPECT_EQ(r1.AncHonsuu, -32768);
  EXPECT_EQ(q.AnctyouList->item(2)->AncName, "");
  EXPECT_EQ(q.AnctyouList->item(3)->SakukouList(), (std::vector<double>{U, 4.0, U, U, U}));

  // Without a deep soil the drilling type stays the cost choice's; with
  // steel type 4 kind 7 is already deep.
  std::vector<typCOND_ANC> one(2);
  one[1].usrDigL.sglLength[7] = 1.0f;
  src.condAnc = &one;
  msubAnchor::SetSuuryouFromAncResult(q, a, 1, src);
  EXPECT_EQ(q.Sakukoutype, 0);
  a.TDCODENUM = 4;
  msubAnchor::SetSuuryouFromAncResult(q, a, 1, src);
  EXPECT_EQ(q.Sakukoutype, 1);
  // n = 0: no rows, the scalar conditions set.
  msubAnchor::SetSuuryouFromAncResult(q, a, 0, src);
  EXPECT_EQ(q.AnctyouList->count(), 0);
  EXPECT_EQ(q.KouzaiIndex, 4);
  // More steps than entries: refused before anything changes.
  EXPECT_THROW(msubAnchor::SetSuuryouFromAncResult(q, a, 5, src), vb::VbError);
  EXPECT_EQ(q.KouzaiIndex, 4);
}

// The type name is the length through "0.0", halves away from zero: 2.0 m
// of clay and a 0.25 m body give 2.25 -> "2.3m タイプ" (not 2.2); 1.0 m of
// soft rock with a 0.125 m body and 0.125 m in entry 1 gives 1.25 -> "1.3".
TEST(SetSuuryouFromAncResultTest, TypeNameRoundsTheHalfAwayFromZero) {
  CDataSuuryouJyouken q;
  typ_Anc a;
  a.TDCODENUM = 1, a.TDMECODENUM = 1, a.Int_Stdd2 = 1;
  std::vector<typCOND_ANC> anc(3);
  anc[1].usrDigL.sglLength[2] = 2.0f, anc[1].sglFrameThick = 0.25f;
  anc[2].usrDigL.sglLength[8] = 1.0f, anc[2].sglFrameThick = 0.125f, anc[2].usrDigL.sglLength[1] = 0.125f;
  msubAnchor::SuuryouSource src;
  src.condAnc = &anc;
  src.doshitsu = {0, 0, 1, 1, 2, 2, 2, 3, 4, 5, 5};
  msubAnchor::SetSuuryouFromAncResult(q, a, 2, src);
  ASSERT_EQ(q.AnctyouList->count(), 2);
  EXPECT_EQ(q.AnctyouList->item(1)->AncName, "2.3m タイプ");
  EXPECT_EQ(q.AnctyouList->item(2)->HanPlateAtusa, 0.25);
  EXPECT_EQ(q.AnctyouList->item(2)->AncName, "1.3m タイプ");
}

TEST(GaisanCodesTest, MethodKindAndProtection) {
  struct Case {
    int16_t code, me, st, stdd1, stdd2;
    int16_t no, kind1, kind2, strands;
  };
  const Case cases[] = {
      {1, 1, 0, 1, 3, 1, 1, 3, 3},     {1, 6, 0, 1, 3, 4, 1, 3, 6},  {1, 4, 0, 1, 3, 6, 3, 0, 3},
      {1, 17, 1, 1, 3, 78, 1, 3, -1}, {2, 1, 2, 3, 2, 85, 2, 1, -1}, {3, 2, 0, 1, 2, 14, 2, 0, -1},
      {4, 1, 0, 2, 1, 17, 1, 1, 2},   {9, 1, 0, 1, 1, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    typ_Anc a;
    a.TDCODENUM = c.code, a.TDMECODENUM = c.me, a.TDSTCODE = c.st, a.Int_Stdd1 = c.stdd1, a.Int_Stdd2 = c.stdd2;
    typCOND_ANC x;
    bas_Gaisan::GetCondAncMethod(a, x);
    bas_Gaisan::GetCondAncKind(a, x);
    bas_Gaisan::GetCondAncSubCode(x);
    EXPECT_EQ(x.intNo, c.no) << c.code << "/" << c.me;
    EXPECT_EQ(x.intStdd1, c.kind1) << c.code << "/" << c.me;
    EXPECT_EQ(x.intStdd2, c.kind2) << c.code << "/" << c.me;
    EXPECT_EQ(x.intStrandNum, c.strands) << c.code << "/" << c.me;
  }
  EXPECT_EQ(bas_Gaisan::GetBousyokuType(-1, 1, 0), -1);
  EXPECT_EQ(bas_Gaisan::GetBousyokuType(1, 1, 0), 0);
  EXPECT_EQ(bas_Gaisan::GetBousyokuType(2, 1, 1), 0);
  EXPECT_EQ(bas_Gaisan::GetBousyokuType(2, 1, 3), 1);
  EXPECT_EQ(bas_Gaisan::GetBousyokuType(2, 1, -1), -1);
  EXPECT_EQ(bas_Gaisan::GetBousyokuType(1, 7, 0), 1);
  EXPECT_EQ(suuryoucat::BousyokuLabel(1), "二重防食");
}

// ------------------------------------------------------- the catalogues

TEST(TendonCatalogueTest, DeliveredCatalogue) {
  testsupport::TestProgramFolder prog;
  db::Connection tmst, tendon, name;
  tmst.Open(suuryoucat::AncDbPath("dbTMST.mdb"), {.readOnly = true});
  tendon.Open(suuryoucat::AncDbPath("dbTENDON.mdb"), {.readOnly = true});
  name.Open(suuryoucat::AncDbPath("dbNAME.mdb"), {.readOnly = true});

  const auto steels = suuryoucat::KouzaiList(tmst);
  ASSERT_FALSE(steels.empty());
  for (const auto& s : steels) EXPECT_NE(s.data, 9) << s.text;  // the user-registered type never shows
  const auto methods = suuryoucat::KouhouList(tmst, 1);
  for (const auto& m : methods) EXPECT_NE(m.text, "フロテックアンカー");  // a deleted method
  ASSERT_FALSE(methods.empty());

  const auto kikaku = suuryoucat::GetKikakuList(tmst, 2, 1);
  EXPECT_TRUE(kikaku.enabled);
  ASSERT_EQ(kikaku.items.size(), 4u);
  EXPECT_EQ(kikaku.items[2], (suuryoucat::ListItem{"SEEE-21.8", 2}));

  // SEEE, grade 2, long type: the second set of lengths; standard
  // type the first; grade 4 and beyond keep what was passed.
  suuryoucat::TendonQuantity t;
  suuryoucat::GetTendonQuantityData(tendon, 2, 1, 2, 0, 1, t);
  EXPECT_EQ(t.man, 300);
  EXPECT_EQ(t.fix, 500);
  EXPECT_EQ(t.rng, 250);
  suuryoucat::GetTendonQuantityData(tendon, 2, 1, 2, 0, 0, t);
  EXPECT_EQ(t.man, 300);
  EXPECT_EQ(t.fix, 400);
  EXPECT_EQ(t.rng, 200);
  suuryoucat::TendonQuantity kept{7, 8, 9, 0, 0, 0};
  suuryoucat::GetTendonQuantityData(tendon, 1, 1, 0, 0, 1, kept);
  EXPECT_EQ(kept.man, 7);

  const auto yobina = suuryoucat::YobinaList(tendon, 1, 1, 0);
  ASSERT_GE(yobina.size(), 2u);
  EXPECT_EQ(yobina[0], (suuryoucat::ListItem{"E5-1", 0}));
  const auto plates = suuryoucat::LoadPlateTypes(name, 1, 1);
  EXPECT_EQ(plates, (std::vector<std::string>{"支圧板A", "支圧板B"}));
  const auto sizes = suuryoucat::LoadPlateSizes(tendon, 1, 1, 0, 0);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes[0].name, "E5-1");
  EXPECT_EQ(sizes[0].side, 200);
  EXPECT_EQ(sizes[0].thick, 19);
  const auto saku = suuryoucat::LoadSakukoukei(tmst, tendon, 1, 1, 0);
  ASSERT_FALSE(saku.rows.empty());
  EXPECT_EQ(saku.rows[0].saku[0], 90);
  EXPECT_EQ(saku.standardCol, 2);  // MT_SAKUF1 "0": drilling type 1
}

TEST(TendonCatalogueTest, SingleGradeAndCodesAreBound) {
  testsupport::TempDir dir;
  db::Connection c;
  c.Open(dir.Str() + "/t.mdb", {.create = true});
  c.Execute("CREATE TABLE TMST (MT_CODE INTEGER, MT_MECODE INTEGER, MT_STANUM INTEGER, MT_STANAME1 TEXT, "
            "MT_STANAME2 TEXT, MT_STANAME3 TEXT, MT_STANAME4 TEXT, MT_STANAME5 TEXT)");
  c.Execute("INSERT INTO TMST VALUES (4, 1, 1, 'only', '', '', '', '')");
  c.Execute("CREATE TABLE TENDON (TD_CODE INTEGER, TD_MECODE INTEGER, TD_STCODE INTEGER, TD_NUM INTEGER, "
            "TD_NAME TEXT, TD_MAN1 INTEGER, TD_FIX1 INTEGER, TD_RNG1 INTEGER, TD_MAN2 INTEGER, TD_FIX2 INTEGER, "
            "TD_RNG2 INTEGER, TD_RSI_Mansyon REAL, TD_SSL_Shiatutai REAL, TD_Kusabi_SentanLen REAL)");
  c.Execute("INSERT INTO TENDON VALUES (4, 1, 0, 0, 'CF-a', 0, 0, 0, 0, 0, 0, 10, 20, 30)");
  c.Execute("INSERT INTO TENDON VALUES (4, 1, 0, 1, 'CF-b', 0, 0, 0, 0, 0, 0, 11, 21, 31)");
  const auto k = suuryoucat::GetKikakuList(c, 4, 1);
  EXPECT_FALSE(k.enabled);
  EXPECT_TRUE(k.items.empty());
  EXPECT_EQ(suuryoucat::YobinaList(c, 4, 1, -1).size(), 2u);
  // A method of one grade keeps the code -1: the tendon values are
  // still found (a lookup by TD_STCODE = -1 would find none and cost the
  // anchors without their tendon lengths).
  suuryoucat::TendonQuantity t;
  suuryoucat::GetTendonQuantityData(c, 4, 1, -1, 1, 0, t);
  EXPECT_EQ(t.rsi, 11);
  EXPECT_EQ(t.ssl, 21);
  EXPECT_EQ(t.wedge, 31);
}

TEST(TendonCatalogueTest, MethodGroups) {
  using G = suuryoucat::MethodGroup;
  EXPECT_EQ(suuryoucat::GetMethodGroup(1, 19, -1), G::Kusabi);
  EXPECT_EQ(suuryoucat::GetMethodGroup(1, 7, 0), G::SSL);
  EXPECT_EQ(suuryoucat::GetMethodGroup(1, 16, 1), G::SSLMP);
  EXPECT_EQ(suuryoucat::GetMethodGroup(2, 1, 2), G::SEEE);
  EXPECT_EQ(suuryoucat::GetMethodGroup(2, 1, 1), G::None);
  EXPECT_FALSE(suuryoucat::IsPlateInputNeeded(G::KTB, 0));
  EXPECT_FALSE(suuryoucat::IsPlateInputNeeded(G::KTB, 1));
  EXPECT_TRUE(suuryoucat::IsPlateInputNeeded(G::KTB, 2));
  EXPECT_TRUE(suuryoucat::IsPlateInputNeeded(G::SSL, 0));
}
