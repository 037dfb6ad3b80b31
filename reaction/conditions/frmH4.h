// "仮想梁幅の選択": the formula and limit of the virtual beam width of the
// plate types, exchanged through the component's KasouHanInf.
#pragma once

#include <array>

#include "platform/forms/Modal.h"
#include "reaction/model/HanRecords.h"

class QRadioButton;

namespace forms {
class NumberBox;
class PictureBox;
}  // namespace forms

class frmH4 : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmH4(QWidget* owner = nullptr);
  // Shows the dialog on KasouHanInf; OK writes the edited copy back.
  static void ShowForm(QWidget* owner);

  std::array<forms::PictureBox*, 8> Picture1{};
  std::array<QRadioButton*, 8> optHarihaba{};
  forms::NumberBox* imnAncPlate = nullptr;
  std::array<QRadioButton*, 2> Option1{};

  const typHanInf& WorkRecord() const { return work_; }

 private:
  void SelectFormula(int i);
  void Paint();
  typHanInf work_{};
};
