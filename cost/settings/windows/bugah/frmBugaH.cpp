/*
 * Builds the modal rate editor, with a method list, a file list and one picture box per panel, and
 * moves data between the panels and the working copy in core_. A show operation sets mode and file
 * in core_, then runs Open to load and fill, then Activate to select the first method. Choosing a
 * method only changes which picture box is visible, while choosing a file may save first and then
 * loads the new one into the panels. ReadValues collects the panels' entries into the working
 * copy, so it has to run before SaveWorkData on every save path.
 */
#include "cost/settings/windows/bugah/frmBugaH.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "common/spread/CommonControl.h"
#include "cost/files/BugaFile.h"
#include "cost/settings/windows/EditorSupport.h"
#include "cost/settings/windows/frmFileName.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/Utf8.h"

namespace {


// The locked lists of the read-only view: &HC0FFFF.
constexpr const char* kLockedListStyle = "QComboBox { background-color: #FFFFC0; }";

}  // namespace

frmBugaH::frmBugaH(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName(Q("frmBugaH"));
  files_.bytKind = 1;  // labour-rate files
  setWindowTitle(Q(bugah::kCaption));
  SetFixedDialogStyle();
  forms::ResizeTwips(this, 10440, 7410);

  auto* l1 = new QLabel(Q("工法選択"), this);
  l1->setGeometry(12, 10, 60, 18);
  cboKouhou = new QComboBox(this);
  cboKouhou->setObjectName(Q("cboKouhou"));
  cboKouhou->setGeometry(72, 7, 250, 22);
  auto* l2 = new QLabel(Q("ファイル選択"), this);
  l2->setGeometry(346, 10, 80, 18);
  cboData = new QComboBox(this);
  cboData->setObjectName(Q("cboData"));
  cboData->setGeometry(428, 7, 256, 22);

  // Panel n lives in picture box n, so one number indexes both arrays. The result of MakePanel is
  // tested before each use.
  for (int n = 0; n < bugah::kPanelCount; ++n) {
    auto* p = new forms::PictureBox(this, QString("picBuga(%1)").arg(n));
    p->setFrameShape(QFrame::NoFrame);
    p->hide();
    picBuga[static_cast<size_t>(n)] = p;
    panels_[static_cast<size_t>(n)] = bugah::MakePanel(n, p);
  }

  // Never shown: the key to the light-green boxes of removed products.
  auto* note = new QLabel(Q("※黄緑は削除されている製品"), this);
  note->setObjectName(Q("Label9(0)"));
  note->setGeometry(400, 10, 200, 18);
  note->hide();

  auto* l3 = new QLabel(Q("履歴"), this);
  l3->setGeometry(12, 463, 30, 18);
  lblHistory = new QLabel(this);
  lblHistory->setObjectName(Q("lblHistory"));
  lblHistory->setGeometry(44, 461, 330, 22);
  lblHistory->setFrameShape(QFrame::Panel);
  lblHistory->setFrameShadow(QFrame::Sunken);
  Command4 = new forms::CommandButton(Q("名前を付けて保存"), this, Q("Command4"));
  Command4->setGeometry(392, 458, 120, 28);
  Command1 = new forms::CommandButton(Q("上書き保存"), this, Q("Command1"));
  Command1->setGeometry(518, 458, 84, 28);
  Command2 = new forms::CommandButton(Q("キャンセル"), this, Q("Command2"));
  Command2->setGeometry(608, 458, 80, 28);

  // Both signals also fire when code changes the index. FillMethodList blocks its own, and
  // OnFileSelected asks to save only while ComboReady is set.
  connect(cboKouhou, &QComboBox::currentIndexChanged, this, [this] { OnMethodSelected(); });
  connect(cboData, &QComboBox::currentIndexChanged, this, [this] { OnFileSelected(); });
  connect(Command1, &QPushButton::clicked, this, [this] { SaveClicked(); });
  connect(Command4, &QPushButton::clicked, this, [this] { SaveAsClicked(); });
  connect(Command2, &QPushButton::clicked, this, [this] { reject(); });
}

frmBugaH::~frmBugaH() = default;

// window() is the topmost ancestor, so a panel built into a plain widget gets null here and
// callers have to test the result.
frmBugaH* frmBugaH::Of(const QWidget* pic) { return pic ? qobject_cast<frmBugaH*>(pic->window()) : nullptr; }

bugah::Panel* frmBugaH::PanelAt(int n) const {
  if (n < 0 || n >= bugah::kPanelCount) return nullptr;
  return panels_[static_cast<size_t>(n)].get();
}

// ---- opening and activation

void frmBugaH::Open() {
  CommonControl::SetFormSpreadStyle(this);
  SetGridHeaders();
  // OnLoad resets the panels' state and has to come before AfterLoad shows the file's values in
  // them.
  for (auto& p : panels_)
    if (p) p->OnLoad();
  // At 15 twips to the pixel the boxes lie at (10, 36) and measure about 673 by 417 pixels, the
  // room a panel's controls have to fit into.
  for (forms::PictureBox* p : picBuga) forms::MoveTwips(p, 150, 540), forms::ResizeTwips(p, 10100, 6250);
  CommonControl::SetComboDropHeight(cboKouhou, 20);
  cboKouhou->setMaxVisibleItems(20);
  const frmBugaHCore::Load l = core_.Open();
  basF_PBFILE2::SetFileCombo(files_, cboData, core_.CurrentFileName);
  FillMethodList();
  AfterLoad(l, true);
  // Set last, so that a selection made while the lists are filled raises no save question.
  core_.ComboReady = true;
}

void frmBugaH::AfterLoad(frmBugaHCore::Load l, bool atOpening) {
  (void)atOpening;
  switch (l) {
    case frmBugaHCore::Load::kLoaded:
    case frmBugaHCore::Load::kInvalid:
      // ShowValues tells the two cases apart by FileState: an invalid file empties the grids and
      // brings its own message.
      ShowValues();
      // Read, but with rows of unlike lengths: the user is told where to look.
      if (l == frmBugaHCore::Load::kLoaded && !core_.LoadNotice().empty())
        forms::MsgBox(Q(core_.LoadNotice()), forms::vbOKOnly | forms::vbInformation, {}, this);
      break;
    case frmBugaHCore::Load::kDamaged:
      // Nothing of the file is held; the panels keep what they showed.
      SetSaveEnabled(false);
      lblHistory->clear();
      forms::MsgBox(Q(core_.LoadError()), forms::vbOKOnly | forms::vbExclamation, {}, this);
      break;
    case frmBugaHCore::Load::kCannotOpen:
      // Saving stays off until a later load reaches the valid branch of ShowValues, the one place
      // that switches it on again.
      SetSaveEnabled(false);
      lblHistory->clear();
      break;
  }
}

bool frmBugaH::AnyFileSelected() const { return cboData->currentIndex() >= 0; }

// The boxes refuse mouse input and focus by click or Tab instead of being disabled, so their text
// is not greyed.
void frmBugaH::LockLists() {
  for (QComboBox* c : {cboKouhou, cboData}) {
    c->setStyleSheet(Q(kLockedListStyle));
    c->setFocusPolicy(Qt::NoFocus);
    c->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  }
}

// Runs once after Open and again when a save-as ends without closing the window, which puts the
// method list back on its first entry.
void frmBugaH::Activate() {
  if (core_.ViewMode == frmBugaHCore::kReadOnly) {
    setWindowTitle(Q(bugah::kViewCaption));
    Command2->setText(Q("閉じる"));
    Command4->hide();
    Command1->hide();
    LockLists();
    // The list has no selection when the wanted file is not in it. ViewResult tells
    // ShowFormUragomeOnly to return before the window is run.
    if (!AnyFileSelected()) {
      core_.ViewResult = -1;
      reject();
      return;
    }
    // Has to follow the ShowValues of Open: the backfill panel changes type by first reading its
    // grid back into its block, so the grid must already hold the file's values.
    for (auto& p : panels_)
      if (p) p->ReadOnlyView(core_.ZabutonIndex);
  }
  if (cboKouhou->count() == 0) return;
  // Setting index 0 when it is already 0 emits no signal, so the handler is called directly. From
  // -1, as FillMethodList leaves it, the change itself runs the handler.
  if (cboKouhou->currentIndex() == 0) {
    OnMethodSelected();
  } else {
    cboKouhou->setCurrentIndex(0);
  }
}

// ---- the method list

void frmBugaH::FillMethodList() {
  // The first item added to an empty combo box becomes current and would run OnMethodSelected
  // halfway through the filling.
  const QSignalBlocker quiet(cboKouhou);
  cboKouhou->clear();
  for (int16_t code : core_.MethodCodes) cboKouhou->addItem(Q(bugah::MethodName(code)));
  cboKouhou->setCurrentIndex(-1);
}

void frmBugaH::OnMethodSelected() {
  for (forms::PictureBox* p : picBuga) p->hide();
  const int16_t code = core_.MethodAt(cboKouhou->currentIndex());
  // List position, method code and panel number are three separate numbers; each is looked up from
  // the one before.
  const int16_t n = bugah::MethodPanel(code);
  if (n == bugah::kNoPanel) {
    cboKouhou->setFocus();
    return;
  }
  picBuga[static_cast<size_t>(n)]->show();
  // Focusing each grid of the new panel makes it paint; the backfill goes
  // straight back to the list.
  if (bugah::Panel* p = PanelAt(n); p && code != bugah::kMethodBackfill)
    for (QWidget* w : p->FocusOrder()) w->setFocus();
  cboKouhou->setFocus();
}

// ---- files

void frmBugaH::OnFileSelected() {
  // 0 means that no question was asked; PlanFileChange decides from this value whether to save, go
  // back or load.
  int answer = 0;
  if (core_.ComboReady && core_.AsksToSave())
    answer = forms::MsgBox(Q(bugah::kSaveQuestion), forms::vbYesNoCancel | forms::vbDefaultButton1, {}, this);
  const frmBugaHCore::FileChange c = core_.PlanFileChange(answer);
  if (!c.act) return;
  bool putBack = c.putBack;
  if (c.saveFirst) {
    ReadValues();
    // A save that failed (the reason was shown) keeps this file and its
    // edits, as Cancel does.
    putBack = SaveWorkData() != 0;
  }
  if (putBack) {
    // Putting the old name back changes the index and enters this function again; with ComboReady
    // off that inner run asks nothing.
    core_.ComboReady = false;
    cboData->setCurrentIndex(basF_PBFILE2::FindFileIndex(files_, core_.CurrentFileName, 0));
    core_.ComboReady = true;
    return;
  }
  const QString name = cboData->currentText();
  AfterLoad(core_.ChangeFile(name.toStdString()), false);
  core_.ComboReady = true;
}

uint8_t frmBugaH::SaveWorkData() { return core_.SaveWorkData(); }

void frmBugaH::SetSaveEnabled(bool on) {
  Command1->setEnabled(on);
  Command4->setEnabled(on);
}

void frmBugaH::SaveClicked() {
  if (!core_.CanSave()) return;
  ReadValues();
  // 0 is success. On any other result the window stays open with its edits.
  if (SaveWorkData() == 0) accept();
}

void frmBugaH::SaveAsClicked() {
  if (!core_.CanSave()) return;
  const std::string name = frmFileName::ShowForm(0, this);
  if (!name.empty()) {
    const std::string previous = core_.CurrentFileName;
    // SaveWorkData takes no name, so the new one must be in core_ before the save.
    core_.CurrentFileName = name;
    ReadValues();
    if (SaveWorkData() == 0) {
      accept();
      return;
    }
    // A failed save keeps the window and its edits; the file stays the old one.
    core_.CurrentFileName = previous;
  }
  // Back from the dialog the window is active again.
  Activate();
}

// ---- the bulk routines

void frmBugaH::SetGridHeaders() {
  for (auto& p : panels_)
    if (p) p->SetGridHeaders();
}

void frmBugaH::ShowValues() {
  // The panels are filled only from a valid file; otherwise they are cleared and both save buttons
  // go off.
  if (core_.FileState != frmBugaHCore::kFileInvalid) {
    lblHistory->setText(Q(basF_BUGA::GetBugaHistory()));
    SetSaveEnabled(true);
    for (auto& p : panels_)
      if (p) p->ShowValues(core_.Work);
    return;
  }
  ClearGrids();
  SetSaveEnabled(false);
  forms::MsgBox(Q(core_.CurrentFileName + bugah::kInvalidSuffix), forms::vbOKOnly | forms::vbExclamation, {}, this);
  lblHistory->setText(Q(bugah::kInvalidHistory));
}

void frmBugaH::ReadValues() {
  // A cell still being typed into counts with what it shows.
  for (forms::Grid* g : findChildren<forms::Grid*>())
    if (g->IsEditing()) g->CommitEdit();
  for (auto& p : panels_)
    if (p) p->ReadValues(core_.Work);
}

void frmBugaH::ClearGrids() {
  for (auto& p : panels_)
    if (p) p->ClearGrids();
}

// ---- show operations

void frmBugaH::ShowForm(std::string& fileName, QWidget* owner) {
  frmBugaH w(owner);
  // Open loads the file named in core_, so the name has to be set before it.
  w.core_.StartEditing(fileName);
  w.Open();
  forms::CenterOnOwner(&w, owner);
  w.Activate();
  forms::ExecModal(&w);
}

int16_t frmBugaH::ShowFormUragomeOnly(std::string& fileName, int16_t& index, QWidget* owner) {
  frmBugaH w(owner);
  w.core_.StartReadOnly(fileName, index);
  w.Open();
  // Run before centring and ExecModal because it may already reject the view.
  w.Activate();
  // Without a valid file the view closes at once, before it is on screen.
  if (w.core_.ViewResult == -1) return -1;
  forms::CenterOnOwner(&w, owner);
  forms::ExecModal(&w);
  return w.core_.ViewResult;
}
