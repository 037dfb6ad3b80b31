#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <random>
#include <vector>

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
      // A difference of exactly the tolerance is not near: 0 and 1e-6 differ
      // by the double 1e-6 itself.
      {0.0, "=", 1e-6, false},
      {0.0, "<", 1e-6, true},
      {0.0, "<=", 1e-6, true},
      {1e-6, ">", 0.0, true},
      {-1e-6, "=", 0.0, false},
      {0.0, "=", 0.999e-6, true},
      {0.0, "<", 0.999e-6, false},
      {-0.999e-6, ">=", 0.0, true},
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
      // Negative decimals of a negative value: 125 x 0.1 = 12.5 floors to
      // 12 (up, from -x: -(12) / 0.1 = -120); -12.5 floors to -13 (-130).
      {-125.0f, -1, -120.0f, -130.0f},
      // Below -4 decimals the power is 0 in fixed point, also beyond the
      // powers kept ready.
      {12345.0f, -5, 0.0f, 0.0f},
      {12345.0f, -9, 0.0f, 0.0f},
      {0.123456f, 4, 0.1235f, 0.1235f},
      // Halves at the rounding digit go the directed way.
      {2.5f, 0, 3.0f, 2.0f},
      {-2.5f, 0, -2.0f, -3.0f},
      // Halves at the fifth decimal are settled by the four-decimal step,
      // ties to even, before any direction: 1/32 = 0.03125 is 312.5 ten-
      // thousandths and becomes 312 (both ways 0.0312, below the value for
      // RoundUp); 3/32 = 0.09375 becomes 938 (both 0.0938, above it for
      // RoundDown). Negated, -312.5 becomes -312: both -0.0312.
      {0.03125f, 4, 0.0312f, 0.0312f},
      {0.09375f, 4, 0.0938f, 0.0938f},
      {-0.03125f, 4, -0.0312f, -0.0312f},
      // One decimal less: 0.0312 x 1000 = 31.2 goes to 32 and 31.
      {0.03125f, 3, 0.032f, 0.031f},
      // Negative decimals: the product with 0.1 or 0.0001 has more than four
      // places and is itself held to four (ties to even) before the floor.
      // 9.9995 x 0.1 = 0.99995 -> 1.0000: both ways 10, above the value.
      {9.9995f, -1, 10.0f, 10.0f},
      // -10.0005 (the Single is -10.00049973, 4 places -10.0005) x 0.1 =
      // -1.00005 -> -1.0000 (even) -> -10 both ways; -10.0015 x 0.1 =
      // -1.00015 -> -1.0002 floors to -2: down -20, up (1.0002 -> 1) -10.
      {-10.0005f, -1, -10.0f, -10.0f},
      {-10.0015f, -1, -10.0f, -20.0f},
      // 99999.99 (Single 99999.9921875, 4 places 99999.9922) x 0.0001 =
      // 9.99999922 -> 10.0000: 100000 both ways.
      {99999.99f, -4, 100000.0f, 100000.0f},
      // 1234.5 x 0.01 = 12.345 exactly: 13 and 12 hundreds.
      {1234.5f, -2, 1300.0f, 1200.0f},
      // The least number of decimals that still works, -4 (10^-4 is one
      // fixed-point unit): 15000 x 0.0001 = 1.5 floors to 1 and, from
      // -15000, to -2: 10000 down, 20000 up. 1.5 x 0.0001 = 0.00015 is held
      // to 0.0002 (ties to even), so -0.0002 floors to -1 and RoundUp gives
      // 10000; 0.5 x 0.0001 = 0.00005 is held to 0.0000, so RoundUp gives 0
      // and RoundDown 0; -0.6 x 0.0001 = -0.00006 is held to -0.0001 and
      // floors to -1: RoundDown -10000, RoundUp (0.6 -> 0.0001 -> 0) 0.
      {15000.0f, -4, 20000.0f, 10000.0f},
      {1.5f, -4, 10000.0f, 0.0f},
      {0.5f, -4, 0.0f, 0.0f},
      {-0.6f, -4, 0.0f, -10000.0f},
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

// RoundUp / RoundDown as first written: Int(CCur(x) * CCur(10^N)) in the
// fixed-point type for every call.
float DirectedByCurrency(float x, int16_t N, bool up) {
  const double p = std::pow(10.0, N);
  const vb::Currency fixed = vb::Currency::FromDouble(p);
  if (fixed.raw == 0) return 0.0f;
  auto floorProduct = [&](double w) {
    const vb::Currency prod = vb::Currency::FromDouble(w) * fixed;
    int64_t q = prod.raw / vb::Currency::kScale;
    if (prod.raw % vb::Currency::kScale != 0 && prod.raw < 0) --q;
    return q;
  };
  const double v = x;
  const int64_t k = up ? -floorProduct(-v) : floorProduct(v);
  return static_cast<float>(static_cast<double>(k) / p);
}

TEST(RoundUpDown, SameAsTheFixedPointFormOverBoundariesAndMagnitudes) {
  std::vector<float> xs = {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 0.3f, 2.675f, -2.675f, 1e-5f, 5e-5f, 1.5e-4f, 92233.0f,
                           922337.2f, 1e7f, 1e9f, 1e13f, 9.2e14f, 1e15f, 3e38f};
  // Values on and beside the decimal steps the reinforcement checks round to
  // (n / 10^k for k = 0..4), the binary neighbours included.
  for (int k = 0; k <= 4; ++k)
    for (int n = -300; n <= 300; n += 7) {
      const float f = static_cast<float>(n / std::pow(10.0, k));
      xs.push_back(f);
      xs.push_back(std::nextafter(f, 1e30f));
      xs.push_back(std::nextafter(f, -1e30f));
    }
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> mant(-10.0f, 10.0f);
  std::uniform_int_distribution<int> expo(-6, 9);
  for (int i = 0; i < 60000; ++i) xs.push_back(mant(rng) * static_cast<float>(std::pow(10.0, expo(rng))));
  size_t bad = 0;
  for (float x : xs)
    for (int16_t N : {-6, -3, -1, 0, 1, 2, 3, 4, 6, 10, 14})
      for (bool up : {true, false}) {
        float want = 0, got = 0;
        bool wantThrow = false, gotThrow = false;
        try {
          want = DirectedByCurrency(x, N, up);
        } catch (const vb::VbError&) {
          wantThrow = true;
        }
        try {
          got = up ? RoundUp(x, N) : RoundDown(x, N);
        } catch (const vb::VbError&) {
          gotThrow = true;
        }
        if ((gotThrow != wantThrow || std::bit_cast<uint32_t>(got) != std::bit_cast<uint32_t>(want)) && ++bad < 10)
          ADD_FAILURE() << (up ? "RoundUp(" : "RoundDown(") << std::setprecision(9) << x << ", " << N << "): " << got
                        << (gotThrow ? " (raised)" : "") << " instead of " << want << (wantThrow ? " (raised)" : "");
      }
  EXPECT_EQ(bad, 0u);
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

// Round15 through the text, as it always was: 15 significant digits written
// and read back.
double Round15ByText(double v) {
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  double out = v;
  std::from_chars(buf, res.ptr, out);
  return out;
}

TEST(Round15, SameAsTheTextOverTiesNearTiesAndEveryMagnitude) {
  std::vector<double> vs;
  // Exact ties of the sixteenth digit (binary fractions with 16 significant
  // digits): the text rounds them half to even, 1234567890123.125 down to
  // ...12 and 1234567890123.375 up to ...38; and their binary neighbours.
  for (double t : {1234567890123.125, 1234567890123.375, 1234567890123.625, 1234567890123.875,
                   123456789012.3125, 98765432101.0625, 0.5000000000000005, 2.5, 4503599627.370497}) {
    vs.push_back(t);
    vs.push_back(std::nextafter(t, 0.0));
    vs.push_back(std::nextafter(t, 1e300));
  }
  // Powers of ten and the values around them, where the digit count changes.
  for (int e = -9; e <= 16; ++e) {
    const double p = std::pow(10.0, e);
    double lo = p, hi = p;
    for (int k = 0; k < 4; ++k) {
      vs.push_back(lo);
      vs.push_back(hi);
      lo = std::nextafter(lo, 0.0);
      hi = std::nextafter(hi, 1e300);
    }
    vs.push_back(p * 0.99999999999999951);
    vs.push_back(p * 0.9999999999999995);
  }
  // The angles and lengths the geometry rounds, and random values of every
  // magnitude the fast form takes and beyond it.
  std::mt19937_64 rng(29);
  std::uniform_real_distribution<double> mant(1.0, 10.0);
  std::uniform_int_distribution<int> expo(-12, 17);
  for (int i = 0; i < 200000; ++i) vs.push_back(mant(rng) * std::pow(10.0, expo(rng)));
  for (int i = 0; i < 20000; ++i) vs.push_back(std::atan2(mant(rng) - 5.5, mant(rng) - 5.5) + geo::kPI);
  // Decimal values with a few digits, as entered coordinates are, and their
  // sums and differences (the usual binary noise at the last places).
  for (int i = 0; i < 20000; ++i) {
    const double x = std::nearbyint(mant(rng) * 1e5) / 1e3, y = std::nearbyint(mant(rng) * 1e4) / 1e2;
    vs.push_back(x - y);
    vs.push_back(x / 3);
  }
  size_t bad = 0;
  for (double v : vs)
    for (double w : {v, -v}) {
      const double fast = geo::Round15(w), text = Round15ByText(w);
      if (std::bit_cast<uint64_t>(fast) != std::bit_cast<uint64_t>(text) && ++bad < 10)
        ADD_FAILURE() << std::setprecision(17) << w << ": " << fast << " instead of " << text;
    }
  EXPECT_EQ(bad, 0u);
  EXPECT_EQ(geo::Round15(1234567890123.125), 1234567890123.12);
  EXPECT_EQ(geo::Round15(1234567890123.375), 1234567890123.38);
  EXPECT_EQ(std::signbit(geo::Round15(-0.0)), true);
}

}  // namespace
