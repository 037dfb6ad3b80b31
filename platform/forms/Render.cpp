#include "platform/forms/Render.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

#include "platform/forms/Application.h"

namespace forms {

void InstallJapaneseFonts() {
  static bool done = false;
  if (done) return;
  done = true;
  // On screen the gothic faces go to proportional IPA P Gothic: the fixed-pitch
  // IPA Gothic draws "mm" as a grey block and its decimal point like a comma
  // at the windows' 9 points.
  const QStringList gothic = {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                              QStringLiteral("IPAGothic")};
  const QStringList mincho = {QStringLiteral("IPAMincho"), QStringLiteral("Noto Serif CJK JP"),
                              QStringLiteral("IPAPMincho"), QStringLiteral("IPAGothic")};
  for (const char* name : {"ＭＳ ゴシック", "MS Gothic", "ＭＳ ＵＩ Gothic", "MS UI Gothic", "ＭＳ明朝ゴシック",
                           "ＭＳ Ｐゴシック", "MS PGothic", "メイリオ", "Meiryo", "Meiryo UI", "Yu Gothic",
                           "游ゴシック"}) {
    QFont::insertSubstitutions(QString::fromUtf8(name), gothic);
  }
  for (const char* name : {"ＭＳ 明朝", "MS Mincho", "ＭＳ Ｐ明朝", "MS PMincho"}) {
    QFont::insertSubstitutions(QString::fromUtf8(name), mincho);
  }
  // Report and picture programs run on a QGuiApplication, which has no
  // widget fonts to set.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setFont(UiFont());
  else QGuiApplication::setFont(UiFont());
}

bool RenderToPng(QWidget* widget, const QString& path) {
  if (!widget) return false;
  InstallJapaneseFonts();
  // A window never shown has no laid-out children; show it off screen.
  const bool wasShown = widget->isVisible();
  if (!wasShown && widget->isWindow()) {
    widget->setAttribute(Qt::WA_DontShowOnScreen, true);
    widget->show();
  }
  widget->ensurePolished();
  if (QLayout* l = widget->layout()) l->activate();
  if (!widget->testAttribute(Qt::WA_Resized)) widget->adjustSize();
  QCoreApplication::processEvents();
  QImage img(widget->size(), QImage::Format_ARGB32);
  img.fill(widget->palette().color(QPalette::Window));
  widget->render(&img);
  if (!wasShown && widget->isWindow()) {
    widget->hide();
    widget->setAttribute(Qt::WA_DontShowOnScreen, false);
  }
  return img.save(path, "PNG");
}

}  // namespace forms
