#pragma once

#include <optional>
#include <vector>

#include "cli/stats/run_comparison.h"
#include "cli/measurement/run_record.h"
#include "cli/measurement/run_statistics.h"

// The runs of one CPU of a measurement taken on every CPU, against the
// fastest CPU's by the same test as compare.
struct CpuSeries {
    int cpu = 0;
    std::size_t runs = 0;
    std::size_t flaggedRuns = 0;
    std::optional<RunStatistics> statistics;  // of all its runs
    std::optional<std::int64_t> medianUnflaggedMhz;
    std::optional<RunStatistics> cpuTimeStatistics;  // of its runs' CPU-time figures
    bool fastest = false;
    // Against the fastest CPU's unflagged runs; none for the fastest
    // itself, or where either has no unflagged run.
    std::optional<Comparison> againstFastest;

    bool significantlySlower() const { return againstFastest && againstFastest->verdict == Verdict::Slower; }
};

// One series a CPU, in the order of the CPUs given; the fastest is the one
// whose unflagged runs have the highest median.
std::vector<CpuSeries> perCpuSeries(const std::vector<RunRecord> &runs, const std::vector<int> &cpus);
