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

TEST(AncLenTable, LengthsRoundedUpToASingleUnitShowTheirMillimetres) {
  // The sample's case a = 3.0, m = 4, alpha = 40 with the free length
  // rounded to the entered 0.3 m, the anchorage 1.0 m further along the
  // anchor: placed free lengths 20.253, 18.007, 15.760, 13.514 m (top to
  // bottom), section 600 mm in front of the heads, La 8.5 m. 20.853 / 0.3
  // = 69.51 -> 70 x 0.3 = 21.0; 18.607 -> 63 x 0.3 = 18.9; 16.36 -> 55 x
  // 0.3 = 16.5; 14.114 -> 48 x 0.3 = 14.4. The unit is held as a Single
  // (0.300000012), so the Doubles carry its error: 21.0000008.
  const float unit = GetJiyutyoRoundUnit(2, 0.3);
  const double placed[] = {20.253, 18.007, 15.760, 13.514};
  std::vector<CaseRow> rows;
  for (int16_t i = 0; i < 4; ++i) {
    bool raised = false;
    const double free = FreeLength(placed[i], 0.6, unit, 4.0f, raised);
    rows.push_back(Row(static_cast<int16_t>(3 - i), free, 8.5 + free, 60.26));
  }
  ASSERT_NE(rows[0].freeLen, 21.0);
  // A minimum free length entered as 4.3 m raises a row to its Single.
  bool raised = false;
  rows.push_back(Row(4, FreeLength(2.0, 0.6, 0.5f, 4.3f, raised), 0, 30));
  rows.back().totalLen = 6.0 + rows.back().freeLen;
  ASSERT_TRUE(raised);
  rows.back().raised = raised;
  // A length of whole millimetres keeps them.
  rows.push_back(Row(5, 22.113, 28.113, 30));

  const AncLenTable t = MakeAncLenTable(rows, 6, 3.0, 57.36, "単純平均", 30.0f);
  const char* free[] = {"21", "18.9", "16.5", "14.4", "4.3", "22.113"};
  const char* total[] = {"29.5", "27.4", "25", "22.9", "10.3", "28.113"};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(t.rows[i].freeLen, free[i]) << i;
    EXPECT_EQ(t.rows[i].totalLen, total[i]) << i;
  }
  // Sums: 70.8 + 4.3 + 22.113 = 97.213; 104.8 + 10.3 + 28.113 = 143.213;
  // per 10 m at a = 3 m: 324.04 and 477.38.
  EXPECT_EQ(t.totals[0][0], "97.213");
  EXPECT_EQ(t.totals[0][1], "143.213");
  EXPECT_EQ(t.totals[1][0], "324.04");
  EXPECT_EQ(t.totals[1][1], "477.38");
}

}  // namespace anc_len_table_test
}  // namespace
