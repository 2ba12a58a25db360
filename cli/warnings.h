#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/conditions.h"

// A busy machine: above this 1-minute load per logical CPU before the first
// run, other work takes time from the count.
constexpr double BusyLoadPerCpu = 0.3;

// The spread the program's own text promises, in percent.
constexpr double PromisedSpreadPercent = 1.0;

// Conditions that spoil a measurement, each with what to do about it, in
// one line. Known before the first run.
std::vector<std::string> conditionWarnings(const Conditions &conditions);

// Runs that spread more than promised; needs 3 runs or more to judge.
std::optional<std::string> spreadWarning(int runs, std::optional<double> cvPercent, bool pinned);
