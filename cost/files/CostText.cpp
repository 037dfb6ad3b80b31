#include "cost/files/CostText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/vb/vb.h"

namespace costfile {

namespace {
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// What ends a value, looked up by byte: the per-byte loops stay free of calls
// in the unoptimised (sanitizer) build.
enum : unsigned char { kBlank = 1, kLineEnd = 2, kComma = 4, kQuote = 8 };
struct ByteKinds {
  unsigned char of[256] = {};
  constexpr ByteKinds() {
    of[static_cast<unsigned char>(' ')] = kBlank;
    of[static_cast<unsigned char>('\t')] = kBlank;
    of[static_cast<unsigned char>('\r')] = kLineEnd;
    of[static_cast<unsigned char>('\n')] = kLineEnd;
    of[static_cast<unsigned char>(',')] = kComma;
    of[static_cast<unsigned char>('"')] = kQuote;
  }
};
constexpr ByteKinds kKinds;
}  // namespace

void TextReader::Fail(const std::string& what) const { throw FormatError(line_, what); }

// The reader walks whole price files (700 KB) value by value; it works on
// raw pointers and hands out views of the bytes, so a value costs no
// allocation and no call per byte in an unoptimised build.
void TextReader::SkipBlankLines() {
  const char* const b = s_.data();
  const size_t n = s_.size();
  size_t pos = pos_;
  int line = line_;
  while (pos < n) {
    const char c = b[pos];
    if (kKinds.of[static_cast<unsigned char>(c)] & kBlank) {
      ++pos;
    } else if (c == '\r') {
      ++pos;
      if (pos < n && b[pos] == '\n') ++pos;
      ++line;
    } else if (c == '\n') {
      ++pos;
      ++line;
    } else {
      break;
    }
  }
  pos_ = pos;
  line_ = line;
}

bool TextReader::AtEnd() {
  SkipBlankLines();
  return pos_ >= s_.size();
}

void TextReader::RequireRoom(int64_t n) const {
  if (n < 0 || n > static_cast<int64_t>(BytesLeft() / 2 + 1))
    Fail("件数 " + std::to_string(n) + " の値が残りのデータに収まりません");
}

std::string_view TextReader::NextView(bool& quoted) {
  SkipBlankLines();
  const char* const b = s_.data();
  const size_t n = s_.size();
  size_t pos = pos_;
  if (pos >= n) Fail("データが途中で終わっています");
  std::string_view v;
  quoted = b[pos] == '"';
  if (quoted) {
    size_t end = pos + 1;
    while (end < n && !(kKinds.of[static_cast<unsigned char>(b[end])] & (kQuote | kLineEnd))) ++end;
    if (end >= n || b[end] != '"') Fail("文字列の終わりの \" がありません");
    v = std::string_view(b + pos + 1, end - pos - 1);
    pos = end + 1;
    while (pos < n && (kKinds.of[static_cast<unsigned char>(b[pos])] & kBlank)) ++pos;
    if (pos < n && !(kKinds.of[static_cast<unsigned char>(b[pos])] & (kComma | kLineEnd))) {
      pos_ = pos;
      Fail("文字列の後に余分な文字があります");
    }
  } else {
    size_t end = pos;
    while (end < n && !(kKinds.of[static_cast<unsigned char>(b[end])] & (kComma | kLineEnd))) ++end;
    size_t last = end;
    while (last > pos && (kKinds.of[static_cast<unsigned char>(b[last - 1])] & kBlank)) --last;
    v = std::string_view(b + pos, last - pos);
    pos = end;
  }
  // One separator: a comma or a line end.
  if (pos < n && b[pos] == ',') ++pos;
  pos_ = pos;
  return v;
}

std::string TextReader::NextRaw(bool* quoted) {
  bool q = false;
  std::string v(NextView(q));
  if (quoted) *quoted = q;
  return v;
}

std::string TextReader::Str() {
  bool quoted = false;
  const std::string_view v = NextView(quoted);
  if (!quoted) Fail("文字列が \" で囲まれていません (" + std::string(v.substr(0, 40)) + ")");
  return vb::FromCP932(v);
}

// Decimal digits after one optional '+' and then one optional '-', as
// std::from_chars reads them after the '+': a text it would not read whole,
// or whose value lies outside int64, is refused alike.
int64_t TextReader::Integer(int64_t lo, int64_t hi) {
  bool quoted = false;
  const std::string_view t = NextView(quoted);
  const char* p = t.data();
  const char* const e = p + t.size();
  if (p != e && *p == '+') ++p;
  const bool negative = p != e && *p == '-';
  if (negative) ++p;
  bool ok = !quoted && p != e;
  // 2^63: the magnitude of INT64_MIN; INT64_MAX is one less.
  constexpr uint64_t kLimit = uint64_t{1} << 63;
  uint64_t m = 0;
  for (; ok && p != e; ++p) {
    const unsigned d = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
    if (d > 9 || m > (kLimit - d) / 10) ok = false;
    else m = m * 10 + d;
  }
  if (ok && !negative && m == kLimit) ok = false;
  if (!ok) Fail("整数が読めません (" + std::string(t) + ")");
  const int64_t v = negative ? static_cast<int64_t>(uint64_t{0} - m) : static_cast<int64_t>(m);
  if (v < lo || v > hi) Fail("整数が範囲外です (" + std::string(t) + ")");
  return v;
}

int16_t TextReader::Int() { return static_cast<int16_t>(Integer(INT16_MIN, INT16_MAX)); }
int32_t TextReader::Lng() { return static_cast<int32_t>(Integer(INT32_MIN, INT32_MAX)); }
uint8_t TextReader::Byte() { return static_cast<uint8_t>(Integer(0, 255)); }

float TextReader::Sgl() {
  bool quoted = false;
  const std::string_view t = NextView(quoted);
  bool ok = !quoted && !t.empty();
  for (const char c : t)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'E' ||
          c == 'e'))
      ok = false;
  double d = 0;
  if (ok) {
    // strtod wants a terminated text; values are short.
    char small[64];
    std::string large;
    const char* text = small;
    if (t.size() < sizeof small) {
      std::memcpy(small, t.data(), t.size());
      small[t.size()] = '\0';
    } else {
      large.assign(t);
      text = large.c_str();
    }
    char* end = nullptr;
    d = std::strtod(text, &end);
    ok = end == text + t.size() && std::isfinite(d);
  }
  if (!ok) Fail("数値が読めません (" + std::string(t) + ")");
  if (std::fabs(d) > 3.4028234663852886e38) Fail("数値が範囲外です (" + std::string(t) + ")");
  return static_cast<float>(d);
}

std::string TextReader::FirstLine() {
  size_t end = 0;
  while (end < s_.size() && !IsLineEnd(s_[end])) ++end;
  std::string first(s_.substr(0, end));
  if (first.size() >= 2 && first.front() == '"' && first.back() == '"') first = first.substr(1, first.size() - 2);
  pos_ = end;
  if (pos_ < s_.size() && s_[pos_] == '\r') ++pos_;
  if (pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
  line_ = 2;
  return vb::FromCP932(first);
}

void TextReader::RequireCP932() const {
  const std::string_view rest = pos_ < s_.size() ? s_.substr(pos_) : std::string_view();
  size_t at = 0;
  while (at < rest.size() && static_cast<unsigned char>(rest[at]) < 0x80) ++at;
  if (at == rest.size() || !vb::IsValidUtf8(rest)) return;
  int line = line_;
  for (size_t i = 0; i < at; ++i)
    if (rest[i] == '\n' || (rest[i] == '\r' && (i + 1 == rest.size() || rest[i + 1] != '\n'))) ++line;
  throw FormatError(line, "文字コードが Shift_JIS ではありません (UTF-8 で保存されています)");
}

std::string ReadRest(std::istream& f, size_t maxBytes) {
  std::string bytes;
  std::streambuf* const b = f.rdbuf();
  if (!b) return bytes;
  char block[65536];
  while (bytes.size() <= maxBytes) {
    const std::streamsize n = b->sgetn(block, sizeof block);
    if (n <= 0) break;
    bytes.append(block, static_cast<size_t>(n));
  }
  return bytes;
}

std::optional<std::string> ReadCostFile(const std::string& path, const std::string& shownName, bool& damaged,
                                        std::string& error) {
  damaged = false;
  std::error_code ec;
  std::ifstream f;
  if (std::filesystem::is_regular_file(path, ec)) f.open(path, std::ios::binary);
  if (!f.is_open()) {
    error = "ファイル \"" + shownName + "\" を開けません。";
    return std::nullopt;
  }
  std::string bytes = ReadRest(f, kMaxFileBytes);
  if (f.bad() || bytes.size() > kMaxFileBytes) {
    // A file far too large is there, and damaged: the windows say so.
    damaged = !f.bad();
    error = "ファイル \"" + shownName + "\" を読み込めません。";
    return std::nullopt;
  }
  return bytes;
}

std::string FirstLineOf(std::istream& f) {
  std::string head(4096, '\0');
  f.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(std::max<std::streamsize>(0, f.gcount())));
  return TextReader(head).FirstLine();
}

std::string SglText(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string t(buf, r.ptr);
  for (char& c : t)
    if (c == 'e') c = 'E';
  return t;
}

void TextWriter::Sep() {
  if (lineStarted_) out_ += ',';
  lineStarted_ = true;
}

void TextWriter::Str(std::string_view utf8) {
  // A double quote or a line end cannot be stored inside a text.
  std::string t;
  const bool clean = utf8.find_first_of("\"\r\n") == std::string_view::npos;
  if (!clean) {
    t.reserve(utf8.size());
    for (char c : utf8) {
      if (c == '"')
        t += "\xE2\x80\x9D";  // ”
      else if (IsLineEnd(c))
        t += ' ';
      else
        t += c;
    }
  }
  Sep();
  out_ += '"';
  out_ += vb::ToCP932(clean ? utf8 : std::string_view(t));
  out_ += '"';
}

void TextWriter::Int(int64_t v) {
  Sep();
  char digits[24];
  const auto r = std::to_chars(digits, digits + sizeof digits, v);
  out_.append(digits, static_cast<size_t>(r.ptr - digits));
}

void TextWriter::Sgl(float v) {
  Sep();
  out_ += SglText(v);
}

void TextWriter::Line() {
  out_ += "\r\n";
  lineStarted_ = false;
}

}  // namespace costfile
