// "印刷プレビュー" of the cost reports: the one preview window over the
// report image file, with the cost report's fitted zoom and its return to the
// whole page each time the window becomes active.
#pragma once

#include "platform/report/ReportView.h"

class frmPreview : public report::PreviewWindow {
 public:
  // Opens the report image file (Sorvant\SORVANT.RDF); raises vb::VbError
  // when it cannot be read.
  explicit frmPreview(QWidget* owner = nullptr);

  QPushButton*& cmdPrint = CmdPrint;

  int FitZoom(int how) const override;

 protected:
  void changeEvent(QEvent* e) override;
};
