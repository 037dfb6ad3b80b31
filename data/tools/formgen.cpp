// Turns a report-form source (*.forms, see data/program/KorvelData/form/README.md)
// into the form files of the report engine and, for forms marked word=, the
// Word template of the same page.
//   kv_formgen <source.forms> <output folder> <stamp file>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

#include "platform/report/Report.h"
#include "platform/vb/vb.h"
#include "platform/word/Word.h"

namespace {

struct Source {
  std::string name, word;
  std::string text;  // form-file text
  std::vector<word::TemplateBlock> wordBlocks;  // the Word twin as written, when given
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
  if (kw == "wordpara") {
    word::TemplateBlock b;
    for (std::string w; in >> w;) {
      if (w == "bold") b.paragraph.bold = true;
      else if (w == "align=center") b.paragraph.align = 1;
      else if (w == "align=right") b.paragraph.align = 2;
      else if (w.rfind("size=", 0) == 0) b.paragraph.size = vb::Val(w.substr(5));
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
    s.wordBlocks.back().table.rows.push_back(cells);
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

}  // namespace

int main(int argc, char** argv) {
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
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t a = line.find_first_not_of(" \t");
    if (a == std::string::npos || line[a] == '#') continue;
    line = line.substr(a);
    if (line.rfind("form ", 0) == 0) {
      std::istringstream h(line);
      std::string kw, name;
      h >> kw >> name;
      Source s;
      s.name = name;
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
    if (forms.empty()) {
      std::cerr << argv[1] << ":" << n << ": a line before the first form\n";
      return 1;
    }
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
  for (const Source& s : forms) {
    if (s.name != "-" && seen[s.name]++) {
      std::cerr << argv[1] << ": form " << s.name << " twice\n";
      return 1;
    }
    try {
      const report::Form f = report::ParseForm(s.text, s.name);
      // "form - word=NAME.doc": a Word template alone, no form file.
      if (s.name != "-") {
        std::ofstream o(out / s.name, std::ios::binary);
        o << report::FormToText(f);
        if (!o) throw vb::VbError(1, "formgen", "cannot write " + s.name);
      }
      if (!s.word.empty()) {
        std::string w = s.word;
        if (w.size() > 4 && w.ends_with(".doc")) w += "x";
        word::WriteTemplate(s.wordBlocks.empty() ? WordOf(f) : s.wordBlocks, (out / w).string());
      }
    } catch (const vb::VbError& e) {
      std::cerr << argv[1] << ": " << e.Description() << "\n";
      return 1;
    }
  }
  std::ofstream(argv[3]) << forms.size() << " forms\n";
  return 0;
}
