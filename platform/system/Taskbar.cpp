/*
 * Asks an X11 window manager to hide or show a window's taskbar tab, and reads back whether the
 * tab is hidden. Both functions take Qt's own connection and look up the same two atoms; one sends
 * a request, the other reads the window's state property. Without XCB, an X11 session or a native
 * window, the first returns false and the second true.
 */
#include "platform/system/Taskbar.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#ifdef KORVEL_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace sys {

#ifdef KORVEL_HAVE_XCB
namespace {

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  // The 0 lets the server create a name it doesn't know yet. The call waits for the reply, which
  // belongs to the caller and has to be freed.
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(r);
  return a;
}

xcb_window_t Root(xcb_connection_t* c) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  return setup ? xcb_setup_roots_iterator(setup).data->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

}  // namespace
#endif

bool ShowInTaskbar(QWidget* window, bool shown) {
#ifdef KORVEL_HAVE_XCB
  xcb_connection_t* c = Connection();
  // Without a window handle there is no native window yet, and winId() would create one.
  if (!c || !window || !window->windowHandle()) return false;
  const xcb_atom_t state = Atom(c, "_NET_WM_STATE"), skip = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) return false;
  // A mapped window asks the window manager (EWMH: remove 0, add 1, the
  // request from a normal application 1).
  xcb_client_message_event_t ev{};
  ev.response_type = XCB_CLIENT_MESSAGE;
  ev.format = 32;
  ev.window = static_cast<xcb_window_t>(window->winId());
  ev.type = state;
  ev.data.data32[0] = shown ? 0 : 1;
  ev.data.data32[1] = skip;
  ev.data.data32[3] = 1;
  // Window managers listen on the root window with these masks. The result true means only that
  // the request was sent, not that it was granted.
  xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&ev));
  xcb_flush(c);
  return true;
#else
  (void)window, (void)shown;
  return false;
#endif
}

bool InTaskbar(QWidget* window) {
#ifdef KORVEL_HAVE_XCB
  xcb_connection_t* c = Connection();
  if (!c || !window || !window->windowHandle()) return true;
  const xcb_atom_t state = Atom(c, "_NET_WM_STATE"), skip = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
  xcb_get_property_reply_t* r = xcb_get_property_reply(
      c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window->winId()), state, XCB_ATOM_ATOM, 0, 32), nullptr);
  // A window without the property, or a failed request, counts as being in the taskbar.
  bool in = true;
  if (r) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
    const int n = xcb_get_property_value_length(r) / static_cast<int>(sizeof(xcb_atom_t));
    for (int i = 0; i < n; ++i)
      if (atoms[i] == skip) in = false;
    std::free(r);
  }
  return in;
#else
  (void)window;
  return true;
#endif
}

}  // namespace sys
