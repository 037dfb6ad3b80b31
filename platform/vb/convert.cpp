// Val, CDbl/CSng and the integer conversions. Text is read with
// std::from_chars, which never depends on the locale.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/vb/vb.h"

namespace vb {
namespace {

// source is the name of the conversion called, so the error tells which one refused the text.
[[noreturn]] void TypeMismatch(const char* source) {
  throw VbError(errTypeMismatch, source, "型が一致しません。");
}
[[noreturn]] void Overflow(const char* source) {
  throw VbError(errOverflow, source, "オーバーフローしました。");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A carriage return is missing here, unlike in IsTextBlank: Val reads "1\n2" as 12 but stops at
// the return in "1\r2" and gives 1.
bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsExpLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "&H"/"&O" numbers: 16-bit when they fit in 16 bits, else 32-bit, both
// signed as the original reads them ("&HFFFF" is -1, "&H10000" 65536).
double RadixValue(uint64_t u) {
  if (u <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(u));
  return static_cast<int32_t>(static_cast<uint32_t>(u));
}

// ReadRadix leaves its result untouched on Overflow, while FromText stores the largest value of
// that sign, which Val depends on.
enum class Parse { Ok, Bad, Overflow };

// Reads "&H…"/"&O…" at s[i] (s[i] == '&'); skipBlanks for Val.
Parse ReadRadix(std::string_view s, size_t& i, bool skipBlanks, double& out) {
  if (i + 1 >= s.size()) return Parse::Bad;
  char k = s[i + 1];
  int radix = (k == 'H' || k == 'h') ? 16 : (k == 'O' || k == 'o') ? 8 : 0;
  if (radix == 0) return Parse::Bad;
  i += 2;
  uint64_t u = 0;
  bool any = false, tooLong = false;
  for (; i < s.size(); ++i) {
    if (skipBlanks && IsValBlank(s[i])) continue;
    int d = HexDigit(s[i]);
    if (d < 0 || d >= radix) break;
    // Tested before the multiplication, since u * 16 could wrap round to a small number that
    // passes the 32-bit test below. The loop still runs on, so i ends behind the last digit.
    if (u > (UINT64_MAX >> 4)) tooLong = true;
    u = u * radix + d;
    any = true;
  }
  if (!any) return Parse::Bad;
  if (tooLong || u > 0xFFFFFFFFull) return Parse::Overflow;
  out = RadixValue(u);
  return Parse::Ok;
}

// Decimal exponent of the number in clean text (value below 10^result and
// at least 10^(result-1)), saturated; used only to tell overflow from underflow.
long long DecimalMagnitude(const std::string& clean) {
  // Worked through for "0.001e5": the two zeros after the point give -2, the exponent adds 5, and
  // the result 3 fits 100, which is below 10^3 and at least 10^2.
  size_t i = clean[0] == '-' ? 1 : 0;
  long long mag = 0;
  bool seenPoint = false, seenNonzero = false;
  for (; i < clean.size() && clean[i] != 'e'; ++i) {
    char c = clean[i];
    if (c == '.') {
      seenPoint = true;
    } else if (!seenNonzero) {
      if (c != '0') {
        seenNonzero = true;
        if (!seenPoint) mag = 1;
      } else if (seenPoint) {
        --mag;
      }
    } else if (!seenPoint) {
      if (mag < (1LL << 40)) ++mag;
    }
  }
  if (i < clean.size()) {
    // The exponent stops growing once past 2^40, so a very long run of digits cannot overflow ex.
    long long ex = 0;
    bool neg = false;
    ++i;
    if (i < clean.size() && (clean[i] == '-' || clean[i] == '+')) neg = clean[i++] == '-';
    for (; i < clean.size(); ++i)
      if (ex < (1LL << 40)) ex = ex * 10 + (clean[i] - '0');
    mag += neg ? -ex : ex;
  }
  return mag;
}

template <class T>
Parse FromText(const std::string& clean, T& out) {
  T v{};
  auto res = std::from_chars(clean.data(), clean.data() + clean.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // from_chars reports too large and too small with the same code. "1e400" has magnitude 401 and
    // overflows; "1e-400" has -399 and becomes zero.
    if (DecimalMagnitude(clean) > 0) {
      out = clean[0] == '-' ? -std::numeric_limits<T>::max() : std::numeric_limits<T>::max();
      return Parse::Overflow;
    }
    out = 0;  // underflow reads as zero
    return Parse::Ok;
  }
  // Text left over after the number is Bad too, and out then keeps its old value.
  if (res.ec != std::errc() || res.ptr != clean.data() + clean.size()) return Parse::Bad;
  out = v;
  return Parse::Ok;
}

bool IsTextBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text itself when it is ASCII (the usual case, no copy), else its
// narrowed form kept in buf.
std::string_view AsciiNumberText(std::string_view in, std::string& buf) {
  // The result points into in or buf, so both must outlive it. Reading as unsigned char makes
  // bytes from 0x80 up compare as such even where char is signed.
  for (unsigned char c : in)
    if (c >= 0x80) return buf = NarrowNumberText(in);
  return in;
}

// The text CDbl accepts: blanks around, a sign, digits with thousands commas,
// a point, an exponent (E or D), or an "&H"/"&O" number.
template <class T>
Parse ParseNumber(std::string_view in, T& out) {
  std::string narrowed;
  std::string_view s = AsciiNumberText(in, narrowed);
  size_t i = 0, e = s.size();
  while (i < e && IsTextBlank(s[i])) ++i;
  while (e > i && IsTextBlank(s[e - 1])) --e;
  s = s.substr(i, e - i);
  if (s.empty()) return Parse::Bad;
  if (s[0] == '&') {
    size_t j = 0;
    double d = 0;
    Parse p = ReadRadix(s, j, false, d);
    // Blanks inside are not skipped here, so "&H1 2" is refused just as "&H1G" is.
    if (p == Parse::Ok && j != s.size()) return Parse::Bad;
    if (p == Parse::Ok) out = static_cast<T>(d);
    return p;
  }
  std::string clean;
  clean.reserve(s.size());
  size_t k = 0;
  // A plus is dropped, because from_chars takes no leading plus.
  if (s[k] == '+' || s[k] == '-') {
    if (s[k] == '-') clean += '-';
    ++k;
  }
  int digits = 0;
  // A comma passes only between digits, wherever it stands: "1,2,3" reads as 123, while ",1", "1,"
  // and "1,,2" are Bad. CommasGroupThousands judges the grouping.
  for (; k < s.size(); ++k) {
    char c = s[k];
    if (IsDigit(c)) {
      clean += c;
      ++digits;
    } else if (c == ',' && digits > 0 && k + 1 < s.size() && IsDigit(s[k + 1])) {
      // thousands separator
    } else {
      break;
    }
  }
  if (k < s.size() && s[k] == '.') {
    clean += '.';
    for (++k; k < s.size() && IsDigit(s[k]); ++k) {
      clean += s[k];
      ++digits;
    }
  }
  // Digits on either side of the point will do, so "5." and ".5" pass but "." does not.
  if (digits == 0) return Parse::Bad;
  if (k < s.size() && IsExpLetter(s[k])) {
    clean += 'e';
    ++k;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) clean += s[k++];
    size_t before = k;
    for (; k < s.size() && IsDigit(s[k]); ++k) clean += s[k];
    // "1E" is refused here, whereas Val reads it as 1.
    if (k == before) return Parse::Bad;
  }
  if (k != s.size()) return Parse::Bad;
  return FromText(clean, out);
}

// Round half to even without depending on the floating-point rounding mode.
double RoundHalfEven(double v) {
  double r = std::round(v);  // half away from zero
  // A tie is rounded again at half size: 2.5 first gives 3, then 2 * round(1.25) = 2; 3.5 gives 2
  // * round(1.75) = 4.
  if (std::fabs(r - v) == 0.5) r = 2.0 * std::round(v / 2.0);
  return r;
}

}  // namespace

// Judges the grouping alone, not whether the text is a number: without a comma the answer is true
// for whatever text comes in.
bool CommasGroupThousands(std::string_view text) {
  const std::string s = NarrowNumberText(text);
  if (s.find(',') == std::string::npos) return true;
  // A comma is known to be present, so k finds a character and the substr below stays in range.
  size_t k = s.find_first_not_of(" \t");
  if (k != std::string::npos && (s[k] == '+' || s[k] == '-')) ++k;
  // Commas behind the point are not looked at: "1.2,3" returns true here, and ParseNumber is what
  // refuses it.
  const size_t end = s.find_first_of(".eEdD", k);
  const std::string_view whole = std::string_view(s).substr(k, end == std::string::npos ? std::string::npos : end - k);
  size_t digits = 0, groups = 0;
  for (const char c : whole) {
    if (c == ',') {
      // The first group has one to three digits and later ones exactly three, so "1234,567" fails
      // at its comma.
      if (groups == 0 ? digits < 1 || digits > 3 : digits != 3) return false;
      ++groups;
      digits = 0;
    } else if (c != ' ' && c != '\t') {
      ++digits;
    }
  }
  // The last group has no comma after it to trigger the test above; "12,34" fails here.
  return groups == 0 || digits == 3;
}

std::string NarrowNumberText(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The characters mapped below are three bytes long in UTF-8 and begin with one of these bytes.
    // Others, and a cut-off tail, are copied byte by byte.
    if (i + 2 >= s.size() || (c != 0xEF && c != 0xE2 && c != 0xE3)) {
      r += static_cast<char>(c);
      ++i;
      continue;
    }
    const unsigned char c1 = static_cast<unsigned char>(s[i + 1]), c2 = static_cast<unsigned char>(s[i + 2]);
    // For the full-width one, EF BC 91, this gives 0xFF11, and 0xFF11 - 0xFF01 + 0x21 is '1'.
    const unsigned cp = ((c & 0x0Fu) << 12) | ((c1 & 0x3Fu) << 6) | (c2 & 0x3Fu);
    char a = 0;
    if (cp >= 0xFF01 && cp <= 0xFF5E)
      a = static_cast<char>(cp - 0xFF01 + 0x21);
    else if (cp == 0x3000)
      a = ' ';
    else if (cp == 0x2212 || cp == 0x30FC || cp == 0xFF70)
      a = '-';
    else if (cp == 0x3002 || cp == 0xFF61)
      a = '.';
    // The masks above drop the top bits, so without this test a broken sequence such as EF 7C 91
    // would also turn into '1'.
    if (a != 0 && (c1 & 0xC0) == 0x80 && (c2 & 0xC0) == 0x80) {
      r += a;
      i += 3;
    } else {
      r += static_cast<char>(c);
      ++i;
    }
  }
  return r;
}

// Reads as far as the text makes sense and raises nothing for bad text: "12abc" gives 12, "1,234"
// gives 1 and "abc" gives 0.
double Val(std::string_view in) {
  std::string narrowed;
  const std::string_view s = AsciiNumberText(in, narrowed);
  size_t i = 0;
  while (i < s.size() && IsValBlank(s[i])) ++i;
  if (i < s.size() && s[i] == '&') {
    // An "&H"/"&O" number too large for 32 bits gives 0, as no number.
    double d = 0;
    return ReadRadix(s, i, true, d) == Parse::Ok ? d : 0;
  }
  std::string clean;
  auto skip = [&] {
    while (i < s.size() && IsValBlank(s[i])) ++i;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') clean += '-';
    ++i;
  }
  int digits = 0;
  bool point = false;
  // Skipping before the first and after each character drops blanks between digits, so "1 2 3" is
  // 123.
  for (skip(); i < s.size(); ++i, skip()) {
    char c = s[i];
    if (IsDigit(c)) {
      clean += c;
      ++digits;
    } else if (c == '.' && !point) {
      clean += '.';
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return 0;
  if (i < s.size() && IsExpLetter(s[i])) {
    // The exponent counts only when digits follow it.
    size_t j = i + 1;
    // Gathered apart from clean, so "2E+" stays 2 while "1 E 3" gives 1000.
    std::string ex = "e";
    while (j < s.size() && IsValBlank(s[j])) ++j;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
    bool any = false;
    for (; j < s.size(); ++j) {
      if (IsValBlank(s[j])) continue;
      if (!IsDigit(s[j])) break;
      ex += s[j];
      any = true;
    }
    if (any) clean += ex;
  }
  double v = 0;
  FromText(clean, v);  // overflow leaves the largest Double of that sign
  return v;
}

namespace {
template <class T>
T TextTo(std::string_view s, const char* source) {
  T v = 0;
  Parse p = ParseNumber(s, v);
  if (p == Parse::Bad) TypeMismatch(source);
  if (p == Parse::Overflow) Overflow(source);
  return v;
}
}  // namespace

double CDbl(std::string_view s) { return TextTo<double>(s, "CDbl"); }
// Parsed straight to Single, which rounds once; going through Double could round twice.
float CSng(std::string_view s) { return TextTo<float>(s, "CSng"); }

float CSng(double v) {
  // 2^128 - 2^103 is the first value that rounds to infinity.
  static const double kLimit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  // NaN needs its own test because it compares false with the limit. Values slightly above the
  // largest Single still pass and round down to it.
  if (std::isnan(v) || std::fabs(v) >= kLimit) Overflow("CSng");
  return static_cast<float>(v);
}

bool SingleWithin(double v, float low, float high) {
  static const double kLimit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  if (std::isnan(v) || std::fabs(v) >= kLimit) return false;
  // Compared after rounding: 0.1 lies just below 0.1f as a Double, yet counts as within a low
  // bound of 0.1f.
  const float s = static_cast<float>(v);
  return s >= low && s <= high;
}

int16_t CIntFull(double v) {
  double r = RoundHalfEven(v);
  // The range applies to the rounded value: 32767.4 gives 32767, 32767.5 rounds to 32768 and
  // overflows, and -32768.5 still gives -32768. Written with a negation so that NaN overflows too.
  if (!(r >= -32768.0 && r <= 32767.0)) Overflow("CInt");
  return static_cast<int16_t>(r);
}

int32_t CLng(double v) {
  double r = RoundHalfEven(v);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) Overflow("CLng");
  return static_cast<int32_t>(r);
}

// Int goes down and Fix toward zero: -2.5 gives -3 and -2.
double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

bool IsNumeric(std::string_view s) {
  double v = 0;
  // A number too large for a Double counts as not numeric, so true means that CDbl accepts the
  // text.
  return ParseNumber(s, v) == Parse::Ok;
}

}  // namespace vb
