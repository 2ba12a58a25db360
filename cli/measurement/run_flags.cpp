#include "cli/measurement/run_flags.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>

#include "cli/stats/order_statistics.h"

void flagDisturbance(RunRecord &run)
{
    run.flags.clear();
    if (run.evidence.cpuShare < LowestTrustedCpuShare)
        run.flags.push_back(RunFlag::LowCpuShare);
    if (run.evidence.stealSeconds && run.seconds > 0 &&
        *run.evidence.stealSeconds / run.seconds > HighestTrustedStealShare)
        run.flags.push_back(RunFlag::StolenTime);
    if (run.evidence.siblingBusyShare > HighestTrustedSiblingShare)
        run.flags.push_back(RunFlag::BusySibling);
    if (run.evidence.throttleEvents > 0)
        run.flags.push_back(RunFlag::Throttled);
    // No ratio takes a figure of 0, and no median of such runs says anything.
    if (run.result.Mhz <= 0)
        run.flags.push_back(RunFlag::ZeroMhz);
}

namespace {

// Flags a group of runs judged together: each by its own evidence, and the
// outliers among them.
void flagGroup(const std::vector<RunRecord *> &group)
{
    std::vector<double> figures;
    for (const RunRecord *run : group)
        figures.push_back(static_cast<double>(run->result.Mhz));
    if (figures.empty())
        return;
    const double middle = median(figures);
    // A run within the promised spread of the median is never an outlier,
    // however alike the other runs are: the figures are whole MHz, and runs
    // that all give the same figure have no deviation at all.
    const double smallest = PromisedSpreadPercent / 100.0 * middle / OutlierDeviations;
    const double deviation = std::max(medianAbsoluteDeviation(figures, middle), std::max(smallest, DBL_EPSILON));

    for (RunRecord *run : group) {
        flagDisturbance(*run);
        run->offMedian.reset();
        if (std::fabs(static_cast<double>(run->result.Mhz) - middle) / deviation > OutlierDeviations) {
            run->flags.push_back(RunFlag::Outlier);
            run->offMedian = middle > 0 ? static_cast<double>(run->result.Mhz) / middle - 1 : 0;
        }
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

namespace {

// clang-format off
const std::pair<RunFlag, const char *> FlagCodes[] = {
    {RunFlag::LowCpuShare, "cpu_share"},
    {RunFlag::StolenTime, "steal"},
    {RunFlag::Outlier, "outlier"},
    {RunFlag::BusySibling, "busy_sibling"},
    {RunFlag::Throttled, "throttled"},
    {RunFlag::ZeroMhz, "zero_mhz"},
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
