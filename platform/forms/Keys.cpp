#include "platform/forms/Keys.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace forms {

int VbKeyCode(const QKeyEvent& e) {
  const int k = e.key();
  const bool keypad = (e.modifiers() & Qt::KeypadModifier) != 0;
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return (keypad ? vbKeyNumpad0 : vbKey0) + (k - Qt::Key_0);
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return vbKeyA + (k - Qt::Key_A);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vbKeyF1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace:
      return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vbKeyReturn;
    case Qt::Key_Shift:
      return vbKeyShift;
    case Qt::Key_Control:
      return vbKeyControl;
    case Qt::Key_Alt:
      return vbKeyMenu;
    case Qt::Key_Escape:
      return vbKeyEscape;
    case Qt::Key_Space:
      return vbKeySpace;
    case Qt::Key_PageUp:
      return vbKeyPageUp;
    case Qt::Key_PageDown:
      return vbKeyPageDown;
    case Qt::Key_End:
      return vbKeyEnd;
    case Qt::Key_Home:
      return vbKeyHome;
    case Qt::Key_Left:
      return vbKeyLeft;
    case Qt::Key_Up:
      return vbKeyUp;
    case Qt::Key_Right:
      return vbKeyRight;
    case Qt::Key_Down:
      return vbKeyDown;
    case Qt::Key_Insert:
      return vbKeyInsert;
    case Qt::Key_Delete:
      return vbKeyDelete;
    case Qt::Key_Minus:
      return keypad ? 109 : 189;
    case Qt::Key_Period:
      return keypad ? 110 : 190;
    case Qt::Key_Comma:
      return 188;
    case Qt::Key_Plus:
      return keypad ? 107 : 187;
    case Qt::Key_Asterisk:
      return 106;
    case Qt::Key_Slash:
      return keypad ? 111 : 191;
    default:
      return 0;
  }
}

int VbShift(const QKeyEvent& e) {
  int s = 0;
  if (e.modifiers() & Qt::ShiftModifier) s |= vbShiftMask;
  if (e.modifiers() & Qt::ControlModifier) s |= vbCtrlMask;
  if (e.modifiers() & Qt::AltModifier) s |= vbAltMask;
  return s;
}

namespace {
// focusNextPrevChild is protected; reach it through a derived type.
struct FocusMover : QWidget {
  static bool Move(QWidget* w, bool next) { return static_cast<FocusMover*>(w)->focusNextPrevChild(next); }
};
}  // namespace

void SendTab(QWidget* from, bool backward) {
  if (!from) return;
  FocusMover::Move(from, !backward);
}

}  // namespace forms
