/*
 * Helpers through which the table windows load a grid, narrow it to a range, lock it and ask
 * before saving. A window calls LoadGrid first, since it replaces the grid's content, and applies
 * its own captions and locks after that. AskAndSave reduces the question and the save to one
 * answer that tells the window whether to close.
 */
#include "reaction/tables/windows/EditorForms.h"

#include <QtWidgets/QBoxLayout>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/tables/editors/CatalogueEditing.h"

namespace hantables {

int AskSave(QWidget* owner) {
  return forms::MsgBox(QStringLiteral("現在の設定値を保存していいですか？"),
                       forms::vbYesNoCancel | forms::vbExclamation | forms::vbDefaultButton1, QStringLiteral("保存確認"),
                       owner);
}

// Stay covers both a cancelled question and a failed save, so the caller needs no third case. save
// runs only after Yes, and an empty string from it means success.
SaveAnswer AskAndSave(QWidget* owner, const std::function<std::string()>& save) {
  const int answer = AskSave(owner);
  if (answer == forms::vbNo) return SaveAnswer::Discarded;
  if (answer != forms::vbYes) return SaveAnswer::Stay;
  const std::string e = save();
  if (e.empty()) return SaveAnswer::Saved;
  ShowProblem(owner, e);
  return SaveAnswer::Stay;
}

void ShowProblem(QWidget* owner, const std::string& message) {
  forms::MsgBox(Q(message), forms::vbExclamation, QString::fromUtf8(mSubHanryoku::kComponentTitle), owner);
}

bool LoadGrid(forms::Grid& grid, const haneditors::OpenedSheet& opened, QWidget* owner) {
  if (!opened.ok) {
    ShowProblem(owner, opened.message);
    return false;
  }
  grid.AssignContent(opened.sheet);
  // The column captions are a name over its unit: two lines.
  if (grid.RowHeight(sheet::kSpreadHeader) < 26) grid.SetRowHeight(sheet::kSpreadHeader, 26);
  // Every name, heading and row label whole at the program's font.
  for (int32_t c = 0; c <= grid.MaxCols(); ++c) grid.FitColToText(c);
  return true;
}

void ShowRowRange(forms::Grid& grid, int32_t first, int32_t last, int32_t activeCol) {
  // Done before any row is hidden, so that a value still being typed is stored in its cell first.
  if (grid.IsEditing()) grid.CommitEdit();
  grid.SetReDraw(false);
  for (int32_t r = 1; r <= grid.MaxRows(); ++r) grid.SetRowHiddenAt(r, r < first || r > last);
  grid.SetReDraw(true);
  // With 20 rows, 5..8 hides 1 to 4 and 9 to 20 and makes row 5 active; 1..0 hides all rows and
  // leaves the active cell where it was.
  if (first <= last) {
    grid.SetTopRow(first);
    grid.SetActiveCell(activeCol, first);
  }
}

void ShowColumnRange(forms::Grid& grid, int32_t first, int32_t last) {
  if (grid.IsEditing()) grid.CommitEdit();
  grid.SetReDraw(false);
  for (int32_t c = 1; c <= grid.MaxCols(); ++c) grid.SetColHiddenAt(c, c < first || c > last);
  grid.SetReDraw(true);
}

void LockAll(forms::Grid& grid) {
  // Column -1 with row -1 addresses the whole sheet for SetLock. The grid's Col and Row stay at -1
  // afterwards.
  grid.SetCol(-1);
  grid.SetRow(-1);
  grid.SetLock(true);
  grid.SetProtect(true);
}

void ReplaceRule(forms::Grid& grid, int32_t col, int32_t row, int otherCells) {
  hanform::SetReplaceOnTyping(grid, col, row);
  // Numeric cell types keep what SetReplaceOnTyping gave them. For the others, 1 turns replacing
  // on, 0 turns it off and a negative value changes nothing.
  if (otherCells >= 0 && grid.CellType() != sheet::CellTypeFloat && grid.CellType() != sheet::CellTypeInteger &&
      grid.CellType() != sheet::CellTypeNumber && grid.CellType() != sheet::CellTypeCurrency)
    grid.SetEditModeReplace(otherCells != 0);
}

OkCancel AddOkCancel(QWidget* form, QBoxLayout* row, const char* okName, const char* cancelName) {
  OkCancel b;
  b.ok = new forms::CommandButton(QStringLiteral("OK"), form, okName);
  b.cancel = new forms::CommandButton(QStringLiteral("キャンセル"), form, cancelName);
  row->addStretch();
  row->addWidget(b.ok);
  row->addWidget(b.cancel);
  return b;
}

}  // namespace hantables
