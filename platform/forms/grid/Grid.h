// The grid control of the windows: a custom-painted scroll area over the
// Qt-free sheet model (platform/sheet). Every property member of the sheet
// is a member of the grid, so a window writes grid code as it did:
//   vaSpread1->SetCol(2); vaSpread1->SetRow(3); vaSpread1->SetText("1.5");
//
// Events, as the windows rely on them:
//  * typing into a cell: a printable key on a selected cell starts an entry
//    with that key as its whole text; F2 or a double click opens the content
//    with the caret at its end, or all of it selected when EditModeReplace is
//    set (a handler of EditMode(col, row, 1, false), raised before the
//    editor opens, may still set it). On commit
//    EditMode(col, row, 0, changed), then Change(col, row) when the content
//    changed; moving away then raises LeaveCell.
//  * setting content from code raises Change (see Sheet.h), never
//    ButtonClicked or Click.
//  * a click on a check box: the box toggles, then Click(col, row), then
//    ButtonClicked(col, row, state) with the state the box has when that
//    event is raised, then Change when the value ends up different. A click
//    on a button cell: Click, then ButtonClicked(col, row, 1).
//  * moving the active cell (keys, mouse): LeaveCell(col, row, newCol,
//    newRow, cancel); a handler that sets cancel keeps the active cell; when
//    the move happens CellChanged(newCol, newRow) follows.
//  * KeyDown(args) comes first for every key, also while a cell is edited;
//    a handler that sets args.KeyCode to 0 swallows the key. The grid itself
//    does nothing on Delete: the windows call CommonControl::SpreadDeleteKey.
//  * an edit whose text the cell cannot take (not a number, or outside the
//    number cell's range): EditMode(col, row, 0, false), then
//    EntryRefused(col, row, text, handled); the cell keeps its content. A
//    handler that sets handled has told the user; otherwise the grid shows
//    its own message. A fraction typed into a whole-number cell is refused
//    the same way but always with the grid's own message, without
//    EntryRefused. Nothing is refused in silence.
//  * TopLeftChange(oldLeft, oldTop, newLeft, newTop) whenever the first shown
//    column or row changes, from scrolling or from code; three grids keep in
//    step by setting each other's TopRow (an unchanged TopRow raises nothing).
//
// The scroll bars and the mouse wheel go over the shown rows and columns
// only: a window showing one block of its rows (the others hidden) gets no
// bar when the block fits, and a bar over the block's rows when it does not.
//
// VisibleRows / VisibleCols set the size the grid asks for (sizeHint);
// OperationMode 1 and 3 to 5 only select (3: single-row selection), 2
// highlights the active row and still edits.
#pragma once

#include <QtGui/QFont>
#include <QtWidgets/QAbstractScrollArea>

#include <functional>
#include <string>

#include "platform/forms/Keys.h"
#include "platform/sheet/Sheet.h"

class QKeyEvent;
class QLineEdit;
class QComboBox;

namespace forms {

class Grid : public QAbstractScrollArea, public sheet::Sheet {
  Q_OBJECT

 public:
  explicit Grid(QWidget* parent = nullptr);
  ~Grid() override;

  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool on) { setEnabled(on); }
  // Enter ends editing and then moves: 0 stays, 1 up, 2 down, 3 left, 4 right, 5 next.
  int EditEnterAction() const { return editEnterAction_; }
  void SetEditEnterAction(int a) { editEnterAction_ = a; }

  // Editing from code or tests.
  bool IsEditing() const { return editing_; }
  // Starts editing the active cell; `typed` is the first character typed
  // (empty: keep the content, as F2 or a double click).
  bool BeginEdit(const QString& typed = QString());
  // Ends editing keeping the editor's text; false when the text was refused
  // (the cell keeps its old content and the edit ends).
  bool CommitEdit();
  void CancelEdit();
  // The text in the cell editor, and the part of it that is selected.
  QString EditorText() const;
  QString EditorSelectedText() const;

  // Moves the active cell as the user does (LeaveCell first); false when refused.
  bool MoveActiveCell(int32_t col, int32_t row);
  // Clipboard copy of the selected block and paste at the active cell.
  void ClipboardCopy();
  void ClipboardPaste();

  // Geometry in viewport pixels: the whole joined cell for a spanned cell;
  // an empty rectangle when the cell is not shown.
  QRect CellRect(int32_t col, int32_t row) const;
  // The cell under a viewport point; false outside the cells.
  bool CellAtPoint(const QPoint& p, int32_t* col, int32_t* row) const;
  int ColPixels(int32_t col) const;
  int RowPixels(int32_t row) const;
  // points 0: the sheet's size
  QFont CellFont(bool bold = false, double points = 0) const;
  // Whether the text a cell (or header cell) shows fits its cell at the
  // grid's font, as it is drawn; also for a cell scrolled out of view.
  bool TextFits(int32_t col, int32_t row) const;
  // The width in pixels a cell needs to show its text on one line.
  int TextPixels(int32_t col, int32_t row) const;
  // Widens a column (never narrows it) to its longest text, the header rows
  // too when `headers`; shown rows only, joined cells left out.
  void FitColToText(int32_t col, bool headers = true);
  // Widens the columns under a joined cell (never narrows them), evenly,
  // until the cell shows its text on one line.
  void FitSpanToText(int32_t col, int32_t row);
  // Widens a column (never narrows it) so that no word of its texts, the
  // header rows' too, is broken where they wrap; shown rows only.
  void FitColToWords(int32_t col);
  // Raises a row (never lowers it) to the tallest text of its cells at their
  // widths, its header cells too; a joined cell grows by its last row.
  void FitRowToText(int32_t row);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The tooltip of a cell (empty: none), asked when the mouse rests on it;
  // without one, a cell whose text does not fit shows its whole text.
  std::function<QString(int32_t col, int32_t row)> CellToolTip;

 signals:
  void Change(int col, int row);
  void ButtonClicked(int col, int row, int buttonDown);
  void LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
  void EditMode(int col, int row, int mode, bool changeMade);
  void KeyDown(forms::KeyArgs& args);
  void Click(int col, int row);
  void DblClick(int col, int row);
  // clickType 1: the right button pressed on a cell, 2: released there (a
  // whole right click, on which a context menu opens); x, y in viewport pixels.
  void RightClick(int clickType, int col, int row, int x, int y);
  void ComboSelChange(int col, int row);
  void EntryRefused(int col, int row, const QString& text, bool& handled);
  void CellChanged(int col, int row);
  void TopLeftChange(int oldLeft, int oldTop, int newLeft, int newTop);

 protected:
  // sheet hooks
  void RaiseChange(int32_t col, int32_t row) override;
  void Repaint() override;
  void LayoutChanged() override;
  void ActiveCellChanged() override;

  // Qt
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void showEvent(QShowEvent*) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void wheelEvent(QWheelEvent*) override;
  void scrollContentsBy(int dx, int dy) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void focusOutEvent(QFocusEvent*) override;
  void changeEvent(QEvent*) override;

 private:
  int HeaderHeight() const;
  int HeaderWidth() const;
  int RowTop(int32_t row) const;  // viewport y of a data or header row; -1 when not shown
  int ColLeft(int32_t col) const;
  int RowsFitting(int32_t fromRow) const;
  int ColsFitting(int32_t fromCol) const;
  // The scroll bars count shown rows and columns only: a position is the
  // number of shown ones before the first in view, plus one.
  int32_t RowBarValue(int32_t row) const;
  int32_t ColBarValue(int32_t col) const;
  int32_t RowAtBarValue(int32_t value) const;
  int32_t ColAtBarValue(int32_t value) const;
  void UpdateScrollBars();
  void EnsureVisible(int32_t col, int32_t row);
  void PlaceEditor();
  // Handles a navigation or command key; true when it was one.
  bool HandleKey(int key, Qt::KeyboardModifiers mods, bool fromEditor);
  bool RaiseKeyDown(QKeyEvent* e);
  void ToggleCheck(int32_t col, int32_t row, bool withClick);
  void OpenCombo(int32_t col, int32_t row);
  void OnComboActivated(int index);
  int32_t NextShownCol(int32_t col, int step) const;
  int32_t NextShownRow(int32_t row, int step) const;
  void ReportRefusedEntry(int32_t col, int32_t row, const QString& text, bool outOfRange, bool fraction);
  void PaintCell(QPainter& p, int32_t col, int32_t row, const QRect& r, bool header);
  int TextFlags(const sheet::Cell& cell, bool header) const;
  QRect TextArea(int32_t col, int32_t row, const QSize& size, QString* text) const;
  std::vector<int32_t> RowsToFit(bool headers) const;
  void WidenColTo(int32_t col, int px);

  int editEnterAction_ = 0;
  bool editing_ = false;
  bool comboOpen_ = false;
  bool forwardingKey_ = false;           // a key on its way to the cell editor
  const QKeyEvent* editorKey_ = nullptr;  // a key the cell editor is given
  int32_t editCol_ = 0, editRow_ = 0;
  QLineEdit* editor_ = nullptr;
  QComboBox* combo_ = nullptr;
  int32_t anchorCol_ = 1, anchorRow_ = 1;  // block selection with the mouse or Shift
  int32_t lastTop_ = 1, lastLeft_ = 1;
  bool syncingScroll_ = false;
  bool ensurePending_ = false;  // the active cell to bring into view once shown
  mutable std::string fontName_;
  mutable double fontSize_ = 0;
  mutable QFont fonts_[2];
};

namespace testing {

// The line edit of a grid's cell editor.
QLineEdit* GridEditor(Grid* grid);
// Types text as a user does, with real key events: the first key goes to the
// grid, which opens its cell editor; the others go to that editor.
void TypeIntoGrid(Grid* grid, const QString& text);
// The tooltip the grid shows over a cell, scrolled into view for the
// question and back after it; empty when it shows none.
QString CellTip(Grid* grid, int32_t col, int32_t row);
// Every text under `root` that is not shown whole at its font: labels, check
// box, radio and push button captions, group box titles, the text and every
// choice of a drop-down list, and the cells and headers of grids (all rows,
// also those scrolled away). Shown widgets only; one line per cut text,
// naming the widget (and cell) and the text.
QStringList CutTexts(QWidget* root);
// Every pair of sibling labels or check box captions under `root` whose
// drawn texts overlap, and every such text under a sibling edit box, list,
// button or grid; one line per pair, naming both widgets and their texts.
QStringList OverlappingTexts(QWidget* root);
// Every shown grid under `root` not at its top-left (row 1, column 1 first),
// or whose first row or column (the labels, in cells or headers) is not
// inside its view, or that is made to show all its rows at once
// (VisibleRows) and shows fewer; one line per grid and cell.
QStringList GridsAwayFromTopLeft(QWidget* root);
// All three checks above at once: what a window does not show whole.
QStringList NotShownWhole(QWidget* root);
// Runs `look` on the window as it is, then once on every other enabled page
// of each of its shown tab controls and tab strips, with the page's number
// (1 on); the pages shown before are shown again afterwards.
void OnEveryPage(QWidget* root, const std::function<void(int page)>& look);

}  // namespace testing
}  // namespace forms
