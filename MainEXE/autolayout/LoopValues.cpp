#include "MainEXE/autolayout/LoopValues.h"

#include <cmath>
#include <cstdint>

#include "MainEXE/layout/core/PatternCount.h"
#include "common/geometry/CommonEvent.h"

namespace autolayout {
namespace {
constexpr double kScale = 10000;
int64_t Fixed(double v) { return static_cast<int64_t>(std::nearbyint(v * kScale)); }
double Real(int64_t c) { return static_cast<double>(c) / kScale; }
}  // namespace

std::vector<double> LoopValues(double from, double to, double step, bool exactEnd) {
  std::vector<double> out;
  const int64_t count = exactEnd ? Anchor_DrawModule::RowCount(from, to, step)
                                 : Anchor_DrawModule::RangeCount(from, to, step);
  if (count <= 0 || !std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step)) return out;
  if (std::fabs(from) >= 9999 || std::fabs(to) >= 9999) return out;
  // Any step beyond the span of the range acts alike; a damaged huge one
  // is held where its fixed point cannot overflow.
  const int64_t s = Fixed(std::fabs(step) > 1e6 ? std::copysign(1e6, step) : step);
  if (s == 0) return out;
  const int64_t t = Fixed(to);
  constexpr int64_t kEnd = 9999 * 10000LL;
  int64_t c = Fixed(from);
  // The count bounds the loop as well: no range yields more values.
  while (Real(c) <= to && c < kEnd && static_cast<int64_t>(out.size()) < count) {
    out.push_back(Real(c));
    const int64_t next = c + s;
    if (Real(next) > to) {
      const bool atEnd = exactEnd ? next == t + s : CommonEvent::CompareReal(Real(next), "=", Real(t + s));
      if (atEnd) break;
      c = t - s;
    }
    c += s;
  }
  return out;
}

}  // namespace autolayout
