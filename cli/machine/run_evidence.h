#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "cli/machine/system_files.h"

// What a disturbed run leaves behind, read at its start and end only.
struct RunEvidence {
    // The counting thread's CPU time over the run's wall time.
    double cpuShare = 0;
    std::int64_t involuntarySwitches = 0;
    // Steal time of the CPUs the run was seen on (/proc/stat); none where
    // the kernel gives none.
    std::optional<double> stealSeconds;
    int cpu = -1;  // the CPU the run ended on
    // That CPU's frequency at the end, where the kernel gives one.
    std::optional<double> cpuMhz;
};

// Reads what the calling thread and its CPU went through, once at a run's
// start and once at its end, never in between: the counting loop does no
// work for it.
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

    explicit EvidenceReader(SystemFiles files = SystemFiles());
    virtual ~EvidenceReader() = default;

    virtual Mark mark() const;
    RunEvidence between(const Mark &start, const Mark &end) const;

protected:
    std::map<int, std::int64_t> stealTicks() const;

private:
    std::optional<double> cpuMhz(int cpu) const;

    SystemFiles files;
    long ticksPerSecond;
};
