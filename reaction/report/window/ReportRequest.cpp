#include "reaction/report/window/ReportRequest.h"

#include <QtGui/QFontDatabase>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <optional>
#include <string>

#include "common/widgets/OfficeOutput.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/WaitWindow.h"
#include "platform/report/Report.h"
#include "platform/report/ReportView.h"
#include "platform/vb/vb.h"
#include "platform/word/Word.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/facade/VandraState.h"
#include "reaction/report/PrnNoriDoc.h"
#include "reaction/report/PrnRtn.h"
#include "reaction/report/PrnRtnDoc.h"
#include "reaction/results/core/frmRes1Core.h"

namespace hanreport {

namespace {

WordTarget g_target;
int g_wordRunning = 0;

struct WordRun {
  WordRun() { ++g_wordRunning; }
  ~WordRun() { --g_wordRunning; }
};

std::string FormFolder() { return vandra::g.DataPath + "form\\"; }
int16_t UnitSystem() { return vandra::g.UnitFlag == 1 ? 2 : 1; }

}  // namespace

PrinterSettings CurrentPrinterSettings() {
  PrinterSettings s;
  s.formFolder = FormFolder();
  s.unit = UnitSystem();
  s.printPageNo = vandra::g.PrintPageNoFlag;
  // The fonts that draw the script-l symbol, as the system has them: asked
  // once after DataInit, then taken from the report state.
  auto& st = vandra::g.PrnState;
  if (!st.FontsProbed) {
    const QStringList families = QFontDatabase::families();
    st.MtExtraFont = families.contains(QStringLiteral("MT Extra"));
    st.TimesFont = families.contains(QStringLiteral("Times New Roman"));
    st.FontsProbed = true;
  }
  s.mtExtraFont = st.MtExtraFont;
  s.timesFont = st.TimesFont;
  return s;
}

void RunPrinter(QWidget* host, int16_t index, const std::function<void(PrinterOut&)>& body) {
  report::ReportEngine e;
  try {
    e.Start();
    PrinterOut o(e, CurrentPrinterSettings());
    body(o);
    e.End();
  } catch (const vb::VbError&) {
    e.AbortDoc();
    return;
  }
  report::PageList pages = e.TakePages();
  if (pages.pages.empty()) return;
  if (index % 2 == 1) {
    report::PreviewWindow w(std::move(pages), true, host);
    w.setObjectName(QStringLiteral("frmPreview"));
    w.SetMessageTitle(QString::fromUtf8(mSubHanryoku::kComponentTitle));
    forms::ExecModal(&w);
    return;
  }
  try {
    report::PrintAllPages(pages, true);
  } catch (const vb::VbError& err) {
    // A cancelled dialog is no failure; anything else the user must know,
    // or the report would seem printed.
    if (err.Number() != report::errCancelled)
      mSubHanryoku::MsgBox(QString::fromStdString(err.Description()), forms::vbExclamation, QString(), host);
  }
}

void SetWordTarget(WordTarget t) { g_target = std::move(t); }

bool WordRunning() { return g_wordRunning > 0; }

WordEnd RunWord(QWidget* host, const std::string& path, const std::function<void(WordOut&)>& body) {
  const WordRun running;
  word::KorvelWord w;
  w.OutputPath = path;
  w.BeginOutput();
  const int32_t state = w.GetState();
  if (state == word::StateCannotWrite || state == word::StateBusy) {
    mSubHanryoku::MsgBox(QString::fromStdString(w.LastErrorText()), forms::vbExclamation, QString(), host);
    return WordEnd::NotStarted;
  }
  w.SetTemplateFolder(FormFolder());
  if (w.GetState() != word::StateWriting) {
    mSubHanryoku::MsgBox(QString::fromUtf8(PrnRtnDoc::kFilesMissingMessage), forms::vbCritical, QString(), host);
    w.EndOutput();
    return WordEnd::Failed;
  }
  // The wait window's cancel stops the document; each template lets it be pressed.
  forms::WaitWindow wait;
  QObject::connect(&wait, &forms::WaitWindow::OnCancelButtonClicked, [&w] { w.AbortOutput(2); });
  wait.Show(host);
  if (g_target.onWait) g_target.onWait(wait);
  PrnRtnDoc::Doc doc(w);
  doc.BetweenTemplates = [] { QApplication::processEvents(); };
  WordOut o(doc, UnitSystem());
  const PrnRtnDoc::Outcome out = PrnRtnDoc::Write(doc, [&] { body(o); });
  QApplication::processEvents();
  wait.Close();
  switch (out) {
    case PrnRtnDoc::Outcome::Cancelled: return WordEnd::Cancelled;
    case PrnRtnDoc::Outcome::FilesMissing:
      mSubHanryoku::MsgBox(QString::fromUtf8(PrnRtnDoc::kFilesMissingMessage), forms::vbCritical, QString(), host);
      return WordEnd::Failed;
    case PrnRtnDoc::Outcome::Failed:
      mSubHanryoku::MsgBox(QString::fromStdString(doc.ErrorText()), forms::vbExclamation, QString(), host);
      return WordEnd::Failed;
    case PrnRtnDoc::Outcome::Written: break;
  }
  try {
    // Written beside the chosen file and renamed: a failed write leaves
    // nothing behind and an older file as it was.
    w.EndOutput();
  } catch (const vb::VbError& err) {
    mSubHanryoku::MsgBox(QString::fromStdString(err.Description()), forms::vbExclamation, QString(), host);
    return WordEnd::Failed;
  }
  officeout::OpenWritten(host, officeout::Kind::Word, w.WrittenPath(),
                         QString::fromUtf8(mSubHanryoku::kComponentTitle));
  return WordEnd::Written;
}

WordEnd RequestWordFile(QWidget* host, const QString& name, const std::function<void(WordOut&)>& body) {
  // Asked before the window is disabled, so the dialog takes input.
  const std::optional<std::string> path = officeout::AskWhereToSave(host, officeout::Kind::Word, name);
  if (!path) return WordEnd::NotStarted;
  // The window takes no input and cannot be closed while Word is written.
  const bool wasEnabled = host ? host->isEnabled() : true;
  if (host) host->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const WordEnd end = RunWord(host, *path, body);
  QApplication::restoreOverrideCursor();
  if (host) {
    host->setEnabled(wasEnabled);
    if (end == WordEnd::Cancelled) {
      // Cancelled: no document; the requesting window comes back to the front.
      host->activateWindow();
      host->raise();
    }
  }
  return end;
}

bool HasWordReport(int16_t typeHan) { return PrnNoriDoc::HasReport(typeHan); }

QString WordDocumentName(int16_t typeHan, int16_t which) {
  if (PrnNoriDoc::HasReport(typeHan)) return QString::fromStdString(PrnNoriDoc::TitleOf(typeHan, which != 2));
  return which == 2 ? QStringLiteral("反力体計算結果一覧表") : QStringLiteral("反力体計算書");
}

void EnableReportButton(QWidget* button, bool exists, bool on) {
  if (!button) return;
  if (!exists) {
    button->setEnabled(false);
    button->setToolTip(QStringLiteral("この機能はまだ利用できません。"));
    return;
  }
  button->setToolTip(QString());
  button->setEnabled(on);
}

void PrintReport(QWidget* host, int16_t index, int16_t which) {
  if (index == 2) {
    RequestWord(host, which);
    return;
  }
  PrnRtn::SetRun(which);
  RunPrinter(host, index, [](PrinterOut& o) { PrnRtn::PrintByType(o); });
}

void RequestWord(QWidget* host, int16_t which) {
  auto& g = vandra::g;
  RequestWordFile(host, WordDocumentName(g.HanInf.Type_Han, which), [which](WordOut& o) {
    PrnRtn::SetRun(which);
    PrnRtn::LoadPrintData();
    PrnNoriDoc::DocInput in;
    in.p = &g.Prn;
    in.st = &g.PrnState;
    in.typeHan = g.HanInf.Type_Han;
    in.wakuCalcType = g.HanInf.WakuCalcType;
    in.plateType = g.Han2Inf.PlateType;
    in.typeKtb = g.HanInf.Type_KTB;
    in.autoCalc = g.PrnState.AutoCalc;
    in.selectTekkin = g.SelectTekkin;
    in.printPageNo = g.PrintPageNoFlag;
    in.stirrupSelect = g.Design.CurStirrupRange && g.Design.CurStirrupRange->IsSelect != 0;
    in.selectionSheet = PrnRtn::SelectionSheet();
    in.dataPath = g.DataPath;
    PrnNoriDoc::OutputWordByType(o.Doc(), in);
  });
}

void StageAllowableList(const hanresults::frmRes1Core& core, const typHanInf& h,
                        std::array<hanresults::typPrnHari, 2>& data) {
  const int haikin = h.Type_Haikin == 0 ? 0 : 1;
  const auto num = [](const hanresults::ResCell& c) {
    return c.number ? c.value : (c.text.empty() ? 0.0 : vb::Val(c.text));
  };
  for (int beam = 0; beam < 2; ++beam) {
    auto& d = data[static_cast<size_t>(beam)];
    d.PlateSelect = false;
    const int grid = hanresults::frmRes1Core::GridOf(haikin, beam);
    size_t k = 0;
    for (int row = 1; row <= 12; ++row) {
      const hanresults::ResRow& r = core.Row(grid, row);
      if (r.c[2].text.empty()) continue;
      hanresults::typPrnHariList& l = d.List[++k];
      l = {};
      if (haikin == 0) {
        l.Tekkin = r.c[2].text;
        l.Num = num(r.c[3]);
        l.As = num(r.c[4]);
        l.SigmaS = num(r.c[5]);
        l.SigmaC = num(r.c[6]);
        l.TauC = num(r.c[7]);
        l.TauO = num(r.c[8]);
        l.Stirrup = r.c[9].text;
        l.StirrupPitch = r.c[10].text;
        l.IsShear = r.c[11].value == 1;
        l.IsOK = r.c[12].value == 1;
      } else {
        l.Tekkin1 = r.c[2].text;
        l.Num1 = num(r.c[3]);
        l.As1 = num(r.c[4]);
        l.Tekkin2 = r.c[5].text;
        l.Num2 = num(r.c[6]);
        l.As2 = num(r.c[7]);
        l.SigmaS = num(r.c[8]);
        l.SigmaS2 = num(r.c[9]);
        l.SigmaC = num(r.c[10]);
        l.TauC = num(r.c[11]);
        l.TauO = num(r.c[12]);
        l.Stirrup = r.c[13].text;
        l.StirrupPitch = r.c[14].text;
        l.IsShear = r.c[15].value == 1;
        l.IsOK = r.c[16].value == 1;
      }
    }
    // Rows of an earlier, longer list must not be listed with this one.
    for (size_t row = k + 1; row < d.List.size(); ++row) d.List[row] = {};
  }
}

}  // namespace hanreport
