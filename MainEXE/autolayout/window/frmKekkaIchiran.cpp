// The results window's cost list by layout on the printer (no preview), in
// the landscape preview and in Word: the displayed rows copied in display
// order, the list kind from OptIchiranType, the report built by the
// executable's list report.
#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>

#include "MainEXE/autolayout/CostList.h"
#include "common/widgets/OfficeOutput.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/reports/KekkaListReport.h"
#include "MainEXE/reports/basWordOut.h"
#include "MainEXE/shell/startup/HanTypeTexts.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/WaitWindow.h"
#include "platform/report/ReportView.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

static_assert(std::is_same_v<autolayout::IchiranRow, kekkalist::TextRow>,
              "the list report reads the rows as the results list copies them");

namespace {


std::string KorvelAutoFolder() { return sys::NativePath(sys::GetAppPath() + "\\KorvelAuto\\"); }

// Everything the list reads besides the rows, from the open project.
kekkalist::Input ListInput(std::vector<kekkalist::TextRow> rows, std::vector<std::string> methods) {
  const ProjectData& p = mdlMain::Project();
  const ProjectFileRecords& rec = projectfile::Records();
  const LayoutConditions& lc = layoutcond::State();
  const typANCINF& a = p.MainAncInf;
  clsAnchor anchor;
  kekkalist::Input in;
  in.rows = std::move(rows);
  in.methods = std::move(methods);
  in.typeHan = rec.HanInf.Type_Han;
  in.hanTitle = bas_hensu::GetHanTitle(rec.HanInf, 1);
  in.hanSuffix = bas_hensu::GetHanTypeSuffix(rec.HanInf, rec.Han2Inf);
  in.ijikanri = rec.CondChoice.IsIjikanri != 0;
  in.suiheiKaku = lc.IsSuiheikaku != 0;
  in.suiheiKakudo = lc.Suiheikaku;
  in.header = kekkalist::HeaderFrom(a, p.SIUnitFlag == 1 ? 1 : 0, anchor.ResultCount(), anchor.GetPr(a),
                                    anchor.GetStringPr(a, false), anchor.isEnabledPFs(a), anchor.Anc_Syubetu(0),
                                    lc.ThetaType, lc.ThetaKotei);
  in.printPageNo = shellsettings::Settings().PrintPageNo;
  in.folder = KorvelAutoFolder();
  return in;
}

// The pages of the list, or none when the job failed (its message is out).
report::PageList BuildList(const kekkalist::Input& in, int16_t kind) {
  report::ReportEngine e;
  MathModule::PrintKekkaList(e, 100, kind, in);
  return e.TakePages();
}

}  // namespace

void frmKekka::ConnectIchiran() {
  auto* box = findChild<QGroupBox*>(QStringLiteral("ShapeIchiran"));
  auto* lay = box ? qobject_cast<QHBoxLayout*>(box->layout()) : nullptr;
  QWidget* parent = box ? static_cast<QWidget*>(box) : this;
  CmdIchiranPreview =
      forms::PictureButton(forms::PreviewPicture(), QStringLiteral("印刷プレビュー"), QStringLiteral("CmdIchiranPreview"), parent);
  CmdIchiranWord = forms::PictureButton(forms::WordPicture(), QStringLiteral("Wordに出力"), QStringLiteral("CmdIchiranWord"), parent);
  if (lay) {
    lay->addWidget(CmdIchiranPreview);
    lay->addWidget(CmdIchiranWord);
  }
  // Made after the rest of the window: Tab meets them where they stand.
  setTabOrder(CmdIchiranPrinter, CmdIchiranPreview);
  setTabOrder(CmdIchiranPreview, CmdIchiranWord);
  CmdIchiranPrinter->setEnabled(true);
  CmdIchiranPrinter->setToolTip({});
  connect(CmdIchiranPrinter, &QPushButton::clicked, this, [this] { CmdIchiranPrinter_Click(); });
  connect(CmdIchiranPreview, &QPushButton::clicked, this, [this] { CmdIchiranPreview_Click(); });
  connect(CmdIchiranWord, &QPushButton::clicked, this, [this] { CmdIchiranWord_Click(); });
}

void frmKekka::CopyListToIchiranText() { IchiranText = autolayout::CopyListToIchiranText(rows_); }

int16_t frmKekka::IchiranKind() const { return OptIchiranType[0]->isChecked() ? int16_t{0} : int16_t{1}; }

bool frmKekka::IchiranHasRows() {
  if (!IchiranText.empty()) return true;
  // A list of the header alone is no list: the user is told instead.
  forms::MsgBox(QStringLiteral("工事費一覧表に出力する計算結果がありません。\r自動計算を実行してから出力してください。"),
                forms::vbInformation, {}, this);
  return false;
}

void frmKekka::CmdIchiranPrinter_Click() {
  CopyListToIchiranText();
  if (!IchiranHasRows()) return;
  setEnabled(false);
  const kekkalist::Input in = ListInput(IchiranText, RowMethods());
  report::PageList pages = BuildList(in, IchiranKind());
  if (!pages.pages.empty()) {
    try {
      report::PrintAllPages(pages, false);
    } catch (const vb::VbError& e) {
      forms::MsgBox(Q(e.Description()), forms::vbExclamation, {}, this);
    }
  }
  bas_hensu::DeleteReportSetFile(sys::GetAppPath());
  setEnabled(true);
}

void frmKekka::CmdIchiranPreview_Click() {
  CopyListToIchiranText();
  if (!IchiranHasRows()) return;
  const kekkalist::Input in = ListInput(IchiranText, RowMethods());
  report::PageList pages = BuildList(in, IchiranKind());
  if (!pages.pages.empty()) {
    report::PreviewWindow w(std::move(pages), false, this);
    w.setObjectName(QStringLiteral("frmPreview"));
    w.setWindowTitle(QStringLiteral("印刷プレビュー"));
    forms::ExecModal(&w);
  }
  bas_hensu::DeleteReportSetFile(sys::GetAppPath());
}

void frmKekka::CmdIchiranWord_Click() {
  CopyListToIchiranText();
  if (!IchiranHasRows()) return;
  const std::optional<std::string> path = officeout::AskWhereToSave(this, officeout::Kind::Word, QStringLiteral("工事費一覧表"));
  if (!path) return;  // nothing written
  CopyListToIchiranText();
  SetBusy(0);
  forms::WaitWindow wait;
  word::KorvelWord& w = basWordOut::KorvelWord();
  w.OutputPath = *path;
  // The cancel stops the document on the same library object; the rows
  // give it its chance between library calls.
  QObject::connect(&wait, &forms::WaitWindow::OnCancelButtonClicked, [&w] { w.StopOutput(2); });
  wait.Show(this);
  std::string error;
  bool stopped = false;
  try {
    const ProjectFileRecords& rec = projectfile::Records();
    kekkalist::Input in = ListInput(IchiranText, RowMethods());
    in.BetweenRows = [] { QCoreApplication::processEvents(); };
    // A cancel pressed before the document began: nothing is written.
    if (wait.Cancelled()) {
      stopped = true;
    } else {
      basWordOut::WordOutKekkaList(bas_hensu::GetHanTitle(rec.HanInf, 1), IchiranKind(), in);
      error = basWordOut::State().LastError;
      stopped = basWordOut::State().WordOutCancelled != 0;
    }
  } catch (const vb::VbError& e) {
    error = e.Description();
  } catch (const std::exception& e) {
    error = e.what();
  }
  wait.Close();
  SetBusy(1);
  if (stopped) {
    raise();
    activateWindow();
    return;
  }
  if (!error.empty()) {
    forms::MsgBox(Q(error), forms::vbOKOnly, {}, this);
    return;
  }
  if (!w.WrittenPath().empty()) officeout::OpenWritten(this, officeout::Kind::Word, w.WrittenPath());
}
