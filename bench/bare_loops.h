#pragma once

#include <cstdint>
#include <ctime>

#include "core/day_fraction.h"

// Loops that stand beside the program's counting loop, written out by hand
// with nothing around them.

inline std::int64_t coarseNanoseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The reading alone: CLOCK_MONOTONIC_COARSE until the given time has passed.
inline std::int64_t bareReadingCount(std::int64_t nanoseconds)
{
    const std::int64_t stop = coarseNanoseconds() + nanoseconds;
    std::int64_t count = 0;
    while (coarseNanoseconds() < stop)
        ++count;
    return count;
}

// The reading with the program's encoding: milliseconds since the given
// start of the day, turned into a day fraction and compared with the stop
// time in the extended format.
inline std::int64_t bareEncodedUntil(Extended stop, std::int64_t startMs)
{
    const std::int64_t baseNs = coarseNanoseconds();
    std::int64_t count = 0;
    for (;;) {
        const std::int64_t ms = startMs + (coarseNanoseconds() - baseNs) / 1'000'000;
        if (!(stop > static_cast<Extended>(dayFraction(ms))))
            break;
        ++count;
    }
    return count;
}

// The same from a fixed noon, for the given length as a fraction of a day:
// every figure a constant the compiler folds into the loop.
inline std::int64_t bareEncodedCount(Extended length)
{
    const std::int64_t startMs = 43'200'000;
    return bareEncodedUntil(static_cast<Extended>(dayFraction(startMs)) + length, startMs);
}
