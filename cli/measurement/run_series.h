#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/machine/run_evidence.h"
#include "cli/measurement/run_plan.h"
#include "cli/measurement/run_record.h"
#include "core/run_clock.h"

struct AtOnceRun;

// Hears of every run of a series as it is taken.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    // Before the run counts: "CPU 1 run 5/8" or "warm-up 1/2", and how
    // many runs, warm-up runs included, follow it.
    virtual void runStarting(const std::string &label, int runsAfter) = 0;
    // After every run, warm-up runs included.
    virtual void runFinished() = 0;
    // A counted run, numbered and flagged by its own evidence.
    virtual void countedRunEnded(RunRecord run) = 0;
    // A warm-up run, numbered among the warm-up runs of its CPU, not flagged.
    virtual void warmupRunEnded(RunRecord run) = 0;
    // A counted run on all CPUs at once: each CPU's run, as above, and the
    // run they make together.
    virtual void atOnceRunEnded(std::vector<RunRecord> runs, const AtOnceRun &run);
    // A run of one CPU alone between the runs at once, flagged as a run is.
    virtual void aloneRunEnded(RunRecord run);
};

// Takes every run of the plan, pinned to each of its CPUs in turn. Returns
// why it could not go on, or nothing.
std::optional<std::string> takeRuns(const RunPlan &plan, RunClock &clock, const EvidenceReader &evidence,
                                    RunObserver &observer);
