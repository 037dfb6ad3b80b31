/*
 * Draws a widget into a PNG and decodes it again, so that a file missing, unreadable or of another
 * size than the widget makes the check fail.
 */
#include "platform/testsupport/RenderCheck.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include "platform/forms/Render.h"
#include "platform/testsupport/Pictures.h"

namespace testsupport {

bool RenderPicture(QWidget* widget, const QString& name) {
  if (!widget) return false;
  const QString path = QString::fromStdString(PicturePath(name.toStdString()).string());
  if (!forms::RenderToPng(widget, path)) return false;
  const QImage img(path);
  return !img.isNull() && img.width() > 0 && img.height() > 0 && img.size() == widget->size();
}

}  // namespace testsupport
