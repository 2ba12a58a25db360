#include "winlayer/FrameExtents.h"

#include <QDeadlineTimer>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "winlayer/X11Connection.h"

namespace {

constexpr int AnswerWithinMs = 500;

// _NET_FRAME_EXTENTS, in the window manager's order: left, right, top,
// bottom, in device pixels.
std::optional<QMargins> extentsOn(xcb_window_t window, xcb_atom_t extents)
{
    xcb_connection_t *x = X11::connection();
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> margins;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto *side = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        margins = QMargins(int(side[0]), int(side[2]), int(side[1]), int(side[3]));
    }
    std::free(reply);
    return margins;
}

} // namespace

std::optional<QMargins> frameExtentsBeforeMapping(QWidget *window)
{
    xcb_connection_t *x = X11::connection();
    if (!x || !X11::windowManagerSupports("_NET_REQUEST_FRAME_EXTENTS"))
        return std::nullopt;
    const xcb_window_t id = window->winId();
    const xcb_atom_t extents = X11::atom("_NET_FRAME_EXTENTS");
    // Only an answer to this request counts, not what a window manager
    // left on the window before.
    xcb_delete_property(x, id, extents);

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = X11::atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(x, 0, X11::rootWindow(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(x);

    // The answer is a property of the window; its change event is Qt's to
    // read, so the property itself is read until it is there.
    const QDeadlineTimer deadline(AnswerWithinMs);
    std::optional<QMargins> margins;
    while (!(margins = extentsOn(id, extents)) && !deadline.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (!margins)
        return std::nullopt;
    // The form measures itself in device-independent pixels.
    const qreal ratio = window->devicePixelRatioF();
    return QMargins(qRound(margins->left() / ratio), qRound(margins->top() / ratio), qRound(margins->right() / ratio),
                    qRound(margins->bottom() / ratio));
}
