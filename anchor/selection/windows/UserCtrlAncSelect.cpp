/*
 * Fills a grid from the core's rows and turns clicks in it into ticks or explanation requests. The
 * host stores a list and a mode, then Refresh, run directly or by the show event, rebuilds the
 * core's rows and draws them in the same order, so grid row r stands for element r - 1. A click
 * goes back through that mapping to the core, and a signal then tells the host. Two flags keep the
 * control's own writes from being taken for user input.
 */
#include "anchor/selection/windows/UserCtrlAncSelect.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "anchor/selection/windows/SelectionWidgets.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Twips.h"
#include "platform/forms/grid/Grid.h"

using selwin::T;

UserCtrlAncSelect::UserCtrlAncSelect(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("UserCtrlAncSelect"));
  SprdAncSelect = new forms::Grid(this);
  SprdAncSelect->setObjectName(QStringLiteral("SprdAncSelect"));
  SprdAncSelect->setGeometry(T(60), T(360), T(7785), T(8655));
  LblComment = new QLabel(this);
  LblComment->setObjectName(QStringLiteral("LblComment"));
  LblComment->setGeometry(T(5040), T(150), T(2775), T(255));
  // The option pair lies beyond the width the hosts give the control: the
  // mode comes from the host. Hidden too, so that neither a click nor Tab
  // reaches options no one sees.
  Frame9 = new QGroupBox(QStringLiteral("アンカー選定方法"), this);
  Frame9->setObjectName(QStringLiteral("Frame9"));
  Frame9->setGeometry(T(8190), T(270), T(7005), T(1335));
  Frame9->hide();
  const char* captions[] = {"1本を選んで概算工事費算出", "複数のアンカーを選んで概算工事費算出"};
  for (int i = 0; i < 2; ++i) {
    OptAncSelection[i] = new QRadioButton(QString::fromUtf8(captions[i]), Frame9);
    OptAncSelection[i]->setObjectName(QStringLiteral("OptAncSelection(%1)").arg(i));
    OptAncSelection[i]->setGeometry(T(240), T(i == 0 ? 330 : 810), T(6500), T(300));
    // Unseen, it takes no focus: an arrow key there would switch the mode
    // and, to one standard, clear every tick of the grid.
    OptAncSelection[i]->setFocusPolicy(Qt::NoFocus);
    // Switching the pair toggles both buttons; only the one going on is handled, so the mode is
    // stored once.
    connect(OptAncSelection[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptAncSelection_Click(i);
    });
  }
  // The handler is already connected, so this also stores mode 0 in the core.
  OptAncSelection[0]->setChecked(true);

  forms::Grid* g = SprdAncSelect;
  g->SetMaxCols(5);
  g->SetMaxRows(0);
  // Six widths start at column 0, the row header; the five captions below start at column 1, hence
  // the c - 1 there.
  const double widths[] = {3.25, 18, 22, 4.62, 9, 5.12};
  for (int c = 0; c <= 5; ++c) g->SetColWidth(c, widths[c]);
  g->SetRowHeight(sheet::kSpreadHeader, 15.68);
  const char* headers[] = {"鋼材名", "工法名", "選択", "規格名", "  "};
  for (int c = 1; c <= 5; ++c) g->SetText(c, sheet::kSpreadHeader, headers[c - 1]);
  connect(g, &forms::Grid::ButtonClicked, this,
          [this](int c, int r, int state) { SprdAncSelect_ButtonClicked(c, r, state); });
}

void UserCtrlAncSelect::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Refresh();
}

void UserCtrlAncSelect::Refresh() {
  // Filling the grid and moving the option must not count as clicks: without the flag, a change
  // back to option 0 would wipe the ticks just loaded from the list.
  IsInitializing = true;
  SetAncList();
  const int16_t t = core_.AncSelectType == 0 ? 0 : 1;
  OptAncSelection[t]->setChecked(true);
  IsInitializing = false;
  LblComment->setText(QString::fromStdString(core_.Comment()));
  CommonControl::SetSpreadStyle(*SprdAncSelect);
  // A height of 0 keeps the one given in the constructor.
  if (ctrlSizeHeight_ > 0)
    SprdAncSelect->setGeometry(SprdAncSelect->x(), SprdAncSelect->y(), SprdAncSelect->width(),
                               T(static_cast<int>(ctrlSizeHeight_)));
}

// Appends one row and formats its cells. Rows must come in ascending order from 1, because the row
// count is set to this row and a lower number would cut off those after it. Column 5 is left to
// the caller, since its type depends on the row's data.
void UserCtrlAncSelect::SetRowCellType(int32_t row) {
  forms::Grid* g = SprdAncSelect;
  g->SetMaxRows(row);
  g->SetRowHeight(row, 11.5);
  g->SetRow(row);
  for (int c : {1, 2, 4}) {
    g->SetCol(c);
    g->SetCellType(sheet::CellTypeStaticText);
    g->SetTypeHAlign(sheet::TypeHAlignLeft);
    g->SetTypeVAlign(sheet::TypeVAlignCenter);
    g->SetTypeTextWordWrap(c != 4);
  }
  g->SetCol(3);
  g->SetCellType(sheet::CellTypeCheckBox);
  g->SetTypeCheckCenter(true);
}

void UserCtrlAncSelect::SetAncList() {
  forms::Grid* g = SprdAncSelect;
  g->SetReDraw(false);
  // The core's rows are rebuilt before they are drawn; the click handler later indexes the same
  // rows by grid row.
  core_.SetAncList();
  g->SetMaxRows(0);
  int32_t r = 0;
  for (const UserCtrlAncSelectCore::Row& row : core_.Rows()) {
    SetRowCellType(++r);
    if (!row.ancName.empty()) g->SetText(2, r, row.ancName);
    g->SetRow(r);
    g->SetCol(5);
    if (row.explainButton) {
      g->SetCellType(sheet::CellTypeButton);
      g->SetTypeButtonText("説明");
    } else {
      g->SetCellType(sheet::CellTypeStaticText);
      g->SetTypeHAlign(sheet::TypeHAlignCenter);
      g->SetText("-");
    }
    g->SetText(3, r, row.checked ? "1" : "0");
    g->SetText(4, r, row.pcName);
    if (!row.kindName.empty()) g->SetText(1, r, row.kindName);
  }
  // Several methods differ only at the end of their names: the names read
  // whole on one line, in the room the grid has beside its columns, and the
  // rows are as high as their texts and buttons at the program's font.
  g->FitColToText(1);
  g->FitColToText(2);
  // Rows are fitted after the columns, because wrapped text needs a height that depends on the
  // column width.
  for (int32_t k = 1; k <= r; ++k) g->FitRowToText(k);
  g->SetReDraw(true);
}

void UserCtrlAncSelect::SprdAncSelect_ButtonClicked(int col, int row, int) {
  if (IsUpdating || IsInitializing) return;
  if (row < 1 || row > static_cast<int>(core_.Rows().size())) return;
  if (col == 3) {
    const bool on = SprdAncSelect->GetText(3, row) == "1";
    if (core_.AncSelectType == 0) {
      SprdAncSelect->SetReDraw(false);
      // Only one standard may be ticked in mode 0: the whole column is cleared and the clicked row
      // gets its state back. With row 2 ticked, a tick on row 4 leaves only row 4 at "1". The flag
      // drops clicks reported during these writes.
      IsUpdating = true;
      for (int32_t r = 1; r <= SprdAncSelect->MaxRows(); ++r) SprdAncSelect->SetText(3, r, "0");
      SprdAncSelect->SetText(3, row, on ? "1" : "0");
      SprdAncSelect->SetReDraw(true);
      IsUpdating = false;
    }
    core_.Tick(row, on);
    emit ClickCheckMark();
  } else if (col == 5) {
    // Grid row 3 reads element 2; its ancIndex is the method's position in the list, which several
    // rows can share.
    const int16_t p = core_.Rows()[static_cast<size_t>(row - 1)].ancIndex;
    // Both values are set before the signal, because the host reads them inside its slot.
    clickAncNo_ = core_.AncSlectList->Item(p)->AncNo;
    clickAncKata_ = p;
    emit ClickKaisetuButton();
  }
}

void UserCtrlAncSelect::OptAncSelection_Click(int index) {
  core_.AncSelectType = static_cast<int16_t>(index);
  if (!IsInitializing && index == 0)
    for (int32_t r = 1; r <= SprdAncSelect->MaxRows(); ++r) SprdAncSelect->SetText(3, r, "0");
}
