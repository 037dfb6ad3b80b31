#include "platform/sheet/CellHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/vb/vb.h"

namespace gridcell {

namespace {

void At(sheet::Sheet& g, int32_t col, int32_t row) {
  g.SetRow(row);
  g.SetCol(col);
}

template <class Fn>
void InBlock(sheet::Sheet& g, int32_t col, int32_t row, int32_t col2, int32_t row2, Fn&& set) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetCol2(col2);
  g.SetRow2(row2);
  g.SetBlockMode(true);
  set();
  g.SetBlockMode(false);
}

std::string Fixed(double v, int decimals) {
  char buf[260];
  std::snprintf(buf, sizeof buf, "%.*f", std::clamp(decimals, 0, 30), v);
  return buf;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The number text a text begins with ("-1234.5e3"), commas left out and
// what an input method types read as every number box reads it; empty when
// no digit comes first.
std::string LeadingNumber(std::string_view text, bool fraction) {
  const std::string t = vb::NarrowNumberText(text);
  size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  std::string out;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) out += t[i++];
  bool digits = false;
  auto run = [&] {
    for (; i < t.size() && (Digit(t[i]) || (t[i] == ',' && digits)); ++i)
      if (t[i] != ',') out += t[i], digits = true;
  };
  run();
  if (fraction && i < t.size() && t[i] == '.') {
    out += t[i++];
    for (; i < t.size() && Digit(t[i]); ++i) out += t[i], digits = true;
  }
  if (!digits) return {};
  if (fraction && i + 1 < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    size_t j = i + 1;
    std::string exp = "e";
    if (t[j] == '-' || t[j] == '+') exp += t[j++];
    if (j < t.size() && Digit(t[j])) {
      for (; j < t.size() && Digit(t[j]); ++j) exp += t[j];
      out += exp;
    }
  }
  return out;
}

}  // namespace

double NumberOfText(std::string_view text) {
  const std::string n = LeadingNumber(text, true);
  if (n.empty()) return 0;
  const double v = std::strtod(n.c_str(), nullptr);
  return std::isfinite(v) ? v : 0;
}

int IntegerOfText(std::string_view text) {
  const std::string n = LeadingNumber(text, false);
  if (n.empty()) return 0;
  const double v = std::strtod(n.c_str(), nullptr);
  return static_cast<int>(
      std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()), static_cast<double>(std::numeric_limits<int>::max())));
}

double GetText(sheet::Sheet& g, int32_t col, int32_t row, double dflt) {
  At(g, col, row);
  const std::string t = g.Text();
  return t.empty() ? dflt : NumberOfText(t);
}

std::string GetTextStr(sheet::Sheet& g, int32_t col, int32_t row) {
  At(g, col, row);
  return g.Text();
}

int GetTextInt(sheet::Sheet& g, int32_t col, int32_t row) { return GetTextInt(g, col, row, kUnsetInt); }

int GetTextInt(sheet::Sheet& g, int32_t col, int32_t row, int dflt) {
  At(g, col, row);
  std::string t = g.Text();
  t.erase(std::remove(t.begin(), t.end(), ','), t.end());
  return t.empty() ? dflt : IntegerOfText(t);
}

int GetValueCombo(sheet::Sheet& g, int32_t col, int32_t row) {
  At(g, col, row);
  return g.TypeComboBoxCurSel();
}

void SetText(sheet::Sheet& g, int32_t col, int32_t row, double value, int decimals) {
  At(g, col, row);
  // Not entered is the exact bits of -9e32.
  g.SetText(std::memcmp(&value, &kUnsetDouble, sizeof value) == 0 ? std::string() : Fixed(value, decimals));
}

void SetText(sheet::Sheet& g, int32_t col, int32_t row, std::string_view text) {
  At(g, col, row);
  g.SetText(text);
}

void SetText(sheet::Sheet& g, int32_t col, int32_t row, int value) { SetText(g, col, row, value, kUnsetInt); }

void SetText(sheet::Sheet& g, int32_t col, int32_t row, int value, int blank) {
  At(g, col, row);
  g.SetText(value == blank ? std::string() : std::to_string(value));
}

void SetValueCombo(sheet::Sheet& g, int32_t col, int32_t row, int index) {
  At(g, col, row);
  g.SetTypeComboBoxCurSel(static_cast<int16_t>(index));
}

int32_t GetForeColor(sheet::Sheet& g, int32_t col, int32_t row) {
  At(g, col, row);
  return g.ForeColor();
}

int32_t GetBackColor(sheet::Sheet& g, int32_t col, int32_t row) {
  At(g, col, row);
  return g.BackColor();
}

void SetForeColor(sheet::Sheet& g, int32_t col, int32_t row, int32_t color) {
  At(g, col, row);
  g.SetForeColor(color);
}

void SetBackColor(sheet::Sheet& g, int32_t col, int32_t row, int32_t color) {
  At(g, col, row);
  g.SetBackColor(color);
}

void SetForeColorBlock(sheet::Sheet& g, int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t color) {
  InBlock(g, col, row, col2, row2, [&] { g.SetForeColor(color); });
}

void SetBackColorBlock(sheet::Sheet& g, int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t color) {
  InBlock(g, col, row, col2, row2, [&] { g.SetBackColor(color); });
}

void SetTextAndColor(sheet::Sheet& g, int32_t col, int32_t row, int32_t color, double value, int decimals) {
  SetForeColor(g, col, row, color);
  SetText(g, col, row, value, decimals);
}

void SetTextAndColor(sheet::Sheet& g, int32_t col, int32_t row, int32_t color, std::string_view text) {
  SetForeColor(g, col, row, color);
  g.SetText(text);
}

void SetTextAndColor(sheet::Sheet& g, int32_t col, int32_t row, int32_t color, int value) {
  SetForeColor(g, col, row, color);
  g.SetText(std::to_string(value));
}

void SetLock(sheet::Sheet& g, int32_t col, int32_t row, int lock) {
  At(g, col, row);
  g.SetLock(lock != 0);
}

void SetLock(sheet::Sheet& g, int32_t col, int32_t row, int32_t col2, int32_t row2, int lock) {
  InBlock(g, col, row, col2, row2, [&] { g.SetLock(lock != 0); });
}

int GetLock(sheet::Sheet& g, int32_t col, int32_t row) {
  At(g, col, row);
  return g.Lock() ? 1 : 0;
}

void SetLocation(sheet::Sheet& g, int32_t col, int32_t row) { At(g, col, row); }

void GetRange(const sheet::Sheet& g, int32_t& col1, int32_t& row1, int32_t& col2, int32_t& row2) {
  col1 = std::min(g.SelBlockCol(), g.SelBlockCol2());
  col2 = std::max(g.SelBlockCol(), g.SelBlockCol2());
  row1 = std::min(g.SelBlockRow(), g.SelBlockRow2());
  row2 = std::max(g.SelBlockRow(), g.SelBlockRow2());
}

void SetDecimal(sheet::Sheet& g, int32_t col, int16_t decimals) {
  InBlock(g, col, -1, col, -1, [&] { g.SetTypeFloatDecimalPlaces(decimals); });
}

void SetTextAlign(sheet::Sheet& g, int32_t col, int32_t row, double value, int decimals, int16_t align) {
  At(g, col, row);
  g.SetTypeHAlign(align);
  SetText(g, col, row, value, decimals);
}

void SetTextAlign(sheet::Sheet& g, int32_t col, int32_t row, std::string_view text, int16_t align) {
  At(g, col, row);
  g.SetTypeHAlign(align);
  g.SetText(text);
}

void SetTextAlign(sheet::Sheet& g, int32_t col, int32_t row, int value, int16_t align) {
  At(g, col, row);
  g.SetTypeHAlign(align);
  SetText(g, col, row, value);
}

void SetColHidden(sheet::Sheet& g, int32_t col, int hidden) { g.SetColHiddenAt(col, hidden != 0); }

void SetRowHidden(sheet::Sheet& g, int32_t row, int hidden) { g.SetRowHiddenAt(row, hidden != 0); }

void MoveActiveCell(sheet::Sheet& g, bool toRight) {
  int32_t c = g.ActiveCol(), r = g.ActiveRow();
  const int32_t maxCol = g.MaxCols(), maxRow = g.MaxRows();
  if (toRight) {
    if (++c > maxCol) {
      c = 1;
      if (++r > maxRow) r = 1;
    }
  } else if (++r > maxRow) {
    r = 1;
    if (++c > maxCol) c = 1;
  }
  g.SetActiveCell(c, r);
}

int32_t SearchValidRow(sheet::Sheet& g, int32_t cols) {
  for (int32_t n = g.MaxRows() + 1; n >= 1; --n)
    for (int32_t c = 1; c <= cols; ++c) {
      const double v = GetText(g, c, n, kUnsetDouble);
      if (std::memcmp(&v, &kUnsetDouble, sizeof v) != 0) return n;
    }
  return 1;
}

void SetHyphen(sheet::Sheet& g, int32_t col, int32_t row) {
  At(g, col, row);
  g.SetCellType(sheet::CellTypeEdit);
  g.SetTypeHAlign(sheet::TypeHAlignCenter);
  g.SetTypeVAlign(sheet::TypeVAlignCenter);
  SetTextAndColor(g, col, row, 0, kHyphen);
}

void SetTypeNum(sheet::Sheet& g, int32_t col, int32_t row, int16_t decimals, double min, double max) {
  At(g, col, row);
  g.SetCellType(sheet::CellTypeNumber);
  g.SetTypeHAlign(sheet::TypeHAlignRight);
  g.SetTypeVAlign(sheet::TypeVAlignCenter);
  g.SetTypeFloatDecimalPlaces(decimals);
  g.SetTypeFloatMin(min);
  g.SetTypeFloatMax(max);
}

}  // namespace gridcell
