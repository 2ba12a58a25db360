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
    // The counting thread had too little CPU time for either figure to mean
    // anything.
    ShortCpuTime,
    // The CPU's frequency at the run's end differs from its start.
    FrequencyChange,
};

// The two figures of a run: the count of its 10 seconds, the headline, and
// the count it would have reached in 10 seconds of the counting thread's
// CPU time, which time lost to other work does not lower.
enum class RunFigure { Wall, CpuTime };

// One run as the reports give it.
struct RunRecord {
    // From 1: a counted run's among all the counted runs, a warm-up run's
    // among the warm-up runs of its CPU; a run alone's among the runs
    // alone, which is that of its CPU's count in the run at once before it.
    int number = 0;
    TRunResult result;
    std::string started;  // local time, ISO 8601 with the UTC offset
    double seconds = 0;   // by the monotonic clock, to the millisecond
    std::int64_t iterationsPerSecond = 0;
    RunEvidence evidence;
    // The run's CPU-time figure, scored as the headline is; 0 without CPU
    // time.
    std::int64_t cpuTimeMhz = 0;
    // What spoils the headline figure, and what spoils the CPU-time figure.
    std::vector<RunFlag> flags;
    std::vector<RunFlag> cpuTimeFlags;
    // Of an outlier: its figure over the median of the runs it was judged
    // among, less one.
    std::optional<double> offMedian;
    std::optional<double> cpuTimeOffMedian;
    // Of a run counted on all CPUs at once: which of those runs it was part
    // of, from 1 (0 for a run counted alone), and its thread's start and
    // end marks, in seconds after the earliest start mark of that run.
    int atOnceRun = 0;
    // Counted alone, after the run at once of that number.
    bool alone = false;
    double startMark = 0;
    double endMark = 0;
    // Every other hardware thread of its core counted at the same time: a
    // busy sibling is the measurement's own, no disturbance.
    bool siblingsCountedToo = false;

    // Of the headline figure.
    bool flagged() const { return !flags.empty(); }
    std::int64_t mhzOf(RunFigure figure) const { return figure == RunFigure::Wall ? result.Mhz : cpuTimeMhz; }
    const std::vector<RunFlag> &flagsOf(RunFigure figure) const
    {
        return figure == RunFigure::Wall ? flags : cpuTimeFlags;
    }
    bool flaggedFor(RunFigure figure) const { return !flagsOf(figure).empty(); }
};
