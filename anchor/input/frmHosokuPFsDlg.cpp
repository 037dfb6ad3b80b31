#include "anchor/input/frmHosokuPFsDlg.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "anchor/input/HelpPopups.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Window.h"

namespace {

// A cell of the tables: a framed label.
QLabel* Cell(const QString& html) {
  auto* l = new QLabel(html);
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignCenter);
  l->setTextFormat(Qt::RichText);
  l->setMargin(4);
  return l;
}

}  // namespace

frmHosokuPFsDlg::frmHosokuPFsDlg(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(QStringLiteral("frmHosokuPFsDlg"));
  setWindowTitle(QStringLiteral("計画安全率（PFs）、修正係数（fo）について"));
  SetFixedDialogStyle();
  auto* v = new QVBoxLayout(this);
  auto* note1 = new QLabel(QStringLiteral(
      "下表のとおり、Prの定義（抵抗加算と滑動減算）に対し、アンカー成分（引止と締付）の定義が異なる場合、PFsとfo（ヤンブ式のみ）の設計定数が必要となります。"));
  note1->setWordWrap(true);
  auto* note2 = new QLabel(QStringLiteral(
      "なお、ビショップ式およびヤンブ式において、締付効果を考慮する場合は、上述に関係なくPFsの設定は必須となります。"));
  note2->setWordWrap(true);
  v->addWidget(note1);
  v->addWidget(note2);

  v->addWidget(new QLabel(QStringLiteral("■必要抑止力とアンカー式")));
  auto* t1 = new QGridLayout;
  t1->setSpacing(0);
  const char* h1[] = {"必要抑止力", "アンカー式", "フェレニウス式(修正含む)　・　ビショップ式", "ヤンブ式"};
  for (int c = 0; c < 4; ++c) t1->addWidget(Cell(QString::fromUtf8(h1[c])), 0, c);
  const QString pfs = QStringLiteral("PFs ＝"), po = QStringLiteral("Po ＝");
  t1->addWidget(Cell(QStringLiteral("抵抗加算<br>") + FractionHtml(pfs, QStringLiteral("ΣS + Pr"), QStringLiteral("ΣT"))), 1, 0, 2, 1);
  t1->addWidget(Cell(QStringLiteral("滑動減算<br>") + FractionHtml(pfs, QStringLiteral("ΣS "), QStringLiteral("ΣT - Pr"))), 3, 0);
  t1->addWidget(Cell(QStringLiteral("上の式<br>") +
                     FractionHtml(pfs, QStringLiteral("ΣS + Po・引止成分 + Po・締付成分"), QStringLiteral("ΣT"))), 1, 1);
  t1->addWidget(Cell(QStringLiteral("下の式<br>") +
                     FractionHtml(pfs, QStringLiteral("ΣS + Po・締付成分"), QStringLiteral("ΣT - Po・引止成分 "))), 2, 1, 2, 1);
  const QString pr = QStringLiteral("Pr");
  t1->addWidget(Cell(FractionHtml(po, pr, QStringLiteral("引止成分 + 締付成分"))), 1, 2);
  t1->addWidget(Cell(FractionHtml(po, pr, QStringLiteral("引止成分 + 締付成分"))), 1, 3);
  t1->addWidget(Cell(FractionHtml(po, pr, QStringLiteral("( PFs )・引止成分 + 締付成分"))), 2, 2);
  t1->addWidget(Cell(FractionHtml(po, pr, QStringLiteral("( PFs / fo )・引止成分 + 締付成分"))), 2, 3);
  t1->addWidget(Cell(FractionHtml(po, pr, QStringLiteral("引止成分 + 締付成分 / ( PFs )"))), 3, 2);
  t1->addWidget(Cell(FractionHtml(po, pr, QStringLiteral("引止成分 + 締付成分・( fo / PFs )"))), 3, 3);
  v->addLayout(t1);

  v->addWidget(new QLabel(QStringLiteral("■引止効果と締付効果")));
  auto* t2 = new QGridLayout;
  t2->setSpacing(0);
  const char* h2[] = {"アンカー効果", "フェレニウス式(修正含む)", "ビショップ式", "ヤンブ式", "備考"};
  for (int c = 0; c < 5; ++c) t2->addWidget(Cell(QString::fromUtf8(h2[c])), 0, c);
  const char* r1[] = {"引止成分", "cosβ", "cosβ", "cosβ／cosθ", "締付のみの場合は無視する"};
  for (int c = 0; c < 5; ++c) t2->addWidget(Cell(QString::fromUtf8(r1[c])), 1, c);
  t2->addWidget(Cell(QStringLiteral("締付成分")), 2, 0);
  t2->addWidget(Cell(QStringLiteral("sinβ・tanφ")), 2, 1);
  t2->addWidget(Cell(QStringLiteral("sinα・tanφ／nα<br>nα ＝ cosθ・(1＋tanθ・tanφ／PFs)")), 2, 2);
  t2->addWidget(Cell(QStringLiteral("sinα・tanφ／nα<br>nα ＝ cos<sup>2</sup>θ・(1＋tanθ・tanφ／PFs)")), 2, 3);
  t2->addWidget(Cell(QStringLiteral("引止のみの場合は無視する")), 2, 4);
  v->addLayout(t2);

  auto* legend = new QGridLayout;
  legend->addWidget(new QLabel(QStringLiteral("Pr  ：必要抑止力\nΣS ：すべりに抵抗する力\nΣT ：すべろうとする力")), 0, 0);
  legend->addWidget(new QLabel(QStringLiteral("Po  ：必要アンカー力\nPFs ：計画安全率\nfo  ：修正係数")), 0, 1);
  legend->addWidget(new QLabel(QStringLiteral(
                        "β ：アンカーとすべり面のなす角度（＝α＋θ）\nα ：アンカー傾角\nθ ：すべり面勾配\nφ ：内部摩擦角")),
                    0, 2);
  v->addLayout(legend);
  OKButton = new forms::CommandButton(QStringLiteral("閉じる"), this, QStringLiteral("OKButton"));
  v->addWidget(OKButton, 0, Qt::AlignHCenter);
  connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });
}

void frmHosokuPFsDlg::ShowForm(QWidget* owner) {
  frmHosokuPFsDlg dlg(owner);
  dlg.adjustSize();
  forms::CenterOnOwner(&dlg, owner);
  dlg.ShowModal();
}
