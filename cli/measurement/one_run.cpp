#include "cli/measurement/one_run.h"

#include <cmath>

#include "cli/measurement/cpu_time_figure.h"
#include "cli/measurement/timestamps.h"
#include "cli/stats/rounding.h"
#include "core/timed_run.h"

RunRecord measureOneRun(RunClock &clock, const EvidenceReader &evidence, const std::function<void()> &beforeCounting)
{
    RunRecord record;
    record.started = localIsoTimestamp(std::time(nullptr));
    // /proc and /sys outside the marks: reading them is no part of the run.
    const EvidenceReader::MachineSample before = evidence.sampleMachine();
    const EvidenceReader::Mark start = evidence.mark();
    record.result = performRun(clock, beforeCounting);
    const EvidenceReader::Mark end = evidence.mark();
    const EvidenceReader::MachineSample after = evidence.sampleMachine();
    setEvidence(record, evidence, start, end, before, after);
    return record;
}

void setEvidence(RunRecord &record, const EvidenceReader &evidence, const EvidenceReader::Mark &start,
                 const EvidenceReader::Mark &end, const EvidenceReader::MachineSample &before,
                 const EvidenceReader::MachineSample &after)
{
    record.evidence = evidence.between(start, end, before, after);
    const double seconds = end.wallSeconds - start.wallSeconds;
    record.seconds = roundedTo(seconds, 3);
    record.iterationsPerSecond =
        seconds > 0 ? std::llround(static_cast<double>(record.result.Iterations) / seconds) : 0;
    // From the CPU time as the report keeps it, so that a reader of the
    // report finds the same figure.
    setThreadCpuSeconds(record, record.evidence.threadCpuSeconds);
}
