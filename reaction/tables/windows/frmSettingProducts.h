// The cost-estimate options of four products, opened by "詳細設定" of the
// settings window: joints of the PC frame and the PUC plate, the drainage
// sheet of the anchor panel, the Koala plate's correction factors.
#pragma once

#include <array>
#include <cstdint>

#include "platform/forms/Modal.h"
#include "reaction/model/HanRecords.h"

class QRadioButton;

namespace forms {
class CommandButton;
class Grid;
}  // namespace forms

// -1 after OK (the choice is then in the arguments), 0 otherwise.
class frmSettingPC {
 public:
  static int16_t ShowForm(int16_t& jointType, QWidget* owner = nullptr);
};
class frmSettingPUC {
 public:
  static int16_t ShowForm(int16_t& pucType, int16_t& jointType, QWidget* owner = nullptr);
};
class frmSettingAPL {
 public:
  static int16_t ShowForm(bool& sheetEsty, QWidget* owner = nullptr);
};

class frmSettingKoala : public forms::FormDialog {
  Q_OBJECT
 public:
  // Copies the record in and, after the window has closed, back out
  // (changed only by OK).
  static int16_t ShowForm(typHanInf& hanInf, QWidget* owner = nullptr);

  frmSettingKoala(const typHanInf& h, QWidget* owner);
  void cmdOk_Click();

  forms::Grid* spdUnpan = nullptr;
  forms::Grid* spdKoubai = nullptr;
  std::array<QRadioButton*, 2> OpnDoshitu{};
  forms::CommandButton* cmdOk = nullptr;
  forms::CommandButton* cmdCancel = nullptr;
  typHanInf rec;
  int16_t result = 0;
};
