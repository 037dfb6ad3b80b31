/*
 * Edits and shows an anchor plate check with four formula sets, working on its own copy of the
 * anchor record. The constructor builds one frame per set and connects the inputs; from then on an
 * edit is stored in han_, and RefreshPlate recalculates, shows the frame for PPlate and fills it
 * from the results. filling_ marks the times when the code itself writes to the boxes, so that
 * their Change signals are not taken for edits. A caller hands the record over with SetHanInf,
 * shows it with SetDataUserCtrlAncPlate and collects it with GetHanInf.
 */
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Pictures.h"
#include "platform/vb/vb.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanPictures.h"
#include "reaction/conditions/UserCtrls.h"
#include "reaction/design/HanDesign.h"
#include "reaction/facade/VandraState.h"
#include "reaction/results/DlgDBPlateNut.h"
#include "reaction/tables/basKikaku.h"

namespace {

forms::NumberBox* UserCtrlAncPlateBox(QWidget* p, const QString& name, bool shows, const QString& fmt = "##0.0", double max = 9999.9) {
  forms::NumberBox* b = hanform::NumberBox(p, name, fmt, 0, max);
  if (shows) {
    b->SetReadOnly(true);
    b->SetBackColor(static_cast<int32_t>(0x8000000Fu));
  }
  return b;
}

// Places caption, widget and unit in columns 0, 1 and 2 of row r and returns the unit label, so
// that a caller can give it an object name.
QLabel* UserCtrlAncPlateRow(QGridLayout* g, int r, const QString& label, QWidget* w, const QString& unit) {
  g->addWidget(new QLabel(label), r, 0);
  g->addWidget(w, r, 1);
  auto* u = new QLabel(unit);
  g->addWidget(u, r, 2);
  return u;
}

// The thicknesses t, t' and h' are held in cm in gravitational units (the other
// lengths of the plate stay in mm); the label is named after its box.
void UserCtrlAncPlateThicknessRow(QGridLayout* g, int r, const QString& label, QWidget* w) {
  // The name is read from w here, so w must already have its object name: the box imnPAtsusa(0)
  // gets the unit label LblTani_imnPAtsusa(0).
  UserCtrlAncPlateRow(g, r, label, w, hanform::UnitCaption("（cm）"))->setObjectName("LblTani_" + w->objectName());
}

// With when false the box keeps what it showed before; it is not emptied. PutOrClear below is the
// one that empties.
void UserCtrlAncPlatePut(forms::NumberBox* b, float v, bool when) {
  if (when) mSubHanryoku::SetNumberBox(b, v);
}

// A value from the catalogue: 0 leaves the box empty.
void PutOrClear(forms::NumberBox* b, float v) {
  if (v != 0) mSubHanryoku::SetNumberBox(b, v);
  else b->SetNull();
}

}  // namespace

UserCtrlAncPlate::UserCtrlAncPlate(QWidget* parent) : QWidget(parent) {
  setObjectName("UCtrlAncPlate");
  auto* lay = new QGridLayout(this);
  ChkCalcPlate = new QCheckBox(QStringLiteral("アンカープレートを検討する"), this);
  ChkCalcPlate->setObjectName("ChkCalcPlate");
  FrameType = new QGroupBox(QStringLiteral("プレート検討式の選択"), this);
  auto* ft = new QVBoxLayout(FrameType);
  // The position in this list is the value stored in han_.PPlate; it also picks fraAPlate[k] and
  // the case in RefreshPlate. Reordering the entries means changing those too, and records already
  // holding a PPlate would select another set.
  const char* sets[] = {"日本アンカー協会", "SEEEグランドアンカー研究会", "KTB協会", "SSLアンカー協会"};
  for (int i = 0; i < 4; ++i) {
    optPPlate[i] = new QRadioButton(QString::fromUtf8(sets[i]), FrameType);
    optPPlate[i]->setObjectName(QString("optPPlate(%1)").arg(i));
    ft->addWidget(optPPlate[i]);
  }
  FrameSigmasa = new QGroupBox(QStringLiteral("プレートの許容曲げ応力度(σsa)"), this);
  auto* fs = new QGridLayout(FrameSigmasa);
  for (int i = 0; i < 2; ++i) {
    optPKyoyou[i] = new QRadioButton(i == 0 ? QStringLiteral("長期") : QStringLiteral("短期"), FrameSigmasa);
    optPKyoyou[i]->setObjectName(QString("optPKyoyou(%1)").arg(i));
    LblSigmasa[i] = hanform::Label(FrameSigmasa, {}, QString("LblSigmasa(%1)").arg(i));
    fs->addWidget(optPKyoyou[i], i, 0);
    fs->addWidget(LblSigmasa[i], i, 1);
    fs->addWidget(hanform::Label(FrameSigmasa, QStringLiteral("(N/mm2)"), QString("LblTani(%1)").arg(i)), i, 2);
  }
  CmdU = new forms::CommandButton(QStringLiteral("参考値"), this, "CmdU");
  lay->addWidget(ChkCalcPlate, 0, 0, 1, 2);
  lay->addWidget(FrameType, 1, 0);
  lay->addWidget(FrameSigmasa, 1, 1);
  lay->addWidget(CmdU, 1, 2, Qt::AlignTop);

  const char* titles[] = {"日本アンカー協会", "SEEEグランドアンカー協会", "KTB", "SSLアンカー協会"};
  for (int k = 0; k < 4; ++k) {
    fraAPlate[k] = new QGroupBox(QString::fromUtf8(titles[k]), this);
    fraAPlate[k]->setObjectName(QString("fraAPlate(%1)").arg(k));
    // All four frames share one grid cell, so no more than one of them may be visible at a time;
    // RefreshPlate sees to that.
    lay->addWidget(fraAPlate[k], 2, 0, 1, 3);
  }
  // Several arrays are filled for some k alone: PicPlate and imnAPHako for 0 to 2, imnAPPx and
  // imnPAtsusa for 0 and 1, imnAPNut and imnAPAna for 1 and 2, imnAPAtsusa for 2 and 3. The cases
  // of RefreshPlate keep to these, and a new access needs its widget created here first.
  for (int k = 0; k < 4; ++k) {
    QGroupBox* f = fraAPlate[k];
    auto* g = new QGridLayout(f);
    if (k < 3) {
      PicPlate[k] = new forms::PictureBox(f, QString("PicPlate(%1)").arg(k));
      PicPlate[k]->setFixedSize(140, 110);
      g->addWidget(PicPlate[k], 0, 3, 6, 1);
    }
    // The width is an input in the frame for k = 2 and read-only in the others.
    imnAPHaba[k] = UserCtrlAncPlateBox(f, QString("imnAPHaba(%1)").arg(k), k != 2, "###0", 9999);
    UserCtrlAncPlateRow(g, 0, QStringLiteral("プレート幅　u ＝"), imnAPHaba[k], "(mm)");
    if (k < 3) {
      imnAPHako[k] = UserCtrlAncPlateBox(f, QString("imnAPHako(%1)").arg(k), true, "###0", 9999);
      UserCtrlAncPlateRow(g, 1, QStringLiteral("箱抜き径　D1 ＝"), imnAPHako[k], "(mm)");
    }
    if (k == 0 || k == 1) {
      // The plate's load and moment are worked out in N and N・mm (as the
      // report prints them), kgf and kgf・cm in gravitational units; the
      // boxes hold any value the inputs can give (Td to 9999.9 kN, D1 to
      // 999 mm).
      imnAPPx[k] = UserCtrlAncPlateBox(f, QString("imnAPPx(%1)").arg(k), true, "######0", 9999999);
      // This row is built by hand because its caption changes: RefreshPlate rewrites it with Td or
      // Td' and the divisor of the formula set.
      LblTdShiki[k] = hanform::Label(f, {}, QString("LblTdShiki(%1)").arg(k));
      g->addWidget(LblTdShiki[k], 2, 0);
      g->addWidget(imnAPPx[k], 2, 1);
      auto* pxUnit = new QLabel(vandra::g.UnitFlag == 1 ? QStringLiteral("(N)") : QStringLiteral("(kgf)"));
      pxUnit->setObjectName(QString("LblTani_imnAPPx(%1)").arg(k));
      g->addWidget(pxUnit, 2, 2);
      imnPAtsusa[k] = UserCtrlAncPlateBox(f, QString("imnPAtsusa(%1)").arg(k), false, "##0.0", 999.9);
      UserCtrlAncPlateThicknessRow(g, 5, QStringLiteral("プレート厚　t ＝"), imnPAtsusa[k]);
    }
    if (k == 0) {
      imnAPM0 = UserCtrlAncPlateBox(f, "imnAPM(0)", true, "#########0", 9999999999.0);
      UserCtrlAncPlateRow(g, 3, QStringLiteral("曲げモーメント　M ＝"), imnAPM0,
                          vandra::g.UnitFlag == 1 ? QStringLiteral("(N・mm)") : QStringLiteral("(kgf・cm)"))
          ->setObjectName("LblTani_imnAPM(0)");
      // t' has two decimals of a cm in gravitational units.
      imnAPHAtsusa0 = vandra::g.UnitFlag == 1 ? UserCtrlAncPlateBox(f, "imnAPHAtsusa(0)", true, "##0.0", 999.9)
                                              : UserCtrlAncPlateBox(f, "imnAPHAtsusa(0)", true, "##0.00", 999.99);
      UserCtrlAncPlateThicknessRow(g, 4, QStringLiteral("必要厚　t' ＝"), imnAPHAtsusa0);
    }
    if (k == 1 || k == 2) {
      imnAPNut[k] = UserCtrlAncPlateBox(f, QString("imnAPNut(%1)").arg(k), false, "###0", 9999);
      // Frame 1 already uses rows 2 to 5 for load, moment, required and chosen thickness, so D2
      // and c go to rows 6 and 7; in frame 2 they follow D1 directly.
      UserCtrlAncPlateRow(g, k == 1 ? 6 : 2, QStringLiteral("ナット径　D2 ＝"), imnAPNut[k], "(mm)");
      imnAPAna[k] = UserCtrlAncPlateBox(f, QString("imnAPAna(%1)").arg(k), false, "###0", 9999);
      UserCtrlAncPlateRow(g, k == 1 ? 7 : 3, QStringLiteral("孔径　c ＝"), imnAPAna[k], "(mm)");
    }
    if (k == 1) {
      LblAPM1 = hanform::Label(f, {}, "LblAPM1");
      LblAPHAtsusa1 = hanform::Label(f, {}, "LblAPHAtsusa1");
      LbltdashComment = hanform::Label(f, {}, "LbltdashComment");
      UserCtrlAncPlateRow(g, 3, QStringLiteral("曲げモーメント　M ＝"), LblAPM1,
                          vandra::g.UnitFlag == 1 ? QStringLiteral("(N・mm)") : QStringLiteral("(kgf・cm)"));
      UserCtrlAncPlateThicknessRow(g, 4, QStringLiteral("必要厚　t' ＝"), LblAPHAtsusa1);
      g->addWidget(LbltdashComment, 8, 0, 1, 3);
    }
    if (k == 2) {
      imnAPAtsusa[2] = UserCtrlAncPlateBox(f, "imnAPAtsusa(2)", false, "##0.0", 999.9);
      UserCtrlAncPlateThicknessRow(g, 4, QStringLiteral("プレート厚　t ＝"), imnAPAtsusa[2]);
      // The stresses and their allowable values reach four digits in kgf/cm2.
      imnAPSs[2] = UserCtrlAncPlateBox(f, "imnAPSs(2)", true, "###0.00", 9999.99);
      imnTsa = UserCtrlAncPlateBox(f, "imnTsa", true, "###0.0", 9999.9);
      lblAPok[2] = hanform::Label(f, {}, "lblAPok(2)");
      g->addWidget(new QLabel(QStringLiteral("せん断応力度 τ ＝")), 5, 0);
      // Column 3 is skipped because PicPlate[2] spans rows 0 to 5 there; row 6 uses the same
      // columns so that the two lines match.
      g->addWidget(imnAPSs[2], 5, 1);
      g->addWidget(new QLabel(QStringLiteral("≦ τsa ＝")), 5, 2);
      g->addWidget(imnTsa, 5, 4);
      g->addWidget(lblAPok[2], 5, 5);
      imnAPSs[3] = UserCtrlAncPlateBox(f, "imnAPSs(3)", true, "###0.00", 9999.99);
      imnSsa = UserCtrlAncPlateBox(f, "imnSsa", true, "###0.0", 9999.9);
      lblAPok[3] = hanform::Label(f, {}, "lblAPok(3)");
      g->addWidget(new QLabel(QStringLiteral("曲げ応力度 σ ＝")), 6, 0);
      g->addWidget(imnAPSs[3], 6, 1);
      g->addWidget(new QLabel(QStringLiteral("≦ σsa ＝")), 6, 2);
      g->addWidget(imnSsa, 6, 4);
      g->addWidget(lblAPok[3], 6, 5);
      LblComment = hanform::Label(f, QStringLiteral("※ D1≦D2より、曲げ応力度は発生しない。"), "LblComment");
      g->addWidget(LblComment, 7, 0, 1, 5);
    }
    if (k == 3) {
      imnAPHakonuki = UserCtrlAncPlateBox(f, "imnAPHakonuki", true, "###0", 9999);
      UserCtrlAncPlateRow(g, 1, QStringLiteral("箱抜き径　D1 ＝"), imnAPHakonuki, "(mm)");
      imnAPSayou = UserCtrlAncPlateBox(f, "imnAPSayou", false, "###0", 9999);
      UserCtrlAncPlateRow(g, 2, QStringLiteral("分布荷重の作用範囲　cs ＝"), imnAPSayou, "(mm)");
      imnAPSSLAPAna = UserCtrlAncPlateBox(f, "imnAPSSLAPAna", false, "###0", 9999);
      UserCtrlAncPlateRow(g, 3, QStringLiteral("孔径　ℓ ＝"), imnAPSSLAPAna, "(mm)");
      imnAPPoason = UserCtrlAncPlateBox(f, "imnAPPoason", false, "0.00", 0.99);
      UserCtrlAncPlateRow(g, 4, QStringLiteral("プレートのポアソン比　ν ＝"), imnAPPoason, "");
      imnAPAtsusa[3] = UserCtrlAncPlateBox(f, "imnAPAtsusa(3)", false, "##0.0", 999.9);
      UserCtrlAncPlateThicknessRow(g, 5, QStringLiteral("プレート厚　t ＝"), imnAPAtsusa[3]);
      LblMr = hanform::Label(f, {}, "LblMr");
      LblMt = hanform::Label(f, {}, "LblMt");
      LblMr_r = hanform::Label(f, {}, "LblMr_r");
      LblMt_r = hanform::Label(f, {}, "LblMt_r");
      LblMMax = hanform::Label(f, {}, "LblMMax");
      LblAtusa = hanform::Label(f, {}, "LblAtusa");
      LblSSLHantei = hanform::Label(f, {}, "LblSSLHantei");
      UserCtrlAncPlateRow(g, 6, "(Mr)max ＝", LblMr, "");
      UserCtrlAncPlateRow(g, 7, "(Mt)max ＝", LblMt, "");
      UserCtrlAncPlateRow(g, 8, "(Mr)r ＝", LblMr_r, "");
      UserCtrlAncPlateRow(g, 9, "(Mt)r ＝", LblMt_r, "");
      UserCtrlAncPlateRow(g, 10, QStringLiteral("(Mr)max  > (Mt)max  より  Mmax ＝"), LblMMax, "");
      UserCtrlAncPlateThicknessRow(g, 11, QStringLiteral("必要厚　h' ＝"), LblAtusa);
      g->addWidget(LblSSLHantei, 11, 3);
    }
  }

  // Ties a box to a field of han_. The inner lambda holds a reference to the member itself, which
  // outlives this helper, and SetHanInf assigns into han_ without moving it, so the connection
  // stays good for a new record.
  auto stored = [this](forms::NumberBox* b, float& field, bool alsoWidth = false) {
    connect(b, &forms::NumberBox::Change, this, [this, b, &field, alsoWidth] {
      // Without this test a value written by RefreshPlate could come back as an edit, be stored in
      // the precision of the box and start RefreshPlate again from within itself.
      if (filling_) return;
      field = static_cast<float>(b->ValueOr(0));
      // RefreshPlate takes u from Shiatsu[1][2], so storing the width in PHaba alone would bring
      // the old width back into the box.
      if (alsoWidth) han_.Shiatsu[1][2] = field;
      RefreshPlate();
    });
  };
  // The four thickness boxes share PAtsusa, and frames 1 and 2 share PNut and PAna, so a value
  // typed under one formula set carries over to another. Frame 3 keeps its hole in a field of its
  // own, PAncplateAna.
  stored(imnPAtsusa[0], han_.PAtsusa);
  stored(imnPAtsusa[1], han_.PAtsusa);
  stored(imnAPAtsusa[2], han_.PAtsusa);
  stored(imnAPAtsusa[3], han_.PAtsusa);
  stored(imnAPNut[1], han_.PNut);
  stored(imnAPNut[2], han_.PNut);
  stored(imnAPAna[1], han_.PAna);
  stored(imnAPAna[2], han_.PAna);
  stored(imnAPHaba[2], han_.PHaba, true);
  stored(imnAPSayou, han_.PSayou);
  stored(imnAPSSLAPAna, han_.PAncplateAna);
  stored(imnAPPoason, han_.PPoason);
  // clicked is emitted for the user's clicks and not for setChecked, so SetDataUserCtrlAncPlate
  // can set the buttons without starting these handlers.
  for (int i = 0; i < 2; ++i)
    connect(optPKyoyou[i], &QRadioButton::clicked, this, [this, i] {
      han_.PKyoyou = static_cast<int16_t>(i);
      RefreshPlate();
    });
  for (int i = 0; i < 4; ++i)
    connect(optPPlate[i], &QRadioButton::clicked, this, [this, i] {
      han_.PPlate = static_cast<int16_t>(i);
      RefreshPlate();
    });
  // The plate and nut of a tendon of the anchor catalogues; the plate width
  // stays the bearing check's.
  connect(CmdU, &QPushButton::clicked, this, [this] {
    double u = 0, t = 0, c = 0, d2 = 0;
    int16_t settype = 0;
    // A false return leaves the record and the boxes as they were, since han_ is changed only
    // after this test.
    if (!DlgDBPlateNut::ShowForm(2, han2_.AutoCalcAncIndex, han2_.SelectAncIndex, u, t, c, d2, settype, this))
      return;
    // Several boxes are written in turn. With filling_ off, a Change from the first could run
    // RefreshPlate while the hole and the thickness are still the old ones.
    filling_ = true;
    if (settype == 0) {
      han_.PNut = static_cast<float>(d2);
      for (int k : {1, 2}) PutOrClear(imnAPNut[k], han_.PNut);
    }
    // The hole lives in two fields, PAna for frames 1 and 2 and PAncplateAna for frame 3. Both are
    // set, so that switching the formula set does not bring back the previous hole.
    han_.PAna = static_cast<float>(c);
    han_.PAncplateAna = static_cast<float>(c);
    // Boxes of the hidden frames are written as well. PutOrClear empties them on 0, which the
    // RefreshPlate call below would not do, as it skips such values.
    for (forms::NumberBox* b : {imnAPAna[1], imnAPAna[2], imnAPSSLAPAna}) PutOrClear(b, han_.PAna);
    // The catalogue gives the thickness in mm; a gravitational record holds
    // it in cm.
    han_.PAtsusa = static_cast<float>(vandra::g.UnitFlag == 1 ? t : t / 10);
    for (forms::NumberBox* b : {imnPAtsusa[0], imnPAtsusa[1], imnAPAtsusa[2], imnAPAtsusa[3]})
      PutOrClear(b, han_.PAtsusa);
    filling_ = false;
    RefreshPlate();
  });
  connect(ChkCalcPlate, &QCheckBox::clicked, this, [this] {
    han_.PIsCalc = vb::ToBool16(ChkCalcPlate->isChecked());
    SetPlateEnabled(ChkCalcPlate->isChecked());
  });
}

// PHaba is overwritten with Shiatsu[1][2] so that the two copies of the width start out equal, as
// an edit of the width keeps them. No widget is touched here; SetDataUserCtrlAncPlate has to
// follow to show the record.
void UserCtrlAncPlate::SetHanInf(const CHanInf& v) {
  han_ = v.TypeValue();
  han2_ = v.TypeValue2();
  han_.PHaba = han_.Shiatsu[1][2];
}

// The record carries results as well as inputs. While the check is switched off no calculation
// runs here, so the results are then those of the last one or those that came in with SetHanInf.
CHanInf UserCtrlAncPlate::GetHanInf() const {
  CHanInf h;
  h.SetTypeValue(han_);
  h.SetTypeValue2(han2_);
  return h;
}

void UserCtrlAncPlate::SetDataUserCtrlAncPlate() {
  filling_ = true;
  ChkCalcPlate->setChecked(vb::FromBool16(han_.PIsCalc));
  optPKyoyou[han_.PKyoyou == 1 ? 1 : 0]->setChecked(true);
  // A PPlate outside 0 to 3 checks no button, and RefreshPlate then shows no frame either.
  if (han_.PPlate >= 0 && han_.PPlate <= 3) optPPlate[han_.PPlate]->setChecked(true);
  const auto& ss = basKikaku::Tables().KozaiSS400Table;
  // Row 1 of the table gives the allowable stresses, column 2 for the first button and column 3
  // for the second. With fewer than two rows the labels are blank.
  for (int i = 0; i < 2; ++i)
    LblSigmasa[i]->setText(ss.size() > 1 ? Q(vb::Format(ss[1].v[static_cast<size_t>(2 + i)], "0.0")) : QString());
  filling_ = false;
  SetPlateEnabled(vb::FromBool16(han_.PIsCalc));
}

// Enabling recalculates and shows the frame for PPlate. Disabling hides all four frames but leaves
// han_ alone, so the inputs are back when the check is switched on again.
void UserCtrlAncPlate::SetPlateEnabled(bool enabled) {
  for (QWidget* w : {static_cast<QWidget*>(FrameSigmasa), static_cast<QWidget*>(FrameType)}) w->setEnabled(enabled);
  if (enabled) {
    RefreshPlate();
  } else {
    for (QGroupBox* f : fraAPlate) f->setVisible(false);
  }
  CmdU->setVisible(enabled);
}

void UserCtrlAncPlate::RefreshPlate() {
  // Has to come first: the cases below read the results that this call leaves in han_.
  hancalc::CalcAnchorPlate(han_, vandra::g.UnitFlag, basKikaku::Tables());
  for (int k = 0; k < 4; ++k) fraAPlate[k]->setVisible(k == han_.PPlate);
  filling_ = true;
  const bool hosei = han_.Hosei != 0;
  const QString td = hosei ? "Td'" : "Td";
  const float u = han_.Shiatsu[1][2], D1 = han_.Shiatsu[1][3];
  switch (han_.PPlate) {
    case 0:
      // hosei converts to 0 or 1 as the variant of Draw, so the label in the picture switches
      // between Td and Td' together with the caption.
      PicPlate[0]->SetPicture(hanpic::Draw(hanpic::kAnchorPlate, PicPlate[0]->size(), hosei));
      UserCtrlAncPlatePut(imnAPHaba[0], u, u != 0);
      UserCtrlAncPlatePut(imnAPHako[0], D1, D1 != 0);
      UserCtrlAncPlatePut(imnAPPx[0], han_.P_p, han_.P_p != 0);
      UserCtrlAncPlatePut(imnAPM0, han_.P_M, han_.P_M != 0);
      UserCtrlAncPlatePut(imnAPHAtsusa0, han_.P_td, han_.P_td != 0);
      UserCtrlAncPlatePut(imnPAtsusa[0], han_.PAtsusa, han_.PAtsusa != 0);
      LblTdShiki[0]->setText(QStringLiteral("Px ＝ Py ＝ ") + td + " / 2");
      break;
    case 1:
      PicPlate[1]->SetPicture(hanpic::Draw(hanpic::kAnchorPlate, PicPlate[1]->size(), hosei));
      UserCtrlAncPlatePut(imnAPHaba[1], u, u != 0);
      UserCtrlAncPlatePut(imnAPHako[1], D1, D1 != 0);
      UserCtrlAncPlatePut(imnAPNut[1], han_.PNut, han_.PNut != 0);
      UserCtrlAncPlatePut(imnAPAna[1], han_.PAna, han_.PAna != 0);
      UserCtrlAncPlatePut(imnAPPx[1], han_.P_p, han_.P_p != 0);
      // A gravitational record holds the moment at a tenth of its kgf·cm
      // (the lengths divided as the load is, which cancels in t'); shown, as
      // the report prints it, in kgf·cm.
      LblAPM1->setText(Q(vb::CStr(vandra::g.UnitFlag == 1 ? han_.P_M : han_.P_M * 10)));
      // The plate width decides which text appears. With u = 200, PAna = 60 and no positive
      // moment, the note says that no bending arises; with u = 60 the difference is 0 and the text
      // is 計算不可, whatever the moment.
      if (han_.P_M <= 0 || u - han_.PAna <= 0) {
        LblAPHAtsusa1->setText("****");
        LbltdashComment->setVisible(true);
        LbltdashComment->setText(u - han_.PAna > 0 ? QStringLiteral("(D1－D2) ≦ 0 より、曲げモーメントは発生しない。")
                                                   : QStringLiteral("計算不可"));
      } else {
        LblAPHAtsusa1->setText(Q(vb::CStr(han_.P_td)));
        LbltdashComment->setVisible(false);
      }
      UserCtrlAncPlatePut(imnPAtsusa[1], han_.PAtsusa, han_.PAtsusa != 0);
      LblTdShiki[1]->setText(QStringLiteral("Px ＝ Py ＝ ") + td + " / 4");
      break;
    case 2: {
      PicPlate[2]->SetPicture(hanpic::Draw(hanpic::kAnchorPlate, PicPlate[2]->size(), hosei));
      UserCtrlAncPlatePut(imnAPHaba[2], u, u != 0);
      UserCtrlAncPlatePut(imnAPAna[2], han_.PAna, han_.PAna > 0);
      UserCtrlAncPlatePut(imnAPHako[2], D1, D1 > 0);
      UserCtrlAncPlatePut(imnAPNut[2], han_.PNut, han_.PNut > 0);
      UserCtrlAncPlatePut(imnAPAtsusa[2], han_.PAtsusa, han_.PAtsusa != 0);
      if (han_.PKTB_Tau > 0) UserCtrlAncPlatePut(imnAPSs[2], han_.PKTB_Tau, true); else imnAPSs[2]->SetNull();
      if (han_.PKTB_Sigma > 0) UserCtrlAncPlatePut(imnAPSs[3], han_.PKTB_Sigma, true); else imnAPSs[3]->SetNull();
      UserCtrlAncPlatePut(imnTsa, han_.P_Tsa, han_.P_Tsa > 0);
      UserCtrlAncPlatePut(imnSsa, han_.P_Ssa, han_.P_Ssa > 0);
      hanform::SetVerdict(lblAPok[2], han_.PKTB_Tau != 0 && han_.P_Ssa != 0
                                          ? (han_.PKTB_Tau > han_.P_Tsa ? "OUT" : "OK")
                                          : QString());
      // Bending is judged when the box-out is wider than the nut. With D1 = 100 and PNut = 120, or
      // with both equal, the verdict is a dash and the note is shown instead.
      if (D1 > han_.PNut) {
        LblComment->setVisible(false);
        hanform::SetVerdict(lblAPok[3], han_.PKTB_Sigma != 0 && han_.P_Ssa != 0
                                            ? (han_.PKTB_Sigma > han_.P_Ssa ? "OUT" : "OK")
                                            : QString());
      } else {
        hanform::SetVerdict(lblAPok[3], QStringLiteral(" －"));
        // Removes the stress that may have been written further up, so it has to stay after the
        // PKTB_Sigma line.
        imnAPSs[3]->SetNull();
        LblComment->setVisible(true);
      }
      break;
    }
    case 3:
      UserCtrlAncPlatePut(imnAPSayou, han_.PSayou, han_.PSayou >= 1);
      UserCtrlAncPlatePut(imnAPHakonuki, D1, D1 > 0);
      UserCtrlAncPlatePut(imnAPHaba[3], u, u >= 0);
      UserCtrlAncPlatePut(imnAPSSLAPAna, han_.PAncplateAna, han_.PAncplateAna >= 1);
      UserCtrlAncPlatePut(imnAPAtsusa[3], han_.PAtsusa, han_.PAtsusa > 0);
      UserCtrlAncPlatePut(imnAPPoason, han_.PPoason, han_.PPoason >= 0.01f);
      LblAtusa->setText(han_.p_Needh > 0 ? Q(vb::CStr(han_.p_Needh)) : QString());
      LblMt->setText(Q(vb::Format(han_.P_MaxMt, "0")));
      LblMr->setText(Q(vb::Format(han_.P_MaxMr, "0")));
      LblMt_r->setText(Q(vb::Format(han_.P_MaxMtR, "0")));
      LblMr_r->setText(Q(vb::Format(han_.P_MaxMrR, "0")));
      // The larger of the two peak moments governs; on a tie they are the same number.
      LblMMax->setText(Q(vb::Format(han_.P_MaxMr > han_.P_MaxMt ? han_.P_MaxMr : han_.P_MaxMt, "0")));
      // A required thickness equal to the chosen one passes: h' = 3.2 against t = 3.2 gives OK,
      // 3.3 gives OUT. An h' of 0 or less counts as no result, and the label says so in red.
      if (han_.p_Needh > 0) hanform::SetVerdict(LblSSLHantei, han_.p_Needh > han_.PAtsusa ? "OUT" : "OK");
      else {
        LblSSLHantei->setText(QStringLiteral("計算不能"));
        LblSSLHantei->setStyleSheet("color: #ff0000;");
      }
      break;
    default: break;
  }
  // Every case ends up here. An early return from the switch would leave filling_ set, and later
  // edits in the boxes would be ignored.
  filling_ = false;
}
