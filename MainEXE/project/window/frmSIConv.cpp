/*
 * Builds the dialog that asks for a conversion factor and starts the conversion of the current
 * project. The list is filled from frmSIConvCore::FactorTexts, and the button hands the chosen
 * index to core_, which does the work and reports whether the dialog may close.
 */
#include "MainEXE/project/window/frmSIConv.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "platform/forms/Buttons.h"
#include "platform/forms/Utf8.h"

namespace {
}  // namespace

frmSIConv::frmSIConv(frmSIConvCore core, QWidget* owner)
    : forms::ModalDialog(owner), core_(std::move(core)) {
  setObjectName("frmSIConv");
  setWindowTitle(Q("SI単位変換"));
  SetFixedDialogStyle();
  // No minimise, maximise or close box.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                 ~(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(new QLabel(Q("「重力単位」→「SI単位」に変換します。"), this));
  auto* frame = new QGroupBox(Q("変換係数を選択して下さい。"), this);
  auto* row = new QHBoxLayout(frame);
  row->addWidget(new QLabel(Q("変換係数　"), frame));
  cboCoef = new QComboBox(frame);
  cboCoef->setObjectName("cboCoef");
  cboCoef->setEditable(false);
  for (const std::string& t : frmSIConvCore::FactorTexts()) cboCoef->addItem(QString::fromStdString(t));
  // QComboBox selects the first entry by itself once items are added. Going back to -1 forces a
  // deliberate choice, and the core receives -1 if none was made.
  cboCoef->setCurrentIndex(-1);
  cboCoef->setMinimumWidth(110);
  row->addWidget(cboCoef);
  row->addStretch(1);
  lay->addWidget(frame);
  OKButton = new forms::CommandButton(Q("変換"), this, "OKButton");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKButton);
  lay->addLayout(buttons);

  connect(OKButton, &QPushButton::clicked, this, [this] {
    // Fetched at the click, so the conversion works on the project as it is at that moment.
    ProjectState s = ProjectState::Current();
    if (core_.OKButton_Click(cboCoef->currentIndex(), s)) accept();
  });
}

void frmSIConv::closeEvent(QCloseEvent* e) {
  // Refuses close requests until accept() has run, which needs a successful conversion.
  if (result() != QDialog::Accepted) e->ignore();
}

bool frmSIConv::ShowForm(frmSIConvCore core, QWidget* owner) {
  frmSIConv d(std::move(core), owner);
  d.ShowModal();
  // There is no false result, because the dialog cannot be left without converting.
  return true;
}
