// The texts of the command-line DDE client: arguments to CP932 bytes with
// escapes, received bytes to printable UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace ddeclient {

// UTF-8 text to CP932 bytes; "\0", "\r", "\n", "\t", "\\" and "\xNN" stand
// for those bytes. An unknown escape stays as it is written.
std::string ArgumentBytes(std::string_view utf8);

// CP932 bytes to UTF-8 for printing: a zero byte shows as "\0", other
// control bytes as "\xNN", a backslash as "\\".
std::string Printable(std::string_view cp932);

}  // namespace ddeclient
