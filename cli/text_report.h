#pragma once

#include <string>
#include <vector>

#include "cli/conditions.h"
#include "cli/run_record.h"
#include "cli/statistics.h"

// "run 2/5: 1483506316 iterations, 119638 MHz"
std::string runLine(int number, int totalRuns, const TRunResult &run);

// The last and average figure, median, minimum, maximum and spread.
std::vector<std::string> summaryLines(const RunStatistics &statistics);

// One condition a line, under the names the JSON report gives them.
std::vector<std::string> conditionLines(const Conditions &conditions);
