// The safety-factor grid of the limit-state inputs: 7 columns by 5 rows
// under two header rows, the ultimate rows 1 to 4 joined where one factor
// serves them, row 5 the serviceability state. Both the safety-factor
// dialog and the settings window show it.
#pragma once

#include <string>

namespace forms {
class Grid;
}

namespace hanlimit {

// Size, joined cells, row headers and the cell types (two-decimal factor
// cells 0.01 to 9.99, static captions of the member factor).
void BuildSafetyFactorGrid(forms::Grid& g);
// Column 3, rows 1 to 4: the member-factor captions with the frame-material
// word in row 2.
void SetSafetyFactorCaptions(forms::Grid& g, const std::string& wakuzai);

}  // namespace hanlimit
