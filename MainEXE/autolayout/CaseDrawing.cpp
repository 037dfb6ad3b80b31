/*
 * Draws a case's anchors from the points and lengths stored in its rows. DrawCaseAnchors passes
 * each row to DrawAnchorRow, which draws the free length and builds the body from its end, and
 * then has DrawRowNumbers label the rows.
 */
#include "MainEXE/autolayout/CaseDrawing.h"

#include <cmath>
#include <string>

#include "MainEXE/drawing/basDrawAshiba.h"
#include "common/geometry/MathModule.h"

namespace autolayout {

typZahyou DrawAnchorRow(const HanDrawContext& c, const typZahyou& E, double phi, double freeLen, double La) {
  const typZahyou B = MathModule::GetPolarPoint(E, -phi, freeLen);
  if (c.d) {
    c.d->SetPenColor(kAnchorColour);
    c.d->SetPenStyle(draw::PenSolid);
    c.d->SetPenWidth(1.0);
    basDrawAshiba::DrawLine(*c.d, E.X, E.Y, B.X, B.Y, c.scale);
  }
  if (c.Composing() && c.Output(cadent::kItemStructure) && c.cad) {
    c.cad->CreateLine();
    c.cad->AddPoint(E.X, E.Y);
    c.cad->AddPoint(B.X, B.Y);
    c.cad->EntryShape();
  }
  // Without a positive body length only the line is drawn; B is returned either way.
  if (La > 0) {
    Corners k{};
    MathModule::GetRectCorners(B, -phi, 0.2, La, k);
    DrawRectOutline(c, k, kAnchorColour, 1.0, 0, c.sheet ? c.sheet->CADLayerOutflag[cadent::kItemStructure] : 0);
  }
  return B;
}

void DrawRowNumbers(draw::Drawing& d, std::span<const CaseRow> rows, double scale) {
  d.SetTextColor(0);
  int no = 0;
  for (const CaseRow& r : rows) {
    const double len = std::hypot(r.tip.X - r.outer.X, r.tip.Y - r.outer.Y);
    ++no;
    // The number has already advanced, so a skipped row keeps its place: if row 2 has no length,
    // the next label is still 3. Skipping also avoids dividing by zero below.
    if (len <= 0) continue;
    const double ux = (r.tip.X - r.outer.X) / len, uy = (r.tip.Y - r.outer.Y) / len;
    basDrawAshiba::DrawText(d, r.head.X - 1.5 * ux, r.head.Y - 1.5 * uy, std::to_string(no), 2, scale);
  }
}

void DrawCaseAnchors(draw::Drawing& d, const LayoutCase& c, double scale) {
  HanDrawContext ctx;
  ctx.d = &d;
  ctx.scale = scale;
  for (const CaseRow& r : c.rows) {
    const double len = std::hypot(r.tip.X - r.outer.X, r.tip.Y - r.outer.Y);
    if (len <= 0) continue;
    // The body gets what the free length leaves: 12 m in total with 8 m free gives 4 m.
    DrawAnchorRow(ctx, r.outer, std::atan2(r.tip.Y - r.outer.Y, r.tip.X - r.outer.X), r.freeLen, r.totalLen - r.freeLen);
  }
  DrawRowNumbers(d, c.rows, scale);
}

}  // namespace autolayout
