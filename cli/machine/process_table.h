#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/machine/system_files.h"

// One process as /proc/[pid]/stat gives it: its command name (never its
// arguments) and the CPU time all its threads have used.
struct ProcessTime {
    int pid = 0;
    std::string command;
    std::uint64_t startTicks = 0;  // when it started, after boot: a pid reused is another process
    std::int64_t cpuTicks = 0;     // user and system time, in clock ticks
    int lastCpu = -1;
};

// The processes at one moment, by ascending pid.
using ProcessTable = std::vector<ProcessTime>;

// The line of /proc/[pid]/stat: "pid (command) state ppid ...", where the
// command may hold blanks and parentheses of its own. None when it is not
// such a line.
std::optional<ProcessTime> parseProcessStat(const std::string &line);

// Whether /proc hides other users' processes from the user (mounted with
// hidepid, which root is above), so that a table of them holds the user's
// own alone.
bool othersProcessesHidden(const SystemFiles &files, unsigned user);

// Reads every process of /proc. A process that ends while it is read, or
// whose entry cannot be read, is left out.
ProcessTable readProcessTable(const SystemFiles &files);

// The user id that owns /proc/[pid], or none.
std::optional<unsigned> processOwner(const SystemFiles &files, int pid);

// A process's CPU time between two tables.
struct ProcessUse {
    int pid = 0;
    std::string command;
    double cpuSeconds = 0;
    int lastCpu = -1;
};

// The processes that used CPU time between the two tables, busiest first,
// leaving out the given pid. One that started in between counts all its
// time; one that ended in between is not seen.
std::vector<ProcessUse> processUseBetween(const ProcessTable &before, const ProcessTable &after,
                                          long ticksPerSecond, int leftOutPid);

// Of those, the ones that ran on one of the CPUs, in the same order: the
// ones that could take a CPU's time, or its core's. The kernel tells only
// the CPU a process ran on last, so one that moved counts where it was at
// the end.
std::vector<ProcessUse> processUseOnCpus(const std::vector<ProcessUse> &uses, const std::vector<int> &cpus);
