#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/machine/run_evidence.h"
#include "core/run_result.h"

// Why a run's figure cannot be trusted.
enum class RunFlag {
    LowCpuShare,  // other work took the counting CPU
    StolenTime,   // the hypervisor gave the CPU to another guest
    Outlier,      // far from the other runs by the median absolute deviation
    BusySibling,  // the other hardware thread of the counting core was busy
    Throttled,    // the counting CPU was throttled for heat
    ZeroMhz,      // too few iterations for a figure: the clock ran fast
};

// One run as the reports give it.
struct RunRecord {
    // From 1: a counted run's among all the counted runs, a warm-up run's
    // among the warm-up runs of its CPU.
    int number = 0;
    TRunResult result;
    std::string started;  // local time, ISO 8601 with the UTC offset
    double seconds = 0;   // by the monotonic clock, to the millisecond
    std::int64_t iterationsPerSecond = 0;
    RunEvidence evidence;
    std::vector<RunFlag> flags;
    // Of an outlier: its figure over the median of the runs it was judged
    // among, less one.
    std::optional<double> offMedian;

    bool flagged() const { return !flags.empty(); }
};
