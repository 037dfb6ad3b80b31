// The taskbar tab of a window (X11 window managers: the window's
// _NET_WM_STATE_SKIP_TASKBAR state). Elsewhere the calls do nothing.
#pragma once

class QWidget;

namespace sys {

// Takes the window's tab out of the taskbar (shown false) or puts it back.
// False where the window system has no taskbar state to set.
bool ShowInTaskbar(QWidget* window, bool shown);

// True while the window manager keeps the window out of the taskbar.
bool InTaskbar(QWidget* window);

}  // namespace sys
