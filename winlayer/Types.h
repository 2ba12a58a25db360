#pragma once

#include <QObject>
#include <Qt>

#include <functional>

// The vocabulary the windows' event handlers are written in.
using TObject = QObject;
using TShiftState = Qt::KeyboardModifiers;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// What happens to a form after its close handler has run.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TNotifyEvent = std::function<void(TObject *sender)>;
using TMouseEvent =
    std::function<void(TObject *sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TCloseEvent = std::function<void(TObject *sender, TCloseAction &action)>;
