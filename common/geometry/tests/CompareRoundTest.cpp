#include <gtest/gtest.h>

#include "common/geometry/CommonEvent.h"
#include "platform/vb/vb.h"

using CommonEvent::CompareReal;
using CommonEvent::RoundDown;
using CommonEvent::RoundUp;

namespace {

TEST(CompareReal, OperatorsWithTolerance) {
  struct {
    double lhs;
    const char* op;
    double rhs;
    bool expect;
  } cases[] = {
      {1.0, "=", 1.0000009, true},
      // 1.000001 - 1.0 is 9.99999999917733e-7 in binary64: below the tolerance.
      {1.0, "=", 1.000001, true},
      {1.0, "=", 1.0000011, false},
      {1.0, "<", 1.0000005, false},
      {1.0, "<=", 1.0000005, true},
      {1.0000005, ">=", 1.0, true},
      {1.0, "<", 1.1, true},
      {1.1, ">", 1.0, true},
      {1.0, ">", 0.9999995, false},
      {2.0, "<=", 1.0, false},
      {1.0, ">=", 2.0, false},
      {-1.0, "<", 1.0, true},
      // Only the five operator texts are understood.
      {1.0, "=<", 1.0, false},
      {1.0, "", 1.0, false},
      {1.0, "==", 1.0, false},
      {1.0, " =", 1.0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompareReal(c.lhs, c.op, c.rhs), c.expect) << c.lhs << c.op << c.rhs;
  EXPECT_TRUE(CommonEvent::IsNearlyEqual(1.0, 1.4, 0.5));
  EXPECT_FALSE(CommonEvent::IsNearlyEqual(1.0, 1.5, 0.5));
}

TEST(RoundUpDown, DecimalBoundaries) {
  struct {
    float x;
    int16_t n;
    float up;
    float down;
  } cases[] = {
      {2.31f, 1, 2.4f, 2.3f},
      {2.30f, 1, 2.3f, 2.3f},
      // Binary noise above the boundary is gone after the four-decimal step.
      {2.30001f, 1, 2.3f, 2.3f},
      {1.1f, 1, 1.1f, 1.1f},
      {2.00001f, 0, 2.0f, 2.0f},
      {0.0001f, 0, 1.0f, 0.0f},
      {0.00001f, 0, 0.0f, 0.0f},
      {0.00004f, 0, 0.0f, 0.0f},
      {1.21f, 1, 1.3f, 1.2f},
      {1.29f, 1, 1.3f, 1.2f},
      {-1.25f, 1, -1.2f, -1.3f},
      {2.9999f, 0, 3.0f, 2.0f},
      {123.0f, -1, 130.0f, 120.0f},
      {121.0f, -1, 130.0f, 120.0f},
      {12345.0f, -4, 20000.0f, 10000.0f},
      // Below -4 decimals the power is 0 in fixed point.
      {12345.0f, -5, 0.0f, 0.0f},
      {0.123456f, 4, 0.1235f, 0.1235f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundUp(c.x, c.n), c.up) << "RoundUp(" << c.x << ", " << c.n << ")";
    EXPECT_EQ(RoundDown(c.x, c.n), c.down) << "RoundDown(" << c.x << ", " << c.n << ")";
  }
}

TEST(RoundUpDown, FixedPointOverflowRaises) {
  EXPECT_EQ(RoundUp(92233.0f, 10), 92233.0f);
  try {
    RoundUp(100000.0f, 10);
    FAIL() << "no overflow";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::errOverflow);
  }
  EXPECT_THROW(RoundDown(-100000.0f, 10), vb::VbError);
  EXPECT_THROW(RoundDown(1.0f, 15), vb::VbError);  // the power itself is out of range
}

TEST(Round15, FifteenSignificantDigits) {
  EXPECT_EQ(geo::Round15(0.1 + 0.2), 0.3);
  EXPECT_EQ(geo::Round15(1.4142135623730951), 1.4142135623731);
  EXPECT_EQ(geo::Round15(-2.5e-300), -2.5e-300);
  EXPECT_EQ(geo::Round15(1.2345678901234567), 1.23456789012346);
  EXPECT_EQ(geo::Round15(-987654.32109876543), -987654.321098765);
  EXPECT_EQ(geo::kTwoPI, 6.28318530717958);
  EXPECT_EQ(geo::kHalfPI, 1.570796326794895);
}

}  // namespace
