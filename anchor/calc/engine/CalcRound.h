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

// A force or an angle to one decimal: 0.04 added to the decimal the Single
// stands for (its seven digits), halves up, so that the hundredths round up
// from 0.01 whichever way the Single of 105.21 lies (105.2099991).
// The binary sum decides where it lies farther from a tie than that decimal
// can lie from the Single (within 5e-7 of it, relatively).
inline double TenthUp(float v) {
  double r = 0;
  if (v >= 0 && vb::formatround::Quick(static_cast<double>(v) + 0.04, 1, 2e-6, r)) return r;
  return FmtRound(FmtRound(v, 6) + 0.04, 1);
}

// Length in m rounded up to 0.01 m: x + 0.004 to two decimals, plus 0.01
// when x is still above that. Compared with the decimal value, so a length
// that is already a whole centimetre stays as it is.
double RoundUpCm(double x);
// RoundUpCm(n / divisor) of a whole n over 1000 or 100: a whole number of
// millimetres, so the integer form RoundUpCm finds by its test and the
// libm call before it. n / divisor times 1000 lies within far less than
// half a millimetre of the whole millimetres for n below 1e8, and their
// quotient by 1000 is the same quotient as n / divisor: RoundUpCm takes
// that form with those millimetres.
inline double RoundUpCmOf(int64_t n, int divisor) {
  if (n >= 0 && n < 100'000'000) {
    if (divisor == 1000) return static_cast<double>((n + 9) / 10) / 100;
    if (divisor == 100) return static_cast<double>(n) / 100;  // (10n + 9) / 10 is n
  }
  return RoundUpCm(static_cast<double>(n) / divisor);
}

// A whole number as the Long it is kept in; beyond the Long range (or not a
// number) raises errOverflow, as the assignment to a Long does.
[[noreturn]] void LongOverflow();
inline int32_t ToLong(double whole) {
  if (!(whole > -2147483648.5 && whole < 2147483647.5)) LongOverflow();
  return static_cast<int32_t>(whole);
}
// A whole number rounded up (gravity units: x + 0.4 to "0", plus 1 when x is
// still above) or half up (SI: x to "0").
int32_t WholeUp(double x);
// The same for a Single quotient of decimal numbers: one that lies just above
// a whole number its decimal value equals (500.0000305 for 91200 / 182.4) is
// that number, not the next.
int32_t WholeUp(float x);
inline int32_t WholeHalfUp(double x) { return ToLong(FmtRound(x, 0)); }
// A Single rounds on its own 7-digit decimal form.
inline int32_t WholeHalfUp(float x) { return ToLong(FmtRound(x, 0)); }

// Round(x, n) of the run time: halves to even.
double RoundEven(double x, int decimals);

// Degrees.
double SinDeg(double a);
double CosDeg(double a);
double TanDeg(double a);
double AtnDeg(double x);

}  // namespace calcnum
