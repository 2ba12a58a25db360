#include <gtest/gtest.h>

#include "cli/measurement/cpu_time_figure.h"
#include "cli/measurement/run_flags.h"
#include "cli/report/per_cpu.h"

namespace {

std::vector<RunRecord> runsOn(int cpu, const std::vector<std::int64_t> &mhz)
{
    std::vector<RunRecord> runs;
    for (std::int64_t figure : mhz) {
        RunRecord run;
        run.result.Mhz = figure;
        run.evidence.cpu = cpu;
        run.evidence.cpuShare = 1;
        setThreadCpuSeconds(run, 10);
        runs.push_back(run);
    }
    return runs;
}

}  // namespace

TEST(PerCpu, SignificantlySlowerOnlyWhereTheComparisonSaysSo)
{
    // CPU 1's median is a little below CPU 0's, within their spread; CPU 2
    // is slower by 10 %.
    std::vector<RunRecord> runs = runsOn(0, {1000, 1003, 997, 1001, 999, 1002, 998});
    for (const auto &more :
         {runsOn(1, {999, 1002, 996, 1000, 998, 1003, 997}), runsOn(2, {900, 902, 898, 901, 899, 903, 897})})
        runs.insert(runs.end(), more.begin(), more.end());
    const std::vector<CpuSeries> series = perCpuSeries(runs, {0, 1, 2});
    ASSERT_EQ(series.size(), 3u);
    EXPECT_TRUE(series[0].fastest);
    EXPECT_FALSE(series[0].significantlySlower());
    ASSERT_TRUE(series[1].againstFastest);
    EXPECT_LT(series[1].againstFastest->changePercent(), 0);
    EXPECT_FALSE(series[1].significantlySlower()) << "a little slower, within the spread";
    EXPECT_TRUE(series[2].significantlySlower());
}

TEST(PerCpu, RunsOfNoFigureAreFlaggedAndLeftOut)
{
    // Under a clock that runs far too fast every run counts next to
    // nothing: CPU 1's runs are all 0, so alike that none is an outlier.
    std::vector<RunRecord> runs = runsOn(0, {750, 751, 749});
    const std::vector<RunRecord> zeros = runsOn(1, {0, 0, 0});
    runs.insert(runs.end(), zeros.begin(), zeros.end());
    flagRunsOfEachCpu(runs);
    std::vector<CpuSeries> series;
    ASSERT_NO_THROW(series = perCpuSeries(runs, {0, 1}));
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[1].flaggedRuns, 3u);
    EXPECT_FALSE(series[1].medianUnflaggedMhz);
    EXPECT_FALSE(series[1].againstFastest) << "nothing to compare";
    EXPECT_TRUE(series[0].fastest);
}
