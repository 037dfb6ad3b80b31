// The explanation of the bar placement length, opened by the explanation
// buttons beside the placement-length setting. Reads and writes no data.
#pragma once

#include "platform/forms/Modal.h"

class QLabel;
class QPushButton;

namespace forms {
class PictureBox;
}

class DlgHaitiLen : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgHaitiLen(QWidget* owner = nullptr);

  // Shows the dialog modally, centred on its owner.
  static void ShowForm(QWidget* owner);

  forms::PictureBox* Picture1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* cmdClose = nullptr;

  // The figure: a beam section with its bars, width, cover and bar size.
  static QPixmap DrawFigure(const QSize& size);
};
