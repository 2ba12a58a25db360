#pragma once

#include <optional>

#include "cli/measurement/run_record.h"

// One run of the peer benchmark, `sysbench cpu --threads=1`, pinned to a CPU.
struct PeerRun {
    double eventsPerSecond = 0;
    RunEvidence evidence;  // of the sysbench process, all its threads
    double seconds = 0;
};

// Empty when sysbench is missing or does not give its figure.
std::optional<PeerRun> runSysbenchCpu(int cpu, int runSeconds);
