// Cost arithmetic: rounding, amounts, unit prices and the not-set values.
// Every expected value is worked from the rounding and amount rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "cost/anchor/basMath.h"
#include "platform/vb/vb.h"

namespace {

using basMath::kNL;
using basMath::kNS;

// The rounding takes its quotient in integers where that gives the same
// Single: every bit of the result, signed zeros included, against the rule
// worked in floating point (scaled, cleaned to three decimals, then half up
// or down), over a dense sweep of values on and next to the ties of each
// unit and over large amounts.
TEST(CostMathTest, RoundingIsTheRuleToTheBit) {
  auto rule = [](uint8_t mode, float x, float unit) {
    const double scale = unit == 0.001f ? 1000 : unit == 0.01f ? 100 : unit == 0.1f ? 10 : unit == 1.0f ? 1 : 0.1;
    double v = static_cast<double>(x) * scale;
    v = std::round(v * 1000.0) / 1000.0;
    const double r = mode == 2 ? std::floor(v) : std::floor(v + 0.5);
    return static_cast<float>(r / scale);
  };
  std::vector<float> xs = {0.0f, -0.0f, 1e-9f, -1e-9f, 0.0004f, -0.0004f, 3e9f, -3e9f, 1.5e12f, 7.9e37f};
  for (int i = -30000; i <= 30000; ++i) {
    xs.push_back(static_cast<float>(i) * 0.0005f);
    xs.push_back(static_cast<float>(i) * 0.05f + 0.0049999f);
    xs.push_back(static_cast<float>(i) * 12345.678f);
  }
  int checked = 0;
  for (float unit : {0.001f, 0.01f, 0.1f, 1.0f, 10.0f})
    for (uint8_t mode : {uint8_t{0}, uint8_t{2}})
      for (float x : xs) {
        const float got = basMath::RoundByMode(mode, x, unit), want = rule(mode, x, unit);
        uint32_t a, b;
        std::memcpy(&a, &got, 4);
        std::memcpy(&b, &want, 4);
        if (a != b) ADD_FAILURE() << "mode " << int(mode) << " x " << x << " unit " << unit << ": " << got << " "
                                  << want;
        ++checked;
      }
  EXPECT_GT(checked, 1000000);
}

// The scales the rounding takes for the usual units are those the unit's
// logarithm gives (1000, 100, 10, 1, 0.1).
TEST(CostMathTest, ScalesOfTheUsualUnits) {
  for (float unit : {0.001f, 0.01f, 0.1f, 1.0f, 10.0f}) EXPECT_EQ(basMath::detail::Scale(unit), basMath::UnitScale(unit));
  EXPECT_EQ(basMath::detail::Scale(0.001f), 1000.0);
  EXPECT_EQ(basMath::detail::Scale(10.0f), 0.1);
  EXPECT_EQ(basMath::detail::Scale(0.5f), basMath::UnitScale(0.5f));
}

TEST(CostMathTest, Rounding) {
  struct Case {
    uint8_t mode;  // 0 half up (towards plus infinity), 2 down (towards minus infinity)
    float x, unit, want;
  } cases[] = {
      {0, 2.345f, 0.01f, 2.35f},   // 2.345 is 2.34499... as a Single; cleaned to 234.5, half up 235
      {0, -2.5f, 1, -2},           // half up goes towards plus infinity
      {2, -2.5f, 1, -3},           // down goes towards minus infinity
      {2, 7.99f, 0.1f, 7.9f},      // 79.9 down to 79
      {0, 123.4f, 10, 120},        // 12.34 + 0.5 = 12.84, floor 12
      {0, 125, 10, 130},           // 12.5 + 0.5 = 13
      {0, 0.0005f, 0.001f, 0.001f},  // 0.5 + 0.5 = 1
      {2, 1.0f, 0.1f, 1.0f},       // 10.000000x cleaned to 10, not 9
      {0, 0.75f, 0.1f, 0.8f},
      {0, kNS, 1, kNS},
      {2, kNS, 0.01f, kNS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " x " << c.x << " unit " << c.unit);
    EXPECT_FLOAT_EQ(basMath::RoundByMode(c.mode, c.x, c.unit), c.want);
  }
  EXPECT_FLOAT_EQ(basMath::RoundOff(2.345f, 0.01f), 2.35f);
  EXPECT_FLOAT_EQ(basMath::RoundDown(-2.5f, 1), -3);
  EXPECT_DOUBLE_EQ(basMath::RoundUpDigits(1.231, 3), 1.24);   // up to 2 decimals
  EXPECT_DOUBLE_EQ(basMath::RoundUpDigits(-1.239, 3), -1.23);  // towards plus infinity
}

TEST(CostMathTest, AmountsAndUnitPrices) {
  struct Kingaku {
    float q;
    int32_t price, want;
  } amounts[] = {
      {2, 1500, 3000},
      {2.5f, 1001, 2503},       // 2502.5 half up
      {1000000, 1000, kNL},     // 1e9 is above 999,999,999
      // The Single 999999.9 is 999999.875; 999,999,875 fits, but the amount
      // passes through a Single, whose step is 64 there: 999,999,872.
      {999999.9f, 1000, 999999872},
      {kNS, 1500, kNL},
      {3, kNL, kNL},
      {0.333f, 3, 1},           // 0.999 half up to 1
  };
  for (const Kingaku& c : amounts) {
    SCOPED_TRACE(testing::Message() << c.q << " x " << c.price);
    EXPECT_EQ(basMath::CalcKingaku(c.q, c.price), c.want);
  }
  struct Tanka {
    float q;
    int32_t amount, want;
  } prices[] = {
      {0, 500, kNL}, {3, kNL, kNL}, {3, 1000, 333}, {3, 2000, 667},  // 666.67 half up
      {-2, 500, kNL}, {2, 1001, 501},                                  // 500.5 half up
  };
  for (const Tanka& c : prices) {
    SCOPED_TRACE(testing::Message() << c.amount << " / " << c.q);
    EXPECT_EQ(basMath::CalcTanka(c.q, c.amount), c.want);
  }
}

TEST(CostMathTest, ProductsPassNotSetThrough) {
  EXPECT_EQ(basMath::MultiplyRoundA(kNS, 5, 1), kNS);
  EXPECT_FLOAT_EQ(basMath::MultiplyRoundB(kNS, 5, 1), -4.5e11f);  // B tests only b
  EXPECT_EQ(basMath::MultiplyRoundB(5, kNS, 1), kNS);
  EXPECT_FLOAT_EQ(basMath::MultiplyRoundA(3, 0.25f, 0.1f), 0.8f);  // 0.75 half up

  EXPECT_EQ(basMath::MultiplySgl(kNS, 2), kNS);
  EXPECT_EQ(basMath::MultiplySgl3(1, 2, kNS), kNS);
  EXPECT_FLOAT_EQ(basMath::MultiplySgl3(1.5f, 2, 3), 9);
  EXPECT_FLOAT_EQ(basMath::MultiplySgl4(0.5f, 3), 6);
  EXPECT_FLOAT_EQ(basMath::BoxSurface(1, 2, 0.5f), 5);  // (1 + 2) x 2 x 0.5 + 1 x 2
  EXPECT_EQ(basMath::MultiplyPositive(-0.1f, 2), kNS);
  EXPECT_FLOAT_EQ(basMath::MultiplyPositive(0.5f, 4), 2);
  // 0.1² x 0.7853982 = 0.007853982; x 2 x 3 = 0.04712389
  EXPECT_FLOAT_EQ(basMath::CylinderVolume(0.1f, 2, 3), 0.04712389f);
  EXPECT_EQ(basMath::CylinderVolume(0.1f, -1, 3), kNS);
  EXPECT_FLOAT_EQ(basMath::Reciprocal(4), 0.25f);
  EXPECT_EQ(basMath::Reciprocal(kNS), kNS);
}

TEST(CostMathTest, ConversionsAndSums) {
  EXPECT_FLOAT_EQ(basMath::MmToM(kNS, 1), -9.0e7f);  // only mode 2 keeps not set
  EXPECT_EQ(basMath::MmToM(kNS, 2), kNS);
  EXPECT_FLOAT_EQ(basMath::MmToM(-1, 1), -1);
  EXPECT_FLOAT_EQ(basMath::MmToM(115, 0), 0.115f);

  EXPECT_EQ(basMath::TextToSgl(""), kNS);
  EXPECT_FLOAT_EQ(basMath::TextToSgl("1.25"), 1.25f);
  EXPECT_EQ(basMath::TextToLng(""), kNL);
  EXPECT_EQ(basMath::TextToLng("2.5"), 2);  // halves to even
  EXPECT_EQ(basMath::TextToLng("3.5"), 4);
  EXPECT_EQ(basMath::SglToText(kNS), "");
  EXPECT_EQ(basMath::SglToText(0.1f), "0.1");
  EXPECT_EQ(basMath::SglToText(1234567.0f), "1234567");
  EXPECT_EQ(basMath::LngToText(kNL), "");
  EXPECT_EQ(basMath::LngToText(-42), "-42");

  // Lengths in the texts of the estimate: a value not entered prints nothing,
  // never the marker's 300 digits.
  struct V {
    double value;
    const char* text;
  } lengths[] = {{10, "実施施工延長10.0m毎"},
                 {0.05, "実施施工延長0.1m毎"},
                 {0, "実施施工延長0.0m毎"},
                 {vb::kNotEnteredDbl, ""},
                 {static_cast<double>(vb::kNotEnteredSng), ""},
                 {static_cast<double>(kNS), ""}};
  for (const V& v : lengths)
    EXPECT_EQ(basMath::ValueText("実施施工延長", v.value, "0.0", "m毎"), v.text) << v.value;

  // Calendar days over work days, three decimals: 30 / 21 = 1.42857 -> 1.429.
  EXPECT_FLOAT_EQ(basMath::GetExchangeRate(0, 30, 21, 9), 1.429f);
  EXPECT_FLOAT_EQ(basMath::GetExchangeRate(1, 30, 21, 1.5f), 1.5f);
  // A half at the fourth decimal goes away from zero: 33 / 16 = 2.0625 -> 2.063.
  EXPECT_FLOAT_EQ(basMath::GetExchangeRate(0, 33, 16, 9), 2.063f);
  EXPECT_EQ(basMath::GetExchangeRate(0, 30, 0, 1), kNS);  // no work days: no rate

  const float v[] = {9, 1.0f, kNS, 2.5f};
  EXPECT_FLOAT_EQ(basMath::SumRange(v, 4, 1, 3), 3.5f);
  EXPECT_EQ(basMath::SumRange(v, 4, 1, 4), 0);
  EXPECT_EQ(basMath::SumRange(v, 4, -1, 2), 0);
  const float thirds[] = {0.1f, 0.2f, 0.3f};
  EXPECT_FLOAT_EQ(basMath::SumRange(thirds, 3, 0, 2), 0.6f);
  // 4.0625 + 6 = 10.0625 m drilled: three decimals, the half away from zero.
  const float half[] = {4.0625f, 6};
  EXPECT_FLOAT_EQ(basMath::SumRange(half, 2, 0, 1), 10.063f);
}

TEST(CostMathTest, PlateSizeClass) {
  struct Case {
    float w, h;
    int16_t want;
  } cases[] = {{0.15f, 0.15f, 1}, {0.2f, 0.2f, 2}, {0.15f, 0.2f, 2},  // 30000 > 22500
               {0.3f, 0.3f, 3},   {0.6f, 0.6f, 6}, {0.7f, 0.7f, 0},   {0, 0.3f, 0}, {0.3f, -0.1f, 0},
               // sides whose millimetres a Long cannot hold lie above every class
               {3.0e6f, 0.2f, 0}, {0.2f, -3.0e6f, 0}, {std::nanf(""), 0.2f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    EXPECT_EQ(basMath::GetPlateSizeClass(c.w, c.h), c.want);
  }
}

}  // namespace
