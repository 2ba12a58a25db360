#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// The frame, title bar included, that the window manager will put around a
// window not yet mapped, asked of it before the window is shown, so that a
// window can be placed by its outer size from its first show. None off X,
// without a window manager that answers such a request, or where it does
// not answer within half a second.
std::optional<QMargins> frameExtentsBeforeMapping(QWidget *window);
