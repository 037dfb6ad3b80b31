#include "MainEXE/drawing/basDrawAshiba.h"

namespace basDrawAshiba {
namespace {
DrawTransform g_t;
double VX(double x, double s) { return (x - g_t.DrawOriginX) * s; }
double VY(double y, double s) { return (y - g_t.DrawOriginY) * s; }
}  // namespace

DrawTransform& Transform() { return g_t; }
void DataInit() { g_t = DrawTransform{}; }

double WorldToViewX(double x) { return (x - g_t.DrawOriginX) * g_t.DrawScale; }
double WorldToViewY(double y) { return (y - g_t.DrawOriginY) * g_t.DrawScale; }
double ViewToWorldX(double v) { return v / g_t.DrawScale + g_t.DrawOriginX; }
double ViewToWorldY(double v) { return v / g_t.DrawScale + g_t.DrawOriginY; }

void DrawTextOffset(draw::Drawing& d, double x, double y, double dx, double dy, std::string_view text,
                    int32_t align, double s) {
  d.SetCurrentX(VX(x, s) + dx);
  d.SetCurrentY(VY(y, s) + dy);
  d.SetTextAlign(static_cast<int16_t>(align));
  d.SetText(text);
}

void DrawText(draw::Drawing& d, double x, double y, std::string_view text, int32_t align, double s) {
  DrawTextOffset(d, x, y, 0, 0, text, align, s);
}

void DrawLineTo(draw::Drawing& d, double x, double y, double s) { d.LineTo(VX(x, s), VY(y, s)); }

void DrawLine(draw::Drawing& d, double x1, double y1, double x2, double y2, double s) {
  d.DrawLine(VX(x1, s), VY(y1, s), VX(x2, s), VY(y2, s));
}

void DrawCircle(draw::Drawing& d, double x, double y, double r, double s) { d.DrawCircle(VX(x, s), VY(y, s), r); }

void DrawArc(draw::Drawing& d, double x, double y, double r, double a1, double a2, double s) {
  d.DrawArc(VX(x, s), VY(y, s), r * s, a1, a2);
}

}  // namespace basDrawAshiba
