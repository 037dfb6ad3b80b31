/*
 * Paints picture boxes, keeps numbered pictures and loads mouse pointers. PictureBox holds its
 * picture and its drawing layer apart, so replacing one leaves the other alone; paintEvent and
 * Composite both draw the picture first and the layer over it. EnsureLayer fits the layer to the
 * inner area before drawing and after a resize.
 */
#include "platform/forms/Pictures.h"

#include <QtCore/QFile>
#include <algorithm>

#include <QtGui/QPainter>

namespace forms {

PictureBox::PictureBox(QWidget* parent, const QString& name) : QFrame(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setFrameShape(QFrame::StyledPanel);
}

void PictureBox::SetPicture(const QPixmap& p) {
  picture_ = p;
  update();
}

void PictureBox::EnsureLayer() {
  const QSize s = InnerSize();
  if (layer_.size() == s) return;
  QImage n(s.isValid() ? s : QSize(0, 0), QImage::Format_ARGB32_Premultiplied);
  n.fill(Qt::transparent);
  if (!layer_.isNull() && !n.isNull()) {
    QPainter p(&n);
    // Old drawing stays at the top left, unscaled. Going from 100x50 to 80x60 cuts 20 columns on
    // the right and adds 10 transparent rows below.
    p.drawImage(0, 0, layer_);
  }
  layer_ = n;
}

void PictureBox::ClearLayer() {
  EnsureLayer();
  layer_.fill(Qt::transparent);
  update();
}

void PictureBox::BlendOver(const QImage& img, int constantAlpha) {
  EnsureLayer();
  if (layer_.isNull() || img.isNull()) return;
  // This format has no alpha channel, so the opacity set below is the only weight: 128 gives about
  // half, and 300 counts as 255.
  QImage opaque = img.convertToFormat(QImage::Format_RGB32);
  QPainter p(&layer_);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setOpacity(std::clamp(constantAlpha, 0, 255) / 255.0);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(QPoint(0, 0), layer_.size()), opaque);
  p.end();
  update();
}

QImage PictureBox::Composite() const {
  const QSize s = InnerSize();
  QImage out(s, QImage::Format_ARGB32_Premultiplied);
  out.fill(palette().color(QPalette::Window));
  QPainter p(&out);
  if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
  if (!layer_.isNull()) p.drawImage(0, 0, layer_);
  return out;
}

void PictureBox::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  QPainter p(this);
  const QPoint o = contentsRect().topLeft();
  if (!picture_.isNull()) p.drawPixmap(o, picture_);
  if (!layer_.isNull()) p.drawImage(o, layer_);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  EnsureLayer();
}

int ImageList::Add(const QPixmap& picture, const QString& key) {
  items_.push_back({picture, key});
  // The new count is also the 1-based number of the picture just added.
  return Count();
}

QPixmap ImageList::ListImage(int index1) const {
  if (index1 < 1 || index1 > Count()) return QPixmap();
  return items_[static_cast<size_t>(index1 - 1)].picture;
}

QPixmap ImageList::ListImage(const QString& key) const {
  for (const Item& i : items_) {
    // An empty key finds nothing, so pictures without a key are reached by number alone. Of equal
    // keys the first added wins.
    if (!key.isEmpty() && i.key == key) return i.picture;
  }
  return QPixmap();
}

QCursor PointerFromFile(const QString& path, const QCursor& fallback) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return fallback;
  const QByteArray bytes = f.read(1 << 20);
  // The file header takes 6 bytes and the first directory entry 16, so the reads at 2, 10 and 12
  // stay inside the data.
  if (bytes.size() < 22) return fallback;
  auto word = [&bytes](int at) {
    // Low byte first; the unsigned casts keep bytes from 0x80 up from turning negative. Bytes 0x90
    // 0x01 give 400.
    return static_cast<int>(static_cast<uint8_t>(bytes[at])) | static_cast<int>(static_cast<uint8_t>(bytes[at + 1])) << 8;
  };
  const bool cursor = word(2) == 2;
  QImage img;
  if (!img.loadFromData(bytes, cursor ? "CUR" : "ICO") && !img.loadFromData(bytes, "ICO")) return fallback;
  if (img.isNull()) return fallback;
  // For a cursor these fields hold the hot spot, kept inside the image: 40 in an image 32 wide
  // becomes 31.
  const int x = cursor ? std::min(word(10), img.width() - 1) : img.width() / 2;
  const int y = cursor ? std::min(word(12), img.height() - 1) : img.height() / 2;
  return QCursor(QPixmap::fromImage(img), x, y);
}

}  // namespace forms
