#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cli/measurement/at_once_runs.h"
#include "cli/measurement/run_statistics.h"
#include "cli/report/per_cpu.h"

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
    // The single-CPU figure the total is taken as a multiple of: the median
    // of the CPUs' figures at once, as no CPU counted alone.
    std::optional<std::int64_t> singleCpuMhz;
    std::optional<double> multiple;  // the total's median over it, to three decimals
    double largestStartSkewSeconds = 0;
    double largestEndSkewSeconds = 0;
    // Whether every run's starts and ends lay within one tick; none without
    // a tick or a run.
    std::optional<bool> withinTick;
};

// The basis of the single-CPU figure, as the JSON report names it.
constexpr const char *SingleCpuBasis = "median_of_cpus_at_once";

// Whether a run's marks lay within the tick.
bool withinTick(const AtOnceRun &run, double tickSeconds);

AtOnceSummary atOnceSummary(const std::vector<int> &cpus, double tickSeconds, const std::vector<AtOnceRun> &runs,
                            const std::vector<CpuSeries> &perCpu);
