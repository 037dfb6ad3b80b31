#include <QtGui/QHelpEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QStyleOptionComboBox>

#include <QtCore/QRegularExpression>

#include "platform/forms/grid/Grid.h"
#include "platform/forms/Tabs.h"

namespace forms::testing {

QLineEdit* GridEditor(Grid* grid) { return grid->findChild<QLineEdit*>(QStringLiteral("gridEditor")); }

void TypeIntoGrid(Grid* grid, const QString& text) {
  for (QChar c : text) {
    QWidget* target = grid->IsEditing() ? static_cast<QWidget*>(GridEditor(grid)) : grid;
    int key = Qt::Key_unknown;
    if (c.isDigit()) key = Qt::Key_0 + c.digitValue();
    else if (c >= u'a' && c <= u'z') key = Qt::Key_A + (c.unicode() - u'a');
    else if (c >= u'A' && c <= u'Z') key = Qt::Key_A + (c.unicode() - u'A');
    else if (c == u'.') key = Qt::Key_Period;
    else if (c == u'-') key = Qt::Key_Minus;
    else if (c == u' ') key = Qt::Key_Space;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(grid->IsEditing() ? static_cast<QWidget*>(GridEditor(grid)) : grid, &release);
  }
}

QString CellTip(Grid* grid, int32_t col, int32_t row) {
  const int32_t top = grid->TopRow(), left = grid->LeftCol();
  if (!grid->viewport()->rect().contains(grid->CellRect(col, row))) {
    if (row >= 1) grid->SetTopRow(row);
    if (col >= 1) grid->SetLeftCol(col);
  }
  // The toolkit hides a tooltip only after a while: the one shown before goes now.
  auto hideTip = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("qtooltip_label")) w->hide();
  };
  hideTip();
  const QPoint at = grid->CellRect(col, row).center();
  QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
  QApplication::sendEvent(grid->viewport(), &help);
  const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
  hideTip();
  grid->SetTopRow(top);
  grid->SetLeftCol(left);
  return tip;
}

namespace {

QString Caption(QString t) {
  t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return t;
}

QString Where(const QWidget* w) {
  return w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName();
}

}  // namespace

QStringList CutTexts(QWidget* root) {
  QStringList cut;
  QList<QWidget*> all = root->findChildren<QWidget*>();
  all.prepend(root);
  for (QWidget* w : all) {
    if (w != root && !w->isVisibleTo(root)) continue;
    const QFontMetrics fm(w->font());
    if (auto* g = qobject_cast<Grid*>(w)) {
      std::vector<int32_t> rows, cols;
      if (g->ColHeadersShow())
        for (int32_t i = 0; i < g->ColHeaderRows(); ++i)
          rows.push_back(i == g->ColHeaderRows() - 1 ? 0 : sheet::kSpreadHeader + i);
      if (g->RowHeadersShow())
        for (int32_t i = 0; i < g->RowHeaderCols(); ++i)
          cols.push_back(i == g->RowHeaderCols() - 1 ? 0 : sheet::kSpreadHeader + i);
      for (int32_t r = 1; r <= g->MaxRows(); ++r) rows.push_back(r);
      for (int32_t c = 1; c <= g->MaxCols(); ++c) cols.push_back(c);
      for (int32_t r : rows)
        for (int32_t c : cols) {
          int32_t c0 = c, r0 = r;
          if (g->GetCellSpan(c, r, &c0, &r0, nullptr, nullptr) && (c0 != c || r0 != r)) continue;
          if (!g->TextFits(c, r))
            cut << QStringLiteral("%1(%2,%3): %4")
                       .arg(Where(g))
                       .arg(c)
                       .arg(r)
                       .arg(QString::fromStdString(c < 1 || r < 1 ? g->HeaderText(c, r) : g->DisplayText(c, r)));
        }
      continue;
    }
    if (w->parentWidget() && qobject_cast<Grid*>(w->parentWidget()->parentWidget())) continue;  // a grid's editors
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l->text().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) continue;
      const QSize need = l->wordWrap() ? QSize(l->width(), l->heightForWidth(l->width())) : l->sizeHint();
      if (need.width() > l->width() + 1 || need.height() > l->height() + 1)
        cut << QStringLiteral("%1: %2").arg(Where(l), l->text());
    } else if (auto* b = qobject_cast<QCheckBox*>(w); b || qobject_cast<QRadioButton*>(w)) {
      auto* ab = static_cast<QAbstractButton*>(w);
      if (!ab->text().isEmpty() && ab->sizeHint().width() > ab->width() + 1)
        cut << QStringLiteral("%1: %2").arg(Where(ab), Caption(ab->text()));
    } else if (auto* pb = qobject_cast<QPushButton*>(w)) {
      const QString t = Caption(pb->text());
      int lines = 0, wide = 0;
      for (const QString& line : t.split('\n')) {
        wide = std::max(wide, fm.horizontalAdvance(line));
        ++lines;
      }
      if (!t.isEmpty() && (wide + 6 > pb->width() || lines * fm.height() > pb->height()))
        cut << QStringLiteral("%1: %2").arg(Where(pb), t);
    } else if (auto* gb = qobject_cast<QGroupBox*>(w)) {
      if (!gb->title().isEmpty() && fm.horizontalAdvance(Caption(gb->title())) + 12 > gb->width())
        cut << QStringLiteral("%1: %2").arg(Where(gb), Caption(gb->title()));
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
      QStyleOptionComboBox opt;
      opt.initFrom(cb);
      opt.editable = cb->isEditable();
      const QRect field = cb->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cb);
      // what it shows, and every choice of a list the user picks from
      QStringList shown{cb->currentText()};
      if (!cb->isEditable())
        for (int i = 0; i < cb->count(); ++i) shown << cb->itemText(i);
      shown.removeDuplicates();
      for (const QString& t : shown)
        if (!t.isEmpty() && fm.horizontalAdvance(t) > field.width()) cut << QStringLiteral("%1: %2").arg(Where(cb), t);
    }
  }
  return cut;
}

namespace {

// The ink of one line of text whose line box starts at `x`, `top`: the
// spacing of the font above and below its glyphs touches nothing.
QRect Ink(const QFontMetrics& fm, const QString& text, int x, int top) {
  return fm.tightBoundingRect(text).translated(x, top + fm.ascent());
}

// Where a label or a check box draws its text, in its parent's coordinates
// and within its own box (what it cuts is told by CutTexts); nothing when it
// shows none. A one-line caption is taken piece by piece between its blanks
// (two spaces or an ideographic one): a value is often shown in the blank
// its caption leaves for it.
QList<QRect> DrawnTexts(const QWidget* w) {
  const QFontMetrics fm(w->font());
  QList<QRect> out;
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    const QString text = Caption(l->text());
    if (text.trimmed().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
      return out;
    const QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    QRect r = fm.boundingRect(cr, flags, text);
    // only the ink: the line spacing above and below touches nothing
    r.adjust(0, fm.leading(), 0, 0);
    if (l->wordWrap() || text.contains(QLatin1Char('\n'))) {
      out << r.intersected(cr).translated(l->pos());
      return out;
    }
    static const QRegularExpression blank(QStringLiteral("(\\x{3000}|  )[ \\x{3000}]*"));
    int from = 0;
    auto piece = [&](int to) {
      const QString part = text.mid(from, to - from);
      if (!part.trimmed().isEmpty()) {
        const int x = r.left() + fm.horizontalAdvance(text.left(from));
        out << Ink(fm, part, x, r.top() - fm.leading()).intersected(cr).translated(l->pos());
      }
    };
    for (auto m = blank.globalMatch(text); m.hasNext();) {
      const auto hit = m.next();
      piece(hit.capturedStart());
      from = hit.capturedEnd();
    }
    piece(text.size());
    return out;
  }
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
    auto* b = static_cast<const QAbstractButton*>(w);
    if (b->text().trimmed().isEmpty()) return out;
    const bool check = qobject_cast<const QCheckBox*>(w);
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect box = b->style()->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, b);
    const QRect room = b->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
    const QRect line = fm.boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter, Caption(b->text()));
    for (const QRect& r : {box, Ink(fm, Caption(b->text()), line.left(), line.top())})
      out << r.intersected(b->rect()).translated(b->pos());
  }
  return out;
}

// A control that covers whatever is drawn under it.
bool Covers(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QPushButton*>(w) || qobject_cast<const Grid*>(w);
}

QString Shown(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return Caption(l->text());
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return Caption(b->text());
  return {};
}

}  // namespace

QStringList OverlappingTexts(QWidget* root) {
  QStringList out;
  QList<QWidget*> parents = root->findChildren<QWidget*>();
  parents.prepend(root);
  for (QWidget* p : parents) {
    if (p != root && !p->isVisibleTo(root)) continue;
    if (qobject_cast<Grid*>(p) || (p->parentWidget() && qobject_cast<Grid*>(p->parentWidget()))) continue;
    QList<QWidget*> kids;
    for (QObject* o : p->children())
      if (auto* k = qobject_cast<QWidget*>(o); k && !k->isWindow() && k->isVisibleTo(root)) kids << k;
    for (int i = 0; i < kids.size(); ++i) {
      const QList<QRect> a = DrawnTexts(kids[i]);
      if (a.isEmpty()) continue;
      for (int j = 0; j < kids.size(); ++j) {
        if (j == i) continue;
        QList<QRect> b = DrawnTexts(kids[j]);
        if (!b.isEmpty()) {
          if (j < i) continue;  // each pair of texts once
        } else if (Covers(kids[j])) {
          b << kids[j]->geometry();
        } else {
          continue;
        }
        bool over = false;
        for (const QRect& x : a)
          for (const QRect& y : b) {
            const QRect both = x.intersected(y);
            // a pixel of touching ink is not an overlap
            over = over || (both.width() > 1 && both.height() > 2);
          }
        if (over)
          out << QStringLiteral("%1 \"%2\" / %3 \"%4\"")
                     .arg(Where(kids[i]), Shown(kids[i]), Where(kids[j]), Shown(kids[j]));
      }
    }
  }
  return out;
}

void OnEveryPage(QWidget* root, const std::function<void(int page)>& look) {
  QCoreApplication::processEvents();
  look(0);
  int page = 0;
  for (auto* tabs : root->findChildren<QTabWidget*>()) {
    if (!tabs->isVisibleTo(root)) continue;
    const int was = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      if (i == was || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i)) continue;
      tabs->setCurrentIndex(i);
      QCoreApplication::processEvents();
      look(++page);
    }
    tabs->setCurrentIndex(was);
  }
  for (auto* strip : root->findChildren<TabStrip*>()) {
    if (!strip->isVisibleTo(root)) continue;
    const int was = strip->SelectedIndex();
    for (int i = 1; i <= strip->Count(); ++i) {
      if (i == was || !strip->isTabEnabled(i - 1) || !strip->TabVisible(i)) continue;
      strip->SetSelectedIndex(i);
      QCoreApplication::processEvents();
      look(++page);
    }
    strip->SetSelectedIndex(was);
  }
}

QStringList GridsAwayFromTopLeft(QWidget* root) {
  QStringList away;
  for (Grid* g : root->findChildren<Grid*>()) {
    if (!g->isVisibleTo(root)) continue;
    // rows and columns hidden above and left of the first shown are no offset
    int32_t topRow = 1, leftCol = 1;
    while (topRow < g->MaxRows() && g->RowHidden(topRow)) ++topRow;
    while (leftCol < g->MaxCols() && g->ColHidden(leftCol)) ++leftCol;
    if (g->TopRow() > topRow || g->LeftCol() > leftCol)
      away << QStringLiteral("%1: opens at row %2, column %3").arg(Where(g)).arg(g->TopRow()).arg(g->LeftCol());
    const QRect view = g->viewport()->rect();
    const int32_t firstRow = g->ColHeadersShow() ? 0 : 1, firstCol = g->RowHeadersShow() ? 0 : 1;
    // a label the user cannot scroll to is lost; one he can is not
    const bool hBar = g->horizontalScrollBar()->isVisible(), vBar = g->verticalScrollBar()->isVisible();
    auto check = [&](int32_t c, int32_t r, bool scrolls) {
      if (scrolls || g->ColPixels(c) == 0 || g->RowPixels(r) == 0) return;
      const QRect cell = g->CellRect(c, r);
      if (cell.isEmpty() || !view.contains(cell))
        away << QStringLiteral("%1(%2,%3): out of view").arg(Where(g)).arg(c).arg(r);
    };
    // a row that shows no text loses nothing out of view
    auto holdsText = [g](int32_t r) {
      if (g->RowHeadersShow() && !g->HeaderText(0, r).empty()) return true;
      for (int32_t c = 1; c <= g->MaxCols(); ++c) {
        const sheet::Cell* cell = g->CellAt(c, r);
        if (cell && cell->style.type != sheet::CellTypeCheckBox && !g->DisplayText(c, r).empty()) return true;
      }
      return false;
    };
    for (int32_t c = firstCol; c <= g->MaxCols(); ++c) check(c, firstRow, hBar);
    for (int32_t r = firstRow + 1; r <= g->MaxRows(); ++r)
      if (holdsText(r)) check(firstCol, r, vBar);
    // a grid made to show all its rows at once shows them, scroll bar or not
    int32_t shownRows = 0;
    for (int32_t r = 1; r <= g->MaxRows(); ++r) shownRows += g->RowHidden(r) ? 0 : 1;
    if (g->TopRow() <= topRow && shownRows <= g->VisibleRows())
      for (int32_t r = 1; r <= g->MaxRows(); ++r)
        if (holdsText(r)) check(firstCol, r, false);
  }
  return away;
}

QStringList NotShownWhole(QWidget* root) {
  QCoreApplication::processEvents();
  QStringList found = CutTexts(root);
  for (const QString& o : OverlappingTexts(root)) found << QStringLiteral("overlap: ") + o;
  found << GridsAwayFromTopLeft(root);
  return found;
}

}  // namespace forms::testing
