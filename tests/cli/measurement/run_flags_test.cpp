/*
 * Checks the flags put on runs. flagDisturbance marks a single run by its evidence, separately for
 * the wall-clock figure (flags) and the CPU-time figure (cpuTimeFlags). flagRuns marks the
 * outliers of a series by each figure's median absolute deviation. Runs are built by run, which
 * gives a ten-second run a chosen headline figure, CPU share and steal, so each threshold can be
 * tested from either side.
 */
#include <gtest/gtest.h>

#include "cli/measurement/cpu_time_figure.h"
#include "cli/measurement/run_flags.h"

namespace {

RunRecord run(std::int64_t mhz, double cpuShare = 1.0, std::optional<double> steal = 0.0)
{
    RunRecord record;
    // 12,400 iterations per MHz matches 9,300,000 scoring 750. With thread CPU time of 10 ×
    // cpuShare, the CPU-time figure becomes mhz / cpuShare, so run(500, 0.5) counts as 1000.
    record.result = {mhz * 12'400, mhz};
    record.seconds = 10.0;
    record.evidence.cpuShare = cpuShare;
    record.evidence.stealSeconds = steal;
    setThreadCpuSeconds(record, record.seconds * cpuShare);
    return record;
}

// The record is taken by value so that each case starts from the flags run gave it.
std::vector<RunFlag> flagsOf(RunRecord record)
{
    flagDisturbance(record);
    return record.flags;
}

}  // namespace

TEST(RunFlags, DisturbedByOtherWorkOrTheHypervisor)
{
    struct Case {
        const char *what;
        RunRecord record;
        std::vector<RunFlag> flags;
    };
    // A CPU share of exactly 0.98 still passes. Steal is flagged once it exceeds 1 % of the ten
    // seconds, 0.1 s, and an unknown steal raises nothing. When both are flagged, LowCpuShare
    // comes first.
    const Case cases[] = {
        {"had its CPU", run(1000, 0.9990, 0.0), {}},
        {"98 % exactly", run(1000, 0.98, 0.0), {}},
        {"just below 98 %", run(1000, 0.9799, 0.0), {RunFlag::LowCpuShare}},
        {"1 % stolen", run(1000, 1.0, 0.10), {}},
        {"more than 1 % stolen", run(1000, 1.0, 0.11), {RunFlag::StolenTime}},
        {"no steal figure", run(1000, 1.0, std::nullopt), {}},
        {"both", run(1000, 0.5, 2.0), {RunFlag::LowCpuShare, RunFlag::StolenTime}},
        {"a figure of 0", run(0), {RunFlag::ZeroMhz}},
        {"a figure of 1", run(1), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(flagsOf(c.record), c.flags);
    }
}

TEST(RunFlags, OutliersByTheMedianAbsoluteDeviation)
{
    struct Case {
        const char *what;
        std::vector<std::int64_t> mhz;
        std::vector<bool> outlier;
    };
    // In the 880 and 820 cases the median is 1000, and the deviations 10, 0, 10, 10, 10, 0, 5, 5
    // and 120 or 180 have a median of 10, so 120 off stays and 180 off is flagged. When all runs
    // but one match, the deviation is 0: 1100 is flagged while 1009 is not. With two runs or
    // fewer, nothing is flagged.
    const Case cases[] = {
        {"a usual spread", {1000, 1010, 990, 1005, 995}, {false, false, false, false, false}},
        {"one run 19 % low", {1000, 1010, 990, 1005, 810}, {false, false, false, false, true}},
        {"all alike but one far off", {1000, 1000, 1000, 1100}, {false, false, false, true}},
        {"all alike but one within 1 %", {1000, 1000, 1000, 1009}, {false, false, false, false}},
        // A deviation of 10 MHz: ten standard deviations are 148 MHz, not
        // 100.
        {"one run 12 deviations off",
         {990, 1000, 1010, 990, 1010, 1000, 995, 1005, 880},
         {false, false, false, false, false, false, false, false, false}},
        {"one run 18 deviations off",
         {990, 1000, 1010, 990, 1010, 1000, 995, 1005, 820},
         {false, false, false, false, false, false, false, false, true}},
        {"two runs are never outliers", {1000, 500}, {false, false}},
        {"one run", {1000}, {false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<RunRecord> runs;
        for (std::int64_t mhz : c.mhz)
            runs.push_back(run(mhz));
        // flagRuns judges the whole series at once, so the vector must hold every run before the
        // call.
        flagRuns(runs);
        for (std::size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i].flagged(), c.outlier[i]) << "run " << i;
    }
}

TEST(RunFlags, TheCpuTimeFigureHasFlagsOfItsOwn)
{
    const auto with = [](RunRecord record, auto change) {
        change(record);
        return record;
    };
    struct Case {
        const char *what;
        RunRecord record;
        std::vector<RunFlag> wall, cpuTime;
    };
    using F = RunFlag;
    // Low CPU share and steal flag only the wall figure, a busy sibling and throttling flag both
    // figures, and a frequency change flags only the CPU-time figure. A frequency change needs
    // both readings and a change past 5 %: 2000 to 1800 is 10 %, while 1950 is 2.5 %. ShortCpuTime
    // means under one second, so 0.9 s is flagged and 1.0 s is not. With no CPU time, the CPU-time
    // figure is 0 and is flagged ZeroMhz.
    const Case cases[] = {
        {"lost half its CPU", run(1000, 0.5), {F::LowCpuShare}, {}},
        {"stolen", run(1000, 1.0, 0.5), {F::StolenTime}, {}},
        {"busy sibling",
         with(run(1000), [](RunRecord &r) { r.evidence.siblingBusyShare = 0.5; }),
         {F::BusySibling},
         {F::BusySibling}},
        {"throttled",
         with(run(1000), [](RunRecord &r) { r.evidence.throttleEvents = 2; }),
         {F::Throttled},
         {F::Throttled}},
        {"frequency down 10 %",
         with(run(1000),
              [](RunRecord &r) {
                  r.evidence.cpuMhzAtStart = 2000;
                  r.evidence.cpuMhz = 1800;
              }),
         {},
         {F::FrequencyChange}},
        {"frequency within 5 %",
         with(run(1000),
              [](RunRecord &r) {
                  r.evidence.cpuMhzAtStart = 2000;
                  r.evidence.cpuMhz = 1950;
              }),
         {},
         {}},
        {"frequency known at the end only", with(run(1000), [](RunRecord &r) { r.evidence.cpuMhz = 1800; }), {}, {}},
        {"0.9 s of CPU time", run(1000, 0.09), {F::LowCpuShare, F::ShortCpuTime}, {F::ShortCpuTime}},
        {"1 s of CPU time", run(1000, 0.1), {F::LowCpuShare}, {}},
        {"no CPU time", run(1000, 0.0), {F::LowCpuShare, F::ShortCpuTime}, {F::ZeroMhz, F::ShortCpuTime}},
        {"no iterations", run(0), {F::ZeroMhz}, {F::ZeroMhz}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // c is const, so the record is copied before flagDisturbance changes it.
        RunRecord record = c.record;
        flagDisturbance(record);
        EXPECT_EQ(record.flags, c.wall);
        EXPECT_EQ(record.cpuTimeFlags, c.cpuTime);
    }
}

TEST(RunFlags, OutliersOfEachFigureByItsOwnRuns)
{
    // Run 4 lost half its CPU time and counted half as much: an outlier of
    // the headline, not of the CPU-time figure. Run 5 kept its CPU and
    // counted less: an outlier of both.
    std::vector<RunRecord> runs = {run(1000), run(1005), run(995), run(500, 0.5), run(800)};
    // The CPU-time figures are 1000, 1005, 995, 1000 and 800. Run 3 counts as 1000 by CPU time, so
    // only run 4 stands off the median of 1000, by 800 / 1000 - 1 = -0.2.
    flagRuns(runs);
    std::vector<bool> wall, cpuTime;
    for (const RunRecord &record : runs) {
        wall.push_back(record.flagged());
        cpuTime.push_back(record.flaggedFor(RunFigure::CpuTime));
    }
    EXPECT_EQ(wall, (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(cpuTime, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(runs[3].cpuTimeMhz, 1000);
    ASSERT_TRUE(runs[4].cpuTimeOffMedian);
    EXPECT_NEAR(*runs[4].cpuTimeOffMedian, -0.2, 1e-9);
}

TEST(RunFlags, CodesReadBack)
{
    // Each listed flag must come back from its code through flagNamed.
    for (RunFlag flag :
         {RunFlag::LowCpuShare, RunFlag::StolenTime, RunFlag::Outlier, RunFlag::ShortCpuTime, RunFlag::FrequencyChange})
        EXPECT_EQ(flagNamed(flagCode(flag)), flag);
    EXPECT_STREQ(flagCode(RunFlag::LowCpuShare), "cpu_share");
    EXPECT_STREQ(flagCode(RunFlag::StolenTime), "steal");
    EXPECT_STREQ(flagCode(RunFlag::Outlier), "outlier");
    // A code not in the table gives no flag.
    EXPECT_EQ(flagNamed("busy"), std::nullopt);
}
