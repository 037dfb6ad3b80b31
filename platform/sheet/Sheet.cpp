/*
 * Keeps a grid of typed cells and handles their styles, text conversion, formulas, sorting and row
 * moves. Cells lie row by row in one vector, headers first, and refer to styles that Shared keeps
 * once each and TrimStyles drops when no cell uses them, so a raw style pointer must not be held
 * across a trim. Incoming text passes through Normalise into its stored form, StoreValue then
 * recalculates and raises the change event, and GetText formats it for reading. Property setters
 * act on the cells addressed by col_, row_ and the block corners, where -1 means all.
 */
#include "platform/sheet/Sheet.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <unordered_set>

#include "platform/vb/vb.h"

namespace sheet {

// Looser than Interchangeable below: a missing list equals an empty one and -0 equals 0. A new
// style field has to be added to both comparisons, or two styles that differ only in it would be
// taken for the same.
bool CellStyle::operator==(const CellStyle& o) const {
  const bool sameList = (list == o.list) || (list && o.list && *list == *o.list) ||
                        (!list && o.list && o.list->empty()) || (list && !o.list && list->empty());
  return type == o.type && hAlign == o.hAlign && vAlign == o.vAlign && lock == o.lock &&
         backColor == o.backColor && foreColor == o.foreColor && fontBold == o.fontBold && fontSize == o.fontSize &&
         decimals == o.decimals && separator == o.separator && min == o.min && max == o.max &&
         maxEditLen == o.maxEditLen && multiLine == o.multiLine && wordWrap == o.wordWrap &&
         buttonText == o.buttonText && checkCenter == o.checkCenter && checkText == o.checkText && sameList &&
         comboEditable == o.comboEditable && formula == o.formula && border == o.border &&
         borderColor == o.borderColor && borderStyle == o.borderStyle;
}

namespace {

bool IsNumberType(int16_t t) {
  return t == CellTypeFloat || t == CellTypeInteger || t == CellTypeCurrency || t == CellTypeNumber;
}

// Counts characters by skipping continuation bytes, those whose top two bits are 10. "é" takes two
// bytes in UTF-8 and counts as one.
size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Cuts just before the byte that starts character number chars + 1, so a multi-byte character is
// never split. With chars = 2, "aéb" gives "aé", which is three bytes. Shorter text comes back
// whole.
std::string Utf8Left(std::string_view s, size_t chars) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (n == chars) return std::string(s.substr(0, i));
      ++n;
    }
  }
  return std::string(s);
}

// Empty text gives no fields at all, but otherwise there is one field more than there are tabs:
// "a\t" gives "a" and "", and "a\t\tb" keeps the empty field in the middle.
std::vector<std::string> SplitTabs(std::string_view s) {
  std::vector<std::string> out;
  if (s.empty()) return out;
  size_t start = 0;
  for (;;) {
    const size_t p = s.find('\t', start);
    if (p == std::string_view::npos) {
      out.emplace_back(s.substr(start));
      break;
    }
    out.emplace_back(s.substr(start, p - start));
    start = p + 1;
  }
  return out;
}

// Packs the column into the high half and the row into the low half, so column 2, row 3 gives
// 0x0000000200000003. Both go through uint32_t first, otherwise a negative row would be
// sign-extended over the column's bits.
uint64_t GuardKey(int32_t col, int32_t row) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(col)) << 32) | static_cast<uint32_t>(row);
}

uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

// Styles a cell may share: equal in every field as the file writes them,
// so numbers by their bits (-0 writes as "-0") and a missing list apart
// from an empty one (the writer tells them apart). A shared list of the
// same items serves as well as the cell's own.
bool Interchangeable(const CellStyle& a, const CellStyle& b) {
  // Unlike CellStyle's own comparison, a null list matches only another null list here.
  const bool sameList = a.list == b.list || (a.list && b.list && *a.list == *b.list);
  return a.type == b.type && a.hAlign == b.hAlign && a.vAlign == b.vAlign && a.lock == b.lock &&
         a.backColor == b.backColor && a.foreColor == b.foreColor && a.fontBold == b.fontBold &&
         Bits(a.fontSize) == Bits(b.fontSize) && a.decimals == b.decimals && a.separator == b.separator &&
         Bits(a.min) == Bits(b.min) && Bits(a.max) == Bits(b.max) && a.maxEditLen == b.maxEditLen &&
         a.multiLine == b.multiLine && a.wordWrap == b.wordWrap && a.buttonText == b.buttonText &&
         a.checkCenter == b.checkCenter && a.checkText == b.checkText && sameList &&
         a.comboEditable == b.comboEditable && a.formula == b.formula && a.border == b.border &&
         a.borderColor == b.borderColor && a.borderStyle == b.borderStyle;
}

// Styles that Interchangeable accepts must hash alike, because Shared looks only among entries
// with the same hash. The reverse need not hold: a collision costs one more comparison and nothing
// else.
uint64_t StyleHash(const CellStyle& s) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; h ^= h >> 29; };
  // Packs the small fields side by side: three 16-bit values at bits 0, 16 and 32, then one bit
  // for each flag from 48 to 54. The casts to uint16_t keep a negative value from spilling into
  // its neighbours.
  mix(static_cast<uint16_t>(s.type) | static_cast<uint64_t>(static_cast<uint16_t>(s.hAlign)) << 16 |
      static_cast<uint64_t>(static_cast<uint16_t>(s.vAlign)) << 32 | static_cast<uint64_t>(s.lock) << 48 |
      static_cast<uint64_t>(s.fontBold) << 49 | static_cast<uint64_t>(s.separator) << 50 |
      static_cast<uint64_t>(s.multiLine) << 51 | static_cast<uint64_t>(s.wordWrap) << 52 |
      static_cast<uint64_t>(s.checkCenter) << 53 | static_cast<uint64_t>(s.comboEditable) << 54);
  mix(static_cast<uint32_t>(s.backColor) | static_cast<uint64_t>(static_cast<uint32_t>(s.foreColor)) << 32);
  mix(Bits(s.fontSize));
  mix(Bits(s.min));
  mix(Bits(s.max));
  mix(static_cast<uint16_t>(s.decimals) | static_cast<uint64_t>(static_cast<uint32_t>(s.maxEditLen)) << 16);
  mix(static_cast<uint16_t>(s.border) | static_cast<uint64_t>(static_cast<uint16_t>(s.borderStyle)) << 16 |
      static_cast<uint64_t>(static_cast<uint32_t>(s.borderColor)) << 32);
  mix(std::hash<std::string>{}(s.buttonText));
  mix(std::hash<std::string>{}(s.checkText));
  mix(std::hash<std::string>{}(s.formula));
  // Only the length of the list is mixed in, with 0 for no list and 1 for an empty one. Lists of
  // equal length but different items share a hash and are told apart by Interchangeable.
  mix(s.list ? s.list->size() + 1 : 0);
  return h;
}

// A few old-to-new styles of one block change: a block's cells share few
// styles, so most are found here; past its few the shared look-up serves.
class StyleMemo {
 public:
  // Looks for the pair of old style and key. The key tells apart changes that vary within one
  // block, such as the border sides in SetCellBorder; a caller whose change is uniform passes 0.
  // Styles are compared by address, so the memo is valid only while none of them is dropped.
  const CellStyle* Find(const CellStyle* from, int32_t key) const {
    for (size_t i = 0; i < n_; ++i)
      if (from_[i] == from && key_[i] == key) return to_[i];
    return nullptr;
  }
  void Keep(const CellStyle* from, int32_t key, const CellStyle* to) {
    // A full memo ignores further pairs, and their cells then go through Shared each time with the
    // same result.
    if (n_ == kSize) return;
    from_[n_] = from, key_[n_] = key, to_[n_] = to;
    ++n_;
  }

 private:
  static constexpr size_t kSize = 16;
  size_t n_ = 0;
  std::array<const CellStyle*, kSize> from_{}, to_{};
  std::array<int32_t, kSize> key_{};
};

}  // namespace

// Accepts the whole text as one finite number or returns false and leaves *value alone. Spaces and
// tabs around it are ignored and thousands commas are dropped, so " 1,234.5 " is cleaned to
// "1234.5" and gives 1234.5. Empty or blank text is not a number.
bool ParseNumber(std::string_view text, double* value) {
  std::string s = vb::NarrowNumberText(text);
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return false;
  size_t e = s.find_last_not_of(" \t");
  s = s.substr(b, e - b + 1);
  std::string clean;
  clean.reserve(s.size());
  bool seenPoint = false, seenExp = false, seenDigit = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == ',') {
      // thousands commas only between digits of the integer part
      if (seenPoint || seenExp || !seenDigit || i + 1 >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i + 1])))
        return false;
      continue;
    }
    if (c == '.') seenPoint = true;
    if (c == 'e' || c == 'E') seenExp = true;
    if (std::isdigit(static_cast<unsigned char>(c))) seenDigit = true;
    clean += c;
  }
  // in groups of three: "10,0" is a slip of the keyboard, not one hundred
  if (!vb::CommasGroupThousands(s)) return false;
  // std::from_chars does not take a leading plus sign, so it is removed first.
  if (!clean.empty() && clean[0] == '+') clean.erase(0, 1);
  if (clean.empty()) return false;
  double v = 0;
  const char* first = clean.data();
  const char* last = first + clean.size();
  auto res = std::from_chars(first, last, v);
  // from_chars stops at the first character it cannot use, so "12abc" is caught by the test on
  // res.ptr. It also reads "inf" and "nan", which isfinite turns away, and the assignment below
  // turns -0 into plain 0.
  if (res.ec != std::errc() || res.ptr != last || !std::isfinite(v)) return false;
  *value = v == 0 ? 0.0 : v;
  return true;
}

// Both limits belong to the range. Empty text, text that is no number and cells of other types
// count as inside, so a caller has to check readability separately, as CommitUserText does with
// the flag from Normalise.
bool OutsideRange(const CellStyle& style, std::string_view value) {
  double v = 0;
  return IsNumberType(style.type) && !value.empty() && ParseNumber(value, &v) && (v < style.min || v > style.max);
}

// Builds a format pattern from the style. With two decimals and a separator the pattern is
// "#,##0.00" for display and "0.00" when forEdit is set, since stored and edited text carries no
// commas. Integer cells use no decimals whatever the style says.
std::string FormatNumber(double v, int16_t type, int16_t decimals, bool separator, bool forEdit) {
  if (type == CellTypeInteger) decimals = 0;
  decimals = std::clamp<int16_t>(decimals, 0, 14);
  std::string pattern = (separator && !forEdit) ? "#,##0" : "0";
  if (decimals > 0) pattern += "." + std::string(static_cast<size_t>(decimals), '0');
  std::string s = vb::Format(v, pattern);
  // a value that rounds to zero shows without its sign
  if (!s.empty() && s[0] == '-' && s.find_first_not_of("-0.,") == std::string::npos) s.erase(0, 1);
  return s;
}

// Counts in base 26 without a zero digit, hence the col - 1 in both steps. For 28 the first
// remainder is 27 % 26 = 1, "B", and 27 / 26 = 1 leaves "A" in front, giving "AB"; 26 gives "Z".
// Zero and negative numbers give empty text.
std::string ColumnLetters(int32_t col) {
  std::string s;
  while (col > 0) {
    const int32_t r = (col - 1) % 26;
    s.insert(s.begin(), static_cast<char>('A' + r));
    col = (col - 1) / 26;
  }
  return s;
}

// ---------------------------------------------------------------- layout

Sheet::Sheet(Unsized)
    : colDefault_(1), colWidth_(1, 8.57), rowHeight_(1, 13.0), colHidden_(1, 0), rowHidden_(1, 0) {
  cells_.emplace_back(std::string(), Shared(CellStyle{}));
}

// Copied through a move so that the cells, which cannot be assigned (their
// style is a reference), are made anew with the copy's shared styles.
Sheet& Sheet::operator=(const Sheet& other) {
  // The copy is finished before this sheet is touched, so a failure while copying leaves the old
  // content in place. Assigning a sheet to itself does nothing.
  if (this != &other) {
    Sheet copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// Returns the one kept style that is interchangeable with the given one, adding it if there is
// none. Each style has its own allocation, so the reference survives growth of styles_ and ends
// only when TrimStyles drops the style.
const CellStyle& Sheet::Shared(const CellStyle& style) {
  const uint64_t h = StyleHash(style);
  for (auto [at, end] = styleIndex_.equal_range(h); at != end; ++at)
    if (Interchangeable(*at->second, style)) return *at->second;
  auto kept = std::make_shared<const CellStyle>(style);
  const CellStyle* p = kept.get();
  styles_.push_back(std::move(kept));
  styleIndex_.emplace(h, p);
  return *p;
}

// The cell is made anew in its place (a reference cannot be set again);
// pointers to it stay good, as the new cell transparently replaces it.
void Sheet::PutCell(Cell& cell, std::string value, const CellStyle& shared) {
  // The value was passed by value, so it is already out of the old cell when that is destroyed,
  // even if the caller moved it from this very cell. The shared style lies outside the cell and is
  // not touched.
  std::destroy_at(&cell);
  std::construct_at(&cell, std::move(value), shared);
}

// Scans every cell, so it runs only once styles_ has grown to the threshold. A style known only
// through a raw pointer counts as unused; callers therefore trim first and take pointers from
// Shared afterwards.
void Sheet::TrimStyles() {
  if (styles_.size() < trimStylesAt_) return;
  std::unordered_set<const CellStyle*> used;
  for (const Cell& c : cells_) used.insert(&c.style);
  std::erase_if(styles_, [&](const std::shared_ptr<const CellStyle>& p) { return !used.contains(p.get()); });
  // The index holds plain pointers to the styles just dropped, so it is rebuilt from those that
  // remain.
  styleIndex_.clear();
  for (const auto& p : styles_) styleIndex_.emplace(StyleHash(*p), p.get());
  // Waiting until the number of styles has doubled keeps the scans rare: with 5000 survivors the
  // next one comes at 10000, with 1000 it comes at the floor of 4096.
  trimStylesAt_ = std::max<size_t>(4096, 2 * styles_.size());
}

// Gives one shared style per column, header columns included, so the result is indexed by ColIndex
// and not by column number.
std::vector<const CellStyle*> Sheet::ColumnStyles() {
  std::vector<const CellStyle*> out;
  out.reserve(colDefault_.size());
  for (const CellStyle& d : colDefault_) out.push_back(&Shared(d));
  return out;
}

// A new sheet is small; windows size their grids as they load.
Sheet::Sheet() : Sheet(Unsized{}) { Resize(10, 10, 1, 1); }

// Changes the counts of data and header rows and columns together, keeping every cell, width,
// height and hidden flag that still has a place. Sizes out of range are clamped, not refused. With
// makeCells false the old cells are discarded and cells_ stays empty until MakeCells fills it.
void Sheet::Resize(int32_t newCols, int32_t newRows, int32_t newHeaderCols, int32_t newHeaderRows, bool makeCells) {
  newCols = std::clamp(newCols, 0, kMaxSheetCols);
  newRows = std::clamp(newRows, 0, kMaxSheetRows);
  newHeaderCols = std::clamp(newHeaderCols, 1, kMaxHeaderCols);
  newHeaderRows = std::clamp(newHeaderRows, 1, kMaxHeaderRows);
  // beyond the cell bound the row count is cut, never the memory
  if (static_cast<int64_t>(newCols + newHeaderCols) * (newRows + newHeaderRows) > kMaxSheetCells)
    newRows = static_cast<int32_t>(kMaxSheetCells / (newCols + newHeaderCols)) - newHeaderRows;
  const int32_t oldStride = Stride();
  const int32_t oldRowsTotal = headerRows_ + maxRows_;
  const int32_t newStride = newHeaderCols + newCols;
  const int32_t newRowsTotal = newHeaderRows + newRows;

  std::vector<CellStyle> newColDefault(static_cast<size_t>(newStride), sheetDefault_);
  std::vector<double> newColWidth(static_cast<size_t>(newStride), defaultColWidth_);
  std::vector<uint8_t> newColHidden(static_cast<size_t>(newStride), 0);
  // header columns keep their index from the left, data columns their number
  auto mapCol = [&](int32_t ci) -> int32_t {
    if (ci < headerCols_) return ci < newHeaderCols ? ci : -1;
    const int32_t c = ci - headerCols_ + 1;
    return c <= newCols ? newHeaderCols - 1 + c : -1;
  };
  auto mapRow = [&](int32_t ri) -> int32_t {
    if (ri < headerRows_) return ri < newHeaderRows ? ri : -1;
    const int32_t r = ri - headerRows_ + 1;
    return r <= newRows ? newHeaderRows - 1 + r : -1;
  };
  for (int32_t ci = 0; ci < oldStride; ++ci) {
    const int32_t n = mapCol(ci);
    if (n < 0) continue;
    newColDefault[n] = colDefault_[ci];
    newColWidth[n] = colWidth_[ci];
    newColHidden[n] = colHidden_[ci];
  }
  std::vector<double> newRowHeight(static_cast<size_t>(newRowsTotal), defaultRowHeight_);
  std::vector<uint8_t> newRowHidden(static_cast<size_t>(newRowsTotal), 0);
  // Where each new row and column was (-1: new). The maps are one to one,
  // so each cell is made once, moved from its old place or made with its
  // column's style: the same cells in the same places as making every cell
  // with its column's style and moving the old ones over it, without
  // making each kept cell twice.
  std::vector<int32_t> oldColOf(static_cast<size_t>(newStride), -1);
  for (int32_t ci = 0; ci < oldStride; ++ci)
    if (const int32_t n = mapCol(ci); n >= 0) oldColOf[n] = ci;
  std::vector<int32_t> oldRowOf(static_cast<size_t>(newRowsTotal), -1);
  for (int32_t ri = 0; ri < oldRowsTotal; ++ri) {
    const int32_t nr = mapRow(ri);
    if (nr < 0) continue;
    oldRowOf[nr] = ri;
    newRowHeight[nr] = rowHeight_[ri];
    newRowHidden[nr] = rowHidden_[ri];
  }
  // Has to come before newColShared is filled, because the styles it will point to may not be used
  // by a cell yet and would be trimmed.
  TrimStyles();
  std::vector<const CellStyle*> newColShared(static_cast<size_t>(newStride), nullptr);
  std::vector<Cell> newCells;
  if (makeCells) newCells.reserve(static_cast<size_t>(newStride) * newRowsTotal);
  for (int32_t nr = 0; nr < newRowsTotal && makeCells; ++nr) {
    const int32_t ri = oldRowOf[nr];
    for (int32_t nc = 0; nc < newStride; ++nc) {
      const int32_t ci = oldColOf[nc];
      if (ri >= 0 && ci >= 0) {
        newCells.push_back(std::move(cells_[static_cast<size_t>(ri) * oldStride + ci]));
      } else {
        // The column's default style is looked up only when the first new cell of that column
        // needs it, then reused for the rows below.
        if (!newColShared[nc]) newColShared[nc] = &Shared(newColDefault[nc]);
        newCells.emplace_back(std::string(), *newColShared[nc]);
      }
    }
  }
  // The members change only now that everything has been placed: mapCol and mapRow read
  // headerCols_ and headerRows_, and the old cells had to be read with the old stride.
  cells_ = std::move(newCells);
  colDefault_ = std::move(newColDefault);
  colWidth_ = std::move(newColWidth);
  colHidden_ = std::move(newColHidden);
  rowHeight_ = std::move(newRowHeight);
  rowHidden_ = std::move(newRowHidden);
  maxCols_ = newCols;
  maxRows_ = newRows;
  headerCols_ = newHeaderCols;
  headerRows_ = newHeaderRows;
  // spans that no longer fit are dropped
  std::erase_if(spans_, [&](const Span& s) {
    return ColIndex(s.col) < 0 || RowIndex(s.row) < 0 || (s.col >= 1 && s.col + s.cols - 1 > maxCols_) ||
           (s.row >= 1 && s.row + s.rows - 1 > maxRows_);
  });
  // The inner max keeps the upper limit at 1 or more in a sheet without data columns or rows, as
  // std::clamp needs a lower limit that does not exceed the upper.
  activeCol_ = std::clamp(activeCol_, 1, std::max(1, maxCols_));
  activeRow_ = std::clamp(activeRow_, 1, std::max(1, maxRows_));
  topRow_ = std::clamp(topRow_, 1, std::max(1, maxRows_));
  leftCol_ = std::clamp(leftCol_, 1, std::max(1, maxCols_));
  LayoutChanged();
}

// Appends a full grid in row order, each cell empty and with its column's style. It does not check
// for existing cells, so cells_ must be empty, as Resize leaves it with makeCells false.
void Sheet::MakeCells() {
  const std::vector<const CellStyle*> colShared = ColumnStyles();
  const size_t rowsTotal = static_cast<size_t>(headerRows_ + maxRows_);
  cells_.reserve(colShared.size() * rowsTotal);
  for (size_t ri = 0; ri < rowsTotal; ++ri)
    for (const CellStyle* st : colShared) cells_.emplace_back(std::string(), *st);
}

void Sheet::SetMaxCols(int32_t n) { Resize(n, maxRows_, headerCols_, headerRows_); }
void Sheet::SetMaxRows(int32_t n) { Resize(maxCols_, n, headerCols_, headerRows_); }
void Sheet::SetColHeaderRows(int32_t n) { Resize(maxCols_, maxRows_, headerCols_, n); }
void Sheet::SetRowHeaderCols(int32_t n) { Resize(maxCols_, maxRows_, n, headerRows_); }

double Sheet::ColWidth(int32_t col) const {
  const int32_t ci = ColIndex(col);
  return ci < 0 ? defaultColWidth_ : colWidth_[ci];
}
// For -1 every data column gets the width and so do columns that Resize adds later, while header
// columns keep theirs. An unknown column changes no width. Widths are held between 0 and 500.
void Sheet::SetColWidth(int32_t col, double width) {
  width = std::clamp(width, 0.0, 500.0);
  if (col == -1) {
    for (int32_t c = 1; c <= maxCols_; ++c) colWidth_[ColIndex(c)] = width;
    defaultColWidth_ = width;
  } else if (const int32_t ci = ColIndex(col); ci >= 0) {
    colWidth_[ci] = width;
  }
  LayoutChanged();
}
double Sheet::RowHeight(int32_t row) const {
  const int32_t ri = RowIndex(row);
  return ri < 0 ? defaultRowHeight_ : rowHeight_[ri];
}
// Works as SetColWidth does, with -1 also setting the height that InsertRows, DeleteRows and
// Resize give to fresh rows.
void Sheet::SetRowHeight(int32_t row, double height) {
  height = std::clamp(height, 0.0, 1000.0);
  if (row == -1) {
    for (int32_t r = 1; r <= maxRows_; ++r) rowHeight_[RowIndex(r)] = height;
    defaultRowHeight_ = height;
  } else if (const int32_t ri = RowIndex(row); ri >= 0) {
    rowHeight_[ri] = height;
  }
  LayoutChanged();
}
bool Sheet::ColHidden(int32_t col) const {
  const int32_t ci = ColIndex(col);
  return ci >= 0 && colHidden_[ci] != 0;
}
bool Sheet::RowHidden(int32_t row) const {
  const int32_t ri = RowIndex(row);
  return ri >= 0 && rowHidden_[ri] != 0;
}
// Here -1 covers the present data columns only. No default is kept, so columns added later start
// out shown.
void Sheet::SetColHiddenAt(int32_t col, bool hidden) {
  if (col == -1) {
    for (int32_t c = 1; c <= maxCols_; ++c) colHidden_[ColIndex(c)] = hidden;
  } else if (const int32_t ci = ColIndex(col); ci >= 0) {
    colHidden_[ci] = hidden;
  }
  LayoutChanged();
}
void Sheet::SetRowHiddenAt(int32_t row, bool hidden) {
  if (row == -1) {
    for (int32_t r = 1; r <= maxRows_; ++r) rowHidden_[RowIndex(r)] = hidden;
  } else if (const int32_t ri = RowIndex(row); ri >= 0) {
    rowHidden_[ri] = hidden;
  }
  LayoutChanged();
}
void Sheet::SetColHidden(bool hidden) { SetColHiddenAt(col_, hidden); }
void Sheet::SetRowHidden(bool hidden) { SetRowHiddenAt(row_, hidden); }

void Sheet::SetTopRow(int32_t row) {
  const int32_t r = std::clamp(row, 1, std::max(1, maxRows_));
  // Setting the row that is already on top reports no layout change, which spares listeners work
  // during repeated scrolling calls.
  if (r == topRow_) return;
  topRow_ = r;
  LayoutChanged();
}
void Sheet::SetLeftCol(int32_t col) {
  const int32_t c = std::clamp(col, 1, std::max(1, maxCols_));
  if (c == leftCol_) return;
  leftCol_ = c;
  LayoutChanged();
}

// A span that starts outside the sheet, runs past its last column or row, or has a size below 1 is
// ignored, and the spans already there stay as they are.
void Sheet::AddCellSpan(int32_t col, int32_t row, int32_t numCols, int32_t numRows) {
  if (ColIndex(col) < 0 || RowIndex(row) < 0 || numCols < 1 || numRows < 1) return;
  // spans stay inside their own area: header rows, header columns or data
  const int32_t lastCol = ColIndex(col) + numCols - 1;
  const int32_t lastRow = RowIndex(row) + numRows - 1;
  if (lastCol >= Stride() || lastRow >= headerRows_ + maxRows_) return;
  RemoveCellSpan(col, row);
  // a new span replaces those it overlaps
  const int32_t c0 = ColIndex(col), r0 = RowIndex(row);
  std::erase_if(spans_, [&](const Span& s) {
    const int32_t sc = ColIndex(s.col), sr = RowIndex(s.row);
    // Two ranges meet when each starts no later than the other ends. A new span over columns 2 to
    // 4 and an old one over 4 to 5 share column 4, since 4 <= 4 and 5 >= 2; the rows must meet as
    // well.
    return sc <= lastCol && sc + s.cols - 1 >= c0 && sr <= lastRow && sr + s.rows - 1 >= r0;
  });
  spans_.push_back(Span{col, row, numCols, numRows});
  LayoutChanged();
}

void Sheet::RemoveCellSpan(int32_t col, int32_t row) {
  const int32_t ci = ColIndex(col), ri = RowIndex(row);
  const auto before = spans_.size();
  std::erase_if(spans_, [&](const Span& s) { return ColIndex(s.col) == ci && RowIndex(s.row) == ri; });
  if (spans_.size() != before) LayoutChanged();
}

// Finds the span that covers a cell, its anchor included. Spans do not overlap, as AddCellSpan
// removes those in the way, so the first hit is the only one. The pointer is good only until
// spans_ changes.
const Span* Sheet::SpanAt(int32_t col, int32_t row) const {
  const int32_t ci = ColIndex(col), ri = RowIndex(row);
  if (ci < 0 || ri < 0) return nullptr;
  for (const Span& s : spans_) {
    const int32_t sc = ColIndex(s.col), sr = RowIndex(s.row);
    if (ci >= sc && ci < sc + s.cols && ri >= sr && ri < sr + s.rows) return &s;
  }
  return nullptr;
}

// Any of the output pointers may be null. When no span covers the cell, none of them is written.
bool Sheet::GetCellSpan(int32_t col, int32_t row, int32_t* anchorCol, int32_t* anchorRow, int32_t* numCols,
                        int32_t* numRows) const {
  const Span* s = SpanAt(col, row);
  if (!s) return false;
  if (anchorCol) *anchorCol = s->col;
  if (anchorRow) *anchorRow = s->row;
  if (numCols) *numCols = s->cols;
  if (numRows) *numRows = s->rows;
  return true;
}

// ------------------------------------------------------ cell addressing

Cell* Sheet::MutableCellAt(int32_t col, int32_t row) { return const_cast<Cell*>(CellAt(col, row)); }

// Reading with -1 answers for the first row or column. Where no such cell exists, as in a sheet
// without rows, the column's default style answers, and after that the sheet's.
const CellStyle& Sheet::CurStyle() const {
  const int32_t c = col_ == -1 ? 1 : col_;
  const int32_t r = row_ == -1 ? 1 : row_;
  if (const Cell* cell = CellAt(c, r)) return cell->style;
  if (const int32_t ci = ColIndex(c); ci >= 0) return colDefault_[ci];
  return sheetDefault_;
}

// A -1 at either end takes in all data columns or rows, never the headers, and reversed corners
// are swapped. In a sheet of 10 rows, column 5, row -1 to column 2, row 3 becomes columns 2 to 5
// and rows 1 to 10.
void Sheet::NormaliseBlock(int32_t* c1, int32_t* r1, int32_t* c2, int32_t* r2) const {
  if (*c1 == -1 || *c2 == -1) {
    *c1 = 1;
    *c2 = maxCols_;
  }
  if (*r1 == -1 || *r2 == -1) {
    *r1 = 1;
    *r2 = maxRows_;
  }
  if (*c1 > *c2) std::swap(*c1, *c2);
  if (*r1 > *r2) std::swap(*r1, *r2);
}

template <class F>
void Sheet::ForBlock(int32_t c1, int32_t r1, int32_t c2, int32_t r2, F f) {
  NormaliseBlock(&c1, &r1, &c2, &r2);
  for (int32_t r = r1; r <= r2; ++r) {
    if (RowIndex(r) < 0) continue;
    for (int32_t c = c1; c <= c2; ++c) {
      if (ColIndex(c) < 0) continue;
      f(c, r);
    }
  }
}

template <class F>
void Sheet::ForEachAddressed(F f) {
  if (blockMode_)
    ForBlock(col_, row_, col2_, row2_, f);
  else
    ForBlock(col_, row_, col_, row_, f);
}

// Every property setter comes through here. The change runs on a copy of a cell's style, and the
// cell is then pointed at the shared style equal to the result. It may run several times and also
// on default styles, so it must depend on nothing but the style it is given.
void Sheet::ApplyStyle(const std::function<void(CellStyle&)>& change) {
  // -1 also sets the style that later rows and columns start with
  const int32_t c1 = col_, c2 = blockMode_ ? col2_ : col_;
  const int32_t r1 = row_, r2 = blockMode_ ? row2_ : row_;
  const bool allRows = r1 == -1 || r2 == -1;
  const bool allCols = c1 == -1 || c2 == -1;
  // All rows and all columns change the sheet's default and each data column's default. All rows
  // of some columns change only those columns' defaults, and all columns of given rows change just
  // the cells.
  if (allRows && allCols) {
    change(sheetDefault_);
    for (int32_t c = 1; c <= maxCols_; ++c) change(colDefault_[ColIndex(c)]);
  } else if (allRows) {
    for (int32_t c = std::min(c1, c2); c <= std::max(c1, c2); ++c)
      if (const int32_t ci = ColIndex(c); ci >= 0) change(colDefault_[ci]);
  }
  // Comes before the loop because the memo holds raw style pointers, which a trim could leave
  // dangling.
  TrimStyles();
  // The change is the same for every cell of the block, so cells that
  // shared a style share its changed one.
  StyleMemo memo;
  ForEachAddressed([&](int32_t c, int32_t r) {
    Cell* cell = MutableCellAt(c, r);
    const int16_t oldType = cell->style.type;
    const CellStyle* next = memo.Find(&cell->style, 0);
    if (!next) {
      CellStyle changed = cell->style;
      change(changed);
      next = &Shared(changed);
      // Has to happen before Restyle, while cell->style still names the old style that serves as
      // the key.
      memo.Keep(&cell->style, 0, next);
    }
    Restyle(*cell, *next);
    // a new type re-reads the content; a new list keeps it (it may be set before its list)
    if (cell->style.type != oldType) {
      bool ok = true;
      std::string v = Normalise(cell->style, cell->value, &ok);
      // Text that the new type cannot read is dropped, so "abc" becomes empty when its cell turns
      // numeric. The value is written directly, which means no change event for a change of type.
      cell->value = ok ? v : std::string();
    }
  });
  Repaint();
}

// ------------------------------------------------------ properties

void Sheet::SetCellType(int16_t type) {
  // integer cells ignore the decimals, which stay for a later number type
  ApplyStyle([type](CellStyle& s) { s.type = type; });
}
void Sheet::SetLock(bool lock) { ApplyStyle([lock](CellStyle& s) { s.lock = lock; }); }
void Sheet::SetBackColor(int32_t color) {
  // Addressing the whole sheet also sets the colour that cells with -1 as their own colour fall
  // back to, see BackColor. The foreground setter below follows the same rule.
  if (col_ == -1 && row_ == -1) look_.backColor = color;
  ApplyStyle([color](CellStyle& s) { s.backColor = color; });
}
void Sheet::SetForeColor(int32_t color) {
  if (col_ == -1 && row_ == -1) look_.foreColor = color;
  ApplyStyle([color](CellStyle& s) { s.foreColor = color; });
}
int32_t Sheet::BackColor() const {
  const int32_t c = CurStyle().backColor;
  return c == -1 ? look_.backColor : c;
}
int32_t Sheet::ForeColor() const {
  const int32_t c = CurStyle().foreColor;
  return c == -1 ? look_.foreColor : c;
}
void Sheet::SetFontBold(bool b) { ApplyStyle([b](CellStyle& s) { s.fontBold = b; }); }
double Sheet::FontSize() const {
  const double s = CurStyle().fontSize;
  return s > 0 ? s : look_.fontSize;
}
void Sheet::SetFontSize(double points) {
  points = std::clamp(points, 1.0, 200.0);
  // For the whole sheet the size goes into look_ and each addressed cell's own size is reset to 0,
  // which FontSize reads as "use the sheet's". Otherwise old sizes set on single cells would hide
  // the new one.
  if (col_ == -1 && row_ == -1) {
    look_.fontSize = points;
    ApplyStyle([](CellStyle& s) { s.fontSize = 0; });
    return;
  }
  ApplyStyle([points](CellStyle& s) { s.fontSize = points; });
}
void Sheet::SetTypeHAlign(int16_t a) { ApplyStyle([a](CellStyle& s) { s.hAlign = a; }); }
void Sheet::SetTypeVAlign(int16_t a) { ApplyStyle([a](CellStyle& s) { s.vAlign = a; }); }
// Stored text stays as it is; the new count applies when GetText formats it and when a value is
// next set. Decimals rounded away at storing do not come back when the count is raised.
void Sheet::SetTypeFloatDecimalPlaces(int16_t n) {
  n = std::clamp<int16_t>(n, 0, 14);
  ApplyStyle([n](CellStyle& s) { s.decimals = n; });
}
void Sheet::SetTypeFloatMin(double v) { ApplyStyle([v](CellStyle& s) { s.min = v; }); }
void Sheet::SetTypeFloatMax(double v) { ApplyStyle([v](CellStyle& s) { s.max = v; }); }
void Sheet::SetTypeFloatSeparator(bool b) { ApplyStyle([b](CellStyle& s) { s.separator = b; }); }
void Sheet::SetTypeMaxEditLen(int32_t n) {
  n = std::clamp(n, 0, 32767);
  ApplyStyle([n](CellStyle& s) { s.maxEditLen = n; });
}
void Sheet::SetTypeEditMultiLine(bool b) { ApplyStyle([b](CellStyle& s) { s.multiLine = b; }); }
void Sheet::SetTypeTextWordWrap(bool b) { ApplyStyle([b](CellStyle& s) { s.wordWrap = b; }); }
void Sheet::SetTypeButtonText(std::string_view t) {
  std::string text(t);
  ApplyStyle([&text](CellStyle& s) { s.buttonText = text; });
}
void Sheet::SetTypeCheckCenter(bool b) { ApplyStyle([b](CellStyle& s) { s.checkCenter = b; }); }
void Sheet::SetTypeCheckText(std::string_view t) {
  std::string text(t);
  ApplyStyle([&text](CellStyle& s) { s.checkText = text; });
}
std::string Sheet::TypeComboBoxList() const {
  const auto& l = CurStyle().list;
  std::string s;
  if (!l) return s;
  for (size_t i = 0; i < l->size(); ++i) {
    if (i) s += '\t';
    s += (*l)[i];
  }
  return s;
}
void Sheet::SetTypeComboBoxList(std::string_view tabJoined) {
  // The list is built once and all addressed cells share it through the pointer. Empty text gives
  // an empty list, not a missing one.
  auto list = std::make_shared<const std::vector<std::string>>(SplitTabs(tabJoined));
  ApplyStyle([&list](CellStyle& s) { s.list = list; });
}
void Sheet::SetTypeComboBoxEditable(bool b) { ApplyStyle([b](CellStyle& s) { s.comboEditable = b; }); }
int16_t Sheet::TypeComboBoxCount() const {
  const auto& l = CurStyle().list;
  return l ? static_cast<int16_t>(l->size()) : 0;
}
// Compares the stored text with the items and returns the first match, counted from 0, so a
// duplicate item is never reported under its later index. An empty cell, a missing list or text
// not on the list gives -1.
int16_t Sheet::TypeComboBoxCurSel() const {
  const int32_t c = col_ == -1 ? 1 : col_;
  const int32_t r = row_ == -1 ? 1 : row_;
  const Cell* cell = CellAt(c, r);
  if (!cell || !cell->style.list || cell->value.empty()) return -1;
  const auto& l = *cell->style.list;
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] == cell->value) return static_cast<int16_t>(i);
  return -1;
}
// An index outside the list, -1 included, empties the cell. Since the change goes through
// StoreValue, it recalculates and raises the event like any other.
void Sheet::SetTypeComboBoxCurSel(int16_t index) {
  ForEachAddressed([&](int32_t c, int32_t r) {
    Cell* cell = MutableCellAt(c, r);
    std::string v;
    if (cell->style.list && index >= 0 && static_cast<size_t>(index) < cell->style.list->size())
      v = (*cell->style.list)[static_cast<size_t>(index)];
    StoreValue(c, r, v, true);
  });
}
void Sheet::SetFormula(std::string_view f) {
  std::string formula(f);
  if (!formula.empty()) {
    hasFormulas_ = true;
    // A letter followed directly by a digit, as in "A1", names a fixed row, so a change in one row
    // can affect another and StoreValue must recalculate the whole sheet. "A#*2" reads only its
    // own row and leaves the flag alone.
    for (size_t i = 0; i + 1 < formula.size(); ++i)
      if (std::isalpha(static_cast<unsigned char>(formula[i])) && std::isdigit(static_cast<unsigned char>(formula[i + 1])))
        hasAbsFormulas_ = true;
  }
  // ReCalc does nothing until hasFormulas_ is set, so the flags come first, then the style, then
  // the calculation.
  ApplyStyle([&formula](CellStyle& s) { s.formula = formula; });
  if (autoCalc_) ReCalc();
}

// ------------------------------------------------------ content

std::string Sheet::Normalise(const CellStyle& st, std::string_view text, bool* ok) const {
  *ok = true;
  switch (st.type) {
    case CellTypeFloat:
    case CellTypeInteger:
    case CellTypeCurrency:
    case CellTypeNumber: {
      if (text.find_first_not_of(" \t") == std::string_view::npos) return {};
      double v = 0;
      if (!ParseNumber(text, &v)) {
        *ok = false;
        return {};
      }
      // Stored numbers are already rounded to the cell's decimals and carry no commas; GetText
      // adds the separators when the value is read.
      return FormatNumber(v, st.type, st.decimals, false, true);
    }
    case CellTypeCheckBox: {
      // Check boxes store only "0" or "1". Empty text counts as unchecked and any number other
      // than zero as checked, so "2" is stored as "1".
      if (text.empty() || text == "0" || text == "False" || text == "FALSE") return "0";
      double v = 0;
      if (ParseNumber(text, &v)) return v != 0 ? "1" : "0";
      if (text == "True" || text == "TRUE") return "1";
      *ok = false;
      return "0";
    }
    case CellTypeComboBox: {
      // An editable box, or one without items, takes any text. Otherwise the text must equal an
      // item exactly, upper and lower case included.
      if (text.empty() || st.comboEditable || !st.list || st.list->empty()) return std::string(text);
      for (const auto& item : *st.list)
        if (item == text) return item;
      *ok = false;
      return {};
    }
    case CellTypeColor: {
      double v = 0;
      if (text.empty()) return {};
      if (!ParseNumber(text, &v)) {
        *ok = false;
        return {};
      }
      return FormatNumber(v, CellTypeInteger, 0, false, true);
    }
    case CellTypeEdit:
      // The limit counts characters, not bytes, and 0 means no limit. Text that is too long is cut
      // without being reported as an error.
      if (st.maxEditLen > 0 && Utf8Length(text) > static_cast<size_t>(st.maxEditLen)) return Utf8Left(text, static_cast<size_t>(st.maxEditLen));
      return std::string(text);
    default:
      return std::string(text);
  }
}

// The one path for new content that also recalculates and raises the event. Equal text ends it at
// once, so setting the same value twice raises one event. Header cells are stored and repainted
// without recalculation or event.
void Sheet::StoreValue(int32_t col, int32_t row, std::string value, bool raise) {
  Cell* cell = MutableCellAt(col, row);
  if (!cell || cell->value == value) return;
  cell->value = std::move(value);
  const bool dataCell = col >= 1 && row >= 1;
  if (dataCell && autoCalc_ && hasFormulas_) {
    if (hasAbsFormulas_)
      ReCalc();
    else
      RecalcRow(row);
  }
  Repaint();
  // Raised last, so that the handler reads formulas already brought up to date. The handler may
  // change the sheet, so the cell pointer must not be used after this.
  if (raise && dataCell) RaiseChangeGuarded(col, row);
}

// Keeps a handler that writes to its own cell from calling itself without end: the inner write is
// stored, but raises no second event while the first is under way. Writes to other cells still
// raise theirs. The key is removed on an exception too, or that cell would stay silent from then
// on.
void Sheet::RaiseChangeGuarded(int32_t col, int32_t row) {
  const uint64_t key = GuardKey(col, row);
  if (std::find(changeGuard_.begin(), changeGuard_.end(), key) != changeGuard_.end()) return;
  changeGuard_.push_back(key);
  try {
    RaiseChange(col, row);
  } catch (...) {
    std::erase(changeGuard_, key);
    throw;
  }
  std::erase(changeGuard_, key);
}

void Sheet::RaiseChange(int32_t col, int32_t row) {
  if (onChange) onChange(col, row);
}

std::string Sheet::Text() const {
  const int32_t c = col_ == -1 ? 1 : col_;
  const int32_t r = row_ == -1 ? 1 : row_;
  return GetText(c, r);
}

// Text the cell's type cannot read empties the cell. A user's entry is treated differently by
// CommitUserText, which keeps the old content.
void Sheet::SetText(std::string_view text) {
  ForEachAddressed([&](int32_t c, int32_t r) {
    const Cell* cell = CellAt(c, r);
    bool ok = true;
    std::string v = Normalise(cell->style, text, &ok);
    StoreValue(c, r, ok ? std::move(v) : std::string(), true);
  });
}

std::string Sheet::Value() const {
  const int32_t c = col_ == -1 ? 1 : col_;
  const int32_t r = row_ == -1 ? 1 : row_;
  const Cell* cell = CellAt(c, r);
  if (!cell) return {};
  // A check box that was never set holds empty text and still reads as "0".
  if (cell->style.type == CellTypeCheckBox) return cell->value == "1" ? "1" : "0";
  return cell->value;
}

void Sheet::SetValue(std::string_view value) { SetText(value); }

// Number cells are formatted from the stored text with the style's current decimals and separator.
// A missing cell clears *text and returns false, while an empty cell gives empty text and true.
bool Sheet::GetText(int32_t col, int32_t row, std::string* text) const {
  const Cell* cell = CellAt(col, row);
  if (!cell) {
    text->clear();
    return false;
  }
  const CellStyle& st = cell->style;
  if (IsNumberType(st.type) && !cell->value.empty()) {
    double v = 0;
    if (ParseNumber(cell->value, &v)) {
      *text = FormatNumber(v, st.type, st.decimals, st.separator, false);
      return true;
    }
  }
  if (st.type == CellTypeCheckBox) {
    *text = cell->value == "1" ? "1" : "0";
    return true;
  }
  *text = cell->value;
  return true;
}

std::string Sheet::GetText(int32_t col, int32_t row) const {
  std::string s;
  GetText(col, row, &s);
  return s;
}

void Sheet::SetText(int32_t col, int32_t row, std::string_view text) {
  const Cell* cell = CellAt(col, row);
  if (!cell) return;
  bool ok = true;
  std::string v = Normalise(cell->style, text, &ok);
  StoreValue(col, row, ok ? std::move(v) : std::string(), true);
}

// Goes by the stored text and not the type, so an edit cell holding "12" gives 12. Empty or
// unreadable content returns false and leaves *value as it was.
bool Sheet::GetFloat(int32_t col, int32_t row, double* value) const {
  const Cell* cell = CellAt(col, row);
  if (!cell || cell->value.empty()) return false;
  return ParseNumber(cell->value, value);
}

// Goes through text so that the cell's type, decimals and change event apply as for any other
// entry.
void Sheet::SetFloat(int32_t col, int32_t row, double value) { SetText(col, row, vb::CStr(value)); }

// Rounds to the nearest whole number, halves away from zero, so 2.5 gives 3. The range is tested
// first because the cast of a larger number would not fit; both limits are whole, so rounding
// cannot step past them.
bool Sheet::GetInteger(int32_t col, int32_t row, int32_t* value) const {
  double v = 0;
  if (!GetFloat(col, row, &v) || v < -2147483648.0 || v > 2147483647.0) return false;
  *value = static_cast<int32_t>(std::llround(v));
  return true;
}

void Sheet::SetInteger(int32_t col, int32_t row, int32_t value) { SetText(col, row, std::to_string(value)); }

// Gives the text to draw, which can differ from the content: a check box shows its caption and not
// 0 or 1, a button its caption or else its value, and a colour cell no text.
std::string Sheet::DisplayText(int32_t col, int32_t row) const {
  const Cell* cell = CellAt(col, row);
  if (!cell) return {};
  if (col < 1 || row < 1) return HeaderText(col, row);
  switch (cell->style.type) {
    case CellTypeCheckBox:
      return cell->style.checkText;
    case CellTypeButton:
      return cell->style.buttonText.empty() ? cell->value : cell->style.buttonText;
    case CellTypeColor:
      return {};
    default:
      return GetText(col, row);
  }
}

// A header cell's own text wins. Automatic numbers or letters appear only in the header row and
// header column next to the data; further header rows and columns stay blank unless filled.
std::string Sheet::HeaderText(int32_t col, int32_t row) const {
  const Cell* cell = CellAt(col, row);
  if (!cell) return {};
  if (!cell->value.empty()) return cell->value;
  const int32_t ri = RowIndex(row), ci = ColIndex(col);
  if (ri == headerRows_ - 1 && col >= 1) {
    if (colHeaderDisplay_ == DispLetters) return ColumnLetters(col);
    if (colHeaderDisplay_ == DispNumbers) return std::to_string(col);
  }
  if (ci == headerCols_ - 1 && row >= 1) {
    if (rowHeaderDisplay_ == DispNumbers) return std::to_string(row);
    if (rowHeaderDisplay_ == DispLetters) return ColumnLetters(row);
  }
  return {};
}

// Decides about user edits only; the setters ignore it. A lock counts only while the sheet is
// protected, and a formula cell is closed because the next calculation would overwrite the entry.
bool Sheet::IsEditable(int32_t col, int32_t row) const {
  if (col < 1 || row < 1) return false;
  const Cell* cell = CellAt(col, row);
  if (!cell) return false;
  // row mode highlights the row but still edits; the selection modes only select
  if (operationMode_ == OperationModeReadOnly || operationMode_ == OperationModeSingle ||
      operationMode_ == OperationModeMulti || operationMode_ == OperationModeExtended)
    return false;
  if (cell->style.lock && protect_) return false;
  if (cell->style.type == CellTypeStaticText || !cell->style.formula.empty()) return false;
  return true;
}

std::string Sheet::EditText(int32_t col, int32_t row) const {
  const Cell* cell = CellAt(col, row);
  if (!cell) return {};
  return cell->value;
}

// Shows what an entry would be stored as without storing it. *out is written even when the answer
// is false, and the number limits are not checked here.
bool Sheet::NormaliseEntry(int32_t col, int32_t row, std::string_view text, std::string* out) const {
  const Cell* cell = CellAt(col, row);
  if (!cell) return false;
  bool ok = true;
  *out = Normalise(cell->style, text, &ok);
  return ok;
}

// Unlike SetText, a refused entry changes nothing: a cell that is not editable, unreadable text or
// a number outside the limits returns false with the old content kept.
bool Sheet::CommitUserText(int32_t col, int32_t row, std::string_view text) {
  const Cell* cell = CellAt(col, row);
  if (!cell || !IsEditable(col, row)) return false;
  bool ok = true;
  std::string v = Normalise(cell->style, text, &ok);
  if (!ok || OutsideRange(cell->style, v)) return false;
  StoreValue(col, row, std::move(v), true);
  return true;
}

// ------------------------------------------------------------ the sheet

void Sheet::SetReDraw(bool b) {
  redraw_ = b;
  if (b) {
    LayoutChanged();
    Repaint();
  }
}

// Clamps the position into the data area and shrinks the selection to that one cell. SetSelection,
// in contrast, stores its corners exactly as given.
void Sheet::SetActiveCell(int32_t col, int32_t row) {
  activeCol_ = std::clamp(col, 1, std::max(1, maxCols_));
  activeRow_ = std::clamp(row, 1, std::max(1, maxRows_));
  selCol_ = selCol2_ = activeCol_;
  selRow_ = selRow2_ = activeRow_;
  ActiveCellChanged();
  Repaint();
}

void Sheet::SetSelection(int32_t col, int32_t row, int32_t col2, int32_t row2) {
  selCol_ = col;
  selRow_ = row;
  selCol2_ = col2;
  selRow2_ = row2;
  Repaint();
}

bool Sheet::IsBlockSelected() const { return selCol_ != selCol2_ || selRow_ != selRow2_; }

void Sheet::SetAction(int32_t action) {
  switch (action) {
    case ActionActiveCell:
    case ActionGotoCell:
      SetActiveCell(col_ == -1 ? 1 : col_, row_ == -1 ? 1 : row_);
      break;
    case ActionSelectBlock:
      SetSelection(col_, row_, col2_, row2_);
      break;
    case ActionClear:
      if (blockMode_)
        ClearBlock(col_, row_, col2_, row2_);
      else
        ClearBlock(col_, row_, col_, row_);
      break;
    case ActionClearText:
      if (blockMode_)
        ClearTextBlock(col_, row_, col2_, row2_);
      else
        ClearTextBlock(col_, row_, col_, row_);
      break;
    case ActionSort: {
      std::vector<sheet::SortKey> keys;
      for (int i = 1; i <= kMaxSortKeys; ++i) {
        // The first key without an order ends the list, so with orders set for keys 1 and 3 only,
        // key 1 alone is used.
        if (sortKeys_[i].order == SortKeyOrderNone) break;
        keys.push_back(sortKeys_[i]);
      }
      SortRows(col_, row_, col2_, row2_, keys);
      break;
    }
    default:
      throw std::invalid_argument("grid action " + std::to_string(action) + " is not supported");
  }
}

// For a locked cell of a protected sheet the lock colour goes before the cell's own, provided one
// is set. Headers ignore the lock, and a position without a cell gets the grey area colour.
// ShownForeColor decides in the same order.
int32_t Sheet::ShownBackColor(int32_t col, int32_t row) const {
  const Cell* cell = CellAt(col, row);
  if (!cell) return look_.grayAreaBackColor;
  if (col < 1 || row < 1) return cell->style.backColor != -1 ? cell->style.backColor : look_.shadowColor;
  if (cell->style.lock && protect_ && look_.lockBackColor != -1) return look_.lockBackColor;
  return cell->style.backColor != -1 ? cell->style.backColor : look_.backColor;
}

int32_t Sheet::ShownForeColor(int32_t col, int32_t row) const {
  const Cell* cell = CellAt(col, row);
  if (!cell) return look_.foreColor;
  if (col < 1 || row < 1) return cell->style.foreColor != -1 ? cell->style.foreColor : look_.shadowText;
  if (cell->style.lock && protect_ && look_.lockForeColor != -1) return look_.lockForeColor;
  return cell->style.foreColor != -1 ? cell->style.foreColor : look_.foreColor;
}

// ------------------------------------------------------ formulas

namespace {

// Recursive-descent evaluation of + - * / ( ), numbers and references.
class FormulaParser {
 public:
  // Keeps a view of the text and a reference to the look-up function, so both must outlive the
  // parser.
  FormulaParser(std::string_view f, int32_t row, const std::function<double(int32_t, int32_t)>& cell)
      : f_(f), row_(row), cell_(cell) {}
  // Good for one evaluation, since pos_ is not set back. Anything left after the expression makes
  // it fail, as does a result that is not finite: "1+2)" is refused and does not give 3.
  bool Eval(double* out) {
    depth_ = 0;
    double v = 0;
    if (!Expr(&v)) return false;
    Skip();
    if (pos_ != f_.size() || !std::isfinite(v)) return false;
    *out = v;
    return true;
  }

 private:
  void Skip() {
    while (pos_ < f_.size() && f_[pos_] == ' ') ++pos_;
  }
  // Works from left to right, so 8-3-2 gives 3. Products are finished inside Term before anything
  // is added, which is what makes 2+3*4 give 14.
  bool Expr(double* v) {
    if (!Term(v)) return false;
    for (;;) {
      Skip();
      if (pos_ >= f_.size() || (f_[pos_] != '+' && f_[pos_] != '-')) return true;
      const char op = f_[pos_++];
      double r = 0;
      if (!Term(&r)) return false;
      *v = op == '+' ? *v + r : *v - r;
    }
  }
  bool Term(double* v) {
    if (!Factor(v)) return false;
    for (;;) {
      Skip();
      if (pos_ >= f_.size() || (f_[pos_] != '*' && f_[pos_] != '/')) return true;
      const char op = f_[pos_++];
      double r = 0;
      if (!Factor(&r)) return false;
      // Division by zero fails the whole formula, and RecalcRow then leaves the cell empty.
      if (op == '/' && r == 0) return false;
      *v = op == '*' ? *v * r : *v / r;
    }
  }
  bool Factor(double* v) {
    Skip();
    // Each number, reference, sign and bracket counts, and the count does not go down again, so it
    // limits the recursion whatever the text looks like.
    if (pos_ >= f_.size() || ++depth_ > 64) return false;
    const char c = f_[pos_];
    if (c == '-' || c == '+') {
      ++pos_;
      if (!Factor(v)) return false;
      if (c == '-') *v = -*v;
      return true;
    }
    if (c == '(') {
      ++pos_;
      if (!Expr(v)) return false;
      Skip();
      if (pos_ >= f_.size() || f_[pos_] != ')') return false;
      ++pos_;
      return true;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      const size_t start = pos_;
      while (pos_ < f_.size() && (std::isdigit(static_cast<unsigned char>(f_[pos_])) || f_[pos_] == '.')) ++pos_;
      // The scan takes in every digit and point, and ParseNumber decides: "1.2.3" is collected
      // whole and refused.
      return ParseNumber(f_.substr(start, pos_ - start), v);
    }
    if (std::isalpha(static_cast<unsigned char>(c))) {
      int32_t col = 0;
      while (pos_ < f_.size() && std::isalpha(static_cast<unsigned char>(f_[pos_]))) {
        // Reads letters as the reverse of ColumnLetters: "AB" gives 1, then 1 * 26 + 2 = 28. Small
        // letters count as capitals. The test in the loop stops long names before the number can
        // overflow.
        col = col * 26 + (std::toupper(static_cast<unsigned char>(f_[pos_])) - 'A' + 1);
        if (col > kMaxSheetCols) return false;
        ++pos_;
      }
      // A "#" after the letters stands for the row being calculated, so "A#" in row 5 reads A5.
      // Otherwise row digits must follow.
      int32_t row = row_;
      if (pos_ < f_.size() && f_[pos_] == '#') {
        ++pos_;
      } else {
        row = 0;
        size_t digits = 0;
        while (pos_ < f_.size() && std::isdigit(static_cast<unsigned char>(f_[pos_]))) {
          row = row * 10 + (f_[pos_] - '0');
          // With at most eight digits ever added, the row stays below 100 million and fits an
          // int32_t.
          if (++digits > 7) return false;
          ++pos_;
        }
        if (digits == 0) return false;
      }
      *v = cell_(col, row);
      return true;
    }
    return false;
  }

  std::string_view f_;
  size_t pos_ = 0;
  int32_t row_;
  int depth_ = 0;
  const std::function<double(int32_t, int32_t)>& cell_;
};

}  // namespace

bool Sheet::EvalFormula(const std::string& f, int32_t row, double* out) const {
  std::function<double(int32_t, int32_t)> cell = [this](int32_t c, int32_t r) {
    double v = 0;
    // Cells that are empty, missing or hold no number count as 0, so a formula over a partly
    // filled row still gives a result.
    return GetFloat(c, r, &v) ? v : 0.0;
  };
  FormulaParser p(f, row, cell);
  return p.Eval(out);
}

void Sheet::RecalcRow(int32_t row) {
  // two passes so that a formula reading another formula of the row settles
  for (int pass = 0; pass < 2; ++pass) {
    // With A = "B#+1", B = "C#*2" and C holding 3, the first pass works out A from the old B and
    // then sets B to 6; the second sets A to 7.
    for (int32_t c = 1; c <= maxCols_; ++c) {
      Cell* cell = MutableCellAt(c, row);
      if (cell->style.formula.empty()) continue;
      double v = 0;
      std::string text;
      if (EvalFormula(cell->style.formula, row, &v)) {
        bool ok = true;
        text = Normalise(cell->style, vb::CStr(v), &ok);
        if (!ok) text.clear();
      }
      // Written directly and not through StoreValue, which would start another calculation.
      // Formula results therefore raise no change event, and a failed formula leaves its cell
      // empty.
      cell->value = std::move(text);
    }
  }
}

void Sheet::ReCalc() {
  if (!hasFormulas_) return;
  for (int32_t r = 1; r <= maxRows_; ++r) RecalcRow(r);
  Repaint();
}

// ------------------------------------------------ sorting and clearing

int32_t Sheet::SortKey(int i) const { return i >= 1 && i <= kMaxSortKeys ? sortKeys_[i].col : 0; }
int16_t Sheet::SortKeyOrder(int i) const { return i >= 1 && i <= kMaxSortKeys ? sortKeys_[i].order : 0; }
void Sheet::SetSortKey(int i, int32_t col) {
  if (i >= 1 && i <= kMaxSortKeys) sortKeys_[i].col = col;
}
void Sheet::SetSortKeyOrder(int i, int16_t order) {
  if (i >= 1 && i <= kMaxSortKeys) sortKeys_[i].order = order;
}

// Sorts data rows within the given columns only; cells outside them, row heights and hidden flags
// stay where they are. Whole cells move, styles included. Key columns may lie outside the sorted
// columns.
void Sheet::SortRows(int32_t col, int32_t row, int32_t col2, int32_t row2, const std::vector<sheet::SortKey>& keys) {
  NormaliseBlock(&col, &row, &col2, &row2);
  col = std::max(col, 1);
  row = std::max(row, 1);
  col2 = std::min(col2, maxCols_);
  row2 = std::min(row2, maxRows_);
  if (row >= row2 || col > col2 || keys.empty()) return;

  struct KeyValue {
    bool empty = true;
    bool numeric = false;
    double num = 0;
    std::string text;
  };
  const size_t n = static_cast<size_t>(row2 - row + 1);
  std::vector<std::vector<KeyValue>> kv(n);
  for (size_t i = 0; i < n; ++i) {
    for (const auto& k : keys) {
      KeyValue v;
      // A key column that is a header or does not exist counts as empty in every row and so has no
      // effect on the order.
      if (const Cell* cell = CellAt(k.col, row + static_cast<int32_t>(i)); cell && k.col >= 1) {
        v.text = cell->value;
        v.empty = v.text.empty();
        v.numeric = !v.empty && ParseNumber(v.text, &v.num);
      }
      kv[i].push_back(std::move(v));
    }
  }
  std::vector<size_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = i;
  // Equal rows keep their order because the sort is stable. Empty cells return before the
  // direction is looked at, so they come last in both; numbers come before texts when ascending
  // and after them when descending.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    for (size_t k = 0; k < keys.size(); ++k) {
      const KeyValue& x = kv[a][k];
      const KeyValue& y = kv[b][k];
      if (x.empty != y.empty) return y.empty;  // empty cells last
      if (x.empty) continue;
      int cmp = 0;
      if (x.numeric && y.numeric)
        cmp = x.num < y.num ? -1 : (x.num > y.num ? 1 : 0);
      else if (x.numeric != y.numeric)
        cmp = x.numeric ? -1 : 1;  // numbers before texts
      else
        cmp = x.text.compare(y.text) < 0 ? -1 : (x.text == y.text ? 0 : 1);
      if (cmp != 0) return keys[k].order == SortKeyOrderDescending ? cmp > 0 : cmp < 0;
    }
    return false;
  });
  // The rows are copied out first, as writing them back overwrites cells still to be read.
  // order[i] is the old place of new row i: for 3, 1, 2 ascending it is 1, 2, 0. Each copy is used
  // once and can be moved from.
  std::vector<std::vector<Cell>> rows(n);
  for (size_t i = 0; i < n; ++i)
    for (int32_t c = col; c <= col2; ++c) rows[i].push_back(*CellAt(c, row + static_cast<int32_t>(i)));
  for (size_t i = 0; i < n; ++i)
    for (int32_t c = col; c <= col2; ++c) {
      Cell& from = rows[order[i]][static_cast<size_t>(c - col)];
      PutCell(*MutableCellAt(c, row + static_cast<int32_t>(i)), std::move(from.value), from.style);
    }
  Repaint();
}

// Raises no change events. Formulas belong to the style and survive, so with automatic calculation
// on, formula cells in the block are filled again straight away.
void Sheet::ClearTextBlock(int32_t col, int32_t row, int32_t col2, int32_t row2) {
  ForBlock(col, row, col2, row2, [&](int32_t c, int32_t r) {
    Cell* cell = MutableCellAt(c, r);
    cell->value.clear();
  });
  if (autoCalc_) ReCalc();
  Repaint();
}

// Removes content and styles without change events. Cells go back to their column's default style;
// clearing the whole sheet uses the plain style instead and resets the defaults, so that rows
// added later are plain too. Header cells are not reached by -1.
void Sheet::ClearBlock(int32_t col, int32_t row, int32_t col2, int32_t row2) {
  const bool all = (col == -1 || col2 == -1) && (row == -1 || row2 == -1);
  TrimStyles();
  // Taken after the trim, since no cell need be using the plain style yet.
  const CellStyle* plain = all ? &Shared(CellStyle{}) : nullptr;
  std::vector<const CellStyle*> colShared(static_cast<size_t>(Stride()), plain);
  ForBlock(col, row, col2, row2, [&](int32_t c, int32_t r) {
    const CellStyle*& st = colShared[static_cast<size_t>(ColIndex(c))];
    if (!st) st = &Shared(colDefault_[ColIndex(c)]);
    PutCell(*MutableCellAt(c, r), std::string(), *st);
  });
  if (all) {
    sheetDefault_ = CellStyle{};
    for (auto& d : colDefault_) d = CellStyle{};
  }
  Repaint();
}

// The number of rows stays the same, so the last n rows fall off the end. Header columns of the
// moved rows go along, as do heights and hidden flags.
void Sheet::InsertRows(int32_t row, int32_t n) {
  if (row < 1 || row > maxRows_ || n < 1) return;
  n = std::min(n, maxRows_ - row + 1);
  const int32_t stride = Stride();
  const std::vector<const CellStyle*> colShared = ColumnStyles();
  // Runs from the bottom up so that no row is overwritten before it has been moved. Inserting 2
  // rows at row 4 of 10 puts row 8 into 10, then 7 into 9, down to 4 into 6, and leaves rows 4 and
  // 5 to be made blank.
  for (int32_t r = maxRows_; r >= row + n; --r) {
    const int32_t to = RowIndex(r), from = RowIndex(r - n);
    for (int32_t ci = 0; ci < stride; ++ci) {
      Cell& moved = cells_[static_cast<size_t>(from) * stride + ci];
      PutCell(cells_[static_cast<size_t>(to) * stride + ci], std::move(moved.value), moved.style);
    }
    rowHeight_[to] = rowHeight_[from];
    rowHidden_[to] = rowHidden_[from];
  }
  for (int32_t r = row; r < row + n; ++r) {
    const int32_t ri = RowIndex(r);
    for (int32_t ci = 0; ci < stride; ++ci)
      PutCell(cells_[static_cast<size_t>(ri) * stride + ci], {}, *colShared[static_cast<size_t>(ci)]);
    rowHeight_[ri] = defaultRowHeight_;
    rowHidden_[ri] = 0;
  }
  LayoutChanged();
}

// The mirror of InsertRows: rows below move up and n blank rows fill the end, with the count
// unchanged.
void Sheet::DeleteRows(int32_t row, int32_t n) {
  if (row < 1 || row > maxRows_ || n < 1) return;
  n = std::min(n, maxRows_ - row + 1);
  const int32_t stride = Stride();
  const std::vector<const CellStyle*> colShared = ColumnStyles();
  // Runs from the top down, again so that each source is read before it is overwritten. Deleting 2
  // rows at row 4 of 10 moves 6 to 4 and so on up to 10 to 8, and rows 9 and 10 become blank.
  for (int32_t r = row; r + n <= maxRows_; ++r) {
    const int32_t to = RowIndex(r), from = RowIndex(r + n);
    for (int32_t ci = 0; ci < stride; ++ci) {
      Cell& moved = cells_[static_cast<size_t>(from) * stride + ci];
      PutCell(cells_[static_cast<size_t>(to) * stride + ci], std::move(moved.value), moved.style);
    }
    rowHeight_[to] = rowHeight_[from];
    rowHidden_[to] = rowHidden_[from];
  }
  for (int32_t r = maxRows_ - n + 1; r <= maxRows_; ++r) {
    const int32_t ri = RowIndex(r);
    for (int32_t ci = 0; ci < stride; ++ci)
      PutCell(cells_[static_cast<size_t>(ri) * stride + ci], {}, *colShared[static_cast<size_t>(ci)]);
    rowHeight_[ri] = defaultRowHeight_;
    rowHidden_[ri] = 0;
  }
  LayoutChanged();
}

// Adds the sides in index to each cell's border, or removes them when style is 0, leaving the
// cell's other sides alone.
void Sheet::SetCellBorder(int32_t col, int32_t row, int32_t col2, int32_t row2, int16_t index, int32_t color,
                          int16_t style) {
  int32_t c1 = col, c2 = col2, r1 = row, r2 = row2;
  // Needed before the loop because the outline test compares each cell with the block's real
  // corners, which must not be -1 or reversed.
  NormaliseBlock(&c1, &r1, &c2, &r2);
  TrimStyles();
  StyleMemo memo;
  ForBlock(c1, r1, c2, r2, [&](int32_t c, int32_t r) {
    int16_t mask = index & (kBorderLeft | kBorderRight | kBorderTop | kBorderBottom);
    // An outline gives each cell only the sides it has on the block's edge: the top left cell of a
    // 2 by 2 block gets left and top, and a block of one cell gets all four.
    if (index & kBorderOutline) {
      if (c == c1) mask |= kBorderLeft;
      if (c == c2) mask |= kBorderRight;
      if (r == r1) mask |= kBorderTop;
      if (r == r2) mask |= kBorderBottom;
    }
    Cell* cell = MutableCellAt(c, r);
    // the change differs only by the sides the cell has on the block's edge
    const CellStyle* next = memo.Find(&cell->style, mask);
    if (!next) {
      CellStyle st = cell->style;
      if (style == 0) {
        st.border = static_cast<int16_t>(st.border & ~mask);
      } else {
        st.border = static_cast<int16_t>(st.border | mask);
        st.borderColor = color;
        st.borderStyle = style;
      }
      next = &Shared(st);
      memo.Keep(&cell->style, mask, next);
    }
    Restyle(*cell, *next);
  });
  Repaint();
}

std::string Sheet::ClipText(int32_t col, int32_t row, int32_t col2, int32_t row2) const {
  std::string out;
  // ForBlock is not const, hence the cast; the callback only reads.
  const_cast<Sheet*>(this)->ForBlock(col, row, col2, row2, [&](int32_t c, int32_t r) {
    const int32_t firstCol = (col == -1 || col2 == -1) ? 1 : std::min(col, col2);
    if (c == firstCol && !out.empty()) out += "\r\n";
    if (c != firstCol) out += '\t';
    std::string t = GetText(c, r);
    // Tabs and line breaks inside a cell become spaces, otherwise pasting the text would split
    // that cell into several.
    std::replace(t.begin(), t.end(), '\t', ' ');
    std::replace(t.begin(), t.end(), '\n', ' ');
    std::replace(t.begin(), t.end(), '\r', ' ');
    out += t;
  });
  return out;
}

// Fills cells from the given corner, one line per row and one tab field per column, and drops what
// runs past the last row or column. Each field follows the rules for typed entries, so a refused
// one keeps its old content and the rest goes on.
void Sheet::PasteText(int32_t col, int32_t row, std::string_view text) {
  int32_t r = row;
  size_t start = 0;
  while (start <= text.size() && r <= maxRows_) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A line break at the end of the text does not start another row: "a\tb\r\nc\r\n" fills two
    // rows. An empty line in the middle has no fields, so its row is passed over unchanged.
    if (end == text.size() && line.empty()) break;
    const auto fields = SplitTabs(line);
    for (size_t i = 0; i < fields.size(); ++i) {
      const int32_t c = col + static_cast<int32_t>(i);
      if (c > maxCols_) break;
      if (IsEditable(c, r)) CommitUserText(c, r, fields[i]);
    }
    ++r;
    if (end == text.size()) break;
    start = end + 1;
  }
}

void Sheet::AssignContent(const Sheet& other) {
  // The sheet keeps its own change handler, which the assignment would otherwise replace with the
  // other sheet's.
  auto change = std::move(onChange);
  *this = other;
  onChange = std::move(change);
  // The guard came over with the copy. Keys of events under way in the other sheet would never be
  // removed here and would silence those cells.
  changeGuard_.clear();
  LayoutChanged();
  Repaint();
}

}  // namespace sheet
