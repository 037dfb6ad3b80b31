/*
 * Edits one price file a category at a time: two combos choose file and category, the grids
 * display, and core_ holds the working values. Edits return to core_ through its Read methods,
 * which must run after the open cell is committed and before a grid is refilled. Loading goes
 * through ConvertBeforeLoad, LoadWorkData, SetKindList and ShowValues; saving through CommitEdits,
 * ReadValues and SaveWorkData. ComboReady, GridReady and SuspendZabutonClick hold the handlers
 * back while the code itself changes the controls. A ViewMode other than 0 turns the window into a
 * read-only view.
 */
#include "cost/settings/windows/tanka/frmTanka.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "common/widgets/OfficeOutput.h"
#include "common/spread/CommonControl.h"
#include "cost/files/PriceFile.h"
#include "cost/settings/windows/EditorSupport.h"
#include "cost/settings/windows/frmFileName.h"
#include "cost/settings/windows/tanka/DlgKaisetuKTB.h"
#include "cost/settings/windows/tanka/DlgUragomeTanka.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace tankacore = frmTankaCore;

namespace {

int Tw(int twips) { return forms::TwipsToPixels(twips); }

forms::Grid* TankaNewGrid(QWidget* parent, const char* name) {
  auto* g = new forms::Grid(parent);
  g->setObjectName(Q(name));
  return g;
}

QLabel* NewLabel(QWidget* parent, const char* text, const char* name = nullptr) {
  auto* l = new QLabel(Q(text), parent);
  if (name) l->setObjectName(Q(name));
  return l;
}

}  // namespace

// The core's fields are set first because FormLoad loads the file they name. BuildControls comes
// before FormLoad, which fills the controls, so the signals are already connected while the combos
// are being filled. Message boxes may appear during construction.
frmTanka::frmTanka(const std::string& fileName, int16_t dispType, int16_t viewMode, int16_t zabutonIndex,
                   QWidget* owner)
    : forms::FormDialog(owner) {
  core_.CurrentFileName = fileName;
  core_.DispType = dispType;
  core_.ViewMode = viewMode;
  core_.ZabutonIndex = zabutonIndex;
  BuildControls();
  FormLoad();
}

void frmTanka::BuildControls() {
  setObjectName(Q("frmTanka"));
  setWindowTitle(Q(tankacore::kCaption));
  setFont(QFont(Q("ＭＳ ゴシック"), 9));
  forms::ResizeTwips(this, 10965, 7860);

  Label1 = NewLabel(this, "単価選択", "Label1");
  Label1->setGeometry(Tw(150), Tw(150), Tw(900), Tw(240));
  cboKind = new QComboBox(this);
  cboKind->setObjectName(Q("cboKind"));
  cboKind->setGeometry(Tw(1050), Tw(100), Tw(4300), Tw(330));
  Label2 = NewLabel(this, "ファイル選択", "Label2");
  Label2->setGeometry(Tw(5700), Tw(150), Tw(1100), Tw(240));
  cboData = new QComboBox(this);
  cboData->setObjectName(Q("cboData"));
  cboData->setGeometry(Tw(6800), Tw(100), Tw(4015), Tw(330));

  for (int i = 0; i < 4; ++i) {
    auto* p = new QFrame(this);
    p->setObjectName(QString("Picture1(%1)").arg(i));
    // The four panels share one rectangle; cboKind_Click hides them all and shows the one the
    // category needs.
    p->setGeometry(Tw(150), Tw(500), Tw(10665), Tw(6500));
    p->hide();
    Picture1[static_cast<size_t>(i)] = p;
  }
  const int panelW = Tw(10665), panelH = Tw(6500);

  // 0: the price grid with its footnotes.
  sprTanka = TankaNewGrid(Picture1[0], "sprTanka");
  sprTanka->setGeometry(0, 0, panelW, panelH - 80);
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel(Picture1[0]);
    l->setObjectName(QString("lblBikou(%1)").arg(i));
    // The lines start 2 pixels below the grid and lie 19 apart, so the fourth (i = 3) ends at
    // panelH - 78 + 57 + 18 = panelH - 3. ShowFootnotes relies on the same 80 and 19.
    l->setGeometry(4, panelH - 78 + i * 19, panelW - 8, 18);
    lblBikou[static_cast<size_t>(i)] = l;
  }
  PmBtnKTB = new forms::FlatButton(Picture1[0], Q("PmBtnKTB"));
  PmBtnKTB->setGeometry(Tw(6400), Tw(5800), 44, 20);
  PmBtnKTB->hide();

  // 1: machine rental.
  sprMachine = TankaNewGrid(Picture1[1], "sprMachine");
  sprMachine->setGeometry(0, 0, panelW, panelH);

  // 2: backfill.
  NewLabel(Picture1[2], "施工単価 (円/基)", "lblZabutonTitle")->setGeometry(8, 6, 200, 18);
  for (int i = 0; i < 3; ++i) {
    auto* o = new QRadioButton(Q(tankacore::kZabutonTypeNames[static_cast<size_t>(i)]), Picture1[2]);
    o->setObjectName(QString("OptZabuton(%1)").arg(i));
    o->setGeometry(8 + i * 150, 30, 146, 20);
    OptZabuton[static_cast<size_t>(i)] = o;
  }
  PmFlatBtn1 = new forms::FlatButton(Picture1[2], Q("PmFlatBtn1"));
  PmFlatBtn1->setGeometry(470, 30, 44, 20);
  sprZabuton = TankaNewGrid(Picture1[2], "sprZabuton");
  sprZabuton->setGeometry(8, 58, 548, 204);
  NewLabel(Picture1[2], "※受圧板寸法が縦、横で異なる場合は、大きい方を採用", "lblZabutonNote1")
      ->setGeometry(8, 272, 640, 18);
  NewLabel(Picture1[2], "※現場打コンクリート枠、吹付枠、連続板の受圧板寸法 L は、スパン長 l になります",
           "lblZabutonNote2")
      ->setGeometry(8, 292, 690, 18);

  // 3: universal board.
  spdUniversal[0] = TankaNewGrid(Picture1[3], "spdUniversal(0)");
  spdUniversal[0]->setGeometry(8, 8, 310, 72);
  NewLabel(Picture1[3], "※本体、裏込共通", "lblUniversalNote")->setGeometry(326, 52, 200, 18);
  spdUniversal[1] = TankaNewGrid(Picture1[3], "spdUniversal(1)");
  spdUniversal[1]->setGeometry(8, 92, 384, 160);
  sprdref = TankaNewGrid(Picture1[3], "sprdref");
  sprdref->setGeometry(404, 92, 266, 160);
  NewLabel(Picture1[3], "※適用面積でタイプを選別します", "lblRefNote")->setGeometry(404, 258, 266, 18);

  // ZIVOV's base plates, beside the price grid.
  PicBP = new QFrame(this);
  // A child of the window and not of a panel, so hiding the panels leaves it visible;
  // cboKind_Click has to hide and raise it separately.
  PicBP->setObjectName(Q("PicBP"));
  PicBP->setGeometry(Tw(2070), Tw(4080), 340, 130);
  NewLabel(PicBP, "鋼製支圧板（ベースプレート）", "lblBPTitle")->setGeometry(0, 0, 280, 18);
  NewLabel(PicBP, "(枚)", "lblBPUnit")->setGeometry(300, 0, 36, 18);
  SpdGRBPPrice = TankaNewGrid(PicBP, "SpdGRBPPrice");
  SpdGRBPPrice->setGeometry(0, 20, 336, 108);
  PicBP->hide();

  NewLabel(this, "履歴", "Label3(2)")->setGeometry(Tw(150), Tw(7140), Tw(500), Tw(240));
  lblHistory = NewLabel(this, "", "lblHistory");
  lblHistory->setGeometry(Tw(700), Tw(7140), Tw(5200), Tw(240));
  CmdSave = new forms::CommandButton(Q("上書き保存"), this, Q("CmdSave"));
  CmdSave->setGeometry(Tw(6000), Tw(7080), Tw(1500), Tw(400));
  CmdReName = new forms::CommandButton(Q("名前を付けて保存"), this, Q("CmdReName"));
  CmdReName->setGeometry(Tw(7600), Tw(7080), Tw(1700), Tw(400));
  CmdCancel = new forms::CommandButton(Q("キャンセル"), this, Q("CmdCancel"));
  CmdCancel->setGeometry(Tw(9400), Tw(7080), Tw(1415), Tw(400));
  // The export has no place among the window's commands: never shown.
  Command1 = new forms::CommandButton(Q("Command1"), this, Q("Command1"));
  Command1->setGeometry(Tw(150), Tw(7500), Tw(1200), Tw(300));
  Command1->hide();

  // currentIndexChanged also fires when code changes the selection. Code that fills or resets a
  // combo therefore blocks its signals or depends on the flags tested in the handlers.
  connect(cboKind, &QComboBox::currentIndexChanged, this, [this] { cboKind_Click(); });
  connect(cboData, &QComboBox::currentIndexChanged, this, [this] { cboData_Click(); });
  for (int i = 0; i < 3; ++i)
    connect(OptZabuton[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      // A change of radio button emits toggled twice, once for the button going off and once for
      // the one going on; only the latter counts.
      if (on) OptZabuton_Click(i);
    });
  for (forms::Grid* g : {sprTanka, sprMachine, sprZabuton, SpdGRBPPrice})
    connect(g, &forms::Grid::KeyDown, this, [g](forms::KeyArgs& k) { CommonControl::SpreadDeleteKey(*g, k.KeyCode); });
  // The universal-board grids take the Delete key as the others do.
  for (forms::Grid* g : spdUniversal)
    connect(g, &forms::Grid::KeyDown, this, [g](forms::KeyArgs& k) { CommonControl::SpreadDeleteKey(*g, k.KeyCode); });
  // A plate size the estimate cannot compare is refused, the size before kept.
  connect(sprZabuton, &forms::Grid::EditMode, this, [this](int col, int row, int mode, bool changed) {
    if (row != 2) return;
    if (mode == 1) {
      // Kept at the start of the edit, because by its end the cell already holds the new text.
      plateSizeBefore_ = sprZabuton->GetText(col, row);
      return;
    }
    // An unchanged cell is not tested, so merely entering and leaving a size that came from the
    // file raises no error.
    if (!changed || tankacore::PlateSizeAccepted(sprZabuton->GetText(col, row))) return;
    sprZabuton->SetText(col, row, plateSizeBefore_);
    forms::MsgBox(Q(tankacore::kPlateSizeError), forms::vbExclamation, Q("入力エラー"), this);
  });
  connect(PmFlatBtn1, &forms::FlatButton::Click, this, [this] { DlgUragomeTanka::ShowForm(this); });
  // The KTB table of the category shown: 0 for code 4, 1 for code 55.
  connect(PmBtnKTB, &forms::FlatButton::Click, this,
          [this] { DlgKaisetuKTB::ShowForm(this, core_.CodeAt(core_.ShownKind) == 55 ? 1 : 0); });
  connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
  connect(CmdReName, &QPushButton::clicked, this, [this] { CmdReName_Click(); });
  connect(CmdCancel, &QPushButton::clicked, this, [this] {
    ClosingByButton = 1;
    reject();
  });
  connect(Command1, &QPushButton::clicked, this, [this] { ExportToExcel(); });
  SetFixedDialogStyle();
}

tankacore::Grids frmTanka::GridSet() const {
  // The order must match the members of Grids. All are grid pointers, so two exchanged entries
  // would still compile and send values to the wrong grid.
  return {sprTanka, sprMachine, sprZabuton, SpdGRBPPrice, spdUniversal[0], spdUniversal[1], sprdref};
}

// The state of CmdSave is more than appearance: cboData_Click reads it to decide whether there are
// edits to ask about.
void frmTanka::SetSaveEnabled(bool on) {
  CmdSave->setEnabled(on);
  CmdReName->setEnabled(on);
}

// Text in an open editor is not yet in its cell, so this runs before the grids are read into
// core_. sprdref is left out because FormLoad disables it.
void frmTanka::CommitEdits() {
  for (forms::Grid* g : {sprTanka, sprMachine, sprZabuton, SpdGRBPPrice, spdUniversal[0], spdUniversal[1]})
    if (g->IsEditing()) g->CommitEdit();
}

void frmTanka::ConvertBeforeLoad() {
  const std::string failed = basF_PBFILE2::ConvertBeforeEditing(core_.CurrentFileName);
  // A failed conversion does not stop the callers: they go on to LoadWorkData, whose result
  // decides what is shown.
  if (!failed.empty()) forms::MsgBox(Q(failed), forms::vbExclamation, {}, this);
}

void frmTanka::FormLoad() {
  CommonControl::SetFormSpreadStyle(this);
  tankacore::PrepareGrids(GridSet());
  sprdref->setEnabled(false);
  core_.FileState = 1;
  ClosingByButton = 0;
  // While this is 0, cboKind_Click only switches panels and does not read the still empty grids
  // into core_.
  GridReady = 0;
  CommonControl::SetComboDropHeight(cboKind, 35);
  ComboReady = 0;
  // An older file is converted first, so that the list holds and selects
  // the converted one.
  ConvertBeforeLoad();
  {
    const QSignalBlocker block(cboData);
    basF_PBFILE2::SetFileCombo(files_, cboData, core_.CurrentFileName);
  }
  if (core_.LoadWorkData() == 1) {
    if (!core_.LoadError().empty()) forms::MsgBox(Q(core_.LoadError()), forms::vbExclamation, {}, this);
    SetSaveEnabled(false);
    core_.FileState = 1;
    // Without this the next choice in cboData would only set the flag and return, and no other
    // file could be loaded at the first try.
    ComboReady = 1;
    cboKind->setEnabled(false);
    // Only the empty first panel remains. cboData stays usable, and cboData_Click brings back this
    // grid and the category combo when another file is chosen.
    sprTanka->hide();
    lblHistory->clear();
    Picture1[0]->show();
    if (core_.ViewMode != 0) ApplyViewMode();
    return;
  }
  SetKindList();
  ComboReady = 1;
  GridReady = 1;
  ShowValues();
  if (core_.ViewMode != 0) ApplyViewMode();
}

void frmTanka::ApplyViewMode() {
  setWindowTitle(Q(tankacore::kViewCaption));
  CmdCancel->setText(Q("閉じる"));
  CmdReName->hide();
  CmdSave->hide();
  for (QComboBox* c : {cboKind, cboData}) {
    c->setEnabled(false);
    // Locked, in the pale yellow (&HC0FFFF) of the views.
    c->setStyleSheet(QStringLiteral("QComboBox:disabled { background-color: #FFFFC0; color: black; }"));
  }
  sprZabuton->SetCol(-1);
  sprZabuton->SetRow(-1);
  sprZabuton->SetLock(true);
  sprZabuton->SetProtect(true);
  // No selection means that the file is not in the list. ShowFormUragomeOnly finds the -1 after
  // construction and returns without showing the window.
  if (cboData->currentIndex() < 0) {
    core_.ViewResult = -1;
    return;
  }
  if (cboKind->count() > 0 && cboKind->currentIndex() != 0) cboKind->setCurrentIndex(0);
  const int16_t idx = core_.ZabutonIndex;
  if (idx < 0 || idx > 2) {
    // Without a valid index, such as -1, the view starts on the first type and leaves all three
    // buttons enabled for browsing.
    OptZabuton[0]->setChecked(true);
    return;
  }
  OptZabuton[static_cast<size_t>(idx)]->setChecked(true);
  // With a given index the view is tied to that type: for idx = 1, buttons 0 and 2 are disabled.
  for (int i = 0; i < 3; ++i) OptZabuton[static_cast<size_t>(i)]->setEnabled(i == idx);
}

void frmTanka::SetKindList() {
  core_.SetKindList();
  {
    // Clearing and filling would emit index changes, the first added item becoming the selection.
    // They are blocked so that the handler runs once, by the call below, on the finished list.
    const QSignalBlocker block(cboKind);
    cboKind->clear();
    for (const std::string& n : core_.KindNames) cboKind->addItem(Q(n));
    // The combo keeps the order of KindNames, so its index is the position that CodeAt takes; it
    // is -1 when there are no categories.
    cboKind->setCurrentIndex(core_.KindNames.empty() ? -1 : 0);
  }
  // Both callers have GridReady at 0 here, so this only picks the panel; ShowValues fills the
  // grids afterwards.
  cboKind_Click();
}

void frmTanka::ShowFootnotes(int16_t pos) {
  const int code = core_.CodeAt(pos);
  sprTanka->SetText(1, 0, "項目");
  sprTanka->SetText(2, 0, "単位");
  sprTanka->SetActiveCell(3, 1);
  const tankacore::Footnotes f = tankacore::FootnotesOf(code);
  for (size_t i = 0; i < 4; ++i) lblBikou[i]->setText(Q(f.lines[i]));
  sprTanka->SetVisibleRows(f.visibleRows);
  // The grid gives up the lines its footnotes need.
  const int lines = f.visibleRows == 20 ? 0 : 20 - f.visibleRows;
  // With visibleRows = 18, lines is 2 and the grid ends 80 + 38 = 118 pixels above the panel's
  // bottom. With 20 it keeps the height given in BuildControls.
  sprTanka->resize(sprTanka->width(), Picture1[0]->height() - 80 - lines * 19);
  PmBtnKTB->setVisible(f.ktbButton);
  if (f.ktbButton) PmBtnKTB->move(Tw(6400), Tw(5800));
}

void frmTanka::ShowValues() {
  const tankacore::Grids g = GridSet();
  // An invalid file leaves the grids empty and saving off, so nothing can be written back under
  // its name from here.
  if (core_.FileState == -1) {
    SetSaveEnabled(false);
    tankacore::Editor::ClearGrids(g);
    forms::MsgBox(Q(core_.CurrentFileName + tankacore::kInvalidSuffix), forms::vbExclamation, {}, this);
    lblHistory->setText(Q(tankacore::kInvalidHistory));
    return;
  }
  lblHistory->setText(Q(basF_PRICE::GetPriceHistory()));
  SetSaveEnabled(true);
  const int16_t pos = static_cast<int16_t>(cboKind->currentIndex());
  ShowFootnotes(pos);
  if (tankacore::LayoutOf(core_.CodeAt(pos)) != tankacore::Layout::Machine) ShowCategory(pos);
  // Filled on each valid load whatever category is selected, because cboKind_Click returns before
  // any filling when it switches to machine rental.
  core_.ShowMachine(*sprMachine);
}

void frmTanka::ShowCategory(int16_t pos) {
  core_.ShowCategory(GridSet(), pos);
  // the board's names head their price columns in as many lines as they need
  spdUniversal[1]->FitRowToText(0);
  // A new category opens at its first cell, whatever was scrolled to before.
  sprTanka->SetLeftCol(1);
  sprTanka->SetTopRow(1);
}

void frmTanka::cboKind_Click() {
  // The setChecked below would otherwise run OptZabuton_Click, which would read and refill a grid
  // that ShowCategory has just filled. Each way out has to clear the flag again.
  SuspendZabutonClick = true;
  for (QFrame* p : Picture1) p->hide();
  PicBP->hide();
  const int16_t pos = static_cast<int16_t>(cboKind->currentIndex());
  const int code = core_.CodeAt(pos);
  // Machine rental has its own grid, so nothing is read or refilled here. The category shown
  // before stays in its grids, and its edits are picked up at the next switch to another category.
  if (code == tankacore::kMachine) {
    Picture1[1]->show();
    SuspendZabutonClick = false;
    return;
  }
  if (GridReady == 1) {
    // The open edit is committed before ShowFootnotes moves the active cell and before the grids
    // are read.
    CommitEdits();
    ShowFootnotes(pos);
    // The grids still hold the category being left, so they are read back before ShowCategory
    // overwrites them. The type is reset only after this, so the read still finds the type that
    // was on display.
    core_.ReadCategory(GridSet());
    core_.ZabutonType = 0;
    ShowCategory(pos);
  }
  if (code == tankacore::kZivov) {
    PicBP->move(Tw(2070), Tw(4080));
    PicBP->show();
    // It lies over the price panel, so it has to be on top of it.
    PicBP->raise();
    Picture1[0]->show();
  } else if (code == tankacore::kZabuton) {
    Picture1[2]->show();
    // The button is set to match the type already in the grid; SuspendZabutonClick keeps this from
    // counting as a user's choice.
    OptZabuton[static_cast<size_t>(core_.ZabutonType)]->setChecked(true);
  } else if (code == tankacore::kUniversal) {
    Picture1[3]->show();
  } else {
    Picture1[0]->show();
  }
  SuspendZabutonClick = false;
}

void frmTanka::OptZabuton_Click(int index) {
  if (SuspendZabutonClick) return;
  if (sprZabuton->IsEditing()) sprZabuton->CommitEdit();
  sprZabuton->SetSelection(sprZabuton->ActiveCol(), sprZabuton->ActiveRow(), sprZabuton->ActiveCol(),
                           sprZabuton->ActiveRow());
  // ZabutonType is still the old type here. Going from 0 to 2, the grid is read into type 0,
  // filled with type 2, and only then is 2 recorded; another order would store one type's prices
  // under the other.
  core_.ReadZabutonType(*sprZabuton, core_.ZabutonType);
  core_.ShowZabutonType(*sprZabuton, index);
  core_.ZabutonType = static_cast<int16_t>(index);
}

void frmTanka::cboData_Click() {
  if (RevertingFile) {
    RevertingFile = false;
    return;
  }
  if (ComboReady != 1) {
    ComboReady = 1;
    return;
  }
  // No is the default, so when there is nothing to save the new file is loaded without a question.
  int answer = forms::vbNo;
  // Only a file that was loaded whole has edits worth saving: after an
  // invalid or unreadable file nothing of this name is held.
  if (core_.FileState == 1 && core_.HasWorkData && CmdSave->isEnabled()) {
    // The combo already shows the new file, but CurrentFileName is still the old one, so a Yes
    // saves the edits to the file they belong to.
    answer = forms::MsgBox(Q(tankacore::kSaveQuestion), forms::vbYesNoCancel, {}, this);
    if (answer == forms::vbYes) {
      CommitEdits();
      core_.ReadValues(GridSet());
      // A save that failed (the reason was shown) keeps this file and its
      // edits, as Cancel does.
      if (core_.SaveWorkData() != 0) answer = forms::vbCancel;
    }
  }
  // Undoes what FormLoad does after a failed load, where the category combo is disabled and the
  // price grid hidden.
  cboKind->setEnabled(true);
  sprTanka->show();
  if (answer == forms::vbCancel) {
    RevertingFile = true;
    {
      const QSignalBlocker block(cboData);
      // Puts the combo back on the file that is still loaded; the signals are blocked so that this
      // does not start another load.
      cboData->setCurrentIndex(basF_PBFILE2::FindFileIndex(files_, core_.CurrentFileName, 0));
    }
    RevertingFile = false;
    ComboReady = 1;
    return;
  }
  core_.CurrentFileName = cboData->currentText().toStdString();
  // The grids still hold the old file's values. With this at 1, SetKindList would reach
  // cboKind_Click, which would read them into the newly loaded data.
  GridReady = 0;
  if (cboKind->count() > 0) {
    const QSignalBlocker block(cboKind);
    cboKind->setCurrentIndex(0);
  }
  ConvertBeforeLoad();
  if (core_.LoadWorkData() == 1) {
    if (!core_.LoadError().empty()) forms::MsgBox(Q(core_.LoadError()), forms::vbExclamation, {}, this);
    // With saving off, the next choice of a file asks no question. GridReady also stays 0, so
    // changing the category moves no values.
    SetSaveEnabled(false);
    core_.FileState = 1;
    lblHistory->clear();
  } else {
    SetKindList();
    GridReady = 1;
    ShowValues();
  }
  ComboReady = 1;
}

void frmTanka::CmdSave_Click() {
  ClosingByButton = 1;
  CommitEdits();
  core_.ReadValues(GridSet());
  // The window closes only when the save returns 0; otherwise it stays open with the edits.
  if (core_.SaveWorkData() == 0) accept();
}

void frmTanka::CmdReName_Click() {
  const std::string name = frmFileName::ShowForm(1, this);
  // An empty name means that none was chosen, and nothing has been changed yet.
  if (name.empty()) return;
  const std::string previous = core_.CurrentFileName;
  // SaveWorkData takes no name, so the new one is set beforehand; previous restores it if the save
  // fails, and later saves go to the old file again.
  core_.CurrentFileName = name;
  CommitEdits();
  core_.ReadValues(GridSet());
  // A failed save keeps the window and its edits (the reason was shown).
  if (core_.SaveWorkData() != 0) {
    core_.CurrentFileName = previous;
    return;
  }
  ClosingByButton = 1;
  accept();
}

void frmTanka::ExportToExcel() {
  const std::optional<std::string> chosen = officeout::AskWhereToSave(this, officeout::Kind::Excel, Q("単価"));
  // No value means that no target was chosen. After a VbError the description is shown and the
  // workbook is not opened.
  if (!chosen) return;
  const QString path = QString::fromStdString(*chosen);
  try {
    tankacore::WriteTankaBook(path.toStdString(), core_);
  } catch (const vb::VbError& e) {
    forms::MsgBox(Q("Excelファイルへの出力ができませんでした。\r\n\r\n" + e.Description()), forms::vbInformation, {},
                  this);
    return;
  }
  officeout::OpenWritten(this, officeout::Kind::Excel, path.toStdString());
}

void frmTanka::ShowForm(const std::string& fileName, int16_t dispType, QWidget* owner) {
  frmTanka w(fileName, dispType, 0, -1, owner);
  forms::CenterOnOwner(&w, owner);
  forms::ExecModal(&w);
}

int16_t frmTanka::ShowFormUragomeOnly(const std::string& fileName, int16_t index, QWidget* owner) {
  // The -1 as view mode makes FormLoad call ApplyViewMode inside the constructor, so ViewResult is
  // already settled on the next line.
  frmTanka w(fileName, 4, -1, index, owner);
  // Not among the valid files: the view closes before it is seen.
  if (w.core_.ViewResult == -1) return -1;
  forms::CenterOnOwner(&w, owner);
  forms::ExecModal(&w);
  return w.core_.ViewResult;
}
