/*
 * Lets the user choose the virtual beam width formula, the anchor plate width and whether the
 * width is limited by the member size. It takes its data from vandra::g.KasouHanInf, edits a
 * private copy in work_ and writes the copy back only on OK. Callers therefore fill that shared
 * record before ShowForm and read it afterwards. A click on a picture or an option goes through
 * SelectFormula, which stores the index and repaints so that only the chosen picture is in colour.
 */
#include "reaction/conditions/frmH4.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "common/widgets/ClickPicture.h"
#include "common/widgets/basPicGray.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Window.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanPictures.h"
#include "reaction/facade/VandraState.h"

frmH4::frmH4(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmH4");
  setWindowTitle(QStringLiteral("仮想梁幅の選択"));
  auto* lay = new QVBoxLayout(this);
  auto* fra = new QGroupBox(QStringLiteral("仮想梁幅"), this);
  fra->setObjectName("fraHarihaba");
  // This local name is the layout, so the shared state has to be written in full as vandra::g in
  // this constructor.
  auto* g = new QGridLayout(fra);
  // The position of a caption is the value stored in Type_Harihaba, and the pictures use the same
  // index. Changing the order would change the meaning of saved records.
  const char* caps[] = {"b = u + d", "b = ｕ + 2・d", "b = ｕ + ｈ", "b = ｕ + 2・ｈ",
                        "b = d",     "b = 2・d",     "b = h",     "b = 2・h"};
  // Never shown itself; Paint finds it by its object name and uses it to grey out pictures.
  auto* veil = new forms::PictureBox(this, "picSrc");
  veil->hide();
  for (int i = 0; i < 8; ++i) {
    auto* pic = new ClickPicture(fra, QString("Picture1(%1)").arg(i));
    pic->setFixedSize(120, 80);
    pic->SetPicture(hanpic::Draw(hanpic::kVirtualBeam, pic->size(), i));
    pic->clicked = [this, i] {
      // setChecked does not send clicked, so the formula has to be selected by a separate call.
      optHarihaba[i]->setChecked(true);
      SelectFormula(i);
    };
    Picture1[i] = pic;
    optHarihaba[i] = new QRadioButton(QString::fromUtf8(caps[i]), fra);
    optHarihaba[i]->setObjectName(QString("optHarihaba(%1)").arg(i));
    connect(optHarihaba[i], &QRadioButton::clicked, this, [this, i] { SelectFormula(i); });
    // Four formulas stand side by side, each picture above its option: index 5 puts the picture in
    // row 2 and the option in row 3, both in column 1.
    g->addWidget(pic, (i / 4) * 2, i % 4);
    g->addWidget(optHarihaba[i], (i / 4) * 2 + 1, i % 4, Qt::AlignCenter);
  }
  imnAncPlate = hanform::NumberBox(fra, "imnAncPlate", "##0", 0, 999);
  g->addWidget(hanform::Label(fra, QStringLiteral("アンカープレート幅  u ＝")), 4, 0);
  g->addWidget(imnAncPlate, 4, 1);
  g->addWidget(hanform::Label(fra, "(mm)"), 4, 2);
  g->addWidget(hanform::Label(fra, QStringLiteral("d : 有効高\nh : 梁高")), 4, 3);
  lay->addWidget(fra);
  auto* f1 = new QGroupBox(QStringLiteral("仮想梁幅の制限"), this);
  f1->setObjectName("Frame1");
  auto* fl = new QGridLayout(f1);
  Option1[0] = new QRadioButton(QStringLiteral("部材断面の寸法によって制限する"), f1);
  Option1[1] = new QRadioButton(QStringLiteral("部材断面の寸法によって制限しない"), f1);
  for (int i = 0; i < 2; ++i) {
    Option1[i]->setObjectName(QString("Option1(%1)").arg(i));
    fl->addWidget(Option1[i], i, 0);
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] { work_.KasouHariLimit = static_cast<int16_t>(i); });
  }
  auto* note = hanform::Label(f1, QStringLiteral("仮想梁幅の制限\n平板ブロック　  　辺長(片側)×2 以下\n"
                                                  "連続板　　　　  　スパン長  　  以下（等分布荷重時）\n"
                                                  "　　　　　　　　　辺長(片側)×2 以下（集中荷重時）\n"
                                                  "※辺長(片側)の値が異なる場合は、短い方を採用"));
  note->setFrameShape(QFrame::Box);
  fl->addWidget(note, 0, 1, 2, 1);
  lay->addWidget(f1);
  auto* b = new QHBoxLayout;
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("cmdButton(0)");
  auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
  cancel->setObjectName("cmdButton(1)");
  b->addStretch();
  b->addWidget(ok);
  b->addWidget(cancel);
  lay->addLayout(b);
  connect(ok, &QPushButton::clicked, this, [this] {
    vandra::g.KasouHanInf = work_;
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The plate width goes into work_ at each change; an emptied box counts as 0.
  connect(imnAncPlate, &forms::NumberBox::Change, this,
          [this] { work_.Shiatsu[1][2] = static_cast<float>(imnAncPlate->ValueOr(0)); });
  SetFixedDialogStyle();

  // Load.
  work_ = vandra::g.KasouHanInf;
  // A formula this dialog does not offer (the whole-length width a hand-over
  // can bring) stays chosen, with no option shown, until the user picks one.
  if (work_.Type_Harihaba >= 0 && work_.Type_Harihaba <= 7) optHarihaba[work_.Type_Harihaba]->setChecked(true);
  // A zero width leaves the box empty. Other values are brought into the range of the box and
  // stored back, so 1200 becomes 999 in both places.
  if (work_.Shiatsu[1][2] != 0) {
    float u = work_.Shiatsu[1][2];
    u = std::clamp(u, 0.0f, 999.0f);
    work_.Shiatsu[1][2] = u;
    imnAncPlate->SetValue(u);
  }
  Option1[work_.KasouHariLimit == 1 ? 1 : 0]->setChecked(true);
  // Values other than 1 are turned into 0, so the record agrees with the option shown even if the
  // user clicks neither.
  work_.KasouHariLimit = work_.KasouHariLimit == 1 ? 1 : 0;
  Paint();
  // A universal board is offered only the first four formulas, those that contain u.
  if (work_.Type_Han == hantype::Universal)
    for (int i = 4; i < 8; ++i) {
      Picture1[i]->hide();
      optHarihaba[i]->hide();
    }
}

void frmH4::SelectFormula(int i) {
  work_.Type_Harihaba = static_cast<int16_t>(i);
  Paint();
}

// Redraws the eight pictures, with the chosen one normal and the rest greyed. A stored formula
// outside 0 to 7 matches none, so they are all grey.
void frmH4::Paint() {
  auto* veil = findChild<forms::PictureBox*>("picSrc");
  // The veil is laid over a picture from its corner: it must cover it all.
  QPixmap grey(1000, 1000);
  grey.fill(QColor(192, 192, 192));
  veil->SetPicture(grey);
  for (int i = 0; i < 8; ++i) {
    bool normal = i == work_.Type_Harihaba;
    basPicGray::SetPictureGray(*Picture1[i], *veil, normal);
  }
}

void frmH4::ShowForm(QWidget* owner) {
  frmH4 f(owner);
  forms::CenterOnOwner(&f, owner);
  forms::ExecModal(&f);
}
