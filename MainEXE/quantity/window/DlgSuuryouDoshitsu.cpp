/*
 * Shows a modal dialog that assigns each of nine soil kinds to a class for the quantity
 * calculation, above a read-only table of drilling lengths. The core object holds the selection
 * and the length texts; the constructor fills both grids from it. Choices made in the combo boxes
 * stay in the grid until OK, when ReadClasses takes them into the core. ShowForm then stores the
 * core into the caller's table, so cancelling changes nothing there.
 */
#include "MainEXE/quantity/window/DlgSuuryouDoshitsu.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "MainEXE/project/ProjectData.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Window.h"
#include "platform/forms/Utf8.h"

namespace suuryouwin {

namespace {


using Core = suuryou::DlgSuuryouDoshitsuCore;

// The parent owns the label and deletes it, so callers needn't keep the pointer.
QLabel* Note(const char* text, QWidget* parent) {
  auto* l = new QLabel(Q(text), parent);
  l->setWordWrap(true);
  return l;
}

}  // namespace

DlgSuuryouDoshitsu::DlgSuuryouDoshitsu(const std::array<int16_t, 11>& table, const std::vector<typCOND_ANC>& anc,
                                       int16_t count, QWidget* owner)
    : forms::ModalDialog(owner), core_(table, anc, count) {
  setObjectName("DlgSuuryouDoshitsu");
  setWindowTitle(Q("土質の設定"));
  auto* root = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  SprdDoshitsu = new forms::Grid(this);
  SprdDoshitsu->setObjectName("SprdDoshitsu");
  CommonControl::SetSpreadStyle(*SprdDoshitsu);
  // The soil kinds stand in the header column; the class lists beside them.
  SprdDoshitsu->SetMaxCols(1);
  // Grid rows and columns count from 1, with 0 as the header, while the core's arrays count from
  // 0; hence the r - 1 and c - 1 throughout.
  SprdDoshitsu->SetMaxRows(9);
  SprdDoshitsu->SetText(0, 0, "Korvelの土質");
  SprdDoshitsu->SetText(1, 0, "数量計算での土質");
  SprdDoshitsu->SetColWidth(0, 12);
  SprdDoshitsu->SetColWidth(1, 16);
  std::string list;
  // Joins the names with tabs, with none before the first. Their order matters: a name's position,
  // from 0, is the number kept in Selected.
  for (const char* c : Core::kClassNames) list += (list.empty() ? "" : "\t") + std::string(c);
  for (int r = 1; r <= 9; ++r) {
    SprdDoshitsu->SetText(0, r, Core::kSoilNames[static_cast<size_t>(r - 1)]);
    // SetCol and SetRow choose the cell that the following type calls act on, whereas SetText
    // takes its column and row directly.
    SprdDoshitsu->SetCol(1), SprdDoshitsu->SetRow(r);
    SprdDoshitsu->SetCellType(sheet::CellTypeComboBox);
    SprdDoshitsu->SetTypeComboBoxList(list);
  }
  SprdDoshitsu->setMinimumSize(290, 225);
  top->addWidget(SprdDoshitsu);
  auto* notes = new QVBoxLayout;
  notes->addWidget(Note("数量計算は国土交通省の『数量集計表様式（案）』の形式で作成します。", this));
  notes->addWidget(Note("本様式の削孔土質は、粘性土・砂質土、レキ質土、玉石混り土、軟岩、硬岩の5種類で定義されていますので、"
                        "積算対象土質を割り当ててください。",
                        this));
  notes->addWidget(Note("なお、削孔長は小数1桁に丸めて代入します。", this));
  notes->addStretch();
  CmdDefault = new forms::CommandButton(Q("初期値に戻す"), this, "CmdDefault");
  notes->addWidget(CmdDefault, 0, Qt::AlignRight);
  top->addLayout(notes, 1);
  root->addLayout(top);

  auto* frame = new QGroupBox(Q("削孔土質情報"), this);
  frame->setObjectName("FrameSakukou");
  auto* fv = new QVBoxLayout(frame);
  fv->addWidget(new QLabel(Q("(m)"), frame), 0, Qt::AlignRight);
  SprdSakukou = new forms::Grid(frame);
  SprdSakukou->setObjectName("SprdSakukou");
  CommonControl::SetSpreadStyle(*SprdSakukou);
  SprdSakukou->SetMaxCols(9);
  // One row for each entry of Lengths. The loop below runs to MaxRows and indexes Lengths by it,
  // so the two must stay equal.
  SprdSakukou->SetMaxRows(static_cast<int32_t>(core_.Lengths.size()));
  for (int c = 1; c <= 9; ++c) {
    SprdSakukou->SetText(c, 0, Core::kSoilNames[static_cast<size_t>(c - 1)]);
    SprdSakukou->SetColWidth(c, 7);
  }
  for (int r = 1; r <= SprdSakukou->MaxRows(); ++r)
    for (int c = 1; c <= 9; ++c) {
      SprdSakukou->SetCol(c), SprdSakukou->SetRow(r);
      SprdSakukou->SetCellType(sheet::CellTypeStaticText);
      SprdSakukou->SetTypeHAlign(sheet::TypeHAlignRight);
      SprdSakukou->SetLock(true);
      // The grid takes column before row, but Lengths is indexed by row first.
      SprdSakukou->SetText(c, r, core_.Lengths[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]);
    }
  SprdSakukou->setMinimumSize(600, 140);
  fv->addWidget(SprdSakukou);
  root->addWidget(frame);

  auto* buttons = new QHBoxLayout;
  OKButton = new forms::CommandButton(Q("数量計算へ"), this, "OKButton");
  CancelButton = new forms::CommandButton(Q("キャンセル"), this, "CancelButton");
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  root->addLayout(buttons);

  // Works on a local table, so the caller's stays untouched and a reset can still be cancelled.
  // ShowClasses is needed afterwards because changing the core doesn't repaint the combo boxes.
  connect(CmdDefault, &QPushButton::clicked, this, [this] {
    std::array<int16_t, 11> d{};
    mdlMain::InitDoshitsuDefault(d);
    core_.ShowTable(d, d);
    ShowClasses();
  });
  // The choices must be read before the dialog closes: ShowForm stores what the core holds, and
  // without this step it would store the old selection.
  connect(OKButton, &QPushButton::clicked, this, [this] {
    ReadClasses();
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // Runs once the combo lists are filled, since a selection is an index into them.
  ShowClasses();
  SprdDoshitsu->SetActiveCell(1, 1);
  SetFixedDialogStyle();
}

// Brings the grid to its first row and column whenever the dialog is shown.
void DlgSuuryouDoshitsu::showEvent(QShowEvent* e) {
  forms::ModalDialog::showEvent(e);
  SprdDoshitsu->SetTopRow(1);
  SprdDoshitsu->SetLeftCol(1);
}

// Copies the selection from the core to the grid; ReadClasses is the way back. Row 4, for example,
// shows Selected[3].
void DlgSuuryouDoshitsu::ShowClasses() {
  for (int r = 1; r <= 9; ++r) {
    SprdDoshitsu->SetCol(1), SprdDoshitsu->SetRow(r);
    SprdDoshitsu->SetTypeComboBoxCurSel(static_cast<int16_t>(core_.Selected[static_cast<size_t>(r - 1)]));
  }
}

void DlgSuuryouDoshitsu::ReadClasses() {
  for (int r = 1; r <= 9; ++r) {
    SprdDoshitsu->SetCol(1), SprdDoshitsu->SetRow(r);
    // Gives the position in the list, from 0 to 4 for a class. With -1 in row 4, Selected[3] keeps
    // its earlier value.
    const int16_t sel = SprdDoshitsu->TypeComboBoxCurSel();
    // The list always has a class; a cell left without one keeps its own.
    if (sel >= 0 && sel < 5) core_.Selected[static_cast<size_t>(r - 1)] = sel;
  }
}

// Returns true only if the user accepted, which ShowModal reports as -1. On any other result the
// table is left as passed in. The dialog lives on the stack, so its core is still there to store
// from after it has closed.
bool DlgSuuryouDoshitsu::ShowForm(const std::vector<typCOND_ANC>& anc, int16_t count, std::array<int16_t, 11>& table,
                                  QWidget* owner) {
  DlgSuuryouDoshitsu d(table, anc, count, owner);
  forms::CenterOnOwner(&d, owner);
  if (d.ShowModal() != -1) return false;
  d.core_.StoreInto(table);
  return true;
}

}  // namespace suuryouwin
