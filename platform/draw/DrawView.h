// The Qt view of a draw::Drawing: paints the display list with QPainter on a
// square drawing area, zoomed and scrolled as the drawing says, reports the
// mouse in logical coordinates and saves the picture as PNG.
#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include "platform/draw/Drawing.h"

class QPainter;

namespace draw {

// Paints the drawing into a device rectangle that shows the whole
// coordinate window at 100 % (zoom and scroll of the drawing applied).
void Paint(QPainter& p, const Drawing& d);

// The picture as an image of side x side pixels at 100 % (no scroll).
QImage RenderImage(const Drawing& d, int side);
bool SavePng(const Drawing& d, const QString& path, int side);

// Mouse buttons and shift states as the windows expect them.
inline constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
inline constexpr int kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;

class DrawView : public QWidget {
  Q_OBJECT
 public:
  explicit DrawView(QWidget* parent = nullptr, const QString& name = {});

  Drawing& Surface() { return drawing_; }
  const Drawing& Surface() const { return drawing_; }

  // Side of the square drawing area in pixels at 100 % (0: the widget's
  // smaller side).
  void SetAreaSide(double px);
  // Zoom in percent with the scroll offsets of the zoomed area.
  void SetZoom(int percent, double scrollLeft, double scrollTop);

  // Raises the mouse signals as a user's press, move or release at a
  // device point would (tests).
  void SimulateMouse(QEvent::Type type, int button, int shift, const QPointF& devicePoint);

 signals:
  // Logical coordinates of the drawing.
  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  void SyncArea();
  Drawing drawing_;
  double side_ = 0;
};

}  // namespace draw
