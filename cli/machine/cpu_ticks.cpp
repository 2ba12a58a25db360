/*
 * Turns the per-CPU lines of /proc/stat into busy, total and steal ticks, and compares two such
 * readings to find the share of time a CPU was busy.
 */
#include "cli/machine/cpu_ticks.h"

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

// "cpu3 user nice system idle iowait irq softirq steal guest guest_nice";
// the guests' time is already in user and nice.
std::map<int, CpuTicks> readCpuTicks(const SystemFiles &files)
{
    std::map<int, CpuTicks> cpus;
    for (const std::string &line : files.lines("proc/stat").value_or(std::vector<std::string>())) {
        // Only lines of "cpu" followed by a digit are read, so the aggregate "cpu" line is
        // skipped.
        if (line.compare(0, 3, "cpu") != 0 || line.size() < 4 || !std::isdigit(static_cast<unsigned char>(line[3])))
            continue;
        std::istringstream fields(line.substr(3));
        int cpu = 0;
        std::int64_t value[8] = {};
        fields >> cpu;
        // Reads the eight fields up to steal; a line with fewer fails the stream and is dropped.
        for (std::int64_t &field : value)
            fields >> field;
        if (!fields)
            continue;
        CpuTicks ticks;
        for (const std::int64_t field : value)
            ticks.total += field;
        // Idle and iowait are not busy: "cpu0 100 0 50 800 10 5 5 30" gives total 1000, busy 190
        // and steal 30.
        ticks.busy = ticks.total - value[3] - value[4];
        ticks.steal = value[7];
        cpus[cpu] = ticks;
    }
    return cpus;
}

std::optional<double> busyShareBetween(const std::map<int, CpuTicks> &before, const std::map<int, CpuTicks> &after,
                                       int cpu)
{
    const auto from = before.find(cpu), to = after.find(cpu);
    if (from == before.end() || to == after.end() || to->second.total <= from->second.total)
        return std::nullopt;
    // For example, busy going from 190 to 290 while total goes from 1000 to 1400 gives 100 / 400 =
    // 0.25.
    return static_cast<double>(to->second.busy - from->second.busy) /
           static_cast<double>(to->second.total - from->second.total);
}
