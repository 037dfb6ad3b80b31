// "維持管理コストの設定": the maintenance settings of the estimate (lift-off
// tests and re-tensioning). Works on a copy of the choices and hands the
// copy back on return; the caller keeps it only when the result is -1.
#pragma once

#include <array>

#include "cost/output/CondChoice.h"
#include "platform/forms/Modal.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
namespace forms {
class FlatButton;
class Grid;
class NumberBox;
class TextBox;
}  // namespace forms

class DlgIjikanri : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgIjikanri(QWidget* owner = nullptr);

  // -1 after OK, 0 after Cancel or the close box; either way choicedata
  // holds the dialog's record (after Cancel only the live edits of the
  // lists and check boxes, not the typed cells).
  static int16_t ShowForm(typCOND_CHOICE& choicedata, QWidget* owner = nullptr);

  forms::Grid* SprdIjikanri = nullptr;
  forms::FlatButton* PmFlatBtn1 = nullptr;
  forms::FlatButton* PmFlatBtnRitu = nullptr;
  QCheckBox* ChkLiftoffZairyou = nullptr;
  forms::FlatButton* PmFlatBtnZairyou = nullptr;
  forms::TextBox* imTZairyouName = nullptr;
  forms::NumberBox* imNZairyouTanka = nullptr;
  QGroupBox* fraHeadType = nullptr;
  std::array<QCheckBox*, 3> ChkHeadType{};
  QPushButton* cmdDefault = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

 private:
  void ShowRecord();
  void EnableJigControls(bool on);
  void RefreshLocks();
  void CellChanged(int col, int row);
  void DeleteKey();
  void OkClicked();

  typCOND_CHOICE c_{};
  bool showing_ = false;
  QList<QLabel*> jigLabels_;
};
