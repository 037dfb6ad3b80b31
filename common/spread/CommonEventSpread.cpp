#include "common/spread/CommonEventSpread.h"

#include <QtCore/QCoreApplication>

#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"

namespace CommonEvent {

void SetActiveCell(forms::Grid& grid, int32_t col, int32_t row) {
  QCoreApplication::processEvents();
  grid.SetActiveCell(col, row);
}

void ClearActiveCellText(forms::Grid& grid, int32_t, int32_t) {
  grid.SetCol(grid.ActiveCol());
  grid.SetRow(grid.ActiveRow());
  if (!grid.Lock()) grid.SetText("");
}

void ClearBlockText(forms::Grid& grid, int32_t col, int32_t row, int32_t col2, int32_t row2) {
  grid.SetCol(col);
  grid.SetRow(row);
  grid.SetCol2(col2);
  grid.SetRow2(row2);
  grid.SetBlockMode(true);
  grid.SetAction(sheet::ActionClearText);
  grid.SetBlockMode(false);
}

std::string GetCellText(forms::Grid& grid, int32_t col, int32_t row) {
  grid.SetCol(col);
  grid.SetRow(row);
  return grid.Text();
}

void SetCellText(forms::Grid& grid, std::string_view value, int32_t col, int32_t row) {
  grid.SetText(col, row, value);
}

void SetCellText(forms::Grid& grid, double value, int32_t col, int32_t row) {
  grid.SetText(col, row, vb::CStr(value));
}

void ClearSpreadText(forms::Grid& grid, int32_t col, int32_t row) {
  grid.SetCol(col);
  grid.SetRow(row);
  grid.SetAction(sheet::ActionClearText);
}

}  // namespace CommonEvent
