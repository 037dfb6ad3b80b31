#include "platform/forms/Window.h"

#include <QtWidgets/QWidget>

namespace forms {

void BringToFront(QWidget* window) {
  if (!window) return;
  QWidget* w = window->window();
  if (w->isMinimized()) w->showNormal();
  if (!w->isVisible()) return;
  w->raise();
  w->activateWindow();
}

}  // namespace forms
