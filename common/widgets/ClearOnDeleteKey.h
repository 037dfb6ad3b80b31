// The Delete-key handler of number and text boxes.
#pragma once

#include <cstdint>

namespace forms {
class InputBoxBase;
}

namespace CommonEvent {

// Key code 46 (Delete) empties the box; a number box then reads as not
// entered. Other keys do nothing.
void ClearOnDeleteKey(forms::InputBoxBase& box, int16_t KeyCode);
inline void ClearOnDeleteKey(forms::InputBoxBase* box, int16_t KeyCode) {
  if (box) ClearOnDeleteKey(*box, KeyCode);
}

}  // namespace CommonEvent
