#pragma once

#include <functional>

#include "cli/machine/run_evidence.h"
#include "cli/measurement/run_record.h"
#include "core/run_clock.h"

// One run on the given clock, with the local time it started, how long it
// took by the monotonic clock and the evidence around it. beforeCounting
// runs after the stop time is set, before the loop.
RunRecord measureOneRun(RunClock &clock, const EvidenceReader &evidence, const std::function<void()> &beforeCounting);

// The evidence of a run whose count is in the record, from its marks and
// the samples around them, with its duration, rate and CPU-time figure.
void setEvidence(RunRecord &record, const EvidenceReader &evidence, const EvidenceReader::Mark &start,
                 const EvidenceReader::Mark &end, const EvidenceReader::MachineSample &before,
                 const EvidenceReader::MachineSample &after);
