#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/machine/system_files.h"

// "0-3,6,8-9": a list of CPUs as the kernel writes it, in ascending order;
// none when the text is not such a list. An empty text is no CPU.
std::optional<std::vector<int>> parseCpuList(const std::string &text);

// What /sys/devices/system/cpu says of the CPUs, besides their frequency:
// SMT siblings, isolated CPUs, thermal throttling and frequency boost.
class CpuDevices {
public:
    explicit CpuDevices(SystemFiles files) : files(std::move(files)) {}

    // The other hardware threads of the CPU's core; empty without SMT.
    std::vector<int> siblingsOf(int cpu) const;
    // The CPUs kept from the scheduler (isolcpus); none where unknown.
    std::optional<std::vector<int>> isolated() const;
    // The times the CPU's core and package were throttled for heat since
    // boot; none where the kernel keeps no count.
    std::optional<std::int64_t> throttleCount(int cpu) const;
    // Whether the CPUs may run above their base frequency (boost, turbo);
    // none where the driver does not say.
    std::optional<bool> boost() const;

private:
    SystemFiles files;
};
