#include "reaction/wale/WalePictures.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace walepic {

namespace {

// An H (or channel) section centred at c, height h, width b.
void WalePicturesSection(QPainter& p, QPointF c, double h, double b, bool channel) {
  const double tf = h * 0.12, tw = b * 0.12;
  QPainterPath path;
  if (!channel) {
    path.addRect(c.x() - b / 2, c.y() - h / 2, b, tf);
    path.addRect(c.x() - b / 2, c.y() + h / 2 - tf, b, tf);
    path.addRect(c.x() - tw / 2, c.y() - h / 2 + tf, tw, h - 2 * tf);
  } else {
    path.addRect(c.x() - b / 2, c.y() - h / 2, b, tf);
    path.addRect(c.x() - b / 2, c.y() + h / 2 - tf, b, tf);
    path.addRect(c.x() - b / 2, c.y() - h / 2 + tf, tw, h - 2 * tf);
  }
  p.fillPath(path, QColor(200, 200, 200));
  p.drawPath(path);
}

void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  const QPointF d = (to - from) / std::max(1.0, std::hypot((to - from).x(), (to - from).y()));
  const QPointF n(-d.y(), d.x());
  QPolygonF head;
  head << to << to - d * 8 + n * 4 << to - d * 8 - n * 4;
  p.setBrush(Qt::black);
  p.drawPolygon(head);
  p.setBrush(Qt::NoBrush);
}

void Beam(QPainter& p, QSize s, bool distributed) {
  const double y = s.height() * 0.55, x0 = 10, x1 = s.width() - 10.0;
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(QPointF(x0, y), QPointF(x1, y));
  p.setPen(QPen(Qt::black, 1));
  auto support = [&](double x) {
    QPolygonF t;
    t << QPointF(x, y) << QPointF(x - 6, y + 10) << QPointF(x + 6, y + 10);
    p.drawPolygon(t);
  };
  if (distributed) {
    for (int i = 1; i <= 3; ++i) support(x0 + (x1 - x0) * i / 4);
    for (double x = x0; x <= x1; x += 12) Arrow(p, QPointF(x, y - 28), QPointF(x, y - 2));
    p.drawLine(QPointF(x0, y - 28), QPointF(x1, y - 28));
  } else {
    support(x0 + 15);
    support(x1 - 15);
    Arrow(p, QPointF(x0 + (x1 - x0) * 0.4, y - 32), QPointF(x0 + (x1 - x0) * 0.4, y - 2));
  }
}

}  // namespace

QPixmap Draw(Kind kind, QSize size, int variant) {
  QPixmap pm(size);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  switch (kind) {
    case kLoadDistributed: Beam(p, size, true); break;
    case kLoadConcentrated: Beam(p, size, false); break;
    case kWalePair: {
      const double sh = h * 0.28, sb = w * 0.2;
      const bool ch = variant == 1;
      p.drawLine(QPointF(w * 0.25, 8), QPointF(w * 0.25, h - 8));  // the wall
      WalePicturesSection(p, QPointF(w * 0.25 + sb / 2 + 4, h * 0.25), sh, sb, ch);
      WalePicturesSection(p, QPointF(w * 0.25 + sb / 2 + 4, h * 0.75), sh, sb, ch);
      p.setPen(QPen(Qt::red, 2));
      Arrow(p, QPointF(w * 0.95, h * 0.35), QPointF(w * 0.25 + sb + 6, h * 0.5));
      p.setPen(Qt::black);
      p.drawText(QRectF(w * 0.6, h * 0.05, w * 0.4, 16), "Td");
      p.drawText(QRectF(w * 0.02, h * 0.2, w * 0.2, 16), "n");
      p.drawText(QRectF(w * 0.02, h * 0.7, w * 0.2, 16), "m");
      break;
    }
    case kBracket: {
      const bool plate = (variant & 2) != 0, ch = (variant & 4) != 0;
      const double x0 = w * 0.15, y0 = h * 0.2, ab = w * 0.7, bc = h * 0.6;
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(QPointF(x0, 5), QPointF(x0, h - 5));  // the pile
      if (plate) {
        p.fillRect(QRectF(x0, y0, ab, bc * 0.5), QColor(220, 220, 220));
        p.drawRect(QRectF(x0, y0, ab, bc * 0.5));
      } else {
        p.drawLine(QPointF(x0, y0), QPointF(x0 + ab, y0));          // AB
        p.drawLine(QPointF(x0 + ab, y0), QPointF(x0, y0 + bc));     // diagonal
        p.drawLine(QPointF(x0 + 3, y0), QPointF(x0 + 3, y0 + bc));  // BC
      }
      p.setPen(QPen(Qt::black, 1));
      WalePicturesSection(p, QPointF(x0 + ab * 0.45, y0 - h * 0.1), h * 0.18, ab * 0.5, ch);
      p.drawText(QRectF(x0 + ab * 0.3, y0 + 4, 60, 14), (variant & 1) ? "DB1=H/2+w" : "DB1=H+w");
      p.drawText(QRectF(x0 + ab * 0.8, y0 + 4, 40, 14), "A");
      p.drawText(QRectF(x0 - 14, y0 - 6, 14, 14), "B");
      p.drawText(QRectF(x0 - 14, y0 + bc - 8, 14, 14), "C");
      break;
    }
    case kWeld: {
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(QPointF(w * 0.3, 5), QPointF(w * 0.3, h - 5));
      p.drawRect(QRectF(w * 0.3, h * 0.3, w * 0.5, h * 0.12));
      p.setBrush(Qt::black);
      QPolygonF t1;
      t1 << QPointF(w * 0.3, h * 0.3) << QPointF(w * 0.3 + 8, h * 0.3) << QPointF(w * 0.3, h * 0.3 - 8);
      p.drawPolygon(t1);
      if (variant % 2 == 1) {
        QPolygonF t2;
        t2 << QPointF(w * 0.3, h * 0.42) << QPointF(w * 0.3 + 8, h * 0.42) << QPointF(w * 0.3, h * 0.42 + 8);
        p.drawPolygon(t2);
      }
      break;
    }
    case kPedestal: {
      const bool ch = (variant & 1) != 0, two = (variant & 2) != 0;
      WalePicturesSection(p, QPointF(w * 0.3, h * 0.25), h * 0.25, w * 0.3, ch);
      WalePicturesSection(p, QPointF(w * 0.3, h * 0.75), h * 0.25, w * 0.3, ch);
      p.setPen(QPen(Qt::black, 2));
      QPolygonF ped;
      ped << QPointF(w * 0.45, h * 0.15) << QPointF(w * 0.6, h * 0.35) << QPointF(w * 0.6, h * 0.65)
          << QPointF(w * 0.45, h * 0.85);
      p.drawPolyline(ped);
      p.drawRect(QRectF(w * 0.6, h * 0.38, 8, h * 0.24));
      if (two) p.drawRect(QRectF(w * 0.6 + 8, h * 0.43, 6, h * 0.14));
      p.setPen(QPen(Qt::red, 2));
      Arrow(p, QPointF(w * 0.95, h * 0.4), QPointF(w * 0.62, h * 0.5));
      break;
    }
    case kPlateModel: {
      p.setPen(QPen(Qt::black, 2));
      p.drawRect(QRectF(w * 0.1, h * 0.55, w * 0.8, h * 0.12));
      p.setPen(QPen(Qt::black, 1));
      if (variant == 0) {
        Arrow(p, QPointF(w * 0.35, h * 0.2), QPointF(w * 0.35, h * 0.54));
        Arrow(p, QPointF(w * 0.65, h * 0.2), QPointF(w * 0.65, h * 0.54));
        p.drawText(QRectF(w * 0.4, h * 0.15, w * 0.3, 16), "Td/2");
      } else if (variant == 1) {
        p.drawRect(QRectF(w * 0.3, h * 0.45, w * 0.4, h * 0.1));
        for (double x = w * 0.3; x <= w * 0.7; x += 8) Arrow(p, QPointF(x, h * 0.2), QPointF(x, h * 0.44));
      } else {
        Arrow(p, QPointF(w * 0.5, h * 0.15), QPointF(w * 0.5, h * 0.54));
        p.drawText(QRectF(w * 0.55, h * 0.15, w * 0.3, 16), "Td");
      }
      break;
    }
  }
  return pm;
}

}  // namespace walepic
