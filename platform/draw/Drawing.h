// The drawing surface of the cross-section view, free of any toolkit: a
// display list in the surface's own logical coordinates (the user
// coordinate window), with the current pen, brush, text settings and
// current point that every call draws with. Windows paint it with
// draw::DrawView; tests and benchmarks read the items.
//
// Units: coordinates, circle radii, pen widths and font sizes are logical
// units of the coordinate window; a view of the surface scales all of them
// together, so zooming magnifies lines and texts alike. Pen widths below one
// device pixel are drawn one pixel wide.
//
// Text alignment codes: 0 left, 1 centred, 2 right, each with the top of
// the text at the point; 3, 4, 5 the same with the text's vertical middle
// at the point.
//
// Colours are Longs &HBBGGRR (red in the low byte).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace draw {

enum PenStyle : int16_t {
  PenSolid = 0,
  PenDash = 1,
  PenDot = 2,
  PenDashDot = 3,
  PenDashDotDot = 4,
  PenNull = 5,
  PenInsideSolid = 6,
};
enum BrushStyle : int16_t { BrushSolid = 0, BrushTransparent = 1 };

struct Point {
  double x = 0;
  double y = 0;
};

struct Style {
  int32_t penColor = 0;
  double penWidth = 1;
  int16_t penStyle = PenSolid;
  int32_t brushColor = 0xFFFFFF;
  int16_t brushStyle = BrushSolid;
  int32_t textColor = 0;
  double fontSize = 90;
  int16_t textAlign = 0;
  bool operator==(const Style&) const = default;
};

enum class ItemKind : uint8_t { Line, Circle, Arc, Text, Polygon };

// One drawn item. Lines use (x1, y1)-(x2, y2); circles and arcs the centre
// (x1, y1) and radius r, arcs the angles a1 to a2 in radians counter-
// clockwise from +x; texts the point (x1, y1) and `text`; polygons the
// points [first, first + count) of Drawing::Points().
struct Item {
  ItemKind kind = ItemKind::Line;
  uint32_t style = 0;  // index into Drawing::Styles()
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double r = 0, a1 = 0, a2 = 0;
  uint32_t first = 0, count = 0;
  std::string text;
};

class Drawing {
 public:
  Drawing();

  // ------------------------------------------------ coordinate window
  // Logical coordinates: x runs from left to left + width across the
  // surface, y from top (upper edge) to top + height (lower edge); a
  // negative height makes y grow upward.
  void SetCoordinateWindow(double left, double width, double top, double height);
  double ScaleLeft() const { return left_; }
  double ScaleWidth() const { return width_; }
  double ScaleTop() const { return top_; }
  double ScaleHeight() const { return height_; }

  // The device the surface is shown on: the side in pixels of the square
  // drawing area at 100 %, the zoom in percent and the scroll offsets in
  // pixels of the zoomed area. Kept by the view; the conversions below use
  // them.
  void SetDeviceArea(double widthPx, double heightPx);
  double DeviceWidth() const { return devW_; }
  double DeviceHeight() const { return devH_; }
  int Zoom() const { return zoom_; }
  void SetZoom(int percent);
  double ScrollLeft() const { return scrollX_; }
  double ScrollTop() const { return scrollY_; }
  void SetScroll(double leftPx, double topPx);
  // Device pixel (of the shown, zoomed and scrolled surface) to logical.
  double DeviceToLogicalX(double px) const;
  double DeviceToLogicalY(double py) const;
  double LogicalToDeviceX(double x) const;
  double LogicalToDeviceY(double y) const;
  // Device pixels per logical unit at the current zoom.
  double PixelsPerUnitX() const;
  double PixelsPerUnitY() const;

  // ------------------------------------------------ current settings
  int32_t PenColor() const { return cur_.penColor; }
  void SetPenColor(int32_t c) { cur_.penColor = c; }
  double PenWidth() const { return cur_.penWidth; }
  void SetPenWidth(double w) { cur_.penWidth = w; }
  int16_t GetPenStyle() const { return cur_.penStyle; }
  void SetPenStyle(int16_t s) { cur_.penStyle = s; }
  int32_t BrushColor() const { return cur_.brushColor; }
  void SetBrushColor(int32_t c) { cur_.brushColor = c; }
  int16_t GetBrushStyle() const { return cur_.brushStyle; }
  void SetBrushStyle(int16_t s) { cur_.brushStyle = s; }
  int32_t TextColor() const { return cur_.textColor; }
  void SetTextColor(int32_t c) { cur_.textColor = c; }
  double FontSize() const { return cur_.fontSize; }
  void SetFontSize(double s) { cur_.fontSize = s; }
  int16_t TextAlign() const { return cur_.textAlign; }
  void SetTextAlign(int16_t a) { cur_.textAlign = a; }
  int32_t BackColor() const { return backColor_; }
  void SetBackColor(int32_t c) { backColor_ = c; }

  double CurrentX() const { return curX_; }
  double CurrentY() const { return curY_; }
  void SetCurrentX(double x) { curX_ = x; }
  void SetCurrentY(double y) { curY_ = y; }

  // ------------------------------------------------ drawing
  // Empties the picture; settings and the coordinate window stay.
  void Clear();
  // A line; the current point moves to its end.
  void DrawLine(double x1, double y1, double x2, double y2);
  // A line from the current point.
  void LineTo(double x, double y);
  // Circle with the current pen and brush.
  void DrawCircle(double x, double y, double r);
  // Arc from a1 to a2 (radians, counter-clockwise) with the current pen.
  void DrawArc(double x, double y, double r, double a1, double a2);
  // Text at the current point with the current alignment.
  void SetText(std::string_view text);
  // Filled polygon with the current pen and brush.
  void DrawPolygon(std::span<const Point> points);
  // The same from a text of vertex coordinates "x y x y ..." separated by
  // blanks; a trailing odd value is ignored. False when a value is not a
  // number (nothing is drawn).
  bool DrawPolygonText(std::string_view vertices);

  const std::vector<Item>& Items() const { return items_; }
  const std::vector<Point>& Points() const { return points_; }
  const std::vector<Style>& Styles() const { return styles_; }
  // Changes with every change of the picture (views repaint on it).
  uint64_t Revision() const { return revision_; }

 private:
  uint32_t StyleIndex();
  Item& Add(ItemKind kind);

  double left_ = 0, width_ = 1000, top_ = 0, height_ = 1000;
  double devW_ = 1000, devH_ = 1000;
  int zoom_ = 100;
  double scrollX_ = 0, scrollY_ = 0;
  Style cur_;
  int32_t backColor_ = 0xFFFFFF;
  double curX_ = 0, curY_ = 0;
  std::vector<Item> items_;
  std::vector<Point> points_;
  std::vector<Style> styles_;
  uint64_t revision_ = 0;
};

}  // namespace draw
