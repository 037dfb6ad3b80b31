// The anchors of one layout case on the cross-section drawing: the free
// length as a line from the outer end, the anchorage body as its 0.2 m wide
// outline, and the row numbers beside the heads (the highest is 1).
#pragma once

#include "MainEXE/autolayout/AutoLayoutRun.h"
#include "platform/draw/Drawing.h"

namespace autolayout {

inline constexpr int32_t kAnchorColour = 0xFF0000;  // blue (BGR)

void DrawCaseAnchors(draw::Drawing& d, const LayoutCase& c, double scale);

}  // namespace autolayout
