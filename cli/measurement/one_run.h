#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "cli/machine/run_evidence.h"
#include "cli/measurement/run_record.h"
#include "core/run_clock.h"

// One run on the given clock, with the local time it started, how long it
// took by the monotonic clock and the evidence around it. beforeCounting
// runs after the stop time is set, before the loop.
RunRecord measureOneRun(RunClock &clock, const EvidenceReader &evidence, const std::function<void()> &beforeCounting);

// "2026-12-16T05:50:13+03:00"; in UTC, "2026-12-16T02:50:13Z", where the
// local offset has no ISO 8601 form (24 hours or more, or seconds).
std::string localIsoTimestamp(std::time_t time);
std::string utcIsoTimestamp(std::time_t time);
