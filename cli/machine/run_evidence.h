#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/machine/cpu_ticks.h"
#include "cli/machine/process_table.h"
#include "cli/machine/system_files.h"

// CPU time that other processes of one command used during a run; the
// command is left out of reports that should not name it.
struct ProcessSeconds {
    std::optional<std::string> command;
    double cpuSeconds = 0;
};

inline bool operator==(const ProcessSeconds &a, const ProcessSeconds &b)
{
    return a.command == b.command && a.cpuSeconds == b.cpuSeconds;
}
inline bool operator!=(const ProcessSeconds &a, const ProcessSeconds &b)
{
    return !(a == b);
}

// What a disturbed run leaves behind, read at its start and end only.
struct RunEvidence {
    // The counting thread's CPU time over the run's wall time.
    double cpuShare = 0;
    // That CPU time itself, to the microsecond.
    double threadCpuSeconds = 0;
    std::int64_t involuntarySwitches = 0;
    // Steal time of the CPUs the run was seen on (/proc/stat); none where
    // the kernel gives none.
    std::optional<double> stealSeconds;
    int cpu = -1;  // the CPU the run ended on
    // That CPU's frequency at the end, where the kernel gives one.
    std::optional<double> cpuMhz;
    // The frequency of the CPU the run started on, read just before it.
    std::optional<double> cpuMhzAtStart;
    // The other processes that used CPU time during the run on its CPU or
    // its core's other threads (where each ran last), by command, busiest
    // first, three at most; empty where /proc gives none.
    std::vector<ProcessSeconds> busiestProcesses;
    // Whether other processes used CPU time during the run where the kernel
    // did not tell on which CPU (no CPU in /proc/[pid]/stat, or /proc hides
    // other users' processes): those are named for no run, though they may
    // have taken its time.
    bool processesOfUnknownCpu = false;
    // The busy share of the busiest other hardware thread of the run's
    // core; none without SMT.
    std::optional<double> siblingBusyShare;
    // Times the run's CPU was throttled for heat during the run; none where
    // the kernel keeps no count.
    std::optional<std::int64_t> throttleEvents;
};

// Reads what the calling thread and its CPU went through, once at a run's
// start and once at its end, never in between: the counting loop does no
// work for it.
class EvidenceReader {
public:
    // The state of the calling thread at one moment: cheap, taken right at
    // the run's start and end.
    struct Mark {
        double wallSeconds = 0;  // monotonic
        double cpuSeconds = 0;   // the calling thread's
        std::int64_t involuntarySwitches = 0;
        int cpu = -1;
    };
    // What /proc and /sys say of the machine at one moment: read before the
    // start mark and after the end mark, so that reading a thousand
    // processes takes nothing from the run's time or CPU share.
    struct MachineSample {
        std::map<int, CpuTicks> cpus;
        ProcessTable processes;
        std::map<int, std::int64_t> throttleCounts;  // by CPU, where the kernel counts
        // The frequency of the CPU the calling thread is on.
        std::optional<double> cpuMhz;
    };

    // namesProcesses: whether the evidence keeps the other processes'
    // command names.
    explicit EvidenceReader(SystemFiles files = SystemFiles(), bool namesProcesses = true);
    virtual ~EvidenceReader() = default;

    virtual MachineSample sampleMachine() const;
    virtual Mark mark() const;
    virtual RunEvidence between(const Mark &start, const Mark &end, const MachineSample &before,
                                const MachineSample &after) const;

private:
    std::optional<double> cpuMhz(int cpu) const;
    std::vector<ProcessSeconds> busiestProcesses(const std::vector<ProcessUse> &used,
                                                 const std::vector<int> &cpus) const;

    SystemFiles files;
    bool namesProcesses;
    bool othersHidden;
    long ticksPerSecond;
};
