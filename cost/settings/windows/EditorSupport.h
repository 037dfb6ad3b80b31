// The parts of the editor support that act on controls: the file choice
// box filled from a valid-file list, and the checks, selection and arrow-key
// moves of the editors' number boxes.
#pragma once

#include <cstdint>
#include <string>

#include "cost/settings/FileLists.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace basF_PBFILE2 {

// Rebuilds the list from the folder, fills the box with its names and
// selects `name` (letter case ignored); no selection when it is not listed.
void SetFileCombo(typFILE_LIST& list, QComboBox* combo, const std::string& name);

}  // namespace basF_PBFILE2

namespace basF_BUGA {

// Checks the box's text (the message is shown). On a failure the stored
// value, formatted, goes back into the box, which takes the focus, and
// errFlag becomes -1; otherwise the text is replaced by its aligned form.
void CheckNumText(const std::string& itemName, QLineEdit* box, float min, float max, float storedValue,
                  const std::string& format, int16_t intWidth, int16_t decWidth, int16_t& errFlag);
// Trims the box's text and selects all of it.
void SelectAllText(QLineEdit* box);
// Up arrow (38) moves the focus to the previous control, down arrow (40) to
// the next, as Shift+Tab and Tab do; true when the key was one of them.
bool MoveFocusByArrow(int16_t keyCode);

}  // namespace basF_BUGA
