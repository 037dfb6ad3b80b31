// The grid helpers of CommonEvent (its rounding and comparison helpers live
// in common/geometry).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace forms {
class Grid;
}

namespace CommonEvent {

// Lets pending window events run, then makes (col, row) the active cell.
void SetActiveCell(forms::Grid& grid, int32_t col, int32_t row);
// Empties the active cell unless it is locked; col and row are not used.
void ClearActiveCellText(forms::Grid& grid, int32_t col, int32_t row);
// Clear-text action over the block (col, row)-(col2, row2).
void ClearBlockText(forms::Grid& grid, int32_t col, int32_t row, int32_t col2, int32_t row2);
// Makes (col, row) the current cell and returns its text.
std::string GetCellText(forms::Grid& grid, int32_t col, int32_t row);
// Writes through the grid's text writer without moving the current cell.
void SetCellText(forms::Grid& grid, std::string_view value, int32_t col, int32_t row);
void SetCellText(forms::Grid& grid, double value, int32_t col, int32_t row);
// Sets the current column and row and clears their text (-1, -1: the whole sheet).
void ClearSpreadText(forms::Grid& grid, int32_t col, int32_t row);

}  // namespace CommonEvent
