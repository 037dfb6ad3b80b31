// "スターラップについて": the stirrup-spacing rules of two reference books.
#pragma once

#include <array>

#include "platform/forms/Modal.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace forms {
class PictureBox;
}

class frmStirrup : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmStirrup(QWidget* owner = nullptr);
  static void ShowForm(QWidget* owner);
  void CmbBunken_Click();

  QComboBox* CmbBunken = nullptr;
  forms::PictureBox* Picture1 = nullptr;
  QLabel* PicArea = nullptr;  // the rule, as text with its line breaks
  std::array<QLabel*, 2> LblBunken{};
  QPushButton* OKButton = nullptr;
};
