// The anchor-length rows of the quantity take-off from a layout case: per
// anchor row the drilling lengths of the ten drilling soil classes gathered
// into the five drilling columns, the thickness at the head, and the row
// rounded so that its parts add up to the anchor length to 0.1 m.
#pragma once

#include <array>
#include <cstdint>

#include "MainEXE/quantity/DataAncTyou.h"

namespace autolayout {

// Column (1..5) of each drilling soil class 1..10 (entry 0 unused; class 1,
// no drilling, has none).
using SoilColumns = std::array<int16_t, 11>;
inline constexpr SoilColumns kDefaultSoilColumns{0, 0, 1, 1, 2, 2, 2, 3, 4, 5, 5};

// dig: the drilling length (m) of each class 1..10 (entry 0 unused);
// frameThick: the body's thickness at the head, m.
CDataAncTyouItem CaseQuantityRow(const std::array<double, 11>& dig, double frameThick, const SoilColumns& columns);
// The thickness and every column to 0.1 m; the longest column takes what
// the anchor length to 0.1 m leaves.
void RoundQuantityRow(CDataAncTyouItem& row);

}  // namespace autolayout
