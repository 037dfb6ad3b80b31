/*
 * Carries out the rounding, pricing, geometry and text conversions of the cost part. Most
 * functions test for the not-set markers before calculating, because a marker that enters a
 * product would come out as an ordinary-looking number. Amounts are multiplied or divided in
 * double, then rounded through RoundOff to whole units. The functions hold no state, so they can
 * be called in any order.
 */
#include "cost/anchor/basMath.h"

#include <cmath>

#include "platform/vb/vb.h"

namespace basMath {

double UnitScale(float unit) {
  // Narrowing to float removes the error of the logarithm: 0.001f gives about 2.99999998 in double
  // and exactly 3 as a float, so the scale is 1000.
  const float d = -static_cast<float>(std::log(static_cast<double>(unit)) / std::log(10.0));
  return std::pow(10.0, static_cast<double>(d));
}

double RoundUpDigits(double a, int16_t n) {
  const double p = std::pow(10.0, n - 1);
  // Negating before and after floor rounds up. With n = 3, p is 100 and 1.231 becomes 1.24, so n -
  // 1 decimals remain.
  return -std::floor(-a * p) / p;
}

int32_t ToLongEven(double v) { return vb::CLng(v); }

int32_t CalcKingaku(float quantity, int32_t price) {
  if (quantity == kNS || price == kNL) return kNL;
  const double prod = static_cast<double>(quantity) * price;
  // Compared while still a double, so an amount too large becomes kNL before the cast to a Long
  // could overflow.
  if (prod > kMaxAmount) return kNL;
  return static_cast<int32_t>(RoundOff(static_cast<float>(prod), 1));
}

int32_t CalcTanka(float quantity, int32_t amount) {
  // Written as a negation so that zero, negative, kNS and NaN quantities all stop here, before the
  // division. An amount of 1000 over 3 gives 333.
  if (!(quantity > 0) || amount == kNL) return kNL;
  return static_cast<int32_t>(RoundOff(static_cast<float>(static_cast<double>(amount) / quantity), 1));
}

float MultiplyRoundA(float a, float b, float unit) { return a == kNS ? kNS : RoundOff(a * b, unit); }
float MultiplyRoundB(float a, float b, float unit) { return b == kNS ? kNS : RoundOff(a * b, unit); }

float MultiplySgl(float a, float b) { return a == kNS || b == kNS ? kNS : a * b; }
float MultiplySglB(float a, float b) { return MultiplySgl(a, b); }
float MultiplySgl3(float a, float b, float c) { return a == kNS || b == kNS || c == kNS ? kNS : a * b * c; }
float MultiplySgl4(float a, float b) { return a == kNS || b == kNS ? kNS : 4 * a * b; }
float BoxSurface(float a, float b, float h) {
  // Four side faces and one a by b face: 2, 3 and 1 give 10 + 6 = 16.
  return a == kNS || b == kNS || h == kNS ? kNS : (a + b) * 2 * h + a * b;
}
// kNS is negative, so the sign test covers it as well.
float MultiplyPositive(float a, float b) { return a < 0 || b < 0 ? kNS : a * b; }
float CylinderVolume(float d, float a, float b) {
  if (d == kNS || b == kNS || a < 0) return kNS;
  // The factor is a quarter of pi, giving the circle's area from its diameter.
  return b * (a * (d * d * 0.7853982f));
}
float Reciprocal(float x) { return x == kNS ? kNS : 1 / x; }

float MmToM(float x, uint8_t mode) {
  // Mode 2 lets kNS through and mode 1 lets -1 through; otherwise a marker would be scaled like a
  // length.
  if (mode == 2 && x == kNS) return kNS;
  if (mode == 1 && x == -1) return -1;
  return x * 0.001f;
}

float TextToSgl(const std::string& text) { return text.empty() ? kNS : vb::CSng(text); }
int32_t TextToLng(const std::string& text) { return text.empty() ? kNL : vb::CLng(vb::CDbl(text)); }
std::string SglToText(float x) { return x == kNS ? std::string() : vb::CStr(x); }
std::string LngToText(int32_t x) { return x == kNL ? std::string() : std::to_string(x); }

std::string ValueText(const std::string& prefix, double value, const char* pattern, const std::string& suffix) {
  const bool notEntered = value == vb::kNotEnteredDbl || value == static_cast<double>(vb::kNotEnteredSng) ||
                          value == static_cast<double>(kNS) || !std::isfinite(value);
  return notEntered ? std::string() : prefix + vb::Format(value, pattern) + suffix;
}

float GetExchangeRate(int16_t rateType, int16_t calendarDays, int16_t workDays, float rate) {
  if (rateType != 0) return rate;
  // Without work days there is no rate; the calendar days then stay not set.
  if (workDays == 0) return kNS;
  // 30 calendar days over 21 work days give 1.429.
  return static_cast<float>(vb::FormatRound(static_cast<double>(calendarDays) / workDays, 3));
}

float SumRange(const float* values, size_t count, int first, int last) {
  // A range that leaves the array gives 0 as a whole, not the sum of its valid part. Inside the
  // range, unset values are skipped.
  if (first < 0 || last >= static_cast<int>(count)) return 0;
  float sum = 0;
  for (int i = first; i <= last; ++i)
    if (values[i] != kNS) sum += values[i];
  return static_cast<float>(vb::FormatRound(sum, 3));
}

int16_t GetPlateSizeClass(float width, float height) {
  // A side that whole millimetres in a Long cannot hold (a damaged record)
  // lies far above the largest class.
  for (float side : {width, height})
    if (!(std::fabs(static_cast<double>(side) * 1000) < 2147483647.0)) return 0;
  // Whole millimetres keep the noise of a Single from pushing a plate over a class limit.
  const double w = vb::CLng(static_cast<double>(width) * 1000);
  const double h = vb::CLng(static_cast<double>(height) * 1000);
  if (w <= 0 || h <= 0) return 0;
  const double a = w * h;
  const int lims[] = {150, 200, 300, 400, 500, 600};
  // The area decides, not the sides: 200 by 400 is 80000, above 200 squared and within 300
  // squared, so class 3. An area above 600 squared gives 0.
  for (int i = 0; i < 6; ++i)
    if (a <= static_cast<double>(lims[i]) * lims[i]) return static_cast<int16_t>(i + 1);
  return 0;
}

}  // namespace basMath
