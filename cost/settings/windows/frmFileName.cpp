/*
 * Lets the user pick or type a file name for saving and hands it back without writing any file.
 * SetFolder and SetFileKind both call Refresh, which fills the list box and files_, and OkClicked
 * checks the typed name against that same files_. Folder, path box and kind have to be set before
 * ShowModal, as ShowForm does.
 */
#include "cost/settings/windows/frmFileName.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include "cost/files/CostFolder.h"
#include "cost/settings/FileNameCore.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/system/system.h"
#include "platform/forms/Utf8.h"

namespace {
}  // namespace

frmFileName::frmFileName(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName(Q("frmFileName"));
  setWindowTitle(Q("ファイル保存"));
  SetFixedDialogStyle();
  setFixedSize(380, 300);
  auto* lp = new QLabel(Q("フォルダ"), this);
  lp->setGeometry(10, 10, 60, 20);
  txtPath = new QLineEdit(this);
  txtPath->setObjectName(Q("txtPath"));
  txtPath->setGeometry(70, 8, 300, 22);
  txtPath->setReadOnly(true);
  File1 = new QListWidget(this);
  File1->setObjectName(Q("File1"));
  File1->setGeometry(10, 38, 360, 170);
  auto* ln = new QLabel(Q("ファイル名"), this);
  ln->setGeometry(10, 220, 60, 20);
  txtFileName = new forms::TextBox(this, Q("txtFileName"));
  txtFileName->setGeometry(70, 218, 240, 22);
  lblExt = new QLabel(Q(ext_), this);
  lblExt->setObjectName(Q("lblExt"));
  lblExt->setGeometry(314, 220, 56, 20);
  cmdOK = new forms::CommandButton(Q("OK"), this, Q("cmdOK"));
  cmdOK->setGeometry(176, 258, 94, 28);
  cmdCancel = new forms::CommandButton(Q("キャンセル"), this, Q("cmdCancel"));
  cmdCancel->setGeometry(276, 258, 94, 28);

  connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
    txtFileName->SetText(Q(costfile::NameBeforeLastDot(it->text().toStdString())));
  });
  connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
    // Sets the name and then goes through OkClicked, so a double click gets the same checks as the
    // OK button.
    txtFileName->SetText(Q(costfile::NameBeforeLastDot(it->text().toStdString())));
    OkClicked();
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    closeNo_ = 0;
    reject();
  });
}

void frmFileName::SetFileKind(uint8_t kind) {
  kind_ = kind;
  // The extension has to be stored before Refresh, which filters by it.
  ext_ = frmFileNameCore::Extension(kind);
  lblExt->setText(Q(ext_));
  Refresh();
}

void frmFileName::SetFolder(const std::string& folder) {
  folder_ = folder;
  Refresh();
}

void frmFileName::PathDisp() { txtPath->setText(Q(folder_)); }

void frmFileName::Refresh() {
  // Without a folder the list is emptied instead of scanned. files_ is a snapshot, so OkClicked
  // knows the names as of the last refresh.
  files_ = folder_.empty() ? std::vector<std::string>{} : frmFileNameCore::ListFiles(folder_, ext_);
  File1->clear();
  for (const std::string& f : files_) File1->addItem(Q(f));
}

void frmFileName::OkClicked() {
  // A missing or refused name returns early and keeps the dialog open with the typed text; the
  // name prompt does so whichever button is pressed.
  const frmFileNameCore::OkAnswer a = frmFileNameCore::Ok(txtFileName->Text().toStdString(), ext_, files_);
  switch (a.kind) {
    case frmFileNameCore::OkAnswer::kAskName:
      forms::MsgBox(Q(a.message), forms::vbOKCancel, {}, this);
      return;
    case frmFileNameCore::OkAnswer::kRefused:
      forms::MsgBox(Q(a.message), forms::vbOKOnly | forms::vbExclamation, {}, this);
      return;
    case frmFileNameCore::OkAnswer::kAskOverwrite:
      // An answer other than vbOK goes back to the dialog, so another name can be entered.
      if (forms::MsgBox(Q(a.message), forms::vbOKCancel, {}, this) != forms::vbOK) return;
      break;
    case frmFileNameCore::OkAnswer::kAccept: break;
  }
  closeNo_ = 1;
  // The name comes from the answer and not from the text box, so callers get the form that
  // frmFileNameCore::Ok settled on.
  fileName_ = a.fileName;
  accept();
}

void frmFileName::ShowModal() {
  txtFileName->SetText({});
  forms::CenterOnOwner(this, nullptr);  // on the screen
  forms::ExecModal(this);
}

std::string frmFileName::ShowForm(uint8_t kind, QWidget* owner) {
  frmFileName f(owner);
  // SetFolder already lists the default extension ".b180"; SetFileKind then lists again, so kind 1
  // ends with the ".t180" files.
  f.SetFolder(sys::NativePath(costfile::ProgramFolders().MainEXEPath + "Sorvant"));
  f.PathDisp();
  f.SetFileKind(kind);
  f.ShowModal();
  // closeNo_ starts at 0, so closing the window without OK also gives the empty string.
  return f.CloseNo() == 1 ? f.fileName() : std::string();
}
