#include "MainEXE/autolayout/CaseDrawing.h"

#include <array>
#include <cmath>
#include <string>

#include "MainEXE/drawing/basDrawAshiba.h"
#include "common/geometry/MathModule.h"

namespace autolayout {

void DrawCaseAnchors(draw::Drawing& d, const LayoutCase& c, double scale) {
  d.SetPenColor(kAnchorColour);
  d.SetPenStyle(draw::PenSolid);
  d.SetPenWidth(1.0);
  int no = 0;
  for (const CaseRow& r : c.rows) {
    const double len = std::hypot(r.tip.X - r.outer.X, r.tip.Y - r.outer.Y);
    if (len <= 0) continue;
    const double ux = (r.tip.X - r.outer.X) / len, uy = (r.tip.Y - r.outer.Y) / len;
    const typZahyou B{r.outer.X + r.freeLen * ux, r.outer.Y + r.freeLen * uy};
    basDrawAshiba::DrawLine(d, r.outer.X, r.outer.Y, B.X, B.Y, scale);
    const double la = r.totalLen - r.freeLen;
    if (la > 0) {
      std::array<typZahyou, 5> k{};
      MathModule::GetRectCorners(B, -std::atan2(uy, ux), 0.2, la, k);
      for (int i = 1; i <= 4; ++i) {
        const typZahyou& p = k[static_cast<size_t>(i)];
        const typZahyou& q = k[static_cast<size_t>(i % 4 + 1)];
        basDrawAshiba::DrawLine(d, p.X, p.Y, q.X, q.Y, scale);
      }
    }
    // Row numbers 1.5 m beyond the head, outward along the anchor.
    d.SetTextColor(0);
    basDrawAshiba::DrawText(d, r.head.X - 1.5 * ux, r.head.Y - 1.5 * uy, std::to_string(++no), 2, scale);
  }
}

}  // namespace autolayout
