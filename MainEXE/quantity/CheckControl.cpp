#include "MainEXE/quantity/CheckControl.h"

#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace CheckControl {

namespace {

bool Blank(std::string_view text) { return vb::Trim(text).empty(); }

double Number(std::string_view text) {
  if (!vb::IsNumeric(text))
    throw vb::VbError(vb::errTypeMismatch, "CheckControl",
                      "「" + std::string(text) + "」は数値ではありません。数値を入力して下さい。");
  return vb::CDbl(text);
}

}  // namespace

std::string FormatUnlessUnset(double v, double unset, std::string_view pattern) {
  return v == unset ? std::string() : vb::Format(v, pattern);
}

std::string FormatUnlessUnset(float v, float unset, std::string_view pattern) {
  return v == unset ? std::string() : vb::Format(v, pattern);
}

std::string FormatUnlessUnset(int16_t v, int16_t unset, std::string_view pattern) {
  return v == unset ? std::string() : vb::Format(static_cast<int32_t>(v), pattern);
}

float TextToSgl(std::string_view text) {
  if (Blank(text)) return vb::kNotEnteredSng;
  const double d = Number(text);
  try {
    return vb::CSng(d);
  } catch (const vb::VbError&) {
    throw vb::VbError(vb::errOverflow, "CheckControl",
                      "「" + std::string(text) + "」は入力できる範囲を超えています。");
  }
}

double TextToDbl(std::string_view text) {
  if (Blank(text)) return vb::kNotEnteredDbl;
  return Number(text);
}

int16_t TextToInt(std::string_view text) {
  if (Blank(text)) return vb::kNotEnteredInt;
  const double d = Number(text);
  try {
    return vb::CInt(d);
  } catch (const vb::VbError&) {
    throw vb::VbError(vb::errOverflow, "CheckControl",
                      "「" + std::string(text) + "」は入力できる範囲（-32768～32767）を超えています。");
  }
}

std::string NotEnteredText(std::string_view item) {
  return std::string(item) + "が入力されていません。入力して下さい。";
}

void MsgNotEntered(int16_t flag, std::string_view item) {
  if (flag != 0) return;
  msgbox::Show(NotEnteredText(item), msgbox::vbInformation);
}

}  // namespace CheckControl
