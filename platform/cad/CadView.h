// The preview of a CAD drawing: draws the model itself on a white sheet,
// each shape in its line type's colour, width and style. The wheel zooms
// about the pointer, a drag with the left button moves the drawing, and the
// right button's "初期状態に戻す" fits the whole drawing again.
#pragma once

#include <QtWidgets/QWidget>

#include "platform/cad/CadDrawing.h"

namespace cad {

class CadView : public QWidget {
  Q_OBJECT
 public:
  explicit CadView(QWidget* parent = nullptr, const QString& name = {});

  // The control the preview shows (its own unless another is given).
  CadControl& Control() { return *control_; }
  void SetControl(CadControl* c);
  // Fits the whole drawing (the paper when it has one) into the view.
  void ZoomAll();
  void Redraw() { update(); }
  // Draws the drawing on a painter of the given size (also for pictures).
  void Render(QPainter& p, const QSize& size) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void wheelEvent(QWheelEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void contextMenuEvent(QContextMenuEvent*) override;

 private:
  CadControl own_;
  CadControl* control_ = &own_;
  // The view: world point at the widget's centre and pixels per metre; a
  // zero scale fits the drawing whenever it is painted.
  double cx_ = 0, cy_ = 0, ppm_ = 0;
  QPoint last_;
};

}  // namespace cad
