#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "cli/measurement/run_record.h"

// Reads what the calling thread and its CPU went through, once at a run's
// start and once at its end, never in between: the counting loop does no
// work for it. /proc and /sys are read under the given root, which ends in
// a slash ("/" for the machine itself; a folder laid out like them in
// tests).
class EvidenceReader {
public:
    // The state of the calling thread and of the CPUs at one moment.
    struct Mark {
        double wallSeconds = 0;  // monotonic
        double cpuSeconds = 0;   // the calling thread's
        std::int64_t involuntarySwitches = 0;
        int cpu = -1;
        std::map<int, std::int64_t> stealTicks;  // by CPU; empty without /proc/stat
    };

    explicit EvidenceReader(std::string root = "/");
    virtual ~EvidenceReader() = default;

    virtual Mark mark() const;
    RunEvidence between(const Mark &start, const Mark &end) const;

protected:
    std::map<int, std::int64_t> stealTicks() const;

private:
    std::optional<double> cpuMhz(int cpu) const;

    std::string root;
    long ticksPerSecond;
};
