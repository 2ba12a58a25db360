/*
 * Predicts whether Qt's platform will find a display, so a missing one can be reported in a single
 * line. kindsTried lists the display kinds in the order Qt tries them, from QT_QPA_PLATFORM or
 * else from the session's variables. displayRefusal then tries each kind through the given openers
 * and stops at the first that opens. Only when none opens does it name what was tried.
 */
#include "winlayer/DisplayCheck.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

enum class DisplayKind { X, Wayland, Other };

// libwayland's name for the display when WAYLAND_DISPLAY names none.
const QString DefaultWaylandDisplay = QStringLiteral("wayland-0");

DisplayKind kindOfPlatform(const QString &entry)
{
    // Only the part before the first colon counts: "wayland-egl:x" is Wayland, "xcb" is X,
    // "offscreen" is Other.
    const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
    if (name == QLatin1String("xcb"))
        return DisplayKind::X;
    if (name.startsWith(QLatin1String("wayland")))
        return DisplayKind::Wayland;
    return DisplayKind::Other;
}

// In the order Qt tries them: the platforms QT_QPA_PLATFORM lists, or else
// Wayland where the session names it, then X.
std::vector<DisplayKind> kindsTried(const DisplayEnvironment &environment)
{
    std::vector<DisplayKind> kinds;
    const auto add = [&kinds](DisplayKind kind) {
        // A kind that is already listed keeps its first place, so "xcb;xcb" yields a single X.
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            kinds.push_back(kind);
    };
    if (!environment.platform.isEmpty()) {
        // "wayland;xcb" tries Wayland, then X.
        for (const QString &entry : environment.platform.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            add(kindOfPlatform(entry));
        return kinds;
    }
    // Without QT_QPA_PLATFORM, Wayland comes first when WAYLAND_DISPLAY or XDG_SESSION_TYPE points
    // to it, and X is always tried.
    if (!environment.wayland.isEmpty() || environment.sessionType == QLatin1String("wayland"))
        add(DisplayKind::Wayland);
    add(DisplayKind::X);
    return kinds;
}

QString waylandName(const DisplayEnvironment &environment)
{
    return environment.wayland.isEmpty() ? DefaultWaylandDisplay : environment.wayland;
}

bool opens(DisplayKind kind, const DisplayEnvironment &environment, const DisplayOpeners &openers)
{
    // With DISPLAY empty, X counts as unopened and the opener is never called.
    if (kind == DisplayKind::X)
        return !environment.x.isEmpty() && openers.x(environment.x);
    // Wayland is always attempted, under wayland-0 when WAYLAND_DISPLAY is empty.
    return openers.wayland(waylandName(environment));
}

// Empty for X where DISPLAY names no display.
QString described(DisplayKind kind, const DisplayEnvironment &environment)
{
    if (kind == DisplayKind::Wayland)
        return QStringLiteral("the Wayland display %1").arg(waylandName(environment));
    if (environment.x.isEmpty())
        return QString();
    return QStringLiteral("the X display %1").arg(environment.x);
}

} // namespace

DisplayEnvironment DisplayEnvironment::ofThisProcess()
{
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("XDG_SESSION_TYPE")};
}

QString displayRefusal(const DisplayEnvironment &environment, const DisplayOpeners &openers)
{
    const std::vector<DisplayKind> kinds = kindsTried(environment);
    // A platform without a display server (offscreen, VNC, a framebuffer) is
    // Qt's to judge.
    if (std::find(kinds.begin(), kinds.end(), DisplayKind::Other) != kinds.end())
        return QString();
    // With both variables empty, no opener runs, even though Wayland could still be reached under
    // wayland-0.
    if (environment.x.isEmpty() && environment.wayland.isEmpty())
        return QStringLiteral("needs a display, but neither DISPLAY nor WAYLAND_DISPLAY is set");
    QStringList unopened;
    for (const DisplayKind kind : kinds) {
        if (opens(kind, environment, openers))
            return QString();
        // An X entry with no DISPLAY is left out of the message, since it names no display.
        if (const QString display = described(kind, environment); !display.isEmpty())
            unopened.append(display);
    }
    // Only reached when every kind tried is X and DISPLAY is empty, for instance with
    // QT_QPA_PLATFORM=xcb and only WAYLAND_DISPLAY set.
    if (unopened.isEmpty())
        return QStringLiteral("needs a display, but DISPLAY is not set");
    // The result reads, for instance, "needs a display, but cannot open the Wayland display
    // wayland-0 nor the X display :0".
    return QStringLiteral("needs a display, but cannot open %1").arg(unopened.join(QStringLiteral(" nor ")));
}
