#include "platform/forms/Keys.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QRadioButton>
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

namespace {
// The buttons of the option group `b` belongs to: its exclusive button
// group, else the exclusive options beside it.
QList<QAbstractButton*> GroupOf(QRadioButton* b) {
  QList<QAbstractButton*> members;
  if (QButtonGroup* g = b->group()) {
    if (g->exclusive()) members = g->buttons();
  } else if (b->autoExclusive() && b->parentWidget()) {
    for (QRadioButton* r : b->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
      if (r->autoExclusive() && !r->group()) members.append(r);
  }
  return members;
}

// The toolkit itself moves the Tab flag of a group's focus policies round
// its members, so only a button that takes no focus at all is left out.
QAbstractButton* UsableChoice(const QList<QAbstractButton*>& members) {
  for (QAbstractButton* m : members)
    if (m->isChecked() && m->isVisible() && m->isEnabled() && m->focusPolicy() != Qt::NoFocus) return m;
  return nullptr;
}

class OptionGroupTabStops : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::FocusIn || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (w != QApplication::focusWidget()) return false;
    const QPointer<QWidget> from = last_;
    last_ = w;
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    if (r != Qt::TabFocusReason && r != Qt::BacktabFocusReason) return false;
    auto* b = qobject_cast<QRadioButton*>(w);
    if (!b || b->isChecked() || depth_ > 8) return false;
    const QList<QAbstractButton*> members = GroupOf(b);
    QAbstractButton* chosen = UsableChoice(members);
    if (!chosen) return false;
    ++depth_;
    // Coming from inside the group the key leaves it; from outside it stops
    // on the choice.
    if (from && members.contains(qobject_cast<QAbstractButton*>(from.data())))
      SendTab(b, r == Qt::BacktabFocusReason);
    else
      chosen->setFocus(r);
    --depth_;
    return false;
  }

 private:
  QPointer<QWidget> last_;
  int depth_ = 0;
};
}  // namespace

void InstallOptionGroupTabStops() {
  static OptionGroupTabStops* filter = nullptr;
  if (filter || !qApp) return;
  filter = new OptionGroupTabStops(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace forms
