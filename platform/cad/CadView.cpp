/*
 * Paints the model of the current control straight from its shapes, taking compound shapes from
 * PiecesOf and polylines from PolylineOutline. The view is a world point at the centre and a scale
 * in pixels per metre, and a scale of zero means that the drawing is fitted again at each paint.
 * The first turn of the wheel turns that fit into fixed numbers, which later wheel turns and drags
 * change; ZoomAll sets the scale back to zero. The handlers change these numbers and ask for an
 * update, and the drawing itself is done in Render.
 */
#include "platform/cad/CadView.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/cad/CadPieces.h"

namespace cad {

namespace {

constexpr double kPi = std::numbers::pi;

// The colour number holds red in its lowest byte, so 0x0000FF is red. A shape without a line type
// is drawn black.
QColor Colour(const LineType* t) {
  // Black and white are drawn black on the white sheet.
  const int32_t c = t ? t->colorA : 0;
  if (c == 0xFFFFFF) return Qt::black;
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Starts inside out, with the largest number as its minimum and the smallest as its maximum, so
// the first point added sets both, and a box that got no point can be told by x0 > x1.
struct Box {
  double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  void Add(double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  bool Empty() const { return x0 > x1; }
};

Box Bounds(const Drawing& d) {
  Box b;
  // The paper is measured in millimetres and the drawing in metres: at scale 100 a half width of
  // 210 reaches 21 m to each side of the centre.
  const double th = d.scale / 1000.0;
  if (d.paper.halfW > 0 && d.paper.halfH > 0) {
    b.Add(d.paper.cx - d.paper.halfW * th, d.paper.cy - d.paper.halfH * th);
    b.Add(d.paper.cx + d.paper.halfW * th, d.paper.cy + d.paper.halfH * th);
    return b;
  }
  for (const Shape& s : d.shapes) {
    for (const Point& p : s.points) b.Add(p.x, p.y);
    // An arc counts as its whole circle, which may leave more room than it needs but cannot cut it
    // off.
    if (s.kind == ShapeKind::Arc) b.Add(s.cx - s.r, s.cy - s.r), b.Add(s.cx + s.r, s.cy + s.r);
  }
  return b;
}

}  // namespace

CadView::CadView(QWidget* parent, const QString& name) : QWidget(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setAutoFillBackground(false);
  setMinimumSize(200, 150);
}

void CadView::SetControl(CadControl* c) {
  // Null leads back to the view's own control. The view keeps just the pointer, so a control given
  // here must live as long as it is shown.
  control_ = c ? c : &own_;
  update();
}

void CadView::ZoomAll() {
  ppm_ = 0;
  update();
}

// Leaves the members untouched: a fit is worked out in local copies, so a picture of another size
// gets its own fit and does not move the view on the screen.
void CadView::Render(QPainter& p, const QSize& size) const {
  const Drawing& d = control_->Model();
  p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  double cx = cx_, cy = cy_, ppm = ppm_;
  if (ppm <= 0) {
    const Box b = Bounds(d);
    if (b.Empty()) return;
    cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
    const double w = std::max(b.x1 - b.x0, 1e-6), h = std::max(b.y1 - b.y0, 1e-6);
    // The tighter direction decides, with 2 percent left free on each side: a drawing of 42 by
    // 29.7 m on 1000 by 800 pixels gives min(960 / 42, 768 / 29.7) = 22.9 pixels per metre. The
    // 1e-6 above keeps a drawing without width or height from dividing by zero.
    ppm = std::min(size.width() * 0.96 / w, size.height() * 0.96 / h);
  }
  const double W = size.width() / 2.0, H = size.height() / 2.0;
  // World y grows upwards and painter y downwards, hence the minus sign for H.
  auto at = [&](double x, double y) { return QPointF(W + (x - cx) * ppm, H - (y - cy) * ppm); };
  const double th = d.scale / 1000.0;
  p.setRenderHint(QPainter::Antialiasing, true);

  auto text = [&](const std::string& s, Point pt, double height, double angle, int16_t align, const QColor& col) {
    const double px = height * ppm;
    if (px < 1.5 || s.empty()) return;  // too small to read
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    p.save();
    p.setFont(f);
    p.setPen(col);
    p.translate(at(pt.x, pt.y));
    // The painter turns clockwise for a positive angle and the model counter-clockwise. The
    // offsets below apply in the turned system, so they shift the text along and across its own
    // line.
    p.rotate(-angle * 180 / kPi);
    const QString q = QString::fromStdString(s);
    const QFontMetricsF m(f);
    const double w = m.horizontalAdvance(q);
    double x = 0, y = 0;
    switch (HorizontalOf(align)) {
      case HAlign::Left: break;
      case HAlign::Centre: x = -w / 2; break;
      case HAlign::Right: x = -w; break;
    }
    switch (VerticalOf(align)) {
      case VAlign::Baseline: break;
      case VAlign::Bottom: y = -m.descent(); break;
      case VAlign::Middle: y = m.capHeight() / 2; break;
      case VAlign::Top: y = m.capHeight(); break;
    }
    p.drawText(QPointF(x, y), q);
    p.restore();
  };

  for (const Shape& s : d.shapes) {
    const LineType* t = LineTypeOf(d, s);
    const QColor col = Colour(t);
    QPen pen(col);
    // Three pixels for a millimetre of pen, but at least one: 0.13 mm would be 0.39 and becomes 1,
    // while 0.5 mm becomes 1.5. The width does not follow the zoom.
    pen.setWidthF(std::max(1.0, (t ? WidthMm(t->widthNo) : 0.13) * 3));
    pen.setStyle(!t || t->style == 0 ? Qt::SolidLine : t->style == 1 ? Qt::DashLine : t->style == 2 ? Qt::DotLine : Qt::DashDotLine);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (s.kind) {
      case ShapeKind::Polyline: {
        QPolygonF poly;
        for (const Point& q : PolylineOutline(s)) poly << at(q.x, q.y);
        p.drawPolyline(poly);
        break;
      }
      case ShapeKind::Arc: {
        const QPointF c = at(s.cx, s.cy);
        const double r = s.r * ppm;
        double sweep = s.a2 - s.a1;
        while (sweep < 0) sweep += 2 * kPi;
        // Equal start and end angles stand for a full circle; a sweep of zero would draw nothing.
        if (sweep == 0) sweep = 2 * kPi;
        // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock, so the
        // angles need no turning over although y does.
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), static_cast<int>(std::lround(s.a1 * 180 / kPi * 16)),
                  static_cast<int>(std::lround(sweep * 180 / kPi * 16)));
        break;
      }
      case ShapeKind::Hatch: {
        QPolygonF poly;
        for (const Point& q : s.points) poly << at(q.x, q.y);
        QPen thin(col);
        thin.setWidthF(1);
        p.setPen(thin);
        p.setBrush(QBrush(col, Qt::BDiagPattern));
        p.drawPolygon(poly);
        break;
      }
      case ShapeKind::Text:
        if (!s.points.empty()) text(s.text, s.points[0], s.height * th, s.angle, s.align, col);
        break;
      case ShapeKind::Leader:
      case ShapeKind::DimLine:
      case ShapeKind::AngleDim:
        for (const Piece& q : PiecesOf(s, th)) switch (q.kind) {
            case Piece::Line: p.drawLine(at(q.a.x, q.a.y), at(q.b.x, q.b.y)); break;
            case Piece::Solid: {
              p.setBrush(col);
              const QPointF tri[3] = {at(q.a.x, q.a.y), at(q.b.x, q.b.y), at(q.c.x, q.c.y)};
              p.drawPolygon(tri, 3);
              // The pieces after a filled arrow are drawn with the same painter, so the brush is
              // put back at once.
              p.setBrush(Qt::NoBrush);
              break;
            }
            case Piece::Arc: {
              const QPointF c = at(q.cx, q.cy);
              const double r = q.r * ppm;
              p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), static_cast<int>(std::lround(q.a1 * 180 / kPi * 16)),
                        static_cast<int>(std::lround((q.a2 - q.a1) * 180 / kPi * 16)));
              break;
            }
            case Piece::Text: text(q.text, q.a, q.height, q.angle, q.align, col); break;
          }
        break;
    }
  }
}

void CadView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Render(p, size());
}

void CadView::wheelEvent(QWheelEvent* e) {
  const Drawing& d = control_->Model();
  // While the view is being fitted there is no fixed scale to multiply, so the fit that Render
  // shows is taken over first. Its margins must stay the same as there, or the picture would jump
  // at the first turn of the wheel.
  if (ppm_ <= 0) {
    const Box b = Bounds(d);
    if (b.Empty()) return;
    cx_ = (b.x0 + b.x1) / 2, cy_ = (b.y0 + b.y1) / 2;
    ppm_ = std::min(width() * 0.96 / std::max(b.x1 - b.x0, 1e-6), height() * 0.96 / std::max(b.y1 - b.y0, 1e-6));
  }
  // The factors are reciprocal, so a step in and a step out lead back to the same scale.
  const double f = e->angleDelta().y() > 0 ? 1.25 : 0.8;
  // The world point under the pointer stays where it is.
  const QPointF m = e->position();
  // An example in x: 100 pixels right of the centre at 10 pixels per metre lies 10 m from cx_ = 0.
  // At 12.5 those 100 pixels are 8 m, so cx_ becomes 2 and the point stays put.
  const double wx = cx_ + (m.x() - width() / 2.0) / ppm_, wy = cy_ - (m.y() - height() / 2.0) / ppm_;
  ppm_ *= f;
  cx_ = wx - (m.x() - width() / 2.0) / ppm_;
  cy_ = wy + (m.y() - height() / 2.0) / ppm_;
  update();
}

void CadView::mousePressEvent(QMouseEvent* e) { last_ = e->pos(); }

void CadView::mouseMoveEvent(QMouseEvent* e) {
  // A fitted view has no scale to turn pixels into metres, so it cannot be dragged until the wheel
  // has set one.
  if (!(e->buttons() & Qt::LeftButton) || ppm_ <= 0) return;
  const QPoint d = e->pos() - last_;
  last_ = e->pos();
  // The centre moves against the pointer, so the drawing goes along with it; the sign in y differs
  // because screen y runs downwards.
  cx_ -= d.x() / ppm_;
  cy_ += d.y() / ppm_;
  update();
}

void CadView::contextMenuEvent(QContextMenuEvent* e) {
  QMenu menu(this);
  menu.addAction(QString::fromUtf8("初期状態に戻す"), this, [this] { ZoomAll(); });
  menu.exec(e->globalPos());
}

}  // namespace cad
