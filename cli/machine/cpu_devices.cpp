/*
 * Parses the kernel's CPU list format and reads per-CPU facts from /sys through SystemFiles. Each
 * reader gives none, or an empty list, where a file is missing or unreadable, so absence stays
 * distinct from a zero.
 */
#include "cli/machine/cpu_devices.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

std::optional<std::vector<int>> parseCpuList(const std::string &text)
{
    std::vector<int> cpus;
    std::istringstream ranges(trimmed(text));
    std::string range;
    // Each comma-separated item is one CPU or a range: "6" gives 6 and "8-9" gives 8 and 9. An
    // item such as "3-1", "0-", "2x" or "-1" makes the whole text no list.
    while (std::getline(ranges, range, ',')) {
        int from = 0, to = 0;
        char dash = 0;
        std::istringstream bounds(range);
        if (!(bounds >> from) || from < 0)
            return std::nullopt;
        to = from;
        // When the second read finds nothing, to stays equal to from, so a lone number is a range
        // of one.
        if (bounds >> dash && (dash != '-' || !(bounds >> to)))
            return std::nullopt;
        // A bound past any machine's CPUs is a broken file, not a list.
        if (to < from || to - from > 1 << 16)
            return std::nullopt;
        for (int cpu = from; cpu <= to; ++cpu)
            cpus.push_back(cpu);
    }
    // Items may overlap or come out of order: "3,1-2,2" gives 1, 2, 3.
    std::sort(cpus.begin(), cpus.end());
    cpus.erase(std::unique(cpus.begin(), cpus.end()), cpus.end());
    return cpus;
}

namespace {

std::string cpuFolder(int cpu)
{
    return "sys/devices/system/cpu/cpu" + std::to_string(cpu) + "/";
}

// Reads the whole text as a non-negative decimal: "12" gives 12, while "", "12a" and "-1" give
// none.
std::optional<std::int64_t> count(const std::optional<std::string> &text)
{
    if (!text)
        return std::nullopt;
    char *end = nullptr;
    const long long value = std::strtoll(text->c_str(), &end, 10);
    if (end == text->c_str() || *end != '\0' || value < 0)
        return std::nullopt;
    return value;
}

}  // namespace

std::vector<int> CpuDevices::siblingsOf(int cpu) const
{
    std::vector<int> siblings;
    const auto list = files.firstLine(cpuFolder(cpu) + "topology/thread_siblings_list");
    // A CPU lists itself among its siblings, so it is dropped: "2,6" for CPU 2 gives 6. An
    // unreadable list gives no siblings.
    for (int sibling : parseCpuList(list.value_or("")).value_or(std::vector<int>()))
        if (sibling != cpu)
            siblings.push_back(sibling);
    return siblings;
}

std::optional<std::vector<int>> CpuDevices::isolated() const
{
    // The kernel writes an empty line when no CPU is isolated.
    const auto lines = files.lines("sys/devices/system/cpu/isolated");
    if (!lines)
        return std::nullopt;
    // An empty file gives the empty list, meaning no CPU is isolated, rather than none.
    return parseCpuList(lines->empty() ? "" : lines->front());
}

std::optional<std::int64_t> CpuDevices::throttleCount(int cpu) const
{
    const std::string folder = cpuFolder(cpu) + "thermal_throttle/";
    const auto core = count(files.firstLine(folder + "core_throttle_count"));
    const auto package = count(files.firstLine(folder + "package_throttle_count"));
    if (!core && !package)
        return std::nullopt;
    // A count the kernel lacks adds 0, so core 5 and package 3 give 8; the answer is none only
    // when both are missing.
    return core.value_or(0) + package.value_or(0);
}

std::optional<bool> CpuDevices::boost() const
{
    // acpi-cpufreq and amd-pstate: 1 allows boost; intel_pstate: 1 forbids turbo.
    if (const auto boost = files.firstLine("sys/devices/system/cpu/cpufreq/boost"))
        return *boost == "1";
    if (const auto noTurbo = files.firstLine("sys/devices/system/cpu/intel_pstate/no_turbo"))
        return *noTurbo == "0";
    return std::nullopt;
}
