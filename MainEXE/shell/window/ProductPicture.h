// The picture in the right part of the main window's common information: a
// cut slope held by ground anchors, drawn at the size it is shown.
#pragma once

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QPixmap>

class QLabel;
class QRawFont;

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

// Whether `face` (a font's first face, as QRawFont::fromFont gives it) has
// a glyph of its own for every character of `text`.
bool FaceHasGlyphs(const QRawFont& face, const QString& text);

// The font to draw a fixed text in: `font` without fallback fonts when its
// face alone has every glyph of `text` (so drawing it asks the font
// database for no fallback list), else `font` with them, so that a glyph
// the face lacks is drawn from another font and not as an empty box.
QFont FontForText(QFont font, const QString& text);

// Shows `text` in `label`, in its font as FontForText fits it to the text.
void SetFixedText(QLabel* label, const QString& text);

}  // namespace shellwin
