// Rendering windows to PNG (headless), and the fonts that make Japanese
// legible where the windows ask for the original's Windows fonts.
#pragma once

#include <QtCore/QString>

class QWidget;

namespace forms {

// Maps "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "MS UI Gothic" and
// their Latin names to the installed IPA and Noto CJK fonts (the gothic ones
// to a proportional face that stays legible on screen), and gives the
// application the UI font. Safe to call more than once.
void InstallJapaneseFonts();

// Lays out and renders a widget (shown or not) to a PNG file; false when the
// file cannot be written.
bool RenderToPng(QWidget* widget, const QString& path);

}  // namespace forms
