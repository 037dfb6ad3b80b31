// The rounding run at a chosen lane width, for checking each width the
// processor has against the others.
#pragma once

#include <cstddef>

namespace vb::formatround {
// formatround::QuickRun on at most `lanes` values an instruction (8, 4, 2 or
// 1, as the processor allows).
size_t QuickRunLanes(const void* in, void* out, size_t n, int decimals, int lanes);
}  // namespace vb::formatround
