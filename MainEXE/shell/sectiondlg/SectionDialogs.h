// The small modal dialogs of the cross-section input: the arc type of a
// slip-surface point, the single arc and its choice among several arcs, the
// slip-surface gradient note, the display range, the soil-class colours,
// the order of the slope ranges and the copy of coordinate lines.
#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <vector>

#include "MainEXE/terrain/TerrainData.h"
#include "common/widgets/PmColorDialog.h"
#include "platform/forms/Modal.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
namespace forms {
class CommandButton;
class Grid;
class NumberBox;
}  // namespace forms

// "円弧のタイプ": six picture buttons Command4(0..5) and キャンセル.
class Enko_type : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit Enko_type(QWidget* owner = nullptr);
  // -1 with intVal set to the chosen code, 0 (intVal unchanged) otherwise.
  static int16_t ShowForm(int16_t& intVal, QWidget* owner = nullptr);
  std::array<forms::CommandButton*, 6> Command4{};
  forms::CommandButton* CmdCancel = nullptr;
  int16_t chosen = 0;
};

// "単円弧の設定": centre X, centre Y and radius (-1e308 = empty).
class frmTanenko : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit frmTanenko(QWidget* owner = nullptr);
  static int16_t ShowForm(float& Ftop, float& FLeft, double& x, double& y, double& r, QWidget* owner = nullptr);
  std::array<forms::NumberBox*, 3> imNumber{};
  forms::CommandButton* CmdOK = nullptr;
  forms::CommandButton* CmdCancel = nullptr;
};

// "円弧の選択": the arcs between consecutive crossings.
class frmTanenkoList : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit frmTanenkoList(QWidget* owner = nullptr);
  static int16_t ShowForm(float& Ftop, float& FLeft, const std::vector<typZahyou>& crossings, int16_t& retIndex,
                          QWidget* owner = nullptr);
  forms::Grid* vaSpread1 = nullptr;
  forms::CommandButton* CmdOK = nullptr;
  forms::CommandButton* CmdCancel = nullptr;
};

// "すべり面勾配について".
class frmHosokuKakudo : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit frmHosokuKakudo(QWidget* owner = nullptr);
  static void ShowForm(QWidget* owner = nullptr);
};

// "表示範囲の設定": edits a copy of the display range.
class landform_M : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit landform_M(typHyoujiHani& range, QWidget* owner = nullptr);
  static int16_t ShowForm(typHyoujiHani& range, QWidget* owner = nullptr);
  // lower X, upper X, lower Y, upper Y, width, height, grid X, grid Y, scale X, scale Y
  std::array<forms::NumberBox*, 10> imNumber{};
  QCheckBox* ChkJiku = nullptr;
  QCheckBox* ChkGrid = nullptr;
  forms::CommandButton* CmdOK = nullptr;
  forms::CommandButton* CmdCancel = nullptr;

 private:
  void Refresh();
  void OnOK();
  typHyoujiHani& range_;
  typHyoujiHani work_;
};

// "地層の配色設定": the fill colour of each soil class.
class DlgTisouColor : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgTisouColor(QWidget* owner = nullptr);
  // Edits shellsettings' soil-class colours; -1 after OK (file written).
  static int16_t ShowForm(QWidget* owner = nullptr);
  std::array<QLabel*, 11> PicColor{};
  forms::CommandButton* CmdDefault = nullptr;
  forms::CommandButton* CmdOK = nullptr;
  forms::CommandButton* CmdCancel = nullptr;
  // Double click on swatch i (tests call it as the mouse does).
  void PicColor_DblClick(int i);
  std::array<int32_t, 11> colors{};

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Paint(int i);
  PmColorDialog chooser_;
};

// "のり面指定範囲の並べ替え".
class Norimen_Replacement : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit Norimen_Replacement(QWidget* owner = nullptr);
  static int16_t ShowForm(std::array<int16_t, 10>& replace, const std::array<double, 10>& norinagasa,
                          QWidget* owner = nullptr);
  forms::Grid* SprdList = nullptr;
  forms::CommandButton* CmdOK = nullptr;
  forms::CommandButton* CmdCancel = nullptr;
  std::array<int16_t, 10> order{};

 private:
  void OnChange(int col, int row);
  bool guard_ = false;
};

// "座標データコピー": the source line of a copy onto the page's line.
class frmZahyouCopy : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit frmZahyouCopy(QWidget* owner = nullptr);
  static int16_t ShowForm(int16_t& Moto, int16_t& Saki, int16_t TabType, int16_t TisouType, QWidget* owner = nullptr);
  QComboBox* CmbMoto = nullptr;
  QLineEdit* TxtSaki = nullptr;
  forms::CommandButton* CmdCopy = nullptr;
  forms::CommandButton* CmdCancel = nullptr;
};

// Text of a line number of the copy list: 地表面, すべり面, 定着地盤, 地層線 ①.., 境界OUT.
QString ZahyouLineText(int line);
// "地層線 " and the circled number of stratum line k (0 = ①).
QString StratumLineText(int k);
