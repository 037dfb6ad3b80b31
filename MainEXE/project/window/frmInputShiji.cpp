/*
 * Builds the dialog that has the user confirm two bearing capacities as whole numbers. The
 * constructor fills each box from the stored value and puts a line below it that tells that value.
 * OK passes both box values to frmInputShijiCore::OK_Click, which decides whether the dialog may
 * close. ShowForm runs the dialog and copies the members shiji and zivov back to the caller's
 * variables.
 */
#include "MainEXE/project/window/frmInputShiji.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "MainEXE/project/convert/InputShijiCore.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Utf8.h"

namespace {


// The box takes whole numbers from 0 to 9999. The stored value goes through BoxValue first, so
// 150.6 is offered as 150.
forms::NumberBox* CapacityBox(QWidget* parent, const char* name, float stored) {
  auto* b = new forms::NumberBox(parent, name);
  b->SetFormat("###0");
  b->SetDisplayFormat("###0");
  b->SetMinValue(0);
  b->SetMaxValue(9999);
  b->SetValue(frmInputShijiCore::BoxValue(stored));
  b->setMinimumWidth(80);
  return b;
}

}  // namespace

frmInputShiji::frmInputShiji(float jibanShiji, float zivovShiji, int16_t hanType, QWidget* owner)
    : forms::ModalDialog(owner), shiji(jibanShiji), zivov(zivovShiji) {
  setObjectName("frmInputShiji");
  setWindowTitle(QStringLiteral("地盤支持力の再設定"));
  SetFixedDialogStyle();
  // Set before the dialog is shown, because Qt hides a visible widget when its window flags
  // change.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                 ~(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
  auto* lay = new QVBoxLayout(this);

  auto* notice = new QGroupBox(this);
  notice->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid red; } QLabel { color: red; }"));
  auto* nl = new QVBoxLayout(notice);
  nl->addWidget(new QLabel(QStringLiteral("Version 5 以降では地盤の支持力の入力桁が 0～9999 (kN/㎡) となりました。"), notice));
  nl->addWidget(new QLabel(QStringLiteral("小数値を入力する場合は、旧バージョンをお使いください。"), notice));
  lay->addWidget(notice);

  // Lays out caption, box and unit on one line and the stored value beneath, then returns that
  // lower label so the caller can keep it in a member.
  auto row = [&](QWidget* parent, QVBoxLayout* into, const char* caption, forms::NumberBox* box, float stored,
                 const char* lineName) {
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QString::fromUtf8(caption), parent));
    h->addWidget(box);
    h->addWidget(new QLabel(QStringLiteral("(kN/㎡)"), parent));
    h->addStretch(1);
    into->addLayout(h);
    auto* line = new QLabel(Q(frmInputShijiCore::StoredValueLine(stored)), parent);
    line->setObjectName(lineName);
    into->addWidget(line);
    return line;
  };
  auto* top = new QVBoxLayout;
  imnShiji = CapacityBox(this, "imnShiji", jibanShiji);
  lblShiji = row(this, top, "地盤の許容支持力　qa  ＝", imnShiji, jibanShiji, "lblShiji");
  lay->addLayout(top);

  fraZIVOV = new QGroupBox(this);
  fraZIVOV->setObjectName("fraZIVOV");
  auto* zl = new QVBoxLayout(fraZIVOV);
  imnZIVOV = CapacityBox(fraZIVOV, "imnZIVOV", zivovShiji);
  lblZIVOV = row(fraZIVOV, zl, "地盤の限界支持力　　  ＝", imnZIVOV, zivovShiji, "lblZIVOV");
  // Only the display depends on hanType. The hidden box still holds its value, and OK checks and
  // returns it like the visible one.
  fraZIVOV->setVisible(frmInputShijiCore::AsksUltimate(hanType));
  lay->addWidget(fraZIVOV);

  cmdOK = new forms::CommandButton(QStringLiteral("OK"), this, "cmdOK");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  lay->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    // When OK_Click returns false the dialog stays open for another try; accept() is what lets it
    // end.
    if (frmInputShijiCore::OK_Click(imnShiji->Value(), imnZIVOV->Value(), shiji, zivov)) accept();
  });
}

void frmInputShiji::closeEvent(QCloseEvent* e) {
  // The result becomes Accepted only through accept(), so a close request from the system before
  // that is turned down.
  if (result() != QDialog::Accepted) e->ignore();
}

void frmInputShiji::ShowForm(float& JibanShiji, float& ZIVOVShiji, int16_t HanType, QWidget* owner) {
  frmInputShiji d(JibanShiji, ZIVOVShiji, HanType, owner);
  d.ShowModal();
  // The members start with the values passed in and are copied back without looking at the dialog
  // result, since OK is the only way out.
  JibanShiji = d.shiji;
  ZIVOVShiji = d.zivov;
}
