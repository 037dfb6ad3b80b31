#include "platform/forms/Table.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHeaderView>

namespace forms {

Table::Table(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {}

QPoint Table::EndCell(bool last) const {
  int row = -1, column = -1;
  for (int r = last ? rowCount() - 1 : 0; r >= 0 && r < rowCount() && row < 0; r += last ? -1 : 1)
    if (!isRowHidden(r)) row = r;
  for (int c = last ? columnCount() - 1 : 0; c >= 0 && c < columnCount() && column < 0; c += last ? -1 : 1)
    if (!isColumnHidden(c)) column = c;
  return {column, row};
}

bool Table::AtEnd(bool backward) const {
  const QModelIndex at = currentIndex();
  if (!at.isValid()) return true;
  const QPoint end = EndCell(!backward);
  return at.row() == end.y() && at.column() == end.x();
}

void Table::Leave(bool backward) { QWidget::focusNextPrevChild(!backward); }

void Table::keyPressEvent(QKeyEvent* e) {
  const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
  if (tab && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    const bool backward = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
    // Come in without a current cell: Tab starts at the first cell (Shift+Tab
    // at the last), which the toolkit would leave unmarked.
    const QPoint start = EndCell(backward);
    if (!currentIndex().isValid() && start.x() >= 0 && start.y() >= 0) {
      e->accept();
      setCurrentCell(start.y(), start.x());
      return;
    }
    if (AtEnd(backward)) {
      e->accept();
      Leave(backward);
      return;
    }
  }
  QTableWidget::keyPressEvent(e);
}

void Table::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Tab in a cell's editor ends the edit (the value kept) and goes on; from
  // the last cell it goes on out of the table instead of round to its first.
  const bool next = hint == QAbstractItemDelegate::EditNextItem;
  const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
  if ((next || previous) && AtEnd(previous)) {
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    Leave(previous);
    return;
  }
  QTableWidget::closeEditor(editor, hint);
}

}  // namespace forms
