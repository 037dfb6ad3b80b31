// The number of layout patterns of an automatic run: the values of the
// spacing, rows and inclination ranges times the selected tendons. Counted
// in 64 bits and saturated, so no range, however wide, wraps round to a
// count that would pass the 500-pattern limit.
#pragma once

#include <cstdint>

namespace Anchor_DrawModule {

// Values of a spacing or inclination range: from, from + step, ... and the
// end value when it is off the step grid. 0 for a zero step or a step that
// points away from the end.
int64_t RangeCount(double from, double to, double step);
// Values of a row range: (to - from + step) / step as a Single, rounded up.
// 0 for a zero step or a step that points away from the end.
int64_t RowCount(double from, double to, double step);

// 0 while any inclination value is not entered (-1e308) or no tendon is
// selected; INT64_MAX stands for any product beyond 64 bits.
int64_t GetPatternCount(double aFrom, double aTo, double aStep, double mFrom, double mTo, double mStep,
                        double alphaFrom, double alphaTo, double alphaStep, int32_t tendonNum);

}  // namespace Anchor_DrawModule
