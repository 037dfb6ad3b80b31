/*
 * Judges, aligns and converts the number texts of the editors, and empties their grids.
 * CheckNumRange leaves its message in the shared state S(), where a caller that suppressed the box
 * can fetch it. AlignNumText turns a value into display text and VarToSgl turns text back into a
 * value; neither of them reports an error.
 */
#include "cost/settings/BugaEdit.h"

#include <limits>

#include "cost/files/BugaFile.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/sheet/Sheet.h"
#include "platform/vb/vb.h"

namespace basF_BUGA {

// A valid value returns early and leaves strBugaMsg as it was, so the message means something only
// after a result other than kNumValid.
uint8_t CheckNumRange(const std::string& itemName, std::string_view value, float min, float max,
                      int16_t showFlag, std::string_view format) {
  uint8_t result = kNumValid;
  // Blanks are tested before IsNumeric so that an empty box gets the message with the permitted
  // range, not the one about non-numeric characters.
  if (vb::RTrim(value).empty()) {
    result = kNumEmptyOrOutOfRange;
  } else if (!vb::IsNumeric(value)) {
    result = kNumNotNumeric;
  } else {
    if (vb::SingleWithin(vb::CDbl(value), min, max)) return kNumValid;
    result = kNumEmptyOrOutOfRange;
  }
  std::string msg = itemName;
  if (result == kNumNotNumeric)
    msg += std::string("に数値以外の文字が入力されました。") + "\r" + "数値を入力してください。";
  else
    msg += std::string("に範囲外の数値が入力されました。") + "\r" + "入力範囲：" + vb::Format(min, format) + " ～ " +
           vb::Format(max, format);
  S().strBugaMsg = msg;
  if (showFlag == 1) msgbox::Show(msg, msgbox::vbExclamation, "入力エラー");
  return result;
}

std::string AlignNumText(std::string_view value, std::string_view format, int16_t intWidth, int16_t decWidth) {
  if (!vb::IsNumeric(value)) return {};
  const std::string text = vb::Format(vb::CDbl(value), format);
  auto padLeft = [](const std::string& s, int16_t w) {
    return static_cast<int>(s.size()) < w ? std::string(static_cast<size_t>(w) - s.size(), ' ') + s : s;
  };
  const size_t dot = text.find('.');
  // The blanks stand in for the point and the decimals, so that whole numbers line up with the
  // others: with widths 3 and 2, "12" becomes " 12" and three blanks, as long as " 12.50".
  if (dot == std::string::npos) return padLeft(text, intWidth) + std::string(static_cast<size_t>(decWidth) + 1, ' ');
  const std::string whole = text.substr(0, dot);
  if (static_cast<int>(whole.size()) > intWidth) return {};
  std::string decimals = text.substr(dot + 1);
  if (static_cast<int>(decimals.size()) < decWidth) decimals.append(static_cast<size_t>(decWidth) - decimals.size(), ' ');
  return padLeft(whole, intWidth) + "." + decimals;
}

float VarToSgl(std::string_view value) {
  if (vb::Trim(value).empty() || !vb::IsNumeric(value)) return 0.0f;
  const double v = vb::CDbl(value);
  constexpr double kMax = std::numeric_limits<float>::max();
  // Limited before the cast, because converting a double outside the float range is undefined in
  // C++.
  if (v > kMax) return std::numeric_limits<float>::max();
  if (v < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(v);
}

void ClearSpreadText(sheet::Sheet& grid, int32_t firstCol, int32_t firstRow) {
  const int32_t cols = grid.MaxCols();
  const bool block = grid.BlockMode();
  // With block mode on, the action would apply to a block and not to the single cell set here; the
  // caller's mode is put back at the end.
  grid.SetBlockMode(false);  // one cell at a time
  for (int32_t c = firstCol; c <= cols; ++c) {
    for (int32_t r = firstRow; r <= grid.MaxRows(); ++r) {
      grid.SetCol(c);
      grid.SetRow(r);
      grid.SetAction(sheet::ActionClearText);
    }
  }
  grid.SetBlockMode(block);
}

}  // namespace basF_BUGA
