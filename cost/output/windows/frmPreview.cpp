/*
 * Shows the report image in the shared preview window, fits its zoom from the view size in twips
 * and returns to the whole page on activation.
 */
#include "cost/output/windows/frmPreview.h"

#include <QtCore/QEvent>
#include <QtWidgets/QComboBox>

#include "cost/output/report/ReportTexts.h"
#include "cost/output/report/frmPreviewCore.h"
#include "platform/forms/Twips.h"

frmPreview::frmPreview(QWidget* owner)
    : report::PreviewWindow(std::make_shared<report::PageListSource>(report::ReadWorkFile(costreport::ImageFile())),
                            true, {"frmPreview", "cmdPrev", "cmdNext", "cmdPrint", "CmdClose"}, owner) {}

// how 0 fits the page width; other values fit the whole page.
int frmPreview::FitZoom(int how) const {
  const double w = forms::PixelsToTwips(JiveViewCtrl1->width()), h = forms::PixelsToTwips(JiveViewCtrl1->height());
  return frmPreviewCore::CalcFitZoom(w, h, how == 0 ? frmPreviewCore::PageWidth : frmPreviewCore::WholePage);
}

void frmPreview::changeEvent(QEvent* e) {
  report::PreviewWindow::changeEvent(e);
  // Each return to the window shows the whole page again.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
    // Choosing the index already set would signal no change, so the zoom is then applied directly.
    if (cboScale->currentIndex() != frmPreviewCore::kWholePage) cboScale->setCurrentIndex(frmPreviewCore::kWholePage);
    else ApplyScale();
  }
}
