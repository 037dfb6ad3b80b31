// The picture in the right part of the main window's common information: a
// cut slope held by ground anchors, drawn at the size it is shown.
#pragma once

#include <QtCore/QSize>
#include <QtGui/QPixmap>

namespace shellwin {

// The size the main window shows it at.
inline constexpr QSize kProductPictureSize{150, 76};

// The picture: the one drawn ahead at this size when there is one (taken,
// so a second call draws afresh), else drawn now.
QPixmap ProductPicture(QSize size);

// Draws the picture now and keeps it for the next ProductPicture of that
// size: start-up draws it while it waits for the components to load.
void DrawProductPictureAhead(QSize size);

// Drops a picture drawn ahead and not taken.
void DropProductPictureAhead();

}  // namespace shellwin
