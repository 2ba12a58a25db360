#pragma once

#include <QPushButton>

#include "winlayer/Types.h"

// A push button that reports presses and releases of the left, right and
// middle pointer buttons, and clicks when it has a click handler. Arrow keys
// move the focus on as Tab does.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

    void setOnClick(TNotifyEvent handler);
    void setOnMouseDown(TMouseEvent handler) { onMouseDown = std::move(handler); }
    void setOnMouseUp(TMouseEvent handler) { onMouseUp = std::move(handler); }

    // Queues a left press and then a left release at the button's centre,
    // as a platform's click message does; a screen reader's press uses it.
    void pressAndRelease();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void report(const TMouseEvent &handler, QMouseEvent *event);

    TNotifyEvent onClick;
    TMouseEvent onMouseDown;
    TMouseEvent onMouseUp;
};
