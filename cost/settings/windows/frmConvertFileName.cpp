/*
 * Runs a modal dialog that converts an older cost file into the current format, leaving the file
 * lists and the conversion to costconvert. The constructor builds the controls, wires the signals
 * and loads the lists for kind 0. A click in the left list proposes a target name; the convert
 * button passes kind, old name and typed name to ConvertChosen, whose answer decides the refresh,
 * the icon and the focus. kind_ ties the lists to the conversion, so RefreshLists changes both
 * together.
 */
#include "cost/settings/windows/frmConvertFileName.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>

#include "cost/files/Conversions.h"
#include "cost/files/CostFolder.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/system/system.h"
#include "platform/forms/Utf8.h"

namespace {
}  // namespace

frmConvertFileName::frmConvertFileName(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName(Q("frmConvertFileName"));
  setWindowTitle(Q("歩掛・単価ファイルの変換"));
  SetFixedDialogStyle();
  setFixedSize(560, 380);
  auto* fra = new QGroupBox(Q("変換するファイル"), this);
  fra->setGeometry(10, 6, 540, 48);
  optKind[0] = new QRadioButton(Q("歩掛ファイルの変換"), fra);
  optKind[0]->setObjectName(Q("optKind(0)"));
  optKind[0]->setGeometry(14, 20, 180, 20);
  optKind[1] = new QRadioButton(Q("単価ファイルの変換"), fra);
  optKind[1]->setObjectName(Q("optKind(1)"));
  optKind[1]->setGeometry(220, 20, 180, 20);
  auto* ld = new QLabel(Q("フォルダ"), this);
  ld->setGeometry(10, 64, 60, 20);
  txtDir = new QLineEdit(this);
  txtDir->setObjectName(Q("txtDir"));
  txtDir->setGeometry(70, 62, 480, 22);
  txtDir->setReadOnly(true);
  lblTitle = new QLabel(this);
  lblTitle->setObjectName(Q("lblTitle"));
  lblTitle->setGeometry(10, 92, 540, 20);
  lblTitle->setAlignment(Qt::AlignCenter);
  auto* lo = new QLabel(Q("変換前（Ver.11）"), this);
  lo->setGeometry(10, 114, 200, 20);
  lstOld = new QListWidget(this);
  lstOld->setObjectName(Q("lstOld"));
  lstOld->setGeometry(10, 134, 260, 160);
  auto* ln = new QLabel(Q("変換後（現在の形式）"), this);
  ln->setGeometry(290, 114, 200, 20);
  lstNew = new QListWidget(this);
  lstNew->setObjectName(Q("lstNew"));
  lstNew->setGeometry(290, 134, 260, 160);
  auto* lt = new QLabel(Q("保存するファイル名"), this);
  lt->setGeometry(10, 306, 120, 20);
  txtNewName = new forms::TextBox(this, Q("txtNewName"));
  txtNewName->setGeometry(130, 304, 240, 22);
  lblExt = new QLabel(this);
  lblExt->setObjectName(Q("lblExt"));
  lblExt->setGeometry(374, 306, 60, 20);
  cmdConvert = new forms::CommandButton(Q("変換"), this, Q("cmdConvert"));
  cmdConvert->setGeometry(356, 340, 94, 28);
  cmdClose = new forms::CommandButton(Q("閉じる"), this, Q("cmdClose"));
  cmdClose->setGeometry(456, 340, 94, 28);

  // The button index doubles as the kind handed to costconvert: 0 for labour-rate files, 1 for
  // unit-price files.
  for (int i = 0; i < 2; ++i)
    connect(optKind[i], &QRadioButton::clicked, this, [this, i] {
      if (!loading_) RefreshLists(i);
    });
  connect(lstOld, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
    // The proposal replaces whatever was typed, and the user can still edit it before converting.
    txtNewName->SetText(Q(costconvert::TargetFromOld(it->text().toStdString())));
  });
  // The right list only shows what exists.
  connect(lstNew, &QListWidget::itemClicked, this, [this] {
    // Clearing the selection alone would keep a current item, so row -1 drops that too.
    lstNew->clearSelection();
    lstNew->setCurrentRow(-1);
    lstOld->setFocus(Qt::OtherFocusReason);
  });
  connect(cmdConvert, &QPushButton::clicked, this, [this] { ConvertClicked(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { accept(); });

  loading_ = true;
  txtNewName->SetText({});
  txtDir->setText(Q(sys::NativePath(costfile::ProgramFolders().MainEXEPath + "Sorvant")));
  optKind[0]->setChecked(true);
  RefreshLists(0);
  loading_ = false;
}

void frmConvertFileName::RefreshLists(int kind) {
  // Kept for ConvertClicked, which uses this value instead of reading the option buttons.
  kind_ = kind;
  const costconvert::ConvertLists l = costconvert::ListsFor(kind);
  lstOld->clear();
  lstNew->clear();
  lblTitle->setText(Q(l.title));
  lblExt->setText(Q(l.newExt));
  for (const std::string& n : l.left) lstOld->addItem(Q(n));
  for (const std::string& n : l.right) lstNew->addItem(Q(n));
}

void frmConvertFileName::ConvertClicked() {
  const QListWidgetItem* sel = lstOld->currentItem();
  // A list can have a current item that is not selected, or none at all; both cases pass an empty
  // name to ConvertChosen.
  const std::string oldName = sel && sel->isSelected() ? sel->text().toStdString() : std::string();
  const costconvert::ConvertStep step =
      costconvert::ConvertChosen(kind_, oldName, txtNewName->Text().toStdString());
  if (step.ran) {
    // The lists show what the folder holds now, converted or not.
    RefreshLists(kind_);
    // After a failed run the typed name stays for another try.
    if (step.converted) txtNewName->SetText({});
  }
  // The warning icon marks a run that failed. With ran false the message gets the information
  // icon, just as a success does.
  const int icon = step.ran && !step.converted ? forms::vbExclamation : forms::vbInformation;
  forms::MsgBox(Q(step.message), forms::vbOKOnly | icon, {}, this);
  // The focus moves after the message box has closed, so a name already taken can be retyped at
  // once.
  if (step.targetTaken) txtNewName->setFocus(Qt::OtherFocusReason);
}

void frmConvertFileName::ShowForm(QWidget* owner) {
  // The dialog lives on the stack while the modal loop runs. There is no result to return, as
  // ConvertClicked does its work while the dialog is open.
  frmConvertFileName f(owner);
  forms::CenterOnOwner(&f, owner);
  forms::ExecModal(&f);
}
