#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/conditions.h"
#include "cli/run_record.h"
#include "cli/statistics.h"
#include "cli/warnings.h"

// Everything a measurement reports, whatever the format.
struct Report {
    std::string version;
    std::string host;
    std::vector<std::string> commandLine;
    std::string startedUtc;
    std::string endedUtc;
    int requestedRuns = 0;
    int warmupRuns = 0;
    // Ended by a signal before every requested run was counted.
    bool interrupted = false;
    std::vector<RunRecord> runs;  // the counted runs that ended, flagged
    // Of every run, and of the runs not flagged; none without such runs.
    std::optional<RunStatistics> statistics;
    std::optional<RunStatistics> unflaggedStatistics;
    Conditions conditions;
    std::vector<Warning> warnings;

    std::size_t flaggedRuns() const;
};
