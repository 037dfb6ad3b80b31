// The calculation-condition windows of the frame and plate types: one frame
// (working copies of the records and section objects, the design anchor
// force with Td', the ground-bearing line, the section grid with its
// reinforcement and placement-length choices, the tabs of the three
// controls, the buttons) that frmCalc1 to frmCalc4 complete.
#pragma once

#include <QtWidgets/QDialog>
#include <array>
#include <memory>

#include "platform/forms/Modal.h"
#include "reaction/model/DataDanmen.h"
#include "reaction/model/HanRecords.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class UserCtrlTekkin;
class UserCtrlShiatu;
class UserCtrlAncPlate;

namespace forms {
class CommandButton;
class FlatButton;
class Grid;
class NumberBox;
class PictureBox;
class TabControl;
}  // namespace forms

class frmCalcBase : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmCalcBase(QWidget* owner);

  // Opens the condition window of the current record's type (types 0 to 4
  // and 24, ZIVOV 5, the precast products 6 to 23); false for other types.
  static bool ShowForType(int16_t typeHan, QWidget* owner);

  const typHanInf& WorkRecord() const { return work_; }
  const typHan2Inf& WorkRecord2() const { return work2_; }

  forms::TabControl* SSTab1 = nullptr;
  forms::NumberBox* imnSekkeiAnchor = nullptr;
  std::array<QLabel*, 3> lblHosei{};
  QLabel* LblJibanshiji = nullptr;
  QLabel* LblJibanshijiHantei = nullptr;
  std::array<forms::Grid*, 2> spdKeijou{};
  QComboBox* CmbHaikin = nullptr;
  QComboBox* CmbDanmen = nullptr;  // frame and cross-block forms only
  std::array<QRadioButton*, 2> OptHaitiLen{};
  forms::FlatButton* PmFlatBtnStirrup = nullptr;
  forms::CommandButton* CmdYuukou = nullptr;
  forms::PictureBox* imgKeijou = nullptr;
  UserCtrlTekkin* UCtrlTekkin = nullptr;
  UserCtrlShiatu* UCtrlShiatu = nullptr;
  UserCtrlAncPlate* UCtrlAncPlate = nullptr;
  std::array<forms::CommandButton*, 4> cmdButton{};

 protected:
  // Lays out the tabs, the Td frame, the shape frame (caption), the
  // section frame with the grid and the rebar control, and the buttons.
  void BuildFrame(const QString& shapeCaption, bool withShapeCombo, bool withHaitiLen);
  // Opening steps shared by every form, up to the Td box.
  void OpenCommon();
  // Hands the working records to the three controls and sets CmbHaikin.
  void FinishOpening();

  void SetJibanshijiLabel();
  virtual void SetHaitiLenCaption();
  void GetSpdDanmen();
  virtual void GetTabData(int tab);
  // "標準断面": the chosen section's objects become the form's; the form
  // puts its sizes into the record and the grid.
  void CmdYuukou_Click();
  virtual void ApplyStandardSection(const CDataDanmen& d) = 0;
  // Selects the placement-length option as the user's click would.
  void SelectHaitiLen(int16_t type);
  // A section value of the standard table; not entered gives 0.
  static float SectionValue(int32_t v);
  static float SectionValue(float v);
  // b, h, d, placement length and cover of the section for both beams.
  void SectionToBothBeams(const CDataDanmen& d);
  void SetDataTekkin();
  void SetDataShiatu();
  void SetDataAncPlate();
  void Store();
  // Writes the section record into the section grid.
  virtual void FillSectionGrid() = 0;
  virtual void ShapeCellChanged(int col) = 0;
  virtual void SectionCellChanged() = 0;
  virtual void CmbHaikin_Click();
  virtual void TabChanged(int previous);
  virtual void Calculate();
  // Whether the active cell of the section grid may go to newRow.
  virtual bool SectionMoveAllowed(int newRow, int* redirectRow);
  // The result of 計算 (limitState: the limit-state method of frames).
  virtual bool ResultIsLimitState() const { return false; }
  void ShowResult();
  void SetupShapeCell(int col, int row, int decimals, double min, double max, bool isInteger = false);
  void SetupSectionGrid();
  void cmdButton_Click(int index);
  void ReadShapeGrid();
  void WriteShapeGrid();

  typHanInf work_{};
  typHan2Inf work2_{};
  std::shared_ptr<CDataDanmenCommon> common_;
  std::shared_ptr<CDataTekkinRange> tekkin_;
  std::shared_ptr<CDataStirrupRange> stirrup_;
  std::shared_ptr<CHanInf> holder_;
  int lastRow_ = 5;
  QGroupBox* shapeFrame_ = nullptr;
  QGroupBox* sectionFrame_ = nullptr;
  QWidget* sectionOptions_ = nullptr;
  bool loading_ = false;
};

// Types 0 and 1.
class frmCalc1 : public frmCalcBase {
  Q_OBJECT
 public:
  explicit frmCalc1(QWidget* owner = nullptr);
  void SetCmbEnabled();
  void SetShiatsuBeamWidth();

 protected:
  void FillSectionGrid() override;
  void ShapeCellChanged(int col) override;
  void SectionCellChanged() override;
  void ApplyStandardSection(const CDataDanmen& d) override;
  bool ResultIsLimitState() const override { return work_.WakuCalcType == 0; }
  void CmbDanmen_Click();
  void ShowSectionColumns();
};

// Types 2 (flat block), 24 (universal board), 3 (cross block), 4 (continuous plate).
class frmCalcPlate : public frmCalcBase {
  Q_OBJECT
 public:
  explicit frmCalcPlate(int16_t typeHan, QWidget* owner = nullptr);

  QLabel* LblKasou = nullptr;
  forms::CommandButton* cmdKeijou = nullptr;
  std::array<forms::NumberBox*, 5> imNumber2{};
  QLabel* Lbl_up = nullptr;
  QLabel* Label8 = nullptr;

 protected:
  void FillSectionGrid() override;
  void ShapeCellChanged(int col) override;
  void SectionCellChanged() override;
  void ApplyStandardSection(const CDataDanmen& d) override;
  void CmbHaikin_Click() override;
  void GetTabData(int tab) override;
  void TabChanged(int previous) override;
  void Calculate() override;
  bool SectionMoveAllowed(int newRow, int* redirectRow) override;
  void SetHaitiLenCaption() override;
  void CopyBeamWidthsToBearing();
  void ShowPunching();
  void cmdKeijou_Click();
  void CmbDanmen_Click();
  bool IsCross() const { return type_ == 3; }
  bool IsRenzoku() const { return type_ == 4; }
  bool IsUniversalBoard() const { return type_ == 24; }
  int16_t type_;
};
