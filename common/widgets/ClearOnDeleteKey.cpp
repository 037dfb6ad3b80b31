#include "common/widgets/ClearOnDeleteKey.h"

#include "platform/forms/InputBoxes.h"

namespace CommonEvent {

void ClearOnDeleteKey(forms::InputBoxBase& box, int16_t KeyCode) {
  if (KeyCode == 46) box.clear();
}

}  // namespace CommonEvent
