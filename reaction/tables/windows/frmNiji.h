// The size tables of the precast products (frmNijiPC ... frmNijiESCON,
// frmNijiAS, frmNijiASRC: one window class, one member per product) and the
// ZIVOV standard-member window.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/forms/Modal.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace forms {
class CommandButton;
class Grid;
}  // namespace forms

namespace haneditors {
struct NijiMember;
}

class frmNiji : public forms::FormDialog {
  Q_OBJECT
 public:
  // Edit mode (IsChange) opens on the member's first sub-type and saves on
  // OK; view mode opens on subType, locked, with "閉じる" only. A file that
  // cannot be opened is said and no window opens.
  static void ShowForm(int16_t typeHan, bool IsChange, int16_t subType, QWidget* owner = nullptr);

  frmNiji(const haneditors::NijiMember& m, bool isChange, int16_t subType, QWidget* owner);
  bool Load();
  void opt1_Click(int index);
  void cmdOk_Click();

  const haneditors::NijiMember& member;
  QGroupBox* Frame2 = nullptr;
  std::vector<QRadioButton*> opt1;
  forms::Grid* spd1 = nullptr;
  QLabel* Label1 = nullptr;
  forms::CommandButton* cmdOk = nullptr;
  forms::CommandButton* cmdCancel = nullptr;

 private:
  bool isChange_;
  int16_t sub_;
};

class frmNijiZIVOV2 : public forms::FormDialog {
  Q_OBJECT
 public:
  // isChange 0 views only ("閉じる").
  static void ShowForm(int16_t isChange, QWidget* owner = nullptr);

  frmNijiZIVOV2(int16_t isChange, QWidget* owner);
  void cmdOk_Click();

  forms::Grid* vaSpread2 = nullptr;
  forms::Grid* spdShikiita = nullptr;
  forms::CommandButton* cmdOk = nullptr;
  forms::CommandButton* cmdCancel = nullptr;
};
