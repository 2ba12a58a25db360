#include "winlayer/TForm.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "winlayer/EError.h"
#include "winlayer/ErrorBox.h"
#include "winlayer/FrameExtents.h"
#include "winlayer/LayoutLoader.h"
#include "winlayer/TitleBar.h"
#include "winlayer/WindowManagerHints.h"
#include "winlayer/X11Connection.h"

namespace {
QPointer<TForm> theMainForm;
bool ownTitleBars = false;
}

TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    if (!theMainForm)
        theMainForm = this;
    // Closing hides a form; only its close handler's caFree destroys it.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

TForm::~TForm() = default;

TForm *TForm::mainForm()
{
    return theMainForm.data();
}

void TForm::missingHandler(const QString &name) const
{
    throw EError(QStringLiteral("%1 has no handler %2").arg(objectName(), name));
}

void TForm::setBackgroundFromPalette(QPalette::ColorRole role)
{
    backgroundRoleInPalette = role;
    applyPaletteBackground();
}

// Only the window colour is the form's own, so its controls still take
// every other colour from the palette.
void TForm::applyPaletteBackground()
{
    if (backgroundRoleInPalette == QPalette::NoRole)
        return;
    const QPalette application = QApplication::palette(this);
    QPalette own;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        own.setColor(group, QPalette::Window, application.color(group, backgroundRoleInPalette));
    setPalette(own);
}

void TForm::setTitleBarOffers(Qt::WindowFlags offers)
{
    offered = offers;
    setWindowFlags(offers);
}

void TForm::setDrawsOwnTitleBars(bool own)
{
    ownTitleBars = own;
}

bool TForm::drawsOwnTitleBars()
{
    return ownTitleBars;
}

void TForm::loadLayout(const QString &resourcePath)
{
    LayoutLoader::load(resourcePath, this);
    if (ownTitleBars)
        addOwnTitleBar();
}

// The layout's client area keeps its size and its controls their places
// relative to it; the bar goes above them.
void TForm::addOwnTitleBar()
{
    const QList<QWidget *> controls = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (!offered)
        offered = windowFlags();
    // Qt drops the frameless hint while any title-bar hint is set.
    setWindowFlags(windowType() | Qt::FramelessWindowHint);
    setFixedSize(width(), height() + TitleBar::Height);
    for (QWidget *control : controls)
        control->move(control->x(), control->y() + TitleBar::Height);
    new TitleBar(this, *offered);
}

void TForm::missingControl(const char *name)
{
    throw EError(QStringLiteral("The layout has no control %1").arg(QLatin1String(name)));
}

// A control shown since the event loop last ran is marked for painting only
// by an event still queued, and a form's repaint() takes its controls as
// they were painted last: every control is marked out of date first.
void TForm::paintOnScreenNow()
{
    for (QWidget *control : findChildren<QWidget *>())
        control->update();
    repaint();
    X11::waitForServer();
    // On Wayland the frame waits in the client's buffer until the event
    // loop is about to sleep, where Qt hands its requests to the compositor;
    // the count that follows never lets it sleep, so hand them over now.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        emit dispatcher->aboutToBlock();
}

// Forms are created hidden; the first show decides the position.
void TForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        prepareToMap();
        if (!shownBefore) {
            shownBefore = true;
            if (position == Position::ScreenCenter) {
                const std::optional<QMargins> known = frameExtentsBeforeMapping(this);
                centreOnScreen(known ? *known : windowHandle() ? windowHandle()->frameMargins() : QMargins());
                centringPending = true;
            }
        }
    }
    QWidget::setVisible(visible);
}

// A window manager reads how to frame the window when it is mapped.
void TForm::prepareToMap()
{
    // Any other form is owned by the main form: kept above it, and without
    // an entry of its own in the taskbar. It stays out of the main form's
    // widget tree, or disabling the main form would disable it too.
    TForm *main = mainForm();
    if (main && main != this && main->windowHandle()) {
        winId();
        windowHandle()->setTransientParent(main->windowHandle());
    }
    writeWindowManagerHints(this, titleBarOffers());
}

// Centres the outer window, frame included, on the primary screen, or on the
// screen of the active window where there are several.
void TForm::centreOnScreen(const QMargins &frame)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (QGuiApplication::screens().size() > 1) {
        if (QWindow *active = QGuiApplication::focusWindow())
            screen = active->screen();
    }
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int outerWidth = width() + frame.left() + frame.right();
    const int outerHeight = height() + frame.top() + frame.bottom();
    const int left = std::max(0, (area.width() - outerWidth) / 2);
    const int top = std::max(0, (area.height() - outerHeight) / 2);
    // The client area's own place: where the frame is to go is then no
    // longer the window manager's guess from the window's gravity.
    setGeometry(QRect(QPoint(area.x() + left + frame.left(), area.y() + top + frame.top()), size()));
    marginsUsedForCentring = frame;
    clientPositionWhenCentred = geometry().topLeft();
}

bool TForm::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // A title bar of Qt's own asks the window for a state without telling
        // the widget, and on Wayland a minimised state lasts only a moment:
        // each state asked for is heard from the window as it is asked.
        if (windowHandle())
            connect(windowHandle(), &QWindow::windowStateChanged, this, &TForm::refuseStateNotOffered,
                    Qt::UniqueConnection);
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Expose:
        // A window manager that was not asked, or did not answer, tells the
        // frame's size only after the window is mapped; centre once more when
        // it differs from the one assumed. No frame known yet is no news. A
        // move that is neither where the form was put nor the frame's own
        // shift from there is the user's (or a window manager's that places
        // windows itself): the form stays there, even where the frame's size
        // is learnt only from that move. Until the size is known, a move
        // proves nothing: the frame may have shifted the window before Qt
        // hears of its size.
        if (centringPending && windowHandle() && !windowHandle()->frameMargins().isNull() &&
            windowHandle()->frameMargins() != marginsUsedForCentring) {
            const QMargins frame = windowHandle()->frameMargins();
            const QPoint frameShift(frame.left() - marginsUsedForCentring.left(),
                                    frame.top() - marginsUsedForCentring.top());
            const QPoint at = geometry().topLeft();
            if (event->type() == QEvent::Move && at != clientPositionWhenCentred &&
                at != clientPositionWhenCentred + frameShift) {
                centringPending = false;
            } else {
                centreOnScreen(frame);
                if (!marginsUsedForCentring.isNull())
                    centringPending = false;
            }
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::KeyPress:
        centringPending = false;
        break;
    default:
        break;
    }
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyPaletteBackground();
    // Qt writes the window's icon anew whenever it changes.
    if (event->type() == QEvent::WindowIconChange && testAttribute(Qt::WA_WState_Created))
        writeWindowManagerHints(this, titleBarOffers());
    return handled;
}

// Without a window manager nothing holds a fixed-size form to its size: any
// client may resize it, and it asks for its size back once. A window manager
// that puts it full screen, or answers the request with its own size again,
// is left to do so; the controls keep their places from the top left.
void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize fixed = minimumSize();
    if (!event->spontaneous() || fixed != maximumSize())
        return;
    if (event->size() == fixed) {
        sizeAskedBack = false;
        return;
    }
    if (sizeAskedBack || (windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
        return;
    sizeAskedBack = true;
    resize(fixed);
}

// A window manager that takes Alt+F4 keeps it from ever arriving here;
// without one, the form closes exactly as its close box would close it.
void TForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Qt's own title bar on Wayland draws minimise and maximise on every window.
// Maximised is undone at once, before the compositor's answer to the request
// can make the surface commit at a size it does not have.
void TForm::refuseStateNotOffered(Qt::WindowState state)
{
    if ((state & Qt::WindowMaximized) && !(titleBarOffers() & Qt::WindowMaximizeButtonHint))
        setWindowState(windowState() & ~Qt::WindowMaximized);
    if ((state & Qt::WindowMinimized) && !(titleBarOffers() & Qt::WindowMinimizeButtonHint))
        QMetaObject::invokeMethod(this, &TForm::showAgain, Qt::QueuedConnection);
}

void TForm::showAgain()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // A minimised Wayland surface has no way back but a new one; elsewhere
    // a new one would be placed anew.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        hide();
        show();
    }
    raise();
    activateWindow();
}

void TForm::closeEvent(QCloseEvent *event)
{
    // Qt hands the window manager's close request even to a disabled window.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    if (isMainForm()) {
        // The main form is not hidden first; it goes when it is destroyed.
        event->ignore();
        QCoreApplication::exit(0);
        return;
    }
    TCloseAction action = TCloseAction::caHide;
    if (onClose)
        invokeHandler([&] { onClose(this, action); });
    switch (action) {
    case TCloseAction::caNone:
        event->ignore();
        break;
    case TCloseAction::caHide:
        event->accept();
        // Once hidden, the main window, enabled again, becomes the active one.
        QMetaObject::invokeMethod(this, [] {
            TForm *main = mainForm();
            if (main && main->isVisible() && main->isEnabled())
                main->activateWindow();
        }, Qt::QueuedConnection);
        break;
    case TCloseAction::caMinimize:
        event->ignore();
        showMinimized();
        break;
    case TCloseAction::caFree:
        event->accept();
        deleteLater();
        break;
    }
}
