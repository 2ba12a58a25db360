#pragma once

#include <xcb/xcb.h>

// Qt's own connection to the X server, for the few window manager hints Qt
// does not write as the forms need them. Requests go out in order with
// Qt's own; no event is ever read from it here, as Qt reads them all.
namespace X11 {
// Null where the program does not run on X (Wayland, offscreen).
xcb_connection_t *connection();
xcb_window_t rootWindow();
xcb_atom_t atom(const char *name);
// The window manager running now, as it names itself on the root window,
// advertises the hint or request named.
bool windowManagerSupports(const char *name);
// Returns once the X server has handled every request sent before, painting
// included; at once where the program does not run on X.
void waitForServer();
} // namespace X11
