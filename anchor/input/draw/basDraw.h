// Figures of the design-value dialogs laid out on a grid of character cells
// measured from the drawing surface's own font: column c starts at c cell
// widths, row r at r row pitches (cell height + line gap). A figure is thus
// described in columns and rows and follows the font wherever it is drawn.
//
// The surface is abstract; the window layer paints through QPainter. The
// three metrics are shared by every caller and valid for the surface they
// were measured on: a dialog measures them on itself before it draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace basDraw {

// Colours are RGB with red in the low byte; -1 means the surface's own
// colour, and a fore colour of -2 means print in bold.
class DrawSurface {
 public:
  virtual ~DrawSurface() = default;
  virtual double TextWidth(const std::string& text) = 0;
  virtual double TextHeight(const std::string& text) = 0;
  virtual int32_t BackColor() const = 0;
  virtual int32_t ForeColor() const = 0;
  virtual void SetForeColor(int32_t color) = 0;
  virtual void SetBold(bool bold) = 0;
  virtual int32_t DrawStyle() const = 0;
  virtual void SetDrawStyle(int32_t style) = 0;
  virtual int32_t DrawWidth() const = 0;
  virtual void SetDrawWidth(int32_t width) = 0;
  // Text with its top-left corner at (x, y), in the fore colour.
  virtual void Print(int32_t x, int32_t y, const std::string& text) = 0;
  virtual void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) = 0;
  virtual void Outline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) = 0;
  virtual void Fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) = 0;
};

struct TextMetrics {
  int16_t intCellWidth = 0;
  int16_t intCellHeight = 0;
  int16_t intLineGap = 0;
  int32_t Pitch() const { return intCellHeight + intLineGap; }
};
TextMetrics& Metrics();

void InitTextMetrics(DrawSurface& s, int16_t lineGap);

// Prints a text at a cell over a filled box, framed when borderColor is not -1.
void DrawTextCell(DrawSurface& s, float col, float row, const std::string& text, int32_t& backColor,
                  int32_t foreColor, int32_t borderColor);
// kind 0 a line, 1 a box spanning the cells.
void DrawCellShape(DrawSurface& s, int16_t kind, float col1, float row1, float col2, float row2,
                   int32_t fillColor, int32_t lineColor, int32_t lineStyle, int32_t lineWidth);

// The description of a table: widths in character cells (also the bytes
// of text per printed line), heights in lines, texts and styles.
struct Table {
  std::vector<int16_t> intColWidth;   // 1 .. nCols (element 0 unused)
  std::vector<int16_t> intRowHeight;  // 1 .. nRows
  std::vector<std::vector<std::string>> strCellText;  // [row][col], 1-based
  // [k][row][col], k 0 back colour, 1 text colour; the slots outside the
  // cells hold the table-wide settings (see Style names below).
  std::vector<std::vector<std::vector<int32_t>>> varCellStyle;
  int32_t nCols() const { return static_cast<int32_t>(intColWidth.size()) - 1; }
  int32_t nRows() const { return static_cast<int32_t>(intRowHeight.size()) - 1; }
  int32_t& TableBack() { return varCellStyle[0][0][0]; }
  int32_t& TextColor() { return varCellStyle[1][0][0]; }
  int32_t& LineColor() { return varCellStyle[1][1][0]; }
  int32_t& LineStyle() { return varCellStyle[0][0][1]; }
  int32_t& BorderWidth() { return varCellStyle[1][0][1]; }
};
void InitTable(int16_t nCols, int16_t nRows, Table& t);
void DrawTable(DrawSurface& s, float leftCol, float topRow, Table& t);

// Where a control placed at a cell has its left-top corner.
struct Point {
  int32_t x = 0;
  int32_t y = 0;
};
Point ControlPoint(float col, float row);

// 0 left, 1 centre (an odd blank after), 2 right; the text cut when longer.
std::string AlignText(int16_t alignment, const std::string& text, int16_t width);

}  // namespace basDraw
