// Sizes of the cross-section view by zoom level (0 = 100 %): font size and
// the pen, mark and label sizes in view units.
#pragma once

#include <cstdint>

namespace msubAnchor {
int16_t GetFontSizeByScale(int16_t zoom);   // 90, 50, 35, 28, 23, else 20
int16_t GetPenWidthByScale(int16_t zoom);   // 12, 9, 7, 6, 5, else 3
int16_t GetSize10ByScale(int16_t zoom);     // 10, 7, 6, 5, 4, else 3
int16_t GetMarkSizeByScale(int16_t zoom);   // 20, 14, 10, 8, 6, else 5
int16_t GetSize20ByScale(int16_t zoom);     // 20, 10, 8, 6, 5, else 4
int16_t GetSize24ByScale(int16_t zoom);     // 24, 18, 14, 12, 10, else 6
int16_t GetSize80ByScale(int16_t zoom);     // 80, 50, 40, 25, 20, else 15
}  // namespace msubAnchor
