// "配置のり面指定": the slope-range dialog, modeless over the automatic-
// calculation window, whose cross-section view picks the range's ends while
// it is open. Its logic is Norimen_SelectCore; this window shows the point
// grid, the length and angle of the range and its options.
#pragma once

#include <QtWidgets/QDialog>
#include <array>
#include <cstdint>
#include <functional>

#include "MainEXE/layout/core/Norimen_SelectCore.h"
#include "platform/forms/Pictures.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
namespace forms {
class CommandButton;
class FlatButton;
class Grid;
class NumberBox;
class TextBox;
}  // namespace forms

// What the dialog needs of the window it belongs to.
class NorimenHost {
 public:
  virtual ~NorimenHost() = default;
  virtual float Norimen_Line(int r, bool isSelect) = 0;
  virtual void DRAW_Picture_Aria(float x, float y, bool typedPair) = 0;
  virtual void ALL_Redraw() = 0;
  virtual void Form_EnabledCtrl(bool enabled) = 0;
};

class Norimen_Select : public QDialog {
  Q_OBJECT
 public:
  Norimen_Select(NorimenHost& host, QWidget* owner);
  ~Norimen_Select() override;

  // Opens modeless at (left, top) twips; the OK flag (always false here).
  int16_t ShowForm(int32_t left, int32_t top, int16_t line);

  void SetDataNorinaga(int r);
  void SetPointBackColor(int32_t newRow, int32_t oldRow);
  int CurrentRange() const;
  layout::Norimen_SelectCore& Core() { return core_; }
  // While the window writes a picked point into the grid, the grid's change
  // is not taken as a typed pair.
  void SetWritingPick(bool on) { updating_ = on; }

  QComboBox* CmbNorimen = nullptr;
  forms::CommandButton* CmdReplacement = nullptr;
  forms::CommandButton* CmdClear = nullptr;
  forms::Grid* vaSpread1 = nullptr;
  std::array<QRadioButton*, 2> OptNoriType{};
  // The range kind: image 1 or 3 of ImageListHani for the line type, one
  // more with excluded sections.
  forms::PictureBox* PicHani = nullptr;
  QCheckBox* Check2 = nullptr;
  std::array<forms::NumberBox*, 2> imNumber1{};
  // The labels of the exclusion boxes, the effective length and the memo.
  std::array<QLabel*, 7> LblJyogai{};
  forms::NumberBox* imNNoriLen = nullptr;
  forms::TextBox* TxtMemo = nullptr;
  std::array<QRadioButton*, 5> Option2{};
  std::array<forms::NumberBox*, 5> imNPich{};  // 1..4
  std::array<QLabel*, 5> LblPichTani{};         // 1..4, the units
  // The start mode: image mode + 1 of ImageListHaitiType.
  forms::PictureBox* PicHaiti = nullptr;
  QLabel* LblSeigenKukan = nullptr;
  std::array<QRadioButton*, 3> OptAncEnd{};
  QLabel* LblposSame = nullptr;
  std::array<forms::NumberBox*, 2> imNAncEndPich{};
  std::array<QLabel*, 2> LblAncEndPichTani{};
  forms::NumberBox* imNMaxAnc = nullptr;
  forms::FlatButton* PmFlatBtnKaisetu = nullptr;
  forms::CommandButton* CmdOK = nullptr;
  forms::CommandButton* CmdCancel = nullptr;

  // Runs when the dialog has closed (by any way).
  std::function<void()> Closed;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Build();
  void ShowHaniData(int r);
  void CmbNorimen_Click(int r);
  // The switch to range r: the view redrawn, the range shown, its length and
  // angle, the top point to pick next.
  void ShowRange(int r);
  void SetJyogaiEnabled(bool e);
  void SetHaniPicture(int t);
  void SetJyogaiLength(int k);
  void SetAncEndSameEnabled(int k);
  void SetSeigenKukanCaption(int k);
  void SetPosSameCaption(int r);
  void OnGridChange(int col, int row);
  void Finish();

  NorimenHost& host_;
  forms::ImageList ImageListHani, ImageListHaitiType;
  layout::Norimen_SelectCore core_;
  int lastShown_ = 0;
  bool updating_ = false;
  bool finished_ = false;
  int16_t line_ = 0;
};
