/*
 * Builds a display list in logical coordinates. Each drawing call appends an item through Add,
 * which stores the index of the style then current, so later setting changes leave earlier items
 * alone. Polygon vertices share one array that items address by offset and count, so Clear has to
 * empty items, points and styles together. The conversions combine window, device area, zoom and
 * scroll, and rely on the setters to keep every divisor away from zero.
 */
#include "platform/draw/Drawing.h"

#include <charconv>

namespace draw {

Drawing::Drawing() = default;

void Drawing::SetCoordinateWindow(double left, double width, double top, double height) {
  left_ = left;
  // Zero would end up as a divisor in PixelsPerUnitX. A negative extent is kept, since it only
  // reverses the axis.
  width_ = width == 0 ? 1 : width;
  top_ = top;
  height_ = height == 0 ? 1 : height;
  ++revision_;
}

void Drawing::SetDeviceArea(double widthPx, double heightPx) {
  devW_ = widthPx > 0 ? widthPx : 1;
  devH_ = heightPx > 0 ? heightPx : 1;
  ++revision_;
}

void Drawing::SetZoom(int percent) {
  zoom_ = percent < 10 ? 10 : percent;
  ++revision_;
}

void Drawing::SetScroll(double leftPx, double topPx) {
  scrollX_ = leftPx;
  scrollY_ = topPx;
  ++revision_;
}

double Drawing::PixelsPerUnitX() const { return devW_ * zoom_ / 100.0 / width_; }
double Drawing::PixelsPerUnitY() const { return devH_ * zoom_ / 100.0 / height_; }

// With left -250, width 5500, a 550 pixel area, zoom 200 and scroll 100, a unit is 0.2 pixels, so
// device 0 gives -250 + 100 / 0.2 = 250.
double Drawing::DeviceToLogicalX(double px) const { return left_ + (px + scrollX_) / PixelsPerUnitX(); }
double Drawing::DeviceToLogicalY(double py) const { return top_ + (py + scrollY_) / PixelsPerUnitY(); }
double Drawing::LogicalToDeviceX(double x) const { return (x - left_) * PixelsPerUnitX() - scrollX_; }
double Drawing::LogicalToDeviceY(double y) const { return (y - top_) * PixelsPerUnitY() - scrollY_; }

uint32_t Drawing::StyleIndex() {
  // Only the newest style is compared, so switching A, B, A stores three entries.
  if (styles_.empty() || !(styles_.back() == cur_)) styles_.push_back(cur_);
  return static_cast<uint32_t>(styles_.size() - 1);
}

// The reference holds only until the next Add, which may reallocate items_.
Item& Drawing::Add(ItemKind kind) {
  ++revision_;
  Item& it = items_.emplace_back();
  it.kind = kind;
  it.style = StyleIndex();
  return it;
}

void Drawing::Clear() {
  items_.clear();
  points_.clear();
  styles_.clear();
  ++revision_;
}

void Drawing::DrawLine(double x1, double y1, double x2, double y2) {
  Item& it = Add(ItemKind::Line);
  it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2;
  curX_ = x2;
  curY_ = y2;
}

void Drawing::LineTo(double x, double y) { DrawLine(curX_, curY_, x, y); }

void Drawing::DrawCircle(double x, double y, double r) {
  Item& it = Add(ItemKind::Circle);
  it.x1 = x, it.y1 = y, it.r = r;
}

void Drawing::DrawArc(double x, double y, double r, double a1, double a2) {
  Item& it = Add(ItemKind::Arc);
  it.x1 = x, it.y1 = y, it.r = r, it.a1 = a1, it.a2 = a2;
}

void Drawing::SetText(std::string_view text) {
  Item& it = Add(ItemKind::Text);
  it.x1 = curX_, it.y1 = curY_;
  it.text = text;
}

void Drawing::DrawPolygon(std::span<const Point> pts) {
  Item& it = Add(ItemKind::Polygon);
  it.first = static_cast<uint32_t>(points_.size());
  it.count = static_cast<uint32_t>(pts.size());
  points_.insert(points_.end(), pts.begin(), pts.end());
}

bool Drawing::DrawPolygonText(std::string_view v) {
  std::vector<Point> pts;
  double pending = 0;
  bool half = false;
  size_t i = 0;
  while (i < v.size()) {
    while (i < v.size() && v[i] == ' ') ++i;
    if (i >= v.size()) break;
    size_t j = i;
    while (j < v.size() && v[j] != ' ') ++j;
    double d = 0;
    auto [p, ec] = std::from_chars(v.data() + i, v.data() + j, d);
    // The number must fill its whole token, so "1x" fails too.
    if (ec != std::errc() || p != v.data() + j) return false;
    if (half) pts.push_back({pending, d});
    else pending = d;
    half = !half;
    i = j;
  }
  DrawPolygon(pts);
  return true;
}

}  // namespace draw
