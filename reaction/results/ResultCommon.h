// What the result screens share: grids filled from the screens' cores, the
// row of output buttons (enabled by the report of the type shown), the
// cost hand-off and the small dialogs of the
// screens (rebar change, caution before an automatic case's report, the
// note on the pressure-plate selection document).
#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/forms/Modal.h"
#include "reaction/design/GaisanHandOff.h"
#include "reaction/results/core/frmRes1Core.h"

class QCheckBox;
class QHBoxLayout;
class QWidget;

namespace forms {
class CommandButton;
class FlatButton;
class Grid;
}  // namespace forms

namespace hanresults {

// A locked grid of cols x rows with the given column-header rows.
forms::Grid* MakeGrid(QWidget* parent, const QString& name, int32_t cols, int32_t rows, int32_t headerRows);
// Writes one cell of a core into the grid (numbers as numbers, colours as
// the text colour).
void PutCell(forms::Grid& grid, int32_t col, int32_t row, const ResCell& cell);
// Makes column col a centred check-box column over every row.
void CheckColumn(forms::Grid& grid, int32_t col);

// The report and list buttons of a screen: index 0 prints, 1 previews, 2
// writes Word; greyed with the program's tooltip until EnableOutputButtons
// finds the type's report.
struct OutputButtons {
  std::array<forms::CommandButton*, 3> report{};
  std::array<forms::CommandButton*, 3> list{};
};
OutputButtons AddOutputButtons(QWidget* parent, QHBoxLayout* row, const QString& reportName,
                               const QString& reportCaption, const QString& listName = {},
                               const QString& listCaption = {});
// The buttons of the reaction-body type shown, where its printed or Word
// report exists: the report's follow on, the list's are enabled.
void EnableOutputButtons(const OutputButtons& b, bool on);

// The cost hand-off button: available when the executable has given the
// component its cost object.
forms::CommandButton* AddGaisanButton(QWidget* parent, const QString& name);
// Keeps the record as the component's cost hand-off record and hands it
// to the cost part through the hand-off file.
bool HandOverCost(const hancalc::GaisanHandOff& record);

// "鉄筋の変更": bar-table position and count of the tension (or first) and
// compression bars; true after OK with the edited values. The compression
// side shows unless the working record is singly reinforced.
bool ShowRebarChange(int16_t& index1, int32_t& num1, int16_t& index2, int32_t& num2, QWidget* owner);
// "自動計算時の注意事項": true for "はい".
bool ShowCautionAutoCalc(QWidget* owner);
// The note beside "受圧板選定書", its top left corner at (top, left) twips.
void ShowHosokuNote(double top, double left, QWidget* owner);

}  // namespace hanresults
