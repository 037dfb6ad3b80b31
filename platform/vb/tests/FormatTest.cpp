// Format, CStr and Str. Expected texts are worked out by hand from the
// decimal form of each value (15 significant digits for a Double, 7 for a
// Single), rounded half away from zero.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <random>
#include <string>
#include <vector>

#include "platform/vb/vb.h"

using vb::Currency;

namespace {
struct DblCase {
  double v;
  const char* pattern;
  const char* want;
};

void CheckAll(std::initializer_list<DblCase> cases) {
  for (const auto& c : cases)
    EXPECT_EQ(vb::Format(c.v, c.pattern), c.want) << c.v << " with \"" << c.pattern << "\"";
}
}  // namespace

TEST(Format, RoundsHalfAwayFromZeroOnTheDecimalForm) {
  CheckAll({
      {2.675, "0.00", "2.68"},     // binary 2.67499999999999982236431605997495353221893310546875
      {1.005, "0.00", "1.01"},     // binary 1.00499999999999989341858963598497211933135986328125
      {0.125, "0.00", "0.13"},     // exact tie, away from zero (not to even)
      {0.5, "0", "1"},
      {1.5, "0", "2"},
      {2.5, "0", "3"},
      {-0.5, "0", "-1"},
      {-2.5, "0", "-3"},
      {1.0049999, "0.00", "1.00"},
      {0.05, "0.0", "0.1"},
      {12.3456, "0.000", "12.346"},
      {0.0005, "0.000", "0.001"},
      {1234.56, "###0.0", "1234.6"},
      {0.04, "###0.0", "0.0"},
      {99.95, "0.0", "100.0"},      // carry through every digit
      {9.9996, "0.000", "10.000"},
      {0.0, "0.0", "0.0"},
      {7.0, "0", "7"},
      {3.14159, "0.0000", "3.1416"},
      {-3.14159, "0.00000", "-3.14159"},
  });
}

TEST(Format, NegativeThatRoundsToZeroKeepsItsSign) {
  // The original run time picks the section from the sign of the value
  // before rounding and then prints the minus sign of that section, so a
  // small negative value shows as "-0.00". Kept: stored reports were made so.
  CheckAll({
      {-0.001, "0.00", "-0.00"},
      {-0.004, "0", "-0"},
      {-0.0, "0.00", "0.00"},  // negative zero is zero
      {-0.001, "0.00;(0.00)", "(0.00)"},
  });
}

TEST(Format, ThousandsSeparatorsAndScaling) {
  CheckAll({
      {1234567, "#,###,##0", "1,234,567"},
      {0, "#,###,##0", "0"},
      {12, "#,###,##0", "12"},
      {999.5, "#,###,##0", "1,000"},
      {-1234567.4, "#,###,##0", "-1,234,567"},
      {1234567890, "#,###,##0", "1,234,567,890"},  // more digits than placeholders
      {1234.5, "#,##0.00", "1,234.50"},
      {-0.005, "#,##0.00", "-0.01"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {123, "###,##0", "123"},
      {1234, "#,#", "1,234"},
      {1234567, "0,", "1235"},  // a comma after the last digit divides by 1000
      {1234567, "#,##0,", "1,235"},
  });
}

TEST(Format, SectionsAndEmptyZeroSection) {
  CheckAll({
      {0, "#,###,##0;;", ""},
      {1500, "#,###,##0;;", "1,500"},
      {0, "##0.0;;", ""},
      {12.34, "##0.0;;", "12.3"},
      {-5, "##0;;", "-5"},  // empty negative section: the positive one with a sign
      {-5, "0;(0)", "(5)"},
      {0, "0;(0);\"ゼロ\"", "ゼロ"},
      {5, "0;(0);zero", "5"},
      {0.001, "0.00;;", "0.00"},  // only an exact zero takes the zero section
      {0, "0.00;-0.00", "0.00"},
  });
}

TEST(Format, OptionalDigitsPointAndLiterals) {
  CheckAll({
      {0, "#", ""},
      {0.4, "#", ""},
      {0.5, "#", "1"},
      {5, "#.##", "5."},
      {0.5, "#.00", ".50"},
      {1.5, "##0.0#", "1.5"},
      {1.25, "##0.0#", "1.25"},
      {1.255, "##0.0#", "1.26"},
      {1, "##0.0#", "1.0"},
      {1.5, "#0.##0", "1.500"},  // a "0" after "#" makes every decimal show
      {1.5, "#.#0", "1.50"},
      {7, "00", "07"},
      {7, "000.00", "007.00"},
      {12.5, "0000.0", "0012.5"},
      {5, "0\"m\"", "5m"},
      {5, "\\$0", "$5"},
      {-5, "\\$0", "-$5"},
      {12.5, "0.0 ｍ", "12.5 ｍ"},
      {12.5, "0.0\\ｍ", "12.5ｍ"},
      {1234, "00-00", "12-34"},
      {1.5, "0.0\"#0\"", "1.5#0"},  // placeholders inside quotes are text
  });
}

TEST(Format, PercentAndScientific) {
  CheckAll({
      {0.256, "0.0%", "25.6%"},
      {0.12345, "0.00%", "12.35%"},  // 12.345 after scaling on the decimal digits
      {12345, "0.00E+00", "1.23E+04"},
      {0.00012345, "0.00E+00", "1.23E-04"},
      {-12345, "0.00E+00", "-1.23E+04"},
      {9.999, "0.00E+00", "1.00E+01"},
      {12345, "0.00E-00", "1.23E04"},
      {0.00012345, "0.00E-00", "1.23E-04"},
      {0, "0.00E+00", "0.00E+00"},
      {1e-300, "0.0E+000", "1.0E-300"},
  });
}

TEST(Format, NamedFormatsAndEmptyPattern) {
  CheckAll({
      {1234.5, "Fixed", "1234.50"},
      {1234.5, "Standard", "1,234.50"},
      {0.12345, "Percent", "12.35%"},
      {1234.5, "General Number", "1234.5"},
      {0.1 + 0.2, "", "0.3"},
      {1e15, "", "1E+15"},
  });
}

TEST(Format, LargeValuesUseFifteenDigits) {
  CheckAll({
      {1e20, "0", "100000000000000000000"},
      {123456789012345678.0, "#,##0", "123,456,789,012,346,000"},
      {0.1 + 0.2, "0.00000000000000000", "0.30000000000000000"},
  });
  std::string sentinel = vb::Format(-1e308, "0");
  EXPECT_EQ(sentinel, "-1" + std::string(308, '0'));
}

TEST(Format, SingleUsesSevenDigitsOfTheFloat) {
  struct {
    float v;
    const char* pattern;
    const char* want;
  } cases[] = {
      {2.675f, "0.00", "2.68"},
      {1.3f, "0.000000000", "1.300000000"},  // not 1.299999952
      {0.1f, "0.0000000000", "0.1000000000"},
      {16777216.0f, "0", "16777220"},  // 1.677722E+07 in seven digits
      {0.0f, "#,###,##0;;", ""},
      {-0.05f, "0.0", "-0.1"},
      {123.45f, "##0.0", "123.5"},  // float 123.4499969... reads 123.4500
  };
  for (const auto& c : cases) EXPECT_EQ(vb::Format(c.v, c.pattern), c.want) << c.v << " " << c.pattern;
}

TEST(Format, IntegersAndCurrencyAreExact) {
  EXPECT_EQ(vb::Format(int32_t{1234567}, "#,##0"), "1,234,567");
  EXPECT_EQ(vb::Format(int32_t{INT32_MIN}, "0"), "-2147483648");
  EXPECT_EQ(vb::Format(int32_t{0}, "0;;"), "");
  EXPECT_EQ(vb::Format(int32_t{5}, "0.00"), "5.00");
  EXPECT_EQ(vb::Format(int16_t{-12}, "000"), "-012");
  EXPECT_EQ(vb::Format(int32_t{42}, ""), "42");
  EXPECT_EQ(vb::Format(Currency::FromRaw(12345678), "#,##0.00"), "1,234.57");
  EXPECT_EQ(vb::Format(Currency::FromRaw(125), "0.00"), "0.01");  // 0.0125
  EXPECT_EQ(vb::Format(Currency::FromRaw(250), "0.00"), "0.03");  // 0.025 is a tie: away from zero
}

TEST(CStr, DoubleUsesFifteenDigitsAndThePlainFormUpToFifteenPlaces) {
  struct {
    double v;
    const char* want;
  } cases[] = {
      {0, "0"},
      {1, "1"},
      {-1.5, "-1.5"},
      {100, "100"},
      {123.456, "123.456"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {0.0001, "0.0001"},
      {0.00001, "0.00001"},
      {0.000013, "0.000013"},
      {1e-12, "0.000000000001"},
      {5.6789E-05, "0.000056789"},
      {1e-15, "0.000000000000001"},   // 15 places: still plain
      {1e-16, "1E-16"},               // 16 places
      {1.0 / 15, "6.66666666666667E-02"},  // 0.0666666666666667 would need 16
      {0.1 / 3, "3.33333333333333E-02"},
      {-0.5 / 3, "-0.166666666666667"},    // 15 places
      {-0.00012345, "-0.00012345"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {999999999999999.9, "1E+15"},  // 15 digits round up into the next power
      {1234567890123456, "1.23456789012346E+15"},
      {-1e308, "-1E+308"},
      {1e-300, "1E-300"},
      {DBL_MAX, "1.79769313486232E+308"},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::CStr(c.v), c.want) << c.want;
}

TEST(CStr, SingleUsesSevenDigitsOfTheFloat) {
  struct {
    float v;
    const char* want;
  } cases[] = {
      {1.3f, "1.3"},
      {0.1f, "0.1"},
      {123.456f, "123.456"},
      {1.0f / 3, "0.3333333"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {16777216.0f, "1.677722E+07"},
      {-1e38f, "-1E+38"},
      {-9.0e10f, "-9E+10"},
      {FLT_MAX, "3.402823E+38"},
      {0.0001f, "0.0001"},
      {1e-5f, "0.00001"},
      {1e-7f, "0.0000001"},
      {1e-8f, "1E-08"},
      {1.0f / 15, "6.666667E-02"},  // 0.06666667 would need 8 places
      // Exact ties at the 7th digit round away from zero.
      {654322.25f, "654322.3"},
      {-654322.25f, "-654322.3"},
      {999999.75f, "999999.8"},
      {0.0f, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::CStr(c.v), c.want) << c.want;
  // The floats either side of the tie, 654322.1875 and 654322.3125.
  EXPECT_EQ(vb::CStr(std::nextafter(654322.25f, 0.0f)), "654322.2");
  EXPECT_EQ(vb::CStr(std::nextafter(654322.25f, 1e9f)), "654322.3");
  EXPECT_EQ(vb::CStr(std::nextafter(999999.75f, 0.0f)), "999999.7");  // 999999.6875
  EXPECT_EQ(vb::Format(654322.25f, "0.0"), "654322.3");
}

// The seven digits of a Single taken from its full decimal expansion and
// rounded half away from zero, as the text was always made, read back as
// a Double (so two texts of different digits read back differently).
double SevenDigitsOfTheExpansion(float f) {
  char buf[160];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(f)), std::chars_format::scientific, 120);
  std::string digits;
  bool up = false;
  const char* p = buf;
  int seen = 0;
  for (; p < res.ptr && *p != 'e'; ++p) {
    if (*p < '0' || *p > '9') continue;
    if (++seen <= 7) digits += *p;
    else if (seen == 8) up = *p >= '5';  // the eighth digit decides
  }
  int e = 0;
  std::from_chars(p + 1 + (p[1] == '+'), res.ptr, e);
  long long m = std::stoll(digits) + (up ? 1 : 0);
  const std::string text = std::to_string(m) + "e" + std::to_string(e - 6);
  double out = 0;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return f < 0 ? -out : out;
}

TEST(CStr, SingleDigitsAsTheFullExpansionGivesThem) {
  std::vector<float> fs = {654322.25f, 1234567.5f, 9999999.5f, 9999999.0f, 999999.75f, 0.5f, 0.25f, 1e-16f,
                           1e-17f,     9.9999995e6f, 1e7f, 3e-5f, 0.1f, 0.3f};
  // Exact ties at the seventh digit (binary fractions of eight digits) and
  // their neighbours, powers of ten and theirs.
  for (float t : {1048576.5f, 524288.25f, 262144.125f, 65536.0625f, 4096.0625f, 1.5f, 0.0009765625f}) {
    fs.push_back(t);
    fs.push_back(std::nextafter(t, 0.0f));
    fs.push_back(std::nextafter(t, 1e30f));
  }
  for (int e = -20; e <= 9; ++e) {
    const float p = static_cast<float>(std::pow(10.0, e));
    fs.push_back(p);
    fs.push_back(std::nextafter(p, 0.0f));
    fs.push_back(std::nextafter(p, 1e30f));
  }
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> mant(1.0f, 10.0f);
  std::uniform_int_distribution<int> expo(-18, 9);
  for (int i = 0; i < 100000; ++i) fs.push_back(mant(rng) * static_cast<float>(std::pow(10.0, expo(rng))));
  // Values as the cost lines have them: millimetres and a few decimals.
  for (int i = 0; i < 20000; ++i) fs.push_back(static_cast<float>(std::nearbyint(mant(rng) * 1000) / 100));
  size_t bad = 0;
  for (float f : fs)
    for (float g : {f, -f}) {
      const std::string text = vb::CStr(g);
      double got = 0;
      std::from_chars(text.data(), text.data() + text.size(), got);
      if (got != SevenDigitsOfTheExpansion(g) && ++bad < 10)
        ADD_FAILURE() << std::setprecision(12) << g << ": " << text << " instead of " << SevenDigitsOfTheExpansion(g);
    }
  EXPECT_EQ(bad, 0u);
  EXPECT_EQ(vb::CStr(9999999.5f), "1E+07");
  EXPECT_EQ(vb::CStr(1234567.5f), "1234568");
}

// A Double's fifteen digits as to_chars rounds them (half to even on the
// exact value), read back.
TEST(CStr, DoubleDigitsAsTheFifteenDigitTextGivesThem) {
  std::vector<double> vs = {1234567890123.125, 1234567890123.375, 0.1 + 0.2, 2.675, 1e-8, 1e14, 999999999999999.5,
                            99999999999999.95, 0.30000000000000004};
  std::mt19937_64 rng(17);
  std::uniform_real_distribution<double> mant(1.0, 10.0);
  std::uniform_int_distribution<int> expo(-12, 17);
  for (int i = 0; i < 100000; ++i) vs.push_back(mant(rng) * std::pow(10.0, expo(rng)));
  for (int e = -10; e <= 15; ++e) {
    const double p = std::pow(10.0, e);
    vs.push_back(p);
    vs.push_back(std::nextafter(p, 0.0));
    vs.push_back(std::nextafter(p, 1e300));
  }
  size_t bad = 0;
  for (double v : vs)
    for (double w : {v, -v}) {
      char buf[40];
      auto res = std::to_chars(buf, buf + sizeof buf, w, std::chars_format::scientific, 14);
      double want = 0, got = 0;
      std::from_chars(buf, res.ptr, want);
      const std::string text = vb::CStr(w);
      std::from_chars(text.data(), text.data() + text.size(), got);
      if (got != want && ++bad < 10) ADD_FAILURE() << std::setprecision(17) << w << ": " << text;
    }
  EXPECT_EQ(bad, 0u);
  EXPECT_EQ(vb::CStr(1234567890123.125), "1234567890123.12");
  EXPECT_EQ(vb::Format(1234567890123.125, "0.00"), "1234567890123.12");  // the fifteen digits decide
}

TEST(CStr, IntegersAndCurrency) {
  EXPECT_EQ(vb::CStr(int32_t{INT32_MIN}), "-2147483648");
  EXPECT_EQ(vb::CStr(int16_t{150}), "150");
  EXPECT_EQ(vb::CStr(Currency::FromRaw(15000)), "1.5");
  EXPECT_EQ(vb::CStr(Currency::FromRaw(1)), "0.0001");
  EXPECT_EQ(vb::CStr(Currency::FromRaw(-123456789)), "-12345.6789");
  EXPECT_EQ(vb::CStr(Currency::FromRaw(INT64_MAX)), "922337203685477.5807");
}

TEST(Str, LeadingBlankAndNoZeroBeforeThePoint) {
  EXPECT_EQ(vb::Str(5.0), " 5");
  EXPECT_EQ(vb::Str(-5.0), "-5");
  EXPECT_EQ(vb::Str(0.0), " 0");
  EXPECT_EQ(vb::Str(0.5), " .5");
  EXPECT_EQ(vb::Str(-0.25), "-.25");
  EXPECT_EQ(vb::Str(1e-5), " 1E-05");
  EXPECT_EQ(vb::Str(-1e308), "-1E+308");
  EXPECT_EQ(vb::Str(1.3f), " 1.3");
  EXPECT_EQ(vb::Str(-1e38f), "-1E+38");
  EXPECT_EQ(vb::Str(int32_t{42}), " 42");
  EXPECT_EQ(vb::Str(int32_t{-42}), "-42");
}

TEST(Format, AnyPatternIsSafe) {
  // Random patterns over the characters that mean something, with values of
  // every size: nothing may crash or read outside the pattern.
  const char alphabet[] = "0#.,;%Ee+-\"\\ｍ ab";
  uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  const double values[] = {0, -0.0, 1, -1, 0.5, 2.675, -1e308, 1e308, 1e-300, 123456.789, -0.001};
  for (int round = 0; round < 3000; ++round) {
    std::string p;
    int len = next() % 12;
    for (int k = 0; k < len; ++k) p += alphabet[next() % (sizeof alphabet - 1)];
    for (double v : values) {
      std::string s = vb::Format(v, p);
      EXPECT_LT(s.size(), 1000u) << p;
    }
    vb::Format(static_cast<float>(next()) / 7.0f, p);
    vb::Format(static_cast<int32_t>(next()), p);
  }
}
