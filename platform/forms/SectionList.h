// The section-list control: the standard sections of one frame for viewing
// and editing, with their check marks, and the frame's common values.
// The control edits the frame object it shows in place, so whoever holds the
// frame (a frame collection) sees the edits.
#pragma once

#include <QtWidgets/QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/forms/SectionFrame.h"

class QLabel;
class QTableWidget;
class QTableWidgetItem;

namespace forms {

class NumberBox;

class SectionListControl : public QWidget {
  Q_OBJECT
 public:
  explicit SectionListControl(QWidget* parent = nullptr, const QString& name = {});

  // Bar names joined with Tab characters; bar indexes count from 1 in it.
  void SetTekkinNameList(const QString& tabJoined);
  QStringList TekkinNames() const { return barNames_; }

  bool HasKaisetu() const { return hasKaisetu_; }
  void SetHasKaisetu(bool on);
  bool IsEdit() const { return isEdit_; }
  void SetIsEdit(bool on);
  // One check mark at most; the checked row is the chosen row.
  bool IsSingleSelect() const { return singleSelect_; }
  void SetIsSingleSelect(bool on);
  // 0: the placement length is entered, 1: the cover to the bar centre,
  // -1: neither is asked for.
  int HaitiLenMode() const { return haitiLenMode_; }
  void SetHaitiLenMode(int mode);
  // Beams (frames) or plates: plates have no effective depth to enter.
  bool BeamMode() const { return beamMode_; }
  void SetBeamMode(bool on);
  // Display switches 1..4: check column, bar columns, common values, stirrup columns.
  bool DisplaySwitch(int n) const;
  void SetDisplaySwitch(int n, bool on);

  void ShowFrame(std::shared_ptr<SectionFrame> frame);
  std::shared_ptr<SectionFrame> Frame() const { return frame_; }
  void Redisplay();

  // The chosen section (from 1); 0 when none.
  int ChosenRow() const;
  void SetChosenRow(int row1);

  QTableWidget* Table() const { return table_; }
  // Writes the text of a cell as the user would type it (tests use it too).
  void EditCell(int row1, int column, const QString& text);

  enum Column {
    colSelect,
    colB,
    colH,
    colD,
    colHaitiLen,
    colShinKaburi,
    colIndexMin,
    colIndexMax,
    colMaxNum,
    colStirrup,
    colStirrupIndex,
    colStirrupNum,
    colStirrupMin,
    colStirrupMax,
    colCount
  };

 signals:
  void Changed();

 private:
  void Rebuild();
  void ApplyColumnVisibility();
  void OnItemChanged(QTableWidgetItem* item);
  QString CellText(const SectionItem& s, int column) const;
  void StoreCell(SectionItem& s, int column, const QString& text);
  void StoreCommon();

  QStringList barNames_;
  bool hasKaisetu_ = false;
  bool isEdit_ = true;
  bool singleSelect_ = false;
  int haitiLenMode_ = 0;
  bool beamMode_ = true;
  std::array<bool, 4> switches_{true, true, true, true};
  std::shared_ptr<SectionFrame> frame_;
  QTableWidget* table_ = nullptr;
  QWidget* commonPanel_ = nullptr;
  NumberBox* minKaburi_ = nullptr;
  NumberBox* suiheiAki_ = nullptr;
  NumberBox* stirrupMarume_ = nullptr;
  QLabel* kaisetu_ = nullptr;
  bool filling_ = false;
};

}  // namespace forms
