#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/machine/run_evidence.h"
#include "cli/measurement/run_plan.h"
#include "cli/measurement/run_series.h"
#include "core/run_clock.h"

// One run on all CPUs at once: what its threads' counts add up to, and how
// far apart their start and end marks lay.
struct AtOnceRun {
    int number = 0;               // from 1, among the counted runs at once
    std::int64_t iterations = 0;  // the sum of every CPU's count
    std::int64_t mhz = 0;         // that sum scored as one run's count
    double startSkewSeconds = 0;  // the latest start mark less the earliest
    double endSkewSeconds = 0;
};

// What the runs at once count with: one clock that every thread reads (it
// is started once and its loop may run in several threads at a time), an
// evidence reader a CPU of the plan, in its order, and the other hardware
// threads of each CPU's core.
struct AtOnceMachine {
    RunClock &clock;
    std::vector<const EvidenceReader *> evidence;
    std::map<int, std::vector<int>> siblings;
};

// Takes every run of the plan on all its CPUs at once: a thread pinned to
// each, all released by one barrier to count to the same stop time. Each
// CPU's count is a run of its own, flagged by its own evidence; a counted
// run at once reaches the observer whole (atOnceRunEnded), a warm-up run
// as each CPU's warm-up run. Returns why it could not go on, or nothing.
std::optional<std::string> takeRunsAtOnce(const RunPlan &plan, const AtOnceMachine &machine, RunObserver &observer);

// The run at once of its CPUs' runs, which must not be empty.
AtOnceRun atOnceRunOf(int number, const std::vector<RunRecord> &runs);
