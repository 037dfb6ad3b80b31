#include "anchor/input/draw/basDraw.h"

#include <cmath>

#include "anchor/input/draw/basUnicode.h"

namespace basDraw {
namespace {

int32_t R(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

TextMetrics& Metrics() {
  static TextMetrics m;
  return m;
}

void InitTextMetrics(DrawSurface& s, int16_t lineGap) {
  Metrics().intCellWidth = static_cast<int16_t>(R(s.TextWidth("A")));
  Metrics().intCellHeight = static_cast<int16_t>(R(s.TextHeight("A")));
  Metrics().intLineGap = lineGap;
}

void DrawTextCell(DrawSurface& s, float col, float row, const std::string& text, int32_t& backColor,
                  int32_t foreColor, int32_t borderColor) {
  const TextMetrics& m = Metrics();
  const int32_t x = R(m.intCellWidth * static_cast<double>(col));
  const int32_t y = R(m.Pitch() * static_cast<double>(row) + m.intLineGap / 2);
  const double w = s.TextWidth(text);
  int32_t x1 = x, y1 = y, x2 = R(x + w), y2 = y + m.intCellHeight - m.intLineGap / 10;
  if (borderColor != -1) {
    x1 = x - m.intCellWidth / 10;
    y1 = y - m.intLineGap / 10;
    x2 = R(x + w + m.intCellWidth / 10);
    y2 = y + m.intCellHeight + m.intLineGap / 10;
  }
  if (backColor == -1) backColor = s.BackColor();
  s.Fill(x1, y1, x2, y2, backColor);
  if (borderColor != -1) s.Outline(x1, y1, x2, y2, borderColor);
  const int32_t before = s.ForeColor();
  if (foreColor > 0) s.SetForeColor(foreColor);
  if (foreColor == -2) s.SetBold(true);
  s.Print(x, y, text);
  if (foreColor > 0) s.SetForeColor(before);
  if (foreColor == -2) s.SetBold(false);
}

void DrawCellShape(DrawSurface& s, int16_t kind, float col1, float row1, float col2, float row2,
                   int32_t fillColor, int32_t lineColor, int32_t lineStyle, int32_t lineWidth) {
  const TextMetrics& m = Metrics();
  const int32_t oldStyle = s.DrawStyle(), oldWidth = s.DrawWidth();
  if (lineStyle != -1) s.SetDrawStyle(lineStyle);
  if (lineWidth != -1) s.SetDrawWidth(lineWidth);
  const int32_t x1 = R(m.intCellWidth * static_cast<double>(col1));
  const int32_t y1 = R(m.Pitch() * static_cast<double>(row1));
  const int32_t x2 = R((col2 + 1.0) * m.intCellWidth);
  const int32_t y2 = R((row2 + 1.0) * m.Pitch());
  if (kind == 0) {
    const int32_t color = lineColor == -1 ? s.ForeColor() : lineColor;
    if (col1 != col2 && row1 != row2) s.Line(x1, y1, x2, y2, color);
    else if (col1 != col2) s.Line(x1, y1, x2, y1, color);
    else {
      const int32_t x = R(m.intCellWidth * static_cast<double>(col1) + m.intCellWidth / 2);
      s.Line(x, y1, x, y2, color);
    }
  } else if (kind == 1) {
    const int32_t bx1 = x1 - m.intCellWidth / 2, bx2 = x2 + m.intCellWidth / 2;
    if (fillColor == -1) s.Outline(bx1, y1, bx2, y2, s.ForeColor());
    else s.Fill(bx1, y1, bx2, y2, fillColor);
    if (lineColor != -1) s.Outline(bx1, y1, bx2, y2, lineColor);
  }
  if (lineStyle != -1) s.SetDrawStyle(oldStyle);
  if (lineWidth != -1) s.SetDrawWidth(oldWidth);
}

void InitTable(int16_t nCols, int16_t nRows, Table& t) {
  const size_t c = static_cast<size_t>(nCols < 0 ? 0 : nCols), r = static_cast<size_t>(nRows < 0 ? 0 : nRows);
  t.intColWidth.assign(c + 1, 1);
  t.intRowHeight.assign(r + 1, 1);
  t.strCellText.assign(r + 1, std::vector<std::string>(c + 1));
  t.varCellStyle.assign(2, std::vector<std::vector<int32_t>>(r + 1, std::vector<int32_t>(c + 1, -1)));
  // The table-wide slots need a column 1 and a row 1 even for an empty table.
  for (auto& k : t.varCellStyle) {
    if (k.size() < 2) k.resize(2, std::vector<int32_t>(c + 1, -1));
    for (auto& row : k)
      if (row.size() < 2) row.resize(2, -1);
  }
}

void DrawTable(DrawSurface& s, float leftCol, float topRow, Table& t) {
  const TextMetrics& m = Metrics();
  const int32_t nC = t.nCols(), nR = t.nRows();
  std::vector<int32_t> X(static_cast<size_t>(nC) + 1), Y(static_cast<size_t>(nR) + 1);
  X[0] = R(m.intCellWidth * static_cast<double>(leftCol) - m.intCellWidth / 2);
  for (int32_t i = 1; i <= nC; ++i) X[i] = X[i - 1] + (t.intColWidth[i] + 1) * m.intCellWidth;
  Y[0] = R(m.Pitch() * static_cast<double>(topRow));
  for (int32_t j = 1; j <= nR; ++j) Y[j] = Y[j - 1] + m.Pitch() * t.intRowHeight[j];

  const int32_t back = t.TableBack() == -1 ? s.BackColor() : t.TableBack();
  const int32_t text = t.TextColor() == -1 ? s.ForeColor() : t.TextColor();
  const int32_t line = t.LineColor() == -1 ? s.ForeColor() : t.LineColor();
  const int32_t oldStyle = s.DrawStyle(), oldWidth = s.DrawWidth();
  if (t.LineStyle() != -1) s.SetDrawStyle(t.LineStyle());
  if (t.BorderWidth() != -1) s.SetDrawWidth(t.BorderWidth());
  s.Fill(X[0], Y[0], X[nC], Y[nR], back);
  s.Outline(X[0], Y[0], X[nC], Y[nR], line);
  s.SetDrawWidth(oldWidth);
  for (int32_t i = 1; i <= nC; ++i)
    for (int32_t j = 1; j <= nR; ++j) {
      int32_t& cb = t.varCellStyle[0][j][i];
      if (cb == -1) cb = back;
      s.Fill(X[i - 1], Y[j - 1], X[i], Y[j], cb);
      s.Outline(X[i - 1], Y[j - 1], X[i], Y[j], line);
    }
  s.SetDrawStyle(oldStyle);
  const int32_t savedFore = s.ForeColor();
  for (int32_t i = 1; i <= nC; ++i)
    for (int32_t j = 1; j <= nR; ++j) {
      int32_t& ct = t.varCellStyle[1][j][i];
      if (ct == -1) ct = text;
      s.SetForeColor(ct);
      const std::string& cell = t.strCellText[j][i];
      const int32_t width = t.intColWidth[i] < 1 ? 1 : t.intColWidth[i];
      const int32_t bytes = basUnicode::AnsiLenB(cell);
      int32_t k = 0;
      for (int32_t start = 1;; start += width, ++k) {
        const bool last = start + width > bytes;
        s.Print(X[i - 1] + m.intCellWidth / 2, Y[j - 1] + k * m.Pitch() + m.intLineGap / 2,
                last ? basUnicode::AnsiMidB(cell, start, bytes - start + 1) : basUnicode::AnsiMidB(cell, start, width));
        if (last) break;
      }
    }
  s.SetForeColor(savedFore);
}

Point ControlPoint(float col, float row) {
  const TextMetrics& m = Metrics();
  return {R(m.intCellWidth * static_cast<double>(col)), R(m.Pitch() * static_cast<double>(row) + m.intLineGap / 2)};
}

std::string AlignText(int16_t alignment, const std::string& text, int16_t width) {
  const int32_t n = basUnicode::AnsiLenB(text);
  if (width < n) return basUnicode::AnsiLeftB(text, width);
  const int32_t d = width - n;
  switch (alignment) {
    case 0: return text + std::string(static_cast<size_t>(d), ' ');
    case 1: return std::string(static_cast<size_t>(d / 2), ' ') + text + std::string(static_cast<size_t>(d - d / 2), ' ');
    case 2: return std::string(static_cast<size_t>(d), ' ') + text;
    default: return {};
  }
}

}  // namespace basDraw
