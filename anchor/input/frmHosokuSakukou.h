// "削孔径について": the main drilling diameters of the cost standard, from
// which the user takes one. One dialog for every caller: the anchor settings
// window asks with (diameter, ok), the layout conditions with the Boolean
// result.
#pragma once

#include <cstdint>

#include "anchor/MorlakApi.h"
#include "platform/forms/Modal.h"

class QLabel;
class QPushButton;
namespace forms {
class Grid;
}

class MORLAK_API frmHosokuSakukou : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit frmHosokuSakukou(QWidget* owner = nullptr);

  // -1 when "代入" was pressed (diameter = the chosen row's mm), else 0 with
  // the diameter unchanged.
  static int16_t ShowForm(int32_t& diameter, QWidget* owner = nullptr);
  static void ShowForm(int32_t& diameter, int16_t& ok, QWidget* owner = nullptr);

  // Diameter of grid row 1..5.
  static int32_t DiameterOfRow(int32_t row);

  QLabel* Label1 = nullptr;
  forms::Grid* SprdFai = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;

 private:
  int32_t chosen_ = 0;
};
