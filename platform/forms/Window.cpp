#include "platform/forms/Window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "platform/forms/Twips.h"

namespace forms {

bool ShowPainted(QWidget* window, int timeoutMs) {
  if (!window) return false;
  window->show();
  QWindow* handle = window->windowHandle();
  // The window system maps a new window on its own time; painting before
  // that paints nothing.
  QElapsedTimer clock;
  clock.start();
  while (handle && !handle->isExposed() && clock.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  const bool shown = handle && handle->isExposed();
  if (shown) window->repaint();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return shown;
}

void BringToFront(QWidget* window) {
  if (!window) return;
  QWidget* w = window->window();
  if (w->isMinimized()) w->showNormal();
  if (!w->isVisible()) return;
  w->raise();
  w->activateWindow();
}

void CenterOnOwner(QWidget* window, QWidget* owner) {
  if (!window) return;
  QRect area;
  if (owner) {
    area = owner->window()->frameGeometry();
  } else if (QScreen* s = window->screen()) {
    area = s->availableGeometry();
  }
  if (!area.isValid()) return;
  const QSize size = window->frameGeometry().size();
  window->move(area.left() + (area.width() - size.width()) / 2,
               area.top() + (area.height() - size.height()) / 2);
}

// Windows measure from the outer frame, child controls from the parent's inside.
int32_t LeftTwips(const QWidget* w) { return PixelsToTwips(w->isWindow() ? w->frameGeometry().x() : w->x()); }
int32_t TopTwips(const QWidget* w) { return PixelsToTwips(w->isWindow() ? w->frameGeometry().y() : w->y()); }
int32_t WidthTwips(const QWidget* w) {
  return PixelsToTwips(w->isWindow() ? w->frameGeometry().width() : w->width());
}
int32_t HeightTwips(const QWidget* w) {
  return PixelsToTwips(w->isWindow() ? w->frameGeometry().height() : w->height());
}
void MoveTwips(QWidget* w, int32_t left, int32_t top) { w->move(TwipsToPixels(left), TwipsToPixels(top)); }
void ResizeTwips(QWidget* w, int32_t width, int32_t height) {
  w->resize(TwipsToPixels(width), TwipsToPixels(height));
}

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace forms
