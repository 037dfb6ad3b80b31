/*
 * Takes one design anchor force, derives the corrected force Td' from it and starts the result
 * window. The constructor builds the widgets and then copies g.HanInf into work_; edits of the
 * force box change that copy, and UpdateTdDash keeps Td' in step with it. Button 0 writes the copy
 * to g.HanInf and opens frmResSec, while the other buttons hand the copy to
 * hanform::LeaveConditionWindow.
 */
#include "reaction/conditions/frmCalc6.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <cmath>

#include "common/widgets/ClearOnDeleteKey.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/design/HanDesign.h"
#include "reaction/facade/VandraState.h"
#include "reaction/results/frmResSec.h"

using vandra::g;

frmCalc6::frmCalc6(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmCalc6");
  // Td and Td' are in the component's unit system.
  const QString tdUnit = hanform::UnitCaption("（tf／本）");
  auto* lay = new QVBoxLayout(this);
  fraG1_1 = new QGroupBox(QStringLiteral("設計アンカー力"), this);
  fraG1_1->setObjectName("fraG1_1");
  lay->addWidget(fraG1_1);
  auto* gl = new QGridLayout(fraG1_1);
  imnSekkeiAnchor = hanform::NumberBox(fraG1_1, "imnSekkeiAnchor", "###0.0", 0, 9999.9);
  gl->addWidget(hanform::Label(fraG1_1, QStringLiteral("設計アンカー力 Td ＝")), 0, 0);
  gl->addWidget(imnSekkeiAnchor, 0, 1);
  gl->addWidget(hanform::Label(fraG1_1, tdUnit), 0, 2);
  fraHosei = new QGroupBox(fraG1_1);
  fraHosei->setObjectName("fraHosei");
  auto* hl = new QGridLayout(fraHosei);
  ImnHoseiAnchor = hanform::NumberBox(fraHosei, "ImnHoseiAnchor", "###0.0", 0, 9999.9);
  // Td' is a result: UpdateTdDash fills this box, so the user must not type into it.
  ImnHoseiAnchor->SetReadOnly(true);
  hl->addWidget(hanform::Label(fraHosei, QStringLiteral("補正アンカー力 Td'＝")), 0, 0);
  hl->addWidget(ImnHoseiAnchor, 0, 1);
  hl->addWidget(hanform::Label(fraHosei, tdUnit), 0, 2);
  gl->addWidget(fraHosei, 1, 0, 1, 3);
  // The line "Tt ＝" of the ZIVOV window; this window hides it.
  auto* tt = hanform::Label(fraG1_1, QStringLiteral("Tt ＝"), "lblG1_1(19)");
  imnG1_6 = hanform::NumberBox(fraG1_1, "imnG1_6", "###0.0", 0, 9999.9);
  auto* ttUnit = hanform::Label(fraG1_1, tdUnit, "lblTannihon(5)");
  gl->addWidget(tt, 2, 0);
  gl->addWidget(imnG1_6, 2, 1);
  gl->addWidget(ttUnit, 2, 2);
  tt->hide();
  imnG1_6->hide();
  ttUnit->hide();

  cmdButton = hanform::ConditionButtons(this, lay, {"計算", "OK", "キャンセル", "反力体設定へ"},
                                       [this](int i) { cmdButton_Click(i); });

  connect(imnSekkeiAnchor, &forms::NumberBox::KeyDown, this, [this](forms::KeyArgs& k) {
    CommonEvent::ClearOnDeleteKey(imnSekkeiAnchor, static_cast<int16_t>(k.KeyCode));
  });
  connect(imnSekkeiAnchor, &forms::NumberBox::Change, this, [this] {
    // While the opening code fills the box, work_ already holds the force, and the box's value
    // must not be written back over it.
    if (loading_) return;
    // An emptied box counts as a force of 0.
    work_.SekkeiAnchor = static_cast<float>(imnSekkeiAnchor->ValueOr(0));
    UpdateTdDash();
  });

  // Opening.
  loading_ = true;
  work_ = g.HanInf;
  g.GoOtherFormFlag = false;
  // A negative type becomes a huge size_t and fails the bound test below, so it gets its title
  // from HanTypeName, as a type with an empty name does.
  const size_t t = static_cast<size_t>(work_.Type_Han);
  work_.Han_Title = t < g.HanTypeNames.size() && !g.HanTypeNames[t].empty() ? g.HanTypeNames[t]
                                                                           : HanTypeName(work_.Type_Han);
  setWindowTitle(Q("反力体計算 - " + work_.Han_Title));
  mSubHanryoku::SetNumberBox(imnSekkeiAnchor, work_.SekkeiAnchor);
  // Called by hand because loading_ keeps the Change handler from doing it.
  UpdateTdDash();
  fraHosei->setVisible(work_.Hosei == 1);
  loading_ = false;
  SetFixedDialogStyle();
}

void frmCalc6::UpdateTdDash() {
  // HoseiAnchor is set in both cases, so without the correction it equals Td and does not keep an
  // older value.
  work_.HoseiAnchor = work_.Hosei == 1
                          ? hancalc::CalcTdDash(work_.SekkeiAnchor, work_.Hosei_H, work_.Hosei_V, g.UnitFlag)
                          : work_.SekkeiAnchor;
  // The Td' frame is visible only with Hosei equal to 1, so its box needs no value otherwise.
  if (work_.Hosei == 1) mSubHanryoku::SetNumberBox(ImnHoseiAnchor, work_.HoseiAnchor);
}

void frmCalc6::cmdButton_Click(int index) {
  if (index != 0) {
    hanform::LeaveConditionWindow(this, index, work_);
    return;
  }
  // A damaged project's Td that is no number: the result screen would judge
  // the bearing of every size as passed.
  if (!std::isfinite(work_.SekkeiAnchor) || !std::isfinite(work_.HoseiAnchor)) {
    mSubHanryoku::MsgBox(QString::fromUtf8(hancalc::kNumbersMessage), forms::vbExclamation,
                         QStringLiteral("入力条件エラー"), this);
    return;
  }
  // ShowForm gets only the owner window, so the record reaches the result window through g.HanInf
  // and must be stored first.
  g.HanInf = work_;
  frmResSec::ShowForm(this);
  // What the result window left in the record is not kept; the window stays.
  g.HanInf = work_;
}
