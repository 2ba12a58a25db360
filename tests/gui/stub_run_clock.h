#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "core/run_clock.h"

// A clock whose runs end at once with the counts the test gives; without
// one, a run counts the reference's 9,300,000 readings.
class StubRunClock final : public RunClock {
public:
    struct Log {
        int runs = 0;
        std::deque<std::int64_t> counts;
    };

    explicit StubRunClock(std::shared_ptr<Log> log) : log(std::move(log)) {}

    double startReading() override { return 0.5; }
    std::int64_t countReadingsBefore(Extended) override
    {
        ++log->runs;
        if (log->counts.empty())
            return 9'300'000;
        const std::int64_t count = log->counts.front();
        log->counts.pop_front();
        return count;
    }

private:
    std::shared_ptr<Log> log;
};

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
