/*
 * Shows the features, contact data and portal link of one anchor method in a modal window. The
 * constructor builds empty widgets, Fill then loads the entry for the method's number from the
 * contents file and puts it into them, and ShowForm runs the two in that order. The link is a
 * plain label: an event filter on it and on its surrounding frame produces the hover effect and
 * the click.
 */
#include "anchor/selection/windows/frmAncKaisetuDlg.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/selection/AncKaisetu.h"
#include "common/fileutil/PmFileUtil.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Modal.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/system/system.h"
#include "platform/forms/Utf8.h"

namespace {
}  // namespace

std::string frmAncKaisetuDlg::ContentsPath() { return sys::NativePath(sys::GetAppPath() + "KorvelData\\AncKaisetu.ini"); }

frmAncKaisetuDlg::frmAncKaisetuDlg(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName(QStringLiteral("frmAncKaisetuDlg"));
  auto* lay = new QVBoxLayout(this);
  Label37 = new QLabel(QStringLiteral("- 特長 -"), this);
  Label37->setObjectName(QStringLiteral("Label37"));
  lay->addWidget(Label37);
  // Labels are numbered from 1 to match their object names; slot 0 stays null and must not be
  // used.
  for (int i = 1; i <= 4; ++i) {
    LblTokutyou[static_cast<size_t>(i)] = new QLabel(this);
    LblTokutyou[static_cast<size_t>(i)]->setObjectName(QStringLiteral("LblTokutyou(%1)").arg(i));
    lay->addWidget(LblTokutyou[static_cast<size_t>(i)]);
  }
  SprdContact = new forms::Grid(this);
  SprdContact->setObjectName(QStringLiteral("SprdContact"));
  SprdContact->SetMaxCols(1);
  SprdContact->SetMaxRows(7);
  SprdContact->SetColWidth(0, 10);
  SprdContact->SetColWidth(1, 60);
  const char* rows[7] = {"製品名", "連絡先", "住所", "TEL", "FAX", "URL", "E-mail"};
  for (int r = 1; r <= 7; ++r) SprdContact->SetText(0, r, rows[r - 1]);
  SprdContact->SetColHeadersShow(false);
  SprdContact->SetCol(-1);
  SprdContact->SetRow(-1);
  SprdContact->SetLock(true);
  SprdContact->SetVisibleRows(7);
  SprdContact->SetVisibleCols(1);
  SprdContact->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  lay->addWidget(SprdContact);
  FrameTEMIRA = new QWidget(this);
  FrameTEMIRA->setObjectName(QStringLiteral("FrameTEMIRA"));
  // Without tracking, Qt reports mouse moves only while a button is held, and the hover effect
  // would not start. The label below needs it for the same reason.
  FrameTEMIRA->setMouseTracking(true);
  FrameTEMIRA->installEventFilter(this);
  auto* tl = new QGridLayout(FrameTEMIRA);
  tl->setContentsMargins(4, 4, 4, 4);
  tl->setVerticalSpacing(0);
  LblHpAddress = new QLabel(QStringLiteral("Temiraネットで詳しく見る"), FrameTEMIRA);
  LblHpAddress->setObjectName(QStringLiteral("LblHpAddress"));
  LblHpAddress->setStyleSheet(QStringLiteral("color: #0000ff;"));
  LblHpAddress->setMouseTracking(true);
  LblHpAddress->installEventFilter(this);
  tl->addWidget(LblHpAddress, 0, 0);
  LineHpAddress = new QFrame(FrameTEMIRA);
  LineHpAddress->setObjectName(QStringLiteral("LineHpAddress"));
  LineHpAddress->setFrameShape(QFrame::HLine);
  LineHpAddress->setStyleSheet(QStringLiteral("color: #0000ff;"));
  LineHpAddress->setFixedHeight(1);
  QSizePolicy keep = LineHpAddress->sizePolicy();
  // The hidden underline keeps its place in the layout, so the window does not shift when the
  // mouse reaches the link.
  keep.setRetainSizeWhenHidden(true);
  LineHpAddress->setSizePolicy(keep);
  LineHpAddress->hide();
  tl->addWidget(LineHpAddress, 1, 0);
  // The empty second column takes the spare width, which keeps the label, its click area and the
  // underline as narrow as the text.
  tl->setColumnStretch(1, 1);
  lay->addWidget(FrameTEMIRA);
  OKButton = new forms::CommandButton(QStringLiteral("閉じる"), this, QStringLiteral("OKButton"));
  connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });
  lay->addWidget(OKButton, 0, Qt::AlignRight);
  SetFixedDialogStyle();
}

void frmAncKaisetuDlg::Fill(int16_t kouhouId, const std::string& name) {
  CommonControl::SetSpreadStyle(*SprdContact);
  setWindowTitle(Q(name + "の説明"));
  // The program folder's pointer; the default one when it cannot be read.
  mouseIcon_ = forms::PointerFromFile(QString::fromStdString(sys::NativePath(morlak::g.MainEXEPath + "Common\\ubi.ico")),
                                      QCursor(Qt::PointingHandCursor));
  const anckaisetu::Entry e = anckaisetu::EntryOf(kouhouId, ContentsPath());
  portal_ = e.portal;
  // A method without a portal page shows no link at all.
  FrameTEMIRA->setVisible(!portal_.empty());
  // Labels count from 1 and features from 0, so label 4 shows features[3].
  for (size_t i = 1; i <= 4; ++i) LblTokutyou[i]->setText(Q("・" + e.features[i - 1]));
  SprdContact->SetText(1, 1, name);
  // Row 1 holds the name passed in, so the contact fields start at row 2: row 2 takes contact[0]
  // and row 7 takes contact[5].
  for (int r = 2; r <= 7; ++r) SprdContact->SetText(1, r, e.contact[static_cast<size_t>(r - 2)]);
}

// Underline and pointer change together. Repeated calls with the same value do no harm, which
// matters because they come with each mouse move.
void frmAncKaisetuDlg::SetLinkHover(bool on) {
  LineHpAddress->setVisible(on);
  if (on) setCursor(mouseIcon_);
  else unsetCursor();
}

bool frmAncKaisetuDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    // The label's own move ends here: passed on, it would reach the frame
    // below and undo itself.
    if (watched == LblHpAddress) {
      SetLinkHover(true);
      return true;
    }
    // A move over the frame itself means that the mouse has left the label, so the effect ends
    // here.
    if (watched == FrameTEMIRA) SetLinkHover(false);
  } else if (watched == LblHpAddress && event->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(event);
    // Only a left release inside the label counts, so dragging off the link before letting go
    // cancels the click.
    if (m->button() == Qt::LeftButton && LblHpAddress->rect().contains(m->position().toPoint()) && !portal_.empty())
      CommonConst::OpenDocument(0, portal_);
  }
  return forms::FormDialog::eventFilter(watched, event);
}

void frmAncKaisetuDlg::ShowForm(int16_t kouhouId, const std::string& name, QWidget* owner) {
  frmAncKaisetuDlg d(owner);
  // The texts are in place before the window is centred and shown.
  d.Fill(kouhouId, name);
  forms::CenterOnOwner(&d, owner);
  forms::ExecModal(&d);
}
