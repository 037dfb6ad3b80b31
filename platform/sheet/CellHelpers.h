// One property of one cell (or block) of a sheet, through its current-cell
// protocol: each helper makes the addressed cell current, then reads or
// writes. With them go the conventions of blank cells: a Double of -9e32 and
// an Integer of -32768 mean not entered and show as an empty cell, and an
// empty cell reads back as those values or as the caller's default. Numbers
// are written with a point and no thousands separators; read back, a number
// typed with thousands separators or in full-width digits reads as typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sheet/Sheet.h"

namespace gridcell {

inline constexpr double kUnsetDouble = -9e32;
inline constexpr int kUnsetInt = -32768;
// The text of a cell shown as a hyphen (full-width hyphen-minus).
inline constexpr const char* kHyphen = "－";

// The number a text begins with, as typed: blanks before it, a sign, digits
// with a decimal point and an exponent; commas (thousands separators) are
// passed over and full-width digits read as theirs. Reading stops at the
// first character that does not fit; 0 when no digit comes first.
double NumberOfText(std::string_view text);
// The whole number a text begins with, read the same way (no point or
// exponent); clamped to the range of int.
int IntegerOfText(std::string_view text);

// The default when the cell is empty, else NumberOfText of its text.
double GetText(sheet::Sheet& g, int32_t col, int32_t row, double dflt);
std::string GetTextStr(sheet::Sheet& g, int32_t col, int32_t row);
// kUnsetInt (or dflt) when the cell is empty, else IntegerOfText.
int GetTextInt(sheet::Sheet& g, int32_t col, int32_t row);
int GetTextInt(sheet::Sheet& g, int32_t col, int32_t row, int dflt);
int GetValueCombo(sheet::Sheet& g, int32_t col, int32_t row);

// value with `decimals` places ("%.*f"), or empty for kUnsetDouble.
void SetText(sheet::Sheet& g, int32_t col, int32_t row, double value, int decimals);
void SetText(sheet::Sheet& g, int32_t col, int32_t row, std::string_view text);
// value in "%d", or empty for kUnsetInt (or for `blank`).
void SetText(sheet::Sheet& g, int32_t col, int32_t row, int value);
void SetText(sheet::Sheet& g, int32_t col, int32_t row, int value, int blank);
void SetValueCombo(sheet::Sheet& g, int32_t col, int32_t row, int index);

int32_t GetForeColor(sheet::Sheet& g, int32_t col, int32_t row);
int32_t GetBackColor(sheet::Sheet& g, int32_t col, int32_t row);
void SetForeColor(sheet::Sheet& g, int32_t col, int32_t row, int32_t color);
void SetBackColor(sheet::Sheet& g, int32_t col, int32_t row, int32_t color);
// Every cell of the block (col, row)-(col2, row2).
void SetForeColorBlock(sheet::Sheet& g, int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t color);
void SetBackColorBlock(sheet::Sheet& g, int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t color);

// Text colour, then the text as SetText writes it; the int form writes
// every value, kUnsetInt included.
void SetTextAndColor(sheet::Sheet& g, int32_t col, int32_t row, int32_t color, double value, int decimals);
void SetTextAndColor(sheet::Sheet& g, int32_t col, int32_t row, int32_t color, std::string_view text);
void SetTextAndColor(sheet::Sheet& g, int32_t col, int32_t row, int32_t color, int value);

void SetLock(sheet::Sheet& g, int32_t col, int32_t row, int lock);
void SetLock(sheet::Sheet& g, int32_t col, int32_t row, int32_t col2, int32_t row2, int lock);
int GetLock(sheet::Sheet& g, int32_t col, int32_t row);
void SetLocation(sheet::Sheet& g, int32_t col, int32_t row);
// The selected block, the smaller column and row first.
void GetRange(const sheet::Sheet& g, int32_t& col1, int32_t& row1, int32_t& col2, int32_t& row2);
// Decimal places of every row of column col.
void SetDecimal(sheet::Sheet& g, int32_t col, int16_t decimals);

// Horizontal alignment, then the text as SetText writes it.
void SetTextAlign(sheet::Sheet& g, int32_t col, int32_t row, double value, int decimals, int16_t align);
void SetTextAlign(sheet::Sheet& g, int32_t col, int32_t row, std::string_view text, int16_t align);
void SetTextAlign(sheet::Sheet& g, int32_t col, int32_t row, int value, int16_t align);
void SetColHidden(sheet::Sheet& g, int32_t col, int hidden);
void SetRowHidden(sheet::Sheet& g, int32_t row, int hidden);

// One step of the active cell: right (at the last column on to the first of
// the next row, after the last row back to the first) or down (at the last
// row on to the first of the next column, after the last column back to the
// first).
void MoveActiveCell(sheet::Sheet& g, bool toRight);
// The last row (from the bottom) in which one of columns 1..cols holds
// something (a text that is not a number counts); 1 when none does.
int32_t SearchValidRow(sheet::Sheet& g, int32_t cols);
// A centred plain text cell showing the black hyphen.
void SetHyphen(sheet::Sheet& g, int32_t col, int32_t row);
// A right-aligned number cell with decimals and limits.
void SetTypeNum(sheet::Sheet& g, int32_t col, int32_t row, int16_t decimals, double min, double max);

}  // namespace gridcell
