#pragma once

#include <QString>

#include <functional>

// What the environment tells Qt's platform about the display to open: Qt's
// own platform variables and the display servers' ones.
struct DisplayEnvironment {
    QString platform;    // QT_QPA_PLATFORM
    QString x;           // DISPLAY
    QString wayland;     // WAYLAND_DISPLAY
    QString sessionType; // XDG_SESSION_TYPE

    static DisplayEnvironment ofThisProcess();
};

// Whether a display of each kind, named as its variable names it, opens.
struct DisplayOpeners {
    std::function<bool(const QString &name)> x;
    std::function<bool(const QString &name)> wayland;
};

// The one line that says why no display can be had, or an empty string
// where one of the displays Qt's platform will try opens. Qt itself, on
// finding none, aborts with advice to reinstall.
QString displayRefusal(const DisplayEnvironment &environment, const DisplayOpeners &openers);
