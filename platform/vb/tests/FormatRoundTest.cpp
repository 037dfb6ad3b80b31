// FormatRound gives what writing the value with "0.0…0" and reading the
// text back gives, ties of the decimal form included.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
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

namespace {

// Bit for bit, so that a zero keeps the sign the text gives it.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSingleAsText(float f, int d) {
  const double fast = vb::FormatRound(f, d);
  const double text = vb::Val(vb::Format(f, Pattern(d)));
  ASSERT_TRUE(SameBits(fast, text)) << std::hexfloat << f << " d=" << d << " fast " << fast << " text " << text;
}

// The Single form over the values a design rounds (forces, lengths, angles,
// bond stresses: 0 to some 10^4 at 0 to 3 decimals): every tie of the last
// kept decimal with its neighbouring Singles, the powers of two and their
// neighbours, and random values of every magnitude.
TEST(FormatRound, SingleSameAsTheTextOverTheDesignRanges) {
  const int kTies[] = {20000, 20000, 20000, 20000};  // ties per number of decimals
  for (int d = 0; d <= 3; ++d) {
    const double scale = std::pow(10.0, d);
    for (int k = 0; k < kTies[d]; ++k) {
      float f = static_cast<float>((k + 0.5) / scale);
      if (k % 5 == 0) f = -f;
      ExpectSingleAsText(f, d);
      float up = f, down = f;
      for (int n = 0; n < 2; ++n) {
        up = std::nextafter(up, 1e30f);
        down = std::nextafter(down, -1e30f);
        ExpectSingleAsText(up, d);
        ExpectSingleAsText(down, d);
      }
    }
  }
  for (int e = -20; e <= 30; ++e) {
    float p = std::ldexp(1.0f, e);
    for (int n = 0; n < 3; ++n, p = std::nextafter(p, 1e30f))
      for (int d = 0; d <= 8; ++d) {
        ExpectSingleAsText(p, d);
        ExpectSingleAsText(-p, d);
        ExpectSingleAsText(std::nextafter(p, 0.0f), d);
      }
  }
  std::mt19937 rng(31337);
  std::uniform_real_distribution<double> mag(-4, 6);
  for (int i = 0; i < 100000; ++i) {
    float f = static_cast<float>(std::pow(10.0, mag(rng)));
    if (i % 3 == 0) f = -f;
    ExpectSingleAsText(f, i % 5);
  }
  // Values the text route takes whole: no number, infinities, beyond the scaled range.
  for (float f : {0.0f, -0.0f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                  1e15f, -3e20f, std::numeric_limits<float>::max()})
    for (int d = 0; d <= 8; ++d) ExpectSingleAsText(f, d);
  const double nan = vb::FormatRound(std::numeric_limits<float>::quiet_NaN(), 2);
  const double nanText = vb::Val(vb::Format(std::numeric_limits<float>::quiet_NaN(), "0.00"));
  EXPECT_TRUE(SameBits(nan, nanText) || (std::isnan(nan) && std::isnan(nanText)));
  EXPECT_EQ(vb::FormatRound(2.675f, 2), 2.68);   // 2.67499995 reads 2.675000: the tie goes up
  EXPECT_EQ(vb::FormatRound(-0.125f, 2), -0.13);  // halves away from zero
  EXPECT_EQ(vb::FormatRound(654322.25f, 0), 654322.0);  // 654322.3 is the decimal form
}

}  // namespace
