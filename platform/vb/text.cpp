// Byte-counted text (counted in CP932, cut only between characters),
// full-/half-width conversion and blank trimming.
#include <array>
#include <atomic>

#include "platform/vb/utf8.h"
#include "platform/vb/vb.h"

namespace vb {
namespace {

using detail::Utf8Append;
using detail::Utf8Decode;

// CP932 bytes of one character: what ToCP932 makes of it, so lengths agree
// with the bytes a file receives (a character CP932 lacks becomes one '?').
// Widths of the BMP are learnt once per character.
size_t Cp932Width(std::string_view s, size_t i, size_t& len) {
  char32_t cp = Utf8Decode(s, i, len);
  if (cp < 0x80) return 1;
  if (cp >= 0xFF61 && cp <= 0xFF9F) return 1;
  if ((cp >= 0x3041 && cp <= 0x3093) || (cp >= 0x30A1 && cp <= 0x30F6)) return 2;
  if (cp >= 0x10000) return 1;
  static std::array<std::atomic<uint8_t>, 0x10000> cache{};
  uint8_t w = cache[cp].load(std::memory_order_relaxed);
  if (w == 0) {
    w = static_cast<uint8_t>(ToCP932(s.substr(i, len)).size());
    cache[cp].store(w, std::memory_order_relaxed);
  }
  return w;
}

// Calls f(byteStart, byteEnd, charOffset, charLen) for each character.
template <class F>
void ForEachChar(std::string_view s, F f) {
  size_t bytes = 0;
  for (size_t i = 0; i < s.size();) {
    size_t len = 1;
    size_t w = Cp932Width(s, i, len);
    if (!f(bytes, bytes + w, i, len)) return;
    bytes += w;
    i += len;
  }
}

// The characters lying wholly inside CP932 bytes [from, to).
std::string ByteRange(std::string_view s, size_t from, size_t to) {
  size_t first = s.size(), last = s.size();
  bool started = false;
  ForEachChar(s, [&](size_t b0, size_t b1, size_t i, size_t) {
    if (b1 > to) {
      last = i;
      return false;
    }
    if (!started && b0 >= from) {
      first = i;
      started = true;
    }
    return true;
  });
  if (!started || first >= last) return std::string();
  return std::string(s.substr(first, last - first));
}

// Half-width katakana U+FF61..U+FF9F and their full-width forms.
constexpr char16_t kWideKana[0x3F] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7,  // FF61..
    0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8,  // FF6B..
    0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB,  // FF75..
    0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD,  // FF7F..
    0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1,  // FF89..
    0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF,  // FF93..
    0x30F3, 0x309B, 0x309C,                                                          // FF9D..
};
constexpr char32_t kVoiced = 0xFF9E, kSemiVoiced = 0xFF9F;

constexpr bool TakesVoiced(char32_t half) {
  return (half >= 0xFF76 && half <= 0xFF84) || (half >= 0xFF8A && half <= 0xFF8E) || half == 0xFF73;
}
constexpr bool TakesSemiVoiced(char32_t half) { return half >= 0xFF8A && half <= 0xFF8E; }

// Reverse table: full-width katakana (U+3000..U+30FF) to half-width
// (the voiced mark, when there is one, in the high half).
struct NarrowTable {
  std::array<uint32_t, 0x100> map{};
  constexpr NarrowTable() {
    for (char32_t h = 0xFF61; h <= 0xFF9F; ++h) {
      char32_t w = kWideKana[h - 0xFF61];
      map[w - 0x3000] = h;
      if (TakesVoiced(h)) {
        char32_t v = h == 0xFF73 ? 0x30F4 : w + 1;  // ヴ is not next to ウ
        map[v - 0x3000] = h | (kVoiced << 16);
      }
      if (TakesSemiVoiced(h)) map[w + 2 - 0x3000] = h | (kSemiVoiced << 16);
    }
  }
};
constexpr NarrowTable kNarrow;

size_t LeadingBlanks(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return i;
}
size_t TrailingBlanks(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[s.size() - 1 - i] == ' ') ++i;
  return i;
}

}  // namespace

size_t LenB(std::string_view utf8) {
  size_t n = 0;
  ForEachChar(utf8, [&](size_t, size_t b1, size_t, size_t) {
    n = b1;
    return true;
  });
  return n;
}

std::string LeftB(std::string_view utf8, size_t nBytes) { return ByteRange(utf8, 0, nBytes); }

std::string MidB(std::string_view utf8, size_t start1, size_t nBytes) {
  if (start1 < 1)
    throw VbError(errInvalidCall, "MidB", "プロシージャの呼び出し、または引数が不正です。");
  size_t from = start1 - 1;
  size_t to = nBytes > SIZE_MAX - from ? SIZE_MAX : from + nBytes;
  return ByteRange(utf8, from, to);
}

std::string RightB(std::string_view utf8, size_t nBytes) {
  size_t total = LenB(utf8);
  return ByteRange(utf8, total > nBytes ? total - nBytes : 0, SIZE_MAX);
}

size_t InStrB(std::string_view utf8, std::string_view find, size_t start1) {
  if (start1 < 1)
    throw VbError(errInvalidCall, "InStrB", "プロシージャの呼び出し、または引数が不正です。");
  size_t result = 0;
  size_t from = start1 - 1;
  ForEachChar(utf8, [&](size_t b0, size_t, size_t i, size_t) {
    if (b0 < from) return true;
    if (utf8.substr(i, find.size()) == find) {
      result = b0 + 1;
      return false;
    }
    return true;
  });
  if (result == 0 && find.empty() && from <= LenB(utf8)) result = start1;
  return result;
}

std::string ToWide(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() * 3);
  for (size_t i = 0; i < utf8.size();) {
    size_t len = 1;
    char32_t cp = Utf8Decode(utf8, i, len);
    if (cp == 0xFFFD) {
      out.append(utf8.substr(i, len));  // keep bytes we cannot read
      i += len;
      continue;
    }
    i += len;
    if (cp == 0x20) {
      Utf8Append(out, 0x3000);
    } else if (cp >= 0x21 && cp <= 0x7E) {
      Utf8Append(out, cp - 0x21 + 0xFF01);
    } else if (cp >= 0xFF61 && cp <= 0xFF9F) {
      char32_t w = kWideKana[cp - 0xFF61];
      if (i < utf8.size()) {
        size_t l2 = 1;
        char32_t next = Utf8Decode(utf8, i, l2);
        if (next == kVoiced && TakesVoiced(cp)) {
          w = cp == 0xFF73 ? 0x30F4 : w + 1;
          i += l2;
        } else if (next == kSemiVoiced && TakesSemiVoiced(cp)) {
          w += 2;
          i += l2;
        }
      }
      Utf8Append(out, w);
    } else {
      Utf8Append(out, cp);
    }
  }
  return out;
}

std::string ToNarrow(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    size_t len = 1;
    char32_t cp = Utf8Decode(utf8, i, len);
    if (cp == 0xFFFD) {
      out.append(utf8.substr(i, len));
      i += len;
      continue;
    }
    i += len;
    if (cp == 0x3000) {
      out += ' ';
    } else if (cp >= 0xFF01 && cp <= 0xFF5E) {
      out += static_cast<char>(cp - 0xFF01 + 0x21);
    } else if (cp >= 0x3000 && cp <= 0x30FF && kNarrow.map[cp - 0x3000] != 0) {
      uint32_t m = kNarrow.map[cp - 0x3000];
      Utf8Append(out, m & 0xFFFF);
      if (m >> 16) Utf8Append(out, m >> 16);
    } else {
      Utf8Append(out, cp);
    }
  }
  return out;
}

std::string Trim(std::string_view s) {
  size_t a = LeadingBlanks(s);
  if (a == s.size()) return std::string();
  return std::string(s.substr(a, s.size() - a - TrailingBlanks(s)));
}
std::string LTrim(std::string_view s) { return std::string(s.substr(LeadingBlanks(s))); }
std::string RTrim(std::string_view s) { return std::string(s.substr(0, s.size() - TrailingBlanks(s))); }

}  // namespace vb
