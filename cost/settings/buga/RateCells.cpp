#include "cost/settings/buga/RateCells.h"

#include <algorithm>

#include "cost/settings/buga/BugaEditorCore.h"
#include "platform/sheet/Sheet.h"

namespace bugacells {

using bugaedit::kNotEntered;

void NumberCells(sheet::Sheet& g, int32_t col1, int32_t row1, int32_t col2, int32_t row2, int16_t decimals,
                 double min, double max) {
  for (int32_t c = col1; c <= col2; ++c)
    for (int32_t r = row1; r <= row2; ++r) {
      g.SetCol(c);
      g.SetRow(r);
      g.SetCellType(sheet::CellTypeFloat);
      g.SetTypeFloatDecimalPlaces(decimals);
      g.SetTypeFloatMin(min);
      g.SetTypeFloatMax(max);
    }
}

void StaticCell(sheet::Sheet& g, int32_t col, int32_t row, const char* text) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetCellType(sheet::CellTypeStaticText);
  g.SetLock(true);
  g.SetText(col, row, text);
}

float ValAt(const std::vector<float>& v, int16_t count, int i) {
  return i >= 0 && i <= count && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : kNotEntered;
}
float ValAt(const typBUGA_VALS& l, int i) { return ValAt(l.sglVal, l.intCnt, i); }

void SetValAt(std::vector<float>& v, int16_t& count, int i, float value) {
  if (i < 0) return;
  if (i > count || static_cast<size_t>(i) >= v.size()) {
    if (value == kNotEntered) return;
    const size_t n = std::max(v.size(), static_cast<size_t>(std::max<int>(i, count)) + 1);
    v.resize(n, kNotEntered);
    count = static_cast<int16_t>(n - 1);
  }
  v[static_cast<size_t>(i)] = value;
}
void SetValAt(typBUGA_VALS& l, int i, float v) { SetValAt(l.sglVal, l.intCnt, i, v); }

const typBUGA_VALS* ListAt(const std::vector<typBUGA_VALS>& lists, int16_t count, int i) {
  return i >= 0 && i <= count && static_cast<size_t>(i) < lists.size() ? &lists[static_cast<size_t>(i)] : nullptr;
}
typBUGA_VALS* ListAt(std::vector<typBUGA_VALS>& lists, int16_t count, int i) {
  return const_cast<typBUGA_VALS*>(ListAt(static_cast<const std::vector<typBUGA_VALS>&>(lists), count, i));
}

const typBUGA_VALS* PipeListAt(const std::vector<std::array<typBUGA_VALS, 2>>& lists, int16_t count, int i,
                               int kind) {
  if (kind < 0 || kind > 1 || i < 0 || i > count || static_cast<size_t>(i) >= lists.size()) return nullptr;
  return &lists[static_cast<size_t>(i)][static_cast<size_t>(kind)];
}
typBUGA_VALS* PipeListAt(std::vector<std::array<typBUGA_VALS, 2>>& lists, int16_t count, int i, int kind) {
  return const_cast<typBUGA_VALS*>(
      PipeListAt(static_cast<const std::vector<std::array<typBUGA_VALS, 2>>&>(lists), count, i, kind));
}

float TableAt(const std::vector<std::vector<float>>& t, int row, int col) {
  if (row < 0 || col < 0 || static_cast<size_t>(row) >= t.size()) return kNotEntered;
  const auto& r = t[static_cast<size_t>(row)];
  return static_cast<size_t>(col) < r.size() ? r[static_cast<size_t>(col)] : kNotEntered;
}

void SetTableAt(std::vector<std::vector<float>>& t, int row, int col, float v) {
  if (row < 0 || col < 0 || static_cast<size_t>(row) >= t.size()) return;
  auto& r = t[static_cast<size_t>(row)];
  if (static_cast<size_t>(col) < r.size()) r[static_cast<size_t>(col)] = v;
}

}  // namespace bugacells
