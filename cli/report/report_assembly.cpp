/*
 * Builds a Report from the header known before the first run and from the runs that ended, and
 * derives from it the report of a single CPU. The order of assembly matters. The runs are flagged
 * first, then the statistics, the per-CPU series and the summary at once are computed from the
 * flagged runs, and the warnings come last because they read all of these. reportOfCpu copies a
 * report, drops everything of other CPUs and of the runs at once, and recomputes the statistics
 * from the runs it keeps.
 */
#include "cli/report/report_assembly.h"

#include <algorithm>

#include "cli/measurement/run_flags.h"

std::size_t Report::flaggedRuns() const
{
    return static_cast<std::size_t>(
        std::count_if(runs.begin(), runs.end(), [](const RunRecord &run) { return run.flagged(); }));
}

std::size_t Report::cpuTimeFlaggedRuns() const
{
    return static_cast<std::size_t>(std::count_if(
        runs.begin(), runs.end(), [](const RunRecord &run) { return run.flaggedFor(RunFigure::CpuTime); }));
}

namespace {

void setStatistics(Report &report)
{
    // An empty selector takes every run. {true, nullopt} takes only the unflagged runs of any CPU,
    // and RunFigure::CpuTime takes each run's CPU-time figure instead of its MHz.
    report.statistics = statisticsOfRuns(report.runs, {});
    report.unflaggedStatistics = statisticsOfRuns(report.runs, {true, std::nullopt});
    report.cpuTimeStatistics = statisticsOfRuns(report.runs, {false, std::nullopt, RunFigure::CpuTime});
    report.cpuTimeUnflaggedStatistics = statisticsOfRuns(report.runs, {true, std::nullopt, RunFigure::CpuTime});
}

std::vector<Warning> warningsOf(const Report &report)
{
    // The warnings of the conditions come first, then those the runs themselves give.
    std::vector<Warning> warnings = conditionWarnings(report.conditions);
    for (const Warning &disturbed : disturbedRunsWarnings(report.runs))
        warnings.push_back(disturbed);
    // The spread of all the runs together is warned of only when the runs were not split among
    // CPUs.
    const bool oneSeries = report.perCpu.empty();
    if (oneSeries && report.statistics) {
        if (const auto spread = spreadWarning(report.runs.size(), report.statistics->cvPercent,
                                              report.conditions.pinnedCpu.has_value()))
            warnings.push_back(*spread);
    }
    // Taken on every CPU, the CPUs differ by design: the spread is each
    // one's own.
    const CpuSeries *widest = nullptr;
    // Only the widest spread among the CPUs is warned of, so the per-CPU series give at most one
    // such warning. Series with no coefficient of variation are skipped.
    for (const CpuSeries &series : report.perCpu)
        if (series.statistics && series.statistics->cvPercent &&
            (!widest || *series.statistics->cvPercent > *widest->statistics->cvPercent))
            widest = &series;
    // The third argument is true here because each series was taken on one CPU, as a pinned run
    // is.
    if (widest)
        if (const auto spread = spreadWarning(widest->runs, widest->statistics->cvPercent, true))
            warnings.push_back(*spread);
    if (const auto slower = slowerCpusWarning(report.perCpu))
        warnings.push_back(*slower);
    // Both warnings at once need the summary at once, which only a measurement on all CPUs at once
    // has.
    if (report.atOnce)
        if (const auto skew = skewWarning(report.atOnceRuns, report.atOnce->coarseTickSeconds))
            warnings.push_back(*skew);
    if (report.atOnce)
        for (const Warning &lost : lostAtOnceWarnings(report.atOnce->alone))
            warnings.push_back(lost);
    if (oneSeries)
        if (const auto cause = spreadCauseWarning(report.runs, report.statistics, report.cpuTimeStatistics))
            warnings.push_back(*cause);
    return warnings;
}

}  // namespace

Report assembleReport(const MeasurementHeader &header, std::vector<RunRecord> runs, bool interrupted,
                      std::time_t endedAt, std::vector<RunRecord> warmupRuns, std::vector<AtOnceRun> atOnceRuns,
                      std::vector<RunRecord> aloneRuns)
{
    Report report;
    report.program = header.program;
    report.version = header.version;
    report.host = header.host;
    report.commandLine = header.commandLine;
    report.startedAt = header.startedAt;
    report.endedAt = endedAt;
    report.plan = header.plan;
    report.interrupted = interrupted;
    report.conditions = header.conditions;
    report.characterSet = header.characterSet;
    report.warmupRuns = std::move(warmupRuns);

    // At once, the CPUs are all of them; otherwise they are the CPUs taken in turn, and none for a
    // single series.
    const std::vector<int> &cpus = report.plan.atOnce() ? report.plan.allCpus : report.plan.eachCpu;
    // The flags must be set before the statistics and the per-CPU series read them.
    if (cpus.empty())
        flagRuns(runs);
    else
        flagRunsOfEachCpu(runs);
    report.runs = std::move(runs);
    setStatistics(report);
    report.perCpu = perCpuSeries(report.runs, cpus);
    if (report.plan.atOnce()) {
        report.atOnceRuns = std::move(atOnceRuns);
        // This runs while aloneRuns still holds the runs, because the summary and alonePerCpu read
        // them before the move below.
        report.atOnce =
            atOnceSummary(cpus, header.coarseTickSeconds, report.atOnceRuns, report.perCpu, report.runs, aloneRuns);
        report.atOnce->siblings = header.siblings;
        report.alonePerCpu = perCpuSeries(aloneRuns, cpus);
        // Moved last, since both lines above read aloneRuns.
        report.aloneRuns = std::move(aloneRuns);
    }
    // Last of all, because the warnings read the statistics, the series and the summary at once.
    report.warnings = warningsOf(report);
    return report;
}

Report reportOfCpu(const Report &report, int cpu)
{
    Report part = report;
    // With the CPUs of the plan cleared, the part reads as a single series, and no format shows
    // per-CPU or at-once sections for it.
    part.plan.eachCpu.clear();
    part.plan.allCpus.clear();
    part.perCpu.clear();
    part.atOnceRuns.clear();
    part.atOnce.reset();
    part.aloneRuns.clear();
    part.alonePerCpu.clear();
    part.runs.clear();
    part.warmupRuns.clear();
    // Runs are picked by the CPU they ran on, and they keep the flags the whole report gave them.
    // The conditions and the warnings stay those of the whole report.
    for (const RunRecord &run : report.runs)
        if (run.evidence.cpu == cpu)
            part.runs.push_back(run);
    for (const RunRecord &run : report.warmupRuns)
        if (run.evidence.cpu == cpu)
            part.warmupRuns.push_back(run);
    setStatistics(part);
    return part;
}
