#include "platform/forms/Application.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>

#include "platform/forms/Render.h"
#include "platform/forms/Window.h"

namespace forms {

QFont UiFont() {
  // IPA P Gothic keeps the metrics of the fonts the windows were laid out for;
  // Noto Sans CJK JP stands in where it is missing.
  QFont f;
  f.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
  f.setPointSize(9);
  return f;
}

bool InstallJapaneseTranslations() {
  static QTranslator* installed = nullptr;
  if (installed) return true;
  auto* t = new QTranslator(QCoreApplication::instance());
  const QString name = QStringLiteral("qtbase_ja");
  const QStringList dirs = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                            QStringLiteral("/usr/share/qt6/translations")};
  for (const QString& dir : dirs) {
    if (t->load(name, dir) && QCoreApplication::installTranslator(t)) {
      installed = t;
      return true;
    }
  }
  delete t;
  return false;
}

void SetUpApplication() {
  InstallJapaneseTranslations();
  InstallJapaneseFonts();
  InstallWindowRules();
}

}  // namespace forms
