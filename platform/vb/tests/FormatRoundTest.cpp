// FormatRound gives what writing the value with "0.0…0" and reading the
// text back gives, ties of the decimal form included.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "platform/vb/vb.h"

namespace {

std::string Pattern(int d) { return d == 0 ? "0" : "0." + std::string(static_cast<size_t>(d), '0'); }

TEST(FormatRound, SameAsTheTextRoundTrip) {
  std::mt19937 rng(2718);
  std::uniform_real_distribution<double> mag(-6, 9);
  for (int i = 0; i < 50000; ++i) {
    const int d = i % 9;
    double v = std::pow(10.0, mag(rng));
    // On the ties of d decimals, (k + 0.5) / 10^d.
    if (i % 3 == 0) v = (std::floor(v * std::pow(10.0, d)) + 0.5) / std::pow(10.0, d);
    if (i % 7 == 0) v = -v;
    ASSERT_EQ(vb::FormatRound(v, d), vb::Val(vb::Format(v, Pattern(d)))) << v << " " << d;
    const float f = static_cast<float>(v);
    ASSERT_EQ(vb::FormatRound(f, d), vb::Val(vb::Format(f, Pattern(d)))) << f << " " << d;
  }
  EXPECT_EQ(vb::FormatRound(2.675, 2), 2.68);    // the decimal form decides, not the binary value
  EXPECT_EQ(vb::FormatRound(506.75, 1), 506.8);
  EXPECT_EQ(vb::FormatRound(-0.125, 2), -0.13);  // halves away from zero
  EXPECT_EQ(vb::FormatRound(0.65f, 2), 0.65);    // 0.649999976 reads 0.6500000
}

}  // namespace
