#include "common/spread/basSpreadOption.h"

#include "platform/forms/grid/Grid.h"

namespace basSpreadOption {

std::string GetCellText(int32_t col, int32_t row, forms::Grid& grid) {
  std::string text;
  grid.GetText(col, row, &text);
  return text;
}

void SetEditReplace(forms::Grid& grid, int32_t col, int32_t row) {
  grid.SetCol(col);
  grid.SetRow(row);
  grid.SetEditModeReplace(true);
  if (grid.CellType() == sheet::CellTypeFloat) {
    double v = 0;
    grid.SetEditModeReplace(grid.GetFloat(col, row, &v) && v != 0);
  }
}

void ResetGridState(forms::Grid& grid) {
  if (grid.IsEditing()) grid.CancelEdit();
}

}  // namespace basSpreadOption
