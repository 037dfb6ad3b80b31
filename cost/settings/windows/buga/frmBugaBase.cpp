/*
 * Provides the common frame of the labour-rate editors: file list, history line, save and cancel
 * buttons, tab pages, and helpers to create, show, read and check controls. A derived constructor
 * adds pages and controls to it; Load() then styles the window, fits the grids and opens the file
 * in a fixed order. User actions go from signals to methods of this class, some of which the
 * editors override. IsClosing is shared by the closing methods and the box checks, so that a
 * window on its way out is not held up by a check.
 */
#include "cost/settings/windows/buga/frmBugaBase.h"

#include <QtGui/QFont>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

#include "common/spread/CommonControl.h"
#include "cost/files/BugaRecords.h"
#include "cost/settings/windows/EditorSupport.h"
#include "cost/settings/windows/frmFileName.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/Utf8.h"

namespace {

int Px(int twips) { return forms::TwipsToPixels(twips); }

}  // namespace

// The window size comes in twips, but the controls are placed in pixels from the right and bottom
// edges, so editors of different sizes share one layout.
frmBugaBase::frmBugaBase(const QString& objectName, const QString& caption, int widthTw, int heightTw)
    : forms::FormDialog(nullptr), fileList_(basF_PBFILE2::BugaFileList()) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setFont(QFont(Q("ＭＳ ゴシック"), 9));
  SetFixedDialogStyle();
  forms::ResizeTwips(this, widthTw, heightTw);
  const int w = Px(widthTw);
  const int h = Px(heightTw);

  auto* lblFile = new QLabel(Q("ファイル選択"), this);
  lblFile->setObjectName(Q("lblFile"));
  lblFile->setGeometry(w - 300, 10, 80, 20);
  cboData = new QComboBox(this);
  cboData->setObjectName(Q("cboData"));
  cboData->setGeometry(w - 216, 8, 206, 22);

  auto* lblHis = new QLabel(Q("履歴"), this);
  lblHis->setObjectName(Q("lblHis"));
  lblHis->setGeometry(10, h - 34, 30, 20);
  lblHistory = new QLabel(this);
  lblHistory->setObjectName(Q("lblHistory"));
  lblHistory->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The history line ends at 42 + (w - 400) = w - 358, 8 pixels before the first button at w -
  // 350; widening either one means moving the other.
  lblHistory->setGeometry(42, h - 36, w - 400, 24);

  Command4 = new forms::CommandButton(Q("名前を付けて保存"), this, Q("Command4"));
  Command4->setGeometry(w - 350, h - 38, 130, 28);
  Command1 = new forms::CommandButton(Q("上書き保存"), this, Q("Command1"));
  Command1->setGeometry(w - 214, h - 38, 100, 28);
  Command2 = new forms::CommandButton(Q("キャンセル"), this, Q("Command2"));
  Command2->setGeometry(w - 108, h - 38, 98, 28);

  // The window itself is the receiver, which lets a derived class drop this connection and put its
  // own handler in place.
  connect(cboData, &QComboBox::activated, this, [this](int index) {
    if (index < 0) return;
    FileChosen(cboData->itemText(index).toStdString());
  });
  connect(Command1, &QPushButton::clicked, this, [this] { Overwrite(); });
  connect(Command4, &QPushButton::clicked, this, [this] { SaveAs(); });
  connect(Command2, &QPushButton::clicked, this, [this] { CancelClose(); });
}

void frmBugaBase::MakeTabs(const QString& pagePrefix, const std::vector<QString>& captions, int pageHeightTw) {
  SSTab1 = new forms::TabControl(this, Q("SSTab1"));
  // The page boxes sit at (100, 500) twips inside the tab control; the tab
  // bar takes the top of that.
  SSTab1->setGeometry(8, 36, Px(9800) + 14, Px(pageHeightTw) + 34);
  // Every caption in one row, as the tab control of the editors shows them.
  SSTab1->setStyleSheet(
      Q("QTabBar::tab { padding: 3px 4px; border: 1px solid #a0a0a0; border-bottom: none; background: #e4e4e4;"
        " margin-right: 1px; } QTabBar::tab:selected { background: #ffffff; }"));
  SSTab1->tabBar()->setUsesScrollButtons(false);
  SSTab1->tabBar()->setExpanding(true);
  // Pages grows in step with the tabs, so Pages[i] belongs to tab i as long as MakeTabs() runs
  // once and before other pages are added.
  for (size_t i = 0; i < captions.size(); ++i) {
    auto* page = new QWidget;
    page->setObjectName(QString("%1(%2)").arg(pagePrefix).arg(i));
    page->setFixedSize(Px(9800), Px(pageHeightTw));
    SSTab1->AddTab(captions[i], page);
    Pages.push_back(page);
  }
  // ShowTab() is virtual, so the click reaches an editor's override. The tab is read from the
  // control and not from the signal's argument.
  connect(SSTab1, &forms::TabControl::Click, this, [this](int) { ShowTab(SSTab1->Tab()); });
}

// Makes a page placed straight on the window, for layouts without a tab control; it goes into the
// same Pages list.
QWidget* frmBugaBase::MakePage(const QString& name, int leftTw, int topTw, int widthTw, int heightTw) {
  auto* page = new QWidget(this);
  page->setObjectName(name);
  page->setGeometry(Px(leftTw), Px(topTw), Px(widthTw), Px(heightTw));
  Pages.push_back(page);
  return page;
}

QLabel* frmBugaBase::AddLabel(QWidget* page, const QString& text, int x, int y, int w, int h) {
  auto* l = new QLabel(text, page);
  l->setGeometry(x, y, w, h);
  return l;
}

forms::Grid* frmBugaBase::AddGrid(QWidget* page, const QString& name, int x, int y, int w, int h) {
  auto* g = new forms::Grid(page);
  g->setObjectName(name);
  g->setGeometry(x, y, w, h);
  return g;
}

// The grid is both sender and context, so the handler cannot outlive the grid it captured.
void frmBugaBase::AttachDeleteKey(forms::Grid* grid) {
  connect(grid, &forms::Grid::KeyDown, grid,
          [grid](forms::KeyArgs& k) { CommonControl::SpreadDeleteKey(*grid, static_cast<int16_t>(k.KeyCode)); });
}

// The entries stand in the order of kCostBases, and ShowZappi() and ReadZappi() convert between an
// entry's position and the stored byte. Nothing is selected at first.
QComboBox* frmBugaBase::AddCostBase(QWidget* page, const QString& name, int x, int y, int w) {
  auto* c = new QComboBox(page);
  c->setObjectName(name);
  for (const char* b : bugaedit::kCostBases) c->addItem(Q(b));
  c->setCurrentIndex(-1);
  c->setGeometry(x, y, w, 22);
  return c;
}

forms::TextBox* frmBugaBase::AddRateBox(QWidget* page, const QString& name, int maxLength, int x, int y, int w) {
  auto* b = new forms::TextBox(page, name);
  b->setMaxLength(maxLength);
  b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Input format "#": digits, signs and blanks only.
  b->setValidator(new QRegularExpressionValidator(QRegularExpression(Q("[0-9+\\- ]*")), b));
  b->setGeometry(x, y, w, 22);
  return b;
}

// Checks a box as it is left and stores its value. Name and field are passed as functions because
// both are looked up at that moment: the name may depend on a selection, and the field is reached
// by reference.
void frmBugaBase::ValidateRateBox(forms::TextBox* box, std::function<std::string()> itemName,
                                  std::function<float&()> rate, bool arrowKeys) {
  connect(box, &forms::InputBoxBase::GotFocus, box, [box] {
    // Two characters are enough for the range 0 to 99. In Qt, lowering the limit also cuts longer
    // text already in the box.
    box->setMaxLength(2);
    basF_BUGA::SelectAllText(box);
  });
  connect(box, &forms::InputBoxBase::Validate, box, [this, box, itemName, rate](bool& cancel) {
    // Returns before cancel is touched, so a wrong entry cannot hold up a window that is closing.
    if (IsClosing == 1) return;
    float& r = rate();
    int16_t err = 0;
    basF_BUGA::CheckNumText(itemName(), box, 0, 99, r, "0", 2, 0, err);
    // A rate never entered goes back as the empty box it was, not as the
    // digits of its marker.
    if (err == -1 && r == bugaedit::kNotEntered) box->setText(QString());
    // The box is read again after the check, since its text may have been changed by then. For an
    // entry of 120 the check reports -1 and cancel is set.
    r = bugaedit::TextSgl(box->text().toStdString(), r);
    cancel = err == -1;
  });
  if (arrowKeys)
    connect(box, &forms::InputBoxBase::KeyDown, box,
            [](forms::KeyArgs& k) { basF_BUGA::MoveFocusByArrow(static_cast<int16_t>(k.KeyCode)); });
}

// Counterpart of ReadZappi(): the stored base becomes a list position here and is turned back
// there, so the two conversions must stay inverse.
void frmBugaBase::ShowZappi(QComboBox* base, QLineEdit* box, const typBUGA_ZAPPI& z) {
  base->setCurrentIndex(bugaedit::CostBaseIndex(z.bytBase));
  ShowRate(box, z.sglRate);
}

void frmBugaBase::ReadZappi(QComboBox* base, QLineEdit* box, typBUGA_ZAPPI& z) {
  z.bytBase = bugaedit::CostBaseOf(base->currentIndex());
  ReadRate(box, z.sglRate);
}

void frmBugaBase::ShowRate(QLineEdit* box, float rate) { box->setText(Q(bugaedit::RateBoxText(rate))); }

// The present value goes in as the second argument and the result replaces it.
void frmBugaBase::ReadRate(QLineEdit* box, float& rate) { rate = bugaedit::TextSgl(box->text().toStdString(), rate); }

// OnLoad() runs before the grids are measured, so layout changes made there are counted. The file
// name is set before Opening(), and AfterOpening() has the last word on what is shown.
void frmBugaBase::Load(const std::string& fileName) {
  CommonControl::SetFormSpreadStyle(this);
  OnLoad();
  FitGridsToCells();
  strFileName = fileName;
  Opening();
  AfterOpening();
}

// Enlarges grids whose visible cells do not fit and never shrinks one. A direction that has a
// scroll bar is left alone. Trailing hidden columns and rows are stepped over, down to the first.
void frmBugaBase::FitGridsToCells() {
  for (forms::Grid* g : findChildren<forms::Grid*>()) {
    int32_t col = g->MaxCols(), row = g->MaxRows();
    while (col > 1 && g->ColHidden(col)) --col;
    while (row > 1 && g->RowHidden(row)) --row;
    if (col < 1 || row < 1) continue;
    // QRect::right() is the last pixel inside, hence the + 1. A last cell at 400 with width 60
    // gives 459 + 1 = 460; with a frame of 1 on both sides the grid needs 462, so one of 446 grows
    // and one of 470 stays.
    const QRect last = g->CellRect(col, row);
    const int frame = 2 * g->frameWidth();
    if (!(g->ScrollBars() & sheet::ScrollBarsHorizontal) && last.right() + 1 + frame > g->width())
      g->resize(last.right() + 1 + frame, g->height());
    if (!(g->ScrollBars() & sheet::ScrollBarsVertical) && last.bottom() + 1 + frame > g->height())
      g->resize(g->width(), last.bottom() + 1 + frame);
  }
}

void frmBugaBase::ShowModalEditor() { forms::ExecModal(this); }

void frmBugaBase::FillFileChoice() { basF_PBFILE2::SetFileCombo(fileList_, cboData, strFileName); }

// Selects the entry from the same list that FillFileChoice() uses, so the position found matches
// the box only if that list has been loaded into it.
void frmBugaBase::SelectFileChoice(const std::string& name) {
  cboData->setCurrentIndex(basF_PBFILE2::FindFileIndex(fileList_, name, 0));
}

// Both ways of saving are switched together; the cancel button is not affected.
void frmBugaBase::SetSaveEnabled(bool on) {
  Command1->setEnabled(on);
  Command4->setEnabled(on);
}

void frmBugaBase::SetHistory(const std::string& text) { lblHistory->setText(Q(text)); }

void frmBugaBase::ShowTab(int tab) {
  // An editor without a tab control has nothing to switch.
  if (!SSTab1) return;
  // Setting only a different tab ends the circle in which a Click calls ShowTab() with the tab
  // already shown.
  if (SSTab1->Tab() != tab) SSTab1->SetTab(tab);
}

void frmBugaBase::CloseWindow() {
  // Set before done(), because closing can take the focus from a box and start its check.
  IsClosing = 1;
  done(QDialog::Rejected);
}

std::optional<std::string> frmBugaBase::AskSaveAsName() {
  std::string name = frmFileName::ShowForm(0, this);
  // An empty name is turned into "no value", so the caller has one test for "no name given".
  if (name.empty()) return std::nullopt;
  return name;
}

// Runs QueryUnload() and then agrees; its outcome cannot stop the closing from here.
bool frmBugaBase::QueryClose() {
  QueryUnload();
  return true;
}

// In Qt accept() and reject() both lead to done(), so the flag is set for these ways out too.
// Unload() comes last, after the dialog has been ended.
void frmBugaBase::done(int r) {
  IsClosing = 1;
  forms::FormDialog::done(r);
  Unload();
}
