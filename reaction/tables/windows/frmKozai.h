// The steel-member editors frmKozai1 (deformed bars) to frmKozai5 (unequal
// angles), one window class for the five members, and the add-a-row dialog
// of the H-section and channel tables.
#pragma once

#include <array>
#include <cstdint>

#include "platform/forms/Modal.h"

class QGroupBox;
class QLabel;

namespace forms {
class CommandButton;
class Grid;
class NumberBox;
}  // namespace forms

namespace haneditors {
struct KozaiMember;
}

class frmKozai : public forms::FormDialog {
  Q_OBJECT
 public:
  // Opens window 1 to 5 on its catalogue file; a file that cannot be opened
  // is said and no window opens.
  static void ShowForm(int window, QWidget* owner = nullptr);

  frmKozai(const haneditors::KozaiMember& m, QWidget* owner);
  bool Load();  // false when the file could not be opened (said)

  void cmdOk_Click();
  void cmdCancel_Click();
  void cmdAdd_Click();
  void cmdDel_Click();

  const haneditors::KozaiMember& member;
  forms::Grid* spd1 = nullptr;
  QLabel* Image1 = nullptr;
  forms::CommandButton* cmdOk = nullptr;
  forms::CommandButton* cmdCancel = nullptr;
  forms::CommandButton* cmdAdd = nullptr;
  forms::CommandButton* cmdDel = nullptr;

 private:
  int32_t minRows_ = 1;
};

// "データ追加": the values of one new H-section (13 boxes) or channel (12).
class frmAddData : public forms::FormDialog {
  Q_OBJECT
 public:
  // Fills a new row of the caller's grid on OK; true when a row was added.
  static bool ShowForm(frmKozai* caller);

  explicit frmAddData(frmKozai* caller);
  void cmdOk_Click();

  QGroupBox* fraH = nullptr;
  QGroupBox* fraMizo = nullptr;
  std::array<forms::NumberBox*, 25> imNumber1{};
  forms::CommandButton* cmdOk = nullptr;
  forms::CommandButton* cmdCancel = nullptr;

 private:
  frmKozai* caller_;
  int first_ = 0, count_ = 0;
  bool added_ = false;
};
