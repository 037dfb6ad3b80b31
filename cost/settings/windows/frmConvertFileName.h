// "歩掛・単価ファイルの変換": converts a labour-rate or unit-price file of
// version 11 (".b22", ".t22") of the cost data folder into a new file of
// the current edition. Left the old files, right the current ones.
#pragma once

#include <array>

#include "platform/forms/Modal.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
namespace forms {
class TextBox;
}

class frmConvertFileName : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmConvertFileName(QWidget* owner = nullptr);
  static void ShowForm(QWidget* owner = nullptr);

  std::array<QRadioButton*, 2> optKind{};  // 0 labour-rate files, 1 unit-price files
  QLineEdit* txtDir = nullptr;
  QLabel* lblTitle = nullptr;
  QListWidget* lstOld = nullptr;
  QListWidget* lstNew = nullptr;
  forms::TextBox* txtNewName = nullptr;
  QLabel* lblExt = nullptr;
  QPushButton* cmdConvert = nullptr;
  QPushButton* cmdClose = nullptr;

 private:
  void RefreshLists(int kind);
  void ConvertClicked();

  bool loading_ = false;
  int kind_ = 0;
};
