// The results window's export of the list: the cost list by layout written
// as a workbook, inside the window's busy state with the wait window and
// its cancel.
#include <QtWidgets/QFileDialog>

#include "MainEXE/autolayout/ResultExport.h"
#include "common/widgets/OfficeOutput.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/WaitWindow.h"
#include "platform/vb/vb.h"

void frmKekka::ConnectExport() {
  connect(CmdExcelSelf, &QPushButton::clicked, this, [this] { CmdExcelSelf_Click(); });
}

void frmKekka::CmdExcelSelf_Click() {
  const std::optional<std::string> chosen =
      officeout::AskWhereToSave(this, officeout::Kind::Excel, QString::fromUtf8(autolayout::kIchiranTitle));
  if (!chosen) return;  // no file chosen: nothing written, nothing said
  const std::string& path = *chosen;

  const ProjectFileRecords& rec = projectfile::Records();
  autolayout::IchiranOptions o;
  o.selectRow = intSelectRow;
  o.hanType = static_cast<int16_t>(rec.HanInf.Type_Han + 1);
  o.dayConstruct = rec.CondChoice.IsDayConstruct != 0;
  o.ijikanri = rec.CondChoice.IsIjikanri != 0;
  o.unit = mdlMain::LabelUnit();
  o.methods = RowMethods();

  SetBusy(0);
  // The window paints at the first pump that is due: a list written sooner
  // spends nothing on painting it.
  forms::WaitWindow wait;
  wait.ShowForWork(this);
  bool done = false;
  std::string error;
  try {
    done = autolayout::ExportIchiranBook(path, rows_, o, [&wait] { return wait.Pump(); });
  } catch (const vb::VbError& e) {
    error = e.Description();
  }
  // Every way out closes the wait window and ends the busy state.
  wait.Close();
  SetBusy(1);
  if (!error.empty()) {
    forms::MsgBox(QString::fromUtf8("Excelの起動に失敗しました。\r\n\r\n" + error), forms::vbOKOnly, {}, this);
    return;
  }
  if (!done) return;  // cancelled: no file, no message
  officeout::OpenWritten(this, officeout::Kind::Excel, path);
}
