#include <cmath>
#include <limits>

#include "platform/vb/vb.h"

namespace vb {
namespace {
[[noreturn]] void Overflow() { throw VbError(errOverflow, "Currency", "オーバーフローしました。"); }

// Rounds a/b half to even for b > 0.
int64_t DivRoundEven(__int128 a, __int128 b) {
  // The same steps in 64 bits when they fit: a division of 128 bits is a
  // library call, and most products are small.
  constexpr __int128 kLim = static_cast<__int128>(1) << 62;
  if (a > -kLim && a < kLim && b < kLim) {
    const int64_t x = static_cast<int64_t>(a), y = static_cast<int64_t>(b);
    int64_t q = x / y, r = x % y;
    if (r < 0) { r += y; q -= 1; }
    const int64_t twice = 2 * r;
    if (twice > y || (twice == y && (q & 1) != 0)) q += 1;
    return q;
  }
  __int128 q = a / b, r = a % b;
  if (r < 0) { r += b; q -= 1; }  // floor division
  __int128 twice = 2 * r;
  if (twice > b || (twice == b && (q & 1) != 0)) q += 1;
  if (q > std::numeric_limits<int64_t>::max() || q < std::numeric_limits<int64_t>::min()) Overflow();
  return static_cast<int64_t>(q);
}
}  // namespace

Currency Currency::FromDouble(double v) {
  if (!std::isfinite(v)) Overflow();
  double scaled = v * static_cast<double>(kScale);
  // The limits of the original's type: about +-9.22e14 in amount.
  if (scaled >= 9.2233720368547758e18 || scaled < -9.2233720368547758e18) Overflow();
  // As the original run time: the product in double precision, then half to even.
  double r = std::nearbyint(scaled);
  return Currency{static_cast<int64_t>(r)};
}

Currency operator+(Currency a, Currency b) {
  int64_t r;
  if (__builtin_add_overflow(a.raw, b.raw, &r)) Overflow();
  return Currency{r};
}
Currency operator-(Currency a, Currency b) {
  int64_t r;
  if (__builtin_sub_overflow(a.raw, b.raw, &r)) Overflow();
  return Currency{r};
}
Currency operator-(Currency a) {
  if (a.raw == std::numeric_limits<int64_t>::min()) Overflow();
  return Currency{-a.raw};
}
Currency operator*(Currency a, Currency b) {
  __int128 p = static_cast<__int128>(a.raw) * b.raw;
  return Currency{DivRoundEven(p, Currency::kScale)};
}

}  // namespace vb
