#pragma once

#include <QHash>
#include <QMargins>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <tuple>

#include "winlayer/Types.h"

// A top-level window whose controls and properties come from a layout file.
// The first form created while no other form exists is the main form:
// closing it, by any means, ends the event loop. Alt+F4 asks a form to
// close, as a window manager does where there is one to take the key. A
// form is never left maximised or minimised unless its title bar offers it,
// whatever a title bar drawn by someone else offers, and takes its fixed
// size back from whoever else resizes it, unless a window manager insists.
class TForm : public QWidget {
    Q_OBJECT

public:
    enum class Position { Designed, ScreenCenter };

    explicit TForm(QWidget *parent = nullptr);
    ~TForm() override;

    static TForm *mainForm();

    // Where the platform's own title bar would offer maximise on every
    // window (Wayland), forms created from then on are frameless and draw a
    // title bar of their own above the layout's client area.
    static void setDrawsOwnTitleBars(bool own);
    static bool drawsOwnTitleBars();
    bool isMainForm() const { return mainForm() == this; }

    void setPosition(Position position) { this->position = position; }
    // The boxes and the icon the form's title bar offers, as its layout
    // gives them; Qt's own window flags add to them.
    void setTitleBarOffers(Qt::WindowFlags offers);
    // The background is the palette's colour for the role, and follows the
    // palette when the desktop changes it while the program runs.
    void setBackgroundFromPalette(QPalette::ColorRole role);
    void setOnClose(TCloseEvent handler) { onClose = std::move(handler); }

    // Handlers are published under their names before the layout is loaded,
    // which binds them to the controls' events. A layout that names a
    // handler the form has not published, of the kind its event needs, is
    // refused.
    template <class Handler>
    Handler handler(const QString &name) const
    {
        const QHash<QString, Handler> &published = std::get<QHash<QString, Handler>>(handlers);
        const auto found = published.constFind(name);
        if (found == published.constEnd())
            missingHandler(name);
        return *found;
    }

    void setVisible(bool visible) override;

    // Paints the whole form and returns once the window system has the
    // picture: for a handler that keeps the event loop from running, so
    // that what it changed before stays on the screen while it works.
    void paintOnScreenNow();

protected:
    template <class... Arguments>
    void publish(const QString &name, std::function<void(Arguments...)> handler)
    {
        std::get<QHash<QString, std::function<void(Arguments...)>>>(handlers).insert(name, std::move(handler));
    }
    // A method of the form itself, called on this form.
    template <class Form, class... Arguments>
    void publish(const QString &name, void (Form::*method)(Arguments...))
    {
        Form *form = static_cast<Form *>(this);
        publish(name, std::function<void(Arguments...)>(
                          [form, method](Arguments... arguments) { (form->*method)(arguments...); }));
    }

    // Loads the layout and fetches the named control the layout created.
    void loadLayout(const QString &resourcePath);
    template <class Control>
    void bind(Control *&member, const char *name)
    {
        member = findChild<Control *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (!member)
            missingControl(name);
    }

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    [[noreturn]] static void missingControl(const char *name);
    [[noreturn]] void missingHandler(const QString &name) const;
    void prepareToMap();
    void centreOnScreen(const QMargins &frame);
    void addOwnTitleBar();
    // The boxes the form's title bar offers, whoever draws it.
    Qt::WindowFlags titleBarOffers() const { return offered ? *offered : windowFlags(); }
    void refuseStateNotOffered(Qt::WindowState state);
    void applyPaletteBackground();
    void showAgain();

    std::optional<Qt::WindowFlags> offered; // set from the layout
    Position position = Position::Designed;
    bool shownBefore = false;
    bool centringPending = false;
    QMargins marginsUsedForCentring;
    QPoint clientPositionWhenCentred;
    // Set when the form has asked for its fixed size back, until the window
    // system reports it at that size again.
    bool sizeAskedBack = false;
    QPalette::ColorRole backgroundRoleInPalette = QPalette::NoRole;
    TCloseEvent onClose;
    std::tuple<QHash<QString, TNotifyEvent>, QHash<QString, TMouseEvent>, QHash<QString, TCloseEvent>> handlers;
};
