// The picture in the right part of the main window's common information: a
// cut slope held by ground anchors, drawn at the size it is shown.
#pragma once

#include <QtCore/QSize>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

namespace shellwin {

// The size the main window shows it at.
inline constexpr QSize kProductPictureSize{150, 76};

// The picture: the one drawn ahead at this size when there is one (taken,
// so a second call draws afresh), else drawn now.
QPixmap ProductPicture(QSize size);

// The picture drawn on an image, which any thread may do once the
// application's font is set: the same pixels as the picture drawn on a
// pixmap on the window's thread.
QImage ProductImage(QSize size);

// Starts drawing the picture on a thread of its own, for the next
// ProductPicture of that size; with no thread to spare, nothing. The same
// thread also asks the font database for the fallbacks of the window's
// font for hiragana, which the splash's text does not ask for and the
// window's does: the database keeps them for every thread.
void DrawProductPictureAhead(QSize size);

// Waits for a picture drawn ahead and not taken, and drops it: before the
// application object goes, as its fonts are drawn with.
void DropProductPictureAhead();

}  // namespace shellwin
