/*
 * Paints schematic sketches onto a new white pixmap with QPainter, chosen by a kind and, for some
 * kinds, a variant. Draw sets up the common look (8-point font, 1-pixel black pen, W and H as the
 * scale), then one case of its switch adds the figure with the help of Dim, Anchor and
 * CrossWithDims. Outlines are placed mainly as fractions of the picture size, while ticks and text
 * boxes are fixed pixels. The painter is shared by the whole case, so a changed pen, brush, clip
 * or font lasts until it is put back.
 */
#include "reaction/conditions/HanPictures.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace hanpic {

namespace {

// Draws a dimension line with a 4-pixel tick to each side of both ends. The larger component of b
// - a decides the direction, a tie counting as horizontal. The label box is 60 by 14 pixels: above
// a horizontal line it ends 2 pixels short of it, beside a vertical one it is centred 18 pixels to
// the right.
void Dim(QPainter& p, QPointF a, QPointF b, const QString& text) {
  p.drawLine(a, b);
  const QPointF d = b - a;
  const bool horiz = std::abs(d.x()) >= std::abs(d.y());
  const QPointF tick = horiz ? QPointF(0, 4) : QPointF(4, 0);
  p.drawLine(a - tick, a + tick);
  p.drawLine(b - tick, b + tick);
  const QPointF m = (a + b) / 2;
  QRectF r(m.x() - 30, m.y() - (horiz ? 16 : 8), 60, 14);
  if (!horiz) r.translate(18, 0);
  p.drawText(r, Qt::AlignCenter, text);
}

// The black brush is confined by save and restore because rectangles drawn after an anchor, such
// as the arms of the cross block, would otherwise be filled black.
void Anchor(QPainter& p, QPointF c, double r = 5) {
  p.save();
  p.setBrush(Qt::black);
  p.drawEllipse(c, r, r);
  p.restore();
}

// The anchor at the crossing of two members and la, lb either side of it in
// both directions with their totals (horizontal below, vertical at the right);
// returns the members' extent, the anchor at the centre of the cross.
QRectF CrossWithDims(QPainter& p, double W, double H, const char* totalX, const char* totalY) {
  // cx and cy have to stay the midpoints of x1, x2 and y1, y2: (0.12 + 0.72) / 2 = 0.42 and (0.06
  // + 0.70) / 2 = 0.38. Draw takes the member axes from the centre of the returned rectangle, so
  // changing one number alone would move the members off the anchor.
  const double cx = W * 0.42, cy = H * 0.38, x1 = W * 0.12, x2 = W * 0.72, y1 = H * 0.06, y2 = H * 0.70;
  Anchor(p, QPointF(cx, cy));
  Dim(p, QPointF(x1, H * 0.80), QPointF(cx, H * 0.80), "la");
  Dim(p, QPointF(cx, H * 0.80), QPointF(x2, H * 0.80), "lb");
  Dim(p, QPointF(x1, H * 0.96), QPointF(x2, H * 0.96), totalX);
  Dim(p, QPointF(W * 0.78, y1), QPointF(W * 0.78, cy), "la");
  Dim(p, QPointF(W * 0.78, cy), QPointF(W * 0.78, y2), "lb");
  Dim(p, QPointF(W * 0.89, y1), QPointF(W * 0.89, y2), totalY);
  return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

}  // namespace

QPixmap Draw(Kind kind, QSize size, int variant) {
  QPixmap pm(size);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = p.font();
  f.setPointSizeF(8);
  p.setFont(f);
  p.setPen(QPen(Qt::black, 1));
  const double W = size.width(), H = size.height();
  switch (kind) {
    case kFrameSupports: {
      // The columns stand at 0.12, 0.37 and 0.62 of the width. ov comes from the width for both
      // directions, so the beams overhang the outer anchors by the same number of pixels sideways
      // and up and down.
      const double x0 = W * 0.12, y0 = H * 0.18, dx = W * 0.25, dy = H * 0.28, ov = W * 0.08;
      for (int r = 0; r < 2; ++r) p.drawLine(QPointF(x0 - ov, y0 + r * dy), QPointF(x0 + 2 * dx + ov, y0 + r * dy));
      for (int c = 0; c < 3; ++c) p.drawLine(QPointF(x0 + c * dx, y0 - ov), QPointF(x0 + c * dx, y0 + dy + ov));
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) Anchor(p, QPointF(x0 + c * dx, y0 + r * dy));
      Dim(p, QPointF(x0 - ov, H * 0.82), QPointF(x0, H * 0.82), "la");
      Dim(p, QPointF(x0, H * 0.82), QPointF(x0 + dx, H * 0.82), "l1");
      Dim(p, QPointF(x0 + 2 * dx, H * 0.82), QPointF(x0 + 2 * dx + ov, H * 0.82), "lb");
      Dim(p, QPointF(W * 0.86, y0), QPointF(W * 0.86, y0 + dy), "l2");
      break;
    }
    case kFrameElastic:
    case kPlateElastic: {
      if (kind == kFrameElastic && variant == 1) {
        // The frame window: la and lb either side of the anchor make up the
        // spans l1 (longitudinal beam) and l2 (transverse beam).
        const QRectF c = CrossWithDims(p, W, H, "l1", "l2");
        p.drawLine(QPointF(c.left(), c.center().y()), QPointF(c.right(), c.center().y()));
        p.drawLine(QPointF(c.center().x(), c.top()), QPointF(c.center().x(), c.bottom()));
        break;
      }
      // The members run from 0.12 H to 0.78 H, so the anchor sits at their middle, 0.45 H. The
      // dimension lines reach their level of 0.88 H by adding 0.43 H to c; moving c without that
      // offset would tilt them.
      const QPointF c(W / 2, H * 0.45);
      if (kind == kPlateElastic) p.drawRect(QRectF(W * 0.15, H * 0.12, W * 0.7, H * 0.66));
      p.drawLine(QPointF(W * 0.15, c.y()), QPointF(W * 0.85, c.y()));
      p.drawLine(QPointF(c.x(), H * 0.12), QPointF(c.x(), H * 0.78));
      Anchor(p, c);
      Dim(p, QPointF(W * 0.15, H * 0.88), c + QPointF(0, H * 0.43), "la");
      Dim(p, c + QPointF(0, H * 0.43), QPointF(W * 0.85, H * 0.88), "lb");
      p.drawText(QRectF(0, H * 0.9, W, 14), Qt::AlignCenter, "l = la + lb");
      break;
    }
    case kFlatBlock:
    case kCrossBlock:
    case kPlateSupports: {
      if (kind == kCrossBlock) {
        // The cross-block window: both pairs of arms with their totals.
        const QRectF c = CrossWithDims(p, W, H, "l2", "l1");
        p.drawRect(QRectF(c.center().x() - W * 0.06, c.top(), W * 0.12, c.height()));
        p.drawRect(QRectF(c.left(), c.center().y() - H * 0.08, c.width(), H * 0.16));
        break;
      }
      // The plate load tab's images: 1 the cross block, 2 the flat block.
      if (kind == kPlateSupports && (variant == 1 || variant == 2)) kind = variant == 1 ? kCrossBlock : kFlatBlock;
      const QPointF c(W / 2, H * 0.45);
      if (kind == kFlatBlock) p.drawRect(QRectF(W * 0.2, H * 0.1, W * 0.6, H * 0.7));
      if (kind == kCrossBlock) {
        p.drawRect(QRectF(W * 0.42, H * 0.08, W * 0.16, H * 0.74));
        p.drawRect(QRectF(W * 0.15, H * 0.36, W * 0.7, H * 0.18));
      }
      if (kind == kPlateSupports) {
        p.drawRect(QRectF(W * 0.08, H * 0.1, W * 0.84, H * 0.7));
        for (int i = 0; i < 3; ++i) Anchor(p, QPointF(W * (0.25 + 0.25 * i), c.y()));
      } else {
        Anchor(p, c);
      }
      Dim(p, QPointF(kind == kCrossBlock ? W * 0.15 : W * 0.2, H * 0.9), QPointF(W / 2, H * 0.9), "la");
      Dim(p, QPointF(W / 2, H * 0.9), QPointF(kind == kCrossBlock ? W * 0.85 : W * 0.8, H * 0.9), "lb");
      break;
    }
    case kRebarSingle:
    case kRebarDouble:
    case kRebarSingleStirrup:
    case kRebarDoubleStirrup: {
      const QRectF s(W * 0.3, H * 0.1, W * 0.4, H * 0.8);
      p.drawRect(s);
      const bool dbl = kind == kRebarDouble || kind == kRebarDoubleStirrup;
      const bool st = kind == kRebarSingleStirrup || kind == kRebarDoubleStirrup;
      // The stirrup is inset 6 pixels. The bars are centred 12 pixels from the face with radius
      // 3.5, so their edge lies 8.5 pixels in and stays clear of it.
      if (st) p.drawRoundedRect(s.adjusted(6, 6, -6, -6), 4, 4);
      for (int i = 0; i < 3; ++i) {
        Anchor(p, QPointF(s.left() + s.width() * (0.25 + 0.25 * i), s.bottom() - 12), 3.5);
        if (dbl) Anchor(p, QPointF(s.left() + s.width() * (0.25 + 0.25 * i), s.top() + 12), 3.5);
      }
      break;
    }
    case kPlateSquare:
    case kPlateRound: {
      // Both sides come from the smaller of W and H, which keeps the square square and the ellipse
      // a circle in a picture of any shape: 200 by 110 pixels gives 0.6 * 110 = 66 pixels a side.
      const QRectF r(W * 0.3, H * 0.15, std::min(W, H) * 0.6, std::min(W, H) * 0.6);
      if (kind == kPlateSquare) p.drawRect(r);
      else p.drawEllipse(r);
      p.drawEllipse(r.center(), r.width() * 0.18, r.width() * 0.18);
      Dim(p, QPointF(r.left(), r.bottom() + 12), QPointF(r.right(), r.bottom() + 12), "u");
      p.drawText(QRectF(r.center().x() - 10, r.center().y() - 7, 20, 14), Qt::AlignCenter, "D");
      break;
    }
    case kAnchorPlate: {
      p.drawRect(QRectF(W * 0.1, H * 0.55, W * 0.8, H * 0.12));
      p.drawRect(QRectF(W * 0.38, H * 0.3, W * 0.24, H * 0.25));
      p.drawLine(QPointF(W / 2, H * 0.05), QPointF(W / 2, H * 0.3));
      Dim(p, QPointF(W * 0.1, H * 0.85), QPointF(W * 0.9, H * 0.85), "u");
      p.drawText(QRectF(0, H * 0.08, W * 0.45, 14), Qt::AlignRight, variant ? "Td'" : "Td");
      break;
    }
    case kStirrupBeam: {
      const QRectF b(W * 0.05, H * 0.3, W * 0.9, H * 0.35);
      p.drawRect(b);
      // Stirrups start 20 pixels in and repeat every 28; the spacing dimension below runs from 20
      // to 20 + 28 = 48. These numbers belong together, or the dimension no longer ends on two
      // neighbouring stirrups.
      for (double x = b.left() + 20; x < b.right() - 10; x += 28) p.drawLine(QPointF(x, b.top() + 4), QPointF(x, b.bottom() - 4));
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(QPointF(b.left(), b.bottom() - 8), QPointF(b.right(), b.bottom() - 8));
      p.drawLine(QPointF(b.left(), b.top() + 8), QPointF(b.right(), b.top() + 8));
      p.setPen(QPen(Qt::black, 1));
      p.drawText(QRectF(b.left(), b.bottom() + 4, 80, 14), Qt::AlignLeft, "主鉄筋");
      p.drawText(QRectF(b.left(), b.top() - 18, 90, 14), Qt::AlignLeft, "スターラップ");
      Dim(p, QPointF(b.left() + 20, b.bottom() + 26), QPointF(b.left() + 48, b.bottom() + 26), "");
      p.drawText(QRectF(b.left() + 52, b.bottom() + 18, 120, 14), Qt::AlignLeft, "スターラップ間隔");
      break;
    }
    case kLoadShare:
      if (variant >= 1 && variant <= 8) {
        // Images 1-4 of a frame, 5-8 of a continuous plate: the vertical
        // (lh) and horizontal (lw) beam each loaded over its whole length
        // or over the span.
        const bool plate = variant > 4;
        // Variants 5 to 8 repeat the four frame cases on a grey plate. Variant 7 gives k = 3, so
        // lwWhole is true and lhWhole false: the horizontal beam is loaded over its whole length,
        // the vertical one over the span.
        const int k = plate ? variant - 4 : variant;
        const bool lhWhole = k == 4 || k == 2, lwWhole = k == 4 || k == 3;
        if (plate) p.fillRect(QRectF(W * 0.04, H * 0.06, W * 0.92, H * 0.88), QColor(225, 225, 225));
        const double xa = W * 0.1, xb = W * 0.92, a1 = W * 0.28, a2 = W * 0.74;
        for (int b = 0; b < 2; ++b) {
          const double y = H * (b == 0 ? 0.22 : 0.64);
          const bool whole = b == 0 ? lhWhole : lwWhole;
          p.drawText(QRectF(0, y - H * 0.16, W, 12), Qt::AlignLeft, b == 0 ? "縦梁 lh" : "横梁 lw");
          p.drawLine(QPointF(xa, y), QPointF(xb, y));
          p.save();
          p.setPen(QPen(Qt::black, 3));
          p.drawLine(QPointF(whole ? xa : a1, y), QPointF(whole ? xb : a2, y));
          p.restore();
          Anchor(p, QPointF(a1, y));
          Anchor(p, QPointF(a2, y));
          Dim(p, QPointF(whole ? xa : a1, y + H * 0.18), QPointF(whole ? xb : a2, y + H * 0.18), whole ? "全長" : "l");
        }
        break;
      }
      // Load share variants outside 1 to 8 go on to the plain beam of the next case, where kind
      // still tells the two apart: load lines and the span l here, the distance x from the left
      // anchor for the check position.
      [[fallthrough]];
    case kCheckPosition: {
      // Images 2 and 3 (flat block, universal board) lay the beam in a plate.
      if (kind == kCheckPosition && (variant == 2 || variant == 3))
        p.fillRect(QRectF(W * 0.05, H * 0.2, W * 0.9, H * 0.6), QColor(225, 225, 225));
      p.drawLine(QPointF(W * 0.05, H * 0.5), QPointF(W * 0.95, H * 0.5));
      Anchor(p, QPointF(W * 0.3, H * 0.5));
      Anchor(p, QPointF(W * 0.7, H * 0.5));
      if (kind == kLoadShare) {
        for (double x = W * 0.05; x <= W * 0.95; x += W * 0.06) p.drawLine(QPointF(x, H * 0.25), QPointF(x, H * 0.45));
        p.drawLine(QPointF(W * 0.05, H * 0.25), QPointF(W * 0.95, H * 0.25));
        Dim(p, QPointF(W * 0.3, H * 0.75), QPointF(W * 0.7, H * 0.75), "l");
      } else {
        Dim(p, QPointF(W * 0.3, H * 0.75), QPointF(W * 0.42, H * 0.75), "x");
      }
      break;
    }
    case kSkewH:
    case kSkewV: {
      p.drawLine(QPointF(W * 0.1, H * 0.8), QPointF(W * 0.9, H * 0.8));
      p.drawLine(QPointF(W * 0.5, H * 0.8), QPointF(W * 0.5, H * 0.15));
      p.drawLine(QPointF(W * 0.5, H * 0.8), QPointF(W * 0.75, H * 0.2));
      // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
      // starts at 68 degrees and spans 22, so it ends at 90, on the upright line.
      p.drawArc(QRectF(W * 0.5 - 30, H * 0.8 - 30, 60, 60), 68 * 16, 22 * 16);
      p.drawText(QRectF(W * 0.5, H * 0.3, 40, 14), Qt::AlignLeft, kind == kSkewH ? "ζ" : "ψ");
      break;
    }
    case kZivovD1:
    case kZivovD2: {
      const QRectF r(W * 0.15, H * 0.3, W * 0.7, H * 0.35);
      p.drawRect(r);
      Anchor(p, QPointF(r.left() + 20, r.bottom() - 12), 5);
      Anchor(p, QPointF(r.right() - 20, r.bottom() - 12), 5);
      Dim(p, QPointF(r.right() + 12, r.top()), QPointF(r.right() + 12, r.bottom()), "h");
      // The bar dots are centred 12 pixels above the bottom with radius 5. d therefore ends at the
      // bar centre for kZivovD2 and at 12 + 5 = 17, the top of the bar, for kZivovD1, whose
      // formula also takes off D16.
      Dim(p, QPointF(r.left() - 12, r.top()),
          QPointF(r.left() - 12, kind == kZivovD1 ? r.bottom() - 17 : r.bottom() - 12), "d");
      p.drawText(QRectF(0, H * 0.8, W, 14), Qt::AlignCenter, kind == kZivovD1 ? "d = h - c - D16" : "d = h - c");
      break;
    }
    case kBackfill1:
    case kBackfill2: {
      // Section through the slope: the uneven ground, the cushion frame
      // (a mesh bag) laid on it under the pressure plate with its anchor;
      // during spraying the bag is being filled, afterwards it is full.
      const bool done = kind == kBackfill2;
      QPainterPath ground;
      ground.moveTo(W * 0.04, H * 0.80);
      ground.cubicTo(W * 0.25, H * 0.66, W * 0.45, H * 0.90, W * 0.62, H * 0.74);
      ground.cubicTo(W * 0.75, H * 0.64, W * 0.88, H * 0.78, W * 0.96, H * 0.70);
      p.save();
      p.setPen(QPen(Qt::black, 1.5));
      p.drawPath(ground);
      p.setPen(QPen(Qt::black, 0.8));
      for (double x = W * 0.08; x < W * 0.94; x += W * 0.07)
        p.drawLine(QPointF(x, H * 0.86), QPointF(x + W * 0.04, H * 0.80));
      p.restore();
      const QRectF plate(W * 0.26, H * 0.30, W * 0.48, H * 0.10);
      const QRectF bag(W * 0.26, H * 0.40, W * 0.48, H * 0.36);
      p.save();
      p.setClipRect(bag);
      QPainterPath under = ground;
      under.lineTo(W, 0);
      under.lineTo(0, 0);
      under.closeSubpath();
      // The path under is the region above the ground, closed through the top corners.
      // IntersectClip keeps what is both in the bag and above the ground; the default operation
      // would drop the bag rectangle, and the half-finished fill could run past the bag's lower
      // edge where the ground dips.
      p.setClipPath(under, Qt::IntersectClip);
      const QColor mortar(190, 190, 190);
      if (done) p.fillRect(bag, mortar);
      else p.fillRect(QRectF(bag.left(), bag.top() + bag.height() * 0.55, bag.width(), bag.height()), mortar);
      p.setPen(QPen(QColor(90, 90, 90), 0.6, Qt::DotLine));
      for (double x = bag.left(); x < bag.right(); x += 6) p.drawLine(QPointF(x, bag.top()), QPointF(x, bag.bottom()));
      p.restore();
      p.drawLine(bag.topLeft(), QPointF(bag.left(), H * 0.74));
      p.drawLine(bag.topRight(), QPointF(bag.right(), H * 0.72));
      p.fillRect(plate, QColor(120, 120, 120));
      p.drawRect(plate);
      p.save();
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(QPointF(W * 0.5, H * 0.06), QPointF(W * 0.5, H * 0.96));
      p.restore();
      if (!done) {
        // The nozzle still spraying into the bag.
        p.drawLine(QPointF(W * 0.86, H * 0.24), QPointF(W * 0.74, H * 0.52));
        p.drawLine(QPointF(W * 0.90, H * 0.26), QPointF(W * 0.77, H * 0.54));
        p.drawText(QRectF(W * 0.76, H * 0.08, W * 0.24, 14), Qt::AlignCenter, "吹付");
      }
      break;
    }
    case kToubunpu: {
      // Left: the frame in plan, one anchor at a crossing and the lengths lh
      // and lw of beam it loads (the crossing b x b marked where it counts
      // once); right: one beam with the uniform load w over its length.
      const double cx = W * 0.24, cy = H * 0.48, lh = H * 0.62, lw = W * 0.34, b = 14;
      const QColor load(225, 235, 250);
      p.fillRect(QRectF(cx - b / 2, cy - lh / 2, b, lh), load);
      p.fillRect(QRectF(cx - lw / 2, cy - b / 2, lw, b), load);
      p.drawRect(QRectF(cx - b / 2, cy - lh / 2 - 18, b, lh + 36));
      p.drawRect(QRectF(cx - lw / 2 - 18, cy - b / 2, lw + 36, b));
      // Has to follow the two strips, which both cover the crossing. This variant's formula
      // subtracts b because lh + lw counts the crossing twice: with lh = 3, lw = 2 and b = 0.4 the
      // load spreads over 4.6, not 5.
      if (variant == 1) p.fillRect(QRectF(cx - b / 2, cy - b / 2, b, b), QColor(160, 160, 160));
      Anchor(p, QPointF(cx, cy), 4);
      Dim(p, QPointF(cx + lw / 2 + 30, cy - lh / 2), QPointF(cx + lw / 2 + 30, cy + lh / 2), "lh");
      Dim(p, QPointF(cx - lw / 2, cy + lh / 2 + 40), QPointF(cx + lw / 2, cy + lh / 2 + 40), "lw");
      p.drawText(QRectF(cx - 60, H * 0.02, 120, 14), Qt::AlignCenter, "Td（アンカー１本）");
      // The beam with its load.
      const double x0 = W * 0.58, x1 = W * 0.96, y = H * 0.42;
      p.drawRect(QRectF(x0, y, x1 - x0, 10));
      // Ten steps give eleven arrows, the last at x1. Adding the step ten times can land slightly
      // beyond x1, and the 0.1 pixel of slack keeps that last arrow.
      for (double x = x0; x <= x1 + 0.1; x += (x1 - x0) / 10) {
        p.drawLine(QPointF(x, y - 30), QPointF(x, y - 2));
        p.drawLine(QPointF(x - 3, y - 7), QPointF(x, y - 2));
        p.drawLine(QPointF(x + 3, y - 7), QPointF(x, y - 2));
      }
      p.drawLine(QPointF(x0, y - 30), QPointF(x1, y - 30));
      p.drawText(QRectF(x0, y - 48, x1 - x0, 14), Qt::AlignCenter, "w");
      const char* formula[3] = {"w ＝ Td / (lh ＋ lw)", "w ＝ Td / ((lh ＋ lw) － b)",
                          "w1 ＝ (Td / 2) / lh ,  w2 ＝ (Td / 2) / lw"};
      const char* note[3] = {"縦梁・横梁で均等に算出（交点部を考慮しない）", "縦梁・横梁で均等に算出（交点部を考慮する）",
                             "縦梁・横梁で各々算出（二方向で荷重負担）"};
      // formula and note have three entries each; a variant outside 0 to 2 uses entry 0 instead of
      // reading past them.
      const int v = variant >= 0 && variant <= 2 ? variant : 0;
      // The larger font stays on the painter from here on, so labels in the common 8-point size
      // have to be drawn earlier.
      QFont big = p.font();
      big.setPointSizeF(10);
      p.setFont(big);
      p.drawText(QRectF(x0 - 20, H * 0.60, x1 - x0 + 30, 18), Qt::AlignCenter, QString::fromUtf8(formula[v]));
      p.drawText(QRectF(x0 - 40, H * 0.70, x1 - x0 + 50, 18), Qt::AlignCenter, QString::fromUtf8(note[v]));
      if (v == 1) p.drawText(QRectF(x0 - 40, H * 0.80, x1 - x0 + 50, 18), Qt::AlignCenter, "b：梁幅（交点部）");
      break;
    }
    case kVirtualBeam: {
      // 0..3: b = u + ...; 4..7: from a point.
      const bool fromPlate = variant < 4;
      // Even variants spread through half the slab, odd ones through all of it, on both sides of
      // the split at 4. Variant 5 thus starts from a point and reaches the bottom, while 0 and 2
      // give the same drawing.
      const double depth = (variant % 2 == 0) ? 0.5 : 1.0;
      const QRectF slab(W * 0.05, H * 0.3, W * 0.9, H * 0.45);
      p.drawRect(slab);
      const double u = fromPlate ? W * 0.18 : 0;
      const double cx = W / 2, top = slab.top();
      if (fromPlate) p.fillRect(QRectF(cx - u / 2, top - 6, u, 6), Qt::black);
      const double d = slab.height() * depth;
      // Going d sideways for d downwards gives the 45 degrees. In a 200 by 200 picture with
      // variant 0, u = 36 and d = 90 * 0.5 = 45, so the line across the foot of the spread is 36 +
      // 2 * 45 = 126 pixels long.
      p.drawLine(QPointF(cx - u / 2, top), QPointF(cx - u / 2 - d, top + d));
      p.drawLine(QPointF(cx + u / 2, top), QPointF(cx + u / 2 + d, top + d));
      p.drawLine(QPointF(cx - u / 2 - d, top + d), QPointF(cx + u / 2 + d, top + d));
      p.drawText(QRectF(0, H * 0.8, W, 14), Qt::AlignCenter, "b");
      break;
    }
  }
  return pm;
}

}  // namespace hanpic
