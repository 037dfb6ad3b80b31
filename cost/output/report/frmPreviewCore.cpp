/*
 * Computes the preview's zoom, page label and viewer rectangle from plain numbers, keeping no
 * state; ZoomOfItem hands the two fitted list items to CalcFitZoom.
 */
#include "cost/output/report/frmPreviewCore.h"

#include <algorithm>
#include <cmath>

namespace frmPreviewCore {

namespace {

// Rounds to a whole number, halves to the even one.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

int CalcFitZoom(double viewerWidthTwips, double viewerHeightTwips, FitMode mode) {
  // 210 mm x 297 mm in twips, in single precision.
  const float w = 2100.0f / 254.0f * 1440.0f;
  const float h = 2970.0f / 254.0f * 1440.0f;
  // The page is about 11906 by 16838 twips, so a viewer of 9000 by 9000 gives 76 by width and 53
  // for the whole page.
  const int wz = RoundEven(100.0 * viewerWidthTwips / w);
  const int hz = RoundEven(100.0 * viewerHeightTwips / h);
  const int z = mode == PageWidth ? wz : std::min(wz, hz);
  return std::clamp(z, 25, 150);
}

int ZoomOfItem(int index, double viewerWidthTwips, double viewerHeightTwips) {
  static const int fixed[5] = {150, 100, 75, 50, 25};
  if (index >= 0 && index < 5) return fixed[index];
  if (index == 5) return CalcFitZoom(viewerWidthTwips, viewerHeightTwips, PageWidth);
  if (index == 6) return CalcFitZoom(viewerWidthTwips, viewerHeightTwips, WholePage);
  return -1;
}

std::string PageLabel(int page, int pageCount) {
  return "P." + std::to_string(page) + "/" + std::to_string(pageCount);
}

Rect ViewerRect(int32_t windowWidthTwips, int32_t windowHeightTwips) {
  // The margins are fixed, and a window smaller than them gives a size of 0, never a negative one.
  return {200, 700, std::max<int32_t>(0, windowWidthTwips - 700), std::max<int32_t>(0, windowHeightTwips - 1250)};
}

}  // namespace frmPreviewCore
