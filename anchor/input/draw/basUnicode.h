// Texts measured and cut by the bytes they take in code page 932, where a
// full-width character counts two bytes and a half-width one (half-width
// katakana included). Fixed-pitch columns of the dialogs, the result table
// and the reports align on these counts.
//
// A cut may fall inside a double-byte character. The half character is
// shown as one blank, so that a cut text always has exactly the bytes asked
// for and columns stay aligned.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace basUnicode {

int32_t AnsiLenB(std::string_view text);
std::string AnsiLeftB(std::string_view text, int32_t n);
std::string AnsiRightB(std::string_view text, int32_t n);
// start is 1-based; a start before 1 counts as 1.
std::string AnsiMidB(std::string_view text, int32_t start, int32_t length);
// 1-based byte position of the first occurrence of find, 0 when absent.
int32_t AnsiInStrB(std::string_view text, std::string_view find);

}  // namespace basUnicode
