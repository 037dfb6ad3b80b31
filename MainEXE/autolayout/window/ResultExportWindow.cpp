// The results window's export of the list: the cost list by layout written
// as a workbook, inside the window's busy state with the wait window and
// its cancel.
#include <QtCore/QCoreApplication>
#include <QtWidgets/QFileDialog>

#include "MainEXE/autolayout/ResultExport.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/WaitWindow.h"
#include "platform/vb/vb.h"

std::function<QString(const QString& defaultName, const QString& filter)> frmKekka::SaveAsHook;

void frmKekka::ConnectExport() {
  connect(CmdExcelSelf, &QPushButton::clicked, this, [this] { CmdExcelSelf_Click(); });
}

void frmKekka::CmdExcelSelf_Click() {
  const QString name = QString::fromUtf8(autolayout::kIchiranTitle);
  const QString filter = QString::fromUtf8("Excelファイル (*.xlsx)");
  QString path = SaveAsHook ? SaveAsHook(name, filter)
                            : QFileDialog::getSaveFileName(this, QString::fromUtf8("名前を付けて保存"), name + ".xlsx", filter);
  if (path.isEmpty()) return;  // no file chosen: nothing written, nothing said
  if (!path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) path += QStringLiteral(".xlsx");

  const ProjectFileRecords& rec = projectfile::Records();
  autolayout::IchiranOptions o;
  o.selectRow = intSelectRow;
  o.hanType = static_cast<int16_t>(rec.HanInf.Type_Han + 1);
  o.dayConstruct = rec.CondChoice.IsDayConstruct != 0;
  o.ijikanri = rec.CondChoice.IsIjikanri != 0;

  SetBusy(0);
  forms::WaitWindow wait;
  wait.Show(this);
  bool done = false;
  std::string error;
  try {
    done = autolayout::ExportIchiranBook(path.toStdString(), rows_, o, [&] {
      QCoreApplication::processEvents();
      return wait.Cancelled();
    });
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
  forms::MsgBox(QString::fromUtf8("Excelファイルに書き出しました。\r") + path, forms::vbInformation, {}, this);
}
