#pragma once

#include <QString>

#include <exception>
#include <utility>

// The program file's name without folder and extension, first letter upper
// case and the rest lower case: the title of the error box.
QString applicationTitle();

// Shows an error that escaped an event handler: a critical message box with
// one OK button. The event loop then goes on.
void showErrorBox(const QString &message);

// Runs an event handler; whatever it throws ends in the error box instead of
// unwinding through the toolkit.
template <class Handler>
void invokeHandler(Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &error) {
        showErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        showErrorBox(QStringLiteral("Unknown error"));
    }
}
