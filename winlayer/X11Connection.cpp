/*
 * Reaches Qt's own XCB connection through its native interface and makes blocking
 * request-and-reply calls on it. Every reply is allocated by XCB and freed through ReplyPointer
 * when it leaves scope. connection returns null off X and waitForServer checks for that, while
 * rootWindow, atom and windowManagerSupports use the connection unchecked and expect it to exist.
 */
#include "winlayer/X11Connection.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

ReplyPointer<xcb_get_property_reply_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    xcb_connection_t *x = X11::connection();
    // Reads at most 1024 32-bit units of the property, of the given type, without deleting it; a
    // failed request yields a null reply.
    return ReplyPointer<xcb_get_property_reply_t>(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, type, 0, 1024), nullptr));
}

xcb_window_t windowIn(const ReplyPointer<xcb_get_property_reply_t> &reply)
{
    // A window ID is one 32-bit value, so a missing reply, another format or fewer than four bytes
    // all read as no window.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

} // namespace

xcb_connection_t *X11::connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t X11::rootWindow()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

xcb_atom_t X11::atom(const char *name)
{
    xcb_connection_t *x = connection();
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr));
    // only_if_exists is 0, so the server creates the atom if it does not yet exist.
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A window manager that has gone leaves its list on the root window; only
// the one whose check window still names itself is running.
bool X11::windowManagerSupports(const char *name)
{
    const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t checkWindow = windowIn(property(rootWindow(), check, XCB_ATOM_WINDOW));
    if (checkWindow == XCB_WINDOW_NONE || windowIn(property(checkWindow, check, XCB_ATOM_WINDOW)) != checkWindow)
        return false;
    const auto supported = property(rootWindow(), atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (!supported || supported->format != 32)
        return false;
    const xcb_atom_t wanted = atom(name);
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(supported.get()));
    // The value length is in bytes; dividing by four gives the number of 32-bit atoms to scan.
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == wanted)
            return true;
    }
    return false;
}

// Any request with a reply will do: the server answers requests in order.
void X11::waitForServer()
{
    xcb_connection_t *x = connection();
    if (!x)
        return;
    // The reply's content is not used; waiting for it and freeing it is all that is done.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}
