// Turns a report-form source (*.forms, see data/program/KorvelData/form/README.md)
// into the form files of the report engine and, for forms marked word=, the
// Word template of the same page; a "template" holds a Word template alone.
//   kv_formgen <source.forms> <output folder> <stamp file>
// The stamp lists the files written. With --manifest it writes the list of
// delivered files of a folder (platform/system/Manifest.h) instead:
//   kv_formgen --manifest <folder> <stamp or file>...
#include <algorithm>
#include <cmath>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/report/Report.h"
#include "platform/system/Manifest.h"
#include "platform/vb/vb.h"
#include "platform/word/LayoutTemplate.h"
#include "platform/word/Word.h"

namespace {

struct Source {
  std::string name, word;
  bool layoutTwin = false;  // every page gets its Word twin laid out like the page
  std::string text;  // form-file text
  std::vector<word::TemplateBlock> wordBlocks;  // the Word twin as written, when given
  int32_t wordPaperW = 210, wordPaperH = 297;   // the Word twin's page, mm
  bool wordOnly = false;                         // a template without a form
  word::TwinRules twin;                          // where the twins read otherwise than the page
  struct TwinLine {
    int page = 1;
    double y = 0;
    std::string content;  // empty: the line is left out
    bool used = false;
  };
  std::vector<TwinLine> twinLines;
  std::map<std::string, std::string> widest;  // a field's widest text, to fit its twin's cell to
  int page = 1;  // the page the source lines describe
};

// A "word..." line: the Word twin of the form written out (paragraphs and
// tables) instead of derived from the form's rows.
void AddWordLine(Source& s, const std::string& line) {
  std::string head = line, rest;
  if (size_t p = line.find(" : "); p != std::string::npos) {
    head = line.substr(0, p);
    rest = line.substr(p + 3);
  } else if (line.size() >= 2 && line.compare(line.size() - 2, 2, " :") == 0) {
    head = line.substr(0, line.size() - 2);  // an empty paragraph
  } else if (size_t q = line.find(' '); q != std::string::npos) {
    rest = line.substr(q + 1);
    head = line.substr(0, q);
  }
  std::istringstream in(head);
  std::string kw;
  in >> kw;
  if (kw == "wordpage") {
    std::istringstream ws(rest);
    int32_t w = 0, h = 0;
    if (!(ws >> w >> h) || w < 50 || w > 1000 || h < 50 || h > 1000)
      throw vb::VbError(1, "formgen", "wordpage needs a width and a height in mm in " + s.name);
    s.wordPaperW = w;
    s.wordPaperH = h;
  } else if (kw == "wordpara") {
    word::TemplateBlock b;
    for (std::string w; in >> w;) {
      if (w == "bold") b.paragraph.bold = true;
      else if (w == "align=center") b.paragraph.align = 1;
      else if (w == "align=right") b.paragraph.align = 2;
      else if (w.rfind("size=", 0) == 0) b.paragraph.size = vb::Val(w.substr(5));
      else if (w == "break") b.paragraph.pageBreakBefore = true;
    }
    b.paragraph.text = rest;
    s.wordBlocks.push_back(b);
  } else if (kw == "wordtable") {
    word::TemplateBlock b;
    b.isTable = true;
    std::istringstream ws(rest);
    for (std::string w; ws >> w;) {
      // the wide lists set their cells smaller: "wordtable size=7 W1 W2 ..."
      if (w.rfind("size=", 0) == 0) {
        b.table.cellSize = vb::Val(w.substr(5));
        continue;
      }
      b.table.widthsMm.push_back(vb::Val(w));
    }
    s.wordBlocks.push_back(b);
  } else if (kw == "wordrow") {
    if (s.wordBlocks.empty() || !s.wordBlocks.back().isTable)
      throw vb::VbError(1, "formgen", "wordrow without a wordtable in " + s.name);
    std::vector<std::string> cells;
    std::string cur;
    for (char c : rest) {
      if (c == '|') {
        cells.push_back(cur);
        cur.clear();
      } else {
        cur.push_back(c);
      }
    }
    cells.push_back(cur);
    word::TemplateTable& t = s.wordBlocks.back().table;
    // A first row that holds a placeholder is data, not a row of column heads.
    if (t.rows.empty() && rest.find('#') != std::string::npos) t.headerBold = false;
    t.rows.push_back(cells);
  } else {
    throw vb::VbError(1, "formgen", "unknown line " + kw + " in " + s.name);
  }
}

bool IsNum(const std::string& t) {
  if (t.empty()) return false;
  size_t i = t[0] == '-' ? 1 : 0;
  if (i == t.size()) return false;
  for (; i < t.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(t[i])) && t[i] != '.') return false;
  return true;
}

// Expands the shorthand of one source line into a form-file line.
std::string Expand(const std::string& line, double& rowY, double& rowH, std::string& font, std::string& size) {
  std::string head = line, rest;
  bool hasRest = false;
  if (size_t p = line.find(" : "); p != std::string::npos) {
    head = line.substr(0, p);
    rest = line.substr(p + 3);
    hasRest = true;
  } else if (line.size() >= 2 && line.compare(line.size() - 2, 2, " :") == 0) {
    head = line.substr(0, line.size() - 2);
    hasRest = true;
  }
  std::istringstream in(head);
  std::vector<std::string> t;
  for (std::string w; in >> w;) t.push_back(w);
  if (t.empty()) return {};
  const std::string k = t[0];
  if (k == "row") {
    rowY = vb::Val(t.at(1));
    rowH = vb::Val(t.at(2));
    return {};
  }
  if (k == "font") {
    font = t.at(1);
    size = t.size() > 2 ? t[2] : size;
    return {};
  }
  if (k == "text" || k == "field" || k == "image") {
    const size_t first = k == "text" ? 1 : 2;
    size_t nums = 0;
    while (first + nums < t.size() && IsNum(t[first + nums])) ++nums;
    std::vector<std::string> out(t.begin(), t.begin() + static_cast<long>(first));
    if (nums == 2) {  // x w in the current row
      out.push_back(t[first]);
      out.push_back(vb::CStr(rowY));
      out.push_back(t[first + 1]);
      out.push_back(vb::CStr(rowH));
    } else {
      for (size_t i = 0; i < nums; ++i) out.push_back(t[first + i]);
    }
    bool hasFont = false, hasSize = false;
    for (size_t i = first + nums; i < t.size(); ++i) {
      hasFont |= t[i].rfind("font=", 0) == 0;
      hasSize |= t[i].rfind("size=", 0) == 0;
      out.push_back(t[i]);
    }
    if (k != "image") {
      if (!hasFont && !font.empty()) out.push_back("font=" + font);
      if (!hasSize && !size.empty()) out.push_back("size=" + size);
    }
    std::string s;
    for (const std::string& w : out) s += (s.empty() ? "" : " ") + w;
    if (hasRest) s += " : " + rest;
    return s;
  }
  if (k == "hline" && t.size() >= 4) return "line " + t[2] + " " + t[1] + " " + t[3] + " " + t[1];
  if (k == "vline" && t.size() >= 4) return "line " + t[1] + " " + t[2] + " " + t[1] + " " + t[3];
  return line;
}

// The Word twin of a page: one paragraph per row of items, fields as "#name#".
std::vector<word::TemplateBlock> WordOf(const report::Form& f) {
  std::map<long, std::vector<const report::FormItem*>> rows;
  for (const report::FormItem& it : f.pages.front().items)
    if (it.kind == report::ItemKind::Text || it.kind == report::ItemKind::Field)
      rows[static_cast<long>(it.y / 100)].push_back(&it);
  std::vector<word::TemplateBlock> out;
  for (auto& [y, items] : rows) {
    std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->x < b->x; });
    word::TemplateBlock b;
    bool afterRaised = false;
    for (const report::FormItem* it : items) {
      // An exponent sits on what it follows, as superscript, without a gap.
      if (!b.paragraph.text.empty() && !it->raised && !afterRaised) b.paragraph.text += "　";
      const std::string t = it->kind == report::ItemKind::Field ? "#" + it->name + "#" : it->text;
      b.paragraph.text += it->raised ? "^{" + t + "}" : t;
      afterRaised = it->raised;
      b.paragraph.size = it->size;
      b.paragraph.bold = b.paragraph.bold || it->bold;
    }
    out.push_back(b);
  }
  return out;
}

// ---- the Word twin laid out like the page: texts at tab stops where the
// page has them, ruled boxes with inner column lines as tables, the other
// rules above or below the line next to them.
constexpr double kLeftMarginMm = 15;  // the left margin of the Word reports

double Pt(double u) { return u / 100.0 * 72.0 / 25.4; }  // 1/100 mm -> pt
double Mm(double u) { return u / 100.0; }

const word::TwinRules* gRules = nullptr;  // of the form whose twin is laid out
const std::map<std::string, std::string>* gWidest = nullptr;  // and its fields' widest texts
const report::FormPage* gPage = nullptr;  // the page laid out

// The name a field's item goes by in the twin: a further item of a field
// that reads its number in a format of its own has a key of its own
// (report::ItemKey), as the page keeps its text.
std::string TwinName(const report::FormItem& it) {
  if (!gPage || it.kind != report::ItemKind::Field) return it.name;
  const report::FormItem* first = gPage->Field(it.name);
  if (!first || first == &it || first->format == it.format) return it.name;
  int n = 0;
  for (const report::FormItem& o : gPage->items) {
    if (&o == &it) break;
    if (o.kind == report::ItemKind::Field && o.name == it.name) ++n;
  }
  return report::ItemKey(it.name, n);
}

// The twin's placeholder of a field: a printed "X’" is "#X'#" in Word.
std::string PlaceholderOf(std::string name) {
  for (size_t at = name.find("’"); at != std::string::npos; at = name.find("’", at + 1)) name.replace(at, 3, "'");
  return "#" + name + "#";
}

word::LayoutRun RunOf(const report::FormItem& it) {
  word::LayoutRun r;
  // a text shown only with a field is a placeholder the report fills or clears
  r.text = it.kind != report::ItemKind::Text ? PlaceholderOf(TwinName(it))
           : !it.when.empty()                ? report::WhenPlaceholder(it)
           : gRules                          ? gRules->Apply(it.text)
                                             : it.text;
  if (it.kind != report::ItemKind::Text && gWidest)
    if (auto w = gWidest->find(it.name); w != gWidest->end()) r.widest = w->second;
  r.size = it.size;
  r.bold = it.bold;
  r.raised = it.raised;
  return r;
}

struct Region {
  double x0, y0, x1, y1;
  std::vector<double> cols, rows;  // inner boundaries
  bool Holds(const report::FormItem& it) const {
    const double cx = it.x + it.w / 2, cy = it.y + it.h / 2;
    return cx > x0 && cx < x1 && cy > y0 && cy < y1;
  }
};

struct Placed {
  double top = 0, height = 0;
  word::LayoutBlock block;
};

// The items by lines (one per row of the page), texts at tab stops measured
// from originX (1/100 mm); with cell set, a line of one text is aligned as
// that text instead.
// page: the strip, when the lines are its own (a wrapping field ends at the
// strip in the twin, report::TwinBottom).
std::vector<Placed> LinesOf(std::vector<const report::FormItem*> items, double originMm, bool cell,
                            const report::FormPage* page = nullptr) {
  using report::FormItem;
  using report::ItemKind;
  std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
  std::vector<std::vector<const FormItem*>> lines;
  double lineTop = -1e9, lineBottom = -1e9;
  for (const FormItem* it : items) {
    // a smaller text set lower within a row (the script l) stays on its line
    const double mid = it->y + it->h / 2;
    const bool within = it->kind != ItemKind::Image && mid > lineTop && mid < lineBottom;
    if (lines.empty() || (it->y > lineTop + 150 && !within)) {
      lines.emplace_back();
      lineTop = it->y;
      lineBottom = -1e9;
    }
    if (it->kind != ItemKind::Image) lineBottom = std::max(lineBottom, it->y + it->h);
    lines.back().push_back(it);
  }
  std::vector<Placed> out;
  for (auto& row : lines) {
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x < b->x; });
    Placed p;
    p.top = row.front()->y;
    bool picture = false;
    double right = -1e9;
    word::LayoutLine& l = p.block.line;
    for (const FormItem* it : row) {
      p.height = std::max(p.height, (page ? report::TwinBottom(*it, *page) : it->y + it->h) - p.top);
      picture = picture || it->kind == ItemKind::Image;
      // an exponent follows what it stands on; texts over one another (the
      // two unit systems' fields) share their stop
      // so does the exponent of a unit written as its own text ("²)")
      const bool exponent = it->kind == ItemKind::Text && (it->text.rfind("²", 0) == 0 || it->text.rfind("³", 0) == 0);
      if (!l.stops.empty() && (it->raised || exponent || it->x < right - 1)) {
        l.stops.back().runs.push_back(RunOf(*it));
        right = std::max(right, it->x + it->w);
        continue;
      }
      word::LayoutStop s;
      s.align = it->kind == ItemKind::Image ? 0 : it->align;
      const double at = s.align == 2 ? it->x + it->w : s.align == 1 ? it->x + it->w / 2 : it->x;
      s.posMm = std::max(0.0, Mm(at) - originMm);
      s.runs.push_back(RunOf(*it));
      l.stops.push_back(std::move(s));
      right = it->x + it->w;
    }
    if (cell && l.stops.size() == 1) l.justify = l.stops.front().align;
    l.minHeightPt = picture || cell ? 0 : Pt(p.height);
    // A wrapping text whose rectangle holds several of its lines: each line
    // of the paragraph is one line high and the rest of the rectangle
    // follows as space, so a sentence that wraps reads on as on the page
    // (not one rectangle a line).
    double wrapPt = 0;
    for (const FormItem* it : row)
      if (it->wrap) wrapPt = std::max(wrapPt, it->size * 1.5);
    if (l.minHeightPt > 1.5 * wrapPt && wrapPt > 0) {
      l.afterPt = l.minHeightPt - wrapPt;
      l.minHeightPt = wrapPt;
    }
    out.push_back(std::move(p));
  }
  return out;
}

// A line of the twin given in the source: its texts and "#field#"
// placeholders, each placeholder a run of its own.
std::vector<word::LayoutRun> RunsOf(const std::string& content, const word::LayoutRun& like) {
  std::vector<word::LayoutRun> out;
  auto add = [&](const std::string& t) {
    if (t.empty()) return;
    word::LayoutRun r = like;
    r.raised = false;
    r.text = t;
    out.push_back(std::move(r));
  };
  size_t i = 0;
  for (;;) {
    const size_t a = content.find('#', i);
    const size_t b = a == std::string::npos ? a : content.find('#', a + 1);
    if (b == std::string::npos) {
      add(content.substr(i));
      break;
    }
    add(content.substr(i, a - i));
    add(content.substr(a, b - a + 1));
    i = b + 1;
  }
  return out;
}

std::vector<word::LayoutBlock> LayoutOf(const report::FormPage& page, std::vector<Source::TwinLine*> twinLines) {
  using report::FormItem;
  using report::ItemKind;
  std::vector<const FormItem*> content, vlines;
  std::vector<std::pair<double, std::pair<double, double>>> rules;  // y, x range
  for (const FormItem& it : page.items) {
    if (it.kind == ItemKind::Text || it.kind == ItemKind::Field || it.kind == ItemKind::Image) content.push_back(&it);
    else if (it.kind == ItemKind::Line && std::abs(it.h) < 1 && std::abs(it.w) >= 1)
      rules.push_back({it.y, {std::min(it.x, it.x + it.w), std::max(it.x, it.x + it.w)}});
    else if (it.kind == ItemKind::Line && std::abs(it.w) < 1) vlines.push_back(&it);
  }
  std::vector<Region> tables;
  for (const FormItem& it : page.items) {
    if (it.kind != ItemKind::Box) continue;
    Region r{it.x, it.y, it.x + it.w, it.y + it.h, {}, {}};
    for (const FormItem* v : vlines) {
      const double a = std::min(v->y, v->y + v->h), b = std::max(v->y, v->y + v->h);
      if (v->x > r.x0 + 50 && v->x < r.x1 - 50 && a < r.y1 - 1 && b > r.y0 + 1) r.cols.push_back(v->x);
    }
    if (r.cols.empty()) {
      // a frame without columns: its top and bottom as rules
      rules.push_back({r.y0, {r.x0, r.x1}});
      rules.push_back({r.y1, {r.x0, r.x1}});
      continue;
    }
    for (auto it2 = rules.begin(); it2 != rules.end();) {
      if (it2->first > r.y0 - 1 && it2->first < r.y1 + 1 && it2->second.first < r.x1 && it2->second.second > r.x0) {
        if (it2->first > r.y0 + 50 && it2->first < r.y1 - 50) r.rows.push_back(it2->first);
        it2 = rules.erase(it2);
      } else {
        ++it2;
      }
    }
    for (auto* v : {&r.cols, &r.rows}) {
      std::sort(v->begin(), v->end());
      v->erase(std::unique(v->begin(), v->end(), [](double a, double b) { return std::abs(a - b) < 20; }), v->end());
    }
    tables.push_back(std::move(r));
  }

  std::vector<Placed> placed;
  std::vector<const FormItem*> loose;
  std::vector<std::vector<const FormItem*>> inTable(tables.size());
  for (const FormItem* it : content) {
    size_t t = 0;
    while (t < tables.size() && !tables[t].Holds(*it)) ++t;
    if (t < tables.size()) inTable[t].push_back(it);
    else loose.push_back(it);
  }
  for (size_t t = 0; t < tables.size(); ++t) {
    const Region& r = tables[t];
    Placed p;
    p.top = r.y0;
    p.height = r.y1 - r.y0;
    p.block.isTable = true;
    word::LayoutTable& tb = p.block.table;
    tb.indentMm = Mm(r.x0) - kLeftMarginMm;
    std::vector<double> xs{r.x0};
    xs.insert(xs.end(), r.cols.begin(), r.cols.end());
    xs.push_back(r.x1);
    for (size_t i = 0; i + 1 < xs.size(); ++i) tb.widthsMm.push_back(Mm(xs[i + 1] - xs[i]));
    std::vector<double> ys{r.y0};
    ys.insert(ys.end(), r.rows.begin(), r.rows.end());
    ys.push_back(r.y1);
    for (size_t row = 0; row + 1 < ys.size(); ++row) {
      tb.rowHeightsPt.push_back(Pt(ys[row + 1] - ys[row]) - 1);
      const double mid = (ys[row] + ys[row + 1]) / 2;
      // the column lines that cross this row; where one stops short the
      // cells on both sides are one
      std::vector<size_t> edges{0};
      for (size_t k = 1; k + 1 < xs.size(); ++k)
        for (const FormItem* v : vlines)
          if (std::abs(v->x - xs[k]) < 20 && std::min(v->y, v->y + v->h) < mid && std::max(v->y, v->y + v->h) > mid) {
            edges.push_back(k);
            break;
          }
      edges.push_back(xs.size() - 1);
      std::vector<word::LayoutCell> cells;
      for (size_t e = 0; e + 1 < edges.size(); ++e) {
        const double x0 = xs[edges[e]], x1 = xs[edges[e + 1]];
        std::vector<const FormItem*> items;
        for (const FormItem* it : inTable[t]) {
          const double cx = it->x + it->w / 2, cy = it->y + it->h / 2;
          if (cx > x0 && cx <= x1 && cy > ys[row] && cy <= ys[row + 1] && it->kind != ItemKind::Image) items.push_back(it);
        }
        word::LayoutCell c;
        c.span = static_cast<int>(edges[e + 1] - edges[e]);
        // the cell's text starts a margin (1 mm) inside its left line
        for (Placed& l : LinesOf(items, Mm(x0) + 1, true)) c.lines.push_back(std::move(l.block.line));
        cells.push_back(std::move(c));
      }
      tb.rows.push_back(std::move(cells));
    }
    placed.push_back(std::move(p));
  }
  for (Placed& l : LinesOf(loose, kLeftMarginMm, false, &page)) {
    auto given = std::find_if(twinLines.begin(), twinLines.end(),
                              [&](const Source::TwinLine* t) { return std::abs(t->y - l.top) < 1; });
    if (given != twinLines.end()) {
      (*given)->used = true;
      if ((*given)->content.empty()) continue;
      word::LayoutLine& line = l.block.line;
      const word::LayoutRun like = line.stops.front().runs.front();
      line.stops.resize(1);
      line.stops.front().align = 0;
      line.stops.front().runs = RunsOf((*given)->content, like);
      line.justify = -1;
    }
    placed.push_back(std::move(l));
  }
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.top < b.top; });

  // rules: lines of their own over the width they are drawn
  constexpr double kTextWidthMm = 180;  // A4 less the two margins of 15 mm
  for (const auto& [y, span] : rules) {
    Placed p;
    p.top = y - 0.5;  // before a line that starts at it
    p.block.line.rule = true;
    p.block.line.indentMm = std::max(0.0, Mm(span.first) - kLeftMarginMm);
    p.block.line.rightMm = std::max(0.0, kTextWidthMm - (Mm(span.second) - kLeftMarginMm));
    placed.push_back(std::move(p));
  }
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.top < b.top; });

  std::vector<word::LayoutBlock> out;
  double bottom = 0;
  for (Placed& p : placed) {
    const double gap = std::min(Pt(std::max(0.0, p.top - bottom)), 60.0);
    if (p.block.isTable) p.block.table.beforePt = gap > 2 ? gap : 0;
    else p.block.line.beforePt = gap;
    bottom = std::max(bottom, p.top + p.height);
    out.push_back(std::move(p.block));
  }
  return out;
}

// The template name of page N of a form: the form's base name, ".pN" after
// it from the second page on.
std::string LayoutName(const std::string& form, int16_t pageNo) {
  std::string base = form;
  if (base.size() > 4 && base.ends_with(".jfm")) base.resize(base.size() - 4);
  if (pageNo > 1) base += ".p" + std::to_string(pageNo);
  return base + ".docx";
}

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  if (!f) throw std::runtime_error("cannot read " + p.string());
  return ss.str();
}

// The manifest of folder: the files the stamps list and the files given.
int WriteManifest(int argc, char** argv) {
  const std::filesystem::path folder = argv[2];
  std::vector<std::string> names;
  try {
    for (int i = 3; i < argc; ++i) {
      const std::filesystem::path a = argv[i];
      if (a.extension() != ".stamp") {
        names.push_back(a.filename().string());
        continue;
      }
      std::istringstream in(ReadFile(a));
      std::string line;
      std::getline(in, line);  // the count
      while (std::getline(in, line))
        if (!line.empty()) names.push_back(line);
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& n : names) files.emplace_back(n, ReadFile(folder / n));
    const std::filesystem::path out = folder / sys::kManifestName;
    std::ofstream o(out, std::ios::binary);
    o << sys::ManifestText(files);
    if (!o) throw std::runtime_error("cannot write " + out.string());
  } catch (const std::exception& e) {
    std::cerr << "kv_formgen --manifest: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--manifest") return WriteManifest(argc, argv);
  if (argc != 4) {
    std::cerr << "usage: kv_formgen <source.forms> <output folder> <stamp>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot read\n";
    return 1;
  }
  std::vector<Source> forms;
  std::string line;
  double rowY = 0, rowH = 500;
  std::string font, size;
  bool layoutTwins = false;
  word::TwinRules sourceTwin;  // rules before the first form: every form's
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t a = line.find_first_not_of(" \t");
    if (a == std::string::npos || line[a] == '#') continue;
    line = line.substr(a);
    if (line.rfind("template ", 0) == 0) {
      // A Word template with no printer form: its word lines follow.
      std::istringstream h(line);
      std::string kw, name;
      h >> kw >> name;
      Source s;
      s.name = name;
      s.word = name;
      s.wordOnly = true;
      forms.push_back(std::move(s));
      continue;
    }
    if (line.rfind("form ", 0) == 0) {
      std::istringstream h(line);
      std::string kw, name;
      h >> kw >> name;
      Source s;
      s.name = name;
      s.layoutTwin = layoutTwins;
      s.twin = sourceTwin;
      std::string pageSize = "size 21000 29700";
      for (std::string w; h >> w;) {
        if (w.rfind("word=", 0) == 0) s.word = w.substr(5);
        else if (w == "size") {
          std::string W, H;
          h >> W >> H;
          pageSize = "size " + W + " " + H;
        }
      }
      s.text = "form " + name + "\npage 1 " + pageSize + "\n";
      forms.push_back(std::move(s));
      rowY = 0;
      rowH = 500;
      font.clear();
      size.clear();
      continue;
    }
    // "wordtwins": every form of the source gets Word twins laid out like its pages
    if (line == "wordtwins") {
      layoutTwins = true;
      continue;
    }
    if (line.rfind("wordtext ", 0) == 0) {
      if (!(forms.empty() ? sourceTwin : forms.back().twin).AddText(line.substr(9))) {
        std::cerr << argv[1] << ":" << n << ": wordtext FROM => TO\n";
        return 1;
      }
      continue;
    }
    if (forms.empty()) {
      std::cerr << argv[1] << ":" << n << ": a line before the first form\n";
      return 1;
    }
    if (forms.back().wordOnly && line.rfind("word", 0) != 0) {
      std::cerr << argv[1] << ":" << n << ": a template holds word lines only\n";
      return 1;
    }
    if (line.rfind("wordvalue ", 0) == 0) {
      // wordvalue NAME = PATTERN: the twin's #NAME# composed of the form's fields
      const std::string rest = line.substr(10);
      const size_t eq = rest.find(" = ");
      if (eq == std::string::npos || eq == 0) {
        std::cerr << argv[1] << ":" << n << ": wordvalue NAME = PATTERN\n";
        return 1;
      }
      forms.back().twin.values.emplace_back(rest.substr(0, eq), rest.substr(eq + 3));
      continue;
    }
    if (line.rfind("wordformat ", 0) == 0) {
      // wordformat FIELD FORMAT [FORMAT_SI]: the twin writes the field's number so
      if (!forms.back().twin.AddFormat(line.substr(11))) {
        std::cerr << argv[1] << ":" << n << ": wordformat FIELD FORMAT [FORMAT_SI]\n";
        return 1;
      }
      continue;
    }
    if (line.rfind("wordwidest ", 0) == 0) {
      // wordwidest FIELD TEXT: the widest text the field takes, for its twin's cell
      const std::string rest = line.substr(11);
      const size_t blank = rest.find(' ');
      if (blank == std::string::npos || blank == 0 || blank + 1 >= rest.size()) {
        std::cerr << argv[1] << ":" << n << ": wordwidest FIELD TEXT\n";
        return 1;
      }
      forms.back().widest[rest.substr(0, blank)] = rest.substr(blank + 1);
      continue;
    }
    if (line.rfind("wordafter ", 0) == 0) {
      // wordafter TEXT  a form drawn over the one before it: its twin goes in
      // after the block of that twin holding TEXT
      forms.back().twin.after = line.substr(10);
      continue;
    }
    if (line.rfind("wordline ", 0) == 0) {
      // wordline Y : CONTENT  the twin's line of the row at Y reads CONTENT
      std::string head = line.substr(9), content;
      if (const size_t c = head.find(" :"); c != std::string::npos) {
        content = c + 3 <= head.size() ? head.substr(c + 3) : "";
        head = head.substr(0, c);
      }
      if (!IsNum(head)) {
        std::cerr << argv[1] << ":" << n << ": wordline Y : CONTENT\n";
        return 1;
      }
      forms.back().twinLines.push_back({forms.back().page, vb::Val(head), content, false});
      continue;
    }
    if (line.rfind("page ", 0) == 0) forms.back().page = static_cast<int>(vb::Val(line.substr(5, line.find(' ', 5) - 5)));
    if (line.rfind("word", 0) == 0) {
      try {
        AddWordLine(forms.back(), line);
      } catch (const vb::VbError& e) {
        std::cerr << argv[1] << ":" << n << ": " << e.Description() << "\n";
        return 1;
      }
      continue;
    }
    const std::string x = Expand(line, rowY, rowH, font, size);
    if (!x.empty()) forms.back().text += x + "\n";
  }
  const std::filesystem::path out = argv[2];
  std::filesystem::create_directories(out);
  std::map<std::string, int> seen;
  std::vector<std::string> written;
  for (Source& s : forms) {
    if (seen[s.name]++) {
      std::cerr << argv[1] << ": form " << s.name << " twice\n";
      return 1;
    }
    try {
      if (s.wordOnly) {
        std::string w = s.word;
        if (w.size() > 4 && w.ends_with(".doc")) w += "x";
        word::WriteTemplate(s.wordBlocks, (out / w).string(), s.wordPaperW, s.wordPaperH);
        written.push_back(w);
        continue;
      }
      const report::Form f = report::ParseForm(s.text, s.name);
      {
        std::ofstream o(out / s.name, std::ios::binary);
        o << report::FormToText(f);
        if (!o) throw vb::VbError(1, "formgen", "cannot write " + s.name);
      }
      written.push_back(s.name);
      if (!s.word.empty()) {
        std::string w = s.word;
        if (w.size() > 4 && w.ends_with(".doc")) w += "x";
        word::WriteTemplate(s.wordBlocks.empty() ? WordOf(f) : s.wordBlocks, (out / w).string(), s.wordPaperW,
                            s.wordPaperH);
        written.push_back(w);
      }
      if (s.layoutTwin) {
        gRules = &s.twin;
        gWidest = &s.widest;
        for (const report::FormPage& pg : f.pages) {
          std::vector<Source::TwinLine*> lines;
          for (Source::TwinLine& l : s.twinLines)
            if (l.page == pg.pageNo) lines.push_back(&l);
          gPage = &pg;
          std::vector<word::LayoutBlock> blocks = LayoutOf(pg, lines);
          gPage = nullptr;
          // A form drawn over another goes in after a line of that one: it
          // starts as its own lines follow each other, not at its distance
          // from the top of the page it is drawn over.
          if (!s.twin.after.empty() && blocks.size() > 1 && !blocks[0].isTable && !blocks[1].isTable)
            blocks[0].line.beforePt = std::min(blocks[0].line.beforePt, blocks[1].line.beforePt);
          word::WriteLayoutTemplate(blocks, (out / LayoutName(s.name, pg.pageNo)).string());
          written.push_back(LayoutName(s.name, pg.pageNo));
        }
        gRules = nullptr;
        gWidest = nullptr;
        auto has = [&](const std::string& field) {
          return std::any_of(f.pages.begin(), f.pages.end(), [&](const report::FormPage& pg) {
            const report::FormItem* it = pg.Field(field);
            return it && it->kind == report::ItemKind::Field;
          });
        };
        for (const word::TwinRules::Format& rule : s.twin.formats)
          if (!has(rule.field)) {
            std::cerr << argv[1] << ": form " << s.name << " has no field " << rule.field << " for its wordformat\n";
            return 1;
          }
        for (const auto& [field, text] : s.widest)
          if (!has(field)) {
            std::cerr << argv[1] << ": form " << s.name << " has no field " << field << " for its wordwidest\n";
            return 1;
          }
        for (const Source::TwinLine& l : s.twinLines)
          if (!l.used) {
            std::cerr << argv[1] << ": form " << s.name << " has no line at " << l.y << " for its wordline\n";
            return 1;
          }
        const std::string rules = word::TwinRulesPath((out / s.name).string());
        std::filesystem::remove(rules);
        word::WriteTwinRules(s.twin, rules);
        if (std::filesystem::exists(rules)) written.push_back(std::filesystem::path(rules).filename().string());
      } else if (s.twin.texts.size() > sourceTwin.texts.size() || !s.twin.values.empty() || !s.twinLines.empty() ||
                 !s.twin.after.empty() || !s.twin.formats.empty() || !s.widest.empty()) {
        std::cerr << argv[1] << ": form " << s.name << " has word overrides but no layout twin\n";
        return 1;
      }
    } catch (const vb::VbError& e) {
      std::cerr << argv[1] << ": " << e.Description() << "\n";
      return 1;
    }
  }
  std::ofstream stamp(argv[3]);
  stamp << forms.size() << " forms\n";
  for (const std::string& w : written) stamp << w << "\n";
  return 0;
}
