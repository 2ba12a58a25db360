#pragma once

#include <string>
#include <vector>

#include "cli/measurement/run_record.h"

// What the flag says of a run, in a word or two for a table's cell: "low
// CPU share", "outlier".
std::string flagName(RunFlag flag);

// Why a run was flagged, in a few words: "CPU share 91.2 % (below 98 %;
// make 1.8 s, cc1plus 1.2 s)", naming the busiest other processes where
// other work took from the run.
// The figure names which of the run's outliers is meant.
std::string flagReason(const RunRecord &run, RunFlag flag, RunFigure figure = RunFigure::Wall);

// Every reason of a figure's flags, separated by semicolons.
std::string flagReasons(const RunRecord &run, RunFigure figure = RunFigure::Wall);

// "make 1.8 s, cc1plus 1.2 s", or without names "other processes 3.0 s";
// empty for none.
std::string processSecondsText(const std::vector<ProcessSeconds> &processes);
