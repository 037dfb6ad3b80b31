// "解説" of the two KTB anchor categories of the unit-price editor: which
// anchor-head parts are priced with which reaction body, with or without
// the angle-adjusting pedestal. A fixed table; it reads and changes nothing.
#pragma once

#include <cstdint>

#include "platform/forms/Modal.h"

class QLabel;
class QPushButton;
namespace forms {
class Grid;
}

class DlgKaisetuKTB : public forms::FormDialog {
  Q_OBJECT
 public:
  // tableType 0: the load-dispersion type; any other value: the tensile SC type.
  explicit DlgKaisetuKTB(int16_t tableType, QWidget* owner = nullptr);

  // Shows the dialog modally (table type 0 unless given).
  static void ShowForm(QWidget* owner, int16_t tableType = 0);

  forms::Grid* SprdKTB = nullptr;
  forms::Grid* SprdKTBSC = nullptr;
  QLabel* LblKTBSC = nullptr;
  QPushButton* OKButton = nullptr;

 private:
  int16_t tableType_ = 0;
};
