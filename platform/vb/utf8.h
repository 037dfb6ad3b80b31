// UTF-8 helpers used inside platform/vb only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vb::detail {

// CP932 to UTF-8 through the converter alone (the table route's reference).
std::string FromCP932ByConverter(std::string_view cp932);

// Length of the UTF-8 sequence starting with lead byte b (1 for invalid bytes).
inline size_t Utf8Len(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b >> 5) == 0x6) return 2;
  if ((b >> 4) == 0xE) return 3;
  if ((b >> 3) == 0x1E) return 4;
  return 1;
}

// Decodes the character at s[i]; sets len (at least 1, never past the end).
// Invalid or cut-off sequences give U+FFFD.
inline char32_t Utf8Decode(std::string_view s, size_t i, size_t& len) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  len = Utf8Len(b);
  if (len == 1) return b < 0x80 ? b : 0xFFFD;
  if (i + len > s.size()) {
    len = 1;
    return 0xFFFD;
  }
  char32_t cp = b & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    unsigned char c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) {
      len = 1;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  return cp;
}

// Decodes the UTF-16 character at s[i], a surrogate pair as one; sets len
// (1 or 2). A surrogate without its pair gives U+FFFD and sets *lone.
inline char32_t Utf16Decode(std::u16string_view s, size_t i, size_t& len, bool* lone = nullptr) {
  len = 1;
  const char32_t cp = s[i];
  if (cp < 0xD800 || cp > 0xDFFF) return cp;
  if (cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
    len = 2;
    return 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
  }
  if (lone) *lone = true;
  return 0xFFFD;
}

inline void Utf8Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace vb::detail
