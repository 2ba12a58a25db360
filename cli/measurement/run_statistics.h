#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cli/measurement/run_record.h"
#include "cli/stats/median_interval.h"

// The confidence of the median's interval.
constexpr double MedianConfidence = 0.95;

// The spread of a series of runs' MHz figures.
struct RunStatistics {
    std::int64_t lastMhz = 0;
    // The program's own average: the sum over every run, ties to even.
    std::int64_t averageMhz = 0;
    // With an even number of runs, the two middle figures averaged as above.
    std::int64_t medianMhz = 0;
    std::int64_t minMhz = 0;
    std::int64_t maxMhz = 0;
    // Sample standard deviation over the mean, in percent, to three
    // decimals; none for a single run, where the spread is undefined.
    std::optional<double> cvPercent;
    // The distribution-free interval of the median at MedianConfidence, in
    // the runs' own figures; none with too few runs
    // (fewestRunsForMedianInterval()).
    std::optional<MedianInterval<std::int64_t>> medianInterval;
};

// The fewest runs whose median has an interval: 6.
std::size_t fewestRunsForMedianInterval();

// The figures must not be empty.
RunStatistics statisticsOf(const std::vector<std::int64_t> &mhz);

// Which runs a figure is of.
struct RunSelection {
    bool unflaggedOnly = false;  // of the figure's own flags
    std::optional<int> cpu;      // the runs that ended on this CPU; all without it
    RunFigure figure = RunFigure::Wall;
};

// The MHz figures of the runs selected, in order, of the selection's figure.
std::vector<std::int64_t> mhzOfRuns(const std::vector<RunRecord> &runs, RunSelection selection);

// The statistics of the runs selected; none where none is.
std::optional<RunStatistics> statisticsOfRuns(const std::vector<RunRecord> &runs, RunSelection selection);
