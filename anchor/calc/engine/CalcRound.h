// Rounding of the anchor calculation. The calculation rounds by formatting a
// number and reading the text back (halves away from zero, on the decimal
// form of the value: 15 significant digits for a Double, 7 for a Single),
// done without the text by vb::FormatRound.
#pragma once

#include <cstdint>

#include "platform/vb/vb.h"

namespace calcnum {

inline constexpr double kPi = 3.1415926535897;

// Format(v, "0.0…0") with `decimals` places, read back.
inline double FmtRound(double v, int decimals) { return vb::FormatRound(v, decimals); }
// The same for a Single argument (7 significant digits).
inline double FmtRound(float v, int decimals) { return vb::FormatRound(v, decimals); }

// Length in m rounded up to 0.01 m: x + 0.004 to two decimals, plus 0.01
// when x is still above that. Compared with the decimal value, so a length
// that is already a whole centimetre stays as it is.
double RoundUpCm(double x);

// A whole number rounded up (gravity units: x + 0.4 to "0", plus 1 when x is
// still above) or half up (SI: x to "0").
int32_t WholeUp(double x);
inline int32_t WholeHalfUp(double x) { return static_cast<int32_t>(FmtRound(x, 0)); }
// A Single rounds on its own 7-digit decimal form.
inline int32_t WholeHalfUp(float x) { return static_cast<int32_t>(FmtRound(x, 0)); }

// Round(x, n) of the run time: halves to even.
double RoundEven(double x, int decimals);

// Degrees.
double SinDeg(double a);
double CosDeg(double a);
double TanDeg(double a);
double AtnDeg(double x);

}  // namespace calcnum
