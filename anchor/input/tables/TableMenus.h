// The members of the anchor facade that open the design-value dialogs, and
// the openers the settings window and the detail dialogs use.
#pragma once

#include <cstdint>
#include <string>

#include "anchor/calc/AncRecords.h"

class QWidget;

namespace ancwindows {

// Edit mode from the main menu: 0 bond stresses, 1 skin friction, 2 safety
// factors, 3 allowable tensile force, 4 grout compressive stress; other
// indexes do nothing.
void mnuSKyo(int16_t index, QWidget* owner = nullptr);
// The limit dialogs: 0 inclination, 1 Po < Pr, 2 anchor body length, 3 free length.
void mnuSMax(int16_t index, QWidget* owner = nullptr);

// Assign mode from the settings window's "参考値" buttons: 0 skin friction,
// 1 allowable friction stress, 2 design safety factor. True after "代入",
// with the field of the case set and the box text in *boxText.
bool AssignReferenceValue(int index, typANCINF& a, int16_t unit, std::string* boxText, QWidget* owner);
// Assign mode of the bond stress tables for one tendon row: true after
// "代入" with the value in *value.
bool AssignBondStress(int16_t tableKind, float rowValue, int16_t unit, float* value, QWidget* owner);

}  // namespace ancwindows
