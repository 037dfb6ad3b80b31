#include "cost/output/windows/frmPreview.h"

#include <QtCore/QEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "cost/output/report/ReportTexts.h"
#include "cost/output/report/frmPreviewCore.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/report/ReportView.h"
#include "platform/vb/vb.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

frmPreview::frmPreview(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmPreview"));
  setWindowTitle(QStringLiteral("印刷プレビュー"));
  setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint) & ~Qt::WindowMinimizeButtonHint);
  setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
  lblPage = new QLabel(this);
  lblPage->setObjectName(QStringLiteral("lblPage"));
  lblPage->setAlignment(Qt::AlignCenter);
  lblPage->setGeometry(13, 12, 90, 22);
  cmdPrev = new QPushButton(QStringLiteral("◀"), this);
  cmdPrev->setObjectName(QStringLiteral("cmdPrev"));
  cmdPrev->setGeometry(108, 8, 32, 30);
  cmdNext = new QPushButton(QStringLiteral("▶"), this);
  cmdNext->setObjectName(QStringLiteral("cmdNext"));
  cmdNext->setGeometry(142, 8, 32, 30);
  cboScale = new QComboBox(this);
  cboScale->setObjectName(QStringLiteral("cboScale"));
  for (const char* t : frmPreviewCore::kScales) cboScale->addItem(QString::fromUtf8(t));
  cboScale->setGeometry(184, 10, 170, 26);
  cmdPrint = new QPushButton(QStringLiteral("印刷"), this);
  cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
  cmdPrint->setGeometry(364, 8, 80, 30);
  CmdClose = new QPushButton(QStringLiteral("閉じる"), this);
  CmdClose->setObjectName(QStringLiteral("CmdClose"));
  CmdClose->setGeometry(448, 8, 80, 30);
  JiveViewCtrl1 = new report::Viewer(this);

  // Opening: the report image file at page 1.
  JiveViewCtrl1->ViewFile(costreport::ImageFile());
  JiveViewCtrl1->ViewPage(1);
  JiveViewCtrl1->ViewSetting8 = 1;
  JiveViewCtrl1->ViewLastPage = JiveViewCtrl1->ViewPageCount();
  JiveViewCtrl1->ViewSetting9 = 1;
  ShowPageNumber();
  SetPageButtons();
  cboScale->setCurrentIndex(frmPreviewCore::kWholePage);

  connect(cboScale, &QComboBox::currentIndexChanged, this, [this] { ApplyScale(); });
  connect(cmdNext, &QPushButton::clicked, this, [this] {
    JiveViewCtrl1->NextPage();
    ShowPageNumber();
    SetPageButtons();
  });
  connect(cmdPrev, &QPushButton::clicked, this, [this] {
    JiveViewCtrl1->PrevPage();
    ShowPageNumber();
    SetPageButtons();
  });
  connect(cmdPrint, &QPushButton::clicked, this, [this] { Print(); });
  connect(CmdClose, &QPushButton::clicked, this, [this] { reject(); });
  resize(1000, 800);
  setWindowState(windowState() | Qt::WindowMaximized);
}

void frmPreview::ShowPageNumber() {
  lblPage->setText(Q(frmPreviewCore::PageLabel(JiveViewCtrl1->ViewPage(), JiveViewCtrl1->ViewPageCount())));
}

void frmPreview::SetPageButtons() {
  cmdNext->setEnabled(frmPreviewCore::NextEnabled(JiveViewCtrl1->ViewPage(), JiveViewCtrl1->ViewLastPage));
  cmdPrev->setEnabled(frmPreviewCore::PrevEnabled(JiveViewCtrl1->ViewPage()));
}

void frmPreview::ApplyScale() {
  const int z = frmPreviewCore::ZoomOfItem(cboScale->currentIndex(), forms::PixelsToTwips(JiveViewCtrl1->width()),
                                           forms::PixelsToTwips(JiveViewCtrl1->height()));
  if (z > 0) JiveViewCtrl1->ViewZoom(z);
  JiveViewCtrl1->ViewRefresh();
}

void frmPreview::resizeEvent(QResizeEvent*) {
  const frmPreviewCore::Rect r = frmPreviewCore::ViewerRect(forms::PixelsToTwips(width()), forms::PixelsToTwips(height()));
  JiveViewCtrl1->setGeometry(forms::TwipsToPixels(r.left), forms::TwipsToPixels(r.top), forms::TwipsToPixels(r.width),
                             forms::TwipsToPixels(r.height));
  ApplyScale();
}

void frmPreview::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // Each return to the window shows the whole page again.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
    if (cboScale->currentIndex() != frmPreviewCore::kWholePage) cboScale->setCurrentIndex(frmPreviewCore::kWholePage);
    else ApplyScale();
  }
}

void frmPreview::Print() {
  const double zoom = JiveViewCtrl1->ViewZoom();
  JiveViewCtrl1->ViewZoom(100);
  try {
    JiveViewCtrl1->PrintDialog();
  } catch (const vb::VbError& err) {
    // A print that failed says so; the window stays as it was.
    forms::MsgBox(Q(err.Description()), forms::vbOKOnly | forms::vbExclamation, {}, this);
  }
  JiveViewCtrl1->ViewZoom(zoom);
}
