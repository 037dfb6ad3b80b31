// Grid procedures of the cost part's windows.
#pragma once

#include <cstdint>
#include <string>

namespace forms {
class Grid;
}

namespace basSpreadOption {

// The cell's content through the grid's text reader.
std::string GetCellText(int32_t col, int32_t row, forms::Grid& grid);
// How typing treats the cell: replace, except in a number cell holding no
// number or 0, where typing edits the content.
void SetEditReplace(forms::Grid& grid, int32_t col, int32_t row);
// Ends an edit in progress (the grid keeps no other state to reset).
void ResetGridState(forms::Grid& grid);

}  // namespace basSpreadOption
