#include <gtest/gtest.h>

#include <cstdint>

#include "core/day_fraction.h"

namespace {

TEST(RunLength, HasTheExtendedBitsOfOneEightThousandSixHundredFortieth)
{
    const ExtendedBits bits = bitsOf(RunLength);
    EXPECT_FALSE(bits.negative);
    EXPECT_EQ(bits.biasedExponent, 0x3FF1);
    EXPECT_EQ(bits.significand, 0xF2B9D6480F2B9D65ULL);
#if SKOROSCHET_X87
    // The extended value nearest to 1/8640.
    EXPECT_EQ(1.0L / 8640.0L, RunLength);
#endif
}

TEST(DayFraction, EncodesKnownTimesOfDay)
{
    EXPECT_EQ(dayFraction(0), 0.0);
    EXPECT_EQ(dayFraction(43'200'000), 0.5);
    EXPECT_EQ(dayFraction(21'600'000), 0.25);
    EXPECT_EQ(dayFraction(MillisecondsPerDay), 1.0);
    // Past midnight the reading goes on above one day.
    EXPECT_GT(dayFraction(MillisecondsPerDay + 1), 1.0);
}

TEST(DayFraction, EveryMillisecondOfTheDayIsDistinctAndIncreasing)
{
    double previous = dayFraction(0);
    for (std::int64_t ms = 1; ms < MillisecondsPerDay + 10'001; ++ms) {
        const double reading = dayFraction(ms);
        ASSERT_LT(previous, reading) << "at " << ms << " ms";
        previous = reading;
    }
}

// A run ends 10 s after its start reading: readings up to 9,999 ms later are
// counted, 10,001 ms later end the run, and 10,000 ms later depends on the
// exact extended values.
TEST(StopTime, EndsTheLoopAtTenSecondsForEveryStartTime)
{
    std::int64_t countedAtExactlyTenSeconds = 0;
    for (std::int64_t start = 0; start < MillisecondsPerDay; ++start) {
        const Extended stop = stopTimeAfter(dayFraction(start));
        ASSERT_TRUE(greaterThan(stop, extendedFromDouble(dayFraction(start + 9'999)))) << "start " << start;
        ASSERT_FALSE(greaterThan(stop, extendedFromDouble(dayFraction(start + 10'001)))) << "start " << start;
        if (greaterThan(stop, extendedFromDouble(dayFraction(start + 10'000))))
            ++countedAtExactlyTenSeconds;
    }
    // 67.98 % of all start times, the same on every architecture.
    EXPECT_EQ(countedAtExactlyTenSeconds, 58'736'120);
}

} // namespace
