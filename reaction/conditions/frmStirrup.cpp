/*
 * Shows a beam picture and, below it, the stirrup-spacing rule of the reference book picked in a
 * combo box. The constructor builds the widgets, connects the combo box to CmbBunken_Click and
 * fills the texts once; after that each change of the selection rewrites them. The window is for
 * reading only: ShowForm runs it modally and hands nothing back.
 */
#include "reaction/conditions/frmStirrup.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "platform/forms/Pictures.h"
#include "platform/forms/Window.h"
#include "reaction/conditions/HanPictures.h"

frmStirrup::frmStirrup(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmStirrup");
  setWindowTitle(QStringLiteral("スターラップについて"));
  auto* lay = new QVBoxLayout(this);
  CmbBunken = new QComboBox(this);
  CmbBunken->setObjectName("CmbBunken");
  CmbBunken->addItems({QStringLiteral("(社)日本道路協会"), QStringLiteral("(一社)全国特定法面保護協会")});
  Picture1 = new forms::PictureBox(this, "Picture1");
  Picture1->setFixedSize(420, 130);
  // The picture is drawn at the size the widget has now, so setFixedSize has to come first.
  Picture1->SetPicture(hanpic::Draw(hanpic::kStirrupBeam, Picture1->size()));
  PicArea = new QLabel(this);
  PicArea->setObjectName("PicArea");
  PicArea->setStyleSheet("background: white; padding: 6px;");
  for (int i = 0; i < 2; ++i) {
    LblBunken[i] = new QLabel(this);
    LblBunken[i]->setObjectName(QString("LblBunken(%1)").arg(i));
    LblBunken[i]->setAlignment(Qt::AlignRight);
  }
  OKButton = new QPushButton(QStringLiteral("閉じる"), this);
  OKButton->setObjectName("OKButton");
  lay->addWidget(CmbBunken);
  lay->addWidget(Picture1);
  lay->addWidget(PicArea);
  lay->addWidget(LblBunken[0]);
  lay->addWidget(LblBunken[1]);
  lay->addWidget(OKButton, 0, Qt::AlignRight);
  connect(CmbBunken, &QComboBox::currentIndexChanged, this, [this] { CmbBunken_Click(); });
  connect(OKButton, &QPushButton::clicked, this, &QDialog::reject);
  SetFixedDialogStyle();
  // Filling the empty combo box made entry 0 current, so this change to entry 1 already fires the
  // handler. The direct call after it repeats the same texts harmlessly, and would still fill the
  // labels if the starting entry were 0, where no change signal comes.
  CmbBunken->setCurrentIndex(1);
  CmbBunken_Click();
}

// Index 0 shows the first book; any other index, also -1 for no selection, shows the second.
void frmStirrup::CmbBunken_Click() {
  if (CmbBunken->currentIndex() == 0) {
    PicArea->setText(QStringLiteral("計算上せん断補強鉄筋を配置する必要がある場合、せん断\n"
                                    "補強鉄筋の間隔は、はりの有効高の1/2以下かつ300mm以下\nとする。"));
    LblBunken[0]->setText(QStringLiteral("参考文献：道路橋示方書・同解説 Ⅳ下部構造編"));
    LblBunken[1]->setText(QStringLiteral("平成29年11月 P74"));
  } else {
    PicArea->setText(QStringLiteral("吹付枠工にグラウンドアンカー工を併用する場合は、スター\n"
                                    "ラップを配置することを原則とする。\n"
                                    "スターラップの間隔は、有効高さ程度以下とし、最小間隔は\n"
                                    "施工性・充填性を考慮して250mm程度とするのがよい。"));
    LblBunken[0]->setText(QStringLiteral("参考文献：のり枠工の設計・施工指針 (改訂版第3版)"));
    LblBunken[1]->setText(QStringLiteral("平成25年10月 P60"));
  }
}

void frmStirrup::ShowForm(QWidget* owner) {
  frmStirrup f(owner);
  forms::CenterOnOwner(&f, owner);
  forms::ExecModal(&f);
}
