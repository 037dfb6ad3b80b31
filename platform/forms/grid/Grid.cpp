#include "platform/forms/grid/Grid.h"

#include <QtCore/QRegularExpression>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QValidator>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/sheet/Color.h"
#include "platform/vb/vb.h"

namespace forms {

namespace {

QColor Ole(int32_t v, QColor fallback = Qt::white) {
  const uint32_t rgb = sheet::OleToRgb(v);
  if (rgb == 0xFFFFFFFFu) return fallback;
  return QColor(sheet::RedOf(rgb), sheet::GreenOf(rgb), sheet::BlueOf(rgb));
}

bool IsNumberType(int16_t t) {
  return t == sheet::CellTypeFloat || t == sheet::CellTypeInteger || t == sheet::CellTypeCurrency ||
         t == sheet::CellTypeNumber;
}

bool IsTextEditType(int16_t t) {
  return IsNumberType(t) || t == sheet::CellTypeEdit || t == sheet::CellTypeDate || t == sheet::CellTypeTime ||
         t == sheet::CellTypePic || t == sheet::CellTypeColor;
}

// Keeps typing inside what a number cell can hold: sign only when the
// minimum is negative, one integer digit more than the larger bound has (so
// that a number too large reaches the range check and its message instead of
// losing its last digit as it is typed: 12 in a 9.999 cell stood as 1), no
// more decimals than the cell shows. Full-width digits and signs count as
// their ASCII forms (vb::NarrowNumberText), as the cell reads them. A
// whole-number cell still takes a point and decimals, so that 1.5 reaches
// the commit and its message instead of standing as 15.
class NumberValidator : public QValidator {
 public:
  NumberValidator(int decimals, int intDigits, bool negative, QObject* parent)
      : QValidator(parent), decimals_(decimals), intDigits_(intDigits), negative_(negative) {}
  State validate(QString& input, int&) const override {
    int intCount = 0, decCount = 0;
    bool point = false;
    bool wide = false;
    for (QChar c : input) wide = wide || c.unicode() >= 0x80;
    const QString narrowed = wide ? QString::fromStdString(vb::NarrowNumberText(input.toStdString())) : input;
    for (int i = 0; i < narrowed.size(); ++i) {
      const QChar c = narrowed[i];
      if (c == '-' || c == '+') {
        if (i != 0 || (c == '-' && !negative_)) return Invalid;
      } else if (c == '.') {
        if (point) return Invalid;
        point = true;
      } else if (c == ',') {
        if (point) return Invalid;
      } else if (c.isDigit()) {
        if (point) {
          if (++decCount > decimals_ && decimals_ > 0) return Invalid;
        } else if (++intCount > intDigits_) {
          return Invalid;
        }
      } else if (c != ' ') {
        return Invalid;
      }
    }
    return Acceptable;
  }

 private:
  int decimals_, intDigits_;
  bool negative_;
};

int DigitsOf(double maxAbs) {
  if (!(maxAbs >= 1)) return 1;
  return std::min(15, static_cast<int>(std::floor(std::log10(std::floor(maxAbs)))) + 1);
}

// A fraction typed into a whole-number cell: a point followed by a digit
// other than 0 ("1.0" and "15." are whole).
bool FractionInWholeCell(const sheet::CellStyle& st, const std::string& text) {
  if (!IsNumberType(st.type) || (st.type != sheet::CellTypeInteger && st.decimals != 0)) return false;
  const std::string t = vb::NarrowNumberText(text);
  const size_t point = t.find('.');
  return point != std::string::npos && t.find_first_of("123456789", point) != std::string::npos;
}

QString ShownText(std::string_view s) {
  QString t = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar('\r'), QChar('\n'));
  return t;
}

}  // namespace

Grid::Grid(QWidget* parent) : QAbstractScrollArea(parent) {
  InstallJapaneseFonts();
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(false);
  setFrameShape(QFrame::StyledPanel);
  editor_ = new QLineEdit(viewport());
  editor_->setObjectName(QStringLiteral("gridEditor"));
  editor_->setFrame(false);
  editor_->hide();
  editor_->installEventFilter(this);
  combo_ = new QComboBox(viewport());
  combo_->setObjectName(QStringLiteral("gridComboEditor"));
  combo_->hide();
  combo_->installEventFilter(this);
  connect(combo_, qOverload<int>(&QComboBox::activated), this, &Grid::OnComboActivated);
  lastTop_ = TopRow();
  lastLeft_ = LeftCol();
  UpdateScrollBars();
}

Grid::~Grid() {
  // the editors go first, while the sheet they report to still exists
  editing_ = comboOpen_ = false;
  editor_->removeEventFilter(this);
  combo_->removeEventFilter(this);
  delete editor_;
  delete combo_;
}

// ---------------------------------------------------------------- metrics

QFont Grid::CellFont(bool bold, double points) const {
  if (points > 0 && points != GetLook().fontSize) {
    QFont f = CellFont(bold);
    f.setPointSizeF(points);
    return f;
  }
  // painting asks for the font of every cell: keep the two last made
  const double size = GetLook().fontSize > 0 ? GetLook().fontSize : 9.0;
  if (fontName_ != GetLook().fontName || fontSize_ != size) {
    fontName_ = GetLook().fontName;
    fontSize_ = size;
    fonts_[0] = QFont(QString::fromStdString(fontName_));
    fonts_[0].setPointSizeF(size);
    fonts_[1] = fonts_[0];
    fonts_[1].setBold(true);
  }
  return fonts_[bold ? 1 : 0];
}

int Grid::ColPixels(int32_t col) const {
  if (ColHidden(col)) return 0;
  const double w = ColWidth(col);
  return w <= 0 ? 0 : static_cast<int>(std::lround(w * 7.0 + 4.0));
}

int Grid::RowPixels(int32_t row) const {
  if (RowHidden(row)) return 0;
  const double h = RowHeight(row);
  return h <= 0 ? 0 : static_cast<int>(std::lround(h * 4.0 / 3.0));
}

int Grid::HeaderHeight() const {
  if (!ColHeadersShow()) return 0;
  int h = 0;
  for (int32_t i = 0; i < ColHeaderRows(); ++i) h += RowPixels(sheet::kSpreadHeader + i);
  return h;
}

int Grid::HeaderWidth() const {
  if (!RowHeadersShow()) return 0;
  int w = 0;
  for (int32_t i = 0; i < RowHeaderCols(); ++i) w += ColPixels(sheet::kSpreadHeader + i);
  return w;
}

// y of a row, also above the shown part (negative), for joined cells
int Grid::RowTop(int32_t row) const {
  if (row < 1) {
    if (!ColHeadersShow()) return -1;
    const int32_t h = row == 0 ? ColHeaderRows() - 1 : row - sheet::kSpreadHeader;
    int y = 0;
    for (int32_t i = 0; i < h; ++i) y += RowPixels(sheet::kSpreadHeader + i);
    return y;
  }
  int y = HeaderHeight();
  if (row >= TopRow()) {
    for (int32_t r = TopRow(); r < row; ++r) {
      y += RowPixels(r);
      if (y > 100000) break;
    }
  } else {
    for (int32_t r = row; r < TopRow(); ++r) y -= RowPixels(r);
  }
  return y;
}

int Grid::ColLeft(int32_t col) const {
  if (col < 1) {
    if (!RowHeadersShow()) return -1;
    const int32_t h = col == 0 ? RowHeaderCols() - 1 : col - sheet::kSpreadHeader;
    int x = 0;
    for (int32_t i = 0; i < h; ++i) x += ColPixels(sheet::kSpreadHeader + i);
    return x;
  }
  int x = HeaderWidth();
  if (col >= LeftCol()) {
    for (int32_t c = LeftCol(); c < col; ++c) {
      x += ColPixels(c);
      if (x > 100000) break;
    }
  } else {
    for (int32_t c = col; c < LeftCol(); ++c) x -= ColPixels(c);
  }
  return x;
}

QRect Grid::CellRect(int32_t col, int32_t row) const {
  int32_t c0 = col, r0 = row, nc = 1, nr = 1;
  GetCellSpan(col, row, &c0, &r0, &nc, &nr);
  const int x = ColLeft(c0), y = RowTop(r0);
  if (x < 0 && c0 < 1) return {};
  if (y < 0 && r0 < 1) return {};
  auto nextCol = [&](int32_t c, int k) {
    if (c >= 1) return c + k;
    const int32_t idx = (c == 0 ? RowHeaderCols() - 1 : c - sheet::kSpreadHeader) + k;
    if (idx >= RowHeaderCols()) return idx - RowHeaderCols() + 1;
    return idx == RowHeaderCols() - 1 ? 0 : sheet::kSpreadHeader + idx;
  };
  auto nextRow = [&](int32_t r, int k) {
    if (r >= 1) return r + k;
    const int32_t idx = (r == 0 ? ColHeaderRows() - 1 : r - sheet::kSpreadHeader) + k;
    if (idx >= ColHeaderRows()) return idx - ColHeaderRows() + 1;
    return idx == ColHeaderRows() - 1 ? 0 : sheet::kSpreadHeader + idx;
  };
  int w = 0, h = 0;
  for (int k = 0; k < nc; ++k) w += ColPixels(nextCol(c0, k));
  for (int k = 0; k < nr; ++k) h += RowPixels(nextRow(r0, k));
  if (w <= 0 || h <= 0) return {};
  return QRect(x, y, w, h);
}

bool Grid::CellAtPoint(const QPoint& p, int32_t* col, int32_t* row) const {
  int32_t c = -1, r = -1;
  const int hw = HeaderWidth(), hh = HeaderHeight();
  if (p.x() < hw) {
    int x = 0;
    for (int32_t i = 0; i < RowHeaderCols(); ++i) {
      const int32_t hc = i == RowHeaderCols() - 1 ? 0 : sheet::kSpreadHeader + i;
      x += ColPixels(hc);
      if (p.x() < x) {
        c = hc;
        break;
      }
    }
  } else {
    int x = hw;
    for (int32_t cc = LeftCol(); cc <= MaxCols(); ++cc) {
      x += ColPixels(cc);
      if (p.x() < x) {
        c = cc;
        break;
      }
      if (x > viewport()->width()) break;
    }
  }
  if (p.y() < hh) {
    int y = 0;
    for (int32_t i = 0; i < ColHeaderRows(); ++i) {
      const int32_t hr = i == ColHeaderRows() - 1 ? 0 : sheet::kSpreadHeader + i;
      y += RowPixels(hr);
      if (p.y() < y) {
        r = hr;
        break;
      }
    }
  } else {
    int y = hh;
    for (int32_t rr = TopRow(); rr <= MaxRows(); ++rr) {
      y += RowPixels(rr);
      if (p.y() < y) {
        r = rr;
        break;
      }
      if (y > viewport()->height()) break;
    }
  }
  if (c == -1 || r == -1) return false;
  int32_t ac = c, ar = r;
  if (GetCellSpan(c, r, &ac, &ar, nullptr, nullptr)) {
    c = ac;
    r = ar;
  }
  *col = c;
  *row = r;
  return true;
}

int Grid::RowsFitting(int32_t fromRow) const {
  const int avail = viewport()->height() - HeaderHeight();
  int y = 0, n = 0;
  for (int32_t r = fromRow; r <= MaxRows(); ++r) {
    y += RowPixels(r);
    if (y > avail) break;
    ++n;
  }
  return std::max(1, n);
}

int Grid::ColsFitting(int32_t fromCol) const {
  const int avail = viewport()->width() - HeaderWidth();
  int x = 0, n = 0;
  for (int32_t c = fromCol; c <= MaxCols(); ++c) {
    x += ColPixels(c);
    if (x > avail) break;
    ++n;
  }
  return std::max(1, n);
}

QSize Grid::sizeHint() const {
  int w = HeaderWidth(), h = HeaderHeight();
  const int32_t cols = VisibleCols() > 0 ? VisibleCols() : std::min<int32_t>(MaxCols(), 8);
  const int32_t rows = VisibleRows() > 0 ? VisibleRows() : std::min<int32_t>(MaxRows(), 10);
  // hidden rows and columns are not among those shown
  for (int32_t c = 1, n = 0; c <= MaxCols() && n < cols; ++c)
    if (const int px = ColPixels(c); px > 0) w += px, ++n;
  for (int32_t r = 1, n = 0; r <= MaxRows() && n < rows; ++r)
    if (const int px = RowPixels(r); px > 0) h += px, ++n;
  const int f = 2 * frameWidth();
  return QSize(w + f + (ScrollBars() & sheet::ScrollBarsVertical ? verticalScrollBar()->sizeHint().width() : 0),
               h + f + (ScrollBars() & sheet::ScrollBarsHorizontal ? horizontalScrollBar()->sizeHint().height() : 0));
}

QSize Grid::minimumSizeHint() const { return QSize(60, 40); }

// ---------------------------------------------------------------- hooks

void Grid::RaiseChange(int32_t col, int32_t row) {
  Sheet::RaiseChange(col, row);
  emit Change(static_cast<int>(col), static_cast<int>(row));
}

void Grid::Repaint() {
  if (ReDraw()) viewport()->update();
}

void Grid::LayoutChanged() {
  if (editing_ && !IsEditable(editCol_, editRow_)) CancelEdit();
  if (ReDraw()) {
    updateGeometry();  // the size asked for follows VisibleRows/VisibleCols and the sizes
    UpdateScrollBars();
    if (editing_) PlaceEditor();
    viewport()->update();
  }
  if (TopRow() != lastTop_ || LeftCol() != lastLeft_) {
    const int oldTop = lastTop_, oldLeft = lastLeft_;
    lastTop_ = TopRow();
    lastLeft_ = LeftCol();
    emit TopLeftChange(oldLeft, oldTop, lastLeft_, lastTop_);
  }
}

void Grid::ActiveCellChanged() {
  if (editing_ && (editCol_ != ActiveCol() || editRow_ != ActiveRow())) CommitEdit();
  anchorCol_ = ActiveCol();
  anchorRow_ = ActiveRow();
  EnsureVisible(ActiveCol(), ActiveRow());
}

void Grid::UpdateScrollBars() {
  const int16_t sb = ScrollBars();
  setVerticalScrollBarPolicy((sb & sheet::ScrollBarsVertical) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy((sb & sheet::ScrollBarsHorizontal) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  // the last top row that still fills the view
  const int availH = viewport()->height() - HeaderHeight();
  int32_t maxTop = std::max(1, MaxRows());
  for (int y = 0; maxTop >= 1; --maxTop) {
    y += RowPixels(maxTop);
    if (y > availH) {
      ++maxTop;
      break;
    }
  }
  maxTop = std::clamp(maxTop, 1, std::max(1, MaxRows()));
  const int availW = viewport()->width() - HeaderWidth();
  int32_t maxLeft = std::max(1, MaxCols());
  for (int x = 0; maxLeft >= 1; --maxLeft) {
    x += ColPixels(maxLeft);
    if (x > availW) {
      ++maxLeft;
      break;
    }
  }
  maxLeft = std::clamp(maxLeft, 1, std::max(1, MaxCols()));
  // in view from TopRow/LeftCol on: the shown rows and columns that fit
  int pageRows = 0, pageCols = 0;
  for (int32_t r = TopRow(), y = 0; r <= MaxRows() && (y += RowPixels(r)) <= availH; ++r)
    if (RowPixels(r) > 0) ++pageRows;
  for (int32_t c = LeftCol(), x = 0; c <= MaxCols() && (x += ColPixels(c)) <= availW; ++c)
    if (ColPixels(c) > 0) ++pageCols;
  const int top = RowBarValue(TopRow()), left = ColBarValue(LeftCol());
  syncingScroll_ = true;
  verticalScrollBar()->setRange(1, std::max<int>(RowBarValue(maxTop), top));
  verticalScrollBar()->setPageStep(std::max(1, pageRows));
  verticalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setValue(top);
  horizontalScrollBar()->setRange(1, std::max<int>(ColBarValue(maxLeft), left));
  horizontalScrollBar()->setPageStep(std::max(1, pageCols));
  horizontalScrollBar()->setValue(left);
  syncingScroll_ = false;
}

namespace {

// Rows or columns of no pixels (hidden or of no size) take no bar step.
template <class Pixels>
int32_t ShownBefore(int32_t at, int32_t count, Pixels pixels) {
  int32_t n = 0;
  for (int32_t i = 1; i < at && i <= count; ++i)
    if (pixels(i) > 0) ++n;
  return n;
}

// The n-th shown one (from 1); past the last, the last shown.
template <class Pixels>
int32_t NthShown(int32_t n, int32_t count, Pixels pixels) {
  int32_t last = 1;
  for (int32_t i = 1; i <= count; ++i) {
    if (pixels(i) == 0) continue;
    last = i;
    if (--n <= 0) break;
  }
  return last;
}

}  // namespace

int32_t Grid::RowBarValue(int32_t row) const {
  return ShownBefore(row, MaxRows(), [this](int32_t r) { return RowPixels(r); }) + 1;
}
int32_t Grid::ColBarValue(int32_t col) const {
  return ShownBefore(col, MaxCols(), [this](int32_t c) { return ColPixels(c); }) + 1;
}
int32_t Grid::RowAtBarValue(int32_t value) const {
  return NthShown(value, MaxRows(), [this](int32_t r) { return RowPixels(r); });
}
int32_t Grid::ColAtBarValue(int32_t value) const {
  return NthShown(value, MaxCols(), [this](int32_t c) { return ColPixels(c); });
}

void Grid::scrollContentsBy(int, int) {
  if (syncingScroll_) return;
  // a bar left where the view is stays: a hidden first row or column is kept
  if (verticalScrollBar()->value() != RowBarValue(TopRow())) SetTopRow(RowAtBarValue(verticalScrollBar()->value()));
  if (horizontalScrollBar()->value() != ColBarValue(LeftCol()))
    SetLeftCol(ColAtBarValue(horizontalScrollBar()->value()));
  if (editing_) PlaceEditor();
  viewport()->update();
}

void Grid::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  UpdateScrollBars();
  if (ensurePending_ && isVisible()) {
    ensurePending_ = false;
    EnsureVisible(ActiveCol(), ActiveRow());
  }
}

void Grid::showEvent(QShowEvent* e) {
  QAbstractScrollArea::showEvent(e);
  if (ensurePending_) {
    ensurePending_ = false;
    EnsureVisible(ActiveCol(), ActiveRow());
  }
}

void Grid::EnsureVisible(int32_t col, int32_t row) {
  // A grid not shown yet has no view size of its own (its viewport keeps a
  // made-up one): scrolling by it would open a table past its headers. The
  // active cell is brought into view once the grid is shown at its size.
  if (!isVisible()) {
    ensurePending_ = true;
    return;
  }
  if (row >= 1 && row < TopRow()) SetTopRow(row);
  else if (row >= 1 && row >= TopRow() + RowsFitting(TopRow())) {
    int32_t top = row;
    int y = RowPixels(row);
    const int avail = viewport()->height() - HeaderHeight();
    while (top > 1 && y + RowPixels(top - 1) <= avail) y += RowPixels(--top);
    SetTopRow(top);
  }
  if (col >= 1 && col < LeftCol()) SetLeftCol(col);
  else if (col >= 1 && col >= LeftCol() + ColsFitting(LeftCol())) {
    int32_t left = col;
    int x = ColPixels(col);
    const int avail = viewport()->width() - HeaderWidth();
    while (left > 1 && x + ColPixels(left - 1) <= avail) x += ColPixels(--left);
    SetLeftCol(left);
  }
}

// ---------------------------------------------------------------- painting

int Grid::TextFlags(const sheet::Cell& cell, bool header) const {
  const sheet::CellStyle& st = cell.style;
  int16_t ha = st.hAlign;
  if (ha == sheet::TypeHAlignDefault) {
    if (header) ha = sheet::TypeHAlignCenter;
    else if (IsNumberType(st.type)) ha = sheet::TypeHAlignRight;
    else if (st.type == sheet::CellTypeButton || (st.type == sheet::CellTypeCheckBox && st.checkCenter))
      ha = sheet::TypeHAlignCenter;
    else ha = sheet::TypeHAlignLeft;
  }
  int flags = ha == sheet::TypeHAlignRight ? Qt::AlignRight : (ha == sheet::TypeHAlignCenter ? Qt::AlignHCenter : Qt::AlignLeft);
  const int16_t va = header ? static_cast<int16_t>(sheet::TypeVAlignCenter) : st.vAlign;
  flags |= va == sheet::TypeVAlignTop ? Qt::AlignTop : (va == sheet::TypeVAlignBottom ? Qt::AlignBottom : Qt::AlignVCenter);
  if (header || st.wordWrap || st.multiLine) flags |= Qt::TextWordWrap;
  return flags;
}

// The text a cell shows and the part of a cell of size `size` it is drawn
// in, as PaintCell draws it; an empty box when the cell shows no text.
QRect Grid::TextArea(int32_t col, int32_t row, const QSize& size, QString* text) const {
  const sheet::Cell* cell = CellAt(col, row);
  text->clear();
  if (!cell) return {};
  const QRect r(QPoint(0, 0), size);
  const QRect inner = r.adjusted(3, 1, -3, -1);
  const bool header = col < 1 || row < 1;
  if (header) {
    *text = ShownText(HeaderText(col, row));
    return inner;
  }
  const sheet::CellStyle& st = cell->style;
  switch (st.type) {
    case sheet::CellTypeCheckBox: {
      *text = ShownText(st.checkText);
      const int box = std::min({13, r.height() - 2, r.width() - 2});
      return inner.adjusted(box + 4, 0, 0, 0);
    }
    case sheet::CellTypeButton:
      *text = ShownText(DisplayText(col, row));
      return r.adjusted(1, 1, -2, -2);
    case sheet::CellTypeColor:
    case sheet::CellTypePic:
      return {};
    case sheet::CellTypeComboBox:
      *text = ShownText(DisplayText(col, row));
      return IsEditable(col, row) ? inner.adjusted(0, 0, -16, 0) : inner;
    default:
      *text = ShownText(DisplayText(col, row));
      return inner;
  }
}

bool Grid::TextFits(int32_t col, int32_t row) const {
  int32_t c0 = col, r0 = row, nc = 1, nr = 1;
  GetCellSpan(col, row, &c0, &r0, &nc, &nr);
  const QRect whole = CellRect(c0, r0);
  QSize size = whole.size();
  if (whole.isEmpty()) {  // scrolled away: its size all the same
    size = QSize(0, 0);
    for (int32_t k = 0; k < nc; ++k) size.rwidth() += ColPixels(c0 + k);
    for (int32_t k = 0; k < nr; ++k) size.rheight() += RowPixels(r0 + k);
  }
  if (size.isEmpty()) return true;  // a hidden row or column shows nothing
  QString text;
  const QRect area = TextArea(c0, r0, size, &text);
  if (text.trimmed().isEmpty()) return true;
  const sheet::Cell* cell = CellAt(c0, r0);
  const QFontMetrics fm(CellFont(cell->style.fontBold, cell->style.fontSize));
  const int flags = TextFlags(*cell, c0 < 1 || r0 < 1);
  const QRect need = fm.boundingRect(QRect(0, 0, area.width(), 100000), flags & ~Qt::AlignVertical_Mask, text);
  if (need.height() > area.height()) return false;
  // a line wider than its cell, or a wrapped word broken inside
  for (const QString& line : text.split('\n'))
    if (!(flags & Qt::TextWordWrap) && fm.horizontalAdvance(line) > area.width()) return false;
  return need.width() <= area.width();
}

int Grid::TextPixels(int32_t col, int32_t row) const {
  const sheet::Cell* cell = CellAt(col, row);
  if (!cell) return 0;
  QString text;
  TextArea(col, row, QSize(1000, 1000), &text);
  const QFontMetrics fm(CellFont(cell->style.fontBold, cell->style.fontSize));
  int w = 0;
  // the drawn width, bearings too: a cell only as wide as the advance wraps
  // "D-WORK-RESULT-LIST" at a hyphen
  for (const QString& line : text.split('\n'))
    w = std::max({w, fm.horizontalAdvance(line), fm.boundingRect(QRect(0, 0, 100000, 1000), Qt::AlignLeft, line).width()});
  if (w == 0) return 0;
  int extra = 7;  // the margins and the grid line
  if (col >= 1 && row >= 1) {
    if (cell->style.type == sheet::CellTypeCheckBox) extra += 17;
    if (cell->style.type == sheet::CellTypeComboBox && IsEditable(col, row)) extra += 16;
  }
  return w + extra;
}

// The header rows (when shown and asked for) and the shown rows, top down.
std::vector<int32_t> Grid::RowsToFit(bool headers) const {
  std::vector<int32_t> rows;
  if (headers && ColHeadersShow())
    for (int32_t i = 0; i < ColHeaderRows(); ++i) rows.push_back(i == ColHeaderRows() - 1 ? 0 : sheet::kSpreadHeader + i);
  for (int32_t r = 1; r <= MaxRows(); ++r)
    if (!RowHidden(r)) rows.push_back(r);
  return rows;
}

void Grid::WidenColTo(int32_t col, int px) {
  if (px > ColPixels(col)) SetColWidth(col, std::ceil((px - 4) / 7.0 * 100) / 100);
}

void Grid::FitColToText(int32_t col, bool headers) {
  int px = 0;
  for (int32_t r : RowsToFit(headers)) {
    int32_t c0 = col, r0 = r, nc = 1, nr = 1;
    if (GetCellSpan(col, r, &c0, &r0, &nc, &nr) && (nc > 1 || c0 != col)) continue;  // a joined cell has its own width
    px = std::max(px, TextPixels(col, r));
  }
  WidenColTo(col, px);
}

void Grid::FitSpanToText(int32_t col, int32_t row) {
  int32_t c0 = col, r0 = row, nc = 1, nr = 1;
  GetCellSpan(col, row, &c0, &r0, &nc, &nr);
  int have = 0;
  for (int32_t k = 0; k < nc; ++k) have += ColPixels(c0 + k);
  const int need = TextPixels(c0, r0);
  if (need <= have || nc < 1) return;
  // the columns under it share what is missing
  const int more = (need - have + nc - 1) / nc;
  for (int32_t k = 0; k < nc; ++k) WidenColTo(c0 + k, ColPixels(c0 + k) + more);
}

void Grid::FitColToWords(int32_t col) {
  int px = 0;
  for (int32_t r : RowsToFit(true)) {
    const sheet::Cell* cell = CellAt(col, r);
    if (!cell) continue;
    QString text;
    TextArea(col, r, QSize(1000, 1000), &text);
    const QFontMetrics fm(CellFont(cell->style.fontBold, cell->style.fontSize));
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("[ \\n]")), Qt::SkipEmptyParts))
      px = std::max(px, fm.horizontalAdvance(word) + 7);
  }
  WidenColTo(col, px);
}

void Grid::FitRowToText(int32_t row) {
  std::vector<int32_t> cols;
  if (RowHeadersShow())
    for (int32_t i = 0; i < RowHeaderCols(); ++i) cols.push_back(i == RowHeaderCols() - 1 ? 0 : sheet::kSpreadHeader + i);
  for (int32_t c = 1; c <= MaxCols(); ++c)
    if (!ColHidden(c)) cols.push_back(c);
  int px = 0;
  for (int32_t c : cols) {
    int32_t c0 = c, r0 = row, nc = 1, nr = 1;
    GetCellSpan(c, row, &c0, &r0, &nc, &nr);
    if (c0 != c || r0 + nr - 1 != row) continue;  // a joined cell grows by its last row
    int w = 0, above = 0;
    for (int32_t k = 0; k < nc; ++k) w += ColPixels(c0 + k);
    for (int32_t k = 0; k + 1 < nr; ++k) above += RowPixels(r0 + k);
    if (w <= 0) continue;
    QString text;
    const QRect area = TextArea(c0, r0, QSize(w, 1000), &text);
    if (text.trimmed().isEmpty()) continue;
    const sheet::Cell* cell = CellAt(c0, r0);
    const QFontMetrics fm(CellFont(cell->style.fontBold, cell->style.fontSize));
    const int flags = TextFlags(*cell, c0 < 1 || r0 < 1) & ~Qt::AlignVertical_Mask;
    px = std::max(px, fm.boundingRect(QRect(0, 0, area.width(), 100000), flags, text).height() + 2 + 1 - above);
  }
  if (px > RowPixels(row)) SetRowHeight(row, std::ceil(px * 3.0 / 4.0 * 100) / 100);
}

void Grid::PaintCell(QPainter& p, int32_t col, int32_t row, const QRect& r, bool header) {
  const sheet::Cell* cell = CellAt(col, row);
  if (!cell || r.isEmpty()) return;
  const sheet::CellStyle& st = cell->style;
  const auto& look = GetLook();
  QColor back = Ole(ShownBackColor(col, row), Qt::white);
  QColor fore = Ole(ShownForeColor(col, row), Qt::black);
  if (!header) {
    const int16_t mode = OperationMode();
    const bool rowMode = mode == sheet::OperationModeRow || mode == sheet::OperationModeSingle ||
                         mode == sheet::OperationModeMulti || mode == sheet::OperationModeExtended;
    bool selected = false;
    if (rowMode) {
      selected = row == ActiveRow();
    } else if (IsBlockSelected()) {
      int32_t c1 = SelBlockCol(), r1 = SelBlockRow(), c2 = SelBlockCol2(), r2 = SelBlockRow2();
      NormaliseBlock(&c1, &r1, &c2, &r2);
      selected = col >= c1 && col <= c2 && row >= r1 && row <= r2 && !(col == ActiveCol() && row == ActiveRow());
    }
    if (selected && hasFocus()) {
      back = Ole(look.selBackColor, QColor(49, 106, 197));
      fore = Ole(look.selForeColor, Qt::white);
    } else if (selected) {
      back = Ole(look.selBackColor, QColor(49, 106, 197)).lighter(170);
    }
  }
  p.fillRect(r, back);
  if (header) {
    const QColor dark = Ole(look.shadowDark, QColor(128, 128, 128));
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  } else {
    p.setPen(Ole(look.gridColor, QColor(192, 192, 192)));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }
  if (st.border != 0 && st.borderStyle != 0) {
    QPen pen(Ole(st.borderColor, Qt::black), 1);
    pen.setStyle(st.borderStyle == 2 ? Qt::DashLine : (st.borderStyle == 3 ? Qt::DotLine : Qt::SolidLine));
    p.setPen(pen);
    if (st.border & sheet::kBorderLeft) p.drawLine(r.topLeft(), r.bottomLeft());
    if (st.border & sheet::kBorderRight) p.drawLine(r.topRight(), r.bottomRight());
    if (st.border & sheet::kBorderTop) p.drawLine(r.topLeft(), r.topRight());
    if (st.border & sheet::kBorderBottom) p.drawLine(r.bottomLeft(), r.bottomRight());
  }
  const QRect inner = r.adjusted(3, 1, -3, -1);
  int flags = TextFlags(*cell, header);
  p.setFont(CellFont(st.fontBold, st.fontSize));
  p.setPen(isEnabled() ? fore : QColor(128, 128, 128));

  if (header) {
    p.drawText(inner, flags | Qt::TextWordWrap, ShownText(HeaderText(col, row)));
    return;
  }
  switch (st.type) {
    case sheet::CellTypeCheckBox: {
      const int size = std::min({13, r.height() - 2, r.width() - 2});
      QRect box(0, 0, size, size);
      const QString caption = ShownText(st.checkText);
      if (caption.isEmpty() && st.checkCenter)
        box.moveCenter(r.center());
      else {
        box.moveLeft(r.left() + 3);
        box.moveTop(r.top() + (r.height() - size) / 2);
      }
      const bool editable = IsEditable(col, row) && isEnabled();
      p.fillRect(box, editable ? QColor(255, 255, 255) : QColor(230, 230, 230));
      p.setPen(QColor(64, 64, 64));
      p.drawRect(box.adjusted(0, 0, -1, -1));
      if (cell->value == "1") {
        QPainterPath tick;
        tick.moveTo(box.left() + size * 0.2, box.top() + size * 0.5);
        tick.lineTo(box.left() + size * 0.42, box.top() + size * 0.75);
        tick.lineTo(box.left() + size * 0.8, box.top() + size * 0.25);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(0, 0, 0), 2));
        p.drawPath(tick);
        p.setRenderHint(QPainter::Antialiasing, false);
      }
      if (!caption.isEmpty()) {
        p.setPen(isEnabled() ? fore : QColor(128, 128, 128));
        p.drawText(inner.adjusted(size + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
      }
      return;
    }
    case sheet::CellTypeButton: {
      const QRect b = r.adjusted(1, 1, -2, -2);
      p.fillRect(b, QColor(212, 208, 200));
      p.setPen(QColor(255, 255, 255));
      p.drawLine(b.topLeft(), b.topRight());
      p.drawLine(b.topLeft(), b.bottomLeft());
      p.setPen(QColor(64, 64, 64));
      p.drawLine(b.bottomLeft(), b.bottomRight());
      p.drawLine(b.topRight(), b.bottomRight());
      // a locked button does nothing, and looks it
      p.setPen(isEnabled() && IsEditable(col, row) ? QColor(0, 0, 0) : QColor(128, 128, 128));
      p.drawText(b, Qt::AlignCenter, ShownText(DisplayText(col, row)));
      return;
    }
    case sheet::CellTypeColor: {
      double v = 0;
      if (!cell->value.empty() && sheet::ParseNumber(cell->value, &v)) {
        const QRect sw = r.adjusted(3, 3, -4, -4);
        p.fillRect(sw, Ole(static_cast<int32_t>(v), back));
        p.setPen(QColor(0, 0, 0));
        p.drawRect(sw);
      }
      return;
    }
    case sheet::CellTypeComboBox: {
      QRect text = inner;
      if (IsEditable(col, row)) {
        const QRect arrow(r.right() - 14, r.top() + 1, 13, r.height() - 3);
        p.fillRect(arrow, QColor(212, 208, 200));
        p.setPen(QColor(64, 64, 64));
        const QPoint c = arrow.center();
        QPolygon tri;
        tri << QPoint(c.x() - 3, c.y() - 1) << QPoint(c.x() + 3, c.y() - 1) << QPoint(c.x(), c.y() + 2);
        p.setBrush(QColor(0, 0, 0));
        p.drawPolygon(tri);
        p.setBrush(Qt::NoBrush);
        text.setRight(arrow.left() - 2);
      }
      p.setPen(isEnabled() ? fore : QColor(128, 128, 128));
      p.drawText(text, flags, ShownText(DisplayText(col, row)));
      return;
    }
    default: {
      const bool wrap = st.wordWrap || st.multiLine;
      const QString t = ShownText(DisplayText(col, row));
      if (wrap || t.contains('\n')) {
        // text taller than its cell starts at the top, so its first line shows
        const QRect need = p.fontMetrics().boundingRect(inner, flags | Qt::TextWordWrap, t);
        if (need.height() > inner.height()) flags = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
      }
      p.drawText(inner, flags | (wrap ? Qt::TextWordWrap : 0), t);
      return;
    }
  }
}

void Grid::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  const auto& look = GetLook();
  const QRect all = viewport()->rect();
  p.fillRect(all, Ole(look.grayAreaBackColor, QColor(128, 128, 128)));
  const int hw = HeaderWidth(), hh = HeaderHeight();
  std::set<const sheet::Span*> done;

  auto paintRange = [&](const QRect& clip, const std::vector<int32_t>& cols, const std::vector<int32_t>& rows, bool header) {
    p.save();
    p.setClipRect(clip);
    for (int32_t r : rows)
      for (int32_t c : cols) {
        if (const sheet::Span* s = SpanAt(c, r)) {
          if (!done.insert(s).second) continue;
          PaintCell(p, s->col, s->row, CellRect(s->col, s->row), header || s->col < 1 || s->row < 1);
        } else {
          PaintCell(p, c, r, CellRect(c, r), header);
        }
      }
    p.restore();
  };
  std::vector<int32_t> dataCols, dataRows, headRows, headCols;
  for (int32_t c = LeftCol(), x = hw; c <= MaxCols() && x < all.width(); ++c) {
    if (ColPixels(c) == 0) continue;
    dataCols.push_back(c);
    x += ColPixels(c);
  }
  for (int32_t r = TopRow(), y = hh; r <= MaxRows() && y < all.height(); ++r) {
    if (RowPixels(r) == 0) continue;
    dataRows.push_back(r);
    y += RowPixels(r);
  }
  if (ColHeadersShow())
    for (int32_t i = 0; i < ColHeaderRows(); ++i) headRows.push_back(i == ColHeaderRows() - 1 ? 0 : sheet::kSpreadHeader + i);
  if (RowHeadersShow())
    for (int32_t i = 0; i < RowHeaderCols(); ++i) headCols.push_back(i == RowHeaderCols() - 1 ? 0 : sheet::kSpreadHeader + i);

  paintRange(QRect(hw, hh, all.width() - hw, all.height() - hh), dataCols, dataRows, false);
  paintRange(QRect(hw, 0, all.width() - hw, hh), dataCols, headRows, true);
  paintRange(QRect(0, hh, hw, all.height() - hh), headCols, dataRows, true);
  paintRange(QRect(0, 0, hw, hh), headCols, headRows, true);

  // the active cell
  if (MaxRows() > 0 && MaxCols() > 0 && OperationMode() == sheet::OperationModeNormal) {
    const QRect a = CellRect(ActiveCol(), ActiveRow());
    if (!a.isEmpty() && a.bottom() >= hh && a.right() >= hw) {
      p.setClipRect(QRect(hw, hh, all.width() - hw, all.height() - hh));
      p.setPen(QPen(hasFocus() || editing_ ? QColor(0, 0, 0) : QColor(128, 128, 128), 2));
      p.drawRect(a.adjusted(1, 1, -1, -1));
    }
  }
}

void Grid::changeEvent(QEvent* e) {
  QAbstractScrollArea::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) {
    if (!isEnabled() && editing_) CancelEdit();
    viewport()->update();
  }
}

// ---------------------------------------------------------------- editing

bool Grid::BeginEdit(const QString& typed) {
  const int32_t col = ActiveCol(), row = ActiveRow();
  if (editing_ || !isEnabled() || !IsEditable(col, row)) return false;
  const sheet::Cell* cell = CellAt(col, row);
  const sheet::CellStyle& st = cell->style;
  if (st.type == sheet::CellTypeComboBox && !st.comboEditable) {
    OpenCombo(col, row);
    return comboOpen_;
  }
  if (!IsTextEditType(st.type) && !(st.type == sheet::CellTypeComboBox)) return false;

  // the editor's limits for this cell
  editor_->setValidator(nullptr);
  if (IsNumberType(st.type)) {
    const int decimals = st.type == sheet::CellTypeInteger ? 0 : st.decimals;
    auto* v =
        new NumberValidator(decimals, DigitsOf(std::max(std::fabs(st.min), std::fabs(st.max))) + 1, st.min < 0, editor_);
    editor_->setValidator(v);
    editor_->setMaxLength(32767);
  } else {
    editor_->setMaxLength(st.type == sheet::CellTypeEdit && st.maxEditLen > 0 ? st.maxEditLen : 32767);
  }
  const QString current = QString::fromStdString(EditText(col, row));
  if (!typed.isEmpty() && editor_->validator()) {
    QString probe = typed;
    int pos = 0;
    if (editor_->validator()->validate(probe, pos) == QValidator::Invalid) {
      // a character the cell cannot take does not even start editing
      QApplication::beep();
      return false;
    }
  }
  editing_ = true;
  editCol_ = col;
  editRow_ = row;
  emit EditMode(col, row, 1, false);
  if (!editing_) return false;  // a handler ended it
  // A key typed on a selected cell starts a new entry, whatever the cell
  // shows: appending to a formatted "0.000" would turn 8 into 0.0008.
  // EditModeReplace only decides how F2 and a double click open the text.
  const QString start = typed.isEmpty() ? current : typed;
  editor_->setFont(CellFont(st.fontBold, st.fontSize));
  editor_->setAlignment(IsNumberType(st.type) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
  editor_->setText(start);
  if (editor_->validator() && !editor_->hasAcceptableInput()) {
    editor_->setValidator(nullptr);  // content set from code may exceed what typing allows
  }
  PlaceEditor();
  editor_->show();
  editor_->setFocus(Qt::OtherFocusReason);
  if (typed.isEmpty() && EditModeReplace())
    editor_->selectAll();
  else
    editor_->setCursorPosition(editor_->text().size());
  viewport()->update();
  return true;
}

void Grid::PlaceEditor() {
  const QRect r = CellRect(editCol_, editRow_);
  if (r.isEmpty()) {
    editor_->hide();
    return;
  }
  editor_->setGeometry(r.adjusted(2, 2, -2, -2));
}

bool Grid::CommitEdit() {
  editorKey_ = nullptr;
  if (!editing_) return true;
  const int32_t col = editCol_, row = editRow_;
  const std::string text = editor_->text().toStdString();
  editing_ = false;
  const bool hadFocus = editor_->hasFocus();
  editor_->hide();
  if (hadFocus) setFocus(Qt::OtherFocusReason);
  std::string value;
  const sheet::Cell* cell = CellAt(col, row);
  const std::string before = cell ? cell->value : std::string();
  bool ok = NormaliseEntry(col, row, text, &value);
  const bool fraction = ok && cell && FractionInWholeCell(cell->style, text);
  const bool outOfRange = ok && !fraction && cell && sheet::OutsideRange(cell->style, value);
  ok = ok && !outOfRange && !fraction;
  const bool changed = ok && value != before;
  if (changed) StoreValue(col, row, value, false);
  emit EditMode(col, row, 0, changed);
  if (changed) RaiseChangeGuarded(col, row);
  if (!ok) ReportRefusedEntry(col, row, QString::fromStdString(text), outOfRange, fraction);
  viewport()->update();
  return ok;
}

void Grid::ReportRefusedEntry(int32_t col, int32_t row, const QString& text, bool outOfRange, bool fraction) {
  // A fraction is the grid's own to tell: the windows' handlers check ranges,
  // and one finds 1.5 inside 0 to 999 and says nothing.
  bool handled = false;
  if (!fraction) emit EntryRefused(static_cast<int>(col), static_cast<int>(row), text, handled);
  if (handled) return;
  const sheet::Cell* cell = CellAt(col, row);
  QString msg;
  if (fraction) {
    msg = QStringLiteral("小数は入力できません。\r整数を入力してください。");
  } else if (cell && IsNumberType(cell->style.type) && outOfRange) {
    msg = QStringLiteral("範囲外の数値が入力されました。\r入力範囲：%1 ～ %2")
              .arg(QString::number(cell->style.min, 'g', 15), QString::number(cell->style.max, 'g', 15));
  } else if (cell && IsNumberType(cell->style.type)) {
    msg = QStringLiteral("数値以外の文字が入力されました。\r数値を入力してください。");
  } else {
    msg = QStringLiteral("このセルには入力できない値です。");
  }
  MsgBox(msg, vbExclamation, QStringLiteral("入力エラー"), this);
}

void Grid::CancelEdit() {
  editorKey_ = nullptr;
  if (!editing_) return;
  editing_ = false;
  const bool hadFocus = editor_->hasFocus();
  editor_->hide();
  if (hadFocus) setFocus(Qt::OtherFocusReason);
  emit EditMode(editCol_, editRow_, 0, false);
  viewport()->update();
}

QString Grid::EditorText() const { return editing_ ? editor_->text() : QString(); }
QString Grid::EditorSelectedText() const { return editing_ ? editor_->selectedText() : QString(); }

void Grid::OpenCombo(int32_t col, int32_t row) {
  const sheet::Cell* cell = CellAt(col, row);
  if (!cell || !IsEditable(col, row) || !isEnabled()) return;
  combo_->blockSignals(true);
  combo_->clear();
  if (cell->style.list)
    for (const auto& item : *cell->style.list) combo_->addItem(QString::fromStdString(item));
  SetCol(col);
  SetRow(row);
  combo_->setCurrentIndex(TypeComboBoxCurSel());
  combo_->blockSignals(false);
  combo_->setFont(CellFont(cell->style.fontBold, cell->style.fontSize));
  const QRect r = CellRect(col, row);
  combo_->setGeometry(r);
  editCol_ = col;
  editRow_ = row;
  comboOpen_ = true;
  combo_->show();
  combo_->setFocus(Qt::OtherFocusReason);
  if (!QGuiApplication::platformName().startsWith(QLatin1String("offscreen"))) combo_->showPopup();
}

void Grid::OnComboActivated(int index) {
  if (!comboOpen_) return;
  const int32_t col = editCol_, row = editRow_;
  comboOpen_ = false;
  combo_->hidePopup();
  combo_->hide();
  setFocus(Qt::OtherFocusReason);
  const sheet::Cell* cell = CellAt(col, row);
  if (!cell) return;
  std::string v;
  if (cell->style.list && index >= 0 && static_cast<size_t>(index) < cell->style.list->size())
    v = (*cell->style.list)[static_cast<size_t>(index)];
  if (v == cell->value) return;
  StoreValue(col, row, v, false);
  emit ComboSelChange(col, row);
  RaiseChangeGuarded(col, row);
}

void Grid::ToggleCheck(int32_t col, int32_t row, bool withClick) {
  const sheet::Cell* cell = CellAt(col, row);
  if (!cell) return;
  const std::string before = cell->value == "1" ? "1" : "0";
  StoreValue(col, row, before == "1" ? "0" : "1", false);
  if (withClick) emit Click(col, row);
  const sheet::Cell* now = CellAt(col, row);
  emit ButtonClicked(col, row, now && now->value == "1" ? 1 : 0);
  now = CellAt(col, row);
  const std::string after = now && now->value == "1" ? "1" : "0";
  if (after != before) RaiseChangeGuarded(col, row);
}

// ---------------------------------------------------------------- moving

int32_t Grid::NextShownCol(int32_t col, int step) const {
  int32_t c = col;
  for (;;) {
    c += step;
    if (c < 1 || c > MaxCols()) return col;
    if (ColPixels(c) == 0) continue;
    int32_t ac = c, ar = ActiveRow();
    if (GetCellSpan(c, ActiveRow(), &ac, &ar, nullptr, nullptr) && ac == ActiveCol() && ar == ActiveRow()) continue;
    return c;
  }
}

int32_t Grid::NextShownRow(int32_t row, int step) const {
  int32_t r = row;
  for (;;) {
    r += step;
    if (r < 1 || r > MaxRows()) return row;
    if (RowPixels(r) == 0) continue;
    int32_t ac = ActiveCol(), ar = r;
    if (GetCellSpan(ActiveCol(), r, &ac, &ar, nullptr, nullptr) && ac == ActiveCol() && ar == ActiveRow()) continue;
    return r;
  }
}

bool Grid::MoveActiveCell(int32_t col, int32_t row) {
  if (MaxCols() < 1 || MaxRows() < 1) return false;
  col = std::clamp(col, 1, MaxCols());
  row = std::clamp(row, 1, MaxRows());
  int32_t ac = col, ar = row;
  if (GetCellSpan(col, row, &ac, &ar, nullptr, nullptr) && ac >= 1 && ar >= 1) {
    col = ac;
    row = ar;
  }
  if (editing_) CommitEdit();
  if (comboOpen_) {
    comboOpen_ = false;
    combo_->hide();
  }
  if (col == ActiveCol() && row == ActiveRow()) {
    SetSelection(col, row, col, row);
    return true;
  }
  bool cancel = false;
  emit LeaveCell(ActiveCol(), ActiveRow(), col, row, cancel);
  if (cancel) {
    viewport()->update();
    return false;
  }
  SetActiveCell(col, row);
  emit CellChanged(col, row);
  return true;
}

void Grid::ClipboardCopy() {
  const std::string text = ClipText(SelBlockCol(), SelBlockRow(), SelBlockCol2(), SelBlockRow2());
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void Grid::ClipboardPaste() {
  const QString text = QGuiApplication::clipboard()->text();
  if (text.isEmpty()) return;
  PasteText(ActiveCol(), ActiveRow(), text.toStdString());
}

// ---------------------------------------------------------------- keys

bool Grid::RaiseKeyDown(QKeyEvent* e) {
  KeyArgs args;
  args.KeyCode = VbKeyCode(*e);
  args.Shift = VbShift(*e);
  if (args.KeyCode == 0) return true;
  emit KeyDown(args);
  return args.KeyCode != 0;
}

bool Grid::HandleKey(int key, Qt::KeyboardModifiers mods, bool fromEditor) {
  const bool shift = mods & Qt::ShiftModifier;
  const bool ctrl = mods & Qt::ControlModifier;
  const int32_t col = ActiveCol(), row = ActiveRow();
  auto moveOrExtend = [&](int32_t c, int32_t r) {
    if (shift && !fromEditor && OperationMode() == sheet::OperationModeNormal) {
      SetSelection(anchorCol_, anchorRow_, c, r);
      EnsureVisible(c, r);
    } else {
      MoveActiveCell(c, r);
    }
  };
  auto enterMove = [&]() {
    switch (editEnterAction_) {
      case 1: MoveActiveCell(col, NextShownRow(row, -1)); break;
      case 2: MoveActiveCell(col, NextShownRow(row, 1)); break;
      case 3: MoveActiveCell(NextShownCol(col, -1), row); break;
      case 4: MoveActiveCell(NextShownCol(col, 1), row); break;
      case 5: {
        const int32_t c = NextShownCol(col, 1);
        if (c != col) MoveActiveCell(c, row);
        else MoveActiveCell(1, NextShownRow(row, 1));
        break;
      }
      default: break;
    }
  };
  switch (key) {
    case Qt::Key_Up: moveOrExtend(shift ? SelBlockCol2() : col, NextShownRow(shift ? SelBlockRow2() : row, -1)); return true;
    case Qt::Key_Down: moveOrExtend(shift ? SelBlockCol2() : col, NextShownRow(shift ? SelBlockRow2() : row, 1)); return true;
    case Qt::Key_Left:
      if (fromEditor) return false;
      moveOrExtend(NextShownCol(shift ? SelBlockCol2() : col, -1), shift ? SelBlockRow2() : row);
      return true;
    case Qt::Key_Right:
      if (fromEditor) return false;
      moveOrExtend(NextShownCol(shift ? SelBlockCol2() : col, 1), shift ? SelBlockRow2() : row);
      return true;
    case Qt::Key_PageUp: MoveActiveCell(col, std::max(1, row - RowsFitting(TopRow()))); return true;
    case Qt::Key_PageDown: MoveActiveCell(col, std::min(MaxRows(), row + RowsFitting(TopRow()))); return true;
    case Qt::Key_Home:
      if (fromEditor) return false;
      MoveActiveCell(1, ctrl ? 1 : row);
      return true;
    case Qt::Key_End:
      if (fromEditor) return false;
      MoveActiveCell(MaxCols(), ctrl ? MaxRows() : row);
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      const bool back = key == Qt::Key_Backtab || shift;
      if (ctrl) {
        // Ctrl+Tab belongs to a tab control round the grid (its pages);
        // elsewhere it leaves the grid at once, without walking every cell.
        for (QWidget* p = parentWidget(); p; p = p->parentWidget())
          if (qobject_cast<QTabWidget*>(p)) return false;
        if (editing_) CommitEdit();
        focusNextPrevChild(!back);
        return true;
      }
      if (editing_) CommitEdit();
      // A grid without a cell has no end to reach: Tab passes it by.
      if (MaxCols() < 1 || MaxRows() < 1) {
        focusNextPrevChild(!back);
        return true;
      }
      const int32_t c = NextShownCol(col, back ? -1 : 1);
      if (c != col) {
        MoveActiveCell(c, row);
      } else {
        const int32_t r = NextShownRow(row, back ? -1 : 1);
        if (r == row) {
          focusNextPrevChild(!back);  // leaves the grid at its last cell
        } else {
          MoveActiveCell(back ? MaxCols() : 1, r);
        }
      }
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (editing_) CommitEdit();
      enterMove();
      return true;
    case Qt::Key_Escape:
      if (editing_) {
        CancelEdit();
        return true;
      }
      return false;
    case Qt::Key_F2:
      if (!editing_) BeginEdit();
      return true;
    case Qt::Key_F4:
      if (!editing_) OpenCombo(col, row);
      return true;
    case Qt::Key_Space: {
      if (fromEditor) return false;
      const sheet::Cell* cell = CellAt(col, row);
      if (!cell || !IsEditable(col, row)) return cell && (cell->style.type == sheet::CellTypeCheckBox);
      if (cell->style.type == sheet::CellTypeCheckBox) {
        ToggleCheck(col, row, false);
        return true;
      }
      if (cell->style.type == sheet::CellTypeButton) {
        emit ButtonClicked(col, row, 1);
        return true;
      }
      if (cell->style.type == sheet::CellTypeComboBox && !cell->style.comboEditable) {
        OpenCombo(col, row);
        return true;
      }
      return false;
    }
    case Qt::Key_C:
      if (ctrl && !fromEditor) {
        ClipboardCopy();
        return true;
      }
      return false;
    case Qt::Key_V:
      if (ctrl && !fromEditor) {
        ClipboardPaste();
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool Grid::event(QEvent* event) {
  // Qt turns Tab into a focus move before the key reaches keyPressEvent;
  // the grid walks its cells with it and leaves only at its ends.
  if (event->type() == QEvent::KeyPress) {
    auto* e = static_cast<QKeyEvent*>(event);
    if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      keyPressEvent(e);
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

void Grid::keyPressEvent(QKeyEvent* e) {
  if (editing_ || comboOpen_) {
    // A key the editor leaves (a modifier, a key it has no use for) comes
    // back up to the grid, its parent: sending it down again would never end.
    if (forwardingKey_ || e == editorKey_) {
      editorKey_ = nullptr;
      e->ignore();
      return;
    }
    forwardingKey_ = true;
    QCoreApplication::sendEvent(editing_ ? static_cast<QWidget*>(editor_) : combo_, e);
    forwardingKey_ = false;
    editorKey_ = nullptr;
    return;
  }
  if (!RaiseKeyDown(e)) return;
  if (HandleKey(e->key(), e->modifiers(), false)) return;
  const QString text = e->text();
  if (!text.isEmpty() && text[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    BeginEdit(text);
    return;
  }
  QAbstractScrollArea::keyPressEvent(e);
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_) {
    if (event->type() == QEvent::KeyRelease) editorKey_ = nullptr;
    if (event->type() == QEvent::KeyPress) {
      auto* e = static_cast<QKeyEvent*>(event);
      editorKey_ = nullptr;
      if (!RaiseKeyDown(e)) return true;
      if (!editing_) return true;  // a handler ended the edit
      switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
          return HandleKey(e->key(), e->modifiers(), true);
        default:
          // the editor's own; if it leaves the key, the key reaches the grid
          editorKey_ = e;
          return false;
      }
    }
    if (event->type() == QEvent::FocusOut) {
      auto* fe = static_cast<QFocusEvent*>(event);
      if (editing_ && fe->reason() != Qt::PopupFocusReason && fe->reason() != Qt::ActiveWindowFocusReason) {
        QWidget* now = QApplication::focusWidget();
        if (now != this) CommitEdit();
      }
    }
  } else if (watched == combo_) {
    if (event->type() == QEvent::KeyPress) {
      auto* e = static_cast<QKeyEvent*>(event);
      if (e->key() == Qt::Key_Escape) {
        comboOpen_ = false;
        combo_->hide();
        setFocus(Qt::OtherFocusReason);
        return true;
      }
      if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        OnComboActivated(combo_->currentIndex());
        return true;
      }
    }
    if (event->type() == QEvent::FocusOut && comboOpen_ && !combo_->view()->isVisible()) {
      auto* fe = static_cast<QFocusEvent*>(event);
      if (fe->reason() != Qt::PopupFocusReason) {
        comboOpen_ = false;
        combo_->hide();
      }
    }
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

bool Grid::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* he = static_cast<QHelpEvent*>(event);
    int32_t col = 0, row = 0;
    QString tip;
    if (CellAtPoint(he->pos(), &col, &row)) {
      if (CellToolTip) tip = CellToolTip(col, row);
      // a text the cell cannot show whole is shown whole as its tooltip
      if (tip.isEmpty() && !TextFits(col, row)) TextArea(col, row, QSize(1, 1), &tip);
    }
    if (tip.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(he->globalPos(), tip, viewport(), CellRect(col, row));
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void Grid::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  viewport()->update();
}

// ---------------------------------------------------------------- mouse

void Grid::mousePressEvent(QMouseEvent* e) {
  int32_t col = 0, row = 0;
  if (!CellAtPoint(e->position().toPoint(), &col, &row)) return;
  setFocus(Qt::MouseFocusReason);
  if (e->button() == Qt::RightButton) {
    emit RightClick(1, col, row, e->position().toPoint().x(), e->position().toPoint().y());
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  if (col < 1 || row < 1) {
    emit Click(col, row);
    return;
  }
  if ((e->modifiers() & Qt::ShiftModifier) && OperationMode() == sheet::OperationModeNormal) {
    if (editing_) CommitEdit();
    SetSelection(anchorCol_, anchorRow_, col, row);
    return;
  }
  if (!MoveActiveCell(col, row)) return;
  const sheet::Cell* cell = CellAt(col, row);
  if (!cell) return;
  const int16_t type = cell->style.type;
  if (type == sheet::CellTypeCheckBox && IsEditable(col, row)) {
    ToggleCheck(col, row, true);
    return;
  }
  emit Click(col, row);
  if (!IsEditable(col, row)) return;
  if (type == sheet::CellTypeButton) emit ButtonClicked(col, row, 1);
  else if (type == sheet::CellTypeComboBox && !cell->style.comboEditable) OpenCombo(col, row);
}

void Grid::mouseMoveEvent(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton) || OperationMode() != sheet::OperationModeNormal || editing_) return;
  int32_t col = 0, row = 0;
  if (!CellAtPoint(e->position().toPoint(), &col, &row) || col < 1 || row < 1) return;
  SetSelection(anchorCol_, anchorRow_, col, row);
}

void Grid::mouseReleaseEvent(QMouseEvent* e) {
  int32_t col = 0, row = 0;
  if (e->button() != Qt::RightButton || !CellAtPoint(e->position().toPoint(), &col, &row)) {
    QAbstractScrollArea::mouseReleaseEvent(e);
    return;
  }
  emit RightClick(2, col, row, e->position().toPoint().x(), e->position().toPoint().y());
}

void Grid::mouseDoubleClickEvent(QMouseEvent* e) {
  int32_t col = 0, row = 0;
  if (!CellAtPoint(e->position().toPoint(), &col, &row)) return;
  // A second right press is a press like the first.
  if (e->button() == Qt::RightButton) {
    emit RightClick(1, col, row, e->position().toPoint().x(), e->position().toPoint().y());
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  if (col >= 1 && row >= 1) {
    const sheet::Cell* cell = CellAt(col, row);
    if (cell && cell->style.type == sheet::CellTypeCheckBox && IsEditable(col, row)) {
      ToggleCheck(col, row, true);  // the second click of a double click ticks again
    }
  }
  emit DblClick(col, row);
  if (col >= 1 && row >= 1 && col == ActiveCol() && row == ActiveRow() && !editing_) {
    const sheet::Cell* cell = CellAt(col, row);
    if (cell && IsTextEditType(cell->style.type)) BeginEdit();
  }
}

void Grid::wheelEvent(QWheelEvent* e) {
  const int steps = e->angleDelta().y() / 40;
  // as far as the bar goes, over the shown rows
  if (steps != 0 && (ScrollBars() & sheet::ScrollBarsVertical))
    verticalScrollBar()->setValue(verticalScrollBar()->value() - steps);
  e->accept();
}

}  // namespace forms
