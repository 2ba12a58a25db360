#pragma once

#include <string>

#include "cli/report/report.h"

// "run 2/5: 1483506316 iterations, 119638 equivalent MHz, CPU 1, CPU share
// 99.9 %", and the reasons known at the run's end when it is flagged.
std::string runLine(const RunRecord &run, int totalRuns, double medianMhz = 0);

// What follows the run lines: the summary, the flagged runs, the
// conditions and the warnings.
std::string textReportTail(const Report &report);

// The whole text document: the run lines and the tail.
std::string textReport(const Report &report);
