#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Watches for the error box while it lives: records the first box that
// comes up and answers it with OK. Owned by one test, so a box that never
// comes fails that test and nothing of it reaches the next.
class ErrorBoxWatcher {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };

    ErrorBoxWatcher()
    {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || seen)
                return;
            seen = true;
            shown = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
        });
        poll.start();
    }

    // Waits up to the limit for a box; true once one has come and gone.
    bool waitForBox(int limitMs = 2000)
    {
        return QTest::qWaitFor([this] { return seen && !QApplication::activeModalWidget(); }, limitMs);
    }

    const Box &box() const { return shown; }

private:
    QTimer poll;
    bool seen = false;
    Box shown;
};
