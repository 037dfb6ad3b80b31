#include "MainEXE/layout/core/PatternCount.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/vb/vb.h"

namespace {
namespace pattern_count_test {

using Anchor_DrawModule::GetPatternCount;
using Anchor_DrawModule::RangeCount;
using Anchor_DrawModule::RowCount;

namespace {
constexpr double NE = vb::kNotEnteredDbl;
}

TEST(PatternCount, RangesCountTheirValuesAndAnOffGridEnd) {
  struct Case {
    double from, to, step;
    int64_t range, rows;
  } cases[] = {
      // 1.0, 2.0 and the off-grid end 2.5; rows: (1.5 + 1) / 1 = 2.5 rounded up.
      {1.0, 2.5, 1.0, 3, 3},
      // 10, 20, 30 on the grid; rows (20 + 10) / 10 = 3.
      {10, 30, 10, 3, 3},
      // from = to: one value whatever the step.
      {2.0, 2.0, 0.5, 1, 1},
      // rows 1, 4, 7, 10: (9 + 3) / 3 = 4; 1, 4, 7 and the end 9: (8 + 3) / 3 = 3.67 -> 4.
      {1, 10, 3, 4, 4},
      {1, 9, 3, 4, 4},
      // zero step: nothing, even with from = to.
      {1, 3, 0, 0, 0},
      {5, 5, 0, 0, 0},
      // a step pointing away from the end never reaches it.
      {1, 3, -1, 0, 0},
      {30, 10, 10, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " step " << c.step);
    EXPECT_EQ(RangeCount(c.from, c.to, c.step), c.range);
    EXPECT_EQ(RowCount(c.from, c.to, c.step), c.rows);
  }
}

TEST(PatternCount, ProductOfTheThreeRangesAndTheTendons) {
  // 3 spacings x 3 row counts x 3 inclinations x 1 tendon.
  EXPECT_EQ(GetPatternCount(1.0, 2.5, 1.0, 1, 3, 1, 10, 30, 10, 1), 27);
  // Two tendons double it.
  EXPECT_EQ(GetPatternCount(1.0, 2.5, 1.0, 1, 3, 1, 10, 30, 10, 2), 54);
  // Any inclination value not entered, or no tendon: no pattern.
  EXPECT_EQ(GetPatternCount(1.0, 2.5, 1.0, 1, 3, 1, NE, 30, 10, 1), 0);
  EXPECT_EQ(GetPatternCount(1.0, 2.5, 1.0, 1, 3, 1, 10, NE, 10, 1), 0);
  EXPECT_EQ(GetPatternCount(1.0, 2.5, 1.0, 1, 3, 1, 10, 30, NE, 1), 0);
  EXPECT_EQ(GetPatternCount(1.0, 2.5, 1.0, 1, 3, 1, 10, 30, 10, 0), 0);
}

TEST(PatternCount, WideProductsAreNotWrapped) {
  // 256 spacings (0.5 .. 128 by 0.5) x 256 rows: 65536, which is 0 in 16 bits.
  EXPECT_EQ(GetPatternCount(0.5, 128, 0.5, 1, 256, 1, 30, 30, 1, 1), 65536);
  // 1000 spacings x 100 rows x 91 inclinations.
  EXPECT_EQ(GetPatternCount(0.5, 500, 0.5, 1, 100, 1, 0, 90, 1, 1), 9100000);
  // A step far too small saturates instead of overflowing.
  EXPECT_GT(GetPatternCount(0, 9.99, 1e-300, 1, 99, 1e-300, 0, 90, 1e-300, 32), 500);
}

}  // namespace pattern_count_test
}  // namespace
