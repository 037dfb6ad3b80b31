// The drilling-diameter registration dialog: for each member and steel type
// of a tendon category, the standard drilling type (row 1 of the grid) and
// the drilling diameter of every tendon for each of the five drilling types.
// What it shows is saved when the user leaves a member or a steel type and
// on OK. The logic lives in tendonspec (DrillCore.h).
#pragma once

#include <array>
#include <cstdint>

#include <QtCore/QString>

#include "anchor/input/tables/TableDialogs.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
namespace forms {
class Grid;
}

class cdlgS2 : public TableDialog {
  Q_OBJECT
 public:
  // Loads the category set with tendonspec::SetCategory; Tag() is "ERR"
  // when the catalogue could not be read.
  explicit cdlgS2(QWidget* owner = nullptr);
  QComboBox* cboTendon = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 7> optType{};
  forms::Grid* vaSpread1 = nullptr;
  QPushButton* cmdEntry = nullptr;
  const QString& Tag() const { return tag_; }
  // The column headers of the five drilling types from the member's names.
  void SetDrillTypeHeaders() { Headers(); }

 protected:
  bool OnOK() override;

 private:
  void MemberSwitch(int p);
  void SteelSwitch(int s);
  bool FillGrid();
  void FormatRows();
  void Headers();
  // The standard drilling type ticked (1 to 5) after the check; negative
  // when none or several are ticked (said so, the last ticked box again).
  int16_t CheckSakuType();
  bool SaveAll();
  // The save with the standard type already checked.
  bool SaveChecked(int16_t type);
  // A switch's save: a failure closes the component's windows.
  bool SaveOrFail();

  QString tag_;
  int16_t intBusy_ = 0;
  int16_t intSakuCol_ = 0;
  int16_t intOldValue_ = 0;
  int16_t intPrevIndex_ = 0;
  int16_t intCategoryCode_ = 0;
};

namespace ancwindows {

// The 削孔径 item of the main menu: the drilling-diameter dialog of the
// category at `index` in menu order.
void mnuSSaku(int16_t index, QWidget* owner = nullptr);

}  // namespace ancwindows
