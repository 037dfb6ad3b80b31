// The fast rounding gives what formatting the value and reading the text
// back gives, including the ties of the decimal form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "anchor/calc/engine/CalcRound.h"
#include "platform/vb/vb.h"

namespace {
std::string Pattern(int d) { return d == 0 ? "0" : "0." + std::string(static_cast<size_t>(d), '0'); }
}  // namespace

TEST(CalcRoundTest, SameAsTheTextRoundTrip) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<double> mag(-4, 4);
  std::uniform_int_distribution<int> cents(0, 1000000);
  for (int i = 0; i < 20000; ++i) {
    const int d = i % 5;
    // Random values, and values on the ties of d decimals (k + 0.5) / 10^d.
    double v = std::pow(10.0, mag(rng));
    if (i % 3 == 0) v = (cents(rng) + 0.5) / std::pow(10.0, d);
    if (i % 7 == 0) v = -v;
    ASSERT_EQ(calcnum::FmtRound(v, d), vb::Val(vb::Format(v, Pattern(d)))) << v << " " << d;
    const float f = static_cast<float>(v);
    ASSERT_EQ(calcnum::FmtRound(f, d), vb::Val(vb::Format(f, Pattern(d)))) << f << " " << d;
  }
  // Singles over many magnitudes and every number of decimals up to 8, on
  // their ties and on values of three decimals (coordinates, lengths).
  std::uniform_real_distribution<double> wide(-6, 9);
  for (int i = 0; i < 200000; ++i) {
    const int d = i % 9;
    double v = std::pow(10.0, wide(rng));
    if (i % 3 == 0) v = (std::floor(v * std::pow(10.0, d)) + 0.5) / std::pow(10.0, d);
    if (i % 5 == 0) v = std::round(v * 1000) / 1000;
    if (i % 7 == 0) v = -v;
    const float f = static_cast<float>(v);
    ASSERT_EQ(calcnum::FmtRound(f, d), vb::Val(vb::Format(f, Pattern(d)))) << f << " " << d;
  }
  // Lengths of whole millimetres (and near them) rounded up to centimetres,
  // against the text round trip they stand for.
  auto textUpCm = [](double x) {
    double y = vb::Val(vb::Format(x + 0.004, "0.00"));
    if (x > y + 1e-12) y = vb::Val(vb::Format(y + 0.01, "0.00"));
    return y;
  };
  for (int32_t mm = 0; mm < 30000; ++mm) {
    for (double x : {mm / 1000.0, mm / 100.0, mm / 1000.0 + 1e-9, mm / 1000.0 - 1e-9}) {
      if (x < 0) continue;
      ASSERT_EQ(calcnum::RoundUpCm(x), textUpCm(x)) << x;
    }
  }
  // The cases the calculation relies on.
  EXPECT_EQ(calcnum::FmtRound(2.675, 2), 2.68);
  EXPECT_EQ(calcnum::FmtRound(97.45f, 1), 97.5);  // 97.4499969 as a Single reads 97.45000
  EXPECT_EQ(calcnum::FmtRound(0.6f, 6), 0.6);     // 0.600000024 reads 0.6000000
  EXPECT_EQ(calcnum::FmtRound(0.65f, 2), 0.65);   // 0.649999976 reads 0.6500000
  EXPECT_EQ(calcnum::RoundUpCm(6.001), 6.01);
  EXPECT_EQ(calcnum::RoundUpCm(3.54), 3.54);
  EXPECT_EQ(calcnum::RoundUpCm(3.537), 3.54);
  EXPECT_EQ(calcnum::WholeUp(600.1), 601);
  EXPECT_EQ(calcnum::WholeUp(600.0), 600);
  EXPECT_EQ(calcnum::WholeHalfUp(6000.5), 6001);
  // The float just below 6000.5 is 6000.49951171875: as a Double it rounds
  // down, as a Single it reads 6000.500 and rounds up.
  const float belowHalf = std::nextafter(6000.5f, 0.0f);
  EXPECT_EQ(calcnum::WholeHalfUp(static_cast<double>(belowHalf)), 6000);
  EXPECT_EQ(calcnum::WholeHalfUp(belowHalf), 6001);
  EXPECT_EQ(calcnum::RoundEven(2.5, 0), 2);
  EXPECT_EQ(calcnum::RoundEven(3.5375, 3), 3.538);
}

// Whole millimetres (over 1000) and centimetres (over 100) rounded up in
// integers: every value to 3e6 and a spread beyond, past the end of the
// integer form, and negative ones, bit for bit as RoundUpCm of the quotient.
TEST(CalcRoundTest, WholeMillimetresRoundUpAsTheirQuotient) {
  auto same = [](int64_t n, int divisor) {
    const double want = calcnum::RoundUpCm(static_cast<double>(n) / divisor);
    const double got = calcnum::RoundUpCmOf(n, divisor);
    return std::memcmp(&want, &got, sizeof want) == 0;
  };
  for (int divisor : {1000, 100}) {
    for (int64_t n = 0; n < 3'000'000; ++n) ASSERT_TRUE(same(n, divisor)) << n << " / " << divisor;
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int64_t> wide(-2'000'000'000, 2'000'000'000);
    for (int i = 0; i < 200000; ++i) {
      const int64_t n = wide(rng);
      ASSERT_TRUE(same(n, divisor)) << n << " / " << divisor;
    }
    for (int64_t n : {int64_t{-1}, int64_t{99'999'999}, int64_t{100'000'000}, int64_t{999'999'999},
                      int64_t{1'000'000'001}})
      ASSERT_TRUE(same(n, divisor)) << n << " / " << divisor;
  }
  // Beside another divisor the quotient's own form.
  EXPECT_TRUE(same(12345, 10));
}

// Forces and angles to one decimal: every Single of a value of two decimals
// up to 9999.99, k hundredths, rounds to (k + 9) / 10 tenths in whole
// numbers (0.04 added, halves up: up from one hundredth), whichever side of
// the decimal its binary value lies; negative values by the same rule.
TEST(CalcRoundTest, TenthUpRoundsTheHundredthsUpFromOne) {
  for (int32_t k = 0; k < 1000000; ++k) {
    const float v = static_cast<float>(k / 100.0);
    const auto want = static_cast<float>(((k + 9) / 10) / 10.0);
    ASSERT_EQ(static_cast<float>(calcnum::TenthUp(v)), want) << k;
  }
  // -1.21 + 0.04 = -1.17 -> -1.2; -0.05 + 0.04 = -0.01 -> 0.0 (shown "-0.0").
  EXPECT_FLOAT_EQ(static_cast<float>(calcnum::TenthUp(-1.21f)), -1.2f);
  EXPECT_FLOAT_EQ(static_cast<float>(calcnum::TenthUp(-0.05f)), 0.0f);
}
