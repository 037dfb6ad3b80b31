/*
 * Converts between the escaped UTF-8 a user types or reads and the CP932 bytes of the
 * conversation. For text that CP932 can hold, ArgumentBytes turns what Printable wrote back into
 * the same bytes.
 */
#include "MainEXE/interchange/dde/client/DdeClientText.h"

#include <cstdio>

#include "platform/vb/vb.h"

namespace ddeclient {

namespace {
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string ArgumentBytes(std::string_view s) {
  std::string out, piece;
  // Plain text is converted in whole runs, so no multi-byte character is split; escaped bytes join
  // the output unconverted.
  auto flush = [&] {
    out += vb::ToCP932(piece);
    piece.clear();
  };
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 >= s.size()) {
      piece += s[i];
      continue;
    }
    const char e = s[i + 1];
    char byte = 0;
    size_t used = 2;
    if (e == '0') byte = '\0';
    else if (e == 'r') byte = '\r';
    else if (e == 'n') byte = '\n';
    else if (e == 't') byte = '\t';
    else if (e == '\\') byte = '\\';
    else if (e == 'x' && i + 3 < s.size() && Hex(s[i + 2]) >= 0 && Hex(s[i + 3]) >= 0) {
      // "\x7e" gives 7 * 16 + 14 = 126, the byte of "~".
      byte = static_cast<char>(Hex(s[i + 2]) * 16 + Hex(s[i + 3]));
      used = 4;
    } else {
      // Only the backslash is taken here; the next turn handles the following character as plain
      // text.
      piece += s[i];
      continue;
    }
    flush();
    out += byte;
    // The loop's own ++i takes the last character of the escape.
    i += used - 1;
  }
  flush();
  return out;
}

std::string Printable(std::string_view cp932) {
  // Converted first: the second byte of a double-byte character may be a
  // backslash or look like a control byte.
  const std::string utf8 = vb::FromCP932(cp932);
  std::string out;
  for (char c : utf8) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '\0') out += "\\0";
    else if (c == '\\') out += "\\\\";
    else if (u < 0x20 || u == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace ddeclient
