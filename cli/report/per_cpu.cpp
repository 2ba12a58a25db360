/*
 * Splits the runs by CPU into one series each, with their counts, the statistics of all the runs
 * and of their CPU-time figures, and the median of the unflagged runs. It then marks as fastest
 * the series with the highest unflagged median, and tests each other series that has an unflagged
 * median against it with compareRuns on the unflagged MHz figures.
 */
#include "cli/report/per_cpu.h"

namespace {

std::vector<double> unflaggedMhz(const std::vector<RunRecord> &runs, int cpu)
{
    // mhzOfRuns gives integers, while compareRuns takes doubles.
    const std::vector<std::int64_t> figures = mhzOfRuns(runs, {true, cpu});
    return std::vector<double>(figures.begin(), figures.end());
}

}  // namespace

std::vector<CpuSeries> perCpuSeries(const std::vector<RunRecord> &runs, const std::vector<int> &cpus)
{
    std::vector<CpuSeries> series;
    for (int cpu : cpus) {
        CpuSeries one;
        one.cpu = cpu;
        one.runs = mhzOfRuns(runs, {false, cpu}).size();
        // The flagged runs are all runs less the unflagged ones: 5 runs with 4 unflagged give 1.
        one.flaggedRuns = one.runs - mhzOfRuns(runs, {true, cpu}).size();
        one.statistics = statisticsOfRuns(runs, {false, cpu});
        one.cpuTimeStatistics = statisticsOfRuns(runs, {false, cpu, RunFigure::CpuTime});
        if (const auto unflagged = statisticsOfRuns(runs, {true, cpu}))
            one.medianUnflaggedMhz = unflagged->medianMhz;
        series.push_back(one);
    }

    // This points into series, which is not resized after this point, so the pointer stays valid.
    CpuSeries *fastest = nullptr;
    for (CpuSeries &one : series)
        if (one.medianUnflaggedMhz && (!fastest || *one.medianUnflaggedMhz > *fastest->medianUnflaggedMhz))
            fastest = &one;
    // When no CPU has an unflagged run, none is marked fastest and none is compared.
    if (!fastest)
        return series;
    fastest->fastest = true;
    const std::vector<double> base = unflaggedMhz(runs, fastest->cpu);
    for (CpuSeries &one : series)
        if (&one != fastest && one.medianUnflaggedMhz)
            one.againstFastest = compareRuns(base, unflaggedMhz(runs, one.cpu));
    return series;
}
