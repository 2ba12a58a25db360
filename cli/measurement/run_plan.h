#pragma once

#include <string>
#include <vector>

// The runs a measurement takes: the warm-up runs, then the counted ones,
// on each CPU in turn when it is taken on every CPU, or on all of them at
// once.
struct RunPlan {
    int requestedRuns = 1;  // counted, on each CPU
    int warmupRuns = 0;     // not reported, before the counted ones on each CPU
    // The CPUs measured one after another; empty for one series wherever
    // the scheduler or the pinning puts it.
    std::vector<int> eachCpu;
    // The CPUs that count at the same time, a thread each, in every run;
    // empty unless taken on all CPUs at once.
    std::vector<int> allCpus;
    // At once, each counted run is followed by one on each CPU alone.
    bool alone = false;

    bool atOnce() const { return !allCpus.empty(); }
    int series() const
    {
        return atOnce() ? static_cast<int>(allCpus.size()) : eachCpu.empty() ? 1 : static_cast<int>(eachCpu.size());
    }
    // A run at once gives a counted run of each of its CPUs.
    int countedRuns() const { return requestedRuns * series(); }
    int runsInAll() const { return (warmupRuns + requestedRuns) * series(); }

    // "run 5/8": a counted run by its number among all the counted runs.
    std::string countedRunName(int number) const;
};
