// The small windows the settings window opens: the supplier contacts, the
// two help windows and the subgrade-reaction calculator.
#pragma once

#include <array>
#include <cstdint>

#include "platform/forms/Modal.h"

class QWidget;

namespace forms {
class NumberBox;
}

// "連絡先": the suppliers of the product of a type.
class frmSettingContact {
 public:
  static void ShowForm(int16_t type, QWidget* owner);
};

// "等分布荷重について": how the uniformly distributed load is formed.
// The list CmbBunken names the reference book; the drawing and the
// reference line follow it.
class DlgToubunpu {
 public:
  struct Reference {
    const char* name;  // list entry
    const char* line;  // reference line under the drawing
  };
  static const std::array<Reference, 3>& References();
  static void ShowForm(QWidget* owner);
};

// "最大曲げモーメント力の補正について".
class frmAboutMmax {
 public:
  static void ShowForm(QWidget* owner);
};

// "地盤反力係数の算出": K from the loaded area, Eo and alpha. The six values
// are copied back whatever the outcome; -1 when the user took them with 代入.
class frmN6 : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmN6(QWidget* owner = nullptr);
  static int16_t ShowForm(double& Av, double& Bv, double& Eo, double& Alfa, double& Kvo, double& K,
                          QWidget* owner = nullptr);
  void Recalculate();
  void cmdOk_Click();

  forms::NumberBox *imnAv = nullptr, *imnEo = nullptr, *imnAlfa = nullptr, *imnBv = nullptr, *imnKvo = nullptr,
                   *imnK = nullptr;
  double v_[6] = {};
  int16_t flag_ = 0;
};
