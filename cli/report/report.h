#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "cli/machine/conditions.h"
#include "cli/measurement/run_plan.h"
#include "cli/measurement/run_record.h"
#include "cli/measurement/run_statistics.h"
#include "cli/report/at_once.h"
#include "cli/report/per_cpu.h"
#include "cli/report/sparkline.h"
#include "cli/report/warnings.h"

// Everything a measurement reports, whatever the format.
struct Report {
    std::string program;  // the name of the program that measured
    std::string version;
    std::string host;
    std::vector<std::string> commandLine;
    std::time_t startedAt = 0;
    std::time_t endedAt = 0;
    RunPlan plan;
    // Ended by a signal before every requested run was counted.
    bool interrupted = false;
    std::vector<RunRecord> runs;  // the counted runs that ended, flagged
    // The warm-up runs that ended, in the order taken, each numbered among
    // its CPU's warm-up runs: not counted, only drawn.
    std::vector<RunRecord> warmupRuns;
    // Of every run, and of the runs not flagged; none without such runs.
    std::optional<RunStatistics> statistics;
    std::optional<RunStatistics> unflaggedStatistics;
    // The same of the runs' CPU-time figures, unflagged by their own flags.
    std::optional<RunStatistics> cpuTimeStatistics;
    std::optional<RunStatistics> cpuTimeUnflaggedStatistics;
    std::vector<CpuSeries> perCpu;  // when taken on every CPU, in turn or at once
    // Taken on all CPUs at once: the runs at once that ended, in order, and
    // what they say of the whole processor.
    std::vector<AtOnceRun> atOnceRuns;
    std::optional<AtOnceSummary> atOnce;
    // The runs of each CPU alone between the runs at once, in the order
    // taken, flagged as they ended; and their figures for each CPU.
    std::vector<RunRecord> aloneRuns;
    std::vector<CpuSeries> alonePerCpu;
    Conditions conditions;
    std::vector<Warning> warnings;
    // Of the locale the report is written in: the text and Markdown
    // reports draw their sparkline with it.
    CharacterSet characterSet = CharacterSet::Ascii;

    std::size_t flaggedRuns() const;
    std::size_t cpuTimeFlaggedRuns() const;
    // The report's median, 0 without runs.
    double medianMhz() const { return statistics ? static_cast<double>(statistics->medianMhz) : 0; }
};
