// "計算結果の並べ替え": the three sort keys of the automatic-calculation
// results and their directions, kept in the project.
#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/forms/Modal.h"

class QComboBox;
class QRadioButton;
namespace forms {
class CommandButton;
}

class frmSort : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit frmSort(QWidget* owner = nullptr);

  // -1 after OK (the project's keys stored), 0 for cancel or the close box.
  static int16_t ShowForm(QWidget* owner = nullptr);

  struct KeyItem {
    const char* text;
    int16_t code;
  };
  // The keys offered: the construction-day keys only when days are
  // calculated, the maintenance key only with maintenance.
  static std::vector<KeyItem> Items(bool days, bool ijikanri);
  // Index of the first item with the code; -1 when none.
  int FindItem(int list, int16_t code) const;

  std::array<QComboBox*, 3> Combo1{};
  std::array<std::array<QRadioButton*, 2>, 3> sortkey{};  // "sortkey1(0)" ... "sortkey3(1)"
  forms::CommandButton* CmdDefault = nullptr;
  forms::CommandButton* Command1 = nullptr;
  forms::CommandButton* Command2 = nullptr;

 private:
  void Select(int list, int16_t code);
  std::array<int16_t, 3> key_{};
  std::array<int16_t, 3> order_{};
};
