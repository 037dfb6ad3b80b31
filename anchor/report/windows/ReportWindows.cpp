/*
 * Drives report output for the anchor calculation through a modal options dialog, a page preview,
 * the printer and Word. The entry functions put mode, zoom and preview kind into the shared report
 * state and then open a window or start a run, so those values must be set before the window is
 * built or loaded. The options dialog moves values between its widgets and a core object that does
 * the checking, then goes on to preview, print or Word. The preview lays out one page at a time
 * with its own engine and hands a copy to the viewer for painting. Word runs are synchronous and
 * pump the event loop, so a cancel click can get through while the document is being written.
 */
#include "anchor/report/windows/ReportWindows.h"

#include <QtGui/QPainter>
#include <QtGui/QCloseEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/input/HelpPopups.h"
#include "anchor/report/engine/ReportFacade.h"
#include "anchor/report/engine/basReportDoc.h"
#include "common/spread/CommonControl.h"
#include "common/widgets/OfficeOutput.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Table.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WaitWindow.h"
#include "platform/forms/Window.h"
#include "platform/report/ReportView.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace reportwin {

namespace {

constexpr double kPageWTw = 11906, kPageHTw = 16838;  // A4 at 100 %
constexpr double kTwPerPx = 15;                        // 96 dpi

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. The
// zoom and scroll figures below depend on this, whereas std::lround would round halves away from
// zero.
int32_t CLng(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

std::string S(const QString& s) { return s.toStdString(); }

// Returns a reference to the one shared state, so a change made through it is seen by the dialog,
// the preview and the entry functions alike.
basReport::ReportState& St() { return basReport::State(); }

// The hook lives in a function-local static, one for the whole process. An empty hook means no
// call; RunWord tests for that on each progress step.
std::function<void(forms::WaitWindow&)>& WaitHook() {
  static std::function<void(forms::WaitWindow&)> h;
  return h;
}

using WordRun = std::function<int16_t(word::KorvelWord&, const basReportDoc::Between&)>;

// One Word output of the report: the document named `name` proposed in the
// save dialog, written with the wait window over owner (its cancel stops the
// document: nothing is written), then opened, or a message saying why not.
// 1 when the user cancelled, -1 when no place was chosen, else 0.
int16_t RunWord(QWidget* owner, const QString& name, const WordRun& run) {
  // The path is asked for before the wait window or the writer is touched, so backing out here
  // changes nothing and returns -1.
  const std::optional<std::string> path = officeout::AskWhereToSave(owner, officeout::Kind::Word, name);
  if (!path) return -1;
  word::KorvelWord& w = basReport::WordOutput();
  w.OutputPath = *path;
  forms::WaitWindow wait;
  // The click arrives while run() is still on the stack, through the processEvents() call in the
  // progress callback. It only tells the writer to abort; run() then returns by itself and its
  // result decides what follows.
  QObject::connect(&wait, &forms::WaitWindow::OnCancelButtonClicked, [&w] {
    QApplication::processEvents();
    w.AbortOutput(2);
  });
  wait.Show(owner, QStringLiteral("Wordに出力しています。しばらくお待ちください。"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Starts as failed so that an exception, which leaves r unassigned, still reaches the message
  // section below instead of being taken for a written document.
  int16_t r = basReportDoc::WordFailed;
  std::string failure;
  try {
    // Called by the run between forms. Without the event pump here the wait window would neither
    // repaint nor receive its cancel click, because the run blocks the event loop.
    r = run(w, [&wait](int done, int total) {
      wait.SetProgress(done, total);
      QApplication::processEvents();
      if (WaitHook()) WaitHook()(wait);
    });
  } catch (const vb::VbError& e) {
    // the finished document could not be written (a read-only folder)
    failure = e.Description();
    w.AbortOutput(1);
  }
  // Override cursors form a stack, so this undoes the one set above. It comes before any message
  // box or the opening of the document, which would otherwise appear under the wait cursor.
  QApplication::restoreOverrideCursor();
  wait.Close();
  // Written, cancelled and no-rows outcomes return here without a message. Anything else falls
  // through to the messages, where a run that never began is tested first, then a caught
  // exception, then the writer's own error text; if none applies the function ends quietly with 0.
  switch (r) {
    case basReportDoc::WordWritten:
      officeout::OpenWritten(owner, officeout::Kind::Word, w.WrittenPath());
      return 0;
    case basReportDoc::WordCancelled:
      return 1;
    case basReportDoc::WordNoRows:
      return 0;
    default:
      break;
  }
  if (r == basReportDoc::WordNotBegun) {
    // no document could be begun: the folder chosen is gone, or the templates' folder
    forms::MsgBox(QStringLiteral("Word文書を書き出せません。\r") + Q(w.LastErrorText()), forms::vbExclamation, {}, owner);
  } else if (!failure.empty()) {
    forms::MsgBox(Q(failure) + QStringLiteral("\r保存先のフォルダに書き込めるか確かめてください。"), forms::vbExclamation, {},
                  owner);
  } else if (!w.LastErrorText().empty()) {
    forms::MsgBox(QStringLiteral("Word出力に必要なファイルがありません。\rアプリケーションの再インストールを行ってください。\r\r") +
                      Q(w.LastErrorText()),
                  forms::vbCritical, {}, owner);
  }
  return 0;
}

void ToFront(QWidget* w) {
  if (!w) return;
  w->raise();
  w->activateWindow();
}

}  // namespace

// The side not asked for stays 0 and is not used. For an area of 11906 by 8419 twips the width
// gives 100 and the height 50, so how 0 returns 100, while how 1 and how 2 return 50. A very small
// area still returns 25.
int32_t FitZoom(int how, double areaW, double areaH) {
  int32_t w = 0, h = 0;
  if (how != 1) w = CLng(areaW / kPageWTw * 100);
  if (how != 0) h = CLng(areaH / kPageHTw * 100);
  int32_t z = how == 0 ? w : how == 1 ? h : std::min(w, h);
  return std::clamp<int32_t>(z, 25, 150);
}

ScrollSteps ScrollBarSteps(double pictureTw, double areaTw, bool vertical) {
  ScrollSteps s;
  // A picture smaller than the area gives 0 rather than a negative range, and the upper end is
  // held to 32767.
  s.maximum = std::clamp<int32_t>(CLng(pictureTw - areaTw), 0, 32767);
  // A horizontal range under 50 twips keeps the default steps of 1, though its maximum is still
  // reported; a vertical bar gets computed steps for any range above 0.
  const bool steps = vertical ? s.maximum > 0 : s.maximum >= 50;
  if (steps) {
    // A picture of 12000 over an area of 11000 has a maximum of 1000, so the steps are 100 and 20.
    // For a maximum of 3 both quotients round to 0 and are raised to 1, so the bar can still move.
    s.large = std::max(CLng(s.maximum / 10.0), 1);
    s.small = std::max(CLng(s.maximum / 50.0), 1);
  }
  return s;
}

// ------------------------------------------------------------ preview

// The pages of the preview: the page laid out last, at the zoom shown.
class AnchorPages : public report::PreviewSource {
 public:
  // Keeps a plain pointer to the window and reads its members at each call, so the source must not
  // be used after the window is gone.
  explicit AnchorPages(cdlgPreview* owner) : owner_(owner) {}
  int PageCount() const override { return owner_->intPreviewPages; }
  // Paper sizes are in 1/100 mm, the unit Paint scales from: 21000 by 29700 is A4 upright.
  double PaperWidth() const override { return 21000; }
  double PaperHeight() const override { return 29700; }
  // The page number and zoom arguments are ignored, because DrawPage has already laid out the
  // current page at the current zoom. Scaling by the zoom again would apply it twice.
  void Paint(QPainter& p, int, double) override {
    // The page was laid out at the zoom; one unit (1/100 mm) at 96 dpi.
    report::PaintPage(p, owner_->shown_, 96.0 / 2540.0);
  }
  bool Print(QWidget*) override {
    owner_->PrintAll();
    return true;
  }
  // Each page is laid out when shown: the list holds the page shown.
  const report::PageList* Pages() const override { return &owner_->shownList_; }

 private:
  cdlgPreview* owner_;
};

cdlgPreview::cdlgPreview(QWidget* parent, int32_t openZoom)
    : report::PreviewWindow(nullptr, true, {"cdlgPreview", "cmdPre", "cmdNext", "cmdPrt", "cmdClose"}, parent) {
  cboScale->setEditable(true);
  // Both pointers are borrowed from the viewer, which keeps the widgets; they are set before the
  // zoom is first fitted.
  picArea = JiveViewCtrl1->Area();
  picDraw = JiveViewCtrl1->View();
  connect(JiveViewCtrl1->View(), &report::PageView::clicked, this, [this] { ToggleFullSize(); });

  // Form_Load
  auto& st = St();
  // Until loaded_ is set, PageShown and Refit return at once, so viewer signals raised during this
  // set-up cannot draw a page before the counts and zoom are ready.
  const basReport::ReportInput in = basReport::ComponentInput();
  intPreviewPage = 1;
  st.intZoom = FitZoom(0);
  intScaleIndex = 6;
  lngChosenZoom = st.intZoom;
  {
    // The mode is saved around the count so that the one chosen by the opener still holds
    // afterwards, whatever the counting run does with it.
    const int16_t keep = st.intReportMode;
    st.intListPages = basReport::CountPages(in, st, engine_, st.intPreviewKind);
    st.intReportMode = keep;
  }
  // The report's pages are counted here too: an opener that did not count
  // them would otherwise leave the count of an earlier report.
  if (st.intPreviewKind == 1) st.intTotalPages = st.intListPages;
  intPreviewPages = st.intPreviewKind == 0 ? st.intListPages : st.intTotalPages;
  // An empty report still counts as one page, which DrawPage then fills with a blank page.
  if (intPreviewPages < 1) intPreviewPages = 1;
  JiveViewCtrl1->ViewSource(std::make_shared<AnchorPages>(this));
  // With no zoom asked for, loaded_ must be set before ChooseScale, since the choice takes effect
  // through PageShown, which does nothing until then.
  if (openZoom <= 0) {
    loaded_ = true;
    ChooseScale(6);
    return;
  }
  // The opener's zoom: shown in the scale box as a choice of its own, so
  // neither the first resize nor a later one refits it.
  st.intZoom = std::clamp<int32_t>(openZoom, 25, 150);
  lngChosenZoom = st.intZoom;
  // Index -1 matches neither of the fitted choices 5 and 6 that Refit looks for, which is what
  // keeps the opener's zoom through a resize.
  intScaleIndex = -1;
  cboScale->setCurrentIndex(-1);
  cboScale->setEditText(QString::number(st.intZoom) + QStringLiteral("%"));
  loaded_ = true;
  ApplyZoom();
}

int cdlgPreview::FitZoom(int how) const {
  // The area is the viewer less the scroll bars it shows: the viewer's size
  // is set at once, while its scroll area follows only when the window has
  // been shown, so the first fit would otherwise see the area's old size.
  const QScrollArea* area = JiveViewCtrl1->Area();
  const int w = JiveViewCtrl1->width() - (area->verticalScrollBar()->isVisible() ? area->verticalScrollBar()->width() : 0);
  const int h = JiveViewCtrl1->height() - (area->horizontalScrollBar()->isVisible() ? area->horizontalScrollBar()->height() : 0);
  // The qualifier is needed because the member of the same name hides the free function. A width
  // of 794 pixels becomes 11910 twips, which fits at 100 per cent.
  return reportwin::FitZoom(how, w * kTwPerPx, h * kTwPerPx);
}

// Setting a new index makes the combo box signal the change; setting the same index again would
// signal nothing, so the scale is then applied directly. The zoom that results is remembered as
// the one ToggleFullSize returns to.
void cdlgPreview::ChooseScale(int index) {
  intScaleIndex = static_cast<int16_t>(index);
  if (cboScale->currentIndex() != index) cboScale->setCurrentIndex(index);  // applies it
  else ApplyScale();
  lngChosenZoom = St().intZoom;
}

// Serves both page turns and zoom choices and tells them apart by the page number: if the viewer's
// page differs from the stored one it was a turn, otherwise the zoom list was used.
void cdlgPreview::PageShown() {
  if (!loaded_) return;
  if (JiveViewCtrl1->ViewPage() != intPreviewPage) {
    // Next or previous page: the same zoom.
    intPreviewPage = static_cast<int16_t>(JiveViewCtrl1->ViewPage());
  } else {
    // A choice in the zoom list.
    intScaleIndex = static_cast<int16_t>(cboScale->currentIndex());
    // The viewer's zoom is rounded to a whole per cent, and the page is then laid out at that
    // rounded value.
    St().intZoom = static_cast<int32_t>(std::lround(JiveViewCtrl1->ViewZoom()));
    lngChosenZoom = St().intZoom;
  }
  DrawPage();
}

void cdlgPreview::Refit() {
  if (!loaded_) return;
  // A viewport without width or height has nothing to fit to, so the present zoom is kept.
  if (picArea->viewport()->width() < 1 || picArea->viewport()->height() < 1) return;
  // After a click on the page (100 %) a resize keeps the zoom.
  if ((intScaleIndex == 5 || intScaleIndex == 6) && St().intZoom != 100) ApplyScale();
}

// Neither branch writes the chosen zoom itself. With 63 chosen, one click shows 100 and the next
// goes back to 63; with 100 chosen, a click does nothing.
void cdlgPreview::ToggleFullSize() {
  // A click toggles 100 %.
  auto& st = St();
  if (st.intZoom == 100) {
    if (lngChosenZoom == 100) return;
    st.intZoom = lngChosenZoom;
    cboScale->setEditText(QString::number(lngChosenZoom) + QStringLiteral("%"));
  } else {
    st.intZoom = 100;
    cboScale->setEditText(QStringLiteral("100%"));
  }
  ApplyZoom();
}

// The viewer is told the zoom first, then the page is laid out afresh at it rather than stretched.
void cdlgPreview::ApplyZoom() {
  JiveViewCtrl1->ViewZoom(St().intZoom);
  DrawPage();
}

void cdlgPreview::DrawPage() {
  auto& st = St();
  const basReport::ReportInput in = basReport::ComponentInput();
  engine_.FormScale = st.intZoom;
  engine_.OutDevice = report::DeviceWindow;
  // Set only when different: PageShown has already stored the viewer's page on a turn, so the call
  // is skipped then and does not start another round.
  if (JiveViewCtrl1->ViewPage() != intPreviewPage) JiveViewCtrl1->ViewPage(intPreviewPage);
  // A copy is passed, so the stored page number stays as it is whatever the run does with its
  // argument.
  int16_t page = intPreviewPage;
  if (st.intPreviewKind == 0) basReport::PrintList(in, st, engine_, page);
  else basReport::PrintReport(in, st, engine_, page);
  // The page is copied out of the engine because painting happens later, when Qt delivers the
  // update, and the engine may have been used for another run by then. A run that yields no page
  // shows a blank one.
  shown_ = engine_.Pages().pages.empty() ? report::Page{} : engine_.Pages().pages.front();
  shownList_.pages.assign(1, shown_);
  picDraw->update();
  UpdatePageLabel();
}

// Printing borrows the preview's own engine and the shared state, so mode, zoom, device and scale
// are all put back at the end. The page on screen is not disturbed, since painting uses the copy
// in shown_. Page 0 is passed here, where DrawPage passes the page shown.
void cdlgPreview::PrintAll() {
  auto& st = St();
  const basReport::ReportInput in = basReport::ComponentInput();
  const int16_t keepMode = st.intReportMode;
  const int32_t keepZoom = st.intZoom;
  st.intReportMode = 1;
  st.intZoom = 100;
  engine_.OutDevice = report::DevicePrinter;
  engine_.FormScale = st.intZoom;
  int16_t none = 0;
  if (st.intPreviewKind == 0) basReport::PrintList(in, st, engine_, 0);
  else basReport::PrintReport(in, st, engine_, none);
  st.intReportMode = keepMode;
  st.intZoom = keepZoom;
  engine_.OutDevice = report::DeviceWindow;
  engine_.FormScale = st.intZoom;
}

// ------------------------------------------------------- output dialog

cdlgLength::cdlgLength(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("cdlgLength"));
  setWindowTitle(QStringLiteral("報告書出力"));
  auto* g = new QGridLayout(this);
  int r = 0;
  // Adds one caption, value and unit line and moves r on. The labels of the first three lines are
  // also kept in lineLabels_ so ToWidgets can hide them as a group; moving those lines would hide
  // the wrong ones. The unit label is returned for Td, whose unit is filled in later.
  auto row = [&](const char* caption, QLabel*& value, const char* unit) {
    auto* c = new QLabel(QString::fromUtf8(caption), this);
    g->addWidget(c, r, 0);
    value = new QLabel(this);
    g->addWidget(value, r, 1);
    auto* u = new QLabel(QString::fromUtf8(unit), this);
    g->addWidget(u, r, 2);
    if (r < 3) lineLabels_[static_cast<size_t>(r)] = {c, value, u};
    ++r;
    return u;
  };
  row("施工段数　　  　　m  ＝", lblValue[0], "(段)");
  row("水平間隔　  　　　a  ＝", lblValue[1], "(m)");
  row("縦間隔　   　　　     　b   ＝", lblTate, "(m)");
  row("アンカー傾角　  　α ＝", lblValue[2], "(°)");
  lblUnitTd = row("設計アンカー力  　Td ＝", lblValue[3], "");
  row("アンカー体長    　La ＝", lblValue[4], "(m)");
  for (int i = 0; i < 5; ++i) lblValue[static_cast<size_t>(i)]->setObjectName(QStringLiteral("lblValue%1").arg(i));
  chkOut[0] = new QCheckBox(QStringLiteral("アンカー体長を指定する"), this);
  chkOut[0]->setObjectName(QStringLiteral("chkOut0"));
  g->addWidget(chkOut[0], r++, 0, 1, 3);
  LblLa = new QLabel(QStringLiteral("アンカー体長  　　La ＝"), this);
  LblLa->setObjectName(QStringLiteral("LblLa"));
  g->addWidget(LblLa, r, 0);
  imTxtLa = new QLineEdit(this);
  imTxtLa->setObjectName(QStringLiteral("imTxtLa"));
  g->addWidget(imTxtLa, r, 1);
  lblUnitLa = new QLabel(QStringLiteral("(m)"), this);
  lblUnitLa->setObjectName(QStringLiteral("lblUnitLa"));
  g->addWidget(lblUnitLa, r++, 2);
  lblLab = new QLabel(this);
  lblLab->setObjectName(QStringLiteral("lblLab"));
  g->addWidget(lblLab, r++, 0, 1, 3);
  chkOut[1] = new QCheckBox(QStringLiteral("アンカー自由長を入力する"), this);
  chkOut[1]->setObjectName(QStringLiteral("chkOut1"));
  g->addWidget(chkOut[1], r++, 0, 1, 3);
  vaSpread1 = new forms::Table(0, 3, this);
  vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
  vaSpread1->setHorizontalHeaderLabels({QStringLiteral("段"), QStringLiteral("自由長(m)"), QStringLiteral("アンカー長(m)")});
  vaSpread1->verticalHeader()->hide();
  g->addWidget(vaSpread1, r++, 0, 1, 3);
  CheckAncReport = new QCheckBox(QStringLiteral("テンドン選定書"), this);
  CheckAncReport->setObjectName(QStringLiteral("CheckAncReport"));
  CheckCalcReport = new QCheckBox(QStringLiteral("アンカーの設計計算報告書"), this);
  CheckCalcReport->setObjectName(QStringLiteral("CheckCalcReport"));
  PmFlatBtn = new forms::FlatButton(this, QStringLiteral("PmFlatBtn"));
  auto* sel = new QHBoxLayout;
  sel->addWidget(CheckAncReport);
  sel->addWidget(PmFlatBtn);
  sel->addStretch();
  g->addLayout(sel, r++, 0, 1, 3);
  g->addWidget(CheckCalcReport, r++, 0, 1, 3);
  // The note below the button and to its right.
  connect(PmFlatBtn, &forms::FlatButton::Click, this, [this] {
    const QPoint b = PmFlatBtn->mapTo(this, QPoint(0, 0));
    const int32_t top = forms::TopTwips(this) + forms::PixelsToTwips(b.y()) + forms::HeightTwips(PmFlatBtn);
    const int32_t left = forms::LeftTwips(this) + 100 + forms::PixelsToTwips(b.x()) + forms::WidthTwips(PmFlatBtn);
    HelpPopup::ShowAt("frmHosokuComment", static_cast<float>(top), static_cast<float>(left), this);
  });
  // Neither is a default button: Enter in the La box or the grid starts nothing.
  OKButton = new forms::CommandButton(QStringLiteral("出力"), this, QStringLiteral("OKButton"));
  CancelButton = new forms::CommandButton(QStringLiteral("閉じる"), this, QStringLiteral("CancelButton"));
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(OKButton);
  b->addWidget(CancelButton);
  g->addLayout(b, r, 0, 1, 3);

  // Uses clicked rather than toggled, so only the user's own click sets the flag and the
  // setChecked call in ToWidgets does not.
  connect(CheckAncReport, &QCheckBox::clicked, this, [this] { core_.selDocClicked = true; });
  // toggled also fires when ToWidgets sets the box, hence the filling_ test. The other widgets are
  // read into the core before it recalculates, or the rewrite that follows would discard what was
  // typed in them.
  connect(chkOut[0], &QCheckBox::toggled, this, [this](bool on) {
    if (filling_) return;
    FromWidgets();
    core_.RecalcFromLa();
    ToWidgets();
    EnableLaBox(on);
    if (on) imTxtLa->setFocus();
  });
  connect(chkOut[1], &QCheckBox::toggled, this, [this](bool on) {
    if (filling_) return;
    FromWidgets();
    vaSpread1->setEnabled(on);
  });
  connect(imTxtLa, &QLineEdit::editingFinished, this, [this] {
    if (filling_) return;
    FromWidgets();
    core_.LaValidated();
    ToWidgets();
  });
  // The signal also comes from the items ToWidgets puts in, which filling_ screens out; only
  // column 1 can be edited. The core takes the text first, then the whole table is rebuilt so the
  // lengths and colours match it.
  connect(vaSpread1, &QTableWidget::cellChanged, this, [this](int row, int col) {
    if (filling_ || col != 1) return;
    core_.LfEdited(static_cast<size_t>(row), S(vaSpread1->item(row, 1)->text()));
    ToWidgets();
  });
  // The widgets are read again before the check, as some changes, such as the calculation report
  // box, have no handler of their own. A failed check leaves the dialog open.
  connect(OKButton, &QPushButton::clicked, this, [this] {
    FromWidgets();
    if (!core_.CheckOutput()) return;
    if (core_.PrintFlag() == 1) {
      OutputWord();
      return;
    }
    OutputPrinter();
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void cdlgLength::Load(int16_t printFlag, int16_t openFrmType) {
  auto& st = St();
  // Only a dialog mode of exactly 1 selects report mode 1, which OutputPrinter sends straight to
  // the printer; other values lead to the preview.
  st.intReportMode = morlak::g.pintDlgMode == 1 ? 1 : 0;
  in_ = basReport::ComponentInput();
  // Copies the first pintStageNum lengths with the count held to 0..101: a count of 3 copies three
  // and a negative count copies none.
  std::vector<double> freeLen(morlak::g.dblStageFreeLen.begin(),
                              morlak::g.dblStageFreeLen.begin() + std::clamp<int16_t>(morlak::g.pintStageNum, 0, 101));
  core_.Load(in_, st, printFlag, openFrmType, st.intReportMode, freeLen);
  ToWidgets();
  // The length box starts disabled on each load; the handler of the first check box enables it
  // when ticked.
  EnableLaBox(false);
  vaSpread1->setEnabled(core_.lfChecked);
}

void cdlgLength::EnableLaBox(bool on) {
  CommonControl::SetEnabledColor(on, imTxtLa);
  for (QLabel* l : {LblLa, lblUnitLa, lblLab}) l->setEnabled(on);
}

void cdlgLength::ShowForm(int16_t printFlag, int16_t openFrmType) {
  Load(printFlag, openFrmType);
  forms::ExecModal(this);
}

void cdlgLength::ToWidgets() {
  // The setters below raise toggled and cellChanged, and the handlers would read half-filled
  // widgets back into the core. The flag must stay set until the last table item has its colour.
  filling_ = true;
  setWindowTitle(Q(core_.caption));
  OKButton->setText(Q(core_.okText));
  for (size_t i = 0; i < 5; ++i) lblValue[i]->setText(Q(core_.value[i]));
  lblUnitTd->setText(Q(core_.tdUnit));
  lblTate->setText(Q(core_.tate));
  // The first and third lines, stage count and vertical spacing, appear together; the second
  // depends on its own flag.
  const std::array<bool, 3> lineShown{core_.stagesShown, core_.spacingShown, core_.stagesShown};
  for (size_t i = 0; i < 3; ++i)
    for (QLabel* l : lineLabels_[i]) l->setVisible(lineShown[i]);
  chkOut[0]->setEnabled(core_.laFixable);
  chkOut[0]->setChecked(core_.laChecked);
  chkOut[1]->setVisible(core_.lfAvailable);
  chkOut[1]->setEnabled(core_.LfTickable());
  chkOut[1]->setChecked(core_.lfChecked);
  vaSpread1->setVisible(core_.lfAvailable);
  imTxtLa->setText(Q(core_.laText));
  lblLab->setVisible(core_.labVisible);
  lblLab->setText(Q(core_.labText));
  CheckAncReport->setVisible(core_.docsVisible);
  PmFlatBtn->setVisible(core_.docsVisible);
  CheckCalcReport->setVisible(core_.docsVisible);
  CheckAncReport->setChecked(core_.selDoc);
  CheckCalcReport->setChecked(core_.calcDoc);
  vaSpread1->setRowCount(static_cast<int>(core_.rows.size()));
  for (int i = 0; i < vaSpread1->rowCount(); ++i) {
    const auto& s = core_.rows[static_cast<size_t>(i)];
    // The table takes ownership of each new item and deletes the one it replaces, so pointers to
    // old items must not be kept. The item is returned so the caller can still colour it.
    auto set = [&](int col, const QString& t, bool editable) {
      auto* it = new QTableWidgetItem(t);
      if (!editable) {
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        it->setBackground(QColor(224, 224, 224));
      }
      vaSpread1->setItem(i, col, it);
      return it;
    };
    set(0, QString::number(i + 1), false);
    set(1, Q(s.lf), true)->setForeground(s.red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    set(2, Q(s.l), false);
  }
  filling_ = false;
}

void cdlgLength::FromWidgets() {
  core_.laChecked = chkOut[0]->isChecked();
  // A tick counts only while the core allows it, so one left in a disabled box is read as off.
  core_.lfChecked = chkOut[1]->isChecked() && core_.LfTickable();
  core_.laText = S(imTxtLa->text());
  core_.selDoc = CheckAncReport->isChecked();
  core_.calcDoc = CheckCalcReport->isChecked();
  // Bounded by both the table and the core's rows in case their sizes differ; a cell without an
  // item leaves the core's length as it was.
  for (int i = 0; i < vaSpread1->rowCount() && i < static_cast<int>(core_.rows.size()); ++i)
    if (auto* it = vaSpread1->item(i, 1)) core_.rows[static_cast<size_t>(i)].lf = S(it->text());
}

void cdlgLength::OutputPrinter() {
  auto& st = St();
  // The lengths are stored before the pages are counted, so that the count and the output after it
  // both start from what the dialog holds.
  core_.StoreOutputLengths();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  st.intTotalPages = basReport::CountPages(in_, st, engine_, 1);
  QApplication::restoreOverrideCursor();
  // Mode 0 opens the preview over this dialog and waits for it to close; otherwise the report
  // prints at 100 per cent. Either way the dialog then closes as accepted.
  if (st.intReportMode == 0) {
    st.intPreviewKind = 1;
    cdlgPreview p(this);
    forms::ExecModal(&p);
  } else {
    st.intZoom = 100;
    engine_.OutDevice = report::DevicePrinter;
    int16_t none = 0;
    basReport::PrintReport(in_, st, engine_, none);
  }
  accept();
}

int16_t cdlgLength::OutputWord() {
  auto& st = St();
  core_.StoreOutputLengths();
  // RunWord handles events while it writes, so Escape or the close button could reach this dialog
  // in mid-run. The flag makes reject() and closeEvent() drop them, because the running code still
  // uses in_ and this object.
  busy_ = true;
  const int16_t r = RunWord(this, QStringLiteral("アンカーの設計計算報告書"),
                            [this, &st](word::KorvelWord& w, const basReportDoc::Between& between) {
                              return basReportDoc::OutputReportWord(in_, st, w, 0, between);
                            });
  busy_ = false;
  if (r < 0) return r;  // no place chosen: the dialog stays for another try
  QWidget* owner = parentWidget();
  accept();
  if (r == 1) ToFront(owner);
  return r;
}

void cdlgLength::reject() {
  if (busy_) return;
  QDialog::reject();
}

void cdlgLength::closeEvent(QCloseEvent* e) {
  // The event must be ignored explicitly, since Qt takes a close event as accepted by default and
  // would hide the window.
  if (busy_) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

// ---------------------------------------------------------- entry points

void SetWordWaitHook(std::function<void(forms::WaitWindow&)> hook) { WaitHook() = std::move(hook); }

// The print flag 1 is what leads to OutputWord; the dialog mode plays no part in that choice.
void WordRowReport(QWidget* owner) {
  morlak::g.pintDlgMode = 0;
  St().intZoom = 80;
  cdlgLength d(owner);
  d.ShowForm(1, 0);
}

int16_t WordResultList(QWidget* owner) {
  if (basReport::ComponentInput().ResultCount() < 1) return 0;  // nothing to list: no document, no question where
  const int16_t r = RunWord(owner, QStringLiteral("アンカーの設計計算一覧表"),
                            [](word::KorvelWord& w, const basReportDoc::Between& between) {
                              return basReportDoc::OutputListWord(basReport::ComponentInput(), St(), w, 0, between);
                            });
  if (r == 1) ToFront(owner);
  // Only a cancelled run is reported as 1; having chosen no place (-1) reads as 0, like a finished
  // run.
  return r == 1 ? 1 : 0;
}

// Uses an engine of its own and no window. The mode and zoom stay set afterwards, so each later
// entry must set what it needs, as PreviewResultList does.
void PrintResultList(QWidget* owner) {
  (void)owner;
  auto& st = St();
  st.intZoom = 100;
  st.intReportMode = 1;
  morlak::g.pintDlgMode = 1;
  report::ReportEngine e;
  e.OutDevice = report::DevicePrinter;
  basReport::PrintList(basReport::ComponentInput(), st, e, 0);
}

void PreviewResultList(QWidget* owner) {
  auto& st = St();
  morlak::g.pintDlgMode = 0;
  st.intReportMode = 0;
  st.intZoom = 80;
  // Must be set before the window is built, because its constructor counts the pages of this kind.
  st.intPreviewKind = 0;
  cdlgPreview p(owner);
  forms::ExecModal(&p);
}

// Differs from PreviewRowReport in the dialog mode: 1 makes the output button print directly, 0
// makes it open the preview.
void PrintRowReport(QWidget* owner) {
  morlak::g.pintDlgMode = 1;
  cdlgLength d(owner);
  d.ShowForm(0, 0);
}

void PreviewRowReport(QWidget* owner) {
  morlak::g.pintDlgMode = 0;
  St().intZoom = 80;
  cdlgLength d(owner);
  d.ShowForm(0, 0);
}

void DataSet_hanRept(clsAnchor& anchor, const typANCINF& AncData, int16_t intIdx, const std::vector<double>& Jiyuutyou,
                     int16_t OutFlg, QWidget* owner) {
  (void)anchor;  // every instance sees the one component state
  Install();
  auto& g = morlak::g;
  g.pblnAutoCalc = true;
  g.usrAnc = AncData;
  g.PosCheckNo = intIdx;
  // Stops at the first 0: lengths 12.5, 11, 0, 9 store two stages and the 9 is never read. Indexes
  // 0 to 100 are accepted, so 101 lengths fit and one more raises the subscript error; Load copies
  // up to the same limit.
  int16_t n = 0;
  for (double v : Jiyuutyou) {
    if (v == 0) break;
    if (n > 100) throw vb::VbError(vb::errSubscript, "clsAnchor", "インデックスが有効範囲にありません。");
    g.dblStageFreeLen[static_cast<size_t>(n++)] = v;
  }
  g.pintStageNum = n;
  // Turns OutFlg into the dialog's print flag: 2 becomes 1 for Word, while 1 and 0 both become 0
  // and are told apart by the dialog mode, 0 for preview and 1 for print.
  int16_t kind = OutFlg;
  if (OutFlg == 2) {
    kind = 1;
  } else if (OutFlg == 1) {
    kind = 0;
    g.pintDlgMode = 0;
  } else if (OutFlg == 0) {
    g.pintDlgMode = 1;
  }
  {
    // The inner block destroys the dialog before the automatic-calculation flag is cleared, so the
    // flag holds for the dialog's whole life.
    cdlgLength d(owner);
    d.ShowForm(kind, 1);
  }
  g.pblnAutoCalc = false;
}

void VEK3DReportOut(int16_t PrintType, QWidget* owner) {
  Install();
  auto& st = St();
  auto& g = morlak::g;
  st.intReportMode = 0;
  st.intOutSelectDoc = 0;
  st.intOutCalcDoc = 1;
  // No output dialog: the row's own lengths (its free length is the one the
  // program gave), no lengths per stage.
  st.intLaSpecified = 0;
  st.intLfPerStage = 0;
  st.intOpenFrmType = 0;
  g.PosCheckNo = 1;
  const basReport::ReportInput in = basReport::ComponentInput();
  // Looks up the first row in the current sort order. An index that is negative or past the rows
  // leaves the stored length as it was.
  const int16_t idx = in.resultIndex(in.sortMode, 1);
  if (idx >= 0 && static_cast<size_t>(idx) < in.L().usrCalRow.size()) {
    const basCal::typCALREC& r = in.L().usrCalRow[static_cast<size_t>(idx)];
    if (r.intCalType == 3 || r.intCalType == 8) st.sngReportLab = r.usrLsa.sngLen;
  }
  if (PrintType != 0) {
    const int16_t r = RunWord(owner, QStringLiteral("アンカーの設計計算報告書"),
                              [&st](word::KorvelWord& w, const basReportDoc::Between& between) {
                                return basReportDoc::OutputReportWord(basReport::ComponentInput(), st, w, 0, between);
                              });
    if (r == 1) ToFront(owner);
    return;
  }
  g.pintDlgMode = 0;
  st.intZoom = 80;
  st.intPreviewKind = 1;
  // The zoom is passed by value, so it survives the constructor's first fit, which overwrites
  // st.intZoom. Being above 0 it is then put back, and the preview opens at 80 per cent instead of
  // fitted.
  cdlgPreview p(owner, st.intZoom);
  forms::ExecModal(&p);
}

void Install() {
  // Later calls return at once, so each entry that may be the first one used can call this freely.
  static bool done = false;
  if (done) return;
  done = true;
  report::InstallQtOutputHost();
  // A handler already in place is kept. The one set here rejects each visible top-level dialog,
  // and a cdlgLength that is writing to Word ignores that and stays open.
  if (!basAnchor::g.unloadWindows)
    basAnchor::g.unloadWindows = [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
    };
}

}  // namespace reportwin
