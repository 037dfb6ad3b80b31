// The reference-value dialogs of the limit-state inputs of the reaction-body
// settings form: two pickers ("参考値": bar strengths, mortar and concrete
// strengths) and three notes of the crack checks. Each names its source.
#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/Modal.h"
#include "reaction/VandraApi.h"

class QFrame;
class QLabel;
class QPushButton;

namespace forms {
class Grid;
class TextBox;
}  // namespace forms

// "鉄筋の強度": grade, characteristic yield strength and Young's modulus.
class VANDRA_API DlgTekkinKeisuu : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgTekkinKeisuu(QWidget* owner = nullptr);
  // -1 after "代入" with the values of the chosen row; 0 after "キャンセル"
  // or the close box (the arguments then carry nothing meaningful).
  static int16_t ShowForm(std::string& name, float& fyk, float& Es, QWidget* owner = nullptr);

  forms::Grid* SprdValue = nullptr;
  QFrame* Frame1 = nullptr;
  forms::TextBox* imTEs = nullptr;
  QLabel* Label1_0 = nullptr;
  QLabel* Label1_1 = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;

  int16_t result = 0;
  std::string chosenName;
  float chosenFyk = 0;
  float chosenEs = 0;

 private:
  void OKButton_Click();
};

// "モルタル・コンクリートの強度": f'ck and Ec. Mode 0 (frame material) shows
// the sentence on sprayed mortar; mode 1 (beam modulus) leaves it out.
class VANDRA_API DlgWakuKeisuu : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgWakuKeisuu(int16_t mode, QWidget* owner = nullptr);
  static int16_t ShowForm(int16_t& mode, float& fck, float& Ec, QWidget* owner = nullptr);

  forms::Grid* SprdValue = nullptr;
  QFrame* Frame1 = nullptr;
  forms::TextBox* imText1 = nullptr;
  QLabel* Label1_0 = nullptr;
  QLabel* Label1_1 = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;

  int16_t result = 0;
  float chosenFck = 0;
  float chosenEc = 0;

 private:
  void OKButton_Click();
};

// "許容ひび割れ幅".
class VANDRA_API DlgHibiwareHaba : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgHibiwareHaba(QWidget* owner = nullptr);
  forms::Grid* SprdValue = nullptr;
  QPushButton* OKButton = nullptr;
};

// "曲げひび割れの照査に関する係数".
class VANDRA_API DlgMageHibi : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgMageHibi(QWidget* owner = nullptr);
  QPushButton* OKButton = nullptr;
};

// "せん断ひび割れ".
class VANDRA_API DlgSendanHibi : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgSendanHibi(QWidget* owner = nullptr);
  QPushButton* OKButton = nullptr;
};
