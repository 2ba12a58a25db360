#include "cli/report/at_once.h"

#include <algorithm>

#include "cli/stats/rounding.h"

bool withinTick(const AtOnceRun &run, double tickSeconds)
{
    return run.startSkewSeconds <= tickSeconds && run.endSkewSeconds <= tickSeconds;
}

AtOnceSummary atOnceSummary(const std::vector<int> &cpus, double tickSeconds, const std::vector<AtOnceRun> &runs,
                            const std::vector<CpuSeries> &perCpu)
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
    if (!runs.empty() && tickSeconds > 0)
        summary.withinTick =
            std::all_of(runs.begin(), runs.end(), [&](const AtOnceRun &run) { return withinTick(run, tickSeconds); });
    std::vector<std::int64_t> medians;
    for (const CpuSeries &series : perCpu)
        if (series.statistics)
            medians.push_back(series.statistics->medianMhz);
    if (medians.empty())
        return summary;
    summary.amongCpus = statisticsOf(medians);
    summary.singleCpuMhz = summary.amongCpus->medianMhz;
    if (summary.total && *summary.singleCpuMhz > 0)
        summary.multiple =
            roundedTo(static_cast<double>(summary.total->medianMhz) / static_cast<double>(*summary.singleCpuMhz), 3);
    return summary;
}
