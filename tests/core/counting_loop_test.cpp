#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/local_time_source.h"
#include "core/run_clock.h"

namespace {

// The machine's clocks under the test's control: the monotonic clock moves
// on by a fixed step at every read, the wall clock only when told to.
struct ClockState {
    std::int64_t localMilliseconds = 0;
    std::int64_t monotonicNanoseconds = 5'000'000'000;
    std::int64_t stepNanoseconds = 1'000'000;
    std::int64_t reads = 0;
    // Jumps the wall clock by this much after this many monotonic reads.
    std::int64_t wallJumpAfterReads = -1;
    std::int64_t wallJumpMilliseconds = 0;
};

struct FakeClocks {
    ClockState *state;

    std::int64_t localMillisecondsSinceMidnight() const { return state->localMilliseconds; }
    std::int64_t coarseMonotonicNanoseconds() const
    {
        const std::int64_t now = state->monotonicNanoseconds;
        state->monotonicNanoseconds += state->stepNanoseconds;
        if (++state->reads == state->wallJumpAfterReads)
            state->localMilliseconds += state->wallJumpMilliseconds;
        return now;
    }
};

std::int64_t runStartingAt(ClockState &state)
{
    RunClockOver<TickedTimeOfDay<FakeClocks>> clock(TickedTimeOfDay<FakeClocks>(FakeClocks{&state}));
    const double start = clock.startReading();
    return clock.countReadingsBefore(stopTimeAfter(start));
}

TEST(CountingLoop, CountsTheReadingsOfTenSeconds)
{
    ClockState state;
    state.localMilliseconds = 12 * 3'600'000;
    const std::int64_t count = runStartingAt(state);
    // One reading a millisecond: 9,999 or 10,000 readings come before the stop.
    EXPECT_GE(count, 9'999);
    EXPECT_LE(count, 10'000);
}

TEST(CountingLoop, EndsTenSecondsLaterAcrossLocalMidnight)
{
    for (const std::int64_t start : {MillisecondsPerDay - 5'000, MillisecondsPerDay - 1, MillisecondsPerDay - 10'000}) {
        ClockState state;
        state.localMilliseconds = start;
        const std::int64_t count = runStartingAt(state);
        EXPECT_GE(count, 9'999) << "start " << start;
        EXPECT_LE(count, 10'000) << "start " << start;
    }
}

TEST(CountingLoop, IgnoresWallClockStepsDuringTheRun)
{
    // Steps back an hour (daylight saving), forward a day, back to midnight.
    for (const std::int64_t jump : {-3'600'000LL, 86'400'000LL, -43'200'000LL}) {
        ClockState state;
        state.localMilliseconds = 43'200'000;
        state.wallJumpAfterReads = 3'000;
        state.wallJumpMilliseconds = jump;
        const std::int64_t count = runStartingAt(state);
        EXPECT_GE(count, 9'999) << "jump " << jump;
        EXPECT_LE(count, 10'000) << "jump " << jump;
    }
}

TEST(CountingLoop, TickUpdatedReadingsCountEveryReadWithinTheTick)
{
    // Many reads within each millisecond: every read before the stop counts.
    ClockState state;
    state.localMilliseconds = 1'000;
    state.stepNanoseconds = 1'000;
    const std::int64_t count = runStartingAt(state);
    EXPECT_GE(count, 9'999'000);
    EXPECT_LE(count, 10'001'000);
}

} // namespace
