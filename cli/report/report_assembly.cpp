#include "cli/report/report_assembly.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <ctime>

#include "cli/measurement/one_run.h"
#include "cli/measurement/run_flags.h"
#include "cli/report/warnings.h"

std::size_t Report::flaggedRuns() const
{
    return static_cast<std::size_t>(
        std::count_if(runs.begin(), runs.end(), [](const RunRecord &run) { return run.flagged(); }));
}

namespace {

std::optional<RunStatistics> statisticsOfRuns(const std::vector<RunRecord> &runs, bool unflaggedOnly)
{
    std::vector<std::int64_t> figures;
    for (const RunRecord &run : runs)
        if (!unflaggedOnly || !run.flagged())
            figures.push_back(run.result.Mhz);
    if (figures.empty())
        return std::nullopt;
    return statisticsOf(figures);
}

}  // namespace

Report assembleReport(const MeasurementHeader &header, std::vector<RunRecord> runs, bool interrupted)
{
    Report report;
    report.version = header.version;
    report.host = header.host;
    report.commandLine = header.commandLine;
    report.startedUtc = header.startedUtc;
    report.endedUtc = utcIsoTimestamp(std::time(nullptr));
    report.requestedRuns = header.requestedRuns;
    report.warmupRuns = header.warmupRuns;
    report.eachCpu = header.eachCpu;
    report.interrupted = interrupted;
    report.conditions = header.conditions;

    if (report.eachCpu.empty())
        flagRuns(runs);
    else
        flagRunsOfEachCpu(runs);
    report.runs = std::move(runs);
    report.statistics = statisticsOfRuns(report.runs, false);
    report.unflaggedStatistics = statisticsOfRuns(report.runs, true);
    report.perCpu = perCpuSeries(report.runs, report.eachCpu);

    report.warnings = conditionWarnings(report.conditions);
    if (const auto busy = disturbedRunsWarning(report.runs))
        report.warnings.push_back(*busy);
    if (report.eachCpu.empty() && report.statistics) {
        if (const auto spread = spreadWarning(report.runs.size(), report.statistics->cvPercent,
                                              report.conditions.pinnedCpu.has_value()))
            report.warnings.push_back(*spread);
    }
    // Taken on every CPU, the CPUs differ by design: the spread is each
    // one's own.
    std::optional<double> widest;
    std::size_t widestRuns = 0;
    for (const CpuSeries &series : report.perCpu)
        if (series.statistics && series.statistics->cvPercent && (!widest || *series.statistics->cvPercent > *widest))
            widest = series.statistics->cvPercent, widestRuns = series.runs;
    if (widest)
        if (const auto spread = spreadWarning(widestRuns, widest, true))
            report.warnings.push_back(*spread);
    if (const auto slower = slowerCpusWarning(report.perCpu))
        report.warnings.push_back(*slower);
    return report;
}

Report reportOfCpu(const Report &report, int cpu)
{
    Report part = report;
    part.eachCpu.clear();
    part.perCpu.clear();
    part.runs.clear();
    for (const RunRecord &run : report.runs)
        if (run.evidence.cpu == cpu)
            part.runs.push_back(run);
    part.statistics = statisticsOfRuns(part.runs, false);
    part.unflaggedStatistics = statisticsOfRuns(part.runs, true);
    return part;
}

std::string hostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}
