// "印刷プレビュー": the report image file of the cost reports, one page at a
// time at a chosen zoom, with printing.
#pragma once

#include <QtWidgets/QDialog>

class QComboBox;
class QLabel;
class QPushButton;
namespace report {
class Viewer;
}

class frmPreview : public QDialog {
 public:
  // Opens the report image file (Sorvant\SORVANT.RDF); raises vb::VbError
  // when it cannot be read.
  explicit frmPreview(QWidget* owner = nullptr);

  QLabel* lblPage = nullptr;
  QPushButton* cmdPrev = nullptr;
  QPushButton* cmdNext = nullptr;
  QComboBox* cboScale = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* CmdClose = nullptr;
  report::Viewer* JiveViewCtrl1 = nullptr;

  // The zoom list's choice applied to the viewer (also with no item chosen).
  void ApplyScale();
  void Print();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void ShowPageNumber();
  void SetPageButtons();
};
