#pragma once

#include <functional>

#include "cli/machine/run_evidence.h"
#include "cli/measurement/run_record.h"
#include "core/run_clock.h"

// One run on the given clock, with the local time it started, how long it
// took by the monotonic clock and the evidence around it. beforeCounting
// runs after the stop time is set, before the loop.
RunRecord measureOneRun(RunClock &clock, const EvidenceReader &evidence, const std::function<void()> &beforeCounting);
