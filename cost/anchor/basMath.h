// Arithmetic of the cost part: rounding to a step, amounts and unit prices,
// products that respect the not-set values (-9.0E10 Single, -9999999 Long)
// and the conversions between numbers and texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cost/TesselApi.h"

namespace basMath {

inline constexpr float kNS = -9.0e10f;        // Single not set
inline constexpr int32_t kNL = -9999999;      // Long not set
inline constexpr int32_t kMaxAmount = 999999999;

// mode 0 rounds half up (towards plus infinity), mode 2 down; the value is
// first cleaned to three decimals of the scaled value, so that the binary
// noise of a Single does not decide a tie. -9.0E10 passes through.
float RoundByMode(uint8_t mode, float x, float unit);
float RoundOff(float x, float unit);
float RoundDown(float x, float unit);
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
float GetExchangeRate(int16_t rateType, int16_t calendarDays, int16_t workDays, float rate);
// values is indexed from 0; first and last are indexes into it.
float SumRange(const float* values, size_t count, int first, int last);
int16_t GetPlateSizeClass(float width, float height);

}  // namespace basMath
