/*
 * Tests displayRefusal, which takes QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and XDG_SESSION_TYPE
 * plus a pair of openers, and returns an empty string when the GUI may start or else a sentence
 * saying which display cannot be reached. Servers supplies openers that answer from two sets of
 * live names and record each attempt as "x:" or "wayland:" followed by the name. The first test
 * walks a table of environments and compares refusals. The second test reads that record to check
 * the order of attempts and that trying stops at the first display that opens.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "winlayer/DisplayCheck.h"

namespace {

// Display servers that answer under the names given, and a record of every
// name the check tried.
struct Servers {
    QSet<QString> x;
    QSet<QString> wayland;
    QStringList tried;

    // Both lambdas capture this, so the Servers must outlive every call to them. The X opener
    // comes first and the Wayland opener second, so trying ":0" on X records "x::0".
    DisplayOpeners openers()
    {
        return {[this](const QString &name) {
                    tried.append(QStringLiteral("x:") + name);
                    return x.contains(name);
                },
                [this](const QString &name) {
                    tried.append(QStringLiteral("wayland:") + name);
                    return wayland.contains(name);
                }};
    }
};

// QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and XDG_SESSION_TYPE; "" for unset.
DisplayEnvironment environment(const char *platform, const char *x, const char *wayland = "",
                               const char *sessionType = "")
{
    // An empty C string becomes an empty QString, which is how an unset variable is given to the
    // check.
    return {QString::fromUtf8(platform), QString::fromUtf8(x), QString::fromUtf8(wayland),
            QString::fromUtf8(sessionType)};
}

TEST(DisplayCheck, StartsWhereADisplayQtWillTryOpensAndSaysWhichCannotOtherwise)
{
    // A null QString compares equal to an empty result, so these cases expect the check to let the
    // program start.
    const QString none = QString();
    struct Case {
        const char *what;
        DisplayEnvironment environment;
        QSet<QString> xServers;
        QSet<QString> waylandServers;
        QString refusal;
    };
    // Wayland is named before X in the message when both fail. An explicit "wayland" platform with
    // no WAYLAND_DISPLAY tries wayland-0 and refuses even though X :0 opens. "xcb;offscreen"
    // passes because its second platform needs no display.
    const Case cases[] = {
        {"nothing named", environment("", ""), {}, {},
         QStringLiteral("needs a display, but neither DISPLAY nor WAYLAND_DISPLAY is set")},
        {"an X session", environment("", ":0"), {QStringLiteral(":0")}, {}, none},
        {"a failed ssh -X", environment("", "localhost:10.0"), {}, {},
         QStringLiteral("needs a display, but cannot open the X display localhost:10.0")},
        {"X asked for, none named", environment("xcb", ""), {QStringLiteral(":0")}, {},
         QStringLiteral("needs a display, but neither DISPLAY nor WAYLAND_DISPLAY is set")},
        {"X asked for in a Wayland session", environment("xcb", "", "wayland-1"), {},
         {QStringLiteral("wayland-1")}, QStringLiteral("needs a display, but DISPLAY is not set")},
        {"a Wayland-only session", environment("", "", "wayland-1", "wayland"), {},
         {QStringLiteral("wayland-1")}, none},
        {"a Wayland display without a session type", environment("", "", "wayland-1"), {},
         {QStringLiteral("wayland-1")}, none},
        {"a stale Wayland display beside a live X one", environment("", ":0", "gone"),
         {QStringLiteral(":0")}, {}, none},
        {"both stale", environment("", ":7", "gone"), {}, {},
         QStringLiteral("needs a display, but cannot open the Wayland display gone nor the X display :7")},
        {"Wayland asked for by its default name", environment("wayland", ":0"),
         {QStringLiteral(":0")}, {},
         QStringLiteral("needs a display, but cannot open the Wayland display wayland-0")},
        {"a list with a platform of no display", environment("xcb;offscreen", ""), {}, {}, none},
        {"no display needed", environment("offscreen", ""), {}, {}, none},
    };
    for (const Case &c : cases) {
        // Each case gets fresh servers built from its own sets, so the record of attempts starts
        // empty.
        Servers servers{c.xServers, c.waylandServers, {}};
        EXPECT_EQ(displayRefusal(c.environment, servers.openers()), c.refusal) << c.what;
    }
}

TEST(DisplayCheck, TriesTheDisplaysInQtsOrderAndStopsAtTheFirstThatOpens)
{
    Servers servers{{QStringLiteral(":0")}, {QStringLiteral("wayland-1")}, {}};
    const DisplayEnvironment both = environment("", ":0", "wayland-1");
    // With no platform chosen and both displays named, only Wayland is tried, because it opens.
    EXPECT_TRUE(displayRefusal(both, servers.openers()).isEmpty());
    EXPECT_EQ(servers.tried, QStringList({QStringLiteral("wayland:wayland-1")}));

    servers.tried.clear();
    // An explicit platform list puts X first, so X is the only display tried.
    const DisplayEnvironment xFirst = environment("xcb;wayland", ":0", "wayland-1");
    EXPECT_TRUE(displayRefusal(xFirst, servers.openers()).isEmpty());
    EXPECT_EQ(servers.tried, QStringList({QStringLiteral("x::0")}));

    // A platform that needs no display server is Qt's to judge: nothing is opened.
    servers.tried.clear();
    EXPECT_TRUE(displayRefusal(environment("offscreen", ":0"), servers.openers()).isEmpty());
    EXPECT_TRUE(servers.tried.isEmpty());
}

} // namespace
