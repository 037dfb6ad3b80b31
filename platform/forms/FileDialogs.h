// Open and save dialogs with the original's filter syntax
// ("desc|pattern|desc2|pattern2", patterns joined by ";"), and the common
// dialog object the windows prepare and show.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>
#include <vector>

class QFileDialog;
class QWidget;

namespace forms {

// One Qt name filter per pair: "desc (p1 p2 ...)". Patterns also match the
// upper-case form of their extension (the original's file system ignored
// letter case). A trailing "|" or an unpaired last part is ignored.
QStringList ConvertFilterList(const QString& vbFilter);
QString ConvertFilter(const QString& vbFilter);

// Flags of the original's common dialog that have an effect here.
enum CommonDialogFlags : int {
  cdlOFNReadOnly = 1,
  cdlOFNOverwritePrompt = 2,
  cdlOFNHideReadOnly = 4,
  cdlOFNPathMustExist = 2048,
  cdlOFNFileMustExist = 4096,
};

// Error number raised by a cancelled dialog when CancelError is set.
inline constexpr int kCdlCancel = 32755;

struct FileDialogRequest {
  bool save = false;
  QString title;
  QString filter;       // original syntax
  int filterIndex = 1;  // from 1
  QString initDir;
  QString fileName;    // proposed name or path
  QString defaultExt;  // without dot
  int flags = 0;
};

// The chosen path, or nothing when cancelled. It opens in StartFolderFor(r).
std::optional<QString> ShowFileDialog(QWidget* owner, const FileDialogRequest& r);

// Gives the widget dialog's detail list Japanese dates and sizes (the
// file model formats them in the machine's locale, English under LANG=C)
// and size and date columns wide enough for them. Does nothing to a
// native dialog.
void FitFileDialogList(QFileDialog& d);

// The folder of the open project for the dialogs that name none (empty
// without a project); the main window installs it.
void SetProjectFolder(std::function<QString()> folder);
// Where a dialog starts: its initDir, else the folder of an absolute
// proposed file, else the open project's folder, else the user's documents
// (never the program's folder or wherever the program was started).
QString StartFolderFor(const FileDialogRequest& r);

// The windows' common dialog: set the members, then ShowOpen/ShowSave.
class CommonDialog {
 public:
  QString DialogTitle;
  QString Filter;
  int FilterIndex = 1;
  QString InitDir;
  QString FileName;
  QString DefaultExt;
  int Flags = 0;
  bool CancelError = false;
  QWidget* Owner = nullptr;

  // True when a file was chosen (FileName then holds it). A cancel raises
  // vb::VbError kCdlCancel when CancelError is set, else returns false.
  bool ShowOpen();
  bool ShowSave();

 private:
  bool Run(bool save);
};

namespace testing {

struct ShownFileDialog {
  FileDialogRequest request;
  std::optional<QString> answer;
};
// Answers for the next file dialogs: a path, or nullopt for cancel.
void ScriptFileDialog(std::vector<std::optional<QString>> answers);
void ResetFileDialog();
const std::vector<ShownFileDialog>& ShownFileDialogs();
size_t PendingFileDialogAnswers();

}  // namespace testing
}  // namespace forms
