// The results window's print-out of the anchor selection conditions: the
// page previewed or printed through the report engine, and its Word form
// behind the busy state and the wait window with cancel.
#include <QtWidgets/QApplication>

#include "MainEXE/autolayout/window/frmKekka.h"
#include "common/widgets/OfficeOutput.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/reports/SelectCondition.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/WaitWindow.h"
#include "platform/report/ReportView.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace {

std::string KorvelAuto() { return sys::GetAppPath() + "KorvelAuto/"; }

basPreview::SelectConditionInput Input() {
  const ProjectData& p = mdlMain::Project();
  return {p.DataCheck.get(), &p.MainAncInf, KorvelAuto()};
}

void ReportError(const vb::VbError& e, QWidget* owner) {
  forms::MsgBox(QString::fromStdString(e.Description()), forms::vbExclamation, {}, owner);
}

}  // namespace

void frmKekka::BuildJyoukenCommands() {
  for (int i = 0; i < 3; ++i) {
    forms::CommandButton* b = CmdAncJyouken[static_cast<size_t>(i)];
    b->setEnabled(true);
    b->setToolTip({});
    connect(b, &QPushButton::clicked, this, [this, i] { CmdAncJyouken_Click(i); });
  }
}

void frmKekka::CmdAncJyouken_Click(int index) {
  if (index == 1) {
    report::ReportEngine e;
    try {
      basPreview::PrintSelectCondition(e, Input());
    } catch (const vb::VbError& err) {
      ReportError(err, this);
      return;
    }
    report::PreviewWindow w(e.TakePages(), true, this);
    w.setObjectName(QStringLiteral("frmPreview"));
    forms::ExecModal(&w);
    return;
  }
  if (index == 2) {
    setEnabled(false);
    try {
      report::InstallQtOutputHost();
      report::ReportEngine e;
      e.OutDevice = report::DevicePrinter;
      basPreview::PrintSelectCondition(e, Input());
    } catch (const vb::VbError& err) {
      setEnabled(true);
      // A cancelled print dialog is no failure.
      if (err.Number() != report::errCancelled) ReportError(err, this);
      return;
    }
    setEnabled(true);
    return;
  }

  // Word: asked where first; then the busy state and the wait window end
  // whichever way it goes.
  const std::optional<std::string> path = officeout::AskWhereToSave(this, officeout::Kind::Word, QStringLiteral("選定条件"));
  if (!path) return;  // nothing written
  SetBusy(0);
  word::KorvelWord w;
  w.OutputPath = *path;
  forms::WaitWindow wait;
  connect(&wait, &forms::WaitWindow::OnCancelButtonClicked, this, [&w] { w.AbortOutput(2); });
  wait.Show(this);
  QApplication::processEvents();
  bool failed = false;
  std::string why;
  try {
    w.BeginOutput();
    const ProjectData& p = mdlMain::Project();
    basWordOut::SenteiJyoukenFrame(w, *p.DataCheck, p.MainAncInf, KorvelAuto(),
                                   shellsettings::Settings().PrintPageNo);
    QApplication::processEvents();
    if (!w.LastErrorText().empty()) failed = true;
    if (!failed && w.GetState() == word::StateWriting) w.EndOutput();
  } catch (const vb::VbError& err) {
    why = err.Description();
  }
  wait.Close();
  SetBusy(1);
  if (failed) {
    w.AbortOutput(1);
    forms::MsgBox(QString::fromUtf8("Word出力に必要なファイルがありません。\rアプリケーションの再インストールを行ってください。"),
                  forms::vbCritical, {}, this);
    return;
  }
  // A document that could not be written is said, not passed over.
  if (!why.empty()) {
    w.AbortOutput(1);
    forms::MsgBox(QString::fromStdString(why), forms::vbExclamation, {}, this);
    return;
  }
  // Stopped with the wait window's cancel: the results come back to the front.
  if (w.GetState() == word::StateStopped) activateWindow();
  else if (!w.WrittenPath().empty()) officeout::OpenWritten(this, officeout::Kind::Word, w.WrittenPath());
}
