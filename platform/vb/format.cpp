// Format, CStr and Str. Every number is first turned into its decimal form
// (15 significant digits for a Double, 7 for a Single, exact for integers and
// Currency); all rounding afterwards works on those decimal digits, half away
// from zero, as the original run time did. No locale is involved anywhere.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/vb/utf8.h"
#include "platform/vb/vb.h"

namespace vb {
namespace {

// value = 0.d[0]d[1]...d[n-1] x 10^point, d[0] != '0' unless n == 0 (zero),
// no trailing zeros.
struct Dec {
  char d[24];
  int n = 0;
  int point = 0;
  bool neg = false;

  void StripZeros() {
    while (n > 0 && d[n - 1] == '0') --n;
    if (n == 0) point = 0;
  }
  // Digit at decimal position k (0 = first digit of the mantissa).
  char At(int k) const { return (k >= 0 && k < n) ? d[k] : '0'; }
  bool IsZero() const { return n == 0; }

  // Keeps `frac` decimals, rounding half away from zero on the digits.
  void RoundFrac(int frac) {
    int k = point + frac;
    if (k >= n) return;
    if (k < 0) {
      n = 0;
      point = 0;
      return;
    }
    bool up = d[k] >= '5';
    n = k;
    if (up) {
      int i = k - 1;
      while (i >= 0 && d[i] == '9') --i;
      if (i < 0) {
        d[0] = '1';
        n = 1;
        ++point;
      } else {
        ++d[i];
        n = i + 1;
      }
    }
    StripZeros();
  }
  void RoundSig(int sig) { RoundFrac(sig - point); }
};

// The decimal form of a binary value with `sig` significant digits, rounded
// correctly from the exact binary value (of the float itself for a Single).
template <class T>
Dec FromBinary(T v, int sig) {
  Dec r;
  r.neg = v < 0;
  if (v == 0) return r;
  char buf[48];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, sig - 1);
  const char* p = buf;
  for (; p < res.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') r.d[r.n++] = *p;
  int e = 0;
  std::from_chars(p + 1 + (p[1] == '+'), res.ptr, e);
  r.point = e + 1;
  r.StripZeros();
  return r;
}
Dec FromScaled(bool neg, int64_t m, int k, int sig);

Dec FromDouble(double v) {
  // to_chars rounds the exact value half to even, as ScaledDigits does.
  int64_t m = 0;
  int k = 0;
  if (formatround::ScaledDigits(v, 15, true, m, k)) return FromScaled(v < 0, m, k, 15);
  return FromBinary(v, 15);
}

// The decimal form from sig digits m of a value of scale k (value = m x
// 10^-k, m of sig digits or 10^sig).
Dec FromScaled(bool neg, int64_t m, int k, int sig) {
  Dec r;
  r.neg = neg;
  r.point = sig - k;
  if (m >= (sig == 7 ? 10000000 : 1000000000000000)) {
    m /= 10;
    ++r.point;
  }
  for (int i = sig - 1; i >= 0; --i, m /= 10) r.d[i] = static_cast<char>('0' + m % 10);
  r.n = sig;
  r.StripZeros();
  return r;
}

// A Single's 7 digits are rounded half away from zero from the exact value of
// the float (654322.25 gives 654322.3); to_chars would round such a tie to
// even. Every float is exact as a Double and its decimal expansion has at
// most 112 significant digits, so it is printed in full and rounded here.
Dec FromFloat(float v) {
  Dec r;
  r.neg = v < 0;
  if (v == 0) return r;
  // The binary value settles the digits when the scaling is one exact power.
  int64_t m = 0;
  int k = 0;
  if (formatround::ScaledDigits(v, 7, false, m, k)) return FromScaled(r.neg, m, k, 7);
  char buf[160];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(v)),
                           std::chars_format::scientific, 120);
  const char* p = buf;
  bool up = false;
  int taken = 0;
  for (; p < res.ptr && *p != 'e'; ++p) {
    if (*p < '0' || *p > '9') continue;
    if (taken < 7) r.d[r.n++] = *p;
    else if (taken == 7) up = *p >= '5';
    ++taken;
  }
  int e = 0;
  std::from_chars(p + 1 + (p[1] == '+'), res.ptr, e);
  r.point = e + 1;
  if (up) {
    int i = r.n - 1;
    while (i >= 0 && r.d[i] == '9') --i;
    if (i < 0) {
      r.d[0] = '1';
      r.n = 1;
      ++r.point;
    } else {
      ++r.d[i];
      r.n = i + 1;
    }
  }
  r.StripZeros();
  return r;
}

Dec FromInteger(int64_t v, int scaleDigits) {
  Dec r;
  r.neg = v < 0;
  uint64_t a = r.neg ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  if (a == 0) return r;
  auto res = std::to_chars(r.d, r.d + sizeof r.d, a);
  r.n = static_cast<int>(res.ptr - r.d);
  r.point = r.n - scaleDigits;
  r.StripZeros();
  return r;
}

void AppendExponent(std::string& out, int e, bool forceSign, int minDigits) {
  if (e < 0) out += '-';
  else if (forceSign) out += '+';
  char buf[12];
  auto res = std::to_chars(buf, buf + sizeof buf, e < 0 ? -e : e);
  for (int k = static_cast<int>(res.ptr - buf); k < minDigits; ++k) out += '0';
  out.append(buf, res.ptr);
}

// The original's general number text: exponent form from `digits` on, and
// for a value below 1 only when its plain form would need more than `digits`
// places after the point (1E-12 is "0.000000000001", 1/15 is
// "6.66666666666667E-02"). Str (`leadingZero` false, ".5") keeps the
// exponent form below 1E-04.
std::string General(const Dec& x, int digits, bool leadingZero) {
  std::string out;
  if (x.IsZero()) return "0";
  if (x.neg) out += '-';
  int e = x.point - 1;
  const bool small = leadingZero ? (x.point <= 0 && x.n - x.point > digits) : e < -4;
  if (e >= digits || small) {
    out += x.d[0];
    if (x.n > 1) {
      out += '.';
      out.append(x.d + 1, x.n - 1);
    }
    out += 'E';
    AppendExponent(out, e, true, 2);
    return out;
  }
  if (x.point <= 0) {
    if (leadingZero) out += '0';
    out += '.';
    out.append(-x.point, '0');
    out.append(x.d, x.n);
  } else if (x.point >= x.n) {
    out.append(x.d, x.n);
    out.append(x.point - x.n, '0');
  } else {
    out.append(x.d, x.point);
    out += '.';
    out.append(x.d + x.point, x.n - x.point);
  }
  return out;
}

std::string NonFinite(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Infinity" : "Infinity";
}

// ------------------------------------------------------------- patterns

enum class Tok : uint8_t { Zero, Hash, Point, Comma, Percent, Exp, Lit };

struct Token {
  Tok kind;
  bool expSign;           // Exp: "E+" (sign always) rather than "E-"
  std::string_view text;  // Lit: the text; Exp: the "E"/"e" letter
};

// A pattern section parsed into tokens. Patterns are short; the inline
// buffer avoids a heap allocation per call in display loops.
class Tokens {
 public:
  void Push(const Token& t) {
    if (n_ < kInline) inline_[n_] = t;
    else extra_.push_back(t);
    ++n_;
  }
  size_t size() const { return n_; }
  const Token& operator[](size_t i) const { return i < kInline ? inline_[i] : extra_[i - kInline]; }

 private:
  static constexpr size_t kInline = 32;
  Token inline_[kInline];  // left uninitialised: only the first n_ are read
  std::vector<Token> extra_;
  size_t n_ = 0;
};

void Tokenize(std::string_view s, Tokens& out) {
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    switch (c) {
      case '0': out.Push({Tok::Zero, false, {}}); ++i; continue;
      case '#': out.Push({Tok::Hash, false, {}}); ++i; continue;
      case '.': out.Push({Tok::Point, false, {}}); ++i; continue;
      case ',': out.Push({Tok::Comma, false, {}}); ++i; continue;
      case '%': out.Push({Tok::Percent, false, s.substr(i, 1)}); ++i; continue;
      case 'E':
      case 'e':
        if (i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
          out.Push({Tok::Exp, s[i + 1] == '+', s.substr(i, 1)});
          i += 2;
          continue;
        }
        break;
      case '"': {
        size_t end = s.find('"', i + 1);
        if (end == std::string_view::npos) end = s.size();
        out.Push({Tok::Lit, false, s.substr(i + 1, end - i - 1)});
        i = end + 1;
        continue;
      }
      case '\\':
        if (i + 1 < s.size()) {
          size_t len = std::min(detail::Utf8Len(static_cast<unsigned char>(s[i + 1])), s.size() - i - 1);
          out.Push({Tok::Lit, false, s.substr(i + 1, len)});
          i += 1 + len;
        } else {
          ++i;
        }
        continue;
      default:
        break;
    }
    // A run of plain literal characters.
    size_t j = i + 1;
    while (j < s.size() && std::strchr("0#.,%Ee\"\\", s[j]) == nullptr) ++j;
    out.Push({Tok::Lit, false, s.substr(i, j - i)});
    i = j;
  }
}

// Splits at ';' outside quotes and escapes; up to three sections.
int SplitSections(std::string_view s, std::string_view sec[3]) {
  int count = 0;
  size_t start = 0;
  bool quoted = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') quoted = !quoted;
    else if (c == '\\' && !quoted) ++i;
    else if (c == ';' && !quoted) {
      if (count < 3) sec[count++] = s.substr(start, i - start);
      start = i + 1;
      if (count == 3) return count;
    }
  }
  if (count < 3) sec[count++] = s.substr(start);
  return count;
}

// Formats |x| with one section; `minus` puts a "-" in front.
std::string FormatSection(Dec x, std::string_view pattern, bool minus) {
  Tokens t;
  Tokenize(pattern, t);
  const size_t nt = t.size();

  // Layout of the section: integer placeholders, the point, fraction
  // placeholders, the exponent.
  size_t pointAt = nt, expAt = nt;
  for (size_t i = 0; i < nt; ++i) {
    if (t[i].kind == Tok::Point && pointAt == nt && expAt == nt) pointAt = i;
    if (t[i].kind == Tok::Exp && expAt == nt) expAt = i;
  }
  const size_t intEnd = std::min(pointAt, expAt);
  int intCount = 0, firstIntZero = -1, fracCount = 0, lastFracZero = -1;
  int expZeros = 0, percents = 0, scaleCommas = 0;
  bool group = false, anyDigit = false;
  size_t firstIntPh = nt;
  {
    int pendingCommas = 0;
    for (size_t i = 0; i < nt; ++i) {
      Tok k = t[i].kind;
      bool ph = k == Tok::Zero || k == Tok::Hash;
      if (k == Tok::Percent) ++percents;
      if (i < intEnd) {
        if (ph) {
          if (firstIntPh == nt) firstIntPh = i;
          if (k == Tok::Zero && firstIntZero < 0) firstIntZero = intCount;
          ++intCount;
          if (pendingCommas > 0) group = true;
          pendingCommas = 0;
        } else if (k == Tok::Comma && intCount > 0) {
          ++pendingCommas;
        }
      } else if (i > pointAt && i < expAt && ph) {
        if (k == Tok::Zero) lastFracZero = fracCount;
        ++fracCount;
      } else if (i > expAt && k == Tok::Zero) {
        ++expZeros;
      }
      anyDigit = anyDigit || ph;
    }
    // Commas right of the last integer digit divide by 1000 each.
    scaleCommas = pendingCommas;
  }
  const int minInt = firstIntZero < 0 ? 0 : intCount - firstIntZero;
  const int minFrac = lastFracZero + 1;

  x.point += 2 * percents - 3 * scaleCommas;
  if (x.IsZero()) x.point = 0;

  int exponent = 0;
  if (expAt < nt) {
    int mantInt = intCount == 0 ? 0 : std::max(minInt, 1);
    if (!x.IsZero()) {
      x.RoundSig(mantInt + fracCount);
      exponent = x.IsZero() ? 0 : x.point - mantInt;
      if (!x.IsZero()) x.point = mantInt;
    }
  } else {
    x.RoundFrac(fracCount);
  }

  // Integer digits, padded to the placeholders that must show.
  char intBuf[400];
  std::string intHeap;
  char* D = intBuf;
  int len = std::max(x.point, 0);
  int padded = std::max(len, minInt);
  if (padded > static_cast<int>(sizeof intBuf)) {
    intHeap.resize(padded);
    D = intHeap.data();
  }
  int pad = padded - len;
  std::memset(D, '0', pad);
  for (int k = 0; k < len; ++k) D[pad + k] = x.At(k);
  len = padded;

  std::string out;
  out.reserve(static_cast<size_t>(len) + fracCount + 16 + pattern.size());
  if (minus) out += '-';

  auto emitDigit = [&](int j) {
    out += D[j];
    if (group && j < len - 1 && (len - 1 - j) % 3 == 0) out += ',';
  };
  const int extra = len - intCount;

  int shownFrac = 0;
  for (int k = fracCount - 1; k >= 0; --k)
    if (x.At(x.point + k) != '0') {
      shownFrac = k + 1;
      break;
    }
  shownFrac = std::max(shownFrac, minFrac);

  int intPh = 0, fracPh = 0;
  bool intDone = false;
  auto flushIntIfNoPlaceholders = [&]() {
    // A pattern with no integer placeholder (".00") still shows the integer digits.
    if (!intDone && intCount == 0 && anyDigit)
      for (int j = 0; j < len; ++j) emitDigit(j);
    intDone = true;
  };
  for (size_t i = 0; i < nt; ++i) {
    const Token& tk = t[i];
    if (i == intEnd) flushIntIfNoPlaceholders();
    switch (tk.kind) {
      case Tok::Zero:
      case Tok::Hash:
        if (i < intEnd) {
          if (i == firstIntPh)
            for (int j = 0; j < extra; ++j) emitDigit(j);
          int j = extra + intPh++;
          if (j >= 0) emitDigit(j);
        } else if (i > pointAt && i < expAt) {
          if (fracPh < shownFrac) out += x.At(x.point + fracPh);
          ++fracPh;
        } else if (i > expAt) {
          // exponent digits are written at the Exp token
        }
        break;
      case Tok::Point:
        out += '.';
        break;
      case Tok::Comma:
        // grouping and scaling commas are not printed; a comma before any
        // digit placeholder is a literal
        if (i < firstIntPh) out += ',';
        else if (i > intEnd) out += ',';
        break;
      case Tok::Percent:
      case Tok::Lit:
        out.append(tk.text);
        break;
      case Tok::Exp:
        out.append(tk.text);
        AppendExponent(out, exponent, tk.expSign, expZeros);
        break;
    }
  }
  if (intEnd == nt) flushIntIfNoPlaceholders();
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
    if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
    if (x != y) return false;
  }
  return true;
}

// `digits` is the significant digit count of the value's type (for "General Number").
std::string FormatDec(const Dec& x, std::string_view pattern, int digits) {
  if (pattern.empty() || EqualsNoCase(pattern, "General Number")) return General(x, digits, true);
  if (EqualsNoCase(pattern, "Fixed")) pattern = "0.00";
  else if (EqualsNoCase(pattern, "Standard")) pattern = "#,##0.00";
  else if (EqualsNoCase(pattern, "Percent")) pattern = "0.00%";
  else if (EqualsNoCase(pattern, "Scientific")) pattern = "0.00E+00";
  else if (EqualsNoCase(pattern, "Yes/No")) return x.IsZero() ? "No" : "Yes";
  else if (EqualsNoCase(pattern, "True/False")) return x.IsZero() ? "False" : "True";
  else if (EqualsNoCase(pattern, "On/Off")) return x.IsZero() ? "Off" : "On";

  std::string_view sec[3];
  int count = SplitSections(pattern, sec);
  Dec a = x;
  a.neg = false;
  // The section follows the sign of the value before rounding: -0.001 with
  // "0.00" gives "-0.00", as the original run time printed it.
  if (x.IsZero()) {
    if (count >= 3) return sec[2].empty() ? std::string() : FormatSection(a, sec[2], false);
    return FormatSection(a, sec[0], false);
  }
  if (x.neg) {
    if (count >= 2 && !sec[1].empty()) return FormatSection(a, sec[1], false);
    return FormatSection(a, sec[0], true);
  }
  return FormatSection(a, sec[0], false);
}

}  // namespace

std::string Format(double v, std::string_view pattern) {
  if (!std::isfinite(v)) return NonFinite(v);
  return FormatDec(FromDouble(v), pattern, 15);
}
std::string Format(float v, std::string_view pattern) {
  if (!std::isfinite(v)) return NonFinite(v);
  return FormatDec(FromFloat(v), pattern, 7);
}
std::string Format(int32_t v, std::string_view pattern) {
  return FormatDec(FromInteger(v, 0), pattern, 15);
}
std::string Format(Currency v, std::string_view pattern) {
  return FormatDec(FromInteger(v.raw, 4), pattern, 19);
}

std::string CStr(double v) {
  if (!std::isfinite(v)) return NonFinite(v);
  return General(FromDouble(v), 15, true);
}
std::string CStr(float v) {
  if (!std::isfinite(v)) return NonFinite(v);
  return General(FromFloat(v), 7, true);
}
std::string CStr(int32_t v) {
  char buf[16];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}
std::string CStr(Currency v) { return General(FromInteger(v.raw, 4), 19, true); }

// Str writes no leading zero before the point (" .5", "-.25").
std::string Str(double v) {
  if (!std::isfinite(v)) return NonFinite(v);
  std::string s = General(FromDouble(v), 15, false);
  return v < 0 ? s : " " + s;
}
std::string Str(float v) {
  if (!std::isfinite(v)) return NonFinite(v);
  std::string s = General(FromFloat(v), 7, false);
  return v < 0 ? s : " " + s;
}
std::string Str(int32_t v) { return v < 0 ? CStr(v) : " " + CStr(v); }

}  // namespace vb
