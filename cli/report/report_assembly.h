#pragma once

#include <string>
#include <vector>

#include "cli/report/report.h"

// What is known of a measurement before its first run.
struct MeasurementHeader {
    std::string version;
    std::string host;
    std::vector<std::string> commandLine;
    std::string startedUtc;
    int requestedRuns = 0;
    int warmupRuns = 0;
    std::vector<int> eachCpu;
    Conditions conditions;  // read before the first run
};

// The report of the runs that ended: flags, statistics and the warnings
// that the runs themselves give, after those of the conditions.
Report assembleReport(const MeasurementHeader &header, std::vector<RunRecord> runs, bool interrupted);

// The part of a measurement on every CPU that one CPU took: its runs and
// their figures, with the rest of the report as it is.
Report reportOfCpu(const Report &report, int cpu);

// Hostname of the machine, empty when it has none.
std::string hostName();
