// The dialog "CADから挿入": a CAD file opened and shown, its layers chosen
// for the roles of the cross-section, the coordinates corrected by a scale
// factor and a move of one end, the bottom elevation, and a preview of what
// the import takes. OK checks the corrected ends against the limits and
// converts the chosen layers (cadimport::CadImporter holds the logic).
#pragma once

#include <QtWidgets/QWidget>
#include <array>

#include "MainEXE/interchange/cadimport/CadImport.h"
#include "platform/forms/Modal.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace cad {
class CadView;
}
namespace forms {
class Grid;
}

namespace cadimport {

// The frame the preview draws into.
class PreviewFrame : public QWidget {
  Q_OBJECT
 public:
  PreviewFrame(CadImporter& c, QWidget* parent);
  // The geometry of the last painting.
  const Preview& Last() const { return last_; }
  // Draws the preview on a painter of the frame's size (also for pictures).
  void Render(QPainter& p);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  CadImporter& c_;
  Preview last_;
};

class CCadInsertDlg : public forms::FormDialog {
  Q_OBJECT
 public:
  CCadInsertDlg(CadImporter& c, QWidget* owner = nullptr);
  // 1 when closed with OK (the conversion is in Result()), 0 otherwise.
  static int ShowForm(CadImporter& c, ImportResult& result, QWidget* owner = nullptr);

  QPushButton* CmdOpenFile = nullptr;                // "ファイルを開く"
  std::array<QLabel*, kRoles> LblLayer{};
  std::array<QComboBox*, kRoles> CmbLayer{};
  forms::Grid* GrdRead = nullptr;                    // "読込座標 (m)"
  QLineEdit* TxtScale = nullptr;                     // "補正倍率："
  QSpinBox* SpnScale = nullptr;
  forms::Grid* GrdCorrected = nullptr;               // "補正後座標 (m)"
  QCheckBox* ChkMove = nullptr;                      // "座標を移動する"
  QRadioButton* OptLeft = nullptr;                   // "左端を指定"
  QRadioButton* OptRight = nullptr;                  // "右端を指定"
  forms::Grid* GrdMoved = nullptr;                   // "移動後座標 (m)"
  QWidget* FraBottom = nullptr;                      // "底面標高"
  QCheckBox* ChkAutoBottom = nullptr;                // "底面標高を自動設定"
  QLineEdit* TxtBottom = nullptr;
  cad::CadView* CadFile = nullptr;                   // the opened file
  PreviewFrame* FraPreview = nullptr;
  QPushButton* CmdOK = nullptr;
  QPushButton* CmdCancel = nullptr;

  // Opens the file at path as the open button does after its file dialog.
  bool OpenFile(const QString& path);
  void OnOpenFile();
  void OnLayerChange();
  void OnScaleKillFocus();
  // The spin's arrows: up makes the factor larger.
  void OnScaleSpin(bool up);
  void OnMoveCheck();
  void OnAutoBottomCheck();
  void OnBottomKillFocus();
  void OnMovedGridChange();
  void OnOK();
  const ImportResult& Result() const { return result_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The fields into the importer; false (with the message) for a factor
  // that is no number or lies outside 1e-8 .. 1e7, or a bottom that is no number.
  bool ReadFields();
  void WriteFields();
  void WriteGrids();
  void UpdateMoveControls();
  void Redraw();
  CadEndPoints TypedMoved() const;

  CadImporter& c_;
  ImportResult result_;
  bool filling_ = false;
};

}  // namespace cadimport
