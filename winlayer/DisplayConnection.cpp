#include "winlayer/DisplayConnection.h"

#include <QLibrary>

namespace {

// An X server left without clients resets itself and, for that moment, takes
// no connection: a display that opened stays open until Qt has its own.
struct HeldConnection {
    void *connection = nullptr;
    void (*disconnect)(void *) = nullptr;
};
HeldConnection heldX;
HeldConnection heldWayland;

void hold(HeldConnection &held, void *connection, void (*disconnect)(void *))
{
    if (held.connection)
        held.disconnect(held.connection);
    held = {connection, disconnect};
}

// The client libraries are loaded, not linked: each platform plugin brings
// its own, and the program needs neither once Qt has its display.
bool xDisplayOpens(const QString &name)
{
    QLibrary xcb(QStringLiteral("xcb"), 1);
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    const auto connect = reinterpret_cast<Connect>(xcb.resolve("xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(xcb.resolve("xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(xcb.resolve("xcb_disconnect"));
    if (!connect || !hasError || !disconnect)
        return false;
    void *connection = connect(name.toLocal8Bit().constData(), nullptr);
    // A failed connection is an object too, to be freed the same way.
    if (hasError(connection) != 0) {
        disconnect(connection);
        return false;
    }
    hold(heldX, connection, disconnect);
    return true;
}

bool waylandDisplayOpens(const QString &name)
{
    // A compositor that started the program handed it a connected socket,
    // which only one connection can take: Qt's.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;
    // libwayland would say this on standard error itself.
    if (!name.startsWith(QLatin1Char('/')) && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return false;
    QLibrary wayland(QStringLiteral("wayland-client"), 0);
    using Connect = void *(*)(const char *);
    using Disconnect = void (*)(void *);
    const auto connect = reinterpret_cast<Connect>(wayland.resolve("wl_display_connect"));
    const auto disconnect = reinterpret_cast<Disconnect>(wayland.resolve("wl_display_disconnect"));
    if (!connect || !disconnect)
        return false;
    void *display = connect(name.toLocal8Bit().constData());
    if (!display)
        return false;
    hold(heldWayland, display, disconnect);
    return true;
}

} // namespace

DisplayOpeners displayServerOpeners()
{
    return {xDisplayOpens, waylandDisplayOpens};
}

void closeOpenedDisplays()
{
    for (HeldConnection *held : {&heldX, &heldWayland}) {
        if (held->connection)
            held->disconnect(held->connection);
        *held = {};
    }
}
