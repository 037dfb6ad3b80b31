// "ファイル保存": the save-as dialog of the cost-data editors. The editor sets
// the folder and the file kind, shows it modally and saves under fileName()
// only when CloseNo() is 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/Modal.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace forms {
class TextBox;
}

class frmFileName : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmFileName(QWidget* owner = nullptr);

  // 0 labour rates (".b180"), otherwise prices (".t180"); the list shows the
  // files of that extension.
  void SetFileKind(uint8_t kind);
  // The folder of the file list (a native path).
  void SetFolder(const std::string& folder);
  // Shows the list's folder in the path box.
  void PathDisp();
  // Modal; afterwards CloseNo() and fileName().
  void ShowModal();
  uint8_t CloseNo() const { return closeNo_; }
  const std::string& fileName() const { return fileName_; }

  // The dialog on the Sorvant folder: the chosen name, or empty after Cancel.
  static std::string ShowForm(uint8_t kind, QWidget* owner = nullptr);

  QListWidget* File1 = nullptr;
  QLineEdit* txtPath = nullptr;
  forms::TextBox* txtFileName = nullptr;
  QLabel* lblExt = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

 private:
  void Refresh();
  void OkClicked();

  uint8_t kind_ = 0;
  std::string ext_ = ".b180";
  std::string folder_;
  std::vector<std::string> files_;
  uint8_t closeNo_ = 0;
  std::string fileName_;
};
