#include "cli/measurement/run_flags.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string percent(double share, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f %%", decimals, share * 100.0);
    return text;
}

}  // namespace

void flagDisturbance(RunRecord &run)
{
    run.flags.clear();
    if (run.evidence.cpuShare < LowestTrustedCpuShare)
        run.flags.push_back(RunFlag::LowCpuShare);
    if (run.evidence.stealSeconds && run.seconds > 0 &&
        *run.evidence.stealSeconds / run.seconds > HighestTrustedStealShare)
        run.flags.push_back(RunFlag::StolenTime);
}

namespace {

// Flags a group of runs judged together: each by its own evidence, and the
// outliers among them.
void flagGroup(const std::vector<RunRecord *> &group)
{
    std::vector<double> figures;
    for (const RunRecord *run : group)
        figures.push_back(static_cast<double>(run->result.Mhz));
    const double middle = figures.empty() ? 0 : median(figures);
    std::vector<double> deviations;
    for (double figure : figures)
        deviations.push_back(std::fabs(figure - middle));
    // A run within the promised spread of the median is never an outlier,
    // however alike the other runs are: the figures are whole MHz, and runs
    // that all give the same figure have no deviation at all.
    const double smallest = PromisedSpreadPercent / 100.0 * middle / OutlierDeviations;
    const double deviation = std::max(deviations.empty() ? 0 : median(deviations), std::max(smallest, DBL_EPSILON));

    for (RunRecord *run : group) {
        flagDisturbance(*run);
        if (std::fabs(static_cast<double>(run->result.Mhz) - middle) / deviation > OutlierDeviations)
            run->flags.push_back(RunFlag::Outlier);
    }
}

}  // namespace

void flagRuns(std::vector<RunRecord> &runs)
{
    std::vector<RunRecord *> all;
    for (RunRecord &run : runs)
        all.push_back(&run);
    flagGroup(all);
}

void flagRunsOfEachCpu(std::vector<RunRecord> &runs)
{
    std::map<int, std::vector<RunRecord *>> byCpu;
    for (RunRecord &run : runs)
        byCpu[run.evidence.cpu].push_back(&run);
    for (const auto &[cpu, group] : byCpu)
        flagGroup(group);
}

const char *flagCode(RunFlag flag)
{
    switch (flag) {
    case RunFlag::LowCpuShare:
        return "cpu_share";
    case RunFlag::StolenTime:
        return "steal";
    case RunFlag::Outlier:
        return "outlier";
    }
    return "";
}

std::string flagReason(const RunRecord &run, RunFlag flag, double medianMhz)
{
    switch (flag) {
    case RunFlag::LowCpuShare:
        return "CPU share " + percent(run.evidence.cpuShare, 1) + " (below " + percent(LowestTrustedCpuShare, 0) + ")";
    case RunFlag::StolenTime: {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f s", run.evidence.stealSeconds.value_or(0));
        return std::string("steal ") + seconds + " (" +
               percent(run.evidence.stealSeconds.value_or(0) / run.seconds, 1) + " of the run)";
    }
    case RunFlag::Outlier: {
        const double off = medianMhz > 0 ? static_cast<double>(run.result.Mhz) / medianMhz - 1 : 0;
        return "outlier (" + percent(std::fabs(off), 1) + (off < 0 ? " below" : " above") + " the median)";
    }
    }
    return "";
}
