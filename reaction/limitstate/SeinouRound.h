// Rounding and verdicts shared by the steps of the limit-state check.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/geometry/CommonEvent.h"
#include "platform/vb/vb.h"

namespace basCalcSeinou::detail {

// The decimals a format prints (the characters after its first ".").
constexpr int Decimals(std::string_view fmt) {
  const size_t dot = fmt.find('.');
  return dot == std::string_view::npos ? 0 : static_cast<int>(fmt.size() - dot - 1);
}

// x written with the number format and read back as a Single (the formats
// of the check are digits and a point only, so only their decimals count).
// The not-entered value stays what it is; a value that is no number (only
// reachable through inputs the check refuses beforehand) too.
inline float R(double x, std::string_view fmt) {
  if (!std::isfinite(x) || std::fabs(x) > 3.4e38 || static_cast<float>(x) == vb::kNotEnteredSng)
    return vb::kNotEnteredSng;
  return static_cast<float>(vb::FormatRound(x, Decimals(fmt)));
}

// Directed roundings through the shared fixed-point rule; values beyond its
// range are whole numbers already, and a value that is no number stays one
// (the verdicts fail it).
inline float Up(double x, int16_t n) {
  if (!std::isfinite(x)) return static_cast<float>(x);
  if (std::fabs(x) >= 1e9) return static_cast<float>(std::ceil(x));
  return CommonEvent::RoundUp(static_cast<float>(x), n);
}
inline float Down(double x, int16_t n) {
  if (!std::isfinite(x)) return static_cast<float>(x);
  if (std::fabs(x) >= 1e9) return static_cast<float>(std::floor(x));
  return CommonEvent::RoundDown(static_cast<float>(x), n);
}

// Whether a ratio passes (1.00 or less) once rounded up to n decimals, as
// 1.0f >= Up(x, n) says. The rounding first takes x to four decimals in
// fixed point and is monotone, so a ratio clear of 1 by 0.0001 is decided
// without it (0.9999 and less pass, 1.0001 and more fail, for 0 to 8
// decimals).
inline bool RatioPasses(double x, int16_t n) {
  if (!std::isfinite(x)) return false;
  if (n >= 0 && n <= 8) {
    if (x <= 0.9999) return true;
    if (x >= 1.0001) return false;
  }
  return 1.0f >= Up(x, n);
}

inline constexpr const char* kLe = "≦";
inline constexpr const char* kGt = "＞";
inline constexpr const char* kGe = "≧";
inline constexpr const char* kLt = "＜";

// Sets a verdict sign; most checks find it as the candidate before left it,
// so it is written only when it changes.
inline void Sign(std::string& s, const char* v) {
  if (s != v) s = v;
}

// A ratio passes at 1.00 or less; one that is not finite fails.
inline void Verdict(float ratio, std::string& fugou, int16_t& hantei) {
  const bool ok = std::isfinite(ratio) && 1.0f >= ratio;
  Sign(fugou, ok ? kLe : kGt);
  hantei = ok ? 1 : 0;
}

// The used value of a coefficient with an upper limit, compared as Singles.
inline float Capped(float calc, double limit) {
  const float l = static_cast<float>(limit);
  return calc > l ? l : calc;
}

}  // namespace basCalcSeinou::detail
