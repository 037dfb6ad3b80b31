// Val, CDbl/CSng, IsNumeric and the integer conversions.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "platform/vb/vb.h"

namespace {
template <class F>
int32_t ErrorOf(F f) {
  try {
    f();
  } catch (const vb::VbError& e) {
    return e.Number();
  }
  return 0;
}
}  // namespace

TEST(Val, ReadsTheLeadingNumberAndNeverThrows) {
  struct {
    const char* text;
    double want;
  } cases[] = {
      {"  123abc", 123},
      {"1 2 3", 123},  // blanks between digits are ignored
      {"\t\n-12.5e1x", -125},
      {"- 5", -5},
      {"+7", 7},
      {"1e3", 1000},
      {"1 e 2", 100},
      {"1d2", 100},  // D is an exponent letter too
      {"1e", 1},
      {"1e+", 1},
      {"1ex", 1},
      {".5", 0.5},
      {"5.", 5},
      {"1.2.3", 1.2},
      {"1,234", 1},  // a comma ends the number
      {"12\r34", 12},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"--5", 0},
      {".", 0},
      {"0x1F", 0},
      {"&HFF", 255},
      {"&hff", 255},
      {"&HFFFF", -1},  // four hex digits read as a 16-bit Integer
      {"&H8000", -32768},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},  // eight as a 32-bit Long
      {"&O17", 15},
      {"&o777", 511},
      {"&H1FFFFFFFF", 0},  // too large for a Long: no number
      {"&Hxyz", 0},
      {"1e-400", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::Val(c.text), c.want) << '"' << c.text << '"';
  EXPECT_EQ(vb::Val("1e999"), DBL_MAX);  // the original overflowed; we never throw
  EXPECT_EQ(vb::Val("-1e999"), -DBL_MAX);
  EXPECT_EQ(vb::Val("0.1"), 0.1);  // correctly rounded, no locale
}

// What a Japanese input method types reads as the ASCII number, and the
// checks that pass a text (IsNumeric, CDbl) agree with what Val reads.
TEST(Val, ReadsFullWidthNumbersAsTheChecksDo) {
  struct {
    const char* text;
    double want;
  } cases[] = {
      {"２", 2},
      {"３．５", 3.5},
      {"１５", 15},
      {"－１２．２５", -12.25},
      {"−７", -7},         // U+2212 minus sign
      {"ー３", -3},         // the long-vowel mark the minus key gives
      {"３。５", 3.5},      // the ideographic full stop the point key gives
      {"　＋４", 4},        // ideographic blank, full-width plus
      {"1２.５", 12.5},     // mixed forms
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::Val(c.text), c.want) << c.text;
    EXPECT_TRUE(vb::IsNumeric(c.text)) << c.text;
    EXPECT_EQ(vb::CDbl(c.text), c.want) << c.text;
  }
  // Other full-width text is left as it stands: no number.
  EXPECT_EQ(vb::Val("あ５"), 0);
  EXPECT_FALSE(vb::IsNumeric("５あ"));
  EXPECT_EQ(vb::NarrowNumberText("ＳＳＬ－Ｐ３００ 角"), "SSL-P300 角");
  EXPECT_EQ(vb::NarrowNumberText("\xEF\xBC"), "\xEF\xBC");  // cut character kept as it is
}

// Commas of a typed number only between groups of three digits of its
// integer part; a comma typed for the point is a slip.
TEST(CommasGroupThousands, OnlyGroupsOfThreeBeforeThePoint) {
  const struct {
    const char* text;
    bool ok;
  } cases[] = {
      {"1234.5", true},     {"1,234", true},   {"-12,345,678.25", true}, {" 1,234 ", true},
      {"１，２３４", true},  {"999,000e3", true}, {"2,5", false},         {"10,0", false},
      {"1,2345", false},    {",123", false},   {"1234,567", false},      {"1,234.5,6", true},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::CommasGroupThousands(c.text), c.ok) << c.text;
}

TEST(CDbl, AcceptsWhatTheOriginalAccepts) {
  struct {
    const char* text;
    double want;
  } cases[] = {
      {"1,234.5", 1234.5},     {" -12.5 ", -12.5}, {"+3", 3},         {"1e3", 1000},
      {"1.5D2", 150},          {".5", 0.5},        {"5.", 5},         {"&HFF", 255},
      {"1,000,000", 1e6},      {"0.1", 0.1},       {"1e-400", 0},     {"-0", 0},
      {"１２．５", 12.5},      // full-width digits and point, as typed in a Japanese system
      {"　－３　", -3},        // ideographic blanks and a full-width minus
      {"1.7976931348623157e308", DBL_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::CDbl(c.text), c.want) << '"' << c.text << '"';
}

TEST(CDbl, BadTextIsTypeMismatchAndHugeIsOverflow) {
  const char* bad[] = {"", " ", "abc", "1.2.3", "1e", "12abc", "--1", ",5", "1,,2",
                       "-", ".", "1 2", "1,", "&H", "&HFFG", "0x10", "1e+"};
  for (const char* t : bad) {
    EXPECT_EQ(ErrorOf([&] { vb::CDbl(t); }), vb::errTypeMismatch) << '"' << t << '"';
    EXPECT_EQ(ErrorOf([&] { vb::CSng(t); }), vb::errTypeMismatch) << '"' << t << '"';
    EXPECT_FALSE(vb::IsNumeric(t)) << '"' << t << '"';
  }
  EXPECT_EQ(ErrorOf([] { vb::CDbl("1e400"); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { vb::CDbl("-1e400"); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { vb::CDbl("100000000000000000000e-5"); }), 0);
  // 400 digits with a negative exponent is still huge: an overflow, not zero
  EXPECT_EQ(ErrorOf([] { vb::CDbl("1" + std::string(400, '0') + "e-5"); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { vb::CDbl("0." + std::string(400, '0') + "1e+5"); }), 0);
  EXPECT_EQ(ErrorOf([] { vb::CSng("3.5e38"); }), vb::errOverflow);
  EXPECT_FALSE(vb::IsNumeric("1e400"));
  EXPECT_TRUE(vb::IsNumeric(" 1,234.5 "));
  EXPECT_TRUE(vb::IsNumeric("１２３"));
  EXPECT_TRUE(vb::IsNumeric("&HFF"));
}

TEST(SingleWithin, BoundsAsTypedAreInsideAndBeyondASingleIsOutside) {
  // 9.9f lies below 9.9 and 0.1f above 0.1: a typed bound is still inside.
  EXPECT_TRUE(vb::SingleWithin(9.9, 1.0f, 9.9f));
  EXPECT_TRUE(vb::SingleWithin(0.1, 0.1f, 99.9f));
  EXPECT_FALSE(vb::SingleWithin(9.91, 1.0f, 9.9f));
  EXPECT_FALSE(vb::SingleWithin(0.09, 0.1f, 99.9f));
  EXPECT_FALSE(vb::SingleWithin(1e39, 0.0f, FLT_MAX));
  EXPECT_FALSE(vb::SingleWithin(-1e39, -FLT_MAX, 0.0f));
  EXPECT_FALSE(vb::SingleWithin(NAN, 0.0f, 1.0f));
}

TEST(CSng, ReadsTextStraightToSingleAndChecksTheRange) {
  EXPECT_EQ(vb::CSng("1.1"), 1.1f);
  EXPECT_EQ(vb::CSng("-1E+38"), -1e38f);
  EXPECT_EQ(vb::CSng("3.4028235e38"), FLT_MAX);
  // 1.00000005960464477539062500000001 lies just above the midpoint between
  // 1 and the next float: read as a double first it would become exactly
  // the midpoint and round to even (1.0).
  EXPECT_EQ(vb::CSng("1.00000005960464477539062500000001"), std::nextafter(1.0f, 2.0f));

  EXPECT_EQ(vb::CSng(-1e38), -1e38f);
  EXPECT_EQ(vb::CSng(3.4028235e38), FLT_MAX);
  // just below 2^128 - 2^103 still rounds to FLT_MAX; at it, to infinity
  EXPECT_EQ(vb::CSng(std::nextafter(std::ldexp(1.0, 128) - std::ldexp(1.0, 103), 0.0)), FLT_MAX);
  EXPECT_EQ(ErrorOf([] { vb::CSng(std::ldexp(1.0, 128) - std::ldexp(1.0, 103)); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { vb::CSng(1e39); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { vb::CSng(-1e308); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { vb::CSng(NAN); }), vb::errOverflow);
}

TEST(CInt, RoundsHalfToEvenAndChecksTheRange) {
  struct {
    double v;
    int16_t want;
  } cases[] = {
      {2.5, 2},   {3.5, 4},     {-2.5, -2},  {-3.5, -4},          {0.5, 0},
      {1.5, 2},   {2.4999, 2},  {2.5001, 3}, {-0.4, 0},           {32767.4, 32767},
      {-32768.5, -32768},       {-32767.5, -32768},               {1e-300, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::CInt(c.v), c.want) << c.v;
  for (double v : {32767.5, -32768.6, 40000.0, -1e308, double(NAN), double(INFINITY)})
    EXPECT_EQ(ErrorOf([&] { vb::CInt(v); }), vb::errOverflow) << v;
}

// The inline form gives what the full one gives over the whole range: every
// whole number, every half and quarter, and their neighbouring Doubles.
TEST(CInt, InlineFormAsTheFullOne) {
  for (int k = -32769; k <= 32768; ++k) {
    for (double q : {0.0, 0.25, 0.5, 0.75}) {
      const double base = k + q;
      double lo = base, hi = base;
      for (int n = 0; n < 3; ++n) {
        for (double v : {lo, hi}) {
          const int32_t full = ErrorOf([&] { vb::CIntFull(v); });
          const int32_t fast = ErrorOf([&] { vb::CInt(v); });
          ASSERT_EQ(fast, full) << v;
          if (full == 0) { ASSERT_EQ(vb::CInt(v), vb::CIntFull(v)) << v; }
        }
        lo = std::nextafter(lo, -1e9);
        hi = std::nextafter(hi, 1e9);
      }
    }
  }
  EXPECT_EQ(vb::CInt(-0.0), 0);
  EXPECT_EQ(vb::CInt(0.49999999999999994), 0);
}

TEST(CLng, RoundsHalfToEvenAndChecksTheRange) {
  EXPECT_EQ(vb::CLng(2.5), 2);
  EXPECT_EQ(vb::CLng(-3.5), -4);
  EXPECT_EQ(vb::CLng(2147483647.4), 2147483647);
  EXPECT_EQ(vb::CLng(-2147483648.5), INT32_MIN);
  for (double v : {2147483647.5, -2147483649.0, 1e10, double(NAN)})
    EXPECT_EQ(ErrorOf([&] { vb::CLng(v); }), vb::errOverflow) << v;
}

TEST(IntFix, FloorAndTruncate) {
  EXPECT_EQ(vb::Int(-2.5), -3);
  EXPECT_EQ(vb::Int(2.7), 2);
  EXPECT_EQ(vb::Int(-3.0), -3);
  EXPECT_EQ(vb::Fix(-2.5), -2);
  EXPECT_EQ(vb::Fix(2.7), 2);
}
