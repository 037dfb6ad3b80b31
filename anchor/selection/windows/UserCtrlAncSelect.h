// The method list control: the methods of a list with their standards in a
// grid, one row per standard, with a tick per standard. Ticks go straight
// into the list's IsCheck flags; the host is told by ClickCheckMark.
#pragma once

#include <QtWidgets/QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "anchor/selection/SelectionCores.h"

class QGroupBox;
class QLabel;
class QRadioButton;
namespace forms {
class Grid;
}

class UserCtrlAncSelect : public QWidget {
  Q_OBJECT
 public:
  explicit UserCtrlAncSelect(QWidget* parent = nullptr);

  // Stored only: the grid, the option pair and the comment follow at the
  // next show (or Refresh).
  int16_t AncSelectType() const { return core_.AncSelectType; }
  void SetAncSelectType(int16_t t) { core_.AncSelectType = t; }
  const std::shared_ptr<CSelectAncList>& AncSlectList() const { return core_.AncSlectList; }
  void SetAncSlectList(std::shared_ptr<CSelectAncList> list) { core_.AncSlectList = std::move(list); }
  // Valid after ClickKaisetuButton.
  int16_t ClickAncNo() const { return clickAncNo_; }
  int16_t ClickAncKata() const { return clickAncKata_; }
  // Grid height in twips, applied at show when above 0.
  double CtrlSizeHeight() const { return ctrlSizeHeight_; }
  void SetCtrlSizeHeight(double twips) { ctrlSizeHeight_ = twips; }

  // The show-time set-up: grid from the list, option, comment, style.
  void Refresh();
  const UserCtrlAncSelectCore& Core() const { return core_; }

  forms::Grid* SprdAncSelect = nullptr;
  QLabel* LblComment = nullptr;
  QGroupBox* Frame9 = nullptr;
  std::array<QRadioButton*, 2> OptAncSelection{};

 signals:
  void ClickCheckMark();
  void ClickKaisetuButton();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void SetAncList();
  void SetRowCellType(int32_t row);
  void SprdAncSelect_ButtonClicked(int col, int row, int buttonDown);
  void OptAncSelection_Click(int index);

  UserCtrlAncSelectCore core_;
  int16_t clickAncNo_ = 0;
  int16_t clickAncKata_ = 0;
  double ctrlSizeHeight_ = 0;
  bool IsInitializing = false;
  bool IsUpdating = false;
};
