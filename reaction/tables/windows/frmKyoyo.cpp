/*
 * Runs three modal windows over catalogue sheets. Each static ShowForm builds its window on the
 * stack, calls Load, and shows it if the sheets could be opened. A nonzero mode edits the sheet
 * and saves it through AskAndSave; mode zero picks a value, by OK or by a double-click that calls
 * the same cmdOk_Click. The steel and ground windows keep the choice in members that ShowForm
 * copies to the caller, while the concrete window pastes it into PasteTarget. The windows share
 * the data path and unit flag in vandra::g, and their saves are handed basKikaku::Tables().
 */
#include "reaction/tables/windows/frmKyoyo.h"

#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/facade/VandraState.h"
#include "reaction/tables/editors/CatalogueEditing.h"
#include "reaction/tables/editors/StressTableCore.h"
#include "reaction/tables/windows/EditorForms.h"
#include "reaction/wale/WaleWindows.h"

namespace he = haneditors;

namespace {

// The loader is looked up by file name. The ground and concrete saves below look it up the same
// way, so a sheet is read and written under one rule.
he::OpenedSheet Open(const char* file) {
  return he::OpenCatalogue(vandra::g.DataPath, file, he::LoaderOf(file));
}

forms::Grid* NewGrid(QWidget* parent, const char* name) {
  auto* g = new forms::Grid(parent);
  g->setObjectName(name);
  return g;
}

}  // namespace

// ---- steel ------------------------------------------------------------------

frmKyoyoKo::frmKyoyoKo(int16_t isChange, QWidget* owner) : forms::FormDialog(owner), isChange_(isChange) {
  setObjectName("frmKyoyoKo");
  setWindowTitle(QStringLiteral("鋼材の許容応力度"));
  auto* lay = new QVBoxLayout(this);
  // Appends a title row with the unit at the right edge. The layout keeps the order of the calls,
  // so each head() has to come right before the grid it names.
  auto head = [&](const QString& text) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(text, this));
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("(N/mm2)"), this));
    lay->addLayout(row);
  };
  head(QStringLiteral("■ 鋼材 ： SS400"));
  spd1 = NewGrid(this, "spd1");
  lay->addWidget(spd1);
  head(QStringLiteral("■ 鋼材 ： SS490"));
  spd2 = NewGrid(this, "spd2");
  lay->addWidget(spd2);
  lay->addWidget(new QLabel(QStringLiteral("※ SS490は鋼製腹起こし計算のみ使用"), this));
  auto* row = new QHBoxLayout;
  const hantables::OkCancel b = hantables::AddOkCancel(this, row);
  cmdOk = b.ok;
  cmdCancel = b.cancel;
  lay->addLayout(row);
  connect(cmdOk, &QPushButton::clicked, this, &frmKyoyoKo::cmdOk_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // g is captured by value because the loop variable is gone by the time a signal arrives.
  for (forms::Grid* g : {spd1, spd2})
    connect(g, &forms::Grid::EditMode, this, [g](int c, int r, int, bool) { hantables::ReplaceRule(*g, c, r); });
  // A double-click confirms in choose mode. spd2 has no such connection, since a choice is read
  // from spd1 alone.
  connect(spd1, &forms::Grid::DblClick, this, [this](int, int) {
    if (!isChange_) cmdOk_Click();
  });
}

bool frmKyoyoKo::Load() {
  // The second file is not opened when the first fails. parentWidget() is passed instead of this
  // because the window is not shown until Load has returned true.
  if (!hantables::LoadGrid(*spd1, Open(he::kSteel400File), parentWidget()) ||
      !hantables::LoadGrid(*spd2, Open(he::kSteel490File), parentWidget()))
    return false;
  for (forms::Grid* g : {spd1, spd2}) {
    CommonControl::SetSpreadStyle(*g);
    g->SetVisibleRows(2);
  }
  cmdOk->setText(isChange_ ? QStringLiteral("OK") : QStringLiteral("代入"));
  // Choosing must not alter the sheets, so both are locked. The SS490 grid is disabled as well,
  // because cmdOk_Click takes its column from spd1.
  if (!isChange_) {
    hantables::LockAll(*spd1);
    hantables::LockAll(*spd2);
    CommonControl::SetSpreadEnabled(false, *spd2);
  }
  return true;
}

// Sigma and Tau are written after a choice and at no other time; a cancel, a failed load or an
// edit leaves the caller's values as they were.
int16_t frmKyoyoKo::ShowForm(int16_t IsChange, float& Sigma, float& Tau, QWidget* owner) {
  frmKyoyoKo w(IsChange, owner);
  if (!w.Load()) return 0;
  w.SetFixedDialogStyle();
  forms::ExecModal(&w);
  if (w.result_ && !IsChange) {
    Sigma = w.sigma_;
    Tau = w.tau_;
  }
  return w.result_;
}

void frmKyoyoKo::cmdOk_Click() {
  if (!isChange_) {
    const auto c = he::ChooseSteel(*spd1, spd1->ActiveCol());
    // With no usable column active, the window stays open and nothing is handed back.
    if (!c) return;
    sigma_ = c->Sigma;
    tau_ = c->Tau;
    // Has to be set before the window closes: ShowForm reads result_ once ExecModal returns, and 0
    // there means cancelled.
    result_ = -1;
    accept();
    return;
  }
  // A cell still being edited has not given its text to the grid yet. Without the commit, the
  // check and the save would work on the old value.
  for (forms::Grid* g : {spd1, spd2})
    if (g->IsEditing()) g->CommitEdit();
  // Both sheets are checked before the user is asked about saving, so a bad entry returns to the
  // window with nothing written.
  if (const std::string e = he::CheckSteelSheets(*spd1, *spd2); !e.empty()) {
    mSubHanryoku::MsgBox(Q(e), forms::vbExclamation, {}, this);
    return;
  }
  const hantables::SaveAnswer a = hantables::AskAndSave(
      this, [this] { return he::SaveSteel(vandra::g.DataPath, *spd1, *spd2, basKikaku::Tables()); });
  // Any answer but Stay closes with -1, Discarded included. The ground window differs: there a
  // discard ends in reject() and returns 0.
  if (a == hantables::SaveAnswer::Stay) return;
  result_ = -1;
  accept();
}

// ---- ground -----------------------------------------------------------------

frmKyoyoJi::frmKyoyoJi(int16_t mode, QWidget* owner) : forms::FormDialog(owner), mode_(mode) {
  setObjectName("frmKyoyoJi");
  setWindowTitle(QStringLiteral("地盤の許容支持力"));
  auto* lay = new QVBoxLayout(this);
  cboMeisyo = new QComboBox(this);
  cboMeisyo->setObjectName("cboMeisyo");
  cboMeisyo->addItem(QStringLiteral("(社)日本道路協会　道路土工-擁壁工指針(平成24年7月)"));
  cboMeisyo->addItem(QStringLiteral("NEXCO　設計要領第一集　土工保全編・土工建設編（R6.7)"));
  lay->addWidget(cboMeisyo);
  spd1 = NewGrid(this, "spd1");
  spd1->setMinimumSize(720, 260);
  lay->addWidget(spd1);
  auto* row = new QHBoxLayout;
  const hantables::OkCancel b = hantables::AddOkCancel(this, row);
  cmdOk = b.ok;
  cmdCancel = b.cancel;
  lay->addLayout(row);
  // activated is emitted for a choice by the user, not for setCurrentIndex, so Load has to call
  // cboMeisyo_Click itself.
  connect(cboMeisyo, qOverload<int>(&QComboBox::activated), this, &frmKyoyoJi::cboMeisyo_Click);
  connect(cmdOk, &QPushButton::clicked, this, &frmKyoyoJi::cmdOk_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(spd1, &forms::Grid::EditMode, this, [this](int c, int r, int, bool) { hantables::ReplaceRule(*spd1, c, r); });
  // The Delete key clears cells in edit mode only; in choose mode the key is left alone.
  connect(spd1, &forms::Grid::KeyDown, this, [this](forms::KeyArgs& a) {
    if (mode_ && a.KeyCode == forms::vbKeyDelete) CommonControl::SpreadDeleteKey(*spd1, forms::vbKeyDelete);
  });
  connect(spd1, &forms::Grid::DblClick, this, [this](int, int) {
    if (!mode_) cmdOk_Click();
  });
}

bool frmKyoyoJi::Load() {
  // Keeps cboMeisyo_Click from setting a row range while the sheet is still being filled and
  // measured.
  loading_ = true;
  cboMeisyo->setCurrentIndex(0);
  if (!hantables::LoadGrid(*spd1, Open(he::kGroundFile), parentWidget())) return false;
  // These headings are written before the scan below, which counts a column with a heading as
  // used. Columns 1 and 2 therefore stay visible even when their cells are empty.
  spd1->SetText(0, sheet::kSpreadHeader, "基礎地盤の種類");
  spd1->SetText(1, sheet::kSpreadHeader, "常時\n(kN/m2)");
  spd1->SetText(2, sheet::kSpreadHeader, "地震時\n(kN/m2)");
  if (!mode_) hantables::LockAll(*spd1);
  cmdOk->setText(mode_ ? QStringLiteral("OK") : QStringLiteral("代入"));
  CommonControl::SetFormSpreadStyle(this);
  // The columns the sheet keeps for reference values it does not hold show
  // nothing but the letters of their default headers.
  int32_t lastUsed = 1;
  // lastUsed ends as the highest used column, not as a count: text in columns 1, 2 and 5 shows
  // columns 1 to 5, the empty 3 and 4 among them. The inner loop stops at the first filled cell.
  for (int32_t c = 1; c <= spd1->MaxCols(); ++c) {
    bool used = !spd1->GetText(c, sheet::kSpreadHeader).empty();
    for (int32_t r = 1; r <= spd1->MaxRows() && !used; ++r) used = !spd1->GetText(c, r).empty();
    if (used) lastUsed = c;
  }
  hantables::ShowColumnRange(*spd1, 1, lastUsed);
  spd1->FitColToText(0);  // the kinds of ground whole
  // and the classes over their kinds, or a name over both heading columns
  for (int32_t r = 1; r <= spd1->MaxRows(); ++r) spd1->FitSpanToText(sheet::kSpreadHeader, r);
  // Cleared before the call below, which would otherwise return at once and leave the rows of both
  // standards showing.
  loading_ = false;
  cboMeisyo_Click(0);
  return true;
}

void frmKyoyoJi::cboMeisyo_Click(int index) {
  if (loading_) return;
  // The list position alone selects the rows, so the order of the addItem calls in the constructor
  // has to agree with GroundRows.
  const he::RowRange r = he::GroundRows(index);
  hantables::ShowRowRange(*spd1, r.first, r.last);
}

int16_t frmKyoyoJi::ShowForm(int16_t OperationMode, double& qa, QWidget* owner) {
  frmKyoyoJi w(OperationMode, owner);
  if (!w.Load()) return 0;
  w.SetFixedDialogStyle();
  forms::ExecModal(&w);
  // qa changes after a choice only. In edit mode -1 means saved, and qa is left untouched.
  if (w.result_ && !OperationMode) qa = w.qa_;
  return w.result_;
}

namespace {
constexpr int16_t kGroundTableUnit = 1;  // SI
}  // namespace

void frmKyoyoJi::cmdOk_Click() {
  if (!mode_) {
    // The table holds kN/m² whatever the project's units; a gravitational
    // qa (tf/m²) cannot take its values.
    if (!mSubHanryoku::CheckUnitSystem(kGroundTableUnit)) return;
    // Only the bearing-capacity columns hold a value to hand back.
    const auto v = he::ChooseGround(*spd1, spd1->ActiveCol(), spd1->ActiveRow());
    // An empty result means the active cell holds no value to hand back. The window stays open so
    // that another cell can be picked.
    if (!v) {
      mSubHanryoku::MsgBox(QStringLiteral("常時・地震時の許容支持力のセルを選択して下さい。"), forms::vbInformation, {},
                           this);
      return;
    }
    qa_ = *v;
    result_ = -1;
    accept();
    return;
  }
  // Puts the text of an open cell into the grid before the save reads it.
  if (spd1->IsEditing()) spd1->CommitEdit();
  const hantables::SaveAnswer a = hantables::AskAndSave(this, [this] {
    return he::SaveCatalogues(vandra::g.DataPath, {{he::kGroundFile, spd1, he::LoaderOf(he::kGroundFile)}},
                              basKikaku::Tables());
  });
  // Saved closes with -1. Discarded closes through reject() with result_ still 0, so the caller
  // sees no change. Any other answer leaves the window open for more editing.
  if (a == hantables::SaveAnswer::Saved) {
    result_ = -1;
    accept();
  }
  if (a == hantables::SaveAnswer::Discarded) reject();
}

// ---- concrete ---------------------------------------------------------------

QPointer<forms::Grid> frmKyoyoCon::PasteTarget;

frmKyoyoCon::frmKyoyoCon(int16_t mode, int16_t hanType, QWidget* owner)
    : forms::FormDialog(owner), mode_(mode), hanType_(hanType) {
  setObjectName("frmKyoyoCon");
  setWindowTitle(QStringLiteral("コンクリートの許容応力度"));
  auto* lay = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  cboMeisyo = new QComboBox(this);
  cboMeisyo->setObjectName("cboMeisyo");
  // The position in this list is the block number that cboMeisyo_Click turns into rows, so the
  // list and the sheet have to keep the same order.
  for (const char* s : he::ConcreteStandards()) cboMeisyo->addItem(QString::fromUtf8(s));
  top->addWidget(cboMeisyo, 1);
  // The sheet shows the values of the project's unit system.
  top->addWidget(new QLabel(hanform::UnitCaption("（kgf／cm", "2)"), this));
  lay->addLayout(top);
  spd1 = NewGrid(this, "spd1");
  spd1->setMinimumSize(760, 240);
  lay->addWidget(spd1);
  auto* note = new QHBoxLayout;
  LblTyuui = new QLabel(QStringLiteral("(注)許容せん断応力度（τca)には別途補正が必要です。"), this);
  LblTyuui->setObjectName("LblTyuui");
  PmFlatBtnTyuui = new forms::FlatButton(this, "PmFlatBtnTyuui");
  connect(PmFlatBtnTyuui, &forms::FlatButton::Click, this, [this] { walenotes::ShowHosokuHTML(1, this); });
  note->addWidget(LblTyuui);
  note->addWidget(PmFlatBtnTyuui);
  note->addStretch();
  lay->addLayout(note);
  auto* row = new QHBoxLayout;
  const hantables::OkCancel b = hantables::AddOkCancel(this, row);
  cmdOk = b.ok;
  cmdCancel = b.cancel;
  lay->addLayout(row);
  connect(cboMeisyo, qOverload<int>(&QComboBox::activated), this, &frmKyoyoCon::cboMeisyo_Click);
  connect(cmdOk, &QPushButton::clicked, this, &frmKyoyoCon::cmdOk_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(spd1, &forms::Grid::EditMode, this,
          [this](int c, int r, int, bool) { hantables::ReplaceRule(*spd1, c, r, 1); });
  connect(spd1, &forms::Grid::DblClick, this, [this](int, int) {
    if (!mode_) cmdOk_Click();
  });
}

bool frmKyoyoCon::Load() {
  if (!hantables::LoadGrid(*spd1, Open(he::kConcreteFile), parentWidget())) return false;
  CommonControl::SetSpreadStyle(*spd1);
  CommonControl::SetComboDropHeight(cboMeisyo, -1);
  cmdOk->setText(mode_ ? QStringLiteral("OK") : QStringLiteral("代入"));
  int index = 0;
  if (!mode_) {
    // A choice takes a row, not a cell: cmdOk_Click looks at ActiveRow alone. The list opens on
    // the standard that fits hanType_, while edit mode starts at the first one.
    spd1->SetOperationMode(sheet::OperationModeSingle);
    index = he::ConcreteListIndex(hanType_);
  }
  // The sheet holds two blocks of seven columns, one per unit system. UnitFlag 1 gives u = 1 and
  // columns 8 to 14; any other value gives columns 1 to 7.
  const int u = vandra::g.UnitFlag == 1 ? 1 : 0;
  hantables::ShowColumnRange(*spd1, 7 * u + 1, 7 * u + 7);
  cboMeisyo->setCurrentIndex(index);
  cboMeisyo_Click(index);
  return true;
}

void frmKyoyoCon::cboMeisyo_Click(int index) {
  // Each standard owns ten rows: index 0 shows rows 1 to 10, index 5 rows 51 to 60. The last
  // argument, 8 or 1, is the first column of the unit block that Load left visible.
  hantables::ShowRowRange(*spd1, 10 * index + 1, 10 * index + 10, vandra::g.UnitFlag == 1 ? 8 : 1);
  // The note on shear stress belongs to the sixth and seventh standards. These numbers have to
  // move with the list when an entry is inserted before them.
  const bool note = index == 5 || index == 6;
  LblTyuui->setVisible(note);
  PmFlatBtnTyuui->setVisible(note);
}

// Returns nothing, because a choice reaches the caller through PasteTarget, which has to be set
// before this call.
void frmKyoyoCon::ShowForm(int16_t OperationMode, int16_t HanType, QWidget* owner) {
  frmKyoyoCon w(OperationMode, HanType, owner);
  if (!w.Load()) return;
  w.SetFixedDialogStyle();
  forms::ExecModal(&w);
}

void frmKyoyoCon::cmdOk_Click() {
  if (!mode_) {
    const int32_t row = spd1->ActiveRow();
    // Row 0 and below is heading, and a hidden row belongs to a standard that is not on show.
    // PasteTarget is a QPointer and turns null when its grid is destroyed. If one of the tests
    // fails, nothing is pasted and the window still closes.
    if (row >= 1 && !spd1->RowHidden(row) && PasteTarget) {
      const std::string text = he::ConcreteChoiceText(*spd1, row, vandra::g.UnitFlag);
      // The chosen text also replaces what the clipboard held. PasteText is given the text
      // directly and does not depend on the clipboard.
      QApplication::clipboard()->setText(Q(text));
      PasteTarget->SetActiveCell(1, 1);
      PasteTarget->PasteText(1, 1, text);
    }
    accept();
    return;
  }
  if (spd1->IsEditing()) spd1->CommitEdit();
  const hantables::SaveAnswer a = hantables::AskAndSave(this, [this] {
    return he::SaveCatalogues(vandra::g.DataPath, {{he::kConcreteFile, spd1, he::LoaderOf(he::kConcreteFile)}},
                              basKikaku::Tables());
  });
  // There is no result to set here; Saved and Discarded just close the window, and any other
  // answer keeps it open.
  if (a == hantables::SaveAnswer::Saved) accept();
  if (a == hantables::SaveAnswer::Discarded) reject();
}
