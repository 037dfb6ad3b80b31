// Control helpers every window uses on its grids and input controls: the
// common grid look, cell text by column and row, the Delete key of editable
// grids, and the enabled, read-only and disabled looks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class QComboBox;
class QWidget;

namespace forms {
class Grid;
}

namespace CommonControl {

// Selects (col, row) and returns the cell's text.
std::string GetSpreadText(forms::Grid& grid, int32_t col, int32_t row);
// Writes through the grid's text writer (the current cell stays).
void SetSpreadText(forms::Grid& grid, std::string_view value, int32_t col, int32_t row);
void SetSpreadText(forms::Grid& grid, double value, int32_t col, int32_t row);

// For the Delete key (46): empties the active cell, or every cell of the
// selected block, skipping locked, static-text and formula cells. True when
// the key was Delete.
bool SpreadDeleteKey(forms::Grid& grid, int16_t keyCode);

// Enabled = flag; white back colour when True, else the button face.
void SetEnabledColor(bool flag, QWidget* control);

// The tooltip of a control whose step this build does not have yet.
inline constexpr const char* kNotAvailable = "この機能はまだ利用できません。";
// Disables a control that leads to a step not built yet and says so in its
// tooltip, so no enabled control only answers with a "not there" message.
void SetNotAvailable(QWidget* control);
// Enabled = flag, read-only always (controls with a "readOnly" property);
// pale yellow when True, else the button face.
void SetReadOnlyColor(bool flag, QWidget* control);
// The enabled or disabled look of a whole grid.
void SetSpreadEnabled(bool flag, forms::Grid& grid);
// The drop-down list shows n items (-1: all of them).
void SetComboDropHeight(QComboBox* combo, int32_t n);
// The common look: header and selection colours and the font.
void SetSpreadStyle(forms::Grid& grid);
// SetSpreadStyle on every grid of the form, in the order they were created.
void SetFormSpreadStyle(QWidget* form);
void ResetGridOption(forms::Grid& grid);

// Back colour of a control as the helpers above last set it (&HBBGGRR).
int32_t ControlBackColor(const QWidget* control);

}  // namespace CommonControl
