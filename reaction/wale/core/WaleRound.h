// The roundings of the steel-wale design, in one place: half up through
// fixed point, directed roundings, number formats read back.
#pragma once

#include <string_view>

#include "common/geometry/CommonEvent.h"
#include "platform/vb/vb.h"
#include "reaction/design/HanDesign.h"

namespace walecalc {

inline constexpr double kPi = 3.1415926535897;

// The value as a four-decimal fixed-point number (halves to even).
inline double Fixed4(double x) { return vb::Currency::FromDouble(x).ToDouble(); }
// Half up to n decimals (through fixed point).
inline float RoundHalfUp(double x, int n) { return hancalc::RoundHalfUp(x, n); }
// Up / down to n decimals, the value first taken to a Single (as the
// original's argument was).
inline float RoundUp(double x, int n) { return CommonEvent::RoundUp(static_cast<float>(x), static_cast<int16_t>(n)); }
inline float RoundDown(double x, int n) {
  return CommonEvent::RoundDown(static_cast<float>(x), static_cast<int16_t>(n));
}
// Up to n decimals with the four-decimal pre-rounding of the Double first.
inline float RoundUp4(double x, int n) { return RoundUp(Fixed4(x), n); }
// Written with the pattern and read back (halves away from zero).
inline double FmtBack(double x, std::string_view pattern) { return vb::CDbl(vb::Format(x, pattern)); }
inline float FmtBackSng(double x, std::string_view pattern) { return static_cast<float>(FmtBack(x, pattern)); }

}  // namespace walecalc
