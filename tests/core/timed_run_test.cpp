/*
 * Checks that performRun reads the clock's start, then runs the given callback, then counts
 * readings before a stop time, and reports that count with the score KnownScores lists for it. The
 * recording clock appends each step to a shared string and keeps the stop time it was handed,
 * which the test compares field by field with stopTimeAfter of the same start.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/day_fraction.h"
#include "core/timed_run.h"
#include "known_figures.h"

namespace {

// Records the order of the steps and the stop time the loop was given.
class RecordingClock final : public RunClock {
public:
    RecordingClock(double start, std::int64_t count, std::string &steps) : start(start), count(count), steps(steps) {}

    double startReading() override
    {
        steps += "start ";
        return start;
    }
    std::int64_t countReadingsBefore(Extended stop) override
    {
        steps += "count";
        stopTime = stop;
        return count;
    }

    // Stays value-initialized until countReadingsBefore is called.
    Extended stopTime{};

private:
    double start;
    std::int64_t count;
    std::string &steps;
};

TEST(TimedRun, StopsTenSecondsAfterTheStartAndScoresTheCount)
{
    for (const ScoreCase &c : KnownScores) {
        // Cases with a negative iteration count are skipped, so the clock only ever returns
        // non-negative counts.
        if (c.iterations < 0)
            continue;
        std::string steps;
        RecordingClock clock(dayFraction(43'200'000), c.iterations, steps);
        const TRunResult run = performRun(clock, [&] { steps += "before "; });

        EXPECT_EQ(steps, "start before count");
        EXPECT_EQ(run.Iterations, c.iterations);
        EXPECT_EQ(run.Mhz, c.mhz) << "iterations " << c.iterations;
        const ExtendedBits expected = bitsOf(stopTimeAfter(dayFraction(43'200'000)));
        const ExtendedBits given = bitsOf(clock.stopTime);
        // Comparing exponent and significand separately requires the stop time to match bit for
        // bit, not just compare equal.
        EXPECT_EQ(given.biasedExponent, expected.biasedExponent);
        EXPECT_EQ(given.significand, expected.significand);
    }
}

} // namespace
