#include "platform/draw/DrawView.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QStaticText>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace draw {
namespace {

QColor Ole(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Qt::PenStyle QtPen(int16_t s) {
  switch (s) {
    case PenDash: return Qt::DashLine;
    case PenDot: return Qt::DotLine;
    case PenDashDot: return Qt::DashDotLine;
    case PenDashDotDot: return Qt::DashDotDotLine;
    case PenNull: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

int Buttons(Qt::MouseButtons b) {
  int r = 0;
  if (b & Qt::LeftButton) r |= kLeftButton;
  if (b & Qt::RightButton) r |= kRightButton;
  if (b & Qt::MiddleButton) r |= kMiddleButton;
  return r;
}

int Shift(Qt::KeyboardModifiers m) {
  int r = 0;
  if (m & Qt::ShiftModifier) r |= kShiftMask;
  if (m & Qt::ControlModifier) r |= kCtrlMask;
  if (m & Qt::AltModifier) r |= kAltMask;
  return r;
}

}  // namespace

// Laid-out texts by pixel size: point numbers and scale values repeat in
// every redraw, so their layout is kept.
struct TextCache {
  int pixelSize = 0;
  std::unordered_map<std::string, QStaticText> texts;
  const QStaticText& Get(const std::string& s, const QFont& font) {
    auto it = texts.find(s);
    if (it != texts.end()) return it->second;
    if (texts.size() > 20000) texts.clear();
    QStaticText t(QString::fromUtf8(s));
    t.setTextFormat(Qt::PlainText);
    t.setPerformanceHint(QStaticText::AggressiveCaching);
    t.prepare(QTransform(), font);
    return texts.emplace(s, std::move(t)).first->second;
  }
};

void Paint(QPainter& p, const Drawing& d) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const double kx = d.PixelsPerUnitX(), ky = d.PixelsPerUnitY();
  const double scale = std::abs(kx);
  auto X = [&](double x) { return d.LogicalToDeviceX(x); };
  auto Y = [&](double y) { return d.LogicalToDeviceY(y); };
  const auto& styles = d.Styles();
  const auto& pts = d.Points();
  const auto& items = d.Items();
  static thread_local std::unordered_map<int, TextCache> caches;
  uint32_t current = UINT32_MAX;
  QPen pen;
  QColor textColor;
  QFont font = p.font();
  int fontPx = -1;
  TextCache* cache = nullptr;
  QFontMetricsF fm(font);
  bool penIsText = false;
  std::vector<QPointF> poly;
  std::vector<QLineF> lines;
  for (size_t n = 0; n < items.size(); ++n) {
    const Item& it = items[n];
    if (it.style != current) {
      current = it.style;
      const Style& s = styles[it.style];
      pen = QPen(Ole(s.penColor), std::max(1.0, s.penWidth * scale), QtPen(s.penStyle), Qt::RoundCap,
                 Qt::RoundJoin);
      textColor = Ole(s.textColor);
      const int px = static_cast<int>(std::lround(std::max(1.0, s.fontSize * scale)));
      if (px != fontPx) {
        fontPx = px;
        font.setPixelSize(px);
        p.setFont(font);
        fm = QFontMetricsF(font);
        cache = &caches[px];
      }
      p.setPen(pen);
      penIsText = false;
      p.setBrush(s.brushStyle == BrushTransparent ? QBrush(Qt::NoBrush) : QBrush(Ole(s.brushColor)));
    }
    switch (it.kind) {
      case ItemKind::Line: {
        // A run of lines drawn alike goes to the painter in one call.
        lines.clear();
        size_t m = n;
        for (; m < items.size() && items[m].kind == ItemKind::Line && items[m].style == it.style; ++m)
          lines.emplace_back(X(items[m].x1), Y(items[m].y1), X(items[m].x2), Y(items[m].y2));
        if (penIsText) p.setPen(pen), penIsText = false;
        p.drawLines(lines.data(), static_cast<int>(lines.size()));
        n = m - 1;
        break;
      }
      case ItemKind::Circle: {
        if (penIsText) p.setPen(pen), penIsText = false;
        // Point marks a few pixels across gain nothing from antialiasing.
        size_t m = n;
        const bool tiny = it.r * scale < 3;
        if (tiny) p.setRenderHint(QPainter::Antialiasing, false);
        for (; m < items.size() && items[m].kind == ItemKind::Circle && items[m].style == it.style; ++m) {
          const double r = items[m].r * scale;
          p.drawEllipse(QPointF(X(items[m].x1), Y(items[m].y1)), r, r);
        }
        if (tiny) p.setRenderHint(QPainter::Antialiasing, true);
        n = m - 1;
        break;
      }
      case ItemKind::Arc: {
        if (penIsText) p.setPen(pen), penIsText = false;
        // Angles are counter-clockwise in logical coordinates; flip when an
        // axis of the window runs the other way on the device.
        const double rx = it.r * std::abs(kx), ry = it.r * std::abs(ky);
        const QRectF box(X(it.x1) - rx, Y(it.y1) - ry, 2 * rx, 2 * ry);
        double span = it.a2 - it.a1;
        while (span < 0) span += 2 * std::numbers::pi;
        const bool flip = (kx > 0) != (ky < 0);
        const double startDeg = (flip ? -it.a1 : it.a1) * 180 / std::numbers::pi;
        const double spanDeg = (flip ? -span : span) * 180 / std::numbers::pi;
        const QBrush b = p.brush();
        p.setBrush(Qt::NoBrush);
        p.drawArc(box, static_cast<int>(std::lround(startDeg * 16)), static_cast<int>(std::lround(spanDeg * 16)));
        p.setBrush(b);
        break;
      }
      case ItemKind::Text: {
        const Style& s = styles[it.style];
        const QStaticText& t = cache->Get(it.text, font);
        const double w = t.size().width();
        double x = X(it.x1), y = Y(it.y1);
        switch (s.textAlign % 3) {
          case 1: x -= w / 2; break;
          case 2: x -= w; break;
          default: break;
        }
        if (s.textAlign >= 3) y -= fm.height() / 2;
        if (!penIsText) p.setPen(textColor), penIsText = true;
        p.drawStaticText(QPointF(x, y), t);
        break;
      }
      case ItemKind::Polygon: {
        if (penIsText) p.setPen(pen), penIsText = false;
        poly.clear();
        for (uint32_t k = 0; k < it.count; ++k) poly.emplace_back(X(pts[it.first + k].x), Y(pts[it.first + k].y));
        p.drawPolygon(poly.data(), static_cast<int>(poly.size()));
        break;
      }
    }
  }
  p.restore();
}

QImage RenderImage(const Drawing& src, int side) {
  Drawing d = src;
  d.SetDeviceArea(side, side);
  d.SetZoom(100);
  d.SetScroll(0, 0);
  QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
  img.fill(Ole(d.BackColor()));
  QPainter p(&img);
  Paint(p, d);
  p.end();
  return img;
}

bool SavePng(const Drawing& d, const QString& path, int side) { return RenderImage(d, side).save(path, "PNG"); }

DrawView::DrawView(QWidget* parent, const QString& name) : QWidget(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawView::SetAreaSide(double px) {
  side_ = px;
  SyncArea();
}

void DrawView::SetZoom(int percent, double scrollLeft, double scrollTop) {
  drawing_.SetZoom(percent);
  drawing_.SetScroll(scrollLeft, scrollTop);
  update();
}

void DrawView::SyncArea() {
  const double s = side_ > 0 ? side_ : std::min(width(), height());
  drawing_.SetDeviceArea(s, s);
  update();
}

void DrawView::resizeEvent(QResizeEvent*) { SyncArea(); }

void DrawView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  const double z = drawing_.Zoom() / 100.0;
  const QRectF area(-drawing_.ScrollLeft(), -drawing_.ScrollTop(), drawing_.DeviceWidth() * z,
                    drawing_.DeviceHeight() * z);
  p.fillRect(area, Ole(drawing_.BackColor()));
  Paint(p, drawing_);
}

void DrawView::SimulateMouse(QEvent::Type type, int button, int shift, const QPointF& pt) {
  const double x = drawing_.DeviceToLogicalX(pt.x()), y = drawing_.DeviceToLogicalY(pt.y());
  if (type == QEvent::MouseButtonPress) emit MouseDown(button, shift, x, y);
  else if (type == QEvent::MouseButtonRelease) emit MouseUp(button, shift, x, y);
  else emit MouseMove(button, shift, x, y);
}

void DrawView::mousePressEvent(QMouseEvent* e) {
  SimulateMouse(QEvent::MouseButtonPress, Buttons(e->button()), Shift(e->modifiers()), e->position());
}
void DrawView::mouseMoveEvent(QMouseEvent* e) {
  SimulateMouse(QEvent::MouseMove, Buttons(e->buttons()), Shift(e->modifiers()), e->position());
}
void DrawView::mouseReleaseEvent(QMouseEvent* e) {
  SimulateMouse(QEvent::MouseButtonRelease, Buttons(e->button()), Shift(e->modifiers()), e->position());
}

}  // namespace draw
