// The small dialogs of the main window: autosave settings, print settings,
// version information and the program overview.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/Modal.h"

class QCheckBox;
class QString;
class QWidget;
class QLabel;
class QPlainTextEdit;
namespace forms {
class CommandButton;
class NumberBox;
}  // namespace forms

// "自動保存": interval in minutes (1 to 60) and the two check boxes (1 on, 0 off).
class frmSet : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit frmSet(QWidget* owner = nullptr);
  // -1 after OK, else 0; the three values are copied back in every case.
  static int16_t ShowForm(int16_t& minutes, int16_t& autoSave, int16_t& confirm, QWidget* owner = nullptr);

  QCheckBox* ChkAutoSave = nullptr;
  forms::NumberBox* imNInterval = nullptr;
  QCheckBox* ChkMessageBox = nullptr;
  forms::CommandButton* CmdOK = nullptr;
  forms::CommandButton* CmdCancel = nullptr;

 private:
  void UpdateEnabling();
  int16_t minutes_ = 10, autoSave_ = 0, confirm_ = 1;
};

// "印刷設定": page numbers on the printed reports.
class DlgPrintSet : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgPrintSet(QWidget* owner = nullptr);
  // -1 after OK; the flag is copied back in every case.
  static int16_t ShowForm(bool& pageNo, QWidget* owner = nullptr);

  QCheckBox* ChkPageNO = nullptr;
  forms::CommandButton* OKButton = nullptr;
  forms::CommandButton* CancelButton = nullptr;

 private:
  bool flag_ = false;
};

// "バージョン情報 ".
class DlgVersion : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgVersion(QWidget* owner = nullptr);
  static void ShowForm(QWidget* owner = nullptr);

  QLabel* lblVersion = nullptr;
  forms::CommandButton* CmdReadme = nullptr;
  forms::CommandButton* cmdOK = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

// "プログラム概要".
class DlgGaiyou : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgGaiyou(QWidget* owner = nullptr);
  static void ShowForm(QWidget* owner = nullptr);

  forms::CommandButton* cmdOK = nullptr;
  // The branches of the tree, each from its parent's label to a child's.
  std::vector<std::pair<QLabel*, QLabel*>> branches;
  // Where a branch's line leaves its parent label: the column below the
  // start of its text.
  static int BranchColumn(const QLabel* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// "旧ファイルを読み込む場合の注意事項": shown after reading a file of version
// 17 or earlier, with the main revisions of version 18.
class DlgMsgBoxVer1800 : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgMsgBoxVer1800(QWidget* owner = nullptr);
  static void ShowForm(QWidget* owner = nullptr);
  // The numbered revision list of imText1.
  static QString RevisionText();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPlainTextEdit* imText1 = nullptr;
  QLabel* Label3 = nullptr;
  forms::CommandButton* Command1 = nullptr;
  forms::CommandButton* OKButton = nullptr;
};

// Opens a document of the program folder with the desktop's default
// application; when it is missing, or no application is registered for its
// type (kind names the type: "PDFファイル", "テキストファイル"), the user is
// told so and where the file is; refused, when given, is what an existing
// file that cannot be opened shows instead. False when it could not be opened.
bool OpenProgramDocument(const std::string& path, const QString& kind, QWidget* owner, const QString& refused = {});
// Opens a PDF manual; when it cannot be opened the user is pointed to the
// reader's download, below the home page of its publisher when the delivered
// settings give one ([WebPage] PdfReader= of Sorvant.ini).
bool OpenPdfManual(const std::string& path, QWidget* owner);
// Opens "\Readme.txt" of the program folder as above.
bool OpenReadme(QWidget* owner = nullptr);
