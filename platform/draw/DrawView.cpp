/*
 * Paints the item list of a Drawing through QPainter, onto a widget or into an image, and turns
 * mouse input into signals that carry logical coordinates. Both outputs go through Paint, which
 * walks the items in order, sets pen, brush and font when the style index changes, and hands runs
 * of like lines or circles on together. Small texts and marks come from image caches that live per
 * thread and outlast a single Paint call. In the widget, the setters and resizes store area, zoom
 * or scroll in its Drawing and request a repaint; paintEvent reads them back for background and
 * clip.
 */
#include "platform/draw/DrawView.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace draw {
namespace {

// Red sits in the lowest byte, so 0xFF8040 gives red 64, green 128, blue 255. Bits above the third
// byte are ignored and the result is fully opaque.
QColor Ole(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Qt::PenStyle QtPen(int16_t s) {
  switch (s) {
    case PenDash: return Qt::DashLine;
    case PenDot: return Qt::DotLine;
    case PenDashDot: return Qt::DashDotLine;
    case PenDashDotDot: return Qt::DashDotDotLine;
    case PenNull: return Qt::NoPen;
    // Unlisted values fall back to a solid line.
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

// Texts rendered once per pixel size, colour and device ratio and then
// blitted: point numbers and scale values repeat in every redraw, and a
// blit of a small image costs far less than laying out and rasterising the
// glyphs again.
struct TextSprite {
  QImage image;
  double width = 0;  // advance of the text, for the alignment
};

struct TextCache {
  static constexpr int kPad = 2;
  std::unordered_map<std::string, TextSprite> texts;
  // The key is the text alone; size, colour and ratio are fixed by the TextCache the caller
  // picked. The returned reference lasts only until a later call clears the map, so use it before
  // asking for the next text.
  const TextSprite& Get(const std::string& s, const QFont& font, const QFontMetricsF& fm, const QColor& color,
                        double dpr) {
    auto it = texts.find(s);
    if (it != texts.end()) return it->second;
    // Bounds the memory by dropping everything at once; sprites still needed are rendered again on
    // demand.
    if (texts.size() > 20000) texts.clear();
    const QString q = QString::fromUtf8(s);
    TextSprite t;
    t.width = fm.horizontalAdvance(q);
    // Padding on both sides leaves room for glyph parts that overhang the advance. An advance of
    // 12.4 gives 17.4 logical units, which is 35 pixels at a ratio of 2.
    const QSizeF logical(t.width + 2 * kPad + 1, fm.height() + 2 * kPad + 1);
    t.image = QImage(static_cast<int>(std::ceil(logical.width() * dpr)),
                     static_cast<int>(std::ceil(logical.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
    t.image.setDevicePixelRatio(dpr);
    t.image.fill(Qt::transparent);
    QPainter ip(&t.image);
    ip.setRenderHint(QPainter::TextAntialiasing, true);
    ip.setFont(font);
    ip.setPen(color);
    ip.drawText(QPointF(kPad, kPad + fm.ascent()), q);
    // The painter must let go of the image before it is moved into the map.
    ip.end();
    return texts.emplace(s, std::move(t)).first->second;
  }
};

struct TextCacheKey {
  int pixelSize;
  uint32_t rgb;
  double dpr;
  bool operator==(const TextCacheKey&) const = default;
};
struct TextCacheKeyHash {
  size_t operator()(const TextCacheKey& k) const {
    return std::hash<uint64_t>()((uint64_t(k.pixelSize) << 32) ^ k.rgb) ^ std::hash<double>()(k.dpr);
  }
};

// Point marks a few pixels across are stamped from one image per style and
// size: thousands of them make up a numbered view, and drawing each as an
// ellipse path costs more than the whole rest of the picture.
struct MarkKey {
  QRgb pen;
  // Cannot clash with a real brush: opaque black is 0xFF000000, not 0.
  QRgb brush;  // 0 when transparent
  int penQuarterPx;
  int16_t penStyle;
  int quarterPx;  // radius in quarter pixels
  double dpr;
  bool operator==(const MarkKey&) const = default;
};
// Collisions cost only time, since the defaulted equality compares the full key.
struct MarkKeyHash {
  size_t operator()(const MarkKey& k) const {
    const uint64_t a = (uint64_t(k.pen) << 32) ^ k.brush, b = (uint64_t(k.penQuarterPx) << 40) ^
                                                               (uint64_t(uint16_t(k.penStyle)) << 24) ^
                                                               uint32_t(k.quarterPx);
    return std::hash<uint64_t>()(a) ^ (std::hash<uint64_t>()(b) * 31) ^ std::hash<double>()(k.dpr);
  }
};

// Pen and brush must match the key, because on a hit they are not looked at. As with the text
// sprites, a later call may clear the map and end the life of the returned reference.
const QImage& MarkStamp(std::unordered_map<MarkKey, QImage, MarkKeyHash>& marks, const MarkKey& key,
                        const QPen& pen, const QBrush& brush) {
  auto it = marks.find(key);
  if (it != marks.end()) return it->second;
  if (marks.size() > 4096) marks.clear();
  const double r = key.quarterPx / 4.0;
  // Leaves space for the outline around the radius. With quarterPx 10 and a pen of 1, r is 2.5,
  // the rounded-up sum is 4 and the side is 11, so the centre lies at 5.5.
  const int side = 2 * static_cast<int>(std::ceil(r + pen.widthF())) + 3;
  QImage img(static_cast<int>(std::ceil(side * key.dpr)), static_cast<int>(std::ceil(side * key.dpr)),
             QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(key.dpr);
  img.fill(Qt::transparent);
  QPainter ip(&img);
  ip.setPen(pen);
  ip.setBrush(brush);
  ip.drawEllipse(QPointF(side / 2.0, side / 2.0), r, r);
  ip.end();
  return marks.emplace(key, std::move(img)).first->second;
}

void Paint(QPainter& p, const Drawing& d) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const double kx = d.PixelsPerUnitX(), ky = d.PixelsPerUnitY();
  // Pen widths, font sizes and circle radii follow the horizontal scale alone; arcs use both axes.
  const double scale = std::abs(kx);
  auto X = [&](double x) { return d.LogicalToDeviceX(x); };
  auto Y = [&](double y) { return d.LogicalToDeviceY(y); };
  const auto& styles = d.Styles();
  const auto& pts = d.Points();
  const auto& items = d.Items();
  // One set per thread, so painting in several threads needs no lock here. Entries of caches are
  // not erased, which keeps the cache pointer below valid while the map grows.
  static thread_local std::unordered_map<TextCacheKey, TextCache, TextCacheKeyHash> caches;
  static thread_local std::unordered_map<MarkKey, QImage, MarkKeyHash> marks;
  // Blitting is only right while the painter does no more than translate.
  const bool blit = p.transform().type() <= QTransform::TxTranslate;
  const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  // A value no style index is expected to have, so the first item sets up the painter.
  uint32_t current = UINT32_MAX;
  QPen pen;
  QColor textColor;
  QFont font = p.font();
  int fontPx = -1;
  TextCache* cache = nullptr;
  QFontMetricsF fm(font);
  // True while the painter holds the text colour as its pen. Direct text drawing swaps it in, and
  // each shape puts the style's pen back before it draws.
  bool penIsText = false;
  std::vector<QPointF> poly;
  std::vector<QLineF> lines;
  for (size_t n = 0; n < items.size(); ++n) {
    const Item& it = items[n];
    if (it.style != current) {
      current = it.style;
      const Style& s = styles[it.style];
      // The width never drops below one pixel, so thin lines stay visible when scaled down.
      pen = QPen(Ole(s.penColor), std::max(1.0, s.penWidth * scale), QtPen(s.penStyle), Qt::RoundCap,
                 Qt::RoundJoin);
      textColor = Ole(s.textColor);
      // Size or colour may have changed; the next blitted text looks its cache up again.
      cache = nullptr;
      const int px = static_cast<int>(std::lround(std::max(1.0, s.fontSize * scale)));
      // Font and metrics are rebuilt only when the rounded size differs, as styles often share
      // one.
      if (px != fontPx) {
        fontPx = px;
        font.setPixelSize(px);
        p.setFont(font);
        fm = QFontMetricsF(font);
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
        // The loop header adds one. For a run of items 3 to 7, m ends at 8, n becomes 7 and the
        // walk resumes at 8.
        n = m - 1;
        break;
      }
      case ItemKind::Circle: {
        if (penIsText) p.setPen(pen), penIsText = false;
        size_t m = n;
        // Point marks a few pixels across gain nothing from antialiasing.
        const bool tiny = it.r * scale < 3;
        if (tiny && blit) {
          for (; m < items.size() && items[m].kind == ItemKind::Circle && items[m].style == it.style; ++m) {
            const double r = items[m].r * scale;
            const Style& st = styles[it.style];
            // Rounding to quarter pixels lets nearly equal marks share a stamp: a radius of 2.4
            // becomes 10 quarters and is drawn as 2.5.
            const MarkKey key{pen.color().rgba(),
                              st.brushStyle == BrushTransparent ? QRgb(0) : p.brush().color().rgba(),
                              static_cast<int>(std::lround(pen.widthF() * 4)),
                              st.penStyle,
                              static_cast<int>(std::lround(r * 4)),
                              dpr};
            const QImage& stamp = MarkStamp(marks, key, pen, p.brush());
            // Half the stamp in logical units, since its width counts device pixels. A side of 11
            // at ratio 1 gives 5.5, so a centre at 100.2 puts the left edge at 95.
            const double half = stamp.width() / stamp.devicePixelRatio() / 2.0;
            p.drawImage(QPointF(std::round(X(items[m].x1) - half), std::round(Y(items[m].y1) - half)), stamp);
          }
          n = m - 1;
          break;
        }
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
        // An end angle below the start means the arc passes through zero: from 270 to 0 degrees
        // gives -270, which becomes 90. Equal angles stay a span of 0.
        double span = it.a2 - it.a1;
        while (span < 0) span += 2 * std::numbers::pi;
        // Qt also counts angles counter-clockwise on screen. With kx positive, a negative ky
        // (logical y upwards) needs no flip, while a positive ky negates start and span.
        const bool flip = (kx > 0) != (ky < 0);
        const double startDeg = (flip ? -it.a1 : it.a1) * 180 / std::numbers::pi;
        const double spanDeg = (flip ? -span : span) * 180 / std::numbers::pi;
        const QBrush b = p.brush();
        p.setBrush(Qt::NoBrush);
        // Qt takes sixteenths of a degree, so a quarter turn is 1440.
        p.drawArc(box, static_cast<int>(std::lround(startDeg * 16)), static_cast<int>(std::lround(spanDeg * 16)));
        // The brush is set only on a style change, so later items of this style rely on getting it
        // back.
        p.setBrush(b);
        break;
      }
      case ItemKind::Text: {
        const Style& s = styles[it.style];
        double x = X(it.x1), y = Y(it.y1);
        if (blit) {
          if (!cache) cache = &caches[{fontPx, static_cast<uint32_t>(textColor.rgb()), dpr}];
          const TextSprite& t = cache->Get(it.text, font, fm, textColor, dpr);
          // The remainder picks left, centre or right; values from 3 up also centre vertically.
          // Alignment 4 with a text 30 wide and 16 high moves the origin from (100, 50) to (85,
          // 42).
          switch (s.textAlign % 3) {
            case 1: x -= t.width / 2; break;
            case 2: x -= t.width; break;
            default: break;
          }
          if (s.textAlign >= 3) y -= fm.height() / 2;
          // Whole pixels keep the blit a plain copy.
          p.drawImage(QPointF(std::round(x) - TextCache::kPad, std::round(y) - TextCache::kPad), t.image);
          break;
        }
        const QString q = QString::fromUtf8(it.text);
        const double w = fm.horizontalAdvance(q);
        switch (s.textAlign % 3) {
          case 1: x -= w / 2; break;
          case 2: x -= w; break;
          default: break;
        }
        if (s.textAlign >= 3) y -= fm.height() / 2;
        if (!penIsText) p.setPen(textColor), penIsText = true;
        // drawText expects the baseline, whereas y is the top of the text, hence the ascent.
        p.drawText(QPointF(x, y + fm.ascent()), q);
        break;
      }
      case ItemKind::Polygon: {
        if (penIsText) p.setPen(pen), penIsText = false;
        poly.clear();
        // The item owns no corners; it names a range of count entries in the shared point list,
        // starting at first, which must lie within that list.
        for (uint32_t k = 0; k < it.count; ++k) poly.emplace_back(X(pts[it.first + k].x), Y(pts[it.first + k].y));
        p.drawPolygon(poly.data(), static_cast<int>(poly.size()));
        break;
      }
    }
  }
  p.restore();
}

QImage RenderImage(const Drawing& src, int side) {
  // Works on a copy, so the caller's area, zoom and scroll stay as they are.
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

// Writes PNG whatever the extension of path, and returns false if saving fails.
bool SavePng(const Drawing& d, const QString& path, int side) { return RenderImage(d, side).save(path, "PNG"); }

DrawView::DrawView(QWidget* parent, const QString& name) : QWidget(parent) {
  if (!name.isEmpty()) setObjectName(name);
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  // Qt no longer clears the background, so paintEvent has to cover the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Zero or a negative value makes the area follow the widget's size again.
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
  // The area is a square on the shorter edge: a 640 by 480 widget gives 480.
  const double s = side_ > 0 ? side_ : std::min(width(), height());
  drawing_.SetDeviceArea(s, s);
  update();
}

void DrawView::resizeEvent(QResizeEvent*) { SyncArea(); }

void DrawView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  const double z = drawing_.Zoom() / 100.0;
  // Scroll offsets are in zoomed pixels. A 480 area at 150 percent is 720 wide, and a scroll of
  // 100 puts its left edge at -100.
  const QRectF area(-drawing_.ScrollLeft(), -drawing_.ScrollTop(), drawing_.DeviceWidth() * z,
                    drawing_.DeviceHeight() * z);
  p.fillRect(area, Ole(drawing_.BackColor()));
  // As on a printed page, nothing shows beyond the drawing area, however far
  // a line runs past the coordinate window.
  p.setClipRect(area);
  Paint(p, drawing_);
}

// Takes button and shift masks already translated and a point in widget coordinates. The real
// mouse handlers come through here too, so simulated and real input emit the same signals. Any
// type other than press or release counts as a move.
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
  // A move has no button of its own, so the set of held buttons is passed.
  SimulateMouse(QEvent::MouseMove, Buttons(e->buttons()), Shift(e->modifiers()), e->position());
}
void DrawView::mouseReleaseEvent(QMouseEvent* e) {
  // The released button is no longer among the held ones, so button() has to name it.
  SimulateMouse(QEvent::MouseButtonRelease, Buttons(e->button()), Shift(e->modifiers()), e->position());
}

}  // namespace draw
