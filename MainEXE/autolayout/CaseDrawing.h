// The anchors of one layout case on the cross-section drawing: the free
// length as a line from the outer end, the anchorage body as its 0.2 m wide
// outline, and the row numbers beside the heads (the highest is 1).
#pragma once

#include <span>

#include "MainEXE/autolayout/AutoLayoutRun.h"
#include "MainEXE/autolayout/HanDrawing.h"
#include "platform/draw/Drawing.h"

namespace autolayout {

inline constexpr int32_t kAnchorColour = 0xFF0000;  // blue (BGR)

// One anchor from its outer end E along phi (radians below +x): the free
// length, also a CAD line while a sheet is composed, and the anchorage body.
// Returns the end of the free length.
typZahyou DrawAnchorRow(const HanDrawContext& c, const typZahyou& E, double phi, double freeLen, double La);
// Row numbers 1.5 m beyond the heads, outward along the anchors.
void DrawRowNumbers(draw::Drawing& d, std::span<const CaseRow> rows, double scale);
void DrawCaseAnchors(draw::Drawing& d, const LayoutCase& c, double scale);

}  // namespace autolayout
