#include <gtest/gtest.h>

#include <cstdint>

#include "core/score.h"

namespace {

struct ScoreCase {
    std::int64_t iterations;
    std::int64_t mhz;
};

TEST(Score, FollowsTheExtendedSequenceWithTiesToEven)
{
    const ScoreCase cases[] = {
        {9'300'000, 750},      // the reference itself
        {0, 0},
        {6'201, 1},
        {12'400, 1},
        {6'200, 0},            // exactly 0.5
        {9'306'200, 750},      // exactly 750.5
        {9'331'000, 752},      // exactly 752.5
        {18'600, 1},           // computed product just below 1.5
        {155'000, 13},         // computed product just above 12.5
        {2'147'483'647, 173'184},
        {3'000'000'000LL, 241'935},        // past 32 bits
        {100'000'000'000LL, 8'064'516},
    };
    for (const ScoreCase &c : cases)
        EXPECT_EQ(scoreMhz(c.iterations), c.mhz) << "iterations " << c.iterations;
}

struct AverageCase {
    std::int64_t sum;
    std::uint64_t count;
    std::int64_t average;
};

TEST(Average, RoundsTiesToEven)
{
    const AverageCase cases[] = {
        {750 + 751, 2, 750},
        {751 + 752, 2, 752},
        {750 + 750 + 751, 3, 750},
        {750 + 751 + 751, 3, 751},
        {50 * 173'184LL, 50, 173'184},
        {0, 0, 0},  // no runs: no division by zero
    };
    for (const AverageCase &c : cases)
        EXPECT_EQ(averageMhz(c.sum, c.count), c.average) << c.sum << " / " << c.count;
}

} // namespace
