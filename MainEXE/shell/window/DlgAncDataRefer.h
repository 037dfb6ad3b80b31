// "テンドン規格・削孔径の取り込み": brings the tendon specifications and
// drilling diameters registered under version 11.00/11.01 into the anchor
// databases, or puts those back to their delivered state.
#pragma once

#include <functional>

#include "platform/forms/Modal.h"

class QLabel;
class QGroupBox;
namespace forms {
class CommandButton;
}

class DlgAncDataRefer : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgAncDataRefer(QWidget* owner = nullptr);
  static void ShowForm(QWidget* owner = nullptr);

  QGroupBox* Frame1 = nullptr;
  QLabel* LblComment = nullptr;
  QLabel* Label1 = nullptr;
  forms::CommandButton* CmdDefault = nullptr;
  forms::CommandButton* OKButton = nullptr;
  forms::CommandButton* CancelButton = nullptr;

  // Ends the program when the anchor databases cannot be read again after an
  // import, as at start-up.
  std::function<void()> EndProgram;

  void OKButton_Click();
  void CmdDefault_Click();

 private:
  bool Reload();
};
