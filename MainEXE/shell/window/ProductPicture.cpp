#include "MainEXE/shell/window/ProductPicture.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>
#include <QtGui/QRawFont>
#include <cmath>
#include <optional>
#include <QtWidgets/QLabel>

namespace shellwin {

namespace {

QPixmap Draw(QSize size) {
  QPixmap pm(size);
  const double w = size.width(), h = size.height();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(214, 232, 250));
  sky.setColorAt(1, QColor(250, 252, 255));
  p.fillRect(pm.rect(), sky);

  // The cut slope: toe at the lower left, crest at the upper right.
  const QPointF toe(w * 0.30, h * 0.88), crest(w * 0.78, h * 0.34);
  const QPolygonF ground{QPointF(0, h), QPointF(0, toe.y()), toe, crest, QPointF(w, crest.y()), QPointF(w, h)};
  p.setPen(QPen(QColor(110, 80, 40), 1));
  p.setBrush(QColor(206, 176, 128));
  p.drawPolygon(ground);

  // The slip surface the anchors reach through.
  QPainterPath slip(QPointF(toe.x() - w * 0.02, toe.y()));
  slip.quadTo(QPointF(w * 0.62, h * 0.98), QPointF(w * 0.94, crest.y()));
  p.setPen(QPen(QColor(150, 40, 30), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawPath(slip);

  // Three anchors, inclined 20 degrees below the horizontal, with their
  // bond lengths beyond the slip surface and a pressure plate on the face.
  const double rad = 20.0 * M_PI / 180.0;
  const QPointF dir(std::cos(rad), std::sin(rad));
  const QPointF face = crest - toe;
  const double faceLen = std::hypot(face.x(), face.y());
  const QPointF along(face.x() / faceLen, face.y() / faceLen);
  for (double t : {0.22, 0.50, 0.78}) {
    const QPointF head = toe + face * t;
    const double len = w * 0.42;
    const QPointF end = head + dir * len;
    const QPointF bond = head + dir * (len * 0.62);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawLine(head, bond);
    p.setPen(QPen(QColor(90, 90, 100), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(bond, end);
    const double s = h * 0.07;
    const QPointF n(-along.y(), along.x());
    const QPolygonF plate{head - along * s - n * s * 0.4, head + along * s - n * s * 0.4,
                          head + along * s + n * s * 0.4, head - along * s + n * s * 0.4};
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(QColor(175, 178, 182));
    p.drawPolygon(plate);
  }

  QFont f = p.font();
  f.setPointSizeF(8);
  f.setBold(true);
  const QString caption = QString::fromUtf8("グラウンドアンカー工");
  p.setFont(FontForText(f, caption));
  p.setPen(QColor(20, 50, 110));
  p.drawText(QRectF(4, 2, w - 8, h * 0.3), Qt::AlignLeft | Qt::AlignTop, caption);
  p.end();
  return pm;
}

// Used on the window's thread only.
std::optional<QPixmap>& Kept() {
  static std::optional<QPixmap> kept;
  return kept;
}

}  // namespace

QPixmap ProductPicture(QSize size) {
  std::optional<QPixmap> kept = std::move(Kept());
  Kept().reset();
  if (kept && kept->size() == size) return *kept;
  return Draw(size);
}

void DrawProductPictureAhead(QSize size) { Kept() = Draw(size); }

void DropProductPictureAhead() { Kept().reset(); }

bool FaceHasGlyphs(const QRawFont& face, const QString& text) {
  if (!face.isValid()) return false;
  for (char32_t ch : text.toUcs4())
    if (ch >= U' ' && !face.supportsCharacter(ch)) return false;
  return true;
}

QFont FontForText(QFont font, const QString& text) {
  QFont alone = font;
  alone.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
  // A font without fallbacks loads one face, for the first script asked
  // of it, and draws every script in it: asked first for no script in
  // particular, that is the face of its family, the one drawn in and the
  // one whose glyphs are looked up here (none of which asks for a
  // fallback list).
  if (FaceHasGlyphs(QRawFont::fromFont(alone), text)) return alone;
  const int merging = font.styleStrategy() & ~QFont::NoFontMerging;
  font.setStyleStrategy(merging ? QFont::StyleStrategy(merging) : QFont::PreferDefault);
  return font;
}

void SetFixedText(QLabel* label, const QString& text) {
  // After polishing: a style sheet sets its size and weight, which choose the face.
  label->ensurePolished();
  const QFont fit = FontForText(label->font(), text);
  if (fit.styleStrategy() != label->font().styleStrategy()) label->setFont(fit);
  label->setText(text);
}

}  // namespace shellwin
