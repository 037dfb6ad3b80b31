#include "MainEXE/drawing/ViewSizes.h"

namespace msubAnchor {
namespace {
int16_t Pick(int16_t zoom, const int16_t (&v)[6]) { return zoom >= 0 && zoom <= 4 ? v[zoom] : v[5]; }
}  // namespace

int16_t GetFontSizeByScale(int16_t z) { return Pick(z, {90, 50, 35, 28, 23, 20}); }
int16_t GetPenWidthByScale(int16_t z) { return Pick(z, {12, 9, 7, 6, 5, 3}); }
int16_t GetSize10ByScale(int16_t z) { return Pick(z, {10, 7, 6, 5, 4, 3}); }
int16_t GetMarkSizeByScale(int16_t z) { return Pick(z, {20, 14, 10, 8, 6, 5}); }
int16_t GetSize20ByScale(int16_t z) { return Pick(z, {20, 10, 8, 6, 5, 4}); }
int16_t GetSize24ByScale(int16_t z) { return Pick(z, {24, 18, 14, 12, 10, 6}); }
int16_t GetSize80ByScale(int16_t z) { return Pick(z, {80, 50, 40, 25, 20, 15}); }
}  // namespace msubAnchor
