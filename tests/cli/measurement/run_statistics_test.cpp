#include <gtest/gtest.h>

#include "cli/measurement/run_statistics.h"

namespace {

struct SpreadCase {
    std::vector<std::int64_t> mhz;
    std::int64_t average, median, min, max;
    std::optional<double> cvPercent;
};

// The median of an even count averages the middle two as the program
// averages: ties to even. The spread is the sample standard deviation.
const SpreadCase Cases[] = {
    {{750}, 750, 750, 750, 750, std::nullopt},   {{750, 751}, 750, 750, 750, 751, 0.094},  // 750.5 to even: 750
    {{752, 751}, 752, 752, 751, 752, 0.094},                                               // 751.5 to even: 752
    {{800, 700, 900}, 800, 800, 700, 900, 12.5}, {{100, 100, 100, 100}, 100, 100, 100, 100, 0.0},
    {{1, 2, 3, 10}, 4, 2, 1, 10, 102.062},  // median 2.5 to even: 2
};

}  // namespace

TEST(RunStatistics, SummarisesTheFiguresLikeTheProgram)
{
    for (const SpreadCase &c : Cases) {
        const RunStatistics stats = statisticsOf(c.mhz);
        SCOPED_TRACE(testing::PrintToString(c.mhz));
        EXPECT_EQ(stats.lastMhz, c.mhz.back());
        EXPECT_EQ(stats.averageMhz, c.average);
        EXPECT_EQ(stats.medianMhz, c.median);
        EXPECT_EQ(stats.minMhz, c.min);
        EXPECT_EQ(stats.maxMhz, c.max);
        ASSERT_EQ(stats.cvPercent.has_value(), c.cvPercent.has_value());
        if (c.cvPercent) {
            EXPECT_DOUBLE_EQ(*stats.cvPercent, *c.cvPercent);
        }
    }
}

TEST(RunStatistics, BoundsTheMedianByTheRunsOwnFiguresFromSixRuns)
{
    EXPECT_FALSE(statisticsOf({750, 760, 740, 755, 745}).medianInterval);
    // Ten runs, in no order: the 2nd and the 9th smallest.
    const auto interval = statisticsOf({759, 741, 750, 757, 744, 752, 740, 746, 755, 760}).medianInterval;
    ASSERT_TRUE(interval);
    EXPECT_EQ(interval->low, 741);
    EXPECT_EQ(interval->high, 759);
    EXPECT_DOUBLE_EQ(interval->coverage, 1 - 2 * 11.0 / 1024);
}
