#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "cli/measurement/at_once_runs.h"
#include "cli/measurement/run_statistics.h"
#include "cli/report/per_cpu.h"

// One CPU at once against itself alone in the same sitting: the medians of
// its runs, their ratio, and what the runs at once show beside the loss.
struct CpuAtOnceAndAlone {
    int cpu = 0;
    std::int64_t aloneMhz = 0;
    std::int64_t atOnceMhz = 0;
    double ratio = 0;  // at once over alone, to three decimals; 0 for a figure alone of 0
    bool siblingsCountedToo = false;
    // The medians of the clock read in the runs, where the kernel gives it.
    std::optional<double> aloneClockMhz, atOnceClockMhz;
    std::int64_t throttleEventsAtOnce = 0;
    double stealSecondsAtOnce = 0;

    // At least 5 % less at once: below that, a loss is measurement noise.
    bool lost() const { return aloneMhz > 0 && ratio < 0.95; }
};

// What the runs on all CPUs at once say of the whole processor.
struct AtOnceSummary {
    std::vector<int> cpus;
    // The coarse monotonic clock's tick, which the counts stop by; 0 where
    // it is not known.
    double coarseTickSeconds = 0;
    // Of the runs' totals: every CPU's count of one run, scored as one.
    std::optional<RunStatistics> total;
    // Of the CPUs' median figures: how far the CPUs at once differ.
    std::optional<RunStatistics> amongCpus;
    // Of each CPU that also counted alone, in the order of the CPUs.
    std::vector<CpuAtOnceAndAlone> alone;
    // Each CPU's other hardware threads of its core, as the kernel gave
    // them before the runs; a CPU the kernel said nothing of has none.
    std::map<int, std::vector<int>> siblings;
    // The single-CPU figure the total is taken as a multiple of: the median
    // of the CPUs' figures alone, or where no CPU counted alone, of their
    // figures at once; and its basis as the JSON report names it.
    std::optional<std::int64_t> singleCpuMhz;
    const char *singleCpuBasis = "median_of_cpus_at_once";
    std::optional<double> multiple;  // the total's median over it, to three decimals
    double largestStartSkewSeconds = 0;
    double largestEndSkewSeconds = 0;
    // Whether every run's starts and ends lay within one tick; none without
    // a tick or a run.
    std::optional<bool> withinTick;
};

// Whether a run's marks lay within the tick.
bool withinTick(const AtOnceRun &run, double tickSeconds);

// aloneRuns: the runs of each CPU alone between the runs at once, of the
// CPUs' at-once runs in atOnceCpuRuns.
AtOnceSummary atOnceSummary(const std::vector<int> &cpus, double tickSeconds, const std::vector<AtOnceRun> &runs,
                            const std::vector<CpuSeries> &perCpu, const std::vector<RunRecord> &atOnceCpuRuns = {},
                            const std::vector<RunRecord> &aloneRuns = {});
