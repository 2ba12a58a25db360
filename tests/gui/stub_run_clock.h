#pragma once

#include <cstdint>
#include <deque>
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
