#include "cli/measurement/run_flags.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>

#include "cli/stats/order_statistics.h"

void flagDisturbance(RunRecord &run)
{
    std::vector<RunFlag> &wall = run.flags, &cpuTime = run.cpuTimeFlags;
    wall.clear();
    cpuTime.clear();
    const RunEvidence &evidence = run.evidence;
    if (evidence.cpuShare < LowestTrustedCpuShare)
        wall.push_back(RunFlag::LowCpuShare);
    if (evidence.stealSeconds && run.seconds > 0 && *evidence.stealSeconds / run.seconds > HighestTrustedStealShare)
        wall.push_back(RunFlag::StolenTime);
    for (std::vector<RunFlag> *flags : {&wall, &cpuTime}) {
        if (evidence.siblingBusyShare > HighestTrustedSiblingShare && !run.siblingsCountedToo)
            flags->push_back(RunFlag::BusySibling);
        if (evidence.throttleEvents > 0)
            flags->push_back(RunFlag::Throttled);
    }
    if (evidence.cpuMhz && evidence.cpuMhzAtStart && *evidence.cpuMhzAtStart > 0 &&
        std::fabs(*evidence.cpuMhz / *evidence.cpuMhzAtStart - 1) > HighestTrustedFrequencyChange)
        cpuTime.push_back(RunFlag::FrequencyChange);
    // No ratio takes a figure of 0, and no median of such runs says anything.
    if (run.result.Mhz <= 0)
        wall.push_back(RunFlag::ZeroMhz);
    if (run.cpuTimeMhz <= 0)
        cpuTime.push_back(RunFlag::ZeroMhz);
    if (evidence.threadCpuSeconds < FewestCpuSecondsForAFigure) {
        wall.push_back(RunFlag::ShortCpuTime);
        cpuTime.push_back(RunFlag::ShortCpuTime);
    }
}

namespace {

// Flags the outliers of one figure among a group of runs.
void flagOutliers(const std::vector<RunRecord *> &group, RunFigure figure)
{
    std::vector<double> figures;
    for (const RunRecord *run : group)
        figures.push_back(static_cast<double>(run->mhzOf(figure)));
    const double middle = median(figures);
    // A run within the promised spread of the median is never an outlier,
    // however alike the other runs are: the figures are whole MHz, and runs
    // that all give the same figure have no deviation at all.
    const double smallest = PromisedSpreadPercent / 100.0 * middle / OutlierDeviations;
    const double deviation = std::max(medianAbsoluteDeviation(figures, middle), std::max(smallest, DBL_EPSILON));

    for (RunRecord *run : group) {
        const double mhz = static_cast<double>(run->mhzOf(figure));
        std::optional<double> &off = figure == RunFigure::Wall ? run->offMedian : run->cpuTimeOffMedian;
        off.reset();
        if (std::fabs(mhz - middle) / deviation > OutlierDeviations) {
            (figure == RunFigure::Wall ? run->flags : run->cpuTimeFlags).push_back(RunFlag::Outlier);
            off = middle > 0 ? mhz / middle - 1 : 0;
        }
    }
}

// Flags a group of runs judged together: each by its own evidence, and the
// outliers among them by each figure.
void flagGroup(const std::vector<RunRecord *> &group)
{
    if (group.empty())
        return;
    for (RunRecord *run : group)
        flagDisturbance(*run);
    flagOutliers(group, RunFigure::Wall);
    flagOutliers(group, RunFigure::CpuTime);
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

namespace {

// clang-format off
const std::pair<RunFlag, const char *> FlagCodes[] = {
    {RunFlag::LowCpuShare, "cpu_share"},
    {RunFlag::StolenTime, "steal"},
    {RunFlag::Outlier, "outlier"},
    {RunFlag::BusySibling, "busy_sibling"},
    {RunFlag::Throttled, "throttled"},
    {RunFlag::ZeroMhz, "zero_mhz"},
    {RunFlag::ShortCpuTime, "short_cpu_time"},
    {RunFlag::FrequencyChange, "frequency_change"},
};
// clang-format on

}  // namespace

const char *flagCode(RunFlag flag)
{
    for (const auto &[known, code] : FlagCodes)
        if (known == flag)
            return code;
    return "";
}

std::string flagCodes()
{
    std::string codes;
    for (const auto &[flag, code] : FlagCodes)
        codes += (codes.empty() ? "" : ", ") + std::string(code);
    return codes;
}

std::optional<RunFlag> flagNamed(const std::string &code)
{
    for (const auto &[flag, known] : FlagCodes)
        if (code == known)
            return flag;
    return std::nullopt;
}
