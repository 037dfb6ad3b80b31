/*
 * Turns a Drawing into a line-based text and back, and stores that text as a file. SheetText
 * writes records in a fixed order, each a keyword followed by values separated by blanks.
 * ParseSheetText walks the same order through one Reader, which holds the current line's tokens,
 * so a line must be loaded before its values are asked for. Lists are preceded by their count,
 * which tells the parser how many records to take. Malformed input ends in a thrown vb::VbError,
 * so no half-read Drawing is returned.
 */
#include "platform/cad/SheetFile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace cad {

namespace {

// Must stay two words with a single blank between them: the parser splits the first line into
// tokens and joins them that way before comparing.
constexpr std::string_view kMagic = "KORVEL18-CADSHEET 1";
constexpr size_t kMaxCount = 1u << 20;

// Without a precision, to_chars gives the shortest text that reads back as the same double, and no
// locale can change the decimal point. That form fits easily in 32 bytes.
std::string Num(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Blanks, '%' and control bytes are written as %XX so that a text is one token.
std::string Esc(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string o;
  // The unsigned type matters: as negative chars, the bytes of non-ASCII text would pass the <=
  // 0x20 test and index hex out of range. Here they go through unchanged, while "A B%" becomes
  // "A%20B%25".
  for (unsigned char c : s) {
    if (c <= 0x20 || c == '%' || c == 0x7F) {
      o += '%';
      o += hex[c >> 4];
      o += hex[c & 15];
    } else {
      o += static_cast<char>(c);
    }
  }
  // No clash with real text is possible, since a '%' in the input is written as "%25". An empty
  // token would vanish when the line is split, and the value count would be wrong.
  return o.empty() ? "%" : o;  // a lone '%' is the empty text
}

[[noreturn]] void Bad(size_t line, const std::string& why) {
  throw vb::VbError(vb::kObjectError + 1, "SheetFile",
                    "図面ファイルが壊れています（" + std::to_string(line) + "行目: " + why + "）。");
}

// The tokens are views into text, so the buffer must outlive the Reader, and each Next replaces
// them.
struct Reader {
  std::string_view text;
  size_t pos = 0;
  size_t lineNo = 0;
  std::vector<std::string_view> tok;

  bool Next() {
    if (pos >= text.size()) return false;
    size_t e = text.find('\n', pos);
    // A last line without a newline is still read.
    if (e == std::string_view::npos) e = text.size();
    std::string_view l = text.substr(pos, e - pos);
    pos = e + 1;
    ++lineNo;
    tok.clear();
    size_t i = 0;
    while (i < l.size()) {
      while (i < l.size() && l[i] == ' ') ++i;
      size_t j = i;
      while (j < l.size() && l[j] != ' ') ++j;
      if (j > i) tok.push_back(l.substr(i, j - i));
      i = j;
    }
    return true;
  }
  void Expect(std::string_view head, size_t n) {
    // No line was read, so lineNo still names the last one; the message points at the line after
    // it.
    if (!Next()) Bad(lineNo + 1, "ファイルが途中で終わっています");
    if (tok.empty() || tok[0] != head) Bad(lineNo, std::string(head) + " がありません");
    if (tok.size() != n + 1) Bad(lineNo, "値の数が違います");
  }
  double D(size_t i) const {
    double v = 0;
    const auto t = tok[i];
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars stops at the first character it can't use, so the end pointer must be compared to
    // refuse "1.5x". It also accepts "inf" and "nan", hence isfinite.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) Bad(lineNo, "数値が読めません");
    if (std::fabs(v) > kMaxFileValue) Bad(lineNo, "値が範囲外です");
    return v;
  }
  // Both bounds are inclusive. Callers pass the limits of the target type, or narrower ones, so
  // their casts to smaller integers lose nothing.
  long long I(size_t i, long long lo, long long hi) const {
    long long v = 0;
    const auto t = tok[i];
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) Bad(lineNo, "整数が読めません");
    if (v < lo || v > hi) Bad(lineNo, "値が範囲外です");
    return v;
  }
  // Reverses Esc: "A%20B" gives "A B". Only upper-case hex digits are accepted, as Esc writes
  // them.
  std::string S(size_t i) const {
    const auto t = tok[i];
    if (t == "%") return {};
    std::string o;
    for (size_t k = 0; k < t.size(); ++k) {
      if (t[k] != '%') {
        o += t[k];
        continue;
      }
      auto hexv = [&](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        Bad(lineNo, "文字列が読めません");
      };
      if (k + 2 >= t.size()) Bad(lineNo, "文字列が読めません");
      o += static_cast<char>(hexv(t[k + 1]) * 16 + hexv(t[k + 2]));
      // Skips the two digits; the loop's own step then passes the '%'.
      k += 2;
    }
    return o;
  }
  size_t Count(size_t i) const {
    const size_t n = static_cast<size_t>(I(i, 0, static_cast<long long>(kMaxCount)));
    // Every counted item takes at least one line: more than the rest of the
    // file can hold is a damaged count.
    if (n > text.size() - std::min(pos, text.size())) Bad(lineNo, "件数がファイルの大きさを超えています");
    return n;
  }
};

constexpr int16_t kI16Min = std::numeric_limits<int16_t>::min();
constexpr int16_t kI16Max = std::numeric_limits<int16_t>::max();

}  // namespace

// Record order and value positions are the format: a change here needs the same change in
// ParseSheetText.
std::string SheetText(const Drawing& d) {
  std::ostringstream o;
  o << kMagic << '\n';
  o << "PAPER " << d.paper.index << ' ' << Num(d.paper.halfW) << ' ' << Num(d.paper.halfH) << ' '
    << Num(d.paper.cx) << ' ' << Num(d.paper.cy) << '\n';
  o << "SCALE " << d.scale << '\n';
  o << "UNIT " << Num(d.unitFactor) << '\n';
  o << "LTYPES " << d.lineTypes.size() << '\n';
  for (const LineType& t : d.lineTypes)
    o << "LTYPE " << t.style << ' ' << t.widthNo << ' ' << t.colorA << ' ' << t.colorB << ' ' << Esc(t.name) << '\n';
  o << "LAYERS " << d.layers.size() << '\n';
  for (const Layer& l : d.layers)
    o << "LAYER " << l.number << ' ' << l.lineType << ' ' << Esc(l.name1) << ' ' << Esc(l.name2) << '\n';
  o << "SHAPES " << d.shapes.size() << '\n';
  for (const Shape& s : d.shapes) {
    o << "SHAPE " << static_cast<int>(s.kind) << ' ' << s.layer << ' ' << s.lineType << ' ' << Num(s.cx) << ' '
      << Num(s.cy) << ' ' << Num(s.r) << ' ' << Num(s.a1) << ' ' << Num(s.a2) << ' ' << Num(s.height) << ' '
      << Num(s.width) << ' ' << Num(s.angle) << ' ' << s.align << ' ' << Esc(s.text) << '\n';
    o << "POINTS " << s.points.size() << '\n';
    for (const Point& p : s.points) o << "P " << Num(p.x) << ' ' << Num(p.y) << '\n';
    o << "INTS " << s.ints.size();
    for (int32_t v : s.ints) o << ' ' << v;
    o << '\n';
    o << "REALS " << s.reals.size();
    for (double v : s.reals) o << ' ' << Num(v);
    o << '\n';
  }
  o << "END\n";
  return o.str();
}

Drawing ParseSheetText(std::string_view text) {
  if (text.size() > kMaxCadFileBytes) Bad(0, "ファイルが大きすぎます");
  Reader r{text, 0, 0, {}};
  if (!r.Next() || r.tok.size() != 2 || std::string(r.tok[0]) + " " + std::string(r.tok[1]) != kMagic)
    throw vb::VbError(vb::kObjectError + 1, "SheetFile", "図面ファイルではありません。");
  Drawing d;
  r.Expect("PAPER", 5);
  d.paper.index = static_cast<int16_t>(r.I(1, kI16Min, kI16Max));
  d.paper.halfW = r.D(2), d.paper.halfH = r.D(3), d.paper.cx = r.D(4), d.paper.cy = r.D(5);
  r.Expect("SCALE", 1);
  d.scale = static_cast<int32_t>(r.I(1, 1, 1000000));
  r.Expect("UNIT", 1);
  d.unitFactor = r.D(1);
  r.Expect("LTYPES", 1);
  // The count is taken once, before the loop body, because the next Expect overwrites the tokens
  // it came from. A count of 0 reads no records.
  for (size_t n = r.Count(1); n-- > 0;) {
    r.Expect("LTYPE", 5);
    LineType t;
    t.style = static_cast<int16_t>(r.I(1, kI16Min, kI16Max));
    t.widthNo = static_cast<int16_t>(r.I(2, kI16Min, kI16Max));
    t.colorA = static_cast<int32_t>(r.I(3, INT32_MIN, INT32_MAX));
    t.colorB = static_cast<int32_t>(r.I(4, INT32_MIN, INT32_MAX));
    t.name = r.S(5);
    d.lineTypes.push_back(std::move(t));
  }
  r.Expect("LAYERS", 1);
  for (size_t n = r.Count(1); n-- > 0;) {
    r.Expect("LAYER", 4);
    Layer l;
    l.number = static_cast<int16_t>(r.I(1, kI16Min, kI16Max));
    // -1 is accepted besides valid indexes: with three line types the range is -1 to 2. This needs
    // the LTYPES block to be read first.
    l.lineType = static_cast<int16_t>(r.I(2, -1, static_cast<long long>(d.lineTypes.size()) - 1));
    l.name1 = r.S(3);
    l.name2 = r.S(4);
    d.layers.push_back(std::move(l));
  }
  r.Expect("SHAPES", 1);
  for (size_t n = r.Count(1); n-- > 0;) {
    r.Expect("SHAPE", 13);
    Shape s;
    // The range is checked before the cast, so no number outside 1 to 7 becomes a ShapeKind.
    s.kind = static_cast<ShapeKind>(r.I(1, 1, 7));
    s.layer = static_cast<int16_t>(r.I(2, kI16Min, kI16Max));
    s.lineType = static_cast<int16_t>(r.I(3, kI16Min, kI16Max));
    s.cx = r.D(4), s.cy = r.D(5), s.r = r.D(6), s.a1 = r.D(7), s.a2 = r.D(8);
    s.height = r.D(9), s.width = r.D(10), s.angle = r.D(11);
    s.align = static_cast<int16_t>(r.I(12, kI16Min, kI16Max));
    s.text = r.S(13);
    if (!r.Next() || r.tok.size() != 2 || r.tok[0] != "POINTS") Bad(r.lineNo, "POINTS がありません");
    for (size_t k = r.Count(1); k-- > 0;) {
      r.Expect("P", 2);
      s.points.push_back({r.D(1), r.D(2)});
    }
    if (!r.Next() || r.tok.size() < 2 || r.tok[0] != "INTS") Bad(r.lineNo, "INTS がありません");
    const size_t ni = r.Count(1);
    // The keyword and the count take two tokens: "INTS 2 7 9" has four, with the values at indexes
    // 2 and 3.
    if (r.tok.size() != ni + 2) Bad(r.lineNo, "値の数が違います");
    for (size_t k = 0; k < ni; ++k) s.ints.push_back(static_cast<int32_t>(r.I(k + 2, INT32_MIN, INT32_MAX)));
    if (!r.Next() || r.tok.size() < 2 || r.tok[0] != "REALS") Bad(r.lineNo, "REALS がありません");
    const size_t nr = r.Count(1);
    if (r.tok.size() != nr + 2) Bad(r.lineNo, "値の数が違います");
    for (size_t k = 0; k < nr; ++k) s.reals.push_back(r.D(k + 2));
    d.shapes.push_back(std::move(s));
  }
  // The closing record reveals a file cut off after its last shape.
  if (!r.Next() || r.tok.size() != 1 || r.tok[0] != "END") Bad(r.lineNo, "END がありません");
  return d;
}

void WriteSheetFile(const Drawing& d, const std::string& path) { sys::WriteFileAtomic(path, SheetText(d)); }

Drawing ReadSheetFile(const std::string& path) {
  std::string text;
  const sys::FileRead r = sys::ReadFileBounded(path, kMaxCadFileBytes, text);
  if (r == sys::FileRead::kCannotOpen)
    throw vb::VbError(vb::errFileNotFound, "SheetFile", "図面ファイル " + path + " を開けません。");
  if (r == sys::FileRead::kTooLarge) Bad(0, "ファイルが大きすぎます");
  // The Drawing holds its own copies of the strings, so it stays valid after the local text is
  // gone.
  return ParseSheetText(text);
}

}  // namespace cad
