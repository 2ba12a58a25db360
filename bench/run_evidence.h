#pragma once

#include <sys/resource.h>

#include <ctime>

// What tells a disturbed run from a loop that spreads by itself: how much of
// the run's wall time the counting itself had the CPU, how often it was
// preempted, and how much time the hypervisor took from its CPU.
struct RunEvidence {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    long involuntarySwitches = 0;
    double stealSeconds = 0;

    double cpuShare() const { return wallSeconds > 0 ? cpuSeconds / wallSeconds : 0; }
    double stealShare() const { return wallSeconds > 0 ? stealSeconds / wallSeconds : 0; }
};

// Steal time of one CPU so far, from /proc/stat; 0 where it is not given.
double stealSecondsOf(int cpu);

// Records the evidence of a run on the calling thread, which stays on the
// given CPU: construct just before the run, call finish() just after it.
class ThreadEvidence {
public:
    explicit ThreadEvidence(int cpu);
    RunEvidence finish() const;

private:
    int cpu;
    timespec wallFrom{}, cpuFrom{};
    rusage usageFrom{};
    double stealFrom = 0;
};
