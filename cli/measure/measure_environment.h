#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/machine/clocks.h"
#include "cli/machine/cpu_affinity.h"
#include "cli/machine/host_name.h"
#include "cli/machine/run_evidence.h"
#include "cli/machine/system_files.h"
#include "core/run_clock.h"

// What the measurement measures with: the machine's own clock, CPUs, host
// name and /proc and /sys, or stand-ins for them in tests.
struct MeasureEnvironment {
    bool standardOutputClosed = false;  // at the start, as holdClosedStandardStreams() tells
    SystemFiles files;
    // A clock for every run; on all CPUs at once, one for all the threads.
    std::function<std::unique_ptr<RunClock>()> makeClock = [] { return std::make_unique<SystemRunClock>(); };
    std::function<std::unique_ptr<EvidenceReader>(const SystemFiles &files, bool namesProcesses)> makeEvidence =
        [](const SystemFiles &files, bool namesProcesses) {
            return std::make_unique<EvidenceReader>(files, namesProcesses);
        };
    std::function<std::string()> hostName = [] { return ::hostName(); };
    std::function<std::vector<int>()> allowedCpus = [] { return ::allowedCpus(); };
    std::function<double()> coarseTickSeconds = [] { return coarseClockTickSeconds(); };
};
