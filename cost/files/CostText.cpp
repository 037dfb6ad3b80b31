#include "cost/files/CostText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/vb/vb.h"

namespace costfile {

namespace {
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

void TextReader::Fail(const std::string& what) const { throw FormatError(line_, what); }

void TextReader::SkipBlankLines() {
  while (pos_ < s_.size()) {
    char c = s_[pos_];
    if (IsBlank(c)) {
      ++pos_;
    } else if (c == '\r') {
      ++pos_;
      if (pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
      ++line_;
    } else if (c == '\n') {
      ++pos_;
      ++line_;
    } else {
      break;
    }
  }
}

bool TextReader::AtEnd() {
  SkipBlankLines();
  return pos_ >= s_.size();
}

void TextReader::RequireRoom(int64_t n) const {
  if (n < 0 || n > static_cast<int64_t>(BytesLeft() / 2 + 1))
    Fail("件数 " + std::to_string(n) + " の値が残りのデータに収まりません");
}

std::string TextReader::NextRaw(bool* quoted) {
  SkipBlankLines();
  if (pos_ >= s_.size()) Fail("データが途中で終わっています");
  std::string v;
  bool q = false;
  if (s_[pos_] == '"') {
    q = true;
    size_t end = pos_ + 1;
    while (end < s_.size() && s_[end] != '"' && !IsLineEnd(s_[end])) ++end;
    if (end >= s_.size() || s_[end] != '"') Fail("文字列の終わりの \" がありません");
    v.assign(s_.substr(pos_ + 1, end - pos_ - 1));
    pos_ = end + 1;
    while (pos_ < s_.size() && IsBlank(s_[pos_])) ++pos_;
    if (pos_ < s_.size() && s_[pos_] != ',' && !IsLineEnd(s_[pos_]))
      Fail("文字列の後に余分な文字があります");
  } else {
    size_t end = pos_;
    while (end < s_.size() && s_[end] != ',' && !IsLineEnd(s_[end])) ++end;
    v.assign(s_.substr(pos_, end - pos_));
    while (!v.empty() && IsBlank(v.back())) v.pop_back();
    pos_ = end;
  }
  // One separator: a comma or a line end.
  if (pos_ < s_.size() && s_[pos_] == ',') ++pos_;
  if (quoted) *quoted = q;
  return v;
}

std::string TextReader::Str() {
  bool quoted = false;
  std::string v = NextRaw(&quoted);
  if (!quoted) Fail("文字列が \" で囲まれていません (" + v.substr(0, 40) + ")");
  return vb::FromCP932(v);
}


int64_t TextReader::Integer(int64_t lo, int64_t hi) {
  bool quoted = false;
  std::string t = NextRaw(&quoted);
  int64_t v = 0;
  const char* b = t.data();
  const char* e = t.data() + t.size();
  if (b != e && *b == '+') ++b;
  auto r = std::from_chars(b, e, v);
  if (quoted || t.empty() || r.ec != std::errc() || r.ptr != e) Fail("整数が読めません (" + t + ")");
  if (v < lo || v > hi) Fail("整数が範囲外です (" + t + ")");
  return v;
}

int16_t TextReader::Int() { return static_cast<int16_t>(Integer(INT16_MIN, INT16_MAX)); }
int32_t TextReader::Lng() { return static_cast<int32_t>(Integer(INT32_MIN, INT32_MAX)); }
uint8_t TextReader::Byte() { return static_cast<uint8_t>(Integer(0, 255)); }

float TextReader::Sgl() {
  bool quoted = false;
  std::string t = NextRaw(&quoted);
  bool ok = !quoted && !t.empty();
  for (char c : t)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'E' ||
          c == 'e'))
      ok = false;
  double d = 0;
  if (ok) {
    char* end = nullptr;
    d = std::strtod(t.c_str(), &end);
    ok = end == t.c_str() + t.size() && std::isfinite(d);
  }
  if (!ok) Fail("数値が読めません (" + t + ")");
  if (std::fabs(d) > 3.4028234663852886e38) Fail("数値が範囲外です (" + t + ")");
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
  t.reserve(utf8.size());
  for (char c : utf8) {
    if (c == '"')
      t += "\xE2\x80\x9D";  // ”
    else if (IsLineEnd(c))
      t += ' ';
    else
      t += c;
  }
  Sep();
  out_ += '"';
  out_ += vb::ToCP932(t);
  out_ += '"';
}

void TextWriter::Int(int64_t v) {
  Sep();
  out_ += std::to_string(v);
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
