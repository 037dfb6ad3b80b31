// Conversions between the texts of entry boxes and grid cells and the
// numeric fields of the quantity records, which carry the not-entered
// values, and the message for a required entry that is missing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace CheckControl {

// Empty when v equals unset, else v formatted with pattern.
std::string FormatUnlessUnset(double v, double unset, std::string_view pattern);
std::string FormatUnlessUnset(float v, float unset, std::string_view pattern);
std::string FormatUnlessUnset(int16_t v, int16_t unset, std::string_view pattern);

// An empty (or blank) text gives the not-entered value (-1e38, -1e308,
// -32768); a number text its value, an Integer rounded half to even. A text
// that is not a number, or an Integer outside -32768..32767, raises a
// vb::VbError whose description names the text (the caller shows it).
float TextToSgl(std::string_view text);
double TextToDbl(std::string_view text);
int16_t TextToInt(std::string_view text);

// The message "<item>が入力されていません。入力して下さい。".
std::string NotEnteredText(std::string_view item);
// Shows that message (information icon) when flag is 0; otherwise nothing.
void MsgNotEntered(int16_t flag, std::string_view item);

}  // namespace CheckControl
