// The values one loop of the automatic run takes: from, from + step, ...,
// and the end value itself even when it is off the step grid. The counter
// is a fixed-point decimal of four places, so long ranges reach their end
// exactly; a zero step or one pointing away from the end gives no values
// instead of a loop that never ends.
#pragma once

#include <vector>

namespace autolayout {

// exactEnd: the row loop compares the end exactly; spacing and inclination
// within 1e-6.
std::vector<double> LoopValues(double from, double to, double step, bool exactEnd);

}  // namespace autolayout
