#include "anchor/selection/windows/frmAncKaisetuDlg.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "anchor/selection/AncKaisetu.h"
#include "common/fileutil/PmFileUtil.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Modal.h"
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
  auto* tl = new QHBoxLayout(FrameTEMIRA);
  tl->setContentsMargins(0, 0, 0, 0);
  LblHpAddress = new QLabel(QStringLiteral("<a href=\"#\">Temiraネットで詳しく見る</a>"), FrameTEMIRA);
  LblHpAddress->setObjectName(QStringLiteral("LblHpAddress"));
  LblHpAddress->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  tl->addWidget(LblHpAddress);
  tl->addStretch();
  connect(LblHpAddress, &QLabel::linkActivated, this, [this] {
    if (!portal_.empty()) CommonConst::OpenDocument(0, portal_);
  });
  lay->addWidget(FrameTEMIRA);
  OKButton = new forms::CommandButton(QStringLiteral("閉じる"), this, QStringLiteral("OKButton"));
  connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });
  lay->addWidget(OKButton, 0, Qt::AlignRight);
  SetFixedDialogStyle();
}

void frmAncKaisetuDlg::Fill(int16_t kouhouId, const std::string& name) {
  CommonControl::SetSpreadStyle(*SprdContact);
  setWindowTitle(Q(name + "の説明"));
  const anckaisetu::Entry e = anckaisetu::EntryOf(kouhouId, ContentsPath());
  portal_ = e.portal;
  FrameTEMIRA->setVisible(!portal_.empty());
  for (size_t i = 1; i <= 4; ++i) LblTokutyou[i]->setText(Q("・" + e.features[i - 1]));
  SprdContact->SetText(1, 1, name);
  for (int r = 2; r <= 7; ++r) SprdContact->SetText(1, r, e.contact[static_cast<size_t>(r - 2)]);
}

void frmAncKaisetuDlg::ShowForm(int16_t kouhouId, const std::string& name, QWidget* owner) {
  frmAncKaisetuDlg d(owner);
  d.Fill(kouhouId, name);
  forms::CenterOnOwner(&d, owner);
  forms::ExecModal(&d);
}
