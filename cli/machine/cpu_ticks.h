#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "cli/machine/system_files.h"

// A CPU's time since boot as /proc/stat gives it, in clock ticks.
struct CpuTicks {
    std::int64_t busy = 0;   // neither idle nor waiting for input or output
    std::int64_t total = 0;
    std::int64_t steal = 0;  // taken by the hypervisor for other guests
};

// Every CPU's line of /proc/stat, by CPU; empty without the file.
std::map<int, CpuTicks> readCpuTicks(const SystemFiles &files);

// The share of its time the CPU was busy between two readings; none when
// either lacks it or no time passed.
std::optional<double> busyShareBetween(const std::map<int, CpuTicks> &before, const std::map<int, CpuTicks> &after,
                                       int cpu);
