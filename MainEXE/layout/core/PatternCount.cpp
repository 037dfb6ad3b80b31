/*
 * Multiplies the value counts of the three ranges by the number of tendons, with every step
 * saturating instead of wrapping. Invalid ranges count 0, which makes the whole product 0.
 */
#include "MainEXE/layout/core/PatternCount.h"

#include <cmath>
#include <limits>

#include "common/geometry/CommonEvent.h"
#include "platform/vb/vb.h"

namespace Anchor_DrawModule {

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
// Beyond this a count is only "far too many"; it keeps floor() and the
// fixed-point rounding inside their ranges.
constexpr double kHuge = 1e15;

bool PointsAway(double from, double to, double step) {
  return step == 0 || !std::isfinite(step) || (to - from) * step < 0;
}

// The test comes before the cast because converting an infinite, NaN or oversized double to an
// integer is undefined.
int64_t Saturating(double v) { return v >= kHuge || !std::isfinite(v) ? static_cast<int64_t>(kHuge) : static_cast<int64_t>(v); }

// No factor here is negative, so an overflow can only be upward; kMax then survives later factors
// of 1 or more.
int64_t Mul(int64_t a, int64_t b) {
  int64_t r = 0;
  return __builtin_mul_overflow(a, b, &r) ? kMax : r;
}

}  // namespace

int64_t RangeCount(double from, double to, double step) {
  if (step == 0) return 0;
  const double span = to - from;
  if (span == 0) return 1;
  if (PointsAway(from, to, step) || !std::isfinite(span)) return 0;
  const double ratio = span / step;
  if (ratio >= kHuge || !std::isfinite(ratio)) return Saturating(ratio);
  const double q = std::floor(ratio);
  // For 1.0 to 2.5 by 1.0 the ratio is 1.5 and q is 1; 1 * 1.0 misses the span, so the count is 3:
  // 1.0, 2.0 and 2.5.
  return static_cast<int64_t>(q) + (q * step == span ? 1 : 2);
}

int64_t RowCount(double from, double to, double step) {
  if (step == 0) return 0;
  const double span = to - from;
  if (span == 0) return 1;
  if (PointsAway(from, to, step) || !std::isfinite(span)) return 0;
  const float v = static_cast<float>((span + step) / step);
  // The fixed-point rounding holds values up to about 9e14 / 10^0.
  if (!(v < 1e9f)) return Saturating(std::ceil(static_cast<double>(v)));
  return static_cast<int64_t>(CommonEvent::RoundUp(v, 0));
}

int64_t GetPatternCount(double aFrom, double aTo, double aStep, double mFrom, double mTo, double mStep,
                        double alphaFrom, double alphaTo, double alphaStep, int32_t tendonNum) {
  if (alphaFrom == vb::kNotEnteredDbl || alphaTo == vb::kNotEnteredDbl || alphaStep == vb::kNotEnteredDbl)
    return 0;
  // A negative count would give a negative product, which would pass an upper limit.
  if (tendonNum <= 0) return 0;
  int64_t n = RangeCount(aFrom, aTo, aStep);
  n = Mul(n, RowCount(mFrom, mTo, mStep));
  n = Mul(n, RangeCount(alphaFrom, alphaTo, alphaStep));
  return Mul(n, tendonNum);
}

}  // namespace Anchor_DrawModule
