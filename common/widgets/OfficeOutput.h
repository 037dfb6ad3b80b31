// Where a Word document or an Excel workbook goes and what happens after:
// one save dialog for every output, with the report's name as the proposed
// file name, and the written file opened in the desktop's default
// application, or, where none takes it, a message naming the file.
#pragma once

#include <QtCore/QString>
#include <optional>
#include <string>

class QWidget;

namespace officeout {

enum class Kind { Word, Excel };

// "名前を付けて保存" with "<name>.docx" or "<name>.xlsx" proposed in the folder
// of the last document saved (first the project's folder, else the user's
// documents); the chosen
// path with the extension added where it was left off, or nothing when the
// dialog was cancelled.
std::optional<std::string> AskWhereToSave(QWidget* owner, Kind kind, const QString& name);

// After the file was written: opens it; when no application takes it, says
// where it was written, under title (empty: the application's).
void OpenWritten(QWidget* owner, Kind kind, const std::string& path, const QString& title = {});

}  // namespace officeout
