/*
 * Condenses the runs taken on all CPUs at once into one summary. atOnceSummary scores each run's
 * total, keeps the largest start and end skews, takes the spread of the CPUs' median figures, then
 * asks atOnceAndAlone for one row per CPU that also counted alone. The medians of those rows, or
 * of the CPUs at once where no row exists, give the single-CPU figure that the total's median is
 * taken as a multiple of.
 */
#include "cli/report/at_once.h"

#include <algorithm>

#include "cli/stats/rounding.h"

bool withinTick(const AtOnceRun &run, double tickSeconds)
{
    return run.startSkewSeconds <= tickSeconds && run.endSkewSeconds <= tickSeconds;
}

namespace {

// Takes the values by copy, so sorting leaves the caller's list alone. An even count averages the
// two middle values: {3, 1, 4, 2} sorts to 1, 2, 3, 4 and gives 2.5. An empty list gives no
// median.
std::optional<double> medianOf(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::int64_t medianMhzOf(const std::vector<const RunRecord *> &runs)
{
    std::vector<std::int64_t> figures;
    for (const RunRecord *run : runs)
        figures.push_back(run->result.Mhz);
    return statisticsOf(figures).medianMhz;
}

// Runs without a clock reading are skipped; if none has one, there is no median.
std::optional<double> medianClockOf(const std::vector<const RunRecord *> &runs)
{
    std::vector<double> clocks;
    for (const RunRecord *run : runs)
        if (run->evidence.cpuMhz)
            clocks.push_back(*run->evidence.cpuMhz);
    return medianOf(clocks);
}

// Rows follow the order of cpus. A CPU is skipped unless it has runs in both lists.
std::vector<CpuAtOnceAndAlone> atOnceAndAlone(const std::vector<int> &cpus, const std::vector<RunRecord> &atOnce,
                                              const std::vector<RunRecord> &alone)
{
    std::vector<CpuAtOnceAndAlone> rows;
    for (int cpu : cpus) {
        std::vector<const RunRecord *> together, apart;
        for (const RunRecord &run : atOnce)
            if (run.evidence.cpu == cpu)
                together.push_back(&run);
        for (const RunRecord &run : alone)
            if (run.evidence.cpu == cpu)
                apart.push_back(&run);
        if (together.empty() || apart.empty())
            continue;
        CpuAtOnceAndAlone row;
        row.cpu = cpu;
        row.aloneMhz = medianMhzOf(apart);
        row.atOnceMhz = medianMhzOf(together);
        // The ratio stays 0 when the alone median is 0, so there is no division by zero. For
        // example, 2850 at once over 3000 alone gives 0.95.
        if (row.aloneMhz > 0)
            row.ratio = roundedTo(static_cast<double>(row.atOnceMhz) / static_cast<double>(row.aloneMhz), 3);
        row.siblingsCountedToo =
            std::any_of(together.begin(), together.end(), [](const RunRecord *run) { return run->siblingsCountedToo; });
        row.aloneClockMhz = medianClockOf(apart);
        row.atOnceClockMhz = medianClockOf(together);
        for (const RunRecord *run : together) {
            // A run without a throttle count or a steal figure adds 0.
            row.throttleEventsAtOnce += run->evidence.throttleEvents.value_or(0);
            row.stealSecondsAtOnce += run->evidence.stealSeconds.value_or(0);
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

AtOnceSummary atOnceSummary(const std::vector<int> &cpus, double tickSeconds, const std::vector<AtOnceRun> &runs,
                            const std::vector<CpuSeries> &perCpu, const std::vector<RunRecord> &atOnceCpuRuns,
                            const std::vector<RunRecord> &aloneRuns)
{
    AtOnceSummary summary;
    summary.cpus = cpus;
    summary.coarseTickSeconds = tickSeconds;
    std::vector<std::int64_t> totals;
    for (const AtOnceRun &run : runs) {
        totals.push_back(run.mhz);
        summary.largestStartSkewSeconds = std::max(summary.largestStartSkewSeconds, run.startSkewSeconds);
        summary.largestEndSkewSeconds = std::max(summary.largestEndSkewSeconds, run.endSkewSeconds);
    }
    if (!totals.empty())
        summary.total = statisticsOf(totals);
    // With no runs, or with an unknown tick, withinTick stays empty rather than false.
    if (!runs.empty() && tickSeconds > 0)
        summary.withinTick =
            std::all_of(runs.begin(), runs.end(), [&](const AtOnceRun &run) { return withinTick(run, tickSeconds); });
    std::vector<std::int64_t> medians;
    for (const CpuSeries &series : perCpu)
        if (series.statistics)
            medians.push_back(series.statistics->medianMhz);
    // If no CPU has statistics, the summary has no spread among CPUs, no single-CPU figure, no
    // alone rows and no multiple.
    if (medians.empty())
        return summary;
    summary.amongCpus = statisticsOf(medians);
    // The median of the at-once medians is the default, matching the default basis. It is replaced
    // below when some CPU also counted alone.
    summary.singleCpuMhz = summary.amongCpus->medianMhz;
    summary.alone = atOnceAndAlone(cpus, atOnceCpuRuns, aloneRuns);
    if (!summary.alone.empty()) {
        std::vector<std::int64_t> alone;
        for (const CpuAtOnceAndAlone &row : summary.alone)
            alone.push_back(row.aloneMhz);
        summary.singleCpuMhz = statisticsOf(alone).medianMhz;
        summary.singleCpuBasis = "cpus_alone";
    }
    // For example, a total median of 24000 over a single-CPU figure of 3000 gives a multiple of 8.
    if (summary.total && *summary.singleCpuMhz > 0)
        summary.multiple =
            roundedTo(static_cast<double>(summary.total->medianMhz) / static_cast<double>(*summary.singleCpuMhz), 3);
    return summary;
}
