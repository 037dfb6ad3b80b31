/*
 * Passes a regular file to the installed opener, whose answer is final, or else to ShellOpen.
 * Before ShellOpen, a headless platform without a launcher and a file type without a default
 * application each end in false. The opener is one object shared by OpenDocument and its setter.
 */
#include "platform/system/Desktop.h"

#include "platform/system/system.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>

namespace sys {

namespace {

DocumentOpener& Opener() {
  static DocumentOpener o;
  return o;
}

// False only when xdg-mime answers that no application is registered for
// the file's type; where it cannot be asked, the desktop is left to decide.
bool HasDefaultApplication(const QString& file) {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return true;
  const QString type = QMimeDatabase().mimeTypeForFile(file).name();
  QProcess p;
  p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type});
  // Also false when xdg-mime failed to start; either way the answer is unknown and counts as yes.
  if (!p.waitForFinished(5000)) {
    p.kill();
    p.waitForFinished(1000);
    return true;
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return true;
  // Blank output with exit code 0 is the one outcome that gives false.
  return !p.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool OpenDocument(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  if (!info.isFile()) return false;
  if (Opener()) return Opener()(info.absoluteFilePath().toStdString());
  const QString platform = QGuiApplication::platformName();
  if ((platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) && !LauncherInstalled())
    return false;
  if (!HasDefaultApplication(info.absoluteFilePath())) return false;
  return ShellOpen(info.absoluteFilePath().toStdString());
}

void SetDocumentOpener(DocumentOpener opener) { Opener() = std::move(opener); }

}  // namespace sys
