// Small helpers of the kind routines: the rounding step of quantities and
// days, and a value of a list by position (not set outside it).
#pragma once

#include <cstddef>
#include <vector>

#include "cost/anchor/basMath.h"

namespace framekind {

inline constexpr float kQ = 0.001f;

inline float At(const std::vector<float>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : basMath::kNS;
}

}  // namespace framekind
