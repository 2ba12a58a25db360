#pragma once

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "cli/report/report.h"

// What is known of a measurement before its first run.
struct MeasurementHeader {
    std::string program;
    std::string version;
    std::string host;
    std::vector<std::string> commandLine;
    std::time_t startedAt = 0;
    RunPlan plan;
    Conditions conditions;         // read before the first run
    double coarseTickSeconds = 0;  // the clock's tick the counts stop by; 0 where unknown
    // On all CPUs at once: each CPU's other hardware threads of its core.
    std::map<int, std::vector<int>> siblings;
    CharacterSet characterSet = CharacterSet::Ascii;
};

// The report of the runs that ended: flags, statistics and the warnings
// that the runs themselves give, after those of the conditions. The
// warm-up runs are kept as they are, for the reports that draw them; the
// runs at once are those the runs of a measurement on all CPUs at once made.
Report assembleReport(const MeasurementHeader &header, std::vector<RunRecord> runs, bool interrupted,
                      std::time_t endedAt, std::vector<RunRecord> warmupRuns = {},
                      std::vector<AtOnceRun> atOnceRuns = {}, std::vector<RunRecord> aloneRuns = {});

// The part of a measurement on every CPU that one CPU took: its runs and
// their figures, with the rest of the report as it is.
Report reportOfCpu(const Report &report, int cpu);
