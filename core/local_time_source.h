#pragma once

#include <cstdint>
#include <ctime>

// The machine's clocks as the run reads them.
struct SystemClocks {
    // Local wall-clock time of day, read once per run.
    std::int64_t localMillisecondsSinceMidnight() const;

    // The kernel's tick-updated monotonic clock: cheap to read and immune to
    // clock steps, time zones and daylight saving.
    std::int64_t coarseMonotonicNanoseconds() const
    {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
        return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }
};

// Local time of day in milliseconds: the wall clock read once at the start of
// a run, then advanced by the monotonic clock. A run therefore lasts its 10
// seconds across local midnight (readings go on past one day's worth) and
// across any change of the system clock, and every reading costs the same
// whatever the time zone.
template <class Clocks>
class TickedTimeOfDay {
public:
    explicit TickedTimeOfDay(Clocks clocks = Clocks()) : clocks(clocks) {}

    std::int64_t start()
    {
        startMilliseconds = clocks.localMillisecondsSinceMidnight();
        startNanoseconds = clocks.coarseMonotonicNanoseconds();
        return startMilliseconds;
    }

    std::int64_t now() const
    {
        return startMilliseconds + (clocks.coarseMonotonicNanoseconds() - startNanoseconds) / 1'000'000;
    }

private:
    Clocks clocks;
    std::int64_t startMilliseconds = 0;
    std::int64_t startNanoseconds = 0;
};

using SystemTimeOfDay = TickedTimeOfDay<SystemClocks>;
