#include "MainEXE/autolayout/AncLenTable.h"

#include <gtest/gtest.h>

namespace {
namespace anc_len_table_test {

using namespace autolayout;

namespace {

CaseRow Row(int16_t placeNo, double free, double total, double slip, bool raised = false) {
  CaseRow r;
  r.placeNo = placeNo;
  r.freeLen = free;
  r.totalLen = total;
  r.slipAngle = slip;
  r.raised = raised;
  return r;
}

// Three rows as a case keeps them (top to bottom, which is the reverse of
// their placement here); anchorage length 6.0 m.
std::vector<CaseRow> Rows() {
  return {Row(2, 3.0, 9.0, 26.5, true), Row(1, 12.5, 18.5, 28), Row(0, 5.5, 11.5, 30.25)};
}

}  // namespace

TEST(AncLenTable, ListsTopToBottomWithColoursAndTotals) {
  // Listed as the case keeps them, top row first, as the drawing numbers
  // them (not in placement order, which runs from the bottom up).
  // Maximum free length 12.0 m: 12.5 is red; the raised row is blue.
  const AncLenTable t = MakeAncLenTable(Rows(), 3, 2.5, 28.25, "単純平均", 12.0f);
  ASSERT_EQ(t.rows.size(), 3u);
  const struct {
    const char *free, *total, *slip;
    int32_t colour;
  } expected[] = {{"3", "9", "26.50", kLenBlue}, {"12.5", "18.5", "28.00", kLenRed}, {"5.5", "11.5", "30.25", kLenBlack}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(t.rows[i].freeLen, expected[i].free) << i;
    EXPECT_EQ(t.rows[i].totalLen, expected[i].total) << i;
    EXPECT_EQ(t.rows[i].slipAngle, expected[i].slip) << i;
    EXPECT_EQ(t.rows[i].freeColour, expected[i].colour) << i;
  }
  // Sums: free 5.5 + 12.5 + 3.0 = 21.0, anchor 11.5 + 18.5 + 9.0 = 39.0;
  // per 10 m at a = 2.5 m (4 anchors a row): 84.00 and 156.00.
  EXPECT_EQ(t.totals[0][0], "21");
  EXPECT_EQ(t.totals[0][1], "39");
  EXPECT_EQ(t.totals[0][2], "28.25");
  EXPECT_EQ(t.totals[1][0], "84.00");
  EXPECT_EQ(t.totals[1][1], "156.00");
  EXPECT_EQ(t.totals[1][2], "単純平均");
}

TEST(AncLenTable, SpacingCountAndColourRules) {
  struct Case {
    int count;
    double spacing;
    float maxFree;
    const char *sumF, *sumL, *perF, *perL;
    size_t rows;
  } cases[] = {
      // 10 / 3 x 21 = 70.00, 39 x 10 / 3 = 130.00.
      {3, 3.0, 12.0f, "21", "39", "70.00", "130.00", 3},
      // No spacing: both per-10 m cells are 0 and nothing is divided.
      {3, 0.0, 12.0f, "21", "39", "0", "0", 3},
      // The first two rows from the top: 3.0 + 12.5, 9.0 + 18.5;
      // 10 / 2 x 15.5 = 77.50, 27.5 x 5 = 137.50.
      {2, 2.0, 12.0f, "15.5", "27.5", "77.50", "137.50", 2},
      // More rows asked for than the case has: the case's own rows only,
      // never values left from another case.
      {6, 2.5, 12.0f, "21", "39", "84.00", "156.00", 3},
      {0, 2.5, 12.0f, "0", "0", "0.00", "0.00", 0},
  };
  for (const Case& c : cases) {
    const AncLenTable t = MakeAncLenTable(Rows(), c.count, c.spacing, 0, "作図平均", c.maxFree);
    EXPECT_EQ(t.rows.size(), c.rows) << c.count;
    EXPECT_EQ(t.totals[0][0], c.sumF) << c.count << " " << c.spacing;
    EXPECT_EQ(t.totals[0][1], c.sumL) << c.count << " " << c.spacing;
    EXPECT_EQ(t.totals[1][0], c.perF) << c.count << " " << c.spacing;
    EXPECT_EQ(t.totals[1][1], c.perL) << c.count << " " << c.spacing;
  }
  // A raised row above the maximum is blue, not red.
  const AncLenTable t = MakeAncLenTable(Rows(), 3, 2.5, 0, "", 2.0f);
  EXPECT_EQ(t.rows[0].freeColour, kLenBlue);
  EXPECT_EQ(t.rows[2].freeColour, kLenRed);
  // The free-length sum reads the first count entries unrounded.
  const double free[] = {1.25, 2.5, 0.125};
  EXPECT_DOUBLE_EQ(SumFreeLen(free, 3), 3.875);
  EXPECT_DOUBLE_EQ(SumFreeLen(free, 2), 3.75);
  EXPECT_DOUBLE_EQ(SumFreeLen(free, -1), 0);
}

}  // namespace anc_len_table_test
}  // namespace
