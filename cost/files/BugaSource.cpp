/*
 * Fills a labour-rate record from UTF-8 text made of "key = values" lines. The text is first split
 * into lines with parsed keys; then Visit asks NamedReader for one field after another, and each
 * takes the next value of the current line or opens the next line. A key does not choose where its
 * values go: it is only checked against the path Visit has reached, so the lines must follow the
 * order of the record.
 */
#include "cost/files/BugaSource.h"

#include <memory>
#include <optional>
#include <vector>

#include "cost/files/BugaFile.h"
#include "platform/vb/vb.h"

namespace basF_BUGA {

namespace {

using costfile::FormatError;

struct Comp {
  std::string name;
  // -1 marks an index that was not given.
  int idx[3] = {-1, -1, -1};
};

struct SourceLine {
  int line = 0;
  std::string key;
  std::vector<Comp> comps;
  std::string values;  // CP932
};

std::vector<Comp> ParseKey(const std::string& key, int line) {
  std::vector<Comp> out;
  size_t p = 0;
  // The test includes the end of the string, so an empty key or one ending in a dot yields an
  // empty name and is refused below.
  while (p <= key.size()) {
    size_t dot = key.find('.', p);
    std::string part = key.substr(p, dot == std::string::npos ? std::string::npos : dot - p);
    Comp c;
    size_t open = part.find('(');
    c.name = part.substr(0, open);
    if (open != std::string::npos) {
      if (part.back() != ')') throw FormatError(line, "キーの書き方が正しくありません: " + key);
      // Drops both brackets: in "Hensei(29)" the opening one is at 6 of 10 characters, which
      // leaves 10 - 6 - 2 = 2, "29".
      std::string inner = part.substr(open + 1, part.size() - open - 2);
      int n = 0;
      size_t q = 0;
      while (q <= inner.size() && n < 3) {
        size_t comma = inner.find(',', q);
        c.idx[n++] = std::stoi(inner.substr(q, comma == std::string::npos ? std::string::npos : comma - q));
        if (comma == std::string::npos) break;
        q = comma + 1;
      }
    }
    if (c.name.empty()) throw FormatError(line, "キーの書き方が正しくありません: " + key);
    out.push_back(c);
    if (dot == std::string::npos) break;
    p = dot + 1;
  }
  return out;
}

std::string PathText(const std::vector<Comp>& path) {
  std::string s;
  for (const Comp& c : path) {
    if (!s.empty()) s += '.';
    s += c.name;
    if (c.idx[0] >= 0) {
      s += '(';
      for (int i = 0; i < 3 && c.idx[i] >= 0; ++i) s += (i ? "," : "") + std::to_string(c.idx[i]);
      s += ')';
    }
  }
  return s;
}

// A key may stop short of the path: "Anc1.Proc" covers every field beneath it, while a key longer
// than the path never matches.
bool KeyMatches(const std::vector<Comp>& key, const std::vector<Comp>& path) {
  if (key.size() > path.size()) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    if (key[i].name != path[i].name) return false;
    // Indexes the key gives must agree; those it leaves out match any.
    for (int k = 0; k < 3; ++k)
      if (key[i].idx[k] >= 0 && key[i].idx[k] != path[i].idx[k]) return false;
  }
  return true;
}

struct NamedReader {
  static constexpr bool kReading = true;
  std::vector<SourceLine> lines;
  size_t next = 0;
  // Points into lines, so lines must be complete before the walk begins.
  const SourceLine* cur = nullptr;
  std::unique_ptr<costfile::TextReader> r;
  std::vector<Comp> path;

  void Push(const char* name, int i = -1, int j = -1, int k = -1) {
    Comp c;
    c.name = name;
    c.idx[0] = i, c.idx[1] = j, c.idx[2] = k;
    path.push_back(c);
  }
  void Pop() { path.pop_back(); }

  // Pushes the field's own name just for the check. The key is checked again for every value, so a
  // line that runs on past the fields its key covers is caught at the first surplus value. The
  // reader returned serves until a later call opens the next line.
  costfile::TextReader& At(const char* name, int i, int j, int k) {
    Push(name, i, j, k);
    const bool more = cur && r && !r->AtEnd();
    if (more) {
      if (!KeyMatches(cur->comps, path))
        throw FormatError(cur->line, "値が多すぎます (" + cur->key + "; 次は " + PathText(path) + ")");
    } else {
      if (next >= lines.size()) throw FormatError(lines.empty() ? 1 : lines.back().line, "値が足りません: " + PathText(path));
      cur = &lines[next++];
      r = std::make_unique<costfile::TextReader>(cur->values);
      if (!KeyMatches(cur->comps, path))
        throw FormatError(cur->line, "キー " + cur->key + " の位置に " + PathText(path) + " が来るはずです");
    }
    Pop();
    return *r;
  }

  // Does not test the room a count needs, since r sees only the current line. A count that is too
  // high shows up later as a key that does not match or as missing values.
  void Count(const char* name, int16_t& c, int64_t, int16_t max = 4096) {
    const int16_t n = At(name, -1, -1, -1).Int();
    if (n < 0 || n > max) throw FormatError(cur->line, "件数が正しくありません");
    c = n;
  }
  void Val(const char* n, int16_t& x, int i = -1, int j = -1, int k = -1) { x = At(n, i, j, k).Int(); }
  void Val(const char* n, uint8_t& x, int i = -1, int j = -1, int k = -1) { x = At(n, i, j, k).Byte(); }
  void Val(const char* n, float& x, int i = -1, int j = -1, int k = -1) { x = At(n, i, j, k).Sgl(); }
  void Val(const char* n, std::string& x, int i = -1, int j = -1, int k = -1) { x = At(n, i, j, k).Str(); }
};

}  // namespace

// Writes straight into d, so after an error d may be partly filled.
void ReadBugaSource(const std::string& utf8Text, typBUGA_DATA& d) {
  NamedReader v;
  size_t p = 0;
  int lineNo = 0;
  while (p < utf8Text.size()) {
    size_t end = utf8Text.find('\n', p);
    std::string line = utf8Text.substr(p, end == std::string::npos ? std::string::npos : end - p);
    p = end == std::string::npos ? utf8Text.size() : end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string t = vb::Trim(line);
    // Only a line that starts with # is a comment; lines skipped here are already counted, so line
    // numbers match the text.
    if (t.empty() || t[0] == '#') continue;
    // Splits at the first "=", so the values may contain more of them.
    size_t eq = t.find('=');
    if (eq == std::string::npos) throw FormatError(lineNo, "\"=\" がありません");
    SourceLine sl;
    sl.line = lineNo;
    sl.key = vb::Trim(t.substr(0, eq));
    sl.comps = ParseKey(sl.key, lineNo);
    sl.values = vb::ToCP932(t.substr(eq + 1));
    v.lines.push_back(std::move(sl));
  }
  try {
    Visit(v, d);
  } catch (const FormatError& e) {
    // Values of a line are read by their own reader: give the source line.
    throw FormatError(v.cur ? v.cur->line : e.Line(), e.what());
  }
  // Catches both leftovers: values unread on the current line and lines never reached. If both
  // occur, the unreached line is the one reported.
  if ((v.r && !v.r->AtEnd()) || v.next < v.lines.size())
    throw FormatError(v.next < v.lines.size() ? v.lines[v.next].line : v.cur->line, "余分な値があります");
}

}  // namespace basF_BUGA
