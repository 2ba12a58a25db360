// A window manager that insists on the size it gives: once the first window
// mapped has settled, it resizes it to a size of its own, and answers the
// window's request for another size with a size of its own again, as a
// tiling window manager answers a fixed-size window it lays out anew: ten
// pixels wider. (Answered with the very size it had, the window would hear
// of no change at all: Qt reports only sizes that differ from the last one
// the window system reported.) Then it asks the window to close, and counts
// the requests for another size until the window is gone: Qt hands the
// window the close request after the sizes that came before it, so a window
// that asks back at each of them has asked before it closes. Prints
// "managing" once it redirects the windows' requests, and at the end "asked
// back N times".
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

void sendProtocol(xcb_window_t window, xcb_atom_t protocols, xcb_atom_t protocol, std::uint32_t serial)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = protocol;
    message.data.data32[1] = serial; // stands in for the time, to tell a ping's answers apart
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
    const xcb_atom_t deleteWindow = atom("WM_DELETE_WINDOW");
    std::printf("managing\n");
    std::fflush(stdout);

    xcb_window_t managed = XCB_WINDOW_NONE;
    int x0 = 0, y0 = 0;
    bool insisting = false; // once the window has settled and been resized
    int askedBack = 0;
    int answers = 0;
    // Resizes the window to its own size of the moment and says so, as a
    // window manager that moves nothing tells a client.
    const auto impose = [&] {
        const std::uint32_t size[] = {std::uint32_t(width + answers++ * 10), std::uint32_t(height)};
        xcb_configure_window(x, managed, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        tellGeometry(managed, x0, y0, int(size[0]), int(size[1]));
    };
    bool gone = false;
    while (!gone) {
        xcb_generic_event_t *event = xcb_wait_for_event(x);
        if (!event)
            return 2;
        const int type = event->response_type & 0x7f;
        if (type == XCB_MAP_REQUEST) {
            const auto *map = reinterpret_cast<xcb_map_request_event_t *>(event);
            xcb_map_window(x, map->window);
            // Settled once it answers a ping: everything it asked for before
            // it was mapped has been granted by then.
            if (managed == XCB_WINDOW_NONE) {
                managed = map->window;
                sendProtocol(managed, protocols, pingAtom, 1);
            }
        } else if (type == XCB_CONFIGURE_REQUEST) {
            const auto *request = reinterpret_cast<xcb_configure_request_event_t *>(event);
            const std::uint16_t asked = request->value_mask;
            if (insisting && request->window == managed) {
                if (asked & (XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT)) {
                    if (++askedBack == 1) {
                        impose();
                        sendProtocol(managed, protocols, deleteWindow, 0);
                    }
                }
            } else {
                // Until it insists, every window is configured as asked.
                std::uint32_t values[7];
                int count = 0;
                if (asked & XCB_CONFIG_WINDOW_X) values[count++] = std::uint32_t(request->x);
                if (asked & XCB_CONFIG_WINDOW_Y) values[count++] = std::uint32_t(request->y);
                if (asked & XCB_CONFIG_WINDOW_WIDTH) values[count++] = request->width;
                if (asked & XCB_CONFIG_WINDOW_HEIGHT) values[count++] = request->height;
                if (asked & XCB_CONFIG_WINDOW_BORDER_WIDTH) values[count++] = request->border_width;
                if (asked & XCB_CONFIG_WINDOW_SIBLING) values[count++] = request->sibling;
                if (asked & XCB_CONFIG_WINDOW_STACK_MODE) values[count++] = request->stack_mode;
                xcb_configure_window(x, request->window, asked, values);
            }
        } else if (type == XCB_CLIENT_MESSAGE) {
            const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
            if (!insisting && message->type == protocols && message->data.data32[0] == pingAtom) {
                insisting = true;
                xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, managed), nullptr);
                x0 = geometry ? geometry->x : 0;
                y0 = geometry ? geometry->y : 0;
                std::free(geometry);
                impose();
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            gone = reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window == managed;
        }
        xcb_flush(x);
        std::free(event);
    }
    std::printf("asked back %d times\n", askedBack);
    return 0;
}
