// FormatRound gives what writing the value with "0.0…0" and reading the
// text back gives, ties of the decimal form included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/vb/formatroundlanes.h"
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

namespace {

// The run as a caller uses it: the values it leaves go to the full form.
std::vector<double> RunRounded(const std::vector<double>& in, int d, size_t misalign) {
  std::vector<char> src(in.size() * 8 + 16), dst(in.size() * 8 + 16, 0);
  std::memcpy(src.data() + misalign, in.data(), in.size() * 8);
  const size_t n = in.size();
  for (size_t i = 0; i < n; ++i) {
    i += vb::formatround::QuickRun(src.data() + misalign + 8 * i, dst.data() + misalign + 8 * i, n - i, d);
    if (i == n) break;
    // The value it stopped at is left unwritten.
    EXPECT_EQ(std::memcmp(dst.data() + misalign + 8 * i, "\0\0\0\0\0\0\0\0", 8), 0);
    const double r = vb::FormatRound(in[i], d);
    std::memcpy(dst.data() + misalign + 8 * i, &r, 8);
  }
  std::vector<double> out(n);
  std::memcpy(out.data(), dst.data() + misalign, n * 8);
  return out;
}

void ExpectRunAsText(const std::vector<double>& values, int d, size_t misalign) {
  const std::vector<double> got = RunRounded(values, d, misalign);
  for (size_t i = 0; i < values.size(); ++i) {
    const double text = vb::Val(vb::Format(values[i], Pattern(d)));
    if (std::isnan(text) && std::isnan(got[i])) continue;
    ASSERT_TRUE(SameBits(got[i], text)) << std::hexfloat << values[i] << " d=" << d << " run " << got[i]
                                        << " text " << text;
  }
}

// Over the coordinates a project holds (up to 10^6 m, typed with 0 to 6
// decimals) and every count of decimals: the ties of the kept decimal with
// their neighbouring Doubles, values of few decimals, powers of two,
// random values of every magnitude, and what the text route takes whole;
// in runs of every length modulo the lane count and at every misalignment.
TEST(FormatRound, RunSameAsTheTextOverTheCoordinateRanges) {
  std::mt19937_64 rng(4711);
  std::uniform_real_distribution<double> mag(-7, 9.5);
  std::uniform_int_distribution<int64_t> digits(0, 999999999);
  for (int d = 0; d <= 8; ++d) {
    const double scale = std::pow(10.0, d);
    std::vector<double> v;
    for (int k = 0; k < 12000; ++k) {
      // A tie of d decimals, small and large.
      const double base = (k < 6000 ? k : digits(rng) % 100000000) + 0.5;
      double t = base / scale;
      if (k % 3 == 0) t = -t;
      v.push_back(t);
      double up = t, down = t;
      for (int n = 0; n < 2; ++n) {
        up = std::nextafter(up, 1e300);
        down = std::nextafter(down, -1e300);
        v.push_back(up);
        v.push_back(down);
      }
    }
    for (int k = 0; k < 20000; ++k) {
      // A value typed with 0 to 6 decimals, within the coordinate range.
      const int typed = k % 7;
      double x = static_cast<double>(digits(rng) % 1000000000) / std::pow(10.0, typed);
      while (x > 1e6) x /= 10;
      v.push_back(k % 2 ? -x : x);
    }
    for (int k = 0; k < 20000; ++k) {
      const double x = std::pow(10.0, mag(rng));
      v.push_back(k % 4 == 0 ? -x : x);
    }
    for (int e = -40; e <= 60; ++e) {
      const double p = std::ldexp(1.0, e);
      for (double x : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300)}) {
        v.push_back(x);
        v.push_back(-x);
      }
    }
    // Near the end of the scaled range the binary value no longer decides.
    for (double x : {1e14 / scale, std::nextafter(1e14 / scale, 0.0), 3.5e13 / scale + 0.5 / scale}) {
      v.push_back(x);
      v.push_back(-x);
    }
    for (double x : {0.0, -0.0, 1e-300, -1e-300, 4.9e-324, std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                     vb::kNotEnteredDbl, static_cast<double>(vb::kNotEnteredSng), 1e308})
      v.push_back(x);
    std::shuffle(v.begin(), v.end(), rng);
    ExpectRunAsText(v, d, static_cast<size_t>(d % 8));
    // Short runs: every length below two lanes' worth, any start.
    for (size_t len = 1; len <= 9; ++len) {
      const auto from = v.begin() + static_cast<std::ptrdiff_t>(len * 7);
      ExpectRunAsText(std::vector<double>(from, from + static_cast<std::ptrdiff_t>(len)), d, len % 8);
    }
  }
}

// Runs from start to the end of v, each value a run takes the one-value
// form's bits and each run stopping at a value the one-value form leaves to
// the full form.
void ExpectRunsAsTheOneValueForm(const std::vector<double>& v, size_t start, int d, int lanes) {
  std::vector<double> out(v.size(), 0.0);
  size_t at = start;
  while (at < v.size()) {
    const size_t done = vb::formatround::QuickRunLanes(v.data() + at, out.data() + at, v.size() - at, d, lanes);
    for (size_t i = at; i < at + done; ++i) {
      double one = 0;
      ASSERT_TRUE(vb::formatround::Quick(v[i], d, 1e-13, one)) << std::hexfloat << v[i];
      ASSERT_TRUE(SameBits(out[i], one)) << std::hexfloat << v[i] << " d=" << d << " lanes " << lanes << " run "
                                         << out[i] << " one " << one;
    }
    if (at + done == v.size()) break;
    double one = 0;
    ASSERT_FALSE(vb::formatround::Quick(v[at + done], d, 1e-13, one)) << std::hexfloat << v[at + done];
    at += done + 1;
  }
}

// Bit for bit as the one-value form over many more values than the text can
// be written for, each run stopping where the one-value form stops.
TEST(FormatRound, RunStopsWhereTheOneValueFormStops) {
  std::mt19937_64 rng(99);
  std::uniform_real_distribution<double> mag(-9, 15);
  for (int d = 0; d <= 8; ++d) {
    std::vector<double> v(200000);
    for (size_t i = 0; i < v.size(); ++i) {
      double x = std::pow(10.0, mag(rng));
      // Near a tie of d decimals.
      const double scale = std::pow(10.0, d);
      if (i % 5 == 0) x = (std::round(x * scale) + (i % 2 ? 0.5 : -0.5)) / scale;
      v[i] = i % 3 == 0 ? -x : x;
    }
    // Every lane width the processor has.
    for (int lanes : {8, 4, 2, 1}) ExpectRunsAsTheOneValueForm(v, 0, d, lanes);
  }
  double x = 1.5, y = 0;
  EXPECT_EQ(vb::formatround::QuickRun(&x, &y, 1, 9), 0u);  // decimals beyond 8: the full form
  EXPECT_EQ(vb::formatround::QuickRun(&x, &y, 0, 2), 0u);
}

// Long runs the run decides whole, as the wide lanes take them: values of
// both signs rounding up and down, values already rounded and their
// neighbouring Doubles, small ones rounding to +0 and -0, and a value left
// to the full form now and then; every value is the one-value form's bits,
// at every start, lane width and count of decimals.
TEST(FormatRound, LongDecidedRunsAreTheOneValueFormsBits) {
  std::mt19937_64 rng(2024);
  std::uniform_real_distribution<double> mag(-5, 8), unit(0, 1);
  for (int d = 0; d <= 8; ++d) {
    const double scale = std::pow(10.0, d);
    std::vector<double> v(30000);
    for (size_t i = 0; i < v.size(); ++i) {
      double x = std::pow(10.0, mag(rng));
      switch (i % 6) {
        case 0: x = std::round(x * scale) / scale; break;  // already rounded
        case 1: x = std::nextafter(std::round(x * scale) / scale, i % 4 ? 1e300 : 0.0); break;
        case 2: x = (std::floor(x * scale) + 0.25 + 0.5 * unit(rng)) / scale; break;  // clear of a tie
        case 3: x = 0.3 / scale * unit(rng); break;  // rounds to zero
        default: break;
      }
      if (i % 1000 == 999) x = (std::floor(x * scale) + 0.5) / scale;  // a tie: the full form
      v[i] = (i / 3) % 2 ? -x : x;
    }
    v[17] = -0.0;
    v[40] = 0.0;
    for (size_t start = 0; start < 24; ++start) {
      ExpectRunsAsTheOneValueForm(v, start, d, 8 >> (start % 4));  // every lane width the processor has
    }
  }
}

}  // namespace

namespace {

// The wide lanes first try a cheaper test and go to the one-value form's
// test only for a block it does not pass: values at the edges of that
// cheaper test, each at every place of a run of plainly decided values,
// come out as the one-value form's bits or stop the run where it stops.
TEST(FormatRound, ValuesAtTheEdgeOfTheCheaperTestAreTheOneValueFormsBits) {
  for (int d : {0, 3, 8}) {
    const double scale = std::pow(10.0, d);
    std::vector<double> edges = {-0.0, 0.0, -1e-300, 4.9e-324, -0.4 / scale, 0.4 / scale,
                                 std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                                 vb::kNotEnteredDbl};
    // Within a hair of a tie, either side of the cheaper test's bound and
    // of the one-value form's margin.
    for (double off : {0x1p-21, 0x1p-20, 0x1p-19, 1e-8, 2e-9, 5e-10})
      for (double m : {3.0, 123456.0, 98765432.0}) {
        edges.push_back((m + 0.5 - off) / scale);
        edges.push_back(-(m + 0.5 + off) / scale);
      }
    // Large scaled values, where the one-value form's margin grows past
    // what the cheaper test leaves: clear of a tie by a quarter.
    for (double m : {1e9, 1e11, 5e11, 5.6e11, 1e12, 3e13, 9e13, 2e14})
      for (double f : {0.25, 0.75}) edges.push_back((m + f) / scale);
    for (double x : edges)
      for (size_t at = 0; at < 40; ++at) {
        std::vector<double> v(72);
        for (size_t i = 0; i < v.size(); ++i) v[i] = (i % 2 ? -1.0 : 1.0) * (static_cast<double>(i) * 1.37 + 0.125);
        v[at] = x;
        for (int lanes : {8, 4}) ExpectRunsAsTheOneValueForm(v, 0, d, lanes);
      }
  }
}

}  // namespace
