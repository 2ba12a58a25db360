/*
 * Draws a title bar as a child widget across the top of its window, Height pixels high, with a
 * close box at the right edge and, where the flags offer it, a minimise box to its left. The
 * constructor lays the boxes out right to left from the bar's width at that moment. paintEvent
 * fills the bar, draws the icon and the window title elided to end before the leftmost box, and
 * event repaints on activation changes to switch between highlight and mid colours. A left press
 * on the bar hands the move to the window system.
 */
#include "winlayer/TitleBar.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace {
// Boxes are square, four pixels less than the bar, so they sit two pixels from its top and bottom:
// 20 pixels in a 24-pixel bar.
constexpr int BoxSize = TitleBar::Height - 4;
constexpr int IconSize = 16;
constexpr int Spacing = 2;
}

TitleBar::TitleBar(QWidget *window, Qt::WindowFlags offered)
    : QWidget(window), showsIcon((offered & Qt::WindowSystemMenuHint) && window->windowType() != Qt::Dialog)
{
    setObjectName(QStringLiteral("TitleBar"));
    setFocusPolicy(Qt::NoFocus);
    // The width is read once here; the boxes are placed against it and nothing in this class moves
    // them if the window is resized later.
    setGeometry(0, 0, window->width(), Height);
    int rightEdge = width() - Spacing;
    closeButton = addBox(QStyle::SP_TitleBarCloseButton, QStringLiteral("Закрыть"), rightEdge);
    connect(closeButton, &QToolButton::clicked, window, &QWidget::close);
    // Each box steps the right edge left by its size and a gap: close spans width - 22 to width -
    // 2 and minimise width - 44 to width - 24.
    rightEdge -= BoxSize + Spacing;
    if (offered & Qt::WindowMinimizeButtonHint) {
        minimise = addBox(QStyle::SP_TitleBarMinButton, QStringLiteral("Свернуть"), rightEdge);
        connect(minimise, &QToolButton::clicked, window, [this, window] {
            // The window goes from under the pointer, and no compositor need
            // say the pointer left the box: it would come back lit.
            leaveBox(minimise);
            window->showMinimized();
        });
    }
}

QToolButton *TitleBar::addBox(QStyle::StandardPixmap icon, const QString &name, int rightEdge)
{
    auto *box = new QToolButton(this);
    box->setIcon(style()->standardIcon(icon, nullptr, this));
    box->setAutoRaise(true);
    // The boxes are the title bar's, not the window's controls: Tab never
    // stops at them.
    box->setFocusPolicy(Qt::NoFocus);
    box->setAccessibleName(name);
    box->setToolTip(name);
    box->setGeometry(rightEdge - BoxSize, (Height - BoxSize) / 2, BoxSize, BoxSize);
    return box;
}

void TitleBar::leaveBox(QToolButton *box)
{
    // Clearing the under-mouse state and sending Leave by hand puts the box back to its unlit look
    // without any pointer event.
    box->setAttribute(Qt::WA_UnderMouse, false);
    QEvent left(QEvent::Leave);
    QCoreApplication::sendEvent(box, &left);
    box->update();
}

void TitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool active = window()->isActiveWindow();
    painter.fillRect(rect(), palette().color(active ? QPalette::Highlight : QPalette::Mid));
    painter.setPen(palette().color(active ? QPalette::HighlightedText : QPalette::WindowText));

    int textLeft = 6;
    if (showsIcon && !window()->windowIcon().isNull()) {
        const QRect iconRect(textLeft, (Height - IconSize) / 2, IconSize, IconSize);
        window()->windowIcon().paint(&painter, iconRect);
        // With the 16-pixel icon at x 6, the title starts at 6 + 16 + 6 = 28.
        textLeft = iconRect.right() + 1 + 6;
    }
    // The title stops two pixels before the leftmost box, whichever of the two that is.
    const int textRight = (minimise ? minimise : closeButton)->x() - Spacing;
    QFont bold = font();
    bold.setPixelSize(13);
    bold.setBold(true);
    painter.setFont(bold);
    const QRect textRect(textLeft, 0, std::max(0, textRight - textLeft), Height);
    const QString title = painter.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, textRect.width());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, title);
}

void TitleBar::mousePressEvent(QMouseEvent *event)
{
    // Where startSystemMove returns false the platform cannot move the window, and the press goes
    // on to the base class.
    if (event->button() == Qt::LeftButton && window()->windowHandle() && window()->windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

// Qt tells a window's children of its activation by these two events only;
// the change event of that name goes to the window itself.
bool TitleBar::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        update();
    return QWidget::event(event);
}
