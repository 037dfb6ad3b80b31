#include "platform/forms/Application.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>

#include "platform/forms/Keys.h"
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

namespace {

// Qt 6 asks for the type texts of the file dialog's list ("Folder", "Drive")
// under a context of its own that the Japanese catalogue does not have yet;
// the catalogue holds them under the file dialog's context, where Qt 5 asked.
class MovedContexts : public QTranslator {
 public:
  MovedContexts(const QTranslator* base, QObject* parent) : QTranslator(parent), base_(base) {}
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
    return base_->translate("QFileDialog", sourceText, disambiguation, n);
  }

 private:
  const QTranslator* base_;
};

}  // namespace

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
      QCoreApplication::installTranslator(new MovedContexts(t, QCoreApplication::instance()));
      // The file types of the file dialog's list come from the MIME
      // database in the default locale's language.
      QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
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
  InstallOptionGroupTabStops();
}

}  // namespace forms
