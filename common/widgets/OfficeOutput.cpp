#include "common/widgets/OfficeOutput.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include "platform/forms/FileDialogs.h"
#include "platform/forms/MsgBox.h"
#include "platform/system/Desktop.h"

namespace officeout {

namespace {

QString& LastFolder() {
  static QString f;
  return f;
}

// The folder of the last document saved, else the project's, else the
// user's documents.
QString StartFolder() {
  if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir()) return LastFolder();
  return forms::StartFolderFor({});
}

}  // namespace

std::optional<std::string> AskWhereToSave(QWidget* owner, Kind kind, const QString& name) {
  const bool word = kind == Kind::Word;
  const QString ext = word ? QStringLiteral("docx") : QStringLiteral("xlsx");
  forms::FileDialogRequest r;
  r.save = true;
  r.title = QStringLiteral("名前を付けて保存");
  r.filter = word ? QStringLiteral("Word文書 (*.docx)|*.docx") : QStringLiteral("Excelファイル (*.xlsx)|*.xlsx");
  r.initDir = StartFolder();
  r.fileName = QDir(r.initDir).filePath(name + QLatin1Char('.') + ext);
  r.defaultExt = ext;
  r.flags = forms::cdlOFNOverwritePrompt | forms::cdlOFNHideReadOnly | forms::cdlOFNPathMustExist;
  std::optional<QString> chosen = forms::ShowFileDialog(owner, r);
  if (!chosen || chosen->isEmpty()) return std::nullopt;
  QString path = *chosen;
  if (!path.endsWith(QLatin1Char('.') + ext, Qt::CaseInsensitive)) path += QLatin1Char('.') + ext;
  LastFolder() = QFileInfo(path).absolutePath();
  return path.toStdString();
}

void OpenWritten(QWidget* owner, Kind kind, const std::string& path, const QString& title) {
  if (sys::OpenDocument(path)) return;
  const QString what = kind == Kind::Word ? QStringLiteral("Word文書") : QStringLiteral("Excelファイル");
  forms::MsgBox(what + QStringLiteral("を書き出しましたが、開くアプリケーションが見つかりません。\r保存先：") +
                    QString::fromStdString(path),
                forms::vbInformation, title, owner);
}

}  // namespace officeout
