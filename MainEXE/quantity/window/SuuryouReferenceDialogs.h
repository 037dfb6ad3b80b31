// The reference lists of the quantity-conditions window's "参考値" buttons
// for the drilling diameter and the tension allowance, from the tendon
// catalogue of the chosen method.
#pragma once

#include <QtWidgets/QLabel>
#include <cstdint>
#include <string>

#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/grid/Grid.h"

namespace suuryouwin {

// The material a reference list is opened on. selectIndex: the nominal
// list's index + 1 (0 none).
struct ReferenceMaterial {
  int16_t kouzai = -1, kouhou = -1, kikaku = -1, selectIndex = 0;
  std::string kouhouName, kikakuName;
};

// "削孔径の参照": the tendons' drilling diameters by drilling type, the
// method's standard type ticked, and the main diameters of the estimation
// standard; "代入" gives the diameter in the box (mm).
class DlgSuuryouSakukoukeiList : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgSuuryouSakukoukeiList(const ReferenceMaterial& m, QWidget* owner = nullptr);
  static bool ShowForm(const ReferenceMaterial& m, int32_t& diameter, QWidget* owner = nullptr);

  QLabel *LblKouhou, *LblKikaku;
  forms::Grid *SprdKikaku, *SprdFai;
  forms::NumberBox* imNFai;
  forms::CommandButton *OKButton, *CancelButton;

  bool IsOK = false;
  int32_t Diameter = 0;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void TakeCell(forms::Grid& g, int col, int row);
  void OKButton_Click();
};

// "緊張余長の参照": the tendons' tension allowances; "代入" gives the one of
// the active row (mm, 0 when it has none).
class DlgSuuryouYotyouList : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgSuuryouYotyouList(const ReferenceMaterial& m, QWidget* owner = nullptr);
  static bool ShowForm(const ReferenceMaterial& m, int32_t& allowance, QWidget* owner = nullptr);

  QLabel *LblKouhou, *LblKikaku;
  forms::Grid* SprdKikaku;
  forms::CommandButton *OKButton, *CancelButton;

  bool IsOK = false;
  int32_t Allowance = 0;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void OKButton_Click();
  bool rowChosen_ = false;
};

}  // namespace suuryouwin
