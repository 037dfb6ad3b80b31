// Rounding of the anchor calculation. The calculation rounds by formatting a
// number and reading the text back (halves away from zero, on the decimal
// form of the value: 15 significant digits for a Double, 7 for a Single),
// done without the text by vb::FormatRound.
#pragma once

#include <cstdint>

namespace calcnum {

inline constexpr double kPi = 3.1415926535897;

// Format(v, "0.0…0") with `decimals` places, read back.
double FmtRound(double v, int decimals);
// The same for a Single argument (7 significant digits).
double FmtRound(float v, int decimals);

// Length in m rounded up to 0.01 m: x + 0.004 to two decimals, plus 0.01
// when x is still above that. Compared with the decimal value, so a length
// that is already a whole centimetre stays as it is.
double RoundUpCm(double x);

// A whole number rounded up (gravity units: x + 0.4 to "0", plus 1 when x is
// still above) or half up (SI: x to "0").
int32_t WholeUp(double x);
int32_t WholeHalfUp(double x);
// A Single rounds on its own 7-digit decimal form.
int32_t WholeHalfUp(float x);

// Round(x, n) of the run time: halves to even.
double RoundEven(double x, int decimals);

// Degrees.
double SinDeg(double a);
double CosDeg(double a);
double TanDeg(double a);
double AtnDeg(double x);

}  // namespace calcnum
