/*
 * Estimates where each text of a page puts its ink and reports texts that collide, are crossed by
 * a rule, are squeezed too far or leave the printable area. CheckPage first gathers the inks and
 * rules of all the page's forms, then the texts drawn directly, and only then compares, so a text
 * is also held against the other forms on its page. The findings become lines of text, and those
 * lines are what the lists of known findings are matched against.
 */
#include "platform/testsupport/PageCheck.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace pagecheck {
namespace {

constexpr double kUnitsPerPoint = 35.2778;

struct Ink {
  double x0, y0, x1, y1;
  size_t form;  // SIZE_MAX: a text drawn by DrawText
  std::string what;
  double natural = 0;  // the width before narrowing (0: a wrapping text)
};

struct Segment {
  double x0, y0, x1, y1;
};

std::string Stem(const std::string& name) { return name.substr(name.find_last_of("/\\") + 1); }

// The ink of a text set in rect r (align 0 left, 1 centre, 2 right): narrowed
// to the width, about four fifths of an em high, centred (raised: at the top;
// a wrapping text from the top, line under line).
Ink Place(double x, double y, double w, double h, const std::string& text, double sizePt, int16_t align, bool raised,
          bool wrap) {
  const double tw = report::TextWidth(text, sizePt);
  const double em = sizePt * kUnitsPerPoint;
  Ink k{};
  // A width of 2500 in a cell of 1000 makes 3 lines, ending 2 * 1.15 + 0.9 = 3.2 em below y. The
  // cell's height is not a limit here, so a long text can run over its lower rule. natural stays
  // 0, which keeps wrapped texts out of the narrowing check.
  if (wrap && w > 0) {
    // Set from the top of the rectangle, line under line.
    const double lines = std::max(1.0, std::ceil(tw / w));
    const double iw = std::min(tw, w);
    const double x0 = align == 1 ? x + (w - iw) / 2 : align == 2 ? x + w - iw : x;
    return Ink{x0, y, x0 + iw, y + (lines - 1) * em * 1.15 + em * 0.9, 0, {}};
  }
  const double iw = std::min(tw, w);
  k.x0 = align == 1 ? x + (w - iw) / 2 : align == 2 ? x + w - iw : x;
  k.x1 = k.x0 + iw;
  k.natural = tw;
  // At 10 pt the em is about 353 units and the ink about 282 high; in a lower cell it sticks out
  // equally above and below.
  const double ih = em * 0.8;
  k.y0 = raised ? y : y + (h - ih) / 2;
  k.y1 = k.y0 + ih;
  return k;
}

// An empty string is blank too, as nothing is found in it.
bool Blank(const std::string& s) { return s.find_first_not_of(" 　") == std::string::npos; }

}  // namespace

// p must be a valid index into list.pages; it is not checked here.
std::vector<Finding> CheckPage(const report::PageList& list, size_t p, double tol) {
  const report::Page& page = list.pages[p];
  std::vector<Ink> inks;
  std::vector<Segment> lines;
  for (size_t n = 0; n < page.forms.size(); ++n) {
    const report::PlacedForm& f = page.forms[n];
    const report::FormPage* fp = f.Page();
    if (!fp) continue;
    const double s = f.scale / 100.0;
    for (const report::FormItem& it : fp->items) {
      const double x = f.left + it.x * s, y = f.top + it.y * s, w = it.w * s, h = it.h * s;
      if (it.kind == report::ItemKind::Line) {
        // A line item may run left or up with a negative width or height; the checks below need
        // the smaller end first.
        lines.push_back({std::min(x, x + w), std::min(y, y + h), std::max(x, x + w), std::max(y, y + h)});
        continue;
      }
      // Only the four sides count, so a text standing inside a box crosses nothing.
      if (it.kind == report::ItemKind::Box) {
        lines.push_back({x, y, x + w, y});
        lines.push_back({x, y + h, x + w, y + h});
        lines.push_back({x, y, x, y + h});
        lines.push_back({x + w, y, x + w, y + h});
        continue;
      }
      if (it.kind != report::ItemKind::Text && it.kind != report::ItemKind::Field) continue;
      const std::string* v = it.kind == report::ItemKind::Text ? &it.text : f.ItemText(it);
      if (!v || Blank(*v)) continue;
      // An item with a condition counts only while the field it names has text.
      if (!it.when.empty()) {
        const std::string* with = f.FieldText(it.when);
        if (!with || with->empty()) continue;
      }
      Ink k = Place(x, y, w, h, *v, (it.raised ? it.size * 0.6 : it.size) * s, it.align, it.raised, it.wrap);
      k.form = n;
      k.what = Stem(f.formName) + " " + *v;
      inks.push_back(std::move(k));
    }
  }
  for (const report::PlacedText& t : page.texts) {
    if (Blank(t.text)) continue;
    Ink k = Place(t.x1, t.y1, t.x2 - t.x1, t.y2 - t.y1, t.text, t.size, t.align, false, false);
    k.form = SIZE_MAX;
    k.what = "DrawText " + t.text;
    inks.push_back(std::move(k));
  }

  std::vector<Finding> out;
  for (size_t a = 0; a < inks.size(); ++a) {
    const Ink& u = inks[a];
    // Starting at a + 1 reports a pair once. Inks must overlap by more than tol both ways: with
    // tol 10, spans 0 to 100 and 95 to 200 share 5 and pass.
    for (size_t b = a + 1; b < inks.size(); ++b) {
      const Ink& w = inks[b];
      const double ox = std::min(u.x1, w.x1) - std::max(u.x0, w.x0);
      const double oy = std::min(u.y1, w.y1) - std::max(u.y0, w.y0);
      if (ox > tol && oy > tol) out.push_back({Fault::Overlap, p, u.what + " / " + w.what});
    }
    // A line through the ink: the text is wider or taller than its cell.
    for (const Segment& l : lines) {
      const bool vertical = l.x1 - l.x0 < 1;
      const bool horizontal = l.y1 - l.y0 < 1;
      const double cy = (u.y0 + u.y1) / 2, cx = (u.x0 + u.x1) / 2;
      // The rule must lie deeper than tol inside the ink and span its middle, so a border touching
      // the text's edge passes. Slanting lines are neither vertical nor horizontal and are not
      // checked. One crossing is enough for a text, hence the break.
      if ((vertical && l.x0 > u.x0 + tol && l.x0 < u.x1 - tol && l.y0 < cy && cy < l.y1) ||
          (horizontal && l.y0 > u.y0 + tol && l.y0 < u.y1 - tol && l.x0 < cx && cx < l.x1)) {
        out.push_back({Fault::OutOfCell, p, u.what});
        break;
      }
    }
    // The 1 taken off leaves a unit of slack.
    if (u.natural > 0 && u.x1 - u.x0 < kLeastNarrowing * u.natural - 1) out.push_back({Fault::Narrowed, p, u.what});
    const double m = kUnprintable;
    if (u.x0 < m - tol || u.y0 < m - tol || u.x1 > list.paperWidth - m + tol || u.y1 > list.paperHeight - m + tol)
      out.push_back({Fault::OffPage, p, u.what});
  }
  return out;
}

std::vector<Finding> CheckPages(const report::PageList& list, double tol) {
  std::vector<Finding> out;
  for (size_t p = 0; p < list.pages.size(); ++p) {
    std::vector<Finding> one = CheckPage(list, p, tol);
    out.insert(out.end(), one.begin(), one.end());
  }
  return out;
}

namespace {
// Unexpected searches this wording for the known entries, so changing it changes what they match.
// Pages count from 1 here, from 0 in Finding.
std::string Line(const Finding& f) {
  const char* kind = f.fault == Fault::Overlap     ? "overlap"
                     : f.fault == Fault::OutOfCell ? "out of cell"
                     : f.fault == Fault::OffPage   ? "off page"
                                                   : "narrowed";
  return "page " + std::to_string(f.page + 1) + " " + kind + ": " + f.what;
}
}  // namespace

std::string Describe(const std::vector<Finding>& fs) {
  std::ostringstream o;
  for (const Finding& f : fs) o << Line(f) << "\n";
  return o.str();
}

std::vector<Finding> Unexpected(const std::vector<Finding>& fs, const std::vector<std::string>& known) {
  std::vector<Finding> out;
  for (const Finding& f : fs) {
    const std::string l = Line(f);
    // A known entry matches anywhere in the line: "page 1" also covers page 10, and an empty entry
    // covers everything.
    if (std::none_of(known.begin(), known.end(), [&](const std::string& k) { return l.find(k) != std::string::npos; }))
      out.push_back(f);
  }
  return out;
}

std::string Unexplained(const std::string& name, const report::PageList& list, const std::vector<std::string>& known) {
  std::string out;
  // Describe ends each finding with a newline, so every line gets its own name in front; the
  // result is empty when all findings are known.
  for (const Finding& f : Unexpected(CheckPages(list), known)) out += name + ": " + Describe({f});
  return out;
}

}  // namespace pagecheck
