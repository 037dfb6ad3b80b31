// The outputs of the cross-section window: the simple report of the shown
// case (preview, print, Word), the coordinate tables (preview, Word), the
// figure file and the view's pop-up menu. The reports are laid out by
// MainEXE/reports; this file gathers what they read and runs them behind the
// wait window.
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMenu>
#include <filesystem>

#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/reports/KaniReport.h"
#include "MainEXE/reports/basWordOut.h"
#include "MainEXE/reports/basZahyou.h"
#include "MainEXE/shell/startup/HanTypeTexts.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/shell/startup/StartupMode.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "common/widgets/OfficeOutput.h"
#include "platform/draw/DrawView.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PrintDialogs.h"
#include "platform/print/Printer.h"
#include "platform/forms/WaitWindow.h"
#include "platform/forms/grid/Grid.h"
#include "platform/report/ReportView.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace {


TerrainData& T() { return terrain::State(); }

std::string Folder(const char* sub) { return sys::GetAppPath() + sub; }

constexpr int kFigureSide = 1000;  // pixels of the whole view at 100 %

// The figure as an image: the whole view, square, set on white paper of the
// report's picture frame (92 x 102) so that Word does not stretch it.
QImage FigureImage(const draw::Drawing& d, bool framed) {
  const QImage pic = draw::RenderImage(d, kFigureSide);
  if (!framed) return pic;
  QImage page(kFigureSide, kFigureSide * 102 / 92, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter p(&page);
  p.drawImage(0, (page.height() - pic.height()) / 2, pic);
  return page;
}

// Writes beside and renames, so a failed write leaves no half picture.
bool SaveImage(const QImage& img, const std::string& path, const char* format) {
  QSaveFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (!img.save(&f, format)) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

void ReportError(const vb::VbError& e, QWidget* owner) {
  forms::MsgBox(QString::fromStdString(e.Description()), forms::vbExclamation, {}, owner);
}

// The preview of a page list, named as every preview is.
void Preview(report::PageList pages, QWidget* owner) {
  report::PreviewWindow w(std::move(pages), true, owner);
  w.setObjectName(QStringLiteral("frmPreview"));
  forms::ExecModal(&w);
}

}  // namespace

// ------------------------------------------------------------ figure

std::string coordinate_INPUT::SaveTikeizuFile(int kind) {
  // The figure shows the whole view at 100 %; the view keeps its zoom.
  const int level = core_->ZoomLevel;
  const int zoom = vsDraw1->Surface().Zoom();
  const QPointF scroll(vsDraw1->Surface().ScrollLeft(), vsDraw1->Surface().ScrollTop());
  Zoom_Reset();
  const std::string path = sys::GetAppPath() + (kind == 0 ? "tikeizu.bmp" : "tikeizu.png");
  const bool ok = kind == 0 ? SaveImage(FigureImage(vsDraw1->Surface(), false), path, "BMP")
                            : SaveImage(FigureImage(vsDraw1->Surface(), true), path, "PNG");
  core_->ZoomLevel = level;
  vsDraw1->SetZoom(zoom, scroll.x(), scroll.y());
  if (!ReDrawKekka()) ALL_Redraw();
  return ok ? path : std::string();
}

bool coordinate_INPUT::HasShownCase() {
  if (imNCounter[1]->ValueOr(0) != 0 && autolayout::Results().AutoKekkaDispCount > 0) return true;
  forms::MsgBox(Q("表示するデータがありません。自動計算を行って下さい。"), forms::vbInformation, {}, this);
  return false;
}

void coordinate_INPUT::SetOutputBusy(int done) {
  Busy_flag = done == 0;
  for (QWidget* w : std::initializer_list<QWidget*>{Frame3, Frame9, static_cast<QWidget*>(vsDraw1), CmdTikeiCopy, CmdZoom, Command29, CmdScaleRange,
                                                   CmdClose})
    w->setEnabled(done != 0);
  if (done == 0) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else QGuiApplication::restoreOverrideCursor();
}

// ------------------------------------------------------------ simple report

namespace {

kani::Input KaniInput(coordinate_INPUT& w, const std::string& picture) {
  const autolayout::LayoutResults& res = autolayout::Results();
  const int k = std::clamp(w.CaseIndex, 0, static_cast<int>(res.run.cases.size()) - 1);
  kani::Input in;
  in.anc = res.shown.k == k ? res.shown.anc : mdlMain::Project().MainAncInf;
  in.unit = mdlMain::Project().SIUnitFlag == 1 ? 1 : 0;
  in.row = res.run.cases[static_cast<size_t>(k)].kekka;
  const std::vector<autolayout::CaseRow>& rows =
      res.shown.k == k ? res.shown.rows : res.run.cases[static_cast<size_t>(k)].rows;
  for (const autolayout::CaseRow& r : rows) in.stages.push_back({r.freeLen, r.totalLen, r.slipAngle});
  in.bodyLen = w.imNumber9->ValueOr(0);
  in.caseNo = static_cast<int16_t>(w.imNCounter[1]->ValueOr(1));
  in.avgSlope = w.vaSpread2->GetText(3, 1);
  in.avgKind = w.vaSpread2->GetText(3, 2);
  in.picture = picture;
  clsAnchor a;
  in.calcType = a.GetStringAnteiCalc(in.anc);
  in.comment = a.GetStringPr(in.anc, false);
  in.pr = a.GetPr(in.anc);
  in.pfs = a.isEnabledPFs(in.anc);
  in.fo = a.isEnabledFo(in.anc);
  in.resultCount = a.ResultCount();
  in.mtExtra = mdlMain::Startup().HasMTExtraFont != 0;
  in.timesNewRoman = mdlMain::Startup().HasTimesNewRomanFont != 0;
  in.printPageNo = shellsettings::Settings().PrintPageNo;
  in.autoFolder = Folder("KorvelAuto/");
  in.formFolder = Folder("KorvelData/form/");
  return in;
}

}  // namespace

void coordinate_INPUT::CmdPrint_Click(int index) {
  if (!HasShownCase()) return;
  const std::string picture = SaveTikeizuFile(0);
  const kani::Input in = KaniInput(*this, picture);
  report::ReportEngine e;
  try {
    basPreview::PrintSimpleReport(e, 100, in);
  } catch (const vb::VbError& err) {
    ReportError(err, this);
    return;
  }
  if (index == 0) {
    Preview(e.TakePages(), this);
    // The figure of a preview goes when the preview has closed.
    std::error_code ec;
    std::filesystem::remove(picture, ec);
    return;
  }
  // Printed at once, without the printer set-up a preview left; the figure
  // stays for the next output to overwrite.
  bas_hensu::DeleteReportSetFile(sys::GetAppPath());
  setEnabled(false);
  try {
    report::PrintAllPages(e.TakePages(), true);
  } catch (const vb::VbError& err) {
    setEnabled(true);
    if (err.Number() != report::errCancelled) ReportError(err, this);
    return;
  }
  setEnabled(true);
}

namespace {

// A Word document written behind the lock and the wait window; opened when
// written, this window to the front when the user stopped it.
template <class Build>
void WordOutput(coordinate_INPUT& win, const QString& name, const Build& build, const std::function<void(int)>& busy) {
  const std::optional<std::string> path = officeout::AskWhereToSave(&win, officeout::Kind::Word, name);
  if (!path) return;  // nothing written
  busy(0);
  word::KorvelWord w;
  w.OutputPath = *path;
  forms::WaitWindow wait;
  QObject::connect(&wait, &forms::WaitWindow::OnCancelButtonClicked, &win, [&w] {
    QApplication::processEvents();
    w.AbortOutput(2);
  });
  wait.Show(&win);
  QApplication::processEvents();
  build(w);
  wait.Close();
  busy(1);
  const basWordOut::WordOutState& s = basWordOut::State();
  if (s.WordOutCancelled != 0) {
    win.activateWindow();
    return;
  }
  if (!s.LastError.empty()) {
    forms::MsgBox(QString::fromStdString(s.LastError), forms::vbExclamation, {}, &win);
    return;
  }
  if (!w.WrittenPath().empty()) officeout::OpenWritten(&win, officeout::Kind::Word, w.WrittenPath());
}

}  // namespace

void coordinate_INPUT::CmdPrintWord_Click() {
  if (!HasShownCase()) return;
  const std::string picture = SaveTikeizuFile(1);
  const kani::Input in = KaniInput(*this, picture);
  WordOutput(*this, Q("簡易報告書"), [&](word::KorvelWord& w) { basWordOut::WordOutKaniReport(w, in); },
             [this](int d) { SetOutputBusy(d); });
  std::error_code ec;
  std::filesystem::remove(picture, ec);
}

// ------------------------------------------------------------ coordinate tables

void coordinate_INPUT::CmdZahyou_Click() {
  const basZahyou::Input in{&T(), shellsettings::Settings().PrintPageNo, Folder("KorvelAuto/")};
  report::ReportEngine e;
  try {
    basZahyou::PrintZahyou(e, in);
  } catch (const vb::VbError& err) {
    ReportError(err, this);
    return;
  }
  Preview(e.TakePages(), this);
}

void coordinate_INPUT::CmdZahyouWord_Click() {
  const basZahyou::Input in{&T(), shellsettings::Settings().PrintPageNo, Folder("KorvelAuto/")};
  WordOutput(*this, Q("座標一覧"), [&](word::KorvelWord& w) { basZahyou::WordOutZahyou(w, in); },
             [this](int d) { SetOutputBusy(d); });
}

// ------------------------------------------------------------ pop-up menu

void coordinate_INPUT::BuildViewPopup() {
  ViewPopup = new QMenu(this);
  ViewPopup->setObjectName("ViewPopup");
  QAction* copy = ViewPopup->addAction(Q("地形図コピー"));
  copy->setObjectName("PictureCopy");
  QAction* file = ViewPopup->addAction(Q("地形図ファイル出力"));
  file->setObjectName("PictureWfmFile");
  QAction* print = ViewPopup->addAction(Q("画面印刷"));
  print->setObjectName("PicturePrint");
  // The same as the copy button under the view.
  connect(copy, &QAction::triggered, this, [this] { CmdTikeiCopy->click(); });
  connect(file, &QAction::triggered, this, [this] { PictureWfmFile_Click(); });
  connect(print, &QAction::triggered, this, [this] {
    const QImage img = draw::RenderImage(vsDraw1->Surface(), kFigureSide);
    try {
      const std::unique_ptr<print::Printer> printer = print::NewPrinter();
      if (!forms::ShowPrintDialog(this, *printer, 1, 1, 1, 1)) return;
      report::PrintOn(*printer, 0, 0, [&](QPainter& p, int) {
        const QRect page = p.viewport();
        const int side = std::min(page.width(), page.height());
        p.drawImage(QRect(page.x(), page.y(), side, side), img);
      });
    } catch (const vb::VbError& err) {
      ReportError(err, this);
    }
  });
}

void coordinate_INPUT::PictureWfmFile_Click() {
  forms::CommonDialog d;
  d.Owner = this;
  d.DialogTitle = Q("名前を付けて保存");
  d.Filter = Q("地形図ファイル (*.wfm)|*.wfm|");
  d.FileName = Q("地形図");
  d.DefaultExt = Q("wfm");
  d.Flags = forms::cdlOFNOverwritePrompt | forms::cdlOFNHideReadOnly;
  if (!d.ShowSave() || d.FileName.isEmpty()) return;
  std::string path = d.FileName.toStdString();
  if (!path.ends_with(".wfm")) path += ".wfm";
  // A failed save ends the item without a word, as a cancel does.
  SaveImage(FigureImage(vsDraw1->Surface(), false), path, "PNG");
}
