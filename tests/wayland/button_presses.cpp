// Preloaded into the desktop program under a Wayland compositor: presses
// and releases Test as the test asks. A Wayland client cannot be sent
// input from outside as xdotool does under X, and a headless compositor has
// no pointer to move, so the events are posted from inside the program, to
// the window the compositor's events would reach, through the same queue.
//
// BUTTON_PRESSES names a folder with a FIFO "presses" in it. The file
// "shown" appears there once Test is on a window the compositor has
// exposed. Each line read from "presses" is "press", "release", or "tap": a
// press and its release queued together, as a loaded machine receives a
// tap.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString folder()
{
    return qEnvironmentVariable("BUTTON_PRESSES");
}

QWidget *testButton()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || !top->windowHandle() || !top->windowHandle()->isExposed())
            continue;
        if (auto *button = top->findChild<QWidget *>("Button1"); button && button->isVisible())
            return button;
    }
    return nullptr;
}

void post(QEvent::Type type)
{
    QWidget *button = testButton();
    if (!button) {
        qWarning("button_presses: Test is not shown");
        return;
    }
    QWidget *top = button->window();
    const QPointF local = button->mapTo(top, QPointF(button->width() / 2.0, button->height() / 2.0));
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(top->windowHandle(), new QMouseEvent(type, local, local, top->mapToGlobal(local),
                                                                     Qt::LeftButton, held, Qt::NoModifier));
}

void obey(const QByteArray &command)
{
    if (command == "press" || command == "tap")
        post(QEvent::MouseButtonPress);
    if (command == "release" || command == "tap")
        post(QEvent::MouseButtonRelease);
    if (command != "press" && command != "release" && command != "tap")
        qWarning("button_presses: unknown command '%s'", command.constData());
}

void start()
{
    if (folder().isEmpty())
        return;
    // The test writes once the window is shown, which the loop learns of
    // just before it sleeps.
    auto *dispatcher = QAbstractEventDispatcher::instance();
    auto *shown = new QMetaObject::Connection;
    *shown = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [shown] {
        if (!testButton())
            return;
        QObject::disconnect(*shown);
        delete shown;
        QFile marker(folder() + "/shown");
        marker.open(QIODevice::WriteOnly);
    });
    // Read and write: the FIFO then always has a writer, and is never at an
    // end between the test's lines.
    const int fifo = open(QFile::encodeName(folder() + "/presses").constData(), O_RDWR | O_NONBLOCK);
    if (fifo < 0) {
        qWarning("button_presses: no FIFO in %s", qPrintable(folder()));
        return;
    }
    auto *notifier = new QSocketNotifier(fifo, QSocketNotifier::Read, qApp);
    auto *pending = new QByteArray;
    QObject::connect(notifier, &QSocketNotifier::activated, [fifo, pending] {
        char buffer[256];
        ssize_t got;
        while ((got = read(fifo, buffer, sizeof buffer)) > 0)
            pending->append(buffer, got);
        for (qsizetype end; (end = pending->indexOf('\n')) >= 0; pending->remove(0, end + 1))
            obey(pending->left(end));
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
