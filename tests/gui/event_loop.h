#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <functional>

// Runs the event loop while `action` runs inside it; returns the loop's exit
// code, or -1 when nothing ended the loop within the time limit.
inline int exitCodeOfLoopRunning(const std::function<void()> &action, int limitMs = 3000)
{
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    limit.start(limitMs);
    QTimer::singleShot(0, action);
    return QCoreApplication::exec();
}
