#include "winlayer/WindowManagerHints.h"

#include <QWidget>

#include <cstdint>
#include <vector>

#include "winlayer/X11Connection.h"

namespace {

// The layout of _MOTIF_WM_HINTS as Motif defined it: five 32-bit fields.
struct MotifHints {
    std::uint32_t flags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
    std::int32_t inputMode = 0;
    std::uint32_t status = 0;
};

enum : std::uint32_t {
    HasFunctions = 1u << 0,
    HasDecorations = 1u << 1,

    MayResize = 1u << 1,
    MayMove = 1u << 2,
    MayMinimise = 1u << 3,
    MayMaximise = 1u << 4,
    MayClose = 1u << 5,

    DrawBorder = 1u << 1,
    DrawResizeHandles = 1u << 2,
    DrawTitle = 1u << 3,
    DrawMenu = 1u << 4,
    DrawMinimiseBox = 1u << 5,
    DrawMaximiseBox = 1u << 6,
};

bool isDialog(Qt::WindowFlags offered)
{
    return (offered & Qt::WindowType_Mask) == Qt::Dialog;
}

// A dialog frame has no menu, whatever its flags say.
bool showsMenu(Qt::WindowFlags offered)
{
    return (offered & Qt::WindowSystemMenuHint) && !isDialog(offered);
}

MotifHints motifHintsFor(Qt::WindowFlags offered, bool resizable)
{
    MotifHints hints;
    hints.flags = HasFunctions | HasDecorations;
    hints.functions = MayMove;
    hints.decorations = DrawBorder | DrawTitle;
    if (offered & Qt::WindowCloseButtonHint)
        hints.functions |= MayClose;
    if (showsMenu(offered))
        hints.decorations |= DrawMenu;
    if (offered & Qt::WindowMinimizeButtonHint) {
        hints.functions |= MayMinimise;
        hints.decorations |= DrawMinimiseBox;
    }
    if (offered & Qt::WindowMaximizeButtonHint) {
        hints.functions |= MayMaximise;
        hints.decorations |= DrawMaximiseBox;
    }
    if (resizable) {
        hints.functions |= MayResize;
        hints.decorations |= DrawResizeHandles;
    }
    return hints;
}

void replaceAtoms(xcb_window_t window, const char *property, const std::vector<xcb_atom_t> &atoms)
{
    xcb_change_property(X11::connection(), XCB_PROP_MODE_REPLACE, window, X11::atom(property), XCB_ATOM_ATOM, 32,
                        atoms.size(), atoms.data());
}

} // namespace

void writeWindowManagerHints(QWidget *window, Qt::WindowFlags offered)
{
    xcb_connection_t *x = X11::connection();
    if (!x)
        return;
    const xcb_window_t id = window->winId();
    const MotifHints motif = motifHintsFor(offered, window->minimumSize() != window->maximumSize());
    const xcb_atom_t motifAtom = X11::atom("_MOTIF_WM_HINTS");
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, motifAtom, motifAtom, 32, sizeof motif / 4, &motif);

    // A window manager that knows no dialogs takes the window for a normal one.
    if (isDialog(offered))
        replaceAtoms(id, "_NET_WM_WINDOW_TYPE",
                     {X11::atom("_NET_WM_WINDOW_TYPE_DIALOG"), X11::atom("_NET_WM_WINDOW_TYPE_NORMAL")});
    else
        replaceAtoms(id, "_NET_WM_WINDOW_TYPE", {X11::atom("_NET_WM_WINDOW_TYPE_NORMAL")});

    // Qt gives every window the application's icon; a title bar without a
    // menu shows none, and neither do the window lists that read it.
    if (!showsMenu(offered))
        xcb_delete_property(x, id, X11::atom("_NET_WM_ICON"));
    xcb_flush(x);
}
