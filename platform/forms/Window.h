// Window helpers: to the front, centring, and positions in twips (the unit
// of the stored window layouts, 15 twips per pixel).
#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace forms {

// Shows a window and paints it before returning, for a window shown just
// before work that lets no events run (the splash): waits until the window
// system shows it (at most timeoutMs), then paints. False when it was not
// shown in time.
bool ShowPainted(QWidget* window, int timeoutMs = 2000);

// Restores a minimised window, raises it and gives it the input focus.
void BringToFront(QWidget* window);

// Centres a window on its owner's frame (on the screen without an owner),
// kept inside the screen's available area.
void CenterOnOwner(QWidget* window, QWidget* owner);

// Keeps a window inside the available area of its screen (the screen of
// its owner): a window larger than the area is shrunk to it, its content
// then scrolling, and a window reaching past an edge is moved in. Runs for
// every window as it is shown (InstallWindowRules); a window whose size or
// place changes once shown may call it again.
void FitOnScreen(QWidget* window);
// The inner size FitOnScreen leaves a window: the available area of its
// screen less the frame round it (empty without a screen). A window that
// lays itself out for smaller sizes keeps to it, so that nothing of it has
// to scroll.
QSize RoomOnScreen(QWidget* window);
// Installs FitOnScreen for every window the application shows, and keeps a
// window usable when its owner is disabled (as the windows a window owns
// stay enabled on the system the program was made for); once.
void InstallWindowRules();

// True for a window with a fixed dialog border: a dialog or window asking
// for neither a minimise nor a maximise box, whose size cannot change.
bool HasFixedDialogBorder(const QWidget* w);

int32_t LeftTwips(const QWidget* w);
int32_t TopTwips(const QWidget* w);
int32_t WidthTwips(const QWidget* w);
int32_t HeightTwips(const QWidget* w);
void MoveTwips(QWidget* w, int32_t left, int32_t top);
void ResizeTwips(QWidget* w, int32_t width, int32_t height);

// The wait cursor over the whole program for as long as the object lives.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

namespace testing {

// A window of the program as it stands: its outer frame and the available
// area of its screen.
struct ShownWindow {
  QString name;  // class, objectName and title
  QRect frame;
  QRect area;
  bool hiding = false;  // noted as it hid, not as it was shown
  bool Inside() const { return area.contains(frame); }
};
// True for the windows the screen rule looks after (windows, dialogs, tool
// windows, the splash; no menus, tooltips or drop-down lists).
bool IsRuledWindow(const QWidget* w);
ShownWindow Where(QWidget* window);
// Calls `seen` with every window shown, once the screen rule has placed it,
// and again as it hides (where it stood last while shown); empty: off.
// Returns the hook it replaces.
std::function<void(const ShownWindow&)> OnWindowShown(std::function<void(const ShownWindow&)> seen);

}  // namespace testing
}  // namespace forms
