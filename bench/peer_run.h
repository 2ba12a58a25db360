#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/measurement/run_record.h"

// A program run as a child pinned to a CPU, with what it wrote and the
// evidence of its run.
struct ChildRun {
    std::string output;          // its standard output
    RunEvidence evidence;        // of the child, all its threads
    double seconds = 0;          // from its start to its end
    long minorFaults = 0, majorFaults = 0;
};

// Empty when the program cannot be started or does not exit 0.
std::optional<ChildRun> runPinnedChild(int cpu, const std::vector<std::string> &arguments);

// One run of the peer benchmark, `sysbench cpu --threads=1`: events per
// second, or empty when sysbench is missing or gives no figure.
std::optional<double> sysbenchEventsPerSecond(const ChildRun &run);
std::vector<std::string> sysbenchCpuArguments(int runSeconds);

// The count of one `skoroschet-cli -n 1 --cpu N --format csv` run, or empty.
std::optional<double> programFileIterations(const ChildRun &run);
std::vector<std::string> programFileArguments(const std::string &program, int cpu);
