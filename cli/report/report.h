#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/machine/conditions.h"
#include "cli/report/per_cpu.h"
#include "cli/measurement/run_record.h"
#include "cli/measurement/run_statistics.h"
#include "cli/report/warnings.h"

// All the runs asked for: the requested runs on each CPU of a measurement
// on every CPU.
inline int totalRuns(int requestedRuns, const std::vector<int> &eachCpu)
{
    return requestedRuns * static_cast<int>(eachCpu.empty() ? 1 : eachCpu.size());
}

// Everything a measurement reports, whatever the format.
struct Report {
    std::string version;
    std::string host;
    std::vector<std::string> commandLine;
    std::string startedUtc;
    std::string endedUtc;
    int requestedRuns = 0;  // on each CPU with --each-cpu
    int warmupRuns = 0;
    // The CPUs measured one after another with --each-cpu; else empty.
    std::vector<int> eachCpu;
    // Ended by a signal before every requested run was counted.
    bool interrupted = false;
    std::vector<RunRecord> runs;  // the counted runs that ended, flagged
    // Of every run, and of the runs not flagged; none without such runs.
    std::optional<RunStatistics> statistics;
    std::optional<RunStatistics> unflaggedStatistics;
    std::vector<CpuSeries> perCpu;  // with --each-cpu
    Conditions conditions;
    std::vector<Warning> warnings;

    std::size_t flaggedRuns() const;
    int totalRuns() const { return ::totalRuns(requestedRuns, eachCpu); }
};
