// Arithmetic of the cost part: rounding to a step, amounts and unit prices,
// products that respect the not-set values (-9.0E10 Single, -9999999 Long)
// and the conversions between numbers and texts.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "cost/TesselApi.h"

namespace basMath {

inline constexpr float kNS = -9.0e10f;        // Single not set
inline constexpr int32_t kNL = -9999999;      // Long not set
inline constexpr int32_t kMaxAmount = 999999999;

// 10 to the power of the decimals a rounding unit stands for (0.001 ->
// 1000), worked from the unit's logarithm.
TESSEL_API double UnitScale(float unit);

namespace detail {
// The units the calculators use, with the scales UnitScale gives them (the
// tests hold the two equal), so that rounding in the estimate loops needs
// no logarithm.
inline double Scale(float unit) {
  if (unit == 0.001f) return 1000.0;
  if (unit == 0.1f) return 10.0;
  if (unit == 1.0f) return 1.0;
  if (unit == 0.01f) return 100.0;
  if (unit == 10.0f) return 0.1;
  return UnitScale(unit);
}
// std::round without the library call: below 2^52 the fraction y - trunc(y)
// is exact, so the test against one half is too; a zero keeps its sign.
inline double RoundHalfAway(double y) {
  if (!(std::fabs(y) < 4503599627370496.0)) return std::round(y);  // 2^52, and NaN
  int64_t t = static_cast<int64_t>(y);
  const double frac = y - static_cast<double>(t);
  if (frac >= 0.5) ++t;
  else if (frac <= -0.5) --t;
  return t == 0 ? std::copysign(0.0, y) : static_cast<double>(t);
}
}  // namespace detail

// mode 0 rounds half up (towards plus infinity), mode 2 down; the value is
// first cleaned to three decimals of the scaled value, so that the binary
// noise of a Single does not decide a tie. -9.0E10 passes through. Inline:
// the estimate rounds every quantity, amount and day figure.
inline float RoundByMode(uint8_t mode, float x, float unit) {
  if (x == kNS) return kNS;
  const double scale = detail::Scale(unit);
  double v = static_cast<double>(x) * scale;
  // Three decimals of the scaled value, halves away from zero.
  const double w = detail::RoundHalfAway(v * 1000.0);
  double r;
  if (w != 0 && std::fabs(w) < 1099511627776.0) {  // 2^40; a zero keeps its sign the long way
    // w / 1000 lies at least 0.001 from the next whole number or half unless
    // it is one, and then the quotient is exact: floor(w / 1000) and
    // floor(w / 1000 + 0.5) are the integer quotients below, without the
    // rounding steps of the division in between.
    const int64_t n = static_cast<int64_t>(w) + (mode == 2 ? 0 : 500);
    int64_t q = n / 1000;
    if (n % 1000 != 0 && n < 0) --q;
    r = static_cast<double>(q);
  } else {
    v = w / 1000.0;
    r = mode == 2 ? std::floor(v) : std::floor(v + 0.5);
  }
  return static_cast<float>(scale == 1.0 ? r : r / scale);
}
inline float RoundOff(float x, float unit) { return RoundByMode(0, x, unit); }
inline float RoundDown(float x, float unit) { return RoundByMode(2, x, unit); }
double RoundUpDigits(double a, int16_t n);

// Whole yen, halves to the even yen (the conversions without RoundOff).
int32_t ToLongEven(double v);

int32_t CalcKingaku(float quantity, int32_t price);
int32_t CalcTanka(float quantity, int32_t amount);
float MultiplyRoundA(float a, float b, float unit);
float MultiplyRoundB(float a, float b, float unit);

float MultiplySgl(float a, float b);
float MultiplySglB(float a, float b);
float MultiplySgl3(float a, float b, float c);
float MultiplySgl4(float a, float b);
float BoxSurface(float a, float b, float h);
float MultiplyPositive(float a, float b);
float CylinderVolume(float d, float a, float b);
float Reciprocal(float x);

float MmToM(float x, uint8_t mode);
float TextToSgl(const std::string& text);
int32_t TextToLng(const std::string& text);
std::string SglToText(float x);
std::string LngToText(int32_t x);
// prefix + the value in pattern + suffix ("実施施工延長" + "10.0" + "m毎"), or
// empty when the value is not entered (-1e308, -1e38 or the cost part's
// -9.0E10): a marker must never be printed as a length.
std::string ValueText(const std::string& prefix, double value, const char* pattern, const std::string& suffix);
float GetExchangeRate(int16_t rateType, int16_t calendarDays, int16_t workDays, float rate);
// values is indexed from 0; first and last are indexes into it.
float SumRange(const float* values, size_t count, int first, int last);
int16_t GetPlateSizeClass(float width, float height);

}  // namespace basMath
