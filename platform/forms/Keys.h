// Key codes and shift masks as the windows' key-down handlers receive them
// (the Windows virtual-key numbers the original used).
#pragma once

class QKeyEvent;
class QWidget;

namespace forms {

enum KeyCode : int {
  vbKeyBack = 8,
  vbKeyTab = 9,
  vbKeyReturn = 13,
  vbKeyShift = 16,
  vbKeyControl = 17,
  vbKeyMenu = 18,
  vbKeyEscape = 27,
  vbKeySpace = 32,
  vbKeyPageUp = 33,
  vbKeyPageDown = 34,
  vbKeyEnd = 35,
  vbKeyHome = 36,
  vbKeyLeft = 37,
  vbKeyUp = 38,
  vbKeyRight = 39,
  vbKeyDown = 40,
  vbKeyInsert = 45,
  vbKeyDelete = 46,
  vbKey0 = 48,
  vbKeyA = 65,
  vbKeyNumpad0 = 96,
  vbKeyF1 = 112,
};

enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The arguments of a key-down event; a handler that sets KeyCode to 0
// swallows the key.
struct KeyArgs {
  int KeyCode = 0;
  int Shift = 0;
};

// Windows key code of a Qt key event; 0 when there is none.
int VbKeyCode(const QKeyEvent& e);
int VbShift(const QKeyEvent& e);

// Moves the focus from `from` to the next (or, backward, the previous)
// control of its window, as a Tab (Shift+Tab) keystroke does.
void SendTab(QWidget* from, bool backward);

// Tab (Shift+Tab) into a group of option buttons lands on the chosen one, as
// on the system the program was made for; the toolkit lands on the group's
// first (last) button, where a Space would change the choice. Once, for the
// whole application (SetUpApplication).
void InstallOptionGroupTabStops();

}  // namespace forms
