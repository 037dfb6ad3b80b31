// What every window of the program shares: Qt's own texts in Japanese, one
// legible Japanese UI font, windows that open inside the screen and stay
// usable when their owner is disabled.
#pragma once

#include <QtCore/QString>
#include <QtGui/QFont>

namespace forms {

// The UI font: a proportional Japanese gothic whose Latin letters, digits and
// decimal point stay distinct at the windows' size (9 points).
QFont UiFont();

// Loads Qt's Japanese translations (qtbase_ja) into the application, so that
// the file dialogs (with the type texts of their lists), the standard buttons
// of message boxes and the context menus of text boxes speak Japanese; the
// default locale becomes Japanese, for the file types the dialogs name.
// False when the translations are not installed. Safe to call more than once.
bool InstallJapaneseTranslations();

// The whole set-up, once after the QApplication exists: translations, fonts
// and the window rules (platform/forms/Window.h).
void SetUpApplication();

}  // namespace forms
