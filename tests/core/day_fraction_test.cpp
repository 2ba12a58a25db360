#include <gtest/gtest.h>

#include <cstdint>

#include "core/day_fraction.h"
#include "day_slices.h"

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

// Through every millisecond of the day and the following ten seconds, a slice
// of the day at a time.
using DayFractionThroughTheDay = testing::TestWithParam<DaySlice>;

TEST_P(DayFractionThroughTheDay, EveryMillisecondIsDistinctAndIncreasing)
{
    const DaySlice &slice = GetParam();
    const std::int64_t end = slice.end == MillisecondsPerDay ? MillisecondsPerDay + 10'001 : slice.end;
    // Each reading against the one before, the slice's first too.
    std::int64_t ms = slice.begin == 0 ? 1 : slice.begin;
    double previous = dayFraction(ms - 1);
    for (; ms < end; ++ms) {
        const double reading = dayFraction(ms);
        ASSERT_LT(previous, reading) << "at " << ms << " ms";
        previous = reading;
    }
}

INSTANTIATE_TEST_SUITE_P(, DayFractionThroughTheDay, testing::ValuesIn(DaySlices), daySliceName);

// A run ends 10 s after its start reading: readings up to 9,999 ms later are
// counted, 10,001 ms later end the run, and 10,000 ms later depends on the
// exact extended values.
using StopTime = testing::TestWithParam<DaySlice>;

TEST_P(StopTime, EndsTheLoopAtTenSecondsForEveryStartTime)
{
    const DaySlice &slice = GetParam();
    std::int64_t countedAtExactlyTenSeconds = 0;
    for (std::int64_t start = slice.begin; start < slice.end; ++start) {
        const Extended stop = stopTimeAfter(dayFraction(start));
        ASSERT_TRUE(greaterThan(stop, extendedFromDouble(dayFraction(start + 9'999)))) << "start " << start;
        ASSERT_FALSE(greaterThan(stop, extendedFromDouble(dayFraction(start + 10'001)))) << "start " << start;
        if (greaterThan(stop, extendedFromDouble(dayFraction(start + 10'000))))
            ++countedAtExactlyTenSeconds;
    }
    EXPECT_EQ(countedAtExactlyTenSeconds, slice.countedAtTenSeconds);
}

INSTANTIATE_TEST_SUITE_P(, StopTime, testing::ValuesIn(DaySlices), daySliceName);

}  // namespace
