#pragma once

#include <string>

#include "cli/measurement/run_record.h"

// Why a run was flagged, in a few words: "CPU share 91.2 % (below 98 %)".
std::string flagReason(const RunRecord &run, RunFlag flag, double medianMhz);

// Every reason of a flagged run, separated by semicolons.
std::string flagReasons(const RunRecord &run, double medianMhz);
