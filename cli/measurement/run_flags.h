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

// A run is an outlier when it lies further from the median than this many
// median absolute deviations: ten standard deviations of a normal sample,
// the rule hyperfine warns by. A run within the promised spread of the
// median never is.
constexpr double OutlierDeviations = 1.4826 * 10.0;

// Flags a run from its own evidence, as soon as it ends.
void flagDisturbance(RunRecord &run);

// Sets the flags of every run, from its own evidence and from the figures
// of all the runs.
void flagRuns(std::vector<RunRecord> &runs);

// The same, with outliers judged among the runs of the same CPU: a
// measurement on every CPU may hold CPUs of different speeds by design.
void flagRunsOfEachCpu(std::vector<RunRecord> &runs);

// "cpu_share", "steal", "outlier", "busy_sibling", "throttled", "zero_mhz":
// the codes the reports give.
const char *flagCode(RunFlag flag);
// Every code, separated by commas: "cpu_share, steal, ...".
std::string flagCodes();
// The flag of a code, or none.
std::optional<RunFlag> flagNamed(const std::string &code);
