#include "reaction/report/window/WordOutput.h"

#include <QtWidgets/QApplication>
#include <string>

#include "platform/forms/MsgBox.h"
#include "platform/forms/WaitWindow.h"
#include "platform/vb/vb.h"
#include "platform/word/Word.h"
#include "reaction/facade/VandraState.h"
#include "reaction/report/PrnNoriDoc.h"
#include "reaction/report/PrnRtn.h"
#include "reaction/report/PrnRtnDoc.h"

namespace hanreport {

namespace {
WordTarget g_target;
}  // namespace

void SetWordTarget(WordTarget t) { g_target = std::move(t); }

bool OutputWord(QWidget* host, const WordTarget& target, const std::function<void(PrnRtnDoc::Doc&)>& report) {
  word::KorvelWord w;
  if (target.path) w.OutputPath = target.path;
  w.OpenAfterEnd = target.open;
  w.BeginDocument();
  const int32_t state = w.OutputState();
  if (state == word::StateCannotWrite || state == word::StateBusy) {
    forms::MsgBox(QString::fromStdString(w.LastErrorText()), forms::vbExclamation, QString(), host);
    return false;
  }
  w.TemplateFolder(vandra::g.DataPath + "form\\");
  if (w.OutputState() != word::StateWriting) {
    forms::MsgBox(QString::fromUtf8(PrnRtnDoc::kFilesMissingMessage), forms::vbCritical, QString(), host);
    return false;
  }
  // The wait window's cancel stops the document; each template lets it be pressed.
  forms::WaitWindow wait;
  QObject::connect(&wait, &forms::WaitWindow::OnCancelButtonClicked, [&w] { w.AbortDocument(2); });
  wait.Show(host);
  if (target.onWait) target.onWait(wait);
  PrnRtnDoc::Doc doc(w);
  doc.BetweenTemplates = [] { QApplication::processEvents(); };
  const PrnRtnDoc::Outcome out = PrnRtnDoc::Write(doc, [&] { report(doc); });
  QApplication::processEvents();
  wait.Close();
  switch (out) {
    case PrnRtnDoc::Outcome::Cancelled: return true;
    case PrnRtnDoc::Outcome::FilesMissing:
      forms::MsgBox(QString::fromUtf8(PrnRtnDoc::kFilesMissingMessage), forms::vbCritical, QString(), host);
      return false;
    case PrnRtnDoc::Outcome::Written: break;
  }
  try {
    w.EndDocument();
  } catch (const vb::VbError& err) {
    // A folder that cannot be written: nothing is left behind.
    forms::MsgBox(QString::fromStdString(err.Description()), forms::vbExclamation, QString(), host);
  }
  return false;
}

void RequestWord(QWidget* host, int16_t kind, bool autoCalc) {
  auto& g = vandra::g;
  auto& st = g.PrnState;
  st.FormFolder = g.DataPath + "form\\";
  st.Unit = g.UnitFlag == 1 ? 2 : 1;
  st.Kind = kind;
  PrnRtn::LoadPrintData();
  PrnNoriDoc::DocInput in;
  in.p = &g.Prn;
  in.st = &st;
  in.typeHan = g.HanInf.Type_Han;
  in.wakuCalcType = g.HanInf.WakuCalcType;
  in.plateType = g.Han2Inf.PlateType;
  in.autoCalc = autoCalc;
  in.selectTekkin = g.SelectTekkin;
  in.printPageNo = g.PrintPageNoFlag;
  in.stirrupSelect = g.Design.CurStirrupRange && g.Design.CurStirrupRange->IsSelect != 0;
  in.dataPath = g.DataPath;
  // The window takes no input and cannot be closed while Word is written.
  const bool wasEnabled = host ? host->isEnabled() : true;
  if (host) host->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool stopped = OutputWord(host, g_target, [&](PrnRtnDoc::Doc& d) { PrnNoriDoc::OutputWordByType(d, in); });
  QApplication::restoreOverrideCursor();
  if (host) {
    host->setEnabled(wasEnabled);
    if (stopped) {
      host->activateWindow();
      host->raise();
    }
  }
}

}  // namespace hanreport
