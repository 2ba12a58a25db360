#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/measurement/run_record.h"

// The spread the desktop program's own text promises, in percent.
constexpr double PromisedSpreadPercent = 1.0;

// A run is disturbed when it lost more than this share of its wall time,
// to other work on its CPU or to the hypervisor.
constexpr double LowestTrustedCpuShare = 0.98;
constexpr double HighestTrustedStealShare = 0.01;
// The other hardware thread of the core shares its units with the count.
constexpr double HighestTrustedSiblingShare = 0.10;

// Under a second of the counting thread's CPU time, a few milliseconds of
// the clock's granularity or a start that took long are a large share of it.
constexpr double FewestCpuSecondsForAFigure = 1.0;
// A change of frequency between the run's start and end by more than this
// share: the CPU did not count at one speed.
constexpr double HighestTrustedFrequencyChange = 0.05;

// A run is an outlier when it lies further from the median than this many
// median absolute deviations: ten standard deviations of a normal sample,
// the rule hyperfine warns by. A run within the promised spread of the
// median never is.
constexpr double OutlierDeviations = 1.4826 * 10.0;

// Flags a run's two figures from its own evidence, as soon as it ends. Time
// lost to other work flags the headline figure only: the CPU-time figure
// takes it out. What slows the CPU itself flags the CPU-time figure.
void flagDisturbance(RunRecord &run);

// Sets the flags of every run, from its own evidence and from the figures
// of all the runs.
void flagRuns(std::vector<RunRecord> &runs);

// The same, with outliers judged among the runs of the same CPU: a
// measurement on every CPU may hold CPUs of different speeds by design.
void flagRunsOfEachCpu(std::vector<RunRecord> &runs);

// "cpu_share", "steal", "outlier", "busy_sibling", "throttled", "zero_mhz",
// "short_cpu_time", "frequency_change": the codes the reports give.
const char *flagCode(RunFlag flag);
// Every code, separated by commas: "cpu_share, steal, ...".
std::string flagCodes();
// The flag of a code, or none.
std::optional<RunFlag> flagNamed(const std::string &code);
