#include "cost/output/windows/CostOutputs.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "cost/output/report/ReportTexts.h"
#include "cost/output/report/clsPrintAmount.h"
#include "cost/output/report/clsPrintAmountDoc.h"
#include "common/widgets/OfficeOutput.h"
#include "cost/output/windows/frmPreview.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/WaitWindow.h"
#include "platform/forms/Window.h"
#include "platform/report/Report.h"
#include "platform/report/ReportView.h"
#include "platform/vb/vb.h"

namespace costout {

namespace {

std::function<void()>& Hook() {
  static std::function<void()> h;
  return h;
}
forms::WaitWindow*& Running() {
  static forms::WaitWindow* w = nullptr;
  return w;
}

// The report's settings from the request, as the windows set them.
template <class Report>
void Apply(Report& p, const Request& r) {
  p.PrintAmountCol(r.col);
  p.CurRow = r.CurRow;
  p.EstyKind = r.EstyKind;
  p.EstyTableType = r.EstyTableType;
  p.AncAtari = r.AncAtari;
  p.TotalDan = r.TotalDan;
  p.CurDan = r.CurDan;
  p.ExchangeRate = r.ExchangeRate;
  p.Note = r.Note;
}

bool Indicate(const Request& r) {
  clsPrintAmount p;
  Apply(p, r);
  report::ReportEngine engine;
  return p.Indicate(engine);
}

void Report(QWidget* owner, const vb::VbError& e) {
  forms::MsgBox(QString::fromStdString(e.Description()), forms::vbOKOnly | forms::vbExclamation, {}, owner);
}

}  // namespace

void SetWaitShownHook(std::function<void()> onShown) { Hook() = std::move(onShown); }

void PressWordCancel() {
  if (Running()) Running()->PressCancel();
}

void Preview(QWidget* owner, const Request& r) {
  if (!Indicate(r)) return;
  try {
    frmPreview w(owner);
    forms::ExecModal(&w);
  } catch (const vb::VbError& e) {
    Report(owner, e);
  }
}

void DirectPrint(QWidget* owner, const Request& r) {
  if (!Indicate(r)) return;
  try {
    // A hidden viewer on the calling window, with the preview's opening
    // settings; no zoom is set.
    report::Viewer viewer(owner);
    viewer.hide();
    viewer.ViewFile(costreport::ImageFile());
    viewer.ViewPage(1);
    viewer.ViewSetting8 = 1;
    viewer.ViewLastPage = viewer.ViewPageCount();
    viewer.ViewSetting9 = 1;
    viewer.ViewRefresh();
    viewer.PrintDialog();
  } catch (const vb::VbError& e) {
    Report(owner, e);
  }
}

bool Word(QWidget* owner, const Request& r, const std::function<void(bool)>& busy) {
  const bool breakdown = r.EstyTableType == 2 || r.EstyTableType == 4;
  const std::optional<std::string> path =
      officeout::AskWhereToSave(owner, officeout::Kind::Word, breakdown ? QStringLiteral("内訳表") : QStringLiteral("総括表"));
  if (!path) return false;  // nothing written
  costreport::WordOutput().OutputPath = *path;
  busy(true);
  forms::WaitWindow wait;
  QObject::connect(&wait, &forms::WaitWindow::OnCancelButtonClicked, [] {
    QApplication::processEvents();
    costreport::WordOutput().AbortOutput(2);
  });
  wait.Show(owner);
  Running() = &wait;
  if (Hook()) Hook()();
  clsPrintAmountDoc doc;
  Apply(doc, r);
  doc.Indicate();
  Running() = nullptr;
  wait.Close();
  busy(false);
  const bool broken = doc.LBoNormalEndFlg;
  if (broken) {
    forms::BringToFront(owner);
    doc.LBoNormalEndFlg = false;
  } else if (!costreport::WordOutput().WrittenPath().empty()) {
    officeout::OpenWritten(owner, officeout::Kind::Word, costreport::WordOutput().WrittenPath());
  }
  return broken;
}

void Run(QWidget* owner, int how, const Request& r, const std::function<void(bool)>& busy) {
  switch (how) {
    case 0:
      Word(owner, r, busy);
      break;
    case 1:
      Preview(owner, r);
      break;
    default:
      DirectPrint(owner, r);
      break;
  }
}

void SetBusy(QWidget* frame, bool& flag, bool busy) {
  flag = busy;
  frame->setEnabled(!busy);
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

}  // namespace costout
