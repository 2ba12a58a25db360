#pragma once

#include <QHash>
#include <QMargins>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <optional>

#include "winlayer/Types.h"

// A top-level window whose controls and properties come from a layout file.
// The first form created while no other form exists is the main form:
// closing it, by any means, ends the event loop. Alt+F4 asks a form to
// close, as a window manager does where there is one to take the key. A
// form is never left maximised or minimised unless its title bar offers it,
// whatever a title bar drawn by someone else offers.
class TForm : public QWidget {
    Q_OBJECT

public:
    enum class Position { Designed, ScreenCenter };

    explicit TForm(QWidget *parent = nullptr);
    ~TForm() override;

    static TForm *mainForm();

    // Where the platform's own title bar would offer maximise on every
    // window (Wayland), forms created from
    // then on are frameless and draw a title bar of their own above the
    // layout's client area.
    static void setDrawsOwnTitleBars(bool own);
    static bool drawsOwnTitleBars();
    bool isMainForm() const { return mainForm() == this; }

    void setPosition(Position position) { this->position = position; }
    // The background is the palette's colour for the role, and follows the
    // palette when the desktop changes it while the program runs.
    void setBackgroundFromPalette(QPalette::ColorRole role);
    void setOnClose(TCloseEvent handler) { onClose = std::move(handler); }

    // Handlers are published under their names before the layout is loaded,
    // which binds them to the controls' events.
    TNotifyEvent notifyHandler(const QString &name) const;
    TMouseEvent mouseHandler(const QString &name) const;
    TCloseEvent closeHandler(const QString &name) const;

    void setVisible(bool visible) override;

protected:
    void publish(const QString &name, TNotifyEvent handler) { notifyHandlers.insert(name, std::move(handler)); }
    void publish(const QString &name, TMouseEvent handler) { mouseHandlers.insert(name, std::move(handler)); }
    void publish(const QString &name, TCloseEvent handler) { closeHandlers.insert(name, std::move(handler)); }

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
    bool event(QEvent *event) override;

private:
    [[noreturn]] static void missingControl(const char *name);
    void centreOnScreen();
    void addOwnTitleBar();
    // The boxes the form's title bar offers, whoever draws it.
    Qt::WindowFlags titleBarOffers() const { return offered ? *offered : windowFlags(); }
    void refuseStateNotOffered(Qt::WindowState state);
    void applyPaletteBackground();
    void showAgain();

    std::optional<Qt::WindowFlags> offered; // set when the form draws its own title bar
    Position position = Position::Designed;
    bool shownBefore = false;
    bool centringPending = false;
    QMargins marginsUsedForCentring;
    QPalette::ColorRole backgroundRoleInPalette = QPalette::NoRole;
    TCloseEvent onClose;
    QHash<QString, TNotifyEvent> notifyHandlers;
    QHash<QString, TMouseEvent> mouseHandlers;
    QHash<QString, TCloseEvent> closeHandlers;
};
