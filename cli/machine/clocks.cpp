/*
 * Reads kernel clocks as seconds in a double: the monotonic clock, the calling thread's CPU clock,
 * and the resolution of the coarse monotonic clock.
 */
#include "cli/machine/clocks.h"

#include <ctime>

namespace {

double secondsOf(clockid_t clock)
{
    timespec now;
    clock_gettime(clock, &now);
    // For example, 12 s and 500000000 ns give 12.5.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double monotonicSeconds()
{
    return secondsOf(CLOCK_MONOTONIC);
}

double threadCpuSeconds()
{
    return secondsOf(CLOCK_THREAD_CPUTIME_ID);
}

double coarseClockTickSeconds()
{
    timespec tick;
    // clock_getres gives the clock's resolution; on failure, the 0 tells callers that the tick is
    // unknown.
    if (clock_getres(CLOCK_MONOTONIC_COARSE, &tick) != 0)
        return 0;
    return static_cast<double>(tick.tv_sec) + static_cast<double>(tick.tv_nsec) * 1e-9;
}
