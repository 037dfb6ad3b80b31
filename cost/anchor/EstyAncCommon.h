// Small helpers shared by the work-item files of the anchor-work calculator.
#pragma once

#include <cstdint>
#include <vector>

#include "cost/anchor/basMath.h"

namespace estyanc {

constexpr float kQ = 0.001f;  // the quantity step

// Element i of a rate list; not set outside it.
inline float At(const std::vector<float>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : basMath::kNS;
}

// Days per unit quantity from days per `per` units; not set without a basis.
inline float PerUnit(float days, int16_t per) {
  if (days == basMath::kNS || per <= 0) return basMath::kNS;
  return basMath::RoundOff(days / per, kQ);
}

}  // namespace estyanc
