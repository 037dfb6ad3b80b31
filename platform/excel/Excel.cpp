/*
 * Writes xlsx books through libxlsxwriter and fills them from a line-based text template. A
 * Workbook collects its sheets in a temporary file, and Close settles the visible sheet and the
 * print scaling, checks the result and only then renames it to the target; a book destroyed before
 * that is discarded. Template::Write fills placeholders and writes a book in one pass, while a
 * TemplatePage is an editable copy of one sheet definition whose tags, cells and rows are changed
 * in memory before it is written into an open book. Failures are thrown as vb::VbError.
 */
#include "platform/excel/Excel.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <tuple>

#include "platform/profile/replacefile.h"
#include "platform/system/Manifest.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"
#include "platform/word/Word.h"

namespace excel {

namespace {

// Throws, so the callers need no return or else after it.
[[noreturn]] void Fail(const std::string& what) { throw vb::VbError(errWorkbook, "Excel", what); }

lxw_worksheet* WS(void* p) { return static_cast<lxw_worksheet*>(p); }

// A code without a case of its own draws no line.
uint8_t LineStyle(int16_t style) {
  switch (style) {
    case kBorderThin: return LXW_BORDER_THIN;
    case kBorderMedium: return LXW_BORDER_MEDIUM;
    case kBorderDotted: return LXW_BORDER_DOTTED;
    case kBorderHair: return LXW_BORDER_HAIR;
    default: return LXW_BORDER_NONE;
  }
}

}  // namespace

// Key order of the formats_ map. Two formats that tie on these fields share one library format, so
// a field that changes a cell's look has to take part here.
bool CellFormat::operator<(const CellFormat& o) const {
  return std::tie(numFormat, fontName, fontSize, bold, border, left, top, right, bottom, align, wrap, shrink, fill, script) <
         std::tie(o.numFormat, o.fontName, o.fontSize, o.bold, o.border, o.left, o.top, o.right, o.bottom, o.align,
                  o.wrap, o.shrink, o.fill, o.script);
}

Workbook::Workbook(std::string path) : path_(std::move(path)) {
  // Named for this process beside the book; a book marked read-only is
  // kept, whoever runs the program.
  if (profile::MakeTempBeside(path_, temp_, resolved_) != 0) Fail("ブック " + path_ + " を作れません。");
  lxw_workbook_options opt{};
  // Cells may arrive in any row order, as Template::Write follows the lines of the template.
  // Constant-memory mode would need them row by row.
  opt.constant_memory = LXW_FALSE;
  wb_ = workbook_new_opt(temp_.c_str(), &opt);
  if (!wb_) Fail("ブック " + path_ + " を作れません。");
}

// wb_ is null once Close has finished the file, so only an abandoned book is discarded here,
// including one whose Close failed for want of a visible sheet.
Workbook::~Workbook() {
  if (wb_) {
    // discarding: close into the temporary and remove it
    workbook_close(static_cast<lxw_workbook*>(wb_));
    // The library frees its memory in workbook_close, which also writes the file, so the removal
    // has to come afterwards.
    std::remove(temp_.c_str());
  }
}

Sheet& Workbook::AddSheet(const std::string& name) {
  if (!wb_) Fail("ブックは閉じられています。");
  if (workbook_validate_sheet_name(static_cast<lxw_workbook*>(wb_), name.c_str()) != LXW_NO_ERROR ||
      vb::LenB(name) == 0)
    Fail("シート名 \"" + name + "\" は使えません。");
  lxw_worksheet* ws = workbook_add_worksheet(static_cast<lxw_workbook*>(wb_), name.c_str());
  if (!ws) Fail("シート \"" + name + "\" を追加できません。");
  // Held by pointer so that the returned reference stays valid while sheets_ grows.
  sheets_.push_back(std::unique_ptr<Sheet>(new Sheet(this, ws)));
  return *sheets_.back();
}

void Workbook::DefineName(const std::string& name, const std::string& formula) {
  if (!wb_ || workbook_define_name(static_cast<lxw_workbook*>(wb_), name.c_str(), formula.c_str()) != LXW_NO_ERROR)
    Fail("名前 " + name + " を定義できません。");
}

// Returns the library format for f, made on first use and then shared by all cells of the same
// look. The book must still be open, because the formats belong to it and go when it is closed.
void* Workbook::Format(const CellFormat& f) {
  auto it = formats_.find(f);
  if (it != formats_.end()) return it->second;
  lxw_format* x = workbook_add_format(static_cast<lxw_workbook*>(wb_));
  if (!f.numFormat.empty()) format_set_num_format(x, f.numFormat.c_str());
  format_set_font_name(x, f.fontName.c_str());
  format_set_font_size(x, f.fontSize);
  if (f.bold) format_set_bold(x);
  // A side of zero or more overrides the common border, even with a code that LineStyle turns into
  // no line; a negative side takes the common border.
  auto side = [&f](int16_t s) { return LineStyle(s >= 0 ? s : f.border); };
  if (side(f.left) != LXW_BORDER_NONE) format_set_left(x, side(f.left));
  if (side(f.top) != LXW_BORDER_NONE) format_set_top(x, side(f.top));
  if (side(f.right) != LXW_BORDER_NONE) format_set_right(x, side(f.right));
  if (side(f.bottom) != LXW_BORDER_NONE) format_set_bottom(x, side(f.bottom));
  if (f.align == 1) format_set_align(x, LXW_ALIGN_LEFT);
  if (f.align == 2) format_set_align(x, LXW_ALIGN_CENTER);
  if (f.align == 3) format_set_align(x, LXW_ALIGN_RIGHT);
  if (f.align == 4) format_set_align(x, LXW_ALIGN_CENTER_ACROSS);
  // The library keeps vertical alignment apart from horizontal, so this does not undo the choice
  // above.
  format_set_align(x, LXW_ALIGN_VERTICAL_CENTER);
  if (f.wrap) format_set_text_wrap(x);
  if (f.shrink) format_set_shrink(x);
  if (f.script == 1) format_set_font_script(x, LXW_FONT_SUPERSCRIPT);
  if (f.script == 2) format_set_font_script(x, LXW_FONT_SUBSCRIPT);
  // 0xFFFFFFFF means no fill. It lies outside the 24-bit colours, so white remains usable as a
  // fill.
  if (f.fill != 0xFFFFFFFF) {
    format_set_pattern(x, LXW_PATTERN_SOLID);
    format_set_bg_color(x, f.fill);
  }
  formats_[f] = x;
  return x;
}

// Finishes the book; a second call does nothing once the library has closed it. The sheets'
// library objects are freed here, so no Sheet may be written to afterwards.
void Workbook::Close() {
  if (!wb_) return;
  // Excel opens no book whose sheets are all hidden, nor shows a hidden
  // sheet first: the first shown sheet stands in for a hidden active one.
  Sheet* shown = nullptr;
  bool activeShown = false;
  for (const auto& s : sheets_) {
    if (!s->hidden_ && !shown) shown = s.get();
    if (s->active_ && !s->hidden_) activeShown = true;
  }
  if (!sheets_.empty() && !shown) Fail("ブック " + path_ + " には表示するシートがありません。");
  // Also taken when no sheet was ever activated.
  if (shown && !activeShown) {
    worksheet_activate(WS(shown->ws_));
    worksheet_set_first_sheet(WS(shown->ws_));
  }
  // Left until now because the print scale depends on all column widths and page breaks, which may
  // be set after PageSetup.
  for (const auto& s : sheets_) s->FinishPageSetup();
  lxw_error e = workbook_close(static_cast<lxw_workbook*>(wb_));
  // The library frees the book even when closing fails. Cleared before the error checks, the
  // pointer cannot be closed again by the destructor, so each failure below removes the temporary
  // itself.
  wb_ = nullptr;
  if (e != LXW_NO_ERROR) {
    std::remove(temp_.c_str());
    Fail("ブック " + path_ + " を書き込めません (" + lxw_strerror(e) + ")。");
  }
  // The library writes each part to a temporary file of its own without
  // checking those writes: on a full disk a part is cut short and the book
  // still closes without an error. Read back, it shows.
  if (!word::PackageIsWhole(temp_)) {
    std::remove(temp_.c_str());
    Fail("ブック " + path_ + " を書き込めません。");
  }
  std::error_code ec;
  // Only a book that passed the check is moved to the target, so an earlier book there survives a
  // failed write. The error_code form lets a failed move be reported like the other errors.
  std::filesystem::rename(temp_, resolved_, ec);
  if (ec) {
    std::remove(temp_.c_str());
    Fail("ブック " + path_ + " を書き込めません。");
  }
}

// Rows are zero-based and each starts a new page: 20 breaks between the sheet's rows 20 and 21.
// Row 0 is skipped, since nothing precedes it and a zero would end the library's list early.
void Sheet::PageBreaksBefore(const std::vector<int32_t>& rows) {
  std::vector<lxw_row_t> breaks;
  for (int32_t r : rows)
    if (r > 0) breaks.push_back(static_cast<lxw_row_t>(r));
  if (breaks.empty()) return;
  // Excel allows at most 1023 horizontal breaks on a sheet.
  if (breaks.size() > 1023) Fail("改ページが多すぎます。");
  breaks.push_back(0);  // the list's end
  if (worksheet_set_h_pagebreaks(WS(ws_), breaks.data()) != LXW_NO_ERROR) Fail("改ページを設定できません。");
  // Makes FinishPageSetup choose a percentage instead of fitting to pages.
  breaks_ = true;
}

void Sheet::Hide() {
  hidden_ = true;
  // Giving up the active mark lets Close pick a visible sheet in its place.
  active_ = false;
  worksheet_hide(WS(ws_));
}

void Sheet::Activate() {
  if (hidden_) Fail("隠したシートは表示するシートにできません。");
  // At most one sheet of the book carries the mark that Close looks for.
  for (const auto& s : book_->sheets_) s->active_ = false;
  active_ = true;
  worksheet_activate(WS(ws_));
}

void Sheet::Write(int32_t row, int32_t col, double value, const CellFormat& f) {
  if (worksheet_write_number(WS(ws_), row, static_cast<lxw_col_t>(col), value,
                             static_cast<lxw_format*>(book_->Format(f))) != LXW_NO_ERROR)
    Fail("セルに書き込めません。");
}

void Sheet::Write(int32_t row, int32_t col, const std::string& text, const CellFormat& f) {
  lxw_format* x = static_cast<lxw_format*>(book_->Format(f));
  // An empty text becomes a blank cell, which still shows its format, such as borders.
  lxw_error e = text.empty() ? worksheet_write_blank(WS(ws_), row, static_cast<lxw_col_t>(col), x)
                             : worksheet_write_string(WS(ws_), row, static_cast<lxw_col_t>(col), text.c_str(), x);
  if (e != LXW_NO_ERROR) Fail("セルに書き込めません。");
}

void Sheet::WriteRich(int32_t row, int32_t col, const std::vector<std::pair<std::string, CellFormat>>& runs,
                      const CellFormat& f) {
  // The tuples point into the strings of runs, so runs must stay unchanged until the library call.
  // Empty runs are left out and do not count towards the two that are needed.
  std::vector<lxw_rich_string_tuple> parts;
  for (const auto& [text, rf] : runs)
    if (!text.empty())
      parts.push_back({static_cast<lxw_format*>(book_->Format(rf)), const_cast<char*>(text.c_str())});
  // A rich text needs two runs at least.
  if (parts.size() < 2) {
    std::string all;
    for (const auto& r : runs) all += r.first;
    Write(row, col, all, f);
    return;
  }
  // Addresses are taken only after parts is complete, since a growing vector would move its
  // elements. The null pointer added last ends the list.
  std::vector<lxw_rich_string_tuple*> list;
  for (lxw_rich_string_tuple& p : parts) list.push_back(&p);
  list.push_back(nullptr);
  if (worksheet_write_rich_string(WS(ws_), row, static_cast<lxw_col_t>(col), list.data(),
                                  static_cast<lxw_format*>(book_->Format(f))) != LXW_NO_ERROR)
    Fail("セルに書き込めません。");
}

void Sheet::Formula(int32_t row, int32_t col, const std::string& formula, const CellFormat& f) {
  if (worksheet_write_formula(WS(ws_), row, static_cast<lxw_col_t>(col), formula.c_str(),
                              static_cast<lxw_format*>(book_->Format(f))) != LXW_NO_ERROR)
    Fail("セルに式を書き込めません。");
}

// The result is stored beside the formula, for readers that show a book without recalculating it.
// The overload without a result leaves the library's default of 0 there.
void Sheet::Formula(int32_t row, int32_t col, const std::string& formula, const CellFormat& f, double result) {
  if (worksheet_write_formula_num(WS(ws_), row, static_cast<lxw_col_t>(col), formula.c_str(),
                                  static_cast<lxw_format*>(book_->Format(f)), result) != LXW_NO_ERROR)
    Fail("セルに式を書き込めません。");
}

void Sheet::Merge(int32_t r1, int32_t c1, int32_t r2, int32_t c2, const std::string& text, const CellFormat& f) {
  if (worksheet_merge_range(WS(ws_), r1, static_cast<lxw_col_t>(c1), r2, static_cast<lxw_col_t>(c2), text.c_str(),
                            static_cast<lxw_format*>(book_->Format(f))) != LXW_NO_ERROR)
    Fail("セルを結合できません。");
}

void Sheet::ColumnWidth(int32_t col, double width) {
  // Remembered for ScaleToFitWidth, which adds up the widths when the book closes.
  widths_[col] = width;
  worksheet_set_column(WS(ws_), static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), width, nullptr);
}

void Sheet::RowHeight(int32_t row, double points) { worksheet_set_row(WS(ws_), row, points, nullptr); }

void Sheet::PageSetup(bool landscape, double top, double bottom, double left, double right, int16_t fitWide) {
  worksheet_set_paper(WS(ws_), 9);  // A4
  if (landscape) worksheet_set_landscape(WS(ws_));
  else worksheet_set_portrait(WS(ws_));
  // Margins come in millimetres and the library wants inches, in the order left, right, top,
  // bottom: 20 mm becomes about 0.79. Only left and right are kept below, as only the width is
  // scaled to fit.
  worksheet_set_margins(WS(ws_), left / 25.4, right / 25.4, top / 25.4, bottom / 25.4);
  landscape_ = landscape;
  paper_ = 9;
  marginLeft_ = left;
  marginRight_ = right;
  fitWide_ = fitWide;
}

// To be called after PageSetup, which sets the paper back to A4.
void Sheet::Paper(int16_t code) {
  paper_ = code;
  worksheet_set_paper(WS(ws_), static_cast<uint8_t>(code));
}

int16_t Sheet::ScaleToFitWidth() const {
  // A column of w characters of the book's 11-point font is w * 7 + 5
  // pixels at 96 dpi (a column left alone 64); 72 points an inch.
  double pixels = 0;
  // next is the column after the last one counted, so gaps are charged at the default width; this
  // relies on widths_ running in ascending column order. Columns 0 and 3 of width 10 give 75 + 2 *
  // 64 + 75 = 278 pixels. Columns after the last one set are not counted.
  int32_t next = 0;
  for (auto [col, w] : widths_) {
    pixels += 64.0 * std::max(0, col - next);
    pixels += w <= 0 ? 0 : std::floor(w * 7 + 5);
    next = col + 1;
  }
  const double usedPt = pixels * 0.75;
  // Code 8 takes the A3 dimensions; any other code is measured as A4.
  const double shortMm = paper_ == 8 ? 297 : 210, longMm = paper_ == 8 ? 420 : 297;
  const double pageMm = (landscape_ ? longMm : shortMm) - marginLeft_ - marginRight_;
  const double pagePt = pageMm / 25.4 * 72;
  if (usedPt <= 0 || usedPt <= pagePt) return 100;
  // Rounded down so that the columns do not spill over the page. A4 portrait with 10 mm side
  // margins leaves 190 mm, or 538.6 points; 700 used points then give 76.9, so 76. The lower bound
  // is the smallest print scale Excel takes.
  return static_cast<int16_t>(std::clamp(std::floor(100.0 * pagePt / usedPt), 10.0, 100.0));
}

void Sheet::FinishPageSetup() {
  if (fitWide_ <= 0) return;
  // Excel ignores manual page breaks when a sheet is fitted to pages, so a one-page-wide sheet
  // with breaks gets a computed percentage instead. In the other case the height of 0 lets the
  // sheet run to as many pages as it needs.
  if (fitWide_ == 1 && breaks_)
    worksheet_set_print_scale(WS(ws_), static_cast<uint16_t>(ScaleToFitWidth()));
  else
    worksheet_fit_to_pages(WS(ws_), static_cast<uint16_t>(fitWide_), 0);
}

void Sheet::Picture(int32_t row, int32_t col, const std::string& path, double scaleX, double scaleY) {
  lxw_image_options o{};
  o.x_scale = scaleX;
  o.y_scale = scaleY;
  if (worksheet_insert_image_opt(WS(ws_), row, static_cast<lxw_col_t>(col), path.c_str(), &o) != LXW_NO_ERROR)
    Fail("図 " + path + " を貼れません。");
}

// ------------------------------------------------------------ template

bool ParseCellRef(const std::string& ref, int32_t& row, int32_t& col) {
  // Letters count in base 26 with A as 1, and the results are zero-based: "AB12" gives 1 * 26 + 2
  // = 28, hence column 27, and row 11. A fourth letter fails in the digit loop. row and col are
  // written only on success.
  size_t i = 0;
  int32_t c = 0;
  while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z' && i < 3) c = c * 26 + (ref[i++] - 'A' + 1);
  if (c == 0 || i == ref.size()) return false;
  int32_t r = 0;
  for (; i < ref.size(); ++i) {
    // Testing r before it is multiplied keeps a long run of digits from overflowing.
    if (ref[i] < '0' || ref[i] > '9' || r > 1048576) return false;
    r = r * 10 + (ref[i] - '0');
  }
  if (r < 1 || r > 1048576 || c > 16384) return false;
  row = r - 1;
  col = c - 1;
  return true;
}

std::string Template::ReadFile(const std::string& path) {
  // The delivered templates are some 40 KB.
  constexpr size_t kMaxTemplateBytes = 4u << 20;
  std::string text;
  const sys::FileRead r = sys::ReadFileBounded(path, kMaxTemplateBytes, text);
  if (r == sys::FileRead::kCannotOpen) throw vb::VbError(errTemplate, "Excel", "テンプレート " + path + " を開けません。");
  if (r == sys::FileRead::kTooLarge)
    throw vb::VbError(errTemplate, "Excel", "テンプレート " + path + " を読み込めません。");
  // A non-empty answer is the message to report; the text is handed out only when there is none.
  if (std::string p = sys::DeliveredFileProblem(path, text, "テンプレート"); !p.empty())
    throw vb::VbError(errTemplate, "Excel", p);
  return text;
}

// Reads one directive per line: a keyword, blank-separated arguments and, after " : ", the cell's
// text. A sheet line opens a sheet that takes the width, height, page, cell and merge lines up to
// the next one.
Template Template::Parse(const std::string& text) {
  Template t;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  // Throws, so the checks below simply go on after it. n also counts blank and comment lines, so
  // the message names the line as an editor shows it.
  auto bad = [&](const std::string& why) {
    throw vb::VbError(errTemplate, "Excel", "テンプレートの " + std::to_string(n) + " 行目が読めません (" + why + ")");
  };
  while (std::getline(in, line)) {
    ++n;
    // getline leaves the carriage return of a CRLF file on the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::string head = line, rest;
    // Only the first " : " splits, so "cell A1 bold : Total : net" keeps "Total : net" as its
    // text, inner blanks included.
    if (size_t p = line.find(" : "); p != std::string::npos) {
      head = line.substr(0, p);
      rest = line.substr(p + 3);
    }
    std::istringstream h(head);
    std::vector<std::string> tok;
    for (std::string w; h >> w;) tok.push_back(w);
    if (tok.empty()) continue;
    const std::string& k = tok[0];
    if (k == "sheet") {
      if (tok.size() < 2) bad("シート名");
      SheetDef s;
      s.name = head.substr(head.find(tok[1]));
      t.sheets.push_back(std::move(s));
      continue;
    }
    // Names belong to the book, so they are allowed before the first sheet.
    if (k == "name") {
      if (tok.size() < 3) bad("名前");
      t.names.emplace_back(tok[1], tok[2]);
      continue;
    }
    if (t.sheets.empty()) bad("sheet の前の指定");
    SheetDef& s = t.sheets.back();
    if (k == "width" || k == "height") {
      if (tok.size() != 3) bad(k);
      int32_t row = 0, col = 0;
      const double v = vb::Val(tok[2]);
      if (k == "width") {
        // The row 1 is added so that ParseCellRef can read a bare column: "C" becomes "C1", column
        // 2. Widths up to 255 and heights up to 409 are Excel's limits.
        if (!ParseCellRef(tok[1] + "1", row, col) || v <= 0 || v > 255) bad("列幅");
        s.widths.emplace_back(col, v);
      } else {
        const double r = vb::Val(tok[1]);
        if (r < 1 || r > 1048576 || v <= 0 || v > 409) bad("行の高さ");
        s.heights.emplace_back(static_cast<int32_t>(r) - 1, v);
      }
    } else if (k == "page") {
      if (tok.size() < 2) bad("page");
      // Any word other than landscape gives portrait.
      s.landscape = tok[1] == "landscape";
      for (size_t i = 2; i < tok.size(); ++i)
        if (tok[i].rfind("fit=", 0) == 0) s.fit = static_cast<int16_t>(vb::Val(tok[i].substr(4)));
    } else if (k == "cell" || k == "merge") {
      if (tok.size() < 2) bad("セル");
      Cell c;
      c.text = rest;
      std::string ref = tok[1];
      if (k == "merge") {
        // The end corner is read here and ref is cut to the start corner, which the check shared
        // with plain cells then reads. "B2:D4" gives rows 1 to 3 and columns 1 to 3.
        size_t colon = ref.find(':');
        if (colon == std::string::npos || !ParseCellRef(ref.substr(colon + 1), c.row2, c.col2)) bad("範囲");
        ref = ref.substr(0, colon);
      }
      if (!ParseCellRef(ref, c.row, c.col)) bad("セル番地 " + tok[1]);
      if (k == "merge" && (c.row2 < c.row || c.col2 < c.col)) bad("範囲");
      // Options were split at blanks, so a number format given here cannot contain one. An unknown
      // option ends the parse.
      for (size_t i = 2; i < tok.size(); ++i) {
        const std::string& o = tok[i];
        if (o == "bold") c.format.bold = true;
        else if (o == "wrap") c.format.wrap = true;
        else if (o == "shrink") c.format.shrink = true;
        else if (o.rfind("size=", 0) == 0) c.format.fontSize = vb::Val(o.substr(5));
        else if (o.rfind("border=", 0) == 0) c.format.border = static_cast<int16_t>(vb::Val(o.substr(7)));
        else if (o.rfind("format=", 0) == 0) c.format.numFormat = o.substr(7);
        else if (o == "align=left") c.format.align = 1;
        else if (o == "align=center") c.format.align = 2;
        else if (o == "align=right") c.format.align = 3;
        else bad("不明な指定 " + o);
      }
      // Checked once after all options, so a size that Val reads as 0 is refused here.
      if (c.format.fontSize <= 0 || c.format.fontSize > 100 || c.format.border < 0 || c.format.border > 2)
        bad("書式");
      s.cells.push_back(std::move(c));
    } else {
      bad("不明な指定 " + k);
    }
  }
  if (t.sheets.empty()) bad("シートがない");
  return t;
}

// If anything below throws, the book is destroyed before Close renames it, and the target stays as
// it was.
void Template::Write(const std::string& path, const std::map<std::string, std::string>& values) const {
  Workbook book(path);
  // Replaces each #tag# by its value; the keys of values include both marks. With "#ID#" mapped to
  // "7", "No. #ID#" becomes "No. 7". An unknown tag becomes empty, while "##" and a lone # are
  // copied. Inserted values are not searched again.
  auto fill = [&](const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
      if (s[i] == '#') {
        size_t e = s.find('#', i + 1);
        if (e != std::string::npos && e > i + 1) {
          auto it = values.find(s.substr(i, e + 1 - i));
          out += it == values.end() ? std::string() : it->second;
          i = e + 1;
          continue;
        }
      }
      out.push_back(s[i++]);
    }
    return out;
  };
  for (const SheetDef& d : sheets) {
    Sheet& s = book.AddSheet(d.name);
    for (auto [c, w] : d.widths) s.ColumnWidth(c, w);
    for (auto [r, h] : d.heights) s.RowHeight(r, h);
    s.PageSetup(d.landscape, 20, 20, 15, 15, d.fit);
    for (const Cell& c : d.cells) {
      const std::string text = fill(c.text);
      // Only a cell that is exactly one tag may become a number: in "#A#" the next mark is the
      // last character, in "#A##B#" it is not. A literal "12" in the template therefore stays
      // text.
      const bool onePlaceholder = c.text.size() > 2 && c.text.front() == '#' && c.text.back() == '#' &&
                                  c.text.find('#', 1) == c.text.size() - 1;
      if (c.row2 >= 0) s.Merge(c.row, c.col, c.row2, c.col2, text, c.format);
      else if (onePlaceholder && !text.empty() && vb::IsNumeric(text)) s.Write(c.row, c.col, vb::CDbl(text), c.format);
      else s.Write(c.row, c.col, text, c.format);
    }
  }
  // Defined after the sheets, because the library looks up the sheet of a sheet-local name at
  // once.
  for (const auto& [n, f] : names) book.DefineName(n, f);
  book.Close();
}

// ------------------------------------------------------------ template page

TemplatePage::TemplatePage(const Template::SheetDef& d, std::string fontName, double fontSize)
    : name(d.name), def_(&d), font_(std::move(fontName)), fontSize_(fontSize) {
  // The cells are copied for editing, but def_ still points into the template, which must outlive
  // the page.
  for (const Template::Cell& c : d.cells) {
    Cell x{c.text, c.format, c.row2, c.col2, {}, {}};
    x.format.fontName = font_;
    // A size equal to the default counts as not given, even when the template spells it out, and
    // takes the page's size.
    if (x.format.fontSize == CellFormat{}.fontSize) x.format.fontSize = fontSize_;
    cells_[{c.row, c.col}] = std::move(x);
  }
  for (auto [r, h] : d.heights) heights_[r] = h;
}

// Finds the first cell in row, then column order that holds the tag. SetTag overwrites the tag, so
// asking for it again finds the next cell that has it or throws.
TemplatePage::Cell& TemplatePage::Tag(const std::string& tag) {
  const std::string t = "#" + tag + "#";
  for (auto& [rc, c] : cells_)
    if (c.text.find(t) != std::string::npos) return c;
  throw vb::VbError(errTemplate, "Excel", "テンプレートに " + t + " がありません。");
}

// The whole cell takes the value, not only its placeholder: a template
// keeps a label beside a tag in a cell of its own.
void TemplatePage::SetTag(const std::string& tag, const std::string& value) {
  Cell& c = Tag(tag);
  c.text = value;
  // Script positions refer to the old text and would mark the wrong characters in the new one.
  c.scripts.clear();
}

void TemplatePage::PictureAtTag(const std::string& tag, const std::string& file, double sx, double sy) {
  Cell& c = Tag(tag);
  // The tag goes even when there is no file to show, which leaves an empty cell.
  c.text.clear();
  if (file.empty() || !std::filesystem::exists(file)) return;
  // Tag returns the cell without its position, so the position is found by comparing addresses.
  for (auto& [rc, x] : cells_)
    if (&x == &c) pics_.push_back({rc.first, rc.second, file, sx, sy});
}

// Takes one-based positions, while the map is keyed from zero. A cell not yet there is created
// with the page's font and size.
TemplatePage::Cell& TemplatePage::At(int32_t row1, int32_t col1) {
  auto it = cells_.find({row1 - 1, col1 - 1});
  if (it != cells_.end()) return it->second;
  Cell& c = cells_[{row1 - 1, col1 - 1}];
  c.format.fontName = font_;
  c.format.fontSize = fontSize_;
  return c;
}

void TemplatePage::SetCell(int32_t row1, int32_t col1, const std::string& text) { At(row1, col1).text = text; }

// Renumbers rows through a function from old to new zero-based row, where a negative result drops
// the row. New maps are built because keys cannot change in place. The function must not send two
// kept rows to one number, or the later would replace the earlier.
void TemplatePage::Moved(const std::function<int32_t(int32_t)>& row) {
  std::map<std::pair<int32_t, int32_t>, Cell> moved;
  for (auto& [rc, c] : cells_) {
    const int32_t r = row(rc.first);
    if (r < 0) continue;
    Cell x = c;
    // Shifts the end row with the start, so a merged range keeps its height.
    if (x.row2 >= 0) x.row2 = r + (x.row2 - rc.first);
    moved[{r, rc.second}] = std::move(x);
  }
  cells_ = std::move(moved);
  std::map<int32_t, double> h;
  for (auto [r, v] : heights_)
    if (const int32_t n = row(r); n >= 0) h[n] = v;
  heights_ = std::move(h);
  for (Pic& p : pics_) p.row = std::max(0, row(p.row));
}

void TemplatePage::CopyInsertRows(int32_t row1, int n) {
  // With row1 5 and n 2, r0 is 4: rows 5 and up move to 7 and up, and the copies fill 5 and 6.
  if (n <= 0) return;
  const int32_t r0 = row1 - 1;
  std::vector<std::pair<int32_t, Cell>> copied;
  for (auto& [rc, c] : cells_)
    if (rc.first == r0) copied.emplace_back(rc.second, c);
  const auto h = heights_.find(r0);
  // Cells and height are copied by value beforehand, because Moved replaces both maps and leaves
  // the iterator h invalid.
  const std::optional<double> height = h != heights_.end() ? std::optional<double>(h->second) : std::nullopt;
  Moved([&](int32_t r) { return r > r0 ? r + n : r; });
  for (int i = 1; i <= n; ++i) {
    for (const auto& [col, c] : copied) {
      Cell x = c;
      if (x.row2 >= 0) x.row2 = r0 + i + (x.row2 - r0);
      cells_[{r0 + i, col}] = std::move(x);
    }
    if (height) heights_[r0 + i] = *height;
  }
}

void TemplatePage::DeleteRows(int32_t row1, int n) {
  if (n <= 0) return;
  const int32_t r0 = row1 - 1;
  // Row1 5 and n 2 drop the zero-based rows 4 and 5, and row 6 becomes 4.
  Moved([&](int32_t r) { return r < r0 ? r : r < r0 + n ? -1 : r - n; });
}

void TemplatePage::ClearTags() {
  for (auto& [rc, c] : cells_) {
    // The search resumes at b, where the text behind the erased tag has moved: "A#X#B#Y#" ends as
    // "AB". A mark without a partner stays.
    for (size_t b = c.text.find('#'); b != std::string::npos; b = c.text.find('#', b)) {
      const size_t e = c.text.find('#', b + 1);
      if (e == std::string::npos) break;
      c.text.erase(b, e + 1 - b);
    }
  }
}

namespace {

// The cell's text cut at its scripts; a script outside the text is dropped.
std::vector<std::pair<std::string, CellFormat>> Runs(const TemplatePage::Cell& c) {
  // Works on a sorted copy, as scripts may be listed in any order. "m2" with a script at position
  // 1 of length 1 gives "m", the scripted "2" and an empty rest, which WriteRich skips. A script
  // that overlaps an accepted one is dropped. Positions count bytes.
  std::vector<std::pair<std::string, CellFormat>> runs;
  std::vector<TemplatePage::Script> s = c.scripts;
  std::sort(s.begin(), s.end(), [](const auto& a, const auto& b) { return a.pos < b.pos; });
  size_t at = 0;
  for (const TemplatePage::Script& x : s) {
    if (x.pos < at || x.pos + x.len > c.text.size()) continue;
    runs.emplace_back(c.text.substr(at, x.pos - at), c.format);
    CellFormat f = c.format;
    f.script = x.script;
    runs.emplace_back(c.text.substr(x.pos, x.len), f);
    at = x.pos + x.len;
  }
  runs.emplace_back(c.text.substr(at), c.format);
  return runs;
}

// A cell text that reads as a number is stored as one, as Excel stores a
// number text put into a cell; shown with the decimals the text was given
// where the template sets no format of its own ("3.00" stays "3.00").
bool NumberText(const std::string& t) {
  // The character test narrows IsNumeric to digits, points and minus signs, so "1e5" or "1,000"
  // stays text.
  return !t.empty() && vb::IsNumeric(t) && t.find_first_not_of("0123456789.-") == std::string::npos;
}

CellFormat NumberFormat(CellFormat f, const std::string& t) {
  // "3.00" has two characters after the point and gets "0.00"; "3" and "3." keep the format they
  // have.
  if (const size_t dot = t.find('.'); f.numFormat.empty() && dot != std::string::npos && dot + 1 < t.size())
    f.numFormat = "0." + std::string(t.size() - dot - 1, '0');
  return f;
}

}  // namespace

// Row heights come from the page, since inserting and deleting rows moves them, while column
// widths and page settings are still read from the template.
void TemplatePage::Write(Workbook& book) const {
  Sheet& s = book.AddSheet(name);
  for (auto [c, w] : def_->widths) s.ColumnWidth(c, w);
  for (auto [r, h] : heights_) s.RowHeight(r, h);
  s.PageSetup(def_->landscape, 15, 15, 10, 10, def_->fit);
  s.Paper(9);
  for (const auto& [rc, c] : cells_) {
    if (c.row2 >= 0) {
      const bool number = c.scripts.empty() && NumberText(c.text);
      // Merging writes a text to the first cell and blanks to the others, so a number or rich text
      // is written over that first cell afterwards. The merge must come first, or it would
      // overwrite the value.
      s.Merge(rc.first, rc.second, c.row2, c.col2, c.scripts.empty() && !number ? c.text : std::string(),
              number ? NumberFormat(c.format, c.text) : c.format);
      if (number) s.Write(rc.first, rc.second, vb::CDbl(c.text), NumberFormat(c.format, c.text));
      if (!c.scripts.empty()) s.WriteRich(rc.first, rc.second, Runs(c), c.format);
    } else if (!c.scripts.empty()) {
      s.WriteRich(rc.first, rc.second, Runs(c), c.format);
    } else if (!c.text.empty() && c.text[0] == '=') {
      // A known result is stored with the formula, so it shows even without a recalculation.
      if (c.result) s.Formula(rc.first, rc.second, c.text, c.format, *c.result);
      else s.Formula(rc.first, rc.second, c.text, c.format);
    } else if (NumberText(c.text)) {
      s.Write(rc.first, rc.second, vb::CDbl(c.text), NumberFormat(c.format, c.text));
    } else {
      s.Write(rc.first, rc.second, c.text, c.format);
    }
  }
  for (const Pic& p : pics_) s.Picture(p.row, p.col, p.file, p.sx, p.sy);
}

}  // namespace excel
