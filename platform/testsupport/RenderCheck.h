// Window pictures in tests: rendered always, checked, kept only on request.
#pragma once

#include <QtCore/QString>

class QWidget;

namespace testsupport {

// Renders the widget to PicturePath(name) and reads the file back: true when
// it holds a non-empty image of the widget's size.
[[nodiscard]] bool RenderPicture(QWidget* widget, const QString& name);

}  // namespace testsupport
