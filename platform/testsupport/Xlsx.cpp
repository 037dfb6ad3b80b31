/*
 * Unpacks a workbook's XML parts into plain cells and sheets, then judges from these how the page
 * would look. Read resolves style and shared-string indexes as it goes, so the checks need no
 * package. Faults takes a cell's text from Shown, measures it with TextWidth and compares that
 * with the column widths; BookFaults runs the whole path from file to fault lines and adds the
 * page-width check. Rows and columns are kept 0-based, with Ref and Col converting from and to A1
 * names.
 */
#include "platform/testsupport/Xlsx.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "platform/testsupport/TestProgramFolder.h"
#include "platform/word/Word.h"

namespace testsupport::xlsx {

namespace {

// An empty part counts as a failure. pugixml parses a copy of the buffer, so the temporaries Read
// passes may go.
bool Parse(pugi::xml_document& d, const std::string& bytes) {
  return !bytes.empty() && d.load_buffer(bytes.data(), bytes.size());
}

// "AB12" -> (11, 27) 0-based.
bool Ref(const std::string& a1, int& row, int& col) {
  size_t i = 0;
  // Letters are base-26 digits from 1 to 26, with no zero: "AB" gives 1 * 26 + 2 = 28, which --col
  // makes 27.
  col = 0;
  while (i < a1.size() && a1[i] >= 'A' && a1[i] <= 'Z') col = col * 26 + (a1[i++] - 'A' + 1);
  if (i == 0 || i == a1.size()) return false;
  row = std::atoi(a1.c_str() + i) - 1;
  --col;
  return row >= 0;
}

// Asked by Styles when numFmts does not spell out the id; an id not listed here falls back to
// General.
std::string BuiltInFormat(int id) {
  switch (id) {
    case 0: return "General";
    case 1: return "0";
    case 2: return "0.00";
    case 3: return "#,##0";
    case 4: return "#,##0.00";
    case 9: return "0%";
    case 10: return "0.00%";
    case 49: return "@";
    default: return "General";
  }
}

struct Style {
  std::string numFormat, align, font;
  bool wrap = false, shrink = false;
  double size = 11;
};

// Keeps the order of cellXfs, as a cell's s attribute is an index into it; fonts, too, are found
// by position.
std::vector<Style> Styles(const std::string& bytes) {
  std::vector<Style> out;
  pugi::xml_document d;
  if (!Parse(d, bytes)) return out;
  const pugi::xml_node ss = d.child("styleSheet");
  std::map<int, std::string> fmts;
  for (pugi::xml_node f : ss.child("numFmts").children("numFmt"))
    fmts[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
  std::vector<std::pair<std::string, double>> fonts;
  for (pugi::xml_node f : ss.child("fonts").children("font"))
    fonts.emplace_back(f.child("name").attribute("val").value(), f.child("sz").attribute("val").as_double(11));
  for (pugi::xml_node x : ss.child("cellXfs").children("xf")) {
    Style s;
    const int id = x.attribute("numFmtId").as_int();
    s.numFormat = fmts.count(id) ? fmts[id] : BuiltInFormat(id);
    const size_t font = x.attribute("fontId").as_uint();
    if (font < fonts.size()) {
      s.font = fonts[font].first;
      s.size = fonts[font].second;
    }
    const pugi::xml_node a = x.child("alignment");
    s.align = a.attribute("horizontal").value();
    s.wrap = a.attribute("wrapText").as_bool();
    s.shrink = a.attribute("shrinkToFit").as_bool();
    out.push_back(s);
  }
  return out;
}

// One entry per si, even an empty one, or the cells' indexes would shift. Formatted runs each have
// their own t, joined here in order.
std::vector<std::string> Strings(const std::string& bytes) {
  std::vector<std::string> out;
  pugi::xml_document d;
  if (!Parse(d, bytes)) return out;
  for (pugi::xml_node si : d.child("sst").children("si")) {
    std::string t;
    for (pugi::xpath_node n : si.select_nodes(".//t")) t += n.node().text().get();
    out.push_back(t);
  }
  return out;
}

// Excel's stored width (with its padding) back to characters.
double Chars(double stored) {
  // At 7 pixels a character and 5 of padding, a stored 9.140625 is 64 pixels and gives (64 - 5) /
  // 7 = 8.43 characters. Up to 12 pixels, one character with its padding, the scale is linear: 6
  // pixels give 0.5.
  const double px = std::floor(stored * 7 + 0.5);
  return px <= 12 ? px / 12 : (px - 5) / 7;
}

double Number(const std::string& v) { return std::strtod(v.c_str(), nullptr); }

std::string Grouped(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string Fixed(double v, int decimals, bool group) {
  // Halves away from zero, as Excel shows them (printf rounds them to even).
  const double p = std::pow(10.0, decimals), scaled = std::fabs(v) * p;
  // The small term lifts halves that binary fractions hold a little low: 1.005 at two decimals
  // scales to 100.49999999999999 and would otherwise give 1.00, not 1.01.
  const double r = std::floor(scaled + 0.5 + 1e-9 * std::max(1.0, scaled)) / p;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
  std::string s = buf;
  const size_t dot = s.find('.');
  std::string whole = s.substr(0, dot), frac = dot == std::string::npos ? "" : s.substr(dot);
  if (group) whole = Grouped(whole);
  s = whole + frac;
  // The sign comes back last, and not when only zeros are left: -0.004 at two decimals gives
  // "0.00".
  const bool zero = s.find_first_not_of("0.,") == std::string::npos;
  return (v < 0 && !zero ? "-" : "") + s;
}

// Plain decimals only: "12", "-3.5" and "007" match; "1,234", "1e5" and ".5" do not.
bool NumberText(const std::string& t) {
  static const std::regex num(R"(^-?[0-9]+(\.[0-9]+)?$)");
  return std::regex_match(t, num);
}

std::string Col(int c) {
  std::string s;
  // Taking one off before each division makes up for the missing zero: column 27 becomes 28, gives
  // B, then 1 gives A, so "AB".
  for (++c; c > 0; c = (c - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (c - 1) % 26));
  return s;
}

}  // namespace

const Cell* Sheet::At(int row, int col) const {
  auto it = cells.find({row, col});
  return it == cells.end() ? nullptr : &it->second;
}

const Cell* Sheet::At(const std::string& a1) const {
  int r = 0, c = 0;
  return Ref(a1, r, c) ? At(r, c) : nullptr;
}

std::string Sheet::V(const std::string& a1) const {
  const Cell* c = At(a1);
  return c ? c->value : "<none>";
}

double Sheet::Width(int col) const {
  auto it = widths.find(col);
  return it == widths.end() ? defaultWidth : it->second;
}

// Blank cells that carry only a style do not count, so a formatted but unfilled area does not
// stretch the sheet.
int Sheet::LastRow() const {
  int r = -1;
  for (const auto& [at, c] : cells)
    if (!c.value.empty()) r = std::max(r, at.first);
  return r;
}

int Sheet::LastCol() const {
  int col = -1;
  for (const auto& [at, c] : cells)
    if (!c.value.empty()) col = std::max(col, at.second);
  return col;
}

const Sheet* Book::Find(const std::string& name) const {
  for (const Sheet& s : sheets)
    if (s.name == name) return &s;
  return nullptr;
}

Book Read(const std::filesystem::path& path) {
  Book b;
  b.whole = word::PackageIsWhole(path.string());
  // Callers must look at whole before they take a book without sheets for an empty workbook.
  if (!b.whole) return b;
  const std::vector<Style> styles = Styles(ReadZipEntry(path, "xl/styles.xml"));
  const std::vector<std::string> strings = Strings(ReadZipEntry(path, "xl/sharedStrings.xml"));
  pugi::xml_document wbx, rels;
  Parse(wbx, ReadZipEntry(path, "xl/workbook.xml"));
  Parse(rels, ReadZipEntry(path, "xl/_rels/workbook.xml.rels"));
  std::map<std::string, std::string> targets;
  for (pugi::xml_node r : rels.child("Relationships").children("Relationship"))
    targets[r.attribute("Id").value()] = r.attribute("Target").value();
  for (pugi::xml_node sn : wbx.child("workbook").child("sheets").children("sheet")) {
    Sheet s;
    s.name = sn.attribute("name").value();
    s.hidden = std::string(sn.attribute("state").value()) == "hidden";
    // The workbook names a sheet's part only through a relationship id. A target such as
    // "worksheets/sheet1.xml" is relative to xl/, while a leading slash means the package's root;
    // both end as "xl/worksheets/sheet1.xml".
    std::string target = targets[sn.attribute("r:id").value()];
    if (target.starts_with("/")) target.erase(0, 1);
    else target = "xl/" + target;
    pugi::xml_document d;
    Parse(d, ReadZipEntry(path, target));
    const pugi::xml_node ws = d.child("worksheet");
    if (pugi::xml_node f = ws.child("sheetFormatPr"); f.attribute("defaultColWidth"))
      s.defaultWidth = Chars(f.attribute("defaultColWidth").as_double());
    // One col element covers a 1-based, inclusive run: min 2 and max 4 set columns 1 to 3.
    for (pugi::xml_node c : ws.child("cols").children("col"))
      for (int i = c.attribute("min").as_int(); i <= c.attribute("max").as_int(); ++i)
        s.widths[i - 1] = Chars(c.attribute("width").as_double());
    for (pugi::xml_node row : ws.child("sheetData").children("row"))
      for (pugi::xml_node c : row.children("c")) {
        int r = 0, col = 0;
        if (!Ref(c.attribute("r").value(), r, col)) continue;
        Cell cell;
        const size_t xf = c.attribute("s").as_uint();
        if (xf < styles.size()) {
          const Style& st = styles[xf];
          cell.numFormat = st.numFormat;
          cell.align = st.align;
          cell.wrap = st.wrap;
          cell.shrink = st.shrink;
          cell.fontSize = st.size;
          cell.font = st.font;
        } else {
          cell.numFormat = "General";
        }
        const std::string t = c.attribute("t").value();
        const std::string v = c.child("v").text().get();
        // Tested before the type, as a formula with a text result has t="str" as well. The value
        // is the result stored beside the formula; nothing is calculated here.
        if (c.child("f")) {
          cell.kind = 'f';
          cell.value = v;
        } else if (t == "s") {
          const size_t i = static_cast<size_t>(std::atoi(v.c_str()));
          cell.value = i < strings.size() ? strings[i] : "";
        } else if (t == "inlineStr") {
          for (pugi::xpath_node n : c.select_nodes(".//t")) cell.value += n.node().text().get();
        } else if (t == "str") {
          cell.value = v;
        } else if (t == "b") {
          cell.kind = 'b';
          cell.value = v;
        } else {
          // A cell with a style but no value counts as text, so the number handling in Shown and
          // Faults passes it by.
          cell.kind = v.empty() ? 's' : 'n';
          cell.value = v;
        }
        s.cells[{r, col}] = cell;
      }
    for (pugi::xml_node m : ws.child("mergeCells").children("mergeCell")) s.merges.push_back(m.attribute("ref").value());
    // The stored id is the 1-based row above the break, hence the 0-based row below it: id 10
    // makes index 10, row 11, open a page.
    for (pugi::xml_node brk : ws.child("rowBreaks").children("brk")) s.rowBreaks.push_back(brk.attribute("id").as_int());
    const pugi::xml_node ps = ws.child("pageSetup");
    s.landscape = std::string(ps.attribute("orientation").value()) == "landscape";
    s.paper = ps.attribute("paperSize").as_int(9);
    s.scale = ps.attribute("scale").as_int(100);
    s.fitWidth = ps.attribute("fitToWidth").as_int(1);
    s.fitHeight = ps.attribute("fitToHeight").as_int(1);
    s.fitToPage = ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").as_bool();
    const pugi::xml_node pm = ws.child("pageMargins");
    s.marginLeft = pm.attribute("left").as_double(0.7);
    s.marginRight = pm.attribute("right").as_double(0.7);
    b.sheets.push_back(std::move(s));
  }
  return b;
}

std::string Shown(const Cell& c) {
  if (c.kind != 'n' && c.kind != 'f') return c.value;
  if (c.kind == 'f' && !NumberText(c.value)) return c.value;
  const double v = Number(c.value);
  std::string f = c.numFormat;
  // Literal tails ("0.0\"m\"") are shown as they are.
  std::string tail;
  // With 0.0"m" the pattern left is 0.0 and the tail m, so 1.25 is shown as "1.3m".
  if (const size_t q = f.find('"'); q != std::string::npos) {
    tail = f.substr(q);
    tail.erase(std::remove(tail.begin(), tail.end(), '"'), tail.end());
    f = f.substr(0, q);
  }
  // This pattern has no 0 to force a digit: 0.4 leaves only the tail, while 0.5 rounds up to "1".
  if (f == "#,#") return (std::fabs(v) < 0.5 ? "" : Fixed(v, 0, true)) + tail;
  const bool group = f.find(',') != std::string::npos;
  const size_t dot = f.find('.');
  // The places after the point are the decimals: "#,##0.00" has 8 - 5 - 1 = 2 and a comma, so
  // 1234.5 gives "1,234.50".
  if (f.find_first_of("0#") != std::string::npos && f.find_first_not_of("0#,.") == std::string::npos)
    return Fixed(v, dot == std::string::npos ? 0 : static_cast<int>(f.size() - dot - 1), group) + tail;
  // General (and "@" over a number): up to 11 significant digits.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf + tail;
}

// A letter (1.2), a space (0.6) and a full-width character (2) make 3.8 at 11 points and 7.6 at
// 22.
double TextWidth(const std::string& text, double fontSize) {
  double w = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    const size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // Half-width katakana (U+FF61..U+FF9F, EF BD A1 .. EF BE 9F) count one.
    const bool halfKana = len == 3 && b == 0xEF && i + 1 < text.size() &&
                          ((static_cast<unsigned char>(text[i + 1]) == 0xBD &&
                            static_cast<unsigned char>(text[i + 2]) >= 0xA1) ||
                           static_cast<unsigned char>(text[i + 1]) == 0xBE);
    // Half-width characters at 1.2: the substitute fonts of a reader
    // without the book's font run wider than Excel's.
    w += b == ' ' ? 0.6 : len == 1 || halfKana ? 1.2 : 2;
    i += len;
  }
  return w * fontSize / 11;
}

std::vector<std::string> Faults(const Sheet& s) {
  std::vector<std::string> out;
  // Merged ranges: the top-left cell's width is the range's.
  std::map<std::pair<int, int>, std::pair<int, int>> merged;  // top-left -> (last row, last col)
  // Cells beneath a merged range, its top-left one excepted: not checked themselves, yet they stop
  // a neighbour's text.
  std::map<std::pair<int, int>, bool> covered;
  for (const std::string& m : s.merges) {
    const size_t colon = m.find(':');
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (colon == std::string::npos || !Ref(m.substr(0, colon), r1, c1) || !Ref(m.substr(colon + 1), r2, c2)) continue;
    merged[{r1, c1}] = {r2, c2};
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c)
        if (r != r1 || c != c1) covered[{r, c}] = true;
  }
  auto taken = [&](int r, int c) {
    if (c < 0) return true;
    if (covered.count({r, c}) || merged.count({r, c})) return true;  // no text runs into a merged range
    const Cell* x = s.At(r, c);
    return x && !x->value.empty();
  };
  for (const auto& [at, c] : s.cells) {
    if (c.value.empty() || covered.count(at)) continue;
    const std::string where = s.name + "!" + Col(at.second) + std::to_string(at.first + 1);
    // Stands before the wrap test, as wrapping or shrinking does not turn a text into a number.
    if (c.kind == 's' && c.numFormat != "@" && NumberText(c.value))
      out.push_back(where + ": text \"" + c.value + "\" under number format " + c.numFormat);
    // Wrapped text grows downwards, shrunk text gets smaller and centerContinuous may spread over
    // neighbours, so their widths are not compared.
    if (c.wrap || c.shrink || c.align == "centerContinuous") continue;
    int last = at.second;
    if (auto m = merged.find(at); m != merged.end()) last = m->second.second;
    double width = 0;
    for (int col = at.second; col <= last; ++col) width += s.Width(col);
    const std::string shown = Shown(c);
    const double need = TextWidth(shown, c.fontSize);
    if (need <= width + 0.01) continue;
    // A number does not run into a free neighbour, so being too wide is enough.
    if (c.kind == 'n' || (c.kind == 'f' && NumberText(c.value))) {
      out.push_back(where + ": number " + shown + " wider than its column (" + std::to_string(width) + ")");
      continue;
    }
    // Right-aligned text runs over to the left, centred text to both sides, other text to the
    // right. On the right the neighbour follows the merged range's last column.
    const bool right = c.align == "right", centre = c.align == "center";
    const bool blocked = right ? taken(at.first, at.second - 1)
                               : centre ? taken(at.first, at.second - 1) || taken(at.first, last + 1)
                                        : taken(at.first, last + 1);
    if (blocked) out.push_back(where + ": text \"" + shown + "\" cut by its column (" + std::to_string(width) + ")");
  }
  return out;
}

double PaperWidthMm(const Sheet& s) {
  // Codes other than 8 count as A4. Upright A4 with 0.7 inch margins leaves 210 - 1.4 * 25.4 =
  // 174.44 mm.
  const double w = s.paper == 8 ? 297 : 210, h = s.paper == 8 ? 420 : 297;
  return (s.landscape ? h : w) - (s.marginLeft + s.marginRight) * 25.4;
}

double PrintedWidthMm(const Sheet& s, int lastCol) {
  double px = 0;
  // Pixels with the padding added, 96 to the inch: ten columns of 8.43 make 640 pixels, or 169.3
  // mm at scale 100; an eleventh makes it 186.3. A lastCol of -1 gives 0.
  for (int c = 0; c <= lastCol; ++c) px += std::floor(s.Width(c) * 7 + 5);
  const double scale = s.scale / 100.0;
  return px * 25.4 / 96 * scale;
}

std::vector<std::string> BookFaults(const std::filesystem::path& path) {
  const Book b = Read(path);
  if (!b.whole) return {path.string() + ": the package does not open"};
  std::vector<std::string> out;
  if (b.sheets.empty()) out.push_back(path.string() + ": no sheet");
  for (const Sheet& s : b.sheets) {
    if (s.hidden) continue;
    if (s.LastRow() < 0) out.push_back(s.name + ": an empty sheet");
    for (std::string& f : Faults(s)) out.push_back(std::move(f));
    // Half a millimetre is allowed for rounding. A sheet fitted to its page is left out, as its
    // scale follows from the fit.
    if (!s.fitToPage && PrintedWidthMm(s, s.LastCol()) > PaperWidthMm(s) + 0.5)
      out.push_back(s.name + ": " + std::to_string(PrintedWidthMm(s, s.LastCol())) + " mm of columns on a page of " +
                    std::to_string(PaperWidthMm(s)) + " mm across");
  }
  return out;
}

}  // namespace testsupport::xlsx
