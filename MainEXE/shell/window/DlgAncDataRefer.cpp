#include "MainEXE/shell/window/DlgAncDataRefer.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "MainEXE/shell/startup/AncDataRefer.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/system/system.h"
#include "platform/forms/Utf8.h"

namespace {


}  // namespace

DlgAncDataRefer::DlgAncDataRefer(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("DlgAncDataRefer");
  setWindowTitle(Q("テンドン規格・削孔径の取り込み"));
  SetFixedDialogStyle();
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  LblComment = new QLabel(Q(" Version 11.00 / 11.01 のテンドン規格および削孔径の登録値を取り込むことができます。"), Frame1);
  LblComment->setObjectName("LblComment");
  Label1 = new QLabel(Q(" ただし、Version 11.00 / 11.01 から上書きインストールをした場合に限ります。"), Frame1);
  Label1->setObjectName("Label1");
  auto* frame = new QVBoxLayout(Frame1);
  frame->addWidget(LblComment);
  frame->addWidget(Label1);
  CmdDefault = new forms::CommandButton(Q("初期状態に戻す"), this, "CmdDefault");
  OKButton = new forms::CommandButton(Q("取り込み"), this, "OKButton");
  CancelButton = new forms::CommandButton(Q("キャンセル"), this, "CancelButton");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CmdDefault);
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Frame1);
  lay->addLayout(buttons);
  EndProgram = [] { QCoreApplication::exit(1); };
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CmdDefault, &QPushButton::clicked, this, [this] { CmdDefault_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

void DlgAncDataRefer::ShowForm(QWidget* owner) {
  DlgAncDataRefer d(owner);
  d.ShowModal();
}

bool DlgAncDataRefer::Reload() { return clsAnchor().DataInit_LoadAnchorMDB(); }

void DlgAncDataRefer::OKButton_Click() {
  const std::string app = sys::GetAppPath();
  if (!ancdataref::HasOldData(app)) {
    forms::MsgBox(Q("旧バージョンのデータがありません。"), forms::vbInformation, {}, this);
    return;
  }
  if (forms::MsgBox(Q("旧バージョンのデータを取り込みます。\r実行してもよろしいですか？"),
                    forms::vbYesNo | forms::vbInformation, {}, this) != forms::vbYes)
    return;
  bool loaded;
  {
    forms::WaitCursor wait;
    const std::string failed = ancdataref::CopyDatabases(app, ancdataref::kOldFolder);
    if (!failed.empty()) {
      // Nothing was replaced: the current databases stay as they were.
      forms::MsgBox(Q("取り込みに失敗しました。\r" + failed), forms::vbInformation, {}, this);
      return;
    }
    ancdataref::UpgradeDatabases(app + "\\" + ancdataref::kCurrentFolder,
                                 [](const std::string& path) { return clsAnchor().GetAnchorMDBVersion(path); });
    loaded = Reload();
  }
  if (!loaded) {
    forms::MsgBox(Q("アンカーのデータベースまたは設定ファイルを読み込めませんでした。\n\nプログラムを終了します。"),
                  forms::vbCritical, {}, this);
    reject();
    if (EndProgram) EndProgram();
    return;
  }
  accept();
}

void DlgAncDataRefer::CmdDefault_Click() {
  if (forms::MsgBox(Q("Version 11.02 の初期状態に戻します。\r実行してもよろしいですか？"),
                    forms::vbYesNo | forms::vbInformation, {}, this) != forms::vbYes)
    return;
  std::string failed;
  bool loaded = false;
  {
    forms::WaitCursor wait;
    failed = ancdataref::CopyDatabases(sys::GetAppPath(), ancdataref::kDefaultFolder);
    if (failed.empty()) loaded = Reload();
  }
  if (!failed.empty() || !loaded) {
    forms::MsgBox(Q("取り込みに失敗しました。" + (failed.empty() ? "" : "\r" + failed)), forms::vbInformation, {}, this);
    return;
  }
  accept();
}
