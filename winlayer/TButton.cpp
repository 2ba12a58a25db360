#include "winlayer/TButton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <optional>

#include "winlayer/ErrorBox.h"

namespace {
std::optional<TMouseButton> pointerButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return TMouseButton::mbLeft;
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return std::nullopt;
    }
}
}

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    // Enter clicks the focused button, as Space does.
    setAutoDefault(true);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onClick)
            invokeHandler([this] { onClick(this); });
    });
}

void TButton::setOnClick(TNotifyEvent handler)
{
    onClick = std::move(handler);
}

// Queued, so that the caller gets its answer before a long release handler
// runs; a disabled button drops both, as it drops the pointer's.
void TButton::pressAndRelease()
{
    const QPointF centre = QRectF(rect()).center();
    const QPointF global = mapToGlobal(centre);
    QCoreApplication::postEvent(this, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(this, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                      Qt::NoButton, Qt::NoModifier));
}

void TButton::report(const TMouseEvent &handler, QMouseEvent *event)
{
    const std::optional<TMouseButton> button = pointerButton(event->button());
    if (!button) {
        event->ignore();
        return;
    }
    // Accepting every reported button makes this button receive its release.
    event->accept();
    if (!handler)
        return;
    const QPoint at = event->position().toPoint();
    invokeHandler([&] { handler(this, *button, event->modifiers(), at.x(), at.y()); });
}

void TButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event);
    report(onMouseDown, event);
}

void TButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press like any other.
    mousePressEvent(event);
}

void TButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QPushButton::mouseReleaseEvent(event);
    report(onMouseUp, event);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        break;
    default:
        QPushButton::keyPressEvent(event);
    }
}
