/*
 * Paints the schematic figures into a white pixmap of the requested size. Draw picks a branch by
 * kind, and each branch reads variant in its own way, as a plain number or as bit flags. Shapes
 * are mostly placed as fractions of the size, while arrow heads and small gaps are fixed in
 * pixels; the pedestal with its dimensions is laid out on a fixed grid and scaled instead. The
 * lettering of that figure and of the bracket comes from callout lists that are also available
 * outside, so text placed by a caller can match the drawing.
 */
#include "reaction/wale/WalePictures.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>

namespace walepic {

namespace {

// An H (or channel) section centred at c, height h, width b.
void WalePicturesSection(QPainter& p, QPointF c, double h, double b, bool channel) {
  // Flange and web thickness follow different sides: a section 30.8 high and 48 wide gets flanges
  // of about 3.7 and a web of about 5.8.
  const double tf = h * 0.12, tw = b * 0.12;
  QPainterPath path;
  if (!channel) {
    path.addRect(c.x() - b / 2, c.y() - h / 2, b, tf);
    path.addRect(c.x() - b / 2, c.y() + h / 2 - tf, b, tf);
    path.addRect(c.x() - tw / 2, c.y() - h / 2 + tf, tw, h - 2 * tf);
  } else {
    path.addRect(c.x() - b / 2, c.y() - h / 2, b, tf);
    path.addRect(c.x() - b / 2, c.y() + h / 2 - tf, b, tf);
    // The channel's web stands at the left edge, so the section opens to the right.
    path.addRect(c.x() - b / 2, c.y() - h / 2 + tf, tw, h - 2 * tf);
  }
  // The outline is drawn over the grey fill. drawPath also fills with the current brush, so the
  // painter must come here without one or the grey is covered.
  p.fillPath(path, QColor(200, 200, 200));
  p.drawPath(path);
}

void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  // The divisor is at least 1, so two equal points give a zero direction instead of a division by
  // zero.
  const QPointF d = (to - from) / std::max(1.0, std::hypot((to - from).x(), (to - from).y()));
  const QPointF n(-d.y(), d.x());
  QPolygonF head;
  // The tip lies on the end point. An arrow from (0, 0) to (0, 26) gets its head from (0, 26),
  // (-4, 18) and (4, 18).
  head << to << to - d * 8 + n * 4 << to - d * 8 - n * 4;
  p.setBrush(Qt::black);
  p.drawPolygon(head);
  // The brush is cleared, not restored. Outlines drawn afterwards rely on that, and a caller that
  // wants a fill must set it again.
  p.setBrush(Qt::NoBrush);
}

void Beam(QPainter& p, QSize s, bool distributed) {
  // At 240 x 110 the beam lies at y = 60.5 and runs from x = 10 to 230.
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
    // Supports stand at the quarter points, 65, 120 and 175 for a width of 240; the ends overhang.
    for (int i = 1; i <= 3; ++i) support(x0 + (x1 - x0) * i / 4);
    // The tips stop 2 short of the beam's axis so that the heads do not run across its thicker
    // line.
    for (double x = x0; x <= x1; x += 12) Arrow(p, QPointF(x, y - 28), QPointF(x, y - 2));
    p.drawLine(QPointF(x0, y - 28), QPointF(x1, y - 28));
  } else {
    support(x0 + 15);
    support(x1 - 15);
    Arrow(p, QPointF(x0 + (x1 - x0) * 0.4, y - 32), QPointF(x0 + (x1 - x0) * 0.4, y - 2));
  }
}

// The pedestal of the size calculator, drawn on a 196 x 176 grid: the wale
// pair left of its face, the pedestal right of it, E1 wide at its top edge,
// its bearing face inclined by α over the length D, E2 wide at its bottom
// edge; G1 from the top edge to the upper wale, n and m to the point of
// action and on to the lower wale, G2 from there to the bottom edge.
constexpr double kGridW = 196, kGridH = 176;
// The heights must keep the order top, upper, action, lower, bottom, since neighbouring pairs give
// the dimensions: G1 = 20, n = 44, m = 44, G2 = 20, together 128.
constexpr double kFace = 79, kTop = 22, kBottom = 150, kUpper = 42, kLower = 130, kAction = 86;
constexpr double kE1 = 14, kE2 = 16, kD = 70, kAlpha = 25 * 3.14159265358979 / 180;

// α is measured from the vertical here. t = 1 lies at about (122.6, 85.4), 70 away from t = 0.
QPointF FaceAt(double t) {  // a point of the bearing face, t = 0 top .. 1
  return QPointF(kFace + kE1 + t * kD * std::sin(kAlpha), kTop + t * kD * std::cos(kAlpha));
}
// Unit vector square to the face, pointing right and upwards because y grows downwards. Multiples
// of it are distances from the face.
QPointF Normal() { return QPointF(std::cos(kAlpha), -std::sin(kAlpha)); }

// Built once, at the first call, in grid units. Callers that need another scale work on a copy.
const std::vector<Callout>& GridCallouts() {
  static const std::vector<Callout> c = [] {
    // D is set beyond its dimension line, which runs 14 off the face, and towards the lower end,
    // away from the anchor arrow at the middle.
    const QPointF d = FaceAt(0.82) + Normal() * 24;
    return std::vector<Callout>{
        {QStringLiteral("G1"), QRectF(2, (kTop + kUpper) / 2 - 7, 26, 14)},
        {QStringLiteral("n"), QRectF(2, (kUpper + kAction) / 2 - 7, 26, 14)},
        {QStringLiteral("m"), QRectF(2, (kAction + kLower) / 2 - 7, 26, 14)},
        {QStringLiteral("G2"), QRectF(2, (kLower + kBottom) / 2 - 7, 26, 14)},
        {QStringLiteral("E1"), QRectF(kFace - 26, 5, 22, 14)},
        {QStringLiteral("E2"), QRectF(kFace - 26, kBottom + 3, 22, 14)},
        {QStringLiteral("D"), QRectF(d.x() - 7, d.y() - 7, 14, 14)},
        {QStringLiteral("α"), QRectF(FaceAt(0.5).x() + 50, FaceAt(0.5).y() - 24, 14, 14)},
    };
  }();
  return c;
}

// The section's right edge lies on the pedestal's face. Its depth of 34 is repeated in
// PedestalSizes, where the guide lines end at kFace - 34, so the two must change together.
void SidewaysSection(QPainter& p, double cy, bool channel) {
  // flanges upright against the face, the web across
  const double right = kFace, depth = 34, height = 24, tf = 4, tw = 3;
  QPainterPath path;
  path.addRect(right - tf, cy - height / 2, tf, height);
  if (channel) {
    path.addRect(right - depth, cy - height / 2, depth - tf, tw);
    path.addRect(right - depth, cy + height / 2 - tw, depth - tf, tw);
  } else {
    path.addRect(right - depth, cy - height / 2, tf, height);
    path.addRect(right - depth + tf, cy - tw / 2, depth - 2 * tf, tw);
  }
  p.fillPath(path, QColor(200, 200, 200));
  p.drawPath(path);
}

// along must have length 1, as it is not normalised here; the tick is then 6 long.
void Tick(QPainter& p, QPointF at, QPointF along) {
  const QPointF n(-along.y(), along.x());
  p.drawLine(at - n * 3, at + n * 3);
}

// Works in grid units throughout, so the painter has to be scaled before the call.
void PedestalSizes(QPainter& p, bool channel) {
  p.setPen(QPen(Qt::black, 1));
  SidewaysSection(p, kUpper, channel);
  SidewaysSection(p, kLower, channel);
  // the pedestal
  QPolygonF ped;
  ped << QPointF(kFace, kTop) << QPointF(kFace + kE1, kTop) << FaceAt(1) << QPointF(kFace + kE2, kBottom)
      << QPointF(kFace, kBottom);
  p.setPen(QPen(Qt::black, 2));
  p.drawPolygon(ped);
  // the bearing plate on the inclined face and the anchor force
  const QPointF n = Normal();
  QPolygonF plate;
  plate << FaceAt(0.2) << FaceAt(0.8) << FaceAt(0.8) + n * 5 << FaceAt(0.2) + n * 5;
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(160, 160, 160));
  p.drawPolygon(plate);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::red, 2));
  // The force runs along the normal and stops 7 off the face, 2 clear of the plate, which is 5
  // thick.
  Arrow(p, FaceAt(0.5) + n * 62, FaceAt(0.5) + n * 7);
  // dimension lines
  QPen dim(Qt::black, 1);
  p.setPen(dim);
  // The line stands just right of the callouts for G1, n, m and G2, whose boxes end at x = 28.
  p.drawLine(QPointF(30, kTop), QPointF(30, kBottom));
  for (double y : {kTop, kUpper, kAction, kLower, kBottom}) Tick(p, QPointF(30, y), QPointF(0, 1));
  p.drawLine(QPointF(kFace, 12), QPointF(kFace + kE1, 12));
  p.drawLine(QPointF(kFace, kBottom + 10), QPointF(kFace + kE2, kBottom + 10));
  for (double x : {kFace, kFace + kE1}) Tick(p, QPointF(x, 12), QPointF(1, 0));
  for (double x : {kFace, kFace + kE2}) Tick(p, QPointF(x, kBottom + 10), QPointF(1, 0));
  const QPointF along = FaceAt(1) - FaceAt(0);
  p.drawLine(FaceAt(0) + n * 14, FaceAt(1) + n * 14);
  // The inclined direction is divided by its length because Tick expects a unit vector.
  for (double t : {0.0, 1.0}) Tick(p, FaceAt(t) + n * 14, along / std::hypot(along.x(), along.y()));
  QPen guide(Qt::gray, 1, Qt::DashLine);
  p.setPen(guide);
  p.drawLine(QPointF(30, kTop), QPointF(kFace, kTop));
  p.drawLine(QPointF(30, kUpper), QPointF(kFace - 34, kUpper));
  p.drawLine(QPointF(30, kAction), QPointF(kFace, kAction));
  p.drawLine(QPointF(30, kLower), QPointF(kFace - 34, kLower));
  p.drawLine(QPointF(30, kBottom), QPointF(kFace, kBottom));
  p.drawLine(FaceAt(0.5) + n * 7, FaceAt(0.5) + n * 7 + QPointF(62, 0));  // α from the horizontal
  p.setPen(Qt::black);
  QFont f = p.font();
  // The size is in grid units and grows with the figure, as the callout boxes do.
  f.setPixelSize(11);
  p.setFont(f);
  for (const Callout& c : GridCallouts()) p.drawText(c.rect, Qt::AlignCenter, c.text);
}

}  // namespace

// Applies the same two factors as the scaling in Draw, so the boxes fall on the drawn letters. At
// 392 x 176 the box of G1, (2, 25, 26, 14) on the grid, becomes (4, 25, 52, 14).
std::vector<Callout> PedestalSizeCallouts(QSize size) {
  const double sx = size.width() / kGridW, sy = size.height() / kGridH;
  std::vector<Callout> out = GridCallouts();
  for (Callout& c : out) c.rect = QRectF(c.rect.x() * sx, c.rect.y() * sy, c.rect.width() * sx, c.rect.height() * sy);
  return out;
}

namespace {

// The bracket figure's frame: the pile at x0, the upper chord from (x0, y0)
// over ab, the vertical member down bc.
struct BracketFrame {
  double x0, y0, ab, bc;
};
// For 200 x 100 this gives x0 = 30, y0 = 30, ab = 140 and bc = 60, so the frame ends at 170 across
// and 90 down.
BracketFrame BracketFrameOf(QSize size) {
  const double w = size.width(), h = size.height();
  // The top line is left to the window's caption of the wale member.
  return {w * 0.15, h * 0.3, w * 0.7, h * 0.6};
}
// Used both to measure the callouts and to draw them; with two different fonts the boxes would no
// longer fit the text.
QFont BracketFont() {
  QFont f;
  f.setPixelSize(11);
  return f;
}

}  // namespace

// Positions follow the figure's size, but the letters keep their 11 pixels, unlike those of the
// pedestal.
std::vector<Callout> BracketCallouts(QSize size, int variant) {
  const BracketFrame b = BracketFrameOf(size);
  const QFontMetricsF fm(BracketFont());
  const double th = fm.height();
  const auto at = [&](const QString& t, double left, double top) {
    return Callout{t, QRectF(left, top, fm.horizontalAdvance(t), th)};
  };
  const QString db1 = (variant & 1) ? "DB1=H/2+w" : "DB1=H+w";
  // A stands beyond the chord's tip, so that the lever arm's name under the
  // chord never runs into it, however small the figure.
  return {at(db1, b.x0 + b.ab * 0.3, b.y0 + 4), at("A", b.x0 + b.ab + 3, b.y0 - th / 2),
          at("B", b.x0 - 3 - fm.horizontalAdvance("B"), b.y0 - th / 2),
          at("C", b.x0 - 3 - fm.horizontalAdvance("C"), b.y0 + b.bc - th / 2)};
}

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
      // The tip lies midway between the two members and 2 pixels outside their outer edge.
      Arrow(p, QPointF(w * 0.95, h * 0.35), QPointF(w * 0.25 + sb + 6, h * 0.5));
      p.setPen(Qt::black);
      p.drawText(QRectF(w * 0.6, h * 0.05, w * 0.4, 16), "Td");
      p.drawText(QRectF(w * 0.02, h * 0.2, w * 0.2, 16), "n");
      p.drawText(QRectF(w * 0.02, h * 0.7, w * 0.2, 16), "m");
      break;
    }
    case kBracket: {
      // Bit 2 selects the plate and bit 4 the channel, while bit 1 only changes the DB1 text in
      // BracketCallouts. Variant 5 is thus a framed bracket under a channel, lettered H/2+w.
      const bool plate = (variant & 2) != 0, ch = (variant & 4) != 0;
      const BracketFrame f = BracketFrameOf(size);
      const double x0 = f.x0, y0 = f.y0, ab = f.ab, bc = f.bc;
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(QPointF(x0, 5), QPointF(x0, h - 5));  // the pile
      if (plate) {
        p.fillRect(QRectF(x0, y0, ab, bc * 0.5), QColor(220, 220, 220));
        p.drawRect(QRectF(x0, y0, ab, bc * 0.5));
      } else {
        p.drawLine(QPointF(x0, y0), QPointF(x0 + ab, y0));          // AB
        p.drawLine(QPointF(x0 + ab, y0), QPointF(x0, y0 + bc));     // diagonal
        // Set off by 3 pixels so that the member stays distinct from the pile's line.
        p.drawLine(QPointF(x0 + 3, y0), QPointF(x0 + 3, y0 + bc));  // BC
      }
      p.setPen(QPen(Qt::black, 1));
      // The centre is 0.1 h above the chord and half the height is 0.09 h, so the wale sits just
      // clear of it.
      WalePicturesSection(p, QPointF(x0 + ab * 0.45, y0 - h * 0.1), h * 0.18, ab * 0.5, ch);
      p.setFont(BracketFont());
      for (const Callout& c : BracketCallouts(size, variant)) p.drawText(c.rect, Qt::AlignLeft | Qt::AlignVCenter, c.text);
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
      // An odd variant adds a second fillet under the plate, whose lower edge is at 0.3 + 0.12 =
      // 0.42 of the height.
      if (variant % 2 == 1) {
        QPolygonF t2;
        t2 << QPointF(w * 0.3, h * 0.42) << QPointF(w * 0.3 + 8, h * 0.42) << QPointF(w * 0.3, h * 0.42 + 8);
        p.drawPolygon(t2);
      }
      break;
    }
    case kPedestal: {
      // The bits differ from those of the bracket: here 1 is the channel and 2 the second plate.
      const bool ch = (variant & 1) != 0, two = (variant & 2) != 0;
      WalePicturesSection(p, QPointF(w * 0.3, h * 0.25), h * 0.25, w * 0.3, ch);
      WalePicturesSection(p, QPointF(w * 0.3, h * 0.75), h * 0.25, w * 0.3, ch);
      p.setPen(QPen(Qt::black, 2));
      QPolygonF ped;
      ped << QPointF(w * 0.45, h * 0.15) << QPointF(w * 0.6, h * 0.35) << QPointF(w * 0.6, h * 0.65)
          << QPointF(w * 0.45, h * 0.85);
      // A polyline leaves the side towards the wales open.
      p.drawPolyline(ped);
      p.drawRect(QRectF(w * 0.6, h * 0.38, 8, h * 0.24));
      // The second, smaller plate starts where the first, 8 thick, ends.
      if (two) p.drawRect(QRectF(w * 0.6 + 8, h * 0.43, 6, h * 0.14));
      p.setPen(QPen(Qt::red, 2));
      Arrow(p, QPointF(w * 0.95, h * 0.4), QPointF(w * 0.62, h * 0.5));
      break;
    }
    case kPedestalSizes: {
      // The axes are scaled separately, so a size with other proportions than 196 x 176 stretches
      // the figure and its letters.
      p.scale(w / kGridW, h / kGridH);
      PedestalSizes(p, variant == 1);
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
        // The upper plate rests directly on the lower one, from 0.45 to 0.55 of the height, and
        // the arrows end just above it.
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
