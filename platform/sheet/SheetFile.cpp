/*
 * Turns a Sheet into tab-separated UTF-8 text, one record per line, and builds a Sheet from such
 * text. The writer saves styles as differences down a chain: the sheet default against a plain
 * style, a column against the sheet default, a cell against its column. The reader rebuilds the
 * chain from the same bases, so the line order sheet, default, coldef, cell matters. Bad input is
 * thrown as a SheetFormatError with its line number. SaveToFile and LoadFromFile sit on top and
 * turn exceptions into a false result plus a text in lastError_.
 */
#include "platform/sheet/SheetFile.h"

#include "platform/system/system.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <functional>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <system_error>
#include <vector>

namespace sheet {

// A line of 0 or less stands for a fault of the file as a whole, such as its size or encoding, and
// the message then names no line.
SheetFormatError::SheetFormatError(int line, const std::string& message)
    : std::runtime_error(line > 0 ? "シートファイルの " + std::to_string(line) + " 行目が正しくありません: " + message
                                  : "シートファイルが正しくありません: " + message),
      line_(line) {}

// Tabs separate fields and newlines separate lines, so neither may appear raw inside a value. A
// carriage return is escaped too, because the reader drops one from the end of a line. Doubling
// the backslash keeps the text reversible: a backslash followed by the letter t comes back as
// those two characters and not as a tab.
std::string EscapeField(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// Reverses EscapeField. It returns false for a backslash at the end or before an unknown letter,
// and out then holds just the part decoded so far, so callers must check the result before using
// it.
bool UnescapeField(std::string_view s, std::string* out) {
  const size_t first = s.find('\\');
  if (first == std::string_view::npos) {
    out->assign(s);
    return true;
  }
  out->assign(s.substr(0, first));
  out->reserve(s.size());
  for (size_t i = first; i < s.size(); ++i) {
    if (s[i] != '\\') {
      *out += s[i];
      continue;
    }
    // Steps onto the character after the backslash; if the text ends there, the escape is
    // incomplete.
    if (++i >= s.size()) return false;
    switch (s[i]) {
      case '\\': *out += '\\'; break;
      case 't': *out += '\t'; break;
      case 'n': *out += '\n'; break;
      case 'r': *out += '\r'; break;
      default: return false;
    }
  }
  return true;
}

namespace {

// Without a precision, to_chars gives the shortest text that reads back as the same double,
// whatever the locale. That is at most 24 characters, so the buffer is large enough and the result
// needs no error check.
std::string Num(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Returns the fields in which s differs from base, each with a leading tab so the result can be
// appended straight after a line's kind or numbers. An empty result means the styles are equal,
// and callers use it to leave a line out. The base must be the style the reader starts from, or an
// omitted field would come back with another value.
std::string StyleFields(const CellStyle& s, const CellStyle& base) {
  std::string o;
  auto add = [&o](const char* key, const std::string& value) {
    o += '\t';
    o += key;
    o += '=';
    o += EscapeField(value);
  };
  // The keys must match those in ReadStyleField, which refuses a key it does not know. A new style
  // field needs a line in both places.
  if (s.type != base.type) add("t", std::to_string(s.type));
  if (s.hAlign != base.hAlign) add("ha", std::to_string(s.hAlign));
  if (s.vAlign != base.vAlign) add("va", std::to_string(s.vAlign));
  if (s.lock != base.lock) add("lock", s.lock ? "1" : "0");
  if (s.backColor != base.backColor) add("bc", std::to_string(s.backColor));
  if (s.foreColor != base.foreColor) add("fc", std::to_string(s.foreColor));
  if (s.fontBold != base.fontBold) add("bold", s.fontBold ? "1" : "0");
  if (s.fontSize != base.fontSize) add("fs", Num(s.fontSize));
  if (s.decimals != base.decimals) add("dec", std::to_string(s.decimals));
  if (s.separator != base.separator) add("sep", s.separator ? "1" : "0");
  if (s.min != base.min) add("min", Num(s.min));
  if (s.max != base.max) add("max", Num(s.max));
  if (s.maxEditLen != base.maxEditLen) add("len", std::to_string(s.maxEditLen));
  if (s.multiLine != base.multiLine) add("ml", s.multiLine ? "1" : "0");
  if (s.wordWrap != base.wordWrap) add("ww", s.wordWrap ? "1" : "0");
  if (s.buttonText != base.buttonText) add("btn", s.buttonText);
  if (s.checkCenter != base.checkCenter) add("cc", s.checkCenter ? "1" : "0");
  if (s.checkText != base.checkText) add("ct", s.checkText);
  // Equal pointers settle the common case of a shared list; otherwise both must be non-null before
  // the contents are compared.
  const bool listSame = (s.list == base.list) || (s.list && base.list && *s.list == *base.list);
  if (!listSame) {
    // The items are joined with real tabs, which add then escapes. The items a and b become one
    // field whose value is a, backslash, t, b, so the line is not split inside the list.
    std::string joined;
    if (s.list)
      for (size_t i = 0; i < s.list->size(); ++i) {
        if (i) joined += '\t';
        joined += (*s.list)[i];
      }
    add("list", joined);
  }
  if (s.comboEditable != base.comboEditable) add("ced", s.comboEditable ? "1" : "0");
  if (s.formula != base.formula) add("f", s.formula);
  if (s.border != base.border) add("bd", std::to_string(s.border));
  if (s.borderColor != base.borderColor) add("bdc", std::to_string(s.borderColor));
  if (s.borderStyle != base.borderStyle) add("bds", std::to_string(s.borderStyle));
  return o;
}

}  // namespace

// Lines go out in the order the reader needs: version, sheet, default, columns, rows, spans, sort
// keys, cells, end.
std::string SheetWriter::Write(const Sheet& s) {
  std::string o = "KorvelSheet\t" + std::to_string(kSheetFileVersion) + "\n";
  const Sheet::Look& l = s.look_;
  // Unlike the styles, the sheet settings are written in full, so reading them back does not
  // depend on what a new Sheet starts with.
  o += "sheet\tcols=" + std::to_string(s.maxCols_) + "\trows=" + std::to_string(s.maxRows_) +
       "\throws=" + std::to_string(s.headerRows_) + "\thcols=" + std::to_string(s.headerCols_) +
       "\tchs=" + (s.colHeadersShow_ ? "1" : "0") + "\trhs=" + (s.rowHeadersShow_ ? "1" : "0") +
       "\tchd=" + std::to_string(s.colHeaderDisplay_) + "\trhd=" + std::to_string(s.rowHeaderDisplay_) +
       "\tvrows=" + std::to_string(s.visibleRows_) + "\tvcols=" + std::to_string(s.visibleCols_) +
       "\tsb=" + std::to_string(s.scrollBars_) + "\tprotect=" + (s.protect_ ? "1" : "0") +
       "\topmode=" + std::to_string(s.operationMode_) + "\temr=" + (s.editModeReplace_ ? "1" : "0") +
       "\tautocalc=" + (s.autoCalc_ ? "1" : "0") + "\tback=" + std::to_string(l.backColor) +
       "\tfore=" + std::to_string(l.foreColor) + "\tlockback=" + std::to_string(l.lockBackColor) +
       "\tlockfore=" + std::to_string(l.lockForeColor) + "\tshadow=" + std::to_string(l.shadowColor) +
       "\tshadowtext=" + std::to_string(l.shadowText) + "\tshadowdark=" + std::to_string(l.shadowDark) +
       "\tselback=" + std::to_string(l.selBackColor) + "\tselfore=" + std::to_string(l.selForeColor) +
       "\tgrid=" + std::to_string(l.gridColor) + "\tgray=" + std::to_string(l.grayAreaBackColor) +
       "\tfont=" + EscapeField(l.fontName) + "\tfsize=" + Num(l.fontSize) + "\tdefrowh=" + Num(s.defaultRowHeight_) +
       "\tdefcolw=" + Num(s.defaultColWidth_) + "\n";
  const CellStyle plain{};
  if (std::string d = StyleFields(s.sheetDefault_, plain); !d.empty()) o += "default" + d + "\n";

  // every cell, column, row is written with its grid number
  auto extCol = [&](int32_t ci) { return ci < s.headerCols_ ? (ci == s.headerCols_ - 1 ? 0 : kSpreadHeader + ci) : ci - s.headerCols_ + 1; };
  // The last header row is number 0, header rows above it count up from kSpreadHeader, and data
  // rows start at 1. With two header rows, index 0 gives kSpreadHeader, index 1 gives 0 and index
  // 2 gives 1. Columns work the same way.
  auto extRow = [&](int32_t ri) { return ri < s.headerRows_ ? (ri == s.headerRows_ - 1 ? 0 : kSpreadHeader + ri) : ri - s.headerRows_ + 1; };
  const int32_t stride = s.Stride();
  const int32_t rowsTotal = s.headerRows_ + s.maxRows_;
  for (int32_t ci = 0; ci < stride; ++ci) {
    const int32_t c = extCol(ci);
    if (std::string d = StyleFields(s.colDefault_[ci], s.sheetDefault_); !d.empty())
      o += "coldef\t" + std::to_string(c) + d + "\n";
    // The reader fills all widths with the default before any colw line, so just the differing
    // ones need a line. Row heights are treated alike below.
    if (s.colWidth_[ci] != s.defaultColWidth_) o += "colw\t" + std::to_string(c) + "\t" + Num(s.colWidth_[ci]) + "\n";
    if (s.colHidden_[ci]) o += "colhide\t" + std::to_string(c) + "\n";
  }
  for (int32_t ri = 0; ri < rowsTotal; ++ri) {
    const int32_t r = extRow(ri);
    if (s.rowHeight_[ri] != s.defaultRowHeight_) o += "rowh\t" + std::to_string(r) + "\t" + Num(s.rowHeight_[ri]) + "\n";
    if (s.rowHidden_[ri]) o += "rowhide\t" + std::to_string(r) + "\n";
  }
  for (const Span& sp : s.spans_)
    o += "span\t" + std::to_string(sp.col) + "\t" + std::to_string(sp.row) + "\t" + std::to_string(sp.cols) + "\t" +
         std::to_string(sp.rows) + "\n";
  // Sort keys count from 1, so slot 0 is not written. A key with both column and order 0 is unset
  // and gets no line.
  for (int i = 1; i <= kMaxSortKeys; ++i)
    if (s.sortKeys_[i].col != 0 || s.sortKeys_[i].order != 0)
      o += "sortkey\t" + std::to_string(i) + "\t" + std::to_string(s.sortKeys_[i].col) + "\t" +
           std::to_string(s.sortKeys_[i].order) + "\n";
  for (int32_t ri = 0; ri < rowsTotal; ++ri) {
    for (int32_t ci = 0; ci < stride; ++ci) {
      // Cells lie row by row with the header rows and columns included, so the index is row times
      // stride plus column.
      const Cell& cell = s.cells_[static_cast<size_t>(ri) * stride + ci];
      // A cell that looks like its column and holds no value gets no line at all, which keeps a
      // large, mostly blank sheet small.
      std::string d = StyleFields(cell.style, s.colDefault_[ci]);
      if (d.empty() && cell.value.empty()) continue;
      o += "cell\t" + std::to_string(extCol(ci)) + "\t" + std::to_string(extRow(ri)) + d;
      if (!cell.value.empty()) o += "\tv=" + EscapeField(cell.value);
      o += "\n";
    }
  }
  // The count of the lines before it: a line lost or added on the way (a
  // blank cell is no line at all) is seen by the reader.
  o += "end\tlines=" + std::to_string(std::count(o.begin(), o.end(), '\n')) + "\n";
  return o;
}

namespace {

// Up to nine digits after an optional minus, the numbers nearly every line
// holds, read as from_chars reads them (leading zeros, "-0"); false for
// anything else, which from_chars then reads or refuses.
bool ShortInt(std::string_view t, int64_t* v) {
  // Serves both as the index of the first digit and as the sign flag used at the end.
  const size_t from = !t.empty() && t[0] == '-' ? 1 : 0;
  // Refuses the empty text and a lone minus. Nine digits give at most 999999999, so the sum below
  // cannot overflow.
  if (t.size() == from || t.size() - from > 9) return false;
  int64_t n = 0;
  for (size_t i = from; i < t.size(); ++i) {
    // The subtraction is unsigned, so a character below '0' wraps to a huge number and the single
    // test against 9 catches both sides.
    const unsigned d = static_cast<unsigned char>(t[i]) - static_cast<unsigned>('0');
    if (d > 9) return false;
    n = n * 10 + d;
  }
  *v = from ? -n : n;
  return true;
}

// Parses the fields of one line and reports faults under that line's number. Numbers must use up
// the whole field, and their bounds are inclusive.
class LineReader {
 public:
  explicit LineReader(int line) : line_(line) {}
  // Being noreturn, it lets Bool end on a Fail without a return value.
  [[noreturn]] void Fail(const std::string& m) const { throw SheetFormatError(line_, m); }

  // The range is tested on 64 bits before the cast. The bounds callers pass all lie within
  // int32_t, so the cast cannot change the value.
  int32_t Int(std::string_view t, int64_t lo, int64_t hi, const char* what) const {
    int64_t v = 0;
    if (!ShortInt(t, &v)) {
      auto r = std::from_chars(t.data(), t.data() + t.size(), v);
      // from_chars stops at the first character it cannot use, so "12x" parses as 12; comparing
      // the end pointer is what refuses it.
      if (r.ec != std::errc() || r.ptr != t.data() + t.size()) Fail(std::string(what) + " が整数ではありません");
    }
    if (v < lo || v > hi) Fail(std::string(what) + " が範囲外です");
    return static_cast<int32_t>(v);
  }
  double Dbl(std::string_view t, double lo, double hi, const char* what) const {
    double v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars accepts "inf" and "nan". NaN must be stopped here, because both range comparisons
    // below are false for it and would let it through.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v))
      Fail(std::string(what) + " が数値ではありません");
    if (v < lo || v > hi) Fail(std::string(what) + " が範囲外です");
    return v;
  }
  bool Bool(std::string_view t, const char* what) const {
    if (t == "1") return true;
    if (t == "0") return false;
    Fail(std::string(what) + " は 0 か 1 です");
  }
  std::string Text(std::string_view t, const char* what) const {
    std::string out;
    if (!UnescapeField(t, &out)) Fail(std::string(what) + " の \\ の使い方が正しくありません");
    return out;
  }

 private:
  int line_;
};

// The fields of a line into f (kept from line to line: no allocation per line).
void SplitFields(std::string_view line, std::vector<std::string_view>& f) {
  // The views point into the caller's text and are valid only as long as that text is. An empty
  // line still gives one empty field, so f[0] exists for any line, and two tabs in a row give an
  // empty field between them.
  f.clear();
  size_t start = 0;
  for (;;) {
    size_t p = line.find('\t', start);
    if (p == std::string_view::npos) {
      f.push_back(line.substr(start));
      return;
    }
    f.push_back(line.substr(start, p - start));
    start = p + 1;
  }
}

constexpr double kLimit = 1e300;
// Colours may take any int32_t value, negative ones included.
constexpr int64_t kColorMin = INT32_MIN;
constexpr int64_t kColorMax = INT32_MAX;

// Applies one key to s and leaves the other fields alone, so s must already hold the base style
// the line was written against. With a null value pointer the key "v" falls through to the
// unknown-key error, which is how default and coldef lines refuse a cell value.
void ReadStyleField(const LineReader& lr, std::string_view key, std::string_view val, CellStyle& s, std::string* value,
                    size_t* listBudget) {
  // The keys are distinct: the value and the type, on nearly every cell
  // line, are asked first.
  if (key == "v" && value) {
    *value = lr.Text(val, "v");
  } else if (key == "t") {
    // The bounds passed to Int also keep the value inside int16_t; widen them with care here and
    // in the other casts.
    s.type = static_cast<int16_t>(lr.Int(val, 0, 20, "t"));
  } else if (key == "ha") {
    s.hAlign = static_cast<int16_t>(lr.Int(val, -1, 2, "ha"));
  } else if (key == "va") {
    s.vAlign = static_cast<int16_t>(lr.Int(val, 0, 2, "va"));
  } else if (key == "lock") {
    s.lock = lr.Bool(val, "lock");
  } else if (key == "bc") {
    s.backColor = lr.Int(val, kColorMin, kColorMax, "bc");
  } else if (key == "fc") {
    s.foreColor = lr.Int(val, kColorMin, kColorMax, "fc");
  } else if (key == "bold") {
    s.fontBold = lr.Bool(val, "bold");
  } else if (key == "fs") {
    s.fontSize = lr.Dbl(val, 0, 200, "fs");
  } else if (key == "dec") {
    s.decimals = static_cast<int16_t>(lr.Int(val, 0, 14, "dec"));
  } else if (key == "sep") {
    s.separator = lr.Bool(val, "sep");
  } else if (key == "min") {
    s.min = lr.Dbl(val, -kLimit, kLimit, "min");
  } else if (key == "max") {
    s.max = lr.Dbl(val, -kLimit, kLimit, "max");
  } else if (key == "len") {
    s.maxEditLen = lr.Int(val, 0, 32767, "len");
  } else if (key == "ml") {
    s.multiLine = lr.Bool(val, "ml");
  } else if (key == "ww") {
    s.wordWrap = lr.Bool(val, "ww");
  } else if (key == "btn") {
    s.buttonText = lr.Text(val, "btn");
  } else if (key == "cc") {
    s.checkCenter = lr.Bool(val, "cc");
  } else if (key == "ct") {
    s.checkText = lr.Text(val, "ct");
  } else if (key == "list") {
    const std::string joined = lr.Text(val, "list");
    std::vector<std::string> items;
    // Empty text means a list with no items, not a list with one empty item.
    if (!joined.empty()) {
      size_t start = 0;
      for (;;) {
        size_t p = joined.find('\t', start);
        items.push_back(joined.substr(start, p == std::string::npos ? std::string::npos : p - start));
        // Tested after each item, so an overlong list stops one past the limit instead of being
        // split to its end.
        if (items.size() > kMaxListItems) lr.Fail("list の項目が多すぎます");
        if (p == std::string::npos) break;
        start = p + 1;
      }
    }
    if (listBudget) {
      // The budget is shared by all styles in the file. It must be compared before the
      // subtraction, since size_t would wrap below zero.
      if (items.size() > *listBudget) lr.Fail("ドロップダウンの項目がファイル全体で多すぎます");
      *listBudget -= items.size();
    }
    // The list is const behind a shared pointer, so copies of the style share one list instead of
    // copying its strings.
    s.list = std::make_shared<const std::vector<std::string>>(std::move(items));
  } else if (key == "ced") {
    s.comboEditable = lr.Bool(val, "ced");
  } else if (key == "f") {
    s.formula = lr.Text(val, "f");
  } else if (key == "bd") {
    s.border = static_cast<int16_t>(lr.Int(val, 0, 15, "bd"));
  } else if (key == "bdc") {
    s.borderColor = lr.Int(val, kColorMin, kColorMax, "bdc");
  } else if (key == "bds") {
    s.borderStyle = static_cast<int16_t>(lr.Int(val, 0, 3, "bds"));
  } else {
    lr.Fail("不明な項目 " + std::string(key.substr(0, 40)));
  }
}

}  // namespace

Sheet SheetReader::Read(std::string_view text) {
  // Whole-file checks come first: size, then an optional byte order mark, which would otherwise
  // become part of the first field and spoil the match with the file's name tag, then the
  // encoding, so no field needs its own UTF-8 check.
  if (text.size() > kMaxSheetFileBytes) throw SheetFormatError(0, "ファイルが大きすぎます");
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (!vb::IsValidUtf8(text)) throw SheetFormatError(0, "UTF-8 の文字として読めないバイトがあります");

  // Sized by the sheet line, which every file has before its first cell:
  // sizing from the empty start gives the cells a default sheet would
  // (its 10 by 10 cells are all default, and the widths and heights are
  // set afresh after the sizing). The cells are made at the first cell
  // line (or the end), each with its column's style by then: the default
  // and column lines before it would only have styled every cell anew.
  Sheet s(Sheet::Unsized{});
  size_t listBudget = kMaxListItemsPerFile;
  bool haveSheet = false, haveEnd = false;
  // The writer gives a cell or a column style one line: a second one is a
  // damaged or hand-merged file, not a later value to take.
  std::vector<uint8_t> seenCell, seenColdef;
  int lineNo = 0;
  size_t pos = 0;
  std::vector<std::string_view> f;
  CellStyle lineStyle;  // a styled cell line's style, kept from line to line
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // After a final newline pos equals the text size and the loop ends, so no extra empty line is
    // counted. The line count in the end line relies on this.
    pos = nl == std::string_view::npos ? text.size() : nl + 1;
    ++lineNo;
    // Accepts files with CRLF line ends. A carriage return that belongs to a value is written
    // escaped, so none is lost here.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const LineReader lr(lineNo);
    if (line.size() > kMaxSheetLineBytes) lr.Fail("行が長すぎます");
    // Once end is read, just blank lines may follow; anything else is an error.
    if (haveEnd) {
      if (!line.empty()) lr.Fail("end の後に行があります");
      continue;
    }
    SplitFields(line, f);
    if (lineNo == 1) {
      if (f.size() != 2 || f[0] != "KorvelSheet") lr.Fail("シートファイルではありません");
      const int32_t version = lr.Int(f[1], 0, 1000000, "版");
      if (version > kSheetFileVersion || version < 1) lr.Fail("この版 (" + std::to_string(version) + ") には対応していません");
      continue;
    }
    const std::string_view kind = f[0];
    // Column and row numbers have no place until the sheet line has sized the arrays, so the other
    // kinds of content line call this before they look at their fields.
    auto needSheet = [&]() {
      if (!haveSheet) lr.Fail("sheet 行より前に " + std::string(kind.substr(0, 20)) + " があります");
    };
    // Returns the grid number, not the array index. The range test is coarse, and ColIndex then
    // decides whether this sheet has the column. After it returns, callers may index with ColIndex
    // without a further test.
    auto colOf = [&](std::string_view t) {
      const int32_t c = lr.Int(t, kSpreadHeader, kMaxSheetCols, "列番号");
      if (s.ColIndex(c) < 0) lr.Fail("列番号 " + std::to_string(c) + " はシートの外です");
      return c;
    };
    auto rowOf = [&](std::string_view t) {
      const int32_t r = lr.Int(t, kSpreadHeader, kMaxSheetRows, "行番号");
      if (s.RowIndex(r) < 0) lr.Fail("行番号 " + std::to_string(r) + " はシートの外です");
      return r;
    };
    // Splits at the first '=', so a value may contain more of them: "f=A1=B1" gives the key f and
    // the value "A1=B1". An empty key is refused, while an empty value is passed on.
    auto keyValues = [&](size_t from, auto&& each) {
      for (size_t i = from; i < f.size(); ++i) {
        const size_t eq = f[i].find('=');
        if (eq == std::string_view::npos || eq == 0) lr.Fail("key=value の形ではありません");
        each(f[i].substr(0, eq), f[i].substr(eq + 1));
      }
    };
    // Cell lines are nearly all of a file: asked first.
    if (kind == "cell") {
      needSheet();
      if (f.size() < 3) lr.Fail("列番号と行番号がありません");
      const int32_t c = colOf(f[1]), r = rowOf(f[2]);
      if (!s.CellsMade()) s.MakeCells();
      const size_t at = static_cast<size_t>(s.RowIndex(r)) * s.Stride() + s.ColIndex(c);
      // The old count is tested: it is 0 on the first line for a cell and 1 on the second, which
      // fails.
      if (seenCell[at]++) lr.Fail("セル (" + std::to_string(c) + ", " + std::to_string(r) + ") の行が二つあります");
      Cell* cell = s.MutableCellAt(c, r);
      // Most cell lines hold the value alone and the cell keeps its
      // column's shared style; style keys give it one of its own.
      bool styled = false;
      keyValues(3, [&](std::string_view k, std::string_view v) {
        if (k == "v") {
          cell->value = lr.Text(v, "v");
          return;
        }
        // The first style key copies the style the cell already has, the base the writer compared
        // with. A later key on the line adds to that copy.
        if (!styled) lineStyle = cell->style, styled = true;
        ReadStyleField(lr, k, v, lineStyle, nullptr, &listBudget);
      });
      if (styled) Sheet::Restyle(*cell, s.Shared(lineStyle));
      // Looks at the resulting style, so a formula taken over from the column counts as well as
      // one on the line itself.
      if (!cell->style.formula.empty()) s.hasFormulas_ = true;
    } else if (kind == "sheet") {
      if (haveSheet) lr.Fail("sheet 行が二つあります");
      haveSheet = true;
      // Used when the sheet line lacks these keys. The four sizes are gathered first because the
      // keys may come in any order and the sizing needs them all.
      int32_t cols = 0, rows = 0, hrows = 1, hcols = 1;
      Sheet::Look& l = s.look_;
      keyValues(1, [&](std::string_view k, std::string_view v) {
        if (k == "cols") cols = lr.Int(v, 0, kMaxSheetCols, "cols");
        else if (k == "rows") rows = lr.Int(v, 0, kMaxSheetRows, "rows");
        else if (k == "hrows") hrows = lr.Int(v, 1, kMaxHeaderRows, "hrows");
        else if (k == "hcols") hcols = lr.Int(v, 1, kMaxHeaderCols, "hcols");
        else if (k == "chs") s.colHeadersShow_ = lr.Bool(v, "chs");
        else if (k == "rhs") s.rowHeadersShow_ = lr.Bool(v, "rhs");
        else if (k == "chd") s.colHeaderDisplay_ = static_cast<int16_t>(lr.Int(v, 0, 2, "chd"));
        else if (k == "rhd") s.rowHeaderDisplay_ = static_cast<int16_t>(lr.Int(v, 0, 2, "rhd"));
        else if (k == "vrows") s.visibleRows_ = lr.Int(v, 0, kMaxSheetRows, "vrows");
        else if (k == "vcols") s.visibleCols_ = lr.Int(v, 0, kMaxSheetCols, "vcols");
        else if (k == "sb") s.scrollBars_ = static_cast<int16_t>(lr.Int(v, 0, 3, "sb"));
        else if (k == "protect") s.protect_ = lr.Bool(v, "protect");
        else if (k == "opmode") s.operationMode_ = static_cast<int16_t>(lr.Int(v, 0, 5, "opmode"));
        else if (k == "emr") s.editModeReplace_ = lr.Bool(v, "emr");
        else if (k == "autocalc") s.autoCalc_ = lr.Bool(v, "autocalc");
        else if (k == "back") l.backColor = lr.Int(v, kColorMin, kColorMax, "back");
        else if (k == "fore") l.foreColor = lr.Int(v, kColorMin, kColorMax, "fore");
        else if (k == "lockback") l.lockBackColor = lr.Int(v, kColorMin, kColorMax, "lockback");
        else if (k == "lockfore") l.lockForeColor = lr.Int(v, kColorMin, kColorMax, "lockfore");
        else if (k == "shadow") l.shadowColor = lr.Int(v, kColorMin, kColorMax, "shadow");
        else if (k == "shadowtext") l.shadowText = lr.Int(v, kColorMin, kColorMax, "shadowtext");
        else if (k == "shadowdark") l.shadowDark = lr.Int(v, kColorMin, kColorMax, "shadowdark");
        else if (k == "selback") l.selBackColor = lr.Int(v, kColorMin, kColorMax, "selback");
        else if (k == "selfore") l.selForeColor = lr.Int(v, kColorMin, kColorMax, "selfore");
        else if (k == "grid") l.gridColor = lr.Int(v, kColorMin, kColorMax, "grid");
        else if (k == "gray") l.grayAreaBackColor = lr.Int(v, kColorMin, kColorMax, "gray");
        else if (k == "font") l.fontName = lr.Text(v, "font");
        else if (k == "fsize") l.fontSize = lr.Dbl(v, 1, 200, "fsize");
        else if (k == "defrowh") s.defaultRowHeight_ = lr.Dbl(v, 0, 1000, "defrowh");
        else if (k == "defcolw") s.defaultColWidth_ = lr.Dbl(v, 0, 500, "defcolw");
        else lr.Fail("不明な項目 " + std::string(k.substr(0, 40)));
      });
      // The cast makes the product 64 bits wide, so it cannot overflow before the comparison.
      // Header cells count too, and the test comes before anything is allocated.
      if (static_cast<int64_t>(cols + hcols) * (rows + hrows) > kMaxSheetCells) lr.Fail("シートが大きすぎます");
      s.Resize(cols, rows, hcols, hrows, false);
      seenCell.assign(static_cast<size_t>(s.Stride()) * (s.headerRows_ + s.maxRows_), 0);
      seenColdef.assign(static_cast<size_t>(s.Stride()), 0);
      // Has to follow the sizing, and uses defaults that may have stood anywhere on the sheet
      // line.
      for (auto& w : s.colWidth_) w = s.defaultColWidth_;
      for (auto& h : s.rowHeight_) h = s.defaultRowHeight_;
    } else if (kind == "default") {
      needSheet();
      keyValues(1, [&](std::string_view k, std::string_view v) { ReadStyleField(lr, k, v, s.sheetDefault_, nullptr, &listBudget); });
      // Resets every column, so a default line belongs before the coldef lines, where the writer
      // puts it.
      for (auto& d : s.colDefault_) d = s.sheetDefault_;
      if (s.CellsMade()) {
        const CellStyle& shared = s.Shared(s.sheetDefault_);
        for (Cell& c : s.cells_) Sheet::Restyle(c, shared);
      }
    } else if (kind == "coldef") {
      needSheet();
      if (f.size() < 2) lr.Fail("列番号がありません");
      const int32_t ci = s.ColIndex(colOf(f[1]));
      if (seenColdef[static_cast<size_t>(ci)]++) lr.Fail("列 " + std::string(f[1]) + " の coldef 行が二つあります");
      // Starts from the sheet default, the same base the writer used for columns.
      CellStyle st = s.sheetDefault_;
      keyValues(2, [&](std::string_view k, std::string_view v) { ReadStyleField(lr, k, v, st, nullptr, &listBudget); });
      s.colDefault_[ci] = st;
      if (s.CellsMade()) {
        const CellStyle& shared = s.Shared(st);
        // Walks down one column, header rows included, one stride apart.
        for (int32_t ri = 0; ri < s.headerRows_ + s.maxRows_; ++ri)
          Sheet::Restyle(s.cells_[static_cast<size_t>(ri) * s.Stride() + ci], shared);
      }
    } else if (kind == "colw" || kind == "rowh") {
      needSheet();
      if (f.size() != 3) lr.Fail("項目の数が違います");
      if (kind == "colw")
        s.colWidth_[s.ColIndex(colOf(f[1]))] = lr.Dbl(f[2], 0, 500, "列幅");
      else
        s.rowHeight_[s.RowIndex(rowOf(f[1]))] = lr.Dbl(f[2], 0, 1000, "行の高さ");
    } else if (kind == "colhide" || kind == "rowhide") {
      needSheet();
      if (f.size() != 2) lr.Fail("項目の数が違います");
      if (kind == "colhide")
        s.colHidden_[s.ColIndex(colOf(f[1]))] = 1;
      else
        s.rowHidden_[s.RowIndex(rowOf(f[1]))] = 1;
    } else if (kind == "span") {
      needSheet();
      if (f.size() != 5) lr.Fail("項目の数が違います");
      const int32_t c = colOf(f[1]), r = rowOf(f[2]);
      const int32_t nc = lr.Int(f[3], 1, kMaxSheetCols, "結合列数");
      const int32_t nr = lr.Int(f[4], 1, kMaxSheetRows, "結合行数");
      // Compares array indexes, so headers are counted. With one header column and ten data
      // columns, column 10 has index 10 of 11: one column fits, two would reach 12 and fail.
      if (s.ColIndex(c) + nc > s.Stride() || s.RowIndex(r) + nr > s.headerRows_ + s.maxRows_)
        lr.Fail("結合セルがシートからはみ出しています");
      if (s.spans_.size() >= 100000) lr.Fail("結合セルが多すぎます");
      // Keeps grid numbers, the form in which the writer puts spans out again.
      s.spans_.push_back(Span{c, r, nc, nr});
    } else if (kind == "sortkey") {
      needSheet();
      if (f.size() != 4) lr.Fail("項目の数が違います");
      // The lower bound of 1 matches the writer's numbering, and a second line for the same key
      // replaces the first.
      const int32_t i = lr.Int(f[1], 1, kMaxSortKeys, "並べ替えキー");
      s.sortKeys_[i].col = lr.Int(f[2], 0, kMaxSheetCols, "並べ替え列");
      s.sortKeys_[i].order = static_cast<int16_t>(lr.Int(f[3], 0, 2, "並べ替え順"));
    } else if (kind == "end") {
      if (!haveSheet) lr.Fail("sheet 行がありません");
      // Files of earlier builds end without their line count.
      if (f.size() == 2 && f[1].starts_with("lines=")) {
        const int32_t lines = lr.Int(f[1].substr(6), 0, INT32_MAX, "行数");
        // lineNo already includes the end line itself. A version line, a sheet line, one cell and
        // end make lineNo 4, which must match "lines=3".
        if (lines != lineNo - 1)
          lr.Fail("行の数が合いません（" + std::to_string(lines) + " 行のはずが " + std::to_string(lineNo - 1) + " 行）");
      } else if (f.size() != 1) {
        lr.Fail("end の後に項目があります");
      }
      // A file without a single cell line still needs its cells, styled from the columns.
      if (!s.CellsMade()) s.MakeCells();
      haveEnd = true;
    } else if (line.empty()) {
      lr.Fail("空の行があります");
    } else {
      lr.Fail("不明な行 " + std::string(kind.substr(0, 40)));
    }
  }
  if (lineNo == 0) throw SheetFormatError(0, "ファイルが空です");
  // Without an end line the text was cut short, even if all its lines read well.
  if (!haveEnd) throw SheetFormatError(lineNo, "ファイルが途中で切れています");
  for (const Cell& c : s.cells_)
    if (!c.style.formula.empty()) {
      // Looks for a letter directly followed by a digit, as in "A1". Writing the bound as i + 1
      // avoids going below zero, and the casts are needed because isalpha and isdigit are
      // undefined for negative char values.
      for (size_t i = 0; i + 1 < c.style.formula.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(c.style.formula[i])) &&
            std::isdigit(static_cast<unsigned char>(c.style.formula[i + 1])))
          s.hasAbsFormulas_ = true;
    }
  return s;
}

void WriteSheetFile(const std::string& path, const Sheet& s) {
  // The text is complete before the file is touched, so a failure while building it leaves the
  // file on disk as it was.
  const std::string text = SheetWriter::Write(s);
  try {
    sys::WriteFileAtomic(sys::NativePath(path), text);
  } catch (const std::exception& e) {
    throw std::runtime_error("シートファイルを書き込めません: " + path + " (" + e.what() + ")");
  }
}

Sheet ReadSheetFile(const std::string& path) {
  std::string text;
  const sys::FileRead r = sys::ReadFileBounded(sys::NativePath(path), kMaxSheetFileBytes, text);
  // An unopenable file is a plain runtime_error naming the path, while a file over the limit gives
  // the same format error Read would throw.
  if (r == sys::FileRead::kCannotOpen) throw std::runtime_error("シートファイルが開けません: " + path);
  if (r == sys::FileRead::kTooLarge) throw SheetFormatError(0, "ファイルが大きすぎます");
  return SheetReader::Read(text);
}

// Exceptions derived from std::exception end here: callers get false and find the message in
// lastError_, which a success clears.
bool Sheet::SaveToFile(const std::string& path) const {
  try {
    WriteSheetFile(path, *this);
    lastError_.clear();
    return true;
  } catch (const std::exception& e) {
    lastError_ = e.what();
    return false;
  }
}

// The file is read into a separate Sheet, and the content is taken over only after the whole of it
// has passed. A damaged file therefore leaves this sheet's content as it was.
bool Sheet::LoadFromFile(const std::string& path) {
  try {
    Sheet loaded = ReadSheetFile(path);
    AssignContent(loaded);
    lastError_.clear();
    return true;
  } catch (const std::exception& e) {
    lastError_ = e.what();
    return false;
  }
}

}  // namespace sheet
