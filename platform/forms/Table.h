// A table of items (the toolkit's own) that Tab walks cell by cell and
// leaves at its last cell (Shift+Tab at its first), as the program's grids
// do: the toolkit's table keeps Tab to itself, so a user without a mouse
// could never get past it.
#pragma once

#include <QtWidgets/QTableWidget>

namespace forms {

class Table : public QTableWidget {
  Q_OBJECT
 public:
  Table(int rows, int columns, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  // True when the current cell is the last (backward: the first) that Tab
  // reaches, or there is none.
  bool AtEnd(bool backward) const;
  // The first (last) shown cell as (column, row); -1 where there is none.
  QPoint EndCell(bool last) const;
  void Leave(bool backward);
};

}  // namespace forms
