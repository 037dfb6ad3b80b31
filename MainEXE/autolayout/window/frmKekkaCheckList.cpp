// The results window's "チェックリスト": the check list of the ticked case
// written as a workbook from the template of our own and opened.
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>

#include "MainEXE/autolayout/CheckList.h"
#include "MainEXE/autolayout/HanSelection.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/drawing/CadCompose.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "reaction/facade/clsHanryoku.h"
#include "common/widgets/OfficeOutput.h"
#include "platform/excel/Excel.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/WaitWindow.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace {

// The check list of case k from the records its recalculation has just left:
// the slope-anchor record and rows of the shown case, the component's
// reaction-body record and the project's coefficients and backfill.
checklist::Source CheckListSource(int k) {
  const autolayout::LayoutResults& res = autolayout::Results();
  const autolayout::LayoutCase& c = res.run.cases[static_cast<size_t>(k)];
  const bool shown = res.shown.k == k;
  const auto& project = mdlMain::Project();
  const ProjectFileRecords& rec = projectfile::Records();
  checklist::Source s;
  s.anchor.anc = shown ? res.shown.anc : project.MainAncInf;
  s.anchor.kekka = c.kekka;
  s.anchor.unitIndex = project.SIUnitFlag == 1 ? 1 : 0;
  for (const autolayout::CaseRow& row : shown ? res.shown.rows : c.rows)
    s.anchor.lengths.push_back({row.freeLen, row.totalLen});

  clsHanryoku han;
  checklist::BodySource& b = s.body;
  b.hanType = han.HanType();
  b.r = han.HanData();
  b.hosei = rec.HanInf.Hosei;
  b.hoseiH = rec.HanInf.Hosei_H;
  b.hoseiV = rec.HanInf.Hosei_V;
  b.han2 = rec.Han2Inf;
  b.seinou = project.SeinouKeisuu;
  b.uragome = project.Uragome;
  b.unitFlag = project.SIUnitFlag;
  b.rangeRows = c.rangeRowCount;
  b.hani = c.hani;
  b.shapeName = DlgExportCAD::NameRe;
  return s;
}

// A file another program holds open cannot be replaced.
bool Locked(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.exists() && !f.open(QIODevice::ReadWrite);
}

}  // namespace

void frmKekka::ConnectCheckList() {
  CmdCheckTable->setEnabled(true);
  CmdCheckTable->setToolTip({});
  connect(CmdCheckTable, &QPushButton::clicked, this, [this] { CmdCheckTable_Click(); });
}

void frmKekka::CmdCheckTable_Click() {
  const int k = ChosenCase();
  if (k < 0) return;
  const auto& cases = autolayout::Results().run.cases;
  if (static_cast<size_t>(k) >= cases.size()) return;
  const std::optional<std::string> chosen =
      officeout::AskWhereToSave(this, officeout::Kind::Excel, QString::fromUtf8("チェックリスト"));
  if (!chosen) return;
  if (Locked(*chosen)) {
    forms::MsgBox(QString::fromUtf8("保存しようとしたファイルが開かれているため、Excelファイルへの出力ができませんでした。"),
                  forms::vbInformation, {}, this);
    return;
  }
  const std::string tmpl = sys::NativePath(sys::GetAppPath() + "\\KorvelAuto\\Default\\" + checklist::kTemplate);
  std::string error, text;
  bool cancelled = false;
  try {
    text = excel::Template::ReadFile(tmpl);
  } catch (const vb::VbError& e) {
    error = e.Description();
  }
  if (error.empty()) {
    SetBusy(0);
    forms::WaitWindow wait;
    // A cancel still leaves the workbook written and saved; it is not opened.
    connect(&wait, &forms::WaitWindow::OnCancelButtonClicked, this, [&cancelled] { cancelled = true; });
    wait.Show(this);
    QCoreApplication::processEvents();
    try {
      // The case recalculated as the cross-section shows it, then its records.
      if (IndexSet) IndexSet(k);
      checklist::Write(*chosen, text, CheckListSource(k));
    } catch (const vb::VbError& e) {
      error = e.Description();
    }
    QCoreApplication::processEvents();
    wait.Close();
    SetBusy(1);
  }
  if (cancelled) return;
  if (!error.empty()) {
    forms::MsgBox(QString::fromUtf8("Excelの起動に失敗しました。\r\n\r\n" + error), forms::vbOKOnly, {}, this);
    return;
  }
  officeout::OpenWritten(this, officeout::Kind::Excel, *chosen);
}
