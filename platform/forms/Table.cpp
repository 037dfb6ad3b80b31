#include "platform/forms/Table.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHeaderView>

namespace forms {

Table::Table(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {}

bool Table::AtEnd(bool backward) const {
  const QModelIndex at = currentIndex();
  if (!at.isValid()) return true;
  auto shownRow = [this](int step, int from) {
    for (int r = from; r >= 0 && r < rowCount(); r += step)
      if (!isRowHidden(r)) return r;
    return -1;
  };
  auto shownColumn = [this](int step, int from) {
    for (int c = from; c >= 0 && c < columnCount(); c += step)
      if (!isColumnHidden(c)) return c;
    return -1;
  };
  if (backward) return at.row() == shownRow(1, 0) && at.column() == shownColumn(1, 0);
  return at.row() == shownRow(-1, rowCount() - 1) && at.column() == shownColumn(-1, columnCount() - 1);
}

void Table::Leave(bool backward) { QWidget::focusNextPrevChild(!backward); }

void Table::keyPressEvent(QKeyEvent* e) {
  const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
  if (tab && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    const bool backward = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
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
