#pragma once

#include <QStyle>
#include <QWidget>

class QToolButton;

// A title bar of the form's own, for platforms where the toolkit would draw
// one that offers what a fixed-size window does not (maximise on every
// window, minimise on dialogs): the window's title, its icon where it has a
// system menu (dialogs have none), a minimise box where the window offers
// it, and a close box. Dragging the bar moves the window.
class TitleBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int Height = 24;

    // The boxes and the icon are those the given window flags offer.
    TitleBar(QWidget *window, Qt::WindowFlags offered);

    QToolButton *minimiseBox() const { return minimise; }
    QToolButton *closeBox() const { return closeButton; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    QToolButton *addBox(QStyle::StandardPixmap icon, const QString &name, int rightEdge);
    static void leaveBox(QToolButton *box);

    bool showsIcon = false;
    QToolButton *minimise = nullptr;
    QToolButton *closeButton = nullptr;
};
