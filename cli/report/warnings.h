#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/machine/conditions.h"
#include "cli/report/per_cpu.h"
#include "cli/measurement/run_flags.h"
#include "cli/measurement/run_record.h"

// A warning in one line, saying what spoils the measurement and what to do
// about it, with a code that scripts can rely on.
struct Warning {
    std::string code;
    std::string text;
};

// Conditions that spoil a measurement, known before the first run.
std::vector<Warning> conditionWarnings(const Conditions &conditions);

// Runs that other work, the hypervisor, the core's other hardware thread or
// heat disturbed, judged from their evidence.
std::vector<Warning> disturbedRunsWarnings(const std::vector<RunRecord> &runs);

// Runs that spread more than promised; needs 2 runs or more to judge.
std::optional<Warning> spreadWarning(std::size_t runs, std::optional<double> cvPercent, bool pinned);

// CPUs significantly slower than the fastest, in a measurement on every CPU.
std::optional<Warning> slowerCpusWarning(const std::vector<CpuSeries> &perCpu);
