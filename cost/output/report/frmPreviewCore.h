// The rules of the cost report's preview window that need no window: the
// fitted zoom of an A4 portrait page, the page label and the page buttons.
#pragma once

#include <cstdint>
#include <string>

#include "cost/TesselApi.h"

namespace frmPreviewCore {

// The zoom list's items, in their order.
inline constexpr const char* kScales[7] = {"150%", "100%", "75%", "50%", "25%", "ページ幅を基準に",
                                           "ページ全体を表示"};
inline constexpr int kWholePage = 6;

enum FitMode { PageWidth, WholePage };

// The zoom (per cent, 25 to 150) that fits an A4 portrait page into a viewer
// of that size in twips.
TESSEL_API int CalcFitZoom(double viewerWidthTwips, double viewerHeightTwips, FitMode mode);
// The zoom of a list item; the fitted ones need the viewer's size. -1 for no item.
TESSEL_API int ZoomOfItem(int index, double viewerWidthTwips, double viewerHeightTwips);

TESSEL_API std::string PageLabel(int page, int pageCount);  // "P.1/3"
inline bool NextEnabled(int page, int lastPage) { return page < lastPage; }
inline bool PrevEnabled(int page) { return page != 1; }

// Where the viewer goes in a window of that size (twips): left, top, width, height.
struct Rect {
  int32_t left, top, width, height;
};
TESSEL_API Rect ViewerRect(int32_t windowWidthTwips, int32_t windowHeightTwips);

}  // namespace frmPreviewCore
