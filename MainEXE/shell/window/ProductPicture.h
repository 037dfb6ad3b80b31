// The picture in the right part of the main window's common information: a
// cut slope held by ground anchors, drawn at the size it is shown.
#pragma once

#include <QtCore/QSize>
#include <QtGui/QPixmap>

namespace shellwin {

QPixmap ProductPicture(QSize size);

}  // namespace shellwin
