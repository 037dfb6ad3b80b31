#include "platform/word/LayoutTemplate.h"

#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

#include "platform/system/Manifest.h"
#include "platform/system/system.h"
#include "platform/profile/replacefile.h"
#include "platform/vb/vb.h"
#include "platform/word/Word.h"

namespace word {

namespace {

std::string Twips(double mm) { return std::to_string(std::lround(std::max(0.0, mm) * 1440.0 / 25.4)); }
std::string PtTwips(double pt) { return std::to_string(std::lround(std::max(0.0, pt) * 20.0)); }

void AddRuns(pugi::xml_node p, const std::vector<LayoutRun>& runs) {
  for (const LayoutRun& run : runs) {
    if (run.text.empty()) continue;
    pugi::xml_node r = p.append_child("w:r");
    pugi::xml_node pr = r.append_child("w:rPr");
    if (run.bold) pr.append_child("w:b");
    const std::string sz = std::to_string(std::lround(run.size * 2));
    pr.append_child("w:sz").append_attribute("w:val") = sz.c_str();
    pr.append_child("w:szCs").append_attribute("w:val") = sz.c_str();
    if (run.raised) pr.append_child("w:vertAlign").append_attribute("w:val") = "superscript";
    pugi::xml_node t = r.append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(run.text.c_str());
  }
}

void Rule(pugi::xml_node bdr, const char* side) {
  pugi::xml_node e = bdr.append_child(side);
  e.append_attribute("w:val") = "single";
  e.append_attribute("w:sz") = "6";
  e.append_attribute("w:space") = "1";
  e.append_attribute("w:color") = "000000";
}

const char* Jc(int align) { return align == 1 ? "center" : align == 2 ? "right" : "left"; }

void AddLine(pugi::xml_node body, const LayoutLine& l) {
  pugi::xml_node p = body.append_child("w:p");
  pugi::xml_node pr = p.append_child("w:pPr");
  if (l.rule) {
    Rule(pr.append_child("w:pBdr"), "w:bottom");
    pugi::xml_node sp = pr.append_child("w:spacing");
    sp.append_attribute("w:before") = PtTwips(l.beforePt).c_str();
    sp.append_attribute("w:after") = "0";
    sp.append_attribute("w:line") = "20";
    sp.append_attribute("w:lineRule") = "exact";
    pugi::xml_node ind = pr.append_child("w:ind");
    ind.append_attribute("w:left") = Twips(l.indentMm).c_str();
    ind.append_attribute("w:right") = Twips(l.rightMm).c_str();
    pr.append_child("w:rPr").append_child("w:sz").append_attribute("w:val") = "2";
    return;
  }
  if (l.justify >= 0) {
    pugi::xml_node sp = pr.append_child("w:spacing");
    sp.append_attribute("w:before") = PtTwips(l.beforePt).c_str();
    sp.append_attribute("w:after") = "0";
    pr.append_child("w:jc").append_attribute("w:val") = Jc(l.justify);
    for (const LayoutStop& s : l.stops) AddRuns(p, s.runs);
    return;
  }
  // a stop at the very left edge is the paragraph's own start
  std::vector<const LayoutStop*> tabbed;
  for (const LayoutStop& s : l.stops)
    if (!(s.align == 0 && s.posMm < 0.5 && &s == &l.stops.front())) tabbed.push_back(&s);
  if (!tabbed.empty()) {
    pugi::xml_node tabs = pr.append_child("w:tabs");
    std::vector<std::pair<double, int>> pos;
    for (const LayoutStop* s : tabbed) pos.emplace_back(s->posMm, s->align);
    std::sort(pos.begin(), pos.end());
    for (const auto& [mm, align] : pos) {
      pugi::xml_node t = tabs.append_child("w:tab");
      t.append_attribute("w:val") = Jc(align);
      t.append_attribute("w:pos") = Twips(mm).c_str();
    }
  }
  pugi::xml_node sp = pr.append_child("w:spacing");
  sp.append_attribute("w:before") = PtTwips(l.beforePt).c_str();
  sp.append_attribute("w:after") = PtTwips(l.afterPt).c_str();
  if (l.minHeightPt > 0) {
    sp.append_attribute("w:line") = PtTwips(l.minHeightPt).c_str();
    sp.append_attribute("w:lineRule") = "atLeast";
  }
  for (const LayoutStop& s : l.stops) {
    if (std::find(tabbed.begin(), tabbed.end(), &s) != tabbed.end()) p.append_child("w:r").append_child("w:tab");
    AddRuns(p, s.runs);
  }
}

// The cells' inner margin, left and right: a column as narrow as the printed
// one keeps room for its head.
constexpr double kCellMarginMm = 0.6;

// What a run measures on the page: a placeholder its widest text (none
// known: nothing to fit), a raised run at its smaller size.
bool RunWidth(const LayoutRun& r, double& pt) {
  const std::string& text = r.text.find('#') == std::string::npos ? r.text : r.widest;
  if (text.empty()) return false;
  pt += TextWidthPt(text, r.raised ? r.size * 0.65 : r.size);
  return true;
}

// A cell's line wider than the cell would break inside a word or a unit
// ("(N/mm²" above ")", "スターラッ/プ"). A line of one plain text goes on
// further lines at its blanks where every word fits, keeping the size of the
// heads beside it ("傾角" above "α(°)"); any other is set smaller so that it
// fits on one line.
std::vector<LayoutLine> FittedLines(const LayoutLine& l, double widthMm) {
  if (l.rule) return {l};
  double pt = 0;
  for (const LayoutStop& st : l.stops)
    for (const LayoutRun& r : st.runs)
      if (!RunWidth(r, pt)) return {l};
  const double room = (widthMm - 2 * kCellMarginMm) * 72.0 / 25.4;
  if (pt <= room || pt <= 0 || room <= 0) return {l};
  if (l.justify >= 0 && l.stops.size() == 1 && l.stops[0].runs.size() == 1) {
    const LayoutRun& run = l.stops[0].runs[0];
    if (!run.raised && run.text.find('#') == std::string::npos && run.text.find(' ') != std::string::npos) {
      std::vector<std::string> lines;
      bool fits = true;
      std::istringstream words(run.text);
      for (std::string w; words >> w && fits;) {
        fits = TextWidthPt(w, run.size) <= room;
        if (!lines.empty() && TextWidthPt(lines.back() + " " + w, run.size) <= room) lines.back() += " " + w;
        else lines.push_back(w);
      }
      if (fits) {
        std::vector<LayoutLine> out;
        for (const std::string& text : lines) {
          LayoutLine one = l;
          one.stops[0].runs[0].text = text;
          if (!out.empty()) one.beforePt = 0;
          out.push_back(std::move(one));
        }
        return out;
      }
    }
  }
  LayoutLine out = l;
  const double k = room / pt;
  for (LayoutStop& st : out.stops) {
    st.posMm *= k;
    for (LayoutRun& r : st.runs) r.size = std::max(5.0, std::floor(r.size * k * 2) / 2);
  }
  return {out};
}

void AddTable(pugi::xml_node body, const LayoutTable& t) {
  if (t.beforePt > 0) {
    // the gap above the table: an empty line of that height
    pugi::xml_node p = body.append_child("w:p");
    pugi::xml_node sp = p.append_child("w:pPr").append_child("w:spacing");
    sp.append_attribute("w:before") = "0";
    sp.append_attribute("w:after") = "0";
    sp.append_attribute("w:line") = PtTwips(t.beforePt).c_str();
    sp.append_attribute("w:lineRule") = "exact";
  }
  pugi::xml_node tbl = body.append_child("w:tbl");
  pugi::xml_node pr = tbl.append_child("w:tblPr");
  pugi::xml_node w = pr.append_child("w:tblW");
  w.append_attribute("w:w") = "0";
  w.append_attribute("w:type") = "auto";
  pugi::xml_node ind = pr.append_child("w:tblInd");
  ind.append_attribute("w:w") = Twips(t.indentMm).c_str();
  ind.append_attribute("w:type") = "dxa";
  pugi::xml_node bd = pr.append_child("w:tblBorders");
  for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
    pugi::xml_node e = bd.append_child(side);
    e.append_attribute("w:val") = "single";
    e.append_attribute("w:sz") = "4";
    e.append_attribute("w:space") = "0";
    e.append_attribute("w:color") = "000000";
  }
  pr.append_child("w:tblLayout").append_attribute("w:type") = "fixed";
  pugi::xml_node mar = pr.append_child("w:tblCellMar");
  for (const char* side : {"w:left", "w:right"}) {
    pugi::xml_node m = mar.append_child(side);
    m.append_attribute("w:w") = Twips(kCellMarginMm).c_str();
    m.append_attribute("w:type") = "dxa";
  }
  pugi::xml_node grid = tbl.append_child("w:tblGrid");
  for (double mm : t.widthsMm) grid.append_child("w:gridCol").append_attribute("w:w") = Twips(mm).c_str();
  for (size_t r = 0; r < t.rows.size(); ++r) {
    pugi::xml_node tr = tbl.append_child("w:tr");
    if (r < t.rowHeightsPt.size() && t.rowHeightsPt[r] > 0) {
      pugi::xml_node h = tr.append_child("w:trPr").append_child("w:trHeight");
      h.append_attribute("w:val") = PtTwips(t.rowHeightsPt[r]).c_str();
      h.append_attribute("w:hRule") = "atLeast";
    }
    size_t col = 0;
    for (const LayoutCell& c : t.rows[r]) {
      double width = 0;
      const int span = std::max(1, c.span);
      for (int k = 0; k < span && col + static_cast<size_t>(k) < t.widthsMm.size(); ++k) width += t.widthsMm[col + static_cast<size_t>(k)];
      col += static_cast<size_t>(span);
      pugi::xml_node tc = tr.append_child("w:tc");
      pugi::xml_node tcpr = tc.append_child("w:tcPr");
      pugi::xml_node tcw = tcpr.append_child("w:tcW");
      tcw.append_attribute("w:w") = Twips(width).c_str();
      tcw.append_attribute("w:type") = "dxa";
      if (span > 1) tcpr.append_child("w:gridSpan").append_attribute("w:val") = std::to_string(span).c_str();
      tcpr.append_child("w:vAlign").append_attribute("w:val") = "center";
      for (const LayoutLine& l : c.lines)
        for (const LayoutLine& fitted : FittedLines(l, width)) AddLine(tc, fitted);
      // a cell holds at least one paragraph
      if (c.lines.empty()) tc.append_child("w:p");
    }
  }
}

}  // namespace

void WriteLayoutTemplate(const std::vector<LayoutBlock>& blocks, const std::string& path) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("w:document");
  root.append_attribute("xmlns:w") = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
  root.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  root.append_attribute("xmlns:wp") = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
  root.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
  root.append_attribute("xmlns:pic") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
  pugi::xml_node body = root.append_child("w:body");
  for (const LayoutBlock& b : blocks) {
    if (b.isTable) AddTable(body, b.table);
    else AddLine(body, b.line);
  }
  pugi::xml_node pg = body.append_child("w:sectPr").append_child("w:pgSz");
  pg.append_attribute("w:w") = "11906";
  pg.append_attribute("w:h") = "16838";
  std::ostringstream o;
  o << R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
  root.print(o, "", pugi::format_raw);
  const std::string xml = o.str();

  // The package of an empty template of the Word layer, its body replaced.
  std::string temp, resolved;
  if (profile::MakeTempBeside(path, temp, resolved) != 0)
    throw vb::VbError(errWrite, "KorvelWord", "文書 " + path + " を書き込めません。");
  WriteTemplate({}, temp);
  auto fail = [&] {
    std::remove(temp.c_str());
    throw vb::VbError(errWrite, "KorvelWord", "文書 " + path + " を書き込めません。");
  };
  int err = 0;
  zip_t* z = zip_open(temp.c_str(), 0, &err);
  if (!z) fail();
  zip_source_t* s = zip_source_buffer(z, xml.data(), xml.size(), 0);
  if (!s || zip_file_add(z, "word/document.xml", s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    if (s) zip_source_free(s);
    zip_discard(z);
    fail();
  }
  if (zip_close(z) != 0) {
    zip_discard(z);
    fail();
  }
  std::error_code ec;
  std::filesystem::rename(temp, resolved, ec);
  if (ec) fail();
}

// ---- the twin's own texts

namespace {

std::string Unquoted(std::string s) {
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && s.back() == ' ') s.pop_back();
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

std::shared_ptr<const std::regex> Pattern(const std::string& re) {
  try {
    return std::make_shared<const std::regex>(re, std::regex::ECMAScript);
  } catch (const std::regex_error&) {
    return nullptr;
  }
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

}  // namespace

std::string TwinRules::Apply(const std::string& text) const {
  std::string s = text;
  for (const TwinText& t : texts) {
    if (t.re) s = std::regex_replace(s, *t.re, t.to);
    else ReplaceAll(s, t.from, t.to);
  }
  return s;
}

std::string TwinRules::Compose(const std::string& pattern,
                               const std::function<const std::string*(const std::string&)>& field) const {
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    const size_t a = pattern.find('#', i);
    const size_t b = a == std::string::npos ? a : pattern.find('#', a + 1);
    if (b == std::string::npos) {
      out += pattern.substr(i);
      break;
    }
    out += pattern.substr(i, a - i);
    if (const std::string* v = field(pattern.substr(a + 1, b - a - 1))) out += *v;
    i = b + 1;
  }
  return Apply(out);
}

bool TwinRules::AddText(const std::string& rule) {
  const size_t arrow = rule.find(" => ");
  if (arrow == std::string::npos || rule.find('\t') != std::string::npos) return false;
  TwinText t;
  std::string from = rule.substr(0, arrow);
  while (!from.empty() && from.front() == ' ') from.erase(from.begin());
  while (!from.empty() && from.back() == ' ') from.pop_back();
  t.to = Unquoted(rule.substr(arrow + 4));
  if (from.size() >= 2 && from.front() == '/' && from.back() == '/') {
    t.from = from.substr(1, from.size() - 2);
    t.re = Pattern(t.from);
    if (!t.re) return false;
  } else {
    t.from = Unquoted(from);
  }
  if (t.from.empty()) return false;
  texts.push_back(std::move(t));
  return true;
}

const std::string* TwinRules::FormatOf(const std::string& field, int unit) const {
  for (const Format& f : formats)
    if (f.field == field && (f.unit < 0 || f.unit == unit)) return &f.format;
  return nullptr;
}

bool TwinRules::AddFormat(const std::string& rule) {
  if (rule.find('\t') != std::string::npos) return false;
  // blank-separated words; a word in double quotes may hold blanks ("General Number")
  std::vector<std::string> words;
  for (size_t i = 0; i < rule.size();) {
    if (rule[i] == ' ') {
      ++i;
      continue;
    }
    size_t end = rule[i] == '"' ? rule.find('"', i + 1) : rule.find(' ', i);
    if (rule[i] == '"') {
      if (end == std::string::npos) return false;
      words.push_back(rule.substr(i + 1, end - i - 1));
      ++end;
    } else {
      words.push_back(rule.substr(i, end == std::string::npos ? std::string::npos : end - i));
    }
    i = end == std::string::npos ? rule.size() : end;
  }
  if (words.size() < 2 || words.size() > 3 || words[0].empty() || words[1].empty()) return false;
  if (words.size() == 2) {
    formats.push_back({words[0], words[1], -1});
  } else {
    if (words[2].empty()) return false;
    formats.push_back({words[0], words[1], 0});
    formats.push_back({words[0], words[2], 1});
  }
  return true;
}

std::string TwinRulesPath(const std::string& formFile) {
  std::string base = formFile;
  if (base.size() > 4 && base.ends_with(".jfm")) base.resize(base.size() - 4);
  return base + ".wordtext";
}

void WriteTwinRules(const TwinRules& rules, const std::string& path) {
  if (rules.Empty()) return;
  std::ostringstream o;
  for (const TwinText& t : rules.texts) o << (t.re ? "regex" : "text") << '\t' << t.from << '\t' << t.to << '\n';
  for (const auto& [name, pattern] : rules.values) o << "value\t" << name << '\t' << pattern << '\n';
  for (const TwinRules::Format& f : rules.formats)
    o << "format" << (f.unit < 0 ? "" : std::to_string(f.unit)) << '\t' << f.field << '\t' << f.format << '\n';
  if (!rules.after.empty()) o << "after\t" << rules.after << "\t\n";
  try {
    sys::WriteFileAtomic(path, o.str());
  } catch (const vb::VbError&) {
    throw vb::VbError(errWrite, "KorvelWord", "文書 " + path + " を書き込めません。");
  }
}

TwinRules ReadTwinRules(const std::string& path) {
  TwinRules r;
  const std::string native = sys::NativePath(path);
  if (!std::ifstream(native, std::ios::binary)) return r;
  // A lost or doubled line still parses (a number in another format, a text
  // left as printed): the delivered files are checked against their list.
  // A folder in the file's place, a failed read and a file over the bound
  // are reads that failed.
  std::string bytes;
  std::error_code ec;
  if (std::filesystem::is_directory(native, ec) ||
      sys::ReadFileBounded(native, kMaxTwinRulesBytes, bytes) != sys::FileRead::kRead)
    throw vb::VbError(errTemplate, "KorvelWord", "ひな形の置き換え " + path + " を読み込めません。");
  if (std::string p = sys::DeliveredFileProblem(native, bytes, "ひな形の置き換え"); !p.empty())
    throw vb::VbError(errTemplate, "KorvelWord", p);
  std::istringstream in(bytes);
  std::string line;
  int n = 0;
  size_t rules = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const size_t a = line.find('\t');
    const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    const std::string kind = line.substr(0, a);
    bool ok = b != std::string::npos && line.find('\t', b + 1) == std::string::npos;
    ok = ok && ++rules <= kMaxTwinRules;
    if (ok) {
      const std::string one = line.substr(a + 1, b - a - 1), two = line.substr(b + 1);
      if (kind == "value" && !one.empty()) {
        r.values.emplace_back(one, two);
      } else if ((kind == "format" || kind == "format0" || kind == "format1") && !one.empty() && !two.empty()) {
        r.formats.push_back({one, two, kind == "format" ? -1 : kind[6] - '0'});
      } else if (kind == "after" && !one.empty() && two.empty()) {
        r.after = one;
      } else if ((kind == "text" || kind == "regex") && !one.empty()) {
        TwinText t{one, two, kind == "regex" ? Pattern(one) : nullptr};
        ok = kind == "text" || t.re != nullptr;
        if (ok) r.texts.push_back(std::move(t));
      } else {
        ok = false;
      }
    }
    if (!ok)
      throw vb::VbError(errTemplate, "KorvelWord", "ひな形の置き換え " + path + " の " + std::to_string(n) + " 行目が壊れています。");
  }
  return r;
}

}  // namespace word
