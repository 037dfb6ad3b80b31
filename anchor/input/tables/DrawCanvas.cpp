#include "anchor/input/tables/DrawCanvas.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

namespace {
QColor Rgb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
int32_t Ole(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
}  // namespace

QtDrawSurface::QtDrawSurface(QWidget* w, QPainter* p) : w_(w), p_(p) {
  fore_ = Ole(w->palette().color(QPalette::WindowText));
}

double QtDrawSurface::TextWidth(const std::string& text) {
  QFont f = w_->font();
  f.setBold(bold_);
  return QFontMetrics(f).horizontalAdvance(QString::fromStdString(text));
}

double QtDrawSurface::TextHeight(const std::string&) {
  QFont f = w_->font();
  f.setBold(bold_);
  return QFontMetrics(f).height();
}

int32_t QtDrawSurface::BackColor() const { return Ole(w_->palette().color(QPalette::Window)); }

void QtDrawSurface::SetBold(bool bold) { bold_ = bold; }

void QtDrawSurface::Print(int32_t x, int32_t y, const std::string& text) {
  printed.push_back(text);
  if (!p_) return;
  QFont f = w_->font();
  f.setBold(bold_);
  p_->setFont(f);
  p_->setPen(Rgb(fore_));
  p_->drawText(x, y + QFontMetrics(f).ascent(), QString::fromStdString(text));
}

void QtDrawSurface::Pen(int32_t color) {
  static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                        Qt::DashDotDotLine, Qt::NoPen};
  QPen pen(Rgb(color));
  pen.setWidth(width_ < 1 ? 1 : width_);
  pen.setStyle(style_ >= 0 && style_ <= 5 ? styles[style_] : Qt::SolidLine);
  p_->setPen(pen);
  p_->setBrush(Qt::NoBrush);
}

void QtDrawSurface::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) {
  if (!p_) return;
  Pen(color);
  p_->drawLine(x1, y1, x2, y2);
}

void QtDrawSurface::Outline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) {
  if (!p_) return;
  Pen(color);
  p_->drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized());
}

void QtDrawSurface::Fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) {
  if (!p_) return;
  p_->fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized(), Rgb(color));
}

DrawCanvas::DrawCanvas(QWidget* parent, const QString& name) : QWidget(parent) { setObjectName(name); }

void DrawCanvas::InitMetrics() {
  QtDrawSurface s(this, nullptr);
  basDraw::InitTextMetrics(s, kFigureLineGap);
}

void DrawCanvas::paintEvent(QPaintEvent*) {
  InitMetrics();  // the metrics are shared: measure on this surface again
  QPainter p(this);
  QtDrawSurface s(this, &p);
  if (Figure) Figure(s);
  printed_ = s.printed;
}

void PlaceControl(DrawCanvas* canvas, QWidget* control, float col, float row) {
  basDraw::Point pt = basDraw::ControlPoint(col, row);
  if (control->parentWidget() == canvas) control->move(pt.x, pt.y);
  else control->move(canvas->pos() + QPoint(pt.x, pt.y));
}
