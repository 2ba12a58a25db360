/*
 * Checks the CPU-time figure. cpuTimeCount scales a run's iterations to ten seconds of its
 * thread's CPU time, and cpuTimeMhz scores that count the same way scoreMhz scores any count.
 * statisticsOfRuns is then shown to accept runs whose figure is 0.
 */
#include <gtest/gtest.h>

#include "cli/measurement/cpu_time_figure.h"
#include "cli/measurement/run_statistics.h"
#include "core/score.h"

TEST(CpuTimeFigure, TheCountOfTenSecondsOfCpuTimeScoredAsEveryCount)
{
    struct Case {
        const char *what;
        std::int64_t iterations;
        double seconds;
        std::int64_t count;
    };
    // The count is iterations × 10 / seconds, rounded. For example, 4,650,000 in 5 s gives
    // 9,300,000, and a CPU time of zero or less gives 0.
    const Case cases[] = {
        {"ten seconds", 9'300'000, 10, 9'300'000},
        {"half the CPU time", 4'650'000, 5, 9'300'000},
        {"twice the CPU time", 9'300'000, 20, 4'650'000},
        // 12,399,998.76: the count is rounded before the score.
        {"a microsecond more", 12'400'000, 10.000001, 12'399'999},
        {"no iterations", 0, 10, 0},
        {"no CPU time", 9'300'000, 0, 0},
        {"a negative CPU time", 9'300'000, -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cpuTimeCount(c.iterations, c.seconds), c.count);
        EXPECT_EQ(cpuTimeMhz(c.iterations, c.seconds), scoreMhz(c.count));
    }
    EXPECT_EQ(cpuTimeMhz(4'650'000, 5), 750);
    // 2e9 × 10 / 1e-300 is far beyond std::int64_t, so the count must be held at a positive bound.
    EXPECT_GT(cpuTimeCount(2'000'000'000, 1e-300), 0) << "a huge count is capped, not undefined";
}

TEST(CpuTimeFigure, StatisticsTakeRunsOfNoIterationsOrNoCpuTime)
{
    std::vector<RunRecord> runs(3);
    runs[0].result = {9'300'000, 750};
    setThreadCpuSeconds(runs[0], 0);
    runs[1].result = {0, 0};
    setThreadCpuSeconds(runs[1], 10);
    runs[2].result = {9'300'000, 750};
    setThreadCpuSeconds(runs[2], 5);
    // Run 0 has no CPU time and run 1 no iterations, so both score 0. Run 2 has 9,300,000 in 5 s,
    // twice the 750 of ten seconds, so 1500. The median of 0, 0 and 1500 is 0.
    const auto statistics = statisticsOfRuns(runs, {false, std::nullopt, RunFigure::CpuTime});
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->minMhz, 0);
    EXPECT_EQ(statistics->maxMhz, 1500);
    EXPECT_EQ(statistics->medianMhz, 0);
    EXPECT_TRUE(statistics->cvPercent);
    std::vector<RunRecord> none(2);
    const auto zeros = statisticsOfRuns(none, {false, std::nullopt, RunFigure::CpuTime});
    ASSERT_TRUE(zeros);
    EXPECT_EQ(zeros->cvPercent, 0.0) << "a mean of 0 spreads by nothing";
}
