// Picture boxes with a persistent drawing layer, and image lists.
#pragma once

#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <vector>

namespace forms {

// Shows its picture at the top left; drawing goes to a layer over it that
// stays until cleared (the original's persistent drawing).
class PictureBox : public QFrame {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr, const QString& name = {});

  QPixmap Picture() const { return picture_; }
  void SetPicture(const QPixmap& p);

  // The drawing layer, the size of the box's inner area.
  void ClearLayer();
  // Draws img stretched over the whole inner area with a constant alpha
  // (0 transparent .. 255 opaque), ignoring the image's own alpha.
  void BlendOver(const QImage& img, int constantAlpha);
  // The picture and the layer as they are shown.
  QImage Composite() const;
  QSize InnerSize() const { return contentsRect().size(); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void EnsureLayer();
  QPixmap picture_;
  QImage layer_;
};

// Pictures numbered from 1, optionally with a key.
class ImageList {
 public:
  int Add(const QPixmap& picture, const QString& key = {});
  int Count() const { return static_cast<int>(items_.size()); }
  // A null pixmap for an index or key that is not in the list.
  QPixmap ListImage(int index1) const;
  QPixmap ListImage(const QString& key) const;
  void Clear() { items_.clear(); }

 private:
  struct Item {
    QPixmap picture;
    QString key;
  };
  std::vector<Item> items_;
};

// A mouse pointer from a Windows pointer file: a cursor (.cur) with its
// hot spot, or an icon (.ico) pointing with its centre; `fallback` when the
// file is missing or cannot be read as either.
QCursor PointerFromFile(const QString& path, const QCursor& fallback);

}  // namespace forms
