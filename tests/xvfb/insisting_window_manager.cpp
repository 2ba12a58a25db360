// A window manager that insists on the size it gives: once the first window
// mapped has settled, it resizes it to a size of its own, then answers every
// request for another size with a size of its own again, as a tiling window
// manager answers a fixed-size window it lays out anew at each request: ten
// pixels wider, then back, in turn. (Answered with the very size it had,
// the window would hear of no change at all: Qt reports only sizes that
// differ from the last one the window system reported.) It counts the
// requests for another size until the window is quiet. Quiet is two pings in
// a row answered with no request between them, the second sent only after
// the first was answered: the window handles the events before the first
// ping in the same turn of its event loop at the latest, and answers the
// second in a later one. Prints "managing" once it redirects the windows'
// requests, and at the end "asked back N times"; it stops at the second
// request, which starts a loop.
//   insisting_window_manager <width> <height>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

xcb_connection_t *x;
xcb_window_t root;

xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// The window's geometry as a window manager tells it: a synthetic
// ConfigureNotify in root coordinates.
void tellGeometry(xcb_window_t window, int x0, int y0, int width, int height)
{
    xcb_configure_notify_event_t told{};
    told.response_type = XCB_CONFIGURE_NOTIFY;
    told.event = window;
    told.window = window;
    told.x = x0;
    told.y = y0;
    told.width = width;
    told.height = height;
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char *>(&told));
}

void ping(xcb_window_t window, xcb_atom_t protocols, xcb_atom_t pingAtom, std::uint32_t serial)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = pingAtom;
    message.data.data32[1] = serial; // stands in for the time, to tell the answers apart
    message.data.data32[2] = window;
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        return 2;
    root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask)))
        return 2;
    const xcb_atom_t protocols = atom("WM_PROTOCOLS");
    const xcb_atom_t pingAtom = atom("_NET_WM_PING");
    std::printf("managing\n");
    std::fflush(stdout);

    xcb_window_t managed = XCB_WINDOW_NONE;
    int x0 = 0, y0 = 0;
    bool insisting = false; // after the window has settled and been resized
    int askedBack = 0;
    int answers = 0;
    int givenWidth = width;
    // Resizes the window to its own size of the moment and says so, as a
    // window manager that moves nothing tells a client.
    const auto impose = [&] {
        givenWidth = width + (answers++ % 2) * 10;
        const std::uint32_t size[] = {std::uint32_t(givenWidth), std::uint32_t(height)};
        xcb_configure_window(x, managed, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        tellGeometry(managed, x0, y0, givenWidth, height);
    };
    std::uint32_t pingSent = 0; // the serial of the ping awaited, 0 for none
    int pingsAnswered = 0;
    const auto startPings = [&] {
        pingsAnswered = 0;
        ping(managed, protocols, pingAtom, ++pingSent);
    };
    while (xcb_generic_event_t *event = xcb_wait_for_event(x)) {
        const int type = event->response_type & 0x7f;
        bool done = false;
        if (type == XCB_MAP_REQUEST) {
            const auto *map = reinterpret_cast<xcb_map_request_event_t *>(event);
            xcb_map_window(x, map->window);
            if (managed == XCB_WINDOW_NONE) {
                managed = map->window;
                startPings();
            }
        } else if (type == XCB_CONFIGURE_REQUEST) {
            const auto *request = reinterpret_cast<xcb_configure_request_event_t *>(event);
            const bool resizes = request->value_mask & (XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT);
            if (!insisting || request->window != managed) {
                // Until it insists, every window is configured as asked.
                std::uint32_t values[7];
                int count = 0;
                const std::uint16_t asked = request->value_mask;
                if (asked & XCB_CONFIG_WINDOW_X) values[count++] = std::uint32_t(request->x);
                if (asked & XCB_CONFIG_WINDOW_Y) values[count++] = std::uint32_t(request->y);
                if (asked & XCB_CONFIG_WINDOW_WIDTH) values[count++] = request->width;
                if (asked & XCB_CONFIG_WINDOW_HEIGHT) values[count++] = request->height;
                if (asked & XCB_CONFIG_WINDOW_BORDER_WIDTH) values[count++] = request->border_width;
                if (asked & XCB_CONFIG_WINDOW_SIBLING) values[count++] = request->sibling;
                if (asked & XCB_CONFIG_WINDOW_STACK_MODE) values[count++] = request->stack_mode;
                xcb_configure_window(x, request->window, asked, values);
                if (request->window == managed)
                    startPings();
            } else {
                if (resizes) {
                    ++askedBack;
                    done = askedBack > 1;
                    impose();
                } else {
                    tellGeometry(managed, x0, y0, givenWidth, height);
                }
                startPings();
            }
        } else if (type == XCB_CLIENT_MESSAGE) {
            const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
            if (message->type == protocols && message->data.data32[0] == pingAtom && pingSent != 0 &&
                message->data.data32[1] == pingSent && ++pingsAnswered == 2) {
                if (insisting) {
                    done = true;
                } else {
                    // Settled: now the foreign resize.
                    insisting = true;
                    xcb_get_geometry_reply_t *geometry =
                        xcb_get_geometry_reply(x, xcb_get_geometry(x, managed), nullptr);
                    x0 = geometry ? geometry->x : 0;
                    y0 = geometry ? geometry->y : 0;
                    std::free(geometry);
                    impose();
                    startPings();
                }
            } else if (message->type == protocols && message->data.data32[0] == pingAtom &&
                       message->data.data32[1] == pingSent) {
                ping(managed, protocols, pingAtom, ++pingSent);
            }
        }
        xcb_flush(x);
        std::free(event);
        if (done)
            break;
    }
    std::printf("asked back %d times\n", askedBack);
    return 0;
}
