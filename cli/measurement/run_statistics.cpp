/*
 * Reduces a series of runs' MHz figures to a summary: the last, average, median, extremes,
 * coefficient of variation and the median's confidence interval. mhzOfRuns picks the figures by
 * flag, CPU and kind of figure, and statisticsOfRuns hands them to statisticsOf. statisticsOf
 * sorts a copy and keeps the input order only for lastMhz.
 */
#include "cli/measurement/run_statistics.h"

#include <algorithm>
#include <cmath>

#include "cli/stats/median_interval.h"
#include "cli/stats/rounding.h"
#include "core/score.h"

RunStatistics statisticsOf(const std::vector<std::int64_t> &mhz)
{
    RunStatistics stats;
    std::vector<std::int64_t> sorted = mhz;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t count = sorted.size();

    std::int64_t sum = 0;
    for (std::int64_t figure : mhz)
        sum += figure;
    stats.lastMhz = mhz.back();
    stats.averageMhz = averageMhz(sum, count);
    // With an even count, the two middle figures are averaged: 10, 20, 30, 40 gives averageMhz(20
    // + 30, 2), rounded the same way as the average.
    stats.medianMhz = count % 2 == 1 ? sorted[count / 2] : averageMhz(sorted[count / 2 - 1] + sorted[count / 2], 2);
    stats.minMhz = sorted.front();
    stats.maxMhz = sorted.back();

    if (count >= 2) {
        const double mean = static_cast<double>(sum) / static_cast<double>(count);
        double squares = 0;
        for (std::int64_t figure : mhz)
            squares += (static_cast<double>(figure) - mean) * (static_cast<double>(figure) - mean);
        // Dividing by count - 1 gives the sample deviation, which a single run cannot have, hence
        // the count >= 2 guard above.
        const double deviation = std::sqrt(squares / static_cast<double>(count - 1));
        // A zero mean gives 0 instead of a division by zero.
        stats.cvPercent = mean == 0 ? 0.0 : roundedTo(100.0 * deviation / mean, 3);
    }
    // sorted is not used after this, so it is moved into medianInterval.
    stats.medianInterval = medianInterval(std::move(sorted), MedianConfidence);
    return stats;
}

std::size_t fewestRunsForMedianInterval()
{
    return fewestValuesForMedianInterval(MedianConfidence);
}

std::vector<std::int64_t> mhzOfRuns(const std::vector<RunRecord> &runs, RunSelection selection)
{
    std::vector<std::int64_t> figures;
    for (const RunRecord &run : runs)
        if ((!selection.unflaggedOnly || !run.flaggedFor(selection.figure)) &&
            (!selection.cpu || run.evidence.cpu == *selection.cpu))
            figures.push_back(run.mhzOf(selection.figure));
    return figures;
}

std::optional<RunStatistics> statisticsOfRuns(const std::vector<RunRecord> &runs, RunSelection selection)
{
    const std::vector<std::int64_t> figures = mhzOfRuns(runs, selection);
    // No run is selected, so there are no statistics: statisticsOf needs at least one figure.
    if (figures.empty())
        return std::nullopt;
    return statisticsOf(figures);
}
