// The world-to-view transform of the cross-section drawings and the
// primitives that place world geometry (metres, y up) on a drawing surface.
// The primitives set no pen, colour, font or fill: callers set those first.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/draw/Drawing.h"

namespace basDrawAshiba {

// The shared transform of the process; all 0 until the view set-up writes it.
struct DrawTransform {
  double DrawOriginX = 0;  // world x shown at view x 0
  double DrawMaxX = 0;
  double DrawOriginY = 0;  // world y shown at view y 0
  double DrawMaxY = 0;
  double DrawScale = 0;  // view units per metre
};
DrawTransform& Transform();
// Back to the state at program start (tests).
void DataInit();

double WorldToViewX(double x);
double WorldToViewY(double y);
double ViewToWorldX(double v);
double ViewToWorldY(double v);

// The current point goes to the view point of (x, y) shifted by (dx, dy)
// view units, then the alignment, then the text, which draws it.
void DrawTextOffset(draw::Drawing& d, double x, double y, double dx, double dy, std::string_view text,
                    int32_t align, double s);
void DrawText(draw::Drawing& d, double x, double y, std::string_view text, int32_t align, double s);
// From the surface's current point.
void DrawLineTo(draw::Drawing& d, double x, double y, double s);
void DrawLine(draw::Drawing& d, double x1, double y1, double x2, double y2, double s);
// r in view units, not scaled.
void DrawCircle(draw::Drawing& d, double x, double y, double r, double s);
// r in metres (scaled); angles passed on unchanged (radians).
void DrawArc(draw::Drawing& d, double x, double y, double r, double a1, double a2, double s);

}  // namespace basDrawAshiba
